// The main window: shows the front end's menu, and passes keys and the mouse on to a running game.
#pragma once

#include "app/menus/MenuScreen.h"
#include "platform/ui/Ui.h"

class CMainFrame : public CFrameWnd {
public:
    /// Null before start-up.
    static CMainFrame* Get();

    /// Builds the menu's buttons and the menu bar.
    void SetMenu(const ShellMenu& menu);
    void ShowMenu(bool bShow);
    void RepaintMenu();

    bool PreTranslateMessage(const MSG& msg) override;
    LRESULT WindowProc(const MSG& msg) override;

private:
    void OnPaint(CDC& dc) override;
    void OnTimer(int iId) override;
    void OnClose() override;
    void OnCommand(int iId, Notification notification) override;
    void OnGameInput(const MSG& msg);

    CMenu_Dialog menuScreen;
    bool bMenuShown = true;
};
