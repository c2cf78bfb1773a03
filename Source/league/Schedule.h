// The regular season's schedule: how long it can be for a league, and the games of every day. Teams play in series,
// home and away balanced; the All-Star game is teams 30 and 31 at mid-season, and days are left after the last game
// for tie-breakers.
#pragma once

struct SeasonRecord;

enum InterleagueMode { INTERLEAGUE_NONE = 0, INTERLEAGUE_FAVOR_INTERDIVISION = 1, INTERLEAGUE_EVEN = 2 };

/// The longest season the league allows: 189 days over the share of off days that odd groups force, 3 fewer with
/// an All-Star game, at most 162.
int Schedule_GetMaxGames(const SeasonRecord* pSeason, int iInterleagueMode, bool bAllStar);

/// Non-zero when the season is long enough for a balanced interleague cycle; callers use only that.
int Schedule_CountInterleagueGames(const SeasonRecord* pSeason, int nLength);

/// Clears all days and fills them for the games-in-season option; false, with an empty schedule, when no schedule
/// could be made. With `bInterleagueGames` and a mode other than INTERLEAGUE_NONE the leagues meet as often as
/// Schedule_CountInterleagueGames allows.
bool Schedule_Generate(SeasonRecord* pSeason, int iInterleagueMode, bool bInterleagueGames, bool bAllStar);

/// The last day on which trades are allowed: 122 in a 162-game season, else 64% of the way.
int Season_GetTradeDeadlineDay();
