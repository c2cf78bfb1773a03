/*
 * Works out from the team table which season lengths can be scheduled, and passes accepted
 * settings on to the schedule maker. The team counts decide whether only even lengths are
 * possible, and that rule shapes both the shortest and the longest length that
 * Shell_GenerateSchedule tests a request against. The answers are computed from g_season at each
 * call, so they follow any change to its teams.
 */
#include "shell/lineups/LeagueChecks.h"

#include "league/GameRecord.h"
#include "league/Schedule.h"
#include "league/SeasonRecord.h"

#include <string_view>

namespace {

bool IsCounted(const TeamRecord& team)
{
    return team.iKey != NO_TEAM;
}

int CountedSlots()
{
    // A custom league may use the whole table; otherwise only the first NUM_CLUBS entries are
    // looked at.
    return g_pGame->bCustomLeague ? MAX_TEAMS : NUM_CLUBS;
}

bool EvenLengthsOnly(const char* pszInterleague)
{
    // One odd league is enough, whatever the interleague setting; the division test adds something
    // only for "None".
    return Shell_CountLeagueTeams(LEAGUE_AMERICAN) % 2 != 0 || Shell_CountLeagueTeams(LEAGUE_NATIONAL) % 2 != 0 ||
           Shell_HasOddDivision(pszInterleague) != 0;
}

int LengthLimit(const char* pszInterleague, int bAllStar)
{
    const int nMax = Schedule_GetMaxGames(&g_season, Shell_InterleagueMode(pszInterleague), bAllStar != 0);
    // A maximum of 161 becomes 160 when only even lengths are possible.
    return EvenLengthsOnly(pszInterleague) && nMax % 2 != 0 ? nMax - 1 : nMax;
}

} // namespace

int Shell_InterleagueMode(const char* pszInterleague)
{
    const std::string_view text = pszInterleague ? pszInterleague : "";
    if (text == "None") {
        return INTERLEAGUE_NONE;
    }
    return text == "Favor Interdivision" ? INTERLEAGUE_FAVOR_INTERDIVISION : INTERLEAGUE_EVEN;
}

int Shell_CountLeagueTeams(int iLeague)
{
    int nTeams = 0;
    for (int iTeam = 0; iTeam < CountedSlots(); ++iTeam) {
        nTeams += IsCounted(g_season.aTeams[iTeam]) && g_season.aTeams[iTeam].iLeague == iLeague;
    }
    return nTeams;
}

int Shell_CountDivisionTeams(int iLeague, int iDivision)
{
    int nTeams = 0;
    for (int iTeam = 0; iTeam < CountedSlots(); ++iTeam) {
        const TeamRecord& team = g_season.aTeams[iTeam];
        nTeams += IsCounted(team) && team.iLeague == iLeague && team.iDivision == iDivision;
    }
    return nTeams;
}

int Shell_HasOddDivision(const char* pszInterleague)
{
    if (Shell_InterleagueMode(pszInterleague) != INTERLEAGUE_NONE) {
        return 0;
    }
    for (const int iLeague : {LEAGUE_AMERICAN, LEAGUE_NATIONAL}) {
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; ++iDivision) {
            if (Shell_CountDivisionTeams(iLeague, iDivision) % 2 != 0) {
                return 1;
            }
        }
    }
    return 0;
}

int Shell_CheckScheduleSetup(const char* pszInterleague)
{
    return EvenLengthsOnly(pszInterleague) ? 2 : 1;
}

int Shell_GetScheduleLengthLimit(const char* pszInterleague, int bAllStar)
{
    return LengthLimit(pszInterleague, bAllStar);
}

int Shell_GenerateSchedule(int nLength, const char* pszInterleague, int nInterleagueGames, int bAllStar)
{
    const int nMax = LengthLimit(pszInterleague, bAllStar);
    if (nLength < Shell_CheckScheduleSetup(pszInterleague) || nLength > nMax) {
        return SCHEDULE_LENGTH_OUT_OF_RANGE;
    }
    // Only lengths within the limits get here: 81 is refused as odd, while 1 has already failed
    // against the minimum of 2.
    if (EvenLengthsOnly(pszInterleague) && nLength % 2 != 0) {
        return SCHEDULE_ODD_LENGTH;
    }
    // Written only after both checks, so a refused request leaves the season untouched.
    // Schedule_Generate is passed no length, so this must come before it.
    g_season.options.nGames = nLength;
    g_season.trade_deadline_day = Season_GetTradeDeadlineDay();
    const bool bMade =
        Schedule_Generate(&g_season, Shell_InterleagueMode(pszInterleague), nInterleagueGames != 0, bAllStar != 0);
    return bMade ? SCHEDULE_GENERATED : SCHEDULE_FAILED;
}

int Shell_CheckInterleagueAllowed(int nLength)
{
    const bool bNone = Schedule_CountInterleagueGames(&g_season, nLength) == 0 || g_season.num_leagues < 2;
    return bNone ? SCHEDULE_NO_INTERLEAGUE : SCHEDULE_INTERLEAGUE_ALLOWED;
}

int Shell_CheckAllStarAllowed(int nLength)
{
    return nLength == 1 || g_season.num_leagues < 2 ? SCHEDULE_NO_ALL_STAR : SCHEDULE_ALL_STAR_ALLOWED;
}
