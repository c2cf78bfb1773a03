// What the files of the window layer share. Nothing outside this folder includes it.
#pragma once

#include "platform/ui/Controls.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <map>

class QMenuBar;
class QScrollBar;
class QTimer;

/// What a device context draws on: a picture, perhaps shown in a widget, or a page that a painter has open.
struct Surface {
    QImage image;
    QPointer<QWidget> pShownIn;
    QPainter* pPagePainter = nullptr;
};

/// The part of a CWnd that exists while its window does.
struct Peer {
    HWND hwnd = 0, hParent = 0;
    int iId = 0;
    ControlKind kind = CONTROL_CANVAS;
    int iStyle = 0;
    QPointer<QWidget> pWidget;
    std::shared_ptr<Surface> pSurface; ///< Null for the controls that draw themselves.
    QScrollBar* apScrollBars[2] = {};
    std::vector<HWND> children;
    std::vector<std::unique_ptr<CWnd>> ownedChildren;
    std::map<int, QTimer*> timers;
    std::string text;
    CFont font;
    bool bDirty = false;
    bool bDestroying = false;
    bool bAboveScreens = false;
    bool bOverEverything = false; ///< A message box: even the windows kept above the screens stay below it.
};

struct UiAccess {
    static Peer* PeerOf(const CWnd* pWindow) { return pWindow ? pWindow->pPeer.get() : nullptr; }
    static std::shared_ptr<Surface>& SurfaceOf(CBitmap& picture) { return picture.pSurface; }

    /// Gives a window its widget; with none, a canvas.
    static Peer& Attach(CWnd& window, CWnd* pParent, QWidget* pWidget, const CRect& rect, int iId);

    /// To the window's hook, or else its WindowProc.
    static LRESULT Deliver(CWnd& window, const MSG& msg);
};

template <class Widget = QWidget>
Widget* WidgetOf(const CWnd* pWindow)
{
    const Peer* pPeer = UiAccess::PeerOf(pWindow);
    return pPeer ? qobject_cast<Widget*>(pPeer->pWidget.data()) : nullptr;
}

/// The window that a widget is, or is a part of.
CWnd* Window_FromWidget(const QWidget* pWidget);

/// Paints the windows that asked for it; false when there were none.
bool Window_PaintDirty();

/// Puts the open message boxes back above everything, innermost uppermost.
void Window_RaiseMessageBoxes();

/// Whether the message box waiting for its answer holds the keyboard, and keeps it from this window: one that opens
/// behind the box, as the chat does for a line that arrives, must not take its Enter and Escape. A click elsewhere
/// still moves the focus.
bool Window_KeyboardHeldByBox(const CWnd* pWindow);

/// Deletes the objects that asked for it, unless a handler is running.
void Window_DeleteDoomed();

void Queue_Post(const MSG& msg);

/// The modal dialogs, the innermost last.
std::vector<HWND>& Queue_ModalStack();

/// Whether a window is not shut out by a modal dialog.
bool Queue_AcceptsInput(const CWnd* pWindow);
void Queue_RunModalIdle();
void Queue_ClearQuit();

/// Turns Qt's input events into messages from now on.
void Events_Install();
int Events_ToQtKey(int iKey);

/// Runs the next queued step of the driver; false when there is none to run now.
bool Driver_RunStep();

/// Forgets the steps not yet run.
void Driver_DropSteps();

QWidget* Frame_TopLevel();
QMenuBar* Frame_MenuBar();
bool Frame_ShowsPicture();
void Frame_UpdateMenuAndCursor();

/// A point of the top-level window in the frame's units.
CPoint Frame_MapFromTopLevel(QPoint point);

QFont ToQt(const CFont& font);

inline QColor ToQtColor(COLORREF color)
{
    return QColor(color & 0xff, color >> 8 & 0xff, color >> 16 & 0xff, 255 - static_cast<int>(color >> 24));
}

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QRect ToQt(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}
