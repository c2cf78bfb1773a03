// Runs a camera script.
#include "presentation/camera/CameraScripts.h"

#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/camera/DirectorState.h"
#include "presentation/camera/ScriptCommands.h"
#include "presentation/field/BallDisplay.h"
#include "presentation/replay/PitchReview.h"
#include "presentation/replay/Replay.h"

#include <algorithm>
#include <optional>

namespace {

/// From CAMERA_SUBJECT_STRIKE_ZONE on.
constexpr Vector3 FIXED_SUBJECTS[] = {{2, 3.5f, 2}, {42, 4, 42}, {0, 4, 0}, {90, 50, 180}};

/// The near corners of the random boxes, which share the far one.
constexpr Vector3 BOX_CORNERS[] = {{100, 10, 0}, {100, 10, 100}, {0, 10, 100}};
constexpr Vector3 BOX_FAR_CORNER = {275, 100, 275};

// A replay frame of no duration would never run a pause down. With this floor, a pause of 1 s ends
// after about 100 steps at the latest.
constexpr float SHORTEST_PAUSE_STEP = 0.01f;

// One script runs at a time and this is all its state. Starting and ending a script both assign a
// fresh value, so no wait, hold or follow leaks into the next one.
struct {
    const CameraScriptCommand* pNext = nullptr; ///< Null while no script runs.
    float fPause = 0, fHold = 0;
    std::optional<PlayEventCode> awaitedEvent;
    // -1 when no frame is awaited.
    int iAwaitedFrame = -1;
    bool bSuspended = false;
    // Points at a live position, so the camera goes along with whatever moves there.
    const Vector3* pFollowed = nullptr;
    float fFollowDistance = 0;
} runner;

/// The running script stages a replay, until it is stopped; one that ends on its own leaves the view where it is.
bool bShowingReplay = false;

float Seconds(int iHundredths)
{
    return static_cast<float>(iHundredths) / 100.0f;
}

float Feet(int iTenths)
{
    return static_cast<float>(iTenths) / 10.0f;
}

// Whole feet, unlike the tenths of the fixed placements. With a = 10 and b = 20 the result is 10
// to 19: b itself is not reached.
float RandomFeet(const CameraScriptCommand& command)
{
    return static_cast<float>(command.a + RANDOM_Index(RANDOM_SHOW, command.b - command.a));
}

// Returns the address of live data, not a copy, so whoever keeps it sees the actor or the ball
// move. Negative numbers mean the ball, as 17 does.
const Vector3* PointOf(int iSubject)
{
    if (iSubject < 0 || iSubject == CAMERA_SUBJECT_BALL)
        return &g_ball.vPosition;
    if (iSubject < CAMERA_SUBJECT_BALL)
        return &Actor_Get(iSubject).vLookAt;
    // Numbers past the last subject fall back on it: 25 becomes 21, which is entry 3.
    return &FIXED_SUBJECTS[std::min<int>(iSubject, CAMERA_SUBJECT_OUTFIELD_SKY) - CAMERA_SUBJECT_STRIKE_ZONE];
}

void Camera_SetRandomSpot(int iBox)
{
    // Box 0 tosses a coin between the first two corners and never yields the third. Other numbers
    // are clamped to 1 to 3, so box 3 spans x from 0 to 275 and z from 100 to 275.
    const Vector3& vNear = BOX_CORNERS[iBox == 0 ? Shot_Chance() : std::clamp(iBox, 1, 3) - 1];
    Camera_SetX(Shot_Random(vNear.x, BOX_FAR_CORNER.x));
    Camera_SetY(Shot_Random(vNear.y, BOX_FAR_CORNER.y));
    Camera_SetZ(Shot_Random(vNear.z, BOX_FAR_CORNER.z));
}

void Seek(int iFrame)
{
    Replay_SeekFrame(iFrame);
    // The cursor otherwise moves one event per call, so after a jump it would still name an event
    // from the old place.
    Camera_SyncEventCursor();
}

void ShowStrikeZone(bool bShow)
{
    g_strikeZone.bShownByScript = bShow;
    bShow ? Ball_ShowStrikeZone() : Ball_HideStrikeZone();
}

// Serves both a script that ends on its own and one that is stopped, and does no harm when none
// runs.
void EndScript()
{
    Camera_StopLookAt();
    if (g_replay.iPitchReview == PITCH_REVIEW_RUNNING)
        g_replay.iPitchReview = PITCH_REVIEW_ENDING;
    // Only a hold that this script began is released. This must precede the reset, which clears
    // fHold; afterwards Camera_RunScript returns early and would not lift the hold.
    if (runner.fHold > 0)
        g_replay.bHeld = false;
    runner = {};
}

void MoveCamera(const CameraScriptCommand& command)
{
    // Operands differ in unit by command: with a = 120, OP_SET_X goes to 12 ft but OP_MOVE_X goes
    // to 120 ft. Durations are in hundredths, so b = 250 takes 2.5 s.
    const float fValue = static_cast<float>(command.a), fSeconds = Seconds(command.b);
    CameraTrack& track = g_camera.track;
    switch (command.iOp) {
    case OP_RESET:
        Camera_StopAllMotion();
        Camera_SetView({Camera_GetPosition(), 90, 0, 50});
        return Camera_Update();
    case OP_LOOK_AT_POINT: Camera_LookAtPoint(command.pPoint); return Camera_Update();
    case OP_LOOK_AT: Camera_SetSubject(command.a); return Camera_Update();
    case OP_LOOK_OFF: return Camera_StopLookAt();
    case OP_PLACE: return Camera_SetPosition({Feet(command.a), Feet(command.b), Feet(command.c)});
    case OP_SET_X: return Camera_SetX(Feet(command.a));
    case OP_SET_Y: return Camera_SetY(Feet(command.a));
    case OP_SET_Z: return Camera_SetZ(Feet(command.a));
    case OP_RANDOM_X: return Camera_SetX(RandomFeet(command));
    case OP_RANDOM_Y: return Camera_SetY(RandomFeet(command));
    case OP_RANDOM_Z: return Camera_SetZ(RandomFeet(command));
    case OP_RANDOM_SPOT:
    case OP_CUT_TO_RANDOM_SPOT: return Camera_SetRandomSpot(command.a);
    case OP_MOVE_X: return Camera_MoveXTo(fValue, fSeconds);
    case OP_MOVE_Y: return Camera_MoveYTo(fValue, fSeconds);
    case OP_MOVE_Z: return Camera_MoveZTo(fValue, fSeconds);
    case OP_SET_HEADING: return Camera_SetHeading(fValue);
    case OP_SET_PITCH: return Camera_SetPitch(fValue);
    case OP_SET_FOV: return Camera_SetFov(fValue);
    case OP_TURN_HEADING: return Camera_TurnHeadingTo(fValue, fSeconds, command.c == 1);
    case OP_TURN_PITCH: return Camera_TurnPitchTo(fValue, fSeconds);
    case OP_ZOOM: return Camera_ZoomFovTo(fValue, fSeconds);
    // Only recorded here. Camera_RunScript applies it from the next frame on, before it looks at
    // any waits.
    case OP_FOLLOW:
        runner.pFollowed = command.a ? PointOf(command.b) : nullptr;
        runner.fFollowDistance = static_cast<float>(command.c);
        break;
    case OP_FLY_SPEED: Camera_SetFlySpeed(fValue); break;
    case OP_FLY: Camera_EnableFly(command.a != 0); break;
    // Fills in the track without starting it; OP_TRACK switches it on or off.
    case OP_TRACK_SUBJECTS:
        track.pTarget = PointOf(command.a);
        track.pSubject = PointOf(command.b);
        track.fDistance = static_cast<float>(command.c);
        break;
    case OP_TRACK_OFFSETS:
        track.fSide = fValue;
        track.fHeight = static_cast<float>(command.b);
        track.fForward = static_cast<float>(command.c);
        break;
    case OP_TRACK: track.bOn = command.a; break;
    default: break;
    }
}

/// False when the script has done enough for this frame.
bool Camera_ExecuteScriptCommand(const CameraScriptCommand& command)
{
    // Meaningful only to the event commands; the others read the same operand as a plain number.
    const auto iEvent = static_cast<PlayEventCode>(command.a);
    switch (command.iOp) {
    // Each of the waits only records what to wait for and returns false. IsWaiting tests it from
    // the next frame on.
    case OP_PAUSE: runner.fPause = Seconds(command.a); return false;
    case OP_AWAIT_EVENT: runner.awaitedEvent = iEvent; return false;
    case OP_AWAIT_FRAME: runner.iAwaitedFrame = command.a; return false;
    case OP_SUSPEND: runner.bSuspended = true; return false;
    // Returning false matters here: EndScript has made pNext null, and the loop would read through
    // it. Unlike OP_END_REPLAY_CAMERA, this leaves bShowingReplay set.
    case OP_END: EndScript(); return false;
    case OP_END_REPLAY_CAMERA: Camera_StopScript(); return false;

    case OP_SEEK_FRAME: Seek(command.a); break;
    // The offset is in frames: an event at frame 300 with b = -60 seeks frame 240.
    case OP_SEEK_EVENT: Seek(Camera_FindEventFrame(iEvent) + command.b); break;
    case OP_SEEK_NEXT_EVENT: Seek(Camera_FindNextEventFrame(iEvent) + command.b); break;
    case OP_HOLD_REPLAY:
        runner.fHold = Seconds(command.a);
        g_replay.bHeld = runner.fHold > 0;
        break;
    case OP_START_TRAIL:
        ShowStrikeZone(true);
        Ball_InitTrail();
        break;
    case OP_STRIKE_ZONE: ShowStrikeZone(command.a); break;
    case OP_EVENT_SPOT: command.a ? Ball_ShowReplayEventSpot() : Ball_HideTrail(); break;
    // pNext is already past this command, so going back 2 lands on the one before it: from command
    // 6, pNext goes from 7 to 5, and 5 and 6 run again until the review step returns false. A
    // script therefore needs a command ahead of this one, and that command decides whether the
    // steps fall on separate frames.
    case OP_PITCH_REVIEW: runner.pNext -= Replay_PitchReviewStep() ? 2 : 0; break;
    default: MoveCamera(command); break;
    }
    return true;
}

/// Pauses follow the replay's own time, unless it is held or there is none.
bool IsWaiting()
{
    Camera_AdvanceEventCursor();
    // The cursor has to stand exactly on the event, which works because it advances by one event
    // per call and passes over none.
    if (runner.awaitedEvent && Camera_GetCursorEventCode() == *runner.awaitedEvent)
        runner.awaitedEvent.reset();
    if (runner.fPause > 0) {
        const bool bReplayTime = g_pGame->bReplayViewer && runner.fHold <= 0;
        runner.fPause -= bReplayTime ? std::max(Replay_GetFrameDuration(), SHORTEST_PAUSE_STEP) : g_time.fStep;
    }
    // At or past the frame will do, since playback may step over the exact one.
    if (Replay_GetCurrentFrame() >= runner.iAwaitedFrame)
        runner.iAwaitedFrame = -1;
    return runner.fPause > 0 || runner.awaitedEvent || runner.iAwaitedFrame >= 0;
}

} // namespace

// Keeps the pointer, so the commands must outlive the run. Nothing executes until the next
// Camera_RunScript, and null leaves the runner idle.
void Camera_StartScript(const CameraScriptCommand* pScript)
{
    runner = {};
    runner.pNext = pScript;
    Camera_Unfreeze();
}

void Camera_RunScript()
{
    // A suspended script also stops its hold countdown and its following.
    if (!runner.pNext || runner.bSuspended)
        return;
    if (runner.fHold > 0 && (runner.fHold -= g_time.fStep) <= 0)
        g_replay.bHeld = false;
    // Done before the waits are tested, so the camera keeps following through a pause.
    if (runner.pFollowed)
        Camera_SetPosition(Camera_PlaceBehindPoint(*runner.pFollowed, runner.fFollowDistance));
    // Runs commands until one returns false, so a script must end in a command that does. pNext
    // advances before the command executes, which lets OP_PITCH_REVIEW move it back and EndScript
    // clear it.
    for (bool bGoOn = !IsWaiting(); bGoOn;)
        bGoOn = Camera_ExecuteScriptCommand(*runner.pNext++);
}

// Null only clears the flag and leaves a script that is already running alone.
void Camera_StartReplayScript(const CameraScriptCommand* pScript)
{
    if (pScript) {
        Camera_StartScript(pScript);
    }
    bShowingReplay = pScript != nullptr;
}

void Camera_StopScript()
{
    EndScript();
    bShowingReplay = false;
}

// Goes on with the command after OP_SUSPEND, where pNext already points.
void Camera_ResumeScript()
{
    runner.bSuspended = false;
}

bool Camera_IsScriptRunning()
{
    // Also true while the script waits or is suspended.
    return runner.pNext;
}

bool Camera_IsShowingReplay()
{
    return bShowingReplay;
}

void Camera_SetSubject(int iSubject)
{
    Camera_LookAtPoint(PointOf(iSubject));
}
