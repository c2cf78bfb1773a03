/*
 * Feeds the rasterizer with textures, camera matrices and the display's pixels. Choosing a
 * material finds its image and, on first use, claims a texture slot, expands the image to 32-bit
 * colours, packs them to 16 bits and stretches them over the slot's square. Setting a viewport
 * stores the view and projection that the two transform functions read afterwards, so it has to
 * come first. Beginning a frame locks the back buffer and lends it to the rasterizer; ending it
 * takes the pointer back, unlocks and presents.
 */
#include "engine/devices/SoftwareDevice.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/devices/DeviceTexture.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/devices/Rasterizer.h"
#include "engine/models/SoftwareCamera.h"
#include "engine/models/Texture.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint32_t UNTEXTURED_COLOR = 0x00ffff;
// There is no partial transparency: alpha 191 makes a texel transparent, 192 makes it fully
// visible.
constexpr std::uint32_t VISIBLE_FROM_ALPHA = 192;

// Transparent texels pack to 0, so the darkest visible colours are lifted to one that doesn't.
constexpr std::uint16_t TRANSPARENT_TEXEL = 0;
// A colour counts as near black when all three channels are below 16: 0x0f0f0f is replaced,
// 0x100000 is kept.
constexpr std::uint32_t NEAR_BLACK_MASK = 0xf0f0f0;
constexpr std::uint32_t DARKEST_VISIBLE_COLOR = 0xff080808;

// `texture.pTexels` points into this slot's own `texels`, so resizing the vector or copying the
// slot would leave the pointer on the wrong memory.
struct TextureSlot {
    const TextureImage* pOwner = nullptr; ///< null while the slot is free; only compared, as it may be gone
    std::vector<std::uint16_t> texels;
    RasterTexture texture;
};

struct SoftwareState {
    std::array<TextureSlot, TRAM_SLOT_COUNT> aSlots;
    Matrix4 view = IDENTITY_MATRIX;
    Matrix4 projection = IDENTITY_MATRIX;
} software;

// Also false for numbers outside the array, which lets callers pass an image's slot number
// unchecked and ends the search for a free slot.
bool IsUsed(int iSlot)
{
    return iSlot >= 0 && iSlot < TRAM_SLOT_COUNT && software.aSlots[iSlot].pOwner;
}

/// The rasterizer may still point at the slot's texels.
void FreeSlot(TextureSlot& slot)
{
    slot = {};
    // Unbinds whatever is bound, even another slot's texture, so a material must be set again
    // before drawing textured triangles.
    Raster_SetTexture(nullptr, UNTEXTURED_COLOR);
}

void FreeAllSlots()
{
    std::for_each(software.aSlots.begin(), software.aSlots.end(), FreeSlot);
}

/// Uploads the image on first use; null when that fails.
const RasterTexture* FindTexture(TextureImage* pImage)
{
    // The slot number alone proves nothing: the slot may have been freed and given to another
    // image since. Comparing the owner catches that and leads to a new upload.
    const bool bLoaded = IsUsed(pImage->iSlot) && software.aSlots[pImage->iSlot].pOwner == pImage;
    // Success stores the new number in `pImage->iSlot` through the reference, and the return below
    // relies on it.
    if (!bLoaded && KelmoDevSW_CreateTram(pImage, pImage->iSlot) != 0)
        return nullptr;
    return &software.aSlots[pImage->iSlot].texture;
}

std::uint16_t ToTexel(std::uint32_t color)
{
    if (color >> 24 < VISIBLE_FROM_ALPHA)
        return TRANSPARENT_TEXEL;
    return DX_PackColor16(color & NEAR_BLACK_MASK ? color : DARKEST_VISIBLE_COLOR);
}

std::span<std::uint8_t> BytesOf(std::span<std::uint16_t> texels)
{
    return {reinterpret_cast<std::uint8_t*>(texels.data()), texels.size_bytes()};
}

} // namespace

int KelmoDevSW_InitApp()
{
    Log_Write("KelmoDevSW: InitApp\n");
    FreeAllSlots();
    return 0;
}

int KelmoDevSW_ExitApp()
{
    Log_Write("KelmoDevSW: ExitApp\n");
    return 0;
}

int KelmoDevSW_InitGameWorld()
{
    Log_Write("KelmoDevSW: InitGameWorld\n");
    return 0;
}

int KelmoDevSW_ExitGameWorld()
{
    Log_Write("KelmoDevSW: ExitGameWorld\n");
    FreeAllSlots();
    Raster_Exit();
    return 0;
}

int KelmoDevSW_Init3D(int iMode, int iWidth, int iHeight)
{
    Log_Write("KelmoDevSW: Init3D\n");
    // The two calls report differently: DX_Init3D is true for success, Raster_Init is 0 for
    // success.
    return DX_Init3D(iMode & ~DX_MODE_DIRECT3D, iWidth, iHeight) ? Raster_Init(iWidth, iHeight) : 1;
}

int KelmoDevSW_Exit3D()
{
    Log_Write("KelmoDevSW: Exit3D\n");
    DX_Exit3D();
    return 0;
}

int KelmoDevSW_Init2D(int iWidth, int iHeight)
{
    Log_Write("KelmoDevSW: Init2D\n");
    return DX_Init2D(iWidth, iHeight) ? 0 : 1;
}

int KelmoDevSW_Exit2D()
{
    Log_Write("KelmoDevSW: Exit2D\n");
    DX_Exit2D();
    return 0;
}

int KelmoDevSW_BeginFrame()
{
    if (!DX_IsSoftwareOpen())
        return 0;
    std::uint16_t* pPixels = nullptr;
    int iPitch = 0;
    // A world that ended under the open display took the depth buffer with it.
    if (Raster_Init(DX_GetWidth(), DX_GetHeight()) != 0 || !DX_LockBackBuffer(pPixels, iPitch))
        return 1;
    Raster_BeginFrame(pPixels, iPitch);
    Raster_ClearDepth();
    return 0;
}

int KelmoDevSW_EndFrame()
{
    if (!DX_IsSoftwareOpen())
        return 0;
    // The rasterizer must let go of the pixels before the buffer is unlocked. If unlocking fails,
    // nothing is presented and the answer is 1.
    Raster_BeginFrame(nullptr, 0);
    return DX_UnlockBackBuffer() && DX_Present() ? 0 : 1;
}

int KelmoDevSW_SetViewport(const KelmoViewport& viewport, bool b3D)
{
    // A 2D viewport, or a 3D one without a camera, gets identity matrices, so the transform
    // functions don't go on using the previous camera.
    const KelmoCamera* pCamera = b3D ? viewport.pCamera : nullptr;
    software.view = pCamera ? pCamera->mView : IDENTITY_MATRIX;
    software.projection = pCamera ? pCamera->mProjection : IDENTITY_MATRIX;
    if (!b3D) {
        Raster_SetPerspective(false);
        Raster_SetDepthTest(false);
        return 0;
    }
    Matrix4 worldToClip;
    // The viewport's adjustment goes only into the matrix for the mesh renderer;
    // `software.projection` stays the camera's plain projection.
    MATH_MultiplyMatrix4(worldToClip, pCamera ? pCamera->mViewProjection : IDENTITY_MATRIX, viewport.mAdjustment);
    Render_SetSoftwareCamera(worldToClip, software.view, viewport.clipped);
    return 0;
}

void KelmoDevSW_TransformByView(Vector4& out, const Vector4& v)
{
    MATH_TransformVector4(out, v, software.view);
}

void KelmoDevSW_TransformByProjection(Vector4& out, const Vector4& v)
{
    MATH_TransformVector4(out, v, software.projection);
}

int KelmoDevSW_CreateTram(TextureImage* pImage, int& iSlot)
{
    int iFree = 0;
    while (IsUsed(iFree))
        ++iFree;
    // The search stops here at the latest, because IsUsed is false for TRAM_SLOT_COUNT.
    if (iFree == TRAM_SLOT_COUNT)
        return 1;
    Log_Write("KelmoDevSW: Create tram %d\n", iFree);

    int iSize = 0;
    Image_TextureSize(pImage->iWidth, pImage->iHeight, iSize, iSize);
    TextureSlot& slot = software.aSlots[iFree];
    // The owner must be set before loading, since KelmoDevSW_LoadTexture refuses a free slot.
    slot.pOwner = pImage;
    slot.texels.resize(static_cast<std::size_t>(iSize) * iSize);
    // The bit count is the logarithm only for a power of two: a side of 256 gives 8.
    slot.texture = {iSize, std::countr_zero(static_cast<unsigned>(iSize)), NO_COLOR_KEY, slot.texels.data()};

    const UploadPalette palette = Upload_MakePalette(*pImage);
    if (!KelmoDevSW_LoadTexture(iFree, pImage->iWidth, pImage->iHeight, pImage->iBits, pImage->pixels, &palette)) {
        // A plain reset is enough, as the rasterizer has not been given this texture yet. `iSlot`
        // keeps its old value on failure.
        slot = {};
        return 1;
    }
    iSlot = iFree;
    return 0;
}

bool KelmoDevSW_LoadTexture(int iSlot, int iWidth, int iHeight, int iBits, ByteSpan pixels,
                            const UploadPalette* pPalette)
{
    Log_Write("KelmoDevSW: Loading texture %d (%d,%d)\n", iSlot, iWidth, iHeight);
    const std::vector<std::uint32_t> colors = Upload_ExpandPixels(iWidth, iHeight, iBits, pixels, pPalette);
    if (!IsUsed(iSlot) || colors.empty())
        return false;
    std::vector<std::uint16_t> packed(colors.size());
    std::transform(colors.begin(), colors.end(), packed.begin(), ToTexel);

    TextureSlot& slot = software.aSlots[iSlot];
    // The key is decided from the packed image before stretching. An image without transparent
    // texels gets no key.
    const bool bKeyed = std::find(packed.begin(), packed.end(), TRANSPARENT_TEXEL) != packed.end();
    slot.texture.key = bKeyed ? TRANSPARENT_TEXEL : NO_COLOR_KEY;
    const int iSize = slot.texture.iSize;
    return Image_Resample(BytesOf(packed), iWidth, iHeight, 16, iSize, iSize, BytesOf(slot.texels)) == 0;
}

int KelmoDevSW_DestroyTram(int iSlot)
{
    if (!IsUsed(iSlot))
        return 1;
    Log_Write("KelmoDevSW: Destroy tram %d\n", iSlot);
    FreeSlot(software.aSlots[iSlot]);
    return 0;
}

void KelmoDevSW_SetMaterial(const KelmoMaterial* pMaterial, int iShade, bool)
{
    TextureImage* pImage = Upload_FindImage(pMaterial, iShade);
    // A missing image and a failed upload end alike, in the flat colour.
    Raster_SetTexture(pImage ? FindTexture(pImage) : nullptr, UNTEXTURED_COLOR);
}

void KelmoDevSW_SetDepthMode(std::uint32_t renderWord)
{
    // The depth test must be switched before a pass is resumed, because under the test no pass can
    // begin. A word without the backdrop bit ends the running pass, and a backdrop that follows
    // directly can take that one up again.
    Raster_SetDepthTest((renderWord & DEPTH_MODE_MASK) == DEPTH_MODE_TEST_AND_WRITE);
    if (renderWord & DEPTH_WORD_BACKDROP_BIT)
        Raster_ResumeFirstWrites();
    else
        Raster_EndFirstWrites();
}
