#include "league/Schedule.h"
#include "base/Random.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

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

bool IsAllStarGame(const ScheduleGame& game)
{
    return !g_season.bCustomLeague && game.iHomeTeam >= NUM_CLUBS && game.iVisitingTeam >= NUM_CLUBS;
}

struct Tally {
    std::array<int, MAX_TEAMS> games{}, home{};
    int nAllStarGames = 0;
    int iAllStarDay = -1;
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
            if (IsAllStarGame(game)) {
                ++tally.nAllStarGames;
                tally.iAllStarDay = iDay;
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

/// How a club's season reads day by day: its series, its days off and its runs of games.
struct Shape {
    int nShortestSeries = 99; ///< Of pairs that meet more than once.
    int nLongestSeries = 0;
    int nMostDaysOff = 0; ///< In a row, between its first game and its last, the All-Star break apart.
    int nOffDays = 0;
    int nMostDaysOn = 0;
    std::string worst; ///< Where the worst of these is found.
};

/// Reads one club's days: a series is a run of days against the same club at the same park.
Shape ReadShape(int iTeam, int iAllStarDay)
{
    struct Day {
        int iOpponent = -1;
        bool bHome = false;
    };
    std::array<Day, SCHEDULE_DAYS> days{};
    std::map<int, int> meetings;
    int iFirst = -1, iLast = -1;
    for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
        for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
            if (game.IsScheduled() && game.Involves(iTeam) && !IsAllStarGame(game)) {
                days[iDay] = {game.iHomeTeam == iTeam ? game.iVisitingTeam : game.iHomeTeam, game.iHomeTeam == iTeam};
                ++meetings[days[iDay].iOpponent];
                iFirst = iFirst < 0 ? iDay : iFirst;
                iLast = iDay;
            }
        }
    }
    Shape shape;
    const auto isBreak = [&](int iDay) { return iAllStarDay >= 0 && std::abs(iDay - iAllStarDay) <= 1; };
    int nOff = 0, nOn = 0, nSeries = 0;
    for (int iDay = iFirst; iDay <= iLast + 1 && iFirst >= 0; ++iDay) {
        const Day& today = days[iDay];
        const Day& yesterday = days[iDay - (iDay > 0)];
        const bool bSameSeries = iDay > iFirst && today.iOpponent >= 0 && today.iOpponent == yesterday.iOpponent &&
                                 today.bHome == yesterday.bHome;
        if (!bSameSeries && nSeries > 0 && meetings[yesterday.iOpponent] > 1) {
            shape.nShortestSeries = std::min(shape.nShortestSeries, nSeries);
            if (nSeries < 2) {
                shape.worst = Text_Format("series of %d ending day %d against %d of %d", nSeries, iDay - 1,
                                          yesterday.iOpponent, meetings[yesterday.iOpponent]);
            }
        }
        shape.nLongestSeries = std::max(shape.nLongestSeries, nSeries);
        nSeries = bSameSeries ? nSeries + 1 : (today.iOpponent >= 0 ? 1 : 0);
        if (isBreak(iDay) || iDay > iLast) {
            continue;
        }
        nOff = today.iOpponent < 0 ? nOff + 1 : 0;
        nOn = today.iOpponent >= 0 ? nOn + 1 : 0;
        shape.nOffDays += today.iOpponent < 0;
        if (nOff > shape.nMostDaysOff) {
            shape.worst = Text_Format("%d days off to day %d", nOff, iDay);
        }
        shape.nMostDaysOff = std::max(shape.nMostDaysOff, nOff);
        shape.nMostDaysOn = std::max(shape.nMostDaysOn, nOn);
        // The break is days off, not days played.
        nOn = isBreak(iDay + 1) ? 0 : nOn;
        nOff = isBreak(iDay + 1) ? 0 : nOff;
    }
    return shape;
}

/// The stretches of days with interleague games, where fewer than four days without one part two stretches.
int CountInterleagueBlocks()
{
    int nBlocks = 0;
    int iLastDay = -99;
    for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
        const bool bInterleague = std::ranges::any_of(g_season.aSchedule[iDay], [](const ScheduleGame& game) {
            return game.IsScheduled() && !IsAllStarGame(game) &&
                   g_season.aTeams[game.iHomeTeam].iLeague != g_season.aTeams[game.iVisitingTeam].iLeague;
        });
        if (bInterleague) {
            nBlocks += iDay - iLastDay > 4;
            iLastDay = iDay;
        }
    }
    return nBlocks;
}

} // namespace

TEST(Schedule, AFullSeasonIsPlayedInSeriesFromAprilToTheFirstDaysOfOctober)
{
    MakeLeague({5, 5, 4, 5, 6, 5}, false);
    for (const int iSeed : {1, 2, 3}) {
        RANDOM_Seed(iSeed);
        g_season.options.nGames = 162;
        ASSERT_TRUE(Schedule_Generate(&g_season, INTERLEAGUE_FAVOR_INTERDIVISION, true, true));
        const Tally tally = CountSchedule();
        // From Sept 27 to Oct 9.
        EXPECT_GE(tally.iLastDay, 179) << "seed " << iSeed;
        EXPECT_LE(tally.iLastDay, 191) << "seed " << iSeed;
        EXPECT_LE(CountInterleagueBlocks(), 3) << "seed " << iSeed;
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
            const Shape shape = ReadShape(iTeam, tally.iAllStarDay);
            EXPECT_GE(shape.nShortestSeries, 2) << "seed " << iSeed << ", club " << iTeam << ": " << shape.worst;
            EXPECT_LE(shape.nLongestSeries, 4) << "seed " << iSeed << ", club " << iTeam;
            EXPECT_GE(shape.nOffDays, 15) << "seed " << iSeed << ", club " << iTeam;
            EXPECT_LE(shape.nOffDays, 28) << "seed " << iSeed << ", club " << iTeam;
        }
    }
}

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
