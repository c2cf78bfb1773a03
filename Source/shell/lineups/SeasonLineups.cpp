/*
 * Turns a club's stored batting orders into list rows and turns edited rows back into the record.
 * Building rows changes nothing, while storing rewrites the nine spots and then brings the
 * roster's season positions and roles into line with them. A row's text carries meaning on the way
 * back: the open-spot and pitcher-slot captions and the "-" position written here are recognised
 * when the rows are stored. Snapshots of the whole season let a caller reverse such stores.
 */
#include "shell/lineups/SeasonLineups.h"

#include "league/SeasonRecord.h"
#include "shell/lineups/Rotation.h"

#include <algorithm>

namespace {

// Gives null both for an open spot and for a player who is no longer on the roster; SpotRow tells
// the two apart by spot.id.
PlayerRecord* FindSpotPlayer(const TeamRecord& team, const SeasonLineupSpot& spot)
{
    const int iSlot = spot.id == NO_PLAYER ? -1 : Team_FindRosterSlot(&team, spot.id);
    return iSlot >= 0 ? team.apRoster[iSlot] : nullptr;
}

bool StandsIn(const SeasonLineupSpot (&lineup)[LINEUP_SIZE], int id)
{
    return std::ranges::count(lineup, id, &SeasonLineupSpot::id) > 0;
}

CPlayerListRow SpotRow(const TeamRecord& team, const SeasonLineupSpot& spot, const RosterStats& stats)
{
    if (PlayerRecord* pPlayer = FindSpotPlayer(team, spot)) {
        CPlayerListRow row = Shell_MakeRosterBattingRow(pPlayer, stats);
        row.SetPosition(spot.iPosition);
        return row;
    }
    // An open spot at the pitcher's position is the pitcher's own place in the order. A spot that
    // still names a departed player is not, even at that position.
    const bool bPitcherSlot = spot.id == NO_PLAYER && spot.iPosition == POSITION_PITCHER;
    CPlayerListRow open = CPlayerListRow::Empty(spot.iPosition, bPitcherSlot ? PITCHER_SLOT_ROW : EMPTY_ROW);
    if (spot.id != NO_PLAYER)
        open.SetText(STATCOL_POS, "-");
    open.bDashes = true;
    return open;
}

} // namespace

// A level outside the minors falls back to the Majors lineup, clamped to the four that exist. The
// minor levels count on from LINEUP_AAA, so the level after LEVEL_AAA gives LINEUP_AAA + 1.
int Shell_ShownLineup(int iMajorsLineup, int iLevel)
{
    if (iLevel <= LEVEL_MAJORS || iLevel > LEVEL_ROOKIE)
        return std::clamp(iMajorsLineup, static_cast<int>(LINEUP_VS_LEFT), static_cast<int>(LINEUP_VS_RIGHT_DH));
    return LINEUP_AAA + iLevel - LEVEL_AAA;
}

SeasonLineupRows Shell_MakeSeasonLineupRows(const TeamRecord& team, int iLineup, int iLevel, const RosterStats& stats)
{
    SeasonLineupRows rows;
    const auto& lineup = team.aLineups[iLineup];
    for (const SeasonLineupSpot& spot : lineup)
        rows.lineup.push_back(SpotRow(team, spot, stats));
    for (PlayerRecord* pPlayer : team.apRoster)
        if (pPlayer && !Player_IsPitcher(pPlayer) && pPlayer->iLevel == iLevel && !StandsIn(lineup, pPlayer->id))
            rows.bench.push_back(Shell_MakeRosterBattingRow(pPlayer, stats));
    return rows;
}

// Works in two passes: the spots are rewritten first, because the second pass looks each player up
// in the finished lineup. With fewer than nine rows, the spots left over lose their player but
// keep their position.
void Shell_StoreSeasonLineup(TeamRecord& team, int iLineup, int iLevel, PlayerRows rows)
{
    SeasonLineupSpot(&lineup)[LINEUP_SIZE] = team.aLineups[iLineup];
    for (int i = 0; i < LINEUP_SIZE; ++i) {
        SeasonLineupSpot& spot = lineup[i];
        spot.id = NO_PLAYER;
        if (i >= std::ssize(rows))
            continue;
        // The spot of a player who has left reads "-": it keeps its position, for itself and for whoever fills it.
        const int iShown = rows[i].GetPosition();
        const int iPosition = iShown == POSITION_NONE ? spot.iPosition : iShown;
        const std::string name = rows[i].GetText(STATCOL_PLAYER);
        if (name.empty() || name == EMPTY_ROW) {
            spot.iPosition = iPosition;
        } else if (name == PITCHER_SLOT_ROW) {
            spot.iPosition = POSITION_PITCHER;
        } else if (const PlayerRecord* pPlayer = Shell_FindRosterRowPlayer(team, rows[i])) {
            spot = {pPlayer->id, iPosition};
        }
    }
    for (PlayerRecord* pPlayer : team.apRoster) {
        if (!pPlayer || Player_IsPitcher(pPlayer))
            continue;
        // Anyone in this lineup becomes a starter, but only men of this level are benched for
        // being absent, so storing a minor level leaves the Majors bench alone. For the four
        // Majors lineups, the one stored last decides position and role.
        if (const auto it = std::ranges::find(lineup, static_cast<int>(pPlayer->id), &SeasonLineupSpot::id);
            it != std::end(lineup)) {
            pPlayer->iSeasonPosition = static_cast<std::int8_t>(it->iPosition);
            pPlayer->iRole = ROLE_STARTER;
        } else if (pPlayer->iLevel == iLevel) {
            pPlayer->iSeasonPosition = pPlayer->iMainPosition;
            pPlayer->iRole = ROLE_BENCH;
        }
    }
}

// Entry n belongs to team n and is filled by roster slot; empty slots stay zero. Positions pass
// through an unsigned byte and come back unchanged, for example -1 as 255 and then -1 again.
std::vector<SeasonLineupsUndoEntry> Shell_SaveSeasonLineupsUndo()
{
    std::vector<SeasonLineupsUndoEntry> undo(std::clamp(g_season.num_teams, 0, MAX_TEAMS));
    for (int iTeam = 0; SeasonLineupsUndoEntry & entry : undo) {
        const TeamRecord& team = g_season.aTeams[iTeam++];
        for (int iSlot = 0; iSlot < MAX_ROSTER_SLOTS; ++iSlot) {
            if (const PlayerRecord* pPlayer = team.apRoster[iSlot]) {
                entry.aiPositions[iSlot] = static_cast<std::uint8_t>(pPlayer->iSeasonPosition);
                entry.aiRoles[iSlot] = pPlayer->iRole;
            }
        }
        std::ranges::copy(&team.aLineups[0][0], &team.aLineups[0][0] + NUM_TEAM_LINEUPS * LINEUP_SIZE,
                          &entry.aLineups[0][0]);
    }
    return undo;
}

// Matches by slot and not by player id, so the rosters must still have the order they had when the
// snapshot was taken.
void Shell_RestoreSeasonLineupsUndo(const std::vector<SeasonLineupsUndoEntry>& undo)
{
    for (int iTeam = 0; const SeasonLineupsUndoEntry& entry : undo) {
        TeamRecord& team = g_season.aTeams[iTeam++];
        for (int iSlot = 0; iSlot < MAX_ROSTER_SLOTS; ++iSlot) {
            if (PlayerRecord* pPlayer = team.apRoster[iSlot]) {
                pPlayer->iSeasonPosition = static_cast<std::int8_t>(entry.aiPositions[iSlot]);
                pPlayer->iRole = entry.aiRoles[iSlot];
            }
        }
        std::ranges::copy(&entry.aLineups[0][0], &entry.aLineups[0][0] + NUM_TEAM_LINEUPS * LINEUP_SIZE,
                          &team.aLineups[0][0]);
    }
}
