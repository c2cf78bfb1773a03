// Lets an object that is no window see, change or swallow the messages of one. The newest hook of a window comes first.
#pragma once

#include "platform/ui/Window.h"

class CSubclassWnd {
public:
    CSubclassWnd() = default;
    virtual ~CSubclassWnd() { HookWindow(nullptr); }
    CSubclassWnd(const CSubclassWnd&) = delete;
    CSubclassWnd& operator=(const CSubclassWnd&) = delete;

    /// Null unhooks, and so does the end of the window.
    void HookWindow(CWnd* pWindow);
    bool IsHooked() const { return pHooked != nullptr; }

protected:
    /// Passes the message on: to the next older hook, or to the window.
    virtual LRESULT WindowProc(const MSG& msg);

private:
    static LRESULT HookWndProc(const MSG& msg);
    void Unhook();

    CWnd* pHooked = nullptr;
    CSubclassWnd* pNext = nullptr;
};
