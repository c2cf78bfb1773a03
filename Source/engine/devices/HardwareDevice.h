// The accelerated device. Textures and buffers keep a copy in system memory, so they can be made while the display is
// closed and outlive its closing. Operations answer 0 for success and 1 for failure; drawing needs the open display.
#pragma once

#include "base/Bytes.h"
#include "base/Math.h"
#include "engine/devices/DeviceTypes.h"
#include "platform/gfx/Gfx.h"

constexpr int VERTEX_BUFFER_SLOT_COUNT = 64;
constexpr int INDEX_BUFFER_SLOT_COUNT = 64;

int KelmoDevD3D_InitApp();
int KelmoDevD3D_ExitApp();
int KelmoDevD3D_InitGameWorld();

/// Frees every slot, and closes the display if it is this device's.
int KelmoDevD3D_ExitGameWorld();

int KelmoDevD3D_Init3D(int iMode, int iWidth, int iHeight);

/// Frees the texture slots; buffers keep their slots and contents.
int KelmoDevD3D_Exit3D();

/// Resets a lost device; `bCanDraw` is false for that frame.
int KelmoDevD3D_CanDraw(bool& bCanDraw);
int KelmoDevD3D_BeginFrame();
int KelmoDevD3D_EndFrame();

/// Confines drawing to the viewport's rectangle and, for a 3D viewport, looks through its camera.
int KelmoDevD3D_SetViewport(const KelmoViewport& viewport, bool b3D);

void KelmoDevD3D_SetViewMatrix(const Matrix4& view);
void KelmoDevD3D_SetWorldMatrix(const Matrix4& world);
void KelmoDevD3D_TransformByView(Vector4& out, const Vector4& v);

/// Into clip space, where the viewport spans -w to w and w is positive in front of the camera.
void KelmoDevD3D_TransformByProjection(Vector4& out, const Vector4& v);

// Textures.

int KelmoDevD3D_CreateTram(TextureImage* pImage, int& iSlot);

/// 8-bit pixels need the palette, whose magenta becomes transparent. True for success.
bool KelmoDevD3D_LoadTexture(int iSlot, int iWidth, int iHeight, int iBits, ByteSpan pixels,
                             const UploadPalette* pPalette);

/// Uploads an image whose pixels have changed.
int KelmoDevD3D_UpdateTexture(TextureImage* pImage);
int KelmoDevD3D_DestroyTram(int iSlot);

/// The part of the bound texture that its image covers: textures are rounded up to powers of two.
struct TextureScale {
    float u, v;
};
TextureScale KelmoDevD3D_GetTextureScale();

// Render state.

/// `iShade` is a ShadeMode. `bAlpha` blends and alpha-tests a textured material; all else is opaque.
void KelmoDevD3D_SetMaterial(const KelmoMaterial* pMaterial, int iShade, bool bAlpha);

/// Takes an object's render word: its depth mode, its filter bit and its part in a park and its backdrop.
void KelmoDevD3D_SetDepthMode(std::uint32_t renderWord);

/// Draws what a park held back for its backdrop, in the order it came; a group of objects ends with this.
void KelmoDevD3D_EndGroup();
void KelmoDevD3D_SetFiltering(bool bOn);
void KelmoDevD3D_SetFog(bool bOn);
void KelmoDevD3D_SetCullMode(CullMode cull);

/// After the material: on blends by texture alpha times vertex alpha; off draws opaque.
void KelmoDevD3D_SetAlphaBlend(bool bOn);

/// Tests and writes depth with this comparison, until the next depth mode.
void KelmoDevD3D_SetDepthCompare(DepthCompare compare);

/// These two hold until the next depth mode and the next material.
void KelmoDevD3D_UsePointFilter();
void KelmoDevD3D_UseGouraud();

// Buffers, named by their slots. A fill that doesn't fit fails and changes nothing.

int KelmoDevD3D_CreateVertexBuffer(int iVertexCount, int& iSlot);
int KelmoDevD3D_FillVertexBuffer(int iSlot, std::span<const DeviceVertex> vertices);

/// The whole buffer to write in, with its last contents, until it is unlocked; empty for a bad slot.
std::span<DeviceVertex> KelmoDevD3D_LockVertexBuffer(int iSlot);
int KelmoDevD3D_UnlockVertexBuffer(int iSlot);
int KelmoDevD3D_SetVertexBuffer(int iSlot);
int KelmoDevD3D_DestroyVertexBuffer(int iSlot);

int KelmoDevD3D_CreateIndexBuffer(int iIndexCount, int& iSlot);
int KelmoDevD3D_FillIndexBuffer(int iSlot, std::span<const std::uint16_t> indices);
int KelmoDevD3D_SetIndexBuffer(int iSlot);
int KelmoDevD3D_DestroyIndexBuffer(int iSlot);

// Drawing. A draw that would leave its buffers fails.

/// Triangles of the bound index and vertex buffers.
int KelmoDevD3D_DrawIndexed(int iFirstFace, int iFaceCount);

/// The first triangles of the bound vertex buffer, three vertices each.
int KelmoDevD3D_DrawTriangles(int iTriangleCount);

/// Straight from memory: three vertices a triangle, two a line.
int KelmoDevD3D_DrawTriangleList(std::span<const DeviceVertex> vertices);
int KelmoDevD3D_DrawLineList(std::span<const DeviceVertex> vertices);
int KelmoDevD3D_DrawScreenTriangles(std::span<const ScreenVertex> vertices);
