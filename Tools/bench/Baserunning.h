// How runners fare once on base, read from a game's event log play by play: how often a man scores or takes the
// extra base on a hit, moves up or scores on an out, or is thrown out on the way. Both engines log alike, so the 3D
// game and the quick one are read the same way.
#pragma once

#include "bench/Bench.h"
#include "game/EventLog.h"
#include "league/Stats.h"

#include <span>

/// A share of runners: of so many chances, how many made it and how many were put out.
struct BaserunningShare {
    int nChances = 0;
    int nMade = 0;
    int nOut = 0;
};

/// By the rows of the bench's table of baserunning chances.
struct BaserunningTally {
    static constexpr int CHANCE_KINDS = 12;
    BaserunningShare aShares[CHANCE_KINDS];
};

/// Adds the plays of one game's log.
void Baserunning_CountGame(BaserunningTally& tally, std::span<const GameEvent> events);

/// Each chance's share beside the big-league rate of the time where there is one, and the share of the men who
/// reached base without a home run who came round to score.
Json Baserunning_Compare(const BaserunningTally& tally, const BattingTotals& batting);
