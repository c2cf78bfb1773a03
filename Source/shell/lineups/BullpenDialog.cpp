/*
 * Runs the screen where a side's pitchers are dragged between five lists, and the smaller one that
 * puts a new pitcher into the batting order. OnInitDialog keeps a copy of the team for Restore and
 * fills the lists. Each drop goes through OnDrop, which updates the warm-up slots at once and
 * then, by way of SelectPitcherRow, works out anew which drops are allowed. The other lists are
 * handed over in OnOK, which needs a pitcher on the mound. A double switch writes its batting
 * order first and then runs that same OnOK.
 */
#include "shell/lineups/BullpenDialog.h"

#include "app/Shell.h"
#include "league/SeasonRecord.h"
#include "presentation/overlays/BatterPanels.h"
#include "shell/lineups/ManagementRows.h"
#include "shell/lineups/TeamOrder.h"

#include <algorithm>

namespace {

using enum CBullpen_Dialog::ControlId;
using enum CDoubleSwitch_Dialog::ControlId;

constexpr int LEFT = 124, WIDTH = 340, RIGHT = 476;
// In the order of PitcherLists(), as OnInitDialog walks the two in step; a change to one needs the
// same change to the other.
constexpr int PITCHER_LIST_IDS[] = {IDC_MOUND, IDC_ROTATION, IDC_RELIEF, IDC_CLOSER, IDC_WARM_UP};
constexpr int DUE_UP_BATTERS = 3;
// The game lines stand beside the rows, below the list's header: 474 + 18 = 492, then 507 and 522.
constexpr int DUE_UP_TOP = 474, DUE_UP_ROWS_TOP = DUE_UP_TOP + LIST_HEADER_HEIGHT;

// The ids of the three game lines must follow one another, and there must be one for each of the
// DUE_UP_BATTERS, because ShowDueUpBatters counts up from the first.
constexpr ControlLayout BULLPEN_CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_BUTTON, IDC_RESTORE, FooterButton(0), "Restore", STYLE_DISABLED},
    {CONTROL_BUTTON, IDC_DOUBLE_SWITCH, FooterButton(1), "Double Switch", STYLE_DISABLED},
    {CONTROL_COMBO, IDC_PERIOD, Box(552, 16, 140, 22), PERIOD_ITEMS},
    {CONTROL_COMBO, IDC_SPLIT, Box(700, 16, 88, 22), SPLIT_ITEMS},
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, 62, WIDTH, 17), "ON THE MOUND"},
    {CONTROL_CANVAS, IDC_MOUND, Box(LEFT, 79, WIDTH, ListHeight(1))},
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, 130, WIDTH, 17), "ROTATION"},
    {CONTROL_CANVAS, IDC_ROTATION, Box(LEFT, 147, WIDTH, ListHeight(4))},
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, 243, WIDTH, 17), "RELIEVERS"},
    {CONTROL_CANVAS, IDC_RELIEF, Box(LEFT, 260, WIDTH, ListHeight(6))},
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, 386, WIDTH, 17), "CLOSER"},
    {CONTROL_CANVAS, IDC_CLOSER, Box(LEFT, 403, WIDTH, ListHeight(1))},
    {CONTROL_CANVAS, IDC_CARD, Box(RIGHT, 79, PITCHER_CARD_SIZE.cx, PITCHER_CARD_SIZE.cy)},
    {CONTROL_HEADING, IDC_WARM_UP_HEADING, Box(RIGHT, 371, PITCHER_CARD_SIZE.cx, 17), "WARMING UP"},
    {CONTROL_CANVAS, IDC_WARM_UP, Box(RIGHT, 388, PITCHER_CARD_SIZE.cx, ListHeight(2))},
    {CONTROL_HEADING, IDC_DUE_UP_HEADING, Box(196, DUE_UP_TOP - 17, WIDTH, 17), "OPPONENTS DUE UP"},
    {CONTROL_CANVAS, IDC_DUE_UP, Box(196, DUE_UP_TOP, 380, ListHeight(DUE_UP_BATTERS))},
    {CONTROL_LABEL, IDC_FIRST_GAME_LINE, Box(584, DUE_UP_ROWS_TOP, 204, LIST_ROW_HEIGHT)},
    {CONTROL_LABEL, IDC_FIRST_GAME_LINE + 1, Box(584, DUE_UP_ROWS_TOP + LIST_ROW_HEIGHT, 204, LIST_ROW_HEIGHT)},
    {CONTROL_LABEL, IDC_FIRST_GAME_LINE + 2, Box(584, DUE_UP_ROWS_TOP + 2 * LIST_ROW_HEIGHT, 204, LIST_ROW_HEIGHT)},
};

constexpr ControlLayout DOUBLE_SWITCH_CONTROLS[] = {
    {CONTROL_HEADING, IDC_STATIC, Box(44, 44, 420, 17), "Drag the new pitcher onto the batter whose place he takes."},
    {CONTROL_CANVAS, IDC_PITCHER, Box(44, 66, 420, ListHeight(1))},
    {CONTROL_CANVAS, IDC_LINEUP, Box(44, 130, 420, ListHeight(LINEUP_SIZE))},
    {CONTROL_BUTTON, IDOK, Box(360, 318, BUTTON_WIDTH, BUTTON_HEIGHT), "OK", STYLE_DISABLED},
    {CONTROL_BUTTON, IDCANCEL, Box(248, 318, BUTTON_WIDTH, BUTTON_HEIGHT), "Cancel"},
};

bool GameAskedForPitcher()
{
    return g_pGame->bInProgress && (g_pGame->iPendingScreen == IN_GAME_SCREEN_BULLPEN ||
                                    g_pGame->iPendingScreen == IN_GAME_SCREEN_PITCHING_CHANGE);
}

} // namespace

CBullpen_Dialog::CBullpen_Dialog(int iShownSide)
    : CShellDialog({FULL_SCREEN, BULLPEN_CONTROLS}, "Bullpen.bmp", ESCAPE_IGNORED), iSide(iShownSide),
      team(g_pGame->aTeams[iShownSide]), pUndo(std::make_unique<TeamBlock>())
{
}

void CBullpen_Dialog::OnInitDialog()
{
    // Taken before a drop can change anything; OnRestore copies it back.
    Team_CopyBlock(pUndo.get(), &team);
    // Looked up now, because a double switch rewrites the batting order before OnOK passes this
    // batter to Shell_CommitBullpen.
    pPitcherSlotBatter = Shell_FindPitcherSlotBatter(iSide);
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_RESTORE, BUTTON_RESTORE);
    SetButtonKind(IDC_DOUBLE_SWITCH, BUTTON_DOUBLE_SWITCH);
    Shell_InitPeriodCombos(Combo(IDC_PERIOD), Combo(IDC_SPLIT));
    card.SubclassDlgItem(IDC_CARD, this);

    const int* pId = PITCHER_LIST_IDS;
    for (CPlayerListCtrl* pList : PitcherLists()) {
        Shell_AttachOrderedList(*pList, *pId++, this, VIEW_PITCHING);
        // Dragging needs a side that may be managed and, during a game, bAssistSubstitution to be
        // off.
        pList->bDragEnabled = Shell_MayManageSide(iSide) && !(g_pGame->bInProgress && team.bAssistSubstitution);
        pList->onDropped = [this](int, CPlayerListCtrl* pTarget, int) { OnDrop(pTarget); };
        MapCommand(pList->GetDlgCtrlID(), NM_CLICK, [this, pList] { SelectPitcherRow(*pList, pList->GetSelection()); });
    }
    Shell_LineUpColumns({&mound, &rotation, &relief, &closer});
    // During a game the man on the mound leaves only when another is dropped on him. The &= keeps
    // a ban already set in the loop.
    mound.bDragEnabled &= !g_pGame->bInProgress;
    Shell_AttachOrderedList(dueUp, IDC_DUE_UP, this, VIEW_BATTING);
    dueUp.bDragEnabled = false;
    ShowItems({IDC_WARM_UP, IDC_WARM_UP_HEADING}, g_pGame->settings.bPitcherWarmup);
    // Needs the lists attached and the card hooked, since it ends by selecting the mound row and
    // showing that pitcher.
    FillLists();

    OnClick(IDC_RESTORE, [this] { OnRestore(); });
    OnClick(IDC_DOUBLE_SWITCH, [this] { OnDoubleSwitch(); });
    OnSelect(IDC_PERIOD, [this] { OnStatsComboChange(); });
    OnSelect(IDC_SPLIT, [this] { OnStatsComboChange(); });
}

void CBullpen_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_DrawBullpenPicture(Shell_TeamOrderFromName(team.iTeam, g_pGame->bCustomLeague), this);
    Shell_DrawPlayerPhoto(this, g_pGame->aTeams[1 - iSide].Batter(), LEFT, DUE_UP_TOP - 8);
}

/// A side at bat may only warm pitchers up, unless the game has asked for a new one.
bool CBullpen_Dialog::MayChangePitcher() const
{
    const bool bBatting = iSide == g_pGame->iSideAtBat && g_pGame->iPendingScreen == IN_GAME_SCREEN_NONE;
    // Outside a game there is no limit. During one, a single change is allowed until OnRestore
    // clears bPitcherChanged.
    return !g_pGame->bInProgress || (!bPitcherChanged && !bBatting);
}

// Builds the lists from the stored team, so a change on the mound that is not yet committed
// disappears from view. OnRestore wants that; OnStatsComboChange must not call this.
void CBullpen_Dialog::FillLists()
{
    const StatsPeriod period = Shell_ReadPeriodCombos(Combo(IDC_PERIOD), Combo(IDC_SPLIT));
    Shell_FillMoundList(iSide, mound, period);
    Shell_FillRotationList(iSide, rotation, period);
    Shell_FillRelieverList(iSide, relief, period);
    Shell_FillCloserList(iSide, closer, period);
    Shell_FillPitcherList(team.apWarmingUp, warmUp, period);
    ShowDueUpBatters();
    SelectPitcherRow(mound, 0);
}

void CBullpen_Dialog::ShowDueUpBatters()
{
    const StatsPeriod period = Shell_ReadPeriodCombos(Combo(IDC_PERIOD), Combo(IDC_SPLIT));
    std::vector<CPlayerListRow> rows = Shell_MakeDueUpRows(1 - iSide, DUE_UP_BATTERS, period);
    for (std::size_t i = 0; i < rows.size(); ++i)
        Item(IDC_FIRST_GAME_LINE + static_cast<int>(i))
            .SetWindowText(g_pGame->bInProgress ? HUD_FormatBatterGameLine(rows[i].pSource) : "");
    // Comes last, because the loop above still reads the rows that are moved away here.
    dueUp.SetRows(std::move(rows));
}

// Run after each selection, as the rules depend on the selected row, on the free warm-up slots and
// on whether the pitcher was changed.
void CBullpen_Dialog::SetDropRules()
{
    for (CPlayerListCtrl* pList : PitcherLists()) {
        // Without this, a target allowed earlier would stay open after its condition has ended.
        pList->ClearDropTargets();
        if (pList != &mound && MayChangePitcher())
            pList->SetDropTarget(&mound, g_pGame->bInProgress ? DROP_REPLACE : DROP_SWAP);
    }
    for (CPlayerListCtrl* pList : {&rotation, &relief, &closer}) {
        // Matters outside a game only, since OnInitDialog turns dragging from the mound off during
        // one.
        mound.SetDropTarget(pList, DROP_SWAP);
        if (g_pGame->bInProgress && warmUp.GetItemCount() < std::ssize(team.apWarmingUp))
            pList->SetDropTarget(&warmUp, DROP_MOVE);
    }
    // A pitcher who sits down again goes back to where he came from.
    if (warmUp.GetSelection() >= 0) {
        // The way back depends on the selected man: a starter may go only to the rotation, a
        // closer to the closer list and other roles to the relievers.
        const int iRole = warmUp.GetRows()[warmUp.GetSelection()].pSource->iRole;
        warmUp.SetDropTarget(iRole == ROLE_STARTER ? &rotation : iRole == ROLE_CLOSER ? &closer : &relief, DROP_MOVE);
    }
}

// Keeps one selection across the five lists. An iItem of -1 clears them all and leaves the card on
// the pitcher it showed last.
void CBullpen_Dialog::SelectPitcherRow(CPlayerListCtrl& list, int iItem)
{
    for (CPlayerListCtrl* pList : PitcherLists())
        pList->SetSelection(pList == &list ? iItem : -1);
    if (iItem >= 0)
        card.ShowPitcher(list.GetRows()[iItem].pSource);
    // Must follow the selections, because SetDropRules reads the selected row of the warm-up list.
    SetDropRules();
}

// Makes apWarmingUp and the players' status match the list, in two passes. Say the slots hold A
// and B, and A sits down: slot 0 frees A and takes B, slot 1 frees B and becomes null, and the
// second pass marks B again. In a single pass B would be marked at slot 0 and then wrongly freed
// at slot 1.
void CBullpen_Dialog::ReadWarmUpList()
{
    for (int i = 0; PlayerRecord * &pWarming : team.apWarmingUp) {
        // A status that has meanwhile become something else is left alone.
        if (pWarming && pWarming->iStatus == STATUS_WARMING_UP)
            pWarming->iStatus = STATUS_AVAILABLE;
        pWarming = i < warmUp.GetItemCount() ? warmUp.GetRows()[i].pSource : nullptr;
        ++i;
    }
    for (PlayerRecord* pWarming : team.apWarmingUp)
        if (pWarming)
            pWarming->iStatus = STATUS_WARMING_UP;
}

void CBullpen_Dialog::OnDrop(CPlayerListCtrl* pTarget)
{
    Item(IDC_RESTORE).EnableWindow(true);
    // Done for each drop, whatever its target, since the row may have come out of the warm-up
    // list.
    ReadWarmUpList();
    if (pTarget == &mound) {
        // Set before SelectPitcherRow below, so that the new drop rules already rule out a second
        // change during a game.
        bPitcherChanged = true;
        Item(IDC_DOUBLE_SWITCH).EnableWindow(Shell_CanDoubleSwitch(iSide));
        // Whoever replaces an injured or ejected pitcher gets all the time he needs.
        if (PlayerRecord* pPitcher = mound.GetRows()[0].pSource;
            pPitcher && g_pGame->iPendingScreen == IN_GAME_SCREEN_FORCED_LINEUP)
            pPitcher->fWarmUp = 1.0f;
    }
    SelectPitcherRow(*pTarget, pTarget->GetSelection());
}

void CBullpen_Dialog::OnStatsComboChange()
{
    // Only the numbers change: a pitching change stays open to Restore until OK.
    const StatsPeriod period = Shell_ReadPeriodCombos(Combo(IDC_PERIOD), Combo(IDC_SPLIT));
    for (CPlayerListCtrl* pList : PitcherLists()) {
        // Starts from the rows as they have been dragged, not from the team. A row without a
        // player, such as an empty mound, is kept as it is.
        std::vector<CPlayerListRow> rows = pList->GetRows();
        for (CPlayerListRow& row : rows)
            if (row.pSource)
                row = Shell_MakePitchingRow(row.pSource, period);
        pList->SetRows(std::move(rows));
    }
    ShowDueUpBatters();
}

void CBullpen_Dialog::OnOK()
{
    // Read before the commit, so the choice of the next screen does not depend on what the commit
    // leaves in it.
    const bool bSwitched = iDoubleSwitchKind != DOUBLE_SWITCH_NONE;
    // A refusal leaves the dialog open with its lists as they were dragged.
    if (!Shell_CommitBullpen(iSide, GetRows(), pPitcherSlotBatter)) {
        Ui_MessageBox("You must have a pitcher on the mound.");
        return;
    }
    EndDialog(IDOK);
    // A double switch that leaves lineup slots open leads to the lineup screen before play goes
    // on. When the game did not ask for a pitcher, the dialog just closes.
    if (GameAskedForPitcher() && bSwitched && Shell_CountOpenSlots(team) > 0)
        Shell_QueueScreenJump(SCREEN_LINEUP, iSide);
    else if (GameAskedForPitcher())
        Shell_ResumeGame();
}

// Checks the DH rule, the mound and the bench in turn and reports the first obstacle. OK in the
// second dialog commits this one too, so Restore is no longer on offer; Cancel returns here with
// nothing committed.
void CBullpen_Dialog::OnDoubleSwitch()
{
    PlayerRecord* pPitcher = mound.GetRows()[0].pSource;
    if (g_pGame->settings.bUseDH)
        Ui_MessageBox("Can't perform a Double Switch when the DH rule is active.");
    else if (!pPitcher)
        Ui_MessageBox("You must have a pitcher on the mound before you can do a Double Switch.");
    else if (Shell_CollectBenchPlayers(iSide, PLAYER_KIND_BATTER).empty())
        Ui_MessageBox("There are no more players left on your bench.");
    else if (CDoubleSwitch_Dialog(iSide, pPitcher).DoModal() == IDOK)
        OnOK();
}

void CBullpen_Dialog::OnRestore()
{
    if (Ui_MessageBox("Undo all changes and restore to original settings?", MB_YESNO) != IDYES)
        return;
    Team_CopyBlock(&team, pUndo.get());
    // Cleared before FillLists, which ends by setting the drop rules and would otherwise still
    // find the change used up.
    bPitcherChanged = false;
    EnableItems({IDC_RESTORE, IDC_DOUBLE_SWITCH}, false);
    FillLists();
}

CDoubleSwitch_Dialog::CDoubleSwitch_Dialog(int iShownSide, PlayerRecord* pNewPitcher)
    : CShellDialog({DOUBLE_SWITCH_SIZE, DOUBLE_SWITCH_CONTROLS}, "DoubleSwitch.bmp"), iSide(iShownSide),
      pPitcher(pNewPitcher)
{
}

void CDoubleSwitch_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    Shell_AttachOrderedList(pitcher, IDC_PITCHER, this, VIEW_PITCHING);
    Shell_AttachOrderedList(lineup, IDC_LINEUP, this, VIEW_BATTING);
    // A season or playoff game shows the current year, others the year before: with iYear at 2001,
    // that is 2000.
    const StatsPeriod period{g_pGame->bSeasonGame || g_pGame->bPlayoffGame ? g_season.iYear : g_season.iYear - 1};
    Shell_FillPitcherList({&pPitcher, 1}, pitcher, period);
    Shell_FillBattingOrderList(iSide, lineup, period);
    // The batters only receive the drop; their order cannot be dragged about.
    lineup.bDragEnabled = false;
    pitcher.SetDropTarget(&lineup, DROP_NEW_PITCHER);
    // Emptying the pitcher's list leaves nothing to drop a second time. From then on OK is open
    // and Cancel is not.
    Shell_MapListSignal(this, WM_LBUTTONUP, [this] {
        pitcher.SetRows({});
        Item(IDOK).EnableWindow(true);
        Item(IDCANCEL).EnableWindow(false);
    });
}

void CDoubleSwitch_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_ShowOrderNumbers(dc, lineup, iSide);
}

void CDoubleSwitch_Dialog::OnOK()
{
    // Set before EndDialog, because the bullpen's OnOK reads it as soon as DoModal returns.
    iDoubleSwitchKind = g_pGame->iPendingScreen == IN_GAME_SCREEN_BULLPEN ? DOUBLE_SWITCH_FORCED : DOUBLE_SWITCH_CHOSEN;
    // The order is written here, ahead of the pitchers that the bullpen commits afterwards.
    Shell_MatchOrderList(lineup.GetRows(), iSide);
    EndDialog(IDOK);
}
