/*
 * Carries what the practice setup screens have in common: the stadium, roster, device and rule
 * boxes, and the way into and out of these modes. InitSharedControls fills the boxes from the game
 * record and StoreSharedChoices writes them back, both through the ids given by the derived
 * dialog. A roster change ends in LoadRoster, which reads the set into g_season and then calls
 * OnRosterLoaded, where the derived dialog finds its players again. Leaving a mode puts back the
 * choices that New Game starts from.
 */
#include "shell/setup/PracticeSetupDialog.h"

#include "app/GameEngine.h"
#include "app/ShellFiles.h"
#include "app/ShellText.h"
#include "app/input/Input.h"
#include "base/Text.h"
#include "league/GameDay.h"
#include "league/MatchSetup.h"
#include "league/PlayerIndex.h"
#include "league/Prefs.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/setup/HRDerbyResultsDialog.h"
#include "shell/setup/TeamSelectionDialog.h"

#include <algorithm>

namespace {

// The order is that of the first items in the roster box: OnSelChangeRoster uses the item's index
// here, and takes the shown text as folder name for the items after them.
constexpr const char* STANDARD_ROSTERS[] = {"Demo_QTB", "Season2000"};

using enum CPracticeSelect_Dialog::ControlId;

constexpr ControlLayout PRACTICE_SELECT_CONTROLS[] = {
    {CONTROL_BUTTON, IDC_BATTING, Box(40, 52, 220, 32), "Batting Practice"},
    {CONTROL_BUTTON, IDC_PITCHING, Box(40, 94, 220, 32), "Pitching Practice"},
    {CONTROL_BUTTON, IDCANCEL, Box(150 - BUTTON_WIDTH / 2, 146, BUTTON_WIDTH, BUTTON_HEIGHT), "Main Menu"},
};

/// The modes overwrite the rules, teams and assists that New Game starts from.
void RestoreGameChoices()
{
    // Loading the preferences or resetting the rules would also replace the machine's own
    // settings, so they are saved first and copied back.
    const GameSettings before = g_pGame->settings;
    if (!Prefs_LoadExhibition(false))
        Season_ResetGameSettings();
    Settings_CopyMachineSettings(&g_pGame->settings, before);
}

} // namespace

CPracticeSetup_Dialog::CPracticeSetup_Dialog(std::span<const ControlLayout> controls, const char* pszBackdropFile,
                                             const SharedIds& sharedIds)
    : CShellDialog({FULL_SCREEN, controls}, pszBackdropFile), ids(sharedIds)
{
}

void CPracticeSetup_Dialog::InitSharedControls(GameMode iMode, PendingScreen screen)
{
    g_pGame->iMode = iMode;
    if (!g_pGame->bInProgress)
        SetMenuState(MENUSTATE_EXHIBITION);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    SetButtonKind(ids.iOpenCustom, BUTTON_OPEN_CUSTOM);
    SetButtonKind(ids.iView, BUTTON_VIEW);
    SetButtonKind(ids.iInfo, BUTTON_INFO);

    Shell_AddExtraStadiums(&Combo(ids.iStadium));
    Combo(ids.iStadium).SetCurSel(Shell_TranslateStadiumIndex(g_iStadium, TO_LIST_POSITION));
    CComboBox& rosters = Combo(ids.iRoster);
    Shell_FillRosterCombo(&rosters, true);
    // The first item already loads this folder, so the entry with the folder's own name is taken
    // out.
    rosters.DeleteString(rosters.FindStringExact(STANDARD_ROSTERS[0]));
    rosters.SetCurSel(0);

    const TeamBlock& person = g_pGame->aTeams[SIDE_HOME];
    CComboBox& devices = Combo(ids.iDevice);
    Shell_FillDeviceList(devices);
    const int iDevice =
        person.iController == NO_CONTROLLER ? Input_GetDefaultController(SIDE_HOME) : person.iController;
    // A stored controller that is not in the device list falls back to the first device.
    devices.SetCurSel(iDevice >= 0 && iDevice < devices.GetCount() ? iDevice : 0);
    // An iPace of 0 means that the screen has none of the three rule boxes; StoreSharedChoices
    // makes the same test. The locking of the shared items during a game is in this branch too.
    if (ids.iPace != 0) {
        Combo(ids.iPace).SetCurSel(g_pGame->settings.iGameSpeed);
        Combo(ids.iSkill).SetCurSel(person.iSkill);
        Combo(ids.iCamera).SetCurSel(person.iBattingCamera);
        EnableItems({ids.iRoster, ids.iOpenCustom, ids.iDevice, ids.iStadium, ids.iView, ids.iInfo, ids.iPace,
                     ids.iSkill, ids.iCamera, IDCANCEL},
                    !g_pGame->bInProgress);
    }

    OnSelect(ids.iRoster, [this] { OnSelChangeRoster(); });
    OnSelect(ids.iStadium, [this] { Invalidate(); });
    OnClick(ids.iOpenCustom, [this] { ChooseCustomSeason(); });
    OnClick(ids.iInfo, [this] { Shell_ShowStadiumInfo(GetStadium()); });
    OnClick(ids.iView, [this, screen] {
        // The dialog closes for the stadium view and a new one is opened by the queued jump, so
        // the choices have to be in the game record by then.
        StoreSharedChoices();
        EndDialog(IDOK);
        viewStadium_fromDialog(g_iStadium, nullptr);
        Shell_QueueScreenJump(screen);
    });
}

void CPracticeSetup_Dialog::OnCancel()
{
    // A running game cannot be cancelled from here, which also keeps RestoreGameChoices from
    // replacing its settings.
    if (g_pGame->bInProgress)
        return;
    RestoreGameChoices();
    Shell_CancelSetupScreen(this);
}

bool CPracticeSetup_Dialog::CheckDevice() const
{
    if (Combo(ids.iDevice).GetCurSel() >= 0)
        return true;
    Ui_MessageBox("You must select an input device.");
    return false;
}

void CPracticeSetup_Dialog::StoreSharedChoices() const
{
    g_iStadium = GetStadium();
    g_pGame->aTeams[SIDE_HOME].iController = Combo(ids.iDevice).GetCurSel();
    if (ids.iPace == 0)
        return;
    g_pGame->settings.iGameSpeed = Combo(ids.iPace).GetCurSel();
    // Skill and batting camera go to both sides, though InitSharedControls reads them back from
    // the home side alone.
    for (TeamBlock& team : g_pGame->aTeams) {
        team.iSkill = Combo(ids.iSkill).GetCurSel();
        team.iBattingCamera = Combo(ids.iCamera).GetCurSel();
    }
}

void CPracticeSetup_Dialog::StartGame()
{
    EndDialog(IDOK);
    Shell_ShowLoadingScreen();
    Shell_StartMatch();
}

int CPracticeSetup_Dialog::GetStadium() const
{
    return Shell_TranslateStadiumIndex(Combo(ids.iStadium).GetCurSel(), TO_LEAGUE_ORDER);
}

void CPracticeSetup_Dialog::OnSelChangeRoster()
{
    CComboBox& rosters = Combo(ids.iRoster);
    int iItem = rosters.GetCurSel();
    // The last item stands for a custom season. A folder chosen before is loaded again without
    // asking; otherwise the user is asked, and if he declines, the first item is selected and
    // loaded.
    if (iItem == rosters.GetCount() - 1) {
        if (!customFolder.empty())
            return LoadRoster(customFolder);
        if (ChooseCustomSeason())
            return;
        rosters.SetCurSel(iItem = 0);
    }
    LoadRoster("Stats\\Rom\\" +
               (iItem < std::ssize(STANDARD_ROSTERS) ? STANDARD_ROSTERS[iItem] : rosters.GetText(iItem)));
}

bool CPracticeSetup_Dialog::ChooseCustomSeason()
{
    const std::optional<std::string> marker = Shell_ChooseMarker(SLOT_SEASON, false);
    if (!marker)
        return false;
    customFolder = Shell_SeasonFolderFromMarker(*marker, SLOT_SEASON);
    CComboBox& rosters = Combo(ids.iRoster);
    // The last item is replaced by one with the folder's name, so the custom season keeps the last
    // place that OnSelChangeRoster tests for.
    rosters.DeleteString(rosters.GetCount() - 1);
    rosters.SetCurSel(rosters.AddString(Shell_GetFileName(customFolder)));
    LoadRoster(customFolder);
    return true;
}

void CPracticeSetup_Dialog::LoadRoster(const std::string& folder)
{
    const CWaitCursor waiting;
    if (!Season_LoadSlot(&g_season, folder, true)) {
        Ui_MessageBox("An error occured trying to load the selected roster.");
        // Puts the box back on the set that was last loaded, and the derived dialog is not told of
        // any change.
        Combo(ids.iRoster).SetCurSel(iLoadedRoster);
        return;
    }
    iLoadedRoster = Combo(ids.iRoster).GetCurSel();
    achRosterPath = folder;
    g_pGame->bSeasonGame = g_pGame->bPlayoffGame = g_pGame->bWorldSeries = g_pGame->bAllStarGame = false;
    Season_ClearPlayerWord80();
    // Comes last, because the derived dialog looks up its players in the newly loaded g_season.
    OnRosterLoaded();
}

void CPracticeSetup_Dialog::DrawStadiumPicture(CDC& dc, const char* pszFolder, const CRect& rect) const
{
    // The shown stadium name doubles as the name of the picture file.
    const std::string park = Combo(ids.iStadium).GetWindowText();
    dc.StretchBitmap(Shell_LoadShellBitmap(Text_Format("StadiumLogos\\%s%s.bmp", pszFolder, park.c_str())), rect);
}

void CPracticeSetup_Dialog::ShowPlayerName(int iButton, const PlayerRecord* pPlayer, const char* pszPrompt) const
{
    Item(iButton).SetWindowText(pPlayer ? Text_Format("%s, %s", pPlayer->achLastName, pPlayer->achFirstName)
                                        : pszPrompt);
}

// Any value other than left or right gives "S", not just HAND_SWITCH.
const char* CPracticeSetup_Dialog::GetHandLetter(int iHand)
{
    return iHand == HAND_LEFT ? "L" : iHand == HAND_RIGHT ? "R" : "S";
}

CPracticeSelect_Dialog::CPracticeSelect_Dialog()
    : CShellDialog({{300, 190}, PRACTICE_SELECT_CONTROLS, "Practice"}, nullptr)
{
}

void CPracticeSelect_Dialog::OnInitDialog()
{
    SetButtonKind(IDCANCEL, BUTTON_MAIN_MENU);
    // The button's id becomes the result of DoModal, which Shell_ChoosePractice compares. The id
    // is captured by value because the loop variable is gone when the click comes.
    for (const int iId : {IDC_BATTING, IDC_PITCHING})
        OnClick(iId, [this, iId] { EndDialog(iId); });
}

void Shell_OpenHomeRunDerby()
{
    if (!Shell_LoadDefaultRoster())
        return;
    Prefs_LoadHomeRunBests();
    Shell_QueueScreenJump(SCREEN_HOME_RUN_DERBY);
}

void Shell_ChoosePractice()
{
    const int iChoice = CPracticeSelect_Dialog().DoModal();
    // If the default roster cannot be loaded, no preferences are read and no screen is queued.
    if (iChoice == IDCANCEL || !Shell_LoadDefaultRoster())
        return;
    const bool bBatting = iChoice == CPracticeSelect_Dialog::IDC_BATTING;
    bBatting ? Prefs_LoadBattingPractice() : Prefs_LoadPitchingPractice();
    Shell_QueueScreenJump(bBatting ? SCREEN_BATTING_PRACTICE : SCREEN_PITCHING_PRACTICE);
}

void Shell_EndPractice()
{
    if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY) {
        // The derby is saved and its results shown before RestoreGameChoices loads other choices
        // into the game record.
        Prefs_SaveHomeRunDerby();
        CHRDerbyResults_Dialog().DoModal();
    }
    RestoreGameChoices();
}
