// The runners' records: placing and storing them, forces, arrivals at bases and outs.
#include "field/runners/Runner.h"

#include "base/Random.h"
#include "field/ball/PitchEnd.h"
#include "field/runners/RunnerAI.h"
#include "field/runners/RunnerShared.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/NotablePlays.h"
#include "game/PitchBat.h"
#include "game/PlayMoments.h"
#include "game/Scoring.h"

#include <algorithm>

// Keeps the batter and the men on base as numbered records and carries them through a play.
// Runner_PlaceOnBases fills the records from the game, Runner_Update applies the controls or the
// computer's choices and performs the actions, Runner_ReachBase and Runner_PutOut handle arrivals
// and outs, and Runner_StoreBasesToGame writes the bases back. Arrivals and outs both recompute
// the forces, since either can change them. After placing, a record's number is its man's base,
// with 0 for the batter, so a higher number is a man further ahead; the loops over forces and
// bases rely on that order. The shared state is g_runners.
RunnerState g_runners;

namespace {

// In degrees. The foul lines lie along the x and z axes, so center field is at 45 and the heading
// back toward the plate is 45 + 180.
constexpr float FACING_THE_PLATE = 225.0f;
constexpr float FIRST_FIDGET_MAX_MS = 3000.0f;
constexpr float CONFLICT_LEAD_FT = 25.0f;
constexpr float PLAY_AT_FIRST_FT = 30.0f;
constexpr float PLAY_AT_FIRST_SECONDS = 1.0f;
// How many times further from the plate than the runner the ball must be for him to be waved in
// standing. With the runner 40 ft out, the ball must be at least 100 ft away.
constexpr float NO_SLIDE_DISTANCE_RATIO = 2.5f;
constexpr float TAGGED_OUT_WALK_SECONDS = 2.0f;

/// Inactive, and standing on the base of his number.
RunnerRecord MakeRecord(int iRunner)
{
    // Actors are numbered on from BATTER in the order of the runners, which Runner_ReachBase
    // undoes by subtracting BATTER. Fields not named here take their defaults, so assigning this
    // record also wipes what was left from the last play.
    return {.iActor = BATTER + iRunner,
            .iBase = iRunner,
            .iTargetBase = iRunner,
            .iNextBase = iRunner,
            .iBaseAtPitch = iRunner,
            .iSafeBase = iRunner,
            .iStoredBase = iRunner};
}

void PlaceOnBase(int iRunner, PlayerRecord* pPlayer)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    const ActorRecord& actor = Runner_GetActor(iRunner);
    // Has to be worked out before the record is replaced below. A man already on this base as the
    // same player keeps his action and his actor is not placed anew, so he does not jump or break
    // off what he is doing.
    const bool bAlreadyThere = runner.bActive && runner.iBase == iRunner && actor.bActive && actor.pPlayer == pPlayer;
    const RunnerAction iAction = bAlreadyThere ? runner.iAction : RUNNER_RETURN;
    if (!bAlreadyThere) {
        Actor_Place(BATTER + iRunner, pPlayer, BaseTable[iRunner], FACING_THE_PLATE, TASK_RUNNER_IDLE);
    }
    runner = MakeRecord(iRunner);
    runner.bActive = true;
    runner.iAction = iAction;
    runner.iFidgetMs = static_cast<int>(RANDOM_Range(RANDOM_PLAY, 0.0f, FIRST_FIDGET_MAX_MS));
    Runner_DrawFuzzyTime(iRunner);
}

void MoveToBasePoint(int iRunner, int iBase)
{
    ActorRecord& actor = Runner_GetActor(iRunner);
    actor.vPosition = actor.vBodyPosition = BaseTable[iBase];
    actor.bQueued = false;
}

void BeginPitchCycle()
{
    const bool bPrePitch = Runner_IsState(ATBAT_PRE_PITCH);
    for (RunnerRecord& runner : g_runners.aRecords) {
        runner.iAwardedBase = 0;
        runner.iRundownFatigue = 0;
        if (!bPrePitch) {
            runner.bStealCreditPending = false;
        }
    }
    g_runners.bBatterIsRunner = false;
    g_runners.bPickoffAnswered = false;
    g_runners.bWavedAtHome = false;
    g_runners.fOutOfBoxCountdown = -1.0f;
    if (bPrePitch) {
        g_runners.bAdvancedBeforePitch = false;
        g_runners.fPitchRandom = RANDOM_Uniform(RANDOM_PLAY);
    }
    // The counts last for a whole at-bat: they are cleared as one begins at 0-0, not between its
    // pitches.
    if (Runner_IsState(ATBAT_PRE_AT_BAT) && g_pGame->iBalls == 0 && g_pGame->iStrikes == 0) {
        std::ranges::fill(g_runners.aiPickoffCounts, 0);
    }
}

void FaceTheMound()
{
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        if (Runner_IsSettledIn(iRunner, TASK_RUNNER_IDLE) || Runner_IsSettledIn(iRunner, TASK_RUNNER_READY)) {
            Actor_FacePoint(BATTER + iRunner, MOUND_CENTER.x, MOUND_CENTER.z);
        }
    }
}

void CountDownOutOfBox()
{
    float& fCountdown = g_runners.fOutOfBoxCountdown;
    // Negative means that no countdown is running. It is set back to -1 when it ends, so the
    // batter sets off once and not again on each later update.
    if (fCountdown < 0.0f) {
        return;
    }
    fCountdown -= g_time.fStep;
    if (fCountdown > 0.0f) {
        return;
    }
    fCountdown = -1.0f;
    g_runners.bBatterIsRunner = true;
    Actor_Get(BATTER).bStartReversed = false;
    Actor_SetModelKind(BATTER, MODEL_BATTER_RUNNER);
    // Without an award, which is 0, this gives first base; with an award of 2 he is sent to
    // second.
    Runner_SetAction(BATTER_RUNNER, RUNNER_ADVANCE, std::max(BASE_FIRST, Runner_Get(BATTER_RUNNER).iAwardedBase));
}

bool IsBallAtFirst()
{
    if (g_ball.bWildThrow) {
        return false;
    }
    if (g_ball.iPhase == BALL_HELD) {
        return MATH_GroundDistance(g_ball.vPosition, BaseTable[BASE_FIRST]) < PLAY_AT_FIRST_FT;
    }
    // A throw counts as there when it is due in under a second at a target within 30 ft of first.
    // A catch time already past gives a negative difference and passes too.
    return g_ball.iPhase == BALL_FIELDING && g_ball.fCatchTime - g_time.fNow < PLAY_AT_FIRST_SECONDS &&
           MATH_GroundDistance(g_fielders.vThrowTarget, BaseTable[BASE_FIRST]) < PLAY_AT_FIRST_FT;
}

/// On a double steal nobody is credited unless everybody makes it.
void CreditSteal(int iRunner, int iBase)
{
    // With men stealing from first and second, the one who reaches third first finds the other
    // still stealing, so his credit is only marked pending. When the other reaches second nobody
    // else is stealing, so he is credited and the loop below then credits the man on third. If the
    // second man never arrives, his flag is still set and the pending credit is not paid.
    for (int iOther = RUNNER_FROM_FIRST; iOther < RUNNER_COUNT; ++iOther) {
        if (iOther != iRunner && Runner_Get(iOther).bStealing) {
            Runner_Get(iRunner).bStealCreditPending = true;
            return;
        }
    }
    // The base comes from the caller because the runner's own iBase is still the old one:
    // RecordArrival runs after this.
    EventLog_Add(EVENT_STOLEN_BASE, iBase, Runner_GetActor(iRunner).pPlayer);
    if (g_pGame->iSideAtBat == SIDE_HOME) {
        Moments_Raise({.iKind = MOMENT_PARK_SHOW_STARTS, .iValue = PARK_SHOW_STOLEN_BASE});
    }
    for (int iOther = RUNNER_FROM_FIRST; iOther < RUNNER_COUNT; ++iOther) {
        RunnerRecord& other = Runner_Get(iOther);
        if (other.bStealCreditPending) {
            other.bStealCreditPending = false;
            EventLog_Add(EVENT_STOLEN_BASE, other.iBase, Runner_GetActor(iOther).pPlayer);
        }
    }
}

void RecordArrival(RunnerRecord& runner, int iBase)
{
    Game_SetPostPlayDelay(POST_PLAY_SHORT);
    runner.iPreviousBase = runner.iBase;
    runner.iBase = iBase;
    // A base gained before the pitch becomes the one he starts from, so the tag-up test below and
    // Runner_ReturnToBases both work from the new base.
    if (Runner_IsState(ATBAT_PRE_PITCH) && iBase > runner.iBaseAtPitch) {
        runner.iBaseAtPitch = iBase;
        g_runners.bAdvancedBeforePitch = true;
    }
    runner.fBaseTime = g_time.fNow;
    if (iBase == runner.iBaseAtPitch) {
        runner.bMustTagUp = false;
    }
    Runner_ComputeForces();
    // With the ball pitched or in the air, or a tag-up owed, he may still have to go back, so the
    // base is not yet recorded as his.
    if (g_ball.iPhase != BALL_PITCH && g_ball.iPhase != BALL_IN_AIR && !runner.bMustTagUp) {
        runner.iSafeBase = iBase;
    }
}

/// The runner whom a man who has just scored should wave in, or -1.
int FindRunnerToWaveIn(int iScorer)
{
    if (g_ball.iPhase == BALL_DEAD || g_runners.bWavedAtHome) {
        return -1;
    }
    // Starts with the man directly behind the scorer. Only one who has passed third and is heading
    // home will do; a man holding at third is not waved in.
    for (int iBehind = iScorer - 1; iBehind >= BATTER_RUNNER; --iBehind) {
        const RunnerRecord& behind = Runner_Get(iBehind);
        if (behind.bActive && behind.iBase == BASE_THIRD && behind.iNextBase == BASE_HOME) {
            return iBehind;
        }
    }
    return -1;
}

void StepAwayFromPlate(int iRunner)
{
    // Done first, so that a man who has scored no longer counts in the forces and Runner_PutOut
    // ignores him.
    Runner_Get(iRunner).bActive = false;
    const int iTask = Runner_GetActor(iRunner).iRequestedTask;
    if (Task_IsAnyOf(iTask, TASK_RUNNER_BOWL_OVER, TASK_RUNNER_BOUNCE_OFF)) {
        return;
    }
    const int iNext = FindRunnerToWaveIn(iRunner);
    if (iNext < 0) {
        Runner_SetAction(iRunner, RUNNER_LEAVE_FIELD, 0, RUNNER_WALK_ALL_THE_WAY);
        return;
    }
    const bool bNoPlay =
        MATH_GroundLength(g_ball.vPosition) >= NO_SLIDE_DISTANCE_RATIO * Runner_GetDistanceToBase(iNext, BASE_HOME);
    g_runners.bWavedAtHome = true;
    Actor_SetTask(BATTER + iRunner, bNoPlay ? TASK_WAVE_STAND_UP : TASK_WAVE_GET_DOWN);
    Actor_FacePoint(BATTER + iRunner, BaseTable[BASE_THIRD].x, BaseTable[BASE_THIRD].z);
}

void CrossPlate(int iRunner)
{
    // A man who crosses after the third out brings in no run but must still clear the plate. The
    // run is scored before Game_IsOver is asked, so that the answer can take it into account.
    const bool bCounts = g_pGame->iOuts < OUTS_PER_INNING;
    if (bCounts) {
        Scoring_RunScores(iRunner);
    }
    StepAwayFromPlate(iRunner);
    if (bCounts && Game_IsOver() && g_pitch.iPlayResult != RESULT_FOUL) {
        g_flow.bWalkOff = true;
    }
}

void GoOnFromBase(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    if (runner.iBase == runner.iTargetBase && Runner_RoundBase(iRunner)) {
        return;
    }
    // A batter who overran first is at his target and falls through both branches, since a new
    // action would cut short the run past the bag that Runner_ReachBase has just started.
    if (runner.iBase != runner.iTargetBase) {
        Runner_SetAction(iRunner, RUNNER_ADVANCE, runner.iTargetBase);
    } else if (!runner.bOverranFirst) {
        const bool bLive = Runner_IsState(ATBAT_PRE_PITCH) || Runner_IsState(ATBAT_POST_PITCH);
        Runner_SetAction(iRunner, bLive ? RUNNER_HOLD : RUNNER_RETURN);
    }
}

} // namespace

void Runner_InitForGame(bool bResumed)
{
    if (bResumed) {
        return;
    }
    g_runners = {};
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        Runner_Get(iRunner) = MakeRecord(iRunner);
    }
}

// Expects the game's bases to be current, so Runner_StoreBasesToGame comes first after a play; the
// two together renumber the men by the bases they now hold. The result is the same however many
// bases are filled.
int Runner_PlaceOnBases()
{
    for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT; ++iRunner) {
        if (PlayerRecord* pPlayer = g_pGame->apRunners[iRunner - 1]) {
            PlaceOnBase(iRunner, pPlayer);
        } else {
            Runner_Get(iRunner) = MakeRecord(iRunner);
            Runner_GetActor(iRunner).bActive = false;
        }
    }
    Runner_Get(BATTER_RUNNER) = MakeRecord(BATTER_RUNNER);
    return RUNNER_COUNT - 1;
}

void Runner_StoreBasesToGame()
{
    // Slot 0 is the pitcher now on the mound, who answers for the batter; the others are copied
    // before the loop clears them. A man who goes from first to third has iStoredBase 1, so third
    // gets the pitcher from slot 1. His iStoredBase then becomes 3, so that a second call looks in
    // the right slot.
    PlayerRecord* apPitchers[RUNNER_COUNT] = {g_pGame->pFielding->pPitcher};
    for (int iBase = BASE_FIRST; iBase <= BASE_THIRD; ++iBase) {
        apPitchers[iBase] = g_pGame->apResponsiblePitchers[iBase - 1];
        g_pGame->apRunners[iBase - 1] = nullptr;
        g_pGame->apResponsiblePitchers[iBase - 1] = nullptr;
    }
    g_pGame->nRunners = 0;
    // Goes from the man furthest ahead to the batter, so the leading man is stored before those
    // behind him. Men who are out, have scored or have not reached first are left out.
    for (int iRunner = RUNNER_FROM_THIRD; iRunner >= BATTER_RUNNER; --iRunner) {
        RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive || runner.iBase < BASE_FIRST || runner.iBase > BASE_THIRD ||
            Runner_IsBaseOccupied(runner.iBase)) {
            continue;
        }
        g_pGame->apRunners[runner.iBase - 1] = Runner_GetActor(iRunner).pPlayer;
        g_pGame->apResponsiblePitchers[runner.iBase - 1] = apPitchers[runner.iStoredBase];
        runner.iStoredBase = runner.iBase;
        ++g_pGame->nRunners;
    }
}

void Runner_ReturnToBases()
{
    Runner_Get(BATTER_RUNNER) = MakeRecord(BATTER_RUNNER);
    g_runners.fOutOfBoxCountdown = -1.0f;
    Runner_CancelSteals();
    for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT; ++iRunner) {
        RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive) {
            continue;
        }
        // Going back to iBaseAtPitch undoes what was gained since the pitch but keeps a base taken
        // before it, since RecordArrival has moved that value up.
        runner.iBase = runner.iNextBase = runner.iTargetBase = runner.iSafeBase = runner.iBaseAtPitch;
        runner.iForcedBase = 0;
        runner.bBlocked = runner.bMustTagUp = false;
        MoveToBasePoint(iRunner, runner.iBase);
        Runner_SetAction(iRunner, RUNNER_RETURN);
    }
}

void Runner_SnapToTargetBases()
{
    // The leading man is settled first, so runs score in running order and each man's base is
    // decided before those behind him arrive.
    for (int iRunner = RUNNER_FROM_THIRD; iRunner >= BATTER_RUNNER; --iRunner) {
        RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive) {
            continue;
        }
        // A batter who is still dropping his bat has no target yet.
        const int iTarget = runner.iAwardedBase > 0 ? runner.iAwardedBase : std::max(runner.iTargetBase, 1);
        runner.iTargetBase = runner.iNextBase = iTarget;
        runner.bBlocked = false;
        if (iRunner == BATTER_RUNNER) {
            g_runners.bBatterIsRunner = true;
            // Without this, CountDownOutOfBox could later send a batter who is already on base
            // running again.
            g_runners.fOutOfBoxCountdown = -1.0f;
        }
        MoveToBasePoint(iRunner, iTarget);
        Runner_ReachBase(BATTER + iRunner, iTarget);
    }
}

void Runner_Update()
{
    // Saved before controls, computer or actions can change it, so that a change of action can be
    // noticed during this update.
    for (RunnerRecord& runner : g_runners.aRecords) {
        runner.iPreviousAction = runner.iAction;
    }
    if (Runner_IsEntering(ATBAT_PRE_AT_BAT) || Runner_IsEntering(ATBAT_MENUS) || Runner_IsEntering(ATBAT_PRE_PITCH)) {
        BeginPitchCycle();
    }

    if (Runner_IsComputerControlled()) {
        Runner_UpdateComputer();
    } else if (g_flow.iPrePitchMs <= 0) {
        Runner_ReadControls();
        Runner_ReadLeadControls();
    }
    Runner_UpdateIdle();
    Runner_PerformActions();

    if (g_pGame->state.bEntered && (g_pGame->iMode == GAME_MODE_NORMAL || g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY)) {
        FaceTheMound();
    }
    // Comes last, so a batter who starts to run now is first handled by Runner_PerformActions in
    // the next update.
    CountDownOutOfBox();
}

void Runner_MakeBatterRunner()
{
    RunnerRecord& batter = Runner_Get(BATTER_RUNNER);
    batter = MakeRecord(BATTER_RUNNER);
    // Active with iBase 0, which Runner_FindForces treats as forced to first.
    batter.bActive = true;
    batter.iSafeBase = BASE_FIRST;
    Runner_DrawFuzzyTime(BATTER_RUNNER);
}

void Runner_ReachBase(int iActor, int iBase)
{
    const int iRunner = iActor - BATTER;
    RunnerRecord& runner = Runner_Get(iRunner);
    // Taken before RecordArrival overwrites iBase. It is false for a man going back to his base,
    // who then gets no stolen base, charges no loose pitch and does not run through first. The
    // award is likewise read into bGiven before it is cleared below.
    const bool bGained = iBase > runner.iBase;
    // A base given to him, as ball four gives the batter and the men he forces theirs, is not one he moved up to.
    const bool bGiven = runner.iAwardedBase >= iBase;
    g_runners.aPlans[iRunner].bRunningOnPitch = false;
    if (bGained) {
        Runner_RedrawFuzzyTime(iRunner);
    }
    runner.iRundownFatigue = 0;
    if (runner.iAwardedBase == iBase) {
        runner.iAwardedBase = 0;
    }

    // A man already out or home can still finish his run. He is only sent on his way and must not
    // reach the scoring below.
    if (!runner.bActive) {
        if (runner.iBase == 0) {
            Actor_SetTask(iActor, TASK_LEAVE_HOME);
        } else if (runner.iAction != RUNNER_LEAVE_FIELD) {
            Runner_SetAction(iRunner, RUNNER_RETURN);
        }
        return;
    }

    if (iRunner == BATTER_RUNNER && iBase == BASE_FIRST && bGained && IsBallAtFirst()) {
        runner.bOverranFirst = true;
        runner.iTargetBase = BASE_FIRST;
        Actor_SetTask(iActor, TASK_RUN_THROUGH_FIRST);
    }
    if (iRunner != BATTER_RUNNER && bGained && runner.bStealing && g_pGame->iOuts < OUTS_PER_INNING) {
        CreditSteal(iRunner, iBase);
    }
    if (bGained && !bGiven) {
        Ball_ChargeLoosePitch();
    }
    RecordArrival(runner, iBase);
    if (iBase == BASE_HOME) {
        CrossPlate(iRunner);
    } else {
        GoOnFromBase(iRunner);
    }
    runner.bStealing = false;
    Scoring_RunnerReachedBase(iRunner, iBase);
}

void Runner_PutOut(int iRunner, int iKind)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    // Makes a second call for the same man harmless and stops a fourth out from being recorded.
    if (!runner.bActive || g_pGame->iOuts >= OUTS_PER_INNING) {
        return;
    }
    runner.bActive = false;
    runner.bBlocked = false;
    runner.fPutOutTime = g_time.fNow;

    const bool bOnTheGround =
        runner.iAction == RUNNER_DIVE_BACK || runner.iAction == RUNNER_SLIDE ||
        Task_IsAnyOf(Runner_GetActor(iRunner).iRequestedTask, TASK_RUNNER_BOWL_OVER, TASK_RUNNER_BOUNCE_OFF);
    if (iKind == OUT_TAG && !bOnTheGround) {
        Runner_ClearOffField(iRunner, TAGGED_OUT_WALK_SECONDS);
    }
    if (g_pGame->iMode != GAME_MODE_PITCHING_PRACTICE) {
        Scoring_RecordOut(iRunner, iKind);
    }
    // Retiring a following runner takes the force off everybody ahead of him.
    Runner_ComputeForces();
    if (g_pGame->iSideAtBat == SIDE_VISITORS && Notable_WasGreatPlay()) {
        Moments_Raise({.iKind = MOMENT_PARK_SHOW_STARTS, .iValue = PARK_SHOW_GREAT_PLAY});
    }
}

// Walks from the batter forward, counting the active men behind each runner. With a batter running
// and men on first and third, the man on first has 1 behind him, and 1 >= 1 forces him to 1 + 1 =
// 2; the man on third has 2, less than 3, and is free. With the ball in the air only the batter
// and men who must tag up are forced, the latter back to their starting base.
void Runner_FindForces(bool bBallInAir, int (&aiForcedBases)[RUNNER_COUNT])
{
    int nBehind = 0;
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        aiForcedBases[iRunner] = 0;
        if (!runner.bActive) {
            continue;
        }
        if (runner.iBase == 0) {
            aiForcedBases[iRunner] = BASE_FIRST;
        } else if (runner.bMustTagUp) {
            aiForcedBases[iRunner] = runner.iBaseAtPitch;
        } else if (!bBallInAir && nBehind >= runner.iBase) {
            aiForcedBases[iRunner] = nBehind + 1;
        }
        ++nBehind;
    }
}

int Runner_ComputeForces()
{
    int aiForcedBases[RUNNER_COUNT];
    Runner_FindForces(g_ball.iPhase == BALL_IN_AIR, aiForcedBases);
    int nForced = 0;
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        // A retired runner keeps his, for those who report the out.
        if (Runner_Get(iRunner).bActive) {
            Runner_Get(iRunner).iForcedBase = aiForcedBases[iRunner];
            nForced += aiForcedBases[iRunner] > 0;
        }
    }
    // Deferred runs are released once the forces left cannot make the third out. With one out and
    // one force, 1 + 1 is below 3 and they count; with two outs and one force they wait.
    if (Scoring_HasDeferredRuns() && nForced + g_pGame->iOuts < OUTS_PER_INNING) {
        Scoring_ReleaseDeferredRuns();
    }
    return nForced;
}

int Runner_CountOffBase()
{
    Runner_Get(BATTER_RUNNER).iForcedBase = 0;
    int nOffBase = 0;
    for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT; ++iRunner) {
        RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive) {
            continue;
        }
        // A man between bases has 0 under him, so he owes a tag-up just like one who has reached
        // the next base. His force then points back to his starting base, and RecordArrival lifts
        // the tag-up when he touches it.
        runner.bMustTagUp = Runner_GetBaseUnder(iRunner) != runner.iBaseAtPitch;
        runner.iForcedBase = runner.bMustTagUp ? runner.iBaseAtPitch : 0;
        if (runner.bMustTagUp) {
            g_runners.aPlans[iRunner].bRunningOnPitch = false;
            ++nOffBase;
        }
    }
    return nOffBase;
}

void Runner_CancelSteals()
{
    for (RunnerRecord& runner : g_runners.aRecords) {
        runner.bStealing = false;
        // Dropped as well, or a man who made his half of a double steal could be credited later.
        runner.bStealCreditPending = false;
    }
}

int Runner_CountActive()
{
    return static_cast<int>(std::ranges::count_if(g_runners.aRecords, &RunnerRecord::bActive));
}

int Runner_CountAdvancing()
{
    int nAdvancing = 0;
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive) {
            continue;
        }
        const bool bStanding = runner.bOverranFirst || runner.iAction == RUNNER_RETURN || runner.iAction == RUNNER_HOLD;
        // A man who is holding still counts if he owes a tag-up or has no base under him, so 0
        // means that all active men are settled on a base.
        nAdvancing += !bStanding || runner.bMustTagUp || Runner_GetBaseUnder(iRunner) == 0;
    }
    return nAdvancing;
}

bool Runner_HasConflict()
{
    bool abTaken[BASE_HOME + 1] = {};
    for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive) {
            continue;
        }
        // Any one of three is a conflict: a man advancing, two men with the same base, or a man
        // more than 25 ft from his starting base. Exactly 25 ft is still an allowed lead, and the
        // batter is not looked at.
        if (runner.iAction == RUNNER_ADVANCE || abTaken[runner.iBase] ||
            Runner_GetDistanceToBase(iRunner, runner.iBaseAtPitch) > CONFLICT_LEAD_FT) {
            return true;
        }
        abTaken[runner.iBase] = true;
    }
    return false;
}
