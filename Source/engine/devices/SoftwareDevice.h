// The device that draws with the engine's own rasterizer into a 16-bit picture, and the owner of the front end's
// display. It needs no window system. Operations answer 0 for success and 1 for failure.
#pragma once

#include "base/Bytes.h"
#include "base/Math.h"
#include "engine/devices/DeviceTypes.h"

int KelmoDevSW_InitApp();
int KelmoDevSW_ExitApp();
int KelmoDevSW_InitGameWorld();

/// Frees the textures and the depth buffer; the display stays open.
int KelmoDevSW_ExitGameWorld();

int KelmoDevSW_Init3D(int iMode, int iWidth, int iHeight);

/// Textures survive.
int KelmoDevSW_Exit3D();

int KelmoDevSW_Init2D(int iWidth, int iHeight);
int KelmoDevSW_Exit2D();

/// Both do nothing while the 3D display is closed.
int KelmoDevSW_BeginFrame();
int KelmoDevSW_EndFrame();

/// Hands a 3D viewport's camera to the software mesh renderer.
int KelmoDevSW_SetViewport(const KelmoViewport& viewport, bool b3D);

void KelmoDevSW_TransformByView(Vector4& out, const Vector4& v);
void KelmoDevSW_TransformByProjection(Vector4& out, const Vector4& v);

/// The image is stretched over a square of at most 256 texels a side.
int KelmoDevSW_CreateTram(TextureImage* pImage, int& iSlot);

/// 8-bit pixels need the palette, whose magenta becomes the colour key. True for success.
bool KelmoDevSW_LoadTexture(int iSlot, int iWidth, int iHeight, int iBits, ByteSpan pixels,
                            const UploadPalette* pPalette);

/// The caller resets the image's slot.
int KelmoDevSW_DestroyTram(int iSlot);

/// `iShade` is a ShadeMode; what is not textured is drawn cyan. Triangles are never blended.
void KelmoDevSW_SetMaterial(const KelmoMaterial* pMaterial, int iShade, bool bAlpha);

/// Takes an object's render word: only "test and write" uses the depth buffer. A backdrop fills only the pixels that
/// the park drawn just before it left free.
void KelmoDevSW_SetDepthMode(std::uint32_t renderWord);
