// The hardware device's texture slots.
#include "engine/Log.h"
#include "engine/devices/DeviceTexture.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/devices/HardwareSlots.h"
#include "engine/models/Texture.h"

#include <algorithm>
#include <bit>

namespace {

// Images that change while the game runs are keyed more loosely.
constexpr int UPDATE_MAGENTA_MIN_RED_BLUE = 248;
constexpr int UPDATE_MAGENTA_MAX_GREEN = 8;

// Slot and image refer to each other: pOwner names the image, and the image's iSlot holds this
// index. The width and height are the texture's, rounded up from the image's.
struct TramSlot {
    TextureImage* pOwner = nullptr; ///< null while the slot is free
    GfxTexture texture = 0;
    int iWidth = 0, iHeight = 0;
    TextureScale scale = {1, 1};
};

std::array<TramSlot, TRAM_SLOT_COUNT> aTram;

bool IsUsed(int iSlot)
{
    return iSlot >= 0 && iSlot < TRAM_SLOT_COUNT && aTram[iSlot].pOwner;
}

/// The image's number may be one of the software device's slots.
bool HasSlot(const TextureImage* pImage)
{
    return IsUsed(pImage->iSlot) && aTram[pImage->iSlot].pOwner == pImage;
}

// Needs a used slot whose image still exists, as it writes to that image. The texture itself is
// left alone, so DestroyTram destroys it first.
void FreeSlot(int iSlot)
{
    Log_Write("KelmoDevD3D: Destroy tram %d\n", iSlot);
    aTram[iSlot].pOwner->iSlot = NO_DEVICE_SLOT;
    aTram[iSlot] = {};
}

int RoundUpToPowerOfTwo(int iSize)
{
    // 100 becomes 128, and 128 stays. CreateTram has refused sizes of 0 or less by then.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(iSize)));
}

/// Textures have one bit of alpha.
std::uint32_t ToTexel(std::uint32_t color)
{
    // The top bit decides: 0x80123456 becomes 0xff123456, and 0x7f123456 becomes 0x00123456.
    return color & 0x80000000 ? color | 0xff000000 : color & 0x00ffffff;
}

bool Upload(int iSlot, const TextureImage& image, const UploadPalette& palette)
{
    return KelmoDevD3D_LoadTexture(iSlot, image.iWidth, image.iHeight, image.iBits, image.pixels, &palette);
}

} // namespace

int KelmoDevD3D_CreateTram(TextureImage* pImage, int& iSlot)
{
    const auto pFree = std::find_if(aTram.begin(), aTram.end(), [](const TramSlot& slot) { return !slot.pOwner; });
    const int iWidth = pImage->iWidth, iHeight = pImage->iHeight;
    if (!DX_IsHardwareOpen() || pFree == aTram.end() || std::min(iWidth, iHeight) <= 0 ||
        std::max(iWidth, iHeight) > Gfx_GetMaxTextureSize())
        return 1;

    const int iFree = static_cast<int>(pFree - aTram.begin());
    Log_Write("KelmoDevD3D: Create tram %d\n", iFree);
    TramSlot& slot = *pFree;
    slot = {pImage, Gfx_CreateTexture(), RoundUpToPowerOfTwo(iWidth), RoundUpToPowerOfTwo(iHeight)};
    // A 96 by 64 image in a 128 by 64 texture gets a scale of 0.75 by 1.
    slot.scale = {static_cast<float>(iWidth) / static_cast<float>(slot.iWidth),
                  static_cast<float>(iHeight) / static_cast<float>(slot.iHeight)};
    if (slot.iWidth != iWidth || slot.iHeight != iHeight) {
        Log_Write("KelmoDevD3D: Warning - tram %d resized (%d,%d)->(%d,%d)\n", iFree, iWidth, iHeight, slot.iWidth,
                  slot.iHeight);
    }
    // The slot is filled in before the upload because LoadTexture refuses an unused one, so a
    // failed upload has to give it back.
    if (!Upload(iFree, *pImage, Upload_MakePalette(*pImage))) {
        KelmoDevD3D_DestroyTram(iFree);
        return 1;
    }
    // HasSlot goes by the image's own iSlot, so the number must end up there; Tram_Find and
    // UpdateTexture pass that very field.
    iSlot = iFree;
    return 0;
}

bool KelmoDevD3D_LoadTexture(int iSlot, int iWidth, int iHeight, int iBits, ByteSpan pixels,
                             const UploadPalette* pPalette)
{
    Log_Write("KelmoDevD3D: Loading texture[d3d] %d (%d,%d)\n", iSlot, iWidth, iHeight);
    const std::vector<std::uint32_t> colors = Upload_ExpandPixels(iWidth, iHeight, iBits, pixels, pPalette);
    if (!IsUsed(iSlot) || colors.empty() || iWidth > aTram[iSlot].iWidth || iHeight > aTram[iSlot].iHeight)
        return false;

    // The image's last row and column fill the rest of the texture, so that filtering draws in no other colour.
    const TramSlot& slot = aTram[iSlot];
    std::vector<std::uint32_t> texels;
    texels.reserve(static_cast<std::size_t>(slot.iWidth) * slot.iHeight);
    // The pixels in colors are packed in rows of iWidth, while the texels follow the slot's width.
    // An image 3 wide in a texture 4 wide repeats its column 2 in column 3.
    for (int y = 0; y < slot.iHeight; ++y) {
        for (int x = 0; x < slot.iWidth; ++x)
            texels.push_back(ToTexel(colors[std::min(y, iHeight - 1) * iWidth + std::min(x, iWidth - 1)]));
    }
    return Gfx_LoadTexture(slot.texture, slot.iWidth, slot.iHeight, texels);
}

int KelmoDevD3D_UpdateTexture(TextureImage* pImage)
{
    // With no display there is nothing to refresh; Tram_Find uploads the pixels as they are when
    // the image is next needed.
    if (!DX_IsHardwareOpen())
        return 0;
    if (!HasSlot(pImage) && KelmoDevD3D_CreateTram(pImage, pImage->iSlot) != 0)
        return 1;
    // An image that has just got its slot is uploaded a second time here, as CreateTram's palette
    // lacks the looser key.
    UploadPalette palette = Upload_MakePalette(*pImage);
    Upload_ClearMagenta(palette, UPDATE_MAGENTA_MIN_RED_BLUE, UPDATE_MAGENTA_MAX_GREEN);
    return Upload(pImage->iSlot, *pImage, palette) ? 0 : 1;
}

int KelmoDevD3D_DestroyTram(int iSlot)
{
    if (!IsUsed(iSlot))
        return 1;
    Hardware_UnbindTexture(aTram[iSlot].texture);
    Gfx_DestroyTexture(aTram[iSlot].texture);
    FreeSlot(iSlot);
    return 0;
}

std::optional<BoundTexture> Tram_Find(TextureImage* pImage)
{
    if (!HasSlot(pImage) && KelmoDevD3D_CreateTram(pImage, pImage->iSlot) != 0)
        return std::nullopt;
    return BoundTexture{aTram[pImage->iSlot].texture, aTram[pImage->iSlot].scale};
}

// Each owner's iSlot goes back to NO_DEVICE_SLOT, so its next Tram_Find makes a new texture and
// uploads again.
void Tram_ForgetAll()
{
    for (int iSlot = 0; iSlot < TRAM_SLOT_COUNT; ++iSlot) {
        if (IsUsed(iSlot))
            FreeSlot(iSlot);
    }
}
