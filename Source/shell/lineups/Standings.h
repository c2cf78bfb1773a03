// The standings of a league, as the standings screen and the team summary print them, and the end of the regular
// season: tie-breakers, wild cards, division titles and the hand-over to the playoffs. It also keeps the list of the
// schedule's games that the calendar selects from.
#pragma once

#include "league/SeasonResults.h"

#include <string>

constexpr int MAX_SCHEDULE_LIST = 3000;
constexpr int STANDINGS_TEXT_LIMIT = 0x3100;

struct ScheduleListEntry {
    int iDay = 0;
    int iSlot = 0;
};

/// Positions first to last of a sorted range hold its teams in standings order.
extern int standings_order[MAX_TEAMS];
/// The first of each division after the last sort: the first league's three, then the second's; NO_TEAM absent.
extern int division_leaders[MAX_CLINCHED_TEAMS];
/// The first and the second league's wild card; NO_TEAM until the regular season is over.
extern int wild_card_teams[2];

extern int last_sched_day; ///< -1 until looked for.
extern int last_sched_slot;
extern ScheduleListEntry schedule_list[MAX_SCHEDULE_LIST];
extern int schedule_list_count;
extern int selected_game; ///< Into schedule_list; -1 none.
extern bool season_over;

/// When a season starts: nobody has clinched, and there are no wild cards.
void Shell_ResetClinchList();

/// Games behind the leader of the team's division, as the last sort has it.
float Season_GetGamesBehind(int iTeam, int iYear);
float Shell_GetWildCardGamesBehind(int iTeam, int iYear);

void Shell_SortStandings(int iLeagueFirstTeam, bool bWildCard, int iYear);
void Shell_SortTeamRange(int iFirst, int iLast, int iYear, bool bWildCard);
bool Shell_IsDivisionLeader(int iTeam);

/// The league's standings text: 1 the second league, else the first.
std::string Shell_FormatStandings(int iLeague, bool bWildCard, int iYear);
std::string Shell_FormatStandingsRow(int iTeam, bool bWildCard, int iYear);
std::string Shell_FormatLastTen(int iTeam, int iYear);

void Shell_FindLastScheduledDay();
void Shell_ListRemainingGames();
/// False at the end of the schedule.
bool Shell_AdvanceScheduleCursor(ScheduleListEntry* pCursor);

/// After every game: once the last day is decided, adds tie-breakers or seeds the playoffs and sets `season_over`.
void Shell_CheckSeasonEnd();
/// Whether tie-breaker games were added.
bool Shell_AddTieBreakerGames();
void Shell_UpdateClinchedTeams();
void Shell_PickWildCards(int* piFirst, int* piSecond);
