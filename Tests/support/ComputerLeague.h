// The default league as a season of computer clubs, ready for the season driver to play.
#pragma once

#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "shell/lineups/Standings.h"
#include "shell/season/SeasonDriver.h"

#include <algorithm>

/// Loads the default rosters for a season of 162 games, every club run by the computer, that no day interrupts and
/// that keeps no box scores, with nothing of a run or a game before it left over. False when they cannot be read.
inline bool ComputerLeague_Load()
{
    Game_ClearRecord(g_pGame);
    if (!Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) {
        return false;
    }
    for (TeamRecord& team : g_season.aTeams) {
        team.iManagedBy = MANAGED_BY_COMPUTER;
    }
    g_season.options.bSaveBoxScores = 0;
    g_season.options.nGames = 162;
    std::ranges::fill(g_season.options.abInterrupt, 0);
    g_pGame->bSeasonGame = true;
    Shell_ResetClinchList();
    stop_simulating = simulating = sim_to_playoffs = season_over = false;
    return true;
}
