// A throw from the decision to the catch: its aim, its release, and the fielders who receive, back up and cut it off.
#include "base/Random.h"
#include "base/Trace.h"
#include "base/Tuning.h"
#include "field/ball/Catches.h"
#include "field/ball/Throws.h"
#include "field/fielders/FielderCommon.h"
#include "field/fielders/ThrowDecision.h"
#include "field/runners/Runner.h"
#include "field/runners/RunnerAI.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

constexpr float ERRANT_MIN_THROW_FT = 130.0f;
constexpr float DROP_MAX_DEPTH_FT = 120.0f;
constexpr int LEAD_MAX_ESTIMATES = 20;
constexpr float LEAD_TOLERANCE_SECONDS = 0.25f;

constexpr float BACK_UP_SECONDS = 1.15f;
constexpr float IDLE_BACK_UP_CHANCE = 0.1f;

constexpr float RELAY_DEPTH_FT = 130.0f;
constexpr float CUT_OFF_MIN_THROW_FT = 200.0f;
constexpr float CUT_OFF_FROM_BASE_FT = 60.0f;
constexpr float CUT_OFF_LATE_SECONDS = 0.5f;
constexpr float CUT_OFF_READY_SECONDS = 1.0f;

constexpr float RECEIVING_RANGE_FT = 50.0f;
constexpr float FIRST_BASEMAN_RECEIVING_RANGE_FT = 60.0f;
constexpr float STRETCH_GAIN_FT = 1.5f;

/// Where the first baseman takes the ball, from his corner of the bag and the usual height; by stretch variant.
constexpr Vector3 STRETCH_OFFSETS[] = {{0, 3, 3},  {0, 3, 0},  {0, 3, -3}, {0, 0, 3},  {0, 0, 0},
                                       {0, 0, -3}, {0, -3, 3}, {0, -3, 0}, {0, -3, -3}};

struct CatchReadyTask {
    int iTask;
    float fMaxHeight;
};

// Rows go by rising height and the first one that fits wins, so the order matters. A ball arriving
// at 5.0 ft fails 2.5 and 4.5 and takes the chest task; the huge last limit catches whatever is
// left.
constexpr CatchReadyTask CATCH_READY_TASKS[] = {
    {TASK_CUT_OFF_LOW, 2.5f}, {TASK_CUT_OFF_WAIST, 4.5f}, {TASK_CUT_OFF_CHEST, 6.5f}, {TASK_CUT_OFF_HIGH, 20000.0f}};

bool IsBatterRunningToFirst()
{
    return Runner_Get(BATTER_RUNNER).bActive && Runner_Get(BATTER_RUNNER).iBase == 0;
}

// ---- Aiming

/// How long the thrower may take when no other play can follow this one; 0 to hurry.
float GetTimeLimit(int iBase)
{
    const RunnerOptions options = Fielder_ListRunnerOptions();
    const RunnerOption* pOption = options.FindPlayAt(iBase);
    // With two out, one out ends the half inning, so other runners don't count. With fewer, a
    // second row means that another play may follow, and the thrower must hurry.
    if (!pOption || (options.nRows > 1 && g_pGame->iOuts != 2)) {
        return 0.0f;
    }
    return Runner_GetTimeToBase(pOption->iRunner, pOption->iPlayBase, false, false);
}

// Used when the cover man will be at the bag before the ball. The drop is decided first, because a
// throw that is to be dropped gets no stretch.
void AimAtWaitingCover(ThrowRequest& request, int iCover, int iBase, float fThrowTime)
{
    const bool bShort = Fielder_Depth(Fielder_Body(g_fielders.iChaser)) <= DROP_MAX_DEPTH_FT;
    if (!g_ball.bWildThrow && (request.iKind == THROW_DIRECT || bShort)) {
        g_ball.bDroppedThrow = Ball_CheckTagDrop(fThrowTime, iCover, iBase);
    }
    if (!g_ball.bDroppedThrow && iCover == FIRST_BASEMAN && IsBatterRunningToFirst()) {
        // The same index later picks the stretch task in ReceiveAtFirst, so the ball and the reach
        // agree. The offset is added to the spot at the bag, and the usual height on top of it.
        g_fielders.iStretchVariant = RANDOM_Index(RANDOM_PLAY, std::ssize(STRETCH_OFFSETS));
        request.vTarget += STRETCH_OFFSETS[g_fielders.iStretchVariant];
        request.vTarget.y += THROW_TARGET_HEIGHT_FT;
        request.bKeepHeight = true;
    }
}

// Finds the meeting point by repeated estimates: guess the flight time, move the man that far
// along, then time the throw to the new point. At 20 ft/s, a guess of 1.0 s puts him 20 ft on; if
// that throw takes 1.4 s, the next point is 28 ft on, and a time of 1.5 s there is within the
// tolerance, so 28 ft is used.
Vector3 LeadMovingCover(int iCover, int iBase)
{
    const ActorRecord& cover = Actor_Get(iCover);
    // Only a man whose requested task is a run is led. For anyone else the velocity counts as zero
    // and the aim stays on his body.
    const Vector3 vVelocity = cover.iRequestedTask == TASK_FIELDER_RUN ? cover.vVelocity : Vector3{};
    Vector3 vPoint = cover.vBodyPosition;
    float fTime = Fielder_GetThrowTime(vPoint);
    for (int nEstimates = 1;; ++nEstimates) {
        vPoint = cover.vBodyPosition + vVelocity * fTime;
        const float fNewTime = Fielder_GetThrowTime(vPoint);
        // The estimates need not settle, as when he runs away from the thrower, so the count ends
        // the loop and the last point is used.
        if (nEstimates == LEAD_MAX_ESTIMATES) {
            DEBUG_Trace("\n\nERROR in Fielder_BallToBase: Too many iterations\nTo %d\n\n", iBase);
            return vPoint;
        }
        if (MATH_Abs(fNewTime - fTime) <= LEAD_TOLERANCE_SECONDS) {
            return vPoint;
        }
        fTime = fNewTime;
    }
}

/// He has to stay where the ball is going.
void MakeRelayManReceiver()
{
    const int iRelayMan = g_fielders.iCutoffMan;
    g_fielders.iCoverFielder = iRelayMan;
    // The ball is going to a man, not to a base.
    g_fielders.iBaseThrownTo = -1;
    Fielder_Order(iRelayMan, Fielder_Body(iRelayMan), ASSIGN_RELAY);
}

// Sends the nearest spare fielder to a point beyond the target on the line of the throw. It reads
// the ball's velocity, so Fielder_BallToBase calls it after Ball_ThrowTo; at 100 ft/s the point
// lies 115 ft past the target.
void BackUpThrow(const Vector3& vTarget)
{
    if (std::ranges::none_of(g_runners.aRecords, &RunnerRecord::bActive) &&
        !RANDOM_Chance(RANDOM_PLAY, IDLE_BACK_UP_CHANCE)) {
        return;
    }
    const Vector3 vBehind = vTarget + g_ball.vVelocity * BACK_UP_SECONDS;
    FielderRanking ranking;
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        const AssignmentKind iKind = Fielder_Kind(i);
        // Men who cover, relay or cut off keep their jobs; only idle, returning or already
        // backing-up fielders may be taken.
        const bool bSpare = iKind == ASSIGN_NONE || iKind == ASSIGN_BACK_UP || iKind == ASSIGN_RETURN;
        const Vector3& vBody = Fielder_Body(i);

        // His way there mustn't take him through the play.
        const bool bClear = Fielder_AngleBetween(MATH_Heading(vBehind - vBody), MATH_Heading(vTarget - vBody)) > 10.0f;
        if (i != g_fielders.iCoverFielder && i != g_fielders.iChaser && bSpare && bClear) {
            // The distance in feet goes into the time field. That works because every candidate is
            // ranked by the same measure.
            ranking.Offer(i, {.fTime = Fielder_DistanceTo(i, vBehind)});
        }
    }
    Fielder_Order(ranking.best.iFielder, vBehind, ASSIGN_BACK_UP);
}

// ---- Cutting off

/// Who takes the cut-off spot, and the base to which that frees the relay man.
struct CutOffRoles {
    int iCutOffMan = ACTOR_NONE;
    int iRelayManBase = 0;
};

/// `fAngle` is that of the ball as seen from the base.
CutOffRoles ChooseCutOffRoles(int iBase, float fAngle)
{
    const int iRelayMan = g_fielders.iCutoffMan;
    if (iBase == BASE_THIRD) {
        // The arc runs through 0, so it takes an "or": 300 and 10 degrees are both inside, 100 is
        // not.
        const bool bFromRight = fAngle >= 225.0f || fAngle < 25.0f;
        return bFromRight && iRelayMan == SECOND_BASEMAN ? CutOffRoles{SHORTSTOP, BASE_SECOND} : CutOffRoles{};
    }
    // Home is written both as 0 and as BASE_HOME, and either is accepted here.
    if (iBase != 0 && iBase != BASE_HOME) {
        return {};
    }
    if (iRelayMan == SECOND_BASEMAN) {
        // At 10 degrees the first baseman cuts and the second baseman covers first; at 40 the
        // shortstop cuts and the second baseman covers second.
        return fAngle < 15.0f ? CutOffRoles{FIRST_BASEMAN, BASE_FIRST} : CutOffRoles{SHORTSTOP, BASE_SECOND};
    }
    if (iRelayMan == SHORTSTOP) {
        // The mirror case: at 80 degrees the third baseman cuts and the shortstop covers third; at
        // 60 the second baseman cuts and the shortstop covers second.
        return fAngle > 75.0f ? CutOffRoles{THIRD_BASEMAN, BASE_THIRD} : CutOffRoles{SECOND_BASEMAN, BASE_SECOND};
    }
    return {};
}

/// A long throw to third or home is worth cutting off only when somebody is running elsewhere.
bool WantsCutOff(int iBase)
{
    // Base 0 is turned into BASE_HOME first, since it would otherwise fail the test for third or
    // beyond and never match a runner's target base.
    const int iPlayBase = iBase == 0 ? BASE_HOME : iBase;
    return iPlayBase >= BASE_THIRD && std::ranges::any_of(g_runners.aRecords, [=](const RunnerRecord& runner) {
               return runner.bActive && runner.iTargetBase != iPlayBase;
           });
}

// Works out when and how high the throw passes the cut-off point, from the ball's present position
// and velocity. It therefore belongs at the release, once both are final. For a flight of 1.6 s
// the man starts his catch 0.6 s after the release.
void PredictCutOffCatch(CutOffPlan& cutOff)
{
    const ThrowFlight flight =
        Ball_GetThrowFlightTime(MATH_GroundDistance(g_ball.vPosition, Fielder_GetCutOffPoint()), g_ball.vVelocity.y,
                                g_ball.vPosition.y, MATH_GroundLength(g_ball.vVelocity));
    cutOff.fArrivalTime = g_time.fNow + flight.fTime;
    cutOff.fHeight = flight.fHeight;
    cutOff.fCatchStartTime = cutOff.fArrivalTime - CUT_OFF_READY_SECONDS;
    cutOff.bCatchStarted = false;
    for (const CatchReadyTask& row : CATCH_READY_TASKS) {
        if (flight.fHeight <= row.fMaxHeight) {
            cutOff.iCatchTask = row.iTask;
            break;
        }
    }
}

void ReadyCutOffMan(CutOffPlan& cutOff)
{
    const int iFielder = cutOff.iFielder;
    // Until he has reached the spot he is left to run, and no catch is started.
    if (!Fielder_IsAtPoint(iFielder, Fielder_GetCutOffPoint())) {
        return;
    }
    // He turns with the ball only until the catch begins, so that the facing is not changed in the
    // middle of it.
    if (!cutOff.bCatchStarted) {
        Fielder_Face(iFielder, g_ball.vPosition);
    }
    const ActorRecord& actor = Actor_Get(iFielder);
    // The catch may start only in the last second before the ball arrives. The check on the
    // current and requested tasks keeps it from being started again on each step.
    if (g_time.fNow >= cutOff.fCatchStartTime && g_time.fNow < cutOff.fArrivalTime &&
        !Task_IsAnyOf(cutOff.iCatchTask, actor.iCurrentTask, actor.iRequestedTask)) {
        Actor_SetTask(iFielder, cutOff.iCatchTask);
        cutOff.bCatchStarted = true;
    }
}

/// He cuts a throw that has no runner to beat, or that will be late when there is another runner to hold.
void DecideCutOff(CutOffPlan& cutOff)
{
    // Once taken, the decision to cut stands. It can't be taken after the ball has passed him, nor
    // for a side whose fielding a person controls.
    if (cutOff.bCutItOff || g_time.fNow >= cutOff.fArrivalTime || Fielder_PersonFields()) {
        return;
    }
    const RunnerOptions options = Fielder_ListRunnerOptions();
    if (const RunnerOption* pOption = options.FindPlayAt(g_fielders.iBaseThrownTo)) {
        // The runner must beat the ball by more than half a second: if he needs 1.0 s and the ball
        // 1.8 s, then 1.5 is less than 1.8 and the throw is late.
        const bool bLate = pOption->fRunnerTime + CUT_OFF_LATE_SECONDS < g_ball.fCatchTime - g_time.fNow;
        cutOff.bCutItOff = bLate && options.nRows >= 2;
    } else {
        cutOff.bCutItOff = options.nRows > 0;
    }
}

// ---- Receiving

void WatchBall()
{
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        // A man who is still moving to his assignment, or busy with something else, must not be
        // turned round.
        if (i == g_fielders.iChaser || !Fielder_IsStanding(i) || Fielder_GetDistanceToAssignment(i) > RETARGET_FT) {
            continue;
        }
        if (Fielder_DistanceTo(i, g_ball.vPosition) > RETARGET_FT) {
            Fielder_Face(i, g_ball.vPosition);
        }
        if (Fielder_Kind(i) == ASSIGN_RETURN) {
            Fielder_Hold(i);
        }
    }
}

void ReceiveAtFirst()
{
    // Off the bag he can't stretch for it, so he takes the ball in the ordinary middle pose.
    const bool bOnBag = Fielder_DistanceTo(FIRST_BASEMAN, Fielder_GetBaseCoverSpot(BASE_FIRST)) <= RETARGET_FT;
    // Stretch tasks lie two apart, in the order of STRETCH_OFFSETS: variant 4 is
    // TASK_STRETCH_FIRST + 8.
    Actor_SetTask(FIRST_BASEMAN, bOnBag ? TASK_STRETCH_FIRST + 2 * g_fielders.iStretchVariant : TASK_AWAIT_MIDDLE);

    const float fBallSpeed = MATH_GroundLength(g_ball.vVelocity);
    // Reaching out saves the ball 1.5 ft of flight, which is 0.015 s at 100 ft/s. The gain comes
    // off on each call, so this must run once for a catch. The speed test avoids a division by
    // zero.
    if (bOnBag && fBallSpeed > 0.0f) {
        g_ball.fCatchTime -= STRETCH_GAIN_FT / fBallSpeed;
    }
}

void ReadyReceiver(int iReceiver)
{
    const float fRange = iReceiver == FIRST_BASEMAN ? FIRST_BASEMAN_RECEIVING_RANGE_FT : RECEIVING_RANGE_FT;
    // He gets ready only when a throw is in the air and close, and he himself is at his spot,
    // standing and free. Otherwise he keeps his present task, and the next step tries again.
    if (!g_ball.bThrowActive || Fielder_DistanceTo(iReceiver, g_ball.vPosition) > fRange ||
        Fielder_GetDistanceToAssignment(iReceiver) > Fielder_GetCatchRadius() || !Fielder_IsStanding(iReceiver) ||
        !Fielder_IsFree(iReceiver)) {
        return;
    }
    Fielder_Face(iReceiver, g_ball.vPosition);
    if (iReceiver == FIRST_BASEMAN && IsBatterRunningToFirst()) {
        ReceiveAtFirst();
    } else if (g_ball.fThrowFlightTime < 2.2f) {
        Actor_SetTask(iReceiver, TASK_AWAIT_LOW);
    } else {
        // The flight time stands in for the height of the ball's arc: 3.0 s gives the middle pose
        // and 5.0 s the high one.
        Actor_SetTask(iReceiver, g_ball.fThrowFlightTime < 4.5f ? TASK_AWAIT_MIDDLE : TASK_AWAIT_HIGH);
    }
}

int ChoosePickoffCover(int iBase, const Vector3& vSpot)
{
    if (iBase != BASE_SECOND) {
        return iBase == BASE_FIRST ? FIRST_BASEMAN : THIRD_BASEMAN;
    }
    // A small random shift, so that when the two men are about equally far from the bag it isn't
    // always the same one who goes.
    const float fWhim = RANDOM_Uniform(RANDOM_PLAY) - 0.5f;
    const bool bNearer = Fielder_DistanceTo(SECOND_BASEMAN, vSpot) + fWhim < Fielder_DistanceTo(SHORTSTOP, vSpot);
    return bNearer ? SECOND_BASEMAN : SHORTSTOP;
}

} // namespace

// The estimate is for the soonest throw, whatever kind is thrown afterwards. Fielder_BallToBase
// compares it with the cover man's running time.
float Fielder_GetThrowTime(const Vector3& vTarget)
{
    return Ball_EstimateThrowTime({.vTarget = vTarget, .iKind = THROW_SOONEST});
}

bool Fielder_HasBallInHand()
{
    // The phase stays BALL_HELD while the arm comes round, so the release time is tested too: a
    // value of zero or more means that a throw is already under way.
    return g_ball.iPhase == BALL_HELD && g_fielders.iChaser != ACTOR_NONE && g_fielders.fThrowReleaseTime < 0.0f;
}

// One step for the man with the ball and those around him. Bases are covered and receivers readied
// before the throw is decided, so the decision works with the orders just given.
void Fielder_StepHolder()
{
    const int iHolder = g_fielders.iChaser;
    Fielder_CoverBases();
    if (Actor_IsOutfielder(iHolder) && Fielder_Depth(g_ball.vPosition) >= RELAY_DEPTH_FT) {
        Fielder_SendCutoffMan(g_fielders.iCutoffMan);
    }
    if (g_fielders.cutOff.iFielder != ACTOR_NONE) {
        ReadyCutOffMan(g_fielders.cutOff);
        DecideCutOff(g_fielders.cutOff);
    }
    WatchBall();
    if (g_fielders.iCoverFielder != ACTOR_NONE) {
        ReadyReceiver(g_fielders.iCoverFielder);
    }

    const bool bMayAct = g_fielders.bQuickThrow ? Fielder_CanHolderAct(iHolder) : Fielder_IsFree(iHolder);
    // A person's throw comes by way of Defense_ControlHumanHolder instead, which RunPersonControls
    // calls.
    if (bMayAct && Fielder_HasBallInHand() && Fielder_IsComputerControlled(iHolder)) {
        Fielder_DecideThrow();
    }
}

// Returns true once a throw is set up. False means that no throw was made: the ball isn't in hand,
// nobody else can cover, or the holder would reach the bag first himself.
bool Fielder_BallToBase(int iBase, int iKind)
{
    const int iHolder = g_fielders.iChaser;
    const int iCover = Fielder_HasBallInHand() ? Fielder_ChooseBaseCover(iBase) : ACTOR_NONE;
    if (iCover == ACTOR_NONE || iCover == iHolder) {
        return false;
    }
    const Vector3 vSpot = Fielder_GetBaseCoverSpot(iBase);
    const float fCoverTime = Fielder_TimeTo(iCover, vSpot);
    // The holder would be there sooner, so the other man is stopped and the ball kept.
    if (fCoverTime > Fielder_TimeTo(iHolder, vSpot)) {
        Fielder_Hold(iCover);
        return false;
    }

    // These are set before the aim is chosen, and the stretch and the drop are cleared, so that
    // nothing from an earlier throw carries over.
    g_fielders.iCoverFielder = iCover;
    g_fielders.iBaseThrownTo = iBase;
    g_fielders.iStretchVariant = STRETCH_STRAIGHT;
    g_ball.bDroppedThrow = false;

    ThrowRequest request = {.vTarget = vSpot, .iKind = iKind, .fTimeLimit = GetTimeLimit(iBase)};
    bool bErrant = false;
    // If the ball would arrive no later than the man, it must lead him: a throw of 1.2 s against a
    // run of 1.5 s does. If he needs only 0.8 s he will be waiting, and the throw goes astray or
    // to the bag.
    if (const float fThrowTime = Fielder_GetThrowTime(vSpot); fThrowTime <= fCoverTime) {
        request.vTarget = LeadMovingCover(iCover, iBase);
    } else if (Fielder_AimErrantThrow(request.vTarget)) {
        bErrant = true;
    } else {
        AimAtWaitingCover(request, iCover, iBase, fThrowTime);
    }

    // The result tells whether the throw goes to the relay man after all, who then replaces the
    // cover man as receiver.
    const bool bRelayed = Ball_ThrowTo(request);
    if (bRelayed) {
        MakeRelayManReceiver();
    } else if (bErrant) {
        // The cover man has to leave the bag for the point where the bad throw will go. This comes
        // before the cut-off is set up, which measures from his assignment.
        Fielder_Order(iCover, request.vTarget, ASSIGN_COVER_BASE);
    }
    BackUpThrow(request.vTarget);
    if (!bRelayed && WantsCutOff(iBase)) {
        // Assigning a whole new plan also resets its other fields. When no one suits, iFielder is
        // ACTOR_NONE and the cut-off steps are skipped.
        g_fielders.cutOff = {.iFielder = Fielder_SetUpCutOff(iHolder, iBase, false)};
    }
    return true;
}

// Only an outfielder throws to the relay man this way, and never to himself. No back-up or cut-off
// is arranged for it.
bool Fielder_ThrowToRelayMan()
{
    const int iRelayMan = g_fielders.iCutoffMan;
    if (!Actor_IsOutfielder(g_fielders.iChaser) || iRelayMan == ACTOR_NONE || iRelayMan == g_fielders.iChaser) {
        return false;
    }
    MakeRelayManReceiver();
    g_ball.bDroppedThrow = false;
    Ball_ThrowTo({.vTarget = Fielder_Body(iRelayMan), .iKind = THROW_TO_RELAY_MAN});
    return true;
}

// Moves the target off line and returns true when the throw goes astray; otherwise the target is
// left as it was.
bool Fielder_AimErrantThrow(Vector3& vTarget)
{
    const float fDistance = MATH_GroundDistance(g_ball.vPosition, vTarget);
    const PlayerRecord* pThrower = Actor_Get(g_fielders.iChaser).pPlayer;
    // A better arm errs less: a rating of 5 gives a chance of 0.15, and 10 gives 0.05.
    if (fDistance <= ERRANT_MIN_THROW_FT || !pThrower || !RANDOM_Chance(RANDOM_PLAY, 0.25f - 0.02f * pThrower->fArm)) {
        return false;
    }
    // Together with the random 0 to 50 degrees this points 65 to 115 degrees to one side of the
    // throw, or 245 to 295 to the other, so the miss is mainly sideways.
    const float fSide = RANDOM_Chance(RANDOM_PLAY, 0.5f) ? 65.0f : 245.0f;
    const float fDirection = MATH_Heading(vTarget - g_ball.vPosition) + fSide + RANDOM_Range(RANDOM_PLAY, 0.0f, 50.0f);

    const float fRadius = g_aTuning[1 - g_pGame->iSideAtBat].fCatchRadius;
    const float fScatter = RANDOM_Gaussian(RANDOM_PLAY) * 1.5f * fRadius / 0.7f;
    // The cap grows with distance, but the catch radius is a floor and wins over it, so an errant
    // throw misses by at least that much. With a radius of 3 ft, a 230 ft throw misses by 3 to 10
    // ft, and a 150 ft throw, whose cap is only 2, by 3 ft. Negative scatter also ends at the
    // floor.
    const float fMiss = std::max(fRadius, std::min(fScatter, (fDistance - ERRANT_MIN_THROW_FT) * 0.1f));
    vTarget += MATH_HeadingVector(MATH_WrapAngle360(fDirection)) * fMiss;
    return true;
}

// Picks the cut-off man for a throw to the present receiver and, unless bKeep is set, gives the
// orders. With bKeep it only answers who it would be. Returns ACTOR_NONE for a short throw or when
// no one suits.
int Fielder_SetUpCutOff(int iHolder, int iBase, bool bKeep)
{
    const int iReceiver = g_fielders.iCoverFielder;
    if (iReceiver == ACTOR_NONE) {
        return ACTOR_NONE;
    }
    const Vector3 vReceiver = Fielder_Assignment(iReceiver).vPoint;
    if (MATH_GroundDistance(g_ball.vPosition, vReceiver) < CUT_OFF_MIN_THROW_FT) {
        return ACTOR_NONE;
    }

    const float fAngle = MATH_Heading(g_ball.vPosition - vReceiver);
    CutOffRoles roles = ChooseCutOffRoles(iBase, fAngle);
    // A man can't cut off a ball that he throws or receives himself.
    if (roles.iCutOffMan == iHolder || roles.iCutOffMan == iReceiver) {
        roles = {};
    }
    if (bKeep) {
        return roles.iCutOffMan;
    }

    // Kept in a local because the relay job ends here, whether or not a cut-off man was found.
    // Roles are filled only when the second baseman or shortstop was the relay man, so he is a
    // real fielder in the branch below.
    const int iRelayMan = g_fielders.iCutoffMan;
    g_fielders.iCutoffMan = ACTOR_NONE;
    if (roles.iCutOffMan != ACTOR_NONE) {
        Fielder_Order(roles.iCutOffMan, vReceiver + MATH_HeadingVector(fAngle) * CUT_OFF_FROM_BASE_FT, ASSIGN_CUT_OFF);
        if (iRelayMan != iHolder && iRelayMan != iReceiver) {
            Fielder_Order(iRelayMan, Fielder_GetBaseCoverSpot(roles.iRelayManBase), ASSIGN_COVER_BASE);
        }
    }
    return roles.iCutOffMan;
}

// Makes the cut-off man the receiver as soon as the ball comes within his reach. A fumble, a
// collision or a reaction time still running prevents it, though a dead foul doesn't wait for the
// reaction.
void Fielder_CheckCutOffThrow()
{
    const int iFielder = g_fielders.cutOff.iFielder;
    if (iFielder == ACTOR_NONE || iFielder == g_ball.iHolder || (!Fielder_ReactionElapsed() && !g_ball.bFoulDead)) {
        return;
    }
    const int iRequested = Actor_Get(iFielder).iRequestedTask;
    const float fRadius = g_aTuning[1 - g_pGame->iSideAtBat].fCatchRadius;
    if (!Fielder_InSquare(g_ball.vPosition, Actor_Get(iFielder).vPosition, fRadius) || Task_IsFumble(iRequested) ||
        Task_IsAnyOf(iRequested, TASK_COLLISION_BOWLED_OVER, TASK_COLLISION_STAND_FIRM) ||
        !Ball_IsWithinReach(iFielder)) {
        return;
    }
    g_fielders.iCoverFielder = iFielder;
    // A catch time just past means that the catch is already due.
    g_ball.fCatchTime = g_time.fNow - 0.05f;
}

void Fielder_ScheduleThrowRelease(int iFielder)
{
    // The delay is looked up from the requested task, so the throwing task has to be set before
    // this is called.
    g_fielders.fThrowReleaseTime = g_time.fNow + Ball_GetThrowReleaseTime(Actor_Get(iFielder).iRequestedTask);
    g_ball.bDetached = true;
}

void Fielder_UpdateThrowRelease()
{
    // A step seldom falls exactly on the release time, so the ball is moved on by the time missed:
    // 0.02 s late at 100 ft/s is 2 ft.
    const float fLate = g_time.fNow - g_fielders.fThrowReleaseTime;
    if (g_fielders.fThrowReleaseTime < 0.0f || fLate < 0.0f) {
        return;
    }
    // Negative means that no release is pending, so this runs once per throw.
    g_fielders.fThrowReleaseTime = -1.0f;
    g_ball.vPosition += g_ball.vVelocity * fLate;
    g_ball.iPhase = BALL_FIELDING;
    g_ball.bThrowActive = true;
    g_ball.bPitchReleased = true;
    g_ball.bDetached = false;
    g_ball.bVisible = true;

    Runner_TryDelayedStealOfHome();
    if (g_fielders.cutOff.iFielder != ACTOR_NONE) {
        // This has to follow the move above, since the prediction starts from the ball's position
        // at the present time.
        PredictCutOffCatch(g_fielders.cutOff);
    }
}

void Fielder_CoverPickoff(int iBase)
{
    const Vector3 vSpot = Fielder_GetBaseCoverSpot(iBase);
    const int iCover = ChoosePickoffCover(iBase, vSpot);

    // He knows that it is coming, and needs no time to react.
    g_fielders.fElapsed = 100.0f;
    Fielder_Order(iCover, vSpot, ASSIGN_COVER_BASE);
    // Set back at once, so that only the cover man's order was given without a reaction time.
    g_fielders.fElapsed = 0.0f;

    g_fielders.iCoverFielder = iCover;
    g_fielders.iBaseThrownTo = iBase;
    // The pitcher holds the ball, so he becomes the chaser; his own position as his assignment
    // keeps him on the spot.
    Fielder_SetChaser(PITCHER);
    Fielder_Assignment(PITCHER).vPoint = Fielder_Body(PITCHER);
    g_fielders.iStage = FIELDER_STAGE_HELD;
    g_fielders.iPlayState = FIELDER_PLAY_ON_RUNNER;
}
