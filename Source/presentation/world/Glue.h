// The order in which the engine is started, switched between displays, given a world, drawn and shut down.
#pragma once

#include "engine/Engine.h"

/// False when the engine is unusable.
bool GLUE_InitApp();
void GLUE_ExitApp();

/// The engine's result: 0 for success.
int GLUE_SetDisplayMode(DisplayMode mode);
