/*
 * Blends a pitcher's rated runs with his earned run average of the year, trusting the year more as
 * his outs mount.
 */
#include "league/Form.h"

#include "league/SeasonRecord.h"

PitchingTotals Form_Year(const SeasonRecord& season, const PlayerRecord& pitcher, int iLevel)
{
    return Stats_GetPitching(&season.playerStats, pitcher.id, season.iYear, HAND_BOTH, iLevel);
}

float Form_RunsAllowed(const SeasonRecord& season, const PlayerRecord& pitcher, float fRatedRuns,
                       float fOutsOfEqualWeight, int iLevel)
{
    const PitchingTotals year = Form_Year(season, pitcher, iLevel);
    if (year.fOuts <= 0) {
        return fRatedRuns;
    }
    // With 270 outs of equal weight, 90 outs give 90 / 360, a quarter.
    const float fYearWeight = year.fOuts / (year.fOuts + fOutsOfEqualWeight);
    return (1.0f - fYearWeight) * fRatedRuns + fYearWeight * 27.0f * year.fEarnedRuns / year.fOuts;
}
