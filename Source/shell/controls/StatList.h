// A table that sorts by a clicked column, keeps its first column in view, and explains a title on a right click.
// It draws only the rows that show; a derived list holds them. It takes over a CONTROL_CANVAS of a layout.
#pragma once

#include "platform/ui/Window.h"

constexpr int LIST_HEADER_HEIGHT = 18, LIST_ROW_HEIGHT = 15;

/// The height at which so many rows show above the sideways scroll bar.
constexpr int ListHeight(int nRows)
{
    return LIST_HEADER_HEIGHT + nRows * LIST_ROW_HEIGHT + SCROLL_BAR_THICKNESS;
}

class CSortListCtrl : public CWnd {
public:
    virtual int GetItemCount() const = 0;
    virtual std::string GetItemText(int iItem, int iColumn) const = 0;

    void InsertColumn(std::string_view title, int iWidth);
    void DeleteAllColumns();
    int GetColumnCount() const { return static_cast<int>(columns.size()); }
    const std::string& GetColumnTitle(int iColumn) const { return columns[iColumn].title; }
    void SetColumnTitle(int iColumn, std::string_view title);
    int GetColumnWidth(int iColumn) const { return columns[iColumn].iWidth; }
    void SetColumnWidth(int iColumn, int iWidth);

    /// A list whose order means something, such as a batting order, is not sortable.
    void SetSortable(bool bOn) { bSortable = bOn; }
    void SortByColumn(int iColumn, bool bAscending);
    void Resort() { SortByColumn(iSortColumn, bSortAscending); }
    int GetSortColumn() const { return iSortColumn; }
    bool IsSortAscending() const { return bSortAscending; }

    /// -1 is none. Selecting scrolls the row into view.
    int GetSelection() const { return iSelection < GetItemCount() ? iSelection : -1; }
    void SetSelection(int iItem);

    /// The row at a point, or -1.
    int HitTest(CPoint point) const;
    CRect GetItemRect(int iItem) const;

    /// Frames the row that a drag is over; -1 none.
    void SetDropFrame(int iItem);

protected:
    /// Puts the rows into the order of the sort column.
    virtual void SortItems() = 0;

    /// The tenths of the first cell that are coloured, for a tired player.
    virtual int GetFatigueTenths(int /*iItem*/) const { return 0; }

    /// Whether the first cell is a player's name, whose marks for tiredness and injury colour it.
    virtual bool ListsPlayers() const { return true; }

    void OnPaint(CDC& dc) override;

    bool OnKeyDown(int iKey) override;
    void OnLButtonDown(CPoint point) override;
    void OnRButtonDown(CPoint point) override;
    void OnMouseWheel(int iNotches) override;

    /// Fits both bars to the columns and rows; the client area then has its final size.
    void UpdateScrollBars();

private:
    struct Column {
        std::string title;
        int iWidth;
    };

    int GetPageRows() const;
    CRect GetCellRect(int iColumn, const CRect& row) const;
    int FindTitleAt(CPoint point) const;
    void DrawHeader(CDC& dc) const;
    void DrawItem(CDC& dc, int iItem) const;
    void DrawFirstCell(CDC& dc, int iItem, const CRect& row) const;

    std::vector<Column> columns;
    bool bSortable = true;
    int iSortColumn = -1;
    bool bSortAscending = true;
    int iSelection = -1;
    int iDropFrame = -1;
};

void Shell_ClearListSelection(CSortListCtrl* pList);
