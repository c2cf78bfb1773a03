// The standings of one league at a time, by division or for the wild card, this year or an earlier one; printed and
// saved with both leagues.
#pragma once

#include "shell/controls/ShellDialog.h"

#include <string>

/// Both leagues' standings, the shown one first, each under its name: what the printout and the page hold.
std::string Standings_FormatBothLeagues(bool bSecondShown, bool bWildCard, int iYear);

/// The year that the year box's text asks for: "Current", text or a year before 2000 mean the current one.
int Standings_ReadYear(std::string_view text);

class CStandings_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_PRINT = 2,
        IDC_TEXT = 1025,
        IDC_LEAGUE = 1083,
        IDC_LEAGUE_NAME = 1084,
        IDC_VIEW = 1085,
        IDC_YEAR = 1463,
        IDC_GO = 1464,
        IDC_ROTATION = 1598,
        IDC_LINEUP = 1599,
        IDC_ROSTER = 1600,
        IDC_SAVE_AS_HTML = 1650,
    };

    /// The view: false by division, true for the wild card.
    explicit CStandings_Dialog(bool bWildCardView = false);

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void ShowText();
    void OnToggleLeague();
    void OnToggleView();
    void OnGo();
    void Output(bool bHtml);
    void Jump(int iScreen);

    bool bWildCard = false;
    bool bSecondLeague = false;
    int iYear = 0;
};
