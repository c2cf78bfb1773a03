// The broadcast graphics and their two fonts. The game dims panels to 70%, so they are painted brighter than the theme.
#include "base/Math.h"
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "datagen/formats/FontWriter.h"
#include "datagen/frontend/Painting.h"
#include "presentation/overlays/HudArt.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF BAR_TOP = RGB(74, 126, 222), BAR_BOTTOM = RGB(34, 66, 138);
constexpr COLORREF BODY_TOP = RGB(26, 48, 96), BODY_BOTTOM = RGB(12, 24, 54);
constexpr COLORREF GOLD = RGB(255, 226, 84), RED = RGB(255, 58, 68), EDGE = RGB(124, 172, 250);

/// A dark plate; with a bar height, under a blue title bar and a gold rule.
CBitmap Plate(int iWidth, int iHeight, int iBarHeight = 0)
{
    CBitmap plate(iWidth, iHeight);
    CDC dc(plate);
    dc.FillGradient({0, 0, iWidth, iHeight}, BODY_TOP, BODY_BOTTOM);
    if (iBarHeight > 0) {
        dc.FillGradient({0, 0, iWidth, iBarHeight}, BAR_TOP, BAR_BOTTOM);
        // The rule covers the bar's own last row, so a plate that is all bar, such as 16 by 23
        // with a bar of 23, still ends in gold.
        dc.FillRect(Box(0, iBarHeight - 1, iWidth, 1), GOLD);
    }
    return plate;
}

void Save(std::string_view name, const CBitmap& picture)
{
    Data_Write("Zov2u2\\Overlays\\" + std::string(name) + ".bmp", Image_WriteBmp(ToImage(picture)));
}

CBitmap PlayerCard()
{
    CBitmap card(372, 112);
    CDC dc(card);
    dc.FillGradient({0, 8, 372, 106}, BODY_TOP, BODY_BOTTOM, 5);
    dc.FillGradient({84, 13, 340, 33}, BAR_TOP, BAR_BOTTOM);
    // Painted after the blue bar because it covers that bar's left end. Its 20 rows make
    // FillSlantedBar lean it by 20 / 4 = 5 pixels.
    FillSlantedBar(dc, {82, 13, 118, 33}, RED);
    dc.FillGradient({84, 34, 340, 56}, COLOR_WHITE, RGB(236, 240, 250));
    dc.FillRect({84, 56, 340, 58}, GOLD);
    dc.FrameRect({13, 13, 79, 100}, EDGE);
    return card;
}

CBitmap ShortBar(bool bLeft)
{
    CBitmap bar = Plate(132, 48, 26);
    CDC(bar).FillRect(Box(bLeft ? 0 : 128, 0, 4, 48), RED);
    return bar;
}

CBitmap Radar()
{
    constexpr int MIDDLE = 59;
    const auto diamond = [](CPoint at, int iReach) {
        return std::vector<CPoint>{
            {at.x, at.y - iReach}, {at.x + iReach, at.y}, {at.x, at.y + iReach}, {at.x - iReach, at.y}};
    };
    CBitmap radar(120, 120);
    CDC dc(radar);
    dc.FillPolygon(diamond({MIDDLE, 60}, 56), EDGE);
    dc.FillPolygon(diamond({MIDDLE, 60}, 53), BAR_BOTTOM);
    dc.FillGradient({27, 28, 93, 92}, BODY_TOP, BODY_BOTTOM, 7);
    // The helper serves twice: its four corners at a reach of 52 are the bases, and each then gets
    // a small diamond of its own. The outermost points lie 52 + 7 = 59 from the middle, so columns
    // 0 to 118 and rows 1 to 119 stay inside the picture.
    for (const CPoint base : diamond({MIDDLE, 60}, 52))
        dc.FillPolygon(diamond(base, 7), COLOR_WHITE);
    return radar;
}

CBitmap Blip()
{
    CBitmap blip(12, 12);
    CDC(blip).FillEllipse({0, 0, 12, 12}, THEME_NIGHT);
    CDC(blip).FillEllipse({1, 1, 11, 11}, THEME_GOLD);
    return blip;
}

/// A soft round light for the lens flares: a glow that fades from its middle, or a thin ring.
Image FlareLight(bool bRing)
{
    constexpr int SIZE = 64;
    Image light(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Distance of the pixel's centre from the picture's middle: 1 at the middle of an
            // edge, about 1.39 in a corner.
            const float fReach = std::hypot(x + 0.5f - SIZE / 2.0f, y + 0.5f - SIZE / 2.0f) / (SIZE / 2.0f);
            // The ring peaks at 0.8 alpha where the reach is 0.8 and is gone 1/8 to either side,
            // at 0.675 and 0.925. The glow falls with the square, so halfway out it is 0.25, or a
            // byte of 64. Clamping before squaring matters: a corner's 1 - 1.39 would square to a
            // positive 0.15 and light up again.
            const float fAlpha = bRing ? std::max(0.0f, 1.0f - std::fabs(fReach - 0.8f) * 8.0f) * 0.8f
                                       : std::pow(std::max(0.0f, 1.0f - fReach), 2.0f);
            // The colour is white even at zero alpha; only the alpha carries the shape.
            light.At(x, y) = static_cast<std::uint32_t>(std::lround(255.0f * fAlpha)) << 24 | 0xFFFFFF;
        }
    }
    return light;
}

CBitmap LineScoreBox(int iWidth)
{
    CBitmap box = Plate(iWidth, 84, 16);
    CDC(box).FillRect(Box(0, 49, iWidth, 1), BAR_BOTTOM);
    CDC(box).FillRect(Box(iWidth - 1, 16, 1, 68), BAR_BOTTOM);
    return box;
}

CBitmap WindRadar()
{
    CBitmap radar(64, 70);
    CDC dc(radar);
    dc.FillGradient({8, 0, 56, 70}, BODY_TOP, BODY_BOTTOM, 6);
    dc.FillGradient({11, 3, 53, 18}, COLOR_WHITE, COLOR_WHITE, 4);
    dc.FillEllipse(Circle({32, 50}, 16), BAR_BOTTOM);
    return radar;
}

/// Pointing up, and turned clockwise by some eighths of a circle.
CBitmap Arrow(int iSize, int iEighths, COLORREF color)
{
    // Corners in half-widths from the middle, y downward, the tip first. None lies farther out
    // than 1, so no turn pushes a corner past the picture's edge.
    constexpr float OUTLINE[][2] = {{0, -1},        {0.8f, 0},  {0.3f, 0}, {0.3f, 0.85f},
                                    {-0.3f, 0.85f}, {-0.3f, 0}, {-0.8f, 0}};
    // With y downward, this rotation turns clockwise on screen. For size 14 and two eighths the
    // sine is 1 and the cosine 0, so the tip (0, -1) lands at (14, 7) and the arrow points right.
    const float fSin = std::sin(iEighths * MATH_PI / 4), fCos = std::cos(iEighths * MATH_PI / 4), fHalf = iSize / 2.0f;
    std::vector<CPoint> corners;
    for (const auto& [x, y] : OUTLINE)
        corners.push_back({static_cast<int>(std::lround(fHalf * (1 + x * fCos - y * fSin))),
                           static_cast<int>(std::lround(fHalf * (1 + x * fSin + y * fCos)))});
    CBitmap arrow(iSize, iSize);
    CDC(arrow).FillPolygon(corners, color);
    return arrow;
}

CBitmap Solid(int iWidth, int iHeight, COLORREF top, COLORREF bottom)
{
    CBitmap picture(iWidth, iHeight);
    CDC(picture).FillGradient({0, 0, iWidth, iHeight}, top, bottom);
    return picture;
}

/// The current row of a menu is lit and has a gold tab.
CBitmap MenuRow(bool bCurrent)
{
    CBitmap row = bCurrent ? Solid(185, 21, RED, RGB(176, 24, 40)) : Solid(185, 21, RGB(32, 58, 112), BODY_TOP);
    CDC(row).FillRect(Box(0, 20, 185, 1), BODY_BOTTOM);
    CDC(row).FillRect(Box(0, 0, 3, 20), bCurrent ? GOLD : BAR_BOTTOM);
    return row;
}

CBitmap ReplayTag()
{
    CBitmap tag(128, 32);
    CDC dc(tag);
    FillSlantedBar(dc, {0, 0, 128, 32}, THEME_RED);
    DrawShadowedText(dc, "REPLAY", {0, 0, 128, 32}, {22, true, true}, COLOR_WHITE, DT_CENTER | DT_VCENTER);
    return tag;
}

/// The devices keep one bit of alpha, so a letter's soft edge is shaded toward black, or toward its outline.
Image PaintGlyph(char ch, const CFont& font, int iLineHeight, int iOutline)
{
    const std::string text(1, ch);
    CBitmap measure(1, 1);
    CDC measuring(measure);
    measuring.SetFont(font);
    // The one-pixel bitmap exists only to measure, since the width must be known before the real
    // one is made. Room is added for the outline on both sides and for an italic's overhang: 2 * 2
    // + 32 / 8 = 8 pixels for ufont2k2.
    CBitmap glyph(measuring.GetTextExtent(text).cx + 2 * iOutline + (font.bItalic ? font.iHeight / 8 : 0), iLineHeight);
    CDC dc(glyph);
    dc.SetFont(font);
    dc.SetTextColor(COLOR_BLACK);
    // Nine black copies on a 3 by 3 grid surround the spot where the white letter then goes, which
    // makes the outline. With no outline the loop is skipped.
    for (int i = 0; iOutline > 0 && i < 9; ++i)
        dc.TextOut(i % 3 * iOutline, i / 3 * iOutline, text);
    dc.SetTextColor(COLOR_WHITE);
    dc.TextOut(iOutline, iOutline, text);

    Image image = ToImage(glyph);
    for (std::uint32_t& pixel : image.pixels) {
        // Text is black or white, so the lowest byte stands for all three channels. White at cover
        // 100 becomes 255 * 150 / 255 = 150; from cover 205 on it stays 255, and anything under 72
        // becomes fully transparent.
        const std::uint32_t uCover = pixel >> 24, uLevel = std::min((pixel & 0xff) * (uCover + 50) / 255, pixel & 0xff);
        pixel = uCover < 72 ? 0 : 0xff000000 | uLevel * 0x010101;
    }
    return image;
}

void SaveFont(const std::string& name, const CFont& font, FontArt art, char chLast, int iOutline, int iGap)
{
    // The space has no picture, only a width in the art, so glyphs start at '!'. chLast must stay
    // below the largest char value, or the loop could not end.
    for (char ch = '!'; ch <= chLast; ++ch)
        art.glyphs.push_back(PaintGlyph(ch, font, art.iLineHeight + 1, iOutline));
    Font_SpaceEvenly(art, iGap);
    const FontFiles files = Font_Write(art);
    Data_Write("zov2u2\\2D\\fonts\\" + name + ".fnt", files.table);
    Data_Write("zov2u2\\2D\\fonts\\" + name + ".bmp", files.page);
}

} // namespace

Image ToImage(const CBitmap& picture)
{
    Image image(picture.Width(), picture.Height());
    image.pixels = picture.GetPixels();
    return image;
}

void WriteOverlays()
{
    Save("pitcher_batter_bar", PlayerCard());
    Save("short_info_bar_left", ShortBar(true));
    Save("short_info_bar_right", ShortBar(false));
    Save("dueup_black", Plate(512, 128, 35));
    Save("pause_dueup_blue", Plate(16, 23, 23));
    Save("pause_dueup_blue_tall", Plate(16, 47, 47));
    Save("pause_dueup_big", Solid(16, 16, BODY_BOTTOM, BODY_BOTTOM));
    Save("pause_dueup_black", MenuRow(false));
    Save("pause_dueup_highlight", MenuRow(true));
    Save("small_black_box", Plate(16, 64));
    Save("HomerunBox", Plate(16, 64));
    Save("runnerInfo", Plate(148, 92, 22));
    Save("stats_info_bar", Plate(318, 19));
    Save("CustomCameraBG", Plate(72, 19));
    Save("HRderbyInfoBox", Plate(100, 52, 25));
    Save("HRtop3box", Plate(100, 90, 25));
    Save("radarbase", Radar());
    Save("runnerblip", Blip());
    for (const bool bRing : {false, true})
        Data_Write("Zov2u2\\Overlays\\" + std::string(bRing ? HUD_FLARE_RING : HUD_FLARE_GLOW) + ".bmp",
                   Image_WriteBmp(FlareLight(bRing)));
    Save("linescoreleftend", LineScoreBox(47));
    Save("linescorebox", LineScoreBox(22));
    Save("linescorerightend", Solid(4, 84, RED, RED));
    Save("windradar", WindRadar());
    Save("windarrow", Arrow(24, 0, THEME_GOLD));
    Save("statusbar00", Solid(70, 13, THEME_RAISED, THEME_PANEL));
    Save("statusbar01", Solid(8, 8, RGB(120, 230, 130), RGB(40, 150, 70)));
    Save("Replay", ReplayTag());
    Save("MousePtr", Arrow(20, 7, COLOR_WHITE));
    // Number 1 points up and each next one an eighth further clockwise, so 3 points right and 8 up
    // and to the left.
    for (int i = 0; i < 8; ++i) {
        Save(Text_Format("Yarrow%d", i + 1), Arrow(14, i, THEME_GOLD));
        Save(Text_Format("Garrow%d", i + 1), Arrow(14, i, RGB(40, 84, 66)));
    }
    // HUD_LOGO_NAMES is read by club index, so it must keep the order and at least the length of
    // CLUBS.
    for (int iClub = 0; iClub < std::ssize(CLUBS); ++iClub)
        for (const int iSize : {32, 64})
            Save(Text_Format("teamlogos\\%s%d", HUD_LOGO_NAMES[iClub], iSize), PaintLogo(CLUBS[iClub], {iSize, iSize}));

    SaveFont("sfont2k2", {11, true}, {.iLineHeight = 13, .iSpaceWidth = 3}, '~', 0, 1);
    // This font ends at 'Z', so it has no lower-case letters.
    SaveFont("ufont2k2", {32, true, true}, {.iLineHeight = 40, .iSpaceWidth = 12}, 'Z', 2, 2);
}
