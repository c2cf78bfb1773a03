/*
 * Offers to continue a saved game. Shell_OfferSavedGame reads the header of the save into a
 * temporary record, and the dialog shows its teams, managers and input devices. OnOK writes the
 * chosen devices and managers to the record, which then goes to SaveGame_Resume. Giving up clears
 * the save instead, and cancelling leaves it as it is.
 */
#include "shell/setup/RestoreGameDialog.h"

#include "app/Shell.h"
#include "app/input/Input.h"
#include "league/GameRecord.h"
#include "platform/ui/Ui.h"
#include "shell/setup/TeamSelectionDialog.h"

namespace {

using enum CRestoreGame_Dialog::ControlId;

constexpr const char* NOT_LOADED = "Save game not loaded.";
// These are the rows of "Human|CPU" in the layout and have to change with it.
constexpr int ITEM_HUMAN = 0, ITEM_CPU = 1;

// Indexed by side: home first, then visitors.
constexpr struct {
    int iTeam, iManager, iDevice, xLogo;
} COLUMNS[] = {{IDC_HOME_TEAM, IDC_HOME_MANAGER, IDC_HOME_DEVICE, 212},
               {IDC_AWAY_TEAM, IDC_AWAY_MANAGER, IDC_AWAY_DEVICE, 360}};

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDC_CONTINUE, Box(580, 232, BUTTON_WIDTH, BUTTON_HEIGHT), "Continue"},
    {CONTROL_BUTTON, IDC_GIVE_UP, Box(128, 232, BUTTON_WIDTH, BUTTON_HEIGHT), "Delete Game"},
    {CONTROL_BUTTON, IDCANCEL, Box(16, 232, BUTTON_WIDTH, BUTTON_HEIGHT), "Cancel"},
    {CONTROL_HEADING, IDC_HOME_LABEL, Box(16, 56, 184, 24), "HOME", STYLE_CENTER},
    {CONTROL_COMBO, IDC_HOME_TEAM, Box(16, 90, 184, 24), "", STYLE_DISABLED},
    {CONTROL_COMBO, IDC_HOME_MANAGER, Box(16, 126, 184, 24), "Human|CPU", STYLE_DISABLED},
    {CONTROL_COMBO, IDC_HOME_DEVICE, Box(16, 162, 184, 24)},
    {CONTROL_HEADING, IDC_AWAY_LABEL, Box(500, 56, 184, 24), "VISITOR", STYLE_CENTER},
    {CONTROL_COMBO, IDC_AWAY_TEAM, Box(500, 90, 184, 24), "", STYLE_DISABLED},
    {CONTROL_COMBO, IDC_AWAY_MANAGER, Box(500, 126, 184, 24), "Human|CPU", STYLE_DISABLED},
    {CONTROL_COMBO, IDC_AWAY_DEVICE, Box(500, 162, 184, 24)},
};

} // namespace

CRestoreGame_Dialog::CRestoreGame_Dialog(GameRecord& savedGame)
    : CShellDialog({{700, 276}, CONTROLS, "Restore Saved Game"}, nullptr), game(savedGame)
{
}

void CRestoreGame_Dialog::OnInitDialog()
{
    SetButtonKind(IDC_CONTINUE, BUTTON_CONTINUE);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    // In a season the button is called "Delete Game", elsewhere "Skip". Both end with IDC_GIVE_UP,
    // for which Shell_OfferSavedGame clears the save.
    SetButtonKind(IDC_GIVE_UP, Shell_IsInSeason() ? BUTTON_DELETE_GAME : BUTTON_SKIP);
    if (!Shell_IsInSeason())
        Item(IDC_GIVE_UP).SetWindowText("Skip");
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        // The side has to be filled before the rule runs, which reads its manager and counts its
        // devices.
        ShowSide(iSide);
        ApplyDeviceRule(iSide);
    }
    OnClick(IDC_CONTINUE, [this] { OnOK(); });
    OnClick(IDC_GIVE_UP, [this] { EndDialog(IDC_GIVE_UP); });
}

// Asks the list and not the record, because ApplyDeviceRule may have given the side to the
// computer since.
bool CRestoreGame_Dialog::IsHuman(int iSide) const
{
    return Combo(COLUMNS[iSide].iManager).GetCurSel() == ITEM_HUMAN;
}

void CRestoreGame_Dialog::ShowSide(int iSide)
{
    const TeamBlock& team = game.aTeams[iSide];
    const auto& ids = COLUMNS[iSide];
    Combo(ids.iTeam).AddString(team.names.achFullName);
    Combo(ids.iTeam).SetCurSel(0);
    Combo(ids.iManager).SetCurSel(team.IsHuman() ? ITEM_HUMAN : ITEM_CPU);

    CComboBox& devices = Combo(ids.iDevice);
    Shell_FillDeviceList(devices);
    // A side saved without a controller gets the default one for that side. A number outside
    // today's list falls back to the first device, as when device 3 was saved and two are present.
    const int iDevice = team.iController == NO_CONTROLLER ? Input_GetDefaultController(iSide) : team.iController;
    devices.SetCurSel(iDevice >= 0 && iDevice < devices.GetCount() ? iDevice : 0);
}

/// With one device for two people, the computer takes a side over.
void CRestoreGame_Dialog::ApplyDeviceRule(int iSide)
{
    const auto& ids = COLUMNS[iSide];
    if (IsHuman(SIDE_HOME) && IsHuman(SIDE_VISITORS) && Combo(ids.iDevice).GetCount() == 1)
        Combo(ids.iManager).SetCurSel(ITEM_CPU);
    // A side run by the computer has no use for a device, so its list is disabled and hidden.
    EnableItems({ids.iDevice}, IsHuman(iSide));
    ShowItems({ids.iDevice}, IsHuman(iSide));
}

void CRestoreGame_Dialog::OnOK()
{
    Shell_PlaySelectSound();
    // Two people may not share a device. The check comes before any write, so a refusal leaves the
    // record unchanged and the dialog open.
    if (IsHuman(SIDE_HOME) && IsHuman(SIDE_VISITORS) &&
        Combo(IDC_HOME_DEVICE).GetCurSel() == Combo(IDC_AWAY_DEVICE).GetCurSel()) {
        Ui_MessageBox("You must select different input devices for a 2 player game.");
        return;
    }
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        game.aTeams[iSide].iController = Combo(COLUMNS[iSide].iDevice).GetCurSel();
        game.aTeams[iSide].iManagedBy = IsHuman(iSide) ? MANAGED_BY_HUMAN : MANAGED_BY_COMPUTER;
    }
    EndDialog(IDOK);
}

void CRestoreGame_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS})
        Shell_DrawTeamLogo(game.aTeams[iSide].iTeam, false, COLUMNS[iSide].xLogo, 70, this);
}

// True tells the caller that no saved game stands in the way: there was none, its header could not
// be read, or the player gave it up. Cancelling returns false, and so does Continue, even if
// resuming fails.
bool Shell_OfferSavedGame(SaveKind kind)
{
    if (!CheckForSavedGame(kind))
        return true;
    // Holds the choices from the dialog until SaveGame_Resume has used them, and is freed on
    // return.
    const auto pSaved = std::make_unique<GameRecord>();
    if (!SaveGame_ReadHeader(kind, pSaved.get())) {
        Ui_MessageBox(NOT_LOADED);
        return true;
    }
    const int iAnswer = CRestoreGame_Dialog(*pSaved).DoModal();
    if (iAnswer == IDC_GIVE_UP)
        SaveGame_Clear(kind);
    else if (iAnswer == IDOK && SaveGame_Resume(kind, *pSaved) != 0)
        Ui_MessageBox(NOT_LOADED);
    return iAnswer == IDC_GIVE_UP;
}
