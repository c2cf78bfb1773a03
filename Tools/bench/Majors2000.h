// Ours printed beside the major leagues of 2000 (bench/Majors2000Table.h), per club game and by the leaders: what the
// games and season benches are read against.
#pragma once

#include "bench/Baserunning.h"
#include "bench/Bench.h"
#include "bench/ClubLines.h"
#include "bench/DoublePlays.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "league/Stats.h"

#include <vector>

/// What a number of games came to, counted as the figures of 2000 count them.
struct MajorsTally {
    int nGames = 0; ///< Games, each of them two clubs'.
    BattingTotals batting;
    PitchingTotals pitching;
    FieldingTotals fielding;
    int nDoublePlays = 0; ///< Plays, not fielders credited: each double or triple play once.
    int nTriplePlays = 0;
    DoublePlayKinds doublePlayKinds{};
    GroundBallChances groundBallChances;
    int nLeftOnBase = 0;   ///< Both clubs', as their line scores have them.
    int nClubShutouts = 0; ///< Sides that allowed no run, however many pitchers it took.
    int nHomeWins = 0;
    std::vector<int> clubWins; ///< Of a season's clubs; empty for games apart from a season.
    BaserunningTally baserunning;
};

/// Adds the double plays (by kind), triple plays, men left on base, shutouts, the home club's win and the baserunning
/// of the game just played.
void Majors2000_CountGame(MajorsTally& tally, const GameRecord& game);

/// Each figure of 2000 per club game, or the rate or share where it is one, beside ours; whether ours lies within its
/// tolerance (3% for R, H, 2B, HR, BB, SO and the batting, on-base, slugging and earned run averages built on them, 5%
/// for the others above 0.1, 25% for the rarer ones), and the names of those that do not.
Json Majors2000_CompareGames(const MajorsTally& tally);

/// Each kind of double play: how many, and its share of them all.
Json Majors2000_DoublePlayKinds(const MajorsTally& tally);

/// The ground-ball double-play chances, how each kind of ending came, and the share turned into double plays.
Json Majors2000_GroundBallChances(const MajorsTally& tally);

/// The 1st, 5th and 10th of each league in the season's year beside 2000's (within 10%, each rank and all three), the
/// qualified batters and pitchers of each league, and the pitchers a club used: each man counted in each league and
/// for each club with what he did there.
Json Majors2000_CompareLeaders(const SeasonRecord& season, const ClubLines& lines);

/// A staff's own run averages, the outs it got a game and the decisions it took a game: the starters' or the
/// relievers'.
Json Majors2000_Staff(const PitchingTotals& line);

/// What a fan reads a season's clubs at work by, as ours came to.
struct ClubsAtWorkFigures {
    double savesTop = 0;               ///< The most saves by one man in the majors.
    double leaderPlateAppearances = 0; ///< The most plate appearances by one man.
    double regularsMedianPlateAppearances = 0;
};

/// Each beside 2000's: the top saver (within 10%), the saves per club game of the games tallied (within 5%), the
/// leader's plate appearances (within 10%) and the regulars' median, which lay between 600 and 700.
Json Majors2000_CompareClubsAtWork(const ClubsAtWorkFigures& ours, const MajorsTally& tally);
