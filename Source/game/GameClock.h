// The ballpark clock: how long the game would have taken in real life, counted from what happened in it.
#pragma once

/// Things that take time at a ball game.
enum ClockActivity {
    CLOCK_PITCH = 0,
    CLOCK_PICKOFF = 1,
    CLOCK_NEW_BATTER = 2,
    CLOCK_HALF_INNING = 3,
    CLOCK_PITCHING_CHANGE = 4,
    CLOCK_MOUND_VISIT = 5,
    CLOCK_ARGUMENT = 6,
    CLOCK_INJURY = 7,
};

struct GameClock {
    int iStartMinute = 0;    ///< First pitch, minutes after midnight.
    int iElapsedSeconds = 0; ///< Playing time.
    int iDelayMinutes = 0;   ///< Rain delays, which are no part of the time of game.
};

extern GameClock g_clock;

void Clock_InitForGame(bool bDayGame);
void Clock_Advance(ClockActivity activity);
void Clock_AddRainDelay(int iMinutes);

/// Hour 1 to 12, minute, and whether it is past noon.
void Clock_GetTimeOfDay(int* piHour, int* piMinute, bool* pbAfternoon);

/// The time of game.
void Clock_GetElapsedTime(int* piHours, int* piMinutes);
