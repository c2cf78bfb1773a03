// What textures are painted with. Colours are 0xRRGGBB.
#pragma once

#include "datagen/formats/ImageWriter.h"

#include <functional>

using Rgb = std::uint32_t;

/// Leaves a hole where it is painted.
constexpr Rgb PAINT_CLEAR = 0x1000000;
constexpr Rgb PAINT_WHITE = 0xFFFFFF;

/// In pixels.
struct Patch {
    int x, y, width, height;
};

Rgb Paint_Mix(Rgb from, Rgb to, float fShare);
Rgb Paint_Shade(Rgb color, float fLevel);

/// 0 below `fLow` and 1 above `fHigh`, with a smooth rise between.
float Paint_Ramp(float fLow, float fHigh, float fValue);

/// A fixed random number in [0, 1) for each cell of a grid.
float Paint_Speck(int x, int y, int iSeed = 0);

/// Cloudy noise about 0.5 that repeats with period 1; its largest blots are 1 / iCells across.
float Paint_Noise(float u, float v, int iCells, int iOctaves, int iSeed = 0);

/// Asks for the colour at the middle of each pixel; u and v run from 0 to 1.
Image Paint_Image(int iWidth, int iHeight, const std::function<Rgb(float u, float v)>& colorAt);

Image Paint_Plain(int iWidth, int iHeight, Rgb color);
void Paint_Fill(Image& image, const Patch& patch, Rgb color);
void Paint_Oval(Image& image, const Patch& patch, Rgb color);

/// Multiplies by a random level for each pixel, within `fDepth` of 1.
void Paint_Grain(Image& image, float fDepth);
void Paint_Dim(Image& image, float fLevel);

/// Draws the letters once, on the main thread, so that Paint_Text can be used from any.
void Paint_PrepareLetters();

/// One centred line of capitals as high as the patch, squeezed when it is too long.
void Paint_Text(Image& image, const Patch& patch, std::string_view text, Rgb color);
