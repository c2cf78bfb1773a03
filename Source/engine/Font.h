// Bitmap fonts: a ".fnt" table of glyphs, and the ".bmp" page beside it.
#pragma once

#include "engine/Asset.h"

struct KelmoMaterial;

/// The start of a ".fnt" file.
struct FontHeader {
    std::uint8_t spareA[8] = {};
    std::uint8_t firstCode = 0;
    std::uint8_t spareB = 0;
    std::uint16_t glyphCount = 0;
    std::uint32_t glyphOffset = 0;
    std::uint8_t spareC[8] = {};
    std::int32_t lineHeight = 0;
    std::int32_t extraAdvance = 0;
    std::uint8_t spareD[84] = {};
    std::uint16_t spaceWidth = 0;
    std::uint16_t spareE = 0;
};
static_assert(sizeof(FontHeader) == 120);

/// As it is stored; in pixels of the page.
struct FontGlyph {
    std::uint16_t x, y;
    std::uint8_t width, height;
    std::uint16_t offsetY; ///< Of its top below the line's.
};

struct KelmoFont : KelmoAsset {
    int iFirstCode = 0;
    int iLineHeight = 0;
    int iExtraAdvance = 0; ///< After every glyph.
    int iSpaceWidth = 0;
    std::vector<FontGlyph> glyphs;
    KelmoMaterial* pPage = nullptr; ///< One reference is held.
};

/// A font loaded under exactly this path gains a reference instead.
int KR_CreateFontFromFile(std::string_view path, KelmoFont*& pFont);

/// Drops one reference.
int KR_DestroyFont(KelmoFont* pFont);

// In pixels.
int KR_SetFontSpaceWidth(KelmoFont* pFont, int iWidth);

/// Of the widest line.
int KR_GetTextWidth(std::string_view text, const KelmoFont* pFont, int& iWidth);
