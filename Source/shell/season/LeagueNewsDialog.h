// The season news screen: one of the news, trade and honours texts, printed or saved as a page.
#pragma once

#include "shell/controls/ShellDialog.h"
#include "shell/season/LeagueNews.h"

class CLeagueNews_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_PRINT = 2,
        IDC_TEXT = 1124,
        IDC_NEWS_TYPE = 1416,
        IDC_YEAR = 1590,
        IDC_GO = 1591,
        IDC_CHOICE_LABEL = 1594,
        IDC_SAVE_AS_HTML = 1647,
    };

    explicit CLeagueNews_Dialog(NewsView view);

    /// The Print button carries the cancel command; Escape leaves as OK does.
    void OnCancel() override { OnOK(); }

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void ShowView();
    void OnGo();
    void OnPrint();

    NewsView view;
    int iYear;
    TitleArt title = TITLE_NEWS_TRADES;
    std::string text;
};

/// Opens the screen on one of its views.
void Shell_OpenLeagueNews(NewsView view);
