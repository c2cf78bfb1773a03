// The eight volume channels of the preferences, and the sound banks that each governs.
#pragma once

/// Sets the channel's banks to its level in the game's settings, and optionally lets the user hear it.
void Shell_ApplyVolume(int iChannel, bool bPlaySample);

/// Sets every channel, and silences their samples.
void Shell_ApplyVolumes();
