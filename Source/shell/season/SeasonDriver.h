// Running the season from the calendar: every undecided game up to a target is simulated and recorded, the days
// pass with their roster work, and the person is asked before his games are played for him. It knows no window; the
// calendar shows the run through a SeasonRunView and questions go through the message box.
#pragma once

#include <string>

struct GameRecord;
struct SeasonRecord;

enum PlayMode { PLAY_SIMULATE = 0, PLAY_IN_3D = 1, PLAY_OVER_NETWORK = 2 };

/// What a run shows on the calendar and learns from it. Every operation may do nothing.
class SeasonRunView {
public:
    virtual ~SeasonRunView() = default;
    virtual void ShowMonthOfDay(int /*iDay*/) {}
    virtual void ShowStatus(const char* /*pszText*/) {}
    virtual const char* GetStatus() { return ""; }
    virtual void Repaint() {}
    /// The run button was clicked again.
    virtual bool IsStopRequested() { return false; }
    /// Lets the window handle what is waiting; true when the program is to quit.
    virtual bool PumpMessages() { return false; }
    /// The regular season has just ended.
    virtual void OnSeasonOver() {}
    /// Plays the regular-season game that Season_BuildGame has made ready, in place of the quick game; false leaves it
    /// to the quick game. Either way the game is recorded next.
    virtual bool PlayGame(GameRecord* /*pGame*/) { return false; }
    /// A simulated game has been recorded; the event log and box score notes are still its own.
    virtual void OnGameRecorded() {}
    /// The game is to be played in 3D or over the network; the calendar closes.
    virtual void LaunchSeasonGame(int /*iDay*/, int /*iSlot*/, int /*iPlayMode*/) {}
};

extern int sim_target_day;
extern int sim_target_slot;
extern bool stop_simulating;
extern bool simulating;
extern bool sim_to_playoffs;
extern bool calendar_busy;
extern int result_day;
extern int result_slot;

/// The run of the calendar's buttons, to the selected game or with `sim_to_playoffs` to the end of the season.
/// `bConfirmed` skips the question that starts a run.
void Shell_RunSimulation(int iPlayMode, SeasonRunView* pView, bool bConfirmed = false);

/// Simulates and records one game; it stays undecided when a club's organisation or roster stops the run.
void Shell_SimulateOneGame(int iDay, int iSlot, bool bInLoop, SeasonRunView* pView);

/// Simulates and records the next game of the playoffs, the series in the bracket's order; false when none is left.
bool Shell_SimulatePlayoffGame(SeasonRunView* pView);

/// Plays the game that Season_BuildGame has made ready without the field. Nobody sits at the controls of such a
/// game, so the computer manages a person's club too: its pitching changes, pinch hitters and calls.
void Shell_QuickSimulate(GameRecord* pGame);

/// Prepares the game for 3D or network play; false when a check or the save abandons it.
bool Shell_PrepareSeasonGame(int iDay, int iSlot, int iPlayMode);

/// Gives the people of a season or playoff game about to start their controllers in turn, the home side's first: a
/// lone person gets a gamepad when one is attached. A computer side gets none.
void Shell_AssignControllers();

/// True when a roster message stopped the run.
bool Shell_CheckGameRosters(int iTeamA, int iTeamB);

/// Empty when the organisation is large enough, else the message.
std::string Shell_CheckOrganizationSize(int iTeam);

/// The computer clubs' trading round on the eve of the deadline, when the season allows it: from a random club with a
/// random stride, each computer club takes or turns down the pending proposals made to it, and then none is left.
void Season_RunCpuTrades(SeasonRecord* pSeason);

/// True when the person chose to stop. The questions about the standings come when the club's place has changed since
/// its last check: when it falls out of first, or reaches 5 or 10 games back.
bool Shell_CheckInterruptions(int iTeam);

/// The person's games before the target day, for "Sim these games for you?"; empty when none.
std::string Shell_ListHumanGames(int iDay, int iSlot);

/// The calendar's status line while it simulates a game: "Simming: April 5, game 3", with the slot from 0.
std::string Shell_FormatSimmingStatus(int iDay, int iSlot);

void Shell_SelectListedGame(int iDay, int iSlot);

/// The first day with an unplayed game, which becomes `cur_day`; -1 when none.
int Shell_SyncCurrentDay();

/// Every club's day passes, with the interruptions of people's clubs.
void Shell_PassDay();

/// A season game played in 3D or over the network has ended and is recorded.
void Shell_AfterPlayedGame();

/// Records the game just played into the playoff series or the schedule entry of `result_day`, `result_slot`.
void Shell_RecordGameResult();
