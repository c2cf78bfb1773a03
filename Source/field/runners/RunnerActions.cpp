// Turns a runner's actions into tasks for his actor, and carries them on from step to step.
#include "base/Random.h"
#include "field/park/Stadium.h"
#include "field/runners/RunnerAI.h"
#include "field/runners/RunnerShared.h"
#include "game/GameTime.h"
#include "game/PlayMoments.h"
#include "game/Scoring.h"

#include <algorithm>

namespace {

// Closer than this along the base path, a runner may have to yield to the other man, and may also
// break out of a task that would otherwise hold him.
constexpr float CROWDED_GAP_FT = 15.0f;
constexpr float TURN_BACK_SECONDS = 1.5f;
constexpr float TURN_BACK_SKID_SECONDS = 0.5f;
// Twice the 8 ft that a stop takes. Nearer than this to the next base, he runs on to it instead.
constexpr float TOO_LATE_TO_STOP_FT = 16.0f;
// The slide is considered in every step between 18 and 8 ft from the base. Nearer than 8 ft he
// stays on his feet.
constexpr float SLIDE_NEAREST_FT = 8.0f;
constexpr float SLIDE_FARTHEST_FT = 18.0f;
constexpr float SLIDE_FOR_THROW_FT = 30.0f;
constexpr float SLIDE_FOR_HOLDER_FT = 50.0f;
constexpr float LEAD_SPEED = 10.0f;
// Walking back from a lead, he changes to an ordinary run to the base once he is this near.
constexpr float LEAD_GIVEN_UP_FT = 5.0f;
constexpr float LINGER_AFTER_OUT_SECONDS = 1.0f;
constexpr float RETIRED_WALK_SECONDS = 1.3f;
constexpr int RETURN_TO_BASE_MS = 1400;

// Refuses an order. Runner_SetAction has already stored the new action when a handler runs, so a
// handler that can't carry it out must put the old one back, or the record would name an action
// that the actor never began.
void KeepPreviousAction(RunnerRecord& runner)
{
    runner.iAction = runner.iPreviousAction;
}

// Actors are numbered from BATTER, runners from 0. Only the ground position of `vPoint` is used.
void MoveTo(int iRunner, int iTask, const Vector3& vPoint, int iMoveParameter, float fDelay = 0.0f)
{
    Actor_StartTaskToPoint(BATTER + iRunner, iTask, vPoint.x, vPoint.z, iMoveParameter, fDelay);
}

// Fills in who and where, so callers give only the kind and its details. `iActor` gets the
// runner's index, without BATTER added.
void RaiseRunnerMoment(int iRunner, Moment moment)
{
    moment.iActor = iRunner;
    moment.vPlace = Runner_GetActor(iRunner).vBodyPosition;
    Moments_Raise(moment);
}

// Looks at the requested task, so a wave counts from the moment it is asked for.
bool IsWaving(int iRunner)
{
    return Task_IsAnyOf(Runner_GetActor(iRunner).iRequestedTask, TASK_WAVE_STAND_UP, TASK_WAVE_GET_DOWN);
}

// ---- Advancing

/// A grand slam, or a home run that ties the game or takes the lead.
bool IsHomeRunWorthASprint()
{
    // The runs compared are those on the board, to which the men on base and the batter are added.
    // Behind 3 to 5 with one on, 3 + 1 + 1 reaches 5 and is worth it; with nobody on, 4 is not. A
    // team already ahead sprints only for a grand slam.
    const int iRuns = g_pGame->aiRuns[g_pGame->iSideAtBat];
    const int iOtherRuns = g_pGame->aiRuns[1 - g_pGame->iSideAtBat];
    return g_pGame->nRunners == 3 || (iRuns <= iOtherRuns && iRuns + g_pGame->nRunners + 1 >= iOtherRuns);
}

int ChooseRunTask()
{
    if (Ball_IsDead(DEAD_HOME_RUN)) {
        // The random number is shared by all runners for this pitch, so they jog or sprint
        // together. Which of the two sprints each man uses is drawn separately below.
        if (g_runners.fPitchRandom >= 0.5f || !IsHomeRunWorthASprint()) {
            return TASK_JOG;
        }
        return RANDOM_Chance(RANDOM_PLAY, 0.5f) ? TASK_SPRINT_A : TASK_SPRINT_B;
    }
    const bool bFreeBase = Ball_IsDead(DEAD_HIT_BY_PITCH) || Ball_IsDead(DEAD_WALK) || Ball_IsDead(DEAD_BALK);
    return bFreeBase ? TASK_JOG : TASK_RUNNER_RUN;
}

/// Sets his next base on the way to his target, and returns what he should face there.
int ChooseNextBase(int iRunner)
{
    // A run is made one leg at a time. From first with third as target, the next base is second,
    // and he keeps his facing because he won't stop there.
    RunnerRecord& runner = Runner_Get(iRunner);
    if (runner.iTargetBase > runner.iBase + 1) {
        runner.iNextBase = runner.iBase + 1;
        return MOVE_KEEP_FACING;
    }
    // Going back from a base he stands on makes the one before it his last base: on second and
    // sent to first, `iBase` drops to 1 and so does the next base. If he is off second, `iBase`
    // stays 2 and the maximum below sends him back to touch second first.
    if (runner.iTargetBase < runner.iBase && Runner_GetBaseUnder(iRunner) == runner.iBase) {
        --runner.iBase;
    }
    runner.iNextBase = std::max(runner.iTargetBase, runner.iBase);
    return Runner_IsState(ATBAT_POST_PITCH) ? MOVE_FACE_BALL : MOVE_FACE_HOME;
}

// Needs `iNextBase` already set by ChooseNextBase. The skid task starts at once, and the new
// destination is written straight into the actor because MoveTo would start a run task instead.
void TurnBack(int iRunner, int iMoveParameter)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    ActorRecord& actor = Runner_GetActor(iRunner);
    Actor_SetTask(BATTER + iRunner, TASK_RUNNER_TURN_BACK);
    actor.vMoveTarget = BaseTable[runner.iNextBase];
    actor.iMoveParameter = iMoveParameter;
    actor.bQueued = false;
    runner.fTurnBackEnd = g_time.fNow + TURN_BACK_SECONDS;
    ++runner.iRundownFatigue;
    RaiseRunnerMoment(iRunner, {.iKind = MOMENT_RUNNER_TURNS_BACK, .fDelay = TURN_BACK_SKID_SECONDS});
}

void Runner_StartAdvance(int iRunner, int iTarget, float fDelay)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    ActorRecord& actor = Runner_GetActor(iRunner);
    // Must be worked out before the target is overwritten and before ChooseNextBase, which may
    // lower `iBase`. With last base 1 and old target 2, a new target of 1 changes sides; a new
    // target of 3 does not.
    const bool bChangedSides = (iTarget > runner.iBase) != (runner.iTargetBase > runner.iBase);
    runner.iTargetBase = iTarget;
    const int iMoveParameter = ChooseNextBase(iRunner);
    const Vector3& vNext = BaseTable[runner.iNextBase];

    // Someone who is running out to his lead, or rounding a base, is already facing the right way.
    const bool bHeadingAway = MATH_Dot(actor.vVelocity, vNext - actor.vPosition) < 0.0f;
    if (bChangedSides && bHeadingAway && Runner_IsSettledIn(iRunner, TASK_RUNNER_RUN)) {
        TurnBack(iRunner, iMoveParameter);
        return;
    }
    const int iTask = ChooseRunTask();
    if (actor.iCurrentTask == TASK_RUN_THROUGH_FIRST) {
        Actor_RestorePosition(BATTER + iRunner);
    }
    // Once he is sent past first, he no longer counts as having overrun it. An order to return to
    // first leaves the mark in place.
    if (iTarget > BASE_FIRST) {
        runner.bOverranFirst = false;
    }
    // A reversal under way is not restarted. Only its destination changes, and `fDelay` has no
    // effect.
    if (actor.iRequestedTask == TASK_RUNNER_TURN_BACK) {
        actor.vMoveTarget = vNext;
    } else {
        MoveTo(iRunner, iTask, vNext, iMoveParameter, fDelay);
    }
}

// Tasks that an order to run may not normally interrupt. IsFreeToAdvance makes an exception for
// crowded runners.
bool IsBusy(int iTask)
{
    return Task_IsStartTurn(iTask) || Task_IsSlide(iTask) ||
           Task_IsAnyOf(iTask, TASK_RUNNER_STOP, TASK_RUNNER_TURN_BACK, TASK_LEAD_OFF, TASK_LEAD_BACK);
}

// Keeps the order alive: while `bBlocked` is set, Runner_PerformActions repeats the advance to
// `iTargetBase` in every step until Advance gets through. `iMeanwhile` is the action carried on
// until then.
void WaitToAdvance(RunnerRecord& runner, int iTarget, RunnerAction iMeanwhile)
{
    runner.bBlocked = true;
    runner.iTargetBase = iTarget;
    runner.iAction = iMeanwhile;
}

/// False when he can't start now; if he is only to wait, he is marked blocked.
bool IsFreeToAdvance(int iRunner, int iTarget)
{
    // There are three outcomes. A man who must tag up or yield holds and is retried; one in a lead
    // step finishes it and is retried; one in another busy task loses the order, so the caller has
    // to give it again.
    RunnerRecord& runner = Runner_Get(iRunner);
    int iOther = -1;
    const bool bCrowded = Runner_GetClosestRunnerGap(iRunner, &iOther) < CROWDED_GAP_FT;
    if ((iTarget == BASE_HOME && Runner_CheckTagUpAtHome(iRunner)) ||
        (bCrowded && Runner_MustYieldTo(iRunner, iOther, iTarget))) {
        WaitToAdvance(runner, iTarget, RUNNER_HOLD);
        return false;
    }
    const int iTask = Runner_GetActor(iRunner).iCurrentTask;
    // Crowding overrides a busy task: the yield test above has already let him go, and waiting
    // could leave two men on the same stretch.
    if (bCrowded || !IsBusy(iTask)) {
        return true;
    }
    // Restored first, so that the wait below records the lead step, not the advance, and StepLead
    // goes on moving him.
    KeepPreviousAction(runner);
    if (Task_IsAnyOf(iTask, TASK_LEAD_OFF, TASK_LEAD_BACK)) {
        WaitToAdvance(runner, iTarget, runner.iAction);
    }
    return false;
}

/// True while a runner who sets off does so on his own, without a batted ball or an award.
bool IsStealTime()
{
    if (g_ball.iPhase == BALL_DEAD) {
        return false;
    }
    if (Runner_IsState(ATBAT_POST_PITCH)) {
        // After the pitch phase, it is still steal time while the ball has not been hit and the
        // pitch is not yet over.
        return g_ball.iPhase == BALL_PITCH || (!g_ball.bBallHit && !g_ball.bPitchOver);
    }
    return Runner_IsState(ATBAT_PRE_PITCH) || Runner_IsState(ATBAT_TAKE_BASE);
}

// Bases gained on a wild pickoff throw, a wild pitch, a passed ball or a balk are not credited as
// steals.
bool IsAdvanceAGift()
{
    const bool bWildPickoff = Runner_IsState(ATBAT_POST_PITCH) && g_ball.iPhase != BALL_PITCH && g_ball.bWildThrow;
    return bWildPickoff || g_ball.iErrorKind == BALL_ERROR_WILD_PITCH || g_ball.iErrorKind == BALL_ERROR_PASSED_BALL ||
           g_ball.iErrorKind == BALL_ERROR_BALK;
}

void NoteStealAttempt(int iRunner, int iTarget)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    // The batter-runner can't steal, going back is no attempt, and neither is a base he has been
    // awarded. Without an award `iAwardedBase` is 0, so the last test lets every forward target
    // through.
    if (iRunner == BATTER_RUNNER || iTarget <= runner.iBase || iTarget <= runner.iAwardedBase) {
        return;
    }
    if (IsStealTime()) {
        // The scorer hears of the attempt even when it is a gift; only the steal mark is withheld.
        Scoring_MarkAdvanceAttempt(iRunner, iTarget);
        runner.bStealing = !IsAdvanceAGift();
        // Runs after Runner_StartAdvance has set this runner's next base. A man off second is
        // therefore not called back while a thief from first is heading there.
        Runner_ScheduleReturnToBase();
    } else if (iRunner == RUNNER_FROM_THIRD && Runner_Get(RUNNER_FROM_FIRST).bStealing) {
        // On a first-and-third double steal, the man on third may break after steal time has
        // ended. He still counts as stealing because the man from first is.
        Scoring_MarkAdvanceAttempt(iRunner, iTarget);
        runner.bStealing = true;
    }
}

void AnnounceAdvance(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    const int iBaseUnder = Runner_GetBaseUnder(iRunner);
    // Raised only as he leaves a base going forward. Orders repeated between bases find no base
    // under him, and the batter leaving the box has last base 0.
    if (runner.iBase == 0 || runner.iNextBase <= runner.iBase || iBaseUnder == 0) {
        return;
    }
    Moments_Raise({.iKind = MOMENT_RUNNER_ADVANCES,
                   .iActor = iRunner,
                   .bFlag = runner.bMustTagUp || iBaseUnder != runner.iBaseAtPitch});
}

// The order of steps matters. A refused order must return before anything is noted as a steal, and
// both notes at the end read the bases that Runner_StartAdvance has just set.
void Advance(int iRunner, int iTarget, float fDelay)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    if (!runner.bActive) {
        KeepPreviousAction(runner);
        return;
    }
    // A new order replaces a pending return to base, even if the order itself then has to wait.
    runner.iReturnMs = 0;
    if (!IsFreeToAdvance(iRunner, iTarget)) {
        return;
    }
    Runner_StartAdvance(iRunner, iTarget, fDelay);
    runner.bBlocked = false;
    NoteStealAttempt(iRunner, iTarget);
    AnnounceAdvance(iRunner);
}

// ---- The other actions

void LeaveField(int iRunner, bool bPauseFirst, float fSeconds)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    ActorRecord& actor = Runner_GetActor(iRunner);
    // A wave is not cut short. He stays in play with his old action, so the order must be repeated
    // later.
    if (IsWaving(iRunner)) {
        KeepPreviousAction(runner);
        return;
    }
    runner.bActive = false;
    // The batter is already walking away from the plate on a task of his own, which is left to run
    // unless the inning is over.
    if (runner.iBase == 0 && actor.iRequestedTask == TASK_LEAVE_HOME && g_pGame->iOuts < OUTS_PER_INNING) {
        return;
    }
    const int iTask = RANDOM_Chance(RANDOM_PLAY, 0.6f) ? TASK_JOG : TASK_WALK;
    const float fDelay = bPauseFirst ? RANDOM_Range(RANDOM_PLAY, 1.5f, 2.0f) : 0.0f;
    MoveTo(iRunner, iTask, g_stadium.avDugoutSpots[g_pGame->iSideAtBat][0], MOVE_LEAVE_FIELD, fDelay);
    // Ends the walk after `fSeconds`, wherever he has got to. RUNNER_WALK_ALL_THE_WAY fails this
    // test and leaves the arrival time alone.
    if (fSeconds < RUNNER_WALK_ALL_THE_WAY) {
        actor.fArrivalTime = g_time.fNow + fSeconds;
    }
}

/// False when he is on his feet.
bool GetUpFromSlide(int iRunner)
{
    // A man on the ground can't go straight to a standing task, so he is given the matching get-up
    // task.
    switch (Runner_GetActor(iRunner).iCurrentTask) {
    case TASK_DIVE_BACK: Actor_SetTask(BATTER + iRunner, TASK_DIVE_BACK_GET_UP); return true;
    case TASK_SLIDE_HEAD_FIRST: Actor_SetTask(BATTER + iRunner, TASK_SLIDE_HEAD_FIRST_GET_UP); return true;
    case TASK_SLIDE_FEET_FIRST: Actor_SetTask(BATTER + iRunner, TASK_SLIDE_FEET_FIRST_GET_UP); return true;
    default: return false;
    }
}

void Stand(int iRunner, bool bReady)
{
    // The action stays RUNNER_HOLD or RUNNER_RETURN although no standing task is set here. Code
    // that needs him on his feet must check his task as well as his action.
    if (IsWaving(iRunner) || GetUpFromSlide(iRunner)) {
        return;
    }
    const int iActor = BATTER + iRunner;
    Actor_SetTask(iActor, bReady ? TASK_RUNNER_READY : TASK_RUNNER_IDLE);
    if (bReady && Runner_Get(iRunner).iBase == BASE_THIRD) {
        Runner_FaceBall(iActor);
    } else if (!Ball_IsDead(DEAD_HOME_RUN)) {
        Actor_FaceHomePlate(iActor);
    }
}

void Stop(int iRunner)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    if (runner.iBase == 0 || !Runner_IsSettledIn(iRunner, TASK_RUNNER_RUN)) {
        KeepPreviousAction(runner);
    } else if (Runner_GetDistanceToBase(iRunner, runner.iNextBase) < TOO_LATE_TO_STOP_FT) {
        runner.iTargetBase = runner.iNextBase;
        KeepPreviousAction(runner);
    } else {
        // This only begins the stop. StepStop moves him through it and then changes the action to
        // RUNNER_HOLD.
        Actor_SetTask(BATTER + iRunner, TASK_RUNNER_STOP);
        Runner_BeginStartTurn(iRunner, false);
    }
}

void TakeLeadStep(int iRunner, int iTask)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    // A lead step starts only from a standing hold. `iPreviousAction` is what he was doing until
    // this order, because Runner_SetAction has already overwritten `iAction`.
    if (runner.iPreviousAction == RUNNER_HOLD) {
        Actor_SetTask(BATTER + iRunner, iTask);
    } else {
        KeepPreviousAction(runner);
    }
}

void DiveBack(int iRunner, int iBase, float fDelay)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    // The record's goals come from the base he last reached, while the dive itself goes to
    // `iBase`, so callers should pass that same base.
    runner.iTargetBase = runner.iNextBase = runner.iBase;
    MoveTo(iRunner, TASK_DIVE_BACK, BaseTable[iBase], MOVE_KEEP_FACING, fDelay);
    RaiseRunnerMoment(iRunner, {.iKind = MOMENT_RUNNER_DIVES_BACK});
}

void Slide(int iRunner, int iTask, float fDelay)
{
    const ActorRecord& actor = Runner_GetActor(iRunner);
    RaiseRunnerMoment(iRunner, {.iKind = MOMENT_RUNNER_SLIDES, .iValue = iTask});
    // Changes only the way he moves: destination and facing are those of the run he was already
    // on.
    MoveTo(iRunner, iTask, actor.vMoveTarget, actor.iMoveParameter, fDelay);
}

// ---- From step to step

void SendRetiredRunnerOff(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    const ActorRecord& actor = Runner_GetActor(iRunner);
    const bool bOnTheGround =
        Task_IsAnyOf(actor.iCurrentTask, TASK_SLIDE_HEAD_FIRST_GET_UP, TASK_RUNNER_BOWL_OVER, TASK_RUNNER_BOUNCE_OFF);
    // Called in every step for a man out of play. Once he is leaving, the action test stops
    // further orders; if a wave made LeaveField refuse, his old action remains and the next step
    // tries again.
    if (actor.bActive && runner.iAction != RUNNER_ACTION_NONE && runner.iAction != RUNNER_LEAVE_FIELD &&
        Runner_IsState(ATBAT_POST_PITCH) && !bOnTheGround &&
        g_time.fNow - runner.fPutOutTime > LINGER_AFTER_OUT_SECONDS) {
        Runner_ClearOffField(iRunner, RETIRED_WALK_SECONDS);
    }
}

float GetHeadFirstChance(int iBase, float fToReceiver)
{
    // The less time the throw has left, the likelier he goes in head first. With 1.5 s to the
    // catch the hurry is 0.4 * 0.5 = 0.2, giving 0.3 at second and 0.4 at home. Without a throw in
    // flight, distance decides: 20 ft from the receiver adds 0.38.
    const float fHurry = g_ball.iPhase == BALL_FIELDING
                             ? 0.4f * std::max(0.0f, 2.0f - (g_ball.fCatchTime - g_time.fNow))
                             : 0.019f * std::max(0.0f, 40.0f - fToReceiver);
    return (iBase == BASE_HOME ? 0.2f : 0.1f) + fHurry;
}

void ConsiderSliding(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    // He must be at full run on the last leg of his way, since a slide would end a run that is to
    // go on past the base. The batter on his way to first has last base 0 and never slides here.
    if (!Runner_IsSettledIn(iRunner, TASK_RUNNER_RUN) || (!g_ball.bHeldThisPlay && !g_ball.bReturnThrow) ||
        runner.iBase == 0 || runner.iNextBase != runner.iTargetBase || g_ball.bBallLoose) {
        return;
    }
    const float fToBase = Runner_GetDistanceToBase(iRunner, runner.iNextBase);
    const bool bHeld = g_ball.iPhase == BALL_HELD;
    if (fToBase < SLIDE_NEAREST_FT || fToBase > SLIDE_FARTHEST_FT || (bHeld && runner.iNextBase == BASE_HOME)) {
        return;
    }

    // The danger is the man with the ball, or the spot where the throw will be caught.
    const Vector3& vReceiver = bHeld && !g_ball.bDetached ? g_ball.vPosition : g_fielders.vThrowTarget;
    const float fToReceiver = MATH_GroundDistance(Runner_GetActor(iRunner).vBodyPosition, vReceiver);
    const bool bOnItsWay = g_ball.iPhase == BALL_FIELDING || g_ball.iPhase == BALL_PITCH;
    // A thief slides whatever the distance; others only if the ball is close. The action then
    // becomes RUNNER_SLIDE, so this check stops and the style is drawn just once.
    if (runner.bStealing || (bOnItsWay && fToReceiver < SLIDE_FOR_THROW_FT) ||
        (bHeld && fToReceiver < SLIDE_FOR_HOLDER_FT)) {
        const bool bHeadFirst = RANDOM_Chance(RANDOM_PLAY, GetHeadFirstChance(runner.iNextBase, fToReceiver));
        Runner_SetAction(iRunner, RUNNER_SLIDE, bHeadFirst ? TASK_SLIDE_HEAD_FIRST : TASK_SLIDE_FEET_FIRST);
    }
}

void CountDownReturn(int iRunner)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    if (runner.iReturnMs <= 0) {
        return;
    }
    // Counts only while he holds, since Runner_PerformActions calls this for RUNNER_HOLD alone. At
    // zero he is sent to his own base, and Advance clears the timer.
    runner.iReturnMs -= g_time.iStepMs;
    if (runner.iReturnMs <= 0) {
        Runner_SetAction(iRunner, RUNNER_ADVANCE, runner.iBase);
    }
}

void StepStop(int iRunner)
{
    if (Runner_StepStartTurn(iRunner, START_TURN_SLOW_DOWN)) {
        Runner_SetAction(iRunner, RUNNER_HOLD);
        // Must follow the hold, because Stand turns him towards home plate at first and second.
        Runner_FaceBall(BATTER + iRunner);
    }
}

void StepLead(int iRunner, float fSpeed)
{
    const int iBase = Runner_Get(iRunner).iBase;
    // The request changes to the ready task when the lead step is over, and he holds again. Each
    // further step needs a new order.
    if (Runner_GetActor(iRunner).iRequestedTask == TASK_RUNNER_READY) {
        Runner_SetAction(iRunner, RUNNER_HOLD);
        return;
    }
    if (fSpeed < 0.0f && Runner_GetDistanceToBase(iRunner, iBase) < LEAD_GIVEN_UP_FT) {
        Runner_SetAction(iRunner, RUNNER_ADVANCE, iBase);
        return;
    }
    // The sign of the speed gives the direction: positive away from the base, negative back to it.
    // In a step of 0.02 s he covers 0.2 ft.
    Runner_GetActor(iRunner).vPosition += Runner_GetPathDirection(iBase) * (fSpeed * g_time.fStep);
}

// ---- Idling

void Runner_Fidget(int iRunner)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    ActorRecord& actor = Runner_GetActor(iRunner);
    // The countdown stands still while a task is changing or he is running.
    if (actor.iCurrentTask != actor.iRequestedTask || actor.iCurrentTask == TASK_RUNNER_RUN) {
        return;
    }
    runner.iFidgetMs -= g_time.iStepMs;
    if (runner.iFidgetMs > 0) {
        return;
    }
    const float fChoice = RANDOM_Uniform(RANDOM_PLAY);
    if (Runner_IsState(ATBAT_MENUS)) {
        Actor_SetTask(BATTER + iRunner, fChoice < 0.5f ? TASK_RUNNER_FIDGET_B : TASK_RUNNER_FIDGET_A);
        runner.iFidgetMs = static_cast<int>(RANDOM_Range(RANDOM_PLAY, 5000.0f, 10000.0f));
    } else {
        // The two common fidgets share 96 draws in 100, and the third gets the other 4.
        Actor_SetTask(BATTER + iRunner, fChoice < 0.48f   ? TASK_LEAD_FIDGET_A
                                        : fChoice < 0.96f ? TASK_LEAD_FIDGET_B
                                                          : TASK_LEAD_FIDGET_C);
        runner.iFidgetMs = static_cast<int>(RANDOM_Range(RANDOM_PLAY, 2000.0f, 5000.0f));
    }
    actor.bHold = false;
    actor.bReversed = false;
}

/// Someone who was in mid-turn or in a slide when the bases were awarded takes his as soon as he can.
void TakeAwardedBase(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    const int iBase = runner.iAwardedBase;
    // This is called in every step of a dead ball, so an order already under way or waiting must
    // not be given again. A dropped order leaves the test false and is repeated in the next step.
    const bool bOnHisWay = runner.iTargetBase == iBase && (runner.iAction == RUNNER_ADVANCE || runner.bBlocked);
    // Both tests are needed: he may have reached the base and since moved off it.
    const bool bThere = runner.iBase == iBase && Runner_GetBaseUnder(iRunner) == iBase;
    if (iBase > 0 && !bOnHisWay && !bThere) {
        Runner_SetAction(iRunner, RUNNER_ADVANCE, iBase);
    }
}

} // namespace

// The handlers rely on the previous action being saved and the new one stored before they run. An
// order may be refused or put off without notice, so a caller who needs to know must read the
// record afterwards, as Runner_RoundBase does with the target base.
void Runner_SetAction(int iRunner, RunnerAction iAction, int iValue, float fExtra)
{
    if (iRunner == BATTER_RUNNER && !g_runners.bBatterIsRunner) {
        return;
    }
    RunnerRecord& runner = Runner_Get(iRunner);
    runner.iPreviousAction = runner.iAction;
    runner.iAction = iAction;
    switch (iAction) {
    case RUNNER_ADVANCE:
        // There is no way back to the batter's box: stepping on the plate would score.
        Advance(iRunner, std::clamp(iValue, BASE_FIRST, BASE_HOME), fExtra);
        break;
    case RUNNER_LEAVE_FIELD: LeaveField(iRunner, iValue >= 1, fExtra); break;
    case RUNNER_RETURN:
    case RUNNER_HOLD: Stand(iRunner, iAction == RUNNER_HOLD); break;
    case RUNNER_STOP: Stop(iRunner); break;
    case RUNNER_LEAD_OFF: TakeLeadStep(iRunner, TASK_LEAD_OFF); break;
    case RUNNER_LEAD_BACK: TakeLeadStep(iRunner, TASK_LEAD_BACK); break;
    case RUNNER_DIVE_BACK: DiveBack(iRunner, iValue, fExtra); break;
    case RUNNER_SLIDE: Slide(iRunner, iValue, fExtra); break;
    case RUNNER_ACTION_NONE: break;
    }
}

// Writes the record directly, without Runner_SetAction, so that a run to a point between bases is
// neither a steal attempt nor an advance. He counts as holding with his own base as target, and an
// order still waiting is dropped.
void Runner_RunPartWay(int iRunner, const Vector3& vPoint)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    const ActorRecord& actor = Runner_GetActor(iRunner);
    const Vector3& vBoundFor = actor.iRequestedTask == TASK_RUNNER_RUN ? actor.vMoveTarget : actor.vPosition;
    // Already bound for this spot, or standing within a foot of it: the run is not started again.
    if (MATH_GroundDistance(vBoundFor, vPoint) < 1.0f) {
        return;
    }
    runner.iTargetBase = runner.iNextBase = runner.iBase;
    runner.iAction = RUNNER_HOLD;
    runner.bBlocked = false;
    MoveTo(iRunner, TASK_RUNNER_RUN, vPoint, MOVE_FACE_BALL);
}

void Runner_ClearOffField(int iRunner, float fSeconds)
{
    // While others are still running, he is gone after `fSeconds`; with nobody left in play or
    // three out, he walks the whole way.
    const bool bPlayGoesOn = Runner_CountActive() > 0 && g_pGame->iOuts < OUTS_PER_INNING;
    Runner_SetAction(iRunner, RUNNER_LEAVE_FIELD, 0, bPlayGoesOn ? fSeconds : RUNNER_WALK_ALL_THE_WAY);
}

void Runner_PerformActions()
{
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive) {
            SendRetiredRunnerOff(iRunner);
            continue;
        }
        // Retried before the switch, which then reads the result: RUNNER_ADVANCE if he got away,
        // otherwise the action he is waiting in.
        if (runner.bBlocked) {
            Runner_SetAction(iRunner, RUNNER_ADVANCE, runner.iTargetBase);
        }
        switch (runner.iAction) {
        case RUNNER_ADVANCE: ConsiderSliding(iRunner); break;
        case RUNNER_HOLD: CountDownReturn(iRunner); break;
        case RUNNER_STOP: StepStop(iRunner); break;
        case RUNNER_LEAD_OFF: StepLead(iRunner, LEAD_SPEED); break;
        case RUNNER_LEAD_BACK: StepLead(iRunner, -LEAD_SPEED); break;
        default: break;
        }
    }
}

void Runner_UpdateIdle()
{
    const bool bInPlay = Runner_IsState(ATBAT_POST_PITCH);
    const bool bTakingBases = g_ball.iPhase == BALL_DEAD && (bInPlay || Runner_IsState(ATBAT_TAKE_BASE));
    // The lead runner goes first, so that the men behind him find the base ahead being cleared.
    for (int iRunner = RUNNER_FROM_THIRD; iRunner >= BATTER_RUNNER; --iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive) {
            continue;
        }
        if (bTakingBases) {
            TakeAwardedBase(iRunner);
        } else if (iRunner != BATTER_RUNNER && ((Runner_IsState(ATBAT_MENUS) && runner.iAction == RUNNER_RETURN) ||
                                                (Runner_IsState(ATBAT_PRE_PITCH) && runner.iAction == RUNNER_HOLD))) {
            Runner_Fidget(iRunner);
        }
    }
    // The computer's runners answer a pickoff throw in ReactToPickoffThrow after a drawn delay. A
    // person's runners get the order here without one.
    if (bInPlay && g_ball.iPhase == BALL_FIELDING && g_ball.bReturnThrow && !Runner_IsComputerControlled()) {
        Runner_OrderAll(ORDER_PICKOFF_THROW);
    }
}

void Runner_ScheduleReturnToBase()
{
    for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT; ++iRunner) {
        RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive || runner.iAction != RUNNER_HOLD || Runner_GetBaseUnder(iRunner) != 0) {
            continue;
        }
        const auto needsHisBase = [&runner](const RunnerRecord& other) {
            return other.bActive && other.iAction == RUNNER_ADVANCE && other.iNextBase == runner.iBase;
        };
        if (std::none_of(g_runners.aRecords + RUNNER_FROM_FIRST, std::end(g_runners.aRecords), needsHisBase)) {
            // Each call starts the full 1.4 s again for the men who still qualify.
            runner.iReturnMs = RETURN_TO_BASE_MS;
        }
    }
}

int Runner_ChooseIdleTask(int iActor, bool bAfterArrival)
{
    const RunnerRecord& batter = Runner_Get(BATTER_RUNNER);
    // On third, the batter celebrates without a draw once the ball has been held in this play. At
    // another base he does so one time in four, so after arriving there he celebrates in 25% of
    // cases, dusts himself off in 37.5% and stands ready in 37.5%.
    if (iActor == BATTER && batter.bActive && g_ball.bHeldThisPlay &&
        (batter.iBase == BASE_THIRD || RANDOM_Chance(RANDOM_PLAY, 0.25f))) {
        return Runner_PickTask(TASK_RUNNER_CELEBRATE_FIRST, TASK_RUNNER_CELEBRATE_LAST);
    }
    return bAfterArrival && RANDOM_Chance(RANDOM_PLAY, 0.5f) ? TASK_RUNNER_DUST_OFF : TASK_RUNNER_READY;
}
