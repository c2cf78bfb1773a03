// The program's one network session: the link to the other machine, the transport over it, and the table of the (at
// most two) players with their names, ready flags and silence counters. Slot 0 is always the player at this machine.
#pragma once

#include "base/Bytes.h"
#include "net/NetTransport.h"
#include "platform/net/Link.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

constexpr int NET_SLOTS = 2;

/// What the open network screen is told.
enum NetNotify {
    NET_NOTIFY_PLAYER_JOINED = 1, ///< A player joined or appeared in the player list.
    NET_NOTIFY_PLAYER_LIST = 2,   ///< The player list was updated.
    NET_NOTIFY_PLAYER_LEFT = 4,   ///< After the session has let him go.
    NET_NOTIFY_MESSAGE = 10,      ///< A set-up, strategy, lineup-edit or season-chunk message for the screen.
};

using NetNotifyHandler = std::function<void(NetNotify kind, std::uint32_t idFrom, ByteSpan message)>;

/// Takes a chat line; false when nobody showed it.
using NetChatHandler = std::function<bool(std::string_view line, std::uint32_t idFrom)>;

class CNetSession {
public:
    NetLink link;
    NetTransport transport;
    LinkSettings settings;
    NetTestSettings test;

    // The receive thread reads the player count and the slots' ids, and counts silence, without a lock.
    std::atomic<int> nPlayers = 1;
    std::atomic<std::uint32_t> aidSlots[NET_SLOTS] = {};
    bool abActive[NET_SLOTS] = {};
    bool abReady[NET_SLOTS] = {};
    std::atomic<std::uint32_t> auSilence[NET_SLOTS] = {}; ///< Sends to that slot's player since his last message.
    std::string asNames[NET_SLOTS] = {"      ", "      "};

    bool bHost = false;
    std::uint32_t idHost = 0;
    std::uint32_t idLocal = 0;
    std::atomic<bool> bPlayerCreated = false; ///< The receive thread takes nothing from the link before.
    bool bGuaranteed = true;                  ///< While the set-up screens run; the 3D game sends unguaranteed.
    bool bNetworkGameActive = false;
    bool bSessionLost = false;
    bool bLobbyLaunched = false;
    bool bLobbyStartTried = false;
    bool bBufferMessageShown = false;

    int iSynchPoint = 0; ///< NetSynchPoint, owned by lock-step play.
    int iSynchPhase = 0;

    std::int64_t lastFlushMs = 0;
    bool bTuningReceived = false;
    bool bAgreeing = false;           ///< Both machines are about to set up the match.
    bool bAlignmentReceived = false;  ///< The other side's lineup has come.
    int nReseeds = 0;                 ///< Of stream 0 by the host.
    bool bPeerStreamReceived = false; ///< The other machine's stream 0 has come, to be compared before set-up.
    std::uint32_t uPeerStream = 0;

    NetNotifyHandler notify;          ///< Of the open network screen, or empty.
    NetChatHandler chatDialog;        ///< Of the open chat dialog, or empty.
    NetChatHandler inGameChat;        ///< Of the in-game overlays, or empty.
    std::function<void()> openChat;   ///< Opens the chat dialog for a line that nobody shows.
    std::function<void()> toggleChat; ///< Shows or hides the chat dialog.

    /// Opens a session for two and creates the local player in it.
    bool HostSession(std::string_view session, std::string_view playerName);

    /// Joins the session at the address, creates the local player and lists the others.
    bool JoinSession(std::string_view address, std::string_view playerName, int iTimeoutMs);

    /// Gives the player at this machine his slot and transport record in the session the link has opened; a guest
    /// also takes in the host. False, with nothing counted as created, when the session has no place for him.
    bool CreateLocalPlayer(std::string_view playerName);

    /// Leaves the session completely.
    void Close();

    /// A program that starts the game for a network session names it in VN2002_LOBBY, or in "lobby.txt" in the
    /// user's folder: "host NAME" or "join ADDRESS NAME". True when the session is open. Runs once.
    bool StartFromLobby();

    bool IsConnected() const { return bPlayerCreated && link.IsOpen(); }

    /// Sends one message over the link and counts it against the destination's silence.
    NetResult Send(std::uint32_t idTo, ByteSpan bytes, bool bSendGuaranteed);

    /// Waits up to that long for what the link brings next; a message ends its sender's silence. The receive
    /// thread's only way in.
    bool Receive(LinkEvent& event, int iWaitMs);

    bool AddPlayer(std::uint32_t id, std::string_view name);
    bool RemovePlayer(std::uint32_t id);

    /// The slot of a player; 0 for the local player and for anybody unknown.
    int FindSlot(std::uint32_t id) const;

    const std::string& GetPlayerName(int iSlot) const;
    void SetPlayerName(int iSlot, std::string_view name);

    /// An unknown id sets slot 0.
    void SetReady(std::uint32_t id, bool bValue);
    void SetAllReady(bool bValue);
    bool AllReady() const;
    bool AllRemoteReady() const;

    void PostNotify(NetNotify kind, std::uint32_t idFrom, ByteSpan message = {}) const;

    /// Hands a chat line to whatever shows the network game; false when nothing took it.
    bool PostToChat(std::string_view line, std::uint32_t idFrom);

    /// Closes the chat window of the front end, when one is open.
    void CloseChatDialog();

private:
    void StartTransport();
    void ClearSlots();
};

/// The one session of the run.
extern CNetSession* g_pNetSession;

struct LobbyConnection {
    bool bHost = true;
    std::string address;
    std::string playerName;
};

/// The connection a lobby line asks for; none for a line that is not one.
std::optional<LobbyConnection> Net_ParseLobbyLine(std::string_view line);

/// Reads the link's settings: the port from the program's settings, the test switches from the command line.
void Net_LoadSettings(const NetTestSettings& test);

/// The program's application identifier, {A63AB18F-5BF4-47EA-BC65-363A1E26B374}, as it lies in memory.
constexpr LinkGuid NET_APPLICATION_GUID = {0x8f, 0xb1, 0x3a, 0xa6, 0xf4, 0x5b, 0xea, 0x47,
                                           0xbc, 0x65, 0x36, 0x3a, 0x1e, 0x26, 0xb3, 0x74};

/// Only games of the same identifier find and join each other.
void Net_SetApplicationGuid(const LinkGuid& guid);

/// Registers the program, where a lobby program looks for the games it may start: its identifier, folder, version
/// and launcher, under "Lobby\Applications\" and its title in the program's settings.
void Net_RegisterLobbyApp();

/// After a join: the session's other player into slot 1, with his transport record.
void Net_EnumerateSessionPlayers();

/// The program was started by a lobby and joined its session.
bool Net_IsLobbyLaunched();
