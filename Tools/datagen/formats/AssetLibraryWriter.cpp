/*
 * Builds an asset library in memory from named files, compressing those that ask for it. One pass
 * fills two buffers side by side, the entry table and the stored contents, and the header is
 * written afterwards, when the table's size is known. Entry offsets therefore count from the start
 * of the data, which the header locates.
 */
#include "datagen/formats/AssetLibraryWriter.h"

#include "base/ByteWriter.h"
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "engine/AssetLibrary.h"

#include <algorithm>
#include <zlib.h>

namespace {

constexpr std::string_view MESH_ENDINGS[] = {".mod", ".amd", ".mdl", ".std"};

LibraryEntryKind KindOf(std::string_view name)
{
    const std::string lower = Text_Lower(name);
    const bool bMesh = std::ranges::any_of(MESH_ENDINGS, [&](auto ending) { return lower.ends_with(ending); });
    return bMesh ? LIBRARY_ENTRY_MESH : LIBRARY_ENTRY_IMAGE;
}

Bytes Deflate(const LibraryFile& file)
{
    // compress2 reads length as the room available and overwrites it with the size used, so the
    // buffer starts at zlib's worst case and is cut down afterwards.
    uLongf length = compressBound(file.contents.size());
    Bytes packed(length);
    if (compress2(packed.data(), &length, file.contents.data(), file.contents.size(), Z_BEST_SPEED) != Z_OK)
        Data_Fail("Can't pack " + file.name);
    packed.resize(length);
    return packed;
}

} // namespace

Bytes AssetLibrary_Write(std::span<const LibraryFile> files)
{
    // The file count shares its header word with the long-name flag, so it must stay below that
    // bit.
    if (files.size() >= LIBRARY_LONG_NAMES)
        Data_Fail("Too many files for one library");
    const bool bLongNames =
        std::ranges::any_of(files, [](const LibraryFile& file) { return file.name.size() >= LIBRARY_NAME_SIZE; });

    ByteWriter table, data;
    for (const LibraryFile& file : files) {
        if (file.name.size() >= LIBRARY_LONG_NAME_SIZE)
            Data_Fail("Name too long for a library: " + file.name);
        const Bytes stored = file.bPacked ? Deflate(file) : file.contents;
        table.FixedText(file.name, LIBRARY_NAME_SIZE);
        table.U8(KindOf(file.name));
        table.U8(file.bPacked);
        table.Zeros(2);
        table.U32(static_cast<std::uint32_t>(data.Position()));
        table.U32(static_cast<std::uint32_t>(stored.size()));
        table.U32(static_cast<std::uint32_t>(file.contents.size()));
        table.Zeros(4);
        // One long name adds this field to every entry, which keeps all entries the same size.
        if (bLongNames)
            table.FixedText(file.name, LIBRARY_LONG_NAME_SIZE);
        data.Append(stored);
    }

    ByteWriter library;
    library.Append(Bytes_FromText(LIBRARY_MAGIC));
    library.U32(static_cast<std::uint32_t>(files.size()) | (bLongNames ? LIBRARY_LONG_NAMES : 0));
    library.U32(static_cast<std::uint32_t>(LIBRARY_HEADER_SIZE + table.Position()));
    library.PadTo(LIBRARY_HEADER_SIZE);
    library.Append(table.bytes);
    library.Append(data.bytes);
    return std::move(library.bytes);
}
