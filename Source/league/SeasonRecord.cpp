/*
 * Holds the one season, g_season, and answers common questions about it: club names, who manages,
 * division bounds, streaks, playoff series and dates. Some functions read the record they are
 * given, while the streak, the human clubs and the division bounds always come from g_season.
 * Dates count from 0 inside, except in Season_DaysInMonth, whose months start at 1.
 */
#include "league/SeasonRecord.h"

#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"

#include <algorithm>

namespace {

// Pairs of first and last club, both included: k = 4 and 5 give 10 and 13, the four clubs of
// division 2.
constexpr int STANDARD_DIVISION_BOUNDS[] = {0, 4, 5, 9, 10, 13, 14, 18, 19, 24, 25, 29};
constexpr int ABSENT_DIVISION_BOUNDS[] = {-1, -2};

/// The season's dates are all after February, which keeps its 28 days here.
constexpr int MONTH_DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr const char* SHORT_MONTH_NAMES[] = {"Jan",  "Feb", "March", "April", "May", "June",
                                             "July", "Aug", "Sept",  "Oct",   "Nov", "Dec"};
constexpr int OPENING_MONTH = 3; ///< April, counted from 0.

bool IsHumanTeam(const TeamRecord& team)
{
    return team.iManagedBy == MANAGED_BY_HUMAN;
}

// Only the first num_teams records, so the All-Star teams are never searched or counted.
std::span<const TeamRecord> SeasonTeams()
{
    return std::span(g_season.aTeams).first(g_season.num_teams);
}

} // namespace

SeasonRecord g_season;
bool season_changed = false;

void Season_Free(SeasonRecord* pSeason)
{
    // The player index is emptied before the whole record is replaced by one with its default
    // values.
    Season_FreePlayerIndex(pSeason);
    *pSeason = SeasonRecord();
}

void Season_AddNewsItem(SeasonRecord* pSeason, const NewsItem& item)
{
    pSeason->news.push_back(item);
}

std::string Season_ClubName(const SeasonRecord& season, int iTeam, std::size_t nMostChars)
{
    if (iTeam < 0 || iTeam >= MAX_TEAMS)
        return {};
    std::vector<const TeamNames*> clubs;
    for (const TeamRecord& team : season.aTeams)
        if (team.iKey != NO_TEAM)
            clubs.push_back(&team.names);
    return Team_DistinctName(season.aTeams[iTeam].names, clubs, nMostChars);
}

std::string Season_SideName(const SeasonRecord& season, const GameRecord& game, int iSide, std::size_t nMostChars)
{
    const TeamBlock& side = game.aTeams[iSide];
    // The opponent's name comes from the game itself, so the two sides are told apart even if the
    // season's clubs have other names.
    std::vector<const TeamNames*> others = {&game.aTeams[NUM_SIDES - 1 - iSide].names};
    for (int iTeam = 0; iTeam < MAX_TEAMS; iTeam++)
        if (iTeam != side.iTeam && season.aTeams[iTeam].iKey != NO_TEAM)
            others.push_back(&season.aTeams[iTeam].names);
    return Team_DistinctName(side.names, others, nMostChars);
}

int Season_GetFirstHumanTeam()
{
    const auto teams = SeasonTeams();
    const auto found = std::ranges::find_if(teams, IsHumanTeam);
    return found == teams.end() ? NO_TEAM : static_cast<int>(found - teams.begin());
}

int Season_CountHumanTeams()
{
    return static_cast<int>(std::ranges::count_if(SeasonTeams(), IsHumanTeam));
}

int League_GetDivisionBound(int k)
{
    const bool bLast = k % 2 != 0;
    int iBound = ABSENT_DIVISION_BOUNDS[bLast];
    if (k < 0 || k >= std::ssize(STANDARD_DIVISION_BOUNDS))
        return iBound;
    if (!g_pGame->bCustomLeague)
        return STANDARD_DIVISION_BOUNDS[k];

    // In a custom league the clubs are searched: k = 7 asks for the last club of the National
    // League's division 0.
    const int iLeague = k / 2 < DIVISIONS_PER_LEAGUE ? LEAGUE_AMERICAN : LEAGUE_NATIONAL;
    const int iDivision = k / 2 % DIVISIONS_PER_LEAGUE;
    for (int iTeam = 0; iTeam < NUM_CLUBS; iTeam++) {
        const TeamRecord& team = g_season.aTeams[iTeam];
        // For a last bound every match overwrites the one before, so the highest index remains;
        // for a first bound only the first match is taken.
        if (team.iKey != NO_TEAM && team.iLeague == iLeague && team.iDivision == iDivision && (bLast || iBound < 0))
            iBound = iTeam;
    }
    return iBound;
}

int Season_GetTeamStreak(int iTeam)
{
    int nStreak = 0;
    // Goes back from the latest slot of the day, held within the schedule because cur_day may lie
    // beyond it.
    for (int iDay = std::min(g_season.cur_day, SCHEDULE_DAYS - 1); iDay >= 0; iDay--) {
        for (int iSlot = GAMES_PER_DAY - 1; iSlot >= 0; iSlot--) {
            const ScheduleGame& game = g_season.aSchedule[iDay][iSlot];
            if (!game.IsPlayed() || !game.Involves(iTeam))
                continue;
            const int iStep = game.Winner() == iTeam ? 1 : -1;
            // A result of the other sign ends the run: two wins found after a loss, going back,
            // return 2. At 0 the product is 0, so the first game found always counts.
            if (nStreak * iStep < 0)
                return nStreak;
            nStreak += iStep;
        }
    }
    return nStreak;
}

int Season_FindSeries(const SeasonRecord* pSeason, const ScheduleGame& match)
{
    // Either club may be at home. The match must name two clubs, since NO_TEAM would agree with an
    // empty day.
    const auto hasBothTeams = [&](const ScheduleGame& game) {
        return game.Involves(match.iHomeTeam) && game.Involves(match.iVisitingTeam);
    };
    for (int iSeries = 0; iSeries < NUM_PLAYOFF_SERIES; iSeries++) {
        const PlayoffSeries& series = pSeason->aSeries[iSeries];
        if (series.iStatus == SERIES_IN_PROGRESS && std::ranges::any_of(series.aDays, hasBothTeams))
            return iSeries;
    }
    return -1;
}

int Season_DaysInMonth(int iYear, int iMonth)
{
    if (iMonth < 1 || iMonth > std::ssize(MONTH_DAYS))
        return 0;
    // So February has 29 days in 2000 but 28 in 1900.
    const bool bLeapYear = iYear % 4 == 0 && (iYear % 100 != 0 || iYear % 400 == 0);
    return MONTH_DAYS[iMonth - 1] + (iMonth == 2 && bLeapYear);
}

std::string Season_FormatDate(int iMonth, int iDay, int iOffsetDays)
{
    if (iMonth < 0 || iMonth >= std::ssize(MONTH_DAYS) || iDay < 0 || iDay >= MONTH_DAYS[iMonth])
        return "";
    iDay += iOffsetDays;
    // An offset is not carried back into the month before.
    if (iDay < 0)
        return "";
    // April's day 1 moved on by 30 is 31; less April's 30 days that leaves day 1 of May, written
    // "May 2". December runs on into January.
    while (iDay >= MONTH_DAYS[iMonth]) {
        iDay -= MONTH_DAYS[iMonth];
        iMonth = (iMonth + 1) % std::ssize(MONTH_DAYS);
    }
    return Text_Format("%s %d", SHORT_MONTH_NAMES[iMonth], iDay + 1);
}

std::string Season_FormatDayDate(int iSeasonDay)
{
    // Starts from April 2 and one day less, so day 0 gives "April 1" and day 153 "Sept 1"; a
    // negative day gives an empty text.
    return Season_FormatDate(OPENING_MONTH, 1, iSeasonDay - 1);
}
