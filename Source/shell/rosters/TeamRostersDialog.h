// The team rosters screen: two levels of one club side by side, between which a person drags players; cuts,
// scouting reports, printouts and the way to the club's lineups and rotation.
#pragma once

#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

class CTeamRosters_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_PRINT_SCOUTING_REPORT = 1008,
        IDC_PRINT = 1009,
        IDC_SAVE_AS_HTML = 1010,
        IDC_LEFT_PITCHERS = 1012,
        IDC_RIGHT_PITCHERS = 1013,
        IDC_TEAM = 1127,
        IDC_LEFT_BATTERS = 1128,
        IDC_LEFT_LEVEL = 1129,
        IDC_RIGHT_BATTERS = 1130,
        IDC_RIGHT_LEVEL = 1131,
        IDC_SCOUTING_REPORT = 1160,
        IDC_CUT_PLAYER = 1161,
        IDC_TEAM_LINEUP = 1162,
        IDC_TEAM_ROTATION = 1163,
        IDC_PERIOD = 1364,
        IDC_HAND = 1405,
        IDC_LEFT_BATTER_COUNT = 1641,
        IDC_RIGHT_BATTER_COUNT = 1642,
        IDC_LEFT_PITCHER_COUNT = 1643,
        IDC_RIGHT_PITCHER_COUNT = 1644,
    };

    CTeamRosters_Dialog();

private:
    struct Panel {
        int iLevelCombo, iBatterCount, iPitcherCount;
        CPlayerListCtrl batters, pitchers;
        CColorStatic batterCount, pitcherCount;
    };

    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    int ShownTeam() const;
    int PanelLevel(const Panel& panel) const;
    void OnTeamChanged();
    void OnLevelChanged(int iPanel);
    void RefreshLists();
    void FillPanel(Panel& panel);
    void UpdateDropRules(int iChangedPanel);
    void LockIfOfferOpen();
    void UpdateCountLabels();
    void StoreListsAfterDrop();
    void OnListClick();
    void OnCutPlayer();
    void OnScoutingReport();
    void OnPrint();
    void OnSaveAsHtml();
    void OnPrintScoutingReport();

    /// The first selected row, in the order left batters, left pitchers, right batters, right pitchers.
    struct Selection {
        const CPlayerListRow* pRow = nullptr;
        int iPanel = 0;
        bool bPitchers = false;
    };
    Selection FindSelection() const;

    Panel panels[2];
    bool bFilling = false;
};
