/*
 * Carries numbered messages over a link that may lose them, and hands them on in order.
 * Net_TransportSend keeps a copy of each message until the peers it went to have acknowledged it.
 * Incoming messages go from the receive thread through TakeIn, which delivers in sequence, parks
 * early arrivals and asks for the gaps, into a queue that Net_TakeDelivered empties. One mutex
 * guards the peers and stored messages, another the queue; no function holds both, and the wire is
 * called with neither held. Sending needs Net_StartTransport first and then
 * Net_SetTransportActive.
 */
#include "net/NetTransport.h"

#include "net/NetDispatch.h"
#include "net/NetMessages.h"
#include "net/NetText.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <system_error>

namespace {

constexpr std::uint32_t STALE_START_EXPECTED = 10;
constexpr std::uint32_t STALE_START_GAP = 50;
constexpr std::uint32_t WIDE_GAP = 50;
constexpr std::uint32_t WIDE_GAP_ASKED = 10;
constexpr int RESENT_AT_ONCE = 2;
constexpr std::int64_t LONGEST_AVERAGE_ROUND_TRIP_MS = 3000;
constexpr int ROUND_TRIP_CAP_MS = 10000;
// With 200 buckets of 20 ms, a round trip of 45 ms counts in bucket 2, and everything from 3980 ms
// up in the last one, 199.
constexpr int HISTOGRAM_BUCKET_MS = 20;
constexpr int HISTOGRAM_BUCKETS = 200;
constexpr std::size_t REMEMBERED_REQUESTS = 59;
// The low four bits of a stored message's mask name the peers that have yet to acknowledge it, the
// next four those that are to get it again. That leaves room for four peers.
constexpr std::uint32_t PEER_BITS = 0x0f;
constexpr std::uint32_t RESEND_BITS = 0xf0;

/// The receive thread looks at the stop request at least this often.
constexpr int RECEIVE_WAIT_MS = 5;

/// A peer asks again for at most this many messages at once.
constexpr std::uint32_t LONGEST_REQUEST = WIDE_GAP + 1;

using Guard = std::lock_guard<std::mutex>;

/// What the receive thread sends once it has let go of the transport's lock.
struct Answers {
    std::vector<Bytes> resends;
    bool bRequest = false;
    NetAckMsg request{};
};

void PutHeaderWord(std::span<std::uint8_t> message, std::size_t offset, std::uint32_t uValue)
{
    std::memcpy(message.data() + offset, &uValue, 4);
}

/// A copy of a stored message with the acknowledgement that the destination is owed now.
Bytes Restamped(const NetTransport::Stored& stored, const NetPeer& to)
{
    // The stored bytes stay as they are; only the copy gets the new acknowledgement. The seal
    // comes last, so that it is made over the bytes that go out.
    Bytes copy = stored.bytes;
    PutHeaderWord(copy, offsetof(NetMsgHeader, dwAck), to.uLastInOrder);
    NetMsg_Seal(copy);
    return copy;
}

// What follows runs under the transport's lock.

NetPeer* PeerOf(NetTransport& t, std::uint32_t id)
{
    // A free record has the id 0, so without this test a search for 0 would return an empty record
    // as if it were a player.
    if (id == 0)
        return nullptr;
    const auto it = std::ranges::find(t.aPeers, id, &NetPeer::idPlayer);
    return it == std::end(t.aPeers) ? nullptr : &*it;
}

NetPeer* LocalOf(NetTransport& t)
{
    return PeerOf(t, t.idLocal);
}

NetPeer* RemoteOf(NetTransport& t, std::uint32_t id)
{
    return id == t.idLocal ? nullptr : PeerOf(t, id);
}

int UsedPackets(const NetTransport& t)
{
    // Packets are counted, not allocated from a pool: whatever is unacknowledged, held back,
    // queued or parked counts as one each. The queue's length is read from its atomic copy, so its
    // lock is not needed here.
    std::size_t nUsed = t.unacked.size() + t.delayed.size() + static_cast<std::size_t>(t.nReceived.load());
    for (const NetPeer& peer : t.aPeers)
        nUsed += peer.reorder.size();
    return static_cast<int>(nUsed);
}

int FreePackets(const NetTransport& t)
{
    return std::max(NET_POOL_PACKETS - UsedPackets(t), 0);
}

void ResetRecord(NetPeer& peer, std::uint32_t id, bool bSequenceBase, std::int64_t now)
{
    // The two mask bits belong to the place in the table and not to the player, so they outlive
    // the reset; everything else returns to its default.
    const std::uint32_t uPeerBit = peer.uPeerBit, uResendBit = peer.uResendBit;
    peer = {.idPlayer = id, .uPeerBit = uPeerBit, .uResendBit = uResendBit};
    peer.firstMessageMs = peer.lastReceiveMs = peer.lastInOrderMs = now;
    peer.bSequenceBaseSet = bSequenceBase;
}

bool DropForTest(NetTransport& t, const NetPeer* pTo)
{
    const NetTestSettings& test = t.setup.test;
    if (test.iLossPercent == 0)
        return false;
    const int r = Net_RandomInRange(t.lossDraws, 0, 100);
    if (!test.bBurstLoss)
        return r <= test.iLossPercent;
    return pTo && pTo->nSent % 100 > 100 - test.iLossPercent;
}

void HoldBack(NetTransport& t, std::span<const std::uint8_t> message, std::uint32_t idTo, bool bGuaranteed)
{
    const NetTestSettings& test = t.setup.test;
    // A duplicate needs two free packets. Guaranteed messages are neither doubled nor given
    // jitter.
    const bool bTwice = !bGuaranteed && test.iDuplicatePercent > 0 &&
                        Net_RandomInRange(t.lossDraws, 0, 100) < test.iDuplicatePercent && FreePackets(t) > 1;
    for (int nCopies = bTwice ? 2 : 1; nCopies > 0; --nCopies) {
        // Each copy draws its own jitter, so later messages can overtake earlier ones. With a
        // latency of 100 and a jitter of 20, a message falls due 100 to 119 ms from now.
        const int iJitterMs =
            bGuaranteed || test.iJitterMs <= 0 ? 0 : Net_RandomInRange(t.lossDraws, 0, test.iJitterMs);
        const std::int64_t dueMs = t.setup.clock() + test.iLatencyMs + iJitterMs;
        // The list stays sorted by due time, which Net_SendDueDelayed relies on when it looks only
        // at the front. Messages due at the same moment keep their order.
        const auto at = std::ranges::upper_bound(t.delayed, dueMs, {}, &NetTransport::Delayed::dueMs);
        t.delayed.insert(
            at, {.dueMs = dueMs, .idTo = idTo, .bGuaranteed = bGuaranteed, .bytes = {message.begin(), message.end()}});
    }
}

void TakeAcknowledgement(NetTransport& t, NetPeer& from, std::uint32_t uAck)
{
    const NetPeer* pLocal = LocalOf(t);
    // Old news is ignored, and so is a number this machine has not yet given out. Otherwise
    // uHighestAcked could run ahead of the messages really sent.
    if (!pLocal || uAck <= from.uHighestAcked || uAck >= pLocal->uNextSequence)
        return;
    const std::int64_t now = t.setup.clock();
    // Only what is stored can be acknowledged, so the walk is as long as the list, whatever the numbers say.
    for (auto it = t.unacked.upper_bound(from.uHighestAcked); it != t.unacked.end() && it->first <= uAck;) {
        NetTransport::Stored& stored = it->second;
        // An acknowledgement covers everything up to its number: with 4 acknowledged before, a 7
        // settles 5, 6 and 7. The time runs from when the message was stored, so a resent one
        // counts from its first sending.
        if (stored.uMask & from.uPeerBit) {
            stored.uMask &= ~from.uPeerBit;
            const int iMs = static_cast<int>(std::clamp<std::int64_t>(now - stored.sentMs, 0, ROUND_TRIP_CAP_MS));
            ++from.nAcked;
            from.roundTripSumMs += iMs;
            from.iRoundTripMinMs = std::min(from.iRoundTripMinMs, iMs);
            from.iRoundTripMaxMs = std::max(from.iRoundTripMaxMs, iMs);
            ++from.aiRoundTripHistogram[std::min(iMs / HISTOGRAM_BUCKET_MS, HISTOGRAM_BUCKETS - 1)];
        }
        // Once no peer owes an acknowledgement the message goes, even if a resend is still
        // flagged, and its packet is free again.
        it = (stored.uMask & PEER_BITS) == 0 ? t.unacked.erase(it) : std::next(it);
    }
    from.uHighestAcked = uAck;
}

void Deliver(NetTransport& t, NetPeer& from, Bytes bytes, std::uint32_t uSequence, std::vector<NetDelivered>& out)
{
    const std::int64_t now = t.setup.clock();
    // The first message has no predecessor to measure from, so the interval figures start afresh
    // here.
    if (uSequence == 1) {
        from.iIntervalMinMs = 10000;
        from.iIntervalMaxMs = 0;
        from.intervalSumMs = 0;
    } else {
        const int iMs = static_cast<int>(std::clamp<std::int64_t>(now - from.lastInOrderMs, 0, ROUND_TRIP_CAP_MS));
        from.iIntervalMinMs = std::min(from.iIntervalMinMs, iMs);
        from.iIntervalMaxMs = std::max(from.iIntervalMaxMs, iMs);
        from.intervalSumMs += iMs;
    }
    Net_ResendArrived(from, uSequence);
    from.uLastInOrder = uSequence;
    from.lastInOrderMs = now;
    out.push_back({.idFrom = from.idPlayer, .bytes = std::move(bytes)});
}

void AskForMissing(NetTransport& t, NetPeer& from, std::uint32_t uExpected, Answers& answers)
{
    const std::uint32_t uFirst = uExpected;
    // The caller makes sure that something is parked; the gap ends just before the lowest parked
    // number.
    std::uint32_t uLast = from.reorder.begin()->first - 1;
    // A gap of up to 51 messages is asked for whole, the longest request that AnswerRequest
    // accepts. A wider one is asked for from its front: with 5 expected and 100 parked, the
    // request is for 5 to 15.
    if (uLast - uFirst > WIDE_GAP)
        uLast = uFirst + WIDE_GAP_ASKED;
    const std::int64_t now = t.setup.clock();
    bool bAsk = false;
    // The call must run for each number, even once the answer is yes, because it also records when
    // that number was asked for. If one number is due, the whole range is requested.
    for (std::uint32_t s = uFirst; s <= uLast; ++s)
        bAsk |= Net_ShouldRequestResend(from, s, now);
    if (!bAsk)
        return;
    from.nAskedAgain += static_cast<int>(uLast - uFirst + 1);
    answers.bRequest = true;
    answers.request = NetMsg_New<NetAckMsg>(NETMSG_ACK);
    answers.request.uFirstMissing = uFirst;
    answers.request.uLastMissing = uLast;
}

void AnswerRequest(NetTransport& t, ByteSpan bytes, NetPeer& from, Answers& answers)
{
    NetAckMsg request;
    const NetPeer* pLocal = LocalOf(t);
    if (!pLocal || !NetMsg_CheckShape(bytes) || !NetMsg_Read(bytes, request))
        return;
    // Only numbers this machine has sent, and no more than a peer ever asks for at once.
    const std::uint32_t uFirst = std::max<std::uint32_t>(request.uFirstMissing, 1);
    const std::uint32_t uLast = std::min(request.uLastMissing, pLocal->uNextSequence - 1);
    if (uFirst > uLast || uLast - uFirst >= LONGEST_REQUEST)
        return;
    int nFound = 0;
    // If 5 to 9 are asked for and all are stored, 5 and 6 are sent at once, and 7, 8 and 9 are
    // flagged for Net_ResendFlagged. Numbers no longer stored are passed over.
    for (auto it = t.unacked.lower_bound(uFirst); it != t.unacked.end() && it->first <= uLast; ++it) {
        if (nFound++ < RESENT_AT_ONCE) {
            ++from.nResent;
            it->second.uMask &= ~from.uResendBit;
            answers.resends.push_back(Restamped(it->second, from));
        } else {
            it->second.uMask |= from.uResendBit;
        }
    }
}

/// Where the sender's stream starts: a guest that has sent nothing expects the host's first message, a host takes
/// whatever comes first.
void StartStream(NetTransport& t, NetPeer& from, NetPeer& local, std::uint32_t uSequence)
{
    const bool bHost = t.setup.bHost;
    // Here uLastInOrder stays 0, so if message 3 arrives first it counts as early, and 1 and 2 are
    // asked for. In the other branch the 3 becomes the start: uLastInOrder is set to 2 and the
    // message is delivered.
    if (!bHost && local.uNextSequence == 1 && from.uLastInOrder == 0) {
        local.bSequenceBaseSet = true;
        local.firstMessageMs = t.setup.clock();
    } else if (from.uLastInOrder == 0) {
        from.uLastInOrder = uSequence - 1;
    }
    if (!local.bSequenceBaseSet) {
        local.bSequenceBaseSet = true;
        local.firstMessageMs = t.setup.clock();
    }
}

void TakeIn(NetTransport& t, ByteSpan bytes, std::uint32_t idFrom, Answers& answers, std::vector<NetDelivered>& out)
{
    NetPeer* pFrom = RemoteOf(t, idFrom);
    NetPeer* pLocal = LocalOf(t);
    if (!t.bStarted || !pFrom || !pLocal || bytes.size() < NET_HEADER_SIZE || bytes.size() > NET_MAX_MESSAGE)
        return;
    // Without a free packet the message is lost here, and the sender's resends make up for it.
    if (FreePackets(t) == 0)
        return;
    NetMsgHeader header;
    std::memcpy(&header, bytes.data(), sizeof(header));
    // Requests are answered before the sequence logic, since they take no place in the numbered
    // stream.
    if (header.dwType == NETMSG_ACK) {
        AnswerRequest(t, bytes, *pFrom, answers);
        return;
    }
    if (!NetMsg_IsIntact(bytes) || !NetMsg_CheckShape(bytes) || header.dwSequence == 0) {
        ++pFrom->nCheckFailures;
        return;
    }

    // Taken before StartStream, which may move uLastInOrder up to this very message and so hide
    // the gap. With 1 expected, message 51 is still accepted and 52 is ignored.
    const std::uint32_t uExpectedBefore = pFrom->uLastInOrder + 1;
    StartStream(t, *pFrom, *pLocal, header.dwSequence);
    ++pFrom->nReceived;
    pFrom->bytesReceived += static_cast<std::int64_t>(bytes.size());
    pFrom->lastReceiveMs = t.setup.clock();
    if (uExpectedBefore < STALE_START_EXPECTED && header.dwSequence > uExpectedBefore + STALE_START_GAP)
        return;

    // This comes before the test for duplicates, because a resent message carries a fresh
    // acknowledgement even when its content is already known.
    TakeAcknowledgement(t, *pFrom, header.dwAck);
    pFrom->uHighestReceived = std::max(pFrom->uHighestReceived, header.dwSequence);

    const std::uint32_t uExpected = pFrom->uLastInOrder + 1;
    if (header.dwSequence < uExpected) {
        ++pFrom->nDuplicates;
        return;
    }
    if (header.dwSequence > uExpected) {
        // A peer far ahead, or one that sends early messages without end, must not take every packet.
        const bool bRoom = pFrom->reorder.size() < NetTransport::REORDER_LIMIT &&
                           header.dwSequence - uExpected < NetTransport::REORDER_WINDOW &&
                           FreePackets(t) > NET_RESERVE_PACKETS * 2;
        if (bRoom && !pFrom->reorder.contains(header.dwSequence))
            pFrom->reorder[header.dwSequence] = Bytes(bytes.begin(), bytes.end());
        // A request is considered even when the message itself was not parked or was parked
        // already, so each early arrival is another chance to ask for the gap.
        if (!pFrom->reorder.empty())
            AskForMissing(t, *pFrom, uExpected, answers);
        return;
    }
    Deliver(t, *pFrom, Bytes(bytes.begin(), bytes.end()), header.dwSequence, out);
    // The new message may close the gap before parked ones. With 6, 7 and 9 parked, the arrival of
    // 5 delivers 5, 6 and 7, while 9 waits for 8.
    while (!pFrom->reorder.empty() && pFrom->reorder.begin()->first == pFrom->uLastInOrder + 1) {
        auto node = pFrom->reorder.extract(pFrom->reorder.begin());
        Deliver(t, *pFrom, std::move(node.mapped()), node.key(), out);
    }
}

// The receive queue, under its own lock.

void Enqueue(NetTransport& t, std::vector<NetDelivered>& delivered)
{
    if (delivered.empty())
        return;
    {
        const Guard guard(t.queueLock);
        for (NetDelivered& one : delivered)
            t.received.push_back(std::move(one));
        t.nReceived = static_cast<int>(t.received.size());
    }
    t.queued.notify_all();
}

void TakeInEvent(NetTransport& t, LinkEvent& event)
{
    std::vector<NetDelivered> notice;
    switch (event.kind) {
    case LINK_MESSAGE: Net_ReceiveMessage(t, event.bytes, event.idPlayer); return;
    // The flag is set before the notice is queued, so sends already fail with NET_NO_CONNECTION by
    // the time the program reads of the loss. Notices share the messages' queue and keep their
    // place among them.
    case LINK_SESSION_LOST: Net_SetTransportSessionLost(t, true); break;
    case LINK_PLAYER_JOINED:
    case LINK_PLAYER_LEFT: break;
    }
    notice.push_back({.notice = event.kind, .idPlayer = event.idPlayer, .name = std::move(event.name)});
    Enqueue(t, notice);
}

void ReceiveLoop(NetTransport& t)
{
    while (!t.bStopping) {
        LinkEvent event;
        if (!t.setup.receive(event, RECEIVE_WAIT_MS))
            continue;
        // After one event the link is drained without waiting. The stop request is looked at
        // between events, so a steady stream cannot hold up Net_StopTransport.
        do
            TakeInEvent(t, event);
        while (!t.bStopping && t.setup.receive(event, 0));
    }
}

} // namespace

NetTransport::~NetTransport()
{
    Net_StopTransport(*this);
}

bool Net_StartTransport(NetTransport& t, NetTransportSetup setup)
{
    // Ends an earlier run and its thread first: assigning to a std::thread that is still joinable
    // would terminate the program.
    Net_StopTransport(t);
    Net_InitMessageHeaders();
    {
        const Guard guard(t.lock);
        t.setup = std::move(setup);
        t.lossDraws.seed(1);
        // The peer at index 1, for example, gets the bits 0x02 and 0x20. Net_StopTransport wipes
        // these bits, so they are dealt out again at each start.
        for (int i = 0; i < NET_MAX_PEERS; ++i)
            t.aPeers[i] = {.uPeerBit = 1u << i, .uResendBit = 1u << (i + 4)};
        t.bStarted = true;
    }
    // Without a receive function there is no thread, and messages come in through direct calls of
    // Net_ReceiveMessage.
    if (!t.setup.receive)
        return true;
    // Must be cleared before the thread starts, or its loop would end at once.
    t.bStopping = false;
    try {
        t.receiver = std::thread(ReceiveLoop, std::ref(t));
    } catch (const std::system_error&) {
        Net_StopTransport(t);
        return false;
    }
    return true;
}

void Net_StopTransport(NetTransport& t)
{
    // The thread is joined before the lock is taken, since it needs that lock to finish its work,
    // and before the setup is cleared, since it calls setup.receive without the lock. The receive
    // thread cannot call this itself, as it would be joining itself.
    t.bStopping = true;
    if (t.receiver.joinable())
        t.receiver.join();
    {
        const Guard guard(t.lock);
        for (NetPeer& peer : t.aPeers)
            peer = {};
        t.unacked.clear();
        t.delayed.clear();
        t.setup = {};
        t.idLocal = 0;
        t.bStarted = t.bActive = t.bSessionLost = t.bExhaustionShown = false;
    }
    const Guard guard(t.queueLock);
    t.received.clear();
    t.nReceived = 0;
}

bool Net_IsTransportStarted(NetTransport& t)
{
    const Guard guard(t.lock);
    return t.bStarted;
}

void Net_SetTransportActive(NetTransport& t, bool bValue)
{
    const Guard guard(t.lock);
    t.bActive = bValue;
}

void Net_SetTransportSessionLost(NetTransport& t, bool bValue)
{
    const Guard guard(t.lock);
    t.bSessionLost = bValue;
}

void Net_TakeOverAsHost(NetTransport& t)
{
    const Guard guard(t.lock);
    // From now on StartStream treats this machine as host, and peers added later start with their
    // sequence base set.
    t.setup.bHost = true;
    if (NetPeer* pLocal = LocalOf(t))
        pLocal->bSequenceBaseSet = true;
}

bool Net_AddPeer(NetTransport& t, std::uint32_t id)
{
    const Guard guard(t.lock);
    if (id == 0 || PeerOf(t, id))
        return false;
    const auto it = std::ranges::find(t.aPeers, 0u, &NetPeer::idPlayer);
    if (it == std::end(t.aPeers))
        return false;
    // A player may be added before the transport has a clock; his times then start at 0.
    ResetRecord(*it, id, t.setup.bHost, t.setup.clock ? t.setup.clock() : 0);
    return true;
}

NetPeer* Net_FindPeer(NetTransport& t, std::uint32_t id)
{
    const Guard guard(t.lock);
    return PeerOf(t, id);
}

NetPeer* Net_LocalPeer(NetTransport& t)
{
    const Guard guard(t.lock);
    return LocalOf(t);
}

void Net_SetLocalPeer(NetTransport& t, std::uint32_t id)
{
    {
        // The lock is let go before Net_AddPeer, which takes it again; std::mutex cannot be locked
        // twice by one thread.
        const Guard guard(t.lock);
        t.idLocal = id;
    }
    Net_AddPeer(t, id);
}

bool Net_RemovePeer(NetTransport& t, std::uint32_t id)
{
    const Guard guard(t.lock);
    NetPeer* pPeer = PeerOf(t, id);
    if (!pPeer || !LocalOf(t) || id == static_cast<std::uint32_t>(-1))
        return false;
    const std::uint32_t uBit = pPeer->uPeerBit;
    // Messages that waited only for this player are dropped, or they would occupy packets with
    // nobody left to acknowledge them. The local player's own bit is not set in any mask, so for
    // him there is nothing to clear.
    if (id != t.idLocal) {
        for (auto it = t.unacked.begin(); it != t.unacked.end();) {
            it->second.uMask &= ~uBit;
            it = (it->second.uMask & PEER_BITS) == 0 ? t.unacked.erase(it) : std::next(it);
        }
    }
    ResetRecord(*pPeer, 0, false, 0);
    return true;
}

void Net_ResetPeer(NetTransport& t, NetPeer& peer, bool bSequenceBase)
{
    const Guard guard(t.lock);
    ResetRecord(peer, peer.idPlayer, bSequenceBase, t.setup.clock());
}

void Net_ResetPeers(NetTransport& t)
{
    const Guard guard(t.lock);
    const std::int64_t now = t.setup.clock();
    for (NetPeer& peer : t.aPeers)
        if (peer.idPlayer != 0)
            ResetRecord(peer, peer.idPlayer, peer.idPlayer == t.idLocal && t.setup.bHost, now);
    // The counters start over, so messages stored under the old numbers must not be matched with
    // new ones.
    t.unacked.clear();
}

bool Net_IsSequenceBaseSet(NetTransport& t)
{
    const Guard guard(t.lock);
    const NetPeer* pLocal = LocalOf(t);
    return pLocal && pLocal->bSequenceBaseSet;
}

std::uint32_t Net_ClaimSequence(NetTransport& t)
{
    const Guard guard(t.lock);
    NetPeer* pLocal = LocalOf(t);
    // Reading and advancing under one lock gives each caller a number of its own. The 0 returned
    // without a local player is no valid number: TakeIn rejects it.
    return pLocal ? pLocal->uNextSequence++ : 0;
}

NetResult Net_TransportSend(NetTransport& t, std::span<std::uint8_t> message, std::uint32_t idTo, bool bGuaranteed)
{
    NetWire wire;
    {
        const Guard guard(t.lock);
        if (!t.bStarted || !t.bActive)
            return NET_FAIL;
        if (t.bSessionLost)
            return NET_NO_CONNECTION;
        if (message.size() > NET_MAX_MESSAGE)
            return NET_SEND_TOO_BIG;
        if (message.size() < NET_HEADER_SIZE)
            return NET_INVALID_PARAMS;
        NetMsgHeader header;
        std::memcpy(&header, message.data(), sizeof(header));
        NetPeer* pTo = RemoteOf(t, idTo);

        if (header.dwType != NETMSG_ACK) {
            const std::uint32_t uBit = pTo ? pTo->uPeerBit : 0;
            // The same message sent to a second player shares the stored copy and only adds his
            // bit. An unknown destination is not stored at all.
            if (const auto it = t.unacked.find(header.dwSequence); it != t.unacked.end()) {
                it->second.uMask |= uBit;
            } else if (uBit != 0) {
                if (FreePackets(t) == 0)
                    return NET_OUT_OF_MEMORY;
                t.unacked[header.dwSequence] = {
                    .bytes = {message.begin(), message.end()}, .uMask = uBit, .sentMs = t.setup.clock()};
            }
            if (pTo) {
                PutHeaderWord(message, offsetof(NetMsgHeader, dwAck), pTo->uLastInOrder);
                NetMsg_Seal(message);
                pTo->uLastAckSent = pTo->uLastInOrder;
                pTo->lastSendMs = t.setup.clock();
                // A player who joined late never had the earlier messages; only his first message starts his count.
                if (pTo->uHighestAcked == 0 && pTo->nSent == 0 && header.dwSequence > 1)
                    pTo->uHighestAcked = header.dwSequence - 1;
                ++pTo->nSent;
                pTo->bytesSent += static_cast<std::int64_t>(message.size());
            }
        }
        // A dropped message reports success, as a real loss would. It has been stored above, so
        // the peer can still ask for it.
        if (!bGuaranteed && (header.dwType != NETMSG_ACK || !t.setup.test.bBurstLoss) && DropForTest(t, pTo))
            return NET_OK;
        if (t.setup.test.iLatencyMs > 0) {
            if (FreePackets(t) == 0)
                return NET_OUT_OF_MEMORY;
            HoldBack(t, message, idTo, bGuaranteed);
            return NET_OK;
        }
        // Copied under the lock, because Net_StopTransport clears the setup; the call itself then
        // runs unlocked.
        wire = t.setup.wire;
    }
    return wire(idTo, message, bGuaranteed);
}

void Net_ReceiveMessage(NetTransport& t, ByteSpan bytes, std::uint32_t idFrom)
{
    Answers answers;
    std::vector<NetDelivered> delivered;
    NetWire wire;
    {
        const Guard guard(t.lock);
        TakeIn(t, bytes, idFrom, answers, delivered);
        wire = t.setup.wire;
    }
    // Resends go straight to the wire, past the simulated loss and delay. The request goes through
    // Net_TransportSend, which takes the lock itself, so this must stay outside the guarded block.
    for (const Bytes& resend : answers.resends)
        wire(idFrom, resend, false);
    if (answers.bRequest)
        Net_TransportSend(t, {reinterpret_cast<std::uint8_t*>(&answers.request), sizeof(answers.request)}, idFrom,
                          false);
    Enqueue(t, delivered);
}

bool Net_TakeDelivered(NetTransport& t, NetDelivered& out)
{
    const Guard guard(t.queueLock);
    if (t.received.empty())
        return false;
    out = std::move(t.received.front());
    t.received.pop_front();
    t.nReceived = static_cast<int>(t.received.size());
    return true;
}

bool Net_WaitForDelivered(NetTransport& t, int iMs)
{
    std::unique_lock guard(t.queueLock);
    // The condition is tested before waiting and after each wake-up, so a message already queued
    // returns at once. Nothing is taken from the queue here.
    return t.queued.wait_for(guard, std::chrono::milliseconds(iMs), [&t] { return !t.received.empty(); });
}

bool Net_ShouldRequestResend(NetPeer& peer, std::uint32_t uSequence, std::int64_t now)
{
    // The divisor is at least 1, so before any acknowledgement the average is 0. The upper limit
    // keeps very slow links from putting off repeated requests for more than three seconds.
    const std::int64_t averageMs =
        std::min(peer.roundTripSumMs / std::max(peer.nAcked, 1), LONGEST_AVERAGE_ROUND_TRIP_MS);
    const auto it = std::ranges::find(peer.resendRequests, uSequence, &NetPeer::ResendRequest::uSequence);
    if (it != peer.resendRequests.end()) {
        if (now - it->lastRequestMs <= averageMs)
            return false;
        ++it->nAttempts;
        it->lastRequestMs = now;
        return true;
    }
    // A link that brings many duplicates may still bring the original: wait a round trip before asking. The number
    // is remembered either way, or after one duplicate a lost message would never be asked for.
    const bool bAsk = peer.nAskedAgain / 2 >= peer.nDuplicates;
    // Once the list is full, a new number is still judged but not remembered, so no waiting time
    // applies to it.
    if (peer.resendRequests.size() < REMEMBERED_REQUESTS)
        peer.resendRequests.push_back({.uSequence = uSequence, .lastRequestMs = now, .nAttempts = bAsk ? 1 : 0});
    return bAsk;
}

void Net_ResendArrived(NetPeer& peer, std::uint32_t uSequence)
{
    const auto it = std::ranges::find(peer.resendRequests, uSequence, &NetPeer::ResendRequest::uSequence);
    if (it == peer.resendRequests.end())
        return;
    // Index 0 counts messages that came without being asked for, 3 those asked for three times or
    // more.
    ++peer.aiAttemptHistogram[std::min(it->nAttempts, 3)];
    peer.resendRequests.erase(it);
}

void Net_SendDueDelayed(NetTransport& t)
{
    for (;;) {
        NetTransport::Delayed due;
        NetWire wire;
        {
            const Guard guard(t.lock);
            if (t.delayed.empty() || t.delayed.front().dueMs > t.setup.clock())
                return;
            // Taken off before sending, so a message the wire refuses is not tried again from
            // here; the rest stay for the next call.
            due = std::move(t.delayed.front());
            t.delayed.pop_front();
            wire = t.setup.wire;
        }
        if (wire(due.idTo, due.bytes, due.bGuaranteed) != NET_OK)
            return;
    }
}

void Net_ResendFlagged(NetTransport& t, int iLimit)
{
    // The limit counts stored messages, not sends; zero or less means no limit. The lock is taken
    // anew for each message.
    for (int nSent = 0; iLimit <= 0 || nSent < iLimit; ++nSent) {
        std::vector<std::pair<std::uint32_t, Bytes>> resends;
        NetWire wire;
        {
            const Guard guard(t.lock);
            const auto it = std::ranges::find_if(
                t.unacked, [](const auto& entry) { return (entry.second.uMask & RESEND_BITS) != 0; });
            if (it == t.unacked.end())
                return;
            const std::uint32_t uResend = it->second.uMask & RESEND_BITS;
            // The flags are cleared before sending, so the next search finds another message and
            // the loop comes to an end.
            it->second.uMask &= ~uResend;
            for (const NetPeer& peer : t.aPeers)
                if (peer.idPlayer != 0 && peer.idPlayer != t.idLocal && (uResend & peer.uResendBit) &&
                    it->first >= peer.uHighestAcked)
                    resends.emplace_back(peer.idPlayer, Restamped(it->second, peer));
            wire = t.setup.wire;
        }
        for (const auto& [idTo, bytes] : resends)
            if (wire(idTo, bytes, false) != NET_OK)
                return;
    }
}

bool Net_CheckBufferReserve(NetTransport& t)
{
    const Guard guard(t.lock);
    // Reports a shortage once per run; Net_StopTransport clears the mark, so the next run can
    // report again.
    if (!t.bStarted || t.bExhaustionShown || FreePackets(t) >= NET_RESERVE_PACKETS)
        return false;
    t.bExhaustionShown = true;
    return true;
}

int Net_FreePackets(NetTransport& t)
{
    const Guard guard(t.lock);
    return FreePackets(t);
}

std::size_t Net_UnacknowledgedCount(NetTransport& t)
{
    const Guard guard(t.lock);
    return t.unacked.size();
}
