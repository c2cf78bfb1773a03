// How large the actors are drawn, whom the camera leaves out, and the dust they raise. Nothing here affects play.
#pragma once

#include "field/actors/Actor.h"

#include <array>

/// How the drawing shows one actor; the camera decides it each step.
struct ActorDisplay {
    bool bHidden = false;
    float fDisplayScale = ACTOR_LIFE_SIZE_SCALE;
};

using ActorDisplays = std::array<ActorDisplay, ACTOR_COUNT>;

/// By actor. A replay keeps them with the live field and puts them back after.
extern ActorDisplays g_actorDisplays;

ActorDisplay& Actor_GetDisplay(int iActor);

/// Everybody shown at life size, as at the start of a game.
void Actor_ResetDisplays();

/// Kicks up the dust that goes with the start of his current task.
void Actor_EmitTaskDust(int iActor);

/// Hides a catcher or plate umpire who would fill the picture, or anybody the camera stands in, and enlarges those
/// far from the camera.
void Actor_UpdateVisibility(int iActor);

/// In a replay: shows everybody but a catcher or plate umpire who would fill the picture, or one the camera stands in.
void Actor_CullNearCamera();
