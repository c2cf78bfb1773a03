/*
 * Looks up players and error chances for the play, and passes rulings on mostly as moments that
 * other code can act upon.
 */
#include "field/ball/PlayContext.h"

#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/park/Stadium.h"
#include "game/GameFlow.h"
#include "game/NetworkPlay.h"
#include "game/PlayMoments.h"

namespace {

constexpr PlayerRecord AVERAGE_PLAYER = {.fArm = 5.5f, .fCatcherArm = 1.0f, .fHands = 0.98f};

} // namespace

// Yields a usable record even for an actor without a player, so callers need no null check.
const PlayerRecord& Ball_GetPlayer(int iActor)
{
    const PlayerRecord* pPlayer = Actor_Get(iActor).pPlayer;
    return pPlayer ? *pPlayer : AVERAGE_PLAYER;
}

float Ball_GetErrorChance(int iFielder, float fMultiplier)
{
    // Once an error is on record, the chance of another is zero until iErrorKind is reset.
    if (!g_pGame->settings.bErrors || g_ball.iErrorKind != BALL_ERROR_NONE) {
        return 0.0f;
    }
    // Hands of 0.98 give about 0.01, one error in a hundred, before the park and the multiplier.
    return (1.0f - std::sqrt(Ball_GetPlayer(iFielder).fHands)) * g_stadium.afParkFactors[PARK_ERRORS] * fMultiplier;
}

void Ball_UmpireCalls(UmpireCall iCall, float fDelay)
{
    Moments_Raise({.iKind = MOMENT_UMPIRE_CALLS,
                   .iActor = UMPIRE_HP,
                   .vPlace = Actor_Get(UMPIRE_HP).vBodyPosition,
                   .iValue = iCall,
                   .fDelay = fDelay});
}

void Ball_FieldTakesOver()
{
    Moments_Raise({.iKind = MOMENT_FIELD_TAKES_OVER});
}

void Ball_PitchPastZone()
{
    Moments_Raise({.iKind = MOMENT_PITCH_PAST_ZONE});
}

void Ball_RequestTakeBase()
{
    Game_RequestState(ATBAT_TAKE_BASE);
    if (g_pGame->bNetwork) {
        Game_Network().reachSynchPoint(SYNCH_POSTPITCH);
    }
}

void Ball_ClearCount()
{
    g_pGame->iBalls = 0;
    g_pGame->iStrikes = 0;
}
