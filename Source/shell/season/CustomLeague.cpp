/*
 * Builds a custom league out of teams copied from other seasons. A source season is loaded first,
 * its teams are added one by one to free slots of the new season, and the finished layout is
 * checked and then committed. Until the commit, a layout refers to teams by the slot
 * CustomLeague_AddTeam returned; the commit packs the teams into layout order, so those slot
 * numbers no longer hold afterwards. A slot is free when its iKey is NO_TEAM.
 */
#include "shell/season/CustomLeague.h"

#include "base/Text.h"
#include "league/CustomLeague.h"
#include "league/SeasonSlot.h"

#include <algorithm>

// What is left for one division when all the others hold just the minimum. With 2 leagues of 3
// divisions, five minimums are set aside from MAX_CUSTOM_TEAMS.
int CustomLeague_MaxPerDivision(int nLeagues, int nDivisions)
{
    return MAX_CUSTOM_TEAMS - MIN_CUSTOM_TEAMS_PER_DIVISION * (nLeagues * nDivisions - 1);
}

std::string CustomLeague_FormatTeamCount(int nTeams, int nLeagues, int nDivisions)
{
    return Text_Format(" TEAMS ADDED: %d\n     MIN: %d per league\n     MIN: %d per division\n     MAX: %d per "
                       "division\n     MAX TOTAL: %d",
                       nTeams, MIN_CUSTOM_TEAMS_PER_DIVISION, MIN_CUSTOM_TEAMS_PER_DIVISION,
                       CustomLeague_MaxPerDivision(nLeagues, nDivisions), MAX_CUSTOM_TEAMS);
}

// Loads into a fresh record, so a failed load leaves the current source and its name as they were.
// On success the old source is freed, and references into it must not be used any more.
bool CustomLeague_LoadSource(std::unique_ptr<SeasonRecord>& pSource, std::string& sourceName, const std::string& folder)
{
    auto pLoaded = std::make_unique<SeasonRecord>();
    if (!Season_LoadSlot(pLoaded.get(), folder)) {
        Season_Free(pLoaded.get());
        return false;
    }
    Season_Free(pSource.get());
    pSource = std::move(pLoaded);
    sourceName = folder;
    return true;
}

SourceClaim CustomLeagueSources::Claim(const std::string& source)
{
    // Tested before the limit, so a season already claimed stays usable once the limit is reached.
    if (std::ranges::find(copied, source) != copied.end())
        return SOURCE_PLAYERS_COPIED;
    if (std::ssize(copied) >= MAX_DRAFT_SOURCES)
        return SOURCE_LIMIT_REACHED;
    copied.push_back(source);
    return SOURCE_COPY_PLAYERS;
}

// Returns the slot filled, or -1. Only the source limit sets a message; a full league, a negative
// source team or a failed copy returns -1 with the message empty.
int CustomLeague_AddTeam(SeasonRecord* pSeason, const SeasonRecord& source, const std::string& sourceName,
                         int iSourceTeam, CustomLeagueSources& sources, std::string* pMessage)
{
    pMessage->clear();
    const auto free = std::find_if(pSeason->aTeams, pSeason->aTeams + MAX_CUSTOM_TEAMS,
                                   [](const TeamRecord& team) { return team.iKey == NO_TEAM; });
    if (free == pSeason->aTeams + MAX_CUSTOM_TEAMS || iSourceTeam < 0)
        return -1;
    const int iSlot = static_cast<int>(free - pSeason->aTeams);

    bool bWithPlayers = true;
    // With a draft, the source's players are copied into the season once, with the first team
    // taken from it, and the teams come without players. The claim outlasts a failed team copy
    // below, so another try does not copy the players twice.
    if (pSeason->draft.iDraftOrder != NO_DRAFT_ORDER) {
        switch (sources.Claim(sourceName)) {
        case SOURCE_LIMIT_REACHED:
            *pMessage = "Limit reached:  you cannot use a team from this season, please use a previous one.";
            return -1;
        case SOURCE_COPY_PLAYERS: Season_CopyPlayersFromLeague(pSeason, source); break;
        case SOURCE_PLAYERS_COPIED: break;
        }
        bWithPlayers = false;
    }
    if (!Season_CopyTeamFromLeague(pSeason, iSlot, source, iSourceTeam, bWithPlayers))
        return -1;
    pSeason->num_teams++;
    return iSlot;
}

// Returns the first problem found, going league by league, or an empty string when the layout can
// be committed.
std::string CustomLeague_Check(const CustomLeagueLayout& layout)
{
    const int nMost = CustomLeague_MaxPerDivision(layout.nLeagues, layout.nDivisions);
    int nTotal = 0;
    for (int iLeague = 0; iLeague < layout.nLeagues; iLeague++) {
        for (int iDivision = 0; iDivision < layout.nDivisions; iDivision++) {
            const int nTeams = static_cast<int>(layout.aDivisions[iLeague][iDivision].size());
            if (nTeams < MIN_CUSTOM_TEAMS_PER_DIVISION)
                return Text_Format("Every division needs at least %d teams.", MIN_CUSTOM_TEAMS_PER_DIVISION);
            if (nTeams > nMost)
                return Text_Format("A division can hold at most %d teams with this league setup.", nMost);
            nTotal += nTeams;
        }
    }
    // Needed besides the division limit, which assumes that the other divisions are at their
    // minimum: several large divisions can each pass it and still exceed the total together.
    if (nTotal > MAX_CUSTOM_TEAMS)
        return Text_Format("A league can hold at most %d teams.", MAX_CUSTOM_TEAMS);
    return {};
}

// Expects a layout that passes CustomLeague_Check and names each slot once. A slot named twice
// would be moved from twice, and more than MAX_CUSTOM_TEAMS would overrun the ordered list.
void CustomLeague_Commit(SeasonRecord* pSeason, const CustomLeagueLayout& layout)
{
    std::vector<int> order;
    for (int iLeague = 0; iLeague < layout.nLeagues; iLeague++)
        for (int iDivision = 0; iDivision < layout.nDivisions; iDivision++)
            for (const int iSlot : layout.aDivisions[iLeague][iDivision]) {
                TeamRecord& team = pSeason->aTeams[iSlot];
                team.iLeague = CustomLeague_LeagueId(iLeague);
                team.iDivision = iDivision;
                team.bLeagueUsesDH = layout.abDH[iLeague];
                order.push_back(iSlot);
            }
    // Teams added but left out of the layout go now, while the slot numbers in the order still
    // match the array.
    for (int iSlot = 0; iSlot < MAX_CUSTOM_TEAMS; iSlot++) {
        if (pSeason->aTeams[iSlot].iKey != NO_TEAM && std::ranges::find(order, iSlot) == order.end())
            Season_RemoveTeam(pSeason, iSlot);
    }

    // Goes through a second list because moving in place could overwrite a team still to be moved.
    // An order of 4, 0, 2 ends up in slots 0, 1 and 2, and the slots after them receive default
    // records.
    std::vector<TeamRecord> ordered(MAX_CUSTOM_TEAMS);
    for (std::size_t i = 0; i < order.size(); i++)
        ordered[i] = std::move(pSeason->aTeams[order[i]]);
    std::ranges::move(ordered, pSeason->aTeams);

    pSeason->num_teams = static_cast<int>(order.size());
    pSeason->num_leagues = layout.nLeagues;
    pSeason->num_divisions = layout.nDivisions;
    pSeason->bCustomLeague = 1;
    for (int iLeague = 0; iLeague < 2; iLeague++) {
        // The same id the teams were given above, so a team's iLeague finds its league's names.
        const int iId = CustomLeague_LeagueId(iLeague);
        Text_Copy(pSeason->aachLeagueNames[iId], layout.aLeagueNames[iLeague]);
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; iDivision++)
            Text_Copy(pSeason->aachDivisionNames[iId][iDivision], layout.aDivisionNames[iLeague][iDivision]);
    }
    // Keys and players still carry the numbers from before the move. The teams now fill the first
    // num_teams slots without gaps, so no test for empty ones is needed.
    for (int iSlot = 0; iSlot < pSeason->num_teams; iSlot++) {
        TeamRecord& team = pSeason->aTeams[iSlot];
        team.iKey = iSlot;
        for (PlayerRecord* pPlayer : team.apRoster)
            if (pPlayer)
                pPlayer->iTeam = static_cast<std::int8_t>(iSlot);
    }
}

// Makes each team's key and its players' iTeam match the slot the team is in. Unlike the commit it
// moves nothing and skips empty slots, so gaps between teams remain.
void Shell_RenumberCustomLeagueTeams()
{
    for (int iSlot = 0; iSlot < MAX_CUSTOM_TEAMS; iSlot++) {
        TeamRecord& team = g_season.aTeams[iSlot];
        if (team.iKey == NO_TEAM)
            continue;
        team.iKey = iSlot;
        for (PlayerRecord* pPlayer : team.apRoster)
            if (pPlayer)
                pPlayer->iTeam = static_cast<std::int8_t>(iSlot);
    }
}
