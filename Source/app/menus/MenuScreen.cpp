/*
 * Builds and draws the columns of slanted buttons for the current ShellMenu. SetMenu creates one
 * CMenuButton per choice; arrow keys go through PreTranslateMessage to MoveFocus, and the mouse
 * focuses the button it passes over, so focus is the one highlight for both. A command leaves as a
 * posted WM_COMMAND with the choice's id. The menu is kept by pointer and must stay alive while
 * shown.
 */
#include "app/menus/MenuScreen.h"

#include "app/Attract.h"
#include "app/ShellArt.h"
#include "base/Text.h"
#include "platform/ui/Theme.h"

#include <algorithm>

namespace {

constexpr int COLUMN_WIDTH = 224, COLUMN_GAP = 24;
constexpr int ROW_HEIGHT = 34, ROW_PITCH = 39, TITLE_HEIGHT = 28;
constexpr int SLANT = 10;
constexpr int GLOW_STEPS = 3;

// Centres the columns; the added gap makes up for the one counted after the last column. Three
// columns in 800 pixels: (800 - 3 * 248 + 24) / 2 = 40, so they start at 40, 288 and 536 and leave
// 40 on the right.
int ColumnLeft(const ShellMenu& menu, int iColumn)
{
    const int iPitch = COLUMN_WIDTH + COLUMN_GAP;
    return (FRAME_WIDTH - static_cast<int>(menu.groups.size()) * iPitch + COLUMN_GAP) / 2 + iColumn * iPitch;
}

void FillSlanted(CDC& dc, int iLeft, int iRight, COLORREF color)
{
    const CPoint corners[] = {{iLeft + SLANT, 0}, {iRight, 0}, {iRight - SLANT, ROW_HEIGHT}, {iLeft, ROW_HEIGHT}};
    dc.FillPolygon(corners, color);
}

} // namespace

// One menu entry, which knows its place in the grid for MoveFocus. Its highlight grows by a step
// per Animate up to GLOW_STEPS and drops to nothing at the first Animate without focus.
class CMenuButton : public CButton {
public:
    CMenuButton(int iInColumn, int iInRow) : iColumn(iInColumn), iRow(iInRow) {}

    void Animate()
    {
        const int iNext = HasFocus() ? std::min(iGlow + 1, GLOW_STEPS) : 0;
        if (iNext != iGlow)
            Invalidate();
        iGlow = iNext;
    }

    const int iColumn, iRow;

private:
    void OnMouseMove(CPoint, bool) override
    {
        SetFocus();
        Shell_RestartAttractTimer();
    }

    bool OnKeyDown(int iKey) override
    {
        if (iKey == VK_RETURN)
            NotifyParent(BN_CLICKED);
        return true;
    }

    void DrawItem(CDC& dc, const ButtonState& state) override
    {
        // From 0 to 6 pixels: widens the stripe from 15 to 21 and pushes the caption along by the
        // same amount.
        const int iShift = state.bFocused ? 2 * iGlow : 0;
        FillSlanted(dc, 0, COLUMN_WIDTH, state.bFocused ? THEME_GOLD : Translucent(THEME_PANEL, 232));
        FillSlanted(dc, 0, SLANT + 5 + iShift,
                    state.bDisabled  ? THEME_RAISED
                    : state.bFocused ? THEME_RED
                                     : THEME_SELECTION);
        dc.SetFont({15, true, true});
        dc.SetTextColor(state.bDisabled ? THEME_DIM_TEXT : state.bFocused ? THEME_NIGHT : THEME_TEXT);
        dc.DrawText(GetWindowText(), GetClientRect().Moved(24 + iShift, state.bPressed), DT_VCENTER);
    }

    int iGlow = 0;
};

CMenu_Dialog::CMenu_Dialog() : CDialog(DialogLayout{FULL_SCREEN}) {}

CMenu_Dialog::~CMenu_Dialog() = default;

void CMenu_Dialog::SetMenu(const ShellMenu& menu)
{
    Invalidate();
    // Showing the same menu again only repaints, so the buttons and their focus stay.
    if (pMenu == &menu)
        return;
    pMenu = &menu;
    buttons.clear();
    for (int iColumn = 0; iColumn < std::ssize(menu.groups); ++iColumn) {
        int iRow = 0;
        for (const MenuChoice& choice : menu.groups[iColumn].choices) {
            const int y = menu.iTop + TITLE_HEIGHT + iRow * ROW_PITCH;
            CMenuButton& button = *buttons.emplace_back(std::make_unique<CMenuButton>(iColumn, iRow++));
            button.CreateChild(this, Box(ColumnLeft(menu, iColumn), y, COLUMN_WIDTH, ROW_HEIGHT), choice.iId);
            button.SetWindowText(choice.pszCaption);
            button.EnableWindow(choice.run != nullptr);
        }
    }
    // None of the new buttons has the focus yet, so this picks the first enabled one.
    MoveFocus(0, 1);
}

void CMenu_Dialog::Animate()
{
    for (const std::unique_ptr<CMenuButton>& pButton : buttons)
        pButton->Animate();
}

bool CMenu_Dialog::PreTranslateMessage(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN)
        return false;
    Shell_RestartAttractTimer();
    switch (msg.wParam) {
    case VK_LEFT: MoveFocus(-1, 0); return true;
    case VK_RIGHT: MoveFocus(1, 0); return true;
    case VK_UP: MoveFocus(0, -1); return true;
    case VK_DOWN:
    case VK_TAB: MoveFocus(0, 1); return true;
    }
    return false;
}

void CMenu_Dialog::OnPaint(CDC& dc)
{
    if (!pMenu)
        return;
    Shell_PaintBackdrop(dc, *this, pMenu->pszBackdrop);
    Shell_PaintSeasonDate(dc);
    dc.SetFont({13, true});
    dc.SetTextColor(THEME_GOLD);
    for (int iColumn = 0; iColumn < std::ssize(pMenu->groups); ++iColumn) {
        const int x = ColumnLeft(*pMenu, iColumn) + SLANT;
        dc.TextOut(x, pMenu->iTop, Text_Upper(pMenu->groups[iColumn].pszTitle));
        dc.FillRect(Box(x, pMenu->iTop + 19, COLUMN_WIDTH - SLANT, 1), Translucent(THEME_GOLD, 170));
    }
}

void CMenu_Dialog::OnCommand(int iId, Notification notification)
{
    // By way of the frame, since the command may replace these buttons.
    GetParent()->PostMessage(WM_COMMAND, iId, notification);
}

void CMenu_Dialog::MoveFocus(int iColumns, int iRows)
{
    std::vector<CMenuButton*> enabled;
    for (const std::unique_ptr<CMenuButton>& pButton : buttons)
        if (pButton->IsWindowEnabled())
            enabled.push_back(pButton.get());
    if (enabled.empty())
        return;

    const auto it = std::ranges::find(enabled, GetFocus());
    CMenuButton* pNext = enabled.front();
    if (it != enabled.end() && iRows != 0) {
        // The list runs column after column, so up and down pass from one column into the next.
        // Adding the size keeps the sum from going below zero: up from 0 among 6 gives 5.
        pNext = enabled[(it - enabled.begin() + iRows + enabled.size()) % enabled.size()];
    } else if (it != enabled.end()) {
        const int nColumns = static_cast<int>(pMenu->groups.size());
        const auto distance = [&](const CMenuButton* pOther) {
            // 0 is the next column in the direction of travel, wrapping round, and the button's
            // own column comes last. Right from column 0 of 3: column 1 gives 0, column 2 gives 1,
            // column 0 gives (-1 + 6) % 3 = 2. Within a column the nearest row wins, and columns
            // with no enabled button drop out.
            const int iAcross = ((pOther->iColumn - (*it)->iColumn) * iColumns - 1 + 2 * nColumns) % nColumns;
            return std::pair(iAcross, std::abs(pOther->iRow - (*it)->iRow));
        };
        pNext = std::ranges::min(enabled, {}, distance);
    }
    pNext->SetFocus();
}
