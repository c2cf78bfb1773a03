// Lines, quads and screen rectangles drawn straight from memory. Colours are 0xAARRGGBB, and one whose alpha is below
// 4 is not drawn. Operations answer 0 for success and 1 for failure.
#pragma once

#include "base/Math.h"

#include <cstdint>
#include <span>

struct KelmoMaterial;
struct KelmoRect;
struct ScreenVertex;

constexpr bool Prim_IsVisible(std::uint32_t color)
{
    return color >> 24 >= 4;
}

/// Whether the hardware device blends this colour; the last few alphas count as opaque.
constexpr bool Prim_IsTranslucent(std::uint32_t color)
{
    return color >> 24 < 252;
}

/// Sets the device up for lines and quads: a render word, no texture, and the space that they lie in.
void Prim_BeginInWorld(std::uint32_t uRenderMode, const Matrix4& mWorld);

// Lines gather in one batch for the hardware device, which is drawn early when it is full.

/// A batch of another colour is drawn first.
int Line_Add(const Vector3& vFrom, const Vector3& vTo, std::uint32_t color);
int Line_Flush();

int Line_AddGradient(const Vector3& vFrom, std::uint32_t fromColor, const Vector3& vTo, std::uint32_t toColor);
int Line_FlushGradient();

/// A blended quad on the hardware device, showing the image's top left, bottom left, bottom right and top right.
int Prim_DrawQuad3D(const Vector3& v0, std::uint32_t color0, const Vector3& v1, std::uint32_t color1, const Vector3& v2,
                    std::uint32_t color2, const Vector3& v3, std::uint32_t color3, const KelmoMaterial* pMaterial);

/// A whole image, or without one a plain colour, turned anticlockwise about its centre.
int Prim_DrawRect2D(const KelmoRect& rect, const KelmoMaterial* pMaterial, std::uint32_t color, float fDegrees);
int Prim_DrawRect2DSW(const KelmoRect& rect, const KelmoMaterial* pMaterial, std::uint32_t color, float fDegrees);

/// Triangles of one colour in the bound material, on the hardware device.
int Prim_DrawScreenTriangles(std::span<const ScreenVertex> vertices, std::uint32_t color);

/// Rectangles and strings drawn since the program started.
struct DrawCounts2D {
    std::uint32_t rectangles, strings;
};
extern DrawCounts2D g_drawCounts2D;
