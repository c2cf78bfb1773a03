// Fills screen-space triangles into a 16-bit picture: flat, affine-textured or perspective-textured, with an optional
// depth buffer. Nothing is written outside the target, wherever the vertices lie.
#pragma once

#include <cstdint>
#include <span>

/// Named for the bits of green.
enum PixelLayout { PIXELS_555 = 5, PIXELS_565 = 6 };

constexpr std::uint16_t NO_COLOR_KEY = 0xffff;

struct RasterVertex {
    float x, y; ///< pixels
    float z;    ///< z/w; only 0.5 up to 1 passes the depth test
    float rhw;  ///< 1/w
    std::uint32_t color;
    std::uint32_t secondColor;
    float u, v; ///< 1 spans the texture once; coordinates repeat
};

/// A square texture whose side is a power of two.
struct RasterTexture {
    int iSize = 0;
    int iLog2Size = 0;
    std::uint16_t key = NO_COLOR_KEY;
    const std::uint16_t* pTexels = nullptr;
};

/// Sizes the target and its depth buffer, and binds flat red. Does nothing when that size is already set.
int Raster_Init(int iWidth, int iHeight);
void Raster_Exit();

/// Names the pixels that are drawn on until the next call; null for none.
void Raster_BeginFrame(std::uint16_t* pPixels, int iPitchBytes);
void Raster_ClearDepth();

/// Binds a texture, or without one a flat colour 0xRRGGBB. The texels must outlive the binding.
void Raster_SetTexture(const RasterTexture* pTexture, std::uint32_t color);

/// With the test on, depth is also written and colour keys are ignored.
void Raster_SetDepthTest(bool bOn);

/// The perspective path takes textured triangles, and knows no culling, depth or colour key.
void Raster_SetPerspective(bool bOn);

/// Normal winding draws what is clockwise on the screen.
void Raster_SetWinding(bool bNormal);
void Raster_SetPixelLayout(PixelLayout layout);

/// Three vertices a triangle; the last triangle first during a pass of first writes.
void Raster_DrawTriangles(std::span<const RasterVertex> vertices);

/// With `bCheck`, draws nothing and returns false unless every vertex lies on the target. The fan's triangles come
/// last to first during a pass of first writes.
bool Raster_DrawFan(std::span<const RasterVertex> vertices, bool bCheck);

/// Until the pass ends, a pixel keeps the first colour that it is given and nothing overdraws it, except under the
/// depth test, which keeps its own rule. What is drawn near to far then looks as it would drawn far to near, without
/// paying for the hidden pixels. Under the depth test, nothing begins and the answer is false.
bool Raster_BeginFirstWrites();
void Raster_EndFirstWrites();

/// Takes up the pass that ended last, so that what lies behind all of it, like the sky, fills only the pixels it left
/// free. When anything else has been drawn since, or the frame has begun again, a new pass begins instead.
bool Raster_ResumeFirstWrites();

/// One clockwise triangle on the affine path, whatever the perspective and winding switches say.
void Raster_DrawAffine(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c);

/// 0xRRGGBB as an opaque pixel.
constexpr std::uint16_t Raster_PackColor(std::uint32_t color, PixelLayout layout)
{
    if (layout == PIXELS_565)
        return static_cast<std::uint16_t>((color >> 8 & 0xf800) | (color >> 5 & 0x07e0) | (color >> 3 & 0x001f));
    return static_cast<std::uint16_t>(0x8000 | (color >> 9 & 0x7c00) | (color >> 6 & 0x03e0) | (color >> 3 & 0x001f));
}
