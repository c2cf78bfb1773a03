// What the people's textures are painted with. A colour is a vector of red, green and blue, each from 0 to 255.
#pragma once

#include "base/Math.h"
#include "datagen/formats/ImageWriter.h"
#include "datagen/people/Bodies.h"

#include <algorithm>
#include <functional>

using Color = Vector3;

constexpr Color Paint_Rgb(std::uint32_t uRgb)
{
    return {static_cast<float>(uRgb >> 16 & 0xff), static_cast<float>(uRgb >> 8 & 0xff),
            static_cast<float>(uRgb & 0xff)};
}

/// Opaque, and never the pure white, black or red that lettering leaves out.
std::uint32_t Paint_Pack(const Color& color);

/// 1 in the middle, fading to 0 at a distance of 1.
constexpr float Paint_Spot(float dx, float dy = 0.0f)
{
    return MATH_Square(std::max(0.0f, 1.0f - dx * dx - dy * dy));
}

/// Smooth noise from -1 to 1, with features about a unit apart.
float Paint_Noise(float x, float y);

/// Paints every pixel by its column, 0 to 1, and the height that its row stands for.
Image Paint_Part(int iWidth, int iHeight, const TextureSpan& span, const std::function<Color(float u, float y)>& shade);

struct Ink {
    Color fill, outline;
};

/// The shape of a line of capitals. Main thread only.
class Lettering {
public:
    explicit Lettering(std::string_view text, bool bScript = false);

    /// Width over height, as the type was designed.
    float Aspect() const { return static_cast<float>(iRight - iLeft) / static_cast<float>(iBottom - iTop); }

    /// Stretches it over a box; an outline takes the box's outer pixels. Transparent pixels that it touches become
    /// opaque, as if they had been `ground`.
    void Draw(Image& image, int x, int y, int iWidth, int iHeight, const Ink& ink, int iOutline,
              const Color& ground = {}) const;

private:
    float Coverage(int x, int y, int iWidth, int iHeight) const;

    Image shape;
    int iLeft, iTop, iRight = 0, iBottom = 0;
};
