// The batting orders that a season club keeps between games, as the season lineups screen shows them: the lineup of
// nine spots and the level's other position players on the bench, and how the screen's list is written back.
#pragma once

#include "league/TeamRecord.h"
#include "shell/lineups/LineupModel.h"
#include "shell/rosters/RosterRows.h"

#include <vector>

/// The lineup on show: one of the four Majors lineups, or the lineup of the minor level.
int Shell_ShownLineup(int iMajorsLineup, int iLevel);

struct SeasonLineupRows {
    std::vector<CPlayerListRow> lineup; ///< Nine, in batting order, each with its spot's position.
    std::vector<CPlayerListRow> bench;
};

/// A spot without a player reads "EMPTY", the pitcher's spot "PITCHER SLOT", and one whose player has left "EMPTY"
/// with the position "-". Pitchers are never listed.
SeasonLineupRows Shell_MakeSeasonLineupRows(const TeamRecord& team, int iLineup, int iLevel, const RosterStats& stats);

/// The nine rows become the lineup's spots; the level's position players learn whether they start, and where.
void Shell_StoreSeasonLineup(TeamRecord& team, int iLineup, int iLevel, PlayerRows lineup);

/// What Cancel puts back of every club: the lineups, and each player's season position and role.
struct SeasonLineupsUndoEntry {
    std::uint8_t aiPositions[MAX_ROSTER_SLOTS] = {};
    std::uint8_t aiRoles[MAX_ROSTER_SLOTS] = {};
    SeasonLineupSpot aLineups[NUM_TEAM_LINEUPS][LINEUP_SIZE];
};

std::vector<SeasonLineupsUndoEntry> Shell_SaveSeasonLineupsUndo();
void Shell_RestoreSeasonLineupsUndo(const std::vector<SeasonLineupsUndoEntry>& undo);
