// The free agents: the season's players who belong to no club, and signing one to a club that a person manages.
#pragma once

#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

#include "league/TeamRecord.h"

#include <optional>
#include <span>

/// In id order. Draft-pool players and All-Star copies are no free agents.
std::vector<PlayerRecord*> FreeAgents_BuildPool();

/// What the lists open on, so that the free agents show what they did: the season before unless more of them have
/// played in this one, and the level that most of those who played then played at.
struct FreeAgentsFilters {
    int iPeriodItem; ///< Of the period combo: "Career", "Previous Season", "Current Season".
    int iLevel;
};
FreeAgentsFilters FreeAgents_ChooseOpeningFilters(std::span<const PlayerRecord* const> pool);

/// His row for the filters and the split (a Hand or HAND_BOTH): his line of the period at the chosen level, or where
/// he played none there, at the level where he played the most then, noted after his name (" [AAA]").
CPlayerListRow FreeAgents_MakeRow(PlayerRecord* pPlayer, const FreeAgentsFilters& filters, int iHand);

/// The highest level with room: the Majors below the season's roster limit, then the first minor level with fewer
/// than 25. -1 when there is none.
int FreeAgents_ChooseLevel(const TeamRecord& team);

/// Why he can't be signed to the season team, or nothing.
std::optional<std::string> FreeAgents_CheckSigning(int iTeam, const PlayerRecord* pPlayer);

/// "Sign First Last as a AAA to Team?"
std::string FreeAgents_GetQuestion(int iTeam, const PlayerRecord& player);

/// Puts a checked free agent into the team's first empty roster slot at its level with room, and writes the news.
void FreeAgents_Sign(int iTeam, PlayerRecord* pPlayer);

/// One line of grades for each player, under a header.
std::string FreeAgents_BuildScoutingText(std::span<const PlayerRecord* const> players);

class CFreeAgents_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_TEAM = 1338,
        IDC_SIGN = 1339,
        IDC_BATTERS_LIST = 1340,
        IDC_PITCHERS_LIST = 1341,
        IDC_BATTERS = 1342,
        IDC_PITCHERS = 1343,
        IDC_PERIOD = 1408,
        IDC_LEVEL = 1409,
        IDC_SPLIT = 1410,
        IDC_SCOUTING_REPORT = 1442,
        IDC_PRINT_SCOUTING_REPORT = 1448,
    };

    CFreeAgents_Dialog();

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void RefreshLists();
    void ShowPitchers(bool bPitchers);
    void OnSignPlayer();
    void OnPrintScoutingReport();
    int GetTeam() const;
    CPlayerListCtrl& ShownList() { return bShowPitchers ? pitchers : batters; }

    bool bShowPitchers = false;
    CPlayerListCtrl batters, pitchers;
};
