// The newspaper box score of a game, and the notes that it keeps while the game is played.
#pragma once

#include "league/GameRecord.h"

#include <string>
#include <string_view>

constexpr const char* BOX_SCORE_FILE = "BoxScore.txt";
constexpr const char* SEASON_BOX_SCORES_FILE = "Stats\\Saves\\BoxScores.txt";

constexpr int BOX_SCORE_UMPIRES = 4;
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

/// Returns 0, or 7 when the file cannot be written. With `bForce` it goes to "BoxScore.txt" whatever the game.
int BoxScore_Write(int iMode, GameRecord* pGame, bool bForce);

/// The text that BoxScore_Write puts in the file, without the season collection's title and end mark.
std::string BoxScore_Format(GameRecord* pGame);

/// The side's club as the box score names it: the city, or where another club of the league shares it, the full
/// name, or the nickname where that is longer than `nMostChars`.
std::string BoxScore_TeamName(const GameRecord& game, int iSide, std::size_t nMostChars = std::string::npos);

/// "st", "nd", "rd" or "th".
const char* BoxScore_OrdinalSuffix(int iNumber);

/// The name of this game's umpire at home plate (0) or a base.
const char* BoxScore_GetUmpireName(int iSlot);

/// From either roster of the current game, or null.
const PlayerRecord* BoxScore_FindPlayerById(int id);
