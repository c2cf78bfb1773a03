/*
 * Moves the actors across the field, from an order to go somewhere until they have arrived and
 * stopped. An order starts at once or waits in the actor's single queue slot; starting it fixes a
 * heading, a velocity and an arrival time, and each step then adds the velocity until that time
 * has come. Arriving puts him on the target and picks an idle task, unless a base sends a runner
 * on. On the way runners can be held up by one another and fielders turned along the wall. Tasks
 * are only requested here, and the animation step makes them current, so the two share the
 * record's requested task and start delay.
 */
#include "field/actors/ActorMovement.h"

#include "base/Random.h"
#include "base/Tuning.h"
#include "field/ball/Ball.h"
#include "field/fielders/FielderAI.h"
#include "field/fielders/HumanFielding.h"
#include "field/officials/Umpire.h"
#include "field/park/ParkWalls.h"
#include "field/runners/Runner.h"
#include "game/GameTime.h"
#include "game/Pitcher.h"
#include "game/PlayMoments.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

// Feet a second.
constexpr float WALK_SPEED = 6.0f;
constexpr float JOG_SPEED = 12.0f;
constexpr float SPRINT_SPEED = 18.0f;
// Used for an actor who has no player record, and so no ratings to work a speed out from.
constexpr float RUN_SPEED_WITHOUT_PLAYER = 20.0f;

constexpr float DIVE_GRUNT_DELAY = 0.5f;
constexpr float OUT_OF_SWING_TURN_SECONDS = 0.2f;
constexpr float START_TURN_FT = 8.0f;
constexpr float RUNNER_SPACING_FT = 15.0f;
// How near the fielder with the ball must be to a runner reaching a base for the umpire to make a
// call.
constexpr float CLOSE_PLAY_RANGE_FT = 20.0f;

// A reach is added to the bag's radius, so a standing man is on base within 2.125 feet of its
// center, a sliding one within 5.25 and a stretching one within 7.125.
constexpr float BAG_RADIUS_FT = 1.125f;
constexpr float STANDING_REACH_FT = 1.0f;
constexpr float SLIDING_REACH_FT = 4.125f;
constexpr float STRETCHING_REACH_FT = 6.0f;

int AtBatState()
{
    return g_pGame->state.iState;
}

/// From the pitcher's set until the play is over, runners stay ready to go.
bool RunnersAreLive()
{
    return AtBatState() == ATBAT_PRE_PITCH || AtBatState() == ATBAT_POST_PITCH;
}

// The holder's number is trusted only while the ball's phase says that it is held.
bool HoldsBall(int iActor)
{
    return g_ball.iPhase == BALL_HELD && g_ball.iHolder == iActor;
}

// Tosses belong here because they are made on the move; without them a fielder would stop dead to
// toss.
bool IsMoveTask(int iTask)
{
    return iTask == TASK_FIELDER_RUN || iTask == TASK_RUNNER_RUN || Task_IsGait(iTask) || Task_IsToss(iTask);
}

bool IsRunningBases(int iActor, int iTask)
{
    return Actor_IsRunner(iActor) && (iTask == TASK_RUNNER_RUN || Task_IsGait(iTask));
}

// A gait that is neither a walk nor a jog is a sprint. Runs and slides go at the player's own
// speed, which depends on his ratings.
float MoveSpeed(int iActor, int iTask)
{
    if (iTask == TASK_WALK)
        return WALK_SPEED;
    if (iTask == TASK_JOG || Task_IsToss(iTask))
        return JOG_SPEED;
    return Task_IsGait(iTask) ? SPRINT_SPEED : Actor_GetRunSpeed(iActor);
}

int IdleAtEase()
{
    return RANDOM_Chance(RANDOM_PLAY, 0.5f) ? TASK_FIELDER_IDLE : TASK_FIELDER_RELAXED;
}

// ---- Beginning a move

void StayOnTarget(int iActor, int iTask)
{
    // There is no way to go, so no arrival time is set and the move ends here: a standing task
    // replaces the one just requested.
    Actor_Get(iActor).vVelocity = {};
    if (iTask == TASK_FIELDER_RUN || (Actor_IsFielder(iActor) && Task_IsGait(iTask))) {
        Actor_SetTask(iActor, HoldsBall(iActor) ? TASK_FIELDER_HOLD_BALL : IdleAtEase());
    } else if (IsRunningBases(iActor, iTask)) {
        // During live play he holds and stays ready; otherwise he goes idle with the action that
        // returns him to his base.
        Actor_SetTask(iActor, RunnersAreLive() ? TASK_RUNNER_READY : TASK_RUNNER_IDLE);
        Runner_Get(iActor - BATTER).iAction = RunnersAreLive() ? RUNNER_HOLD : RUNNER_RETURN;
        Actor_FaceMoveTarget(iActor);
    } else if (Actor_IsUmpire(iActor) || Actor_IsCoach(iActor)) {
        Actor_SetTask(iActor, Actor_GetInfo(iActor).iDefaultTask);
    } else {
        Actor_SetTask(iActor, TASK_RUNNER_IDLE);
    }
}

/// A runner needs a second to get going, unless he is diving back from a pickoff or has only just touched the bag.
bool NeedsStartTurn(int iActor)
{
    const ActorRecord& actor = Actor_Get(iActor);
    if (!Actor_IsRunner(iActor) || !Task_IsRunnerStanding(actor.iCurrentTask))
        return false;
    // Outside live play, only the walk to an awarded base gets a start turn.
    if (!RunnersAreLive() && AtBatState() != ATBAT_TAKE_BASE)
        return false;
    if (MATH_GroundDistance(actor.vBodyPosition, actor.vMoveTarget) < START_TURN_FT) // It would carry him too far.
        return false;

    const RunnerRecord& runner = Runner_Get(iActor - BATTER);
    const bool bForward = runner.iNextBase > runner.iBase;
    // Going back under a pickoff or a return throw, he can't spare the time.
    if (!bForward && (g_ball.iPickoffBase >= 0 || g_ball.bReturnThrow))
        return false;
    const bool bPitchToCome =
        AtBatState() == ATBAT_PRE_PITCH || (AtBatState() == ATBAT_POST_PITCH && g_ball.iPhase == BALL_PITCH);
    // While the pitch is still to come, a runner within 30 feet of his next base goes without the
    // turn.
    if (bPitchToCome && MATH_GroundDistance(actor.vBodyPosition, BaseTable[runner.iNextBase]) < 30.0f)
        return false;
    const bool bDoublingBack = bForward ? runner.iPreviousBase >= runner.iBase : runner.iPreviousBase <= runner.iBase;
    // Turning back on his own path needs the turn however short the time; otherwise the bag must
    // have been touched at least a second ago.
    return bDoublingBack || g_time.fNow - runner.fBaseTime >= 1.0f;
}

// Compares the turn with an about-face, as a number from -180 up to 180. From 0 to 180 gives 0, an
// about turn; from 90 to 0 gives -90, a turn down; from 0 to 90 gives 90, a turn up; no change of
// heading gives -180, straight on.
int ChooseStartTurn(float fFrom, float fTo)
{
    const float fShortOfAboutFace = MATH_WrapAngle360(fFrom - fTo) - 180.0f;
    if (MATH_Abs(fShortOfAboutFace) > 135.0f)
        return TASK_START_STRAIGHT;
    if (MATH_Abs(fShortOfAboutFace) < 45.0f)
        return TASK_START_ABOUT;
    return fShortOfAboutFace < 0.0f ? TASK_START_TURN_DOWN : TASK_START_TURN_UP;
}

// Expects the target in the record and the task already requested, as StartNow leaves them. It may
// replace that task by an idle one or by a start turn.
void Actor_BeginMove(int iActor, int iTask)
{
    ActorRecord& actor = Actor_Get(iActor);
    if (actor.vPosition.x == actor.vMoveTarget.x && actor.vPosition.z == actor.vMoveTarget.z) {
        StayOnTarget(iActor, iTask);
        return;
    }

    // A move that cuts short a task which had carried the body off starts from the body.
    if (!Actor_GetTask(actor.iCurrentTask).bLoop)
        actor.vPosition = {actor.vBodyPosition.x, 0.0f, actor.vBodyPosition.z};
    // Position and body must agree from here on, because the direction is measured from the body
    // and the distance from the position.
    Actor_SavePosition(iActor);

    // Kept for ChooseStartTurn, since the heading is overwritten below.
    const float fOldHeading = actor.fHeading;
    const float fDirection = MATH_Heading(actor.vMoveTarget - actor.vBodyPosition);
    // Coming out of a swing or a bunt he is turned over a fifth of a second, while his velocity
    // points at the target from the start.
    if (iActor == BATTER && (Task_IsSwing(actor.iCurrentTask) || Task_IsBunt(actor.iCurrentTask)))
        Actor_StartTurn(iActor, fDirection, OUT_OF_SWING_TURN_SECONDS, TURN_SHORTER_WAY);
    else
        actor.fHeading = fDirection;

    // The turn takes the place of the run, so neither arrival time nor velocity is set.
    // AfterRunnerTask orders the run again when the turn has ended.
    if (iTask == TASK_RUNNER_RUN && NeedsStartTurn(iActor)) {
        Actor_SetTask(iActor, ChooseStartTurn(fOldHeading, fDirection));
        Runner_BeginStartTurn(iActor - BATTER, true);
        return;
    }

    const float fSpeed = MoveSpeed(iActor, iTask);
    // 30 feet at 20 feet a second take 1.5 seconds. One step comes off because Actor_StepMove
    // checks the time before it moves him, so he is put on the target in the step that would have
    // reached it.
    actor.fArrivalTime = g_time.fNow + MATH_GroundDistance(actor.vPosition, actor.vMoveTarget) / fSpeed - g_time.fStep;
    actor.vVelocity = MATH_HeadingVector(fDirection) * fSpeed;
}

// Carries out an order whose time has come, and empties the queue slot whether or not the order
// came from there.
void StartNow(int iActor, QueuedActorTask order)
{
    ActorRecord& actor = Actor_Get(iActor);
    const Vector3 vTarget = {order.fTargetX, 0.0f, order.fTargetZ};
    // A slide finishes the run that is under way; a dive back from a standing lead has to start one.
    const bool bUnderWay = actor.vMoveTarget == vTarget && g_time.fNow < actor.fArrivalTime + g_time.fStep;
    // Only the change into a run counts; a new target in the middle of one keeps the old start
    // time.
    if (Actor_IsFielder(iActor) && order.iTask == TASK_FIELDER_RUN && actor.iCurrentTask != TASK_FIELDER_RUN)
        actor.fRunStartTime = g_time.fNow;
    // Must come before Actor_BeginMove, whose own request for an idle task or a start turn has to
    // be the last.
    Actor_SetTask(iActor, order.iTask);
    // Overwritten only after bUnderWay has compared the old target with the new one.
    actor.vMoveTarget = vTarget;
    actor.iMoveParameter = order.iMoveParameter;
    actor.vPosition.y = 0.0f;
    actor.bQueued = false;
    if (IsMoveTask(order.iTask) || (Task_IsSlide(order.iTask) && !bUnderWay))
        Actor_BeginMove(iActor, order.iTask);
}

// ---- Ending a move

int ChooseIdleAfterMove(int iActor)
{
    // Before the at bat and in the menus everybody is at ease, and in other play he gets ready. In
    // the special state, fielders and runners roll: one in ten is ready and the rest split evenly,
    // so 0.3 gives TASK_FIELDER_IDLE.
    if (AtBatState() == ATBAT_PRE_AT_BAT || AtBatState() == ATBAT_MENUS)
        return IdleAtEase();
    if (AtBatState() != ATBAT_SPECIAL)
        return Actor_IsFielder(iActor) ? Fielder_ChooseReadyTask(iActor) : TASK_FIELDER_READY;
    if (iActor >= UMPIRE_HP)
        return IdleAtEase();
    const float fRoll = RANDOM_Uniform(RANDOM_PLAY);
    return fRoll < 0.1f ? TASK_FIELDER_READY : fRoll < 0.55f ? TASK_FIELDER_IDLE : TASK_FIELDER_RELAXED;
}

// Sets the action first, as that may already ask for a task. The default task is requested only if
// the request is still the move that has just ended.
void StopRunner(int iActor, int iTask)
{
    const bool bDead = AtBatState() == ATBAT_POST_PITCH && g_ball.iPhase == BALL_DEAD;
    const bool bHold = RunnersAreLive() && !bDead;
    Runner_SetAction(iActor - BATTER, bHold ? RUNNER_HOLD : RUNNER_RETURN);
    if (bHold && Actor_GetBaseAt(iActor) > 0)
        Actor_SetTask(iActor, Runner_ChooseIdleTask(iActor, true));
    else if (Actor_Get(iActor).iRequestedTask == iTask) // A batter who is no runner yet takes no runner's orders.
        Actor_SetTask(iActor, Actor_GetInfo(iActor).iDefaultTask);
}

// Stops him wherever he is, whether he has arrived, been held up or met a wall.
void EndMove(int iActor, int iTask)
{
    ActorRecord& actor = Actor_Get(iActor);
    actor.vVelocity = {};
    // A chaser who stops for whatever reason gives up the chase.
    if (iActor == Fielder_GetChaser())
        Fielder_EndChase();
    if (IsRunningBases(iActor, iTask)) {
        // A man leaving the field gets no further task; Actor_FaceMoveTarget takes him out of play
        // at the end.
        if (actor.iMoveParameter != MOVE_LEAVE_FIELD)
            StopRunner(iActor, iTask);
    } else if (iTask == TASK_FIELDER_RUN || Task_IsGait(iTask)) {
        const int iIdle = ChooseIdleAfterMove(iActor);
        Actor_SetTask(iActor, iIdle != TASK_FIELDER_IDLE && HoldsBall(iActor) ? TASK_FIELDER_HOLD_BALL : iIdle);
    }

    if (Actor_IsRunner(iActor) && actor.iMoveParameter != MOVE_LEAVE_FIELD) {
        const RunnerRecord& runner = Runner_Get(iActor - BATTER);
        if (runner.bActive && runner.iAction != RUNNER_ADVANCE && runner.iAction != RUNNER_LEAVE_FIELD)
            return; // His action has turned him already.
    }
    Actor_FaceMoveTarget(iActor);
}

// Base 0 stands for no base and is never written. A touch counts only when the last one noted
// there, by any runner, is over a second old: after one at 10.0, another at 10.5 is ignored and
// one at 11.2 is noted.
void TouchBase(int iActor, int iBase)
{
    BaseTouch& touch = g_runners.aBaseTouches[iBase];
    if (iBase > 0 && g_time.fNow - touch.fTime > 1.0f)
        touch = {iActor - BATTER, g_time.fNow};
}

bool IsBallHeldNear(const Vector3& vPoint)
{
    return g_ball.iPhase == BALL_HELD && Actor_IsFielder(g_ball.iHolder) &&
           MATH_GroundDistance(Actor_Get(g_ball.iHolder).vPosition, vPoint) < CLOSE_PLAY_RANGE_FT;
}

/// True when reaching the base has sent him on, so that there is no stop to make.
bool RunnerArrives(int iActor)
{
    const int iRunner = iActor - BATTER;
    ActorRecord& actor = Actor_Get(iActor);
    RunnerRecord& runner = Runner_Get(iRunner);
    // The flag lasts for one arrival. Back exactly on the bag, he must not reach the base a second
    // time; anywhere else the normal checks follow.
    if (runner.bOverranFirst) {
        runner.bOverranFirst = false;
        if (actor.vPosition == BaseTable[BASE_FIRST]) // He is back; the base has been his since he ran through it.
            return false;
    }

    const int iBase = Actor_GetBaseAt(iActor);
    if (iBase == 0)
        return false;
    TouchBase(iActor, iBase);
    // The target and bActive are read before Runner_ReachBase, which may change both; the tests
    // below need to know how things stood on arrival.
    const Vector3 vArrival = actor.vMoveTarget;
    const bool bInPlay = runner.bActive;
    Runner_ReachBase(iActor, iBase);
    if (bInPlay && AtBatState() == ATBAT_POST_PITCH && IsBallHeldNear(actor.vPosition))
        Umpire_CallAtBase(iBase, iRunner);
    // A queued move, a new target or one of these tasks means that he is going on. EndMove would
    // overwrite that with a stop.
    return actor.bQueued || actor.vMoveTarget != vArrival ||
           Task_IsAnyOf(actor.iRequestedTask, TASK_RUN_THROUGH_FIRST, TASK_LEAVE_HOME, TASK_WAVE_STAND_UP,
                        TASK_WAVE_GET_DOWN);
}

bool IsFacingWall(const ActorRecord& actor)
{
    return !Stadium_IsInsideWallsAhead(actor.vPosition.x, actor.vPosition.y, actor.vPosition.z, actor.fHeading);
}

void Arrive(int iActor, int iTask)
{
    ActorRecord& actor = Actor_Get(iActor);
    const Vector3 vBefore = actor.vPosition;
    // Removes what the steps have left over or overshot. A fielder who would then face a wall too
    // closely is put back where he was.
    actor.vPosition = {actor.vMoveTarget.x, vBefore.y, actor.vMoveTarget.z};
    if (Actor_IsFielder(iActor) && IsFacingWall(actor))
        actor.vPosition = vBefore;
    Actor_SavePosition(iActor);

    // In a brawl nobody touches bases or ends a chase; all just stop, ready.
    if (AtBatState() == ATBAT_SPECIAL && g_pGame->state.iSubstate == SPECIAL_BRAWL) {
        actor.vVelocity = {};
        Actor_SetTask(iActor, Actor_IsFielder(iActor) ? TASK_FIELDER_READY : TASK_RUNNER_READY);
        Actor_FaceMoveTarget(iActor);
    } else if (!Actor_IsRunner(iActor) || !RunnerArrives(iActor)) {
        EndMove(iActor, iTask);
    }
}

// ---- Under way

bool IsRunnerHeldUp(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    if (!runner.bActive)
        return false;
    int iOther = -1;
    // The gap has to be asked for first, since that call fills in the runner whom the second test
    // asks about.
    if (Runner_GetClosestRunnerGap(iRunner, &iOther) < RUNNER_SPACING_FT &&
        Runner_MustYieldTo(iRunner, iOther, runner.iTargetBase))
        return true;
    return Runner_CheckTagUpAtHome(iRunner);
}

float HeadingAlongWall(const ActorRecord& actor)
{
    // Read right after the wall test in Actor_StepMove and before SlideAlongWall makes one of its
    // own.
    const float fAlong = Stadium_GetWallHeading();
    float fOffBy = MATH_Abs(MATH_WrapAngle180(fAlong - actor.fHeading));
    // Running squarely into the wall favors neither way along it, so the one that leads more
    // toward home plate is taken.
    if (fOffBy == 90.0f)
        fOffBy = MATH_Abs(MATH_WrapAngle180(fAlong - MATH_Heading(-actor.vPosition)));
    // Picks the way that turns him less: with the wall at 100, a man heading 30 is off by 70 and
    // goes along 100, while one heading 300 is off by 160 and goes along 280.
    return fOffBy <= 90.0f ? fAlong : MATH_WrapAngle360(fAlong + 180.0f);
}

/// Backs off and takes one step along the wall; false when that way is shut too.
bool SlideAlongWall(int iActor, const Vector3& vBefore)
{
    ActorRecord& actor = Actor_Get(iActor);
    const float fSpeed = MATH_GroundLength(actor.vVelocity);
    const float fAlong = HeadingAlongWall(actor);
    // Takes off one more step of the old velocity from where he was before this move, which clears
    // the wall, and adds a step of the same length along it.
    const Vector3 vSlid = vBefore + (MATH_HeadingVector(fAlong) * fSpeed - actor.vVelocity) * g_time.fStep;
    if (!Stadium_TestWalls(vSlid.x, vSlid.y, vSlid.z, false)) {
        actor.vPosition = vBefore;
        return false;
    }

    actor.vPosition = vSlid;
    if (g_ball.iPhase == BALL_DEAD) {
        actor.fHeading = fAlong;
        actor.vMoveTarget = vSlid; // Or arriving would put him on a target that he can't reach.
        actor.fArrivalTime = g_time.fNow;
        return true;
    }
    // A ball that hasn't bounced is met where it will land; after the bounce he goes for the ball
    // itself.
    actor.fHeading = MATH_Heading((g_ball.bBounced ? g_ball.vPosition : g_ball.vLanding) - vSlid);
    actor.vVelocity = MATH_HeadingVector(actor.fHeading) * fSpeed;
    // The detour has made the old arrival time wrong, and it would put him on the target too
    // early.
    actor.fArrivalTime = g_time.fNow + Actor_GetTimeToPoint(iActor, actor.vMoveTarget.x, actor.vMoveTarget.z);
    return true;
}

void Actor_StepMove(int iActor, int iTask)
{
    ActorRecord& actor = Actor_Get(iActor);
    // Tested before moving, which is why arrival times are set one step early.
    if (g_time.fNow >= actor.fArrivalTime) {
        Arrive(iActor, iTask);
        return;
    }

    // Kept so that a step into the wall can be undone.
    const Vector3 vBefore = actor.vPosition;
    actor.vPosition += Vector3{actor.vVelocity.x, 0.0f, actor.vVelocity.z} * g_time.fStep;
    if (Actor_IsRunner(iActor)) {
        // Bases are noted in passing too, since a runner who rounds one doesn't arrive there.
        TouchBase(iActor, Actor_GetBaseAt(iActor));
        if (IsRunnerHeldUp(iActor - BATTER)) {
            Runner_Get(iActor - BATTER).bBlocked = true;
            // A slide can't be broken off halfway, so it runs on even though he is marked as
            // blocked.
            if (!Task_IsSlide(iTask))
                EndMove(iActor, iTask);
        }
    } else if (Actor_IsFielder(iActor) && AtBatState() != ATBAT_SPECIAL && IsFacingWall(actor)) {
        if (!SlideAlongWall(iActor, vBefore))
            EndMove(iActor, iTask);
    }
}

// Adds the rate until the time is up and then takes the exact target, so rounding leaves no error.
// The wrap is needed because Actor_StartTurn may store a target outside [0, 360).
void StepTurn(ActorRecord& actor)
{
    actor.turn.bActive = g_time.fNow < actor.turn.fEndTime;
    actor.fHeading = MATH_WrapAngle360(actor.turn.bActive ? actor.fHeading + actor.turn.fRate * g_time.fStep
                                                          : actor.turn.fTargetHeading);
}

void MoveActor(int iActor)
{
    ActorRecord& actor = Actor_Get(iActor);
    // Counts down for requested tasks and queued moves alike; Actor_SwitchTask only looks at the
    // result.
    actor.iStartDelayMs = std::max(0, actor.iStartDelayMs - g_time.iStepMs);
    if (actor.iStartDelayMs == 0 && actor.bQueued)
        StartNow(iActor, actor.queued);

    // While a delay runs, the current task goes on moving him. Once it is over, the requested one
    // counts, even if the animation hasn't switched to it yet.
    const int iTask = actor.iStartDelayMs == 0 ? actor.iRequestedTask : actor.iCurrentTask;
    if (IsMoveTask(iTask) || Task_IsSlide(iTask))
        Actor_StepMove(iActor, iTask);
    else if (Task_IsStartTurn(iTask) && Actor_IsRunner(iActor))
        Runner_StepStartTurn(iActor - BATTER, START_TURN_SPEED_UP);
    // A turn runs beside the move, so he can go one way while still turning to it.
    if (actor.turn.bActive)
        StepTurn(actor);
}

// Ratings run from 1 to 10: 1 gives the slowest speed, 10 the fastest and 5.5 the middle.
float SpeedFromRating(float fRating, float fSlowest, float fFastest)
{
    return MATH_Lerp(fSlowest, fFastest, (fRating - 1.0f) / 9.0f);
}

/// A rundown tires a runner out, and between two machines a thief is slowed to make up for the lag.
float SlowRunner(const RunnerRecord& runner, const TuningRecord& tuning, float fSpeed)
{
    if (runner.bStealing && runner.iRundownFatigue >= 1 && AtBatState() == ATBAT_POST_PITCH)
        fSpeed *= 0.75f;
    // Each point of fatigue above 3 costs a tenth: at 5, a speed of 20 drops to 16. However tired,
    // he is not slowed below a walk here.
    if (runner.iRundownFatigue > 3)
        fSpeed = std::max(WALK_SPEED, fSpeed * (1.0f - 0.1f * static_cast<float>(runner.iRundownFatigue - 3)));
    if (runner.bStealing && g_pGame->bNetwork) {
        // The slowdown depends on how the side in the field throws, not on the runner's own side.
        const bool bAutoThrow = g_pGame->aTeams[1 - g_pGame->iSideAtBat].bAssistThrowing == 1;
        fSpeed *= bAutoThrow ? tuning.fStealSlowdownAutoThrowing : tuning.fStealSlowdownManualThrowing;
    }
    return fSpeed;
}

} // namespace

// Returns true if the move began at once. There is only one queue slot, so a later order replaces
// one still waiting, and a delayed order leaves the present target and velocity alone until its
// time comes.
bool Actor_StartTaskToPoint(int iActor, int iTask, float fTargetX, float fTargetZ, int iMoveParameter, float fDelay)
{
    ActorRecord& actor = Actor_Get(iActor);
    const QueuedActorTask order = {iTask, fTargetX, fTargetZ, iMoveParameter};
    if (fDelay > 0.0f) {
        actor.iStartDelayMs = Actor_DelayToMs(fDelay);
        actor.bQueued = true;
        actor.queued = order;
    } else {
        StartNow(iActor, order);
    }
    // The grunt is timed from the start of the dive, so the delay of the order is added to it.
    if (iTask == TASK_DIVE)
        Actor_Shout(iActor, SHOUT_DIVE, fDelay + DIVE_GRUNT_DELAY);
    return fDelay <= 0.0f;
}

void Actor_MoveAll()
{
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor) {
        if (Actor_Get(iActor).bActive)
            MoveActor(iActor);
    }
}

float Actor_GetRunSpeed(int iActor)
{
    const PlayerRecord* pPlayer = Actor_Get(iActor).pPlayer;
    if (!pPlayer)
        return RUN_SPEED_WITHOUT_PLAYER;
    // The fielders belong to the side that isn't at bat; everybody else is given the tuning of the
    // side that is.
    const int iSide = Actor_IsFielder(iActor) ? 1 - g_pGame->iSideAtBat : g_pGame->iSideAtBat;
    const TuningRecord& tuning = g_aTuning[iSide];
    const bool bComputer = g_pGame->aTeams[iSide].iManagedBy == MANAGED_BY_COMPUTER;

    float fSpeed = 0.0f;
    if (Actor_IsFielder(iActor) && bComputer)
        fSpeed = SpeedFromRating(pPlayer->fFieldingSpeed, tuning.fComputerSlowestFielderSpeed,
                                 tuning.fComputerFastestFielderSpeed);
    else if (Actor_IsFielder(iActor))
        fSpeed = SpeedFromRating(pPlayer->fFieldingSpeed, tuning.fHumanSlowestFielderSpeed,
                                 tuning.fHumanFastestFielderSpeed);
    else if (bComputer)
        fSpeed =
            SpeedFromRating(pPlayer->fSpeed, tuning.fComputerSlowestRunnerSpeed, tuning.fComputerFastestRunnerSpeed);
    else
        fSpeed = SpeedFromRating(pPlayer->fSpeed, tuning.fHumanSlowestRunnerSpeed, tuning.fHumanFastestRunnerSpeed);
    if (Actor_IsRunner(iActor))
        fSpeed = SlowRunner(Runner_Get(iActor - BATTER), tuning, fSpeed);
    return std::max(fSpeed, 1.0f); // Times are found by dividing by it.
}

// Time for a straight run from the body at full speed; it leaves out start turns and slower gaits.
float Actor_GetTimeToPoint(int iActor, float fX, float fZ)
{
    return MATH_GroundDistance(Actor_Get(iActor).vBodyPosition, {fX, 0.0f, fZ}) / Actor_GetRunSpeed(iActor);
}

// Moves one end by a full circle so that plain subtraction gives the signed way to turn. The
// shorter way from 350 to 10 makes the target 370, a turn of 20; TURN_DECREASING from 10 to 350
// makes the start 370, a turn of -20.
void Actor_StartTurn(int iActor, float fTargetHeading, float fSeconds, TurnRule iRule)
{
    ActorRecord& actor = Actor_Get(iActor);
    float fFrom = actor.fHeading, fTo = fTargetHeading;
    if (iRule == TURN_DECREASING && fTo > fFrom)
        fFrom += 360.0f;
    else if (iRule == TURN_INCREASING && fTo < fFrom)
        fTo += 360.0f;
    else if (iRule == TURN_SHORTER_WAY && MATH_Abs(fFrom - fTo) > 180.0f)
        fTo += fTo >= 180.0f ? -360.0f : 360.0f;
    // With no time given the rate is 0, which avoids a division by zero, and the end time is
    // already past, so the next StepTurn sets the target heading.
    actor.turn = {.bActive = true,
                  .fTargetHeading = fTo,
                  .fRate = fSeconds > 0.0f ? (fTo - fFrom) / fSeconds : 0.0f,
                  .fEndTime = g_time.fNow + fSeconds - g_time.fStep};
}

// Returns 0 when he is on no base. The reach follows the current task, so a slide or a stretch
// counts as on the bag from further away.
int Actor_GetBaseAt(int iActor)
{
    const ActorRecord& actor = Actor_Get(iActor);
    const float fReach = Task_IsStretch(actor.iCurrentTask) ? STRETCHING_REACH_FT
                         : Task_IsSlide(actor.iCurrentTask) ? SLIDING_REACH_FT
                                                            : STANDING_REACH_FT;
    // Compares squares and leaves out height, which needs no root.
    const auto IsOn = [&](const Vector3& vSpot) {
        const Vector3 vOff = actor.vPosition - vSpot;
        return MATH_Square(vOff.x) + MATH_Square(vOff.z) <= MATH_Square(BAG_RADIUS_FT + fReach);
    };
    for (int iBase = 1; iBase <= BASE_HOME; ++iBase) {
        // A fielder also counts as on the base at the spot from which he covers it.
        if (IsOn(BaseTable[iBase]) || (Actor_IsFielder(iActor) && IsOn(Fielder_GetBaseCoverSpot(iBase))))
            return iBase;
    }
    // A batter who has run through first still counts as on his target base, however far past it
    // he is.
    const RunnerRecord& batter = Runner_Get(BATTER_RUNNER);
    return iActor == BATTER && batter.bOverranFirst ? batter.iTargetBase : 0;
}

// Turns him at once, unlike Actor_StartTurn, and measures from the body, which is where he is
// seen.
void Actor_FacePoint(int iActor, float fX, float fZ)
{
    ActorRecord& actor = Actor_Get(iActor);
    actor.fHeading = MATH_Heading(Vector3{fX, 0.0f, fZ} - actor.vBodyPosition);
}

void Actor_FaceHomePlate(int iActor)
{
    Actor_FacePoint(iActor, 0.0f, 0.0f);
}

// More than a turn: MOVE_LEAVE_FIELD makes him inactive. MOVE_KEEP_FACING has no case and changes
// nothing.
void Actor_FaceMoveTarget(int iActor)
{
    switch (Actor_Get(iActor).iMoveParameter) {
    case MOVE_FACE_HOME: Actor_FaceHomePlate(iActor); break;
    case MOVE_FACE_BALL: Actor_FacePoint(iActor, g_ball.vPosition.x, g_ball.vPosition.z); break;
    case MOVE_FACE_MOUND: Actor_FacePoint(iActor, MOUND_CENTER.x, MOUND_CENTER.z); break;
    case MOVE_LEAVE_FIELD: Actor_Get(iActor).bActive = false; break;
    }
}

// Tests the single point that many feet ahead along his heading, measured from his position and
// not from his body.
bool Actor_IsWallAhead(int iActor, float fFeet)
{
    const ActorRecord& actor = Actor_Get(iActor);
    const Vector3 vAhead = actor.vPosition + MATH_HeadingVector(actor.fHeading) * fFeet;
    return !Stadium_IntersectWalls(vAhead.x, vAhead.y, vAhead.z);
}
