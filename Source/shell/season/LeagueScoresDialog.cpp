/*
 * Lists the played games of the season by date, where each date can be opened to show its scores.
 * LeagueScores_Build makes the dates once, when the dialog opens; after that only their bExpanded
 * flags change, and ShowLines rebuilds the list box from them. LeagueScores_VisibleLines and
 * LeagueScores_LineDates walk the dates in the same way, which lets a clicked line be traced to
 * its date. Printing and HTML export take the dates that are open at that moment.
 */
#include "shell/season/LeagueScoresDialog.h"

#include "app/App.h"
#include "app/Exports.h"
#include "app/ShellFiles.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PrintEngine.h"
#include "shell/lineups/TeamOrder.h"

#include <algorithm>

namespace {

using enum CLeagueScores_Dialog::ControlId;

// The button's caption also serves as its state: OnExpandAll compares it with this text, so the
// caption in CONTROLS must be identical.
constexpr const char* EXPAND_CAPTION = "Expand All";
constexpr const char* COLLAPSE_CAPTION = "Collapse All";
constexpr const char* SCORE_INDENT = "      ";

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDC_EXPAND, FooterButton(0), "Expand All"},
    {CONTROL_BUTTON, IDC_PRINT, FooterButton(1), "Print Expanded"},
    {CONTROL_BUTTON, IDC_SAVE_AS_HTML, FooterButton(2), "Save as HTML"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_LIST_BOX, IDC_DATES, Box(124, 72, 652, 474)},
};

// Unlike a blank name, "?" keeps the score line readable when the index is out of range.
std::string TeamName(const SeasonRecord& season, int iTeam)
{
    return iTeam >= 0 && iTeam < MAX_TEAMS ? Season_ClubName(season, iTeam) : "?";
}

} // namespace

// Goes through the schedule day by day, so the dates come out in order. A score reads like
// "Visitors 3 at Home 5".
std::vector<ScoresDate> LeagueScores_Build(const SeasonRecord& season)
{
    std::vector<ScoresDate> dates;
    for (int iDay = 0; iDay < SCHEDULE_DAYS; iDay++) {
        ScoresDate date{.text = Shell_FormatSeasonDate(season.iYear, iDay)};
        for (const ScheduleGame& game : season.aSchedule[iDay]) {
            if (!game.IsPlayed())
                continue;
            date.scores.push_back(Text_Format("%s %d at %s %d", TeamName(season, game.iVisitingTeam).c_str(),
                                              game.nVisitingRuns, TeamName(season, game.iHomeTeam).c_str(),
                                              game.nHomeRuns));
        }
        // Days without a played game are left out, so an index into the result is not a day of the
        // schedule.
        if (!date.scores.empty())
            dates.push_back(std::move(date));
    }
    return dates;
}

std::vector<std::string> LeagueScores_VisibleLines(std::span<const ScoresDate> dates)
{
    std::vector<std::string> lines;
    for (const ScoresDate& date : dates) {
        lines.push_back((date.bExpanded ? "- " : "+ ") + date.text);
        if (date.bExpanded)
            for (const std::string& score : date.scores)
                lines.push_back(SCORE_INDENT + score);
    }
    return lines;
}

// Gives the index of the date behind each visible line. With two dates, the first open with 2
// scores and the second closed, the result is 0, 0, 0, 1. Any change to the lines in
// LeagueScores_VisibleLines must be matched here.
std::vector<int> LeagueScores_LineDates(std::span<const ScoresDate> dates)
{
    std::vector<int> lineDates;
    for (int iDate = 0; iDate < std::ssize(dates); iDate++) {
        lineDates.push_back(iDate);
        if (dates[iDate].bExpanded)
            lineDates.insert(lineDates.end(), dates[iDate].scores.size(), iDate);
    }
    return lineDates;
}

// Closed dates are left out, so the text is empty when none is open.
std::string LeagueScores_FormatExpanded(std::span<const ScoresDate> dates)
{
    std::string text;
    for (const ScoresDate& date : dates) {
        if (!date.bExpanded || date.scores.empty())
            continue;
        text += "\n" + date.text;
        for (const std::string& score : date.scores)
            text += "\n\t" + score;
        text += "\n\t";
    }
    return text;
}

CLeagueScores_Dialog::CLeagueScores_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "BoxScore.bmp") {}

void CLeagueScores_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_PRINT, BUTTON_PRINT);
    SetButtonKind(IDC_SAVE_AS_HTML, BUTTON_SAVE_AS_HTML);
    dates = LeagueScores_Build(g_season);
    ShowLines(-1);
    OnClick(IDC_EXPAND, [this] { OnExpandAll(); });
    OnClick(IDC_PRINT, [this] { Output(false); });
    OnClick(IDC_SAVE_AS_HTML, [this] { Output(true); });
    MapCommand(IDC_DATES, LBN_SELCHANGE, [this] { OnLineChosen(); });
}

// Refills the list box and selects the line of the given date; a negative date leaves nothing
// selected.
void CLeagueScores_Dialog::ShowLines(int iSelectedDate)
{
    CListBox& list = ListBox(IDC_DATES);
    list.ResetContent();
    for (const std::string& line : LeagueScores_VisibleLines(dates))
        list.AddString(line);
    if (iSelectedDate < 0)
        return;
    const std::vector<int> lineDates = LeagueScores_LineDates(dates);
    // The first match is the date's own line, since its scores come after it.
    const auto line = std::ranges::find(lineDates, iSelectedDate);
    if (line != lineDates.end())
        list.SetCurSel(static_cast<int>(line - lineDates.begin()));
}

void CLeagueScores_Dialog::OnLineChosen()
{
    const int iLine = ListBox(IDC_DATES).GetCurSel();
    const std::vector<int> lineDates = LeagueScores_LineDates(dates);
    // No selection gives a negative index, which must not reach the array.
    if (iLine < 0 || iLine >= std::ssize(lineDates))
        return;
    const int iDate = lineDates[iLine];
    // Only a date's own line opens or closes it.
    if (iLine == 0 || lineDates[iLine - 1] != iDate) {
        dates[iDate].bExpanded = !dates[iDate].bExpanded;
        ShowLines(iDate);
    }
}

// Opens or closes all dates at once, overriding what was set on single ones. The caption is
// switched first and thus names what the next click will do.
void CLeagueScores_Dialog::OnExpandAll()
{
    const CWaitCursor waiting;
    CButton& button = Button(IDC_EXPAND);
    const bool bExpand = button.GetWindowText() == EXPAND_CAPTION;
    button.SetWindowText(bExpand ? COLLAPSE_CAPTION : EXPAND_CAPTION);
    // Disabled while the list is rebuilt, then enabled again at the end.
    button.EnableWindow(false);
    for (ScoresDate& date : dates)
        date.bExpanded = bExpand;
    ShowLines(-1);
    button.EnableWindow(true);
}

// Sends the same text to the HTML export or the printer. It is built from the flags, not from the
// list box, so the "+" and "-" marks do not appear in it.
void CLeagueScores_Dialog::Output(bool bHtml)
{
    const std::string text = LeagueScores_FormatExpanded(dates);
    if (bHtml) {
        Shell_ExportHtml(text, "League Scores", "League Scores");
        return;
    }
    CTextPrintJob job;
    job.title = "League Scores - Expanded dates";
    job.footer = std::string("Printed by ") + PRODUCT_TITLE;
    job.Print(&text);
}

void CLeagueScores_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    dc.DrawBitmap(Shell_LoadShellBitmap(TITLE_LEAGUE_SCORES.pszFile), 0, 0);
    const int iClub = Season_GetFirstHumanTeam();
    // The club's own number is turned into its place in the team order, which depends on whether a
    // custom league is in use; -1 means no club.
    Shell_DrawBullpenPicture(iClub == NO_TEAM ? -1 : Shell_TeamOrderFromName(iClub, g_pGame->bCustomLeague), this);
}
