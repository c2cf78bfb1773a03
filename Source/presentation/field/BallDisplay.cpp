/*
 * Turns, places and scales the ball's model. The orient calls, made when a pitch or throw is
 * released or the ball bounces, set its starting pose and its spin rates; Ball_UpdateSpin turns
 * the rates into steps for the frame, and Ball_PlaceModel applies them. Rates and steps are kept
 * in one shared record, so a spin lasts until another call replaces it or Ball_StopSpin clears it.
 */
#include "presentation/field/BallDisplay.h"

#include "base/Tuning.h"
#include "engine/Mesh.h"
#include "field/ball/Ball.h"
#include "field/ball/FieldMarkers.h"
#include "field/ball/Throws.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"
#include "presentation/world/GameWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float SPIN_PER_GROUND_SPEED = 0.8f;

constexpr float HALF_TURN = std::numbers::pi_v<float>;

/// The field of view at which a distance looks as long as it is.
constexpr float NORMAL_FOV = 70.0f;

struct BallSpin {
    Vector3 vRates{}; ///< Radians a second about the model's axes.
    Vector3 vSteps{}; ///< Radians in this frame.
};

BallSpin spin;

/// A distant ball is enlarged so that it stays visible.
float GetDistanceFactor()
{
    const TuningRecord& tuning = g_aTuning[0];
    // With a start distance of 50, an apparent distance of 100 doubles the ball's size, up to the
    // tuned maximum. At or below the start distance the factor is 1.
    const float fApparent = MATH_Distance(Camera_GetPosition(), g_ball.vPosition) * Camera_GetFov() / NORMAL_FOV;
    return fApparent > tuning.fBallScaleStartDistance
               ? std::min(fApparent / tuning.fBallScaleStartDistance, tuning.fBallScaleMaxFactor)
               : 1.0f;
}

void SpinWithGroundSpeed()
{
    // Height plays no part: a ground speed of 50 gives 40 radians a second, and a ball going
    // straight up gets no spin.
    spin.vRates = {SPIN_PER_GROUND_SPEED * MATH_GroundLength(g_ball.vVelocity), 0.0f, 0.0f};
}

/// Radians from the z axis.
float GetHeadingOf(const Vector3& vDirection)
{
    // 0 along the z axis, a quarter turn along the x axis.
    return std::atan2(vDirection.x, vDirection.z);
}

void Orient(float fHeading, float fTilt)
{
    // Back to a fixed pose first, because KR_RotateObject turns the model on from the orientation
    // it has.
    KR_SetObjectOrientation(g_world.pBall, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    KR_RotateObject(g_world.pBall, fHeading, fTilt, 0.0f);
}

} // namespace

void Ball_UpdateSpin()
{
    const bool bOverStands = g_pGame->state.iState == ATBAT_POST_PITCH && g_ball.bBeyondWalls && !g_ball.bThrownBack;
    Cursor_Show(MARKER_BALL_SHADOW, g_ball.bVisible && !bOverStands);

    // On the ground the spin follows the ball as it slows. In flight it keeps the rates it was
    // given.
    if (g_ball.bBounced || g_ball.bRolling) {
        SpinWithGroundSpeed();
    }
    spin.vSteps = spin.vRates * g_time.fStep;
    Ball_PlaceModel();
}

void Ball_PlaceModel()
{
    if (!g_world.pBall) {
        return;
    }
    const BallDisplayState& display = g_ball.display;
    if (g_ball.bVisible && !g_pGame->bReplayViewer) {
        // Each call adds the steps to the present orientation, so a second call within a frame
        // would turn the ball twice.
        KR_RotateObject(g_world.pBall, spin.vSteps.z, spin.vSteps.x, spin.vSteps.y);
    }
    const float fFactor = GetDistanceFactor();
    KR_SetObjectPosition(g_world.pBall, g_ball.vPosition);
    KR_SetObjectScale(g_world.pBall, display.fScale * fFactor);
    // The shadow grows by the same factor, so that it stays in proportion to the ball.
    KR_SetObjectScale(g_world.apMarkers[MARKER_BALL_SHADOW], display.fShadowScale * fFactor);
    KR_SetObjectVisible(g_world.pBall, g_ball.bVisible);
}

void Ball_OrientForPitch(float fRoll, float fSpinRate)
{
    // The heading runs from the ball to its target, so both must be set before this call. The roll
    // is converted to radians: 90 degrees becomes about 1.57.
    Orient(GetHeadingOf(g_ball.path.vTarget - g_ball.vPosition), fRoll * HALF_TURN / 180.0f);
    spin.vRates = {fSpinRate, 0.0f, 0.0f};
}

void Ball_StopSpin()
{
    // The steps are cleared with the rates, or Ball_PlaceModel would go on turning the ball until
    // the next Ball_UpdateSpin.
    spin = {};
}

void Ball_OrientToVelocity()
{
    Orient(GetHeadingOf(g_ball.vVelocity), 0.0f);
    SpinWithGroundSpeed();
}

void Ball_OrientForThrow(int iThrowType)
{
    // The range test depends on the order of the throw types from THROW_TYPE_KNEES_BACK to
    // THROW_TYPE_QUICK_GLOVE_SIDE.
    const bool bSidespin = iThrowType == THROW_TYPE_SHORT_SOFT || iThrowType == THROW_TYPE_UNDERHAND ||
                           (iThrowType >= THROW_TYPE_KNEES_BACK && iThrowType <= THROW_TYPE_QUICK_GLOVE_SIDE);
    const bool bBackspin = !bSidespin && iThrowType != THROW_TYPE_SHORT_A && iThrowType != THROW_TYPE_SHORT_B;
    // The spin rate is never negative, so backspin comes from facing the ball the other way and
    // sidespin from tilting it a quarter turn. The two short types, A and B, get neither and roll
    // forward.
    Orient(GetHeadingOf(g_ball.vVelocity) + (bBackspin ? HALF_TURN : 0.0f), bSidespin ? HALF_TURN / 2.0f : 0.0f);
    SpinWithGroundSpeed();
}
