/*
 * Checks what fielders do with a live ball: whether they reach, catch or bobble it, how they
 * throw, and which runners their touches and tags retire. Each test builds a LiveBall, overwrites
 * the global ball, actor, runner and tuning records for one situation, makes the call under test
 * and reads those globals back. Whatever differs from the calm, errorless defaults has to be set
 * after LiveBall is built, since its constructor writes them. Throws are the part that needs time
 * to pass, so those tests step the ball until it is caught or comes to the ground.
 */
#include "field/ball/Catches.h"
#include "field/ball/LiveBall.h"
#include "field/ball/Throws.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"

#include <algorithm>

namespace {

// On the third base side of the infield, x running toward third and z toward first. It is about
// 108 ft from first, so the throw there takes real flight time.
constexpr Vector3 SHORTSTOPS_SPOT = {105.0f, 0.0f, 65.0f};

/// A grounder that the shortstop has in his hand, with the first baseman on the bag.
void FieldGrounder(LiveBall& field)
{
    // Driven and landed first, so that it counts as a batted ball that has touched the ground and
    // the batter can be forced.
    field.Drive({20.0f, 0.0f, 12.0f}, 0.3f);
    field.Land();
    // Hand both places a man and gives him the ball, so the order matters: the shortstop comes
    // second and ends up as the holder. Swapped, the first baseman would already hold it on the
    // bag.
    field.Hand(FIRST_BASEMAN, BaseTable[BASE_FIRST]);
    field.Hand(SHORTSTOP, SHORTSTOPS_SPOT);
    g_fielders.iCoverFielder = FIRST_BASEMAN;
}

} // namespace

// Each pair of rows brackets a limit. Standing, 5.9 ft ahead is 3.9 ft from the glove and within
// the radius, while 6.1 ft is 4.1 ft away and out. The height he reaches shrinks toward the edge:
// 8.4 ft is caught right at the glove, but 6.7 ft is missed at 5.9 ft ahead. A dive gives up high
// balls and a leap gives up low ones.
TEST(Catches, ReachDependsOnHeightAndOnWhatHeIsDoing)
{
    // He faces +z from the origin, so his glove is 2 ft ahead; the catch radius is 4 ft. The ball crosses in front.
    const struct {
        int iTask;
        float fAhead, fHeight;
        bool bCaught;
    } cases[] = {
        {TASK_FIELDER_READY, 2.0f, 8.4f, true},  {TASK_FIELDER_READY, 5.9f, 6.4f, true},
        {TASK_FIELDER_READY, 5.9f, 6.7f, false}, {TASK_FIELDER_READY, 6.1f, 3.0f, false},
        {TASK_DIVE, 5.4f, 3.4f, true},           {TASK_DIVE, 2.0f, 3.6f, false},
        {TASK_LEAP, 3.9f, 6.9f, true},           {TASK_LEAP, 2.0f, 2.9f, false},
    };
    LiveBall field;
    Actor_Place(SHORTSTOP, nullptr, {}, 0.0f, TASK_FIELDER_READY);
    for (const auto& [iTask, fAhead, fHeight, bCaught] : cases) {
        Actor_Get(SHORTSTOP).iCurrentTask = iTask;
        // Both ends of the step are 5 ft to the side, outside the 4 ft radius, so a catch is found
        // only if the path between the two positions is tested and not just where the ball is now.
        g_ball.vLastPosition = {-5.0f, fHeight, fAhead};
        g_ball.vPosition = {5.0f, fHeight, fAhead};
        EXPECT_EQ(Ball_IsWithinReach(SHORTSTOP), bCaught) << "task " << iTask << ", " << fAhead << ", " << fHeight;
    }
}

// All three rows have errors made as likely as the tuning allows, so what separates them is the
// chance itself: a hard ball to a man on his feet is bobbled and charged, a diver bobbles without
// a charge, and a slow roller is held.
TEST(Catches, OnlyAnOrdinaryChanceIsAnErrorAndItCostsHimASecond)
{
    const struct {
        const char* pszName;
        int iTask;
        float fSpeed;
        CatchResult iResult;
        BallErrorKind iError;
    } cases[] = {
        {"on his feet", TASK_FIELDER_RUN, 60.0f, CATCH_BOBBLED, BALL_ERROR_FIELDING},
        {"diving", TASK_DIVE, 60.0f, CATCH_BOBBLED, BALL_ERROR_NONE},
        {"slow roller", TASK_FIELDER_RUN, 12.0f, CATCH_MADE, BALL_ERROR_NONE},
    };
    for (const auto& chance : cases) {
        SCOPED_TRACE(chance.pszName);
        LiveBall field;
        // LiveBall turns errors off, so they are switched on again after it is built.
        g_pGame->settings.bErrors = 1;
        g_aTuning[SIDE_HOME].fFieldingErrorMultiplier = 100.0f;
        Actor_Get(SHORTSTOP).iCurrentTask = chance.iTask;
        g_fielders.afLastBusyTime[SHORTSTOP] = g_time.fNow;
        g_ball.iPhase = BALL_ON_GROUND;
        g_ball.iHolder = ACTOR_NONE;
        g_ball.vPosition = g_ball.vLastPosition = SHORTSTOPS_SPOT;
        g_ball.vVelocity = {chance.fSpeed, 0.0f, 0.0f};

        EXPECT_EQ(Ball_TryCatch(SHORTSTOP), chance.iResult);
        EXPECT_EQ(g_ball.iErrorKind, chance.iError);
        // Still short of a full second after the bobble, so he may not try again even though the
        // ball has not been moved away from him. The man who held the roller goes on reporting a
        // catch.
        g_time.fNow += 0.9f;
        EXPECT_EQ(Ball_TryCatch(SHORTSTOP), chance.iResult == CATCH_MADE ? CATCH_MADE : CATCH_NONE);
    }
}

TEST(Catches, AnOutfielderKeepsAHopThatHeBobblesInFrontOfHimWhenItComesAtHim)
{
    // A hop at 100 ft a second, bobbled, goes right through him at its own speed, bounces off him any way at 10 to
    // 40 ft a second, or squirts on past him at 35 to 55; an outfielder who faces it has his body behind it, and it
    // drops at his feet instead, a few feet a second. One that he chases with his back to it squirts on.
    constexpr float HOP_SPEED = 100.0f;
    // How a bobble comes off him is drawn at random, so each row repeats it often enough for every
    // outcome open to that fielder to turn up.
    constexpr int BOBBLES = 200;
    const struct {
        const char* pszName;
        int iFielder;
        bool bFacingIt, bSquirtsPast;
    } cases[] = {
        {"shortstop", SHORTSTOP, true, true},
        {"second baseman", SECOND_BASEMAN, true, true},
        {"center fielder coming in", CENTER_FIELDER, true, false},
        {"left fielder coming in", LEFT_FIELDER, true, false},
        {"center fielder going back", CENTER_FIELDER, false, true},
    };
    for (const auto& [pszName, iFielder, bFacingIt, bSquirtsPast] : cases) {
        SCOPED_TRACE(pszName);
        LiveBall field;
        g_pGame->settings.bErrors = 1;
        g_aTuning[SIDE_HOME].fFieldingErrorMultiplier = 100.0f;
        const Vector3 vGlove = Actor_Get(iFielder).vBodyPosition;
        // A level velocity pointing from home plate through the fielder, scaled to exactly
        // HOP_SPEED. Dividing by the ground length needs a man who isn't standing on the plate.
        const Vector3 vHop = Vector3{vGlove.x, 0.0f, vGlove.z} * (HOP_SPEED / MATH_GroundLength(vGlove));
        int nThrough = 0, nSquirtedPast = 0, nAtHisFeet = 0;
        for (int iBobble = 0; iBobble < BOBBLES; ++iBobble) {
            // Time has to move on between tries, or the wait that follows a bobble would turn the
            // next one into CATCH_NONE. The rest of the state is put back because a bobble changes
            // the ball.
            g_time.fNow += 2.0f;
            Actor_Get(iFielder).iCurrentTask = TASK_FIELDER_RUN;
            // Facing against the hop's direction means he looks at the ball; facing along it means
            // he has his back to it.
            Actor_Get(iFielder).fHeading = MATH_Heading(bFacingIt ? -vHop : vHop);
            g_fielders.afLastBusyTime[iFielder] = g_time.fNow;
            g_ball.iErrorKind = BALL_ERROR_NONE;
            g_ball.iPhase = BALL_ON_GROUND;
            g_ball.iHolder = ACTOR_NONE;
            g_ball.vPosition = g_ball.vLastPosition = vGlove + MATH_HeadingVector(Actor_Get(iFielder).fHeading);
            g_ball.vVelocity = vHop;
            ASSERT_EQ(Ball_TryCatch(iFielder), CATCH_BOBBLED);
            const float fSpeed = MATH_GroundLength(g_ball.vVelocity);
            // Exact equality is meant: a ball that goes through him keeps its velocity untouched,
            // and any other outcome gives it a new speed.
            nThrough += fSpeed == MATH_GroundLength(vHop);
            // Counts only the part of the squirt range that a bounce off him can't reach. A ball
            // at 38 ft a second could be either, so it is left out.
            nSquirtedPast += fSpeed > 40.0f && fSpeed <= 55.0f;
            // Bounces start at 10 ft a second, so anything slower must have dropped at his feet.
            nAtHisFeet += fSpeed < 10.0f;
        }
        EXPECT_GT(nThrough, 0);
        EXPECT_EQ(nSquirtedPast > 0, bSquirtsPast);
        EXPECT_EQ(nAtHisFeet > 0, !bSquirtsPast);
    }
}

// Speeds are in feet per second: the top arm's 90 mph is 90 * 5280 / 3600 = 132. The easy motion
// gives 80 percent of that, 105.6, and the catcher with an arm of 0.5 gives 70 percent, 92.4.
TEST(Throws, SpeedFollowsArmMotionAndPosition)
{
    LiveBall field;
    for (PlayerRecord& player : g_pGame->pFielding->Players()) {
        player.fArm = 10.0f;
        player.fCatcherArm = 0.5f;
    }
    Actor_Get(PITCHER).pPlayer->iMainPosition = POSITION_PITCHER;
    // Arms of 1 to 10 throw 62 to 90 mph.
    EXPECT_NEAR(Ball_GetThrowSpeed(THROW_TYPE_OVERHAND, SHORTSTOP), 132.0f, 0.1f);
    EXPECT_NEAR(Ball_GetThrowSpeed(THROW_TYPE_EASY_A, SHORTSTOP), 105.6f, 0.1f);
    EXPECT_NEAR(Ball_GetThrowSpeed(THROW_TYPE_OVERHAND, PITCHER), 104.6f, 0.1f);
    EXPECT_NEAR(Ball_GetThrowSpeed(THROW_TYPE_OVERHAND, CATCHER), 92.4f, 0.1f);
}

TEST(Throws, AThrowReachesFirstWhenEstimatedAndForcesTheBatter)
{
    LiveBall field;
    FieldGrounder(field);
    const ThrowRequest request{.vTarget = BaseTable[BASE_FIRST]};
    // The estimate must not draw from the play's random stream, or merely asking how long a throw
    // would take would change what happens next.
    const std::uint32_t uRandom = RANDOM_GetState(RANDOM_PLAY);
    const float fDue = g_time.fNow + Ball_EstimateThrowTime(request);
    EXPECT_EQ(RANDOM_GetState(RANDOM_PLAY), uRandom);

    EXPECT_FALSE(Ball_ThrowTo(request));
    ASSERT_TRUE(field.StepUntil([] { return g_ball.iHolder == FIRST_BASEMAN; }));
    // The ball moves in steps of 0.04 seconds (500 of them make StepUntil's twenty seconds), so
    // the catch can be seen up to a step after it was due.
    EXPECT_NEAR(g_time.fNow, fDue, 0.06f);
    EXPECT_LT(MATH_Distance(g_ball.vPosition, {0.0f, THROW_TARGET_HEIGHT_FT, 90.0f}), 5.0f);
    EXPECT_EQ(g_pGame->iOuts, 1);
    EXPECT_EQ(field.CountEvents(EVENT_FORCE_OUT), 1);
}

TEST(BasePlays, ARunnerTaggedOnHisWayIsOutAtTheBaseHeHadToReach)
{
    // On a grounder the man from first must make second; tagged a few steps off first he is forced at second.
    LiveBall field("1--");
    FieldGrounder(field);
    Runner_ComputeForces();
    const RunnerRecord& runner = Runner_Get(RUNNER_FROM_FIRST);
    ASSERT_EQ(runner.iForcedBase, BASE_SECOND);
    // A fifth of the path, 18 ft from the bag. The first baseman follows him there, so he isn't
    // touching first and the only out to be had is the tag.
    const Vector3 vOffFirst = BaseTable[BASE_FIRST] + (BaseTable[BASE_SECOND] - BaseTable[BASE_FIRST]) * 0.2f;
    Actor_Get(runner.iActor).vPosition = Actor_Get(runner.iActor).vBodyPosition = vOffFirst;
    field.Hand(FIRST_BASEMAN, vOffFirst + Vector3{0.0f, 0.0f, 1.5f});
    ASSERT_TRUE(Ball_CheckBasePlays());

    EXPECT_EQ(g_pGame->iOuts, 1);
    // The newest entry in the log; there is one because the play above has just recorded the out.
    const GameEvent& out = g_eventLog.aEvents[g_eventLog.nEvents - 1];
    EXPECT_EQ(out.iType, EVENT_FORCE_OUT);
    EXPECT_EQ(out.iValue, BASE_SECOND) << "not at first, where he was tagged";
    EXPECT_EQ(out.idPlayerB, Actor_Get(runner.iActor).pPlayer->id);
}

// The same 2.5 ft that lets a forced runner by is close enough to tag the batter, while at 1.5 ft
// the forced man is out too.
TEST(BasePlays, AForcedManGivesAFielderWithTheBallABerthOnHisWayAndTheBatterCannot)
{
    // A tag on the way ahead of the double play would make a triple play of a common grounder.
    const struct {
        int iRunner;
        int iHolder;
        float fFeet;
        bool bTagged;
    } cases[] = {
        {RUNNER_FROM_SECOND, SHORTSTOP, 2.5f, false},
        {RUNNER_FROM_SECOND, SHORTSTOP, 1.5f, true},
        {BATTER_RUNNER, FIRST_BASEMAN, 2.5f, true},
    };
    for (const auto& [iRunner, iHolder, fFeet, bTagged] : cases) {
        SCOPED_TRACE(testing::Message() << "runner " << iRunner << " at " << fFeet << " ft");
        LiveBall field("12-");
        FieldGrounder(field);
        Runner_ComputeForces();
        const RunnerRecord& runner = Runner_Get(iRunner);
        const int iFrom = runner.iBase;
        // Well away from both bags, so touching a base can't account for an out. The offset in x
        // is square to the path from second to third and to the one from home to first, so it is
        // the full distance between the two men.
        const Vector3 vOnHisWay = BaseTable[iFrom] + (BaseTable[iFrom + 1] - BaseTable[iFrom]) * 0.4f;
        Actor_Get(runner.iActor).vPosition = Actor_Get(runner.iActor).vBodyPosition = vOnHisWay;
        field.Hand(iHolder, vOnHisWay + Vector3{fFeet, 0.0f, 0.0f});
        Ball_CheckBasePlays();
        EXPECT_EQ(g_pGame->iOuts, bTagged ? 1 : 0);
    }
}

TEST(BasePlays, TwoMenOnFirstAfterAGrounderLeaveItToTheBatterAndTheForcedManIsOutAtSecond)
{
    LiveBall field("1--");
    FieldGrounder(field);
    // Puts the batter on first beside the man who started there. Forces are computed only after
    // this, from where both now stand.
    for (const int iRunner : {BATTER_RUNNER, RUNNER_FROM_FIRST}) {
        Runner_Get(iRunner).iBase = Runner_Get(iRunner).iTargetBase = BASE_FIRST;
        Actor_Get(Runner_Get(iRunner).iActor).vPosition = BaseTable[BASE_FIRST];
    }
    Runner_ComputeForces();
    // Both men are noted before Play_Update settles the play, so the checks below compare with who
    // they were going in.
    const int idForced = Actor_Get(Runner_Get(RUNNER_FROM_FIRST).iActor).pPlayer->id;
    const PlayerRecord* pBatter = Actor_Get(Runner_Get(BATTER_RUNNER).iActor).pPlayer;
    // The play has settled with the ball in the first baseman's hand.
    g_pGame->state.iNextState = g_pGame->state.iState = ATBAT_TAKE_BASE;
    g_flow = {};
    Play_Update(g_pGame);

    EXPECT_EQ(g_pGame->iOuts, 1);
    EXPECT_EQ(g_pGame->apRunners[0], pBatter);
    ASSERT_EQ(field.CountEvents(EVENT_FORCE_OUT), 1);
    const auto events = EventLog_GetEvents();
    // Searches by event type. The count asserted above guarantees a match, so the iterator can be
    // dereferenced.
    const auto out = std::ranges::find(events, EVENT_FORCE_OUT, &GameEvent::iType);
    EXPECT_EQ(out->iValue, BASE_SECOND);
    EXPECT_EQ(out->idPlayerB, idForced);
}

// The charge goes to whoever spoiled the play: the shortstop for a wild throw, the first baseman
// for one he drops. The throwing multiplier is high in both passes, so a throw already marked as
// dropped is not charged as wild as well.
TEST(Throws, AWildOrDroppedThrowIsAnErrorAndLeavesTheBallLoose)
{
    for (const bool bDropped : {false, true}) {
        LiveBall field;
        g_pGame->settings.bErrors = 1;
        g_aTuning[SIDE_HOME].fThrowingErrorMultiplier = 100.0f;
        FieldGrounder(field);
        // Has to be set before the throw is made, since it describes the throw about to be
        // launched.
        g_ball.bDroppedThrow = bDropped;
        Ball_ThrowTo({.vTarget = BaseTable[BASE_FIRST]});
        ASSERT_TRUE(field.StepUntil([] { return g_ball.iPhase == BALL_ON_GROUND; }));
        EXPECT_EQ(g_ball.iHolder, ACTOR_NONE);
        EXPECT_EQ(g_ball.iErrorKind, bDropped ? BALL_ERROR_CATCHING : BALL_ERROR_THROWING);
        EXPECT_EQ(g_ball.errorReport.iFielder, bDropped ? FIRST_BASEMAN : SHORTSTOP);
        EXPECT_EQ(g_pGame->iOuts, 0);
    }
}

TEST(Throws, OnlyAThrowTooLongToCarryIsRelayed)
{
    // The center fielder stands equally far along x and z, so a depth of 150 is a throw home of
    // about 212 ft and a depth of 300 one of about 424 ft.
    for (const auto& [fDepth, bRelayed] : {std::pair{150.0f, false}, {300.0f, true}}) {
        LiveBall field("1--");
        field.Hand(SHORTSTOP, {0.55f * fDepth, 0.0f, 0.55f * fDepth});
        // Comes after the shortstop's call so that the center fielder has the ball.
        field.Hand(CENTER_FIELDER, {fDepth, 0.0f, fDepth});
        g_fielders.iCutoffMan = SHORTSTOP;
        EXPECT_EQ(Ball_ThrowTo({.vTarget = HOME_PLATE, .iKind = THROW_SOONEST}), bRelayed);
        // Home plate has x = 0, while the cutoff man for the deep throw waits at x = 165, so x
        // alone tells where the ball was sent.
        EXPECT_FLOAT_EQ(g_fielders.vThrowTarget.x, bRelayed ? 0.55f * fDepth : 0.0f);
    }
}

// The turn has to be taken the short way round: 10 - 350 is -340, which is really 20 degrees.
// Unwrapped, it would look like a throw far off to one side.
TEST(Throws, TheMotionSuitsTheTurnAcrossHeadingZero)
{
    // Facing 350 with the target at 10, he throws straight ahead.
    LiveBall field;
    field.Hand(SHORTSTOP, {});
    Actor_Get(SHORTSTOP).fHeading = 350.0f;
    Actor_Get(SHORTSTOP).iCurrentTask = TASK_DIVE;
    Ball_ThrowTo({.vTarget = MATH_HeadingVector(10.0f) * 100.0f});
    EXPECT_EQ(Actor_Get(SHORTSTOP).iRequestedTask, TASK_THROW_FROM_KNEES_AHEAD);
}

// Holding the ball on the bag would normally retire a batter on his way to first. With two out
// beforehand, a wrong force would show as a third.
TEST(BasePlays, ABatterWhoHasWalkedCannotBeForcedAtFirst)
{
    LiveBall field("1-3", 2);
    g_pGame->iBalls = 4;
    field.Hand(FIRST_BASEMAN, BaseTable[BASE_FIRST]);
    Runner_OrderAll(ORDER_BALL_FOUR);
    EXPECT_FALSE(Ball_CheckBasePlays());
    EXPECT_EQ(g_pGame->iOuts, 2);
}

TEST(BasePlays, ATagRetiresARunnerOffBaseButNotAfterTheThirdOut)
{
    for (const int iOuts : {0, 3}) {
        LiveBall field("1--", iOuts);
        // Two feet from the runner with the ball, but the runner is still on his base, so there is
        // no out. Below they are two feet apart again, and only his being off the bag has changed.
        field.Hand(FIRST_BASEMAN, {2.0f, 0.0f, 90.0f});
        EXPECT_FALSE(Ball_CheckBasePlays());

        Actor_Get(BASERUNNER1).vPosition = Actor_Get(BASERUNNER1).vBodyPosition = {12.0f, 0.0f, 90.0f};
        field.Hand(FIRST_BASEMAN, {10.0f, 0.0f, 90.0f});
        EXPECT_EQ(Ball_CheckBasePlays(), iOuts == 0);
        EXPECT_EQ(field.CountEvents(EVENT_PICKED_OFF), iOuts == 0 ? 1 : 0);
    }
}
