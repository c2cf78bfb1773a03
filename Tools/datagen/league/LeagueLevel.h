// The level of a drawn league: what its men hit in the majors and what its arms allow there, each man weighed by how
// much he plays. The men are drawn about a level of the rules' own, and a league of one dice holds more or
// fewer good men than another; the level they are drawn about is set, draw by draw, so that the league's men as they
// play are the majors of 2000 whatever the dice.
#pragma once

#include "datagen/league/PlayingTime.h"

struct SeasonRecord;

/// One side of the plate, in rates of an at-bat, with the extra-base hits as shares of them.
struct LevelLine {
    float fAverage = 0.0f;
    float fWalkPoints = 0.0f;  ///< On-base percentage above the average.
    float fPowerPoints = 0.0f; ///< Slugging above the average.
    float fStrikeouts = 0.0f;
    float fTriplesShare = 0.0f;  ///< Of the extra-base hits.
    float fHomeRunsShare = 0.0f; ///< Of the extra-base hits.
};

/// What the batters hit and what the pitchers allow; or, as a shift, how far the rules' levels are set off.
struct LeagueLevel {
    LevelLine batting, allowed;
};

/// What the league's men hit in the majors and what its arms allow there, by their ratings and typical lines, each
/// weighed by how much his manager `played` him.
LeagueLevel LeagueLevel_Measure(const SeasonRecord& season, const PlayingTimes& played);

/// The shift moved on by what the measured league falls short of the level at which its men play as the majors of
/// 2000 did.
LeagueLevel LeagueLevel_Mend(const LeagueLevel& shift, const LeagueLevel& measured);
