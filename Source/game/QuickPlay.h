// What the fielders and the runners make of a ball put in play in the quick game, and the moves of the men on base
// that the pitch-by-pitch simulation shares with it. A play is worked out as a `Movement`, then settled into the
// score book.
#pragma once

#include "game/PitchTypes.h"
#include "game/ScoreBook.h"
#include "league/GameRecord.h"

#include <array>

/// Bases in the order that runner indices count them: the batter, then first to third.
constexpr int QUICK_BATTER = 0;
constexpr int QUICK_ON_FIRST = 1;
constexpr int QUICK_ON_SECOND = 2;
constexpr int QUICK_ON_THIRD = 3;
constexpr int QUICK_HOME_PLATE = PLAY_HOME_PLATE;

/// Where each man of the play ends up: a base, QUICK_HOME_PLATE, or 0 for out (and for a batter still at the plate).
struct Movement {
    std::array<int, PLAY_RUNNERS> aiTo = {0, QUICK_ON_FIRST, QUICK_ON_SECOND, QUICK_ON_THIRD};
    std::array<int, PLAY_RUNNERS> aiOutKind = {};
    std::array<int, PLAY_RUNNERS> aiPutoutBy = {};
    std::array<unsigned, PLAY_RUNNERS> auThrowers = {};
};

bool QuickPlay_Occupied(const GameRecord* pGame, int iBase);
/// His running speed, 5 for nobody.
float QuickPlay_Speed(const PlayerRecord* pPlayer);
/// A base or a fielder's position as a bit of a set.
unsigned QuickPlay_Bit(int iPosition);
/// Of the men going with the pitch, given as 1 << base, the base of the one furthest along; 0 for none.
int QuickPlay_LeadRunnerGoing(unsigned uRunnersGoing);
/// Puts a man out, by `iPutoutBy` after throws from `uThrowers` (a set of positions).
void QuickPlay_Out(Movement& move, int iRunner, int iKind, int iPutoutBy, unsigned uThrowers);
/// Moves only the men who must make room for those behind them.
void QuickPlay_ForceRunners(const GameRecord* pGame, Movement& move);
/// The infielder who takes the throw at a base.
int QuickPlay_BasemanAt(int iBase);
/// A ball in the air, fair or foul, caught for an out or dropped.
void QuickPlay_FlyBall(GameRecord* pGame, Movement& move, float fAngle, bool bFoul, unsigned uRunnersGoing);
/// Enters the outs, then the runs from the lead runner back, and puts the runners on their new bases. The batter
/// who hits the ball through stands on his base before any throw behind him is made.
void QuickPlay_Settle(GameRecord* pGame, const Movement& move);
/// Closes the play in the score book, with the men left on base if it ended the inning.
void QuickPlay_ClosePlay(GameRecord* pGame, int nRunnersBefore, int iOutsBefore, int iRunsBefore);
/// What the ball put in play does, as one play.
void QuickPlay_BallInPlay(GameRecord* pGame, const BattedBall& ball, Movement& move, unsigned uRunnersGoing);
