// How orders reach the fielders, and the standing jobs of a play: covering the bases and relaying.
#include "base/Random.h"
#include "field/fielders/FielderCommon.h"
#include "field/runners/Runner.h"
#include "game/GameTime.h"

#include <algorithm>

namespace {

// Carries orders to the fielders and keeps bases and relay manned. Orders pass through
// Fielder_OrderToPoint, which records the job and, for a computer-controlled man who is free,
// starts the run. The recorded jobs in g_fielders then decide who is available: Fielder_CoverBases
// takes men without a job and leaves chasers, helpers and relay men alone. Callers therefore send
// the chaser first, then the relay man, who is placed by the chaser's assigned point, and cover
// the bases afterward.
constexpr float JOG_BACK_SECONDS = 0.5f;
constexpr float WALL_LEAP_FT = 10.0f;
constexpr float DIVE_CLEARANCE_FT = 20.0f;

constexpr float PITCHER_COVER_HANDICAP_SECONDS = 0.5f;
constexpr float COVERING_FT = 15.0f;
constexpr float HOLDER_AT_BASE_FT = 10.0f;

constexpr float RELAY_MIN_DEPTH_FT = 100.0f;
constexpr float RELAY_MIN_THROW_FT = 150.0f;
constexpr float RELAY_MIN_FROM_MOUND_FT = 90.0f;
constexpr float RELAY_CLOSE_ENOUGH_FT = 5.0f;

void StartRun(int iFielder, const FielderAssignment& assignment)
{
    const Vector3& vPoint = assignment.vPoint;
    const float fBusy = g_fielders.afBusyUntil[iFielder] - g_time.fNow;
    // Time left on a busy spell replaces the reaction delay and isn't added to it. A man busy
    // until 12.4 starts 0.4 seconds from now if the time is 12.0.
    const float fDelay = fBusy > 0.0f ? fBusy : Fielder_GetReactionDelay(iFielder, g_fielders.fElapsed);

    if (assignment.iKind == ASSIGN_RETURN) {
        const int iTask = Fielder_TimeTo(iFielder, vPoint) >= JOG_BACK_SECONDS ? TASK_JOG : TASK_WALK;
        Actor_StartTaskToPoint(iFielder, iTask, vPoint.x, vPoint.z, MOVE_FACE_HOME, fDelay);
        return;
    }
    const bool bWatchBall = assignment.iKind == ASSIGN_BACK_UP || assignment.iKind == ASSIGN_CUT_OFF;
    Actor_StartTaskToPoint(iFielder, TASK_FIELDER_RUN, vPoint.x, vPoint.z,
                           bWatchBall ? MOVE_FACE_BALL : MOVE_KEEP_FACING, fDelay);
}

// A man walking back to his position counts as free for a new job.
bool IsUnoccupied(int iFielder)
{
    return Fielder_Kind(iFielder) == ASSIGN_NONE || Fielder_Kind(iFielder) == ASSIGN_RETURN;
}

// Goes by the point he was sent to, not by where he is, so a man still on his way counts as
// covering.
bool IsCovering(int iFielder, const Vector3& vSpot)
{
    const FielderAssignment& assignment = Fielder_Assignment(iFielder);
    return assignment.iKind == ASSIGN_COVER_BASE && Fielder_InSquare(assignment.vPoint, vSpot, COVERING_FT);
}

/// The man who awaits the throw there, or who is there with the ball, has the base whoever else is nearer.
bool OwnsBase(int iFielder, const Vector3& vSpot)
{
    const FielderAssignment& assignment = Fielder_Assignment(iFielder);
    if (assignment.iKind == ASSIGN_CHASE) {
        // A chaser owns a base only once the ball has been held in this play, and only if his
        // assigned point is within 10 feet of it in x and in z.
        return g_ball.bHeldThisPlay && Fielder_InSquare(assignment.vPoint, vSpot, HOLDER_AT_BASE_FT);
    }
    return iFielder == g_fielders.iCoverFielder && IsCovering(iFielder, vSpot);
}

int FindBaseCover(const Vector3& vSpot)
{
    int iBest = ACTOR_NONE;
    // Nobody who needs 100 seconds or more is considered, so the result can be ACTOR_NONE.
    float fBestTime = 100.0f;
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        if (Task_IsOffFeet(Fielder_Task(i))) {
            continue;
        }
        if (OwnsBase(i, vSpot)) {
            iBest = i;
            // Minus one beats any running time, so a man who merely runs faster can't take the
            // base from its owner.
            fBestTime = -1.0f;
        } else if (IsUnoccupied(i) || IsCovering(i, vSpot)) {
            // The pitcher's half second applies only until he has the job. At 1.8 seconds he
            // counts as 2.3 and loses to an infielder at 2.1, but once he covers the base he isn't
            // charged again and so isn't lightly replaced.
            const bool bReluctant = i == PITCHER && IsUnoccupied(i);
            const float fTime = Fielder_TimeTo(i, vSpot) + (bReluctant ? PITCHER_COVER_HANDICAP_SECONDS : 0.0f);
            if (fTime < fBestTime) {
                iBest = i;
                fBestTime = fTime;
            }
        }
    }
    return iBest;
}

// Until such a ball comes down, an unforced runner may have to go back, so FirstBaseToWatch uses
// the base he held at the pitch.
bool MayBeCaught()
{
    const int iState = g_fielders.iPlayState;
    return g_ball.iPhase == BALL_IN_AIR && (iState == FIELDER_PLAY_FOUL || iState == FIELDER_PLAY_HOME_RUN ||
                                            iState == FIELDER_PLAY_FLY || iState == FIELDER_PLAY_FOUL_POP);
}

/// The first of the two bases at which there may be a play on him.
int FirstBaseToWatch(const RunnerRecord& runner)
{
    if (runner.iForcedBase != 0) {
        return runner.iForcedBase;
    }
    return MayBeCaught() ? runner.iBaseAtPitch : runner.iBase;
}

// Depends on the order of the task list: a task added inside either range counts as playing the
// ball.
bool IsPlayingBall(int iTask)
{
    return Task_InRange(iTask, TASK_AWAIT_LOW, TASK_THROW_PIVOT_STEP) ||
           Task_InRange(iTask, TASK_DIVE, TASK_LEAP_AT_WALL) ||
           Task_IsAnyOf(iTask, TASK_THROW_CROW_HOP, TASK_WALL_CATCH, TASK_CATCH_AND_CROW_HOP);
}

} // namespace

void Fielder_OrderToPoint(int iFielder, float fX, float fZ, AssignmentKind iKind)
{
    // Lets callers pass on an empty choice, such as ACTOR_NONE from a ranking to which nobody was
    // offered.
    if (!Actor_IsFielder(iFielder)) {
        return;
    }
    FielderAssignment& assignment = Fielder_Assignment(iFielder);
    const bool bFree = Fielder_IsFree(iFielder);
    // A busy man loses the order, except the chaser of a wild throw, who is redirected at once. A
    // busy man with the chase takes on the new kind but keeps his old point.
    if (!bFree && !(g_ball.bWildThrow && iFielder == g_fielders.iChaser)) {
        if (assignment.iKind == ASSIGN_CHASE) {
            assignment.iKind = iKind;
        }
        return;
    }

    assignment = {iKind, {fX, 0.0f, fZ}};
    // For a fielder run by a person the job is recorded all the same, so that the other fielders
    // plan around him, but nothing moves him.
    if (!Fielder_IsComputerControlled(iFielder)) {
        return;
    }
    if (Fielder_IsAtPoint(iFielder, assignment.vPoint)) {
        if (bFree) {
            Fielder_SetReadyTask(iFielder);
        }
    } else if (iFielder != CATCHER || !g_ball.bUncatchableFoul) {
        StartRun(iFielder, assignment);
    }
}

void Fielder_SendChaser(int iFielder, const Vector3& vPoint)
{
    Fielder_SetChaser(iFielder);
    Fielder_Order(iFielder, vPoint, ASSIGN_CHASE);
}

void Fielder_TakeOverChase(int iFielder)
{
    // Remembered before Fielder_SetChaser, which leaves the replaced man as support. His job is
    // then cleared directly, because Fielder_Hold doesn't change the job of a busy man who no
    // longer has the chase.
    const int iOld = g_fielders.iChaser;
    Fielder_SetChaser(iFielder);
    if (iOld != ACTOR_NONE && iOld != iFielder) {
        // He may be following through on his throw, and then only his job changes.
        Fielder_Assignment(iOld).iKind = ASSIGN_NONE;
        Fielder_Hold(iOld);
    }
}

void Fielder_FaceHeading(int iFielder, float fDegrees)
{
    if (Fielder_IsFree(iFielder)) {
        Actor_Get(iFielder).fHeading = MATH_WrapAngle360(fDegrees);
    }
}

int Fielder_ChooseReadyTask(int iFielder)
{
    // The holder's pose comes before all others. After that a man already standing ready or
    // relaxed, or dodging a liner, keeps his pose, even if his job has changed.
    if (g_ball.iPhase == BALL_HELD && g_ball.iHolder == iFielder) {
        return TASK_FIELDER_HOLD_BALL;
    }
    const int iTask = Fielder_Task(iFielder);
    if (Task_IsAnyOf(iTask, TASK_FIELDER_READY, TASK_FIELDER_RELAXED, TASK_DODGE_LINER_A, TASK_DODGE_LINER_B)) {
        return iTask;
    }
    const AssignmentKind iKind = Fielder_Kind(iFielder);
    const bool bOutOfPlay = IsUnoccupied(iFielder) || iKind == ASSIGN_COVER_BASE || iKind == ASSIGN_BACK_UP;
    return bOutOfPlay || g_ball.iPhase == BALL_DEAD ? TASK_FIELDER_RELAXED : TASK_FIELDER_READY;
}

void Fielder_SetReadyTask(int iFielder)
{
    // A run that he had yet to react to is called off too.
    Actor_Get(iFielder).bQueued = false;
    Actor_SetTask(iFielder, Fielder_ChooseReadyTask(iFielder));
}

void Fielder_Leap(int iFielder)
{
    Actor_SetTask(iFielder, Fielder_GetDistanceToWall(iFielder) > WALL_LEAP_FT ? TASK_LEAP : TASK_LEAP_AT_WALL);
}

void Fielder_DiveToward(int iFielder, int iTask, const Vector3& vPoint)
{
    ActorRecord& actor = Actor_Get(iFielder);
    const float fOldHeading = actor.fHeading;
    // The wall test looks along his heading, so he has to turn first. If there is no room he gets
    // the old heading back and no dive starts, and the caller isn't told.
    Fielder_Face(iFielder, vPoint);
    if (Actor_IsWallAhead(iFielder, DIVE_CLEARANCE_FT)) {
        actor.fHeading = fOldHeading;
        return;
    }
    Actor_StartTaskToPoint(iFielder, iTask, vPoint.x, vPoint.z, MOVE_KEEP_FACING);
}

void Fielder_WatchChaser()
{
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        if (i != g_fielders.iChaser && Fielder_IsStanding(i)) {
            Fielder_Face(i, Fielder_Body(g_fielders.iChaser));
        }
    }
}

int Fielder_ChooseSideDive()
{
    return RANDOM_Chance(RANDOM_PLAY, 0.5f) ? TASK_SIDE_DIVE_B : TASK_SIDE_DIVE_A;
}

// The order of the arguments is the order of preference. Entries that aren't fielders are skipped.
int Fielder_FirstFree(int iA, int iB, int iC, int iD)
{
    for (const int iFielder : {iA, iB, iC, iD}) {
        if (Actor_IsFielder(iFielder) && IsUnoccupied(iFielder)) {
            return iFielder;
        }
    }
    return ACTOR_NONE;
}

void Fielder_CoverBases()
{
    // The extra place past home lets a runner bound for home mark the next base without writing
    // outside the array. A runner forced to second has second and third watched.
    bool abWatched[BASE_HOME + 2] = {};
    for (const RunnerRecord& runner : g_runners.aRecords) {
        if (runner.bActive) {
            const int iBase = std::min(FirstBaseToWatch(runner), BASE_HOME);
            abWatched[iBase] = abWatched[iBase + 1] = true;
        }
    }
    // Bases are filled from first to home, and each order makes a man unavailable, so the earlier
    // base has first pick of those free.
    for (int iBase = BASE_FIRST; iBase <= BASE_HOME; ++iBase) {
        if (abWatched[iBase]) {
            Fielder_ChooseBaseCover(iBase);
        }
    }
}

int Fielder_ChooseBaseCover(int iBase)
{
    const Vector3 vSpot = Fielder_GetBaseCoverSpot(iBase);
    const int iCover = FindBaseCover(vSpot);
    if (iCover == ACTOR_NONE) {
        return ACTOR_NONE;
    }
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        // Sends off anybody else who covers this base, which frees him for a later one. The man
        // awaiting a throw is spared, even if another was chosen.
        if (i != iCover && i != g_fielders.iCoverFielder && IsCovering(i, vSpot)) {
            Fielder_Hold(i);
        }
    }
    // Neither the man with the ball nor the one awaiting the throw gets a new order, which would
    // overwrite his job or his spot.
    if (Fielder_Kind(iCover) != ASSIGN_CHASE && iCover != g_fielders.iCoverFielder) {
        Fielder_Order(iCover, vSpot, ASSIGN_COVER_BASE);
    }
    return iCover;
}

void Fielder_SendCutoffMan(int iFielder)
{
    if (iFielder == ACTOR_NONE) {
        return;
    }
    // He is recorded even when no run follows, so later calls can keep the same relay man.
    g_fielders.iCutoffMan = iFielder;
    if (g_fielders.iChaser == ACTOR_NONE || g_fielders.iChaser == iFielder || IsPlayingBall(Fielder_Task(iFielder))) {
        return;
    }

    const Vector3 vPickUp = Fielder_Assignment(g_fielders.iChaser).vPoint;
    const float fThrow = MATH_GroundDistance(vPickUp, MOUND_CENTER);
    // A relay is set up only for a ball more than 100 feet deep and at least 150 feet from the
    // mound. That also keeps the division below away from zero.
    if (Fielder_Depth(vPickUp) <= RELAY_MIN_DEPTH_FT || fThrow < RELAY_MIN_THROW_FT) {
        return;
    }
    if (iFielder == g_fielders.iCoverFielder) {
        // He is already waiting for a throw, so he goes to its target and keeps his present job.
        Fielder_Order(iFielder, g_fielders.vThrowTarget, Fielder_Kind(iFielder));
        return;
    }
    // The relay stands halfway between mound and ball, but never nearer the mound than 90 feet.
    // For 300 feet the share is 0.5, or 150 feet out; for 160 feet it is 0.5625, or 90 feet.
    const Vector3 vRelay = MATH_Lerp(MOUND_CENTER, vPickUp, std::max(0.5f, RELAY_MIN_FROM_MOUND_FT / fThrow));
    // Already within 5 feet in x and in z, he isn't sent again, so small changes of the point
    // don't keep restarting his run.
    if (!Fielder_InSquare(Fielder_Body(iFielder), vRelay, RELAY_CLOSE_ENOUGH_FT)) {
        Fielder_Order(iFielder, vRelay, ASSIGN_RELAY);
    }
}
