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
        // The first box of each column, and the box after the gap in each column's numbers.
        IDC_FIRST_LEAGUE_TOP_BOX = 1538,
        IDC_FIRST_LEAGUE_SECOND_BOX = 1541,
        IDC_SECOND_LEAGUE_TOP_BOX = 1570,
        IDC_SECOND_LEAGUE_ELEVENTH_BOX = 1581,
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
        // The clubs' boxes.
        IDC_BALTIMORE = 1056,
        IDC_BOSTON = 1057,
        IDC_NEW_YORK_AL = 1058,
        IDC_TORONTO = 1060,
        IDC_TAMPA_BAY = 1059,
        IDC_CHICAGO_AL = 1016,
        IDC_CLEVELAND = 1017,
        IDC_DETROIT = 1018,
        IDC_KANSAS_CITY = 1053,
        IDC_MINNESOTA = 1054,
        IDC_ANAHEIM = 1012,
        IDC_OAKLAND = 1013,
        IDC_SEATTLE = 1014,
        IDC_TEXAS = 1015,
        IDC_ATLANTA = 1074,
        IDC_FLORIDA = 1075,
        IDC_MONTREAL = 1076,
        IDC_NEW_YORK_NL = 1077,
        IDC_PHILADELPHIA = 1078,
        IDC_CHICAGO_NL = 1068,
        IDC_CINCINNATI = 1069,
        IDC_HOUSTON = 1070,
        IDC_MILWAUKEE = 1071,
        IDC_PITTSBURGH = 1072,
        IDC_ST_LOUIS = 1073,
        IDC_ARIZONA = 1062,
        IDC_COLORADO = 1063,
        IDC_LOS_ANGELES = 1064,
        IDC_SAN_DIEGO = 1065,
        IDC_SAN_FRANCISCO = 1066,
    };

    /// By team of the standard league.
    static constexpr int BOXES[NUM_CLUBS] = {
        IDC_BALTIMORE,    IDC_BOSTON,     IDC_NEW_YORK_AL, IDC_TORONTO,     IDC_TAMPA_BAY, IDC_CHICAGO_AL,
        IDC_CLEVELAND,    IDC_DETROIT,    IDC_KANSAS_CITY, IDC_MINNESOTA,   IDC_ANAHEIM,   IDC_OAKLAND,
        IDC_SEATTLE,      IDC_TEXAS,      IDC_ATLANTA,     IDC_FLORIDA,     IDC_MONTREAL,  IDC_NEW_YORK_NL,
        IDC_PHILADELPHIA, IDC_CHICAGO_NL, IDC_CINCINNATI,  IDC_HOUSTON,     IDC_MILWAUKEE, IDC_PITTSBURGH,
        IDC_ST_LOUIS,     IDC_ARIZONA,    IDC_COLORADO,    IDC_LOS_ANGELES, IDC_SAN_DIEGO, IDC_SAN_FRANCISCO};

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
