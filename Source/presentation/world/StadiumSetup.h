// What the world builder needs of the game's park, and the time of day that its sky and lights follow.
#pragma once

#include "field/park/Stadium.h"

/// What the world builder needs.
struct StadiumSetup {
    bool bChanged = false;
    int iStadium = 0;
    bool bNight = false;
    int iSky = SKY_DAY_FIRST;
    int iClockMinute = 0;
    int iAttendance = 0;
    int iCapacity = 0;
    bool bRoofClosed = false;
};

extern StadiumSetup g_stadiumSetup;

/// Fills g_stadiumSetup from the game's park and the present state.
void Stadium_FillSetup();

/// Each rendered frame: follows the game's clock.
void Stadium_UpdateTimeOfDay();

bool Stadium_RainSkyChosen();
