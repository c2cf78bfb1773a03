#include "bench/Pairings.h"

#include "league/PlayerIndex.h"
#include "league/Roster.h"
#include "league/SeasonSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace {

/// The default league: fourteen American clubs listed first, then sixteen National ones.
constexpr int AMERICAN_CLUBS = 14;
constexpr int CLUBS = 30;
constexpr int GAMES = 1000;

/// A club of a league visits within this share of the league's mean visits, as it would in a season.
constexpr double VISITS_SPREAD = 0.2;
constexpr double LEAST_INTERLEAGUE_SHARE = 0.08;
constexpr double MOST_INTERLEAGUE_SHARE = 0.12;

/// How much a season's reorganisation favours whoever already plays in the majors.
constexpr float MID_SEASON_LIMIT_SCALE = 40.0f;
/// Men who go up or down at a further reorganisation, a pair or so at a club's margin; from opening day some 300 do.
constexpr int MOST_MOVED = 6;

struct Tally {
    std::vector<int> visits = std::vector<int>(CLUBS);
    int nInterleague = 0;
};

class PairingsTest : public testing::TestWithParam<std::uint32_t> {
protected:
    PairingsTest()
    {
        season->num_teams = CLUBS;
        for (int iTeam = 0; iTeam < CLUBS; ++iTeam) {
            season->aTeams[iTeam].iLeague = iTeam < AMERICAN_CLUBS ? LEAGUE_AMERICAN : LEAGUE_NATIONAL;
        }
    }

    Tally PlaySeries() const
    {
        Tally tally;
        for (int iGame = 0; iGame < GAMES; ++iGame) {
            const ComputerGame game = Pairings_SeasonLikeGame(*season, GetParam(), iGame);
            EXPECT_NE(game.iHomeTeam, game.iVisitingTeam) << "game " << iGame;
            EXPECT_EQ(game.iHomeTeam, Game_PickComputerGame(GetParam(), iGame).iHomeTeam) << "game " << iGame;
            ++tally.visits[game.iVisitingTeam];
            tally.nInterleague += season->aTeams[game.iHomeTeam].iLeague != season->aTeams[game.iVisitingTeam].iLeague;
        }
        return tally;
    }

    std::unique_ptr<SeasonRecord> season = std::make_unique<SeasonRecord>();
};

/// Each home club keeps the demo's turn, and meets the clubs of its league about equally often: visitors that
/// crowd onto a few clubs would lend the bench's home clubs those clubs' strength or weakness.
TEST_P(PairingsTest, SpreadsTheVisitsOverEachLeague)
{
    const Tally tally = PlaySeries();
    for (const auto& [iFirst, iEnd] : {std::pair{0, AMERICAN_CLUBS}, std::pair{AMERICAN_CLUBS, CLUBS}}) {
        const auto visits = std::span(tally.visits).subspan(iFirst, iEnd - iFirst);
        const double mean = static_cast<double>(std::accumulate(visits.begin(), visits.end(), 0)) / visits.size();
        for (int iTeam = iFirst; iTeam < iEnd; ++iTeam) {
            EXPECT_NEAR(tally.visits[iTeam], mean, VISITS_SPREAD * mean) << "club " << iTeam;
        }
    }
}

TEST_P(PairingsTest, PairsLeaguesAsASeasonDoes)
{
    const double share = static_cast<double>(PlaySeries().nInterleague) / GAMES;
    EXPECT_GE(share, LEAST_INTERLEAGUE_SHARE);
    EXPECT_LE(share, MOST_INTERLEAGUE_SHARE);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PairingsTest, testing::Values(1u, 2u, 8u));

std::map<int, int> LevelsOf(const SeasonRecord& season)
{
    std::map<int, int> levels;
    for (const auto& [id, player] : season.players.byId) {
        levels[id] = player.iLevel;
    }
    return levels;
}

/// The default league's opening-day rosters keep at the farm men whom a season's first look at the roster brings up to
/// play every day, and the league's level is weighed by the men its reorganisations pick: the bench's games are those
/// of the clubs as a reorganisation during the year leaves them, which a further one hardly changes.
TEST(OrganisedClubs, FieldTheMenAReorganisationDuringTheYearKeeps)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
    Pairings_OrganiseClubs(g_season);
    const std::map<int, int> organised = LevelsOf(g_season);
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        Roster_AutoManage(&g_season, iTeam, MID_SEASON_LIMIT_SCALE, false);
    }
    int nMoved = 0;
    for (const auto& [id, iLevel] : LevelsOf(g_season)) {
        nMoved += (iLevel == LEVEL_MAJORS) != (organised.at(id) == LEVEL_MAJORS);
    }
    EXPECT_LE(nMoved, MOST_MOVED);
}

} // namespace
