/*
 * Steps the fielding side through an at-bat. Defense_Update resets it as the menus open, passes
 * the ball in play to the fielders' AI and then to a person's pad, lets waiting fielders fidget,
 * and marks the chaser with a ring. The at-bat state in g_pGame decides which of these run, and
 * its bEntered flag sets off the work done once per state. Fidget times are kept in g_defense as
 * points on the game clock and compared with the present time.
 */
#include "field/fielders/Defense.h"

#include "base/Random.h"
#include "field/ball/FieldMarkers.h"
#include "field/fielders/FielderCommon.h"
#include "field/fielders/HumanFielding.h"
#include "game/Batter.h"
#include "game/GameTime.h"
#include "game/ManagerOrders.h"
#include "league/GameRecord.h"

DefenseState g_defense;

namespace {

constexpr float FIDGET_NOTICE_SECONDS = 0.1f;

// A point on the field in feet, with the plate at the origin: first base is at x 0, z 90 and third
// at x 90, z 0. Without bMoves the point is not used.
struct BuntCharge {
    bool bMoves = false;
    float fX = 0.0f;
    float fZ = 0.0f;
};

constexpr BuntCharge STAYS = {};
// About 32 ft from the plate and 7 ft inside the first-base line.
constexpr BuntCharge IN_FROM_FIRST = {true, 7.0f, 32.0f};
constexpr BuntCharge IN_FROM_THIRD = {true, 32.0f, 7.0f};
constexpr BuntCharge TO_FIRST = {true, 0.0f, 90.0f};
constexpr BuntCharge TO_SECOND = {true, 90.0f, 90.0f};
constexpr BuntCharge TO_THIRD = {true, 90.0f, 0.0f};

/// By the bases occupied (1 first, 2 second, 4 third), then first baseman, second baseman, third baseman, shortstop.
constexpr BuntCharge BUNT_CHARGES[8][4] = {
    {STAYS, STAYS, IN_FROM_THIRD, STAYS},
    {IN_FROM_FIRST, TO_FIRST, IN_FROM_THIRD, TO_SECOND},
    {IN_FROM_FIRST, TO_FIRST, TO_THIRD, TO_SECOND},
    {IN_FROM_FIRST, TO_FIRST, TO_THIRD, TO_SECOND},
    {IN_FROM_FIRST, TO_FIRST, IN_FROM_THIRD, TO_THIRD},
    {IN_FROM_FIRST, TO_FIRST, IN_FROM_THIRD, TO_SECOND},
    {IN_FROM_FIRST, TO_FIRST, IN_FROM_THIRD, TO_THIRD},
    {IN_FROM_FIRST, TO_FIRST, IN_FROM_THIRD, TO_THIRD},
};

void RunPersonControls()
{
    if (g_ball.iPhase == BALL_PITCH || Ball_IsDead(DEAD_HIT_BY_PITCH) || Ball_IsDead(DEAD_WALK) ||
        Ball_IsDead(DEAD_BALK)) {
        return;
    }
    const int iPad = g_pGame->pFielding->iPad;
    // Until someone has held the ball in this play the pad steers a fielder; after that it
    // controls the holder, except on a return throw or a dead foul.
    if (!g_ball.bHeldThisPlay) {
        if (Fielder_PersonFields()) {
            Defense_SteerHumanFielder(iPad);
        }
    } else if (Fielder_PersonThrows() && !g_ball.bReturnThrow && !g_ball.bFoulDead) {
        Defense_ControlHumanHolder(iPad);
    }
}

void UpdatePlay()
{
    const bool bPlayOn = !g_ball.bUncatchableFoul && g_pGame->iOuts < 3;
    // The full AI needs a ball in play. In the other phases only the tasks already begun are
    // carried on.
    if (bPlayOn && g_ball.iPhase != BALL_PITCH && g_ball.iPhase != BALL_DEAD) {
        Fielder_UpdateAI(g_pGame);
    } else {
        // A man who dived for the third out, or for a foul, still has to get up.
        Fielder_UpdateTasks();
    }
    // This is asked apart from the phase, since RunPersonControls sorts out for itself which dead
    // balls and phases take no input.
    if (bPlayOn) {
        RunPersonControls();
    }
}

void ShowChaserRing()
{
    const int iChaser = Fielder_GetChaser();
    if (g_pGame->state.iState != ATBAT_POST_PITCH || g_pGame->iOuts >= 3 || iChaser == ACTOR_NONE) {
        return;
    }
    if (g_ball.iPhase == BALL_HELD || g_ball.iPhase == BALL_FIELDING) {
        // The pitcher gets no ring when the ball is merely being returned to him.
        if (!g_ball.bReturnThrow || iChaser != PITCHER) {
            Cursor_ShowUnderActor(MARKER_POSSESSION, iChaser);
        }
    } else if (g_ball.iPhase == BALL_IN_AIR || g_ball.iPhase == BALL_ON_GROUND || Ball_IsDead(DEAD_BALK) ||
               (Ball_IsDead(DEAD_FOUL_BALL) && !g_ball.bUncatchableFoul)) {
        Cursor_ShowUnderActor(MARKER_CHASER, iChaser);
    }
}

bool IsAboutToRun(int iFielder)
{
    // The requested task is read, so a run that has been ordered but hasn't begun counts too.
    return Actor_Get(iFielder).iRequestedTask == TASK_FIELDER_RUN;
}

void FidgetWhileWaiting(bool bEntered)
{
    for (int i = FIRST_BASEMAN; i < FIELDER_COUNT; ++i) {
        float& fFidgetTime = g_defense.afFidgetTimes[i];
        if (bEntered) {
            // Three men in four wait up to 4 s and the rest may move at once, so they don't all
            // fidget together.
            const bool bWaits = RANDOM_Chance(RANDOM_PLAY, 0.75f);
            fFidgetTime = g_time.fNow + (bWaits ? RANDOM_Range(RANDOM_PLAY, 0.0f, 4.0f) : 0.0f);
        }
        const int iTask = Fielder_Task(i);
        const bool bAtEase =
            iTask == TASK_FIELDER_IDLE || Task_InRange(iTask, TASK_FIELDER_RELAXED, TASK_STANDING_LAST);
        // A man with a run or a queued task ahead is passed over, as a fidget would get in its
        // way. His time stays due, so he fidgets once he is at ease.
        if (bAtEase && !IsAboutToRun(i) && !Actor_Get(i).bQueued && g_time.fNow >= fFidgetTime) {
            // Both ends of the range belong to it, hence the 1.
            const int nFidgets = TASK_FIELDER_FIDGET_LAST - TASK_FIELDER_FIDGET_FIRST + 1;
            Actor_FaceHomePlate(i);
            Actor_SetTask(i, TASK_FIELDER_FIDGET_FIRST + RANDOM_Index(RANDOM_PLAY, nFidgets));
            fFidgetTime = g_time.fNow + RANDOM_Range(RANDOM_PLAY, 3.0f, 13.0f);
        }
    }
}

void GetSetForPitch(bool bEntered)
{
    if (bEntered) {
        for (int i = FIRST_BASEMAN; i < FIELDER_COUNT; ++i) {
            // One who is still on his way to a new spot finishes his run.
            if (!IsAboutToRun(i)) {
                Actor_FaceHomePlate(i);
                // The random value spreads the men out, so that they don't all get set in the same
                // instant.
                Actor_SetTask(i, TASK_FIELDER_GET_SET, RANDOM_Uniform(RANDOM_PLAY));
            }
        }
        g_defense.fInfieldFidgetTime = g_time.fNow + RANDOM_Range(RANDOM_PLAY, 2.0f, 3.0f);
    } else if (g_time.fNow >= g_defense.fInfieldFidgetTime) {
        // After the first 2 to 3 s, one of the two middle infielders signals every 1 to 3 s for as
        // long as the state lasts.
        g_defense.fInfieldFidgetTime = g_time.fNow + RANDOM_Range(RANDOM_PLAY, 1.0f, 3.0f);
        const int iFielder = RANDOM_Chance(RANDOM_PLAY, 0.5f) ? SECOND_BASEMAN : SHORTSTOP;
        Actor_FaceHomePlate(iFielder);
        Actor_SetTask(iFielder, TASK_FIELDER_SIGNAL);
    }
}

void ChargeForBunt()
{
    const auto& apRunners = g_pGame->apRunners;
    // Each base has its own bit: men on first and third give 1 + 4 = 5, the sixth row of the
    // table.
    const int iOccupied = (apRunners[0] ? 1 : 0) + (apRunners[1] ? 2 : 0) + (apRunners[2] ? 4 : 0);
    for (int i = FIRST_BASEMAN; i <= SHORTSTOP; ++i) {
        if (const BuntCharge& charge = BUNT_CHARGES[iOccupied][i - FIRST_BASEMAN]; charge.bMoves) {
            Actor_StartTaskToPoint(i, TASK_FIELDER_RUN, charge.fX, charge.fZ, MOVE_KEEP_FACING);
        }
    }
}

} // namespace

void Defense_Update()
{
    const GameStateBlock& state = g_pGame->state;
    // Only on the first step of the menus; a reset on each step would keep wiping the state for
    // the coming pitch.
    if (state.iState == ATBAT_MENUS && state.bEntered) {
        Defense_ComputeOutfieldSpots();
        Defense_ResetForPitch();
        Fielder_ResetForPitch();
        g_humanFielding.iThrowState = HUMAN_THROW_NONE;
    }
    if (state.iState == ATBAT_POST_PITCH) {
        UpdatePlay();
    }
    Defense_UpdateFidgets();

    // Both rings are hidden first, so that one shown on the last step doesn't linger when the ball
    // changes hands or the play ends.
    Cursor_Show(MARKER_POSSESSION, false);
    Cursor_Show(MARKER_CHASER, false);
    ShowChaserRing();
}

void Defense_UpdateFidgets()
{
    const GameStateBlock& state = g_pGame->state;
    switch (state.iState) {
    case ATBAT_PRE_AT_BAT:
    case ATBAT_MENUS:
    case ATBAT_WAIT_REMOTE: FidgetWhileWaiting(state.bEntered); break;
    case ATBAT_PRE_PITCH: GetSetForPitch(state.bEntered); break;
    case ATBAT_POST_PITCH:
        // The corners come in on the sign, or as soon as they see the batter square around.
        if (state.bEntered && g_ball.iPhase == BALL_PITCH &&
            ((Menu_GetAlignmentFlags() & ALIGN_BUNT_DEFENSE) || g_batter.swing.bBunt)) {
            ChargeForBunt();
        }
        break;
    default: break;
    }
}

bool Defense_FindFidgeter(int* piFielder)
{
    for (int i = FIRST_BASEMAN; i < FIELDER_COUNT; ++i) {
        const float fWait = g_defense.afFidgetTimes[i] - g_time.fNow;
        if (Fielder_Task(i) == TASK_FIELDER_IDLE && !IsAboutToRun(i) && fWait >= 0.0f &&
            fWait <= FIDGET_NOTICE_SECONDS) {
            *piFielder = i;
            return true;
        }
    }
    return false;
}
