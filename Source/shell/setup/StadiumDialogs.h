// The screens about ballparks: one park's facts, and which park each team of the season plays in.
#pragma once

#include "shell/controls/ShellDialog.h"

class CStadiumInfo_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_FACTS = 1175 };

    explicit CStadiumInfo_Dialog(int iPark);

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;

    int iStadium;
};

class CHomeStadium_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_OK = 1334, IDC_STADIUM = 1335, IDC_VIEW = 1336, IDC_INFO = 1337, IDC_TEAM = 1415 };

    CHomeStadium_Dialog();

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnSelChangeTeam();
    void OnSelChangeStadium();
    void OnView();
    int GetTeam() const;
    int GetStadium() const;
};

std::string Shell_FormatStadiumFacts(int iStadium);
