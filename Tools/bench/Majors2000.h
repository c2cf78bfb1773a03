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
    int nLeftOnBase = 0; ///< Both clubs', as their line scores have them.
};

/// Adds the double plays, triple plays and men left on base of the game just played.
void Majors2000_CountGame(MajorsTally& tally, const GameRecord& game);

/// Each figure per club game beside 2000's, whether it lies within its tolerance (3% for the six main counts, 5% for
/// the others above 0.1 a game, 25% for the rarer ones), and the names of those that do not.
Json Majors2000_CompareGames(const MajorsTally& tally);

/// The 1st, 5th and 10th of each league in the season's year beside 2000's (within 10%), the qualified batters and
/// pitchers of each league, and the pitchers a club used.
Json Majors2000_CompareLeaders(const SeasonRecord& season);

/// What a fan reads a season's clubs at work by, as ours came to.
struct ClubsAtWorkFigures {
    double savesTop = 0;               ///< The most saves by one man in the majors.
    double leaderPlateAppearances = 0; ///< The most plate appearances by one man.
    double regularsMedianPlateAppearances = 0;
};

/// Each beside 2000's: the top saver (within 10%), the saves per club game of the games tallied (within 5%), the
/// leader's plate appearances (within 10%) and the regulars' median, which lay between 600 and 700.
Json Majors2000_CompareClubsAtWork(const ClubsAtWorkFigures& ours, const MajorsTally& tally);
