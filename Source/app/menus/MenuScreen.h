// The screen behind all others: the current menu's picture and its columns of buttons.
#pragma once

#include "app/menus/Menus.h"
#include "platform/ui/Dialog.h"

class CMenuButton;

class CMenu_Dialog : public CDialog {
public:
    CMenu_Dialog();
    ~CMenu_Dialog() override;

    void SetMenu(const ShellMenu& menu);

    /// One step of the buttons' highlights.
    void Animate();

    bool PreTranslateMessage(const MSG& msg) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnPaint(CDC& dc) override;
    void OnCommand(int iId, Notification notification) override;
    void MoveFocus(int iColumns, int iRows);

    const ShellMenu* pMenu = nullptr;
    std::vector<std::unique_ptr<CMenuButton>> buttons;
};
