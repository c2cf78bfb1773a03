// The scenes between plays, as lists of shots. A shot starts the camera's moves and names the one that ends it.
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/camera/DirectorState.h"
#include "presentation/camera/Landmarks.h"
#include "presentation/world/Stadium.h"
#include "presentation/world/Walls.h"

#include <algorithm>
#include <vector>

namespace {

using Shot = CameraChannel (*)();

/// In place of a channel: the shot stands for a second.
constexpr CameraChannel WAIT_HOLD = CAMERA_CHANNEL_COUNT;
constexpr float HOLD_SECONDS = 1.0f;

struct {
    std::vector<Shot> list;
    std::size_t next = 0;
    CameraChannel iWaitFor = CAMERA_CHANNEL_X;
    float fHoldLeft = 0;
    bool bRunning = false;
    const Vector3* pZoomSubject = nullptr;

    // What one shot leaves for the next.
    Vector3 vSubject{};
    bool bMirrored = false, bWide = false;
    int iOutfielder = CENTER_FIELDER;
    int nDueUpShown = 0;
    int iLastInningShot = -1;
} scene;

Vector3 Mirror(const Vector3& v, bool bMirror)
{
    return bMirror ? Vector3{v.z, v.y, v.x} : v;
}

const Vector3& Landmark()
{
    return STADIUM_LANDMARKS[g_stadium.iStadium];
}

Vector3 FencePoint(float fAngle)
{
    // Asking for the fence must not disturb where the ball last met a wall.
    const WallHit lastHit = g_wallHit;
    const Vector3 vPoint = Stadium_GetFencePoint(fAngle);
    g_wallHit = lastHit;
    return vPoint;
}

CameraChannel Watch(const Vector3* pSubject, const Vector3& vFrom, float fSeconds)
{
    Camera_LookAtPoint(pSubject);
    Camera_MoveTo(vFrom, fSeconds);
    return CAMERA_CHANNEL_X;
}

CameraChannel CutTo(const Vector3* pSubject, const Vector3& vFrom, float fFov)
{
    Camera_ZoomFovTo(fFov, 0);
    return Watch(pSubject, vFrom, 0);
}

const Vector3* Spot(const Vector3& vPoint)
{
    scene.vSubject = vPoint;
    return &scene.vSubject;
}

CameraChannel Glide(const Vector3& vTo, float fHeading, float fPitch, float fSeconds)
{
    Camera_TurnHeadingTo(fHeading, fSeconds, true);
    Camera_TurnPitchTo(fPitch, fSeconds);
    return Watch(nullptr, vTo, fSeconds);
}

CameraChannel GlideAiming(const Vector3& vTo, const Vector3& vAim)
{
    return Glide(vTo, MATH_Heading(vAim - vTo), Camera_PitchToward(vTo, vAim), 4);
}

CameraChannel Orbit(const Vector3& vCenter, float fDegrees, float fSeconds)
{
    Camera_LookAtPoint(Spot(vCenter));
    Camera_Orbit(fDegrees, fSeconds);
    return CAMERA_CHANNEL_ORBIT;
}

CameraChannel Hold()
{
    return WAIT_HOLD;
}

// Before the game

CameraChannel FromTheCorner()
{
    scene.bMirrored = Shot_Chance();
    const float fFov = Shot_Random(15, 75);
    scene.bWide = fFov > 45;
    return CutTo(&MOUND_CENTER, Mirror({320, Shot_Random(10, 180), 20}, scene.bMirrored), fFov);
}

CameraChannel ZoomFromTheCorner()
{
    const float fSeconds = g_pGame->iMode == GAME_MODE_NORMAL ? 7 : 4;
    Camera_ZoomFovTo(scene.bWide ? Shot_Random(15, 25) : Shot_Random(55, 65), fSeconds);
    return Watch(&MOUND_CENTER, Mirror({320, Shot_Random(10, 180), 20}, scene.bMirrored), fSeconds);
}

CameraChannel CatcherFromTheMound()
{
    return CutTo(&Actor_Get(CATCHER).vLookAt, MOUND_CENTER + Vector3{0, 10, 0}, 15);
}

CameraChannel PanToRightField()
{
    Camera_StopLookAt();
    Camera_TurnHeadingTo(MATH_Heading(Actor_Get(RIGHT_FIELDER).vPosition - MOUND_CENTER), 4.5f, true);
    return CAMERA_CHANNEL_HEADING;
}

CameraChannel PitcherOnTheMound()
{
    return CutTo(Spot(MOUND_CENTER + Vector3{0, 5.5f, 0}), {67.5f, 5, 22.5f}, 13);
}

CameraChannel AroundThePitcher()
{
    return Orbit(MOUND_CENTER + Vector3{0, 5.5f, 0}, 180, 5);
}

CameraChannel AnOutfielder()
{
    scene.bMirrored = Shot_Chance();
    scene.iOutfielder = LEFT_FIELDER + RANDOM_Index(RANDOM_SHOW, 3);
    const float fFov = Shot_Random(10, 60);
    scene.bWide = fFov > 35;
    return CutTo(&Actor_Get(scene.iOutfielder).vPosition, Mirror({30, 60, -20}, scene.bMirrored), fFov);
}

CameraChannel AcrossTheInfield()
{
    Camera_ZoomFovTo(scene.bWide ? Shot_Random(10, 35) : Shot_Random(35, 60), 3.5f);
    return Watch(&Actor_Get(scene.iOutfielder).vPosition, Mirror({30, 20, -20}, !scene.bMirrored), 5);
}

CameraChannel TheLandmark()
{
    return CutTo(&Landmark(), Shot_Chance() ? Shot_RandomFieldPoint(60) : Landmark() - Vector3{0.1f, 0, 0.1f}, 50);
}

CameraChannel AwayFromTheLandmark()
{
    return Watch(&Landmark(), Shot_RandomFieldPoint(60), 4);
}

CameraChannel FromTheFence()
{
    const Vector3 vFence = FencePoint(HEADING_OUT);
    return CutTo(&HOME_PLATE, {vFence.x, 20, vFence.z}, 25);
}

CameraChannel RiseOverTheFence()
{
    Camera_MoveYTo(250, 4);
    return CAMERA_CHANNEL_Y;
}

CameraChannel OverThePlate()
{
    return CutTo(nullptr, {0, 10, 0}, 35);
}

CameraChannel AroundSecondBase()
{
    return Orbit({90, 20, 90}, 290, 7);
}

CameraChannel GlideHome()
{
    Camera_GlideToBattingView(0.5f);
    return CAMERA_CHANNEL_HEADING;
}

std::vector<Shot> PreGameList()
{
    std::vector<Shot> list = Shot_Chance() ? std::vector{FromTheCorner, Hold, ZoomFromTheCorner}
                                           : std::vector{CatcherFromTheMound, PanToRightField};
    list.insert(list.end(), {PitcherOnTheMound, AroundThePitcher});
    if (Shot_Chance())
        list.insert(list.end(), {AnOutfielder, AcrossTheInfield, TheLandmark, AwayFromTheLandmark});
    else
        list.insert(list.end(), {FromTheFence, RiseOverTheFence, OverThePlate, AroundSecondBase});
    list.push_back(GlideHome);
    return list;
}

// Between innings

bool VisitorsBat()
{
    return g_pGame->iSideAtBat == SIDE_VISITORS;
}

/// Where the nth batter of the coming half-inning plays now.
int DueUpPosition(int n)
{
    const TeamBlock& team = *g_pGame->pFielding;
    return team.aLineup[(team.iBatter + n) % LINEUP_SIZE].iPosition;
}

CameraChannel TowardTheDugout()
{
    return Glide(Mirror({-25, 6, -50}, !VisitorsBat()), VisitorsBat() ? 20 : 70, 85, 5);
}

CameraChannel FollowTheHolder()
{
    Camera_SetPitchLimit(170);
    return Watch(&Actor_Get(g_ball.iHolder).vPosition, Shot_RandomFieldPoint(80), 3);
}

CameraChannel FollowThePitcher()
{
    Camera_SetPitchLimit(170);
    return Watch(&Actor_Get(PITCHER).vPosition, Mirror({80, Shot_Random(15, 30), -20}, !VisitorsBat()), 3);
}

CameraChannel StraightDown()
{
    Glide({45, 275, 45}, 45.0f * RANDOM_Index(RANDOM_SHOW, 8), 179.99f, 2);
    Camera_MoveYTo(275, 3.5f);
    return CAMERA_CHANNEL_X;
}

CameraChannel NextDueUp()
{
    scene.pZoomSubject = &Actor_Get(DueUpPosition(scene.nDueUpShown++) - 1).vLookAt;
    return Watch(scene.pZoomSubject, FencePoint(HEADING_IN) + Vector3{0, 10, 0}, 0);
}

bool DueUpAreAllFielders()
{
    return std::ranges::all_of(std::initializer_list{0, 1, 2},
                               [](int n) { return Actor_IsFielder(DueUpPosition(n) - 1); });
}

struct InningShot {
    Shot shot;
    float fAfterStrikeout, fOtherwise;
    bool (*fits)() = [] { return true; };
};

constexpr InningShot INNING_SHOTS[] = {
    {TowardTheDugout, 0.14f, 0.07f},
    {[] { return Watch(&HOME_PLATE, Shot_RandomFieldPoint(80), 8); }, 0, 0.07f,
     [] { return Camera_GetX() >= 50 && Camera_GetZ() >= 50; }},
    {[] { return GlideAiming(Shot_RandomFieldPoint(80), HOME_PLATE); }, 0, 0.08f},
    {[] { return GlideAiming(Shot_RandomFieldPoint(60), Landmark()); }, 0.14f, 0.08f},
    {FollowTheHolder, 0, 0.08f, [] { return Actor_IsFielder(g_ball.iHolder) && Actor_Get(g_ball.iHolder).bActive; }},
    {FollowThePitcher, 0.21f, 0},
    {[] { return Watch(nullptr, Camera_GetPosition(), 0); }, 0, 0.08f},
    {[] {
         return Glide({-50, 40, -50}, HEADING_OUT, 103, 3);
     },
     0.14f, 0.08f},
    {StraightDown, 0.07f, 0.08f,
     [] { return g_stadium.iStadium != STADIUM_THURMAN && g_stadium.iStadium != STADIUM_GREER; }},
    {NextDueUp, 0.3f, 0.3f, DueUpAreAllFielders},
};

std::vector<Shot> Camera_ShotHalfInningEnd()
{
    Camera_LeavePitcherView();
    Camera_ZoomFovTo(40, 0);
    float afSums[std::size(INNING_SHOTS)], fSum = 0;
    for (int i = 0; const InningShot& entry : INNING_SHOTS) {
        if (i != scene.iLastInningShot && entry.fits())
            fSum += g_pGame->iStrikes >= 3 ? entry.fAfterStrikeout : entry.fOtherwise;
        afSums[i++] = fSum;
    }
    scene.iLastInningShot = static_cast<int>(std::ranges::lower_bound(afSums, Shot_Random(0, fSum)) - afSums);
    scene.nDueUpShown = 0;
    const Shot shot = INNING_SHOTS[scene.iLastInningShot].shot;
    return shot == NextDueUp ? std::vector{shot, Hold, Hold, shot, Hold, Hold, shot, Hold, Hold} : std::vector{shot};
}

// The end, and trouble

std::vector<Shot> EndOfGameList()
{
    Camera_SetFov(40);
    if (Shot_Chance())
        return {[] {
                    return Watch(&HOME_PLATE, {200, 50, 200}, 4);
                },
                [] {
                    return Watch(&HOME_PLATE, {300, 60, 300}, 5);
                }};
    return {[] {
        Camera_ZoomFovTo(30, 2);
        return Glide(MOUND_CENTER + Vector3{0, 400, 0}, HEADING_IN, 178, 2);
    }};
}

CameraChannel TheBrawl()
{
    Camera_ZoomFovTo(50, 0);
    return Glide({-90, 50, 5}, 75, 110, 4);
}

std::vector<Shot> ChooseList(int iSubstate)
{
    switch (iSubstate) {
    case SPECIAL_PRE_GAME: return g_pGame->iMode <= GAME_MODE_HOME_RUN_DERBY ? PreGameList() : std::vector<Shot>();
    case SPECIAL_POST_HALF_INNING: return Camera_ShotHalfInningEnd();
    case SPECIAL_END_GAME: return EndOfGameList();
    case SPECIAL_BRAWL: return {TheBrawl};
    default: return {};
    }
}

void Camera_ZoomForDistance(const Vector3& vPoint)
{
    Camera_SetFov(25 - 20 * std::min(1.0f, MATH_GroundDistance(Camera_GetPosition(), vPoint) / 240));
}

void Camera_RunShotList()
{
    if (scene.pZoomSubject)
        Camera_ZoomForDistance(*scene.pZoomSubject);
    if (scene.bRunning)
        scene.bRunning =
            scene.iWaitFor == WAIT_HOLD ? (scene.fHoldLeft -= g_time.fStep) > 0 : Camera_IsMotionActive(scene.iWaitFor);
    if (scene.bRunning || scene.next == scene.list.size())
        return;
    scene.iWaitFor = scene.list[scene.next++]();
    scene.fHoldLeft = HOLD_SECONDS;
    scene.bRunning = true;
}

} // namespace

void Camera_DirectScene(int iSubstate, bool bFirstFrame)
{
    if (bFirstFrame) {
        Camera_SetHeading(MATH_WrapAngle360(Camera_GetHeading()));
        scene.list = ChooseList(iSubstate);
        scene.next = 0;
        scene.bRunning = false;
        scene.pZoomSubject = nullptr;
    }
    Camera_RunShotList();
}
