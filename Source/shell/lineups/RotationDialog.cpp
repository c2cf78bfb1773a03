/*
 * Runs the screen where a club's pitchers at one level are dragged between the rotation, the
 * relievers and the closer. The rows in the three lists are a working copy of the club's record: a
 * drop, or a change of club or level, stores them first and then rebuilds them from the record.
 * That store goes to the remembered club and level, not to the combo boxes, which have already
 * moved on, so the remembered values may change only after it. A snapshot taken at opening serves
 * Cancel, while OK and the jumps to other screens store and close.
 */
#include "shell/lineups/RotationDialog.h"

#include "app/App.h"
#include "app/Exports.h"
#include "app/ShellArt.h"
#include "app/ShellText.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PrintEngine.h"
#include "shell/lineups/ManagementRows.h"
#include "shell/lineups/StaffReports.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/rosters/RosterMoves.h"

#include <algorithm>

int iRotationLastTeam = NO_TEAM;

namespace {

using enum CRotation_Dialog::ControlId;

constexpr int LEFT = 144, WIDTH = 320, RIGHT = 476;
constexpr int STARTERS_TOP = 118, RELIEVERS_TOP = 250, CLOSER_TOP = 428, NEXT_GAME_TOP = 402;
constexpr int SLOT_LABEL_WIDTH = 24;
constexpr int RELIEVER_ROWS = 8;
constexpr int NEXT_GAME_WIDTH = 226;
// Just right of the next game text: x is 476 + 226 + 8 = 710, level with the text's top at 402.
constexpr CPoint NEXT_STARTER_PHOTO = {RIGHT + NEXT_GAME_WIDTH + 8, NEXT_GAME_TOP};
constexpr COLORREF TURN_COLOR = RGB(255, 0, 0);
constexpr const char* UNDO_QUESTION = "This will undo all changes you might have made.  Do you wish to continue?";

/// By caption: the fourth place's label has the higher id.
constexpr int SLOT_LABEL_IDS[ROTATION_SIZE] = {IDC_SLOT_1, IDC_SLOT_2, IDC_SLOT_3, IDC_SLOT_4, IDC_SLOT_5};

// Lines a number up with its row in the starters list by skipping the list's header and iTurn
// rows. The label spans x 116 to 140, which leaves 4 pixels before the list at 144.
constexpr ControlLayout SlotLabel(int iTurn, const char* pszCaption)
{
    const int y = STARTERS_TOP + LIST_HEADER_HEIGHT + iTurn * LIST_ROW_HEIGHT;
    return {CONTROL_LABEL, SLOT_LABEL_IDS[iTurn],
            Box(LEFT - SLOT_LABEL_WIDTH - 4, y, SLOT_LABEL_WIDTH, LIST_ROW_HEIGHT), pszCaption, STYLE_CENTER};
}

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_COMBO, IDC_TEAM, Box(LEFT, 64, 212, 24)},
    {CONTROL_COMBO, IDC_LEVEL, Box(LEFT + 220, 64, 100, 24), "Majors|AAA|AA|Rookie-A"},
    {CONTROL_LABEL, IDC_STATIC, Box(RIGHT, 64, 80, 24), "Statistics"},
    {CONTROL_COMBO, IDC_PERIOD, Box(RIGHT + 80, 64, 140, 24), "Career|Previous Season|Current Season"},
    {CONTROL_COMBO, IDC_SPLIT, Box(RIGHT + 226, 64, 86, 24), "vs. L|vs. R|Total"},

    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, STARTERS_TOP - 17, WIDTH, 17), "STARTING ROTATION"},
    {CONTROL_CANVAS, IDC_STARTERS, Box(LEFT, STARTERS_TOP, WIDTH, ListHeight(ROTATION_SIZE))},
    SlotLabel(0, "1"),
    SlotLabel(1, "2"),
    SlotLabel(2, "3"),
    SlotLabel(3, "4"),
    SlotLabel(4, "5"),
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, RELIEVERS_TOP - 17, WIDTH, 17), "RELIEVERS"},
    {CONTROL_CANVAS, IDC_RELIEVERS, Box(LEFT, RELIEVERS_TOP, WIDTH, ListHeight(RELIEVER_ROWS))},
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, CLOSER_TOP - 17, WIDTH, 17), "CLOSER"},
    {CONTROL_CANVAS, IDC_CLOSER, Box(LEFT, CLOSER_TOP, WIDTH, ListHeight(1))},

    {CONTROL_CANVAS, IDC_CARD, Box(RIGHT, STARTERS_TOP - 17, PITCHER_CARD_SIZE.cx, PITCHER_CARD_SIZE.cy)},
    {CONTROL_HEADING, IDC_STATIC, Box(RIGHT, NEXT_GAME_TOP - 17, PITCHER_CARD_SIZE.cx, 17), "NEXT GAME"},
    {CONTROL_LABEL, IDC_NEXT_GAME, Box(RIGHT, NEXT_GAME_TOP, NEXT_GAME_WIDTH, 100), "Next Game Info", STYLE_WRAP},
    {CONTROL_BUTTON, IDC_PRINT, Box(RIGHT + PITCHER_CARD_SIZE.cx - 216, 506, BUTTON_WIDTH, BUTTON_HEIGHT), "PRINT"},
    {CONTROL_BUTTON, IDC_SAVE_AS_HTML,
     Box(RIGHT + PITCHER_CARD_SIZE.cx - BUTTON_WIDTH, 506, BUTTON_WIDTH, BUTTON_HEIGHT), "Save as HTML"},
    {CONTROL_LABEL, IDC_STATIC, Box(LEFT - 28, 482, WIDTH + 28, 48),
     "Drag pitchers between the lists; the rotation's order is its turns. Click a number to choose who starts the "
     "next game.",
     STYLE_WRAP},

    {CONTROL_BUTTON, IDC_SCHEDULE, FooterButton(0), "Schedule"},
    {CONTROL_BUTTON, IDC_STANDINGS, FooterButton(1), "Standings"},
    {CONTROL_BUTTON, IDC_TEAM_LINEUP, FooterButton(2), "Team Lineup"},
    {CONTROL_BUTTON, IDC_ROSTER, FooterButton(3), "Roster"},
    {CONTROL_BUTTON, IDC_CANCEL, FooterButton(-2), "Cancel"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
};

} // namespace

/// A rotation place's number, which chooses that place for the next game.
class CRotation_Dialog::CSlotLabel : public CColorStatic {
    // Reports the press to the dialog as a button click, so that OnClick can handle a label like a
    // button.
    void OnLButtonDown(CPoint) override { NotifyParent(BN_CLICKED); }
};

CRotation_Dialog::CRotation_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "Rotation.bmp") {}

// Defined here because the header only declares CSlotLabel, and destroying the unique_ptr members
// needs the complete class.
CRotation_Dialog::~CRotation_Dialog() = default;

void CRotation_Dialog::OnInitDialog()
{
    const CWaitCursor waiting;
    // Taken before anything can be stored, so that it holds the staffs as they were when the
    // screen opened.
    undo = Shell_SaveRotationUndo();
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_CANCEL, BUTTON_CANCEL);
    SetButtonKind(IDC_PRINT, BUTTON_PRINT);
    SetButtonKind(IDC_SAVE_AS_HTML, BUTTON_SAVE_AS_HTML);
    SetButtonKind(IDC_TEAM_LINEUP, BUTTON_TEAM_LINEUP);
    SetButtonKind(IDC_ROSTER, BUTTON_ROSTER);
    SetButtonKind(IDC_SCHEDULE, BUTTON_SCHEDULE);
    SetButtonKind(IDC_STANDINGS, BUTTON_STANDINGS);

    Shell_FillTeamCombo(&Combo(IDC_TEAM));
    // The combo's order differs from the season's team numbers, so the club is translated to its
    // list position here; ShownTeam goes the other way through the item data.
    Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(Shell_ChooseShownTeam(iRotationLastTeam), TO_LIST_POSITION));
    Combo(IDC_LEVEL).SetCurSel(LEVEL_MAJORS);
    Combo(IDC_PERIOD).SetCurSel(ROSTER_CURRENT_SEASON);
    Combo(IDC_SPLIT).SetCurSel(HAND_BOTH);

    const int aiListIds[] = {IDC_STARTERS, IDC_RELIEVERS, IDC_CLOSER};
    // The ids are matched to the lists by position, so aiListIds must keep the order of Lists():
    // starters, relievers, closer.
    for (int i = 0; CPlayerListCtrl * pList : Lists()) {
        Shell_AttachOrderedList(*pList, aiListIds[i++], this, VIEW_PITCHING);
        pList->bPopupsEnabled = false;
        MapCommand(pList->GetDlgCtrlID(), NM_CLICK, [this, pList] { SelectPitcherRow(*pList, pList->GetSelection()); });
    }
    relievers.SetSortable(true);
    Shell_LineUpColumns({&starters, &relievers, &closer});
    for (CPlayerListCtrl* pTarget : {&starters, &relievers, &closer})
        starters.SetDropTarget(pTarget, DROP_SWAP_HEALTHY);
    // The relievers are no drop target for themselves, unlike the other two lists.
    for (CPlayerListCtrl* pTarget : {&starters, &closer})
        relievers.SetDropTarget(pTarget, DROP_SWAP_HEALTHY);
    for (CPlayerListCtrl* pTarget : {&closer, &relievers, &starters})
        closer.SetDropTarget(pTarget, DROP_SWAP_HEALTHY);
    // A pitcher dropped on another list's open place leaves his own; the rotation keeps its turns all the same.
    starters.onDropped = [this](int iItem, CPlayerListCtrl*, int) { KeepPlaces(starters, iItem, ROTATION_SIZE); };
    closer.onDropped = [this](int iItem, CPlayerListCtrl*, int) { KeepPlaces(closer, iItem, 1); };

    // The labels, the next game text and the card must be attached before OnTeamChanged below,
    // which fills them through Refill and SelectPitcherRow.
    for (int iTurn = 0; iTurn < ROTATION_SIZE; ++iTurn) {
        slotLabels[iTurn] = std::make_unique<CSlotLabel>();
        slotLabels[iTurn]->SubclassDlgItem(SLOT_LABEL_IDS[iTurn], this);
        OnClick(SLOT_LABEL_IDS[iTurn], [this, iTurn] { OnSlotChosen(iTurn); });
    }
    nextGame.SubclassDlgItem(IDC_NEXT_GAME, this);
    nextGame.SetColors(COLOR_BLACK, COLOR_WHITE, true);
    card.SubclassDlgItem(IDC_CARD, this);
    OnTeamChanged();
    // The screen opens with nothing to undo, so Cancel closes without a question until something
    // is stored.
    bChanged = false;

    OnSelect(IDC_TEAM, [this] { OnTeamChanged(); });
    OnSelect(IDC_LEVEL, [this] { OnLevelChanged(); });
    OnSelect(IDC_PERIOD, [this] { Refill(); });
    OnSelect(IDC_SPLIT, [this] { Refill(); });
    OnClick(IDC_CANCEL, [this] { OnCancel(); });
    OnClick(IDC_PRINT, [this] { Output(false); });
    OnClick(IDC_SAVE_AS_HTML, [this] { Output(true); });
    OnClick(IDC_TEAM_LINEUP, [this] { Jump(SCREEN_SEASON_LINEUPS, -1); });
    OnClick(IDC_ROSTER, [this] { Jump(SCREEN_TEAM_ROSTERS, -1); });
    OnClick(IDC_SCHEDULE, [this] { Jump(SCREEN_CALENDAR, -1); });
    OnClick(IDC_STANDINGS, [this] { Jump(SCREEN_STANDINGS, 0); });
    Shell_MapListSignal(this, WM_LBUTTONUP, [this] { OnDrop(); });
}

void CRotation_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_DrawBullpenPicture(Shell_TeamOrderFromName(ShownTeam(), g_pGame->bCustomLeague), this);
    Shell_PaintSeasonDate(dc);
    Shell_DrawPlayerPhoto(this, Shell_FindNextStarter(Team()), NEXT_STARTER_PHOTO.x, NEXT_STARTER_PHOTO.y);
}

// Gives the season's team number kept as the selected item's data, not the item's position.
// Without a selection it falls back to team 0.
int CRotation_Dialog::ShownTeam() const
{
    const int iItem = Combo(IDC_TEAM).GetCurSel();
    return iItem < 0 ? 0 : static_cast<int>(Combo(IDC_TEAM).GetItemData(iItem));
}

TeamRecord& CRotation_Dialog::Team() const
{
    return g_season.aTeams[ShownTeam()];
}

// Stores under iShownTeam and iShownLevel, the club and level that the rows were built for. Using
// the combo here would write one club's pitchers into another's record after a change of club.
// Before the first fill there are no rows to store.
void CRotation_Dialog::WriteBack()
{
    if (iShownTeam != NO_TEAM)
        Shell_StoreRotationLists(g_season.aTeams[iShownTeam], iShownLevel, GetRows());
}

// Replaces the rows of all three lists from the record, so edits that are not yet stored are lost.
// The period and split handlers can call it directly because OnDrop has stored the drops by then.
void CRotation_Dialog::Refill()
{
    const CWaitCursor waiting;
    iShownTeam = ShownTeam();
    const RosterStats stats{.iYear = Shell_RosterPeriodYear(Combo(IDC_PERIOD).GetCurSel()),
                            .iHand = std::max(Combo(IDC_SPLIT).GetCurSel(), 0),
                            .iLevel = iShownLevel};
    RotationRows rows = Shell_MakeRotationRows(Shell_CollectRotationStaff(Team(), iShownLevel), stats);
    closer.SetRows(std::move(rows.closer));
    relievers.SetRows(std::move(rows.relievers));
    starters.SetRows(std::move(rows.starters));
    RefreshSlotLabels();
}

// Dragging is allowed when a human manages the club, the season has human teams and no trade offer
// is open. The other clubs can still be viewed.
void CRotation_Dialog::OnTeamChanged()
{
    const bool bManaged = Team().iManagedBy == MANAGED_BY_HUMAN && Season_CountHumanTeams() > 0 && !bTradeOfferOpen;
    for (CPlayerListCtrl* pList : Lists())
        pList->bDragEnabled = bManaged;
    iRotationLastTeam = ShownTeam();
    // On the first call no club has been shown, so there is nothing to store. Later the previous
    // club is stored before Refill moves iShownTeam on to the new one.
    if (iShownTeam != NO_TEAM) {
        bChanged = true;
        WriteBack();
    }
    Refill();
    SelectPitcherRow(starters, 0);
}

// The rows still belong to the old level, so they are stored before iShownLevel changes. The turn
// numbers can be clicked at the Majors level alone, and no pitcher is selected afterwards.
void CRotation_Dialog::OnLevelChanged()
{
    bChanged = true;
    WriteBack();
    iShownLevel = std::max(Combo(IDC_LEVEL).GetCurSel(), 0);
    for (const int iId : SLOT_LABEL_IDS)
        Item(iId).EnableWindow(iShownLevel == LEVEL_MAJORS);
    Refill();
    SelectPitcherRow(starters, -1);
}

// Writes the turn straight into the club's record, without waiting for WriteBack. Turns count from
// 0, so a click on "4" stores 3.
void CRotation_Dialog::OnSlotChosen(int iTurn)
{
    Team().iRotationTurn = iTurn;
    season_changed = true;
    RefreshSlotLabels();
}

void CRotation_Dialog::RefreshSlotLabels()
{
    // A turn outside 0 to 4 is shown as the first place, for example 5 as 0; the record itself is
    // left as it is.
    const int iTurn = Team().iRotationTurn >= 0 && Team().iRotationTurn < ROTATION_SIZE ? Team().iRotationTurn : 0;
    for (int i = 0; i < ROTATION_SIZE; ++i)
        slotLabels[i]->SetColors(COLOR_BLACK, i == iTurn ? TURN_COLOR : COLOR_WHITE, i == iTurn);
    nextGame.SetText(Shell_FormatNextGameInfo(ShownTeam()));
    // OnPaint draws the next starter's photo, so a new turn or a new staff needs a repaint to show
    // the right man.
    Invalidate();
}

// Keeps one selection across the three lists by clearing the other two, so that the card matches
// the marked row. An index outside the list, such as -1 or row 0 of an empty list, clears the
// selection and the card.
void CRotation_Dialog::SelectPitcherRow(CPlayerListCtrl& list, int iItem)
{
    for (CPlayerListCtrl* pList : Lists())
        if (pList != &list)
            Shell_ClearListSelection(pList);
    const bool bRow = iItem >= 0 && iItem < list.GetItemCount();
    list.SetSelection(bRow ? iItem : -1);
    card.ShowPitcher(bRow ? Season_FindPlayer(&g_season, list.GetRows()[iItem].GetId()) : nullptr);
}

// Puts an empty row where a pitcher was dragged away, so that those behind him do not move up a
// turn. If the man at index 2 leaves a full rotation, four rows remain; 4 < 5, so a blank goes in
// at 2 and the last two stay at 3 and 4. A swap leaves the count unchanged and adds nothing.
void CRotation_Dialog::KeepPlaces(CPlayerListCtrl& list, int iItem, std::size_t nPlaces)
{
    if (list.GetRows().size() < nPlaces)
        list.InsertRow(std::clamp(iItem, 0, list.GetItemCount()), CPlayerListRow::Empty());
}

// Stores before refilling, because Refill reads the record and would otherwise bring back the
// lists as they were before the drop.
void CRotation_Dialog::OnDrop()
{
    bChanged = true;
    WriteBack();
    Refill();
}

void CRotation_Dialog::OnOK()
{
    WriteBack();
    bChanged = true;
    EndDialog(IDOK);
}

// Any answer but Yes leaves the dialog open with the edits in place. Without changes it closes at
// once and the snapshot is not used.
void CRotation_Dialog::OnCancel()
{
    if (bChanged) {
        if (Ui_MessageBox(UNDO_QUESTION, MB_YESNO) != IDYES)
            return;
        Shell_RestoreRotationUndo(undo);
        bChanged = false;
    }
    EndDialog(IDCANCEL);
}

// Reports the rows as they stand in the lists, with the club, level, period and split on show. If
// no HTML file is opened, nothing is written.
void CRotation_Dialog::Output(bool bHtml)
{
    const StaffReportChoice choice{.iTeam = ShownTeam(),
                                   .iLevel = iShownLevel,
                                   .iPeriod = std::max(Combo(IDC_PERIOD).GetCurSel(), 0),
                                   .iHand = std::max(Combo(IDC_SPLIT).GetCurSel(), 0)};
    if (bHtml) {
        std::optional<HtmlFile> file = Shell_OpenHtmlFile("Rotation");
        if (!file)
            return;
        file->contents =
            Shell_FormatRotationReport(choice, starters.GetRows(), relievers.GetRows(), closer.GetRows(), true);
        Shell_CloseHtmlFile(*file);
        return;
    }
    std::string text =
        Shell_FormatRotationReport(choice, starters.GetRows(), relievers.GetRows(), closer.GetRows(), false);
    CTextPrintJob job;
    job.bLandscapeOnce = true;
    job.title = Shell_RotationReportTitle(choice);
    job.footer = std::string("Printed by ") + PRODUCT_TITLE;
    job.Print(&text);
}

// Leaves by way of OnOK, so edits are kept and Cancel's question is not asked; the next screen is
// queued once this dialog has been told to end.
void CRotation_Dialog::Jump(PendingScreen screen, int iArgument)
{
    OnOK();
    Shell_QueueScreenJump(screen, iArgument);
}
