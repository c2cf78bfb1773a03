// A season club's pitching staff at one level, as the rotation screen shows it: five rotation places, the bullpen
// and the closer's place; how the screen's lists are written back, what Cancel puts back, and the next game.
#pragma once

#include "league/TeamRecord.h"
#include "shell/lineups/LineupModel.h"
#include "shell/rosters/RosterRows.h"

#include <string>
#include <string_view>
#include <vector>

/// Who stands where. A healthy second closer is in no list; a hurt starter is both in the rotation and a reliever.
struct RotationStaff {
    PlayerRecord* apStarters[ROTATION_SIZE] = {};
    PlayerRecord* pCloser = nullptr;
    std::vector<PlayerRecord*> relievers;
};

/// A closer who is hurt or suspended loses the job at once: he becomes a reliever in the season.
RotationStaff Shell_CollectRotationStaff(TeamRecord& team, int iLevel);

struct RotationRows {
    std::vector<CPlayerListRow> starters; ///< Always five, "EMPTY" for an open place.
    std::vector<CPlayerListRow> relievers;
    std::vector<CPlayerListRow> closer; ///< Always one.
};

/// The relievers end with an "EMPTY" row, so that a pitcher can always be dropped among them.
RotationRows Shell_MakeRotationRows(const RotationStaff& staff, const RosterStats& stats);

/// The club's player that a list row names, by its name and id both; null for an "EMPTY" row or a stranger.
PlayerRecord* Shell_FindRosterRowPlayer(const TeamRecord& team, const CPlayerListRow& row);

/// The roster slot of the club's player with this "Last, First" and id; -1 when none.
int Shell_FindRosterSlotByName(const TeamRecord& team, std::string_view lastFirst, int id);

/// The pitcher that a row names takes the role; nothing for an "EMPTY" row or a stranger.
void Shell_SetPlayerRole(const TeamRecord& team, const CPlayerListRow& row, PitcherRole role);

/// Every listed pitcher of the club takes the role; rows are matched by name and id.
void Shell_AssignRolesFromList(PlayerRows rows, PitcherRole role, TeamRecord& team);

/// The first five rows become the level's rotation; an "EMPTY" row, a missing one or a stranger leaves the place open.
void Shell_StoreRotationFromList(PlayerRows starters, TeamRecord& team, int iLevel);

/// Roles from the three lists, a pitcher listed twice keeping the last one, then the level's rotation. Nothing is
/// written while a game is being played.
void Shell_StoreRotationLists(TeamRecord& team, int iLevel, const RotationRows& rows);

/// What Cancel puts back of every club: the pitchers' roles and states, the rotations of all levels and the turn.
struct RotationUndoEntry {
    std::uint8_t aiRoles[MAX_ROSTER_SLOTS] = {};
    std::uint8_t aiStatuses[MAX_ROSTER_SLOTS] = {};
    int aRotations[NUM_LEVELS][ROTATION_SIZE] = {};
    int iRotationTurn = 0;
};

std::vector<RotationUndoEntry> Shell_SaveRotationUndo();
void Shell_RestoreRotationUndo(const std::vector<RotationUndoEntry>& undo);

/// The club the screen opens on: the remembered one while it is a club of this season, else the first person's.
int Shell_ChooseShownTeam(int iRemembered);

/// The Majors starter whose turn is next; null for an open place.
PlayerRecord* Shell_FindNextStarter(const TeamRecord& team);

/// The club's next unplayed game and its starter, in the lines of the screen's information box.
std::string Shell_FormatNextGameInfo(int iTeam);
