/*
 * Keeps timers in a fixed table whose free slots are the entries with an empty name. A tick first
 * moves the clocks of the named timers, then calls back the countdowns that have reached 0. A
 * callback may create, delete or restart timers, its own included, because entries never move and
 * a slot is reset in place.
 */
#include "base/Timer.h"

#include "platform/Clock.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::size_t MAX_TIMERS = 10;
constexpr std::size_t MAX_NAME_LENGTH = 7;

struct TimerEntry {
    std::string name;
    bool bCountsUp;
    bool bExpired;
    int iStartMs;
    int iMs;
    int iLateMs; ///< How far past 0 it ran, while its callback runs.
    std::int64_t lastTick;
    TimerCallback callback;
};

std::array<TimerEntry, MAX_TIMERS> timers;
std::int64_t (*readClock)() = Clock_Milliseconds;

bool IsValidName(std::string_view name)
{
    return !name.empty() && name.size() <= MAX_NAME_LENGTH;
}

TimerEntry* Find(std::string_view name)
{
    const auto it = std::ranges::find(timers, name, &TimerEntry::name);
    return it == timers.end() ? nullptr : &*it;
}

// The name is checked before the search, since an empty one would match a free slot.
template <class Action>
TimerStatus WithTimer(std::string_view name, Action action)
{
    if (!IsValidName(name))
        return TIMER_BAD_NAME;
    TimerEntry* pTimer = Find(name);
    if (!pTimer)
        return TIMER_NOT_FOUND;
    action(*pTimer);
    return TIMER_OK;
}

void Advance(TimerEntry& timer, std::int64_t now)
{
    const int iElapsed = static_cast<int>(now - timer.lastTick);
    // The reading moves on for an expired timer too, so a later restart does not count the time it
    // stood still.
    timer.lastTick = now;
    if (!timer.bExpired)
        timer.iMs += timer.bCountsUp ? iElapsed : -iElapsed;
}

void FireIfDue(TimerEntry& timer)
{
    // A free slot also has iMs at 0; the name test keeps it from counting as due.
    if (timer.name.empty() || timer.bCountsUp || timer.bExpired || timer.iMs > 0)
        return;
    // Set before the callback, so that a restart inside it can clear the flag. With a start of 100
    // and iMs at -230, iLateMs becomes 30, and that restart goes on from 70.
    timer.bExpired = true;
    // Beats that were missed altogether are dropped, not made up for.
    timer.iLateMs = timer.iStartMs > 0 ? -timer.iMs % timer.iStartMs : 0;
    timer.iMs = 0;
    if (timer.callback)
        timer.callback();
    // A restart after the callback gets the whole start value again.
    timer.iLateMs = 0;
}

} // namespace

TimerStatus TIMER_Create(TimerFlags flags, int iMs, TimerCallback callback, std::string_view name)
{
    if (!IsValidName(name))
        return TIMER_BAD_NAME;
    if (Find(name))
        return TIMER_DUPLICATE;
    TimerEntry* pFree = Find("");
    if (!pFree)
        return TIMER_TABLE_FULL;
    const bool bCountsUp = flags & TIMER_COUNT_UP;
    const int iStartMs = bCountsUp ? 0 : iMs;
    *pFree = {.name = std::string(name),
              .bCountsUp = bCountsUp,
              .iStartMs = iStartMs,
              .iMs = iStartMs,
              .lastTick = readClock(),
              .callback = callback};
    return TIMER_OK;
}

TimerStatus TIMER_Delete(std::string_view name)
{
    return WithTimer(name, [](TimerEntry& timer) { timer = {}; });
}

void TIMER_DeleteAll()
{
    timers = {};
}

TimerStatus TIMER_Restart(std::string_view name)
{
    return WithTimer(name, [](TimerEntry& timer) {
        const bool bInCallback = timer.bExpired && timer.callback;
        // In a callback, Advance has already set lastTick to the tick's time; reading the clock
        // again would lose the time that callbacks have taken since.
        if (!bInCallback)
            timer.lastTick = readClock();
        timer.iMs = timer.iStartMs - timer.iLateMs;
        timer.bExpired = false;
    });
}

TimerStatus TIMER_SkipElapsed(std::string_view name)
{
    return WithTimer(name, [](TimerEntry& timer) { timer.lastTick = readClock(); });
}

TimerStatus TIMER_GetMs(std::string_view name, int& iMs)
{
    return WithTimer(name, [&](const TimerEntry& timer) { iMs = timer.iMs; });
}

TimerStatus TIMER_GetSeconds(std::string_view name, float& fSeconds)
{
    return WithTimer(name, [&](const TimerEntry& timer) { fSeconds = static_cast<float>(timer.iMs) * 0.001f; });
}

void TIMER_Tick()
{
    // All clocks move before any callback reads them.
    const std::int64_t now = readClock();
    for (TimerEntry& timer : timers)
        if (!timer.name.empty())
            Advance(timer, now);
    for (TimerEntry& timer : timers)
        FireIfDue(timer);
}

void TIMER_SetClock(std::int64_t (*clock)())
{
    readClock = clock ? clock : Clock_Milliseconds;
    // Readings of the old clock would otherwise turn into a false jump at the next tick.
    for (TimerEntry& timer : timers)
        timer.lastTick = readClock();
}

std::int64_t TIMER_Now()
{
    return readClock();
}
