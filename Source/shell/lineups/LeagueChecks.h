// Which season lengths a league's structure allows, and making the schedule. When a league, or without interleague
// play a division, has an odd number of teams, somebody is idle every day, so only even lengths can be scheduled.
// The interleague setting is the text of the schedule options' combo: "None", "Favor Interdivision" or "Even".
#pragma once

enum ScheduleCheck {
    SCHEDULE_LENGTH_OUT_OF_RANGE = 0,
    SCHEDULE_ODD_LENGTH = 1,
    SCHEDULE_FAILED = 2,
    SCHEDULE_NO_INTERLEAGUE = 3,
    SCHEDULE_INTERLEAGUE_ALLOWED = 4,
    SCHEDULE_NO_ALL_STAR = 5,
    SCHEDULE_ALL_STAR_ALLOWED = 6,
    SCHEDULE_GENERATED = 7,
};

/// The InterleagueMode of the combo's text; anything unknown is "Even".
int Shell_InterleagueMode(const char* pszInterleague);

int Shell_CountLeagueTeams(int iLeague);
int Shell_CountDivisionTeams(int iLeague, int iDivision);

/// 1 when the setting is "None" and a division has an odd number of teams.
int Shell_HasOddDivision(const char* pszInterleague);

/// The shortest season allowed: 2 when only even lengths are, else 1.
int Shell_CheckScheduleSetup(const char* pszInterleague);

/// The longest season allowed.
int Shell_GetScheduleLengthLimit(const char* pszInterleague, int bAllStar);

/// Sets the season's length and trade deadline and makes its schedule: a ScheduleCheck.
int Shell_GenerateSchedule(int nLength, const char* pszInterleague, int nInterleagueGames, int bAllStar);

/// SCHEDULE_NO_INTERLEAGUE or SCHEDULE_INTERLEAGUE_ALLOWED.
int Shell_CheckInterleagueAllowed(int nLength);

/// SCHEDULE_NO_ALL_STAR or SCHEDULE_ALL_STAR_ALLOWED.
int Shell_CheckAllStarAllowed(int nLength);
