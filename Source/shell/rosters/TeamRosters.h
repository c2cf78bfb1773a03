// The rules of the team rosters screen: what its four lists hold, who may be dragged where, and cuts. A screen's
// two panels each show one level of the club, batters above pitchers.
#pragma once

#include "shell/rosters/RosterMoves.h"
#include "shell/rosters/RosterRows.h"

#include <optional>
#include <span>
#include <string>

/// A level keeps at least this many batters and pitchers, except while next season is prepared.
constexpr int LEAST_LEVEL_BATTERS = 10;
constexpr int LEAST_LEVEL_PITCHERS = 5;

struct RosterList {
    std::vector<CPlayerListRow> rows;
    std::optional<bool> bDraggable; ///< None leaves the list as it was.
};

/// One panel's batter or pitcher list. A person's club ends a list that may take more players with an "EMPTY" row.
RosterList Shell_FillRosterList(int iTeam, int iPanel, CollectKind kind, const RosterStats& period);

/// Why the selected row can't be cut, or none.
std::optional<std::string> Shell_CheckCut(int iTeam, int iPanel, CollectKind kind, const CPlayerListRow* pSelected);

struct ShownList {
    const std::vector<CPlayerListRow>* pRows;
    int iPanel;
};

/// Every player of the list, by his row's id, takes the level; returns the number of rows.
int Shell_StoreListLevels(std::span<const CPlayerListRow> rows, int iLevel, int iTeam);

/// After a drop, every listed player takes his list's level; lineups and rotations let go of those who left theirs,
/// and the next men of each level take their places.
void Shell_StoreRosterLevels(int iTeam, std::span<const ShownList> lists);

/// The players a list shows, not counting its "EMPTY" row.
int Shell_CountListedPlayers(const std::vector<CPlayerListRow>& rows);
