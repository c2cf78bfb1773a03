// Three small windows: the about box, the fact sheet, and the cover that hides a change of display.
#pragma once

#include "shell/controls/ShellDialog.h"

/// The about box's button that starts the credits.
constexpr int IDC_ABOUT_CREDITS = 1613;

class CAbout_Dialog : public CShellDialog {
public:
    CAbout_Dialog();

private:
    void OnInitDialog() override;

    CColorStatic version;
};

class CDemoFactSheet_Dialog : public CShellDialog {
public:
    CDemoFactSheet_Dialog();

private:
    void OnInitDialog() override { SetButtonKind(IDOK, BUTTON_OK); }
};

/// Modeless; deletes itself.
class CBackdrop_Dialog : public CDialog {
public:
    CBackdrop_Dialog() : CDialog({FULL_SCREEN}) {}

private:
    void OnPaint(CDC& dc) override;
    void PostNcDestroy() override { DeleteLater(); }
};
