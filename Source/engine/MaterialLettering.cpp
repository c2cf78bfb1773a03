// Stamps letters from one material into another.
#include "engine/AssetKinds.h"
#include "engine/Material.h"
#include "engine/models/Texture.h"

namespace {

// Null both for an unknown name and for a material that has no texture yet.
TextureImage* FindTexture(std::string_view materialName)
{
    KelmoMaterial* pMaterial = nullptr;
    Asset_FindMaterialByPath(materialName, pMaterial);
    return pMaterial ? pMaterial->pTexture : nullptr;
}

/// Inside the image, and not magenta.
bool IsInCell(const TextureImage& image, int x, int y)
{
    // Only the far edges are tested, so callers must keep x and y from going negative;
    // KR_FindGlyphRects turns such starts away.
    if (x >= image.iWidth || y >= image.iHeight)
        return false;
    // Four bytes a pixel, rows without padding: (3, 2) in an image 64 wide starts at byte (2 * 64
    // + 3) * 4 = 524.
    const std::uint8_t* pPixel = &image.pixels[(static_cast<std::size_t>(y) * image.iWidth + x) * 4];
    // Near misses count as magenta too: F8 07 F8 separates cells just as FF 00 FF does, while F7
    // 00 FF belongs to one. Alpha plays no part.
    return pPixel[0] < 0xF8 || pPixel[1] >= 0x08 || pPixel[2] < 0xF8;
}

int CellRun(const TextureImage& image, int x, int y, int dx, int dy)
{
    int iLength = 0;
    // Ends at the image's edge as well, where IsInCell turns false.
    while (IsInCell(image, x + iLength * dx, y + iLength * dy))
        ++iLength;
    return iLength;
}

/// Takes the cells whose tops lie in this row off the front of `cells`; returns their height, or 0.
int FindCellsInRow(const TextureImage& image, int x, int y, std::span<KelmoRect>& cells)
{
    int iHeight = 0;
    for (; x < image.iWidth && !cells.empty(); ++x) {
        if (!IsInCell(image, x, y))
            continue;
        // Measured on the first cell only; the others in the row are given the same height.
        if (iHeight == 0)
            iHeight = CellRun(image, x, y, 0, 1);
        const int iWidth = CellRun(image, x, y, 1, 0);
        cells.front() = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(iWidth),
                         static_cast<float>(iHeight)};
        cells = cells.subspan(1);
        // Lands on the separator behind the cell, which the loop's own step then passes: a cell at
        // 10 of width 8 leads to 18, and the search goes on at 19.
        x += iWidth;
    }
    return iHeight;
}

const KelmoRect* FindCell(const GlyphSet& glyphs, char ch)
{
    // With iFirstCode 65, 'C' is cell 2. Characters before or beyond the set give null.
    const int iCell = ch - glyphs.iFirstCode;
    return iCell >= 0 && iCell < std::ssize(glyphs.cells) ? &glyphs.cells[iCell] : nullptr;
}

float Advance(const GlyphSet& glyphs, const KelmoRect* pCell)
{
    return glyphs.fSpacing + (pCell ? pCell->width : glyphs.fBlankWidth);
}

} // namespace

int KR_BlitMaterial(std::string_view destinationName, std::string_view sourceName, const KelmoRect& source,
                    const KelmoRect& destination)
{
    const TextureImage* pSource = FindTexture(sourceName);
    TextureImage* pDestination = FindTexture(destinationName);
    if (!pSource || !pDestination)
        return 1;
    if (source.width != destination.width || source.height != destination.height)
        return 0;
    return Texture_CopyKeyed(*pSource, source, *pDestination, destination.x, destination.y);
}

int KR_FindGlyphRects(std::string_view materialName, int x, int y, std::span<KelmoRect> cells)
{
    const TextureImage* pImage = FindTexture(materialName);
    if (!pImage || pImage->iBits != 32 || x < 0 || y < 0)
        return 1;
    // Jumps below a row of cells, or down one line where none was found: cells 12 high at y = 5
    // lead on to y = 17.
    while (y < pImage->iHeight && !cells.empty())
        y += std::max(FindCellsInRow(*pImage, x, y, cells), 1);
    return cells.empty() ? 0 : 1;
}

int KR_MeasureGlyphString(std::string_view text, const GlyphSet& glyphs)
{
    float x = 0.0f;
    for (const char ch : text)
        x += Advance(glyphs, FindCell(glyphs, ch));
    // The fraction is cut off, so 12.7 gives 12.
    return static_cast<int>(x);
}

int KR_StampGlyphString(std::string_view text, std::string_view destinationName, const GlyphSet& glyphs,
                        std::string_view sourceName, float x, float y)
{
    for (const char ch : text) {
        const KelmoRect* pCell = FindCell(glyphs, ch);
        // A character without a cell stamps nothing but still moves x on. A failure leaves the
        // letters before it in place.
        if (pCell && KR_BlitMaterial(destinationName, sourceName, *pCell, {x, y, pCell->width, pCell->height}))
            return 1;
        x += Advance(glyphs, pCell);
    }
    return 0;
}
