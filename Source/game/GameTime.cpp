/*
 * Advances game time in g_time by measuring each step on a system clock, which runs on the
 * platform timer or, with fixed steps, on a counter moved by hand. Each measurement is the
 * distance from the reading at the last step, so whatever restarts or sets a clock also takes a
 * new reading, lest the gap count as play.
 */
#include "game/GameTime.h"

#include "base/Timer.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

GameTime g_time;

namespace {

constexpr float NETWORK_RESUME_LEAD_SECONDS = 0.03f;

struct SystemClock {
    int iFixedStepMs = 0;
    int iFixedMs = 0;    ///< Stands in for the timer while steps are fixed.
    int iOffsetMs = 0;   ///< From the timer to the clock as it was last set.
    int iLastStepMs = 0; ///< Reading at the last step.
};

SystemClock systemClock;

// Rounds instead of truncating: 0.04f is slightly below 0.04 and would otherwise become 39 ms.
int ToMs(float fSeconds)
{
    return static_cast<int>(std::lround(static_cast<double>(fSeconds) * 1000.0));
}

float ToSeconds(int iMs)
{
    return static_cast<float>(iMs / 1000.0);
}

int ReadTimerMs()
{
    if (systemClock.iFixedStepMs > 0) {
        return systemClock.iFixedMs;
    }
    int iMs = 0;
    TIMER_GetMs("SYSTIME", iMs);
    return iMs;
}

int ReadClockMs()
{
    return ReadTimerMs() + systemClock.iOffsetMs;
}

void RestartAt(float fSeconds)
{
    systemClock.iLastStepMs = ReadClockMs();
    g_time.fNow = fSeconds;
    g_time.fPrevious = fSeconds;
    g_time.fStep = 0.0f;
    g_time.iStepMs = 0;
    g_time.fSkipped = Game_GetSysTime() - fSeconds;
    g_time.bStopped = false;
}

} // namespace

void Game_ResetTime(float fSeconds)
{
    g_time = {};
    RestartAt(fSeconds);
}

void Game_UpdateFrameTime()
{
    // Adds nothing on the real clock, where the fixed step is 0.
    systemClock.iFixedMs += systemClock.iFixedStepMs;
    const int iClockMs = ReadClockMs();
    // After a stall of 500 ms the step is 70 and the other 430 end up in fSkipped. A clock set
    // back gives 0, never a negative step.
    g_time.iStepMs = std::clamp(iClockMs - systemClock.iLastStepMs, 0, GAME_MAX_STEP_MS);
    g_time.fStep = ToSeconds(g_time.iStepMs);
    systemClock.iLastStepMs = iClockMs;

    // Counted in whole milliseconds, so that rounding does not add up over a long game.
    g_time.fPrevious = g_time.fNow;
    if (!g_time.bStopped) {
        g_time.fNow = ToSeconds(ToMs(g_time.fNow) + g_time.iStepMs);
    }
    g_time.fSkipped = ToSeconds(iClockMs) - g_time.fNow;
}

void Game_SkipFrameTime()
{
    // Moves the step from game time to skipped time, so their sum still matches the system clock.
    g_time.fSkipped += g_time.fNow - g_time.fPrevious;
    g_time.fNow = g_time.fPrevious;
}

float Game_GetSysTime()
{
    return ToSeconds(ReadClockMs());
}

void Game_WaitSysTime(float fSeconds)
{
    if (systemClock.iFixedStepMs == 0 && fSeconds > 0)
        Clock_Sleep(ToMs(fSeconds));
}

void Game_SetGameClock(float fSeconds)
{
    // With the timer at 5000 ms, setting 12 s gives an offset of 7000.
    systemClock.iOffsetMs = ToMs(fSeconds) - ReadTimerMs();
    systemClock.iLastStepMs = ReadClockMs();
}

void Game_SetFixedStep(int iMilliseconds)
{
    // Replaces the whole clock, so the counter and any offset start again from 0.
    systemClock = {.iFixedStepMs = iMilliseconds};
    systemClock.iLastStepMs = ReadClockMs();
}

void TimingStop()
{
    // A second stop keeps the time remembered by the first.
    if (!g_time.bStopped) {
        g_time.bStopped = true;
        g_time.fStoppedAt = g_time.fNow;
    }
}

void TimingStart()
{
    RestartAt(g_time.bStopped ? g_time.fStoppedAt : g_time.fNow);
}

void SynchTimingStop()
{
    g_time.fSynchTime = g_time.fNow;
}

void MultiplayerPauseTimingStart()
{
    RestartAt(g_time.fSynchTime + NETWORK_RESUME_LEAD_SECONDS);
}
