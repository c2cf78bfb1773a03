// What the application as a whole is doing.
#pragma once

#include <optional>
#include <span>
#include <string>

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

constexpr const char* PRODUCT_TITLE = "Vantor Baseball 2002";

/// What the command line asked for.
struct AppSwitches {
    bool bConfigure = false; ///< Open the preferences first.
    bool bMovies = true;
    bool bLobby = true;
    bool bPacketLoss = false; ///< The last three make the network worse, to try it out.
    bool bBurstLoss = false;
    int iLatencyMs = 0;
};

extern AppSwitches g_switches;

/// The application object: start-up, the main loop and shutdown.
class CGameApp {
public:
    /// False, after telling the user why, when the program cannot run.
    bool InitInstance(std::span<const std::string_view> arguments);

    /// Until the program quits.
    void Run();

    /// Returns the program's exit code.
    int ExitInstance();

    static void RepaintShell();
};

/// One pass of the application's state machine: the front end, a game or the stadium view.
void App_RunFrame();

/// The running game asks for the front-end screen that the game record names; it opens after this game step.
void App_RequestInGameScreen();

/// The front-end screen opened during a game is done; the game goes on when its modal loop has returned.
void App_RequestResume();

/// Shows a message, and quits the program with a failure.
void App_Fatal(std::string_view message, std::string_view caption = "");

enum ShellTransition { TRANSITION_TO_MENUS = 1, TRANSITION_LEAVE_MENUS = 2, TRANSITION_BACK_TO_GAME = 3 };

/// Starts or stops what belongs to the front end: its music and its sound refresh.
void App_ShellTransition(ShellTransition transition);
void App_StartMenuAudioTimer();
void App_StopMenuAudioTimer();
void App_StartMenuAnimTimer();
void App_StopMenuAnimTimer();

void App_EnableMenuBar();
void App_DisableMenuBar();

/// Handles every waiting message; true when the program is quitting.
bool App_PumpMessages();
void App_BusyWait(int iMs);

void App_GetFileVersion(unsigned& uMajor, unsigned& uMinor, std::string& text);
std::string App_GetVersionText();

/// The values under the program's own registry key.
bool App_SetRegistryString(std::string_view name, std::string_view text);

/// Names the key of that sub key under the program's own, for Registry_Read and Registry_Write; 0 when it can be
/// written, else the system's error code.
int App_OpenRegistryKey(std::string& key, std::string_view subKey);
std::optional<std::string> App_QueryRegistryValue(std::string_view name);
