/*
 * Steps the defense through a live ball by stages and answers what each fielder may do at the
 * moment. Each step goes through Fielder_UpdateAI: the first step with the ball loose starts a
 * play, which sorts the ball by kind and hands out the first orders, and later steps finish
 * worn-out tasks before passing control to the air-ball, ground-ball, holder or steal code. All of
 * it shares g_fielders, which Fielder_ResetForPitch must renew before a pitch so that the stage is
 * back at START. The queries near the end read that state together with the actors' tasks.
 */
#include "field/fielders/FielderAI.h"

#include "base/Random.h"
#include "base/Trace.h"
#include "base/Tuning.h"
#include "field/ball/Launch.h"
#include "field/fielders/FielderCommon.h"
#include "field/park/ParkWalls.h"
#include "field/runners/Runner.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"
#include "league/GameRecord.h"

#include <algorithm>

FielderAIState g_fielders;

namespace {

constexpr float REACTION_SECONDS = 0.6f;
constexpr float PITCHER_REACTION_SECONDS = 0.9f;
constexpr float CATCHER_REACTION_SECONDS = 1.3f;
constexpr float CHASER_CHANGE_SECONDS = 0.2f;
constexpr float FLY_BALL_HANG_SECONDS = 1.5f;
constexpr float RECOVERY_SECONDS = 0.8f;
constexpr float BAG_CORNER_FT = 0.75f;

bool PersonPlaysDefense()
{
    return g_pGame->pFielding->IsHuman() && !g_pGame->pFielding->bManageOnly;
}

bool IsLoosePitch()
{
    return g_ball.bWildThrow &&
           (g_ball.iErrorKind == BALL_ERROR_WILD_PITCH || g_ball.iErrorKind == BALL_ERROR_PASSED_BALL);
}

void AssignBattedBall()
{
    PB_GetPitchResult(nullptr, &g_fielders.iPlayState, nullptr);
    float fHangTime = 0.0f;
    // Only x and z are filled in below, so clearing the point first keeps its height at zero.
    g_fielders.vCatchPoint = {};
    Target_GetLanding(&fHangTime, &g_fielders.vCatchPoint.x, &g_fielders.vCatchPoint.z);

    // Hang time and depth are tested before the bunt codes, so a bunt popped up for 1.6 seconds is
    // played as a fly. A liner in the air for 1.2 seconds is one too if it comes down deeper than
    // a base path.
    if (fHangTime >= FLY_BALL_HANG_SECONDS || Fielder_Depth(g_fielders.vCatchPoint) > BASE_PATH_FT) {
        Fielder_AssignFlyBall();
    } else if (g_fielders.iPlayState == FIELDER_PLAY_BUNT_FIRST || g_fielders.iPlayState == FIELDER_PLAY_BUNT_LAST) {
        Fielder_AssignBunt();
    } else {
        Fielder_AssignGroundBall();
    }
}

void Fielder_StartPlay()
{
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        // A man ducking a line drive keeps his dodge; the ready task would cut it short.
        if (!Task_IsAnyOf(Fielder_Task(i), TASK_DODGE_LINER_A, TASK_DODGE_LINER_B)) {
            Actor_SetTask(i, TASK_FIELDER_READY);
        }
    }
    g_fielders.bWatcherChosen = false;

    // The catcher leaves the plate to chase a loose pitch, so the pitcher has to cover home.
    if (IsLoosePitch()) {
        g_fielders.iPlayState = FIELDER_PLAY_LOOSE;
        Fielder_SetChaser(CATCHER);
        Fielder_Order(PITCHER, HOME_PLATE, ASSIGN_COVER_BASE);
    } else {
        AssignBattedBall();
    }
}

void StepLooseBall()
{
    switch (g_fielders.iPlayState) {
    case FIELDER_PLAY_FOUL:
    case FIELDER_PLAY_HOME_RUN:
    case FIELDER_PLAY_FLY:
    case FIELDER_PLAY_FOUL_POP: Fielder_StepAirBall(); break;
    default:
        // The range 3 to 14 includes 6, 7 and 9, but the cases above have already taken those. A
        // loose ball, 10, is therefore stepped like a grounder, while NONE and ON_RUNNER do
        // nothing here.
        if (g_fielders.iPlayState >= FIELDER_PLAY_THROUGH && g_fielders.iPlayState <= FIELDER_PLAY_BUNT_LAST) {
            Fielder_StepGroundBall();
        }
        break;
    }
}

void SendOutfieldersBack()
{
    for (int i = LEFT_FIELDER; i <= RIGHT_FIELDER; ++i) {
        // One who has come in to take a throw stays for it.
        const bool bNeeded = i == g_fielders.iCoverFielder || Fielder_Kind(i) == ASSIGN_COVER_BASE;
        if (i != g_fielders.iChaser && !bNeeded) {
            Fielder_Order(i, g_fielders.avReturnPoints[i - LEFT_FIELDER], ASSIGN_RETURN);
        }
    }
}

bool HasTimeToShowBall(int iFielder)
{
    // He must still hold the ball with no error charged, and then either the side is out or no
    // runner is active.
    if (g_ball.iPhase != BALL_HELD || g_ball.iHolder != iFielder || g_ball.iErrorKind != BALL_ERROR_NONE) {
        return false;
    }
    return g_pGame->iOuts >= 3 || std::ranges::none_of(g_runners.aRecords, &RunnerRecord::bActive);
}

/// The task that follows the one he is in, unless he has been given another.
void FinishTask(int iFielder)
{
    const ActorRecord& actor = Actor_Get(iFielder);
    const int iTask = actor.iCurrentTask;
    if (iTask == TASK_SIDE_DIVE_A) {
        Actor_SetTask(iFielder, TASK_SIDE_DIVE_A_GET_UP, RECOVERY_SECONDS);
    } else if (iTask == TASK_SIDE_DIVE_B) {
        Actor_SetTask(iFielder, TASK_SIDE_DIVE_B_GET_UP, RECOVERY_SECONDS);
    } else if (iTask == TASK_DIVE && actor.bHold) {
        // bHold marks the end of the dive, when he lies on the ground; until then the dive is left
        // to run.
        if (HasTimeToShowBall(iFielder)) {
            Fielder_ShowBall(iFielder);
        } else {
            Actor_SetTask(iFielder, TASK_DIVE_GET_UP, RECOVERY_SECONDS);
        }
    } else if (iTask == TASK_TAG_AT_BASE) {
        Actor_SetTask(iFielder, TASK_FIELDER_IDLE, RECOVERY_SECONDS);
    } else if ((iTask == TASK_BOBBLE || Task_IsFumble(iTask)) && g_time.fNow >= g_fielders.afBusyUntil[iFielder]) {
        // Fumbles last until the busy time runs out. A time equal to now counts as over, as it
        // does in Fielder_IsFree.
        Actor_SetTask(iFielder, TASK_FIELDER_IDLE);
    }
}

bool IsWaiting(int iTask)
{
    return Task_IsStanding(iTask) || Task_IsStretchWait(iTask) ||
           Task_IsAnyOf(iTask, TASK_AWAIT_LOW, TASK_AWAIT_MIDDLE, TASK_AWAIT_HIGH, TASK_CAMP_UNDER_FLY,
                        TASK_CALL_FOR_FLY);
}

bool IsEngaged(int iTask)
{
    // A man stretching for a throw is tied to the bag unless the throw is wild, when he must be
    // free to go after it.
    if (Task_IsStretchWait(iTask)) {
        return !g_ball.bWildThrow;
    }
    if (Task_InRange(iTask, TASK_THROW_FIRST, TASK_LEAP_AT_WALL)) {
        // Unhurried and fake throws lie inside the range but leave him free for a new order.
        return !Task_IsAnyOf(iTask, TASK_THROW_UNHURRIED, TASK_FAKE_THROW);
    }
    return Task_IsStretchCatch(iTask) || Task_IsFumble(iTask) ||
           Task_InRange(iTask, TASK_CATCH_AT_BASE, TASK_SIDE_DIVE_B_GET_UP) ||
           Task_InRange(iTask, TASK_PICKOFF_FIRST_BASE, TASK_PICKOFF_THIRD_BASE) ||
           Task_IsAnyOf(iTask, TASK_CATCH_LOW, TASK_CATCH_MIDDLE, TASK_CATCH_HIGH, TASK_TAG_RUNNER, TASK_TAG_AT_BASE,
                        TASK_WALL_CATCH, TASK_COLLISION_BOWLED_OVER, TASK_COLLISION_STAND_FIRM);
}

} // namespace

void Fielder_ResetForPitch()
{
    // Building a fresh state puts every field back to its default, so whatever must outlast the
    // pitch has to be copied over by hand.
    FielderAIState fresh;
    std::ranges::copy(g_fielders.avReturnPoints, fresh.avReturnPoints);
    // Starting from now makes the idle times begin at zero; a default of zero would count the
    // whole game clock as idling.
    std::ranges::fill(fresh.afLastBusyTime, g_time.fNow);
    fresh.fChaserChangeTime = g_time.fNow + CHASER_CHANGE_SECONDS;
    fresh.bQuickThrow = RANDOM_Chance(RANDOM_PLAY, 0.5f);
    g_fielders = fresh;
}

void Fielder_UpdateAI(GameRecord* pGame)
{
    // Added before the stage is looked at, so the step that starts a play already counts toward
    // the reaction time.
    g_fielders.fElapsed += g_time.fStep;

    switch (g_fielders.iStage) {
    case FIELDER_STAGE_START:
        // A pitch that is safe in the catcher's mitt starts no play.
        if (g_ball.iPhase == BALL_IN_AIR || g_ball.iPhase == BALL_ON_GROUND) {
            Fielder_StartPlay();
            g_fielders.iStage = FIELDER_STAGE_LOOSE;
        }
        break;
    case FIELDER_STAGE_LOOSE:
        // Finished tasks are followed up first, so that the play code below can still replace
        // those requests in the same step.
        Fielder_UpdateTasks();
        StepLooseBall();
        break;
    case FIELDER_STAGE_HELD:
        Fielder_UpdateTasks();
        if (pGame->iOuts < 3 && g_ball.bBallHit) {
            SendOutfieldersBack();
        }
        if (!g_ball.bFoulDead) {
            Fielder_StepHolder();
        }
        break;
    case FIELDER_STAGE_STEAL: Fielder_StepSteal(); break;
    default: DEBUG_Trace("ERROR, FIELDER AI State %d", g_fielders.iStage); break;
    }
}

void Fielder_UpdateTasks()
{
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        // Asking for a delayed task again would start its delay over.
        if (Actor_Get(i).iRequestedTask == Fielder_Task(i)) {
            FinishTask(i);
        }
        // The stamp moves along while he is busy and stops once he waits, which is what
        // Fielder_GetIdleTime measures from.
        if (!IsWaiting(Fielder_Task(i))) {
            g_fielders.afLastBusyTime[i] = g_time.fNow;
        }
    }
}

void Fielder_SetChaser(int iFielder)
{
    const int iOld = g_fielders.iChaser;
    if (iOld != iFielder) {
        // The old chaser drops to support only if he is still chasing; a man already given another
        // job, such as a base to cover, keeps it.
        if (iOld != ACTOR_NONE && Fielder_Kind(iOld) == ASSIGN_CHASE) {
            Fielder_Assignment(iOld).iKind = ASSIGN_SUPPORT;
        }
        g_fielders.iChaser = iFielder;
        // Naming the same chaser again does not restart this wait, so repeated calls can't keep a
        // person locked out.
        g_fielders.fChaserChangeTime = g_time.fNow + CHASER_CHANGE_SECONDS;
    }
    Fielder_Assignment(iFielder).iKind = ASSIGN_CHASE;
}

bool Fielder_PersonFields()
{
    return PersonPlaysDefense() && !g_pGame->pFielding->bAssistFielding;
}

bool Fielder_PersonThrows()
{
    return PersonPlaysDefense() && !g_pGame->pFielding->bAssistThrowing;
}

bool Fielder_IsComputerControlled(int iFielder)
{
    // The setting that counts changes once the ball has been held on this play. With throwing
    // assisted but fielding not, a person steers the chaser to the ball and the computer then
    // takes over.
    return iFielder != g_fielders.iChaser || !(g_ball.bHeldThisPlay ? Fielder_PersonThrows() : Fielder_PersonFields());
}

bool Fielder_IsFree(int iFielder)
{
    // The fielder check comes first because -1, nobody, must not reach the array below.
    return Actor_IsFielder(iFielder) && !IsEngaged(Fielder_Task(iFielder)) &&
           g_fielders.afBusyUntil[iFielder] <= g_time.fNow;
}

bool Fielder_CanHolderAct(int iFielder)
{
    if (!Actor_IsFielder(iFielder)) {
        return false;
    }
    const bool bLyingAfterDive = Fielder_Task(iFielder) == TASK_DIVE && Actor_Get(iFielder).bHold;
    // The second way in skips the busy time as well as the task check, and is closed to
    // outfielders.
    return Fielder_IsFree(iFielder) || (bLyingAfterDive && !Actor_IsOutfielder(iFielder));
}

bool Fielder_IsStanding(int iFielder)
{
    // Checking the request too rules out a man who still stands but has been told to move.
    return Task_IsStanding(Fielder_Task(iFielder)) && Task_IsStanding(Actor_Get(iFielder).iRequestedTask);
}

bool Fielder_HasHandledBall(int iFielder)
{
    return Actor_IsFielder(iFielder) && g_fielders.abHandled[iFielder];
}

bool Fielder_ReactionElapsed()
{
    return g_fielders.fElapsed >= REACTION_SECONDS;
}

float Fielder_GetReactionTime(int iFielder)
{
    if (iFielder == PITCHER) {
        return PITCHER_REACTION_SECONDS;
    }
    return iFielder == CATCHER ? CATCHER_REACTION_SECONDS : REACTION_SECONDS;
}

float Fielder_GetReactionDelay(int iFielder, float fElapsed)
{
    const float fLeft = Fielder_GetReactionTime(iFielder) - fElapsed;
    if (fLeft <= 0.0f) {
        return 0.0f;
    }
    const PlayerRecord* pPlayer = Actor_Get(iFielder).pPlayer;
    // Only the time left is stretched, by 5% for each point of reaction below 10. A catcher 0.3
    // seconds into the play has 1.0 left; with a reaction of 4 that becomes 1.0 * (6 * 0.05 + 1) =
    // 1.3 seconds.
    return pPlayer ? fLeft * ((10.0f - pPlayer->fReaction) * 0.05f + 1.0f) : fLeft;
}

bool Fielder_IsSwitchAllowed()
{
    return g_time.fNow >= g_fielders.fChaserChangeTime;
}

float Fielder_GetIdleTime(int iFielder)
{
    return g_time.fNow - g_fielders.afLastBusyTime[iFielder];
}

float Fielder_GetCatchRadius()
{
    return g_aTuning[g_pGame->iSideAtBat].fCatchRadius;
}

bool Fielder_IsAtPoint(int iFielder, const Vector3& vPoint)
{
    const Vector3 vOffset = Fielder_Body(iFielder) - vPoint;
    // Each axis is tested by itself and height is ignored, so the area is a square around the
    // point, not a circle.
    return MATH_Abs(vOffset.x) < AT_POINT_FT && MATH_Abs(vOffset.z) < AT_POINT_FT;
}

float Fielder_GetDistanceToAssignment(int iFielder)
{
    // For a man never given an order this measures to the default point, (-100, -100), well behind
    // the plate.
    return Fielder_DistanceTo(iFielder, Fielder_Assignment(iFielder).vPoint);
}

float Fielder_GetDistanceToWall(int iFielder)
{
    const Vector3& vBody = Fielder_Body(iFielder);
    // Measured along the line from home through him: 350 feet out where the fence is at 380 gives
    // 30.
    return Stadium_GetFenceDistance(MATH_Heading(vBody)) - MATH_GroundLength(vBody);
}

Vector3 Fielder_GetCutOffPoint()
{
    const int iFielder = g_fielders.cutOff.iFielder;
    return iFielder == ACTOR_NONE ? HOME_PLATE : Fielder_Assignment(iFielder).vPoint;
}

Vector3 Fielder_GetBaseCoverSpot(int iBase)
{
    // Added at first and subtracted at second and third. With 90-foot base paths, first gives
    // (0.75, 0, 89.25) and third (89.25, 0, 0.75), both on the infield side of the bag.
    constexpr Vector3 CORNER = {BAG_CORNER_FT, 0.0f, -BAG_CORNER_FT};
    switch (iBase) {
    case BASE_FIRST: return BaseTable[iBase] + CORNER;
    case BASE_SECOND:
    case BASE_THIRD: return BaseTable[iBase] - CORNER;
    default: return HOME_PLATE;
    }
}

int Fielder_GetNearestBase(int iFielder, float* pfDistance)
{
    int iNearest = 0;
    for (int iBase = BASE_FIRST; iBase <= BASE_THIRD; ++iBase) {
        // The strict comparison starts from home, so a tie goes to the lower base number.
        if (Fielder_DistanceTo(iFielder, BaseTable[iBase]) < Fielder_DistanceTo(iFielder, BaseTable[iNearest])) {
            iNearest = iBase;
        }
    }
    if (pfDistance) {
        *pfDistance = Fielder_DistanceTo(iFielder, BaseTable[iNearest]);
    }
    return iNearest;
}
