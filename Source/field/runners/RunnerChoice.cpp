// Which base a computer-run runner heads for while the ball is live.
#include "base/Random.h"
#include "field/fielders/Defense.h"
#include "field/officials/Coach.h"
#include "field/park/ParkWalls.h"
#include "field/runners/RunnerAI.h"
#include "field/runners/RunnerRace.h"
#include "field/runners/RunnerShared.h"
#include "game/Batter.h"
#include "game/GameTime.h"
#include "game/Manager.h"

#include <algorithm>

namespace {

constexpr float HOLDER_TOO_NEAR_FT = 6.0f;
constexpr float JUST_ARRIVED_SECONDS = 0.5f;
/// A batter who has his double takes a chance on three: he goes when the throw would beat him by this little.
constexpr float STRETCH_FOR_THREE_SECONDS = 0.08f;
/// A man on third who has tagged up on a fly goes for home after the catch when the throw would beat him by no more
/// than this: an outfielder's long throw seldom arrives on the line, and the catcher still has to take it and turn to
/// tag the sliding man. A throw that beats him by more than a quarter of a second gets him nearly every time.
constexpr float TAGGED_UP_DARING_SECONDS = 0.2f;
constexpr float TWO_OUT_URGENCY_SECONDS = 5.0f;
constexpr float FREEZE_AFTER_CONTACT_SECONDS = 0.5f;
constexpr float LEFT_SIDE_HEADING = 55.0f;
constexpr float CLEARLY_FOUL_FT = 5.0f;
constexpr float FAR_FOUL_FT = 15.0f;
constexpr float GIVE_UP_ON_FOUL_CHANCE = 0.1f;
constexpr float FLY_RELEASE_SECONDS = 0.1855f;
constexpr float TAG_UP_RUN_FT = 76.75f;
constexpr float PART_WAY_MIN_FT = 15.0f;
constexpr float PART_WAY_MAX_FT = 60.0f;

int Stay(int iRunner)
{
    return Runner_Get(iRunner).iBase;
}

int Go(int iRunner)
{
    return Runner_Get(iRunner).iBase + 1;
}

int GoIf(bool bGo, int iRunner)
{
    return bGo ? Go(iRunner) : Stay(iRunner);
}

int Wait(int iRunner)
{
    g_runners.bNoDecision = true;
    return Stay(iRunner);
}

/// With two outs nothing is gained by going back while the batter can still be thrown out.
bool IsBatterTheLastOut()
{
    return g_pGame->iOuts == 2 && Runner_Get(BATTER_RUNNER).bActive && Runner_Get(BATTER_RUNNER).iBase == 0;
}

/// With fewer than two outs the infield back gives up the run for the out at first on a ball on the ground that a
/// fielder behind the man on third plays. He breaks for home when he would beat the ball there by way of first.
bool IsRunGivenUp(int iRunner, int iFielder, const Vector3& vFrom, float fPickupTime)
{
    if (iRunner != RUNNER_FROM_THIRD || Runner_Get(iRunner).iBase != BASE_THIRD || g_ball.bBallInAir ||
        g_batter.swing.bBunt || !Defense_GivesUpRunOnGrounder(iFielder)) {
        return false;
    }
    const float fDefense = fPickupTime + Race_GetDeliveryHomeByFirst(iFielder, vFrom);
    return fDefense - Runner_GetTimeToBase(iRunner, BASE_HOME, true, false) >= RACE_TAG_SECONDS;
}

bool IsRunGivenUpToHolder(int iRunner)
{
    const int iHolder = g_ball.iHolder;
    return g_ball.iPhase == BALL_HELD && iHolder >= 0 &&
           IsRunGivenUp(iRunner, iHolder, Actor_Get(iHolder).vBodyPosition, 0.0f);
}

/// What the throw may beat him by and he still goes; below 0, what he wants to spare. A man on base who goes on a
/// batted ball wants to beat the tag as well; the batter's stretch is the batter's own gamble.
float Daring(int iRunner)
{
    if (iRunner == RUNNER_FROM_THIRD && g_runners.aPlans[iRunner].bTagUp) {
        return TAGGED_UP_DARING_SECONDS;
    }
    if (Go(iRunner) == BASE_HOME && g_pGame->iOuts == 2 && g_ball.bBallHit) {
        // Not on a throw through to second: the tag there can end the inning first.
        return RACE_TWO_OUT_DARING_HOME_SECONDS;
    }
    if (iRunner == BATTER_RUNNER) {
        return Go(iRunner) == BASE_THIRD ? STRETCH_FOR_THREE_SECONDS : 0.0f;
    }
    return g_ball.bBallHit ? -RACE_TAG_SECONDS : 0.0f;
}

int ChooseTheLesserRisk(int iRunner, float fForwardMargin, float fBackMargin)
{
    return GoIf(fForwardMargin > fBackMargin - (IsBatterTheLastOut() ? TWO_OUT_URGENCY_SECONDS : 0.0f), iRunner);
}

float GetMargin(int iRunner, int iBase, const BallPickup& pickup, float fPickupTime, float fWindUp)
{
    return fPickupTime + Race_GetDeliveryTime(pickup.iFielder, pickup.vPoint, iBase, fWindUp) -
           Runner_GetTimeToBase(iRunner, iBase, true, false);
}

// ---- After a fielder has had the ball

int ChooseFromBase(int iRunner)
{
    const bool bHolderNear = g_ball.iPhase == BALL_HELD && g_ball.iHolder >= 0 &&
                             MATH_GroundDistance(Actor_Get(g_ball.iHolder).vBodyPosition,
                                                 Runner_GetActor(iRunner).vBodyPosition) < HOLDER_TOO_NEAR_FT;
    if (bHolderNear || Runner_IsWayBlocked(iRunner)) {
        return Stay(iRunner);
    }
    const bool bJustArrived = g_time.fNow - Runner_Get(iRunner).fBaseTime < JUST_ARRIVED_SECONDS;
    float fForward = 0.0f;
    Runner_GetSafetyMargin(iRunner, Go(iRunner), &fForward, bJustArrived);
    return GoIf(fForward >= -Daring(iRunner), iRunner);
}

int ChooseBetweenBases(int iRunner)
{
    if (!Runner_CanStayOnBase(iRunner, false)) {
        return Go(iRunner);
    }
    if (Runner_IsWayBlocked(iRunner)) {
        return Stay(iRunner);
    }
    float fForward = 0.0f;
    float fBack = 0.0f;
    Runner_GetSafetyMargin(iRunner, Go(iRunner), &fForward, true);
    if (fForward >= -Daring(iRunner) || IsRunGivenUpToHolder(iRunner)) {
        return Go(iRunner);
    }
    if (Runner_GetSafetyMargin(iRunner, Stay(iRunner), &fBack, true)) {
        return Stay(iRunner);
    }
    return ChooseTheLesserRisk(iRunner, fForward, fBack);
}

int ChooseAfterFielding(int iRunner)
{
    if (iRunner == RUNNER_FROM_THIRD && Manager_GetOffenseCall() == OFFENSE_DELAYED_STEAL_OF_HOME &&
        g_ball.iPhase == BALL_HELD && g_ball.iHolder == CATCHER) {
        return Wait(iRunner);
    }
    return Runner_GetBaseUnder(iRunner) == Runner_Get(iRunner).iBase ? ChooseFromBase(iRunner)
                                                                     : ChooseBetweenBases(iRunner);
}

// ---- While a fielder runs the ball down

int Runner_ChooseBaseAgainstFielder(int iRunner, const BallPickup& pickup)
{
    const float fPickupTime = Race_GetPickupTime(pickup);
    const float fForward = GetMargin(iRunner, Go(iRunner), pickup, fPickupTime, 0.0f);
    if (fForward >= (g_ball.bBallHit ? -Daring(iRunner) : 0.0f) ||
        IsRunGivenUp(iRunner, pickup.iFielder, pickup.vPoint, fPickupTime)) {
        return Go(iRunner);
    }

    const bool bFirstAndThird = Runner_IsBaseOccupied(1) && !Runner_IsBaseOccupied(2) && Runner_IsBaseOccupied(3);
    if (iRunner == RUNNER_FROM_THIRD && bFirstAndThird && g_pGame->iOuts < 2 && !g_ball.bBallHit) {
        g_runners.aPlans[iRunner].bRunningOnPitch = true;
        return Go(iRunner);
    }

    const float fBack = GetMargin(iRunner, Stay(iRunner), pickup, fPickupTime, RACE_RELEASE_SECONDS);
    if (fBack >= 0.0f) {
        return GoIf(IsBatterTheLastOut() && !Runner_IsBallPastInfield(g_ball.vPosition, g_ball.fLandingHeading),
                    iRunner);
    }
    return ChooseTheLesserRisk(iRunner, fForward, fBack);
}

int Runner_ChooseBaseOnLooseBall(int iRunner)
{
    const Vector3 vAhead = Race_GetBallPointAhead(0.25f);
    const BallPickup pickup =
        Race_GetPickupAt(Stadium_IsInsideWalls(vAhead.x, vAhead.y, vAhead.z) ? vAhead : g_wallHit.vPoint);
    const float fRunTime = Actor_GetTimeToPoint(pickup.iFielder, pickup.vPoint.x, pickup.vPoint.z);
    const float fForward = GetMargin(iRunner, Go(iRunner), pickup, fRunTime, RACE_RELEASE_SECONDS);
    if (fForward >= 0.0f) {
        return Go(iRunner);
    }
    const float fBack = GetMargin(iRunner, Stay(iRunner), pickup, fRunTime, RACE_RELEASE_SECONDS);
    return GoIf(fBack < 0.0f && fForward > fBack, iRunner);
}

/// A runner on second lets a ball hit in front of him go through before he commits himself.
bool MustSeeBallThrough(int iRunner)
{
    const int iCall = Manager_GetOffenseCall();
    const bool bSent = iCall == OFFENSE_STEAL_THIRD || iCall == OFFENSE_DOUBLE_STEAL || iCall == OFFENSE_HIT_AND_RUN ||
                       iCall == OFFENSE_SQUEEZE;
    return iRunner == RUNNER_FROM_SECOND && !bSent && g_pGame->iOuts < 2 &&
           g_ball.fLandingHeading > LEFT_SIDE_HEADING &&
           g_time.fNow - g_ball.fContactTime < FREEZE_AFTER_CONTACT_SECONDS;
}

/// He stops where he is and waits to see.
int Freeze(int iRunner)
{
    if (Runner_Get(iRunner).iAction != RUNNER_HOLD) {
        Runner_SetAction(iRunner, RUNNER_STOP);
    }
    return Wait(iRunner);
}

int Runner_ChooseBaseOnHardHit(int iRunner, float fBallSpeed)
{
    if (MustSeeBallThrough(iRunner)) {
        return Freeze(iRunner);
    }
    const auto pickup = Race_FindHardHitPickup(fBallSpeed);
    return pickup ? Runner_ChooseBaseAgainstFielder(iRunner, *pickup) : Go(iRunner);
}

int ChooseOnGroundBall(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    const bool bPitchGotAway =
        g_ball.iErrorKind == BALL_ERROR_WILD_PITCH || g_ball.iErrorKind == BALL_ERROR_PASSED_BALL;
    if (bPitchGotAway && runner.iBase == runner.iBaseAtPitch) {
        return Go(iRunner);
    }
    if (g_ball.iErrorKind == BALL_ERROR_THROWING || g_ball.bBallLoose) {
        return Runner_ChooseBaseOnLooseBall(iRunner);
    }
    if (Race_IsHardHit()) {
        return Runner_ChooseBaseOnHardHit(iRunner, Race_GetBallGroundSpeed());
    }
    return Runner_ChooseBaseAgainstFielder(iRunner, Race_GetPickupAt(Race_GetBallPointAhead(1.0f)));
}

// ---- While the ball is in the air

int WatchFoulBall(int iRunner)
{
    if (Runner_GetActor(iRunner).iCurrentTask == TASK_RUNNER_RUN &&
        RANDOM_Chance(RANDOM_PLAY, GIVE_UP_ON_FOUL_CHANCE)) {
        Runner_SetAction(iRunner, RUNNER_STOP);
    }
    return Wait(iRunner);
}

int ChooseOnDroppingBall(int iRunner)
{
    if (!g_ball.bLandingInsidePark) {
        return Race_MayLeaveParkFair() ? Go(iRunner) : WatchFoulBall(iRunner);
    }
    if (Race_LandsFoulBy(FAR_FOUL_FT)) {
        return WatchFoulBall(iRunner);
    }
    if (Runner_IsBallPastInfield(g_ball.vLanding, g_ball.fLandingHeading) ||
        Runner_IsBallPastInfield(g_ball.vPosition, g_ball.fLandingHeading)) {
        return Go(iRunner);
    }
    const auto pickup = Race_FindLandingPickup();
    return pickup ? Runner_ChooseBaseAgainstFielder(iRunner, *pickup) : ChooseOnGroundBall(iRunner);
}

/// From the catch of the fly until the ball is at a base.
float GetTimeAfterCatch(int iFielder, int iBase)
{
    return FLY_RELEASE_SECONDS + Race_GetDeliveryTime(iFielder, g_ball.vLanding, iBase);
}

/// The runner whose tag-up decision he follows, or -1.
int FindLeader(int iRunner)
{
    if (iRunner == RUNNER_FROM_THIRD) {
        return -1;
    }
    if (Runner_Get(RUNNER_FROM_THIRD).bActive) {
        return RUNNER_FROM_THIRD;
    }
    return Runner_Get(iRunner + 1).bActive ? iRunner + 1 : -1;
}

bool IsTagUpWorthwhile(int iRunner, int iFielder)
{
    if (Race_LandsFoulBy(CLEARLY_FOUL_FT) || (iRunner != BATTER_RUNNER && Runner_Get(iRunner).iBase == 3)) {
        return true;
    }
    const float fRunTime =
        TAG_UP_RUN_FT / Actor_GetRunSpeed(BATTER + iRunner) + 1.0f + g_runners.aPlans[iRunner].fReactionTime;
    const float fDaring = 0.25f * static_cast<float>(iRunner);
    return fRunTime <= fDaring + GetTimeAfterCatch(iFielder, Go(iRunner));
}

/// The batter has nothing to lose: he runs as far as he could get if the ball were dropped.
int RunOutFlyBall(int iFielder)
{
    const int iAhead = Go(BATTER_RUNNER);
    const float fDefense = g_ball.fRemainingHangTime + 1.3f + Race_GetDeliveryTime(iFielder, g_ball.vLanding, iAhead);
    return GoIf(Runner_GetTimeToBase(BATTER_RUNNER, iAhead, false, false) < fDefense, BATTER_RUNNER);
}

/// He goes as far as he can and still get back after the catch.
int GoPartWay(int iRunner, int iFielder)
{
    const int iBase = Runner_Get(iRunner).iBase;
    const float fFeet = Actor_GetRunSpeed(BATTER + iRunner) * (GetTimeAfterCatch(iFielder, iBase) - 1.5f);
    const float fLead = fFeet < PART_WAY_MIN_FT ? 0.0f : std::min(fFeet, PART_WAY_MAX_FT);
    Runner_RunPartWay(iRunner, BaseTable[iBase] + Runner_GetPathDirection(iBase) * fLead);
    return Wait(iRunner);
}

int Runner_ChooseOnFlyBall(int iRunner, int iFielder)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    const RunnerRecord& fromFirst = Runner_Get(RUNNER_FROM_FIRST);
    const bool bBatter = iRunner == BATTER_RUNNER;
    if (runner.iBase == 0 || (bBatter && runner.iBase == 1 && fromFirst.bActive && fromFirst.iBase <= 1)) {
        return 1;
    }

    bool& bTagUp = g_runners.aPlans[iRunner].bTagUp;
    if (const int iLeader = FindLeader(iRunner); iLeader >= 0) {
        bTagUp = g_runners.aPlans[iLeader].bTagUp;
    } else if (bBatter && !Runner_Get(RUNNER_FROM_SECOND).bActive && !Race_LandsFoulBy(CLEARLY_FOUL_FT)) {
        bTagUp = false;
        return RunOutFlyBall(iFielder);
    } else {
        bTagUp = IsTagUpWorthwhile(iRunner, iFielder);
    }

    if (!bTagUp) {
        return GoPartWay(iRunner, iFielder);
    }
    return bBatter ? runner.iBase : runner.iBaseAtPitch;
}

int ChooseBeforeFielding(int iRunner)
{
    if (g_ball.bInfieldFly) {
        return Runner_Get(iRunner).iBaseAtPitch;
    }
    const bool bInAir = g_ball.iPhase == BALL_IN_AIR;
    if (bInAir && g_pGame->iOuts == 2) {
        return Go(iRunner);
    }
    int iFielder = 0;
    float fSpareTime = 0.0f;
    if (bInAir && Runner_IsFlyCatchable(&iFielder, &fSpareTime)) {
        return Runner_ChooseOnFlyBall(iRunner, iFielder);
    }
    // Nobody goes on a liner until it is through the infield: one caught doubles off whoever had gone.
    if (Race_IsLinerInInfield()) {
        return Freeze(iRunner);
    }
    if (Runner_IsWayBlocked(iRunner)) {
        return Stay(iRunner);
    }
    if (!Runner_CanStayOnBase(iRunner, bInAir)) {
        return Go(iRunner);
    }
    return bInAir ? ChooseOnDroppingBall(iRunner) : ChooseOnGroundBall(iRunner);
}

/// Held up at third by his coach, he stays there until a throw or a misplay gives him a new chance.
bool IsHeldAtThird(int iRunner)
{
    const std::optional<bool> waved = Coach_WavedHome(iRunner);
    return Runner_Get(iRunner).iBase == BASE_THIRD && waved && !*waved && g_ball.iPhase != BALL_FIELDING &&
           !g_ball.bBallLoose && g_ball.iErrorKind == BALL_ERROR_NONE;
}

/// On a steal of second the man on third goes on the catcher's throw only when the sign sends him (the delayed steal
/// of home): otherwise his coach keeps him there, as the man taking the throw at second would cut it off and throw
/// home. A throw that gets away frees him.
bool IsKeptOnThirdDuringSteal(int iRunner)
{
    const bool bClean = !g_ball.bWildThrow && !g_ball.bBallLoose && g_ball.iErrorKind == BALL_ERROR_NONE;
    return iRunner == RUNNER_FROM_THIRD && Runner_Get(iRunner).iBase == BASE_THIRD && !g_ball.bBallHit && bClean &&
           Runner_Get(RUNNER_FROM_FIRST).bStealing && Manager_GetOffenseCall() != OFFENSE_DELAYED_STEAL_OF_HOME;
}

} // namespace

int Runner_ChooseTargetBase(int iRunner)
{
    if (const int iForcedBase = Runner_Get(iRunner).iForcedBase; iForcedBase > 0) {
        return iForcedBase;
    }
    if (IsHeldAtThird(iRunner) || IsKeptOnThirdDuringSteal(iRunner)) {
        return Stay(iRunner);
    }
    return g_ball.bHeldThisPlay ? ChooseAfterFielding(iRunner) : ChooseBeforeFielding(iRunner);
}

bool Runner_WouldHaveScoredAfterCatch(int iFielder)
{
    const RunnerRecord& fromThird = Runner_Get(RUNNER_FROM_THIRD);
    if (!fromThird.bActive || fromThird.iBaseAtPitch != BASE_THIRD || g_pGame->iOuts >= 2) {
        return false;
    }
    const float fThrow = Race_GetDeliveryTime(iFielder, Actor_Get(iFielder).vBodyPosition, BASE_HOME);
    return fThrow - Runner_GetTimeToBase(RUNNER_FROM_THIRD, BASE_HOME, false, false) >= -TAGGED_UP_DARING_SECONDS;
}

bool Runner_CanStayOnBase(int iRunner, bool bBallInAir)
{
    int aiForcesOnGround[RUNNER_COUNT] = {};
    if (bBallInAir) {
        Runner_FindForces(false, aiForcesOnGround);
    }
    const int iBase = Runner_Get(iRunner).iBase;
    for (int iBehind = BATTER_RUNNER; iBehind < iRunner; ++iBehind) {
        const RunnerRecord& behind = Runner_Get(iBehind);
        const int iForcedBase = bBallInAir ? aiForcesOnGround[iBehind] : behind.iForcedBase;
        if (behind.bActive && (behind.iBase == iBase || iForcedBase == iBase)) {
            return false;
        }
    }
    return true;
}
