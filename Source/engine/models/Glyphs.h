// Lays out, measures and draws strings in a bitmap font. A line feed starts a new line, and characters that the font
// lacks take no room. Operations answer 0 for success and 1 for failure.
#pragma once

#include <cstdint>
#include <string_view>

struct KelmoFont;

/// Where a string's top left corner lies, in pixels, and how much it is enlarged.
struct TextPlacement {
    float x, y;
    float fScaleX = 1.0f, fScaleY = 1.0f;
};

int Font_DrawTextD3D(std::string_view text, const TextPlacement& placement, const KelmoFont* pFont,
                     std::uint32_t color);

/// The software device takes only translucency from the colour.
int Font_DrawTextSW(std::string_view text, const TextPlacement& placement, const KelmoFont* pFont, std::uint32_t color);

/// Of the widest line, in unscaled pixels.
int Font_GetTextWidth(std::string_view text, const KelmoFont* pFont, int& iWidth);
int Font_GetHeight(const KelmoFont* pFont, int& iHeight);
void Font_SetSpaceWidth(KelmoFont* pFont, int iWidth);
