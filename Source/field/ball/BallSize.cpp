/*
 * Keeps the ball's drawn scale, its shadow and its radius in proportion. Ball_SetDisplayScale
 * jumps to a kind's size at once, while code that changes only iDisplayKind gets a gradual change
 * from Ball_UpdateDisplayScale, called each frame.
 */
#include "field/ball/BallSize.h"

#include "field/ball/Ball.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

/// By BallDisplayKind.
constexpr float DISPLAY_SCALES[] = {1.5f, 2.0f, 2.75f};
constexpr float SHADOW_PER_SCALE = 2.5f / 1.5f;
constexpr float SCALE_CHANGE_PER_FRAME = 0.05f;

void SetScale(float fScale)
{
    g_ball.display.fScale = fScale;
    g_ball.display.fShadowScale = fScale * SHADOW_PER_SCALE;
    g_ball.fRadius = fScale * BALL_RADIUS_PER_SCALE;
}

} // namespace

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
    // Going from 2.0 to 2.75, the first step gives 2.05; the clamp makes the last step land
    // exactly on the target.
    const float fScale = g_ball.display.fScale;
    SetScale(std::clamp(DISPLAY_SCALES[g_ball.iDisplayKind], fScale - SCALE_CHANGE_PER_FRAME,
                        fScale + SCALE_CHANGE_PER_FRAME));
}
