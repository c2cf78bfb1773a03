/*
 * Runs the screen that shows both teams' orders, pitchers and benches, and turns drags, position
 * choices and the other machine's messages into changes of g_pGame. FillLists fills the lists from
 * the game record, and ReadListsBack takes the rows back into the record and fills the lists
 * again. The left column is columns[0], which in network play is this machine's own team; the
 * other player's drops are repeated on columns[1]. In a network game the ways out pass through
 * LeaveNetworkScreen, because the session's callback holds a pointer to this dialog.
 */
#include "shell/lineups/LineUpDialog.h"

#include "app/App.h"
#include "app/Shell.h"
#include "base/Text.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetErrors.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "net/NetText.h"
#include "shell/lineups/BullpenDialog.h"
#include "shell/lineups/LineupModel.h"
#include "shell/lineups/ManagementRows.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/setup/PreGameMatchupDialog.h"

#include <algorithm>

namespace {

using enum CLineUp_Dialog::ControlId;

constexpr int LEFT = 144, RIGHT = 484, WIDTH = 304;

// Runs only before a network game; OnTimer uses it to look for the other machine and then to keep
// the connection alive, every five seconds.
constexpr int NETWORK_TIMER = 47;
constexpr int NETWORK_TIMER_MS = 5000;

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDC_PLAY_BALL, FooterButton(-1, 124), "PLAY BALL!"},
    {CONTROL_BUTTON, IDC_MAIN_MENU, FooterButton(0), "Main Menu"},
    {CONTROL_BUTTON, IDC_TEAM_SETTINGS, FooterButton(1), "Team Settings"},
    {CONTROL_BUTTON, IDC_PREFERENCES, FooterButton(2), "Preferences"},
    {CONTROL_BUTTON, IDC_BOX_SCORE, FooterButton(3), "Box Score"},
    {CONTROL_CHECK, IDC_READY, FooterButton(-2, 100), "READY"},
    {CONTROL_COMBO, IDC_PERIOD, Box(552, 16, 140, 22), PERIOD_ITEMS},
    {CONTROL_COMBO, IDC_SPLIT, Box(700, 16, 88, 22), SPLIT_ITEMS},

    {CONTROL_LABEL, IDC_FIRST_HEADER, Box(LEFT + 64, 68, WIDTH - 64, 22), "HOME TEAM"},
    {CONTROL_BUTTON, IDC_FIRST_BULLPEN, Box(LEFT + 64, 94, BUTTON_WIDTH, BUTTON_HEIGHT), "Home Bullpen"},
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, 130, WIDTH, 18), "BATTING ORDER"},
    {CONTROL_CANVAS, IDC_FIRST_ORDER, Box(LEFT, 148, WIDTH, ListHeight(9))},
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, 322, WIDTH, 18), "PITCHER"},
    {CONTROL_CANVAS, IDC_FIRST_PITCHER, Box(LEFT, 340, WIDTH, ListHeight(1))},
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, 394, WIDTH, 18), "BENCH"},
    {CONTROL_CANVAS, IDC_FIRST_BENCH, Box(LEFT, 412, WIDTH, ListHeight(6))},

    {CONTROL_LABEL, IDC_SECOND_HEADER, Box(RIGHT + 64, 68, WIDTH - 64, 22), "AWAY TEAM"},
    {CONTROL_BUTTON, IDC_SECOND_BULLPEN, Box(RIGHT + 64, 94, BUTTON_WIDTH, BUTTON_HEIGHT), "Away Bullpen"},
    {CONTROL_HEADING, IDC_STATIC, Box(RIGHT, 130, WIDTH, 18), "BATTING ORDER"},
    {CONTROL_CANVAS, IDC_SECOND_ORDER, Box(RIGHT, 148, WIDTH, ListHeight(9))},
    {CONTROL_HEADING, IDC_STATIC, Box(RIGHT, 322, WIDTH, 18), "PITCHER"},
    {CONTROL_CANVAS, IDC_SECOND_PITCHER, Box(RIGHT, 340, WIDTH, ListHeight(1))},
    {CONTROL_HEADING, IDC_STATIC, Box(RIGHT, 394, WIDTH, 18), "BENCH"},
    {CONTROL_CANVAS, IDC_SECOND_BENCH, Box(RIGHT, 412, WIDTH, ListHeight(6))},

    {CONTROL_LABEL, IDC_STATIC, Box(LEFT, 538, 644, 16),
     "Drag players to change the order or to bring in a man from the bench. Right-click a batter to change his "
     "position."},
};

// Indexed like the dialog's columns, 0 for the left and 1 for the right. The ids belong to a place
// on the screen, not to home or away; Column::iSide says which team is shown there.
constexpr struct {
    int iOrder, iPitcher, iBench, iHeader, iBullpen, x;
} COLUMN_CONTROLS[] = {
    {IDC_FIRST_ORDER, IDC_FIRST_PITCHER, IDC_FIRST_BENCH, IDC_FIRST_HEADER, IDC_FIRST_BULLPEN, LEFT},
    {IDC_SECOND_ORDER, IDC_SECOND_PITCHER, IDC_SECOND_BENCH, IDC_SECOND_HEADER, IDC_SECOND_BULLPEN, RIGHT},
};

} // namespace

CLineUp_Dialog::CLineUp_Dialog(int iFirstSide) : CShellDialog({FULL_SCREEN, CONTROLS}, "Lineup.bmp", ESCAPE_IGNORED)
{
    columns[0].iSide = iFirstSide;
    // Sides are numbered 0 and 1, so the subtraction gives the other one: first side 1 puts side 0
    // on the right.
    columns[1].iSide = 1 - iFirstSide;
}

// The order matters: FillLists reads the period combos and needs attached lists, so both are set
// up before it. Network play comes last because it takes back rights that InitColumn has granted
// and writes its own headers.
void CLineUp_Dialog::OnInitDialog()
{
    SetButtonKind(IDC_PLAY_BALL, BUTTON_PLAY_BALL);
    SetButtonKind(IDC_MAIN_MENU, BUTTON_MAIN_MENU).EnableWindow(!g_pGame->bInProgress);
    SetButtonKind(IDC_TEAM_SETTINGS, BUTTON_TEAM_SETTINGS);
    SetButtonKind(IDC_PREFERENCES, BUTTON_PREFERENCES);
    SetButtonKind(IDC_BOX_SCORE, BUTTON_BOX_SCORE).EnableWindow(g_pGame->bInProgress);
    Shell_InitPeriodCombos(Combo(IDC_PERIOD), Combo(IDC_SPLIT));
    InitColumn(0);
    InitColumn(1);
    Shell_LineUpColumns({&columns[0].order, &columns[0].bench, &columns[1].order, &columns[1].bench,
                         &columns[0].pitcher, &columns[1].pitcher});
    FillLists();

    OnClick(IDC_PLAY_BALL, [this] { PlayBall(); });
    OnClick(IDC_MAIN_MENU, [this] { OnMainMenu(); });
    OnClick(IDC_TEAM_SETTINGS, [this] { OnTeamSettings(); });
    OnClick(IDC_PREFERENCES, Shell_OpenPreferences);
    OnClick(IDC_BOX_SCORE, Shell_ShowGameBoxScore);
    OnSelect(IDC_PERIOD, [this] { FillLists(); });
    OnSelect(IDC_SPLIT, [this] { FillLists(); });
    // POSITION_COMMANDS runs in position order from the catcher. Each handler copies the counter's
    // value as it is made, so it keeps its own position after the loop has moved on.
    for (int iPosition = POSITION_CATCHER; const int iCommand : POSITION_COMMANDS)
        OnClick(iCommand, [this, iChosen = iPosition++] { OnPositionChosen(iChosen); });
    // Releasing the button may have ended a drag, so the rows are read into the record then. The
    // drop rules are set on the press, because what a row may be dropped on depends on which row
    // was pressed.
    Shell_MapListSignal(this, WM_LBUTTONUP, [this] { ReadListsBack(); });
    Shell_MapListSignal(this, WM_LBUTTONDOWN, [this] {
        SetDropRules(columns[0]);
        SetDropRules(columns[1]);
    });
    // Hidden for a game on one machine; SetUpNetworkPlay shows it to the joining player before the
    // game.
    ShowItems({IDC_READY}, false);
    if (g_pGame->bNetwork)
        SetUpNetworkPlay();
}

void CLineUp_Dialog::InitColumn(int iColumn)
{
    Column& column = columns[iColumn];
    const auto& ids = COLUMN_CONTROLS[iColumn];
    const TeamBlock& team = g_pGame->aTeams[column.iSide];
    Shell_AttachOrderedList(column.order, ids.iOrder, this, VIEW_BATTING);
    Shell_AttachOrderedList(column.pitcher, ids.iPitcher, this, VIEW_PITCHING);
    Shell_AttachOrderedList(column.bench, ids.iBench, this, VIEW_BATTING);
    column.order.iListKind = LISTKIND_LINEUP;
    column.bench.iListKind = LISTKIND_BENCH;

    const bool bMayEdit = Shell_MayManageSide(column.iSide);
    // During a game the order can no longer be rearranged by dragging, but its popups stay, and
    // bench players may still be dragged in unless bAssistSubstitution is set for the team. The
    // pitcher's list is for show only: he is changed through the bullpen.
    column.order.bPopupsEnabled = bMayEdit;
    column.order.bDragEnabled = bMayEdit && !g_pGame->bInProgress;
    column.bench.bDragEnabled = bMayEdit && !(g_pGame->bInProgress && team.bAssistSubstitution);
    column.pitcher.bDragEnabled = false;

    const bool bHome = column.iSide == SIDE_HOME;
    Item(ids.iHeader).SetFont({15, true});
    Item(ids.iHeader)
        .SetWindowText(Text_Format("%s - %s", bHome ? "HOME" : "VISITOR",
                                   Season_SideName(g_season, *g_pGame, column.iSide).c_str()));
    SetButtonKind(ids.iBullpen, bHome ? BUTTON_HOME_BULLPEN : BUTTON_VISITOR_BULLPEN);
    // The captured reference is to an element of the member array, so it outlives this method.
    OnClick(ids.iBullpen, [this, &column] { OnBullpen(column.iSide); });
}

void CLineUp_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    // The picture follows the home team, whichever column that team is in.
    Shell_DrawBullpenPicture(Shell_TeamOrderFromName(g_pGame->aTeams[SIDE_HOME].iTeam, g_pGame->bCustomLeague), this);
    for (int iColumn = 0; const Column& column : columns) {
        Shell_DrawTeamLogo(g_pGame->aTeams[column.iSide].iTeam, true, COLUMN_CONTROLS[iColumn++].x, 67, this);
        Shell_ShowOrderNumbers(dc, column.order, column.iSide);
    }
}

void CLineUp_Dialog::FillLists()
{
    const StatsPeriod period = Shell_ReadPeriodCombos(Combo(IDC_PERIOD), Combo(IDC_SPLIT));
    for (Column& column : columns) {
        Shell_FillBattingOrderList(column.iSide, column.order, period);
        // A view of one element, the team's pPitcher field itself, since the function takes a
        // range of players.
        Shell_FillPitcherList({&g_pGame->aTeams[column.iSide].pPitcher, 1}, column.pitcher, period);
        Shell_FillBenchList(column.iSide, column.bench, period);
        SetDropRules(column);
    }
    Invalidate();
}

// Before the game drops swap two rows, within the order or between order and bench. During it the
// only drop set here is from bench to order, in the mode that Shell_GetBenchDropRule picks.
void CLineUp_Dialog::SetDropRules(Column& column)
{
    if (g_pGame->bInProgress) {
        column.bench.SetDropTarget(&column.order, Shell_GetBenchDropRule(column.iSide));
        return;
    }
    column.bench.SetDropTarget(&column.order, DROP_SWAP);
    // Cleared first, because the bench is a target only for some rows: without this, the
    // permission given to a fielder's row would still stand when the pitcher's row is pressed
    // next.
    column.order.ClearDropTargets();
    column.order.SetDropTarget(&column.order, DROP_SWAP);
    // The pitcher's row may move within the order but not to the bench. A negative selection means
    // that no row is pressed, and it must be ruled out before it is used as an index.
    const int iPressed = column.order.GetSelection();
    if (iPressed < 0 || column.order.GetRows()[iPressed].GetPosition() != POSITION_PITCHER)
        column.order.SetDropTarget(&column.bench, DROP_SWAP);
}

// Takes each column's rows into the game record, then fills the lists from the record. A refused
// column is skipped, so its record stays as it was and the refill undoes the drop on the screen.
void CLineUp_Dialog::ReadListsBack()
{
    for (Column& column : columns) {
        const std::vector<CPlayerListRow>& rows = column.order.GetRows();
        // Before the game the starter bats for himself; he is changed in the bullpen.
        const auto isPinchHitter = [&](const CPlayerListRow& row) {
            return row.GetPosition() == POSITION_PITCHER && row.pSource != g_pGame->aTeams[column.iSide].pPitcher;
        };
        if (!g_pGame->bInProgress && std::ranges::any_of(rows, isPinchHitter)) {
            Shell_PlayRefusalSound();
            continue;
        }
        // The pitcher's slot goes first: a new pitcher is then already in the lineup when
        // Shell_MatchOrderList looks up his row by id.
        Shell_ReadPitcherSlot(rows, column.iSide);
        Shell_MatchOrderList(rows, column.iSide);
    }
    FillLists();
}

void CLineUp_Dialog::OnPositionChosen(int iPosition)
{
    if (g_pPopupList)
        Shell_SwapSelectedRows(*g_pPopupList, iPosition);
    // The popup's choice reaches the game record only through this.
    ReadListsBack();
}

void CLineUp_Dialog::OnOK()
{
    // Enter is PLAY BALL! only while the button may be pressed: the joining machine waits for the host's.
    if (Item(IDC_PLAY_BALL).IsWindowEnabled() && Item(IDC_PLAY_BALL).IsWindowVisible())
        PlayBall();
}

// Checks both lineups before anything is sent or closed, so a problem leaves the player on this
// screen. After that it either resumes the game in progress or launches a new one, with the
// matchup screen first in a season.
void CLineUp_Dialog::PlayBall()
{
    Shell_PlaySelectSound();
    if (const std::string problem = Shell_ValidateLineup(columns[0].iSide); !problem.empty()) {
        // The host's go-ahead can come again while the box is up: it opens no second one inside it.
        DxError_ShowMessage(problem);
        return;
    }
    if (g_pGame->bNetwork) {
        // The host's go-ahead starts the other machine's game as well.
        if (!g_pGame->bInProgress && g_pNetSession->bHost)
            Net_SendLineupEdit(IDC_PLAY_BALL, 0, 0, 0, 0);
        LeaveNetworkScreen();
    }
    Shell_PrepareTeamsForPlay();
    EndDialog(IDOK);
    if (g_pGame->bInProgress)
        return Shell_ResumeGame();
    if (g_pGame->bSeasonGame)
        CPreGameMatchup_Dialog().DoModal();
    Shell_ShowLoadingScreen();
    Shell_LaunchGame();
}

void CLineUp_Dialog::OnBullpen(int iSide)
{
    // The other machine hears of a new starter only when he differs from the one on the mound as the bullpen opens.
    if (g_pGame->bNetwork && !g_pGame->bInProgress)
        Game_SaveLineupSnapshot(g_pGame);
    CBullpen_Dialog(iSide).DoModal();
    // The pitcher may have changed in the bullpen, so the lists are filled again from the record.
    FillLists();
}

void CLineUp_Dialog::OnTeamSettings()
{
    if (g_pGame->bNetwork) {
        // Before the game the host takes the other machine along: it receives this id in
        // OnLineupEdit and runs this same method, without sending anything itself.
        if (!g_pGame->bInProgress && g_pNetSession->bHost)
            Net_SendLineupEdit(IDC_TEAM_SETTINGS, 0, 0, 0, 0);
        LeaveNetworkScreen();
    }
    EndDialog(IDCANCEL);
    Shell_QueueScreenJump(SCREEN_TEAM_SELECTION, columns[0].iSide);
}

void CLineUp_Dialog::OnMainMenu()
{
    if (Ui_MessageBox("Are you sure you want to return to the Main Menu?", MB_YESNO) != IDYES)
        return;
    if (g_pGame->bNetwork) {
        // This still works on g_pNetSession, so it comes before the session is ended.
        LeaveNetworkScreen();
        Net_EndSession();
    }
    EndDialog(IDCANCEL);
    Shell_ReturnToMenu();
}

// Leaves only the left column editable and listens for the other machine. The drop reports, the
// ready switch and the timer are set up only before the game; during it the screen just follows
// the session's messages.
void CLineUp_Dialog::SetUpNetworkPlay()
{
    for (CPlayerListCtrl* pList : {&columns[1].order, &columns[1].pitcher, &columns[1].bench}) {
        pList->bDragEnabled = false;
        pList->bPopupsEnabled = false;
    }
    g_pNetSession->notify = [this](NetNotify kind, std::uint32_t idFrom, ByteSpan message) {
        NetLineupEditMsg edit;
        if (kind == NET_NOTIFY_PLAYER_LEFT)
            OnPeerLeft();
        else if (kind == NET_NOTIFY_PLAYER_LIST)
            ShowNetworkState();
        // Only the other player edits this screen.
        else if (kind == NET_NOTIFY_MESSAGE && g_pNetSession->FindSlot(idFrom) == 1 && NetMsg_CheckShape(message) &&
                 message[0] == NETMSG_LINEUP_EDIT && NetMsg_Read(message, edit))
            OnLineupEdit(edit.aiValues);
    };
    if (!g_pGame->bInProgress) {
        // What this player drops on his own team, the other machine drops on its second side.
        Column& mine = columns[0];
        // Only these two lists take part in drags, so whatever is not the order is the bench. The
        // ids sent are those of the left column. Dragging bench row 2 onto order row 4 is sent as
        // 0, 1007, 2, 1013, 4, and the receiver turns 1007 into 1008 and 1013 into 1006.
        const auto idOf = [&mine](const CPlayerListCtrl* pList) {
            return pList == &mine.order ? COLUMN_CONTROLS[0].iOrder : COLUMN_CONTROLS[0].iBench;
        };
        for (CPlayerListCtrl* pList : {&mine.order, &mine.bench})
            pList->onDropped = [pList, idOf](int iItem, CPlayerListCtrl* pTarget, int iTargetItem) {
                Net_SendLineupEdit(LINEUP_EDIT_DROP, idOf(pList), iItem, idOf(pTarget), iTargetItem);
            };
        ShowItems({IDC_READY}, !g_pNetSession->bHost);
        ShowItems({IDC_PLAY_BALL}, g_pNetSession->bHost);
        OnClick(IDC_READY, [this] { OnReadySwitch(); });
        SetTimer(NETWORK_TIMER, NETWORK_TIMER_MS);
        // Sent once the callback is in place. The other machine takes it as the sign that this
        // screen is up; if it was not listening yet, its own timer asks again.
        Net_SendLineupEdit(LINEUP_EDIT_SHOWN, 0, 0, 0, 0);
    }
    ShowNetworkState();
}

/// The headers name the two players, this machine's on the left; before the game the host may start only once the
/// other is ready.
void CLineUp_Dialog::ShowNetworkState()
{
    for (int iColumn = 0; const Column& column : columns) {
        const bool bHome = column.iSide == SIDE_HOME;
        // The other player's name comes from his machine, so it passes through Net_IsolatePeerText
        // before it is shown; this player's own does not.
        const std::string name = iColumn == 0 ? Net_GetPlayerName(0) : Net_IsolatePeerText(Net_GetPlayerName(iColumn));
        Item(COLUMN_CONTROLS[iColumn].iHeader)
            .SetWindowText(Text_Format("%s: %s - %s", name.c_str(), bHome ? "HOME" : "VISITOR",
                                       Season_SideName(g_season, *g_pGame, column.iSide).c_str()));
        ++iColumn;
    }
    if (g_pGame->bInProgress)
        return;
    const bool bHost = g_pNetSession->bHost;
    // On the joining machine this stays disabled as well as hidden, which is what keeps Enter from
    // starting the game in OnOK.
    Item(IDC_PLAY_BALL).EnableWindow(bHost && bPeerReady);
    Item(IDC_TEAM_SETTINGS).EnableWindow(bHost && bPeerUp);
    Item(IDC_READY).EnableWindow(!bHost && bPeerUp);
}

void CLineUp_Dialog::OnTimer(int iId)
{
    if (iId != NETWORK_TIMER)
        return;
    // bPeerUp turns true when the other machine answers LINEUP_EDIT_SHOWN; until then each tick
    // repeats the question.
    if (bPeerUp)
        Net_SendKeepAlive(true);
    else
        Net_SendLineupEdit(LINEUP_EDIT_ARE_YOU_THERE, 0, 0, 0, 0);
}

// The first value is either a LineupEdit, zero or below, or the id of a control, so the two kinds
// cannot collide. Cases that break are answered with a keep-alive and refresh the buttons; those
// that return may have closed this screen, or are unknown.
void CLineUp_Dialog::OnLineupEdit(const int (&aiValues)[5])
{
    switch (aiValues[0]) {
    case LINEUP_EDIT_ARE_YOU_THERE: Net_SendLineupEdit(LINEUP_EDIT_SHOWN, 0, 0, 0, 0); break;
    case LINEUP_EDIT_SHOWN: bPeerUp = true; break;
    case LINEUP_EDIT_REFRESH: FillLists(); break;
    case LINEUP_EDIT_DROP: OnPeerDrop(aiValues[1], aiValues[2], aiValues[3], aiValues[4]); break;
    case IDC_TEAM_SETTINGS:
        if (!g_pNetSession->bHost)
            OnTeamSettings();
        return;
    // OnReadySwitch puts the state of the switch in the third value, with 0 in the second.
    case IDC_READY: bPeerReady = aiValues[2] != 0; break;
    case IDC_PLAY_BALL:
        if (!g_pNetSession->bHost)
            PlayBall();
        return;
    default: return;
    }
    Net_SendKeepAlive(true);
    ShowNetworkState();
}

/// The other machine's drop, made on his own team, which is this screen's second side.
void CLineUp_Dialog::OnPeerDrop(int iSourceList, int iSourceRow, int iTargetList, int iTargetRow)
{
    CPlayerListCtrl* pSource = FindSecondSideList(Shell_MirrorLineupList(iSourceList));
    CPlayerListCtrl* pTarget = FindSecondSideList(Shell_MirrorLineupList(iTargetList));
    // Row numbers from the other machine are checked against the lists here. With nine rows a
    // source may be 0 to 8, while a target may also be -1, for a drop on no row. Lists that have
    // no mirror come back as null and end it too.
    if (!pSource || !pTarget || iSourceRow < 0 || iSourceRow >= pSource->GetItemCount() || iTargetRow < -1 ||
        iTargetRow >= pTarget->GetItemCount())
        return;
    SetDropRules(columns[1]);
    // Only a move that the list accepted is read into the record.
    if (pSource->MoveRow(iSourceRow, pTarget, iTargetRow))
        ReadListsBack();
}

CPlayerListCtrl* CLineUp_Dialog::FindSecondSideList(int iId)
{
    Column& theirs = columns[1];
    // An id of 0 is Shell_MirrorLineupList's answer for a foreign list, so it must never match a
    // control.
    for (CPlayerListCtrl* pList : {&theirs.order, &theirs.pitcher, &theirs.bench})
        if (iId != 0 && pList->GetDlgCtrlID() == iId)
            return pList;
    return nullptr;
}

void CLineUp_Dialog::OnPeerLeft()
{
    LeaveNetworkScreen();
    EndDialog(IDCANCEL);
    // A game in progress goes on without this screen, and the session is not ended here.
    if (g_pGame->bInProgress)
        return Shell_ResumeGame();
    // The host waits for another player on the game options; the other leaves.
    if (g_pNetSession->bHost)
        return Shell_QueueScreenJump(SCREEN_GAME_OPTIONS);
    DxError_ShowMessage("Remote player disconnected.");
    Net_EndSession();
    Shell_ReturnToMenu();
}

/// While it is on, the joining machine's own lists and the screens that would change them rest.
void CLineUp_Dialog::OnReadySwitch()
{
    const bool bReady = Button(IDC_READY).GetCheck();
    Net_SendLineupEdit(IDC_READY, 0, bReady, bReady, 0);
    // The host starts on the strength of this switch, so nothing that alters the lineup may be
    // open meanwhile. Switching it off gives everything back.
    EnableItems({COLUMN_CONTROLS[0].iBullpen, COLUMN_CONTROLS[1].iBullpen, IDC_PREFERENCES}, !bReady);
    Column& mine = columns[0];
    mine.order.bDragEnabled = mine.bench.bDragEnabled = !bReady;
    mine.order.bPopupsEnabled = !bReady;
}

void CLineUp_Dialog::LeaveNetworkScreen()
{
    KillTimer(NETWORK_TIMER);
    // The callback captured this dialog; left in place, it would be called for a screen that has
    // closed.
    g_pNetSession->notify = nullptr;
    bPeerUp = false;
}

int Shell_MirrorLineupList(int iPeerList)
{
    using enum CLineUp_Dialog::ControlId;
    // The ids follow no fixed offset, so each pair is written out. Ids of the sender's second side
    // fall to the default: a player can move only his own team's men.
    switch (iPeerList) {
    case IDC_FIRST_ORDER: return IDC_SECOND_ORDER;
    case IDC_FIRST_PITCHER: return IDC_SECOND_PITCHER;
    case IDC_FIRST_BENCH: return IDC_SECOND_BENCH;
    default: return 0;
    }
}
