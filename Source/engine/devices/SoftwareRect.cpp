/*
 * Draws upright rectangles, flat or textured, straight into a 16-bit target. The target and the
 * texture are set beforehand and stay in one shared state until replaced. Each draw cuts both axes
 * to the target separately, then works row by row, either filling with one colour or stepping
 * through the texels in fixed point. Only the texture's description is copied, so its texels must
 * remain valid while rectangles are drawn with it.
 */
#include "engine/devices/SoftwareRect.h"

#include <algorithm>
#include <cmath>

namespace {

// Alpha only chooses between two looks: 240 and above covers the target, anything lower mixes half
// and half, so 0 and 239 look the same.
constexpr std::uint32_t OPAQUE_FROM_ALPHA = 240;
// Measured after cutting to the target: a single remaining column is skipped, while a single row
// is drawn.
constexpr int MIN_COLUMNS = 2;
constexpr int MIN_ROWS = 1;
constexpr int STEP_BITS = 8;
constexpr int UNIT_STEP = 1 << STEP_BITS;
// Keeps the conversion to int defined and the later products in range: 1,000,000 pixels times 256
// texels is 256,000,000, which fits.
constexpr float FARTHEST_COORDINATE = 1e6f;

// Without the bit that halving moves from one colour field into the next.
constexpr std::uint16_t HALF_MASK_555 = 0x3def;
constexpr std::uint16_t HALF_MASK_565 = 0x7bef;

struct RectState {
    std::uint16_t* pPixels = nullptr;
    int iWidth = 0, iHeight = 0;
    int iPitch = 0;
    PixelLayout layout = PIXELS_565;
    RasterTexture texture;
} drawer;

/// The rectangle along one axis: its pixels, and the texels that are spread over them.
struct Extent {
    int iStart, iLength;
    int iSourceStart, iSourceLength;

    /// Texels a pixel, in 8.8 fixed point.
    int Step() const { return iSourceLength * UNIT_STEP / iLength; }
};

int Truncate(float f)
{
    return std::isnan(f) ? 0 : static_cast<int>(std::clamp(f, -FARTHEST_COORDINATE, FARTHEST_COORDINATE));
}

/// Cuts the extent to the target, and its source in proportion.
Extent MakeExtent(float fFrom, float fTo, float fSourceFrom, float fSourceTo, int iLimit)
{
    // Swapped corners are put in order, but the source is not turned with them. A source that runs
    // backwards yields 0 texels, so one texel is repeated along the axis.
    const int iFrom = Truncate(std::min(fFrom, fTo)), iTo = Truncate(std::max(fFrom, fTo));
    const int iStart = std::max(iFrom, 0), iEnd = std::min(iTo, iLimit);
    // The empty extent has length 0, which Raster_DrawRect rejects before any step is computed.
    // Past this point `iTo - iFrom` is above 0 and can divide.
    if (iStart >= iEnd)
        return {};

    const int iSize = drawer.texture.iSize;
    // The inner maximum keeps the clamp's bounds in order when no texture is set and the size is
    // 0.
    const int iFirstTexel = std::clamp(Truncate(fSourceFrom * static_cast<float>(iSize)), 0, std::max(iSize - 1, 0));
    const int iTexels = std::clamp(Truncate(fSourceTo * static_cast<float>(iSize)), iFirstTexel, iSize) - iFirstTexel;
    // With 64 texels over pixels -25 to 75, the cut skips 25 * 64 / 100 = 16 texels and leaves 75
    // * 64 / 100 = 48 for the visible part.
    const auto texelsOver = [&](int iPixels) { return iPixels * iTexels / (iTo - iFrom); };
    return {iStart, iEnd - iStart, iFirstTexel + texelsOver(iStart - iFrom), texelsOver(iEnd - iStart)};
}

std::uint16_t HalfMask()
{
    return drawer.layout == PIXELS_565 ? HALF_MASK_565 : HALF_MASK_555;
}

// Halves both pixels before adding, so no field can overflow into its neighbour. The lost low bits
// darken slightly: in 565, white mixed with white gives 0xf7de.
std::uint16_t Mix(std::uint16_t a, std::uint16_t b, std::uint16_t halfMask)
{
    return static_cast<std::uint16_t>((a >> 1 & halfMask) + (b >> 1 & halfMask));
}

std::uint16_t* RowStart(const Extent& columns, int iRow)
{
    // The pitch counts pixels here, not bytes as in Raster_BeginFrame.
    return drawer.pPixels + iRow * drawer.iPitch + columns.iStart;
}

void Fill(const Extent& columns, const Extent& rows, std::uint16_t color, bool bTranslucent)
{
    const auto tint = [color, halfMask = HalfMask()](std::uint16_t pixel) { return Mix(pixel, color, halfMask); };
    for (int i = 0; i < rows.iLength; ++i) {
        std::uint16_t* pRow = RowStart(columns, rows.iStart + i);
        if (bTranslucent)
            std::transform(pRow, pRow + columns.iLength, pRow, tint);
        else
            std::fill_n(pRow, columns.iLength, color);
    }
}

// Key and translucency are template arguments, so the loop doesn't decide them again for each
// pixel. An unscaled opaque row is simply copied.
template <bool KEYED, bool TRANSLUCENT>
void StretchRow(std::uint16_t* pRow, const std::uint16_t* pTexels, int iLength, int iStep)
{
    if (!KEYED && !TRANSLUCENT && iStep == UNIT_STEP) {
        std::copy_n(pTexels, iLength, pRow);
        return;
    }
    const std::uint16_t key = drawer.texture.key, halfMask = HalfMask();
    for (int x = 0, u = 0; x < iLength; ++x, u += iStep) {
        const std::uint16_t texel = pTexels[u >> STEP_BITS];
        if (!KEYED || texel != key)
            pRow[x] = TRANSLUCENT ? Mix(pRow[x], texel, halfMask) : texel;
    }
}

// Scales each field in place and masks off the fraction that slips below it. In 565, full red at
// level 128 becomes 0xf800 * 128 / 255 = 0x7c7c, masked to 0x7800.
std::uint16_t Tint(std::uint16_t texel, std::uint32_t color)
{
    const bool b565 = drawer.layout == PIXELS_565;
    const auto field = [texel](std::uint32_t mask, std::uint32_t level) { return (texel & mask) * level / 255 & mask; };
    return static_cast<std::uint16_t>(field(b565 ? 0xf800 : 0x7c00, color >> 16 & 0xff) |
                                      field(b565 ? 0x07e0 : 0x03e0, color >> 8 & 0xff) | field(0x001f, color & 0xff));
}

void StretchTintedRow(std::uint16_t* pRow, const std::uint16_t* pTexels, int iLength, int iStep, std::uint32_t color,
                      bool bTranslucent)
{
    for (int x = 0, u = 0; x < iLength; ++x, u += iStep) {
        const std::uint16_t texel = pTexels[u >> STEP_BITS];
        // The key is compared before tinting, so a texel that only becomes equal to it through the
        // tint is still drawn.
        if (texel != drawer.texture.key)
            pRow[x] = bTranslucent ? Mix(pRow[x], Tint(texel, color), HalfMask()) : Tint(texel, color);
    }
}

void Stretch(const Extent& columns, const Extent& rows, bool bTranslucent, const std::uint32_t* pTint)
{
    // Indexed by keyed first, then translucent; the order of the entries must match.
    constexpr decltype(&StretchRow<false, false>) ROW_ROUTINES[2][2] = {
        {StretchRow<false, false>, StretchRow<false, true>}, {StretchRow<true, false>, StretchRow<true, true>}};
    const RasterTexture& texture = drawer.texture;
    const auto drawRow = ROW_ROUTINES[texture.key != NO_COLOR_KEY][bTranslucent];
    const int du = columns.Step(), dv = rows.Step();
    for (int i = 0; i < rows.iLength; ++i) {
        const int iSourceRow = rows.iSourceStart + (i * dv >> STEP_BITS);
        std::uint16_t* pRow = RowStart(columns, rows.iStart + i);
        const std::uint16_t* pTexels = texture.pTexels + iSourceRow * texture.iSize + columns.iSourceStart;
        if (pTint)
            StretchTintedRow(pRow, pTexels, columns.iLength, du, *pTint, bTranslucent);
        else
            drawRow(pRow, pTexels, columns.iLength, du);
    }
}

} // namespace

void Raster_SetRectTarget(std::uint16_t* pPixels, int iWidth, int iHeight, int iPitchPixels, PixelLayout layout)
{
    // Changing the target keeps the current texture.
    drawer = {pPixels, iWidth, iHeight, iPitchPixels, layout, drawer.texture};
}

void Raster_SetRectTexture(const RasterTexture* pTexture)
{
    drawer.texture = pTexture ? *pTexture : RasterTexture{};
}

// Colour and alpha come from the top left vertex alone; the other one adds only its position and
// texture coordinates.
void Raster_DrawRect(const RasterVertex& topLeft, const RasterVertex& bottomRight, bool bTinted)
{
    const Extent columns = MakeExtent(topLeft.x, bottomRight.x, topLeft.u, bottomRight.u, drawer.iWidth);
    const Extent rows = MakeExtent(topLeft.y, bottomRight.y, topLeft.v, bottomRight.v, drawer.iHeight);
    if (!drawer.pPixels || columns.iLength < MIN_COLUMNS || rows.iLength < MIN_ROWS)
        return;
    const bool bTranslucent = topLeft.color >> 24 < OPAQUE_FROM_ALPHA;
    if (drawer.texture.pTexels)
        Stretch(columns, rows, bTranslucent, bTinted ? &topLeft.color : nullptr);
    else
        Fill(columns, rows, Raster_PackColor(topLeft.color, drawer.layout), bTranslucent);
}
