// The player search: every player of the season who meets all the criteria typed or chosen, listed once with his
// batting and once with his pitching statistics of the chosen period and level.
#pragma once

#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

enum CriterionKind {
    CRIT_AT_LEAST = 0,
    CRIT_AT_MOST = 1,
    CRIT_EQUALS = 2,
    CRIT_FIRST_NAME = 3,
    CRIT_LAST_NAME = 4,
    CRIT_POSITION = 5,
    CRIT_HAND = 6,
};

enum SearchLevelItem {
    SEARCH_MAJORS = 0,
    SEARCH_AAA = 1,
    SEARCH_AA = 2,
    SEARCH_ROOKIE = 3,
    SEARCH_INACTIVE = 4,
    SEARCH_DISABLED = 5,
    SEARCH_FREE_AGENTS = 6,
    SEARCH_ANYWHERE = 7,
};

enum SearchPeriodItem { PERIOD_TODAY = 0, PERIOD_THIS_SEASON = 1, PERIOD_LAST_SEASON = 2, PERIOD_CAREER = 3 };

constexpr int NUM_FIND_CRITERIA = 46;

/// What a field of the screen holds: its text, and for a list its selection.
struct CriterionEntry {
    std::string text;
    int iSelection = -1;
};

struct SearchRequest {
    CriterionEntry entries[NUM_FIND_CRITERIA]; ///< By slot; an empty text leaves the slot out.
    int iLevelItem = SEARCH_MAJORS;            ///< SearchLevelItem, or -1.
    int iPeriodItem = PERIOD_THIS_SEASON;      ///< SearchPeriodItem, or -1.
};

struct SearchResult {
    std::vector<CPlayerListRow> batting, pitching;
};

SearchResult PlayerSearch_Run(const SearchRequest& request);

class CFindPlayer_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_BATTING_LIST = 1039,
        IDC_PITCHING_LIST = 1046,
        IDC_LEVEL = 1033,
        IDC_FIND = 1075,
        IDC_SHOW_BATTING = 1076,
        IDC_SHOW_PITCHING = 1077,
        IDC_CLEAR = 1078,
        IDC_POSITION = 1062,
        IDC_PERIOD = 1032,
        // The boxes and lists of the search fields.
        IDC_FIND_FIRST_NAME = 1031,
        IDC_FIND_LAST_NAME = 1067,
        IDC_FIND_GRADE_HITTING = 1049,
        IDC_FIND_GRADE_POWER = 1064,
        IDC_FIND_GRADE_EYE = 1051,
        IDC_FIND_GRADE_ARM = 1056,
        IDC_FIND_GRADE_CONTROL = 1052,
        IDC_FIND_GRADE_ENDURANCE = 1053,
        IDC_FIND_GRADE_STUFF = 1054,
        IDC_FIND_GRADE_FIELDING = 1055,
        IDC_FIND_GRADE_RUNNING = 1057,
        IDC_FIND_GRADE_THROWING = 1029,
        IDC_FIND_BAT_BATS = 1068,
        IDC_FIND_BAT_AT_BATS = 1176,
        IDC_FIND_BAT_RUNS = 1050,
        IDC_FIND_BAT_RBI = 1036,
        IDC_FIND_BAT_WALKS = 1035,
        IDC_FIND_BAT_STRIKEOUTS = 1041,
        IDC_FIND_BAT_STOLEN_BASES = 1034,
        IDC_FIND_BAT_HITS = 1048,
        IDC_FIND_BAT_HOME_RUNS = 1037,
        IDC_FIND_BAT_SLG_PLUS_AVG = 1038,
        IDC_FIND_BAT_AVG_VS_L = 1058,
        IDC_FIND_BAT_AVG_VS_R = 1059,
        IDC_FIND_BAT_OBP_VS_L = 1060,
        IDC_FIND_BAT_OBP_VS_R = 1061,
        IDC_FIND_BAT_SLG_VS_L = 1063,
        IDC_FIND_BAT_SLG_VS_R = 1065,
        IDC_FIND_PITCH_THROWS = 1069,
        IDC_FIND_PITCH_GAMES = 1042,
        IDC_FIND_PITCH_INNINGS = 1043,
        IDC_FIND_PITCH_ERA_AT_MOST = 1040,
        IDC_FIND_PITCH_STARTS = 1045,
        IDC_FIND_PITCH_SHUTOUTS = 1066,
        IDC_FIND_PITCH_STRIKEOUTS = 1071,
        IDC_FIND_PITCH_WALKS_AT_MOST = 1072,
        IDC_FIND_PITCH_SAVES = 1044,
        IDC_FIND_PITCH_OPPONENTS_AVG_VS_L = 1074,
        IDC_FIND_PITCH_OPPONENTS_AVG_VS_R = 1079,
        IDC_FIND_PITCH_OPPONENTS_SLG = 1073,
        IDC_FIND_FIELDING_NOW = 1080,
        IDC_FIND_PUTOUTS = 1081,
        IDC_FIND_ASSISTS = 1082,
        IDC_FIND_DOUBLE_PLAYS = 1083,
    };

    CFindPlayer_Dialog();

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnPositionChanged();
    void OnFind();
    void OnClear();
    void ShowPitching(bool bPitching);
    SearchRequest ReadRequest() const;

    bool bShowPitching = false;
    CPlayerListCtrl batting, pitching;
};
