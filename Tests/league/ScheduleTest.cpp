#include "league/Schedule.h"
#include "base/Random.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <gtest/gtest.h>

#include <array>

namespace {

/// A league of the given clubs per division, first league first; no players are needed for a schedule.
void MakeLeague(std::initializer_list<int> divisionSizes, bool bCustom = true)
{
    Season_Free(&g_season);
    g_season.iYear = 2001;
    g_season.bCustomLeague = bCustom;
    int iTeam = 0;
    int iDivision = 0;
    for (const int nClubs : divisionSizes) {
        for (int i = 0; i < nClubs; ++i, ++iTeam) {
            TeamRecord& team = g_season.aTeams[iTeam];
            team.iKey = iTeam % NUM_CLUBS;
            team.iLeague = iDivision < DIVISIONS_PER_LEAGUE ? LEAGUE_AMERICAN : LEAGUE_NATIONAL;
            team.iDivision = iDivision % DIVISIONS_PER_LEAGUE;
        }
        ++iDivision;
    }
    g_season.num_teams = iTeam;
}

struct Tally {
    std::array<int, MAX_TEAMS> games{}, home{};
    int nAllStarGames = 0;
    int iLastDay = -1;
    bool bGapInSlots = false;
    bool bTwiceADay = false;
};

Tally CountSchedule()
{
    Tally tally;
    for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
        std::array<int, MAX_TEAMS> today{};
        bool bEmptySeen = false;
        for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
            if (!game.IsScheduled()) {
                bEmptySeen = true;
                continue;
            }
            tally.bGapInSlots |= bEmptySeen;
            tally.iLastDay = iDay;
            EXPECT_EQ(game.nHomeRuns, -1);
            if (game.iHomeTeam >= NUM_CLUBS && game.iVisitingTeam >= NUM_CLUBS && !g_season.bCustomLeague) {
                ++tally.nAllStarGames;
                continue;
            }
            for (const int iTeam : {game.iHomeTeam, game.iVisitingTeam}) {
                ++tally.games[iTeam];
                tally.bTwiceADay |= ++today[iTeam] > 1;
            }
            ++tally.home[game.iHomeTeam];
        }
    }
    return tally;
}

} // namespace

TEST(Schedule, TheStandardSeasonGivesEveryClubItsGamesHomeAndAway)
{
    MakeLeague({5, 5, 4, 5, 6, 5}, false);
    RANDOM_Seed(7);
    g_season.options.nGames = 162;
    ASSERT_TRUE(Schedule_Generate(&g_season, INTERLEAGUE_EVEN, true, true));
    const Tally tally = CountSchedule();
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        EXPECT_EQ(tally.games[iTeam], 162) << iTeam;
        EXPECT_NEAR(tally.home[iTeam], 81, 6) << iTeam;
    }
    EXPECT_EQ(tally.nAllStarGames, 1);
    EXPECT_FALSE(tally.bGapInSlots);
    EXPECT_FALSE(tally.bTwiceADay);
    EXPECT_LT(tally.iLastDay, SCHEDULE_DAYS - 3) << "days must be left for tie-breakers";
    EXPECT_EQ(g_season.trade_deadline_day, 122);
}

TEST(Schedule, EveryLeagueThatTheChecksAllowCanBeScheduled)
{
    const struct {
        std::initializer_list<int> divisions;
        int iMode;
        int nGames;
    } cases[] = {
        {{5, 5, 5, 5, 5, 5}, INTERLEAGUE_NONE, 40},  // every division odd: even lengths only
        {{5, 5, 5, 5, 5, 5}, INTERLEAGUE_EVEN, 100}, // both leagues odd
        {{4, 5, 5, 6, 5, 5}, INTERLEAGUE_FAVOR_INTERDIVISION, 161},
        {{2, 0, 0, 2, 0, 0}, INTERLEAGUE_NONE, 9},   // the smallest: a game a day at most
        {{1, 0, 0, 1, 0, 0}, INTERLEAGUE_EVEN, 30},  // two clubs, one in each league
        {{6, 5, 5, 6, 5, 5}, INTERLEAGUE_EVEN, 120}, // 32 clubs: more than a day's slots
        {{8, 8, 0, 0, 0, 0}, INTERLEAGUE_NONE, 162}, // one league
    };
    for (const auto& [divisions, iMode, nGames] : cases) {
        MakeLeague(divisions);
        RANDOM_Seed(3);
        g_season.options.nGames = nGames;
        const int nMax = Schedule_GetMaxGames(&g_season, iMode, false);
        ASSERT_LE(nGames, nMax) << "case of " << g_season.num_teams << " clubs, mode " << iMode;
        ASSERT_TRUE(Schedule_Generate(&g_season, iMode, iMode != INTERLEAGUE_NONE, false))
            << g_season.num_teams << " clubs, mode " << iMode;
        const Tally tally = CountSchedule();
        for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
            EXPECT_EQ(tally.games[iTeam], nGames) << iTeam << " of " << g_season.num_teams;
        }
        EXPECT_FALSE(tally.bTwiceADay);
    }
}

TEST(Schedule, TheLongestSeasonFollowsTheOddGroups)
{
    const struct {
        std::initializer_list<int> divisions;
        int iMode;
        bool bAllStar;
        int nMax;
    } cases[] = {
        {{5, 5, 4, 5, 6, 5}, INTERLEAGUE_NONE, false, 151}, // divisions of 5: 189 / 1.25
        {{4, 4, 4, 4, 4, 4}, INTERLEAGUE_NONE, true, 162},  // 189 / 1.125 = 168, less 3, at most 162
        {{3, 4, 4, 4, 4, 4}, INTERLEAGUE_NONE, false, 126}, // 189 / 1.5
        {{3, 4, 4, 4, 4, 4}, INTERLEAGUE_EVEN, false, 162}, // leagues of 11 and 12: 189 / 1.125
        {{1, 0, 0, 2, 0, 0}, INTERLEAGUE_NONE, false, 162}, // a group of one forces no rest days
    };
    for (const auto& [divisions, iMode, bAllStar, nMax] : cases) {
        MakeLeague(divisions);
        EXPECT_EQ(Schedule_GetMaxGames(&g_season, iMode, bAllStar), nMax) << g_season.num_teams;
    }
}

TEST(SeasonDates, ADateIsTheMonthsShortNameAndItsDayMovedOnByTheOffset)
{
    const struct {
        int iMonth, iDay, iOffset;
        const char* pszDate;
    } cases[] = {
        {3, 0, 0, "April 1"},  {3, 1, -1, "April 1"}, {3, 1, 29, "May 1"},   {8, 29, 0, "Sept 30"}, {7, 0, 0, "Aug 1"},
        {0, 0, 59, "March 1"}, {11, 30, 1, "Jan 1"},  {3, 0, 199, "Oct 17"}, {12, 0, 0, ""},        {-1, 0, 0, ""},
        {3, 30, 0, ""},        {3, -1, 0, ""},        {3, 0, -1, ""},
    };
    for (const auto& [iMonth, iDay, iOffset, pszDate] : cases) {
        EXPECT_EQ(Season_FormatDate(iMonth, iDay, iOffset), pszDate) << iMonth << " " << iDay << " " << iOffset;
    }
    EXPECT_EQ(Season_FormatDayDate(0), "April 1");
    EXPECT_EQ(Season_FormatDayDate(160), "Sept 8");
}
