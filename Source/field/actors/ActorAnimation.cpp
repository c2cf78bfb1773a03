// The life of a task: requested, started, played to its end and followed by the next.
#include "base/Random.h"
#include "base/Trace.h"
#include "engine/Animation.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/officials/Coach.h"
#include "field/runners/Runner.h"
#include "game/Batter.h"
#include "game/GameTime.h"
#include "game/Pitcher.h"
#include "game/PlayMoments.h"

#include <algorithm>

namespace {

// How far ahead a wall may not stand when a dive begins; StartRequestedTask refuses the dive
// otherwise.
constexpr float DIVE_ROOM_FT = 20.0f;
constexpr float FIELDER_CUT_RANGE_FT = 75.0f;

/// An ending rule's answer when it has arranged what follows by itself, or when nothing is to follow.
constexpr int NO_NEXT_TASK = -1;

constinit ModelBlendStep advanceModelBlend = [](int, int&) { return false; };

// ---- Starting a task

bool IsNearBall(const ActorRecord& actor)
{
    // Estimates the distance without a square root: the longer leg plus three eighths of the
    // shorter. Legs of 40 and 30 feet give 51.25 where the true distance is 50; legs of 60 and 40
    // give exactly 75, which is already out of range.
    const float fDx = MATH_Abs(actor.vBodyPosition.x - g_ball.vPosition.x);
    const float fDz = MATH_Abs(actor.vBodyPosition.z - g_ball.vPosition.z);
    return std::max(fDx, fDz) + 0.375f * std::min(fDx, fDz) < FIELDER_CUT_RANGE_FT;
}

// Dives and leaps count only near the ball, while waiting under a fly counts at any distance from
// it.
bool DeservesCloseUp(const ActorRecord& actor, int iTask)
{
    if (Task_IsDive(iTask) || Task_IsLeap(iTask))
        return IsNearBall(actor);
    return Task_IsAnyOf(iTask, TASK_AWAIT_HIGH, TASK_CAMP_UNDER_FLY, TASK_CALL_FOR_FLY);
}

// Only notes the wish; Actor_SwitchTask starts the task once MoveActor has counted the delay down
// to 0. The delay field is shared with a queued move, so a request also overwrites the time that
// such a move was waiting for.
void Request(ActorRecord& actor, int iTask, float fDelay)
{
    actor.iRequestedTask = iTask;
    actor.iStartDelayMs = Actor_DelayToMs(fDelay);
}

void StartRequestedTask(int iActor)
{
    ActorRecord& actor = Actor_Get(iActor);
    const int iTask = actor.iRequestedTask;
    // A refused dive sets the request back to the current task, or Actor_SwitchTask would find
    // them different and try the dive again every step.
    if (Task_IsDive(iTask) && Actor_IsWallAhead(iActor, DIVE_ROOM_FT)) {
        actor.iRequestedTask = actor.iCurrentTask;
        return;
    }
    // The pitcher goes on from where his stride has taken him.
    if (Task_IsDelivery(actor.iCurrentTask) && (iTask <= TASK_PITCHER_IDLE || Task_IsAnyOf(iTask, TASK_WALK, TASK_JOG)))
        Actor_RestorePosition(iActor);

    actor.bRestart = actor.bHold = false;
    // Noted before the current task is replaced, because TASK_KIND_PREVIOUS goes back to it.
    actor.iPreviousTask = actor.iCurrentTask;
    actor.iCurrentTask = iTask;
    // Frames are counted from 0, so an animation of 1000 ms has its last moment at 999.
    actor.iAnimLength = Actor_GetTaskLength(iTask) - 1;
    // Whoever hears this finds the new task and its length in place, but still the direction and
    // the time of the old one.
    Moments_Raise({.iKind = MOMENT_TASK_STARTS, .iActor = iActor});
    // A backward start begins at the last frame. The request itself stays set until StepBackward
    // has reached the beginning.
    actor.bReversed = actor.bStartReversed;
    actor.iAnimTime = actor.bReversed ? actor.iAnimLength : 0;
}

// Works the place out anew from the position and the animation time, adding nothing up, so no
// error gathers from step to step.
void Actor_UpdateBodyPosition(int iActor)
{
    ActorRecord& actor = Actor_Get(iActor);
    actor.vBodyPosition = Actor_GetBodyPositionAt(iActor, actor.iCurrentTask, actor.iAnimTime, actor.fHeading);
}

// Runs each step for an active actor, and again whenever an ending goes on to another task. A
// request equal to the current task starts nothing unless bRestart is set.
void Actor_SwitchTask(int iActor)
{
    ActorRecord& actor = Actor_Get(iActor);
    if ((actor.iRequestedTask != actor.iCurrentTask || actor.bRestart) && actor.iStartDelayMs <= 0)
        StartRequestedTask(iActor);
    // Raised with false as well as true, so that the end of a swing is reported too.
    if (iActor == BATTER)
        Moments_Raise({.iKind = MOMENT_BATTER_SWINGS, .bFlag = Task_IsSwing(actor.iCurrentTask)});
    Actor_UpdateBodyPosition(iActor);
}

/// Goes on to a task at once. A move that is waiting for its delay keeps waiting.
void ContinueWith(int iActor, int iTask)
{
    // Actor_SetTask without a delay zeroes the shared delay. With a move queued 400 ms ahead, the
    // 400 is kept here and put back below; left at 0, it would let the move start on the next
    // step.
    ActorRecord& actor = Actor_Get(iActor);
    const int iQueuedDelayMs = actor.bQueued ? actor.iStartDelayMs : 0;
    Actor_SetTask(iActor, iTask);
    // Needed when the next task is the current one: Actor_SwitchTask then starts nothing, and the
    // animation simply plays again from its first frame.
    actor.iAnimTime = 0;
    Actor_SwitchTask(iActor);
    actor.iStartDelayMs = iQueuedDelayMs;
}

// ---- What follows a task that plays once

/// For a task that has carried the body away: he stays where it left him.
int StayAnd(int iActor, int iNextTask)
{
    // Has to come before the next task starts, since that task's animation is measured from the
    // position and would make him jump back.
    Actor_RestorePosition(iActor);
    return iNextTask;
}

// A leap leaves the body at some height. It is set down before StayAnd makes it the position, or
// he would go on standing in the air.
int LandAnd(int iActor, int iNextTask)
{
    Actor_Get(iActor).vBodyPosition.y = 0.0f;
    return StayAnd(iActor, iNextTask);
}

// The chance is that of the first task: 0.67 picks iTask about two times in three.
int EitherOr(float fChance, int iTask, int iOtherTask)
{
    return RANDOM_Chance(RANDOM_PLAY, fChance) ? iTask : iOtherTask;
}

// The batter's own code picks the stance, and NO_NEXT_TASK keeps ContinueWith from replacing what
// it asked for.
int BackToStance()
{
    Batter_ReturnToStance(0.0f);
    return NO_NEXT_TASK;
}

// The end of a bat drop turns the batter into a runner. He keeps the ground the animation gained,
// and both bases are set before the runner's action is, which then decides how he moves.
int StartForFirst(int iActor)
{
    Actor_RestorePosition(iActor);
    Actor_SetModelKind(iActor, MODEL_BATTER_RUNNER);
    RunnerRecord& runner = Runner_Get(BATTER_RUNNER);
    runner.iForcedBase = runner.iAwardedBase = BASE_FIRST;
    Runner_SetAction(BATTER_RUNNER, RUNNER_ADVANCE, BASE_FIRST);
    return NO_NEXT_TASK;
}

// The position is taken from the body first, so that the move sets out from where the animation
// ended.
int MoveOn(int iActor, int iTask, Vector3 vTarget, int iMoveParameter)
{
    Actor_RestorePosition(iActor);
    Actor_StartTaskToPoint(iActor, iTask, vTarget.x, vTarget.z, iMoveParameter);
    return NO_NEXT_TASK;
}

int AfterBatterTask(int iActor, int iTask, int iDefault)
{
    // Naming itself as its successor makes a twirl repeat until something else is asked for.
    if (Task_InRange(iTask, TASK_BAT_TWIRL_FIRST, TASK_BAT_TWIRL_LAST))
        return iTask;
    // This ending is reached from both directions. Played backward to 0 he has pulled the bat back
    // and returns to his stance; played forward to the end he is ready to bunt.
    if (Task_InRange(iTask, TASK_SQUARE_TO_BUNT_FIRST, TASK_SQUARE_TO_BUNT_LAST))
        return Actor_Get(iActor).iAnimTime <= 0 ? BackToStance() : TASK_BUNT_READY;
    if (Task_IsBatDrop(iTask))
        return StartForFirst(iActor);
    const bool bStaysInBox = Task_InRange(iTask, TASK_BATTER_IDLE, TASK_BATTER_FIDGET_LAST) ||
                             Task_InRange(iTask, TASK_SWING_FIRST, TASK_DUCK_HIGH) ||
                             Task_InRange(iTask, TASK_BOX_ROUTINE_FIRST, TASK_BOX_ROUTINE_LAST) ||
                             Task_InRange(iTask, TASK_TAKE_LOW_PITCH, TASK_FALSE_WALK_RIGHTY);
    return bStaysInBox ? BackToStance() : iDefault;
}

// Tasks with an ending of their own come first, then whole ranges. The helper tells what becomes
// of the ground covered: StayAnd keeps it, LandAnd also brings him down to the ground, and a bare
// task starts from the old position.
int AfterFielderTask(int iActor, int iTask, int iDefault)
{
    switch (iTask) {
    case TASK_FIELDER_RELAX: return EitherOr(0.5f, TASK_FIELDER_RELAXED, TASK_FIELDER_IDLE);
    case TASK_FIELDER_SIGNAL: return TASK_FIELDER_SET;
    case TASK_CATCH_LOW:
    case TASK_CATCH_MIDDLE:
    case TASK_CATCH_HIGH:
    case TASK_CATCH_AT_BASE:
    case TASK_TAG_AT_BASE: return TASK_FIELDER_HOLD_BALL;
    case TASK_SIDE_DIVE_A_GET_UP:
    case TASK_SIDE_DIVE_B_GET_UP:
    case TASK_LEAP:
    case TASK_LEAP_AT_WALL: return LandAnd(iActor, TASK_FIELDER_READY);
    case TASK_DIVE_GET_UP:
    case TASK_TAG_RUNNER:
    case TASK_WATCH_FLY: return StayAnd(iActor, TASK_FIELDER_READY);
    case TASK_COLLISION_BOWLED_OVER: return LandAnd(iActor, TASK_SLIDE_HEAD_FIRST_GET_UP);
    case TASK_COLLISION_STAND_FIRM: return LandAnd(iActor, TASK_FIELDER_HOLD_BALL);
    }
    if (Task_InRange(iTask, TASK_FIELDER_FIDGET_FIRST, TASK_FIELDER_FIDGET_LAST))
        return EitherOr(0.67f, TASK_FIELDER_RELAXED, TASK_FIELDER_IDLE);
    if (Task_IsStretchCatch(iTask) || iTask == TASK_WALL_CATCH ||
        Task_InRange(iTask, TASK_RUNNING_CATCH_SHOESTRING, TASK_RUNNING_CATCH_HIGH))
        return StayAnd(iActor, TASK_FIELDER_HOLD_BALL);
    if (Task_InRange(iTask, TASK_THROW_FIRST, TASK_THROW_LAST))
        return StayAnd(iActor, TASK_FIELDER_READY);
    // A toss is made on the move at jogging speed, so jogging on keeps his pace and his target.
    if (Task_IsToss(iTask))
        return StayAnd(iActor, TASK_JOG);
    if (Task_IsFumble(iTask))
        return LandAnd(iActor, TASK_FIELDER_READY);
    return iDefault;
}

int AfterPitcherTask(int iTask, int iDefault)
{
    if (Task_IsAnyOf(iTask, TASK_TAKE_RUBBER_WINDUP, TASK_SHAKE_OFF_WINDUP))
        return TASK_LOOK_IN_WINDUP;
    if (Task_IsAnyOf(iTask, TASK_TAKE_RUBBER_STRETCH, TASK_SHAKE_OFF_STRETCH))
        return TASK_LOOK_IN_STRETCH;
    // The fidgets are shared by both ways of pitching, so the pitcher's present one decides where
    // he looks in from.
    if (Task_InRange(iTask, TASK_PITCHER_FIDGET_FIRST, TASK_PITCHER_FIDGET_LAST))
        return g_pitcher.bStretch ? TASK_LOOK_IN_STRETCH : TASK_LOOK_IN_WINDUP;
    return iDefault;
}

int AfterRunnerTask(int iActor, int iTask, int iDefault)
{
    ActorRecord& actor = Actor_Get(iActor);
    switch (iTask) {
    case TASK_LEAD_OFF:
    case TASK_LEAD_BACK:
    case TASK_LEAD_FIDGET_A:
    case TASK_LEAD_FIDGET_B:
    // With a move waiting, he stays on the last frame and this rule is asked again each step until
    // the move starts.
    case TASK_LEAD_FIDGET_C: return actor.bQueued ? NO_NEXT_TASK : TASK_RUNNER_READY;
    case TASK_DIVE_BACK_GET_UP:
    case TASK_SLIDE_HEAD_FIRST_GET_UP:
    case TASK_SLIDE_FEET_FIRST_GET_UP: return Runner_ChooseIdleTask(iActor, true);
    case TASK_RUNNER_BOWL_OVER: return LandAnd(iActor, TASK_SLIDE_HEAD_FIRST_GET_UP);
    case TASK_RUNNER_CATCH_BREATH: return EitherOr(0.5f, TASK_RUNNER_IDLE, TASK_RUNNER_GESTURE_FIRST);
    case TASK_RUNNER_KICK_DIRT: return iDefault;
    case TASK_RUNNER_PULL_UP: return StayAnd(iActor, TASK_RUNNER_IDLE);
    // Having run through the bag, he jogs back to it.
    case TASK_RUN_THROUGH_FIRST: return MoveOn(iActor, TASK_JOG, BaseTable[BASE_FIRST], MOVE_FACE_BALL);
    // Being inactive takes him out of both the animation and the movement loops.
    case TASK_LEAVE_HOME: actor.bActive = false; return NO_NEXT_TASK;
    case TASK_WAVE_STAND_UP:
    case TASK_WAVE_GET_DOWN: return StayAnd(iActor, TASK_FIELDER_IDLE);
    }
    // The turn was put in front of a run by Actor_BeginMove, which left the target and the move
    // parameter in the record; the run itself starts here.
    if (Task_IsStartTurn(iTask) || iTask == TASK_RUNNER_TURN_BACK)
        return MoveOn(iActor, TASK_RUNNER_RUN, actor.vMoveTarget, actor.iMoveParameter);
    if (Task_IsAnyOf(iTask, TASK_RUNNER_FIDGET_A, TASK_RUNNER_DUST_OFF, TASK_RUNNER_FIDGET_B) ||
        Task_InRange(iTask, TASK_RUNNER_GESTURE_FIRST, TASK_RUNNER_CELEBRATE_LAST))
        return TASK_RUNNER_IDLE;
    return iDefault;
}

// Signature tasks lie in blocks of equal size, and the remainder tells which task of a block this
// is. With blocks of 10, for example, an offset of 23 is number 3 of the third block. The
// successor comes from the block of the pitcher now on the mound.
int AfterSignaturePitcherTask(int iTask)
{
    const int iWhich = (iTask - TASK_SIGNATURE_PITCHER_FIRST) % SIGNATURE_PITCHER_TASK_COUNT;
    if (Task_IsAnyOf(iWhich, SIGNATURE_TAKE_RUBBER_WINDUP, SIGNATURE_SHAKE_OFF_WINDUP, SIGNATURE_NOD_WINDUP,
                     SIGNATURE_FIDGET_WINDUP))
        return Task_SignaturePitcher(g_pitcher.iSignature, SIGNATURE_LOOK_IN_WINDUP);
    if (Task_IsAnyOf(iWhich, SIGNATURE_TAKE_RUBBER_STRETCH, SIGNATURE_SHAKE_OFF_STRETCH, SIGNATURE_NOD_STRETCH,
                     SIGNATURE_FIDGET_STRETCH))
        return Task_SignaturePitcher(g_pitcher.iSignature, SIGNATURE_LOOK_IN_STRETCH);
    return NO_NEXT_TASK;
}

// Gives -1 for an ordinary task, because a remainder taken below the first block would mean
// nothing.
int SignatureBatterTaskOf(int iTask)
{
    return iTask < TASK_SIGNATURE_BATTER_FIRST ? -1
                                               : (iTask - TASK_SIGNATURE_BATTER_FIRST) % SIGNATURE_BATTER_TASK_COUNT;
}

int AfterSignatureBatterTask(int iActor, int iTask)
{
    const int iStance = Task_SignatureBatter(g_batter.iSignature, SIGNATURE_STANCE);
    switch (SignatureBatterTaskOf(iTask)) {
    case SIGNATURE_STEP_IN: return StayAnd(iActor, iStance);
    case SIGNATURE_BOX_ROUTINE: return iStance;
    default: return NO_NEXT_TASK;
    }
}

// Tests the ranges from the highest down, and each test relies on those above it having taken the
// later tasks. A new range has to be put in at its place in that order.
int ChooseNextTask(int iActor, int iTask, int iDefault)
{
    if (iTask >= TASK_SIGNATURE_BATTER_FIRST)
        return AfterSignatureBatterTask(iActor, iTask);
    if (iTask >= TASK_SIGNATURE_PITCHER_FIRST)
        return AfterSignaturePitcherTask(iTask);
    if (iTask >= TASK_RUNNER_IDLE)
        return AfterRunnerTask(iActor, iTask, iDefault);
    if (iTask >= TASK_PITCHER_IDLE)
        return AfterPitcherTask(iTask, iDefault);
    if (iTask >= TASK_ON_DECK_FIRST)
        return Actor_ChooseOnDeckIdle();
    if (iTask > TASK_BATTER_LAST)
        return AfterFielderTask(iActor, iTask, iDefault);
    return AfterBatterTask(iActor, iTask, iDefault);
}

// Decides what an ending does to the clock and the task. A task that plays once and gets no
// successor is held at its end, and its rule runs again on the next step, so such rules must bear
// being repeated.
void Actor_ApplyDefaultTransition(int iActor, int iDefault, ActorTaskKind iKind)
{
    ActorRecord& actor = Actor_Get(iActor);
    switch (iKind) {
    case TASK_KIND_ONCE:
        actor.iAnimTime = std::min(actor.iAnimTime, actor.iAnimLength);
        if (const int iNextTask = ChooseNextTask(iActor, actor.iCurrentTask, iDefault); iNextTask != NO_NEXT_TASK)
            ContinueWith(iActor, iNextTask);
        return;
    case TASK_KIND_STOP:
        // Whatever is still waiting for its delay is not overwritten; the task plays again from
        // its start in the meantime.
        if (actor.iStartDelayMs <= 0)
            Actor_SetTask(iActor, iDefault);
        actor.iAnimTime = 0;
        Actor_SwitchTask(iActor);
        return;
    // Keeps the overshoot so that the cycle stays even: a time of 1010 with a length of 999 goes
    // on at 11.
    case TASK_KIND_CYCLE: actor.iAnimTime = std::max(0, actor.iAnimTime - actor.iAnimLength); return;
    // Reached at the forward end, where it turns the animation back; the turn at the beginning is
    // made in StepBackward.
    case TASK_KIND_PING_PONG:
        actor.bReversed = !actor.bReversed;
        actor.iAnimTime = actor.bReversed ? actor.iAnimLength : 0;
        return;
    case TASK_KIND_HOLD:
        actor.iAnimTime = actor.iAnimLength;
        actor.bHold = true;
        return;
    case TASK_KIND_PREVIOUS: ContinueWith(iActor, actor.iPreviousTask); return;
    }
    DEBUG_Trace("Error - actor %i didn't get a default transition for task %i", iActor, actor.iCurrentTask);
}

// ---- Playing a task

void StepBackward(int iActor, int iStepMs)
{
    ActorRecord& actor = Actor_Get(iActor);
    if (actor.iAnimTime > 0)
        actor.iAnimTime -= iStepMs;
    if (actor.iAnimTime > 0)
        return;

    // The request is spent: left standing, it would run every later task backward too.
    actor.bStartReversed = false;
    const int iTask = actor.iCurrentTask;
    // These stay frozen on the first frame: bReversed is still set, and a held backward task is
    // shown at 0.
    if (Task_IsAnyOf(iTask, TASK_BATTER_STEP_OUT, TASK_BATTER_LOAD) || SignatureBatterTaskOf(iTask) == SIGNATURE_LOAD) {
        actor.bHold = true;
    } else if (Task_IsSwing(iTask) || Task_InRange(iTask, TASK_BOX_ROUTINE_FIRST, TASK_BOX_ROUTINE_LAST) ||
               Task_InRange(iTask, TASK_SQUARE_TO_BUNT_FIRST, TASK_SQUARE_TO_BUNT_LAST)) {
        // Uses the rules for playing once whatever the task's own kind is. The time of 0 or less
        // tells AfterBatterTask that the task ran backward.
        Actor_ApplyDefaultTransition(iActor, iTask, TASK_KIND_ONCE);
    } else {
        // Puts the step back and turns forward: from 10 ms a step of 17 leads to -7 and back to
        // 10.
        actor.iAnimTime += iStepMs;
        actor.bReversed = false;
    }
}

void Actor_StepAnimation(int iActor)
{
    ActorRecord& actor = Actor_Get(iActor);
    // Speed times seconds, rounded to whole milliseconds: at speed 1 a step of a sixtieth of a
    // second gives 17.
    const int iStepMs = Actor_DelayToMs(Actor_GetTaskSpeed(actor.iCurrentTask) * g_time.fStep);
    // iBlendMs goes in as the step and comes out as the blend's clock. Returning here means that
    // no task can end while its model blends.
    if (int iBlendMs = iStepMs; advanceModelBlend(iActor, iBlendMs)) {
        actor.iAnimTime = std::min(iBlendMs, actor.iAnimLength);
        return;
    }
    // Covers a backward request made while the clock stands at the start: no frames are left, so
    // StepBackward ends the task at once.
    if (actor.bStartReversed && actor.iAnimTime <= 0) {
        actor.bReversed = true;
        actor.bStartReversed = false;
    }

    if (actor.bHold) {
        actor.iAnimTime = actor.bReversed ? 0 : actor.iAnimLength;
    } else if (actor.bReversed) {
        StepBackward(iActor, iStepMs);
    } else {
        actor.iAnimTime += iStepMs;
        if (actor.iAnimTime >= actor.iAnimLength)
            Actor_ApplyDefaultTransition(iActor, Actor_GetInfo(iActor).iDefaultTask,
                                         Actor_GetTask(actor.iCurrentTask).iKind);
    }
}

} // namespace

void Actor_SetModelBlendStep(ModelBlendStep advanceBlend)
{
    advanceModelBlend = advanceBlend;
}

// Throws from the knees take the body's place as the position right away, even when the throw
// itself is delayed. The close-up is raised with the request, before StartRequestedTask has looked
// for a wall.
void Actor_SetTask(int iActor, int iTask, float fDelay)
{
    ActorRecord& actor = Actor_Get(iActor);
    if (Task_InRange(iTask, TASK_THROW_FROM_KNEES_BACK, TASK_THROW_FROM_KNEES_GLOVE_SIDE))
        Actor_RestorePosition(iActor);
    Request(actor, iTask, fDelay);
    if (DeservesCloseUp(actor, iTask))
        Moments_Raise({.iKind = MOMENT_FIELDER_GOES_FOR_BALL, .iActor = iActor});
}

// bRestart gets the request past the test for a changed task; StartRequestedTask clears it again.
void Actor_RestartTask(int iActor, int iTask, float fDelay)
{
    ActorRecord& actor = Actor_Get(iActor);
    Request(actor, iTask, fDelay);
    actor.bRestart = true;
}

// Changes nothing, so it can also be asked about tasks and headings that he doesn't have. Looping
// tasks stay at the position, except the leap, which is let through for its height.
Vector3 Actor_GetBodyPositionAt(int iActor, int iTask, int iTimeMs, float fHeading)
{
    const ActorRecord& actor = Actor_Get(iActor);
    const ActorTask& task = Actor_GetTask(iTask);
    if (task.bLoop && iTask != TASK_LEAP)
        return actor.vPosition;

    // Only for these two does the flag mean the batting side; for the others it is the throwing
    // hand and must not alter the animation.
    const bool bLeftyAtBat = (iActor == BATTER || iActor == ON_DECK_BATTER) && actor.keys.bLeftHanded;
    Vector3 vRoot{};
    KR_GetAnimRootOffset(Actor_GetAnimLibrary(), task.iAnimation, iTimeMs, bLeftyAtBat, task.bLoop, vRoot);
    const Vector3 vAhead = MATH_HeadingVector(fHeading);
    // Turns the offset to his heading: facing 90, a root 2 to the side and 3 ahead moves him by x
    // 3 and z -2. Only a leap adds height, so a root at 4.3 feet lifts him 1.5.
    return actor.vPosition + Vector3{vRoot.x * vAhead.z + vRoot.z * vAhead.x,
                                     iTask == TASK_LEAP ? vRoot.y - STANDING_ROOT_HEIGHT_FT : 0.0f,
                                     vRoot.z * vAhead.z - vRoot.x * vAhead.x};
}

void Actor_AnimateAll()
{
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor) {
        ActorRecord& actor = Actor_Get(iActor);
        // Raised for inactive actors as well, before they are skipped.
        Moments_Raise({.iKind = MOMENT_ACTOR_ANIMATES, .iActor = iActor});
        if (!actor.bActive)
            continue;
        // Noted before the switch, so for one step after a change it still names the old task.
        actor.iShownTask = actor.iCurrentTask;
        // The switch comes first, so that a task due now gets its first step at once. It also
        // places the body, which therefore shows the animation time from before this step's
        // advance.
        Actor_SwitchTask(iActor);
        Actor_StepAnimation(iActor);
        actor.vLookAt = actor.vBodyPosition + Vector3{0.0f, ACTOR_LOOK_AT_HEIGHT_FT, 0.0f};
    }
}
