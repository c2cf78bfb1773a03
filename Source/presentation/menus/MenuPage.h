// What the in-game menus are made of, and how their rows are drawn.
#pragma once

#include "Audio/SoundIds.h"
#include "presentation/overlays/HudPanel.h"

#include <functional>
#include <string>
#include <vector>

struct CRect;

enum MenuAction : int {
    MENU_ACTION_NONE = 0,
    MENU_ACTION_LEFT = 1,
    MENU_ACTION_RIGHT = 2,
    MENU_ACTION_UP = 3,
    MENU_ACTION_DOWN = 4,
    MENU_ACTION_SELECT = 5,
    MENU_ACTION_ALT = 6,
    MENU_ACTION_BACK = 7,
};

using MenuCallback = std::function<void()>;

/// Any callback may be empty. An item that is not available is only drawn grey: its callbacks decide how it refuses.
struct MenuItem {
    std::string text;
    MenuCallback select{}, alt{}, left{}, right{};
    bool bAvailable = true;
};

struct MenuPage {
    std::string title; ///< Up to three lines.
    std::vector<MenuItem> items;
    int iDefault = 0;
    MenuCallback alt{};         ///< For the items that have none of their own.
    bool bSoundOnLeave = false; ///< The select sound.
};

/// A page is described afresh whenever it is drawn or used, so it always shows the current values.
using MenuPageSource = MenuPage (*)();

/// Pixels.
constexpr int MENU_ROW_WIDTH = 185, MENU_ROW_HEIGHT = 21;

constexpr HudColor MENU_YELLOW = {1, 1, 0};
constexpr HudColor MENU_GREY = {0.5f, 0.5f, 0.5f};

void Menu_PlaySound(MenuSound iSound);

/// An item that steps through values: `step` gets -1 for left, and 1 for right and select.
MenuItem Menu_Cycler(std::string text, const std::function<void(int)>& step, bool bAvailable = true);

/// Steps a value from 0 to `nValues` - 1, wrapping round.
constexpr int Menu_Wrap(int iValue, int iStep, int nValues)
{
    return (iValue + iStep + nValues) % nValues;
}

constexpr const char* Menu_OnOff(bool bOn)
{
    return bOn ? "On" : "Off";
}

/// Runs the item's callback for a left, right, select or alt action.
void Menu_RunItem(const MenuItem& item, MenuAction iAction);

/// What a click means on this item: a cycler goes left or right with the buttons, and any other item is selected.
MenuAction Menu_ActionOfClick(const MenuItem& item, bool bRightButton);

/// From what has just been pressed on a pad; the pause button is left to the caller.
MenuAction Menu_ReadPadAction(int iPad);

/// Hides every row, bar and title of the page, and begins the panel afresh from the middle of the display.
void Menu_HideItems(HudPanel& panel);

/// The frame and the title above a block of rows, after Menu_HideItems.
void Menu_DrawTitle(HudPanel& panel, std::string_view title, HudPoint firstRow, int nColumns, int nRows);
void Menu_DrawItem(HudPanel& panel, std::string_view text, HudPoint row, HudColor color, bool bCurrent);

/// The mouse rectangle of a row, which is given from the middle of the display.
CRect Menu_GetRowRect(HudPoint row);
