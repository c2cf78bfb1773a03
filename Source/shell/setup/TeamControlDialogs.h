// Who plays which club of a season: the picker for leagues of any make-up and the one for the standard league. Both
// choose the clubs people control when a season starts, change them during a season, and pick a fantasy draft's clubs.
#pragma once

#include "league/TeamRecord.h"
#include "shell/controls/ShellDialog.h"

enum TeamControlMode {
    TEAMCONTROL_SEASON_START = 4,
    TEAMCONTROL_GENERAL_MANAGER = 5, ///< During a season; giving up a club is checked.
    TEAMCONTROL_FANTASY_DRAFT = 6,
};

/// Makes the club a person's or the computer's. During a season a club is given up only with an organisation that
/// is large enough; the computer then reorganises it at once.
void Shell_SetTeamControl(int iMode, int iTeam, bool bChecked);

/// The season's clubs in the columns of the custom picker: the first league's, then the other's, in team order.
struct TeamControlColumns {
    std::vector<int> aTeams[2];
};
TeamControlColumns Shell_GetTeamControlColumns();

class CTeamSelCustom_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_INFO = 1533,
        IDC_MAIN_MENU = 1534,
        IDC_OK = 1535,
        IDC_SELECT_ALL = 1536,
        IDC_CLEAR_ALL = 1537,
        IDC_FIRST_LEAGUE = 1539,
        IDC_SECOND_LEAGUE = 1540,
    };
    static constexpr int BOXES_PER_LEAGUE = 30;

    /// The check boxes of a column, from the top.
    static int BoxId(int iColumn, int iRow);

    CTeamSelCustom_Dialog(int iControlMode);

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void CheckAll(bool bChecked);

    int iMode;
    TeamControlColumns columns;
    std::string sidePicture;
};

class CTeamSelSeason_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_SELECT_ALL = 1010,
        IDC_CLEAR_ALL = 1011,
        IDC_OK = 1019,
        IDC_MAIN_MENU = 1067,
        IDC_INFO = 1123,
    };

    /// By team of the standard league.
    static constexpr int BOXES[NUM_CLUBS] = {1056, 1057, 1058, 1060, 1059, 1016, 1017, 1018, 1053, 1054,
                                             1012, 1013, 1014, 1015, 1074, 1075, 1076, 1077, 1078, 1068,
                                             1069, 1070, 1071, 1072, 1073, 1062, 1063, 1064, 1065, 1066};

    CTeamSelSeason_Dialog(int iControlMode);

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void CheckAll(bool bChecked);

    int iMode;
};

/// The picker that fits the season, for a TeamControlMode.
void Shell_OpenTeamControl(int iMode);
