// The menus of the shown game during a game: the pause and game-over pages, and the orders of a person who only
// manages. Play gives them their turn within its step and reads what they say in g_menusShown. The program that shows
// them names them as it starts; without them no page opens, and a side managed only gives no orders.
#pragma once

struct InGameMenus {
    void (*runPausePages)();                        ///< Once a step, before the controls are read.
    void (*runOrdersMenu)(int iRequests, int iPad); ///< ManageOnlyRequest bits, and the pad of the side's manager.
};

/// What the menus tell play, as their last turn left it. None of it is saved: no page is up as a saved game resumes.
struct MenusShown {
    bool bPageOpen = false;    ///< A page, or the free camera started from one, has the controllers.
    bool bOrdersGiven = false; ///< The manager has chosen "Done" in his orders menu.
};

extern MenusShown g_menusShown;

/// The program's menus, or those of a program without them.
const InGameMenus& Game_Menus();
void Game_SetMenus(const InGameMenus& menus);
