// Empty bodies of operations that are declared but not built yet.
#include "app/Shell.h"
#include "shell/controls/PlayerList.h"
#include "shell/lineups/LeagueChecks.h"
#include "shell/lineups/Standings.h"
#include "shell/season/NextSeason.h"
#include "shell/season/SeasonDriver.h"

// clang-format off
void Shell_OpenSeasonScreen(PendingScreen, int) {}
void Shell_ShowPlayerCard(PlayerRecord*) {}
void Shell_OpenDraftScreen() {}

int Shell_InterleagueMode(const char*) { return 0; }
int Shell_CountLeagueTeams(int) { return 0; }
int Shell_CountDivisionTeams(int, int) { return 0; }
int Shell_HasOddDivision(const char*) { return 0; }
int Shell_CheckScheduleSetup(const char*) { return 1; }
int Shell_GetScheduleLengthLimit(const char*, int) { return 0; }
int Shell_GenerateSchedule(int, const char*, int, int) { return SCHEDULE_FAILED; }
int Shell_CheckInterleagueAllowed(int) { return SCHEDULE_NO_INTERLEAGUE; }
int Shell_CheckAllStarAllowed(int) { return SCHEDULE_NO_ALL_STAR; }

int standings_order[MAX_TEAMS] = {};
int division_leaders[MAX_CLINCHED_TEAMS] = {-1, -1, -1, -1, -1, -1};
int wild_card_teams[2] = {-1, -1};
int last_sched_day = -1;
int last_sched_slot = 0;
ScheduleListEntry schedule_list[MAX_SCHEDULE_LIST];
int schedule_list_count = 0;
int selected_game = -1;
bool season_over = false;
void Shell_ResetClinchList() {}
float Season_GetGamesBehind(int, int) { return 0.0f; }
float Shell_GetWildCardGamesBehind(int, int) { return 0.0f; }
void Shell_SortStandings(int, bool, int) {}
void Shell_SortTeamRange(int, int, int, bool) {}
bool Shell_IsDivisionLeader(int) { return false; }
std::string Shell_FormatStandings(int, bool, int) { return {}; }
std::string Shell_FormatStandingsRow(int, bool, int) { return {}; }
std::string Shell_FormatLastTen(int, int) { return {}; }
void Shell_FindLastScheduledDay() {}
void Shell_ListRemainingGames() {}
bool Shell_AdvanceScheduleCursor(ScheduleListEntry*) { return false; }
void Shell_CheckSeasonEnd() {}
bool Shell_AddTieBreakerGames() { return false; }
void Shell_UpdateClinchedTeams() {}
void Shell_PickWildCards(int*, int*) {}

int sim_target_day = 0;
int sim_target_slot = 0;
bool stop_simulating = false;
bool simulating = false;
bool sim_to_playoffs = false;
bool calendar_busy = false;
int result_day = -1;
int result_slot = -1;
void Shell_RunSimulation(int, SeasonRunView*, bool) {}
void Shell_SimulateOneGame(int, int, bool, SeasonRunView*) {}
bool Shell_PrepareSeasonGame(int, int, int) { return false; }
bool Shell_CheckGameRosters(int, int) { return false; }
std::string Shell_CheckOrganizationSize(int) { return {}; }
bool Shell_CheckInterruptions(int) { return false; }
std::string Shell_ListHumanGames(int, int) { return {}; }
void Shell_SelectListedGame(int, int) {}
int Shell_SyncCurrentDay() { return -1; }
void Shell_PassDay() {}
void Shell_AfterPlayedGame() {}
void Shell_RecordGameResult() {}

void Season_BeginTransition() {}
void Season_StartNextSeason() {}

// clang-format on
