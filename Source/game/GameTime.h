// Game time: the one clock that play depends on. It advances once per game step and stands still in pauses and replays.
#pragma once

constexpr int GAME_STEP_MS = 40;
constexpr int GAME_MAX_STEP_MS = 70;
constexpr float GAME_MAX_STEP_SECONDS = 0.07f;

struct GameTime {
    float fNow = 0.0f;      ///< Game time, seconds.
    float fPrevious = 0.0f; ///< Game time of the step before.
    float fStep = 0.0f;     ///< Length of this step, seconds, at most 0.07; keeps running while game time stands.
    int iStepMs = 0;        ///< The same in milliseconds.

    float fSkipped = 0.0f;   ///< System time less game time: everything lost to pauses, stalls and slow frames.
    bool bStopped = false;   ///< Between TimingStop and TimingStart.
    float fStoppedAt = 0.0f; ///< Game time at TimingStop.
    float fSynchTime = 0.0f; ///< Game time at SynchTimingStop.
};

extern GameTime g_time;

/// Starts game time afresh at the given second.
void Game_ResetTime(float fSeconds = 0.0f);

/// Measures this step and, unless game time stands, adds it to the game time.
void Game_UpdateFrameTime();

/// Takes this step back out of the game time: the frame did not run.
void Game_SkipFrameTime();

/// The free-running system clock, seconds.
float Game_GetSysTime();

/// Sleeps until the system clock has run on by this much; with fixed steps there is no clock to wait for.
void Game_WaitSysTime(float fSeconds);

/// Sets the system clock, seconds.
void Game_SetGameClock(float fSeconds);

/// Makes every step exactly this long, whatever the real clock says; 0 returns to the real clock.
void Game_SetFixedStep(int iMilliseconds);

/// Stops game time and remembers it.
void TimingStop();

/// Restarts game time where it was stopped, with a zero step.
void TimingStart();

/// Remembers the game time at which a network barrier begins.
void SynchTimingStop();

/// Restarts game time after a network pause, 0.03 s after the remembered barrier time.
void MultiplayerPauseTimingStart();
