// The default league loaded as a season a few weeks old, with the first club managed by a person.
#pragma once

#include "app/Shell.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

/// Every player in exactly one place, and every batting order and rotation naming only its own club's players.
inline void ExpectOrganisationsSound()
{
    // Tallies roster appearances by player id. Indexing a missing id yields 0, so the closing loop
    // can ask after players no club lists.
    std::map<int, int> placesOf;
    for (int iTeam = 0; iTeam < g_season.num_teams; iTeam++) {
        const TeamRecord& team = g_season.aTeams[iTeam];
        for (const PlayerRecord* pPlayer : team.apRoster) {
            if (!pPlayer)
                continue;
            ++placesOf[pPlayer->id];
            ASSERT_EQ(pPlayer->iTeam, iTeam) << pPlayer->id;
            ASSERT_EQ(Season_FindPlayer(&g_season, pPlayer->id), pPlayer);
        }
        // An open spot holding NO_PLAYER passes. Slot 0 is a real roster slot, hence the test for
        // >= 0.
        const auto isHere = [&](int id) { return id == NO_PLAYER || Team_FindRosterSlot(&team, id) >= 0; };
        for (const auto& lineup : team.aLineups)
            for (const SeasonLineupSpot& spot : lineup)
                ASSERT_TRUE(isHere(spot.id)) << "team " << iTeam << " bats " << spot.id;
        for (const auto& rotation : team.aRotations)
            for (const int id : rotation)
                ASSERT_TRUE(isHere(id)) << "team " << iTeam << " starts " << id;
    }
    // Starting from the player table catches what the roster walk can't: a player whose iTeam
    // names a club that doesn't list him counts 0 instead of 1, and one listed twice counts 2.
    for (const auto& [id, player] : g_season.players.byId) {
        const bool bOnATeam = player.iTeam >= 0 && player.iTeam < g_season.num_teams;
        ASSERT_EQ(placesOf[id], bOnATeam ? 1 : 0) << id;
    }
}

class SeasonUnderWay : public testing::Test {
protected:
    static constexpr int PERSON = 0;
    static constexpr int COMPUTER = 1;

    void SetUp() override
    {
        Game_ClearRecord(g_pGame);
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
        // Set after the load, which fills the same season. Day 40 falls short of the deadline on
        // day 100.
        g_season.iRosterLimit = 25;
        g_season.cur_day = 40;
        g_season.trade_deadline_day = 100;
        g_season.aTeams[PERSON].iManagedBy = MANAGED_BY_HUMAN;
        SetMenuState(MENUSTATE_SEASON);
        // The callback reads `answer` when a question is put, so a test can change its reply
        // between two clicks. It holds a pointer to this fixture, so TearDown has to unhook it
        // before the fixture is destroyed.
        Ui_SetMessageAnswerer([this](std::string_view text, MessageButtons) {
            messages.emplace_back(text);
            return answer;
        });
    }

    void TearDown() override
    {
        Ui_SetMessageAnswerer(nullptr);
        SetMenuState(MENUSTATE_MAIN);
    }

    static PlayerRecord* Player(int id) { return Season_FindPlayer(&g_season, id); }

    // Takes the first match in roster order, or nullptr if there is none. The result is the
    // season's own record, so writing to it changes the season.
    static PlayerRecord* FirstAt(int iTeam, int iLevel, bool bPitcher)
    {
        for (PlayerRecord* pPlayer : g_season.aTeams[iTeam].apRoster)
            if (pPlayer && pPlayer->iLevel == iLevel && Player_IsPitcher(pPlayer) == bPitcher)
                return pPlayer;
        return nullptr;
    }

    std::vector<std::string> messages;
    CommandId answer = IDYES;
};
