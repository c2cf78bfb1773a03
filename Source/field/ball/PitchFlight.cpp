/*
 * Sends a pitch along a cubic curve from the hand to its target and tells other code how it
 * travels. The curve's two control points start as sideways and vertical offsets from a table by
 * pitch type. Random movement, the pitcher's arm angle and his throwing hand then change those
 * offsets before they are turned into points on the field. Releasing the pitch fixes its timing,
 * from which the batter's duck and a computer batter's swing are planned, and each game step then
 * reads the ball's place from the elapsed time. All of this passes through g_ball.path, so the
 * offsets must be final before the points are placed.
 */
#include "field/ball/PitchFlight.h"

#include "base/Trace.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/ball/BallSize.h"
#include "field/ball/PlayContext.h"
#include "field/park/Stadium.h"
#include "game/Batter.h"
#include "game/GameTime.h"
#include "game/ManagerOrders.h"
#include "game/PitchBat.h"
#include "game/Pitcher.h"
#include "game/PlayEventCodes.h"
#include "game/PlayMoments.h"

#include <algorithm>

namespace {

/// Set by the broadcast while it flies the at-bat's pitches again.
bool bPitchReview = false;

// Offsets in feet as a right-hander with an upright arm would throw the pitch;
// Ball_ApplyPitchMovement tilts and mirrors them afterwards.
struct PitchShape {
    PitchControlPoint aControls[2];
    PitchSpin spin;
};

// Shares of the way from hand to target at which the control points stand. The curve bends toward
// the points without passing through them.
constexpr float NEAR_FRACTION = 0.363f;
constexpr float FAR_FRACTION = 0.682f;

/// By PitchType.
constexpr PitchShape PitchPathTable[] = {
    {},
    {{{NEAR_FRACTION, 0.0f, -0.5f}, {FAR_FRACTION, 0.0f, -0.75f}}, {26.18f, 0.0f}},       // Fastball
    {{{NEAR_FRACTION, 0.4f, 1.7f}, {FAR_FRACTION, 0.5f, 2.55f}}, {-23.56f, 0.0f}},        // Curve
    {{{NEAR_FRACTION, 0.95f, 0.9f}, {FAR_FRACTION, 1.85f, 1.33f}}, {23.56f, -15.0f}},     // Slider
    {{{NEAR_FRACTION, 0.0f, -0.25f}, {FAR_FRACTION, 0.0f, -0.38f}}, {20.94f, 0.0f}},      // Change-up
    {{{NEAR_FRACTION, 0.0f, 0.0f}, {FAR_FRACTION, 0.0f, 0.0f}}, {3.1416f, 0.0f}},         // Knuckleball
    {{{NEAR_FRACTION, 0.0f, 0.5f}, {FAR_FRACTION, 0.0f, 0.88f}}, {20.94f, 0.0f}},         // Split finger
    {{{NEAR_FRACTION, 0.0f, 0.95f}, {FAR_FRACTION, 0.0f, 1.4f}}, {20.94f, 0.0f}},         // Sinker
    {{{NEAR_FRACTION, 0.0f, 0.5f}, {FAR_FRACTION, 0.0f, 0.9f}}, {20.94f, 0.0f}},          // Forkball
    {{{NEAR_FRACTION, -1.3f, -0.15f}, {FAR_FRACTION, -2.21f, -0.56f}}, {-23.56f, 10.0f}}, // Screwball
};

/// The tilt of the pitcher's arm from straight up, by DeliveryStyle.
constexpr float DeliveryAngleTable[] = {10.0f, 35.0f, 65.0f, 75.0f};

/// How far the two control points lift every pitch above the straight line.
constexpr float PITCH_ARC_FT[2] = {2.0f, 2.67f};

// Taken off before the break is doubled for the far point, so the near point loses 0.4 feet and
// the far one 0.8.
constexpr float THIN_AIR_BREAK_LOSS_FT = 0.4f;
constexpr float PATH_OVERRUN_FT = 15.0f;
constexpr float BRUSH_BACK_OFFSET_FT = 1.1f;
constexpr float EDGE_BAND_SHARE = 0.05f;

/// Where a first baseman who was holding the runner goes with the pitch: a couple of steps toward second, in front
/// of the runner's lead, so that the runner's secondary lead passes behind him and not through him.
constexpr Vector3 OFF_THE_BAG = {13.0f, 0.0f, 87.0f};

/// The pitch vanishes behind this line, which runs square to the pitch through the catcher.
constexpr float CATCHER_DEPTH_FT = -4.0f;
// The ends lie 30 feet to either side of the point (-4, -4), which is about 5.7 feet behind the
// plate.
constexpr Vector3 CATCHER_LINE[2] = {{CATCHER_DEPTH_FT - 21.2132f, 0.0f, CATCHER_DEPTH_FT + 21.2132f},
                                     {CATCHER_DEPTH_FT + 21.2132f, 0.0f, CATCHER_DEPTH_FT - 21.2132f}};

// Guards the table lookups by type. Ratios and shapes are indexed differently: the speed ratios
// have no entry for "no pitch", the path table does.
bool IsPitchType(int iType)
{
    return iType >= PITCH_FASTBALL && iType <= PITCH_SCREWBALL;
}

float GetDeliveryAngle()
{
    return DeliveryAngleTable[Pitcher_GetDeliveryStyle(Ball_GetPlayer(PITCHER).iDelivery)];
}

bool PitcherThrowsLeft()
{
    return Ball_GetPlayer(PITCHER).iThrows == HAND_LEFT;
}

// ---- Movement. `fStuff` is the pitcher's movement rating, 0.1 to 1.

void AddTail()
{
    const float fTail = Ball_Draw() - 0.5f;
    g_ball.path.aControls[0].fSide = 0.75f * fTail;
    g_ball.path.aControls[1].fVertical = fTail;
}

// Pushes both points in one direction, given in degrees from straight up. Since the end of the
// curve is fixed at the target, a raised control point makes the ball ride high and then drop. For
// a curve, spread 0.6 and base 0.5 give an amount between 0.65 and 1.43.
void AddBreak(float fStuff, float fAngle, float fSpread, float fBase)
{
    float fAmount = (fSpread * Ball_Draw() + fBase) * 1.3f;
    if (const float fHang = PB_GetHangFactor(); fHang > 0.0f) {
        DEBUG_Trace("Hanging pitch\n");
        // A hang factor of 0.25 leaves three quarters of the break.
        fAmount *= 1.0f - fHang;
    }
    const float fLoss = g_stadium.iStadium == STADIUM_COORS ? THIN_AIR_BREAK_LOSS_FT : 0.0f;
    // With a rating of 0.8 and an amount of 1, the near point moves 0.5 feet and the far point 1.
    // A rating under 0.3 turns the sign and takes away from the table's shape.
    float fBreak = (fStuff - 0.3f) * fAmount - fLoss;
    for (PitchControlPoint& control : g_ball.path.aControls) {
        control.fSide += fBreak * MATH_Sin(fAngle * RADIANS_PER_DEGREE);
        control.fVertical += fBreak * MATH_Cos(fAngle * RADIANS_PER_DEGREE);
        fBreak *= 2.0f;
    }
}

// The near point strays up to 0.65 feet to either side, while the far point darts one way two
// times in three. At a rating of 0.5 that dart is 2.45 feet.
void AddFlutter(float fStuff)
{
    auto& [nearPoint, farPoint] = g_ball.path.aControls;
    nearPoint.fSide += 0.65f - 1.3f * Ball_Draw();
    const float fFloat = Ball_Draw(0.4f, 0.8f);
    nearPoint.fVertical += fFloat;
    farPoint.fVertical += 1.4f * fFloat;
    const float fDart = 1.9f * fStuff + 1.5f;
    farPoint.fSide += Ball_Chance(0.3333f) ? -fDart : fDart;
}

// Scales the table's lift instead of adding to it. A full rating without hang gives a factor of
// 1.3, so a sinker's far point goes from 1.4 to 1.82 feet; a complete hang leaves a factor of 0.9.
void AddSink(float fStuff)
{
    for (PitchControlPoint& control : g_ball.path.aControls) {
        control.fVertical *= 0.9f + 0.4f * fStuff * (1.0f - PB_GetHangFactor());
    }
}

// Turns the offset about the line of flight. A purely vertical foot at 35 degrees becomes 0.57 to
// the side and 0.82 upward.
void TiltWithArm(PitchControlPoint& control, float fDegrees)
{
    const float fSin = MATH_Sin(fDegrees * RADIANS_PER_DEGREE);
    const float fCos = MATH_Cos(fDegrees * RADIANS_PER_DEGREE);
    // Kept aside because the next line overwrites the value that the vertical part still needs.
    const float fSide = control.fSide;
    control.fSide = fSide * fCos + control.fVertical * fSin;
    control.fVertical = control.fVertical * fCos - fSide * fSin;
}

// ---- The release

void StartSpin()
{
    Moments_Raise({.iKind = MOMENT_PITCH_SPINS, .iValue = g_pitch.plan.iType, .bFlag = PitcherThrowsLeft()});
}

// Picks the batter's reaction and when it starts, counted back from fPlateTime, which must
// therefore be set already. The level is added to the low task's number, so the low, middle and
// high tasks have to stay consecutive.
void PlanDuck()
{
    constexpr float DUCK_LEAD_SECONDS[] = {0.15f, 0.3f, 0.333f};
    constexpr float FLINCH_LEAD_SECONDS = 0.1f;

    const float fHeight = g_pitch.plan.fTargetY;
    const int iLevel = fHeight < 2.0f ? 0 : fHeight < 4.0f ? 1 : 2;
    const float fInside = Ball_GetPitchInsideDistance();
    // A computer batter who means to swing doesn't duck from a pitch that would merely brush him
    // back.
    const bool bTaking = Side_PersonBats(*g_pGame->pBatting) || !g_batter.swing.bComputerSwings;

    // Negative means that no reaction is planned; Ball_ReleasePitch tests for it.
    g_ball.fDuckTime = -1.0f;
    if (fInside > HIT_BATTER_OFFSET_FT) {
        g_ball.iDuckTask = TASK_HIT_BY_PITCH_LOW + iLevel;
        g_ball.fDuckTime = g_ball.fPlateTime - FLINCH_LEAD_SECONDS;
    } else if (fInside > BRUSH_BACK_OFFSET_FT && bTaking) {
        g_ball.iDuckTask = TASK_DUCK_LOW + iLevel;
        g_ball.fDuckTime = g_ball.fPlateTime - DUCK_LEAD_SECONDS[iLevel];
    }
}

bool IsBehindCatcher(const Vector3& vBall)
{
    float fX = 0.0f;
    float fZ = 0.0f;
    // Past the line x + z is below -8, so at least one of them is below -4. The quick test thus
    // skips the intersection without missing a ball.
    return (vBall.x < CATCHER_DEPTH_FT || vBall.z < CATCHER_DEPTH_FT) &&
           MATH_IntersectSegments2D(MOUND_CENTER, vBall, CATCHER_LINE[0], CATCHER_LINE[1], fX, fZ) == SEGMENTS_CROSS;
}

/// 0 above the span, 1 to 3 its thirds from the top, 4 below it.
int ClassifyAxis(float fValue, float fLow, float fHigh, PitchLocation& location)
{
    const bool bInside = fValue >= fLow && fValue <= fHigh;
    const float fSize = fHigh - fLow;
    // Both axes write to the same flags, so a pitch can be just on one edge and just off another.
    if (std::min(MATH_Abs(fValue - fLow), MATH_Abs(fValue - fHigh)) <= EDGE_BAND_SHARE * fSize) {
        (bInside ? location.bJustOn : location.bJustOff) = true;
    }
    if (!bInside) {
        return fValue > fHigh ? 0 : 4;
    }
    // In a span from 0 to 3, a value of 2.5 gives 1. A value exactly on the low edge would give 4,
    // which the limit of 2 brings back to 3.
    return 1 + std::min(static_cast<int>(3.0f * (fHigh - fValue) / fSize), 2);
}

} // namespace

float Ball_GetPitchSpeed()
{
    const int iType = g_pitch.plan.iType;
    return g_pitch.plan.fSpeed * (IsPitchType(iType) ? Ball_GetFieldingTuning().afPitchSpeedRatio[iType - 1] : 1.0f);
}

// Replaces whatever the last pitch left, which the movement functions would otherwise add to or
// scale again. An unknown type gets the row of PITCH_NONE.
void Ball_InitPitchPath()
{
    const int iType = IsPitchType(g_pitch.plan.iType) ? g_pitch.plan.iType : PITCH_NONE;
    std::ranges::copy(PitchPathTable[iType].aControls, g_ball.path.aControls);
}

void Ball_ApplyPitchMovement()
{
    const float fStuff = 0.1f * g_pitch.plan.fMovement;
    switch (g_pitch.plan.iType) {
    case PITCH_FASTBALL:
    case PITCH_CHANGE_UP: AddTail(); break;
    case PITCH_CURVE: AddBreak(fStuff, 5.0f, 0.6f, 0.5f); break;
    case PITCH_SLIDER: AddBreak(fStuff, 50.0f, 0.3f, 0.8f); break;
    case PITCH_SCREWBALL: AddBreak(fStuff, -50.0f, 0.3f, 0.8f); break;
    case PITCH_KNUCKLEBALL: AddFlutter(fStuff); break;
    case PITCH_SPLIT_FINGER:
    case PITCH_SINKER:
    case PITCH_FORKBALL: AddSink(fStuff); break;
    default: break;
    }

    // The arc is added after the tilt so that it stays vertical for every arm angle. Mirroring
    // comes last and turns the sideways part of the tilt round with the rest.
    for (int iPoint = 0; iPoint < 2; ++iPoint) {
        PitchControlPoint& control = g_ball.path.aControls[iPoint];
        TiltWithArm(control, GetDeliveryAngle());
        control.fVertical += PITCH_ARC_FT[iPoint];
        if (PitcherThrowsLeft()) {
            control.fSide = -control.fSide;
        }
    }
}

void Ball_PlacePitchControlPoint(int iPoint, const Vector3& vTarget)
{
    PitchControlPoint& control = g_ball.path.aControls[iPoint];
    const Vector3 vSideways = MATH_HeadingVector(MATH_Heading(vTarget - g_ball.vPosition) - 90.0f);
    // From a hand at 6 feet to a target at 2, the near point starts at about 4.55 feet, and its
    // vertical offset is added to that.
    control.vPoint = MATH_Lerp(g_ball.vPosition, vTarget, control.fFraction) + vSideways * control.fSide;
    control.vPoint.y += control.fVertical;
}

void Ball_ReleasePitch()
{
    g_ball.iHolder = ACTOR_NONE;
    g_ball.bPitchReleased = true;
    g_ball.bVisible = true;
    // With nobody in the box the check counts as done.
    g_ball.bHitByPitchChecked = !g_batter.bInBox;
    g_ball.bCallDeferred = false;
    g_ball.bContactChecked = false;
    g_ball.bContactComputed = false;
    Batter_ResetCheckSwing();
    Ball_SetDisplayScale(BALL_DISPLAY_PITCH);
    Moments_Raise({.iKind = MOMENT_PITCH_RELEASED, .iActor = PITCHER, .vPlace = Actor_Get(PITCHER).vBodyPosition});
    Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                   .iActor = ACTOR_NONE,
                   .iValue = PLAY_EVENT_PITCH_RELEASED,
                   .iSecondValue = PITCHER});
    if ((Menu_GetAlignmentFlags() & ALIGN_HOLD_RUNNER) && g_pGame->apRunners[0]) {
        Actor_StartTaskToPoint(FIRST_BASEMAN, TASK_FIELDER_RUN, OFF_THE_BAG.x, OFF_THE_BAG.z, MOVE_FACE_HOME);
    }
    StartSpin();

    const Vector3 vTarget = g_ball.path.vTarget;
    // Lets the ball fly on about 15 feet beyond the target: from 55 feet away the parameter ends
    // near 1.27.
    g_ball.path.fEndParameter = 1.0f + PATH_OVERRUN_FT / std::max(MATH_GroundDistance(g_ball.vPosition, vTarget), 1.0f);
    const float fTimeToPlate = Ball_SetPitchPath(vTarget, Ball_GetPitchSpeed());
    g_ball.fPlateTime = g_time.fNow + fTimeToPlate;
    g_pitch.fTimeToPlate = fTimeToPlate + g_time.fStep;

    // The order matters: the duck needs the plate time, and the computer's swing needs to know
    // whether a duck is planned.
    PlanDuck();
    if (!Side_PersonBats(*g_pGame->pBatting)) {
        PB_TimeComputerSwing(fTimeToPlate, g_ball.fDuckTime >= 0.0f);
    }
    Moments_Raise({.iKind = MOMENT_PITCH_PATH_SET});
}

// The release falls between two game steps, so the path starts already advanced by the lateness. A
// flight of 0.45 seconds that is noticed 0.01 late returns 0.44.
float Ball_SetPitchPath(const Vector3& vTarget, float fSpeed)
{
    constexpr float SLOWEST_PITCH = 20.0f;

    const Vector3& vBall = g_ball.vPosition;
    const float fLateness = g_time.fNow - g_ball.fScheduledReleaseTime;
    PitchPath& path = g_ball.path;
    path.vStart = vBall;
    path.vTarget = vTarget;
    // Uses the straight distance, not the longer curve. The two lower limits keep the time
    // positive and finite.
    path.fFlightTime = std::max(MATH_Distance(vBall, vTarget), 1.0f) / std::max(fSpeed, SLOWEST_PITCH);
    path.fElapsed = fLateness;
    path.fParameter = fLateness / path.fFlightTime;
    g_ball.fReleaseTime = g_ball.fScheduledReleaseTime;
    DEBUG_Trace("Ball.vPosition %f,%f,%f\n", vBall.x, vBall.y, vBall.z);
    return path.fFlightTime - fLateness;
}

// Gives the start at 0 and the target at the full flight time. Later times carry the same cubic on
// past the target. Needs a flight time set by Ball_SetPitchPath.
Vector3 Ball_EvalPitchPath(float fElapsed)
{
    const PitchPath& path = g_ball.path;
    const float u = fElapsed / path.fFlightTime;
    const float v = 1.0f - u;
    return v * v * v * path.vStart + 3.0f * u * v * v * path.aControls[0].vPoint +
           3.0f * u * u * v * path.aControls[1].vPoint + u * u * u * path.vTarget;
}

bool Ball_StepPitchFlight()
{
    PitchPath& path = g_ball.path;
    Vector3& vBall = g_ball.vPosition;
    g_ball.vLastPosition = vBall;
    vBall = Ball_EvalPitchPath(path.fElapsed);
    if (bPitchReview && vBall.x < path.vTarget.x && vBall.z < path.vTarget.z) {
        vBall = path.vTarget;
        g_ball.bVisible = false;
    }
    // Advanced after the ball is placed, so the first step shows it where the lateness puts it.
    path.fElapsed += g_time.fStep;
    path.fParameter = path.fElapsed / path.fFlightTime;

    // The path of a pitch in the dirt goes on underground, but the ball is seen to bounce.
    if (vBall.y <= g_ball.fRadius) {
        // Changes only the shown position, as the next step reads the path afresh. With a radius
        // of 0.1, a path at -1 shows the ball at 0.7.
        vBall.y = 2.0f * g_ball.fRadius - 0.5f * vBall.y;
    }
    if (g_ball.bVisible && IsBehindCatcher(vBall)) {
        g_ball.bVisible = false;
    }
    return path.fParameter > path.fEndParameter;
}

void Ball_SetPitchReview(bool bReviewing)
{
    bPitchReview = bReviewing;
}

PitchSpin Ball_GetPitchSpin(int iPitchType)
{
    if (!IsPitchType(iPitchType)) {
        return {};
    }
    PitchSpin spin = PitchPathTable[iPitchType].spin;
    if (iPitchType == PITCH_KNUCKLEBALL) {
        // The show stream is used here so that asking for a spin doesn't shift the random numbers
        // of the play.
        spin.fRoll = RANDOM_Range(RANDOM_SHOW, 0.0f, 360.0f);
    }
    spin.fRate *= RANDOM_Range(RANDOM_SHOW, 0.95f, 1.05f);
    spin.fRoll += GetDeliveryAngle();
    return spin;
}

float Ball_GetPitchInsideDistance()
{
    // Positive target values lie toward third base, where a right-handed batter stands.
    return g_batter.bBatsLeft ? -g_pitch.plan.fTargetX : g_pitch.plan.fTargetX;
}

PitchLocation Ball_ClassifyPitchLocation()
{
    const float fExpansion = PB_GetZoneExpansion();
    const float fEdge = ZONE_HALF_WIDTH_FT + 0.5f * fExpansion;
    const float fBottom = g_pitch.fZoneBottom - fExpansion;
    const float fTop = g_pitch.fZoneBottom + ZONE_HEIGHT_FT + fExpansion;

    PitchLocation location;
    location.iColumn = static_cast<PitchColumn>(ClassifyAxis(g_pitch.plan.fTargetX, -fEdge, fEdge, location));
    // Row numbers follow on from the columns, so a middle third of 2 becomes 7, ROW_MIDDLE.
    location.iRow = static_cast<PitchHeight>(ROW_ABOVE + ClassifyAxis(g_pitch.plan.fTargetY, fBottom, fTop, location));
    return location;
}
