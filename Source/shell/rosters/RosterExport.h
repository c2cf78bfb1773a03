// A club's roster as text for the printer or as a web page, and its scouting report on every player.
#pragma once

#include <span>
#include <string>

struct RosterExportChoice {
    int iTeam = 0;
    int aiPanels[2] = {0, 1}; ///< The levels that the two panels show; one that both show is written once.
    int iPeriod = 2;          ///< RosterPeriod.
    int iHand = 2;            ///< HAND_BOTH.
};

/// Batting, then pitching, for each level shown, Majors first: in fixed columns, or with `bHtml` as a page.
std::string Shell_FormatRosterExport(const RosterExportChoice& choice, bool bHtml);

/// One line a player, the Majors first and the disabled list last, with his grades.
std::string Shell_FormatTeamScoutingReport(int iTeam);
