// The message layer: what leaves in a bundle and when, what the main loop and a screen's loop send, and what a
// received setting changes during the game.
#include "base/Tuning.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs the message layer on one machine, with a wire that records packets instead of sending them,
// and checks what goes out, when, and what an incoming message changes. Become opens the session
// as host or guest; the tests then queue messages with Net_Send, let Net_Pump or Net_FlushBundle
// work, and look at the recorded bytes. Incoming traffic is imitated by handing built messages to
// the receiving functions under a chosen sender id. The session, the game record and the tuning
// are global, so tests must put them back.
constexpr std::uint32_t LOCAL = 1, PEER = 2;

class Sending : public testing::Test {
protected:
    // Starts from a cleared game and a closed session, so a test may call it again between cases.
    // The local id stays LOCAL in both roles; the role decides whose id is the host's.
    void Become(bool bHost)
    {
        Game_ClearRecord(g_pGame);
        CNetSession& session = *g_pNetSession;
        session.Close();
        session.bHost = bHost;
        session.idLocal = LOCAL;
        session.idHost = bHost ? LOCAL : PEER;
        Net_StartTransport(session.transport, {.bHost = bHost,
                                               .wire =
                                                   [this](std::uint32_t, ByteSpan bytes, bool) {
                                                       // The span does not own its bytes, so they are
                                                       // copied to be looked at after the call.
                                                       sent.emplace_back(bytes.begin(), bytes.end());
                                                       return NET_OK;
                                                   },
                                               .clock = [] { return std::int64_t{0}; }});
        Net_SetLocalPeer(session.transport, LOCAL);
        session.AddPlayer(PEER, "Other");
        session.bNetworkGameActive = true;
        Net_SetTransportActive(session.transport, true);
    }

    // The chat callback and the wire hold references into the test that set them, so neither may
    // stay in the global session once that test is over.
    void TearDown() override
    {
        g_pNetSession->chatDialog = nullptr;
        g_pNetSession->Close();
        Game_ClearRecord(g_pGame);
    }

    /// The sequence numbers of what went out, in order, and forgets it.
    std::vector<std::uint32_t> TakeSequences()
    {
        std::vector<std::uint32_t> sequences;
        for (const Bytes& bytes : sent) {
            NetMsgHeader header;
            // A plain message and a bundle both begin with this header, so one read serves for
            // either. Copying it out avoids relying on the alignment of the byte buffer.
            std::memcpy(&header, bytes.data(), sizeof(header));
            sequences.push_back(header.dwSequence);
        }
        // Forgetting them lets the next call show just what a single step sent.
        sent.clear();
        return sequences;
    }

    std::vector<Bytes> sent;
};

/// What the other machine's settings may change during the game.
constexpr int TeamBlock::*SETTINGS[] = {
    &TeamBlock::bAssistFielding,      &TeamBlock::bAssistThrowing,     &TeamBlock::bAssistAlignment,
    &TeamBlock::bAltThrowingControls, &TeamBlock::bAssistPitching,     &TeamBlock::bAssistBaseRunning,
    &TeamBlock::bAssistBatting,       &TeamBlock::bAssistSubstitution, &TeamBlock::iFieldingCamera,
    &TeamBlock::iBattingCamera,
};

// A view of the message itself, not a copy: the message must outlive the call that uses the view,
// and whatever is written through it lands in the message.
template <class Msg>
std::span<std::uint8_t> Writable(Msg& message)
{
    return {reinterpret_cast<std::uint8_t*>(&message), sizeof(Msg)};
}

TEST_F(Sending, WhatAPeerAsksForBeyondTwoGoesOutThreeToAPassOfTheMainLoop)
{
    Become(true);
    for (int i = 0; i < 8; ++i) {
        NetKeepAliveMsg message = NetMsg_New<NetKeepAliveMsg>(NETMSG_KEEPALIVE);
        Net_Send(Writable(message), PEER, NET_SEND_DIRECT);
    }
    // Also empties the record, so that what follows is repeats and not the first sending.
    ASSERT_EQ(TakeSequences().size(), 8u);
    NetAckMsg request = NetMsg_New<NetAckMsg>(NETMSG_ACK);
    // Asks for 1 to 8 again. Two go out at once and the rest three to a pass: 2 + 3 + 3 = 8, so
    // the third pump finds nothing left.
    request.uFirstMissing = 1;
    request.uLastMissing = 8;
    Net_ReceiveMessage(g_pNetSession->transport, NetMsg_Bytes(request), PEER);
    EXPECT_EQ(TakeSequences(), (std::vector<std::uint32_t>{1, 2})) << "answered at once";
    Net_Pump();
    EXPECT_EQ(TakeSequences(), (std::vector<std::uint32_t>{3, 4, 5}));
    Net_Pump();
    EXPECT_EQ(TakeSequences(), (std::vector<std::uint32_t>{6, 7, 8}));
    Net_Pump();
    EXPECT_TRUE(sent.empty());
}

TEST_F(Sending, AMessageThatDoesNotFitSendsTheBundleAndStartsTheNext)
{
    Become(true);
    // Set by hand, because no message from the other machine arrives in this test.
    Net_LocalPeer(g_pNetSession->transport)->bSequenceBaseSet = true;
    NetChatMsg line = NetMsg_New<NetChatMsg>(NETMSG_CHAT);
    // Seven lines fill 20 + 7 x 276 = 1,952 bytes; an eighth would pass 2,048.
    for (int i = 0; i < 7; ++i)
        Net_Send(Writable(line), 0, NET_SEND_QUEUE);
    EXPECT_TRUE(sent.empty());
    // With the eighth line the bundle would be 20 + 8 x 276 = 2,228 bytes, so the seven go out
    // first and the eighth opens a new bundle.
    Net_Send(Writable(line), 0, NET_SEND_QUEUE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 1952u);
    // The contents are counted without the bundle's header, unlike the size of a sent packet: the
    // eighth line alone gives 276.
    EXPECT_EQ(Net_BundleContents(), sizeof(NetChatMsg));
}

TEST_F(Sending, TheMainLoopSendsTheBundleATenthOfASecondAfterTheLastOrAtOnceWhenNearlyFull)
{
    Become(true);
    CNetSession& session = *g_pNetSession;
    NetChatMsg line = NetMsg_New<NetChatMsg>(NETMSG_CHAT);
    session.lastFlushMs = Clock_Milliseconds();
    Net_Send(Writable(line), 0, NET_SEND_QUEUE);
    // The result tells three cases apart: 0 when a bundle is held back, 1 when there is nothing to
    // send, and more than 1 when something went out.
    EXPECT_EQ(Net_FlushBundle(0), 0) << "just after a flush";
    // Moving the last flush 101 ms into the past passes the tenth of a second without waiting for
    // it.
    session.lastFlushMs = Clock_Milliseconds() - 101;
    EXPECT_GT(Net_FlushBundle(0), 1);
    ASSERT_EQ(sent.size(), 1u);

    // Four lines are 1,104 bytes, past the 996 that send a bundle whenever it was last sent.
    session.lastFlushMs = Clock_Milliseconds();
    // Three lines are 828 bytes, still under the limit, so they wait; the fourth tips the bundle
    // over.
    for (int i = 0; i < 3; ++i)
        Net_Send(Writable(line), 0, NET_SEND_QUEUE);
    EXPECT_EQ(Net_FlushBundle(0), 0);
    Net_Send(Writable(line), 0, NET_SEND_QUEUE);
    EXPECT_GT(Net_FlushBundle(0), 1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].size(), NET_HEADER_SIZE + 4 * sizeof(NetChatMsg));
    EXPECT_EQ(Net_FlushBundle(0), 1) << "nothing left to send";
}

TEST_F(Sending, APlayerWhoJoinsLaterGetsNoneOfWhatWasQueuedForTheOneWhoLeft)
{
    Become(true);
    CNetSession& session = *g_pNetSession;
    NetChatMsg line = NetMsg_New<NetChatMsg>(NETMSG_CHAT);
    NetMsg_PutText(line.achText, "for the first guest");
    Net_Send(Writable(line), 0, NET_SEND_QUEUE);
    // The chat line was queued for everybody and PEER was the one other player. Leaving must drop
    // it, or the newcomer would get it along with his first bundle.
    session.RemovePlayer(PEER);
    session.AddPlayer(PEER + 1, "Newcomer");
    NetKeepAliveMsg keepAlive = NetMsg_New<NetKeepAliveMsg>(NETMSG_KEEPALIVE);
    Net_Send(Writable(keepAlive), 0, NET_SEND_FLUSH);
    ASSERT_EQ(sent.size(), 1u);
    // Room for the keep-alive alone; a chat line left behind would add 276 bytes.
    EXPECT_EQ(sent[0].size(), NET_HEADER_SIZE + sizeof(NetKeepAliveMsg));
}

TEST_F(Sending, AGuestKeepsItsBundleUntilTheHostIsHeardButSendsDirectMessages)
{
    Become(false);
    // The condition that holds the bundle back: nothing has come from the host yet. If it were
    // already met, the test would prove nothing.
    ASSERT_FALSE(Net_IsSequenceBaseSet(g_pNetSession->transport));
    NetKeepAliveMsg keepAlive = NetMsg_New<NetKeepAliveMsg>(NETMSG_KEEPALIVE);
    Net_Send(Writable(keepAlive), 0, NET_SEND_FLUSH);
    EXPECT_EQ(Net_FlushBundle(-1), 0);
    EXPECT_TRUE(sent.empty());
    NetSeasonChunkMsg chunk = NetMsg_New<NetSeasonChunkMsg>(NETMSG_SEASON_CHUNK);
    Net_Send(Writable(chunk), 0, NET_SEND_DIRECT);
    ASSERT_EQ(sent.size(), 1u);
    // Exactly the message's own size, so a direct message leaves without a bundle header around
    // it.
    EXPECT_EQ(sent[0].size(), sizeof(NetSeasonChunkMsg));
    // The keep-alive is still waiting: sending directly neither flushes the bundle nor drops it.
    EXPECT_EQ(Net_BundleContents(), sizeof(NetKeepAliveMsg));
}

TEST_F(Sending, ABundleStopsAtADamagedInnerSizeAndKeepsWhatCameBefore)
{
    Become(false);
    g_pGame->bNetwork = true;
    std::vector<std::string> lines;
    // Collects the chat lines that get through, by reference to a local vector, which is why
    // TearDown clears the callback.
    g_pNetSession->chatDialog = [&lines](std::string_view line, std::uint32_t) {
        lines.emplace_back(line);
        return true;
    };
    // Leaves room for the header, which is written last because it carries the total size.
    Bytes bundle(NET_HEADER_SIZE);
    for (const char* pszLine : {"first", "second", "third"}) {
        NetChatMsg chat = NetMsg_New<NetChatMsg>(NETMSG_CHAT);
        NetMsg_PutText(chat.achText, pszLine);
        if (std::string_view(pszLine) == "second")
            chat.header.dwSize = 4000;
        // Begin and end come from two calls, which works because both view the same chat object.
        bundle.insert(bundle.end(), NetMsg_Bytes(chat).begin(), NetMsg_Bytes(chat).end());
    }
    const NetMsgHeader header{.dwType = NETMSG_BUNDLE, .dwSize = static_cast<std::uint32_t>(bundle.size())};
    std::memcpy(bundle.data(), &header, sizeof(header));
    Net_UnpackBundle(bundle, PEER);
    // The bundle is 20 + 3 x 276 = 848 bytes, so an inner size of 4,000 cannot be true. The third
    // line is intact but is lost too, since the size of the message before it is what tells where
    // it starts.
    EXPECT_EQ(lines, (std::vector<std::string>{"first"}));
}

TEST_F(Sending, AReceivedSettingChangesTheSideItNamesWithinItsRange)
{
    // Pairs such as 1062 and 1065 set the same field, one for the side played on the other machine
    // and one for the side played here. The last three cases carry values out of range, such as 8
    // for a batting camera that takes 7, and expect the field to keep its default.
    const struct {
        int iControl, iValue;
        int TeamBlock::*pField;
        bool bRemoteSide;
        int iExpected;
    } cases[] = {
        {1062, 4, &TeamBlock::iFieldingCamera, true, 4},     {1065, 5, &TeamBlock::iFieldingCamera, false, 5},
        {1063, 7, &TeamBlock::iBattingCamera, true, 7},      {1066, 3, &TeamBlock::iBattingCamera, false, 3},
        {1069, 1, &TeamBlock::bAssistSubstitution, true, 1}, {1060, 1, &TeamBlock::bAssistBatting, true, 1},
        {1063, 8, &TeamBlock::iBattingCamera, true, 0},      {1062, -1, &TeamBlock::iFieldingCamera, true, 2},
        {1044, 2, &TeamBlock::bAssistFielding, true, 0},
    };
    for (const auto& c : cases) {
        // Clears the game record for each case, so an accepted value cannot pass for the result of
        // the next one.
        Become(true);
        g_pGame->bInProgress = true;
        // The visitors are played on the other machine.
        g_pGame->aTeams[SIDE_VISITORS].bRemoteSide = 1;
        NetStrategyMsg message = NetMsg_New<NetStrategyMsg>(NETMSG_STRATEGY);
        message.iControl = c.iControl;
        message.iValue = c.iValue;
        Net_DispatchMessage(NetMsg_Bytes(message), PEER);
        const int iChanged = c.bRemoteSide ? SIDE_VISITORS : SIDE_HOME;
        EXPECT_EQ(g_pGame->aTeams[iChanged].*c.pField, c.iExpected) << c.iControl << " = " << c.iValue;
        // The other side must keep its default. The subtraction works because the two sides are
        // numbered 0 and 1.
        EXPECT_EQ(g_pGame->aTeams[1 - iChanged].*c.pField, TeamBlock{}.*c.pField) << c.iControl;
    }
    Become(true);
    g_pGame->bInProgress = true;
    NetStrategyMsg other = NetMsg_New<NetStrategyMsg>(NETMSG_STRATEGY);
    other.iControl = 1050;
    other.iValue = 1;
    Net_DispatchMessage(NetMsg_Bytes(other), PEER);
    // An unknown control must touch neither side, so the ten settings are compared on both with a
    // fresh block.
    const TeamBlock untouched{};
    for (const TeamBlock& team : g_pGame->aTeams)
        for (int TeamBlock::*pField : SETTINGS)
            EXPECT_EQ(team.*pField, untouched.*pField) << "a control of no meaning";
}

TEST_F(Sending, AMachineThatShowsAScreenStillTellsTheOtherItIsThere)
{
    Become(true);
    constexpr std::int64_t LOOK_MS = 1000;
    const std::int64_t start = Clock_Milliseconds();
    // Runs in real time, about a second with a call roughly every ten milliseconds, because the
    // keep-alives depend on the clock.
    while (Clock_Milliseconds() - start < LOOK_MS) {
        Net_PumpBesideScreen();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    int nKeepAlives = 0;
    // The first byte after the bundle header is the low byte of the inner message's type. With the
    // exact size it picks out bundles that hold one keep-alive and nothing else.
    for (const Bytes& bytes : sent)
        nKeepAlives +=
            bytes.size() == NET_HEADER_SIZE + sizeof(NetKeepAliveMsg) && bytes[NET_HEADER_SIZE] == NETMSG_KEEPALIVE;
    EXPECT_EQ(nKeepAlives, static_cast<int>(sent.size())) << "the bundles hold a keep-alive each";
    // One more or one fewer is allowed, since the start of the look need not match the start of an
    // interval.
    EXPECT_GE(nKeepAlives, LOOK_MS / NET_SCREEN_KEEPALIVE_MS - 1);
    EXPECT_LE(nKeepAlives, LOOK_MS / NET_SCREEN_KEEPALIVE_MS + 1);
}

/// The host's tuning, which differs from the file's in one value.
Bytes TuningMessage(float fCatchRadius)
{
    NetTuningMsg message = NetMsg_New<NetTuningMsg>(NETMSG_TUNING);
    // Sets the same radius in each record, so a test may look at whichever side it likes.
    for (TuningRecord& record : message.aTuning)
        record.fCatchRadius = fCatchRadius;
    const auto* pBytes = reinterpret_cast<const std::uint8_t*>(&message);
    return {pBytes, pBytes + sizeof(message)};
}

TEST_F(Sending, OnlyTheGuestTakesTuningAndOnlyTheHostsWithinTheFilesRanges)
{
    constexpr std::uint32_t STRANGER = 3;
    const TuningRecord file{};
    // The same radius of 6 is taken or refused by who sends it and who receives it. The last case
    // has the right sender and fails on its value alone.
    const struct {
        const char* pszCase;
        bool bHost;
        std::uint32_t idFrom;
        float fCatchRadius;
        bool bTaken;
    } cases[] = {
        {"the host's, on the guest", false, PEER, 6, true},
        {"a guest's, on the host", true, PEER, 6, false},
        {"a stranger's, on the guest", false, STRANGER, 6, false},
        {"beyond the file's range", false, PEER, 1000, false},
    };
    for (const auto& [pszCase, bHost, idFrom, fCatchRadius, bTaken] : cases) {
        Become(bHost);
        // Starts each case from the defaults; without this the 6 taken in the first case would
        // still stand in the next ones.
        std::ranges::fill(g_aTuning, file);
        Net_DispatchMessage(TuningMessage(fCatchRadius), idFrom);
        EXPECT_EQ(g_aTuning[0].fCatchRadius, bTaken ? fCatchRadius : file.fCatchRadius) << pszCase;
        EXPECT_EQ(Net_TuningReceived(), bTaken) << pszCase;
    }
    // The tuning is global, so the defaults go back for the tests that follow.
    std::ranges::fill(g_aTuning, file);
}

TEST_F(Sending, TuningTakenBeforeTheGameStandsUntilItsEnd)
{
    Become(false);
    // The default clubs, whatever season an earlier test left.
    g_season = {};
    ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(7, 0)));
    for (int iSkill = 0; iSkill < NUM_SKILL_LEVELS; ++iSkill) {
        TuningRecord fromFile;
        Tuning_ReadFile(fromFile, iSkill);
        EXPECT_TRUE(Tuning_IsValid(fromFile)) << "what the host reads for skill " << iSkill << " must be taken";
    }
    // Arrives before the match is set up. Game_InitMatch must then keep these values and not
    // replace them with the file's.
    Net_DispatchMessage(TuningMessage(6), PEER);
    ASSERT_TRUE(Game_InitMatch(false));
    EXPECT_EQ(g_aTuning[SIDE_VISITORS].fCatchRadius, 6) << "when the game starts";
    // The game is under way, so this second message must be ignored: a change now would alter the
    // rules in mid-play.
    Net_DispatchMessage(TuningMessage(8), PEER);
    EXPECT_EQ(g_aTuning[SIDE_VISITORS].fCatchRadius, 6) << "when the host sends it again during the game";
    // Ends the hold of the received tuning, which would otherwise reach into later tests.
    Net_RestoreOwnTuning();
    Game_ClearRecord(g_pGame);
    std::ranges::fill(g_aTuning, TuningRecord{});
}

TEST_F(Sending, AfterTheNetworkGameLaterGamesPlayByThePlayersOwnTuning)
{
    TuningRecord own;
    Tuning_ReadFile(own, SKILL_PRO);
    const struct {
        const char* pszCase;
        bool bHost;
    } cases[] = {
        {"the host, who read each side's skill level", true},
        {"the guest, who took the host's", false},
    };
    for (const auto& [pszCase, bHost] : cases) {
        Become(bHost);
        g_pGame->bNetwork = true;
        std::ranges::fill(g_aTuning, own);
        if (bHost) {
            // The player's own tuning is the pro level's, so both sides are set to rookie to make
            // Net_SendTuning load something different.
            for (TeamBlock& team : g_pGame->aTeams)
                team.iSkill = SKILL_ROOKIE;
            Net_SendTuning();
        } else {
            Net_DispatchMessage(TuningMessage(6), PEER);
        }
        // If the network game's tuning equalled the player's own, the comparison after the session
        // would pass without anything being restored.
        ASSERT_NE(g_aTuning[SIDE_HOME].fCatchRadius, own.fCatchRadius) << pszCase << ": the network game's own";
        Net_EndSession();
        // Whole records are compared, so a restore that missed some field would show.
        for (const TuningRecord& tuning : g_aTuning)
            EXPECT_EQ(std::memcmp(&tuning, &own, sizeof(own)), 0) << pszCase;
    }
    std::ranges::fill(g_aTuning, TuningRecord{});
}

} // namespace
