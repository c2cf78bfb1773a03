// The flight of a pitch. It doesn't obey physics: it follows a curve from the hand to the target of the pitch plan,
// shaped by the pitch type and by the pitcher's movement, delivery and throwing hand.
#pragma once

#include "base/Math.h"

/// Columns count from the third-base side, rows from the top; the first and last of each lie outside the zone.
enum PitchColumn : int {
    COLUMN_OFF_THIRD_SIDE = 0,
    COLUMN_THIRD_SIDE = 1,
    COLUMN_MIDDLE = 2,
    COLUMN_FIRST_SIDE = 3,
    COLUMN_OFF_FIRST_SIDE = 4,
};

enum PitchHeight : int {
    ROW_ABOVE = 5,
    ROW_HIGH = 6,
    ROW_MIDDLE = 7,
    ROW_LOW = 8,
    ROW_BELOW = 9,
};

struct PitchLocation {
    PitchColumn iColumn = COLUMN_MIDDLE;
    PitchHeight iRow = ROW_MIDDLE;
    bool bJustOff = false; ///< Within a twentieth of the zone's size outside an edge,
    bool bJustOn = false;  ///< or inside one.
};

struct PitchSpin {
    float fRate = 0.0f; ///< Radians a second.
    float fRoll = 0.0f; ///< Of the spin's axis, degrees.
};

/// The world point of a target so many feet toward the third-base side of the plate, and so high.
constexpr Vector3 Ball_GetPitchTarget(float fAcross, float fHeight)
{
    return {0.70710678f * fAcross, fHeight, -0.70710678f * fAcross};
}

// When the delivery begins the game flow puts the ball where it will leave the hand, calls these three in order (the
// last for points 0 and 1), and stores the target and the scheduled release time in g_ball.
void Ball_InitPitchPath();
void Ball_ApplyPitchMovement();
void Ball_PlacePitchControlPoint(int iPoint, const Vector3& vTarget);

void Ball_ReleasePitch();

/// Feet a second of the coming pitch: the game flow's speed by its type's speed ratio.
float Ball_GetPitchSpeed();

/// Times the path from the ball to the target at a speed in feet a second; returns the seconds left to the target.
float Ball_SetPitchPath(const Vector3& vTarget, float fSpeed);

/// One game step along the path; true when it has run out.
bool Ball_StepPitchFlight();

/// While the broadcast reviews the pitches of an at-bat, a pitch stops out of sight at its target.
void Ball_SetPitchReview(bool bReviewing);

/// Where the pitch is so many seconds after its release.
Vector3 Ball_EvalPitchPath(float fElapsed);

PitchSpin Ball_GetPitchSpin(int iPitchType);

/// Feet from the middle of the plate toward the batter at which the current pitch crosses it.
float Ball_GetPitchInsideDistance();

/// Where the current pitch crosses the umpire's zone.
PitchLocation Ball_ClassifyPitchLocation();
