/*
 * Reads the answers straight out of the game record and keeps no state of its own. The win chance
 * is had by reducing the record to a WinSituation, which the manager's estimator then takes
 * without seeing the rest of the game.
 */
#include "game/Sides.h"

#include "base/Text.h"
#include "game/BattingViews.h"
#include "game/Manager.h"

std::string Game_GetFullName(const PlayerRecord& player)
{
    return std::string(Text_View(player.achFirstName)).append(" ").append(Text_View(player.achLastName));
}

WinSituation Game_GetWinSituation(const GameRecord* pGame)
{
    return {
        .iInning = pGame->iInning,
        .iScheduledInnings = pGame->settings.iInnings,
        .iOuts = pGame->iOuts,
        .aiRuns = {pGame->aiRuns[SIDE_HOME], pGame->aiRuns[SIDE_VISITORS]},
        .iSideAtBat = pGame->iSideAtBat,
        .abRunners = {pGame->apRunners[0] != nullptr, pGame->apRunners[1] != nullptr, pGame->apRunners[2] != nullptr}};
}

float Game_GetWinProbability(const GameRecord* pGame)
{
    const WinSituation situation = Game_GetWinSituation(pGame);
    return Manager_GetWinProbability(&situation);
}

PlayerRecord* Side_GetFielder(const TeamBlock& team, int iPosition)
{
    // With a designated hitter the pitcher has no slot in the batting order, so he is taken from
    // the team's own pointer.
    if (iPosition == POSITION_PITCHER) {
        return team.pPitcher;
    }
    for (const LineupSlot& slot : team.aLineup) {
        if (slot.iPosition == iPosition) {
            return slot.pPlayer;
        }
    }
    return nullptr;
}

bool Game_IsViewFromOutfield()
{
    const int iView = g_pGame->pBatting->iBattingCamera;
    return iView == BATTING_VIEW_PITCHER_1 || iView == BATTING_VIEW_PITCHER_2;
}
