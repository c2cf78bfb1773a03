/*
 * Handles the mouse, focus and painting of the buttons and labels, and picks out the keys meant
 * for the network chat. The hover button borrows the keyboard focus and remembers who had it, so
 * that leaving can hand it back. The coloured button and label paint from stored values, so a
 * changed value shows at the next paint.
 */
#include "shell/controls/Buttons.h"

#include "app/ShellArt.h"
#include "league/GameRecord.h"
#include "net/Net.h"
#include "platform/ui/Theme.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr COLORREF FOCUS_FRAME = RGB(255, 0, 0);
constexpr COLORREF PRESSED_FACE = RGB(255, 255, 0);
constexpr COLORREF DEEPEST_SHADOW = RGB(1, 1, 1);
constexpr int BLINK_TIMER = 1;
constexpr int BLINK_MS = 500;

COLORREF Grey(int iLevel)
{
    return RGB(iLevel, iLevel, iLevel);
}

} // namespace

bool Shell_IsChatKey(int iVirtualKey, bool bInEdit)
{
    return iVirtualKey == VK_F12 || (iVirtualKey == VK_BACK && !bInEdit);
}

bool Shell_RouteChatKey(const MSG& msg)
{
    const bool bInEdit = dynamic_cast<CEdit*>(CWnd::FromHandle(msg.hwnd)) != nullptr;
    if (!g_pGame->bNetwork || msg.message != WM_KEYDOWN || !Shell_IsChatKey(static_cast<int>(msg.wParam), bInEdit))
        return false;
    Net_RouteChatKey(static_cast<int>(msg.wParam));
    return true;
}

void CHoverButton::OnMouseMove(CPoint point, bool)
{
    if (!GetClientRect().Contains(point))
        return OnMouseLeave();
    // Only the first move over the button goes on. A second pass would save the button itself as
    // the earlier focus.
    if (!bHoverEnabled || std::exchange(bHighlighted, true))
        return;
    const CWnd* pEarlier = SetFocus();
    hSavedFocus = pEarlier ? pEarlier->GetSafeHwnd() : 0;
}

void CHoverButton::OnMouseLeave()
{
    // The highlight is cleared in any case, but if the focus has since gone elsewhere it is left
    // there.
    if (!std::exchange(bHighlighted, false) || !HasFocus())
        return;
    // If the earlier window is gone or hidden, the parent takes the focus instead.
    CWnd* pEarlier = FromHandle(hSavedFocus);
    (pEarlier && pEarlier->IsWindowVisible() ? pEarlier : GetParent())->SetFocus();
}

bool CColorButton::Attach(int iId, CWnd* pParent, COLORREF face, COLORREF text, COLORREF disabledText, int iDepth)
{
    if (!SubclassDlgItem(iId, pParent))
        return false;
    SetColors(face, text, disabledText);
    iEdgeDepth = iDepth;
    // Clears what an earlier day may have left, so badge and picture must be set after attaching.
    badge = BADGE_NONE;
    imageName.clear();
    return true;
}

void CColorButton::SetColors(COLORREF face, COLORREF text, COLORREF disabledText)
{
    faceColor = face;
    textColor = text;
    disabledTextColor = disabledText;
}

void CColorButton::DrawItem(CDC& dc, const ButtonState& state)
{
    const CRect rect = GetClientRect();
    dc.SetTextColor(state.bDisabled ? disabledTextColor : textColor);
    dc.FillRect(rect, state.bPressed ? PRESSED_FACE : faceColor);
    // A pressed button is sunken by one ring, whatever its own depth.
    Shell_DrawBevel(dc, rect, state.bPressed ? -1 : iEdgeDepth);
    if (state.bPressed) {
        dc.DrawFocusRect(rect.Shrunk(4, 4));
    } else {
        if (!imageName.empty())
            Shell_DrawBitmapFile(this, imageName, 10, 10);
        if (badge != BADGE_NONE)
            Shell_DrawResourceBitmap(this, badge == BADGE_DAY_GAME ? IDB_DAY_GAME : IDB_NIGHT_GAME, 2, 2);
    }
    // Drawn after the pictures, so the caption lies over them.
    dc.DrawText(GetWindowText(), rect.Shrunk(3, 1), DT_RIGHT);
    if (state.bFocused && !state.bPressed) {
        dc.FrameRect(rect, FOCUS_FRAME);
        dc.FrameRect(rect.Shrunk(1, 1), FOCUS_FRAME);
    }
}

void Shell_DrawBevel(CDC& dc, CRect rect, int iDepth)
{
    const int nRings = std::abs(iDepth);
    for (int iRing = 0; iRing < nRings; ++iRing, rect = rect.Shrunk(1, 1)) {
        // Rings fade inwards: at depth 2 the light greys are 255 and 223, the dark ones 127 and
        // 85. A single ring uses white and 128, and depth 0 draws nothing.
        const COLORREF light = nRings == 1 ? COLOR_WHITE : Grey(192 + 63 / (iRing + 1));
        const COLORREF dark = nRings == 1 ? Grey(128) : Grey(255 / (iRing + 2));
        const bool bDeepest = nRings > 1 && iRing == nRings - 1;
        const COLORREF topLeft = iDepth > 0 ? light : dark;
        // Only a sunken bevel of several rings gets the near-black line, on its innermost ring.
        const COLORREF bottomRight = iDepth > 0 ? dark : bDeepest ? DEEPEST_SHADOW : light;
        dc.DrawLine({rect.left, rect.top}, {rect.right, rect.top}, topLeft);
        dc.DrawLine({rect.left, rect.top}, {rect.left, rect.bottom}, topLeft);
        dc.DrawLine({rect.left + 1, rect.bottom - 1}, {rect.right, rect.bottom - 1}, bottomRight);
        dc.DrawLine({rect.right - 1, rect.top + 1}, {rect.right - 1, rect.bottom}, bottomRight);
    }
}

void CColorStatic::SetBold(bool bBold)
{
    // The font is changed as a copy and set again, which keeps its other attributes.
    CFont font = GetFont();
    font.bBold = bBold;
    SetFont(font);
}

void CColorStatic::SetFontHeight(int iHeight)
{
    CFont font = GetFont();
    font.iHeight = iHeight;
    SetFont(font);
}

void CColorStatic::SetColors(COLORREF back, COLORREF text, bool bBold)
{
    backColor = back;
    SetTextColor(text);
    SetBold(bBold);
}

void CColorStatic::SetBlink(bool bOn)
{
    // Blinking may stop while the caption is hidden, so it is brought back first.
    bBlinkedOff = false;
    Invalidate();
    if (bOn)
        SetTimer(BLINK_TIMER, BLINK_MS);
    else
        KillTimer(BLINK_TIMER);
}

void CColorStatic::OnPaint(CDC& dc)
{
    dc.Clear();
    dc.FillRect(GetClientRect(), backColor);
    // The background is painted in both phases, so only the caption blinks.
    if (!bBlinkedOff)
        DrawCaption(dc, GetTextColor());
}

void CColorStatic::OnTimer(int)
{
    bBlinkedOff = !bBlinkedOff;
    Invalidate();
}
