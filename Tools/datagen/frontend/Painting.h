// What the front end's pictures are painted with.
#pragma once

#include "app/ShellArtTable.h"
#include "datagen/formats/ImageWriter.h"
#include "league/Clubs.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Theme.h"

constexpr COLORREF FromHex(std::uint32_t uRgb)
{
    return RGB(uRgb >> 16 & 0xff, uRgb >> 8 & 0xff, uRgb & 0xff);
}

COLORREF Mix(COLORREF from, COLORREF to, float fShare);

constexpr CRect Circle(CPoint center, int iRadius)
{
    return {center.x - iRadius, center.y - iRadius, center.x + iRadius, center.y + iRadius};
}

void DrawShadowedText(CDC& dc, std::string_view text, const CRect& rect, const CFont& font, COLORREF color,
                      int iFormat);

/// A bar that leans like the italic type.
void FillSlantedBar(CDC& dc, const CRect& rect, COLORREF color);

/// Writes a picture of the shell's art folder as a BMP, with magenta where it is transparent.
void SaveShellPicture(std::string_view name, const CBitmap& picture);

/// A ballpark under its lights, seen from behind home plate; the size of the frame.
CBitmap PaintNightGame();
void PaintBaseball(CDC& dc, CPoint center, int iRadius);

void WriteScreens(const CBitmap& scene);
void WriteButtons();
void WriteClubPictures(const CBitmap& scene);
void WriteParkPictures(const CBitmap& scene);
void WritePortraits();

/// The pictures and fonts shown over a running game.
void WriteOverlays();
void WriteReplayControls();
Image ToImage(const CBitmap& picture);
CBitmap PaintLogo(const ClubInfo& club, CSize size);
