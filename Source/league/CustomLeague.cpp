/*
 * Builds up a season from parts of another, which is only read. Players are copied one at a time
 * under ids free in the target season, because the source's ids may already be taken there. A pool
 * copy then detaches each man from his club, while a club copy puts him in the same roster slot
 * and records old id against new, so that lineups and rotations can be translated once the whole
 * roster is done.
 */
#include "league/CustomLeague.h"

#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"

#include <map>

namespace {

bool IsMinorLeaguer(const PlayerRecord& player)
{
    return player.iLevel == LEVEL_AAA || player.iLevel == LEVEL_AA || player.iLevel == LEVEL_ROOKIE;
}

/// The copy's new id, or NO_PLAYER when the ids have run out.
int CopyPlayer(SeasonRecord* pSeason, const SeasonRecord& source, const PlayerRecord& player)
{
    const int id = Season_GetFreePlayerId(pSeason);
    if (id == NO_PLAYER)
        return NO_PLAYER;
    PlayerRecord copy = player;
    copy.id = static_cast<std::int16_t>(id);
    // The copy still has the source's team and level; the caller sets what must differ.
    if (Season_AddPlayer(pSeason, copy) != PLAYER_ADDED)
        return NO_PLAYER;
    // A player without statistics in the source gets no node here either.
    if (const auto node = source.playerStats.nodes.find(player.id); node != source.playerStats.nodes.end()) {
        pSeason->playerStats.nodes[id] = node->second;
        pSeason->bStrayGameLines |= source.bStrayGameLines;
    }
    return id;
}

int MapId(const std::map<int, int>& newIds, int id)
{
    const auto found = newIds.find(id);
    // A man who was not copied leaves an empty place, not an id that could belong to somebody else
    // in this season.
    return found == newIds.end() ? NO_PLAYER : found->second;
}

void StartCleanRecord(TeamRecord& team, int iSlot)
{
    // A key of NO_TEAM marks a slot without a club, so the copy takes its own slot number.
    team.iKey = iSlot;
    team.iManagedBy = MANAGED_BY_COMPUTER;
    team.nWins = team.nLosses = team.nHomeWins = team.nHomeLosses = 0;
    team.nPlayoffWins = team.nPlayoffLosses = 0;
    team.bInContention = 1;
    team.iRotationTurn = 0;
    team.trades.clear();
}

} // namespace

int Season_CopyPlayersFromLeague(SeasonRecord* pSeason, const SeasonRecord& source)
{
    int nCopied = 0;
    for (const auto& [id, player] : source.players.byId) {
        if (id >= FIRST_ALL_STAR_ID)
            continue;
        const int idCopy = CopyPlayer(pSeason, source, player);
        // Any failure ends the whole copy, and the players already added stay.
        if (idCopy == NO_PLAYER)
            break;
        PlayerRecord* pCopy = Season_FindPlayer(pSeason, idCopy);
        pCopy->iTeam = NO_TEAM;
        pCopy->iLevel = LEVEL_DRAFT_POOL;
        nCopied++;
    }
    return nCopied;
}

bool Season_CopyTeamFromLeague(SeasonRecord* pSeason, int iSlot, const SeasonRecord& source, int iSourceTeam,
                               bool bWithPlayers)
{
    // An all-star team may be a source, but the target must be one of the NUM_CLUBS slots.
    if (iSlot < 0 || iSlot >= NUM_CLUBS || iSourceTeam < 0 || iSourceTeam >= MAX_TEAMS ||
        source.aTeams[iSourceTeam].iKey == NO_TEAM)
        return false;
    const TeamRecord& from = source.aTeams[iSourceTeam];
    TeamRecord& team = pSeason->aTeams[iSlot];
    team = from;
    StartCleanRecord(team, iSlot);

    std::map<int, int> newIds;
    for (int iRoster = 0; iRoster < MAX_ROSTER_SLOTS; iRoster++) {
        const PlayerRecord* pPlayer = from.apRoster[iRoster];
        // The record copied above still points at the source season's players, so each slot is
        // cleared before a copy may fill it.
        team.apRoster[iRoster] = nullptr;
        if (!bWithPlayers || !pPlayer || IsMinorLeaguer(*pPlayer))
            continue;
        const int id = CopyPlayer(pSeason, source, *pPlayer);
        if (id == NO_PLAYER)
            continue;
        PlayerRecord* pCopy = Season_FindPlayer(pSeason, id);
        pCopy->iTeam = static_cast<std::int8_t>(iSlot);
        team.apRoster[iRoster] = pCopy;
        newIds[pPlayer->id] = id;
    }
    // Without players newIds is empty, so each spot and rotation place becomes NO_PLAYER.
    for (auto& lineup : team.aLineups)
        for (SeasonLineupSpot& spot : lineup)
            spot.id = MapId(newIds, spot.id);
    for (auto& rotation : team.aRotations)
        for (int& id : rotation)
            id = MapId(newIds, id);
    return true;
}

void Season_RemoveTeam(SeasonRecord* pSeason, int iSlot)
{
    if (iSlot < 0 || iSlot >= MAX_TEAMS)
        return;
    TeamRecord& team = pSeason->aTeams[iSlot];
    for (PlayerRecord*& pPlayer : team.apRoster) {
        if (!pPlayer)
            continue;
        // Read first, because the id is needed after the slot is cleared and the record itself
        // goes with Season_RemovePlayer.
        const int id = pPlayer->id;
        pPlayer = nullptr;
        pSeason->playerStats.nodes.erase(id);
        Season_RemovePlayer(pSeason, id);
    }
    team = TeamRecord();
}
