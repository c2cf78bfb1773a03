// Empty bodies of operations that are declared but not built yet.
#include "app/Shell.h"
#include "shell/controls/PlayerList.h"
#include "shell/lineups/LeagueChecks.h"
#include "shell/season/NextSeason.h"

// clang-format off
void Shell_OpenSeasonScreen(PendingScreen, int) {}

int Shell_InterleagueMode(const char*) { return 0; }
int Shell_CountLeagueTeams(int) { return 0; }
int Shell_CountDivisionTeams(int, int) { return 0; }
int Shell_HasOddDivision(const char*) { return 0; }
int Shell_CheckScheduleSetup(const char*) { return 1; }
int Shell_GetScheduleLengthLimit(const char*, int) { return 0; }
int Shell_GenerateSchedule(int, const char*, int, int) { return SCHEDULE_FAILED; }
int Shell_CheckInterleagueAllowed(int) { return SCHEDULE_NO_INTERLEAGUE; }
int Shell_CheckAllStarAllowed(int) { return SCHEDULE_NO_ALL_STAR; }

void Season_BeginTransition() {}
void Season_StartNextSeason() {}

// clang-format on
