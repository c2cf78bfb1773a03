/*
 * Carries the program from start-up to exit and decides in each pass whether the menus, a game,
 * the credits or the stadium view runs. The main loop pumps window messages and the network, runs
 * one frame for the current state, then works out how long the next pump may sleep. Game logic
 * steps come from a timer and not from the drawing of frames. Switching between a game and its
 * menu screens is requested through flags, which a later point in the loop acts on. Start-up
 * records how far it got, so that exit takes down only what was built.
 */
#include "app/App.h"

#include "Audio/Sound.h"
#include "app/Attract.h"
#include "app/GameEngine.h"
#include "app/MainFrame.h"
#include "app/Shell.h"
#include "app/ShellArt.h"
#include "app/input/Input.h"
#include "base/File.h"
#include "base/Random.h"
#include "base/Text.h"
#include "base/Timer.h"
#include "base/Tuning.h"
#include "engine/StadiumAnims.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "league/MatchSetup.h"
#include "league/Prefs.h"
#include "league/SeasonSlot.h"
#include "net/NetDispatch.h"
#include "net/NetSession.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/ui/Dialog.h"
#include "presentation/GfxOptions.h"
#include "presentation/PlayListeners.h"
#include "presentation/camera/Director.h"
#include "presentation/world/Glue.h"
#include "shell/controls/MenuManager.h"
#include "shell/setup/NetSetupDialogs.h"
#include "shell/setup/Volumes.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <utility>

AppStatus g_app;
AppSwitches g_switches;

namespace {

constexpr unsigned VERSION_MAJOR = 1, VERSION_MINOR = 0;
constexpr const char* INSTANCE_LOCK = "\\RU2001.lock";

/// The longest sleep of an idle front end.
constexpr int SHELL_WAIT_MS = 50;

/// The shortest time from one displayed game frame to the next.
constexpr int GAME_FRAME_MS = 13;

struct {
    std::unique_ptr<CMainFrame> pFrame;
    // Set once the 3D engine is up; ExitInstance shuts the game down only if this is true.
    bool bGameInitialised = false;
    bool bFailed = false;
    bool bScreenRequested = false;
    // Tells RunShell to go back to the suspended game on its next pass.
    bool bResumeRequested = false;
} core;

CContextMenuManager menuManager;

std::string RegistryKey()
{
    return std::string("Software\\Kavo\\") + PRODUCT_TITLE;
}

// Words are matched without regard to case, and unknown ones are ignored. Switches add up, but of
// -movies and -nomovies the last one wins.
void ReadCommandLine(std::span<const std::string_view> arguments)
{
    constexpr std::string_view LATENCY = "-latency=";
    for (const std::string_view argument : arguments) {
        const std::string word = Text_Lower(argument);
        g_switches.bConfigure |= word == "-config";
        g_switches.bPacketLoss |= word == "-packetloss";
        g_switches.bBurstLoss |= word == "-burstloss";
        g_switches.bLobby &= word != "-nolobby";
        g_app.bScreenSaver |= word == "-screensaver";
        if (word == "-movies" || word == "-nomovies")
            g_switches.bMovies = word == "-movies";
        // Text that is no number leaves the latency as it was; -latency=120 sets 120.
        if (word.starts_with(LATENCY))
            std::from_chars(word.data() + LATENCY.size(), word.data() + word.size(), g_switches.iLatencyMs);
    }
}

void App_WriteRegistryInfo()
{
    const std::string program = Files_ProgramPath();
    App_SetRegistryString("Path", program.substr(0, program.rfind('/')));
    App_SetRegistryString("Version", App_GetVersionText());
    App_SetRegistryString("AppPath", program);
}

/// Before there is a window, on the terminal.
bool Refuse(const std::string& reason)
{
    std::fprintf(stderr, "%s: %s\n", PRODUCT_TITLE, reason.c_str());
    // Makes ExitInstance return EXIT_FAILURE.
    core.bFailed = true;
    return false;
}

// A pending request for a screen stops the logic at once, so play doesn't move on before RunGame
// hands over.
void OnLogicTimer()
{
    if (g_app.iState == APPSTATE_GAME && GameEngine_IsRunning() && !g_flow.bFinished && !core.bScreenRequested)
        Game_Frame();
    // Restarted even when no step was run, otherwise the countdown would end in the menus and the
    // next game would stand still.
    TIMER_Restart("LOGIC");
}

bool App_InitGame()
{
    GfxOptions_Load();
    // A failure here returns before bGameInitialised is set, so ExitInstance skips App_Shutdown.
    if (!GLUE_InitApp()) {
        App_Fatal("The 3D engine could not be started.");
        return false;
    }
    core.bGameInitialised = true;
    Game_ClearRecord(g_pGame);
    Season_ResetGameSettings();
    Prefs_ShowMessage = [](const char* pszText) { Ui_MessageBox(pszText); };
    RANDOM_Seed(Clock_RandomSeed());
    Input_Init();
    Tuning_SetCameraHandler(Camera_SetBattingViewField);
    for (TuningRecord& tuning : g_aTuning)
        Tuning_ReadFile(tuning, SKILL_PRO);
    PlayListeners_Listen();
    Sound_Init();
    Sound_LoadGameBanks();
    TIMER_Create(TIMER_COUNT_UP, 0, nullptr, "SYSTIME");
    // Created last, so the first logic step finds settings, input and sounds ready.
    TIMER_Create(TIMER_COUNT_DOWN, GAME_STEP_MS, OnLogicTimer, "LOGIC");
    return true;
}

void App_Shutdown()
{
    App_StopMenuAudioTimer();
    // The banks are released while the sound system is still up, and the menu audio timer is
    // stopped before them.
    Sound_UnloadMenuBanks();
    Sound_UnloadGameBanks();
    Sound_Shutdown();
    Input_Shutdown();
    GLUE_ExitApp();
}

void SetState(AppState iState)
{
    g_app.iState = iState;
    SA_SetSlowPace(iState == APPSTATE_VIEW_STADIUM || iState == APPSTATE_CREDITS);
    Input_UpdateCursor();
}

void RunShell()
{
    // The exchange clears the request even if no game is running, so a stale one can't pull a
    // later game out of the menus.
    if (std::exchange(core.bResumeRequested, false) && GameEngine_IsRunning()) {
        App_ShellTransition(TRANSITION_BACK_TO_GAME);
        SetState(APPSTATE_GAME);
        GameEngineResume();
    } else {
        TIMER_Tick();
        Shell_RunIdle();
    }
}

void LeaveGame()
{
    // Read before the engine is stopped, because the choice at the end still depends on it.
    const bool bAttract = g_pGame->bAttractGame;
    SetState(APPSTATE_SHELL);
    // This may set the state back to the game. The engine must then keep running, hence the check
    // that follows.
    if (!bAttract)
        GameEngine_ShowPostGame();
    if (g_app.iState == APPSTATE_GAME)
        return; // The highlights are playing.
    GameEngineStop();
    App_ShellTransition(TRANSITION_TO_MENUS);
    if (bAttract)
        Attract_EndGame();
    else
        Shell_AfterGame();
}

void HandOverToScreen()
{
    SetState(APPSTATE_SHELL);
    GameEngineSuspend();
    App_ShellTransition(TRANSITION_TO_MENUS);
    Shell_OpenInGameScreen();
    // Cleared after the screen call, or RunGame would hand over again as soon as play resumed. The
    // resume request then takes the next shell pass back to the game.
    core.bScreenRequested = false;
    core.bResumeRequested = true;
}

void RunGame()
{
    App_RenderGameFrame();
    // The end of the game is tested first, so a finished game is left even if a screen was
    // requested as well.
    if (g_flow.bFinished || Attract_IsOver())
        LeaveGame();
    else if (core.bScreenRequested)
        HandOverToScreen();
}

int MillisecondsToWait(std::int64_t passStart)
{
    // A waiting resume must not sit out the idle sleep.
    if (g_app.iState == APPSTATE_SHELL)
        return core.bResumeRequested ? 0 : SHELL_WAIT_MS;
    int iUntilStep = 0;
    TIMER_GetMs("LOGIC", iUntilStep);
    // Wakes for the next logic step or the next frame, whichever is sooner. With a step due in 20
    // ms and 5 ms spent on this pass, the wait is min(20, 13 - 5) = 8 ms. A pass longer than 13 ms
    // gives a negative wait.
    return std::min(iUntilStep, GAME_FRAME_MS - static_cast<int>(Clock_Milliseconds() - passStart));
}

} // namespace

bool CGameApp::InitInstance(std::span<const std::string_view> arguments)
{
    core = {};
    g_app = {};
    g_switches = {};
    // The lock comes first, so a second instance gives up before it opens a display or touches the
    // settings.
    if (!Files_LockForProcess(FILE_GetWritablePath(INSTANCE_LOCK)))
        return Refuse("the game is already running.");
    if (!FS_Exists("\\tune.txt") || !SYSTEM_FileExists(DEFAULT_ROSTER_FOLDER))
        return Refuse("the game's data is missing from " + Files_DataFolder() + ". ./play generates it.");
    if (!Ui_Start())
        return Refuse("no display could be opened.");
    // Must come before Net_LoadSettings, which takes its loss and latency from these switches.
    ReadCommandLine(arguments);
    Net_SetApplicationGuid(NET_APPLICATION_GUID);
    Net_LoadSettings({.bBurstLoss = g_switches.bBurstLoss,
                      .iLossPercent = g_switches.bPacketLoss || g_switches.bBurstLoss ? 10 : 0,
                      .iLatencyMs = g_switches.iLatencyMs});
    // A modal screen runs a loop of its own, and the other machine must not hear silence meanwhile.
    Ui_SetModalIdle(Net_PumpBesideScreen);

    core.pFrame = std::make_unique<CMainFrame>();
    core.pFrame->Create(PRODUCT_TITLE);
    menuManager.Install(core.pFrame.get());
    App_WriteRegistryInfo();
    // Has to precede App_InitGame, which creates the timers that the game runs on.
    TIMER_DeleteAll();
    if (!App_InitGame())
        return false;
    Net_DeleteResumeFile();
    Shell_Start();
    // A program that started the game for a session of its own has told it where to go.
    if (g_switches.bLobby && g_pNetSession->StartFromLobby())
        Shell_StartNetworkGameSetup();
    return true;
}

void CGameApp::Run()
{
    // The first pump doesn't wait. The loop ends when the pump returns false.
    for (int iWaitMs = 0; Ui_PumpMessages(iWaitMs);) {
        const std::int64_t passStart = Clock_Milliseconds();
        Net_Pump();
        App_RunFrame();
        iWaitMs = MillisecondsToWait(passStart);
    }
}

// Also copes with a start that failed halfway: the game is stopped only if it was initialised, and
// resetting an empty frame pointer does nothing.
int CGameApp::ExitInstance()
{
    if (core.bGameInitialised) {
        GameEngineStop();
        App_Shutdown();
    }
    TIMER_DeleteAll();
    // The menu manager was installed on the frame, so it goes before the frame is destroyed.
    menuManager.Destroy();
    core.pFrame.reset();
    Shell_ReleasePictures();
    Ui_Stop();
    return core.bFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void CGameApp::RepaintShell()
{
    if (core.pFrame)
        core.pFrame->RepaintMenu();
}

void App_RunFrame()
{
    if (core.pFrame)
        core.pFrame->ShowMenu(g_app.iState == APPSTATE_SHELL);
    switch (g_app.iState) {
    case APPSTATE_SHELL: RunShell(); break;
    case APPSTATE_GAME: RunGame(); break;
    case APPSTATE_CREDITS: App_RunCredits(); break;
    case APPSTATE_VIEW_STADIUM: App_RunStadiumView(); break;
    }
}

// Only raises a flag. RunGame acts on it after drawing its frame, so the caller's own work is
// finished before the engine is suspended.
void App_RequestInGameScreen()
{
    core.bScreenRequested = true;
}

void App_RequestResume()
{
    core.bResumeRequested = true;
}

// Returns to the caller after asking the main loop to quit, so the caller must still give up its
// own work.
void App_Fatal(std::string_view message, std::string_view caption)
{
    Ui_EndPictures();
    Ui_MessageBox(message, MB_OK, caption);
    core.bFailed = true;
    Ui_PostQuit();
}

void App_ShellTransition(ShellTransition transition)
{
    if (transition != TRANSITION_TO_MENUS) {
        App_StopMenuAudioTimer();
        App_StopMenuAnimTimer();
        Sound_Stop(SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU);
        return;
    }
    Sound_LoadMenuBanks();
    Shell_ApplyVolumes();
    // Music that is already playing goes on without a break instead of starting over.
    if (!Sound_IsPlaying(SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU))
        Sound_Play(SOUND_BANK_FRONTEND_MUSIC, MUSIC_MENU, SOUND_LOOP, nullptr, 0.0f);
    App_StartMenuAudioTimer();
    App_StartMenuAnimTimer();
}

// The result is turned round: true means that the program is to quit.
bool App_PumpMessages()
{
    return !Ui_PumpMessages();
}

void App_BusyWait(int iMs)
{
    Clock_Sleep(iMs);
}

void App_GetFileVersion(unsigned& uMajor, unsigned& uMinor, std::string& text)
{
    uMajor = VERSION_MAJOR;
    uMinor = VERSION_MINOR;
    text = App_GetVersionText();
}

std::string App_GetVersionText()
{
    return Text_Format("%u.%u", VERSION_MAJOR, VERSION_MINOR);
}

bool App_SetRegistryString(std::string_view name, std::string_view text)
{
    return Registry_Write(RegistryKey(), name, text);
}

// Opens nothing: it checks that the registry can be written and builds the full path of the
// subkey. It returns 0 or an error number, and on an error key is left as it was.
int App_OpenRegistryKey(std::string& key, std::string_view subKey)
{
    if (subKey.empty())
        return EINVAL;
    if (const int iError = Registry_CheckWritable(); iError != 0)
        return iError;
    key = RegistryKey() + '\\' + std::string(subKey);
    return 0;
}

std::optional<std::string> App_QueryRegistryValue(std::string_view name)
{
    return Registry_Read(RegistryKey(), name);
}
