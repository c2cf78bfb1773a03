// The layout of a season in rounds of series: its calendar and pace (ScheduleSeries.cpp), who meets whom in a round
// (ScheduleRoundPairs.cpp), how long each series is (SchedulePace.cpp), and what a fan would find wrong with a club's
// days (ScheduleChecks.cpp).
#pragma once

#include "league/ScheduleShared.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

/// One club's way through the season so far.
struct ClubState {
    int nLeft = 0;            ///< Games not yet placed.
    int nInterleagueLeft = 0; ///< Of those, against the other league.
    int nPlaced = 0;
    int nDaysOff = 0; ///< Days without a game since the last one.
    int nDaysOn = 0;  ///< Days in a row with a game.
    int iTrip = 0;    ///< Series in a row at home (above 0) or away (below 0).
    int nHome = 0;    ///< Home games.
};

/// A series of a round: its games are days iStart to iStart + nGames - 1 of the round.
struct Series {
    int i;
    int j;
    int iStart;
    int nGames;
    bool bShared = false; ///< One of two short series of the same club.
};

/// The days of a round, from its first, on which each club plays.
using RoundPlays = std::array<std::array<bool, LONGEST_SERIES + 1>, MAX_TEAMS>;

/// Lays the planned games out round by round, in series, and counts what a fan would find wrong with the result.
class SeasonLayout {
public:
    SeasonLayout(SeasonRecord& seasonIn, std::span<const Club> clubList, const PairCounts& countsIn, int nLength,
                 bool bAllStar);

    /// Lays every game; the number of faults, or -1 when some games found no place.
    int Lay();

private:
    // The calendar and the pace.

    /// Whether the clubs can be paired off every day, and how many days of the season each day a club plays takes.
    void ChooseRoundKind();

    /// The All-Star game's day and the day the pace aims at, from the days the season's games need.
    void PlaceBreakAndLastDay(bool bAllStar);

    /// Rounds of four days fill the days before the All-Star break and after it to the last day: a day that nobody
    /// played would leave the clubs idle beside it no room to be shared.
    void FitFourDayRounds();

    /// The games a club can count on in the rounds after each, and how many rounds are left.
    void CountCapacity();

    /// The games of each round for a club of a pair, so that the clubs finish on the last day. The rounds start
    /// full, and the days off that the season's length leaves are taken in the rounds of four days and more, spread
    /// evenly through the year; where there are more, in the rounds of three days too. Where the clubs can always be
    /// paired off, every club plays as many games as every other in each round. Elsewhere some clubs are left
    /// over in each round: each shares a pair's round, two games against one of them while the other has his
    /// last two days, and those three are chosen so that the clubs that are ahead fall back and those behind
    /// catch up.
    void PlanRoundGames();

    /// Interleague games are played in blocks of rounds, when every club also has rivals of its own league.
    void MarkInterleagueBlocks();

    void LayRounds(int iFrom, int iTo);
    void LayRound(const Round& round, bool bBlock);

    /// The series of the round: pairs first, then the clubs left over.
    std::vector<Series> ChooseSeries(const Round& round, bool bBlock) const;

    /// Places the round's series; the days each club plays in it.
    RoundPlays PlaceRound(std::span<const Series> series, const Round& round);

    int GamesLeft() const;

    /// Takes back the games of the day and those after it.
    void ClearDaysFrom(int iFirstDay);

    /// The days of the rounds up to the aimed last day.
    int AimedDays() const;

    bool IsInterleague(int i, int j) const { return clubs[i].iLeague != clubs[j].iLeague; }

    bool IsLate(const Round& round) const { return round.iFirstDay + round.nDays - 1 > iPlannedLastDay; }

    /// After the day that the pace aims at: the days left for clubs that could not finish by then.
    bool IsBeyondAim(const Round& round) const { return round.iFirstDay + round.nDays - 1 > iAimedLastDay; }

    /// The home club: the one with fewer home games against the other, else the one longer on the road, else the one
    /// with fewer home games.
    bool FirstHosts(int i, int j) const;

    void PlaceSeries(const Series& one, const Round& round);

    void PlaceAllStarGame(int iDay) { Schedule_PlaceAllStars(season, iDay); }

    void Place(int iDay, int iSlot, int iHome, int iVisitors, bool bGetawayDay);

    // Who meets whom.

    /// Whether the pair may meet in this round: interleague clubs only in a block, or when the season runs late.
    bool MayMeet(int i, int j, const Round& round, bool bBlock) const;

    /// Whether the pair can play a series that leaves neither club a single game.
    bool HasSeries(int i, int j) const;

    /// The games the pair may still play: the plan is a guide, and a pair of the same league, or one that the plan
    /// has meeting, may meet beyond it while both clubs have games left.
    int Room(int i, int j) const;

    /// Pair games left by the plan, none when the pair has met as often as planned.
    int PlannedLeft(int i, int j) const { return std::max(0, left[i][j]); }

    /// The club's games behind the pace that would finish its season on the planned last day.
    float Behind(int i) const { return static_cast<float>(nGames) * fProgress - static_cast<float>(state[i].nPlaced); }

    int SeriesLeft(int i, int j) const { return (PlannedLeft(i, j) + LONGEST_SERIES - 2) / (LONGEST_SERIES - 1); }

    /// The games the pair can play in the round, at most.
    int Playable(int i, int j, const Round& round) const;

    /// What pairing the two is worth: the more games their meetings lag behind the season's pace, the more the two
    /// clubs lag, and the more of the round they fill, the more.
    float PairWeight(int i, int j, const Round& round, bool bBlock) const;

    /// Pairs the clubs off, the most pressing pairs first, then swaps partners so that as few as possible are left.
    std::vector<std::pair<int, int>> PairClubs(const Round& round, bool bBlock) const;

    /// A club left over takes the place of one of a pair, whose partner then meets another club left over.
    void SwapInLeftOver(std::array<int, MAX_TEAMS>& partner, int& nPairs, const Round& round, bool bBlock) const;

    /// A club left without a partner in a round of four days plays two games against one of a pair, whose partner
    /// has the other two days against him: three clubs share a day's two places.
    bool ShareSeries(int x, std::vector<Series>& series, const Round& round, bool bBlock) const;

    // How long a series is.

    /// Whether the pair's games may be cut by this many and leave none, or a series.
    bool LeavesSeries(int i, int j, int nPlayed) const;

    /// The shortest length from nFrom to nTo that leaves none, or a series; NO_SERIES when none does.
    int FirstSeriesLength(int i, int j, int nFrom, int nTo) const;
    static constexpr int NO_SERIES = -1;

    /// Whether the club can play so many games in the round and not be left with a single one.
    bool LeavesGames(int i, int nPlayed) const { return nPlayed <= state[i].nLeft && state[i].nLeft - nPlayed != 1; }

    /// The most games the pair can play in the round: a club that has played two weeks running takes a day off.
    int MostGames(int i, int j, const Round& round) const;

    /// Whether the pair can play a series after which both clubs can still finish by the day the pace aims at; a club
    /// already behind for good fits with anyone.
    bool FitsPace(int i, int j, const Round& round) const;

    /// The games the pair plays in the round: those planned for the round, else as many as keep the clubs on their
    /// pace, a day off for a club that has played two weeks running, and never a single game left to play.
    int SeriesLength(int i, int j, const Round& round) const;

    /// The length that keeps the pace of both clubs, or of the one that is behind it, and leaves a club neither more
    /// games than the later rounds can hold nor too few for a series in each.
    int PacedLength(int i, int j, const Round& round, int nMost) const;

    /// Whether the club should have a day off in the round: after two weeks of games, or before it would play too long.
    bool MustRest(int i, const Round& round) const;

    /// The days off the club can still take, from this round on, and finish on the day the pace aims at.
    int DaysOffLeft(int i, const Round& round) const;

    /// Games the club should play in the round to finish on the planned last day: its days off still to come are
    /// spread over the rounds of four days and more, and a round of three days has one only when they are too many.
    float Pace(int i, const Round& round) const;

    // What a fan would find wrong.

    /// The faults of a club's days off at the start and the end of the round, and of its run of games.
    int StartFaults(int i, const Round& round, int iStart, int nPlayed) const;

    /// Where in the round the clubs play their games: a choice without faults, at random, or the least faulty.
    int ChooseStart(std::initializer_list<int> clubsInSeries, const Round& round, int nPlayed) const;

    /// Counts the faults of every club's days in the round and the days after it that nobody plays.
    void CountRoundFaults(const RoundPlays& abPlays, const Round& round, bool bAnySeries);

    SeasonRecord& season;
    std::span<const Club> clubs;
    const PairCounts& planned;
    PairCounts left;
    PairCounts homeGames{};
    int nGames;
    int n;
    int iAllStarDay = -1;
    int iPlannedLastDay = 0;
    int iAimedLastDay = 0; ///< The pace aims a few days before the planned last day.
    int iWeekday = 0;
    bool bWeekly = true;
    bool bOddClubsMeet = false; ///< The leagues' odd clubs meet in every round.
    bool bShareAcross = false;  ///< A club left over shares a round with a pair of the other league.
    float fIdle = 1.0f;         ///< The days of the season for each day that a club can play.
    int nAmerican = 0;
    int nNational = 0;
    std::vector<Round> rounds;
    std::vector<bool> abBlock;
    std::vector<int> anCapacityAfter; ///< The most games a club can play in the rounds after each, up to the last day.
    std::vector<int> anRoundsAfter;
    std::vector<int> anLongRoundsAfter; ///< Of those, rounds of four days and more.
    std::vector<int> anRoundGames;      ///< The games of a pair in each round, up to the aimed last day.
    std::array<ClubState, MAX_TEAMS> state{};
    float fProgress = 0.0f;
    int nDaysBefore = 0; ///< Days of the rounds laid, up to the aimed last day.
    int nRoundsLeft = 0;
    int iRoundNow = 0;
    std::array<std::array<int, MAX_TEAMS>, MAX_TEAMS> aiLastMet{}; ///< The round in which the pair last met.
    std::array<std::array<int, MAX_TEAMS>, MAX_TEAMS> aiLastHost{};
    std::array<int, SCHEDULE_DAYS> anSlotsUsed{};
    /// Days of the next round that a club's series runs into.
    std::array<int, MAX_TEAMS> anCarried{};
    std::array<int, MAX_TEAMS> anSeriesLeft{}; ///< At the start of the round.
    int nFaults = 0;
};
