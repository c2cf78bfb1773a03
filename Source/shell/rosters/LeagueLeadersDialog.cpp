/*
 * Runs the league leaders screen, from filling its filter combos to exporting the shown list.
 * ReadFilter turns the controls into a LeaderFilter, and Refresh passes it to the Leaders
 * functions and puts their rows into one of three lists that share the same place. Closing with OK
 * or Alt+F4 copies the filters and sort into leadersLastFilters, and the next OnInitDialog takes
 * them back. The retired level and the playoffs menu each switch off part of the filters, so both
 * are applied after the restore and before the first Refresh.
 */
#include "shell/rosters/LeagueLeadersDialog.h"

#include "app/App.h"
#include "app/Exports.h"
#include "app/Shell.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/TeamOrder.h"

#include <algorithm>

LeadersFilterState leadersLastFilters;

namespace {

using enum CLeagueLeaders_Dialog::ControlId;

constexpr std::string_view LEADERS_EXPORT_TITLE = "Choose League Leaders Output File";

// The order is part of the meaning: ReadFilter hands a combo's index on as the position, category
// or level itself. "All" is 0, no position, and "1st Baseman" is 3. An entry added in the middle
// would shift the filters after it.
constexpr const char* POSITION_ITEMS = "All|Pitcher|Catcher|1st Baseman|2nd Baseman|3rd Baseman|Short Stop|"
                                       "Left Fielder|Center Fielder|Right Fielder|DH";
constexpr const char* LEVEL_ITEMS = "Majors|AAA|AA|Rookie-A|Retired";
constexpr const char* CATEGORY_ITEMS = "Batting|Pitching|Fielding";
constexpr int FIRST_YEAR = 1998, LAST_LISTED_YEAR = 2010;
constexpr int LIST_TOP = 132, LIST_HEIGHT = 378;
constexpr COLORREF FOUND_BACKGROUND = RGB(57, 74, 107);

// The three canvases have the same box on purpose; ShowCategory leaves one of them visible. The
// period combo is the editable one, so its text can be something that is not in its list.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_BUTTON, IDC_SAVE_TO_FILE, FooterButton(0), "Save To File"},
    {CONTROL_BUTTON, IDC_SAVE_AS_HTML, FooterButton(1), "Save as HTML"},
    {CONTROL_LABEL, IDC_STATIC, Box(16, 64, 60, 24), "Team"},
    {CONTROL_COMBO, IDC_TEAM, Box(80, 64, 240, 24)},
    {CONTROL_LABEL, IDC_STATIC, Box(336, 64, 60, 24), "Period"},
    {CONTROL_COMBO, IDC_PERIOD, Box(400, 64, 140, 24), "", STYLE_EDITABLE},
    {CONTROL_LABEL, IDC_STATIC, Box(556, 64, 50, 24), "Level"},
    {CONTROL_COMBO, IDC_LEVEL, Box(610, 64, 120, 24), LEVEL_ITEMS},
    {CONTROL_LABEL, IDC_STATIC, Box(16, 96, 60, 24), "League"},
    {CONTROL_COMBO, IDC_LEAGUE, Box(80, 96, 140, 24)},
    {CONTROL_LABEL, IDC_STATIC, Box(236, 96, 70, 24), "Position"},
    {CONTROL_COMBO, IDC_POSITION, Box(310, 96, 150, 24), POSITION_ITEMS},
    {CONTROL_COMBO, IDC_HAND, Box(476, 96, 90, 24), "vs. L|vs. R|Total"},
    {CONTROL_COMBO, IDC_CATEGORY, Box(576, 96, 110, 24), CATEGORY_ITEMS},
    {CONTROL_BUTTON, IDC_GO, Box(708, 94, 64, BUTTON_HEIGHT), "GO"},
    {CONTROL_CANVAS, IDC_BATTING, Box(16, LIST_TOP, 768, LIST_HEIGHT)},
    {CONTROL_CANVAS, IDC_PITCHING, Box(16, LIST_TOP, 768, LIST_HEIGHT)},
    {CONTROL_CANVAS, IDC_FIELDING, Box(16, LIST_TOP, 768, LIST_HEIGHT)},
    {CONTROL_CHECK, IDC_QUALIFY, Box(16, 518, 120, 24), "Qualify"},
    {CONTROL_LABEL, IDC_FOUND, Box(250, 518, 300, 24), "", STYLE_CENTER},
};

// Picks the column set by category and by whether a row is a player or a whole club. A category
// other than batting or pitching gets the fielding columns.
ColumnView ViewOf(int iCategory, bool bPlayers)
{
    switch (iCategory) {
    case LEADERS_BATTING: return bPlayers ? VIEW_LEADER_BATTING : VIEW_TEAM_BATTING;
    case LEADERS_PITCHING: return bPlayers ? VIEW_LEADER_PITCHING : VIEW_TEAM_PITCHING;
    default: return bPlayers ? VIEW_LEADER_FIELDING : VIEW_TEAM_FIELDING;
    }
}
// Indexed by LeaderCategory, as are lists and abPlayerView, so the four must stay in the same
// order.
constexpr int CATEGORY_LISTS[] = {IDC_BATTING, IDC_PITCHING, IDC_FIELDING};

constexpr std::pair<int, ButtonKind> BUTTON_KINDS[] = {
    {IDOK, BUTTON_OK},
    {IDC_SAVE_TO_FILE, BUTTON_SAVE_TO_FILE},
    {IDC_SAVE_AS_HTML, BUTTON_SAVE_AS_HTML},
    {IDC_GO, BUTTON_GO},
};

// Only the team totals entry has clubs for rows. A single club's entry still lists its players and
// counts them as such.
std::string FoundText(int iTeamEntry, int nRows)
{
    return Text_Format(iTeamEntry == LEADERS_TEAM_TOTALS ? "Teams found: %d" : "Players found: %d", nRows);
}

} // namespace

CLeagueLeaders_Dialog::CLeagueLeaders_Dialog()
    : CShellDialog({FULL_SCREEN, CONTROLS}, "LeagueLeaders.bmp", ESCAPE_IGNORED)
{
}

bool CLeagueLeaders_Dialog::IsPlayoffsMenu() const
{
    return Shell_GetMenuState() == MENUSTATE_PLAYOFFS || Shell_GetMenuState() == MENUSTATE_PLAYOFFS_SCREEN;
}

void CLeagueLeaders_Dialog::OnInitDialog()
{
    for (const auto& [iId, kind] : BUTTON_KINDS)
        SetButtonKind(iId, kind);

    CComboBox& league = Combo(IDC_LEAGUE);
    for (const std::string& item : Leaders_GetLeagueItems())
        league.AddString(item);
    // The last league entry is the one the screen opens on; choosing a club and entering from the
    // playoffs menu go back to it too.
    league.SetCurSel(league.GetCount() - 1);

    CComboBox& team = Combo(IDC_TEAM);
    team.AddString("All Active Players", NO_TEAM);
    team.AddString("Team Totals", NO_TEAM);
    Shell_FillTeamCombo(&team);
    // Clubs outside the playoffs are renamed to "---" but keep their place and their item data.
    // Deleting them for good would shift the later entries, and the list position worked out below
    // would select the wrong club.
    if (IsPlayoffsMenu()) {
        for (int iItem = NUM_FIXED_TEAM_ENTRIES; iItem < team.GetCount(); iItem++) {
            const int iTeam = static_cast<int>(team.GetItemData(iItem));
            if (!Shell_IsPlayoffTeam(iTeam)) {
                team.DeleteString(iItem);
                team.InsertString(iItem, "---", iTeam);
            }
        }
    }
    // With no human club the index is negative, and club 0 stands in. The list position then moves
    // up by the two fixed entries: position 5 is combo item 7.
    const int iPerson = std::max(Season_GetFirstHumanTeam(), 0);
    team.SetCurSel(Shell_TranslateTeamIndex(iPerson, TO_LIST_POSITION) + NUM_FIXED_TEAM_ENTRIES);

    CComboBox& period = Combo(IDC_PERIOD);
    if (IsPlayoffsMenu()) {
        period.AddString("Current");
    } else {
        for (const char* pszItem : {"Current", "Playoffs", "Career", "Previous Year"})
            period.AddString(pszItem);
        // The years run to 2010 at least and further once the season passes it: in a 2013 season
        // the list ends with 2013.
        for (int iYear = FIRST_YEAR; iYear <= std::max(LAST_LISTED_YEAR, g_season.iYear); iYear++)
            period.AddString(std::to_string(iYear));
    }
    period.SetCurSel(0);
    Combo(IDC_POSITION).SetCurSel(0);
    Combo(IDC_HAND).SetCurSel(HAND_BOTH);
    Combo(IDC_CATEGORY).SetCurSel(LEADERS_BATTING);
    Combo(IDC_LEVEL).SetCurSel(0);

    // The lists must be attached and have their columns before RestoreFilterState, which sorts
    // them. Column 0 ascending is the sort of a first visit.
    for (int iCategory = 0; iCategory < 3; iCategory++) {
        CPlayerListCtrl& list = lists[iCategory];
        list.SubclassDlgItem(CATEGORY_LISTS[iCategory], this);
        list.bDragEnabled = list.bPopupsEnabled = false;
        list.ShowColumns(ViewOf(iCategory, true));
        list.SortByColumn(0, true);
    }
    RestoreFilterState();
    // Comes after the restore so that it overrides filters saved from the ordinary menu, such as a
    // minor-league level or a checked Qualify. The restored club, position, hand and category
    // stay.
    if (IsPlayoffsMenu()) {
        Combo(IDC_LEVEL).SetCurSel(0);
        Combo(IDC_PERIOD).SetCurSel(0);
        league.SetCurSel(league.GetCount() - 1);
        Button(IDC_QUALIFY).SetCheck(false);
        EnableItems({IDC_LEVEL, IDC_LEAGUE, IDC_QUALIFY}, false);
    }
    found.SubclassDlgItem(IDC_FOUND, this);
    found.SetColors(FOUND_BACKGROUND, COLOR_WHITE, true);
    // A restored "Retired" level has to switch the mode here, because Refresh goes by bRetired and
    // not by the combo.
    if (Combo(IDC_LEVEL).GetCurSel() == LEADERS_RETIRED)
        SetRetiredMode(true);
    Refresh();

    // Choosing a club resets the league, so an earlier league filter can't empty the list of a
    // club that plays in another one.
    OnSelect(IDC_TEAM, [this] {
        Combo(IDC_LEAGUE).SetCurSel(Combo(IDC_LEAGUE).GetCount() - 1);
        Refresh();
    });
    for (const int iId : {IDC_POSITION, IDC_LEAGUE, IDC_HAND, IDC_CATEGORY})
        OnSelect(iId, [this] { Refresh(); });
    OnClick(IDC_GO, [this] { Refresh(); });
    OnClick(IDC_QUALIFY, [this] { Refresh(); });
    OnSelect(IDC_LEVEL, [this] { OnLevelChanged(); });
    OnSelect(IDC_PERIOD, [this] { OnPeriodChanged(); });
    OnClick(IDC_SAVE_TO_FILE, [this] { Export(false); });
    OnClick(IDC_SAVE_AS_HTML, [this] { Export(true); });
}

void CLeagueLeaders_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_PaintSeasonDate(dc);
}

// Enter refills the list, which applies a period typed into the combo. Returning true ends the key
// there, so the dialog does not also take it as a press of its default button.
bool CLeagueLeaders_Dialog::PreTranslateMessage(const MSG& msg)
{
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        Refresh();
        return true;
    }
    // Quitting keeps the filters for another visit, as closing does.
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4)
        SaveFilterState();
    return CShellDialog::PreTranslateMessage(msg);
}

void CLeagueLeaders_Dialog::OnOK()
{
    SaveFilterState();
    EndDialog(IDOK);
}

// Combos with nothing selected give a negative index, which becomes the first entry. "Retired" is
// index 4 and is clamped to the rookie level; that value goes unused, since Refresh makes retired
// rows from category and position alone.
LeaderFilter CLeagueLeaders_Dialog::ReadFilter()
{
    const int iTeamEntry = std::max(Combo(IDC_TEAM).GetCurSel(), 0);
    const std::string periodText = Combo(IDC_PERIOD).GetWindowText();
    const int iYear = Leaders_ParsePeriod(periodText, IsPlayoffsMenu());
    // Reading can thus change a control: when the text parses as YEAR_GAME, the combo is made to
    // say "Today", so the screen names the period that the rows are for.
    if (iYear == YEAR_GAME && periodText != "Today")
        Combo(IDC_PERIOD).SetWindowText("Today");
    return {.iTeamEntry = iTeamEntry,
            .iTeam = static_cast<int>(Combo(IDC_TEAM).GetItemData(iTeamEntry)),
            .iLeague = Leaders_LeagueOfEntry(Combo(IDC_LEAGUE).GetCurSel()),
            .iPosition = std::max(Combo(IDC_POSITION).GetCurSel(), 0),
            .iHand = std::max(Combo(IDC_HAND).GetCurSel(), 0),
            .iCategory = std::max(Combo(IDC_CATEGORY).GetCurSel(), 0),
            .iYear = iYear,
            .iLevel = std::clamp(Combo(IDC_LEVEL).GetCurSel(), 0, static_cast<int>(LEVEL_ROOKIE)),
            .bQualify = Button(IDC_QUALIFY).GetCheck(),
            .bPlayoffs = IsPlayoffsMenu()};
}

// Shows the category's list first, since ShownList and the row count below refer to it. Retired
// rows bypass the filter's club, league, hand and period.
int CLeagueLeaders_Dialog::Refresh()
{
    const CWaitCursor waiting;
    const LeaderFilter filter = ReadFilter();
    ShowCategory(filter.iCategory);
    CPlayerListCtrl& list = ShownList();
    if (bRetired) {
        list.SetRows(Leaders_MakeRetiredRows(filter.iCategory, filter.iPosition));
    } else {
        const bool bPlayers = filter.iTeamEntry != LEADERS_TEAM_TOTALS;
        // Columns are rebuilt only when the list changes between players and clubs, remembered
        // separately for each category. The old sort column is capped at the last but one, as the
        // new view may have fewer: column 20 becomes 13 in a view of 15 columns.
        if (abPlayerView[filter.iCategory] != bPlayers) {
            const int iSortColumn = list.GetSortColumn();
            list.ShowColumns(ViewOf(filter.iCategory, bPlayers));
            list.SortByColumn(std::min(iSortColumn, list.GetColumnCount() - 2), list.IsSortAscending());
            abPlayerView[filter.iCategory] = bPlayers;
        }
        list.SetRows(Leaders_MakeRows(filter));
        list.Resort();
    }
    found.SetText(FoundText(filter.iTeamEntry, list.GetItemCount()));
    return list.GetItemCount();
}

CPlayerListCtrl& CLeagueLeaders_Dialog::ShownList()
{
    return lists[std::clamp(Combo(IDC_CATEGORY).GetCurSel(), 0, 2)];
}

void CLeagueLeaders_Dialog::ShowCategory(int iCategory)
{
    for (int i = 0; i < 3; i++)
        lists[i].ShowWindow(i == std::clamp(iCategory, 0, 2));
}

// Retired players have career totals only, so the period is set to "Career", the third entry of
// the ordinary menu, and filters that don't apply are disabled. The category combo is refilled
// without "Fielding"; if that was chosen, index 2 drops to 1, pitching. Leaving the mode brings
// the entry back and keeps the index.
void CLeagueLeaders_Dialog::SetRetiredMode(bool bOn)
{
    bRetired = bOn;
    if (bOn)
        Combo(IDC_PERIOD).SetCurSel(2);
    EnableItems({IDC_PERIOD, IDC_HAND, IDC_LEAGUE, IDC_QUALIFY, IDC_TEAM}, !bOn);
    CComboBox& category = Combo(IDC_CATEGORY);
    const int iCategory = std::max(category.GetCurSel(), 0);
    category.ResetContent();
    for (const char* pszItem : {"Batting", "Pitching", "Fielding"})
        if (!bOn || std::string_view(pszItem) != "Fielding")
            category.AddString(pszItem);
    category.SetCurSel(bOn ? std::min(iCategory, 1) : iCategory);
}

// Entry 1 is "Playoffs" in the ordinary menu. The playoffs menu has a single entry, so there the
// menu state decides. Qualify is cleared before it is disabled, because ReadFilter would still
// read a checked box.
void CLeagueLeaders_Dialog::OnPeriodChanged()
{
    const bool bPlayoffs = IsPlayoffsMenu() || Combo(IDC_PERIOD).GetCurSel() == 1;
    if (bPlayoffs)
        Button(IDC_QUALIFY).SetCheck(false);
    Item(IDC_QUALIFY).EnableWindow(!bPlayoffs);
}

// The mode is switched only when it really changes, since SetRetiredMode rebuilds the category
// combo. Going from AAA to AA just refills the list.
void CLeagueLeaders_Dialog::OnLevelChanged()
{
    const bool bOn = Combo(IDC_LEVEL).GetCurSel() == LEADERS_RETIRED;
    if (bOn != bRetired)
        SetRetiredMode(bOn);
    Refresh();
}

// Exports the list as it stands, without rereading the filters. The web page takes its title from
// the club combo; if no file is opened, nothing is written.
void CLeagueLeaders_Dialog::Export(bool bHtml)
{
    const std::vector<std::vector<std::string>> cells = Leaders_ExportCells(ShownList());
    if (bHtml) {
        const std::string title = Leaders_ExportTitle(Combo(IDC_TEAM).GetCurSel(), Combo(IDC_TEAM).GetWindowText());
        std::optional<HtmlFile> file = Shell_OpenHtmlFile("League Leaders", LEADERS_EXPORT_TITLE);
        if (!file)
            return;
        file->contents = Html_FormatPage(title, Html_FormatTable(cells));
        Shell_CloseHtmlFile(*file);
        return;
    }
    std::string csv;
    for (const std::vector<std::string>& line : cells)
        csv += Csv_FormatRow(line);
    Shell_SaveExport("League Leaders", "Database Files", "csv", csv, LEADERS_EXPORT_TITLE);
}

// Combos are kept by index but the period by its text, because a typed year need not match an
// entry. The sort of each of the three lists is kept, not just that of the visible one.
void CLeagueLeaders_Dialog::SaveFilterState()
{
    leadersLastFilters = {.bSaved = true,
                          .iTeam = Combo(IDC_TEAM).GetCurSel(),
                          .iLeague = Combo(IDC_LEAGUE).GetCurSel(),
                          .iPosition = Combo(IDC_POSITION).GetCurSel(),
                          .iHand = Combo(IDC_HAND).GetCurSel(),
                          .iCategory = Combo(IDC_CATEGORY).GetCurSel(),
                          .iLevel = Combo(IDC_LEVEL).GetCurSel(),
                          .period = Combo(IDC_PERIOD).GetWindowText(),
                          .bQualify = Button(IDC_QUALIFY).GetCheck()};
    for (int i = 0; i < 3; i++) {
        leadersLastFilters.aiSortColumn[i] = lists[i].GetSortColumn();
        leadersLastFilters.abAscending[i] = lists[i].IsSortAscending();
    }
}

void CLeagueLeaders_Dialog::RestoreFilterState()
{
    if (!leadersLastFilters.bSaved)
        return;
    // An index that is negative or past the end of the combo is ignored, which leaves the
    // selection OnInitDialog made before.
    const auto select = [this](int iId, int iItem) {
        if (iItem >= 0 && iItem < Combo(iId).GetCount())
            Combo(iId).SetCurSel(iItem);
    };
    select(IDC_TEAM, leadersLastFilters.iTeam);
    select(IDC_LEAGUE, leadersLastFilters.iLeague);
    select(IDC_POSITION, leadersLastFilters.iPosition);
    select(IDC_HAND, leadersLastFilters.iHand);
    select(IDC_CATEGORY, leadersLastFilters.iCategory);
    select(IDC_LEVEL, leadersLastFilters.iLevel);
    Combo(IDC_PERIOD).SetWindowText(leadersLastFilters.period);
    Button(IDC_QUALIFY).SetCheck(leadersLastFilters.bQualify);
    for (int i = 0; i < 3; i++)
        lists[i].SortByColumn(leadersLastFilters.aiSortColumn[i], leadersLastFilters.abAscending[i]);
}
