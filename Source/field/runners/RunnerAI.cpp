// The computer's runners before the ball is in play, and the step that hands over to their base choices.
#include "field/runners/RunnerAI.h"

#include "base/Random.h"
#include "base/Trace.h"
#include "field/officials/Coach.h"
#include "field/runners/RunnerRace.h"
#include "field/runners/RunnerShared.h"
#include "game/Batter.h"
#include "game/GameTime.h"
#include "game/Manager.h"
#include "game/Pitcher.h"

#include <algorithm>

namespace {

constexpr float SHORTEST_LEAD_FT = 9.0f;
/// Nobody holds a runner on at second, so he strays further off it.
constexpr float EXTRA_LEAD_OFF_SECOND_FT = 5.0f;
constexpr float SURE_CATCH_SPARE_SECONDS = 0.25f;
constexpr float CLEARLY_FOUL_FT = 5.0f;
constexpr float THROW_THROUGH_FT = 60.0f;

struct Jump {
    float fSoonest;
    float fLatest;
};
/// He breaks once he reads the pitcher's first move to the plate, some men sooner than others: the league's base
/// stealers are safe about two times in three.
constexpr Jump STEAL_JUMP = {0.1f, 0.775f};
/// A left-hander comes set facing the man on first, who can't go until he sees him commit to the plate.
constexpr Jump STEAL_ON_LEFT_HANDER_JUMP = {0.2f, 0.875f};
/// Unheld at second, he walks off with the pitcher's motion and is already moving when he breaks for third.
constexpr Jump STEAL_FROM_SECOND_JUMP = {0.0f, 0.15f};
constexpr Jump HIT_AND_RUN_JUMP = {0.4f, 0.7f};
/// The league's man on first has about this steal edge; one with none is sent on a full count a third as often.
constexpr float ORDINARY_STEAL_EDGE = 1.4f;
constexpr float SENT_WITHOUT_EDGE_SHARE = 1.0f / 3.0f;

float GetLeadLimit(int iRunner)
{
    const PlayerRecord* pPlayer = Runner_GetActor(iRunner).pPlayer;
    const float fSpeed = pPlayer ? pPlayer->fSpeed : 1.0f;
    const int nThrowsOver = g_runners.aiPickoffCounts[std::min(Runner_Get(iRunner).iBase, 3)];
    const float fExtra = Runner_Get(iRunner).iBase == BASE_SECOND ? EXTRA_LEAD_OFF_SECOND_FT : 0.0f;
    return std::max(SHORTEST_LEAD_FT, 10.0f + fExtra + 0.45f * fSpeed - 0.8f * static_cast<float>(nThrowsOver));
}

void Runner_TakeLeads()
{
    for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        RunnerPlan& plan = g_runners.aPlans[iRunner];
        if (!runner.bActive) {
            continue;
        }
        if (Runner_IsEntering(ATBAT_PRE_PITCH)) {
            plan.fLeadLimit = GetLeadLimit(iRunner);
        }
        if (plan.bRunningOnPitch || runner.iAction != RUNNER_HOLD || !Runner_IsSettledIn(iRunner, TASK_RUNNER_READY)) {
            continue;
        }
        const bool bWantsMore = Runner_IsState(ATBAT_PRE_PITCH)
                                    ? Runner_GetDistanceToBase(iRunner, runner.iBase) < plan.fLeadLimit
                                    : Runner_IsEntering(ATBAT_POST_PITCH) && iRunner != RUNNER_FROM_THIRD;
        if (bWantsMore) {
            Runner_SetAction(iRunner, RUNNER_LEAD_OFF);
        }
    }
}

void StartOnPitch(int iRunner, Jump jump)
{
    RunnerPlan& plan = g_runners.aPlans[iRunner];
    if (!Runner_Get(iRunner).bActive || plan.bRunningOnPitch) {
        return;
    }
    const float fDelay = RANDOM_Range(RANDOM_PLAY, jump.fSoonest, jump.fLatest);
    Runner_SetAction(iRunner, RUNNER_ADVANCE, Runner_Get(iRunner).iBase + 1, fDelay);
    plan.bRunningOnPitch = true;
}

Jump GetStealJump(int iRunner)
{
    const int iBase = Runner_Get(iRunner).iBase;
    if (iBase == BASE_SECOND) {
        return STEAL_FROM_SECOND_JUMP;
    }
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    return iBase == BASE_FIRST && pPitcher && pPitcher->iThrows == HAND_LEFT ? STEAL_ON_LEFT_HANDER_JUMP : STEAL_JUMP;
}

void StealOnPitch(int iRunner)
{
    StartOnPitch(iRunner, GetStealJump(iRunner));
}

/// Should the batter strike out, the catcher throws at the lead man: the manager sends him by his legs against that
/// arm, a man of the league's ordinary legs at the usual share, a base stealer nearly always, a slow man now and then.
float FullCountSendChance()
{
    const int iLead = Runner_IsBaseOccupied(BASE_SECOND) ? RUNNER_FROM_SECOND : RUNNER_FROM_FIRST;
    const PlayerRecord* pLead = Runner_GetActor(iLead).pPlayer;
    const float fEdge = pLead ? Manager_GetStealEdge(g_pGame, *pLead) : ORDINARY_STEAL_EDGE;
    return RUNNER_SENT_ON_FULL_COUNT *
           (SENT_WITHOUT_EDGE_SHARE + (1.0f - SENT_WITHOUT_EDGE_SHARE) * fEdge / ORDINARY_STEAL_EDGE);
}

/// So that a ground ball can't be turned into two; should the batter strike out, the catcher has a throw. The men
/// sent still read the pitcher's first move as a thief does, for he may throw over.
void SendForcedRunnersOnFullCount()
{
    const GameRecord& game = *g_pGame;
    if (game.iOuts >= 2 || game.iBalls != 3 || game.iStrikes != 2 || !Runner_IsBaseOccupied(BASE_FIRST) ||
        Runner_IsBaseOccupied(BASE_THIRD) || !RANDOM_Chance(RANDOM_PLAY, FullCountSendChance())) {
        return;
    }
    for (int iBase = BASE_FIRST; iBase <= BASE_SECOND && Runner_IsBaseOccupied(iBase); ++iBase) {
        StealOnPitch(iBase);
    }
}

/// The squeeze and the hit and run send their men whatever the jump; a steal waits for a good one.
bool IsStealCall(int iCall)
{
    return iCall >= OFFENSE_STEAL_SECOND && iCall <= OFFENSE_DELAYED_STEAL_OF_HOME;
}

void Runner_StartStrategyRun()
{
    const int iCall = Manager_GetOffenseCall();
    if (IsStealCall(iCall) && !RANDOM_Chance(RANDOM_PLAY, STEAL_JUMP_CHANCE)) {
        return;
    }
    switch (iCall) {
    case OFFENSE_STEAL_SECOND:
    case OFFENSE_DELAYED_STEAL_OF_HOME: StealOnPitch(RUNNER_FROM_FIRST); break;
    case OFFENSE_STEAL_THIRD: StealOnPitch(RUNNER_FROM_SECOND); break;
    case OFFENSE_STEAL_HOME:
        StealOnPitch(RUNNER_FROM_THIRD);
        if (Runner_IsBaseOccupied(2)) {
            StealOnPitch(RUNNER_FROM_SECOND);
            StealOnPitch(RUNNER_FROM_FIRST);
        }
        break;
    case OFFENSE_DOUBLE_STEAL:
        StealOnPitch(RUNNER_FROM_FIRST);
        StealOnPitch(RUNNER_FROM_SECOND);
        break;
    case OFFENSE_HIT_AND_RUN:
        for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT; ++iRunner) {
            StartOnPitch(iRunner, HIT_AND_RUN_JUMP);
        }
        break;
    case OFFENSE_SQUEEZE:
        StealOnPitch(RUNNER_FROM_THIRD);
        StealOnPitch(RUNNER_FROM_FIRST);
        StealOnPitch(RUNNER_FROM_SECOND);
        break;
    default: break;
    }
}

void Runner_ChooseBases()
{
    for (int iRunner = RUNNER_FROM_THIRD; iRunner >= BATTER_RUNNER; --iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        RunnerPlan& plan = g_runners.aPlans[iRunner];
        if (!runner.bActive || plan.bRunningOnPitch) {
            continue;
        }
        g_runners.bNoDecision = false;
        const int iChoice = Runner_ChooseTargetBase(iRunner);
        plan.iChosenBase = iChoice;
        if (g_runners.bNoDecision && !g_ball.bHeldThisPlay) {
            continue;
        }
        const bool bStranded =
            runner.iAction == RUNNER_HOLD && (runner.iBase != iChoice || Runner_GetBaseUnder(iRunner) != runner.iBase);
        if (runner.iTargetBase != iChoice || bStranded) {
            Runner_SetAction(iRunner, RUNNER_ADVANCE, iChoice);
        }
    }
}

void ReactToPickoffThrow()
{
    if (g_pGame->state.bEntered) {
        const bool bCaughtLeaning = RANDOM_Chance(RANDOM_PLAY, Runner_GetTuning().fPickoffCaughtLeaningPct);
        g_runners.fPickoffReaction =
            bCaughtLeaning ? RANDOM_Range(RANDOM_PLAY, 1.0f, 1.3f) : RANDOM_Range(RANDOM_PLAY, 0.2f, 0.3f);
    }
    if (g_time.fNow - g_pitcher.fThrowStartTime > g_runners.fPickoffReaction) {
        Runner_OrderAll(ORDER_PICKOFF_THROW);
    }
}

/// For an unforced runner on second or third: does he beat the play that the infield can make on him?
bool Runner_ShouldAdvanceOnHit(int iRunner)
{
    if (Race_LandsFoulBy(CLEARLY_FOUL_FT)) {
        return false;
    }
    if (Runner_IsBallPastInfield(g_ball.vLanding, g_ball.fLandingHeading)) {
        return true;
    }
    const auto pickup = Race_FindPickupInLine(Race_GetBallGroundSpeed());
    if (!pickup) {
        return true;
    }
    const int iAhead = iRunner + 1;
    const float fDefense = Race_GetPickupTime(*pickup) + Race_GetDeliveryTime(pickup->iFielder, pickup->vPoint, iAhead);
    return fDefense > Runner_GetTimeToBase(iRunner, iAhead, false, false);
}

void DecideWhoGoesOnContact(bool (&abGoes)[RUNNER_COUNT])
{
    if (Race_LandsFoulBy(CLEARLY_FOUL_FT)) {
        return;
    }
    if (g_batter.swing.bBunt || g_pGame->iOuts == 2) {
        std::ranges::fill(abGoes, true);
        return;
    }
    int iFielder = 0;
    float fSpareTime = 0.0f;
    if (g_ball.iPhase == BALL_IN_AIR && Runner_IsFlyCatchable(&iFielder, &fSpareTime) &&
        fSpareTime > SURE_CATCH_SPARE_SECONDS) {
        return;
    }

    std::ranges::fill(abGoes, true);
    const bool bOnFirst = Runner_Get(RUNNER_FROM_FIRST).bActive;
    const bool bOnSecond = Runner_Get(RUNNER_FROM_SECOND).bActive;
    if (Runner_Get(RUNNER_FROM_THIRD).bActive && !(bOnFirst && bOnSecond)) {
        abGoes[RUNNER_FROM_THIRD] = Runner_ShouldAdvanceOnHit(RUNNER_FROM_THIRD);
    }
    if (bOnSecond && !bOnFirst) {
        abGoes[RUNNER_FROM_SECOND] = abGoes[RUNNER_FROM_THIRD] && Runner_ShouldAdvanceOnHit(RUNNER_FROM_SECOND);
    }
}

/// Rounding third, an unforced runner goes as the coach signs him; elsewhere he reads the play himself.
int ChooseWhenRounding(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    const std::optional<bool> waved = Coach_WavedHome(iRunner);
    if (runner.iBase != BASE_THIRD || runner.iForcedBase > 0 || !waved) {
        return Runner_ChooseTargetBase(iRunner);
    }
    return *waved && !Runner_IsWayBlocked(iRunner) ? BASE_HOME : BASE_THIRD;
}

} // namespace

bool Runner_IsComputerControlled()
{
    const TeamBlock& team = *g_pGame->pBatting;
    return !team.IsHuman() || team.bManageOnly || team.bAssistBaseRunning;
}

void Runner_UpdateComputer()
{
    if (Runner_IsState(ATBAT_PRE_PITCH)) {
        Runner_TakeLeads();
    }
    if (!Runner_IsState(ATBAT_POST_PITCH) || g_ball.iPhase == BALL_DEAD) {
        return;
    }
    if (g_ball.iPhase == BALL_PITCH) {
        if (g_pGame->state.bEntered) {
            Runner_StartStrategyRun();
            Runner_RunOnFullCountTwoOuts();
            SendForcedRunnersOnFullCount();
        }
        Runner_TakeLeads();
    } else if (g_ball.bReturnThrow) {
        ReactToPickoffThrow();
    } else {
        Runner_ChooseBases();
    }
}

void Runner_RunOnFullCountTwoOuts()
{
    if (g_pGame->iOuts != 2 || g_pGame->iBalls != 3 || g_pGame->iStrikes != 2) {
        return;
    }
    // With two out nothing is lost by going, but the pitcher may still throw over: each man reads his first move.
    for (int iBase = 1; iBase <= 3 && Runner_IsBaseOccupied(iBase); ++iBase) {
        StartOnPitch(iBase, STEAL_JUMP);
    }
}

void Runner_TryDelayedStealOfHome()
{
    if (!Runner_IsComputerControlled() || Manager_GetOffenseCall() != OFFENSE_DELAYED_STEAL_OF_HOME ||
        !Runner_Get(RUNNER_FROM_THIRD).bActive || g_ball.bReturnThrow ||
        g_fielders.vThrowTarget.z <= THROW_THROUGH_FT) {
        return;
    }
    DEBUG_Trace("Delayed steal of HOME!");
    Runner_SetAction(RUNNER_FROM_THIRD, RUNNER_ADVANCE, BASE_HOME);
    g_runners.aPlans[RUNNER_FROM_THIRD].bRunningOnPitch = true;
}

void Runner_ClearStealPlans()
{
    Runner_CancelSteals();
    if (!Runner_IsComputerControlled()) {
        return;
    }
    for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT; ++iRunner) {
        if (iRunner != RUNNER_FROM_THIRD || Manager_GetOffenseCall() != OFFENSE_SQUEEZE) {
            g_runners.aPlans[iRunner].bRunningOnPitch = false;
        }
    }
}

void Runner_PlanAutoAdvance()
{
    bool abGoes[RUNNER_COUNT] = {};
    DecideWhoGoesOnContact(abGoes);
    for (int iRunner = RUNNER_FROM_THIRD; iRunner > BATTER_RUNNER; --iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (runner.bActive && runner.iAction != RUNNER_ADVANCE) {
            Runner_SetAction(iRunner, RUNNER_ADVANCE, runner.iBase + (abGoes[iRunner] ? 1 : 0));
        }
    }
}

bool Runner_RoundBase(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    const bool bBallLive = Runner_IsState(ATBAT_POST_PITCH) && g_ball.bBallHit && g_ball.iPhase != BALL_DEAD;
    if (!bBallLive || iRunner == BATTER_RUNNER || !runner.bActive || runner.iBase >= BASE_HOME ||
        !Runner_IsComputerControlled() || !Runner_IsSettledIn(iRunner, TASK_RUNNER_RUN)) {
        return false;
    }
    g_runners.bNoDecision = false;
    const int iChoice = ChooseWhenRounding(iRunner);
    g_runners.aPlans[iRunner].iChosenBase = iChoice;
    if (iChoice <= runner.iBase || (g_runners.bNoDecision && !g_ball.bHeldThisPlay)) {
        return false;
    }
    Runner_SetAction(iRunner, RUNNER_ADVANCE, iChoice);
    return runner.iTargetBase == iChoice;
}

void Runner_DrawFuzzyTime(int iRunner)
{
    RunnerPlan& plan = g_runners.aPlans[iRunner];
    plan.iChosenBase = Runner_Get(iRunner).iTargetBase;
    plan.bTagUp = false;
    plan.bRunningOnPitch = false;
    Runner_RedrawFuzzyTime(iRunner);
}

void Runner_RedrawFuzzyTime(int iRunner)
{
    const TuningRecord& tuning = Runner_GetTuning();
    const bool bHuman = g_pGame->pBatting->IsHuman();
    g_runners.aPlans[iRunner].fReactionTime =
        RANDOM_Range(RANDOM_PLAY, bHuman ? tuning.fHumanFuzzyTimeLow : tuning.fComputerFuzzyTimeLow,
                     bHuman ? tuning.fHumanFuzzyTimeHigh : tuning.fComputerFuzzyTimeHigh);
}
