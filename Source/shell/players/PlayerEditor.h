// The player editor: a player's name, looks, position, fielding, and his batting and pitching profiles, which OK
// checks and then writes into the season's record. The screen's boxes are a form of texts and choices, and the
// rules of PlayerEditorForm.h work on that form; this is the screen that shows it.
#pragma once

#include "shell/controls/ShellDialog.h"
#include "shell/players/PlayerEditorForm.h"

/// The printout of the form.
std::string PlayerEditor_BuildPrintout(const EditorForm& form);

class CPlayerEditor_Dialog : public CShellDialog {
public:
    explicit CPlayerEditor_Dialog(PlayerRecord* pPlayer);

    void OnOK() override;
    bool PreTranslateMessage(const MSG& msg) override;

    /// Whether OK wrote the player.
    bool bPlayerEdited = false;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void Show(const EditorForm& form);
    EditorForm Read() const;
    void OnBoxLeft(int iId);
    void OnBoxChanged(int iId);
    void OnPitchKindChanged(int iList);
    void CheckBodyType();

    PlayerRecord* pPlayer;
    EditorForm shown;
    bool bFilling = false;
};
