/*
 * Stores the season's players by id and keeps the pointers to them in step. The records live in
 * `byId`, whose order serves the walks and the search for free ids, while `lookUp` points into it
 * for finding one man; both must change together. A removal first clears the pointers in rosters
 * and pitching practice, then erases the record, and only then are the holes in lineups filled.
 */
#include "league/PlayerIndex.h"

#include "league/GameRecord.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

bool HasInLineupOrRotation(const TeamRecord& team, int id)
{
    const auto inLineup = [id](const auto& lineup) {
        return std::ranges::count(lineup, id, &SeasonLineupSpot::id) > 0;
    };
    const auto inRotation = [id](const auto& rotation) { return std::ranges::count(rotation, id) > 0; };
    return std::ranges::any_of(team.aLineups, inLineup) || std::ranges::any_of(team.aRotations, inRotation);
}

/// Clears everything that points at a player who is about to go, and returns the clubs whose lineups or rotations
/// he leaves with a hole.
std::vector<int> Unlink(SeasonRecord* pSeason, PlayerRecord* pPlayer)
{
    std::vector<int> holed;
    for (int iTeam = 0; iTeam < MAX_TEAMS; iTeam++) {
        TeamRecord& team = pSeason->aTeams[iTeam];
        std::ranges::replace(team.apRoster, pPlayer, nullptr);
        // Has to be asked before he is taken out of the lineups, or the club would not be reported
        // as holed.
        if (HasInLineupOrRotation(team, pPlayer->id))
            holed.push_back(iTeam);
        Team_RemoveFromLineups(&team, pPlayer->id);
    }
    // Practice keeps plain pointers to players outside the season record, and they would dangle
    // once he is erased.
    PitchingPracticeBlock& practice = g_pGame->pitchingPractice;
    for (PlayerRecord** ppChosen : {&practice.pBatter, &practice.pPitcher}) {
        if (*ppChosen == pPlayer)
            *ppChosen = nullptr;
    }
    return holed;
}

// An unknown id changes nothing and returns no clubs. Unlinking comes first because it compares
// against his address and reads his id from the record.
std::vector<int> Erase(SeasonRecord* pSeason, int id)
{
    PlayerRecord* pPlayer = Season_FindPlayer(pSeason, id);
    if (!pPlayer)
        return {};
    std::vector<int> holed = Unlink(pSeason, pPlayer);
    pSeason->players.lookUp.erase(id);
    pSeason->players.byId.erase(id);
    return holed;
}

// Searches the news, the league's trades and offers, and each club's own trades from end to end,
// so it is worth calling only for ids that no player holds.
bool IsStillNamed(const SeasonRecord& season, int id)
{
    const auto namesHim = [id](std::span<const std::int32_t> ids) { return std::ranges::count(ids, id) > 0; };
    const auto inTrade = [&](const TradeRecord& trade) { return namesHim(trade.aIds[0]) || namesHim(trade.aIds[1]); };
    return std::ranges::any_of(season.news, [&](const NewsItem& item) { return namesHim(item.aIds); }) ||
           std::ranges::any_of(season.trades, inTrade) || std::ranges::any_of(season.tradeOffers, inTrade) ||
           std::ranges::any_of(season.aTeams,
                               [&](const TeamRecord& team) { return std::ranges::any_of(team.trades, inTrade); });
}

} // namespace

PlayerRecord* Season_FindPlayer(SeasonRecord* pSeason, int id)
{
    const auto found = pSeason->players.lookUp.find(id);
    return found == pSeason->players.lookUp.end() ? nullptr : found->second;
}

// The cast is harmless because the other overload only reads, and the result becomes const again.
const PlayerRecord* Season_FindPlayer(const SeasonRecord* pSeason, int id)
{
    return Season_FindPlayer(const_cast<SeasonRecord*>(pSeason), id);
}

// The walk's position is kept in the season's index, so there can be one walk at a time: starting
// another inside it moves the outer one too.
PlayerRecord* Season_GetFirstPlayer(SeasonRecord* pSeason)
{
    pSeason->players.idCursor = NO_PLAYER;
    return Season_GetNextPlayer(pSeason);
}

PlayerRecord* Season_GetNextPlayer(SeasonRecord* pSeason)
{
    PlayerIndex& index = pSeason->players;
    // Searching from the last id instead of keeping an iterator lets the caller remove the current
    // player during a walk.
    const auto next = index.byId.upper_bound(index.idCursor);
    if (next == index.byId.end())
        return nullptr;
    index.idCursor = next->first;
    return &next->second;
}

PlayerIndexStatus Season_AddPlayer(SeasonRecord* pSeason, const PlayerRecord& player)
{
    if (player.id < 0)
        return PLAYER_NOT_ADDED;
    // An id already in use keeps its old record; the new one is not written over it.
    const auto [added, bAdded] = pSeason->players.byId.try_emplace(player.id, player);
    if (!bAdded)
        return PLAYER_NOT_ADDED;
    // Points at the stored copy, not at the caller's record.
    pSeason->players.lookUp.try_emplace(player.id, &added->second);
    return PLAYER_ADDED;
}

int Season_GetFreePlayerId(const SeasonRecord* pSeason)
{
    // Old news and trade offers still name those who have gone, so their ids are handed out again only when no
    // others are left, and never while they are named: a newcomer would take a departed man's place in them.
    const auto& byId = pSeason->players.byId;
    const auto isFree = [&](int id) { return !byId.contains(id) && !IsStillNamed(*pSeason, id); };
    const auto pastReal = byId.lower_bound(MIRROR_ID_OFFSET);
    // Starts just above the highest real id: with 1, 2 and 5 taken it tries 6 first, and with no
    // real players it tries 1. Ids from MIRROR_ID_OFFSET up are not handed out, since games use
    // them for a player's second copy.
    for (int id = pastReal == byId.begin() ? 1 : std::prev(pastReal)->first + 1; id < MIRROR_ID_OFFSET; id++) {
        if (isFree(id))
            return id;
    }
    // Nothing is free above the highest id, so the gaps below it are tried, such as 3 in the
    // example.
    for (int id = 1; id < MIRROR_ID_OFFSET; id++) {
        if (isFree(id))
            return id;
    }
    return NO_PLAYER;
}

void Season_RemovePlayer(SeasonRecord* pSeason, int id)
{
    // He is out of the index before the first club looks for a replacement, so he cannot be chosen
    // to follow himself.
    for (const int iTeam : Erase(pSeason, id))
        Roster_FillLineupHoles(pSeason, iTeam);
}

void Season_RemoveAllStarPlayers(SeasonRecord* pSeason)
{
    const auto& byId = pSeason->players.byId;
    // The squads go whole, so nobody is left to fill their places.
    while (!byId.empty() && byId.rbegin()->first >= FIRST_ALL_STAR_ID)
        Erase(pSeason, byId.rbegin()->first);
    // All-star ids are the highest, so their statistics are everything from the first such id to
    // the end.
    auto& nodes = pSeason->playerStats.nodes;
    nodes.erase(nodes.lower_bound(FIRST_ALL_STAR_ID), nodes.end());
}

void Season_FreePlayerIndex(SeasonRecord* pSeason)
{
    for (TeamRecord& team : pSeason->aTeams)
        std::ranges::fill(team.apRoster, nullptr);
    // Practice may point at players of the global season only, so freeing another season leaves
    // its choices alone.
    if (pSeason == &g_season)
        g_pGame->pitchingPractice.pBatter = g_pGame->pitchingPractice.pPitcher = nullptr;
    pSeason->players = PlayerIndex();
}

// Works on the global season only, and goes through the map directly, so a walk in progress keeps
// its place.
void Season_ClearPlayerWord80()
{
    for (auto& [id, player] : g_season.players.byId)
        player.fFatigue = 0;
}
