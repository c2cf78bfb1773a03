/*
 * Applies the limits of a level when lists are filled, cuts are checked and drops are stored.
 * These steps first set pCurrentSeasonTeam, because the counting and collecting functions they
 * rely on read the club from there.
 */
#include "shell/rosters/TeamRosters.h"

#include "league/Roster.h"
#include "league/SeasonRecord.h"

#include <algorithm>

namespace {

bool IsPreparingNextSeason()
{
    return g_season.iSeasonTransition == SEASON_PREPARING_NEXT;
}

bool IsPlayingLevel(int iLevel)
{
    // Relies on the playing levels being consecutive from LEVEL_MAJORS to LEVEL_ROOKIE.
    return iLevel >= LEVEL_MAJORS && iLevel <= LEVEL_ROOKIE;
}

bool IsEmptyRow(const CPlayerListRow& row)
{
    return row.GetText(STATCOL_PLAYER) == EMPTY_ROW;
}

CPlayerListRow EmptyRosterRow(CollectKind kind)
{
    CPlayerListRow row = CPlayerListRow::Empty();
    row.SetText(STATCOL_BATS_THROWS, "-");
    if (kind == COLLECT_BATTERS)
        row.SetText(STATCOL_POS, "-");
    row.bDashes = true;
    return row;
}

} // namespace

RosterList Shell_FillRosterList(int iTeam, int iPanel, CollectKind kind, const RosterStats& period)
{
    pCurrentSeasonTeam = &g_season.aTeams[iTeam];
    const int iLevel = Shell_PanelLevel(iPanel);
    const std::vector<PlayerRecord*> players = Shell_CollectLevelPlayers(iLevel, kind);
    RosterList list{.rows = Shell_MakeRosterRows(
                        players, kind == COLLECT_PITCHERS,
                        {.iYear = period.iYear, .iHand = period.iHand, .iLevel = Shell_StatsLevelOf(iLevel)}),
                    .bDraggable = std::nullopt};
    // A computer club's lists and the Inactive lists leave here with bDraggable unset and without
    // an EMPTY row.
    if (pCurrentSeasonTeam->iManagedBy != MANAGED_BY_HUMAN || iPanel == PANEL_INACTIVE)
        return list;

    const int nLeast = kind == COLLECT_BATTERS ? LEAST_LEVEL_BATTERS : LEAST_LEVEL_PITCHERS;
    // Counted before the EMPTY row is added, which would pass for a player. Ten batters lock the
    // list and eleven open it, since a drag may take one away.
    if (iPanel != PANEL_DISABLED)
        list.bDraggable = IsPreparingNextSeason() || std::ssize(list.rows) > nLeast;
    // The limit counts batters and pitchers together, so a level's two lists both get an open
    // place or neither does.
    if (Shell_CountRosterStatus(iLevel) < g_season.iRosterLimit || IsPreparingNextSeason() || iPanel == PANEL_DISABLED)
        list.rows.push_back(EmptyRosterRow(kind));
    return list;
}

std::optional<std::string> Shell_CheckCut(int iTeam, int iPanel, CollectKind kind, const CPlayerListRow* pSelected)
{
    pCurrentSeasonTeam = &g_season.aTeams[iTeam];
    if (pCurrentSeasonTeam->iManagedBy != MANAGED_BY_HUMAN)
        return "You can only cut players from teams you're managing (marked with *).";
    if (!pSelected)
        return "Select a player first.";

    // The disabled and inactive lists play no games, so nothing holds them to a minimum.
    const int iLevel = Shell_PanelLevel(iPanel);
    // A level at its minimum is refused before the row is examined: with exactly ten batters a cut
    // would leave nine.
    if (IsPlayingLevel(iLevel) && !IsPreparingNextSeason()) {
        if (kind == COLLECT_BATTERS && Shell_CountLevelBatters(iLevel) <= LEAST_LEVEL_BATTERS)
            return "Can't cut any more players at this level.  You must have at least 10 players.";
        if (kind == COLLECT_PITCHERS && Shell_CountLevelPitchers(iLevel) <= LEAST_LEVEL_PITCHERS)
            return "Can't cut any more pitchers at this level.  You must have at least 5 pitchers.";
    }
    if (IsEmptyRow(*pSelected))
        return "Select a player first.";
    if (Team_FindRosterSlot(pCurrentSeasonTeam, pSelected->GetId()) < 0)
        return "Couldn't find this player in the team.";
    return std::nullopt;
}

int Shell_StoreListLevels(std::span<const CPlayerListRow> rows, int iLevel, int iTeam)
{
    for (const CPlayerListRow& row : rows)
        Shell_SetPlayerLevel(row.GetId(), iLevel, iTeam);
    // Counts rows, not players changed, so an EMPTY row is included.
    return static_cast<int>(rows.size());
}

void Shell_StoreRosterLevels(int iTeam, std::span<const ShownList> lists)
{
    pCurrentSeasonTeam = &g_season.aTeams[iTeam];
    // Every list is stored before any lineup is judged, so a man dragged between panels already
    // has his new level.
    for (const auto& [pRows, iPanel] : lists)
        Shell_StoreListLevels(*pRows, Shell_PanelLevel(iPanel), iTeam);
    // Clearing makes the holes that the next call fills, so the two can't change places.
    Shell_ClearStaleLineups(iTeam);
    Roster_FillLineupHoles(&g_season, iTeam);
    Team_MakeJerseyNumbersUnique(pCurrentSeasonTeam);
}

int Shell_CountListedPlayers(const std::vector<CPlayerListRow>& rows)
{
    return static_cast<int>(std::ranges::count_if(rows, [](const CPlayerListRow& row) { return !IsEmptyRow(row); }));
}
