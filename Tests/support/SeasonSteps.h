// Steps of a road through a season's calendar, taken with real mouse events.
#pragma once

#include "league/SeasonRecord.h"
#include "platform/ui/Driver.h"
#include "shell/lineups/Standings.h"
#include "shell/season/CalendarDialog.h"
#include "shell/season/SeasonDriver.h"
#include "support/ScreenSteps.h"

#include <algorithm>
#include <string>

/// From the calendar, which is up, to the end of the regular season. Without interruptions the only questions are
/// the run's own, answered yes, and the computer mends the person's lineups. `lastScreen` tells where a run stuck.
inline void QuickSimToThePlayoffs(std::string& lastScreen)
{
    Driver_Then([] { std::ranges::fill(g_season.options.abInterrupt, 0); });
    Await("the end of the regular season", [&lastScreen] {
        CDialog* pTop = Driver_TopDialog();
        lastScreen = pTop ? Driver_ClassName(*pTop) + " day " + std::to_string(g_season.cur_day) : "none";
        if (IsUp("CMessage_Dialog")) {
            AnswerYes();
            return false;
        }
        if (!IsUp("CCalendar_Dialog") || calendar_busy)
            return false;
        const CWnd* pRun = FindControl("CCalendar_Dialog", CCalendar_Dialog::IDC_QUICK_SIM_PLAYOFFS);
        if (!pRun)
            return true;
        const std::string caption = pRun->GetWindowText();
        if (caption == "QuickSIM to Playoffs")
            Driver_Click(*pRun);
        return season_over && caption == "Playoffs";
    });
}
