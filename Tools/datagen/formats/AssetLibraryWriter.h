// Writes an asset library (".alb"). See engine/AssetLibrary.h for the layout.
#pragma once

#include "base/Bytes.h"

#include <string>

struct LibraryFile {
    std::string name; ///< With its extension, which tells meshes from images; at most 59 characters.
    Bytes contents;
    bool bPacked = true;
};

/// Uses long names when any name needs them.
Bytes AssetLibrary_Write(std::span<const LibraryFile> files);
