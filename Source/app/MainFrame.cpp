/*
 * Routes window messages either to the front end's menu or to a running game, chosen by
 * g_app.iState. WindowProc sends everything but activation messages through OnGameInput while the
 * state is not the shell's, and OnGameInput splits them into characters, keys and mouse. Two
 * timers drive the menu's sound and animation, and the App_ functions start and stop them. Those
 * functions do nothing while no main frame exists.
 */
#include "app/MainFrame.h"

#include "Audio/Sound.h"
#include "app/App.h"
#include "app/Attract.h"
#include "app/Shell.h"
#include "app/input/Input.h"
#include "app/input/Mouse.h"
#include "league/GameRecord.h"
#include "net/Net.h"
#include "platform/ui/Theme.h"
#include "presentation/menus/Menu.h"

namespace {

enum FrameTimer { TIMER_MENU_AUDIO = 1, TIMER_MENU_ANIMATION };

constexpr int MENU_AUDIO_MS = 200;
constexpr int MENU_ANIMATION_MS = 50;

void (*textInputHook)(int iCharacter) = nullptr;

// An interval of 0 kills the timer, which is how the two stop functions use it.
void SetFrameTimer(FrameTimer timer, int iMs)
{
    if (CMainFrame* pFrame = CMainFrame::Get())
        iMs > 0 ? pFrame->SetTimer(timer, iMs) : pFrame->KillTimer(timer);
}

} // namespace

CMainFrame* CMainFrame::Get()
{
    return dynamic_cast<CMainFrame*>(Ui_GetFrame());
}

// The menu window is created on the first call and reused after that. The bar is enabled on each
// call, so a caller that wants it disabled must do so afterwards, as SetMenuState does.
void CMainFrame::SetMenu(const ShellMenu& menu)
{
    if (!menuScreen.IsWindow())
        menuScreen.Create();
    menuScreen.SetMenu(menu);
    SetMenuBar(Menus_BuildBar(menu));
    EnableMenuBar(true);
}

void CMainFrame::ShowMenu(bool bShow)
{
    // bMenuShown starts out true, so a first call with true changes nothing.
    if (bShow == bMenuShown)
        return;
    bMenuShown = bShow;
    menuScreen.ShowWindow(bShow);
    if (!bShow)
        SetFocus();
}

void CMainFrame::RepaintMenu()
{
    menuScreen.Invalidate();
}

bool CMainFrame::PreTranslateMessage(const MSG& msg)
{
    // Comes before the message is looked at, so any message that passes through here postpones the
    // attract game.
    Shell_RestartAttractTimer();
    // Alt+F4 arrives as a system key. It is turned into a posted WM_CLOSE and reported as handled,
    // so no other window gets the key.
    if (msg.message != WM_SYSKEYDOWN || msg.wParam != VK_F4)
        return false;
    PostMessage(WM_CLOSE);
    return true;
}

LRESULT CMainFrame::WindowProc(const MSG& msg)
{
    // wParam is nonzero when the application gains the focus. The network hears of the change only
    // while a game is running.
    if (msg.message == WM_ACTIVATEAPP) {
        g_app.bHasFocus = msg.wParam != 0;
        if (g_app.iState == APPSTATE_GAME)
            Net_OnFocusChanged(g_app.bHasFocus);
    } else if (g_app.iState != APPSTATE_SHELL)
        OnGameInput(msg);
    return CFrameWnd::WindowProc(msg);
}

void CMainFrame::OnGameInput(const MSG& msg)
{
    if (msg.message == WM_KEYDOWN || msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN)
        Attract_Interrupt();
    if (msg.message == WM_CHAR)
        Shell_OnGameCharacter(static_cast<int>(msg.wParam));
    else if (msg.message == WM_KEYDOWN && !msg.lParam)
        Input_OnKeyDown(static_cast<int>(msg.wParam));
    else if (g_app.iState != APPSTATE_CREDITS)
        Input_OnMouse(msg);
}

void CMainFrame::OnPaint(CDC& dc)
{
    dc.FillRect(GetClientRect(), THEME_NIGHT);
}

void CMainFrame::OnTimer(int iId)
{
    if (iId == TIMER_MENU_AUDIO)
        Sound_UpdateMenu();
    else
        menuScreen.Animate();
}

void CMainFrame::OnClose()
{
    // The in-game page needs running game steps and somebody at the controls.
    if (g_app.iState == APPSTATE_GAME && !g_pGame->bAttractGame && !g_pGame->bReplayViewer && !g_pGame->bNetwork)
        Menu_RequestQuitToWindows();
    else
        Shell_ConfirmQuit();
}

void CMainFrame::OnCommand(int iId, Notification)
{
    Menus_Run(iId);
}

void Shell_OnGameCharacter(int iCharacter)
{
    // An installed hook takes the character before the chat test, so Return typed into an open
    // text line reaches that line and does not begin another.
    if (textInputHook)
        textInputHook(iCharacter);
    else if (iCharacter == VK_RETURN && g_pGame->bNetwork)
        Net_BeginChatInput();
}

void Shell_SetTextInputHook(void (*hook)(int))
{
    textInputHook = hook;
    g_app.bTextEntry = hook != nullptr;
}

void App_StartMenuAudioTimer()
{
    SetFrameTimer(TIMER_MENU_AUDIO, MENU_AUDIO_MS);
}

void App_StopMenuAudioTimer()
{
    SetFrameTimer(TIMER_MENU_AUDIO, 0);
}

void App_StartMenuAnimTimer()
{
    if (!g_app.bScreenSaver)
        SetFrameTimer(TIMER_MENU_ANIMATION, MENU_ANIMATION_MS);
}

void App_StopMenuAnimTimer()
{
    SetFrameTimer(TIMER_MENU_ANIMATION, 0);
}

void App_EnableMenuBar()
{
    if (CMainFrame* pFrame = CMainFrame::Get())
        pFrame->EnableMenuBar(true);
}

void App_DisableMenuBar()
{
    if (CMainFrame* pFrame = CMainFrame::Get())
        pFrame->EnableMenuBar(false);
}
