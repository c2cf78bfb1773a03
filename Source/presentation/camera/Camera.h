// The game camera: where it stands, where it looks, and its timed moves.
//
// Distances are feet and angles degrees. Heading 0 looks toward first base and 90 toward third; pitch 90 is level and
// more looks down; the field of view is horizontal.
#pragma once

#include "base/Math.h"

#include <span>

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

struct CameraView {
    Vector3 vPosition;
    float fPitch, fHeading, fFov;
    int bEnabled = 0; ///< Of a custom camera.
};
static_assert(sizeof(CameraView) == 28);

/// Looks at a target over a subject's shoulder; both points must outlive it.
struct CameraTrack {
    bool bOn = false;
    const Vector3* pTarget = nullptr;
    const Vector3* pSubject = nullptr;
    float fDistance = 0, fSide = 0, fHeight = 0, fForward = 0;
};

/// A loop of waypoints, flown at the fly speed.
struct CameraPath {
    bool bOn = false;
    std::span<const Vector3> points;
    int iNext = 0;
    float fTurnStep = 0; ///< Degrees a frame.
    float fHeading = 0, fPitch = 90;
    float fArriveRadius = 0;
};

constexpr int CUSTOM_CAMERA_COUNT = 5;

struct CameraState {
    CameraView home{}; ///< Where it returns to between pitches.
    bool bAtHome = false;
    bool bFlying = false; ///< Along its view.
    float fFlySpeed = 0;
    CameraTrack track;
    CameraPath path;
    CameraView aCustom[CUSTOM_CAMERA_COUNT] = {};
    int iCustomSlot = -1; ///< The one last selected.
};

extern CameraState g_camera;

void Camera_Reset();

/// Once a frame: advances the moves and modes, keeps the camera out of the people on the field, and aims the engine's
/// camera.
void Camera_Update();

/// Whether a camera here would stand in nobody: the catcher and the plate umpire, who are left out of a picture taken
/// this near them, do not count.
bool Camera_IsClearOfBodies(const Vector3& vCamera);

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

void Camera_SetPosition(const Vector3& vPosition);
void Camera_SetView(const CameraView& view);

// Timed moves, in seconds of game time; 0 jumps at the next update.
void Camera_MoveXTo(float fX, float fSeconds);
void Camera_MoveYTo(float fY, float fSeconds);
void Camera_MoveZTo(float fZ, float fSeconds);
void Camera_MoveTo(float fX, float fY, float fZ, float fSeconds);
void Camera_TurnHeadingTo(float fDegrees, float fSeconds, bool bShortest);
void Camera_TurnPitchTo(float fDegrees, float fSeconds);
void Camera_ZoomFovTo(float fDegrees, float fSeconds);
void Camera_MoveTo(const Vector3& vPosition, float fSeconds);
void Camera_MoveToView(const CameraView& view, float fSeconds, bool bShortest = false);

/// Circles the point looked at.
void Camera_Orbit(float fDegrees, float fSeconds);
bool Camera_IsMotionActive(CameraChannel iChannel);
void Camera_StopAllMotion();

/// Keeps looking at a point that may move; it must outlive the look.
void Camera_LookAtPoint(const Vector3* pPoint);
void Camera_StopLookAt();
void Camera_SetPitchLimit(float fDegrees);
void Camera_ClearPitchLimit();

/// Moves the camera along its view at the fly speed, in feet a second.
void Camera_EnableFly(bool bOn);
void Camera_SetFlySpeed(float fFeetPerSecond);

/// Flies round a loop of waypoints, which must outlive the flight; setting them starts again at the first.
void Camera_EnablePath(bool bOn);
void Camera_SetPath(std::span<const Vector3> points);
void Camera_SetPathTurnStep(float fDegreesPerFrame);
void Camera_SetPathHeading(float fDegrees);
void Camera_SetPathPitch(float fDegrees);
void Camera_SetPathArriveRadius(float fFeet);

/// Into [0, 360).
float Camera_WrapAngle(float fDegrees);

void Camera_Freeze();
void Camera_Unfreeze();
bool Camera_IsFrozen();

/// The pitch at which one point is seen from another.
float Camera_PitchToward(const Vector3& vFrom, const Vector3& vTo);

/// Where a camera at a height stands to see a ground point at this pitch and heading.
Vector3 Camera_PlaceOnSightLine(const Vector3& vPoint, float fHeight, float fPitch, float fHeading);

/// Where the camera, turned as it is, stands to see a point from a distance.
Vector3 Camera_PlaceBehindPoint(const Vector3& vPoint, float fDistance);

/// A missing or damaged file is replaced by five disabled cameras.
void Camera_LoadCustomFile();
void Camera_SaveCustomFile();
void Camera_SelectCustomView(int iSlot);
void Camera_StoreCustomView(int iSlot);
void Camera_PollCustomKeys();

/// Never over the network, nor while a person bats or pitches.
bool Menu_CustomCamerasAllowed();

/// True while one of the user's own cameras replaces the director's shots.
bool Camera_IsCustomActive();
