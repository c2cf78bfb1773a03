// Orders to all the runners at once, from the play engine and the game flow.
#include "base/Random.h"
#include "field/runners/RunnerAI.h"
#include "field/runners/RunnerShared.h"
#include "game/Pitcher.h"

#include <algorithm>

namespace {

/// By base.
constexpr Vector3 LEAD_OFF_POINTS[] = {{}, {10.0f, 0.0f, 90.0f}, {93.0f, 0.0f, 77.0f}, {78.5f, 0.0f, -3.0f}};

/// On ball four it is the end of his bat drop that starts the batter.
constexpr float WAIT_FOR_BAT_DROP_SECONDS = 999.0f;
constexpr float DIVE_NEAREST_FT = 8.0f;
constexpr float DIVE_FARTHEST_FT = 23.0f;

/// Calls `order` for every active runner, lead runner first, down to `iLast`.
template <typename Order>
void ForEachRunner(int iLast, Order order)
{
    for (int iRunner = RUNNER_FROM_THIRD; iRunner >= iLast; --iRunner) {
        if (Runner_Get(iRunner).bActive) {
            order(iRunner);
        }
    }
}

void GoBackToBase(int iRunner)
{
    if (Runner_GetBaseUnder(iRunner) == iRunner) {
        return;
    }
    RunnerRecord& runner = Runner_Get(iRunner);
    runner.iTargetBase = runner.iNextBase = iRunner;
    const int iTask = RANDOM_Chance(RANDOM_PLAY, 0.5f) ? TASK_RUNNER_RUN : TASK_JOG;
    Actor_StartTaskToPoint(BATTER + iRunner, iTask, BaseTable[iRunner].x, BaseTable[iRunner].z, MOVE_FACE_MOUND);
}

void TakeLead(int iRunner)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    const Vector3& vLead = LEAD_OFF_POINTS[runner.iBase];
    Actor_StartTaskToPoint(BATTER + iRunner, TASK_RUNNER_RUN, vLead.x, vLead.z, MOVE_FACE_MOUND);
    runner.iAction = RUNNER_HOLD;
}

void RunIfForced(int iRunner)
{
    if (const int iBase = Runner_Get(iRunner).iForcedBase; iBase > 0) {
        Runner_SetAction(iRunner, RUNNER_ADVANCE, iBase);
    }
}

void RunAtLeastToForcedBase(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    if (runner.iForcedBase > 0) {
        Runner_SetAction(iRunner, RUNNER_ADVANCE, std::max(runner.iForcedBase, runner.iTargetBase));
    }
}

/// A base that is given can't be stolen.
void AwardBase(int iRunner, int iBase)
{
    RunnerRecord& runner = Runner_Get(iRunner);
    runner.iAwardedBase = std::min(iBase, BASE_HOME);
    runner.bStealing = false;
    runner.bStealCreditPending = false;
    runner.iReturnMs = 0;
    Runner_SetAction(iRunner, RUNNER_ADVANCE, runner.iAwardedBase);
}

void PutBatterOnHisWay()
{
    g_runners.bBatterIsRunner = true;
    Runner_MakeBatterRunner();
}

void WalkBatter()
{
    PutBatterOnHisWay();
    g_runners.fOutOfBoxCountdown = WAIT_FOR_BAT_DROP_SECONDS;
    if (g_ball.iPhase != BALL_DEAD) {
        // A play on another runner may send him off before he has dropped his bat, but first base is his all the same.
        Runner_Get(BATTER_RUNNER).iAwardedBase = BASE_FIRST;
    }
    Runner_ComputeForces();
    // A man whom the walk does not force may run at his own risk on a pitch that has got away.
    const bool bPitchGotAway =
        g_ball.iErrorKind == BALL_ERROR_WILD_PITCH || g_ball.iErrorKind == BALL_ERROR_PASSED_BALL;
    ForEachRunner(RUNNER_FROM_FIRST, [bPitchGotAway](int iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (runner.iForcedBase > 0) {
            AwardBase(iRunner, runner.iForcedBase);
        } else if (!runner.bStealing && !bPitchGotAway) {
            AwardBase(iRunner, runner.iBase);
        }
    });
}

/// The ball is dead, so it is the bases held at the pitch that count, whoever was running.
void SendHitBatterToFirst()
{
    PutBatterOnHisWay();
    Actor_SetModelKind(BATTER, MODEL_BATTER_RUNNER);
    int iNeededBase = 0;
    for (RunnerRecord& runner : g_runners.aRecords) {
        if (runner.bActive) {
            runner.iForcedBase = runner.iBaseAtPitch == iNeededBase ? ++iNeededBase : runner.iBaseAtPitch;
        }
    }
    ForEachRunner(BATTER_RUNNER, [](int iRunner) { AwardBase(iRunner, Runner_Get(iRunner).iForcedBase); });
}

void AnswerPickoff(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    if (runner.iAction != RUNNER_HOLD || Runner_GetBaseUnder(iRunner) == runner.iBase) {
        return;
    }
    if (iRunner == g_pitcher.iPickoffRunner) {
        if (RANDOM_Chance(RANDOM_PLAY, Runner_GetTuning().fPickoffCaughtLeaningPct)) {
            return;
        }
        const float fDistance = Runner_GetDistanceToBase(iRunner, runner.iBase);
        if (fDistance > DIVE_NEAREST_FT && fDistance < DIVE_FARTHEST_FT) {
            Runner_SetAction(iRunner, RUNNER_DIVE_BACK, runner.iBase);
            return;
        }
    }
    Runner_SetAction(iRunner, RUNNER_ADVANCE, runner.iBase);
}

} // namespace

void Runner_OrderAll(RunnerOrder iOrder)
{
    switch (iOrder) {
    case ORDER_BALL_IN_PLAY:
        g_runners.fOutOfBoxCountdown = Runner_GetTuning().fDelayOutOfBox;
        if (!Runner_IsComputerControlled()) {
            Runner_PlanAutoAdvance();
        }
        break;
    case ORDER_BACK_TO_BASES:
    case ORDER_BACK_AFTER_FOUL: ForEachRunner(RUNNER_FROM_FIRST, GoBackToBase); break;
    case ORDER_TAKE_LEADS: ForEachRunner(RUNNER_FROM_FIRST, TakeLead); break;
    case ORDER_RUN_ON_FULL_COUNT: Runner_RunOnFullCountTwoOuts(); break;
    case ORDER_RUN_TO_FORCED_BASES:
    case ORDER_INFIELD_FLY: ForEachRunner(RUNNER_FROM_FIRST, RunIfForced); break;
    case ORDER_STOP:
        Runner_CancelSteals();
        ForEachRunner(BATTER_RUNNER, [](int iRunner) { Runner_SetAction(iRunner, RUNNER_STOP); });
        break;
    case ORDER_BALL_LANDED:
        if (!Runner_IsComputerControlled()) {
            ForEachRunner(BATTER_RUNNER, RunAtLeastToForcedBase);
        }
        break;
    case ORDER_HOME_RUN: ForEachRunner(BATTER_RUNNER, [](int iRunner) { AwardBase(iRunner, BASE_HOME); }); break;
    case ORDER_TWO_BASE_AWARD:
        ForEachRunner(BATTER_RUNNER, [](int iRunner) { AwardBase(iRunner, Runner_Get(iRunner).iBaseAtPitch + 2); });
        break;
    case ORDER_BALL_FOUR: WalkBatter(); break;
    case ORDER_HIT_BY_PITCH: SendHitBatterToFirst(); break;
    case ORDER_PICKOFF_THROW:
        if (!g_runners.bPickoffAnswered) {
            g_runners.bPickoffAnswered = true;
            ForEachRunner(RUNNER_FROM_FIRST, AnswerPickoff);
        }
        break;
    }
}
