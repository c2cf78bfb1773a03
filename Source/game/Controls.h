// The in-game controls that are not play: statistics views, panels, the pitch review key, manage-only menus and chat.
#pragma once

struct GameRecord;

enum StatsViewSource {
    STATS_VIEW_CAREER = 0,
    STATS_VIEW_SEASON = 1,
    STATS_VIEW_LAST_SEASON = 2,
    STATS_VIEW_PLAYOFFS = 3,
    STATS_VIEW_SOURCES = 4,
};

enum StatsViewSplit {
    STATS_SPLIT_COMBINED = 0,
    STATS_SPLIT_VS_LEFTY = 1,
    STATS_SPLIT_VS_RIGHTY = 2,
    STATS_SPLIT_CURRENT_HAND = 3,
};

/// Bits of the manage-only request flags.
enum ManageOnlyRequest {
    MANAGE_REQUEST_OFFENSE = 0x1,
    MANAGE_REQUEST_DEFENSE = 0x2,
    MANAGE_REQUEST_REMOTE = 0x8, ///< The other machine's menu is still open.
    MANAGE_REQUEST_WAIT = 0x10,  ///< Done here, waiting for the other machine.
};

/// Which manage-only menu a menus-done command ends.
enum ManageOnlyMenu {
    MANAGE_MENU_OFFENSE = 0,
    MANAGE_MENU_DEFENSE = 1,
};

struct GameControls {
    int iUnused = 0;                            ///< Spare: saved games hold four bytes here.
    int iStatsViewSplit = STATS_SPLIT_COMBINED; ///< StatsViewSplit.
    int iManageOnlyRequests = 0;                ///< ManageOnlyRequest bits.
    bool bPausePending = false;                 ///< Somebody has asked for a pause, which waits for the play to end.
    bool abMenuDoneSent[2] = {}; ///< By ManageOnlyMenu: this machine's menu is done, and its command on the way.
};

extern GameControls g_controls;

/// One game step of these controls.
void Controls_ReadGameControls(GameRecord* pGame);

/// The menus-done command, carried out in the same frame on both machines: the menu's side is done with the Menus,
/// and neither machine waits on it any more. A word for no menu, or while no menus are up, changes nothing.
void Controls_EndManageOnlyMenu(GameRecord* pGame, int iMenu);

/// The two play toggles, which network commands 20 and 21 carry to the other machine.
void Controls_ToggleHoldRunner();
void Controls_ToggleBuntDefense();
