/*
 * Lets the player choose the rules and roster set of a single game, then puts them into the game's
 * state and opens team selection. LoadSettings fills the controls from the working settings, and
 * Proceed stores them back, so until then changes live in the controls alone. Over a network the
 * host sends its controls when they differ from what it last sent, and the guest shows them and
 * answers with roster checksums. The host's OK releases both machines, in season play only after
 * the season itself has been transferred.
 */
#include "shell/setup/GameOptionsDialog.h"

#include "app/App.h"
#include "app/Shell.h"
#include "app/ShellFiles.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/Prefs.h"
#include "league/SeasonSlot.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetErrors.h"
#include "net/NetLobby.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "net/NetText.h"
#include "net/SeasonTransfer.h"
#include "net/SeasonTransferDialogs.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/setup/TeamSelectionDialog.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

using enum CGameOptions_Dialog::ControlId;

// Folder names under Stats\Rom for the first two roster items: item 0, "Start of 2001", reads
// Demo_QTB and item 1, "End of 2000", reads Season2000. Both orders must stay alike, because
// GetRosterFolder goes by the index.
constexpr const char* STANDARD_ROSTERS[] = {"Demo_QTB", "Season2000"};
constexpr int ROSTER_END_OF_2000 = 1;
constexpr int ALL_STAR_PARK_BOSTON = 1, ALL_STAR_PARK_ATLANTA = 14;

constexpr CRect Caption(int iRow)
{
    return Box(84, 136 + 44 * iRow, 110, 24);
}

constexpr CRect Choice(int iRow)
{
    return Box(200, 136 + 44 * iRow, 170, 24);
}

constexpr CRect Rule(int iRow)
{
    return Box(444, 134 + 33 * iRow, 270, 24);
}

// The selected index is what gets stored and sent, so the order of a combo's items is part of the
// data: "None" for the designated hitter is 3. Inserting an item before it would change what
// existing settings mean.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDC_OK, FooterButton(-1), "OK"},
    {CONTROL_BUTTON, IDC_MAIN_MENU, FooterButton(0), "Main Menu"},
    {CONTROL_PANEL, IDC_STATIC, Box(60, 96, 334, 272), "THE GAME"},
    {CONTROL_LABEL, IDC_STATIC, Caption(0), "Innings"},
    {CONTROL_COMBO, IDC_INNINGS, Choice(0), "1|2|3|4|5|6|7|8|9"},
    {CONTROL_LABEL, IDC_STATIC, Caption(1), "Designated hitter"},
    {CONTROL_COMBO, IDC_DH_RULE, Choice(1), "AL Only|NL Only|Both|None"},
    {CONTROL_LABEL, IDC_STATIC, Caption(2), "Replays"},
    {CONTROL_COMBO, IDC_HIGHLIGHTS, Choice(2), "None|Home Runs Only|HRs and Ks|Few|Many"},
    {CONTROL_LABEL, IDC_STATIC, Caption(3), "Game speed"},
    {CONTROL_COMBO, IDC_GAME_SPEED, Choice(3), "Slowest|Slow|Normal|Fast|Fastest"},
    {CONTROL_LABEL, IDC_STATIC, Caption(4), "Time of day"},
    {CONTROL_COMBO, IDC_DAY_NIGHT, Choice(4), "Night|Day"},
    {CONTROL_PANEL, IDC_STATIC, Box(60, 392, 334, 118), "ROSTERS"},
    {CONTROL_COMBO, IDC_ROSTER, Box(84, 428, 286, 24), "Start of 2001|End of 2000"},
    {CONTROL_BUTTON, IDC_OPEN_CUSTOM, Box(266, 466, BUTTON_WIDTH, BUTTON_HEIGHT), "Open Custom"},
    {CONTROL_PANEL, IDC_STATIC, Box(418, 96, 322, 414), "RULES"},
    {CONTROL_CHECK, IDC_WIND, Rule(0), "WIND"},
    {CONTROL_CHECK, IDC_RAIN, Rule(1), "RAIN"},
    {CONTROL_CHECK, IDC_GUESS_PITCH, Rule(2), "GUESS PITCH"},
    {CONTROL_CHECK, IDC_ERRORS, Rule(3), "ERRORS"},
    {CONTROL_CHECK, IDC_PITCHER_WARMUP, Rule(4), "PITCHER WARMUP"},
    {CONTROL_CHECK, IDC_ONE_PITCH, Rule(5), "ONE-PITCH MODE"},
    {CONTROL_CHECK, IDC_VARIABLE_UMPIRE, Rule(6), "VARIABLE UMPIRE"},
    {CONTROL_CHECK, IDC_INJURIES, Rule(7), "INJURIES"},
    {CONTROL_CHECK, IDC_WALK_UP, Rule(8), "Batter walk up"},
    {CONTROL_CHECK, IDC_MOVEABLE_PITCHER, Rule(9), "Moveable Pitcher"},
    {CONTROL_CHECK, IDC_MOUND_VISITS, Rule(10), "Mound Visits"},
    {CONTROL_LABEL, IDC_STATUS, Box(60, 520, 680, 24), "", STYLE_HIDDEN | STYLE_CENTER},
};

constexpr int HEARTBEAT_TIMER = 48, HEARTBEAT_MS = 5000;
constexpr int WATCH_TIMER = 49, WATCH_MS = 300;
/// Opens the guest's transfer window once the message that announced the transfer has been handled.
constexpr int RECEIVE_TIMER = 50, RECEIVE_MS = 1;

bool IsHost()
{
    return g_pNetSession->bHost;
}

// Ties a control to the field it edits, so that loading, storing and sending walk the same tables.
// iFirstValue is the field's value at item 0: innings begin at 1, so nine innings is item 8.
struct Setting {
    int iId;
    std::int32_t GameSettings::*field;
    int iFirstValue = 0;
};

constexpr Setting LISTS[] = {
    {IDC_INNINGS, &GameSettings::iInnings, 1},    {IDC_DH_RULE, &GameSettings::iDHRule},
    {IDC_HIGHLIGHTS, &GameSettings::iHighlights}, {IDC_GAME_SPEED, &GameSettings::iGameSpeed},
    {IDC_DAY_NIGHT, &GameSettings::iDayNight},
};

constexpr Setting CHECKS[] = {
    {IDC_WIND, &GameSettings::bWind},
    {IDC_RAIN, &GameSettings::bRain},
    {IDC_GUESS_PITCH, &GameSettings::bGuessPitch},
    {IDC_ERRORS, &GameSettings::bErrors},
    {IDC_PITCHER_WARMUP, &GameSettings::bPitcherWarmup},
    {IDC_ONE_PITCH, &GameSettings::bOnePitchMode},
    {IDC_VARIABLE_UMPIRE, &GameSettings::bVariableUmpire},
    {IDC_INJURIES, &GameSettings::bInjuries},
    {IDC_WALK_UP, &GameSettings::bBatterWalkUp},
    {IDC_MOVEABLE_PITCHER, &GameSettings::bMoveablePitcher},
    {IDC_MOUND_VISITS, &GameSettings::bMoundVisits},
};

bool IsSeasonPlay()
{
    return g_pGame->bSeasonGame || g_pGame->bPlayoffGame;
}

// Gives a reference, so writing through it changes the season's own options or the game's
// settings. Which record it names follows the flags, so ask again after they change.
GameSettings& WorkingSettings()
{
    return IsSeasonPlay() ? g_season.options.settings : g_pGame->settings;
}

} // namespace

CGameOptions_Dialog::CGameOptions_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "GameOptions.bmp", ESCAPE_IGNORED) {}

// The roster list is filled before LoadSettings, which looks the current roster up in it. A local
// game stops halfway; the rest sets up the session's callback, timers and status line.
void CGameOptions_Dialog::OnInitDialog()
{
    SetButtonKind(IDC_OK, BUTTON_OK);
    SetButtonKind(IDC_MAIN_MENU, BUTTON_MAIN_MENU);
    SetButtonKind(IDC_OPEN_CUSTOM, BUTTON_OPEN_CUSTOM);
    Shell_FillRosterCombo(&Combo(IDC_ROSTER), true);
    // The default set is the list's first item already.
    Combo(IDC_ROSTER).DeleteString(Combo(IDC_ROSTER).FindStringExact(STANDARD_ROSTERS[0]));
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS})
        if (TeamBlock& team = g_pGame->aTeams[iSide]; team.iTeam == NO_TEAM || team.names.achName[0] == '\0')
            team.iTeam = DEFAULT_TEAMS[iSide];
    LoadSettings();
    EnableItems({IDC_INNINGS, IDC_DH_RULE, IDC_OPEN_CUSTOM, IDC_ROSTER, IDC_INJURIES}, !IsSeasonPlay());

    OnClick(IDC_OK, [this] { OnOK(); });
    OnClick(IDC_MAIN_MENU, [this] { ReturnToMainMenu(); });
    OnClick(IDC_OPEN_CUSTOM, [this] { OnOpenCustom(); });
    OnClick(IDC_PITCHER_WARMUP, [this] { OnOptionChanged(); });
    OnSelect(IDC_ROSTER, [this] { OnRosterChanged(); });
    if (!g_pGame->bNetwork)
        return;
    Button(IDC_WALK_UP).SetCheck(false);
    EnableItems({IDC_WALK_UP, IDC_HIGHLIGHTS, IDC_OPEN_CUSTOM, IDC_OK}, false);
    // The host chooses every setting; the guest sees them come.
    if (!IsHost())
        for (CWnd* pChild : GetChildren())
            Net_DisableChildByExStyleProc(*pChild, 1 << CONTROL_COMBO | 1 << CONTROL_CHECK);
    ShowItems({IDC_STATUS}, true);
    status.SubclassDlgItem(IDC_STATUS, this);
    status.SetColors(COLOR_BLACK, COLOR_WHITE, true);
    // The callback keeps this dialog's address, so Proceed and ReturnToMainMenu clear it before
    // the dialog ends; a later notice would otherwise reach a dead object.
    g_pNetSession->notify = [this](NetNotify kind, std::uint32_t idFrom, ByteSpan message) {
        OnNetworkNotice(kind, idFrom, message);
    };
    UpdateStatusText();
    Net_SendSetupMessage(nullptr, NET_SETUP_LEAVING, {});
    SetTimer(HEARTBEAT_TIMER, HEARTBEAT_MS);
    if (IsHost())
        SetTimer(WATCH_TIMER, WATCH_MS);
}

// The watch waits for bSetupReceived, which is set only after the version check, so it sends no
// settings to a machine not yet accepted.
void CGameOptions_Dialog::OnTimer(int iId)
{
    if (iId == HEARTBEAT_TIMER && !bSetupReceived)
        Net_SendSetupMessage(nullptr, NET_SETUP_LEAVING, {});
    else if (iId == HEARTBEAT_TIMER)
        Net_SendKeepAlive(true);
    else if (iId == WATCH_TIMER && bSetupReceived)
        SendSettings();
    else if (iId == RECEIVE_TIMER)
        ReceiveSeason();
}

/// The guest takes the host's season in the transfer window, and plays from it.
void CGameOptions_Dialog::ReceiveSeason()
{
    // The timer repeats until killed, and at 1 ms it could fire again under the modal window and
    // start a second transfer.
    KillTimer(RECEIVE_TIMER);
    if (CSeasonReceive_Dialog().DoModal() == IDCANCEL) {
        ReturnToMainMenu();
        return;
    }
    if (!Net_GetSeasonReceive().bSeasonTaken) {
        DxError_ShowMessage("The season data did not arrive whole.");
        ReturnToMainMenu();
        return;
    }
    // The flags must stand before Proceed, where season play skips LoadRoster; otherwise the
    // exhibition roster would replace the season just received. If both settings are on, the
    // season flag wins.
    g_pGame->bSeasonGame = g_pGame->settings.bSeasonGame != 0;
    g_pGame->bPlayoffGame = !g_pGame->bSeasonGame && g_pGame->settings.bPlayoffGame != 0;
    Proceed();
}

void CGameOptions_Dialog::UpdateStatusText()
{
    const bool bTwo = g_pNetSession->nPlayers >= 2;
    Item(IDC_OK).EnableWindow(bTwo && IsHost() && (bRostersAgree || IsSeasonPlay()));
    status.SetText(Shell_DescribeNetworkStatus(g_pNetSession->nPlayers, bTwo ? g_pNetSession->GetPlayerName(1) : "",
                                               g_pGame->bSeasonGame, g_pGame->bPlayoffGame));
    status.SetBlink(!bTwo);
}

// The combined case is tested first, since either flag alone would catch it. One player with both
// flags reads "Waiting for Player 2 -- Season Playoff Game".
std::string Shell_DescribeNetworkStatus(int nPlayers, std::string_view secondPlayer, bool bSeasonGame,
                                        bool bPlayoffGame)
{
    std::string text = nPlayers >= 2 ? "Player 2: " + Net_IsolatePeerText(secondPlayer) : "Waiting for Player 2";
    if (bSeasonGame && bPlayoffGame)
        text += " -- Season Playoff Game";
    else if (bSeasonGame)
        text += " -- Season Game";
    else if (bPlayoffGame)
        text += " -- Playoff Game";
    return text;
}

std::optional<std::string> Shell_CheckRemoteVersion(unsigned uRemoteMajor, unsigned uRemoteMinor,
                                                    unsigned uRemoteProtocol)
{
    unsigned uMajor = 0, uMinor = 0;
    std::string version;
    App_GetFileVersion(uMajor, uMinor, version);
    if (uRemoteMajor == uMajor && uRemoteProtocol == NET_PROTOCOL)
        return std::nullopt;
    return Text_Format("Incompatible version with other player.\n Local version is %s, commmunications protocol %d.\n"
                       " Remote version is %s, commmunications protocol %d.",
                       version.c_str(), static_cast<int>(NET_PROTOCOL),
                       Text_Format("%u.%u", uRemoteMajor, uRemoteMinor).c_str(), static_cast<int>(uRemoteProtocol));
}

// A guest cannot go on without the host and leaves, while the host stays and waits again.
// OnSetupMessage may refuse the player and close the dialog, so bRefused is tested a second time
// before the status line is touched.
void CGameOptions_Dialog::OnNetworkNotice(int iKind, std::uint32_t idFrom, ByteSpan message)
{
    if (bRefused)
        return;
    if (iKind == NET_NOTIFY_PLAYER_LEFT && !IsHost()) {
        DxError_ShowMessage("Remote player disconnected.");
        ReturnToMainMenu();
        return;
    }
    if (iKind == NET_NOTIFY_PLAYER_LEFT)
        bSetupReceived = bRostersAgree = false;
    if (iKind == NET_NOTIFY_MESSAGE && NetMsg_CheckShape(message) && message[0] == NETMSG_SETUP)
        OnSetupMessage(message, idFrom);
    if (!bRefused)
        UpdateStatusText();
}

/// The host's settings with its roster's place in the list; the other machine answers greetings.
void CGameOptions_Dialog::OnSetupMessage(ByteSpan bytes, std::uint32_t idFrom)
{
    NetSetupMsg message;
    // Nothing of a message counts until it is known to come from the other player, in a version that can play.
    if (bRefused || g_pNetSession->FindSlot(idFrom) != 1 || !NetMsg_Read(bytes, message))
        return;
    if (const auto problem =
            Shell_CheckRemoteVersion(message.uVersionMajor, message.uVersionMinor, message.uProtocol)) {
        RefuseOtherPlayer(*problem);
        return;
    }
    const bool bFirst = !std::exchange(bSetupReceived, true);
    // Only the guest answers a greeting; if both did, the two machines would answer each other
    // without end.
    if (message.iCode == NET_SETUP_LEAVING) {
        if (!IsHost())
            Net_SendSetupMessage(nullptr, NET_SETUP_LEAVING, {});
        if (IsHost() && bFirst)
            SendSettings();
        return;
    }
    if (IsHost() && message.iCode == NET_SETUP_ROSTER_CHECK && !message.bNoData)
        OnRosterCheck(message);
    if (IsHost())
        return;
    // A message without data is the host's go-ahead. The settings that arrived before it decide
    // whether the season comes first, so the host has to send them ahead of it.
    if (message.bNoData && (g_pGame->settings.bSeasonGame || g_pGame->settings.bPlayoffGame)) {
        // From the host's go-ahead every chunk and the closing message go to the transfer, however quick it is.
        Net_BeginSeasonReceive();
        SetTimer(RECEIVE_TIMER, RECEIVE_MS);
        return;
    }
    if (message.bNoData) {
        Proceed();
        return;
    }
    GameSettings received;
    std::memcpy(&received, message.aSettings, sizeof(received));
    if (!Settings_AreValid(received))
        return;
    // Volumes and the like stay this machine's own.
    Settings_CopyMachineSettings(&received, WorkingSettings());
    // The controls are refilled at once, because Proceed stores what the controls show and would
    // otherwise write the old values back.
    WorkingSettings() = received;
    LoadSettings();
    if (message.iCode >= 0 && message.iCode < Combo(IDC_ROSTER).GetCount() - 1)
        Combo(IDC_ROSTER).SetCurSel(message.iCode);
    if (const std::string_view folder = NetMsg_Text(message.achText); !folder.empty())
        SendRosterCheck(folder);
}

/// Two versions that cannot play together are told once, and the connection ends before the box opens: nothing the
/// other machine sends while it is up, nor his leaving, reaches this screen.
void CGameOptions_Dialog::RefuseOtherPlayer(const std::string& problem)
{
    bRefused = true;
    Item(IDC_OK).EnableWindow(false);
    g_pNetSession->notify = nullptr;
    Net_EndSession();
    DxError_ShowMessage(problem);
    ReturnToMainMenu();
}

/// The joining machine reads the roster files it would play with and tells the host what they hold.
void CGameOptions_Dialog::SendRosterCheck(std::string_view hostFolder)
{
    const CComboBox& rosters = Combo(IDC_ROSTER);
    const bool bCustom = rosters.GetCurSel() == rosters.GetCount() - 1;
    // A custom roster lies where the host's does, each in his own home.
    const std::string folder = bCustom && customFolder.empty() ? std::string(hostFolder) : GetRosterFolder();
    std::uint32_t auChecksums[3] = {};
    Season_LoadChecksums(auChecksums, folder);
    // The three checksums ride in the first 12 bytes of a settings record, so the answer fits the
    // ordinary setup message; its code tells the host to read them that way.
    GameSettings answer{};
    static_assert(sizeof(GameSettings) >= sizeof(auChecksums));
    std::memcpy(static_cast<void*>(&answer), auChecksums, sizeof(auChecksums));
    Net_SendSetupMessage(&answer, NET_SETUP_ROSTER_CHECK, {});
}

void CGameOptions_Dialog::OnRosterCheck(const NetSetupMsg& message)
{
    std::uint32_t auLocal[3] = {}, auRemote[3] = {};
    Season_LoadChecksums(auLocal, GetRosterFolder());
    std::memcpy(auRemote, message.aSettings, sizeof(auRemote));
    const CComboBox& rosters = Combo(IDC_ROSTER);
    const auto problem =
        Shell_CheckRemoteRoster(auLocal, auRemote, IsSeasonPlay(), rosters.GetCurSel() == rosters.GetCount() - 1);
    bRostersAgree = !problem;
    UpdateStatusText();
    if (problem)
        DxError_ShowMessage(*problem);
    else
        Item(IDC_OK).SetFocus();
}

std::optional<std::string> Shell_CheckRemoteRoster(const std::uint32_t (&auLocal)[3],
                                                   const std::uint32_t (&auRemote)[3], bool bSeasonPlay, bool bCustom)
{
    if (bSeasonPlay || std::ranges::equal(auLocal, auRemote))
        return std::nullopt;
    return bCustom ? "Error: Custom roster files must be identical." : "Error: Default roster files must be identical.";
}

// Works on a copy, so the working settings keep their values until Proceed. iSentRoster starts at
// -1 and iRoster is at least 0, so the first call always sends.
void CGameOptions_Dialog::SendSettings()
{
    GameSettings settings = WorkingSettings();
    for (const Setting& setting : LISTS)
        settings.*setting.field = std::max(Combo(setting.iId).GetCurSel(), 0) + setting.iFirstValue;
    for (const Setting& setting : CHECKS)
        settings.*setting.field = Button(setting.iId).GetCheck();
    // The other machine learns from these whether the season travels first.
    settings.bSeasonGame = g_pGame->bSeasonGame;
    settings.bPlayoffGame = g_pGame->bPlayoffGame;
    const int iRoster = std::max(Combo(IDC_ROSTER).GetCurSel(), 0);
    if (std::memcmp(&settings, &sentSettings, sizeof(settings)) == 0 && iRoster == iSentRoster)
        return;
    // Another roster set has to be checked again on the other machine.
    if (iRoster != iSentRoster)
        bRostersAgree = false;
    sentSettings = settings;
    iSentRoster = iRoster;
    Net_SendSetupMessage(&settings, iRoster, GetRosterFolder());
    UpdateStatusText();
}

// The list shows the two standard sets under other names than their folders: Season2000 is
// therefore recognised by itself, and Demo_QTB, found nowhere, falls back to item 0.
// OnOptionChanged comes last because it reads the warm-up check just set.
void CGameOptions_Dialog::LoadSettings()
{
    const GameSettings& settings = WorkingSettings();
    for (const Setting& setting : LISTS)
        Combo(setting.iId).SetCurSel(settings.*setting.field - setting.iFirstValue);
    for (const Setting& setting : CHECKS)
        Button(setting.iId).SetCheck(settings.*setting.field);
    const bool bEndOf2000 = Text_EqualNoCase(g_season.achRoster, STANDARD_ROSTERS[ROSTER_END_OF_2000]);
    Combo(IDC_ROSTER)
        .SetCurSel(bEndOf2000 ? ROSTER_END_OF_2000
                              : std::max(0, Combo(IDC_ROSTER).FindStringExact(g_season.achRoster)));
    OnOptionChanged();
}

// In season play this writes the season's options and then copies them over g_pGame->settings, so
// bUseDH and the machine's own settings have to be fetched from there before the last line.
// Otherwise both are the same record and those copies change nothing.
void CGameOptions_Dialog::StoreSettings()
{
    GameSettings& settings = WorkingSettings();
    for (const Setting& setting : LISTS)
        settings.*setting.field = std::max(Combo(setting.iId).GetCurSel(), 0) + setting.iFirstValue;
    for (const Setting& setting : CHECKS)
        settings.*setting.field = Button(setting.iId).GetCheck();
    settings.bUseDH = g_pGame->settings.bUseDH;
    settings.bSeasonGame = g_pGame->bSeasonGame;
    settings.bPlayoffGame = g_pGame->bPlayoffGame;
    if (!IsSeasonPlay())
        settings.bCarryFatigue = 0;
    Settings_CopyMachineSettings(&settings, g_pGame->settings);
    g_pGame->settings = settings;
}

// Mound visits need warm-ups: without them the check is cleared as well as disabled, so no stale
// value is stored.
void CGameOptions_Dialog::OnOptionChanged()
{
    const bool bWarmUps = Button(IDC_PITCHER_WARMUP).GetCheck();
    Item(IDC_MOUND_VISITS).EnableWindow(bWarmUps);
    if (!bWarmUps)
        Button(IDC_MOUND_VISITS).SetCheck(false);
}

// The folder is asked for only when none has been chosen yet. Cancelling returns to item 0, since
// the custom item would give an empty folder.
void CGameOptions_Dialog::OnRosterChanged()
{
    CComboBox& rosters = Combo(IDC_ROSTER);
    if (rosters.GetCurSel() == rosters.GetCount() - 1 && customFolder.empty() && !OnOpenCustom())
        rosters.SetCurSel(0);
}

// The chosen folder takes the place of the last item instead of adding one, which keeps the rule
// that the last item is the custom set; GetRosterFolder and the roster checks rely on it. On
// cancel the list and customFolder stay as they were.
bool CGameOptions_Dialog::OnOpenCustom()
{
    const std::optional<std::string> marker = Shell_ChooseMarker(SLOT_SEASON, false);
    if (!marker)
        return false;
    customFolder = Shell_SeasonFolderFromMarker(*marker, SLOT_SEASON);
    CComboBox& rosters = Combo(IDC_ROSTER);
    rosters.DeleteString(rosters.GetCount() - 1);
    rosters.SetCurSel(rosters.AddString(Shell_GetFileName(customFolder)));
    return true;
}

// In a list of five, items 2 and 3 are folders under Stats\Rom named by their own text, and item 4
// gives customFolder, which is empty until one is chosen. No selection counts as item 0.
std::string CGameOptions_Dialog::GetRosterFolder() const
{
    const CComboBox& rosters = Combo(IDC_ROSTER);
    const int iItem = std::max(rosters.GetCurSel(), 0);
    if (iItem == rosters.GetCount() - 1)
        return customFolder;
    return "Stats\\Rom\\" + (iItem < std::ssize(STANDARD_ROSTERS) ? STANDARD_ROSTERS[iItem] : rosters.GetText(iItem));
}

// Loads over g_season, so season play must not come here. The path, the flags and the roster limit
// change only once the load has succeeded.
bool CGameOptions_Dialog::LoadRoster()
{
    const CWaitCursor waiting;
    if (!Season_LoadSlot(&g_season, GetRosterFolder(), true))
        return false;
    achRosterPath = GetRosterFolder();
    g_pGame->bWorldSeries = g_pGame->bAllStarGame = false;
    g_season.iRosterLimit = EXHIBITION_ROSTER_LIMIT;
    return true;
}

void CGameOptions_Dialog::OnOK()
{
    if (g_pGame->bNetwork) {
        if (!IsHost() || g_pNetSession->nPlayers < 2)
            return;
        // Forces a send, picking up a change that the watch has not seen yet: innings are at least
        // 1, so the settings never equal a blank record.
        sentSettings = {};
        SendSettings();
        // The go-ahead: the other machine goes on with these settings, or first takes the season.
        Net_SendSetupMessage(nullptr, 0, {});
        if (IsSeasonPlay()) {
            if (Net_BuildSeasonTransmit(&g_season, this) == IDCANCEL) {
                ReturnToMainMenu();
                return;
            }
            Net_SendSetupMessage(nullptr, 0, {});
        }
    }
    Proceed();
}

// The roster is loaded before the stadium is chosen, because the home park is read from g_season.
// If the load fails the dialog stays open, with the settings already stored.
void CGameOptions_Dialog::Proceed()
{
    Shell_PlaySelectSound();
    StoreSettings();
    Prefs_SaveExhibition();
    if (!IsSeasonPlay() && !LoadRoster()) {
        Ui_MessageBox("An error occured trying to load the selected roster.");
        return;
    }
    if (std::ranges::count(g_pGame->aTeams, TEAM_AL_ALL_STARS, &TeamBlock::iTeam) > 0)
        g_iStadium = Combo(IDC_ROSTER).GetCurSel() == ROSTER_END_OF_2000 ? ALL_STAR_PARK_BOSTON : ALL_STAR_PARK_ATLANTA;
    else
        g_iStadium = g_season.aTeams[g_pGame->aTeams[SIDE_HOME].iTeam].iHomeStadium;
    g_pNetSession->notify = nullptr;
    EndDialog(IDOK);
    Shell_QueueScreenJump(SCREEN_TEAM_SELECTION,
                          g_pGame->bNetwork ? CTeamSelection_Dialog::ComputeUserSide(IsHost()) : SIDE_HOME);
}

// The callback is cleared before the session ends, so that ending it cannot call back into this
// closing dialog.
void CGameOptions_Dialog::ReturnToMainMenu()
{
    g_pNetSession->notify = nullptr;
    Net_EndSession();
    Shell_ForgetAllStarPairing();
    EndDialog(IDCANCEL);
    Shell_ReturnToMenu();
}

// The NL All-Stars on either side send both sides back to their default clubs; without them the
// pairing is kept.
void Shell_ForgetAllStarPairing()
{
    if (std::ranges::count(g_pGame->aTeams, TEAM_NL_ALL_STARS, &TeamBlock::iTeam) > 0)
        for (const int iSide : {SIDE_HOME, SIDE_VISITORS})
            g_pGame->aTeams[iSide].iTeam = DEFAULT_TEAMS[iSide];
}
