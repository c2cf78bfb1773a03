// Two months of a season simulated with trades made along the way, and the leaders it gives.
#include "league/Schedule.h"
#include "shell/rosters/Leaders.h"
#include "shell/rosters/RosterMoves.h"
#include "shell/rosters/SeasonUnderWay.h"
#include "shell/rosters/Trades.h"
#include "shell/season/SeasonDriver.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <span>

namespace {

/// The most a batting leader hits after eight weeks of a season.
constexpr float EARLY_LEADERS_MOST_AVERAGE = 0.470f;

class PlayedSeason : public SeasonUnderWay {
protected:
    void SetUp() override
    {
        SeasonUnderWay::SetUp();
        g_season.cur_day = 0;
        g_season.options.nGames = 162;
        g_pGame->bSeasonGame = true;
        ASSERT_TRUE(Schedule_Generate(&g_season, INTERLEAGUE_EVEN, true, true));
    }

    void TearDown() override
    {
        g_pGame->bSeasonGame = false;
        SeasonUnderWay::TearDown();
    }

    static void PlayDays(int nDays)
    {
        for (const int iLast = g_season.cur_day + nDays; g_season.cur_day < iLast; g_season.cur_day++) {
            for (int iSlot = 0; iSlot < GAMES_PER_DAY; iSlot++)
                if (g_season.aSchedule[g_season.cur_day][iSlot].IsScheduled())
                    Shell_SimulateOneGame(g_season.cur_day, iSlot, true, nullptr);
            Shell_PassDay();
        }
    }
};

} // namespace

TEST_F(PlayedSeason, TradesAlongTheWayKeepRostersSoundAndTheLeadersLookLikeASeason)
{
    std::mt19937 random(11);
    int nTrades = 0;
    for (int iWeek = 0; iWeek < 8; iWeek++) {
        PlayDays(7);
        // Each week the person offers one of his players for one of another club's, as the trades screen makes it.
        for (int iTry = 0; iTry < 20; iTry++) {
            const int iOther = 1 + static_cast<int>(random() % 29);
            const auto mine = Team_GetPlayers(&g_season.aTeams[PERSON], LEVEL_MAJORS);
            const auto theirs = Team_GetPlayers(&g_season.aTeams[iOther], LEVEL_MAJORS);
            const std::vector<CPlayerListRow> given{CPlayerListRow(mine[random() % mine.size()])};
            const std::vector<CPlayerListRow> asked{CPlayerListRow(theirs[random() % theirs.size()])};
            const TradeRecord trade = Shell_BuildProposal(PERSON, iOther, given, asked);
            if (Shell_IsProposalAcceptable(trade) && !Shell_CheckTrade(trade)) {
                Shell_ExecuteTrade(trade);
                nTrades++;
            }
        }
        ExpectOrganisationsSound();
    }
    EXPECT_GT(nTrades, 0);

    const auto start = std::chrono::steady_clock::now();
    std::vector<CPlayerListRow> batters = Leaders_MakeRows({.iYear = g_season.iYear, .bQualify = true});
    const double fMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("qualified_batters_ms", std::to_string(fMs));
    ASSERT_GT(batters.size(), 100u);
    std::ranges::sort(batters, std::ranges::greater{}, [](const CPlayerListRow& row) { return row[STATCOL_AVG]; });
    // Eight weeks give a regular some 200 at-bats, a spread of .034 about his own average: the best of a hundred
    // such lines can run three deviations and more above a .350 hitter's, so a leader this early may hit a little
    // over .450.
    EXPECT_GT(batters.front()[STATCOL_AVG], 0.300f);
    EXPECT_LT(batters.front()[STATCOL_AVG], EARLY_LEADERS_MOST_AVERAGE);
    const auto fewestGames = std::ranges::min(std::span(g_season.aTeams).first(NUM_CLUBS), {},
                                              [](const TeamRecord& team) { return team.nWins + team.nLosses; });
    for (const CPlayerListRow& row : batters)
        EXPECT_GE(row[STATCOL_AB] + row[STATCOL_BB],
                  3.1f * static_cast<float>(fewestGames.nWins + fewestGames.nLosses));

    const std::vector<CPlayerListRow> clubs =
        Leaders_MakeRows({.iTeamEntry = LEADERS_TEAM_TOTALS, .iYear = g_season.iYear});
    ASSERT_EQ(clubs.size(), 30u);
    for (const CPlayerListRow& club : clubs)
        EXPECT_GT(club[STATCOL_H], 300) << club.GetText(STATCOL_TEAM);
}

TEST_F(PlayedSeason, APersonsClubIsManagedLikeAnyOtherWhenItsGamesAreSimulated)
{
    PlayDays(28);
    int nPersonGames = 0, nPersonAllowed = 0, nGames = 0, nRuns = 0;
    for (int iDay = 0; iDay < g_season.cur_day; iDay++)
        for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
            if (!game.IsPlayed())
                continue;
            nGames += 2;
            nRuns += game.nHomeRuns + game.nVisitingRuns;
            if (game.Involves(PERSON)) {
                nPersonGames++;
                nPersonAllowed += game.iHomeTeam == PERSON ? game.nVisitingRuns : game.nHomeRuns;
            }
        }
    ASSERT_GT(nPersonGames, 20);
    // Left to himself, a starter who is hit hard stays in and the club gives up three times the league's runs.
    EXPECT_LT(float(nPersonAllowed) / nPersonGames, 1.5f * nRuns / nGames);
    EXPECT_EQ(g_season.aTeams[PERSON].iManagedBy, MANAGED_BY_HUMAN);
}
