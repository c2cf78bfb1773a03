// The one look of the front end, its generated art and the in-game graphics: night blue, with gold and red accents.
#pragma once

#include "platform/ui/Geometry.h"

constexpr COLORREF THEME_NIGHT = RGB(9, 18, 38);
constexpr COLORREF THEME_PANEL = RGB(20, 38, 72);
constexpr COLORREF THEME_RAISED = RGB(38, 68, 120);
constexpr COLORREF THEME_FIELD = RGB(12, 25, 50);
constexpr COLORREF THEME_EDGE = RGB(88, 122, 176);
constexpr COLORREF THEME_GOLD = RGB(246, 190, 64);
constexpr COLORREF THEME_RED = RGB(200, 44, 52);
constexpr COLORREF THEME_SELECTION = RGB(44, 104, 200);
constexpr COLORREF THEME_TEXT = RGB(238, 242, 250);
constexpr COLORREF THEME_DIM_TEXT = RGB(124, 140, 168);
constexpr COLORREF COLOR_WHITE = RGB(255, 255, 255);
constexpr COLORREF COLOR_BLACK = RGB(0, 0, 0);
