// Compares the two teams before a season game, and ends by itself after a countdown; the caller then starts the game.
#pragma once

#include "shell/controls/ShellDialog.h"

class CPreGameMatchup_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_COUNTDOWN = 1632,
        IDC_HOME_TEXT = 1633,
        IDC_AWAY_TEXT = 1634,
        IDC_HOME_TEAM = 1635,
        IDC_AWAY_TEAM = 1636,
        IDC_HOME_PITCHER = 1637,
        IDC_AWAY_PITCHER = 1638,
    };

    CPreGameMatchup_Dialog();

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnTimer(int iId) override;
    void FillMatchupTexts();
    void UpdateCountdown();

    int nSecondsLeft = 20;
};
