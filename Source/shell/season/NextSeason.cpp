/*
 * Carries a finished season into the next year in two stages, with a possible rookie draft between
 * them. Season_BeginTransition closes the old year and either opens the draft screen and returns,
 * or assigns the rookies and runs straight on. Season_StartNextSeason opens the new year, makes
 * sure a schedule was at least attempted, and sets the season's phase to regular. Both work on
 * g_season directly.
 */
#include "shell/season/NextSeason.h"

#include "app/Shell.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/Schedule.h"
#include "league/SeasonRecord.h"
#include "league/SeasonTransition.h"
#include "platform/ui/Dialog.h"
#include "shell/lineups/Standings.h"
#include "shell/rosters/TeamRostersDialog.h"
#include "shell/season/CustomScheduleDialog.h"

namespace {

/// People's clubs start the draft with room at Rookie level.
void ReleasePeoplesRookies()
{
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        TeamRecord& team = g_season.aTeams[iTeam];
        if (team.iManagedBy != MANAGED_BY_HUMAN) {
            continue;
        }
        // A reference to the roster slot, so that clearing it below empties the roster and not a
        // copy of the pointer.
        for (PlayerRecord*& pPlayer : team.apRoster) {
            if (pPlayer && pPlayer->iLevel == LEVEL_ROOKIE) {
                // The lineups are cleared by id while the slot still holds the player.
                Team_RemoveFromLineups(&team, pPlayer->id);
                pPlayer->iLevel = LEVEL_CUT;
                pPlayer->iTeam = NO_TEAM;
                pPlayer = nullptr;
            }
        }
    }
}

} // namespace

void Shell_OpenNextSeason()
{
    if (!g_season.bFinished) {
        Ui_MessageBox("The next season can begin once this season's playoffs are over.");
        return;
    }
    Season_BeginTransition();
}

void Season_BeginTransition()
{
    ReleasePeoplesRookies();
    Season_CloseYear(&g_season);
    // With no human club the question is skipped and the computer assigns the rookies.
    if (Season_CountHumanTeams() > 0 && Ui_MessageBox("Would you like to draft Rookies yourself?", MB_YESNO) == IDYES) {
        Shell_OpenDraftScreen();
        return;
    }
    Season_AssignRookies(&g_season);
    Season_StartNextSeason();
}

void Season_StartNextSeason()
{
    Season_AssignRookies(&g_season);
    // Kept because the year change and the schedule dialog come before the point where it is
    // needed again.
    const int nGames = g_season.options.nGames;
    Season_OpenNextYear(&g_season);
    Shell_ResetClinchList();
    last_sched_day = -1;
    g_pGame->bPlayoffGame = false;
    g_pGame->bSeasonGame = true;
    g_season.iSeasonTransition = SEASON_PREPARING_NEXT;
    // Before the new year's games a person moves his drafted rookies where he wants them, free of the roster
    // minimums that hold once the season is under way.
    if (Season_CountHumanTeams() > 0) {
        Ui_MessageBox("Hit OK to manage your Rookies.");
        CTeamRosters_Dialog().DoModal();
    }
    if (Ui_MessageBox("Would you like to change your schedule options?", MB_YESNO) == IDYES) {
        CCustomSchedule_Dialog().DoModal();
    }
    // A day counts as scheduled when its first entry is. One such day is enough to keep an
    // existing schedule.
    bool bScheduled = false;
    for (const auto& day : g_season.aSchedule) {
        bScheduled |= day[0].IsScheduled();
    }
    // Reached when the dialog was declined or left no games; the old season length is then put
    // back before generating.
    if (!bScheduled) {
        g_season.options.nGames = nGames;
        const bool bTwoLeagues = g_season.num_leagues > 1;
        if (!Schedule_Generate(&g_season, INTERLEAGUE_FAVOR_INTERDIVISION, bTwoLeagues, bTwoLeagues)) {
            Ui_MessageBox("No schedule could be made for the new season.");
        }
    }
    // The phase becomes regular even when no schedule could be made; the person has been told by
    // then.
    g_season.iSeasonTransition = SEASON_REGULAR;
    Ui_MessageBox(Text_Format("Season %d started!", g_season.iYear));
    SetMenuState(MENUSTATE_SEASON);
}
