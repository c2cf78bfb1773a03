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
        IDC_READY = 1040, ///< The joining machine's word that its lineup is set, before a network game.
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
    void PlayBall();
    void InitColumn(int iColumn);
    void FillLists();
    void SetDropRules(Column& column);
    void ReadListsBack();
    void OnPositionChosen(int iPosition);
    void OnBullpen(int iSide);
    void OnTeamSettings();
    void OnMainMenu();

    // Between two machines each edits his own team, on the left; the other's edits arrive for the right.
    void SetUpNetworkPlay();
    void OnTimer(int iId) override;
    void OnLineupEdit(const int (&aiValues)[5]);
    void OnPeerDrop(int iSourceList, int iSourceRow, int iTargetList, int iTargetRow);
    void OnPeerLeft();
    void OnReadySwitch();
    void ShowNetworkState();
    void LeaveNetworkScreen();
    CPlayerListCtrl* FindSecondSideList(int iId);

    Column columns[2];
    bool bPeerUp = false;    ///< The other machine shows its lineup screen too.
    bool bPeerReady = false; ///< The joining machine's ready switch, as the host knows it.
};

/// Lineup edits between two machines, by their first value.
enum LineupEdit {
    LINEUP_EDIT_ARE_YOU_THERE = -3,
    LINEUP_EDIT_SHOWN = -2,
    LINEUP_EDIT_REFRESH = -1,
    LINEUP_EDIT_DROP = 0,
};

/// The list of this screen's second side that stands for a list of the other machine's first side; 0 for any
/// other list, whose edit is ignored.
int Shell_MirrorLineupList(int iPeerList);
