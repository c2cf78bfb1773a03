/*
 * Makes textures out of colour arithmetic, repeatable noise and lettering. Patches are painted
 * through ForEachPixel, which clips them to the image, and flat colours through PixelOf, which
 * turns PAINT_CLEAR into a hole. Colour helpers work on three channels and drop alpha, so code
 * that changes a pixel in place has to restore it. Paint_PrepareLetters must run before
 * Paint_Text, because it fills the shared g_letters from which SetLine builds each line.
 */
#include "datagen/parks/Paint.h"

#include "base/Math.h"
#include "base/Text.h"
#include "datagen/common/Dice.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;
constexpr int LETTER_FONT_PIXELS = 64;

/// By character code; alpha is the ink. All are cut to the rows of a capital.
std::vector<Image> g_letters;

std::uint32_t PixelOf(Rgb color)
{
    return color == PAINT_CLEAR ? 0 : OPAQUE | color;
}

// Calls levelOf with the shifts for blue, green and red, then rounds and clamps each result. A
// level of 300 becomes 255 and can't run into the next channel. Alpha comes out as 0.
Rgb MapChannels(auto levelOf)
{
    Rgb result = 0;
    for (const int iShift : {0, 8, 16})
        result |= static_cast<Rgb>(std::clamp(levelOf(iShift) + 0.5f, 0.0f, 255.0f)) << iShift;
    return result;
}

float Channel(Rgb color, int iShift)
{
    return static_cast<float>(color >> iShift & 0xFF);
}

void Shade(std::uint32_t& uPixel, float fLevel)
{
    // Keeps the old alpha, so holes stay holes.
    uPixel = (uPixel & OPAQUE) | Paint_Shade(uPixel, fLevel);
}

void ForEachPixel(const Image& image, const Patch& patch, auto visit)
{
    for (int y = std::max(patch.y, 0); y < std::min(patch.y + patch.height, image.height); ++y) {
        for (int x = std::max(patch.x, 0); x < std::min(patch.x + patch.width, image.width); ++x)
            visit(x, y);
    }
}

Image DrawLetter(char ch)
{
    constexpr int CELL = 2 * LETTER_FONT_PIXELS;
    CBitmap picture(CELL, CELL);
    CDC dc(picture);
    dc.SetFont({.iHeight = LETTER_FONT_PIXELS, .bBold = true});
    dc.SetTextColor(PAINT_WHITE);
    dc.TextOut(0, 0, {&ch, 1});
    const std::vector<std::uint32_t> pixels = picture.GetPixels();
    // At least one pixel wide, and never wider than the cell it is copied from.
    Image letter(std::clamp<int>(dc.GetTextExtent({&ch, 1}).cx, 1, CELL), CELL);
    ForEachPixel(letter, {0, 0, CELL, CELL}, [&](int x, int y) { letter.At(x, y) = pixels[y * CELL + x]; });
    return letter;
}

// Characters index g_letters directly, so the text must stay within space to Z.
Image SetLine(std::string_view text)
{
    int iWidth = 0;
    for (const char ch : text)
        iWidth += g_letters[ch].width;
    Image line(iWidth, g_letters[' '].height);
    int iLeft = 0;
    for (const char ch : text) {
        const Image& letter = g_letters[ch];
        ForEachPixel(letter, {0, 0, letter.width, letter.height},
                     [&](int x, int y) { line.At(iLeft + x, y) = letter.At(x, y); });
        iLeft += letter.width;
    }
    return line;
}

} // namespace

Rgb Paint_Mix(Rgb from, Rgb to, float fShare)
{
    fShare = std::clamp(fShare, 0.0f, 1.0f);
    return MapChannels([&](int iShift) { return MATH_Lerp(Channel(from, iShift), Channel(to, iShift), fShare); });
}

Rgb Paint_Shade(Rgb color, float fLevel)
{
    return MapChannels([&](int iShift) { return Channel(color, iShift) * fLevel; });
}

// Eases from 0 to 1 with flat ends: a quarter of the way gives about 0.16, and halfway gives 0.5.
// The two bounds must differ. If fLow is the larger, the ramp falls.
float Paint_Ramp(float fLow, float fHigh, float fValue)
{
    const float t = std::clamp((fValue - fLow) / (fHigh - fLow), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float Paint_Speck(int x, int y, int iSeed)
{
    // Spreads x, y and the seed over one 64-bit number, so that neighbouring pixels and seeds
    // don't share a value.
    return Dice(static_cast<std::uint64_t>(x + (y + iSeed * 65537LL) * 65537LL)).Unit();
}

// Blends random values at the corners of a grid, then adds finer grids with less weight. Corner
// indexes wrap at iCells, so the left edge meets the right and the top meets the bottom.
float Paint_Noise(float u, float v, int iCells, int iOctaves, int iSeed)
{
    float fSum = 0, fWeights = 0, fWeight = 1;
    for (int iOctave = 0; iOctave < iOctaves; ++iOctave, iCells *= 2, fWeight *= 0.55f) {
        const float fX = (u - std::floor(u)) * iCells, fY = (v - std::floor(v)) * iCells;
        const int x = static_cast<int>(fX), y = static_cast<int>(fY);
        const auto rowAt = [&](int iRow) {
            // Adding iCells to the seed gives each octave its own pattern.
            return MATH_Lerp(Paint_Speck(x % iCells, iRow % iCells, iSeed + iCells),
                             Paint_Speck((x + 1) % iCells, iRow % iCells, iSeed + iCells), Paint_Ramp(0, 1, fX - x));
        };
        fSum += fWeight * MATH_Lerp(rowAt(y), rowAt(y + 1), Paint_Ramp(0, 1, fY - y));
        fWeights += fWeight;
    }
    // Dividing by the weights, 1.8525 for three octaves, keeps the result between 0 and 1.
    return fSum / fWeights;
}

Image Paint_Image(int iWidth, int iHeight, const std::function<Rgb(float, float)>& colorAt)
{
    Image image(iWidth, iHeight);
    ForEachPixel(image, {0, 0, iWidth, iHeight},
                 [&](int x, int y) { image.At(x, y) = PixelOf(colorAt((x + 0.5f) / iWidth, (y + 0.5f) / iHeight)); });
    return image;
}

Image Paint_Plain(int iWidth, int iHeight, Rgb color)
{
    return {iWidth, iHeight, PixelOf(color)};
}

void Paint_Fill(Image& image, const Patch& patch, Rgb color)
{
    ForEachPixel(image, patch, [&](int x, int y) { image.At(x, y) = PixelOf(color); });
}

void Paint_Oval(Image& image, const Patch& patch, Rgb color)
{
    ForEachPixel(image, patch, [&](int x, int y) {
        const float fAcross = 2 * (x - patch.x + 0.5f) / patch.width - 1;
        const float fDown = 2 * (y - patch.y + 0.5f) / patch.height - 1;
        // Shading falls off to the right and downwards, so the oval looks lit from the upper left.
        if (fAcross * fAcross + fDown * fDown <= 1)
            image.At(x, y) = PixelOf(Paint_Shade(color, 1 - 0.14f * fAcross - 0.1f * fDown));
    });
}

void Paint_Grain(Image& image, float fDepth)
{
    // The seed is the pixel count, so images of equal size get the same grain.
    Dice dice(image.pixels.size());
    for (std::uint32_t& uPixel : image.pixels)
        Shade(uPixel, dice.Range(1 - fDepth, 1 + fDepth));
}

void Paint_Dim(Image& image, float fLevel)
{
    for (std::uint32_t& uPixel : image.pixels)
        Shade(uPixel, fLevel);
}

void Paint_PrepareLetters()
{
    Ui_StartOffscreen();
    const Image capital = DrawLetter('H');
    std::vector<int> inkedRows;
    ForEachPixel(capital, {0, 0, capital.width, capital.height}, [&](int x, int y) {
        if (capital.At(x, y) >> 24)
            inkedRows.push_back(y);
    });
    // Rows were gathered from the top down, so the first and last entries bound the ink. One spare
    // row is kept on each side: ink from 14 to 59 gives a top of 13 and a height of 48.
    const int iTop = inkedRows.at(0) - 1, iHeight = inkedRows.back() + 2 - iTop;

    g_letters.assign('Z' + 1, {});
    for (char ch = ' '; ch <= 'Z'; ++ch) {
        const Image letter = DrawLetter(ch);
        Image& cut = g_letters[ch] = Image(letter.width, iHeight);
        // The widths match, so skipping iTop rows and copying one run keeps the columns aligned.
        std::copy_n(letter.pixels.begin() + iTop * letter.width, cut.pixels.size(), cut.pixels.begin());
    }
}

void Paint_Text(Image& image, const Patch& patch, std::string_view text, Rgb color)
{
    constexpr int SAMPLES = 4;
    const Image line = SetLine(Text_Upper(text));
    // Keeps the letters' proportions unless the line is too wide. A 200 by 50 line in a 60 by 20
    // patch would need 80 pixels, so it is squeezed to 60.
    const int iWidth = std::min(patch.width, line.width * patch.height / line.height);
    const Patch target = {patch.x + (patch.width - iWidth) / 2, patch.y, iWidth, patch.height};
    ForEachPixel(image, target, [&](int x, int y) {
        float fInk = 0;
        // Averages 16 samples per pixel to smooth the scaled letters.
        for (int i = 0; i < SAMPLES * SAMPLES; ++i) {
            fInk += Channel(line.At(((x - target.x) * SAMPLES + i % SAMPLES) * line.width / (iWidth * SAMPLES),
                                    ((y - target.y) * SAMPLES + i / SAMPLES) * line.height / (target.height * SAMPLES)),
                            24);
        }
        fInk /= 255 * SAMPLES * SAMPLES;
        std::uint32_t& uPixel = image.At(x, y);
        // Over paint the ink blends softly. Over a hole there is nothing to blend with, so only
        // pixels more than half inked are filled.
        if (uPixel >> 24)
            uPixel = PixelOf(Paint_Mix(uPixel, color, fInk));
        else if (fInk > 0.5f)
            uPixel = PixelOf(color);
    });
}
