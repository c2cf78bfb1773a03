// A whole game without the field: every pitch is drawn from the same outcome model as in 3D, the computer manager
// makes the same decisions, and the official scorer keeps the same books, so the game leaves what a 3D game leaves.
// Draws from stream 0.
#pragma once

struct GameRecord;

/// Plays the game that Season_BuildGame has made ready to its end.
void Game_QuickSimulate(GameRecord* pGame);
