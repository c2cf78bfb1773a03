// Both teams' batting orders, benches and pitchers: the last screen before a game, and where substitutions are made.
#pragma once

#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

class CLineUp_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_SECOND_ORDER = 1006,
        IDC_FIRST_BENCH = 1007,
        IDC_SECOND_BENCH = 1008,
        IDC_FIRST_PITCHER = 1009,
        IDC_SECOND_PITCHER = 1012,
        IDC_FIRST_ORDER = 1013,
        IDC_TEAM_SETTINGS = 1037,
        IDC_FIRST_BULLPEN = 1038,
        IDC_SECOND_BULLPEN = 1039,
        IDC_BOX_SCORE = 1041,
        IDC_PREFERENCES = 1042,
        IDC_FIRST_HEADER = 1077,
        IDC_SECOND_HEADER = 1078,
        IDC_SPLIT = 1421,
        IDC_MAIN_MENU = 1431,
        IDC_PLAY_BALL = 1432,
        IDC_PERIOD = 1440,
    };

    /// The first side is the one on the left.
    explicit CLineUp_Dialog(int iFirstSide);

    void OnOK() override;

private:
    struct Column {
        int iSide;
        CPlayerListCtrl order, pitcher, bench;
    };

    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void InitColumn(int iColumn);
    void FillLists();
    void SetDropRules(Column& column);
    void ReadListsBack();
    void OnPositionChosen(int iPosition);
    void OnBullpen(int iSide);
    void OnTeamSettings();
    void OnMainMenu();

    Column columns[2];
};
