/*
 * Holds the menu callbacks; the defaults open no page and report a manager's orders as given at
 * once.
 */
#include "game/InGameMenus.h"

MenusShown g_menusShown;

namespace {

constinit InGameMenus menus = {
    .runPausePages = [] {},
    .runOrdersMenu = [](int, int) { g_menusShown.bOrdersGiven = true; },
};

} // namespace

const InGameMenus& Game_Menus()
{
    return menus;
}

void Game_SetMenus(const InGameMenus& inGameMenus)
{
    menus = inGameMenus;
}
