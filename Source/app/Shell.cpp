/*
 * Keeps the front end's state in one record and moves between menus, queued screens and matches.
 * SetMenuState is the central switch: the state it stores decides the menu, the menu bar, the
 * attract timer and whether a season counts as open. Screens are requested through
 * Shell_QueueScreenJump and opened one after another by Shell_OpenQueuedScreens. A match leaves
 * through Shell_StartMatch and comes back through Shell_AfterGame, which records the result before
 * it returns to a menu.
 */
#include "app/Shell.h"

#include "Audio/Sound.h"
#include "app/App.h"
#include "app/Attract.h"
#include "app/GameEngine.h"
#include "app/MainFrame.h"
#include "app/ShellArt.h"
#include "app/ShellFiles.h"
#include "base/Text.h"
#include "game/GameFlow.h"
#include "league/GameRecord.h"
#include "league/Prefs.h"
#include "league/SeasonResults.h"
#include "league/SeasonSlot.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetSession.h"
#include "net/SeasonTransfer.h"
#include "presentation/world/Glue.h"
#include "shell/season/SeasonDriver.h"
#include "shell/setup/AboutDialog.h"
#include "shell/setup/PracticeSetupDialog.h"

#include <utility>

namespace {

struct {
    MenuState state = MENUSTATE_NONE;
    bool bFirstRun = false;
    // A single slot, not a list: a second request made before the first has opened replaces it,
    // along with its argument.
    PendingScreen pendingScreen = SCREEN_NONE;
    int iPendingArgument = 0;
    // Set while the quit question is up, so that a second request cannot open another one.
    bool bAskingToQuit = false;
    // Kept as a handle rather than a pointer, so that a lookup tells whether the window still
    // exists.
    HWND hBackdrop = 0;
} shell;

bool IsInPlayoffs()
{
    return shell.state == MENUSTATE_PLAYOFFS || shell.state == MENUSTATE_PLAYOFFS_SCREEN;
}

const ShellMenu& CurrentMenu()
{
    return IsInPlayoffs() ? PLAYOFFS_MENU : Shell_IsInSeason() ? SEASON_MENU : MAIN_MENU;
}

/// False when the user wanted to save and that did not happen.
bool OfferToSaveSeason()
{
    if (!Shell_IsInSeason() || !season_changed)
        return true;
    const char* pszQuestion =
        IsInPlayoffs() ? "Would you like to save your playoff?" : "Would you like to save your season?";
    // Only an explicit No skips the save. The result is then that of the save itself, so a failed
    // one keeps the caller from going on.
    if (Ui_MessageBox(pszQuestion, MB_YESNO) == IDNO)
        return true;
    return IsInPlayoffs() ? Shell_SavePlayoffsAs() : Shell_SaveSeasonAs(false);
}

/// Whether the preferences should open now, a first run or the command line asking; either asks only once.
bool TakePreferencesRequest()
{
    // Both requests are cleared before they are combined. Joining the two exchanges directly with
    // || would leave the second set whenever the first is true, and the preferences would open
    // twice.
    const bool bFirstRun = std::exchange(shell.bFirstRun, false);
    const bool bConfigure = std::exchange(g_switches.bConfigure, false);
    return bFirstRun || bConfigure;
}

} // namespace

TeamRecord* pCurrentSeasonTeam = nullptr;
bool bPlayerEditAllowed = true;

void Shell_Start()
{
    // Assigning a whole new record also resets the fields not named here, so no queued screen or
    // old menu state survives.
    shell = {.bFirstRun = !FS_Exists("exPrefs.bin") || !FS_Exists("gfxOpts.bin")};
    if (FS_Exists("exPrefs.bin"))
        Prefs_LoadExhibition(false);
    GLUE_SetDisplayMode(DISPLAY_2D);
    SetMenuState(MENUSTATE_MAIN);
    Ui_GetFrame()->Show();
    App_ShellTransition(TRANSITION_TO_MENUS);
}

void Shell_RunIdle()
{
    // An attract game takes precedence; a request for the preferences is not consumed then and
    // waits for a later pass.
    if (g_app.bScreenSaver || Attract_IsDue()) {
        Attract_StartGame();
    } else if (TakePreferencesRequest()) {
        Shell_OpenPreferences();
        Shell_RestartAttractTimer();
    }
    Shell_OpenQueuedScreens();
}

void Shell_OpenQueuedScreens()
{
    bool bOpened = false;
    // The slot is emptied before the screen opens, so what it queues while open is picked up by
    // the next round. The state test ends the loop as soon as a screen has started a game, and
    // leaves anything still queued in place.
    while (shell.pendingScreen != SCREEN_NONE && g_app.iState == APPSTATE_SHELL) {
        Shell_OpenPendingScreen(std::exchange(shell.pendingScreen, SCREEN_NONE), shell.iPendingArgument);
        bOpened = true;
    }
    // The menu keeps the picture it had when the screen opened, and the screen may have moved the season's date on.
    if (bOpened)
        CGameApp::RepaintShell();
}

void SetMenuState(MenuState state)
{
    // Has to run before the new state is stored, because Shell_IsInSeason judges by the old one.
    // Afterwards the season would never be seen as open, and so never freed.
    if (state == MENUSTATE_MAIN && Shell_IsInSeason()) {
        Season_Free(&g_season);
        season_changed = false;
        g_pGame->bSeasonGame = g_pGame->bPlayoffGame = g_pGame->bCustomLeague = false;
    }
    shell.state = state;
    if (CMainFrame* pFrame = CMainFrame::Get())
        pFrame->SetMenu(CurrentMenu());
    // SetMenu has just enabled the bar, so this must follow it. MENUSTATE_SEASON_SCREEN, for
    // example, shows the season menu with its bar disabled.
    if (state != MENUSTATE_MAIN && state != MENUSTATE_SEASON && state != MENUSTATE_PLAYOFFS)
        App_DisableMenuBar();
    if (state == MENUSTATE_MAIN)
        Shell_StartAttractTimer();
    else
        Shell_StopAttractTimer();
}

MenuState Shell_GetMenuState()
{
    return shell.state;
}

bool Shell_IsInSeason()
{
    return shell.state == MENUSTATE_SEASON || shell.state == MENUSTATE_SEASON_SCREEN || IsInPlayoffs();
}

void Shell_ReturnToMenu()
{
    // Whatever way a network game was left, the other machine's season has no more use here.
    Net_RestoreOwnSeason();
    // Maps a screen state to its menu: MENUSTATE_PLAYOFFS_SCREEN gives the playoffs menu and
    // MENUSTATE_SEASON_SCREEN the season menu, while an exhibition or network setup ends at the
    // main menu.
    SetMenuState(IsInPlayoffs() ? MENUSTATE_PLAYOFFS : Shell_IsInSeason() ? MENUSTATE_SEASON : MENUSTATE_MAIN);
}

void Shell_LeaveSeason()
{
    // A save that was wanted but failed keeps the season open, since going to the main menu would
    // free it.
    if (OfferToSaveSeason())
        SetMenuState(MENUSTATE_MAIN);
}

void Shell_QueueScreenJump(PendingScreen screen, int iArgument)
{
    shell.pendingScreen = screen;
    shell.iPendingArgument = iArgument;
    CGameApp::RepaintShell();
}

bool Shell_LoadDefaultRoster()
{
    const CWaitCursor waiting;
    if (!Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true)) {
        Ui_MessageBox("There was a problem reading in the Stats Data.");
        return false;
    }
    // Changed only after the load succeeded, so the path keeps naming the set that is in memory.
    achRosterPath = DEFAULT_ROSTER_FOLDER;
    return true;
}

void Shell_ConfirmQuit()
{
    if (std::exchange(shell.bAskingToQuit, true))
        return;
    const std::string question = Text_Format("Are you sure you want to quit %s?", PRODUCT_TITLE);
    // The offer to save comes only after a Yes, and an unsuccessful save cancels the quit.
    if (Ui_MessageBox(question, MB_YESNO) == IDYES && OfferToSaveSeason()) {
        Net_EndSession();
        Ui_PostQuit();
    }
    shell.bAskingToQuit = false;
}

void Shell_ShowLoadingScreen()
{
    const CBitmap loading = Shell_LoadShellBitmap("Loading.bmp");
    if (loading)
        Ui_PresentPicture(loading.GetPixels().data(), loading.Width(), loading.Height(), PICTURE_XRGB8888);
}

void Shell_StartMatch()
{
    Shell_StopAttractTimer();
    App_DisableMenuBar();
    App_ShellTransition(TRANSITION_LEAVE_MENUS);
    GameEngineStart(false);
}

void Shell_LaunchGame()
{
    g_pGame->iMode = GAME_MODE_NORMAL;
    // Both machines must agree before the world is built. A refusal ends the session and goes back
    // to the menu without starting anything.
    if (g_pGame->bNetwork && !Net_AgreeOnMatch()) {
        Ui_MessageBox(g_pNetSession->nPlayers < 2 ? "Remote player disconnected."
                                                  : "The other player did not start the game.");
        Net_EndSession();
        Shell_ReturnToMenu();
        return;
    }
    Shell_StartMatch();
    // Sent after GameEngineStart has returned, when this machine's world has been set up.
    if (g_pGame->bNetwork)
        Net_SendReadySignal();
}

void Shell_ResumeGame()
{
    App_RequestResume();
}

void Shell_AfterGame()
{
    // Between two machines the season is the host's; the other plays from a copy that is never recorded into.
    const bool bOwnSeason = !Net_HoldsStubSeason();
    // A season game played to its end goes into the schedule, and its day passes.
    if (g_pGame->iMode == GAME_MODE_NORMAL && g_flow.bGameOver && bOwnSeason && g_pGame->bSeasonGame &&
        !g_pGame->bPlayoffGame) {
        Shell_RecordGameResult();
        Shell_AfterPlayedGame();
    }
    // A playoff game goes into its series, which may then be decided.
    if (g_pGame->iMode == GAME_MODE_NORMAL && g_flow.bGameOver && bOwnSeason && g_pGame->bPlayoffGame) {
        Shell_RecordGameResult();
        GameDay_CheckChampionship();
    }
    // The practice is wound up while iMode still tells it apart from a game; only then is the mode
    // set back to normal for the next one.
    if (g_pGame->iMode != GAME_MODE_NORMAL)
        Shell_EndPractice();
    g_pGame->iMode = GAME_MODE_NORMAL;
    // The session ends after the results are dealt with, because whose season this is was asked of
    // the network above.
    Net_EndSession();
    Shell_ReturnToMenu();
}

void Shell_ShowBackdrop()
{
    // Without a main window, or with a backdrop already up, there is nothing to do, so repeated
    // calls never stack a second one.
    if (!Ui_GetFrame() || CWnd::FromHandle(shell.hBackdrop))
        return;
    auto* pBackdrop = new CBackdrop_Dialog;
    pBackdrop->Create();
    shell.hBackdrop = pBackdrop->GetSafeHwnd();
}

void Shell_HideBackdrop()
{
    // The lookup gives null once the window is gone, so hiding twice does no harm.
    if (CWnd* pBackdrop = CWnd::FromHandle(shell.hBackdrop))
        pBackdrop->DestroyWindow();
}

void Shell_PlaySelectSound()
{
    Sound_Play(SOUND_BANK_MENU_SFX, MENU_SFX_SELECT, SOUND_PLAIN, nullptr, 0.0f);
}

void Shell_PlayRefusalSound()
{
    Sound_Play(SOUND_BANK_MENU_SFX, MENU_SFX_REFUSED, SOUND_PLAIN, nullptr, 0.0f);
}
