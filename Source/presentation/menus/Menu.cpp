/*
 * Runs the in-game menus as a state machine that takes one step per call of Menu_PollPause. A page
 * is held as a function that describes it, called again for each draw, click or action, so changed
 * values show at once. Mouse events reach OnMouse between frames and leave one waiting action;
 * Menu_ReadAction takes that or the pad's, and Menu_HandleInput runs it and redraws.
 * Menu_OpenPage, Menu_ClosePage and Menu_StartFreeCamera change the state, which is all kept in
 * `menu`.
 */
#include "presentation/menus/Menu.h"

#include "app/input/Input.h"
#include "app/input/Mouse.h"
#include "game/Broadcast.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/InGameMenus.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "net/Net.h"
#include "presentation/camera/Camera.h"
#include "presentation/menus/ManageOnlyMenu.h"
#include "presentation/menus/MenuPage.h"
#include "presentation/menus/PausePages.h"
#include "presentation/menus/ViewStadium.h"
#include "presentation/overlays/Banners.h"
#include "presentation/replay/Replay.h"

#include <utility>

namespace {

constexpr int MENU_PAD = 0;

/// From the middle of the display.
constexpr HudPoint FIRST_ROW = {-98, -139};

struct MenuState {
    // Null while no page is open. It stays set during the free camera, so that the page can come
    // back.
    MenuPageSource page = nullptr;
    int iCurrent = 0;
    MenuAction iClick = MENU_ACTION_NONE; ///< Clicks come between game frames, and wait for the next one.
    bool bFreeCamera = false;
    bool bQuitToWindows = false; ///< Requested, and its page not yet opened.
};

MenuState menu;
HudPanel panel(GROUP_2D_PAU);

// Item 2, for example, lies at y = -139 + 2 * 21 = -97.
HudPoint RowOf(int iItem)
{
    return FIRST_ROW + HudPoint{0, iItem * MENU_ROW_HEIGHT};
}

// Needs an open page. Menu_HideItems leaves the panel begun, and the End below closes it after the
// last row.
void DrawPage()
{
    const MenuPage page = menu.page();
    const int nItems = static_cast<int>(page.items.size());
    Menu_HideItems(panel);
    Menu_DrawTitle(panel, page.title, FIRST_ROW, 1, nItems);
    for (int iItem = 0; iItem < nItems; ++iItem) {
        const MenuItem& item = page.items[iItem];
        const bool bCurrent = iItem == menu.iCurrent;
        // Grey goes before yellow, so an unavailable item shows that it is current only by its
        // highlight bar.
        const HudColor color = !item.bAvailable ? MENU_GREY : bCurrent ? MENU_YELLOW : HUD_BRIGHT;
        Menu_DrawItem(panel, item.text, RowOf(iItem), color, bCurrent);
    }
    panel.End();
}

void OnMouse(int iRow, HotEvent event, CPoint&)
{
    // A waiting click blocks later mouse events: moving to another row before the next frame would
    // otherwise change iCurrent and run the action on the wrong item.
    if (menu.iClick != MENU_ACTION_NONE)
        return;
    if (std::exchange(menu.iCurrent, iRow) != iRow)
        DrawPage();
    if (event == HOT_LEFT_CLICK || event == HOT_RIGHT_CLICK)
        menu.iClick = Menu_ActionOfClick(menu.page().items[iRow], event == HOT_RIGHT_CLICK);
}

// Leaves menu.page alone, since the free camera returns to it. The waiting click is dropped, or it
// would run on whatever page is shown next.
void HidePage()
{
    menu.iClick = MENU_ACTION_NONE;
    panel.Hide();
    Input_ClearHotRegions();
}

// Lays one mouse region over each row in item order, so OnMouse gets the item's index. A redraw
// does not renew the regions, so a page must keep its number of items while it is open.
void ShowPage()
{
    std::vector<CRect> rows(menu.page().items.size());
    for (int iRow = 0; iRow < std::ssize(rows); ++iRow)
        rows[iRow] = Menu_GetRowRect(RowOf(iRow));
    Input_PushHotRegions(rows, OnMouse);
    Input_ShowCursor();
    Input_SetKeyboardMap(KEYBOARD_MAP_MENU);
    Hud_ClearBanner();
    DrawPage();
    panel.Show(HUD_QUICK_FADE);
}

void StopClock()
{
    if (!g_time.bStopped)
        TimingStop();
}

/// Waits while the game is about to move on, or to hand over to a screen or a replay.
bool GameWantsMenu()
{
    const GameStateBlock& state = g_pGame->state;
    if (state.iNextState != state.iState || g_pGame->iPendingScreen != IN_GAME_SCREEN_NONE || g_replay.bRequested ||
        g_flow.abQuitRequested[g_pGame->iMode])
        return false;
    return Menu_IsGamePaused() || Menu_IsGameOverShown();
}

// Only a pause stops the clock and saves the lineup; a finished game goes straight on to its page.
void OpenPageOfGame()
{
    Menu_CloseManageOnly();
    Broadcast_HideMatchup();
    Camera_Unfreeze();
    if (Menu_IsGamePaused()) {
        StopClock();
        // After a replay the snapshot from before it still stands, with any changes waiting to be applied.
        if (g_pGame->iMode == GAME_MODE_NORMAL && !g_lineupSnapshot.bPending)
            Game_SaveLineupSnapshot(g_pGame);
    }
    Menu_ReturnToPausePage();
}

void OpenQuitToWindows()
{
    Menu_CloseManageOnly();
    StopClock();
    Menu_OpenPage(Menu_QuitToWindowsPage);
    Menu_BindMenuPads();
}

// A click goes before the pad, and taking it clears it, so that it acts once.
MenuAction Menu_ReadAction()
{
    if (menu.iClick != MENU_ACTION_NONE)
        return std::exchange(menu.iClick, MENU_ACTION_NONE);
    return g_aPads[MENU_PAD].iTriggered & PAD_PAUSE ? MENU_ACTION_BACK : Menu_ReadPadAction(MENU_PAD);
}

void Menu_HandleInput(MenuAction iAction)
{
    if (iAction == MENU_ACTION_NONE)
        return;
    // A copy that `item` points into: the callback may open or close a page, and the item must
    // outlive that.
    const MenuPage page = menu.page();
    const MenuItem& item = page.items[menu.iCurrent];
    if (iAction == MENU_ACTION_UP || iAction == MENU_ACTION_DOWN) {
        Menu_PlaySound(MENU_SFX_MOVE);
        menu.iCurrent =
            Menu_Wrap(menu.iCurrent, iAction == MENU_ACTION_UP ? -1 : 1, static_cast<int>(page.items.size()));
    } else if (iAction == MENU_ACTION_BACK) {
        if (!Menu_IsGameOverShown()) {
            Menu_PlaySound(MENU_SFX_REFUSED);
            Menu_ReturnToGame();
        }
    } else if (iAction == MENU_ACTION_ALT && !item.alt && page.alt) {
        page.alt();
    } else {
        Menu_RunItem(item, iAction);
    }
    // The callback may have closed the page, and DrawPage cannot do without one.
    if (menu.page)
        DrawPage();
}

// At the end of the view the page returns at the same item, because Menu_StartFreeCamera keeps
// both menu.page and menu.iCurrent.
void RunFreeCamera()
{
    menu.bFreeCamera = Menu_ViewStadiumCamera();
    if (menu.bFreeCamera)
        return;
    Menu_PlaySound(MENU_SFX_REFUSED);
    ShowPage();
}

bool CanAimCustomCamera()
{
    const int iSlot = g_camera.iCustomSlot;
    // The slot is negative when none is chosen, so that test must come before it is used as an
    // index.
    return iSlot >= 0 && g_camera.aCustom[iSlot].bEnabled && Menu_CustomCamerasAllowed() && !Menu_IsManageOnlyOpen();
}

// The flag is set after the poll, so it already tells of a page opened or closed in this turn.
void TakePausePagesTurn()
{
    Menu_PollPause();
    g_menusShown.bPageOpen = Menu_IsOpen();
}

void TakeOrdersMenuTurn(int iRequests, int iPad)
{
    g_menusShown.bOrdersGiven = Menu_RunManageOnly(iRequests, iPad, 0);
}

/// Play gives the menus their turn in its step, and reads what they say.
[[maybe_unused]] const bool bServesPlay =
    (Game_SetMenus({.runPausePages = TakePausePagesTurn, .runOrdersMenu = TakeOrdersMenuTurn}), true);

} // namespace

void Menu_CreatePausePanel()
{
    menu = {};
    Input_SetKeyboardMap(KEYBOARD_MAP_GAME);
}

void Menu_FreePausePanel()
{
    Hud_ClearFades();
    HidePage();
    menu = {};
}

// At most one branch runs per call, and their order is the priority: a quit request goes even
// before an open page, and a custom camera is aimed only when nothing else wants the turn.
bool Menu_PollPause()
{
    if (std::exchange(menu.bQuitToWindows, false))
        OpenQuitToWindows();
    else if (menu.bFreeCamera)
        RunFreeCamera();
    else if (menu.page)
        Menu_HandleInput(Menu_ReadAction());
    else if (GameWantsMenu())
        OpenPageOfGame();
    else if (CanAimCustomCamera())
        Menu_MoveCustomCamera();
    return g_flow.abQuitRequested[g_pGame->iMode];
}

void Menu_BindMenuPads()
{
    Input_BindTeamPads();
    // Copies, because Input_ClearPad empties MENU_PAD, which may be the pausing pad itself and in
    // a network game is.
    const VirtualPad pausing = g_aPads[g_pGame->bNetwork ? MENU_PAD : g_pGame->iPausingPad];
    const VirtualPad spare = g_aPads[PAUSE_PAD];
    Input_ClearPad(MENU_PAD);
    // With a side that no human plays, all devices work the menu. Otherwise it gets only those of
    // the pausing pad and of PAUSE_PAD.
    if (g_pGame->nHumanSides < NUM_SIDES)
        Input_AttachAllDevices(MENU_PAD);
    for (int iDevice = 0; iDevice < INPUT_DEVICE_COUNT; ++iDevice)
        if (pausing.abAttached[iDevice] || spare.abAttached[iDevice])
            Input_AttachDevice(MENU_PAD, iDevice);
    Input_SetPadRepeatMask(MENU_PAD, PAD_DIRECTIONS);
    if (g_pGame->bNetwork)
        Net_RestoreLocalPads();
    // Twice, so that the button that paused is not taken for a choice.
    Input_Poll();
    Input_Poll();
}

void Menu_RequestQuitToWindows()
{
    menu.bQuitToWindows = true;
}

bool Menu_IsOpen()
{
    return menu.page != nullptr;
}

// The page and its item are set before ShowPage, which reads both to draw.
void Menu_OpenPage(MenuPageSource source)
{
    HidePage();
    menu.page = source;
    menu.iCurrent = source().iDefault;
    menu.bFreeCamera = false;
    ShowPage();
}

void Menu_OpenSubPage(MenuPageSource source)
{
    Menu_PlaySound(MENU_SFX_SELECT);
    Menu_OpenPage(source);
}

// May be called with no page open. The sound comes before menu.page is cleared, as the page itself
// says whether it has one.
void Menu_ClosePage()
{
    if (menu.page && menu.page().bSoundOnLeave)
        Menu_PlaySound(MENU_SFX_SELECT);
    HidePage();
    menu.page = nullptr;
    menu.bFreeCamera = false;
    Input_SetKeyboardMap(KEYBOARD_MAP_GAME);
}

void Menu_StartFreeCamera()
{
    HidePage();
    Input_SetKeyboardMap(KEYBOARD_MAP_GAME);
    menu.bFreeCamera = true;
}

MenuPage Menu_GetPage()
{
    return menu.page ? menu.page() : MenuPage{};
}

// Menu_ClosePage does not reset this, so it means something only while a page is open.
int Menu_GetCurrentItem()
{
    return menu.iCurrent;
}
