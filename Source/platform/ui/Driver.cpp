/*
 * Feeds mouse and key events to the top-level window and inspects what is shown, so that a script
 * can work the program as a user would. Driver_Then and Driver_Until queue steps, Driver_RunStep
 * takes the front one, and Driver_Run pumps messages until none are left. Points are given in
 * frame coordinates, which SendMouse converts. The queue and the held mouse buttons are shared
 * state, so a press stays in force until its release is sent.
 */
#include "platform/ui/Driver.h"

#include "platform/ui/Internal.h"
#include "platform/ui/Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

#include <cxxabi.h>
#include <deque>

namespace {

constexpr int DRAG_MOVES = 6;
constexpr int WAIT_PASS_MS = 5;

std::deque<std::function<bool()>> steps;
Qt::MouseButtons heldButtons;

void Send(QEvent&& event)
{
    // Sent to the native window and not to a widget, so Qt finds the receiver as for real input.
    // The event has been handled when sendEvent returns.
    if (Frame_TopLevel() && Frame_TopLevel()->windowHandle())
        QApplication::sendEvent(Frame_TopLevel()->windowHandle(), &event);
}

void SendMouse(QEvent::Type type, CPoint point, Qt::MouseButton button)
{
    // The inverse of the frame's own mapping, which also holds while the game's picture is shown.
    const QSize size = Frame_TopLevel()->size();
    const CPoint first = Frame_MapFromTopLevel({0, 0}), last = Frame_MapFromTopLevel({size.width(), size.height()});
    // If a top level 1000 wide covers frame columns -100 to 700, point 300 gives 400 * 1000 / 800
    // = 500. Multiplying first keeps the integer division from losing precision early.
    const int x = (point.x - first.x) * size.width() / (last.x - first.x);
    const int y = (point.y - first.y) * size.height() / (last.y - first.y);
    const QPointF at(x, y);
    Send(QMouseEvent(type, at, at, Frame_TopLevel()->mapToGlobal(at), button, heldButtons, Qt::NoModifier));
}

void SendKey(int iQtKey, bool bDown, Qt::KeyboardModifiers modifiers, const QString& text)
{
    modifiers.setFlag(Qt::AltModifier, Ui_IsKeyDown(VK_ALT));
    Send(QKeyEvent(bDown ? QEvent::KeyPress : QEvent::KeyRelease, iQtKey, modifiers, text));
}

bool TriggerIn(const QList<QAction*>& actions, int iId)
{
    for (QAction* pAction : actions) {
        // Skipping a disabled submenu also skips the entries inside it.
        if (!pAction->isEnabled())
            continue;
        if (pAction->menu() && TriggerIn(pAction->menu()->actions(), iId))
            return true;
        if (!pAction->menu() && pAction->data().toInt() == iId) {
            // Only the menu bar's signal is emitted. The action itself is not triggered, so a
            // checkable entry does not change its mark through this.
            Q_EMIT Frame_MenuBar()->triggered(pAction);
            return true;
        }
    }
    return false;
}

bool CutsCaptionOff(CWnd* pControl)
{
    const Peer& peer = *UiAccess::PeerOf(pControl);
    const CRect rect = pControl->GetClientRect();
    if (const auto* pToggle = WidgetOf<QAbstractButton>(pControl))
        return pToggle->sizeHint().width() - 4 > rect.Width();
    // Depends on the order of the control kinds: those after CONTROL_BUTTON are not measured.
    if (peer.kind > CONTROL_BUTTON || peer.text.empty())
        return false;
    const CSize needed = CDC(pControl).GetTextExtent(peer.text, peer.iStyle & STYLE_WRAP ? rect.Width() : 0);
    return needed.cx > rect.Width() || needed.cy > rect.Height() + 1;
}

std::string Describe(const CWnd* pControl)
{
    return "control " + std::to_string(pControl->GetDlgCtrlID()) + " \"" + UiAccess::PeerOf(pControl)->text + '"';
}

bool Overlap(const CWnd* pBelow, const CWnd* pAbove)
{
    const QRect below = ToQt(pBelow->GetWindowRect()), above = ToQt(pAbove->GetWindowRect());
    // A panel may lie under a control that it wholly contains; one that it only partly covers
    // counts as an overlap.
    return below.intersects(above) && !(UiAccess::PeerOf(pBelow)->kind == CONTROL_PANEL && below.contains(above));
}

} // namespace

void Driver_Then(std::function<void()> step)
{
    steps.push_back([step = std::move(step)] {
        step();
        return true;
    });
}

void Driver_Until(std::function<bool()> condition)
{
    steps.push_back(std::move(condition));
}

bool Driver_RunStep()
{
    if (steps.empty())
        return false;
    // Taken off first: a step may open a modal screen, in whose loop the next ones run.
    std::function<bool()> step = std::move(steps.front());
    steps.pop_front();
    if (step())
        return true;
    // An unmet condition returns to the front, so the steps behind it wait. The caller gets false
    // for this as well as for an empty queue.
    steps.push_front(std::move(step));
    return false;
}

void Driver_DropSteps()
{
    steps.clear();
}

void Driver_Run()
{
    // A step leaves the queue before it runs. This empty one makes sure that another step is taken
    // after the last real one before the queue counts as empty.
    Driver_Then([] {});
    while (!steps.empty() && Ui_PumpMessages(WAIT_PASS_MS)) {
    }
    // When the pump stops early, the steps left over must not run in a later call.
    Driver_DropSteps();
}

void Driver_MoveMouse(CPoint point)
{
    SendMouse(QEvent::MouseMove, point, Qt::NoButton);
}

void Driver_SetButton(CPoint point, bool bDown, bool bRight)
{
    const Qt::MouseButton button = bRight ? Qt::RightButton : Qt::LeftButton;
    // Changed before sending, because Qt lists a button as held in its press event but no longer
    // in its release event.
    heldButtons.setFlag(button, bDown);
    SendMouse(bDown ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, point, button);
}

void Driver_Click(CPoint point, bool bRight)
{
    Driver_MoveMouse(point);
    Driver_SetButton(point, true, bRight);
    Driver_SetButton(point, false, bRight);
}

void Driver_Click(const CWnd& window)
{
    CPoint point = window.GetClientRect().Center();
    // A check box takes clicks only on its box and caption.
    if (WidgetOf<QAbstractButton>(&window))
        point.x = 6;
    Driver_Click(window.ClientToFrame(point));
}

void Driver_Drag(CPoint from, CPoint to)
{
    Driver_MoveMouse(from);
    Driver_SetButton(from, true);
    // The last move lands exactly on `to`: from 0 to 10 the moves go to 1, 3, 5, 6, 8 and 10.
    for (int i = 1; i <= DRAG_MOVES; ++i)
        Driver_MoveMouse({from.x + (to.x - from.x) * i / DRAG_MOVES, from.y + (to.y - from.y) * i / DRAG_MOVES});
    Driver_SetButton(to, false);
}

void Driver_SetKey(int iKey, bool bDown)
{
    const bool bKeypad = iKey >= VK_NUMPAD0 && iKey < VK_F1;
    // Codes below VK_LEFT carry their own character in lower case as text; the others carry none.
    const QString text = iKey < VK_LEFT ? QString(QChar(iKey).toLower()) : QString();
    SendKey(Events_ToQtKey(iKey), bDown, bKeypad ? Qt::KeypadModifier : Qt::NoModifier, text);
}

void Driver_PressKey(int iKey)
{
    Driver_SetKey(iKey, true);
    Driver_SetKey(iKey, false);
}

void Driver_Type(std::string_view text)
{
    // Qt's key codes for Latin letters are the upper-case characters, while the text keeps its
    // case: "a" goes out as key 0x41 with the text "a".
    for (const QChar ch : ToQt(text))
        for (const bool bDown : {true, false})
            SendKey(ch.toUpper().unicode(), bDown, Qt::NoModifier, ch);
}

void Driver_Choose(CComboBox& combo, int iItem)
{
    // One key press from its neighbour, so that the screen hears of this item only.
    combo.SetFocus();
    // Item 3 is reached from 2, and item 0 from -1.
    combo.SetCurSel(iItem - 1);
    Driver_PressKey(VK_DOWN);
}

bool Driver_ChooseMenu(int iId)
{
    return Ui_GetFrame() && Frame_MenuBar()->isEnabled() && TriggerIn(Frame_MenuBar()->actions(), iId);
}

CDialog* Driver_TopDialog()
{
    // Later children are taken to lie higher, so the last visible dialog wins. A modal dialog that
    // has ended is hidden and no longer counts.
    CDialog* pTop = nullptr;
    if (Ui_GetFrame())
        for (CWnd* pChild : Ui_GetFrame()->GetChildren())
            if (auto* pDialog = dynamic_cast<CDialog*>(pChild); pDialog && pDialog->IsWindowVisible())
                pTop = pDialog;
    return pTop;
}

std::string Driver_ClassName(const CWnd& window)
{
    const std::unique_ptr<char, void (*)(void*)> pName(
        abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = pName ? pName.get() : "";
    // Turns "(anonymous namespace)::CMessage_Dialog" into "CMessage_Dialog". Without a colon rfind
    // gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::vector<std::string> Driver_FindLayoutFaults(const CWnd& window)
{
    std::vector<CWnd*> shown = window.GetChildren();
    // Hidden controls are left out, so several may share one place as long as only one of them is
    // shown.
    std::erase_if(shown, std::not_fn(&CWnd::IsWindowVisible));
    std::vector<std::string> faults;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        if (!ToQt(window.GetClientRect()).contains(ToQt((*it)->GetWindowRect())))
            faults.push_back(Describe(*it) + " lies outside");
        if (CutsCaptionOff(*it))
            faults.push_back(Describe(*it) + " cuts its caption off");
        for (auto below = shown.begin(); below != it; ++below)
            if (Overlap(*below, *it))
                faults.push_back(Describe(*it) + " overlaps " + Describe(*below));
    }
    return faults;
}

CBitmap Driver_Screenshot()
{
    CBitmap picture;
    if (Frame_TopLevel())
        UiAccess::SurfaceOf(picture) = std::make_shared<Surface>(Surface{Frame_TopLevel()->grab().toImage()});
    return picture;
}
