/*
 * Searches and edits one club's roster, lineups, rotations and names. Roster slots can be empty
 * between filled ones, so the searches pass over null and the jersey pass works from the list that
 * Team_GetPlayers gathers. Lineups and rotations hold ids and are cleared without touching the
 * roster.
 */
#include "league/TeamRecord.h"

#include "base/Text.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <set>

namespace {

constexpr int LAST_SPARE_UNIFORM = 39;

/// The initials of a name of two words, else its first three letters.
std::string Abbreviate(std::string_view name)
{
    name = Text_Trim(name);
    const std::size_t blank = name.find(' ');
    if (blank == std::string_view::npos)
        return Text_Upper(name.substr(0, 3));
    // The trimmed name cannot end in a blank, so a second word is there to give a letter: "New
    // York" becomes "NY", and a third word is ignored.
    return Text_Upper(std::string{name.front(), Text_Trim(name.substr(blank)).front()});
}

int FirstFreeUniform(const std::set<int>& worn)
{
    for (int iUniform = 1; iUniform <= LAST_SPARE_UNIFORM; iUniform++) {
        if (!worn.contains(iUniform))
            return iUniform;
    }
    return 1;
}

} // namespace

void Team_CopyNames(TeamBlock* pBlock, const TeamRecord* pTeam)
{
    pBlock->names = pTeam->names;
}

int Team_FindRosterSlot(const TeamRecord* pTeam, int id)
{
    for (int iSlot = 0; iSlot < MAX_ROSTER_SLOTS; iSlot++) {
        if (pTeam->apRoster[iSlot] && pTeam->apRoster[iSlot]->id == id)
            return iSlot;
    }
    return -1;
}

int Team_FindFreeSlot(const TeamRecord* pTeam)
{
    // A full roster makes the search stop at the end, index 120, which becomes -1.
    const auto iSlot = std::ranges::find(pTeam->apRoster, nullptr) - pTeam->apRoster;
    return iSlot < MAX_ROSTER_SLOTS ? static_cast<int>(iSlot) : -1;
}

std::vector<PlayerRecord*> Team_GetPlayers(const TeamRecord* pTeam, int iLevel)
{
    std::vector<PlayerRecord*> players;
    for (PlayerRecord* pPlayer : pTeam->apRoster) {
        if (pPlayer && (iLevel == LEVEL_ANY || pPlayer->iLevel == iLevel))
            players.push_back(pPlayer);
    }
    return players;
}

void Team_RemoveFromLineups(TeamRecord* pTeam, int id)
{
    for (auto& lineup : pTeam->aLineups) {
        for (SeasonLineupSpot& spot : lineup) {
            if (spot.id == id)
                spot.id = NO_PLAYER;
        }
    }
    for (auto& rotation : pTeam->aRotations) {
        // Removing 7 from 5, 7, 9, 11, 13 leaves 5, 9, 11, 13, NO_PLAYER; the fill overwrites the
        // stale tail that std::remove leaves.
        std::fill(std::remove(std::begin(rotation), std::end(rotation), id), std::end(rotation), NO_PLAYER);
    }
}

std::string Team_DistinctName(const TeamNames& names, std::span<const TeamNames* const> others, std::size_t nMostChars)
{
    const std::string_view city = Text_View(names.achName);
    // The club is known by address, so `others` may include it, but a copy of its names would
    // count as another club.
    const bool bShared = std::ranges::any_of(
        others, [&](const TeamNames* pOther) { return pOther != &names && Text_View(pOther->achName) == city; });
    const std::string_view nickname = Text_View(names.achNickname);
    if (!bShared || nickname.empty())
        return std::string(city);
    const std::string_view full = Text_View(names.achFullName);
    const std::string fullName = full.empty() ? std::string(city) + " " + std::string(nickname) : std::string(full);
    return fullName.size() <= nMostChars ? fullName : std::string(nickname);
}

void Team_Rename(TeamRecord* pTeam, std::string_view name)
{
    // The views below need this copy, because the old city is overwritten before it is compared.
    const TeamNames former = pTeam->names;
    const std::string newName(name);
    const std::string_view formerName = Text_View(former.achName);
    const std::string_view fullName = Text_View(former.achFullName);

    TeamNames& names = pTeam->names;
    Text_Copy(names.achName, newName);
    Text_Copy(names.achClubKey, newName);
    // "New York Mets" moved to "Boston" becomes "Boston Mets"; a full name that does not start
    // with the old city stays.
    if (fullName.starts_with(formerName))
        Text_Copy(names.achFullName, newName + std::string(fullName.substr(formerName.size())));
    Text_Copy(names.achAbbreviation, Abbreviate(newName));
}

void Team_MakeJerseyNumbersUnique(TeamRecord* pTeam)
{
    std::set<int> worn;
    std::vector<PlayerRecord*> repeaters;
    // All numbers are gathered before one is changed: with 7, 7, 1 the second man gets 2, not the
    // 1 that a later slot wears.
    for (PlayerRecord* pPlayer : Team_GetPlayers(pTeam, LEVEL_ANY)) {
        if (!worn.insert(pPlayer->iUniform).second)
            repeaters.push_back(pPlayer);
    }
    for (PlayerRecord* pPlayer : repeaters) {
        pPlayer->iUniform = static_cast<std::int8_t>(FirstFreeUniform(worn));
        worn.insert(pPlayer->iUniform);
    }
}
