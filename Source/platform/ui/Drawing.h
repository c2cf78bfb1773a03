// Pictures, fonts and the device context that draws on a picture, a window or a printed page. Texts are UTF-8.
#pragma once

#include "platform/ui/Geometry.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CWnd;
struct Surface;

enum FontFace { FONT_SANS, FONT_FIXED, FONT_SERIF };

struct CFont {
    int iHeight = 12; ///< Of a character, in pixels.
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    FontFace face = FONT_SANS;
};

enum TextFormat {
    DT_LEFT = 0,
    DT_CENTER = 1,
    DT_RIGHT = 2,
    DT_VCENTER = 4,
    DT_WORDBREAK = 8,
    DT_END_ELLIPSIS = 16,
};

/// A picture with transparency. Copies share their pixels.
class CBitmap {
public:
    CBitmap() = default;

    /// A transparent picture.
    CBitmap(int iWidth, int iHeight);

    /// From the contents of an image file, with magenta transparent; empty when they are damaged.
    static CBitmap Decode(std::span<const std::uint8_t> file);

    /// Pixels are 0xAARRGGBB, rows from the top.
    static CBitmap FromPixels(std::span<const std::uint32_t> pixels, int iWidth, int iHeight);
    std::vector<std::uint32_t> GetPixels() const;

    /// As a "PNG" or 24-bit "BMP" file.
    std::vector<std::uint8_t> Encode(const char* pszFormat) const;

    explicit operator bool() const { return pSurface != nullptr; }
    int Width() const;
    int Height() const;

private:
    friend class CDC;
    friend struct UiAccess;
    std::shared_ptr<Surface> pSurface;
};

/// What is drawn on a window stays there, inside or outside its paint handler. Contexts may be nested and may
/// outlive their window.
class CDC {
public:
    explicit CDC(CWnd* pWindow);
    explicit CDC(CBitmap& picture);
    explicit CDC(std::shared_ptr<Surface> pTarget) : pSurface(std::move(pTarget)) {}

    void SetTextColor(COLORREF color) { textColor = color; }
    void SetFont(const CFont& newFont) { font = newFont; }

    /// An empty rectangle clips nothing.
    void SetClip(const CRect& rect) { clip = rect; }

    /// Makes everything transparent.
    void Clear();
    void FillRect(const CRect& rect, COLORREF color);
    void FrameRect(const CRect& rect, COLORREF color);
    void DrawFocusRect(const CRect& rect);
    void FillGradient(const CRect& rect, COLORREF top, COLORREF bottom, int iCornerRadius = 0);
    void FillEllipse(const CRect& rect, COLORREF color);
    void FillPolygon(std::span<const CPoint> corners, COLORREF color);

    /// The end point is not drawn.
    void DrawLine(CPoint from, CPoint to, COLORREF color, int iWidth = 1);

    void DrawBitmap(const CBitmap& picture, int x, int y);
    void StretchBitmap(const CBitmap& picture, const CRect& target);

    /// `iFormat` holds TextFormat bits.
    void DrawText(std::string_view text, const CRect& rect, int iFormat = DT_LEFT);
    void TextOut(int x, int y, std::string_view text);

    /// With a wrap width, of the text broken into lines.
    CSize GetTextExtent(std::string_view text, int iWrapWidth = 0) const;

private:
    class Painter;
    std::shared_ptr<Surface> pSurface;
    COLORREF textColor = 0;
    CFont font;
    CRect clip;
};
