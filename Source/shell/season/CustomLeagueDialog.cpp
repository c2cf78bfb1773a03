/*
 * Lets the player build a league by dragging clubs from a source season's list into six division
 * lists. A club is copied into g_season as soon as it is dropped, but which division it belongs to
 * is known only to the lists until OK. Row ids tie the two together: in the source list an id is
 * an index into pImport's clubs, in a division list it is a slot of g_season. On OK, ReadLayout
 * gathers the lists, CustomLeague_Check judges them and CustomLeague_Commit rewrites the season.
 * The schedule options then run on top of this screen and call back into it through
 * pCustomLeagueScreen.
 */
#include "shell/season/CustomLeagueDialog.h"

#include "app/App.h"
#include "app/Shell.h"
#include "app/ShellFiles.h"
#include "base/Text.h"
#include "league/CustomLeague.h"
#include "league/GameRecord.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Ui.h"
#include "shell/season/CustomScheduleDialog.h"
#include "shell/season/EditTeamNamesDialog.h"

#include <algorithm>

namespace {

using enum CCustomLeague_Dialog::ControlId;

constexpr std::string_view END_OF_2000_FOLDER = "Stats\\Rom\\Season2000";
constexpr StatColumn TEAM_VIEW[] = {STATCOL_TEAM};
// The first column ends at 236 + 270 = 506, which leaves a gap of 8 before the second. Changing
// LEAGUE_WIDTH means moving these too.
constexpr int LEAGUE_LEFT[] = {236, 514};
constexpr int LEAGUE_WIDTH = 270;
// A division takes its name box, then its list 28 lower: the first list runs from 124 to 240 and
// the next name starts at 248. The third list ends at 96 + 2 * 152 + 28 + 116 = 544.
constexpr int DIVISION_TOP = 96, DIVISION_PITCH = 152, DIVISION_LIST_HEIGHT = 116;

constexpr CRect LeagueBox(int iLeague, int dx, int y, int iWidth, int iHeight = 24)
{
    return Box(LEAGUE_LEFT[iLeague] + dx, y, iWidth, iHeight);
}

constexpr CRect DivisionName(int iLeague, int iDivision)
{
    return LeagueBox(iLeague, 0, DIVISION_TOP + DIVISION_PITCH * iDivision, LEAGUE_WIDTH);
}

constexpr CRect DivisionList(int iLeague, int iDivision)
{
    return LeagueBox(iLeague, 0, DIVISION_TOP + DIVISION_PITCH * iDivision + 28, LEAGUE_WIDTH, DIVISION_LIST_HEIGHT);
}

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDCANCEL, FooterButton(0), "Cancel"},
    {CONTROL_BUTTON, IDC_EDIT_TEAM_NAMES, FooterButton(1, 140), "Edit Team Names"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},

    {CONTROL_RADIO, IDC_ONE_LEAGUE, Box(16, 64, 100, 22), "One League"},
    {CONTROL_RADIO, IDC_TWO_LEAGUES, Box(16, 88, 100, 22), "Two Leagues"},
    {CONTROL_RADIO, IDC_ONE_DIVISION, Box(118, 64, 112, 22), "One Division", STYLE_NEW_GROUP},
    {CONTROL_RADIO, IDC_TWO_DIVISIONS, Box(118, 88, 112, 22), "Two Divisions"},
    {CONTROL_RADIO, IDC_THREE_DIVISIONS, Box(118, 112, 112, 22), "Three Divisions"},
    {CONTROL_BUTTON, IDC_IMPORT_TEAMS, Box(16, 144, 212, 26), "Import Teams"},
    {CONTROL_BUTTON, IDC_END_OF_2000, Box(16, 176, 212, 26), "End of 2000"},
    {CONTROL_BUTTON, IDC_START_OF_2001, Box(16, 208, 212, 26), "Start of 2001"},
    {CONTROL_CANVAS, IDC_SOURCE, Box(16, 242, 212, 196)},
    {CONTROL_LABEL, IDC_TEAM_COUNT, Box(16, 444, 212, 104), "", STYLE_WRAP},

    {CONTROL_EDIT, IDC_FIRST_LEAGUE_NAME, LeagueBox(0, 0, 64, 150)},
    {CONTROL_EDIT, IDC_FIRST_LEAGUE_SHORT, LeagueBox(0, 156, 64, 50)},
    {CONTROL_CHECK, IDC_FIRST_DH, LeagueBox(0, 214, 64, 56), "DH"},
    {CONTROL_EDIT, IDC_FIRST_DIVISION_NAME, DivisionName(0, 0)},
    {CONTROL_CANVAS, IDC_FIRST_DIVISION_1, DivisionList(0, 0)},
    {CONTROL_EDIT, IDC_FIRST_DIVISION_NAME + 1, DivisionName(0, 1)},
    {CONTROL_CANVAS, IDC_FIRST_DIVISION_2, DivisionList(0, 1)},
    {CONTROL_EDIT, IDC_FIRST_DIVISION_NAME + 2, DivisionName(0, 2)},
    {CONTROL_CANVAS, IDC_FIRST_DIVISION_3, DivisionList(0, 2)},

    {CONTROL_EDIT, IDC_SECOND_LEAGUE_NAME, LeagueBox(1, 0, 64, 150)},
    {CONTROL_EDIT, IDC_SECOND_LEAGUE_SHORT, LeagueBox(1, 156, 64, 50)},
    {CONTROL_CHECK, IDC_SECOND_DH, LeagueBox(1, 214, 64, 56), "DH"},
    {CONTROL_EDIT, IDC_FIRST_DIVISION_NAME + 3, DivisionName(1, 0)},
    {CONTROL_CANVAS, IDC_SECOND_DIVISION_1, DivisionList(1, 0)},
    {CONTROL_EDIT, IDC_FIRST_DIVISION_NAME + 4, DivisionName(1, 1)},
    {CONTROL_CANVAS, IDC_SECOND_DIVISION_2, DivisionList(1, 1)},
    {CONTROL_EDIT, IDC_FIRST_DIVISION_NAME + 5, DivisionName(1, 2)},
    {CONTROL_CANVAS, IDC_SECOND_DIVISION_3, DivisionList(1, 2)},
};

constexpr const char* DEFAULT_LEAGUE_NAMES[2] = {"American League", "National League"};
constexpr const char* DEFAULT_DIVISION_NAMES[DIVISIONS_PER_LEAGUE] = {"East", "Central", "West"};

// The name goes into both columns, but TEAM_VIEW shows only STATCOL_TEAM, and OnDropped reads the
// name back from there. The index travels as the row's id, and the caller decides whether it means
// a source club or a season slot.
CPlayerListRow TeamRow(std::string_view name, int iIndex)
{
    CPlayerListRow row;
    row.SetText(STATCOL_PLAYER, name);
    row.SetText(STATCOL_TEAM, name);
    row[STATCOL_ID] = static_cast<float>(iIndex);
    return row;
}

// The six name boxes must keep consecutive ids, three for each league. The second league's third
// division gets 1512 + 3 * 1 + 2 = 1517, the last id before IDC_SECOND_LEAGUE_NAME.
int DivisionNameId(int iLeague, int iDivision)
{
    return IDC_FIRST_DIVISION_NAME + DIVISIONS_PER_LEAGUE * iLeague + iDivision;
}

} // namespace

void CTeamListCtrl::OnLButtonDblClk(CPoint point)
{
    if (const int iItem = HitTest(point); iItem >= 0 && onDoubleClick)
        onDoubleClick(iItem);
}

// The record is created here because FillImportList and the destructor use pImport without testing
// it, and the first load may fail.
CCustomLeague_Dialog::CCustomLeague_Dialog()
    : CShellDialog({FULL_SCREEN, CONTROLS}, "CustomLeague.bmp", ESCAPE_IGNORED),
      pImport(std::make_unique<SeasonRecord>())
{
}

CCustomLeague_Dialog::~CCustomLeague_Dialog()
{
    // Clears the pointer only when it names this screen, so that the schedule options cannot call
    // a screen that is gone.
    if (pCustomLeagueScreen == this)
        pCustomLeagueScreen = nullptr;
    // What the record holds is released while the record itself still exists; the unique_ptr
    // deletes it only after this body has run.
    Season_Free(pImport.get());
}

void CCustomLeague_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    source.SubclassDlgItem(IDC_SOURCE, this);
    source.ShowColumns(TEAM_VIEW);
    source.SetSortable(false);
    source.bPopupsEnabled = false;
    for (int iLeague = 0; iLeague < 2; iLeague++) {
        Edit(iLeague == 0 ? IDC_FIRST_LEAGUE_NAME : IDC_SECOND_LEAGUE_NAME)
            .SetWindowText(DEFAULT_LEAGUE_NAMES[iLeague]);
        Edit(iLeague == 0 ? IDC_FIRST_LEAGUE_SHORT : IDC_SECOND_LEAGUE_SHORT).SetWindowText(iLeague == 0 ? "AL" : "NL");
        Button(iLeague == 0 ? IDC_FIRST_DH : IDC_SECOND_DH).SetCheck(iLeague == 0);
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; iDivision++) {
            Edit(DivisionNameId(iLeague, iDivision)).SetWindowText(DEFAULT_DIVISION_NAMES[iDivision]);
            CTeamListCtrl& list = divisions[iLeague][iDivision];
            list.SubclassDlgItem(DIVISION_LISTS[iLeague][iDivision], this);
            list.ShowColumns(TEAM_VIEW);
            list.SetSortable(false);
            list.bPopupsEnabled = false;
            // Capturing the list by reference works because it is a member of the dialog that the
            // handler also captures.
            list.onDoubleClick = [this, &list](int iItem) { RenameRow(list, iItem); };
        }
    }
    // Connects every list with every other. The inner loops offer the six division lists as
    // targets, skipping the list itself, and the source is added separately because it is not part
    // of `divisions`. A division list thus ends up with six targets, and so does the source.
    for (CPlayerListCtrl* pFrom : {&source, &divisions[0][0], &divisions[0][1], &divisions[0][2], &divisions[1][0],
                                   &divisions[1][1], &divisions[1][2]}) {
        for (auto& league : divisions)
            for (CPlayerListCtrl& target : league)
                if (&target != pFrom)
                    pFrom->SetDropTarget(&target, DROP_MOVE);
        if (pFrom != &source)
            pFrom->SetDropTarget(&source, DROP_MOVE);
        pFrom->onDropped = [this, pFrom](int iItem, CPlayerListCtrl* pTarget, int iTargetItem) {
            OnDropped(pFrom, iItem, pTarget, iTargetItem);
        };
    }
    // The radio buttons are set before OnStructureChanged, which reads them to decide what is
    // enabled, and before their click handlers are attached.
    Button(IDC_TWO_LEAGUES).SetCheck(true);
    Button(IDC_THREE_DIVISIONS).SetCheck(true);
    OnStructureChanged();

    for (const int iId : {IDC_ONE_LEAGUE, IDC_TWO_LEAGUES, IDC_ONE_DIVISION, IDC_TWO_DIVISIONS, IDC_THREE_DIVISIONS})
        OnClick(iId, [this] { OnStructureChanged(); });
    OnClick(IDC_IMPORT_TEAMS, [this] { OnImportTeams(); });
    OnClick(IDC_END_OF_2000, [this] { LoadSource(std::string(END_OF_2000_FOLDER)); });
    OnClick(IDC_START_OF_2001, [this] { OnStartOf2001(); });
    OnClick(IDC_EDIT_TEAM_NAMES, [this] { OnEditTeamNames(); });
    // The first load comes last, since it fills the source list, which has to be attached and set
    // up by then.
    OnStartOf2001();
}

int CCustomLeague_Dialog::CountLeagues() const
{
    return Button(IDC_ONE_LEAGUE).GetCheck() ? 1 : 2;
}

int CCustomLeague_Dialog::CountDivisions() const
{
    return Button(IDC_ONE_DIVISION).GetCheck() ? 1 : Button(IDC_TWO_DIVISIONS).GetCheck() ? 2 : 3;
}

bool CCustomLeague_Dialog::IsInUse(int iLeague, int iDivision) const
{
    return iLeague < CountLeagues() && iDivision < CountDivisions();
}

// A division that goes out of use is disabled but keeps its rows, so going from three divisions to
// two and back loses nothing. Its clubs stay in g_season.num_teams meanwhile, and only OK drops
// them. Its selection is cleared so that GetSelectedDivisionList cannot offer a club from a
// disabled list.
void CCustomLeague_Dialog::OnStructureChanged()
{
    EnableItems({IDC_SECOND_LEAGUE_NAME, IDC_SECOND_LEAGUE_SHORT, IDC_SECOND_DH}, CountLeagues() > 1);
    for (int iLeague = 0; iLeague < 2; iLeague++) {
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; iDivision++) {
            const bool bInUse = IsInUse(iLeague, iDivision);
            EnableItems({DivisionNameId(iLeague, iDivision), DIVISION_LISTS[iLeague][iDivision]}, bInUse);
            if (!bInUse)
                divisions[iLeague][iDivision].SetSelection(-1);
        }
    }
    UpdateTeamCountLabel();
}

void CCustomLeague_Dialog::UpdateTeamCountLabel()
{
    Label(IDC_TEAM_COUNT)
        .SetWindowText(CustomLeague_FormatTeamCount(g_season.num_teams, CountLeagues(), CountDivisions()));
    // With the season full, nothing can be dragged out of the source list. Each change of
    // num_teams must therefore be followed by a call to this method, or dragging stays in the
    // wrong state.
    source.bDragEnabled = g_season.num_teams < MAX_CUSTOM_TEAMS;
}

void CCustomLeague_Dialog::OnImportTeams()
{
    App_StopMenuAnimTimer();
    const std::optional<std::string> marker = Shell_ChooseMarker(SLOT_SEASON, false);
    App_StartMenuAnimTimer();
    // Without a chosen marker the present source stays loaded.
    if (marker)
        LoadSource(Shell_SeasonFolderFromMarker(*marker, SLOT_SEASON));
}

void CCustomLeague_Dialog::OnStartOf2001()
{
    LoadSource(std::string(DEFAULT_ROSTER_FOLDER));
}

void CCustomLeague_Dialog::LoadSource(const std::string& folder)
{
    const CWaitCursor waiting;
    // These flags are set before the load and stay set if it fails. bCustomLeague is read again by
    // Shell_AfterScheduleMade.
    g_pGame->bSeasonGame = true;
    g_pGame->bPlayoffGame = g_pGame->bWorldSeries = g_pGame->bAllStarGame = false;
    g_pGame->bCustomLeague = true;
    if (!CustomLeague_LoadSource(pImport, importName, folder)) {
        Ui_MessageBox("There was a problem reading in the Stats Data.\n\n" + Season_GetSlotError());
        return;
    }
    // The first source that loads gives the new season its year; later sources leave it alone, as
    // it is no longer 0.
    if (g_season.iYear == 0)
        g_season.iYear = pImport->iYear;
    FillImportList();
}

// Lists the source's clubs that are not yet in the league, without empty slots and All-Star teams.
// The row keeps the index iTeam, not the club's key, because CustomLeague_AddTeam is given that
// index.
void CCustomLeague_Dialog::FillImportList()
{
    std::vector<CPlayerListRow> rows;
    for (int iTeam = 0; iTeam < MAX_TEAMS; iTeam++) {
        const TeamRecord& team = pImport->aTeams[iTeam];
        if (team.iKey == NO_TEAM || team.iKey == TEAM_NL_ALL_STARS || team.iKey == TEAM_AL_ALL_STARS)
            continue;
        // Both New York clubs are "New York"; their full names tell them apart.
        const std::string_view name = Text_View(team.names.achFullName);
        // Clubs are matched by name across all source seasons, so once a club is added, its
        // namesake from another season is hidden as well.
        const bool bAdded =
            std::any_of(g_season.aTeams, g_season.aTeams + MAX_CUSTOM_TEAMS, [&](const TeamRecord& added) {
                return added.iKey != NO_TEAM && Text_View(added.names.achFullName) == name;
            });
        if (!bAdded)
            rows.push_back(TeamRow(name, iTeam));
    }
    source.SetRows(std::move(rows));
}

// Rebuilds the lists from the season instead of keeping their rows. This is needed after
// CustomLeague_Commit, which reorders the clubs, so that the slot ids in the old rows may name
// other clubs.
void CCustomLeague_Dialog::FillDivisionLists()
{
    for (int iLeague = 0; iLeague < 2; iLeague++) {
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; iDivision++) {
            std::vector<CPlayerListRow> rows;
            for (int iSlot = 0; iSlot < MAX_CUSTOM_TEAMS; iSlot++) {
                const TeamRecord& team = g_season.aTeams[iSlot];
                if (team.iKey != NO_TEAM && team.iLeague == CustomLeague_LeagueId(iLeague) &&
                    team.iDivision == iDivision)
                    rows.push_back(TeamRow(Text_View(team.names.achFullName), iSlot));
            }
            divisions[iLeague][iDivision].SetRows(std::move(rows));
        }
    }
}

// By the time this runs the row is already in the target list and selected there, which is why the
// item numbers are ignored and the selection is read instead. A move from one division to another
// needs no change to the season here, since ReadLayout picks it up from the lists on OK.
void CCustomLeague_Dialog::OnDropped(CPlayerListCtrl* pFrom, int, CPlayerListCtrl* pTarget, int)
{
    // Leaves the target as the only list with a selection, so that Edit Team Names acts on the
    // club just dropped.
    for (CPlayerListCtrl* pList : {&source, &divisions[0][0], &divisions[0][1], &divisions[0][2], &divisions[1][0],
                                   &divisions[1][1], &divisions[1][2]})
        if (pList != pTarget)
            pList->SetSelection(-1);
    const int iItem = pTarget->GetSelection();
    if (iItem < 0)
        return;
    // The row is copied because the list's rows are changed below while its id and name are still
    // needed.
    const CPlayerListRow row = pTarget->GetRows()[iItem];
    if (pFrom == &source) {
        std::string message;
        const int iSlot = CustomLeague_AddTeam(&g_season, *pImport, importName, row.GetId(), draftSources, &message);
        if (iSlot < 0) {
            // The season did not take the club, so the row is removed from the division and the
            // source list is rebuilt to offer the club again. An empty message means there is
            // nothing to tell.
            pTarget->DeleteRow(iItem);
            FillImportList();
            if (!message.empty())
                Ui_MessageBox(message);
            return;
        }
        // Swaps the source index for the season slot. If source club 12 went into slot 3, the
        // row's id must change from 12 to 3, because RenameRow and ReadLayout take it for a slot.
        pTarget->SetRowData(iItem, TeamRow(row.GetText(STATCOL_TEAM), iSlot));
    } else if (pTarget == &source) {
        // A club dragged back out of the divisions leaves the league.
        Season_RemoveTeam(&g_season, row.GetId());
        // The count has to follow the removal before the label is updated. The refill then
        // replaces the dropped row, whose id is a season slot, with rows that carry source
        // indices; a club from a source loaded earlier is not listed unless the present one has a
        // club of that name.
        g_season.num_teams--;
        FillImportList();
    }
    season_changed = true;
    UpdateTeamCountLabel();
}

// If several lists have a selection, the first one in league and then division order wins.
CPlayerListCtrl* CCustomLeague_Dialog::GetSelectedDivisionList()
{
    for (auto& league : divisions)
        for (CPlayerListCtrl& list : league)
            if (list.GetSelection() >= 0)
                return &list;
    return nullptr;
}

void CCustomLeague_Dialog::OnEditTeamNames()
{
    CPlayerListCtrl* pList = GetSelectedDivisionList();
    if (!pList) {
        Ui_MessageBox("Select a team from a division first.");
        return;
    }
    RenameRow(*pList, pList->GetSelection());
}

// The row is rebuilt from the season whatever way the rename dialog was closed; after a cancelled
// one it simply shows the name the season holds.
void CCustomLeague_Dialog::RenameRow(CPlayerListCtrl& list, int iItem)
{
    const int iSlot = list.GetRows()[iItem].GetId();
    CEditTeamNames_Dialog(iSlot).DoModal();
    list.SetRowData(iItem, TeamRow(Text_View(g_season.aTeams[iSlot].names.achFullName), iSlot));
}

// Names and DH settings are read for both leagues, but clubs only for divisions in use. Leaving a
// club out of the layout is what makes CustomLeague_Commit remove it from the season.
CustomLeagueLayout CCustomLeague_Dialog::ReadLayout() const
{
    CustomLeagueLayout layout{.nLeagues = CountLeagues(), .nDivisions = CountDivisions()};
    for (int iLeague = 0; iLeague < 2; iLeague++) {
        layout.aLeagueNames[iLeague] =
            Edit(iLeague == 0 ? IDC_FIRST_LEAGUE_NAME : IDC_SECOND_LEAGUE_NAME).GetWindowText();
        layout.abDH[iLeague] = Button(iLeague == 0 ? IDC_FIRST_DH : IDC_SECOND_DH).GetCheck();
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; iDivision++) {
            layout.aDivisionNames[iLeague][iDivision] = Edit(DivisionNameId(iLeague, iDivision)).GetWindowText();
            if (!IsInUse(iLeague, iDivision))
                continue;
            for (const CPlayerListRow& row : divisions[iLeague][iDivision].GetRows())
                layout.aDivisions[iLeague][iDivision].push_back(row.GetId());
        }
    }
    return layout;
}

void CCustomLeague_Dialog::OnOK()
{
    // The layout is checked before the season is touched, so a refused one leaves the lists and
    // g_season as they were.
    const CustomLeagueLayout layout = ReadLayout();
    if (const std::string problem = CustomLeague_Check(layout); !problem.empty()) {
        Ui_MessageBox(problem);
        return;
    }
    CustomLeague_Commit(&g_season, layout);
    FillDivisionLists();
    FillImportList();
    UpdateTeamCountLabel();
    // The pointer is set only while the schedule options are open. They use it to tell that a
    // custom league opened them, so a value left behind would send a later, ordinary schedule down
    // the same path.
    pCustomLeagueScreen = this;
    Shell_OpenScheduleOptions();
    pCustomLeagueScreen = nullptr;
}

// Called from the schedule options while OnOK is still waiting for them to return. OnOK itself
// never ends the dialog, so cancelling the schedule leads back to this screen.
void CCustomLeague_Dialog::OnScheduleMade()
{
    EndDialog(IDOK);
}

void CCustomLeague_Dialog::OnCancel()
{
    if (Ui_MessageBox("Are you sure you want to return to the Main Menu?", MB_YESNO) != IDYES)
        return;
    SetMenuState(MENUSTATE_MAIN);
    EndDialog(IDCANCEL);
}
