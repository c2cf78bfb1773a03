#include "league/Schedule.h"

#include "base/Random.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

namespace {

constexpr int MOST_GAMES = 162;
constexpr int GAME_DAYS = 189;
constexpr float LEAST_OFF_DAY_SHARE = 1.125f;
constexpr int ALL_STAR_BREAK_GAMES = 3;
constexpr int ATTEMPTS = 10;
/// Days after the last game that tie-breakers may take.
constexpr int TIE_BREAKER_DAYS = 3;
constexpr int LAST_GAME_DAY = SCHEDULE_DAYS - 1 - TIE_BREAKER_DAYS;
constexpr int SERIES_LENGTH = 3;
/// A division rival is met this many times as often as another club of the league.
constexpr float DIVISION_WEIGHT = 2.5f;
constexpr int DEADLINE_162 = 122;
constexpr float DEADLINE_SHARE = 0.64f;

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

/// How many games each pair plays, so that every club plays exactly its share. False when the structure can't give
/// every club the same number of games.
class PairPlanner {
public:
    PairPlanner(std::span<const Club> clubList, int nLength, int iModeIn, int nInterleague)
        : clubs(clubList), nGames(nLength), iMode(iModeIn), nInterleagueGames(nInterleague)
    {
    }

    bool Plan(PairCounts& counts)
    {
        counts = {};
        const int n = static_cast<int>(clubs.size());
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                const int nIdeal = std::min(IdealShare(i, j), IdealShare(j, i));
                counts[i][j] = counts[j][i] = nIdeal;
            }
        }
        for (int nPass = 0; nPass < 4 * n * n; ++nPass) {
            const int i = MostShort(counts);
            if (i < 0) {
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

    int IdealShare(int i, int j) const
    {
        if (!Allowed(i, j)) {
            return 0;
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
        return static_cast<int>(std::floor(nShare * PairWeight(clubs[i], clubs[j], iMode, true) / fTotal));
    }

    /// The leagues' games against each other are shared out among each league's clubs; a club with no rival in
    /// its own league plays nobody else.
    int InterleagueShare(int i) const
    {
        const auto nOwn = std::ranges::count(clubs, clubs[i].iLeague, &Club::iLeague);
        if (nOwn == std::ssize(clubs)) {
            return 0;
        }
        if (nOwn == 1) {
            return nGames;
        }
        return nInterleagueGames > 0 ? std::min(nGames, nInterleagueGames / static_cast<int>(nOwn)) : 0;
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

    /// One more game for club i: with another short club, or in place of a game between two others.
    bool Fill(PairCounts& counts, int i)
    {
        const int n = static_cast<int>(clubs.size());
        const int iStart = RANDOM_Index(RANDOM_PLAY, n);
        int jBest = -1;
        for (int step = 0; step < n; ++step) {
            const int j = (iStart + step) % n;
            if (Allowed(i, j) && Short(counts, j) > 0 && (jBest < 0 || counts[i][j] < counts[i][jBest])) {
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

    std::span<const Club> clubs;
    int nGames;
    int iMode;
    int nInterleagueGames;
};

/// Lays the planned games out day by day, in series.
class DayPlanner {
public:
    DayPlanner(SeasonRecord& seasonIn, std::span<const Club> clubList, PairCounts& countsIn, int nLength)
        : season(seasonIn), clubs(clubList), counts(countsIn), nGames(nLength)
    {
    }

    bool Lay(bool bAllStar)
    {
        const int n = static_cast<int>(clubs.size());
        std::array<Series, MAX_TEAMS> running{};
        for (auto& series : running) {
            series.iOpponent = -1;
        }
        std::array<std::array<int, MAX_TEAMS>, MAX_TEAMS> homeGames{};
        const int iAllStarDay = bAllStar ? AllStarDay() : -1;
        int nLeft = std::accumulate(&counts[0][0], &counts[0][0] + MAX_TEAMS * MAX_TEAMS, 0) / 2;
        for (int iDay = 0; iDay <= LAST_GAME_DAY && nLeft > 0; ++iDay) {
            if (iAllStarDay >= 0 && std::abs(iDay - iAllStarDay) <= 1) {
                if (iDay == iAllStarDay) {
                    PlaceAllStarGame(iDay);
                }
                continue;
            }
            std::array<bool, MAX_TEAMS> busy{};
            int iSlot = 0;
            // Series under way go on first.
            for (int i = 0; i < n; ++i) {
                Series& series = running[i];
                const int j = series.iOpponent;
                if (j < 0 || busy[i] || busy[j] || series.nLeft <= 0 || counts[i][j] <= 0 || iSlot >= GAMES_PER_DAY) {
                    continue;
                }
                const int iHome = series.bHome ? i : j;
                Place(iDay, iSlot++, iHome, iHome == i ? j : i, series.nLeft == 1);
                busy[i] = busy[j] = true;
                --counts[i][j];
                --counts[j][i];
                ++homeGames[iHome][iHome == i ? j : i];
                --nLeft;
                --running[i].nLeft;
                --running[j].nLeft;
            }
            // The others start new series, those with most to play first.
            for (const int i : ByUrgency()) {
                if (busy[i] || iSlot >= GAMES_PER_DAY || Remaining(i) == 0 || MayRest(i, iDay, iAllStarDay)) {
                    continue;
                }
                int jBest = -1;
                for (int j = 0; j < n; ++j) {
                    if (j != i && !busy[j] && counts[i][j] > 0 && j != running[i].iOpponent &&
                        (jBest < 0 || counts[i][j] > counts[i][jBest])) {
                        jBest = j;
                    }
                }
                if (jBest < 0) {
                    for (int j = 0; j < n; ++j) {
                        if (j != i && !busy[j] && counts[i][j] > 0) {
                            jBest = j;
                        }
                    }
                }
                if (jBest < 0) {
                    continue;
                }
                const int j = jBest;
                const int iPairLean = homeGames[i][j] - homeGames[j][i];
                const int iTotalLean = TotalHome(homeGames, i) - TotalHome(homeGames, j);
                const bool bHome = iPairLean != 0 ? iPairLean < 0 : iTotalLean <= 0;
                const int nSeries = std::min(SERIES_LENGTH, counts[i][j]);
                running[i] = {j, nSeries - 1, bHome};
                running[j] = {i, nSeries - 1, !bHome};
                const int iHome = bHome ? i : j;
                Place(iDay, iSlot++, iHome, bHome ? j : i, nSeries == 1);
                busy[i] = busy[j] = true;
                --counts[i][j];
                --counts[j][i];
                ++homeGames[iHome][bHome ? j : i];
                --nLeft;
            }
            for (int i = 0; i < n; ++i) {
                if (!busy[i]) {
                    running[i].nLeft = 0;
                }
            }
        }
        return nLeft == 0;
    }

private:
    struct Series {
        int iOpponent;
        int nLeft;
        bool bHome;
    };

    template <class Table>
    static int TotalHome(const Table& homeGames, int i)
    {
        return std::accumulate(homeGames[i].begin(), homeGames[i].end(), 0);
    }

    /// The clubs with most games left first, in random order among equals.
    std::vector<int> ByUrgency() const
    {
        const int n = static_cast<int>(clubs.size());
        std::vector<std::pair<int, int>> keys;
        keys.reserve(n);
        for (int i = 0; i < n; ++i) {
            const int iTieBreak = RANDOM_Index(RANDOM_PLAY, 64);
            keys.emplace_back(-Remaining(i) * 64 - iTieBreak, i);
        }
        std::ranges::sort(keys);
        std::vector<int> order;
        order.reserve(keys.size());
        for (const auto& key : keys) {
            order.push_back(key.second);
        }
        return order;
    }

    int Remaining(int i) const { return std::accumulate(counts[i].begin(), counts[i].begin() + std::ssize(clubs), 0); }

    /// A club ahead of the league's pace takes a day off now and then.
    bool MayRest(int i, int iDay, int iAllStarDay) const
    {
        const int nDaysLeft = LAST_GAME_DAY - iDay - (iAllStarDay > iDay ? ALL_STAR_BREAK_GAMES : 0);
        const float fPace = static_cast<float>(Remaining(i)) / static_cast<float>(std::max(1, nDaysLeft));
        return fPace < 0.8f && RANDOM_Chance(RANDOM_PLAY, 0.25f);
    }

    /// About the middle of the season: July 10 in a full one.
    int AllStarDay() const { return std::max(3, nGames * 100 / MOST_GAMES); }

    void PlaceAllStarGame(int iDay)
    {
        const bool bNationalHome = season.iYear % 2 == 0;
        ScheduleGame& game = season.aSchedule[iDay][0];
        game.iHomeTeam = bNationalHome ? TEAM_NL_ALL_STARS : TEAM_AL_ALL_STARS;
        game.iVisitingTeam = bNationalHome ? TEAM_AL_ALL_STARS : TEAM_NL_ALL_STARS;
        game.iDayNight = TIME_NIGHT;
    }

    void Place(int iDay, int iSlot, int iHome, int iVisitors, bool bGetawayDay)
    {
        ScheduleGame& game = season.aSchedule[iDay][iSlot];
        game.iHomeTeam = clubs[iHome].iTeam;
        game.iVisitingTeam = clubs[iVisitors].iTeam;
        // Sundays and getaway days are played in the afternoon.
        const bool bSunday = (iDay + FirstWeekday()) % 7 == 0;
        game.iDayNight = bSunday || (bGetawayDay && RANDOM_Chance(RANDOM_PLAY, 0.4f)) ? TIME_DAY : TIME_NIGHT;
    }

    /// April 1's weekday, Sunday 0.
    int FirstWeekday() const
    {
        const int y = season.iYear > 0 ? season.iYear : 2001;
        // Zeller's congruence for April 1.
        const int k = y % 100;
        const int j = y / 100;
        const int h = (1 + 13 * (4 + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7; // 0 Saturday
        return (h + 6) % 7;
    }

    SeasonRecord& season;
    std::span<const Club> clubs;
    PairCounts& counts;
    int nGames;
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
        const auto nLeague = std::ranges::count(clubs, iLeague, &Club::iLeague);
        if (iInterleagueMode != INTERLEAGUE_NONE) {
            fShare = std::max(fShare, OffDayShare(static_cast<int>(nLeague)));
            continue;
        }
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; ++iDivision) {
            const auto nDivision = std::ranges::count_if(
                clubs, [&](const Club& c) { return c.iLeague == iLeague && c.iDivision == iDivision; });
            fShare = std::max(fShare, OffDayShare(static_cast<int>(nDivision)));
        }
    }
    const int nGames = static_cast<int>(GAME_DAYS / fShare) - (bAllStar ? ALL_STAR_BREAK_GAMES : 0);
    return std::min(nGames, MOST_GAMES);
}

int Schedule_CountInterleagueGames(const SeasonRecord* pSeason, int nLength)
{
    const std::vector<Club> clubs = CountedClubs(*pSeason);
    const int nA = static_cast<int>(std::ranges::count(clubs, 0, &Club::iLeague));
    const int nB = static_cast<int>(std::ranges::count(clubs, 1, &Club::iLeague));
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
        DayPlanner days(*pSeason, clubs, counts, nLength);
        if (days.Lay(bAllStar && bTwoLeagues)) {
            pSeason->cur_day = 0;
            pSeason->trade_deadline_day = Season_GetTradeDeadlineDay();
            return true;
        }
    }
    ClearSchedule(*pSeason);
    return false;
}

int Season_GetTradeDeadlineDay()
{
    const int nGames = g_season.options.nGames;
    return nGames == MOST_GAMES ? DEADLINE_162 : static_cast<int>(DEADLINE_SHARE * nGames);
}
