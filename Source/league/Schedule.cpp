#include "league/Schedule.h"

#include "base/Random.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr int MOST_GAMES = 162;
constexpr int GAME_DAYS = 189;
constexpr float LEAST_OFF_DAY_SHARE = 1.125f;
/// The All-Star game is the middle day of a break of three, which costs a season three games.
constexpr int ALL_STAR_BREAK_DAYS = 3;
constexpr int ATTEMPTS = 10;
/// Days after the last game that tie-breakers may take.
constexpr int TIE_BREAKER_DAYS = 3;
constexpr int LAST_GAME_DAY = SCHEDULE_DAYS - 1 - TIE_BREAKER_DAYS;
/// A division rival is met this many times as often as another club of the league.
constexpr float DIVISION_WEIGHT = 2.5f;
constexpr int DEADLINE_162 = 122;
constexpr float DEADLINE_SHARE = 0.64f;

/// Clubs meet in series of two to four games; only a pair that meets once plays a single game.
constexpr int SHORTEST_SERIES = 2;
constexpr int LONGEST_SERIES = 4;
/// A club is never idle more than two days running, the All-Star break apart,
constexpr int MOST_DAYS_OFF = 2;
/// nor plays on more than twenty days running,
constexpr int MOST_DAYS_ON = 20;
/// and is given a day off soon after two weeks of games.
constexpr int DAYS_ON_BEFORE_REST = 16;
/// How long a season takes where clubs can always be paired off: 162 games from April 1 to September 30.
constexpr float DAYS_PER_GAME = 1.111f;
/// The All-Star game's place in the season's days: July 10 in a full one.
constexpr float ALL_STAR_SHARE = 0.546f;
/// How much a pair counts for each share of the rounds left that its series would need.
constexpr float CROWDING_PULL = 10.0f;
/// The days after the one the pace aims at are played in rounds of two, so that a club that has games left waits no
/// longer for an opponent.
constexpr int TAIL_ROUND_DAYS = 2;
/// How much less a pair counts in the round after it met.
constexpr float REMATCH_PUSH = 6.0f;
/// How much less a pair counts that has met as often as planned.
constexpr float OVERPLAY_PUSH = 12.0f;
/// How much more a pair counts for each game that its clubs are behind the pace, where some clubs are left over.
constexpr float LEFT_OVER_PULL = 4.0f;
/// How much less a pair counts whose series would leave a club behind the pace for good.
constexpr float UNFIT_PUSH = 30.0f;
/// How much less a pair of the two leagues counts outside an interleague block.
constexpr float ODD_CLUBS_PUSH = 100.0f;
/// The last rounds are laid again, up to this many times, when they leave games without a place.
constexpr int ENDGAME_ROUNDS = 3;
constexpr int ENDGAME_TRIES = 40;
/// How much a pair counts for each day that its clubs have been idle.
constexpr float IDLE_PULL = 4.0f;
/// Days beyond the one the pace aims at that a schedule may run into before it counts as late.
constexpr int LATE_DAYS = 3;

/// The interleague blocks, as shares of the season: a weekend in May and most of June in a full one.
constexpr float FIRST_INTERLEAGUE_BLOCK = 0.26f;
constexpr float MAIN_INTERLEAGUE_BLOCK = 0.37f;
/// Rounds that the main block lasts beyond what its clubs' series need, for those who miss a partner in a round.
constexpr int INTERLEAGUE_SLACK_ROUNDS = 2;
/// How much more a round's interleague series count than others while a block is on.
constexpr float INTERLEAGUE_BLOCK_PULL = 8.0f;

enum Weekday { SUNDAY = 0, MONDAY = 1, FRIDAY = 5, DAYS_A_WEEK = 7 };

using PairCounts = std::array<std::array<int, MAX_TEAMS>, MAX_TEAMS>;

struct Club {
    int iTeam;
    int iLeague;
    int iDivision;
};

std::vector<Club> CountedClubs(const SeasonRecord& season)
{
    std::vector<Club> clubs;
    const int nSlots = season.bCustomLeague ? MAX_TEAMS : NUM_CLUBS;
    for (int iTeam = 0; iTeam < nSlots; ++iTeam) {
        const TeamRecord& team = season.aTeams[iTeam];
        const bool bAllStars = iTeam >= NUM_CLUBS && (team.iKey == TEAM_NL_ALL_STARS || team.iKey == TEAM_AL_ALL_STARS);
        if (team.iKey != NO_TEAM && !bAllStars) {
            clubs.push_back({iTeam, team.iLeague, team.iDivision});
        }
    }
    return clubs;
}

float OffDayShare(int nGroup)
{
    return nGroup % 2 != 0 && nGroup > 1 ? 1.0f + 1.0f / static_cast<float>(nGroup - 1) : 1.0f;
}

int CountLeague(std::span<const Club> clubs, int iLeague)
{
    return static_cast<int>(std::ranges::count(clubs, iLeague, &Club::iLeague));
}

/// How often a club meets another, relative to the rest; 0 when they never meet.
float PairWeight(const Club& a, const Club& b, int iMode, bool bInterleague)
{
    if (a.iLeague == b.iLeague) {
        return a.iDivision == b.iDivision ? DIVISION_WEIGHT : 1.0f;
    }
    if (!bInterleague) {
        return 0.0f;
    }
    return iMode == INTERLEAGUE_FAVOR_INTERDIVISION && a.iDivision != b.iDivision ? 0.25f : 1.0f;
}

/// How many games each pair plays, so that every club plays exactly its share, and no pair meets for one game that
/// could meet for a series. False when the structure can't give every club the same number of games.
class PairPlanner {
public:
    PairPlanner(std::span<const Club> clubList, int nLength, int iModeIn, int nInterleague)
        : clubs(clubList), nGames(nLength), iMode(iModeIn), nInterleagueGames(nInterleague)
    {
    }

    bool Plan(PairCounts& counts)
    {
        counts = {};
        ideal = {};
        const int n = static_cast<int>(clubs.size());
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                ideal[i][j] = ideal[j][i] = std::min(IdealShare(i, j), IdealShare(j, i));
                counts[i][j] = counts[j][i] = static_cast<int>(std::floor(ideal[i][j]));
            }
        }
        for (int nPass = 0; nPass < 4 * n * n; ++nPass) {
            const int i = MostShort(counts);
            if (i < 0) {
                RemoveSingleGames(counts);
                return true;
            }
            if (!Fill(counts, i)) {
                return false;
            }
        }
        return false;
    }

private:
    bool Allowed(int i, int j) const
    {
        const bool bInterleague =
            nInterleagueGames > 0 || InterleagueShare(i) == nGames || InterleagueShare(j) == nGames;
        return i != j && PairWeight(clubs[i], clubs[j], iMode, bInterleague) > 0.0f;
    }

    float IdealShare(int i, int j) const
    {
        if (!Allowed(i, j)) {
            return 0.0f;
        }
        const bool bSameLeague = clubs[i].iLeague == clubs[j].iLeague;
        float fTotal = 0.0f;
        for (int k = 0; k < std::ssize(clubs); ++k) {
            if (Allowed(i, k) && (clubs[i].iLeague == clubs[k].iLeague) == bSameLeague) {
                fTotal += PairWeight(clubs[i], clubs[k], iMode, true);
            }
        }
        const int nInter = InterleagueShare(i);
        const int nShare = bSameLeague ? nGames - nInter : nInter;
        return static_cast<float>(nShare) * PairWeight(clubs[i], clubs[j], iMode, true) / fTotal;
    }

    /// The leagues' games against each other are shared out among each league's clubs; a club with no rival in
    /// its own league plays nobody else.
    int InterleagueShare(int i) const
    {
        const auto nOwn = CountLeague(clubs, clubs[i].iLeague);
        if (nOwn == std::ssize(clubs)) {
            return 0;
        }
        if (nOwn == 1) {
            return nGames;
        }
        return nInterleagueGames > 0 ? std::min(nGames, nInterleagueGames / nOwn) : 0;
    }

    int Short(const PairCounts& counts, int i) const
    {
        return nGames - std::accumulate(counts[i].begin(), counts[i].begin() + std::ssize(clubs), 0);
    }

    int MostShort(const PairCounts& counts) const
    {
        int iBest = -1;
        for (int i = 0; i < std::ssize(clubs); ++i) {
            if (Short(counts, i) > 0 && (iBest < 0 || Short(counts, i) > Short(counts, iBest))) {
                iBest = i;
            }
        }
        return iBest;
    }

    void Add(PairCounts& counts, int i, int j, int nChange) const
    {
        counts[i][j] += nChange;
        counts[j][i] += nChange;
    }

    /// How much a pair's games fall short of its share; a pair that would otherwise not meet comes last.
    float Deficit(const PairCounts& counts, int i, int j) const
    {
        return ideal[i][j] - static_cast<float>(counts[i][j]) - (counts[i][j] == 0 ? 1.0f : 0.0f);
    }

    /// One more game for club i: with another short club, or in place of a game between two others.
    bool Fill(PairCounts& counts, int i)
    {
        const int n = static_cast<int>(clubs.size());
        const int iStart = RANDOM_Index(RANDOM_PLAY, n);
        int jBest = -1;
        for (int step = 0; step < n; ++step) {
            const int j = (iStart + step) % n;
            if (Allowed(i, j) && Short(counts, j) > 0 &&
                (jBest < 0 || Deficit(counts, i, j) > Deficit(counts, i, jBest))) {
                jBest = j;
            }
        }
        if (jBest >= 0) {
            Add(counts, i, jBest, 1);
            return true;
        }
        for (int step = 0; step < n * n; ++step) {
            const int j = (iStart + step) % n;
            const int k = (iStart + step / n) % n;
            if (j == k || j == i || k == i || counts[j][k] == 0) {
                continue;
            }
            if (Short(counts, i) >= 2 && Allowed(i, j) && Allowed(i, k)) {
                Add(counts, j, k, -1);
                Add(counts, i, j, 1);
                Add(counts, i, k, 1);
                return true;
            }
            // Club i takes j's game with k; k's lost game goes to another short club l.
            for (int l = 0; l < n; ++l) {
                if (l != i && l != j && l != k && Short(counts, l) > 0 && Allowed(i, j) && Allowed(k, l)) {
                    Add(counts, j, k, -1);
                    Add(counts, i, j, 1);
                    Add(counts, k, l, 1);
                    return true;
                }
            }
        }
        return false;
    }

    /// Whether a pair's count may change by one and still be none or a series.
    bool MayChange(const PairCounts& counts, int i, int j, int nChange) const
    {
        const int nAfter = counts[i][j] + nChange;
        return Allowed(i, j) && nAfter >= 0 && nAfter != 1;
    }

    /// How far the pair's games would move from its share.
    float Straying(const PairCounts& counts, int i, int j, int nChange) const
    {
        return std::abs(static_cast<float>(counts[i][j] + nChange) - ideal[i][j]) -
               std::abs(static_cast<float>(counts[i][j]) - ideal[i][j]);
    }

    /// A pair that meets once is made to meet twice or not at all, round a cycle of four clubs that keeps every
    /// club's games, and its games against the other league: i-j and k-l change one way, j-k and l-i the other.
    void RemoveSingleGames(PairCounts& counts) const
    {
        const int n = static_cast<int>(clubs.size());
        const auto isInterleague = [&](int a, int b) { return clubs[a].iLeague != clubs[b].iLeague; };
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (counts[i][j] != 1) {
                    continue;
                }
                const bool bKind = isInterleague(i, j);
                float fBest = 0.0f;
                int kBest = -1, lBest = -1, nBestChange = 0;
                for (const int nChange : {1, -1}) {
                    for (int k = 0; k < n; ++k) {
                        for (int l = 0; l < n; ++l) {
                            if (k == i || k == j || l == i || l == j || k == l || isInterleague(j, k) != bKind ||
                                isInterleague(k, l) != bKind || isInterleague(l, i) != bKind ||
                                !MayChange(counts, j, k, -nChange) || !MayChange(counts, k, l, nChange) ||
                                !MayChange(counts, l, i, -nChange)) {
                                continue;
                            }
                            const float fStraying = Straying(counts, i, j, nChange) + Straying(counts, j, k, -nChange) +
                                                    Straying(counts, k, l, nChange) + Straying(counts, l, i, -nChange);
                            if (kBest < 0 || fStraying < fBest) {
                                fBest = fStraying;
                                kBest = k;
                                lBest = l;
                                nBestChange = nChange;
                            }
                        }
                    }
                }
                if (kBest >= 0) {
                    Add(counts, i, j, nBestChange);
                    Add(counts, j, kBest, -nBestChange);
                    Add(counts, kBest, lBest, nBestChange);
                    Add(counts, lBest, i, -nBestChange);
                }
            }
        }
    }

    std::span<const Club> clubs;
    int nGames;
    int iMode;
    int nInterleagueGames;
    std::array<std::array<float, MAX_TEAMS>, MAX_TEAMS> ideal{};
};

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
int FirstWeekday(int iYear)
{
    const int y = iYear > 0 ? iYear : 2001;
    // Zeller's congruence for April 1.
    const int k = y % 100;
    const int j = y / 100;
    const int h = (1 + 13 * (4 + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7; // 0 Saturday
    return (h + 6) % 7;
}

/// The rounds of the days from iFirst to iEnd (not included), weekends apart from weekdays: a lone day joins the
/// round after it, or the one before at the end of the stretch.
void AddWeeklyRounds(std::vector<Round>& rounds, int iFirst, int iEnd, int iWeekday)
{
    const auto isBoundary = [&](int iDay) {
        const int iDayOfWeek = (iWeekday + iDay) % DAYS_A_WEEK;
        return iDayOfWeek == MONDAY || iDayOfWeek == FRIDAY;
    };
    std::vector<Round> stretch;
    int iStart = iFirst;
    for (int iDay = iFirst + 1; iDay <= iEnd; ++iDay) {
        if (iDay == iEnd || isBoundary(iDay)) {
            stretch.push_back({.iFirstDay = iStart, .nDays = iDay - iStart});
            iStart = iDay;
        }
    }
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        if (stretch[i].nDays == 1 && i + 1 < stretch.size()) {
            stretch[i + 1].iFirstDay = stretch[i].iFirstDay;
            ++stretch[i + 1].nDays;
        } else if (stretch[i].nDays == 1 && i > 0) {
            ++rounds.back().nDays;
        } else {
            rounds.push_back(stretch[i]);
        }
    }
}

/// Rounds of four days from iFirst to iEnd (not included); the days left over are days that nobody plays, spread
/// among them.
void AddFourDayRounds(std::vector<Round>& rounds, int iFirst, int iEnd)
{
    constexpr int ROUND_DAYS = 4;
    const int nDays = iEnd - iFirst;
    const int nRounds = std::max(1, nDays / ROUND_DAYS);
    const int nIdle = std::max(0, nDays - nRounds * ROUND_DAYS);
    const int nSpacing = nRounds / (nIdle + 1);
    int iDay = iFirst;
    for (int iRound = 0; iRound < nRounds; ++iRound) {
        const int nLength = std::min(ROUND_DAYS, iEnd - iDay);
        rounds.push_back({.iFirstDay = iDay, .nDays = nLength});
        iDay += nLength;
        if (nSpacing > 0 && (iRound + 1) % nSpacing == 0 && (iRound + 1) / nSpacing <= nIdle) {
            rounds.back().nIdleAfter = 1;
            ++iDay;
        }
    }
    if (iDay < iEnd) {
        rounds.back().nIdleAfter += iEnd - iDay;
    }
}

/// Rounds of two days, in which the clubs play off what they have left.
void AddTwoDayRounds(std::vector<Round>& rounds, int iFirst, int iEnd)
{
    for (int iDay = iFirst; iDay < iEnd; iDay += TAIL_ROUND_DAYS) {
        rounds.push_back({.iFirstDay = iDay, .nDays = std::min(TAIL_ROUND_DAYS, iEnd - iDay)});
    }
}

/// The rounds from the first day to the last, around the All-Star break; from iTailDay on they are of two days.
std::vector<Round> MakeRounds(int iWeekday, int iBreakDay, int iTailDay, bool bWeekly)
{
    std::vector<Round> rounds;
    const auto addRounds = [&](int iFirst, int iEnd) {
        if (iEnd - iFirst <= 0) {
            return;
        }
        if (bWeekly) {
            AddWeeklyRounds(rounds, iFirst, iEnd, iWeekday);
        } else {
            AddFourDayRounds(rounds, iFirst, iEnd);
        }
    };
    const int iBreakStart = iBreakDay < 0 ? LAST_GAME_DAY + 1 : iBreakDay - ALL_STAR_BREAK_DAYS / 2;
    const int iBreakEnd = iBreakStart + ALL_STAR_BREAK_DAYS;
    const int iTail = std::max(iTailDay, iBreakDay < 0 ? 0 : iBreakEnd);
    addRounds(0, std::min(iBreakStart, iTail));
    const std::size_t nBeforeBreak = rounds.size();
    if (iBreakDay >= 0) {
        addRounds(iBreakEnd, iTail);
    }
    AddTwoDayRounds(rounds, iTail, LAST_GAME_DAY + 1);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        Round& round = rounds[i];
        // Where clubs are left over, one may be idle beside the break: it has no round without them.
        const bool bBesideBreak = iBreakDay >= 0 && bWeekly;
        round.nMostLeadingOff = bBesideBreak && i == nBeforeBreak ? 0 : MOST_DAYS_OFF;
        round.nMostTrailingOff = bBesideBreak && i + 1 == nBeforeBreak ? 0 : MOST_DAYS_OFF - round.nIdleAfter;
    }
    return rounds;
}

void PlaceAllStars(SeasonRecord& season, int iDay)
{
    const bool bNationalHome = season.iYear % 2 == 0;
    ScheduleGame& game = season.aSchedule[iDay][0];
    game.iHomeTeam = bNationalHome ? TEAM_NL_ALL_STARS : TEAM_AL_ALL_STARS;
    game.iVisitingTeam = bNationalHome ? TEAM_AL_ALL_STARS : TEAM_NL_ALL_STARS;
    game.iDayNight = TIME_NIGHT;
}

struct GamePlace {
    int iDay;
    int iSlot;
    int iWeekday; ///< April 1's.
};

void PlaceGame(SeasonRecord& season, const GamePlace& place, int iHomeTeam, int iVisitingTeam, bool bGetawayDay)
{
    ScheduleGame& game = season.aSchedule[place.iDay][place.iSlot];
    game.iHomeTeam = iHomeTeam;
    game.iVisitingTeam = iVisitingTeam;
    // Sundays and getaway days are played in the afternoon.
    const bool bSunday = (place.iDay + place.iWeekday) % DAYS_A_WEEK == SUNDAY;
    game.iDayNight = bSunday || (bGetawayDay && RANDOM_Chance(RANDOM_PLAY, 0.4f)) ? TIME_DAY : TIME_NIGHT;
}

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

/// Lays the planned games out round by round, in series, and counts what a fan would find wrong with the result.
class SeasonLayout {
public:
    SeasonLayout(SeasonRecord& seasonIn, std::span<const Club> clubList, const PairCounts& countsIn, int nLength,
                 bool bAllStar)
        : season(seasonIn), clubs(clubList), planned(countsIn), left(countsIn), nGames(nLength),
          n(static_cast<int>(clubList.size()))
    {
        nAmerican = CountLeague(clubs, LEAGUE_AMERICAN);
        nNational = CountLeague(clubs, LEAGUE_NATIONAL);
        bool bInterleague = false;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                bInterleague |= IsInterleague(i, j) && planned[i][j] > 0;
            }
        }
        // Two leagues of odd sizes that play each other pair off their odd clubs every round.
        bOddClubsMeet = bInterleague && nAmerican % 2 != 0 && nNational % 2 != 0;
        // Where only one league is odd, its odd club may share a round with a pair of the other.
        bShareAcross = bInterleague && (nAmerican + nNational) % 2 != 0;
        const bool bPairedOff = ((nAmerican % 2 == 0 && nNational % 2 == 0) || bOddClubsMeet) && n <= 2 * GAMES_PER_DAY;
        // A league whose clubs cannot all be paired off leaves some idle every day, on top of their days off.
        const float fSlotShare = static_cast<float>(n) / static_cast<float>(2 * GAMES_PER_DAY);
        const float fIdleShare = bOddClubsMeet ? 1.0f
                                 : bShareAcross
                                     ? std::max(OffDayShare(n), fSlotShare)
                                     : std::max({OffDayShare(nAmerican), OffDayShare(nNational), fSlotShare});
        fIdle = std::max(1.0f, fIdleShare);
        const float fDaysPerGame = DAYS_PER_GAME * fIdle;
        const int nPlayingDays = static_cast<int>(std::ceil(fDaysPerGame * static_cast<float>(nGames)));
        const int nSeasonDays = nPlayingDays + (bAllStar ? ALL_STAR_BREAK_DAYS : 0);
        iAllStarDay = bAllStar ? std::max(ALL_STAR_BREAK_DAYS / 2 + 1,
                                          static_cast<int>(std::lround(ALL_STAR_SHARE * nSeasonDays)))
                               : -1;
        iAimedLastDay = std::min(LAST_GAME_DAY - LATE_DAYS, nSeasonDays - 1);
        bWeekly = bPairedOff;
        if (!bWeekly) {
            FitFourDayRounds();
        }
        iPlannedLastDay = iAimedLastDay + LATE_DAYS;
        iWeekday = FirstWeekday(season.iYear);
        for (auto& row : aiLastMet) {
            row.fill(-2);
        }
        rounds = MakeRounds(iWeekday, iAllStarDay, iAimedLastDay + 1, bWeekly);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                state[i].nLeft += left[i][j];
                state[i].nInterleagueLeft += IsInterleague(i, j) ? left[i][j] : 0;
            }
        }
        MarkInterleagueBlocks();
        anCapacityAfter.assign(rounds.size(), 0);
        anRoundsAfter.assign(rounds.size(), 0);
        anLongRoundsAfter.assign(rounds.size(), 0);
        // Where clubs are left idle every day, a club can count on only its share of the rounds' games.
        float fCapacity = 0.0f;
        for (int iRound = static_cast<int>(rounds.size()) - 2; iRound >= 0; --iRound) {
            const Round& next = rounds[iRound + 1];
            fCapacity += IsBeyondAim(next) ? 0.0f : static_cast<float>(std::min(next.nDays, LONGEST_SERIES)) / fIdle;
            anCapacityAfter[iRound] = static_cast<int>(fCapacity);
            anRoundsAfter[iRound] = anRoundsAfter[iRound + 1] + (IsBeyondAim(next) ? 0 : 1);
            anLongRoundsAfter[iRound] =
                anLongRoundsAfter[iRound + 1] + (!IsBeyondAim(next) && next.nDays > SHORTEST_SERIES + 1 ? 1 : 0);
        }
        PlanRoundGames();
    }

    /// Rounds of four days fill the days before the All-Star break and after it to the last day: a day that nobody
    /// played would leave the clubs idle beside it no room to be shared.
    void FitFourDayRounds()
    {
        constexpr int ROUND_DAYS = 4;
        int iResume = 0;
        if (iAllStarDay >= 0) {
            const int iBreakStart =
                std::max(ROUND_DAYS, (iAllStarDay - ALL_STAR_BREAK_DAYS / 2) / ROUND_DAYS * ROUND_DAYS);
            iAllStarDay = iBreakStart + ALL_STAR_BREAK_DAYS / 2;
            iResume = iBreakStart + ALL_STAR_BREAK_DAYS;
        }
        const int nRounds = std::max(1, (iAimedLastDay + 1 - iResume + ROUND_DAYS / 2) / ROUND_DAYS);
        iAimedLastDay = iResume + nRounds * ROUND_DAYS - 1;
        while (iAimedLastDay > LAST_GAME_DAY - LATE_DAYS) {
            iAimedLastDay -= ROUND_DAYS;
        }
    }

    /// The games of each round for a club of a pair, so that the clubs finish on the last day. The rounds start
    /// full, and the days off that the season's length leaves are taken in the rounds of four days and more, spread
    /// evenly through the year; where there are more, in the rounds of three days too. Where the clubs can always be
    /// paired off, every club plays as many games as every other in each round. Elsewhere some clubs are left
    /// over in each round: each shares a pair's round, two games against one of them while the other has his
    /// last two days, and those three are chosen so that the clubs that are ahead fall back and those behind
    /// catch up.
    void PlanRoundGames()
    {
        const int nLeftOver = (bOddClubsMeet ? 0 : nAmerican % 2 + nNational % 2) + std::max(0, n - 2 * GAMES_PER_DAY);
        const float fLeftOverShare = static_cast<float>(nLeftOver) / static_cast<float>(n);
        // The games a club plays on average in a round whose pairs play so many: the club that is shared plays
        // four, the two that share him two.
        const auto average = [&](int nGamesOfPair) {
            return static_cast<float>(nGamesOfPair) - fLeftOverShare * static_cast<float>(3 * nGamesOfPair - 8);
        };
        anRoundGames.assign(rounds.size(), 0);
        float fOver = -static_cast<float>(nGames);
        for (int iRound = 0; iRound < std::ssize(rounds); ++iRound) {
            if (!IsBeyondAim(rounds[iRound])) {
                anRoundGames[iRound] = std::min(rounds[iRound].nDays, LONGEST_SERIES);
                fOver += average(anRoundGames[iRound]);
            }
        }
        for (const int nLeastDays : {LONGEST_SERIES, LONGEST_SERIES, LONGEST_SERIES - 1}) {
            std::vector<int> open;
            for (int iRound = 0; iRound < std::ssize(rounds); ++iRound) {
                if (rounds[iRound].nDays >= nLeastDays && anRoundGames[iRound] > SHORTEST_SERIES) {
                    open.push_back(iRound);
                }
            }
            if (open.empty() || fOver <= 0.0f) {
                continue;
            }
            const int nTop = anRoundGames[open.front()];
            const float fCut = average(nTop) - average(nTop - 1);
            const int nCuts = std::min<int>(static_cast<int>(fOver / fCut + 0.001f), std::ssize(open));
            for (int k = 0; k < std::ssize(open) && nCuts > 0; ++k) {
                // A cut in the rounds where the share of cuts so far steps up: evenly spaced.
                if ((k + 1) * nCuts / std::ssize(open) > k * nCuts / std::ssize(open)) {
                    --anRoundGames[open[k]];
                    fOver -= fCut;
                }
            }
        }
    }

    /// Lays every game; the number of faults, or -1 when some games found no place.
    int Lay()
    {
        if (iAllStarDay >= 0) {
            PlaceAllStarGame(iAllStarDay);
        }
        // The last rounds can leave a club with games and nobody to play them against: they are laid again, from
        // the same start, until every game has its place.
        int iEndgame = 0;
        while (iEndgame < std::ssize(rounds) && !IsBeyondAim(rounds[iEndgame]) &&
               anRoundsAfter[iEndgame] >= ENDGAME_ROUNDS) {
            ++iEndgame;
        }
        LayRounds(0, iEndgame);
        const int iFirstDay = iEndgame < std::ssize(rounds) ? rounds[iEndgame].iFirstDay : SCHEDULE_DAYS;
        const std::span days(&season.aSchedule[0][0] + iFirstDay * GAMES_PER_DAY,
                             (SCHEDULE_DAYS - iFirstDay) * GAMES_PER_DAY);
        std::optional<SeasonLayout> best;
        std::vector<ScheduleGame> bestDays;
        for (int iTry = 0; iTry < ENDGAME_TRIES && !(best && best->nFaults == nFaults); ++iTry) {
            SeasonLayout endgame = *this;
            endgame.LayRounds(iEndgame, static_cast<int>(rounds.size()));
            if (endgame.GamesLeft() == 0 && (!best || endgame.nFaults < best->nFaults)) {
                best.emplace(endgame);
                bestDays.assign(days.begin(), days.end());
            }
            ClearDaysFrom(iFirstDay);
        }
        if (!best) {
            return -1;
        }
        std::ranges::copy(bestDays, days.begin());
        return best->nFaults;
    }

private:
    void LayRounds(int iFrom, int iTo)
    {
        const int nAimedDays = AimedDays();
        for (int iRound = iFrom; iRound < iTo; ++iRound) {
            const Round& round = rounds[iRound];
            const int nRoundDays = round.iFirstDay + round.nDays - 1 <= iAimedLastDay ? round.nDays : 0;
            fProgress =
                nAimedDays > 0 ? std::min(1.0f, static_cast<float>(nDaysBefore + nRoundDays) / nAimedDays) : 1.0f;
            nDaysBefore += nRoundDays;
            nRoundsLeft = static_cast<int>(std::ranges::count_if(rounds.begin() + iRound, rounds.end(),
                                                                 [&](const Round& later) { return !IsLate(later); }));
            iRoundNow = iRound;
            LayRound(round, abBlock[iRound]);
        }
    }

    int GamesLeft() const
    {
        int nLeftOver = 0;
        for (int i = 0; i < n; ++i) {
            nLeftOver += state[i].nLeft;
        }
        return nLeftOver;
    }

    /// Takes back the games of the day and those after it.
    void ClearDaysFrom(int iFirstDay)
    {
        for (int iDay = iFirstDay; iDay < SCHEDULE_DAYS; ++iDay) {
            for (ScheduleGame& game : season.aSchedule[iDay]) {
                game = {};
                game.iDayNight = TIME_NIGHT;
            }
        }
        if (iAllStarDay >= iFirstDay) {
            PlaceAllStarGame(iAllStarDay);
        }
    }

    bool IsInterleague(int i, int j) const { return clubs[i].iLeague != clubs[j].iLeague; }

    /// The days of the rounds up to the aimed last day.
    int AimedDays() const
    {
        int nDays = 0;
        for (const Round& round : rounds) {
            nDays += round.iFirstDay + round.nDays - 1 <= iAimedLastDay ? round.nDays : 0;
        }
        return nDays;
    }

    /// Interleague games are played in blocks of rounds, when every club also has rivals of its own league.
    void MarkInterleagueBlocks()
    {
        abBlock.assign(rounds.size(), false);
        int nMostInterleague = 0;
        bool bBlocks = true;
        for (int i = 0; i < n; ++i) {
            nMostInterleague = std::max(nMostInterleague, state[i].nInterleagueLeft);
            bBlocks &= state[i].nInterleagueLeft < state[i].nLeft;
        }
        if (!bBlocks) {
            abBlock.assign(rounds.size(), true);
            return;
        }
        if (nMostInterleague == 0) {
            return;
        }
        const int nSeries = (nMostInterleague + 2) / 3;
        const auto firstRoundFrom = [&](float fShare, bool bWeekend) {
            const int iDay = static_cast<int>(fShare * static_cast<float>(iAimedLastDay));
            for (int iRound = 0; iRound < std::ssize(rounds); ++iRound) {
                const int iDayOfWeek = (iWeekday + rounds[iRound].iFirstDay) % DAYS_A_WEEK;
                if (rounds[iRound].iFirstDay >= iDay && (!bWeekend || !bWeekly || iDayOfWeek == FRIDAY)) {
                    return iRound;
                }
            }
            return static_cast<int>(rounds.size()) - 1;
        };
        int nMain = nSeries + INTERLEAGUE_SLACK_ROUNDS;
        if (nSeries >= 3) {
            abBlock[firstRoundFrom(FIRST_INTERLEAGUE_BLOCK, true)] = true;
            --nMain;
        }
        const int iMain = firstRoundFrom(MAIN_INTERLEAGUE_BLOCK, true);
        for (int iRound = iMain; iRound < std::min<int>(iMain + nMain, std::ssize(rounds)); ++iRound) {
            abBlock[iRound] = true;
        }
    }

    bool IsLate(const Round& round) const { return round.iFirstDay + round.nDays - 1 > iPlannedLastDay; }

    /// After the day that the pace aims at: the days left for clubs that could not finish by then.
    bool IsBeyondAim(const Round& round) const { return round.iFirstDay + round.nDays - 1 > iAimedLastDay; }

    /// Whether the pair may meet in this round: interleague clubs only in a block, or when the season runs late.
    bool MayMeet(int i, int j, const Round& round, bool bBlock) const
    {
        const auto mayPlay = [&](int k) {
            return anCarried[k] == 0 &&
                   (round.nDays > SHORTEST_SERIES || state[k].nDaysOn + round.nDays <= MOST_DAYS_ON);
        };
        return i != j && HasSeries(i, j) && mayPlay(i) && mayPlay(j) &&
               (!IsInterleague(i, j) || bBlock || bOddClubsMeet || IsLate(round));
    }

    /// Whether the pair can play a series that leaves neither club a single game.
    bool HasSeries(int i, int j) const
    {
        for (int nTry = SHORTEST_SERIES; nTry <= LONGEST_SERIES; ++nTry) {
            if (LeavesSeries(i, j, nTry)) {
                return true;
            }
        }
        return false;
    }

    /// The games the pair may still play: the plan is a guide, and a pair of the same league, or one that the plan
    /// has meeting, may meet beyond it while both clubs have games left.
    int Room(int i, int j) const
    {
        const bool bMeet = planned[i][j] > 0 || !IsInterleague(i, j);
        return bMeet ? std::min(state[i].nLeft, state[j].nLeft) : 0;
    }

    /// Pair games left by the plan, none when the pair has met as often as planned.
    int PlannedLeft(int i, int j) const { return std::max(0, left[i][j]); }

    /// The club's games behind the pace that would finish its season on the planned last day.
    float Behind(int i) const { return static_cast<float>(nGames) * fProgress - static_cast<float>(state[i].nPlaced); }

    int SeriesLeft(int i, int j) const { return (PlannedLeft(i, j) + LONGEST_SERIES - 2) / (LONGEST_SERIES - 1); }

    /// The games the pair can play in the round, at most.
    int Playable(int i, int j, const Round& round) const
    {
        const int nMost = std::min(round.nDays, LONGEST_SERIES);
        const int nRoom = std::min(Room(i, j), std::max(SHORTEST_SERIES, PlannedLeft(i, j)));
        return nRoom - nMost == 1 ? nMost - 1 : std::min(nRoom, nMost);
    }

    /// What pairing the two is worth: the more games their meetings lag behind the season's pace, the more the two
    /// clubs lag, and the more of the round they fill, the more.
    float PairWeight(int i, int j, const Round& round, bool bBlock) const
    {
        const float fDue =
            static_cast<float>(planned[i][j]) * fProgress - static_cast<float>(planned[i][j] - left[i][j]);
        // A pair, or a club, with as many series to play as rounds are left can't wait.
        const float fCrowding = static_cast<float>(SeriesLeft(i, j) + std::max(anSeriesLeft[i], anSeriesLeft[j])) /
                                static_cast<float>(std::max(1, nRoundsLeft));
        // Where some clubs are left over each round, the clubs that are ahead are the ones left.
        const float fBehindPull = bWeekly ? 0.5f : LEFT_OVER_PULL;
        float fWeight = fDue + fBehindPull * (Behind(i) + Behind(j)) +
                        1.5f * static_cast<float>(Playable(i, j, round)) + CROWDING_PULL * fCrowding +
                        IDLE_PULL * static_cast<float>(state[i].nDaysOff + state[j].nDaysOff);
        // A pair whose series would leave one of them more games than the later rounds can hold comes last.
        fWeight -= FitsPace(i, j, round) ? 0.0f : UNFIT_PUSH;
        // A pair meets beyond its plan only when nothing else will do.
        fWeight -= left[i][j] < SHORTEST_SERIES ? OVERPLAY_PUSH : 0.0f;
        // Clubs that have just met meet others first.
        fWeight -= aiLastMet[i][j] == iRoundNow - 1 ? REMATCH_PUSH : 0.0f;
        // Outside a block, the leagues meet only where their odd clubs are left.
        fWeight -= IsInterleague(i, j) && !bBlock ? ODD_CLUBS_PUSH : 0.0f;
        if (bBlock) {
            const bool bWanted = state[i].nInterleagueLeft > 0 || state[j].nInterleagueLeft > 0;
            fWeight += IsInterleague(i, j) ? INTERLEAGUE_BLOCK_PULL : (bWanted ? -INTERLEAGUE_BLOCK_PULL : 0.0f);
        }
        return fWeight + 2.0f * RANDOM_Uniform(RANDOM_PLAY);
    }

    /// Pairs the clubs off, the most pressing pairs first, then swaps partners so that as few as possible are left.
    std::vector<std::pair<int, int>> PairClubs(const Round& round, bool bBlock) const
    {
        struct Edge {
            float fWeight;
            int i;
            int j;
        };
        std::vector<Edge> edges;
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (MayMeet(i, j, round, bBlock)) {
                    edges.push_back({PairWeight(i, j, round, bBlock), i, j});
                }
            }
        }
        std::ranges::sort(edges, std::ranges::greater{}, &Edge::fWeight);
        std::array<int, MAX_TEAMS> partner;
        partner.fill(-1);
        // A series that runs on from the last round takes a place on the first day.
        int nPairs = static_cast<int>(std::ranges::count_if(anCarried, [](int nDays) { return nDays > 0; })) / 2;
        for (const Edge& edge : edges) {
            if (partner[edge.i] < 0 && partner[edge.j] < 0 && nPairs < GAMES_PER_DAY) {
                partner[edge.i] = edge.j;
                partner[edge.j] = edge.i;
                ++nPairs;
            }
        }
        // A club left over takes the place of one of a pair, whose partner then meets another club left over.
        for (bool bChanged = true; bChanged;) {
            bChanged = false;
            for (int u = 0; u < n && !bChanged; ++u) {
                if (partner[u] >= 0 || state[u].nLeft == 0) {
                    continue;
                }
                for (int a = 0; a < n && !bChanged; ++a) {
                    const int b = partner[a];
                    if (b < 0 || nPairs >= GAMES_PER_DAY || !MayMeet(u, a, round, bBlock)) {
                        continue;
                    }
                    for (int v = 0; v < n && !bChanged; ++v) {
                        if (v != u && partner[v] < 0 && MayMeet(b, v, round, bBlock)) {
                            partner[u] = a;
                            partner[a] = u;
                            partner[b] = v;
                            partner[v] = b;
                            ++nPairs;
                            bChanged = true;
                        }
                    }
                }
            }
        }
        std::vector<std::pair<int, int>> pairs;
        for (int i = 0; i < n; ++i) {
            if (partner[i] > i && partner[i] >= 0) {
                pairs.emplace_back(i, partner[i]);
            }
        }
        return pairs;
    }

    /// Whether the pair's games may be cut by this many and leave none, or a series.
    bool LeavesSeries(int i, int j, int nPlayed) const
    {
        return nPlayed <= Room(i, j) && state[i].nLeft - nPlayed != 1 && state[j].nLeft - nPlayed != 1;
    }

    /// The most games the pair can play in the round: a club that has played two weeks running takes a day off.
    int MostGames(int i, int j, const Round& round) const
    {
        const bool bRest = MustRest(i, round) || MustRest(j, round);
        return std::min(bRest ? round.nDays - 1 : round.nDays, LONGEST_SERIES);
    }

    /// Whether the pair can play a series after which both clubs can still finish by the day the pace aims at; a club
    /// already behind for good fits with anyone.
    bool FitsPace(int i, int j, const Round& round) const
    {
        const int nCapacity = anCapacityAfter[iRoundNow];
        const int nMostInRound = std::min(round.nDays, LONGEST_SERIES);
        if (IsBeyondAim(round) || state[i].nLeft - nCapacity > nMostInRound ||
            state[j].nLeft - nCapacity > nMostInRound) {
            return true;
        }
        const int nLeast = std::max({SHORTEST_SERIES, state[i].nLeft - nCapacity, state[j].nLeft - nCapacity});
        for (int nTry = nLeast; nTry <= MostGames(i, j, round); ++nTry) {
            if (LeavesSeries(i, j, nTry)) {
                return true;
            }
        }
        return false;
    }

    /// Whether the club can play so many games in the round and not be left with a single one.
    bool LeavesGames(int i, int nPlayed) const { return nPlayed <= state[i].nLeft && state[i].nLeft - nPlayed != 1; }

    /// The games the pair plays in the round: those planned for the round, else as many as keep the clubs on their
    /// pace, a day off for a club that has played two weeks running, and never a single game left to play.
    int SeriesLength(int i, int j, const Round& round) const
    {
        const int nMost = MostGames(i, j, round);
        // Clubs that play alike rest alike; where some are left over, each takes the day off he needs.
        const int nPlanned = bWeekly ? anRoundGames[iRoundNow] : std::min(nMost, anRoundGames[iRoundNow]);
        if (!IsBeyondAim(round) && nPlanned >= SHORTEST_SERIES && LeavesSeries(i, j, nPlanned)) {
            return nPlanned;
        }
        // The pair keeps the pace of both clubs, or of the one that is behind it.
        const bool bBehind = DaysOffLeft(i, round) < 0 || DaysOffLeft(j, round) < 0;
        const float fWanted =
            bBehind ? std::max(Pace(i, round), Pace(j, round)) : 0.5f * (Pace(i, round) + Pace(j, round));
        int nLength = static_cast<int>(fWanted);
        nLength += RANDOM_Uniform(RANDOM_PLAY) <= fWanted - static_cast<float>(nLength) ? 1 : 0;
        // A club with more games left than the later rounds can hold plays them now, and one with few left keeps
        // enough for a series in each of them.
        const int nCapacity = anCapacityAfter[iRoundNow];
        const int nLeast = SHORTEST_SERIES * anRoundsAfter[iRoundNow];
        nLength = std::min({nLength, state[i].nLeft - nLeast, state[j].nLeft - nLeast});
        nLength = std::max({nLength, state[i].nLeft - nCapacity, state[j].nLeft - nCapacity});
        nLength = std::clamp(nLength, SHORTEST_SERIES, std::max(SHORTEST_SERIES, nMost));
        for (const int nTry : {nLength, nLength + 1, nLength - 1, nLength + 2, nLength - 2}) {
            if (nTry >= SHORTEST_SERIES && nTry <= nMost && LeavesSeries(i, j, nTry)) {
                return nTry;
            }
        }
        // Rather than leave a single game, the pair plays on past the round's end, or without a day off, but never
        // into the days kept for tie-breakers.
        const int nLongest = std::min(LONGEST_SERIES, LAST_GAME_DAY + 1 - round.iFirstDay);
        for (int nTry = nMost + 1; nTry <= nLongest; ++nTry) {
            if (LeavesSeries(i, j, nTry)) {
                return nTry;
            }
        }
        for (int nTry = SHORTEST_SERIES; nTry <= nMost; ++nTry) {
            if (LeavesSeries(i, j, nTry)) {
                return nTry;
            }
        }
        return std::min(Room(i, j), nMost);
    }

    /// Whether the club should have a day off in the round: after two weeks of games, or before it would play too long.
    bool MustRest(int i, const Round& round) const
    {
        const int nDaysOn = state[i].nDaysOn;
        const bool bSoon = nDaysOn >= DAYS_ON_BEFORE_REST && !IsBeyondAim(round) && DaysOffLeft(i, round) > 0;
        return round.nDays > SHORTEST_SERIES && (nDaysOn + round.nDays > MOST_DAYS_ON || bSoon);
    }

    /// The days off the club can still take, from this round on, and finish on the day the pace aims at.
    int DaysOffLeft(int i, const Round& round) const
    {
        return std::min(round.nDays, LONGEST_SERIES) + anCapacityAfter[iRoundNow] - state[i].nLeft;
    }

    /// Games the club should play in the round to finish on the planned last day: its days off still to come are
    /// spread over the rounds of four days and more, and a round of three days has one only when they are too many.
    float Pace(int i, const Round& round) const
    {
        const int nMost = std::min(round.nDays, LONGEST_SERIES);
        if (IsBeyondAim(round)) {
            return static_cast<float>(nMost);
        }
        const float fDaysOff = static_cast<float>(DaysOffLeft(i, round));
        const bool bLong = round.nDays > SHORTEST_SERIES + 1;
        const float fLongRounds = static_cast<float>(anLongRoundsAfter[iRoundNow] + (bLong ? 1 : 0));
        const float fRest = bLong ? fDaysOff / std::max(1.0f, fLongRounds) : std::max(0.0f, fDaysOff - fLongRounds);
        return static_cast<float>(nMost) - std::max(0.0f, fRest);
    }

    /// The faults of a club's days off at the start and the end of the round, and of its run of games.
    int StartFaults(int i, const Round& round, int iStart, int nPlayed) const
    {
        const ClubState& club = state[i];
        const int nTrailing = round.nDays - iStart - nPlayed;
        int nFaultsHere = 0;
        nFaultsHere += iStart > round.nMostLeadingOff || club.nDaysOff + iStart > MOST_DAYS_OFF;
        nFaultsHere += nTrailing > round.nMostTrailingOff && club.nLeft > nPlayed;
        nFaultsHere += (iStart == 0 ? club.nDaysOn : 0) + nPlayed > MOST_DAYS_ON;
        return nFaultsHere;
    }

    /// Where in the round the clubs play their games: a choice without faults, at random, or the least faulty.
    int ChooseStart(std::initializer_list<int> clubsInSeries, const Round& round, int nPlayed) const
    {
        std::array<int, LONGEST_SERIES + 2> aiFaultless{};
        int nFaultless = 0;
        int iLeastFaulty = 0;
        int nLeastFaults = 1 << 20;
        for (int iStart = 0; iStart + nPlayed <= round.nDays; ++iStart) {
            int nFaultsHere = 0;
            for (const int i : clubsInSeries) {
                nFaultsHere += StartFaults(i, round, iStart, nPlayed);
            }
            if (nFaultsHere == 0 && nFaultless < std::ssize(aiFaultless)) {
                aiFaultless[nFaultless++] = iStart;
            }
            if (nFaultsHere < nLeastFaults) {
                nLeastFaults = nFaultsHere;
                iLeastFaulty = iStart;
            }
        }
        if (nFaultless == 0) {
            return iLeastFaulty;
        }
        // Where some clubs are left over, a club ends its round playing, so that it can be shared in the next.
        return bWeekly ? aiFaultless[RANDOM_Index(RANDOM_PLAY, nFaultless)] : aiFaultless[nFaultless - 1];
    }

    /// In a round of four days, the clubs whose series takes only its first half, and those without a series, meet
    /// others of them in its second half, as long as neither is kept idle too long by it.
    void PairSecondHalves(std::vector<Series>& series, const Round& round, bool bBlock) const
    {
        constexpr int HALF = 2;
        if (round.nDays != 2 * HALF || !anRoundGames.empty()) {
            return;
        }
        std::array<int, MAX_TEAMS> aiSeries;
        aiSeries.fill(-1);
        std::array<bool, MAX_TEAMS> abFree{};
        for (int iSeries = 0; iSeries < std::ssize(series); ++iSeries) {
            const Series& one = series[iSeries];
            aiSeries[one.i] = aiSeries[one.j] = iSeries;
            const bool bEarly = StartFaults(one.i, round, 0, HALF) == 0 && StartFaults(one.j, round, 0, HALF) == 0;
            abFree[one.i] = abFree[one.j] = one.nGames == HALF && !one.bShared && bEarly;
        }
        for (int x = 0; x < n; ++x) {
            abFree[x] = aiSeries[x] < 0 ? state[x].nLeft > 0 && StartFaults(x, round, HALF, HALF) == 0
                                        : abFree[x] && !MustRest(x, round);
        }
        struct Edge {
            float fWeight;
            int i;
            int j;
        };
        std::vector<Edge> edges;
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                const bool bSameSeries = aiSeries[i] >= 0 && aiSeries[i] == aiSeries[j];
                const auto inRound = [&](int k) { return aiSeries[k] >= 0 ? 2 * HALF : HALF; };
                if (abFree[i] && abFree[j] && !bSameSeries && MayMeet(i, j, round, bBlock) &&
                    LeavesSeries(i, j, HALF) && LeavesGames(i, inRound(i)) && LeavesGames(j, inRound(j))) {
                    edges.push_back({PairWeight(i, j, round, bBlock), i, j});
                }
            }
        }
        std::ranges::sort(edges, std::ranges::greater{}, &Edge::fWeight);
        // A day has places for so many games.
        int nSecondHalfGames = static_cast<int>(
            std::ranges::count_if(series, [](const Series& one) { return one.iStart + one.nGames > HALF; }));
        for (const Edge& edge : edges) {
            if (!abFree[edge.i] || !abFree[edge.j] || nSecondHalfGames >= GAMES_PER_DAY) {
                continue;
            }
            ++nSecondHalfGames;
            for (const int i : {edge.i, edge.j}) {
                abFree[i] = false;
                if (aiSeries[i] >= 0) {
                    series[aiSeries[i]].iStart = 0;
                    series[aiSeries[i]].bShared = true;
                }
            }
            series.push_back({.i = edge.i, .j = edge.j, .iStart = HALF, .nGames = HALF, .bShared = true});
        }
    }

    /// A club left without a partner in a round of four days plays two games against one of a pair, whose partner
    /// has the other two days against him: three clubs share a day's two places.
    bool ShareSeries(int x, std::vector<Series>& series, const Round& round, bool bBlock) const
    {
        constexpr int HALF = 2;
        if (round.nDays != 2 * HALF) {
            return false;
        }
        // The share with the fewest faults: better a day off too many than a club idle all round.
        Series* pBest = nullptr;
        int yBest = -1, zBest = -1, iStartBest = 0, nLeastFaults = 1 << 20;
        for (Series& shared : series) {
            if (shared.bShared) {
                continue;
            }
            for (const auto& [y, z] : {std::pair{shared.i, shared.j}, std::pair{shared.j, shared.i}}) {
                if (!MayMeet(x, y, round, bBlock || bShareAcross) || !LeavesSeries(x, y, HALF) ||
                    !LeavesSeries(y, z, HALF) || !LeavesGames(y, 2 * HALF)) {
                    continue;
                }
                for (const int iStartX : {0, HALF}) {
                    // The club shared plays four games, the other two: the one behind is shared.
                    const int nFaultsHere = LONGEST_SERIES * MAX_TEAMS *
                                                (StartFaults(x, round, iStartX, HALF) +
                                                 StartFaults(z, round, HALF - iStartX, HALF) + MustRest(y, round)) +
                                            state[z].nLeft - state[y].nLeft;
                    if (nFaultsHere < nLeastFaults) {
                        nLeastFaults = nFaultsHere;
                        pBest = &shared;
                        yBest = y;
                        zBest = z;
                        iStartBest = iStartX;
                    }
                }
            }
        }
        if (!pBest) {
            return false;
        }
        *pBest = {.i = yBest, .j = zBest, .iStart = HALF - iStartBest, .nGames = HALF, .bShared = true};
        series.push_back({.i = x, .j = yBest, .iStart = iStartBest, .nGames = HALF, .bShared = true});
        return true;
    }

    void LayRound(const Round& round, bool bBlock)
    {
        for (int i = 0; i < n; ++i) {
            anSeriesLeft[i] = 0;
            for (int j = 0; j < n; ++j) {
                anSeriesLeft[i] += SeriesLeft(i, j);
            }
        }
        std::vector<Series> series;
        std::array<bool, MAX_TEAMS> abPaired{};
        for (const auto& [i, j] : PairClubs(round, bBlock)) {
            const int nPlayed = SeriesLength(i, j, round);
            series.push_back({.i = i, .j = j, .iStart = ChooseStart({i, j}, round, nPlayed), .nGames = nPlayed});
            abPaired[i] = abPaired[j] = true;
        }
        PairSecondHalves(series, round, bBlock);
        for (const Series& one : series) {
            abPaired[one.i] = abPaired[one.j] = true;
        }
        for (int x = 0; x < n; ++x) {
            if (!abPaired[x] && state[x].nLeft > 0 && ShareSeries(x, series, round, bBlock)) {
                abPaired[x] = true;
            }
        }
        std::array<std::array<bool, LONGEST_SERIES + 1>, MAX_TEAMS> abPlays{};
        for (int i = 0; i < n; ++i) {
            for (int iDay = 0; iDay < anCarried[i]; ++iDay) {
                abPlays[i][iDay] = true;
            }
            anCarried[i] = 0;
        }
        for (const Series& one : series) {
            PlaceSeries(one, round);
            for (int iDay = one.iStart; iDay < one.iStart + one.nGames; ++iDay) {
                if (iDay < round.nDays) {
                    abPlays[one.i][iDay] = abPlays[one.j][iDay] = true;
                } else {
                    anCarried[one.i] = anCarried[one.j] = iDay - round.nDays + 1;
                }
            }
        }
        for (int i = 0; i < n; ++i) {
            ClubState& club = state[i];
            for (int iDay = 0; iDay < round.nDays; ++iDay) {
                const bool bPlays = iDay < LONGEST_SERIES + 1 && abPlays[i][iDay];
                club.nDaysOn = bPlays ? club.nDaysOn + 1 : 0;
                club.nDaysOff = bPlays ? 0 : club.nDaysOff + 1;
                nFaults += club.nLeft > 0 && (club.nDaysOff > MOST_DAYS_OFF || club.nDaysOn > MOST_DAYS_ON);
            }
            for (int iDay = 0; iDay < round.nIdleAfter; ++iDay) {
                club.nDaysOn = 0;
                ++club.nDaysOff;
                nFaults += club.nLeft > 0 && club.nDaysOff > MOST_DAYS_OFF;
            }
        }
        nFaults += IsLate(round) && !series.empty();
    }

    /// The home club: the one with fewer home games against the other, else the one longer on the road, else the one
    /// with fewer home games.
    bool FirstHosts(int i, int j) const
    {
        const int iPairLean = homeGames[i][j] - homeGames[j][i];
        if (aiLastMet[i][j] == iRoundNow - 1) {
            return aiLastHost[i][j] != i;
        }
        if (std::abs(iPairLean) >= SHORTEST_SERIES) {
            return iPairLean < 0;
        }
        const int iHomeLean = (state[i].nHome - state[i].nPlaced / 2) - (state[j].nHome - state[j].nPlaced / 2);
        if (std::abs(iHomeLean) >= LONGEST_SERIES) {
            return iHomeLean < 0;
        }
        if (state[i].iTrip != state[j].iTrip) {
            return state[i].iTrip < state[j].iTrip;
        }
        if (iHomeLean != 0) {
            return iHomeLean < 0;
        }
        return RANDOM_Chance(RANDOM_PLAY, 0.5f);
    }

    void PlaceSeries(const Series& one, const Round& round)
    {
        const bool bFirstHosts = FirstHosts(one.i, one.j);
        const int iHome = bFirstHosts ? one.i : one.j;
        const int iVisitors = bFirstHosts ? one.j : one.i;
        for (int iGame = 0; iGame < one.nGames; ++iGame) {
            const int iDay = round.iFirstDay + one.iStart + iGame;
            Place(iDay, anSlotsUsed[iDay]++, iHome, iVisitors, iGame == one.nGames - 1);
        }
        aiLastMet[one.i][one.j] = aiLastMet[one.j][one.i] = iRoundNow;
        aiLastHost[one.i][one.j] = aiLastHost[one.j][one.i] = iHome;
        left[one.i][one.j] -= one.nGames;
        left[one.j][one.i] -= one.nGames;
        homeGames[iHome][iVisitors] += one.nGames;
        state[iHome].nHome += one.nGames;
        state[iHome].iTrip = std::max(0, state[iHome].iTrip) + 1;
        state[iVisitors].iTrip = std::min(0, state[iVisitors].iTrip) - 1;
        for (const int i : {one.i, one.j}) {
            state[i].nLeft -= one.nGames;
            state[i].nPlaced += one.nGames;
            state[i].nInterleagueLeft -= IsInterleague(one.i, one.j) ? one.nGames : 0;
        }
    }

    void PlaceAllStarGame(int iDay) { PlaceAllStars(season, iDay); }

    void Place(int iDay, int iSlot, int iHome, int iVisitors, bool bGetawayDay)
    {
        PlaceGame(season, {iDay, iSlot, iWeekday}, clubs[iHome].iTeam, clubs[iVisitors].iTeam, bGetawayDay);
    }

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

/// A season too short for rounds, in which pairs meet only once or twice, is laid day by day: each day the free clubs
/// meet the free clubs they have waited longest for, every pair in series of its planned games, and a single game
/// only for a pair that meets once. The All-Star break then goes between series, where half the games are played.
class DailyLayout {
public:
    DailyLayout(SeasonRecord& seasonIn, std::span<const Club> clubList, const PairCounts& planned, bool bAllStarIn)
        : season(seasonIn), clubs(clubList), left(planned), n(static_cast<int>(clubList.size())), bAllStar(bAllStarIn)
    {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                seriesLeft[i][j] = (planned[i][j] + LONGEST_SERIES - 1) / LONGEST_SERIES;
                state[i].nLeft += planned[i][j];
                state[i].nUnplayed += planned[i][j];
                nTotal += i < j ? planned[i][j] : 0;
            }
        }
    }

    /// Lays every game; the number of faults, or -1 when the games don't fit before the days kept for tie-breakers.
    int Lay()
    {
        const int iLastDay = LAST_GAME_DAY - (bAllStar ? ALL_STAR_BREAK_DAYS : 0);
        std::vector<int> anPlayedBefore;
        std::vector<bool> abRunsOn; ///< Whether a series runs on into the day from the one before.
        int nPlayed = 0;
        int nFaults = 0;
        int iDay = 0;
        for (; nPlayed < nTotal; ++iDay) {
            if (iDay > iLastDay) {
                return -1;
            }
            anPlayedBefore.push_back(nPlayed);
            abRunsOn.push_back(std::ranges::any_of(state.begin(), state.begin() + n, [&](const DailyState& club) {
                return club.iSeriesStart < iDay && club.iBusyUntil >= iDay;
            }));
            StartSeries(iDay, iLastDay);
            nPlayed += anSlotsUsed[iDay];
            for (int i = 0; i < n; ++i) {
                DailyState& club = state[i];
                const bool bPlays = club.iBusyUntil >= iDay;
                club.nUnplayed -= bPlays ? 1 : 0;
                club.nDaysOn = bPlays ? club.nDaysOn + 1 : 0;
                club.nDaysOff = bPlays ? 0 : club.nDaysOff + 1;
                nFaults += club.nUnplayed > 0 && (club.nDaysOff > MOST_DAYS_OFF || club.nDaysOn > MOST_DAYS_ON);
            }
        }
        anPlayedBefore.push_back(nPlayed);
        abRunsOn.push_back(false);
        Write(bAllStar ? BreakDay(anPlayedBefore, abRunsOn) : -1);
        return nFaults;
    }

private:
    struct DailyState {
        int nLeft = 0;     ///< Games not yet given a day.
        int nUnplayed = 0; ///< Games after the day laid.
        int nDaysOff = 0;
        int nDaysOn = 0;
        int nHome = 0;
        int iFirstDay = -1;
        int iSeriesStart = -1;
        int iBusyUntil = -1; ///< The last day of its series.
        int iLastOpponent = -1;
    };

    struct DayGame {
        int iDay;
        int iHome;
        int iVisitors;
        bool bGetawayDay;
    };

    void StartSeries(int iDay, int iLastDay)
    {
        const auto isFree = [&](int i) { return state[i].iBusyUntil < iDay && state[i].nLeft > 0; };
        struct Edge {
            float fWeight;
            int i;
            int j;
        };
        std::vector<Edge> edges;
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                const int nLength = NextSeries(i, j);
                if (!isFree(i) || !isFree(j) || nLength == 0 || iDay + nLength - 1 > iLastDay ||
                    std::max(state[i].nDaysOn, state[j].nDaysOn) + nLength > MOST_DAYS_ON) {
                    continue;
                }
                const float fWeight = IDLE_PULL * static_cast<float>(state[i].nDaysOff + state[j].nDaysOff) +
                                      static_cast<float>(state[i].nLeft + state[j].nLeft) -
                                      (state[i].iLastOpponent == j ? REMATCH_PUSH : 0.0f) +
                                      2.0f * RANDOM_Uniform(RANDOM_PLAY);
                edges.push_back({fWeight, i, j});
            }
        }
        std::ranges::sort(edges, std::ranges::greater{}, &Edge::fWeight);
        for (const Edge& edge : edges) {
            if (isFree(edge.i) && isFree(edge.j) && anSlotsUsed[iDay] < GAMES_PER_DAY) {
                Start(iDay, edge.i, edge.j);
            }
        }
    }

    /// The pair's series are as even as can be: a pair that meets five times plays three games, then two.
    int NextSeries(int i, int j) const
    {
        return seriesLeft[i][j] > 0 ? (left[i][j] + seriesLeft[i][j] - 1) / seriesLeft[i][j] : 0;
    }

    /// The club with fewer home games against the other hosts, else the one with fewer home games.
    void Start(int iDay, int i, int j)
    {
        const int nLength = NextSeries(i, j);
        const int iPairLean = homeGames[i][j] - homeGames[j][i];
        const int iHomeLean = state[i].nHome - state[j].nHome;
        const bool bFirstHosts = iPairLean != 0   ? iPairLean < 0
                                 : iHomeLean != 0 ? iHomeLean < 0
                                                  : RANDOM_Chance(RANDOM_PLAY, 0.5f);
        const int iHome = bFirstHosts ? i : j;
        const int iVisitors = bFirstHosts ? j : i;
        for (int iGame = 0; iGame < nLength; ++iGame) {
            ++anSlotsUsed[iDay + iGame];
            games.push_back({iDay + iGame, iHome, iVisitors, iGame == nLength - 1});
        }
        homeGames[iHome][iVisitors] += nLength;
        state[iHome].nHome += nLength;
        left[i][j] -= nLength;
        left[j][i] -= nLength;
        --seriesLeft[i][j];
        --seriesLeft[j][i];
        for (const auto& [x, y] : {std::pair{i, j}, std::pair{j, i}}) {
            state[x].nLeft -= nLength;
            state[x].iFirstDay = state[x].iFirstDay < 0 ? iDay : state[x].iFirstDay;
            state[x].iSeriesStart = iDay;
            state[x].iBusyUntil = iDay + nLength - 1;
            state[x].iLastOpponent = y;
        }
    }

    /// The first day of the break: after every club's first game, between days that no series spans, where the
    /// played games come nearest half.
    int BreakDay(std::span<const int> anPlayedBefore, const std::vector<bool>& abRunsOn) const
    {
        int iBest = static_cast<int>(anPlayedBefore.size()) - 1;
        const int iEarliest =
            1 + std::ranges::max(std::span(state).first(n), std::less{}, &DailyState::iFirstDay).iFirstDay;
        for (int iDay = std::max(1, iEarliest); iDay < std::ssize(anPlayedBefore); ++iDay) {
            const auto distance = [&](int iAt) { return std::abs(2 * anPlayedBefore[iAt] - nTotal); };
            if (!abRunsOn[iDay] && distance(iDay) < distance(iBest)) {
                iBest = iDay;
            }
        }
        return iBest;
    }

    void Write(int iBreakStart)
    {
        std::array<int, SCHEDULE_DAYS> anSlots{};
        const int iWeekday = FirstWeekday(season.iYear);
        for (const DayGame& game : games) {
            const int iDay = iBreakStart >= 0 && game.iDay >= iBreakStart ? game.iDay + ALL_STAR_BREAK_DAYS : game.iDay;
            PlaceGame(season, {iDay, anSlots[iDay]++, iWeekday}, clubs[game.iHome].iTeam, clubs[game.iVisitors].iTeam,
                      game.bGetawayDay);
        }
        if (iBreakStart >= 0) {
            PlaceAllStars(season, iBreakStart + ALL_STAR_BREAK_DAYS / 2);
        }
    }

    SeasonRecord& season;
    std::span<const Club> clubs;
    PairCounts left;
    PairCounts seriesLeft{};
    PairCounts homeGames{};
    int n;
    bool bAllStar;
    int nTotal = 0;
    std::array<DailyState, MAX_TEAMS> state{};
    std::array<int, SCHEDULE_DAYS> anSlotsUsed{};
    std::vector<DayGame> games;
};

void ClearSchedule(SeasonRecord& season)
{
    for (auto& day : season.aSchedule) {
        for (ScheduleGame& game : day) {
            game = {};
            game.iDayNight = TIME_NIGHT;
        }
    }
}

} // namespace

int Schedule_GetMaxGames(const SeasonRecord* pSeason, int iInterleagueMode, bool bAllStar)
{
    const std::vector<Club> clubs = CountedClubs(*pSeason);
    float fShare = LEAST_OFF_DAY_SHARE;
    for (int iLeague = 0; iLeague < 2; ++iLeague) {
        const auto nLeague = CountLeague(clubs, iLeague);
        if (iInterleagueMode != INTERLEAGUE_NONE) {
            fShare = std::max(fShare, OffDayShare(nLeague));
            continue;
        }
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; ++iDivision) {
            const auto nDivision = std::ranges::count_if(
                clubs, [&](const Club& c) { return c.iLeague == iLeague && c.iDivision == iDivision; });
            fShare = std::max(fShare, OffDayShare(static_cast<int>(nDivision)));
        }
    }
    const int nGames = static_cast<int>(GAME_DAYS / fShare) - (bAllStar ? ALL_STAR_BREAK_DAYS : 0);
    return std::min(nGames, MOST_GAMES);
}

int Schedule_CountInterleagueGames(const SeasonRecord* pSeason, int nLength)
{
    const std::vector<Club> clubs = CountedClubs(*pSeason);
    const int nA = CountLeague(clubs, 0);
    const int nB = CountLeague(clubs, 1);
    const int b = std::max(nA, nB);
    const int c = std::min(nA, nB);
    if (c == 0) {
        return 0;
    }
    int d = b;
    while (d % c != 0) {
        d += b;
    }
    if (nLength < 3 * d / c) {
        return 0;
    }
    int f = 1;
    while ((d * (f + 1)) / c * 8 < nLength) {
        ++f;
    }
    return d * f;
}

bool Schedule_Generate(SeasonRecord* pSeason, int iInterleagueMode, bool bInterleagueGames, bool bAllStar)
{
    const std::vector<Club> clubs = CountedClubs(*pSeason);
    const int nLength = pSeason->options.nGames;
    const bool bTwoLeagues = std::ranges::any_of(clubs, [&](const Club& c) { return c.iLeague != clubs[0].iLeague; });
    const bool bInterleague = bInterleagueGames && iInterleagueMode != INTERLEAGUE_NONE && bTwoLeagues;
    const int nInterleague = bInterleague ? Schedule_CountInterleagueGames(pSeason, nLength) : 0;
    // The first schedule without a fault is taken, else the one with the fewest.
    const std::span days(&pSeason->aSchedule[0][0], SCHEDULE_DAYS * GAMES_PER_DAY);
    std::vector<ScheduleGame> best;
    int nBestFaults = 0;
    for (int iAttempt = 0; iAttempt < ATTEMPTS; ++iAttempt) {
        ClearSchedule(*pSeason);
        if (clubs.size() < 2 || nLength < 1) {
            return false;
        }
        PairCounts counts;
        PairPlanner pairs(clubs, nLength, iInterleagueMode, nInterleague);
        if (!pairs.Plan(counts)) {
            continue;
        }
        int nFaults = SeasonLayout(*pSeason, clubs, counts, nLength, bAllStar && bTwoLeagues).Lay();
        if (nFaults < 0) {
            ClearSchedule(*pSeason);
            nFaults = DailyLayout(*pSeason, clubs, counts, bAllStar && bTwoLeagues).Lay();
        }
        if (nFaults < 0 || (!best.empty() && nFaults >= nBestFaults)) {
            continue;
        }
        best.assign(days.begin(), days.end());
        nBestFaults = nFaults;
        if (nFaults == 0) {
            break;
        }
    }
    if (best.empty()) {
        ClearSchedule(*pSeason);
        return false;
    }
    std::ranges::copy(best, days.begin());
    pSeason->cur_day = 0;
    pSeason->trade_deadline_day = Season_GetTradeDeadlineDay();
    return true;
}

int Season_GetTradeDeadlineDay()
{
    const int nGames = g_season.options.nGames;
    return nGames == MOST_GAMES ? DEADLINE_162 : static_cast<int>(DEADLINE_SHARE * nGames);
}
