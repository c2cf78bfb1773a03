/*
 * Plays seasons of the default league without a user, and can send a chosen share of the games to
 * the field. The league is opened first, then the schedule is made, then the regular season is run
 * with a view that is offered the games. All of this works on the global g_season and g_pGame, so
 * a new schedule replaces the state the last one left. For field play a fresh view is built for
 * each year, and the year is turned only between two seasons.
 */
#include "bench/SeasonPlay.h"

#include "base/Random.h"
#include "base/Tuning.h"
#include "field/park/Stadium.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "league/Schedule.h"
#include "league/SeasonRecord.h"
#include "league/SeasonResults.h"
#include "league/SeasonSlot.h"
#include "league/SeasonTransition.h"
#include "platform/ui/Dialog.h"
#include "shell/lineups/Standings.h"

#include <algorithm>

namespace {

constexpr int SEASON_GAMES = 162;
/// The driver plays the regular season in runs; a run ends early only when a club's roster stops it.
constexpr int MOST_SEASON_RUNS = 10;

bool IsAllStarTeam(int iTeam)
{
    return iTeam == TEAM_NL_ALL_STARS || iTeam == TEAM_AL_ALL_STARS;
}

// The count must leave out the same games that PlayGame passes over, as it is the divisor of the
// running share. It reads the schedule, so the schedule has to be made first.
int CountRegularSeasonGames()
{
    int nGames = 0;
    for (const auto& day : g_season.aSchedule) {
        nGames += static_cast<int>(std::ranges::count_if(day, [](const ScheduleGame& game) {
            return game.IsScheduled() && !IsAllStarTeam(game.iHomeTeam) && !IsAllStarTeam(game.iVisitingTeam);
        }));
    }
    return nGames;
}

/// Sends the year's chosen games to the field as the driver comes to them: of its regular-season games, every so
/// many, the stride kept by a running share so that they spread over the whole year.
class FieldGamesOfYear : public SeasonRunView {
public:
    // The two callbacks are kept by reference and must outlive the view. A count of at least 1
    // keeps the share's division valid for an empty schedule.
    FieldGamesOfYear(int nGamesOnField, const FieldGameSeen& seenGame, const FieldStepSeen& seenStep)
        : nWanted(nGamesOnField), nScheduled(std::max(CountRegularSeasonGames(), 1)), seen(seenGame), stepSeen(seenStep)
    {
    }

    bool PlayGame(GameRecord* pGame) override
    {
        if (pGame->bAllStarGame || pGame->bPlayoffGame || bStopped) {
            return false;
        }
        // Games that are not chosen advance the index too; all-star and playoff games do not.
        const long long iGame = nSeen++;
        // A game is chosen when the whole part of the share goes up. With 3 wanted of 10, indices
        // 3, 6 and 9 are chosen: at 3, 12 / 10 = 1 exceeds 9 / 10 = 0.
        const bool bChosen = (iGame + 1) * nWanted / nScheduled > iGame * nWanted / nScheduled;
        if (!bChosen || nPlayed >= nWanted) {
            return false;
        }
        for (TeamBlock& block : pGame->aTeams) {
            block.iManagedBy = MANAGED_BY_COMPUTER;
        }
        Stadium_SetupForGame(false);
        if (!Game_InitMatch(false)) {
            bStopped = true;
            return false;
        }
        ++nPlayed;
        const int nSteps = Game_PlayToEnd(stepSeen);
        const FieldGame played = {.iDay = game_day, .iSlot = game_slot, .nSteps = nSteps};
        // The game has been played even if the caller now asks to stop, so the result is still
        // true and only later games are declined.
        bStopped = !seen(*pGame, played);
        return true;
    }

    bool bStopped = false;
    int nPlayed = 0;

private:
    int nWanted;
    long long nScheduled;
    long long nSeen = 0;
    const FieldGameSeen& seen;
    const FieldStepSeen& stepSeen;
};

// The playoffs are played out before the year is closed, and the next year is opened last, after
// the rookies are assigned.
void TurnYear()
{
    while (Shell_SimulatePlayoffGame(nullptr)) {
    }
    Season_ClosePlayoffs(&g_season);
    Season_CloseYear(&g_season);
    Season_AssignRookies(&g_season);
    Season_OpenNextYear(&g_season);
}

} // namespace

bool SeasonPlay_OpenDefaultLeague(bool bBoxScores)
{
    if (!Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) {
        return false;
    }
    for (TeamRecord& team : g_season.aTeams) {
        team.iManagedBy = MANAGED_BY_COMPUTER;
    }
    g_season.options.nGames = SEASON_GAMES;
    g_season.options.bSaveBoxScores = bBoxScores;
    g_season.options.bCloseAfterPlayoffs = 1;
    g_season.iSeasonTransition = SEASON_REGULAR;
    g_pGame->bSeasonGame = true;
    return true;
}

bool SeasonPlay_MakeSchedule()
{
    Shell_ResetClinchList();
    g_pGame->bPlayoffGame = false;
    g_pGame->bSeasonGame = true;
    const bool bCustom = g_season.bCustomLeague != 0;
    // Only a custom league with a single division goes without interleague games.
    const int iMode = !bCustom || g_season.num_divisions > 1 ? INTERLEAGUE_FAVOR_INTERDIVISION : INTERLEAGUE_NONE;
    return Schedule_Generate(&g_season, iMode, !bCustom, g_season.num_leagues > 1);
}

void SeasonPlay_PlayRegularSeason(SeasonRunView& view)
{
    season_over = false;
    for (int iRun = 0; iRun < MOST_SEASON_RUNS && !season_over; ++iRun) {
        // The list is made anew for each run, because an earlier run may have stopped with games
        // left.
        Shell_ListRemainingGames();
        sim_to_playoffs = true;
        selected_game = 0;
        Shell_RunSimulation(PLAY_SIMULATE, &view, true);
    }
}

bool SeasonPlay_PlayOnField(std::uint32_t uSeed, int nGames, const FieldGameSeen& seen, const FieldStepSeen& stepSeen)
{
    // Nobody is there to answer a message, so OK boxes get OK and all others get Yes.
    Ui_SetMessageAnswerer([](std::string_view, MessageButtons buttons) { return buttons == MB_OK ? IDOK : IDYES; });
    RANDOM_Seed(uSeed);
    if (!SeasonPlay_OpenDefaultLeague(false) || !SeasonPlay_MakeSchedule()) {
        return false;
    }
    for (TuningRecord& tuning : g_aTuning) {
        Tuning_ReadFile(tuning, SKILL_PRO);
    }
    Game_SetFixedStep(GAME_STEP_MS);
    const int nYearGames = std::max(CountRegularSeasonGames(), 1);
    // Rounds up: 5000 games at 2430 a year give 7429 / 2430 = 3 years. Zero games still give one
    // year.
    const int nYears = std::max((nGames + nYearGames - 1) / nYearGames, 1);
    for (int iYear = 0; iYear < nYears; ++iYear) {
        if (iYear > 0) {
            TurnYear();
            if (!SeasonPlay_MakeSchedule()) {
                return false;
            }
        }
        // The difference of two running shares loses nothing to rounding: 5 games over 2 years
        // give 2 and then 3.
        FieldGamesOfYear year(nGames * (iYear + 1) / nYears - nGames * iYear / nYears, seen, stepSeen);
        SeasonPlay_PlayRegularSeason(year);
        // A stop does not cut the season short; the driver finishes it with no more field games,
        // and the flag is read afterwards.
        if (year.bStopped) {
            return false;
        }
    }
    return true;
}
