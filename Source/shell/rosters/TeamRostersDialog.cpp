/*
 * Runs the screen on which a person edits one club's rosters: two panels each show a level, and
 * dragging a player across changes his level. Choosing a team, level, period or hand refills the
 * lists from the season through RefreshLists. A drop runs the other way: the lists are read back,
 * the levels of all listed players are stored, and the lists are filled again. Filling can switch
 * a list's dragging on or off, so the drop rules of a new team or level and the lock for an open
 * trade offer are applied after it.
 */
#include "shell/rosters/TeamRostersDialog.h"

#include "app/App.h"
#include "app/Exports.h"
#include "app/Shell.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PrintEngine.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/rosters/RosterExport.h"
#include "shell/rosters/TeamRosters.h"

namespace {

using enum CTeamRosters_Dialog::ControlId;

// The left panel ends at 124 + 326 = 450, which leaves a gap of 10 before the right one.
constexpr int LEFT = 124, RIGHT = 460, PANEL_WIDTH = 326;
constexpr int LIST_HEIGHT = 170;
constexpr int COUNT_WIDTH = 48;
constexpr COLORREF COUNT_WARNING = RGB(255, 20, 20);

// The position in this list is used directly as the hand key, so Total has to stay at HAND_BOTH.
constexpr const char* HAND_ITEMS = "vs. L|vs. R|Total";

constexpr ControlLayout PanelControl(ControlKind kind, int iId, int x, int y, int iWidth, int iHeight,
                                     const char* pszCaption = "")
{
    return {kind, iId, Box(x, y, iWidth, iHeight), pszCaption};
}

// The order of the combo items matters: the selected position is read as a RosterPeriod, a hand
// key or a PanelLevel without translation. IDC_STATIC is shared by the captions that no code needs
// to find. Both panels use the same offsets, so a change to one has to be repeated in the other.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_BUTTON, IDC_PRINT, FooterButton(0), "Print"},
    {CONTROL_BUTTON, IDC_SAVE_AS_HTML, FooterButton(1), "Save as HTML"},
    {CONTROL_LABEL, IDC_STATIC, Box(LEFT, 64, 44, 24), "Team"},
    {CONTROL_COMBO, IDC_TEAM, Box(LEFT + 44, 64, 220, 24)},
    {CONTROL_LABEL, IDC_STATIC, Box(RIGHT + 10, 64, 80, 24), "Statistics"},
    {CONTROL_COMBO, IDC_PERIOD, Box(RIGHT + 90, 64, 140, 24), "Career|Previous Season|Current Season"},
    {CONTROL_COMBO, IDC_HAND, Box(RIGHT + 238, 64, 88, 24), HAND_ITEMS},

    PanelControl(CONTROL_COMBO, IDC_LEFT_LEVEL, LEFT, 98, 160, 24, "Majors|AAA|AA|Rookie-A|DL/Suspensions|Inactive"),
    PanelControl(CONTROL_HEADING, IDC_STATIC, LEFT, 128, 200, 17, "BATTERS"),
    PanelControl(CONTROL_LABEL, IDC_LEFT_BATTER_COUNT, LEFT + PANEL_WIDTH - COUNT_WIDTH, 128, COUNT_WIDTH, 17, "--"),
    PanelControl(CONTROL_CANVAS, IDC_LEFT_BATTERS, LEFT, 145, PANEL_WIDTH, LIST_HEIGHT),
    PanelControl(CONTROL_HEADING, IDC_STATIC, LEFT, 321, 200, 17, "PITCHERS"),
    PanelControl(CONTROL_LABEL, IDC_LEFT_PITCHER_COUNT, LEFT + PANEL_WIDTH - COUNT_WIDTH, 321, COUNT_WIDTH, 17, "--"),
    PanelControl(CONTROL_CANVAS, IDC_LEFT_PITCHERS, LEFT, 338, PANEL_WIDTH, LIST_HEIGHT),

    PanelControl(CONTROL_COMBO, IDC_RIGHT_LEVEL, RIGHT, 98, 160, 24, "Majors|AAA|AA|Rookie-A|DL/Suspensions|Inactive"),
    PanelControl(CONTROL_HEADING, IDC_STATIC, RIGHT, 128, 200, 17, "BATTERS"),
    PanelControl(CONTROL_LABEL, IDC_RIGHT_BATTER_COUNT, RIGHT + PANEL_WIDTH - COUNT_WIDTH, 128, COUNT_WIDTH, 17, "--"),
    PanelControl(CONTROL_CANVAS, IDC_RIGHT_BATTERS, RIGHT, 145, PANEL_WIDTH, LIST_HEIGHT),
    PanelControl(CONTROL_HEADING, IDC_STATIC, RIGHT, 321, 200, 17, "PITCHERS"),
    PanelControl(CONTROL_LABEL, IDC_RIGHT_PITCHER_COUNT, RIGHT + PANEL_WIDTH - COUNT_WIDTH, 321, COUNT_WIDTH, 17, "--"),
    PanelControl(CONTROL_CANVAS, IDC_RIGHT_PITCHERS, RIGHT, 338, PANEL_WIDTH, LIST_HEIGHT),

    {CONTROL_BUTTON, IDC_SCOUTING_REPORT, Box(LEFT, 516, 124, BUTTON_HEIGHT), "Scouting Report"},
    {CONTROL_BUTTON, IDC_CUT_PLAYER, Box(LEFT + 132, 516, BUTTON_WIDTH, BUTTON_HEIGHT), "Cut Player"},
    {CONTROL_BUTTON, IDC_PRINT_SCOUTING_REPORT, Box(LEFT + 244, 516, 160, BUTTON_HEIGHT), "Print Scouting Report"},
    {CONTROL_BUTTON, IDC_TEAM_LINEUP, Box(RIGHT + PANEL_WIDTH - 216, 516, BUTTON_WIDTH, BUTTON_HEIGHT), "Team Lineup"},
    {CONTROL_BUTTON, IDC_TEAM_ROTATION, Box(RIGHT + PANEL_WIDTH - BUTTON_WIDTH, 516, BUTTON_WIDTH, BUTTON_HEIGHT),
     "Team Rotation"},
};

constexpr std::pair<int, ButtonKind> BUTTON_KINDS[] = {
    {IDOK, BUTTON_OK},
    {IDC_PRINT, BUTTON_PRINT},
    {IDC_SAVE_AS_HTML, BUTTON_SAVE_AS_HTML},
    {IDC_SCOUTING_REPORT, BUTTON_SCOUTING_REPORT},
    {IDC_CUT_PLAYER, BUTTON_CUT_PLAYER},
    {IDC_PRINT_SCOUTING_REPORT, BUTTON_PRINT_SCOUTING_REPORT},
    {IDC_TEAM_LINEUP, BUTTON_TEAM_LINEUP},
    {IDC_TEAM_ROTATION, BUTTON_TEAM_ROTATION},
};

/// The club shown when the screen last closed; kept for the rest of the run.
int iLastRosterTeam = NO_TEAM;

// The wide form, used for the roster's columns, sets landscape on this job alone. The job gets the
// text by address, so the text has to stay alive until Print returns.
void Print(const std::string& text, std::string title, bool bWide)
{
    CTextPrintJob job;
    job.bLandscapeOnce = bWide;
    job.title = std::move(title);
    job.footer = std::string("Printed by ") + PRODUCT_TITLE;
    job.Print(&text);
}

} // namespace

CTeamRosters_Dialog::CTeamRosters_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "TeamRosters.bmp", ESCAPE_IGNORED)
{
    // Panel 0 is the left one and panel 1 the right. With the control ids stored here, later code
    // can treat both alike.
    panels[0].iLevelCombo = IDC_LEFT_LEVEL;
    panels[0].iBatterCount = IDC_LEFT_BATTER_COUNT;
    panels[0].iPitcherCount = IDC_LEFT_PITCHER_COUNT;
    panels[1].iLevelCombo = IDC_RIGHT_LEVEL;
    panels[1].iBatterCount = IDC_RIGHT_BATTER_COUNT;
    panels[1].iPitcherCount = IDC_RIGHT_PITCHER_COUNT;
}

void CTeamRosters_Dialog::OnInitDialog()
{
    const CWaitCursor waiting;
    for (const auto& [iId, kind] : BUTTON_KINDS)
        SetButtonKind(iId, kind);

    // While this is set, the change handlers and RefreshLists return at once, so setting the
    // combos one by one can't start a fill before the lists are attached.
    bFilling = true;
    Shell_FillTeamCombo(&Combo(IDC_TEAM));
    // The remembered index may not fit the present league. If so, the first club run by a person
    // is shown, or club 0 when there is none.
    const bool bKnownTeam = iLastRosterTeam >= 0 && iLastRosterTeam < g_season.num_teams;
    const int iTeam = bKnownTeam ? iLastRosterTeam : std::max(Season_GetFirstHumanTeam(), 0);
    // The combo has an order of its own, so the team index is translated to a position here, and
    // ShownTeam reads it back from the item's data.
    Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(iTeam, TO_LIST_POSITION));
    Combo(IDC_PERIOD).SetCurSel(ROSTER_CURRENT_SEASON);
    Combo(IDC_HAND).SetCurSel(HAND_BOTH);
    Combo(IDC_LEFT_LEVEL).SetCurSel(PANEL_MAJORS);
    Combo(IDC_RIGHT_LEVEL).SetCurSel(PANEL_AAA);
    bFilling = false;

    for (Panel& panel : panels) {
        const int iBatters = &panel == &panels[0] ? IDC_LEFT_BATTERS : IDC_RIGHT_BATTERS;
        const int iPitchers = &panel == &panels[0] ? IDC_LEFT_PITCHERS : IDC_RIGHT_PITCHERS;
        // The lists have to be attached to their controls and given their columns before
        // OnTeamChanged fills them.
        panel.batters.SubclassDlgItem(iBatters, this);
        panel.pitchers.SubclassDlgItem(iPitchers, this);
        panel.batters.ShowColumns(VIEW_BATTING);
        panel.pitchers.ShowColumns(VIEW_PITCHING);
        panel.batters.iListKind = LISTKIND_RESERVES;
        for (CPlayerListCtrl* pList : {&panel.batters, &panel.pitchers}) {
            pList->bPopupsEnabled = false;
            pList->SortByColumn(0, true);
        }
        panel.batterCount.SubclassDlgItem(panel.iBatterCount, this);
        panel.pitcherCount.SubclassDlgItem(panel.iPitcherCount, this);
        for (CColorStatic* pCount : {&panel.batterCount, &panel.pitcherCount})
            pCount->SetColors(COLOR_BLACK, COLOR_WHITE, true);
    }
    // The first fill is called directly, as the handlers are only registered below.
    OnTeamChanged();

    OnSelect(IDC_TEAM, [this] { OnTeamChanged(); });
    OnSelect(IDC_LEFT_LEVEL, [this] { OnLevelChanged(0); });
    OnSelect(IDC_RIGHT_LEVEL, [this] { OnLevelChanged(1); });
    OnSelect(IDC_PERIOD, [this] { RefreshLists(); });
    OnSelect(IDC_HAND, [this] { RefreshLists(); });
    OnClick(IDC_CUT_PLAYER, [this] { OnCutPlayer(); });
    OnClick(IDC_SCOUTING_REPORT, [this] { OnScoutingReport(); });
    OnClick(IDC_PRINT, [this] { OnPrint(); });
    OnClick(IDC_SAVE_AS_HTML, [this] { OnSaveAsHtml(); });
    OnClick(IDC_PRINT_SCOUTING_REPORT, [this] { OnPrintScoutingReport(); });
    OnClick(IDC_TEAM_LINEUP, [this] { Shell_JumpToTeamLineup(*this); });
    OnClick(IDC_TEAM_ROTATION, [this] { Shell_JumpToTeamRotation(*this); });
    // Button up on a list is taken as the end of a drag and stores what the lists then show;
    // button down drops the selection in the other lists.
    Shell_MapListSignal(this, WM_LBUTTONUP, [this] { StoreListsAfterDrop(); });
    Shell_MapListSignal(this, WM_LBUTTONDOWN, [this] { OnListClick(); });
}

void CTeamRosters_Dialog::OnPaint(CDC& dc)
{
    // The base class paints first, so that the picture and the date are drawn over its background.
    CShellDialog::OnPaint(dc);
    Shell_DrawBullpenPicture(Shell_TeamOrderFromName(ShownTeam(), g_pGame->bCustomLeague), this);
    Shell_PaintSeasonDate(dc);
}

int CTeamRosters_Dialog::ShownTeam() const
{
    const int iItem = Combo(IDC_TEAM).GetCurSel();
    // Without a selection club 0 is taken, so the result can index aTeams directly.
    return iItem < 0 ? 0 : static_cast<int>(Combo(IDC_TEAM).GetItemData(iItem));
}

int CTeamRosters_Dialog::PanelLevel(const Panel& panel) const
{
    // This is the combo's position, a PanelLevel, and not the level kept in a player's record;
    // Shell_PanelLevel converts it. No selection counts as the Majors.
    return std::max(Combo(panel.iLevelCombo).GetCurSel(), 0);
}

void CTeamRosters_Dialog::OnTeamChanged()
{
    if (bFilling)
        return;
    iLastRosterTeam = ShownTeam();
    // UpdateDropRules reads the club from here, so it has to be set before that call.
    pCurrentSeasonTeam = &g_season.aTeams[iLastRosterTeam];
    const bool bManaged = pCurrentSeasonTeam->iManagedBy == MANAGED_BY_HUMAN && Season_CountHumanTeams() > 0;
    // Only a starting value: FillPanel then overrides it for each list that reports bDraggable. A
    // computer club's lists report none, so for them the false set here stands.
    for (Panel& panel : panels)
        panel.batters.bDragEnabled = panel.pitchers.bDragEnabled = bManaged;
    RefreshLists();
    // With -1 no panel counts as just changed, which skips the Inactive rule.
    UpdateDropRules(-1);
}

void CTeamRosters_Dialog::OnLevelChanged(int iPanel)
{
    if (bFilling)
        return;
    // The lists are filled first, because the drop rules may have to lift the drag setting that
    // filling leaves behind.
    RefreshLists();
    UpdateDropRules(iPanel);
}

void CTeamRosters_Dialog::RefreshLists()
{
    if (bFilling)
        return;
    const CWaitCursor waiting;
    for (Panel& panel : panels)
        FillPanel(panel);
    UpdateCountLabels();
    // Has to follow FillPanel, which may have switched dragging on again.
    LockIfOfferOpen();
    Invalidate();
}

void CTeamRosters_Dialog::FillPanel(Panel& panel)
{
    // The level is left at its default, since Shell_FillRosterList replaces it with the one that
    // fits the panel.
    const RosterStats period{.iYear = Shell_RosterPeriodYear(Combo(IDC_PERIOD).GetCurSel()),
                             .iHand = std::max(Combo(IDC_HAND).GetCurSel(), 0)};
    const std::pair<CPlayerListCtrl*, CollectKind> lists[] = {{&panel.batters, COLLECT_BATTERS},
                                                              {&panel.pitchers, COLLECT_PITCHERS}};
    for (const auto& [pList, kind] : lists) {
        RosterList contents = Shell_FillRosterList(ShownTeam(), PanelLevel(panel), kind, period);
        if (contents.bDraggable)
            pList->bDragEnabled = *contents.bDraggable;
        // The open place stays below the players, whatever the order.
        std::optional<CPlayerListRow> empty;
        // An open place can only be the last row and is known by having no source player. It is
        // taken out before the sort and put back afterwards.
        if (!contents.rows.empty() && !contents.rows.back().pSource) {
            empty = std::move(contents.rows.back());
            contents.rows.pop_back();
        }
        pList->SetRows(std::move(contents.rows));
        pList->Resort();
        if (empty) {
            // Inserting at the item count appends the row, and the columns are then sized again
            // with it included.
            pList->InsertRow(pList->GetItemCount(), *empty);
            pList->AutoSizeColumns();
        }
    }
}

// The rules are laid down from general to special, and a later one replaces an earlier one: first
// swaps between different levels, then the disabled list, then a panel just switched to Inactive.
void CTeamRosters_Dialog::UpdateDropRules(int iChangedPanel)
{
    // Either list of one panel may drop on both lists of the other. The old targets are cleared
    // first, so calling this again replaces a rule instead of adding to it.
    const auto target = [](Panel& from, Panel& to, DropMode mode) {
        for (CPlayerListCtrl* pList : {&from.batters, &from.pitchers}) {
            pList->ClearDropTargets();
            pList->SetDropTarget(&to.batters, mode);
            pList->SetDropTarget(&to.pitchers, mode);
        }
    };
    const auto clear = [](Panel& panel) {
        panel.batters.ClearDropTargets();
        panel.pitchers.ClearDropTargets();
    };
    const auto allowDrags = [this] {
        for (Panel& panel : panels)
            panel.batters.bDragEnabled = panel.pitchers.bDragEnabled = true;
    };
    // With the same level on both sides a drag would change nothing, so neither panel gets a
    // target.
    if (PanelLevel(panels[0]) == PanelLevel(panels[1])) {
        clear(panels[0]);
        clear(panels[1]);
    } else {
        target(panels[0], panels[1], DROP_SWAP);
        target(panels[1], panels[0], DROP_SWAP);
    }
    // Players go on the disabled list and come off it only into open places, and only the sidelined go on it.
    const bool bManaged = pCurrentSeasonTeam && pCurrentSeasonTeam->iManagedBy == MANAGED_BY_HUMAN;
    // Tries both sides, as the disabled list may be in either panel. With the Majors left and the
    // disabled list right, the left lists get DROP_INJURED_TO_EMPTY and the right ones
    // DROP_EMPTY_ONLY.
    for (const int iPanel : {0, 1}) {
        if (PanelLevel(panels[iPanel]) == PANEL_DISABLED && PanelLevel(panels[1 - iPanel]) != PANEL_DISABLED) {
            target(panels[1 - iPanel], panels[iPanel], DROP_INJURED_TO_EMPTY);
            target(panels[iPanel], panels[1 - iPanel], DROP_EMPTY_ONLY);
            // Lifts the lock that FillPanel puts on a level at its minimum: a club with exactly
            // ten batters can still send an injured one to the disabled list.
            if (bManaged)
                allowDrags();
        }
    }
    // Players may leave a panel just switched to Inactive for open places, but none can be dropped
    // into it. Coming last, this also replaces the disabled list's rule when the other panel shows
    // that list.
    if (iChangedPanel >= 0 && PanelLevel(panels[iChangedPanel]) == PANEL_INACTIVE &&
        PanelLevel(panels[1 - iChangedPanel]) != PANEL_INACTIVE) {
        target(panels[iChangedPanel], panels[1 - iChangedPanel], DROP_EMPTY_ONLY);
        clear(panels[1 - iChangedPanel]);
    }
    // Has to come last, since allowDrags may have switched dragging on while an offer is open.
    LockIfOfferOpen();
}

void CTeamRosters_Dialog::LockIfOfferOpen()
{
    // This only switches things off; without an open offer it leaves the button and the lists as
    // they are.
    if (!bTradeOfferOpen)
        return;
    Item(IDC_CUT_PLAYER).EnableWindow(false);
    for (Panel& panel : panels)
        panel.batters.bDragEnabled = panel.pitchers.bDragEnabled = false;
}

void CTeamRosters_Dialog::UpdateCountLabels()
{
    for (Panel& panel : panels) {
        // Counts what the lists show, so FillPanel has to run first; the EMPTY row is left out.
        const int nBatters = Shell_CountListedPlayers(panel.batters.GetRows());
        const int nPitchers = Shell_CountListedPlayers(panel.pitchers.GetRows());
        panel.batterCount.SetText(std::to_string(nBatters));
        panel.pitcherCount.SetText(std::to_string(nPitchers));
        // Relies on the order of PanelLevel: 0 to 3 are the playing levels, while the disabled
        // list (4) and Inactive (5) have no minimum.
        const bool bPlaying = PanelLevel(panel) <= PANEL_ROOKIE;
        // The warning starts at the minimum itself, so a count of 10 already has it; that is also
        // where Shell_CheckCut begins to refuse.
        panel.batterCount.SetColors(COLOR_BLACK,
                                    bPlaying && nBatters <= LEAST_LEVEL_BATTERS ? COUNT_WARNING : COLOR_WHITE, true);
        panel.pitcherCount.SetColors(COLOR_BLACK,
                                     bPlaying && nPitchers <= LEAST_LEVEL_PITCHERS ? COUNT_WARNING : COLOR_WHITE, true);
    }
}

void CTeamRosters_Dialog::StoreListsAfterDrop()
{
    // These entries point at the lists' own rows, so they have to be stored before RefreshLists
    // replaces them. The numbers are panel positions, which Shell_StoreRosterLevels converts.
    const ShownList lists[] = {{&panels[0].batters.GetRows(), PanelLevel(panels[0])},
                               {&panels[0].pitchers.GetRows(), PanelLevel(panels[0])},
                               {&panels[1].batters.GetRows(), PanelLevel(panels[1])},
                               {&panels[1].pitchers.GetRows(), PanelLevel(panels[1])}};
    Shell_StoreRosterLevels(ShownTeam(), lists);
    // Filling again brings the statistics, counts and open places in line with the new levels.
    RefreshLists();
}

void CTeamRosters_Dialog::OnListClick()
{
    CPlayerListCtrl* apLists[] = {&panels[0].batters, &panels[0].pitchers, &panels[1].batters, &panels[1].pitchers};
    // Keeps the selection to one list, the one with the focus. Otherwise FindSelection could
    // return an older selection from a list that it searches earlier.
    for (CPlayerListCtrl* pList : apLists)
        if (!pList->HasFocus())
            Shell_ClearListSelection(pList);
}

CTeamRosters_Dialog::Selection CTeamRosters_Dialog::FindSelection() const
{
    // Searches the left panel before the right and batters before pitchers, and takes the first
    // selection it meets. The row returned is the list's own, so it is good only until the lists
    // are filled again.
    for (const int iPanel : {0, 1}) {
        for (const bool bPitchers : {false, true}) {
            const CPlayerListCtrl& list = bPitchers ? panels[iPanel].pitchers : panels[iPanel].batters;
            if (const int iItem = list.GetSelection(); iItem >= 0)
                return {&list.GetRows()[iItem], iPanel, bPitchers};
        }
    }
    return {};
}

void CTeamRosters_Dialog::OnCutPlayer()
{
    const Selection selected = FindSelection();
    const int iTeam = ShownTeam();
    const int iPanel = PanelLevel(panels[selected.iPanel]);
    const CollectKind kind = selected.bPitchers ? COLLECT_PITCHERS : COLLECT_BATTERS;
    // A missing selection is not tested here: pRow is then null, and Shell_CheckCut answers with a
    // message.
    if (const auto problem = Shell_CheckCut(iTeam, iPanel, kind, selected.pRow)) {
        Ui_MessageBox(*problem);
        return;
    }
    // Relies on Shell_CheckCut having just found this id on the club, so the lookup has to stay
    // after that check.
    const PlayerRecord* pPlayer = Season_FindPlayer(&g_season, selected.pRow->GetId());
    const std::string question =
        Text_Format("Cut %s %s from %s?", std::string(Text_View(pPlayer->achFirstName)).c_str(),
                    std::string(Text_View(pPlayer->achLastName)).c_str(), Season_ClubName(g_season, iTeam).c_str());
    if (Ui_MessageBox(question, MB_YESNO) != IDYES)
        return;
    Shell_CutPlayer(iTeam, pPlayer->id);
    // Replaces the rows, after which the selected row must not be used again.
    RefreshLists();
}

void CTeamRosters_Dialog::OnScoutingReport()
{
    const Selection selected = FindSelection();
    if (!selected.pRow) {
        Ui_MessageBox("Select a player first.");
        return;
    }
    Shell_ShowScoutingReport(selected.pRow->GetId());
}

void CTeamRosters_Dialog::OnPrint()
{
    // Passes the combos' positions as they are, so the export covers the levels, period and hand
    // now on the screen.
    const RosterExportChoice choice{.iTeam = ShownTeam(),
                                    .aiPanels = {PanelLevel(panels[0]), PanelLevel(panels[1])},
                                    .iPeriod = Combo(IDC_PERIOD).GetCurSel(),
                                    .iHand = Combo(IDC_HAND).GetCurSel()};
    Print(Shell_FormatRosterExport(choice, false), "Roster for " + Season_ClubName(g_season, choice.iTeam), true);
}

void CTeamRosters_Dialog::OnSaveAsHtml()
{
    // Asked for first, so that nothing is formatted when no file comes back.
    std::optional<HtmlFile> file = Shell_OpenHtmlFile("Rosters");
    if (!file)
        return;
    const RosterExportChoice choice{.iTeam = ShownTeam(),
                                    .aiPanels = {PanelLevel(panels[0]), PanelLevel(panels[1])},
                                    .iPeriod = Combo(IDC_PERIOD).GetCurSel(),
                                    .iHand = Combo(IDC_HAND).GetCurSel()};
    // The text has to be in place before Shell_CloseHtmlFile is called with the file.
    file->contents = Shell_FormatRosterExport(choice, true);
    Shell_CloseHtmlFile(*file);
}

void CTeamRosters_Dialog::OnPrintScoutingReport()
{
    const int iTeam = ShownTeam();
    // Depends on the club alone; the panels, period and hand chosen on the screen have no effect.
    // It is printed without the landscape setting that the roster uses.
    Print(Shell_FormatTeamScoutingReport(iTeam), "Team Scouting Report for " + Season_ClubName(g_season, iTeam), false);
}
