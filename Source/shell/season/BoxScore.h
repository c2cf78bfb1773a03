// The newspaper box score of a game, and the notes that it keeps while the game is played.
#pragma once

#include <string_view>

struct GameRecord;
struct PlayerRecord;

/// Draws the umpires and the weather, and notes where the starters play.
void BoxScore_BeginGame(GameRecord* pGame);

/// Adds "ss", "ph" and the like to the positions that a player has played.
void BoxScore_AddPosition(int iSide, const PlayerRecord* pPlayer, std::string_view position);

/// Before every pitch: pinch hitters and runners who have stayed in get their positions.
void BoxScore_UpdateSubstitutePositions(GameRecord* pGame);

/// After a play, with the runners, the outs and the batting side's runs from before it.
void BoxScore_AddLeftOnBase(GameRecord* pGame, int nRunners, int iOutsBefore, int iRunsBefore);

/// Returns 0, or 7 when the file cannot be written. With `bForce` it goes to "BoxScore.txt" whatever the game.
int BoxScore_Write(int iMode, GameRecord* pGame, bool bForce);
