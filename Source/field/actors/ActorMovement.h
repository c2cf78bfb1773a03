// How actors get about: straight runs to a point at a fixed speed, turns, and the walks off the field.
#pragma once

#include "field/actors/Actor.h"

enum TurnRule : int { TURN_DECREASING = 0, TURN_INCREASING = 1, TURN_SHORTER_WAY = 2 };

/// Starts a task toward a ground point; `iMoveParameter` is a MoveParameter. With a delay (seconds) he carries on
/// with what he is doing until then, and the answer is false.
bool Actor_StartTaskToPoint(int iActor, int iTask, float fTargetX, float fTargetZ, int iMoveParameter,
                            float fDelay = 0.0f);

/// One game step of delays, moves and turns; Actor_AnimateAll follows it.
void Actor_MoveAll();

/// Feet a second, from his rating and his side's tuning.
float Actor_GetRunSpeed(int iActor);

/// Seconds he needs to run from his body position to a ground point.
float Actor_GetTimeToPoint(int iActor, float fX, float fZ);

void Actor_StartTurn(int iActor, float fTargetHeading, float fSeconds, TurnRule iRule);

/// The base he stands on: 1 to 3, 4 for home, 0 for none.
int Actor_GetBaseAt(int iActor);

/// Turns him at once from his body position toward a ground point.
void Actor_FacePoint(int iActor, float fX, float fZ);
void Actor_FaceHomePlate(int iActor);

/// Does what his move parameter says.
void Actor_FaceMoveTarget(int iActor);

/// True when the point `fFeet` ahead of him is beyond the wall.
bool Actor_IsWallAhead(int iActor, float fFeet);

// ---- Between plays

/// At game start: ends all turns and picks the spot where the winners will gather.
void Actor_ResetTurnsAndGatherSpot();

/// After a play or an out: everybody waits a moment before he heads for the dugout.
void Actor_ResetIdleDelays();

/// Every step between half innings: sends both teams off the field, or the winners to their gathering.
void Actor_SendFieldersToSpots();

void Actor_SendUmpiresToSpots();
