/*
 * Reads packed asset libraries and turns their entries into meshes, materials or bitmaps. Each
 * public function opens its own AssetLibrary on the stack, so the file is closed on every return.
 * ReadTable parses the header and the entry table, Unpack fetches the bytes of one entry and
 * inflates them if needed, and CreateAsset hands them to the loader for the entry's kind. Every
 * byte from disk passes through Read, which checks the range first, so damaged offsets, counts or
 * sizes end as an empty optional.
 */
#include "engine/AssetLibrary.h"

#include "base/ByteReader.h"
#include "base/File.h"
#include "base/Text.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/models/Texture.h"
#include "platform/ui/Dialog.h"

#include <zlib.h>

namespace {

/// No zlib stream unpacks to more than this many times its size.
constexpr std::size_t GREATEST_PACKING = 1032;

/// The largest library, the players' textures, is a few megabytes; a larger file is taken for a damaged one.
constexpr std::size_t LIBRARY_FILE_MAX_BYTES = 256u << 20;

struct AssetLibraryEntry {
    std::string name;
    int iKind = 0;
    bool bPacked = false;
    std::size_t offset = 0; ///< From the start of the file.
    std::size_t storedSize = 0;
    std::size_t unpackedSize = 0;
};

// Consumes exactly one table record: 40 bytes, or 100 with long names. The two Skip calls keep the
// reader aligned with the next record, so a changed field needs its size adjusted here and in
// LIBRARY_ENTRY_SIZE.
AssetLibraryEntry ParseEntry(ByteReader& table, bool bLongNames, std::size_t dataBase)
{
    AssetLibraryEntry entry;
    entry.name = table.FixedText(LIBRARY_NAME_SIZE);
    entry.iKind = table.U8();
    entry.bPacked = table.U8() != 0;
    table.Skip(2);
    entry.offset = dataBase + table.U32();
    entry.storedSize = table.U32();
    entry.unpackedSize = table.U32();
    table.Skip(4);
    // The short name has to be read even when it is replaced, because the long one comes after the
    // other fields.
    if (bLongNames)
        entry.name = table.FixedText(LIBRARY_LONG_NAME_SIZE);
    return entry;
}

std::optional<Bytes> Inflate(const Bytes& stored, std::size_t size)
{
    // Checked before the buffer is allocated, since the size comes from the file. 100 stored bytes
    // may claim at most 103,200 unpacked ones.
    if (size > stored.size() * GREATEST_PACKING || size > LIBRARY_FILE_MAX_BYTES)
        return std::nullopt;
    Bytes unpacked(size);
    uLongf length = size;
    // A stream that ends early is refused too: length comes back as the number of bytes written
    // and must equal the table's size.
    if (uncompress(unpacked.data(), &length, stored.data(), stored.size()) != Z_OK || length != size)
        return std::nullopt;
    return unpacked;
}

/// Libraries are large and are often asked for a single entry, so only what is wanted is read.
class AssetLibrary {
public:
    explicit AssetLibrary(std::string_view path)
    {
        const auto resolved = Asset_ResolvePath(path);
        if (resolved && FILE_OpenRead(*resolved, pFile) == FILE_OK)
            FILE_GetSize(pFile, fileSize);
        // With a size of 0 Read refuses any request for bytes, so ReadTable fails although Exists
        // is still true.
        if (fileSize > LIBRARY_FILE_MAX_BYTES)
            fileSize = 0;
    }

    ~AssetLibrary()
    {
        if (pFile)
            FILE_Close(pFile);
    }

    // The destructor closes pFile, so a copy would close the same file twice.
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    bool Exists() const { return pFile != nullptr; }

    std::optional<std::vector<AssetLibraryEntry>> ReadTable()
    {
        const auto headerBytes = Read(0, LIBRARY_HEADER_SIZE);
        if (!headerBytes || !Bytes_AsText(*headerBytes).starts_with(LIBRARY_MAGIC))
            return std::nullopt;
        ByteReader header(*headerBytes);
        header.Skip(LIBRARY_MAGIC.size());
        const std::uint32_t uCountWord = header.U32();
        const std::size_t dataBase = header.U32();
        const bool bLongNames = uCountWord & LIBRARY_LONG_NAMES;
        const std::size_t entrySize = LIBRARY_ENTRY_SIZE + (bLongNames ? LIBRARY_LONG_NAME_SIZE : 0);

        // The flag shares the word with the count. 0x8003 means 3 entries with long names, a table
        // of 3 * 100 = 300 bytes.
        const auto tableBytes = Read(LIBRARY_HEADER_SIZE, (uCountWord & ~LIBRARY_LONG_NAMES) * entrySize);
        if (!tableBytes)
            return std::nullopt;
        std::vector<AssetLibraryEntry> entries;
        for (ByteReader table(*tableBytes); !table.AtEnd();)
            entries.push_back(ParseEntry(table, bLongNames, dataBase));
        return entries;
    }

    // Both names go through Asset_NameFromPath before they are compared. The entry is returned by
    // value because the table is gone when the function ends. An unreadable table and an unknown
    // name give the same empty result.
    std::optional<AssetLibraryEntry> Find(std::string_view assetName)
    {
        const std::string wanted = Asset_NameFromPath(assetName);
        if (const auto entries = ReadTable()) {
            for (const AssetLibraryEntry& entry : *entries) {
                if (Asset_NameFromPath(entry.name) == wanted)
                    return entry;
            }
        }
        return std::nullopt;
    }

    std::optional<Bytes> Unpack(const AssetLibraryEntry& entry)
    {
        // An entry stored as it is must have two equal sizes; a difference marks it as damaged.
        if (!entry.bPacked)
            return entry.storedSize == entry.unpackedSize ? Read(entry.offset, entry.storedSize) : std::nullopt;
        const auto stored = Read(entry.offset, entry.storedSize);
        return stored ? Inflate(*stored, entry.unpackedSize) : std::nullopt;
    }

private:
    std::optional<Bytes> Read(std::size_t offset, std::size_t count)
    {
        // The offset is tested first so that the subtraction can't wrap below zero. In a file of
        // 100 bytes, offset 90 with count 20 fails because only 10 bytes remain.
        if (!pFile || offset > fileSize || count > fileSize - offset)
            return std::nullopt;
        Bytes bytes(count);
        if (count > 0 && (FILE_Seek(pFile, FILE_FROM_START, static_cast<long>(offset)) != FILE_OK ||
                          FILE_Read(pFile, count, bytes.data()) != FILE_OK))
            return std::nullopt;
        return bytes;
    }

    GameFile* pFile = nullptr;
    std::size_t fileSize = 0;
};

int CreateAsset(AssetLibrary& library, const AssetLibraryEntry& entry)
{
    const auto contents = library.Unpack(entry);
    if (!contents)
        return 1;
    KelmoMeshAsset* pMesh = nullptr;
    // The status is the loader's own, and a kind not listed fails, which also stops
    // Asset_LoadLibrary. The mesh pointer is dropped here.
    switch (entry.iKind) {
    case LIBRARY_ENTRY_MESH: return KR_CreateMeshAssetFromMemory(*contents, entry.name, 0, pMesh);
    case LIBRARY_ENTRY_IMAGE: return KR_CreateMaterialFromMemory(*contents, entry.name);
    default: return 1;
    }
}

} // namespace

int Asset_LoadLibrary(std::string_view libraryPath)
{
    AssetLibrary library(libraryPath);
    const auto entries = library.ReadTable();
    if (!entries)
        return 1;
    for (const AssetLibraryEntry& entry : *entries) {
        if (CreateAsset(library, entry))
            return 1;
    }
    return 0;
}

int Asset_LoadFromLibrary(std::string_view libraryPath, std::string_view assetName)
{
    AssetLibrary library(libraryPath);
    if (!library.Exists()) {
        // The views are copied into strings because %s needs a terminating null, which a
        // string_view doesn't promise.
        Ui_MessageBox(Text_Format("Error trying to load:\n\nLibName: %s, AssetName: %s\n",
                                  std::string(libraryPath).c_str(), std::string(assetName).c_str()),
                      MB_OK, "Asset Library");
        return 1;
    }
    const auto entry = library.Find(assetName);
    return entry ? CreateAsset(library, *entry) : 1;
}

CBitmap Asset_LoadBitmapFromLibrary(std::string_view libraryPath, std::string_view assetName)
{
    AssetLibrary library(libraryPath);
    const auto entry = library.Find(assetName);
    auto image = entry ? library.Unpack(*entry) : std::nullopt;
    // A BMP file starts with "BM"; other contents are taken for TGA and converted first, since
    // Decode is given a BMP file. The entry's kind is not looked at.
    if (image && !Bytes_AsText(*image).starts_with("BM"))
        image = Image_TgaToBmpFile(*image);
    return image ? CBitmap::Decode(*image) : CBitmap();
}
