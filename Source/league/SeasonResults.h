// What a finished game leaves in the season, and what the season's results decide: rankings, ties, clinched
// divisions and the playoff bracket.
#pragma once

#include "league/SeasonRecord.h"

struct GameRecord;

constexpr int MAX_CLINCHED_TEAMS = 2 * DIVISIONS_PER_LEAGUE;

/// The clubs that have won their division this year, in the order they did.
extern int clinched_teams[MAX_CLINCHED_TEAMS];
extern int clinched_count;

/// The schedule entry the game being simulated or played belongs to; -1 when it is none.
extern int game_day;
extern int game_slot;

/// A player of a person's club injured in the last recorded game, while that interruption is on.
extern PlayerRecord* last_injury_player;

/// Writes the game's result into the entry and both clubs' records, adds everybody's statistics of the game to the
/// year (or the playoffs) and to the team statistics, and takes fatigue, injuries, suspensions, the pitchers of
/// record, streaks and milestones into the season. The All-Star game leaves no statistics.
void Season_RecordGameResult(GameRecord* pGame, SeasonRecord* pSeason, ScheduleGame* pEntry, bool bPlayoff);

/// Wins and losses of a year: the live record for the current one, the team statistics for the others.
void Season_GetTeamRecord(const SeasonRecord* pSeason, int iTeam, int iYear, int* pnWins, int* pnLosses);

/// The team of that rank (from 1) by winning percentage in the league (LEAGUE_ANY) and division (DIVISION_ANY); a
/// person's club first on equal percentage. NO_TEAM for a rank below 1 or beyond the clubs.
int Season_GetRankedTeam(const SeasonRecord* pSeason, int iRank, int iLeague, int iDivision);

/// Two clubs still in contention that share the division's best percentage, the first at home; false and NO_TEAM
/// twice when there are none. Of three or more the two best placed meet and the others drop out of contention.
bool Season_FindTieForLead(SeasonRecord* pSeason, int iLeague, int iDivision, int* piTeamA, int* piTeamB);

/// The same among the clubs of the league that lead no division; contention stays as it is.
bool Season_FindWildCardTie(SeasonRecord* pSeason, int iLeague, int* piTeamA, int* piTeamB);

/// 0, adding the club to the clinched list, once no division rival can catch it; else its magic number.
int Season_CheckClinch(int iTeam);

/// Puts two clubs into a playoff series and lays out its games by the round's length; home field by the clubs'
/// leagues and the year.
void Season_SetupSeries(SeasonRecord* pSeason, int iSeries, int iTeamA, int iTeamB);

/// The playoff rounds a league structure plays: 1 for one league of one division; 2 for one league of two or three
/// divisions, or two leagues of one or two; 3 for two leagues of three. Twice as many clubs go on as there are rounds
/// to play: 2, 4 or 8.
int Season_CountPlayoffRounds(int nLeagues, int nDivisions);

/// Marks every series unused, takes the division winners and wild cards and seeds the bracket. Eight clubs start in
/// the first round, four in the championship series (each league's two best, or a lone league's four), two in the
/// final; the standard league plays all three rounds.
void Season_SeedPlayoffs(SeasonRecord* pSeason);

/// Whether the bracket has been seeded: some series is in use.
bool Season_PlayoffsSeeded(const SeasonRecord* pSeason);

/// Counts the wins of series `cur_series`; a decided one records its winner and starts the series it feeds.
void Season_UpdateSeriesStatus(SeasonRecord* pSeason);

/// No series is in progress or waiting.
bool Season_PlayoffsFinished();

enum ChampionshipResult { CHAMPIONSHIP_NONE = -1, CHAMPIONSHIP_WON = 8 };

/// Brings the series of the game just recorded up to date; CHAMPIONSHIP_WON when it decided the final.
int GameDay_CheckChampionship();
