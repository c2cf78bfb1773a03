// The custom league set-up: one or two leagues of one to three divisions, filled by dragging clubs from a source
// season (a saved one or a built-in roster set) into the division lists. OK goes on to the schedule options.
#pragma once

#include "league/SeasonRecord.h"
#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"
#include "shell/season/CustomLeague.h"

/// A list of clubs, each row naming a team slot by its id. A double click asks to rename the club.
class CTeamListCtrl : public CPlayerListCtrl {
public:
    std::function<void(int iItem)> onDoubleClick;

protected:
    void OnLButtonDblClk(CPoint point) override;
    int GetFatigueTenths(int) const override { return 0; }
    bool ListsPlayers() const override { return false; }
};

class CCustomLeague_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_IMPORT_TEAMS = 3,
        IDC_END_OF_2000 = 4,
        IDC_START_OF_2001 = 5,
        IDC_EDIT_TEAM_NAMES = 1008,
        IDC_FIRST_DH = 1040,
        IDC_SECOND_DH = 1041,
        IDC_FIRST_DIVISION_2 = 1141,
        IDC_FIRST_DIVISION_3 = 1142,
        IDC_SECOND_DIVISION_1 = 1145,
        IDC_SECOND_DIVISION_2 = 1146,
        IDC_SECOND_DIVISION_3 = 1147,
        IDC_FIRST_LEAGUE_NAME = 1510,
        IDC_FIRST_LEAGUE_SHORT = 1511,
        IDC_FIRST_DIVISION_NAME = 1512, ///< The first league's three, then the second's.
        IDC_SECOND_LEAGUE_NAME = 1518,
        IDC_SECOND_LEAGUE_SHORT = 1519,
        IDC_ONE_DIVISION = 1520,
        IDC_TWO_DIVISIONS = 1521,
        IDC_THREE_DIVISIONS = 1522,
        IDC_ONE_LEAGUE = 1523,
        IDC_TWO_LEAGUES = 1526,
        IDC_FIRST_DIVISION_1 = 1527,
        IDC_SOURCE = 1528,
        IDC_TEAM_COUNT = 1529,
    };

    /// By league, then division.
    static constexpr int DIVISION_LISTS[2][DIVISIONS_PER_LEAGUE] = {
        {IDC_FIRST_DIVISION_1, IDC_FIRST_DIVISION_2, IDC_FIRST_DIVISION_3},
        {IDC_SECOND_DIVISION_1, IDC_SECOND_DIVISION_2, IDC_SECOND_DIVISION_3}};

    CCustomLeague_Dialog();
    ~CCustomLeague_Dialog() override;

    void OnOK() override;
    void OnCancel() override;

    /// The schedule is made: the set-up is done.
    void OnScheduleMade();

    /// Loads the roster set "Start of 2001" as the source.
    void OnStartOf2001();

private:
    void OnInitDialog() override;
    void OnStructureChanged();
    void OnImportTeams();
    void LoadSource(const std::string& folder);
    void FillImportList();
    void FillDivisionLists();
    void OnDropped(CPlayerListCtrl* pFrom, int iItem, CPlayerListCtrl* pTarget, int iTargetItem);
    void OnEditTeamNames();
    void RenameRow(CPlayerListCtrl& list, int iItem);
    void UpdateTeamCountLabel();
    CPlayerListCtrl* GetSelectedDivisionList();
    CustomLeagueLayout ReadLayout() const;
    int CountLeagues() const;
    int CountDivisions() const;
    bool IsInUse(int iLeague, int iDivision) const;

    CTeamListCtrl source;
    CTeamListCtrl divisions[2][DIVISIONS_PER_LEAGUE];
    std::unique_ptr<SeasonRecord> pImport;
    std::string importName;
    CustomLeagueSources draftSources;
};
