// The catcher between and during pitches, and the pitches that get past him.
#include "base/Random.h"
#include "base/Tuning.h"
#include "field/ball/PitchFlight.h"
#include "field/ball/PlayContext.h"
#include "field/ball/Throws.h"
#include "field/fielders/Defense.h"
#include "field/fielders/FielderCommon.h"
#include "field/runners/Runner.h"
#include "game/GameTime.h"
#include "game/Manager.h"
#include "game/ManagerOrders.h"
#include "game/Pads.h"
#include "game/PitchBat.h"
#include "game/PlayEventCodes.h"
#include "game/PlayMoments.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

constexpr float WAIT_RESTART_SECONDS = 5.0f;
constexpr float SET_UP_DELAY_SECONDS = 0.5f;
constexpr float STEP_OUT_DELAY_SECONDS = 0.35f;
constexpr float SHIFT_TARGET_FT = 1.0f;

constexpr int NO_BACK_PICK = -1;
constexpr float BACK_PICK_MIN_ARM = 7.0f;
constexpr float SNAP_THROW_GAIN_SECONDS = 0.15f;

constexpr float SURE_CATCHER_HANDS = 0.98f;

// Moves the catcher from standing or crouching to his signs, and from there into a wait that is
// restarted every few seconds. Entering the menus only starts the clock.
void GiveSigns(bool bEntered)
{
    const ActorRecord& catcher = Actor_Get(CATCHER);
    const int iTask = catcher.iCurrentTask;
    const float fSinceChange = g_time.fNow - g_defense.fCatcherSignalTime;
    if (bEntered) {
        g_defense.fCatcherSignalTime = g_time.fNow;
    } else if (iTask == TASK_CATCHER_STAND || iTask == TASK_CATCHER_CROUCH) {
        // The limit is drawn anew on each call, so the signs start somewhere between 0.5 and 1 s
        // after the last change, and surely once a full second has passed.
        if (fSinceChange > RANDOM_Range(RANDOM_PLAY, 0.5f, 1.0f)) {
            Actor_SetTask(CATCHER, TASK_CATCHER_SIGNS);
        }
    } else if ((iTask == TASK_CATCHER_SIGNS && catcher.bHold) ||
               (iTask == TASK_CATCHER_WAIT && fSinceChange > WAIT_RESTART_SECONDS)) {
        Actor_RestartTask(CATCHER, TASK_CATCHER_WAIT);
        g_defense.fCatcherSignalTime = g_time.fNow;
    }
}

bool IsWideBallCalled()
{
    const TeamBlock& team = *g_pGame->pFielding;
    if (team.IsHuman()) {
        // Menu orders count only for a person who just manages.
        return team.bManageOnly &&
               (Menu_GetManageOnlyFlags() & (ORDER_INTENTIONAL_WALK | ORDER_PITCH_AROUND | ORDER_PITCH_OUT));
    }
    return g_pGame->nHumanSides < 2 && Manager_GetDefensiveCall() == DEFENSE_INTENTIONAL_WALK;
}

void SetUp()
{
    // The spot is saved because ReceivePitch puts him back on it before he catches.
    Actor_Get(CATCHER).vPosition = CATCHER_SPOT;
    Actor_SavePosition(CATCHER);
    if (IsWideBallCalled()) {
        Actor_SetTask(CATCHER,
                      Actor_Get(BATTER).keys.bLeftHanded ? TASK_CATCHER_CALL_WIDE_B : TASK_CATCHER_CALL_WIDE_A);
    } else {
        Actor_SetTask(CATCHER, TASK_CATCHER_SET_UP, SET_UP_DELAY_SECONDS);
    }
    // Allows one reaction to the coming pitch.
    g_defense.bCatcherReacted = false;
}

// Shifts the catcher as the pitch begins, and records the stance that ReceivePitch looks at later.
void MoveToTarget()
{
    const PitchPlan& plan = g_pitch.plan;
    const int iTask = Fielder_Task(CATCHER);
    // Counted from the start of the pitch, so he steps out 0.35 s after the end of its flight: at
    // 0.80 s for a flight of 0.45 s.
    const float fStepOutDelay = g_ball.path.fFlightTime + STEP_OUT_DELAY_SECONDS;
    if (plan.iIntent == INTENT_WIDE_OF_RIGHTY) {
        // If he already stands for a called wide ball he takes it from there; otherwise he has to
        // come out of his crouch for it.
        const bool bStanding = iTask == TASK_CATCHER_CALL_WIDE_A;
        Actor_SetTask(CATCHER, bStanding ? TASK_CATCHER_RECEIVE_WIDE_A : TASK_CATCHER_PITCH_OUT_A, fStepOutDelay);
        g_defense.iCatcherStance = CATCHER_STANCE_WIDE_A;
    } else if (plan.iIntent == INTENT_WIDE_OF_LEFTY) {
        const bool bStanding = iTask == TASK_CATCHER_CALL_WIDE_B;
        Actor_SetTask(CATCHER, bStanding ? TASK_CATCHER_RECEIVE_WIDE_B : TASK_CATCHER_PITCH_OUT_B, fStepOutDelay);
        g_defense.iCatcherStance = CATCHER_STANCE_WIDE_B;
    } else if (plan.fTargetX < -SHIFT_TARGET_FT) {
        // Targets within a foot of the middle, the limits included, reach neither branch: he stays
        // put and the stance is not changed.
        Actor_SetTask(CATCHER, TASK_CATCHER_SET_UP_INSIDE);
        g_defense.iCatcherStance = CATCHER_STANCE_INSIDE;
    } else if (plan.fTargetX > SHIFT_TARGET_FT) {
        Actor_SetTask(CATCHER, TASK_CATCHER_SET_UP_OUTSIDE);
        g_defense.iCatcherStance = CATCHER_STANCE_OUTSIDE;
    }
}

// The limits belong to the lower task: 2.5 ft is still low, and 1.0 ft is in the dirt.
int ChooseReceiveTask(float fHeight)
{
    if (fHeight > 5.0f) {
        return TASK_CATCHER_RECEIVE_HIGH;
    }
    if (fHeight > 2.5f) {
        return TASK_CATCHER_RECEIVE_MIDDLE;
    }
    return fHeight > 1.0f ? TASK_CATCHER_RECEIVE_LOW : TASK_CATCHER_RECEIVE_DIRT;
}

void ReceivePitch()
{
    // The plate is the origin and fair ground has positive x and z, so a negative value of either
    // means that the ball has gone by.
    const bool bPastPlate = g_ball.bPitchReleased && (g_ball.vPosition.x < 0.0f || g_ball.vPosition.z < 0.0f);
    if (!bPastPlate || g_defense.bCatcherReacted) {
        return;
    }
    // In a wide stance MoveToTarget has already started the catch, and putting him back on his
    // spot would take him away from the ball.
    if (g_defense.iCatcherStance != CATCHER_STANCE_WIDE_A && g_defense.iCatcherStance != CATCHER_STANCE_WIDE_B) {
        const PitchPath& path = g_ball.path;
        Actor_RestorePosition(CATCHER);
        // The height is read at the end of the pitch's path, not at the ball's present place.
        Actor_SetTask(CATCHER, ChooseReceiveTask(Ball_EvalPitchPath(path.fFlightTime * path.fEndParameter).y));
    }
    // Without this flag the catch and the event below would be repeated on each later step of the
    // pitch.
    g_defense.bCatcherReacted = true;
    Moments_Raise(
        {.iKind = MOMENT_PLAY_EVENT_AT_PLACE, .vPlace = g_ball.vPosition, .iValue = PLAY_EVENT_PITCH_AT_PLATE});
}

int ReadBackPick()
{
    const PadDirection iDirection = Input_GetPadDirection(g_pGame->pFielding->iPad);
    if (!Input_IsActionHeld(ACTION_BACK_PICK) || (iDirection != PAD_DIR_LEFT && iDirection != PAD_DIR_RIGHT)) {
        // Without the button and a clear left or right the earlier choice stands, so he needn't
        // hold them for the whole pitch.
        return g_ball.iPickoffBase;
    }
    // Seen from the plate, right is first base; from the outfield the sides are swapped, so right
    // gives third.
    return (iDirection == PAD_DIR_RIGHT) != Game_IsViewFromOutfield() ? BASE_FIRST : BASE_THIRD;
}

/// Seconds by which a snap throw would beat the runner back to his base.
float GetBackPickMargin(int iBase)
{
    const RunnerRecord& runner = Runner_Get(iBase);
    // Zero means no chance of an out, as only a margin above zero is worth a throw.
    if (!runner.bActive || runner.iBase != iBase) {
        return 0.0f;
    }
    const float fThrow =
        Ball_EstimateThrowTimeFrom({.vTarget = Fielder_GetBaseCoverSpot(iBase)}, CATCHER, Fielder_Body(CATCHER));
    // A runner who needs 1.40 s against a throw of 1.50 s still gives a margin of 0.05, as the
    // snap throw takes 0.15 s off.
    return Runner_GetTimeToBase(iBase, iBase, false, false) - (fThrow - SNAP_THROW_GAIN_SECONDS);
}

int ChooseBackPick()
{
    const PlayerRecord* pCatcher = Actor_Get(CATCHER).pPlayer;
    const auto isGoing = [](const RunnerRecord& runner) {
        return runner.bActive && (runner.bStealing || runner.iTargetBase > runner.iBase);
    };
    // A weak arm doesn't try it, and no one throws behind a runner while any man is on the move.
    if (!pCatcher || pCatcher->fArm < BACK_PICK_MIN_ARM || std::ranges::any_of(g_runners.aRecords, isGoing)) {
        return NO_BACK_PICK;
    }
    const float fAtFirst = GetBackPickMargin(BASE_FIRST);
    const float fAtThird = GetBackPickMargin(BASE_THIRD);
    // Equal margins give no base to prefer. The chance rises with the arm: 0.1 at a rating of 7
    // and 0.3 at 9.
    if (std::max(fAtFirst, fAtThird) <= 0.0f || fAtFirst == fAtThird ||
        !RANDOM_Chance(RANDOM_PLAY, (pCatcher->fArm - 6.0f) * 0.1f)) {
        return NO_BACK_PICK;
    }
    return fAtFirst > fAtThird ? BASE_FIRST : BASE_THIRD;
}

void CatchPitch(bool bEntered)
{
    if (bEntered) {
        MoveToTarget();
    } else {
        ReceivePitch();
    }
    // Chosen again on each step of the pitch, so a later step may replace a base with
    // NO_BACK_PICK. The plan is written only when there is a base, and so keeps the last one
    // chosen.
    g_ball.iPickoffBase = Fielder_PersonThrows() ? ReadBackPick() : ChooseBackPick();
    if (g_ball.iPickoffBase != NO_BACK_PICK) {
        g_pitch.plan.iBackPickBase = g_ball.iPickoffBase;
    }
}

} // namespace

void Defense_UpdateBattery()
{
    const GameStateBlock& state = g_pGame->state;
    if (state.iState == ATBAT_MENUS) {
        GiveSigns(state.bEntered);
    } else if (state.iState == ATBAT_PRE_PITCH && state.bEntered) {
        SetUp();
    } else if (state.iState == ATBAT_POST_PITCH) {
        if (g_ball.iPhase == BALL_PITCH) {
            CatchPitch(state.bEntered);
        }
        // He stands up as the batter takes his walk, unless he has a runner to play on.
        if (g_pGame->iBalls >= 4 && Actor_Get(BATTER).iCurrentTask == TASK_JOG &&
            g_fielders.iStage == FIELDER_STAGE_START) {
            Actor_SetTask(CATCHER, TASK_FIELDER_RELAXED);
        }
    }
}

// MoveToTarget leaves the stance alone for a pitch down the middle, so an old wide stance has to
// be cleared here or ReceivePitch would not start a catch.
void Defense_ClearCatcherSignal()
{
    g_defense.iCatcherStance = CATCHER_STANCE_NONE;
}

// Judges the pitch by its planned target. Inside the passed-ball zone it is held, outside the
// wild-pitch zone it may be wild, and in between it may be a passed ball. On strike three the
// first test is skipped, so even a good pitch can get loose.
BallErrorKind Fielder_RollForLoosePitch(const TuningRecord& tuning, const PitchPlan& plan, const PlayerRecord* pCatcher,
                                        bool bStrikeThree)
{
    const auto isInZone = [&](float fWidth, float fLow, float fHigh) {
        return MATH_Abs(plan.fTargetX) <= 0.5f * fWidth && plan.fTargetY >= fLow && plan.fTargetY <= fHigh;
    };
    if (!bStrikeThree && isInZone(tuning.fPassedBallZoneWidth, tuning.fPassedBallZoneLow, tuning.fPassedBallZoneHigh)) {
        return BALL_ERROR_NONE;
    }
    if (!isInZone(tuning.fWildPitchZoneWidth, tuning.fWildPitchZoneLow, tuning.fWildPitchZoneHigh)) {
        return RANDOM_Chance(RANDOM_PLAY, tuning.fWildPitchPct) ? BALL_ERROR_WILD_PITCH : BALL_ERROR_NONE;
    }
    // Hands of 0.58 add 0.04 to the chance, and hands above 0.98 take a little off. With no player
    // record nothing is added.
    const float fClumsiness = pCatcher ? (SURE_CATCHER_HANDS - pCatcher->fHands) * 0.1f : 0.0f;
    const float fChance = (bStrikeThree ? tuning.fDroppedThirdStrikeBonusPct : tuning.fPassedBallPct) + fClumsiness;
    return RANDOM_Chance(RANDOM_PLAY, fChance) ? BALL_ERROR_PASSED_BALL : BALL_ERROR_NONE;
}

// A walk forces only an unbroken row of runners from first. With men on first and third the row is
// 1 and there are 2 runners, so the man on third is unforced; with first and second filled, both
// are forced.
bool Fielder_WalkLeavesAManUnforced(const GameRecord& game)
{
    int nForced = 0;
    while (nForced < BASE_THIRD && game.apRunners[nForced] != nullptr) {
        ++nForced;
    }
    return game.nRunners > nForced;
}

bool Fielder_CheckWildPitch()
{
    const GameRecord& game = *g_pGame;
    // Strike three dropped lets the batter run when first base is open or there are two out; otherwise he is out, but
    // the men on base may still move up on it.
    const bool bBatterMayRun =
        game.iStrikes >= 3 && (game.apRunners[0] == nullptr || game.iOuts == OUTS_PER_HALF_INNING - 1);
    // The roll comes before the mode and error settings are looked at, so it can use up a random
    // number even when its result is dropped. Moving it would change the rolls that follow.
    const BallErrorKind iKind = Fielder_RollForLoosePitch(g_aTuning[1 - game.iSideAtBat], g_pitch.plan,
                                                          Actor_Get(CATCHER).pPlayer, bBatterMayRun);
    if (iKind == BALL_ERROR_NONE || game.iMode != GAME_MODE_NORMAL || !game.settings.bErrors ||
        g_ball.iErrorKind != BALL_ERROR_NONE) {
        return false;
    }

    // It matters only when somebody can run on it: on ball four, a man whom the walk does not move up.
    const int iIntent = g_pitch.plan.iIntent;
    const bool bIntended = iIntent == INTENT_WIDE_OF_RIGHTY || iIntent == INTENT_WIDE_OF_LEFTY;
    const bool bWalkMovesEveryone = game.iBalls >= BALLS_FOR_WALK && !Fielder_WalkLeavesAManUnforced(game);
    // A batter who may run settles the matter by himself, so the bases and the intent don't count
    // then.
    if (!bBatterMayRun && (bWalkMovesEveryone || bIntended || game.nRunners == 0)) {
        return false;
    }
    g_ball.iErrorKind = iKind;
    if (bBatterMayRun) {
        // The batter must be a runner before the forces are worked out, and the orders come after
        // both.
        Runner_MakeBatterRunner();
        Runner_ComputeForces();
        Runner_OrderAll(ORDER_BALL_IN_PLAY);
    }
    Moments_Raise({.iKind = MOMENT_PITCH_GETS_AWAY, .iValue = iKind});
    return true;
}
