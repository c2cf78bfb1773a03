// The gameplay constants of "tune.txt". Each side has a record, read for its skill level. Speeds are in feet per
// second unless named otherwise, distances in feet, times in seconds; every "pct" and "percent" is a fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

constexpr int NUM_SKILL_LEVELS = 5;

enum TunedInfielder { TUNED_FIRST_BASEMAN, TUNED_SECOND_BASEMAN, TUNED_THIRD_BASEMAN, TUNED_SHORTSTOP };
enum TunedDepth { TUNED_DEPTH_SHALLOW, TUNED_DEPTH_NORMAL, TUNED_DEPTH_BACK };

/// Travels whole to the other machine of a network game, so it holds everything that play reads from the file.
/// New values take their room from the spare words.
struct TuningRecord {
    float fHumanMinThrowMph = 51, fHumanMaxThrowMph = 73;
    float fComputerMinThrowMph = 51, fComputerMaxThrowMph = 73;
    float fHumanSlowestFielderSpeed = 18.5f, fHumanFastestFielderSpeed = 24.5f;
    float fComputerSlowestFielderSpeed = 18.5f, fComputerFastestFielderSpeed = 24.5f;
    float fCatchRadius = 4;
    float fCatcherThrowPctComputer = 0.81f, fCatcherThrowPctHuman = 0.88f;
    float fFieldingErrorMultiplier = 1.95f, fThrowingErrorMultiplier = 1.95f, fCatchingErrorMultiplier = 1.95f;

    float fBounceGrass = 0.48f, fBounceTurf = 0.5f;
    float fFrictionGrass = 0.78f, fFrictionTurf = 0.755f;
    float fThrownBounceVertical = 0.6f, fThrownBounceHorizontal = 0.65f, fThrownMinRollingSpeed = 20;

    float fBallScaleMaxFactor = 2, fBallScaleStartDistance = 70;
    float fMarkerSpinRate = 0.2f; ///< Radians per second.
    std::int32_t bPlayerDistanceScaling = 0;
    std::int32_t bPracticeAnnouncer = 1;

    float afPitchSpeedRatio[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1}; ///< By PitchType less 1.

    float fHumanSlowestRunnerSpeed = 24.5f, fHumanFastestRunnerSpeed = 30.5f;
    float fComputerSlowestRunnerSpeed = 24.5f, fComputerFastestRunnerSpeed = 30.5f;
    float fDelayOutOfBox = 0.65f;
    float fHumanFuzzyTimeLow = -0.2f, fHumanFuzzyTimeHigh = 0.05f;
    float fComputerFuzzyTimeLow = -0.35f, fComputerFuzzyTimeHigh = 0.05f;
    float fStealSlowdownManualThrowing = 0.9f, fStealSlowdownAutoThrowing = 1;
    float fPickoffCaughtLeaningPct = 0.03f;

    float fArgueOnClosePlayPct = 0.05f;
    float fPunchOutPct = 0.02f; ///< The plate umpire's showy call of a third strike.

    float fWildPitchZoneWidth = 5, fWildPitchZoneLow = 0.3f, fWildPitchZoneHigh = 6, fWildPitchPct = 0.53f;
    float fPassedBallZoneWidth = 3.5f, fPassedBallZoneLow = 0.8f, fPassedBallZoneHigh = 5, fPassedBallPct = 0.01f;
    float fDroppedThirdStrikeBonusPct = 0.01f;

    std::int32_t iParkEffects = 0; ///< 0 each park's own; 1 to 3 a fixed set of factors.
    std::int32_t bDebugStadiumWalls = 0, bDebugDugoutBoundaries = 0;
    std::int32_t bLimitedSeasonSummaries = 0;

    /// From home plate, by TunedInfielder and TunedDepth.
    float aafInfieldDepth[4][3] = {
        {80.4f, 93.35f, 98.34f}, {105.5f, 122.25f, 134.5f}, {81.4f, 94.35f, 99.17f}, {105.5f, 122.25f, 134.5f}};

    float afSpare[21] = {};
};
static_assert(sizeof(TuningRecord) == 380);

/// By side; what concerns neither side is read from the first.
extern TuningRecord g_aTuning[2];

/// Fills the record with its defaults, then with the file's common values and those of the skill level (0 to 4).
/// False when the file is missing or a line of it was not understood; the other lines still count.
bool Tuning_ReadFile(TuningRecord& record, int iSkill);

/// Whether a record from a peer holds only values that the file could have given.
bool Tuning_IsValid(const TuningRecord& record);

/// Receives the "hitting camera" keys as they are met: view 0 to 7; field 0 x, 1 y, 2 z, 3 pan, 4 tilt, 5 fov.
void Tuning_SetCameraHandler(void (*handler)(int iView, int iField, float fValue));

/// The two halves of a "keyword = value" line.
std::string_view Tuning_ReadKeyword(std::string_view line);
std::optional<float> Tuning_ReadValue(std::string_view line);
