/*
 * Drives the one game camera. Callers set values, timed moves or modes, and once a frame
 * Camera_Update turns these into a position, steps it out of people, aims it and passes the result
 * to the engine. Position, angles, motions and the look-at pointer are private to this code, while
 * the fly, track, path and home settings sit in the shared g_camera. Aiming comes after the moves
 * so that the view suits the place the camera has reached. A value set between updates shows in
 * the getters at once, but reaches the engine only with the next update.
 */
#include "presentation/camera/Camera.h"

#include "engine/Scene.h"
#include "field/actors/Actor.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/world/GameWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

CameraState g_camera;

namespace {

constexpr float FAR_TARGET_FT = 5000.0f;
constexpr float STEEPEST_PITCH = 179.9f;
constexpr float VERTICAL_TO_HORIZONTAL = 0.8f;

/// Nearer than this to a man, below the top of the tallest head, the camera would film the inside of his head or
/// the back of his shirt.
constexpr float CLEAR_OF_BODIES_FT = 3.0f;
constexpr float TALLEST_FT = 7.0f;
/// How far past the edge of somebody's room a step out of it goes.
constexpr float STEP_MARGIN_FT = 0.01f;

// A timed change of one channel. fRate is signed, in units a second, and fEndTime is on the
// g_time.fNow clock. The orbit is advanced by its rate and end time alone, as it has no stored
// value to land on.
struct CameraMotion {
    bool bActive = false;
    float fTarget = 0, fRate = 0, fEndTime = 0;
};

struct {
    Vector3 vPosition{0, 10, 0};
    Vector3 vTarget{0, 10, 1};
    float fHeading = 45, fPitch = 90, fFov = 50;
    CameraMotion aMotions[CAMERA_CHANNEL_COUNT];
    const Vector3* pLookAt = nullptr;
    float fPitchLimit = STEEPEST_PITCH;
    bool bFrozen = false;
} camera;

float& ValueOf(CameraChannel iChannel)
{
    // The order must match CameraChannel, with heading before pitch. CAMERA_CHANNEL_ORBIT would
    // index past the end, so it must not be passed here.
    float* const apValues[] = {&camera.vPosition.x, &camera.vPosition.y, &camera.vPosition.z,
                               &camera.fHeading,    &camera.fPitch,      &camera.fFov};
    return *apValues[iChannel];
}

Vector3 Direction(float fHeading, float fPitch)
{
    // Pitch is measured from straight up: 0 points up, 90 level and 180 down.
    const float fRadians = fPitch * RADIANS_PER_DEGREE;
    return MATH_HeadingVector(fHeading) * std::sin(fRadians) + Vector3{0, std::cos(fRadians), 0};
}

void StartMotion(CameraChannel iChannel, float fFrom, float fTarget, float fSeconds)
{
    // The end is one step early because the update in the starting frame already moves the value.
    // With steps of 0.1, a one-second move started at 5.0 before that update ends at 5.9, on its
    // tenth advance. Zero seconds gives a rate of 0 and an end already past, so the next update
    // sets the target directly.
    camera.aMotions[iChannel] = {true, fTarget, fSeconds > 0 ? (fTarget - fFrom) / fSeconds : 0.0f,
                                 g_time.fNow + fSeconds - g_time.fStep};
}

void Move(CameraChannel iChannel, float fTarget, float fSeconds)
{
    StartMotion(iChannel, ValueOf(iChannel), fTarget, fSeconds);
}

void Advance(CameraChannel iChannel)
{
    CameraMotion& motion = camera.aMotions[iChannel];
    if (!motion.bActive)
        return;
    float& fValue = ValueOf(iChannel);
    fValue += motion.fRate * g_time.fStep;
    motion.bActive = g_time.fNow < motion.fEndTime;
    // The difference and the rate share a sign only once the value has passed its target. Going
    // from 0 to 10 at 4 a second, a value of 10.4 gives 0.4 * 4 > 0 and is put back to 10. A
    // motion that arrives early stays active and holds its target until the end time.
    if (!motion.bActive || (fValue - motion.fTarget) * motion.fRate > 0)
        fValue = motion.fTarget;
}

void AdvanceOrbit()
{
    CameraMotion& orbit = camera.aMotions[CAMERA_CHANNEL_ORBIT];
    orbit.bActive = g_time.fNow < orbit.fEndTime && camera.pLookAt;
    if (!orbit.bActive)
        return;
    // The offset is measured afresh each step, so the radius is the present ground distance from
    // the point, and the camera keeps its own height even when the point moves.
    const Vector3 vOut = camera.vPosition - *camera.pLookAt;
    const Vector3 vTurned =
        MATH_HeadingVector(MATH_Heading(vOut) + orbit.fRate * g_time.fStep) * MATH_GroundLength(vOut);
    camera.vPosition = *camera.pLookAt + Vector3{vTurned.x, vOut.y, vTurned.z};
}

void AdvanceMotions()
{
    for (const CameraChannel iChannel : {CAMERA_CHANNEL_PITCH, CAMERA_CHANNEL_HEADING, CAMERA_CHANNEL_FOV})
        Advance(iChannel);
    // X, Y and Z moves wait while an orbit runs, but their end times do not. One that expires
    // meanwhile jumps to its target at the update after the orbit has ended.
    if (camera.aMotions[CAMERA_CHANNEL_ORBIT].bActive)
        return AdvanceOrbit();
    for (const CameraChannel iChannel : {CAMERA_CHANNEL_X, CAMERA_CHANNEL_Y, CAMERA_CHANNEL_Z})
        Advance(iChannel);
}

/// Where he stands, and where he will be once this step has moved him: the people move after the camera, and a man
/// who has stopped may still carry the speed of his last run.
std::array<Vector3, 2> BodyPlaces(const ActorRecord& actor)
{
    return {actor.vBodyPosition, actor.vBodyPosition + actor.vVelocity * g_time.fStep};
}

/// The catcher and the plate umpire are left out of any picture taken this near them, so the camera may pass them.
bool CanStandInTheWay(int iActor, float fCameraHeight)
{
    const ActorRecord& actor = Actor_Get(iActor);
    return actor.bActive && iActor != CATCHER && iActor != UMPIRE_HP &&
           fCameraHeight < actor.vBodyPosition.y + TALLEST_FT;
}

bool StandsInTheWay(int iActor, const Vector3& vCamera)
{
    if (!CanStandInTheWay(iActor, vCamera.y))
        return false;
    // Height was settled by the check above, so only the distance along the ground counts here.
    return std::ranges::any_of(BodyPlaces(Actor_Get(iActor)), [&](const Vector3& vBody) {
        return MATH_GroundDistance(vCamera, vBody) < CLEAR_OF_BODIES_FT;
    });
}

/// Sideways steps of the camera, from where it is, that would leave it too near somebody.
struct BlockedSteps {
    float fFrom, fTo;
};

bool IsOpenStep(std::span<const BlockedSteps> blocked, float fStep)
{
    // The edges themselves are open, since a step exactly onto one leaves the camera at the full
    // clearance.
    return std::ranges::none_of(blocked,
                                [&](const BlockedSteps& steps) { return fStep > steps.fFrom && fStep < steps.fTo; });
}

/// The shortest sideways step clear of everybody: none, or one just past an edge of somebody's room.
float ShortestOpenStep(std::span<const BlockedSteps> blocked)
{
    if (IsOpenStep(blocked, 0))
        return 0;
    // The shortest open step lies just past an edge of some interval, so trying both edges of each
    // is enough. With -2 to 4 and -5 to -1 blocked, -2.01 and -0.99 each fall inside the other
    // interval, and 4.01 beats -5.01. The step past the lowest edge is clear of all of them, so a
    // candidate is found.
    float fShortest = std::numeric_limits<float>::max();
    for (const BlockedSteps& steps : blocked)
        for (const float fStep : {steps.fFrom - STEP_MARGIN_FT, steps.fTo + STEP_MARGIN_FT})
            if (std::abs(fStep) < std::abs(fShortest) && IsOpenStep(blocked, fStep))
                fShortest = fStep;
    return fShortest;
}

/// Whatever a shot asks, the camera steps sideways out of anybody it would stand in, as little as keeps it clear of
/// everybody: that leaves a man in front of the lens off to the side of the picture rather than filling it.
void StepOutOfBodies()
{
    const Vector3 vAhead = MATH_HeadingVector(camera.fHeading), vSide = MATH_HeadingVector(camera.fHeading + 90);
    std::vector<BlockedSteps> blocked;
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor) {
        if (!CanStandInTheWay(iActor, camera.vPosition.y))
            continue;
        for (const Vector3& vBody : BodyPlaces(Actor_Get(iActor))) {
            const Vector3 vOff = camera.vPosition - vBody;
            const float fAhead = vOff.x * vAhead.x + vOff.z * vAhead.z, fAside = vOff.x * vSide.x + vOff.z * vSide.z;
            // No sideways step can bring the camera too near a man who is this far ahead or
            // behind.
            if (std::abs(fAhead) >= CLEAR_OF_BODIES_FT)
                continue;
            // This is half the chord that the line of sideways steps cuts from a circle of 3 feet
            // round the man. With fAhead 1.8 and fAside 0.5 it is 2.4, so steps from -2.9 to 1.9
            // are blocked.
            const float fHalfWidth = std::sqrt(CLEAR_OF_BODIES_FT * CLEAR_OF_BODIES_FT - fAhead * fAhead);
            blocked.push_back({-fAside - fHalfWidth, -fAside + fHalfWidth});
        }
    }
    // The stored position itself changes, so the camera does not slide back by itself once the man
    // has gone.
    camera.vPosition += vSide * ShortestOpenStep(blocked);
}

void Camera_StepPath(CameraPath& path)
{
    // The path must hold at least one point, which Camera_Update checks before calling.
    const Vector3& vGoal = path.points[path.iNext];
    // On the waypoint itself the angle would come out as 0, which is straight up, so level is
    // taken instead.
    const float fWantedPitch = vGoal == camera.vPosition ? 90.0f : Camera_PitchToward(camera.vPosition, vGoal);
    path.fPitch += std::clamp(fWantedPitch - path.fPitch, -path.fTurnStep, path.fTurnStep);
    // The heading turns a whole step each frame toward the nearer side, while the pitch stops at
    // its goal. From 350 toward 10 the difference wraps to 20, so it turns up through 360.
    const bool bTurnUp = MATH_WrapAngle360(MATH_Heading(vGoal - camera.vPosition) - path.fHeading) <= 180;
    path.fHeading = MATH_WrapAngle360(path.fHeading + (bTurnUp ? path.fTurnStep : -path.fTurnStep));
    if (MATH_Distance(vGoal, camera.vPosition) <= path.fArriveRadius)
        path.iNext = (path.iNext + 1) % static_cast<int>(path.points.size());
    // The path's own heading and pitch steer the flight only; where the camera looks is left to
    // Aim.
    camera.vPosition += Direction(path.fHeading, path.fPitch) * (g_camera.fFlySpeed * g_time.fStep);
}

void Camera_TrackStep(const CameraTrack& track)
{
    const Vector3 &vSubject = *track.pSubject, vToTarget = *track.pTarget - vSubject;
    const Vector3 vAhead = MATH_HeadingVector(MATH_Heading(vToTarget));
    const float fElevation = std::atan2(std::max(track.fHeight - vToTarget.y, 0.0f), MATH_GroundLength(vToTarget));
    camera.fPitch = 90 - fElevation * DEGREES_PER_RADIAN;
    camera.vPosition = vSubject + vAhead * (track.fForward - track.fDistance * std::cos(fElevation)) +
                       Vector3{track.fSide * vAhead.z, track.fHeight, track.fSide * vAhead.x};
    camera.vTarget = *track.pTarget;
}

void Aim()
{
    // Tracking outranks the look-at point. It sets the position outright, replacing the one
    // reached earlier in the update, and leaves fHeading as it was.
    if (g_camera.track.bOn && g_camera.track.pTarget && g_camera.track.pSubject)
        return Camera_TrackStep(g_camera.track);
    // A point exactly at the camera gives no direction, so the last heading and pitch are kept.
    // The pitch limit applies only to this look, not to a pitch set directly.
    if (camera.pLookAt && *camera.pLookAt != camera.vPosition) {
        camera.fHeading = MATH_Heading(*camera.pLookAt - camera.vPosition);
        camera.fPitch = std::min(Camera_PitchToward(camera.vPosition, *camera.pLookAt), camera.fPitchLimit);
    }
    camera.vTarget = camera.vPosition + Direction(camera.fHeading, camera.fPitch) * FAR_TARGET_FT;
}

void PushToEngine()
{
    if (!g_world.pCamera)
        return;
    KR_SetCameraPosition(g_world.pCamera, camera.vPosition);
    KR_PointCameraAt(g_world.pCamera, camera.vTarget);
    const float fHorizontal = camera.fFov * RADIANS_PER_DEGREE;
    // The ratio scales the tangents of the half angles, not the angles: 50 degrees across gives
    // about 40.9 up and down. A field of view of 0 leaves the engine's setting alone.
    if (fHorizontal != 0)
        KR_SetCameraFov(g_world.pCamera, fHorizontal,
                        2 * std::atan(VERTICAL_TO_HORIZONTAL * std::tan(fHorizontal / 2)));
}

} // namespace

bool Camera_IsClearOfBodies(const Vector3& vCamera)
{
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor)
        if (StandsInTheWay(iActor, vCamera))
            return false;
    return true;
}

void Camera_Reset()
{
    // This brings back the initial values: no motions, no look-at point, the default pitch limit
    // and not frozen. In g_camera the home view, the path and the custom views are kept.
    camera = {};
    g_camera.bAtHome = g_camera.bFlying = false;
    g_camera.fFlySpeed = 0;
    g_camera.track = {};
}

void Camera_Update()
{
    // Freezing holds back the timed motions only; flight, path and aim go on. A motion whose end
    // time passes meanwhile jumps to its target at the first update after unfreezing.
    if (!camera.bFrozen)
        AdvanceMotions();
    if (g_camera.bFlying)
        camera.vPosition += Direction(camera.fHeading, camera.fPitch) * (g_camera.fFlySpeed * g_time.fStep);
    if (g_camera.path.bOn && !g_camera.path.points.empty())
        Camera_StepPath(g_camera.path);
    StepOutOfBodies();
    Aim();
    PushToEngine();

    const CameraView& home = g_camera.home;
    // Exact comparison can succeed because a finished motion is set to its very target. The field
    // of view is not compared.
    g_camera.bAtHome =
        camera.vPosition == home.vPosition && camera.fPitch == home.fPitch && camera.fHeading == home.fHeading;
    if (g_pGame->state.iState != ATBAT_SPECIAL && !g_pGame->bReplayViewer)
        Camera_PollCustomKeys();
}

// clang-format off
const Vector3& Camera_GetPosition() { return camera.vPosition; }
float Camera_GetX() { return camera.vPosition.x; }
float Camera_GetY() { return camera.vPosition.y; }
float Camera_GetZ() { return camera.vPosition.z; }
float Camera_GetHeading() { return camera.fHeading; }
float Camera_GetPitch() { return camera.fPitch; }
float Camera_GetFov() { return camera.fFov; }

void Camera_SetX(float fX) { camera.vPosition.x = fX; }
void Camera_SetY(float fY) { camera.vPosition.y = fY; }
void Camera_SetZ(float fZ) { camera.vPosition.z = fZ; }
void Camera_SetPosition(const Vector3& vPosition) { camera.vPosition = vPosition; }
void Camera_SetHeading(float fDegrees) { camera.fHeading = fDegrees; }
void Camera_SetPitch(float fDegrees) { camera.fPitch = fDegrees; }
void Camera_SetFov(float fDegrees) { camera.fFov = fDegrees; }

void Camera_MoveXTo(float fX, float fSeconds) { Move(CAMERA_CHANNEL_X, fX, fSeconds); }
void Camera_MoveYTo(float fY, float fSeconds) { Move(CAMERA_CHANNEL_Y, fY, fSeconds); }
void Camera_MoveZTo(float fZ, float fSeconds) { Move(CAMERA_CHANNEL_Z, fZ, fSeconds); }
void Camera_TurnPitchTo(float fDegrees, float fSeconds) { Move(CAMERA_CHANNEL_PITCH, fDegrees, fSeconds); }
void Camera_ZoomFovTo(float fDegrees, float fSeconds) { Move(CAMERA_CHANNEL_FOV, fDegrees, fSeconds); }
// The angle is relative, so it starts from 0, and its sign chooses the direction. Without a
// look-at point the next update ends the orbit.
void Camera_Orbit(float fDegrees, float fSeconds) { StartMotion(CAMERA_CHANNEL_ORBIT, 0, fDegrees, fSeconds); }
bool Camera_IsMotionActive(CameraChannel iChannel) { return camera.aMotions[iChannel].bActive; }
// Values stay where the motions had brought them; targets not yet reached are dropped.
void Camera_StopAllMotion() { std::ranges::fill(camera.aMotions, CameraMotion{}); }

void Camera_LookAtPoint(const Vector3* pPoint) { camera.pLookAt = pPoint; }
void Camera_StopLookAt() { camera.pLookAt = nullptr; }
void Camera_SetPitchLimit(float fDegrees) { camera.fPitchLimit = fDegrees; }
void Camera_ClearPitchLimit() { camera.fPitchLimit = STEEPEST_PITCH; }

void Camera_EnableFly(bool bOn) { g_camera.bFlying = bOn; }
void Camera_SetFlySpeed(float fFeetPerSecond) { g_camera.fFlySpeed = fFeetPerSecond; }
void Camera_EnablePath(bool bOn) { g_camera.path.bOn = bOn; }
void Camera_SetPathTurnStep(float fDegreesPerFrame) { g_camera.path.fTurnStep = fDegreesPerFrame; }
void Camera_SetPathHeading(float fDegrees) { g_camera.path.fHeading = fDegrees; }
void Camera_SetPathPitch(float fDegrees) { g_camera.path.fPitch = fDegrees; }
void Camera_SetPathArriveRadius(float fFeet) { g_camera.path.fArriveRadius = fFeet; }
float Camera_WrapAngle(float fDegrees) { return MATH_WrapAngle360(fDegrees); }

void Camera_Freeze() { camera.bFrozen = true; }
void Camera_Unfreeze() { camera.bFrozen = false; }
bool Camera_IsFrozen() { return camera.bFrozen; }
// clang-format on

void Camera_SetPath(std::span<const Vector3> points)
{
    g_camera.path.points = points;
    g_camera.path.iNext = 0;
}

void Camera_GetViewDirection(Vector3& vDirection)
{
    // The target dates from the last aim, so after a position setter the direction mixes the new
    // place with the old target until the next update.
    MATH_NormalizeOrZAxis(vDirection, camera.vTarget - camera.vPosition);
}

void Camera_SetView(const CameraView& view)
{
    camera.vPosition = view.vPosition;
    camera.fPitch = view.fPitch;
    camera.fHeading = view.fHeading;
    camera.fFov = view.fFov;
}

void Camera_MoveTo(float fX, float fY, float fZ, float fSeconds)
{
    Camera_MoveXTo(fX, fSeconds);
    Camera_MoveYTo(fY, fSeconds);
    Camera_MoveZTo(fZ, fSeconds);
}

void Camera_MoveTo(const Vector3& vPosition, float fSeconds)
{
    Camera_MoveTo(vPosition.x, vPosition.y, vPosition.z, fSeconds);
}

void Camera_MoveToView(const CameraView& view, float fSeconds, bool bShortest)
{
    Camera_MoveTo(view.vPosition, fSeconds);
    Camera_TurnPitchTo(view.fPitch, fSeconds);
    Camera_TurnHeadingTo(view.fHeading, fSeconds, bShortest);
    Camera_ZoomFovTo(view.fFov, fSeconds);
}

void Camera_TurnHeadingTo(float fDegrees, float fSeconds, bool bShortest)
{
    // From 350 to 10 the plain difference is -340, which wraps to 20, so the target becomes 370.
    // The heading can therefore come to rest outside 0 to 360.
    if (bShortest && std::fabs(fDegrees - camera.fHeading) > 180)
        fDegrees = camera.fHeading + MATH_WrapAngle180(fDegrees - camera.fHeading);
    Move(CAMERA_CHANNEL_HEADING, fDegrees, fSeconds);
}

float Camera_PitchToward(const Vector3& vFrom, const Vector3& vTo)
{
    // The ground distance goes first, so the angle is counted from straight up: a point 10 feet
    // away and 10 feet lower gives 135.
    return std::atan2(MATH_GroundDistance(vFrom, vTo), vTo.y - vFrom.y) * DEGREES_PER_RADIAN;
}

Vector3 Camera_PlaceOnSightLine(const Vector3& vPoint, float fHeight, float fPitch, float fHeading)
{
    // A level view never meets the ground.
    constexpr float SHALLOWEST_PITCH = 95.0f;
    // At pitch 135 and height 10 the camera stands 10 feet back. The shallowest pitch caps the
    // distance at about 11.4 times the height. The point's own height is ignored, as the ground is
    // taken to be at 0.
    const float fBack = std::tan((180 - std::max(fPitch, SHALLOWEST_PITCH)) * RADIANS_PER_DEGREE) * fHeight;
    return Vector3{vPoint.x, fHeight, vPoint.z} - MATH_HeadingVector(fHeading) * fBack;
}

Vector3 Camera_PlaceBehindPoint(const Vector3& vPoint, float fDistance)
{
    // This reads the stored heading and pitch, so a caller that wants a new angle must set it
    // first.
    return vPoint - Direction(camera.fHeading, camera.fPitch) * fDistance;
}
