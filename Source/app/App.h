// What the application as a whole is doing.
#pragma once

enum AppState : int {
    APPSTATE_SHELL = 0, ///< The front end's screens.
    APPSTATE_GAME = 1,
    APPSTATE_VIEW_STADIUM = 5,
    APPSTATE_CREDITS = 6,
};

struct AppStatus {
    AppState iState = APPSTATE_SHELL;
    bool bHasFocus = true;
    bool bScreenSaver = false; ///< The program was started as a screen saver.
    bool bTextEntry = false;   ///< Keys go to the chat line, not to the game's shortcuts.
};

extern AppStatus g_app;

/// One displayed frame of a game, together with any game step that is due.
void App_RenderGameFrame();
