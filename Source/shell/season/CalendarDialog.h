// The season's home screen: a month of the shown club's games, one button a day, with the buttons that run the
// season through the simulation driver and the jumps to the standings, box scores and management screens.
#pragma once

#include "shell/controls/Buttons.h"
#include "shell/controls/ShellDialog.h"
#include "shell/season/SeasonDriver.h"

#include <string>

struct ScheduleGame;

constexpr int CALENDAR_DAY_BUTTONS = 42;
constexpr int CALENDAR_FIRST_MONTH = 4; ///< April.
constexpr int CALENDAR_LAST_MONTH = 10; ///< October; November is only shown when the season runs into it.

/// The season day of the first of a month, 4 (April) to 11 (November).
int Calendar_FirstDayOfMonth(int iMonth);

/// The month, 4 to 11, that holds the season day.
int Calendar_MonthOfDay(int iDay);

/// The button's caption for a game of the day: the date, then the score or the matchup.
std::string Calendar_GameCaption(const ScheduleGame& game, int iDayOfMonth, bool bSimulatingIt);

/// The first game of the day that the club plays in, the All-Star game included: an index into the schedule list,
/// or -1.
int Calendar_FindTeamGame(int iDay, int iTeam);

/// The club's first game still to play from the current day on, the All-Star game included: an index into the
/// schedule list, or -1.
int Calendar_FindNextTeamGame(int iTeam);

class CCalendar_Dialog : public CShellDialog, private SeasonRunView {
public:
    enum ControlId {
        IDC_PREV = 1008,
        IDC_NEXT = 1009,
        IDC_QUICK_SIM_GAME = 1010,
        IDC_PLAY_GAME = 1011,
        IDC_QUICK_SIM_PLAYOFFS = 1012,
        IDC_STANDINGS = 1013,
        IDC_PRINT = 1014,
        IDC_BOX_SCORE = 1015,
        IDC_INTERRUPTIONS = 1016,
        IDC_NET_PLAY = 1017,
        IDC_FIRST_DAY = 1077,
        IDC_STATUS = 1123,
        IDC_TEAM = 1137,
        IDC_MONTH = 1362,
        IDC_DAYS_TO_TRADE = 1364,
        IDC_DATE = 1365,
        IDC_ROSTER = 1595,
        IDC_LINEUP = 1596,
        IDC_ROTATION = 1597,
    };

    /// 1077, 1080, then 1083 to 1122.
    static constexpr int DayButtonId(int iButton) { return iButton == 0 ? 1077 : iButton == 1 ? 1080 : 1081 + iButton; }

    CCalendar_Dialog();

    void OnOK() override;
    void OnCancel() override {}

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnDestroy() override;

    // What a run shows and asks.
    void ShowMonthOfDay(int iDay) override;
    void ShowStatus(const char* pszText) override;
    const char* GetStatus() override;
    void Repaint() override;
    bool IsStopRequested() override;
    bool PumpMessages() override;
    void OnSeasonOver() override;
    void LaunchSeasonGame(int iDay, int iSlot, int iPlayMode) override;

    void FillMonth();
    void ShowMonthLabel();
    void SelectTeamGameOfDay();
    /// After a run and on opening, so that the run buttons go on with the shown club's next game.
    void SelectNextTeamGame();
    void UpdateRunButtons();
    void OnDayClicked(int iButton);
    void OnDayDoubleClicked(int iButton);
    void OnTeamChanged();
    void OnMonthStep(int iStep);
    void OnRun(int iId, int iPlayMode);
    void OnToPlayoffs();
    void OnBoxScore();
    void OnStandings();
    void OnPrint();
    void Jump(int iScreen);
    void SetRunning(int iRunningId, bool bRunning);
    bool AllIdle();

    /// How a button of the month shows its day.
    struct DayLook {
        std::string caption;
        COLORREF face = 0;
        ButtonBadge badge = BADGE_NONE;
        bool bEnabled = true;
        bool operator==(const DayLook&) const = default;
    };
    DayLook LookOfDayButton(int iButton) const;
    void ShowDayButton(int iButton, const DayLook& look);

    int iMonth = CALENDAR_FIRST_MONTH;
    int iClickedDay = 1;
    int iFirstWeekday = 1;
    int iShownTeam = 0;
    int iSimulatingDay = -1;
    int iSimulatingSlot = -1;
    bool bLaunched = false;
    std::string status;
    CColorButton aDays[CALENDAR_DAY_BUTTONS];
    DayLook aShownDays[CALENDAR_DAY_BUTTONS];
    CColorStatic aLabels[4];
};
