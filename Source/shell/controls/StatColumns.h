// The catalogue of the columns that a player list can show, and the views that pick from it.
#pragma once

#include <span>
#include <string_view>

enum StatColumn {
    STATCOL_PLAYER = 0,
    STATCOL_POS = 1,
    STATCOL_G = 2,
    STATCOL_AB = 3,
    STATCOL_H = 4,
    STATCOL_DOUBLES = 5,
    STATCOL_TRIPLES = 6,
    STATCOL_HR = 7,
    STATCOL_BB = 8,
    STATCOL_K_PITCHING = 9,
    STATCOL_RBI = 10,
    STATCOL_SB = 11,
    STATCOL_CS = 12,
    STATCOL_R = 13,
    STATCOL_OUTS = 14,
    STATCOL_ER = 15,
    STATCOL_W = 16,
    STATCOL_L = 17,
    STATCOL_S = 18,
    STATCOL_CG = 19,
    STATCOL_SHO = 20,
    STATCOL_GS = 21,
    STATCOL_A = 22,
    STATCOL_PO = 23,
    STATCOL_E = 24,
    STATCOL_PITCH = 25,
    STATCOL_DISTANCE = 26,
    STATCOL_SCORE = 27,
    STATCOL_TEAM = 28,
    STATCOL_STADIUM = 29,
    STATCOL_BATS_THROWS = 30,
    STATCOL_AVG = 31,
    STATCOL_OBP = 32,
    STATCOL_SLG = 33,
    STATCOL_K_BATTING = 34,
    STATCOL_OPS_BATTING = 35,
    STATCOL_ERA = 36,
    STATCOL_IP = 37,
    STATCOL_BS = 38,
    STATCOL_BK = 39,
    STATCOL_WP = 40,
    STATCOL_DP = 41,
    STATCOL_FA = 42,
    STATCOL_PB = 43,
    STATCOL_SB_PCT = 44,
    STATCOL_HBP = 45,
    STATCOL_GIDP = 46,
    STATCOL_IBB = 47,
    STATCOL_SF = 48,
    STATCOL_SH = 49,
    STATCOL_PAB = 50,
    STATCOL_PH = 51,
    STATCOL_PBA = 52,
    STATCOL_RC = 53,
    STATCOL_TB = 54,
    STATCOL_TPA = 55,
    STATCOL_EQA = 56,
    STATCOL_RC27 = 57,
    STATCOL_WIN_PCT = 58,
    STATCOL_HLD = 59,
    STATCOL_OPS_PITCHING = 60,
    STATCOL_K9 = 61,
    STATCOL_QS = 62,
    STATCOL_PITCHES = 63,
    STATCOL_PITCHES_PER_IP = 64,
    STATCOL_PITCHES_PER_G = 65,
    STATCOL_SVOP = 66,
    STATCOL_SV_PCT = 67,
    STATCOL_SB_CATCHER = 68,
    STATCOL_CS_CATCHER = 69,
    STATCOL_SB_PCT_CATCHER = 70,
    STATCOL_TC = 71,
    STATCOL_INN = 72,
    STATCOL_RF = 73,
    STATCOL_HITTING = 74,
    STATCOL_POWER = 75,
    STATCOL_EYE = 76,
    STATCOL_ARM = 77,
    STATCOL_CONTROL = 78,
    STATCOL_ENDURANCE = 79,
    STATCOL_STUFF = 80,
    STATCOL_FIELDING = 81,
    STATCOL_RUNNING = 82,
    STATCOL_AGE = 83,
    STATCOL_ID = 84,
    NUM_STAT_COLUMNS = 85,
};

enum CellFormat {
    CELL_TEXT,
    CELL_WHOLE,  ///< Rounded, halves away from zero.
    CELL_TENTHS, ///< This and the next show a blank for a leading 0.
    CELL_THOUSANDTHS,
    CELL_HUNDREDTHS,
    CELL_INNINGS, ///< Whole innings and the outs of the last one: 0 shows as 0.0, two outs as 0.2.
};

struct StatColumnInfo {
    const char* pszTitle;
    CellFormat format;
    int iMaxLength = 0; ///< Of a text.
};

const StatColumnInfo& StatColumn_GetInfo(StatColumn kind);

/// What a title means, or null.
const char* StatColumn_GetHelp(std::string_view title);

/// The columns from left to right; the last is always STATCOL_ID.
using ColumnView = std::span<const StatColumn>;

extern const ColumnView VIEW_BATTING, VIEW_PITCHING, VIEW_LEADER_BATTING, VIEW_TEAM_BATTING, VIEW_LEADER_PITCHING,
    VIEW_TEAM_PITCHING, VIEW_BATTER_RATING, VIEW_PITCHER_RATING, VIEW_LEADER_FIELDING, VIEW_TEAM_FIELDING,
    VIEW_CAREER_BATTING, VIEW_PICK_BATTING, VIEW_DERBY;
