/*
 * Flies a free camera around the park, and aims the custom camera with the same turning code. Each
 * call reads the camera, changes it by speed times the length of the step and writes it back
 * within limits, so the camera itself holds the state between frames. The directions either turn
 * the camera or, with the slide action held, shift it sideways and up or down.
 */
#include "presentation/menus/ViewStadium.h"

#include "app/App.h"
#include "app/input/Input.h"
#include "game/GameTime.h"
#include "presentation/camera/Camera.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float TURN_DEGREES_PER_SECOND = 30.0f;
constexpr float MOVE_FT_PER_SECOND = 20.0f;
constexpr float ZOOM_DEGREES_PER_SECOND = 8.0f;
constexpr float FAST_FACTOR = 4.0f;
constexpr float LEAST_PITCH = 0.01f, MOST_PITCH = 179.9f;
constexpr float LOWEST_FT = 1.0f, HIGHEST_FT = 275.0f;
constexpr float LEAST_FOV = 5.0f, MOST_FOV = 90.0f;
constexpr float RADIANS_PER_DEGREE = MATH_PI / 180.0f;

/// 1, -1 or 0; the negative one wins.
float Axis(bool bPositive, bool bNegative)
{
    return bNegative ? -1.0f : bPositive ? 1.0f : 0.0f;
}

float PadAxis(PadBits iPositive, PadBits iNegative)
{
    return Axis(g_aPads[0].iHeld & iPositive, g_aPads[0].iHeld & iNegative);
}

float ActionAxis(GameAction iPositive, GameAction iNegative)
{
    return Axis(Input_IsFreeCamAction(iPositive), Input_IsFreeCamAction(iNegative));
}

Vector3 Along(float fHeading, float fDistance)
{
    const float fAngle = fHeading * RADIANS_PER_DEGREE;
    return {fDistance * std::sin(fAngle), 0.0f, fDistance * std::cos(fAngle)};
}

void Turn(float fSeconds)
{
    const float fDegrees = TURN_DEGREES_PER_SECOND * fSeconds;
    Camera_SetPitch(std::clamp(Camera_GetPitch() + fDegrees * PadAxis(PAD_UP, PAD_DOWN), LEAST_PITCH, MOST_PITCH));
    // Adding 360 keeps the remainder from going negative: from heading 0, half a degree to the
    // right gives 359.5.
    Camera_SetHeading(std::fmod(Camera_GetHeading() + fDegrees * PadAxis(PAD_LEFT, PAD_RIGHT) + 360.0f, 360.0f));
}

void Move(float fSeconds, bool bSliding)
{
    const float fReach = MOVE_FT_PER_SECOND * fSeconds;
    const float fForward = fReach * ActionAxis(ACTION_CAMERA_FORWARD, ACTION_CAMERA_BACKWARD);
    // Pitch counts from straight up. At 90 degrees the sine is 1 and the cosine 0, so forward is
    // level; near 0 it climbs.
    const float fPitch = Camera_GetPitch() * RADIANS_PER_DEGREE;
    Vector3 vPosition = Camera_GetPosition() + Along(Camera_GetHeading(), fForward * std::sin(fPitch));
    vPosition.y += fForward * std::cos(fPitch);
    if (bSliding) {
        // Left adds degrees in Turn, so the heading plus 90 points to the left here.
        vPosition = vPosition + Along(Camera_GetHeading() + 90.0f, fReach * PadAxis(PAD_LEFT, PAD_RIGHT));
        vPosition.y += fReach * PadAxis(PAD_UP, PAD_DOWN);
    }
    vPosition.y = std::clamp(vPosition.y, LOWEST_FT, HIGHEST_FT);
    Camera_SetPosition(vPosition);
}

} // namespace

bool Menu_ViewStadiumCamera()
{
    // Stretching the time speeds up turning, moving and zooming alike; turning goes from 30 to 120
    // degrees per second.
    const float fSeconds = g_time.fStep * (Input_IsFreeCamAction(ACTION_CAMERA_FAST) ? FAST_FACTOR : 1.0f);
    const bool bSliding = Input_IsFreeCamAction(ACTION_CAMERA_SLIDE);
    if (!bSliding)
        Turn(fSeconds);
    Move(fSeconds, bSliding);
    const float fZoom = ZOOM_DEGREES_PER_SECOND * fSeconds * ActionAxis(ACTION_CAMERA_WIDEN, ACTION_CAMERA_NARROW);
    Camera_SetFov(std::clamp(Camera_GetFov() + fZoom, LEAST_FOV, MOST_FOV));

    // The leave action does not count while text is being typed.
    if (g_app.bTextEntry || !Input_IsFreeCamAction(ACTION_CAMERA_LEAVE))
        return true;
    Input_Poll();
    Input_Poll();
    return false;
}

void Menu_MoveCustomCamera()
{
    // PadAxis reads pad 0 alone, so every device is attached to it first.
    Input_AttachAllDevices(0);
    Turn(g_time.fStep);
}
