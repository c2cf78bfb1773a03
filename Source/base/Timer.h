// Named software timers, advanced by the main loop. Callbacks run on the main thread, inside TIMER_Tick.
#pragma once

#include <cstdint>
#include <string_view>

enum TimerStatus { TIMER_OK = 0, TIMER_TABLE_FULL = 1, TIMER_NOT_FOUND = 2, TIMER_BAD_NAME = 3, TIMER_DUPLICATE = 4 };

enum TimerFlags {
    TIMER_COUNT_DOWN = 0,  ///< From its value to 0, where it calls back once and stays until restarted.
    TIMER_COUNT_UP = 0x20, ///< From 0, for ever.
};

using TimerCallback = void (*)();

/// The name has 1 to 7 characters; at most ten timers exist.
TimerStatus TIMER_Create(TimerFlags flags, int iMs, TimerCallback callback, std::string_view name);
TimerStatus TIMER_Delete(std::string_view name);
void TIMER_DeleteAll();

/// Back to the start value. A timer restarted by its own callback keeps its beat: the time it was late counts.
TimerStatus TIMER_Restart(std::string_view name);

/// The next tick does not count, for this timer, the time that has passed since the last one.
TimerStatus TIMER_SkipElapsed(std::string_view name);

TimerStatus TIMER_GetMs(std::string_view name, int& iMs);
TimerStatus TIMER_GetSeconds(std::string_view name, float& fSeconds);

/// Advances every timer by the time since the last tick.
void TIMER_Tick();

/// Replaces the millisecond clock behind the timers; null gives the real one back.
void TIMER_SetClock(std::int64_t (*clock)());

/// That clock's reading.
std::int64_t TIMER_Now();
