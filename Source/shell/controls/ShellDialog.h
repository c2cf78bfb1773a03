// What all screens share: a backdrop, picture buttons, and the rules for Alt+Tab, Alt+F4 and Escape.
//
//     constexpr ControlLayout CONTROLS[] = {{CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"}, ...};
//     CExample_Dialog::CExample_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "Example.bmp", ESCAPE_IGNORED) {}
//     void CExample_Dialog::OnInitDialog() { SetButtonKind(IDOK, BUTTON_OK); OnClick(IDC_X, [this] { OnX(); }); }
#pragma once

#include "app/ShellArt.h"
#include "shell/controls/Buttons.h"

enum EscapeRule { ESCAPE_CANCELS, ESCAPE_IGNORED };

/// The place of a button in a full screen's bottom row: 0, 1, ... from the left, or -1, -2, ... from the right.
constexpr CRect FooterButton(int iPlace, int iWidth = BUTTON_WIDTH)
{
    constexpr int MARGIN = 16, PITCH = BUTTON_WIDTH + 8, TOP = BACKDROP_FOOTER_TOP + 7;
    const int x = iPlace >= 0 ? MARGIN + iPlace * PITCH : FRAME_WIDTH - MARGIN + (iPlace + 1) * PITCH - iWidth;
    return Box(x, TOP, iWidth, BUTTON_HEIGHT);
}

class CShellDialog : public CDialog {
public:
    /// Without a backdrop file the screen is a plain plate with the layout's title.
    CShellDialog(const DialogLayout& dialogLayout, const char* pszBackdropFile, EscapeRule rule = ESCAPE_CANCELS);

    bool PreTranslateMessage(const MSG& msg) override;
    void OnCancel() override;

protected:
    /// Makes a push button of the layout a hover button with the pictures of its kind.
    CHoverButton& SetButtonKind(int iId, ButtonKind kind);

    /// Turns the lighting up of every hover button on or off, as a long run does while the mouse wanders.
    void EnableHover(bool bOn);

    /// Paints the backdrop; an override calls this first.
    void OnPaint(CDC& dc) override;

private:
    const char* pszBackdrop;
    EscapeRule escapeRule;
    std::vector<std::unique_ptr<CHoverButton>> hoverButtons;
};

/// Alt+Tab deactivates the main window and Alt+F4 offers to quit; every other key gets the dialog's own handling.
bool Shell_PreTranslateDialogMessage(CDialog* pDialog, const MSG& msg);

/// What a screen's OK and Cancel buttons do when they carry ids of their own: the screen's OnOK and OnCancel.
void Shell_OnOkCommand(CDialog& dialog);
void Shell_OnCancelCommand(CDialog& dialog);

/// What the "Team Lineup" and "Team Rotation" buttons do: close the screen with OK and go to the season lineups or the
/// rotation.
void Shell_JumpToTeamLineup(CDialog& dialog);
void Shell_JumpToTeamRotation(CDialog& dialog);

/// Leaves the derby's or a practice's set-up for the main menu.
void Shell_CancelSetupScreen(CDialog* pDialog);
