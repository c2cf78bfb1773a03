// Instant replay: records every play frame by frame, decides which deserve a second look, and plays them back.
#pragma once

enum PitchReviewState : int {
    PITCH_REVIEW_OFF = 0,
    PITCH_REVIEW_RUNNING = 1,
    PITCH_REVIEW_ENDING = 2,
};

struct ReplaySession {
    bool bRequested = false; ///< The next game frame hands over to playback.
    bool bViewingHighlights = false;
    bool bHeld = false; ///< The replay, or the pitch review, stands still.
    bool bEndedByPause = false;
    PitchReviewState iPitchReview = PITCH_REVIEW_OFF;
    bool bResetPitchList = false; ///< The next pitch recorded begins a new pitch review.
};

extern ReplaySession g_replay;

/// When a game is set up.
void Replay_ResetSession();

/// At each new pitch: notes the outs and runs, and clears the notable marks.
void Replay_MarkPlayStart();

/// Once a game frame; a recording starts by itself with the pitch.
void Replay_RecordFrame();
void Replay_StopRecording();
bool Replay_IsEmpty();
int Replay_GetCurrentFrame();

/// Seconds that the current frame lasted.
float Replay_GetFrameDuration();

/// An AutoReplays level, kept in the game's settings.
void Replay_SetAutoReplayLevel(int iLevel);
int Replay_GetAutoReplayLevel();

/// True after ball four, unless it was thrown wide on purpose.
bool Replay_IsUnintentionalWalk();

/// Since the pitch.
int Replay_GetOutsMade();

/// The kind of auto replay asked for after a live play, which at the highest Auto Replays level also admits lesser
/// plays.
constexpr int AUTO_REPLAY_WITH_LESSER_PLAYS = 1;

/// Asked at the end of a play, before the count, outs and runners are reset. iKind: AUTO_REPLAY_WITH_LESSER_PLAYS, or
/// any other for the plays that stand out alone.
bool Replay_ShouldAutoReplay(int iKind);

/// Playback borrows the live actors, ball and time, and Replay_EndPlayback gives them back exactly as they were.
void Replay_BeginPlayback();

/// Once a logic tick during playback; true when the replay has ended.
bool Replay_PlaybackFrame();
void Replay_EndPlayback();

/// True while playback has fallen more than a frame behind the clock and the current frame is not drawn.
bool Replay_IsFrameHidden();

/// True when the last replay was left with the pause button.
bool Replay_EndedByPause();

/// Jumps to a frame, or the nearest that there is.
void Replay_SeekFrame(int iFrame);

/// One frame, or a skip of ten, forward or back; silently.
void Replay_VcrStepBack();
void Replay_VcrStepForward();
void Replay_VcrSkipBack();
void Replay_VcrSkipForward();
constexpr int VCR_SKIP_FRAMES = 10;

void Replay_SetVcrMode(bool bOn);
void Replay_SetControlPad(int iPad);

/// The pad that suits a replay, by who is playing.
int Replay_GetControlPad();
