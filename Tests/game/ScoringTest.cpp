/*
 * Stages short innings by hand and checks the scorer's rulings and the totals booked from them. In
 * most tests Pitch() opens a play, the test fills in paper.play and enters outs and advances, and
 * EndPlay() settles it and returns the ruling, so the facts must be in place before that call.
 * Runner 0 is the batter; runners 1 to 3 began the play on those bases. A man's number in Home()
 * or Visitor() is both his place in the order and his position, while 10 and 11 are relievers. The
 * last test works on the field's runner and throw records instead.
 */
#include "field/fielders/Ballgame.h"
#include "support/PaperGame.h"

#include <gtest/gtest.h>

TEST(Scorer, RunCountsUnlessTheThirdOutIsAForceOrTheBatter)
{
    // When the third out is a force or the batter's, the run is cancelled and the man from third
    // counts as left on, along with one other man: 0 runs, 2 left. A tag of the man from first
    // lets the run stand and leaves just the batter: 1 and 1.
    const struct {
        int iRunner, iKind, nRuns, nLeft;
    } cases[] = {{1, OUT_FORCE, 0, 2}, {0, OUT_FLY, 0, 2}, {0, OUT_TAG, 0, 2}, {1, OUT_TAG, 1, 1}};
    for (const auto& [iRunner, iKind, nRuns, nLeft] : cases) {
        PaperGame paper;
        paper.Strikeout();
        paper.Strikeout();
        paper.Hit(2);
        // The single moves the man on second up to third, so the play below starts with men on
        // first and third and two out.
        paper.Hit(1);
        paper.Pitch();
        // The run is entered ahead of the out in each case, so the kind of out decides whether it
        // counts, not the order of entry.
        paper.Reach(3, PLAY_HOME_PLATE);
        ScoreBook_EnterOut(iRunner, iKind, 2, POSITION_SHORTSTOP);
        paper.EndPlay();
        Scoring_EndHalfInning();
        EXPECT_EQ(paper.game.aiRuns[SIDE_VISITORS], nRuns) << "runner " << iRunner << ", out " << iKind;
        EXPECT_EQ(paper.game.pBatting->anLineScore[LINE_SCORE_LEFT_ON_BASE], nLeft);
    }
}

TEST(Scorer, DoublePlayDrivesInNoRunButASacrificeFlyDoes)
{
    PaperGame paper;
    paper.Hit(2);
    paper.Hit(1);
    paper.Pitch();
    paper.play.bGroundBall = true;
    paper.Reach(3, PLAY_HOME_PLATE);
    paper.play.uThrowers = 1u << POSITION_SHORTSTOP;
    ScoreBook_EnterOut(1, OUT_FORCE, 2, POSITION_SECOND_BASE);
    // The mask has one bit per position and is replaced between the outs, so the throw to first is
    // the second baseman's alone. He has the putout at second and the assist at first, hence one
    // of each and a share in the double play.
    paper.play.uThrowers = 1u << POSITION_SECOND_BASE;
    ScoreBook_EnterOut(0, OUT_FORCE, 1, POSITION_FIRST_BASE);
    paper.EndPlay();
    // With none out before the play, the double play makes two outs and the run stands, though the
    // batter is not credited with driving it in.
    EXPECT_EQ(paper.game.aiRuns[SIDE_VISITORS], 1);
    EXPECT_EQ(paper.Batting(paper.Visitor(3)).fGroundedIntoDoublePlays, 1);
    EXPECT_EQ(paper.Batting(paper.Visitor(3)).fRunsBattedIn, 0);
    const FieldingTotals pivot = Stats_GetFielding(&paper.stats, paper.Home(4)->id, YEAR_GAME);
    EXPECT_EQ(std::tuple(pivot.fPutouts, pivot.fAssists, pivot.fDoublePlays), std::tuple(1, 1, 1));

    paper.SkipTo(1, SIDE_HOME);
    paper.Hit(3);
    paper.Pitch();
    // This is the first out of the half inning, so the man on third can still score after the
    // catch.
    ScoreBook_EnterOut(0, OUT_FLY, 0, POSITION_LEFT_FIELD);
    paper.Reach(3, PLAY_HOME_PLATE);
    EXPECT_EQ(paper.EndPlay(), RULING_SACRIFICE_FLY);
    EXPECT_EQ(paper.Batting(paper.Home(2)).fAtBats, 0);
    EXPECT_EQ(paper.Batting(paper.Home(2)).fRunsBattedIn, 1);
}

TEST(Scorer, DroppedFlyToTheOutfieldIsASacrificeFlyWhenTheManOnThirdWouldHaveScoredOnTheCatch)
{
    // A man on third; the fly is dropped, the batter is safe at first and the man on third scores.
    const struct {
        const char* pszPlay;
        // iWithoutError is the base the man on third would have reached had the fly been caught.
        // With two out even a deep fly is no sacrifice, since the catch would have ended the
        // inning.
        int iOuts, iFielder, iWithoutError;
        PlayRuling iRuling;
    } cases[] = {
        {"to left, none out", 0, POSITION_LEFT_FIELD, PLAY_HOME_PLATE, RULING_SACRIFICE_FLY},
        {"to right, one out", 1, POSITION_RIGHT_FIELD, PLAY_HOME_PLATE, RULING_SACRIFICE_FLY},
        {"to center, two out", 2, POSITION_CENTER_FIELD, PLAY_HOME_PLATE, RULING_REACHED_ON_ERROR},
        {"to the shortstop", 0, POSITION_SHORTSTOP, PLAY_HOME_PLATE, RULING_REACHED_ON_ERROR},
        {"too shallow to score him on a catch", 0, POSITION_LEFT_FIELD, 3, RULING_REACHED_ON_ERROR},
    };
    for (const auto& c : cases) {
        PaperGame paper;
        for (int i = 0; i < c.iOuts; ++i) {
            paper.Strikeout();
        }
        paper.Hit(3);
        paper.Pitch();
        // Held from before EndPlay(), so that the line read afterwards is this batter's even once
        // the order has moved on.
        PlayerRecord* pBatter = paper.game.pBatting->Batter();
        paper.play.iFirstFielder = c.iFielder;
        paper.play.error = {EVENT_FIELDING_ERROR, ERROR_ON_FLY_BALL, c.iFielder, true};
        paper.play.aRunners[3].iBaseWithoutError = c.iWithoutError;
        paper.Reach(0, 1);
        paper.Reach(3, PLAY_HOME_PLATE);
        EXPECT_EQ(paper.EndPlay(), c.iRuling) << c.pszPlay;
        const BattingTotals line = paper.Batting(pBatter);
        const bool bSacrifice = c.iRuling == RULING_SACRIFICE_FLY;
        EXPECT_EQ(std::pair(line.fAtBats, line.fSacrificeFlies),
                  std::pair(bSacrifice ? 0.0f : 1.0f, bSacrifice ? 1.0f : 0.0f))
            << c.pszPlay;
        // The sacrifice does not wipe out the misplay: the fielding side is charged with the error
        // under either ruling.
        EXPECT_EQ(paper.game.aTeams[SIDE_HOME].nErrors, 1) << c.pszPlay;
    }
}

TEST(Scorer, RunsAfterAnErrorWithTwoOutAreUnearnedExceptForTheReliever)
{
    PaperGame paper;
    paper.Strikeout();
    paper.Strikeout();
    paper.Pitch();
    paper.play.error = {EVENT_FIELDING_ERROR, ERROR_ON_GROUND_BALL, POSITION_THIRD_BASE, true};
    paper.Reach(0, 1);
    EXPECT_EQ(paper.EndPlay(), RULING_REACHED_ON_ERROR);
    paper.Hit(1);
    paper.Relieve(SIDE_HOME, paper.Home(10));
    // Three men score. The starter answers for the man on by error and the man who singled, both
    // unearned because the error cost the third out. The reliever's own batter is earned, as outs
    // missed before he came in do not help him.
    paper.Hit(4);

    const PitchingTotals starter = paper.Pitching(paper.Home(1));
    const PitchingTotals reliever = paper.Pitching(paper.Home(10));
    EXPECT_EQ(std::tuple(starter.fRuns, starter.fEarnedRuns, starter.fHits), std::tuple(2, 0, 1));
    EXPECT_EQ(std::tuple(reliever.fRuns, reliever.fEarnedRuns), std::tuple(1, 1));
    EXPECT_EQ(paper.game.aTeams[SIDE_HOME].nErrors, 1);
}

TEST(Scorer, FieldersChoiceLeavesTheRunnerOnTheDepartedPitchersAccount)
{
    PaperGame paper;
    paper.Hit(1);
    paper.Relieve(SIDE_HOME, paper.Home(10));
    paper.Pitch();
    // The man put out was the starter's, so the batter who replaces him on first is charged to the
    // starter too. The home run then brings in one run for each pitcher.
    ScoreBook_EnterOut(1, OUT_FORCE, 2, POSITION_SHORTSTOP);
    paper.Reach(0, 1);
    EXPECT_EQ(paper.EndPlay(), RULING_FIELDERS_CHOICE);
    paper.Hit(4);
    EXPECT_EQ(paper.Pitching(paper.Home(1)).fEarnedRuns, 1);
    EXPECT_EQ(paper.Pitching(paper.Home(10)).fEarnedRuns, 1);
}

TEST(Scorer, TheLossGoesToThePitcherChargedWithTheGoAheadRunThoughAnotherPutItsRunnerOn)
{
    PaperGame paper;
    paper.SkipTo(1, SIDE_HOME);
    paper.Hit(4);
    paper.SkipTo(2, SIDE_VISITORS);
    paper.Hit(1);
    paper.Hit(1);
    paper.Relieve(SIDE_HOME, paper.Home(10));
    paper.Hit(1);
    // The starter's man on third is forced at home, and the batter who reaches takes his place on the starter's
    // account: the starter left two men on, and answers for the next two runs, the tying and the go-ahead one.
    paper.Pitch();
    ScoreBook_EnterOut(3, OUT_FORCE, PLAY_HOME_PLATE, POSITION_CATCHER);
    for (int iRunner = 0; iRunner < 3; ++iRunner) {
        paper.Reach(iRunner, iRunner + 1);
    }
    EXPECT_EQ(paper.EndPlay(), RULING_FIELDERS_CHOICE);
    // The starter's other man is now on third and the man who singled off the reliever on second.
    // The double scores both, so the go-ahead run is carried by a man the reliever put on.
    paper.Hit(2);
    paper.SkipTo(9, SIDE_HOME);
    paper.RetireSide();
    Scoring_EndGame();
    // Stops the test here on a wrong score, since the charges and the loss below are worked out
    // for a 2 to 1 game.
    ASSERT_EQ(paper.game.aiRuns[SIDE_VISITORS], 2);
    EXPECT_EQ(std::pair(paper.Pitching(paper.Home(1)).fRuns, paper.Pitching(paper.Home(10)).fRuns),
              std::pair(2.0f, 0.0f));
    EXPECT_EQ(g_scoring.pLosingPitcher, paper.Home(1));
}

TEST(Scorer, StarterNeedsFiveInningsToWin)
{
    // Relief at the top of the fifth leaves the starter four innings, so man 10 wins. At the top
    // of the sixth the starter has his five and wins, and man 10 gets a hold instead.
    for (const int iReliefInning : {5, 6}) {
        PaperGame paper;
        paper.SkipTo(1, SIDE_HOME);
        paper.Hit(4);
        paper.SkipTo(iReliefInning, SIDE_VISITORS);
        paper.Relieve(SIDE_HOME, paper.Home(10));
        paper.SkipTo(9, SIDE_VISITORS);
        paper.Relieve(SIDE_HOME, paper.Home(11));
        paper.RetireSide();
        Scoring_EndGame();
        EXPECT_EQ(g_scoring.pWinningPitcher, paper.Home(iReliefInning == 6 ? 1 : 10));
        EXPECT_EQ(paper.Pitching(paper.Home(10)).fHolds, iReliefInning == 6 ? 1 : 0);
        EXPECT_EQ(g_scoring.pSavingPitcher, paper.Home(11));
        EXPECT_EQ(g_scoring.pLosingPitcher, paper.Visitor(1));
    }
}

TEST(Scorer, OnlyAHomeRunScoresBeyondTheWinningRun)
{
    // With men on first and second in a tied ninth, a triple ends the game on the first run, while
    // a home run brings in all three.
    for (const auto& [nBases, nRuns] : {std::pair{3, 1}, std::pair{4, 3}}) {
        PaperGame paper;
        paper.SkipTo(9, SIDE_HOME);
        paper.Hit(1);
        paper.Hit(1);
        paper.Hit(nBases);
        EXPECT_EQ(paper.game.aiRuns[SIDE_HOME], nRuns);
    }
}

TEST(Scorer, BatterLosesHisHitOnlyToAForceOrAPlayOnARunnerAhead)
{
    // A man ahead of the batter is put out; when it is the third out, the batter may not yet have reached first.
    const struct {
        const char* pszPlay;
        int iOuts, iRunner, iKind, iFirstFielder, iOutBase, iPutoutBy, iBatterBase;
        PlayRuling iRuling;
    } cases[] = {
        {"forced at second", 0, 1, OUT_FORCE, POSITION_SHORTSTOP, 2, POSITION_SECOND_BASE, 1, RULING_FIELDERS_CHOICE},
        {"tagged at third on a grounder", 2, 2, OUT_TAG, POSITION_SHORTSTOP, 3, POSITION_THIRD_BASE, 0,
         RULING_FIELDERS_CHOICE},
        {"thrown out at home on a single", 2, 2, OUT_TAG, POSITION_CENTER_FIELD, PLAY_HOME_PLATE, POSITION_CATCHER, 0,
         RULING_SINGLE},
        {"thrown out at home, batter on first", 1, 2, OUT_TAG, POSITION_CENTER_FIELD, PLAY_HOME_PLATE, POSITION_CATCHER,
         1, RULING_SINGLE},
    };
    for (const auto& c : cases) {
        PaperGame paper;
        for (int i = 0; i < c.iOuts; ++i) {
            paper.Strikeout();
        }
        // The number of bases hit is also the base the man stops on, so iRunner serves both to
        // place him and to name him in the out.
        paper.Hit(c.iRunner);
        paper.Pitch();
        PlayerRecord* pBatter = paper.game.pBatting->Batter();
        // Relies on the position numbers running through the infield up to the shortstop, with
        // center field above them.
        paper.play.bGroundBall = c.iFirstFielder <= POSITION_SHORTSTOP;
        // Each case starts out as a one-base hit, so a fielder's choice shows that the ruling took
        // the hit away.
        paper.play.iHitBases = 1;
        paper.play.iFirstFielder = c.iFirstFielder;
        paper.play.uThrowers = 1u << c.iFirstFielder;
        ScoreBook_EnterOut(c.iRunner, c.iKind, c.iOutBase, c.iPutoutBy);
        paper.Reach(0, c.iBatterBase);
        EXPECT_EQ(paper.EndPlay(), c.iRuling) << c.pszPlay;
        const BattingTotals line = paper.Batting(pBatter);
        EXPECT_EQ(std::pair(line.fAtBats, line.fHits), std::pair(1.0f, c.iRuling == RULING_SINGLE ? 1.0f : 0.0f))
            << c.pszPlay;
    }
}

TEST(Scorer, BatterWhoGoesOnBecauseTheThrowWentAfterAnotherManHasOnlyTheBasesHeWasBoundFor)
{
    // A single to center with a man on second; the batter ends on third whatever the throw was.
    constexpr Vector3 RELAY_MAN = {60.0f, 0.0f, 60.0f};
    const struct {
        const char* pszPlay;
        Vector3 vThrow;
        // iBoundFor is where the batter was heading when the ball was thrown. It limits the hit
        // when the throw goes after another man, but not when it goes to the relay man or at the
        // batter himself; a batter bound for home still gets no more than the third base he
        // reached.
        int iBatterBase, iBoundFor, nHitBases;
    } cases[] = {
        {"throw home, batter short of first", HOME_PLATE, 0, BASE_FIRST, 1},
        {"throw home, batter pulled up on first", HOME_PLATE, BASE_FIRST, BASE_FIRST, 1},
        {"throw home, batter rounding first for second", HOME_PLATE, BASE_FIRST, BASE_SECOND, 2},
        {"throw to third, batter rounding second for home", BaseTable[BASE_THIRD], BASE_SECOND, BASE_HOME, 3},
        {"throw to the relay man, batter rounding first", RELAY_MAN, BASE_FIRST, BASE_SECOND, 3},
        {"throw to second at the batter", BaseTable[BASE_SECOND], BASE_FIRST, BASE_SECOND, 3},
    };
    for (const auto& c : cases) {
        Ballgame game("-2-");
        game.BatTo(RESULT_SINGLE, 45.0f, 200.0f, 2.5f);
        RunnerRecord& batter = Runner_Get(BATTER_RUNNER);
        batter.iBase = c.iBatterBase;
        batter.iTargetBase = c.iBoundFor;
        g_fielders.vThrowTarget = c.vThrow;
        // The throw is noted after the batter's bases are set and before he reaches third, because
        // the scorer has to judge him by where he stood and was heading at that moment.
        Scoring_OnThrow(CENTER_FIELDER);
        Scoring_RunnerReachedBase(BATTER_RUNNER, BASE_THIRD);
        EXPECT_EQ(Scoring_GetHitBases(), c.nHitBases) << c.pszPlay;
    }
}
