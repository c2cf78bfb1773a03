// The real major leagues of 2000, per club game and by their leaders, and ours printed beside them: what the games
// and season benches are read against.
#pragma once

#include "bench/Bench.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "league/Stats.h"

/// What a number of games came to, counted as the figures of 2000 count them.
struct MajorsTally {
    int nGames = 0; ///< Games, each of them two clubs'.
    BattingTotals batting;
    PitchingTotals pitching;
    FieldingTotals fielding;
    int nDoublePlays = 0; ///< Plays, not fielders credited: each double or triple play once.
    int nTriplePlays = 0;
    int nLeftOnBase = 0;   ///< Both clubs', as their line scores have them.
    int nClubShutouts = 0; ///< Sides that allowed no run, however many pitchers it took.
};

/// Adds the double plays, triple plays, men left on base and shutouts of the game just played.
void Majors2000_CountGame(MajorsTally& tally, const GameRecord& game);

/// Each figure per club game beside 2000's, whether it lies within its tolerance (3% for the six main counts, 5% for
/// the others above 0.1 a game, 25% for the rarer ones), and the names of those that do not.
Json Majors2000_CompareGames(const MajorsTally& tally);

/// The 1st, 5th and 10th of each league in the season's year beside 2000's (within 10%), the qualified batters and
/// pitchers of each league, and the pitchers a club used.
Json Majors2000_CompareLeaders(const SeasonRecord& season);
