// What the box score keeps while a game is played: the umpires, the weather, the positions that each player has
// played and the runners he left on base. The shell prints the box from it once the game is over.
#pragma once

#include "league/GameRecord.h"

#include <string_view>

constexpr int BOX_SCORE_UMPIRES = 4;
constexpr int BOX_SCORE_UMPIRE_NAMES = 33; ///< The umpires of the league, of whom each game draws its crew.
constexpr int BOX_SCORE_WEATHERS = 4;      ///< Kinds of sky that a game is played under.
constexpr int POSITIONS_TEXT_SIZE = 30;

struct BoxScorePlayerNotes {
    char achPositions[POSITIONS_TEXT_SIZE] = {}; ///< " ss-3b"
    int nLeftOnBase = 0;
};

struct BoxScoreWriter {
    int aiUmpires[BOX_SCORE_UMPIRES] = {}; ///< Into the table of names; home plate first.
    int iTemperature = 0;
    int iWeather = 0;
    BoxScorePlayerNotes aaPlayers[NUM_SIDES][MAX_GAME_PLAYERS];
};

extern BoxScoreWriter g_boxScore;

/// Draws the umpires and the weather, and notes where the starters play.
void BoxScore_BeginGame(GameRecord* pGame);

/// Adds "ss", "ph" and the like to the positions that a player has played.
void BoxScore_AddPosition(int iSide, const PlayerRecord* pPlayer, std::string_view position);

/// Before every pitch: pinch hitters and runners who have stayed in get their positions.
void BoxScore_UpdateSubstitutePositions(GameRecord* pGame);

/// After a play, with the runners, the outs and the batting side's runs from before it.
void BoxScore_AddLeftOnBase(GameRecord* pGame, int nRunners, int iOutsBefore, int iRunsBefore);

/// The program names how a finished game's box is written (the shell prints it to its file); without one none is.
/// The writer takes BoxScore_Write's arguments and returns its result.
void Game_SetBoxScoreWriter(int (*write)(int iMode, GameRecord* pGame, bool bForce));

/// Has the writer write the game's box as it stands.
void Game_WriteBoxScore(GameRecord* pGame);
