// The way into the player editor: a roster set or saved season, a club and a level, and that club's batters and
// pitchers there, with Edit Player, the scouting report and Save.
#pragma once

#include "league/TeamRecord.h"
#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

enum EditorLevelItem {
    EDITOR_MAJORS = 0,
    EDITOR_AAA = 1,
    EDITOR_AA = 2,
    EDITOR_ROOKIE = 3,
    EDITOR_DISABLED = 4,
    EDITOR_INACTIVE = 5,
};

/// The club's players of a level item in roster order: the disabled list holds whoever is injured or suspended.
std::vector<PlayerRecord*> EditorSelection_CollectPlayers(const TeamRecord& team, int iLevelItem, bool bPitchers);

class CPlayerEdSel_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_TEAM = 1350,
        IDC_LEVEL = 1351,
        IDC_BATTERS = 1352,
        IDC_PITCHERS = 1353,
        IDC_SCOUTING_REPORT = 1354,
        IDC_EDIT_PLAYER = 1355,
        IDC_SAVE = 1356,
        IDC_ROSTER = 1418,
        IDC_OPEN_CUSTOM = 1419,
    };

    CPlayerEdSel_Dialog();

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void RefreshLists();
    void OnEditPlayer();
    void OnRosterChange();
    bool OpenCustom();
    bool LoadRoster(const std::string& folder);
    void FillRosters();
    std::string RosterFolder(int iEntry) const;
    void RefillTeams();
    PlayerRecord* GetSelectedPlayer() const;
    int GetTeam() const;

    CPlayerListCtrl batters, pitchers;
    std::string customFolder;
    int iShownBatter = -1;
    int iLoadedEntry = 0; ///< The roster entry whose players the season holds.
};
