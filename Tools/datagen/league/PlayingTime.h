// How much a club's computer manager plays each of its men in the majors as its year goes.
#pragma once

#include <map>

struct SeasonRecord;

struct PlayingTimes {
    std::map<int, float> atBat;      ///< By batter's id, in shares of a full season's plate appearances.
    std::map<int, float> onTheMound; ///< By arm's id, in the batters he faces.
};

/// Reorganises every club as its manager does once its year is under way, from all of its men, and returns what he
/// then plays each of them in the majors. A regular of both batting orders plays nearly every day, the less the weaker
/// he bats, a man of one order against that hand, a man of the bench a little, and a pitcher bats in his starts where
/// pitchers bat. An arm of the majors faces as many batters as he did last season. The farm's men fill in while the
/// hurt and the tired are out, the arms above all.
PlayingTimes PlayingTime_AsManaged(SeasonRecord& season);
