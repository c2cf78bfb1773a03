// The league leaders screen: one sortable list of batting, pitching or fielding, with its filters, and its exports.
#pragma once

#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"
#include "shell/rosters/Leaders.h"

#include <string>

/// What the screen showed when it last closed.
struct LeadersFilterState {
    bool bSaved = false;
    int iTeam = 0, iLeague = 0, iPosition = 0, iHand = 0, iCategory = 0, iLevel = 0;
    std::string period;
    bool bQualify = false;
    int aiSortColumn[3] = {}, abAscending[3] = {};
};

/// The filters and sort the screen showed last, kept for the rest of the run; unsaved until it first closes.
extern LeadersFilterState leadersLastFilters;

class CLeagueLeaders_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_SAVE_TO_FILE = 2,
        IDC_GO = 1008,
        IDC_QUALIFY = 1040,
        IDC_TEAM = 1138,
        IDC_BATTING = 1139,
        IDC_POSITION = 1140,
        IDC_LEAGUE = 1141,
        IDC_HAND = 1142,
        IDC_CATEGORY = 1143,
        IDC_PITCHING = 1144,
        IDC_FIELDING = 1145,
        IDC_PERIOD = 1146,
        IDC_FOUND = 1204,
        IDC_LEVEL = 1355,
        IDC_SAVE_AS_HTML = 1644,
    };

    CLeagueLeaders_Dialog();

    bool PreTranslateMessage(const MSG& msg) override;
    void OnOK() override;

    /// The filters that the controls show now.
    LeaderFilter ReadFilter();

    /// Fills the list of the chosen category; the rows that it shows.
    int Refresh();

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    bool IsPlayoffsMenu() const;
    CPlayerListCtrl& ShownList();
    void ShowCategory(int iCategory);
    void SetRetiredMode(bool bOn);
    void OnPeriodChanged();
    void OnLevelChanged();
    void Export(bool bHtml);
    void SaveFilterState();
    void RestoreFilterState();

    CPlayerListCtrl lists[3];
    CColorStatic found;
    bool bRetired = false;
    bool abPlayerView[3] = {true, true, true};
};
