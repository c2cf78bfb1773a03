/*
 * Turns colour functions and type into pixels for the people's textures. Paint_Part runs a
 * caller's shading function over an image, Paint_Noise gives such functions their irregularities,
 * and Paint_Pack turns the float colours into opaque pixels at the end. Lettering renders its text
 * once, large, and keeps the box around the ink; Draw then fits that box, through Coverage, onto
 * an image that is already painted or still transparent.
 */
#include "datagen/people/Paint.h"

#include "datagen/common/Dice.h"
#include "platform/ui/Drawing.h"

// Shading may overshoot, so channels are clamped here and not by the callers: 300 becomes 250 and
// -5 becomes 8.
std::uint32_t Paint_Pack(const Color& color)
{
    const auto level = [](float f) { return static_cast<std::uint32_t>(std::clamp(f, 8.0f, 250.0f)); };
    return 0xff000000 | level(color.x) << 16 | level(color.y) << 8 | level(color.z);
}

float Paint_Noise(float x, float y)
{
    // Neighbouring cells blend from the corners they share, so there is no step between them.
    // Floor, not truncation, keeps that true below zero: -0.3 lies 0.7 into cell -1.
    const float fColumn = std::floor(x), fRow = std::floor(y);
    const auto at = [&](int dx, int dy) {
        const int iCell = (static_cast<int>(fColumn) + dx) * 7919 + static_cast<int>(fRow) + dy;
        return Dice(static_cast<std::uint64_t>(iCell)).Range(-1.0f, 1.0f);
    };
    const auto ease = [](float f) { return f * f * (3.0f - 2.0f * f); };
    const float fAcross = ease(x - fColumn);
    return MATH_Lerp(MATH_Lerp(at(0, 0), at(1, 0), fAcross), MATH_Lerp(at(0, 1), at(1, 1), fAcross), ease(y - fRow));
}

Image Paint_Part(int iWidth, int iHeight, const TextureSpan& span, const std::function<Color(float u, float y)>& shade)
{
    Image image(iWidth, iHeight);
    for (int y = 0; y < iHeight; ++y) {
        for (int x = 0; x < iWidth; ++x) {
            // Two samples on the pixel's diagonal soften edges; they are averaged before
            // Paint_Pack clamps.
            Color sum{};
            for (const auto& [dx, dy] : {std::pair{0.25f, 0.25f}, {0.75f, 0.75f}})
                sum += shade((x + dx) / iWidth, MATH_Lerp(span.fTop, span.fBottom, (y + dy) / iHeight));
            image.At(x, y) = Paint_Pack(sum / 2.0f);
        }
    }
    return image;
}

Lettering::Lettering(std::string_view text, bool bScript)
{
    constexpr int TYPE_SIZE = 72;
    shape = Image(TYPE_SIZE * (static_cast<int>(text.size()) + 1), TYPE_SIZE * 2);
    CBitmap page(shape.width, shape.height);
    {
        CDC dc(page);
        dc.SetFont({.iHeight = TYPE_SIZE, .bBold = true, .bItalic = bScript, .face = bScript ? FONT_SERIF : FONT_SANS});
        dc.SetTextColor(RGB(255, 255, 255));
        dc.TextOut(TYPE_SIZE / 4, TYPE_SIZE / 4, text);
    }
    shape.pixels = page.GetPixels();
    // The box starts inside out, so the first inked pixel sets all four sides. Right and bottom
    // are exclusive.
    iLeft = shape.width - 1;
    iTop = shape.height - 1;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (shape.At(x, y) >> 24 < 128)
                continue;
            iLeft = std::min(iLeft, x);
            iTop = std::min(iTop, y);
            iRight = std::max(iRight, x + 1);
            iBottom = std::max(iBottom, y + 1);
        }
    }
}

float Lettering::Coverage(int x, int y, int iWidth, int iHeight) const
{
    constexpr int SAMPLES = 4;
    if (x < 0 || y < 0 || x >= iWidth || y >= iHeight)
        return 0.0f;
    std::uint32_t uSum = 0;
    for (int i = 0; i < SAMPLES * SAMPLES; ++i) {
        // Multiplying before dividing keeps the last sample, (4w - 1) / 4w of the way across,
        // inside the ink.
        uSum += shape.At(iLeft + (x * SAMPLES + i % SAMPLES) * (iRight - iLeft) / (iWidth * SAMPLES),
                         iTop + (y * SAMPLES + i / SAMPLES) * (iBottom - iTop) / (iHeight * SAMPLES)) >>
                24;
    }
    return static_cast<float>(uSum) / (255.0f * SAMPLES * SAMPLES);
}

void Lettering::Draw(Image& image, int x, int y, int iWidth, int iHeight, const Ink& ink, int iOutline,
                     const Color& ground) const
{
    const auto cover = [&](int iColumn, int iRow) {
        return Coverage(iColumn - iOutline, iRow - iOutline, iWidth - 2 * iOutline, iHeight - 2 * iOutline);
    };
    for (int iRow = 0; iRow < iHeight; ++iRow) {
        for (int iColumn = 0; iColumn < iWidth; ++iColumn) {
            float fEdge = 0.0f;
            // The outline is the strongest of the letter itself and its copies shifted eight ways.
            // Without an outline fEdge stays 0.
            for (int i = 0; iOutline > 0 && i < 9; ++i)
                fEdge = std::max(fEdge, cover(iColumn + (i % 3 - 1) * iOutline, iRow + (i / 3 - 1) * iOutline));
            // Coverage of 0.8 already counts as solid, which firms up thin strokes.
            const float fFill = std::min(1.0f, cover(iColumn, iRow) * 1.25f);
            if (std::max(fEdge, fFill) < 0.1f)
                continue;
            std::uint32_t& uPixel = image.At(x + iColumn, y + iRow);
            const Color under = uPixel >> 24 ? Paint_Rgb(uPixel) : ground;
            uPixel = Paint_Pack(MATH_Lerp(MATH_Lerp(under, ink.outline, fEdge), ink.fill, fFill));
        }
    }
}
