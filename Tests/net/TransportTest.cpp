// Two transports joined by a wire that the test controls: it may lose, hold back or forge messages.
#include "net/NetMessages.h"
#include "net/NetTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// The two ids must differ, because Carry and Deliver choose the receiving transport by id alone.
constexpr std::uint32_t HOST = 11, GUEST = 22;

struct Wire {
    struct InFlight {
        std::uint32_t idTo;
        Bytes bytes;
    };
    std::deque<InFlight> inFlight;
    std::vector<std::uint32_t> lost; ///< Sequences of host messages that the wire drops once.
};

class Transports : public testing::Test {
protected:
    void SetUp() override
    {
        // Both transports read the test's own clock, so time stands still for them until a test
        // moves it.
        const auto clock = [this] { return now; };
        const auto wire = [this](std::uint32_t idTo, ByteSpan bytes, bool) { return Carry(idTo, bytes); };
        for (NetTransport* p : {&host, &guest}) {
            Net_StartTransport(*p, {.bHost = p == &host, .wire = wire, .clock = clock});
            Net_SetTransportActive(*p, true);
        }
        Net_SetLocalPeer(host, HOST);
        Net_AddPeer(host, GUEST);
        Net_SetLocalPeer(guest, GUEST);
        Net_AddPeer(guest, HOST);
    }

    // Takes the place of the network for both transports. A send only queues here and reaches the
    // other side in Deliver, so a test can look at the queue, or take messages out of it, in
    // between.
    NetResult Carry(std::uint32_t idTo, ByteSpan bytes)
    {
        NetMsgHeader header;
        std::memcpy(&header, bytes.data(), sizeof(header));
        const auto it = std::ranges::find(wire.lost, header.dwSequence);
        // Only traffic towards the guest can be lost, and a resend request passes even if the
        // number in its header is on the list. Taking the number off the list lets the resend
        // through: with lost = {2} the first message 2 vanishes and the second arrives.
        if (idTo == GUEST && header.dwType != NETMSG_ACK && it != wire.lost.end()) {
            wire.lost.erase(it);
            // The sender is told that all went well, so it can learn of the loss only from the
            // guest's request.
            return NET_OK;
        }
        // The span only views the sender's buffer, so the bytes are copied to outlive the call.
        wire.inFlight.push_back({idTo, Bytes(bytes.begin(), bytes.end())});
        return NET_OK;
    }

    /// Delivers everything on the wire, answers included.
    void Deliver()
    {
        // Receiving may send an answer, which Carry appends to this same queue. The message is
        // therefore copied out and removed before it is handed over, and the loop runs until
        // neither side has more to say.
        while (!wire.inFlight.empty()) {
            const Wire::InFlight message = wire.inFlight.front();
            wire.inFlight.pop_front();
            Net_ReceiveMessage(message.idTo == GUEST ? guest : host, message.bytes,
                               message.idTo == GUEST ? HOST : GUEST);
        }
    }

    // Sends a message under a number the test picks. The marker comes back from TakenAtGuest and
    // shows which message was delivered, independent of its sequence number.
    void SendFromHost(std::uint32_t uSequence, std::uint32_t uMarker)
    {
        NetFrameDoneMsg message = NetMsg_New<NetFrameDoneMsg>(NETMSG_FRAME_DONE);
        message.header.dwSequence = uSequence;
        message.uFrame = uMarker;
        // The number is not claimed from the transport, so the host's own counter is moved past it
        // by hand. Otherwise the counter would disagree with what has been sent.
        Net_LocalPeer(host)->uNextSequence = uSequence + 1;
        Net_TransportSend(host, {reinterpret_cast<std::uint8_t*>(&message), sizeof(message)}, GUEST, false);
    }

    // Empties the guest's queue of delivered messages, so a second call returns only what has
    // become deliverable since the first.
    std::vector<std::uint32_t> TakenAtGuest()
    {
        std::vector<std::uint32_t> markers;
        for (NetDelivered delivered; Net_TakeDelivered(guest, delivered);) {
            NetFrameDoneMsg message;
            EXPECT_TRUE(NetMsg_Read(delivered.bytes, message));
            markers.push_back(message.uFrame);
        }
        return markers;
    }

    // Milliseconds, moved on only by the tests. The clock and the wire are declared before the
    // transports, so they are still there while the transports are destroyed.
    std::int64_t now = 1000;
    Wire wire;
    NetTransport host, guest;
};

// Message 2 is dropped, so the guest gets 1 and then 3. The gap makes it ask for 2, and 3 has to
// wait until the resend has filled the gap, which gives 100, 200, 300.
TEST_F(Transports, ALostMessageIsAskedForAndDeliveredInItsPlace)
{
    wire.lost = {2};
    for (std::uint32_t s = 1; s <= 3; ++s)
        SendFromHost(s, s * 100);
    Deliver();
    EXPECT_EQ(TakenAtGuest(), (std::vector<std::uint32_t>{100, 200, 300}));
    // The counter goes up by the messages asked for, not by the requests: a single request for a
    // range of eleven adds eleven.
    EXPECT_EQ(Net_FindPeer(guest, HOST)->nAskedAgain, 1);
}

// Message 2 is held back on the wire, so that both its resend and the original arrive; then message 4 is lost.
TEST_F(Transports, AMessageLostAfterADuplicateIsAskedForOnceARoundTripHasPassed)
{
    SendFromHost(1, 1);
    SendFromHost(2, 2);
    const Bytes late = wire.inFlight.back().bytes;
    // The original of message 2 leaves the queue but is kept in a copy. When 3 arrives the guest
    // asks for 2 and takes the resend, so the copy handed over afterwards is the duplicate.
    wire.inFlight.pop_back();
    SendFromHost(3, 3);
    Deliver();
    Net_ReceiveMessage(guest, late, HOST);
    EXPECT_EQ(TakenAtGuest(), (std::vector<std::uint32_t>{1, 2, 3}));
    // The rest of the test is only of use if a duplicate was really seen, so a wrong count ends it
    // here.
    ASSERT_EQ(Net_FindPeer(guest, HOST)->nDuplicates, 1);

    wire.lost = {4};
    // Time passes between the arrivals, and each message is delivered before the next one is sent.
    // Message 4 is lost at 1020, the gap shows when 5 arrives at 1040, and 8 arrives at 1100. The
    // request for 4 has to go out within those 60 ms for all five to be there at the end.
    for (std::uint32_t s = 4; s <= 8; ++s) {
        now += 20;
        SendFromHost(s, s);
        Deliver();
    }
    EXPECT_EQ(TakenAtGuest(), (std::vector<std::uint32_t>{4, 5, 6, 7, 8}));
}

// Messages 21 to 80 are lost and 81 reveals the gap of sixty. The test checks how much of it one
// request covers and how the host spreads its answer over several passes.
TEST_F(Transports, AWideGapIsAskedForTenAtATimeAndTheRestFollowOnLaterPasses)
{
    for (std::uint32_t s = 1; s <= 20; ++s)
        SendFromHost(s, s);
    Deliver();
    // The first twenty are taken and dropped, so that later calls show only what the resends
    // bring.
    TakenAtGuest();
    // Each number is struck off the list as its first copy is dropped, so every later resend of it
    // gets through.
    for (std::uint32_t s = 21; s <= 80; ++s)
        wire.lost.push_back(s);
    for (std::uint32_t s = 21; s <= 81; ++s)
        SendFromHost(s, s);
    Deliver();
    // The request covers 21..31: two come back at once, the others three to a pass of the main loop.
    EXPECT_EQ(TakenAtGuest(), (std::vector<std::uint32_t>{21, 22}));
    // Both ends of the range count: 31 - 21 + 1 = 11.
    EXPECT_EQ(Net_FindPeer(guest, HOST)->nAskedAgain, 11);
    // Stands for one pass of the main loop with an allowance of three messages, which brings 23,
    // 24 and 25.
    Net_ResendFlagged(host, 3);
    Deliver();
    EXPECT_EQ(TakenAtGuest(), (std::vector<std::uint32_t>{23, 24, 25}));
}

TEST_F(Transports, DuplicatesAndForgedNumbersChangeNothingAndCostNoPackets)
{
    SendFromHost(1, 1);
    // The copy has to be taken before Deliver empties the wire. It is the message exactly as the
    // transport put it there.
    const Bytes copy = wire.inFlight.front().bytes;
    Deliver();
    Net_ReceiveMessage(guest, copy, HOST);
    EXPECT_EQ(TakenAtGuest(), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(Net_FindPeer(guest, HOST)->nDuplicates, 1);

    // A peer that asks for every number there is, or acknowledges numbers never sent, is answered within bounds.
    NetAckMsg greedy = NetMsg_New<NetAckMsg>(NETMSG_ACK);
    greedy.uFirstMissing = 0;
    // The range spans every 32-bit number, so the work and the packets of an answer must be
    // bounded by what the host has sent, not by what is asked for.
    greedy.uLastMissing = 0xffffffff;
    Net_ReceiveMessage(host, NetMsg_Bytes(greedy), GUEST);
    EXPECT_EQ(wire.inFlight.size(), 1u) << "only message 1 was ever sent";
    // The host's answer is thrown away so that the guest sees no second duplicate in the part that
    // follows.
    wire.inFlight.clear();

    // Early messages without end fill only the peer's own share of the pool.
    for (std::uint32_t s = 3; s < 3 + NET_POOL_PACKETS; ++s) {
        // The numbers begin at 3 while the guest still waits for 2. None of these can be
        // delivered, so each would have to be stored, and there are as many of them as the pool
        // has packets.
        NetFrameDoneMsg early = NetMsg_New<NetFrameDoneMsg>(NETMSG_FRAME_DONE);
        early.header.dwSequence = s;
        // Both calls view the same message, so the two iterators belong to one range.
        Bytes bytes(NetMsg_Bytes(early).begin(), NetMsg_Bytes(early).end());
        // These bytes do not pass through Net_TransportSend, so the test seals them itself, after
        // the last field has been set.
        NetMsg_Seal(bytes);
        Net_ReceiveMessage(guest, bytes, HOST);
    }
    // At most REORDER_LIMIT packets may be held for the one peer, however many it sends ahead of
    // the gap.
    EXPECT_GE(Net_FreePackets(guest), NET_POOL_PACKETS - static_cast<int>(NetTransport::REORDER_LIMIT));
    EXPECT_FALSE(Net_CheckBufferReserve(guest));
}

TEST_F(Transports, AnAcknowledgedMessageIsForgotten)
{
    SendFromHost(1, 1);
    SendFromHost(2, 2);
    Deliver();
    // The guest has received both messages but has sent nothing back so far, so the host still has
    // to keep them for a resend.
    EXPECT_EQ(Net_UnacknowledgedCount(host), 2u);
    NetKeepAliveMsg answer = NetMsg_New<NetKeepAliveMsg>(NETMSG_KEEPALIVE);
    // The test fills in only the number. What the guest has received must be added to the message
    // on its way through the send, and that clears the host's list.
    answer.header.dwSequence = Net_ClaimSequence(guest);
    Net_TransportSend(guest, {reinterpret_cast<std::uint8_t*>(&answer), sizeof(answer)}, HOST, false);
    Deliver();
    EXPECT_EQ(Net_UnacknowledgedCount(host), 0u);
}

/// A link that the test fills from its own thread, and a wire that records what the transport sends on it.
struct ThreadedLink {
    // Guards both inbox and sent, since the receive thread and the test's thread each use them.
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<LinkEvent> inbox;
    std::vector<Bytes> sent;

    void Arrive(LinkEvent event)
    {
        {
            const std::lock_guard guard(lock);
            inbox.push_back(std::move(event));
        }
        // The lock is released first, so the woken thread does not run straight into it.
        arrived.notify_all();
    }

    // Waits up to iWaitMs for an event. On a time-out it returns false and leaves the event as it
    // was.
    bool Take(LinkEvent& event, int iWaitMs)
    {
        std::unique_lock guard(lock);
        // The condition is checked before the wait as well as after each waking, so an event that
        // came earlier is not missed and a spurious waking does no harm.
        if (!arrived.wait_for(guard, std::chrono::milliseconds(iWaitMs), [this] { return !inbox.empty(); }))
            return false;
        event = std::move(inbox.front());
        inbox.pop_front();
        return true;
    }

    /// Waits for the transport to have sent a resend request; true with the request's first and last number.
    bool AwaitRequest(std::uint32_t& uFirst, std::uint32_t& uLast)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Polls, because nothing signals the condition variable when the transport sends. The lock
        // is held only for the search, so the receive thread can go on sending during the sleep.
        while (std::chrono::steady_clock::now() < until) {
            {
                const std::lock_guard guard(lock);
                // Starts from the oldest message each time and passes over those that do not read
                // as a request, so the first request ever sent is the one reported.
                for (const Bytes& bytes : sent)
                    if (NetAckMsg request; NetMsg_Read(bytes, request)) {
                        uFirst = request.uFirstMissing;
                        uLast = request.uLastMissing;
                        return true;
                    }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

// Builds a complete message as it would come from the link. The marker equals the sequence number,
// so the order of the markers shows the order of delivery.
LinkEvent FromHost(std::uint32_t uSequence)
{
    NetFrameDoneMsg message = NetMsg_New<NetFrameDoneMsg>(NETMSG_FRAME_DONE);
    message.header.dwSequence = uSequence;
    message.uFrame = uSequence;
    Bytes bytes(NetMsg_Bytes(message).begin(), NetMsg_Bytes(message).end());
    NetMsg_Seal(bytes);
    return {.kind = LINK_MESSAGE, .idPlayer = HOST, .bytes = std::move(bytes)};
}

TEST(ReceiveThread, OrdersAndAsksForWhatIsMissingWhileTheMainThreadDispatchesNothing)
{
    // Declared before the transport, so it is destroyed after it: the receive thread uses the link
    // through references.
    ThreadedLink link;
    NetTransport guest;
    ASSERT_TRUE(Net_StartTransport(
        guest, {.bHost = false,
                .wire =
                    [&link](std::uint32_t, ByteSpan bytes, bool) {
                        // The wire is called on the receive thread while the test's thread may be
                        // searching the list.
                        const std::lock_guard guard(link.lock);
                        link.sent.emplace_back(bytes.begin(), bytes.end());
                        return NET_OK;
                    },
                .clock = [] { return std::int64_t{0}; },
                .receive = [&link](LinkEvent& event, int iWaitMs) { return link.Take(event, iWaitMs); }}));
    Net_SetTransportActive(guest, true);
    Net_SetLocalPeer(guest, GUEST);
    Net_AddPeer(guest, HOST);

    link.Arrive(FromHost(1));
    // Leaves 2 missing. The test takes nothing from the transport until the request is seen, so
    // the request cannot depend on the main thread.
    link.Arrive(FromHost(3));
    std::uint32_t uFirst = 0, uLast = 0;
    ASSERT_TRUE(link.AwaitRequest(uFirst, uLast)) << "the receive thread asks on its own";
    EXPECT_EQ(uFirst, 2u);
    EXPECT_EQ(uLast, 2u);
    link.Arrive({.kind = LINK_PLAYER_LEFT, .idPlayer = 77});
    // Fills the gap. Message 1 was queued at once and 3 had to wait, so the notice that came
    // meanwhile is ahead of both 2 and 3: 1, 1077, 2, 3.
    link.Arrive(FromHost(2));

    // The queue keeps the order of arrival: a notice between the messages stays between them.
    std::vector<std::uint32_t> taken;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Ends with four entries or after five seconds, so a lost message fails the comparison instead
    // of hanging the test.
    while (taken.size() < 4 && std::chrono::steady_clock::now() < until) {
        Net_WaitForDelivered(guest, 10);
        for (NetDelivered delivered; Net_TakeDelivered(guest, delivered);) {
            NetFrameDoneMsg message;
            // A sender id of 0 marks a notice of the link, not a message. The departure of player
            // 77 is noted as 1077 to stand apart from the markers, and anything unexpected becomes
            // 0.
            if (delivered.idFrom == 0)
                taken.push_back(delivered.notice == LINK_PLAYER_LEFT ? 1000 + delivered.idPlayer : 0);
            else
                taken.push_back(NetMsg_Read(delivered.bytes, message) ? message.uFrame : 0);
        }
    }
    EXPECT_EQ(taken, (std::vector<std::uint32_t>{1, 1077, 2, 3}));
    Net_StopTransport(guest);
    EXPECT_FALSE(Net_IsTransportStarted(guest));
}

/// A host whose link impairs its sends as the test switches ask; the wire counts what still goes out.
struct ImpairedHost {
    // The wire and the clock hold a pointer to this object, so it must stay where it was
    // constructed.
    explicit ImpairedHost(NetTestSettings test)
    {
        Net_StartTransport(t, {.bHost = true,
                               .wire =
                                   [this](std::uint32_t, ByteSpan bytes, bool) {
                                       NetMsgHeader header;
                                       std::memcpy(&header, bytes.data(), sizeof(header));
                                       // Only sends that the switches let through reach this
                                       // point, so a number absent from the list was lost or is
                                       // still held back.
                                       carried.push_back(header.dwSequence);
                                       return NET_OK;
                                   },
                               .clock = [this] { return now; },
                               .test = test});
        Net_SetTransportActive(t, true);
        Net_SetLocalPeer(t, HOST);
        Net_AddPeer(t, GUEST);
    }

    void Send(bool bGuaranteed)
    {
        NetFrameDoneMsg message = NetMsg_New<NetFrameDoneMsg>(NETMSG_FRAME_DONE);
        // The first number claimed is 1, so the nth message sent has the number n.
        message.header.dwSequence = Net_ClaimSequence(t);
        Net_TransportSend(t, {reinterpret_cast<std::uint8_t*>(&message), sizeof(message)}, GUEST, bGuaranteed);
    }

    // Sends a resend request, which claims no number. Tests can therefore count the requests
    // carried but not tell them apart.
    void SendRequest()
    {
        NetAckMsg request = NetMsg_New<NetAckMsg>(NETMSG_ACK);
        Net_TransportSend(t, {reinterpret_cast<std::uint8_t*>(&request), sizeof(request)}, GUEST, false);
    }

    NetTransport t;
    std::vector<std::uint32_t> carried;
    std::int64_t now = 1000;
};

TEST(TestSwitches, PacketLossDropsAboutElevenInAHundredAndNothingGuaranteed)
{
    ImpairedHost host({.iLossPercent = 10});
    for (int i = 0; i < 600; ++i)
        host.Send(false);
    // A draw of 0 to 10 out of 0 to 99 loses the message.
    EXPECT_GT(host.carried.size(), 600u - 90u);
    // Eleven in a hundred makes 66 of 600, with a standard deviation of about 8. The limits of 40
    // and 90 lie some three deviations away on either side, wide enough for the spread of the
    // draws.
    EXPECT_LT(host.carried.size(), 600u - 40u);
    host.carried.clear();
    for (int i = 0; i < 100; ++i)
        host.Send(true);
    EXPECT_EQ(host.carried.size(), 100u);
}

// Burst loss goes by the count of sends and not by chance, so the exact numbers can be compared.
// Numbers 91 to 99 of each hundred are lost, while 100 and 200 get through.
TEST(TestSwitches, BurstLossDropsTheLastNineOfEveryHundredButNoResendRequest)
{
    ImpairedHost host({.bBurstLoss = true, .iLossPercent = 10});
    for (int i = 0; i < 200; ++i)
        host.Send(false);
    std::vector<std::uint32_t> lost;
    for (std::uint32_t s = 1; s <= 200; ++s)
        if (std::ranges::find(host.carried, s) == host.carried.end())
            lost.push_back(s);
    EXPECT_EQ(lost, (std::vector<std::uint32_t>{91, 92, 93, 94, 95, 96, 97, 98, 99, 191, 192, 193, 194, 195, 196, 197,
                                                198, 199}));
    host.carried.clear();
    // A hundred requests span a whole cycle, so a burst would be bound to hit some of them if they
    // were subject to it.
    for (int i = 0; i < 100; ++i)
        host.SendRequest();
    EXPECT_EQ(host.carried.size(), 100u);
}

TEST(TestSwitches, LatencyHoldsEverySendBackUntilItIsDue)
{
    // The first message is sent at 1000 and due at 1200, the second at 1150 and due at 1350. The
    // second is guaranteed, which does not spare it the delay.
    ImpairedHost host({.iLatencyMs = 200});
    host.Send(false);
    host.now += 150;
    host.Send(true);
    EXPECT_TRUE(host.carried.empty());
    // The clock stands at 1199, one millisecond too early.
    host.now += 49;
    Net_SendDueDelayed(host.t);
    EXPECT_TRUE(host.carried.empty());
    // At 1200 exactly the first message is due, and only that one goes out.
    host.now += 1;
    Net_SendDueDelayed(host.t);
    EXPECT_EQ(host.carried, (std::vector<std::uint32_t>{1}));
    host.now += 150;
    Net_SendDueDelayed(host.t);
    EXPECT_EQ(host.carried, (std::vector<std::uint32_t>{1, 2}));
}

/// Two machines whose test switches lose, hold back by varying times and duplicate what they send, as the network
/// bench plays them, each sending one message a frame.
struct ImpairedLink {
    static constexpr int FRAME_MS = 40;

    explicit ImpairedLink(NetTestSettings test)
    {
        for (NetTransport* p : {&host, &guest}) {
            Net_StartTransport(*p,
                               {.bHost = p == &host,
                                .wire =
                                    [this, p](std::uint32_t, ByteSpan bytes, bool) {
                                        // The receiver is stored with the message, so one queue
                                        // serves both directions in the order of sending.
                                        inFlight.push_back({p == &host ? &guest : &host, {bytes.begin(), bytes.end()}});
                                        return NET_OK;
                                    },
                                .clock = [this] { return now; },
                                .test = test});
            Net_SetTransportActive(*p, true);
        }
        Net_SetLocalPeer(host, HOST);
        Net_AddPeer(host, GUEST);
        Net_SetLocalPeer(guest, GUEST);
        Net_AddPeer(guest, HOST);
    }

    // Plays one frame for both machines: each sends, releases what is due and answers requests,
    // then the wire is emptied, and last the delivered messages are taken.
    void Frame()
    {
        now += FRAME_MS;
        for (NetTransport* p : {&host, &guest}) {
            NetFrameDoneMsg message = NetMsg_New<NetFrameDoneMsg>(NETMSG_FRAME_DONE);
            message.header.dwSequence = Net_ClaimSequence(*p);
            // The marker repeats the claimed number, so a faultless delivery reads 1, 2, 3 and so
            // on.
            message.uFrame = message.header.dwSequence;
            Net_TransportSend(*p, {reinterpret_cast<std::uint8_t*>(&message), sizeof(message)},
                              p == &host ? GUEST : HOST, false);
            Net_SendDueDelayed(*p);
            Net_ResendFlagged(*p, 3);
        }
        // Receiving can put further messages on the wire, so each one is moved out and removed
        // before it is handed over.
        while (!inFlight.empty()) {
            auto [pTo, bytes] = std::move(inFlight.front());
            inFlight.pop_front();
            Net_ReceiveMessage(*pTo, bytes, pTo == &host ? GUEST : HOST);
        }
        for (NetTransport* p : {&host, &guest})
            for (NetDelivered delivered; Net_TakeDelivered(*p, delivered);)
                if (NetFrameDoneMsg message; NetMsg_Read(delivered.bytes, message))
                    (p == &host ? atHost : atGuest).push_back(message.uFrame);
    }

    std::int64_t now = 1000;
    NetTransport host, guest;
    std::deque<std::pair<NetTransport*, Bytes>> inFlight;
    std::vector<std::uint32_t> atHost, atGuest;
};

TEST(TestSwitches, ALinkThatLosesReordersAndDuplicatesStillDeliversEverythingOnceAndInOrder)
{
    ImpairedLink link(
        {.bBurstLoss = true, .iLossPercent = 10, .iLatencyMs = 150, .iJitterMs = 120, .iDuplicatePercent = 10});
    constexpr int FRAMES = 1500;
    for (int i = 0; i < FRAMES; ++i)
        link.Frame();
    // Makes sure that the impairment took place. Ten percent of 1500 messages is about 150
    // repeats, so 50 leaves room for those that are lost.
    EXPECT_GT(Net_FindPeer(link.guest, HOST)->nDuplicates, 50) << "the link repeats itself";
    // What is still on its way is at most a few round trips' worth.
    for (const std::vector<std::uint32_t>* pTaken : {&link.atHost, &link.atGuest}) {
        // Forty frames of 40 ms allow 1600 ms for messages still held back or being asked for
        // again.
        EXPECT_GT(pTaken->size(), static_cast<std::size_t>(FRAMES - 40));
        // Comparing each marker with its position shows a missing, repeated or misplaced message
        // alike. The first mismatch ends the test, since all that follow would be wrong too.
        for (std::size_t i = 0; i < pTaken->size(); ++i)
            ASSERT_EQ((*pTaken)[i], i + 1) << (pTaken == &link.atHost ? "at the host" : "at the guest");
    }
}

} // namespace
