// The window system: start-up, the message queue, the main frame with its menus and the game's picture.
// Everything here belongs to the main thread, except Ui_PostMessage.
#pragma once

#include "platform/ui/Window.h"

/// Connects to the display; false when there is none. Harmless when already started. Either way the driver's steps
/// left from before are dropped: they were meant for the windows of an earlier start.
bool Ui_Start();

/// Starts without a display, for drawing on pictures only.
void Ui_StartOffscreen();

bool Ui_IsStarted();

/// Destroys the frame and disconnects.
void Ui_Stop();

/// Safe from any thread. A message for a window that has gone is dropped.
void Ui_PostMessage(HWND hwnd, int iMessage, WPARAM wParam = 0, LPARAM lParam = 0);

/// Handles all input, messages and painting that is waiting. When there is none, first sleeps for at most `iWaitMs`
/// or until some arrives. False once the program is quitting.
bool Ui_PumpMessages(int iWaitMs = 0);

/// Runs on every pass of a modal loop, which lasts at most 50 ms: for work that must go on behind a modal screen.
void Ui_SetModalIdle(std::function<void()> idle);

/// Drops the keyboard and mouse input that is waiting.
void Ui_FlushInput();

/// Ends every modal loop, and then the main loop.
void Ui_PostQuit();
bool Ui_IsQuitting();

bool Ui_IsKeyDown(int iKey);

/// Whether the key went down since the last time this was asked for it: a tap that a loop polling
/// Ui_IsKeyDown between two of its steps would miss.
bool Ui_TakeKeyPress(int iKey);

void Ui_ShowCursor(bool bShow);

/// Shows the wait cursor while it lives.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

/// Whether a wait cursor is up.
bool Ui_IsWaitCursorShown();

/// An item without text is a separator; one with items opens them. '&' marks the mnemonic, and what follows
/// a tab is shown at the right.
struct MenuEntry {
    std::string text;
    int iId = 0;
    bool bEnabled = true;
    bool bChecked = false;
    std::vector<MenuEntry> items;
    bool bRadio = false;   ///< Checked with a dot.
    bool bDefault = false; ///< Bold.
    CBitmap picture;
};

/// Shows a menu at a point of the frame and waits; returns the chosen id, or 0.
int Ui_TrackPopupMenu(const std::vector<MenuEntry>& items, CPoint point);

/// The program's one window. Its client area is 800 x 600 and holds every dialog; closing it sends WM_CLOSE.
class CFrameWnd : public CWnd {
public:
    ~CFrameWnd() override;

    /// Creates the window, hidden.
    void Create(std::string_view title);
    void Show();

    /// Choices arrive as WM_COMMAND. No items, no bar.
    void SetMenuBar(const std::vector<MenuEntry>& menus);
    void EnableMenuBar(bool bEnable);

    /// A borderless window over the whole screen; the desktop's mode is never changed.
    void SetFullScreen(bool bFullScreen);
};

/// The frame, or null.
CFrameWnd* Ui_GetFrame();

enum PictureFormat { PICTURE_RGB565, PICTURE_XRGB8888 };

/// Shows a rendered picture (rows from the top, without padding), scaled into the whole window, in place of the
/// frame's own picture and menu bar; the frame's children stay above it. Mouse points are still 800 x 600.
/// Does nothing without a frame.
void Ui_PresentPicture(const void* pPixels, int iWidth, int iHeight, PictureFormat format);

/// Back to the frame's own picture.
void Ui_EndPictures();
