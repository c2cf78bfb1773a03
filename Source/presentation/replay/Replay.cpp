// Playback: shows the recording through the live actors, ball and camera, and then puts the game back.
#include "presentation/replay/Replay.h"

#include "Audio/Sound.h"
#include "Audio/crowd/Crowd.h"
#include "app/input/Input.h"
#include "engine/StadiumAnims.h"
#include "field/ball/Ball.h"
#include "field/ball/BallDisplay.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/camera/Director.h"
#include "presentation/menus/ViewStadium.h"
#include "presentation/overlays/Hud.h"
#include "presentation/overlays/ReplayControls.h"
#include "presentation/replay/PitchReview.h"
#include "presentation/replay/Recording.h"
#include "presentation/world/SceneEffects.h"
#include "presentation/world/Walls.h"

#include <algorithm>

ReplaySession g_replay;

namespace {

/// The button that ended the play must not end its replay as well.
constexpr float DEAF_SECONDS = 1.0f;

/// Frame durations are stored to this precision; a smaller difference from the step is no reason to skip a frame.
constexpr float DURATION_PRECISION = 1.0f / 256.0f;

constexpr struct {
    GameAction iAction;
    void (*step)();
} VCR_STEPS[] = {{ACTION_REPLAY_STEP_FORWARD, Replay_VcrStepForward},
                 {ACTION_REPLAY_STEP_BACK, Replay_VcrStepBack},
                 {ACTION_REPLAY_SKIP_FORWARD, Replay_VcrSkipForward},
                 {ACTION_REPLAY_SKIP_BACK, Replay_VcrSkipBack}};

/// Everything that playback borrows from the game.
struct LiveState {
    ActorState actors;
    bool abBlending[ACTOR_COUNT] = {};
    BallState ball;
    FieldMarkerState markers;
    WallHit wallHit;
    GameTime time;
    VirtualPad aPads[PAD_COUNT];
};

struct {
    bool bVcrMode = false;
    bool bFreeCamera = false;
    int iPad = 0;
    float fDeafUntil = 0; ///< System time.
    float fBehind = 0;    ///< Seconds of real time less seconds of the recording shown.
    LiveState live;
} playback;

void SaveLiveState(LiveState& live)
{
    live.actors = g_actors;
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor)
        live.abBlending[iActor] = Actor_GetModelBlendSource(iActor) != -1;
    live.ball = g_ball;
    live.markers = g_fieldMarkers;
    live.wallHit = g_wallHit;
    live.time = g_time;
    std::ranges::copy(g_aPads, live.aPads);
}

void RestoreLiveState(const LiveState& live)
{
    g_actors = live.actors;
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor)
        Actor_SetModelBlendActive(iActor, live.abBlending[iActor]);
    Actor_RefreshModels();
    g_ball = live.ball;
    Ball_PlaceModel();
    g_fieldMarkers = live.markers;
    g_wallHit = live.wallHit;
    g_time = live.time;
    for (int iPad = 0; iPad < PAD_COUNT; ++iPad) {
        // A button that is still down must not count as pressed anew.
        const std::uint32_t iHeld = g_aPads[iPad].iHeld;
        g_aPads[iPad] = live.aPads[iPad];
        g_aPads[iPad].iHeld = iHeld;
    }
}

/// The recording's players may have left the field since.
void CastPlayers()
{
    for (int iSlot = 0; iSlot < REPLAY_PLAYER_SLOTS; ++iSlot) {
        const int iActor = Replay_GetSlotActor(iSlot);
        Actor_Get(iActor).pPlayer = g_recording.apPlayers[iSlot];
        Actor_UpdateLooks(iActor);
    }
    for (ActorRecord& actor : g_actors.aRecords)
        actor.fDisplayScale = ACTOR_LIFE_SIZE_SCALE;
}

void PrepareForPitchReview()
{
    for (const int iActor : {BATTER, CATCHER, UMPIRE_HP})
        Actor_Get(iActor).bActive = false;
    g_ball.bVisible = false;
    g_fieldMarkers = {};
    playback.iPad = 0;
    Input_ClearPad(0);
    Input_AttachAllDevices(0);
    Input_AttachDevice(PAUSE_PAD, KEYBOARD_DEVICE);
    Input_Poll();
    Input_Poll();
}

void SeekTracks()
{
    Camera_SyncEventCursor();
    Crowd_SeekReplaySounds();
    Scene_SeekEffectLog();
}

/// Going one frame forward, playback itself keeps the sounds and effects in step.
void VcrStep(int nFrames)
{
    g_recording.iCurrent = std::clamp(g_recording.iCurrent + nFrames, 0, g_recording.LastFrame());
    if (nFrames != 1)
        SeekTracks();
}

bool FollowsHomeRun()
{
    return !playback.bVcrMode && !g_replay.bViewingHighlights && !Camera_IsFrozen() && Ball_IsDead(DEAD_HOME_RUN);
}

bool IsPausePressed()
{
    return (g_aPads[playback.iPad].iTriggered | g_aPads[PAUSE_PAD].iTriggered) & PAD_PAUSE;
}

void ToggleFreeCamera()
{
    playback.bFreeCamera = !playback.bFreeCamera;
    Camera_StopAllMotion();
    if (playback.bFreeCamera)
        Camera_Unfreeze();
    Hud_ShowVcrPanel(!playback.bFreeCamera);
}

bool HandleVcrInput(int iPad)
{
    if (Input_PadHasAction(iPad, ACTION_REPLAY_LEAVE) || IsPausePressed()) {
        g_replay.bEndedByPause = true;
        return true;
    }
    if (Input_PadHasAction(iPad, ACTION_REPLAY_FREE_CAMERA))
        ToggleFreeCamera();
    if (playback.bFreeCamera) {
        Menu_ViewStadiumCamera();
        return false;
    }
    if (Input_PadHasAction(iPad, ACTION_REPLAY_PLAY_PAUSE))
        g_replay.bHeld = !g_replay.bHeld;
    for (const auto& [iAction, step] : VCR_STEPS) {
        if (Input_PadHasAction(iPad, iAction)) {
            g_replay.bHeld = true;
            step();
        }
    }
    return false;
}

/// True ends the replay.
bool Replay_HandleViewerInput(int iPad)
{
    if (Game_GetSysTime() < playback.fDeafUntil)
        return false;
    if (playback.bVcrMode)
        return HandleVcrInput(iPad);
    g_replay.bEndedByPause = IsPausePressed();
    return g_replay.bEndedByPause || (g_aPads[iPad].iTriggered & PAD_SKIP_BUTTONS);
}

/// Camera moves and rain go by game time, so the replay runs a copy of it on.
void AdvanceTime()
{
    Game_UpdateFrameTime();
    g_time.fNow += g_time.fStep;
}

void ShowCurrentFrame()
{
    Replay_ApplyFrame(Replay_GetFrame(g_recording.iCurrent));
    Camera_AdvanceEventCursor();
    Crowd_PlayReplaySounds();
    Scene_ReplayEffects();
    if (FollowsHomeRun())
        Camera_ReplayFreeCameraFrame();
    Ball_UpdateTrail();
}

/// Keeps pace with the recording by showing a frame twice or leaving one out. True at its end.
bool AdvanceFrame()
{
    const float fDuration = Replay_GetFrameDuration();
    int nFrames = 1;
    if (std::fabs(g_time.fStep - fDuration) > DURATION_PRECISION)
        playback.fBehind += g_time.fStep - fDuration;
    if (std::fabs(playback.fBehind) > fDuration) {
        nFrames = playback.fBehind > 0 ? 2 : 0;
        playback.fBehind -= std::copysign(fDuration, playback.fBehind);
    }
    g_recording.iCurrent = std::min(g_recording.iCurrent + nFrames, g_recording.LastFrame());
    return g_recording.iCurrent == g_recording.LastFrame() && !playback.bVcrMode;
}

void UpdateScene()
{
    Camera_Update();
    Actor_CullNearCamera();
    Cursor_UpdateAll();
    Ball_PlaceModel();
    Scene_UpdateEffects();
    Sound_Update();
    Hud_Update();
    if (playback.bVcrMode)
        Hud_UpdateVcrPanel();
    if (!g_replay.bHeld)
        SA_UpdateAnims();
}

void RemoveAids()
{
    Ball_HideTrail();
    Replay_HidePitchReviewPanel();
    g_strikeZone.bShownByScript = false;
    Ball_HideStrikeZone();
    if (g_strikeZone.bOutlineOption && !g_strikeZone.bOutlineForcedOff)
        Ball_ShowZoneOutline();
}

} // namespace

void Replay_ResetSession()
{
    Camera_StopScript();
    Camera_ClearPlayEvents();
    g_replay = {.bResetPitchList = true};
    g_recording = {};
    g_pGame->bReplayViewer = playback.bVcrMode = playback.bFreeCamera = false;
    playback.iPad = 0;
}

void Replay_BeginPlayback()
{
    if (Replay_IsEmpty()) {
        g_replay.bRequested = false;
        return;
    }
    SaveLiveState(playback.live);
    g_pGame->bReplayViewer = true;
    TimingStop();
    g_recording.bRunning = false;
    g_recording.iCurrent = 0;
    g_replay.bHeld = playback.bVcrMode || Replay_IsPitchReviewPanelUp();
    g_replay.bEndedByPause = false;
    playback.fBehind = 0;
    playback.fDeafUntil = Game_GetSysTime() + DEAF_SECONDS;

    CastPlayers();
    if (!g_recording.frames.empty())
        Replay_ApplyFrame(Replay_GetFrame(0));
    if (g_replay.iPitchReview == PITCH_REVIEW_RUNNING)
        PrepareForPitchReview();
    SA_StopTriggeredAnims();
    Camera_ResetForReplay();
    if (FollowsHomeRun())
        Camera_StartReplayFreeCamera();
    if (playback.bVcrMode) {
        for (std::uint32_t iMask = 0; const auto& step : VCR_STEPS)
            Input_SetPadRepeatMask(playback.iPad, iMask |= g_aActionMaps[0].aiButtons[step.iAction]);
    }
    SeekTracks();
    UpdateScene();
}

bool Replay_PlaybackFrame()
{
    Input_Poll();
    AdvanceTime();
    const bool bLeft = Replay_IsPitchReviewPanelUp() ? Replay_PitchReviewFrame(playback.iPad)
                                                     : Replay_HandleViewerInput(playback.iPad);
    if (bLeft || g_replay.iPitchReview == PITCH_REVIEW_ENDING || g_recording.frames.empty())
        return true;
    const bool bShowsPlay = g_replay.iPitchReview == PITCH_REVIEW_OFF;
    if (bShowsPlay)
        ShowCurrentFrame();
    UpdateScene();
    return bShowsPlay && !g_replay.bHeld && AdvanceFrame();
}

void Replay_EndPlayback()
{
    Camera_StopScript();
    RemoveAids();
    Hud_CloseVcrPanel();
    g_pGame->bReplayViewer = playback.bVcrMode = playback.bFreeCamera = false;
    g_replay.bRequested = g_replay.bHeld = false;
    g_replay.iPitchReview = PITCH_REVIEW_OFF;
    RestoreLiveState(playback.live);

    g_camera.track.bOn = g_camera.bFlying = g_camera.bAtHome = false;
    Camera_Unfreeze();
    Camera_GlideToBattingView(0);
}

bool Replay_EndedByPause()
{
    return g_replay.bEndedByPause;
}

void Replay_SeekFrame(int iFrame)
{
    g_recording.iCurrent = std::clamp(iFrame, 0, std::max(g_recording.LastFrame() - 1, 0));
    playback.fBehind = 0;
}

void Replay_VcrStepBack()
{
    VcrStep(-1);
}

void Replay_VcrStepForward()
{
    VcrStep(1);
}

void Replay_VcrSkipBack()
{
    VcrStep(-VCR_SKIP_FRAMES);
}

void Replay_VcrSkipForward()
{
    VcrStep(VCR_SKIP_FRAMES);
}

void Replay_SetVcrMode(bool bOn)
{
    playback.bVcrMode = bOn;
}

void Replay_SetControlPad(int iPad)
{
    playback.iPad = std::clamp(iPad, 0, PAD_COUNT - 1);
}

int Replay_GetControlPad()
{
    if (g_pGame->nHumanSides == 2)
        return g_pGame->pBatting->iPad;
    return g_pGame->nHumanSides == 1 && std::ranges::count(g_aPads[0].abAttached, true) == 0;
}
