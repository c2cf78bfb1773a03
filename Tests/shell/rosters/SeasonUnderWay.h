// The default league loaded as a season a few weeks old, with the first club managed by a person.
#pragma once

#include "app/Shell.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class SeasonUnderWay : public testing::Test {
protected:
    static constexpr int PERSON = 0;
    static constexpr int COMPUTER = 1;

    void SetUp() override
    {
        Game_ClearRecord(g_pGame);
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
        g_season.iRosterLimit = 25;
        g_season.cur_day = 40;
        g_season.trade_deadline_day = 100;
        g_season.aTeams[PERSON].iManagedBy = MANAGED_BY_HUMAN;
        SetMenuState(MENUSTATE_SEASON);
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
