// How a manager judges a pitcher: by his ratings early in the year, and the more he has pitched, by what he has
// allowed.
#pragma once

#include "league/Stats.h"

struct SeasonRecord;

/// Runs a game, lower is better: `fRatedRuns` from his ratings blended with his earned run average of the year at
/// this level, which counts as much as the ratings once he has pitched `fOutsOfEqualWeight` outs.
float Form_RunsAllowed(const SeasonRecord& season, const PlayerRecord& pitcher, float fRatedRuns,
                       float fOutsOfEqualWeight, int iLevel = LEVEL_MAJORS);

/// His line of the season's current year at a level.
PitchingTotals Form_Year(const SeasonRecord& season, const PlayerRecord& pitcher, int iLevel = LEVEL_MAJORS);
