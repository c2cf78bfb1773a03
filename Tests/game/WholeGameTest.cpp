#include "bench/Majors2000Table.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameStates.h"
#include "game/Manager.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "support/BookAudit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <vector>

namespace {

/// Ten hours of play at the bench's step.
constexpr int MOST_STEPS = 900000;

/// What the pitches of one plate appearance came to.
struct PlateAppearanceCount {
    int nBalls = 0;
    int nOthers = 0; ///< Strikes, fouls and hit batters.
    bool bIntentional = false;
};

/// Plays the game step by step and gives the plate appearances, numbered from 0, in which a pitch went to the plate
/// while the manager in the field meant to walk the batter.
std::set<int> PlayNotingWalksMeant()
{
    std::set<int> meant;
    int nSeen = 0;
    int iPlate = -1;
    for (int iStep = 0; !g_flow.bGameOver && iStep < MOST_STEPS; ++iStep) {
        Game_Frame();
        for (const GameEvent& event : EventLog_GetEvents(nSeen)) {
            iPlate += event.iType == EVENT_PLATE_APPEARANCE;
        }
        nSeen = g_eventLog.nEvents;
        if (g_pGame->state.iState == ATBAT_POST_PITCH && g_manager.iBatterPlan == DEFENSE_INTENTIONAL_WALK) {
            meant.insert(iPlate);
        }
    }
    return meant;
}

std::vector<PlateAppearanceCount> CountPlateAppearances()
{
    std::vector<PlateAppearanceCount> plates;
    for (const GameEvent& event : EventLog_GetEvents()) {
        if (event.iType == EVENT_PLATE_APPEARANCE) {
            plates.emplace_back();
        } else if (plates.empty()) {
            continue;
        }
        PlateAppearanceCount& plate = plates.back();
        plate.nBalls += event.iType == EVENT_BALL;
        plate.nOthers += event.iType == EVENT_CALLED_STRIKE || event.iType == EVENT_SWINGING_STRIKE ||
                         event.iType == EVENT_FOUL || event.iType == EVENT_HIT_BY_PITCH;
        plate.bIntentional |= event.iType == EVENT_INTENTIONAL_WALK;
    }
    return plates;
}

} // namespace

TEST(WholeGame, EveryManWhomTheManagerMeansToWalkIsGivenFourWideOnesAndNobodyElse)
{
    constexpr int GAMES = 12;
    // Ten times as keen as an average manager, so that a few games give many walks.
    constexpr float KEEN_TO_WALK = 9.0f;
    int nWalks = 0;
    for (int iGame = 0; iGame < GAMES; ++iGame) {
        SCOPED_TRACE(testing::Message() << "game " << iGame << " of seed 13");
        ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(13, iGame)));
        for (TeamBlock& team : g_pGame->aTeams) {
            team.afProfile[TENDENCY_INTENTIONAL_WALK] = KEEN_TO_WALK;
        }
        const std::set<int> meant = PlayNotingWalksMeant();
        ASSERT_TRUE(g_flow.bGameOver);
        const std::vector<PlateAppearanceCount> plates = CountPlateAppearances();
        for (int iPlate = 0; iPlate < std::ssize(plates); ++iPlate) {
            const PlateAppearanceCount& plate = plates[iPlate];
            const bool bMeant = meant.contains(iPlate);
            EXPECT_EQ(plate.bIntentional, bMeant) << "plate appearance " << iPlate;
            if (bMeant) {
                EXPECT_EQ(plate.nBalls, 4) << "plate appearance " << iPlate;
                EXPECT_EQ(plate.nOthers, 0) << "plate appearance " << iPlate;
            }
            nWalks += plate.bIntentional;
        }
    }
    EXPECT_GE(nWalks, GAMES);
}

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

TEST(WholeGame, EightHundredComputerGamesHaveTheRarerEventsOfABigLeagueYear)
{
    // Over 200 games the hit batters alone stray past their band one time in twenty by the luck of the draw, and over
    // 400 the stolen bases, which come in bunches from a few fast men, now and then.
    constexpr int GAMES = 800;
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
    // Each within a share of the major leagues' figure of 2000, per club game or of the share where it is one, wide
    // enough for 800 games.
    const float fClubGames = static_cast<float>(nClubGames);
    const BattingTotals& batting = books.batting;
    const float fStealAttempts = batting.fStolenBases + batting.fCaughtStealing;
    // A double play on a ground ball is the batter's; the rest are liners, flies and strikeouts with a runner caught.
    const float fOtherDoublePlays = static_cast<float>(nDoublePlays) - batting.fGroundedIntoDoublePlays;
    const Majors2000Games& majors = MAJORS_2000_GAMES;
    const struct {
        const char* pszWhat;
        float fOurs;
        double real, leeway;
    } figures[] = {
        {"triples", batting.fTriples / fClubGames, majors.triples, 0.28},
        {"hit batters", batting.fHitByPitch / fClubGames, majors.hitByPitch, 0.16},
        {"stolen bases", batting.fStolenBases / fClubGames, majors.stolenBases, 0.11},
        {"caught stealing", batting.fCaughtStealing / fClubGames, majors.caughtStealing, 0.22},
        {"share of steals made", fStealAttempts > 0 ? batting.fStolenBases / fStealAttempts : 0.0f,
         majors.stealSuccessShare, 0.06},
        {"sacrifice hits", batting.fSacrificeHits / fClubGames, majors.sacrificeHits, 0.22},
        {"grounded into double plays", batting.fGroundedIntoDoublePlays / fClubGames, majors.groundedIntoDoublePlays,
         0.15},
        {"other double plays", fOtherDoublePlays / fClubGames, majors.doublePlays - majors.groundedIntoDoublePlays,
         0.34},
    };
    for (const auto& [pszWhat, fOurs, real, leeway] : figures) {
        EXPECT_NEAR(fOurs, real, leeway * real) << pszWhat;
    }
    // 2000 had five in its 2,429 games, so 800 games look for some 1.6: too few to ask for any. This guards against too
    // many, three standard deviations of that count's luck above it, so that a new draw of the games trips it only by
    // a fault and not one time in four.
    constexpr double LUCK_DEVIATIONS = 3.0;
    const double expectedTriplePlays = GAMES * majors.triplePlaysPerThousandGames / 1000.0;
    EXPECT_LE(nTriplePlays, expectedTriplePlays + LUCK_DEVIATIONS * std::sqrt(expectedTriplePlays)) << "triple plays";
}
