/*
 * Stages single moments on the base paths and checks how umpires, coaches, the on-deck batter and
 * the manager respond. A test builds a BasePaths field with chosen runners, writes the ball,
 * runner or actor records it needs, makes the call and then compares requested tasks or argument
 * state. Most cases build a fresh field so that nothing carries over, while the safe-signal test
 * keeps one field because the time between calls is what it measures.
 */
#include "support/BasePaths.h"

#include "field/officials/StagedScenes.h"
#include "field/park/ParkWalls.h"
#include "game/Scoring.h"
#include "league/GameDay.h"

#include <gmock/gmock.h>

namespace {

// Reads the task asked for, not the current one, so a call can be checked before any time is run.
int RequestedTask(int iActor)
{
    return Actor_Get(iActor).iRequestedTask;
}

TEST(Umpire, TheUmpireOnTheLineJoinsInAFoulCall)
{
    // Fair ground spans headings 0 to 90. 100 is just past the third-base line and 350 just past
    // the first-base line, while 200 is behind the plate, where neither line umpire joins in.
    const struct {
        float fHeading;
        bool bFirst;
        bool bThird;
    } cases[] = {{200.0f, false, false}, {100.0f, false, true}, {350.0f, true, false}};
    for (const auto& [fHeading, bFirst, bThird] : cases) {
        SCOPED_TRACE(fHeading);
        BasePaths field("---");
        g_ball.vPosition = MATH_HeadingVector(fHeading) * 60.0f;
        Umpire_CallFoulBall();
        EXPECT_EQ(RequestedTask(UMPIRE_HP), TASK_PLATE_UMPIRE_FOUL);
        EXPECT_EQ(RequestedTask(UMPIRE_1B) == TASK_UMPIRE_FOUL, bFirst);
        EXPECT_EQ(RequestedTask(UMPIRE_3B) == TASK_UMPIRE_FOUL, bThird);
        field.Run(4.2f);
        EXPECT_EQ(Actor_Get(UMPIRE_HP).iCurrentTask, TASK_PLATE_UMPIRE_STAND);
        EXPECT_EQ(Actor_Get(UMPIRE_3B).iCurrentTask, TASK_UMPIRE_IDLE);
    }
}

TEST(Umpire, HeSignalsSafeAtMostOnceInTwoSeconds)
{
    BasePaths field("-2-");
    // Waits add up to calls at 0, 1.0, 1.9 and 2.1. The last one signals because the interval
    // counts from the signal at 0; the refused calls do not restart it.
    const struct {
        float fWait;
        bool bSignals;
    } calls[] = {{0.0f, true}, {1.0f, false}, {0.9f, false}, {0.2f, true}};
    for (const auto& [fWait, bSignals] : calls) {
        g_time.fNow += fWait;
        // Back to idle before the call, so a signal left from the previous round cannot pass for a
        // new one.
        Actor_SetTask(UMPIRE_2B, TASK_UMPIRE_IDLE);
        Umpire_CallAtBase(BASE_SECOND, RUNNER_FROM_SECOND);
        EXPECT_EQ(RequestedTask(UMPIRE_2B) != TASK_UMPIRE_IDLE, bSignals) << fWait;
    }
}

TEST(Umpire, OnlyACloseOutThatEndsTheActionIsArgued)
{
    const struct {
        float fShort;
        bool bOthersRunning;
        bool bArgued;
    } cases[] = {{3.0f, false, true}, {5.0f, false, false}, {3.0f, true, false}};
    for (const auto& [fShort, bOthersRunning, bArgued] : cases) {
        BasePaths field(bOthersRunning ? "1-3" : "--3");
        g_aTuning[SIDE_VISITORS].fArgueOnClosePlayPct = 2.0f;
        // The man called out no longer counts as active, so "--3" leaves no other placed runner,
        // while "1-3" still has the man from first and the action goes on.
        Runner_Get(RUNNER_FROM_THIRD).bActive = false;
        Runner_Get(RUNNER_FROM_THIRD).iForcedBase = BASE_HOME;
        Actor_Get(BASERUNNER3).vBodyPosition = {fShort, 0.0f, 0.0f};
        Umpire_CallPlay(RUNNER_FROM_THIRD, OUT_FORCE);

        int iState = 0;
        int iSubstate = 0;
        EXPECT_EQ(Umpire_GetArgumentReturnState(&iState, &iSubstate), bArgued);
        EXPECT_EQ(g_argument.iArmedUmpire, bArgued ? UMPIRE_HP : ACTOR_NONE);
        EXPECT_EQ(g_argument.iArmedArguer, bArgued ? BASERUNNER3 : ACTOR_NONE);
    }
}

TEST(StagedScenes, AnArgumentIsFaceToFaceAcrossTheBase)
{
    BasePaths field("1--");
    Actor_Get(UMPIRE_1B).vPosition = {0.0f, 0.0f, 115.0f};
    EXPECT_EQ(Umpire_GetArguerSide(), -1);
    Umpire_StartArgument(UMPIRE_1B, BASERUNNER1);

    // Both men are moved onto a line through first base at z = 90, three units to either side: the
    // umpire at 93, the runner at 87. Heading 0 points along z, so the runner looks at the umpire.
    EXPECT_LT(MATH_Distance(Actor_Get(UMPIRE_1B).vPosition, {0.0f, 0.0f, 93.0f}), 0.01f);
    EXPECT_LT(MATH_Distance(Actor_Get(BASERUNNER1).vPosition, {0.0f, 0.0f, 87.0f}), 0.01f);
    EXPECT_NEAR(MATH_WrapAngle180(Actor_Get(BASERUNNER1).fHeading), 0.0f, 0.01f);
    EXPECT_EQ(RequestedTask(BASERUNNER1), TASK_RUNNER_ARGUE);
    EXPECT_EQ(Umpire_GetArguerSide(), SIDE_VISITORS);
    Umpire_ClearArgument();
    EXPECT_EQ(Umpire_GetArguerSide(), -1);
}

TEST(Coach, HeReadsTheBallForARunnerComingIntoThird)
{
    constexpr float OUTFIELD_ARM_MPH = 80.0f;
    // He judges a man who has set off for home of his own accord like any other, and a ball that has come back off
    // the wall by the fielder who plays the carom.
    const struct {
        const char* pszPlay;
        // x runs toward third and z toward first, so a negative z as in {200, 0, -16} is foul
        // ground beyond the third-base line.
        Vector3 vBall;
        bool bOffWall;
        int iHolder;
        int iTarget;
        int iFirstTask;
    } cases[] = {
        {"set off for home, third baseman has it", {92, 0, 15}, false, THIRD_BASEMAN, BASE_HOME, TASK_COACH_SLIDE_A},
        {"foul fly", {200, 0, -16}, false, ACTOR_NONE, BASE_THIRD, TASK_COACH_STOP_A},
        {"far from everybody", {20, 0, 420}, false, ACTOR_NONE, BASE_THIRD, TASK_COACH_GO_A},
        {"left fielder has it", {265, 0, 85}, false, LEFT_FIELDER, BASE_THIRD, TASK_COACH_STOP_A},
        {"waiting at the bag", {92, 0, 15}, false, THIRD_BASEMAN, BASE_THIRD, TASK_COACH_SLIDE_A},
        {"off the wall to the left fielder", {250, 0, 95}, true, ACTOR_NONE, BASE_THIRD, TASK_COACH_STOP_A},
        {"set off for home, off the wall to the left fielder",
         {250, 0, 95},
         true,
         ACTOR_NONE,
         BASE_HOME,
         TASK_COACH_STOP_A},
        {"off the wall in the far corner", {330, 0, 10}, true, ACTOR_NONE, BASE_THIRD, TASK_COACH_GO_A},
    };
    for (const auto& [pszPlay, vBall, bOffWall, iHolder, iTarget, iFirstTask] : cases) {
        SCOPED_TRACE(pszPlay);
        BasePaths field("-2-");
        // Minimum and maximum are made equal for both computer and human on every side, so the
        // throwing speed is the same whoever fields the ball.
        for (TuningRecord& tuning : g_aTuning) {
            tuning.fComputerMinThrowMph = tuning.fHumanMinThrowMph = OUTFIELD_ARM_MPH;
            tuning.fComputerMaxThrowMph = tuning.fHumanMaxThrowMph = OUTFIELD_ARM_MPH;
        }
        field.LeaveToPerson();
        field.Pitch();
        Runner_SetAction(RUNNER_FROM_SECOND, RUNNER_ADVANCE, iTarget);
        field.Hit(vBall, 4.0f);
        if (bOffWall) {
            field.Land();
            g_ball.bHitWall = true;
        }
        if (iHolder != ACTOR_NONE) {
            field.GiveBall(iHolder);
        }
        // Stops at the first signal, or after 200 runs of 0.04, which is 8.0 in all. Stopping at
        // once keeps the first task readable before a later one can replace it.
        for (int iStep = 0; iStep < 200 && !g_coaches.abSignalled[RUNNER_FROM_SECOND]; ++iStep) {
            field.Run(0.04f);
        }
        // Either of two neighboring task values is accepted, so the A task of a signal must stay
        // directly before its partner in the enum.
        EXPECT_THAT(RequestedTask(BASE_COACH_3B), testing::AnyOf(iFirstTask, iFirstTask + 1));
    }
}

TEST(OnDeck, OnlyANormalGameHasAnOnDeckBatterOrAManagerOnTheField)
{
    const struct {
        GameMode iMode;
        bool bOnField;
    } cases[] = {{GAME_MODE_NORMAL, true},
                 {GAME_MODE_HOME_RUN_DERBY, false},
                 {GAME_MODE_BATTING_PRACTICE, false},
                 {GAME_MODE_PITCHING_PRACTICE, false}};
    for (const auto& [iMode, bOnField] : cases) {
        SCOPED_TRACE(iMode);
        BasePaths field("---");
        g_pGame->iMode = iMode;
        // Both start active, so a false result afterwards must come from the placing call.
        Actor_Get(ON_DECK_BATTER).bActive = Actor_Get(MANAGER).bActive = true;
        g_pGame->state = {.iState = ATBAT_PRE_AT_BAT, .bEntered = true};
        Actor_PlaceOnDeckBatter();
        EXPECT_EQ(Actor_Get(ON_DECK_BATTER).bActive, bOnField);
        EXPECT_EQ(Actor_Get(MANAGER).bActive, bOnField);
    }
}

TEST(OnDeck, EveryCircleLiesInFoulGroundInsideTheWalls)
{
    BasePaths field("---");
    for (int iStadium = 0; iStadium < STADIUM_COUNT; ++iStadium) {
        g_iStadium = iStadium;
        // The fair and wall checks take no park number and so depend on the park set up here,
        // which has to match the iStadium handed to Actor_GetOnDeckCircle.
        Stadium_SetupForGame(false);
        for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
            const Vector3 vCircle = Actor_GetOnDeckCircle(iStadium, iSide);
            EXPECT_FALSE(Stadium_IsFair(vCircle.x, 0.0f, vCircle.z));
            EXPECT_TRUE(Stadium_IsInsideWalls(vCircle.x, 0.0f, vCircle.z)) << "park " << iStadium;
        }
    }
}

} // namespace
