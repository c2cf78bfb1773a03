/*
 * Plays short scenes and checks what the runners decide about leads, steals, full counts, fly
 * balls and extra bases. A scene builds BasePaths from a string of occupied bases and a number of
 * outs, sets the count, speeds, arms or manager's call, and then calls Pitch(), on which men may
 * start to run. Hit(), Land() and Run(seconds) carry the play on. Tests that rely on chance seed
 * after building the field, so that compared cases get the same draws. In the string from
 * StoreBases() the position is the base and the digit tells where the man there began, 0 being the
 * batter.
 */
#include "support/BasePaths.h"

#include "game/Manager.h"
#include "game/Scoring.h"
#include "game/Sides.h"

namespace {

// About 346 ft from the plate.
constexpr Vector3 DEEP_CENTER = {245.0f, 0.0f, 245.0f};
// About 139 ft from the plate and 36 ft from second base, which lies at (90, 90).
constexpr Vector3 BEHIND_SECOND_BASEMAN = {70.0f, 0.0f, 120.0f};

TEST(RunnerAI, PickoffThrowsShortenTheLeadAndNobodyHoldsHimOnAtSecond)
{
    // For the same speed and number of throws, second base allows 5 ft more than first: 19.5
    // against 14.5, and 14.3 against 9.3.
    const struct {
        int iBase;
        float fSpeed;
        int nThrows;
        float fLimit;
    } cases[] = {{BASE_FIRST, 10.0f, 0, 14.5f},
                 {BASE_FIRST, 2.0f, 2, 9.3f},
                 {BASE_FIRST, 1.0f, 4, 9.0f},
                 {BASE_SECOND, 10.0f, 0, 19.5f},
                 {BASE_SECOND, 2.0f, 2, 14.3f}};
    for (const auto& [iBase, fSpeed, nThrows, fLimit] : cases) {
        BasePaths field(iBase == BASE_FIRST ? "1--" : "-2-");
        field.Player(iBase)->fSpeed = fSpeed;
        // Speed and throw count must be in place before TakeLeads(), since the limit depends on
        // both.
        g_runners.aiPickoffCounts[iBase] = nThrows;
        field.TakeLeads();
        field.Run(3.0f);
        EXPECT_NEAR(g_runners.aPlans[iBase].fLeadLimit, fLimit, 0.001f) << "off base " << iBase;
        // He may stand somewhat beyond the limit: for 14.5 ft anything from 14 to 19 ft passes.
        // One index serves as runner and as base because a runner carries the number of the base
        // he began on.
        EXPECT_NEAR(field.FeetFromBase(iBase, iBase), fLimit + 2.0f, 2.5f) << "off base " << iBase;
        EXPECT_FALSE(Runner_HasConflict());
    }
}

TEST(RunnerAI, OnlyForcedRunnersGoOnAFullCountWithTwoOuts)
{
    // The empty second base breaks the chain of forces. The man on first has to make room for the
    // batter, the man on third does not.
    BasePaths field("1-3", 2);
    g_pGame->iBalls = 3;
    g_pGame->iStrikes = 2;
    field.Pitch();
    EXPECT_EQ(Runner_Get(RUNNER_FROM_FIRST).iTargetBase, BASE_SECOND);
    EXPECT_EQ(Runner_Get(RUNNER_FROM_THIRD).iTargetBase, BASE_THIRD);
}

TEST(RunnerAI, WithAFullCountAndFewerOutsTheForcedMenAreSentNowAndThenButNeverWithAManOnThird)
{
    constexpr int PITCHES = 20;
    const struct {
        const char* pszBases;
        bool bMaySend;
    } cases[] = {{"1--", true}, {"12-", true}, {"1-3", false}, {"-2-", false}};
    for (const auto& [pszBases, bMaySend] : cases) {
        int nSent = 0;
        for (int iPitch = 0; iPitch < PITCHES; ++iPitch) {
            BasePaths field(pszBases, 1);
            // Seeds 100 to 119 are used again for each set of bases. Seeding after construction
            // keeps anything drawn there from shifting the sequence.
            RANDOM_Seed(static_cast<std::uint32_t>(100 + iPitch));
            g_pGame->iBalls = 3;
            g_pGame->iStrikes = 2;
            field.Pitch();
            // With "-2-" nobody starts on first, so bSent stays false and the check below then
            // demands that the man on second stays put.
            const bool bSent = Runner_Get(RUNNER_FROM_FIRST).bActive && Runner_Get(RUNNER_FROM_FIRST).iTargetBase == 2;
            nSent += bSent;
            if (Runner_Get(RUNNER_FROM_SECOND).bActive) {
                EXPECT_EQ(Runner_Get(RUNNER_FROM_SECOND).iTargetBase == 3, bSent)
                    << pszBases << ": both go, or neither";
            }
            if (Runner_Get(RUNNER_FROM_THIRD).bActive) {
                EXPECT_EQ(Runner_Get(RUNNER_FROM_THIRD).iTargetBase, BASE_THIRD) << pszBases;
            }
        }
        if (bMaySend) {
            // Between 1 and 19 of the 20 pitches must send him. None or all would mean that the
            // choice no longer varies.
            EXPECT_GT(nSent, 0) << pszBases;
            EXPECT_LT(nSent, PITCHES) << pszBases;
        } else {
            EXPECT_EQ(nSent, 0) << pszBases;
        }
    }
}

TEST(RunnerAI, OnBallFourWithTwoOutsTheManOnThirdGoesBackWhileTheCatcherHoldsTheBall)
{
    BasePaths field("1-3", 2);
    g_pGame->iBalls = 3;
    g_pGame->iStrikes = 2;
    field.Pitch();
    // Without a real lead, finding him on third at the end would not show that he went back.
    ASSERT_GT(field.FeetFromBase(RUNNER_FROM_THIRD, BASE_THIRD), 5.0f) << "he has his lead";
    // The man from first was running, so the ball stays live; the walk gives him second and the batter first.
    g_pGame->iBalls = 4;
    field.GiveBall(CATCHER);
    Runner_OrderAll(ORDER_BALL_FOUR);
    field.Run(4.0f);
    // The batter is on first, the man from first on second, and the man from third is back where
    // he began.
    EXPECT_EQ(field.StoreBases(), "013");
}

TEST(RunnerAI, OnAFlyBallHeRunsWithTwoOutsAndOtherwiseStaysWithinReach)
{
    for (const int iOuts : {0, 2}) {
        BasePaths field("1--", iOuts);
        field.Pitch();
        field.Hit({200.0f, 0.0f, 200.0f}, 5.0f);
        // The fly is given 5 s, so after 4.5 s it is still up and he has to act without knowing
        // whether it will be caught.
        field.Run(4.5f);
        EXPECT_EQ(Runner_Get(RUNNER_FROM_FIRST).iBase, iOuts == 2 ? BASE_SECOND : BASE_FIRST);
        if (iOuts == 0) {
            // This accepts 14.9 to 60.1 ft: clearly off the bag, but at most two thirds of the way
            // to second.
            EXPECT_NEAR(field.FeetFromBase(RUNNER_FROM_FIRST, BASE_FIRST), 37.5f, 22.6f) << "part of the way";
        }
    }
}

TEST(RunnerAI, TheManOnThirdTagsUpAndScoresOnlyOnADeepFly)
{
    // On a catch 230 ft out in center an arm of 9 would beat him home by a hair and one of 9.3 by less than the
    // catcher needs to take a long throw and make the tag, which he dares; one of 10 by more. Had the fly been dropped
    // instead, the scorer owes his run to the error only where he would not have scored after the catch.
    const Vector3 MEDIUM_CENTER = MATH_HeadingVector(45.0f) * 230.0f;
    const struct {
        const char* pszFly;
        Vector3 vCatch;
        int iFielder;
        float fArm;
        int iBase;
    } cases[] = {{"deep", DEEP_CENTER, CENTER_FIELDER, 5.0f, BASE_HOME},
                 {"shallow", BEHIND_SECOND_BASEMAN, SECOND_BASEMAN, 5.0f, BASE_THIRD},
                 {"medium, good arm", MEDIUM_CENTER, CENTER_FIELDER, 9.0f, BASE_HOME},
                 {"medium, better arm", MEDIUM_CENTER, CENTER_FIELDER, 9.3f, BASE_HOME},
                 {"medium, strong arm", MEDIUM_CENTER, CENTER_FIELDER, 10.0f, BASE_THIRD}};
    for (const auto& [pszFly, vCatch, iFielder, fArm, iBase] : cases) {
        SCOPED_TRACE(pszFly);
        BasePaths field("--3");
        // The arm is set before the ball is hit, because both the imagined drop and the real catch
        // are judged by it.
        Actor_Get(iFielder).pPlayer->fArm = fArm;
        field.Pitch();
        field.Hit(vCatch, 5.0f);
        field.Run(5.0f);

        // The fielder is put where the ball comes down, so that the throw is measured from there
        // and not from wherever he had run.
        Actor_Get(iFielder).vPosition = vCatch;
        ScoreBook_OpenPlay();
        g_ball.errorReport = {.iEvent = EVENT_FIELDING_ERROR, .iFielder = iFielder, .iType = ERROR_ON_FLY_BALL};
        Scoring_RecordError(iFielder, iFielder);
        EXPECT_EQ(g_scoring.play.aRunners[RUNNER_FROM_THIRD].iBaseWithoutError,
                  iBase == BASE_HOME ? PLAY_HOME_PLATE : BASE_THIRD)
            << "dropped";
        // The drop was only imagined. Its entries are wiped before the catch is played out, or the
        // error would stay on the books of the same play.
        g_scoring.play = {};
        Runner_PutOut(BATTER_RUNNER, OUT_FLY);
        // Zero means that he went back to third while the ball was up, so he owes no retouch and
        // may leave at once.
        EXPECT_EQ(Runner_CountOffBase(), 0);
        field.GiveBall(iFielder);
        field.Run(6.0f);
        EXPECT_EQ(Runner_Get(RUNNER_FROM_THIRD).iBase, iBase);
    }
}

TEST(RunnerAI, OnAnInfieldFlyEverybodyKeepsHisBase)
{
    BasePaths field("12-");
    field.Pitch();
    field.Hit(BEHIND_SECOND_BASEMAN, 5.0f);
    field.Run(0.8f);
    // The flag goes up while the ball is still in the air, before the putout and the order,
    // because the batter is out whether or not the ball is caught.
    g_ball.bInfieldFly = true;
    Runner_PutOut(BATTER_RUNNER, OUT_FLY);
    Runner_CountOffBase();
    Runner_OrderAll(ORDER_INFIELD_FLY);
    field.Run(4.0f);
    // The ball comes down only now. That must not set anybody running, since with the batter out
    // nobody is forced.
    field.Land();
    field.Run(1.0f);
    EXPECT_EQ(Runner_CountAdvancing(), 0);
    EXPECT_EQ(field.StoreBases(), "12-");
}

TEST(RunnerAI, AnUnforcedManOnSecondHoldsOnABallToShortAndGoesWhenItIsThrough)
{
    const struct {
        float fHeading;
        float fSpeed;
        bool bGoes;
    } cases[] = {{58.0f, 80.0f, false}, {45.0f, 140.0f, true}};
    for (const auto& [fHeading, fSpeed, bGoes] : cases) {
        // He must choose the same whether or not the side is left to a person.
        for (const bool bPerson : {false, true}) {
            SCOPED_TRACE(testing::Message() << fHeading << " person " << bPerson);
            BasePaths field("-2-");
            if (bPerson) {
                field.LeaveToPerson();
            }
            field.Pitch();
            // A ball up the middle would pass right by the mound. From 40 ft up the first-base
            // line the pitcher is about 28 ft off the path at heading 45 and 34 ft off the one at
            // 58, so he does not decide the play.
            Actor_Get(PITCHER).vPosition = Actor_Get(PITCHER).vBodyPosition = {0.0f, 0.0f, 40.0f};
            g_ball.vVelocity = MATH_HeadingVector(fHeading) * fSpeed;
            field.Hit(MATH_HeadingVector(fHeading) * 30.0f, 0.3f);
            field.Land();
            field.Run(0.7f);
            EXPECT_EQ(Runner_Get(RUNNER_FROM_SECOND).iTargetBase, bGoes ? BASE_THIRD : BASE_SECOND);
        }
    }
}

TEST(RunnerAI, AFielderInterceptsOnlyABallHeCanGetInFrontOf)
{
    BasePaths field("---");
    g_ball.fContactTime = g_time.fNow - 10.0f;
    g_ball.fLandingHeading = 90.0f;
    float fTime = 0.0f;
    Vector3 vMeeting{};
    // The third baseman stands 92 ft out and 15 ft off the ball's line: 11 ft to run.
    const float fSpeed = Actor_GetRunSpeed(THIRD_BASEMAN);
    const float fReaction = Fielder_GetReactionDelay(THIRD_BASEMAN, 10.0f);
    ASSERT_TRUE(Fielder_InterceptBall(THIRD_BASEMAN, 60.0f, &fTime, &vMeeting.x, &vMeeting.z));
    // He first gets onto the ball's line and then runs in to meet it, so the remaining 88 ft close
    // at the sum of both speeds. If he ran 25 ft/s, that would take 88 / 85 = 1.04 s, in which the
    // ball covers 62 ft.
    EXPECT_NEAR(fTime, fReaction + 11.0f / fSpeed + 88.0f / (60.0f + fSpeed), 0.01f);
    EXPECT_NEAR(vMeeting.x, 60.0f * 88.0f / (60.0f + fSpeed), 0.2f);
    EXPECT_FALSE(Fielder_InterceptBall(SHORTSTOP, 60.0f, &fTime, &vMeeting.x, &vMeeting.z));
}

TEST(RunnerAI, OnAStealSignTheMenGoOnlyWithAGoodJumpWhileTheSqueezeAndTheHitAndRunAlwaysGo)
{
    constexpr int PITCHES = 60;
    const struct {
        int iCall;
        const char* pszBases;
        int iLeadRunner;
        bool bNeedsJump;
    } cases[] = {{OFFENSE_STEAL_SECOND, "1--", RUNNER_FROM_FIRST, true},
                 {OFFENSE_DOUBLE_STEAL, "12-", RUNNER_FROM_SECOND, true},
                 {OFFENSE_STEAL_THIRD, "-2-", RUNNER_FROM_SECOND, true},
                 {OFFENSE_HIT_AND_RUN, "1--", RUNNER_FROM_FIRST, false},
                 {OFFENSE_SQUEEZE, "--3", RUNNER_FROM_THIRD, false}};
    for (const auto& [iCall, pszBases, iLeadRunner, bNeedsJump] : cases) {
        int nGone = 0;
        for (int iPitch = 0; iPitch < PITCHES; ++iPitch) {
            BasePaths field(pszBases);
            RANDOM_Seed(static_cast<std::uint32_t>(500 + iPitch));
            g_manager.iOffenseCall = iCall;
            field.Pitch();
            // The plan is read right after the pitch, so this counts the decision to go and not
            // whether he makes the base.
            const bool bGone = g_runners.aPlans[iLeadRunner].bRunningOnPitch;
            nGone += bGone;
            if (iCall == OFFENSE_DOUBLE_STEAL) {
                EXPECT_EQ(g_runners.aPlans[RUNNER_FROM_FIRST].bRunningOnPitch, bGone) << "both go, or neither";
            }
        }
        // The call lives in a global that outlasts the field, so it is cleared before anything
        // else is played.
        g_manager.iOffenseCall = OFFENSE_NONE;
        if (bNeedsJump) {
            EXPECT_LT(nGone, PITCHES) << pszBases << " call " << iCall;
            // Sixty pitches times 7 / 10 is 42, so with a sign that needs a good jump he must go
            // 43 to 59 times.
            EXPECT_GT(nGone, PITCHES * 7 / 10) << pszBases << " call " << iCall;
        } else {
            EXPECT_EQ(nGone, PITCHES) << pszBases << " call " << iCall;
        }
    }
}

TEST(RunnerAI, AStealOfSecondGetsALaterJumpOffALeftHanderWhoFacesTheRunner)
{
    // The same draws against either arm; a jump 0.1 s later costs a runner about 2 ft once he is on his way.
    constexpr int PITCHES = 20;
    // Slot 0 is for the right-hander and slot 1 for the left-hander; the comparison below picks
    // the slot.
    float afFeetGone[2] = {};
    for (const int iThrows : {HAND_RIGHT, HAND_LEFT}) {
        for (int iPitch = 0; iPitch < PITCHES; ++iPitch) {
            BasePaths field("1--");
            RANDOM_Seed(static_cast<std::uint32_t>(300 + iPitch));
            g_pGame->pFielding->pPitcher->iThrows = iThrows;
            g_manager.iOffenseCall = OFFENSE_STEAL_SECOND;
            field.Pitch();
            field.Run(1.0f);
            // The mean takes in all twenty pitches without asking whether he ran. Seeds 300 to 319
            // serve both arms, so the difference comes from the arm and not from other draws.
            afFeetGone[iThrows == HAND_LEFT] += field.FeetFromBase(RUNNER_FROM_FIRST, BASE_FIRST) / PITCHES;
        }
    }
    g_manager.iOffenseCall = OFFENSE_NONE;
    EXPECT_GT(afFeetGone[0] - afFeetGone[1], 1.5f)
        << "off a right-hander " << afFeetGone[0] << " ft, off a left-hander " << afFeetGone[1] << " ft";
}

TEST(RunnerAI, OnAFullCountTheMenWhoGoBreakOnThePitchersMoveAsAThiefDoes)
{
    // The pitcher may still throw over on a full count: whether the man on first goes by himself with two out or is
    // sent with fewer, he reads the pitcher's first move.
    constexpr int PITCHES = 60;
    for (const int iOuts : {1, 2}) {
        SCOPED_TRACE(testing::Message() << iOuts << " out");
        float afFeetGone[2] = {};
        int anGone[2] = {};
        // The first round is the thief, with a steal sign and no count; the second has a full
        // count and no sign. Both use seeds 700 to 759.
        for (const bool bFullCount : {false, true}) {
            for (int iPitch = 0; iPitch < PITCHES; ++iPitch) {
                BasePaths field("1--", iOuts);
                RANDOM_Seed(static_cast<std::uint32_t>(700 + iPitch));
                g_pGame->iBalls = bFullCount ? 3 : 0;
                g_pGame->iStrikes = bFullCount ? 2 : 0;
                g_manager.iOffenseCall = bFullCount ? OFFENSE_NONE : OFFENSE_STEAL_SECOND;
                field.Pitch();
                // Pitches on which he stays are left out, as they would pull the mean down to the
                // length of his lead. The two rounds may have different numbers of runs, so each
                // sum is divided by its own.
                if (g_runners.aPlans[RUNNER_FROM_FIRST].bRunningOnPitch) {
                    field.Run(1.0f);
                    afFeetGone[bFullCount] += field.FeetFromBase(RUNNER_FROM_FIRST, BASE_FIRST);
                    ++anGone[bFullCount];
                }
            }
        }
        g_manager.iOffenseCall = OFFENSE_NONE;
        // With two out he must go on all 60 pitches, with one out on at least 10. These two checks
        // also keep the divisions below from dividing by zero.
        ASSERT_GE(anGone[1], iOuts == 2 ? PITCHES : PITCHES / 6);
        ASSERT_GT(anGone[0], PITCHES / 2);
        const float fThief = afFeetGone[0] / static_cast<float>(anGone[0]);
        const float fFullCount = afFeetGone[1] / static_cast<float>(anGone[1]);
        EXPECT_NEAR(fFullCount, fThief, 2.5f) << "a thief " << fThief << " ft, on a full count " << fFullCount << " ft";
    }
}

TEST(RunnerAI, OnAFullCountWithFewerOutsTheManagerSendsTheLeadManByHisLegsAgainstTheCatchersArm)
{
    // Should the batter strike out, the catcher throws at the lead man: a base stealer is sent nearly every time, a
    // slow man now and then. The same draws for every man.
    constexpr int PITCHES = 120;
    const struct {
        const char* pszBases;
        float fSpeed;
        float fCatcherArm;
    } cases[] = {{"1--", 3.0f, 7.0f}, {"12-", 6.0f, 10.0f}, {"1--", 6.0f, 7.0f}, {"12-", 9.0f, 7.0f}};
    // The cases run from the least to the most favorable, and each must send strictly more men
    // than the one before. Starting at -1 lets the first case pass even if nobody is sent.
    int nFewerSent = -1;
    for (const auto& [pszBases, fSpeed, fCatcherArm] : cases) {
        SCOPED_TRACE(testing::Message() << pszBases << " speed " << fSpeed << " catcher's arm " << fCatcherArm);
        int nSent = 0;
        for (int iPitch = 0; iPitch < PITCHES; ++iPitch) {
            BasePaths field(pszBases, 1);
            RANDOM_Seed(static_cast<std::uint32_t>(900 + iPitch));
            PlayerRecord& catcher = *Side_GetFielder(*g_pGame->pFielding, POSITION_CATCHER);
            catcher.fArm = fCatcherArm;
            catcher.fCatcherArm = 1.0f;
            // Only the lead man's legs count: the man behind him is slow.
            field.Player(RUNNER_FROM_FIRST)->fSpeed = pszBases[1] == '2' ? 1.0f : fSpeed;
            field.Player(RUNNER_FROM_SECOND)->fSpeed = fSpeed;
            g_pGame->iBalls = 3;
            g_pGame->iStrikes = 2;
            field.Pitch();
            // Counting the man from first is enough even when the man on second leads, because on
            // a full count they go together or not at all.
            nSent += g_runners.aPlans[RUNNER_FROM_FIRST].bRunningOnPitch;
        }
        EXPECT_GT(nSent, nFewerSent);
        nFewerSent = nSent;
        if (fSpeed <= 3.0f) {
            // The slow man must go on fewer than 24 of the 120 pitches, the fast one below on more
            // than 84.
            EXPECT_LT(nSent, PITCHES / 5);
        } else if (fSpeed >= 9.0f) {
            EXPECT_GT(nSent, PITCHES * 7 / 10);
        }
    }
}

} // namespace

TEST(RunnerAI, OnABallInTheDeepGapTheRunnersRoundTheBasesWithoutPullingUp)
{
    const struct {
        const char* pszBases;
        int iRunner;
        int iRounded;
        int iGoal;
    } cases[] = {{"-2-", RUNNER_FROM_SECOND, BASE_THIRD, BASE_HOME},
                 {"1--", RUNNER_FROM_FIRST, BASE_SECOND, BASE_THIRD}};
    for (const auto& [pszBases, iRunner, iRounded, iGoal] : cases) {
        SCOPED_TRACE(pszBases);
        BasePaths field(pszBases);
        field.Pitch();
        field.Hit({150.0f, 0.0f, 340.0f}, 1.0f);
        field.Land();
        bool bPulledUp = false;
        // At most 200 steps of 0.04 s, or 8 s. Looking after each step reveals a short halt that
        // his final position would hide.
        for (int iStep = 0; iStep < 200 && Runner_Get(iRunner).iBase < iGoal; ++iStep) {
            field.Run(0.04f);
            const bool bOnTheBag = field.FeetFromBase(iRunner, iRounded) < 1.0f;
            // The batter's actor number plus the runner's number gives his actor. Once he is seen
            // within 1 ft of the bag in any task but running, the flag stays set.
            bPulledUp |= bOnTheBag && Actor_Get(BATTER + iRunner).iCurrentTask != TASK_RUNNER_RUN;
        }
        EXPECT_FALSE(bPulledUp) << "He stopped on the base he was rounding.";
        EXPECT_GE(Runner_Get(iRunner).iBase, iGoal);
    }
}

TEST(RunnerAI, RoundingThirdHeGoesHomeOrHoldsAsTheCoachSigns)
{
    for (const bool bWaved : {true, false}) {
        SCOPED_TRACE(bWaved ? "waved home" : "held");
        BasePaths field("-2-");
        field.Pitch();
        field.Hit({150.0f, 0.0f, 340.0f}, 1.0f);
        field.Land();
        // The sign is set by hand before he gets to third, so the outcome shows how he obeys it
        // and not how the coach judges the play.
        g_coaches.abSignalled[RUNNER_FROM_SECOND] = true;
        g_coaches.abWavedHome[RUNNER_FROM_SECOND] = bWaved;
        field.Run(8.0f);
        EXPECT_EQ(Runner_Get(RUNNER_FROM_SECOND).iBase, bWaved ? BASE_HOME : BASE_THIRD);
    }
}

TEST(RunnerAI, OnASingleAManOnBaseTakesTheExtraBaseOnlyWhenHeWouldBeatTheThrowAndTheTag)
{
    // The fielders stand where they are. On the nearer balls he would beat the throw to the base by less than a
    // quarter of a second, too little to beat the tag of a sliding man as well; the coach holds the man from second.
    const struct {
        const char* pszBases;
        int iRunner;
        float fHeading, fFeet;
        int iBase;
    } cases[] = {{"-2-", RUNNER_FROM_SECOND, 45.0f, 158.0f, BASE_THIRD},
                 {"-2-", RUNNER_FROM_SECOND, 45.0f, 200.0f, BASE_HOME},
                 {"1--", RUNNER_FROM_FIRST, 70.0f, 150.0f, BASE_SECOND},
                 {"1--", RUNNER_FROM_FIRST, 70.0f, 200.0f, BASE_THIRD}};
    // Within each pair only the distance changes: another 42 ft to center, or 50 ft at heading 70,
    // is worth one more base.
    for (const auto& [pszBases, iRunner, fHeading, fFeet, iBase] : cases) {
        SCOPED_TRACE(testing::Message() << pszBases << ", single to " << fHeading << " degrees, " << fFeet << " ft");
        BasePaths field(pszBases, 1);
        field.Pitch();
        field.Hit(MATH_HeadingVector(fHeading) * fFeet, 1.0f);
        field.Land();
        field.Run(6.0f);
        EXPECT_EQ(Runner_Get(iRunner).iTargetBase, iBase);
    }
}
