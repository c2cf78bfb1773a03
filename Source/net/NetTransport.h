// Reliable, ordered delivery of numbered messages over a link that may lose, repeat or reorder them.
//
// Every numbered message carries a sequence number, a check word and the sender's cumulative acknowledgement. The
// receiver delivers each peer's messages once and in order, keeps early ones aside and asks for the missing ones
// (NETMSG_ACK); the sender keeps each message until every peer has acknowledged it and sends it again on request.
// A peer's numbers are his own: whatever he sends is checked against what this machine sent and can hold.
#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>

enum NetResult {
    NET_OK = 0,
    NET_FAIL = 1,          ///< No network game is active, or nobody is there to send to.
    NET_NO_CONNECTION = 2, ///< The session was lost.
    NET_OUT_OF_MEMORY = 3, ///< Every packet is in use.
    NET_SEND_TOO_BIG = 4,
};

/// The switches that impair the link for testing.
struct NetTestSettings {
    bool bBurstLoss = false;
    int iLossPercent = 0; ///< 10 with either loss switch.
    int iLatencyMs = 0;
};

constexpr int NET_POOL_PACKETS = 800;
constexpr int NET_RESERVE_PACKETS = 10;
constexpr int NET_MAX_PEERS = 2;

/// What one peer of the session has sent, received and acknowledged.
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

/// A message delivered in order.
struct NetDelivered {
    std::uint32_t idFrom = 0;
    Bytes bytes;
};

class NetTransport {
public:
    /// Hands a message to the link; NET_OK, or NET_FAIL when it could not go.
    using Wire = std::function<NetResult(std::uint32_t idTo, ByteSpan bytes, bool bGuaranteed)>;
    using Clock = std::function<std::int64_t()>;

    /// Early messages kept per peer, and how far ahead of the expected one they may lie.
    static constexpr std::size_t REORDER_LIMIT = 320;
    static constexpr std::uint32_t REORDER_WINDOW = 512;

    void Start(bool bHost, Wire wire, Clock clock, const NetTestSettings& test);
    void Stop();
    bool IsStarted() const { return bStarted; }

    /// Sends nothing while inactive; the session sets it while a network game is set up or played.
    void SetActive(bool bValue) { bActive = bValue; }
    void SetSessionLost(bool bValue) { bSessionLost = bValue; }
    void SetHost(bool bValue) { bHost = bValue; }

    bool AddPeer(std::uint32_t id);
    NetPeer* FindPeer(std::uint32_t id);
    bool RemovePeer(std::uint32_t id);
    void ResetPeers();

    /// The local player's record, or null.
    NetPeer* Local();
    void SetLocalPlayer(std::uint32_t id);

    /// Sends a message whose sequence number is already stamped; keeps it until it is acknowledged.
    NetResult Send(std::span<std::uint8_t> message, std::uint32_t idTo, bool bGuaranteed);

    /// Takes in one message from the link; what is now in order waits in the receive queue.
    void Receive(ByteSpan bytes, std::uint32_t idFrom);

    bool TakeDelivered(NetDelivered& out);

    // The main loop's housekeeping.
    void SendDueDelayed();
    void ResendFlagged(int iLimit);

    /// True once, when the packets run short; the caller tells the user and closes.
    bool CheckBufferReserve();

    int FreePackets() const;
    std::size_t Unacknowledged() const { return unacked.size(); }
    bool FatalSend() const { return bFatalSend; }

private:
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

    void ReceiveAck(ByteSpan bytes, NetPeer& from);
    void TakeAcknowledgement(NetPeer& from, std::uint32_t uAck);
    void Deliver(NetPeer& from, Bytes bytes, std::uint32_t uSequence);
    void AskForMissing(NetPeer& from, std::uint32_t uExpected);
    bool ShouldRequestResend(NetPeer& peer, std::uint32_t uSequence);
    void ResendArrived(NetPeer& peer, std::uint32_t uSequence);
    NetResult Resend(const Stored& stored, NetPeer& to);
    bool DropForTest(const NetPeer* pTo);
    int UsedPackets() const;

    NetPeer aPeers[NET_MAX_PEERS];
    std::uint32_t idLocal = 0;
    std::map<std::uint32_t, Stored> unacked;
    std::deque<Delayed> delayed;
    std::deque<NetDelivered> received;
    Wire wire;
    Clock clock;
    NetTestSettings test;
    std::minstd_rand lossDraws;
    bool bStarted = false, bActive = false, bSessionLost = false, bHost = false;
    bool bFatalSend = false, bExhaustionShown = false;
};
