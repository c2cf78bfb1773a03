#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "game/Batter.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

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
    Sightings pitch, battedBall, walkUp;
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
                walkUp.Add(Actor_Get(BATTER).vPosition);
            }
        }
    }
    EXPECT_GT(pitch.Share(), 0.98);
    EXPECT_GT(battedBall.Share(), 0.9);
    EXPECT_GT(walkUp.Share(), 0.9);
}
