// The copies of the ball that trace a pitch in its replay.
#include "engine/Mesh.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/field/BallDisplay.h"
#include "presentation/replay/Recording.h"
#include "presentation/world/GameWorld.h"

#include <algorithm>

namespace {

/// The event is logged with the ball already past the plate.
constexpr int SPOT_FRAMES_BEFORE_EVENT = 2;

// The copies in view are the first nShown of the replay balls, and copy i stands for frame
// iFirstFrame + i. With nFrames at 0 there is no trail.
struct {
    int iFirstFrame = 0;
    int nFrames = 0;
    int nShown = 0;
} trail;

void ShowCopy(KelmoMeshObject* pCopy, int iFrame)
{
    // Must come first: the two getters below read from the frame fetched here.
    Replay_GetFrame(iFrame);
    Vector3 vPosition, vForward, vUp;
    Replay_GetFrameBallPosition(vPosition);
    Replay_GetFrameBallOrientation(vForward, vUp);
    KR_SetObjectPosition(pCopy, vPosition);
    KR_SetObjectOrientation(pCopy, vForward, vUp);
    KR_SetObjectVisible(pCopy, true);
}

} // namespace

void Ball_InitTrail()
{
    // Clears the old trail as well, so nFrames stays 0 when no matching event is found below.
    Ball_HideTrail();
    trail.iFirstFrame = Camera_FindEventFrame(PLAY_EVENT_PITCH_RELEASED) + 1;
    for (const PlayEvent& event : Camera_GetPlayEvents()) {
        if (event.iFrame >= trail.iFirstFrame &&
            (event.iCode == PLAY_EVENT_PITCH_AT_PLATE || event.iCode == PLAY_EVENT_BAT_CONTACT)) {
            // The first arrival at the plate or bat contact after the release ends the trail. With
            // a release at frame 100 and contact at 130, it starts at 101 and has 30 copies, if
            // there are that many balls.
            trail.nFrames = std::min(event.iFrame - trail.iFirstFrame + 1, REPLAY_BALL_COUNT);
            return;
        }
    }
}

void Ball_UpdateTrail()
{
    // Follows the replay both ways: with a first frame of 101, frame 105 shows five copies, and
    // going back to 103 hides two of them. Before the first frame none is wanted.
    const int nWanted = std::clamp(g_recording.iCurrent - trail.iFirstFrame + 1, 0, trail.nFrames);
    for (; trail.nShown < nWanted; ++trail.nShown)
        ShowCopy(g_world.apReplayBalls[trail.nShown], trail.iFirstFrame + trail.nShown);
    while (trail.nShown > nWanted)
        KR_SetObjectVisible(g_world.apReplayBalls[--trail.nShown], false);
}

void Ball_HideTrail()
{
    trail = {};
    for (KelmoMeshObject* pCopy : g_world.apReplayBalls)
        KR_SetObjectVisible(pCopy, false);
    KR_SetObjectVisible(g_world.pContactSpot, false);
}

void Ball_ShowReplayEventSpot()
{
    for (const PlayEvent& event : Camera_GetPlayEvents()) {
        // There is one spot model, so if several such events were logged the last would stand.
        if (event.iCode == PLAY_EVENT_PITCH_AT_PLATE)
            ShowCopy(g_world.pContactSpot, std::max(event.iFrame - SPOT_FRAMES_BEFORE_EVENT, 0));
    }
}
