/*
 * Turns the screens' panel and period choices into keys for the season's statistics, and builds
 * list rows from what is stored under them. A RosterStats carries year, hand and level together,
 * and the row makers look them up with the player's id.
 */
#include "shell/rosters/RosterRows.h"

#include "league/SeasonRecord.h"

namespace {

constexpr int PANEL_LEVELS[NUM_PANEL_LEVELS] = {LEVEL_MAJORS, LEVEL_AAA,      LEVEL_AA,
                                                LEVEL_ROOKIE, LEVEL_DISABLED, LEVEL_INACTIVE};

} // namespace

int Shell_PanelLevel(int iPanel)
{
    // An index out of range, such as -1 for a combo without a selection, falls back to the Majors.
    return iPanel >= 0 && iPanel < NUM_PANEL_LEVELS ? PANEL_LEVELS[iPanel] : LEVEL_MAJORS;
}

int Shell_StatsLevelOf(int iLevel)
{
    return iLevel == LEVEL_DISABLED ? LEVEL_MAJORS : iLevel;
}

int Shell_RosterPeriodYear(int iPeriod)
{
    // In a 1998 season, 1 gives 1997, while 2 or an unknown value gives 1998.
    switch (iPeriod) {
    case ROSTER_CAREER: return YEAR_CAREER;
    case ROSTER_PREVIOUS_SEASON: return g_season.iYear - 1;
    default: return g_season.iYear;
    }
}

CPlayerListRow Shell_MakeRosterBattingRow(PlayerRecord* pPlayer, const RosterStats& stats)
{
    CPlayerListRow row(pPlayer);
    Row_SetBatting(row, Stats_GetBatting(&g_season.playerStats, pPlayer->id, stats.iYear, stats.iHand, stats.iLevel),
                   FRONT_OFFICE_FORMULAS);
    return row;
}

CPlayerListRow Shell_MakeRosterPitchingRow(PlayerRecord* pPlayer, const RosterStats& stats)
{
    CPlayerListRow row(pPlayer);
    Row_SetPitching(row, Stats_GetPitching(&g_season.playerStats, pPlayer->id, stats.iYear, stats.iHand, stats.iLevel),
                    FRONT_OFFICE_FORMULAS);
    return row;
}

std::vector<CPlayerListRow> Shell_MakeRosterRows(std::span<PlayerRecord* const> players, bool bPitching,
                                                 const RosterStats& stats)
{
    std::vector<CPlayerListRow> rows;
    // The extra place is for the EMPTY row that Shell_FillRosterList may append.
    rows.reserve(players.size() + 1);
    for (PlayerRecord* pPlayer : players)
        rows.push_back(bPitching ? Shell_MakeRosterPitchingRow(pPlayer, stats)
                                 : Shell_MakeRosterBattingRow(pPlayer, stats));
    return rows;
}
