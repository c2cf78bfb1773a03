// Starting, showing, interrupting and ending the 3D game.
#pragma once

/// Builds the world for the game record, sets every module up for it and puts the application into its game state.
/// A resumed game keeps the state that was loaded. A failure shows its message and quits the program.
void GameEngineStart(bool bResumed);

/// The part of that which needs no window or sound, for a match whose stadium has been set up. Returns what went wrong,
/// with nothing left behind, or null.
const char* GameEngine_OpenMatch(bool bResumed);
void GameEngine_CloseMatch();

/// Poses the people and draws the picture, without stepping the game; a replay that lags leaves it as it was.
bool GameEngine_DrawFrame();

/// Shows the box score of a finished game or practice. The world still stands, for the sake of the highlights.
void GameEngine_ShowPostGame();

/// From that box score back to the game state, which finishes again when the chosen highlights have been shown.
void GameEngine_PlayHighlights();

/// The plays of the last finished game stay on disk until the next one begins, for as long as its teams are set up.
bool GameEngine_HasLastHighlights();

/// From the menus: builds that game's world again and shows its chosen highlights, or all of them when none were
/// chosen, then returns to the menus.
void GameEngine_ShowLastHighlights();

/// Ends a running game and frees its world.
void GameEngineStop();

bool GameEngine_IsRunning();

/// Reads the park's animations again from its files, when a world stands.
void GameEngine_ReloadStadiumAnims();

/// Leaves the game standing, with its world, while a front-end screen is open.
void GameEngineSuspend();

/// Back from that screen to the in-game menu page that fits it; does nothing unless the game was suspended.
void GameEngineResume();

/// Leaves the front end for the free camera in a park. When the view ends, `onReturn` runs in the front end.
void viewStadium_fromDialog(int iStadium, void (*onReturn)());

/// One pass of the main loop in that state.
void App_RunStadiumView();

/// Leaves the menus for the credits in the park of the last game, and comes back to them when they end.
void GameEngine_StartCredits();

/// Once a frame of the credits.
void App_RunCredits();
