// Steps of a road through a game in progress, taken with real key events.
#pragma once

#include "app/App.h"
#include "app/menus/Menus.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/MenuPage.h"
#include "shell/lineups/LineUpDialog.h"
#include "shell/setup/GameOptionsDialog.h"
#include "shell/setup/TeamSelectionDialog.h"
#include "support/ScreenSteps.h"

/// From the main menu through the set-up screens as they stand to a new game, up to its first batter.
inline void StartANewGameToTheFirstBatter()
{
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_GAME); });
    ClickOn("CGameOptions_Dialog", CGameOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelection_Dialog", CTeamSelection_Dialog::IDC_OK);
    ClickOn("CLineUp_Dialog", CLineUp_Dialog::IDC_PLAY_BALL);
    Await("the game", [] { return g_app.iState == APPSTATE_GAME && g_flow.iStartPhase == GAME_START_RUNNING; });
    TapUntil(VK_SPACE, "the first batter", [] { return g_pGame->state.iState != ATBAT_SPECIAL; });
}

/// Hands a game that has just begun to the computer for one inning without replays, plays it to the game-over menu,
/// and leaves it through that menu's "Done".
inline void PlayOneComputerInningToTheEnd()
{
    Driver_Then([] {
        g_pGame->settings.iInnings = 1;
        g_pGame->settings.iHighlights = REPLAYS_NONE;
        g_pGame->nHumanSides = 0;
        for (TeamBlock& team : g_pGame->aTeams)
            team.iManagedBy = MANAGED_BY_COMPUTER;
        Game_SetFixedStep(GAME_STEP_MS);
        for (int iStep = 0; !Menu_IsOpen() && iStep < 500000; ++iStep)
            Game_Frame();
    });
    TapUntil(VK_DOWN, "Done", [] { return Menu_GetCurrentItem() + 1 == std::ssize(Menu_GetPage().items); });
    TapUntil(VK_SPACE, "the end", [] { return g_flow.bFinished; });
}
