// The screens about ballparks: one park's facts, which park each team of the season plays in, and the editor of a
// park's animations.
#pragma once

#include "engine/StadiumAnims.h"
#include "shell/controls/ShellDialog.h"

#include <vector>

class CStadiumInfo_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_FACTS = 1175 };

    explicit CStadiumInfo_Dialog(int iPark);

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;

    int iStadium;
};

/// The team the home stadium chooser showed last, kept for the rest of the run; -1 until then.
extern int iHomeStadiumLastTeam;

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

class CStadiumAnimations_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_SAVE = 3,
        IDC_NEXT = 1009,
        IDC_NAME = 1543,
        IDC_AMBIENT = 1544,
        IDC_TRIGGERED = 1545,
        IDC_CYCLE = 1546,
        IDC_SNAKE = 1547,
        IDC_ONCE = 1548,
        IDC_FIRST_ASSET_LABEL = 1550,
        IDC_SPEED = 1561,
        IDC_PREVIOUS = 1562,
        IDC_SLOT = 1566,
    };

    /// The source, then frames 2 to 10.
    static constexpr int ASSET_IDS[SA_FRAME_COUNT] = {1563, 1564, 1565, 1568, 1569, 1570, 1571, 1572, 1573, 1574};

    /// The animations of the current game's park and the light boards.
    CStadiumAnimations_Dialog();

private:
    void OnInitDialog() override;
    void OnPrevAnim();
    void OnNextAnim();
    void OnSave();
    void ShowSlot();
    void CollectSlot();

    int iSlot = 1;
    std::vector<StadiumAnimRecord> records;
};

std::string Shell_FormatStadiumFacts(int iStadium);

/// The animations editor writes what it shows to this file of the user's folder.
constexpr const char* STADIUM_ANIMS_FILE = "SA_File.txt";
