/*
 * Decides what happens when the ball comes to a fielder, and which runners the man holding it puts
 * out. Ball_CheckCatches tries the fielders in turn on a free ball; a catch is first scored as a
 * fly or a stop, and only then does Ball_GiveToFielder mark the ball held, since the old phase is
 * what tells the two apart. A bobble instead leaves the ball free with a new velocity and shuts
 * that fielder out for a while through afBusyUntil. Once the ball is held, Ball_CheckBasePlays
 * makes the force plays and then at most one tag. All of it shares the phase, holder and flags in
 * g_ball.
 */
#include "field/ball/Catches.h"

#include "base/Trace.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/ball/FieldMarkers.h"
#include "field/ball/PlayContext.h"
#include "field/fielders/FielderAI.h"
#include "field/officials/Umpire.h"
#include "field/park/ParkWalls.h"
#include "field/runners/Runner.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/NotablePlays.h"
#include "game/PlayEventCodes.h"
#include "game/PlayMoments.h"
#include "game/Scoring.h"

#include <algorithm>

namespace {

// Feet above the ground; from here up no fielder is tried at all.
constexpr float CATCH_CEILING_FT = 40.0f;
constexpr float DIVE_GLOVE_AHEAD_FT = 1.5f;
constexpr float DIVE_CATCH_HEIGHT_FT = 3.5f;

/// A fielder who has been waiting this long for the ball, or a ball this slow, makes no error.
constexpr float SET_FOR_BALL_SECONDS = 0.8f;
constexpr float EASY_BALL_SPEED = 13.0f;

/// A ball bobbled on the ground squirts on past the fielder, bounces off him any way, or goes right through him. An
/// outfielder who meets a base hit coming at him has his body behind it, so that a hop which would squirt on past an
/// infielder drops at his feet; one that he cuts off on the run squirts on all the same.
constexpr float SQUIRTS_ON_SHARE = 0.6f;
// The share left over, 0.2, is the ball that goes right through him.
constexpr float BOUNCES_OFF_SHARE = 0.2f;
constexpr float AT_HIS_FEET_SPEED_LOW = 2.0f, AT_HIS_FEET_SPEED_HIGH = 8.0f;
/// Coming at him: within 60 degrees of straight at his chest.
constexpr float COMING_AT_HIM_COSINE = -0.5f;

constexpr float TAG_REACH_FT = 3.0f;
/// A forced man on his way to the next base gives a fielder who has the ball away from any base a wide berth: a tag
/// on the way ahead of a double play makes a triple play of a common ground ball.
constexpr float PASSING_TAG_REACH_FT = 2.0f;
constexpr float SLIDE_TAG_REACH_FT = 7.2f;
constexpr float PLATE_BLOCK_REACH_FT = 9.5f;
// Distance from home plate, which is the origin of the field, within which the catcher counts as
// blocking it.
constexpr float AT_THE_PLATE_FT = 5.0f;

bool IsDivingOrLeaping(int iTask)
{
    return Task_IsDive(iTask) || Task_IsLeap(iTask);
}

// A fielder getting up from a side dive still counts, because the ball may be credited to him
// after the dive itself has ended.
bool IsSpectacular(int iTask)
{
    return IsDivingOrLeaping(iTask) || Task_IsAnyOf(iTask, TASK_SIDE_DIVE_A_GET_UP, TASK_SIDE_DIVE_B_GET_UP);
}

bool IsOverFairGround()
{
    return Stadium_IsFair(g_ball.vPosition.x, g_ball.vPosition.y, g_ball.vPosition.z);
}

/// Along the ground, at the closest of the ball's last step: a fast ball can't slip through a glove between steps.
float GetClosestApproach(const Vector3& vGlove)
{
    // The ball's last step is treated as a line and the glove is projected onto it. With a step
    // from (0, 0) to (4, 0) and the glove at (2, 1), the share is 8 / 16 = 0.5 and the miss is 1
    // foot, where the end of the step alone would give 2.24.
    const Vector3 vStep = g_ball.vPosition - g_ball.vLastPosition;
    const Vector3 vToGlove = vGlove - g_ball.vLastPosition;
    const float fSquare = vStep.x * vStep.x + vStep.z * vStep.z;
    // A step of a foot or less is too short to matter and would bring the division close to zero.
    // A glove before the start or beyond the end of the step is measured from where the ball is
    // now.
    if (fSquare > 1.0f) {
        const float fShare = (vToGlove.x * vStep.x + vToGlove.z * vStep.z) / fSquare;
        if (fShare >= 0.0f && fShare <= 1.0f) {
            return MATH_GroundDistance(g_ball.vLastPosition + vStep * fShare, vGlove);
        }
    }
    return MATH_GroundDistance(g_ball.vPosition, vGlove);
}

// ---- Errors

/// Hard-hit balls reach the infielders before they are set.
float GetPositionErrorFactor(int iFielder)
{
    switch (iFielder) {
    case FIRST_BASEMAN:
    case SECOND_BASEMAN:
    case SHORTSTOP: return 1.12f;
    case THIRD_BASEMAN: return 1.06f;
    default: return 1.0f;
    }
}

// Once a fielder has held the ball in this play, later pickups can't be fielding errors. The speed
// test adds the two ground components instead of taking the length, so a ball going diagonally
// passes it from about 9.2 feet per second.
bool IsErrorPossible(int iFielder)
{
    return !g_ball.bHeldThisPlay && !g_ball.bFoulDead && Fielder_GetIdleTime(iFielder) < SET_FOR_BALL_SECONDS &&
           MATH_Abs(g_ball.vVelocity.x) + MATH_Abs(g_ball.vVelocity.z) >= EASY_BALL_SPEED;
}

// A ball in the air is judged fair or foul by where it would have landed, not by where it was
// touched.
FieldingErrorKind ClassifyError(int iFielder)
{
    if (g_ball.iPhase == BALL_IN_AIR) {
        const Vector3& vLanding = g_ball.vLanding;
        return Stadium_IsFair(vLanding.x, vLanding.y, vLanding.z) ? ERROR_ON_FLY_BALL : ERROR_ON_FOUL_FLY;
    }
    return Actor_IsOutfielder(iFielder) ? ERROR_ON_BOBBLE : ERROR_ON_GROUND_BALL;
}

void ChargeFieldingError(int iFielder)
{
    // The kind set here lasts beyond the report: ClassifyTagOut reads it, so that a runner tagged
    // after an error isn't logged as picked off.
    g_ball.iErrorKind = BALL_ERROR_FIELDING;
    g_ball.errorReport = {.iEvent = EVENT_FIELDING_ERROR, .iFielder = iFielder, .iType = ClassifyError(iFielder)};
    Scoring_RecordError(iFielder, iFielder);
}

/// An outfielder facing a ball on the ground that comes at him.
bool IsBodyBehindBall(int iFielder)
{
    if (!Actor_IsOutfielder(iFielder)) {
        return false;
    }
    const Vector3 vFacing = MATH_HeadingVector(Actor_Get(iFielder).fHeading);
    const Vector3& vBall = g_ball.vVelocity;
    // The dot product is the ball's speed along the way he faces, negative when it comes at him.
    // At 40 feet per second, a ball straight at him gives -40, which passes the limit of -20; one
    // crossing in front of him gives 0 and doesn't.
    const float fToward = vFacing.x * vBall.x + vFacing.z * vBall.z;
    return fToward <= COMING_AT_HIM_COSINE * MATH_GroundLength(vBall);
}

// ---- Catches

void RetireBatterOnFly(int iFielder)
{
    // On an infield fly he is out already.
    if (!g_ball.bInfieldFly) {
        if (IsSpectacular(Actor_Get(iFielder).iCurrentTask)) {
            Notable_Mark(NOTABLE_GREAT_CATCH);
            Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                           .iActor = BATTER,
                           .iValue = PLAY_EVENT_GREAT_CATCH,
                           .iSecondValue = iFielder});
        }
        Runner_PutOut(BATTER_RUNNER, OUT_FLY);
        // Both depths are measured from home plate along the ball's heading. A catch at 300 feet
        // with the fence at 335 leaves 35 and counts as one at the wall; with the fence at 345 it
        // doesn't.
        const float fDepth = MATH_GroundLength(g_ball.vPosition);
        if (fDepth > 200.0f && Stadium_GetFenceDistance(MATH_Heading(g_ball.vPosition)) - fDepth < 40.0f) {
            Notable_Mark(NOTABLE_CATCH_AT_WALL);
        }
    }
    // Asked after the put-out, because that out may have ended the half inning, and then the
    // runners get no more orders.
    if (!Ball_IsHalfInningOver()) {
        Runner_CountOffBase();
        Runner_OrderAll(ORDER_RUN_TO_FORCED_BASES);
    }
}

// Must run before Ball_GiveToFielder, which may start a catch task: the fielder's current task is
// the only sign here that he dived or leapt for the ball.
void NoteGreatStop(int iFielder)
{
    const int iTask = Actor_Get(iFielder).iCurrentTask;
    const bool bShowingBall = Task_IsAnyOf(iTask, TASK_DIVE_SHOW_BALL_A, TASK_DIVE_SHOW_BALL_B);
    if (bShowingBall) {
        Fielder_ShowBall(iFielder);
    }
    if (bShowingBall || IsSpectacular(iTask) || iTask == TASK_DIVE_GET_UP) {
        Notable_Mark(NOTABLE_GREAT_STOP);
        Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                       .iActor = ACTOR_NONE,
                       .iValue = PLAY_EVENT_GREAT_STOP,
                       .iSecondValue = iFielder});
    }
}

// A fielder in one of these tasks keeps it when he gets the ball. The range goes by the order of
// the task enum, so a task added between its two ends counts as a catch as well.
bool IsAlreadyCatching(int iTask)
{
    return Task_IsAnyOf(iTask, TASK_CATCH_LOW, TASK_CATCH_MIDDLE, TASK_CATCH_HIGH, TASK_DIVE, TASK_DIVE_GET_UP,
                        TASK_WALL_CATCH, TASK_CATCH_AND_CROW_HOP) ||
           Task_IsStretch(iTask) || Task_IsLeap(iTask) ||
           Task_InRange(iTask, TASK_CATCH_AT_BASE, TASK_SIDE_DIVE_B_GET_UP);
}

int ChooseCatchTask(int iFielder, BallPhase iPhase)
{
    constexpr struct {
        ActorTaskId iStanding, iRunning;
    } CATCHES[] = {{TASK_CATCH_LOW, TASK_RUNNING_CATCH_SHOESTRING},
                   {TASK_CATCH_LOW, TASK_RUNNING_CATCH_LOW},
                   {TASK_CATCH_MIDDLE, TASK_RUNNING_CATCH_MIDDLE},
                   {TASK_CATCH_HIGH, TASK_RUNNING_CATCH_HIGH}};

    // The level comes from the height one step earlier, before the ball reached him. At 1.8 feet
    // it is level 1, a low catch either standing or running; the two lowest levels differ only for
    // a man on the run.
    const float fHeight = g_ball.vLastPosition.y;
    const int iLevel = fHeight < 1.0f ? 0 : fHeight < 2.5f ? 1 : fHeight < 6.0f ? 2 : 3;
    const ActorRecord& fielder = Actor_Get(iFielder);
    const bool bAtFullSpeed = fielder.iCurrentTask == TASK_FIELDER_RUN && g_time.fNow - fielder.fRunStartTime > 0.75f;
    // A running catch takes more than 0.75 seconds of running. A bounced ball below one foot is
    // picked up the standing way, as a shoestring catch is for a ball that hasn't come down.
    if (!bAtFullSpeed || iPhase == BALL_FIELDING || (iLevel == 0 && g_ball.bBounced)) {
        return CATCHES[iLevel].iStanding;
    }
    // With the wall between 9 and 11 feet ahead he makes the wall catch 15 times in 100. Otherwise
    // a wall within 12.5 feet makes him catch standing, so that a running catch isn't started with
    // no room for it.
    if (Actor_IsWallAhead(iFielder, 11.0f) && !Actor_IsWallAhead(iFielder, 9.0f) && Ball_Chance(0.15f)) {
        return TASK_WALL_CATCH;
    }
    return Actor_IsWallAhead(iFielder, 12.5f) ? CATCHES[iLevel].iStanding : CATCHES[iLevel].iRunning;
}

void StartCatchTask(int iFielder, BallPhase iPhase)
{
    ActorRecord& fielder = Actor_Get(iFielder);
    if (IsAlreadyCatching(fielder.iCurrentTask)) {
        return;
    }
    const int iTask = ChooseCatchTask(iFielder, iPhase);
    fielder.bQueued = false;
    Actor_SetTask(iFielder, iTask);
    if (iTask == TASK_WALL_CATCH) {
        Fielder_PlayGloveSound(iFielder);
    } else if (iTask == TASK_RUNNING_CATCH_HIGH) {
        // This test compares task numbers, so it depends on where the enum puts the standing
        // catches.
        Moments_Raise({.iKind = MOMENT_FIELDER_GOES_FOR_BALL, .iActor = iFielder});
    } else if (iPhase == BALL_IN_AIR && iTask <= TASK_CATCH_HIGH) {
        Actor_FaceHomePlate(iFielder);
    }
}

// Takes the phase from before the catch, because g_ball.iPhase already says held by the time this
// runs.
void LogCatch(int iFielder, BallPhase iPhase)
{
    const PlayerRecord* pPlayer = Actor_Get(iFielder).pPlayer;
    // Fielders are numbered from 0 and the log's positions from 1.
    const int iPosition = iFielder + 1;
    if (iPhase == BALL_IN_AIR) {
        EventLog_Add(IsOverFairGround() ? EVENT_FLY_OUT : EVENT_FOUL_OUT, iPosition, pPlayer);
        Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                       .iActor = BATTER,
                       .iValue = PLAY_EVENT_FLY_CAUGHT,
                       .iSecondValue = iFielder});
        return;
    }
    // Only the first man to handle a batted ball on the ground can get a ground ball or infield
    // fly entry. An outfielder, or anyone who handles it later, gets just the fielded entry below.
    const bool bFirstToHandle = std::ranges::count(g_fielders.abHandled, true) == 0;
    if (iPhase == BALL_ON_GROUND && g_ball.bBallHit && bFirstToHandle) {
        if (g_ball.bInfieldFly) {
            // The batter was out before it came down, as though this man had caught it.
            EventLog_Add(EVENT_FLY_OUT, iPosition, pPlayer);
        } else if (!Actor_IsOutfielder(iFielder)) {
            EventLog_Add(EVENT_GROUND_BALL, iPosition, pPlayer);
        }
    }
    EventLog_Add(EVENT_FIELDED, 0, pPlayer);
    Moments_Raise({.iKind = MOMENT_PLAY_EVENT_BY_ACTORS,
                   .iActor = ACTOR_NONE,
                   .iValue = PLAY_EVENT_BALL_FIELDED,
                   .iSecondValue = iFielder});
}

void NoteBallGloved(int iFielder)
{
    const float fFeet = MATH_Distance(g_ball.vPosition, g_ball.vLastPosition);
    // Speed is taken from the last step actually covered: 2 feet in a sixtieth of a second is 120
    // feet per second, about 82 mph. A step of no length in time gives 0 instead of a division by
    // zero.
    const float fMph = g_time.fStep > 0.0f ? fFeet / g_time.fStep * MPH_PER_FOOT_PER_SECOND : 0.0f;
    const ActorRecord& fielder = Actor_Get(iFielder);
    const bool bCatcher = Task_IsAnyOf(fielder.iCurrentTask, TASK_THROW_CATCHER_A, TASK_THROW_CATCHER_B);
    // Slow balls are passed over, except for a catcher in one of his throwing tasks, who is
    // reported at any speed.
    if (!bCatcher && fMph <= 5.0f) {
        return;
    }
    Moments_Raise({.iKind = MOMENT_BALL_GLOVED,
                   .iActor = iFielder,
                   .vPlace = fielder.vBodyPosition,
                   .fValue = fMph,
                   .bFlag = bCatcher});
}

// ---- Plays on the runners

/// In play, and not on his way to a base that he has been given.
bool IsLiableToBePutOut(const RunnerRecord& runner)
{
    return runner.bActive && runner.iAwardedBase == 0 && !Ball_IsHalfInningOver();
}

// Base 0 means the holder is at no base, and then the loop never starts. A forced runner already
// standing on the base is safe. The search goes on after an out, but each runner is checked
// against the end of the half inning, so nothing follows a third out.
bool MakeForcePlays(int iHolder)
{
    const int iBase = Actor_GetBaseAt(iHolder);
    bool bMade = false;
    for (int iRunner = 0; iBase != 0 && iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (!IsLiableToBePutOut(runner) || runner.iForcedBase != iBase || Actor_GetBaseAt(runner.iActor) == iBase) {
            continue;
        }
        Runner_PutOut(iRunner, OUT_FORCE);
        Game_SetPostPlayDelay(POST_PLAY_SHORT);
        Moments_Raise({.iKind = MOMENT_RUNNER_PUT_OUT_AT_BASE, .iActor = iRunner});
        EventLog_Add(EVENT_FORCE_OUT, iBase, Actor_Get(iHolder).pPlayer, Actor_Get(runner.iActor).pPlayer);
        bMade = true;
    }
    return bMade;
}

/// A runner who was neither stealing nor running on a hit or a loose ball has been picked off.
GameEventType ClassifyTagOut(const RunnerRecord& runner)
{
    // The order of the tests matters: a steal comes first and counts only if the ball wasn't hit.
    // A runner who has changed base since the pitch can't have been picked off, so he gets a plain
    // tag out.
    if (runner.bStealing && !g_ball.bBallHit) {
        return EVENT_CAUGHT_STEALING;
    }
    if (g_ball.bBallHit || g_ball.iErrorKind != BALL_ERROR_NONE || runner.iBase != runner.iBaseAtPitch) {
        return EVENT_TAG_OUT;
    }
    return g_ball.bPitchOver ? EVENT_PICKED_OFF_BY_CATCHER : EVENT_PICKED_OFF;
}

void TagOut(int iHolder, int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    // Chosen before the put-out, while the runner's record and the ball's flags still describe the
    // play.
    const GameEventType iEvent = ClassifyTagOut(runner);
    Runner_PutOut(iRunner, OUT_TAG);
    Moments_Raise({.iKind = MOMENT_RUNNER_PUT_OUT_AT_BASE, .iActor = iRunner});
    if (iEvent == EVENT_CAUGHT_STEALING) {
        // He is logged at the base he was going for: a man stealing from first, base 1, is out at
        // 2.
        EventLog_Add(iEvent, runner.iBase + 1, Actor_Get(runner.iActor).pPlayer);
    } else if (runner.iForcedBase > 0) {
        // A man who must reach a base is out at it wherever he is tagged, as the scorer has it: a forced man is
        // forced there, one who had to go back is doubled off it.
        EventLog_Add(runner.bMustTagUp ? iEvent : EVENT_FORCE_OUT, runner.iForcedBase, Actor_Get(iHolder).pPlayer,
                     Actor_Get(runner.iActor).pPlayer);
    } else {
        EventLog_Add(iEvent, Ball_CountHomeAsFourth(Fielder_GetNearestBase(iHolder)), Actor_Get(iHolder).pPlayer,
                     Actor_Get(runner.iActor).pPlayer);
    }
    Runner_CancelSteals();
}

// True when a play was made on the runner, whether he was out or safe, so that the caller stops
// there. False means no play, and the next runner may be tried.
bool TryTag(int iHolder, int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    // With ball four the batter has first base coming to him and can't be tagged on the way.
    const bool bWalked = iRunner == BATTER_RUNNER && g_pGame->iBalls >= BALLS_FOR_WALK;
    if (!IsLiableToBePutOut(runner) || runner.bOverranFirst || bWalked) {
        return false;
    }
    const ActorRecord& actor = Actor_Get(runner.iActor);
    const Vector3& vHolder = Actor_Get(iHolder).vBodyPosition;
    const bool bSliding = Task_IsAnyOf(actor.iCurrentTask, TASK_SLIDE_HEAD_FIRST, TASK_SLIDE_FEET_FIRST);
    const bool bCollision = !bSliding && iHolder == CATCHER && runner.iNextBase == BASE_HOME &&
                            MATH_GroundLength(vHolder) < AT_THE_PLATE_FT;
    const bool bPassing = iRunner != BATTER_RUNNER && runner.iForcedBase > 0 && Actor_GetBaseAt(iHolder) == 0;
    // The first case that fits sets the reach, so a slide outranks the rest. A forced runner 2.5
    // feet from a holder who is off the bases gets by, as that isn't under 2; an unforced one
    // would be within the usual 3.
    const float fReach = bSliding     ? SLIDE_TAG_REACH_FT
                         : bCollision ? PLATE_BLOCK_REACH_FT
                         : bPassing   ? PASSING_TAG_REACH_FT
                                      : TAG_REACH_FT;
    // A runner standing on any base can't be tagged, however close the holder is.
    if (MATH_GroundDistance(vHolder, actor.vBodyPosition) >= fReach || Actor_GetBaseAt(runner.iActor) != 0) {
        return false;
    }

    if (Fielder_TagRunner(iHolder, iRunner, bCollision)) {
        TagOut(iHolder, iRunner);
    } else {
        // The tag failed, so the runner is given the base he was making for before the umpire
        // makes his call there.
        const int iBase = runner.iNextBase;
        Runner_ReachBase(runner.iActor, iBase);
        Umpire_CallAtBase(iBase, iRunner);
    }
    return true;
}

} // namespace

bool Ball_CheckCatches()
{
    // A dead foul ball can still be picked up, though that retires nobody and earns no great stop.
    const bool bFree = g_ball.iPhase == BALL_IN_AIR || g_ball.iPhase == BALL_ON_GROUND || Ball_IsDead(DEAD_FOUL_BALL);
    if (!bFree || g_ball.vPosition.y >= CATCH_CEILING_FT) {
        return false;
    }
    // The first fielder in index order who can take the ball gets it, even if another is nearer. A
    // bobble also ends the search, so nobody else can catch the ball in the same step.
    for (int iFielder = 0; iFielder < FIELDER_COUNT; ++iFielder) {
        const CatchResult iResult = Ball_TryCatch(iFielder);
        if (iResult == CATCH_BOBBLED) {
            Notable_Mark(NOTABLE_ERROR);
            return false;
        }
        if (iResult == CATCH_MADE) {
            // Ball_GiveToFielder sets the holder again, but the scoring calls before it already
            // need to find him here.
            g_ball.iHolder = iFielder;
            if (g_ball.iPhase == BALL_IN_AIR) {
                RetireBatterOnFly(iFielder);
            } else if (!g_ball.bFoulDead) {
                NoteGreatStop(iFielder);
            }
            Ball_GiveToFielder(iFielder);
            return true;
        }
    }
    return false;
}

CatchResult Ball_TryCatch(int iFielder)
{
    const ActorRecord& fielder = Actor_Get(iFielder);
    const int iTask = fielder.iCurrentTask;
    const bool bDown =
        Task_IsFumble(iTask) || Task_IsAnyOf(iTask, TASK_COLLISION_BOWLED_OVER, TASK_COLLISION_STAND_FIRM);
    // The holder can't catch his own ball again, and a man knocked down or fumbling can't catch at
    // all. The wait for the fielders' reaction is waived for a dead foul ball.
    if (!fielder.bActive || bDown || iFielder == g_ball.iHolder || !Ball_IsWithinReach(iFielder) ||
        (!g_ball.bFoulDead && !Fielder_ReactionElapsed())) {
        return CATCH_NONE;
    }
    if (g_time.fNow < g_fielders.afBusyUntil[iFielder]) {
        DEBUG_Trace("This actor (%d) is in the middle of commiting an error\n", iFielder);
        return CATCH_NONE;
    }
    // A ball in reach is either bobbled or caught in this same step, so the error chance is drawn
    // once per try and not again on every step it stays in reach.
    if (Ball_CheckFieldingError(iFielder)) {
        return CATCH_BOBBLED;
    }
    if (!g_ball.bFoulDead) {
        Scoring_OnTouch(iFielder);
    }
    return CATCH_MADE;
}

bool Ball_IsWithinReach(int iFielder)
{
    const ActorRecord& fielder = Actor_Get(iFielder);
    const float fRadius = Ball_GetFieldingTuning().fCatchRadius;
    const bool bDiving = Task_IsDive(fielder.iCurrentTask);
    const float fGloveAhead = bDiving ? DIVE_GLOVE_AHEAD_FT : 0.5f * fRadius;

    // Most fielders are nowhere near.
    const float fStep = MATH_GroundDistance(g_ball.vPosition, g_ball.vLastPosition);
    // A cheap test that can't reject a real catch: the glove is at most fGloveAhead from the body,
    // and the closest point of the step at most fStep from the ball's present place.
    if (MATH_GroundDistance(g_ball.vPosition, fielder.vBodyPosition) > fRadius + fGloveAhead + fStep) {
        return false;
    }

    const float fMiss = GetClosestApproach(fielder.vBodyPosition + MATH_HeadingVector(fielder.fHeading) * fGloveAhead);
    const float fHeight = g_ball.vPosition.y;
    if (bDiving) {
        return fMiss <= fRadius && fHeight <= DIVE_CATCH_HEIGHT_FT;
    }
    if (Task_IsLeap(fielder.iCurrentTask)) {
        // Height is measured from his feet, which leave the ground in a leap. The band of 3 to 7
        // feet and the halved radius make a leap a narrow reach.
        const float fAboveFeet = fHeight - fielder.vBodyPosition.y;
        return fMiss <= 0.5f * fRadius && fAboveFeet >= 3.0f && fAboveFeet <= 7.0f;
    }
    // The height limit falls as the ball passes wider of the glove: 8.5 feet when dead on, 7.5 at
    // half the radius and 6.5 at its edge.
    return fMiss <= fRadius && fHeight < 6.5f + 2.0f * (1.0f - fMiss / fRadius);
}

bool Ball_CheckFieldingError(int iFielder)
{
    const float fMultiplier = Ball_GetFieldingTuning().fFieldingErrorMultiplier * GetPositionErrorFactor(iFielder);
    // The chance is drawn before asking whether an error is possible, so Ball_Chance is called for
    // every ball that gets this far. Swapping the two would skip some of those calls.
    if (!Ball_Chance(Ball_GetErrorChance(iFielder, fMultiplier)) || !IsErrorPossible(iFielder)) {
        return false;
    }
    DEBUG_Trace("Error was committed\n");
    // The curve belongs to the batted ball's old path and must not go on steering it after the
    // deflection.
    g_ball.bCurveOff = true;
    g_fielders.afBusyUntil[iFielder] = g_time.fNow + ERROR_RECOVERY_SECONDS;
    Ball_DeflectBall(iFielder);
    // A ball that he had to dive or leap for is more than ordinary effort.
    if (!IsDivingOrLeaping(Actor_Get(iFielder).iCurrentTask)) {
        ChargeFieldingError(iFielder);
    }
    Fielder_OnDeflection(iFielder);
    return true;
}

void Ball_DeflectBall(int iFielder)
{
    float fHeading = 0.0f;
    float fSpeed = 0.0f;
    // Off a fly the ball drops away gently in any direction. On the ground one draw picks the
    // case: 0.3 squirts on or dies at his feet, 0.7 bounces off and 0.85 goes through with its
    // velocity unchanged.
    if (g_ball.iPhase == BALL_IN_AIR) {
        fHeading = Ball_Draw(0.0f, 360.0f);
        fSpeed = Ball_Draw(7.5f, 17.0f);
    } else if (const float fRandom = Ball_Draw(); fRandom >= SQUIRTS_ON_SHARE + BOUNCES_OFF_SHARE) {
        return; // Right through him.
    } else if (fRandom >= SQUIRTS_ON_SHARE) {
        fHeading = Ball_Draw(0.0f, 360.0f);
        fSpeed = Ball_Draw(10.0f, 40.0f);
    } else if (IsBodyBehindBall(iFielder)) {
        fHeading = Ball_Draw(0.0f, 360.0f);
        fSpeed = Ball_Draw(AT_HIS_FEET_SPEED_LOW, AT_HIS_FEET_SPEED_HIGH);
    } else {
        const float fSide = Ball_Chance(0.5f) ? 1.0f : -1.0f;
        // It keeps roughly its old direction, turned 10 to 22 degrees to either side, so it gets
        // past him without going straight through.
        fHeading = MATH_Heading(g_ball.vVelocity) + fSide * Ball_Draw(10.0f, 22.0f);
        fSpeed = Ball_Draw(35.0f, 55.0f);
    }
    // Only the motion along the ground is replaced; the ball goes on rising or falling as before.
    g_ball.vVelocity = Ball_MakeVelocity(fHeading, fSpeed, g_ball.vVelocity.y);
}

void Ball_GiveToFielder(int iFielder)
{
    // The phase and the wild throw flag are saved first, because the lines below overwrite them
    // and the log, the catch task and the recovery moment still need the old values.
    const BallPhase iPhase = g_ball.iPhase;
    const bool bRecovered = g_ball.bWildThrow;
    g_ball.iHolder = iFielder;
    g_ball.iDisplayKind = BALL_DISPLAY_HELD;
    g_ball.iPickoffBase = -1;
    g_ball.bHeldThisPlay = true;
    g_ball.bVisible = false;
    g_ball.bPitchReleased = false;
    g_ball.bThrowActive = false;
    g_ball.bReturnThrow = false;
    g_ball.bWildThrow = false;
    g_ball.bBallLoose = false;
    g_ball.bBeyondWalls = false;
    Moments_Raise({.iKind = MOMENT_BALL_GIVEN_TO_FIELDER});
    Cursor_Show(MARKER_LANDING, false);

    // Picking up a foul ball is no part of any play.
    if (!g_ball.bFoulDead) {
        g_ball.iPhase = BALL_HELD;
        Game_SetPostPlayDelay(POST_PLAY_SHORT);
        LogCatch(iFielder, iPhase);
        Scoring_OnCatch(iFielder);
    }
    // Runs for a dead foul ball too: the fielder still picks it up, though the phase, the log and
    // the scoring are left alone.
    StartCatchTask(iFielder, iPhase);
    Fielder_OnCatch(iFielder);
    if (bRecovered) {
        Moments_Raise({.iKind = MOMENT_QUICK_RECOVERY, .iActor = iFielder});
    }
    NoteBallGloved(iFielder);
}

bool Ball_CheckTagDrop(float fTimeAhead, int iReceiver, int iBase)
{
    // Home becomes base 4 so that it can be compared with the runners' target bases.
    iBase = Ball_CountHomeAsFourth(iBase);
    const auto isComing = [iBase](const RunnerRecord& runner) {
        return runner.bActive && runner.iTargetBase == iBase && runner.iBase != iBase;
    };
    // A drop matters only when a runner is heading for this base from another one; otherwise the
    // throw is never dropped here and no chance is drawn.
    if (!std::ranges::any_of(g_runners.aRecords, isComing)) {
        return false;
    }
    const ActorRecord& receiver = Actor_Get(iReceiver);
    // On the run means the ball gets there no later than a quarter of a second after he does. If
    // he arrives at 10.0, a ball due at 10.2 finds him unsettled and raises the multiplier by a
    // fifth; one due at 10.3 doesn't.
    const bool bOnTheRun = receiver.iCurrentTask == TASK_FIELDER_RUN && g_time.fNow < receiver.fArrivalTime &&
                           g_time.fNow + fTimeAhead <= receiver.fArrivalTime + 0.25f;
    const float fMultiplier = Ball_GetFieldingTuning().fCatchingErrorMultiplier * (bOnTheRun ? 1.2f : 1.0f);
    return Ball_Chance(Ball_GetErrorChance(iReceiver, fMultiplier));
}

bool Ball_CheckBasePlays()
{
    const int iHolder = g_ball.iHolder;
    if (g_pGame->state.iState != ATBAT_POST_PITCH || g_ball.iPhase != BALL_HELD || iHolder == ACTOR_NONE) {
        return false;
    }
    // Forces come before tags, so a man who is out at the base the holder stands on is logged as
    // forced there.
    const bool bForced = MakeForcePlays(iHolder);
    // The loop also ends once the ball is detached from the holder, who then has nothing to tag
    // with.
    for (int iRunner = 0; !g_ball.bDetached && iRunner < RUNNER_COUNT; ++iRunner) {
        if (TryTag(iHolder, iRunner)) {
            return true;
        }
    }
    return bForced;
}
