// The order in which the engine is started, switched between displays, given a world, drawn and shut down.
#pragma once

#include "engine/Engine.h"

struct KelmoSpriteObject;

/// False when the engine is unusable.
bool GLUE_InitApp();
void GLUE_ExitApp();

/// Before GLUE_CreateGameWorld: also notes the screen's size and chooses the uniforms.
bool GLUE_InitGameWorld();

/// After GLUE_DestroyGameWorld; returns to the front end's display.
void GLUE_ExitGameWorld();

/// The engine's result: 0 for success, and when that display is open already.
int GLUE_SetDisplayMode(DisplayMode mode);

/// Around a front-end screen that is opened during a game.
bool GLUE_InitInGameMenuWorld();
void GLUE_ExitInGameMenuWorld();

/// Opens the 3D display if need be.
bool GLUE_RenderFrame();

/// Hidden, among the 2D objects.
bool Hud_LoadMousePointer(KelmoSpriteObject*& pPointer);
