// The ballpark of the current game: its surfaces, crowd, sky, park factors and wind. The walls are in ParkWalls.h.
#pragma once

#include "base/Math.h"
#include "field/park/StadiumTable.h"

#include <cstddef>
#include <cstdint>
#include <span>

constexpr int DUGOUT_SPOT_COUNT = 9;

enum SkyIndex : int {
    SKY_NONE = -1,
    SKY_DAY_FIRST = 0,
    SKY_DAY_RAIN = 2,
    SKY_DAY_LAST = 7,
    SKY_NIGHT_CLEAR = 8,
    SKY_NIGHT_RAIN = 9,
};

/// Directions are the headings that the wind blows toward, speeds feet a second.
struct StadiumWind {
    float fBaseDirection = 0.0f;
    float fBaseSpeed = 0.0f;
    float fDirection = 0.0f;
    float fSpeed = 0.0f;
    int iDisplayedMph = 0;
    Vector3 vVelocity{};
    Vector3 vBallDrift{}; ///< What it adds to the velocity of a ball in the air.
};

struct StadiumState {
    int iStadium = 0;
    bool bInfieldGrass = true;
    bool bOutfieldGrass = true;
    bool bRoofClosed = false;
    int iCapacity = 0;
    int iAttendance = 0;
    float fAttendanceRatio = 0.0f;
    int iSky = SKY_DAY_FIRST;
    ParkFactors afParkFactors = NEUTRAL_PARK_FACTORS; ///< By ParkFactor.
    StadiumWind wind;
    Vector3 avDugoutSpots[2][DUGOUT_SPOT_COUNT] = {}; ///< By side; the first and the last are the line's ends.
};

extern StadiumState g_stadium;

/// Prepares the game's park: crowd, dugouts, park factors and walls, and, unless `bKeepWeather`, sky and wind.
void Stadium_SetupForGame(bool bKeepWeather);

void Stadium_PickSky();

/// Between pitches: lets the wind drift.
void Stadium_UpdateWind();

/// Puts the wind back to what it was at the start of the game, and lets it drift once.
void Stadium_RestoreWind();

bool Stadium_RoofClosed();
bool Stadium_IsNight();

/// Each of the two renderers has its own wall outlines: the program that draws the game names the question that says
/// which one is in use. Without one, the outlines are the software renderer's.
using RendererQuery = bool (*)();
void Stadium_SetRendererQuery(RendererQuery isHardwareRendered);

/// Bytes in the park's wall outline for the device in use; 0 when it cannot be opened.
std::size_t Stadium_GetWallFileSize(int iStadium);

/// Reads the whole outline into the buffer, which must be its size; false, with the buffer untouched, when it cannot.
bool Stadium_ReadWallFile(int iStadium, std::span<std::uint8_t> buffer);
