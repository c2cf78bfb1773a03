#include "field/ball/BatContact.h"

#include "base/Trace.h"
#include "field/ball/Ball.h"
#include "field/ball/BallFlight.h"
#include "field/ball/FieldMarkers.h"
#include "field/ball/Launch.h"
#include "field/ball/PitchFlight.h"
#include "field/ball/PlayContext.h"
#include "field/fielders/FielderAI.h"
#include "field/fielders/HumanFielding.h"
#include "field/park/ParkWalls.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "field/runners/RunnerAI.h"
#include "game/Batter.h"
#include "game/GameTime.h"
#include "game/History.h"
#include "game/NetworkPlay.h"
#include "game/PitchBat.h"
#include "game/PlayEventCodes.h"
#include "game/PlayMoments.h"
#include "game/Practice.h"
#include "game/Scoring.h"

#include <algorithm>

namespace {

/// Of a right-handed batter; a left-handed one's is across the plate.
constexpr Vector3 BAT_PIVOT = {2.1213f, 0.0f, -2.1213f};

// Seconds from the start of a swing.
constexpr float SWEEP_START = 0.1f;
constexpr float SWEEP_LATE = 0.21667f;
constexpr float SWEEP_END = 0.2333f;

/// A batted ball in the air this long takes its whole hook or slice; a shorter one bends less.
constexpr float FULL_BEND_SECONDS = 2.0f;

constexpr float BAT_DEGREES_PER_SECOND = 1350.0f;
constexpr float BAT_HALF_WIDTH_FT = 1.0f / 6.0f;
constexpr int MAX_CONTACT_ROUNDS = 20;

constexpr int INFIELD_FLY_DELAY_MS = 800;
constexpr float GLOVE_HEIGHT_FT = 4.0f;

/// 1 for a right-handed batter and -1 for a left-handed one, whose swing is its mirror image.
float GetBatterSign()
{
    return g_batter.bBatsLeft ? -1.0f : 1.0f;
}

/// 90 points back at the catcher, 0 across the plate and -90 out to centre field.
float GetBatAngle(float fTime)
{
    const float fSwung = fTime - g_batter.swing.fStartTime;
    return fSwung >= SWEEP_END ? -90.0f : 90.0f - BAT_DEGREES_PER_SECOND * std::max(fSwung - SWEEP_START, 0.0f);
}

bool CheckPersonsSwing()
{
    const SwingState& swing = g_batter.swing;
    if (swing.fStartTime == NO_SWING || swing.bBunt || !Side_PersonBats(*g_pGame->pBatting)) {
        return false;
    }
    if (g_ball.bContactComputed) {
        return g_ball.fSwingContactTime > 0.0f && g_ball.fSwingContactTime <= g_time.fNow && !swing.bChecked;
    }
    g_ball.bContactComputed = true;
    const BatContact contact = BallBatContact();
    const auto resolve = Ball_IsMode(GAME_MODE_HOME_RUN_DERBY) ? PB_ResolveDerbySwing : PB_ResolveSwing;
    const bool bHit = resolve(g_pGame, contact.fHitAngle, contact.fAlong) != RESULT_STRIKE;
    g_ball.fSwingContactTime = bHit ? contact.fTime : -1.0f;
    return false;
}

/// Bunts and the computer's swings meet the ball over the plate.
bool CheckContactAtPlate()
{
    if (g_ball.bContactChecked || g_pitch.fTimeToPlate > 0.0f) {
        return false;
    }
    g_ball.bContactChecked = true;

    SwingState& swing = g_batter.swing;
    const bool bContact =
        Side_PersonBats(*g_pGame->pBatting)
            ? swing.bBunt && Task_IsBunt(Actor_Get(BATTER).iCurrentTask) && PB_ResolveBunt(g_pGame) != RESULT_STRIKE
            : swing.bComputerSwings && swing.bComputerContact;
    if (bContact) {
        swing.bBunted = swing.bBunt;
    }
    return bContact;
}

void MeasureLanding()
{
    const Vector3& vLanding = g_ball.vLanding;
    g_ball.bLandingInsidePark = Stadium_IntersectWalls(vLanding.x, vLanding.y, vLanding.z);
    g_ball.fLandingHeading = MATH_Heading(vLanding);
    g_ball.fDistanceBeyondFence = MATH_GroundLength(vLanding) - Stadium_GetFenceDistance(g_ball.fLandingHeading);
}

/// Fouled back too fast, or too far into the seats, for anybody to try for it.
bool IsUncatchableFoul()
{
    const bool bBehindPlate = g_ball.fLandingHeading > 120.0f && g_ball.fLandingHeading < 330.0f;
    const bool bInSeats = !g_ball.bLandingInsidePark && g_ball.fDistanceBeyondFence > 5.0f;
    return !g_batter.swing.bBunted && bBehindPlate && (g_ball.fHangTime < 1.0f || bInSeats);
}

void StartRunners()
{
    Runner_ClearStealPlans();
    if (IsUncatchableFoul()) {
        g_ball.iDisplayKind = BALL_DISPLAY_PITCH;
        g_ball.bUncatchableFoul = true;
        Ball_FoulBall();
        return;
    }
    Runner_MakeBatterRunner();
    Runner_ComputeForces();
    Runner_OrderAll(ORDER_BALL_IN_PLAY);
    if (!Ball_IsMode(GAME_MODE_PITCHING_PRACTICE)) {
        Ball_FieldTakesOver();
    }
}

void StartPlayForMode()
{
    int iResult = RESULT_STRIKE;
    PB_GetPitchResult(nullptr, &iResult, nullptr);
    switch (g_pGame->iMode) {
    case GAME_MODE_HOME_RUN_DERBY: break;
    case GAME_MODE_BATTING_PRACTICE:
        if (g_aTuning[0].bPracticeAnnouncer) {
            Moments_Raise({.iKind = MOMENT_PRACTICE_PITCH_NAMED, .iValue = g_pitch.plan.iType});
        }
        break;
    case GAME_MODE_PITCHING_PRACTICE:
        StartRunners();
        g_practice.iResult = iResult;
        if (iResult != RESULT_FOUL) {
            Ball_ClearCount();
        }
        break;
    default: StartRunners(); break;
    }
}

bool IsLinerAtPitcher(const Vector3& vStep)
{
    const Vector3& vVelocity = g_ball.vVelocity;
    return MATH_Abs(vStep.x - vStep.z) < 0.4f && vVelocity.y > -8.0f && vVelocity.y < 12.0f && vVelocity.x > 75.0f;
}

/// Where the ball is over the ground after so many seconds, were there no wind.
Vector3 GetGroundPointAfter(float fSeconds)
{
    const Vector3 vPoint = g_ball.vPosition + g_ball.vVelocity * fSeconds;
    return {vPoint.x, 0.0f, vPoint.z};
}

/// A fly ball is caught at glove height, and anything else played where it lands.
float GetTimeToPlayPoint(float fHangTime)
{
    const float fAboveGlove = g_ball.vPosition.y - GLOVE_HEIGHT_FT;
    const float fRise = MATH_Square(std::max(g_ball.vVelocity.y, 0.0f)) / (2.0f * GRAVITY);
    const bool bFly = g_ball.vLanding.x >= 80.0f || g_ball.vLanding.z >= 80.0f || fHangTime >= 1.5f;
    return bFly && fAboveGlove + fRise >= 0.0f ? Ball_GetFallTime(g_ball.vVelocity.y, fAboveGlove) : fHangTime;
}

/// A ball that lands short of the bag stays on its side of the line, so that is the way the fielders expect it to go.
float KeepBesideFoulLine(float fLimit)
{
    const Vector3& vLanding = g_ball.vLanding;
    if (g_ball.fLandingHeading > 45.0f && g_ball.fLandingHeading < 225.0f) {
        const bool bCrosses = vLanding.z < 0.0f ? fLimit < 90.0f : fLimit > 90.0f;
        return vLanding.x > 0.0f && vLanding.x < BASE_PATH_FT && bCrosses ? 90.0f : fLimit;
    }
    const bool bCrosses = vLanding.x < 0.0f ? fLimit < 180.0f : fLimit > 270.0f;
    return vLanding.z > 0.0f && vLanding.z < BASE_PATH_FT && bCrosses ? 0.0f : fLimit;
}

/// A ball in the air long enough to take its full bend goes as much quicker as its arc is longer than the straight
/// line, and so comes down, or clears the wall, where it was aimed. One that lands sooner, a grounder's hop or a
/// liner, keeps the speed it was hit with.
float GetCurveSpeedFactor(float fBendDegrees)
{
    const float fBend = MATH_Abs(fBendDegrees) * RADIANS_PER_DEGREE;
    if (g_ball.fHangTime < FULL_BEND_SECONDS || fBend <= 0.0f) {
        return 1.0f;
    }
    return fBend / MATH_Sin(fBend);
}

} // namespace

bool Ball_CheckBatContact()
{
    if (!CheckPersonsSwing() && !CheckContactAtPlate()) {
        return false;
    }
    Ball_PitchPastZone();
    return true;
}

BatOffset Ball_GetBatOffset(float fTime, const Vector3& vPivot)
{
    const float fAngle = GetBatAngle(fTime);
    const Vector3 vBat = MATH_HeadingVector(g_batter.bBatsLeft ? fAngle + 135.0f : -(fAngle + 45.0f));
    const Vector3 vBall = Ball_EvalPitchPath(fTime - g_ball.fReleaseTime) - vPivot;
    return {.fAcross = vBall.z * vBat.x - vBall.x * vBat.z, .fAlong = vBall.z * vBat.z + vBall.x * vBat.x};
}

BatContact BallBatContact()
{
    const float fSign = GetBatterSign();
    const Vector3 vPivot = BAT_PIVOT * fSign;
    const float fStart = g_batter.swing.fStartTime;
    float fLow = fStart + SWEEP_START;
    float fHigh = fStart + SWEEP_END;

    const BatOffset first = Ball_GetBatOffset(fLow, vPivot);
    const float fPitchEnd = g_ball.fReleaseTime + g_ball.path.fFlightTime * g_ball.path.fEndParameter;
    if ((first.fAlong > 0.0f && first.fAcross * fSign < 0.0f) || fPitchEnd <= fStart) {
        return {.fHitAngle = 90.0f * fSign};
    }
    if (Ball_GetBatOffset(fHigh, vPivot).fAlong > 0.0f) {
        return {.fHitAngle = -90.0f * fSign};
    }

    BatContact contact;
    for (int iRound = 0; iRound < MAX_CONTACT_ROUNDS; ++iRound) {
        const float fTime = 0.5f * (fLow + fHigh);
        const BatOffset offset = Ball_GetBatOffset(fTime, vPivot);
        contact = {.fHitAngle = GetBatAngle(fTime) * fSign, .fAlong = offset.fAlong, .fTime = fTime};
        if (offset.fAlong >= 0.0f && MATH_Abs(offset.fAcross) <= BAT_HALF_WIDTH_FT) {
            return contact;
        }
        // Behind the pivot lies a ball the bat has yet to come round to, and one that has gone by; the side of the
        // bat's line it is on tells them apart.
        const bool bGoneBy = offset.fAcross * fSign >= 0.0f;
        const bool bStillComing = !bGoneBy && (offset.fAlong >= 0.0f || fTime < fStart + SWEEP_LATE);
        (bStillComing ? fLow : fHigh) = fTime;
    }
    DEBUG_Trace("CRITICAL ERROR!  in BallBatContact\n");
    return contact;
}

void BallBatColAct()
{
    if (g_pGame->bNetwork) {
        DEBUG_Trace("BallBatColAct: ");
        Game_Network().planMasterForFielding();
    }
    Moments_Raise({.iKind = MOMENT_BALL_STRUCK});
    g_ball.vPosition = g_ball.vLastPosition;
    g_ball.iPhase = BALL_IN_AIR;
    g_ball.iDisplayKind = BALL_DISPLAY_IN_PLAY;
    g_ball.bVisible = true;
    g_ball.bBallHit = true;
    g_ball.bBallInAir = true;
    g_ball.bHitWall = false;
    g_ball.bCurveOff = false;
    g_ball.fContactTime = g_time.fNow;
    g_ball.iInfieldFlyMs = INFIELD_FLY_DELAY_MS;

    Scoring_BeginPlateAppearance();
    Defense_ClearThrowButtons();
    History_Record(g_pGame, g_pitch.plan.iType, true);

    Ball_LaunchBattedBall();
    g_ball.fRemainingHangTime = Ball_PredictLanding();
    MeasureLanding();
    Ball_SetHitCurve();
    StartPlayForMode();

    Moments_Raise({.iKind = MOMENT_BALL_PUT_IN_PLAY});
    Moments_Raise({.iKind = MOMENT_PLAY_EVENT_AT_PLACE, .vPlace = g_ball.vPosition, .iValue = PLAY_EVENT_BAT_CONTACT});
}

void Ball_LaunchBattedBall()
{
    Runner_CancelSteals();
    Scoring_ClearOutKinds();
    g_ball.vPosition.y = std::max(g_ball.vPosition.y, g_ball.fRadius);

    BattedBall hit;
    PB_GetPitchResult(&hit.fAngle, &hit.iResult, &hit.fFlag);
    Target_LaunchBall(hit.fAngle, hit.iResult, hit.fFlag);
    Moments_Raise({.iKind = MOMENT_BALL_LAUNCHED});

    const Vector3 vStep = g_ball.vVelocity * g_time.fStep;
    Ball_StepFlightOnly(vStep);
    g_ball.vPosition.y = std::max(g_ball.vPosition.y, g_ball.fRadius);
    if (IsLinerAtPitcher(vStep)) {
        Actor_SetTask(PITCHER, Ball_Chance(0.5f) ? TASK_DODGE_LINER_A : TASK_DODGE_LINER_B);
    }
}

float Ball_PredictLanding()
{
    const Vector3& vDrift = g_stadium.wind.vBallDrift;
    const float fHangTime = Ball_GetFallTime(g_ball.vVelocity.y, g_ball.vPosition.y);
    g_ball.fHangTime = fHangTime;
    g_ball.vLandingNoWind = GetGroundPointAfter(fHangTime);
    g_ball.vLanding = g_ball.vLandingNoWind + vDrift * fHangTime;

    // The marker starts without the wind and drifts with the ball; the fielders allow for all of it at once.
    const float fPlayTime = GetTimeToPlayPoint(fHangTime);
    const Vector3 vMarker = GetGroundPointAfter(fPlayTime);
    Fielder_SetPlayPoint(vMarker + vDrift * fPlayTime);
    Cursor_SetPoint(MARKER_LANDING, vMarker);
    Cursor_Show(MARKER_LANDING, fHangTime > 0.0f && !Ball_IsMode(GAME_MODE_HOME_RUN_DERBY) &&
                                    Stadium_IntersectWalls(vMarker.x, vMarker.y, vMarker.z));
    return fHangTime;
}

void Ball_SetHitCurve()
{
    // The ball starts toward centre field of its line and bends away by as much again.
    const float fHeading = MATH_Heading(g_ball.vLandingNoWind - g_ball.vPosition);
    const float fTowardCenter = std::clamp(-MATH_WrapAngle180(fHeading - 45.0f), -60.0f, 60.0f);
    const float fBend = 0.3f * fTowardCenter * std::min(1.0f, g_ball.fHangTime / FULL_BEND_SECONDS);

    g_ball.fCurveRate = g_ball.fHangTime > 0.0f ? -2.0f * fBend / g_ball.fHangTime : 0.0f;
    g_ball.fCurveSpeed = MATH_GroundLength(g_ball.vVelocity) * GetCurveSpeedFactor(fBend);
    g_ball.fCurveHeading = MATH_WrapAngle360(fHeading + fBend);
    g_ball.fCurveLimitHeading = KeepBesideFoulLine(MATH_WrapAngle360(fHeading - fBend));
    g_ball.vVelocity = Ball_MakeVelocity(g_ball.fCurveHeading, g_ball.fCurveSpeed, g_ball.vVelocity.y);
}
