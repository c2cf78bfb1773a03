/*
 * Exercises the season screens' logic by filling the global season record by hand and comparing
 * what the calendar, scores, schedule and bracket functions return or leave behind. Most tests
 * share a fixture that clears g_season and g_pGame and sets up four clubs; a test then places
 * games in aSchedule or in the days of a series and calls the function. Many results come back
 * through globals such as schedule_list, current_series, series_group and achPlayoffTitle, so the
 * order of calls within a test matters. One longer run loads the default rosters instead and
 * simulates a whole eight-club bracket.
 */
#include "app/Shell.h"
#include "app/ShellArt.h"
#include "base/File.h"
#include "base/Random.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/Prefs.h"
#include "league/SeasonRecord.h"
#include "league/SeasonResults.h"
#include "league/SeasonSlot.h"
#include "shell/lineups/Standings.h"
#include "shell/season/CalendarDialog.h"
#include "shell/season/CalendarGameInfoDialog.h"
#include "shell/season/CustomScheduleDialog.h"
#include "shell/season/LeagueScoresDialog.h"
#include "shell/season/PlayoffBracket.h"
#include "shell/setup/PlayoffTeams.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The tests share process-wide records and the fixture has no TearDown, so the clearing in SetUp
// is what keeps one test's games and winners out of the next.
class SeasonScreens : public testing::Test {
protected:
    void SetUp() override
    {
        Season_Free(&g_season);
        Game_ClearRecord(g_pGame);
        g_season.iYear = 2001;
        g_season.num_teams = 4;
        for (int iTeam = 0; iTeam < 4; iTeam++) {
            TeamRecord& team = g_season.aTeams[iTeam];
            team.iKey = iTeam;
            Text_Copy(team.names.achName, Text_Format("Club%d", iTeam));
            // Rotation place i holds player 10 + i, so an expected starter shows its place
            // directly: 12 is place 2.
            std::ranges::copy(std::initializer_list{10, 11, 12, 13, 14}, team.aRotations[LEVEL_MAJORS]);
        }
    }

    // Runs left at -1 mean that the game has not been played; the home side comes first in both
    // pairs of arguments.
    static ScheduleGame Game(int iHome, int iVisitors, int nHomeRuns = -1, int nVisitingRuns = -1)
    {
        return {.iHomeTeam = iHome, .iVisitingTeam = iVisitors, .nHomeRuns = nHomeRuns, .nVisitingRuns = nVisitingRuns};
    }
};

} // namespace

// The starter for a later day is the current turn moved on by one place for each day between on
// which the club plays. From turn 2 on day 10, day 11 still gives place 2 (player 12), because day
// 10 is idle. The game on day 11 uses that place and day 12 is idle, so day 13 gives place 3
// (player 13).
TEST_F(SeasonScreens, TheProbableStarterFollowsTheRotationThroughGamesAndIdleDays)
{
    TeamRecord& club = g_season.aTeams[0];
    club.iRotationTurn = 2;
    g_season.cur_day = 10;
    g_season.aSchedule[10][0] = Game(1, 2);
    g_season.aSchedule[11][0] = Game(0, 1);
    g_season.aSchedule[13][0] = Game(1, 0);
    EXPECT_EQ(Calendar_GetProbableStarter(g_season, 0, 10), 12) << "today, at the turn";
    // Day 10 is an idle day for club 0; day 12 too.
    EXPECT_EQ(Calendar_GetProbableStarter(g_season, 0, 11), 12);
    EXPECT_EQ(Calendar_GetProbableStarter(g_season, 0, 13), 13);

    club.aRotations[LEVEL_MAJORS][2] = NO_PLAYER;
    EXPECT_EQ(Calendar_GetProbableStarter(g_season, 0, 10), 13) << "today an empty slot gives the next one";
    club.aRotations[LEVEL_MAJORS][3] = NO_PLAYER;
    // Giving club 0 a game today moves day 11 on to place 3, which was just emptied. Today's
    // lookup skips forward over empty places, but a later day reports the gap as it is.
    g_season.aSchedule[10][0] = Game(0, 1);
    EXPECT_EQ(Calendar_GetProbableStarter(g_season, 0, 11), NO_PLAYER) << "a later day's empty slot stays empty";
    // With the whole rotation empty, the search for today's starter must end and report NO_PLAYER
    // instead of going round again.
    std::ranges::fill(club.aRotations[LEVEL_MAJORS], NO_PLAYER);
    EXPECT_EQ(Calendar_GetProbableStarter(g_season, 0, 10), NO_PLAYER);
}

// The calendar has two lookups: one finds a club's game on a given day, played or not, and the
// other finds its next open game from today on. Both return an index into schedule_list, or -1, so
// Shell_ListRemainingGames has to fill that list first.
TEST_F(SeasonScreens, TheCalendarGoesOnWithTheClubsNextGameToPlay)
{
    g_season.aSchedule[2][0] = Game(0, 1);
    g_season.aSchedule[3][0] = Game(0, 1, 4, 2);
    g_season.aSchedule[3][1] = Game(2, 3);
    g_season.aSchedule[4][0] = Game(1, 2);
    g_season.aSchedule[6][0] = Game(2, 0);
    g_season.cur_day = 3;
    Shell_ListRemainingGames();
    // Compares entries by day and slot, because the position of a game in the list is not what is
    // being tested; -1 must not be used as an index.
    const auto dayAndSlot = [](int iEntry) {
        return iEntry < 0 ? std::pair{-1, -1} : std::pair{schedule_list[iEntry].iDay, schedule_list[iEntry].iSlot};
    };
    EXPECT_EQ(dayAndSlot(Calendar_FindTeamGame(3, 0)), std::pair(3, 0)) << "today's game, played already";
    EXPECT_EQ(dayAndSlot(Calendar_FindNextTeamGame(0)), std::pair(6, 0))
        << "neither a played game nor one before today";
    EXPECT_EQ(dayAndSlot(Calendar_FindNextTeamGame(3)), std::pair(3, 1));
    // The test does not list the games again after moving the day. The entry for day 6 that was
    // found above now lies before today, so the lookup has to go by cur_day and find nothing.
    g_season.cur_day = 7;
    EXPECT_EQ(Calendar_FindNextTeamGame(0), -1);
}

// Once today's game is played, iRotationTurn already points at the next starter, so counting today
// again would skip a pitcher. Turn 3 therefore gives player 13 for day 6, even though a second
// game today is still open.
TEST_F(SeasonScreens, AHomeTeamThatHasPlayedTodayHasMovedItsTurnOn)
{
    g_season.cur_day = 5;
    g_season.aTeams[0].iRotationTurn = 3;
    g_season.aSchedule[5][0] = Game(0, 1, 4, 2);
    g_season.aSchedule[5][1] = Game(0, 1);
    g_season.aSchedule[6][0] = Game(0, 2);
    EXPECT_EQ(Calendar_GetProbableStarter(g_season, 0, 6), 13);

    // A tie-breaker stands at 0-0 until it is played: the turn has not moved yet.
    g_season.aSchedule[5][0] = Game(0, 1, 0, 0);
    // Now both games of day 5 are open, yet the day counts as one step: place 3 moves to place 4,
    // player 14.
    EXPECT_EQ(Calendar_GetProbableStarter(g_season, 0, 6), 14);
}

// The caption depends first on whether the game has a result. The same call with the simulating
// flag still set switches from the note to the score lines once both run counts are in, with the
// visitors above the home club.
TEST_F(SeasonScreens, ADayButtonNotesTheGameBeingSimulatedUntilItsResultIsIn)
{
    Text_Copy(g_season.aTeams[0].names.achAbbreviation, "BAL");
    Text_Copy(g_season.aTeams[1].names.achAbbreviation, "BOS");
    ScheduleGame game{.iHomeTeam = 0, .iVisitingTeam = 1};
    EXPECT_EQ(Calendar_GameCaption(game, 15, true), "15 \nBOS at BAL \nSimming game... ");
    game.nHomeRuns = 7;
    game.nVisitingRuns = 3;
    EXPECT_EQ(Calendar_GameCaption(game, 15, true), "15 \nBOS  3 \nBAL  7 ");
}

TEST(CalendarGameInfo, EarnedRunAverageOverNineInnings)
{
    // The second argument counts outs: 27 outs are nine innings, so 3 runs give 3 * 27 / 27 = 3.0.
    // Zero outs must give 0 and not a division by zero.
    EXPECT_FLOAT_EQ(Calendar_EarnedRunAverage(3, 27), 3.0f);
    EXPECT_FLOAT_EQ(Calendar_EarnedRunAverage(10, 0), 0.0f) << "no innings this season";
}

// Days 0 and 2 have results and become dates 0 and 1; day 1 has none and is left out, so an index
// into dates is not a day number.
TEST_F(SeasonScreens, LeagueScoresListOnlyOpenDatesInTheirPrintout)
{
    g_season.aSchedule[0][0] = Game(0, 1, 5, 3);
    g_season.aSchedule[0][1] = Game(2, 3, 1, 2);
    g_season.aSchedule[1][0] = Game(1, 0);
    g_season.aSchedule[2][0] = Game(3, 2, 0, 7);
    std::vector<ScoresDate> dates = LeagueScores_Build(g_season);
    ASSERT_EQ(dates.size(), 2u) << "a day without a played game is no date";
    EXPECT_EQ(dates[0].scores[0], "Club1 3 at Club0 5");

    dates[1].bExpanded = true;
    EXPECT_EQ(LeagueScores_FormatExpanded(dates), "\n" + dates[1].text + "\n\tClub2 7 at Club3 0\n\t");
    // Date 0 is closed and takes one line; date 1 is open and takes its heading plus one score.
    // That makes three lines, and LineDates maps each of them back to its date: 0, 1, 1.
    EXPECT_EQ(LeagueScores_VisibleLines(dates).size(), 3u);
    EXPECT_EQ(LeagueScores_LineDates(dates), (std::vector<int>{0, 1, 1}));
}

// The round count comes from leagues and divisions together: two leagues of three divisions need 3
// rounds, while two leagues of one or two divisions need 2. A typed length may have blanks around
// it, but text that is not wholly a number gives 0, so "12x" does not pass as 12.
TEST(ScheduleOptions, PlayoffRoundsAndTypedLengths)
{
    const struct {
        int nLeagues, nDivisions, nRounds;
    } rounds[] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 2}, {2, 1, 2}, {2, 2, 2}, {2, 3, 3}};
    for (const auto& [nLeagues, nDivisions, nRounds] : rounds)
        EXPECT_EQ(Season_CountPlayoffRounds(nLeagues, nDivisions), nRounds) << nLeagues << "x" << nDivisions;
    for (const auto& [text, nLength] : {std::pair{"162", 162}, {" 40 ", 40}, {"abc", 0}, {"", 0}, {"12x", 0}})
        EXPECT_EQ(Shell_ParseSeasonLength(text), nLength) << text;
}

TEST_F(SeasonScreens, ANewScheduleStartsWithAnEmptyBoxScoreFileAndNobodyClinched)
{
    // The file gets old content first, since otherwise finding it empty later would prove nothing.
    ASSERT_TRUE(FILE_WriteAll("Stats\\Saves\\BoxScores.txt", Bytes_FromText("Team1 vs Team0 (Day 1)\nlast year")));
    const int aiLengths[NUM_PLAYOFF_ROUNDS] = {3, 5, 7};
    clinched_teams[0] = 2;
    clinched_count = 1;
    wild_card_teams[1] = 3;
    // This one call resets the clinched clubs and wild cards, empties the box score file and
    // stores the chosen game count and the series lengths.
    Shell_AfterScheduleMade(120, aiLengths);
    EXPECT_EQ(clinched_count, 0) << "last season's division winners";
    EXPECT_EQ(wild_card_teams[1], NO_TEAM);
    // The file must still be there to read, with no bytes in it.
    EXPECT_TRUE(FILE_ReadAll("Stats\\Saves\\BoxScores.txt", SIZE_MAX).value().empty());
    EXPECT_EQ(g_season.playoffLengths[2], 7);
    EXPECT_EQ(g_playoffOptions.options.nGames, 120);
}

// Wins are counted by club and not by home or away, because the home side changes within a series.
// In series 0 club 2 wins 3-1 at home and 6-1 away while club 1 wins 4-0 away, so the buttons show
// 2 and 1.
TEST_F(SeasonScreens, BracketButtonsNameTheirSide)
{
    g_season.aTeams[2].iManagedBy = MANAGED_BY_HUMAN;
    PlayoffSeries* series = g_season.aSeries;
    series[0] = {.iStatus = SERIES_IN_PROGRESS};
    series[0].aDays[0] = Game(2, 1, 3, 1);
    series[0].aDays[1] = Game(2, 1, 0, 4);
    series[0].aDays[2] = Game(1, 2, 1, 6);
    series[0].aDays[3] = Game(1, 2);
    series[1] = {.iStatus = SERIES_FINISHED, .iWinner = 3};
    series[1].aDays[0] = Game(0, 3, 2, 3);
    // Series 4 takes its clubs from series 0 and 1. Series 0 is undecided, so its button reads
    // TBD; series 1 has winner 3, whose name can be shown already.
    series[4] = {.iStatus = SERIES_WAITING, .iHomeFeeder = 0, .iAwayFeeder = 1};
    series[5] = {.iStatus = SERIES_UNUSED};

    EXPECT_EQ(Bracket_ButtonCaption(0, 0), "Human-Wins 2");
    EXPECT_EQ(Bracket_ButtonCaption(0, 1), "CPU-Wins 1");
    EXPECT_EQ(Bracket_ButtonCaption(4, 0), "TBD");
    EXPECT_EQ(Bracket_ButtonCaption(4, 1), "Club3\n");
    EXPECT_EQ(Bracket_ButtonCaption(5, 0), "Not Used");

    // The home feeder's club may play the first game away; the first button still shows it.
    series[4] = {.iStatus = SERIES_IN_PROGRESS, .iHomeFeeder = 0, .iAwayFeeder = 1};
    // Club 2 comes from series 0, the home feeder, and club 3 from series 1. With club 3 at home
    // in the first game, club 2 is on side 1, and that side belongs on the first button.
    series[4].aDays[0] = Game(3, 2);
    EXPECT_EQ(Bracket_SideOnFirstButton(4), 1);
    series[4].aDays[0] = Game(2, 3);
    EXPECT_EQ(Bracket_SideOnFirstButton(4), 0);
}

// Bracket_FindNextGame returns the day index of the open game and also writes its title into the
// season record. Days 0 and 1 are played and day 4 is next, so the gap is days 2 and 3, and the
// game number is 3 because games are counted and not days.
TEST_F(SeasonScreens, TheNextPlayoffGameIsTheFirstUndecidedWithItsTitle)
{
    PlayoffSeries& series = g_season.aSeries[5];
    series.iStatus = SERIES_IN_PROGRESS;
    series.aDays[0] = Game(0, 1, 2, 1);
    series.aDays[1] = Game(0, 1, 1, 5);
    series.aDays[4] = Game(1, 0);
    int nGapDays = -1;
    EXPECT_EQ(Bracket_FindNextGame(5, &nGapDays), 4);
    EXPECT_EQ(nGapDays, 2) << "the travel days since game 2";
    EXPECT_EQ(Text_View(g_season.achPlayoffTitle), "* Playoffs Second Round Game 3");
    EXPECT_EQ(Bracket_FormatGameTitle(6, 1, true), "World Series Game 1");
    EXPECT_EQ(Bracket_FormatGameTitle(1, 2, true), "American League Division Series Game 2");

    // With no open game left in the series the lookup returns -1 and clears the title, so that no
    // earlier game's title stays behind.
    series.aDays[4] = Game(1, 0, 3, 0);
    EXPECT_EQ(Bracket_FindNextGame(5), -1);
    EXPECT_EQ(Text_View(g_season.achPlayoffTitle), "");
}

// The start is found from the series statuses. The pair {8, {2, 3}} stands for a bracket already
// under way: the group moves to 1 along with the series, and a lone final selects the final's own
// group.
TEST_F(SeasonScreens, BracketStartsAtTheFirstRoundThePlayoffsHave)
{
    const struct {
        int nTeams;
        std::vector<int> inProgress;
        int iSeries, iGroup;
    } cases[] = {
        {8, {0, 1, 2, 3}, 0, 0},
        {4, {4, 5}, 4, 0},
        {2, {FINAL_SERIES}, FINAL_SERIES, SERIES_GROUP_FINAL},
        {8, {2, 3}, 2, 1},
        {8, {FINAL_SERIES}, FINAL_SERIES, SERIES_GROUP_FINAL},
    };
    for (const auto& [nTeams, inProgress, iSeries, iGroup] : cases) {
        // The statuses of the previous case have to go first, or its series in progress could be
        // found instead.
        for (PlayoffSeries& series : g_season.aSeries)
            series.iStatus = SERIES_UNUSED;
        for (const int i : inProgress)
            g_season.aSeries[i].iStatus = SERIES_IN_PROGRESS;
        Bracket_Start(nTeams);
        EXPECT_EQ(current_series, iSeries) << nTeams << " teams, from series " << inProgress[0];
        EXPECT_EQ(series_group, iGroup) << nTeams << " teams, from series " << inProgress[0];
    }
    g_season.aSeries[2].iStatus = SERIES_FINISHED;
    g_season.aSeries[FINAL_SERIES].iStatus = SERIES_IN_PROGRESS;
    // Puts the search in the second group by hand; it must run on to the final and move
    // series_group there as well.
    series_group = 1;
    EXPECT_EQ(Bracket_FindSeriesInProgress(), FINAL_SERIES) << "the final ends the second league's order";
    EXPECT_EQ(series_group, SERIES_GROUP_FINAL);
}

// Runs outside the fixture because it needs real rosters to simulate with, so it clears the shared
// records itself at the start and frees the season at the end. The fixed seed makes the run
// repeatable.
TEST(PlayoffBracketRun, EightClubsPlayDownToOneChampion)
{
    Season_Free(&g_season);
    Game_ClearRecord(g_pGame);
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) << Season_GetSlotError();
    RANDOM_Seed(5);
    std::ranges::copy(std::initializer_list{3, 5, 7}, g_season.playoffLengths);
    const std::vector<int> teams = {0, 14, 5, 19, 10, 25, 2, 27};
    Playoffs_SeedSeries(&g_season, teams);
    Bracket_Start(MAX_PLAYOFF_TEAMS);

    int nGames = 0;
    // Going up by index works because the feeders of a series have lower numbers: 0 to 3 feed 4
    // and 5, which feed the final.
    for (int iSeries = 0; iSeries < NUM_PLAYOFF_SERIES; iSeries++) {
        const PlayoffSeries& series = g_season.aSeries[iSeries];
        ASSERT_EQ(series.iStatus, SERIES_IN_PROGRESS) << "series " << iSeries << " starts once its feeders are done";
        // The limit of 100 lies far above the 29 games that the lengths allow, so it stops just a
        // series that would not end. The reference sees the status change as games are simulated.
        while (series.iStatus == SERIES_IN_PROGRESS && nGames < 100) {
            const int iDay = Bracket_FindNextGame(iSeries);
            ASSERT_GE(iDay, 0);
            ASSERT_TRUE(Bracket_SimulateGame(iSeries, iDay));
            nGames++;
        }
        // A majority of the round's length decides a series: 3 / 2 + 1 = 2, 5 / 2 + 1 = 3 and 7 /
        // 2 + 1 = 4. The winner must have exactly that many wins, which shows that play stopped at
        // the deciding game.
        const int nToWin = g_season.playoffLengths[iSeries < 4 ? 0 : iSeries < FINAL_SERIES ? 1 : 2] / 2 + 1;
        EXPECT_EQ(std::ranges::count_if(
                      series.aDays,
                      [&](const ScheduleGame& game) { return game.IsPlayed() && game.Winner() == series.iWinner; }),
                  nToWin)
            << "series " << iSeries;
        // First-round series have no feeders, marked by a negative index, which must not be used
        // to look up a winner.
        if (series.iHomeFeeder >= 0) {
            const int aiFeederWinners[] = {g_season.aSeries[series.iHomeFeeder].iWinner,
                                           g_season.aSeries[series.iAwayFeeder].iWinner};
            EXPECT_NE(std::ranges::find(aiFeederWinners, series.iWinner), std::end(aiFeederWinners));
        }
    }
    EXPECT_TRUE(Season_PlayoffsFinished());
    EXPECT_NE(std::ranges::find(teams, g_season.aSeries[FINAL_SERIES].iWinner), teams.end());
    // The fewest games come from sweeps, 8 + 6 + 4 = 18, and the most from full-length series, 12
    // + 10 + 7 = 29.
    EXPECT_GE(nGames, 4 * 2 + 2 * 3 + 4);
    EXPECT_LE(nGames, 4 * 3 + 2 * 5 + 7);
    EXPECT_EQ(Bracket_ButtonCaption(FINAL_SERIES, 0).substr(0, 8), "CPU-Wins");
    Season_Free(&g_season);
}

// Club 1 wins one series in each round, and each win adds one to a different counter.
TEST_F(SeasonScreens, OnlyASeasonsPlayoffsAreClosedOutOnceTheChampionIsKnown)
{
    PlayoffSeries* series = g_season.aSeries;
    series[0] = {.iStatus = SERIES_FINISHED, .iWinner = 1};
    series[4] = {.iStatus = SERIES_FINISHED, .iWinner = 1};
    series[FINAL_SERIES] = {.iStatus = SERIES_FINISHED, .iWinner = 1};
    // The playoffs state comes first because the call in the season state closes the season, after
    // which further calls return false.
    for (const auto& [state, bClosed] : {std::pair{MENUSTATE_PLAYOFFS, false}, {MENUSTATE_SEASON, true}}) {
        SetMenuState(state);
        EXPECT_EQ(Shell_FinishPlayoffs(), bClosed) << state;
    }
    EXPECT_TRUE(g_season.bFinished);
    // A reference, not a copy, so the check after the second call reads the live record and would
    // show a double count.
    const TeamAchievements& counts = g_season.aTeams[1].achievements;
    EXPECT_EQ(counts.nDivisionChampionships, 1);
    EXPECT_EQ(counts.nPennants, 1);
    EXPECT_EQ(counts.nChampionships, 1);
    EXPECT_FALSE(Shell_FinishPlayoffs()) << "once only";
    EXPECT_EQ(counts.nChampionships, 1);
    // The menu state is global and the fixture does not reset it.
    SetMenuState(MENUSTATE_NONE);
}
