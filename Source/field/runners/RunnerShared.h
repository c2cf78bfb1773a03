// What the runners' and officials' source files ask of the game and the field all the time.
#pragma once

#include "base/Random.h"
#include "base/Tuning.h"
#include "field/actors/Actor.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/fielders/FielderAI.h"
#include "field/runners/Runner.h"
#include "league/GameRecord.h"

constexpr int OUTS_PER_INNING = 3;

inline ActorRecord& Runner_GetActor(int iRunner)
{
    return Actor_Get(BATTER + iRunner);
}

/// The base under his feet, or 0.
inline int Runner_GetBaseUnder(int iRunner)
{
    return Actor_GetBaseAt(BATTER + iRunner);
}

/// True when he is in a task and no other has been asked for.
inline bool Runner_IsSettledIn(int iRunner, int iTask)
{
    const ActorRecord& actor = Runner_GetActor(iRunner);
    return actor.iCurrentTask == iTask && actor.iRequestedTask == iTask;
}

inline void Runner_FaceBall(int iActor)
{
    Actor_FacePoint(iActor, g_ball.vPosition.x, g_ball.vPosition.z);
}

/// One of a run of alike tasks, at random.
inline int Runner_PickTask(int iFirst, int iLast)
{
    return iFirst + RANDOM_Index(RANDOM_PLAY, iLast - iFirst + 1);
}

/// Feet from his body to a base.
inline float Runner_GetDistanceToBase(int iRunner, int iBase)
{
    return MATH_GroundDistance(Runner_GetActor(iRunner).vBodyPosition, BaseTable[iBase]);
}

/// The unit vector from base 0-3 toward the next one.
inline Vector3 Runner_GetPathDirection(int iBase)
{
    return (BaseTable[iBase + 1] - BaseTable[iBase]) / BASE_PATH_FT;
}

inline bool Runner_IsState(int iState)
{
    return g_pGame->state.iState == iState;
}

/// True during the first step of an at-bat state.
inline bool Runner_IsEntering(int iState)
{
    return g_pGame->state.bEntered && Runner_IsState(iState);
}

inline const TuningRecord& Runner_GetTuning()
{
    return g_aTuning[g_pGame->iSideAtBat];
}

/// True when the game record has a runner on base 1-3.
inline bool Runner_IsBaseOccupied(int iBase)
{
    return g_pGame->apRunners[iBase - 1] != nullptr;
}

/// True when a runner ahead of him is bound for his next base, or, for a man on third, isn't going home.
bool Runner_IsWayBlocked(int iRunner);

/// The base each runner is forced to, 0 for none; a ball in the air forces only the batter.
void Runner_FindForces(bool bBallInAir, int (&aiForcedBases)[RUNNER_COUNT]);

/// Runs to a ground point off the bases and waits there.
void Runner_RunPartWay(int iRunner, const Vector3& vPoint);

/// Sends him to the dugout; while the play goes on he vanishes after `fSeconds`, to be out of the way.
void Runner_ClearOffField(int iRunner, float fSeconds);

int Runner_CountActive();

void Runner_UpdateIdle();
void Runner_PerformActions();

/// A person's orders to his runners.
void Runner_ReadControls();
void Runner_ReadLeadControls();
