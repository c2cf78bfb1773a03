// One side's pitching staff: the starter and the roles before a game; warm-ups, changes and double switches in it.
#pragma once

#include "league/GameRecord.h"
#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"
#include "shell/lineups/PitcherCard.h"
#include "shell/lineups/Substitutions.h"

#include <array>

class CBullpen_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_RESTORE = 3,
        IDC_DOUBLE_SWITCH = 1008,
        IDC_ROTATION = 1140,
        IDC_RELIEF = 1141,
        IDC_MOUND = 1143,
        IDC_CLOSER = 1154,
        IDC_WARM_UP = 1155,
        IDC_DUE_UP = 1156,
        IDC_SPLIT = 1443,
        IDC_PERIOD = 1444,
        IDC_FIRST_GAME_LINE = 1567,
        IDC_CARD = 1570,
        IDC_WARM_UP_HEADING,
        IDC_DUE_UP_HEADING,
    };

    explicit CBullpen_Dialog(int iShownSide);

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    std::array<CPlayerListCtrl*, 5> PitcherLists() { return {&mound, &rotation, &relief, &closer, &warmUp}; }
    BullpenRows GetRows() const { return {mound.GetRows(), rotation.GetRows(), relief.GetRows(), closer.GetRows()}; }
    bool MayChangePitcher() const;
    void FillLists();
    void ShowDueUpBatters();
    void SetDropRules();
    void SelectPitcherRow(CPlayerListCtrl& list, int iItem);
    void ReadWarmUpList();
    void OnDrop(CPlayerListCtrl* pTarget);
    void OnStatsComboChange();
    void OnDoubleSwitch();
    void OnRestore();

    const int iSide;
    TeamBlock& team;
    std::unique_ptr<TeamBlock> pUndo;
    PlayerRecord* pPitcherSlotBatter = nullptr;
    bool bPitcherChanged = false; ///< One change a visit.
    CPlayerListCtrl mound, rotation, relief, closer, warmUp, dueUp;
    CPitcherCard card;
};

/// Puts the pitcher who is coming in into the batting slot of a player who goes out with the old one.
class CDoubleSwitch_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_LINEUP = 1344, IDC_PITCHER = 1587 };

    CDoubleSwitch_Dialog(int iShownSide, PlayerRecord* pNewPitcher);

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;

    const int iSide;
    PlayerRecord* pPitcher;
    CPlayerListCtrl pitcher, lineup;
};
