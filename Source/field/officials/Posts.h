// Where umpires and coaches work, and the line in front of the dugout that they start the game from.
#pragma once

#include "base/Math.h"

struct OfficialPost {
    int iActor;
    Vector3 vSpot;
    float fHeading;
    int iIdleTask;
};

void Official_PlaceAtPost(const OfficialPost& post);

/// Stands him in the pre-game line, about `fFeet` along it.
void Official_PlaceInLine(const OfficialPost& post, float fFeet);

/// Sends him to his post, jogging with the given chance and else walking, after up to `fLongestDelay` seconds.
void Official_SendToPost(const OfficialPost& post, float fJogChance, float fLongestDelay);

/// Feet between neighbours in the pre-game line.
constexpr float OFFICIAL_LINE_SPACING_FT = 3.0f;
