// Fits images into the software device's square textures.
#include "engine/models/Texture.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int LARGEST_TEXTURE = 256;

// Picks the nearest pixel without blending. A step of 2 takes source pixels 0, 2, 4 and so on, and
// a step of 0.5 takes 0, 0, 1, 1. The clamp in the copy keeps the last pixels inside the row
// should rounding carry `from` past its end.
void ResampleRow(ByteSpan source, std::span<std::uint8_t> destination, std::size_t pixelSize, float fStep)
{
    std::size_t from = 0;
    float fProgress = fStep / 2;
    for (std::size_t to = 0; to < destination.size(); to += pixelSize) {
        std::copy_n(&source[std::min(from, source.size() - pixelSize)], pixelSize, &destination[to]);
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it carries the part of a source pixel passed
        for (fProgress += fStep; fProgress > 1; fProgress -= 1)
            from += pixelSize;
    }
}

} // namespace

int Image_TextureSize(int iWidth, int iHeight, int& iTextureWidth, int& iTextureHeight)
{
    // Clamped before rounding up, so the result stays within 256: 100 by 60 gives 128, and 640 by
    // 480 gives 256. Zero is handled apart because bit_ceil would make it 1.
    const int iLarger = std::clamp(std::max(iWidth, iHeight), 0, LARGEST_TEXTURE);
    iTextureWidth = iTextureHeight = iLarger == 0 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(iLarger)));
    return 0;
}

int Image_Resample(ByteSpan source, int iSourceWidth, int iSourceHeight, int iBits, int iWidth, int iHeight,
                   std::span<std::uint8_t> destination)
{
    if (iBits < 8 || iBits > 32 || iBits % 8 != 0 || std::min({iSourceWidth, iSourceHeight, iWidth, iHeight}) <= 0)
        return 1;
    const std::size_t pixelSize = iBits / 8, sourcePitch = iSourceWidth * pixelSize, pitch = iWidth * pixelSize;
    if (source.size() < sourcePitch * iSourceHeight || destination.size() < pitch * iHeight)
        return 1;

    const float fStepX = static_cast<float>(iSourceWidth) / static_cast<float>(iWidth);
    for (int y = 0; y < iHeight; ++y) {
        // The source row under the middle of the destination row: shrinking 4 rows to 2 takes rows
        // 1 and 3.
        const auto sourceRow = static_cast<std::size_t>((y + 0.5) * iSourceHeight / iHeight);
        ResampleRow(source.subspan(sourceRow * sourcePitch, sourcePitch), destination.subspan(y * pitch, pitch),
                    pixelSize, fStepX);
    }
    return 0;
}
