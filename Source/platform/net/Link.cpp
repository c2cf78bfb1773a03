/*
 * Runs a session between a host and one guest over ENet, with a service thread that does all the
 * traffic. Host and Join fill State and start the thread; after that the caller meets it only
 * through queues, a player list and a join state under one lock, and through atomic flags. A guest
 * connects, sends HELLO and waits for WELCOME or REFUSE. The host also answers QUERY datagrams on
 * the port above its own, and FindGames collects those answers. Shut joins the thread before it
 * destroys the sockets.
 */
#include "platform/net/Link.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// Handshake records travel apart from game messages, so no message's contents can be taken for a
// handshake.
constexpr int CHANNEL_GAME = 0;
constexpr int CHANNEL_LINK = 1;
constexpr int CHANNEL_COUNT = 2;
// Text fields have a fixed size that includes a closing zero, so 20 bytes hold at most 19
// characters.
constexpr std::size_t NAME_FIELD = 20;
constexpr std::size_t SESSION_FIELD = LINK_SESSION_CHARS + 1;
// Also about the longest that a queued message waits on a quiet link before SendQueued looks
// again.
constexpr int SERVICE_WAIT_MS = 1;
constexpr int PING_INTERVAL_MS = 500;
constexpr int CLOSE_GRACE_MS = 200;

constexpr std::uint32_t HELLO = 0x49484e56;   // "VNHI": a guest asks to join.
constexpr std::uint32_t WELCOME = 0x45574e56; // "VNWE": the host takes him in.
constexpr std::uint32_t REFUSE = 0x4f4e4e56;  // "VNNO"
constexpr std::uint32_t QUERY = 0x51464e56;   // "VNFQ": who hosts a game here?
constexpr std::uint32_t ANSWER = 0x41464e56;  // "VNFA"

constexpr std::uint32_t HOST_PLAYER_ID = 0x10000001;
constexpr std::uint32_t FIRST_GUEST_ID = 0x20000001;

// Both Host, Join and the search come through here, from whichever thread, and call_once lets just
// one of them start the library.
void StartEnet()
{
    static std::once_flag started;
    std::call_once(started, [] {
        enet_initialize();
        std::atexit(enet_deinitialize);
    });
}

/// Builds and reads the link's own small records: words and fixed texts.
struct Record {
    std::vector<std::uint8_t> bytes;

    // Copies the word in the machine's own byte order, and Reading::Word takes it back the same
    // way, so both ends must share that order.
    void Word(std::uint32_t value)
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
        bytes.insert(bytes.end(), p, p + 4);
    }
    // Fills exactly `field` bytes, at least one of them zero: "Bob" in a field of 20 is 3
    // characters and 17 zeros, and a text of 25 is cut to 19. The field must not be 0, or field -
    // 1 would wrap.
    void Text(std::string_view text, std::size_t field)
    {
        const std::size_t n = std::min(text.size(), field - 1);
        bytes.insert(bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
        bytes.insert(bytes.end(), field - n, 0);
    }
    void Guid(const LinkGuid& guid) { bytes.insert(bytes.end(), guid.begin(), guid.end()); }
};

// Steps through bytes it does not own. A failed read clears bOk for good and later reads stay
// within bounds, so a caller can read a whole record and check once at the end.
struct Reading {
    const std::uint8_t* p;
    std::size_t left;
    bool bOk = true;

    std::uint32_t Word()
    {
        std::uint32_t value = 0;
        if (left < 4) {
            bOk = false;
            return 0;
        }
        // Copied rather than cast, because the position in a packet need not be aligned.
        std::memcpy(&value, p, 4);
        p += 4;
        left -= 4;
        return value;
    }
    std::string Text(std::size_t field)
    {
        if (left < field) {
            bOk = false;
            return {};
        }
        // A field without a zero is taken whole, so the text never runs past it.
        const auto* pEnd = std::find(p, p + field, std::uint8_t{0});
        std::string text(reinterpret_cast<const char*>(p), static_cast<std::size_t>(pEnd - p));
        p += field;
        left -= field;
        return text;
    }
    // On a mismatch the position stays put, so whatever is read afterwards means nothing and bOk
    // has to be checked.
    bool Guid(const LinkGuid& expected)
    {
        if (left < expected.size() || !std::equal(expected.begin(), expected.end(), p)) {
            bOk = false;
            return false;
        }
        p += expected.size();
        left -= expected.size();
        return true;
    }
};

std::string CutName(std::string_view name)
{
    return std::string(name.substr(0, LINK_NAME_CHARS));
}

std::string DottedAddress(const ENetAddress& address)
{
    char text[64] = {};
    enet_address_get_host_ip(&address, text, sizeof(text));
    return text;
}

struct Outgoing {
    std::uint32_t idTo = 0;
    std::vector<std::uint8_t> bytes;
    bool bGuaranteed = false;
    int iChannel = CHANNEL_GAME;
};

// Join sets JOIN_WAITING, and the service thread moves on from it through SetJoin, which ends
// Join's wait.
enum JoinState { JOIN_NONE, JOIN_WAITING, JOIN_ACCEPTED, JOIN_REFUSED };

} // namespace

// The settings, names and sockets are written before the thread starts and after it has ended, so
// they need no lock.
struct NetLink::State {
    LinkSettings settings;
    bool bHost = false;
    std::string session, localName;
    std::uint32_t idLocal = 0;
    std::uint32_t idNextGuest = FIRST_GUEST_ID;

    ENetHost* pHost = nullptr;
    ENetSocket finder = ENET_SOCKET_NULL;

    struct Remote {
        ENetPeer* pPeer = nullptr;
        LinkPlayer player;
        bool bAccepted = false;
    };
    std::vector<Remote> remotes; ///< Service thread only.

    mutable std::mutex lock; ///< Guards what follows.
    std::condition_variable changed;
    std::deque<Outgoing> outgoing;
    std::deque<LinkEvent> events;
    std::vector<LinkPlayer> players;
    JoinState iJoin = JOIN_NONE;
    bool bCloseRequested = false;

    std::atomic<bool> bOpen = false;
    std::atomic<bool> bStop = false;
    std::thread service;

    // Takes the lock itself and the mutex is not recursive, so it must not be called with the lock
    // held. The same goes for PublishPlayers and SetJoin.
    void Publish(LinkEvent event)
    {
        const std::lock_guard guard(lock);
        events.push_back(std::move(event));
        changed.notify_all();
    }

    // Callers may not touch `remotes`, so the accepted ones are copied into the guarded list that
    // Send and RemotePlayers use.
    void PublishPlayers()
    {
        std::vector<LinkPlayer> accepted;
        for (const Remote& remote : remotes)
            if (remote.bAccepted)
                accepted.push_back(remote.player);
        const std::lock_guard guard(lock);
        players = std::move(accepted);
    }

    // The result points into the vector and is good only until a remote is added or removed.
    Remote* FindRemote(ENetPeer* pPeer)
    {
        const auto it = std::ranges::find(remotes, pPeer, &Remote::pPeer);
        return it == remotes.end() ? nullptr : &*it;
    }

    // Skips remotes still in the handshake, so no game message goes out before the welcome.
    Remote* FindPlayer(std::uint32_t id)
    {
        const auto it =
            std::ranges::find_if(remotes, [id](const Remote& r) { return r.bAccepted && r.player.id == id; });
        return it == remotes.end() ? nullptr : &*it;
    }

    static void SendRecord(ENetPeer* pPeer, const Record& record)
    {
        ENetPacket* pPacket = enet_packet_create(record.bytes.data(), record.bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        // ENet takes the packet over only when the send succeeds; otherwise it must be freed here.
        if (enet_peer_send(pPeer, CHANNEL_LINK, pPacket) != 0)
            enet_packet_destroy(pPacket);
    }

    // Swaps the queue out under the lock and sends without it, so callers are never held up by
    // ENet. Messages for a player who has left meanwhile are dropped.
    void SendQueued()
    {
        std::deque<Outgoing> batch;
        {
            const std::lock_guard guard(lock);
            batch.swap(outgoing);
        }
        for (const Outgoing& message : batch) {
            Remote* pRemote = FindPlayer(message.idTo);
            if (!pRemote)
                continue;
            // A message that isn't guaranteed may be lost and may overtake others.
            const enet_uint32 flags = message.bGuaranteed ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
            ENetPacket* pPacket = enet_packet_create(message.bytes.data(), message.bytes.size(), flags);
            if (enet_peer_send(pRemote->pPeer, static_cast<enet_uint8>(message.iChannel), pPacket) != 0)
                enet_packet_destroy(pPacket);
        }
    }

    void OnConnect(ENetPeer* pPeer)
    {
        // The 0 keeps ENet's default for the retry limit. With a silence limit of 10000 ms, a peer
        // may be given up after 5000 ms without acknowledgement and is given up by 10000. Pings
        // keep an idle link producing something to acknowledge.
        enet_peer_timeout(pPeer, 0, static_cast<enet_uint32>(settings.iSilenceLimitMs / 2),
                          static_cast<enet_uint32>(settings.iSilenceLimitMs));
        enet_peer_ping_interval(pPeer, PING_INTERVAL_MS);
        // Connected is not yet accepted: the host now waits for a HELLO, which the guest sends at
        // once.
        remotes.push_back({.pPeer = pPeer});
        if (!bHost) {
            Record hello;
            hello.Word(HELLO);
            hello.Guid(settings.guid);
            hello.Text(localName, NAME_FIELD);
            SendRecord(pPeer, hello);
        }
    }

    // A guest cut off before the welcome reports a refusal, which wakes Join. After the welcome he
    // gets LINK_PLAYER_LEFT and then LINK_SESSION_LOST, and the link counts as closed, though the
    // thread runs on until Close. A host merely loses the guest and stays open for another.
    void OnDisconnect(ENetPeer* pPeer)
    {
        Remote* pRemote = FindRemote(pPeer);
        if (!pRemote)
            return;
        // Copied because the erase below leaves the pointer dangling.
        const Remote gone = *pRemote;
        std::erase_if(remotes, [pPeer](const Remote& r) { return r.pPeer == pPeer; });
        PublishPlayers();
        if (!gone.bAccepted) {
            if (!bHost)
                SetJoin(JOIN_REFUSED);
            return;
        }
        Publish({.kind = LINK_PLAYER_LEFT, .idPlayer = gone.player.id});
        if (!bHost) {
            Publish({.kind = LINK_SESSION_LOST});
            bOpen = false;
        }
    }

    void SetJoin(JoinState iState)
    {
        const std::lock_guard guard(lock);
        iJoin = iState;
        changed.notify_all();
    }

    // Takes a guest in only if the record is complete, the game's GUID matches, no one is accepted
    // yet and this peer has not said hello before. All fields are read first and judged together.
    void OnHello(Remote& remote, Reading& in)
    {
        const bool bSameGame = in.Guid(settings.guid);
        const std::string name = CutName(in.Text(NAME_FIELD));
        const bool bRoom = std::ranges::none_of(remotes, &Remote::bAccepted);
        if (!in.bOk || !bSameGame || !bRoom || remote.bAccepted) {
            Record refuse;
            refuse.Word(REFUSE);
            SendRecord(remote.pPeer, refuse);
            // Waits until the refusal has gone out, where an immediate disconnect would discard
            // it.
            enet_peer_disconnect_later(remote.pPeer, 0);
            return;
        }
        remote.bAccepted = true;
        // Numbers are not reused within a session: the first guest gets 0x20000001 and the next
        // 0x20000002, even if it is the same person coming back.
        remote.player = {.id = idNextGuest++, .name = name};
        Record welcome;
        // OnWelcome reads these fields in the same order, so the two must change together.
        welcome.Word(WELCOME);
        welcome.Guid(settings.guid);
        welcome.Word(idLocal);
        welcome.Word(remote.player.id);
        welcome.Text(localName, NAME_FIELD);
        SendRecord(remote.pPeer, welcome);
        // The list comes before the event, so whoever polls the event can send to the new player
        // straight away.
        PublishPlayers();
        Publish({.kind = LINK_PLAYER_JOINED, .idPlayer = remote.player.id, .name = name});
    }

    void OnWelcome(Remote& remote, Reading& in)
    {
        const bool bSameGame = in.Guid(settings.guid);
        const std::uint32_t idHost = in.Word();
        const std::uint32_t idGuest = in.Word();
        const std::string name = CutName(in.Text(NAME_FIELD));
        // An ID of 0 stands for nobody, and equal IDs would make the two players one. The
        // disconnect comes back through OnDisconnect, which tells Join of a refusal.
        if (!in.bOk || !bSameGame || idHost == 0 || idGuest == 0 || idHost == idGuest) {
            enet_peer_disconnect(remote.pPeer, 0);
            return;
        }
        // Written before bOpen, since LocalPlayer reads it from another thread only once the link
        // is open. Join is woken last, when everything it promises is in place.
        idLocal = idGuest;
        remote.bAccepted = true;
        remote.player = {.id = idHost, .name = name};
        PublishPlayers();
        bOpen = true;
        SetJoin(JOIN_ACCEPTED);
    }

    // Records that don't fit this side's role are ignored, and so is a second WELCOME. One too
    // short for a word reads as kind 0, which matches nothing.
    void OnLinkRecord(ENetPeer* pPeer, const ENetPacket& packet)
    {
        Remote* pRemote = FindRemote(pPeer);
        if (!pRemote)
            return;
        Reading in{packet.data, packet.dataLength};
        const std::uint32_t kind = in.Word();
        if (kind == HELLO && bHost)
            OnHello(*pRemote, in);
        else if (kind == WELCOME && !bHost && !pRemote->bAccepted)
            OnWelcome(*pRemote, in);
        else if (kind == REFUSE && !bHost)
            SetJoin(JOIN_REFUSED);
    }

    void OnReceive(ENetPeer* pPeer, const ENetPacket& packet, int iChannel)
    {
        if (iChannel == CHANNEL_LINK) {
            OnLinkRecord(pPeer, packet);
            return;
        }
        const Remote* pRemote = FindRemote(pPeer);
        // Drops messages from peers not yet accepted and those above the size that Send allows.
        if (!pRemote || !pRemote->bAccepted || packet.dataLength > LINK_MAX_MESSAGE)
            return;
        // The bytes are copied because Service frees the packet as soon as this returns.
        Publish({.kind = LINK_MESSAGE,
                 .idPlayer = pRemote->player.id,
                 .bytes = std::vector<std::uint8_t>(packet.data, packet.data + packet.dataLength)});
    }

    // Takes every waiting query and returns when the non-blocking socket has no more. The player
    // count is the host plus any accepted guest, so 1 or 2. FindGames reads the fields in this
    // order.
    void AnswerQueries()
    {
        if (finder == ENET_SOCKET_NULL)
            return;
        for (;;) {
            std::uint8_t buffer[256];
            ENetBuffer in{.data = buffer, .dataLength = sizeof(buffer)};
            ENetAddress from{};
            const int nRead = enet_socket_receive(finder, &from, &in, 1);
            if (nRead <= 0)
                return;
            Reading query{buffer, static_cast<std::size_t>(nRead)};
            if (query.Word() != QUERY || !query.Guid(settings.guid))
                continue;
            Record answer;
            answer.Word(ANSWER);
            answer.Guid(settings.guid);
            answer.Word(settings.port);
            answer.Word(static_cast<std::uint32_t>(1 + std::ranges::count_if(remotes, &Remote::bAccepted)));
            answer.Text(session, SESSION_FIELD);
            answer.Text(localName, NAME_FIELD);
            ENetBuffer out{.data = answer.bytes.data(), .dataLength = answer.bytes.size()};
            enet_socket_send(finder, &from, &out, 1);
        }
    }

    // Each pass sends what is queued, handles what arrived and answers searches. The wait inside
    // enet_host_service keeps the loop from spinning.
    void Service()
    {
        while (!bStop) {
            SendQueued();
            ENetEvent event{};
            while (enet_host_service(pHost, &event, SERVICE_WAIT_MS) > 0) {
                switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer); break;
                case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(event.peer); break;
                case ENET_EVENT_TYPE_RECEIVE:
                    OnReceive(event.peer, *event.packet, event.channelID);
                    enet_packet_destroy(event.packet);
                    break;
                default: break;
                }
                // Repeated here so that a steady stream of arrivals doesn't hold back what the
                // caller has to send.
                SendQueued();
            }
            AnswerQueries();
        }
        // Tells the other side at once instead of leaving him to the silence limit. No reply is
        // awaited, since the host object goes next.
        for (const Remote& remote : remotes)
            enet_peer_disconnect_now(remote.pPeer, 0);
        enet_host_flush(pHost);
    }

    void StartService()
    {
        // Shut leaves this set, so without the reset a second session's thread would end at once.
        bStop = false;
        service = std::thread([this] { Service(); });
    }

    // Works from any stage, even with nothing started, because each resource is checked before it
    // is released. That lets Host and Join begin with Close, and lets Join use it to undo a failed
    // start.
    void Shut()
    {
        if (service.joinable()) {
            {
                // Let the last messages, such as a goodbye, leave first.
                const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(CLOSE_GRACE_MS);
                std::unique_lock guard(lock);
                // Waiting releases the lock, which the thread needs in order to take the queue. A
                // batch it has taken still goes through the rest of that pass, because bStop is
                // looked at only between passes.
                changed.wait_until(guard, until, [this] { return outgoing.empty(); });
            }
            bStop = true;
            service.join();
        }
        if (pHost)
            enet_host_destroy(pHost);
        if (finder != ENET_SOCKET_NULL)
            enet_socket_destroy(finder);
        pHost = nullptr;
        finder = ENET_SOCKET_NULL;
        remotes.clear();
        bOpen = false;
        const std::lock_guard guard(lock);
        outgoing.clear();
        events.clear();
        players.clear();
        iJoin = JOIN_NONE;
    }
};

NetLink::NetLink() : pState(std::make_unique<State>()) {}

NetLink::~NetLink()
{
    Close();
}

// Any earlier session is ended first. False means that the game port could not be opened; no
// thread has been started then and the link stays closed.
bool NetLink::Host(const LinkSettings& settings, std::string_view session, std::string_view playerName)
{
    Close();
    StartEnet();
    State& s = *pState;
    s.settings = settings;
    s.bHost = true;
    s.session = std::string(session.substr(0, SESSION_FIELD - 1));
    s.localName = CutName(playerName);
    s.idLocal = HOST_PLAYER_ID;
    s.idNextGuest = FIRST_GUEST_ID;
    ENetAddress address{.host = ENET_HOST_ANY, .port = settings.port};
    // Room for one guest and one more who is told that the game is full.
    s.pHost = enet_host_create(&address, 2, CHANNEL_COUNT, 0, 0);
    if (!s.pHost)
        return false;
    // Searches use a socket of their own, because ENet owns the game port: with port 5000 they
    // arrive at 5001. If it can't be bound, the game runs all the same and can be joined by
    // address, but searches don't find it.
    s.finder = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (s.finder != ENET_SOCKET_NULL) {
        enet_socket_set_option(s.finder, ENET_SOCKOPT_REUSEADDR, 1);
        enet_socket_set_option(s.finder, ENET_SOCKOPT_NONBLOCK, 1);
        enet_socket_set_option(s.finder, ENET_SOCKOPT_BROADCAST, 1);
        ENetAddress findAt{.host = ENET_HOST_ANY, .port = static_cast<enet_uint16>(settings.port + 1)};
        if (enet_socket_bind(s.finder, &findAt) != 0) {
            enet_socket_destroy(s.finder);
            s.finder = ENET_SOCKET_NULL;
        }
    }
    s.bOpen = true;
    s.StartService();
    return true;
}

// Blocks until the host has answered or the time is up. On failure everything started here is
// taken down again.
bool NetLink::Join(const LinkSettings& settings, std::string_view address, std::string_view playerName, int iTimeoutMs)
{
    Close();
    StartEnet();
    State& s = *pState;
    s.settings = settings;
    s.bHost = false;
    s.localName = CutName(playerName);
    s.idLocal = 0;
    ENetAddress to{.host = 0, .port = settings.port};
    if (enet_address_set_host(&to, std::string(address).c_str()) != 0)
        return false;
    s.pHost = enet_host_create(nullptr, 1, CHANNEL_COUNT, 0, 0);
    if (!s.pHost || !enet_host_connect(s.pHost, &to, CHANNEL_COUNT, 0)) {
        Close();
        return false;
    }
    // Set before the thread exists, so no answer can come first and be overwritten.
    s.iJoin = JOIN_WAITING;
    s.StartService();
    std::unique_lock guard(s.lock);
    // The condition is also signalled for events, so the wait goes by the state and not by being
    // woken.
    s.changed.wait_for(guard, std::chrono::milliseconds(iTimeoutMs), [&s] { return s.iJoin != JOIN_WAITING; });
    const bool bJoined = s.iJoin == JOIN_ACCEPTED;
    // Close takes the same lock, and calling it with the lock held would block forever.
    guard.unlock();
    if (!bJoined)
        Close();
    return bJoined;
}

void NetLink::Close()
{
    pState->Shut();
}

bool NetLink::IsOpen() const
{
    return pState->bOpen;
}

bool NetLink::IsHost() const
{
    return pState->bHost && pState->bOpen;
}

std::uint32_t NetLink::LocalPlayer() const
{
    return pState->bOpen ? pState->idLocal : 0;
}

std::vector<LinkPlayer> NetLink::RemotePlayers() const
{
    const std::lock_guard guard(pState->lock);
    return pState->players;
}

// LINK_SENT means only that a copy is in the queue: the service thread sends it later, and drops
// it if the player has gone by then. The recipient is looked up in the guarded list, since
// `remotes` belongs to that thread.
LinkSendResult NetLink::Send(std::uint32_t idTo, std::span<const std::uint8_t> bytes, bool bGuaranteed)
{
    State& s = *pState;
    if (!s.bOpen)
        return LINK_NOT_OPEN;
    if (bytes.size() > LINK_MAX_MESSAGE)
        return LINK_TOO_BIG;
    const std::lock_guard guard(s.lock);
    if (std::ranges::find(s.players, idTo, &LinkPlayer::id) == s.players.end())
        return LINK_NO_PLAYER;
    s.outgoing.push_back({.idTo = idTo, .bytes = {bytes.begin(), bytes.end()}, .bGuaranteed = bGuaranteed});
    return LINK_SENT;
}

// Does not ask whether the link is open, so the events that report a lost session can still be
// fetched. Close discards them.
bool NetLink::Poll(LinkEvent& event)
{
    const std::lock_guard guard(pState->lock);
    if (pState->events.empty())
        return false;
    event = std::move(pState->events.front());
    pState->events.pop_front();
    return true;
}

// Returns true at once if something is already queued, and leaves it there for Poll.
bool NetLink::WaitForEvent(int iMs)
{
    std::unique_lock guard(pState->lock);
    return pState->changed.wait_for(guard, std::chrono::milliseconds(iMs), [this] { return !pState->events.empty(); });
}

// Needs no open link, as it works on a socket of its own. It asks once, by broadcast or at the
// given address, and listens for the full time even after an answer, because more hosts may reply.
std::vector<LinkGame> NetLink::FindGames(const LinkSettings& settings, std::string_view address, int iTimeoutMs)
{
    StartEnet();
    std::vector<LinkGame> games;
    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket == ENET_SOCKET_NULL)
        return games;
    enet_socket_set_option(socket, ENET_SOCKOPT_BROADCAST, 1);
    enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
    ENetAddress to{.host = ENET_HOST_BROADCAST, .port = static_cast<enet_uint16>(settings.port + 1)};
    if (!address.empty() && enet_address_set_host(&to, std::string(address).c_str()) != 0) {
        enet_socket_destroy(socket);
        return games;
    }
    Record query;
    query.Word(QUERY);
    query.Guid(settings.guid);
    ENetBuffer out{.data = query.bytes.data(), .dataLength = query.bytes.size()};
    enet_socket_send(socket, &to, &out, 1);

    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(iTimeoutMs);
    while (std::chrono::steady_clock::now() < until) {
        enet_uint32 wait = ENET_SOCKET_WAIT_RECEIVE;
        // Waits in slices of 20 ms, so the deadline is overrun by about that much at most.
        if (enet_socket_wait(socket, &wait, 20) != 0 || !(wait & ENET_SOCKET_WAIT_RECEIVE))
            continue;
        std::uint8_t buffer[256];
        ENetBuffer in{.data = buffer, .dataLength = sizeof(buffer)};
        ENetAddress from{};
        const int nRead = enet_socket_receive(socket, &from, &in, 1);
        if (nRead <= 0)
            continue;
        Reading answer{buffer, static_cast<std::size_t>(nRead)};
        const bool bAnswer = answer.Word() == ANSWER && answer.Guid(settings.guid);
        // The address is taken from the datagram's sender, since the record carries only the port.
        LinkGame game{.address = DottedAddress(from)};
        game.port = static_cast<std::uint16_t>(answer.Word());
        // Limited before the cast, so a wild number from the network can't become a negative or
        // absurd count.
        game.nPlayers = static_cast<int>(std::min<std::uint32_t>(answer.Word(), 2));
        game.session = answer.Text(SESSION_FIELD);
        game.hostName = CutName(answer.Text(NAME_FIELD));
        // A host that can be asked by more than one way may answer twice; address and port
        // together tell games apart.
        const bool bKnown = std::ranges::any_of(
            games, [&game](const LinkGame& g) { return g.address == game.address && g.port == game.port; });
        if (bAnswer && answer.bOk && !bKnown)
            games.push_back(game);
    }
    enet_socket_destroy(socket);
    return games;
}

// Gathers the addresses of the machine's own name first and those of its running interfaces after
// them, then returns the first that is not loopback. If all are loopback it returns the first
// found, and with none an empty text.
std::string NetLink::LocalAddress()
{
    // One byte is held back so that the name ends in a zero even if it was cut.
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0)
        return {};
    std::vector<in_addr> candidates;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* pFound = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &pFound) == 0) {
        for (const addrinfo* p = pFound; p; p = p->ai_next)
            candidates.push_back(reinterpret_cast<const sockaddr_in*>(p->ai_addr)->sin_addr);
        freeaddrinfo(pFound);
    }
    // Many machines name themselves after a loopback address, which tells the other player nothing: an interface's
    // own address is worth more to him.
    ifaddrs* pInterfaces = nullptr;
    if (getifaddrs(&pInterfaces) == 0) {
        for (const ifaddrs* p = pInterfaces; p; p = p->ifa_next)
            if (p->ifa_addr && p->ifa_addr->sa_family == AF_INET && (p->ifa_flags & IFF_UP))
                candidates.push_back(reinterpret_cast<const sockaddr_in*>(p->ifa_addr)->sin_addr);
        freeifaddrs(pInterfaces);
    }
    if (candidates.empty())
        return {};
    // The address is in network order; once converted, its top byte is the network number, 127 for
    // loopback.
    const auto isLoopback = [](in_addr a) { return (ntohl(a.s_addr) >> 24) == IN_LOOPBACKNET; };
    const auto it = std::ranges::find_if_not(candidates, isLoopback);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, it != candidates.end() ? &*it : &candidates.front(), text, sizeof(text));
    return text;
}
