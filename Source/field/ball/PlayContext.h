// What the play engine's own files share: the circumstances of the game, and the calls that go with a play.
#pragma once

#include "base/Math.h"
#include "base/Random.h"
#include "base/Tuning.h"
#include "field/ball/Diamond.h"
#include "game/PlayMoments.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

constexpr int BALLS_FOR_WALK = 4;
constexpr int STRIKES_FOR_OUT = 3;

/// For so long after an error the fielder can't play the ball.
constexpr float ERROR_RECOVERY_SECONDS = 1.0f;

/// A ball that is followed ahead is taken to roll after this many bounces, however lively the surface.
constexpr int MAX_PREDICTED_BOUNCES = 50;

/// In (0, 1], from the stream that play depends on.
inline float Ball_Draw()
{
    return RANDOM_Uniform(RANDOM_PLAY);
}

inline float Ball_Draw(float fLow, float fHigh)
{
    return RANDOM_Range(RANDOM_PLAY, fLow, fHigh);
}

inline bool Ball_Chance(float fProbability)
{
    return RANDOM_Chance(RANDOM_PLAY, fProbability);
}

inline bool Ball_IsMode(GameMode iMode)
{
    return g_pGame->iMode == iMode;
}

inline bool Ball_IsHalfInningOver()
{
    return g_pGame->iOuts >= OUTS_PER_HALF_INNING;
}

inline const TuningRecord& Ball_GetFieldingTuning()
{
    return g_aTuning[g_pGame->iSideAtBat == SIDE_HOME ? SIDE_VISITORS : SIDE_HOME];
}

/// The fielders call home plate base 0 or 4, the runners only 4.
inline int Ball_CountHomeAsFourth(int iBase)
{
    return iBase == 0 ? BASE_HOME : iBase;
}

inline Vector3 Ball_MakeVelocity(float fHeading, float fGroundSpeed, float fVerticalSpeed)
{
    const Vector3 vAlong = MATH_HeadingVector(fHeading) * fGroundSpeed;
    return {vAlong.x, fVerticalSpeed, vAlong.z};
}

/// The actor's player, or an average one when he has none.
const PlayerRecord& Ball_GetPlayer(int iActor);

/// The chance of an error of one kind, given that kind's tuning multiplier; 0 when the play can't have one.
float Ball_GetErrorChance(int iFielder, float fMultiplier);

/// The plate umpire's call, which also goes into the replay's sound track.
void Ball_UmpireCalls(UmpireCall iCall, float fDelay = 0.0f);

/// The pitch is past: the play on the field is what counts now.
void Ball_FieldTakesOver();

/// The pitch is hit or ruled on, and where it crossed the zone no longer matters.
void Ball_PitchPastZone();

/// Asks for the state that follows a pitch, on both machines of a network game.
void Ball_RequestTakeBase();

void Ball_ClearCount();
