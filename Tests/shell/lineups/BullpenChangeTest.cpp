/*
 * Plays a game on paper up to a pitching change, then applies the bullpen lists once and checks
 * both pitchers.
 */
#include "shell/controls/PlayerListRow.h"
#include "shell/lineups/Substitutions.h"
#include "support/PaperGame.h"

#include <gtest/gtest.h>

TEST(BullpenChange, TheManWhoLeavesWithTheLeadGetsHisHold)
{
    PaperGame paper;
    paper.SkipTo(1, SIDE_HOME);
    paper.Hit(4);
    paper.SkipTo(8, SIDE_VISITORS);
    paper.Relieve(SIDE_HOME, paper.Home(10));
    // A hold takes at least one out, so the reliever gets his before he is replaced.
    paper.Strikeout();
    paper.game.bInProgress = true;
    paper.game.aTeams[SIDE_HOME].iManagedBy = MANAGED_BY_HUMAN;

    const CPlayerListRow mound[] = {CPlayerListRow(paper.Home(11))};
    ASSERT_TRUE(Shell_ApplyBullpenLists(SIDE_HOME, {.mound = mound}));
    EXPECT_EQ(paper.game.aTeams[SIDE_HOME].pPitcher, paper.Home(11));
    EXPECT_EQ(paper.Pitching(paper.Home(10)).fHolds, 1);
    EXPECT_TRUE(paper.Home(11)->bSaveByLead);
}
