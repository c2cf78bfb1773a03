// Starting a game, with or without a display.
#pragma once

#include "league/GameSettings.h"

#include <cstdint>
#include <functional>

/// Resets every module of play for the match in g_pGame, whose stadium has been set up, and opens with the pre-game
/// scene. For a resumed game it leaves alone what the saved game has restored, and opens with the batter at the plate.
/// False when a side has no pitcher or the actors' data is missing.
bool Game_InitMatch(bool bResumed);

/// A game of computer against computer between two clubs of the loaded season.
/// A computer game's park when none is named: the home club's own.
constexpr int HOME_CLUBS_PARK = -1;

struct ComputerGame {
    std::uint32_t uSeed = 1;
    int iHomeTeam = 0;
    int iVisitingTeam = 1;
    int iStadium = HOME_CLUBS_PARK;
    int iRotationTurn = 0; ///< Which of their five starters both clubs use.
    GameSettings settings;
};

/// The nth game of a seeded series that goes round clubs, starters, day and night, in the home club's park.
ComputerGame Game_PickComputerGame(std::uint32_t uSeed, int iIndex);

/// Loads the default roster if no season is loaded, builds the match and its stadium, and fixes the step at 40 ms.
/// A display may build its world after this; Game_InitMatch comes next. False when data is missing.
bool Game_BuildComputerMatch(const ComputerGame& game);

/// Both of these: the game is ready for Game_Frame.
bool Game_StartComputerGame(const ComputerGame& game);

/// Steps the game until its last play has been scored and returns the number of steps; gives up, leaving it
/// unfinished, after ten hours of game time. A look after every step, if given, sees the play as it stands.
int Game_PlayToEnd(const std::function<void()>& afterStep = {});

/// Folds this game's event log into a running hash, which starts as EVENT_HASH_START.
constexpr std::uint64_t EVENT_HASH_START = 14695981039346656037ull;
std::uint64_t Game_HashEvents(std::uint64_t uHash = EVENT_HASH_START);
