// BMP and TGA files.
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "engine/models/ImageLayout.h"
#include "engine/models/Texture.h"

#include <algorithm>

namespace {

constexpr std::size_t PALETTE_ENTRY_SIZE = 4;

// Whole bytes per pixel, which holds for the depths that the readers accept: 8, 16, 24 and 32.
std::size_t RowSize(int iWidth, int iBits)
{
    return static_cast<std::size_t>(iWidth) * (iBits / 8);
}

// BMP rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 9 bytes and take up 12.
std::size_t BmpStride(int iWidth, int iBits)
{
    return (RowSize(iWidth, iBits) + 3) / 4 * 4;
}

LoadedImage EmptyImage(int iWidth, int iHeight, int iBits)
{
    LoadedImage image;
    image.iWidth = image.iTextureWidth = iWidth;
    image.iHeight = image.iTextureHeight = iHeight;
    image.iBits = iBits;
    return image;
}

// The first row in the file is the picture's lowest, so filling from the last row up leaves the
// pixels running from the top. A height of zero or less is refused. The callers drop the results
// of their own header checks, so the reader has to remember a failure until it is asked here,
// before memory is set aside for the pixels.
bool ReadRowsFromBottom(ByteReader& reader, std::size_t stride, LoadedImage& image)
{
    if (!reader.Require(image.iWidth > 0 && image.iHeight > 0) || !reader.RequireItems(image.iHeight, stride))
        return false;
    const std::size_t rowSize = RowSize(image.iWidth, image.iBits);
    image.pixels.resize(rowSize * image.iHeight);
    // Take moves past the whole stride while only the row's own bytes are kept, which drops the
    // padding.
    for (int y = image.iHeight - 1; y >= 0; --y)
        std::ranges::copy(reader.Take(stride).first(rowSize), &image.pixels[y * rowSize]);
    return true;
}

// Answers the first entry of 255, 0, 255, or -1 when there is none. Red and blue are equal in it,
// so their order does not matter.
int FindMagenta(const Palette& palette)
{
    for (std::size_t i = 0; i < palette.size(); i += PALETTE_ENTRY_SIZE) {
        if (palette[i] == 255 && palette[i + 1] == 0 && palette[i + 2] == 255)
            return static_cast<int>(i / PALETTE_ENTRY_SIZE);
    }
    return -1;
}

/// A true-colour file may carry a map too, which is passed over.
void ReadColorMap(ByteReader& reader, const TgaHeader& header, Palette& palette)
{
    // Rounds bits up to whole bytes: 15 bits take 2, which is too few for a colour-mapped image,
    // and 24 take 3.
    const std::size_t entrySize = (header.mapDepth + 7u) / 8;
    if (header.type == TGA_COLOR_MAPPED)
        reader.Require(header.mapType == 1 && header.mapLength > 0 && entrySize >= 3);
    for (int i = 0; header.mapType == 1 && i < header.mapLength; ++i) {
        const ByteSpan entry = reader.Take(entrySize);
        const std::size_t index = header.mapFirst + i;
        // Entries that fall outside the palette are still taken from the reader, so that it ends
        // up at the first pixel. With a first index of 16, the third entry lands at 18.
        if (header.type == TGA_COLOR_MAPPED && reader.Ok() && index < PALETTE_ENTRY_COUNT)
            std::ranges::copy(entry.first(3), &palette[index * PALETTE_ENTRY_SIZE]);
    }
}

/// At the depth that it is stored in.
std::optional<LoadedImage> DecodeTga(ByteSpan file)
{
    ByteReader reader(file);
    const auto header = reader.Read<TgaHeader>();
    reader.Require(header.type == TGA_TRUE_COLOR || header.type == TGA_COLOR_MAPPED);
    reader.Require(header.depth == 8 || header.depth == 24 || header.depth == 32);
    // The identification field lies between the header and the colour map, so the skip, the map
    // and the rows must be read in this order.
    reader.Skip(header.idLength);

    LoadedImage image = EmptyImage(header.width, header.height, header.depth);
    ReadColorMap(reader, header, image.palette);
    if (!ReadRowsFromBottom(reader, RowSize(image.iWidth, image.iBits), image))
        return std::nullopt;
    return image;
}

// Widens 24-bit pixels to 32. Pixels close to magenta are passed over and keep the zeros of the
// new buffer, so they end up black and fully transparent; the others get an alpha of 255. For
// instance 253, 2, 254 counts as magenta, while 251, 0, 255 does not.
void AddAlpha(LoadedImage& image)
{
    Bytes quads(image.pixels.size() / 3 * 4);
    for (std::size_t from = 0, to = 0; to < quads.size(); from += 3, to += 4) {
        const std::uint8_t* pPixel = &image.pixels[from];
        if (pPixel[0] >= 252 && pPixel[1] <= 3 && pPixel[2] >= 252)
            continue;
        std::copy_n(pPixel, 3, &quads[to]);
        quads[to + 3] = 255;
    }
    image.pixels = std::move(quads);
    image.iBits = 32;
}

} // namespace

int Image_ReadBmp(ByteSpan file, LoadedImage& image)
{
    ByteReader reader(file);
    const auto header = reader.Read<BmpHeader>();
    reader.Require(header.bits == 8 || header.bits == 16 || header.bits == 24 || header.bits == 32);
    reader.Require(header.compression == 0 && header.pixelOffset >= sizeof(BmpHeader));

    LoadedImage loaded = EmptyImage(header.width, header.height, header.bits);
    if (header.bits == 8) {
        // The palette fills the gap between the headers and the pixels, so its length follows from
        // the offset: (1078 - 54) / 4 = 256 entries.
        const std::size_t entries = (header.pixelOffset - sizeof(BmpHeader)) / PALETTE_ENTRY_SIZE;
        reader.Require(entries <= PALETTE_ENTRY_COUNT);
        std::ranges::copy(reader.Take(entries * PALETTE_ENTRY_SIZE), loaded.palette.begin());
        loaded.iTransparentIndex = FindMagenta(loaded.palette);
    }
    if (!ReadRowsFromBottom(reader, BmpStride(loaded.iWidth, loaded.iBits), loaded))
        return 1;
    // The caller's image is replaced only once all reading has succeeded, so a failure leaves it
    // as it was.
    image = std::move(loaded);
    return 0;
}

int Image_ReadTga(ByteSpan file, LoadedImage& image)
{
    auto loaded = DecodeTga(file);
    if (!loaded)
        return 1;
    // Images of 8 bits keep their palette, and those of 32 bits the alpha they came with.
    if (loaded->iBits == 24)
        AddAlpha(*loaded);
    image = std::move(*loaded);
    return 0;
}

int Image_FlipRows(LoadedImage& image)
{
    const std::size_t rowSize = RowSize(image.iWidth, image.iBits);
    const auto row = [&](int y) { return image.pixels.data() + y * rowSize; };
    // Stops at half the height, or the rows would be swapped back. Of 5 rows, 0 trades with 4 and
    // 1 with 3, and the middle one stays.
    for (int y = 0; y < image.iHeight / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.iHeight - 1 - y));
    return 0;
}

Bytes Image_MakeBmpFile(int iWidth, int iHeight, int iBits, ByteSpan palette, ByteSpan rows)
{
    // An image of 3 by 2 at 24 bits has rows of 9 bytes and a stride of 12, so without a palette
    // the file takes 54 + 24 = 78 bytes. `rows` must hold at least the row size times the height.
    const std::size_t rowSize = RowSize(iWidth, iBits), stride = BmpStride(iWidth, iBits);
    const auto pixelOffset = static_cast<std::uint32_t>(sizeof(BmpHeader) + palette.size());
    const auto pixelSize = static_cast<std::uint32_t>(stride * iHeight);

    ByteWriter file;
    file.Write(BmpHeader{.fileSize = pixelOffset + pixelSize,
                         .pixelOffset = pixelOffset,
                         .width = iWidth,
                         .height = iHeight,
                         .bits = static_cast<std::uint16_t>(iBits),
                         .pixelSize = pixelSize});
    file.Append(palette);
    for (int y = iHeight - 1; y >= 0; --y) {
        file.Append(rows.subspan(y * rowSize, rowSize));
        file.Zeros(stride - rowSize);
    }
    return std::move(file.bytes);
}

// Decodes without the alpha step of Image_ReadTga, so magenta stays visible in the result. Indexed
// pixels are looked up in the palette, and the fourth byte of 32-bit pixels is dropped.
std::optional<Bytes> Image_TgaToBmpFile(ByteSpan tga)
{
    const auto image = DecodeTga(tga);
    if (!image)
        return std::nullopt;
    Bytes triples;
    for (std::size_t i = 0; i < image->pixels.size(); i += image->iBits / 8) {
        const std::uint8_t* pColor =
            image->iBits == 8 ? &image->palette[image->pixels[i] * PALETTE_ENTRY_SIZE] : &image->pixels[i];
        triples.insert(triples.end(), pColor, pColor + 3);
    }
    return Image_MakeBmpFile(image->iWidth, image->iHeight, 24, {}, triples);
}
