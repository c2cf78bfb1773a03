// What happens in a season between games: the day's roster work, rosters expanding and shrinking, computer trades,
// the All-Star teams and the awards.
#pragma once

struct PlayerRecord;
struct SeasonRecord;

/// The day on which major-league rosters grow to 40: September 1.
constexpr int ROSTER_EXPANSION_DAY = 153;
constexpr int EXPANDED_ROSTER_LIMIT = 40;
constexpr int REGULAR_ROSTER_LIMIT = 25;

/// A player of a person's club whose injury has just healed, while that interruption is on.
extern PlayerRecord* last_healed_player;

/// One day passes for the club, off days too: injuries heal, arms rest, suspensions run out, and with
/// `bCpuMayAdjust` players who are ready come back and a computer club refills its rotation and its major-league
/// roster.
void Season_RunDailyRosterWork(SeasonRecord* pSeason, int iTeam, bool bCpuMayAdjust);

/// Sets the major-league roster limit and lets the computer manage the clubs again.
void Season_SetRosterLimit(int nLimit);

/// On the expansion day rosters grow to 40; nothing on other days.
void Season_ExpandRosters();

/// Builds the two All-Star teams (records 30 and 31) from the year's statistics, with copies of the players whose
/// ids start at FIRST_ALL_STAR_ID.
void Season_BuildAllStarTeams(SeasonRecord* pSeason);

/// In a custom league, names the two All-Star teams "AL" and "NL".
void Season_NameAllStarTeams(SeasonRecord* pSeason);

/// The regular season's awards, into this year's awards item.
void Season_MakeSeasonAwards(SeasonRecord* pSeason);

/// Finds or makes this year's awards item and fills in the champion.
void Season_UpdateYearAwards(SeasonRecord* pSeason);
