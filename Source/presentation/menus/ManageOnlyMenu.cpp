// The pages on which a manager gives his orders.

#include "presentation/menus/ManageOnlyMenu.h"

#include "app/input/Input.h"
#include "app/input/Mouse.h"
#include "field/fielders/Defense.h"
#include "game/Controls.h"
#include "game/ManagerOrders.h"
#include "league/GameRecord.h"
#include "net/Net.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/OptionPages.h"
#include "presentation/overlays/Banners.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// The alignment page is opened from the defensive page and returns to it.
enum OrdersPage { PAGE_NONE = 0, PAGE_OFFENSE = 1, PAGE_DEFENSE = 2, PAGE_ALIGNMENT = 4 };

// One row of a page: GiveOrder clears the bits in iWithdraws and then toggles iBit.
struct Order {
    const char* pszName;
    std::uint32_t iBit;
    std::uint32_t iWithdraws; ///< May include its own bit, which is toggled instead.
};

constexpr std::uint32_t STEALS = ORDER_STEAL_SECOND | ORDER_STEAL_THIRD | ORDER_STEAL_HOME;
// The orders about what the batter does, less Butcher Boy. Choosing one that withdraws only these
// leaves the steals standing.
constexpr std::uint32_t SWINGS = ORDERS_OFFENSIVE & ~(STEALS | ORDER_BUTCHER_BOY);

// The position in the table is also the row on the page. DrawPage pairs items with orders by
// index, so anything else on the page must come after them.
constexpr Order OFFENSIVE_ORDERS[] = {
    {"Take Pitch", ORDER_TAKE_PITCH, SWINGS},
    {"Swing", ORDER_SWING, SWINGS},
    {"Sacrifice Bunt", ORDER_SACRIFICE_BUNT, ORDERS_OFFENSIVE},
    {"Squeeze", ORDER_SQUEEZE, ORDERS_OFFENSIVE},
    {"Hit And Run", ORDER_HIT_AND_RUN, SWINGS | STEALS},
    {"Steal 2nd", ORDER_STEAL_SECOND, ORDER_HIT_AND_RUN},
    {"Steal 3rd", ORDER_STEAL_THIRD, ORDER_HIT_AND_RUN},
    {"Steal Home", ORDER_STEAL_HOME, ORDER_HIT_AND_RUN},
    {"Butcher Boy", ORDER_BUTCHER_BOY, SWINGS & ~(ORDER_TAKE_PITCH | ORDER_SWING)},
    {"Bunt", ORDER_BUNT, ORDER_TAKE_PITCH | ORDER_SWING | ORDER_BUTCHER_BOY},
};

// Each withdraws all the others, so choosing one replaces the one before.
constexpr Order DEFENSIVE_ORDERS[] = {
    {"Intentional Walk", ORDER_INTENTIONAL_WALK, ORDERS_DEFENSIVE},
    {"Pitch Around", ORDER_PITCH_AROUND, ORDERS_DEFENSIVE},
    {"Pitch Out", ORDER_PITCH_OUT, ORDERS_DEFENSIVE},
    {"Bean Ball", ORDER_BEAN_BALL, ORDERS_DEFENSIVE},
    {"Pipe It", ORDER_PIPE_IT, ORDERS_DEFENSIVE},
    {"Pickoff 1st", ORDER_PICKOFF_FIRST, ORDERS_DEFENSIVE},
    {"Pickoff 2nd", ORDER_PICKOFF_SECOND, ORDERS_DEFENSIVE},
    {"Pickoff 3rd", ORDER_PICKOFF_THIRD, ORDERS_DEFENSIVE},
};

/// These make no sense when one pitch stands for the whole at-bat.
constexpr std::uint32_t SINGLE_PITCH_ORDERS =
    ORDER_TAKE_PITCH | ORDER_SWING | ORDER_BUTCHER_BOY | (ORDERS_DEFENSIVE & ~ORDERS_STANDING);

constexpr int LEFT_COLUMN_ROWS = 5;
constexpr int FIRST_ROW_Y = -47;

// OpenPage resets everything here but the pad, so each page starts at its first item with no click
// waiting.
struct OrdersMenu {
    OrdersPage iPage = PAGE_NONE;
    int iCurrent = 0;
    int iPad = 0;
    MenuAction iClick = MENU_ACTION_NONE; ///< Waits for the next game frame.
    bool bFeint = false; ///< The item is only to be heard, to mislead the opponent at the same machine.
};

OrdersMenu menu;
HudPanel panel(GROUP_2D_MOM);

void OpenPage(OrdersPage iPage);

bool IsOn(int iBase)
{
    // Bases count from 1, the array from 0.
    return g_pGame->apRunners[iBase - 1] != nullptr;
}

// A steal needs a man on the base before, a pickoff one on the base itself. With a runner on
// second only, stealing third and the pickoff at second remain.
std::uint32_t OrdersForEmptyBases()
{
    return (IsOn(1) ? 0u : ORDER_STEAL_SECOND | ORDER_PICKOFF_FIRST) |
           (IsOn(2) ? 0u : ORDER_STEAL_THIRD | ORDER_PICKOFF_SECOND) |
           (IsOn(3) ? 0u : ORDER_STEAL_HOME | ORDER_PICKOFF_THIRD);
}

std::uint32_t UnavailableOrders()
{
    std::uint32_t iOrders = OrdersForEmptyBases();
    // With nobody on there is no hit and run. With anybody on, the plain bunt gives way to the
    // sacrifice and the squeeze.
    iOrders |= IsOn(1) || IsOn(2) || IsOn(3) ? ORDER_BUNT : ORDER_HIT_AND_RUN;
    if (!IsOn(3))
        iOrders |= ORDER_SQUEEZE;
    // A runner on third alone calls for the squeeze, so the sacrifice needs a man on first or
    // second.
    if (!IsOn(1) && !IsOn(2))
        iOrders |= ORDER_SACRIFICE_BUNT;
    return g_pGame->settings.bOnePitchMode ? iOrders | SINGLE_PITCH_ORDERS : iOrders;
}

/// A runner who steals pushes the men directly ahead of him along.
std::uint32_t WithRunnersAhead(std::uint32_t iBits)
{
    // Second is tested before third so that the push carries on: with the bases loaded, a steal of
    // second becomes all three steals. With men on first and third only, it stays a single steal.
    if ((iBits & ORDER_STEAL_SECOND) && IsOn(2))
        iBits |= ORDER_STEAL_THIRD;
    if ((iBits & ORDER_STEAL_THIRD) && IsOn(3))
        iBits |= ORDER_STEAL_HOME;
    return iBits;
}

void GiveOrder(const Order& order)
{
    const bool bRefused = UnavailableOrders() & order.iBit;
    Menu_PlaySound(bRefused ? MENU_SFX_REFUSED : MENU_SFX_SELECT);
    // The sound has been played by now, so a feint sounds just like a real order but changes
    // nothing.
    if (bRefused || menu.bFeint)
        return;
    // The order's own bit is left out of what is withdrawn, so that the exclusive or below can
    // turn it off again. With only a man on first and Hit And Run chosen, Steal 2nd clears that
    // and sets itself; a second press clears the steal.
    const std::uint32_t iKept = Menu_GetManageOnlyFlags() & ~(order.iWithdraws & ~order.iBit);
    Menu_SetManageOnlyFlags(iKept ^ WithRunnersAhead(order.iBit));
    // Sends the complete set of orders after the change, not just the one toggled.
    if (g_pGame->bNetwork)
        Net_QueuePlayCommand(0, PLAY_COMMAND_ORDERS, Menu_GetManageOnlyFlags());
}

void Finish()
{
    // A feint makes no sound here and leaves the menu open.
    if (menu.bFeint)
        return;
    Menu_PlaySound(MENU_SFX_SELECT);
    Menu_CloseManageOnly();
}

void OpenAlignment()
{
    Menu_PlaySound(MENU_SFX_SELECT);
    // Comes before the page is opened, since opening it describes and draws the alignment.
    Menu_BeginAlignment();
    OpenPage(PAGE_ALIGNMENT);
}

void LeaveAlignment()
{
    Menu_CommitAlignment();
    OpenPage(PAGE_DEFENSE);
}

std::span<const Order> OrdersOfPage()
{
    // No table of orders belongs to this page, so DrawPage highlights its current item alone.
    if (menu.iPage == PAGE_ALIGNMENT)
        return {};
    return menu.iPage == PAGE_OFFENSE ? std::span<const Order>(OFFENSIVE_ORDERS) : DEFENSIVE_ORDERS;
}

// Built afresh at each use, so that availability follows the runners and settings of the moment.
MenuPage DescribePage()
{
    if (menu.iPage == PAGE_ALIGNMENT)
        return Menu_DescribeAlignment(LeaveAlignment);
    MenuPage page{.title = menu.iPage == PAGE_OFFENSE ? "Offensive Manage Only Menu" : "Defensive Manage Only Menu",
                  .items = {},
                  .alt = Menu_CloseManageOnly};
    // The callbacks hold references to the orders. That works because the tables are static and
    // outlive the page.
    for (const Order& order : OrdersOfPage())
        page.items.push_back({.text = order.pszName,
                              .select = [&order] { GiveOrder(order); },
                              .bAvailable = !(UnavailableOrders() & order.iBit)});
    if (menu.iPage == PAGE_DEFENSE)
        page.items.push_back({"Defensive Alignment", OpenAlignment});
    page.items.push_back({"Done", Finish});
    return page;
}

bool HasTwoColumns()
{
    return menu.iPage != PAGE_ALIGNMENT;
}

/// From the middle of the display.
HudPoint RowOf(int iItem)
{
    // Items 0 to 4 fill the left column. Item 5 starts the right one at the top, level with item
    // 0.
    if (HasTwoColumns() && iItem >= LEFT_COLUMN_ROWS)
        return {0, FIRST_ROW_Y + (iItem - LEFT_COLUMN_ROWS) * MENU_ROW_HEIGHT};
    return {-MENU_ROW_WIDTH, FIRST_ROW_Y + iItem * MENU_ROW_HEIGHT};
}

bool BothSidesArePeople()
{
    return g_pGame->pBatting->IsHuman() && g_pGame->pFielding->IsHuman();
}

void DrawPage()
{
    const MenuPage page = DescribePage();
    const std::span<const Order> orders = OrdersOfPage();
    const int nItems = static_cast<int>(page.items.size());
    // When two people share the machine, chosen orders aren't highlighted, since the opponent can
    // see the screen too.
    const bool bSecret = BothSidesArePeople() && !g_pGame->bNetwork;
    Menu_HideItems(panel);
    Menu_DrawTitle(panel, page.title, RowOf(0), HasTwoColumns() ? 2 : 1,
                   HasTwoColumns() ? nItems - LEFT_COLUMN_ROWS : nItems);
    for (int iItem = 0; iItem < nItems; ++iItem) {
        const MenuItem& item = page.items[iItem];
        const bool bCurrent = iItem == menu.iCurrent;
        // Rows past the orders, such as Done, have no bit to show and light up when they are
        // current.
        const bool bChosen =
            iItem < std::ssize(orders) ? (Menu_GetManageOnlyFlags() & orders[iItem].iBit) != 0 : bCurrent;
        const HudColor color = !item.bAvailable ? MENU_GREY : bChosen && !bSecret ? MENU_YELLOW : HUD_BRIGHT;
        Menu_DrawItem(panel, item.text, RowOf(iItem), color, bCurrent);
    }
    panel.End();
}

void OnMouse(int iItem, HotEvent event, CPoint&)
{
    // Until the waiting click has been taken, further mouse events are dropped, so the current
    // item can't move away from the one clicked.
    if (menu.iClick != MENU_ACTION_NONE)
        return;
    // Redraws only when the mouse has moved to another item.
    if (std::exchange(menu.iCurrent, iItem) != iItem)
        DrawPage();
    // On the order pages a right click asks for a feint, as the pad's alternate action does. On
    // the alignment page it goes to the item itself.
    if (event == HOT_RIGHT_CLICK && HasTwoColumns())
        menu.iClick = MENU_ACTION_ALT;
    else if (event == HOT_LEFT_CLICK || event == HOT_RIGHT_CLICK)
        menu.iClick = Menu_ActionOfClick(DescribePage().items[iItem], event == HOT_RIGHT_CLICK);
}

void OpenPage(OrdersPage iPage)
{
    // Clears any waiting click along with the current item; a click meant for the old page would
    // otherwise act on the new one.
    menu = {.iPage = iPage, .iPad = menu.iPad};
    std::vector<CRect> rows(DescribePage().items.size());
    // One region for each item, in the same order, so the index that OnMouse receives is an index
    // into the page.
    for (int iItem = 0; iItem < std::ssize(rows); ++iItem)
        rows[iItem] = Menu_GetRowRect(RowOf(iItem));
    Input_ClearHotRegions();
    Input_PushHotRegions(rows, OnMouse);
    Input_ShowCursor();
    DrawPage();
    panel.Show(HUD_QUICK_FADE);
}

/// Also forgets the button that opened or closed the menu.
void SetUpPad(KeyboardMap iMap, std::uint32_t iRepeating)
{
    Input_SetKeyboardMap(iMap);
    Input_SetPadLevelMask(menu.iPad, 0);
    Input_SetPadRepeatMask(menu.iPad, iRepeating);
    if (g_pGame->bNetwork)
        Net_RestoreLocalPads();
    Input_Poll();
    Input_Poll();
}

void OpenMenu(int iRequests)
{
    // Drops orders left over for runners who have gone, such as a steal of second with first base
    // now empty.
    Menu_SetManageOnlyFlags(Menu_GetManageOnlyFlags() & ~OrdersForEmptyBases());
    Hud_ClearBanner();
    // When both sides are requested, the offensive page opens.
    OpenPage(iRequests & MANAGE_REQUEST_OFFENSE ? PAGE_OFFENSE : PAGE_DEFENSE);
    if (g_pGame->bNetwork)
        Net_SharePads(false);
    // The directions repeat while held in this menu; Menu_CloseManageOnly passes 0 to stop that.
    SetUpPad(KEYBOARD_MAP_MENU, PAD_DIRECTIONS);
}

void MoveInColumn(int iStep, int nItems)
{
    // Each column wraps within itself. The offensive page has 11 items, so its right column runs
    // from 5 to 10: down from 10 goes to 5, and down from 4 goes to 0.
    const int nLeft = HasTwoColumns() ? LEFT_COLUMN_ROWS : nItems;
    menu.iCurrent = menu.iCurrent < nLeft ? Menu_Wrap(menu.iCurrent, iStep, nLeft)
                                          : nLeft + Menu_Wrap(menu.iCurrent - nLeft, iStep, nItems - nLeft);
    Menu_PlaySound(MENU_SFX_MOVE);
}

void ChangeColumn()
{
    // The right column may be longer than the left. The offensive page's Done, item 10, has no
    // neighbour and stays where it is.
    if (menu.iCurrent >= 2 * LEFT_COLUMN_ROWS)
        return;
    // Moves to the same row across: item 2 goes to 7, and 7 to 2.
    menu.iCurrent = Menu_Wrap(menu.iCurrent, LEFT_COLUMN_ROWS, 2 * LEFT_COLUMN_ROWS);
    Menu_PlaySound(MENU_SFX_MOVE);
}

void HandleAction(MenuAction iAction)
{
    // A local copy, so the item and its callbacks stay valid even if running one opens another
    // page or closes the menu.
    const MenuPage page = DescribePage();
    const MenuItem& item = page.items[menu.iCurrent];
    if (iAction == MENU_ACTION_UP || iAction == MENU_ACTION_DOWN) {
        MoveInColumn(iAction == MENU_ACTION_UP ? -1 : 1, static_cast<int>(page.items.size()));
    } else if (iAction == MENU_ACTION_BACK) {
        page.alt();
    } else if (iAction == MENU_ACTION_SELECT || !HasTwoColumns()) {
        Menu_RunItem(item, iAction);
    } else if (iAction != MENU_ACTION_ALT) {
        ChangeColumn();
    } else if (BothSidesArePeople()) {
        // Set only around this one call, so that the next real selection takes effect.
        menu.bFeint = true;
        item.select();
        menu.bFeint = false;
    }
}

bool IsValidAlignment(std::uint32_t iAlignment)
{
    constexpr std::uint32_t GROUPS[] = {ALIGN_OF_SPREAD_MASK,  ALIGN_OF_DEPTH_MASK, ALIGN_OF_SHIFT_MASK,
                                        ALIGN_IF_DEFENSE_MASK, ALIGN_IF_DEPTH_MASK, ALIGN_IF_SHIFT_MASK};
    // Exactly one choice must be set in each group. The bunt defense may be on or off, and any bit
    // above it fails the first test.
    return iAlignment < 2u * ALIGN_BUNT_DEFENSE &&
           std::ranges::all_of(GROUPS, [=](std::uint32_t iMask) { return std::has_single_bit(iAlignment & iMask); });
}

} // namespace

void Menu_CreateManageOnlyPanel()
{
    menu = {};
}

void Menu_FreeManageOnlyPanel()
{
    // Only an open menu has regions of its own to clear; otherwise those of another screen would
    // be lost.
    if (Menu_IsManageOnlyOpen())
        Input_ClearHotRegions();
    Net_SharePads(true);
    panel.Hide();
    menu = {};
}

bool Menu_IsManageOnlyOpen()
{
    return menu.iPage != PAGE_NONE;
}

void Menu_CloseManageOnly()
{
    if (!Menu_IsManageOnlyOpen())
        return;
    // Must come before the menu is freed, and so must the pad setup, which still needs menu.iPad.
    Menu_CommitAlignment();
    SetUpPad(KEYBOARD_MAP_GAME, 0);
    Menu_FreeManageOnlyPanel();
}

// Run once per game frame. Returns true only when an action has closed the menu; closing because
// the request ended, or because another menu is open, returns false.
bool Menu_RunManageOnly(int iRequests, int iPad, int iAction)
{
    if (!(iRequests & (MANAGE_REQUEST_OFFENSE | MANAGE_REQUEST_DEFENSE)) || (iRequests & MANAGE_REQUEST_WAIT) ||
        Menu_IsOpen()) {
        Menu_CloseManageOnly();
        return false;
    }
    menu.iPad = std::clamp(iPad, 0, PAD_COUNT - 1);
    if (!Menu_IsManageOnlyOpen())
        OpenMenu(iRequests);

    // The caller's action comes first, then a waiting click, then the pad. A click that isn't
    // taken now keeps waiting.
    if (iAction == MENU_ACTION_NONE)
        iAction = std::exchange(menu.iClick, MENU_ACTION_NONE);
    if (iAction == MENU_ACTION_NONE)
        iAction = Menu_ReadPadAction(menu.iPad);
    if (iAction == MENU_ACTION_NONE)
        return false;
    HandleAction(static_cast<MenuAction>(iAction));
    // Drawing after the menu has closed would bring its page back without any state behind it.
    if (!Menu_IsManageOnlyOpen())
        return true;
    DrawPage();
    return false;
}

void Menu_ApplyPlayCommand(int iCommand, std::uint32_t iValue)
{
    switch (iCommand) {
    case PLAY_COMMAND_ALIGNMENT:
        // A value that fails the test is dropped whole, and the alignment in force stays.
        if (!IsValidAlignment(iValue))
            break;
        // Set before the spots are computed, so that the fielders go to the places of the new
        // alignment.
        Menu_SetAlignmentFlags(iValue);
        Defense_ComputeInfieldSpots();
        Defense_ComputeOutfieldSpots();
        Defense_ReturnToSpots(true);
        break;
    // Replaces all the orders at once; bits outside the two known sets are masked off.
    case PLAY_COMMAND_ORDERS: Menu_SetManageOnlyFlags(iValue & (ORDERS_OFFENSIVE | ORDERS_DEFENSIVE)); break;
    case PLAY_COMMAND_TOGGLE_HOLD_RUNNER: Controls_ToggleHoldRunner(); break;
    case PLAY_COMMAND_TOGGLE_BUNT_DEFENSE: Controls_ToggleBuntDefense(); break;
    default: break;
    }
}
