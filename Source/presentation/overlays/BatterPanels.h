// The panels about the batting side: AT BAT, the small batter bar, and the three batters due up.
//
// Showing a panel that is already up refreshes its contents.
#pragma once

#include "presentation/overlays/HudPanel.h"

#include <string>

struct PlayerRecord;

/// The batter bar's top left corner, from the bottom right one of the screen.
constexpr HudPoint BATTER_BAR_FROM_CORNER = {-136, -52};

void Hud_ShowAtBatPanel(HudTransitionType iTransition);
void Hud_HideAtBatPanel(HudTransitionType iTransition);
void Hud_ShowBatterBar();
void Hud_HideBatterBar();
void Hud_ShowDueUp(HudTransitionType iTransition);
void Hud_HideDueUp(HudTransitionType iTransition);

/// After the statistics view has changed.
void Hud_RefreshAtBatPanel();
void Hud_RefreshBatterBar();

/// Where the batter bar was drawn last.
CRect Hud_GetBatterBarBounds();

/// What he has done in this game, as in "2 for 3 - HR, 2 RBI".
std::string HUD_FormatBatterGameLine(const PlayerRecord* pBatter);
