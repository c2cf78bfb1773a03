/*
 * Checks how runners carry out their orders and what the rules make of it: forces, awards, steals,
 * retouching, blocking, stopping and runs that do not count. Runner_OrderAll() or
 * Runner_SetAction() gives the order and Run() lets the seconds pass. Several tests call
 * LeaveToPerson() before giving a man orders, so that his moves come from the test. A batted ball
 * counts as in the air until Land(), and until then the batter forces nobody. Bases are written as
 * strings in which the position is the base and the digit is where the man began, 0 being the
 * batter.
 */
#include "support/BasePaths.h"

#include "game/Pitcher.h"
#include "game/Scoring.h"

namespace {

constexpr Vector3 TO_SHORTSTOP = {100.0f, 0.0f, 62.0f};
// About 372 ft from the plate, on the right-field side of center.
constexpr Vector3 DEEP_GAP = {150.0f, 0.0f, 340.0f};

TEST(Runner, ForcesReachBackToTheBatterAndEndWhenHeIsOut)
{
    // The count includes the batter and runs up to the first empty base: "12-" gives 3, while
    // "1-3" stops at second and gives 2.
    const struct {
        const char* pszBases;
        int nForced;
    } cases[] = {{"---", 1}, {"-2-", 1}, {"-23", 1}, {"1--", 2}, {"1-3", 2}, {"12-", 3}, {"123", 4}};
    for (const auto& [pszBases, nForced] : cases) {
        SCOPED_TRACE(pszBases);
        BasePaths field(pszBases);
        field.Pitch();
        field.Hit(TO_SHORTSTOP, 0.5f);
        // A catch would retire the batter and leave the others their bases, so before the ball is
        // down he is the only one counted.
        EXPECT_EQ(Runner_ComputeForces(), 1) << "in the air";
        field.Land();
        EXPECT_EQ(Runner_ComputeForces(), nForced);
        Runner_PutOut(BATTER_RUNNER, OUT_FORCE);
        EXPECT_EQ(Runner_Get(RUNNER_FROM_FIRST).iForcedBase, 0);
    }
}

TEST(Runner, AFreePassMovesOnlyTheRunnersItForces)
{
    // From "123" the man on third is forced home and drops out of the string, leaving "012". From
    // "-23" nobody has to move, as first is free.
    const struct {
        const char* pszBefore;
        const char* pszAfter;
    } cases[] = {{"---", "0--"}, {"1-3", "013"}, {"-23", "023"}, {"12-", "012"}, {"123", "012"}};
    for (const auto& [pszBefore, pszAfter] : cases) {
        for (const bool bWalk : {true, false}) {
            SCOPED_TRACE(std::string(pszBefore) + (bWalk ? " walk" : " hit batter"));
            BasePaths field(pszBefore);
            field.Pitch();
            field.KillBall(bWalk ? DEAD_WALK : DEAD_HIT_BY_PITCH);
            field.Enter(ATBAT_TAKE_BASE);
            Runner_OrderAll(bWalk ? ORDER_BALL_FOUR : ORDER_HIT_BY_PITCH);
            if (bWalk) {
                // On a walk he has the bat to drop as well, and must still get to first
                // afterwards.
                Actor_SetTask(BATTER, TASK_DROP_BAT_LEFTY);
            }
            field.Run(12.0f);
            EXPECT_EQ(Runner_CountAdvancing(), 0);
            EXPECT_EQ(field.StoreBases(), pszAfter);
        }
    }
}

TEST(Runner, EverybodyCirclesTheBasesOnAHomeRunAndTakesTwoOnABookRuleDouble)
{
    for (const bool bHomeRun : {true, false}) {
        BasePaths field("123");
        field.Pitch();
        field.Hit(DEEP_GAP, 1.0f);
        field.Run(1.0f);
        field.KillBall(bHomeRun ? DEAD_HOME_RUN : DEAD_GROUND_RULE_DOUBLE);
        // Land() is not called in this scene, so the flag is cleared by hand.
        g_ball.bBallInAir = false;
        Runner_OrderAll(bHomeRun ? ORDER_HOME_RUN : ORDER_TWO_BASE_AWARD);
        // Even the batter has to get all the way round: 360 ft in 35 s needs little more than 10
        // ft/s.
        field.Run(35.0f);
        EXPECT_EQ(Runner_CountAdvancing(), 0);
        // After the double the batter is on second and the man from first on third; the other two
        // have scored.
        EXPECT_EQ(field.StoreBases(), bHomeRun ? "---" : "-01");
    }
}

TEST(Runner, SentTwoBasesHeRoundsTheFirstWithoutStopping)
{
    BasePaths field("1--");
    field.LeaveToPerson();
    field.Pitch();
    field.Hit(DEEP_GAP, 1.0f);
    field.Land();
    field.Run(1.5f);
    Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, BASE_THIRD);
    field.Run(6.5f);
    EXPECT_EQ(field.StoreBases(), "0-1");
}

TEST(Runner, HisPitcherStaysWithHimHoweverOftenTheBasesAreStored)
{
    BasePaths field("1--");
    PlayerRecord* pStarter = g_pGame->pFielding->pPitcher;
    // The reliever comes in with the starter's man already on first, so the two runners belong to
    // different pitchers.
    PlayerRecord* pReliever = g_pGame->pFielding->pPitcher = &g_pGame->pFielding->aPlayers[LINEUP_SIZE];
    field.Pitch();
    field.KillBall(DEAD_WALK);
    Runner_OrderAll(ORDER_BALL_FOUR);
    Runner_SnapToTargetBases();
    // The second round stores bases that are already stored, which must not hand the starter's man
    // to the reliever. Slot 0 is first base and slot 1 second.
    for (int iTime = 0; iTime < 2; ++iTime) {
        EXPECT_EQ(field.StoreBases(), "01-");
        EXPECT_EQ(g_pGame->nRunners, 2);
        EXPECT_EQ(g_pGame->apResponsiblePitchers[0], pReliever);
        EXPECT_EQ(g_pGame->apResponsiblePitchers[1], pStarter);
    }
}

TEST(Runner, ADoubleStealIsLoggedWhenTheLastManIsSafe)
{
    BasePaths field("12-");
    field.Pitch();
    Runner_SetAction(RUNNER_FROM_SECOND, RUNNER_ADVANCE, BASE_THIRD);
    // The man from first gets a later start, so that the two arrive at clearly different times.
    Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, BASE_SECOND, 2.0f);
    field.Run(4.5f);
    ASSERT_EQ(Runner_Get(RUNNER_FROM_SECOND).iBase, BASE_THIRD);
    // The lead man is safe at third, but nothing is logged while the other could still be put out.
    EXPECT_EQ(field.CountEvents(EVENT_STOLEN_BASE), 0);
    field.Run(2.5f);
    EXPECT_EQ(field.CountEvents(EVENT_STOLEN_BASE), 2);
}

TEST(Runner, RunningOnThePitchIsNoStealWhenTheBatterHitsFoulsOrWalks)
{
    enum Ending { HIT, FOUL, WALK };
    for (const Ending iEnding : {HIT, FOUL, WALK}) {
        SCOPED_TRACE(iEnding);
        BasePaths field("1--");
        field.Pitch();
        Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, BASE_SECOND);
        // After 3.4 s he is so near second that he ends up there in all three cases, even when the
        // foul brings an order to stop. What differs is the ending, and none of them may log a
        // steal.
        field.Run(3.4f);
        ASSERT_TRUE(Runner_Get(RUNNER_FROM_FIRST).bStealing);
        if (iEnding == HIT) {
            field.Hit(DEEP_GAP, 0.5f);
            field.Land();
        } else {
            field.KillBall(iEnding == FOUL ? DEAD_FOUL_BALL : DEAD_WALK);
            Runner_OrderAll(iEnding == FOUL ? ORDER_STOP : ORDER_BALL_FOUR);
        }
        field.Run(2.0f);
        EXPECT_EQ(Runner_Get(RUNNER_FROM_FIRST).iBase, BASE_SECOND);
        EXPECT_EQ(field.CountEvents(EVENT_STOLEN_BASE), 0);
    }
}

TEST(Runner, NobodyScoresOrIsPutOutAfterTheThirdOut)
{
    BasePaths field("1-3");
    field.Pitch();
    field.Hit(DEEP_GAP, 0.5f);
    field.Land();
    // The outs are set to three before the putout, which must then not add a fourth.
    g_pGame->iOuts = 3;
    Runner_PutOut(RUNNER_FROM_FIRST, OUT_FORCE);
    field.Run(6.0f);
    // He still runs home, but the run is neither counted nor kept for later.
    EXPECT_EQ(Runner_Get(RUNNER_FROM_THIRD).iBase, BASE_HOME);
    EXPECT_EQ(g_pGame->iOuts, 3);
    EXPECT_EQ(g_pGame->aiRuns[SIDE_VISITORS], 0);
    EXPECT_FALSE(Scoring_HasDeferredRuns());
}

TEST(Runner, HeWaitsShortOfHomeUntilTheFlyBallIsDown)
{
    BasePaths field("--3", 2);
    field.Pitch();
    field.Hit(DEEP_GAP, 6.0f);
    field.Run(6.0f);
    EXPECT_EQ(Runner_Get(RUNNER_FROM_THIRD).iBase, BASE_THIRD);
    // He comes within 10 ft of the plate but must not touch it before the ball lands.
    EXPECT_LT(field.FeetFromBase(RUNNER_FROM_THIRD, BASE_HOME), 10.0f);
    field.Land();
    field.Run(2.0f);
    EXPECT_EQ(Runner_Get(RUNNER_FROM_THIRD).iBase, BASE_HOME);
}

TEST(Runner, AfterACatchHeRetouchesEveryBaseOnHisWayBack)
{
    BasePaths field("1--");
    field.LeaveToPerson();
    field.Pitch();
    Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, BASE_THIRD);
    field.Hit(DEEP_GAP, 6.0f);
    field.Run(5.0f);
    // He has to be past second when the ball is caught, or there would be no extra base to
    // retouch.
    ASSERT_EQ(Runner_Get(RUNNER_FROM_FIRST).iBase, BASE_SECOND);

    Runner_PutOut(BATTER_RUNNER, OUT_FLY);
    field.GiveBall(RIGHT_FIELDER);
    EXPECT_EQ(Runner_CountOffBase(), 1);
    Runner_OrderAll(ORDER_RUN_TO_FORCED_BASES);
    field.Run(3.5f);
    // Second is at (90, 90) and first at (0, 90), so z stays at 90 between them. A man cutting
    // across the infield from the line between second and third would show a smaller z.
    EXPECT_NEAR(Actor_Get(BASERUNNER1).vPosition.z, 90.0f, 0.1f) << "on the line from second to first";
    EXPECT_EQ(Runner_CountAdvancing(), 1);
    field.Run(5.0f);
    EXPECT_EQ(Runner_CountAdvancing(), 0);
    EXPECT_EQ(field.StoreBases(), "1--");
}

TEST(Runner, HeNeverPassesTheManAhead)
{
    BasePaths field("12-");
    field.LeaveToPerson();
    field.TakeLeads();
    // Ordered to the base he already holds, he goes back from his lead and keeps second occupied.
    Runner_SetAction(RUNNER_FROM_SECOND, RUNNER_ADVANCE, BASE_SECOND);
    Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, BASE_SECOND);
    field.Run(6.0f);
    EXPECT_TRUE(Runner_Get(RUNNER_FROM_FIRST).bBlocked);
    EXPECT_NEAR(field.FeetFromBase(RUNNER_FROM_FIRST, BASE_SECOND), 14.5f, 1.0f);

    // The blocked man gets no new order; he must go on by himself once second is free.
    Runner_SetAction(RUNNER_FROM_SECOND, RUNNER_ADVANCE, BASE_THIRD);
    field.Run(6.0f);
    EXPECT_EQ(field.StoreBases(), "-12");
}

TEST(Runner, HeStopsOnlyWithRoomToSpare)
{
    for (const float fShort : {20.0f, 15.0f}) {
        BasePaths field("1--");
        field.LeaveToPerson();
        field.Pitch();
        Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, BASE_THIRD);
        // At about 25 ft/s a step covers 1 ft, so the order to stop comes at most about that much
        // late, which the tolerance below allows for.
        for (int iStep = 0; iStep < 200 && field.FeetFromBase(RUNNER_FROM_FIRST, BASE_SECOND) > fShort; ++iStep) {
            field.Run(0.04f);
        }
        Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_STOP);
        field.Run(3.0f);
        EXPECT_EQ(Runner_Get(RUNNER_FROM_FIRST).iAction, RUNNER_HOLD);
        // Stopping takes him about 8.5 ft. With 20 ft left he halts 11.5 ft short, while with 15
        // ft left he runs on to the bag.
        EXPECT_NEAR(field.FeetFromBase(RUNNER_FROM_FIRST, BASE_SECOND), fShort > 16.0f ? 11.5f : 0.0f, 1.0f);
    }
}

TEST(Runner, EachReversalInARundownTiresHim)
{
    BasePaths field("1--");
    field.LeaveToPerson();
    field.Pitch();
    Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, BASE_SECOND);
    field.Run(2.2f);
    // He is already on his way to second, so both orders turn him round and the count comes to 2.
    // Reaching a base afterwards clears it.
    for (const int iBase : {BASE_FIRST, BASE_SECOND}) {
        Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, iBase);
        field.Run(1.8f);
    }
    EXPECT_EQ(Runner_Get(RUNNER_FROM_FIRST).iRundownFatigue, 2);
    field.Run(4.0f);
    EXPECT_EQ(Runner_Get(RUNNER_FROM_FIRST).iBase, BASE_SECOND);
    EXPECT_EQ(Runner_Get(RUNNER_FROM_FIRST).iRundownFatigue, 0);
}

TEST(Runner, TheBatterRunsThroughFirstOnAPlayThereAndComesBack)
{
    BasePaths field("---");
    field.Pitch();
    field.Hit(TO_SHORTSTOP, 0.5f);
    field.Land();
    // The ball in the first baseman's hands makes a play at first, which is why he runs through
    // the bag.
    field.GiveBall(FIRST_BASEMAN);
    float fFarthest = 0.0f;
    for (int iStep = 0; iStep < 250; ++iStep) {
        field.Run(0.04f);
        // First base is at z = 90. The farthest point is kept step by step because he is back on
        // the bag when the 10 s are over.
        fFarthest = std::max(fFarthest, Actor_Get(BATTER).vBodyPosition.z);
    }
    EXPECT_GT(fFarthest, 95.0f);
    EXPECT_LT(field.FeetFromBase(BATTER_RUNNER, BASE_FIRST), 1.0f);
    EXPECT_EQ(Runner_CountAdvancing(), 0);
    EXPECT_NE(Actor_Get(BATTER).iCurrentTask, TASK_JOG);
}

TEST(Runner, TimeToABaseAllowsForWhatHeIsDoing)
{
    BasePaths field("12-");
    EXPECT_EQ(Runner_GetTimeToBase(RUNNER_FROM_SECOND, BASE_SECOND, false, false), 0.0f);
    // From a standing start he needs 1 s to get going and then 76.75 ft at 25 ft/s, 4.07 s
    // together. Home is 90 ft farther, which makes 7.67 s.
    EXPECT_NEAR(Runner_GetTimeToBase(RUNNER_FROM_SECOND, BASE_THIRD, false, true), 1.0f + 76.75f / 25.0f, 0.02f);
    EXPECT_NEAR(Runner_GetTimeToBase(RUNNER_FROM_SECOND, BASE_HOME, false, true), 1.0f + 166.75f / 25.0f, 0.02f);
    // Second is still occupied by the man ahead, so there is no time at which he could have it.
    EXPECT_EQ(Runner_GetTimeToBase(RUNNER_FROM_FIRST, BASE_SECOND, false, true), RUNNER_TIME_NEVER);

    field.Pitch();
    Runner_SetAction(RUNNER_FROM_SECOND, RUNNER_ADVANCE, BASE_THIRD);
    field.Run(2.0f);
    const float fAhead = field.FeetFromBase(RUNNER_FROM_SECOND, BASE_THIRD);
    const float fBehind = field.FeetFromBase(RUNNER_FROM_SECOND, BASE_SECOND);
    // Already running, he pays no starting second, and the last 5.25 ft are not counted: 40 ft
    // away means 34.75 / 25 = 1.39 s. Going back costs 1.5 s for the turn before the same sum.
    EXPECT_NEAR(Runner_GetTimeToBase(RUNNER_FROM_SECOND, BASE_THIRD, false, false), (fAhead - 5.25f) / 25.0f, 0.02f);
    EXPECT_NEAR(Runner_GetTimeToBase(RUNNER_FROM_SECOND, BASE_SECOND, false, false), 1.5f + (fBehind - 5.25f) / 25.0f,
                0.02f);
}

TEST(Runner, OnAPickoffHeDivesBackUnlessCaughtLeaning)
{
    for (const bool bLeaning : {false, true}) {
        BasePaths field("1--");
        field.TakeLeads();
        // The visitors are at bat, so their tuning applies to the runner. The two values are meant
        // to force the outcome either way.
        g_aTuning[SIDE_VISITORS].fPickoffCaughtLeaningPct = bLeaning ? 2.0f : 0.0f;
        g_pitcher.iPickoffRunner = RUNNER_FROM_FIRST;
        g_pitcher.fThrowStartTime = g_time.fNow;
        g_ball.bReturnThrow = true;
        field.Enter(ATBAT_POST_PITCH);
        field.Run(0.4f);
        EXPECT_EQ(Actor_Get(BASERUNNER1).iCurrentTask == TASK_DIVE_BACK, !bLeaning);
        // At 0.4 s he is still more than 4 ft away, so a dive seen above is under way and not
        // already over.
        EXPECT_GT(field.FeetFromBase(RUNNER_FROM_FIRST, BASE_FIRST), 4.0f);
        field.Run(1.2f);
        // After 1.6 s the man who dived is back and at rest, while the one caught leaning is still
        // on the move.
        EXPECT_EQ(Runner_CountAdvancing(), bLeaning ? 1 : 0);
    }
}

TEST(Runner, TheBatterCannotBeSentBackToThePlate)
{
    BasePaths field("---");
    field.LeaveToPerson();
    field.Pitch();
    field.Hit(TO_SHORTSTOP, 0.5f);
    field.Land();
    field.Run(2.0f);
    // Base 0 stands for the plate. The order must have no effect, and he finishes his run to
    // first.
    Runner_SetAction(BATTER_RUNNER, RUNNER_ADVANCE, 0);
    field.Run(5.0f);
    EXPECT_EQ(field.StoreBases(), "0--");
}

} // namespace
