// The panels about the batting side: AT BAT, the small batter bar, and the three batters due up.
//
// Showing a panel that is already up refreshes its contents.
#pragma once

#include "presentation/overlays/Hud.h"

#include <string>

struct PlayerRecord;

void Hud_ShowAtBatPanel(HudTransitionType iTransition);
void Hud_HideAtBatPanel(HudTransitionType iTransition);
void Hud_ShowBatterBar();
void Hud_HideBatterBar();
void Hud_ShowDueUp(HudTransitionType iTransition);
void Hud_HideDueUp(HudTransitionType iTransition);

/// After the statistics view has changed.
void Hud_RefreshAtBatPanel();
void Hud_RefreshBatterBar();

/// What he has done in this game, as in "2 for 3 - HR, 2 RBI".
std::string HUD_FormatBatterGameLine(const PlayerRecord* pBatter);
