/*
 * Drives a running game through pad 0 and checks how the defense answers a person's fielding
 * input. The fixture sets the pad's side, the team's manager and the view; a test then puts a ball
 * in play, feeds input through Press or Hold, which advance the game themselves, and reads the
 * global fielding, ball and actor records. Those records change with every step, so the order and
 * number of steps are part of what is tested.
 */
#include "field/fielders/HumanFielding.h"
#include "Ballgame.h"
#include "field/park/ParkWalls.h"
#include "game/Pads.h"
#include "game/StepInputs.h"

namespace {

/// A person plays the field on pad 0, looking out to center.
class HumanFielding : public testing::Test {
protected:
    // The game member is already constructed when this runs, so these values are laid over what
    // its constructor left.
    void SetUp() override
    {
        TeamBlock& team = *g_pGame->pFielding;
        team.iManagedBy = MANAGED_BY_HUMAN;
        team.iPad = 0;
        g_aPads[0] = {.iSide = SIDE_HOME};
        Game_SetStepInputs({.fViewHeading = 45.0f});
    }

    // Clears the side's whole button map first, so the button can mean nothing but iAction. The
    // step sees the trigger once; trigger and directions are then released, but the mapping stays.
    void Press(GameAction iAction, std::uint32_t iDirections = 0)
    {
        g_aActionMaps[SIDE_HOME] = {};
        g_aActionMaps[SIDE_HOME].aiButtons[iAction] = PAD_BUTTON_1;
        g_aPads[0].iTriggered = PAD_BUTTON_1;
        g_aPads[0].iHeld = iDirections;
        game.Step();
        g_aPads[0].iTriggered = g_aPads[0].iHeld = 0;
    }

    // Directions stay held after the return. Hold(0, n) lets go of them and passes time.
    void Hold(std::uint32_t iDirections, int nSteps)
    {
        g_aPads[0].iHeld = iDirections;
        for (int i = 0; i < nSteps; ++i) {
            game.Step();
        }
    }

    /// The computer gets the shortstop in front of the ball; he is still catching it.
    void FieldGrounder()
    {
        g_pGame->pFielding->bAssistFielding = true;
        game.BatTo(RESULT_GROUND_OUT, 57, 40, 0.4f);
        ASSERT_TRUE(game.StepUntil([] { return g_ball.iPhase == BALL_HELD; }));
        ASSERT_FALSE(Fielder_IsFree(SHORTSTOP));
    }

    Ballgame game{"---"};
};

} // namespace

TEST_F(HumanFielding, ThrowAskedForDuringTheCatchIsMadeAfterIt)
{
    FieldGrounder();
    // The pad is released after one step, so the later throw to second can come only from a
    // remembered request.
    Press(ACTION_THROW, PAD_UP);
    EXPECT_FALSE(g_ball.bDetached);
    ASSERT_TRUE(game.StepUntil([] { return g_ball.bDetached; }));
    EXPECT_EQ(g_fielders.iBaseThrownTo, BASE_SECOND);
}

TEST_F(HumanFielding, HolderWaitsForHisOrdersAndTakesBaseButtons)
{
    g_pGame->pFielding->bAltThrowingControls = true;
    FieldGrounder();
    Hold(0, 15);
    EXPECT_FALSE(g_ball.bDetached);
    Press(ACTION_THROW_FIRST);
    EXPECT_EQ(g_fielders.iBaseThrownTo, BASE_FIRST);
}

TEST_F(HumanFielding, RunToBaseGoesOnUntilANewDirectionIsPressed)
{
    FieldGrounder();
    Hold(0, 15);
    Press(ACTION_RUN_TO_BASE, PAD_LEFT);
    Hold(PAD_LEFT, 5);
    Hold(0, 5);
    EXPECT_EQ(Actor_Get(SHORTSTOP).vMoveTarget, BaseTable[BASE_THIRD]);

    // A newly pressed direction ends the run; up then heads him along the 45 degree view.
    Hold(PAD_UP, 1);
    EXPECT_EQ(g_humanFielding.iThrowState, HUMAN_THROW_NONE);
    EXPECT_NEAR(Actor_Get(SHORTSTOP).fHeading, 45.0f, 0.1f);
}

TEST_F(HumanFielding, ChaserGoesOnlyWhereHeIsSteeredAndStopsAtTheWall)
{
    game.BatTo(RESULT_FLY_OUT, 45, 280, 9.0f);
    Hold(0, 25);
    const Vector3& vFielder = Actor_Get(CENTER_FIELDER).vPosition;
    EXPECT_EQ(vFielder, g_defense.avSpots[CENTER_FIELDER]);

    Hold(PAD_UP, 125);
    EXPECT_NEAR(Fielder_GetDistanceToWall(CENTER_FIELDER), 3.5f, 0.6f);
    EXPECT_TRUE(Fielder_IsStanding(CENTER_FIELDER));
}

TEST_F(HumanFielding, PadTurnsWithTheHeadingThatTheStepIsHanded)
{
    // Up runs him the way the view looks, left a quarter turn toward third from there, and so on round.
    const struct {
        float fViewHeading;
        std::uint32_t iDirections;
        float fRun;
    } cases[] = {{45, PAD_UP, 45},    {90, PAD_RIGHT, 0},           {45, PAD_DOWN, 225},
                 {300, PAD_LEFT, 30}, {0, PAD_UP | PAD_RIGHT, 315}, {200, PAD_DOWN | PAD_LEFT, 335}};
    game.BatTo(RESULT_FLY_OUT, 45, 280, 9.0f);
    Hold(0, 25);
    // Left adds 90 to the view and right takes 90 off: 300 + 90 wraps to 30, and down-left from
    // 200 is 200 + 135 = 335.
    for (const auto& [fViewHeading, iDirections, fRun] : cases) {
        Game_SetStepInputs({.fViewHeading = fViewHeading});
        Hold(iDirections, 1);
        const ActorRecord& fielder = Actor_Get(CENTER_FIELDER);
        EXPECT_NEAR(MATH_WrapAngle180(MATH_Heading(fielder.vMoveTarget - fielder.vPosition) - fRun), 0.0f, 0.5f)
            << "view " << fViewHeading << ", pad " << iDirections;
    }
}

TEST_F(HumanFielding, SwitchPicksTheNextNearestToTheLandingSpot)
{
    // Heading 53 lies on third's side of center at 45, which makes the left fielder next nearest.
    game.BatTo(RESULT_FLY_OUT, 53, 290, 5.0f);
    Hold(0, 10);
    ASSERT_EQ(Fielder_GetChaser(), CENTER_FIELDER);
    Press(ACTION_SWITCH_FIELDER);
    EXPECT_EQ(Fielder_GetChaser(), LEFT_FIELDER);
    EXPECT_EQ(g_fielders.aAssignments[CENTER_FIELDER].iKind, ASSIGN_SUPPORT);
}

TEST_F(HumanFielding, DiagonalMeansTheBaseThatARunnerIsMakingFor)
{
    EXPECT_EQ(Defense_PadToBase(PAD_DIR_DOWN_RIGHT).iBase, 0);
    FieldGrounder();
    EXPECT_EQ(Defense_PadToBase(PAD_DIR_DOWN_RIGHT).iBase, BASE_FIRST);
    EXPECT_EQ(Defense_PadToBase(PAD_DIR_DOWN_RIGHT).iSecondBase, 0);
    EXPECT_EQ(Defense_PadToBase(PAD_DIR_UP_LEFT).iBase, BASE_THIRD);
}
