/*
 * Turns a string into one quad per glyph found and hands the quads to one of two devices. LayOut
 * moves a pen through the text and calls back for each glyph; the hardware path gathers the quads
 * into a single triangle list and submits it at the end, while the software path draws each
 * rectangle at once. Both bind the font's page as the material before they lay anything out.
 * Measuring a width walks the text on its own with the same lookup and advances, unscaled, so a
 * change to how characters are treated has to be made in both walks.
 */
#include "engine/models/Glyphs.h"

#include "engine/Font.h"
#include "engine/Material.h"
#include "engine/devices/HardwareDevice.h"
#include "engine/devices/SoftwareDevice.h"
#include "engine/devices/SoftwareRect.h"
#include "engine/models/Primitives.h"
#include "engine/models/Texture.h"

#include <algorithm>

namespace {

constexpr int LAST_CHARACTER_CODE = 127;
// Below the largest int, so that the width can be cast from float without overflow, which would be
// undefined.
constexpr float WIDEST_TEXT_PIXELS = 1e9f;

// The cast through unsigned char keeps bytes above 127 from turning negative where char is signed;
// the code limit then turns them away. With a first code of 32, 'A' (65) is glyph 33. On null the
// callers leave the pen where it is.
const FontGlyph* FindGlyph(const KelmoFont& font, char ch)
{
    const int iCode = static_cast<unsigned char>(ch), iGlyph = iCode - font.iFirstCode;
    const bool bInFont = iCode <= LAST_CHARACTER_CODE && iGlyph >= 0 && iGlyph < std::ssize(font.glyphs);
    return bInFont ? &font.glyphs[iGlyph] : nullptr;
}

float Advance(const KelmoFont& font, const FontGlyph& glyph)
{
    return static_cast<float>(glyph.width) + static_cast<float>(font.iExtraAdvance);
}

// The pen moves by the low bytes of these two.
float SpaceAdvance(const KelmoFont& font)
{
    // A stored width of 260 moves the pen by 4.
    return static_cast<std::uint8_t>(font.iSpaceWidth);
}

float LineAdvance(const KelmoFont& font)
{
    return static_cast<std::uint8_t>(font.iLineHeight);
}

/// A glyph on the screen in whole pixels, and on its page from 0 to 1.
struct GlyphQuad {
    float fLeft, fTop, fRight, fBottom;
    float u0, v0, u1, v1;
};

template <class DrawGlyph>
void LayOut(std::string_view text, const TextPlacement& placement, const KelmoFont& font, DrawGlyph drawGlyph)
{
    // The page's size is the divisor for the texture coordinates, so without a page no glyph is
    // emitted.
    const TextureImage* pPage = font.pPage ? font.pPage->pTexture : nullptr;
    if (!pPage)
        return;
    const auto fPageWidth = static_cast<float>(pPage->iWidth), fPageHeight = static_cast<float>(pPage->iHeight);
    float fPenX = placement.x, fPenY = placement.y;
    for (const char ch : text) {
        if (ch == ' ') {
            fPenX += SpaceAdvance(font) * placement.fScaleX;
        } else if (ch == '\n') {
            fPenX = placement.x;
            fPenY += LineAdvance(font) * placement.fScaleY;
        } else if (const FontGlyph* pGlyph = FindGlyph(font, ch)) {
            const float fTop = fPenY + pGlyph->offsetY * placement.fScaleY;
            // The edges are cut to whole pixels but the pen keeps its fraction, so rounding does
            // not add up along a line. At scale 1.5, a glyph 5 wide with the pen at 10.5 spans 10
            // to 18, and with an extra advance of 1 the pen goes on to 19.5.
            drawGlyph(GlyphQuad{
                std::trunc(fPenX), std::trunc(fTop), std::trunc(fPenX + pGlyph->width * placement.fScaleX),
                std::trunc(fTop + pGlyph->height * placement.fScaleY), pGlyph->x / fPageWidth, pGlyph->y / fPageHeight,
                (pGlyph->x + pGlyph->width) / fPageWidth, (pGlyph->y + pGlyph->height) / fPageHeight});
            fPenX += Advance(font, *pGlyph) * placement.fScaleX;
        }
    }
}

} // namespace

int Font_DrawTextD3D(std::string_view text, const TextPlacement& placement, const KelmoFont* pFont, std::uint32_t color)
{
    if (!Prim_IsVisible(color))
        return 0;
    ++g_drawCounts2D.strings;
    KelmoDevD3D_SetMaterial(pFont->pPage, SHADE_TEXTURED_GOURAUD, true);

    const TextureScale scale = KelmoDevD3D_GetTextureScale();
    const auto corner = [&](float x, float y, float u, float v) {
        return ScreenVertex{x, y, 1, 1, color, u * scale.u, v * scale.v};
    };
    std::vector<ScreenVertex> vertices;
    LayOut(text, placement, *pFont, [&](const GlyphQuad& quad) {
        const ScreenVertex topLeft = corner(quad.fLeft, quad.fTop, quad.u0, quad.v0);
        const ScreenVertex bottomRight = corner(quad.fRight, quad.fBottom, quad.u1, quad.v1);
        // Two triangles that share the diagonal from top left to bottom right and turn the same
        // way on the screen.
        vertices.insert(vertices.end(), {topLeft, corner(quad.fRight, quad.fTop, quad.u1, quad.v0), bottomRight,
                                         bottomRight, corner(quad.fLeft, quad.fBottom, quad.u0, quad.v1), topLeft});
    });
    return Prim_DrawScreenTriangles(vertices, color);
}

int Font_DrawTextSW(std::string_view text, const TextPlacement& placement, const KelmoFont* pFont, std::uint32_t color)
{
    if (!Prim_IsVisible(color))
        return 0;
    ++g_drawCounts2D.strings;
    KelmoDevSW_SetMaterial(pFont->pPage, SHADE_TEXTURED_GOURAUD, true);
    LayOut(text, placement, *pFont, [color](const GlyphQuad& quad) {
        Raster_DrawRect({.x = quad.fLeft, .y = quad.fTop, .color = color, .u = quad.u0, .v = quad.v0},
                        {.x = quad.fRight, .y = quad.fBottom, .color = color, .u = quad.u1, .v = quad.v1}, true);
    });
    return 0;
}

int Font_GetTextWidth(std::string_view text, const KelmoFont* pFont, int& iWidth)
{
    float fLine = 0, fWidest = 0;
    for (const char ch : text) {
        if (ch == ' ') {
            fLine += SpaceAdvance(*pFont);
        } else if (ch == '\n') {
            fWidest = std::max(fWidest, fLine);
            fLine = 0;
        } else if (const FontGlyph* pGlyph = FindGlyph(*pFont, ch)) {
            fLine += Advance(*pFont, *pGlyph);
        }
    }
    iWidth = static_cast<int>(std::min(std::max(fWidest, fLine), WIDEST_TEXT_PIXELS));
    return 0;
}

int Font_GetHeight(const KelmoFont* pFont, int& iHeight)
{
    iHeight = pFont->iLineHeight;
    return 0;
}

void Font_SetSpaceWidth(KelmoFont* pFont, int iWidth)
{
    pFont->iSpaceWidth = static_cast<std::uint16_t>(iWidth);
}
