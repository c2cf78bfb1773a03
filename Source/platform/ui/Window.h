// A window: a rectangle with a retained picture that receives messages. A plain CWnd is a canvas to draw on.
// Every operation is harmless while the window is not created.
#pragma once

#include "platform/ui/Drawing.h"
#include "platform/ui/Messages.h"

#include <functional>

struct Peer;

enum ScrollBar { SB_HORZ, SB_VERT };

constexpr int SCROLL_BAR_THICKNESS = 14;

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    /// Creates a canvas inside a parent.
    void CreateChild(CWnd* pParent, const CRect& rect, int iId = 0);

    /// Takes over a control of the parent's layout; false when there is none with this id.
    bool SubclassDlgItem(int iId, CWnd* pParent);

    void DestroyWindow();

    static CWnd* FromHandle(HWND hwnd);
    HWND GetSafeHwnd() const;
    bool IsWindow() const { return pPeer != nullptr; }
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    CWnd* GetDlgItem(int iId) const;

    /// In the order of their creation.
    std::vector<CWnd*> GetChildren() const;

    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;
    void SetFont(const CFont& font);
    CFont GetFont() const;

    /// The ControlStyle bits and the ControlKind of a control made from a layout row.
    int GetStyle() const;
    int GetControlKind() const;

    void ShowWindow(bool bShow);
    bool IsWindowVisible() const;
    void EnableWindow(bool bEnable);
    bool IsWindowEnabled() const;
    void BringToTop();

    /// A window of the frame that stays above the screens opened after it, and takes input beside them.
    void KeepAboveScreens();

    /// The mouse acts on what lies beneath, as for a dragged picture.
    void IgnoreMouse();
    void SetHandCursor(bool bHand);

    /// Returns the window that had the focus.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    bool HasFocus() const { return GetFocus() == this; }

    /// In the parent.
    void MoveWindow(const CRect& rect);
    CRect GetWindowRect() const;

    /// Without the scroll bars.
    CRect GetClientRect() const;
    CPoint ClientToFrame(CPoint point) const;
    CPoint FrameToClient(CPoint point) const;

    /// A canvas shows a scroll bar while its contents are larger than a page; the units are the caller's.
    void SetScrollRange(ScrollBar bar, int iTotal, int iPage, int iStep = 1);
    void SetScrollPos(ScrollBar bar, int iPosition);
    int GetScrollPos(ScrollBar bar) const;

    /// Asks for WM_PAINT once the queue is empty.
    void Invalidate();

    /// Paints at once, if that was asked for.
    void UpdateWindow();
    void RedrawWindow();

    void SetTimer(int iId, int iMs);
    void KillTimer(int iId);

    LRESULT SendMessage(int iMessage, WPARAM wParam = 0, LPARAM lParam = 0);
    void PostMessage(int iMessage, WPARAM wParam = 0, LPARAM lParam = 0);

    /// Posts WM_COMMAND with this control's id to its parent.
    void NotifyParent(Notification notification);

    /// The message map. A later entry replaces an earlier one.
    void MapCommand(int iId, Notification notification, std::function<void()> handler);
    void MapMessage(int iMessage, std::function<void(WPARAM, LPARAM)> handler);

    /// Every message goes to the hook in place of WindowProc, until the hook is null again.
    using Hook = LRESULT (*)(const MSG& msg);
    void SetHook(Hook hook);

    /// Sees the key messages of this window and all inside it first; true consumes the key.
    virtual bool PreTranslateMessage(const MSG&) { return false; }

    /// Runs the message map, or else the handlers below.
    virtual LRESULT WindowProc(const MSG& msg);

protected:
    virtual void PreSubclassWindow() {}
    virtual void OnPaint(CDC&) {}
    virtual void OnSize() {}
    virtual void OnScroll(ScrollBar) { Invalidate(); }
    virtual void OnTimer(int /*iId*/) {}
    virtual void OnFocusChanged(bool /*bFocused*/) {}
    virtual void OnClose() { DestroyWindow(); }
    virtual void OnDestroy() {}

    /// After the window has gone. A modeless screen that owns itself calls DeleteLater here.
    virtual void PostNcDestroy() {}

    /// A command that the message map lacks.
    virtual void OnCommand(int /*iId*/, Notification) {}

    /// True keeps the key from the control's own handling.
    virtual bool OnKeyDown(int /*iKey*/) { return false; }

    /// While a button is held, the window where it was pressed gets the mouse, inside it or not.
    virtual void OnMouseMove(CPoint, bool /*bLeftHeld*/) {}
    virtual void OnMouseLeave() {}
    virtual void OnMouseWheel(int /*iNotches*/) {}
    virtual void OnLButtonDown(CPoint) {}
    virtual void OnLButtonUp(CPoint) {}
    virtual void OnLButtonDblClk(CPoint) {}
    virtual void OnRButtonDown(CPoint) {}
    virtual void OnRButtonUp(CPoint) {}

    /// Deletes this object, which was made with new, once no handler is running.
    void DeleteLater();

private:
    friend struct UiAccess;
    struct MessageMap;

    bool RunMessageMap(const MSG& msg);

    std::unique_ptr<Peer> pPeer;
    std::unique_ptr<MessageMap> pMap;
};
