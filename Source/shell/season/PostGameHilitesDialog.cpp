/*
 * Runs the screen that picks plays for the highlight reel: a list with hand-drawn check boxes, a
 * field that checks the best N plays, and buttons to store, save or show the selection. The check
 * marks live in the list's choices vector; the list and the dialog both edit it, and it is handed
 * to the highlights code only by StoreSomeSelection and OnOK. Two file-level variables outlast the
 * dialog object: whether selecting is under way, and the last count typed.
 */
#include "shell/season/PostGameHilitesDialog.h"

#include "app/ShellFiles.h"
#include "base/Text.h"
#include "game/Highlights.h"
#include "league/GameRecord.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

using enum CPostGameHilites_Dialog::ControlId;

constexpr int MOST_BEST_PLAYS = 9999;
constexpr int LIST_WIDTH = 666, CHECK_BOX_SIZE = 11;
// Leading blanks that push the text of a row clear of the box, which OnPaint draws from x = 5 to x
// = 16.
constexpr const char* ROOM_FOR_CHECK_BOX = "       ";

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_CANVAS, IDC_PLAYS, Box(122, 68, LIST_WIDTH, ListHeight(27))},
    {CONTROL_LABEL, IDC_STATIC, Box(122, 518, 90, 24), "Pick the best"},
    {CONTROL_EDIT, IDC_BEST_COUNT, Box(216, 518, 56, 24)},
    {CONTROL_LABEL, IDC_STATIC, Box(282, 518, 300, 24), "highlights (press Enter)"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_BUTTON, IDC_SHOW_HIGHLIGHTS, FooterButton(-2, 160), "SHOW HIGHLIGHTS"},
    {CONTROL_BUTTON, IDC_SELECT_ALL, FooterButton(0), "Select All"},
    {CONTROL_BUTTON, IDC_SELECT_NONE, FooterButton(1), "Select None"},
    {CONTROL_BUTTON, IDC_SAVE, FooterButton(2), "Save"},
};

// Set when the screen opens and cleared only by OnOK. Closing with IDC_SHOW_HIGHLIGHTS leaves it
// true.
bool bSelecting = false;

/// How many plays the user asked for last time, as typed.
std::string bestCountText;

/// Text that is no number reads as 0.
double ReadNumber(const CEdit& edit)
{
    const double fValue = std::atof(edit.GetWindowText().c_str());
    // The text "nan" parses as NaN, which passes both range comparisons below and has no defined
    // conversion to int.
    return std::isnan(fValue) ? 0.0 : fValue;
}

// Rewrites the text only when it is out of range: 12000 becomes 9999 and -3 becomes 0. An emptied
// field reads as 0, which is in range, so it stays empty while the user types.
void Shell_ClampEditValue(int iLeast, int iMost, CEdit& edit)
{
    if (const double fValue = ReadNumber(edit); fValue < iLeast || fValue > iMost)
        edit.SetWindowText(std::to_string(fValue < iLeast ? iLeast : iMost));
}

} // namespace

std::string CHighlightList::GetItemText(int iItem, int) const
{
    return ROOM_FOR_CHECK_BOX + choices[iItem].text;
}

void CHighlightList::CheckAll(bool bChecked)
{
    for (HighlightChoice& choice : choices)
        choice.bChecked = bChecked;
    Invalidate();
}

// A negative index, meaning no row, changes nothing.
void CHighlightList::Toggle(int iItem)
{
    if (iItem >= 0)
        choices[iItem].bChecked = !choices[iItem].bChecked;
    Invalidate();
}

void CHighlightList::OnPaint(CDC& dc)
{
    CSortListCtrl::OnPaint(dc);
    // Starts at the first row scrolled into view. Row numbers index choices directly, so the rows
    // must keep the order of that vector.
    for (int iItem = GetScrollPos(SB_VERT); iItem < GetItemCount(); ++iItem) {
        const CRect box = Box(5, GetItemRect(iItem).top + 2, CHECK_BOX_SIZE, CHECK_BOX_SIZE);
        dc.FillRect(box, COLOR_WHITE);
        dc.FrameRect(box, THEME_NIGHT);
        if (choices[iItem].bChecked) {
            const CPoint foot = {box.left + 4, box.top + 8};
            dc.DrawLine({box.left + 2, box.top + 5}, foot, THEME_RED, 2);
            dc.DrawLine(foot, {box.left + 9, box.top + 2}, THEME_RED, 2);
        }
    }
}

bool CHighlightList::OnKeyDown(int iKey)
{
    if (iKey != VK_SPACE)
        return CSortListCtrl::OnKeyDown(iKey);
    Toggle(GetSelection());
    return true;
}

void CHighlightList::OnLButtonDown(CPoint point)
{
    // The row is looked up before the base class handles the click, so nothing that handling does
    // to the list can change which row is turned.
    const int iItem = HitTest(point);
    CSortListCtrl::OnLButtonDown(point);
    Toggle(iItem);
}

CPostGameHilites_Dialog::CPostGameHilites_Dialog()
    : CShellDialog({FULL_SCREEN, CONTROLS}, "PostGameHilites.bmp", ESCAPE_IGNORED)
{
}

bool CPostGameHilites_Dialog::IsSelecting()
{
    return bSelecting;
}

void CPostGameHilites_Dialog::OnInitDialog()
{
    const CWaitCursor waiting;
    bSelecting = true;
    FillPlayTree();
    // The first visit proposes the number of plays in the register; later visits bring back what
    // was in the field at the last OK.
    if (bestCountText.empty())
        bestCountText = std::to_string(Register_GetPlayCount());
    Edit(IDC_BEST_COUNT).SetWindowText(bestCountText);

    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_SHOW_HIGHLIGHTS, BUTTON_SHOW_HIGHLIGHTS);
    SetButtonKind(IDC_SELECT_ALL, BUTTON_SELECT_ALL);
    SetButtonKind(IDC_SELECT_NONE, BUTTON_CLEAR_ALL);
    SetButtonKind(IDC_SAVE, BUTTON_SAVE);
    OnClick(IDC_SHOW_HIGHLIGHTS, [this] {
        if (StoreSomeSelection())
            EndDialog(IDC_SHOW_HIGHLIGHTS);
    });
    OnClick(IDC_SELECT_ALL, [this] { plays.CheckAll(true); });
    OnClick(IDC_SELECT_NONE, [this] { plays.CheckAll(false); });
    OnClick(IDC_SAVE, [this] { OnSave(); });
    MapCommand(IDC_BEST_COUNT, EN_CHANGE, [this] { Shell_ClampEditValue(0, MOST_BEST_PLAYS, Edit(IDC_BEST_COUNT)); });
}

void CPostGameHilites_Dialog::FillPlayTree()
{
    plays.SubclassDlgItem(IDC_PLAYS, this);
    plays.SetSortable(false);
    plays.InsertColumn("Plays", LIST_WIDTH - SCROLL_BAR_THICKNESS);
    plays.choices = Highlights_ListChoices();
}

bool CPostGameHilites_Dialog::StoreSomeSelection()
{
    // The choices are handed over before the count is tested, so an empty selection is stored too.
    if (Highlights_StoreChoices(plays.choices) > 0)
        return true;
    Ui_MessageBox("You haven't selected any highlights.");
    return false;
}

void CPostGameHilites_Dialog::OnSave()
{
    if (!StoreSomeSelection())
        return;
    // The season game flag is off only while the save runs, and then gets its former value back.
    const bool bSeasonGame = std::exchange(g_pGame->bSeasonGame, false);
    Shell_SaveSeasonAs(true);
    g_pGame->bSeasonGame = bSeasonGame;
}

void CPostGameHilites_Dialog::OnPickBest()
{
    const int nCount = static_cast<int>(std::clamp<double>(ReadNumber(Edit(IDC_BEST_COUNT)), 0, MOST_BEST_PLAYS));
    // The choice is made in the vector behind the list's back, so the list has to be repainted
    // here.
    if (Highlights_ChooseBest(plays.choices, nCount))
        plays.Invalidate();
    else
        Ui_MessageBox(Text_Format("Enter a value from 1 to %d.", Register_GetPlayCount()));
}

bool CPostGameHilites_Dialog::PreTranslateMessage(const MSG& msg)
{
    // Enter is taken before the controls see it, so it picks the best plays instead of pressing a
    // button.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        OnPickBest();
        return true;
    }
    if (msg.message != WM_SYSKEYDOWN)
        return false;
    // Alt+F4 counts as OK, so the choices are stored and the selecting flag is cleared.
    if (msg.wParam == VK_F4)
        OnOK();
    return CShellDialog::PreTranslateMessage(msg);
}

void CPostGameHilites_Dialog::OnOK()
{
    // Unlike the show and save buttons, OK accepts a selection with no plays.
    Highlights_StoreChoices(plays.choices);
    bestCountText = Edit(IDC_BEST_COUNT).GetWindowText();
    bSelecting = false;
    EndDialog(IDOK);
}

void CPostGameHilites_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    dc.DrawBitmap(Shell_LoadShellBitmap(TITLE_HIGHLIGHTS.pszFile), 0, 0);
    Shell_DrawBullpenPicture(g_pGame->bCustomLeague ? NO_TEAM : g_pGame->aTeams[SIDE_HOME].iTeam, this);
}
