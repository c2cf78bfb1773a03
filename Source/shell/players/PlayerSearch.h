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
