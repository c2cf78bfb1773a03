// Which team slot the coming or running game counts as the current one.
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "shell/setup/TeamSelectionDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

// A running game takes the slot of its active side. The derby and pitching practice take the home
// slot although the active side is the visitors, which gives slot 1 and not 0.
TEST(CurrentMatchup, FollowsTheActiveSideInAGameAndTheHomeSideInPractice)
{
    struct Case {
        const char* pszWhat;
        bool bInProgress;
        GameMode iMode;
        int iActiveSide;
        int iExpectedSlot;
    };
    const Case CASES[] = {
        {"before an exhibition", false, GAME_MODE_NORMAL, SIDE_VISITORS, 0},
        {"in a running game", true, GAME_MODE_NORMAL, SIDE_HOME, 3},
        {"before the derby", false, GAME_MODE_HOME_RUN_DERBY, SIDE_VISITORS, 1},
        {"before pitching practice", false, GAME_MODE_PITCHING_PRACTICE, SIDE_VISITORS, 1},
    };
    GameRecord& game = *g_pGame;
    game.aTeams[SIDE_HOME].iTeam = 12;
    // The slots are rebuilt in each pass, because the running game case changes slot 1 and the
    // call itself can write to aSlotTeams.
    for (const Case& test : CASES) {
        SCOPED_TRACE(test.pszWhat);
        aTeamSlots[0] = {.iTeam = 4, .iSide = SIDE_VISITORS};
        aTeamSlots[1] = {.iTeam = 7, .iSide = SIDE_HOME};
        aTeamSlots[2] = {.iTeam = 4, .iSide = SIDE_VISITORS};
        aTeamSlots[3] = {.iTeam = 9, .iSide = SIDE_HOME};
        std::ranges::fill(aSlotTeams, -1);
        aSlotTeams[1] = 7;
        // A slot beyond the first two is only looked for over a running game.
        if (test.bInProgress)
            aTeamSlots[1].iSide = SIDE_VISITORS;
        game.bInProgress = test.bInProgress;
        game.iMode = test.iMode;
        game.iActiveSide = test.iActiveSide;

        // In the running game slot 1 has become a visitors' slot, so the first home slot is 3. The
        // game's home team, 12, is then written to aSlotTeams[3]; in the other cases that entry
        // keeps its -1.
        Shell_SelectCurrentMatchup();
        EXPECT_EQ(iCurrentSlot, test.iExpectedSlot);
        EXPECT_EQ(iCurrentSide, SIDE_VISITORS) << "the side of slot 0";
        EXPECT_EQ(aSlotTeams[3], test.bInProgress ? 12 : -1) << "the running game's team takes its slot";
    }
}
