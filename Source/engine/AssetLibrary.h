// Asset libraries (".alb"): meshes and images packed into one file.
//
//   Header  "ARTL"; u32 entry count, with LIBRARY_LONG_NAMES; u32 offset of the data; 4 spare bytes.
//   Entry   char[20] name; u8 kind; u8 packed with zlib; 2 spare bytes; u32 offset within the data; u32 stored size;
//           u32 unpacked size; 4 spare bytes. With long names, a char[60] follows that replaces the name.
#pragma once

#include <cstdint>
#include <string_view>

class CBitmap;

constexpr std::string_view LIBRARY_MAGIC = "ARTL";
constexpr std::uint32_t LIBRARY_LONG_NAMES = 0x8000;
constexpr std::size_t LIBRARY_HEADER_SIZE = 16;
constexpr std::size_t LIBRARY_ENTRY_SIZE = 40;
constexpr std::size_t LIBRARY_NAME_SIZE = 20;
constexpr std::size_t LIBRARY_LONG_NAME_SIZE = 60;

enum LibraryEntryKind : std::uint8_t {
    LIBRARY_ENTRY_MESH = 1,  ///< The name's extension tells the format.
    LIBRARY_ENTRY_IMAGE = 2, ///< The contents tell the format.
};

/// Creates an asset of every entry. Stops at the first bad one; those before it stay loaded.
int Asset_LoadLibrary(std::string_view libraryPath);

/// Creates the asset of the first entry with the same asset name. A missing library is reported to the user.
int Asset_LoadFromLibrary(std::string_view libraryPath, std::string_view assetName);

/// An image entry as a picture for the front end; empty on any failure. Needs no game world.
CBitmap Asset_LoadBitmapFromLibrary(std::string_view libraryPath, std::string_view assetName);
