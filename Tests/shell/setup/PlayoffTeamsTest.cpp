/*
 * Covers the steps from chosen clubs to a playoff bracket: collecting the clubs picked by hand,
 * drawing the rest at random and seeding the series. The three functions work on the shared season
 * record, where the first two set who manages a club and the last fills aSeries.
 */
#include "shell/setup/PlayoffTeams.h"
#include "base/Random.h"
#include "league/SeasonRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Each test starts from a cleared season with all clubs keyed, fixed series lengths and a fixed
// seed, so the random draws repeat from run to run.
class PlayoffDraw : public testing::Test {
protected:
    void SetUp() override
    {
        Season_Free(&g_season);
        RANDOM_Seed(11);
        for (int iTeam = 0; iTeam < NUM_CLUBS; iTeam++)
            g_season.aTeams[iTeam].iKey = iTeam;
        g_season.num_teams = NUM_CLUBS;
        std::ranges::copy(std::initializer_list{3, 5, 7}, g_season.playoffLengths);
    }

    std::string problem;
};

} // namespace

// Collecting stops at the first open place, -1, so {7, 3, -1, 9} yields 7 and 3 and club 9 keeps
// its manager. A club named twice yields an empty list and a message in problem.
TEST_F(PlayoffDraw, ChosenClubsTakeTheFirstPlacesAndAClubChosenTwiceIsRefused)
{
    const PlayoffSlot slots[] = {{7, true}, {3, false}, {-1, true}, {9, true}};
    EXPECT_EQ(Playoffs_CollectSlots(&g_season, slots, &problem), (std::vector<int>{7, 3}));
    EXPECT_EQ(g_season.aTeams[7].iManagedBy, MANAGED_BY_HUMAN);
    EXPECT_EQ(g_season.aTeams[3].iManagedBy, MANAGED_BY_COMPUTER);
    EXPECT_EQ(g_season.aTeams[9].iManagedBy, MANAGED_BY_COMPUTER) << "nothing after the open place counts";

    const PlayoffSlot twice[] = {{4, true}, {4, false}};
    EXPECT_TRUE(Playoffs_CollectSlots(&g_season, twice, &problem).empty());
    EXPECT_EQ(problem, "A team can only be in the playoffs once.");
}

TEST_F(PlayoffDraw, TheDrawSeatsNoClubTwiceAndEndsWhenTheLeagueRunsOut)
{
    for (int iTrial = 0; iTrial < 50; iTrial++) {
        std::vector<int> teams = {iTrial % NUM_CLUBS};
        // The draw adds to teams and returns just the clubs it added: one seated club and eight
        // places make 7 drawn. The fourth argument is the highest club index, not a count.
        const std::vector<int> drawn = Playoffs_DrawTeams(&g_season, teams, 8, NUM_CLUBS - 1, RANDOM_PLAY);
        EXPECT_EQ(drawn.size(), 7u);
        // A set drops duplicates, so eight distinct members prove that no club was seated twice.
        EXPECT_EQ(std::set<int>(teams.begin(), teams.end()).size(), 8u) << "trial " << iTrial;
        for (const int iTeam : drawn)
            EXPECT_EQ(g_season.aTeams[iTeam].iManagedBy, MANAGED_BY_COMPUTER);
    }
    // A league of five clubs cannot fill eight places; the draw stops instead of searching for ever.
    std::vector<int> teams = {0};
    // Clubs 0 to 4 can play and club 0 is already seated, which leaves four to draw.
    EXPECT_EQ(Playoffs_DrawTeams(&g_season, teams, 8, 4, RANDOM_PLAY).size(), 4u);
    EXPECT_EQ(std::set<int>(teams.begin(), teams.end()), (std::set<int>{0, 1, 2, 3, 4}));
}

// Smaller brackets enter at a later round and leave the earlier series out. Status 1 marks the
// series that can start at once: 0 to 3 with eight clubs, 4 and 5 with four, and just the final
// with two.
TEST_F(PlayoffDraw, SeedingByBracketSize)
{
    const struct {
        std::vector<int> teams;
        std::vector<int> statuses;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 1, 1, 2, 2, 2}},
        {{0, 1, 2, 3}, {3, 3, 3, 3, 1, 1, 2}},
        {{0, 1}, {3, 3, 3, 3, 3, 3, 1}},
    };
    for (const auto& [teams, statuses] : cases) {
        Playoffs_SeedSeries(&g_season, teams);
        for (int iSeries = 0; iSeries < NUM_PLAYOFF_SERIES; iSeries++)
            EXPECT_EQ(g_season.aSeries[iSeries].iStatus, statuses[iSeries]) << teams.size() << " teams, " << iSeries;
    }
    // These checks read the record left by the two-club case, so patterns and feeders are filled
    // in even for series that are not played. The pattern is the round's length: 3, 5 or 7.
    const PlayoffSeries* series = g_season.aSeries;
    EXPECT_EQ(series[0].iPattern, 3);
    EXPECT_EQ(series[4].iPattern, 5);
    EXPECT_EQ(series[6].iPattern, 7);
    EXPECT_EQ(series[4].iHomeFeeder, 0);
    EXPECT_EQ(series[5].iAwayFeeder, 3);
    EXPECT_EQ(series[6].iHomeFeeder, 4);
    EXPECT_EQ(series[6].iAwayFeeder, 5);
}
