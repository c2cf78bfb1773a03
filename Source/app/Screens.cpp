// The screens that the shell opens by itself: from the menu, from the screen before, or for a running game.
#include "app/Shell.h"
#include "league/GameRecord.h"
#include "shell/lineups/BullpenDialog.h"
#include "shell/lineups/LineUpDialog.h"
#include "shell/lineups/RotationDialog.h"
#include "shell/lineups/SeasonLineupsDialog.h"
#include "shell/rosters/TeamRostersDialog.h"
#include "shell/season/CalendarDialog.h"
#include "shell/season/StandingsDialog.h"
#include "shell/setup/GameOptionsDialog.h"
#include "shell/setup/HRDerbySetupDialog.h"
#include "shell/setup/NetSetupDialogs.h"
#include "shell/setup/RestoreGameDialog.h"
#include "shell/setup/TeamSelectionDialog.h"

// When the offer of the saved game returns false, the menu state and the game record stay
// untouched. Otherwise the options screen is only queued here and opens from
// Shell_OpenQueuedScreens.
void Shell_OpenNewGame()
{
    if (!Shell_OfferSavedGame(SAVE_EXHIBITION))
        return;
    SetMenuState(MENUSTATE_EXHIBITION);
    g_pGame->iMode = GAME_MODE_NORMAL;
    // The record may still carry the flags of an earlier game, and Shell_AfterGame would record
    // this one into a season because of them.
    g_pGame->bSeasonGame = g_pGame->bPlayoffGame = false;
    Shell_QueueScreenJump(SCREEN_GAME_OPTIONS);
}

// The dialogs are modal, so the call returns when the screen has closed. A screen can therefore
// queue its successor while it is open, without one nesting inside the other.
void Shell_OpenPendingScreen(PendingScreen screen, int iArgument)
{
    switch (screen) {
    case SCREEN_GAME_OPTIONS: CGameOptions_Dialog().DoModal(); break;
    case SCREEN_NETWORK_SETUP: Shell_StartNetworkGameSetup(); break;
    case SCREEN_TEAM_SELECTION: CTeamSelection_Dialog(iArgument).DoModal(); break;
    case SCREEN_HOME_RUN_DERBY: CHRDerbySetup_Dialog().DoModal(); break;
    case SCREEN_BATTING_PRACTICE: Shell_OpenBattingPractice(); break;
    case SCREEN_PITCHING_PRACTICE: Shell_OpenPitchingPractice(); break;
    case SCREEN_LINEUP: CLineUp_Dialog(iArgument).DoModal(); break;
    // Screens not named above go on to the season's own switch, which ignores values it does not
    // know.
    default: Shell_OpenSeasonScreen(screen, iArgument); break;
    }
}

void Shell_OpenSeasonScreen(PendingScreen screen, int iArgument)
{
    switch (screen) {
    case SCREEN_SEASON_LINEUPS: CSeasonLineups_Dialog().DoModal(); break;
    case SCREEN_TEAM_ROSTERS: CTeamRosters_Dialog().DoModal(); break;
    case SCREEN_ROTATION: CRotation_Dialog().DoModal(); break;
    case SCREEN_CALENDAR: CCalendar_Dialog().DoModal(); break;
    // Only an argument of 1 gives true; the queue's default of 0 gives false.
    case SCREEN_STANDINGS: CStandings_Dialog(iArgument == 1).DoModal(); break;
    default: break;
    }
}

void Shell_OpenInGameBullpen()
{
    // The hand-over to the front end has already brought its music, its timers and the cursor back.
    CBullpen_Dialog(g_pGame->iBullpenSide).DoModal();
}

// Bullpen and practice screens open directly, while both lineup cases go through the queue, which
// is emptied at the end. That last call also opens any screen queued by the direct ones.
void Shell_OpenInGameScreen()
{
    switch (g_pGame->iPendingScreen) {
    case IN_GAME_SCREEN_BULLPEN:
    case IN_GAME_SCREEN_PITCHING_CHANGE: Shell_OpenInGameBullpen(); break;
    case IN_GAME_SCREEN_BATTING_PRACTICE: Shell_OpenBattingPractice(); break;
    case IN_GAME_SCREEN_PITCHING_PRACTICE: Shell_OpenPitchingPractice(); break;
    // A forced lineup is for the side named in the record, whereas the default case picks a side
    // played on this machine.
    case IN_GAME_SCREEN_FORCED_LINEUP: Shell_QueueScreenJump(SCREEN_LINEUP, g_pGame->iBullpenSide); break;
    // With the home team remote this gives the visitors; in every other case it gives the home
    // team.
    default: Shell_QueueScreenJump(SCREEN_LINEUP, g_pGame->aTeams[SIDE_HOME].bRemoteSide ? SIDE_VISITORS : SIDE_HOME);
    }
    Shell_OpenQueuedScreens();
}
