// Points, rectangles and colours of the window layer. Units are pixels of the 800 x 600 frame at any screen scale.
#pragma once

#include <cstdint>

constexpr int FRAME_WIDTH = 800;
constexpr int FRAME_HEIGHT = 600;

struct CPoint {
    int x = 0, y = 0;
    friend bool operator==(CPoint, CPoint) = default;
};

struct CSize {
    int cx = 0, cy = 0;
};

/// The right and bottom edges lie outside.
struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool Contains(CPoint at) const { return at.x >= left && at.x < right && at.y >= top && at.y < bottom; }
    constexpr CRect Shrunk(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    constexpr CRect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

constexpr CRect Box(int x, int y, int iWidth, int iHeight)
{
    return {x, y, x + iWidth, y + iHeight};
}

/// 0xTTBBGGRR, where T is transparency: 0 is opaque.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int iRed, int iGreen, int iBlue)
{
    return static_cast<COLORREF>(iRed | iGreen << 8 | iBlue << 16);
}

/// With an opacity from 0 to 255.
constexpr COLORREF Translucent(COLORREF color, int iOpacity)
{
    return (color & 0xffffff) | static_cast<COLORREF>(255 - iOpacity) << 24;
}
