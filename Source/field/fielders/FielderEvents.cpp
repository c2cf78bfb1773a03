// How the fielders answer what happens to the ball: a catch, an error, a tag.
#include "base/Random.h"
#include "field/fielders/FielderCommon.h"
#include "field/runners/Runner.h"
#include "field/runners/RunnerAI.h"
#include "game/PlayMoments.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <span>

namespace {

// Turns catches, deflections, overthrows and tags into new orders and poses. A ball that gets away
// goes through StartLooseBall, and then a chaser is chosen afresh; a catch makes the catcher the
// chaser, stops the helpers and covers the bases again. Stage and play state in g_fielders are set
// before orders go out, because choosing base covers depends on the play state. Poses that must be
// seen are set after the orders, since an order can start a task of its own.
constexpr float HURRIED_CATCH_RATE = 3.0f;
constexpr float DEFLECTION_ROLLS_ON_SPEED = 60.0f;
constexpr float OVERTHROW_LEAD_SECONDS = 2.0f;
constexpr float STEAL_ELAPSED_SECONDS = 1000.0f;

constexpr float STAND_FIRM_CHANCE = 0.2f;
constexpr float KNOCKED_LOOSE_CHANCE = 0.15f;

void StartLooseBall()
{
    g_fielders.iStage = FIELDER_STAGE_LOOSE;
    g_fielders.iPlayState = FIELDER_PLAY_LOOSE;
}

// Support and back-up men are those whose job ends when the ball is caught.
bool IsHelping(int iFielder)
{
    return Fielder_Kind(iFielder) == ASSIGN_SUPPORT || Fielder_Kind(iFielder) == ASSIGN_BACK_UP;
}

/// True when he has a runner sliding into his base, and lays the tag on him.
bool TagSlidingRunner(int iFielder)
{
    // Base 0 means that he stands at no base, so there is nobody to tag here.
    const int iBase = Actor_GetBaseAt(iFielder);
    if (g_ball.bFoulDead || iBase == 0 || Task_IsOffFeet(Fielder_Task(iFielder))) {
        return false;
    }
    for (const RunnerRecord& runner : g_runners.aRecords) {
        // A forced runner is skipped, as the base itself puts him out. The slide's get-up pose
        // still counts below, so a runner who has just arrived is tagged too.
        if (!runner.bActive || runner.iForcedBase != 0 || runner.iNextBase != iBase) {
            continue;
        }
        const ActorRecord& actor = Actor_Get(runner.iActor);
        if (Task_IsSlide(actor.iCurrentTask) || actor.iCurrentTask == TASK_SLIDE_FEET_FIRST_GET_UP) {
            Fielder_Face(iFielder, actor.vBodyPosition);
            Actor_SetTask(iFielder, TASK_TAG_AT_BASE);
            return true;
        }
    }
    return false;
}

bool HasRunnerPastFirst()
{
    return std::ranges::any_of(std::span(g_runners.aRecords).subspan(RUNNER_FROM_FIRST),
                               [](const RunnerRecord& runner) { return runner.bActive && runner.iBase > BASE_FIRST; });
}

/// Closes the glove in the pose in which he was waiting.
void FinishCatch(int iFielder)
{
    const int iTask = Fielder_Task(iFielder);
    if (Task_IsAnyOf(iTask, TASK_AWAIT_HIGH, TASK_CAMP_UNDER_FLY, TASK_CALL_FOR_FLY)) {
        Actor_SetTask(iFielder, TASK_CATCH_HIGH);
    } else if (Task_IsAnyOf(iTask, TASK_AWAIT_LOW, TASK_AWAIT_MIDDLE, TASK_AWAIT_AT_BASE)) {
        // Relies on the task list placing each catching pose directly after its waiting pose; the
        // stretch poses below need the same. Tasks that aren't tested here are left to run on.
        Actor_SetTask(iFielder, iTask + 1);
    } else if (Task_IsStretchWait(iTask)) {
        // With a runner beyond first the stretch catch plays three times as fast. The rate is
        // written on every stretch catch, so an earlier hurry doesn't linger.
        g_actors.fStretchCatchRate = HasRunnerPastFirst() ? HURRIED_CATCH_RATE : 1.0f;
        Actor_SetTask(iFielder, iTask + 1);
    }
}

// The man who bobbled the ball is charged a second for recovering. With the ball at his feet he
// counts as 1.0, so a teammate 0.8 seconds away becomes the chaser.
void ScrambleForBall(int iBobbler)
{
    const Vector3& vBall = g_ball.vPosition;
    FielderRanking ranking;
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        ranking.Offer(i, {vBall, Fielder_TimeTo(i, vBall) + (i == iBobbler ? 1.0f : 0.0f)});
    }
    Fielder_SendChaser(ranking.best.iFielder, vBall);
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        // Nearness is measured without the bobbler's extra second. If the best time is 0.8,
        // everybody within 1.8 seconds comes to support, along with those already helping.
        const bool bNear = Fielder_TimeTo(i, vBall) <= ranking.best.fTime + 1.0f;
        if (i != g_fielders.iChaser && (bNear || IsHelping(i) || i == iBobbler)) {
            Fielder_Order(i, vBall, ASSIGN_SUPPORT);
        }
    }
    Fielder_CoverBases();
}

void KnockBallLoose()
{
    const float fHeading = RANDOM_Range(RANDOM_PLAY, 0.0f, 360.0f);
    const float fSpeed = RANDOM_Range(RANDOM_PLAY, 8.0f, 17.0f);
    Vector3 vVelocity = MATH_HeadingVector(fHeading) * fSpeed;
    vVelocity.y = RANDOM_Range(RANDOM_PLAY, -2.0f, 6.0f);
    Ball_ComeLoose(vVelocity);
    Fielder_ResumeLooseBall();
}

} // namespace

// Runs once the ball is in a glove. The records of the last throw are cleared before
// Fielder_CoverBases, or the man who awaited that throw would go on owning his base in
// FindBaseCover.
void Fielder_OnCatch(int iFielder)
{
    g_fielders.iStage = FIELDER_STAGE_HELD;
    g_fielders.abHandled[iFielder] = true;
    g_fielders.cutOff = {};

    Fielder_TakeOverChase(iFielder);
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        if (IsHelping(i)) {
            Fielder_Hold(i);
        }
    }
    g_fielders.iCoverFielder = ACTOR_NONE;
    g_fielders.iBaseThrownTo = -1;
    Fielder_CoverBases();

    // The tag comes first and takes the place of the catching pose; only without a sliding runner
    // does the glove close normally.
    if (!TagSlidingRunner(iFielder)) {
        FinishCatch(iFielder);
    }
}

void Fielder_OnDeflection(int iFielder)
{
    StartLooseBall();
    // Men on their way to bases are released first, so that the new plan can use them.
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        if (Fielder_Kind(i) == ASSIGN_COVER_BASE) {
            Fielder_Hold(i);
        }
    }

    const Vector3& v = g_ball.vVelocity;
    // Only a ball still heading into fair ground at some speed is played like a hit. A velocity of
    // 40 in x and 30 in z sums to 70 and rolls on; 30 and 20 make 50, so the men nearby scramble
    // for it.
    if (v.x < 0.0f || v.z < 0.0f || v.x + v.z < DEFLECTION_ROLLS_ON_SPEED) {
        ScrambleForBall(iFielder);
    } else if (Fielder_Depth(g_ball.vPosition) > BASE_PATH_FT) {
        Fielder_AssignLooseBall();
    } else {
        Fielder_AssignGroundBall();
    }

    // A man in a dive or leap finishes that pose. For the others the bobble is set last, as the
    // orders above may have given him another task.
    if (Fielder_Task(iFielder) != TASK_DIVE && !Task_IsLeap(Fielder_Task(iFielder))) {
        Actor_SetTask(iFielder, TASK_BOBBLE);
    }
    Moments_Raise({.iKind = MOMENT_BALL_BOBBLED, .iActor = iFielder});
}

void Fielder_OnBallPastReceiver(int iReceiver)
{
    StartLooseBall();
    if (Actor_IsFielder(iReceiver)) {
        Actor_SetTask(iReceiver, TASK_FIELDER_READY);
    }

    // Fielders run to where the ball would be in two seconds on a straight line: at 40 feet per
    // second, 80 feet farther on.
    const Vector3 vAhead = g_ball.vPosition + g_ball.vVelocity * OVERTHROW_LEAD_SECONDS;
    const int iNearest = Runner_FindNearestFielder(vAhead.x, vAhead.z, nullptr);
    Fielder_TakeOverChase(iNearest);
    // Taking over the chase gives him no point, so the run has to be ordered separately.
    Fielder_Order(iNearest, vAhead, ASSIGN_CHASE);

    FielderRanking helpers;
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        if (i != iNearest && Fielder_Kind(i) != ASSIGN_COVER_BASE) {
            // Distance stands in for time in this ranking. Men covering bases stay there, in case
            // the runners go on.
            helpers.Offer(i, {.fTime = Fielder_DistanceTo(i, vAhead)});
        }
    }
    Fielder_Order(helpers.best.iFielder, vAhead, ASSIGN_SUPPORT);
    Fielder_Order(helpers.second.iFielder, vAhead, ASSIGN_SUPPORT);
}

void Fielder_ResumeLooseBall()
{
    StartLooseBall();

    // After a dropped throw the chaser is still the man who threw it, perhaps from the outfield wall.
    Fielder_TakeOverChase(Runner_FindNearestFielder(g_ball.vPosition.x, g_ball.vPosition.z, nullptr));
}

// JudgeCatchPoint starts from this point, so it has to be set before Fielder_AssignFlyBall runs.
void Fielder_SetPlayPoint(const Vector3& vPoint)
{
    g_fielders.vPlayPoint = {vPoint.x, 0.0f, vPoint.z};
}

void Fielder_SetSimpleChase()
{
    g_fielders.bSimpleChase = true;
}

void Fielder_TakeSteal(int iFielder)
{
    Fielder_SetChaser(iFielder);
    Fielder_Assignment(iFielder).vPoint = Fielder_Body(iFielder);
    g_fielders.iPlayState = FIELDER_PLAY_ON_RUNNER;
    // Reaction delays are worked out from fElapsed; so large a value marks the play as long under
    // way.
    g_fielders.fElapsed = STEAL_ELAPSED_SECONDS;
    g_fielders.iStage = FIELDER_STAGE_STEAL;
}

// Returns false only if the ball is knocked loose. A man who is busy when the play isn't close
// makes the tag without pose, shout or moment.
bool Fielder_TagRunner(int iFielder, int iRunner, bool bClose)
{
    const int iRunnerActor = Runner_Get(iRunner).iActor;
    if (Fielder_IsFree(iFielder)) {
        Fielder_Face(iFielder, Actor_Get(iRunnerActor).vBodyPosition);
    } else if (!bClose) {
        return true;
    }

    bool bStoodFirm = false;
    bool bKnockedLoose = false;
    if (bClose) {
        bStoodFirm = RANDOM_Chance(RANDOM_PLAY, STAND_FIRM_CHANCE);
        // The ball can come loose only from a man who didn't stand firm, and only with errors
        // switched on. Of 100 close tags about 20 stand firm, 12 lose the ball and 68 are bowled
        // over but hold on.
        bKnockedLoose = !bStoodFirm && g_pGame->settings.bErrors && RANDOM_Chance(RANDOM_PLAY, KNOCKED_LOOSE_CHANCE);
        if (bKnockedLoose) {
            // Comes before the collision poses, because naming a new chaser may put this man into
            // a ready pose.
            KnockBallLoose();
        }
        Actor_SetTask(iFielder, bStoodFirm ? TASK_COLLISION_STAND_FIRM : TASK_COLLISION_BOWLED_OVER);
        Actor_SetTask(iRunnerActor, bStoodFirm ? TASK_RUNNER_BOUNCE_OFF : TASK_RUNNER_BOWL_OVER);
    } else {
        Actor_SetTask(iFielder, Actor_GetBaseAt(iFielder) != 0 ? TASK_TAG_AT_BASE : TASK_TAG_RUNNER);
    }

    Actor_Shout(iFielder, SHOUT_TAG);
    Moments_Raise({.iKind = MOMENT_TAG_APPLIED, .iValue = bStoodFirm ? 1 : 0, .bFlag = bKnockedLoose});
    return !bKnockedLoose;
}

void Fielder_ShowBall(int iFielder)
{
    Actor_RestorePosition(iFielder);
    Actor_SetTask(iFielder, RANDOM_Chance(RANDOM_PLAY, 0.5f) ? TASK_DIVE_SHOW_BALL_A : TASK_DIVE_SHOW_BALL_B);
}

void Fielder_PlayGloveSound(int iFielder)
{
    Actor_Shout(iFielder, SHOUT_GLOVE);
}
