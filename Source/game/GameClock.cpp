/*
 * Adds a fixed number of seconds for each activity to g_clock and turns the sum into a time of day
 * or a length of game. Clock_InitForGame must come first, as it clears both counts.
 */
#include "game/GameClock.h"

GameClock g_clock;

namespace {

constexpr int MINUTES_PER_HOUR = 60;
constexpr int DAY_GAME_START = 13 * MINUTES_PER_HOUR + 5;
constexpr int NIGHT_GAME_START = 19 * MINUTES_PER_HOUR + 5;

/// By ClockActivity; they bring an ordinary game to just under three hours.
constexpr int ACTIVITY_SECONDS[] = {19, 14, 26, 125, 140, 45, 90, 180};

} // namespace

void Clock_InitForGame(bool bDayGame)
{
    g_clock = {.iStartMinute = bDayGame ? DAY_GAME_START : NIGHT_GAME_START};
}

void Clock_Advance(ClockActivity activity)
{
    g_clock.iElapsedSeconds += ACTIVITY_SECONDS[activity];
}

void Clock_AddRainDelay(int iMinutes)
{
    g_clock.iDelayMinutes += iMinutes;
}

void Clock_GetTimeOfDay(int* piHour, int* piMinute, bool* pbAfternoon)
{
    const int iMinute = g_clock.iStartMinute + g_clock.iDelayMinutes + g_clock.iElapsedSeconds / 60;
    // A 19:05 start is minute 1145; 175 minutes of play make 1320, hour 22, shown as 10 past noon.
    // With 120 minutes of rain more, hour 24 wraps to 0, shown as 12 and not past noon.
    const int iHourOfDay = iMinute / MINUTES_PER_HOUR % 24;
    *piHour = (iHourOfDay + 11) % 12 + 1;
    *piMinute = iMinute % MINUTES_PER_HOUR;
    *pbAfternoon = iHourOfDay >= 12;
}

void Clock_GetElapsedTime(int* piHours, int* piMinutes)
{
    const int iMinutes = g_clock.iElapsedSeconds / 60;
    *piHours = iMinutes / MINUTES_PER_HOUR;
    *piMinutes = iMinutes % MINUTES_PER_HOUR;
}
