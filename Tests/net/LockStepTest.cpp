// One machine's side of the lock step, with the other machine played by the test through crafted messages.
#include "net/LockStep.h"
#include "app/input/Input.h"
#include "base/Random.h"
#include "game/Controls.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/GameTime.h"
#include "game/ManagerOrders.h"
#include "league/GameRecord.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetSession.h"
#include "net/TwoPlayerSession.h"
#include "platform/ui/Dialog.h"
#include "presentation/camera/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr std::uint32_t LOCAL = 1, PEER = 2;

// Sets up one machine as master or slave and keeps what it sends in memory. A test takes the other
// side by handing messages to Receive and reading the replies through Sent, so both halves of an
// exchange run in one thread and in a fixed order.
class LockStepMachine : public testing::Test {
protected:
    // Makes this machine the master or the slave of a fresh game; tests call it again to change
    // sides. The network flags are set after the record is cleared. It does not empty the buffers
    // in sent, so a test that counts messages after a change of sides has to drain them with Sent
    // first.
    void Become(bool bMaster)
    {
        Test_OpenTwoPlayerSession(bMaster, LOCAL, PEER, "Peer", [this](std::uint32_t, ByteSpan bytes, bool) {
            sent.emplace_back(bytes.begin(), bytes.end());
            return NET_OK;
        });
        Game_ClearRecord(g_pGame);
        g_pGame->bNetwork = true;
        g_pGame->bMaster = bMaster;
        g_pGame->bLockStepRunning = true;
        Net_ResetLockStep();
        Net_SetGameStarted(true);
        Input_Init();
        // Reports no button pressed on any device, so that a real keyboard or pad can't put bits
        // into the messages under test.
        Input_SetDeviceReader([](int) { return 0u; });
        RANDOM_SetMode(RANDOM_MODE_CONGRUENTIAL);
    }

    // Removes the hooks that refer to the fixture or to a test's locals and closes the session.
    // One test also calls this by hand after each of its cases, so it has to bear being run twice
    // in a row.
    void TearDown() override
    {
        Input_SetDeviceReader(nullptr);
        Ui_SetMessageAnswerer(nullptr);
        g_pNetSession->Close();
        Game_ClearRecord(g_pGame);
    }

    template <class Msg>
    void Receive(Msg message)
    {
        Net_DispatchMessage(NetMsg_Bytes(message), PEER);
    }

    // Builds the record with which the master lets the slave run a frame. The number travels in 16
    // bits, so a higher frame is cut: 196625 goes out as 17. uRandom is the master's play stream,
    // which the slave compares with its own.
    NetFrameMsg Frame(int iFrame, std::uint32_t uRandom)
    {
        NetFrameMsg record = NetMsg_New<NetFrameMsg>(NETMSG_FRAME);
        record.uFrame = static_cast<std::uint16_t>(iFrame);
        record.uRandom = uRandom;
        return record;
    }

    NetSynchMsg Synch(NetSynchPoint iPoint, NetSynchCode iCode, std::uint32_t uRandom = 0)
    {
        NetSynchMsg message = NetMsg_New<NetSynchMsg>(NETMSG_SYNCH);
        message.iPoint = iPoint;
        message.iCode = iCode;
        message.uRandom = uRandom;
        return message;
    }

    /// The messages sent since the last call, taken out of their bundles.
    std::vector<Bytes> Sent()
    {
        // Messages may still be waiting in a bundle; without the flush they would be missing here
        // and turn up in a later call.
        Net_FlushBundle(-1);
        std::vector<Bytes> messages;
        for (const Bytes& bytes : sent) {
            // A buffer begins with an outer header, and the messages follow it back to back. The
            // dwSize of an inner header counts that header too, so adding it leads to the next
            // message. The loop ends when less than a header is left.
            for (std::size_t offset = NET_HEADER_SIZE; offset + NET_HEADER_SIZE <= bytes.size();) {
                NetMsgHeader inner;
                // Copied out because an inner header can lie at an offset that doesn't suit its
                // alignment.
                std::memcpy(&inner, bytes.data() + offset, sizeof(inner));
                messages.emplace_back(bytes.begin() + offset, bytes.begin() + offset + inner.dwSize);
                offset += inner.dwSize;
            }
        }
        sent.clear();
        return messages;
    }

    // The type is the first byte of a message, so no message has to be read in full to be counted.
    static int CountOfType(const std::vector<Bytes>& messages, NetMsgType type)
    {
        return static_cast<int>(std::ranges::count_if(messages, [type](const Bytes& m) { return m[0] == type; }));
    }

    std::vector<Bytes> sent;
};

// Nothing has come from the slave, so the frame number itself is the master's lead: 80 is allowed
// and 81 is not.
TEST_F(LockStepMachine, AMasterEightyFramesAheadRunsAndOneMoreStallsSixteenFrames)
{
    Become(true);
    EXPECT_TRUE(Net_MasterMayRun(80));
    int nStalled = 0;
    // The refusal is limited. After NET_STALL_FRAMES calls the master may run although the slave
    // is still silent; if it were refused for good, this loop would not end.
    while (!Net_MasterMayRun(81))
        ++nStalled;
    EXPECT_EQ(nStalled, NET_STALL_FRAMES);
}

TEST_F(LockStepMachine, ASlaveRunsOnlyTheRecordOfItsOwnFrame)
{
    Become(false);
    EXPECT_FALSE(Net_RunSlaveFrame(10));
    EXPECT_EQ(CountOfType(Sent(), NETMSG_SLAVE_INPUT), 0) << "no record, no input";

    // Frame 12 arrives while the slave stands at 10. It stays queued, and both attempts at frame
    // 10 fail. Unlike the attempt before any record had come, they do send the slave's input.
    Receive(Frame(12, RANDOM_GetState(RANDOM_PLAY)));
    EXPECT_FALSE(Net_RunSlaveFrame(10));
    EXPECT_FALSE(Net_RunSlaveFrame(10));
    EXPECT_EQ(CountOfType(Sent(), NETMSG_SLAVE_INPUT), 2) << "it keeps sending its input while it waits";

    // Frame 9 lies behind frame 10, so it is dropped on arrival and the queue still holds just
    // frame 12. That one runs as soon as the slave asks for 12.
    Receive(Frame(9, RANDOM_GetState(RANDOM_PLAY)));
    EXPECT_FALSE(Net_RunSlaveFrame(10)) << "a record of a frame gone by is dropped";
    EXPECT_EQ(Net_ViewLockStep().nQueuedFrames, 1u);
    EXPECT_TRUE(Net_RunSlaveFrame(12));
}

TEST_F(LockStepMachine, TheSlavesClockFollowsTheMastersGameTime)
{
    Become(false);
    Game_SetFixedStep(GAME_STEP_MS);
    Game_ResetTime();
    // Taken before the record arrives, because following the master's clock must leave the skipped
    // time as it was: the system time ends up at this value plus the 20 carried.
    const float fSkipped = g_time.fSkipped;
    NetFrameMsg record = Frame(0, RANDOM_GetState(RANDOM_PLAY));
    record.fGameTime = 20.0f;
    Receive(record);
    ASSERT_TRUE(Net_RunSlaveFrame(0));
    EXPECT_FLOAT_EQ(g_time.fNow, 20.0f);
    EXPECT_NEAR(Game_GetSysTime(), fSkipped + 20.0f, 0.001f);
    // The fixed step outlives the fixture's TearDown, so it is put back here for the tests that
    // follow.
    Game_SetFixedStep(0);
}

TEST_F(LockStepMachine, FrameNumbersGoOnPastSixteenBits)
{
    Become(false);
    // This is 196625, whose low 16 bits are 17. The slave must read 17 as 196625 and not as frame
    // 17.
    const int iLate = 3 * 65536 + 17;
    // Fails for want of a record, but tells the lock step where the slave stands. The short number
    // in the next record is extended around that frame.
    EXPECT_FALSE(Net_RunSlaveFrame(iLate)) << "the reference frame";
    Receive(Frame(iLate, RANDOM_GetState(RANDOM_PLAY)));
    EXPECT_TRUE(Net_RunSlaveFrame(iLate));
    // The extended number is the one nearest to the reference. For 2 near 65535 the choice is
    // between 2 and 65538, and 65538 is just 3 away. The next line goes the other way: 65535 near
    // 65538 stays 65535, because a late record may lie just behind the reference.
    EXPECT_EQ(Net_ExtendFrameNumber(2, 65535), 65538);
    EXPECT_EQ(Net_ExtendFrameNumber(65535, 65538), 65535);
}

TEST_F(LockStepMachine, ThirtyRandomMismatchesPassAndTheThirtyFirstAsks)
{
    Become(false);
    int nAsked = 0;
    Ui_SetMessageAnswerer([&nAsked](std::string_view, MessageButtons) {
        ++nAsked;
        return IDCANCEL;
    });
    // The same wrong value goes out with every record. It can count as a mismatch again and again
    // only while the slave keeps its own stream; had the slave taken the master's at the first
    // one, the second record would agree.
    const std::uint32_t uOther = RANDOM_GetState(RANDOM_PLAY) + 1;
    for (int iFrame = 0; iFrame < NET_MOST_RANDOM_MISMATCHES; ++iFrame) {
        Receive(Frame(iFrame, uOther));
        ASSERT_TRUE(Net_RunSlaveFrame(iFrame));
    }
    EXPECT_EQ(nAsked, 0);
    Receive(Frame(NET_MOST_RANDOM_MISMATCHES, uOther));
    // Frames 0 to 29 gave thirty mismatches, and frame 30 gives the one too many. The frame still
    // runs, and Cancel just sets a request to end the game.
    ASSERT_TRUE(Net_RunSlaveFrame(NET_MOST_RANDOM_MISMATCHES));
    EXPECT_EQ(nAsked, 1);
    EXPECT_TRUE(g_pGame->bEndGameRequested) << "Cancel ends the game";
    EXPECT_EQ(RANDOM_GetState(RANDOM_PLAY), uOther) << "the master's stream is taken";
}

// Reaching a barrier sends the slave's arrival and requests ATBAT_SYNCH; the master's release then
// opens it and brings the random state to go on with. The second half plays the master, which
// waits for the slave's arrival instead.
TEST_F(LockStepMachine, ABarrierOpensInEitherOrderAndTheSlaveTakesTheMastersStream)
{
    for (const bool bSlaveFirst : {true, false}) {
        Become(false);
        if (!bSlaveFirst)
            Receive(Synch(SYNCH_NEXTBATTER, SYNCH_CODE_RELEASE, 0x1234));
        Net_ReachSynchPoint(SYNCH_NEXTBATTER);
        EXPECT_EQ(CountOfType(Sent(), NETMSG_SYNCH), 1) << "the slave says it has arrived";
        EXPECT_FALSE(Net_AllPlayersReady());
        // Sent in both cases. A release that came before the slave arrived does not open the
        // barrier, as the check above shows; one received after the arrival does.
        Receive(Synch(SYNCH_NEXTBATTER, SYNCH_CODE_RELEASE, 0x1234));
        EXPECT_TRUE(Net_AllPlayersReady()) << (bSlaveFirst ? "slave first" : "master first");
        EXPECT_EQ(RANDOM_GetState(RANDOM_PLAY), 0x1234u);
        EXPECT_EQ(g_pGame->state.iNextState, ATBAT_SYNCH);
    }
    for (const bool bMasterFirst : {true, false}) {
        Become(true);
        // The master does remember an early arrival: with the slave first, reaching the barrier is
        // enough to make everyone ready, and no second message is needed.
        if (!bMasterFirst)
            Receive(Synch(SYNCH_POSTPITCH, SYNCH_CODE_ARRIVAL));
        Net_ReachSynchPoint(SYNCH_POSTPITCH);
        if (bMasterFirst)
            Receive(Synch(SYNCH_POSTPITCH, SYNCH_CODE_ARRIVAL));
        EXPECT_TRUE(Net_AllPlayersReady()) << (bMasterFirst ? "master first" : "slave first");
    }
}

// The master waits at one barrier while the slave reports from another, so neither would get the
// word it waits for. The game is asked to end, and the barrier counts as open so that the state
// machine can leave ATBAT_SYNCH and act on that request.
TEST_F(LockStepMachine, MachinesAtDifferentBarriersEndTheGameInsteadOfWaiting)
{
    Become(true);
    Ui_SetMessageAnswerer([](std::string_view, MessageButtons) { return IDOK; });
    Net_ReachSynchPoint(SYNCH_POSTPITCH);
    Receive(Synch(SYNCH_NEXTBATTER, SYNCH_CODE_ARRIVAL));
    EXPECT_TRUE(g_pGame->bEndGameRequested);
    EXPECT_TRUE(Net_AllPlayersReady());
}

TEST_F(LockStepMachine, AGameThatStandsStillAfterThePartnerHasGoneEndsWithoutASecondMessage)
{
    Become(false);
    std::vector<std::string> shown;
    Ui_SetMessageAnswerer([&shown](std::string_view text, MessageButtons) {
        shown.emplace_back(text);
        return IDOK;
    });
    Net_LoseStep();
    EXPECT_EQ(shown.size(), 1u) << "while both are there, falling out of step is told";
    // Cleared so that the check at the end sees the request made by the second call and not the
    // one left by the first.
    g_pGame->bEndGameRequested = false;
    bRemotePlayerLeft = true;
    Net_LoseStep();
    // This flag is a global that neither Become nor TearDown resets, so leaving it set would
    // change the tests that run afterwards.
    bRemotePlayerLeft = false;
    EXPECT_EQ(shown.size(), 1u) << "his leaving was told already";
    EXPECT_TRUE(g_pGame->bEndGameRequested);
}

// The partner's word is stored on arrival and acted on by Net_ResumeAtPartnersWord, which a test
// calls where the game would do so once a frame. It takes effect when this machine sits in
// ATBAT_WAIT_LOCAL, and it is kept while a barrier is still leading there.
TEST_F(LockStepMachine, TheWordToEndAPauseWaitsForThePauseAndForTheNextFrame)
{
    Become(false);
    GameStateBlock& state = g_pGame->state;
    NetGameControlMsg resume = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
    resume.iSubtype = NET_CONTROL_UNPAUSE_HOST;
    resume.iValue = IN_GAME_SCREEN_NONE;
    // Sets the current and the requested state together, so that no change of state is pending.
    const auto stateIs = [&state](int iState) { state.iState = state.iNextState = iState; };

    // It comes while this machine still sits in the pause's barrier.
    stateIs(ATBAT_SYNCH);
    // The barrier's target tells that a pause is coming, which is why the word is kept here and
    // not dropped.
    state.iSynchTarget = ATBAT_WAIT_LOCAL;
    Receive(resume);
    Net_ResumeAtPartnersWord();
    EXPECT_EQ(state.iNextState, ATBAT_SYNCH);
    EXPECT_EQ(CountOfType(Sent(), NETMSG_SYNCH), 0);

    stateIs(ATBAT_WAIT_LOCAL);
    Net_ResumeAtPartnersWord();
    // Ending the pause is itself a barrier: the machine goes to ATBAT_SYNCH under SYNCH_ENDPAUSE
    // and sends one arrival, so that both machines leave the pause together.
    EXPECT_EQ(state.iNextState, ATBAT_SYNCH);
    EXPECT_TRUE(state.iSynchTarget == ATBAT_MENUS || state.iSynchTarget == ATBAT_PRE_AT_BAT);
    EXPECT_EQ(g_pNetSession->iSynchPoint, SYNCH_ENDPAUSE);
    EXPECT_EQ(CountOfType(Sent(), NETMSG_SYNCH), 1);

    // Taken once; and a word that comes outside a pause is not kept for the next one.
    stateIs(ATBAT_WAIT_LOCAL);
    // Uses up nothing new: the word was spent on the first pause. The word received next comes in
    // ATBAT_PRE_PITCH, with no pause there or on its way, so it is dropped and the later pause
    // stands.
    Net_ResumeAtPartnersWord();
    stateIs(ATBAT_PRE_PITCH);
    Receive(resume);
    stateIs(ATBAT_WAIT_LOCAL);
    Net_ResumeAtPartnersWord();
    EXPECT_EQ(state.iNextState, ATBAT_WAIT_LOCAL);
    EXPECT_EQ(CountOfType(Sent(), NETMSG_SYNCH), 0);
}

// The other machine leaves the barrier as soon as this one has arrived, and a fast one may come back from its screen
// before this one has even stepped into the barrier.
TEST_F(LockStepMachine, TheWordToEndAPauseOvertakingASlowMachineOnItsWayIntoThePauseIsKept)
{
    // Three moments on the way into a pause, told apart by whether ATBAT_SYNCH has been entered
    // and whether the release has come. In all three the word arrives before ATBAT_WAIT_LOCAL and
    // must not be lost.
    const struct {
        const char* when;
        bool bEnteredBarrier, bBarrierOpen;
    } cases[] = {
        {"arrived, the barrier state not yet entered", false, false},
        {"in the barrier, not yet released", true, false},
        {"released, the pause not yet entered", true, true},
    };
    for (const auto& [when, bEnteredBarrier, bBarrierOpen] : cases) {
        Become(false);
        GameStateBlock& state = g_pGame->state;
        state.iState = state.iNextState = ATBAT_SPECIAL;
        // Requests the barrier, with the pause as the state to go to afterwards. iState remains
        // ATBAT_SPECIAL until a step is taken, and that gap is the first case.
        Game_MoveOn(SYNCH_LINEUP, ATBAT_WAIT_LOCAL);
        if (bEnteredBarrier)
            state.iState = ATBAT_SYNCH;
        if (bBarrierOpen)
            Receive(Synch(SYNCH_LINEUP, SYNCH_CODE_RELEASE));
        // Throws away the arrival that Game_MoveOn sent, so that the counts below show just what
        // the resume causes.
        Sent();
        NetGameControlMsg resume = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
        resume.iSubtype = NET_CONTROL_UNPAUSE_HOST;
        resume.iValue = IN_GAME_SCREEN_FORCED_LINEUP;
        Receive(resume);
        Net_ResumeAtPartnersWord();
        EXPECT_EQ(CountOfType(Sent(), NETMSG_SYNCH), 0) << when;

        state.iState = state.iNextState = ATBAT_WAIT_LOCAL;
        Net_ResumeAtPartnersWord();
        EXPECT_EQ(state.iNextState, ATBAT_SYNCH) << when;
        // The screen named in the word picks the barrier: a forced lineup ends at SYNCH_ENDLINEUP,
        // whereas the word with no screen in the test above ended at SYNCH_ENDPAUSE.
        EXPECT_EQ(g_pNetSession->iSynchPoint, SYNCH_ENDLINEUP) << when;
        EXPECT_EQ(CountOfType(Sent(), NETMSG_SYNCH), 1) << when;
        // Closes this case's session before Become opens the next one.
        TearDown();
    }
}

// A slave whose window loses the focus asks the master for a pause. The master puts the pause into
// its next frame, so both machines stop at the same frame number and not whenever the request
// happens to arrive.
TEST_F(LockStepMachine, AFollowersPlayerWhoLeavesTheWindowStopsBothMachinesInOneFrameUntilHeIsBack)
{
    // Drains the sent messages and returns the subtypes of the control messages in order.
    // Comparing the whole list shows a repeated message as well as a missing one.
    const auto controlsSent = [this] {
        std::vector<int> subtypes;
        for (const Bytes& bytes : Sent())
            if (NetGameControlMsg control; bytes[0] == NETMSG_GAME_CONTROL && NetMsg_Read(bytes, control))
                subtypes.push_back(control.iSubtype);
        return subtypes;
    };
    const auto control = [](NetGameControl iSubtype) {
        NetGameControlMsg message = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
        message.iSubtype = iSubtype;
        return message;
    };

    Become(false);
    g_pGame->bInProgress = true;
    Net_OnFocusChanged(false);
    // The same focus event a second time must send nothing; otherwise the list below would hold
    // two pauses.
    Net_OnFocusChanged(false);
    EXPECT_EQ(controlsSent(), std::vector<int>{NET_CONTROL_PAUSE}) << "asked once, at once";
    Net_OnFocusChanged(true);
    Net_OnFocusChanged(true);
    EXPECT_EQ(controlsSent(), std::vector<int>{NET_CONTROL_END_PAUSE});

    Become(true);
    g_pGame->bInProgress = true;
    GameStateBlock& state = g_pGame->state;
    state.iState = state.iNextState = ATBAT_PRE_PITCH;
    Net_OnFocusChanged(false);
    EXPECT_TRUE(controlsSent().empty()) << "the leading machine's own game goes on";

    Receive(control(NET_CONTROL_PAUSE));
    // Receiving the request has changed nothing yet. Building the frame puts the pause into slot 0
    // and carries it out here as well.
    Net_SendFrame(0);
    EXPECT_EQ(state.iNextState, ATBAT_NETWORK_PAUSE);
    EXPECT_TRUE(g_time.bStopped);
    NetFrameMsg record;
    std::vector<Bytes> messages = Sent();
    ASSERT_TRUE(NetMsg_Read(messages.back(), record));
    EXPECT_TRUE(record.aSlots[0].bInUse) << "the other machine stops in the same frame";
    // Lets the master enter ATBAT_NETWORK_PAUSE, so that the resume finds the pause in force and
    // returns to the interrupted ATBAT_PRE_PITCH.
    Game_StepState();

    Receive(control(NET_CONTROL_END_PAUSE));
    Net_SendFrame(1);
    EXPECT_EQ(state.iNextState, ATBAT_PRE_PITCH);
    EXPECT_FALSE(g_time.bStopped);
}

// Frames go on through a pause, so the watch for a game that stands still never sees one.
TEST_F(LockStepMachine, APauseThatTheOtherMachineHoldsTooLongEndsTheGameAsALostConnection)
{
    // A pause held by the other side runs against a limit, whether this machine leads or follows.
    // The last case is the exception: here the player at this machine is the one who went away, so
    // however long it lasts, the partner is not blamed.
    const struct {
        const char* pszWhat;
        bool bMaster, bAway;
        int iState;
        bool bEnds;
    } cases[] = {
        {"the other machine stopped both", true, false, ATBAT_NETWORK_PAUSE, true},
        {"the other machine's pause menu is up", false, false, ATBAT_WAIT_LOCAL, true},
        {"this machine's player went away", false, true, ATBAT_NETWORK_PAUSE, false},
    };
    constexpr std::int64_t START_MS = 5000;
    for (const auto& [pszWhat, bMaster, bAway, iState, bEnds] : cases) {
        Become(bMaster);
        g_pGame->bInProgress = true;
        std::vector<std::string> shown;
        Ui_SetMessageAnswerer([&shown](std::string_view text, MessageButtons) {
            shown.emplace_back(text);
            return IDOK;
        });
        if (bAway)
            Net_OnFocusChanged(false);
        GameStateBlock& state = g_pGame->state;
        const auto stateIs = [&state](int iNew) { state.iState = state.iNextState = iNew; };

        // A pause that ends in time counts for nothing towards the next.
        stateIs(iState);
        // Calling M the limit, this pause starts at 5000 and has ended when the watch looks at
        // 5000 + M - 1. The next starts at 5000 + M, so at 5000 + 2M it has lasted exactly M,
        // which is still allowed. Had the first start been kept, 2M would have passed by then and
        // the game would end.
        Net_WatchPartnersPause(START_MS);
        stateIs(ATBAT_PRE_PITCH);
        Net_WatchPartnersPause(START_MS + NET_MOST_PARTNER_PAUSE_MS - 1);
        stateIs(iState);
        Net_WatchPartnersPause(START_MS + NET_MOST_PARTNER_PAUSE_MS);
        Net_WatchPartnersPause(START_MS + 2 * NET_MOST_PARTNER_PAUSE_MS);
        EXPECT_TRUE(shown.empty()) << pszWhat;
        EXPECT_FALSE(g_pGame->bEndGameRequested) << pszWhat;

        // One millisecond over the limit ends the game. The call after it comes much later and
        // must not add a second message.
        Net_WatchPartnersPause(START_MS + 2 * NET_MOST_PARTNER_PAUSE_MS + 1);
        Net_WatchPartnersPause(START_MS + 3 * NET_MOST_PARTNER_PAUSE_MS);
        EXPECT_EQ(shown, bEnds ? std::vector<std::string>{"Remote player disconnected."} : std::vector<std::string>{})
            << pszWhat;
        EXPECT_EQ(g_pGame->bEndGameRequested, bEnds) << pszWhat;
        EXPECT_EQ(bRemotePlayerLeft, bEnds) << pszWhat;
        bRemotePlayerLeft = false;
    }
}

// Sends a play command outside the menus, a game pace of 7 and a barrier numbered 99. Each is
// ignored: the pace keeps its value, the barrier phase stays 0, and the next frame goes out with
// all its slots empty.
TEST_F(LockStepMachine, ThePeersValuesAreCheckedBeforeUse)
{
    Become(true);
    g_pGame->state.iState = ATBAT_PRE_PITCH;
    NetGameControlMsg command = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
    command.iSubtype = NET_CONTROL_PLAY_COMMAND;
    Receive(command);
    NetGameControlMsg pace = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
    pace.iSubtype = NET_CONTROL_GAME_PACE;
    pace.iValue = 7;
    const int iPace = g_pGame->settings.iGameSpeed;
    Receive(pace);
    EXPECT_EQ(g_pGame->settings.iGameSpeed, iPace);
    Receive(Synch(static_cast<NetSynchPoint>(99), SYNCH_CODE_ARRIVAL));
    EXPECT_EQ(g_pNetSession->iSynchPhase, 0);

    // A play command asked for outside the menus is not carried out.
    Net_SendFrame(0);
    const std::vector<Bytes> messages = Sent();
    ASSERT_EQ(CountOfType(messages, NETMSG_FRAME), 1);
    NetFrameMsg record;
    ASSERT_TRUE(NetMsg_Read(messages.back(), record));
    for (const NetPlaySlot& slot : record.aSlots)
        EXPECT_FALSE(slot.bInUse);
}

TEST_F(LockStepMachine, AReleaseStartsTheFrameNumbersAfresh)
{
    Become(false);
    // Makes 40000 the reference for short frame numbers. From there a 0 would be read as 65536,
    // which is 25536 away, and not as 0, which is 40000 away. Net_ResetFrameCounters drops this
    // reference, so the record below is frame 0 again.
    EXPECT_FALSE(Net_RunSlaveFrame(40000)) << "the frame before the barrier";
    Net_ResetFrameCounters();
    Receive(Frame(0, RANDOM_GetState(RANDOM_PLAY)));
    EXPECT_TRUE(Net_RunSlaveFrame(0)) << "the master's first frame after the release is frame 0, not 65536";
}

// Which machine leads is decided in two steps: a plan is made, then Net_SwitchMaster carries it
// out. With the fielding side remote, the plan is to give the lead away. During ATBAT_SYNCH the
// call leaves plan and role alone, and the same call succeeds once that state is left.
TEST_F(LockStepMachine, AMastershipPlanWaitsUntilTheSynchStateIsLeft)
{
    Become(true);
    g_pGame->pFielding->bRemoteSide = true;
    Net_PlanMasterForFielding();
    g_pGame->state.iState = ATBAT_SYNCH;
    Net_SwitchMaster();
    EXPECT_TRUE(g_pGame->bMaster);
    EXPECT_EQ(Net_ViewLockStep().iPlan, NET_PLAN_GIVE);
    g_pGame->state.iState = ATBAT_PRE_PITCH;
    Net_SwitchMaster();
    EXPECT_FALSE(g_pGame->bMaster);
    EXPECT_EQ(Net_ViewLockStep().iPlan, NET_PLAN_GIVEN);
}

TEST_F(LockStepMachine, TheMenusDoneCommandEndsOneSidesMenuInTheFrameThatCarriesIt)
{
    // On the master, asked for by the slave, whose person manages the fielding side.
    Become(true);
    GameStateBlock& state = g_pGame->state;
    state.iState = state.iNextState = ATBAT_MENUS;
    NetGameControlMsg done = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
    done.iSubtype = NET_CONTROL_PLAY_COMMAND;
    done.iKind = PLAY_KIND_MENUS_DONE;
    done.uArgument = MANAGE_MENU_DEFENSE;
    Receive(done);
    // The master just queues the slave's command. If it acted on arrival, it would be ahead of the
    // slave, which learns of the command from the frame record.
    EXPECT_FALSE(state.bDefenseMenusDone) << "not before the frame that carries it";
    Net_SendFrame(0);
    EXPECT_TRUE(state.bDefenseMenusDone);
    EXPECT_FALSE(state.bOffenseMenusDone);
    NetFrameMsg record;
    const std::vector<Bytes> messages = Sent();
    ASSERT_TRUE(NetMsg_Read(messages.back(), record));
    EXPECT_TRUE(record.aSlots[1].bInUse) << "the slave carries it out in the same frame";

    // On the slave, the master's own menu.
    Become(false);
    state.iState = state.iNextState = ATBAT_MENUS;
    NetFrameMsg carried = Frame(0, RANDOM_GetState(RANDOM_PLAY));
    // Slots 0 and 2 carry the master's own commands, slots 1 and 3 those the slave asked for. This
    // is the master's own, hence slot 0, while the slave's request above came back in slot 1.
    carried.aSlots[0] = {.uKind = PLAY_KIND_MENUS_DONE, .bInUse = 1, .iValue = 0, .uArgument = MANAGE_MENU_OFFENSE};
    Receive(carried);
    ASSERT_TRUE(Net_RunSlaveFrame(0));
    EXPECT_TRUE(state.bOffenseMenusDone);
    EXPECT_FALSE(state.bDefenseMenusDone);
}

// The other machine's word that a menu is done ends that menu through play, or leaves play's state alone: a word
// for no menu, or one that comes when no menus are up, clears none of the requests play waits on.
TEST_F(LockStepMachine, AMenusDoneCommandThatEndsNoMenuLeavesPlaysRequestsAlone)
{
    // Several request bits at once, so that clearing any one of them shows in the comparison
    // below.
    constexpr int REQUESTS = MANAGE_REQUEST_DEFENSE | MANAGE_REQUEST_REMOTE | MANAGE_REQUEST_WAIT;
    const struct {
        const char* pszCase;
        int iState;
        std::uint32_t uMenu;
    } cases[] = {{"a menu that doesn't exist", ATBAT_MENUS, 7}, {"no menus up", ATBAT_PRE_PITCH, MANAGE_MENU_DEFENSE}};
    for (const auto& c : cases) {
        Become(false);
        GameStateBlock& state = g_pGame->state;
        state.iState = state.iNextState = c.iState;
        g_controls.iManageOnlyRequests = REQUESTS;
        NetFrameMsg carried = Frame(0, RANDOM_GetState(RANDOM_PLAY));
        carried.aSlots[0] = {.uKind = PLAY_KIND_MENUS_DONE, .bInUse = 1, .iValue = 0, .uArgument = c.uMenu};
        Receive(carried);
        // The frame itself still runs; a command that ends no menu is passed over without holding
        // up the game.
        ASSERT_TRUE(Net_RunSlaveFrame(0)) << c.pszCase;
        EXPECT_EQ(g_controls.iManageOnlyRequests, REQUESTS) << c.pszCase;
        EXPECT_FALSE(state.bOffenseMenusDone || state.bDefenseMenusDone) << c.pszCase;
    }
}

// A manager's orders travel as a play command and his menu's end right after them; both machines carry out the
// same orders, whichever machine's menu it was.
TEST_F(LockStepMachine, OrdersGivenInAManagersMenuStandOnBothMachinesOnceItEnds)
{
    constexpr std::uint32_t ORDERS = ORDER_SQUEEZE | ORDER_HIT_AND_RUN;
    for (const bool bSlavesMenu : {true, false}) {
        const char* pszWhose = bSlavesMenu ? "the slave's menu" : "the master's menu";
        Become(true);
        GameStateBlock& state = g_pGame->state;
        state.iState = state.iNextState = ATBAT_MENUS;
        Menu_SetManageOnlyFlags(0);
        // The two ways in differ, but the result must not. The slave's commands reach the master
        // as control messages, while the master queues its own directly. Either way two commands
        // fit into one frame, because each side has two slots.
        if (bSlavesMenu) {
            const NetPlaySlot commands[] = {
                {.uKind = PLAY_KIND_MENU_COMMAND, .iValue = PLAY_COMMAND_ORDERS, .uArgument = ORDERS},
                {.uKind = PLAY_KIND_MENUS_DONE, .iValue = 0, .uArgument = MANAGE_MENU_OFFENSE}};
            for (const NetPlaySlot& command : commands) {
                NetGameControlMsg asked = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
                asked.iSubtype = NET_CONTROL_PLAY_COMMAND;
                asked.iKind = command.uKind;
                asked.iValue = command.iValue;
                asked.uArgument = command.uArgument;
                Receive(asked);
            }
        } else {
            Net_QueuePlayCommand(PLAY_KIND_MENU_COMMAND, PLAY_COMMAND_ORDERS, ORDERS);
            Net_QueuePlayCommand(PLAY_KIND_MENUS_DONE, 0, MANAGE_MENU_OFFENSE);
        }
        Net_SendFrame(0);
        EXPECT_TRUE(state.bOffenseMenusDone) << pszWhose;
        EXPECT_EQ(Menu_GetManageOnlyFlags(), ORDERS) << pszWhose << ", on the master";
        // Keeps the raw bytes of the master's frame before this machine becomes the slave, so that
        // the slave is tested with exactly what the master sent and not with a record built by
        // hand.
        const Bytes record = Sent().back();

        Become(false);
        state.iState = state.iNextState = ATBAT_MENUS;
        // Wipes the orders that the master's half left behind, so that any found afterwards must
        // have come out of the record.
        Menu_SetManageOnlyFlags(0);
        Net_DispatchMessage(record, PEER);
        ASSERT_TRUE(Net_RunSlaveFrame(0)) << pszWhose;
        EXPECT_TRUE(state.bOffenseMenusDone) << pszWhose;
        EXPECT_EQ(Menu_GetManageOnlyFlags(), ORDERS) << pszWhose << ", on the slave";
    }
}

// Commands asked for by the slave wait in a queue on the master and move into slots 1 and 3 as
// frames are sent. Their order matters: an order overtaken by the end of its menu would come too
// late to count.
TEST_F(LockStepMachine, TheSlavesCommandsAllGoOutInTheOrderAskedAsSlotsComeFree)
{
    Become(true);
    GameStateBlock& state = g_pGame->state;
    state.iState = state.iNextState = ATBAT_MENUS;
    const auto ask = [this](int iKind, int iValue, std::uint32_t uArgument) {
        NetGameControlMsg message = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
        message.iSubtype = NET_CONTROL_PLAY_COMMAND;
        message.iKind = iKind;
        message.iValue = iValue;
        message.uArgument = uArgument;
        Receive(message);
    };
    // Two orders and then the end of the menu, all within one frame.
    ask(PLAY_KIND_MENU_COMMAND, PLAY_COMMAND_ORDERS, 1);
    ask(PLAY_KIND_MENU_COMMAND, PLAY_COMMAND_ORDERS, 2);
    ask(PLAY_KIND_MENUS_DONE, 0, MANAGE_MENU_DEFENSE);

    std::vector<NetPlaySlot> carried;
    // Three commands don't fit into the slave's two slots of one frame, so at least two frames are
    // needed. The third frame would show a command that was sent twice.
    for (int iFrame = 0; iFrame < 3; ++iFrame) {
        Net_SendFrame(iFrame);
        NetFrameMsg record;
        const std::vector<Bytes> messages = Sent();
        ASSERT_TRUE(NetMsg_Read(messages.back(), record));
        EXPECT_FALSE(record.aSlots[0].bInUse || record.aSlots[2].bInUse) << "the master's own slots stay free";
        // The lower slot is read first, since commands within a frame are in the order of their
        // slots.
        for (const int iSlot : {1, 3})
            if (record.aSlots[iSlot].bInUse)
                carried.push_back(record.aSlots[iSlot]);
    }
    ASSERT_EQ(carried.size(), 3u) << "nothing is dropped";
    EXPECT_EQ(carried[0].uArgument, 1u);
    EXPECT_EQ(carried[1].uArgument, 2u);
    EXPECT_EQ(carried[2].uKind, PLAY_KIND_MENUS_DONE);
    EXPECT_TRUE(state.bDefenseMenusDone);

    // A flood is cut off, and what was taken still goes out one frame after another.
    for (int i = 0; i < 100; ++i)
        ask(PLAY_KIND_MENU_COMMAND, PLAY_COMMAND_ORDERS, static_cast<std::uint32_t>(i));
    // The queue has a limit, so a partner that keeps asking can't make it grow without end. What
    // lies beyond the limit is refused on arrival, and the loop below shows that the rest drains.
    EXPECT_LT(Net_ViewLockStep().nAskedCommands, 100u);
    // The bound of 60 ends the loop even if the queue does not drain; the check after it then
    // fails.
    for (int iFrame = 3; iFrame < 60 && Net_ViewLockStep().nAskedCommands > 0; ++iFrame)
        Net_SendFrame(iFrame);
    EXPECT_EQ(Net_ViewLockStep().nAskedCommands, 0u);

    // Menus that close with an order still waiting refuse it, as they would have refused it coming then; the end of
    // a side's menu still goes out.
    ask(PLAY_KIND_MENU_COMMAND, PLAY_COMMAND_ORDERS, 7);
    ask(PLAY_KIND_MENU_COMMAND, PLAY_COMMAND_ORDERS, 8);
    ask(PLAY_KIND_MENU_COMMAND, PLAY_COMMAND_ORDERS, 9);
    ask(PLAY_KIND_MENUS_DONE, 0, MANAGE_MENU_OFFENSE);
    // The menus close after the four commands were taken but before a frame carries them. Whether
    // a command is still allowed is therefore checked again on sending: the three orders go, and
    // the end of the menu remains.
    state.iState = state.iNextState = ATBAT_PRE_PITCH;
    carried.clear();
    for (int iFrame = 60; iFrame < 63; ++iFrame) {
        Net_SendFrame(iFrame);
        NetFrameMsg record;
        const std::vector<Bytes> messages = Sent();
        ASSERT_TRUE(NetMsg_Read(messages.back(), record));
        for (const int iSlot : {1, 3})
            if (record.aSlots[iSlot].bInUse)
                carried.push_back(record.aSlots[iSlot]);
    }
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0].uKind, PLAY_KIND_MENUS_DONE);
}

// The master's own commands share one queue with the pause and the resume that the slave's focus
// causes. They go out through slots 0 and 2 in the order in which they came.
TEST_F(LockStepMachine, TheMastersOwnCommandsAllGoOutInOrderAndAResumeFollowsItsPause)
{
    Become(true);
    GameStateBlock& state = g_pGame->state;
    state.iState = state.iNextState = ATBAT_MENUS;
    const auto control = [this](NetGameControl iSubtype) {
        NetGameControlMsg message = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
        message.iSubtype = iSubtype;
        Receive(message);
    };
    // Within one frame: an order here, the other program loses and regains the focus, and one more order.
    Net_QueuePlayCommand(PLAY_KIND_MENU_COMMAND, PLAY_COMMAND_ORDERS, 1);
    control(NET_CONTROL_PAUSE);
    control(NET_CONTROL_END_PAUSE);
    Net_QueuePlayCommand(PLAY_KIND_MENU_COMMAND, PLAY_COMMAND_ORDERS, 2);

    std::vector<std::vector<NetPlaySlot>> frames;
    for (int iFrame = 0; iFrame < 3; ++iFrame) {
        Net_SendFrame(iFrame);
        // Steps the state after each frame, as the game would, so that the pause is entered before
        // the frame with the resume is built.
        Game_StepState();
        NetFrameMsg record;
        const std::vector<Bytes> messages = Sent();
        ASSERT_TRUE(NetMsg_Read(messages.back(), record));
        frames.emplace_back();
        for (const int iSlot : {0, 2})
            if (record.aSlots[iSlot].bInUse)
                frames.back().push_back(record.aSlots[iSlot]);
    }
    // The queue holds order 1, pause, resume, order 2. Frame 0 takes order 1 and the pause, frame
    // 1 the resume and order 2, and frame 2 has nothing left. A resume in the same frame as its
    // pause would come before the pause state had been entered.
    ASSERT_EQ(frames[0].size(), 2u);
    EXPECT_EQ(frames[0][0].uArgument, 1u);
    EXPECT_EQ(frames[0][1].uKind, PLAY_KIND_NETWORK_PAUSE);
    ASSERT_EQ(frames[1].size(), 2u) << "the resume waits for the frame after its pause";
    EXPECT_EQ(frames[1][0].uKind, PLAY_KIND_NETWORK_RESUME);
    EXPECT_EQ(frames[1][1].uArgument, 2u);
    EXPECT_TRUE(frames[2].empty());
    EXPECT_EQ(state.iState, ATBAT_MENUS) << "the game goes on";

    for (int i = 0; i < 100; ++i)
        Net_QueuePlayCommand(PLAY_KIND_MENU_COMMAND, PLAY_COMMAND_ORDERS, static_cast<std::uint32_t>(i));
    EXPECT_LT(Net_ViewLockStep().nOwnCommands, 100u) << "a flood is cut off";
}

TEST_F(LockStepMachine, AManagersMenuKeepsThisMachinesPadsOutOfTheFramesSent)
{
    for (const bool bMaster : {true, false}) {
        Become(bMaster);
        // Every device reports the same two buttons as held, so pad 0, attached to the keyboard
        // below, has something to send in each frame.
        Input_SetDeviceReader([](int) { return static_cast<std::uint32_t>(PAD_BUTTON_1 | PAD_UP); });
        Input_AttachDevice(0, KEYBOARD_DEVICE);
        // Runs one frame in the current role and gathers the button bits that left the machine.
        // The slave needs a record for that frame first, since without one it sends no input.
        // NetMsg_Read fails on messages of another type, which skips them.
        const auto sentPadBits = [this, bMaster](int iFrame) {
            if (!bMaster)
                Receive(Frame(iFrame, RANDOM_GetState(RANDOM_PLAY)));
            bMaster ? Net_SendFrame(iFrame) : (void)Net_RunSlaveFrame(iFrame);
            std::uint32_t uBits = 0;
            for (const Bytes& bytes : Sent()) {
                NetFrameMsg record;
                NetSlaveInputMsg input;
                if (bMaster && NetMsg_Read(bytes, record))
                    uBits |= record.master0.uHeld | record.master0.uTriggered;
                if (!bMaster && NetMsg_Read(bytes, input))
                    uBits |= input.pad0.uHeld | input.pad0.uTriggered;
            }
            return uBits;
        };
        EXPECT_NE(sentPadBits(0), 0u) << "in play the other machine sees the presses";
        // Stops the pads from being shared, not from being read: the buttons stay down, yet the
        // next frame carries no bits.
        Net_SharePads(false);
        EXPECT_EQ(sentPadBits(1), 0u) << (bMaster ? "master" : "slave") << ": the menu's presses stay here";
        Net_SharePads(true);
        EXPECT_NE(sentPadBits(2), 0u) << "and once it closes they go again";
    }
}

// Pad directions depend on the camera, and the two machines may show different views. The master's
// heading therefore travels in the frame, and both use that value.
TEST_F(LockStepMachine, BothMachinesTurnThePadsByTheHeadingThatTheFrameCarries)
{
    Become(true);
    Camera_SetHeading(30.0f);
    Net_SendFrame(0);
    Camera_SetHeading(200.0f); // a cut during the step
    // The heading is fixed when the frame is sent, so the later cut to 200 does not count for this
    // frame. Otherwise the master would turn its pads by 200 and the slave by 30.
    EXPECT_EQ(Net_GetMasterCameraHeading(), 30.0f) << "the master steps as the slave will";
    NetFrameMsg sent;
    ASSERT_TRUE(NetMsg_Read(Sent().back(), sent));
    EXPECT_EQ(sent.fCameraHeading, 30.0f);

    Become(false);
    const struct {
        float fCarried;
        float fUsed;
    } frames[] = {{30.0f, 30.0f}, {NAN, 30.0f}, {315.0f, 315.0f}};
    // The first record sets 30. The second carries NaN, which is refused, so 30 stays in use. The
    // third shows that a valid heading is taken again afterwards.
    for (int iFrame = 0; const auto& [fCarried, fUsed] : frames) {
        NetFrameMsg record = Frame(iFrame, RANDOM_GetState(RANDOM_PLAY));
        record.fCameraHeading = fCarried;
        Receive(record);
        ASSERT_TRUE(Net_RunSlaveFrame(iFrame++));
        EXPECT_EQ(Net_GetMasterCameraHeading(), fUsed) << "carried " << fCarried;
    }
}

// Game_MeetInPlace holds a barrier inside a state and comes back to it; Game_MoveOn uses a barrier
// to reach another state. They differ in bEntered afterwards, which tells whether the state starts
// anew.
TEST_F(LockStepMachine, ABarrierMetInTheMiddleOfAStateGoesOnInItWithoutEnteringItAgain)
{
    for (const bool bMaster : {true, false}) {
        Become(bMaster);
        GameStateBlock& state = g_pGame->state;
        state.iState = state.iNextState = ATBAT_POST_PITCH;
        Game_MeetInPlace(SYNCH_WILDPITCH);
        EXPECT_EQ(Net_GetSynchPoint(), SYNCH_WILDPITCH);
        Game_StepState();
        ASSERT_EQ(state.iState, ATBAT_SYNCH);
        // What opens the barrier depends on the role: the master waits for an arrival, the slave
        // for a release.
        Receive(Synch(SYNCH_WILDPITCH, bMaster ? SYNCH_CODE_ARRIVAL : SYNCH_CODE_RELEASE, 0x4321));
        ASSERT_TRUE(Net_AllPlayersReady()) << (bMaster ? "master" : "slave");

        // Does by hand what follows an open barrier: it requests the target and the substate that
        // were stored when the barrier was met.
        Game_RequestState(state.iSynchTarget, state.iNextSubstate);
        Game_StepState();
        EXPECT_EQ(state.iState, ATBAT_POST_PITCH);
        EXPECT_FALSE(state.bEntered) << "the loose ball is still the same play";

        // A barrier that moves on to another state enters it as before.
        Game_MoveOn(SYNCH_POSTPITCH, ATBAT_TAKE_BASE);
        Game_StepState();
        Game_RequestState(state.iSynchTarget, state.iNextSubstate);
        Game_StepState();
        EXPECT_EQ(state.iState, ATBAT_TAKE_BASE);
        EXPECT_TRUE(state.bEntered);
    }
}

// Before a game is set up, each machine sends the state of its random stream and compares the
// other's with its own. A difference of 1 is enough to refuse, since machines that draw different
// numbers would play different games.
TEST_F(LockStepMachine, AGameIsSetUpOnlyFromTheSameStreamOnBothMachines)
{
    const struct {
        std::uint32_t uDifference;
        bool bAgree;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& [uDifference, bAgree] : cases) {
        Become(false);
        int nShown = 0;
        Ui_SetMessageAnswerer([&nShown](std::string_view, MessageButtons) {
            ++nShown;
            return IDOK;
        });
        NetGameControlMsg stream = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
        stream.iSubtype = NET_CONTROL_STREAM_CHECK;
        stream.uArgument = RANDOM_GetState(RANDOM_PLAY) + uDifference;
        // The partner's stream is delivered before the check, so that the check finds it there and
        // has nothing to wait for.
        Receive(stream);
        EXPECT_EQ(Net_CheckStreamsAgree(), bAgree);
        EXPECT_EQ(nShown, bAgree ? 0 : 1) << "a difference is told";
        NetGameControlMsg sent;
        const std::vector<Bytes> messages = Sent();
        ASSERT_TRUE(NetMsg_Read(messages.back(), sent));
        EXPECT_EQ(sent.iSubtype, NET_CONTROL_STREAM_CHECK) << "and this machine's stream goes to the other";
        EXPECT_EQ(sent.uArgument, RANDOM_GetState(RANDOM_PLAY));
        // Left set, the flag would let a later check compare against this old value instead of a
        // new one.
        EXPECT_FALSE(g_pNetSession->bPeerStreamReceived) << "each check takes the other's stream once";
    }
}

} // namespace
