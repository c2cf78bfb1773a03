/*
 * Describes the columns of the statistics lists: how each kind is titled and shown, which kinds a
 * list has and in what order, and the help for a title. A view names the kinds; each kind then
 * leads to its title and cell kind in the catalogue here, and to its value in a CPlayerListRow,
 * which is indexed by the same StatColumn. Help is found by the title instead. All of it is
 * constant data, so the functions hand out references and pointers that stay valid for the whole
 * run.
 */
#include "shell/controls/StatColumns.h"

namespace {

// Indexed directly by StatColumn, so the entries must stand in the order of the enum: Player is 0,
// AB is 3 and AVG is 31. A kind inserted in the middle needs its entry at the same place, or every
// later column takes its neighbour's title and format. An entry too many does not compile, but one
// missing at the end is filled with defaults without an error. Only text columns give a third
// value. Titles are not unique: K, OPS, SB, CS and SB% each stand for two kinds, and the two SB%
// even differ in cell kind.
constexpr StatColumnInfo CATALOGUE[NUM_STAT_COLUMNS] = {
    {"Player", CELL_TEXT, 39}, {"POS", CELL_TEXT, 7},     {"G", CELL_WHOLE},           {"AB", CELL_WHOLE},
    {"H", CELL_WHOLE},         {"2B", CELL_WHOLE},        {"3B", CELL_WHOLE},          {"HR", CELL_WHOLE},
    {"BB", CELL_WHOLE},        {"K", CELL_WHOLE},         {"RBI", CELL_WHOLE},         {"SB", CELL_WHOLE},
    {"CS", CELL_WHOLE},        {"R", CELL_WHOLE},         {"Outs", CELL_WHOLE},        {"ER", CELL_WHOLE},
    {"W", CELL_WHOLE},         {"L", CELL_WHOLE},         {"S", CELL_WHOLE},           {"CG", CELL_WHOLE},
    {"SHO", CELL_WHOLE},       {"GS", CELL_WHOLE},        {"A", CELL_WHOLE},           {"PO", CELL_WHOLE},
    {"E", CELL_WHOLE},         {"Pitch", CELL_WHOLE},     {"Distance", CELL_TEXT, 11}, {"Score", CELL_WHOLE},
    {"Team", CELL_TEXT, 31},   {"Stadium", CELL_TEXT, 7}, {"B-T", CELL_TEXT, 7},       {"AVG", CELL_THOUSANDTHS},
    {"OBP", CELL_THOUSANDTHS}, {"SLG", CELL_THOUSANDTHS}, {"K", CELL_WHOLE},           {"OPS", CELL_THOUSANDTHS},
    {"ERA", CELL_HUNDREDTHS},  {"IP", CELL_INNINGS},      {"BS", CELL_WHOLE},          {"BK", CELL_WHOLE},
    {"WP", CELL_WHOLE},        {"DP", CELL_WHOLE},        {"FA", CELL_THOUSANDTHS},    {"PB", CELL_WHOLE},
    {"SB%", CELL_WHOLE},       {"HBP", CELL_WHOLE},       {"GIDP", CELL_WHOLE},        {"IBB", CELL_WHOLE},
    {"SF", CELL_WHOLE},        {"SH", CELL_WHOLE},        {"PAB", CELL_WHOLE},         {"PH", CELL_WHOLE},
    {"PBA", CELL_THOUSANDTHS}, {"RC", CELL_TENTHS},       {"TB", CELL_WHOLE},          {"TPA", CELL_WHOLE},
    {"EQA", CELL_THOUSANDTHS}, {"RC/27", CELL_TENTHS},    {"Win%", CELL_THOUSANDTHS},  {"HLD", CELL_WHOLE},
    {"OPS", CELL_THOUSANDTHS}, {"K/9", CELL_TENTHS},      {"QS", CELL_WHOLE},          {"#PIT", CELL_WHOLE},
    {"#P/IP", CELL_TENTHS},    {"#P/G", CELL_WHOLE},      {"SvOp", CELL_WHOLE},        {"Sv%", CELL_WHOLE},
    {"SB", CELL_WHOLE},        {"CS", CELL_WHOLE},        {"SB%", CELL_THOUSANDTHS},   {"TC", CELL_WHOLE},
    {"Inn", CELL_WHOLE},       {"RF", CELL_THOUSANDTHS},  {"Hitting", CELL_WHOLE},     {"Power", CELL_WHOLE},
    {"Eye", CELL_WHOLE},       {"Arm", CELL_WHOLE},       {"Control", CELL_WHOLE},     {"Endurance", CELL_WHOLE},
    {"Stuff", CELL_WHOLE},     {"Fielding", CELL_WHOLE},  {"Running", CELL_WHOLE},     {"Age", CELL_WHOLE},
    {"ID", CELL_WHOLE},
};

// The order of this array is the order of the view and is independent of the enum, so moving a
// column here needs no change in the catalogue. Team and games are not part of this list.
// Strikeouts and OPS are the _BATTING kinds, which have pitching counterparts of the same title;
// taking the wrong one would show the right heading over a slot of the row that belongs to the
// other side.
constexpr StatColumn BATTING_COLUMNS[] = {
    STATCOL_PLAYER,      STATCOL_POS,      STATCOL_AGE,     STATCOL_BATS_THROWS, STATCOL_AVG,   STATCOL_HR,
    STATCOL_SB,          STATCOL_CS,       STATCOL_OBP,     STATCOL_SLG,         STATCOL_AB,    STATCOL_H,
    STATCOL_DOUBLES,     STATCOL_TRIPLES,  STATCOL_R,       STATCOL_RBI,         STATCOL_BB,    STATCOL_K_BATTING,
    STATCOL_OPS_BATTING, STATCOL_SB_PCT,   STATCOL_HBP,     STATCOL_GIDP,        STATCOL_IBB,   STATCOL_SF,
    STATCOL_SH,          STATCOL_PAB,      STATCOL_PH,      STATCOL_PBA,         STATCOL_RC,    STATCOL_TB,
    STATCOL_TPA,         STATCOL_EQA,      STATCOL_RC27,    STATCOL_HITTING,     STATCOL_POWER, STATCOL_EYE,
    STATCOL_ARM,         STATCOL_FIELDING, STATCOL_RUNNING, STATCOL_ID};

// Hits, walks, doubles, triples, home runs, steals and the averages are the same kinds as in the
// batting lists. A CPlayerListRow has one slot per kind, so for these a row holds either batting
// or pitching figures, not both. Strikeouts and OPS have kinds of their own. The ERA is shown
// without the runs and earned runs, which the leader list has.
constexpr StatColumn PITCHING_COLUMNS[] = {STATCOL_PLAYER,
                                           STATCOL_BATS_THROWS,
                                           STATCOL_AGE,
                                           STATCOL_W,
                                           STATCOL_L,
                                           STATCOL_ERA,
                                           STATCOL_IP,
                                           STATCOL_K_PITCHING,
                                           STATCOL_BB,
                                           STATCOL_H,
                                           STATCOL_G,
                                           STATCOL_GS,
                                           STATCOL_CG,
                                           STATCOL_SHO,
                                           STATCOL_S,
                                           STATCOL_BS,
                                           STATCOL_DOUBLES,
                                           STATCOL_TRIPLES,
                                           STATCOL_HR,
                                           STATCOL_BK,
                                           STATCOL_WP,
                                           STATCOL_SB,
                                           STATCOL_CS,
                                           STATCOL_AVG,
                                           STATCOL_OBP,
                                           STATCOL_SLG,
                                           STATCOL_WIN_PCT,
                                           STATCOL_HLD,
                                           STATCOL_OPS_PITCHING,
                                           STATCOL_K9,
                                           STATCOL_QS,
                                           STATCOL_PITCHES,
                                           STATCOL_PITCHES_PER_IP,
                                           STATCOL_PITCHES_PER_G,
                                           STATCOL_SVOP,
                                           STATCOL_SV_PCT,
                                           STATCOL_HITTING,
                                           STATCOL_POWER,
                                           STATCOL_EYE,
                                           STATCOL_ARM,
                                           STATCOL_CONTROL,
                                           STATCOL_ENDURANCE,
                                           STATCOL_STUFF,
                                           STATCOL_ID};

// The kinds of BATTING_COLUMNS with team and games added and bats and throws left out: 40 + 2 - 1
// = 41. AVG, OBP, SLG and OPS stand together here, ahead of the at bats. A new statistic meant for
// all the batting views has to go into five tables: this one and the BATTING, TEAM, CAREER and
// PICK ones.
constexpr StatColumn LEADER_BATTING_COLUMNS[] = {
    STATCOL_PLAYER,  STATCOL_TEAM, STATCOL_POS,         STATCOL_AGE,     STATCOL_G,       STATCOL_AVG,
    STATCOL_OBP,     STATCOL_SLG,  STATCOL_OPS_BATTING, STATCOL_AB,      STATCOL_H,       STATCOL_DOUBLES,
    STATCOL_TRIPLES, STATCOL_HR,   STATCOL_R,           STATCOL_RBI,     STATCOL_BB,      STATCOL_K_BATTING,
    STATCOL_SB,      STATCOL_CS,   STATCOL_SB_PCT,      STATCOL_HBP,     STATCOL_GIDP,    STATCOL_IBB,
    STATCOL_SF,      STATCOL_SH,   STATCOL_PAB,         STATCOL_PH,      STATCOL_PBA,     STATCOL_RC,
    STATCOL_TB,      STATCOL_TPA,  STATCOL_EQA,         STATCOL_RC27,    STATCOL_HITTING, STATCOL_POWER,
    STATCOL_EYE,     STATCOL_ARM,  STATCOL_FIELDING,    STATCOL_RUNNING, STATCOL_ID};

// Keeps the leader list's order from games to RC/27, without what belongs to a single person:
// name, position, age and the six grades. That leaves 41 - 9 = 32 columns, with the team moved up
// to first place.
constexpr StatColumn TEAM_BATTING_COLUMNS[] = {
    STATCOL_TEAM,      STATCOL_G,       STATCOL_AVG,     STATCOL_OBP,    STATCOL_SLG, STATCOL_OPS_BATTING, STATCOL_AB,
    STATCOL_H,         STATCOL_DOUBLES, STATCOL_TRIPLES, STATCOL_HR,     STATCOL_R,   STATCOL_RBI,         STATCOL_BB,
    STATCOL_K_BATTING, STATCOL_SB,      STATCOL_CS,      STATCOL_SB_PCT, STATCOL_HBP, STATCOL_GIDP,        STATCOL_IBB,
    STATCOL_SF,        STATCOL_SH,      STATCOL_PAB,     STATCOL_PH,     STATCOL_PBA, STATCOL_RC,          STATCOL_TB,
    STATCOL_TPA,       STATCOL_EQA,     STATCOL_RC27,    STATCOL_ID};

// PITCHING_COLUMNS with team, runs and earned runs added and bats and throws left out, 44 + 3 - 1
// = 46 columns in another order: the ERA follows the name, team and age, and saves come right
// after wins and losses. With ER and IP both in view the ERA can be checked by hand: 3 earned runs
// in 6.2 innings, which is 20 outs, make 3 x 27 / 20 = 4.05.
constexpr StatColumn LEADER_PITCHING_COLUMNS[] = {STATCOL_PLAYER,
                                                  STATCOL_TEAM,
                                                  STATCOL_AGE,
                                                  STATCOL_ERA,
                                                  STATCOL_W,
                                                  STATCOL_L,
                                                  STATCOL_S,
                                                  STATCOL_BS,
                                                  STATCOL_G,
                                                  STATCOL_GS,
                                                  STATCOL_CG,
                                                  STATCOL_SHO,
                                                  STATCOL_IP,
                                                  STATCOL_K_PITCHING,
                                                  STATCOL_BB,
                                                  STATCOL_H,
                                                  STATCOL_DOUBLES,
                                                  STATCOL_TRIPLES,
                                                  STATCOL_HR,
                                                  STATCOL_SB,
                                                  STATCOL_CS,
                                                  STATCOL_BK,
                                                  STATCOL_WP,
                                                  STATCOL_R,
                                                  STATCOL_ER,
                                                  STATCOL_AVG,
                                                  STATCOL_OBP,
                                                  STATCOL_SLG,
                                                  STATCOL_WIN_PCT,
                                                  STATCOL_HLD,
                                                  STATCOL_OPS_PITCHING,
                                                  STATCOL_K9,
                                                  STATCOL_QS,
                                                  STATCOL_PITCHES,
                                                  STATCOL_PITCHES_PER_IP,
                                                  STATCOL_PITCHES_PER_G,
                                                  STATCOL_SVOP,
                                                  STATCOL_SV_PCT,
                                                  STATCOL_HITTING,
                                                  STATCOL_POWER,
                                                  STATCOL_EYE,
                                                  STATCOL_ARM,
                                                  STATCOL_CONTROL,
                                                  STATCOL_ENDURANCE,
                                                  STATCOL_STUFF,
                                                  STATCOL_ID};

// The leader list in the same order, less the name, the age and the seven grades from hitting to
// stuff: 46 - 9 = 37. The two tables are written out separately, so a column moved in one stays
// where it was in the other.
constexpr StatColumn TEAM_PITCHING_COLUMNS[] = {STATCOL_TEAM,
                                                STATCOL_ERA,
                                                STATCOL_W,
                                                STATCOL_L,
                                                STATCOL_S,
                                                STATCOL_BS,
                                                STATCOL_G,
                                                STATCOL_GS,
                                                STATCOL_CG,
                                                STATCOL_SHO,
                                                STATCOL_IP,
                                                STATCOL_K_PITCHING,
                                                STATCOL_BB,
                                                STATCOL_H,
                                                STATCOL_DOUBLES,
                                                STATCOL_TRIPLES,
                                                STATCOL_HR,
                                                STATCOL_SB,
                                                STATCOL_CS,
                                                STATCOL_BK,
                                                STATCOL_WP,
                                                STATCOL_R,
                                                STATCOL_ER,
                                                STATCOL_AVG,
                                                STATCOL_OBP,
                                                STATCOL_SLG,
                                                STATCOL_WIN_PCT,
                                                STATCOL_HLD,
                                                STATCOL_OPS_PITCHING,
                                                STATCOL_K9,
                                                STATCOL_QS,
                                                STATCOL_PITCHES,
                                                STATCOL_PITCHES_PER_IP,
                                                STATCOL_PITCHES_PER_G,
                                                STATCOL_SVOP,
                                                STATCOL_SV_PCT,
                                                STATCOL_ID};

// The first four columns of BATTING_COLUMNS, its six grades and the id, with no statistics between
// them. These are the columns that the CPlayerListRow constructor taking a player is declared to
// fill, so this view does not depend on a Row_SetBatting call.
constexpr StatColumn BATTER_RATING_COLUMNS[] = {STATCOL_PLAYER,   STATCOL_POS,     STATCOL_AGE, STATCOL_BATS_THROWS,
                                                STATCOL_HITTING,  STATCOL_POWER,   STATCOL_EYE, STATCOL_ARM,
                                                STATCOL_FIELDING, STATCOL_RUNNING, STATCOL_ID};

// Control, endurance and stuff replace the batters' fielding and running, and there is no
// position, which again makes 11 columns. Hitting, power, eye and arm are the same kinds in both
// tables, so pitchers and batters use the same slots of a row for them.
constexpr StatColumn PITCHER_RATING_COLUMNS[] = {STATCOL_PLAYER,    STATCOL_BATS_THROWS, STATCOL_AGE, STATCOL_HITTING,
                                                 STATCOL_POWER,     STATCOL_EYE,         STATCOL_ARM, STATCOL_CONTROL,
                                                 STATCOL_ENDURANCE, STATCOL_STUFF,       STATCOL_ID};

// Steals, caught stealing and their percentage are the _CATCHER kinds here, apart from the
// player's own steals in the batting lists, so a row can carry both without one overwriting the
// other. Total chances are put-outs, assists and errors, and FA is the first two over all three:
// 200, 50 and 10 give 260 chances and 250 / 260 = .962.
constexpr StatColumn LEADER_FIELDING_COLUMNS[] = {STATCOL_PLAYER,     STATCOL_TEAM,
                                                  STATCOL_AGE,        STATCOL_POS,
                                                  STATCOL_G,          STATCOL_PO,
                                                  STATCOL_A,          STATCOL_DP,
                                                  STATCOL_E,          STATCOL_FA,
                                                  STATCOL_PB,         STATCOL_SB_CATCHER,
                                                  STATCOL_CS_CATCHER, STATCOL_SB_PCT_CATCHER,
                                                  STATCOL_TC,         STATCOL_INN,
                                                  STATCOL_RF,         STATCOL_HITTING,
                                                  STATCOL_POWER,      STATCOL_EYE,
                                                  STATCOL_ARM,        STATCOL_FIELDING,
                                                  STATCOL_RUNNING,    STATCOL_ID};

// The leader table's order without name, age, position and the six grades: 24 - 9 = 15 columns.
// The _CATCHER kinds stay, as does PB.
constexpr StatColumn TEAM_FIELDING_COLUMNS[] = {STATCOL_TEAM,
                                                STATCOL_G,
                                                STATCOL_PO,
                                                STATCOL_A,
                                                STATCOL_DP,
                                                STATCOL_E,
                                                STATCOL_FA,
                                                STATCOL_PB,
                                                STATCOL_SB_CATCHER,
                                                STATCOL_CS_CATCHER,
                                                STATCOL_SB_PCT_CATCHER,
                                                STATCOL_TC,
                                                STATCOL_INN,
                                                STATCOL_RF,
                                                STATCOL_ID};

// The leader list without the position, otherwise column for column the same. Its 40 columns are
// as many as in BATTING_COLUMNS but not the same ones: team and games stand in for position and
// for bats and throws.
constexpr StatColumn CAREER_BATTING_COLUMNS[] = {
    STATCOL_PLAYER, STATCOL_TEAM,        STATCOL_AGE,     STATCOL_G,       STATCOL_AVG,       STATCOL_OBP,
    STATCOL_SLG,    STATCOL_OPS_BATTING, STATCOL_AB,      STATCOL_H,       STATCOL_DOUBLES,   STATCOL_TRIPLES,
    STATCOL_HR,     STATCOL_R,           STATCOL_RBI,     STATCOL_BB,      STATCOL_K_BATTING, STATCOL_SB,
    STATCOL_CS,     STATCOL_SB_PCT,      STATCOL_HBP,     STATCOL_GIDP,    STATCOL_IBB,       STATCOL_SF,
    STATCOL_SH,     STATCOL_PAB,         STATCOL_PH,      STATCOL_PBA,     STATCOL_RC,        STATCOL_TB,
    STATCOL_TPA,    STATCOL_EQA,         STATCOL_RC27,    STATCOL_HITTING, STATCOL_POWER,     STATCOL_EYE,
    STATCOL_ARM,    STATCOL_FIELDING,    STATCOL_RUNNING, STATCOL_ID};

// The same 40 kinds as BATTING_COLUMNS, with the differences confined to places 2 to 6: bats and
// throws, age, AVG, HR, position here, against position, age, bats and throws, AVG, HR there. From
// stolen bases on the two agree. A column's place therefore holds for one view only; across views
// it is the kind that identifies it.
constexpr StatColumn PICK_BATTING_COLUMNS[] = {
    STATCOL_PLAYER,      STATCOL_BATS_THROWS, STATCOL_AGE,     STATCOL_AVG,     STATCOL_HR,    STATCOL_POS,
    STATCOL_SB,          STATCOL_CS,          STATCOL_OBP,     STATCOL_SLG,     STATCOL_AB,    STATCOL_H,
    STATCOL_DOUBLES,     STATCOL_TRIPLES,     STATCOL_R,       STATCOL_RBI,     STATCOL_BB,    STATCOL_K_BATTING,
    STATCOL_OPS_BATTING, STATCOL_SB_PCT,      STATCOL_HBP,     STATCOL_GIDP,    STATCOL_IBB,   STATCOL_SF,
    STATCOL_SH,          STATCOL_PAB,         STATCOL_PH,      STATCOL_PBA,     STATCOL_RC,    STATCOL_TB,
    STATCOL_TPA,         STATCOL_EQA,         STATCOL_RC27,    STATCOL_HITTING, STATCOL_POWER, STATCOL_EYE,
    STATCOL_ARM,         STATCOL_FIELDING,    STATCOL_RUNNING, STATCOL_ID};

// The one view with neither a player nor a team column. The distance is a text cell, so it goes
// into a row through SetText and not through the index operator.
constexpr StatColumn DERBY_COLUMNS[] = {STATCOL_PITCH, STATCOL_DISTANCE, STATCOL_ID};

// Keyed by the title and not by the kind, so both K columns share one text, and a title changed in
// the catalogue must be changed here too. Every text begins with its title; those with a longer
// explanation put it on a line of its own, followed by an empty line. Player, Team, Stadium,
// Pitch, Distance, Score and ID have no entry. Nothing ties these formulas to the code that
// computes the values, so a change there has to be repeated here. By the text for TB, 150 hits
// with 30 doubles, 5 triples and 20 home runs make 150 + 30 + 10 + 60 = 250.
constexpr struct {
    std::string_view title;
    const char* pszText;
} HELP[] = {
    {"ERA", "ERA\n\nEarned Run Average\n\n= (Earned Runs x 9) / Innings Pitched, to two decimal places."},
    {"POS", "POS = Position."},
    {"B-T", "B-T = Bats and Throws: Left, Right or Switch."},
    {"AVG", "AVG\n\nBatting Average\n\n= Hits / At Bats, three decimal places."},
    {"HR", "HR = Home Runs."},
    {"SB", "SB = Stolen Bases."},
    {"CS", "CS = Caught Stealing."},
    {"OBP", "OBP\n\nOn-base Percentage\n\n= (H + BB + HBP) / (AB + BB + HBP + SF), three decimal places."},
    {"SLG", "SLG\n\nSlugging Percentage = Total Bases / At Bats, three decimal places."},
    {"AB", "AB = At Bats."},
    {"H", "H = Hits."},
    {"2B", "2B = Doubles."},
    {"3B", "3B = Triples."},
    {"RBI", "RBI = Runs Batted In."},
    {"BB", "BB = Walks."},
    {"K", "K = Strikeouts."},
    {"OPS", "OPS\n\nProduction = OBP + SLG."},
    {"W", "W = Wins."},
    {"L", "L = Losses."},
    {"IP",
     "IP\n\nInnings Pitched = Outs Pitched / 3, but fractional portion is the number of thirds of an inning pitched."},
    {"BS", "BS = Blown Saves."},
    {"SHO", "SHO = Shutouts."},
    {"PO", "PO = Put Outs."},
    {"PB", "PB = Passed Balls."},
    {"G", "G = Games."},
    {"GS", "GS = Games Started."},
    {"CG", "CG = Complete Games."},
    {"WP", "WP = Wild Pitches."},
    {"R", "R = Runs."},
    {"S", "S = Saves."},
    {"A", "A = Assists."},
    {"E", "E = Errors."},
    {"ER", "ER = Earned Runs."},
    {"BK", "BK = Balks."},
    {"Outs", "Outs = Outs Pitched."},
    {"DP", "DP = Double Plays."},
    {"FA",
     "FA\n\nFielding Percentage\n\n= (Put Outs + Assists) / (Put Outs + Assists + Errors), to three decimal places."},
    {"Hitting", "Hitting = The player's ability to hit for average."},
    {"Power", "Power = The player's slugging power."},
    {"Eye", "Eye = The player's ability to draw walks."},
    {"Arm", "Arm = The strength of the player's arm."},
    {"Control", "Control = The pitcher's ability to throw strikes."},
    {"Endurance", "Endurance = How long the pitcher lasts in a game."},
    {"Stuff", "Stuff = How hard the pitcher is to hit."},
    {"Fielding", "Fielding = The player's range and hands."},
    {"Running", "Running = The player's speed."},
    {"SB%", "SB%\n\nStolen Base percentage = Stolen base success rate; SB / ( SB + CS )."},
    {"HBP", "HBP = Hit By Pitch."},
    {"GIDP", "GIDP = Grounded Into Double Plays."},
    {"IBB", "IBB = Intentional Walks."},
    {"SF", "SF = Sacrifice Flies."},
    {"SH", "SH = Sacrifice Hits."},
    {"PAB", "PAB = Pinch-hit At Bats."},
    {"PH", "PH = Pinch Hits."},
    {"PBA", "PBA\n\nPinch-hit Batting Average = PH / PAB."},
    {"RC", "RC\n\nRuns Created = [ (H+BB+HBP-CS-GIDP) x (TB +.26[BB-IBB+HBP] + .52[SH+SF+SB]) ] / (AB+BB+HBP+SH-SF)."},
    {"TB", "TB\n\nTotal Bases = H + 2B + (2 x 3B) + (3 x HR)."},
    {"TPA", "TPA\n\nTotal Plate Appearances = AB + BB + HBP + SH + SF."},
    {"EQA", "EQA\n\nEquivalency Average = (1/3) x [ (H+TB+BB+SB) / (AB+CS+[1/3 x SB] + [2/3 x BB] ) ]."},
    {"RC/27", "RC/27\n\nRuns Created per 27 outs = (RC x 27) / (AB - H + GIDP + CS)."},
    {"Win%", "Win%\n\nWinning Percentage = W / (W + L)."},
    {"HLD", "HLD = Holds."},
    {"K/9", "K/9\n\nStrikeouts per nine innings = (K x 9) / Innings Pitched."},
    {"QS", "QS\n\nQuality Start = Number of times a starting pitcher pitches at least 6 innings, and gives up 3 runs "
           "or less."},
    {"#PIT", "#PIT = Pitches Thrown."},
    {"#P/IP", "#P/IP\n\nPitches per inning = Pitches / Innings Pitched."},
    {"#P/G", "#P/G\n\nPitches per game = Pitches / Games."},
    {"SvOp", "SvOp\n\nSave Opportunities = Saves + Blown Saves."},
    {"Sv%", "Sv%\n\nSave Percentage = Saves / Save Opportunities."},
    {"TC", "TC\n\nTotal Chances = Put Outs + Assists + Errors."},
    {"Inn", "Inn = Innings played in the field."},
    {"RF", "RF\n\nRange Factor = (Put Outs + Assists) per nine innings."},
    {"Age", "Age\n\nAge = Player's age as of June 1 of the current year."},
};

} // namespace

// The tables above have internal linkage, and these names are the way to them from other files. A
// const at namespace scope is internal as well unless an extern declaration is visible, so a new
// view needs one in the header.
const ColumnView VIEW_BATTING = BATTING_COLUMNS;
const ColumnView VIEW_PITCHING = PITCHING_COLUMNS;
// Batting, pitching and fielding each have a leader view and a team view. A row for a team view
// shows its STATCOL_TEAM text first and has no column for a player's name.
const ColumnView VIEW_LEADER_BATTING = LEADER_BATTING_COLUMNS;
const ColumnView VIEW_TEAM_BATTING = TEAM_BATTING_COLUMNS;
const ColumnView VIEW_LEADER_PITCHING = LEADER_PITCHING_COLUMNS;
const ColumnView VIEW_TEAM_PITCHING = TEAM_PITCHING_COLUMNS;
const ColumnView VIEW_BATTER_RATING = BATTER_RATING_COLUMNS;
const ColumnView VIEW_PITCHER_RATING = PITCHER_RATING_COLUMNS;
const ColumnView VIEW_LEADER_FIELDING = LEADER_FIELDING_COLUMNS;
const ColumnView VIEW_TEAM_FIELDING = TEAM_FIELDING_COLUMNS;
const ColumnView VIEW_CAREER_BATTING = CAREER_BATTING_COLUMNS;
const ColumnView VIEW_PICK_BATTING = PICK_BATTING_COLUMNS;
const ColumnView VIEW_DERBY = DERBY_COLUMNS;

// Plain array access, so the kind must be a real column: NUM_STAT_COLUMNS itself is already one
// past the end. The result refers to the static table, so a caller may keep the reference.
const StatColumnInfo& StatColumn_GetInfo(StatColumn kind)
{
    return CATALOGUE[kind];
}

// Compares the whole title, with case: "Sv%" is found, "SV%" is not. The comparison is by content,
// so the title needs no terminator and may be part of a longer string. Should a title ever stand
// in the table twice, the first entry wins.
const char* StatColumn_GetHelp(std::string_view title)
{
    for (const auto& help : HELP)
        if (help.title == title)
            return help.pszText;
    // Reached for a title without help, such as Player or ID; a caller has to test for null before
    // using the text.
    return nullptr;
}
