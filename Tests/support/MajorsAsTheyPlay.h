// What a league's men hit in the majors and its arms allow there by their ratings and typical lines, each man weighed
// by how much his manager plays him, held to the league of 2000.
#pragma once

#include "datagen/league/LeagueLevel.h"
#include "datagen/league/PlayingTime.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

/// The rates of the men's typical lines, each weighed by how much his club's manager plays him in the majors once the
/// year is under way, are the league's of 2000: batting .270/.345/.437 and .187 strikeouts an at-bat, with its shares
/// of triples and home runs among the extra-base hits (.196 and 1.172 of 3.2 a club game); and the arms allow as much.
inline void ExpectTheMajorsOf2000(SeasonRecord& season, const std::string& which)
{
    const LeagueLevel level = LeagueLevel_Measure(season, PlayingTime_AsManaged(season));
    for (const auto& [pszWho, line] : {std::pair{"batters", level.batting}, std::pair{"pitchers", level.allowed}}) {
        EXPECT_NEAR(line.fAverage, 0.270, 0.003) << which << ' ' << pszWho;
        EXPECT_NEAR(line.fAverage + line.fWalkPoints, 0.345, 0.003) << which << ' ' << pszWho;
        EXPECT_NEAR(line.fAverage + line.fPowerPoints, 0.437, 0.006) << which << ' ' << pszWho;
        EXPECT_NEAR(line.fStrikeouts, 0.187, 0.003) << which << ' ' << pszWho;
        EXPECT_NEAR(line.fTriplesShare, 0.196 / 3.2, 0.004) << which << ' ' << pszWho;
        EXPECT_NEAR(line.fHomeRunsShare, 1.172 / 3.2, 0.005) << which << ' ' << pszWho;
    }
}
