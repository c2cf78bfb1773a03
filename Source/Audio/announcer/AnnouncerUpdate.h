// The announcer, as the sound manager drives him.
#pragma once

/// Loads the names of this game's clubs and players, and the lines of its intro.
void Announcer_LoadGameBanks();
void Announcer_UnloadGameBanks();

/// Once a game frame.
void Announcer_Update();
