// The messages that windows receive, and the keys that they name.
#pragma once

#include "platform/ui/Geometry.h"

/// Names a window for as long as it lives and nothing afterwards; 0 is none.
using HWND = std::uint32_t;
using WPARAM = std::intptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

enum MessageId {
    WM_PAINT = 1,
    WM_CLOSE,
    WM_DESTROY,
    WM_SIZE,
    WM_TIMER,       ///< wParam: the timer's id.
    WM_COMMAND,     ///< wParam: the control's or menu item's id; lParam: a Notification.
    WM_ACTIVATEAPP, ///< wParam: whether the program has the keyboard now.
    WM_SETFOCUS,
    WM_KILLFOCUS,
    WM_HSCROLL,
    WM_VSCROLL,
    WM_INITMENUPOPUP, ///< Sent to the frame; wParam: the std::vector<MenuEntry> that a menu is about to be made of.

    WM_KEYDOWN, ///< wParam: a VirtualKey; lParam: 1 for an automatic repeat.
    WM_KEYUP,
    WM_SYSKEYDOWN, ///< With Alt held.
    WM_SYSKEYUP,
    WM_CHAR, ///< wParam: the character.

    WM_MOUSEMOVE, ///< wParam: 1 while the left button is held; `point`: in the window.
    WM_MOUSELEAVE,
    WM_MOUSEWHEEL, ///< wParam: notches away from the user.
    WM_LBUTTONDOWN,
    WM_LBUTTONUP,
    WM_LBUTTONDBLCLK, ///< Follows the second WM_LBUTTONDOWN.
    WM_RBUTTONDOWN,
    WM_RBUTTONUP,

    WM_USER = 0x400,
    WM_APP = 0x8000,
};

enum Notification {
    BN_CLICKED = 0, ///< Also a menu item.
    CBN_SELCHANGE,
    CBN_EDITCHANGE,
    CBN_DROPDOWN,
    LBN_SELCHANGE,
    LBN_DBLCLK,
    EN_CHANGE,
    EN_SETFOCUS,
    EN_KILLFOCUS,
    TBN_MOVED, ///< A slider or spin box.
    NM_CLICK,
};

enum CommandId { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

/// Letters (upper case), digits and the punctuation keys are their ASCII characters.
enum VirtualKey {
    VK_NONE = 0,
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_LEFT = 128,
    VK_UP,
    VK_RIGHT,
    VK_DOWN,
    VK_PRIOR,
    VK_NEXT,
    VK_HOME,
    VK_END,
    VK_INSERT,
    VK_DELETE,
    VK_PAUSE,
    VK_SHIFT,
    VK_CONTROL,
    VK_ALT,
    VK_NUMPAD0 = 160, ///< The other digits follow.
    VK_F1 = 176,      ///< The other function keys follow.
    VK_F4 = VK_F1 + 3,
    VK_F12 = VK_F1 + 11,
    NUM_VIRTUAL_KEYS = 256,
};

struct MSG {
    HWND hwnd = 0;
    int message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CPoint point;
};
