/*
 * Writes the tables of a box score as text in fixed columns: the line score, each club's batting
 * and pitching, and the notes on batters faced and pitches. The functions read the current game
 * from g_pGame and print to the page they are given. Batters and pitchers are picked from the
 * roster and sorted by the order kept in their records; their game lines are then fetched by id,
 * and season figures are the season's totals with this game added. The headings are literal
 * strings, so a column width and its heading must be changed together.
 */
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
// The same width as the "%-28s" of the batting heading.
constexpr std::size_t BATTER_COLUMN = 28;
/// The line score's names stand in 18 columns; one more keeps a blank before the first inning.
constexpr std::size_t LINE_SCORE_NAME_CHARS = 17;
// Name and decisions fill 32 columns and the innings 6 more; the first count takes 3, so the hits
// end in column 41, under the H of the pitching heading.
constexpr std::size_t PITCHER_COLUMN = 32;
constexpr std::size_t INNINGS_PITCHED_COLUMN = 6;
constexpr std::size_t COUNT_COLUMN = 2;

using Players = std::vector<const PlayerRecord*>;

// The tables hold some hundred numbers a box score, which are put in their columns here rather than through printf.

/// Right-aligned, as "%2i" puts it.
std::string FormatCount(int nCount)
{
    std::string text = std::to_string(nCount);
    // A count of three digits is kept whole and pushes the rest of its row to the right.
    return text.size() < COUNT_COLUMN ? std::string(COUNT_COLUMN - text.size(), ' ') + text : text;
}

/// A whole number kept as a float, as "%2.0f" puts it: rounded half to even.
std::string FormatCount(float fCount)
{
    return FormatCount(static_cast<int>(std::nearbyint(fCount)));
}

/// Left-aligned and padded to the width, and with `bCut` cut to it, as "%-28.28s" and "%-32s" put it.
std::string FitColumn(std::string_view text, std::size_t width, bool bCut)
{
    std::string cell(bCut ? text.substr(0, width) : text);
    // The larger of the two sizes keeps an uncut text that is wider than its column from losing
    // its end.
    cell.resize(std::max(cell.size(), width), ' ');
    return cell;
}

/// " 4  0  2": each count after a space.
std::string FormatCounts(std::initializer_list<float> counts)
{
    std::string text;
    for (const float fCount : counts) {
        text += ' ';
        text += FormatCount(fCount);
    }
    return text;
}

// ---- The line score

std::string FormatInningCell(int iSide, int iInning)
{
    const GameRecord& game = *g_pGame;
    const int nRuns = game.aTeams[iSide].anLineScore[LineScore_Slot(iInning)];
    if (Game_IsOver()) {
        // The home side did not bat in the last scheduled inning if the game ended on the third
        // out of the visitors' half with the home side ahead. Leading 4-2 after the top of the
        // 9th, it gets " X" there in place of 0.
        const bool bNotNeeded = iSide == SIDE_HOME && iInning == game.settings.iInnings && iInning == game.iInning &&
                                game.iSideAtBat == SIDE_VISITORS && game.iOuts >= OUTS_PER_HALF_INNING &&
                                game.aiRuns[SIDE_HOME] > game.aiRuns[SIDE_VISITORS];
        return bNotNeeded ? " X" : FormatCount(nRuns);
    }
    // While the game goes on, a half inning stays blank until it is over or a run has scored in
    // it. In the bottom of the 5th the visitors' 5th shows its 0, but the home side's stays blank
    // until it scores.
    const bool bTopHalfPlayed = iInning == game.iInning && game.iSideAtBat == SIDE_HOME && iSide == SIDE_VISITORS;
    return iInning < game.iInning || nRuns > 0 || bTopHalfPlayed ? FormatCount(nRuns) : "  ";
}

const char* GetGapAfter(int iInning)
{
    // The heading and both rows take their gaps from here, which keeps them in line.
    return iInning % 3 == 0 ? " " : "";
}

// ---- Batters

Players ListBatters(const TeamBlock& team)
{
    Players batters;
    for (const PlayerRecord& player : team.Players()) {
        // A key of 0 means no place in the batting order. Men who have left the game are listed
        // too, since their figures belong to the totals.
        if (player.fBattingOrderKey > 0.0f && (player.iStatus == STATUS_IN_GAME || Player_IsOutOfGame(&player))) {
            batters.push_back(&player);
        }
    }
    // Starters have whole keys and substitutes fractions, so a man with a key between 3 and 4
    // comes after the third starter and before the fourth.
    std::ranges::stable_sort(batters, {}, &PlayerRecord::fBattingOrderKey);
    return batters;
}

std::string FormatAverage(const BattingTotals& line)
{
    // Without at-bats the average is 0, which also avoids dividing by zero. 7 hits in 20 at-bats
    // give 350 points and print as " .350".
    const int iPoints = line.fAtBats > 0 ? static_cast<int>(std::lround(line.fHits / line.fAtBats * 1000.0f)) : 0;
    // The blank before the point makes this as wide as "1.000".
    return iPoints >= 1000 ? "1.000" : Text_Format(" .%03i", iPoints);
}

// The men left on base come separately because they are kept in the box score's own notes and not
// in BattingTotals.
void WriteBattingCells(BoxScorePage& page, const std::string& name, const BattingTotals& line, int nLeftOnBase)
{
    BoxScore_Emit(page, FitColumn(name, BATTER_COLUMN, true) +
                            FormatCounts({line.fAtBats, line.fRuns, line.fHits, line.fRunsBattedIn, line.fWalks,
                                          line.fStrikeouts}) +
                            ' ' + FormatCount(nLeftOnBase));
}

// ---- Pitchers

Players ListPitchers(int iSide)
{
    Players pitchers;
    for (const PlayerRecord& player : g_pGame->aTeams[iSide].Players()) {
        // Men who have not pitched have no appearance number above 0.
        if (player.iAppearanceOrder > 0) {
            pitchers.push_back(&player);
        }
    }
    std::ranges::stable_sort(pitchers, {}, &PlayerRecord::iAppearanceOrder);
    return pitchers;
}

const PitchingTotals& GetGameLine(const PlayerRecord* pPitcher)
{
    return BoxScore_GetGamePitching(pPitcher->id);
}

// The season's record is taken as it was before this game, so each decision adds 1 to it: a winner
// who stood at 10-4 gets " (W, 11-4)", or just " (W)" where there are no season totals.
std::string FormatDecisions(const PlayerRecord* pPitcher, const PitchingTotals& game, const PitchingTotals& season)
{
    const auto is = [pPitcher](const PlayerRecord* pChosen) {
        // Win, loss and save are shown once the game is over. Blown saves and holds come from the
        // pitcher's own line and show during the game as well.
        return Game_IsOver() && Player_GetId(pChosen) == pPitcher->id;
    };
    using Record = std::string (*)(const PitchingTotals& season);
    const struct {
        bool bEarned;
        const char* pszMark;
        Record record;
    } decisions[] = {
        {is(g_scoring.pWinningPitcher), "W",
         [](const PitchingTotals& s) { return Text_Format("%.0f-%.0f", s.fWins + 1, s.fLosses); }},
        {is(g_scoring.pLosingPitcher), "L",
         [](const PitchingTotals& s) { return Text_Format("%.0f-%.0f", s.fWins, s.fLosses + 1); }},
        {is(g_scoring.pSavingPitcher), "S", [](const PitchingTotals& s) { return Text_Format("%.0f", s.fSaves + 1); }},
        {game.fBlownSaves > 0, "BS", [](const PitchingTotals& s) { return Text_Format("%.0f", s.fBlownSaves + 1); }},
        {game.fHolds > 0, "H", [](const PitchingTotals& s) { return Text_Format("%.0f", s.fHolds + 1); }},
    };
    std::string text;
    for (const auto& [bEarned, pszMark, record] : decisions) {
        if (bEarned) {
            text += Text_Format(" (%s%s)", pszMark, BoxScore_HasSeasonTotals() ? (", " + record(season)).c_str() : "");
        }
    }
    return text;
}

/// The pitcher's name and his decisions, with a space left before the innings: a name too long for both gives way
/// to its first initial, then loses its end.
std::string PitcherCell(const PlayerRecord* pPitcher, const std::string& decisions)
{
    // Decisions such as " (W, 11-4)" take 10 characters and leave 32 - 1 - 10 = 21 for the name.
    // The inner minimum keeps the unsigned subtraction from wrapping when the decisions alone are
    // longer than the cell.
    const std::size_t nRoom = PITCHER_COLUMN - 1 - std::min(decisions.size(), PITCHER_COLUMN - 1);
    std::string name = BoxScore_FullName(pPitcher->id);
    if (name.size() > nRoom && pPitcher->achFirstName[0] != '\0') {
        name = Text_Format("%c. %s", pPitcher->achFirstName[0], pPitcher->achLastName);
    }
    name.resize(std::min(name.size(), nRoom));
    return FitColumn(name + decisions, PITCHER_COLUMN, false);
}

std::string FormatInningsPitched(int nOuts)
{
    constexpr const char* THIRDS[] = {"", " 1/3", " 2/3"};
    const int nWhole = nOuts / OUTS_PER_HALF_INNING;
    // 22 outs give "7 1/3". With less than one inning a blank stands for the whole number, so 2
    // outs give "  2/3", as wide as the others, and no outs give "0".
    return (nWhole > 0 || nOuts == 0 ? std::to_string(nWhole) : " ") + THIRDS[nOuts % OUTS_PER_HALF_INNING];
}

float GetEarnedRunAverage(const PitchingTotals& line)
{
    if (line.fOuts == 0) {
        // Earned runs without an out have no finite average; 99.99 stands for it and still fits
        // the five places of the column.
        return line.fEarnedRuns > 0 ? 99.99f : 0.0f;
    }
    // 3 earned runs in 22 outs: 3 * 27 / 22 = 3.68.
    return line.fEarnedRuns * OUTS_PER_NINE_INNINGS / line.fOuts;
}

// The last batter starts as NO_PLAYER, so a pitcher's first pitch to a real batter counts as a new
// one.
struct BattersFaced {
    int idPitcher = NO_PLAYER;
    int idLastBatter = NO_PLAYER;
    int nBatters = 0;
};

/// A pitcher faces a new batter at each of his pitches to another man than at his last.
class BattersFacedTally {
public:
    BattersFacedTally(std::span<const GameEvent* const> pitches, int iInning)
    {
        for (const GameEvent* pPitch : pitches) {
            // The pitches must come in the order of the log. Batters 5, 5, 8, 5 count as three,
            // since the change of man is what is counted; the last batter is kept for each
            // pitcher, so another man's pitches in between do not matter.
            if (iInning == ANY_INNING || pPitch->iInning == iInning) {
                BattersFaced& pitcher = Find(pPitch->idPlayerA);
                pitcher.nBatters += pPitch->idPlayerB != pitcher.idLastBatter;
                pitcher.idLastBatter = pPitch->idPlayerB;
            }
        }
    }

    int Of(const PlayerRecord* pPitcher) const
    {
        const auto found = std::ranges::find(m_pitchers, pPitcher->id, &BattersFaced::idPitcher);
        return found == m_pitchers.end() ? 0 : found->nBatters;
    }

private:
    BattersFaced& Find(int idPitcher)
    {
        const auto found = std::ranges::find(m_pitchers, idPitcher, &BattersFaced::idPitcher);
        // The reference holds until the next new pitcher is added, which may move the vector's
        // elements; the constructor is done with it before then.
        return found != m_pitchers.end() ? *found : m_pitchers.emplace_back(BattersFaced{.idPitcher = idPitcher});
    }

    std::vector<BattersFaced> m_pitchers; ///< Few: those who pitched.
};

template <class Format>
void WriteCounts(BoxScorePage& page, const char* pszLabel, const Format& format)
{
    page.ShowHeading();
    BoxScore_Emit(page, pszLabel);
    // Set once for both sides, so a semicolon also parts the last home pitcher from the first
    // visiting one.
    const char* pszSeparator = "";
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        for (const PlayerRecord* pPitcher : ListPitchers(iSide)) {
            BoxScore_Emit(page, pszSeparator + std::string(Text_View(pPitcher->achLastName)) + " " + format(pPitcher));
            pszSeparator = "; ";
        }
    }
    BoxScore_Emit(page, ".  ");
}

} // namespace

void BoxScore_WriteLineScore(BoxScorePage& page)
{
    const GameRecord& game = *g_pGame;
    // At least the scheduled innings get a column, even if fewer were played; extra innings add
    // theirs.
    const int nInnings = std::max(game.settings.iInnings, game.iInning);
    // CBoxScore_Dialog looks for "FINAL " and "IN PROGRESS" to find the box score of a game
    // outside the season, so a change of these words must be made there too.
    const std::string final = nInnings == game.settings.iInnings ? "FINAL" : Text_Format("FINAL IN %i", nInnings);
    page.Print("%-18s", Game_IsOver() ? final.c_str() : "IN PROGRESS");
    for (int iInning = 1; iInning <= nInnings; ++iInning) {
        page.Print("%2i%s", iInning, GetGapAfter(iInning));
    }
    BoxScore_Emit(page, "    R  H  E\n\n");

    for (const int iSide : {SIDE_VISITORS, SIDE_HOME}) {
        const TeamBlock& team = game.aTeams[iSide];
        page.Print("%-18s", BoxScore_TeamName(game, iSide, LINE_SCORE_NAME_CHARS).c_str());
        for (int iInning = 1; iInning <= nInnings; ++iInning) {
            BoxScore_Emit(page, FormatInningCell(iSide, iInning) + GetGapAfter(iInning));
        }
        page.Print("  %3i%3i%3i\n", game.aiRuns[iSide], team.nHits, team.nErrors);
        if (game.bNetwork) {
            // Slot 0 is whoever sits at this machine, so the side's own player is found through its remote flag.
            page.Print("  (%s)\n", Net_GetPlayerName(team.bRemoteSide ? 1 : 0));
        }
    }
    BoxScore_Emit(page, "\n");
}

void BoxScore_WriteBattingTable(BoxScorePage& page, int iSide)
{
    const TeamBlock& team = g_pGame->aTeams[iSide];
    page.Print("\n%-28s AB  R  H BI BB SO LO   AVG\n\n", BoxScore_TeamName(*g_pGame, iSide).c_str());
    BattingTotals sum;
    int nLeftOnBase = 0;
    for (const PlayerRecord* pBatter : ListBatters(team)) {
        // The player's place in the roster is also his place in the box score's notes, so pBatter
        // must point into team.aPlayers and not at a copy.
        const BoxScorePlayerNotes& notes = g_boxScore.aaPlayers[iSide][pBatter - team.aPlayers];
        const BattingTotals& line = BoxScore_GetGameBatting(pBatter->id);
        // A fraction in the key marks a substitute, whose name is indented by two.
        const bool bSubstitute = pBatter->fBattingOrderKey != std::floor(pBatter->fBattingOrderKey);
        BattingTotals season = BoxScore_GetSeasonBatting(pBatter->id);
        WriteBattingCells(page, (bSubstitute ? "  " : "") + BoxScore_FullName(pBatter->id) + notes.achPositions, line,
                          notes.nLeftOnBase);
        // The average is the season's with this game included, while the counts before it are this
        // game's alone.
        BoxScore_Emit(page, " " + FormatAverage(season += line) + "\n");
        sum += line;
        nLeftOnBase += notes.nLeftOnBase;
    }
    BoxScore_Emit(page, "\n");
    WriteBattingCells(page, "TOTALS:", sum, nLeftOnBase);
    BoxScore_Emit(page, "\n\n\n");
}

void BoxScore_WritePitchingTable(BoxScorePage& page, int iSide)
{
    page.Print("\n%-30s   IP     H  R ER BB SO HR   ERA\n\n", BoxScore_TeamName(*g_pGame, iSide).c_str());
    for (const PlayerRecord* pPitcher : ListPitchers(iSide)) {
        const PitchingTotals& line = GetGameLine(pPitcher);
        PitchingTotals season = BoxScore_GetSeasonPitching(pPitcher->id);
        BoxScore_Emit(page,
                      PitcherCell(pPitcher, FormatDecisions(pPitcher, line, season)) +
                          FitColumn(FormatInningsPitched(static_cast<int>(line.fOuts)), INNINGS_PITCHED_COLUMN, false) +
                          FormatCounts({line.fHits, line.fRuns, line.fEarnedRuns, line.fWalks, line.fStrikeouts,
                                        line.fHomeRuns}) +
                          Text_Format(" %5.2f\n", GetEarnedRunAverage(season += line)));
    }
    BoxScore_Emit(page, "\n");
}

void BoxScore_WriteBattersFaced(BoxScorePage& page, std::span<const GameEvent* const> pitches)
{
    BoxScore_BeginWrap(page);
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        // Adds up the outs in the order the pitchers appeared, which tells how far the game had
        // come when each one left.
        int nTeamOuts = 0;
        for (const PlayerRecord* pPitcher : ListPitchers(iSide)) {
            const int nOuts = static_cast<int>(GetGameLine(pPitcher).fOuts);
            nTeamOuts += nOuts;
            const bool bStillPitching = pPitcher->iStatus == STATUS_IN_GAME && !Game_IsOver();
            // Tells of a pitcher who retired nobody in the inning he left. If the club's outs do
            // not come to whole innings after a man with outs of his own, he is passed over. One
            // who is still pitching may yet get an out.
            if (bStillPitching || (nOuts > 0 && nTeamOuts % OUTS_PER_HALF_INNING != 0)) {
                continue;
            }
            // After 18 outs the next inning is 18 / 3 + 1 = 7, so a starter who then pitched to
            // two men is told as "pitched to 2 batters in the 7th".
            const int iInning = nTeamOuts / OUTS_PER_HALF_INNING + 1;
            // A pitcher without an out has all his batters counted; another has those of the
            // inning after his last out. If there were none, as after a complete game, nothing is
            // printed.
            if (const int nBatters = BattersFacedTally(pitches, nOuts > 0 ? iInning : ANY_INNING).Of(pPitcher)) {
                page.Print("%s pitched to %i batter%s in the %s.  ", pPitcher->achLastName, nBatters,
                           nBatters > 1 ? "s" : "", BoxScore_Ordinal(iInning).c_str());
            }
        }
    }
    BoxScore_EndWrap(page);
}

void BoxScore_WritePitchingCounts(BoxScorePage& page, std::span<const GameEvent* const> pitches)
{
    WriteCounts(page, "Pitches-Strikes:  ", [](const PlayerRecord* pPitcher) {
        // Each pitch not counted as a ball goes down as a strike: 95 thrown with 33 balls print as
        // "95-62".
        return Text_Format("%i-%i", pPitcher->nPitchesThrown, pPitcher->nPitchesThrown - pPitcher->nBallsThrown);
    });
    WriteCounts(page, "Ground balls-Fly balls:  ", [](const PlayerRecord* pPitcher) {
        return Text_Format("%i-%i", pPitcher->nGroundBalls, pPitcher->nFlyBalls);
    });
    // Tallied once for the whole game, before WriteCounts asks for each pitcher's number.
    const BattersFacedTally battersFaced(pitches, ANY_INNING);
    WriteCounts(page, "Batters faced:  ", [&battersFaced](const PlayerRecord* pPitcher) {
        return std::to_string(battersFaced.Of(pPitcher));
    });
}
