// What several panels show, and the refreshes that Hud_Update runs each frame.
#pragma once

#include "league/Stats.h"
#include "presentation/overlays/HudPanel.h"

struct TeamBlock;

/// "First Last", or "F. Last" or "Last" where that is too wide.
std::string Hud_FitPlayerName(const PlayerRecord* pPlayer, int iMaxWidth);

/// ".300" with a blank for its zero, or "1.000".
std::string Hud_FormatAverage(float fHits, float fAtBats);

/// Which StatsViewSource the viewer has chosen for the players' figures, and the step on to the next.
int Hud_GetStatsViewSource();
void Hud_StepStatsViewSource();

/// For the statistics view that the user has chosen.
BattingTotals Hud_GetBatting(const PlayerRecord* pBatter, bool bCombined = false);
PitchingTotals Hud_GetPitching(const PlayerRecord* pPitcher);

void Hud_AddLogo(HudPanel& panel, const TeamBlock& team, int iSize, HudPoint offset);
void Hud_AddPhoto(HudPanel& panel, const PlayerRecord* pPlayer, HudPoint offset);

/// The frame of the AT BAT and ON THE MOUND panels, with photo, logo, number and title.
void Hud_BeginPlayerCard(HudPanel& panel, int y, const TeamBlock& team, const PlayerRecord* pPlayer,
                         std::string_view title);

/// A gold label, and its value in white.
void Hud_AddFigure(HudPanel& panel, std::string_view label, HudPoint offset, std::string_view value, int iValueX);

/// A title bar over a dark box of this height; without a title, the box alone.
void Hud_AddTitledBox(HudPanel& panel, HudPoint offset, HudPoint boxSize, std::string_view title);

void Hud_AnimateBanner();
void Hud_RefreshRadar();
void Hud_RefreshLineScore();
void Hud_RefreshWindRadar();
void Hud_RefreshDerbyInfo();
void Hud_PlaceFielderNames();
