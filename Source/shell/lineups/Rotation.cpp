/*
 * Sorts a club's pitchers at one level into starters, closer and relievers, makes list rows of
 * them, and writes edited rows back. Shell_CollectRotationStaff feeds Shell_MakeRotationRows; on
 * the way back, Shell_StoreRotationLists resolves each row to a roster player before it sets roles
 * and rotation ids. Everything works directly on g_season, and even collecting can change a
 * closer's role, so an undo meant to cover that must be saved before the first collection.
 */
#include "shell/lineups/Rotation.h"

#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"

#include <algorithm>

namespace {

constexpr const char* UNKNOWN = "---";

bool IsPitcherAt(const PlayerRecord* pPlayer, int iLevel)
{
    return pPlayer && Player_IsPitcher(pPlayer) && pPlayer->iLevel == iLevel;
}

bool IsInRotation(const TeamRecord& team, int iLevel, int id)
{
    return std::ranges::count(team.aRotations[iLevel], id) > 0;
}

/// A reliever by role, a starter out of the rotation, or a starter or closer who can't pitch now.
bool IsReliever(const TeamRecord& team, int iLevel, const PlayerRecord& pitcher, const PlayerRecord* pCloser)
{
    if (pitcher.iRole != ROLE_STARTER && pitcher.iRole != ROLE_CLOSER)
        return true;
    // This comes before the rotation test, which is how a sidelined starter can stand in both
    // lists.
    if (Player_IsSidelined(&pitcher) && &pitcher != pCloser)
        return true;
    return pitcher.iRole == ROLE_STARTER && !IsInRotation(team, iLevel, pitcher.id);
}

PlayerRecord* TakeCloser(TeamRecord& team, int iLevel)
{
    // The search ends at the first closer in roster order. If he is sidelined, the closer's place
    // stays empty for this call; the next call no longer sees him as a closer and goes on to
    // another one.
    for (PlayerRecord* pPlayer : team.apRoster) {
        if (!IsPitcherAt(pPlayer, iLevel) || pPlayer->iRole != ROLE_CLOSER)
            continue;
        if (!Player_IsSidelined(pPlayer))
            return pPlayer;
        pPlayer->iRole = ROLE_RELIEVER;
        return nullptr;
    }
    return nullptr;
}

CPlayerListRow RowOf(PlayerRecord* pPitcher, const RosterStats& stats)
{
    if (pPitcher)
        return Shell_MakeRosterPitchingRow(pPitcher, stats);
    CPlayerListRow empty = CPlayerListRow::Empty();
    empty.bDashes = true;
    return empty;
}

} // namespace

RotationStaff Shell_CollectRotationStaff(TeamRecord& team, int iLevel)
{
    RotationStaff staff;
    // A place whose id finds no player stays null and later becomes an "EMPTY" row, so row numbers
    // keep matching rotation places.
    for (int i = 0; i < ROTATION_SIZE; ++i)
        staff.apStarters[i] = Season_FindPlayer(&g_season, team.aRotations[iLevel][i]);
    // The closer must be settled before the relievers are gathered: one who loses the job here is
    // then picked up below by his new role.
    staff.pCloser = TakeCloser(team, iLevel);
    for (PlayerRecord* pPlayer : team.apRoster)
        if (IsPitcherAt(pPlayer, iLevel) && IsReliever(team, iLevel, *pPlayer, staff.pCloser))
            staff.relievers.push_back(pPlayer);
    return staff;
}

RotationRows Shell_MakeRotationRows(const RotationStaff& staff, const RosterStats& stats)
{
    RotationRows rows;
    for (PlayerRecord* pStarter : staff.apStarters)
        rows.starters.push_back(RowOf(pStarter, stats));
    for (PlayerRecord* pReliever : staff.relievers)
        rows.relievers.push_back(RowOf(pReliever, stats));
    rows.relievers.push_back(RowOf(nullptr, stats));
    rows.closer.push_back(RowOf(staff.pCloser, stats));
    return rows;
}

int Shell_FindRosterSlotByName(const TeamRecord& team, std::string_view lastFirst, int id)
{
    for (int iSlot = 0; iSlot < MAX_ROSTER_SLOTS; ++iSlot)
        if (const PlayerRecord* pPlayer = team.apRoster[iSlot];
            pPlayer && pPlayer->id == id &&
            Text_Format("%s, %s", pPlayer->achLastName, pPlayer->achFirstName) == lastFirst)
            return iSlot;
    return -1;
}

PlayerRecord* Shell_FindRosterRowPlayer(const TeamRecord& team, const CPlayerListRow& row)
{
    // Both decorations must come off first, because Shell_FindRosterSlotByName compares the whole
    // name exactly.
    const std::string name = Shell_StripParenSuffix(Shell_StripStarMarker(row.GetText(STATCOL_PLAYER)));
    if (name == EMPTY_ROW || row.GetId() == NO_PLAYER)
        return nullptr;
    const int iSlot = Shell_FindRosterSlotByName(team, name, row.GetId());
    return iSlot < 0 ? nullptr : team.apRoster[iSlot];
}

// The const team does not protect its players: the roster holds pointers, and the role is written
// through them.
void Shell_SetPlayerRole(const TeamRecord& team, const CPlayerListRow& row, PitcherRole role)
{
    if (PlayerRecord* pPlayer = Shell_FindRosterRowPlayer(team, row))
        pPlayer->iRole = role;
}

void Shell_AssignRolesFromList(PlayerRows rows, PitcherRole role, TeamRecord& team)
{
    for (const CPlayerListRow& row : rows)
        Shell_SetPlayerRole(team, row, role);
}

void Shell_StoreRotationFromList(PlayerRows starters, TeamRecord& team, int iLevel)
{
    // The loop runs over the places, not the rows, so a short list clears the rest: three rows
    // leave places 3 and 4 at NO_PLAYER. Rows past the fifth are ignored.
    for (int i = 0; i < ROTATION_SIZE; ++i) {
        const PlayerRecord* pPlayer = i < std::ssize(starters) ? Shell_FindRosterRowPlayer(team, starters[i]) : nullptr;
        team.aRotations[iLevel][i] = pPlayer ? pPlayer->id : NO_PLAYER;
    }
}

void Shell_StoreRotationLists(TeamRecord& team, int iLevel, const RotationRows& rows)
{
    if (g_pGame->bInProgress)
        return;
    // The order of these calls decides which role wins. A hurt starter listed twice ends as a
    // reliever, yet keeps his rotation place, because the ids below are taken from the starters'
    // rows alone.
    Shell_AssignRolesFromList(rows.starters, ROLE_STARTER, team);
    Shell_AssignRolesFromList(rows.closer, ROLE_CLOSER, team);
    Shell_AssignRolesFromList(rows.relievers, ROLE_RELIEVER, team);
    Shell_StoreRotationFromList(rows.starters, team, iLevel);
}

std::vector<RotationUndoEntry> Shell_SaveRotationUndo()
{
    // The clamp keeps the entries within the bounds of aTeams. Entry i belongs to club i.
    std::vector<RotationUndoEntry> undo(std::clamp(g_season.num_teams, 0, MAX_TEAMS));
    for (int iTeam = 0; RotationUndoEntry & entry : undo) {
        const TeamRecord& team = g_season.aTeams[iTeam++];
        // Roles and states are kept by roster slot, without the player's id. Empty slots keep
        // their zeros.
        for (int iSlot = 0; iSlot < MAX_ROSTER_SLOTS; ++iSlot) {
            if (const PlayerRecord* pPlayer = team.apRoster[iSlot]) {
                entry.aiRoles[iSlot] = pPlayer->iRole;
                entry.aiStatuses[iSlot] = pPlayer->iStatus;
            }
        }
        // The levels lie one after another in memory, so one run copies all of them.
        std::ranges::copy(&team.aRotations[0][0], &team.aRotations[0][0] + NUM_LEVELS * ROTATION_SIZE,
                          &entry.aRotations[0][0]);
        entry.iRotationTurn = team.iRotationTurn;
    }
    return undo;
}

// The rosters must be arranged as they were when the undo was saved, since whoever now stands in a
// slot receives the values stored for it.
void Shell_RestoreRotationUndo(const std::vector<RotationUndoEntry>& undo)
{
    for (int iTeam = 0; const RotationUndoEntry& entry : undo) {
        TeamRecord& team = g_season.aTeams[iTeam++];
        for (int iSlot = 0; iSlot < MAX_ROSTER_SLOTS; ++iSlot) {
            if (PlayerRecord* pPlayer = team.apRoster[iSlot]) {
                pPlayer->iRole = entry.aiRoles[iSlot];
                pPlayer->iStatus = entry.aiStatuses[iSlot];
            }
        }
        std::ranges::copy(&entry.aRotations[0][0], &entry.aRotations[0][0] + NUM_LEVELS * ROTATION_SIZE,
                          &team.aRotations[0][0]);
        team.iRotationTurn = entry.iRotationTurn;
    }
}

int Shell_ChooseShownTeam(int iRemembered)
{
    if (iRemembered >= 0 && iRemembered < g_season.num_teams)
        return iRemembered;
    // The first person's club may be negative when there is none; club 0 is shown then.
    return std::max(Season_GetFirstHumanTeam(), 0);
}

PlayerRecord* Shell_FindNextStarter(const TeamRecord& team)
{
    // A turn outside the rotation, such as 5, counts as the first place.
    const int iTurn = team.iRotationTurn >= 0 && team.iRotationTurn < ROTATION_SIZE ? team.iRotationTurn : 0;
    return Season_FindPlayer(&g_season, team.aRotations[LEVEL_MAJORS][iTurn]);
}

std::string Shell_FormatNextGameInfo(int iTeam)
{
    std::string date = UNKNOWN, opponent = UNKNOWN;
    // The search starts at the first day, not at cur_day, so an earlier game still unplayed comes
    // first. A changed opponent doubles as the sign that ends the loop with the matching date
    // kept.
    for (int iDay = 0; iDay < SCHEDULE_DAYS && opponent == UNKNOWN; ++iDay) {
        date = Season_FormatDayDate(iDay);
        for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
            // Scheduled games fill the front of a day, so the first unscheduled entry ends it.
            if (!game.IsScheduled())
                break;
            if (!game.IsPlayed() && game.Involves(iTeam)) {
                const int iOther = game.iHomeTeam == iTeam ? game.iVisitingTeam : game.iHomeTeam;
                opponent = " vs " + Season_ClubName(g_season, iOther);
                break;
            }
        }
    }
    // Without a game to name, a date would only be the last day looked at.
    if (opponent == UNKNOWN) {
        date.clear();
        // If games remain by this count but none is found for the club, the opponent stays "---".
        if (g_season.cur_day >= g_season.options.nGames)
            opponent = "<No more games to play>";
    }
    const PlayerRecord* pStarter = Shell_FindNextStarter(g_season.aTeams[iTeam]);
    return Text_Format("\n Next Game:\n  %s%s.\n\n Starting Pitcher:\n  %s %s.", date.c_str(), opponent.c_str(),
                       pStarter ? pStarter->achFirstName : UNKNOWN, pStarter ? pStarter->achLastName : UNKNOWN);
}
