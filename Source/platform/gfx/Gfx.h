// Accelerated drawing into an off-screen picture, over OpenGL 3.3: coloured vertices with at most one texture.
// Colours are 0xAARRGGBB, pixel rows run from the top, and everything belongs to the main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// A vertex in model space.
struct DeviceVertex {
    float x, y, z;
    std::uint32_t color;
    float u, v;
};

/// A vertex in pixels of the picture, with its depth from 0 to 1.
struct ScreenVertex {
    float x, y, z, rhw;
    std::uint32_t color;
    float u, v;
};

/// Which triangles are dropped, by their winding on the screen.
enum CullMode { CULL_NONE = 1, CULL_CLOCKWISE = 2, CULL_COUNTERCLOCKWISE = 3 };
enum DepthCompare { DEPTH_LESS = 2, DEPTH_LESS_EQUAL = 4, DEPTH_ALWAYS = 8 };

/// Whether a draw marks the pixels it covers, or draws only where nothing marked them since the last clear of marks.
/// What lies behind everything, like the sky, is drawn last that way, so that what hides it costs it nothing.
enum GfxCover { COVER_IGNORE = 0, COVER_MARK = 1, COVER_ONLY_UNMARKED = 2 };

/// Names of textures and buffers; 0 is none. They die with the picture.
using GfxTexture = unsigned;
using GfxBuffer = unsigned;

/// How a draw is coloured. Without a texture, colour and alpha are the vertices'.
struct GfxState {
    GfxTexture texture = 0;
    bool bLinearFilter = true;
    bool bGouraud = true;        ///< vertex colours are interpolated and tint the texture
    bool bModulateAlpha = false; ///< vertex alpha scales the texture's
    bool bBlend = false;
    bool bAlphaTest = false; ///< drops pixels whose alpha is below 8
    bool bWireframe = false;
    bool bDepthTest = true;
    bool bDepthWrite = true;
    DepthCompare depthCompare = DEPTH_LESS_EQUAL;
    GfxCover cover = COVER_IGNORE;
    CullMode cull = CULL_COUNTERCLOCKWISE;
    float fFogDensity = 0.0f; ///< of exponential-squared fog; 0 is none
    std::uint32_t fogColor = 0;

    friend bool operator==(const GfxState&, const GfxState&) = default;
};

/// The graphics adapter's name, or none where OpenGL 3.3 can't start. Needs Ui_Start.
std::optional<std::string> Gfx_ProbeAdapter();

/// Creates the picture and its depth buffer. Everything below but Gfx_SavePng needs it open.
bool Gfx_Open(int iWidth, int iHeight);
void Gfx_Close();

/// False while the system has taken the drawing context away.
bool Gfx_IsUsable();
int Gfx_GetMaxTextureSize();

GfxTexture Gfx_CreateTexture();

/// Replaces the texels and rebuilds the smaller levels. Coordinates repeat.
bool Gfx_LoadTexture(GfxTexture texture, int iWidth, int iHeight, std::span<const std::uint32_t> texels);
void Gfx_DestroyTexture(GfxTexture texture);

GfxBuffer Gfx_CreateBuffer();

/// Replaces the contents with DeviceVertex records or 16-bit indices; draws already made keep the old ones.
void Gfx_FillBuffer(GfxBuffer buffer, std::span<const std::uint8_t> bytes);
void Gfx_DestroyBuffer(GfxBuffer buffer);

/// Fills the whole picture, sets every depth to 1 and clears every mark.
void Gfx_Clear(std::uint32_t color);

/// Clears the marks inside the viewport only.
void Gfx_ClearMarks();
void Gfx_SetViewport(int x, int y, int iWidth, int iHeight);

/// Model space to clip space, for row vectors: x and y run from -w to w, y upwards, and z from 0 to w.
void Gfx_SetTransform(const float (&aafMatrix)[4][4]);

void Gfx_DrawIndexed(const GfxState& state, GfxBuffer vertices, GfxBuffer indices, int iFirstIndex, int iIndexCount);
void Gfx_DrawTriangles(const GfxState& state, std::span<const DeviceVertex> vertices);
void Gfx_DrawLines(const GfxState& state, std::span<const DeviceVertex> vertices);
void Gfx_DrawScreenTriangles(const GfxState& state, std::span<const ScreenVertex> vertices);

/// Waits for the drawing and copies the whole picture.
bool Gfx_ReadPicture(std::span<std::uint32_t> pixels);

/// Writes opaque pixels to a real path.
bool Gfx_SavePng(const std::string& path, int iWidth, int iHeight, std::span<const std::uint32_t> pixels);
