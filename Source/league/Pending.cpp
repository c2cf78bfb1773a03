// Empty bodies of operations that are declared but not built yet.
#include "league/Schedule.h"
#include "league/SeasonEvents.h"
#include "league/SeasonResults.h"
#include "league/SeasonTransition.h"

// clang-format off
int Schedule_GetMaxGames(const SeasonRecord*, int, bool) { return 0; }
int Schedule_CountInterleagueGames(const SeasonRecord*, int) { return 0; }
bool Schedule_Generate(SeasonRecord*, int, int, bool) { return false; }
int Season_GetTradeDeadlineDay() { return 0; }

int clinched_teams[MAX_CLINCHED_TEAMS] = {-1, -1, -1, -1, -1, -1};
int clinched_count = 0;
int game_day = -1;
int game_slot = -1;
PlayerRecord* last_injury_player = nullptr;
void Season_RecordGameResult(GameRecord*, SeasonRecord*, ScheduleGame*, bool) {}
void Season_GetTeamRecord(const SeasonRecord*, int, int, int*, int*) {}
int Season_GetRankedTeam(const SeasonRecord*, int, int, int) { return NO_TEAM; }
bool Season_FindTieForLead(SeasonRecord*, int, int, int*, int*) { return false; }
bool Season_FindWildCardTie(SeasonRecord*, int, int*, int*) { return false; }
int Season_CheckClinch(int) { return 0; }
void Season_SetupSeries(SeasonRecord*, int, int, int) {}
void Season_SeedPlayoffs(SeasonRecord*) {}
bool Season_PlayoffsSeeded(const SeasonRecord*) { return false; }
void Season_UpdateSeriesStatus(SeasonRecord*) {}
bool Season_PlayoffsFinished() { return true; }
int GameDay_CheckChampionship() { return CHAMPIONSHIP_NONE; }

void Season_RunDailyRosterWork(SeasonRecord*, int, bool) {}
void Season_SetRosterLimit(int) {}
void Season_ExpandRosters() {}
void Season_RunCpuTrades(SeasonRecord*) {}
void Season_BuildAllStarTeams(SeasonRecord*) {}
void Season_NameAllStarTeams(SeasonRecord*) {}
void Season_MakeSeasonAwards(SeasonRecord*) {}
void Season_UpdateYearAwards(SeasonRecord*) {}

void Season_CloseYear(SeasonRecord*) {}
void Season_AssignRookies(SeasonRecord*) {}
void Season_OpenNextYear(SeasonRecord*) {}
// clang-format on
