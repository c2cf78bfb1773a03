/*
 * Ties each CWnd to a Qt widget through its Peer and turns messages into calls of handlers.
 * UiAccess::Attach gives a window its handle and enters it in a shared table, where posted
 * messages and timer ticks look it up again. Deliver passes a message to the hook or to
 * WindowProc, which tries the message map before the virtual handlers. Canvases draw into a
 * retained surface: Invalidate marks it, the pump sends WM_PAINT, and the widget copies the
 * picture to the display. DestroyWindow undoes the attachment at once, while objects put on the
 * doomed list are deleted later, when no handler is running. The table has no lock, so all this
 * must stay on the main thread.
 */
#include "platform/ui/Window.h"

#include "platform/ui/Internal.h"
#include "platform/ui/Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

// Belongs to the CWnd and not to its Peer, so handlers can be mapped before the window is created
// and remain after it is destroyed. Commands are keyed by control id and notification.
struct CWnd::MessageMap {
    std::map<std::pair<WPARAM, LPARAM>, std::function<void()>> commands;
    std::map<int, std::function<void(WPARAM, LPARAM)>> messages;
    Hook hook = nullptr;
};

namespace {

constexpr const char* HANDLE_PROPERTY = "hwnd";

// `hLast` only counts up, so a message left over for a destroyed window finds no entry instead of
// reaching a newer window. `iRunningHandlers` is the depth of nested Deliver calls; objects in
// `doomed` wait until it is 0.
struct WindowTable {
    std::map<HWND, CWnd*> byHandle;
    std::vector<CWnd*> doomed;
    HWND hLast = 0;
    int iRunningHandlers = 0;
};

/// Never destroyed, since static windows may outlive every other static.
WindowTable& table = *new WindowTable;

/// Shows a window's retained picture.
class Canvas : public QWidget {
public:
    Canvas(std::shared_ptr<Surface> pPicture, bool bIsFrame) : pSurface(std::move(pPicture)), bFrame(bIsFrame)
    {
        // Without tracking, Qt reports mouse moves only while a button is held.
        setMouseTracking(true);
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        // While a presented picture is showing, the frame's canvas must not paint its own over it.
        if (!bFrame || !Frame_ShowsPicture())
            QPainter(this).drawImage(0, 0, pSurface->image);
    }

    std::shared_ptr<Surface> pSurface;
    bool bFrame;
};

// Asks isHidden rather than isVisible, so that a bar still takes its space while a parent of the
// window is hidden.
bool ShowsBar(const Peer& peer, ScrollBar bar)
{
    return peer.apScrollBars[bar] && !peer.apScrollBars[bar]->isHidden();
}

// `client` must already exclude the bars. A 200 x 100 window showing both has a client area of 186
// x 86: the horizontal bar lies at y = 86, the vertical one at x = 186, and the corner between
// them stays empty.
void PlaceScrollBars(const Peer& peer, const CRect& client)
{
    if (QScrollBar* pBar = peer.apScrollBars[SB_HORZ])
        pBar->setGeometry(0, client.bottom, client.right, SCROLL_BAR_THICKNESS);
    if (QScrollBar* pBar = peer.apScrollBars[SB_VERT])
        pBar->setGeometry(client.right, 0, SCROLL_BAR_THICKNESS, client.bottom);
}

// Keeps the image at the display's real pixels: at a scale of 1.5, a 100 x 40 widget gets 150 x 60
// pixels, still drawn in 100 x 40 units. A new image is transparent and the old picture is lost,
// so the window has to be painted again afterwards; an unchanged size keeps the picture.
void FitSurface(const Peer& peer)
{
    const qreal scale = qApp->devicePixelRatio();
    const QSize size = peer.pWidget->size() * scale;
    if (!peer.pSurface || peer.pSurface->image.size() == size)
        return;
    peer.pSurface->image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    peer.pSurface->image.setDevicePixelRatio(scale);
    peer.pSurface->image.fill(Qt::transparent);
}

} // namespace

Peer& UiAccess::Attach(CWnd& window, CWnd* pParent, QWidget* pWidget, const CRect& rect, int iId)
{
    // An object can be created again: its earlier window, if there is one, goes first.
    window.DestroyWindow();
    window.pPeer = std::make_unique<Peer>();
    Peer& peer = *window.pPeer;
    peer.hwnd = ++table.hLast;
    peer.iId = iId;
    table.byHandle[peer.hwnd] = &window;

    // No widget means a canvas, and a canvas without a parent is taken for the frame.
    if (!pWidget) {
        peer.pSurface = std::make_shared<Surface>();
        peer.pSurface->pShownIn = pWidget = new Canvas(peer.pSurface, pParent == nullptr);
        peer.bDirty = true;
    }
    peer.pWidget = pWidget;
    pWidget->setProperty(HANDLE_PROPERTY, peer.hwnd);
    if (Peer* pParentPeer = PeerOf(pParent)) {
        peer.hParent = pParentPeer->hwnd;
        pParentPeer->children.push_back(peer.hwnd);
        pWidget->setParent(pParentPeer->pWidget);
    }
    // Comes after setParent, since the rectangle is relative to the parent, and before FitSurface,
    // which reads the widget's size.
    pWidget->setGeometry(ToQt(rect));
    FitSurface(peer);
    return peer;
}

// The count covers the whole call, including any messages pumped inside it, so a window whose
// handler closes it is not deleted under that handler.
LRESULT UiAccess::Deliver(CWnd& window, const MSG& msg)
{
    ++table.iRunningHandlers;
    const LRESULT result = window.pMap->hook ? window.pMap->hook(msg) : window.WindowProc(msg);
    --table.iRunningHandlers;
    return result;
}

// Climbs to the nearest widget that carries a handle, since Qt's composite controls have inner
// widgets without one, such as the edit field of a combo box.
CWnd* Window_FromWidget(const QWidget* pWidget)
{
    for (; pWidget; pWidget = pWidget->parentWidget())
        if (const QVariant handle = pWidget->property(HANDLE_PROPERTY); handle.isValid())
            return CWnd::FromHandle(handle.toUInt());
    return nullptr;
}

bool Window_PaintDirty()
{
    // Handles are gathered first, because a paint handler may create or destroy windows and so
    // change the table during the loop. A hidden window stays dirty until it is visible.
    std::vector<HWND> dirty;
    for (const auto& [hwnd, pWindow] : table.byHandle)
        if (UiAccess::PeerOf(pWindow)->bDirty && pWindow->IsWindowVisible())
            dirty.push_back(hwnd);
    for (const HWND hwnd : dirty)
        if (CWnd* pWindow = CWnd::FromHandle(hwnd))
            pWindow->UpdateWindow();
    return !dirty.empty();
}

// The destructor takes the object out of `doomed`, which is what moves this loop on. Called from a
// pump inside a handler, it deletes nothing and leaves the work to an outer pass.
void Window_DeleteDoomed()
{
    while (table.iRunningHandlers == 0 && !table.doomed.empty())
        delete table.doomed.back();
}

CWnd::CWnd() : pMap(std::make_unique<MessageMap>()) {}

CWnd::~CWnd()
{
    // By now the derived part is gone, so the virtual handlers that this reaches are CWnd's own;
    // an override of OnDestroy or PostNcDestroy runs only if the window was destroyed earlier.
    DestroyWindow();
    std::erase(table.doomed, this);
}

void CWnd::CreateChild(CWnd* pParent, const CRect& rect, int iId)
{
    if (!pParent || !pParent->IsWindow())
        return;
    UiAccess::Attach(*this, pParent, nullptr, rect, iId).pWidget->show();
    PreSubclassWindow();
}

// Moves the control's Peer into this object, so the handle, widget, children, font and timers
// carry on. The former object remains without a window, and its message map is not taken along.
// Returns true without any change when this object already is that control.
bool CWnd::SubclassDlgItem(int iId, CWnd* pParent)
{
    CWnd* pControl = pParent ? pParent->GetDlgItem(iId) : nullptr;
    if (!pControl || pControl == this)
        return pControl != nullptr;
    DestroyWindow();
    pPeer = std::move(pControl->pPeer);
    // Messages already queued for the handle now reach this object.
    table.byHandle[pPeer->hwnd] = this;
    PreSubclassWindow();
    Invalidate();
    return true;
}

void CWnd::DestroyWindow()
{
    // The flag stops a second entry, as when a WM_DESTROY handler calls DestroyWindow itself.
    if (!pPeer || std::exchange(pPeer->bDestroying, true))
        return;
    // Sent while the handle, the widget and the children still exist, so OnDestroy can read the
    // controls.
    SendMessage(WM_DESTROY);
    // Noted before the children go, since hiding a widget takes the focus away from it.
    const bool bHadFocus = pPeer->pWidget && pPeer->pWidget->isAncestorOf(QApplication::focusWidget());
    // Runs over a copy, because each child erases itself from the parent's list as it goes.
    for (const HWND hChild : std::vector(pPeer->children))
        if (CWnd* pChild = FromHandle(hChild))
            pChild->DestroyWindow();

    CWnd* pParent = GetParent();
    if (pParent)
        std::erase(pParent->pPeer->children, pPeer->hwnd);
    table.byHandle.erase(pPeer->hwnd);
    // The controls' objects may have handlers running.
    for (std::unique_ptr<CWnd>& pControl : pPeer->ownedChildren)
        table.doomed.push_back(pControl.release());
    if (pPeer->pWidget) {
        pPeer->pWidget->hide();
        // Deletion is put off because this call may come from inside one of the widget's own
        // events. The timers and scroll bars are its Qt children and go with it.
        pPeer->pWidget->deleteLater();
    }
    pPeer.reset();
    if (bHadFocus && pParent)
        pParent->SetFocus();
    // Comes last, when IsWindow is already false, so that an override may hand the object to
    // DeleteLater.
    PostNcDestroy();
}

void CWnd::DeleteLater()
{
    // A second request must not enter the object twice, or the list would lead to a double delete.
    if (std::ranges::find(table.doomed, this) == table.doomed.end())
        table.doomed.push_back(this);
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    const auto it = table.byHandle.find(hwnd);
    return it == table.byHandle.end() ? nullptr : it->second;
}

HWND CWnd::GetSafeHwnd() const
{
    return pPeer ? pPeer->hwnd : 0;
}

int CWnd::GetDlgCtrlID() const
{
    return pPeer ? pPeer->iId : 0;
}

CWnd* CWnd::GetParent() const
{
    return pPeer ? FromHandle(pPeer->hParent) : nullptr;
}

CWnd* CWnd::GetDlgItem(int iId) const
{
    // Looks at direct children only; of several with the same id, the one created first wins.
    for (CWnd* pChild : GetChildren())
        if (pChild->GetDlgCtrlID() == iId)
            return pChild;
    return nullptr;
}

std::vector<CWnd*> CWnd::GetChildren() const
{
    std::vector<CWnd*> children;
    if (pPeer)
        std::ranges::transform(pPeer->children, std::back_inserter(children), FromHandle);
    return children;
}

void CWnd::SetWindowText(std::string_view text)
{
    if (!pPeer)
        return;
    pPeer->text = text;
    Invalidate();
    if (auto* pButton = WidgetOf<QAbstractButton>(this)) {
        // Qt would take a single '&' as a mnemonic, so "Save & Exit" is passed as "Save && Exit".
        // GetWindowText still returns the plain form, which the Peer keeps.
        pButton->setText(ToQt(text).replace('&', "&&"));
    } else if (auto* pView = WidgetOf<QTextEdit>(this)) {
        pView->setPlainText(ToQt(text));
    } else if (auto* pCombo = WidgetOf<QComboBox>(this)) {
        pCombo->setCurrentText(ToQt(text));
    } else if (auto* pEdit = WidgetOf<QLineEdit>(this)) {
        pEdit->setText(ToQt(text));
        // Sent, not posted: the parent's EN_CHANGE handler has run before this method returns.
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_COMMAND, pPeer->iId, EN_CHANGE);
    }
}

// Fields, text views and combo boxes are asked directly, since the user may have changed them
// after the Peer's text was stored.
std::string CWnd::GetWindowText() const
{
    if (auto* pEdit = WidgetOf<QLineEdit>(this))
        return pEdit->text().toStdString();
    if (auto* pView = WidgetOf<QTextEdit>(this))
        return pView->toPlainText().toStdString();
    if (auto* pCombo = WidgetOf<QComboBox>(this))
        return pCombo->currentText().toStdString();
    return pPeer ? pPeer->text : "";
}

void CWnd::SetFont(const CFont& font)
{
    if (!pPeer)
        return;
    pPeer->font = font;
    // A canvas has no use for the widget's font.
    if (!pPeer->pSurface)
        pPeer->pWidget->setFont(ToQt(font));
    Invalidate();
}

CFont CWnd::GetFont() const
{
    return pPeer ? pPeer->font : CFont{};
}

void CWnd::ShowWindow(bool bShow)
{
    if (pPeer)
        pPeer->pWidget->setVisible(bShow);
}

bool CWnd::IsWindowVisible() const
{
    // Measured up to the top level, so a window counts as visible while the frame itself is still
    // hidden and can be painted before it is shown.
    return pPeer && pPeer->pWidget->isVisibleTo(Frame_TopLevel());
}

void CWnd::EnableWindow(bool bEnable)
{
    if (!pPeer || bEnable == IsWindowEnabled())
        return;
    // Has to precede the disabling, after which Qt would choose the next holder of the focus
    // itself.
    if (!bEnable && HasFocus() && GetParent())
        GetParent()->SetFocus();
    pPeer->pWidget->setEnabled(bEnable);
    Invalidate();
}

bool CWnd::IsWindowEnabled() const
{
    // This attribute records a window's own setting, so a control in a disabled dialog still
    // answers true.
    return pPeer && !pPeer->pWidget->testAttribute(Qt::WA_ForceDisabled);
}

void CWnd::BringToTop()
{
    if (pPeer)
        pPeer->pWidget->raise();
}

int CWnd::GetStyle() const
{
    return pPeer ? pPeer->iStyle : 0;
}

int CWnd::GetControlKind() const
{
    return pPeer ? pPeer->kind : CONTROL_CANVAS;
}

void CWnd::KeepAboveScreens()
{
    if (!pPeer)
        return;
    pPeer->bAboveScreens = true;
    pPeer->pWidget->raise();
    // The raise above may have covered a message box, so the boxes are lifted over it again.
    Window_RaiseMessageBoxes();
}

// True when the topmost modal window is a box over everything, has the focus, and `pWindow` lies
// outside it. Chat 15, opened after box 12, passes Queue_AcceptsInput by its handle, yet this
// keeps it from taking the keyboard. Once the focus is elsewhere, the box no longer holds it.
bool Window_KeyboardHeldByBox(const CWnd* pWindow)
{
    const std::vector<HWND>& modal = Queue_ModalStack();
    const CWnd* pBox = modal.empty() ? nullptr : CWnd::FromHandle(modal.back());
    const Peer* pBoxPeer = UiAccess::PeerOf(pBox);
    if (!pBoxPeer || !pBoxPeer->bOverEverything)
        return false;
    const auto screenOf = [](const CWnd* pChild) {
        while (pChild && pChild->GetParent() && pChild->GetParent()->GetParent())
            pChild = pChild->GetParent();
        return pChild;
    };
    const CWnd* pFocus = CWnd::GetFocus();
    return pFocus && screenOf(pFocus) == pBox && screenOf(pWindow) != pBox;
}

void Window_RaiseMessageBoxes()
{
    // Goes from the oldest to the newest, so the newest box ends on top.
    for (const HWND hwnd : Queue_ModalStack())
        if (const Peer* pPeer = UiAccess::PeerOf(CWnd::FromHandle(hwnd)); pPeer && pPeer->bOverEverything)
            pPeer->pWidget->raise();
}

void CWnd::IgnoreMouse()
{
    if (pPeer)
        pPeer->pWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CWnd::SetHandCursor(bool bHand)
{
    if (pPeer)
        pPeer->pWidget->setCursor(bHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Returns the earlier holder even when the focus is refused and nothing changes.
CWnd* CWnd::SetFocus()
{
    CWnd* pEarlier = GetFocus();
    if (pPeer && Queue_AcceptsInput(this) && !Window_KeyboardHeldByBox(this))
        pPeer->pWidget->setFocus();
    return pEarlier;
}

CWnd* CWnd::GetFocus()
{
    // The top level remembers its focus widget while another program is active, so the answer does
    // not depend on activation.
    return Frame_TopLevel() ? Window_FromWidget(Frame_TopLevel()->focusWidget()) : nullptr;
}

void CWnd::MoveWindow(const CRect& rect)
{
    if (!pPeer)
        return;
    const bool bResized = pPeer->pWidget->size() != ToQt(rect).size();
    pPeer->pWidget->setGeometry(ToQt(rect));
    // A mere move keeps the picture and sends no WM_SIZE.
    if (!bResized)
        return;
    FitSurface(*pPeer);
    PlaceScrollBars(*pPeer, GetClientRect());
    Invalidate();
    // Sent last, so that OnSize finds the new client area, surface and scroll bars in place.
    SendMessage(WM_SIZE);
}

CRect CWnd::GetWindowRect() const
{
    const QRect rect = pPeer ? pPeer->pWidget->geometry() : QRect();
    return Box(rect.x(), rect.y(), rect.width(), rect.height());
}

CRect CWnd::GetClientRect() const
{
    if (!pPeer)
        return {};
    return {0, 0, pPeer->pWidget->width() - (ShowsBar(*pPeer, SB_VERT) ? SCROLL_BAR_THICKNESS : 0),
            pPeer->pWidget->height() - (ShowsBar(*pPeer, SB_HORZ) ? SCROLL_BAR_THICKNESS : 0)};
}

// Adds up positions through the parents; the frame's own place on the desktop is left out. Point
// (1, 1) of a button at (10, 20) in a dialog at (100, 50) becomes (111, 71).
CPoint CWnd::ClientToFrame(CPoint point) const
{
    const CWnd* pParent = GetParent();
    const CRect rect = GetWindowRect();
    return pParent ? pParent->ClientToFrame({point.x + rect.left, point.y + rect.top}) : point;
}

CPoint CWnd::FrameToClient(CPoint point) const
{
    const CPoint origin = ClientToFrame({});
    return {point.x - origin.x, point.y - origin.y};
}

void CWnd::SetScrollRange(ScrollBar bar, int iTotal, int iPage, int iStep)
{
    if (!pPeer)
        return;
    QScrollBar*& pBar = pPeer->apScrollBars[bar];
    if (!pBar) {
        pBar = new QScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, pPeer->pWidget);
        pBar->setContextMenuPolicy(Qt::NoContextMenu);
        // Captures the handle and not the object, so the bar keeps working after SubclassDlgItem
        // has moved the Peer.
        QObject::connect(pBar, &QScrollBar::valueChanged,
                         [hwnd = pPeer->hwnd, bar] { Ui_PostMessage(hwnd, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL); });
    }
    // The position is that of the first visible unit: a total of 500 with a page of 200 gives 0 to
    // 300. If everything fits, the range is 0 to 0 and the bar is hidden.
    pBar->setRange(0, std::max(0, iTotal - iPage));
    pBar->setPageStep(iPage);
    pBar->setSingleStep(iStep);
    pBar->setVisible(iTotal > iPage);
    // Must follow setVisible, since GetClientRect takes off only the bars that are shown.
    PlaceScrollBars(*pPeer, GetClientRect());
}

void CWnd::SetScrollPos(ScrollBar bar, int iPosition)
{
    if (pPeer && pPeer->apScrollBars[bar])
        pPeer->apScrollBars[bar]->setValue(iPosition);
}

int CWnd::GetScrollPos(ScrollBar bar) const
{
    return pPeer && pPeer->apScrollBars[bar] ? pPeer->apScrollBars[bar]->value() : 0;
}

void CWnd::Invalidate()
{
    if (pPeer && pPeer->pSurface)
        pPeer->bDirty = true;
}

void CWnd::UpdateWindow()
{
    if (pPeer && pPeer->bDirty)
        SendMessage(WM_PAINT);
}

void CWnd::RedrawWindow()
{
    Invalidate();
    UpdateWindow();
}

// Setting a running timer again restarts it with the new interval. Ticks go through the queue, so
// OnTimer runs from the pump and not inside Qt's event.
void CWnd::SetTimer(int iId, int iMs)
{
    if (!pPeer)
        return;
    QTimer*& pTimer = pPeer->timers[iId];
    if (!pTimer) {
        pTimer = new QTimer(pPeer->pWidget);
        QObject::connect(pTimer, &QTimer::timeout, [hwnd = pPeer->hwnd, iId] { Ui_PostMessage(hwnd, WM_TIMER, iId); });
    }
    pTimer->start(iMs);
}

void CWnd::KillTimer(int iId)
{
    // Checks first, because operator[] would insert a null timer for an unknown id.
    if (pPeer && pPeer->timers.contains(iId))
        pPeer->timers[iId]->stop();
}

LRESULT CWnd::SendMessage(int iMessage, WPARAM wParam, LPARAM lParam)
{
    if (!pPeer)
        return 0;
    // Cleared before painting, so that an Invalidate made inside OnPaint asks for another paint
    // instead of being lost.
    if (iMessage == WM_PAINT)
        pPeer->bDirty = false;
    return UiAccess::Deliver(*this, {pPeer->hwnd, iMessage, wParam, lParam});
}

void CWnd::PostMessage(int iMessage, WPARAM wParam, LPARAM lParam)
{
    // Kept as a mark rather than a message, so many requests lead to one paint.
    if (iMessage == WM_PAINT)
        Invalidate();
    else
        Ui_PostMessage(GetSafeHwnd(), iMessage, wParam, lParam);
}

// Posted, so the parent's handler runs after the control has finished its own event.
void CWnd::NotifyParent(Notification notification)
{
    if (pPeer)
        Ui_PostMessage(pPeer->hParent, WM_COMMAND, pPeer->iId, notification);
}

void CWnd::MapCommand(int iId, Notification notification, std::function<void()> handler)
{
    pMap->commands[{iId, notification}] = std::move(handler);
}

void CWnd::MapMessage(int iMessage, std::function<void(WPARAM, LPARAM)> handler)
{
    pMap->messages[iMessage] = std::move(handler);
}

void CWnd::SetHook(Hook hook)
{
    pMap->hook = hook;
}

// An entry for the message itself goes before the commands, so mapping WM_COMMAND with MapMessage
// hides all entries made by MapCommand.
bool CWnd::RunMessageMap(const MSG& msg)
{
    // Handlers are copied, since one may replace itself.
    if (const auto it = pMap->messages.find(msg.message); it != pMap->messages.end()) {
        const auto handler = it->second;
        handler(msg.wParam, msg.lParam);
        return true;
    }
    const auto it = pMap->commands.find({msg.wParam, msg.lParam});
    // The key holds two bare numbers, so the message must be checked too: a WM_KEYDOWN with wParam
    // 13 and lParam 0 would otherwise match a click on control 13.
    if (msg.message != WM_COMMAND || it == pMap->commands.end())
        return false;
    const auto handler = it->second;
    handler();
    return true;
}

LRESULT CWnd::WindowProc(const MSG& msg)
{
    // A mapped message never reaches its virtual handler, and the 1 means that a mapped WM_KEYDOWN
    // counts as consumed.
    if (RunMessageMap(msg))
        return 1;
    const int iValue = static_cast<int>(msg.wParam);
    switch (msg.message) {
    case WM_PAINT: {
        CDC dc(this);
        OnPaint(dc);
        break;
    }
    case WM_TIMER:
        // A tick may still be queued when its timer is killed.
        if (pPeer && pPeer->timers.contains(iValue) && pPeer->timers[iValue]->isActive())
            OnTimer(iValue);
        break;
    case WM_CLOSE: OnClose(); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_SIZE: OnSize(); break;
    case WM_COMMAND: OnCommand(iValue, static_cast<Notification>(msg.lParam)); break;
    case WM_SETFOCUS: OnFocusChanged(true); break;
    case WM_KILLFOCUS: OnFocusChanged(false); break;
    case WM_HSCROLL: OnScroll(SB_HORZ); break;
    case WM_VSCROLL: OnScroll(SB_VERT); break;
    case WM_KEYDOWN: return OnKeyDown(iValue);
    case WM_MOUSEMOVE: OnMouseMove(msg.point, iValue != 0); break;
    case WM_MOUSELEAVE: OnMouseLeave(); break;
    case WM_MOUSEWHEEL: OnMouseWheel(iValue); break;
    case WM_LBUTTONDOWN: OnLButtonDown(msg.point); break;
    case WM_LBUTTONUP: OnLButtonUp(msg.point); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(msg.point); break;
    case WM_RBUTTONDOWN: OnRButtonDown(msg.point); break;
    case WM_RBUTTONUP: OnRButtonUp(msg.point); break;
    }
    return 0;
}
