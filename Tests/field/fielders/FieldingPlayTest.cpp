// Whole plays, from the crack of the bat until the ball is at rest.
#include "Ballgame.h"
#include "field/fielders/ThrowDecision.h"
#include "game/Manager.h"
#include "league/GameDay.h"

TEST(FieldingPlay, RoutinePlaysGoByTheBook)
{
    const struct {
        const char* pszName;
        const char* pszBases;
        int iOuts;
        PitchResult iResult;
        float fAngle, fDistance, fHangTime;
        const char* pszHolders;
        int iOutsAfter;
    } cases[] = {
        {"grounder to short", "---", 0, RESULT_GROUND_OUT, 57, 40, 0.4f, "63", 1},
        {"grounder to third", "---", 0, RESULT_GROUND_OUT, 80, 40, 0.4f, "53", 1},
        {"first baseman takes it himself", "---", 0, RESULT_GROUND_OUT, 4, 40, 0.4f, "3", 1},
        {"double play", "1--", 1, RESULT_GROUND_OUT, 57, 45, 0.4f, "643", 3},
        {"two outs, the short way", "1--", 2, RESULT_GROUND_OUT, 33, 40, 0.4f, "43", 3},
        {"fly to center", "---", 2, RESULT_FLY_OUT, 48, 330, 5.0f, "8", 3},
        {"pop-up to second", "---", 2, RESULT_FLY_OUT, 30, 140, 5.0f, "4", 3},
        {"foul pop behind the plate", "---", 2, RESULT_FOUL_POP, 225, 25, 5.0f, "2", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Ballgame game(c.pszBases, c.iOuts);
        game.BatTo(c.iResult, c.fAngle, c.fDistance, c.fHangTime);
        EXPECT_TRUE(game.PlayOut());
        EXPECT_EQ(game.Holders(), c.pszHolders);
        EXPECT_EQ(g_pGame->iOuts, c.iOutsAfter);
    }
}

TEST(FieldingPlay, WithNobodyOutAndThreeMenForcedTheyGoForAllThreeWhenTheBallCanBeatEach)
{
    // Hard grounders that the third baseman takes a few strides from his bag: strong arms get the ball from third to
    // second and on to first ahead of each man. Turning two from second to first instead would leave the lead runner
    // on third.
    for (float fAngle = 81.0f; fAngle <= 85.0f; fAngle += 1.0f) {
        SCOPED_TRACE(testing::Message() << "heading " << fAngle);
        Ballgame game("12-");
        for (PlayerRecord& player : g_pGame->pFielding->Players()) {
            player.fArm = 9.0f;
        }
        game.BatTo(RESULT_GROUND_OUT, fAngle, 35.0f, 0.25f);
        EXPECT_TRUE(game.PlayOut());
        EXPECT_EQ(game.Holders(), "543");
        EXPECT_EQ(g_pGame->iOuts, 3);
    }
}

TEST(FieldingPlay, WithMenOnFirstAndSecondTheThirdBasemanPlaysNearHisBagAndTurnsThreeOnAGrounderAtHim)
{
    // Drawn ground outs at him, in the alignment his manager gives for two men on and nobody out, with the league's
    // runners and an ordinary infield but for the arms. A grounder gets to the hot corner sooner than to a deeper man;
    // from near the bag he is on it in a stride or two, and the ball gets round to first ahead of the batter now and
    // then, more often from strong arms; from three or four strides off, the step costs him the third out every time.
    const struct {
        float fArm;
        int nLeast, nMost;
    } arms[] = {{7.0f, 2, 9}, {10.0f, 6, 20}};
    for (const auto& [fArm, nLeast, nMost] : arms) {
        int nTriplePlays = 0;
        int nSwings = 0;
        for (float fAngle = 78.0f; fAngle <= 89.0f; fAngle += 0.25f, ++nSwings) {
            Ballgame game("12-");
            RANDOM_Seed(nSwings);
            for (TuningRecord& tuning : g_aTuning) {
                tuning = {};
            }
            for (PlayerRecord& player : g_pGame->pFielding->Players()) {
                player.fReaction = 5.0f;
                player.fFieldingSpeed = 5.0f;
                player.fArm = fArm;
            }
            Menu_SetAlignmentFlags(Manager_ChooseAlignment(g_pGame));
            Defense_ResetForPitch();
            game.Bat(RESULT_GROUND_OUT, fAngle);
            EXPECT_TRUE(game.PlayOut());
            nTriplePlays += g_pGame->iOuts == 3 && game.Holders() == "543";
        }
        EXPECT_GE(nTriplePlays, nLeast) << "arm " << fArm << ", of " << nSwings;
        EXPECT_LE(nTriplePlays, nMost) << "arm " << fArm << ", of " << nSwings;
    }
}

TEST(FieldingPlay, EveryBattedBallIsRunDownAndThePlayEnds)
{
    constexpr PitchResult RESULTS[] = {RESULT_SINGLE,     RESULT_DOUBLE,   RESULT_TRIPLE,         RESULT_FLY_OUT,
                                       RESULT_GROUND_OUT, RESULT_FOUL_POP, RESULT_SACRIFICE_BUNT, RESULT_FOUL};
    constexpr const char* BASES[] = {"---", "1--", "-2-", "12-", "--3", "1-3", "123"};
    for (int iPlay = 0; iPlay < 560; ++iPlay) {
        Ballgame game(BASES[iPlay % 7], iPlay % 3);
        RANDOM_Seed(iPlay);
        g_pGame->settings.bErrors = true;
        for (PlayerRecord& player : g_pGame->pFielding->Players()) {
            player.fHands = 0.7f;
        }
        const float fAngle = RANDOM_Range(RANDOM_PLAY, 0.0f, 90.0f);
        game.Bat(RESULTS[iPlay % 8], fAngle, iPlay % 5 == 0 ? 1.0f : 0.0f);
        EXPECT_TRUE(game.PlayOut()) << "play " << iPlay << ", held by " << game.Holders();
    }
}

TEST(FieldingPlay, TheRunnersFreezeOnALinerAtAnInfielderAndTheManOnFirstGetsBack)
{
    // From his lead off first he is back before any throw; the shortstop who catches it is nearer second than the man
    // off it, and doubles him off.
    const struct {
        const char* pszBases;
        int iInfielder;
        const char* pszBasesAfter;
        int iOutsAfter;
    } cases[] = {{"1--", SHORTSTOP, "1--", 1},
                 {"1--", SECOND_BASEMAN, "1--", 1},
                 {"12-", SHORTSTOP, "1--", 2},
                 {"-2-", SHORTSTOP, "---", 2}};
    for (const auto& [pszBases, iInfielder, pszBasesAfter, iOutsAfter] : cases) {
        SCOPED_TRACE(testing::Message() << pszBases << " liner to " << iInfielder + 1);
        Ballgame game(pszBases);
        const Vector3 vGlove = Actor_Get(iInfielder).vBodyPosition;
        game.BatTo(RESULT_FLY_OUT, MATH_Heading(vGlove), MATH_GroundLength(vGlove), 0.9f);
        float afLeads[RUNNER_COUNT] = {};
        for (int iRunner = RUNNER_FROM_FIRST; iRunner <= RUNNER_FROM_SECOND; ++iRunner) {
            afLeads[iRunner] = game.FeetFromBase(iRunner, iRunner);
        }
        ASSERT_TRUE(game.StepUntil([] { return g_ball.iPhase == BALL_HELD; }));
        EXPECT_EQ(g_ball.iHolder, iInfielder);
        for (int iRunner = RUNNER_FROM_FIRST; iRunner <= RUNNER_FROM_SECOND; ++iRunner) {
            if (Runner_Get(iRunner).bActive) {
                EXPECT_LE(game.FeetFromBase(iRunner, iRunner), afLeads[iRunner] + 1.0f) << "runner " << iRunner;
            }
        }
        EXPECT_TRUE(game.PlayOut());
        EXPECT_EQ(game.StoreBases(), pszBasesAfter);
        EXPECT_EQ(g_pGame->iOuts, iOutsAfter);
    }
}

TEST(FieldingPlay, OnALinerToTheFirstBasemanWithTheMenGoingHeDoublesOffTheNearerManFirstAndTurnsThree)
{
    // A hit and run with nobody out, lined at the first baseman by his bag. The man off second is farther from it
    // than the man off first is from first: the first baseman steps on first and throws to second. Throwing to second
    // first, the ball could not come back to first in time. With an ordinary arm and the men well on their way the
    // race at second is close, but it is the only race left, and he steps on first all the same.
    const struct {
        float fArm;
        float fRunning; ///< Seconds from the men's break to contact.
    } cases[] = {{7.0f, 0.5f}, {5.0f, 1.1f}};
    for (const auto& [fArm, fRunning] : cases) {
        for (const float fHangTime : {0.7f, 0.8f, 0.9f, 1.0f}) {
            SCOPED_TRACE(testing::Message()
                         << "arm " << fArm << ", running " << fRunning << " s, caught after " << fHangTime << " s");
            Ballgame game("12-");
            Actor_Get(FIRST_BASEMAN).pPlayer->fArm = fArm;
            g_manager.iOffenseCall = OFFENSE_HIT_AND_RUN;
            const Vector3 vGlove = Actor_Get(FIRST_BASEMAN).vBodyPosition;
            game.BatWith(RESULT_FLY_OUT, [&] {
                game.Run(fRunning);
                Target_SetVelocityToPoint({vGlove.x, 0.0f, vGlove.z}, fHangTime);
            });
            g_manager.iOffenseCall = OFFENSE_NONE;
            EXPECT_TRUE(game.PlayOut());
            EXPECT_EQ(game.Holders().substr(0, 1), "3");
            EXPECT_EQ(g_pGame->iOuts, 3);
        }
    }
}

TEST(FieldingPlay, WithTwoOutsTheManOnSecondDaresTheThrowHomeOnAShallowerSingle)
{
    // Singles that drop in front of an ordinary arm in center field, from where the man scores easily to where he
    // must stop at third.
    int anSent[3] = {};
    for (const int iOuts : {1, 2}) {
        for (float fDistance = 176.0f; fDistance <= 250.0f; fDistance += 2.0f) {
            SCOPED_TRACE(testing::Message() << iOuts << " out, single to " << fDistance << " ft");
            Ballgame game("-2-", iOuts);
            Actor_Get(CENTER_FIELDER).pPlayer->fArm = 5.0f;
            game.BatTo(RESULT_SINGLE, 45.0f, fDistance, 2.5f);
            EXPECT_TRUE(game.PlayOut());
            anSent[iOuts] += game.StoreBases()[2] != '2'; // Scored, or out at the plate.
        }
    }
    EXPECT_GT(anSent[2], anSent[1]);
    EXPECT_GT(anSent[1], 0);
}

namespace {

/// The man on first is off with the pitch, and the catcher has it.
void StartStealOfSecond(Ballgame& game)
{
    game.Pitch();
    Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, BASE_SECOND);
    g_runners.aPlans[RUNNER_FROM_FIRST].bRunningOnPitch = true;
    Defense_PlaceCatcher(-3.5f, -7.0f);
    game.GiveBall(CATCHER);
    Fielder_TakeSteal(CATCHER);
}

} // namespace

TEST(FieldingPlay, WithTwoOutsTheManOnThirdDaresNoMoreOnAThrowThroughToSecondThanWithOne)
{
    // Throws through on a steal of second from weak arms and strong; with two outs he may dare only a batted ball.
    int anSent[3] = {};
    for (const int iOuts : {1, 2}) {
        for (float fArm = 1.0f; fArm <= 10.0f; fArm += 0.5f) {
            SCOPED_TRACE(testing::Message() << iOuts << " out, arm " << fArm);
            Ballgame game("1-3", iOuts);
            for (const int iFielder : {CATCHER, SECOND_BASEMAN, SHORTSTOP}) {
                Actor_Get(iFielder).pPlayer->fArm = fArm;
            }
            StartStealOfSecond(game);
            g_fielders.iStage = FIELDER_STAGE_HELD;
            Fielder_ThrowOrRunToBase(BASE_SECOND);
            EXPECT_TRUE(game.PlayOut());
            anSent[iOuts] += game.StoreBases()[2] != '3'; // Scored, or out at the plate.
        }
    }
    EXPECT_EQ(anSent[2], anSent[1]);
}

TEST(FieldingPlay, OnAStraightStealOfSecondTheManOnThirdHoldsOnTheThrowThrough)
{
    // A quick man on third and weak arms, whose throw to second and back home he would beat: his coach keeps him
    // there all the same, for the man taking the throw would cut it off. Only the sign for the delayed steal of home
    // sends him on the throw.
    for (const int iOuts : {0, 1}) {
        SCOPED_TRACE(testing::Message() << iOuts << " out");
        Ballgame game("1-3", iOuts);
        game.Player(RUNNER_FROM_THIRD)->fSpeed = 10.0f;
        for (const int iFielder : {CATCHER, SECOND_BASEMAN, SHORTSTOP}) {
            Actor_Get(iFielder).pPlayer->fArm = 1.0f;
        }
        g_manager.iOffenseCall = OFFENSE_STEAL_SECOND;
        StartStealOfSecond(game);
        g_fielders.iStage = FIELDER_STAGE_HELD;
        Fielder_ThrowOrRunToBase(BASE_SECOND);
        bool bBroke = false;
        EXPECT_TRUE(game.StepUntil([&bBroke] {
            bBroke = bBroke || Runner_Get(RUNNER_FROM_THIRD).iTargetBase == BASE_HOME;
            return g_pGame->iOuts >= 3 || (g_ball.iPhase == BALL_HELD && Runner_CountAdvancing() == 0);
        }));
        EXPECT_FALSE(bBroke);
        EXPECT_EQ(game.StoreBases()[2], '3');
        EXPECT_EQ(game.CountEvents(EVENT_STOLEN_BASE) + game.CountEvents(EVENT_CAUGHT_STEALING), 1);
    }
    g_manager.iOffenseCall = OFFENSE_NONE;
}

TEST(FieldingPlay, OnADoubleStealTheCatcherThrowsAtTheLeadMan)
{
    // A quick man off second, a slow one off first with a later jump, and the catcher's throw the later the further
    // they have got: it goes to third all the same, however he reads them.
    for (int iPitch = 0; iPitch < 8; ++iPitch) {
        const float fRun = 0.6f * static_cast<float>(iPitch % 4);
        SCOPED_TRACE(testing::Message() << "thrown " << 6 * (iPitch % 4) << " tenths late, draw " << iPitch / 4);
        Ballgame game("12-");
        RANDOM_Seed(static_cast<std::uint32_t>(40 + iPitch));
        game.Player(RUNNER_FROM_SECOND)->fSpeed = 10.0f;
        game.Player(RUNNER_FROM_FIRST)->fSpeed = 1.0f;
        game.Pitch();
        Runner_SetAction(RUNNER_FROM_SECOND, RUNNER_ADVANCE, BASE_THIRD);
        Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, BASE_SECOND, 0.9f);
        game.Run(fRun);
        Defense_PlaceCatcher(-3.5f, -7.0f);
        game.GiveBall(CATCHER);
        Fielder_TakeSteal(CATCHER);
        Fielder_UpdateAI(g_pGame);
        EXPECT_EQ(g_fielders.iBaseThrownTo, BASE_THIRD);
    }
}

TEST(FieldingPlay, FlyThatDropsBesideItsChaserIsPickedUp)
{
    Ballgame game("---");
    game.BatTo(RESULT_FLY_OUT, 45, 300, 4.0f);
    g_fielders.afBusyUntil[CENTER_FIELDER] = g_time.fNow + 4.5f;
    EXPECT_TRUE(game.PlayOut());
    EXPECT_EQ(g_pGame->iOuts, 0);
}

TEST(FieldingPlay, TheThirdBasemanCallsTheCatcherOffAFoulPopHeCannotReadInTime)
{
    // Behind third, a step nearer the catcher than the third baseman, but the catcher comes up out of his crouch and
    // finds it overhead too late.
    Ballgame game("---");
    game.BatTo(RESULT_FOUL_POP, 98.0f, 48.0f, 3.4f);
    ASSERT_TRUE(game.PlayOut());
    EXPECT_EQ(g_pGame->iOuts, 1);
    EXPECT_EQ(game.Holders(), "5");
}

TEST(FieldingPlay, PitcherCoversFirstWhenTheFirstBasemanIsPulledOff)
{
    Ballgame game("---");
    game.BatTo(RESULT_GROUND_OUT, 13, 35, 0.5f);
    game.Step();
    EXPECT_EQ(Fielder_GetChaser(), FIRST_BASEMAN);
    EXPECT_EQ(Fielder_ChooseBaseCover(BASE_FIRST), PITCHER);
}

TEST(FieldingPlay, TiedInTheNinthTheBatterIsRetiredWhenTheRunnerStaysOnThird)
{
    Ballgame game("--3");
    game.BatTo(RESULT_GROUND_OUT, 33, 45, 0.4f);
    game.LeaveToPerson();
    Runner_SetAction(RUNNER_FROM_THIRD, RUNNER_ADVANCE, BASE_THIRD);
    g_pGame->iInning = 9;
    g_pGame->iSideAtBat = SIDE_HOME;
    ASSERT_TRUE(game.StepUntil([] { return g_ball.bDetached; }));
    EXPECT_EQ(g_fielders.iBaseThrownTo, BASE_FIRST);
}

TEST(FieldingPlay, CatcherThrowsForTheRunnerHeCanAffordToPlayOn)
{
    // Ball four gives the man who went with it the base he is making for: nobody can put him out there.
    const struct {
        const char* pszBases;
        int iThief, iInning;
        bool bBallFour;
        int iBase;
    } cases[] = {
        {"1--", 1, 1, false, BASE_SECOND},
        {"-2-", 2, 1, false, BASE_THIRD},
        {"1-3", 1, 9, false, -1},
        {"1--", 1, 1, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszBases << (c.bBallFour ? " on ball four" : ""));
        Ballgame game(c.pszBases);
        g_pGame->iInning = c.iInning;
        game.Pitch();
        Runner_SetAction(c.iThief, RUNNER_ADVANCE, c.iThief + 1);
        if (c.bBallFour) {
            Runner_OrderAll(ORDER_BALL_FOUR);
        }
        Defense_PlaceCatcher(-3.5f, -7.0f);
        game.GiveBall(CATCHER);
        Fielder_TakeSteal(CATCHER);
        Fielder_UpdateAI(g_pGame);
        EXPECT_EQ(g_fielders.iBaseThrownTo, c.iBase);
    }
}

TEST(FieldingPlay, OnBallFourTheCatcherMakesNoThrowToTheBaseTheWalkGave)
{
    // The man from first was running on the pitch, but second is his by the walk: a throw there retires nobody, and
    // with a man on third it would only send him home.
    for (const char* pszBases : {"1--", "1-3"}) {
        Ballgame game(pszBases, 2);
        game.Pitch();
        Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, BASE_SECOND);
        Runner_OrderAll(ORDER_BALL_FOUR);
        Defense_PlaceCatcher(-3.5f, -7.0f);
        game.GiveBall(CATCHER);
        Fielder_TakeSteal(CATCHER);
        Fielder_UpdateAI(g_pGame);
        EXPECT_EQ(g_fielders.iBaseThrownTo, -1) << pszBases;
    }
}

TEST(FieldingPlay, OnFirstAndThirdTheCatcherThrowsThroughUnlessTheManOnThirdCouldScoreBreakingOnHisRelease)
{
    // The man on third can't leave until the ball is out of the catcher's hand; weak arms can't get it to second and
    // back home before him, and a catcher who keeps the ball still has it when the thief is in.
    const struct {
        float fArm;
        int iBase;
    } cases[] = {{1.0f, -1}, {5.0f, BASE_SECOND}, {7.0f, BASE_SECOND}, {10.0f, BASE_SECOND}};
    for (const auto& [fArm, iBase] : cases) {
        SCOPED_TRACE(testing::Message() << "arm " << fArm);
        Ballgame game("1-3", 1);
        for (const int iFielder : {CATCHER, SECOND_BASEMAN, SHORTSTOP}) {
            Actor_Get(iFielder).pPlayer->fArm = fArm;
        }
        StartStealOfSecond(game);
        Fielder_UpdateAI(g_pGame);
        EXPECT_EQ(g_fielders.iBaseThrownTo, iBase);
        if (iBase < 0) {
            const float fEnd = g_time.fNow + 4.0f;
            game.StepUntil([fEnd] { return g_time.fNow >= fEnd; });
            EXPECT_EQ(game.Holders(), "2");
            EXPECT_EQ(Runner_Get(RUNNER_FROM_FIRST).iBase, BASE_SECOND);
            EXPECT_EQ(Runner_Get(RUNNER_FROM_THIRD).iBase, BASE_THIRD);
        }
    }
}

TEST(FieldingPlay, ReceiverGoesAfterTheThrowHeDropped)
{
    Ballgame game("---");
    game.BatTo(RESULT_GROUND_OUT, 80, 40, 0.4f);
    ASSERT_TRUE(game.StepUntil([] { return g_ball.iPhase == BALL_FIELDING; }));
    g_ball.bDroppedThrow = true;
    ASSERT_TRUE(game.StepUntil([] { return g_ball.iPhase == BALL_ON_GROUND; }));
    EXPECT_EQ(Fielder_GetChaser(), FIRST_BASEMAN);
    EXPECT_TRUE(game.PlayOut());
}

TEST(FieldingPlay, LongThrowHomeIsCutOffWhenNobodyIsGoingThere)
{
    Ballgame game("1--");
    game.LeaveToPerson();
    game.BatTo(RESULT_SINGLE, 70, 190, 1.6f);
    ASSERT_TRUE(game.StepUntil([] { return g_ball.iPhase == BALL_HELD; }));
    ASSERT_EQ(g_ball.iHolder, LEFT_FIELDER);
    ASSERT_TRUE(game.StepUntil([] { return Fielder_IsFree(LEFT_FIELDER); }));

    ASSERT_TRUE(Fielder_BallToBase(BASE_HOME, 1));
    ASSERT_NE(Fielder_GetCutOffTarget(), ACTOR_NONE);
    EXPECT_NEAR(MATH_GroundLength(Fielder_GetCutOffPoint()), 60.0f, 15.0f);
    EXPECT_TRUE(game.StepUntil([] { return g_fielders.cutOff.bCutItOff; }));
}

TEST(FieldingPlay, OnABuntTheLeadRunnerIsPlayedOnlyWhenHeIsClearlyBeaten)
{
    const struct {
        const char* pszName;
        const char* pszBases;
        float fAngle, fDistance;
        int iBase;
    } cases[] = {
        {"first baseman, close at second", "1--", 25, 15, BASE_FIRST},
        {"second baseman, close at second", "1--", 30, 15, BASE_FIRST},
        {"third baseman, close at second", "1--", 60, 15, BASE_FIRST},
        {"first baseman, close at second, two on", "12-", 35, 15, BASE_FIRST},
        {"first baseman, down the line, dead at second", "1--", 5, 20, BASE_SECOND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Ballgame game(c.pszBases);
        game.BatTo(RESULT_SACRIFICE_BUNT, c.fAngle, c.fDistance, 0.3f);
        ASSERT_TRUE(game.StepUntil([] { return g_fielders.iBaseThrownTo > 0; }));
        EXPECT_EQ(g_fielders.iBaseThrownTo, c.iBase);
        EXPECT_TRUE(game.PlayOut());
    }
}

TEST(FieldingPlay, WithTheInfieldBackTheRunFromThirdIsGivenUpForTheOutAtFirst)
{
    // Early in the game, nobody out, grounders to short: a chopper to an infield of weak arms and a hard one to strong
    // arms. The infield back takes the sure out at first and lets the man on third go, even one it could get at the
    // plate; he breaks for home when he would beat the ball there by way of first. Drawn in, it throws home on a man
    // who goes, and he holds.
    const struct {
        const char* pszName;
        std::uint32_t iDepth;
        float fFeet, fArm;
        bool bSentHome;
        int iBaseThrownTo;
        int iRunnerTarget;
    } cases[] = {
        {"back, chopper", ALIGN_IF_DEPTH_NORMAL, 20.0f, 3.0f, false, BASE_FIRST, BASE_HOME},
        {"back, hard grounder", ALIGN_IF_DEPTH_NORMAL, 45.0f, 7.0f, false, BASE_FIRST, BASE_THIRD},
        {"back, hard grounder, sent home", ALIGN_IF_DEPTH_NORMAL, 45.0f, 7.0f, true, BASE_FIRST, BASE_HOME},
        {"in, chopper", ALIGN_IF_DEPTH_SHALLOW, 20.0f, 3.0f, false, BASE_FIRST, BASE_THIRD},
        {"in, hard grounder, sent home", ALIGN_IF_DEPTH_SHALLOW, 45.0f, 7.0f, true, BASE_HOME, BASE_HOME},
    };
    for (const auto& [pszName, iDepth, fFeet, fArm, bSentHome, iBaseThrownTo, iRunnerTarget] : cases) {
        SCOPED_TRACE(pszName);
        Ballgame game("--3");
        g_pGame->iInning = 3;
        for (const int iFielder : {FIRST_BASEMAN, SECOND_BASEMAN, SHORTSTOP}) {
            Actor_Get(iFielder).pPlayer->fArm = fArm;
        }
        Menu_SetAlignmentFlags((ALIGN_DEFAULT & ~ALIGN_IF_DEPTH_MASK) | iDepth);
        Defense_ComputeInfieldSpots();
        Defense_ResetForPitch();
        game.BatTo(RESULT_GROUND_OUT, 57.0f, fFeet, 0.4f);
        if (bSentHome) {
            game.LeaveToPerson();
            Runner_SetAction(RUNNER_FROM_THIRD, RUNNER_ADVANCE, BASE_HOME);
        }
        ASSERT_TRUE(game.StepUntil([] { return g_ball.bDetached; }));
        EXPECT_EQ(g_fielders.iBaseThrownTo, iBaseThrownTo);
        EXPECT_EQ(Runner_Get(RUNNER_FROM_THIRD).iTargetBase, iRunnerTarget);
    }
}

namespace {

constexpr int SWINGS = 45;

struct Headings {
    float fFrom, fTo;
};
constexpr Headings FAIR = {1.0f, 89.0f}; ///< From one line to the other.

/// A drawn hit over some headings, with the flag that puts it in the air.
struct DrawnHit {
    const char* pszName;
    float fFlag;
    Headings headings;
};

/// How many swings came to each number of bases (nought for an out or an error), and how many were singles that an
/// infielder or the battery fielded.
struct SwingTally : std::array<int, 5> {
    int nInfieldHits = 0;
    int nOuts = 0;
    int nFouls = 0;
};

bool IsInfieldHit(const Ballgame& game)
{
    return Scoring_GetHitBases() == 1 && !game.Holders().empty() && game.Holders().front() <= '1' + SHORTSTOP;
}

/// The game's own tuning, plain fielders, a batter of the given speed and the outfield at the given depth, and the
/// draws of the swing.
void SetUpSwing(int iSwing, std::uint32_t iOutfieldDepth, float fBatterSpeed)
{
    for (TuningRecord& tuning : g_aTuning) {
        tuning = {};
    }
    for (PlayerRecord& player : g_pGame->pFielding->Players()) {
        player.fReaction = player.fArm = player.fFieldingSpeed = 5.0f;
    }
    for (PlayerRecord& player : g_pGame->pBatting->Players()) {
        player.fSpeed = fBatterSpeed;
    }
    Menu_SetAlignmentFlags((ALIGN_DEFAULT & ~ALIGN_OF_DEPTH_MASK) | iOutfieldDepth);
    Defense_ComputeSpots();
    Defense_ResetForPitch();
    RANDOM_Seed(iSwing);
}

float SwingHeading(Headings headings, int iSwing)
{
    return MATH_Lerp(headings.fFrom, headings.fTo, static_cast<float>(iSwing) / (SWINGS - 1));
}

/// Tallies 45 swings, pulled evenly over the headings with the draws of each swing, in the game's own tuning, with
/// plain fielders and a batter of middling speed unless one is given.
template <class Launch>
SwingTally CountBasesOfSwings(PitchResult iResult, Launch launch, Headings headings = FAIR,
                              std::uint32_t iOutfieldDepth = ALIGN_OF_DEPTH_NORMAL, float fBatterSpeed = 5.0f)
{
    SwingTally anBases{};
    for (int iSwing = 0; iSwing < SWINGS; ++iSwing) {
        g_iStadium = 0; // The same park whatever ran before.
        Ballgame game("---");
        SetUpSwing(iSwing, iOutfieldDepth, fBatterSpeed);
        const float fAngle = SwingHeading(headings, iSwing);
        game.BatWith(iResult, [=] { launch(fAngle); });
        EXPECT_TRUE(game.PlayOut()) << "swing " << iSwing;
        ++anBases[std::clamp(Scoring_GetHitBases(), 0, 4)];
        anBases.nInfieldHits += IsInfieldHit(game);
        anBases.nOuts += g_pGame->iOuts > 0;
        anBases.nFouls += g_ball.bFoulDead;
    }
    return anBases;
}

/// Seconds from the crack of the bat until an infielder gloves a drawn ground out: the mean of 45 plain swings over
/// the headings.
float MeanSecondsToGlove(Headings headings)
{
    float fSeconds = 0.0f;
    for (int iSwing = 0; iSwing < SWINGS; ++iSwing) {
        g_iStadium = 0;
        Ballgame game("---");
        SetUpSwing(iSwing, ALIGN_OF_DEPTH_NORMAL, 5.0f);
        game.Bat(RESULT_GROUND_OUT, SwingHeading(headings, iSwing));
        const float fContact = g_ball.fContactTime;
        EXPECT_TRUE(game.StepUntil([] { return g_ball.iPhase == BALL_HELD; })) << "swing " << iSwing;
        fSeconds += g_time.fNow - fContact;
    }
    return fSeconds / SWINGS;
}

} // namespace

TEST(FieldingPlay, ADrawnTripleSplitsTheOutfieldersAndAManOfMiddlingSpeedReachesThird)
{
    // The relay beats him to third on a ball that the outfielders reach at the wall, so a drawn triple that is played
    // like a double is seldom one; pulled either way, it goes where the relay is longest, not to left-centre, where the
    // throw to third is short. An outfield that plays in takes a few on a hop in front of it.
    const struct {
        std::uint32_t iDepth;
        int nMostHeldToOne;
    } depths[] = {{ALIGN_OF_DEPTH_NORMAL, SWINGS / 10}, {ALIGN_OF_DEPTH_SHALLOW, SWINGS / 6}};
    for (const auto& [iDepth, nMostHeldToOne] : depths) {
        for (const Headings headings : {Headings{1.0f, 44.0f}, Headings{46.0f, 89.0f}}) {
            SCOPED_TRACE(testing::Message()
                         << "outfield depth " << iDepth << ", headings " << headings.fFrom << "-" << headings.fTo);
            const auto anBases = CountBasesOfSwings(
                RESULT_TRIPLE, [](float fAngle) { Target_LaunchBall(fAngle, RESULT_TRIPLE, 0.0f); }, headings, iDepth);
            EXPECT_GE(anBases[3], SWINGS * 3 / 4) << "doubles " << anBases[2];
            EXPECT_LE(anBases[0] + anBases[1], nMostHeldToOne);
        }
    }
}

TEST(FieldingPlay, ADrawnDoubleHoldsEvenAFastManAtSecond)
{
    // Into a gap, off the wall or down a line, the outfielder who runs it down holds the batter at second; a fast man
    // takes a chance on three now and then, but not as a rule on a ball that rolls into the right-field corner.
    constexpr float FAST_RUNNER = 8.0f;
    const DrawnHit cases[] = {{"anywhere", 1.0f, FAIR},
                              {"down the right-field line", 0.0f, {1.0f, 9.0f}},
                              {"down the left-field line", 0.0f, {81.0f, 89.0f}}};
    for (const auto& [pszName, fFlag, headings] : cases) {
        SCOPED_TRACE(pszName);
        const auto anBases = CountBasesOfSwings(
            RESULT_DOUBLE, [fFlag](float fAngle) { Target_LaunchBall(fAngle, RESULT_DOUBLE, fFlag); }, headings,
            ALIGN_OF_DEPTH_NORMAL, FAST_RUNNER);
        EXPECT_GE(anBases[2], SWINGS * 4 / 5) << "singles " << anBases[1] << ", triples " << anBases[3];
        EXPECT_LE(anBases[3], SWINGS / 10);
    }
}

TEST(FieldingPlay, ADrawnDoubleIsPlacedForTheManWhoHitIt)
{
    // The wall that a slow man's double comes off is farther from the outfielders than a fast man's, and it gets there
    // not far ahead of the nearest of them: a liner that beats him to the wall by more caroms back into his hands, and
    // a slow man is held at first. To the right side, where the relay to third is longest, a fast man's double comes
    // off the wall nearer the outfielder, and the relay holds him at second.
    constexpr float SLOW_RUNNER = 1.0f;
    constexpr float FAST_RUNNER = 8.0f;
    const struct {
        const char* pszName;
        float fSpeed;
        bool bWallOnly;
        Headings headings;
    } cases[] = {{"slow man, anywhere", SLOW_RUNNER, false, FAIR},
                 {"slow man, off the wall", SLOW_RUNNER, true, FAIR},
                 {"fast man, to the right side", FAST_RUNNER, false, {1.0f, 44.0f}},
                 {"fast man, off the wall", FAST_RUNNER, true, FAIR}};
    for (const auto& [pszName, fSpeed, bWallOnly, headings] : cases) {
        SCOPED_TRACE(pszName);
        const bool bWall = bWallOnly;
        const auto anBases = CountBasesOfSwings(
            RESULT_DOUBLE,
            [bWall](float fAngle) {
                bWall ? Target_LaunchWallHit(fAngle) : Target_LaunchBall(fAngle, RESULT_DOUBLE, 1.0f);
            },
            headings, ALIGN_OF_DEPTH_NORMAL, fSpeed);
        EXPECT_LE(anBases[0] + anBases[1], SWINGS / 20) << "singles " << anBases[1];
        EXPECT_LE(anBases[3], SWINGS / 20) << "triples";
    }
}

TEST(FieldingPlay, ADrawnSingleHoldsTheBatterAtFirst)
{
    // On the ground it gets through a hole, even when the hole at its heading is closed, and the outfielder behind it
    // picks it up; over the infield it drops in front of an outfielder, who takes it on a hop.
    const DrawnHit cases[] = {{"on the ground", 0.0f, FAIR},
                              {"on the ground, down the third-base line", 0.0f, {82.0f, 89.0f}},
                              {"over the infield", 1.0f, FAIR}};
    for (const auto& [pszName, fFlag, headings] : cases) {
        SCOPED_TRACE(pszName);
        const auto anBases = CountBasesOfSwings(
            RESULT_SINGLE, [fFlag](float fAngle) { Target_LaunchBall(fAngle, RESULT_SINGLE, fFlag); }, headings);
        EXPECT_GE(anBases[1], SWINGS * 9 / 10) << "outs " << anBases[0] << ", doubles " << anBases[2];
        EXPECT_LE(anBases[2] + anBases[3], SWINGS / 20);
    }
}

TEST(FieldingPlay, AWallHitComesOffTheWallInThePark)
{
    // Aimed from where the bat met it, it strikes the wall below the top, and gets there before the nearest outfielder
    // can take it on the fly, even one playing a slugger deep.
    for (const std::uint32_t iDepth : {ALIGN_OF_DEPTH_NORMAL, ALIGN_OF_DEPTH_DEEP}) {
        SCOPED_TRACE(testing::Message() << "outfield depth " << iDepth);
        const auto anBases = CountBasesOfSwings(
            RESULT_DOUBLE, [](float fAngle) { Target_LaunchWallHit(fAngle); }, FAIR, iDepth);
        EXPECT_EQ(anBases[4], 0);
        EXPECT_LE(anBases[0], SWINGS / 20) << "singles " << anBases[1];
        EXPECT_LE(anBases[1], SWINGS / 10) << "held at first";
    }
}

TEST(FieldingPlay, ADrawnGroundOutIsOneTheInfielderGetsInFrontOfAndThrowsTheBatterOut)
{
    // Not a ball at the edge of his reach, which he stops only with a dive and gets up too late to throw, nor one that
    // gets past him: a man of middling speed is thrown out.
    const struct {
        const char* pszName;
        Headings headings;
    } cases[] = {
        {"to the right side", {1.0f, 40.0f}}, {"up the middle", {35.0f, 55.0f}}, {"to the left side", {50.0f, 89.0f}}};
    for (const auto& [pszName, headings] : cases) {
        SCOPED_TRACE(pszName);
        const auto anBases = CountBasesOfSwings(
            RESULT_GROUND_OUT, [](float fAngle) { Target_LaunchBall(fAngle, RESULT_GROUND_OUT, 0.0f); }, headings);
        EXPECT_GE(anBases[0], SWINGS - 1) << "singles " << anBases[1];
    }
}

TEST(FieldingPlay, ADrawnGroundOutComesAtTheBattersPaceSoTheCornersGetItSooner)
{
    // Its pace is the batter's, not the fielder's: hit as hard at the third or the first baseman as at a middle
    // infielder, it reaches the nearer man sooner, in about the ratio of their depths, three quarters.
    const float fMiddle = (MeanSecondsToGlove({20.0f, 40.0f}) + MeanSecondsToGlove({50.0f, 70.0f})) / 2.0f;
    const struct {
        const char* pszName;
        Headings headings;
    } corners[] = {{"third baseman", {80.0f, 89.0f}}, {"first baseman", {1.0f, 8.0f}}};
    for (const auto& [pszName, headings] : corners) {
        EXPECT_LT(MeanSecondsToGlove(headings), 0.85f * fMiddle) << pszName << ", middle infielders " << fMiddle;
    }
}

TEST(FieldingPlay, ADrawnGroundOutDownALineStaysFairInACrosswind)
{
    // The wind carries its hop, not its roll: one that would blow over the line in front of the bag is hit a little
    // inside it, and the corner infielder plays it.
    const struct {
        const char* pszName;
        Headings headings;
        Vector3 vDrift;
    } cases[] = {{"first-base line, wind toward the seats", {1.0f, 8.0f}, {-4.0f, 0.0f, 0.0f}},
                 {"third-base line, wind toward the seats", {82.0f, 89.0f}, {0.0f, 0.0f, -4.0f}}};
    for (const auto& [pszName, headings, vDrift] : cases) {
        SCOPED_TRACE(pszName);
        const auto anBases = CountBasesOfSwings(
            RESULT_GROUND_OUT,
            [vDrift](float fAngle) {
                g_stadium.wind.vBallDrift = vDrift;
                Target_LaunchBall(fAngle, RESULT_GROUND_OUT, 0.0f);
            },
            headings);
        EXPECT_EQ(anBases.nFouls, 0);
        EXPECT_GE(anBases.nOuts, SWINGS * 9 / 10);
    }
}

TEST(FieldingPlay, SomeDrawnSinglesOnTheGroundAreInfieldHits)
{
    // The league's singles hold its infield hits: some die on the grass near a line, and the infielder who charges them
    // throws too late to get a man of middling speed; the rest get through, or an outfielder picks them up.
    const auto anBases =
        CountBasesOfSwings(RESULT_SINGLE, [](float fAngle) { Target_LaunchBall(fAngle, RESULT_SINGLE, 0.0f); });
    EXPECT_GE(anBases.nInfieldHits, SWINGS / 9) << "singles " << anBases[1];
    EXPECT_LE(anBases.nInfieldHits, SWINGS / 3);
}

TEST(FieldingPlay, ADrawnFoulPopIsCaughtInFoulGround)
{
    // The pitch model's foul pop is one of its outs in play: it comes down in foul ground short of the seats, where a
    // fielder gets under it in time, and he catches it.
    const struct {
        const char* pszName;
        Headings headings;
    } cases[] = {{"pulled to the right side", {1.0f, 40.0f}},
                 {"straight back", {35.0f, 55.0f}},
                 {"pulled to the left side", {50.0f, 89.0f}}};
    for (const auto& [pszName, headings] : cases) {
        SCOPED_TRACE(pszName);
        const auto anBases = CountBasesOfSwings(
            RESULT_FOUL_POP, [](float fAngle) { Target_LaunchBall(fAngle, RESULT_FOUL_POP, 0.0f); }, headings);
        EXPECT_GE(anBases.nOuts, SWINGS - 1);
    }
}
