/*
 * Ranks the clubs, prints the standings and closes the regular season. Shell_SortStandings fills
 * standings_order and, when it sorts by division, division_leaders; the formatting functions read
 * both, so a wild card view relies on an earlier division sort of the same year.
 * Shell_CheckSeasonEnd looks at the last scheduled day: while games are open there it updates the
 * clinched clubs, afterwards it adds tie-breakers or seeds the playoffs and credits the titles.
 * The end of the schedule, the game list and the wild cards are globals shared by these steps.
 */
#include "shell/lineups/Standings.h"

#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonEvents.h"
#include "platform/ui/Dialog.h"
#include "shell/season/SeasonDriver.h"

#include <algorithm>
#include <vector>

// Team indexes by standings position. The bounds of a division serve both as positions here and as
// the range of its team indexes. The array holds the last sort alone: after a wild card sort the
// first position of a division need not hold its leader.
int standings_order[MAX_TEAMS] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                  16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
int division_leaders[MAX_CLINCHED_TEAMS] = {NO_TEAM, NO_TEAM, NO_TEAM, NO_TEAM, NO_TEAM, NO_TEAM};
// American League first, National League second, as Shell_PickWildCards fills them once the
// playoffs are seeded. WildCardLeader answers a different question: who leads the race in the last
// sort.
int wild_card_teams[2] = {NO_TEAM, NO_TEAM};
int last_sched_day = -1;
int last_sched_slot = 0;
ScheduleListEntry schedule_list[MAX_SCHEDULE_LIST];
int schedule_list_count = 0;
int selected_game = -1;
bool season_over = false;

namespace {

// League_GetDivisionBound takes an even number for a division's first position and the odd one
// after it for its last, with the second league's bounds after the first's. A negative bound means
// that the division is absent.
constexpr int BOUNDS_PER_LEAGUE = 2 * DIVISIONS_PER_LEAGUE;
constexpr int LAST_TEN = 10;

/// The columns of a standings line.
constexpr int COLUMN_WINS = 18;
constexpr int COLUMN_LOSSES = 22;
constexpr int COLUMN_PERCENTAGE = 28;
constexpr int COLUMN_GAMES_BEHIND = 37;
constexpr int COLUMN_HOME = 46;
constexpr int COLUMN_ROAD = 56;
constexpr int COLUMN_STREAK = 65;
constexpr int COLUMN_LAST_TEN = 77;
constexpr int TITLE_INDENT = 25;

struct Heading {
    const char* pszText;
    int iColumn;
};
constexpr Heading HEADINGS[] = {{"W", 19},    {"L", 23},    {"PCT", 30},    {"GB", 38},
                                {"HOME", 46}, {"ROAD", 56}, {"STREAK", 65}, {"LAST 10", 76}};

bool IsUsed(int iTeam)
{
    return iTeam >= 0 && iTeam < MAX_TEAMS && g_season.aTeams[iTeam].iKey != NO_TEAM;
}

void Record(int iTeam, int iYear, int* pnWins, int* pnLosses)
{
    Season_GetTeamRecord(&g_season, iTeam, iYear, pnWins, pnLosses);
}

float PercentageOf(int iTeam, int iYear)
{
    int nWins = 0;
    int nLosses = 0;
    Record(iTeam, iYear, &nWins, &nLosses);
    return nWins + nLosses > 0 ? static_cast<float>(nWins) / static_cast<float>(nWins + nLosses) : 0.0f;
}

int Margin(int iTeam, int iYear)
{
    int nWins = 0;
    int nLosses = 0;
    Record(iTeam, iYear, &nWins, &nLosses);
    return nWins - nLosses;
}

// Half the difference of the two margins: 85-65 is +20, and against a reference of 90-60 at +30
// that is 5.0 games. A club better than the reference gets a negative result, which
// FormatGamesBehind relies on; a missing reference gives 0.
float GamesBehind(int iTeam, int iReference, int iYear)
{
    if (iReference < 0) {
        return 0.0f;
    }
    return static_cast<float>(Margin(iReference, iYear) - Margin(iTeam, iYear)) / 2.0f;
}

bool InFirstLeague(int iTeam)
{
    return iTeam >= League_GetDivisionBound(0) && iTeam <= League_GetDivisionBound(BOUNDS_PER_LEAGUE - 1);
}

/// The sorted positions of a league: from its first bound to its last.
void LeagueRange(bool bFirst, int* piFirst, int* piLast)
{
    const int iBase = bFirst ? 0 : BOUNDS_PER_LEAGUE;
    *piFirst = League_GetDivisionBound(iBase);
    *piLast = League_GetDivisionBound(iBase + BOUNDS_PER_LEAGUE - 1);
    if (*piFirst < 0) {
        // A league without its first division starts at its first division that exists.
        for (int k = iBase; k < iBase + BOUNDS_PER_LEAGUE && *piFirst < 0; k += 2) {
            *piFirst = League_GetDivisionBound(k);
        }
    }
    if (*piLast < 0) {
        // Steps back by two to stay on last positions: with three divisions the offsets are 5, 3
        // and 1. If no division exists the bounds stay negative, and Shell_SortTeamRange ignores
        // such a range.
        for (int k = iBase + BOUNDS_PER_LEAGUE - 1; k > iBase && *piLast < 0; k -= 2) {
            *piLast = League_GetDivisionBound(k);
        }
    }
}

/// The first team of the league in the last sort that leads no division.
int WildCardLeader(int iTeam)
{
    int iFirst = 0;
    int iLast = -1;
    LeagueRange(InFirstLeague(iTeam), &iFirst, &iLast);
    for (int iPosition = std::max(0, iFirst); iPosition <= iLast && iPosition < MAX_TEAMS; ++iPosition) {
        const int iCandidate = standings_order[iPosition];
        if (IsUsed(iCandidate) && !Shell_IsDivisionLeader(iCandidate)) {
            return iCandidate;
        }
    }
    return NO_TEAM;
}

bool IsDivisionWinner(int iTeam)
{
    const TeamRecord& team = g_season.aTeams[iTeam];
    return Season_GetRankedTeam(&g_season, 1, team.iLeague, team.iDivision) == iTeam;
}

bool IsClinched(int iTeam)
{
    return std::ranges::find(clinched_teams, clinched_teams + clinched_count, iTeam) != clinched_teams + clinched_count;
}

/// The standings show a league at a time: a club goes by its city unless another of its league has it.
std::string LeagueClubName(int iTeam, std::size_t nMostChars)
{
    std::vector<const TeamNames*> league;
    for (const TeamRecord& team : g_season.aTeams)
        if (team.iKey != NO_TEAM && team.iLeague == g_season.aTeams[iTeam].iLeague)
            league.push_back(&team.names);
    return Team_DistinctName(g_season.aTeams[iTeam].names, league, nMostChars);
}

// In this view -x is a clinched club and -y a wild card; in the wild card view -x is a division
// leader and -w the leader of the race. A custom league shows no marks here until its season is
// over.
std::string DivisionViewMark(int iTeam)
{
    if (g_season.bCustomLeague && !season_over) {
        return "";
    }
    if (IsClinched(iTeam)) {
        return "-x";
    }
    return iTeam == wild_card_teams[0] || iTeam == wild_card_teams[1] ? "-y" : "";
}

std::string WildCardViewMark(int iTeam)
{
    if (iTeam == WildCardLeader(iTeam)) {
        return "-w";
    }
    return Shell_IsDivisionLeader(iTeam) ? "-x" : "";
}

std::string FormatGamesBehind(int iTeam, bool bWildCard, int iYear)
{
    if (!bWildCard) {
        return Text_Format("%4.1f", Season_GetGamesBehind(iTeam, iYear));
    }
    const float fBehind = Shell_GetWildCardGamesBehind(iTeam, iYear);
    if (fBehind < 0.0f) {
        return " n/a";
    }
    // The leader is 0 games behind itself, so this case has to come before the test for zero,
    // which would print n/a.
    if (iTeam == WildCardLeader(iTeam)) {
        return "  -";
    }
    return fBehind == 0.0f ? " n/a" : Text_Format("%4.1f", fBehind);
}

std::string FormatPercentage(int iTeam, int iYear)
{
    int nWins = 0;
    int nLosses = 0;
    Record(iTeam, iYear, &nWins, &nLosses);
    if (nWins + nLosses == 0) {
        return "  ---";
    }
    std::string text = Text_Format("%.3f", PercentageOf(iTeam, iYear));
    if (text[0] == '0') {
        text[0] = ' ';
    }
    return text;
}

std::string FormatStreak(int iTeam, int iYear)
{
    const int nStreak = iYear == g_season.iYear ? Season_GetTeamStreak(iTeam) : 0;
    if (nStreak < 0) {
        return Text_Format("Lost %d", -nStreak);
    }
    return nStreak > 0 ? Text_Format(" Won %d", nStreak) : " ---- ";
}

void AppendHeader(std::string& text)
{
    std::string line;
    for (const auto& [pszText, iColumn] : HEADINGS) {
        Shell_PadAppend(line, iColumn, pszText);
    }
    text += line + "\n";
}

// pbFirst is shared by the calls of one round. The first call opens a new day after the last
// scheduled one and moves cur_day to it; the next ones fill the following slots of that day. If
// the last game is on day 100, two ties go to day 101, slots 0 and 1. The caller reads the flag
// afterwards to learn whether there was a tie.
void AddTieBreaker(int iTeamA, int iTeamB, bool* pbFirst)
{
    if (*pbFirst) {
        *pbFirst = false;
        g_season.cur_day = ++last_sched_day;
        last_sched_slot = -1;
    }
    if (last_sched_day >= SCHEDULE_DAYS || last_sched_slot + 1 >= GAMES_PER_DAY) {
        return;
    }
    ScheduleGame& game = g_season.aSchedule[last_sched_day][++last_sched_slot];
    game = {};
    game.iHomeTeam = iTeamA;
    game.iVisitingTeam = iTeamB;
    game.nHomeRuns = game.nVisitingRuns = 0;
    game.iDayNight = TIME_NIGHT;
    // This rescans the schedule, so the game must be in place by now: otherwise last_sched_day
    // would fall back to the old last day, and cur_day with it.
    Shell_ListRemainingGames();
}

/// Whether the tie-breakers still fit: a day must be left after the last one.
bool HasDayForTieBreakers()
{
    return last_sched_day + 1 < SCHEDULE_DAYS;
}

} // namespace

void Shell_ResetClinchList()
{
    std::ranges::fill(clinched_teams, NO_TEAM);
    clinched_count = 0;
    wild_card_teams[0] = wild_card_teams[1] = NO_TEAM;
}

// standings_order has to come from a division sort for the same year, as the club at the
// division's first position serves as its leader. A team that lies in no division gets 0.
float Season_GetGamesBehind(int iTeam, int iYear)
{
    for (int k = 0; k < 2 * BOUNDS_PER_LEAGUE; k += 2) {
        const int iFirst = League_GetDivisionBound(k);
        const int iLast = League_GetDivisionBound(k + 1);
        if (iFirst >= 0 && iTeam >= iFirst && iTeam <= iLast) {
            return GamesBehind(iTeam, standings_order[iFirst], iYear);
        }
    }
    return 0.0f;
}

float Shell_GetWildCardGamesBehind(int iTeam, int iYear)
{
    return GamesBehind(iTeam, WildCardLeader(iTeam), iYear);
}

void Shell_SortTeamRange(int iFirst, int iLast, int iYear, bool bWildCard)
{
    if (iFirst < 0 || iLast >= MAX_TEAMS || iFirst > iLast) {
        return;
    }
    // The range starts again in index order. Swaps need a strict difference, so clubs that are
    // level in everything keep the lower index first.
    for (int i = iFirst; i <= iLast; ++i) {
        standings_order[i] = i;
    }
    for (int iEnd = iLast; iEnd > iFirst; --iEnd) {
        for (int i = iFirst; i < iEnd; ++i) {
            int& q = standings_order[i];
            int& p = standings_order[i + 1];
            if (bWildCard) {
                // Nothing moves between the two calls, so both clubs are measured against the same
                // leader and the difference depends on their records alone, even if another club
                // becomes the leader later in the sort.
                if (Shell_GetWildCardGamesBehind(p, iYear) < Shell_GetWildCardGamesBehind(q, iYear)) {
                    std::swap(p, q);
                }
                continue;
            }
            // The margin test below has the last word, so percentage decides only between equal
            // margins. 20-14 (.588, +6) ends above 10-5 (.667, +5), while 10-5 stands above 11-6
            // (.647), as both are at +5.
            if (PercentageOf(p, iYear) > PercentageOf(q, iYear)) {
                std::swap(p, q);
            }
            // Against any common reference, a smaller margin behind is a better place.
            if (Margin(p, iYear) > Margin(q, iYear)) {
                std::swap(p, q);
            }
        }
    }
}

void Shell_SortStandings(int iLeagueFirstTeam, bool bWildCard, int iYear)
{
    const bool bFirst = iLeagueFirstTeam == League_GetDivisionBound(0);
    const int iBase = bFirst ? 0 : BOUNDS_PER_LEAGUE;
    // The wild card sort doesn't work out division_leaders anew. WildCardLeader needs them to skip
    // the clubs that lead a division, so the division sort must have run before.
    if (bWildCard) {
        int iFirst = 0;
        int iLast = -1;
        LeagueRange(bFirst, &iFirst, &iLast);
        Shell_SortTeamRange(iFirst, iLast, iYear, true);
    } else {
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; ++iDivision) {
            const int iFirst = League_GetDivisionBound(iBase + 2 * iDivision);
            const int iLast = League_GetDivisionBound(iBase + 2 * iDivision + 1);
            Shell_SortTeamRange(iFirst, iLast, iYear, false);
            // An absent division has no leader, rather than the team at position -1.
            division_leaders[(bFirst ? 0 : DIVISIONS_PER_LEAGUE) + iDivision] =
                iFirst >= 0 && iFirst <= iLast ? standings_order[iFirst] : NO_TEAM;
        }
    }
    if (!g_season.bCustomLeague) {
        return;
    }
    // The unused divisions of both leagues are cleared, whichever league was sorted. With two
    // divisions that is the third slot of each, 2 and 5.
    if (g_season.num_divisions < 3) {
        division_leaders[2] = division_leaders[5] = NO_TEAM;
    }
    if (g_season.num_divisions < 2) {
        division_leaders[1] = division_leaders[4] = NO_TEAM;
    }
}

// The test for NO_TEAM is needed because absent divisions hold that value in the list and would
// otherwise match.
bool Shell_IsDivisionLeader(int iTeam)
{
    return iTeam != NO_TEAM && std::ranges::find(division_leaders, iTeam) != std::end(division_leaders);
}

std::string Shell_FormatStandings(int iLeague, bool bWildCard, int iYear)
{
    const bool bFirst = iLeague != 1;
    const int iBase = bFirst ? 0 : BOUNDS_PER_LEAGUE;
    const int iFirst = League_GetDivisionBound(iBase);
    int iLast = League_GetDivisionBound(iBase + BOUNDS_PER_LEAGUE - 1);
    if (!bWildCard) {
        const int nDivisions = g_season.bCustomLeague ? g_season.num_divisions : DIVISIONS_PER_LEAGUE;
        // Ends at the last division in use: two divisions in the first league give bound 2 * 2 - 1
        // = 3. The clamp keeps the index inside the league.
        iLast = League_GetDivisionBound(iBase + 2 * std::clamp(nDivisions, 1, DIVISIONS_PER_LEAGUE) - 1);
    } else if (!bFirst && iFirst == iLast + 1) {
        iLast = g_season.num_teams - 1;
    }
    const int iLeagueId = bFirst ? LEAGUE_AMERICAN : LEAGUE_NATIONAL;
    const char* pszLeague = g_season.aachLeagueNames[iLeagueId];
    std::string text(TITLE_INDENT, ' ');
    text += Text_Format(bWildCard ? "%i %s Wild Card Standings\n" : "%i %s Standings\n", iYear, pszLeague);
    Shell_SortStandings(bFirst ? League_GetDivisionBound(0) : iFirst, bWildCard, iYear);
    if (bWildCard) {
        text += "\n";
        AppendHeader(text);
    }
    for (int iPosition = iFirst; iPosition >= 0 && iPosition <= iLast && iPosition < MAX_TEAMS; ++iPosition) {
        const int iTeam = standings_order[iPosition];
        if (!IsUsed(iTeam)) {
            break;
        }
        if (!bWildCard) {
            for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; ++iDivision) {
                if (League_GetDivisionBound(iBase + 2 * iDivision) == iPosition) {
                    text += Text_Format(iDivision == 0 ? "%s\n" : "\n%s\n",
                                        g_season.aachDivisionNames[iLeagueId][iDivision]);
                    AppendHeader(text);
                }
            }
        }
        text += Shell_FormatStandingsRow(iTeam, bWildCard, iYear);
        if (text.size() > STANDINGS_TEXT_LIMIT) {
            break;
        }
    }
    return text;
}

std::string Shell_FormatStandingsRow(int iTeam, bool bWildCard, int iYear)
{
    const TeamRecord& team = g_season.aTeams[iTeam];
    // Home record, streak and last ten are shown for the running season alone; another year has
    // its wins and losses, with dashes in those columns.
    const bool bThisYear = iYear == g_season.iYear;
    int nWins = 0;
    int nLosses = 0;
    Record(iTeam, iYear, &nWins, &nLosses);
    const std::string mark = bWildCard ? WildCardViewMark(iTeam) : DivisionViewMark(iTeam);
    // One column stays free before the wins. With a mark of two characters the name may take 18 -
    // 1 - 2 = 15.
    std::string line = LeagueClubName(iTeam, COLUMN_WINS - 1 - mark.size()) + mark;
    Shell_PadAppend(line, COLUMN_WINS, Text_Format("%3d", nWins));
    Shell_PadAppend(line, COLUMN_LOSSES, Text_Format("%3d", nLosses));
    Shell_PadAppend(line, COLUMN_PERCENTAGE, FormatPercentage(iTeam, iYear));
    Shell_PadAppend(line, COLUMN_GAMES_BEHIND, FormatGamesBehind(iTeam, bWildCard, iYear));
    Shell_PadAppend(line, COLUMN_HOME, bThisYear ? Text_Format("%d - %d", team.nHomeWins, team.nHomeLosses) : " - ");
    // Road games are what is left of the total: 50-40 overall and 30-15 at home make 20-25.
    Shell_PadAppend(line, COLUMN_ROAD,
                    bThisYear ? Text_Format("%d - %d", nWins - team.nHomeWins, nLosses - team.nHomeLosses) : " - ");
    Shell_PadAppend(line, COLUMN_STREAK, FormatStreak(iTeam, iYear));
    Shell_PadAppend(line, COLUMN_LAST_TEN, bThisYear ? Shell_FormatLastTen(iTeam, iYear) : " ---- ");
    return line + "\n";
}

std::string Shell_FormatLastTen(int iTeam, int /*iYear*/)
{
    int nWins = 0;
    int nLosses = 0;
    // Counted a day at a time, so that a doubleheader can make it eleven.
    for (int iDay = std::min(g_season.cur_day, SCHEDULE_DAYS - 1); iDay >= 0 && nWins + nLosses < LAST_TEN; --iDay) {
        for (int iSlot = GAMES_PER_DAY - 1; iSlot >= 0; --iSlot) {
            const ScheduleGame& game = g_season.aSchedule[iDay][iSlot];
            if (game.IsPlayed() && game.Involves(iTeam)) {
                ++(game.Winner() == iTeam ? nWins : nLosses);
            }
        }
    }
    return Text_Format("%d - %d", nWins, nLosses);
}

void Shell_FindLastScheduledDay()
{
    for (int iDay = SCHEDULE_DAYS - 1; iDay >= 0; --iDay) {
        for (int iSlot = GAMES_PER_DAY - 1; iSlot >= 0; --iSlot) {
            if (g_season.aSchedule[iDay][iSlot].IsScheduled()) {
                last_sched_day = iDay;
                last_sched_slot = iSlot;
                return;
            }
        }
    }
    last_sched_day = -1;
    last_sched_slot = 0;
}

// Moves to the next scheduled game and returns false at the end. A day's games must fill its slots
// from 0 without a gap: an empty slot ends the day, and a day whose slot 0 is empty is passed
// over. On false the slot may already have moved on, so the cursor no longer names a game.
bool Shell_AdvanceScheduleCursor(ScheduleListEntry* pCursor)
{
    if (pCursor->iDay == last_sched_day && pCursor->iSlot + 1 > last_sched_slot) {
        return false;
    }
    if (++pCursor->iSlot < GAMES_PER_DAY && g_season.aSchedule[pCursor->iDay][pCursor->iSlot].IsScheduled()) {
        return true;
    }
    for (int iDay = pCursor->iDay + 1; iDay <= last_sched_day; ++iDay) {
        if (g_season.aSchedule[iDay][0].IsScheduled()) {
            *pCursor = {iDay, 0};
            return true;
        }
    }
    return false;
}

void Shell_ListRemainingGames()
{
    sim_to_playoffs = false;
    simulating = false;
    Shell_FindLastScheduledDay();
    if (last_sched_day >= 0 && g_season.cur_day > last_sched_day) {
        g_season.cur_day = last_sched_day;
    }
    selected_game = 0;
    schedule_list_count = 0;
    ScheduleListEntry cursor;
    // Runs at least once, so the default entry is listed even when nothing is scheduled. Played
    // games are listed too, as nothing here tests for them. The count is checked before the cursor
    // moves, which keeps the writes inside schedule_list.
    do {
        schedule_list[schedule_list_count++] = cursor;
    } while (schedule_list_count < MAX_SCHEDULE_LIST && cursor.iDay <= last_sched_day &&
             Shell_AdvanceScheduleCursor(&cursor));
}

void Shell_CheckSeasonEnd()
{
    Shell_FindLastScheduledDay();
    if (last_sched_day < 0) {
        return;
    }
    season_over = false;
    for (const ScheduleGame& game : g_season.aSchedule[last_sched_day]) {
        if (game.IsScheduled() && !game.IsPlayed()) {
            // The season goes on: a club whose rivals can no longer catch it has clinched its division.
            Shell_UpdateClinchedTeams();
            return;
        }
    }
    bool bWildCardMessage = false;
    // Passed over once the playoffs are seeded, so that later calls don't credit titles, wild
    // cards and awards a second time.
    if (!Season_PlayoffsSeeded(&g_season) && !g_pGame->bPlayoffGame) {
        if (Shell_AddTieBreakerGames()) {
            return;
        }
        // Seeding comes first, because Shell_UpdateClinchedTeams picks the wild cards and reads
        // the series only from a seeded bracket. The two loops below then count what it has found.
        Season_SeedPlayoffs(&g_season);
        Shell_UpdateClinchedTeams();
        for (const int iTeam : wild_card_teams) {
            if (IsUsed(iTeam)) {
                ++g_season.aTeams[iTeam].achievements.nWildCards;
            }
        }
        for (int i = 0; i < clinched_count; ++i) {
            ++g_season.aTeams[clinched_teams[i]].achievements.nDivisionTitles;
        }
        Season_MakeSeasonAwards(&g_season);
        bWildCardMessage =
            IsUsed(wild_card_teams[0]) && IsUsed(wild_card_teams[1]) &&
            (g_season.aTeams[wild_card_teams[0]].iManagedBy || g_season.aTeams[wild_card_teams[1]].iManagedBy);
        Season_SetRosterLimit(REGULAR_ROSTER_LIMIT);
        g_season.iSeasonTransition = SEASON_PLAYOFFS;
    }
    season_over = true;
    if (bWildCardMessage) {
        std::string text;
        const auto line = [](int iTeam) {
            const TeamRecord& team = g_season.aTeams[iTeam];
            return team.iManagedBy ? Text_Format("%s in as a wildcard.", Season_ClubName(g_season, iTeam).c_str())
                                   : std::string();
        };
        text = line(wild_card_teams[0]) + " \n " + line(wild_card_teams[1]);
        Ui_MessageBox(text);
    }
}

// Returns true if there was a tie to play off. Wild card ties are looked at only when no division
// is tied, since a division tie-breaker decides who is left for the wild card. Without a free day
// the ties stand and the caller goes on to seed the playoffs.
bool Shell_AddTieBreakerGames()
{
    if (!HasDayForTieBreakers()) {
        return false;
    }
    bool bFirst = true;
    // Every league and division that could exist; the absent ones have no ties.
    const int aiLeagues[2] = {LEAGUE_AMERICAN, LEAGUE_NATIONAL};
    for (const int iLeague : aiLeagues) {
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; ++iDivision) {
            int iTeamA = NO_TEAM;
            int iTeamB = NO_TEAM;
            if (Season_FindTieForLead(&g_season, iLeague, iDivision, &iTeamA, &iTeamB)) {
                AddTieBreaker(iTeamA, iTeamB, &bFirst);
            }
        }
    }
    if (!bFirst) {
        Ui_MessageBox("Tie(s) detected in Division checks.  New games have been added to the schedule.");
        return true;
    }
    for (const int iLeague : aiLeagues) {
        int iTeamA = NO_TEAM;
        int iTeamB = NO_TEAM;
        if (Season_FindWildCardTie(&g_season, iLeague, &iTeamA, &iTeamB)) {
            AddTieBreaker(iTeamA, iTeamB, &bFirst);
        }
    }
    if (!bFirst) {
        Ui_MessageBox("Tie(s) detected in Wildcard checks.  New games have been added to the schedule.");
        return true;
    }
    return false;
}

// With a seeded bracket and no playoff game in progress, the wild cards and clinched clubs are
// taken from the bracket itself; otherwise each club goes through Season_CheckClinch.
void Shell_UpdateClinchedTeams()
{
    if (Season_PlayoffsSeeded(&g_season) && !g_pGame->bPlayoffGame) {
        Shell_PickWildCards(&wild_card_teams[0], &wild_card_teams[1]);
        // The clubs enter where the bracket starts: the first round, or with fewer rounds a later one.
        std::vector<int> entrants;
        for (const PlayoffSeries& series : g_season.aSeries) {
            if (series.iStatus != SERIES_UNUSED && series.iHomeFeeder < 0 && series.iAwayFeeder < 0) {
                entrants.push_back(series.aDays[0].iHomeTeam);
                entrants.push_back(series.aDays[0].iVisitingTeam);
                // The winner is entered as well, though it can repeat one of the two clubs or be
                // no club yet; IsClinched and IsUsed deal with both cases below.
                entrants.push_back(series.iWinner);
            }
        }
        // A league's best runner-up is no wild card where the bracket has no place for him.
        for (int& iWildCard : wild_card_teams) {
            if (std::ranges::find(entrants, iWildCard) == entrants.end()) {
                iWildCard = NO_TEAM;
            }
        }
        for (const int iTeam : entrants) {
            // With fewer divisions than places a runner-up plays too; he has won no title.
            if (IsUsed(iTeam) && iTeam != wild_card_teams[0] && iTeam != wild_card_teams[1] && !IsClinched(iTeam) &&
                IsDivisionWinner(iTeam) && clinched_count < MAX_CLINCHED_TEAMS) {
                clinched_teams[clinched_count++] = iTeam;
            }
        }
        return;
    }
    const int nTeams = g_season.bCustomLeague ? g_season.num_teams : NUM_CLUBS;
    for (int iTeam = 0; iTeam < nTeams; ++iTeam) {
        Season_CheckClinch(iTeam);
    }
}

void Shell_PickWildCards(int* piFirst, int* piSecond)
{
    *piFirst = *piSecond = NO_TEAM;
    if (!Season_PlayoffsSeeded(&g_season) || g_pGame->bPlayoffGame) {
        return;
    }
    // The first league of the team order is the American.
    const int aiLeagues[2] = {LEAGUE_AMERICAN, LEAGUE_NATIONAL};
    int* apOut[2] = {piFirst, piSecond};
    for (int i = 0; i < 2; ++i) {
        int aiWinners[DIVISIONS_PER_LEAGUE];
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; ++iDivision) {
            aiWinners[iDivision] = Season_GetRankedTeam(&g_season, 1, aiLeagues[i], iDivision);
        }
        // The ranking ends when the league does: the search stops there.
        for (int iRank = 2;; ++iRank) {
            // The best club of a league leads its own division, so the search begins at rank 2. If
            // ranks 1, 2 and 4 are division winners, rank 3 is the wild card. NO_TEAM must be
            // tested before the list of winners, which can hold it for an absent division.
            const int iTeam = Season_GetRankedTeam(&g_season, iRank, aiLeagues[i], DIVISION_ANY);
            if (iTeam == NO_TEAM) {
                break;
            }
            if (std::ranges::find(aiWinners, iTeam) == std::end(aiWinners)) {
                *apOut[i] = iTeam;
                break;
            }
        }
    }
}
