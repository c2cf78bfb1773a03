/*
 * Paints a table and turns mouse and key input into selecting, sorting and scrolling, while a
 * derived class supplies the cell texts and the sorting. OnPaint first fits the scroll bars, then
 * draws the header, the rows in view, the drop frame and a veil when disabled. The vertical scroll
 * position counts rows and the sideways one pixels; drawing and hit tests read both through the
 * same rectangles, so a click lands on what was painted. Clicks and keys tell the parent with
 * NM_CLICK, but SetSelection alone does not.
 */
#include "shell/controls/StatList.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Theme.h"
#include "shell/controls/StatColumns.h"

#include <algorithm>
#include <utility>

namespace {

constexpr COLORREF ROW_COLOR = RGB(255, 255, 220);
constexpr COLORREF SORT_COLUMN_COLOR = RGB(255, 255, 180);
constexpr COLORREF GRID_COLOR = RGB(192, 192, 192);
constexpr COLORREF FATIGUE_COLOR = RGB(255, 180, 180);
constexpr COLORREF TIRED_TEXT = RGB(0, 0, 255);
constexpr COLORREF INJURED_TEXT = RGB(255, 0, 0);
constexpr int CELL_FORMAT = DT_VCENTER | DT_END_ELLIPSIS;
constexpr int CELL_MARGIN = 6, FIRST_CELL_MARGIN = 2;
constexpr int SIDEWAYS_STEP = 24, ROWS_PER_NOTCH = 3;

void DrawRightEdge(CDC& dc, const CRect& cell, COLORREF color)
{
    dc.FillRect({cell.right - 1, cell.top, cell.right, cell.bottom}, color);
}

} // namespace

void CSortListCtrl::InsertColumn(std::string_view title, int iWidth)
{
    columns.push_back({std::string(title), iWidth});
    Invalidate();
}

void CSortListCtrl::DeleteAllColumns()
{
    columns.clear();
    Invalidate();
}

void CSortListCtrl::SetColumnTitle(int iColumn, std::string_view title)
{
    columns[iColumn].title = title;
    Invalidate();
}

void CSortListCtrl::SetColumnWidth(int iColumn, int iWidth)
{
    columns[iColumn].iWidth = iWidth;
    Invalidate();
}

// The column and direction are stored before SortItems runs, because SortItems takes no arguments.
// Until a column is chosen, Resort passes on -1.
void CSortListCtrl::SortByColumn(int iColumn, bool bAscending)
{
    if (!bSortable)
        return;
    iSortColumn = iColumn;
    bSortAscending = bAscending;
    SortItems();
    Invalidate();
}

void CSortListCtrl::SetSelection(int iItem)
{
    iSelection = iItem;
    Invalidate();
    if (iItem < 0)
        return;
    // The range must fit the present rows before a position is worked out from it.
    UpdateScrollBars();
    // Moves the view as little as needed. With 10 rows to a page and the view at 0, row 14 gives
    // clamp(0, 5, 14) = 5 and becomes the last one; row 3 seen from 5 gives 3 and becomes the
    // first.
    SetScrollPos(SB_VERT, std::clamp(GetScrollPos(SB_VERT), iItem - GetPageRows() + 1, iItem));
}

int CSortListCtrl::HitTest(CPoint point) const
{
    // The header is ruled out first: the division rounds towards zero, so a point just above the
    // rows would otherwise count as the first one.
    if (!GetClientRect().Contains(point) || point.y < LIST_HEADER_HEIGHT)
        return -1;
    const int iItem = GetScrollPos(SB_VERT) + (point.y - LIST_HEADER_HEIGHT) / LIST_ROW_HEIGHT;
    return iItem < GetItemCount() ? iItem : -1;
}

// A row scrolled out of view still gets a rectangle: with the view at 5, row 3 starts at 18 - 2 *
// 15 = -12.
CRect CSortListCtrl::GetItemRect(int iItem) const
{
    const int y = LIST_HEADER_HEIGHT + (iItem - GetScrollPos(SB_VERT)) * LIST_ROW_HEIGHT;
    return Box(0, y, GetClientRect().right, LIST_ROW_HEIGHT);
}

void CSortListCtrl::SetDropFrame(int iItem)
{
    if (std::exchange(iDropFrame, iItem) != iItem)
        Invalidate();
}

void CSortListCtrl::OnPaint(CDC& dc)
{
    // Comes before the client area is read, since a bar that appears or goes changes its size.
    UpdateScrollBars();
    const CRect client = GetClientRect();
    dc.FillRect({0, 0, GetWindowRect().Width(), GetWindowRect().Height()}, THEME_PANEL);
    dc.FillRect(client, ROW_COLOR);
    if (columns.empty())
        return;
    dc.SetClip(client);
    DrawHeader(dc);
    for (int iItem = GetScrollPos(SB_VERT); iItem < GetItemCount() && GetItemRect(iItem).top < client.bottom; ++iItem)
        DrawItem(dc, iItem);
    if (iDropFrame >= 0) {
        dc.FrameRect(GetItemRect(iDropFrame), THEME_RED);
        dc.FrameRect(GetItemRect(iDropFrame).Shrunk(1, 1), THEME_RED);
    }
    if (!IsWindowEnabled())
        dc.FillRect(client, Translucent(THEME_PANEL, 70));
}

bool CSortListCtrl::OnKeyDown(int iKey)
{
    int iItem = GetSelection();
    switch (iKey) {
    case VK_LEFT: SetScrollPos(SB_HORZ, GetScrollPos(SB_HORZ) - SIDEWAYS_STEP); return true;
    case VK_RIGHT: SetScrollPos(SB_HORZ, GetScrollPos(SB_HORZ) + SIDEWAYS_STEP); return true;
    case VK_UP: --iItem; break;
    case VK_DOWN: ++iItem; break;
    case VK_PRIOR: iItem -= GetPageRows(); break;
    case VK_NEXT: iItem += GetPageRows(); break;
    case VK_HOME: iItem = 0; break;
    case VK_END: iItem = GetItemCount(); break;
    default: return false;
    }
    // With an empty list the upper bound is -1 and wins, so nothing is selected; std::clamp may
    // not be given such crossed bounds. VK_END overshoots by one and is cut back here.
    SetSelection(std::min(std::max(iItem, 0), GetItemCount() - 1));
    NotifyParent(NM_CLICK);
    return true;
}

void CSortListCtrl::OnLButtonDown(CPoint point)
{
    // A new column starts descending; clicking the sorted one again turns its direction round.
    if (const int iColumn = FindTitleAt(point); iColumn >= 0)
        return SortByColumn(iColumn, iColumn == iSortColumn && !bSortAscending);
    // A click below the last row clears the selection and still notifies, so a handler must expect
    // -1.
    SetSelection(HitTest(point));
    NotifyParent(NM_CLICK);
}

void CSortListCtrl::OnRButtonDown(CPoint point)
{
    // The title itself is the key to the help, so renaming a column also changes what is looked
    // up.
    if (const int iColumn = FindTitleAt(point); iColumn >= 0)
        if (const char* pszHelp = StatColumn_GetHelp(columns[iColumn].title))
            Ui_MessageBox(pszHelp);
}

void CSortListCtrl::OnMouseWheel(int iNotches)
{
    SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) - iNotches * ROWS_PER_NOTCH);
}

void CSortListCtrl::UpdateScrollBars()
{
    int iTotalWidth = 0;
    for (const Column& column : columns)
        iTotalWidth += column.iWidth;
    // Each bar takes room from the other.
    for (int iPass = 0; iPass < 2; ++iPass) {
        // The vertical bar set in the first pass can narrow the client area enough to call for the
        // sideways bar, which the second pass then finds.
        SetScrollRange(SB_HORZ, iTotalWidth, GetClientRect().right, SIDEWAYS_STEP);
        SetScrollRange(SB_VERT, GetItemCount(), GetPageRows());
    }
}

int CSortListCtrl::GetPageRows() const
{
    // Counts whole rows only: a height of 100 gives (100 - 18) / 15 = 5. The minimum of 1 keeps
    // the clamp bounds in SetSelection in order.
    return std::max(1, (GetClientRect().bottom - LIST_HEADER_HEIGHT) / LIST_ROW_HEIGHT);
}

// Column 0 ignores the sideways scroll. With widths 100 and 40 and a scroll of 24, column 1 spans
// 76 to 116, its first 24 pixels under column 0.
CRect CSortListCtrl::GetCellRect(int iColumn, const CRect& row) const
{
    int x = iColumn == 0 ? 0 : -GetScrollPos(SB_HORZ);
    for (int i = 0; i < iColumn; ++i)
        x += columns[i].iWidth;
    return {x, row.top, x + columns[iColumn].iWidth, row.bottom};
}

int CSortListCtrl::FindTitleAt(CPoint point) const
{
    // Going from the left lets the fixed first column win over a title scrolled beneath it.
    for (int iColumn = 0; iColumn < GetColumnCount(); ++iColumn)
        if (GetCellRect(iColumn, {0, 0, 0, LIST_HEADER_HEIGHT}).Contains(point))
            return iColumn;
    return -1;
}

void CSortListCtrl::DrawHeader(CDC& dc) const
{
    const CRect header{0, 0, GetClientRect().right, LIST_HEADER_HEIGHT};
    dc.FillGradient(header, THEME_RAISED, THEME_PANEL);
    // The first column comes last, over whatever has scrolled under it.
    for (int iColumn = GetColumnCount() - 1; iColumn >= 0; --iColumn) {
        const CRect cell = GetCellRect(iColumn, header);
        // A column of 12 pixels or less has no room between its margins and is left out, here and
        // in DrawItem.
        if (cell.left >= header.right || cell.Width() <= 2 * CELL_MARGIN)
            continue;
        dc.FillGradient(cell, THEME_RAISED, THEME_PANEL);
        dc.SetTextColor(iColumn == iSortColumn ? THEME_GOLD : THEME_TEXT);
        dc.DrawText(columns[iColumn].title, cell.Shrunk(iColumn ? CELL_MARGIN : FIRST_CELL_MARGIN, 0), CELL_FORMAT);
        DrawRightEdge(dc, cell, THEME_EDGE);
    }
}

void CSortListCtrl::DrawItem(CDC& dc, int iItem) const
{
    const CRect row = GetItemRect(iItem);
    const bool bSelected = iItem == iSelection;
    if (bSelected)
        dc.FillRect(row, THEME_SELECTION);
    dc.SetTextColor(bSelected ? COLOR_WHITE : COLOR_BLACK);
    for (int iColumn = 1; iColumn < GetColumnCount(); ++iColumn) {
        const CRect cell = GetCellRect(iColumn, row);
        // Columns run left to right, so the ones after this are out of view too.
        if (cell.left >= row.right)
            break;
        if (cell.right <= columns[0].iWidth || cell.Width() <= 2 * CELL_MARGIN)
            continue;
        if (iColumn == iSortColumn && !bSelected)
            dc.FillRect(cell, SORT_COLUMN_COLOR);
        dc.DrawText(GetItemText(iItem, iColumn), cell.Shrunk(CELL_MARGIN, 0), CELL_FORMAT);
        DrawRightEdge(dc, cell, GRID_COLOR);
    }
    // Painted after the other cells, to cover those that have scrolled under it.
    DrawFirstCell(dc, iItem, row);
    dc.FillRect({0, row.bottom - 1, row.right, row.bottom}, GRID_COLOR);
}

void CSortListCtrl::DrawFirstCell(CDC& dc, int iItem, const CRect& row) const
{
    const CRect cell = GetCellRect(0, row);
    const std::string text = GetItemText(iItem, 0);
    dc.FillRect(cell, iItem == iSelection ? THEME_SELECTION : ROW_COLOR);
    if (iItem != iSelection) {
        // Whole pixels per tenth: at a width of 128, three tenths colour 3 * 12 = 36. A selected
        // row skips this and keeps the white text set by DrawItem.
        dc.FillRect({0, cell.top, GetFatigueTenths(iItem) * (cell.Width() / 10), cell.bottom}, FATIGUE_COLOR);
        const auto has = [&](const char* pszMark) { return ListsPlayers() && text.find(pszMark) != std::string::npos; };
        dc.SetTextColor(has(" *") ? TIRED_TEXT : has(" (") ? INJURED_TEXT : COLOR_BLACK);
    }
    dc.DrawText(text, cell.Shrunk(FIRST_CELL_MARGIN, 0), CELL_FORMAT);
    DrawRightEdge(dc, cell, GRID_COLOR);
}

void Shell_ClearListSelection(CSortListCtrl* pList)
{
    pList->SetSelection(-1);
}
