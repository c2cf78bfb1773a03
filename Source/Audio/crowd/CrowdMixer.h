// The crowd's mood, and the mixer that crossfades its reactions with its two ambient loops.
#pragma once

#include "Audio/SoundIds.h"

void Crowd_LoadStadiumBank();

/// Once a game frame.
void Crowd_Update();
