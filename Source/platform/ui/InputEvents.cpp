// Turns Qt's input events into messages.
#include "platform/ui/Internal.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QWindow>

#include <bitset>

namespace {

// An application-wide event filter takes Qt's key, mouse, wheel, focus and activation events
// before the widgets do and turns them into messages for the window layer. Keys go to a target
// chosen here, not to Qt's focus widget. Mouse and wheel events are taken only for the frame and
// for windows with a surface; other controls keep Qt's handling. Messages are posted to the queue,
// except that a key for a control without a surface is delivered at once, because the answer
// decides whether Qt still sees it. Two bitsets keep the key state for callers that poll.
constexpr int WHEEL_UNITS_PER_NOTCH = 120;

// Searched in both directions, and the first match wins: VK_TAB and VK_RETURN stand for two Qt
// keys each and go back to Key_Tab and Key_Return because those come first.
constexpr std::pair<int, int> NAMED_KEYS[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Left, VK_LEFT},      {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},      {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_Home, VK_HOME},      {Qt::Key_End, VK_END},         {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},  {Qt::Key_Pause, VK_PAUSE},     {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Alt, VK_ALT},        {Qt::Key_Control, VK_CONTROL},
};

std::bitset<NUM_VIRTUAL_KEYS> keysDown;
std::bitset<NUM_VIRTUAL_KEYS> keysPressed; ///< Went down since Ui_TakeKeyPress last asked.

/// Shift may change a key's name while it is held, so a release goes by the physical key.
std::map<quint32, int> keyByScanCode;

int ToVirtualKey(const QKeyEvent& event)
{
    // The keypad's digits have the same Qt codes as the main row, so they must be told apart
    // before the ASCII range takes them.
    const int iKey = event.key();
    if (iKey >= Qt::Key_0 && iKey <= Qt::Key_9 && event.modifiers() & Qt::KeypadModifier)
        return VK_NUMPAD0 + iKey - Qt::Key_0;
    if (iKey >= Qt::Key_Space && iKey <= Qt::Key_AsciiTilde)
        return iKey;
    if (iKey >= Qt::Key_F1 && iKey <= Qt::Key_F12)
        return VK_F1 + iKey - Qt::Key_F1;
    const auto it = std::ranges::find(NAMED_KEYS, iKey, &std::pair<int, int>::first);
    return it == std::end(NAMED_KEYS) ? VK_NONE : it->second;
}

int TrackKey(const QKeyEvent& event, bool bDown)
{
    // Press Shift+1 and the key is '!' (33); let go of Shift first and the release says '1' (49).
    // The stored name turns it back into 33, so the bit that was set is the one cleared.
    int iKey = ToVirtualKey(event);
    if (const quint32 uScanCode = event.nativeScanCode()) {
        iKey = keyByScanCode.try_emplace(uScanCode, iKey).first->second;
        if (!bDown)
            keyByScanCode.erase(uScanCode);
    }
    // Unknown keys all share VK_NONE, whose bit stays clear.
    keysDown[iKey] = bDown && iKey != VK_NONE;
    if (bDown && iKey != VK_NONE)
        keysPressed[iKey] = true;
    return iKey;
}

CWnd* KeyTarget()
{
    // The focus counts only if it is a visible window other than the frame that no modal dialog
    // shuts out. Next come the innermost modal dialog, the last visible child as wide as the
    // frame, and the frame itself.
    CWnd* pFocus = CWnd::GetFocus();
    if (pFocus && pFocus != Ui_GetFrame() && pFocus->IsWindowVisible() && Queue_AcceptsInput(pFocus))
        return pFocus;
    if (!Queue_ModalStack().empty())
        return CWnd::FromHandle(Queue_ModalStack().back());
    const std::vector<CWnd*> children = Ui_GetFrame()->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->IsWindowVisible() && (*it)->GetWindowRect().Width() == FRAME_WIDTH)
            return *it;
    return Ui_GetFrame();
}

/// True when Qt is not to see the key.
bool RouteKey(const QKeyEvent& event)
{
    const bool bDown = event.type() == QEvent::KeyPress;
    // The release half of an auto-repeat is dropped before tracking, so a held key stays down.
    if (!bDown && event.isAutoRepeat())
        return true;
    // Tracked before any early return, so polling stays right while a menu has the keyboard.
    const int iKey = TrackKey(event, bDown);
    CWnd* pTarget = KeyTarget();
    if (!pTarget || QApplication::activePopupWidget() || Frame_MenuBar()->hasFocus())
        return false;

    const bool bAlt = event.modifiers() & Qt::AltModifier;
    const int iMessage = bAlt ? (bDown ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (bDown ? WM_KEYDOWN : WM_KEYUP);
    const MSG msg{pTarget->GetSafeHwnd(), iMessage, iKey, event.isAutoRepeat()};
    for (HWND hwnd = msg.hwnd; CWnd* pWindow = CWnd::FromHandle(hwnd);) {
        // The parent is read first, since the handler may destroy the window.
        hwnd = UiAccess::PeerOf(pWindow)->hParent;
        if (pWindow->PreTranslateMessage(msg))
            return true;
    }
    // A handler may have destroyed the target, so it is looked up by handle before pTarget is used
    // again.
    if (!CWnd::FromHandle(msg.hwnd))
        return true;
    if (!UiAccess::PeerOf(pTarget)->pSurface)
        return UiAccess::Deliver(*pTarget, msg) != 0;

    Queue_Post(msg);
    if (bDown && !bAlt && !event.text().isEmpty())
        Queue_Post({msg.hwnd, WM_CHAR, event.text().front().unicode()});
    // Alt and its combinations go on to Qt as well, which opens menus with them.
    return !bAlt && iKey != VK_ALT;
}

/// The window that a widget is, when we do its drawing and so its mouse handling too.
CWnd* CanvasOf(QWidget* pWidget)
{
    if (pWidget == Frame_TopLevel())
        return Ui_GetFrame();
    CWnd* pWindow = Window_FromWidget(pWidget);
    const Peer* pPeer = UiAccess::PeerOf(pWindow);
    // A part of a window, such as its scroll bar, also leads to that window, so the widget itself
    // must match.
    return pPeer && pPeer->pSurface && pPeer->pWidget == pWidget ? pWindow : nullptr;
}

CPoint PointIn(const CWnd* pWindow, const QWidget* pWidget, const QSinglePointEvent& event)
{
    const QPoint point = event.position().toPoint();
    // This undoes the scaling of a picture: shown 1600 wide from x = 160, a click at 960 becomes
    // (960 - 160) * 800 / 1600 = 400.
    if (pWindow == Ui_GetFrame())
        return Frame_MapFromTopLevel(pWidget->mapTo(Frame_TopLevel(), point));
    return {point.x(), point.y()};
}

bool RouteMouse(QWidget* pWidget, QMouseEvent& event)
{
    const CWnd* pWindow = CanvasOf(pWidget);
    if (!pWindow)
        return false;
    const auto post = [&](int iMessage) {
        const bool bLeftHeld = event.buttons() & Qt::LeftButton;
        // A disabled canvas gets no message, yet the event is still swallowed below.
        if (pWidget->isEnabled())
            Queue_Post({pWindow->GetSafeHwnd(), iMessage, bLeftHeld, 0, PointIn(pWindow, pWidget, event)});
    };
    const bool bUp = event.type() == QEvent::MouseButtonRelease;
    if (event.type() == QEvent::MouseMove)
        post(WM_MOUSEMOVE);
    else if (event.button() == Qt::RightButton)
        post(bUp ? WM_RBUTTONUP : WM_RBUTTONDOWN);
    else if (event.button() == Qt::LeftButton)
        post(bUp ? WM_LBUTTONUP : WM_LBUTTONDOWN);
    // Qt sends a double click in place of the second press, so the window gets WM_LBUTTONDOWN
    // first and then this.
    if (event.type() == QEvent::MouseButtonDblClick && event.button() == Qt::LeftButton)
        post(WM_LBUTTONDBLCLK);
    event.accept();
    return true;
}

bool RouteWheel(QWidget* pWidget, QWheelEvent& event)
{
    const CWnd* pWindow = CanvasOf(pWidget);
    if (!pWindow)
        return false;
    // A touch pad sends fractions of a notch.
    static int iUnits = 0;
    // Three moves of 50 give nothing, nothing, then one notch with 30 left over. Division
    // truncates towards zero, so scrolling back works alike.
    iUnits += event.angleDelta().y();
    if (const int iNotches = iUnits / WHEEL_UNITS_PER_NOTCH)
        Queue_Post({pWindow->GetSafeHwnd(), WM_MOUSEWHEEL, iNotches, 0, PointIn(pWindow, pWidget, event)});
    iUnits %= WHEEL_UNITS_PER_NOTCH;
    event.accept();
    return true;
}

void RouteFocus(QWidget* pWidget, bool bGained)
{
    CWnd* pWindow = Window_FromWidget(pWidget);
    if (!pWindow)
        return;
    pWindow->PostMessage(bGained ? WM_SETFOCUS : WM_KILLFOCUS);
    if (WidgetOf<QLineEdit>(pWindow))
        pWindow->NotifyParent(bGained ? EN_SETFOCUS : EN_KILLFOCUS);
}

void RouteActivation(bool bActive)
{
    // Keys let go while another program is active are not reported here and would otherwise seem
    // held for good.
    keysDown.reset();
    keyByScanCode.clear();
    Ui_GetFrame()->PostMessage(WM_ACTIVATEAPP, bActive);
}

class InputFilter : public QObject {
    using QObject::QObject;

    bool eventFilter(QObject* pReceiver, QEvent* pEvent) override
    {
        if (!Ui_GetFrame())
            return false;
        const QEvent::Type type = pEvent->type();
        // Qt sends a key to the native window first and then to widgets; taking it only at the
        // window handles it once.
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
            return pReceiver == Frame_TopLevel()->windowHandle() && RouteKey(*static_cast<QKeyEvent*>(pEvent));
        if (!pReceiver->isWidgetType())
            return false;

        auto* pWidget = static_cast<QWidget*>(pReceiver);
        switch (type) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return RouteMouse(pWidget, *static_cast<QMouseEvent*>(pEvent));
        case QEvent::Wheel: return RouteWheel(pWidget, *static_cast<QWheelEvent*>(pEvent));
        // The menus that Qt gives its own widgets, a scroll bar's or a text's, run a loop of their own in which the
        // game stands still. The game's menus come from the mouse buttons.
        case QEvent::ContextMenu: return true;
        case QEvent::Leave:
            if (CWnd* pWindow = CanvasOf(pWidget))
                pWindow->PostMessage(WM_MOUSELEAVE);
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: RouteFocus(pWidget, type == QEvent::FocusIn); break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (pWidget == Frame_TopLevel())
                RouteActivation(type == QEvent::WindowActivate);
            break;
        default: break;
        }
        return false;
    }
};

} // namespace

void Events_Install()
{
    qApp->installEventFilter(new InputFilter(qApp));
}

int Events_ToQtKey(int iKey)
{
    // The ranges are tested from the top down, so VK_F1 must lie above the keypad codes, and those
    // above the named keys. A keypad key comes back as a plain digit, without its modifier.
    if (iKey >= VK_F1)
        return Qt::Key_F1 + iKey - VK_F1;
    if (iKey >= VK_NUMPAD0)
        return Qt::Key_0 + iKey - VK_NUMPAD0;
    const auto it = std::ranges::find(NAMED_KEYS, iKey, &std::pair<int, int>::second);
    return it == std::end(NAMED_KEYS) ? iKey : it->first;
}

bool Ui_IsKeyDown(int iKey)
{
    return iKey >= 0 && iKey < NUM_VIRTUAL_KEYS && keysDown[iKey];
}

bool Ui_TakeKeyPress(int iKey)
{
    // Taking a press clears it, but one that began and ended between two calls is still found.
    if (iKey < 0 || iKey >= NUM_VIRTUAL_KEYS || !keysPressed[iKey])
        return false;
    keysPressed[iKey] = false;
    return true;
}
