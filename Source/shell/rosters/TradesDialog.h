// The trades screen: one club on each side, each with its players of a level and the up to three it gives. The
// TRADE button lights up for a trade that the other club takes; Negotiate asks which one more player would do.
#pragma once

#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

class CTrades_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_LEFT_SHOW_BATTERS = 2,
        IDC_LEFT_SHOW_PITCHERS = 3,
        IDC_RIGHT_SHOW_BATTERS = 4,
        IDC_RIGHT_SHOW_PITCHERS = 5,
        IDC_NEGOTIATE = 6,
        IDC_LEFT_BATTERS = 1069,
        IDC_RIGHT_BATTERS = 1070,
        IDC_LEFT_TRADE = 1071,
        IDC_RIGHT_TRADE = 1072,
        IDC_LEFT_PITCHERS = 1073,
        IDC_RIGHT_PITCHERS = 1074,
        IDC_RIGHT_TEAM = 1128,
        IDC_RIGHT_LEVEL = 1130,
        IDC_LEFT_TEAM = 1156,
        IDC_LEFT_LEVEL = 1157,
        IDC_TRADE = 1174,
        IDC_SCOUTING_REPORT = 1404,
        IDC_DAYS_LEFT = 1405,
        IDC_LEFT_HEADING = 1406,
        IDC_RIGHT_HEADING = 1407,
    };

    CTrades_Dialog();

private:
    struct Side {
        int iTeamCombo, iLevelCombo, iHeading;
        CPlayerListCtrl batters, pitchers, trade;
        bool bShowsPitchers = false;
    };

    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void InitSide(Side& side, int iBatters, int iPitchers, int iTrade);
    int TeamOf(const Side& side) const;
    int LevelOf(const Side& side) const;
    void FillSide(Side& side);
    void UpdateDropTargets();
    void Evaluate();
    void OnTeamChanged(Side& side);
    void OnShowPitchers(Side& side, bool bPitchers);
    void AfterDrop();
    void OnTrade();
    void OnNegotiate();
    void OnScoutingReport();
    void OnListClick();
    std::vector<CPlayerListCtrl*> AllLists();

    Side sides[2];
    bool bFilling = false;
};
