// How a manager judges a pitcher: by his ratings early in the year, and the more he has pitched, by what he has
// allowed.
#pragma once

#include "league/Stats.h"

struct SeasonRecord;

/// How many outs of his year weigh as much as his ratings, for a starter and for a reliever. A manager choosing
/// tonight's arms goes by a shorter stretch than a club deciding who stays on its staff (forty-five innings of relief
/// or twenty starts, at the Majors).
struct FormWeight {
    float fStarterOuts;
    float fRelieverOuts;
};
constexpr FormWeight FORM_FOR_TONIGHT = {.fStarterOuts = 270.0f, .fRelieverOuts = 90.0f};
constexpr FormWeight FORM_FOR_THE_STAFF = {.fStarterOuts = 405.0f, .fRelieverOuts = 135.0f};

/// Runs a game, lower is better: `fRatedRuns` from his ratings blended with his earned run average of the year at
/// this level, which counts as much as the ratings once he has pitched `fOutsOfEqualWeight` outs.
float Form_RunsAllowed(const SeasonRecord& season, const PlayerRecord& pitcher, float fRatedRuns,
                       float fOutsOfEqualWeight, int iLevel = LEVEL_MAJORS);

/// His line of the season's current year at a level.
PitchingTotals Form_Year(const SeasonRecord& season, const PlayerRecord& pitcher, int iLevel = LEVEL_MAJORS);
