// A connection between two copies of the game over UDP: one hosts a session, the other joins it. A service thread of
// the link's own owns the sockets, keeps the connection alive whatever the game is doing, and notices a peer that has
// gone silent. The game hands it whole messages and takes whole messages and notices from it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The largest message the link carries.
constexpr std::size_t LINK_MAX_MESSAGE = 2048;

constexpr std::uint16_t LINK_DEFAULT_PORT = 28512;

/// Players' names are cut to this many characters.
constexpr std::size_t LINK_NAME_CHARS = 17;

/// A session's name, which others see in their list of games, keeps this many characters.
constexpr std::size_t LINK_SESSION_CHARS = 63;

/// Only games of the same application find and join each other.
using LinkGuid = std::array<std::uint8_t, 16>;

enum LinkEventKind {
    LINK_PLAYER_JOINED = 1, ///< On the host: a guest has joined.
    LINK_PLAYER_LEFT = 2,   ///< The other player has gone or stopped answering.
    LINK_SESSION_LOST = 3,  ///< On a guest, after LINK_PLAYER_LEFT: the host has gone.
    LINK_MESSAGE = 4,
};

struct LinkEvent {
    LinkEventKind kind = LINK_MESSAGE;
    std::uint32_t idPlayer = 0; ///< Who joined, left or sent.
    std::string name;           ///< Of a player who joined.
    std::vector<std::uint8_t> bytes;
};

struct LinkPlayer {
    std::uint32_t id = 0;
    std::string name;
};

/// A game found on the network.
struct LinkGame {
    std::string address; ///< Dotted.
    std::uint16_t port = LINK_DEFAULT_PORT;
    std::string session;
    std::string hostName;
    int nPlayers = 1;
};

enum LinkSendResult {
    LINK_SENT = 0,
    LINK_NOT_OPEN = 1,
    LINK_NO_PLAYER = 2, ///< Nobody of that id is connected, or he has just gone.
    LINK_TOO_BIG = 3,
};

struct LinkSettings {
    LinkGuid guid{};
    std::uint16_t port = LINK_DEFAULT_PORT;
    int iSilenceLimitMs = 10000; ///< A peer that acknowledges nothing for this long has gone.
};

class NetLink {
public:
    NetLink();
    ~NetLink();
    NetLink(const NetLink&) = delete;
    NetLink& operator=(const NetLink&) = delete;

    /// Opens a session for two players on the settings' port; others find it on the port after it.
    bool Host(const LinkSettings& settings, std::string_view session, std::string_view playerName);

    /// Joins the session at the address and waits until the host has taken this player in, or refused him.
    bool Join(const LinkSettings& settings, std::string_view address, std::string_view playerName, int iTimeoutMs);

    /// Ends the session; the other player learns of it at once.
    void Close();

    bool IsOpen() const;
    bool IsHost() const;
    std::uint32_t LocalPlayer() const;

    /// The other players, as they stand now.
    std::vector<LinkPlayer> RemotePlayers() const;

    /// A guaranteed message arrives once and in order with the other guaranteed ones; any other may be lost.
    LinkSendResult Send(std::uint32_t idTo, std::span<const std::uint8_t> bytes, bool bGuaranteed);

    /// Takes the next event; false when none is waiting.
    bool Poll(LinkEvent& event);

    /// Waits up to that long for an event to be waiting.
    bool WaitForEvent(int iMs);

    /// Sessions that answer on the address, or on the whole local network when it is empty.
    static std::vector<LinkGame> FindGames(const LinkSettings& settings, std::string_view address, int iTimeoutMs);

    /// The machine's IPv4 address in dotted form, for the other player to type; a loopback address only when it has
    /// no other, and empty when it has none.
    static std::string LocalAddress();

    struct State;

private:
    std::unique_ptr<State> pState;
};
