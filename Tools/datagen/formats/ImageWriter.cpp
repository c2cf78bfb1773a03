/*
 * Turns pictures into the bytes of BMP and TGA files, texture sets and texture packs. Indexed
 * forms go through Image_Quantize and have their palette filled up to its full length, 24-bit
 * forms replace pixels of low alpha with magenta, and 32-bit forms keep the pixels as they are. A
 * pack is a short header followed by the bytes of a set, so a change to TextureSet_Write changes
 * both.
 */
#include "datagen/formats/ImageWriter.h"

#include "base/ByteWriter.h"
#include "datagen/common/DataSet.h"
#include "engine/models/ImageLayout.h"

namespace {

std::uint32_t Keyed(std::uint32_t uPixel)
{
    return uPixel & 0x80000000 ? uPixel : IMAGE_MAGENTA;
}

/// Blue, green and red, rows from the top.
Bytes KeyedTriples(const Image& image)
{
    Bytes triples;
    triples.reserve(image.pixels.size() * 3);
    for (const std::uint32_t uPixel : image.pixels) {
        for (const int iShift : {0, 8, 16})
            triples.push_back(static_cast<std::uint8_t>(Keyed(uPixel) >> iShift));
    }
    return triples;
}

// A view and no copy, so the image must outlive it. On a little-endian machine the bytes run blue,
// green, red, alpha.
ByteSpan Quads(const Image& image)
{
    return {reinterpret_cast<const std::uint8_t*>(image.pixels.data()), image.pixels.size() * 4};
}

Bytes WriteTga(const Image& image, int iBits, ByteSpan rows)
{
    ByteWriter file;
    // The descriptor's low bits give the number of alpha bits: 8 for 32-bit files and 0 for 24-bit
    // ones. The bit for rows from the top stays clear, which is why the rows are written last to
    // first.
    file.Write(TgaHeader{.type = TGA_TRUE_COLOR,
                         .width = static_cast<std::int16_t>(image.width),
                         .height = static_cast<std::int16_t>(image.height),
                         .depth = static_cast<std::uint8_t>(iBits),
                         .descriptor = static_cast<std::uint8_t>(iBits - 24)});
    const std::size_t rowSize = static_cast<std::size_t>(image.width) * iBits / 8;
    for (int y = image.height - 1; y >= 0; --y)
        file.Append(rows.subspan(y * rowSize, rowSize));
    return std::move(file.bytes);
}

void WriteIndexedTexture(ByteWriter& file, const Image& image)
{
    IndexedImage indexed = Image_Quantize(image);
    // Readers expect a palette of fixed length, so unused entries are filled with zeros.
    indexed.palette.resize(PALETTE_ENTRY_COUNT);
    file.Append(indexed.indices);
    // Swaps red and blue and drops alpha: 0xFF112233 is stored as 0x00332211.
    for (const std::uint32_t uColor : indexed.palette)
        file.U32((uColor >> 16 & 0xFF) | (uColor & 0xFF00) | (uColor & 0xFF) << 16);
}

} // namespace

Bytes Image_WriteBmp(const Image& image)
{
    IndexedImage indexed = Image_Quantize(image);
    indexed.palette.resize(PALETTE_ENTRY_COUNT);
    ByteWriter palette;
    for (const std::uint32_t uColor : indexed.palette)
        palette.U32(uColor & 0xFFFFFF);
    return Image_MakeBmpFile(image.width, image.height, 8, palette.bytes, indexed.indices);
}

Bytes Image_WriteBmp24(const Image& image)
{
    return Image_MakeBmpFile(image.width, image.height, 24, {}, KeyedTriples(image));
}

Bytes Image_WriteTga(const Image& image)
{
    return WriteTga(image, 32, Quads(image));
}

Bytes Image_WriteTga24(const Image& image)
{
    return WriteTga(image, 24, KeyedTriples(image));
}

Bytes TextureSet_Write(std::span<const NamedTexture> textures)
{
    ByteWriter set;
    for (const NamedTexture& texture : textures) {
        // A name as long as the field would leave no room for the zero that ends it.
        if (texture.name.size() >= TEXTURE_NAME_SIZE)
            Data_Fail("Name too long for a texture: " + texture.name);
        set.FixedText(texture.name, TEXTURE_NAME_SIZE);
    }
    // All names come first, then all pictures. Both loops must keep the same order, since nothing
    // else ties a picture to its name.
    for (const NamedTexture& texture : textures) {
        set.I32(texture.image.width);
        set.I32(texture.image.height);
        set.U32(texture.bTrueColor ? TEXTURE_RECORD_TRUE_COLOR : TEXTURE_RECORD_INDEXED);
        if (texture.bTrueColor)
            set.Append(Quads(texture.image));
        else
            WriteIndexedTexture(set, texture.image);
    }
    return std::move(set.bytes);
}

Bytes TexturePack_Write(std::span<const NamedTexture> textures)
{
    // Checked before anything is written, because TextureSet_Write itself accepts true colour.
    for (const NamedTexture& texture : textures) {
        if (texture.bTrueColor)
            Data_Fail("A texture pack can't hold true colour: " + texture.name);
    }
    ByteWriter pack;
    pack.Append(Bytes_FromText(TEXTURE_PACK_MAGIC));
    pack.U32(static_cast<std::uint32_t>(textures.size()));
    pack.Append(TextureSet_Write(textures));
    return std::move(pack.bytes);
}
