/*
 * Copies the park's state into g_stadiumSetup, then keeps its clock minute in step with the game.
 */
#include "presentation/world/StadiumSetup.h"

#include "game/GameClock.h"

StadiumSetup g_stadiumSetup;

void Stadium_FillSetup()
{
    g_stadiumSetup = {.bChanged = true,
                      .iStadium = g_stadium.iStadium,
                      .bNight = Stadium_IsNight(),
                      .iSky = g_stadium.iSky,
                      .iClockMinute = 0,
                      .iAttendance = g_stadium.iAttendance,
                      .iCapacity = g_stadium.iCapacity,
                      .bRoofClosed = g_stadium.bRoofClosed};
}

void Stadium_UpdateTimeOfDay()
{
    int iHour = 0, iMinute = 0;
    bool bAfternoon = false;
    Clock_GetTimeOfDay(&iHour, &iMinute, &bAfternoon);
    // Twelve counts as hour 0 of its half day: 12:30 in the morning gives 30, and in the afternoon
    // 750.
    g_stadiumSetup.iClockMinute = (iHour % 12 + (bAfternoon ? 12 : 0)) * 60 + iMinute;
    // Stays set only from Stadium_FillSetup to the next update.
    g_stadiumSetup.bChanged = false;
}

bool Stadium_RainSkyChosen()
{
    return g_stadium.iSky == SKY_DAY_RAIN || g_stadium.iSky == SKY_NIGHT_RAIN;
}
