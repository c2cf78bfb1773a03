// The season's schedule as the set-up screens ask for it: the longest season a league allows, its interleague games,
// and the generation, which plans each pair's games, lays them in rounds of series, or day by day where the season is
// too short for rounds, and keeps the best of ten attempts.
#include "league/Schedule.h"

#include "league/ScheduleShared.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

/// A season is at most 162 games, and no longer than 189 days over the share of days off that its odd groups force,
/// or that every season takes.
constexpr int MOST_GAMES = 162;
constexpr int GAME_DAYS = 189;
constexpr float LEAST_OFF_DAY_SHARE = 1.125f;
/// Schedules tried before the generation gives up.
constexpr int ATTEMPTS = 10;
/// The last day of trades: August 1 in a full season, else the day that 64% of its games take.
constexpr int DEADLINE_162 = 122;
constexpr float DEADLINE_SHARE = 0.64f;

} // namespace

int Schedule_GetMaxGames(const SeasonRecord* pSeason, int iInterleagueMode, bool bAllStar)
{
    const std::vector<Club> clubs = Schedule_CountedClubs(*pSeason);
    float fShare = LEAST_OFF_DAY_SHARE;
    for (int iLeague = 0; iLeague < 2; ++iLeague) {
        const auto nLeague = Schedule_CountLeague(clubs, iLeague);
        if (iInterleagueMode != INTERLEAGUE_NONE) {
            fShare = std::max(fShare, Schedule_OffDayShare(nLeague));
            continue;
        }
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; ++iDivision) {
            const auto nDivision = std::ranges::count_if(
                clubs, [&](const Club& c) { return c.iLeague == iLeague && c.iDivision == iDivision; });
            fShare = std::max(fShare, Schedule_OffDayShare(static_cast<int>(nDivision)));
        }
    }
    const int nGames = static_cast<int>(GAME_DAYS / fShare) - (bAllStar ? ALL_STAR_BREAK_DAYS : 0);
    return std::min(nGames, MOST_GAMES);
}

int Schedule_CountInterleagueGames(const SeasonRecord* pSeason, int nLength)
{
    const std::vector<Club> clubs = Schedule_CountedClubs(*pSeason);
    const int nA = Schedule_CountLeague(clubs, 0);
    const int nB = Schedule_CountLeague(clubs, 1);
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
    const std::vector<Club> clubs = Schedule_CountedClubs(*pSeason);
    const int nLength = pSeason->options.nGames;
    const bool bTwoLeagues = std::ranges::any_of(clubs, [&](const Club& c) { return c.iLeague != clubs[0].iLeague; });
    const bool bInterleague = bInterleagueGames && iInterleagueMode != INTERLEAGUE_NONE && bTwoLeagues;
    const int nInterleague = bInterleague ? Schedule_CountInterleagueGames(pSeason, nLength) : 0;
    // The first schedule without a fault is taken, else the one with the fewest.
    const std::span days(&pSeason->aSchedule[0][0], SCHEDULE_DAYS * GAMES_PER_DAY);
    std::vector<ScheduleGame> best;
    int nBestFaults = 0;
    for (int iAttempt = 0; iAttempt < ATTEMPTS; ++iAttempt) {
        Schedule_ClearDaysFrom(*pSeason, 0);
        if (clubs.size() < 2 || nLength < 1) {
            return false;
        }
        PairCounts counts;
        if (!SchedulePairs_Plan(clubs, nLength, iInterleagueMode, nInterleague, counts)) {
            continue;
        }
        int nFaults = ScheduleSeries_Lay(*pSeason, clubs, counts, nLength, bAllStar && bTwoLeagues);
        if (nFaults < 0) {
            Schedule_ClearDaysFrom(*pSeason, 0);
            nFaults = ScheduleDaily_Lay(*pSeason, clubs, counts, bAllStar && bTwoLeagues);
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
        Schedule_ClearDaysFrom(*pSeason, 0);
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
