#include "shell/season/BoxScoreTables.h"

#include "base/Text.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/ScoreBook.h"
#include "game/Sides.h"
#include "net/Net.h"
#include "shell/season/BoxScore.h"
#include "shell/season/BoxScoreText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int ANY_INNING = 0;
constexpr float OUTS_PER_NINE_INNINGS = 27.0f;

using Players = std::vector<const PlayerRecord*>;

// ---- The line score

std::string FormatInningCell(int iSide, int iInning)
{
    const GameRecord& game = *g_pGame;
    const int nRuns = game.aTeams[iSide].anLineScore[LineScore_Slot(iInning)];
    if (Game_IsOver()) {
        const bool bNotNeeded = iSide == SIDE_HOME && iInning == game.settings.iInnings && iInning == game.iInning &&
                                game.iSideAtBat == SIDE_VISITORS && game.iOuts >= OUTS_PER_HALF_INNING &&
                                game.aiRuns[SIDE_HOME] > game.aiRuns[SIDE_VISITORS];
        return bNotNeeded ? " X" : Text_Format("%2i", nRuns);
    }
    const bool bTopHalfPlayed = iInning == game.iInning && game.iSideAtBat == SIDE_HOME && iSide == SIDE_VISITORS;
    return iInning < game.iInning || nRuns > 0 || bTopHalfPlayed ? Text_Format("%2i", nRuns) : "  ";
}

const char* GetGapAfter(int iInning)
{
    return iInning % 3 == 0 ? " " : "";
}

// ---- Batters

Players ListBatters(const TeamBlock& team)
{
    Players batters;
    for (const PlayerRecord& player : team.Players()) {
        if (player.fBattingOrderKey > 0.0f && (player.iStatus == STATUS_IN_GAME || Player_IsOutOfGame(&player))) {
            batters.push_back(&player);
        }
    }
    std::ranges::stable_sort(batters, {}, &PlayerRecord::fBattingOrderKey);
    return batters;
}

std::string FormatAverage(const BattingTotals& line)
{
    const int iPoints = line.fAtBats > 0 ? static_cast<int>(std::lround(line.fHits / line.fAtBats * 1000.0f)) : 0;
    return iPoints >= 1000 ? "1.000" : Text_Format(" .%03i", iPoints);
}

void WriteBattingCells(BoxScorePage& page, const std::string& name, const BattingTotals& line, int nLeftOnBase)
{
    page.Print("%-28.28s %2.0f %2.0f %2.0f %2.0f %2.0f %2.0f %2i", name.c_str(), line.fAtBats, line.fRuns, line.fHits,
               line.fRunsBattedIn, line.fWalks, line.fStrikeouts, nLeftOnBase);
}

// ---- Pitchers

Players ListPitchers(int iSide)
{
    Players pitchers;
    for (const PlayerRecord& player : g_pGame->aTeams[iSide].Players()) {
        if (player.iAppearanceOrder > 0) {
            pitchers.push_back(&player);
        }
    }
    std::ranges::stable_sort(pitchers, {}, &PlayerRecord::iAppearanceOrder);
    return pitchers;
}

PitchingTotals GetGameLine(const PlayerRecord* pPitcher)
{
    return Stats_GetPitching(g_pGame->pStats, pPitcher->id, YEAR_GAME);
}

std::string FormatDecisions(const PlayerRecord* pPitcher, const PitchingTotals& game, const PitchingTotals& season)
{
    const auto is = [pPitcher](const PlayerRecord* pChosen) {
        return Game_IsOver() && Player_GetId(pChosen) == pPitcher->id;
    };
    const struct {
        bool bEarned;
        const char* pszMark;
        std::string record;
    } decisions[] = {
        {is(g_scoring.pWinningPitcher), "W", Text_Format("%.0f-%.0f", season.fWins + 1, season.fLosses)},
        {is(g_scoring.pLosingPitcher), "L", Text_Format("%.0f-%.0f", season.fWins, season.fLosses + 1)},
        {is(g_scoring.pSavingPitcher), "S", Text_Format("%.0f", season.fSaves + 1)},
        {game.fBlownSaves > 0, "BS", Text_Format("%.0f", season.fBlownSaves + 1)},
        {game.fHolds > 0, "H", Text_Format("%.0f", season.fHolds + 1)},
    };
    std::string text;
    for (const auto& [bEarned, pszMark, record] : decisions) {
        if (bEarned) {
            text += Text_Format(" (%s%s)", pszMark, BoxScore_HasSeasonTotals() ? (", " + record).c_str() : "");
        }
    }
    return text;
}

std::string FormatInningsPitched(int nOuts)
{
    constexpr const char* THIRDS[] = {"", " 1/3", " 2/3"};
    const int nWhole = nOuts / OUTS_PER_HALF_INNING;
    return (nWhole > 0 || nOuts == 0 ? std::to_string(nWhole) : " ") + THIRDS[nOuts % OUTS_PER_HALF_INNING];
}

float GetEarnedRunAverage(const PitchingTotals& line)
{
    if (line.fOuts == 0) {
        return line.fEarnedRuns > 0 ? 99.99f : 0.0f;
    }
    return line.fEarnedRuns * OUTS_PER_NINE_INNINGS / line.fOuts;
}

int CountBattersFaced(const PlayerRecord* pPitcher, int iInning = ANY_INNING)
{
    int nBatters = 0;
    int idLastBatter = NO_PLAYER;
    for (const GameEvent& event : EventLog_GetEvents()) {
        if (event.iType == EVENT_PITCH && event.idPlayerA == pPitcher->id &&
            (iInning == ANY_INNING || event.iInning == iInning)) {
            nBatters += event.idPlayerB != idLastBatter;
            idLastBatter = event.idPlayerB;
        }
    }
    return nBatters;
}

void WriteCounts(BoxScorePage& page, const char* pszLabel, std::string (*format)(const PlayerRecord*))
{
    page.ShowHeading();
    page.Emit(pszLabel);
    const char* pszSeparator = "";
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        for (const PlayerRecord* pPitcher : ListPitchers(iSide)) {
            page.Print("%s%s %s", pszSeparator, pPitcher->achLastName, format(pPitcher).c_str());
            pszSeparator = "; ";
        }
    }
    page.Emit(".  ");
}

} // namespace

void BoxScore_WriteLineScore(BoxScorePage& page)
{
    const GameRecord& game = *g_pGame;
    const int nInnings = std::max(game.settings.iInnings, game.iInning);
    const std::string final = nInnings == game.settings.iInnings ? "FINAL" : Text_Format("FINAL IN %i", nInnings);
    page.Print("%-18s", Game_IsOver() ? final.c_str() : "IN PROGRESS");
    for (int iInning = 1; iInning <= nInnings; ++iInning) {
        page.Print("%2i%s", iInning, GetGapAfter(iInning));
    }
    page.Emit("    R  H  E\n\n");

    for (const int iSide : {SIDE_VISITORS, SIDE_HOME}) {
        const TeamBlock& team = game.aTeams[iSide];
        page.Print("%-18s", team.names.achName);
        for (int iInning = 1; iInning <= nInnings; ++iInning) {
            page.Emit(FormatInningCell(iSide, iInning) + GetGapAfter(iInning));
        }
        page.Print("  %3i%3i%3i\n", game.aiRuns[iSide], team.nHits, team.nErrors);
        if (game.bNetwork) {
            // Slot 0 is whoever sits at this machine, so the side's own player is found through its remote flag.
            page.Print("  (%s)\n", Net_GetPlayerName(team.bRemoteSide ? 1 : 0));
        }
    }
    page.Emit("\n");
}

void BoxScore_WriteBattingTable(BoxScorePage& page, int iSide)
{
    const TeamBlock& team = g_pGame->aTeams[iSide];
    page.Print("\n%-28s AB  R  H BI BB SO LO   AVG\n\n", team.names.achName);
    BattingTotals sum;
    int nLeftOnBase = 0;
    for (const PlayerRecord* pBatter : ListBatters(team)) {
        const BoxScorePlayerNotes& notes = g_boxScore.aaPlayers[iSide][pBatter - team.aPlayers];
        const BattingTotals line = Stats_GetBatting(g_pGame->pStats, pBatter->id, YEAR_GAME);
        const bool bSubstitute = pBatter->fBattingOrderKey != std::floor(pBatter->fBattingOrderKey);
        BattingTotals season = BoxScore_GetSeasonBatting(pBatter->id);
        WriteBattingCells(page, (bSubstitute ? "  " : "") + Game_GetFullName(*pBatter) + notes.achPositions, line,
                          notes.nLeftOnBase);
        page.Emit(" " + FormatAverage(season += line) + "\n");
        sum += line;
        nLeftOnBase += notes.nLeftOnBase;
    }
    page.Emit("\n");
    WriteBattingCells(page, "TOTALS:", sum, nLeftOnBase);
    page.Emit("\n\n\n");
}

void BoxScore_WritePitchingTable(BoxScorePage& page, int iSide)
{
    page.Print("\n%-30s   IP     H  R ER BB SO HR   ERA\n\n", g_pGame->aTeams[iSide].names.achName);
    for (const PlayerRecord* pPitcher : ListPitchers(iSide)) {
        const PitchingTotals line = GetGameLine(pPitcher);
        PitchingTotals season = BoxScore_GetSeasonPitching(pPitcher->id);
        const std::string name = Game_GetFullName(*pPitcher) + FormatDecisions(pPitcher, line, season);
        page.Print("%-32s%-6s %2.0f %2.0f %2.0f %2.0f %2.0f %2.0f %5.2f\n", name.c_str(),
                   FormatInningsPitched(static_cast<int>(line.fOuts)).c_str(), line.fHits, line.fRuns, line.fEarnedRuns,
                   line.fWalks, line.fStrikeouts, line.fHomeRuns, GetEarnedRunAverage(season += line));
    }
    page.Emit("\n");
}

void BoxScore_WriteBattersFaced(BoxScorePage& page)
{
    page.BeginWrap();
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        int nTeamOuts = 0;
        for (const PlayerRecord* pPitcher : ListPitchers(iSide)) {
            const int nOuts = static_cast<int>(GetGameLine(pPitcher).fOuts);
            nTeamOuts += nOuts;
            const bool bStillPitching = pPitcher->iStatus == STATUS_IN_GAME && !Game_IsOver();
            if (bStillPitching || (nOuts > 0 && nTeamOuts % OUTS_PER_HALF_INNING != 0)) {
                continue;
            }
            const int iInning = nTeamOuts / OUTS_PER_HALF_INNING + 1;
            if (const int nBatters = CountBattersFaced(pPitcher, nOuts > 0 ? iInning : ANY_INNING)) {
                page.Print("%s pitched to %i batter%s in the %s.  ", pPitcher->achLastName, nBatters,
                           nBatters > 1 ? "s" : "", BoxScore_Ordinal(iInning).c_str());
            }
        }
    }
    page.EndWrap();
}

void BoxScore_WritePitchingCounts(BoxScorePage& page)
{
    WriteCounts(page, "Pitches-Strikes:  ", [](const PlayerRecord* pPitcher) {
        return Text_Format("%i-%i", pPitcher->nPitchesThrown, pPitcher->nPitchesThrown - pPitcher->nBallsThrown);
    });
    WriteCounts(page, "Ground balls-Fly balls:  ", [](const PlayerRecord* pPitcher) {
        return Text_Format("%i-%i", pPitcher->nGroundBalls, pPitcher->nFlyBalls);
    });
    WriteCounts(page, "Batters faced:  ", [](const PlayerRecord* pPitcher) {
        return std::to_string(CountBattersFaced(pPitcher));
    });
}
