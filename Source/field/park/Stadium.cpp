/*
 * Prepares the park for a game and keeps its wind going. Setup copies the chosen stadium's data
 * into g_stadium, then works out the crowd, dugout spots, sky, wind and walls from it and from the
 * game's settings. Later wind updates wander around the direction and speed picked at setup, and
 * the values for display and ball flight are derived anew after each change. Listeners learn of
 * both through raised moments.
 */
#include "field/park/Stadium.h"

#include "base/File.h"
#include "base/Random.h"
#include "base/Tuning.h"
#include "field/ball/Ball.h"
#include "field/park/ParkWalls.h"
#include "field/park/WallFile.h"
#include "game/PlayMoments.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"

#include <algorithm>

StadiumState g_stadium;

namespace {

constexpr int CLUB_COUNT = 30;

/// An outline has at most sixty points of a few numbers each.
constexpr std::size_t WALL_FILE_MAX_BYTES = 64u << 10;

/// A club's usual home crowd, and what share of their usual crowds other clubs draw when it visits.
constexpr struct {
    int iHomeCrowd;
    float fRoadDraw;
} CLUB_DRAWS[CLUB_COUNT] = {
    {40700, 0.99f}, {31900, 1.12f}, {37900, 1.28f}, {22400, 0.95f}, {19100, 0.90f}, {24000, 0.98f},
    {42600, 1.08f}, {31200, 0.93f}, {20700, 0.90f}, {13000, 0.90f}, {25500, 0.95f}, {21300, 0.98f},
    {38800, 1.04f}, {34500, 0.96f}, {39900, 1.15f}, {15000, 0.92f}, {11400, 0.89f}, {34800, 1.10f},
    {19900, 0.93f}, {34400, 1.14f}, {31400, 1.13f}, {37700, 0.97f}, {19400, 0.92f}, {21500, 0.93f},
    {41100, 1.18f}, {36300, 1.01f}, {40500, 0.95f}, {37100, 1.07f}, {29900, 0.95f}, {40900, 1.06f},
};

// Feet a second.
constexpr float MAX_STARTING_WIND = 19.066668f;
// Feet a second times 0.6818 gives miles an hour, so the limits are 13 mph at the start and 25 mph
// later on.
constexpr float MAX_WIND = 36.666668f;

constexpr float WIND_SHARE_ON_BALL = 0.42f;

// Until Stadium_SetRendererQuery replaces this, wall file paths are requested with false. A new
// query affects only wall files opened after it is set.
constinit RendererQuery isHardwareRendered = [] { return false; };

// ---- The crowd

/// By visitor and home club, in the home club's own park.
float ExpectedCrowd(int iVisitor, int iHome)
{
    return std::round(static_cast<float>(CLUB_DRAWS[iHome].iHomeCrowd) * CLUB_DRAWS[iVisitor].fRoadDraw);
}

bool IsClub(int iTeam)
{
    return iTeam >= 0 && iTeam < CLUB_COUNT;
}

float WinningShare(const TeamBlock& team)
{
    const int nGames = team.nWins + team.nLosses;
    // A team that has not played counts as .500, which also avoids dividing by zero.
    return nGames > 0 ? static_cast<float>(team.nWins) / static_cast<float>(nGames) : 0.5f;
}

float PlayoffTurnout(const TeamBlock& home, const TeamBlock& visitors)
{
    if (home.nWins + home.nLosses == 0)
        return 1.0f;
    // The home record weighs double. Two .600 teams fill the park, two .500 teams give half, and
    // two .400 teams fall to the floor of 0.15.
    return std::clamp(((WinningShare(visitors) + 2.0f * WinningShare(home)) / 3.0f - 0.4f) * 5.0f, 0.15f, 1.0f);
}

float DrawCrowd(float fCapacity)
{
    const TeamBlock &home = g_pGame->aTeams[0], &visitors = g_pGame->aTeams[1];
    // Drawn before the kind of game is looked at, so each kind uses exactly one number from
    // RANDOM_PLAY.
    const float fRoll = RANDOM_Uniform(RANDOM_PLAY);
    // Teams outside the thirty clubs have to leave here, because the club tables below are indexed
    // by team. The roll gives 98 to 102 percent of capacity, and the caller cuts off what is over.
    if (g_pGame->bAllStarGame || g_pGame->bWorldSeries || !IsClub(home.iTeam) || !IsClub(visitors.iTeam))
        return (0.98f + 0.04f * fRoll) * fCapacity;
    if (g_pGame->bPlayoffGame)
        return (PlayoffTurnout(home, visitors) + 0.1f * fRoll - 0.05f) * fCapacity;

    float fCrowd = ExpectedCrowd(visitors.iTeam, home.iTeam);
    // Away from the club's own park the crowd is scaled by capacity: half the seats, half the
    // crowd. The last line then varies it by up to 5 percent either way.
    if (g_stadium.iStadium != Stadium_GetHomePark(home.iTeam))
        fCrowd *= fCapacity / static_cast<float>(STADIUM_TABLE[home.iTeam].iCapacity);
    return fCrowd + std::round((fRoll - 0.5f) * 0.1f * fCrowd);
}

// ---- The park

void PlaceDugoutSpots(const StadiumInfo& park)
{
    for (int iSide = 0; iSide < 2; ++iSide) {
        const DugoutLine& line = park.aDugoutLines[iSide];
        for (int iSpot = 0; iSpot < DUGOUT_SPOT_COUNT; ++iSpot) {
            // Dividing by one less than the count puts the first spot at the start of the line and
            // the last exactly at its end.
            g_stadium.avDugoutSpots[iSide][iSpot] =
                MATH_Lerp(Vector3{line.fFromX, 0.0f, line.fFromZ}, Vector3{line.fToX, 0.0f, line.fToZ},
                          static_cast<float>(iSpot) / (DUGOUT_SPOT_COUNT - 1));
        }
    }
}

const ParkFactors& ChooseParkFactors(const StadiumInfo& park)
{
    switch (g_aTuning[0].iParkEffects) {
    case 1: return HITTERS_PARK_FACTORS;
    case 2: return NEUTRAL_PARK_FACTORS;
    case 3: return PITCHERS_PARK_FACTORS;
    default: return park.afParkFactors;
    }
}

void LoadWalls()
{
    if (g_pGame->settings.bSimulated) {
        Stadium_BuildSimulationWalls();
        return;
    }
    Bytes file(Stadium_GetWallFileSize(g_stadium.iStadium));
    // A failed read leaves the buffer full of zeros, which must not be parsed as wall points.
    if (!Stadium_ReadWallFile(g_stadium.iStadium, file))
        file.clear();
    Stadium_BuildWalls(file);
}

// ---- The wind

bool IsWindy()
{
    return g_pGame->settings.bWind && !g_stadium.bRoofClosed;
}

// Has to run after every change of speed or direction, as these three values are not updated
// otherwise. Wind of 10 ft/s drifts the ball at 4.2 ft/s; under a closed roof or with wind
// switched off the drift is zero.
void DeriveWind()
{
    StadiumWind& wind = g_stadium.wind;
    wind.iDisplayedMph = static_cast<int>(std::lround(MPH_PER_FOOT_PER_SECOND * wind.fSpeed));
    wind.vVelocity = MATH_HeadingVector(wind.fDirection) * wind.fSpeed;
    wind.vBallDrift = IsWindy() ? wind.vVelocity * WIND_SHARE_ON_BALL : Vector3{};
}

void PickWind()
{
    StadiumWind& wind = g_stadium.wind;
    wind = {};
    if (IsWindy()) {
        wind.fDirection = wind.fBaseDirection = MATH_WrapAngle360(360.0f * RANDOM_Uniform(RANDOM_PLAY));
        wind.fSpeed = wind.fBaseSpeed = std::min(MATH_Abs(RANDOM_Gaussian(RANDOM_PLAY)) * 8.0f, MAX_STARTING_WIND);
    }
    DeriveWind();
}

/// Twice as often back toward the day's direction as away from it.
void VeerWind(StadiumWind& wind)
{
    const bool bBaseIsBelow = wind.fDirection > wind.fBaseDirection || wind.fBaseDirection - wind.fDirection > 180.0f;
    const bool bAway = RANDOM_Chance(RANDOM_PLAY, 0.34f);
    const float fTurn = 30.0f * RANDOM_Uniform(RANDOM_PLAY);
    // With the day's direction at 100 and the wind at 120, the base is below: turning away adds up
    // to 30 degrees and turning back subtracts them.
    wind.fDirection = MATH_WrapAngle360(wind.fDirection + (bBaseIsBelow == bAway ? fTurn : -fTurn));
}

void GustWind(StadiumWind& wind)
{
    // At 10 ft/s or more from the base speed, the change always goes back toward it; nearer than
    // that, about two times in three. With a base of 8, a wind of 20 can only drop, by up to 3.
    const bool bTowardBase = MATH_Abs(wind.fSpeed - wind.fBaseSpeed) >= 10.0f || RANDOM_Chance(RANDOM_PLAY, 0.66f);
    const float fChange = 3.0f * RANDOM_Uniform(RANDOM_PLAY);
    wind.fSpeed += (wind.fSpeed >= wind.fBaseSpeed) == bTowardBase ? -fChange : fChange;
}

} // namespace

void Stadium_SetupForGame(bool bKeepWeather)
{
    const StadiumInfo& park = Stadium_GetInfo(g_iStadium);
    // The index is the entry's distance from the start of the table, so the reference has to point
    // into STADIUM_TABLE itself. DrawCrowd and LoadWalls both need this number, so it is set
    // before them.
    g_stadium.iStadium = static_cast<int>(&park - STADIUM_TABLE);
    g_stadium.bInfieldGrass = park.bInfieldGrass;
    g_stadium.bOutfieldGrass = park.bOutfieldGrass;
    g_stadium.bRoofClosed = park.bRoofClosed;
    g_stadium.iCapacity = park.iCapacity;
    g_stadium.afParkFactors = ChooseParkFactors(park);

    const float fCapacity = static_cast<float>(park.iCapacity);
    g_stadium.iAttendance = std::min(static_cast<int>(DrawCrowd(fCapacity)), park.iCapacity);
    g_stadium.fAttendanceRatio = static_cast<float>(g_stadium.iAttendance) / fCapacity;

    PlaceDugoutSpots(park);
    // Kept weather includes the derived wind values. New weather depends on bRoofClosed, which is
    // already set above.
    if (!bKeepWeather) {
        Stadium_PickSky();
        PickWind();
    }
    LoadWalls();
    // Raised last, so that listeners find the walls and weather in place.
    Moments_Raise({.iKind = MOMENT_PARK_READY});
}

void Stadium_PickSky()
{
    if (g_stadium.bRoofClosed)
        g_stadium.iSky = SKY_NONE;
    else if (g_pGame->settings.bRain)
        g_stadium.iSky = Stadium_IsNight() ? SKY_NIGHT_RAIN : SKY_DAY_RAIN;
    else if (Stadium_IsNight())
        g_stadium.iSky = SKY_NIGHT_CLEAR + RANDOM_Index(RANDOM_SHOW, 2);
    else
        g_stadium.iSky = SKY_DAY_FIRST + RANDOM_Index(RANDOM_SHOW, SKY_DAY_LAST - SKY_DAY_FIRST + 1);
}

void Stadium_UpdateWind()
{
    StadiumWind& wind = g_stadium.wind;
    if (IsWindy()) {
        if (RANDOM_Chance(RANDOM_PLAY, 0.4f))
            VeerWind(wind);
        if (RANDOM_Chance(RANDOM_PLAY, 0.6f))
            GustWind(wind);
        // A gust can take the speed below zero or past the limit, so it is clamped before anything
        // is derived from it.
        wind.fSpeed = std::clamp(wind.fSpeed, 0.0f, MAX_WIND);
    }
    DeriveWind();
    Moments_Raise({.iKind = MOMENT_WIND_CHANGES});
}

void Stadium_RestoreWind()
{
    g_stadium.wind.fDirection = g_stadium.wind.fBaseDirection;
    g_stadium.wind.fSpeed = g_stadium.wind.fBaseSpeed;
    // This update can already veer or gust, so the wind may end up one step away from the restored
    // values.
    Stadium_UpdateWind();
}

bool Stadium_RoofClosed()
{
    return g_stadium.bRoofClosed;
}

bool Stadium_IsNight()
{
    return g_pGame->settings.iDayNight != TIME_DAY;
}

void Stadium_SetRendererQuery(RendererQuery isHardware)
{
    isHardwareRendered = isHardware;
}

std::size_t Stadium_GetWallFileSize(int iStadium)
{
    GameFile* pFile = nullptr;
    if (FILE_OpenRead(Stadium_GetWallFilePath(iStadium, isHardwareRendered()), pFile) != FILE_OK)
        return 0;
    std::size_t size = 0;
    // Zero stands for every failure, including a file over 64 KB, and LoadWalls then ends up with
    // no file. The file is closed either way.
    if (FILE_GetSize(pFile, size) != FILE_OK || size > WALL_FILE_MAX_BYTES)
        size = 0;
    FILE_Close(pFile);
    return size;
}

bool Stadium_ReadWallFile(int iStadium, std::span<std::uint8_t> buffer)
{
    const std::optional<Bytes> file =
        FILE_ReadAll(Stadium_GetWallFilePath(iStadium, isHardwareRendered()), buffer.size());
    // The size must match exactly, and an empty buffer fails too. Nothing is copied until all
    // checks have passed.
    if (!file || file->empty() || file->size() != buffer.size())
        return false;
    std::ranges::copy(*file, buffer.begin());
    return true;
}
