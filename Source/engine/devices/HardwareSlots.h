// What the hardware device's drawing needs of its texture and buffer slots. Private to the device.
#pragma once

#include "engine/devices/HardwareDevice.h"

struct BoundTexture {
    GfxTexture texture;
    TextureScale scale;
};

/// Uploads the image on first use; none when that fails.
std::optional<BoundTexture> Tram_Find(TextureImage* pImage);

/// Frees every texture slot, for a drawing context that is about to go and takes the textures with it.
void Tram_ForgetAll();

/// Likewise for the buffers, which keep their slots and system copies.
void Buffers_ForgetDeviceObjects();
void Buffers_DestroyAll();

/// The contents of the bound vertex buffer; empty when there is none.
std::span<const DeviceVertex> Buffers_GetBoundVertices();

struct BoundBuffers {
    GfxBuffer vertices, indices;
};

/// Brings the bound buffers up to date; none unless these faces and all their vertices exist.
std::optional<BoundBuffers> Buffers_PrepareFaces(int iFirstFace, int iFaceCount);

/// Stops drawing with a texture that is being destroyed.
void Hardware_UnbindTexture(GfxTexture texture);
