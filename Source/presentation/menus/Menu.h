// The driver of the in-game menus: opens the pause and game-over pages, and turns input into their items' actions.
#pragma once

struct MenuPage;

void Menu_CreatePausePanel();
void Menu_FreePausePanel();

/// Once a game frame: runs whichever menu the game's state calls for. True when the user has confirmed quitting.
bool Menu_PollPause();

/// Gives the menu the controllers of whoever paused.
void Menu_BindMenuPads();

/// The window is being closed during a game: the next frame stops the clock and asks.
void Menu_RequestQuitToWindows();

/// True while a page, or the free camera started from one, has the controllers.
bool Menu_IsOpen();

/// Replaces the current page, if any, by this one at its default item.
void Menu_OpenPage(MenuPage (*source)());

/// The same with the select sound.
void Menu_OpenSubPage(MenuPage (*source)());

/// Takes the page down. If the game still stands at the next frame, its pause or game-over page opens again.
void Menu_ClosePage();

/// Puts the page aside for the free camera, until the user leaves that.
void Menu_StartFreeCamera();

/// The current page as it reads now; it has no items when none is open.
MenuPage Menu_GetPage();
int Menu_GetCurrentItem();
