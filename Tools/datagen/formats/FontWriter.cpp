/*
 * Packs glyph images into a square texture page and writes the table that locates them. Font_Write
 * measures each glyph, doubles the page until all fit, then copies their pixels across. Glyphs
 * stay in character order throughout, since packing sorts only indices. Font_SpaceEvenly is a
 * separate step that changes the art itself, so it has effect only when run before Font_Write.
 */
#include "datagen/formats/FontWriter.h"

#include "base/ByteWriter.h"
#include "datagen/common/DataSet.h"
#include "engine/Font.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

constexpr int SMALLEST_PAGE = 32;
constexpr int LARGEST_PAGE = 1024;

/// Keeps filtering from drawing in a neighbour.
constexpr int GLYPH_GAP = 1;

bool IsBlankRow(const Image& image, int y)
{
    const auto row = std::span(image.pixels).subspan(static_cast<std::size_t>(y) * image.width, image.width);
    // A pixel counts as blank when its top bit is clear or when it is exactly the magenta key
    // color.
    return std::ranges::all_of(row, [](std::uint32_t uPixel) { return uPixel >> 31 == 0 || uPixel == IMAGE_MAGENTA; });
}

// Trims blank rows but keeps the full width, so side margins survive. The number of rows cut from
// the top is kept as the offset, and a wholly blank glyph ends up with height 0.
FontGlyph MeasureGlyph(const Image& image)
{
    int iTop = 0, iBottom = image.height;
    while (iBottom > 0 && IsBlankRow(image, iBottom - 1))
        --iBottom;
    while (iTop < iBottom && IsBlankRow(image, iTop))
        ++iTop;
    if (std::max(image.width, iBottom - iTop) > UINT8_MAX)
        Data_Fail("A glyph is too large for a font");
    return {0, 0, static_cast<std::uint8_t>(image.width), static_cast<std::uint8_t>(iBottom - iTop),
            static_cast<std::uint16_t>(iTop)};
}

/// On shelves, the tallest first.
bool PlaceGlyphs(std::vector<FontGlyph>& glyphs, int iSide)
{
    std::vector<int> order(glyphs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int i) { return glyphs[i].height; });

    // Starting at the right edge makes the first glyph open a shelf. That glyph is the shelf's
    // tallest, so its height alone sets where the next shelf begins. On a 32-pixel page, glyphs 10
    // wide and 12 high sit at x 1 and 12, on shelves at y 1 and 14; a fifth would push the next
    // shelf to 40, and the page is refused.
    int x = iSide, y = 0, iNextShelf = GLYPH_GAP;
    for (const int i : order) {
        FontGlyph& glyph = glyphs[i];
        if (x + glyph.width + GLYPH_GAP > iSide) {
            x = GLYPH_GAP;
            y = iNextShelf;
            iNextShelf += glyph.height + GLYPH_GAP;
        }
        glyph.x = static_cast<std::uint16_t>(x);
        glyph.y = static_cast<std::uint16_t>(y);
        x += glyph.width + GLYPH_GAP;
        // A refused attempt leaves some positions changed, which is harmless because the next
        // attempt sets them all again.
        if (x > iSide || iNextShelf > iSide)
            return false;
    }
    return true;
}

bool IsBlankColumn(const Image& image, int x)
{
    for (int y = 0; y < image.height; ++y)
        if (image.At(x, y) >> 31 != 0 && image.At(x, y) != IMAGE_MAGENTA)
            return false;
    return true;
}

/// The columns that hold ink, [first, last); empty for a glyph without any.
std::pair<int, int> FindInk(const Image& image)
{
    int iFirst = 0, iLast = image.width;
    while (iLast > 0 && IsBlankColumn(image, iLast - 1))
        --iLast;
    while (iFirst < iLast && IsBlankColumn(image, iFirst))
        ++iFirst;
    return {iFirst, iLast};
}

Image CopyInk(const Image& image, std::pair<int, int> ink, int iWidth, int iLeft)
{
    Image copy(iWidth, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = ink.first; x < ink.second; ++x)
            copy.At(iLeft + x - ink.first, y) = image.At(x, y);
    return copy;
}

bool IsDigit(const FontArt& font, std::size_t i)
{
    const int iCode = font.iFirstCode + static_cast<int>(i);
    return iCode >= '0' && iCode <= '9';
}

Bytes WriteTable(const FontArt& font, std::span<const FontGlyph> glyphs)
{
    ByteWriter table;
    table.Write(FontHeader{.firstCode = static_cast<std::uint8_t>(font.iFirstCode),
                           .glyphCount = static_cast<std::uint16_t>(glyphs.size()),
                           .glyphOffset = sizeof(FontHeader),
                           .lineHeight = font.iLineHeight,
                           .extraAdvance = font.iExtraAdvance,
                           .spaceWidth = static_cast<std::uint16_t>(font.iSpaceWidth)});
    for (const FontGlyph& glyph : glyphs)
        table.Write(glyph);
    return std::move(table.bytes);
}

} // namespace

void Font_SpaceEvenly(FontArt& font, int iGap)
{
    // The widest digit has to be known before any glyph is redrawn, hence two passes.
    int iWidestDigit = 0;
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        const auto [iFirst, iLast] = FindInk(font.glyphs[i]);
        if (IsDigit(font, i))
            iWidestDigit = std::max(iWidestDigit, iLast - iFirst);
    }
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        Image& glyph = font.glyphs[i];
        const std::pair<int, int> ink = FindInk(glyph);
        const int iInk = ink.second - ink.first;
        // A glyph without ink, such as a space, keeps its original width.
        if (iInk <= 0)
            continue;
        // Digits share one box so that numbers line up. With a widest digit of 9 and a gap of 2, a
        // digit with 4 columns of ink becomes 11 wide and starts at column 2; a letter with the
        // same ink becomes 6 wide and starts at 0.
        const int iBox = IsDigit(font, i) ? iWidestDigit : iInk;
        glyph = CopyInk(glyph, ink, iBox + iGap, (iBox - iInk) / 2);
    }
}

FontFiles Font_Write(const FontArt& font)
{
    std::vector<FontGlyph> glyphs;
    for (const Image& image : font.glyphs)
        glyphs.push_back(MeasureGlyph(image));

    int iSide = SMALLEST_PAGE;
    // Sizes run from 32 to 1024, and the largest is tried before giving up.
    for (; !PlaceGlyphs(glyphs, iSide); iSide *= 2) {
        if (iSide == LARGEST_PAGE)
            Data_Fail("A font's glyphs don't fit on one page");
    }

    Image page(iSide, iSide);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const FontGlyph& glyph = glyphs[i];
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x)
                page.At(glyph.x + x, glyph.y + y) = font.glyphs[i].At(x, glyph.offsetY + y);
        }
    }
    return {WriteTable(font, glyphs), Image_WriteBmp(page)};
}
