// The standings of one league at a time, by division or for the wild card, this year or an earlier one; printed and
// saved with both leagues.
#pragma once

#include "shell/controls/ShellDialog.h"

#include <string>

/// Both leagues' standings, the shown one first, each under its name: what the printout and the page hold. A league
/// without clubs is left out.
std::string Standings_FormatBothLeagues(bool bSecondShown, bool bWildCard, int iYear);

/// Whether the league has clubs: a custom league of one league has none in the second.
bool Standings_LeagueHasClubs(bool bSecond);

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

    /// The window that stays open beside its owner (the calendar) until its OK; its jumps close the owner too.
    static void ShowBeside(CDialog* pOwner);

    /// The one open beside the calendar, or null.
    static CStandings_Dialog* GetBeside();

    /// Closes the one beside the calendar, if there is one.
    static void CloseBeside();

    /// Shows the standings as they are now.
    void Refresh() { ShowText(); }

    /// While the calendar runs the season, printing and the jumps wait.
    void SetRunning(bool bRunning);

    bool PreTranslateMessage(const MSG& msg) override;
    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void ShowText();
    void OnToggleLeague();
    void OnToggleView();
    void OnGo();
    void Output(bool bHtml);
    void Jump(int iScreen);

    bool bWildCard = false;
    bool bSecondLeague = false;
    CDialog* pOwner = nullptr; ///< Set while the window stays open beside it.
    int iYear = 0;
};
