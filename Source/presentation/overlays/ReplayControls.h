// The panel of buttons that runs a replay like a video recorder.
#pragma once

#include "presentation/overlays/HudPanel.h"

/// It first opens in the bottom right corner, then where the person last dragged it.
void Hud_OpenVcrPanel();
void Hud_CloseVcrPanel();

/// Its top left corner on the screen.
HudPoint Hud_GetVcrPanelOrigin();

/// Takes the panel and its mouse regions away, or brings them back.
void Hud_ShowVcrPanel(bool bShow);

/// Once a replay frame: repeats a held camera button, and keeps the slider at the current frame.
void Hud_UpdateVcrPanel();
