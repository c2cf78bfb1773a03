#include "game/QuickSim.h"
#include "base/Random.h"
#include "base/Tuning.h"
#include "game/EventLog.h"
#include "game/GameClock.h"
#include "league/SeasonSlot.h"
#include "league/SmallLeague.h"
#include "presentation/world/Stadium.h"
#include "shell/season/BoxScore.h"
#include "support/BookAudit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int GAMES = 12;

class QuickGame : public SmallLeague {
protected:
    static void Play(std::uint32_t uSeed)
    {
        // The park and the clubs' tuning are whatever the last game left: these games are in a neutral park.
        g_stadium.afParkFactors = NEUTRAL_PARK_FACTORS;
        std::ranges::fill(g_aTuning, TuningRecord{});
        Build(0, 1);
        RANDOM_Seed(uSeed);
        Game_QuickSimulate(g_pGame);
    }

    static std::vector<const GameEvent*> EventsOf(int iType)
    {
        std::vector<const GameEvent*> events;
        for (const GameEvent& event : EventLog_GetEvents()) {
            if (event.iType == iType) {
                events.push_back(&event);
            }
        }
        return events;
    }

    static std::string Name(int id) { return Player(id)->achLastName; }

    /// The events of the play that ends with this one, from its pitch on.
    static std::vector<GameEvent> PlayBefore(const GameEvent* pEnd)
    {
        const GameEvent* pFirst = pEnd;
        while (pFirst != g_eventLog.aEvents && pFirst->iType != EVENT_PITCH) {
            --pFirst;
        }
        return {pFirst, pEnd};
    }
};

} // namespace

TEST_F(QuickGame, TheBoxScoreNamesTheFieldersOfEachDoublePlayAsTheBallWentRound)
{
    int nDoublePlays = 0;
    for (std::uint32_t uSeed = 1; uSeed <= GAMES; ++uSeed) {
        Play(uSeed);
        SCOPED_TRACE("seed " + std::to_string(uSeed));
        const std::string boxScore = BoxScore_Format(g_pGame);
        for (const GameEvent* pDoublePlay : EventsOf(EVENT_DOUBLE_PLAY)) {
            const std::vector<GameEvent> play = PlayBefore(pDoublePlay);
            if (std::ranges::find(play, EVENT_GROUND_BALL, &GameEvent::iType) == play.end()) {
                continue;
            }
            ++nDoublePlays;
            std::vector<GameEvent> forces;
            std::ranges::copy_if(play, std::back_inserter(forces),
                                 [](const GameEvent& event) { return event.iType == EVENT_FORCE_OUT; });
            const auto fielded = std::ranges::find(play, EVENT_FIELDED, &GameEvent::iType);
            ASSERT_EQ(forces.size(), 2u) << "a ground ball turned two: the lead runner and the batter are forced";
            ASSERT_NE(fielded, play.end());

            // The man on first is forced at second by the pivot, who throws on to first for the batter.
            const GameEvent& pitch = play.front();
            EXPECT_EQ(forces[0].iValue, 2);
            EXPECT_EQ(forces[0].idPlayerB, pitch.aidRunners[0]);
            EXPECT_EQ(forces[1].iValue, 1);
            EXPECT_EQ(forces[1].idPlayerB, pitch.idPlayerB);
            EXPECT_NE(forces[0].idPlayerA, forces[1].idPlayerA);
            EXPECT_NE(fielded->idPlayerA, forces[0].idPlayerA) << "somebody else fields the ball for the pivot";
            const std::string chain =
                Name(fielded->idPlayerA) + "-" + Name(forces[0].idPlayerA) + "-" + Name(forces[1].idPlayerA);
            EXPECT_NE(boxScore.find("DP: "), std::string::npos);
            EXPECT_NE(boxScore.find(chain), std::string::npos) << chain;
        }
        EXPECT_EQ(boxScore.find("()"), std::string::npos) << "no double play goes without its fielders";
        EXPECT_EQ(boxScore.find("(; "), std::string::npos);
    }
    EXPECT_GE(nDoublePlays, GAMES / 2) << "enough games to turn some";
}

TEST_F(QuickGame, TheBoxScoreTellsTheTimeOfEachGameFromItsFirstPitch)
{
    // Nine innings take between two hours and a little under four, as at the ballpark.
    constexpr int REGULATION_INNINGS = 9;
    constexpr int SHORTEST_NINE_MINUTES = 2 * 60;
    constexpr int LONGEST_NINE_MINUTES = 3 * 60 + 45;
    int nNineInnings = 0;
    for (std::uint32_t uSeed = 1; uSeed <= GAMES; ++uSeed) {
        Play(uSeed);
        SCOPED_TRACE("seed " + std::to_string(uSeed));
        int iHours = 0;
        int iMinutes = 0;
        Clock_GetElapsedTime(&iHours, &iMinutes);
        if (g_pGame->iInning == REGULATION_INNINGS) {
            ++nNineInnings;
            EXPECT_GE(60 * iHours + iMinutes, SHORTEST_NINE_MINUTES);
            EXPECT_LE(60 * iHours + iMinutes, LONGEST_NINE_MINUTES);
        }
        EXPECT_NE(BoxScore_Format(g_pGame).find(Text_Format("T: %d:%02d.  ", iHours, iMinutes)), std::string::npos);
    }
    EXPECT_GE(nNineInnings, GAMES / 2);
}

namespace {

/// The summary's text with its wrapping undone, so that a phrase split over two lines is found.
std::string UnwrappedSummary(const std::string& boxScore)
{
    std::string text;
    for (const char c : boxScore.substr(boxScore.find("GAME SUMMARY"))) {
        const char flat = c == '\n' ? ' ' : c;
        if (flat != ' ' || (!text.empty() && text.back() != ' ')) {
            text += flat;
        }
    }
    return text;
}

std::size_t CountPhrases(const std::string& text, std::initializer_list<std::string_view> phrases)
{
    std::size_t nFound = 0;
    for (const std::string_view phrase : phrases) {
        for (std::size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + phrase.size())) {
            ++nFound;
        }
    }
    return nFound;
}

} // namespace

TEST_F(QuickGame, TheSummaryTellsHowEveryPlateAppearanceEndedAsTheScorerHasIt)
{
    std::size_t nGroundOuts = 0;
    std::size_t nFlyOuts = 0;
    std::size_t nLooking = 0;
    std::size_t nSwinging = 0;
    // Two dozen games, so that the count of the outs on the ground and in the air rests on enough batted balls.
    constexpr std::uint32_t SUMMARY_GAMES = 2 * GAMES;
    for (std::uint32_t uSeed = 1; uSeed <= SUMMARY_GAMES; ++uSeed) {
        Play(uSeed);
        SCOPED_TRACE("seed " + std::to_string(uSeed));
        const std::string summary = UnwrappedSummary(BoxScore_Format(g_pGame));
        BattingTotals line;
        for (const TeamBlock& team : g_pGame->aTeams) {
            line += team.batting;
        }
        // An at bat that is neither a hit nor a strikeout is a ball that the fielders turned into an out, or that one
        // of them misplayed.
        const struct {
            const char* pszEnding;
            std::size_t nTold;
            float fScored;
        } endings[] = {
            {"strikeout, the ball held or dropped",
             CountPhrases(summary, {" struck out ", " reached base on dropped third strike"}), line.fStrikeouts},
            {"walk, intentional or not", CountPhrases(summary, {" walked"}), line.fWalks},
            {"hit by pitch", CountPhrases(summary, {" hit by pitch"}), line.fHitByPitch},
            {"hit",
             CountPhrases(summary, {" singled", " doubled", " tripled", " HOMERED", " inside-the-park HOME RUN"}),
             line.fHits},
            {"sacrifice", CountPhrases(summary, {" sacrificed", " hit a sacrifice fly"}),
             line.fSacrificeHits + line.fSacrificeFlies},
            {"out in play or error",
             CountPhrases(summary,
                          {" grounded ", " flied out to ", " popped out to ", " fouled out to ", " was safe after "}),
             line.fAtBats - line.fHits - line.fStrikeouts},
        };
        for (const auto& [pszEnding, nTold, fScored] : endings) {
            EXPECT_EQ(static_cast<float>(nTold), fScored) << pszEnding;
        }
        nGroundOuts += CountPhrases(summary, {" grounded out to ", " grounded into "});
        nFlyOuts += CountPhrases(summary, {" flied out to ", " popped out to ", " fouled out to "});
        nLooking += CountPhrases(summary, {" struck out looking"});
        nSwinging += CountPhrases(summary, {" struck out swinging"});
    }
    // Of a game's 27 outs, about a dozen come on the ground and as many in the air.
    EXPECT_GE(nGroundOuts, SUMMARY_GAMES * 8u);
    EXPECT_GE(nFlyOuts, SUMMARY_GAMES * 8u);
    EXPECT_GT(nLooking, 0u) << "a batter who takes strike three is called out";
    EXPECT_GT(nSwinging, nLooking);
}

TEST_F(QuickGame, EveryFielderIsCreditedTheOutsMadeWhileHeHeldHisPlace)
{
    int nRelievers = 0;
    for (std::uint32_t uSeed = 1; uSeed <= GAMES; ++uSeed) {
        Play(uSeed);
        SCOPED_TRACE("seed " + std::to_string(uSeed));
        for (const TeamBlock& team : g_pGame->aTeams) {
            float fOutsInField = 0;
            for (const PlayerRecord& player : team.Players()) {
                const PitchingTotals pitching = Stats_GetPitching(g_pGame->pStats, player.id, YEAR_GAME);
                fOutsInField += pitching.fOuts;
                nRelievers += pitching.fGames > 0 && pitching.fGamesStarted == 0;
                // A pitcher is in the field for exactly the outs he gets.
                EXPECT_EQ(Stats_GetFielding(g_pGame->pStats, player.id, YEAR_GAME, POSITION_PITCHER).fOutsPlayed,
                          pitching.fOuts)
                    << player.achLastName;
            }
            // Every out the side made was played by somebody at each of the nine places, and by one man only.
            for (int iPosition = POSITION_PITCHER; iPosition <= POSITION_RIGHT_FIELD; ++iPosition) {
                float fAtPlace = 0;
                for (const PlayerRecord& player : team.Players()) {
                    fAtPlace += Stats_GetFielding(g_pGame->pStats, player.id, YEAR_GAME, iPosition).fOutsPlayed;
                }
                EXPECT_EQ(fAtPlace, fOutsInField) << "position " << iPosition;
            }
        }
    }
    EXPECT_GT(nRelievers, GAMES) << "the bullpens came in";
}

TEST(QuickSeason, EveryBoxScoreOfAYearOfGamesAddsUp)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) << Season_GetSlotError();
    // The game's lines stay in the quick game's own tree, for the checks to read.
    g_season.options.bSaveBoxScores = 0;
    constexpr int GAMES = 2430;
    constexpr int CLUBS = 30;
    // The first game that fails tells enough.
    for (int iGame = 0; iGame < GAMES && !HasFailure(); ++iGame) {
        const ScheduleGame entry{.iHomeTeam = iGame % CLUBS, .iVisitingTeam = (iGame / CLUBS + 1 + iGame) % CLUBS};
        if (entry.iHomeTeam == entry.iVisitingTeam) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "game " << iGame);
        Season_BuildGame(g_pGame, &g_season, &entry);
        RANDOM_Seed(static_cast<std::uint32_t>(iGame + 1));
        Game_QuickSimulate(g_pGame);
        ExpectBooksAddUp(*g_pGame);
    }
    Season_Free(&g_season);
}

TEST(QuickSeason, AYearHasTheRarerEventsOfABigLeagueYear)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) << Season_GetSlotError();
    g_season.options.bSaveBoxScores = 0;
    std::ranges::fill(g_aTuning, TuningRecord{});
    constexpr int GAMES = 2430;
    constexpr int CLUBS = 30;
    book_audit::SideBooks year;
    int nClubGames = 0;
    int nDoublePlays = 0;
    int nOffGroundBalls = 0;
    int nTriplePlays = 0;
    int nThrowingErrors = 0;
    int nWildStrikeOuts = 0;
    int nInjuries = 0;
    int nPitchersHurt = 0;
    std::array<int, CLUBS> anPlayed{};
    for (int iGame = 0; iGame < GAMES; ++iGame) {
        const ScheduleGame entry{.iHomeTeam = iGame % CLUBS, .iVisitingTeam = (iGame / CLUBS + 1 + iGame) % CLUBS};
        if (entry.iHomeTeam == entry.iVisitingTeam) {
            continue;
        }
        // Every starter takes his turn, not only the aces.
        for (const int iTeam : {entry.iHomeTeam, entry.iVisitingTeam}) {
            g_season.aTeams[iTeam].iRotationTurn = anPlayed[iTeam]++ % ROTATION_SIZE;
        }
        Season_BuildGame(g_pGame, &g_season, &entry);
        RANDOM_Seed(static_cast<std::uint32_t>(iGame + 1));
        Game_QuickSimulate(g_pGame);
        for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
            const book_audit::SideBooks books = book_audit::BooksOf(*g_pGame, iSide);
            year.batting += books.batting;
            year.pitching += books.pitching;
            year.fielding += books.fielding;
            ++nClubGames;
        }
        const auto events = EventLog_GetEvents();
        for (auto it = events.begin(); it != events.end(); ++it) {
            nTriplePlays += it->iType == EVENT_TRIPLE_PLAY;
            nThrowingErrors += it->iType == EVENT_THROWING_ERROR;
            // Strike three gets away with first base taken and fewer than two out: he is out, the others run.
            nWildStrikeOuts += it->iType == EVENT_WILD_PITCH && it->iStrikes == 3 &&
                               (std::next(it) == events.end() || std::next(it)->iType != EVENT_DROPPED_THIRD_STRIKE);
            if (it->iType == EVENT_INJURY) {
                ++nInjuries;
                const PlayerRecord* pHurt = Season_FindPlayer(&g_season, it->idPlayerA % MIRROR_ID_OFFSET);
                nPitchersHurt += pHurt && Player_IsPitcher(pHurt);
            }
            if (it->iType != EVENT_DOUBLE_PLAY) {
                continue;
            }
            ++nDoublePlays;
            const auto pitch = std::find_if(std::make_reverse_iterator(it), events.rend(),
                                            [](const GameEvent& event) { return event.iType == EVENT_PITCH; });
            nOffGroundBalls += std::any_of(std::make_reverse_iterator(it), pitch,
                                           [](const GameEvent& event) { return event.iType == EVENT_GROUND_BALL; });
        }
    }
    Season_Free(&g_season);

    // Each within a band round the major leagues' figure of 2000, per club game.
    const float fClubGames = static_cast<float>(nClubGames);
    const float fAttempts = year.batting.fStolenBases + year.batting.fCaughtStealing;
    const struct {
        const char* pszWhat;
        float fOurs, fLow, fHigh;
    } figures[] = {
        {"hit batters", year.batting.fHitByPitch / fClubGames, 0.29f, 0.36f},
        {"share of steals that succeed", year.batting.fStolenBases / fAttempts, 0.64f, 0.74f},
        {"sacrifice flies", year.batting.fSacrificeFlies / fClubGames, 0.27f, 0.36f},
        {"wild pitches", year.pitching.fWildPitches / fClubGames, 0.27f, 0.36f},
        {"passed balls", year.fielding.fPassedBalls / fClubGames, 0.045f, 0.09f},
        {"balks", year.pitching.fBalks / fClubGames, 0.015f, 0.06f},
        {"share of double plays not off a ground ball",
         1.0f - static_cast<float>(nOffGroundBalls) / static_cast<float>(nDoublePlays), 0.08f, 0.3f},
        // Not every error puts the batter on: some are throws that let the men on base run on after a hit.
        {"share of errors made on a throw", static_cast<float>(nThrowingErrors) / year.fielding.fErrors, 0.08f, 0.4f},
        // The pitcher's arm works on every pitch: of the men hurt in a game, he is more than any other.
        {"share of the injured who are pitchers", static_cast<float>(nPitchersHurt) / static_cast<float>(nInjuries),
         0.45f, 0.75f},
    };
    for (const auto& [pszWhat, fOurs, fLow, fHigh] : figures) {
        EXPECT_GE(fOurs, fLow) << pszWhat;
        EXPECT_LE(fOurs, fHigh) << pszWhat;
    }
    EXPECT_GE(nWildStrikeOuts, 5) << "strikeouts on which the men on base run";
    EXPECT_GE(nTriplePlays, 1) << "about five a year";
    EXPECT_LE(nTriplePlays, 15);
}
