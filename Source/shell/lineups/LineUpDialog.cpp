#include "shell/lineups/LineUpDialog.h"

#include "app/App.h"
#include "app/Shell.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "shell/lineups/BullpenDialog.h"
#include "shell/lineups/LineupModel.h"
#include "shell/lineups/ManagementRows.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/setup/PreGameMatchupDialog.h"

#include <algorithm>

namespace {

using enum CLineUp_Dialog::ControlId;

constexpr int LEFT = 144, RIGHT = 484, WIDTH = 304;

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDC_PLAY_BALL, FooterButton(-1, 124), "PLAY BALL!"},
    {CONTROL_BUTTON, IDC_MAIN_MENU, FooterButton(0), "Main Menu"},
    {CONTROL_BUTTON, IDC_TEAM_SETTINGS, FooterButton(1), "Team Settings"},
    {CONTROL_BUTTON, IDC_PREFERENCES, FooterButton(2), "Preferences"},
    {CONTROL_BUTTON, IDC_BOX_SCORE, FooterButton(3), "Box Score"},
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
    columns[1].iSide = 1 - iFirstSide;
}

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
    FillLists();

    OnClick(IDC_PLAY_BALL, [this] { OnOK(); });
    OnClick(IDC_MAIN_MENU, [this] { OnMainMenu(); });
    OnClick(IDC_TEAM_SETTINGS, [this] { OnTeamSettings(); });
    OnClick(IDC_PREFERENCES, Shell_OpenPreferences);
    OnClick(IDC_BOX_SCORE, Shell_ShowGameBoxScore);
    OnSelect(IDC_PERIOD, [this] { FillLists(); });
    OnSelect(IDC_SPLIT, [this] { FillLists(); });
    for (int iPosition = POSITION_CATCHER; const int iCommand : POSITION_COMMANDS)
        OnClick(iCommand, [this, iChosen = iPosition++] { OnPositionChosen(iChosen); });
    Shell_MapListSignal(this, WM_LBUTTONUP, [this] { ReadListsBack(); });
    Shell_MapListSignal(this, WM_LBUTTONDOWN, [this] {
        SetDropRules(columns[0]);
        SetDropRules(columns[1]);
    });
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
    column.order.bPopupsEnabled = bMayEdit;
    column.order.bDragEnabled = bMayEdit && !g_pGame->bInProgress;
    column.bench.bDragEnabled = bMayEdit && !(g_pGame->bInProgress && team.bAssistSubstitution);
    column.pitcher.bDragEnabled = false;

    const bool bHome = column.iSide == SIDE_HOME;
    Item(ids.iHeader).SetFont({15, true});
    Item(ids.iHeader).SetWindowText(Text_Format("%s - %s", bHome ? "HOME" : "VISITOR", team.names.achName));
    SetButtonKind(ids.iBullpen, bHome ? BUTTON_HOME_BULLPEN : BUTTON_VISITOR_BULLPEN);
    OnClick(ids.iBullpen, [this, &column] { OnBullpen(column.iSide); });
}

void CLineUp_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    const int iPictureSide = Shell_GamePictureSide();
    Shell_DrawBullpenPicture(Shell_TeamOrderFromName(g_pGame->aTeams[iPictureSide].iTeam, g_pGame->bCustomLeague),
                             this);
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
        Shell_FillPitcherList({&g_pGame->aTeams[column.iSide].pPitcher, 1}, column.pitcher, period);
        Shell_FillBenchList(column.iSide, column.bench, period);
        SetDropRules(column);
    }
    Invalidate();
}

void CLineUp_Dialog::SetDropRules(Column& column)
{
    if (g_pGame->bInProgress) {
        column.bench.SetDropTarget(&column.order,
                                   Shell_BenchMayOnlyFillHole(column.iSide) ? DROP_EMPTY_ONLY : DROP_REPLACE);
        return;
    }
    column.bench.SetDropTarget(&column.order, DROP_SWAP);
    column.order.ClearDropTargets();
    column.order.SetDropTarget(&column.order, DROP_SWAP);
    const int iPressed = column.order.GetSelection();
    if (iPressed < 0 || column.order.GetRows()[iPressed].GetPosition() != POSITION_PITCHER)
        column.order.SetDropTarget(&column.bench, DROP_SWAP);
}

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
        Shell_ReadPitcherSlot(rows, column.iSide);
        Shell_MatchOrderList(rows, column.iSide);
    }
    FillLists();
}

void CLineUp_Dialog::OnPositionChosen(int iPosition)
{
    if (g_pPopupList)
        g_pPopupList->SwapSelectedPosition(iPosition);
    ReadListsBack();
}

void CLineUp_Dialog::OnOK()
{
    Shell_PlaySelectSound();
    if (const std::string problem = Shell_ValidateLineup(columns[0].iSide); !problem.empty()) {
        Ui_MessageBox(problem);
        return;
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
    CBullpen_Dialog(iSide).DoModal();
    FillLists();
}

void CLineUp_Dialog::OnTeamSettings()
{
    EndDialog(IDCANCEL);
    Shell_QueueScreenJump(SCREEN_TEAM_SELECTION, columns[0].iSide);
}

void CLineUp_Dialog::OnMainMenu()
{
    if (Ui_MessageBox("Are you sure you want to return to the Main Menu?", MB_YESNO) != IDYES)
        return;
    EndDialog(IDCANCEL);
    Shell_ReturnToMenu();
}
