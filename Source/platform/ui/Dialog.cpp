/*
 * Runs dialogs inside the main frame, modal or modeless, and builds message boxes as modal
 * dialogs. DoModal lays a shield over the frame, lets Create attach the window and its controls,
 * then pumps messages until EndDialog sets bEnded. Enter and Escape become posted WM_COMMAND
 * messages and are not handled on the spot. Nested dialogs share the modal stack, where each
 * pushes and pops its own entry.
 */
#include "platform/ui/Dialog.h"

#include "platform/ui/Internal.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int MODAL_PASS_MS = 50;

constexpr int MESSAGE_MARGIN = 22;
constexpr int MESSAGE_LEAST_TEXT_WIDTH = 290, MESSAGE_MOST_TEXT_WIDTH = 520, MESSAGE_MOST_TEXT_HEIGHT = 460;
constexpr CSize MESSAGE_BUTTON = {88, 26};
constexpr int MESSAGE_BUTTON_GAP = 12;
constexpr int IDC_MESSAGE_TEXT = 100;
constexpr CFont MESSAGE_FONT = {13};

std::function<CommandId(std::string_view, MessageButtons)> messageAnswerer;

/// Lies under a modal dialog: it dims what is behind and takes the clicks meant for that.
class CShield : public CWnd {
    void OnPaint(CDC& dc) override
    {
        // Drawing on a window stays there, so without this each repaint would add another
        // translucent layer and the shield would grow darker.
        dc.Clear();
        dc.FillRect(GetClientRect(), Translucent(COLOR_BLACK, 110));
    }
};

// The last answer is also the fallback for Escape, quitting or a missing display: MB_YESNO falls
// back to IDNO, MB_OK to IDOK.
std::vector<CommandId> AnswersOf(MessageButtons buttons)
{
    switch (buttons) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_OK: break;
    }
    return {IDOK};
}

const char* CaptionOf(CommandId answer)
{
    return answer == IDOK ? "OK" : answer == IDYES ? "Yes" : answer == IDNO ? "No" : "Cancel";
}

class CMessage_Dialog : public CDialog {
public:
    CMessage_Dialog(const DialogLayout& messageLayout, CommandId lastAnswer)
        : CDialog(messageLayout), escapeAnswer(lastAnswer)
    {
    }

private:
    void OnInitDialog() override
    {
        UiAccess::PeerOf(this)->bOverEverything = true;
        Item(IDC_MESSAGE_TEXT).SetFont(MESSAGE_FONT);
        // AskUser puts the label first, so child 1 is the first button, and Enter chooses it.
        GetChildren()[1]->SetFocus();
    }

    // Escape arrives as IDCANCEL even when no such button exists, and then gives escapeAnswer.
    void OnCommand(int iId, Notification) override
    {
        if (GetDlgItem(iId))
            EndDialog(iId);
        else if (iId == IDCANCEL)
            EndDialog(escapeAnswer);
    }

    CommandId escapeAnswer;
};

CommandId AskUser(const std::string& text, const std::vector<CommandId>& answers, const std::string& title)
{
    // Measured in the font that OnInitDialog gives the label; the two must agree for the text to
    // fit.
    CDC measure(Ui_GetFrame());
    measure.SetFont(MESSAGE_FONT);
    const CSize extent = measure.GetTextExtent(text, MESSAGE_MOST_TEXT_WIDTH);
    const CRect textRect = Box(MESSAGE_MARGIN, DIALOG_TITLE_HEIGHT + MESSAGE_MARGIN,
                               std::clamp(extent.cx + 2, MESSAGE_LEAST_TEXT_WIDTH, MESSAGE_MOST_TEXT_WIDTH),
                               std::min(extent.cy, MESSAGE_MOST_TEXT_HEIGHT));
    const int iButtonTop = textRect.bottom + MESSAGE_MARGIN;
    const CSize size{textRect.right + MESSAGE_MARGIN, iButtonTop + MESSAGE_BUTTON.cy + MESSAGE_MARGIN * 2 / 3};

    std::vector<ControlLayout> controls{{CONTROL_LABEL, IDC_MESSAGE_TEXT, textRect, text.c_str(), STYLE_WRAP}};
    const int iPitch = MESSAGE_BUTTON.cx + MESSAGE_BUTTON_GAP;
    // Centres the row; one gap is added back because none follows the last button. With a text 290
    // wide the dialog is 334 wide, so two buttons start at (334 - 200 + 12) / 2 = 73 and at 173,
    // which leaves 73 on the right.
    int x = (size.cx - iPitch * static_cast<int>(answers.size()) + MESSAGE_BUTTON_GAP) / 2;
    for (const CommandId answer : answers) {
        controls.push_back(
            {CONTROL_BUTTON, answer, Box(x, iButtonTop, MESSAGE_BUTTON.cx, MESSAGE_BUTTON.cy), CaptionOf(answer)});
        x += iPitch;
    }
    // The layout only points at `controls`, `text` and `title`, so they must live until DoModal
    // returns.
    const int iAnswer = CMessage_Dialog({size, controls, title.c_str()}, answers.back()).DoModal();
    return iAnswer == IDCANCEL ? answers.back() : static_cast<CommandId>(iAnswer);
}

bool IsTabStop(const CWnd* pWindow)
{
    return pWindow->IsWindowVisible() && pWindow->IsWindowEnabled() && WidgetOf(pWindow)->focusPolicy() & Qt::TabFocus;
}

bool IsPushButton(const CWnd* pWindow)
{
    return pWindow && UiAccess::PeerOf(pWindow)->kind == CONTROL_BUTTON;
}

} // namespace

int CDialog::DoModal()
{
    if (!Ui_GetFrame() || Ui_IsQuitting())
        return IDCANCEL;
    // Kept as a handle because the window may be destroyed while the dialog runs.
    const HWND hEarlierFocus = GetFocus() ? GetFocus()->GetSafeHwnd() : 0;
    CShield shield;
    shield.CreateChild(Ui_GetFrame(), {0, 0, FRAME_WIDTH, FRAME_HEIGHT});

    bModal = true;
    iModalResult = IDCANCEL;
    // The shield holds the place on the stack until Create has given the dialog a handle. A
    // message box opened from OnInitDialog pushes and pops above it, so back() is this entry again
    // afterwards.
    Queue_ModalStack().push_back(shield.GetSafeHwnd());
    Frame_UpdateMenuAndCursor();
    Create();
    Queue_ModalStack().back() = GetSafeHwnd();
    for (CWnd* pWindow : Ui_GetFrame()->GetChildren())
        if (UiAccess::PeerOf(pWindow)->bAboveScreens)
            pWindow->BringToTop();
    Window_RaiseMessageBoxes();
    // Does not run at all if OnInitDialog has already called EndDialog. If the pump stops first,
    // the result is still IDCANCEL.
    while (!bEnded && IsWindow() && Ui_PumpMessages(MODAL_PASS_MS))
        Queue_RunModalIdle();

    const int iResult = iModalResult;
    Queue_ModalStack().pop_back();
    Frame_UpdateMenuAndCursor();
    bModal = false;
    DestroyWindow();
    if (CWnd* pEarlier = FromHandle(hEarlierFocus))
        pEarlier->SetFocus();
    return iResult;
}

void CDialog::Create()
{
    if (!Ui_GetFrame())
        return;
    const CSize size = layout.size;
    const CRect rect = Box((FRAME_WIDTH - size.cx) / 2, (FRAME_HEIGHT - size.cy) / 2, size.cx, size.cy);
    UiAccess::Attach(*this, Ui_GetFrame(), nullptr, rect, 0).text = layout.pszTitle;
    for (const ControlLayout& control : layout.controls)
        Control_Create(*this, control);

    // Reset before OnInitDialog, which may call EndDialog itself; the dialog is then not shown,
    // and a modeless one is already destroyed.
    bEnded = false;
    OnInitDialog();
    if (bEnded)
        return;
    ShowWindow(true);
    if (!GetFocus() || GetFocus()->GetParent() != this)
        SetFocus();
}

// A modal dialog is only hidden here, because the calling handler may go on using its controls and
// DoModal destroys it after the loop.
void CDialog::EndDialog(int iResult)
{
    iModalResult = iResult;
    bEnded = true;
    if (bModal)
        ShowWindow(false);
    else
        DestroyWindow();
}

void CDialog::EnableItems(std::initializer_list<int> ids, bool bEnable) const
{
    for (const int iId : ids)
        Item(iId).EnableWindow(bEnable);
}

void CDialog::ShowItems(std::initializer_list<int> ids, bool bShow) const
{
    for (const int iId : ids)
        Item(iId).ShowWindow(bShow);
}

bool CDialog::PreTranslateMessage(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN)
        return false;
    CWnd* pTarget = FromHandle(msg.hwnd);
    // Tab and the arrows repeat while held, but Enter and Escape act on the first press only, so
    // that holding one does not also answer the next dialog.
    const bool bRepeat = msg.lParam != 0;
    switch (msg.wParam) {
    case VK_TAB: MoveFocus(Ui_IsKeyDown(VK_SHIFT)); return true;
    case VK_RETURN:
        if (!bRepeat)
            PostUnlessDisabled(IsPushButton(pTarget) ? pTarget->GetDlgCtrlID() : IDOK);
        return true;
    case VK_ESCAPE:
        if (!bRepeat)
            PostUnlessDisabled(IDCANCEL);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        // Other controls, such as edits and lists, keep the arrows for themselves.
        if (pTarget != this && !IsPushButton(pTarget))
            return false;
        MoveFocus(msg.wParam == VK_LEFT || msg.wParam == VK_UP);
        return true;
    }
    return false;
}

void CDialog::OnPaint(CDC& dc)
{
    const CRect rect = GetClientRect();
    dc.FillGradient(rect, THEME_PANEL, THEME_NIGHT);
    if (const std::string title = GetWindowText(); !title.empty()) {
        const CRect band{0, 0, rect.right, DIALOG_TITLE_HEIGHT};
        dc.FillGradient(band, THEME_RAISED, THEME_PANEL);
        dc.FillRect({0, band.bottom - 2, band.right, band.bottom}, THEME_GOLD);
        dc.SetFont({15, true, true});
        dc.SetTextColor(THEME_TEXT);
        dc.DrawText(title, band.Shrunk(14, 0), DT_VCENTER | DT_END_ELLIPSIS);
        dc.SetFont(GetFont());
    }
    dc.FrameRect(rect, THEME_EDGE);
}

void CDialog::OnCommand(int iId, Notification notification)
{
    // A command posted before the dialog ended can still arrive afterwards and is dropped.
    if (notification != BN_CLICKED || bEnded)
        return;
    if (iId == IDOK)
        OnOK();
    else if (iId == IDCANCEL)
        OnCancel();
}

void CDialog::CheckClosed(int iId) const
{
    if (!IsWindow() || UiAccess::PeerOf(this)->bDestroying)
        return;
    std::fprintf(stderr, "%s has no control %d of the kind asked for\n", typeid(*this).name(), iId);
    std::abort();
}

void CDialog::MoveFocus(bool bBackward)
{
    std::vector<CWnd*> stops = GetChildren();
    std::erase_if(stops, std::not_fn(IsTabStop));
    if (stops.empty())
        return;
    if (bBackward)
        std::ranges::reverse(stops);
    const auto it = std::ranges::find(stops, GetFocus());
    // Takes the next stop, and wraps from the last to the first. When the focus is on none of
    // them, find gives end() and the first is taken, which going backward is the dialog's last
    // control.
    WidgetOf(stops.end() - it > 1 ? it[1] : stops.front())->setFocus(Qt::TabFocusReason);
}

void CDialog::PostUnlessDisabled(int iId)
{
    // An id without a control is still posted, so Escape also works in a dialog that has no Cancel
    // button.
    const CWnd* pControl = GetDlgItem(iId);
    if (pControl && !pControl->IsWindowEnabled())
        return;
    // An edit that checks its text on losing the focus does so before the command runs.
    if (dynamic_cast<CEdit*>(GetFocus()))
        GetFocus()->NotifyParent(EN_KILLFOCUS);
    PostMessage(WM_COMMAND, iId, BN_CLICKED);
}

CommandId Ui_MessageBox(std::string_view text, MessageButtons buttons, std::string_view title)
{
    // Comes before the check of the frame, so a test can answer without a window.
    if (messageAnswerer)
        return messageAnswerer(text, buttons);
    if (!Ui_GetFrame() || Ui_IsQuitting()) {
        std::fprintf(stderr, "%s\n", std::string(text).c_str());
        return AnswersOf(buttons).back();
    }
    Ui_GetFrame()->Show();
    const std::string heading = title.empty() ? Frame_TopLevel()->windowTitle().toStdString() : std::string(title);
    return AskUser(std::string(text), AnswersOf(buttons), heading);
}

void Ui_SetMessageAnswerer(std::function<CommandId(std::string_view, MessageButtons)> answerer)
{
    messageAnswerer = std::move(answerer);
}
