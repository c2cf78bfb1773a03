#include "net/NetTransport.h"

#include "net/NetMessages.h"
#include "net/NetText.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t STALE_START_EXPECTED = 10;
constexpr std::uint32_t STALE_START_GAP = 50;
constexpr std::uint32_t WIDE_GAP = 50;
constexpr std::uint32_t WIDE_GAP_ASKED = 10;
constexpr int RESENT_AT_ONCE = 2;
constexpr std::int64_t LONGEST_AVERAGE_ROUND_TRIP_MS = 3000;
constexpr int ROUND_TRIP_CAP_MS = 10000;
constexpr int HISTOGRAM_BUCKET_MS = 20;
constexpr std::size_t REMEMBERED_REQUESTS = 59;

/// A peer asks again for at most this many messages at once.
constexpr std::uint32_t LONGEST_REQUEST = WIDE_GAP + 1;

std::uint32_t PeerBits(std::uint32_t uMask)
{
    return uMask & 0x0f;
}

void PutHeaderWord(std::span<std::uint8_t> message, std::size_t offset, std::uint32_t uValue)
{
    std::memcpy(message.data() + offset, &uValue, 4);
}

} // namespace

void NetTransport::Start(bool bHostValue, Wire wireValue, Clock clockValue, const NetTestSettings& testValue)
{
    Stop();
    bHost = bHostValue;
    wire = std::move(wireValue);
    clock = std::move(clockValue);
    test = testValue;
    lossDraws.seed(1);
    for (int i = 0; i < NET_MAX_PEERS; ++i)
        aPeers[i] = {.uPeerBit = 1u << i, .uResendBit = 1u << (i + 4)};
    bStarted = true;
}

void NetTransport::Stop()
{
    for (NetPeer& peer : aPeers)
        peer = {};
    unacked.clear();
    delayed.clear();
    received.clear();
    idLocal = 0;
    bStarted = bActive = bSessionLost = bFatalSend = bExhaustionShown = false;
}

bool NetTransport::AddPeer(std::uint32_t id)
{
    if (id == 0 || FindPeer(id))
        return false;
    const auto it = std::ranges::find(aPeers, 0u, &NetPeer::idPlayer);
    if (it == std::end(aPeers))
        return false;
    const std::uint32_t uPeerBit = it->uPeerBit, uResendBit = it->uResendBit;
    *it = {.idPlayer = id, .uPeerBit = uPeerBit, .uResendBit = uResendBit};
    it->firstMessageMs = it->lastReceiveMs = it->lastInOrderMs = clock();
    it->bSequenceBaseSet = bHost;
    return true;
}

NetPeer* NetTransport::FindPeer(std::uint32_t id)
{
    if (id == 0)
        return nullptr;
    const auto it = std::ranges::find(aPeers, id, &NetPeer::idPlayer);
    return it == std::end(aPeers) ? nullptr : &*it;
}

NetPeer* NetTransport::Local()
{
    return FindPeer(idLocal);
}

void NetTransport::SetLocalPlayer(std::uint32_t id)
{
    idLocal = id;
    AddPeer(id);
}

bool NetTransport::RemovePeer(std::uint32_t id)
{
    NetPeer* pPeer = FindPeer(id);
    if (!pPeer || !Local() || id == static_cast<std::uint32_t>(-1))
        return false;
    const std::uint32_t uBit = pPeer->uPeerBit;
    if (id != idLocal) {
        for (auto it = unacked.begin(); it != unacked.end();) {
            it->second.uMask &= ~uBit;
            it = PeerBits(it->second.uMask) == 0 ? unacked.erase(it) : std::next(it);
        }
    }
    const std::uint32_t uPeerBit = pPeer->uPeerBit, uResendBit = pPeer->uResendBit;
    *pPeer = {.uPeerBit = uPeerBit, .uResendBit = uResendBit};
    return true;
}

void NetTransport::ResetPeers()
{
    const std::int64_t now = clock();
    for (NetPeer& peer : aPeers) {
        if (peer.idPlayer == 0)
            continue;
        const NetPeer kept = peer;
        peer = {.idPlayer = kept.idPlayer, .uPeerBit = kept.uPeerBit, .uResendBit = kept.uResendBit};
        peer.lastInOrderMs = peer.lastReceiveMs = peer.firstMessageMs = now;
        peer.bSequenceBaseSet = peer.idPlayer == idLocal ? bHost : false;
    }
    unacked.clear();
}

int NetTransport::UsedPackets() const
{
    std::size_t nUsed = unacked.size() + delayed.size() + received.size();
    for (const NetPeer& peer : aPeers)
        nUsed += peer.reorder.size();
    return static_cast<int>(nUsed);
}

int NetTransport::FreePackets() const
{
    return std::max(NET_POOL_PACKETS - UsedPackets(), 0);
}

bool NetTransport::DropForTest(const NetPeer* pTo)
{
    if (test.iLossPercent == 0)
        return false;
    const int r = Net_RandomInRange(lossDraws, 0, 100);
    if (!test.bBurstLoss)
        return r <= test.iLossPercent;
    return pTo && pTo->nSent % 100 > 100 - test.iLossPercent;
}

NetResult NetTransport::Send(std::span<std::uint8_t> message, std::uint32_t idTo, bool bGuaranteed)
{
    if (!bStarted || !bActive)
        return NET_FAIL;
    if (bSessionLost)
        return NET_NO_CONNECTION;
    if (message.size() > NET_MAX_MESSAGE || message.size() < NET_HEADER_SIZE)
        return NET_SEND_TOO_BIG;
    NetMsgHeader header;
    std::memcpy(&header, message.data(), sizeof(header));
    NetPeer* pTo = idTo == idLocal ? nullptr : FindPeer(idTo);

    if (header.dwType != NETMSG_ACK) {
        const std::uint32_t uBit = pTo ? pTo->uPeerBit : 0;
        if (const auto it = unacked.find(header.dwSequence); it != unacked.end()) {
            it->second.uMask |= uBit;
        } else if (uBit != 0) {
            if (FreePackets() == 0)
                return NET_OUT_OF_MEMORY;
            unacked[header.dwSequence] = {.bytes = {message.begin(), message.end()}, .uMask = uBit, .sentMs = clock()};
        }
        if (pTo) {
            PutHeaderWord(message, offsetof(NetMsgHeader, dwAck), pTo->uLastInOrder);
            NetMsg_Seal(message);
            pTo->uLastAckSent = pTo->uLastInOrder;
            pTo->lastSendMs = clock();
            // A player who joined late never had the earlier messages; only his first message starts his count.
            if (pTo->uHighestAcked == 0 && pTo->nSent == 0 && header.dwSequence > 1)
                pTo->uHighestAcked = header.dwSequence - 1;
            ++pTo->nSent;
            pTo->bytesSent += static_cast<std::int64_t>(message.size());
        }
    }
    if (!bGuaranteed && (header.dwType != NETMSG_ACK || !test.bBurstLoss) && DropForTest(pTo))
        return NET_OK;
    if (test.iLatencyMs > 0) {
        if (FreePackets() == 0)
            return NET_OUT_OF_MEMORY;
        delayed.push_back({.dueMs = clock() + test.iLatencyMs,
                           .idTo = idTo,
                           .bGuaranteed = bGuaranteed,
                           .bytes = {message.begin(), message.end()}});
        return NET_OK;
    }
    return wire(idTo, message, bGuaranteed);
}

void NetTransport::Receive(ByteSpan bytes, std::uint32_t idFrom)
{
    NetPeer* pFrom = idFrom == idLocal ? nullptr : FindPeer(idFrom);
    NetPeer* pLocal = Local();
    if (!bStarted || !pFrom || !pLocal || bytes.size() < NET_HEADER_SIZE || bytes.size() > NET_MAX_MESSAGE)
        return;
    NetMsgHeader header;
    std::memcpy(&header, bytes.data(), sizeof(header));
    if (header.dwType == NETMSG_ACK) {
        ReceiveAck(bytes, *pFrom);
        return;
    }
    if (!NetMsg_IsIntact(bytes) || !NetMsg_CheckShape(bytes) || header.dwSequence == 0) {
        ++pFrom->nCheckFailures;
        return;
    }

    const std::uint32_t uExpectedBefore = pFrom->uLastInOrder + 1;
    if (!bHost && pLocal->uNextSequence == 1 && uExpectedBefore == 1) {
        pLocal->bSequenceBaseSet = true;
        pLocal->firstMessageMs = clock();
    } else if (pFrom->uLastInOrder == 0) {
        pFrom->uLastInOrder = header.dwSequence - 1;
    }
    if (!pLocal->bSequenceBaseSet) {
        pLocal->bSequenceBaseSet = true;
        pLocal->firstMessageMs = clock();
    }
    ++pFrom->nReceived;
    pFrom->bytesReceived += static_cast<std::int64_t>(bytes.size());
    pFrom->lastReceiveMs = clock();
    if (uExpectedBefore < STALE_START_EXPECTED && header.dwSequence > uExpectedBefore + STALE_START_GAP)
        return;

    TakeAcknowledgement(*pFrom, header.dwAck);
    pFrom->uHighestReceived = std::max(pFrom->uHighestReceived, header.dwSequence);

    const std::uint32_t uExpected = pFrom->uLastInOrder + 1;
    if (header.dwSequence < uExpected) {
        ++pFrom->nDuplicates;
        return;
    }
    if (header.dwSequence > uExpected) {
        // A peer far ahead, or one that sends early messages without end, must not take every packet.
        const bool bRoom = pFrom->reorder.size() < REORDER_LIMIT && header.dwSequence - uExpected < REORDER_WINDOW &&
                           FreePackets() > NET_RESERVE_PACKETS * 2;
        if (bRoom && !pFrom->reorder.contains(header.dwSequence))
            pFrom->reorder[header.dwSequence] = Bytes(bytes.begin(), bytes.end());
        if (!pFrom->reorder.empty())
            AskForMissing(*pFrom, uExpected);
        return;
    }
    Deliver(*pFrom, Bytes(bytes.begin(), bytes.end()), header.dwSequence);
    while (!pFrom->reorder.empty() && pFrom->reorder.begin()->first == pFrom->uLastInOrder + 1) {
        auto node = pFrom->reorder.extract(pFrom->reorder.begin());
        Deliver(*pFrom, std::move(node.mapped()), node.key());
    }
}

void NetTransport::TakeAcknowledgement(NetPeer& from, std::uint32_t uAck)
{
    const NetPeer* pLocal = Local();
    if (!pLocal || uAck <= from.uHighestAcked || uAck >= pLocal->uNextSequence)
        return;
    const std::int64_t now = clock();
    // Only what is stored can be acknowledged, so the walk is as long as the list, whatever the numbers say.
    for (auto it = unacked.upper_bound(from.uHighestAcked); it != unacked.end() && it->first <= uAck;) {
        Stored& stored = it->second;
        if (stored.uMask & from.uPeerBit) {
            stored.uMask &= ~from.uPeerBit;
            const int iMs = static_cast<int>(std::clamp<std::int64_t>(now - stored.sentMs, 0, ROUND_TRIP_CAP_MS));
            ++from.nAcked;
            from.roundTripSumMs += iMs;
            from.iRoundTripMinMs = std::min(from.iRoundTripMinMs, iMs);
            from.iRoundTripMaxMs = std::max(from.iRoundTripMaxMs, iMs);
            ++from.aiRoundTripHistogram[std::min(iMs / HISTOGRAM_BUCKET_MS, 199)];
        }
        it = PeerBits(stored.uMask) == 0 ? unacked.erase(it) : std::next(it);
    }
    from.uHighestAcked = uAck;
}

void NetTransport::Deliver(NetPeer& from, Bytes bytes, std::uint32_t uSequence)
{
    ResendArrived(from, uSequence);
    from.uLastInOrder = uSequence;
    from.lastInOrderMs = clock();
    received.push_back({.idFrom = from.idPlayer, .bytes = std::move(bytes)});
}

void NetTransport::AskForMissing(NetPeer& from, std::uint32_t uExpected)
{
    const std::uint32_t uFirst = uExpected;
    std::uint32_t uLast = from.reorder.begin()->first - 1;
    if (uLast - uFirst > WIDE_GAP)
        uLast = uFirst + WIDE_GAP_ASKED;
    bool bAsk = false;
    for (std::uint32_t s = uFirst; s <= uLast; ++s)
        bAsk |= ShouldRequestResend(from, s);
    if (!bAsk)
        return;
    from.nAskedAgain += static_cast<int>(uLast - uFirst + 1);
    NetAckMsg request{};
    request.header.dwType = NETMSG_ACK;
    request.header.dwSize = sizeof(NetAckMsg);
    request.uFirstMissing = uFirst;
    request.uLastMissing = uLast;
    Send({reinterpret_cast<std::uint8_t*>(&request), sizeof(request)}, from.idPlayer, false);
}

bool NetTransport::ShouldRequestResend(NetPeer& peer, std::uint32_t uSequence)
{
    const std::int64_t now = clock();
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
    const bool bAsk = peer.nAskedAgain / 2 >= peer.nDuplicates;
    if (bAsk && peer.resendRequests.size() < REMEMBERED_REQUESTS)
        peer.resendRequests.push_back({.uSequence = uSequence, .lastRequestMs = now, .nAttempts = 1});
    return bAsk;
}

void NetTransport::ResendArrived(NetPeer& peer, std::uint32_t uSequence)
{
    const auto it = std::ranges::find(peer.resendRequests, uSequence, &NetPeer::ResendRequest::uSequence);
    if (it == peer.resendRequests.end())
        return;
    ++peer.aiAttemptHistogram[std::min(it->nAttempts, 3)];
    peer.resendRequests.erase(it);
}

void NetTransport::ReceiveAck(ByteSpan bytes, NetPeer& from)
{
    NetAckMsg request;
    const NetPeer* pLocal = Local();
    if (!pLocal || !NetMsg_CheckShape(bytes) || !NetMsg_Read(bytes, request))
        return;
    // Only numbers this machine has sent, and no more than a peer ever asks for at once.
    const std::uint32_t uFirst = std::max<std::uint32_t>(request.uFirstMissing, 1);
    const std::uint32_t uLast = std::min(request.uLastMissing, pLocal->uNextSequence - 1);
    if (uFirst > uLast || uLast - uFirst >= LONGEST_REQUEST)
        return;
    int nFound = 0;
    for (auto it = unacked.lower_bound(uFirst); it != unacked.end() && it->first <= uLast; ++it) {
        if (nFound++ < RESENT_AT_ONCE) {
            ++from.nResent;
            it->second.uMask &= ~from.uResendBit;
            Resend(it->second, from);
        } else {
            it->second.uMask |= from.uResendBit;
        }
    }
}

NetResult NetTransport::Resend(const Stored& stored, NetPeer& to)
{
    Bytes copy = stored.bytes;
    PutHeaderWord(copy, offsetof(NetMsgHeader, dwAck), to.uLastInOrder);
    NetMsg_Seal(copy);
    return wire(to.idPlayer, copy, false);
}

bool NetTransport::TakeDelivered(NetDelivered& out)
{
    if (received.empty())
        return false;
    out = std::move(received.front());
    received.pop_front();
    return true;
}

void NetTransport::SendDueDelayed()
{
    const std::int64_t now = clock();
    std::ranges::stable_sort(delayed, {}, &Delayed::dueMs);
    while (!delayed.empty() && delayed.front().dueMs <= now) {
        const Delayed message = std::move(delayed.front());
        delayed.pop_front();
        if (wire(message.idTo, message.bytes, message.bGuaranteed) != NET_OK)
            return;
    }
}

void NetTransport::ResendFlagged(int iLimit)
{
    int nSent = 0;
    for (auto& [uSequence, stored] : unacked) {
        const std::uint32_t uResend = stored.uMask & 0xf0;
        if (uResend == 0)
            continue;
        stored.uMask &= ~uResend;
        for (NetPeer& peer : aPeers) {
            if (peer.idPlayer == 0 || peer.idPlayer == idLocal || !(uResend & peer.uResendBit) ||
                uSequence < peer.uHighestAcked)
                continue;
            if (Resend(stored, peer) != NET_OK)
                return;
        }
        if (iLimit > 0 && ++nSent >= iLimit)
            return;
    }
}

bool NetTransport::CheckBufferReserve()
{
    if (!bStarted || bExhaustionShown || FreePackets() >= NET_RESERVE_PACKETS)
        return false;
    bExhaustionShown = true;
    return true;
}
