/*
 * Turns players into list rows with batting or pitching totals for a chosen period. The combo
 * readers reduce the user's choice to a StatsPeriod; the row makers hand it to Sum, and the fill
 * functions pass finished rows to a list control. Sides, slots and pitchers come from g_pGame,
 * totals and the season's year from g_season. The mound, rotation, reliever and closer lists all
 * end in Shell_FillPitcherList, so its filter holds for each of them.
 */
#include "shell/lineups/ManagementRows.h"

#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Theme.h"
#include "shell/lineups/LineupModel.h"

#include <algorithm>

namespace {

// Positions of the two entries in PERIOD_ITEMS. Items after them carry their year as item data.
constexpr int PERIOD_CAREER = 0, PERIOD_PREVIOUS = 1;
constexpr COLORREF ORDER_NUMBER_COLOR = RGB(255, 255, 160);
constexpr int ORDER_NUMBER_WIDTH = 28;

/// A club that meets itself has mirrored copies, whose past is the real player's.
template <class Totals>
Totals Sum(Totals (*get)(const StatsTree*, int, int, int, int), int id, const StatsPeriod& period)
{
    // An id without a listed player is used as it stands.
    const PlayerRecord* pReal = Shell_FindListedPlayer(id);
    const int idReal = pReal ? pReal->id : id;
    Totals totals = get(&g_season.playerStats, idReal, period.iYear, period.iHand, LEVEL_MAJORS);
    // The game in progress is kept under the id passed in, not under idReal. Two mirrored copies
    // therefore show the same past, but each adds his own game.
    if (period.bWithGame)
        totals += get(&g_season.playerStats, id, YEAR_GAME, period.iHand, LEVEL_MAJORS);
    return totals;
}

// Null gives false, so a failed lookup can be passed straight in. The man on the mound and those
// warming up are not in the bullpen.
bool IsInBullpen(const TeamBlock& team, const PlayerRecord* pPlayer)
{
    return pPlayer && Player_IsPitcher(pPlayer) && pPlayer != team.pPitcher && !Player_IsOutOfGame(pPlayer) &&
           std::ranges::count(team.apWarmingUp, pPlayer) == 0;
}

/// The first closer is the closer; any other counts as a reliever.
std::vector<PlayerRecord*> CollectRelief(int iSide, bool bCloser)
{
    TeamBlock& team = g_pGame->aTeams[iSide];
    std::vector<PlayerRecord*> pitchers;
    int nClosers = 0;
    // The counter moves only for closers who are in the bullpen. With closers A and B there, A
    // makes it 1 and matches bCloser true; B makes it 2 and matches false, so he lands among the
    // relievers. If A is pitching or warming up, B is counted first and becomes the closer.
    for (PlayerRecord& player : team.Players())
        if (IsInBullpen(team, &player) && (player.iRole == ROLE_RELIEVER || player.iRole == ROLE_CLOSER))
            if ((player.iRole == ROLE_CLOSER && ++nClosers == 1) == bCloser)
                pitchers.push_back(&player);
    return pitchers;
}

} // namespace

void Shell_InitPeriodCombos(CComboBox& period, CComboBox& split)
{
    // The combo must already hold the two fixed items, because added ones have to land after
    // PERIOD_PREVIOUS for Shell_ReadPeriodCombos to read their year.
    if (g_pGame->bSeasonGame)
        period.AddString("Current Season", g_season.iYear);
    if (g_pGame->bPlayoffGame)
        period.AddString("Current Playoff", YEAR_PLAYOFFS);
    period.SetCurSel(period.GetCount() - 1);
    split.SetCurSel(HAND_BOTH);
}

StatsPeriod Shell_ReadPeriodCombos(const CComboBox& period, const CComboBox& split)
{
    // Without a selection the split falls back to both hands.
    const int iHand = split.GetCurSel() < 0 ? HAND_BOTH : split.GetCurSel();
    // With nothing selected the index is negative, which later counts as the career. The fixed
    // items get a year of 0, which Shell_MakeStatsPeriod ignores.
    const int iItem = period.GetCurSel();
    return Shell_MakeStatsPeriod(iItem, iItem > PERIOD_PREVIOUS ? static_cast<int>(period.GetItemData(iItem)) : 0,
                                 iHand);
}

bool Shell_PeriodIncludesGame(int iItem)
{
    if (g_pGame->bAllStarGame)
        return false;
    // Playoff and exhibition games are no part of a career until they are over.
    if (iItem <= PERIOD_CAREER)
        return g_pGame->bSeasonGame && !g_pGame->bPlayoffGame;
    // The previous season is over, so it never takes the game in; the added current periods do.
    return iItem != PERIOD_PREVIOUS;
}

StatsPeriod Shell_MakeStatsPeriod(int iItem, int iItemYear, int iHand)
{
    const bool bWithGame = Shell_PeriodIncludesGame(iItem);
    if (iItem <= PERIOD_CAREER)
        return {YEAR_FINISHED_CAREER, iHand, bWithGame};
    if (iItem == PERIOD_PREVIOUS)
        return {g_season.iYear - 1, iHand, bWithGame};
    return {iItemYear, iHand, bWithGame};
}

// The player must not be null, since his id is read at once; callers filter open slots first.
CPlayerListRow Shell_MakeBattingRow(PlayerRecord* pPlayer, const StatsPeriod& period)
{
    CPlayerListRow row(pPlayer);
    Row_SetBatting(row, Sum(Stats_GetBatting, pPlayer->id, period));
    return row;
}

CPlayerListRow Shell_MakePitchingRow(PlayerRecord* pPlayer, const StatsPeriod& period)
{
    CPlayerListRow row(pPlayer);
    Row_SetPitching(row, Sum(Stats_GetPitching, pPlayer->id, period));
    return row;
}

std::vector<CPlayerListRow> Shell_MakeDueUpRows(int iSide, int nBatters, const StatsPeriod& period)
{
    const TeamBlock& team = g_pGame->aTeams[iSide];
    std::vector<CPlayerListRow> rows;
    for (int i = 0; i < nBatters; ++i) {
        // The order wraps round: with nine slots, iBatter 7 and three batters, slots 7, 8 and 0
        // are read. An empty slot is skipped without a substitute, so fewer rows than nBatters may
        // come back.
        const LineupSlot& slot = team.aLineup[(team.iBatter + i) % LINEUP_SIZE];
        if (!slot.pPlayer)
            continue;
        rows.push_back(Shell_MakeBattingRow(slot.pPlayer, period));
        rows.back().SetPosition(slot.iPosition);
    }
    return rows;
}

void Shell_FillBattingOrderList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period)
{
    std::vector<CPlayerListRow> rows;
    for (const LineupSlot& slot : g_pGame->aTeams[iSide].aLineup) {
        // An open slot still gets a row, with its position, so that row number and slot number
        // stay the same. Shell_ShowOrderNumbers labels the rows by that number.
        const bool bOpen = !slot.pPlayer || slot.pPlayer->iStatus == STATUS_DONE;
        rows.push_back(bOpen ? CPlayerListRow::Empty() : Shell_MakeBattingRow(slot.pPlayer, period));
        rows.back().SetPosition(slot.iPosition);
    }
    list.SetRows(std::move(rows));
}

void Shell_FillBenchList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period)
{
    std::vector<CPlayerListRow> rows;
    for (PlayerRecord* pPlayer : Shell_CollectBenchPlayers(iSide, PLAYER_KIND_BATTER))
        rows.push_back(Shell_MakeBattingRow(pPlayer, period));
    list.SetRows(std::move(rows));
}

void Shell_FillMoundList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period)
{
    Shell_FillPitcherList({&g_pGame->aTeams[iSide].pPitcher, 1}, list, period);
    // A null pitcher or one out of the game is filtered out above; the empty row keeps the list at
    // one row.
    if (list.GetItemCount() == 0)
        list.SetRows({CPlayerListRow::Empty()});
}

void Shell_FillRotationList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period)
{
    TeamBlock& team = g_pGame->aTeams[iSide];
    std::vector<PlayerRecord*> starters;
    // Inserting at the front reverses the rotation: starters 1, 2, 3 come out as 3, 2, 1. Places
    // whose pitcher is not found or not in the bullpen drop out.
    for (const int id : team.aRotation)
        if (PlayerRecord* pPlayer = Team_FindPlayer(&team, id); IsInBullpen(team, pPlayer))
            starters.insert(starters.begin(), pPlayer);
    Shell_FillPitcherList(starters, list, period);
}

void Shell_FillRelieverList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period)
{
    Shell_FillPitcherList(CollectRelief(iSide, false), list, period);
}

void Shell_FillCloserList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period)
{
    Shell_FillPitcherList(CollectRelief(iSide, true), list, period);
}

void Shell_FillPitcherList(std::span<PlayerRecord* const> pitchers, CPlayerListCtrl& list, const StatsPeriod& period)
{
    std::vector<CPlayerListRow> rows;
    for (PlayerRecord* pPitcher : pitchers)
        if (pPitcher && !Player_IsOutOfGame(pPitcher))
            rows.push_back(Shell_MakePitchingRow(pPitcher, period));
    list.SetRows(std::move(rows));
}

void Shell_AttachOrderedList(CPlayerListCtrl& list, int iId, CDialog* pDialog, ColumnView view)
{
    list.SubclassDlgItem(iId, pDialog);
    // Sorting by a column would break the tie between a row's number and its place in the order.
    list.SetSortable(false);
    list.ShowColumns(view);
}

void Shell_ShowOrderNumbers(CDC& dc, const CPlayerListCtrl& order, int iSide)
{
    const CRect list = order.GetWindowRect();
    dc.SetFont({11, true});
    dc.SetTextColor(ORDER_NUMBER_COLOR);
    for (int iSlot = 0; iSlot < LINEUP_SIZE; ++iSlot) {
        // Item rectangles are relative to the list, so the list's own top is added.
        const CRect label = Box(list.left - ORDER_NUMBER_WIDTH, list.top + order.GetItemRect(iSlot).top,
                                ORDER_NUMBER_WIDTH, LIST_ROW_HEIGHT);
        // Labels differ in width, as "AB" and "DUE" do, so the old one is painted over first.
        dc.FillRect(label, COLOR_BLACK);
        dc.DrawText(g_pGame->bInProgress ? Shell_FormatOrderNumber(iSide, iSlot) : std::to_string(iSlot + 1), label,
                    DT_CENTER | DT_VCENTER);
    }
}
