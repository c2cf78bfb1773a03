// The physics of a batted, thrown or loose ball: gravity, bounces, rolling, the mound and the walls, and what each of
// them means for the play. There is no air resistance.
#pragma once

#include "base/Math.h"

/// One game step.
void Ball_StepPhysics();

/// Moves the ball by its velocity times the frame step, and lets it fall.
void Ball_StepFlightOnly(const Vector3& vDisplacement);

/// The ball has met a wall below its top.
void Ball_HitWall();

/// Limits the upward speed of a bounce at that height; true, and the speed 0, when the ball rolls from here on.
bool Ball_SettleBounce(float& fRise, float fHeight, float fGround);

/// Seconds until a ball, so many feet above some level and rising so fast, comes down through it. For one that never
/// gets that high, the seconds to the top of its arc; never negative.
float Ball_GetFallTime(float fVerticalSpeed, float fHeight);

// What a ball with this speed along the ground, upward speed and height will do on the surface where the batted ball
// lands, bounces and rolling included.

/// Seconds to cover a distance; once it has stopped, each further foot counts a quarter of a second.
float Ball_GroundTravelTime(float fDistance, float fSpeed, float fVerticalSpeed, float fHeight);

/// Feet covered in a time.
float Ball_GroundTravelDistance(float fSeconds, float fSpeed, float fVerticalSpeed, float fHeight);
