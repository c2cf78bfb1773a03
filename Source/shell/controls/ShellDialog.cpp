/*
 * Gives screens their backdrop, picture buttons and common key handling, with free functions for
 * the commands that several screens share. The class passes its keys on to the free handler, which
 * takes any CDialog; hover buttons are made on request and owned by the dialog.
 */
#include "shell/controls/ShellDialog.h"

#include "app/Attract.h"
#include "app/Shell.h"
#include "league/GameRecord.h"
#include "platform/ui/Ui.h"

CShellDialog::CShellDialog(const DialogLayout& dialogLayout, const char* pszBackdropFile, EscapeRule rule)
    : CDialog(dialogLayout), pszBackdrop(pszBackdropFile), escapeRule(rule)
{
}

bool CShellDialog::PreTranslateMessage(const MSG& msg)
{
    return Shell_PreTranslateDialogMessage(this, msg);
}

void CShellDialog::OnCancel()
{
    if (escapeRule == ESCAPE_CANCELS)
        CDialog::OnCancel();
}

CHoverButton& CShellDialog::SetButtonKind(int iId, ButtonKind kind)
{
    // A control that already is a hover button is kept and only gets new pictures.
    auto* pButton = dynamic_cast<CHoverButton*>(&Button(iId));
    if (!pButton) {
        pButton = hoverButtons.emplace_back(std::make_unique<CHoverButton>()).get();
        pButton->SubclassDlgItem(iId, this);
    }
    Shell_LoadButtonBitmaps(pButton, kind);
    return *pButton;
}

void CShellDialog::EnableHover(bool bOn)
{
    for (const auto& pButton : hoverButtons)
        pButton->EnableHover(bOn);
}

void CShellDialog::OnPaint(CDC& dc)
{
    if (pszBackdrop)
        Shell_PaintBackdrop(dc, *this, pszBackdrop);
    else
        CDialog::OnPaint(dc);
}

bool Shell_PreTranslateDialogMessage(CDialog* pDialog, const MSG& msg)
{
    if (msg.message == WM_SYSKEYDOWN && (msg.wParam == VK_TAB || msg.wParam == VK_F4)) {
        Ui_GetFrame()->PostMessage(msg.wParam == VK_TAB ? WM_ACTIVATEAPP : WM_CLOSE);
        return true;
    }
    // The qualified call skips the virtual dispatch; otherwise a CShellDialog, whose override
    // calls this function, would come back here without end.
    return Shell_RouteChatKey(msg) || pDialog->CDialog::PreTranslateMessage(msg);
}

void Shell_CancelSetupScreen(CDialog* pDialog)
{
    g_pGame->iMode = GAME_MODE_NORMAL;
    Shell_RestartAttractTimer();
    SetMenuState(MENUSTATE_MAIN);
    // Qualified so that the dialog closes even where its own OnCancel ignores Escape.
    pDialog->CDialog::OnCancel();
}

void Shell_OnOkCommand(CDialog& dialog)
{
    dialog.OnOK();
}

void Shell_OnCancelCommand(CDialog& dialog)
{
    dialog.OnCancel();
}

void Shell_JumpToTeamLineup(CDialog& dialog)
{
    dialog.EndDialog(IDOK);
    Shell_QueueScreenJump(SCREEN_SEASON_LINEUPS);
}

void Shell_JumpToTeamRotation(CDialog& dialog)
{
    dialog.EndDialog(IDOK);
    Shell_QueueScreenJump(SCREEN_ROTATION);
}
