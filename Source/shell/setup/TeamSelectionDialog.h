// Who plays whom and where: for each side the club, a person or the computer, the device, skill, cameras and assists.
#pragma once

#include "shell/controls/ShellDialog.h"

#include <vector>

class CTeamSelection_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_STADIUM = 1032,
        IDC_BACK = 1036,
        IDC_VIEW = 1058,
        IDC_OK = 1059,
        IDC_INFO = 1068,
        IDC_SWAP = 1079,
        IDC_MAIN_MENU = 1209,
    };

    /// The side this machine plays in a network game. In a season or playoff game between a club of a person and
    /// one of the computer, the host has the person's club; otherwise the host has the home team.
    static int ComputeUserSide(bool bHost);

    /// The controls of one column.
    struct ColumnIds {
        int iRole, iTeam, iManager, iDevice, iSkill, iBattingCamera, iFieldingCamera;
        int iBatting, iPitching, iRunning, iFielding, iThrowing, iAlignment, iSubstitution;
        int iManageOnly, iButtonThrowing, iFielderCamera;
    };

    static constexpr ColumnIds COLUMNS[] = {
        {.iRole = 1077,
         .iTeam = 1053,
         .iManager = 1054,
         .iDevice = 1026,
         .iSkill = 1027,
         .iBattingCamera = 1063,
         .iFieldingCamera = 1062,
         .iBatting = 1060,
         .iPitching = 1055,
         .iRunning = 1057,
         .iFielding = 1044,
         .iThrowing = 1045,
         .iAlignment = 1046,
         .iSubstitution = 1069,
         .iManageOnly = 1064,
         .iButtonThrowing = 1048,
         .iFielderCamera = 1071},
        {.iRole = 1078,
         .iTeam = 1028,
         .iManager = 1029,
         .iDevice = 1030,
         .iSkill = 1031,
         .iBattingCamera = 1066,
         .iFieldingCamera = 1065,
         .iBatting = 1061,
         .iPitching = 1047,
         .iRunning = 1049,
         .iFielding = 1050,
         .iThrowing = 1051,
         .iAlignment = 1052,
         .iSubstitution = 1070,
         .iManageOnly = 1067,
         .iButtonThrowing = 1056,
         .iFielderCamera = 1072},
    };

    /// The user's side is the left column's.
    explicit CTeamSelection_Dialog(int iSide);

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    int SideOf(int iColumn) const { return iColumn ^ iUserSide; }
    int TeamOf(int iColumn) const;
    int GetStadium() const;
    bool IsHuman(int iColumn) const;
    void MapColumn(int iColumn);
    void LoadSide(int iColumn);
    void StoreSides();
    void UpdateControls();
    void UpdateColumn(int iColumn);
    void OnManagerChanged(int iColumn);
    void OnManageOnly(int iColumn);
    void PairCameras(int iChangedId, int iBlimp, int iOtherId, int iOtherBlimp, int iOtherMedium);
    void SelectHomeStadium();
    void Leave(int iResult);

    // Between two machines each owns its left column and mirrors the other's in its right one.
    void SetUpNetworkPlay();
    void DisableOtherMachinesColumn();
    void OnTimer(int iId) override;
    void SendChangedChoices(bool bAll);
    void ApplyRemoteCommand(int iId, int iValue);
    std::vector<int> sentValues;

    int iUserSide;
};

/// Item i is controller i.
void Shell_FillDeviceList(CComboBox& combo);

/// Makes the team slots those of the two sides of the game record.
void Shell_FillTeamSlots();

/// Makes current the team slot of the coming game's person: in a running game the slot of the active side, which
/// takes that side's team; in the derby and the practices the home side's slot; otherwise slot 0.
void Shell_SelectCurrentMatchup();
