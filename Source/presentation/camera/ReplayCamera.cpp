// The free replay camera: follows a home run from the pitch to the trot, in one of four styles.
#include "engine/Mesh.h"
#include "field/ball/Ball.h"
#include "field/park/ParkWalls.h"
#include "league/GameDay.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/camera/DirectorState.h"
#include "presentation/replay/Recording.h"
#include "presentation/world/GameWorld.h"

#include <algorithm>

namespace {

enum FlightShot { SHOT_FROM_THE_SEATS, SHOT_CHASE, SHOT_LOOKING_BACK, SHOT_RIDING_ALONG };

constexpr Vector3 OVER_THE_MOUND = {42.78f, 6, 42.78f};
constexpr float BALL_AWAY_FT = 75.0f;
constexpr float LAST_STRIDES_FT = 10.0f;
constexpr float OVER_THE_WALL_FT = 8.0f;

/// At the quicker paces the play ends before the batter rounds third, so the camera turns to him this long after the
/// ball has gone.
constexpr int FRAMES_ON_THE_STANDS = 50;

/// These have too little behind the fence to ride out with the ball.
constexpr int PARKS_WITHOUT_RIDE[] = {31, 34, 39, 40, 43, 44};

// Lives across frames and is reset at the start of each replay. The camera may hold a pointer to
// vLookPoint, so changing that field moves its aim.
struct {
    FlightShot iShot = SHOT_CHASE;
    int nFrames = 0;
    bool bFlying = false, bTrotting = false;
    bool bThirdBaseSide = false; ///< Where the chase runs.
    float fSpinA = 0, fSpinB = 0;
    Vector3 vLookPoint{};
} shot;

FlightShot DrawShot()
{
    if (g_ball.bHomeRunOffWall)
        return SHOT_CHASE;
    const float fDraw = Shot_Random(0, 1);
    // The draw splits into 29% seats, 53% chase and 18% looking back. Other parks get 25%, 45%,
    // 15% and, for the ride, 15%.
    if (std::ranges::count(PARKS_WITHOUT_RIDE, g_iStadium))
        return fDraw < 0.29f ? SHOT_FROM_THE_SEATS : fDraw < 0.82f ? SHOT_CHASE : SHOT_LOOKING_BACK;
    if (fDraw < 0.7f)
        return fDraw < 0.25f ? SHOT_FROM_THE_SEATS : SHOT_CHASE;
    return fDraw < 0.85f ? SHOT_LOOKING_BACK : SHOT_RIDING_ALONG;
}

void CreepTowardBatter()
{
    Camera_MoveXTo(Shot_Random(-11, -6), 2);
    Camera_MoveZTo(Shot_Random(-11, -6), 2);
    Camera_MoveYTo(Shot_Random(1, 5), 2);
    // Widens a narrow home view to 40; one that is already wider is left alone.
    if (g_camera.home.fFov < 40)
        Camera_ZoomFovTo(40, 2);
}

void LookBelowBall(float fPartOfHeight)
{
    shot.vLookPoint = {g_ball.vPosition.x, g_ball.vPosition.y * fPartOfHeight, g_ball.vPosition.z};
    Camera_LookAtPoint(&shot.vLookPoint);
}

bool IsBallAway()
{
    return Camera_HasReachedEvent(PLAY_EVENT_BAT_CONTACT) &&
           (MATH_Length(g_ball.vPosition) > BALL_AWAY_FT || !Replay_IsBatting(Actor_Get(BATTER).iCurrentTask));
}

void BeginChase()
{
    const float fHeading = g_ball.fLandingHeading;
    // Below 30 or above 225 the chase runs on the third base side, from 30 up to 60 chance
    // decides, and the rest go to the other side.
    shot.bThirdBaseSide = fHeading < 30 || fHeading > 225 || (fHeading < 60 && Shot_Chance());
    const float fAlong = Shot_Random(70, 150);
    const float fHeight = Shot_Random(10, 50);
    Camera_SetPosition(shot.bThirdBaseSide ? Vector3{fAlong, fHeight, -40} : Vector3{-40, fHeight, fAlong});
    LookBelowBall(0.7f);
}

/// Where the ball came down, but high enough to see the infield over the wall.
Vector3 FindSeat()
{
    const Vector3 &vSeat = g_ball.vHomeRunPosition, &vWall = g_ball.vWallPoint;
    // The farther the seat is behind the wall, the higher the camera: a 10-foot wall and a seat 40
    // feet beyond it give 10 + 8 + 10 = 28 feet, unless the ball came down higher.
    return {vSeat.x, std::max(vSeat.y, vWall.y + OVER_THE_WALL_FT + MATH_GroundDistance(vSeat, vWall) / 4), vSeat.z};
}

void BeginFlight()
{
    shot.bFlying = true;
    Camera_StopAllMotion();
    shot.fSpinA = Shot_Random(0, 0.75f);
    shot.fSpinB = Shot_Random(0, 0.75f);
    // A default aim; BeginChase replaces it with a point below the ball.
    Camera_LookAtPoint(shot.iShot == SHOT_LOOKING_BACK ? &HOME_PLATE : &g_ball.vPosition);
    if (shot.iShot == SHOT_FROM_THE_SEATS)
        Camera_SetPosition(FindSeat());
    else if (shot.iShot == SHOT_CHASE)
        BeginChase();
}

void Chase()
{
    LookBelowBall(0.65f);
    (shot.bThirdBaseSide ? Camera_MoveXTo : Camera_MoveZTo)(Shot_Random(150, 250), 5);
    // Called again for each frame of the flight, so the targets are redrawn all the time and the
    // camera wanders instead of running straight.
    const float fHeight = Shot_Random(10, 50);
    Camera_MoveYTo(fHeight, Shot_Random(2, 8));
}

void FollowFlight()
{
    const Vector3& vBall = g_ball.vPosition;
    for (int nTurns = shot.iShot == SHOT_LOOKING_BACK ? 2 : 1; nTurns > 0; --nTurns)
        KR_RotateObject(g_world.pBall, shot.fSpinA, shot.fSpinB, 0);
    // With the ball gone, looking back lets go of its subject, the chase keeps its last aim, and
    // the other two turn to the mound.
    if (!g_ball.bVisible) {
        if (shot.iShot == SHOT_LOOKING_BACK)
            Camera_StopLookAt();
        else if (shot.iShot != SHOT_CHASE)
            Camera_LookAtPoint(&OVER_THE_MOUND);
    } else if (shot.iShot == SHOT_CHASE) {
        Chase();
    } else if (shot.iShot == SHOT_LOOKING_BACK) {
        // Eight feet farther out than the ball and 4 above it, while the aim stays on home plate.
        Camera_SetPosition(vBall + MATH_HeadingVector(g_ball.fLandingHeading) * 8 + Vector3{0, 4, 0});
    } else if (shot.iShot == SHOT_RIDING_ALONG && Stadium_IntersectWalls(Camera_GetX(), Camera_GetY(), Camera_GetZ())) {
        // Until the wall test at the camera's own place passes, the camera stays where it was and
        // merely turns after the ball.
        Camera_SetPosition({vBall.x - 8, 1.1f * vBall.y, vBall.z - 8});
    }
}

bool IsTrottingHome(const ActorRecord& batter)
{
    const int iTask = batter.iCurrentTask;
    // Without a home run event the frame is -1, so this could be true early; the test for the
    // reached event below prevents that.
    const bool bLongGone = g_recording.iCurrent > Camera_FindEventFrame(PLAY_EVENT_HOME_RUN) + FRAMES_ON_THE_STANDS;
    return (iTask == TASK_WALK || iTask == TASK_JOG || iTask == TASK_SPRINT_A || iTask == TASK_SPRINT_B) &&
           Camera_HasReachedEvent(PLAY_EVENT_HOME_RUN) && (batter.vBodyPosition.z < LAST_STRIDES_FT || bLongGone);
}

Vector3 DrawSpotBeforePlate()
{
    return {Shot_Random(10, 40), Shot_Random(1, 21), Shot_Random(10, 40)};
}

void BeginTrot()
{
    shot.bTrotting = true;
    Camera_StopAllMotion();
    Camera_SetPosition(DrawSpotBeforePlate());
    // A second, separate draw: the camera cuts to one spot and drifts to another over 3 seconds.
    Camera_MoveTo(DrawSpotBeforePlate(), 3);
    Camera_LookAtPoint(&shot.vLookPoint);
}

} // namespace

void Camera_ResetForReplay()
{
    Camera_StopAllMotion();
    Camera_StopLookAt();
    Camera_ClearPitchLimit();
    // A cut still pending from live play would otherwise carry over.
    g_director.bCutPending = false;
}

void Camera_StartReplayFreeCamera()
{
    Camera_SetView(g_camera.home);
    Camera_LookAtPoint(&OVER_THE_MOUND);
    // Cleared before the draw, so no flight, trot or frame count is left from the last replay.
    shot = {};
    shot.iShot = DrawShot();
}

void Camera_ReplayFreeCameraFrame()
{
    // Returns before counting, so frames under a script or a custom camera do not use up the
    // opening.
    if (Camera_IsScriptRunning() || Camera_IsCustomActive())
        return;
    if (++shot.nFrames == 2)
        CreepTowardBatter();
    if (!shot.bFlying && IsBallAway())
        BeginFlight();

    const ActorRecord& batter = Actor_Get(BATTER);
    if (!shot.bTrotting && IsTrottingHome(batter))
        BeginTrot();
    // The trot takes over from the flight for good. The aim is set in the same frame in which
    // BeginTrot hands over its address.
    if (shot.bTrotting)
        shot.vLookPoint = {batter.vBodyPosition.x, 5, batter.vBodyPosition.z};
    else if (shot.bFlying)
        FollowFlight();
}
