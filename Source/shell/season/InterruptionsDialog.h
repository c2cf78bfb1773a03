// The events that stop a run of simulated games, so that the person can react. They change only on OK.
#pragma once

#include "league/GameSettings.h"
#include "shell/controls/ShellDialog.h"

class CInterruptions_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_5_GAMES_BACK = 1433,
        IDC_10_GAMES_BACK = 1434,
        IDC_TRADE_OFFERED = 1435,
        IDC_PLAYER_INJURED = 1436,
        IDC_PLAYER_HEALED = 1437,
        IDC_ALL = 1438,
        IDC_NONE = 1439,
        IDC_NOT_FIRST = 1440,
        IDC_CPU_ROSTER_MOVES = 1441,
        IDC_ROSTERS_EXPAND = 1442,
    };

    /// By Interruption.
    static constexpr int CHECK_BOXES[NUM_INTERRUPTIONS] = {
        IDC_NOT_FIRST,      IDC_5_GAMES_BACK,  IDC_10_GAMES_BACK,    IDC_TRADE_OFFERED,
        IDC_PLAYER_INJURED, IDC_PLAYER_HEALED, IDC_CPU_ROSTER_MOVES, IDC_ROSTERS_EXPAND,
    };

    CInterruptions_Dialog();

    void OnOK() override;

private:
    void OnInitDialog() override;
    void ShowSwitches();
    void SetAll(bool bOn);

    std::int32_t abSwitches[NUM_INTERRUPTIONS];
};
