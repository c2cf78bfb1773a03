// The popup of a game on the calendar: the probable starters of a game still to be played, or the pitchers of record
// of a played one, each with his photo and his club's logo.
#pragma once

#include "shell/controls/ShellDialog.h"

struct ScheduleGame;
struct SeasonRecord;

/// The id of the pitcher the club's rotation has in line for its game on `iDay`, counted from today's turn: today
/// the next filled slot, on a later day the slot the turn will have reached (NO_PLAYER when it is empty).
int Calendar_GetProbableStarter(const SeasonRecord& season, int iTeam, int iDay);

/// "3.45": earned runs over nine innings, 0 without an out recorded.
float Calendar_EarnedRunAverage(float fEarnedRuns, float fOuts);

class CCalendarGameInfo_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_LOSING = 1577,  ///< Or the home pitcher.
        IDC_WINNING = 1578, ///< Or the away pitcher.
        IDC_SAVE = 1579,
    };

    CCalendarGameInfo_Dialog(const ScheduleGame* pScheduleGame, int iGameDay);

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void ShowPitchers();

    const ScheduleGame* pGame;
    int iDay;
    CColorStatic labels[3];
};
