// What the parts of the schedule generator share: the clubs and how often each pair meets, the rounds of days that
// series are laid in, the rules every club's days must keep, and the layouts that turn a plan into days of games.
#pragma once

#include "league/SeasonRecord.h"

#include <array>
#include <span>
#include <vector>

/// The All-Star game is the middle day of a break of three, which costs a season three games.
constexpr int ALL_STAR_BREAK_DAYS = 3;
/// Days after the last game that tie-breakers may take.
constexpr int TIE_BREAKER_DAYS = 3;
constexpr int LAST_GAME_DAY = SCHEDULE_DAYS - 1 - TIE_BREAKER_DAYS;

/// Clubs meet in series of two to four games; only a pair that meets once plays a single game.
constexpr int SHORTEST_SERIES = 2;
constexpr int LONGEST_SERIES = 4;
/// A club is never idle more than two days running, the All-Star break apart,
constexpr int MOST_DAYS_OFF = 2;
/// nor plays on more than twenty days running.
constexpr int MOST_DAYS_ON = 20;

/// Where some clubs are left over every day, the season is laid in rounds of four days.
constexpr int FOUR_DAY_ROUND = 4;

/// How much a pair counts for each day that its clubs have been idle.
constexpr float IDLE_PULL = 4.0f;
/// How much less a pair counts in the round after it met.
constexpr float REMATCH_PUSH = 6.0f;
/// The most that chance adds to what a pair counts, so that alike pairs take turns.
constexpr float PAIR_JITTER = 2.0f;
/// Either club of a pair with nothing else to choose between them hosts.
constexpr float COIN_TOSS = 0.5f;

enum Weekday { SUNDAY = 0, MONDAY = 1, FRIDAY = 5, DAYS_A_WEEK = 7 };

using PairCounts = std::array<std::array<int, MAX_TEAMS>, MAX_TEAMS>;

struct Club {
    int iTeam;
    int iLeague;
    int iDivision;
};

/// The clubs of the league, the All-Star teams apart.
std::vector<Club> Schedule_CountedClubs(const SeasonRecord& season);

int Schedule_CountLeague(std::span<const Club> clubs, int iLeague);

/// The days of a season for each day its clubs play, where a group of so many must leave one idle each day.
float Schedule_OffDayShare(int nGroup);

/// How many games each pair plays, so that every club plays exactly nLength, and no pair meets for one game that
/// could meet for a series; false when the structure can't give every club the same number of games.
bool SchedulePairs_Plan(std::span<const Club> clubs, int nLength, int iMode, int nInterleague, PairCounts& counts);

/// A stretch of days in which every club plays one series, or rests; a club without a partner may play two short
/// ones. The rounds of a week are the weekend, Friday to Sunday, and the days from Monday to Thursday.
struct Round {
    int iFirstDay;
    int nDays;
    int nMostLeadingOff;  ///< Days off that a club may take at its start, after the All-Star break none,
    int nMostTrailingOff; ///< and at its end: none before the break, fewer before a day that nobody plays.
    int nIdleAfter;       ///< Days after it on which nobody plays, the break apart.
};

/// April 1's weekday, Sunday 0.
int Schedule_FirstWeekday(int iYear);

/// The rounds from the first day to the last, around the All-Star game on iBreakDay (none when below 0): weekends
/// apart from weekdays, or rounds of four days; from iTailDay on they are of two days.
std::vector<Round> Schedule_MakeRounds(int iWeekday, int iBreakDay, int iTailDay, bool bWeekly);

struct GamePlace {
    int iDay;
    int iSlot;
    int iWeekday; ///< April 1's.
};

/// Puts a game into its slot; Sundays and some getaway days are played in the afternoon.
void Schedule_PlaceGame(SeasonRecord& season, const GamePlace& place, int iHomeTeam, int iVisitingTeam,
                        bool bGetawayDay);

/// Puts the All-Star game on the day, the National League at home in even years.
void Schedule_PlaceAllStars(SeasonRecord& season, int iDay);

/// Empties every slot of the day and those after it.
void Schedule_ClearDaysFrom(SeasonRecord& season, int iFirstDay);

/// A pair of clubs that may meet, and what meeting is worth.
struct PairChoice {
    float fWeight;
    int i;
    int j;
};

/// The pairs, the most pressing first.
void Schedule_SortPairChoices(std::vector<PairChoice>& choices);

/// Counts a club's day into its runs of days off and days on; true when the day breaks a rule, which counts only
/// while the club still has games to play.
bool Schedule_CountDay(int& nDaysOff, int& nDaysOn, bool bPlays, bool bGamesLeft);

/// Lays the planned games out round by round, in series; the faults a fan would find, or -1 when some games found
/// no place.
int ScheduleSeries_Lay(SeasonRecord& season, std::span<const Club> clubs, const PairCounts& planned, int nLength,
                       bool bAllStar);

/// Lays the planned games out day by day, for a season too short for rounds; the faults, or -1 when the games don't
/// fit before the days kept for tie-breakers.
int ScheduleDaily_Lay(SeasonRecord& season, std::span<const Club> clubs, const PairCounts& planned, bool bAllStar);
