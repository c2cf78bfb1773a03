// The driver of the in-game menus: opens the pause and game-over pages, and turns input into their items' actions.
#pragma once

void Menu_CreatePausePanel();
void Menu_FreePausePanel();

/// Once a game frame: runs whichever menu the game's state calls for. True when the user has confirmed quitting.
bool Menu_PollPause();

/// Gives the menu the controllers of whoever paused.
void Menu_BindMenuPads();
