// Labels that sit on the players, the bar that names the statistics view, and the custom camera's label.
#pragma once

#include "presentation/overlays/Hud.h"

void Hud_ShowRunnerInfo(HudTransitionType iTransition);

/// Refreshes and places the runner boxes while they are up.
void Hud_RefreshRunnerInfo();

void Hud_HideRunnerInfo(HudTransitionType iTransition);

/// After the defence or the batter has changed.
void Hud_UpdateFielderNames();

void Hud_ShowStatsBar(HudTransitionType iTransition);
void Hud_HideStatsBar(HudTransitionType iTransition);
void Hud_ShowCameraLabel(int iNumber);
