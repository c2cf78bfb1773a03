// The calendar of a season: April 1's weekday, the rounds of days that series are laid in around the All-Star
// break, and the games' places on the days.
#include "base/Random.h"
#include "league/ScheduleShared.h"

#include <algorithm>

namespace {

/// The days after the one the pace aims at are played in rounds of two, so that a club that has games left waits no
/// longer for an opponent.
constexpr int TAIL_ROUND_DAYS = 2;
/// How often a getaway day's game is played in the afternoon.
constexpr float GETAWAY_DAY_GAME_CHANCE = 0.4f;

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
    const int nDays = iEnd - iFirst;
    const int nRounds = std::max(1, nDays / FOUR_DAY_ROUND);
    const int nIdle = std::max(0, nDays - nRounds * FOUR_DAY_ROUND);
    const int nSpacing = nRounds / (nIdle + 1);
    int iDay = iFirst;
    for (int iRound = 0; iRound < nRounds; ++iRound) {
        const int nLength = std::min(FOUR_DAY_ROUND, iEnd - iDay);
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

} // namespace

int Schedule_FirstWeekday(int iYear)
{
    const int y = iYear > 0 ? iYear : 2001;
    // Zeller's congruence for April 1.
    const int k = y % 100;
    const int j = y / 100;
    const int h = (1 + 13 * (4 + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7; // 0 Saturday
    return (h + 6) % 7;
}

std::vector<Round> Schedule_MakeRounds(int iWeekday, int iBreakDay, int iTailDay, bool bWeekly)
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

void Schedule_PlaceAllStars(SeasonRecord& season, int iDay)
{
    const bool bNationalHome = season.iYear % 2 == 0;
    ScheduleGame& game = season.aSchedule[iDay][0];
    game.iHomeTeam = bNationalHome ? TEAM_NL_ALL_STARS : TEAM_AL_ALL_STARS;
    game.iVisitingTeam = bNationalHome ? TEAM_AL_ALL_STARS : TEAM_NL_ALL_STARS;
    game.iDayNight = TIME_NIGHT;
}

void Schedule_PlaceGame(SeasonRecord& season, const GamePlace& place, int iHomeTeam, int iVisitingTeam,
                        bool bGetawayDay)
{
    ScheduleGame& game = season.aSchedule[place.iDay][place.iSlot];
    game.iHomeTeam = iHomeTeam;
    game.iVisitingTeam = iVisitingTeam;
    // Sundays are played in the afternoon, and so are some getaway days.
    const bool bSunday = (place.iDay + place.iWeekday) % DAYS_A_WEEK == SUNDAY;
    game.iDayNight =
        bSunday || (bGetawayDay && RANDOM_Chance(RANDOM_PLAY, GETAWAY_DAY_GAME_CHANCE)) ? TIME_DAY : TIME_NIGHT;
}

void Schedule_ClearDaysFrom(SeasonRecord& season, int iFirstDay)
{
    for (int iDay = iFirstDay; iDay < SCHEDULE_DAYS; ++iDay) {
        for (ScheduleGame& game : season.aSchedule[iDay]) {
            game = {};
            game.iDayNight = TIME_NIGHT;
        }
    }
}
