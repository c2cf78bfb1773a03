// What a fan would find wrong with a club's days: more than two days off in a row, more than twenty days of games in
// a row, days off where a round allows none, and games after the planned last day.
#include "base/Random.h"
#include "league/ScheduleSeries.h"

namespace {

/// More faults than any start of a round can have.
constexpr int NO_START = 1 << 20;

} // namespace

bool Schedule_CountDay(int& nDaysOff, int& nDaysOn, bool bPlays, bool bGamesLeft)
{
    nDaysOn = bPlays ? nDaysOn + 1 : 0;
    nDaysOff = bPlays ? 0 : nDaysOff + 1;
    return bGamesLeft && (nDaysOff > MOST_DAYS_OFF || nDaysOn > MOST_DAYS_ON);
}

int SeasonLayout::StartFaults(int i, const Round& round, int iStart, int nPlayed) const
{
    const ClubState& club = state[i];
    const int nTrailing = round.nDays - iStart - nPlayed;
    int nFaultsHere = 0;
    nFaultsHere += iStart > round.nMostLeadingOff || club.nDaysOff + iStart > MOST_DAYS_OFF;
    nFaultsHere += nTrailing > round.nMostTrailingOff && club.nLeft > nPlayed;
    nFaultsHere += (iStart == 0 ? club.nDaysOn : 0) + nPlayed > MOST_DAYS_ON;
    return nFaultsHere;
}

int SeasonLayout::ChooseStart(std::initializer_list<int> clubsInSeries, const Round& round, int nPlayed) const
{
    std::array<int, LONGEST_SERIES + 2> aiFaultless{};
    int nFaultless = 0;
    int iLeastFaulty = 0;
    int nLeastFaults = NO_START;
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

void SeasonLayout::CountRoundFaults(const RoundPlays& abPlays, const Round& round, bool bAnySeries)
{
    for (int i = 0; i < n; ++i) {
        ClubState& club = state[i];
        for (int iDay = 0; iDay < round.nDays + round.nIdleAfter; ++iDay) {
            const bool bPlays = iDay < round.nDays && iDay < LONGEST_SERIES + 1 && abPlays[i][iDay];
            nFaults += Schedule_CountDay(club.nDaysOff, club.nDaysOn, bPlays, club.nLeft > 0);
        }
    }
    nFaults += IsLate(round) && bAnySeries;
}
