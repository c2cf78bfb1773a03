// The announcer, as the sound manager drives him.
#pragma once

/// Loads the names of this game's clubs and players.
void Announcer_LoadNameBanks();

/// Once a game frame.
void Announcer_Update();
