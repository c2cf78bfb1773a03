// Offers to continue a saved game, and lets the people choose their input devices again.
#pragma once

#include "app/SaveGame.h"
#include "shell/controls/ShellDialog.h"

/// Ends with IDOK to continue, IDC_GIVE_UP or IDCANCEL.
class CRestoreGame_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_GIVE_UP = 1022,
        IDC_CONTINUE = 1023,
        IDC_HOME_DEVICE = 1026,
        IDC_AWAY_TEAM = 1028,
        IDC_AWAY_MANAGER = 1029,
        IDC_AWAY_DEVICE = 1030,
        IDC_HOME_TEAM = 1053,
        IDC_HOME_MANAGER = 1054,
        IDC_HOME_LABEL = 1077,
        IDC_AWAY_LABEL = 1078,
    };

    /// Continuing writes the managers and devices into the saved game's record.
    explicit CRestoreGame_Dialog(GameRecord& savedGame);

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    bool IsHuman(int iSide) const;
    void ShowSide(int iSide);
    void ApplyDeviceRule(int iSide);

    GameRecord& game;
};

/// Offers the saved game, if there is one. True when the way is free for a new game: none was resumed, and the user
/// did not cancel.
bool Shell_OfferSavedGame(SaveKind kind);
