/*
 * Checks the translation between the order of the on-screen lists and the league's own order of
 * clubs and parks, the lookup of clubs by roster name, and the test for playoff teams. The answers
 * depend on flags in the shared g_pGame, so a test that sets them clears them again at its end.
 */
#include "shell/lineups/TeamOrder.h"

#include "league/GameRecord.h"

#include <gtest/gtest.h>

TEST(TeamOrder, ListPositionsAndLeagueOrderTranslateBothWays)
{
    // The index is a list position and the value the club there: position 0 is club 10, and club
    // 10 translates back to 0.
    constexpr int CLUBS_AS_LISTED[] = {10, 25, 14, 0, 1,  19, 5,  20, 6,  26, 7,  15, 21, 8, 27, 22,
                                       9,  16, 17, 2, 11, 18, 23, 28, 29, 12, 24, 4,  13, 3, 31, 30};
    for (int iPosition = 0; const int iClub : CLUBS_AS_LISTED) {
        EXPECT_EQ(Shell_TranslateTeamIndex(iPosition, TO_LEAGUE_ORDER), iClub);
        // EXPECT_EQ evaluates its arguments once, so the position moves on only after both
        // directions are checked.
        EXPECT_EQ(Shell_TranslateTeamIndex(iClub, TO_LIST_POSITION), iPosition++);
    }
    for (const auto& [iPosition, iPark] : {std::pair{24, 0}, {30, 36}, {8, 22}}) {
        EXPECT_EQ(Shell_TranslateStadiumIndex(iPosition, TO_LEAGUE_ORDER), iPark);
        EXPECT_EQ(Shell_TranslateStadiumIndex(iPark, TO_LIST_POSITION), iPosition);
    }
    g_pGame->bCustomLeague = true;
    // A custom league has no reordering; the table above would give 0 here.
    EXPECT_EQ(Shell_TranslateTeamIndex(3, TO_LEAGUE_ORDER), 3);
    g_pGame->bCustomLeague = false;
}

TEST(TeamOrder, AClubIsFoundByItsKeyAsRostersWriteIt)
{
    const std::pair<const char*, int> cases[] = {{"New York AL", 2},   {"Montreal", 16},     {"St. Louis", 24},
                                                 {"AL All Stars", 31}, {"NL All Stars", 30}, {"Springfield", -1}};
    for (const auto& [pszKey, iClub] : cases)
        EXPECT_EQ(Shell_FindClub(pszKey), iClub) << pszKey;
}

TEST(TeamOrder, AParkShowsTheClubThatCallsItHome)
{
    // List positions: Oriole Park, SAFECO Field, Pacific Bell Park, Baker Bowl, John Thurman Field, Herschel Greer
    // Stadium, and two that lie outside the list.
    const std::pair<int, int> cases[] = {{24, 0}, {30, 12}, {25, 29}, {0, 18}, {19, -1}, {15, -1}, {-1, -1}, {45, -1}};
    for (const auto& [iPosition, iClub] : cases)
        EXPECT_EQ(Shell_GetStadiumHomeClub(iPosition), iClub) << iPosition;
}

TEST(TeamOrder, PlayoffsSetUpOutsideASeasonListOnlyTheirTeams)
{
    aiPlayoffGameTeams[0] = 3;
    aiPlayoffGameTeams[1] = 17;
    g_pGame->bPlayoffGame = true;
    g_pGame->bSeasonGame = false;
    EXPECT_TRUE(Shell_IsPlayoffTeam(3));
    EXPECT_TRUE(Shell_IsPlayoffTeam(17));
    EXPECT_FALSE(Shell_IsPlayoffTeam(4));
    // In a season the pair in aiPlayoffGameTeams no longer limits the answer.
    g_pGame->bSeasonGame = true;
    EXPECT_TRUE(Shell_IsPlayoffTeam(4));
    g_pGame->bPlayoffGame = g_pGame->bSeasonGame = false;
    std::ranges::fill(aiPlayoffGameTeams, -1);
}
