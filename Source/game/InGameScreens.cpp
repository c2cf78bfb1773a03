/*
 * Holds the screen callbacks; the defaults say that no engine is running and open nothing.
 */
#include "game/InGameScreens.h"

namespace {

constinit InGameScreens screens = {
    .isGameEngineRunning = [] { return false; },
    .requestInGameScreen = [] {},
};

} // namespace

const InGameScreens& Game_Screens()
{
    return screens;
}

void Game_SetScreens(const InGameScreens& inGameScreens)
{
    screens = inGameScreens;
}
