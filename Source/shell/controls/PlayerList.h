// The table of players that every screen uses. A double click opens a player's card, and rows can be dragged between
// the lists of a screen. The screen hears of a click as WM_LBUTTONDOWN, and of a completed drop as WM_LBUTTONUP,
// both with LIST_SIGNAL as wParam and lParam; the position popup's choice arrives as a command.
#pragma once

#include "shell/controls/PlayerListRow.h"
#include "shell/controls/StatList.h"

#include <initializer_list>
#include <map>
#include <vector>

constexpr int LIST_SIGNAL = -1;

enum ListKind {
    LISTKIND_LINEUP = 0,
    LISTKIND_PLAIN = 1,
    LISTKIND_BENCH = 3,    ///< A player who comes here from a lineup shows his own position.
    LISTKIND_RESERVES = 5, ///< Positions go along with a swap inside the list.
    LISTKIND_LINEUP_DH = 12,
};

enum DropMode {
    DROP_SWAP = 0,
    DROP_MOVE = 1,
    DROP_REPLACE = 2, ///< The player takes the target row's place, and its player is out of the game.
    DROP_NEW_PITCHER = 3,
    DROP_NEW_PITCHER_ALT = 4,
    DROP_EMPTY_ONLY = 5,
    DROP_INJURED_TO_EMPTY = 6,
    DROP_SWAP_HEALTHY = 7,
};

/// The position popup's commands, by PlayerPosition from the catcher on.
constexpr int POSITION_COMMANDS[] = {40045, 40043, 32777, 40041, 40044, 40042, 32778, 32779, 40046};

class CPlayerListCtrl : public CSortListCtrl {
public:
    CPlayerListCtrl();
    ~CPlayerListCtrl() override;

    /// Replaces the columns.
    void ShowColumns(ColumnView view);

    /// The same, with the first two titled "Year" and "Level".
    void ShowCareerColumns(ColumnView view);
    StatColumn FindStatColumn(int iColumn) const { return shown[iColumn]; }

    /// Fits one column to its texts, or with -1 all.
    void AutoSizeColumns(int iColumn = -1);

    /// Replaces the rows and fits the columns.
    void SetRows(std::vector<CPlayerListRow> newRows);
    const std::vector<CPlayerListRow>& GetRows() const { return rows; }
    void SetRowData(int iItem, const CPlayerListRow& row);
    void InsertRow(int iItem, const CPlayerListRow& row);
    void DeleteRow(int iItem);

    int GetItemCount() const override { return static_cast<int>(rows.size()); }
    std::string GetItemText(int iItem, int iColumn) const override { return rows[iItem].GetText(shown[iColumn]); }

    /// Lets this list's rows be dropped on another list, or on itself; a later call changes the mode.
    void SetDropTarget(CPlayerListCtrl* pTarget, DropMode mode);
    void ClearDropTargets() { targets.clear(); }

    /// Drops a row on a row of the target (-1: below them) as a drag would; false when the rules refuse it.
    bool MoveRow(int iItem, CPlayerListCtrl* pTarget, int iTargetItem);

    ListKind iListKind = LISTKIND_PLAIN;
    bool bDragEnabled = true;
    bool bPopupsEnabled = true;

    /// Told of every completed drag, before the screen reads its lists back.
    std::function<void(int iItem, CPlayerListCtrl* pTarget, int iTargetItem)> onDropped;

protected:
    void SortItems() override;
    int GetFatigueTenths(int iItem) const override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonDblClk(CPoint point) override;
    void OnRButtonDown(CPoint point) override;
    void OnMouseMove(CPoint point, bool bLeftHeld) override;
    void OnLButtonUp(CPoint point) override;

private:
    class CDragImage;

    bool IsLineup() const { return iListKind == LISTKIND_LINEUP || iListKind == LISTKIND_LINEUP_DH; }
    int MeasureColumn(int iColumn);

    /// Itself and the partners that show the same columns.
    std::vector<CPlayerListCtrl*> LinedUpLists();

    /// Gives each column the widest fit among the lists lined up with this one. A list wider than its window would cut
    /// a column, heading and all, at the right edge: the name column takes the rest of the room instead, so that the
    /// window ends where a column does.
    void LayOutColumns();

    /// The pixels the name column needs to grow by for the window to end where a column does.
    int RoomToAWholeColumn() const;
    friend void Shell_LineUpColumns(std::initializer_list<CPlayerListCtrl*> lists);
    CPlayerListCtrl* FindTargetAt(CPoint framePoint) const;
    void EndDrag();
    bool DropRow(int iItem, CPlayerListCtrl& target, int iTargetItem, DropMode mode);
    void Swap(int iItem, CPlayerListCtrl& target, int iTargetItem);
    void Replace(int iItem, CPlayerListCtrl& target, int iTargetItem);
    void BringInPitcher(const CPlayerListRow& pitcher, int iItem);

    ColumnView shown;
    std::vector<int> fittedWidths; ///< By column: what its texts need.
    std::vector<CPlayerListCtrl*> columnPartners;
    std::vector<CPlayerListRow> rows;

    friend void Shell_SwapSelectedRows(CPlayerListCtrl& list, int iPosition);
    std::map<CPlayerListCtrl*, DropMode> targets;
    int iDragItem = -1;
    CPoint pressPoint;
    std::unique_ptr<CDragImage> pDragImage;
};

/// Lines up the columns of lists of one width stacked on a screen, among those that show the same columns: each column
/// is as wide as in the widest of them, now and whenever one of the lists refits. The lists must live as long as one
/// another.
void Shell_LineUpColumns(std::initializer_list<CPlayerListCtrl*> lists);

/// Gives the list's selected row a position, and its old one to whoever had that.
void Shell_SwapSelectedRows(CPlayerListCtrl& list, int iPosition);

/// The list whose position popup was opened last.
extern CPlayerListCtrl* g_pPopupList;

/// The season's player behind a row's id, which may be that of a game's mirrored copy; or null.
PlayerRecord* Shell_FindListedPlayer(int id);

/// The row of a batting order's pitcher: the first whose POS reads "P ", else the ninth, or the last of a shorter list;
/// -1 for an empty list.
int Shell_ReadBackList(const CPlayerListCtrl& list);

/// Opens the player's card.
void Shell_ShowPlayerCard(PlayerRecord* pPlayer);

/// Maps a screen's WM_LBUTTONDOWN or WM_LBUTTONUP to a handler, when it is one of its lists' signals.
void Shell_MapListSignal(CWnd* pScreen, int iMessage, std::function<void()> handler);

/// From his fatigue and, for a pitcher, his work in this game: 0 fresh, 1 or more spent.
float Shell_GetTiredness(const PlayerRecord& player);
