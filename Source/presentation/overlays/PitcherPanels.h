// The panels about the pitcher: ON THE MOUND, the pitch speed box, and the pitch key with both bullpens.
#pragma once

#include "presentation/overlays/Hud.h"

void Hud_ShowOnTheMound(HudTransitionType iTransition);
void Hud_HideOnTheMound(HudTransitionType iTransition);

/// After the statistics view has changed.
void Hud_RefreshOnTheMound();

void Hud_ShowPitchSpeed();
void Hud_HidePitchSpeed();
void Hud_UpdatePitchSpeed();
void Hud_ShowPitchKey(HudTransitionType iTransition);
void Hud_HidePitchKey(HudTransitionType iTransition);
