// Sets up batting practice: the batter, and what the practice pitcher throws where. Over a running practice only the
// pitches and the targets can be changed.
#pragma once

#include "shell/setup/PracticeSetupDialog.h"

class CBattingPractice_Dialog : public CPracticeSetup_Dialog {
public:
    enum ControlId {
        IDC_PACE = 1028,
        IDC_WIND = 1470,
        IDC_DEVICE = 1471,
        IDC_SKILL = 1472,
        IDC_BATTER = 1473,
        IDC_CAMERA = 1474,
        IDC_STADIUM = 1475,
        IDC_VIEW = 1476,
        IDC_INFO = 1477,
        IDC_RANDOM_PITCHES = 1478,
        IDC_HAND = 1479,
        IDC_DELIVERY = 1480,
        IDC_QUALITY = 1481,
        IDC_ARM = 1482,
        IDC_FIRST_PITCH = 1483,  ///< In PitchType order.
        IDC_FIRST_TARGET = 1492, ///< In the order of the block's targets.
        IDC_BATS = 1509,
        IDC_SELECT_ALL = 1510,
        IDC_PITCH_PREVIEW = 1511,
        IDC_ROSTER = 1613,
        IDC_OPEN_CUSTOM = 1614,
    };

    CBattingPractice_Dialog();

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnRosterLoaded() override;
    void LoadFromGame();
    void StoreToGame() const;
    void ShowBatter();
    void OnRandomPitches();
    std::vector<int> GetPitchTypes() const;
    const char* FindProblem() const;
};
