// The last play as it was recorded: one bit-packed snapshot of ball, markers, actors and camera for each game step.
#pragma once

#include "field/actors/Actor.h"
#include "field/ball/FieldMarkers.h"

#include <array>
#include <cstdint>
#include <vector>

constexpr int MAX_REPLAY_FRAMES = 1000;
constexpr int REPLAY_FRAME_BYTES = 337;

/// The fielders, the batter and the runners by their ActorId, and then the man on deck.
constexpr int REPLAY_PLAYER_SLOTS = 14;

constexpr int Replay_GetSlotActor(int iSlot)
{
    return iSlot <= BASERUNNER3 ? iSlot : ON_DECK_BATTER;
}

/// Whether the batter still has the bat in his hands during a task.
constexpr bool Replay_IsBatting(int iTask)
{
    return iTask <= TASK_BATTER_LAST || iTask >= TASK_SIGNATURE_BATTER_FIRST;
}

using ReplayFrame = std::array<std::uint8_t, REPLAY_FRAME_BYTES>;

struct ReplayBall {
    bool bVisible = false;
    float fScale = 0;
    Vector3 vPosition{}, vForward{}, vUp{};
};

struct ReplayMarkerSlot {
    bool bActive = false;
    int iActor = ACTOR_NONE;
    float fX = 0, fZ = 0;
};

struct ReplayActorSlot {
    bool bActive = false;
    bool bBlending = false;
    int iTask = 0;     ///< While blending, the blend's first parameter,
    int iAnimTime = 0; ///< and its second.
    int iBlendSource = 0;
    int iBlendElapsed = 0;
    float fHeading = 0;
    int bRightHanded = 0;
    Vector3 vBody{};
    int iSkin = 0;
};

/// A frame in its unpacked form.
struct ReplayStaging {
    float fDuration = 0; ///< Seconds.
    ReplayBall ball;
    ReplayMarkerSlot aMarkers[MARKER_COUNT];
    ReplayActorSlot aActors[ACTOR_COUNT];
    Vector3 vCamera{};
    float fCameraPitch = 0, fCameraHeading = 0, fCameraFov = 0;
};

/// The situation at the pitch, as replay files store it.
struct ReplayFileHeader {
    std::int32_t iSideAtBat, iInning, iOuts, iBalls, iStrikes, nHomeRuns, nVisitorRuns, nRunners;
};
static_assert(sizeof(ReplayFileHeader) == 32);

struct ReplayRecording {
    bool bMade = false; ///< Something has been recorded or loaded in this game.
    bool bRunning = false;
    ReplayFileHeader header{};
    std::array<PlayerRecord*, REPLAY_PLAYER_SLOTS> apPlayers{};
    std::vector<ReplayFrame> frames;
    int iCurrent = 0; ///< The frame being recorded or shown.

    int FrameCount() const { return static_cast<int>(frames.size()); }
    int LastFrame() const { return frames.empty() ? 0 : FrameCount() - 1; }
};

extern ReplayRecording g_recording;

ReplayFrame Replay_PackFrame(ReplayStaging staging);
ReplayStaging Replay_UnpackFrame(ReplayFrame frame);

/// The ball of the frame unpacked last.
void Replay_GetFrameBallPosition(Vector3& vPosition);
void Replay_GetFrameBallOrientation(Vector3& vForward, Vector3& vUp);

/// A frame of the recording; an empty one for an index outside it.
ReplayStaging Replay_GetFrame(int iFrame);

ReplayStaging Replay_CaptureFrame();

/// Puts a frame into the live ball, markers and actors, and into the camera if that is frozen.
void Replay_ApplyFrame(const ReplayStaging& staging);
