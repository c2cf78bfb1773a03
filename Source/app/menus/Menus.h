// The front end's three menus. Each is a list of groups, shown both as columns of buttons and as the menu bar.
#pragma once

#include "platform/ui/Ui.h"

enum MenuCommand {
    ID_NEW_GAME = 40100,
    ID_HOME_RUN_DERBY,
    ID_PRACTICE,
    ID_NETWORK,
    ID_NEW_SEASON,
    ID_CUSTOM_LEAGUE,
    ID_LOAD_SEASON,
    ID_NEW_PLAYOFFS,
    ID_LOAD_PLAYOFFS,
    ID_HIGHLIGHTS,
    ID_GAME_INFORMATION,
    ID_PLAYER_EDITOR,
    ID_STADIUM_ANIMATIONS,
    ID_PREFERENCES,
    ID_FACT_SHEET,
    ID_QUIT,
    ID_ABOUT = 40148,

    ID_CALENDAR = 40200,
    ID_BRACKET,
    ID_STANDINGS,
    ID_LEAGUE_SCORES,
    ID_LEADERS,
    ID_ROSTERS,
    ID_LINEUPS,
    ID_ROTATION,
    ID_TRADES,
    ID_FREE_AGENTS,
    ID_PLAYER_SEARCH,
    ID_TEAM_SUMMARY,
    ID_MANAGER_PROFILES,
    ID_HUMAN_TEAMS,
    ID_HOME_STADIUMS,
    ID_SAVE_SEASON,
    ID_SAVE_PLAYOFFS,
    ID_NEXT_SEASON,
    ID_MAIN_MENU,
    ID_INJURY_NEWS,
    ID_SUSPENSION_NEWS,
    ID_GENERAL_NEWS,
    ID_TRADE_NEWS,
    ID_PENDING_TRADES,
    ID_HALL_OF_FAME,
    ID_SEASON_AWARDS,
    ID_ALL_STAR_TEAMS,
};

struct MenuChoice {
    int iId;
    const char* pszCaption;
    void (*run)(); ///< Null while the entry is disabled.
};

struct MenuGroup {
    const char* pszTitle;
    std::span<const MenuChoice> choices;
};

struct ShellMenu {
    const char* pszBackdrop;
    std::span<const MenuGroup> groups;
    int iTop; ///< Of the columns.
};

extern const ShellMenu MAIN_MENU, SEASON_MENU, PLAYOFFS_MENU;

std::vector<MenuEntry> Menus_BuildBar(const ShellMenu& menu);

/// Runs a MenuCommand.
void Menus_Run(int iId);
