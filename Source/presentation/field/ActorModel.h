// Brings an actor's mesh object into line with him for each rendered frame, and runs its blends of animations.
#pragma once

/// Poses and places his model for a rendered frame.
void Actor_UpdateModel(int iActor, bool bReplaying);

/// Lets a blend of his model take the place of a step of his animation, and sets his animation time from it; false
/// when there is none.
bool Actor_AdvanceModelBlend(int iActor, int iStepMs);

/// -1 when his model isn't blending.
int Actor_GetModelBlendSource(int iActor);
int Actor_GetModelBlendElapsed(int iActor);
int Actor_GetModelBlendParamA(int iActor);
int Actor_GetModelBlendParamB(int iActor);
void Actor_SetModelBlendActive(int iActor, bool bActive);
void Actor_SetModelBlendTimes(int iActor, int iElapsed, int iParamB);
