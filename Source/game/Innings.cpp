// The batting order, the innings and the end of the game.

#include "game/Broadcast.h"
#include "game/Dugout.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/Scoring.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

void GoOnWith(int iState, int iSubstate = 0)
{
    g_flow.iStateAfterScene = iState;
    g_flow.iSubstateAfterScene = iSubstate;
}

// Also called when a half-inning ends, so that the next half opens with a new batter.
void CallNextBatter()
{
    g_flow.bNewBatter = true;
    g_flow.bBenchesConsulted = false;
    Game_PreAtBatPending = true;
}

} // namespace

// In the last scheduled inning a home lead ends the game after the top half, or at once while the
// home side bats. A tie plays on, unless the extra innings allowed are used up.
bool Game_IsOver()
{
    const GameRecord* pGame = g_pGame;
    if (g_flow.bGameOver) {
        return true;
    }
    if (pGame->iInning < pGame->settings.iInnings) {
        return false;
    }
    const int iHomeLead = pGame->aiRuns[SIDE_HOME] - pGame->aiRuns[SIDE_VISITORS];
    const bool bHalfOver = pGame->iOuts >= OUTS_PER_HALF_INNING;
    if (pGame->iSideAtBat == SIDE_VISITORS) {
        return bHalfOver && iHomeLead > 0;
    }
    const bool bLastInning = pGame->iInning == pGame->settings.iInnings + g_flow.iExtraInningAllowance;
    return iHomeLead > 0 || (bHalfOver && (iHomeLead < 0 || bLastInning));
}

void Innings_ChooseNextState(GameRecord* pGame)
{
    // Moves on before the outs are looked at, so this side's next half starts with the following
    // man. If the third out came with the batter not done, he bats again.
    if (g_flow.bBatterDone) {
        TeamBlock& batting = *pGame->pBatting;
        batting.iBatter = (batting.iBatter + 1) % LINEUP_SIZE;
    }
    // The outs alone are not enough, as a winning run can end the game with fewer than three.
    if (pGame->iOuts < OUTS_PER_HALF_INNING && !Game_IsOver()) {
        if (g_flow.bBatterDone) {
            CallNextBatter();
        }
        GoOnWith(g_flow.bBatterDone ? ATBAT_PRE_AT_BAT : ATBAT_MENUS);
        Dugout_AskPersonForReplacement(pGame);
        return;
    }

    Scoring_EndHalfInning();
    CallNextBatter();
    // Rain is rolled only if the score has not ended the game. Setting bGameOver makes Game_IsOver
    // agree when rain did.
    if (Game_IsOver() || Incidents_CheckRain(pGame)) {
        g_flow.bGameOver = true;
        Scoring_EndGame();
        GoOnWith(ATBAT_SPECIAL, SPECIAL_END_GAME);
    } else {
        GoOnWith(ATBAT_SPECIAL, SPECIAL_POST_HALF_INNING);
    }
}

void Innings_ChangeSides(GameRecord* pGame)
{
    // Does nothing in mid-inning, nor on a second call, since Innings_BeginHalf has zeroed the
    // outs.
    if (pGame->iOuts < OUTS_PER_HALF_INNING) {
        return;
    }
    // Tested before the sides switch, so the inning rises only after the home half.
    if (pGame->iSideAtBat == SIDE_HOME) {
        ++pGame->iInning;
    }
    Game_SetSideAtBat(pGame, 1 - pGame->iSideAtBat);
    Clock_Advance(CLOCK_HALF_INNING);
    Innings_BeginHalf(pGame);
}

void Innings_BeginHalf(GameRecord* pGame)
{
    pGame->iOuts = 0;
    pGame->iBalls = 0;
    pGame->iStrikes = 0;
    pGame->nRunners = 0;
    std::ranges::fill(pGame->apRunners, nullptr);
    std::ranges::fill(pGame->apResponsiblePitchers, nullptr);
    g_flow.nMoundVisits = 0;
    Game_HalfInningStartPending = true;
    Scoring_BeginHalfInning();
    Broadcast_HalfInningBegins();
}
