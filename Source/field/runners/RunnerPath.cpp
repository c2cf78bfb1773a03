// A runner on the base path: how long he needs, how he starts and stops, and who is in his way.
#include "field/runners/RunnerAI.h"
#include "field/runners/RunnerShared.h"
#include "game/GameTime.h"
#include "game/PlayMoments.h"

#include <algorithm>

namespace {

constexpr float START_TURN_FT = 8.0f;
// Runner_StepStartTurn ends a turn at a progress of 1.0, which this has to match for the estimates
// to hold.
constexpr float START_SECONDS = 1.0f;
constexpr float TURN_AROUND_SECONDS = 1.5f;
constexpr float REACH_FOR_BASE_FT = 5.25f;
constexpr float DEEP_BALL_FT = 120.0f;
constexpr float WAIT_SHORT_OF_HOME_FT = 10.0f;
constexpr float NO_GAP_FT = 10000.0f;

/// What stands between a runner and a base: seconds until he is at full speed toward it, and feet from there.
struct Leg {
    float fPenalty;
    float fDistance;
};

bool IsAtRest(int iTask)
{
    return Task_IsRunnerStanding(iTask) || iTask == TASK_RUN_THROUGH_FIRST ||
           Task_InRange(iTask, TASK_RUNNER_CELEBRATE_FIRST, TASK_RUNNER_CELEBRATE_LAST);
}

// Chooses penalty and distance by what the runner's body is doing now. Close to a base the
// distance can come out below zero; Runner_GetTimeToBase clamps it.
Leg MeasureLeg(int iRunner, int iBase, float fSpeed)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    const ActorRecord& actor = Runner_GetActor(iRunner);
    const int iTask = actor.iCurrentTask;
    const float fDistance = Runner_GetDistanceToBase(iRunner, iBase);
    // Running on from the bag he has just reached is rounding it, not turning round.
    const bool bRounding = iBase == runner.iNextBase + 1 && Runner_GetBaseUnder(iRunner) == runner.iNextBase;
    const float fTurnAround = iBase == runner.iNextBase || bRounding ? 0.0f : TURN_AROUND_SECONDS;
    const float fTurnLeft = std::max(0.0f, 1.0f - runner.startTurn.fProgress);
    // A turn under way carries him to vAhead, so the feet still to run are counted from there.
    const float fFromTurnEnd = MATH_GroundDistance(runner.startTurn.vAhead, BaseTable[iBase]);

    if (IsAtRest(iTask)) {
        return {START_SECONDS, fDistance - START_TURN_FT};
    }
    if (Task_IsStartTurn(iTask)) {
        return {fTurnLeft + fTurnAround, fFromTurnEnd};
    }
    if (iTask == TASK_RUNNER_RUN) {
        return {fTurnAround, fDistance};
    }
    if (iTask == TASK_RUNNER_STOP) {
        // He finishes stopping and then starts afresh: with 0.3 of the turn left the penalty is
        // 1.3 seconds.
        return {fTurnLeft + START_SECONDS, fFromTurnEnd - START_TURN_FT};
    }
    if (iTask == TASK_RUNNER_TURN_BACK) {
        return {std::max(0.0f, runner.fTurnBackEnd - g_time.fNow) + fTurnAround,
                MATH_GroundDistance(actor.vPosition, BaseTable[iBase])};
    }
    if (Task_IsSlide(iTask) && iBase != runner.iNextBase) {
        const float fSlide = Runner_GetDistanceToBase(iRunner, runner.iNextBase);
        // The slide is finished first, then he starts from that bag. Sliding into second from 2 ft
        // away, 88 ft from first, he has 88 + 2 - 8 = 82 ft to run back at full speed.
        return {fSlide / fSpeed + START_SECONDS, fDistance + fSlide - START_TURN_FT};
    }
    return {0.0f, fDistance};
}

bool IsBallDeep()
{
    // Either coordinate alone decides, not the distance from the plate: a ball at (100, 100) is
    // not deep though it is 141 ft out, while one at (121, 0) is.
    return std::max({g_ball.vPosition.x, g_ball.vPosition.z, g_ball.vLanding.x, g_ball.vLanding.z}) > DEEP_BALL_FT;
}

/// Feet from the batter's box along the base paths.
float GetPathPosition(int iRunner)
{
    const int iBase = Runner_Get(iRunner).iBase;
    return BASE_PATH_FT * static_cast<float>(iBase) + Runner_GetDistanceToBase(iRunner, iBase);
}

} // namespace

// Gives 0 when he is there or the base is his by award, and RUNNER_TIME_NEVER when he can't have
// it. Only the first leg depends on how he is moving now; later ones count as whole base paths at
// full speed.
float Runner_GetTimeToBase(int iRunner, int iBase, bool bAddReaction, bool bCheckBlocking)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    if (Runner_GetBaseUnder(iRunner) == iBase) {
        if (runner.iAction == RUNNER_RETURN || runner.iAction == RUNNER_HOLD || runner.bOverranFirst) {
            return 0.0f;
        }
    } else if (runner.bOverranFirst) {
        return RUNNER_TIME_NEVER;
    } else if (iBase <= runner.iAwardedBase) {
        return 0.0f;
    }
    if (Task_IsBatDrop(Runner_GetActor(iRunner).iCurrentTask)) {
        return 0.0f;
    }

    const bool bForward = iBase > runner.iBase;
    if (bCheckBlocking && (bForward ? Runner_IsWayBlocked(iRunner) : !Runner_CanStayOnBase(iRunner, false))) {
        return RUNNER_TIME_NEVER;
    }
    // From first to third the leg ends at second and one base path is added. Going back to first
    // from beyond second, he has to retouch second, so that is his first leg.
    const int iFirstBase = bForward ? std::min(runner.iBase + 1, BASE_HOME) : runner.iBase;
    const float fSpeed = Actor_GetRunSpeed(BATTER + iRunner);
    const Leg leg = MeasureLeg(iRunner, iFirstBase, fSpeed);
    const float fFurtherFeet = BASE_PATH_FT * static_cast<float>(std::abs(iBase - iFirstBase));
    // At 25 ft/s, a man at rest 90 ft away needs 1 + (82 - 5.25) / 25 = 4.07 seconds.
    const float fTime = leg.fPenalty + (std::max(0.0f, leg.fDistance - REACH_FOR_BASE_FT) + fFurtherFeet) / fSpeed;
    return fTime + (bAddReaction && IsBallDeep() ? g_runners.aPlans[iRunner].fReactionTime : 0.0f);
}

bool Runner_IsWayBlocked(int iRunner)
{
    const int iBase = Runner_Get(iRunner).iBase;
    for (int iAhead = iRunner + 1; iAhead < RUNNER_COUNT; ++iAhead) {
        const RunnerRecord& ahead = Runner_Get(iAhead);
        if (!ahead.bActive) {
            continue;
        }
        // From third the next active man ahead must be going home. From an earlier base only a man
        // bound for the very next one is in the way.
        if (iBase == BASE_THIRD) {
            return ahead.iTargetBase != BASE_HOME;
        }
        if (ahead.iTargetBase == iBase + 1) {
            return true;
        }
    }
    return false;
}

void Runner_BeginStartTurn(int iRunner, bool bQuiet)
{
    const ActorRecord& actor = Runner_GetActor(iRunner);
    const Vector3 vForward = MATH_HeadingVector(actor.fHeading);
    // The heading is kept as sine and cosine, so the turn follows one straight line even if the
    // actor's heading changes meanwhile.
    Runner_Get(iRunner).startTurn = {.vOrigin = actor.vBodyPosition,
                                     .vAhead = actor.vBodyPosition + vForward * START_TURN_FT,
                                     .fSin = vForward.x,
                                     .fCos = vForward.z};
    if (!bQuiet) {
        Moments_Raise({.iKind = MOMENT_RUNNER_BREAKS, .vPlace = actor.vBodyPosition});
    }
}

bool Runner_StepStartTurn(int iRunner, StartTurnMode iMode)
{
    RunnerStartTurn& turn = Runner_Get(iRunner).startTurn;
    turn.fProgress += g_time.fStep;
    if (turn.fProgress >= 1.0f) {
        return true;
    }
    const float fAngle = turn.fProgress * MATH_PI / 2.0f;
    // Halfway through, a man speeding up has covered 8 * (1 - 0.707) = 2.3 ft and one slowing down
    // 5.7 ft: the first curve begins at rest, the second ends at rest.
    const float fFeet = START_TURN_FT * (iMode == START_TURN_SPEED_UP ? 1.0f - MATH_Cos(fAngle) : MATH_Sin(fAngle));
    Vector3& vPosition = Runner_GetActor(iRunner).vPosition;
    vPosition.x = turn.vOrigin.x + fFeet * turn.fSin;
    vPosition.z = turn.vOrigin.z + fFeet * turn.fCos;
    return false;
}

float Runner_GetClosestRunnerGap(int iRunner, int* piOther)
{
    float fClosest = NO_GAP_FT;
    *piOther = -1;
    for (int iOther = 0; iOther < RUNNER_COUNT; ++iOther) {
        if (iOther == iRunner || !Runner_Get(iOther).bActive) {
            continue;
        }
        const float fGap = MATH_Abs(GetPathPosition(iOther) - GetPathPosition(iRunner));
        if (fGap < fClosest) {
            fClosest = fGap;
            *piOther = iOther;
        }
    }
    return fClosest;
}

bool Runner_MustYieldTo(int iRunner, int iOther, int iTarget)
{
    const int iBase = Runner_Get(iRunner).iBase;
    const int iOtherBase = Runner_Get(iOther).iBase;
    const bool bOtherAhead =
        iOtherBase == iBase ? GetPathPosition(iOther) > GetPathPosition(iRunner) : iOtherBase > iBase;
    // Going forward he yields to a man ahead; otherwise to a man behind whose base is the target
    // or a later one. From second, with the other man at first, a target of first yields and a
    // target of third does not.
    return bOtherAhead ? iBase < iTarget : iOtherBase >= iTarget;
}

bool Runner_CheckTagUpAtHome(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    // The wait applies only to a man from third who is bound for home and less than 10 ft from it,
    // while the ball is in the air or dead foul.
    if ((!g_ball.bBallInAir && !g_ball.bFoulDead) || runner.iBase != BASE_THIRD || runner.iTargetBase != BASE_HOME ||
        Runner_GetDistanceToBase(iRunner, BASE_HOME) >= WAIT_SHORT_OF_HOME_FT) {
        return false;
    }
    // Once the ball has been held and he is not forced, this clears the shared bBallInAir, so the
    // call is more than a query.
    if (g_ball.bHeldThisPlay && runner.iForcedBase == 0 && !g_ball.bFoulDead) {
        g_ball.bBallInAir = false;
        return false;
    }
    return true;
}
