#include "presentation/camera/Director.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "game/Batter.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/Shots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace {

/// Of some steps, how many showed a point within the picture's width.
struct Sightings {
    int nSteps = 0, nSeen = 0;

    void Add(const Vector3& vPoint)
    {
        const float fOffAxis = MATH_WrapAngle180(MATH_Heading(vPoint - Camera_GetPosition()) - Camera_GetHeading());
        ++nSteps;
        nSeen += std::abs(fOffAxis) < Camera_GetFov() / 2.0f;
    }

    double Share() const { return static_cast<double>(nSeen) / nSteps; }
};

} // namespace

TEST(Director, TheCameraIsOnWhatMatters)
{
    Sightings pitch, battedBall;
    int nWalkUpSteps = 0;
    for (int iGame = 0; iGame < 4; ++iGame) {
        ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, iGame)));
        while (!g_flow.bGameOver) {
            Game_Frame();
            const Vector3& vCamera = Camera_GetPosition();
            ASSERT_TRUE(std::isfinite(vCamera.x + vCamera.y + vCamera.z + Camera_GetHeading() + Camera_GetPitch()));
            ASSERT_GT(vCamera.y, 0.0f);
            const int iState = g_pGame->state.iState;
            if (iState == ATBAT_POST_PITCH && g_ball.iPhase == BALL_PITCH) {
                pitch.Add(Actor_Get(PITCHER).vPosition);
            } else if (iState == ATBAT_POST_PITCH && g_ball.iPhase == BALL_IN_AIR && g_ball.bLandingInsidePark) {
                battedBall.Add(g_ball.vPosition);
            } else if (iState == ATBAT_PRE_AT_BAT && g_batter.bWalkUpShown && !g_batter.bWalkUpDone) {
                // The batter walks into a fixed picture of the plate.
                ++nWalkUpSteps;
                ASSERT_TRUE(Camera_GetHeading() == 175.0f || Camera_GetHeading() == 275.0f) << Camera_GetHeading();
                ASSERT_EQ(std::tuple(vCamera.x, vCamera.y, vCamera.z, Camera_GetPitch()), std::tuple(10, 4, 10, 90));
            }
        }
    }
    EXPECT_GT(pitch.Share(), 0.98);
    EXPECT_GT(battedBall.Share(), 0.9);
    EXPECT_GT(nWalkUpSteps, 0);
}

TEST(Director, TheBlimpViewMakesTheFieldersWatchFromOverheadUntilItChangesBack)
{
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, 0)));
    const auto styleAfter = [](int iBattingView) {
        g_pGame->pBatting->iBattingCamera = iBattingView;
        Camera_PickPlayStyle();
        return g_pGame->pFielding->iFieldingCamera;
    };
    constexpr int OVERHEAD = 5;
    g_pGame->pFielding->iFieldingCamera = 3;
    EXPECT_EQ(styleAfter(BATTING_VIEW_BLIMP), OVERHEAD);
    EXPECT_EQ(styleAfter(BATTING_VIEW_BLIMP), OVERHEAD);
    EXPECT_EQ(styleAfter(BATTING_VIEW_MEDIUM), 3);
    EXPECT_EQ(styleAfter(BATTING_VIEW_MEDIUM), 3);
}

namespace {

/// Steps of a quarter second that the list runs before it has ended.
int StepsToRun(const std::vector<int>& list)
{
    g_time.fStep = 0.25f;
    int nSteps = 0;
    for (bool bEnded = Camera_RunShotList(list, true); !bEnded && nSteps < 100; ++nSteps)
        bEnded = Camera_RunShotList(list, false);
    return nSteps;
}

} // namespace

TEST(ShotList, HoldsLastASecondAndSkipsJumpExactlyTheirWords)
{
    const struct {
        std::vector<int> list;
        int nSteps;
    } cases[] = {
        {{SHOT_HOLD, SHOT_LIST_END}, 4},
        {{SHOT_HOLD, SHOT_HOLD, SHOT_LIST_END}, 8},
        {{SHOT_LIST_SKIP, 1, SHOT_HOLD, SHOT_LIST_END}, 0},
        {{SHOT_LIST_SKIP, 2, SHOT_HOLD, SHOT_HOLD, SHOT_HOLD, SHOT_LIST_END}, 4},
        {{SHOT_STAND_STILL, SHOT_HOLD, SHOT_LIST_END}, 5},
        {{SHOT_LIST_END, SHOT_HOLD}, 0},
    };
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, 0)));
    for (const auto& [list, nSteps] : cases)
        EXPECT_EQ(StepsToRun(list), nSteps) << "list of " << list.size() << " words starting " << list[0];
}

TEST(ShotList, AMaybeRunsOrSkipsAllOfItsWords)
{
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, 0)));
    std::set<int> outcomes;
    for (int i = 0; i < 40; ++i)
        outcomes.insert(StepsToRun({SHOT_LIST_MAYBE, 2, SHOT_HOLD, SHOT_HOLD, SHOT_HOLD, SHOT_LIST_END}));
    EXPECT_EQ(outcomes, (std::set<int>{4, 12}));
}

TEST(ShotList, DueUpShotsSkipThemselvesForADesignatedHitter)
{
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, 0)));
    TeamBlock& team = *g_pGame->pFielding;
    team.iBatter = 8;
    team.aLineup[8].iPosition = POSITION_SHORTSTOP;
    team.aLineup[0].iPosition = POSITION_CENTER_FIELD;
    team.aLineup[1].iPosition = POSITION_CATCHER;
    int aiActors[3];
    EXPECT_FALSE(Camera_FindDueUpFielders(aiActors));
    EXPECT_EQ(aiActors[0], SHORTSTOP);
    EXPECT_EQ(aiActors[1], CENTER_FIELDER);
    EXPECT_EQ(aiActors[2], CATCHER);
    EXPECT_EQ(StepsToRun({SHOT_SECOND_DUE_UP, SHOT_LIST_END}), 1);

    team.aLineup[1].iPosition = POSITION_DH;
    EXPECT_TRUE(Camera_FindDueUpFielders(aiActors));
    EXPECT_EQ(StepsToRun({SHOT_FIRST_DUE_UP, SHOT_HOLD, SHOT_LIST_END}), 5);
}
