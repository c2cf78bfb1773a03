/*
 * Collects the rows of the league leader lists and prepares them for export. A LeaderFilter picks
 * the clubs, their rosters give the players, and each player's totals are put in a row before the
 * qualifying rule reads its counts from that row. Team totals take a shorter path, with one row
 * per club and no qualifying, and retired players come from their own records. The league and
 * period helpers turn the choices on the screen into the keys that the filter holds.
 */
#include "shell/rosters/Leaders.h"

#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/rosters/RosterRows.h"

#include <cmath>
#include <cstdlib>

namespace {

/// Below this year key the thresholds are those of a full season of 162 games.
constexpr int LAST_FIXED_THRESHOLD_YEAR = 2000;

/// In tenths, so that a count exactly on the line qualifies: 0.6 x 90 games is 54, not a hair more.
struct QualifyingRule {
    int nTenthsPerGame; ///< At nine innings a game.
    int nFixedTenths;
};

// Indexed by list category, so the order matters. The fixed values are the per-game ones times
// 162: 31 * 162 = 5022, or 502.2 plate appearances, which makes 503 the lowest count that passes.
constexpr QualifyingRule QUALIFYING[] = {
    {31, 5022}, // plate appearances: at-bats and walks
    {30, 4860}, // outs
    {6, 972},   // games in the field, whatever their innings
};
constexpr long long TENTHS = 10;
constexpr long long FULL_GAME_INNINGS = 9;

bool IsCustom()
{
    return g_pGame->bCustomLeague != 0;
}

bool InLeague(const TeamRecord& team, int iLeague)
{
    return iLeague == LEAGUE_ANY || team.iLeague == iLeague;
}

// Entries from NUM_FIXED_TEAM_ENTRIES on mean the single club in filter.iTeam, whose league is not
// checked. An index out of range gives an empty list. The other entries go through all season
// teams of the chosen league.
std::vector<int> ClubsOf(const LeaderFilter& filter)
{
    std::vector<int> clubs;
    if (filter.iTeamEntry >= NUM_FIXED_TEAM_ENTRIES) {
        if (filter.iTeam >= 0 && filter.iTeam < MAX_TEAMS && Shell_IsPlayoffTeam(filter.iTeam))
            clubs.push_back(filter.iTeam);
        return clubs;
    }
    for (int iTeam = 0; iTeam < g_season.num_teams; iTeam++) {
        if (InLeague(g_season.aTeams[iTeam], filter.iLeague) && Shell_IsPlayoffTeam(iTeam))
            clubs.push_back(iTeam);
    }
    return clubs;
}

bool PlaysAtLevel(const PlayerRecord* pPlayer, int iLevel)
{
    // The disabled list belongs to the Majors.
    return pPlayer->iLevel == iLevel || (iLevel == LEVEL_MAJORS && pPlayer->iLevel == LEVEL_DISABLED);
}

int ClubGames(const TeamRecord& team, bool bPlayoffs)
{
    return bPlayoffs ? team.nPlayoffWins + team.nPlayoffLosses : team.nWins + team.nLosses;
}

/// The count that the list's rule measures: plate appearances, outs or games.
long long QualifyingCount(const LeaderFilter& filter, const CPlayerListRow& row)
{
    switch (filter.iCategory) {
    case LEADERS_BATTING: return std::llround(row[STATCOL_AB]) + std::llround(row[STATCOL_BB]);
    case LEADERS_PITCHING: return std::llround(row[STATCOL_OUTS]);
    default: return std::llround(row[STATCOL_G]);
    }
}

// Serves players and clubs alike: the id is a player id with the player tree and a team index with
// the team tree. Fielding is summed over all positions and ignores the filter's hand.
void SetTotals(CPlayerListRow& row, const LeaderFilter& filter, const StatsTree& tree, int id)
{
    switch (filter.iCategory) {
    case LEADERS_BATTING:
        Row_SetBatting(row, Stats_GetBatting(&tree, id, filter.iYear, filter.iHand, filter.iLevel),
                       FRONT_OFFICE_FORMULAS);
        break;
    case LEADERS_PITCHING:
        Row_SetPitching(row, Stats_GetPitching(&tree, id, filter.iYear, filter.iHand, filter.iLevel),
                        FRONT_OFFICE_FORMULAS);
        break;
    default: Row_SetFielding(row, Stats_GetFielding(&tree, id, filter.iYear, POSITION_ANY, filter.iLevel)); break;
    }
}

/// A pitcher's grades for his batting, pitching's own for the rest.
void KeepCategoryGrades(CPlayerListRow& row, int iCategory)
{
    // Zeroes the grades that do not belong to the list: control, endurance and stuff outside
    // pitching, fielding and running within it.
    const bool bPitching = iCategory == LEADERS_PITCHING;
    for (const StatColumn kind : {STATCOL_CONTROL, STATCOL_ENDURANCE, STATCOL_STUFF})
        if (!bPitching)
            row[kind] = 0;
    for (const StatColumn kind : {STATCOL_FIELDING, STATCOL_RUNNING})
        if (bPitching)
            row[kind] = 0;
}

CPlayerListRow TeamRow(const LeaderFilter& filter, int iTeam)
{
    const TeamRecord& team = g_season.aTeams[iTeam];
    CPlayerListRow row;
    SetTotals(row, filter, g_season.teamStats, iTeam);
    // Must follow SetTotals, so that the club's own wins and losses decide the games shown.
    row[STATCOL_G] = ClubGames(team, filter.bPlayoffs);
    row.SetText(STATCOL_TEAM, Text_View(team.names.achAbbreviation));
    row.SetText(STATCOL_PLAYER, "");
    return row;
}

CPlayerListRow RetiredRow(const RetiredRecord& retired, int iCategory)
{
    CPlayerListRow row;
    row.SetText(STATCOL_PLAYER, Text_Format("%s, %s", std::string(Text_View(retired.achLastName)).c_str(),
                                            std::string(Text_View(retired.achFirstName)).c_str()));
    row.SetText(STATCOL_TEAM, " - ");
    if (iCategory == LEADERS_PITCHING) {
        Row_SetPitching(row, retired.pitching, FRONT_OFFICE_FORMULAS);
        row.SetText(STATCOL_POS, " - ");
    } else {
        Row_SetBatting(row, retired.batting, FRONT_OFFICE_FORMULAS);
        row.SetPosition(retired.iPosition);
    }
    return row;
}

} // namespace

// The order of these items must match Leaders_LeagueOfEntry, which turns the chosen index back
// into a league.
std::vector<std::string> Leaders_GetLeagueItems()
{
    if (!IsCustom())
        return {"American", "National", "Both"};
    if (g_season.num_leagues < 2)
        return {std::string(Text_View(g_season.aachLeagueNames[0]))};
    return {std::string(Text_View(g_season.aachLeagueNames[0])), std::string(Text_View(g_season.aachLeagueNames[1])),
            "Both"};
}

int Leaders_LeagueOfEntry(int iEntry)
{
    // A custom league's names are kept in the order of its league numbers.
    constexpr int STANDARD[] = {LEAGUE_AMERICAN, LEAGUE_NATIONAL, LEAGUE_ANY};
    if (!IsCustom())
        return iEntry >= 0 && iEntry < 3 ? STANDARD[iEntry] : LEAGUE_ANY;
    // With a single league the list has one item, and every entry means any league.
    if (g_season.num_leagues < 2)
        return LEAGUE_ANY;
    return iEntry == 0 || iEntry == 1 ? iEntry : LEAGUE_ANY;
}

int Leaders_ParsePeriod(std::string_view text, bool bPlayoffs)
{
    // During the playoffs "Current" means the playoff statistics, not the season's year.
    if (text == "Current")
        return bPlayoffs ? YEAR_PLAYOFFS : g_season.iYear;
    if (text == "Playoffs")
        return YEAR_PLAYOFFS;
    if (text == "Career")
        return YEAR_CAREER;
    if (text == "Previous Year")
        return g_season.iYear - 1;
    // Only the leading digits count, so "1998 Season" gives 1998. No digits, or more than four,
    // give 0, which also keeps atoi within range.
    const std::string digits(text.substr(0, text.find_first_not_of("0123456789")));
    return digits.empty() || digits.size() > 4 ? 0 : std::atoi(digits.c_str());
}

// The pointers lead to the season's own records, so the caller must not free them. Team totals
// have no players and give an empty list.
std::vector<PlayerRecord*> Leaders_CollectPlayers(const LeaderFilter& filter)
{
    std::vector<PlayerRecord*> players;
    if (filter.iTeamEntry == LEADERS_TEAM_TOTALS)
        return players;
    players.reserve(MAX_TEAMS * MAX_ROSTER_SLOTS);
    for (const int iTeam : ClubsOf(filter)) {
        for (PlayerRecord* pPlayer : g_season.aTeams[iTeam].apRoster) {
            if (pPlayer && (filter.iPosition == POSITION_NONE || pPlayer->iMainPosition == filter.iPosition) &&
                PlaysAtLevel(pPlayer, filter.iLevel))
                players.push_back(pPlayer);
        }
    }
    return players;
}

// Expects the totals already in the row. Up to the fixed year the count is held against a full
// season's threshold; after it, the threshold grows with games and with innings per game.
bool Leaders_Qualifies(const LeaderFilter& filter, const PlayerRecord* pPlayer, const CPlayerListRow& row)
{
    const QualifyingRule& rule = QUALIFYING[std::clamp(filter.iCategory, 0, 2)];
    const long long nTenths = TENTHS * QualifyingCount(filter, row);
    if (filter.iYear <= LAST_FIXED_THRESHOLD_YEAR)
        return nTenths >= rule.nFixedTenths;
    const bool bPast = filter.iYear < g_season.iYear;
    const bool bOnAClub = pPlayer->iTeam >= 0 && pPlayer->iTeam < MAX_TEAMS;
    // A past season counts its scheduled games, the current one the regular-season games his club
    // has played. Without a club the games are 0, so even a count of zero qualifies.
    const long long nGames = bPast      ? g_season.options.nGames
                             : bOnAClub ? ClubGames(g_season.aTeams[pPlayer->iTeam], false)
                                        : 0;
    // Fielding takes nine innings here, which cancels the factor on the other side and leaves a
    // plain count of games.
    const long long nInnings =
        filter.iCategory == LEADERS_FIELDING ? FULL_GAME_INNINGS : g_season.options.settings.iInnings;
    // Multiplying both sides by nine avoids a division that would round. For batting after 100
    // games of seven innings the right side is 31 * 100 * 7 = 21700: 242 plate appearances give
    // 21780 and pass, 241 give 21690 and fail.
    return nTenths * FULL_GAME_INNINGS >= rule.nTenthsPerGame * nGames * nInnings;
}

std::vector<CPlayerListRow> Leaders_MakeRows(const LeaderFilter& filter)
{
    std::vector<CPlayerListRow> rows;
    if (filter.iTeamEntry == LEADERS_TEAM_TOTALS) {
        for (const int iTeam : ClubsOf(filter))
            rows.push_back(TeamRow(filter, iTeam));
        return rows;
    }
    const std::vector<PlayerRecord*> players = Leaders_CollectPlayers(filter);
    rows.reserve(players.size());
    for (PlayerRecord* pPlayer : players) {
        CPlayerListRow row(pPlayer);
        SetTotals(row, filter, g_season.playerStats, pPlayer->id);
        if (filter.bQualify && !Leaders_Qualifies(filter, pPlayer, row))
            continue;
        KeepCategoryGrades(row, filter.iCategory);
        row.SetText(STATCOL_TEAM, Text_View(g_season.aTeams[pPlayer->iTeam].names.achAbbreviation));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Pitchers appear only in the pitching list, where iPosition is ignored, and the others only in
// the batting list. Any other category gives no rows.
std::vector<CPlayerListRow> Leaders_MakeRetiredRows(int iCategory, int iPosition)
{
    std::vector<CPlayerListRow> rows;
    for (const RetiredRecord& retired : g_season.retired) {
        const bool bPitcher = retired.iPosition == POSITION_PITCHER;
        const bool bWanted = iCategory == LEADERS_PITCHING
                                 ? bPitcher
                                 : iCategory == LEADERS_BATTING && !bPitcher &&
                                       (iPosition == POSITION_NONE || retired.iPosition == iPosition);
        if (bWanted)
            rows.push_back(RetiredRow(retired, iCategory));
    }
    return rows;
}

// The first line holds the titles, and each later one a row in the list's present order. The
// list's last column is left out.
std::vector<std::vector<std::string>> Leaders_ExportCells(const CPlayerListCtrl& list)
{
    const int nColumns = list.GetColumnCount() - 1;
    std::vector<std::vector<std::string>> cells(1);
    for (int iColumn = 0; iColumn < nColumns; iColumn++)
        cells[0].push_back(list.GetColumnTitle(iColumn));
    for (const CPlayerListRow& row : list.GetRows()) {
        std::vector<std::string>& line = cells.emplace_back();
        // Cells are trimmed, so a " - " placeholder is exported as "-".
        for (int iColumn = 0; iColumn < nColumns; iColumn++)
            line.push_back(std::string(Text_Trim(row.GetText(list.FindStatColumn(iColumn)))));
        // A player is named as people write names, without the list's marks for injuries and tiredness.
        if (const PlayerRecord* pPlayer = row.pSource; pPlayer && nColumns > 0)
            line[0] =
                std::string(Text_View(pPlayer->achFirstName)) + " " + std::string(Text_View(pPlayer->achLastName));
    }
    return cells;
}

std::string Leaders_ExportTitle(int iTeamEntry, std::string_view teamName)
{
    if (iTeamEntry == LEADERS_ALL_PLAYERS)
        return "League Leaders for all active players";
    if (iTeamEntry == LEADERS_TEAM_TOTALS)
        return "League Leaders - Team Totals";
    // Any other entry is a club, named without the list's star marker.
    return "League Leaders for " + std::string(Shell_StripStarMarker(teamName));
}
