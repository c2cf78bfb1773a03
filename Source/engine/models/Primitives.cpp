/*
 * Gathers lines in one shared batch, and draws quads and rectangles at once. Colours too faint to
 * see are turned away before any device state is touched, and the colour also decides on blending
 * for lines and screen triangles. Solid and gradient lines go into the same batch, which stays
 * until a flush succeeds or room is needed. The hardware and software rectangles share the same
 * corner calculation.
 */
#include "engine/models/Primitives.h"

#include "engine/Device.h"
#include "engine/Object.h"
#include "engine/devices/HardwareDevice.h"
#include "engine/devices/SoftwareDevice.h"
#include "engine/devices/SoftwareRect.h"

DrawCounts2D g_drawCounts2D;

namespace {

// Two vertices a line, so 6000 lines. The size is tested before a pair is added, so the batch
// never grows beyond this.
constexpr std::size_t LINE_BATCH_VERTICES = 12000;

struct LineBatch {
    std::vector<DeviceVertex> vertices;
    std::uint32_t color = 0; ///< of the first line; decides whether the batch is blended
} lines;

DeviceVertex MakeVertex(const Vector3& vPoint, std::uint32_t color, float u, float v)
{
    return {vPoint.x, vPoint.y, vPoint.z, color, u, v};
}

/// Makes room in a batch even when it can't be drawn.
void DrawEarly(int (*flush)())
{
    flush();
    lines.vertices.clear();
}

void AppendLine(const Vector3& vFrom, std::uint32_t fromColor, const Vector3& vTo, std::uint32_t toColor)
{
    // In a gradient batch this is the far end of the first line, and its alpha settles the
    // blending of every line after it.
    if (lines.vertices.empty())
        lines.color = toColor;
    lines.vertices.push_back(MakeVertex(vFrom, fromColor, 0, 0));
    lines.vertices.push_back(MakeVertex(vTo, toColor, 1, 1));
}

/// A corner on the screen, and where it lies in the image, from 0 to 1.
struct RectCorner {
    float x, y, u, v;
};

enum CornerIndex { TOP_LEFT, BOTTOM_LEFT, BOTTOM_RIGHT, TOP_RIGHT, CORNER_COUNT };

// The corners come in the order of CornerIndex, which the callers use to pick them.
std::array<RectCorner, CORNER_COUNT> TurnedCorners(const KelmoRect& rect, float fDegrees)
{
    const float fRight = rect.x + rect.width, fBottom = rect.y + rect.height;
    std::array<RectCorner, CORNER_COUNT> corners = {
        {{rect.x, rect.y, 0, 0}, {rect.x, fBottom, 0, 1}, {fRight, fBottom, 1, 1}, {fRight, rect.y, 1, 0}}};
    // Upright rectangles keep their exact edges, with no rounding from the turn.
    if (fDegrees == 0)
        return corners;

    const float fSin = MATH_Sin(fDegrees * RADIANS_PER_DEGREE), fCos = MATH_Cos(fDegrees * RADIANS_PER_DEGREE);
    const float fCenterX = rect.x + rect.width / 2, fCenterY = rect.y + rect.height / 2;
    for (RectCorner& corner : corners) {
        // Both offsets are taken before the corner is changed, since each new coordinate needs the
        // two old ones. On a screen whose y grows downwards this turns anticlockwise: at 90
        // degrees the top left of a 4 by 2 rectangle at the origin has offsets -2 and -1 and moves
        // to (1, 3).
        const float dx = corner.x - fCenterX, dy = corner.y - fCenterY;
        corner.x = fCenterX + fSin * dy + fCos * dx;
        corner.y = fCenterY + fCos * dy - fSin * dx;
    }
    return corners;
}

} // namespace

void Prim_BeginInWorld(std::uint32_t uRenderMode, const Matrix4& mWorld)
{
    DEVICE_SetRenderMode(uRenderMode);
    DEVICE_SetMaterial(nullptr);
    KelmoDevD3D_SetWorldMatrix(mWorld);
}

int Line_Add(const Vector3& vFrom, const Vector3& vTo, std::uint32_t color)
{
    if (!Prim_IsVisible(color))
        return 0;
    // Blending is set once for a whole batch, so a solid batch is kept to one colour. When the
    // batch is empty, an old colour left here does no harm, as the flush has nothing to draw.
    if (color != lines.color || lines.vertices.size() >= LINE_BATCH_VERTICES)
        DrawEarly(Line_Flush);
    AppendLine(vFrom, color, vTo, color);
    return 0;
}

int Line_AddGradient(const Vector3& vFrom, std::uint32_t fromColor, const Vector3& vTo, std::uint32_t toColor)
{
    // One faint end is enough to drop the whole line.
    if (!Prim_IsVisible(fromColor) || !Prim_IsVisible(toColor))
        return 0;
    if (lines.vertices.size() >= LINE_BATCH_VERTICES)
        DrawEarly(Line_FlushGradient);
    AppendLine(vFrom, fromColor, vTo, toColor);
    return 0;
}

int Line_Flush()
{
    if (lines.vertices.empty())
        return 0;
    KelmoDevD3D_SetCullMode(CULL_NONE);
    KelmoDevD3D_SetAlphaBlend(Prim_IsTranslucent(lines.color));
    const int iResult = KelmoDevD3D_DrawLineList(lines.vertices);
    KelmoDevD3D_SetAlphaBlend(false);
    // A batch that could not be drawn is kept for the next flush, unless DrawEarly throws it away
    // to make room.
    if (iResult == 0)
        lines.vertices.clear();
    return iResult;
}

int Line_FlushGradient()
{
    // The shading is changed only when there is something to draw.
    if (!lines.vertices.empty())
        KelmoDevD3D_UseGouraud();
    return Line_Flush();
}

int Prim_DrawQuad3D(const Vector3& v0, std::uint32_t color0, const Vector3& v1, std::uint32_t color1, const Vector3& v2,
                    std::uint32_t color2, const Vector3& v3, std::uint32_t color3, const KelmoMaterial* pMaterial)
{
    // Joining the colours with OR drops the quad only when all four corners are too faint. Alphas
    // below 4 use just the lowest two bits, so 1 and 2 join to 3 and can't add up to a visible
    // one.
    if (!Prim_IsVisible(color0 | color1 | color2 | color3))
        return 0;
    KelmoDevD3D_SetCullMode(CULL_NONE);
    KelmoDevD3D_SetMaterial(pMaterial, SHADE_TEXTURED_GOURAUD, true);
    KelmoDevD3D_SetAlphaBlend(true);
    KelmoDevD3D_UsePointFilter();

    // The far edges of the image lie at this scale, which need not be 1.
    const auto [u, v] = KelmoDevD3D_GetTextureScale();
    // Two triangles, v0 v1 v2 and v2 v3 v0, share the diagonal, so its two vertices are made once
    // and used twice.
    const DeviceVertex first = MakeVertex(v0, color0, 0, 0), opposite = MakeVertex(v2, color2, u, v);
    const DeviceVertex vertices[] = {first,    MakeVertex(v1, color1, 0, v), opposite,
                                     opposite, MakeVertex(v3, color3, u, 0), first};
    KelmoDevD3D_DrawTriangleList(vertices);
    KelmoDevD3D_SetAlphaBlend(false);
    return 0;
}

int Prim_DrawRect2D(const KelmoRect& rect, const KelmoMaterial* pMaterial, std::uint32_t color, float fDegrees)
{
    if (!Prim_IsVisible(color))
        return 0;
    ++g_drawCounts2D.rectangles;
    KelmoDevD3D_SetMaterial(pMaterial, pMaterial ? SHADE_TEXTURED_GOURAUD : SHADE_GOURAUD, pMaterial != nullptr);

    const TextureScale scale = KelmoDevD3D_GetTextureScale();
    const auto corners = TurnedCorners(rect, fDegrees);
    const auto at = [&](CornerIndex index) {
        const RectCorner& corner = corners[index];
        return ScreenVertex{corner.x, corner.y, 1, 1, color, corner.u * scale.u, corner.v * scale.v};
    };
    const ScreenVertex vertices[] = {at(TOP_LEFT),     at(BOTTOM_LEFT), at(BOTTOM_RIGHT),
                                     at(BOTTOM_RIGHT), at(TOP_RIGHT),   at(TOP_LEFT)};
    return Prim_DrawScreenTriangles(vertices, color);
}

int Prim_DrawScreenTriangles(std::span<const ScreenVertex> vertices, std::uint32_t color)
{
    KelmoDevD3D_SetCullMode(CULL_NONE);
    KelmoDevD3D_SetAlphaBlend(Prim_IsTranslucent(color));
    const int iResult = KelmoDevD3D_DrawScreenTriangles(vertices);
    // Blending is turned off again whether or not the drawing succeeded.
    KelmoDevD3D_SetAlphaBlend(false);
    return iResult;
}

int Prim_DrawRect2DSW(const KelmoRect& rect, const KelmoMaterial* pMaterial, std::uint32_t color, float fDegrees)
{
    if (!Prim_IsVisible(color))
        return 0;
    ++g_drawCounts2D.rectangles;
    KelmoDevSW_SetMaterial(pMaterial, SHADE_TEXTURED, true);

    const auto corners = TurnedCorners(rect, fDegrees);
    const auto at = [&](CornerIndex index) {
        const RectCorner& corner = corners[index];
        // Texture coordinates stay between 0 and 1 here, without the scale that the hardware path
        // applies.
        return RasterVertex{.x = corner.x, .y = corner.y, .rhw = 1, .color = color, .u = corner.u, .v = corner.v};
    };
    // An upright rectangle is given by two opposite corners. A turned one is drawn as two halves
    // along that diagonal, both wound the same way.
    if (fDegrees == 0) {
        Raster_DrawRect(at(TOP_LEFT), at(BOTTOM_RIGHT));
    } else {
        Raster_DrawAffine(at(TOP_LEFT), at(BOTTOM_RIGHT), at(BOTTOM_LEFT));
        Raster_DrawAffine(at(BOTTOM_RIGHT), at(TOP_LEFT), at(TOP_RIGHT));
    }
    return 0;
}
