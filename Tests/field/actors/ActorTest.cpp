/*
 * Drives the actors' movement and animation with a hand-run clock and checks where they stand,
 * which task they play and when. The fixture rebuilds the global game, ball, stadium and actor
 * records before its tests. A test then places an actor or a runner, asks for a task, move or
 * turn, and steps time forward in fixed 0.04 s steps. The references it holds are to live records,
 * so a value read after a step is the new one. The requests go through the same globals that the
 * ball, runner and park code uses, so a test that needs a certain phase, holder or side at bat
 * sets it first.
 */
#include "base/File.h"
#include "base/Random.h"
#include "base/Tuning.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/park/ParkWalls.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "game/GameTime.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"

#include <gtest/gtest.h>

namespace {

/// A ball in play, with nobody deciding anything: only the actors' own two passes run.
class Actors : public testing::Test {
protected:
    // A new game's record, runners and ball: the tests before may have left men on base, outs or a throw.
    void SetUp() override
    {
        // A fixed seed gives each test the same random numbers, whatever ran before it.
        RANDOM_Seed(1);
        Game_ClearRecord(g_pGame);
        Runner_InitForGame(false);
        g_ball = {};
        g_iStadium = 0;
        g_pGame->state.iState = ATBAT_POST_PITCH;
        Stadium_SetupForGame(false);
        // A fatal failure here makes gtest skip the test body, so no test runs on actors that were
        // not set up.
        ASSERT_TRUE(Actor_InitAll());
        // fStep and iStepMs give the same step in seconds and in milliseconds and must be changed
        // together. StepUntil and the step counts in the tests also rely on 25 steps a second.
        g_time = {.fNow = 10.0f, .fStep = 0.04f, .iStepMs = 40};
        g_ball.iPhase = BALL_ON_GROUND;
        g_ball.iHolder = ACTOR_NONE;
        player.fSpeed = player.fFieldingSpeed = 1.0f;
    }

    // Puts the actor down with the fixture's player and runs one step, so the task is already
    // under way and its animation time stands at 40 ms on return. The reference is to the live
    // record and follows later steps.
    ActorRecord& Place(int iActor, const Vector3& vPoint, float fHeading, int iTask)
    {
        Actor_Place(iActor, &player, vPoint, fHeading, iTask);
        Step();
        return Actor_Get(iActor);
    }

    // The man on first is the fixture's own player, so changing that record's rating changes this
    // runner. His body on the field is BASERUNNER1, while the returned record is found by the base
    // he came from.
    RunnerRecord& PlaceRunnerOnFirst()
    {
        g_pGame->apRunners[0] = &player;
        Runner_PlaceOnBases();
        Step();
        return Runner_Get(RUNNER_FROM_FIRST);
    }

    // The clock moves first, so both passes see the new time, and movement runs before animation.
    static void Step(int nSteps = 1)
    {
        for (int i = 0; i < nSteps; ++i) {
            g_time.fNow += g_time.fStep;
            Actor_MoveAll();
            Actor_AnimateAll();
        }
    }

    /// Seconds until the condition holds; a minute if it never does.
    template <class Condition>
    static float StepUntil(Condition condition)
    {
        // 1500 steps of 0.04 s make the minute. The condition is tested before a step is taken, so
        // one that already holds gives 0 and leaves the clock alone. A timeout gives 60, which
        // fails the upper limits the callers set.
        int nSteps = 0;
        for (; nSteps < 1500 && !condition(); ++nSteps)
            Step();
        return 0.04f * static_cast<float>(nSteps);
    }

    // Shared by the actors and runners a test places. They refer to it by address, so a test may
    // change a rating after placing them.
    PlayerRecord player;
};

// Uses no fixture, because SetUp insists that Actor_InitAll succeeds and here it has to refuse.
// The file is deleted at the end so that later tests do not find a table without rows.
TEST(ActorData, NoGameStartsWithoutTasks)
{
    Actor_ParseTaskTable(""); // As in a program that has loaded no table yet.
    ASSERT_TRUE(FILE_WriteAll(TASK_FILE_PATH, Bytes_FromText("# nothing\r\n")));
    EXPECT_FALSE(Actor_InitAll());
    ASSERT_TRUE(FILE_Delete(TASK_FILE_PATH));
}

TEST_F(Actors, TaskFileRowsKeepTheirPlacesAndDefaults)
{
    // The first 11 characters and 244 spaces make 255. The two X's after them are lost, and the
    // rest of the line is read as a row of its own, named "tail".
    const std::string longLine = "long H dive" + std::string(244, ' ') + "XXtail C\r\n";
    const std::string text =
        "# note\r\n\r\nfirst pI dive grounded 2.5 1 more\r\nbare Pr\r\n \t\r\nodd P Dive no x 2\r\n";
    // Six rows count: first, bare, the line of blanks, odd, long and tail. The note and the truly
    // empty line take no place, but a line holding only a space and a tab does, with an empty name
    // and the defaults. Nothing after the asterisk is read, so "late" is missing.
    EXPECT_EQ(Actor_ParseTaskTable(text + longLine + "*\r\nlate S\r\n"), 6);

    const struct {
        const char* pszName;
        ActorTaskKind iKind;
        int iAnimation;
        float fSpeed;
        // Expected for both bGrounded and bLoop, which agree in these rows.
        bool bFlags;
    } rows[] = {{"first", TASK_KIND_PING_PONG, TASK_DIVE, 2.5f, true},
                {"bare", TASK_KIND_PREVIOUS, 0, 1.0f, false},
                {"", TASK_KIND_ONCE, 0, 1.0f, false},
                {"odd", TASK_KIND_ONCE, 0, 1.0f, false},
                {"long", TASK_KIND_HOLD, TASK_DIVE, 1.0f, false},
                {"tail", TASK_KIND_CYCLE, 0, 1.0f, false},
                {"", TASK_KIND_ONCE, 0, 0.0f, false}};
    // "odd" shows what falls back: P alone fits two kinds and gives ONCE, "Dive" with a capital
    // matches no animation, "x" is no speed, and 2 does not set the loop flag. The kind itself
    // ignores case, as "pI" shows. The seventh row is an unused slot, whose speed is 0 and not the
    // default 1.
    for (int i = 0; const auto& row : rows) {
        const ActorTask& task = Actor_GetTask(i++);
        EXPECT_STREQ(task.achName, row.pszName);
        EXPECT_EQ(std::tuple(task.iKind, task.iAnimation, task.fSpeed, task.bGrounded, task.bLoop),
                  std::tuple(row.iKind, row.iAnimation, row.fSpeed, row.bFlags, row.bFlags))
            << row.pszName;
    }

    std::string tooMany;
    for (int i = 0; i < 800; ++i)
        tooMany += "a C\r\n";
    // The count stops at the table's size, so surplus rows are dropped instead of being written
    // past its end.
    EXPECT_EQ(Actor_ParseTaskTable(tooMany), TASK_COUNT);
}

// A task's number doubles as its animation's number, so a row added or moved in the table without
// its animation shows up here.
TEST_F(Actors, EveryTaskHasAnAnimationOfItsOwn)
{
    for (int iTask = 0; iTask < TASK_COUNT; ++iTask) {
        EXPECT_EQ(Actor_GetTask(iTask).iAnimation, iTask);
        EXPECT_GE(Actor_GetTaskLength(iTask), 200) << iTask;
    }
}

TEST_F(Actors, TasksThatKeepAFielderBusyEndWithHimStanding)
{
    // A stride picks out tasks within a range: {216, 220, 2, 194} tries 216, 218 and 220, and
    // {242, 248, 6, 193} only 242 and 248.
    const struct {
        int iFirst, iLast, iStride, iEndsIn;
    } cases[] = {{216, 220, 2, 194}, {222, 240, 2, 194}, {242, 248, 6, 193}, {243, 246, 1, 194}, {251, 272, 1, 193},
                 {275, 275, 1, 193}, {276, 277, 1, 192}, {278, 279, 1, 193}, {282, 282, 1, 193}, {283, 285, 2, 194},
                 {295, 298, 1, 193}, {321, 321, 1, 194}, {360, 362, 1, 192}};
    for (const auto& [iFirst, iLast, iStride, iEndsIn] : cases) {
        for (int iTask = iFirst; iTask <= iLast; iTask += iStride) {
            const ActorRecord& actor = Place(SHORTSTOP, {100, 0, 70}, 225, iTask);
            // 1.6 s is 40 steps. A task that never started gives 0 here and would pass, but the
            // check of the task he ends in then catches it.
            EXPECT_LT(StepUntil([&] { return actor.iCurrentTask != iTask; }), 1.6f) << iTask;
            EXPECT_EQ(actor.iCurrentTask, iEndsIn) << iTask;
            EXPECT_EQ(actor.vPosition.y, 0.0f) << iTask;
        }
    }
}

// During the dive vPosition stays where he took off, at x = 100, while vBodyPosition slides ten
// feet along heading 90, which is +x. Getting up brings vPosition to the body at 110; without that
// he would jump back to where he began.
TEST_F(Actors, DiverGetsUpWhereHeLandedButNeverDivesIntoTheWall)
{
    const ActorRecord& actor = Place(SHORTSTOP, {100, 0, 70}, 90, TASK_DIVE);
    StepUntil([&] { return actor.bHold; });
    Step();
    EXPECT_EQ(actor.vPosition.x, 100.0f);
    EXPECT_NEAR(actor.vBodyPosition.x, 110.0f, 0.1f);

    Actor_SetTask(SHORTSTOP, TASK_DIVE_GET_UP, 0.8f);
    EXPECT_NEAR(StepUntil([&] { return actor.iCurrentTask == TASK_DIVE_GET_UP; }), 0.8f, 0.01f);
    StepUntil([&] { return actor.iCurrentTask == TASK_FIELDER_READY; });
    EXPECT_LT(MATH_Distance(actor.vPosition, {110, 0, 70}), 0.1f);

    // Facing the center field wall from 385 ft out, he has no room to dive, so the request is
    // dropped and his earlier task stays the requested one.
    const ActorRecord& outfielder = Place(CENTER_FIELDER, MATH_HeadingVector(45) * 385.0f, 45, TASK_FIELDER_READY);
    Actor_SetTask(CENTER_FIELDER, TASK_DIVE);
    Step();
    EXPECT_EQ(outfielder.iRequestedTask, TASK_FIELDER_READY);
}

// Place leaves the animation at 40 ms. Asking for the same task lets it run on to 80, while a
// restart begins it again, so one step later it is back at 40.
TEST_F(Actors, OnlyRestartPlaysTheCurrentTaskAgain)
{
    const ActorRecord& actor = Place(CATCHER, {-5, 0, -5}, 45, TASK_CATCHER_WAIT);
    Actor_SetTask(CATCHER, TASK_CATCHER_WAIT);
    Step();
    EXPECT_EQ(actor.iAnimTime, 80);
    Actor_RestartTask(CATCHER, TASK_CATCHER_WAIT);
    Step();
    EXPECT_EQ(actor.iAnimTime, 40);
}

// 50 steps are two seconds, enough for these animations to finish. Played backwards, the two loads
// stop at time 0 and stay there; the call for time turns round at the start and runs forward to
// its full length.
TEST_F(Actors, ReversedTaskHoldsOrBouncesAndLeavesTheNextOneForward)
{
    const std::pair<int, bool> cases[] = {
        {TASK_BATTER_LOAD, true}, {Task_SignatureBatter(23, SIGNATURE_LOAD), true}, {TASK_BATTER_CALL_TIME, false}};
    for (const auto& [iTask, bStaysAtStart] : cases) {
        ActorRecord& actor = Place(BATTER, {2, 0, -2}, 45, TASK_BATTER_IDLE);
        actor.bStartReversed = true;
        Actor_SetTask(BATTER, iTask);
        Step(50);
        EXPECT_EQ(actor.iAnimTime, bStaysAtStart ? 0 : actor.iAnimLength) << iTask;

        Actor_SetTask(BATTER, TASK_SWING_FIRST);
        Step();
        // 40 is one step forward from the start, so the reversal was used up by the task before.
        EXPECT_EQ(actor.iAnimTime, 40) << iTask;
    }
}

TEST_F(Actors, SwitchHitterBatsAgainstThePitchersHand)
{
    PlayerRecord pitcher;
    g_pGame->pFielding->pPitcher = &pitcher;
    player.iBats = HAND_SWITCH;
    for (const Hand throws : {HAND_LEFT, HAND_RIGHT}) {
        pitcher.iThrows = throws;
        // The side is settled anew at each placing: a right-handed pitcher makes him bat left, and
        // a left-handed one right.
        EXPECT_EQ(Place(BATTER, {}, 45, TASK_BATTER_IDLE).keys.bLeftHanded, throws == HAND_RIGHT);
    }
}

// He has 12 ft to go along -z, so he first turns to heading 180. Arrival is given as 0.96 s, 24
// steps, though he is checked after 25. Heading 270 looks along -x, from (200, 0) back to home.
TEST_F(Actors, MoveIsDueOneStepEarlyAndEndsFacingAsAsked)
{
    const ActorRecord& actor = Place(LEFT_FIELDER, {200, 0, 12}, 0, TASK_FIELDER_IDLE);
    EXPECT_TRUE(Actor_StartTaskToPoint(LEFT_FIELDER, TASK_JOG, 200, 0, MOVE_FACE_HOME));
    EXPECT_NEAR(actor.fArrivalTime - g_time.fNow, 0.96f, 0.001f);
    EXPECT_NEAR(actor.fHeading, 180.0f, 0.01f);
    Step(25);
    EXPECT_EQ(actor.vPosition, (Vector3{200, 0, 0}));
    EXPECT_NEAR(actor.fHeading, 270.0f, 0.01f);
    EXPECT_TRUE(Task_IsStanding(actor.iCurrentTask));
}

// The busy fielder makes the call return false, and the run is kept for later. It must start after
// 0.6 s, or 15 steps, and fRunStartTime is the moment he really sets off, not when he was asked.
TEST_F(Actors, QueuedMoveKeepsItsDelayWhenTheCurrentTaskEnds)
{
    const ActorRecord& actor = Place(SHORTSTOP, {100, 0, 70}, 0, TASK_CATCH_LOW);
    EXPECT_FALSE(Actor_StartTaskToPoint(SHORTSTOP, TASK_FIELDER_RUN, 100, 120, MOVE_KEEP_FACING, 0.6f));
    EXPECT_NEAR(StepUntil([&] { return actor.iCurrentTask == TASK_FIELDER_RUN; }), 0.6f, 0.01f);
    EXPECT_EQ(actor.fRunStartTime, g_time.fNow);
}

TEST_F(Actors, TurnsFollowTheirRule)
{
    // The second value is the turn after one of the two seconds. From 10 to 350 the short way is
    // -20 degrees, so -10 at half time; the increasing way is +340, so 170.
    const std::pair<TurnRule, float> cases[] = {
        {TURN_SHORTER_WAY, -10}, {TURN_DECREASING, -10}, {TURN_INCREASING, 170}};
    for (const auto& [iRule, fRate] : cases) {
        const ActorRecord& actor = Place(MANAGER, {}, 10, TASK_MANAGER_IDLE);
        Actor_StartTurn(MANAGER, 350, 2.0f, iRule);
        Step(25);
        // Wrapping the difference makes headings of 0 and 360 count as equal.
        EXPECT_NEAR(MATH_WrapAngle180(actor.fHeading - 10.0f - fRate), 0.0f, 0.01f);
        Step(25);
        EXPECT_EQ(actor.fHeading, 350.0f);
    }
}

TEST_F(Actors, RunSpeedComesFromRatingFatigueAndStealing)
{
    RunnerRecord& runner = PlaceRunnerOnFirst();
    g_pGame->pBatting->iManagedBy = MANAGED_BY_COMPUTER;
    TuningRecord& tuning = g_aTuning[g_pGame->iSideAtBat];
    tuning.fComputerSlowestRunnerSpeed = 20;
    tuning.fComputerFastestRunnerSpeed = 30;
    const struct {
        float fRating;
        int iFatigue;
        bool bStealing;
        // Ratings 1 and 10 give the two tuning speeds, 20 and 30. Fatigue 3 costs nothing, 5
        // leaves 0.8 of 30, which is 24, and 20 leaves 0.3 of 20, which is 6. The stealing runner
        // gets three quarters of 20, which is 15.
        float fSpeed;
    } cases[] = {{1, 0, false, 20}, {10, 3, false, 30}, {10, 5, false, 24}, {1, 20, false, 6}, {1, 1, true, 15}};
    for (const auto& [fRating, iFatigue, bStealing, fSpeed] : cases) {
        player.fSpeed = fRating;
        runner.iRundownFatigue = iFatigue;
        runner.bStealing = bStealing;
        EXPECT_NEAR(Actor_GetRunSpeed(BASERUNNER1), fSpeed, 0.001f);
    }
}

TEST_F(Actors, RunnerTakesASecondToStartAndRoundsSecondWithoutStopping)
{
    const RunnerRecord& runner = PlaceRunnerOnFirst();
    const ActorRecord& actor = Actor_Get(BASERUNNER1);
    g_ball.bBallHit = true;
    Runner_SetAction(RUNNER_FROM_FIRST, RUNNER_ADVANCE, BASE_THIRD);
    EXPECT_TRUE(Task_IsStartTurn(actor.iRequestedTask));

    // One second to start, then two bases of 90 ft less 8 ft at full speed. A stop at second would
    // cost another start and break the 0.15 s limit.
    const float fExpected = 1.0f + (180.0f - 8.0f) / Actor_GetRunSpeed(BASERUNNER1);
    EXPECT_NEAR(StepUntil([&] { return runner.iBase == BASE_THIRD; }), fExpected, 0.15f);
    EXPECT_EQ(runner.iAction, RUNNER_HOLD);
    EXPECT_EQ(Actor_GetBaseAt(BASERUNNER1), BASE_THIRD);
}

TEST_F(Actors, BatterRunsThroughFirstAndComesBack)
{
    Place(FIRST_BASEMAN, {10, 0, 95}, 0, TASK_FIELDER_HOLD_BALL);
    g_ball.iPhase = BALL_HELD;
    g_ball.iHolder = FIRST_BASEMAN;
    g_ball.vPosition = {10, 4, 95};
    const ActorRecord& actor = Place(BATTER, {2, 0, -2}, 45, TASK_BATTER_IDLE);
    const RunnerRecord& runner = Runner_Get(BATTER_RUNNER);
    Runner_MakeBatterRunner();
    g_runners.bBatterIsRunner = true;
    Runner_SetAction(BATTER_RUNNER, RUNNER_ADVANCE, BASE_FIRST);

    // First base is 90 ft down the z axis, so a body past 100 is well beyond the bag, yet he still
    // counts as being at first.
    ASSERT_LT(StepUntil([&] { return actor.vBodyPosition.z > 100.0f; }), 6.0f);
    EXPECT_EQ(Actor_GetBaseAt(BATTER), BASE_FIRST);
    EXPECT_LT(StepUntil([&] { return !runner.bOverranFirst; }), 3.0f);
    EXPECT_EQ(actor.vPosition, BaseTable[BASE_FIRST]);
    EXPECT_EQ(runner.iAction, RUNNER_HOLD);
}

// The targets lie a tenth beyond the fence, all the way round and in foul ground too. He starts at
// about two thirds of the fence's distance, with the target's height cancelled so that he stands
// on the ground. Twelve seconds of running must keep him inside at each step.
TEST_F(Actors, FielderNeverLeavesTheParkWhereverHeIsSent)
{
    g_ball.bBounced = true;
    for (int iAngle = 0; iAngle < 360; iAngle += 3) {
        const Vector3 vTarget = Stadium_GetFencePoint(static_cast<float>(iAngle) - 0.5f) * 1.1f;
        g_ball.vPosition = vTarget;
        const ActorRecord& actor = Place(RIGHT_FIELDER, vTarget * 0.6f + Vector3{4, -0.6f * vTarget.y, 2}, 0, 193);
        Actor_StartTaskToPoint(RIGHT_FIELDER, TASK_FIELDER_RUN, vTarget.x, vTarget.z, MOVE_KEEP_FACING);
        for (int i = 0; i < 300; ++i) {
            Step();
            ASSERT_TRUE(Stadium_IntersectWalls(actor.vPosition.x, 0, actor.vPosition.z)) << iAngle;
        }
    }
}

TEST_F(Actors, AfterTheThirdOutTheBallIsTossedAndEverybodyLeaves)
{
    g_pGame->state = {.iState = ATBAT_SPECIAL, .iSubstate = SPECIAL_POST_HALF_INNING};
    g_ball.iPhase = BALL_HELD;
    g_ball.iHolder = FIRST_BASEMAN;
    for (int iActor = PITCHER; iActor <= ON_DECK_BATTER; ++iActor)
        Place(iActor, {5.0f * static_cast<float>(iActor), 0, 90}, 0, Actor_GetInfo(iActor).iDefaultTask);
    const Vector3 vTosser = Actor_Get(FIRST_BASEMAN).vPosition;

    Actor_ResetIdleDelays();
    Actor_SendUmpiresToSpots();
    // Fielders are sent again before each step, while the umpires are sent once. The forty seconds
    // must be enough for all actors to leave, and the man with the ball may not move while he
    // tosses it.
    for (int i = 0; i < 1000; ++i) {
        Actor_SendFieldersToSpots();
        Step();
        if (Task_IsToss(Actor_Get(FIRST_BASEMAN).iCurrentTask)) {
            ASSERT_EQ(Actor_Get(FIRST_BASEMAN).vPosition, vTosser);
        }
    }
    // The ball keeps the toss task, so it can still be checked after the tosser has gone.
    EXPECT_TRUE(Task_IsToss(g_ball.iTossTask));
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor)
        EXPECT_FALSE(Actor_Get(iActor).bActive) << iActor;
}

} // namespace
