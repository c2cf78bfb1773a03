/*
 * Keeps a table of player rows, sizes its columns and turns mouse input into selections, drags,
 * cards and a position popup. ShowColumns sets the view that later calls index by column, so it
 * has to come before rows are fitted. A fit measures the texts into fittedWidths, then
 * LayOutColumns turns those into real widths, together with any lists lined up with this one. A
 * press only arms a drag; the screen hears of it through a posted signal.
 */
#include "shell/controls/PlayerList.h"

#include "app/Shell.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <climits>
#include <numeric>

CPlayerListCtrl* g_pPopupList = nullptr;

namespace {

constexpr int DEFAULT_WIDTH = 60, HIDDEN_WIDTH = 1;
constexpr int WIDEST_NAME = 200, NAME_MARGIN = 10, CELL_MARGINS = 14;

/// Measuring is slow, so only the longest texts of a column are measured.
constexpr std::size_t TEXTS_MEASURED = 12;

constexpr float PITCHES_PER_BATTER = 3.6f, PITCHES_PER_ENDURANCE_POINT = 14.0f;

} // namespace

float Shell_GetTiredness(const PlayerRecord& player)
{
    const float fCarried = 20.0f * player.fFatigue;
    if (!Player_IsPitcher(&player))
        return fCarried;
    const PitchingTotals today = Stats_GetPitching(&g_season.playerStats, player.id, YEAR_GAME);
    // Pitches are estimated from the batters faced: 18 outs, 5 hits and 2 walks make 25 batters,
    // or 90 pitches. An estimate no higher than nPitchesThrown gives way to the counted pitches.
    float fPitches = (today.fOuts + today.fHits + today.fWalks) * PITCHES_PER_BATTER;
    if (fPitches <= player.nPitchesThrown)
        fPitches = today.fPitches;
    const float fCapacity = PITCHES_PER_ENDURANCE_POINT * player.fEndurance;
    // With an endurance of 7 the capacity is 98, so 90 pitches make a workload of about 0.92,
    // which adds 0.37 to the result. A capacity of 0 never reaches the division and counts as
    // fully worked. Outside a game only the carried fatigue counts.
    const float fWorkload = !g_pGame->bInProgress ? 0.0f : fPitches < fCapacity ? fPitches / fCapacity : 1.0f;
    return 0.4f * fWorkload + 0.6f * fCarried;
}

void CPlayerListCtrl::ShowColumns(ColumnView view)
{
    shown = view;
    DeleteAllColumns();
    fittedWidths.clear();
    // A column is fitted once it has texts to measure; until then it takes no part in lining up.
    for (const StatColumn kind : view) {
        InsertColumn(StatColumn_GetInfo(kind).pszTitle, kind == STATCOL_ID ? HIDDEN_WIDTH : DEFAULT_WIDTH);
        fittedWidths.push_back(kind == STATCOL_ID ? HIDDEN_WIDTH : 0);
    }
}

void CPlayerListCtrl::ShowCareerColumns(ColumnView view)
{
    ShowColumns(view);
    // Only the headings change, and only after ShowColumns has rebuilt them; the cells still
    // follow the kinds in the view.
    SetColumnTitle(0, "Year");
    SetColumnTitle(1, "Level");
}

void CPlayerListCtrl::AutoSizeColumns(int iColumn)
{
    // The ID column keeps its one pixel. The name column is capped at 200 plus its margin, the
    // others have no cap.
    for (int i = 0; i < GetColumnCount(); ++i)
        if ((iColumn < 0 || i == iColumn) && shown[i] != STATCOL_ID)
            fittedWidths[i] =
                i == 0 ? std::min(MeasureColumn(i), WIDEST_NAME) + NAME_MARGIN : MeasureColumn(i) + CELL_MARGINS;
    // The layout covers all columns even when one was fitted, since the name column's extra room
    // depends on every width.
    LayOutColumns();
}

void Shell_LineUpColumns(std::initializer_list<CPlayerListCtrl*> lists)
{
    for (CPlayerListCtrl* pList : lists)
        pList->columnPartners.assign(lists);
    // Each list lays itself out, because the partners may fall into groups that show different
    // columns.
    for (CPlayerListCtrl* pList : lists)
        pList->LayOutColumns();
}

std::vector<CPlayerListCtrl*> CPlayerListCtrl::LinedUpLists()
{
    std::vector<CPlayerListCtrl*> lists = {this};
    // Views are compared at each layout, so a partner that switches its columns drops out until
    // they match again. Equal views also mean equally many fitted widths, which LayOutColumns
    // relies on when it indexes them all by one column.
    for (CPlayerListCtrl* pOther : columnPartners)
        if (pOther != this && std::ranges::equal(pOther->shown, shown))
            lists.push_back(pOther);
    return lists;
}

void CPlayerListCtrl::LayOutColumns()
{
    const std::vector<CPlayerListCtrl*> lists = LinedUpLists();
    for (int i = 0; i < GetColumnCount(); ++i) {
        const int iWidest =
            std::ranges::max(lists, {}, [i](const CPlayerListCtrl* p) { return p->fittedWidths[i]; })->fittedWidths[i];
        for (CPlayerListCtrl* pList : lists)
            pList->SetColumnWidth(i, iWidest > 0 ? iWidest : DEFAULT_WIDTH);
    }
    // Lists that line up must widen their names alike; the narrowest window, the one with a scroll bar, decides.
    int iRoom = INT_MAX, iShown = INT_MAX;
    for (CPlayerListCtrl* pList : lists) {
        // The scroll bars are settled before the client width is read, because a bar takes part of
        // it.
        pList->UpdateScrollBars();
        if (pList->GetClientRect().right < iShown) {
            iShown = pList->GetClientRect().right;
            iRoom = pList->RoomToAWholeColumn();
        }
    }
    // The loop above has just set the name column back to its fitted width, so repeated layouts
    // don't add up.
    for (CPlayerListCtrl* pList : lists)
        pList->SetColumnWidth(0, pList->GetColumnWidth(0) + iRoom);
}

int CPlayerListCtrl::RoomToAWholeColumn() const
{
    const int iShown = GetClientRect().right;
    int iWhole = 0, i = 0;
    for (; i < GetColumnCount() && iWhole + GetColumnWidth(i) <= iShown; ++i)
        iWhole += GetColumnWidth(i);
    // Widths of 150, 60, 60 and 60 in a window of 300 leave 30 after three whole columns, so the
    // name column grows by 30 and the fourth starts at the edge. The answer is 0 when all columns
    // fit, when not even the first does, or when the one cut is the hidden ID.
    return i > 0 && i < GetColumnCount() && shown[i] != STATCOL_ID ? iShown - iWhole : 0;
}

int CPlayerListCtrl::MeasureColumn(int iColumn)
{
    const StatColumn kind = shown[iColumn];
    std::vector<std::string> texts;
    if (StatColumn_GetInfo(kind).format == CELL_TEXT) {
        for (const CPlayerListRow& row : rows)
            texts.push_back(row.GetText(kind));
        // A club's name repeats on every row of its players, so the longest texts are picked among distinct ones.
        std::ranges::sort(texts);
        // unique removes only neighbours, hence the sort before it; the second sort then puts the
        // longest first.
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        std::ranges::stable_sort(texts, std::greater(), &std::string::size);
        texts.resize(std::min(texts.size(), TEXTS_MEASURED));
    } else if (!rows.empty()) {
        // Numbers of a column share one format, so only the extremes are measured: of 3, 12 and
        // 140, the texts for 3 and 140.
        const auto [pLeast, pMost] =
            std::ranges::minmax_element(rows, {}, [=](const CPlayerListRow& row) { return row[kind]; });
        texts = {pLeast->GetText(kind), pMost->GetText(kind)};
    }
    // Added after the shortening, so the heading is always measured and an empty list still gets a
    // width.
    texts.push_back(GetColumnTitle(iColumn));

    const CDC dc(this);
    int iWidth = 0;
    for (const std::string& text : texts)
        iWidth = std::max(iWidth, dc.GetTextExtent(text).cx);
    return iWidth;
}

void CPlayerListCtrl::SetRows(std::vector<CPlayerListRow> newRows)
{
    rows = std::move(newRows);
    SetSelection(-1);
    AutoSizeColumns();
}

void CPlayerListCtrl::SetRowData(int iItem, const CPlayerListRow& row)
{
    rows[iItem] = row;
    Invalidate();
}

void CPlayerListCtrl::InsertRow(int iItem, const CPlayerListRow& row)
{
    // An index equal to the row count appends.
    rows.insert(rows.begin() + iItem, row);
    Invalidate();
}

void CPlayerListCtrl::DeleteRow(int iItem)
{
    // The rows behind move up, so a kept selection could point at another player; callers select
    // anew afterwards.
    rows.erase(rows.begin() + iItem);
    SetSelection(-1);
}

void Shell_SwapSelectedRows(CPlayerListCtrl& list, int iPosition)
{
    if (list.GetSelection() < 0)
        return;
    CPlayerListRow& selected = list.rows[list.GetSelection()];
    // The old holder is looked up before the selected row changes, or the search could find the
    // selected row itself. If nobody holds the position, only the selected row changes.
    if (const auto it = std::ranges::find(list.rows, iPosition, &CPlayerListRow::GetPosition); it != list.rows.end())
        it->SetPosition(selected.GetPosition());
    selected.SetPosition(iPosition);
    list.Invalidate();
}

void CPlayerListCtrl::SortItems()
{
    if (GetSortColumn() < 0 || GetSortColumn() >= GetColumnCount())
        return;
    const StatColumn kind = shown[GetSortColumn()];
    const int iDirection = IsSortAscending() ? 1 : -1;
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted instead of rows, so the selection can be followed. Multiplying by the
    // direction, rather than reversing the result, keeps equal rows in their order both ways.
    std::ranges::stable_sort(order, [&](int a, int b) { return rows[a].Compare(rows[b], kind) * iDirection < 0; });

    std::vector<CPlayerListRow> sorted;
    sorted.reserve(order.size());
    for (const int iItem : order)
        sorted.push_back(std::move(rows[iItem]));
    rows = std::move(sorted);
    // The old index's place in the order is its new one: with an order of 2, 0, 1 a selection of 0
    // becomes 1.
    if (GetSelection() >= 0)
        SetSelection(static_cast<int>(std::ranges::find(order, GetSelection()) - order.begin()));
}

int CPlayerListCtrl::GetFatigueTenths(int iItem) const
{
    const PlayerRecord* pPlayer = Season_FindPlayer(&g_season, rows[iItem].GetId());
    // The factor lets the top step begin just below 1: 0.94 gives 10.06 and so 10, while 0.9 gives
    // 9. The clamp keeps the result within 0 to 10.
    return pPlayer ? static_cast<int>(std::clamp(Shell_GetTiredness(*pPlayer), 0.0f, 1.0f) * 10.7f) : 0;
}

void CPlayerListCtrl::OnLButtonDown(CPoint point)
{
    CSortListCtrl::OnLButtonDown(point);
    iDragItem = bDragEnabled ? HitTest(point) : -1;
    pressPoint = point;
    GetParent()->PostMessage(WM_LBUTTONDOWN, LIST_SIGNAL, LIST_SIGNAL);
}

void CPlayerListCtrl::OnLButtonDblClk(CPoint point)
{
    // The first press of the double click armed a drag, which must not go on once the card is
    // open.
    EndDrag();
    if (const int iItem = HitTest(point); iItem >= 0)
        if (PlayerRecord* pPlayer = Shell_FindListedPlayer(rows[iItem].GetId()))
            Shell_ShowPlayerCard(pPlayer);
}

void CPlayerListCtrl::OnRButtonDown(CPoint point)
{
    if (point.y < LIST_HEADER_HEIGHT)
        return CSortListCtrl::OnRButtonDown(point);
    const int iItem = HitTest(point);
    if (!bPopupsEnabled || (IsLineup() && iItem < 0))
        return;
    // The order of the tests matters: outside a lineup iItem may be -1, and the row is not read
    // then. A pitcher's position cannot be changed here.
    if (!IsLineup() || rows[iItem].GetPosition() == POSITION_PITCHER)
        return Shell_PlayRefusalSound();

    // The row is selected and painted at once, so that it shows while the menu is open.
    SetSelection(iItem);
    UpdateWindow();
    g_pPopupList = this;
    std::vector<MenuEntry> menu{{.text = "Positions", .bEnabled = false, .bDefault = true}, {}};
    const int iLast = iListKind == LISTKIND_LINEUP_DH ? POSITION_DH : POSITION_RIGHT_FIELD;
    for (int iPosition = POSITION_CATCHER; iPosition <= iLast; ++iPosition)
        menu.push_back({Shell_GetPositionText(iPosition), POSITION_COMMANDS[iPosition - POSITION_CATCHER]});
    if (const int iCommand = Ui_TrackPopupMenu(menu, ClientToFrame(point)))
        GetParent()->PostMessage(WM_COMMAND, iCommand, BN_CLICKED);
}

PlayerRecord* Shell_FindListedPlayer(int id)
{
    PlayerRecord* pPlayer = Season_FindPlayer(&g_season, id);
    // The plain id is tried first. An id of the offset plus 7 that finds nobody is looked up again
    // as 7.
    return pPlayer || id <= MIRROR_ID_OFFSET ? pPlayer : Season_FindPlayer(&g_season, id - MIRROR_ID_OFFSET);
}

void Shell_MapListSignal(CWnd* pScreen, int iMessage, std::function<void()> handler)
{
    // Real mouse messages arrive under the same number, so wParam tells a list's signal from a
    // click on the screen itself.
    pScreen->MapMessage(iMessage, [handler = std::move(handler)](WPARAM wParam, LPARAM) {
        if (wParam == LIST_SIGNAL)
            handler();
    });
}
