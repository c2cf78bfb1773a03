// The panel of buttons that runs a replay like a video recorder.
#pragma once

void Hud_OpenVcrPanel();
