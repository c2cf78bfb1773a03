// The panels about the batting side: AT BAT, the small batter bar, and the three batters due up.
//
// Showing a panel that is already up refreshes its contents.
#pragma once

#include "presentation/overlays/Hud.h"

void Hud_ShowAtBatPanel(HudTransitionType iTransition);
void Hud_HideAtBatPanel(HudTransitionType iTransition);
void Hud_ShowBatterBar();
void Hud_HideBatterBar();
void Hud_ShowDueUp(HudTransitionType iTransition);
void Hud_HideDueUp(HudTransitionType iTransition);

/// After the statistics view has changed.
void Hud_RefreshAtBatPanel();
void Hud_RefreshBatterBar();
