// The screen after a home run derby: its results, and the all-time tables of distances and scores.
#pragma once

#include "league/GameRecord.h"
#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

class CHRDerbyResults_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_FIRST_LIST = 1008,
        IDC_FIRST_SCORE = 1042,
        IDC_FIRST_NAME = 1046,
        IDC_DISTANCES = 1583,
        IDC_SCORES = 1584,
        IDC_RESULTS = 1585,
        IDC_TABLE = 1586,
        IDC_CLEAR = 1587,
    };

    CHRDerbyResults_Dialog();

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void FillParticipant(int iParticipant);

    /// A page is known by its button.
    void ShowPage(int iButton);
    void OnClearScores();

    int iPage = IDC_RESULTS;
    CPlayerListCtrl aLists[MAX_DERBY_PARTICIPANTS];
};

/// One of the all-time tables, in fixed columns.
std::string Derby_BuildTop20Text(const HomeRunDerbyBest& table, bool bDistances);
