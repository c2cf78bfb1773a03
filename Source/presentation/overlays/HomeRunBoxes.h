// The box that describes a home run, and the score boxes of the home run derby.
#pragma once

void Hud_ShowHomeRunBox();
void Hud_HideHomeRunBox();
void Hud_ShowDerbyInfo();
void Hud_HideDerbyInfo();
