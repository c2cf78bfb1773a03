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
#include <vector>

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
    return g_season.num_teams <= NUM_CLUBS && game.iHomeTeam >= NUM_CLUBS && game.iVisitingTeam >= NUM_CLUBS;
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
    int iFirstDay = -1;
    int iLastDay = -1;
    int nShortestSeries = 99; ///< Against the clubs it meets more than once.
    int nLongestSeries = 0;
    int nMostDaysOff = 0; ///< In a row, between its first game and its last, the All-Star break apart.
    int nOffDays = 0;     ///< The same days, all told.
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
    std::array<Day, SCHEDULE_DAYS + 1> days{};
    std::array<int, MAX_TEAMS> meetings{};
    Shape shape;
    for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
        for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
            if (game.IsScheduled() && game.Involves(iTeam) && !IsAllStarGame(game)) {
                days[iDay] = {game.iHomeTeam == iTeam ? game.iVisitingTeam : game.iHomeTeam, game.iHomeTeam == iTeam};
                ++meetings[days[iDay].iOpponent];
                shape.iFirstDay = shape.iFirstDay < 0 ? iDay : shape.iFirstDay;
                shape.iLastDay = iDay;
            }
        }
    }
    const auto isBreak = [&](int iDay) { return iAllStarDay >= 0 && std::abs(iDay - iAllStarDay) <= 1; };
    int nOff = 0, nOn = 0, nSeries = 0;
    for (int iDay = std::max(0, shape.iFirstDay); iDay <= shape.iLastDay + 1; ++iDay) {
        const Day& today = days[iDay];
        const Day& yesterday = days[std::max(0, iDay - 1)];
        const bool bSameSeries = iDay > shape.iFirstDay && today.iOpponent >= 0 &&
                                 today.iOpponent == yesterday.iOpponent && today.bHome == yesterday.bHome;
        // A pair that meets once can only play a single game.
        if (!bSameSeries && nSeries > 0 && meetings[yesterday.iOpponent] > 1) {
            if (nSeries < shape.nShortestSeries || nSeries > shape.nLongestSeries) {
                shape.worst = Text_Format("series of %d to %s against %d", nSeries,
                                          Season_FormatDayDate(iDay - 1).c_str(), yesterday.iOpponent);
            }
            shape.nShortestSeries = std::min(shape.nShortestSeries, nSeries);
            shape.nLongestSeries = std::max(shape.nLongestSeries, nSeries);
        }
        nSeries = bSameSeries ? nSeries + 1 : (today.iOpponent >= 0 ? 1 : 0);
        if (isBreak(iDay) || iDay > shape.iLastDay) {
            continue;
        }
        nOff = today.iOpponent < 0 ? nOff + 1 : 0;
        nOn = today.iOpponent >= 0 ? nOn + 1 : 0;
        shape.nOffDays += today.iOpponent < 0;
        if (nOff > shape.nMostDaysOff || nOn > shape.nMostDaysOn) {
            shape.worst = Text_Format("%d days off, %d days on to %s", nOff, nOn, Season_FormatDayDate(iDay).c_str());
        }
        shape.nMostDaysOff = std::max(shape.nMostDaysOff, nOff);
        shape.nMostDaysOn = std::max(shape.nMostDaysOn, nOn);
        // The break is days off, not days played.
        nOn = isBreak(iDay + 1) ? 0 : nOn;
        nOff = isBreak(iDay + 1) ? 0 : nOff;
    }
    return shape;
}

bool IsInterleague(const ScheduleGame& game)
{
    return game.IsScheduled() && !IsAllStarGame(game) &&
           g_season.aTeams[game.iHomeTeam].iLeague != g_season.aTeams[game.iVisitingTeam].iLeague;
}

/// How the leagues meet: in blocks of days with interleague games, and each club's games against the other league in
/// series.
struct Interleague {
    int nBlocks = 0;
    int nDays = 0;      ///< Days with interleague games.
    int nMostGames = 0; ///< A club's interleague games, at most.
    int iLastDay = -1;
    int nSingleGames = 0; ///< Interleague games that are not part of a series, all clubs told.
    std::string where;    ///< The first of those.
};

/// A block ends after nBreakDays days on which half the clubs or more play and none against the other league: a day
/// off between two series, when most clubs rest, does not part a block.
Interleague ReadInterleague(int nBreakDays)
{
    Interleague shape;
    int nLeagueDays = nBreakDays;
    for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
        const auto& day = g_season.aSchedule[iDay];
        const auto nGames = std::ranges::count_if(
            day, [](const ScheduleGame& game) { return game.IsScheduled() && !IsAllStarGame(game); });
        const bool bInterleague = std::ranges::any_of(day, IsInterleague);
        shape.nBlocks += bInterleague && nLeagueDays >= nBreakDays;
        shape.nDays += bInterleague;
        shape.iLastDay = bInterleague ? iDay : shape.iLastDay;
        nLeagueDays = bInterleague ? 0 : nLeagueDays + (4 * nGames >= g_season.num_teams);
    }
    // A series is a run of days against one club at one park.
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        std::array<std::pair<int, int>, SCHEDULE_DAYS + 2> days; // opponent, home club
        days.fill({-1, -1});
        for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
            for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
                if (IsInterleague(game) && game.Involves(iTeam)) {
                    days[iDay + 1] = {game.iHomeTeam == iTeam ? game.iVisitingTeam : game.iHomeTeam, game.iHomeTeam};
                }
            }
        }
        shape.nMostGames = std::max<int>(shape.nMostGames,
                                         std::ranges::count_if(days, [](const auto& day) { return day.first >= 0; }));
        for (int iDay = 1; iDay <= SCHEDULE_DAYS; ++iDay) {
            if (days[iDay].first >= 0 && days[iDay] != days[iDay - 1] && days[iDay] != days[iDay + 1]) {
                shape.where = shape.nSingleGames++ > 0
                                  ? shape.where
                                  : Text_Format("club %d against %d on %s", iTeam, days[iDay].first,
                                                Season_FormatDayDate(iDay - 1).c_str());
            }
        }
    }
    return shape;
}

/// Whether the generator plays the leagues' games in blocks: where they meet, and every club has rivals of its own
/// league and its league's clubs can be paired off among themselves, so that no odd club must meet the other league
/// outside a block.
bool PlaysInBlocks(bool bInterleagueGames)
{
    std::array<int, 2> clubs{};
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        ++clubs[g_season.aTeams[iTeam].iLeague == LEAGUE_AMERICAN ? 0 : 1];
    }
    return bInterleagueGames && clubs[0] >= 2 && clubs[1] >= 2 && clubs[0] % 2 == 0 && clubs[1] % 2 == 0;
}

/// Whether the set-up screen allows the league only even lengths: a league, or without interleague play a division,
/// of an odd number of clubs leaves one idle.
bool EvenLengthsOnly(int iMode)
{
    std::map<std::pair<int, int>, int> groups;
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        const TeamRecord& team = g_season.aTeams[iTeam];
        ++groups[{team.iLeague, iMode == INTERLEAGUE_NONE ? team.iDivision : 0}];
    }
    return std::ranges::any_of(groups, [](const auto& group) { return group.second % 2 != 0; });
}

/// The longest season that the set-up screen allows the league.
int LongestSeason(int iMode, bool bAllStar)
{
    const int nMost = Schedule_GetMaxGames(&g_season, iMode, bAllStar);
    return EvenLengthsOnly(iMode) ? nMost - nMost % 2 : nMost;
}

constexpr int WEEK = 7;
constexpr int SEPT_27 = 179;
constexpr int OCT_3 = 185;
constexpr int OCT_5 = 187;

} // namespace

TEST(Schedule, ASeasonIsPlayedInSeriesWithFewDaysOffInARowAndEndsByTheFirstDaysOfOctober)
{
    // The leagues that the set-up screens allow, at the longest season they allow, and a custom league at the
    // shortest too, where the All-Star game needs two games or more. A club plays series of two to four games, a
    // single game only against a club it meets once, is never idle more than two days in a row nor plays more than
    // twenty, and every club plays its games before the days kept for tie-breakers. Where the clubs can all be paired
    // off every day, a full season starts on April 1 and ends by the first days of October, with about twenty days off;
    // where some clubs must be idle every day, though no more often than a full season has days off, the longest season
    // ends by October 5 all the same. Where the leagues' clubs can be paired off among themselves, the leagues meet in
    // one or two blocks before the All-Star break, each club in series.
    const struct {
        std::initializer_list<int> divisions;
        bool bCustom;
        int iMode;
        bool bInterleagueGames;
        bool bAllStar;
        bool bPairedOff;
    } cases[] = {
        {{5, 5, 4, 5, 6, 5}, false, INTERLEAGUE_FAVOR_INTERDIVISION, true, true, true},
        {{5, 5, 5, 5, 5, 5}, true, INTERLEAGUE_EVEN, true, true, true},                  // leagues of fifteen meet
        {{5, 5, 5, 5, 5, 5}, true, INTERLEAGUE_FAVOR_INTERDIVISION, false, true, false}, // or don't
        {{5, 5, 5, 5, 5, 5}, true, INTERLEAGUE_NONE, false, true, false},                // divisions of five
        {{4, 4, 4, 4, 4, 4}, true, INTERLEAGUE_EVEN, true, true, true},
        {{8, 0, 0, 7, 0, 0}, true, INTERLEAGUE_EVEN, true, true, false},   // one league odd
        {{5, 5, 5, 0, 0, 0}, true, INTERLEAGUE_NONE, false, false, false}, // one league of fifteen
        {{15, 0, 0, 0, 0, 0}, true, INTERLEAGUE_NONE, false, false, false},
        {{2, 2, 0, 2, 2, 0}, true, INTERLEAGUE_FAVOR_INTERDIVISION, true, true, true},
        {{3, 0, 0, 3, 0, 0}, true, INTERLEAGUE_EVEN, true, true, true},
        // One league of four: its full season may end a day before September 27.
        {{2, 2, 0, 0, 0, 0}, true, INTERLEAGUE_FAVOR_INTERDIVISION, false, false, false},
        // The most clubs the generator takes, more than a day's places.
        {{6, 5, 5, 6, 5, 5}, true, INTERLEAGUE_EVEN, true, false, false},
    };
    for (const auto& [divisions, bCustom, iMode, bInterleagueGames, bAllStarAsked, bPairedOff] : cases) {
        MakeLeague(divisions, bCustom);
        std::vector<int> lengths = {LongestSeason(iMode, bAllStarAsked)};
        if (bCustom) {
            lengths.push_back(EvenLengthsOnly(iMode) ? 2 : 1);
        }
        for (const int nGames : lengths) {
            for (const int iSeed : {1, 2, 3, 4}) {
                const bool bAllStar = bAllStarAsked && nGames > 1;
                const int nClubs = g_season.num_teams;
                const std::string where =
                    Text_Format("%d clubs, mode %d, %d games, seed %d", nClubs, iMode, nGames, iSeed);
                RANDOM_Seed(iSeed);
                g_season.options.nGames = nGames;
                ASSERT_TRUE(Schedule_Generate(&g_season, iMode, bInterleagueGames, bAllStar)) << where;
                const Tally tally = CountSchedule();
                EXPECT_LT(tally.iLastDay, SCHEDULE_DAYS - 3) << where;
                if (nGames == lengths.front()) {
                    EXPECT_LE(tally.iLastDay, OCT_5) << where;
                }
                if (bPairedOff && nGames == 162) {
                    EXPECT_GE(tally.iLastDay, SEPT_27) << where;
                    EXPECT_LE(tally.iLastDay, OCT_3) << where;
                }
                if (PlaysInBlocks(bInterleagueGames) && nGames == lengths.front()) {
                    // The default league reads as a fan reads a season; in a custom league the main block's spare
                    // rounds, kept for clubs that missed a partner, may leave it a week without interleague games.
                    const Interleague interleague = ReadInterleague(bCustom ? WEEK : 1);
                    const int iMidsummer = tally.iAllStarDay >= 0 ? tally.iAllStarDay - 1 : tally.iLastDay * 3 / 5;
                    EXPECT_GE(interleague.nBlocks, 1) << where;
                    EXPECT_LE(interleague.nBlocks, 2) << where;
                    EXPECT_LT(interleague.iLastDay, iMidsummer) << where;
                    EXPECT_LE(interleague.nDays, 2 * interleague.nMostGames) << where;
                    EXPECT_EQ(interleague.nSingleGames, 0) << where << ": " << interleague.where;
                }
                for (int iTeam = 0; iTeam < nClubs; ++iTeam) {
                    const Shape shape = ReadShape(iTeam, tally.iAllStarDay);
                    const std::string club = where + Text_Format(", club %d: ", iTeam) + shape.worst;
                    EXPECT_EQ(tally.games[iTeam], nGames) << club;
                    EXPECT_LE(shape.iFirstDay, 2) << club;
                    EXPECT_GE(shape.nShortestSeries, 2) << club;
                    EXPECT_LE(shape.nLongestSeries, 4) << club;
                    EXPECT_LE(shape.nMostDaysOff, 2) << club;
                    EXPECT_LE(shape.nMostDaysOn, 20) << club;
                    if (bPairedOff && nGames == 162) {
                        EXPECT_GE(shape.nOffDays, 15) << club;
                        EXPECT_LE(shape.nOffDays, 24) << club;
                    }
                }
            }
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
