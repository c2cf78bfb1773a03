/*
 * Keeps the state of the playoff bracket and applies its rules to g_season.aSeries without
 * touching a window. Bracket_Start picks the opening series; Bracket_FindNextGame then finds the
 * day to play, and Bracket_SimulateGame prepares, plays and records it and refreshes the series.
 * The globals current_series, series_group and series_mode are shared with the dialog and steer
 * which series follows. Several functions change them, or the box score title, as a side effect of
 * a lookup.
 */
#include "shell/season/PlayoffBracket.h"

#include "app/Shell.h"
#include "base/Text.h"
#include "field/park/Stadium.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/MatchSetup.h"
#include "league/PlayerIndex.h"
#include "league/SeasonEvents.h"
#include "league/SeasonResults.h"
#include "league/SeasonTransition.h"
#include "shell/season/SeasonDriver.h"

#include <algorithm>

int current_series = 0;
int current_series_day = -1;
int series_group = 0;
bool series_mode = false;
bool bracket_busy = false;

namespace {

// Each league's row runs through its first round, its championship and then series 6, the final.
// The -1 entries are never read, since the final's group is searched for one series only.
constexpr int SERIES_ORDERS[NUM_SERIES_GROUPS][4] = {{0, 1, 4, 6}, {2, 3, 5, 6}, {FINAL_SERIES, -1, -1, -1}};
constexpr int FIRST_ROUND_SERIES = 4;

constexpr const char* SEASON_SERIES_NAMES[NUM_PLAYOFF_SERIES] = {"American League Division",
                                                                 "American League Division",
                                                                 "National League Division",
                                                                 "National League Division",
                                                                 "American League Championship",
                                                                 "National League Championship",
                                                                 "World"};

// An index out of range yields the nearest series, so a feeder of -1 must be tested before it is
// passed here.
PlayoffSeries& Series(int iSeries)
{
    return g_season.aSeries[std::clamp(iSeries, 0, NUM_PLAYOFF_SERIES - 1)];
}

/// The bracket of a season, not of stand-alone playoffs.
bool InSeason()
{
    const MenuState state = Shell_GetMenuState();
    return Shell_IsInSeason() && state != MENUSTATE_PLAYOFFS && state != MENUSTATE_PLAYOFFS_SCREEN;
}

bool IsValidTeam(int iTeam)
{
    return iTeam >= 0 && iTeam < g_season.num_teams;
}

// Season_UpdateSeriesStatus takes no series argument, so the choice goes through cur_series, which
// keeps the new value afterwards.
void UpdateSeries(int iSeries)
{
    g_season.cur_series = iSeries;
    Season_UpdateSeriesStatus(&g_season);
}

} // namespace

// Eight teams start at series 0, four at series 4 and two at the final. If that series is unused,
// the groups are searched in turn for one in progress.
void Bracket_Start(int nPlayoffTeams)
{
    for (int iSeries = 0; iSeries < FINAL_SERIES; iSeries++)
        UpdateSeries(iSeries);
    series_mode = false;
    series_group = 0;
    if (nPlayoffTeams <= 2) {
        current_series = FINAL_SERIES;
        series_group = SERIES_GROUP_FINAL;
    } else {
        current_series = nPlayoffTeams <= 4 ? 4 : 0;
    }
    // A league of fewer divisions starts its playoffs in a later round.
    if (Series(current_series).iStatus != SERIES_UNUSED)
        return;
    const int iGroupBefore = series_group;
    // The loop runs on the global itself because Bracket_FindSeriesInProgress reads it. It keeps
    // the group where a series was found and gets its old value back when none was.
    for (series_group = 0; series_group < NUM_SERIES_GROUPS; series_group++) {
        if (const int iSeries = Bracket_FindSeriesInProgress(); iSeries >= 0) {
            current_series = iSeries;
            return;
        }
    }
    series_group = iGroupBefore;
}

int Bracket_FindSeriesInProgress()
{
    const int nInGroup = series_group == SERIES_GROUP_FINAL ? 1 : 4;
    for (int i = 0; i < nInGroup; i++) {
        const int iSeries = SERIES_ORDERS[series_group][i];
        if (Series(iSeries).iStatus != SERIES_IN_PROGRESS)
            continue;
        // Reaching the final through a league's row switches the group, so later searches look at
        // the final alone.
        if (iSeries == FINAL_SERIES)
            series_group = SERIES_GROUP_FINAL;
        return iSeries;
    }
    return -1;
}

// A feeder's first game names both of its clubs. If this series' home club is one of them it came
// from the home feeder, and the first button shows side 0; otherwise it shows side 1. Without a
// feeder or a known home club the answer is 0.
int Bracket_SideOnFirstButton(int iSeries)
{
    const PlayoffSeries& series = Series(iSeries);
    if (series.iHomeFeeder < 0)
        return 0;
    const ScheduleGame& first = series.aDays[0];
    const PlayoffSeries& feeder = Series(series.iHomeFeeder);
    if (first.iHomeTeam == NO_TEAM)
        return 0;
    const ScheduleGame& fed = feeder.aDays[0];
    return first.iHomeTeam == fed.iHomeTeam || first.iHomeTeam == fed.iVisitingTeam ? 0 : 1;
}

int Bracket_SideTeam(int iSeries, int iSide)
{
    const ScheduleGame& first = Series(iSeries).aDays[0];
    return iSide == 0 ? first.iHomeTeam : first.iVisitingTeam;
}

std::string Bracket_ButtonCaption(int iSeries, int iSide)
{
    const PlayoffSeries& series = Series(iSeries);
    if (series.iStatus == SERIES_UNUSED)
        return "Not Used";
    // A waiting series has no reliable clubs yet, so the caption comes from the feeder that
    // belongs to the button, and only once that feeder is finished.
    if (series.iStatus == SERIES_WAITING) {
        const int iFeeder = iSide == Bracket_SideOnFirstButton(iSeries) ? series.iHomeFeeder : series.iAwayFeeder;
        if (iFeeder < 0 || Series(iFeeder).iStatus != SERIES_FINISHED || !IsValidTeam(Series(iFeeder).iWinner))
            return "TBD";
        return Season_ClubName(g_season, Series(iFeeder).iWinner) + "\n";
    }
    const int iTeam = Bracket_SideTeam(iSeries, iSide);
    if (!IsValidTeam(iTeam))
        return "TBD";
    // Wins are counted by club, not by side, so the count holds even if the home club differs from
    // game to game.
    const int nWins = static_cast<int>(std::ranges::count_if(
        series.aDays, [iTeam](const ScheduleGame& game) { return game.IsPlayed() && game.Winner() == iTeam; }));
    const bool bHuman = g_season.aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN;
    return Text_Format("%s-Wins %d", bHuman ? "Human" : "CPU", nWins);
}

// In a season, series 4 and game 3 give "American League Championship Series Game 3"; outside one
// they give "* Playoffs Second Round Game 3".
std::string Bracket_FormatGameTitle(int iSeries, int nGame, bool bInSeason)
{
    iSeries = std::clamp(iSeries, 0, NUM_PLAYOFF_SERIES - 1);
    if (bInSeason)
        return Text_Format("%s Series Game %d", SEASON_SERIES_NAMES[iSeries], nGame);
    const char* pszRound = iSeries < FIRST_ROUND_SERIES ? "First" : iSeries < FINAL_SERIES ? "Second" : "Final";
    return Text_Format("* Playoffs %s Round Game %d", pszRound, nGame);
}

// With days 0 and 1 played, day 2 empty and day 3 scheduled, it returns 3, titles the game number
// 3 and reports one gap day. Before a first game is decided the count starts at day 1, so an empty
// day 0 is not included.
int Bracket_FindNextGame(int iSeries, int* pnGapDays)
{
    const PlayoffSeries& series = Series(iSeries);
    int nGame = 1, iLastDecided = 0, nGapDays = 0;
    for (int iDay = 0; iDay < SERIES_DAYS; iDay++) {
        const ScheduleGame& game = series.aDays[iDay];
        if (!game.IsScheduled())
            continue;
        if (game.IsPlayed()) {
            nGame++;
            iLastDecided = iDay;
            continue;
        }
        for (int iGap = iLastDecided + 1; iGap < iDay; iGap++)
            nGapDays += !series.aDays[iGap].IsScheduled();
        if (pnGapDays)
            *pnGapDays = nGapDays;
        Text_Copy(g_season.achPlayoffTitle, Bracket_FormatGameTitle(iSeries, nGame, InSeason()));
        return iDay;
    }
    if (pnGapDays)
        *pnGapDays = 0;
    Text_Copy(g_season.achPlayoffTitle, "");
    return -1;
}

// The entry must already have a home club, because its number indexes aTeams unchecked.
void Bracket_PrepareGame(int iSeries, int iDay)
{
    ScheduleGame& entry = Series(iSeries).aDays[std::clamp(iDay, 0, SERIES_DAYS - 1)];
    current_series = iSeries;
    current_series_day = iDay;
    // The game that ends is recorded into the first undecided game of this series.
    g_season.cur_series = iSeries;
    g_pGame->bSeasonGame = false;
    g_pGame->bPlayoffGame = true;
    g_iStadium = g_season.aTeams[entry.iHomeTeam].iHomeStadium;
    Stadium_SetupForGame(false);
    entry.iDayNight = TIME_NIGHT;
}

// An unscheduled or decided game is refused before anything changes. The result is recorded before
// UpdateSeries, which is what lets the winner test below see this game.
bool Bracket_SimulateGame(int iSeries, int iDay)
{
    ScheduleGame& entry = Series(iSeries).aDays[std::clamp(iDay, 0, SERIES_DAYS - 1)];
    if (!entry.IsScheduled() || entry.IsPlayed())
        return false;
    if (Shell_CheckGameRosters(entry.iHomeTeam, entry.iVisitingTeam))
        return false;
    Bracket_PrepareGame(iSeries, iDay);
    // Raised for building and playing the game, and lowered again before the result is recorded.
    g_pGame->settings.bSimulated = 1;
    Season_BuildGame(g_pGame, &g_season, &entry, Shell_GetMenuState());
    Shell_QuickSimulate(g_pGame);
    g_pGame->settings.bSimulated = 0;
    Shell_RecordGameResult();
    GameDay_CheckChampionship();
    UpdateSeries(iSeries);
    // During a whole-series run current_series must stay put, since the caller's loop keeps
    // testing that series.
    if (Series(iSeries).iWinner != NO_TEAM && !series_mode) {
        const int iNext = Bracket_FindSeriesInProgress();
        current_series = iNext < 0 ? 0 : iNext;
    }
    return true;
}

void Bracket_ResetForPlayoffs()
{
    if (InSeason())
        Bracket_RestBeforePlayoffs();
}

void Bracket_RestBeforePlayoffs()
{
    // Runs on either side are the sign that a playoff game was played; the rotations are then left
    // as they are.
    for (const PlayoffSeries& series : g_season.aSeries)
        for (const ScheduleGame& game : series.aDays)
            if (game.IsScheduled() && (game.nHomeRuns > 0 || game.nVisitingRuns > 0))
                return;
    for (TeamRecord& team : g_season.aTeams)
        team.iRotationTurn = 0;
    Season_ClearPlayerWord80();
}

bool Shell_FinishPlayoffs()
{
    if (!InSeason() || g_season.bFinished)
        return false;
    // The final is refreshed first so that the winner tested next is up to date.
    UpdateSeries(FINAL_SERIES);
    if (!IsValidTeam(Series(FINAL_SERIES).iWinner))
        return false;
    Season_ClosePlayoffs(&g_season);
    return true;
}
