// The screens before a game between two machines: the player's name, hosting or joining, the connection, and the
// list of games found on the network.
#pragma once

#include "net/NetLobby.h"
#include "platform/net/Link.h"
#include "shell/controls/ShellDialog.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

/// Results that go on from one screen to the next.
constexpr int NET_SETUP_NEXT = 1037;
constexpr int NET_SETUP_BACK = 1036;

/// The name of the session a player hosts: "Ann's Vantor Baseball Season Game", or without " Season".
std::string NetSetup_SessionName(std::string_view playerName, bool bSeason, bool bPlayoff);

/// The connections offered, with the two outside lobbies when asked, in the order of their names.
std::vector<NetProviderEntry> NetSetup_ListProviders(bool bLobbyChoices);

/// The connection chosen last time, by the GUID text kept in the settings; the first when there is none or it is gone.
int NetSetup_FindProvider(std::span<const NetProviderEntry> providers, const std::optional<std::string>& saved);

/// The player's name as it is kept: cut to what a session holds, without blanks at either end.
std::string NetSetup_CleanName(std::string_view typed);

class CPlayerName_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_NAME = 1349 };

    CPlayerName_Dialog();
    void OnOK() override;

private:
    void OnInitDialog() override;
};

/// Host a game, or join one.
class CNetGameSetup_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_HOST = 1027, IDC_JOIN = 1028 };

    CNetGameSetup_Dialog();
    void OnOK() override;

private:
    void OnInitDialog() override;
};

class CNetProvider_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_PROVIDERS = 1021, IDC_ADDRESS = 1420, IDC_ADDRESS_LABEL = 1424 };

    CNetProvider_Dialog();
    void OnOK() override;

    /// Before the screen opens: the outside lobbies are listed too.
    void OfferLobbyChoices();

    /// What the hosting machine shows in its address field: the address the other player types to join it.
    static std::string GetLocalAddress();

private:
    void OnInitDialog() override;
    void OnProviderChanged();
    bool ConnectSelected();

    std::vector<NetProviderEntry> providers;
    bool bOfferLobbyChoices = false;
};

class CNetJoin_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_GAMES = 1024, IDC_STATUS = 1025 };

    CNetJoin_Dialog();
    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnTimer(int iId) override;
    void Refresh();

    NetSessionTree tree;
};

/// The screens in their order, until the session is open or the user gives up; true when connected.
bool Shell_ConnectNetworkGame();

/// From the menu: connects, then sets up the game between the two machines.
void Shell_StartNetworkGameSetup();
