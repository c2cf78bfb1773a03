/*
 * Lets a person drag players from the lists of two clubs onto a table for each club, and trade
 * what lies there. FillSide refills a side's lists without the players on its table,
 * UpdateDropTargets then decides what may be dragged where, and Evaluate stores the proposal in
 * *pCurrentTrade and sets the Trade and Negotiate buttons. OnTrade and OnNegotiate read that
 * shared record and not the lists, so a change to a table must be followed by Evaluate or by
 * disabling both buttons.
 */
#include "shell/rosters/TradesDialog.h"

#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/rosters/RosterMoves.h"
#include "shell/rosters/TradeAdviceDialog.h"
#include "shell/rosters/Trades.h"

namespace {

using enum CTrades_Dialog::ControlId;

// The left side ends at 124 + 326 = 450, which leaves 10 before the right side starts.
constexpr int LEFT = 124, RIGHT = 460, SIDE_WIDTH = 326;
constexpr int COMBO_X = 64; ///< Right of the club's logo.
constexpr int PLAYERS_TOP = 143, PLAYERS_HEIGHT = 228, TRADE_TOP = 428;

// A side's batters and pitchers lists lie in the same box, and FillSide shows one of them at a
// time. Trade and Negotiate start disabled, as both tables are empty.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_LABEL, IDC_DAYS_LEFT, Box(LEFT, 566, RIGHT + SIDE_WIDTH - LEFT - 120, 24)},

    {CONTROL_COMBO, IDC_LEFT_TEAM, Box(LEFT + COMBO_X, 64, SIDE_WIDTH - COMBO_X, 24)},
    {CONTROL_COMBO, IDC_LEFT_LEVEL, Box(LEFT + COMBO_X, 94, 140, 24), TRADE_LEVEL_ITEMS},
    {CONTROL_HEADING, IDC_LEFT_HEADING, Box(LEFT, 126, SIDE_WIDTH, 17), "BATTERS"},
    {CONTROL_CANVAS, IDC_LEFT_BATTERS, Box(LEFT, PLAYERS_TOP, SIDE_WIDTH, PLAYERS_HEIGHT)},
    {CONTROL_CANVAS, IDC_LEFT_PITCHERS, Box(LEFT, PLAYERS_TOP, SIDE_WIDTH, PLAYERS_HEIGHT)},
    {CONTROL_BUTTON, IDC_LEFT_SHOW_BATTERS, Box(LEFT, 378, BUTTON_WIDTH, BUTTON_HEIGHT), "Batters"},
    {CONTROL_BUTTON, IDC_LEFT_SHOW_PITCHERS, Box(LEFT + 112, 378, BUTTON_WIDTH, BUTTON_HEIGHT), "Pitchers"},
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, TRADE_TOP - 17, SIDE_WIDTH, 17), "GIVES"},
    {CONTROL_CANVAS, IDC_LEFT_TRADE, Box(LEFT, TRADE_TOP, SIDE_WIDTH, ListHeight(MAX_TRADE_PLAYERS))},

    {CONTROL_COMBO, IDC_RIGHT_TEAM, Box(RIGHT + COMBO_X, 64, SIDE_WIDTH - COMBO_X, 24)},
    {CONTROL_COMBO, IDC_RIGHT_LEVEL, Box(RIGHT + COMBO_X, 94, 140, 24), TRADE_LEVEL_ITEMS},
    {CONTROL_HEADING, IDC_RIGHT_HEADING, Box(RIGHT, 126, SIDE_WIDTH, 17), "BATTERS"},
    {CONTROL_CANVAS, IDC_RIGHT_BATTERS, Box(RIGHT, PLAYERS_TOP, SIDE_WIDTH, PLAYERS_HEIGHT)},
    {CONTROL_CANVAS, IDC_RIGHT_PITCHERS, Box(RIGHT, PLAYERS_TOP, SIDE_WIDTH, PLAYERS_HEIGHT)},
    {CONTROL_BUTTON, IDC_RIGHT_SHOW_BATTERS, Box(RIGHT, 378, BUTTON_WIDTH, BUTTON_HEIGHT), "Batters"},
    {CONTROL_BUTTON, IDC_RIGHT_SHOW_PITCHERS, Box(RIGHT + 112, 378, BUTTON_WIDTH, BUTTON_HEIGHT), "Pitchers"},
    {CONTROL_HEADING, IDC_STATIC, Box(RIGHT, TRADE_TOP - 17, SIDE_WIDTH, 17), "GIVES"},
    {CONTROL_CANVAS, IDC_RIGHT_TRADE, Box(RIGHT, TRADE_TOP, SIDE_WIDTH, ListHeight(MAX_TRADE_PLAYERS))},

    {CONTROL_BUTTON, IDC_SCOUTING_REPORT, Box(LEFT, 516, 124, BUTTON_HEIGHT), "Scouting Report"},
    {CONTROL_BUTTON, IDC_NEGOTIATE, Box(RIGHT + SIDE_WIDTH - 216, 516, BUTTON_WIDTH, BUTTON_HEIGHT), "Negotiate",
     STYLE_DISABLED},
    {CONTROL_BUTTON, IDC_TRADE, Box(RIGHT + SIDE_WIDTH - BUTTON_WIDTH, 516, BUTTON_WIDTH, BUTTON_HEIGHT), "TRADE",
     STYLE_DISABLED},
};

constexpr std::pair<int, ButtonKind> BUTTON_KINDS[] = {
    {IDOK, BUTTON_OK},
    {IDC_TRADE, BUTTON_TRADE},
    {IDC_NEGOTIATE, BUTTON_NEGOTIATE},
    {IDC_SCOUTING_REPORT, BUTTON_SCOUTING_REPORT},
    {IDC_LEFT_SHOW_BATTERS, BUTTON_BATTERS},
    {IDC_RIGHT_SHOW_BATTERS, BUTTON_BATTERS},
    {IDC_LEFT_SHOW_PITCHERS, BUTTON_PITCHERS},
    {IDC_RIGHT_SHOW_PITCHERS, BUTTON_PITCHERS},
};

// Outside the regular season the lists can be looked at, but UpdateDropTargets allows no dragging
// from them and AfterDrop does nothing.
bool IsRegularSeason()
{
    return g_season.iSeasonTransition == SEASON_REGULAR;
}

} // namespace

// Gives each side the ids of its own controls, so that the methods taking a Side serve left and
// right alike.
CTrades_Dialog::CTrades_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "Trades.bmp", ESCAPE_IGNORED)
{
    sides[0].iTeamCombo = IDC_LEFT_TEAM;
    sides[0].iLevelCombo = IDC_LEFT_LEVEL;
    sides[0].iHeading = IDC_LEFT_HEADING;
    sides[1].iTeamCombo = IDC_RIGHT_TEAM;
    sides[1].iLevelCombo = IDC_RIGHT_LEVEL;
    sides[1].iHeading = IDC_RIGHT_HEADING;
}

void CTrades_Dialog::OnInitDialog()
{
    const CWaitCursor waiting;
    for (const auto& [iId, kind] : BUTTON_KINDS)
        SetButtonKind(iId, kind);
    InitSide(sides[0], IDC_LEFT_BATTERS, IDC_LEFT_PITCHERS, IDC_LEFT_TRADE);
    InitSide(sides[1], IDC_RIGHT_BATTERS, IDC_RIGHT_PITCHERS, IDC_RIGHT_TRADE);

    // The person's club on the left, and the next club in the list on the right.
    bFilling = true;
    // Without a club managed by a person, club 0 takes the left side.
    const int iPerson = std::max(Season_GetFirstHumanTeam(), 0);
    // The combo has an order of its own, so the club's index has to be turned into a position in
    // it.
    const int iPersonItem = Shell_TranslateTeamIndex(iPerson, TO_LIST_POSITION);
    Combo(IDC_LEFT_TEAM).SetCurSel(iPersonItem);
    // Wraps from the last club to the first: position 29 of 30 gives 30 % 30 = 0. The lower bound
    // of 1 avoids a division by zero when the combo is empty.
    Combo(IDC_RIGHT_TEAM).SetCurSel((iPersonItem + 1) % std::max(Combo(IDC_RIGHT_TEAM).GetCount(), 1));
    // FillSide returns at once while the flag is set, so it must be cleared before the two calls
    // that follow.
    bFilling = false;
    FillSide(sides[0]);
    FillSide(sides[1]);
    UpdateDropTargets();

    // Past the deadline the count goes, but a person may still trade: only the computer clubs' round keeps to it.
    const int iDaysLeft = Shell_DaysLeftToTrade();
    Label(IDC_DAYS_LEFT).SetWindowText(iDaysLeft >= 0 ? Text_Format("Days Left to Trade: %d", iDaysLeft) : "");
    Label(IDC_DAYS_LEFT).SetTextColor(COLOR_WHITE);

    // The handlers keep references to elements of the member array, which live as long as the
    // dialog.
    for (Side& side : sides) {
        OnSelect(side.iTeamCombo, [this, &side] { OnTeamChanged(side); });
        // A change of level leaves the table alone, so one side can give players from several
        // levels. The proposal stays the same and needs no new Evaluate, but dragging depends on
        // the level.
        OnSelect(side.iLevelCombo, [this, &side] {
            FillSide(side);
            UpdateDropTargets();
        });
    }
    OnClick(IDC_LEFT_SHOW_BATTERS, [this] { OnShowPitchers(sides[0], false); });
    OnClick(IDC_LEFT_SHOW_PITCHERS, [this] { OnShowPitchers(sides[0], true); });
    OnClick(IDC_RIGHT_SHOW_BATTERS, [this] { OnShowPitchers(sides[1], false); });
    OnClick(IDC_RIGHT_SHOW_PITCHERS, [this] { OnShowPitchers(sides[1], true); });
    OnClick(IDC_TRADE, [this] { OnTrade(); });
    OnClick(IDC_NEGOTIATE, [this] { OnNegotiate(); });
    OnClick(IDC_SCOUTING_REPORT, [this] { OnScoutingReport(); });
    Shell_MapListSignal(this, WM_LBUTTONUP, [this] { AfterDrop(); });
    Shell_MapListSignal(this, WM_LBUTTONDOWN, [this] { OnListClick(); });
}

void CTrades_Dialog::InitSide(Side& side, int iBatters, int iPitchers, int iTrade)
{
    Shell_FillTeamCombo(&Combo(side.iTeamCombo));
    // Positions in the level combo serve directly as panel numbers, so the order of
    // TRADE_LEVEL_ITEMS must match the PANEL_ constants.
    Combo(side.iLevelCombo).SetCurSel(PANEL_MAJORS);
    side.batters.SubclassDlgItem(iBatters, this);
    side.pitchers.SubclassDlgItem(iPitchers, this);
    side.trade.SubclassDlgItem(iTrade, this);
    side.batters.ShowColumns(VIEW_BATTING);
    side.pitchers.ShowColumns(VIEW_PITCHING);
    // The table mixes batters and pitchers in one set of columns.
    side.trade.ShowColumns(VIEW_BATTER_RATING);
    side.trade.SetSortable(false);
    for (CPlayerListCtrl* pList : {&side.batters, &side.pitchers, &side.trade}) {
        pList->bPopupsEnabled = false;
        pList->SortByColumn(0, true);
    }
}

// The logos and the picture follow the team combos, which is why FillSide invalidates the whole
// dialog. The bullpen picture is that of the left club.
void CTrades_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_PaintSeasonDate(dc);
    Shell_DrawTeamLogo(TeamOf(sides[0]), true, LEFT, 62, this);
    Shell_DrawTeamLogo(TeamOf(sides[1]), true, RIGHT, 62, this);
    Shell_DrawBullpenPicture(Shell_TeamOrderFromName(TeamOf(sides[0]), g_pGame->bCustomLeague), this);
}

// Each combo item carries its club's index as data, because positions do not match the indexes.
// With nothing selected the result is club 0.
int CTrades_Dialog::TeamOf(const Side& side) const
{
    const int iItem = Combo(side.iTeamCombo).GetCurSel();
    return iItem < 0 ? 0 : static_cast<int>(Combo(side.iTeamCombo).GetItemData(iItem));
}

int CTrades_Dialog::LevelOf(const Side& side) const
{
    return std::max(Combo(side.iLevelCombo).GetCurSel(), 0);
}

void CTrades_Dialog::FillSide(Side& side)
{
    if (bFilling)
        return;
    const CWaitCursor waiting;
    // Players on the table are left out of the lists, so nobody appears in both places.
    const std::vector<CPlayerListRow>& onTable = side.trade.GetRows();
    side.batters.SetRows(Shell_MakeTradeListRows(TeamOf(side), LevelOf(side), COLLECT_BATTERS, onTable));
    side.pitchers.SetRows(Shell_MakeTradeListRows(TeamOf(side), LevelOf(side), COLLECT_PITCHERS, onTable));
    // SetRows brings the rows in roster form, and Resort puts them back in the order the list was
    // sorted by.
    side.batters.Resort();
    side.pitchers.Resort();
    side.batters.ShowWindow(!side.bShowsPitchers);
    side.pitchers.ShowWindow(side.bShowsPitchers);
    Item(side.iHeading).SetWindowText(side.bShowsPitchers ? "PITCHERS" : "BATTERS");
    Invalidate();
}

// Has to run again whenever a level or the number of players on a table changes, since both decide
// what may be dragged.
void CTrades_Dialog::UpdateDropTargets()
{
    for (Side& side : sides) {
        // Disabled players are not to be offered, and a side gives at most three.
        const bool bOffers = LevelOf(side) != PANEL_DISABLED && IsRegularSeason();
        for (CPlayerListCtrl* pList : {&side.batters, &side.pitchers}) {
            // Old targets are cleared first, so a full table simply stops being one: with three
            // players on it, neither list gets a target.
            pList->ClearDropTargets();
            if (side.trade.GetItemCount() < MAX_TRADE_PLAYERS)
                pList->SetDropTarget(&side.trade, DROP_MOVE);
            pList->bDragEnabled = bOffers;
        }
        // The table may always give players back, even when it is full or the level shown is the
        // disabled list. Either list accepts any player, and the refill after the drop sorts out
        // where he belongs.
        side.trade.ClearDropTargets();
        side.trade.SetDropTarget(&side.batters, DROP_MOVE);
        side.trade.SetDropTarget(&side.pitchers, DROP_MOVE);
    }
}

void CTrades_Dialog::Evaluate()
{
    const TradeRecord trade =
        Shell_BuildProposal(TeamOf(sides[0]), TeamOf(sides[1]), sides[0].trade.GetRows(), sides[1].trade.GetRows());
    *pCurrentTrade = trade;
    const bool bAcceptable = Shell_IsProposalAcceptable(trade);
    Item(IDC_TRADE).EnableWindow(bAcceptable);
    // Negotiate is offered only for a trade that is refused as it stands, so the two buttons are
    // never enabled together.
    Item(IDC_NEGOTIATE).EnableWindow(!bAcceptable && Shell_MayNegotiate(trade));
}

void CTrades_Dialog::OnTeamChanged(Side& side)
{
    if (bFilling)
        return;
    // The players on the table belong to the club chosen before. The table is emptied ahead of
    // FillSide, which reads it, and ahead of Evaluate, which builds the proposal from it.
    side.trade.SetRows({});
    FillSide(side);
    UpdateDropTargets();
    Evaluate();
}

// Changes only which list is seen; the table, and with it the proposal, stays the same.
void CTrades_Dialog::OnShowPitchers(Side& side, bool bPitchers)
{
    side.bShowsPitchers = bPitchers;
    FillSide(side);
    UpdateDropTargets();
}

void CTrades_Dialog::AfterDrop()
{
    if (!IsRegularSeason())
        return;
    // Both sides are refilled, as the signal does not say which lists the drop involved.
    for (Side& side : sides) {
        // A player moved back from the table returns to whichever list is his.
        FillSide(side);
        side.trade.AutoSizeColumns();
    }
    UpdateDropTargets();
    Evaluate();
    // Comes after the refills, so no list is left with a selected row once the drop is done.
    for (CPlayerListCtrl* pList : AllLists())
        Shell_ClearListSelection(pList);
}

void CTrades_Dialog::OnTrade()
{
    // A copy, so the trade that is checked, confirmed and carried out is one and the same even if
    // the shared record is written meanwhile.
    const TradeRecord trade = *pCurrentTrade;
    const auto isPerson = [](int iTeam) { return g_season.aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN; };
    // Needed although the button was enabled: with approval switched off,
    // Shell_IsProposalAcceptable also passes a trade between two computer clubs.
    if (!isPerson(trade.aiTeams[0]) && !isPerson(trade.aiTeams[1])) {
        Ui_MessageBox("You must be managing one of these 2 teams (marked with *).");
        return;
    }
    // A problem is reported before the question, so a person is not asked to confirm a trade that
    // cannot be made.
    if (const auto problem = Shell_CheckTrade(trade)) {
        Ui_MessageBox(*problem);
        return;
    }
    if (Ui_MessageBox("Are you sure you want to make this trade?", MB_YESNO) != IDYES)
        return;
    // Evaluate is not called after the trade, and *pCurrentTrade still holds it. The disabled
    // buttons keep it from being made a second time until a drop or a change of club evaluates
    // anew.
    EnableItems({IDC_TRADE, IDC_NEGOTIATE}, false);
    Shell_ExecuteTrade(trade);
    for (Side& side : sides) {
        side.trade.SetRows({});
        FillSide(side);
    }
    UpdateDropTargets();
}

void CTrades_Dialog::OnNegotiate()
{
    Shell_ShowTradeAdvice(*pCurrentTrade);
}

void CTrades_Dialog::OnScoutingReport()
{
    for (CPlayerListCtrl* pList : AllLists()) {
        // The hidden list of a side may still have a selected row, so only visible lists count. If
        // several have one, the first in the order of AllLists wins.
        if (const int iItem = pList->GetSelection(); iItem >= 0 && pList->IsWindowVisible()) {
            Shell_ShowScoutingReport(pList->GetRows()[iItem].GetId());
            return;
        }
    }
    Ui_MessageBox("Select a player first.");
}

// Clears the selection in every list but the one with the focus, so that a scouting report has one
// clear subject.
void CTrades_Dialog::OnListClick()
{
    for (CPlayerListCtrl* pList : AllLists())
        if (!pList->HasFocus())
            Shell_ClearListSelection(pList);
}

// The order matters to OnScoutingReport: the left side comes before the right, and a side's lists
// before its table.
std::vector<CPlayerListCtrl*> CTrades_Dialog::AllLists()
{
    return {&sides[0].batters, &sides[0].pitchers, &sides[0].trade,
            &sides[1].batters, &sides[1].pitchers, &sides[1].trade};
}
