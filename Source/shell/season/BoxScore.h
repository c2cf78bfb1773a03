// The newspaper box score of a game, printed from what the box kept while the game was played.
#pragma once

#include "game/BoxScoreKeeping.h"
#include "league/GameRecord.h"

#include <string>

constexpr const char* BOX_SCORE_FILE = "BoxScore.txt";
constexpr const char* SEASON_BOX_SCORES_FILE = "Stats\\Saves\\BoxScores.txt";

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
