/*
 * Turns a club's pitching staff or stored lineups into a report, as fixed-width text or as an HTML
 * page. Statistics come from g_season for the year, hand and level of a StaffReportChoice;
 * RotationCells and LineupCells turn one player's totals into strings, PitcherSection and
 * LineupSection gather the rows, and FormatSections lays them out. Cells meet their columns by
 * position alone, so a column table and the function that fills its rows must change together.
 */
#include "shell/lineups/StaffReports.h"

#include "app/Exports.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "game/Sides.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "shell/lineups/Rotation.h"

#include <cmath>
#include <span>

namespace {

struct Column {
    const char* pszTitle;
    int iWidth;
    bool bLeft = false; ///< Otherwise the cell ends where the title does.
};

// RotationCells returns its cells in this order. A new column needs its cell at the same place
// there, or the values after it move under the wrong titles.
constexpr Column ROTATION_COLUMNS[] = {
    {"Name", 30, true}, {"B-T", 4}, {"W", 4},  {"L", 4},   {"ERA", 6}, {"IP", 7},  {"K", 5},   {"BB", 5},
    {"H", 5},           {"G", 5},   {"GS", 5}, {"SHO", 4}, {"S", 4},   {"BS", 4},  {"2B", 5},  {"3B", 5},
    {"HR", 5},          {"BK", 4},  {"WP", 4}, {"SB", 5},  {"CS", 5},  {"AVG", 6}, {"OBP", 6}, {"SLG", 6},
};

constexpr Column LINEUP_COLUMNS[] = {
    {"Name", 30, true}, {"POS", 5, true}, {"B-T", 3, true}, {"AVG", 6}, {"HR", 5}, {"SB", 5}, {"CS", 5},  {"OBP", 7},
    {"SLG", 6},         {"AB", 5},        {"H", 5},         {"2B", 5},  {"3B", 5}, {"R", 5},  {"RBI", 5},
};

constexpr const char* LEVEL_NAMES[] = {"Majors", "AAA", "AA", "Rookie-A"};
// The leading blanks let Shell_RotationReportTitle join these straight onto the club's name;
// LINEUP_PERIODS has none because it follows "Stats: ".
constexpr const char* ROTATION_PERIODS[] = {" Career", " Last Season", " Current Season"};
constexpr const char* LINEUP_PERIODS[] = {"Career", "Last Year", "Current Year"};
constexpr const char* SPLITS[] = {" vs. Left", " vs. Right", " Combined"};

constexpr struct {
    TeamLineupIndex iLineup;
    const char* pszTitle;
} MAJORS_LINEUPS[] = {
    {LINEUP_VS_LEFT, " Lineup vs. Left"},
    {LINEUP_VS_RIGHT, " Lineup vs. Right"},
    {LINEUP_VS_LEFT_DH, " Lineup vs. Left with DH"},
    {LINEUP_VS_RIGHT_DH, " Lineup vs. Right with DH"},
};

using Cells = std::vector<std::string>;

// Pads each cell to its column and joins them. A left-aligned cell is also cut at the width, so a
// long name can't shift the row; a right-aligned one is printed whole and pushes the rest along if
// it is too long. The loop ends with the shorter of the two lists.
std::string AlignCells(std::span<const Column> columns, const Cells& cells)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i) {
        const int iWidth = columns[i].iWidth;
        line += columns[i].bLeft ? Text_Format("%-*.*s", iWidth, iWidth, cells[i].c_str())
                                 : Text_Format("%*s", iWidth, cells[i].c_str());
    }
    return line;
}

Cells Titles(std::span<const Column> columns)
{
    Cells titles;
    for (const Column& column : columns)
        titles.emplace_back(column.pszTitle);
    return titles;
}

std::string Count(float fValue)
{
    return Text_Format("%.0f", fValue);
}

std::string NameOf(const PlayerRecord& player)
{
    return Text_Format("%s, %s", player.achLastName, player.achFirstName);
}

std::string BatsThrows(const PlayerRecord& player)
{
    const char* pszBats = player.iBats == HAND_LEFT ? "L" : player.iBats == HAND_SWITCH ? "S" : "R";
    return std::string(pszBats) + (player.iThrows == HAND_LEFT ? "-L" : "-R");
}

// Gives 0 for an empty or negative base instead of dividing by it, and raises a negative rate to
// 0.
float Share(float fCount, float fOf)
{
    return fOf > 0 ? std::max(fCount / fOf, 0.0f) : 0.0f;
}

int PeriodYear(int iPeriod)
{
    return Shell_RosterPeriodYear(iPeriod);
}

// Clamps the index to the table, so a choice outside it takes the nearest entry: 5 in the three
// SPLITS gives the last. This covers the wording only; the statistics calls get the choice as it
// is.
template <class T, std::size_t N>
const T& Pick(const T (&table)[N], int i)
{
    return table[std::clamp<int>(i, 0, N - 1)];
}

std::string TeamName(int iTeam)
{
    return Season_ClubName(g_season, iTeam);
}

/// A section of the report: its title, the heading line and one line for each of its rows, or a table of them.
struct Section {
    std::string title;
    std::vector<Cells> lines; ///< One row of cells; a single cell stands alone.
};

// Builds the text and the page body side by side from the same rows, then returns one of them. The
// heading is used by the page alone; the text starts with the lead. A section without rows still
// gets its column titles.
std::string FormatSections(std::string_view heading, std::string_view lead, std::span<const Column> columns,
                           const std::vector<Section>& sections, bool bHtml, bool bSpacedLines)
{
    std::string text, body = "<p>" + Html_Escape(lead) + "</p>\n";
    text += std::string(lead) + "\n\n";
    for (const Section& section : sections) {
        if (!section.title.empty()) {
            text += section.title + "\n\n";
            body += "<h2>" + Html_Escape(Text_Trim(section.title)) + "</h2>\n";
        }
        text += AlignCells(columns, Titles(columns)) + "\n\n";
        // The titles become the table's first row. Cells are trimmed for the page, because padding
        // such as the blank from Shell_FormatRate matters only in fixed-width text.
        std::vector<Cells> table = {Titles(columns)};
        for (const Cells& cells : section.lines) {
            // A single cell, such as the one LineupCells gives for an empty spot, bypasses the
            // columns; AlignCells would cut it to the width of the name.
            text += (cells.size() == 1 ? cells[0] : AlignCells(columns, cells)) + (bSpacedLines ? "\n\n" : "\n");
            Cells trimmed;
            for (const std::string& cell : cells)
                trimmed.emplace_back(Text_Trim(cell));
            table.push_back(std::move(trimmed));
        }
        text += bSpacedLines ? "\n\n" : "\n";
        body += Html_FormatTable(table);
    }
    return bHtml ? Html_FormatPage(heading, body) : text;
}

Cells RotationCells(const PlayerRecord& pitcher, const PitchingTotals& t)
{
    // The batting rates against a pitcher are worked out from hits and outs. With 10 hits and 30
    // outs the average is 10 / 40 = .250; 5 walks make the on-base rate 15 / 45 = .333.
    const float fFaced = t.fHits + t.fOuts;
    // Each hit counts one base and the extra bases are added on top. Ten hits with 2 doubles, 1
    // triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases.
    const float fBases = t.fHits + t.fDoubles + 2 * t.fTriples + 3 * t.fHomeRuns;
    return {NameOf(pitcher),
            BatsThrows(pitcher),
            Count(t.fWins),
            Count(t.fLosses),
            Shell_FormatEra(t.fEarnedRuns, t.fOuts),
            Text_Format("%.1f", Shell_InningsPitched(t.fOuts)),
            Count(t.fStrikeouts),
            Count(t.fWalks),
            Count(t.fHits),
            Count(t.fGames),
            Count(t.fGamesStarted),
            Count(t.fShutouts),
            Count(t.fSaves),
            Count(t.fBlownSaves),
            Count(t.fDoubles),
            Count(t.fTriples),
            Count(t.fHomeRuns),
            Count(t.fBalks),
            Count(t.fWildPitches),
            Count(t.fStolenBases),
            Count(t.fCaughtStealing),
            Shell_FormatRate(Share(t.fHits, fFaced)),
            Shell_FormatRate(Share(t.fWalks + t.fHits, t.fWalks + fFaced)),
            Shell_FormatRate(Share(fBases, fFaced))};
}

Section PitcherSection(const char* pszTitle, PlayerRows rows, const StaffReportChoice& choice)
{
    Section section{pszTitle, {}};
    for (const CPlayerListRow& row : rows) {
        const PlayerRecord* pPitcher = row.pSource;
        if (!pPitcher || !Player_IsPitcher(pPitcher))
            continue;
        const PitchingTotals totals = Stats_GetPitching(&g_season.playerStats, pPitcher->id, PeriodYear(choice.iPeriod),
                                                        choice.iHand, choice.iLevel);
        section.lines.push_back(RotationCells(*pPitcher, totals));
    }
    return section;
}

// pPlayer may be null; the spot then becomes a single-cell row. Only a pitcher's spot with no id
// gets the pitcher text, while an id that isn't found on the roster shows as empty, whatever the
// position.
Cells LineupCells(const SeasonLineupSpot& spot, const PlayerRecord* pPlayer, const StaffReportChoice& choice)
{
    if (!pPlayer)
        return {spot.iPosition == POSITION_PITCHER && spot.id == NO_PLAYER ? std::string(PITCHER_SLOT_ROW)
                                                                           : std::string(EMPTY_ROW)};
    const BattingTotals t =
        Stats_GetBatting(&g_season.playerStats, pPlayer->id, PeriodYear(choice.iPeriod), choice.iHand, choice.iLevel);
    const float fBases = t.fHits + t.fDoubles + 2 * t.fTriples + 3 * t.fHomeRuns;
    const bool bBatted = t.fAtBats > 0;
    return {Shell_FormatPlayerName(pPlayer),
            Shell_GetPositionText(spot.iPosition),
            BatsThrows(*pPlayer),
            Shell_FormatRate(bBatted ? Share(t.fHits, t.fAtBats) : 0),
            Count(t.fHomeRuns),
            Count(t.fStolenBases),
            Count(t.fCaughtStealing),
            Shell_FormatRate(bBatted ? Share(t.fHits + t.fWalks, t.fAtBats + t.fWalks) : 0),
            Shell_FormatRate(bBatted ? Share(fBases, t.fAtBats) : 0),
            Count(t.fAtBats),
            Count(t.fHits),
            Count(t.fDoubles),
            Count(t.fTriples),
            Count(t.fRuns),
            Count(t.fRunsBattedIn)};
}

Section LineupSection(const char* pszTitle, int iLineup, const StaffReportChoice& choice)
{
    const TeamRecord& team = g_season.aTeams[choice.iTeam];
    Section section{pszTitle, {}};
    for (const SeasonLineupSpot& spot : team.aLineups[iLineup]) {
        const PlayerRecord* pPlayer = nullptr;
        // An empty spot skips the roster search. A negative slot, from either cause, leaves the
        // player null and LineupCells writes the row for it, so the section keeps one row for each
        // spot.
        if (const int iSlot = spot.id == NO_PLAYER ? -1 : Team_FindRosterSlot(&team, spot.id); iSlot >= 0)
            pPlayer = team.apRoster[iSlot];
        section.lines.push_back(LineupCells(spot, pPlayer, choice));
    }
    return section;
}

} // namespace

// The digit after the point counts thirds of an inning, not tenths, so the result is for display
// and can't be summed or divided. Outs are first rounded to a whole number and kept from going
// below zero.
float Shell_InningsPitched(float fOuts)
{
    const int nOuts = std::max(static_cast<int>(std::lround(fOuts)), 0);
    const int nWholeInnings = nOuts / OUTS_PER_HALF_INNING;
    const int nThirds = nOuts % OUTS_PER_HALF_INNING;
    return static_cast<float>(nWholeInnings) + static_cast<float>(nThirds) * 0.1f;
}

// Earned runs per 27 outs, or nine innings: 4 runs in 18 outs give 4 * 27 / 18 = 6.00. The exact
// comparison with zero works because a negative quotient is raised to exactly 0 too.
std::string Shell_FormatEra(float fEarnedRuns, float fOuts)
{
    const float fEra = fOuts > 0 ? std::max(fEarnedRuns * 27 / fOuts, 0.0f) : fEarnedRuns > 0 ? 99.99f : 0.0f;
    return fEra == 0 ? "--.--" : Text_Format("%0.2f", fEra);
}

std::string Shell_FormatRate(float fRate)
{
    std::string text = Text_Format("%0.3f", std::max(fRate, 0.0f));
    if (text.starts_with('0'))
        text[0] = ' ';
    return text;
}

std::string Shell_RotationHeaderLine()
{
    return AlignCells(ROTATION_COLUMNS, Titles(ROTATION_COLUMNS));
}

std::string Shell_FormatRotationLine(const PlayerRecord& pitcher, const PitchingTotals& totals)
{
    return AlignCells(ROTATION_COLUMNS, RotationCells(pitcher, totals));
}

std::string Shell_RotationReportTitle(const StaffReportChoice& choice)
{
    return std::string(Pick(LEVEL_NAMES, choice.iLevel)) + " Pitching Rotation for " + TeamName(choice.iTeam) +
           Pick(ROTATION_PERIODS, choice.iPeriod) + Pick(SPLITS, choice.iHand);
}

std::string Shell_FormatRotationReport(const StaffReportChoice& choice, PlayerRows starters, PlayerRows relievers,
                                       PlayerRows closer, bool bHtml)
{
    const std::string lead = Text_Format("%s Pitching Rotation, %s, %s", Pick(LEVEL_NAMES, choice.iLevel),
                                         Pick(ROTATION_PERIODS, choice.iPeriod), Pick(SPLITS, choice.iHand));
    const std::vector<Section> sections = {PitcherSection("Starting Rotation:", starters, choice),
                                           PitcherSection("Relievers:", relievers, choice),
                                           PitcherSection("Closer:", closer, choice)};
    return FormatSections("Rotation for " + TeamName(choice.iTeam), lead, ROTATION_COLUMNS, sections, bHtml, true);
}

std::string Shell_LineupsHeaderLine()
{
    return AlignCells(LINEUP_COLUMNS, Titles(LINEUP_COLUMNS));
}

std::string Shell_LineupsReportTitle(const StaffReportChoice& choice)
{
    if (choice.iLevel == LEVEL_MAJORS)
        return "Majors lineups for " + TeamName(choice.iTeam);
    return std::string(Pick(LEVEL_NAMES, choice.iLevel)) + " lineup for " + TeamName(choice.iTeam);
}

std::string Shell_FormatLineupsReport(const StaffReportChoice& choice, bool bHtml)
{
    const std::string lead = std::string("Stats: ") + Pick(LINEUP_PERIODS, choice.iPeriod) + Pick(SPLITS, choice.iHand);
    std::vector<Section> sections;
    if (choice.iLevel == LEVEL_MAJORS) {
        for (const auto& [iLineup, pszTitle] : MAJORS_LINEUPS)
            sections.push_back(LineupSection(pszTitle, iLineup, choice));
    } else {
        // The minor lineups are expected to follow LINEUP_AAA in the order of the levels, so level
        // 2 reads LINEUP_AAA + 1. The clamp holds other values to these three. With an empty title
        // FormatSections leaves out the section heading.
        sections.push_back(LineupSection("", LINEUP_AAA + std::clamp(choice.iLevel, 1, 3) - 1, choice));
    }
    return FormatSections("Lineups for " + TeamName(choice.iTeam), lead, LINEUP_COLUMNS, sections, bHtml, false);
}
