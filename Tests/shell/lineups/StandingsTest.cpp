/*
 * Checks how won and lost games become standings, clinched titles, tie-breakers and playoff
 * pairings, and which schedule lengths a league's shape allows. The Standings fixture builds a
 * bare league in g_season; a test gives clubs their records, has them sorted or calls
 * Shell_CheckSeasonEnd, and reads the outcome from globals such as standings_order, clinched_teams
 * and season_over. Records and schedule are set separately, so a game put in the schedule decides
 * whether the season is over without altering a club's wins.
 */
#include "shell/lineups/Standings.h"
#include "base/Random.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "league/SeasonResults.h"
#include "platform/ui/Dialog.h"
#include "shell/lineups/LeagueChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// The standard league's thirty clubs, named Club0 to Club29, with no players; records are set by each test.
class Standings : public testing::Test {
protected:
    void SetUp() override
    {
        Season_Free(&g_season);
        Game_ClearRecord(g_pGame);
        g_season.iYear = 2001;
        g_season.num_teams = NUM_CLUBS;
        g_season.num_leagues = 2;
        g_season.num_divisions = DIVISIONS_PER_LEAGUE;
        g_season.options.nGames = 162;
        Text_Copy(g_season.aachLeagueNames[LEAGUE_AMERICAN], "American League");
        Text_Copy(g_season.aachLeagueNames[LEAGUE_NATIONAL], "National League");
        // The last club of each division, giving sizes 5, 5, 4, 5, 6 and 5.
        constexpr int DIVISION_ENDS[] = {4, 9, 13, 18, 24, 29};
        for (int iTeam = 0, iDivision = 0; iTeam < NUM_CLUBS; ++iTeam) {
            // Adds one when the club lies past the end of its division: club 4 stays in division
            // 0, club 5 is past 4 and moves on to 1. A single step is enough because no division
            // is empty. Divisions 3 to 5 become 0 to 2 of the second league below.
            iDivision += iTeam > DIVISION_ENDS[iDivision];
            TeamRecord& team = g_season.aTeams[iTeam];
            team.iKey = iTeam;
            team.iLeague = iDivision < DIVISIONS_PER_LEAGUE ? LEAGUE_AMERICAN : LEAGUE_NATIONAL;
            team.iDivision = iDivision % DIVISIONS_PER_LEAGUE;
            Text_Copy(team.names.achName, Text_Format("Club%d", iTeam));
        }
        Shell_ResetClinchList();
        season_over = false;
        messages.clear();
        Ui_SetMessageAnswerer([this](std::string_view text, MessageButtons) {
            messages.emplace_back(text);
            return IDOK;
        });
    }

    // The answerer holds this fixture's address, so it must be gone before the fixture is.
    void TearDown() override { Ui_SetMessageAnswerer(nullptr); }

    static void SetRecord(int iTeam, int nWins, int nLosses)
    {
        g_season.aTeams[iTeam].nWins = nWins;
        g_season.aTeams[iTeam].nLosses = nLosses;
    }

    /// Every club 81 and 81, one played game on the last day so that the season is over.
    static void FinishEvenSeason(int iLastDay)
    {
        // 81 and 81 make up the 162 games of the options. Tests that need other records set them
        // after this call, as it overwrites all of them.
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
            SetRecord(iTeam, 81, 81);
        }
        g_season.aSchedule[iLastDay][0] = {.iHomeTeam = 0, .iVisitingTeam = 1, .nHomeRuns = 3, .nVisitingRuns = 2};
    }

    std::vector<std::string> messages;
};

} // namespace

TEST_F(Standings, ADivisionIsOrderedByGamesBehindThenPercentageThenIndex)
{
    // 0: 10-10, 1: 12-10 (1 ahead), 2: 11-9 (same margin as 1, better percentage), 3: 0-0, 4: 10-10.
    SetRecord(0, 10, 10);
    SetRecord(1, 12, 10);
    SetRecord(2, 11, 9);
    SetRecord(4, 10, 10);
    Shell_SortStandings(League_GetDivisionBound(0), false, 2001);
    // Clubs 1 and 2 are both two games over even, but 11-9 is .550 and 12-10 is .545. Clubs 0, 4
    // and 3 all trail by one; 0 and 4 are equal and go by index, and 3 falls behind 4 despite its
    // lower index, as 0-0 ranks below .500.
    EXPECT_EQ(std::vector<int>(standings_order, standings_order + 5), (std::vector<int>{2, 1, 0, 4, 3}));
    EXPECT_EQ(division_leaders[0], 2);
    // Half the sum of the gaps in wins and losses: ((11 - 10) + (10 - 9)) / 2 = 1 for club 0 and
    // ((11 - 0) + (0 - 9)) / 2 = 1 for club 3.
    EXPECT_FLOAT_EQ(Season_GetGamesBehind(0, 2001), 1.0f);
    EXPECT_FLOAT_EQ(Season_GetGamesBehind(3, 2001), 1.0f) << "0-0 is level with 10-10";

    const std::string row = Shell_FormatStandingsRow(3, false, 2001);
    EXPECT_EQ(row.substr(28, 5), "  ---") << row;
    EXPECT_EQ(Shell_FormatStandingsRow(2, false, 2001).substr(28, 4), " .55");
}

TEST_F(Standings, TheWildCardViewMarksLeadersAndTiesWithTheWildCardLeader)
{
    SetRecord(0, 20, 5);  // East leader, ahead of the wild-card leader
    SetRecord(1, 15, 10); // wild-card leader
    SetRecord(6, 15, 10); // tied with it
    SetRecord(5, 18, 7);  // Central leader
    SetRecord(10, 16, 9); // West leader
    Shell_SortStandings(League_GetDivisionBound(0), false, 2001);
    Shell_SortStandings(League_GetDivisionBound(0), true, 2001);
    // Columns 37 to 40 hold the games behind. Clubs 1 and 6 are both 15-10 and the first of them
    // is taken as the wild-card leader, so only club 1 gets the dash; a club with no deficit to
    // show reads n/a.
    const auto gamesBehind = [](int iTeam) { return Shell_FormatStandingsRow(iTeam, true, 2001).substr(37, 4); };
    EXPECT_EQ(gamesBehind(0), " n/a") << "ahead of the wild-card leader";
    EXPECT_EQ(gamesBehind(1), "  - ");
    EXPECT_EQ(gamesBehind(6), " n/a") << "level with the leader";
    EXPECT_EQ(Shell_FormatStandingsRow(1, true, 2001).substr(0, 7), "Club1-w");
    EXPECT_EQ(Shell_FormatStandingsRow(0, true, 2001).substr(0, 7), "Club0-x");
}

TEST_F(Standings, LastTenAndThePastYears)
{
    g_season.cur_day = 5;
    // On each day club 0 wins 5-1 at home and then loses 2-4 away, so a full day adds one to
    // either side of its count.
    for (int iDay = 0; iDay <= 5; ++iDay) {
        g_season.aSchedule[iDay][0] = {.iHomeTeam = 0, .iVisitingTeam = 1, .nHomeRuns = 5, .nVisitingRuns = 1};
        g_season.aSchedule[iDay][1] = {.iHomeTeam = 1, .iVisitingTeam = 0, .nHomeRuns = 4, .nVisitingRuns = 2};
    }
    // Counted a day at a time from today: five doubleheaders make ten, and the count is only looked at between days.
    EXPECT_EQ(Shell_FormatLastTen(0, 2001), "5 - 5");
    // Day 1 is the fifth day back from day 5. The count stands at eight when it is reached, so all
    // three of its games are added: 8 + 3 = 11. Day 0 is not looked at.
    g_season.aSchedule[1][2] = {.iHomeTeam = 0, .iVisitingTeam = 2, .nHomeRuns = 6, .nVisitingRuns = 0};
    EXPECT_EQ(Shell_FormatLastTen(0, 2001), "6 - 5") << "a third game on the tenth game's day makes eleven";

    const std::string past = Shell_FormatStandingsRow(0, false, 2000);
    EXPECT_EQ(past.substr(46, 3), " - ");
    EXPECT_EQ(past.substr(56, 3), " - ");
    EXPECT_EQ(past.substr(65, 6), " ---- ");
}

TEST_F(Standings, ADivisionTieComesBeforeAWildCardTieAndItsGameFollowsTheLastDay)
{
    FinishEvenSeason(150);
    // East: 0 and 1 tied on top. The wild card is also tied, between 5 and 6 of the Central behind 7.
    SetRecord(0, 95, 67);
    SetRecord(1, 95, 67);
    SetRecord(7, 97, 65);
    SetRecord(5, 90, 72);
    SetRecord(6, 90, 72);
    SetRecord(10, 91, 71);
    // The second league has to be free of ties: its leaders stand at 90-72, club 15 is alone
    // behind them at 89-73, and the rest are 81-81.
    for (const int iLeader : {14, 19, 25}) {
        SetRecord(iLeader, 90, 72);
    }
    SetRecord(15, 89, 73);
    // Makes any random choice repeatable. The checks on the game use Involves, so they hold
    // whichever club is at home.
    RANDOM_Seed(1);
    Shell_CheckSeasonEnd();
    EXPECT_FALSE(season_over);
    const ScheduleGame& tieBreaker = g_season.aSchedule[151][0];
    EXPECT_TRUE(tieBreaker.Involves(0) && tieBreaker.Involves(1));
    EXPECT_EQ(tieBreaker.nHomeRuns, 0);
    EXPECT_EQ(tieBreaker.nVisitingRuns, 0);
    EXPECT_FALSE(g_season.aSchedule[151][1].IsScheduled()) << "the wild-card tie waits for the division's game";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Tie(s) detected in Division checks.  New games have been added to the schedule.");
    EXPECT_EQ(last_sched_day, 151);
    EXPECT_EQ(g_season.cur_day, 151);
}

TEST_F(Standings, NoTieBreakerIsAddedPastTheLastDay)
{
    FinishEvenSeason(SCHEDULE_DAYS - 1);
    RANDOM_Seed(1);
    Shell_CheckSeasonEnd();
    EXPECT_TRUE(season_over) << "a tie with no day left is decided by the ranking";
    EXPECT_TRUE(Season_PlayoffsSeeded(&g_season));
}

TEST_F(Standings, TheEndOfTheSeasonSeedsThePlayoffsAndCountsTitles)
{
    FinishEvenSeason(150);
    // Leaders 0, 5, 10 and wild card 6 in the first league; 14, 19, 25 and wild card 15 in the second.
    const int leaders[] = {0, 5, 10, 14, 19, 25};
    // Gives 100-62, 99-63, 98-64, 97-65, 96-66 and 95-67, each 162 games and all different; the
    // wild cards at 94-68 and 93-69 come next, so no place is tied.
    for (int i = 0; i < 6; ++i) {
        SetRecord(leaders[i], 100 - i, 62 + i);
    }
    SetRecord(6, 94, 68);
    SetRecord(15, 93, 69);
    // Both wild cards are filled, yet the single message below names only club 15, the one managed
    // by a human.
    g_season.aTeams[15].iManagedBy = MANAGED_BY_HUMAN;
    RANDOM_Seed(1);
    Shell_CheckSeasonEnd();
    ASSERT_TRUE(season_over);
    EXPECT_EQ(wild_card_teams[0], 6);
    EXPECT_EQ(wild_card_teams[1], 15);
    EXPECT_EQ(g_season.aTeams[6].achievements.nWildCards, 1);
    EXPECT_EQ(clinched_count, 6);
    for (const int iLeader : leaders) {
        EXPECT_EQ(g_season.aTeams[iLeader].achievements.nDivisionTitles, 1) << iLeader;
    }
    EXPECT_EQ(g_season.iSeasonTransition, SEASON_PLAYOFFS);
    // The best division winner meets the wild card unless they share a division: 0 meets 6 (Central) here.
    const ScheduleGame& first = g_season.aSeries[0].aDays[0];
    EXPECT_TRUE(first.Involves(0) && first.Involves(6));
    EXPECT_EQ(g_season.aSeries[0].aDays[0].iHomeTeam, 0) << "the better seed opens at home";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], " \n Club15 in as a wildcard.");
}

TEST_F(Standings, AClubClinchesDuringTheSeasonOnceItsRivalsCannotCatchIt)
{
    // A game is left on day 150. Club 0 has 100 wins; its rivals' best is 162 - 70 = 92. Club 5 leads by as much
    // now, but club 6 can still reach 162 - 60 = 102; club 25 can only tie its rivals' best.
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        SetRecord(iTeam, 70, 70);
    }
    SetRecord(0, 100, 40);
    SetRecord(5, 100, 40);
    SetRecord(6, 80, 60);
    // Clear leaders and wild cards elsewhere, so that the season's end needs no tie-breaker.
    SetRecord(10, 90, 50);
    SetRecord(14, 90, 50);
    SetRecord(15, 85, 55);
    // 91 wins is one short of the 92 its rivals can still reach, and club 10 with 90 is two short.
    // Club 14 has club 15 behind it, which could get to 162 - 55 = 107.
    SetRecord(19, 91, 49);
    SetRecord(25, 92, 48);
    // Runs of -1 leave the game unplayed, which keeps the season open until the scores are filled
    // in below.
    g_season.aSchedule[150][0] = {.iHomeTeam = 0, .iVisitingTeam = 1, .nHomeRuns = -1, .nVisitingRuns = -1};
    Shell_CheckSeasonEnd();
    EXPECT_FALSE(season_over);
    ASSERT_EQ(clinched_count, 1);
    EXPECT_EQ(clinched_teams[0], 0);
    Shell_SortStandings(League_GetDivisionBound(0), false, 2001);
    EXPECT_EQ(Shell_FormatStandingsRow(0, false, 2001).substr(0, 8), "Club0-x ");
    // Club 5 leads its division but gets no mark, since in this view -x waits for the title to be
    // clinched.
    EXPECT_EQ(Shell_FormatStandingsRow(5, false, 2001).substr(0, 6), "Club5 ");

    // Asked again, and at the season's end, the club is listed once.
    Shell_CheckSeasonEnd();
    EXPECT_EQ(clinched_count, 1);
    g_season.aSchedule[150][0].nHomeRuns = 4;
    g_season.aSchedule[150][0].nVisitingRuns = 2;
    RANDOM_Seed(1);
    Shell_CheckSeasonEnd();
    ASSERT_TRUE(season_over);
    EXPECT_EQ(std::count(clinched_teams, clinched_teams + clinched_count, 0), 1);
    EXPECT_EQ(g_season.aTeams[0].achievements.nDivisionTitles, 1);
}

TEST_F(Standings, AbsentDivisionsHaveNoLeaderAndTheWildCardSearchEnds)
{
    // A custom league of one division in each league: the division bounds of the others are -1.
    g_pGame->bCustomLeague = true;
    g_season.bCustomLeague = 1;
    g_season.num_divisions = 1;
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        TeamRecord& team = g_season.aTeams[iTeam];
        team.iKey = iTeam < 6 ? iTeam : NO_TEAM;
        team.iLeague = iTeam < 3 ? LEAGUE_AMERICAN : LEAGUE_NATIONAL;
        team.iDivision = 0;
    }
    g_season.num_teams = 6;
    SetRecord(0, 3, 1);
    SetRecord(3, 3, 1);
    Shell_SortStandings(League_GetDivisionBound(0), false, 2001);
    Shell_SortStandings(League_GetDivisionBound(6), false, 2001);
    // Each league owns three entries whatever its number of divisions, so the second league's
    // leader is at index 3 while entries 1 and 2 hold NO_TEAM.
    EXPECT_EQ(division_leaders[1], NO_TEAM);
    EXPECT_EQ(division_leaders[2], NO_TEAM);
    EXPECT_EQ(division_leaders[0], 0);
    EXPECT_EQ(division_leaders[3], 3);

    g_season.aSchedule[0][0] = {.iHomeTeam = 0, .iVisitingTeam = 1, .nHomeRuns = 3, .nVisitingRuns = 2};
    Season_SeedPlayoffs(&g_season);
    // Starts at a club that would fail the first check, so an untouched iFirst is noticed: club 0
    // won its league and cannot be its wild card.
    int iFirst = 0;
    int iSecond = 0;
    Shell_PickWildCards(&iFirst, &iSecond);
    EXPECT_NE(iFirst, 0);
    EXPECT_NE(iSecond, 3);
    const std::string text = Shell_FormatStandings(0, false, 2001);
    EXPECT_NE(text.find("Club0"), std::string::npos);
    g_pGame->bCustomLeague = false;
}

TEST_F(Standings, ThePlayoffPlacesFollowTheLeagueStructure)
{
    // Clubs are numbered league by league and division by division; wins of 30 games. Two rounds take each league's
    // two best (with two divisions, the two winners), or a lone league's four; one round takes the two best.
    const struct {
        int nLeagues, nDivisions;
        // One entry per club, in index order. In the last case the lone league ranks 0, 3, 1, 4
        // with 20, 19, 18 and 16 wins, so the first meets the fourth and the second the third.
        std::vector<int> wins;
        std::vector<std::pair<int, int>> series; ///< Series 0 to 6: the clubs of its first game, NO_TEAM none.
        std::vector<int> clinched;
        int iWildCard;
    } cases[] = {
        {.nLeagues = 2,
         .nDivisions = 1,
         .wins = {20, 18, 16, 14, 19, 17, 15, 13},
         .series = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {0, 1}, {4, 5}, {-1, -1}},
         .clinched = {0, 4},
         .iWildCard = 1},
        {.nLeagues = 1,
         .nDivisions = 1,
         .wins = {20, 18, 16, 14},
         .series = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {0, 1}},
         .clinched = {0},
         .iWildCard = 1},
        {.nLeagues = 2,
         .nDivisions = 2,
         .wins = {20, 18, 10, 19, 16, 9, 20, 18, 10, 19, 16, 9},
         .series = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {0, 3}, {6, 9}, {-1, -1}},
         .clinched = {0, 3, 6, 9},
         .iWildCard = NO_TEAM},
        {.nLeagues = 1,
         .nDivisions = 2,
         .wins = {20, 18, 10, 19, 16, 9},
         .series = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {0, 4}, {3, 1}, {-1, -1}},
         .clinched = {0, 3},
         .iWildCard = 1},
    };
    g_pGame->bCustomLeague = true;
    for (const auto& test : cases) {
        // Each case starts from the fresh standard league; clinched titles and playoff series of
        // the previous one would spoil it.
        SetUp();
        g_season.bCustomLeague = 1;
        g_season.num_leagues = test.nLeagues;
        g_season.num_divisions = test.nDivisions;
        g_season.num_teams = static_cast<int>(test.wins.size());
        g_season.options.nGames = 30;
        const int nPerLeague = g_season.num_teams / test.nLeagues;
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
            TeamRecord& team = g_season.aTeams[iTeam];
            const bool bUsed = iTeam < g_season.num_teams;
            team.iKey = bUsed ? iTeam : NO_TEAM;
            team.iLeague = iTeam < nPerLeague ? LEAGUE_AMERICAN : LEAGUE_NATIONAL;
            // The operators work left to right. With 12 clubs in 2 x 2, a league has 6 and a
            // division 3: club 10 gives 10 % 6 = 4 and 4 / 3 = 1, the second division of its
            // league.
            team.iDivision = iTeam % nPerLeague / (nPerLeague / test.nDivisions);
            SetRecord(iTeam, bUsed ? test.wins[iTeam] : 0, bUsed ? 30 - test.wins[iTeam] : 0);
        }
        g_season.aSchedule[40][0] = {.iHomeTeam = 0, .iVisitingTeam = 1, .nHomeRuns = 3, .nVisitingRuns = 2};
        RANDOM_Seed(1);
        Shell_CheckSeasonEnd();
        const std::string structure = Text_Format("%d x %d", test.nLeagues, test.nDivisions);
        ASSERT_TRUE(season_over) << structure;
        for (int iSeries = 0; iSeries < NUM_PLAYOFF_SERIES; ++iSeries) {
            const ScheduleGame& game = g_season.aSeries[iSeries].aDays[0];
            EXPECT_EQ(std::pair(game.iHomeTeam, game.iVisitingTeam), test.series[iSeries])
                << structure << ", series " << iSeries;
        }
        std::vector<int> clinched(clinched_teams, clinched_teams + clinched_count);
        std::ranges::sort(clinched);
        EXPECT_EQ(clinched, test.clinched) << structure;
        EXPECT_EQ(wild_card_teams[0], test.iWildCard) << structure;
        EXPECT_EQ(wild_card_teams[1],
                  test.nLeagues == 2 && test.iWildCard != NO_TEAM ? test.iWildCard + nPerLeague : NO_TEAM)
            << structure;
        EXPECT_TRUE(Season_PlayoffsSeeded(&g_season)) << structure;
        // A second look at the end of the season neither seeds again nor counts the titles twice.
        Shell_CheckSeasonEnd();
        EXPECT_EQ(g_season.aTeams[0].achievements.nDivisionTitles, 1) << structure;
    }
    g_pGame->bCustomLeague = false;
}

TEST(LeagueChecks, OddGroupsAllowOnlyEvenLengths)
{
    Season_Free(&g_season);
    Game_ClearRecord(g_pGame);
    const struct {
        int nFirstDivision; // the other five divisions have five clubs each
        const char* pszInterleague;
        int iShortest;
        bool bOddRefused;
    } cases[] = {
        {5, "None", 2, true},                 // every division odd
        {5, "Even", 2, true},                 // leagues of 15 and 15
        {4, "Favor Interdivision", 1, false}, // leagues of 14 and 16
    };
    for (const auto& [nFirst, pszInterleague, iShortest, bOddRefused] : cases) {
        int iTeam = 0;
        for (int iDivision = 0; iDivision < 6; ++iDivision) {
            // Division 3 takes what division 0 leaves of ten clubs, so the total stays at 30. A
            // first division of 4 gives 4 + 5 + 5 = 14 against 6 + 5 + 5 = 16.
            const int nClubs = iDivision == 0 ? nFirst : iDivision == 3 ? 10 - nFirst : 5;
            for (int i = 0; i < nClubs; ++i, ++iTeam) {
                TeamRecord& team = g_season.aTeams[iTeam];
                team.iKey = iTeam;
                team.iLeague = iDivision < 3 ? LEAGUE_AMERICAN : LEAGUE_NATIONAL;
                team.iDivision = iDivision % 3;
            }
        }
        g_season.num_teams = iTeam;
        g_season.num_leagues = 2;
        EXPECT_EQ(Shell_CheckScheduleSetup(pszInterleague), iShortest) << pszInterleague;
        const int nLimit = Shell_GetScheduleLengthLimit(pszInterleague, 0);
        EXPECT_EQ(Shell_GenerateSchedule(nLimit + 1, pszInterleague, 0, 0), SCHEDULE_LENGTH_OUT_OF_RANGE);
        // Every game counts for two clubs: 15 clubs playing 41 games apiece among themselves would
        // need 15 * 41 / 2 = 307.5 games. Leagues of 14 and 16 have no such remainder.
        EXPECT_EQ(Shell_GenerateSchedule(41, pszInterleague, 0, 0),
                  bOddRefused ? SCHEDULE_ODD_LENGTH : SCHEDULE_GENERATED)
            << pszInterleague;
        EXPECT_EQ(Shell_GenerateSchedule(nLimit, pszInterleague, 0, 0), SCHEDULE_GENERATED) << pszInterleague;
    }
    // A single league has no other to meet in interleague or All-Star games, however long the
    // season.
    g_season.num_leagues = 1;
    EXPECT_EQ(Shell_CheckInterleagueAllowed(100), SCHEDULE_NO_INTERLEAGUE);
    EXPECT_EQ(Shell_CheckAllStarAllowed(100), SCHEDULE_NO_ALL_STAR);
    g_season.num_leagues = 2;
    EXPECT_EQ(Shell_CheckAllStarAllowed(1), SCHEDULE_NO_ALL_STAR);
    EXPECT_EQ(Shell_CheckAllStarAllowed(2), SCHEDULE_ALL_STAR_ALLOWED);
}
