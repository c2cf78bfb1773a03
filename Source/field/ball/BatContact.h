// The bat meeting the ball. A person's swing is a bat that sweeps round a pivot beside the plate; the computer's is
// decided beforehand and meets the ball over the plate. Launch.h says where the ball then goes.
#pragma once

#include "base/Math.h"

/// The distance along the bat of a swing that misses.
constexpr float BAT_MISS_FT = 1000.0f;

struct BatContact {
    float fHitAngle = 0.0f;     ///< The bat's angle, 90 (late) to -90 (early) for a right-handed batter; else negated.
    float fAlong = BAT_MISS_FT; ///< Feet from the pivot.
    float fTime = -1.0f;        ///< Game time; negative for a miss.
};

/// The pitch as the bat sees it, in feet.
struct BatOffset {
    float fAcross = 0.0f; ///< From the bat's line; a pitch yet to pass a right-handed batter's bat is negative.
    float fAlong = 0.0f;
};

/// Each step of a pitch: true when the bat meets the ball now.
bool Ball_CheckBatContact();

/// Where and when the swing that has just begun will cross the pitch.
BatContact BallBatContact();

/// At a game time during the current swing.
BatOffset Ball_GetBatOffset(float fTime, const Vector3& vPivot);

/// Contact: puts the ball in play.
void BallBatColAct();

/// Sends the ball on its way as the pitch result says.
void Ball_LaunchBattedBall();

/// Works out where the ball comes down and puts the landing marker there; returns the hang time.
float Ball_PredictLanding();

/// Gives the ball the hook or slice that still brings it down at its landing point.
void Ball_SetHitCurve();
