// The farm clubs' games: the lines they leave at AAA, AA and Rookie-A, and the books they keep.
#include "league/FarmGames.h"
#include "base/Random.h"
#include "league/SmallLeague.h"

namespace {

constexpr int FARM_LEVELS[] = {LEVEL_AAA, LEVEL_AA, LEVEL_ROOKIE};

struct LevelBooks {
    BattingTotals batting;
    PitchingTotals pitching;
    FieldingTotals fielding;
};

// Totals one level's books over the rosters of clubs 0 and 1 for the current year. Both clubs go
// into the same sums, which is what lets a test set hits made against hits allowed. Empty roster
// slots are null and are skipped.
LevelBooks SumLevel(int iLevel)
{
    LevelBooks books;
    for (const int iTeam : {0, 1}) {
        for (const PlayerRecord* pPlayer : g_season.aTeams[iTeam].apRoster) {
            if (pPlayer) {
                books.batting +=
                    Stats_GetBatting(&g_season.playerStats, pPlayer->id, g_season.iYear, HAND_BOTH, iLevel);
                books.pitching +=
                    Stats_GetPitching(&g_season.playerStats, pPlayer->id, g_season.iYear, HAND_BOTH, iLevel);
                books.fielding +=
                    Stats_GetFielding(&g_season.playerStats, pPlayer->id, g_season.iYear, POSITION_ANY, iLevel);
            }
        }
    }
    return books;
}

class FarmGames : public SmallLeague {
protected:
    // Swaps the two clubs' argument order each game: game 0 passes (0, 1), game 1 passes (1, 0).
    // An even nGames therefore gives each club both places equally often.
    static void PlaySeries(int nGames)
    {
        for (int i = 0; i < nGames; i++)
            Season_PlayFarmGames(&g_season, i % 2, 1 - i % 2);
    }
};

} // namespace

TEST_F(FarmGames, EveryLevelKeepsBalancedBooksThatLookLikeBaseball)
{
    // A fixed seed keeps the draws repeatable, so the tolerances below don't pass on one run and
    // fail on the next.
    RANDOM_Seed(5);
    constexpr int GAMES = 120;
    PlaySeries(GAMES);
    for (const int iLevel : FARM_LEVELS) {
        const LevelBooks books = SumLevel(iLevel);
        // What one club's batters did, the other club's pitchers allowed.
        EXPECT_EQ(books.batting.fHits, books.pitching.fHits) << iLevel;
        EXPECT_EQ(books.batting.fHomeRuns, books.pitching.fHomeRuns) << iLevel;
        EXPECT_EQ(books.batting.fWalks, books.pitching.fWalks) << iLevel;
        EXPECT_EQ(books.batting.fStrikeouts, books.pitching.fStrikeouts) << iLevel;
        EXPECT_EQ(books.batting.fRuns, books.pitching.fRuns) << iLevel;
        EXPECT_EQ(books.batting.fRunsBattedIn, books.pitching.fRuns) << "every run here is driven in";
        // One starter for each club in each game: 2 * 120 = 240 at every level.
        EXPECT_EQ(books.pitching.fGamesStarted, 2 * GAMES) << iLevel;
        EXPECT_EQ(books.pitching.fWins, books.pitching.fLosses) << iLevel;
        // With 120 games this asks for at least 118 decisions, leaving room for two ties.
        EXPECT_GE(books.pitching.fWins, GAMES - 2) << "hardly a game ends level after 18 innings";
        EXPECT_EQ(books.fielding.fPutouts, books.pitching.fOuts) << "every out has a putout";
        // Nine innings a side, less the bottom halves the home club needn't bat.
        EXPECT_GE(books.pitching.fOuts, 2 * GAMES * 25.5f);
        // Nine full innings are 27 outs, so the bounds of 25.5 and 28.5 a side leave room for
        // extra innings too. Over 240 sides that is 6120 to 6840 outs.
        EXPECT_LE(books.pitching.fOuts, 2 * GAMES * 28.5f);
        // Average players against each other hit about as the ratings say: .270 and five runs a game.
        EXPECT_NEAR(books.batting.fHits / books.batting.fAtBats, 0.270f, 0.025f) << iLevel;
        // Runs are divided by 240 club-games, not 120 games, so the figure is for one club.
        EXPECT_NEAR(books.batting.fRuns / (2 * GAMES), 5.0f, 1.5f) << iLevel;
        EXPECT_GT(books.batting.fDoubles, books.batting.fTriples);
    }
    const LevelBooks majors = SumLevel(LEVEL_MAJORS);
    EXPECT_EQ(majors.batting.fGames + majors.pitching.fGames, 0) << "the Majors' lines are the real games' alone";
}

TEST_F(FarmGames, TheSameDrawsGiveTheSameLinesAndOnlyTheFitPlay)
{
    PlayerRecord* pHurt = nullptr;
    // There is no break, so the last AAA batter on the roster is the one hurt.
    for (PlayerRecord* pPlayer : club.apRoster)
        if (pPlayer && pPlayer->iLevel == LEVEL_AAA && !Player_IsPitcher(pPlayer))
            pHurt = pPlayer;
    ASSERT_NE(pHurt, nullptr);
    pHurt->nInjuryDays = 30;

    // Emptying the stats tree keeps the first run's lines out of the second's sums, and reseeding
    // repeats the draws.
    const auto playAndSum = [] {
        Stats_FreeTree(&g_season.playerStats);
        RANDOM_Seed(9);
        PlaySeries(10);
        return SumLevel(LEVEL_AAA);
    };
    const LevelBooks first = playAndSum();
    const LevelBooks second = playAndSum();
    EXPECT_EQ(first.batting.fHits, second.batting.fHits);
    EXPECT_EQ(first.pitching.fEarnedRuns, second.pitching.fEarnedRuns);
    // Two empty books would also match, so this proves that games were played.
    EXPECT_GT(first.batting.fAtBats, 0);
    EXPECT_EQ(Stats_GetBatting(&g_season.playerStats, pHurt->id, g_season.iYear, HAND_BOTH, LEVEL_AAA).fGames, 0);
}

TEST_F(FarmGames, AClubWithoutPitchersAtALevelPlaysNoGameThere)
{
    // Only the pitchers move down; the club's AA batters stay, so a missing pitcher is what stops
    // the game.
    for (PlayerRecord* pPlayer : club.apRoster)
        if (pPlayer && pPlayer->iLevel == LEVEL_AA && Player_IsPitcher(pPlayer))
            pPlayer->iLevel = LEVEL_ROOKIE;
    PlaySeries(4);
    EXPECT_EQ(SumLevel(LEVEL_AA).batting.fGames, 0) << "nor does its opponent";
    EXPECT_GT(SumLevel(LEVEL_AAA).batting.fGames, 0);
    // No expectation follows these two calls; the test asks only that they return, given an
    // all-star side or a club facing itself.
    Season_PlayFarmGames(&g_season, 0, TEAM_AL_ALL_STARS);
    Season_PlayFarmGames(&g_season, 0, 0);
}
