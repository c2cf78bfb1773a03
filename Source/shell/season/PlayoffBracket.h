// The rules of the playoff bracket: which series comes next, what its buttons say, simulating one of its games,
// and closing the playoffs out. They keep the bracket's state and know no window.
#pragma once

#include <string>

/// The three orders in which the bracket takes its series: the first league's side, the second's, the final.
constexpr int NUM_SERIES_GROUPS = 3;
constexpr int SERIES_GROUP_FINAL = 2;

/// The series and day of the game last played or selected; a playoff game played in 3D is recorded into it.
extern int current_series;
extern int current_series_day;
extern int series_group;
extern bool series_mode; ///< A whole series is being simulated.
extern bool bracket_busy;

/// Where the bracket starts for 2, 4 or 8 playoff teams; sets `current_series` and `series_group`.
void Bracket_Start(int nPlayoffTeams);

/// The first series of the current group's order that is in progress, entering the final's group when that is it;
/// -1 when none is.
int Bracket_FindSeriesInProgress();

/// Which side of the series' first game the first of its two buttons shows: for a series fed by others, the side
/// whose club came out of the home feeder.
int Bracket_SideOnFirstButton(int iSeries);

/// A button's caption: "Not Used", "TBD", the feeder's winner, or "Human-Wins 2" and the like.
std::string Bracket_ButtonCaption(int iSeries, int iSide);

/// The club on a side of the series; -1 while it is not known.
int Bracket_SideTeam(int iSeries, int iSide);

/// The day of the series' first undecided game, with the box score title of that game set; -1 when all are decided.
/// `pnGapDays` gets the days without a game since the last decided one.
int Bracket_FindNextGame(int iSeries, int* pnGapDays = nullptr);

/// The box score title of a game of the series: the round's name in a season, else the stand-alone playoffs' round.
std::string Bracket_FormatGameTitle(int iSeries, int nGame, bool bInSeason);

/// Makes the game of that series day the one to be played next, in the park of its home club.
void Bracket_PrepareGame(int iSeries, int iDay);

/// Builds, simulates and records the game of that series day, and brings the series up to date. False, with the
/// game undecided, when a roster stops it.
bool Bracket_SimulateGame(int iSeries, int iDay);

/// Before the first playoff game of a season, every rotation starts again at its ace and nobody is tired.
void Bracket_ResetForPlayoffs();

/// The same for the playoffs of any season, played on the bracket or not; nothing once a playoff game is decided.
void Bracket_RestBeforePlayoffs();

/// Once the champion of a season is known, closes its playoffs out; true when it did.
bool Shell_FinishPlayoffs();
