// The walls around the field: what is inside them, how far and how high they are, and how a ball comes off them.
//
// Angles are degrees from home plate, 0 along the first-base line and 90 along the third-base line. Every test
// remembers where it met a wall, and the heading and ball queries answer for that place.
#pragma once

#include "base/Math.h"

#include <cstdint>
#include <span>

constexpr int WALL_MAX_POINTS = 60;
constexpr int WALL_MAX_STEP_POINTS = 2;

/// Where the last test met a wall.
struct WallHit {
    Vector3 vPoint{};  ///< y is the height of the wall there.
    int iSegment = -1; ///< -1 before any test.
};

extern WallHit g_wallHit;

/// Builds the walls from the bytes of a wall file. A bad file gives false and a park without walls.
bool Stadium_BuildWalls(std::span<const uint8_t> file);

/// Builds the bare diamond that stands in for the walls in a game without a field.
void Stadium_BuildSimulationWalls();

/// The outline in world coordinates, y being the height of the wall.
std::span<const Vector3> Stadium_GetWallOutline();

inline bool Stadium_IsFair(float fX, float /*fY*/, float fZ)
{
    return fX >= 0.0f && fZ >= 0.0f;
}

/// True (inside) unless a wall stands between home plate and the point.
bool Stadium_IntersectWalls(float fX, float fY, float fZ);

/// True when the point is inside the walls, also where the stands hide it from home plate. `bFoulPoleMode` lets a
/// line pass through a corner of the stands and out again.
bool Stadium_TestWalls(float fX, float fY, float fZ, bool bFoulPoleMode);

/// Stadium_TestWalls in foul-pole mode.
bool Stadium_IsInsideWalls(float fX, float fY, float fZ);

/// True when the point 3 ft ahead along a heading is inside.
bool Stadium_IsInsideWallsAhead(float fX, float fY, float fZ, float fHeading);

/// Feet from home plate to the wall.
float Stadium_GetFenceDistance(float fAngle);

/// The top of the wall.
Vector3 Stadium_GetFencePoint(float fAngle);

/// The direction in which the last wall met runs.
float Stadium_GetWallHeading();

/// After the ball has failed Stadium_IsInsideWalls: true when it crossed below the top of the wall, whose height
/// goes to `pfWallHeight`.
bool Stadium_BallHitsWall(float* pfWallHeight);

/// True when the fly ball that hit a wall struck it above the home-run line, as on a foul pole.
bool Stadium_BallAboveStep();

/// Bounces the ball off the wall it hit, or off the foul pole, and leaves it inside the park.
void Stadium_ReflectBallOffWall(bool bPole);
