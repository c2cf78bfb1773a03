// The radar (score, count, outs and runners), the line score and the wind radar.
#pragma once

#include "platform/ui/Geometry.h"

void Hud_ShowRadar();
void Hud_HideRadar();
void Hud_ShowLineScore();
void Hud_HideLineScore();

/// Where they were drawn last.
CRect Hud_GetRadarBounds();
CRect Hud_GetLineScoreBounds();

/// Stays hidden when the game has no wind.
void Hud_ShowWindRadar();
void Hud_HideWindRadar();
