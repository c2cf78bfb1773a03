// Sets up pitching practice: the pitcher, whose repertoire is shown on the pitch keys, and perhaps a batter.
#pragma once

#include "shell/setup/PracticeSetupDialog.h"

// The base class runs the shared boxes through the ids that the constructor passes, and calls
// OnRosterLoaded back after each successful load. The class has no fields of its own: the players
// are kept in the game record, so a newly opened dialog finds the last choice there.
class CPitchingPractice_Dialog : public CPracticeSetup_Dialog {
public:
    enum ControlId {
        IDC_USE_BATTER = 1040,
        IDC_ROSTER = 1617,
        IDC_OPEN_CUSTOM = 1618,
        IDC_BATTER = 1619,
        IDC_BATS = 1620,
        IDC_DEVICE = 1621,
        IDC_PACE = 1622,
        IDC_SKILL = 1623,
        IDC_CAMERA = 1624,
        IDC_PITCHER = 1625,
        IDC_THROWS = 1626,
        IDC_STADIUM = 1629,
        IDC_VIEW = 1630,
        IDC_INFO = 1631,
    };

    CPitchingPractice_Dialog();

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnRosterLoaded() override;
    void ShowPlayers();
    void SelectPlayer(bool bPitcher);
    void OnUseBatter();
    void DrawPlayer(CDC& dc, const PlayerRecord* pPlayer, const CRect& card);
    void DrawPitchKeys(CDC& dc);
};
