// Steps of a road through a game in progress, taken with real key events.
#pragma once

#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/MenuPage.h"
#include "support/ScreenSteps.h"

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
