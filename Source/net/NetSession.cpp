/*
 * Runs the one network session: it opens the link as host or guest, keeps the table of players and
 * connects the link to the transport. Opening goes through Close, the link, StartTransport and
 * CreateLocalPlayer, in that order. The transport then calls back into Send and Receive, which
 * also keep a silence count for each slot. Slot 0 is the local player and the others fill the
 * slots from 1 without gaps, so nPlayers is both the count and the next free slot.
 */
#include "net/NetSession.h"

#include "app/App.h"
#include "base/File.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "net/NetDispatch.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Registry.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr int LOSS_TEST_PERCENT = 10;
constexpr const char* LOBBY_APPLICATIONS_KEY = "Lobby\\Applications\\";

// A -1 in ORDER writes a dash, and the last four bytes follow in memory order. Leading bytes 01 02
// 03 04 come out as 04030201; the whole text is 38 characters with its braces.
std::string GuidText(const LinkGuid& guid)
{
    // The first three groups lie in memory least significant byte first.
    constexpr int ORDER[16] = {3, 2, 1, 0, -1, 5, 4, -1, 7, 6, -1, 8, 9, -1, 10, 11};
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string text = "{";
    for (const int i : ORDER) {
        if (i < 0) {
            text += '-';
            continue;
        }
        text += HEX[guid[static_cast<std::size_t>(i)] >> 4];
        text += HEX[guid[static_cast<std::size_t>(i)] & 0x0f];
    }
    for (std::size_t i = 12; i < 16; ++i) {
        text += HEX[guid[i] >> 4];
        text += HEX[guid[i] & 0x0f];
    }
    return text + "}";
}

CNetSession session;

} // namespace

CNetSession* g_pNetSession = &session;

void Net_LoadSettings(const NetTestSettings& test)
{
    CNetSession& s = *g_pNetSession;
    s.settings.port = LINK_DEFAULT_PORT;
    if (const auto port = App_QueryRegistryValue("Port")) {
        int iPort = 0;
        const auto [pEnd, error] = std::from_chars(port->data(), port->data() + port->size(), iPort);
        // Text that does not begin with a number, a number too big for an int, and anything
        // outside 1 to 65534 leave the default port in place.
        if (error == std::errc() && iPort > 0 && iPort < 65535)
            s.settings.port = static_cast<std::uint16_t>(iPort);
    }
    s.test = test;
    // Either switch turns the loss test on at the same fixed rate: a requested 3 percent becomes
    // 10.
    if (s.test.bBurstLoss || s.test.iLossPercent > 0)
        s.test.iLossPercent = LOSS_TEST_PERCENT;
}

std::optional<LobbyConnection> Net_ParseLobbyLine(std::string_view line)
{
    // Takes the next blank-separated word off the front of the line; at the end of the line it
    // gives an empty string, which the tests below refuse.
    const auto word = [&line] {
        const auto start = line.find_first_not_of(" \t\r\n");
        line = start == std::string_view::npos ? std::string_view{} : line.substr(start);
        const auto end = std::min(line.find_first_of(" \t\r\n"), line.size());
        const std::string_view taken = line.substr(0, end);
        line = line.substr(end);
        return std::string(taken);
    };
    LobbyConnection connection;
    const std::string kind = word();
    if (kind != "host" && kind != "join")
        return std::nullopt;
    connection.bHost = kind == "host";
    // Only a join carries an address: "host Red" gives the name Red, "join box7 Red" the address
    // box7 and the name Red, while "join box7" lacks a name and is refused.
    if (!connection.bHost)
        connection.address = word();
    connection.playerName = word();
    if (connection.playerName.empty() || (!connection.bHost && connection.address.empty()))
        return std::nullopt;
    connection.playerName = connection.playerName.substr(0, LINK_NAME_CHARS);
    return connection;
}

// Needed before a session is opened or the lobby entry is registered, as both read the guid from
// the settings.
void Net_SetApplicationGuid(const LinkGuid& guid)
{
    g_pNetSession->settings.guid = guid;
}

void Net_RegisterLobbyApp()
{
    std::string key;
    if (App_OpenRegistryKey(key, std::string(LOBBY_APPLICATIONS_KEY) + PRODUCT_TITLE) != 0)
        return;
    const std::string program = Files_ProgramPath();
    // For "/opt/game/ball.exe" the path written is "/opt/game/" and the launcher "ball". Without a
    // slash rfind gives npos, and npos + 1 is 0, so the whole text is the file name.
    const std::string file = program.substr(program.rfind('/') + 1);
    Registry_Write(key, "Guid", GuidText(g_pNetSession->settings.guid));
    Registry_Write(key, "Path", program.substr(0, program.rfind('/') + 1));
    Registry_Write(key, "Version", App_GetVersionText());
    Registry_Write(key, "Launcher", file.substr(0, file.find('.')));
}

void Net_EnumerateSessionPlayers()
{
    CNetSession& s = *g_pNetSession;
    for (const LinkPlayer& player : s.link.RemotePlayers()) {
        // A joining machine learns the host's id from the link's remote players; a host keeps its
        // own. Ids already in the table are turned away by AddPlayer, so a repeated call adds
        // nobody twice.
        if (!s.bHost)
            s.idHost = player.id;
        s.AddPlayer(player.id, player.name);
    }
}

bool Net_IsLobbyLaunched()
{
    return g_pNetSession->bLobbyLaunched;
}

bool CNetSession::StartFromLobby()
{
    constexpr int LOBBY_JOIN_TIMEOUT_MS = 10000;
    constexpr std::size_t LOBBY_FILE_MAX_BYTES = 511;
    // The lobby start is tried once. A later call only repeats the answer, and so does not reach
    // HostSession or JoinSession, which would close a running session.
    if (bLobbyStartTried)
        return bLobbyLaunched;
    bLobbyStartTried = true;
    bLobbyLaunched = false;
    Net_RegisterLobbyApp();
    std::string line;
    // The variable wins over the file even when it is set but empty. With neither, the line stays
    // empty and does not parse.
    if (const char* pszLine = std::getenv("VN2002_LOBBY"))
        line = pszLine;
    else if (const auto bytes = FILE_ReadAll("lobby.txt", LOBBY_FILE_MAX_BYTES))
        line = Bytes_AsText(*bytes);
    const auto connection = Net_ParseLobbyLine(line);
    if (!connection)
        return false;
    const bool bOpen = connection->bHost
                           ? HostSession(connection->playerName + "'s Vantor Baseball Game", connection->playerName)
                           : JoinSession(connection->address, connection->playerName, LOBBY_JOIN_TIMEOUT_MS);
    bLobbyLaunched = bOpen;
    return bOpen;
}

void CNetSession::StartTransport()
{
    // The callbacks hold this session's address, so the transport must be stopped before the
    // session goes away. The role is handed over here, which is why bHost is set before the call.
    Net_StartTransport(transport, {.bHost = bHost,
                                   .wire = [this](std::uint32_t idTo, ByteSpan bytes,
                                                  bool bSendGuaranteed) { return Send(idTo, bytes, bSendGuaranteed); },
                                   .clock = [] { return Clock_Milliseconds(); },
                                   .receive = [this](LinkEvent& event, int iWaitMs) { return Receive(event, iWaitMs); },
                                   .test = test});
    Net_SetTransportActive(transport, bNetworkGameActive);
}

void CNetSession::ClearSlots()
{
    // The local player is counted even with no session open, so the first player added gets slot
    // 1.
    nPlayers = 1;
    for (int iSlot = 0; iSlot < NET_SLOTS; ++iSlot) {
        aidSlots[iSlot] = 0;
        abActive[iSlot] = abReady[iSlot] = false;
        auSilence[iSlot] = 0;
    }
    asNames[1].clear();
}

bool CNetSession::HostSession(std::string_view sessionName, std::string_view playerName)
{
    // Close clears bHost, so the role can only be set after it.
    Close();
    bHost = true;
    if (!link.Host(settings, sessionName, playerName))
        return false;
    StartTransport();
    if (CreateLocalPlayer(playerName))
        return true;
    Close();
    return false;
}

bool CNetSession::JoinSession(std::string_view address, std::string_view playerName, int iTimeoutMs)
{
    Close();
    bHost = false;
    if (!link.Join(settings, address, playerName, iTimeoutMs))
        return false;
    // The transport must be running before the local player is created, since that step registers
    // the local and remote peers with it.
    StartTransport();
    if (CreateLocalPlayer(playerName))
        return true;
    // A session that is half open would pass for a connected one in the set-up screens.
    Close();
    return false;
}

bool CNetSession::CreateLocalPlayer(std::string_view playerName)
{
    const std::uint32_t id = link.LocalPlayer();
    // Id 0 marks an empty slot, so it cannot stand for a player.
    if (!link.IsOpen() || id == 0)
        return false;
    idLocal = id;
    aidSlots[0] = idLocal;
    abActive[0] = true;
    SetPlayerName(0, playerName);
    Net_SetLocalPeer(transport, idLocal);
    if (bHost) {
        idHost = idLocal;
    } else {
        // Without the host in the table and in the transport, everything he sends would be dropped: the receive
        // thread waits for him.
        Net_EnumerateSessionPlayers();
        if (nPlayers < 2)
            return false;
    }
    // Set last: until then Receive only sleeps and takes nothing off the link, so no message meets
    // a half-filled table.
    bPlayerCreated = true;
    return true;
}

// Returns the session to its unopened state. It also runs before each opening, so it must cope
// with nothing being open. The settings, the test values and the result of the lobby start are
// left as they are.
void CNetSession::Close()
{
    // The receive thread ends before the link that it reads.
    Net_StopTransport(transport);
    link.Close();
    Net_ResetMessages();
    ClearSlots();
    asNames[0] = "      ";
    bPlayerCreated = false;
    bHost = bNetworkGameActive = bSessionLost = bBufferMessageShown = false;
    idHost = idLocal = 0;
    iSynchPoint = iSynchPhase = 0;
    bGuaranteed = true;
    bTuningReceived = false;
}

NetResult CNetSession::Send(std::uint32_t idTo, ByteSpan bytes, bool bSendGuaranteed)
{
    switch (link.Send(idTo, bytes, bSendGuaranteed)) {
    case LINK_SENT: break;
    case LINK_TOO_BIG: return NET_SEND_TOO_BIG;
    case LINK_NOT_OPEN: return NET_INVALID_OBJECT;
    // The player has just gone; the link tells of that by itself, and the game goes on.
    case LINK_NO_PLAYER: return NET_INVALID_PLAYER;
    }
    // Counts the messages sent since this player was last heard: three sends without an answer
    // leave 3, and his next message sets it back to 0. Failed sends have returned above and do not
    // count.
    auSilence[FindSlot(idTo)] += 1;
    return NET_OK;
}

bool CNetSession::Receive(LinkEvent& event, int iWaitMs)
{
    if (!bPlayerCreated) {
        // Waiting here keeps a caller that loops on Receive from spinning while there is no player
        // yet.
        std::this_thread::sleep_for(std::chrono::milliseconds(iWaitMs));
        return false;
    }
    // An event already queued is taken without waiting. Otherwise the link is given up to iWaitMs
    // and polled once more; a wait of 0 only polls.
    if (!link.Poll(event) && !(iWaitMs > 0 && link.WaitForEvent(iWaitMs) && link.Poll(event)))
        return false;
    if (event.kind == LINK_MESSAGE)
        auSilence[FindSlot(event.idPlayer)] = 0;
    return true;
}

bool CNetSession::AddPlayer(std::uint32_t id, std::string_view name)
{
    // Refuses the empty-slot mark, the local player and anyone already listed, so an id holds at
    // most one slot.
    if (id == 0 || id == idLocal || std::find(std::begin(aidSlots), std::end(aidSlots), id) != std::end(aidSlots))
        return false;
    // With the table full the player gets no slot and the answer is false, but a joining machine
    // still makes him known to its transport.
    if (nPlayers >= NET_SLOTS) {
        if (!bHost)
            Net_AddPeer(transport, id);
        return false;
    }
    if (bHost)
        aidSlots[0] = idLocal;
    const int iSlot = nPlayers;
    aidSlots[iSlot] = id;
    abActive[iSlot] = true;
    abReady[iSlot] = false;
    auSilence[iSlot] = 0;
    SetPlayerName(iSlot, name);
    ++nPlayers;
    // The transport learns of him only once his slot is complete.
    Net_AddPeer(transport, id);
    return true;
}

bool CNetSession::RemovePlayer(std::uint32_t id)
{
    if (id == idLocal)
        return false;
    // The search starts at 1, so the local slot is never the one removed.
    int iSlot = 1;
    while (iSlot < nPlayers && aidSlots[iSlot] != id)
        ++iSlot;
    if (iSlot >= nPlayers)
        return false;
    --nPlayers;
    if (id != static_cast<std::uint32_t>(-1))
        Net_RemovePeer(transport, id);
    // Later players move down to close the gap, since FindSlot and the ready tests stop at
    // nPlayers: whoever was in slot 2 is now in slot 1. Slot numbers kept from before a removal
    // may therefore name someone else.
    for (int i = iSlot; i + 1 < NET_SLOTS; ++i) {
        aidSlots[i] = aidSlots[i + 1].load();
        abReady[i] = abReady[i + 1];
        asNames[i] = asNames[i + 1];
        abActive[i] = abActive[i + 1];
        auSilence[i] = auSilence[i + 1].load();
    }
    aidSlots[NET_SLOTS - 1] = 0;
    abActive[NET_SLOTS - 1] = false;
    abReady[NET_SLOTS - 1] = false;
    auSilence[NET_SLOTS - 1] = 0;
    // The leaver's name is gone after this, which is why Net_OnPlayerLeft copies it first and puts
    // it back during a game.
    asNames[NET_SLOTS - 1].clear();
    // What was queued or being transferred was meant for him, not for whoever joins next.
    if (nPlayers < 2)
        Net_ResetMessages();
    return true;
}

// Answers 0 for the local player and for an unknown id alike; a caller that must not touch slot 0
// has to test for that, as Net_OnPlayerLeft does.
int CNetSession::FindSlot(std::uint32_t id) const
{
    for (int iSlot = 1; iSlot < nPlayers; ++iSlot)
        if (aidSlots[iSlot] == id)
            return iSlot;
    return 0;
}

const std::string& CNetSession::GetPlayerName(int iSlot) const
{
    // Static, so the reference returned for a slot out of range stays valid. A reference to a real
    // slot changes with the table; copy the name to keep it past a removal.
    static const std::string none;
    return iSlot >= 0 && iSlot < NET_SLOTS ? asNames[iSlot] : none;
}

void CNetSession::SetPlayerName(int iSlot, std::string_view name)
{
    if (iSlot >= 0 && iSlot < NET_SLOTS)
        asNames[iSlot] = std::string(name.substr(0, LINK_NAME_CHARS));
}

void CNetSession::SetReady(std::uint32_t id, bool bValue)
{
    // The local id is found at 0, so the local player's own readiness lands in his slot.
    abReady[FindSlot(id)] = bValue;
}

void CNetSession::SetAllReady(bool bValue)
{
    // Unused slots are set too, but AddPlayer clears the flag for a newcomer.
    std::ranges::fill(abReady, bValue);
}

bool CNetSession::AllReady() const
{
    return std::all_of(abReady, abReady + nPlayers, [](bool b) { return b; });
}

bool CNetSession::AllRemoteReady() const
{
    // With nobody else in the session the range is empty and the answer is true, so this does not
    // show that an opponent is present.
    return std::all_of(abReady + 1, abReady + nPlayers, [](bool b) { return b; });
}

void CNetSession::PostNotify(NetNotify kind, std::uint32_t idFrom, ByteSpan message) const
{
    // A screen may hand the notices on to another while it takes one.
    if (const NetNotifyHandler handler = notify)
        handler(kind, idFrom, message);
}

// Outside a network game the line counts as handled. During play it goes to the in-game chat,
// otherwise to the dialog; false means that no handler was there or that the handler refused it.
bool CNetSession::PostToChat(std::string_view line, std::uint32_t idFrom)
{
    if (!g_pGame->bNetwork)
        return true;
    if (g_pGame->bInProgress)
        return inGameChat && inGameChat(line, idFrom);
    // Opening the chat is expected to set chatDialog, so it is tested again below; if it is still
    // unset, the line is not delivered.
    if (!chatDialog && openChat)
        openChat();
    return chatDialog && chatDialog(line, idFrom);
}
