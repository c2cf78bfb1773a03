// The box scores of games played whole, in the quick game and on the field, each read back as the official scorer
// and a reader of the paper would.
#include "base/Text.h"
#include "game/EventLog.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/ScoreBook.h"
#include "league/MatchSetup.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "shell/season/BoxScore.h"
#include "support/BookAudit.h"
#include "support/PaperGame.h"
#include "support/QuickGame.h"
#include "support/SummaryAudit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Takes every double play from the event log, works out from the play's own events who fielded,
// who made the pivot and who took the last throw, and looks for that chain of names in the printed
// box score.
TEST_F(QuickGame, TheBoxScoreNamesTheFieldersOfEachDoublePlayAsTheBallWentRound)
{
    int nDoublePlays = 0;
    for (std::uint32_t uSeed = 1; uSeed <= GAMES; ++uSeed) {
        Play(uSeed);
        SCOPED_TRACE("seed " + std::to_string(uSeed));
        const std::string boxScore = BoxScore_Format(g_pGame);
        for (const GameEvent* pDoublePlay : EventsOf(EVENT_DOUBLE_PLAY)) {
            const std::vector<GameEvent> play = PlayBefore(pDoublePlay);
            // Double plays that do not begin with a ground ball are passed over, since the pattern
            // of two forces checked below does not apply to them.
            if (std::ranges::find(play, EVENT_GROUND_BALL, &GameEvent::iType) == play.end()) {
                continue;
            }
            ++nDoublePlays;
            // copy_if keeps the order of the log, so forces[0] is the out made first and forces[1]
            // the one that followed.
            std::vector<GameEvent> forces;
            std::ranges::copy_if(play, std::back_inserter(forces),
                                 [](const GameEvent& event) { return event.iType == EVENT_FORCE_OUT; });
            const auto fielded = std::ranges::find(play, EVENT_FIELDED, &GameEvent::iType);
            // These two are ASSERTs because the lines below index forces and dereference fielded.
            ASSERT_EQ(forces.size(), 2u) << "a ground ball turned two: the lead runner and the batter are forced";
            ASSERT_NE(fielded, play.end());

            // The man on first is forced at second by the pivot, who throws on to first for the batter.
            const GameEvent& pitch = play.front();
            // In a force-out event iValue is the base, idPlayerA the fielder who makes the out and
            // idPlayerB the man put out. The runner on first is entry 0 of the pitch's aidRunners.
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
        // An empty list of fielders would leave "()" when it stands alone and "(; " when it comes
        // first of several.
        EXPECT_EQ(boxScore.find("()"), std::string::npos) << "no double play goes without its fielders";
        EXPECT_EQ(boxScore.find("(; "), std::string::npos);
    }
    // Without a minimum the test would pass even if no ground ball were ever turned into two outs.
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
        // The limits of 120 and 225 minutes apply only to games of exactly nine innings, but the
        // printed time is checked for all of them. Two hours and five minutes must appear as "T:
        // 2:05.  ".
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
    // If the heading is absent, find returns npos and substr throws, which fails the test.
    for (const char c : boxScore.substr(boxScore.find("GAME SUMMARY"))) {
        const char flat = c == '\n' ? ' ' : c;
        // Leading blanks are dropped and each run of blanks and line breaks becomes one space, so
        // "grounded\n   out to" is found as "grounded out to".
        if (flat != ' ' || (!text.empty() && text.back() != ' ')) {
            text += flat;
        }
    }
    return text;
}

// Adds up the occurrences of each phrase separately. Phrases in one call must not contain one
// another, or the same words count twice: " grounded " already covers " grounded out to ". A
// phrase must not be empty either, because the search would never move on.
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

// Counts the endings told in the summary's prose and compares them with the totals in the books,
// so a plate appearance that is left out, told twice or given the wrong ending upsets a count.
TEST_F(QuickGame, TheSummaryTellsHowEveryPlateAppearanceEndedAsTheScorerHasIt)
{
    // Enough games that the ground outs and the fly outs are not a few afternoons' luck.
    constexpr int SUMMARY_GAMES = 4 * GAMES;
    std::size_t nGroundOuts = 0;
    std::size_t nFlyOuts = 0;
    std::size_t nLooking = 0;
    std::size_t nSwinging = 0;
    for (std::uint32_t uSeed = 1; uSeed <= SUMMARY_GAMES; ++uSeed) {
        Play(uSeed);
        SCOPED_TRACE("seed " + std::to_string(uSeed));
        const std::string summary = UnwrappedSummary(BoxScore_Format(g_pGame));
        BattingTotals line;
        // The summary tells both clubs' turns in one text, so the totals of both are added before
        // comparing.
        for (const TeamBlock& team : g_pGame->aTeams) {
            line += team.batting;
        }
        // An at bat that is neither a hit nor a strikeout is a ball that the fielders turned into an out, or that one
        // of them misplayed.
        const struct {
            // A batter who reaches on a dropped third strike still has a strikeout in the books,
            // so that phrase belongs to the first row. The last row takes what remains of the at
            // bats: 68 at bats with 18 hits and 12 strikeouts leave 38 outs in play or errors.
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
            // The books keep their totals as floats. Whole numbers of this size convert exactly,
            // so plain equality is enough.
            EXPECT_EQ(static_cast<float>(nTold), fScored) << pszEnding;
        }
        // " grounded into " is counted as well, because such a ground ball is not told as "
        // grounded out to ".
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

TEST(QuickSeason, EveryBoxScoreOfAYearOfGamesAddsUp)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) << Season_GetSlotError();
    // The game's lines stay in the quick game's own tree, for the checks to read.
    g_season.options.bSaveBoxScores = 0;
    ClearWhatTheLastGameLeft();
    constexpr int GAMES = 2430;
    constexpr int CLUBS = 30;
    // The first game that fails tells enough.
    for (int iGame = 0; iGame < GAMES && !HasFailure(); ++iGame) {
        // The visitors' number is the home club's plus an offset that starts at 1 and grows by one
        // every 30 games. Game 0 is club 1 at club 0, game 30 is club 2 at club 0, and game 31 is
        // club 3 at club 1.
        const ScheduleGame entry{.iHomeTeam = iGame % CLUBS, .iVisitingTeam = (iGame / CLUBS + 1 + iGame) % CLUBS};
        // The offset comes round to a multiple of 30 in games 870 to 899 and 1770 to 1799, where a
        // club would meet itself. Those 60 are skipped, which leaves 2370 games.
        if (entry.iHomeTeam == entry.iVisitingTeam) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "game " << iGame);
        Season_BuildGame(g_pGame, &g_season, &entry);
        // Seeding after the game is built gives each one its own draws, however many the games
        // before it used up.
        RANDOM_Seed(static_cast<std::uint32_t>(iGame + 1));
        Game_QuickSimulate(g_pGame);
        ExpectBooksAddUp(*g_pGame);
        ExpectSummaryTellsEveryOut(g_pGame);
    }
    // The season is a global, so the loaded one is released here and not left for the tests that
    // follow.
    Season_Free(&g_season);
}

// Makes the same checks as the quick season, but on games played through to the end by
// Game_PlayToEnd. Seed 7 and the game's number pick each game, so a failure named in the trace can
// be run again by itself.
TEST(WholeGame, TwoHundredComputerGamesKeepBooksThatAnOfficialScorerWouldSign)
{
    constexpr int GAMES = 200;
    // The first game that fails tells enough.
    for (int iGame = 0; iGame < GAMES && !HasFailure(); ++iGame) {
        SCOPED_TRACE(testing::Message() << "game " << iGame << " of seed 7");
        ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(7, iGame)));
        Game_PlayToEnd();
        // The books are only worth adding up once the game is over, so an unfinished game stops
        // the test here.
        ASSERT_TRUE(g_flow.bGameOver);
        ExpectBooksAddUp(*g_pGame);
        CheckNobodyVanishes();
        ExpectSummaryTellsEveryOut(g_pGame);
    }
}

TEST(Scorer, BatterGroundsIntoADoublePlayOnlyWhenItsOutsAreForces)
{
    // Nobody out, the batter leading off; a man on third scores on the play. The outs come in the order listed.
    struct Out {
        // Runner 0 is the batter and runners 1 to 3 are the men who started on those bases. iBase
        // is where the out is made and iPutoutBy the position of the fielder who makes it.
        int iRunner, iKind, iBase, iPutoutBy;
    };
    const struct {
        const char* pszPlay;
        bool bBunt;
        std::array<bool, 3> abOn;
        std::array<int, PLAY_RUNNERS> aiReached; ///< By runner, the last base he reached safely.
        std::array<Out, 2> outs;
        // Where a run scores from third, it is batted in only if the batter is not charged with
        // the double play. A man tagged short of second, with 1 as his last base, still counts
        // against the batter; one who had reached second and is tagged at third does not. The bunt
        // charges nothing, and nobody is on third to score.
        float fGrounded, fBattedIn;
    } cases[] = {
        {"forced at second, then the batter at first",
         false,
         {true, false, true},
         {0, 1, 2, PLAY_HOME_PLATE},
         {{{1, OUT_FORCE, 2, POSITION_SECOND_BASE}, {0, OUT_FORCE, 1, POSITION_FIRST_BASE}}},
         1,
         0},
        {"forced at third and at second, the batter safe at first",
         false,
         {true, true, true},
         {1, 1, 2, PLAY_HOME_PLATE},
         {{{2, OUT_FORCE, 3, POSITION_THIRD_BASE}, {1, OUT_FORCE, 2, POSITION_SECOND_BASE}}},
         1,
         0},
        {"the batter out, then the man from first tagged short of second",
         false,
         {true, false, true},
         {0, 1, 2, PLAY_HOME_PLATE},
         {{{0, OUT_FORCE, 1, POSITION_FIRST_BASE}, {1, OUT_TAG, 2, POSITION_SHORTSTOP}}},
         1,
         0},
        {"the batter out, then the man from first tagged off second going for third",
         false,
         {true, false, true},
         {0, 2, 2, PLAY_HOME_PLATE},
         {{{0, OUT_FORCE, 1, POSITION_FIRST_BASE}, {1, OUT_TAG, 3, POSITION_THIRD_BASE}}},
         0,
         1},
        {"the batter out, then the man from second, who was not forced, tagged at third",
         false,
         {false, true, true},
         {0, 1, 2, PLAY_HOME_PLATE},
         {{{0, OUT_FORCE, 1, POSITION_FIRST_BASE}, {2, OUT_TAG, 3, POSITION_THIRD_BASE}}},
         0,
         1},
        {"a bunt, forced at second, then the batter at first",
         true,
         {true, false, false},
         {0, 1, 2, 3},
         {{{1, OUT_FORCE, 2, POSITION_SHORTSTOP}, {0, OUT_FORCE, 1, POSITION_FIRST_BASE}}},
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszPlay);
        PaperGame paper;
        for (int iBase = 1; iBase <= 3; ++iBase) {
            // Entry 0 of apRunners is first base. The men on base are visitors 6, 7 and 8, so none
            // of them is the batter, visitor 1.
            paper.game.apRunners[iBase - 1] = c.abOn[iBase - 1] ? paper.Visitor(5 + iBase) : nullptr;
        }
        // The count is kept apart from the array and has to agree with it.
        paper.game.nRunners = static_cast<int>(std::ranges::count(c.abOn, true));
        paper.Pitch();
        paper.play.bGroundBall = true;
        paper.play.bBunt = c.bBunt;
        paper.play.iFirstFielder = POSITION_SHORTSTOP;
        for (int iRunner = 0; iRunner < PLAY_RUNNERS; ++iRunner) {
            // aiReached has a number for every runner, even from a base that was empty; those
            // entries are ignored.
            if (paper.play.aRunners[iRunner].pPlayer) {
                paper.Reach(iRunner, c.aiReached[iRunner]);
            }
        }
        for (const Out& out : c.outs) {
            ScoreBook_EnterOut(out.iRunner, out.iKind, out.iBase, out.iPutoutBy);
        }
        paper.EndPlay();

        const BattingTotals line = paper.Batting(paper.Visitor(1));
        EXPECT_EQ(line.fGroundedIntoDoublePlays, c.fGrounded);
        EXPECT_EQ(line.fRunsBattedIn, c.fBattedIn);
        // The log holds one double play in all six cases. Only the charge to the batter differs,
        // and with it the GIDP line of the box score.
        EXPECT_EQ(std::ranges::count(EventLog_GetEvents(), EVENT_DOUBLE_PLAY, &GameEvent::iType), 1);
        const std::string boxScore = BoxScore_Format(g_pGame);
        EXPECT_EQ(boxScore.find("GIDP: V1.") != std::string::npos, c.fGrounded > 0) << boxScore;
    }
}
