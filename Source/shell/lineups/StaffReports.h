// The printouts and web pages of a season club's pitching staff and of its season lineups. Text and page carry the
// same cells; in the text each cell ends where its column's heading ends.
#pragma once

#include "shell/lineups/LineupModel.h"

#include <string>

struct PitchingTotals;

/// "2.1" for seven outs.
float Shell_InningsPitched(float fOuts);

/// "--.--" for no earned runs, "99.99" for runs without an out.
std::string Shell_FormatEra(float fEarnedRuns, float fOuts);

/// ".250", with a blank for the leading 0.
std::string Shell_FormatRate(float fRate);

/// The heading line of a pitcher section, and one pitcher's line under it.
std::string Shell_RotationHeaderLine();
std::string Shell_FormatRotationLine(const PlayerRecord& pitcher, const PitchingTotals& totals);

struct StaffReportChoice {
    int iTeam = 0;
    int iLevel = LEVEL_MAJORS;
    int iPeriod = 2; ///< Career, Previous Season, Current Season.
    int iHand = HAND_BOTH;
};

/// The title that the printout is given.
std::string Shell_RotationReportTitle(const StaffReportChoice& choice);

/// The three sections in the lists' order; rows without a pitcher are left out.
std::string Shell_FormatRotationReport(const StaffReportChoice& choice, PlayerRows starters, PlayerRows relievers,
                                       PlayerRows closer, bool bHtml);

std::string Shell_LineupsHeaderLine();

std::string Shell_LineupsReportTitle(const StaffReportChoice& choice);

/// The four Majors lineups, or the one of a minor level, as the club's record holds them.
std::string Shell_FormatLineupsReport(const StaffReportChoice& choice, bool bHtml);
