/*
 * Judges whether a runner beats the ball to a base by setting the defense's soonest time against
 * his own. The defense's time depends on whether the ball is being thrown, loose or held. For
 * batted balls the code predicts who comes up with the ball and when, as a BallPickup that can be
 * turned into seconds and followed by a throw or a carry. Answers are worked out from the shared
 * ball, fielder and clock state at the time of the call and hold for that moment only. Home plate
 * is the origin of the ground plane.
 */
#include "field/runners/RunnerRace.h"

#include "field/ball/Throws.h"
#include "field/runners/RunnerAI.h"
#include "field/runners/RunnerShared.h"
#include "game/GameTime.h"

#include <algorithm>

namespace {

constexpr float HARD_HIT_SPEED = 25.0f;
constexpr float IN_LINE_DEGREES = 15.0f;
constexpr float READABLE_HANG_SECONDS = 1.5f;
constexpr float UNREACHABLE_BEYOND_FENCE_FT = 20.0f;
constexpr float RELAY_SECONDS = 0.2383f;
constexpr float RECEIVER_AT_BASE_FT = 8.0f;
constexpr float CUT_OFF_REACH_FT = 13.0f;
constexpr float SHALLOWEST_INFIELD_FT = 60.0f;
/// A batted ball that first comes down nearer the plate than this is a grounder, whatever its first hop looks like.
constexpr float SHORTEST_LINER_FT = 85.0f;

float GetCatchRadius()
{
    return g_aTuning[1 - g_pGame->iSideAtBat].fCatchRadius;
}

float GetDepth(int iFielder)
{
    return MATH_GroundLength(Actor_Get(iFielder).vBodyPosition);
}

float GetReactionDelay(int iFielder)
{
    return Fielder_GetReactionDelay(iFielder, g_time.fNow - g_ball.fContactTime);
}

bool IsInLineOfBall(int iFielder)
{
    const float fBearing = MATH_Heading(Actor_Get(iFielder).vBodyPosition);
    // The difference is wrapped, so bearings of 355 and 5 degrees are 10 apart, not 350.
    return MATH_Abs(MATH_WrapAngle180(fBearing - g_ball.fLandingHeading)) <= IN_LINE_DEGREES;
}

bool CanStillCutOff(int iFielder)
{
    if (GetDepth(iFielder) <= MATH_GroundLength(g_ball.vPosition)) {
        return false;
    }
    const float fToBall = MATH_GroundDistance(Actor_Get(iFielder).vBodyPosition, g_ball.vPosition);
    // Out of line he still counts within about 1.41 catch radii of the ball, the root of the 2
    // here.
    return IsInLineOfBall(iFielder) || MATH_Square(fToBall) <= 2.0f * MATH_Square(GetCatchRadius());
}

std::optional<BallPickup> FindShallowestInterception(float fBallSpeed, bool (*isCandidate)(int))
{
    std::optional<BallPickup> best;
    for (int iFielder = PITCHER; iFielder <= RIGHT_FIELDER; ++iFielder) {
        // Ranked by depth, not by time: a shallower man who can get there wins over a deeper one
        // who would be sooner. Testing the depth first spares the interception for men who could
        // not win.
        if (iFielder == CATCHER || !isCandidate(iFielder) || (best && GetDepth(iFielder) >= GetDepth(best->iFielder))) {
            continue;
        }
        BallPickup pickup{.iFielder = iFielder};
        if (Fielder_InterceptBall(iFielder, fBallSpeed, &pickup.fCatchTime, &pickup.vPoint.x, &pickup.vPoint.z)) {
            best = pickup;
        }
    }
    return best;
}

/// The defense's time to a base while a throw is in the air.
float GetTimeByThrowInFlight(int iBase)
{
    const int iReceiver = Fielder_GetReceiver();
    const Vector3& vCatch = g_fielders.vThrowTarget;
    float fTime = std::max(0.0f, g_ball.fCatchTime - g_time.fNow);
    // A receiver within 8 ft of the base needs no second throw; otherwise his relay or his run is
    // added.
    if (iReceiver >= 0 && MATH_GroundDistance(vCatch, BaseTable[iBase]) > RECEIVER_AT_BASE_FT) {
        fTime += Race_GetDeliveryTime(iReceiver, vCatch, iBase, RELAY_SECONDS);
    }

    const int iCutOffMan = Fielder_GetCutOffTarget();
    const float fBallSpeed = Race_GetBallGroundSpeed();
    // The speed test keeps a ball with no ground speed from dividing by zero below. The cut-off
    // changes the answer only when it gets the ball there sooner.
    if (iCutOffMan >= 0 && fBallSpeed > 0.0f && Fielder_GetCutOffHeight() < CUT_OFF_REACH_FT) {
        const Vector3 vCutOff = Fielder_GetCutOffPoint();
        const float fFlight = MATH_GroundDistance(g_ball.vPosition, vCutOff) / fBallSpeed;
        fTime = std::min(fTime, fFlight + Race_GetDeliveryTime(iCutOffMan, vCutOff, iBase, RELAY_SECONDS));
    }
    return fTime;
}

float GetDefenseTime(int iBase)
{
    if (g_ball.iPhase == BALL_FIELDING && !g_ball.bDetached) {
        return GetTimeByThrowInFlight(iBase);
    }
    if (g_ball.iHolder < 0) {
        // With the ball loose, the fielder nearest to where it is now is taken to fetch it, with
        // no allowance for its rolling on.
        const BallPickup pickup = Race_GetPickupAt(g_ball.vPosition);
        return Race_GetPickupTime(pickup) + Race_GetDeliveryTime(pickup.iFielder, pickup.vPoint, iBase);
    }
    return std::min(Actor_GetTimeToPoint(g_ball.iHolder, BaseTable[iBase].x, BaseTable[iBase].z),
                    Ball_EstimateThrowTime({.vTarget = BaseTable[iBase], .iKind = THROW_SOONEST}));
}

} // namespace

float Race_GetThrowTime(int iFielder, const Vector3& vFrom, int iBase)
{
    return Ball_EstimateThrowTimeFrom({.vTarget = BaseTable[iBase], .iKind = THROW_SOONEST}, iFielder, vFrom);
}

float Race_GetCarryTime(int iFielder, const Vector3& vFrom, int iBase)
{
    return MATH_GroundDistance(vFrom, BaseTable[iBase]) / Actor_GetRunSpeed(iFielder);
}

float Race_GetDeliveryTime(int iFielder, const Vector3& vFrom, int iBase, float fWindUp)
{
    // The wind-up burdens only the throw: 1.2 + 0.24 seconds against a carry of 1.3 gives 1.3, so
    // he runs it there.
    return std::min(Race_GetThrowTime(iFielder, vFrom, iBase) + fWindUp, Race_GetCarryTime(iFielder, vFrom, iBase));
}

float Race_GetDeliveryHomeByFirst(int iFielder, const Vector3& vFrom)
{
    return Race_GetDeliveryTime(iFielder, vFrom, BASE_FIRST) +
           Race_GetDeliveryTime(FIRST_BASEMAN, BaseTable[BASE_FIRST], BASE_HOME, RELAY_SECONDS);
}

float Race_GetPickupTime(const BallPickup& pickup)
{
    // The catch time of an interception already holds the reaction delay, so it is added only when
    // just a distance is known. A fielder already on the spot does not pay it.
    const bool bHasToReact = pickup.fCatchTime == 0.0f && pickup.fDistance > 0.0f;
    return pickup.fCatchTime + pickup.fDistance / Actor_GetRunSpeed(pickup.iFielder) +
           (bHasToReact ? GetReactionDelay(pickup.iFielder) : 0.0f) + RACE_RELEASE_SECONDS;
}

BallPickup Race_GetPickupAt(const Vector3& vPoint)
{
    BallPickup pickup{.vPoint = {vPoint.x, 0.0f, vPoint.z}};
    pickup.iFielder = Runner_FindNearestFielder(vPoint.x, vPoint.z, &pickup.fDistance);
    return pickup;
}

std::optional<BallPickup> Race_FindLandingPickup()
{
    if (g_ball.iPhase != BALL_IN_AIR || g_ball.fRemainingHangTime <= READABLE_HANG_SECONDS) {
        return std::nullopt;
    }
    return Race_GetPickupAt(g_ball.vLanding);
}

std::optional<BallPickup> Race_FindHardHitPickup(float fBallSpeed)
{
    return FindShallowestInterception(fBallSpeed, CanStillCutOff);
}

std::optional<BallPickup> Race_FindPickupInLine(float fBallSpeed)
{
    return FindShallowestInterception(fBallSpeed, IsInLineOfBall);
}

float Race_GetBallGroundSpeed()
{
    return MATH_GroundLength(g_ball.vVelocity);
}

bool Race_IsLinerInInfield()
{
    // Runner_IsFlyCatchable turns down hang times under the same 1.5 seconds, so no ball is both a
    // liner here and a catchable fly there.
    return g_ball.iPhase == BALL_IN_AIR && g_ball.bLandingInsidePark && g_ball.fHangTime < READABLE_HANG_SECONDS &&
           MATH_GroundLength(g_ball.vLanding) >= SHORTEST_LINER_FT &&
           !Runner_IsBallPastInfield(g_ball.vPosition, g_ball.fLandingHeading);
}

bool Race_IsHardHit()
{
    return !g_ball.bHitWall && Race_GetBallGroundSpeed() >= HARD_HIT_SPEED;
}

Vector3 Race_GetBallPointAhead(float fSeconds)
{
    // The ball is taken to keep its present velocity, with no bounce, gravity or friction.
    const Vector3 vAhead = g_ball.vPosition + g_ball.vVelocity * fSeconds;
    return {vAhead.x, 0.0f, vAhead.z};
}

bool Race_LandsFoulBy(float fFeet)
{
    // The foul lines run along positive x and z, so a landing at x = -12 is foul by 12 ft and
    // passes a limit of 10.
    return g_ball.vLanding.x < -fFeet || g_ball.vLanding.z < -fFeet;
}

bool Race_MayLeaveParkFair()
{
    // Fair headings run from 0 to 90 degrees, so this allows 25 degrees of foul ground on either
    // side: 340 and 110 pass, 330 and 120 do not.
    return g_ball.fLandingHeading > 335.0f || g_ball.fLandingHeading < 115.0f;
}

bool Runner_GetSafetyMargin(int iRunner, int iBase, float* pfMargin, bool bAddReaction)
{
    // A defense time of 4.2 against the runner's 3.9 leaves a margin of 0.3, and a tie counts as
    // making it. Other runners in his way are left out of it.
    const float fMargin = GetDefenseTime(iBase) - Runner_GetTimeToBase(iRunner, iBase, bAddReaction, false);
    if (pfMargin) {
        *pfMargin = fMargin;
    }
    return fMargin >= 0.0f;
}

bool Runner_IsFlyCatchable(int* piFielder, float* pfSpareTime)
{
    const bool bOutOfReach = !g_ball.bLandingInsidePark && g_ball.fDistanceBeyondFence > UNREACHABLE_BEYOND_FENCE_FT;
    // A return here leaves both outputs untouched, while a false at the end has filled them in.
    if (bOutOfReach || g_ball.fHangTime < READABLE_HANG_SECONDS) {
        return false;
    }
    const BallPickup pickup = Race_GetPickupAt(g_ball.vLanding);
    *piFielder = pickup.iFielder;
    *pfSpareTime = g_ball.fRemainingHangTime;
    if (pickup.fDistance <= 1.0f) {
        return true;
    }
    const float fRunTime = (pickup.fDistance - 2.0f * GetCatchRadius()) / Actor_GetRunSpeed(pickup.iFielder);
    *pfSpareTime -= fRunTime + GetReactionDelay(pickup.iFielder);
    return *pfSpareTime >= 0.0f;
}

bool Runner_IsBallPastInfield(const Vector3& vPoint, float fHeading)
{
    const float fDepth = MATH_GroundLength(vPoint);
    // Short of 60 ft a ball does not count as past, however far in the infielders play.
    if (fDepth < SHALLOWEST_INFIELD_FT) {
        return false;
    }
    const auto isPast = [fDepth](int iOne, int iOther) { return GetDepth(iOne) < fDepth && GetDepth(iOther) < fDepth; };
    // The heading picks two infielders, and both must be shallower than the ball: first and second
    // basemen below 30 or above 300, second baseman and shortstop from 30 up to 60, third baseman
    // and shortstop from 60 to 300.
    if (fHeading < 30.0f || fHeading > 300.0f) {
        return isPast(FIRST_BASEMAN, SECOND_BASEMAN);
    }
    return fHeading >= 60.0f ? isPast(THIRD_BASEMAN, SHORTSTOP) : isPast(SECOND_BASEMAN, SHORTSTOP);
}

int Runner_FindNearestFielder(float fX, float fZ, float* pfDistance)
{
    const Vector3 vPoint{fX, 0.0f, fZ};
    // Beginning with the pitcher means some fielder is always found; a tie keeps the lower number.
    int iNearest = PITCHER;
    float fNearest = MATH_GroundDistance(Actor_Get(PITCHER).vBodyPosition, vPoint);
    for (int iFielder = CATCHER; iFielder <= RIGHT_FIELDER; ++iFielder) {
        const float fDistance = MATH_GroundDistance(Actor_Get(iFielder).vBodyPosition, vPoint);
        if (fDistance < fNearest) {
            iNearest = iFielder;
            fNearest = fDistance;
        }
    }
    if (pfDistance) {
        *pfDistance = fNearest;
    }
    return iNearest;
}

bool Fielder_InterceptBall(int iFielder, float fBallSpeed, float* pfTime, float* pfX, float* pfZ)
{
    const float fReaction = GetReactionDelay(iFielder);
    const float fRunSpeed = Actor_GetRunSpeed(iFielder);
    const float fReach = GetCatchRadius();
    const Vector3& vFielder = Actor_Get(iFielder).vBodyPosition;
    // The ball keeps moving while he reacts, so the geometry starts from where it will be by then.
    const Vector3 vStart = Race_GetBallPointAhead(fReaction);
    const Vector3 vPath = MATH_HeadingVector(g_ball.fLandingHeading);

    const float fAlong = MATH_Dot(vFielder - vStart, vPath);
    const float fToPath = std::max(0.0f, MATH_GroundDistance(vFielder, vStart + vPath * fAlong) - fReach) / fRunSpeed;
    // Here fToPath is the seconds he needs to reach the ball's line. If he is 60 ft along it and
    // the ball does 40 ft/s, 1 second is in time (40 ft) and 2 are too late (80 ft). A ball
    // already past him makes fAlong negative and fails. The outputs are not written on failure.
    if (fToPath * fBallSpeed > fAlong) {
        return false;
    }
    // Once in the ball's line he charges it.
    const float fCharge = std::max(0.0f, fAlong - fReach) / (fBallSpeed + fRunSpeed);
    const Vector3 vMeeting = vStart + vPath * (fBallSpeed * fCharge);
    *pfTime = fReaction + fToPath + fCharge;
    *pfX = vMeeting.x;
    *pfZ = vMeeting.z;
    return true;
}
