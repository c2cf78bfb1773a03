/*
 * Checks which drop rule the home bench gets as its men run out and a hole opens in the order.
 */
#include "shell/lineups/LineupModel.h"
#include "support/PaperGame.h"

#include <gtest/gtest.h>

// Players 1 to 9 bat in order; 10 to 12 sit on the bench.
TEST(LineupModel, OnlyTheLastManOnTheBenchIsKeptForAHoleInTheOrder)
{
    const struct {
        int nBenchLeft;
        bool bHole;
        DropMode mode;
    } cases[] = {
        {3, false, DROP_REPLACE},
        {3, true, DROP_REPLACE},
        {1, false, DROP_REPLACE},
        {1, true, DROP_EMPTY_ONLY},
    };
    for (const auto& [nBenchLeft, bHole, mode] : cases) {
        PaperGame paper;
        paper.game.bInProgress = true;
        // With nBenchLeft 1 this marks 11 and 12 done and leaves 10; with 3 it starts at 13 and
        // marks nobody.
        for (int n = 10 + nBenchLeft; n <= 12; ++n)
            paper.Home(n)->iStatus = STATUS_DONE;
        if (bHole)
            paper.Home(5)->iStatus = STATUS_DONE;
        EXPECT_EQ(Shell_GetBenchDropRule(SIDE_HOME), mode) << nBenchLeft << " left, hole: " << bHole;
    }
}
