// The machine's clocks.
#pragma once

#include <cstdint>

/// Milliseconds since the program started; never runs backward.
std::int64_t Clock_Milliseconds();

void Clock_Sleep(int iMs);

struct CalendarTime {
    int iYear, iMonth, iDay; ///< Month and day count from 1.
    int iHour, iMinute, iSecond;
};

CalendarTime Clock_LocalTime();

/// A number that differs from run to run.
std::uint32_t Clock_RandomSeed();
