// Textures that come several at a time: a model's "TSET" chunk, and "3TEX" packs.
#include "base/ByteReader.h"
#include "engine/AssetKinds.h"
#include "engine/Material.h"
#include "engine/models/ImageLayout.h"
#include "engine/models/Texture.h"

namespace {

enum Container { CONTAINER_CHUNK, CONTAINER_PACK };

// `pixels` only refers to the bytes being read; the image made from it gets its own copy.
struct TextureRecord {
    int iWidth = 0, iHeight = 0;
    bool bTrueColor = false;
    ByteSpan pixels;
    Palette palette{};
};

void ReadImage(ByteReader& reader, Container container, TextureRecord& record)
{
    record.iWidth = reader.I32();
    record.iHeight = reader.I32();
    // Only a chunk's kind is looked at. In a pack the field is read to get past it, and the image
    // is taken as indexed.
    const std::uint32_t uKind = reader.U32();
    if (container == CONTAINER_CHUNK) {
        record.bTrueColor = uKind == TEXTURE_RECORD_TRUE_COLOR;
        reader.Require(record.bTrueColor || uKind == TEXTURE_RECORD_INDEXED);
    }
    // Checked before the size is computed, because a negative side would turn into a huge unsigned
    // one.
    if (!reader.Require(record.iWidth > 0 && record.iHeight > 0))
        return;
    record.pixels = reader.Take(static_cast<std::size_t>(record.iWidth) * record.iHeight * (record.bTrueColor ? 4 : 1));
    if (!record.bTrueColor)
        reader.Read(record.palette);
}

/// Stops at the first bad record; the materials before it stay.
int LoadRecords(ByteReader& reader, std::uint32_t nTextures, Container container, std::vector<std::string>& names)
{
    // Has to come before the resize, so that a damaged count fails here instead of asking for a
    // huge list.
    if (!reader.RequireItems(nTextures, TEXTURE_NAME_SIZE))
        return 1;
    names.resize(nTextures);
    for (std::string& name : names)
        name = reader.FixedText(TEXTURE_NAME_SIZE);

    // All names come first and the images follow in the same order.
    for (const std::string& name : names) {
        TextureRecord record;
        // Read even for a material that is already loaded, since the next record starts right
        // behind this one.
        ReadImage(reader, container, record);
        if (!reader.Ok())
            return 1;
        KelmoMaterial* pMaterial = nullptr;
        if (Asset_FindMaterialByPath(name, pMaterial); pMaterial) {
            // Each mention in a pack counts as a use of the loaded material, while a chunk leaves
            // its count alone.
            if (container == CONTAINER_PACK)
                Asset_AddRef(pMaterial);
            continue;
        }
        TextureImage* pImage = nullptr;
        const int iStatus =
            record.bTrueColor
                ? Texture_CreateTrueColor(record.pixels, record.iWidth, record.iHeight, pImage)
                : Texture_CreateIndexed(record.pixels, record.iWidth, record.iHeight, record.palette, pImage);
        if (iStatus || Material_Create(Asset_NameFromPath(name), pImage))
            return 1;
    }
    return 0;
}

} // namespace

int Model_LoadTextureSet(std::uint32_t nTextures, ByteSpan records)
{
    ByteReader reader(records);
    std::vector<std::string> names;
    return LoadRecords(reader, nTextures, CONTAINER_CHUNK, names);
}

// `names` is filled before the first image is read, so after a bad record it also lists materials
// that weren't created.
int Texture_LoadPack(ByteSpan file, std::vector<std::string>& names)
{
    ByteReader reader(file);
    reader.Require(Bytes_AsText(reader.Take(TEXTURE_PACK_MAGIC.size())) == TEXTURE_PACK_MAGIC);
    const std::uint32_t nTextures = reader.U32();
    return LoadRecords(reader, nTextures, CONTAINER_PACK, names);
}
