// The rows of the front office's player lists: a season's statistics for a period and the pitcher's hand, with the
// rates of the one set of formulas, for players of one level.
#pragma once

#include "shell/controls/PlayerList.h"

/// The front office's lists subtract sacrifice flies in runs created, and work per inning as shown.
constexpr StatFormulas FRONT_OFFICE_FORMULAS = {.bSubtractSacrificeFlies = true, .bPerShownInnings = true};

/// The roster and trade screens' level choices, in their order.
enum PanelLevel {
    PANEL_MAJORS = 0,
    PANEL_AAA = 1,
    PANEL_AA = 2,
    PANEL_ROOKIE = 3,
    PANEL_DISABLED = 4,
    PANEL_INACTIVE = 5,
    NUM_PANEL_LEVELS = 6,
};

constexpr const char* PANEL_LEVEL_ITEMS = "Majors|AAA|AA|Rookie-A|DL/Suspensions|Inactive";

/// The PlayerLevel that a panel shows.
int Shell_PanelLevel(int iPanel);

/// The statistics a level's players are shown with: the Majors' for the disabled, each other level's own.
int Shell_StatsLevelOf(int iLevel);

/// "Career", "Previous Season", "Current Season".
constexpr const char* ROSTER_PERIOD_ITEMS = "Career|Previous Season|Current Season";
enum RosterPeriod { ROSTER_CAREER = 0, ROSTER_PREVIOUS_SEASON = 1, ROSTER_CURRENT_SEASON = 2 };

/// The year key of a period.
int Shell_RosterPeriodYear(int iPeriod);

struct RosterStats {
    int iYear = YEAR_CAREER;
    int iHand = HAND_BOTH;
    int iLevel = LEVEL_MAJORS; ///< The split key.
};

CPlayerListRow Shell_MakeRosterBattingRow(PlayerRecord* pPlayer, const RosterStats& stats);
CPlayerListRow Shell_MakeRosterPitchingRow(PlayerRecord* pPlayer, const RosterStats& stats);

/// A row for every player of the list, batting or pitching as `bPitching` says.
std::vector<CPlayerListRow> Shell_MakeRosterRows(std::span<PlayerRecord* const> players, bool bPitching,
                                                 const RosterStats& stats);
