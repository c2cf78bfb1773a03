// Sets up a home run derby: up to four participants, their pitches, the wind and the ballpark.
#pragma once

#include "shell/setup/PracticeSetupDialog.h"

class CHRDerbySetup_Dialog : public CPracticeSetup_Dialog {
public:
    enum ControlId {
        IDC_FIRST_PLAYER = 1020,
        IDC_OUTS = 1030,
        IDC_FIRST_TAKES_PART = 1031,
        IDC_STADIUM = 1035,
        IDC_WIND = 1036,
        IDC_START = 1060,
        IDC_DEVICE = 1096,
        IDC_VIEW = 1172,
        IDC_INFO = 1173,
        IDC_ROSTER = 1638,
        IDC_OPEN_CUSTOM = 1639,
    };

    CHRDerbySetup_Dialog();

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnRosterLoaded() override;
    void OnClickedPlayer(int iParticipant, bool bTakesPart);
    void ShowParticipants();
};
