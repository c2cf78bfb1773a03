#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "support/BookAudit.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

/// Every runner of a plate appearance's start is, at its end, on a base, home or out; only a walk-off cuts that short.
void CheckNobodyVanishes()
{
    GameEvent before{};
    for (const GameEvent& event : EventLog_GetEvents()) {
        if (event.iType == EVENT_PLATE_APPEARANCE) {
            before = event;
        } else if (event.iType == EVENT_PLATE_APPEARANCE_END && event.iOuts < 3 &&
                   event.iInning < g_pGame->settings.iInnings) {
            const int nGone = event.iOuts - before.iOuts + event.aiRuns[event.iSide] - before.aiRuns[event.iSide];
            EXPECT_EQ(before.nRunners + 1, event.nRunners + nGone) << "event " << event.iSequence;
        }
    }
}

} // namespace

TEST(WholeGame, EndsWithoutStallsAndWithBalancedBooks)
{
    const char* pszCount = std::getenv("VN2002_TEST_GAMES");
    for (int iGame = 0; iGame < (pszCount ? std::atoi(pszCount) : 10); ++iGame) {
        SCOPED_TRACE(testing::Message() << "game " << iGame + 1);
        ComputerGame game = Game_PickComputerGame(1, iGame);
        game.settings.iGameSpeed = iGame % (PACE_FASTEST + 1);
        game.settings.iInnings = iGame % 7 == 6 ? 3 : 9;
        game.settings.bOnePitchMode = iGame % 4 == 3;
        game.settings.bPitcherWarmup = iGame % 2;
        game.settings.bRain = iGame % 3 == 2;
        ASSERT_TRUE(Game_StartComputerGame(game));
        Game_PlayToEnd();
        ASSERT_TRUE(g_flow.bGameOver);
        EXPECT_EQ(g_flow.nStalls, 0);
        ExpectBooksAddUp(*g_pGame);
        CheckNobodyVanishes();
    }
}

TEST(WholeGame, TwoHundredComputerGamesKeepBooksThatAnOfficialScorerWouldSign)
{
    constexpr int GAMES = 200;
    // The first game that fails tells enough.
    for (int iGame = 0; iGame < GAMES && !HasFailure(); ++iGame) {
        SCOPED_TRACE(testing::Message() << "game " << iGame << " of seed 7");
        ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(7, iGame)));
        Game_PlayToEnd();
        ASSERT_TRUE(g_flow.bGameOver);
        ExpectBooksAddUp(*g_pGame);
        CheckNobodyVanishes();
    }
}

TEST(WholeGame, SameSeedGivesSameGameWhateverWasPlayedBefore)
{
    const auto play = [](int iGame) {
        EXPECT_TRUE(Game_StartComputerGame(Game_PickComputerGame(5, iGame)));
        Game_PlayToEnd();
        return Game_HashEvents();
    };
    const std::uint64_t uFirst = play(0);
    EXPECT_NE(play(1), uFirst);
    EXPECT_EQ(play(0), uFirst);
}

TEST(WholeGame, AGameLeftUnrecordedLeavesNoLinesToTheNextGame)
{
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(3, 0)));
    Game_PlayToEnd();
    std::vector<int> played;
    for (const TeamBlock& team : g_pGame->aTeams) {
        for (const PlayerRecord& player : team.Players()) {
            played.push_back(player.id);
        }
    }
    const int idStarter = g_pGame->aTeams[SIDE_HOME].pStartingPitcher->id;
    ASSERT_GT(Stats_GetPitching(&g_season.playerStats, idStarter, YEAR_GAME).fGames, 0);

    // Quit as an exhibition is: the next game, of other clubs, is set up without a result for this one.
    ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(3, 1)));
    for (const int id : played) {
        EXPECT_EQ(Stats_GetBatting(&g_season.playerStats, id, YEAR_GAME).fGames, 0) << id;
        EXPECT_EQ(Stats_GetPitching(&g_season.playerStats, id, YEAR_GAME).fGames, 0) << id;
    }
}

TEST(WholeGame, FourHundredComputerGamesHaveTheRarerEventsOfABigLeagueYear)
{
    // Over 200 games the hit batters alone stray past their band one time in twenty by the luck of the draw.
    constexpr int GAMES = 400;
    book_audit::SideBooks books;
    int nClubGames = 0;
    int nDoublePlays = 0;
    int nTriplePlays = 0;
    for (int iGame = 0; iGame < GAMES; ++iGame) {
        ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(11, iGame)));
        Game_PlayToEnd();
        for (const GameEvent& event : EventLog_GetEvents()) {
            nDoublePlays += event.iType == EVENT_DOUBLE_PLAY;
            nTriplePlays += event.iType == EVENT_TRIPLE_PLAY;
        }
        for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
            const book_audit::SideBooks side = book_audit::BooksOf(*g_pGame, iSide);
            books.batting += side.batting;
            books.pitching += side.pitching;
            books.fielding += side.fielding;
            ++nClubGames;
        }
    }
    // Each within a band round the major leagues' figure of 2000, per club game, wide enough for 400 games.
    const float fClubGames = static_cast<float>(nClubGames);
    const BattingTotals& batting = books.batting;
    const float fStealAttempts = batting.fStolenBases + batting.fCaughtStealing;
    // A double play on a ground ball is the batter's; the rest are liners, flies and strikeouts with a runner caught.
    const float fOtherDoublePlays = static_cast<float>(nDoublePlays) - batting.fGroundedIntoDoublePlays;
    const struct {
        const char* pszWhat;
        float fOurs, fLow, fHigh;
    } figures[] = {
        {"triples", batting.fTriples / fClubGames, 0.14f, 0.26f},
        {"hit batters", batting.fHitByPitch / fClubGames, 0.27f, 0.38f},
        {"stolen bases", batting.fStolenBases / fClubGames, 0.53f, 0.71f},
        {"caught stealing", batting.fCaughtStealing / fClubGames, 0.21f, 0.34f},
        {"share of steals made", fStealAttempts > 0 ? batting.fStolenBases / fStealAttempts : 0.0f, 0.64f, 0.76f},
        {"sacrifice hits", batting.fSacrificeHits / fClubGames, 0.26f, 0.41f},
        {"grounded into double plays", batting.fGroundedIntoDoublePlays / fClubGames, 0.68f, 0.93f},
        // 2000 had 0.17 of the others: mostly liners caught in the infield and strikeouts with the runner thrown out.
        {"other double plays", fOtherDoublePlays / fClubGames, 0.11f, 0.25f},
    };
    for (const auto& [pszWhat, fOurs, fLow, fHigh] : figures) {
        EXPECT_GE(fOurs, fLow) << pszWhat;
        EXPECT_LE(fOurs, fHigh) << pszWhat;
    }
    // 2000 had five in its 2,429 games, under one in 200 games: too few to ask for any, this guards against too many.
    EXPECT_LE(nTriplePlays, 2) << "triple plays";
}
