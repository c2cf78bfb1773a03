// What the scorer decides about pitchers: holds, wins, losses, saves, and the starters' honours.

#include "game/PlayMoments.h"
#include "game/Scoring.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

constexpr int LONG_SAVE_OUTS = 9;
constexpr int STARTER_WIN_INNINGS = 5;
constexpr int QUALITY_START_OUTS = 18;
constexpr int QUALITY_START_EARNED_RUNS = 3;

PitchingTotals GetLine(const PlayerRecord* pPitcher)
{
    return Stats_GetPitching(g_pGame->pStats, pPitcher->id, YEAR_GAME);
}

int GetLead(int iSide)
{
    return g_pGame->aiRuns[iSide] - g_pGame->aiRuns[1 - iSide];
}

/// A starter must last five innings to win, or all but one of a game that is no longer than that.
PlayerRecord* ChooseWinner(TeamBlock& team)
{
    PlayerRecord* pWinner = g_scoring.pPitcherOfRecord ? g_scoring.pPitcherOfRecord : team.pPitcher;
    // A game ending in inning 9 asks min(5, 8) = 5 innings, or 15 outs; one ending in inning 5
    // asks 4, or 12 outs.
    const int nInningsNeeded = std::min(STARTER_WIN_INNINGS, g_pGame->iInning - 1);
    if (pWinner != team.pStartingPitcher ||
        GetLine(pWinner).fOuts >= static_cast<float>(nInningsNeeded * OUTS_PER_HALF_INNING)) {
        return pWinner;
    }
    // The starter fell short, so the win goes to the reliever with the most outs less two for each
    // run: three outs and one run make 1, two outs without a run make 2 and win. Equal worth keeps
    // the man found first, and if no reliever qualifies the starter keeps the win.
    float fBest = -1000.0f;
    for (PlayerRecord& reliever : team.Players()) {
        const PitchingTotals line = GetLine(&reliever);
        const float fWorth = line.fOuts - 2.0f * line.fRuns;
        if (reliever.iAppearanceOrder > 1 && fWorth > fBest) {
            fBest = fWorth;
            pWinner = &reliever;
        }
    }
    return pWinner;
}

// Judges the pitcher by the flags that Scoring_OnPitchingChange set when he came in. The lead flag
// also needs a full inning, while the tying-run flag needs a single out.
bool HasEarnedSave(const PlayerRecord* pPitcher)
{
    const PitchingTotals line = GetLine(pPitcher);
    if (pPitcher == g_scoring.pWinningPitcher || line.fOuts < 1) {
        return false;
    }
    return pPitcher->bSaveByTyingRun || (pPitcher->bSaveByLead && line.fOuts >= OUTS_PER_HALF_INNING) ||
           line.fOuts >= LONG_SAVE_OUTS;
}

void CreditDecisions(int iWinningSide)
{
    TeamBlock& winners = g_pGame->aTeams[iWinningSide];
    // The winner is settled first, because HasEarnedSave refuses the man stored here.
    g_scoring.pWinningPitcher = ChooseWinner(winners);
    g_scoring.pLosingPitcher =
        g_scoring.pTrailingPitcher ? g_scoring.pTrailingPitcher : g_pGame->aTeams[1 - iWinningSide].pPitcher;

    // The winner gives back a hold that he was credited on leaving.
    ScoreBook_CreditPitching(g_scoring.pWinningPitcher, {.fWins = 1});
    ScoreBook_CreditPitching(g_scoring.pWinningPitcher, {.fHolds = -GetLine(g_scoring.pWinningPitcher).fHolds});
    ScoreBook_CreditPitching(g_scoring.pLosingPitcher, {.fLosses = 1});
    if (HasEarnedSave(winners.pPitcher)) {
        g_scoring.pSavingPitcher = winners.pPitcher;
        ScoreBook_CreditPitching(winners.pPitcher, {.fSaves = 1});
    }
}

void CreditStarter(const TeamBlock& team)
{
    const PitchingTotals line = GetLine(team.pStartingPitcher);
    if (team.pPitcher == team.pStartingPitcher) {
        // A shutout counts every run against him, earned or not; the quality start below looks at
        // earned runs alone.
        ScoreBook_CreditPitching(team.pPitcher, {.fCompleteGames = 1, .fShutouts = line.fRuns == 0 ? 1.0f : 0.0f});
    }
    if (line.fOuts >= QUALITY_START_OUTS && line.fEarnedRuns <= QUALITY_START_EARNED_RUNS) {
        ScoreBook_CreditPitching(team.pStartingPitcher, {.fQualityStarts = 1});
    }
}

} // namespace

void ScoreBook_CloseGame()
{
    // A tied score hands out no decisions, but the starters' honours below are still given.
    if (GetLead(SIDE_HOME) != 0) {
        CreditDecisions(GetLead(SIDE_HOME) > 0 ? SIDE_HOME : SIDE_VISITORS);
    }
    for (const TeamBlock& team : g_pGame->aTeams) {
        CreditStarter(team);
    }
}

void Scoring_OnPitchingChange(int iSide, PlayerRecord* pNewPitcher)
{
    // The team's pPitcher is read as the man leaving, so this must run before pNewPitcher takes
    // his place.
    const PlayerRecord* pDeparting = g_pGame->aTeams[iSide].pPitcher;
    const int iLead = GetLead(iSide);
    if (pDeparting && iLead > 0 && (pDeparting->bSaveByLead || pDeparting->bSaveByTyingRun)) {
        const PitchingTotals line = GetLine(pDeparting);
        // He needs an out to his name, and a man who already has a hold in this game gets no
        // second one.
        if (line.fOuts > 0 && line.fHolds == 0) {
            ScoreBook_CreditPitching(pDeparting, {.fHolds = 1});
        }
    }

    const bool bMidInning = iSide != g_pGame->iSideAtBat && g_pGame->iOuts < OUTS_PER_HALF_INNING;
    // With two men on in mid-inning this is 4, so a lead of 4 still qualifies; otherwise the
    // runners are ignored and it is 2.
    const int nThreats = (bMidInning ? g_pGame->nRunners : 0) + 2; // With the batter and the man on deck.
    pNewPitcher->bSaveByLead = iLead > 0 && iLead <= LARGEST_SAVE_LEAD;
    pNewPitcher->bSaveByTyingRun = iLead > 0 && iLead <= nThreats;
    if (bMidInning) {
        g_scoring.nMissedOutsBeforeRelief = g_scoring.nMissedOuts;
    }
    Moments_Raise({.iKind = MOMENT_PITCHER_CHANGED, .iValue = 1 - iSide});
}
