// The front end as a whole: which menu it is in, and the ways from screen to screen and into a game.
#pragma once

enum MenuState {
    MENUSTATE_NONE = 0,
    MENUSTATE_MAIN = 1,
    MENUSTATE_EXHIBITION = 2, ///< Setting up a single game.
    MENUSTATE_SEASON = 3,
    MENUSTATE_NETWORK = 4, ///< Setting up a single game over the network.
    MENUSTATE_PLAYOFFS = 5,
    MENUSTATE_SEASON_SCREEN = 10, ///< A screen over the season menu.
    MENUSTATE_PLAYOFFS_SCREEN = 11,
};

enum PendingScreen {
    SCREEN_NONE = 0,
    SCREEN_TEAM_SELECTION = 1, ///< With the user's side.
    SCREEN_LINEUP = 2,         ///< With the user's side.
    SCREEN_SEASON_LINEUPS = 3,
    SCREEN_TEAM_ROSTERS = 4,
    SCREEN_ROTATION = 5,
    SCREEN_CALENDAR = 6,
    SCREEN_STANDINGS = 7, ///< With the view.
    SCREEN_GAME_OPTIONS = 8,
    SCREEN_NETWORK_SETUP = 9, ///< A season or playoff game between two machines.
    SCREEN_HOME_RUN_DERBY = 21,
    SCREEN_BATTING_PRACTICE = 22,
    SCREEN_PITCHING_PRACTICE = 23,
};

/// Shows the window and the main menu; on a first run, the preferences before it.
void Shell_Start();

/// The front end's share of the main loop.
void Shell_RunIdle();

/// Going to the main menu frees a season or playoffs.
void SetMenuState(MenuState state);
MenuState Shell_GetMenuState();

/// Whether a season or playoffs are open.
bool Shell_IsInSeason();

/// Back to the menu that fits the current state.
void Shell_ReturnToMenu();

/// From the season or playoffs menu to the main menu, offering to save first.
void Shell_LeaveSeason();

/// Opens a screen as soon as those that are open have closed.
void Shell_QueueScreenJump(PendingScreen screen, int iArgument = 0);

/// Loads the default roster set; when that fails it says so, and the loaded one stays.
bool Shell_LoadDefaultRoster();

/// Asks, offers to save an open season, and quits.
void Shell_ConfirmQuit();

void Shell_ShowLoadingScreen();

/// Starts the game that the game record holds. Its first frame comes when the open screens have closed.
void Shell_LaunchGame();

/// The same for a record of any GameMode, without a word to the network.
void Shell_StartMatch();

/// From a screen that the running game opened: play goes on when the open screens have closed.
void Shell_ResumeGame();

/// A game has ended and its world is gone.
void Shell_AfterGame();

/// Covers the window while the display changes.
void Shell_ShowBackdrop();
void Shell_HideBackdrop();

/// While set, the hook gets the characters typed during a game, and keys do nothing else; null ends that.
void Shell_SetTextInputHook(void (*hook)(int iCharacter));

/// A character typed during a game. In a network game Return opens the chat's line at once, so that whatever is
/// typed after it goes into the line and none of it into the game.
void Shell_OnGameCharacter(int iCharacter);

void Shell_PlaySelectSound();
void Shell_PlayRefusalSound();

// The screens that the shell itself opens.

void Shell_OpenQueuedScreens();
void Shell_OpenNewGame();
void Shell_OpenBattingPractice();
void Shell_OpenPitchingPractice();
void Shell_ShowStadiumInfo(int iStadium);

/// Of the game in progress, or the one just ended.
void Shell_ShowGameBoxScore();
void Shell_OpenSeasonScreen(PendingScreen screen, int iArgument);
void Shell_OpenPreferences();
void Shell_OpenPendingScreen(PendingScreen screen, int iArgument);

/// The draft screen, once the clubs of a fantasy draft are picked.
void Shell_OpenDraftScreen();

/// The lineup, bullpen or practice screen that the running game has asked for.
void Shell_OpenInGameScreen();

/// The bullpen of the side that the game record names, for a visit to the mound or a forced pitching change.
void Shell_OpenInGameBullpen();

// The front office's shared state and ways into its screens.

struct TeamRecord;

/// The season team that the roster, trade, free-agent and editor screens work on.
extern TeamRecord* pCurrentSeasonTeam;

/// Whether the player editor may change players; otherwise it only shows them.
extern bool bPlayerEditAllowed;

/// Finds the player, also behind a game's mirrored copy of him, and shows his scouting report.
void Shell_ShowScoutingReport(int id);

/// Shows each computer club's offer that is waiting now, oldest first, to accept or decline.
void Shell_ShowTradeOffers();
