// The popup in which the derby and the practices choose one player from any club.
#pragma once

#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

class CPlayerSelect_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_PLAYERS = 1035, IDC_TEAM = 1036 };

    /// Opens on the player in this roster slot (-1 for the first club's first slot), and on OK puts the chosen one
    /// there; OK without a chosen row changes nothing.
    CPlayerSelect_Dialog(bool bListPitchers, int* piChosenTeam, int* piChosenSlot);

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void FillPlayerList();
    void SelectRemembered();
    int GetTeam() const;
    PlayerRecord* GetPlayer() const;

    bool bPitchers;
    int* piTeam;
    int* piSlot;
    CPlayerListCtrl players;
};
