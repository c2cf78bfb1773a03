/*
 * Checks texts that the shell builds from stored results: box scores cut out of a collection, a
 * stadium's facts, and the two sides of the matchup card. The box score and stadium functions need
 * no setup. The card reads g_season and g_pGame, so its tests load a season and build a match
 * first, then change the season to get known ranks.
 */
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "net/SeasonTransfer.h"
#include "shell/season/BoxScoreViewer.h"
#include "shell/setup/MatchupCard.h"
#include "shell/setup/StadiumDialogs.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(BoxScoreViewer, FindsOneEntryOrAWholeSeries)
{
    // An entry runs from its name to a line END. A occurs twice, as a series does, and C has no
    // END, which makes it count as not found.
    const std::string collection = "\nA\n\nfirst\nEND\n\nB\n\nother\nEND\n\nA\n\nsecond\nEND\n\nC\n\ncut short\n";
    EXPECT_EQ(BoxScore_FindEntries(collection, "A", false), "\nfirst\n");
    EXPECT_EQ(BoxScore_FindEntries(collection, "A", true), "\nfirst\n\nsecond\n");
    EXPECT_EQ(BoxScore_FindEntries(collection, "C", true), "");
    EXPECT_EQ(BoxScore_FindEntries(collection, "D", false), "");
}

TEST(BoxScoreViewer, SectionsAreKnownByTheStartOfALine)
{
    const std::string text = "the last out was FINAL \n\nFINAL  1\n\nFINAL  2\n";
    EXPECT_EQ(BoxScore_FindSection(text, "FINAL ", false), 2);
    EXPECT_EQ(BoxScore_FindSection(text, "FINAL ", true), 4);
    EXPECT_EQ(BoxScore_FindSection(text, "GAME SUMMARY", false), -1);
}

TEST(StadiumFacts, ListTheParkAndItsFences)
{
    EXPECT_EQ(Shell_FormatStadiumFacts(0),
              "ORIOLE PARK\n\n     Surface:  Grass\n       Domed:  No\n    Capacity:  48,262\n"
              " Right field:  318 feet\nCenter field:  400 feet\n  Left field:  333 feet");
}

TEST(MatchupCard, LowestEraRanksFirstAndOnlyTheCurrentSeriesCounts)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
    ASSERT_TRUE(Game_BuildComputerMatch({.iHomeTeam = 0, .iVisitingTeam = 1}));
    Stats_FreeTree(&g_season.teamStats);
    // With 27 outs, nine innings, the ERA equals the earned runs: 1.00 for club 0 and 2.00 for
    // club 1, hence ranks 0 and 1.
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam)
        Stats_AddPitching(&g_season.teamStats, {.fOuts = 27, .fEarnedRuns = 1.0f + static_cast<float>(iTeam)}, iTeam,
                          HAND_BOTH, 2001);
    g_season.cur_day = 4;
    // Club 0 loses 0-9 on day 0, wins 5-3 on day 2 and 4-2 on day 3, and has day 4 still to play.
    // Day 1 separates the loss from the series, leaving 2-0.
    g_season.aSchedule[0][0] = {0, 1, 0, 9};
    g_season.aSchedule[2][0] = {0, 1, 5, 3};
    g_season.aSchedule[3][0] = {1, 0, 2, 4};
    g_season.aSchedule[4][0] = {0, 1};

    EXPECT_THAT(Matchup_DescribeSide(SIDE_HOME), AllOf(HasSubstr("Pitching Rank: 0\n"), HasSubstr("Series: 2-0\n"),
                                                       HasSubstr(" Current Streaks:  <none>\n")));
    EXPECT_THAT(Matchup_DescribeSide(SIDE_VISITORS),
                AllOf(HasSubstr("Pitching Rank: 1\n"), HasSubstr("Series: 0-2\n")));
}

TEST(MatchupCard, TheGuestOfANetworkGameRanksNothingFromTheTwoClubsItHolds)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
    ASSERT_TRUE(Game_BuildComputerMatch({.iHomeTeam = 0, .iVisitingTeam = 1}));
    EXPECT_THAT(Matchup_DescribeSide(SIDE_HOME), testing::Not(HasSubstr("<n/a>")));
    ASSERT_TRUE(Net_ReceiveSeasonTransmit(Net_MakeSeasonImage(g_season, *g_pGame)));
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS})
        EXPECT_THAT(Matchup_DescribeSide(iSide),
                    AllOf(HasSubstr(" - Batting Rank: <n/a>\n - Pitching Rank: <n/a>\n - Fielding Rank: <n/a>\n"),
                          HasSubstr(" WINS: ")));
    // The guest's copy replaced g_season, which later tests share.
    Net_RestoreOwnSeason();
}
