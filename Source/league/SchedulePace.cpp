// How long a series is: as long as the round's plan says, else as long as keeps both clubs on the pace that ends
// their season on the day it aims at, with a day off after two weeks of games and never a single game left over.
#include "base/Random.h"
#include "league/ScheduleSeries.h"

#include <algorithm>

namespace {

/// A club is given a day off soon after two weeks of games.
constexpr int DAYS_ON_BEFORE_REST = 16;

} // namespace

int SeasonLayout::FirstSeriesLength(int i, int j, int nFrom, int nTo) const
{
    for (int nTry = nFrom; nTry <= nTo; ++nTry) {
        if (LeavesSeries(i, j, nTry)) {
            return nTry;
        }
    }
    return NO_SERIES;
}

bool SeasonLayout::LeavesSeries(int i, int j, int nPlayed) const
{
    return nPlayed <= Room(i, j) && state[i].nLeft - nPlayed != 1 && state[j].nLeft - nPlayed != 1;
}

int SeasonLayout::MostGames(int i, int j, const Round& round) const
{
    const bool bRest = MustRest(i, round) || MustRest(j, round);
    return std::min(bRest ? round.nDays - 1 : round.nDays, LONGEST_SERIES);
}

bool SeasonLayout::FitsPace(int i, int j, const Round& round) const
{
    const int nCapacity = anCapacityAfter[iRoundNow];
    const int nMostInRound = std::min(round.nDays, LONGEST_SERIES);
    if (IsBeyondAim(round) || state[i].nLeft - nCapacity > nMostInRound || state[j].nLeft - nCapacity > nMostInRound) {
        return true;
    }
    const int nLeast = std::max({SHORTEST_SERIES, state[i].nLeft - nCapacity, state[j].nLeft - nCapacity});
    return FirstSeriesLength(i, j, nLeast, MostGames(i, j, round)) != NO_SERIES;
}

int SeasonLayout::SeriesLength(int i, int j, const Round& round) const
{
    const int nMost = MostGames(i, j, round);
    // Clubs that play alike rest alike; where some are left over, each takes the day off he needs.
    const int nPlanned = bWeekly ? anRoundGames[iRoundNow] : std::min(nMost, anRoundGames[iRoundNow]);
    if (!IsBeyondAim(round) && nPlanned >= SHORTEST_SERIES && LeavesSeries(i, j, nPlanned)) {
        return nPlanned;
    }
    const int nLength = PacedLength(i, j, round, nMost);
    for (const int nTry : {nLength, nLength + 1, nLength - 1, nLength + 2, nLength - 2}) {
        if (nTry >= SHORTEST_SERIES && nTry <= nMost && LeavesSeries(i, j, nTry)) {
            return nTry;
        }
    }
    // Rather than leave a single game, the pair plays on past the round's end, or without a day off, but never
    // into the days kept for tie-breakers, nor beyond the longest run of days a club may play.
    const int nLongest = std::min({LONGEST_SERIES, LAST_GAME_DAY + 1 - round.iFirstDay,
                                   MOST_DAYS_ON - std::max(state[i].nDaysOn, state[j].nDaysOn)});
    if (const int nLonger = FirstSeriesLength(i, j, nMost + 1, nLongest); nLonger != NO_SERIES) {
        return nLonger;
    }
    if (const int nShorter = FirstSeriesLength(i, j, SHORTEST_SERIES, nMost); nShorter != NO_SERIES) {
        return nShorter;
    }
    return std::min(Room(i, j), nMost);
}

int SeasonLayout::PacedLength(int i, int j, const Round& round, int nMost) const
{
    // The pair keeps the pace of both clubs, or of the one that is behind it.
    const bool bBehind = DaysOffLeft(i, round) < 0 || DaysOffLeft(j, round) < 0;
    const float fWanted = bBehind ? std::max(Pace(i, round), Pace(j, round)) : 0.5f * (Pace(i, round) + Pace(j, round));
    int nLength = static_cast<int>(fWanted);
    nLength += RANDOM_Uniform(RANDOM_PLAY) <= fWanted - static_cast<float>(nLength) ? 1 : 0;
    // A club with more games left than the later rounds can hold plays them now, and one with few left keeps
    // enough for a series in each of them.
    const int nCapacity = anCapacityAfter[iRoundNow];
    const int nLeast = SHORTEST_SERIES * anRoundsAfter[iRoundNow];
    nLength = std::min({nLength, state[i].nLeft - nLeast, state[j].nLeft - nLeast});
    nLength = std::max({nLength, state[i].nLeft - nCapacity, state[j].nLeft - nCapacity});
    return std::clamp(nLength, SHORTEST_SERIES, std::max(SHORTEST_SERIES, nMost));
}

bool SeasonLayout::MustRest(int i, const Round& round) const
{
    const int nDaysOn = state[i].nDaysOn;
    const bool bSoon = nDaysOn >= DAYS_ON_BEFORE_REST && !IsBeyondAim(round) && DaysOffLeft(i, round) > 0;
    return round.nDays > SHORTEST_SERIES && (nDaysOn + round.nDays > MOST_DAYS_ON || bSoon);
}

int SeasonLayout::DaysOffLeft(int i, const Round& round) const
{
    return std::min(round.nDays, LONGEST_SERIES) + anCapacityAfter[iRoundNow] - state[i].nLeft;
}

float SeasonLayout::Pace(int i, const Round& round) const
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
