// The panel of buttons that runs a replay like a video recorder.
#pragma once

#include "presentation/overlays/HudPanel.h"

/// It first opens at its first place, then where the person last dragged it.
void Hud_OpenVcrPanel();

/// The top left corner of its first place on a screen of this size: at the right edge, just clear of the batter bar
/// below, of the line score and the radar at the top, and of the replay tag at the bottom left.
HudPoint Hud_GetVcrPanelFirstPlace(HudPoint screen);
void Hud_CloseVcrPanel();

/// Its top left corner on the screen.
HudPoint Hud_GetVcrPanelOrigin();

/// Takes the panel and its mouse regions away, or brings them back.
void Hud_ShowVcrPanel(bool bShow);

/// Once a replay frame: repeats a held camera button, and keeps the slider at the current frame.
void Hud_UpdateVcrPanel();
