/*
 * Edits the rosters of g_season in place: who holds which slot, at which level and with which
 * role. The counting and collecting functions read the club in pCurrentSeasonTeam, while the moves
 * take a team index and find the player by id. A trade has two stages, and Shell_CheckTrade has to
 * pass it first, because Shell_ExecuteTrade ignores the results of the swaps and moves it makes.
 * Swaps and moves take players out of lineups but neither fill the holes nor set season_changed;
 * the trade does both at its end.
 */
#include "shell/rosters/RosterMoves.h"

#include "base/Text.h"
#include "league/Injuries.h"
#include "league/PlayerIndex.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Dialog.h"
#include "shell/season/SeasonDriver.h"

#include <algorithm>

bool bTradeOfferOpen = false;

namespace {

TradeRecord currentTrade;

/// Levels whose players take part in games and so have batting orders and rotations.
constexpr int LINEUP_LEVELS[NUM_TEAM_LINEUPS] = {LEVEL_MAJORS, LEVEL_MAJORS, LEVEL_MAJORS, LEVEL_MAJORS,
                                                 LEVEL_AAA,    LEVEL_AA,     LEVEL_ROOKIE};

// Each player is tested against just one flag, picked by whether he pitches, so passing both flags
// counts the whole level. Without a current club the count is 0.
int CountPlayers(int iLevel, bool bBatters, bool bPitchers)
{
    if (!pCurrentSeasonTeam)
        return 0;
    return static_cast<int>(std::ranges::count_if(Team_GetPlayers(pCurrentSeasonTeam, iLevel), [&](const auto* p) {
        return Player_IsPitcher(p) ? bPitchers : bBatters;
    }));
}

// Gives null for an index outside 0 to MAX_TEAMS - 1, and each caller tests for that before
// touching the club.
TeamRecord* FindTeam(int iTeam)
{
    return iTeam >= 0 && iTeam < MAX_TEAMS ? &g_season.aTeams[iTeam] : nullptr;
}

std::string TeamName(int iTeam)
{
    return Season_ClubName(g_season, iTeam);
}

std::string FullName(const PlayerRecord* pPlayer)
{
    return std::string(Text_View(pPlayer->achFirstName)) + " " + std::string(Text_View(pPlayer->achLastName));
}

/// The slot that holds the player now: the one the caller saw him in, or wherever he has been moved to since.
int LocatePlayer(const TeamRecord& team, int id, int iSlot)
{
    // The slot passed in is only a hint, trusted when it is in range and still holds this id.
    // Trades pass -1, which leads straight to the search.
    if (iSlot >= 0 && iSlot < MAX_ROSTER_SLOTS && team.apRoster[iSlot] && team.apRoster[iSlot]->id == id)
        return iSlot;
    return Team_FindRosterSlot(&team, id);
}

int CountGiven(const TradeRecord& trade, int iParty)
{
    return static_cast<int>(std::ranges::count_if(trade.aIds[iParty], [](int id) { return id != NO_PLAYER; }));
}

} // namespace

// The pointer is fixed but the trade behind it is not: whoever uses it edits this one shared
// record.
TradeRecord* const pCurrentTrade = &currentTrade;

int Shell_CountRosterStatus(int iLevel)
{
    return CountPlayers(iLevel, true, true);
}

int Shell_CountLevelBatters(int iLevel)
{
    return CountPlayers(iLevel, true, false);
}

int Shell_CountLevelPitchers(int iLevel)
{
    return CountPlayers(iLevel, false, true);
}

std::vector<PlayerRecord*> Shell_CollectLevelPlayers(int iLevel, CollectKind kind)
{
    if (!pCurrentSeasonTeam)
        return {};
    std::vector<PlayerRecord*> players = Team_GetPlayers(pCurrentSeasonTeam, iLevel);
    std::erase_if(players, [kind](const PlayerRecord* p) { return Player_IsPitcher(p) != (kind == COLLECT_PITCHERS); });
    return players;
}

void Shell_SetPlayerLevel(int id, int iLevel, int iTeam)
{
    const TeamRecord* pTeam = FindTeam(iTeam);
    const int iSlot = pTeam ? Team_FindRosterSlot(pTeam, id) : -1;
    if (iSlot < 0)
        return;
    PlayerRecord* pPlayer = pTeam->apRoster[iSlot];
    // Has to compare with the old level. A drop stores every listed player again, moved or not,
    // and a starter who stays at his level must keep his role.
    if (pPlayer->iLevel != iLevel && Player_IsPitcher(pPlayer))
        pPlayer->iRole = ROLE_RELIEVER;
    // Only an arrival from another level stamps the day, so storing a Major leaguer again leaves
    // his call-up day alone.
    if (pPlayer->iLevel != LEVEL_MAJORS && iLevel == LEVEL_MAJORS)
        pPlayer->iCallUpDay = static_cast<std::int16_t>(g_season.cur_day);
    // The list's fifteen days count from the day he goes on it, whoever sends him.
    if (iLevel == LEVEL_DISABLED)
        Injury_PlaceOnDisabledList(*pPlayer, g_season.cur_day);
    // Written last, since the tests above need the level he comes from.
    pPlayer->iLevel = static_cast<std::uint8_t>(iLevel);
}

void Shell_ClearStaleLineups(int iTeam)
{
    TeamRecord* pTeam = FindTeam(iTeam);
    if (!pTeam)
        return;
    const auto playsAt = [](int id, int iLevel) {
        // An id that finds no player counts as in place and is left as it stands; only a known
        // player at another level is taken out.
        const PlayerRecord* pPlayer = Season_FindPlayer(&g_season, id);
        return !pPlayer || pPlayer->iLevel == iLevel;
    };
    // Four of the lineups belong to the Majors, so a man sent down to AAA can lose a spot in each
    // of them. The spots become NO_PLAYER holes, which the caller has to fill.
    for (int iLineup = 0; iLineup < NUM_TEAM_LINEUPS; iLineup++) {
        for (SeasonLineupSpot& spot : pTeam->aLineups[iLineup]) {
            if (!playsAt(spot.id, LINEUP_LEVELS[iLineup]))
                spot.id = NO_PLAYER;
        }
    }
    // Rotations are indexed by the level itself, so they need no table like LINEUP_LEVELS.
    for (int iLevel = LEVEL_MAJORS; iLevel < NUM_LEVELS; iLevel++) {
        for (int& id : pTeam->aRotations[iLevel]) {
            if (!playsAt(id, iLevel))
                id = NO_PLAYER;
        }
    }
}

bool Shell_CutPlayer(int iTeam, int id)
{
    TeamRecord* pTeam = FindTeam(iTeam);
    const int iSlot = pTeam ? Team_FindRosterSlot(pTeam, id) : -1;
    if (iSlot < 0)
        return false;
    NewsItem item{.iType = NEWS_CUT, .iDay = g_season.cur_day, .iTeam = iTeam};
    item.aIds[0] = id;
    Season_AddNewsItem(&g_season, item);

    // The record is not destroyed. It loses its club and gets LEVEL_CUT, and only the slot's
    // pointer to it is dropped.
    PlayerRecord* pPlayer = pTeam->apRoster[iSlot];
    Team_RemoveFromLineups(pTeam, id);
    pPlayer->iTeam = NO_TEAM;
    pPlayer->iLevel = LEVEL_CUT;
    pTeam->apRoster[iSlot] = nullptr;
    // Has to follow the clearing of the slot, so that the man just cut is no longer on the roster
    // from which his places are filled.
    Roster_FillLineupHoles(&g_season, iTeam);
    season_changed = true;
    return true;
}

bool Shell_SwapPlayers(int idA, int iSlotA, int iTeamA, int idB, int iSlotB, int iTeamB, bool bShowMessage)
{
    TeamRecord* pTeamA = FindTeam(iTeamA);
    TeamRecord* pTeamB = FindTeam(iTeamB);
    if (!pTeamA || !pTeamB || iTeamA == iTeamB)
        return false;
    // Both players are found before anything is written, so a failed lookup leaves both clubs as
    // they were.
    iSlotA = LocatePlayer(*pTeamA, idA, iSlotA);
    iSlotB = LocatePlayer(*pTeamB, idB, iSlotB);
    if (iSlotA < 0 || iSlotB < 0)
        return false;

    PlayerRecord* pA = pTeamA->apRoster[iSlotA];
    PlayerRecord* pB = pTeamB->apRoster[iSlotB];
    Team_RemoveFromLineups(pTeamA, idA);
    Team_RemoveFromLineups(pTeamB, idB);
    // Each takes the level the other held, which keeps the head count of each level at both clubs.
    // When a Major leaguer goes for an AA man, the first joins his new club at AA and the second
    // joins his in the Majors.
    std::swap(pA->iLevel, pB->iLevel);
    // Roles earned at the old club don't carry over: a starting pitcher arrives as a reliever and
    // a batter on the bench.
    for (PlayerRecord* pPlayer : {pA, pB})
        pPlayer->iRole = Player_IsPitcher(pPlayer) ? ROLE_RELIEVER : ROLE_BENCH;
    pA->iTeam = static_cast<std::int8_t>(iTeamB);
    pB->iTeam = static_cast<std::int8_t>(iTeamA);
    pTeamA->apRoster[iSlotA] = pB;
    pTeamB->apRoster[iSlotB] = pA;
    if (bShowMessage)
        Ui_MessageBox(Text_Format("Swapped player %s from %s with %s from %s.", FullName(pA).c_str(),
                                  TeamName(iTeamA).c_str(), FullName(pB).c_str(), TeamName(iTeamB).c_str()));
    return true;
}

bool Shell_MovePlayerToInactive(int id, int iSlot, int iFromTeam, int iToTeam, bool bShowMessage)
{
    TeamRecord* pFrom = FindTeam(iFromTeam);
    TeamRecord* pTo = FindTeam(iToTeam);
    if (!pFrom || !pTo || iFromTeam == iToTeam)
        return false;
    iSlot = LocatePlayer(*pFrom, id, iSlot);
    if (iSlot < 0)
        return false;
    // Looked up before the player is touched, so a full club leaves him where he was.
    const int iFreeSlot = Team_FindFreeSlot(pTo);
    if (iFreeSlot < 0) {
        if (bShowMessage)
            Ui_MessageBox("No room left to move player.");
        return false;
    }
    PlayerRecord* pPlayer = pFrom->apRoster[iSlot];
    Team_RemoveFromLineups(pFrom, id);
    pFrom->apRoster[iSlot] = nullptr;
    pPlayer->iLevel = LEVEL_INACTIVE;
    pPlayer->iTeam = static_cast<std::int8_t>(iToTeam);
    // Only a pitcher's role is reset here; a batter keeps his, unlike in a swap.
    if (Player_IsPitcher(pPlayer))
        pPlayer->iRole = ROLE_RELIEVER;
    pTo->apRoster[iFreeSlot] = pPlayer;
    if (bShowMessage)
        Ui_MessageBox(Text_Format("Moved player %s from %s to %s's Inactive list.", FullName(pPlayer).c_str(),
                                  TeamName(iFromTeam).c_str(), TeamName(iToTeam).c_str()));
    return true;
}

std::optional<std::string> Shell_CheckTrade(const TradeRecord& trade)
{
    const TeamRecord* apTeams[2] = {FindTeam(trade.aiTeams[0]), FindTeam(trade.aiTeams[1])};
    if (!apTeams[0] || !apTeams[1] || apTeams[0] == apTeams[1])
        return "Choose two different teams.";
    // Views both sides' ids as one run, so a repeated id is found within one side as well as
    // across the two. Each id counts itself once, hence the test for more than 1.
    const std::span<const int> everyId(&trade.aIds[0][0], 2 * MAX_TRADE_PLAYERS);
    for (const int iParty : {0, 1}) {
        for (const int id : trade.aIds[iParty]) {
            if (id != NO_PLAYER && Team_FindRosterSlot(apTeams[iParty], id) < 0)
                return "One of these players is no longer with his team.";
            if (id != NO_PLAYER && std::ranges::count(everyId, id) > 1)
                return "A player can be traded only once.";
        }
    }
    for (const int iParty : {0, 1}) {
        // Net arrivals for this club: giving one player and getting three needs two free slots. A
        // club that gives more than it gets has a negative gain and passes.
        const int nGained = CountGiven(trade, 1 - iParty) - CountGiven(trade, iParty);
        const auto nFree = std::ranges::count(apTeams[iParty]->apRoster, nullptr);
        if (nGained > nFree)
            return "Making this trade will cause a player to be moved to a team that can't hold any more players.";
    }
    for (const int iParty : {0, 1}) {
        // Only clubs run by a person are held to the organization size; an empty string from the
        // check means no problem.
        if (apTeams[iParty]->iManagedBy != MANAGED_BY_HUMAN)
            continue;
        if (std::string problem = Shell_CheckOrganizationSize(trade.aiTeams[iParty]); !problem.empty())
            return problem;
    }
    return std::nullopt;
}

void Shell_ExecuteTrade(const TradeRecord& trade, bool bShowMessages)
{
    const int iFirst = trade.aiTeams[0], iSecond = trade.aiTeams[1];
    NewsItem item{.iType = NEWS_TRADE, .iDay = g_season.cur_day, .iTeam = iFirst, .iOtherTeam = iSecond};
    // The first club's ids fill the first half of the item and the second club's start at
    // MAX_TRADE_PLAYERS, with empty entries copied in place.
    for (int i = 0; i < MAX_TRADE_PLAYERS; i++) {
        item.aIds[i] = trade.aIds[0][i];
        item.aIds[MAX_TRADE_PLAYERS + i] = trade.aIds[1][i];
    }
    Season_AddNewsItem(&g_season, item);

    // Pairs change places; whoever is left over joins the other club's Inactive list.
    std::vector<int> given[2];
    // Drops the empty entries, so the first real player of one side pairs with the first of the
    // other even if they sat at different positions.
    for (const int iParty : {0, 1})
        std::ranges::copy_if(trade.aIds[iParty], std::back_inserter(given[iParty]), [](int id) { return id >= 0; });
    const std::size_t nPairs = std::min(given[0].size(), given[1].size());
    for (std::size_t i = 0; i < nPairs; i++)
        Shell_SwapPlayers(given[0][i], -1, iFirst, given[1][i], -1, iSecond, bShowMessages);
    // Swaps use no free slot, so only the surplus needs room, as Shell_CheckTrade measured. In a
    // three for one trade, one pair is swapped and the first club's other two go to the second
    // club's Inactive list.
    for (const int iParty : {0, 1}) {
        for (std::size_t i = nPairs; i < given[iParty].size(); i++)
            Shell_MovePlayerToInactive(given[iParty][i], -1, trade.aiTeams[iParty], trade.aiTeams[1 - iParty],
                                       bShowMessages);
    }

    for (const int iTeam : {iFirst, iSecond}) {
        if (g_season.aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN)
            continue;
        // Two for two leaves the head counts alone and goes to Roster_AutoManage; two for one
        // changes them and goes to Roster_SignFreeAgents, for the club that gained as well.
        if (given[0].size() == given[1].size())
            Roster_AutoManage(&g_season, iTeam, 1.0f, false);
        else
            Roster_SignFreeAgents(&g_season, iTeam);
    }
    // Done for both clubs, a person's included, because the moves above left holes in the lineups
    // and newcomers may bring a jersey number already worn.
    for (const int iTeam : {iFirst, iSecond}) {
        Roster_FillLineupHoles(&g_season, iTeam);
        Team_MakeJerseyNumbersUnique(&g_season.aTeams[iTeam]);
    }
    season_changed = true;
}
