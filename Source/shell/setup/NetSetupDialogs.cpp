/*
 * Leads the user through the screens that connect two machines, then hands over to the game
 * options. Shell_ConnectNetworkGame runs the dialogs as a small state machine: each returns next,
 * back or cancel, and what they learn passes between them in the file-wide choice. A host opens
 * its session on the connection screen and is done there, while a guest goes on to search for a
 * game and join it. Some answers are also kept in the registry to fill in the fields next time.
 * Shell_StartNetworkGameSetup is the entry from the menu and sets the game's network flags once a
 * connection exists.
 */
#include "shell/setup/NetSetupDialogs.h"

#include "app/App.h"
#include "app/Shell.h"
#include "league/GameRecord.h"
#include "net/ChatDialog.h"
#include "net/NetDispatch.h"
#include "net/NetErrors.h"
#include "net/NetSession.h"
#include "platform/ui/Ui.h"

#include "net/NetLobby.h"
#include "net/NetText.h"

#include <algorithm>

namespace {

constexpr int JOIN_TIMEOUT_MS = 5000;
// The search waits for answers while the screen stands still, so this should stay well below the
// refresh period.
constexpr int FIND_TIMEOUT_MS = 200;
constexpr int REFRESH_TIMER = 1;
constexpr int REFRESH_MS = 1500;

/// What the screens have chosen so far.
struct {
    // The dialogs are created anew for each step, so answers needed by a later screen, or after
    // going back, have to live outside them.
    std::string name;
    bool bHost = true;
    std::string address;
} choice;

constexpr CSize POPUP = {440, 230};

constexpr ControlLayout NAME_CONTROLS[] = {
    {CONTROL_LABEL, IDC_STATIC, Box(24, 56, 392, 24), "Your name for the other player:"},
    {CONTROL_EDIT, CPlayerName_Dialog::IDC_NAME, Box(24, 90, 392, 28)},
    {CONTROL_BUTTON, NET_SETUP_NEXT, Box(296, 170, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
    {CONTROL_BUTTON, IDCANCEL, Box(24, 170, BUTTON_WIDTH, BUTTON_HEIGHT), "Cancel"},
};

constexpr ControlLayout MODE_CONTROLS[] = {
    {CONTROL_RADIO, CNetGameSetup_Dialog::IDC_HOST, Box(40, 64, 360, 28), "Host a game for another player"},
    {CONTROL_RADIO, CNetGameSetup_Dialog::IDC_JOIN, Box(40, 104, 360, 28), "Join another player's game"},
    {CONTROL_BUTTON, NET_SETUP_NEXT, Box(296, 170, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
    {CONTROL_BUTTON, NET_SETUP_BACK, Box(160, 170, BUTTON_WIDTH, BUTTON_HEIGHT), "Back"},
    {CONTROL_BUTTON, IDCANCEL, Box(24, 170, BUTTON_WIDTH, BUTTON_HEIGHT), "Cancel"},
};

constexpr ControlLayout PROVIDER_CONTROLS[] = {
    {CONTROL_LIST_BOX, CNetProvider_Dialog::IDC_PROVIDERS, Box(24, 48, 392, 56)},
    {CONTROL_LABEL, CNetProvider_Dialog::IDC_ADDRESS_LABEL, Box(24, 120, 150, 28), "Address:"},
    {CONTROL_EDIT, CNetProvider_Dialog::IDC_ADDRESS, Box(176, 120, 240, 28)},
    {CONTROL_BUTTON, NET_SETUP_NEXT, Box(296, 170, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
    {CONTROL_BUTTON, NET_SETUP_BACK, Box(160, 170, BUTTON_WIDTH, BUTTON_HEIGHT), "Back"},
    {CONTROL_BUTTON, IDCANCEL, Box(24, 170, BUTTON_WIDTH, BUTTON_HEIGHT), "Cancel"},
};

constexpr ControlLayout JOIN_CONTROLS[] = {
    {CONTROL_LIST_BOX, CNetJoin_Dialog::IDC_GAMES, Box(24, 48, 472, 180)},
    {CONTROL_LABEL, CNetJoin_Dialog::IDC_STATUS, Box(24, 236, 472, 24), "Looking for games..."},
    {CONTROL_BUTTON, NET_SETUP_NEXT, Box(376, 276, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
    {CONTROL_BUTTON, NET_SETUP_BACK, Box(200, 276, BUTTON_WIDTH, BUTTON_HEIGHT), "Back"},
    {CONTROL_BUTTON, IDCANCEL, Box(24, 276, BUTTON_WIDTH, BUTTON_HEIGHT), "Cancel"},
};

// The common way out on Cancel. It closes the session before the shell returns to its menu, so no
// half-made connection stays behind.
void LeaveSetup()
{
    g_pNetSession->Close();
    Shell_ReturnToMenu();
    App_EnableMenuBar();
}

/// OK and Cancel of the four screens, which carry the ids the screens hand back.
void MapOkAndCancel(CDialog& dialog)
{
    dialog.OnClick(NET_SETUP_NEXT, [&dialog] { Shell_OnOkCommand(dialog); });
    dialog.OnClick(IDCANCEL, [&dialog] { Shell_OnCancelCommand(dialog); });
}

} // namespace

std::vector<NetProviderEntry> NetSetup_ListProviders(bool bLobbyChoices)
{
    std::vector<NetProviderEntry> providers;
    if (bLobbyChoices) {
        Net_AddOtherLobbyEntry(providers);
        Net_AddZoneEntry(providers);
    }
    Net_AddProviderEntry(providers, PROVIDER_TCP_IP_NAME, PROVIDER_TCP_IP, {});
    // The list box is filled in this order, and its line number is later used as an index into the
    // vector. Sorting has to be finished before that.
    std::ranges::sort(providers, {}, &NetProviderEntry::name);
    return providers;
}

int NetSetup_FindProvider(std::span<const NetProviderEntry> providers, const std::optional<std::string>& saved)
{
    // Missing text and text that is no GUID both leave this empty. The search then matches nothing
    // and the result is 0, the same as for a connection no longer offered.
    const std::optional<LinkGuid> guid = saved ? Net_TextToGuid(Net_AnsiToWide(*saved)) : std::nullopt;
    const auto found = std::ranges::find_if(
        providers, [&guid](const NetProviderEntry& entry) { return guid && Net_GuidEqual(entry.provider, *guid); });
    return found == providers.end() ? 0 : static_cast<int>(found - providers.begin());
}

// The session name with the longest name a player may have must reach the other machine whole.
static_assert(LINK_NAME_CHARS + std::string_view("'s Vantor Baseball Playoff Game").size() <= LINK_SESSION_CHARS);

std::string NetSetup_SessionName(std::string_view playerName, bool bSeason, bool bPlayoff)
{
    std::string name = std::string(playerName) + "'s Vantor Baseball";
    // Season takes precedence when both flags are set, so the name never carries both words.
    if (bSeason)
        name += " Season";
    else if (bPlayoff)
        name += " Playoff";
    return name + " Game";
}

std::string NetSetup_CleanName(std::string_view typed)
{
    // For "  Ann " the first letter is at 2 and the last at 4, which keeps 4 - 2 + 1 = 3
    // characters. Text of blanks alone gives an empty string, which the callers take as nothing
    // entered. Tabs and other white space are not trimmed.
    const auto first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    typed = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    return std::string(typed.substr(0, LINK_NAME_CHARS));
}

CPlayerName_Dialog::CPlayerName_Dialog() : CShellDialog({POPUP, NAME_CONTROLS, "Network Game"}, nullptr) {}

void CPlayerName_Dialog::OnInitDialog()
{
    SetButtonKind(NET_SETUP_NEXT, BUTTON_OK);
    MapOkAndCancel(*this);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    Edit(IDC_NAME).LimitText(static_cast<int>(LINK_NAME_CHARS));
    // The stored name goes through the same cleaning as a typed one, because the limit on the
    // field is meant for typing and the registry may hold anything.
    if (const auto name = App_QueryRegistryValue("PlayerName"))
        Edit(IDC_NAME).SetWindowText(NetSetup_CleanName(*name));
}

void CPlayerName_Dialog::OnOK()
{
    const std::string name = NetSetup_CleanName(Edit(IDC_NAME).GetWindowText());
    // Returning without EndDialog keeps the screen open for another try.
    if (name.empty()) {
        Ui_MessageBox("You need to enter a Player Name.");
        return;
    }
    // The name goes to three places: choice for hosting or joining later, the registry for the
    // next run, and the session itself.
    choice.name = name;
    App_SetRegistryString("PlayerName", name);
    g_pNetSession->SetPlayerName(0, name);
    EndDialog(NET_SETUP_NEXT);
}

CNetGameSetup_Dialog::CNetGameSetup_Dialog() : CShellDialog({POPUP, MODE_CONTROLS, "Host or Join"}, nullptr) {}

void CNetGameSetup_Dialog::OnInitDialog()
{
    SetButtonKind(NET_SETUP_NEXT, BUTTON_OK);
    MapOkAndCancel(*this);
    SetButtonKind(NET_SETUP_BACK, BUTTON_BACK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    // Taken from choice, so coming back to this screen shows what was picked before. The first
    // time it is hosting.
    Button(choice.bHost ? IDC_HOST : IDC_JOIN).SetCheck(true);
    OnClick(NET_SETUP_BACK, [this] { EndDialog(NET_SETUP_BACK); });
}

void CNetGameSetup_Dialog::OnOK()
{
    choice.bHost = Button(IDC_HOST).GetCheck();
    App_SetRegistryString("Host", choice.bHost ? "YES" : "NO");
    EndDialog(NET_SETUP_NEXT);
}

CNetProvider_Dialog::CNetProvider_Dialog() : CShellDialog({POPUP, PROVIDER_CONTROLS, "Connection"}, nullptr) {}

void CNetProvider_Dialog::OnInitDialog()
{
    SetButtonKind(NET_SETUP_NEXT, BUTTON_OK);
    MapOkAndCancel(*this);
    SetButtonKind(NET_SETUP_BACK, BUTTON_BACK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    OnClick(NET_SETUP_BACK, [this] { EndDialog(NET_SETUP_BACK); });
    OnSelect(IDC_PROVIDERS, [this] { OnProviderChanged(); });
    providers = NetSetup_ListProviders(bOfferLobbyChoices);
    for (const NetProviderEntry& entry : providers)
        ListBox(IDC_PROVIDERS).AddString(entry.name);
    CEdit& address = Edit(IDC_ADDRESS);
    // A host has nothing to type here: it sees its own address, locked, to pass on to the other
    // player. A guest gets the address saved last time, or an empty field.
    if (choice.bHost) {
        address.SetWindowText(GetLocalAddress());
        address.EnableWindow(false);
    } else {
        address.SetWindowText(App_QueryRegistryValue("IPAddress").value_or(""));
    }
    Label(IDC_ADDRESS_LABEL).SetWindowText(choice.bHost ? "This machine:" : "Host's address:");
    ListBox(IDC_PROVIDERS).SetCurSel(NetSetup_FindProvider(providers, App_QueryRegistryValue("ServiceProvider")));
    // Called directly so that the address fields already fit the preselected line when the screen
    // appears.
    OnProviderChanged();
}

std::string CNetProvider_Dialog::GetLocalAddress()
{
    return NetLink::LocalAddress();
}

void CNetProvider_Dialog::OnProviderChanged()
{
    const int iSelected = ListBox(IDC_PROVIDERS).GetCurSel();
    // The selection is checked against the list first, since a negative number means that no line
    // is chosen. The address is of use to TCP/IP alone, so its field and label are hidden for
    // other entries.
    const bool bTcpIp = iSelected >= 0 && iSelected < static_cast<int>(providers.size()) &&
                        Net_GuidEqual(providers[static_cast<std::size_t>(iSelected)].provider, PROVIDER_TCP_IP);
    ShowItems({IDC_ADDRESS, IDC_ADDRESS_LABEL}, bTcpIp);
}

// Has to be called before DoModal, because OnInitDialog builds the list from this flag.
void CNetProvider_Dialog::OfferLobbyChoices()
{
    bOfferLobbyChoices = true;
}

/// The host opens its session here; a guest finds the host's on the next screen.
bool CNetProvider_Dialog::ConnectSelected()
{
    const int iSelected = ListBox(IDC_PROVIDERS).GetCurSel();
    if (iSelected < 0 || iSelected >= static_cast<int>(providers.size()))
        return false;
    const NetProviderEntry& entry = providers[static_cast<std::size_t>(iSelected)];
    // Lobby entries can be listed but not connected to, so they stop here before the session is
    // touched.
    if (entry.bLobby) {
        Ui_MessageBox("Lobby services are not offered here. Choose the Internet TCP/IP Connection to play over the "
                      "network.");
        return false;
    }
    CNetSession& session = *g_pNetSession;
    Net_LoadSettings(session.test);
    // The settings above are loaded for both roles, but a guest has nothing to open yet and counts
    // as done.
    if (!choice.bHost)
        return true;
    if (!session.HostSession(NetSetup_SessionName(choice.name, g_pGame->bSeasonGame, g_pGame->bPlayoffGame),
                             choice.name)) {
        DxError_ShowMessage("Session create failed");
        return false;
    }
    return true;
}

void CNetProvider_Dialog::OnOK()
{
    // Everything below depends on this success: the selection has been checked and can serve as an
    // index, and a connection that failed is not remembered for next time.
    if (!ConnectSelected())
        return;
    const NetProviderEntry& entry = providers[static_cast<std::size_t>(ListBox(IDC_PROVIDERS).GetCurSel())];
    App_SetRegistryString("ServiceProvider", Net_WideToAnsi(Net_GuidToText(entry.provider)));
    if (!choice.bHost) {
        choice.address = NetSetup_CleanName(Edit(IDC_ADDRESS).GetWindowText());
        // An empty address still reaches the search through choice, but does not overwrite the one
        // saved earlier.
        if (!choice.address.empty())
            App_SetRegistryString("IPAddress", choice.address);
    }
    EndDialog(NET_SETUP_NEXT);
}

CNetJoin_Dialog::CNetJoin_Dialog() : CShellDialog({{520, 330}, JOIN_CONTROLS, "Games on the Network"}, nullptr) {}

void CNetJoin_Dialog::OnInitDialog()
{
    SetButtonKind(NET_SETUP_NEXT, BUTTON_OK);
    MapOkAndCancel(*this);
    SetButtonKind(NET_SETUP_BACK, BUTTON_BACK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    OnClick(NET_SETUP_BACK, [this] { EndDialog(NET_SETUP_BACK); });
    // The search waits for answers, so it runs on the timer, never before the screen is up.
    SetTimer(REFRESH_TIMER, REFRESH_MS);
}

void CNetJoin_Dialog::OnTimer(int iId)
{
    if (iId == REFRESH_TIMER)
        Refresh();
}

// Runs one search and rebuilds the list from the tree. The tree lives as long as the dialog, which
// lets the selection survive the rebuilding.
void CNetJoin_Dialog::Refresh()
{
    CListBox& list = ListBox(IDC_GAMES);
    // The selection is remembered as a session and not as a line, because line numbers shift when
    // games come and go. With no line chosen the earlier session stays selected.
    if (const int iSession = Net_SessionOfLine(tree, list.GetCurSel()); iSession >= 0)
        tree.iSelected = iSession;
    // Clearing, adding and removing must stay in this order: after the flags are cleared, the
    // games found now are entered, and sessions this search did not turn up are dropped.
    Net_ClearSessionSeenFlags(tree);
    for (const LinkGame& game : NetLink::FindGames(g_pNetSession->settings, choice.address, FIND_TIMEOUT_MS))
        Net_AddSessionItem(tree, game);
    Net_RemoveUnseenSessions(tree);
    Net_RefreshSessionPlayers(tree);
    list.ResetContent();
    for (const std::string& line : Net_SessionTreeLines(tree))
        list.AddString(line);
    // Emptying the list lost its selection, so it is set again on the first line now belonging to
    // the remembered session.
    list.SetCurSel(Net_FirstLineOfSession(tree, tree.iSelected));
    Label(IDC_STATUS).SetWindowText(tree.sessions.empty() ? "Looking for games..." : "Choose a game and press OK.");
}

void CNetJoin_Dialog::OnOK()
{
    const int iSession = Net_SessionOfLine(tree, ListBox(IDC_GAMES).GetCurSel());
    // OK without a game chosen does nothing, and the timer goes on searching.
    if (iSession < 0)
        return;
    const LinkGame game = tree.sessions[static_cast<std::size_t>(iSession)].game;
    CNetSession& session = *g_pNetSession;
    // The join below is given an address but no port, so the port of the chosen game has to be in
    // the settings beforehand.
    session.settings.port = game.port;
    // Two players make a full game, and then no join is attempted. Both failures show the same
    // message and search again at once, so that the list reflects the present state.
    if (game.nPlayers >= 2 || !session.JoinSession(game.address, choice.name, JOIN_TIMEOUT_MS)) {
        DxError_ShowMessage("The session is not accepting any new players. ");
        Refresh();
        return;
    }
    // Stopped before the dialog ends, as no further search is wanted once the session is joined.
    KillTimer(REFRESH_TIMER);
    EndDialog(NET_SETUP_NEXT);
}

bool Shell_ConnectNetworkGame()
{
    // The order of the steps matters, because next and back are plain additions and subtractions
    // on them.
    enum Step { NAME, MODE, PROVIDER, GAMES, CONNECTED };
    for (int iStep = NAME; iStep != CONNECTED;) {
        int iResult = IDCANCEL;
        switch (iStep) {
        case NAME: iResult = CPlayerName_Dialog().DoModal(); break;
        case MODE: iResult = CNetGameSetup_Dialog().DoModal(); break;
        case PROVIDER: {
            CNetProvider_Dialog providers;
            providers.OfferLobbyChoices();
            iResult = providers.DoModal();
            break;
        }
        case GAMES: iResult = CNetJoin_Dialog().DoModal(); break;
        }
        // Cancel on any screen gives up the whole setup, not just that screen.
        if (iResult == IDCANCEL) {
            LeaveSetup();
            return false;
        }
        if (iResult == NET_SETUP_BACK) {
            // Whatever the session had begun is dropped, so that the earlier screen can choose
            // again from a clean start. The lower limit keeps the step from falling below NAME.
            g_pNetSession->Close();
            iStep = std::max(iStep - 1, static_cast<int>(NAME));
            continue;
        }
        // A host jumps from PROVIDER (2) to CONNECTED (4), as its session is already open. A guest
        // passes through GAMES (3) first.
        iStep = iStep == PROVIDER && choice.bHost ? CONNECTED : iStep + 1;
    }
    return true;
}

void Shell_StartNetworkGameSetup()
{
    // A session still connected from before skips the screens altogether. If the user gives up,
    // none of the flags below are changed.
    if (!g_pNetSession->IsConnected() && !Shell_ConnectNetworkGame())
        return;
    g_pGame->bNetwork = true;
    g_pNetSession->bNetworkGameActive = true;
    g_pNetSession->bGuaranteed = true;
    g_pGame->iMode = GAME_MODE_NORMAL;
    // From the calendar or the bracket the game is one of the season's, and the shell stays with the season.
    if (Shell_IsInSeason()) {
        // Read before SetMenuState replaces it. Either playoff state leads to the playoff screen,
        // and any other state within the season to the season screen.
        const MenuState state = Shell_GetMenuState();
        const bool bPlayoffs = state == MENUSTATE_PLAYOFFS || state == MENUSTATE_PLAYOFFS_SCREEN;
        SetMenuState(bPlayoffs ? MENUSTATE_PLAYOFFS_SCREEN : MENUSTATE_SEASON_SCREEN);
    } else {
        SetMenuState(MENUSTATE_NETWORK);
        // Outside the season, flags left from an earlier season or playoff game must not carry
        // over into this one.
        g_pGame->bSeasonGame = g_pGame->bPlayoffGame = false;
    }
    Shell_OpenChatDialog();
    Shell_QueueScreenJump(SCREEN_GAME_OPTIONS);
}
