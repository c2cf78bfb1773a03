// The radar (score, count, outs and runners), the line score and the wind radar.
#pragma once

void Hud_ShowRadar();
void Hud_HideRadar();
void Hud_ShowLineScore();
void Hud_HideLineScore();

/// Stays hidden when the game has no wind.
void Hud_ShowWindRadar();
void Hud_HideWindRadar();
