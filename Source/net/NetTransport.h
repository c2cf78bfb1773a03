// Reliable, ordered delivery of numbered messages over a link that may lose, repeat or reorder them.
//
// Every numbered message carries a sequence number, a check word and the sender's cumulative acknowledgement. The
// receiver delivers each peer's messages once and in order, keeps early ones aside and asks for the missing ones
// (NETMSG_ACK); the sender keeps each message until every peer has acknowledged it and sends it again on request.
// A peer's numbers are his own: whatever he sends is checked against what this machine sent and can hold.
//
// A receive thread of its own takes what the link brings the moment it arrives, checks, orders and acknowledges it
// and answers resend requests, so that a busy main thread (drawing, a modal screen) stalls no acknowledgement. What is
// in order waits in the receive queue until the main thread drains it; the main thread alone dispatches messages.
// The transport's records are guarded by one lock and the receive queue by another; neither is held while the link
// sends, and never both at once.
#pragma once

#include "base/Bytes.h"
#include "platform/net/Link.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

/// What a send came to; the failures carry the network layer's error codes, whose texts DxError_GetDirectPlayText
/// gives.
enum NetResult : std::uint32_t {
    NET_OK = 0,
    NET_FAIL = 0x80004005,           ///< No network game is active, or nobody is there to send to.
    NET_OUT_OF_MEMORY = 0x8007000E,  ///< Every packet is in use.
    NET_INVALID_PARAMS = 0x80070057, ///< The message is not one that can be sent.
    NET_INVALID_OBJECT = 0x88770082, ///< The link is not open.
    NET_INVALID_PLAYER = 0x88770096, ///< Nobody of that id is in the session.
    NET_NO_CONNECTION = 0x887700AA,  ///< The session was lost.
    NET_SEND_TOO_BIG = 0x887700E6,   ///< Larger than the largest message.
    NET_BUSY = 0x8877010E,           ///< The link cannot take the message now.
};

/// The switches that impair the link for testing.
struct NetTestSettings {
    bool bBurstLoss = false;
    int iLossPercent = 0; ///< 10 with either loss switch.
    int iLatencyMs = 0;
    // For measurements, on top of the latency: each held-back send waits up to this much longer, so that sends
    // overtake each other, and this share of them goes twice.
    int iJitterMs = 0;
    int iDuplicatePercent = 0;
};

constexpr int NET_POOL_PACKETS = 800;
constexpr int NET_RESERVE_PACKETS = 10;
constexpr int NET_MAX_PEERS = 2;

/// What one peer of the session has sent, received and acknowledged. Only the transport writes it, under its lock.
struct NetPeer {
    std::uint32_t idPlayer = 0; ///< 0: the record is free.
    std::uint32_t uLastInOrder = 0;
    std::uint32_t uHighestReceived = 0;
    std::uint32_t uHighestAcked = 0;
    std::uint32_t uLastAckSent = 0;
    std::uint32_t uPeerBit = 0;
    std::uint32_t uResendBit = 0;
    std::int64_t lastSendMs = 0, lastReceiveMs = 0, firstMessageMs = 0, lastInOrderMs = 0;

    int nReceived = 0, nSent = 0, nAcked = 0, nAskedAgain = 0, nResent = 0, nDuplicates = 0, nCheckFailures = 0;
    std::int64_t bytesReceived = 0, bytesSent = 0;
    int iRoundTripMinMs = 100000, iRoundTripMaxMs = 0;
    std::int64_t roundTripSumMs = 0;
    int aiRoundTripHistogram[200] = {};
    int iIntervalMinMs = 10000, iIntervalMaxMs = 0;
    std::int64_t intervalSumMs = 0;

    std::map<std::uint32_t, Bytes> reorder; ///< Early messages by sequence.

    struct ResendRequest {
        std::uint32_t uSequence;
        std::int64_t lastRequestMs;
        int nAttempts;
    };
    std::vector<ResendRequest> resendRequests;
    int aiAttemptHistogram[4] = {};

    // The local record only.
    bool bSequenceBaseSet = false;
    std::uint32_t uNextSequence = 1;
};

/// A message delivered in order, or with idFrom 0 a notice of the session: a player joined or left, or the session
/// was lost.
struct NetDelivered {
    std::uint32_t idFrom = 0;
    Bytes bytes;
    LinkEventKind notice = LINK_MESSAGE;
    std::uint32_t idPlayer = 0; ///< Of a notice: who joined or left.
    std::string name;           ///< Of a player who joined.
};

/// Hands a message to the link.
using NetWire = std::function<NetResult(std::uint32_t idTo, ByteSpan bytes, bool bGuaranteed)>;
using NetClock = std::function<std::int64_t()>;

/// Waits up to that long for what the link brings next; false when nothing came.
using NetReceiver = std::function<bool(LinkEvent& event, int iWaitMs)>;

struct NetTransportSetup {
    bool bHost = false;
    NetWire wire;
    NetClock clock;
    /// Empty: no receive thread runs, and whoever drives the transport hands it messages (Net_ReceiveMessage).
    NetReceiver receive;
    NetTestSettings test;
};

struct NetTransport {
    /// Early messages kept per peer, and how far ahead of the expected one they may lie.
    static constexpr std::size_t REORDER_LIMIT = 320;
    static constexpr std::uint32_t REORDER_WINDOW = 512;

    struct Stored {
        Bytes bytes;
        std::uint32_t uMask = 0; ///< Peers that have not acknowledged it, and resend bits.
        std::int64_t sentMs = 0;
    };
    struct Delayed {
        std::int64_t dueMs;
        std::uint32_t idTo;
        bool bGuaranteed;
        Bytes bytes;
    };

    NetTransport() = default;
    NetTransport(const NetTransport&) = delete;
    NetTransport& operator=(const NetTransport&) = delete;
    ~NetTransport();

    std::mutex lock; ///< Guards everything below but the receive queue.
    NetPeer aPeers[NET_MAX_PEERS];
    std::uint32_t idLocal = 0;
    std::map<std::uint32_t, Stored> unacked;
    std::deque<Delayed> delayed; ///< By due time.
    NetTransportSetup setup;
    std::minstd_rand lossDraws;
    bool bStarted = false, bActive = false, bSessionLost = false;
    bool bExhaustionShown = false;

    std::mutex queueLock; ///< Guards the receive queue.
    std::condition_variable queued;
    std::deque<NetDelivered> received;
    std::atomic<int> nReceived = 0; ///< In the queue, for counting packets without its lock.

    std::thread receiver;
    std::atomic<bool> bStopping = false;
};

/// Starts the transport and, with a receiver, its receive thread; a running transport is stopped first. False when
/// the thread cannot be started.
bool Net_StartTransport(NetTransport& t, NetTransportSetup setup);

/// Ends the receive thread and forgets every peer and message.
void Net_StopTransport(NetTransport& t);

bool Net_IsTransportStarted(NetTransport& t);

/// Sends nothing while inactive; the session sets it while a network game is set up or played.
void Net_SetTransportActive(NetTransport& t, bool bValue);
void Net_SetTransportSessionLost(NetTransport& t, bool bValue);

/// This machine now runs the session: from here on it starts its stream without waiting to hear from anybody.
void Net_TakeOverAsHost(NetTransport& t);

/// Takes the first free record; false when none is free or the id has one already.
bool Net_AddPeer(NetTransport& t, std::uint32_t id);
NetPeer* Net_FindPeer(NetTransport& t, std::uint32_t id);

/// Frees the record and forgets what only that peer had still to acknowledge.
bool Net_RemovePeer(NetTransport& t, std::uint32_t id);

/// Puts a record's streams and statistics back to their start.
void Net_ResetPeer(NetTransport& t, NetPeer& peer, bool bSequenceBase);

/// Resets every used record: after the other player has gone, the next one starts afresh.
void Net_ResetPeers(NetTransport& t);

/// Names the local player and gives him his record, which holds the send counter.
void Net_SetLocalPeer(NetTransport& t, std::uint32_t id);

/// The local player's record, or null.
NetPeer* Net_LocalPeer(NetTransport& t);

/// True once the local stream may start: at once on a host, on a guest when the host has been heard.
bool Net_IsSequenceBaseSet(NetTransport& t);

/// The local next sequence number, which the caller stamps on a send; it is counted off at once. 0 without a local
/// record.
std::uint32_t Net_ClaimSequence(NetTransport& t);

/// Sends a message whose sequence number is already stamped; keeps it until it is acknowledged.
NetResult Net_TransportSend(NetTransport& t, std::span<std::uint8_t> message, std::uint32_t idTo, bool bGuaranteed);

/// Takes in one message from the link (the receive thread's work): checks, orders and acknowledges it and answers a
/// resend request; what is now in order joins the receive queue.
void Net_ReceiveMessage(NetTransport& t, ByteSpan bytes, std::uint32_t idFrom);

/// Takes the oldest message or notice of the receive queue; false when it is empty.
bool Net_TakeDelivered(NetTransport& t, NetDelivered& out);

/// Waits up to that long for the receive queue to hold something; true when it does.
bool Net_WaitForDelivered(NetTransport& t, int iMs);

/// Whether to ask the peer again for a missing sequence now; remembers when it was asked.
bool Net_ShouldRequestResend(NetPeer& peer, std::uint32_t uSequence, std::int64_t now);

/// A missing sequence has come: it leaves the table of requests and counts towards their success.
void Net_ResendArrived(NetPeer& peer, std::uint32_t uSequence);

// The main loop's housekeeping, on every pass while a network game is active.

/// Sends what the latency test held back and is now due.
void Net_SendDueDelayed(NetTransport& t);

/// Resends what a peer asked for beyond the two answered at once; with a limit, at most that many messages.
void Net_ResendFlagged(NetTransport& t, int iLimit);

/// True once, when the packets run short; the caller tells the user and closes.
bool Net_CheckBufferReserve(NetTransport& t);

int Net_FreePackets(NetTransport& t);
std::size_t Net_UnacknowledgedCount(NetTransport& t);
