// Brings an actor's mesh object into line with him for each rendered frame, and runs its blends of animations.
#pragma once

/// Poses and places his model for a rendered frame, and dresses it anew when his looks have changed since.
void Actor_UpdateModel(int iActor, bool bReplaying);

/// His model takes on his looks when it is next drawn.
void Actor_ChangeModelLooks(int iActor);

/// Adds `iMs` to the clock of his model's blend and gives back the time it reached; false when there is none. Play
/// steps his animation by it: see Actor_SetModelBlendStep.
bool Actor_AdvanceModelBlend(int iActor, int& iMs);

/// -1 when his model isn't blending.
int Actor_GetModelBlendSource(int iActor);
int Actor_GetModelBlendElapsed(int iActor);
int Actor_GetModelBlendParamA(int iActor);
int Actor_GetModelBlendParamB(int iActor);
void Actor_SetModelBlendActive(int iActor, bool bActive);
void Actor_SetModelBlendTimes(int iActor, int iElapsed, int iParamB);
