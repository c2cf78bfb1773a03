// A season club's pitching staff at one level: the five-man rotation in its order, the relievers and the closer,
// who starts the next game, and a printout or web page of the staff.
#pragma once

#include "app/Shell.h"
#include "shell/controls/Buttons.h"
#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"
#include "shell/lineups/PitcherCard.h"
#include "shell/lineups/Rotation.h"

#include <array>

/// The club last shown, kept for the rest of the run; -1 until then.
extern int iRotationLastTeam;

class CRotation_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_PRINT = 3,
        IDC_TEAM_LINEUP = 4,
        IDC_ROSTER = 5,
        IDC_CANCEL = 7,
        IDC_RELIEVERS = 1011,
        IDC_CLOSER = 1012,
        IDC_STARTERS = 1126,
        IDC_TEAM = 1130,
        IDC_SLOT_1 = 1131,
        IDC_SLOT_2 = 1132,
        IDC_SLOT_3 = 1133,
        IDC_SLOT_5 = 1135,
        IDC_SLOT_4 = 1136,
        IDC_LEVEL = 1401,
        IDC_SPLIT = 1413,
        IDC_PERIOD = 1414,
        IDC_CARD = 1427,
        IDC_NEXT_GAME = 1580,
        IDC_SCHEDULE = 1601,
        IDC_STANDINGS = 1602,
        IDC_SAVE_AS_HTML = 1646,
    };

    CRotation_Dialog();
    ~CRotation_Dialog() override;

    void OnOK() override;
    void OnCancel() override;

private:
    class CSlotLabel;

    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    std::array<CPlayerListCtrl*, 3> Lists() { return {&starters, &relievers, &closer}; }
    int ShownTeam() const;
    TeamRecord& Team() const;
    RotationRows GetRows() const { return {starters.GetRows(), relievers.GetRows(), closer.GetRows()}; }
    void WriteBack();
    void Refill();
    void OnTeamChanged();
    void OnLevelChanged();
    void OnSlotChosen(int iTurn);
    void RefreshSlotLabels();
    void SelectPitcherRow(CPlayerListCtrl& list, int iItem);
    void KeepPlaces(CPlayerListCtrl& list, int iItem, std::size_t nPlaces);
    void OnDrop();
    void Output(bool bHtml);
    void Jump(PendingScreen screen, int iArgument);

    CPlayerListCtrl starters, relievers, closer;
    std::array<std::unique_ptr<CSlotLabel>, ROTATION_SIZE> slotLabels;
    CColorStatic nextGame;
    CPitcherCard card;
    std::vector<RotationUndoEntry> undo;
    int iShownTeam = NO_TEAM; ///< Whose lists are on show; none before the first fill.
    int iShownLevel = LEVEL_MAJORS;
    bool bChanged = false;
};
