// The front-end screens that play asks for during a game, on which a person chooses a replacement. The program that
// shows them names its services as it starts; without one no person is shown a screen, and nothing is asked.
#pragma once

struct InGameScreens {
    bool (*isGameEngineRunning)(); ///< The game is shown, with a person at this machine who can be asked.
    void (*requestInGameScreen)(); ///< Opens the screen that the game record names, after this game step.
};

/// The program's screens, or those of a program without them, which show nothing.
const InGameScreens& Game_Screens();
void Game_SetScreens(const InGameScreens& screens);
