/*
 * Draws on pictures, windows and printed pages through Qt. All of them are a Surface held by
 * shared pointer, so what a context draws on a picture shows in its copies too. Each drawing
 * operation opens a Painter, which uses the page's painter or its own on the image, applies the
 * clip, and at its end restores the state and asks the window showing the surface to repaint.
 * Without a surface nothing is drawn.
 */
#include "platform/ui/Drawing.h"

#include "platform/ui/Internal.h"
#include "platform/ui/Theme.h"

#include <QBuffer>
#include <QPainter>

#include <cstring>
#include <optional>

namespace {

constexpr QRgb MAGENTA = 0xffff00ff;
// Wide enough that ordinary texts do not wrap, yet far enough below the limit of int that a
// position can be added.
constexpr int UNBOUNDED = 1 << 20;

CBitmap Wrap(const QImage& image)
{
    CBitmap picture;
    if (!image.isNull())
        UiAccess::SurfaceOf(picture) =
            std::make_shared<Surface>(Surface{image.convertToFormat(QImage::Format_ARGB32_Premultiplied)});
    return picture;
}

int ToQtFlags(int iFormat)
{
    const int iAcross = iFormat & DT_CENTER ? Qt::AlignHCenter : iFormat & DT_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    const int iDown = iFormat & DT_VCENTER ? Qt::AlignVCenter : Qt::AlignTop;
    return iAcross | iDown | Qt::TextExpandTabs | (iFormat & DT_WORDBREAK ? Qt::TextWordWrap : 0);
}

} // namespace

QFont ToQt(const CFont& font)
{
    // Indexed by FontFace, so the order must follow that enum.
    constexpr const char* FAMILIES[] = {"Liberation Sans", "Liberation Mono", "Liberation Serif"};
    QFont result(FAMILIES[font.face]);
    result.setStyleHint(font.face == FONT_FIXED ? QFont::Monospace : QFont::SansSerif, QFont::NoSubpixelAntialias);
    result.setHintingPreference(QFont::PreferVerticalHinting);
    // Qt does not accept a pixel size of 0 or less.
    result.setPixelSize(std::max(1, font.iHeight));
    result.setBold(font.bBold);
    result.setItalic(font.bItalic);
    result.setUnderline(font.bUnderline);
    return result;
}

CBitmap::CBitmap(int iWidth, int iHeight)
{
    QImage image(iWidth, iHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory. With a width or height of 0 it is null, and Wrap
    // leaves the picture empty.
    image.fill(Qt::transparent);
    *this = Wrap(image);
}

CBitmap CBitmap::Decode(std::span<const std::uint8_t> file)
{
    QImage image = QImage::fromData(file.data(), static_cast<int>(file.size())).convertToFormat(QImage::Format_ARGB32);
    auto* pPixels = reinterpret_cast<QRgb*>(image.bits());
    // Rows of this format have no padding, so the pixels form one run. Only opaque magenta
    // matches: 0xffff00ff becomes 0, while 0x80ff00ff stays. A damaged file gives a null image,
    // and with it an empty run here.
    std::replace(pPixels, pPixels + image.width() * image.height(), MAGENTA, QRgb{0});
    return Wrap(image);
}

CBitmap CBitmap::FromPixels(std::span<const std::uint32_t> pixels, int iWidth, int iHeight)
{
    if (std::ssize(pixels) < iWidth * iHeight)
        return {};
    // This QImage only borrows the caller's pixels. The copy is made by Wrap's conversion to
    // another format; if the formats were equal, the picture would go on pointing into the span.
    return Wrap(QImage(reinterpret_cast<const uchar*>(pixels.data()), iWidth, iHeight, QImage::Format_ARGB32));
}

std::vector<std::uint32_t> CBitmap::GetPixels() const
{
    if (!pSurface)
        return {};
    // Undoes the premultiplying, though not without loss: 0x00123456 given to FromPixels comes
    // back as 0, because a fully transparent pixel keeps no colour.
    const QImage image = pSurface->image.convertToFormat(QImage::Format_ARGB32);
    const auto* pPixels = reinterpret_cast<const std::uint32_t*>(image.constBits());
    return {pPixels, pPixels + image.width() * image.height()};
}

std::vector<std::uint8_t> CBitmap::Encode(const char* pszFormat) const
{
    QBuffer file;
    if (pSurface)
        pSurface->image.save(&file, pszFormat);
    return {file.data().begin(), file.data().end()};
}

int CBitmap::Width() const
{
    return pSurface ? pSurface->image.width() : 0;
}

int CBitmap::Height() const
{
    return pSurface ? pSurface->image.height() : 0;
}

/// A painter for one operation, so that none is ever open across a message loop.
class CDC::Painter {
public:
    explicit Painter(const CDC& dc) : pSurface(dc.pSurface.get())
    {
        if (!pSurface || (!pSurface->pPagePainter && pSurface->image.isNull()))
            return;
        pPainter = pSurface->pPagePainter ? pSurface->pPagePainter : &own.emplace(&pSurface->image);
        // The page's painter outlives this operation, so the pen, font and clip set here must not
        // reach the next one.
        pPainter->save();
        if (dc.clip.Width() > 0)
            pPainter->setClipRect(ToQt(dc.clip));
    }

    ~Painter()
    {
        if (!pPainter)
            return;
        pPainter->restore();
        if (pSurface->pShownIn)
            pSurface->pShownIn->update();
    }

    explicit operator bool() const { return pPainter != nullptr; }
    QPainter* operator->() const { return pPainter; }

    QPainter* Filling(const QBrush& brush) const
    {
        pPainter->setRenderHint(QPainter::Antialiasing);
        // With a pen, Qt would also draw an outline around the filled shape.
        pPainter->setPen(Qt::NoPen);
        pPainter->setBrush(brush);
        return pPainter;
    }

private:
    Surface* pSurface;
    std::optional<QPainter> own;
    QPainter* pPainter = nullptr;
};

CDC::CDC(CWnd* pWindow) : textColor(THEME_TEXT)
{
    // Sharing the surface keeps it valid when the window goes first.
    if (const Peer* pPeer = UiAccess::PeerOf(pWindow)) {
        pSurface = pPeer->pSurface;
        font = pPeer->font;
    }
}

CDC::CDC(CBitmap& picture) : pSurface(picture.pSurface) {}

void CDC::Clear()
{
    if (const Painter painter{*this}) {
        // Source mode replaces the pixels; blending a transparent colour over them would change
        // nothing.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillRect(pSurface->image.rect(), Qt::transparent);
    }
}

void CDC::FillRect(const CRect& rect, COLORREF color)
{
    if (const Painter painter{*this})
        painter->fillRect(ToQt(rect), ToQtColor(color));
}

void CDC::FrameRect(const CRect& rect, COLORREF color)
{
    FillRect({rect.left, rect.top, rect.right, rect.top + 1}, color);
    FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    // The sides leave out the top and bottom rows, so that a translucent colour is not laid twice
    // on the corners. For {0, 0, 10, 5} they cover rows 1 to 3.
    FillRect({rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}, color);
    FillRect({rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}, color);
}

void CDC::DrawFocusRect(const CRect& rect)
{
    if (const Painter painter{*this}) {
        painter->setPen(QPen(ToQtColor(textColor), 1, Qt::DotLine));
        // Qt's one-pixel outline of a rectangle 10 wide touches 11 columns, hence one less each
        // way.
        painter->drawRect(ToQt(rect).adjusted(0, 0, -1, -1));
    }
}

void CDC::FillGradient(const CRect& rect, COLORREF top, COLORREF bottom, int iCornerRadius)
{
    QLinearGradient gradient(0, rect.top, 0, rect.bottom);
    gradient.setStops({{0.0, ToQtColor(top)}, {1.0, ToQtColor(bottom)}});
    if (const Painter painter{*this})
        painter.Filling(gradient)->drawRoundedRect(ToQt(rect), iCornerRadius, iCornerRadius);
}

void CDC::FillEllipse(const CRect& rect, COLORREF color)
{
    if (const Painter painter{*this})
        painter.Filling(ToQtColor(color))->drawEllipse(ToQt(rect));
}

void CDC::FillPolygon(std::span<const CPoint> corners, COLORREF color)
{
    QPolygon polygon;
    for (const CPoint corner : corners)
        polygon.append({corner.x, corner.y});
    if (const Painter painter{*this})
        painter.Filling(ToQtColor(color))->drawPolygon(polygon);
}

void CDC::DrawLine(CPoint from, CPoint to, COLORREF color, int iWidth)
{
    // Thin level or upright lines drawn forward become sharp fills without their end: (2, 5) to
    // (8, 5) fills columns 2 to 7. Drawn backward, they take the antialiased way below.
    if (iWidth == 1 && from.y == to.y && from.x <= to.x)
        return FillRect({from.x, from.y, to.x, to.y + 1}, color);
    if (iWidth == 1 && from.x == to.x && from.y <= to.y)
        return FillRect({from.x, from.y, to.x + 1, to.y}, color);
    if (const Painter painter{*this}) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ToQtColor(color), iWidth, Qt::SolidLine, iWidth > 1 ? Qt::RoundCap : Qt::FlatCap));
        // Half a pixel moves the line from the corners of pixels to their centres.
        painter->drawLine(QLineF(from.x, from.y, to.x, to.y).translated(0.5, 0.5));
    }
}

void CDC::DrawBitmap(const CBitmap& picture, int x, int y)
{
    StretchBitmap(picture, Box(x, y, picture.Width(), picture.Height()));
}

void CDC::StretchBitmap(const CBitmap& picture, const CRect& target)
{
    if (!picture)
        return;
    // A picture 100 wide is scaled beforehand for a target 40 wide, since 100 > 80, but not for
    // one 50 wide.
    QImage image = picture.pSurface->image;
    // The painter's own filter skips pixels when it shrinks by much.
    if (image.width() > 2 * target.Width())
        image = image.scaled(ToQt(target).size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (const Painter painter{*this}) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(ToQt(target), image);
    }
}

void CDC::DrawText(std::string_view text, const CRect& rect, int iFormat)
{
    if (const Painter painter{*this}) {
        painter->setFont(ToQt(font));
        painter->setPen(ToQtColor(textColor));
        QString shown = ToQt(text);
        // Must follow setFont, as the painter's metrics are those of its current font.
        if (iFormat & DT_END_ELLIPSIS)
            shown = painter->fontMetrics().elidedText(shown, Qt::ElideRight, rect.Width() + 1);
        painter->drawText(ToQt(rect), ToQtFlags(iFormat), shown);
    }
}

void CDC::TextOut(int x, int y, std::string_view text)
{
    DrawText(text, Box(x, y, UNBOUNDED, UNBOUNDED));
}

// Needs no surface. Word breaking is always on, but without a wrap width the room is so wide that
// in practice only line breaks in the text start a new line.
CSize CDC::GetTextExtent(std::string_view text, int iWrapWidth) const
{
    const QRect room(0, 0, iWrapWidth > 0 ? iWrapWidth : UNBOUNDED, UNBOUNDED);
    const QRect used = QFontMetrics(ToQt(font)).boundingRect(room, ToQtFlags(DT_WORDBREAK), ToQt(text));
    return {used.width(), used.height()};
}
