// The season's results by date: every date a line that opens to show its scores. The open dates can be printed or
// saved as an HTML page.
#pragma once

#include "shell/controls/ShellDialog.h"

#include <span>

struct SeasonRecord;

struct ScoresDate {
    std::string text;
    std::vector<std::string> scores;
    bool bExpanded = false;
};

/// The dates with a played game, first to last, each with its scores: "Boston 3 at New York 5".
std::vector<ScoresDate> LeagueScores_Build(const SeasonRecord& season);

/// The lines the list shows: "+ " before a closed date and "- " before an open one, whose scores follow indented.
std::vector<std::string> LeagueScores_VisibleLines(std::span<const ScoresDate> dates);

/// The date of each visible line, for telling which date a click opens or closes.
std::vector<int> LeagueScores_LineDates(std::span<const ScoresDate> dates);

/// The open dates with their scores, for a printout or a page.
std::string LeagueScores_FormatExpanded(std::span<const ScoresDate> dates);

class CLeagueScores_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_EXPAND = 2,
        IDC_PRINT = 3,
        IDC_SAVE_AS_HTML = 1651,
        IDC_DATES = 1155,
    };

    CLeagueScores_Dialog();

    void OnCancel() override { OnOK(); }

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnExpandAll();
    void OnLineChosen();
    void ShowLines(int iSelectedDate);
    void Output(bool bHtml);

    std::vector<ScoresDate> dates;
};
