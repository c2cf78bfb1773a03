/*
 * Sets how large the ball is drawn and eases it from one size class to the next. One scale drives
 * the model, the shadow and the radius, and the physics rests the ball's centre one radius above
 * the ground, so a change of size also shifts where it touches down.
 */
#include "field/ball/BallDisplay.h"

#include "field/ball/Ball.h"
#include "field/ball/FieldMarkers.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

/// By BallDisplayKind.
constexpr float DISPLAY_SCALES[] = {1.5f, 2.0f, 2.75f};
constexpr float SHADOW_PER_SCALE = 2.5f / 1.5f;
constexpr float SCALE_CHANGE_PER_FRAME = 0.05f;
constexpr float SPIN_PER_GROUND_SPEED = 0.8f;

void SetScale(float fScale)
{
    g_ball.display.fScale = fScale;
    g_ball.display.fShadowScale = fScale * SHADOW_PER_SCALE;
    g_ball.fRadius = fScale * BALL_RADIUS_PER_SCALE;
}

} // namespace

// Jumps to the new size at once. The kind indexes the scale table unchecked, so it must be 0 to 2.
void Ball_SetDisplayScale(int iKind)
{
    g_ball.iDisplayKind = iKind;
    SetScale(DISPLAY_SCALES[iKind]);
}

void Ball_UpdateDisplayScale()
{
    if (g_pGame->bReplayViewer) {
        return;
    }
    const float fScale = g_ball.display.fScale;
    // Clamping the target to within 0.05 of the present scale moves toward it without
    // overshooting: 1.5 to 2.75 takes 25 calls.
    SetScale(std::clamp(DISPLAY_SCALES[g_ball.iDisplayKind], fScale - SCALE_CHANGE_PER_FRAME,
                        fScale + SCALE_CHANGE_PER_FRAME));
}

void Ball_UpdateSpin()
{
    const bool bOverStands = g_pGame->state.iState == ATBAT_POST_PITCH && g_ball.bBeyondWalls && !g_ball.bThrownBack;
    Cursor_Show(MARKER_BALL_SHADOW, g_ball.bVisible && !bOverStands);

    BallDisplayState& display = g_ball.display;
    if (g_ball.bBounced || g_ball.bRolling) {
        display.vSpinRates = {SPIN_PER_GROUND_SPEED * MATH_GroundLength(g_ball.vVelocity), 0.0f, 0.0f};
    }
    display.vSpinSteps = display.vSpinRates * g_time.fStep;

    Ball_UpdateDisplayScale();
    Ball_PlaceModel();
}
