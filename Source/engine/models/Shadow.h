// The shadows that people and their props cast on the ground.
#pragma once

enum ShadowMode : int { SHADOW_NONE = 0, SHADOW_BLOB = 1, SHADOW_PROJECTED = 2 };

// With every game world.
int Shadow_Init();
int Shadow_InitPropVertexBuffer();
int Shadow_Exit();

/// A ShadowMode.
void Shadow_SetMode(int iMode);
