// Where a batted ball goes. Each kind of hit picks a point on the field and a hang time, and gives the ball the
// velocity that gets it there. Hit angles are headings; points are measured from home plate.
#pragma once

#include "base/Math.h"

struct PlayerRecord;

/// Launches the ball as a PitchResult and its flag say, to the crack of the bat.
void Target_LaunchBall(float fHitAngle, int iResult, float fFlag);

/// The longest ball he can hit, 400 to 540 ft.
float Target_GetLongestBall(const PlayerRecord* pBatter);

// ---- Hits

/// `fQuality` runs from -1, just over the wall, to 1, a towering drive.
void Target_LaunchOverFence(float fAngle, float fQuality);
void Target_LaunchWallHit(float fAngle);
void Target_LaunchGapHit(float fAngle);

/// A liner between the outfielders, wherever pulled, toward the wall that is farthest from third base by way of them,
/// that skips on past them to it.
void Target_LaunchTriple();

/// Down a foul line.
void Target_LaunchLineDrive(float fAngle);

/// Through a hole between two infielders.
void Target_LaunchGroundBall(float fAngle);

/// Over the infield, and short of the outfielders.
void Target_LaunchGroundBallFlagged(float fAngle);

// ---- Outs, bunts and fouls

void Target_LaunchOutfieldFly(float fAngle);
void Target_LaunchGrounderToFielder(float fAngle);
void Target_LaunchBunt(float fAngle, bool bPoppedUp);
void Target_LaunchFoulPop(float fAngle);
void Target_LaunchFoulFly(float fAngle);

// ---- The velocity, which these also give the ball and note in its launch record

/// The ball gets to the point after so many seconds, the wind's drift allowed for: a drive is aimed where its result
/// puts it, over the wall or into a fielder's reach, whichever way the wind blows.
Vector3 Target_SetVelocityToPoint(const Vector3& vTarget, float fHangTime);
Vector3 Target_SetVelocityByAngle(float fSpeed, float fHeading, float fElevation);

/// The launch's hang time and landing point; any pointer may be null.
void Target_GetLanding(float* pfTime, float* pfX, float* pfZ);
