/*
 * Prints a club's roster as fixed-width text or a web page, and its scouting grades as text. For
 * the roster, the chosen panels become a sorted list of levels, and each level gives a batting and
 * a pitching table of cells. Both forms are built from those same cells, so they show the same
 * figures. The scouting report goes through the club's levels directly and needs no panels.
 */
#include "shell/rosters/RosterExport.h"

#include "app/Exports.h"
#include "base/Text.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"
#include "shell/rosters/RosterMoves.h"
#include "shell/rosters/RosterRows.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int NAME_WIDTH = 30;

/// Blank lines that start the second level on a page of its own.
constexpr int LINES_TO_NEXT_PAGE = 23;

/// A column of the printout: right-aligned in its width, one blank before it.
struct ExportColumn {
    const char* pszTitle;
    // A minimum and not a limit: a longer value is printed whole and pushes the rest of its line
    // to the right.
    int iWidth;
    StatColumn kind;
};

// With the 30 characters of the name and a blank before each column, a batting line is 118
// characters wide. The pitching table below comes to 144.
constexpr ExportColumn BATTING_COLUMNS[] = {
    {"POS", 3, STATCOL_POS},     {"B-T", 3, STATCOL_BATS_THROWS}, {"AVG", 5, STATCOL_AVG},
    {"HR", 4, STATCOL_HR},       {"SB", 4, STATCOL_SB},           {"CS", 4, STATCOL_CS},
    {"OBP", 5, STATCOL_OBP},     {"SLG", 5, STATCOL_SLG},         {"AB", 4, STATCOL_AB},
    {"H", 4, STATCOL_H},         {"2B", 4, STATCOL_DOUBLES},      {"3B", 4, STATCOL_TRIPLES},
    {"R", 4, STATCOL_R},         {"RBI", 4, STATCOL_RBI},         {"BB", 4, STATCOL_BB},
    {"K", 4, STATCOL_K_BATTING}, {"OPS", 6, STATCOL_OPS_BATTING},
};

constexpr ExportColumn PITCHING_COLUMNS[] = {
    {"B-T", 3, STATCOL_BATS_THROWS}, {"W", 3, STATCOL_W},        {"L", 3, STATCOL_L},
    {"ERA", 6, STATCOL_ERA},         {"IP", 6, STATCOL_IP},      {"K", 4, STATCOL_K_PITCHING},
    {"BB", 4, STATCOL_BB},           {"H", 4, STATCOL_H},        {"G", 4, STATCOL_G},
    {"GS", 4, STATCOL_GS},           {"SHO", 3, STATCOL_SHO},    {"S", 3, STATCOL_S},
    {"BS", 3, STATCOL_BS},           {"2B", 4, STATCOL_DOUBLES}, {"3B", 4, STATCOL_TRIPLES},
    {"HR", 4, STATCOL_HR},           {"BK", 3, STATCOL_BK},      {"WP", 3, STATCOL_WP},
    {"SB", 4, STATCOL_SB},           {"CS", 4, STATCOL_CS},      {"AVG", 5, STATCOL_AVG},
    {"OBP", 5, STATCOL_OBP},         {"SLG", 5, STATCOL_SLG},
};

// Indexed by the clamped period and hand of the export; the leading blank separates them in the
// caption, as in "Roster: AAA Career vs. Left".
constexpr const char* PERIOD_LABELS[] = {" Career", " Last Season", " Current Season"};
constexpr const char* HAND_LABELS[] = {" vs. Left", " vs. Right", " Combined"};

const char* LevelName(int iLevel)
{
    switch (iLevel) {
    case LEVEL_MAJORS: return "Majors";
    case LEVEL_AAA: return "AAA";
    case LEVEL_AA: return "AA";
    case LEVEL_ROOKIE: return "Rookie-A";
    case LEVEL_INACTIVE: return "Inactive";
    default: return "Disabled";
    }
}

/// What the lists show, but for an earned run average of nothing, which reads as no average at all.
std::string CellText(const CPlayerListRow& row, StatColumn kind)
{
    if (kind == STATCOL_ERA && row[STATCOL_ERA] <= 0)
        return "--.--";
    // Innings are no rate: two outs read "0.2", not a fraction.
    if (kind == STATCOL_IP)
        return Text_Format("%.1f", row[STATCOL_IP]);
    // The list's text is trimmed because FormatFixed does its own padding, and a web table needs
    // none.
    return std::string(Text_Trim(row.GetText(kind)));
}

// The name is cell 0 of a line, so the value of column i is cell i + 1.
struct Table {
    std::vector<std::vector<std::string>> cells; ///< The heading first.
};

Table MakeTable(std::span<const ExportColumn> columns, const std::vector<CPlayerListRow>& rows)
{
    Table table;
    table.cells.push_back({"Name"});
    for (const ExportColumn& column : columns)
        table.cells.front().push_back(column.pszTitle);
    for (const CPlayerListRow& row : rows) {
        std::vector<std::string>& line = table.cells.emplace_back();
        line.push_back(row.GetText(STATCOL_PLAYER));
        for (const ExportColumn& column : columns)
            line.push_back(CellText(row, column.kind));
    }
    return table;
}

// Must get the same columns that made the table, since it reads a cell for each of them. Names are
// padded or cut to 30 characters: one of 34 loses its last four. The heading is followed by a
// blank line.
std::string FormatFixed(std::span<const ExportColumn> columns, const Table& table)
{
    std::string text;
    for (std::size_t iLine = 0; iLine < table.cells.size(); iLine++) {
        const std::vector<std::string>& line = table.cells[iLine];
        text += Text_Format("%-*.*s", NAME_WIDTH, NAME_WIDTH, line[0].c_str());
        for (std::size_t i = 0; i < columns.size(); i++)
            text += Text_Format(" %*s", columns[i].iWidth, line[i + 1].c_str());
        text += iLine == 0 ? "\n\n" : "\n";
    }
    return text;
}

// Two panels can show the same level, which should print once. Sorting comes first because unique
// drops only neighbouring duplicates: levels 2, 0, 2 become 0, 2.
std::vector<int> ShownLevels(const RosterExportChoice& choice)
{
    std::vector<int> levels;
    for (const int iPanel : choice.aiPanels)
        levels.push_back(Shell_PanelLevel(iPanel));
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

// The collecting call takes no club, so the club is passed through the global pCurrentSeasonTeam.
// It still points to this club afterwards.
std::vector<PlayerRecord*> PlayersAt(int iTeam, int iLevel, CollectKind kind)
{
    pCurrentSeasonTeam = &g_season.aTeams[iTeam];
    return Shell_CollectLevelPlayers(iLevel, kind);
}

// The order of SHOWN is the order of the numbers on the line. Each is left-aligned to three
// characters with a blank after it, so grades 7 and 85 read "7   85  ".
std::string Grades(const PlayerRecord* pPlayer)
{
    std::int8_t aiGrades[NUM_GRADES];
    Player_ComputeGrades(pPlayer, aiGrades);
    constexpr PlayerGrade SHOWN[] = {GRADE_HITTING,   GRADE_POWER, GRADE_EYE,      GRADE_ARM,     GRADE_CONTROL,
                                     GRADE_ENDURANCE, GRADE_STUFF, GRADE_FIELDING, GRADE_RUNNING, GRADE_ARM};
    std::string text;
    for (const PlayerGrade grade : SHOWN)
        text += Text_Format("%-3d ", aiGrades[grade]);
    return text;
}

} // namespace

std::string Shell_FormatRosterExport(const RosterExportChoice& choice, bool bHtml)
{
    const std::string teamName = Season_ClubName(g_season, choice.iTeam);
    // Both values index the label arrays, so a choice out of range is brought to the nearest
    // label: period 5 prints as the current season.
    const int iPeriod = std::clamp(choice.iPeriod, 0, 2), iHand = std::clamp(choice.iHand, 0, 2);
    const int iYear = Shell_RosterPeriodYear(iPeriod);
    std::string text, body;
    bool bFirst = true;
    for (const int iLevel : ShownLevels(choice)) {
        // Players off the playing levels are printed with their major-league numbers.
        const int iStatsLevel = iLevel <= LEVEL_ROOKIE ? iLevel : LEVEL_MAJORS;
        const RosterStats stats{.iYear = iYear, .iHand = iHand, .iLevel = iStatsLevel};
        // PlayersAt runs separately for batters and pitchers, and the flag after it tells the row
        // maker which of the two it gets.
        const Table batting = MakeTable(
            BATTING_COLUMNS, Shell_MakeRosterRows(PlayersAt(choice.iTeam, iLevel, COLLECT_BATTERS), false, stats));
        const Table pitching = MakeTable(
            PITCHING_COLUMNS, Shell_MakeRosterRows(PlayersAt(choice.iTeam, iLevel, COLLECT_PITCHERS), true, stats));
        const std::string caption =
            std::string("Roster: ") + LevelName(iLevel) + PERIOD_LABELS[iPeriod] + HAND_LABELS[iHand];
        text += caption + "\n\n\n" + FormatFixed(BATTING_COLUMNS, batting) + "\n\n\n" +
                FormatFixed(PITCHING_COLUMNS, pitching);
        // The exchange yields true on the first pass only, so the blank lines follow the first
        // level and no later one.
        if (std::exchange(bFirst, false))
            text += std::string(LINES_TO_NEXT_PAGE, '\n');
        body += "<h2>" + Html_Escape(caption) + "</h2>\n" + Html_FormatTable(batting.cells) + "<p></p>\n" +
                Html_FormatTable(pitching.cells);
    }
    return bHtml ? Html_FormatPage("Rosters for " + teamName, body) : text;
}

std::string Shell_FormatTeamScoutingReport(int iTeam)
{
    constexpr const char* LEVEL_TEXTS[] = {"Majors  ", "AAA     ", "AA      ", "Rookie  ",
                                           "Cut     ", "Any     ", "Inactive", "Disabled"};
    std::string text = "Name                          Age Pos Level   HFA Pow Eye PAS Ctl End Stf Fld Run Arm\n";
    for (int iLevel = LEVEL_MAJORS; iLevel <= LEVEL_DISABLED; iLevel++) {
        // LEVEL_ANY lies inside the range without being a level of its own. Its entry in
        // LEVEL_TEXTS must stay all the same, as the array is indexed by level and the two after
        // it would move.
        if (iLevel == LEVEL_ANY)
            continue;
        for (const PlayerRecord* pPlayer : Team_GetPlayers(&g_season.aTeams[iTeam], iLevel)) {
            const std::string name =
                std::string(Text_View(pPlayer->achLastName)) + ", " + std::string(Text_View(pPlayer->achFirstName));
            const char* pszPosition = Shell_GetPositionText(pPlayer->iMainPosition);
            // The name takes 29 characters and the blank after it makes 30. A player whose
            // position text is empty is printed as "DH".
            text += Text_Format("%-*.*s %-3d %-3s %s ", NAME_WIDTH - 1, NAME_WIDTH - 1, name.c_str(), pPlayer->iAge,
                                *pszPosition ? pszPosition : "DH", LEVEL_TEXTS[iLevel]);
            text += Grades(pPlayer) + "\n";
        }
    }
    return text;
}
