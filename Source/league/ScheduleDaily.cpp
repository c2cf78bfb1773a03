// A season too short for rounds, laid day by day: the free clubs meet those they have waited longest for, each pair
// in series as even as its planned games allow, and the All-Star break goes where half the games are played.
#include "base/Random.h"
#include "league/ScheduleShared.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

/// A season in which pairs meet only once or twice: every pair plays in series of its planned games, and a single
/// game only when it meets once. The All-Star break goes between series.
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
                nFaults += Schedule_CountDay(club.nDaysOff, club.nDaysOn, bPlays, club.nUnplayed > 0);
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
        std::vector<PairChoice> choices;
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
                                      PAIR_JITTER * RANDOM_Uniform(RANDOM_PLAY);
                choices.push_back({fWeight, i, j});
            }
        }
        Schedule_SortPairChoices(choices);
        for (const PairChoice& choice : choices) {
            if (isFree(choice.i) && isFree(choice.j) && anSlotsUsed[iDay] < GAMES_PER_DAY) {
                Start(iDay, choice.i, choice.j);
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
                                                  : RANDOM_Chance(RANDOM_PLAY, COIN_TOSS);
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
        const int iWeekday = Schedule_FirstWeekday(season.iYear);
        for (const DayGame& game : games) {
            const int iDay = iBreakStart >= 0 && game.iDay >= iBreakStart ? game.iDay + ALL_STAR_BREAK_DAYS : game.iDay;
            Schedule_PlaceGame(season, {iDay, anSlots[iDay]++, iWeekday}, clubs[game.iHome].iTeam,
                               clubs[game.iVisitors].iTeam, game.bGetawayDay);
        }
        if (iBreakStart >= 0) {
            Schedule_PlaceAllStars(season, iBreakStart + ALL_STAR_BREAK_DAYS / 2);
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

} // namespace

int ScheduleDaily_Lay(SeasonRecord& season, std::span<const Club> clubs, const PairCounts& planned, bool bAllStar)
{
    return DailyLayout(season, clubs, planned, bAllStar).Lay();
}
