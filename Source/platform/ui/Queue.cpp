// The message queue and its pump.
#include "platform/ui/Internal.h"
#include "platform/ui/Ui.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>

#include <deque>
#include <mutex>
#include <optional>

namespace {

// Guards `queue` alone; the modal stack, the idle function and the quit flag are used without it.
std::mutex queueLock;
std::deque<MSG> queue;
std::vector<HWND> modalStack;
std::function<void()> modalIdle;
bool bQuitting = false;

// Depends on the order of MessageId: the key, character and mouse messages stand together from
// WM_KEYDOWN to WM_RBUTTONUP.
bool IsInput(const MSG& msg)
{
    return msg.message >= WM_KEYDOWN && msg.message <= WM_RBUTTONUP;
}

std::size_t CountWaiting()
{
    const std::scoped_lock lock(queueLock);
    return queue.size();
}

// Copies the message out and releases the lock before it is handled, so that a handler can post
// without locking the same mutex twice.
std::optional<MSG> TakeNext()
{
    const std::scoped_lock lock(queueLock);
    if (queue.empty())
        return std::nullopt;
    const MSG msg = queue.front();
    queue.pop_front();
    return msg;
}

void Dispatch(const MSG& msg)
{
    CWnd* pWindow = CWnd::FromHandle(msg.hwnd);
    if (!pWindow)
        return;
    // The second half of a double click must not reach a screen that the first half has covered.
    const bool bActs =
        (IsInput(msg) && msg.message != WM_MOUSELEAVE) || (msg.message == WM_COMMAND && msg.lParam == BN_CLICKED);
    // A posted WM_PAINT just marks the window; Window_PaintDirty paints it after the waiting
    // messages.
    if (msg.message == WM_PAINT)
        pWindow->Invalidate();
    else if (!bActs || Queue_AcceptsInput(pWindow))
        UiAccess::Deliver(*pWindow, msg);
}

/// Only what is there already, so that a handler that posts to itself cannot starve the caller.
bool DispatchWaiting()
{
    const std::size_t count = CountWaiting();
    // A handler may pump messages itself and empty the queue, so a turn may find nothing to take.
    for (std::size_t i = 0; i < count; ++i)
        if (const std::optional<MSG> msg = TakeNext())
            Dispatch(*msg);
    return count > 0;
}

bool HandleWaiting()
{
    // Qt's events go first, so that the timer ticks they post are dispatched in this same pass.
    QCoreApplication::processEvents();
    const bool bDispatched = DispatchWaiting();
    const bool bPainted = Window_PaintDirty();
    if (bDispatched || bPainted)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    Window_DeleteDoomed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return bDispatched || bPainted;
}

void Wait(int iMs)
{
    QTimer alarm;
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.start(iMs);
    // The alarm is an event too, so it ends the sleep when nothing else does.
    if (CountWaiting() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

void Queue_Post(const MSG& msg)
{
    if (!msg.hwnd)
        return;
    const std::scoped_lock lock(queueLock);
    // If timer 3 of a window fires twice before its tick is taken, one WM_TIMER waits, not two.
    const auto isSameTick = [&](const MSG& other) {
        return other.message == WM_TIMER && other.hwnd == msg.hwnd && other.wParam == msg.wParam;
    };
    if (msg.message != WM_TIMER || std::ranges::none_of(queue, isSameTick))
        queue.push_back(msg);
}

std::vector<HWND>& Queue_ModalStack()
{
    return modalStack;
}

// Climbs to the window directly inside the frame and compares handles. With dialog 5 topmost, a
// button in chat 9 is accepted and one in screen 3 is refused, unless that screen has
// bAboveScreens.
bool Queue_AcceptsInput(const CWnd* pWindow)
{
    if (modalStack.empty())
        return true;
    // Handles rise with time: whatever was opened since the modal dialog, such as the chat, works beside it.
    while (pWindow && pWindow->GetParent() && pWindow->GetParent()->GetParent())
        pWindow = pWindow->GetParent();
    const Peer* pPeer = UiAccess::PeerOf(pWindow);
    return pPeer && (pPeer->bAboveScreens || pPeer->hwnd >= modalStack.back());
}

void Queue_RunModalIdle()
{
    if (modalIdle)
        modalIdle();
}

void Queue_ClearQuit()
{
    bQuitting = false;
}

void Ui_PostMessage(HWND hwnd, int iMessage, WPARAM wParam, LPARAM lParam)
{
    Queue_Post({hwnd, iMessage, wParam, lParam});
    if (hwnd && qApp)
        QAbstractEventDispatcher::instance(qApp->thread())->wakeUp();
}

bool Ui_PumpMessages(int iWaitMs)
{
    // The order matters: the driver's step is tried when a pass found nothing to do, and the sleep
    // follows if that returns false too.
    if (qApp && !HandleWaiting() && !bQuitting && !Driver_RunStep() && iWaitMs > 0) {
        Wait(iWaitMs);
        HandleWaiting();
    }
    return !bQuitting;
}

void Ui_SetModalIdle(std::function<void()> idle)
{
    modalIdle = std::move(idle);
}

void Ui_FlushInput()
{
    // Lets Qt deliver what it still holds, so that input posted from it is dropped as well.
    if (qApp)
        QCoreApplication::processEvents();
    const std::scoped_lock lock(queueLock);
    std::erase_if(queue, [](const MSG& msg) { return IsInput(msg) && msg.message != WM_MOUSELEAVE; });
}

void Ui_PostQuit()
{
    bQuitting = true;
}

bool Ui_IsQuitting()
{
    return bQuitting;
}
