/*
 * Moves the ball one game step at a time through air, bounce and roll, and settles what a landing
 * or a wall means for the play. A step applies gravity and then looks for a catch; only an
 * uncaught ball goes on to roll, touch the ground or come down in the stands. The phase in g_ball
 * decides how a contact is taken. The travel estimates at the end run the same bounce rules on
 * local values and leave the ball untouched.
 */
#include "field/ball/BallFlight.h"

#include "field/ball/Ball.h"
#include "field/ball/Catches.h"
#include "field/ball/FieldMarkers.h"
#include "field/ball/PlayContext.h"
#include "field/ball/Throws.h"
#include "field/fielders/FielderAI.h"
#include "field/officials/Umpire.h"
#include "field/park/ParkWalls.h"
#include "field/runners/Runner.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"
#include "game/PlayEventCodes.h"
#include "game/PlayMoments.h"
#include "game/Practice.h"
#include "league/GameDay.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float MAX_BOUNCE_HEIGHT_FT = 8.5f;
constexpr float MIN_BOUNCE_SPEED = 3.0f;
constexpr float MIN_ROLLING_SPEED = 4.0f;

/// A ball that has got away slows down this much sooner, and bounces as much less.
constexpr float WILD_BALL_DRAG = 1.4f;

/// The seats rise half a foot for every foot behind the wall.
constexpr float STANDS_SLOPE = 0.5f;

constexpr float PREDICTION_STEP_SECONDS = 0.04f;
constexpr int MAX_PREDICTED_ROLL_STEPS = 2000;
constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

// Picks the surface from x and z, the distances along the two foul lines. A ball at (200, 50) is
// well inside fair ground beyond the infield, so it bounces less and slows sooner than one at
// (200, 5), near the line, which gets the plain outfield values.
GroundSurface GetSurfaceAt(const Vector3& vPoint)
{
    const float fNear = std::min(vPoint.x, vPoint.z);
    if (fNear > -3.0f && std::max(vPoint.x, vPoint.z) < 140.0f) {
        return g_ball.infield;
    }
    const GroundSurface& outfield = g_ball.outfield;
    return fNear > 10.0f ? GroundSurface{0.75f * outfield.fBounce, 1.7f * outfield.fFriction} : outfield;
}

/// The upward speed after a bounce: the steeper the fall, in degrees from level, the less of it is kept.
float GetReboundSpeed(const GroundSurface& surface, float fVerticalSpeed, float fDescent)
{
    // A fall at 40 ft/s and 45 degrees onto a bounce of 0.5 comes back at 40 * 0.5 * 0.75 = 15
    // ft/s; straight down it would be 10.
    return -fVerticalSpeed * surface.fBounce * (1.0f - 0.5f * fDescent / 90.0f);
}

float GetDescentAngle(float fGroundSpeed, float fVerticalSpeed)
{
    return std::atan2(-fVerticalSpeed, fGroundSpeed) * DEGREES_PER_RADIAN;
}

float GetSkidFactor(const GroundSurface& surface)
{
    return 1.0f - 0.05f * surface.fFriction;
}

void ScaleGroundSpeed(float fFactor)
{
    g_ball.vVelocity.x *= fFactor;
    g_ball.vVelocity.z *= fFactor;
}

bool IsFair(const Vector3& vPoint)
{
    return Stadium_IsFair(vPoint.x, vPoint.y, vPoint.z);
}

// ---- Beyond the walls

void ShowShadowOverField()
{
    const Vector3& vBall = g_ball.vPosition;
    const Vector3& vWall = g_ball.vWallPoint;
    // The larger coordinate tells which way the ball lies from home, and it is back over the field
    // once that coordinate is less than the wall point's.
    if (g_ball.bThrownBack && (vBall.x > vBall.z ? vBall.x < vWall.x : vBall.z < vWall.z)) {
        Cursor_Show(MARKER_BALL_SHADOW, true);
    }
}

void Vanish()
{
    g_ball.bVisible = false;
    g_ball.vVelocity = {};
}

void CheckStands()
{
    const Vector3& vWall = g_ball.vWallPoint;
    const bool bLive = g_ball.iPhase == BALL_IN_AIR || g_ball.iPhase == BALL_ON_GROUND;
    // The seats' height grows with the distance past the crossing point: behind a 10 ft wall, a
    // ball 20 ft on comes down at 20 ft. A dead foul ball may also vanish here, but it changes
    // nothing in the play.
    if (!g_ball.bBeyondWalls || !g_ball.bVisible || !(bLive || Ball_IsDead(DEAD_FOUL_BALL)) ||
        g_ball.vPosition.y >= vWall.y + STANDS_SLOPE * MATH_GroundDistance(g_ball.vPosition, vWall)) {
        return;
    }
    Vanish();
    if (!bLive) {
        return;
    }
    Moments_Raise({.iKind = MOMENT_BALL_COMES_DOWN});
    // A ball already on the ground bounced before it left the park, so it can't be a home run. One
    // still in the air is judged by where it crossed the wall line.
    if (g_ball.iPhase == BALL_ON_GROUND) {
        Ball_GroundRuleDouble();
    } else if (vWall.x > 0.0f && vWall.z > 0.0f) {
        Ball_HomeRun(false);
    } else {
        Ball_FoulBall();
    }
}

// ---- Fair or foul

void CallFair()
{
    Umpire_SignalFairFoul();
    g_ball.bBallInAir = false;
    Runner_ComputeForces();
    Runner_OrderAll(ORDER_BALL_LANDED);
}

void EndPracticeSwingSoon()
{
    if (Ball_IsMode(GAME_MODE_HOME_RUN_DERBY) || Ball_IsMode(GAME_MODE_BATTING_PRACTICE)) {
        Game_SetPostPlayDelay(POST_PLAY_SHORT);
    }
}

/// Fair or foul is settled where the ball lands, so short of the bags it is kept on that side of the line.
void LandFair()
{
    const Vector3& vBall = g_ball.vPosition;
    Vector3& vVelocity = g_ball.vVelocity;
    // A ball landing just inside the line and drifting across it loses only the sideways part of
    // its speed and runs on parallel to the line. From the bag outward it may still roll into foul
    // ground.
    if (vVelocity.z < 0.0f && vBall.x < BASE_PATH_FT) {
        vVelocity.z = 0.0f;
    }
    if (vVelocity.x < 0.0f && vBall.z < BASE_PATH_FT) {
        vVelocity.x = 0.0f;
    }
    CallFair();
    if (g_ball.bBeyondWalls) {
        Ball_HomeRun(false);
    } else {
        g_pitch.iLandingCall = LANDING_FAIR;
    }
}

void LandFoul()
{
    Ball_FoulBall();
    if (g_ball.bBeyondWalls) {
        return;
    }
    const Vector3& vBall = g_ball.vPosition;
    Vector3& vVelocity = g_ball.vVelocity;
    // The mirror of the fair case, so that a ball called foul doesn't roll into fair ground. Here
    // there is no limit at the bags.
    if (vVelocity.z > 0.0f && vBall.x > 0.0f) {
        vVelocity.z = 0.0f;
    }
    if (vVelocity.x > 0.0f && vBall.z > 0.0f) {
        vVelocity.x = 0.0f;
    }
    Umpire_SignalFairFoul();
}

void LandBattedBall()
{
    const bool bFair = IsFair(g_ball.vLanding);
    if (Ball_IsMode(GAME_MODE_BATTING_PRACTICE)) {
        PB_GetPitchResult(nullptr, &g_practice.iResult, nullptr);
        // The pitch result has just been written to iResult, so the foul must be put in after it,
        // and a kept result stands even for a foul.
        if (!bFair && g_practice.iResult != RESULT_PRACTICE_KEPT) {
            g_practice.iResult = RESULT_FOUL;
        }
    }

    // Set before the fair or foul handling, so that a phase set there isn't overwritten.
    g_ball.iPhase = BALL_ON_GROUND;
    bFair ? LandFair() : LandFoul();
    if (g_ball.bBeyondWalls) {
        Vanish();
    } else {
        Moments_Raise({.iKind = MOMENT_BALL_BOUNCES, .vPlace = g_ball.vPosition});
    }
    Moments_Raise({.iKind = MOMENT_BALL_COMES_DOWN});
    EndPracticeSwingSoon();
}

// ---- On the ground

/// Lifts a ball that touches the mound onto it.
bool RestOnMound()
{
    g_ball.bOnMound = GameDay_GetMoundHeight(g_ball.vPosition, g_ball.fRadius);
    return g_ball.bOnMound;
}

void Roll()
{
    g_ball.vPosition.y = g_ball.fRadius;
    RestOnMound();
    if (g_ball.iPhase != BALL_FIELDING) {
        const float fFriction = GetSurfaceAt(g_ball.vPosition).fFriction * (g_ball.bWildThrow ? WILD_BALL_DRAG : 1.0f);
        // With a friction of 0.6 and a step of 0.05 s the ball keeps 0.97 of its speed. The floor
        // at 0 stops a long step from reversing it. A thrown ball skips this and keeps its pace.
        ScaleGroundSpeed(std::max(1.0f - g_time.fStep * fFriction, 0.0f));
    }
    // Friction takes a share of the speed, which alone would never bring it to 0, so a slow ball
    // is stopped outright.
    if (MATH_GroundLength(g_ball.vVelocity) < MIN_ROLLING_SPEED) {
        ScaleGroundSpeed(0.0f);
    }
}

/// True when the ball rolls from here on.
bool Bounce(const Vector3& vStep, bool bDeadened)
{
    GroundSurface surface = GetSurfaceAt(g_ball.vPosition);
    if (bDeadened) {
        surface.fBounce /= WILD_BALL_DRAG;
    }
    float& fRise = g_ball.vVelocity.y;
    // The angle comes from the step's movement, not the present velocity, because landing may
    // since have zeroed part of the ground speed.
    fRise = GetReboundSpeed(surface, fRise, GetDescentAngle(MATH_GroundLength(vStep), vStep.y));
    ScaleGroundSpeed(GetSkidFactor(surface));
    return Ball_SettleBounce(fRise, g_ball.vPosition.y, g_ball.fRadius);
}

void TouchGround(const Vector3& vStep)
{
    g_ball.bBounced = true;
    Moments_Raise({.iKind = MOMENT_BALL_TOUCHES_GROUND});
    Moments_Raise(
        {.iKind = MOMENT_PLAY_EVENT_AT_PLACE, .vPlace = g_ball.vPosition, .iValue = PLAY_EVENT_GROUND_CONTACT});
    Cursor_Show(MARKER_LANDING, false);

    // Read before the landing below, which changes the phase: the first bounce of a batted ball is
    // never deadened.
    const bool bDeadened = g_ball.iPhase == BALL_ON_GROUND && g_ball.bWildThrow;
    if (g_ball.iPhase == BALL_IN_AIR) {
        LandBattedBall();
    } else if (g_ball.iPhase == BALL_ON_GROUND && g_ball.bBeyondWalls) {
        Vanish();
        Ball_GroundRuleDouble();
    }

    float& fHeight = g_ball.vPosition.y;
    // Mirrors the depth below ground into height above it: with a radius of 0.33, a centre at 0.2
    // goes to 0.46. A ball on the mound has already been lifted, and mirroring would push it back
    // down.
    if (!g_ball.bOnMound) {
        fHeight = 2.0f * g_ball.fRadius - fHeight;
    }
    g_ball.bRolling = g_ball.iPhase == BALL_FIELDING ? Ball_BounceThrownBall(g_ball.vVelocity, fHeight, g_ball.fRadius)
                                                     : Bounce(vStep, bDeadened);
    if (g_ball.bRolling && !g_ball.bOnMound) {
        fHeight = g_ball.fRadius;
    }
}

// ---- Looking ahead

/// A ball followed along the ground until it has gone so far or for so long.
struct Travel {
    float fDistanceLimit = NO_LIMIT;
    float fTimeLimit = NO_LIMIT;
    float fDistance = 0.0f;
    float fTime = 0.0f;

    /// False when that took it to a limit.
    bool Advance(float fSpeed, float fSeconds)
    {
        const bool bOutOfTime = fTime + fSeconds >= fTimeLimit;
        if (bOutOfTime) {
            fSeconds = fTimeLimit - fTime;
        }
        // The step is cut to end exactly at the limit: at 90 of 100 ft and 50 ft/s, a step of 0.4
        // s becomes 0.2 s. Time is cut first, so the distance is tested against the seconds that
        // are really left.
        const bool bThere = fSpeed > 0.0f && fDistance + fSpeed * fSeconds >= fDistanceLimit;
        if (bThere) {
            fSeconds = (fDistanceLimit - fDistance) / fSpeed;
        }
        fTime += fSeconds;
        fDistance += fSpeed * fSeconds;
        return !bOutOfTime && !bThere;
    }
};

/// True when the ball stops short of the travel's limit.
bool FollowBall(Travel& travel, float fSpeed, float fRise, float fHeight)
{
    // The surface at the landing point serves for the whole path, even if the ball would cross
    // onto another.
    const GroundSurface surface = GetSurfaceAt(g_ball.vLanding);
    bool bRolling = false;
    for (int iBounce = 0; iBounce < MAX_PREDICTED_BOUNCES && !bRolling; ++iBounce) {
        const float fFlight = Ball_GetFallTime(fRise, fHeight - g_ball.fRadius);
        if (!travel.Advance(fSpeed, fFlight)) {
            return false;
        }
        const float fImpact = fRise - GRAVITY * fFlight;
        fRise = GetReboundSpeed(surface, fImpact, GetDescentAngle(fSpeed, fImpact));
        fSpeed *= GetSkidFactor(surface);
        fHeight = g_ball.fRadius;
        bRolling = Ball_SettleBounce(fRise, fHeight, g_ball.fRadius);
    }

    const float fSlowdown = std::max(1.0f - PREDICTION_STEP_SECONDS * surface.fFriction, 0.0f);
    // The step count ends the loop after 80 s at most, even where friction is 0 and the speed
    // never falls.
    for (int iStep = 0; iStep < MAX_PREDICTED_ROLL_STEPS && fSpeed >= MIN_ROLLING_SPEED; ++iStep) {
        if (!travel.Advance(fSpeed, PREDICTION_STEP_SECONDS)) {
            return false;
        }
        fSpeed *= fSlowdown;
    }
    return true;
}

} // namespace

// The displacement must come from the velocity before this call, since gravity is added to that
// velocity here. The half-step term then makes the height exact: rising at 10 ft/s for 0.1 s gives
// 1 - 0.161 = 0.839 ft. A rolling ball keeps its height.
void Ball_StepFlightOnly(const Vector3& vDisplacement)
{
    g_ball.vLastPosition = g_ball.vPosition;
    g_ball.vPosition.x += vDisplacement.x;
    g_ball.vPosition.z += vDisplacement.z;
    if (!g_ball.bRolling) {
        const float fStep = g_time.fStep;
        g_ball.vVelocity.y -= GRAVITY * fStep;
        g_ball.vPosition.y += vDisplacement.y - 0.5f * GRAVITY * fStep * fStep;
    }
}

void Ball_StepPhysics()
{
    const Vector3 vStep = g_ball.vVelocity * g_time.fStep;
    Ball_StepFlightOnly(vStep);
    if (Ball_CheckCatches()) {
        Ball_CheckBasePlays();
        return;
    }
    ShowShadowOverField();
    if (g_ball.bRolling) {
        Roll();
        return;
    }

    if (g_ball.iPhase == BALL_IN_AIR && Ball_IsMode(GAME_MODE_HOME_RUN_DERBY)) {
        g_pGame->derbyProgress.nLastDistance = static_cast<int>(MATH_GroundLength(g_ball.vPosition));
    }
    // The mound is tested first, so bOnMound is brought up to date on every step that gets this
    // far, even when the ball is high above the ground.
    if (RestOnMound() || g_ball.vPosition.y <= g_ball.fRadius) {
        TouchGround(vStep);
    } else {
        CheckStands();
    }
}

void Ball_HitWall()
{
    Moments_Raise({.iKind = MOMENT_BALL_HITS_WALL, .vPlace = g_ball.vPosition});
    Cursor_Show(MARKER_LANDING, false);

    // Only a batted ball that has touched nothing yet can be a home run this way. It returns
    // before the fielders are sent to chase.
    const bool bOffFoulPole = g_ball.iPhase == BALL_IN_AIR && Stadium_BallAboveStep();
    Stadium_ReflectBallOffWall(bOffFoulPole);
    Moments_Raise({.iKind = MOMENT_BALL_REBOUNDS});
    if (bOffFoulPole) {
        Ball_HomeRun(true);
        Umpire_SignalFairFoul();
        return;
    }

    Moments_Raise({.iKind = MOMENT_BALL_OFF_WALL});
    Fielder_SetSimpleChase();
    if (g_ball.iPhase != BALL_IN_AIR) {
        return;
    }
    // For a fly ball the wall counts as the landing, so fair or foul is judged at the wall point
    // and not at the predicted landing. A ball that had already landed keeps its earlier call.
    g_ball.iPhase = BALL_ON_GROUND;
    if (IsFair(g_ball.vWallPoint)) {
        CallFair();
        g_pitch.iLandingCall = LANDING_FAIR;
        EndPracticeSwingSoon();
    } else {
        Ball_FoulBall();
    }
}

bool Ball_SettleBounce(float& fRise, float fHeight, float fGround)
{
    // Caps the rise so the bounce peaks no higher than 8.5 ft: from 0.5 ft up, at most about 22.7
    // ft/s. At or above 8.5 ft no rise is left.
    fRise = std::min(fRise, std::sqrt(2.0f * GRAVITY * std::max(MAX_BOUNCE_HEIGHT_FT - fHeight, 0.0f)));
    // A weak bounce alone isn't enough: the ball must also be within about 4 ft of its resting
    // height, or it would start to roll in mid-air.
    const bool bRolls = fRise < MIN_BOUNCE_SPEED && fHeight < fRise * g_time.fStep + fGround + 4.0f;
    if (bRolls) {
        fRise = 0.0f;
    }
    return bRolls;
}

// Takes the later root of the height equation, with upward speed positive: dropped from rest at
// 16.1 ft, the ball lands after 1 s. The floors give a real, non-negative time even when the
// height is below 0.
float Ball_GetFallTime(float fVerticalSpeed, float fHeight)
{
    const float fSquare = std::max(fVerticalSpeed * fVerticalSpeed + 2.0f * GRAVITY * fHeight, 0.0f);
    return std::max((fVerticalSpeed + std::sqrt(fSquare)) / GRAVITY, 0.0f);
}

float Ball_GroundTravelTime(float fDistance, float fSpeed, float fVerticalSpeed, float fHeight)
{
    if (fDistance <= 0.0f) {
        return 0.0f;
    }
    Travel travel{.fDistanceLimit = fDistance};
    const bool bStops = FollowBall(travel, fSpeed, fVerticalSpeed, fHeight);
    // A ball that stops short still gets a finite time, as if it crept on at 4 ft/s: 10 ft short
    // adds 2.5 s.
    return travel.fTime + (bStops ? (fDistance - travel.fDistance) / MIN_ROLLING_SPEED : 0.0f);
}

float Ball_GroundTravelDistance(float fSeconds, float fSpeed, float fVerticalSpeed, float fHeight)
{
    // A negative time counts as 0 and gives 0 ft. Whether the ball stopped or ran out of time
    // doesn't matter here, as the distance covered is the answer in both cases.
    Travel travel{.fTimeLimit = std::max(fSeconds, 0.0f)};
    FollowBall(travel, fSpeed, fVerticalSpeed, fHeight);
    return travel.fDistance;
}
