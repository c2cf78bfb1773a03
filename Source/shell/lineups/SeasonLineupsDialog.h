// The batting orders a season club keeps between games: four for the Majors, by the other starter's hand and the
// designated hitter, and one for each minor level; a printout or web page of them.
#pragma once

#include "app/Shell.h"
#include "shell/controls/Buttons.h"
#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"
#include "shell/lineups/SeasonLineups.h"

/// The club last shown, kept for the rest of the run; -1 until then.
extern int iLastLineupsTeam;

class CSeasonLineups_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_CANCEL = 3,
        IDC_PRINT = 1009, ///< Not IDCANCEL, which Escape sends.
        IDC_TEAM = 1146,
        IDC_BENCH = 1147,
        IDC_LINEUP = 1148,
        IDC_VS_LEFT = 1149,
        IDC_VS_RIGHT = 1150,
        IDC_VS_LEFT_DH = 1151,
        IDC_VS_RIGHT_DH = 1152,
        IDC_LEVEL = 1398,
        IDC_SPLIT = 1411,
        IDC_PERIOD = 1412,
        IDC_TEAM_ROTATION = 1579,
        IDC_ROSTER = 1580,
        IDC_TITLE = 1582,
        IDC_SAVE_AS_HTML = 1645,
    };

    CSeasonLineups_Dialog();

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    int ShownTeam() const;
    int ShownLineup() const { return Shell_ShownLineup(iMajorsLineup, iShownLevel); }
    bool MayEdit() const;
    void Store();
    void Rebuild();
    void SetListModes();
    void ShowLineupButtons();
    void OnLineupChosen(int iLineup);
    void OnTeamChanged();
    void OnLevelChanged();
    void OnPositionChosen(int iPosition);
    void Output(bool bHtml);
    void Jump(PendingScreen screen);

    CPlayerListCtrl lineup, bench;
    CColorStatic title;
    std::vector<SeasonLineupsUndoEntry> undo;
    int iShownTeam = NO_TEAM; ///< Whose lists are on show; none before the first fill.
    int iShownLevel = LEVEL_MAJORS;
    int iMajorsLineup = LINEUP_VS_LEFT;
    bool bChanged = false;
};
