/*
 * Defines the three menus as constant tables and runs their commands. Each choice pairs an id and
 * caption with a plain function; Menus_BuildBar turns a menu into bar entries with the same ids,
 * and Menus_Run finds the function for an id and calls it. Commands that only queue a screen rely
 * on Menus_Run to open it afterwards. The spans point into static arrays, so the menus stay valid
 * while the program runs.
 */
#include "app/menus/Menus.h"

#include "app/Attract.h"
#include "app/GameEngine.h"
#include "app/Shell.h"
#include "app/ShellFiles.h"
#include "shell/players/EditorSelection.h"
#include "shell/players/FreeAgents.h"
#include "shell/players/PlayerSearch.h"
#include "shell/rosters/LeagueLeadersDialog.h"
#include "shell/rosters/TeamRostersDialog.h"
#include "shell/rosters/TradesDialog.h"
#include "shell/season/BoxScoreDialog.h"
#include "shell/season/LeagueNewsDialog.h"
#include "shell/season/LeagueScoresDialog.h"
#include "shell/season/ManagerProfiles.h"
#include "shell/season/NextSeason.h"
#include "shell/season/PlayoffBracketDialog.h"
#include "shell/season/StandingsDialog.h"
#include "shell/season/TeamSummary.h"
#include "shell/setup/AboutDialog.h"
#include "shell/setup/NetSetupDialogs.h"
#include "shell/setup/PracticeSetupDialog.h"
#include "shell/setup/SeasonSetupDialogs.h"
#include "shell/setup/StadiumDialogs.h"
#include "shell/setup/TeamControlDialogs.h"

namespace {

// MenuChoice::run is a plain pointer, so each dialog type needs a function of its own. The dialog
// lives until DoModal returns.
template <class Dialog>
void RunModal()
{
    Dialog().DoModal();
}

// The order here is the order of the buttons from the top and of the bar's items.
constexpr MenuChoice PLAY[] = {
    {ID_NEW_GAME, "New Game", Shell_OpenNewGame},
    {ID_HOME_RUN_DERBY, "Home Run Derby", Shell_OpenHomeRunDerby},
    {ID_PRACTICE, "Practice", Shell_ChoosePractice},
    {ID_NETWORK, "Network", Shell_StartNetworkGameSetup},
    {ID_HIGHLIGHTS, "Highlights", GameEngine_ShowLastHighlights},
    {ID_GAME_INFORMATION, "Game Information", RunModal<CBoxScore_Dialog>},
};

constexpr MenuChoice LEAGUES[] = {
    {ID_NEW_SEASON, "New Season", Shell_OpenNewSeason},
    {ID_CUSTOM_LEAGUE, "Custom League", Shell_OpenCustomLeague},
    {ID_LOAD_SEASON, "Load Season", Shell_LoadSeason},
    {ID_NEW_PLAYOFFS, "New Playoffs", Shell_OpenNewPlayoffs},
    {ID_LOAD_PLAYOFFS, "Load Playoffs", Shell_LoadPlayoffs},
    {ID_PLAYER_EDITOR, "Player Editor", RunModal<CPlayerEdSel_Dialog>},
};

constexpr MenuChoice PROGRAM[] = {
    {ID_PREFERENCES, "Preferences", Shell_OpenPreferences},
    {ID_STADIUM_ANIMATIONS, "Stadium Animations", RunModal<CStadiumAnimations_Dialog>},
    {ID_HOME_STADIUMS, "Home Stadiums", RunModal<CHomeStadium_Dialog>},
    {ID_FACT_SHEET, "Fact Sheet", RunModal<CDemoFactSheet_Dialog>},
    {ID_ABOUT, "About", RunModal<CAbout_Dialog>},
    {ID_QUIT, "Quit", Shell_ConfirmQuit},
};

// These entries stand in more than one menu, and are defined once so that id, caption and action
// agree.
constexpr MenuChoice LEADERS = {ID_LEADERS, "Leaders", RunModal<CLeagueLeaders_Dialog>};
constexpr MenuChoice ROSTERS = {ID_ROSTERS, "Rosters", RunModal<CTeamRosters_Dialog>};
// Only queues the screen, which opens once the command has returned to Menus_Run. A lambda without
// captures converts to the plain pointer that run needs.
constexpr MenuChoice LINEUPS = {ID_LINEUPS, "Lineups", [] { Shell_QueueScreenJump(SCREEN_SEASON_LINEUPS); }};
constexpr MenuChoice ROTATION = {ID_ROTATION, "Rotation", [] { Shell_QueueScreenJump(SCREEN_ROTATION); }};
constexpr MenuChoice BACK_TO_MAIN = {ID_MAIN_MENU, "Main Menu", Shell_LeaveSeason};

constexpr MenuChoice SEASON[] = {
    {ID_CALENDAR, "Calendar", [] { Shell_QueueScreenJump(SCREEN_CALENDAR); }},
    {ID_STANDINGS, "Standings", RunModal<CStandings_Dialog>},
    {ID_LEAGUE_SCORES, "League Scores", RunModal<CLeagueScores_Dialog>},
    LEADERS,
    {ID_HUMAN_TEAMS, "Human Controlled Teams", [] { Shell_OpenTeamControl(TEAMCONTROL_GENERAL_MANAGER); }},
    {ID_HOME_STADIUMS, "Home Stadiums", RunModal<CHomeStadium_Dialog>},
    {ID_SAVE_SEASON, "Save", [] { Shell_SaveSeasonAs(false); }},
    {ID_NEXT_SEASON, "Next Season", Shell_OpenNextSeason},
    BACK_TO_MAIN,
};

constexpr MenuChoice FRONT_OFFICE[] = {
    ROSTERS,
    LINEUPS,
    ROTATION,
    {ID_TRADES, "Trades", RunModal<CTrades_Dialog>},
    {ID_FREE_AGENTS, "Free Agents", RunModal<CFreeAgents_Dialog>},
    {ID_PLAYER_SEARCH, "Player Search", RunModal<CFindPlayer_Dialog>},
    {ID_TEAM_SUMMARY, "Team Summary", RunModal<CTeamSummary_Dialog>},
    {ID_MANAGER_PROFILES, "Manager Profiles", RunModal<CManagerProfiles_Dialog>},
    {ID_PLAYER_EDITOR, "Player Editor", RunModal<CPlayerEdSel_Dialog>},
};

// The view is a template argument because a plain function pointer cannot carry it.
template <NewsView view>
void OpenNews()
{
    Shell_OpenLeagueNews(view);
}

constexpr MenuChoice NEWS[] = {
    {ID_INJURY_NEWS, "Injury News", OpenNews<NEWS_VIEW_INJURIES>},
    {ID_SUSPENSION_NEWS, "Suspension News", OpenNews<NEWS_VIEW_SUSPENSIONS>},
    {ID_GENERAL_NEWS, "General News", OpenNews<NEWS_VIEW_GENERAL>},
    {ID_TRADE_NEWS, "Trade News", OpenNews<NEWS_VIEW_TRADES>},
    {ID_PENDING_TRADES, "Pending Trades", OpenNews<NEWS_VIEW_PENDING_TRADES>},
    {ID_HALL_OF_FAME, "Hall of Fame", OpenNews<NEWS_VIEW_HALL_OF_FAME>},
    {ID_SEASON_AWARDS, "Season Awards", OpenNews<NEWS_VIEW_AWARDS>},
    {ID_ALL_STAR_TEAMS, "All-Star Teams", OpenNews<NEWS_VIEW_ALL_STARS>},
};

constexpr MenuChoice PLAYOFFS[] = {
    {ID_BRACKET, "Bracket", Shell_OpenPlayoffBracket},
    LEADERS,
    {ID_SAVE_PLAYOFFS, "Save", [] { Shell_SavePlayoffsAs(); }},
    BACK_TO_MAIN,
};

constexpr MenuChoice PLAYOFF_TEAM[] = {ROSTERS, LINEUPS, ROTATION};

constexpr MenuGroup MAIN_GROUPS[] = {{"Play", PLAY}, {"Seasons", LEAGUES}, {"Game", PROGRAM}};
constexpr MenuGroup SEASON_GROUPS[] = {{"Season", SEASON}, {"Front Office", FRONT_OFFICE}, {"News", NEWS}};
constexpr MenuGroup PLAYOFF_GROUPS[] = {{"Playoffs", PLAYOFFS}, {"Team", PLAYOFF_TEAM}};

// Searches all three menus whichever is showing, and the first match wins. An id that stands in
// two tables, as ID_PLAYER_EDITOR and ID_HOME_STADIUMS do, must therefore have the same action in
// both. Null for an unknown id.
const MenuChoice* FindChoice(int iId)
{
    for (const ShellMenu* pMenu : {&MAIN_MENU, &SEASON_MENU, &PLAYOFFS_MENU})
        for (const MenuGroup& group : pMenu->groups)
            for (const MenuChoice& choice : group.choices)
                if (choice.iId == iId)
                    return &choice;
    return nullptr;
}

} // namespace

const ShellMenu MAIN_MENU = {"MainMenu.bmp", MAIN_GROUPS, 316};
// Nine rows from 150 end at 150 + 28 + 8 * 39 + 34 = 524 by the row sizes in MenuScreen.cpp. From
// 316, as in the other menus, they would end at 690, below the 600 lines of the frame.
const ShellMenu SEASON_MENU = {"SeasonMenu.bmp", SEASON_GROUPS, 150};
const ShellMenu PLAYOFFS_MENU = {"PlayoffsMenu.bmp", PLAYOFF_GROUPS, 316};

std::vector<MenuEntry> Menus_BuildBar(const ShellMenu& menu)
{
    std::vector<MenuEntry> bar;
    for (const MenuGroup& group : menu.groups) {
        // The ampersand marks the first letter as the shortcut in the Windows manner, so the
        // titles within one menu need different initials.
        MenuEntry& entry = bar.emplace_back(MenuEntry{std::string("&") + group.pszTitle});
        for (const MenuChoice& choice : group.choices)
            entry.items.push_back({choice.pszCaption, choice.iId, choice.run != nullptr});
    }
    return bar;
}

// An unknown id or a disabled entry does nothing, without even the sound.
void Menus_Run(int iId)
{
    const MenuChoice* pChoice = FindChoice(iId);
    if (!pChoice || !pChoice->run)
        return;
    // The sound comes first, since a modal dialog holds run() until it closes. Queued screens open
    // only after the command is done, and the attract timer restarts last, so that it counts
    // afresh from there.
    Shell_PlaySelectSound();
    pChoice->run();
    Shell_OpenQueuedScreens();
    Shell_RestartAttractTimer();
}
