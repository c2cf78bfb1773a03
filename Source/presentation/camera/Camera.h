// The game camera: where it stands, where it looks, and its timed moves.
//
// Distances are feet and angles degrees. Heading 0 looks toward first base and 90 toward third; pitch 90 is level and
// more looks down; the field of view is horizontal.
#pragma once

struct Vector3;

enum CameraChannel : int {
    CAMERA_CHANNEL_X = 0,
    CAMERA_CHANNEL_Y = 1,
    CAMERA_CHANNEL_Z = 2,
    CAMERA_CHANNEL_HEADING = 3,
    CAMERA_CHANNEL_PITCH = 4,
    CAMERA_CHANNEL_FOV = 5,
    CAMERA_CHANNEL_ORBIT = 6,
    CAMERA_CHANNEL_COUNT = 7,
};

void Camera_Reset();

/// Once a frame: advances the moves and modes, and aims the engine's camera.
void Camera_Update();

const Vector3& Camera_GetPosition();
float Camera_GetX();
float Camera_GetY();
float Camera_GetZ();
float Camera_GetHeading();
float Camera_GetPitch();
float Camera_GetFov();

/// A unit vector.
void Camera_GetViewDirection(Vector3& vDirection);

// These act at once, but a move that is still running overwrites them.
void Camera_SetX(float fX);
void Camera_SetY(float fY);
void Camera_SetZ(float fZ);
void Camera_SetHeading(float fDegrees);
void Camera_SetPitch(float fDegrees);
void Camera_SetFov(float fDegrees);

// Timed moves, in seconds of game time; 0 jumps at the next update.
void Camera_MoveXTo(float fX, float fSeconds);
void Camera_MoveYTo(float fY, float fSeconds);
void Camera_MoveZTo(float fZ, float fSeconds);
void Camera_MoveTo(float fX, float fY, float fZ, float fSeconds);
void Camera_TurnHeadingTo(float fDegrees, float fSeconds, bool bShortest);
void Camera_TurnPitchTo(float fDegrees, float fSeconds);
void Camera_ZoomFovTo(float fDegrees, float fSeconds);
bool Camera_IsMotionActive(CameraChannel iChannel);
void Camera_StopAllMotion();

/// Keeps looking at a point that may move; it must outlive the look.
void Camera_LookAtPoint(const Vector3* pPoint);
void Camera_StopLookAt();
void Camera_SetPitchLimit(float fDegrees);
void Camera_ClearPitchLimit();

void Camera_Freeze();
void Camera_Unfreeze();
bool Camera_IsFrozen();

void Camera_LoadCustomFile();

/// True while one of the user's own cameras replaces the director's shots.
bool Camera_IsCustomActive();
