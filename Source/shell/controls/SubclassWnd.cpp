/*
 * Keeps a linked list of hooks for each hooked window, newest first. HookWndProc gives a message
 * to the first, and the base WindowProc hands it down until the window gets it.
 */
#include "shell/controls/SubclassWnd.h"

#include <map>
#include <utility>

namespace {

/// Never destroyed, since static hooks may outlive every other static.
std::map<const CWnd*, CSubclassWnd*>& firstHooks = *new std::map<const CWnd*, CSubclassWnd*>;

} // namespace

void CSubclassWnd::HookWindow(CWnd* pWindow)
{
    if (pHooked)
        Unhook();
    if (!pWindow || !pWindow->IsWindow())
        return;
    pHooked = pWindow;
    pNext = std::exchange(firstHooks[pWindow], this);
    pWindow->SetHook(HookWndProc);
}

void CSubclassWnd::Unhook()
{
    // Walks the links, not the hooks, so the first and a later one come out alike.
    CSubclassWnd** ppLink = &firstHooks[pHooked];
    while (*ppLink != this)
        ppLink = &(*ppLink)->pNext;
    *ppLink = std::exchange(pNext, nullptr);
    if (!firstHooks[pHooked]) {
        firstHooks.erase(pHooked);
        pHooked->SetHook(nullptr);
    }
    pHooked = nullptr;
}

LRESULT CSubclassWnd::WindowProc(const MSG& msg)
{
    if (pNext)
        return pNext->WindowProc(msg);
    CWnd* pWindow = CWnd::FromHandle(msg.hwnd);
    return pWindow ? pWindow->WindowProc(msg) : 0;
}

LRESULT CSubclassWnd::HookWndProc(const MSG& msg)
{
    const CWnd* pWindow = CWnd::FromHandle(msg.hwnd);
    const LRESULT result = firstHooks.at(pWindow)->WindowProc(msg);
    // Unhook erases the map entry along with the last hook, which ends this loop.
    while (msg.message == WM_DESTROY && firstHooks.contains(pWindow))
        firstHooks[pWindow]->Unhook();
    return result;
}
