// Playback: shows the recording through the live actors, ball and camera, and then puts the game back.
#include "presentation/replay/Replay.h"

#include "Audio/Sound.h"
#include "Audio/crowd/Crowd.h"
#include "app/input/Input.h"
#include "engine/StadiumAnims.h"
#include "field/ball/Ball.h"
#include "field/ball/PitchFlight.h"
#include "field/park/ParkWalls.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/camera/Director.h"
#include "presentation/field/ActorDisplay.h"
#include "presentation/field/ActorModel.h"
#include "presentation/field/BallDisplay.h"
#include "presentation/field/FieldMarkerModels.h"
#include "presentation/menus/ViewStadium.h"
#include "presentation/overlays/Hud.h"
#include "presentation/overlays/Labels.h"
#include "presentation/overlays/PitcherPanels.h"
#include "presentation/overlays/ReplayControls.h"
#include "presentation/replay/PitchReview.h"
#include "presentation/replay/Recording.h"
#include "presentation/world/SceneEffects.h"

#include <algorithm>

ReplaySession g_replay;

namespace {

/// The button that ended the play must not end its replay as well.
constexpr float DEAF_SECONDS = 1.0f;

/// Frame durations are stored in steps of this size.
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
    ActorDisplays displays;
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
    float fRecorded = 0;  ///< Seconds of the recording shown,
    float fReal = 0;      ///< and of the clock meanwhile.
    bool bFrameHidden = false;
    bool bLeaving = false; ///< The frame on the screen is the last that this replay shows.
    LiveState live;
} playback;

void SaveLiveState(LiveState& live)
{
    live.actors = g_actors;
    live.displays = g_actorDisplays;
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
    g_actorDisplays = live.displays;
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
    for (ActorDisplay& display : g_actorDisplays)
        display.fDisplayScale = ACTOR_LIFE_SIZE_SCALE;
}

void PrepareForPitchReview()
{
    // The overlays stand still during the review, so nothing may be left halfway through a fade.
    Hud_HidePitchKey(HUD_AT_ONCE);
    Hud_HideRunnerInfo(HUD_AT_ONCE);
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

/// The half inning is over, so the field is left as the play ended rather than at its start.
bool ShowsEndOfThirdOut()
{
    // A stored highlight is not the play that the game's outs describe.
    if (g_pGame->iOuts < 3 || g_recording.FrameCount() < 2 || playback.bVcrMode || g_replay.bViewingHighlights)
        return false;
    Camera_StopScript();
    Ball_HideTrail();
    Ball_HideStrikeZone();
    g_recording.iCurrent = g_recording.LastFrame() - 1;
    Replay_ApplyFrame(Replay_GetFrame(g_recording.iCurrent));
    playback.bLeaving = true;
    playback.bFrameHidden = false;
    return true;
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

/// The clock is counted in the recording's own steps, so that a step as long as the one recorded keeps pace.
float AtRecordedPrecision(float fSeconds)
{
    return std::round(fSeconds / DURATION_PRECISION) * DURATION_PRECISION;
}

/// Every frame is shown in turn: ahead of the recording the replay waits for the clock, and more than a frame behind
/// it leaves the frame undrawn.
void KeepPace()
{
    const float fDuration = Replay_GetFrameDuration();
    playback.fRecorded += fDuration;
    playback.fReal += AtRecordedPrecision(g_time.fStep);
    const float fAhead = playback.fRecorded - playback.fReal;
    playback.bFrameHidden = -fAhead > fDuration;
    if (fAhead > 0)
        Game_WaitSysTime(fAhead);
}

/// True at the end of the replay. The VCR holds at its last frame instead, as if paused there.
bool AdvanceFrame()
{
    g_recording.iCurrent = std::min(g_recording.iCurrent + 1, g_recording.LastFrame());
    const bool bAtEnd = g_recording.iCurrent == g_recording.LastFrame();
    g_replay.bHeld |= bAtEnd && playback.bVcrMode;
    return bAtEnd && !playback.bVcrMode;
}

/// A held frame is always drawn, and the time spent on it is no debt: playing on starts in step with the clock.
/// Otherwise a replay that had fallen behind would stay undrawn for as long as it is held.
void ForgetPace()
{
    playback.fReal = playback.fRecorded;
    playback.bFrameHidden = false;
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

/// The review flies its own ball in front of a still scene.
void UpdatePitchReviewScene()
{
    Sound_Update();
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
    Ball_SetPitchReview(false);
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
    playback.fRecorded = playback.fReal = 0;
    playback.bFrameHidden = playback.bLeaving = false;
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
    if (playback.bLeaving)
        return true;
    if (Replay_IsPitchReviewPanelUp()) {
        if (Replay_PitchReviewFrame(playback.iPad))
            return true;
    } else if (Replay_HandleViewerInput(playback.iPad)) {
        if (!ShowsEndOfThirdOut())
            return true;
        UpdateScene();
        return false;
    }
    if (g_replay.iPitchReview == PITCH_REVIEW_ENDING || g_recording.frames.empty())
        return true;
    if (g_replay.iPitchReview != PITCH_REVIEW_OFF) {
        UpdatePitchReviewScene();
        return false;
    }
    ShowCurrentFrame();
    if (!g_replay.bHeld)
        KeepPace();
    else
        ForgetPace();
    UpdateScene();
    return !g_replay.bHeld && AdvanceFrame();
}

bool Replay_IsFrameHidden()
{
    return g_pGame->bReplayViewer && playback.bFrameHidden;
}

void Replay_EndPlayback()
{
    Camera_StopScript();
    RemoveAids();
    Hud_CloseVcrPanel();
    g_pGame->bReplayViewer = playback.bVcrMode = playback.bFreeCamera = false;
    g_replay.bRequested = g_replay.bHeld = false;
    g_replay.iPitchReview = PITCH_REVIEW_OFF;
    Ball_SetPitchReview(false);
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
    const int iTarget = std::clamp(iFrame, 0, std::max(g_recording.LastFrame() - 1, 0));
    for (; g_recording.iCurrent > iTarget; --g_recording.iCurrent)
        playback.fRecorded -= Replay_GetFrame(g_recording.iCurrent).fDuration;
    for (; g_recording.iCurrent < iTarget; ++g_recording.iCurrent)
        playback.fRecorded += Replay_GetFrame(g_recording.iCurrent).fDuration;
    playback.fReal = playback.fRecorded;
    Replay_GetFrame(iTarget);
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
