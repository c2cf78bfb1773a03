// The scenes between plays, as lists of library shots.
#include "presentation/camera/Shots.h"

#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/park/ParkWalls.h"
#include "field/park/Stadium.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/camera/DirectorState.h"
#include "presentation/camera/Landmarks.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float HOLD_SECONDS = 1.0f;
// Counts the first draw too, so there are at most 63 redraws. After that the last entry drawn is
// used as it is.
constexpr int MOST_HALF_INNING_DRAWS = 64;

// Each SHOT_LIST_MAYBE with the SHOT_LIST_SKIP at the end of its block makes an either-or. Its
// count includes the skip and the skip's own count: the first 5 covers three shots and two words.
// If the block runs, the skip jumps the two shots after it; if not, reading starts at those two.
// Inserting a shot means adjusting the count that spans it. Shot order matters as well, because
// several shots start from the position or the choices that the one before them left.
constexpr int PRE_GAME_LIST[] = {
    SHOT_LIST_MAYBE,
    5,
    SHOT_FROM_THE_CORNER,
    SHOT_HOLD,
    SHOT_ZOOM_FROM_THE_CORNER,
    SHOT_LIST_SKIP,
    2,
    SHOT_CATCHER_FROM_THE_MOUND,
    SHOT_PAN_TO_RIGHT_FIELD,
    SHOT_PITCHER_ON_THE_MOUND,
    SHOT_AROUND_THE_PITCHER,
    SHOT_LIST_MAYBE,
    6,
    SHOT_AN_OUTFIELDER,
    SHOT_ACROSS_THE_INFIELD,
    SHOT_THE_LANDMARK,
    SHOT_AWAY_FROM_THE_LANDMARK,
    SHOT_LIST_SKIP,
    4,
    SHOT_FROM_THE_FENCE,
    SHOT_RISE_OVER_THE_FENCE,
    SHOT_OVER_THE_PLATE,
    SHOT_AROUND_SECOND_BASE,
    SHOT_GLIDE_HOME,
    SHOT_LIST_END,
};
constexpr int END_OF_GAME_LIST[] = {
    SHOT_LIST_MAYBE, 4, SHOT_PULL_BACK,           SHOT_PULL_FURTHER_BACK,
    SHOT_LIST_SKIP,  1, SHOT_RISE_OVER_THE_MOUND, SHOT_LIST_END,
};
constexpr int BRAWL_LIST[] = {SHOT_THE_BRAWL, SHOT_LIST_END};
// Two holds in a row keep each fielder in view for two seconds. The zoom goes on during the holds,
// since Camera_RunShotList refreshes it every frame.
constexpr int DUE_UP_LIST[] = {
    SHOT_FIRST_DUE_UP, SHOT_HOLD,         SHOT_HOLD, SHOT_SECOND_DUE_UP, SHOT_HOLD,
    SHOT_HOLD,         SHOT_THIRD_DUE_UP, SHOT_HOLD, SHOT_HOLD,          SHOT_LIST_END,
};

struct {
    // Index of the word being run. It stays on a running shot and moves on only when that shot has
    // finished.
    std::size_t next = 0;
    int iShot = -1;
    bool bEnded = false, bRunning = false, bHolding = false;
    float fHoldLeft = 0;
    CameraShot shot;
    // Set by DueUp and cleared only by a restart, so later shots of the same list keep zooming on
    // it.
    const Vector3* pZoomSubject = nullptr;

    // What one shot leaves for the next.
    Vector3 vSubject{};
    bool bMirrored = false, bWide = false;
    int iOutfielder = CENTER_FIELDER;
    // Outlives a restart of the list, so that one half-inning's end does not repeat the last one's
    // entry. No entry is -1, so the first draw cannot count as a repeat.
    int iLastInningEntry = -1;
    // sceneList may be a view of this vector. It is refilled only while a new list is being
    // chosen, just before sceneList is set again.
    std::vector<int> halfInningList;
} scene;

// Reflects a point across the line where x equals z: 320, h, 20 becomes 20, h, 320.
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

// Gives a computed point an address that outlives the shot's record. There is one slot, so the
// next call changes what an earlier pointer sees.
const Vector3* Spot(const Vector3& vPoint)
{
    scene.vSubject = vPoint;
    return &scene.vSubject;
}

// Shot records

ShotTarget To(float fValue, float fSeconds)
{
    return {true, fValue, fSeconds};
}

void MoveTo(CameraShot& shot, const Vector3& vTo, float fSeconds)
{
    shot.x = To(vTo.x, fSeconds);
    shot.y = To(vTo.y, fSeconds);
    shot.z = To(vTo.z, fSeconds);
}

// Waits for x by default, which takes as long as y and z here. No heading or pitch is set, because
// Camera_ApplyShot ignores both when the shot looks at a subject.
CameraShot Watch(const Vector3* pSubject, const Vector3& vFrom, float fSeconds)
{
    CameraShot shot{.bLookAt = true, .pSubject = pSubject};
    MoveTo(shot, vFrom, fSeconds);
    return shot;
}

// With every target at 0 seconds the shot is over almost at once. It serves as the starting view
// for the hold or the timed shot after it.
CameraShot CutTo(const Vector3* pSubject, const Vector3& vFrom, float fFov)
{
    CameraShot shot = Watch(pSubject, vFrom, 0);
    shot.fov = To(fFov, 0);
    return shot;
}

CameraShot Glide(const Vector3& vTo, float fHeading, float fPitch, float fSeconds)
{
    CameraShot shot{.bShortest = true};
    MoveTo(shot, vTo, fSeconds);
    shot.heading = To(fHeading, fSeconds);
    shot.pitch = To(fPitch, fSeconds);
    return shot;
}

// Heading and pitch are worked out from the destination, not from where the camera is now, so the
// aim is right on arrival.
CameraShot GlideAiming(const Vector3& vTo, const Vector3& vAim)
{
    return Glide(vTo, MATH_Heading(vAim - vTo), Camera_PitchToward(vTo, vAim), 4);
}

// Sets no position, so the camera circles from wherever the previous shot left it.
CameraShot Orbit(const Vector3& vCenter, float fDegrees, float fSeconds)
{
    return {.orbit = To(fDegrees, fSeconds), .iWaitFor = CAMERA_CHANNEL_ORBIT, .pSubject = Spot(vCenter)};
}

// Before the game

CameraShot FromTheCorner()
{
    scene.bMirrored = Shot_Chance();
    const float fHeight = Shot_Random(0, 180);
    const float fFov = Shot_Random(15, 75);
    // Tells ZoomFromTheCorner which way to go: after 60 degrees it narrows to between 15 and 25,
    // after 30 it widens to between 55 and 65.
    scene.bWide = fFov > 45;
    return CutTo(&MOUND_CENTER, Mirror({320, fHeight, 20}, scene.bMirrored), fFov);
}

CameraShot ZoomFromTheCorner()
{
    const float fSeconds = g_pGame->iMode == GAME_MODE_NORMAL ? 7 : 4;
    const float fHeight = Shot_Random(0, 180);
    CameraShot shot = Watch(&MOUND_CENTER, Mirror({320, fHeight, 20}, scene.bMirrored), fSeconds);
    shot.fov = To(scene.bWide ? Shot_Random(15, 25) : Shot_Random(55, 65), fSeconds);
    return shot;
}

CameraShot CatcherFromTheMound()
{
    return CutTo(&Actor_Get(CATCHER).vLookAt, MOUND_CENTER + Vector3{0, 10, 0}, 15);
}

CameraShot PanToRightField()
{
    // Measured from the mound, so the pan is right only when CatcherFromTheMound has put the
    // camera there first.
    const float fHeading = MATH_Heading(Actor_Get(RIGHT_FIELDER).vPosition - MOUND_CENTER);
    return {.heading = To(fHeading, 4.5f), .iWaitFor = CAMERA_CHANNEL_HEADING, .bShortest = true};
}

CameraShot PitcherOnTheMound()
{
    return CutTo(Spot(MOUND_CENTER + Vector3{0, 5.5f, 0}), {67.5f, 5, 22.5f}, 13);
}

CameraShot AroundThePitcher()
{
    const Vector3& vPitcher = Actor_Get(PITCHER).vPosition;
    // The centre is a copy taken now, so the orbit does not shift if the pitcher moves.
    return Orbit({vPitcher.x, 5.5f, vPitcher.z}, 180, 5);
}

CameraShot AnOutfielder()
{
    scene.bMirrored = Shot_Chance();
    // Relies on the three outfielders having consecutive actor numbers from LEFT_FIELDER on. The
    // choice is kept for AcrossTheInfield.
    scene.iOutfielder = LEFT_FIELDER + RANDOM_Index(RANDOM_SHOW, 3);
    const float fFov = Shot_Random(10, 60);
    scene.bWide = fFov > 35;
    return CutTo(&Actor_Get(scene.iOutfielder).vPosition, Mirror({30, 60, -20}, scene.bMirrored), fFov);
}

CameraShot AcrossTheInfield()
{
    // Crosses to the other side of the view that AnOutfielder set: from 30, 60, -20 the camera
    // goes to -20, 20, 30. The zoom ends after 3.5 seconds, but the shot waits for the 5 seconds
    // of the move.
    CameraShot shot = Watch(&Actor_Get(scene.iOutfielder).vPosition, Mirror({30, 20, -20}, !scene.bMirrored), 5);
    shot.fov = To(scene.bWide ? Shot_Random(10, 35) : Shot_Random(35, 60), 3.5f);
    return shot;
}

CameraShot TheLandmark()
{
    // The small offset keeps the camera off the landmark's own point, from which there would be no
    // direction to look in.
    const Vector3 vFrom = Shot_Chance() ? Shot_RandomFieldPoint(60) : Landmark() - Vector3{0.1f, 0, 0.1f};
    return CutTo(&Landmark(), vFrom, 50);
}

CameraShot AwayFromTheLandmark()
{
    CameraShot shot = Watch(&Landmark(), Shot_RandomFieldPoint(60), 4);
    shot.fov = To(50, 4);
    return shot;
}

CameraShot FromTheFence()
{
    const Vector3 vFence = FencePoint(HEADING_OUT);
    return CutTo(&HOME_PLATE, {vFence.x, 20, vFence.z}, 25);
}

CameraShot RiseOverTheFence()
{
    // Only the height moves; x and z stay at the fence point of the shot before.
    return {.y = To(250, 4), .iWaitFor = CAMERA_CHANNEL_Y, .bLookAt = true, .pSubject = &HOME_PLATE};
}

CameraShot OverThePlate()
{
    return CutTo(nullptr, {0, 10, 0}, 35);
}

CameraShot AroundSecondBase()
{
    return Orbit({90, 20, 90}, 290, 7);
}

CameraShot GlideHome()
{
    // The motion is started here and not through the record. Camera_ApplyShot then finds no target
    // switched on and only stops the look-at, and the shot ends when the heading has arrived.
    Camera_GlideToBattingView(0.5f);
    return {.iWaitFor = CAMERA_CHANNEL_HEADING};
}

// Between innings

bool VisitorsBat()
{
    return g_pGame->iSideAtBat == SIDE_VISITORS;
}

CameraShot TowardTheDugout()
{
    // The mirrored position goes with a mirrored heading: 90 - 20 is 70.
    CameraShot shot = Glide(Mirror({-25, 6, -50}, !VisitorsBat()), VisitorsBat() ? 20 : 70, 85, 5);
    shot.iWaitFor = CAMERA_CHANNEL_PITCH;
    return shot;
}

CameraShot FollowTheHolder()
{
    Camera_SetPitchLimit(170);
    // Binds to the actor holding the ball at this moment, not to later holders. InningEntryFits
    // has checked that the holder is an active fielder before this entry is accepted.
    return Watch(&Actor_Get(g_ball.iHolder).vPosition, Shot_RandomFieldPoint(80), 3);
}

CameraShot FollowThePitcher()
{
    Camera_SetPitchLimit(170);
    const float fHeight = Shot_Random(15, 30);
    return Watch(&Actor_Get(PITCHER).vPosition, Mirror({80, fHeight, -20}, !VisitorsBat()), 3);
}

CameraShot StraightDown()
{
    CameraShot shot = Glide({45, 275, 45}, 45.0f * RANDOM_Index(RANDOM_SHOW, 8), 179.99f, 2);
    // The shot waits for x and so ends after 2 seconds, while the height is still changing for
    // another 1.5.
    shot.y.fSeconds = 3.5f;
    return shot;
}

CameraShot DueUp(int iNth)
{
    int aiFielders[3];
    Camera_FindDueUpFielders(aiFielders);
    // No field of view is put in the record, because Camera_RunShotList sets it each frame from
    // the distance to this point. The result of Camera_FindDueUpFielders can be ignored here:
    // Camera_StartLibraryShot has already turned away the designated hitter.
    scene.pZoomSubject = &Actor_Get(aiFielders[iNth]).vLookAt;
    const Vector3 vFence = FencePoint(HEADING_IN);
    CameraShot shot = Watch(scene.pZoomSubject, vFence + Vector3{0, 10, 0}, 0);
    shot.iWaitFor = CAMERA_CHANNEL_FOV;
    return shot;
}

// The end, and trouble

CameraShot RiseOverTheMound()
{
    CameraShot shot = Glide(MOUND_CENTER + Vector3{0, 400, 0}, HEADING_IN, 178, 2);
    shot.fov = To(30, 2);
    return shot;
}

CameraShot TheBrawl()
{
    CameraShot shot = Glide({-90, 50, 5}, 75, 110, 4);
    shot.fov = To(50, 0);
    shot.iWaitFor = CAMERA_CHANNEL_PITCH;
    return shot;
}

CameraShot FillShot(int iShot)
{
    switch (iShot) {
    case SHOT_FROM_THE_FENCE: return FromTheFence();
    case SHOT_RISE_OVER_THE_FENCE: return RiseOverTheFence();
    case SHOT_CATCHER_FROM_THE_MOUND: return CatcherFromTheMound();
    case SHOT_PAN_TO_RIGHT_FIELD: return PanToRightField();
    case SHOT_GLIDE_HOME: return GlideHome();
    case SHOT_PITCHER_ON_THE_MOUND: return PitcherOnTheMound();
    case SHOT_AROUND_THE_PITCHER: return AroundThePitcher();
    case SHOT_OVER_THE_PLATE: return OverThePlate();
    case SHOT_AROUND_SECOND_BASE: return AroundSecondBase();
    case SHOT_FROM_THE_CORNER: return FromTheCorner();
    case SHOT_ZOOM_FROM_THE_CORNER: return ZoomFromTheCorner();
    case SHOT_AN_OUTFIELDER: return AnOutfielder();
    case SHOT_ACROSS_THE_INFIELD: return AcrossTheInfield();
    case SHOT_THE_LANDMARK: return TheLandmark();
    case SHOT_AWAY_FROM_THE_LANDMARK: return AwayFromTheLandmark();
    case SHOT_TOWARD_THE_DUGOUT: return TowardTheDugout();
    case SHOT_PLATE_FROM_THE_FIELD: return Watch(&HOME_PLATE, Shot_RandomFieldPoint(80), 8);
    case SHOT_AIMED_AT_THE_PLATE: return GlideAiming(Shot_RandomFieldPoint(80), HOME_PLATE);
    case SHOT_AIMED_AT_THE_LANDMARK: return GlideAiming(Shot_RandomFieldPoint(60), Landmark());
    case SHOT_FOLLOW_THE_HOLDER: return FollowTheHolder();
    case SHOT_FOLLOW_THE_PITCHER: return FollowThePitcher();
    case SHOT_BEHIND_THE_PLATE: return Glide({-50, 40, -50}, HEADING_OUT, 103, 3);
    case SHOT_STRAIGHT_DOWN: return StraightDown();
    case SHOT_FIRST_DUE_UP:
    case SHOT_SECOND_DUE_UP:
    case SHOT_THIRD_DUE_UP: return DueUp(iShot - SHOT_FIRST_DUE_UP);
    case SHOT_PULL_BACK: return Watch(&HOME_PLATE, {200, 50, 200}, 4);
    case SHOT_PULL_FURTHER_BACK: return Watch(&HOME_PLATE, {300, 60, 300}, 5);
    case SHOT_RISE_OVER_THE_MOUND: return RiseOverTheMound();
    case SHOT_THE_BRAWL: return TheBrawl();
    // SHOT_STAND_STILL ends up here. The empty record stops the look-at and starts no motion.
    default: return {};
    }
}

// The half-inning's end

struct InningShot {
    int iShot; ///< -1 for the due-up list.
    float fAfterStrikeout, fOtherwise;
};

constexpr int DUE_UP_ENTRY = 10;
// Each column of weights adds up to 1: the first ten rows make 0.70 and the due-up row 0.30.
// DUE_UP_ENTRY must remain the index of the last row, and InningEntryFits refers to rows by
// number, so reordering them changes its tests.
constexpr InningShot INNING_SHOTS[] = {
    {SHOT_TOWARD_THE_DUGOUT, 0.14f, 0.07f},
    {SHOT_PLATE_FROM_THE_FIELD, 0, 0.07f},
    {SHOT_AIMED_AT_THE_PLATE, 0, 0.08f},
    {SHOT_AIMED_AT_THE_LANDMARK, 0.14f, 0.08f},
    {SHOT_FOLLOW_THE_HOLDER, 0, 0.08f},
    {SHOT_FOLLOW_THE_PITCHER, 0.21f, 0},
    {281, 0, 0.08f}, // never drawn
    {SHOT_STAND_STILL, 0, 0.08f},
    {SHOT_BEHIND_THE_PLATE, 0.14f, 0.08f},
    {SHOT_STRAIGHT_DOWN, 0.07f, 0.08f},
    {-1, 0.30f, 0.30f},
};

int DrawInningEntry(bool bStrikeout)
{
    float fDraw = Shot_Random(0, 1);
    for (int i = 0; i < DUE_UP_ENTRY; ++i) {
        fDraw -= bStrikeout ? INNING_SHOTS[i].fAfterStrikeout : INNING_SHOTS[i].fOtherwise;
        if (fDraw <= 0)
            return i;
    }
    return DUE_UP_ENTRY;
}

// Says whether a drawn entry can be shown now; a false makes Camera_ShotHalfInningEnd draw again.
bool InningEntryFits(int i)
{
    int aiFielders[3];
    switch (i) {
    case 1: return Camera_GetX() >= 50 && Camera_GetZ() >= 50;
    case 4: return Actor_IsFielder(g_ball.iHolder) && Actor_Get(g_ball.iHolder).bActive;
    case 6: return false;
    case 9: return g_stadium.iStadium != STADIUM_THURMAN && g_stadium.iStadium != STADIUM_GREER;
    // The lineup is searched only when the designated hitter is in use. The list is refused if he
    // is among the next three, as he has no fielder to show.
    case DUE_UP_ENTRY: return !(g_pGame->settings.bUseDH && Camera_FindDueUpFielders(aiFielders));
    default: return true;
    }
}

// Remembers its choice and refills the shared list, so it should run once per scene. The returned
// reference shows the new contents after the next call.
const std::vector<int>& Camera_ShotHalfInningEnd()
{
    Camera_LeavePitcherView();
    const bool bStrikeout = g_pGame->iStrikes >= 3;
    int iEntry = DrawInningEntry(bStrikeout);
    for (int nDraws = 1;
         (iEntry == scene.iLastInningEntry || !InningEntryFits(iEntry)) && nDraws < MOST_HALF_INNING_DRAWS; ++nDraws)
        iEntry = DrawInningEntry(bStrikeout);
    scene.iLastInningEntry = iEntry;
    Camera_ZoomFovTo(40, 0);
    if (iEntry == DUE_UP_ENTRY)
        scene.halfInningList.assign(std::begin(DUE_UP_LIST), std::end(DUE_UP_LIST));
    else
        scene.halfInningList = {INNING_SHOTS[iEntry].iShot, SHOT_LIST_END};
    return scene.halfInningList;
}

// Choosing has side effects, such as setting the field of view or drawing an entry, so
// Camera_DirectScene calls it on a scene's first frame only. An empty list ends at once.
std::span<const int> ChooseList(int iSubstate)
{
    switch (iSubstate) {
    case SPECIAL_PRE_GAME:
        return g_pGame->iMode <= GAME_MODE_HOME_RUN_DERBY ? std::span<const int>(PRE_GAME_LIST)
                                                          : std::span<const int>();
    case SPECIAL_POST_HALF_INNING: return Camera_ShotHalfInningEnd();
    case SPECIAL_END_GAME: Camera_SetFov(40); return END_OF_GAME_LIST;
    case SPECIAL_BRAWL: return BRAWL_LIST;
    default: return {};
    }
}

/// Reads the list's words up to its next shot; false at its end.
bool StartNextShot(std::span<const int> list)
{
    while (scene.next < list.size()) {
        const int iWord = list[scene.next];
        if (iWord == SHOT_LIST_END)
            return false;
        // The following word is read as a count for any word but used only by skip and maybe. The
        // bound keeps the read inside a list that stops short.
        const int iCount = scene.next + 1 < list.size() ? list[scene.next + 1] : 0;
        if (iWord == SHOT_LIST_SKIP) {
            scene.next += 2 + iCount;
        } else if (iWord == SHOT_LIST_MAYBE) {
            scene.next += Shot_Random(0, 1) >= 0.5f ? 2 : 2 + iCount;
        } else if (Camera_StartLibraryShot(iWord)) {
            scene.iShot = iWord;
            scene.bRunning = true;
            return true;
        } else {
            // A shot that declined is passed over, but true is still returned with nothing
            // running. The list therefore goes on with the next word one frame later.
            ++scene.next;
            return true;
        }
    }
    return false;
}

std::span<const int> sceneList;

} // namespace

// Position and zoom apply to every shot, but only one kind of aiming does: an orbit with a subject
// comes first, then a look-at, then the heading and pitch targets.
void Camera_ApplyShot(const CameraShot& shot)
{
    if (shot.fov.bOn)
        Camera_ZoomFovTo(shot.fov.fValue, shot.fov.fSeconds);
    if (shot.x.bOn)
        Camera_MoveXTo(shot.x.fValue, shot.x.fSeconds);
    if (shot.y.bOn)
        Camera_MoveYTo(shot.y.fValue, shot.y.fSeconds);
    if (shot.z.bOn)
        Camera_MoveZTo(shot.z.fValue, shot.z.fSeconds);
    if (shot.orbit.bOn && shot.pSubject) {
        Camera_LookAtPoint(shot.pSubject);
        Camera_Orbit(shot.orbit.fValue, shot.orbit.fSeconds);
        return;
    }
    if (shot.bLookAt) {
        Camera_LookAtPoint(shot.pSubject);
        return;
    }
    // A look-at left from the previous shot has to stop before the camera is turned by heading and
    // pitch.
    Camera_StopLookAt();
    if (shot.heading.bOn)
        Camera_TurnHeadingTo(shot.heading.fValue, shot.heading.fSeconds, shot.bShortest);
    if (shot.pitch.bOn)
        Camera_TurnPitchTo(shot.pitch.fValue, shot.pitch.fSeconds);
}

// A channel that was given no target is idle and counts as finished. One outside the valid range
// never does.
bool Camera_IsMotionDone(const CameraShot& shot)
{
    return shot.iWaitFor >= CAMERA_CHANNEL_X && shot.iWaitFor < CAMERA_CHANNEL_COUNT &&
           !Camera_IsMotionActive(shot.iWaitFor);
}

bool Camera_StartLibraryShot(int iShot)
{
    // A hold touches neither the camera nor the stored shot, so the current view and look-at carry
    // on.
    if (iShot == SHOT_HOLD) {
        scene.bHolding = true;
        scene.fHoldLeft = HOLD_SECONDS;
        return true;
    }
    int aiFielders[3];
    if (iShot >= SHOT_FIRST_DUE_UP && iShot <= SHOT_THIRD_DUE_UP && Camera_FindDueUpFielders(aiFielders))
        return false;
    scene.bHolding = false;
    scene.shot = FillShot(iShot);
    Camera_ApplyShot(scene.shot);
    return true;
}

bool Camera_RunShotList(std::span<const int> list, bool bRestart)
{
    if (bRestart) {
        scene.next = 0;
        scene.iShot = -1;
        scene.bEnded = scene.bRunning = scene.bHolding = false;
        scene.pZoomSubject = nullptr;
    }
    if (scene.bEnded)
        return true;
    if (scene.pZoomSubject)
        Camera_ZoomForDistance(*scene.pZoomSubject);
    if (scene.bRunning) {
        // A hold counts down by the frame's time step; other shots ask the camera about the
        // channel they wait for.
        const bool bDone = scene.bHolding ? (scene.fHoldLeft -= g_time.fStep) <= 0 : Camera_IsMotionDone(scene.shot);
        if (!bDone)
            return false;
        scene.bRunning = scene.bHolding = false;
        ++scene.next;
    }
    // The next shot starts in the frame the last one finished, but is first tested for its end on
    // the following call.
    scene.bEnded = !StartNextShot(list);
    return scene.bEnded;
}

bool Camera_FindDueUpFielders(int (&aiActors)[3])
{
    // The side now in the field bats next, so its lineup is read from its current batter on,
    // wrapping round: in a lineup of nine, index 8 is followed by 0 and 1.
    const TeamBlock& team = *g_pGame->pFielding;
    bool bDesignatedHitter = false;
    for (int n = 0; n < 3; ++n) {
        const int iPosition = team.aLineup[(team.iBatter + n) % LINEUP_SIZE].iPosition;
        bDesignatedHitter |= iPosition == POSITION_DH;
        // Positions count from 1 and actors from 0. The clamp turns a position beyond the fielders
        // into RIGHT_FIELDER, so the index stays usable; the return value tells the caller about
        // the designated hitter.
        aiActors[n] = std::clamp(iPosition - 1, 0, int{RIGHT_FIELDER});
    }
    return bDesignatedHitter;
}

void Camera_ZoomForDistance(const Vector3& vPoint)
{
    // Falls evenly from 25 degrees at no distance to 15 at 120 feet and 5 at 240, and stays at 5
    // beyond that.
    Camera_SetFov(25 - 20 * std::min(1.0f, MATH_GroundDistance(Camera_GetPosition(), vPoint) / 240));
}

void Camera_DirectScene(int iSubstate, bool bFirstFrame)
{
    if (bFirstFrame) {
        Camera_SetHeading(Camera_WrapAngle(Camera_GetHeading()));
        sceneList = ChooseList(iSubstate);
    }
    static bool bListEnded = false;
    const bool bEnded = Camera_RunShotList(sceneList, bFirstFrame);
    // True on one frame only, so the closing step below is not repeated. The first-frame test is
    // needed for a list that ends at once while bListEnded is still true from the scene before.
    const bool bJustEnded = bEnded && (bFirstFrame || !bListEnded);
    bListEnded = bEnded;
    if (!bJustEnded)
        return;
    // Other scenes let running motions finish, such as the slower height change of StraightDown.
    if (iSubstate == SPECIAL_PRE_GAME || iSubstate == SPECIAL_END_GAME)
        Camera_StopAllMotion();
    else
        Camera_SetHeading(Camera_WrapAngle(Camera_GetHeading()));
}
