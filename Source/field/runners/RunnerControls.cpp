// A person's control of his runners: a button says what to do, the pad's direction which bases are meant.
#include "field/runners/RunnerShared.h"
#include "game/Pads.h"

#include <array>

namespace {

constexpr float LONGEST_LEAD_FT = 45.0f;

/// By PadDirection, a set of bases: 1 first, 2 second, 4 third, 8 home.
using BaseSets = std::array<int, PAD_DIR_COUNT>;

/// By the side's runner layout.
constexpr BaseSets ADVANCE_BASES[2] = {{0, 2, 0, 4, 0, 0, 0, 8, 0}, {6, 2, 2, 4, 0, 0, 12, 8, 8}};
// Base n is bit n - 1 in these sets, so 6 means second and third, and 12 third and home.
constexpr BaseSets RETURN_BASES[2] = {{0, 2, 0, 4, 0, 1, 0, 0, 0}, {6, 2, 3, 4, 0, 1, 4, 0, 1}};
constexpr BaseSets STOP_BASES[2] = {{6, 2, 3, 4, 15, 1, 12, 8, 9}, {6, 2, 3, 4, 15, 1, 12, 8, 9}};
constexpr BaseSets LEAD_BASES[2] = {{2, 0, 1, 0, 0, 0, 4, 0, 7}, {6, 2, 3, 4, 7, 1, 4, 0, 1}};

/// The bases picked with an action, none unless it is pressed.
int ReadBases(GameAction iAction, const BaseSets (&layouts)[2])
{
    if (!Input_IsActionPressed(iAction)) {
        return 0;
    }
    const int iLayout = g_aActionMaps[g_pGame->iSideAtBat].iRunnerLayout != 0;
    return layouts[iLayout][Input_GetPadDirection(g_pGame->pBatting->iPad)];
}

// A base of 0, a man not yet at first, is refused before the shift, whose count would be negative.
// Third tests bit 4.
bool Includes(int iBases, int iBase)
{
    return iBase >= BASE_FIRST && (iBases & (1 << (iBase - 1))) != 0;
}

/// Over a network the catcher's side reacts late to a pitch that gets away, so it is worth one free base only.
bool HasHadHisFreeBase(const RunnerRecord& runner)
{
    const bool bPitchGotAway =
        g_ball.iErrorKind == BALL_ERROR_WILD_PITCH || g_ball.iErrorKind == BALL_ERROR_PASSED_BALL;
    // A man who held first at the pitch is stopped once his base is 2, or 3 if he was stealing. A
    // throw in flight lifts the limit.
    return g_pGame->bNetwork && bPitchGotAway && !g_ball.bThrowActive &&
           runner.iBase >= runner.iBaseAtPitch + (runner.bStealing ? 2 : 1);
}

void SendOn(int iRunner, int iBase)
{
    // While this flag is set, Runner_GetTimeToBase calls any base but the one under him out of
    // reach, so it is cleared before the new order.
    Runner_Get(iRunner).bOverranFirst = false;
    Runner_SetAction(iRunner, RUNNER_ADVANCE, iBase);
}

void Runner_AdvanceLeadRunnerTo(int iBase)
{
    // The search goes from the front man back and ends at the first who is short of the base, so
    // one call moves one runner at most.
    for (int iRunner = RUNNER_FROM_THIRD; iRunner >= BATTER_RUNNER; --iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (runner.bActive && runner.iBase < iBase && !HasHadHisFreeBase(runner)) {
            SendOn(iRunner, iBase);
            return;
        }
    }
}

void ReturnRunnerTo(int iBase)
{
    // Searched from the batter forward, the opposite of an advance, so the hindmost runner who
    // qualifies is sent back. A man whose iSafeBase lies beyond the base is passed over.
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (runner.bActive && runner.iBase >= iBase && runner.iSafeBase <= iBase) {
            Runner_SetAction(iRunner, RUNNER_ADVANCE, iBase);
            return;
        }
    }
}

void ReadReturnAndStop()
{
    const int iReturnBases = ReadBases(ACTION_RUNNER_RETURN, RETURN_BASES);
    for (int iBase = BASE_FIRST; iBase <= BASE_THIRD; ++iBase) {
        if (Includes(iReturnBases, iBase)) {
            ReturnRunnerTo(iBase);
        }
    }
    const int iStopBases = ReadBases(ACTION_RUNNER_STOP, STOP_BASES);
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        if (Runner_Get(iRunner).bActive && Includes(iStopBases, Runner_Get(iRunner).iTargetBase)) {
            Runner_SetAction(iRunner, RUNNER_STOP);
        }
    }
}

void AdvanceAll()
{
    for (int iRunner = RUNNER_FROM_THIRD; iRunner >= BATTER_RUNNER; --iRunner) {
        if (Runner_Get(iRunner).bActive) {
            SendOn(iRunner, Runner_Get(iRunner).iBase + 1);
        }
    }
}

void ReturnAll()
{
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive || runner.iBase == 0) {
            continue;
        }
        // Between bases he goes back to the last one he reached. On a bag he gives up one base,
        // but not beyond iSafeBase: from third with iSafeBase 2 he is sent to second, and once
        // there he is left alone.
        if (Runner_GetBaseUnder(iRunner) == 0) {
            Runner_SetAction(iRunner, RUNNER_ADVANCE, runner.iBase);
        } else if (runner.iBase >= BASE_SECOND && runner.iBase > runner.iSafeBase) {
            Runner_SetAction(iRunner, RUNNER_ADVANCE, runner.iBase - 1);
        }
    }
}

} // namespace

void Runner_ReadControls()
{
    if (!Runner_IsState(ATBAT_PRE_PITCH) && (!Runner_IsState(ATBAT_POST_PITCH) || g_ball.iPhase == BALL_DEAD)) {
        return;
    }
    const int iAdvanceBases = ReadBases(ACTION_RUNNER_ADVANCE, ADVANCE_BASES);
    // With a set of 12 and men on second and third, home goes to the man from third, then third to
    // the man from second, who is the first still short of it.
    for (int iBase = BASE_HOME; iBase >= BASE_SECOND; --iBase) {
        if (Includes(iAdvanceBases, iBase)) {
            Runner_AdvanceLeadRunnerTo(iBase);
        }
    }
    // Orders to return or stop by base wait until the pitch is hit or over; the two buttons for
    // all runners do not.
    if (g_ball.bBallHit || g_ball.bPitchOver) {
        ReadReturnAndStop();
    }
    if (Input_IsActionPressed(ACTION_ALL_ADVANCE)) {
        AdvanceAll();
    }
    if (Input_IsActionPressed(ACTION_ALL_RETURN)) {
        ReturnAll();
    }
}

void Runner_ReadLeadControls()
{
    // Leads may also change while the pitch is on its way or the ball is being thrown back.
    const bool bPitcherBusy = Runner_IsState(ATBAT_POST_PITCH) && (g_ball.iPhase == BALL_PITCH || g_ball.bReturnThrow);
    if ((!Runner_IsState(ATBAT_PRE_PITCH) && !bPitcherBusy) || g_runners.bAdvancedBeforePitch) {
        return;
    }
    const int iLeadBases = ReadBases(ACTION_LEAD_OFF, LEAD_BASES);
    const int iBackBases = ReadBases(ACTION_LEAD_BACK, LEAD_BASES);
    for (int iRunner = RUNNER_FROM_FIRST; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive) {
            continue;
        }
        // At 45 ft this test fails and the lead-back set is tried instead, so with both buttons
        // pressed the lead-off wins only below that distance.
        if (Includes(iLeadBases, runner.iBase) && Runner_GetDistanceToBase(iRunner, runner.iBase) < LONGEST_LEAD_FT) {
            Runner_SetAction(iRunner, RUNNER_LEAD_OFF);
        } else if (Includes(iBackBases, runner.iBase)) {
            Runner_SetAction(iRunner, RUNNER_LEAD_BACK);
        }
    }
}
