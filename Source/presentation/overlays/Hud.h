// The on-screen overlays as a whole: their lifetime, their frame step, and how a panel comes and goes.
#pragma once

#include "platform/ui/Geometry.h"

enum HudTransitionType : int {
    HUD_AT_ONCE = 0,
    HUD_SLOW_FADE = 1,
    HUD_QUICK_FADE = 2,
};

/// Creates every overlay once the game world exists.
void Hud_CreateAll();
void Hud_DestroyAll();

/// Once a game or replay frame.
void Hud_Update();

/// Where the captions, the replay tag among them, were drawn last.
CRect Hud_GetCaptionBounds();

/// Ends every fade at once, at the value it was going to.
void Hud_ClearFades();

/// Advances the fades by so much of the clock that keeps running while the game stands.
void Hud_StepFades(int iMilliseconds);
