// The pages that set up a season or stand-alone playoffs: the season's rules and roster set, the playoffs' options,
// and the clubs of a stand-alone bracket. The main menu's New Season, Custom League, New Playoffs, Load Season and
// Load Playoffs start here.
#pragma once

#include "league/GameSettings.h"
#include "shell/controls/ShellDialog.h"
#include "shell/setup/PlayoffTeams.h"

enum SeasonSetupKind { SETUP_STANDARD_SEASON, SETUP_CUSTOM_LEAGUE };

/// The roster combo's last item, and the name of a custom roster source once chosen.
constexpr const char* OPEN_CUSTOM_ITEM = "Open Custom...";

/// The folder of a roster combo's item: the two built-in sets by name, else the chosen or listed one.
std::string Shell_RosterFolderOf(std::string_view item);

class CSeasonOptions_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_OK = 1003,
        IDC_INNINGS = 1004,
        IDC_ROSTER = 1008,
        IDC_FIRST_ROUND = 1009,
        IDC_SECOND_ROUND = 1010,
        IDC_FINAL_ROUND = 1011,
        IDC_SEASON_LENGTH = 1027,
        IDC_SKILL = 1028,
        IDC_DH_RULE = 1029,
        IDC_STATISTICS = 1031,
        IDC_DRAFT = 1040,
        IDC_OPEN_CUSTOM = 1068,
        IDC_MAIN_MENU = 1069,
        IDC_REPLAYS = 1081,
        IDC_DRAFT_ORDER = 1181,
        IDC_FIRST_SWITCH = 1200, ///< The check boxes of the rules, in the order of the switch table.
    };

    explicit CSeasonOptions_Dialog(SeasonSetupKind setupKind);

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override;
    bool OnOpenCustom();
    void OnSelChangeRoster();
    void FollowRosterChoice();

    SeasonSetupKind kind;
    SeasonOptions options;
};

class CPlayoffOptions_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_MAIN_MENU = 1085,
        IDC_TEAMS = 1086,
        IDC_HUMAN_TEAMS = 1087,
        IDC_ROSTER = 1097,
        IDC_OPEN_CUSTOM = 1098,
        IDC_FIRST_ROUND = 1009,
        IDC_SECOND_ROUND = 1010,
        IDC_FINAL_ROUND = 1011,
        IDC_SKILL = 1028,
        IDC_DH_RULE = 1029,
        IDC_INNINGS = 1004,
    };

    CPlayoffOptions_Dialog();

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override;
    void OnTeamsChanged();
    void OnHumanTeamsChanged();
    void OnOpenCustom();
};

class CTeamSelPlayoffs_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_RANDOM_TEAMS = 3,
        IDC_FIRST_SLOT = 1099, ///< See SLOT_COMBOS.
    };

    /// Each place's team combo and its Human/CPU combo; the top row left to right, then the bottom row.
    static constexpr int SLOT_COMBOS[MAX_PLAYOFF_TEAMS][2] = {{1099, 1100}, {1104, 1105}, {1102, 1103}, {1106, 1107},
                                                              {1108, 1109}, {1110, 1111}, {1112, 1113}, {1114, 1115}};

    explicit CTeamSelPlayoffs_Dialog(int nPlayoffTeams);

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnSelectRandomTeams();
    std::vector<PlayoffSlot> ReadSlots() const;
    void ShowTeam(int iSlot, int iTeam);

    int nTeams;
    bool bSeeded = false;
};

void Shell_OpenNewSeason();
void Shell_OpenCustomLeague();
void Shell_OpenNewPlayoffs();
void Shell_LoadSeason();
void Shell_LoadPlayoffs();
