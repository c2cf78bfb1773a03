// How images are stored, for their readers and writers. See Docs/Images.md.
#pragma once

#include "base/Bytes.h"

constexpr std::size_t PALETTE_ENTRY_COUNT = 256;

#pragma pack(push, 1)

// Read and written as one block, so the packing matters: without it, padding after the two magic
// bytes would shift the fields that follow. The defaults supply what Image_MakeBmpFile does not
// set.
struct BmpHeader {
    char magic[2] = {'B', 'M'};
    std::uint32_t fileSize = 0;
    std::uint32_t reserved = 0;
    std::uint32_t pixelOffset = 0;
    std::uint32_t infoSize = 40;
    std::int32_t width = 0, height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t pixelSize = 0;
    std::uint32_t spare[4] = {};
};

enum TgaType : std::uint8_t { TGA_COLOR_MAPPED = 1, TGA_TRUE_COLOR = 2 };

// Width and height are signed, so a stored value above 32767 comes out negative and is refused
// when the rows are read.
struct TgaHeader {
    std::uint8_t idLength = 0;
    std::uint8_t mapType = 0;
    std::uint8_t type = 0;
    std::uint16_t mapFirst = 0;
    std::int16_t mapLength = 0;
    // In bits per entry, not bytes.
    std::uint8_t mapDepth = 0;
    std::int16_t originX = 0, originY = 0;
    std::int16_t width = 0, height = 0;
    std::uint8_t depth = 0;
    std::uint8_t descriptor = 0;
};

#pragma pack(pop)

// A field added or resized by mistake stops the build here instead of misreading files.
static_assert(sizeof(BmpHeader) == 54 && sizeof(TgaHeader) == 18);

constexpr std::string_view TEXTURE_PACK_MAGIC = "3TEX";
constexpr std::size_t TEXTURE_NAME_SIZE = 32;

enum TextureRecordKind : std::uint32_t { TEXTURE_RECORD_INDEXED = 1, TEXTURE_RECORD_TRUE_COLOR = 2 };

/// From rows that run from the top, without padding.
Bytes Image_MakeBmpFile(int iWidth, int iHeight, int iBits, ByteSpan palette, ByteSpan rows);
