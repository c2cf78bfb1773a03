/*
 * Runs the screen where a club's batting orders are arranged, with one lineup and its bench on
 * show at a time. The club, level and Majors lineup on show are remembered apart from the
 * controls, and together they say which stored lineup the rows belong to. A change of any of them
 * therefore stores the rows first, then moves the remembered value, then rebuilds the lists and
 * sets what may be edited. Cancel goes back to a snapshot taken at opening, while OK and the jumps
 * store and close.
 */
#include "shell/lineups/SeasonLineupsDialog.h"

#include "app/App.h"
#include "app/Exports.h"
#include "app/ShellArt.h"
#include "app/ShellText.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PrintEngine.h"
#include "shell/lineups/ManagementRows.h"
#include "shell/lineups/Rotation.h"
#include "shell/lineups/StaffReports.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/rosters/RosterMoves.h"

#include <algorithm>

int iLastLineupsTeam = NO_TEAM;

namespace {

using enum CSeasonLineups_Dialog::ControlId;

// The lists end at 144 + 644 = 788, level with the split combo's right edge at 702 + 86.
constexpr int LEFT = 144, WIDTH = 644;
constexpr int LINEUP_TOP = 156, BENCH_TOP = 348, BENCH_ROWS = 8;
constexpr COLORREF TITLE_BACK = RGB(57, 74, 107);
constexpr const char* UNDO_QUESTION = "This will undo all changes you might have made.  Do you wish to continue?";

// An entry's index is used as the number of the Majors lineup it shows, so the order here must
// follow the lineup constants.
constexpr struct {
    int iId;
    ButtonKind kind;
    const char* pszTitle;
} LINEUP_BUTTONS[] = {
    {IDC_VS_LEFT, BUTTON_VS_LEFT, "LINEUP VS. LEFT"},
    {IDC_VS_RIGHT, BUTTON_VS_RIGHT, "LINEUP VS. RIGHT"},
    {IDC_VS_LEFT_DH, BUTTON_VS_LEFT_DH, "LINEUP VS. LEFT/DH"},
    {IDC_VS_RIGHT_DH, BUTTON_VS_RIGHT_DH, "LINEUP VS. RIGHT/DH"},
};

constexpr CRect LineupButton(int i)
{
    return Box(LEFT + i * (BUTTON_WIDTH + 8), 98, BUTTON_WIDTH, BUTTON_HEIGHT);
}

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_COMBO, IDC_TEAM, Box(LEFT, 64, 212, 24)},
    {CONTROL_COMBO, IDC_LEVEL, Box(LEFT + 220, 64, 100, 24), "Majors|AAA|AA|Rookie-A"},
    {CONTROL_LABEL, IDC_STATIC, Box(476, 64, 80, 24), "Statistics"},
    {CONTROL_COMBO, IDC_PERIOD, Box(556, 64, 140, 24), "Career|Previous Season|Current Season"},
    {CONTROL_COMBO, IDC_SPLIT, Box(702, 64, 86, 24), "vs. L|vs. R|Total"},
    {CONTROL_BUTTON, IDC_VS_LEFT, LineupButton(0), "vs. Left"},
    {CONTROL_BUTTON, IDC_VS_RIGHT, LineupButton(1), "vs. Right"},
    {CONTROL_BUTTON, IDC_VS_LEFT_DH, LineupButton(2), "vs. Left/DH"},
    {CONTROL_BUTTON, IDC_VS_RIGHT_DH, LineupButton(3), "vs. Right/DH"},
    {CONTROL_LABEL, IDC_TITLE, Box(LEFT, LINEUP_TOP - 22, WIDTH, 20), "Lineup", STYLE_CENTER},
    {CONTROL_CANVAS, IDC_LINEUP, Box(LEFT, LINEUP_TOP, WIDTH, ListHeight(LINEUP_SIZE))},
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, BENCH_TOP - 17, WIDTH, 17), "BENCH"},
    {CONTROL_CANVAS, IDC_BENCH, Box(LEFT, BENCH_TOP, WIDTH, ListHeight(BENCH_ROWS))},
    {CONTROL_LABEL, IDC_STATIC, Box(LEFT, 510, WIDTH, 36),
     "Drag players to change the order or to bring in a man from the bench. Right-click a batter to change his "
     "position.",
     STYLE_WRAP},
    {CONTROL_BUTTON, IDC_PRINT, FooterButton(0), "Print"},
    {CONTROL_BUTTON, IDC_SAVE_AS_HTML, FooterButton(1), "Save as HTML"},
    {CONTROL_BUTTON, IDC_TEAM_ROTATION, FooterButton(2), "Team Rotation"},
    {CONTROL_BUTTON, IDC_ROSTER, FooterButton(3), "Roster"},
    {CONTROL_BUTTON, IDC_CANCEL, FooterButton(-2), "Cancel"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
};

} // namespace

CSeasonLineups_Dialog::CSeasonLineups_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "SeasonLineups.bmp") {}

void CSeasonLineups_Dialog::OnInitDialog()
{
    const CWaitCursor waiting;
    // Must come before the first store, or Cancel would put back lineups that were already edited.
    undo = Shell_SaveSeasonLineupsUndo();
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_CANCEL, BUTTON_CANCEL);
    SetButtonKind(IDC_PRINT, BUTTON_PRINT);
    SetButtonKind(IDC_SAVE_AS_HTML, BUTTON_SAVE_AS_HTML);
    SetButtonKind(IDC_TEAM_ROTATION, BUTTON_TEAM_ROTATION);
    SetButtonKind(IDC_ROSTER, BUTTON_ROSTER);
    for (const auto& button : LINEUP_BUTTONS)
        SetButtonKind(button.iId, button.kind);

    Shell_FillTeamCombo(&Combo(IDC_TEAM));
    iLastLineupsTeam = Shell_ChooseShownTeam(iLastLineupsTeam);
    Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(iLastLineupsTeam, TO_LIST_POSITION));
    Combo(IDC_LEVEL).SetCurSel(LEVEL_MAJORS);
    Combo(IDC_PERIOD).SetCurSel(ROSTER_CURRENT_SEASON);
    Combo(IDC_SPLIT).SetCurSel(HAND_BOTH);

    Shell_AttachOrderedList(lineup, IDC_LINEUP, this, VIEW_BATTING);
    bench.SubclassDlgItem(IDC_BENCH, this);
    bench.ShowColumns(VIEW_BATTING);
    // Sets the bench's sort order, which Rebuild applies again to each new set of rows.
    bench.SortByColumn(0, true);
    bench.iListKind = LISTKIND_BENCH;
    bench.bPopupsEnabled = false;
    Shell_LineUpColumns({&lineup, &bench});
    // Both lists take drops from themselves and from each other, so one drag can reorder the
    // lineup or exchange a starter with a bench player.
    for (CPlayerListCtrl* pList : {&lineup, &bench}) {
        pList->SetDropTarget(pList, DROP_SWAP_HEALTHY);
        pList->SetDropTarget(pList == &lineup ? &bench : &lineup, DROP_SWAP_HEALTHY);
    }
    title.SubclassDlgItem(IDC_TITLE, this);
    title.SetColors(TITLE_BACK, COLOR_WHITE, false);
    title.SetText(LINEUP_BUTTONS[0].pszTitle);
    // No club has been shown yet, so the Store inside this call does nothing and the lists are
    // simply filled.
    OnTeamChanged();
    bChanged = false;

    OnSelect(IDC_TEAM, [this] { OnTeamChanged(); });
    OnSelect(IDC_LEVEL, [this] { OnLevelChanged(); });
    OnSelect(IDC_PERIOD, [this] { Rebuild(); });
    OnSelect(IDC_SPLIT, [this] { Rebuild(); });
    // The capture copies i and then advances it, so each button's handler keeps its own lineup
    // number: 0 for the first, 3 for the last.
    for (int i = 0; const auto& button : LINEUP_BUTTONS)
        OnClick(button.iId, [this, iLineup = i++] { OnLineupChosen(iLineup); });
    // POSITION_COMMANDS must run in position order from the catcher: its first command chooses
    // POSITION_CATCHER, its second the position after it.
    for (int iPosition = POSITION_CATCHER; const int iCommand : POSITION_COMMANDS)
        OnClick(iCommand, [this, iChosen = iPosition++] { OnPositionChosen(iChosen); });
    OnClick(IDC_CANCEL, [this] { OnCancel(); });
    OnClick(IDC_PRINT, [this] { Output(false); });
    OnClick(IDC_SAVE_AS_HTML, [this] { Output(true); });
    OnClick(IDC_TEAM_ROTATION, [this] { Jump(SCREEN_ROTATION); });
    OnClick(IDC_ROSTER, [this] { Jump(SCREEN_TEAM_ROSTERS); });
    // Store has to come first, since Rebuild fills the lists from the record and would otherwise
    // undo the drop on screen.
    Shell_MapListSignal(this, WM_LBUTTONUP, [this] {
        Store();
        Rebuild();
    });
}

void CSeasonLineups_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_DrawBullpenPicture(Shell_TeamOrderFromName(ShownTeam(), g_pGame->bCustomLeague), this);
    Shell_PaintSeasonDate(dc);
    Shell_ShowOrderNumbers(dc, lineup, SIDE_HOME);
}

// Reads the season's team number from the item's data, since the list is not in team order; with
// no selection it gives team 0.
int CSeasonLineups_Dialog::ShownTeam() const
{
    const int iItem = Combo(IDC_TEAM).GetCurSel();
    return iItem < 0 ? 0 : static_cast<int>(Combo(IDC_TEAM).GetItemData(iItem));
}

// Asks about the club in the combo box, so the answer changes as soon as another club is picked.
// An open trade offer locks the lineups even for a human's own club.
bool CSeasonLineups_Dialog::MayEdit() const
{
    return g_season.aTeams[ShownTeam()].iManagedBy == MANAGED_BY_HUMAN && Season_CountHumanTeams() > 0 &&
           !bTradeOfferOpen;
}

// Writes to the club, level and lineup that the rows were built for, so callers must run it before
// changing iShownLevel or iMajorsLineup. It counts as a change even if no row was moved, and
// Cancel will then ask.
void CSeasonLineups_Dialog::Store()
{
    if (iShownTeam == NO_TEAM)
        return;
    bChanged = true;
    Shell_StoreSeasonLineup(g_season.aTeams[iShownTeam], ShownLineup(), iShownLevel, lineup.GetRows());
}

// Replaces the rows of both lists from the record and makes the combo's club the remembered one.
// From here on, Store writes to that club.
void CSeasonLineups_Dialog::Rebuild()
{
    const CWaitCursor waiting;
    iShownTeam = ShownTeam();
    const RosterStats stats{.iYear = Shell_RosterPeriodYear(Combo(IDC_PERIOD).GetCurSel()),
                            .iHand = std::max(Combo(IDC_SPLIT).GetCurSel(), 0),
                            .iLevel = iShownLevel};
    SeasonLineupRows rows = Shell_MakeSeasonLineupRows(g_season.aTeams[iShownTeam], ShownLineup(), iShownLevel, stats);
    bench.SetRows(std::move(rows.bench));
    // The new bench rows arrive in roster order and need sorting again. The lineup is not sorted,
    // because its row order is the batting order.
    bench.Resort();
    lineup.SetRows(std::move(rows.lineup));
    Invalidate();
}

// Depends on both the lineup and the club, so it runs after either has changed. The lineups of the
// minor levels count as played with a designated hitter, since they are neither of the two plain
// Majors ones.
void CSeasonLineups_Dialog::SetListModes()
{
    const bool bWithDH = ShownLineup() != LINEUP_VS_LEFT && ShownLineup() != LINEUP_VS_RIGHT;
    lineup.iListKind = bWithDH ? LISTKIND_LINEUP_DH : LISTKIND_LINEUP;
    lineup.bPopupsEnabled = lineup.bDragEnabled = bench.bDragEnabled = MayEdit();
}

// At a minor level the first test fails for each button, so all four are disabled. At the Majors
// level with iMajorsLineup at 2, i runs from 0 to 3 and the third button alone is disabled.
void CSeasonLineups_Dialog::ShowLineupButtons()
{
    // The lineup on show is the button that is down; a minor level has only its own.
    for (int i = 0; const auto& button : LINEUP_BUTTONS)
        Item(button.iId).EnableWindow(iShownLevel == LEVEL_MAJORS && i++ != iMajorsLineup);
}

// ShownLineup() reads iMajorsLineup, so the old lineup is stored before the number changes; the
// other way round, its rows would overwrite the newly chosen lineup.
void CSeasonLineups_Dialog::OnLineupChosen(int iLineup)
{
    if (iLineup != iMajorsLineup && iShownLevel == LEVEL_MAJORS) {
        Store();
        iMajorsLineup = iLineup;
        Rebuild();
        SetListModes();
        title.SetText(LINEUP_BUTTONS[iLineup].pszTitle);
    }
    ShowLineupButtons();
}

// Store still writes to the previous club here, because iShownTeam does not follow the combo until
// Rebuild.
void CSeasonLineups_Dialog::OnTeamChanged()
{
    Store();
    iLastLineupsTeam = ShownTeam();
    Rebuild();
    SetListModes();
    ShowLineupButtons();
}

// The rows go back under the old level before iShownLevel changes. A combo without a selection
// gives -1, which is taken as 0.
void CSeasonLineups_Dialog::OnLevelChanged()
{
    Store();
    iShownLevel = std::max(Combo(IDC_LEVEL).GetCurSel(), 0);
    Rebuild();
    SetListModes();
    ShowLineupButtons();
}

// The position commands reach the dialog whichever list opened the menu, so a choice made for
// another list is ignored.
void CSeasonLineups_Dialog::OnPositionChosen(int iPosition)
{
    if (g_pPopupList == &lineup)
        Shell_SwapSelectedRows(lineup, iPosition);
}

void CSeasonLineups_Dialog::OnOK()
{
    Store();
    EndDialog(IDOK);
}

// Declining the question returns to the screen with the edits kept. After a Yes the snapshot goes
// back into the record before the dialog ends.
void CSeasonLineups_Dialog::OnCancel()
{
    if (bChanged) {
        if (Ui_MessageBox(UNDO_QUESTION, MB_YESNO) != IDYES)
            return;
        Shell_RestoreSeasonLineupsUndo(undo);
        bChanged = false;
    }
    EndDialog(IDCANCEL);
}

// Hands the formatter the club, level, period and split, not the rows on screen. When no HTML file
// is opened, it returns without printing instead.
void CSeasonLineups_Dialog::Output(bool bHtml)
{
    const StaffReportChoice choice{.iTeam = ShownTeam(),
                                   .iLevel = iShownLevel,
                                   .iPeriod = std::max(Combo(IDC_PERIOD).GetCurSel(), 0),
                                   .iHand = std::max(Combo(IDC_SPLIT).GetCurSel(), 0)};
    if (bHtml) {
        std::optional<HtmlFile> file = Shell_OpenHtmlFile("Lineups");
        if (!file)
            return;
        file->contents = Shell_FormatLineupsReport(choice, true);
        Shell_CloseHtmlFile(*file);
        return;
    }
    std::string text = Shell_FormatLineupsReport(choice, false);
    CTextPrintJob job;
    job.title = Shell_LineupsReportTitle(choice);
    job.footer = std::string("Printed by ") + PRODUCT_TITLE;
    job.Print(&text);
}

// Ends the dialog as OK does, so the lineup on show is stored before the next screen is queued.
void CSeasonLineups_Dialog::Jump(PendingScreen screen)
{
    OnOK();
    Shell_QueueScreenJump(screen, -1);
}
