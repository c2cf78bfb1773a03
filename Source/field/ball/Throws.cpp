/*
 * Plans, estimates and makes the fielders' throws. A request becomes an order (who, from where, to
 * where), and the order becomes a plan with a motion, a speed, an angle and times. Estimates and
 * real throws go through the same planning, but an estimate draws no random numbers from the play
 * stream and ignores the thrower's stride, so it can be asked for at any time. A real throw first
 * compares the direct way with the one through the cutoff man, then plans again, settles whether
 * it goes wild, and writes the ball's new motion to g_ball.
 */
#include "field/ball/Throws.h"

#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/ball/BallFlight.h"
#include "field/ball/PlayContext.h"
#include "field/fielders/Defense.h"
#include "field/fielders/HumanFielding.h"
#include "field/fielders/ThrowDecision.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/PlayEventCodes.h"
#include "game/PlayMoments.h"
#include "game/Scoring.h"
#include "league/GameDay.h"

#include <algorithm>

namespace {

// Launch angles, in radians.
constexpr float ONE_HOP = 0.0873f;
// These three are 15, 25 and 45 degrees. They are upper limits: AimThrow goes lower when a flatter
// arc reaches the target.
constexpr float FLAT = 0.2618f;
constexpr float LINE = 0.4363f;
constexpr float LOB = 0.7854f;

// One row of the motion table. The speed share and the minimum don't count for a catcher before
// the ball is hit; see Ball_GetThrowSpeed.
struct ThrowMotion {
    ActorTaskId iTask;
    float fMaxAngle;
    float fRelayAngle; ///< The limit on a long throw by the relay man.
    float fSpeedShare = 1.0f;
    float fMinMph = 0.0f;
};

/// By ThrowType.
constexpr ThrowMotion ThrowTypeTable[THROW_TYPE_COUNT] = {
    {TASK_THROW, LINE, FLAT},
    {TASK_THROW_LONG_A, LINE, FLAT, 1.05f},
    {TASK_THROW_LONG_B, LINE, FLAT, 1.05f},
    {TASK_THROW_SHORT_A, LOB, LOB, 0.85f, 50.0f},
    {TASK_THROW_SHORT_SOFT, LOB, LOB, 0.85f, 40.0f},
    {TASK_THROW_SHORT_B, LOB, LOB, 0.85f, 50.0f},
    {TASK_THROW_UNDERHAND, LOB, LOB},
    {TASK_THROW_PIVOT_JUMP, LINE, LINE},
    {TASK_THROW_EASY_A, LINE, LINE, 0.8f},
    {TASK_THROW_SPIN, LINE, FLAT},
    {TASK_THROW_FROM_KNEES_BACK, LINE, FLAT},
    {TASK_THROW_FROM_KNEES_AHEAD, LINE, FLAT},
    {TASK_THROW_FROM_KNEES_ARM_SIDE, LINE, FLAT},
    {TASK_THROW_FROM_KNEES_GLOVE_SIDE, LINE, FLAT},
    {TASK_THROW_QUICK_AHEAD, LINE, FLAT},
    {TASK_THROW_QUICK_GLOVE_SIDE, LINE, FLAT},
    {TASK_THROW_EASY_B, LINE, FLAT},
    {TASK_THROW_CATCHER_A, LINE, FLAT},
    {TASK_THROW_CATCHER_B, LINE, FLAT},
    {TASK_THROW_UNHURRIED, LINE, LINE, 0.9f, 50.0f},
    {TASK_THROW_CROW_HOP, LINE, FLAT},
    {TASK_THROW_PIVOT_STEP, LINE, FLAT},
};

/// Where the pickoff tasks let go of the ball: a right-hander's three in order, then a left-hander's from the end.
constexpr Vector3 PICKOFF_RELEASE_POINTS[] = {{39.78f, 6.53f, 44.78f}, {45.2f, 6.62f, 46.7f}, {47.0f, 6.52f, 39.0f},
                                              {38.78f, 6.52f, 47.78f}, {46.6f, 6.62f, 44.8f}, {45.0f, 6.53f, 40.3f}};
// In feet a second, which is 60 mph. The pitcher's arm rating plays no part in it.
constexpr float PICKOFF_SPEED = 88.0f;
constexpr float PICKOFF_HEADING = 225.0f;
constexpr float MAX_WILD_PICKOFF_CHANCE = 0.05f;

constexpr float FEET_PER_SECOND_PER_MPH = 5280.0f / 3600.0f;
constexpr float SHORT_THROW_FT = 30.0f;
constexpr float LONG_RELAY_FT = 100.0f;
constexpr float LONG_THROW_FT = 200.0f;
// Up to this distance a throw can't go wild.
constexpr float SAFE_THROW_FT = 35.0f;
// How far to the side a wild throw passes its target, whatever the distance.
constexpr float WILD_THROW_MISS_FT = 11.0f;

/// The receiver takes the ball this far in front of him.
constexpr float CATCH_AHEAD_FT = 3.0f;

constexpr float RELAY_TURN_SECONDS = 0.2383f;
constexpr float UNHURRIED_MARGIN_SECONDS = 0.5f;
// Longer than any real throw, so that an impossible choice loses each comparison without a special
// case.
constexpr float NEVER_SECONDS = 10000.0f;

/// Who throws where, and whether it is only a what-if.
struct ThrowOrder {
    int iThrower = ACTOR_NONE;
    Vector3 vFrom{};
    Vector3 vTarget{}; ///< At the height aimed for.
    // Seconds within which the ball should arrive; 0 or less means that no limit is known, and
    // then the thrower doesn't take his time.
    float fTimeLimit = 0.0f;
    // True by default, and cleared by Ball_ThrowTo alone, just before the plan that is carried
    // out.
    bool bEstimate = true;

    float Distance() const { return MATH_GroundDistance(vFrom, vTarget); }
};

// The planners fill in the motion, the speed and the limit; AimThrow then works out the angle and
// the times from them.
struct ThrowPlan {
    ThrowType iType = THROW_TYPE_OVERHAND;
    int iTask = TASK_THROW;
    Vector3 vRelease{};
    float fSpeed = 0.0f;
    float fMaxAngle = LINE;
    bool bOneHop = false;

    float fAngle = 0.0f;
    float fFlightTime = 0.0f;
    float fTimeToCatch = 0.0f; ///< From the start of the motion.
};

bool ThrowsLeft(int iThrower)
{
    return Ball_GetPlayer(iThrower).iThrows == HAND_LEFT;
}

bool IsAnyRunnerActive()
{
    return std::ranges::any_of(g_runners.aRecords, &RunnerRecord::bActive);
}

// Relies on the four kneeling tasks staying together in the enumeration, with these two at the
// ends.
bool IsFromKnees(int iTask)
{
    return Task_InRange(iTask, TASK_THROW_FROM_KNEES_BACK, TASK_THROW_FROM_KNEES_GLOVE_SIDE);
}

bool IsPickoff(int iTask)
{
    return Task_InRange(iTask, TASK_PICKOFF_FIRST_BASE, TASK_PICKOFF_THIRD_BASE);
}

/// Play must not depend on a display, so the hand is placed by the kind of throw rather than read from the model.
Vector3 GetHandPoint(int iThrower, const Vector3& vBody, const Vector3& vTarget, int iTask)
{
    constexpr float REACH_AHEAD_FT = 2.0f;
    constexpr float REACH_ASIDE_FT = 1.0f;

    const float fDistance = MATH_GroundDistance(vBody, vTarget);
    // The divisor keeps the hand from reaching past a close target. At 3 feet the reach shrinks
    // from 2 feet to 1.5, so the hand gets no further than halfway.
    const Vector3 vAhead = (vTarget - vBody) / std::max(fDistance, 2.0f * REACH_AHEAD_FT);
    const float fAside = ThrowsLeft(iThrower) ? REACH_ASIDE_FT : -REACH_ASIDE_FT;
    const bool bLow = iTask == TASK_THROW_UNDERHAND || Task_IsToss(iTask);
    return {vBody.x + vAhead.x * REACH_AHEAD_FT + vAhead.z * fAside,
            bLow                 ? 3.0f
            : IsFromKnees(iTask) ? 4.0f
                                 : 5.8f,
            vBody.z + vAhead.z * REACH_AHEAD_FT - vAhead.x * fAside};
}

// ---- The flight

/// The flatter of the two arcs that get there; a throw that would need too high a one bounces instead.
void AimThrow(ThrowPlan& plan, const Vector3& vTarget)
{
    const float fDistance = MATH_GroundDistance(plan.vRelease, vTarget);
    // Doubles, because the root takes the speed to the fourth power: 120 feet a second gives about
    // 207 million, more than a float holds exactly.
    const double fSquare = static_cast<double>(plan.fSpeed) * plan.fSpeed;
    const double fRoot =
        fSquare * (fSquare - 2.0 * GRAVITY * (vTarget.y - plan.vRelease.y)) - MATH_Square(GRAVITY * fDistance);
    // Stays in force when the root is negative, which means that no arc at this speed reaches the
    // target in the air.
    plan.fAngle = plan.fMaxAngle;
    if (fRoot >= 0.0) {
        // Subtracting the root picks the lower arc. At 120 feet a second over 120 level feet the
        // angle is just under 8 degrees. The tiny addend avoids a division by zero when the target
        // is straight above or below the hand.
        const auto fSlope = static_cast<float>((fSquare - std::sqrt(fRoot)) / (GRAVITY * fDistance + 1e-8));
        plan.fAngle = std::min(MATH_Atan(fSlope), plan.fMaxAngle);
    }

    // The flight is worked out with its bounces, so the time also holds for a throw that was
    // capped and falls short.
    const ThrowFlight flight = Ball_GetThrowFlightTime(fDistance, plan.fSpeed * MATH_Sin(plan.fAngle), plan.vRelease.y,
                                                       plan.fSpeed * MATH_Cos(plan.fAngle));
    plan.fFlightTime = flight.fTime;
    // Counts the motion before the release and leaves out the last 3 feet: at 100 feet a second
    // the catch comes 0.03 seconds before the ball would reach the target.
    plan.fTimeToCatch = Ball_GetThrowReleaseTime(plan.iTask) +
                        std::max(flight.fTime - CATCH_AHEAD_FT / std::max(flight.fSpeed, 1.0f), 0.0f);
}

/// On artificial turf the left side of the infield sometimes skips a long throw to first.
bool IsOneHopper(const ThrowOrder& order, ThrowType iType)
{
    // All conditions must hold, the last of them one time in five. It reads a stored random number
    // rather than drawing one, so estimates can ask as well.
    return !g_stadium.bInfieldGrass && (order.iThrower == THIRD_BASEMAN || order.iThrower == SHORTSTOP) &&
           (iType == THROW_TYPE_OVERHAND || iType == THROW_TYPE_SPIN) &&
           MATH_GroundDistance(order.vTarget, BaseTable[BASE_FIRST]) < 5.0f && order.Distance() >= 90.0f &&
           order.Distance() <= 130.0f && g_ball.afPitchRandoms[2] < 0.2f;
}

ThrowPlan PlanThrowOfType(const ThrowOrder& order, ThrowType iType)
{
    const ThrowMotion& motion = ThrowTypeTable[iType];
    // The cutoff man keeps his long throws flatter, at most 15 degrees for most motions.
    const bool bLongRelay = order.iThrower == Fielder_GetCutoffMan() && order.Distance() > LONG_RELAY_FT;
    const bool bOneHop = IsOneHopper(order, iType);
    // An estimate takes the hand from the position in the order, which may be a place where the
    // thrower isn't yet. A real throw takes it from where his stride will have carried him at the
    // release.
    ThrowPlan plan{
        .iType = iType,
        .iTask = motion.iTask,
        .vRelease = order.bEstimate ? GetHandPoint(order.iThrower, order.vFrom, order.vTarget, motion.iTask)
                                    : Ball_GetThrowReleasePoint(order.iThrower, order.vTarget, motion.iTask,
                                                                Ball_GetThrowReleaseTime(motion.iTask)),
        .fSpeed = Ball_GetThrowSpeed(iType, order.iThrower),
        .fMaxAngle = bOneHop      ? ONE_HOP
                     : bLongRelay ? motion.fRelayAngle
                                  : motion.fMaxAngle,
        .bOneHop = bOneHop,
    };
    AimThrow(plan, order.vTarget);
    return plan;
}

ThrowPlan PlanPickoff(const Vector3& vTarget)
{
    const ActorRecord& pitcher = Actor_Get(PITCHER);
    // Uses the pickoff move that the pitcher has been asked for, and the one to first base when
    // his task is something else.
    const int iTask = IsPickoff(pitcher.iRequestedTask) ? pitcher.iRequestedTask : TASK_PICKOFF_FIRST_BASE;
    const int iMove = iTask - TASK_PICKOFF_FIRST_BASE;

    // The left-hander's points are stored in reverse: his move to first is entry 5, his move to
    // third entry 3.
    Vector3 vHand = PICKOFF_RELEASE_POINTS[ThrowsLeft(PITCHER) ? 5 - iMove : iMove];
    if (Vector3 vGround = vHand; GameDay_GetMoundHeight(vGround)) {
        vHand.y += vGround.y;
    }
    // Shifts the hand along the rubber, square to the line from the mound to the plate.
    vHand += {g_defense.fRubberOffset, 0.0f, -g_defense.fRubberOffset};

    ThrowPlan plan{.iTask = iTask, .vRelease = vHand, .fSpeed = PICKOFF_SPEED};
    AimThrow(plan, vTarget);
    return plan;
}

// ---- The motion

/// Where the target lies from the way the thrower is facing.
struct TargetSide {
    float fTurn; ///< Degrees, either way.
    bool bGloveSide;
};

TargetSide GetTargetSide(const ThrowOrder& order)
{
    // A right-hander whose heading is 90 degrees less than the target's gets -90: a quarter turn
    // toward his glove side. For a left-hander the same turn is toward his arm.
    const float fToRight =
        MATH_WrapAngle180(Actor_Get(order.iThrower).fHeading - MATH_Heading(order.vTarget - order.vFrom));
    return {MATH_Abs(fToRight), ThrowsLeft(order.iThrower) ? fToRight > 0.0f : fToRight < 0.0f};
}

// Uses the stored random numbers, so it suits estimates too. Three in ten throws toward the glove
// side go underhand; the rest are shared about equally among the three short motions.
ThrowType ChooseShortThrow(const ThrowOrder& order)
{
    if (g_ball.afPitchRandoms[0] < 0.3f && GetTargetSide(order).bGloveSide) {
        return THROW_TYPE_UNDERHAND;
    }
    const float fRandom = g_ball.afPitchRandoms[1];
    return fRandom < 0.33f ? THROW_TYPE_SHORT_SOFT : fRandom < 0.67f ? THROW_TYPE_SHORT_A : THROW_TYPE_SHORT_B;
}

// Divides the circle into quarters: behind him, ahead of him, and the two sides.
ThrowType ChooseThrowFromKnees(const TargetSide& side)
{
    if (side.fTurn > 135.0f) {
        return THROW_TYPE_KNEES_BACK;
    }
    if (side.fTurn < 45.0f) {
        return THROW_TYPE_KNEES_AHEAD;
    }
    return side.bGloveSide ? THROW_TYPE_KNEES_GLOVE_SIDE : THROW_TYPE_KNEES_ARM_SIDE;
}

// The same quarters as from the knees, but toward the arm side an ordinary overhand throw does.
ThrowType ChooseQuickThrow(const TargetSide& side)
{
    if (side.fTurn > 135.0f) {
        return THROW_TYPE_SPIN;
    }
    if (side.fTurn < 45.0f) {
        return THROW_TYPE_QUICK_AHEAD;
    }
    return side.bGloveSide ? THROW_TYPE_QUICK_GLOVE_SIDE : THROW_TYPE_OVERHAND;
}

// With a limit of 3 seconds, an unhurried throw that takes 2.4 passes, since the margin makes it
// 2.9; one that takes 2.6 doesn't.
bool HasTimeToSpare(const ThrowOrder& order)
{
    return order.fTimeLimit > 0.0f &&
           PlanThrowOfType(order, THROW_TYPE_UNHURRIED).fTimeToCatch + UNHURRIED_MARGIN_SECONDS < order.fTimeLimit;
}

// The tests run from the most particular case to the most general, and the first match wins.
// Moving one changes which motions can occur and, below the estimates' exit, how many random
// numbers are drawn.
ThrowType ChooseThrowType(const ThrowOrder& order)
{
    const int iTask = Actor_Get(order.iThrower).iCurrentTask;
    const bool bRunnersOn = IsAnyRunnerActive();
    if (iTask == TASK_CATCH_AND_CROW_HOP && bRunnersOn) {
        return THROW_TYPE_CROW_HOP;
    }
    if (order.Distance() > LONG_THROW_FT) {
        // The estimate is tested first so that it skips the draw; both long motions have the same
        // speed share and release time, so its answer still holds.
        return !order.bEstimate && Ball_Chance(0.5f) ? THROW_TYPE_LONG_B : THROW_TYPE_LONG_A;
    }
    // A fielder who has dived must throw from where he lies, however near the target. An estimate
    // pays no heed to the dive.
    if (order.Distance() < SHORT_THROW_FT && (order.bEstimate || iTask != TASK_DIVE)) {
        return ChooseShortThrow(order);
    }
    // Estimates end here, because the choices below may draw from the play stream.
    if (order.bEstimate) {
        return THROW_TYPE_OVERHAND;
    }
    if (iTask == TASK_DIVE) {
        return Actor_IsOutfielder(order.iThrower) ? THROW_TYPE_OVERHAND : ChooseThrowFromKnees(GetTargetSide(order));
    }
    // With no runner to beat, two throws in three are easy ones.
    if (!bRunnersOn) {
        const float fRandom = Ball_Draw();
        return fRandom < 0.33f ? THROW_TYPE_EASY_A : fRandom < 0.67f ? THROW_TYPE_EASY_B : THROW_TYPE_OVERHAND;
    }
    // Pitcher, catcher and outfielders have no quick motions; they only choose whether to take
    // their time.
    if (order.iThrower < FIRST_BASEMAN || order.iThrower > SHORTSTOP) {
        return HasTimeToSpare(order) ? THROW_TYPE_UNHURRIED : THROW_TYPE_OVERHAND;
    }
    // The flag still speaks of what went before, since MakeThrow sets it only after planning. A
    // fielder with a throw still active gets the plain overhand.
    return !g_ball.bThrowActive && Ball_Chance(0.67f) ? ChooseQuickThrow(GetTargetSide(order)) : THROW_TYPE_OVERHAND;
}

/// Turning a double play at second, he steps across the bag, or jumps when the runner is upon him.
ThrowType AdaptToPivot(const ThrowOrder& order, ThrowType iType)
{
    constexpr float RUNNER_CLOSE_X = 65.0f;

    const bool bShortstop = order.iThrower == SHORTSTOP;
    // Applies only to the two middle infielders, throwing to first while the batter is still
    // running. A spin throw is left as it is.
    if ((!bShortstop && order.iThrower != SECOND_BASEMAN) || iType == THROW_TYPE_SPIN ||
        !Runner_Get(BATTER_RUNNER).bActive || MATH_GroundDistance(order.vTarget, BaseTable[BASE_FIRST]) >= 15.0f) {
        return iType;
    }
    // The runner has usually just been forced out, so it is his actor that tells.
    const ActorRecord& runner = Actor_Get(BASERUNNER1);
    // A runner who has stopped is no reason to jump.
    const bool bComing = runner.bActive && !Task_IsRunnerStanding(runner.iCurrentTask);
    // His x grows on the way from first to second, so a larger one means that he is nearer the
    // bag.
    const bool bClose = runner.vBodyPosition.x > RUNNER_CLOSE_X;
    const float fFromBag = MATH_GroundDistance(order.vFrom, BaseTable[BASE_SECOND]);
    // The shortstop steps across when he is within 5 feet of the bag and either no runner is on
    // record at first or the one coming is still far off.
    if (bShortstop && fFromBag < 5.0f && (!g_pGame->apRunners[0] || (bComing && !bClose))) {
        return THROW_TYPE_PIVOT_STEP;
    }
    // Either infielder jumps, and from up to 10 feet, but only with the runner close.
    return fFromBag < 10.0f && bComing && bClose ? THROW_TYPE_PIVOT_JUMP : iType;
}

ThrowPlan PlanThrow(const ThrowOrder& order)
{
    // A return throw by the pitcher is a pickoff, which has its own tasks, hand points and fixed
    // speed instead of a row in the motion table.
    if (g_ball.bReturnThrow && order.iThrower == PITCHER) {
        return PlanPickoff(order.vTarget);
    }
    return PlanThrowOfType(order, AdaptToPivot(order, ChooseThrowType(order)));
}

// ---- Direct or relayed

ThrowOrder MakeOrder(const ThrowRequest& request, int iThrower, const Vector3& vFrom)
{
    // Unless the request insists on its own height, the throw is aimed at the usual height for a
    // catch.
    const float fHeight = request.bKeepHeight ? request.vTarget.y : THROW_TARGET_HEIGHT_FT;
    return {.iThrower = iThrower,
            .vFrom = vFrom,
            .vTarget = {request.vTarget.x, fHeight, request.vTarget.z},
            .fTimeLimit = request.fTimeLimit};
}

// Needs a cutoff man. Callers get here only after that has been checked.
ThrowOrder MakeFirstLeg(const ThrowOrder& order)
{
    return MakeOrder({.vTarget = Actor_Get(Fielder_GetCutoffMan()).vBodyPosition}, order.iThrower, order.vFrom);
}

float EstimateRelayTime(const ThrowOrder& order, int iKind)
{
    const int iRelayMan = Fielder_GetCutoffMan();
    // A relay is considered only when the soonest arrival is wanted and someone other than the
    // thrower can take it.
    if (iKind != THROW_SOONEST || iRelayMan == ACTOR_NONE || iRelayMan == order.iThrower) {
        return NEVER_SECONDS;
    }
    const ThrowOrder secondLeg{
        .iThrower = iRelayMan, .vFrom = Actor_Get(iRelayMan).vBodyPosition, .vTarget = order.vTarget};
    // Adds both throws and the turn between them: 1.9 and 1.6 seconds make about 3.74. The second
    // throw is reckoned from where the cutoff man stands now.
    return PlanThrow(MakeFirstLeg(order)).fTimeToCatch + RELAY_TURN_SECONDS + PlanThrow(secondLeg).fTimeToCatch;
}

// ---- Letting go

bool RollWildThrow(const ThrowOrder& order)
{
    // A dropped throw, a short one, or one with nobody on base can't go wild, and then no random
    // number is drawn.
    if (g_ball.bDroppedThrow || order.Distance() <= SAFE_THROW_FT || !IsAnyRunnerActive()) {
        return false;
    }
    const float fChance = Ball_GetErrorChance(order.iThrower, Ball_GetFieldingTuning().fThrowingErrorMultiplier);
    // A pickoff is twice as likely to go wild, up to a limit: 1 percent becomes 2, but 4 becomes
    // 5.
    return Ball_Chance(g_ball.bReturnThrow ? std::min(2.0f * fChance, MAX_WILD_PICKOFF_CHANCE) : fChance);
}

void ChargeWildThrow(int iThrower)
{
    // From here on Ball_GetErrorChance returns 0, so no second error follows on the same play.
    g_ball.iErrorKind = BALL_ERROR_THROWING;
    g_ball.errorReport = {.iEvent = EVENT_THROWING_ERROR, .iFielder = iThrower, .bReturnThrow = g_ball.bReturnThrow};
    Scoring_RecordError(iThrower, iThrower);
}

void StartThrowingMotion(const ThrowOrder& order, const ThrowPlan& plan)
{
    const int iThrower = order.iThrower;
    Actor_SetTask(iThrower, plan.iTask);
    Fielder_ScheduleThrowRelease(iThrower);

    const float fHeading = MATH_Heading(order.vTarget - order.vFrom);
    // A spin throw turns the body gradually, so that he faces the target as the ball leaves. In
    // the other motions he faces it at once, and for a pickoff he takes a fixed heading.
    if (plan.iType == THROW_TYPE_SPIN) {
        Actor_StartTurn(iThrower, fHeading, Ball_GetThrowReleaseTime(plan.iTask), TURN_SHORTER_WAY);
    } else {
        Actor_Get(iThrower).fHeading = IsPickoff(plan.iTask) ? PICKOFF_HEADING : fHeading;
    }

    if (plan.iType == THROW_TYPE_PIVOT_JUMP) {
        Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                       .iActor = ACTOR_NONE,
                       .iValue = PLAY_EVENT_THROW,
                       .iSecondValue = iThrower});
    } else if (IsFromKnees(plan.iTask)) {
        Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                       .iActor = ACTOR_NONE,
                       .iValue = PLAY_EVENT_RELAY_THROW,
                       .iSecondValue = iThrower});
    }
}

// Sets the ball's whole motion at once, at the start of the throwing motion. bWildThrow must
// already be decided, because the heading depends on it.
void MakeThrow(const ThrowOrder& order, const ThrowPlan& plan)
{
    float fHeading = MATH_Heading(order.vTarget - plan.vRelease);
    if (g_ball.bWildThrow) {
        // The angle shrinks with distance so that the miss stays about 11 feet: from 110 feet it
        // is 5.7 degrees.
        const float fMiss = std::atan2(WILD_THROW_MISS_FT, order.Distance()) * DEGREES_PER_RADIAN;
        fHeading += Ball_Chance(0.5f) ? fMiss : -fMiss;
    }
    // Both positions are set, so the ball doesn't seem to have crossed the field from its old
    // place.
    g_ball.vPosition = g_ball.vLastPosition = plan.vRelease;
    g_ball.vVelocity =
        Ball_MakeVelocity(fHeading, plan.fSpeed * MATH_Cos(plan.fAngle), plan.fSpeed * MATH_Sin(plan.fAngle));
    g_ball.bRolling = false;
    g_ball.bPitchReleased = false;
    g_ball.bThrowActive = true;
    g_ball.bOneHopThrow = plan.bOneHop;
    Moments_Raise({.iKind = MOMENT_THROW_MADE, .bFlag = order.iThrower == Fielder_GetCutoffMan()});
    g_ball.fThrowFlightTime = plan.fFlightTime;
    g_ball.fCatchTime = g_time.fNow + plan.fTimeToCatch;
    // The point aimed at, even when the throw goes wild.
    g_fielders.vThrowTarget = order.vTarget;

    StartThrowingMotion(order, plan);
    Game_SetPostPlayDelay(POST_PLAY_SHORT);
    Moments_Raise({.iKind = MOMENT_THROW_RELEASED, .iValue = plan.iType});
}

} // namespace

// Returns true for a relay. False means a direct throw, or that nobody holds the ball and nothing
// happened.
bool Ball_ThrowTo(const ThrowRequest& request)
{
    const int iThrower = g_ball.iHolder;
    if (iThrower == ACTOR_NONE) {
        return false;
    }
    ThrowOrder order = MakeOrder(request, iThrower, Actor_Get(iThrower).vBodyPosition);
    // Both sides are estimates, so comparing them uses up no random numbers. On a tie the ball
    // goes directly.
    const bool bRelay = EstimateRelayTime(order, request.iKind) < PlanThrow(order).fTimeToCatch;
    if (bRelay) {
        order = MakeFirstLeg(order);
        g_ball.bDroppedThrow = false;
    }
    // Only now may planning draw random numbers and read the stride, as this plan is carried out.
    order.bEstimate = false;
    const ThrowPlan plan = PlanThrow(order);
    // The first leg of a relay doesn't go wild. This must come before MakeThrow, which bends the
    // heading.
    g_ball.bWildThrow = !bRelay && RollWildThrow(order);
    MakeThrow(order, plan);

    Game_OnThrow(iThrower);
    if (g_ball.bWildThrow) {
        ChargeWildThrow(iThrower);
    }
    Moments_Raise({.iKind = MOMENT_BALL_THROWN,
                   .vPlace = order.vTarget,
                   .iValue = bRelay || request.iKind == THROW_TO_RELAY_MAN ? 1 : 0});
    Defense_ClearThrowButtons();
    return bRelay;
}

float Ball_EstimateThrowTime(const ThrowRequest& request)
{
    const int iHolder = g_ball.iHolder;
    return iHolder == ACTOR_NONE ? NEVER_SECONDS
                                 : Ball_EstimateThrowTimeFrom(request, iHolder, Actor_Get(iHolder).vBodyPosition);
}

// Takes the quicker of the two ways that Ball_ThrowTo compares, from any place and for any
// thrower.
float Ball_EstimateThrowTimeFrom(const ThrowRequest& request, int iThrower, const Vector3& vFrom)
{
    if (iThrower == ACTOR_NONE) {
        return NEVER_SECONDS;
    }
    const ThrowOrder order = MakeOrder(request, iThrower, vFrom);
    return std::min(PlanThrow(order).fTimeToCatch, EstimateRelayTime(order, request.iKind));
}

float Ball_GetThrowSpeed(int iThrowType, int iThrower)
{
    const PlayerRecord& player = Ball_GetPlayer(iThrower);
    const TuningRecord& tuning = Ball_GetFieldingTuning();
    // A person who only manages leaves the fielding to the computer, so the computer's speeds
    // apply.
    const bool bPerson = g_pGame->pFielding->IsHuman() && !g_pGame->pFielding->bManageOnly;

    // A pitcher's arm rating is for the mound.
    const float fArm = Player_IsPitcher(&player) ? 0.4f * player.fArm : player.fArm;
    // Ratings from 1 to 10 become 0 to 1: an arm of 5.5 lands halfway between the slowest and the
    // fastest throw.
    const float fShare = (fArm - 1.0f) / 9.0f;
    float fMph = bPerson ? MATH_Lerp(tuning.fHumanMinThrowMph, tuning.fHumanMaxThrowMph, fShare)
                         : MATH_Lerp(tuning.fComputerMinThrowMph, tuning.fComputerMaxThrowMph, fShare);

    // While the ball hasn't been hit, the catcher's own arm rating replaces the motion's share and
    // minimum. A rating of 0.5 leaves 70 percent of the speed, before the tuning factor.
    if (iThrower == CATCHER && !g_ball.bBallHit) {
        fMph *= 0.6f * std::min(player.fCatcherArm, 1.0f) + 0.4f;
        fMph *= bPerson ? tuning.fCatcherThrowPctHuman : tuning.fCatcherThrowPctComputer;
    } else {
        const ThrowMotion& motion = ThrowTypeTable[iThrowType];
        // The minimum comes last: a soft short throw from a 45 mph arm falls to 38 and is raised
        // to 40.
        fMph = std::max(fMph * motion.fSpeedShare, motion.fMinMph);
    }
    return fMph * FEET_PER_SECOND_PER_MPH;
}

// Seconds from the start of a motion until the ball leaves the hand. The flight, the catch time
// and the turn of a spin throw all build on it. A task without a case here, unless thrown from the
// knees or tossed, counts as released at once.
float Ball_GetThrowReleaseTime(int iTask)
{
    switch (iTask) {
    case TASK_THROW:
    case TASK_THROW_SHORT_A:
    case TASK_THROW_SHORT_SOFT:
    case TASK_THROW_SPIN:
    case TASK_THROW_QUICK_AHEAD:
    case TASK_THROW_QUICK_GLOVE_SIDE:
    case TASK_THROW_UNDERHAND: return 0.333f;
    case TASK_THROW_LONG_A:
    case TASK_THROW_LONG_B:
    case TASK_THROW_CROW_HOP: return 0.8f;
    case TASK_THROW_SHORT_B: return 0.2f;
    case TASK_THROW_EASY_A: return 1.011f;
    case TASK_THROW_PIVOT_JUMP: return 0.267f;
    case TASK_THROW_CATCHER_A:
    case TASK_THROW_CATCHER_B: return 0.494f;
    case TASK_THROW_EASY_B:
    case TASK_THROW_UNHURRIED: return 0.778f;
    case TASK_THROW_PIVOT_STEP: return 0.5f;
    case TASK_PICKOFF_FIRST_BASE: return 0.63333f;
    case TASK_PICKOFF_SECOND_BASE:
    case TASK_PICKOFF_THIRD_BASE: return 0.66667f;
    default: return IsFromKnees(iTask) ? 1.0f : Task_IsToss(iTask) ? 0.1f : 0.0f;
    }
}

Vector3 Ball_GetThrowReleasePoint(int iThrower, const Vector3& vTarget, int iTask, float fSeconds)
{
    const ActorRecord& thrower = Actor_Get(iThrower);
    const float fHeading = MATH_Heading(vTarget - thrower.vBodyPosition);
    // How far the motion will have moved the body by then; the time is passed in whole
    // milliseconds, so 0.333 seconds is 333.
    const Vector3 vStride =
        Actor_GetBodyPositionAt(iThrower, iTask, static_cast<int>(1000.0f * fSeconds), fHeading) - thrower.vPosition;
    return GetHandPoint(iThrower, thrower.vBodyPosition + vStride, vTarget, iTask);
}

ThrowFlight Ball_GetThrowFlightTime(float fDistance, float fVerticalSpeed, float fHeight, float fGroundSpeed,
                                    float fGround)
{
    // Keeps the divisions by the ground speed finite for a throw that goes straight up or has
    // nearly stopped.
    constexpr float SLOWEST = 0.1f;

    Vector3 vVelocity = {std::max(fGroundSpeed, SLOWEST), fVerticalSpeed, 0.0f};
    float fTime = 0.0f;
    for (int iBounce = 0; iBounce < MAX_PREDICTED_BOUNCES; ++iBounce) {
        const float fFall = Ball_GetFallTime(vVelocity.y, fHeight - fGround);
        // The target is reached before the next landing, so the height there follows from the time
        // left in this arc.
        if (vVelocity.x * fFall >= fDistance) {
            const float fRest = std::max(fDistance, 0.0f) / vVelocity.x;
            return {fTime + fRest, vVelocity.x, fHeight + (vVelocity.y - 0.5f * GRAVITY * fRest) * fRest};
        }
        fTime += fFall;
        // At 100 feet a second, a fall of 0.8 seconds uses up 80 of 120 feet and leaves 40 for the
        // next arc.
        fDistance -= vVelocity.x * fFall;
        fHeight = fGround;
        vVelocity.y -= GRAVITY * fFall;
        const bool bRolls = Ball_BounceThrownBall(vVelocity, fHeight, fGround);
        vVelocity.x = std::max(vVelocity.x, SLOWEST);
        if (bRolls) {
            break;
        }
    }
    // Reached when the ball rolls or the bounces run out. The rest is covered at an even speed,
    // without further slowing.
    return {fTime + fDistance / vVelocity.x, vVelocity.x, fGround};
}

bool Ball_BounceThrownBall(Vector3& vVelocity, float fHeight, float fGround)
{
    const TuningRecord& tuning = Ball_GetFieldingTuning();
    if (const float fSpeed = MATH_GroundLength(vVelocity); fSpeed > 0.0f) {
        // Each bounce takes a share of the ground speed, but not below the minimum rolling speed.
        // With a share of 0.7 and a minimum of 10, a ball at 12 leaves at 10 and not at 8.4.
        const float fFactor = std::max(tuning.fThrownBounceHorizontal, tuning.fThrownMinRollingSpeed / fSpeed);
        vVelocity.x *= fFactor;
        vVelocity.z *= fFactor;
    }
    // The minus sign turns the fall into a rise. Callers must pass the speed at the moment of
    // landing.
    vVelocity.y *= -tuning.fThrownBounceVertical;
    return Ball_SettleBounce(vVelocity.y, fHeight, fGround);
}
