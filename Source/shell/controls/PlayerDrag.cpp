// Dragging rows between player lists, and what a drop does.
#include "app/Shell.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Theme.h"
#include "shell/controls/PlayerList.h"
#include "shell/lineups/Substitutions.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int DRAG_THRESHOLD = 4;
constexpr int HOT_SPOT = 8;

bool IsEmpty(const CPlayerListRow& row)
{
    return row.GetText(STATCOL_PLAYER) == EMPTY_ROW;
}

bool IsPlaceholder(const CPlayerListRow& row)
{
    return IsEmpty(row) || row.GetText(STATCOL_PLAYER) == PITCHER_SLOT_ROW;
}

bool IsSidelined(const CPlayerListRow& row)
{
    // The state is read from the displayed name, so the closing bracket has to survive shortening;
    // SetText keeps a bracketed suffix for names that are too long.
    return row.GetText(STATCOL_PLAYER).find(')') != std::string::npos;
}

/// Why a mode refuses the drop, or null.
const char* FindObjection(DropMode mode, const CPlayerListRow& dragged, const CPlayerListRow& target)
{
    if (mode == DROP_EMPTY_ONLY && !IsEmpty(target))
        return "You can only move this player to an EMPTY spot.";
    if (mode == DROP_INJURED_TO_EMPTY && !(IsEmpty(target) && IsSidelined(dragged)))
        return "You can only move an injured player to an EMPTY spot.";
    if (mode == DROP_SWAP_HEALTHY && (IsSidelined(dragged) || IsSidelined(target)))
        return "An injured player cannot be moved here.";
    return nullptr;
}

/// For a player who has left a lineup, with that slot's position, for another list.
void ShowPositionIn(ListKind iListKind, CPlayerListRow& row)
{
    // Only a bench shows the main position. A row whose id finds no player, such as a placeholder,
    // keeps the position it has.
    if (const PlayerRecord* pPlayer = Shell_FindListedPlayer(row.GetId()); pPlayer && iListKind == LISTKIND_BENCH)
        row.SetPosition(pPlayer->iMainPosition);
}

} // namespace

/// The dragged player's name, following the mouse.
class CPlayerListCtrl::CDragImage : public CWnd {
    void OnPaint(CDC& dc) override
    {
        dc.Clear();
        dc.FillRect(GetClientRect(), Translucent(THEME_SELECTION, 210));
        dc.FrameRect(GetClientRect(), THEME_GOLD);
        dc.DrawText(GetWindowText(), GetClientRect().Shrunk(4, 0), DT_VCENTER | DT_END_ELLIPSIS);
    }
};

// The constructor and destructor are defined here, below CDragImage, because the unique_ptr member
// needs the complete type to delete it.
CPlayerListCtrl::CPlayerListCtrl() = default;

CPlayerListCtrl::~CPlayerListCtrl()
{
    // The global is a bare pointer and would dangle once the list is gone.
    if (g_pPopupList == this)
        g_pPopupList = nullptr;
}

void CPlayerListCtrl::SetDropTarget(CPlayerListCtrl* pTarget, DropMode mode)
{
    // The map holds bare pointers that each later drag step follows, so a target must stay alive
    // while it is registered.
    targets[pTarget] = mode;
}

void CPlayerListCtrl::OnMouseMove(CPoint point, bool bLeftHeld)
{
    // Also ends a drag whose button was released elsewhere, and one whose row has since vanished
    // from the list.
    if (!bLeftHeld || iDragItem < 0 || iDragItem >= GetItemCount())
        return EndDrag();
    // The distance is the sum of both axes: a move of 2 and 1 makes 3 and is still a click, 2 and
    // 2 makes 4 and starts the drag. Once the image exists, the threshold no longer applies.
    if (!pDragImage && std::abs(point.x - pressPoint.x) + std::abs(point.y - pressPoint.y) < DRAG_THRESHOLD)
        return;
    if (!pDragImage) {
        pDragImage = std::make_unique<CDragImage>();
        pDragImage->CreateChild(GetParent(), {});
        pDragImage->IgnoreMouse();
        pDragImage->SetWindowText(GetItemText(iDragItem, 0));
    }
    // Lists have their own client coordinates, so the point goes through the frame's; the image is
    // a child of the parent and needs the parent's.
    const CPoint at = ClientToFrame(point), inParent = GetParent()->FrameToClient(at);
    pDragImage->MoveWindow(Box(inParent.x - HOT_SPOT, inParent.y - HOT_SPOT, GetColumnWidth(0), LIST_ROW_HEIGHT + 2));
    for (const auto& [pTarget, mode] : targets)
        pTarget->SetDropFrame(pTarget->HitTest(pTarget->FrameToClient(at)));
}

void CPlayerListCtrl::OnLButtonUp(CPoint point)
{
    // The row and the target are taken before EndDrag, which clears both iDragItem and the image.
    // Without an image the press was a plain click, and nothing is dropped.
    const int iItem = iDragItem;
    const CPoint at = ClientToFrame(point);
    CPlayerListCtrl* pTarget = pDragImage ? FindTargetAt(at) : nullptr;
    EndDrag();
    if (!pTarget)
        return;
    const int iTargetItem = pTarget->HitTest(pTarget->FrameToClient(at));
    if (!MoveRow(iItem, pTarget, iTargetItem))
        return;
    season_changed = true;
    // Posted rather than sent, so onDropped below still runs before the screen handles the signal.
    pTarget->GetParent()->PostMessage(WM_LBUTTONUP, LIST_SIGNAL, LIST_SIGNAL);
    if (onDropped)
        onDropped(iItem, pTarget, iTargetItem);
}

CPlayerListCtrl* CPlayerListCtrl::FindTargetAt(CPoint framePoint) const
{
    // Hidden and disabled lists stay registered but take no drop, so a list sharing their area can
    // be found instead.
    for (const auto& [pTarget, mode] : targets)
        if (pTarget->IsWindowVisible() && pTarget->IsWindowEnabled() &&
            pTarget->GetClientRect().Contains(pTarget->FrameToClient(framePoint)))
            return pTarget;
    return nullptr;
}

void CPlayerListCtrl::EndDrag()
{
    iDragItem = -1;
    pDragImage.reset();
    for (const auto& [pTarget, mode] : targets)
        pTarget->SetDropFrame(-1);
}

bool CPlayerListCtrl::MoveRow(int iItem, CPlayerListCtrl* pTarget, int iTargetItem)
{
    const auto it = targets.find(pTarget);
    // The target must be registered, since its mode comes from the map. A target row of -1 is
    // allowed and means below the rows.
    if (it == targets.end() || iItem < 0 || iItem >= GetItemCount() || iTargetItem < -1 ||
        iTargetItem >= pTarget->GetItemCount())
        return false;

    // A drop below the rows has no target row and is judged against a default one.
    const CPlayerListRow dragged = rows[iItem];
    const char* pszObjection =
        FindObjection(it->second, dragged, iTargetItem < 0 ? CPlayerListRow() : pTarget->rows[iTargetItem]);
    // The pitcher's place in an order without the DH is kept for the day's starter: nobody from another list takes it.
    const bool bOntoPitcherSlot =
        pTarget != this && iTargetItem >= 0 && pTarget->rows[iTargetItem].GetText(STATCOL_PLAYER) == PITCHER_SLOT_ROW;
    if (pszObjection || (IsPlaceholder(dragged) && pTarget != this) || bOntoPitcherSlot) {
        Shell_PlayRefusalSound();
        // A refused drop makes the sound, but the message is left out when an empty row was
        // dragged, except in DROP_SWAP_HEALTHY.
        if (pszObjection && (!IsEmpty(dragged) || it->second == DROP_SWAP_HEALTHY))
            Ui_MessageBox(pszObjection);
        return false;
    }
    if (!DropRow(iItem, *pTarget, iTargetItem, it->second))
        return false;
    AutoSizeColumns();
    pTarget->AutoSizeColumns();
    return true;
}

bool CPlayerListCtrl::DropRow(int iItem, CPlayerListCtrl& target, int iTargetItem, DropMode mode)
{
    // Filling another list's empty row overrides both moving and swapping: the drop ends in
    // Replace, so the placeholder disappears instead of being pushed down or traded back.
    const bool bFillsEmpty = iTargetItem >= 0 && &target != this && IsEmpty(target.rows[iTargetItem]);
    if (mode == DROP_MOVE && !bFillsEmpty) {
        CPlayerListRow moved = rows[iItem];
        if (moved.GetText(STATCOL_POS).empty())
            moved.SetPosition(POSITION_PITCHER);
        // Deleting comes first, so the append index counts the rows that remain. Within one list,
        // row 2 dropped on row 5 ends at index 5, behind the row it was dropped on, while row 5
        // dropped on row 2 ends at index 2, before it.
        DeleteRow(iItem);
        const int iPlace = iTargetItem < 0 ? target.GetItemCount() : iTargetItem;
        target.InsertRow(iPlace, moved);
        target.SetSelection(iPlace);
    } else if (iTargetItem < 0) { // NOLINT(bugprone-branch-clone): the refusals stand where they outrank the drops
        return false;
    } else if (mode == DROP_NEW_PITCHER || mode == DROP_NEW_PITCHER_ALT) {
        // A copy is passed because the target may be this same list, whose rows change while the
        // pitcher is being placed. The source row is not deleted.
        target.BringInPitcher(CPlayerListRow(rows[iItem]), iTargetItem);
    } else if ((mode == DROP_SWAP || mode == DROP_SWAP_HEALTHY) && !bFillsEmpty) {
        Swap(iItem, target, iTargetItem);
    } else if (&target == this && iItem == iTargetItem) {
        return false;
    } else {
        Replace(iItem, target, iTargetItem);
    }
    return true;
}

void CPlayerListCtrl::Swap(int iItem, CPlayerListCtrl& target, int iTargetItem)
{
    CPlayerListRow& from = rows[iItem];
    CPlayerListRow& to = target.rows[iTargetItem];
    // Read before the swap, because a position travels with its row. In a lineup the slot keeps
    // its position and the newcomer takes it over. Between two other lists the slots keep theirs
    // as well. Inside a lineup or the reserves no branch applies, so a shortstop and a catcher who
    // trade places in the order stay shortstop and catcher.
    const int iFromPosition = from.GetPosition(), iToPosition = to.GetPosition();
    std::swap(from, to);
    if (&target != this && IsLineup()) {
        from.SetPosition(iFromPosition);
        ShowPositionIn(target.iListKind, to);
    } else if (&target != this && target.IsLineup()) {
        to.SetPosition(iToPosition);
        ShowPositionIn(iListKind, from);
    } else if (&target != this || !(IsLineup() || iListKind == LISTKIND_RESERVES)) {
        from.SetPosition(iFromPosition);
        to.SetPosition(iToPosition);
    }
    // Cleared first, so that when both lists are the same the target's selection is the one that
    // remains.
    SetSelection(-1);
    target.SetSelection(iTargetItem);
}

void CPlayerListCtrl::Replace(int iItem, CPlayerListCtrl& target, int iTargetItem)
{
    // A copy, because the row itself is erased below.
    CPlayerListRow arriving = rows[iItem];
    const CPlayerListRow& leaving = target.rows[iTargetItem];
    if (!IsEmpty(leaving))
        Shell_MarkPlayerDone(leaving.GetId());
    arriving.SetPosition(leaving.GetPosition());
    // Written before the deletion, which would shift the target's index within one list.
    target.SetRowData(iTargetItem, arriving);
    DeleteRow(iItem);
    // Set last because DeleteRow clears the selection. With row 2 dropped on row 5 of the same
    // list, the player now stands at 4.
    target.SetSelection(&target == this && iTargetItem > iItem ? iTargetItem - 1 : iTargetItem);
}

void CPlayerListCtrl::BringInPitcher(const CPlayerListRow& pitcher, int iItem)
{
    if (!IsEmpty(rows[iItem])) {
        // In a double switch, the old pitcher's slot takes over the position that the new one's had.
        rows[Shell_ReadBackList(*this)].SetPosition(rows[iItem].GetPosition());
        // Must come before SetRowData overwrites the id. With the old pitcher in row 8 and the new
        // one dropped on the left fielder in row 3, row 8 is now left field and the left fielder
        // is done.
        Shell_MarkPlayerDone(rows[iItem].GetId());
    }
    SetRowData(iItem, pitcher);
    // Set after the whole row was copied in, which would have overwritten both the position and
    // the dashes.
    rows[iItem].SetPosition(POSITION_PITCHER);
    rows[iItem].bDashes = true;
}

int Shell_ReadBackList(const CPlayerListCtrl& list)
{
    constexpr int PITCHER_SLOT_WITHOUT_A_PITCHER = 8;
    const auto& rows = list.GetRows();
    const auto it = std::ranges::find(rows, POSITION_PITCHER, &CPlayerListRow::GetPosition);
    if (it != rows.end())
        return static_cast<int>(it - rows.begin());
    // The size becomes an int before the subtraction, so an empty list gives -1 instead of a huge
    // unsigned number.
    return std::min(PITCHER_SLOT_WITHOUT_A_PITCHER, static_cast<int>(rows.size()) - 1);
}
