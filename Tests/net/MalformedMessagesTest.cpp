// Whatever a peer sends, the game goes on: seeded messages of every type with damaged sizes and random bodies.
#include "app/input/Input.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonSlot.h"
#include "net/LockStep.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetSession.h"
#include "platform/ui/Dialog.h"
#include "presentation/menus/Menu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// The malformed messages reach the session under both ids, since a message may name this machine
// itself as its sender.
constexpr std::uint32_t LOCAL = 1, PEER = 2;

// The environment sets a longer or shorter run. Text that is not a number becomes 0 through atoi,
// and then no message is sent at all.
int MessageCount()
{
    const char* pszCount = std::getenv("VN2002_MALFORMED_MESSAGES");
    return pszCount ? std::atoi(pszCount) : 100000;
}

// The header is mostly right and the body mostly zeros or small numbers, so that many messages get
// past the first checks and reach the code behind them.
Bytes Malformed(std::minstd_rand& draw)
{
    const auto dwType = static_cast<std::uint32_t>(draw() % (NETMSG_TYPE_COUNT + 1));
    std::size_t size = NetMsg_FixedSize(dwType);
    // A type without a fixed size, and one message in eight of the others, gets a random multiple
    // of 4 instead. It may be shorter than a header or longer than NET_MAX_MESSAGE.
    if (size == 0 || draw() % 8 == 0)
        size = (draw() % (NET_MAX_MESSAGE + 64)) & ~std::size_t{3};
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(draw() % 4 == 0 ? draw() : 0);
    if (size >= NET_HEADER_SIZE) {
        NetMsgHeader header{.dwType = dwType, .dwSize = static_cast<std::uint32_t>(size)};
        // One header in sixteen claims a size that has nothing to do with the bytes that follow
        // it.
        if (draw() % 16 == 0)
            header.dwSize = static_cast<std::uint32_t>(draw());
        std::memcpy(bytes.data(), &header, sizeof(header));
        // Small numbers in the body, where indices, states and points lie.
        for (std::size_t offset = NET_HEADER_SIZE; offset + 4 <= size; offset += 4)
            if (draw() % 3 == 0) {
                // The range is -8 to 55: a draw of 0 gives -8 and one of 63 gives 55, so indices
                // fall on both sides of zero.
                const std::int32_t iSmall = static_cast<std::int32_t>(draw() % 64) - 8;
                std::memcpy(bytes.data() + offset, &iSmall, 4);
            }
    }
    return bytes;
}

TEST(MalformedMessages, NoneStopsAGameInProgressOnEitherMachine)
{
    // The default league, whatever season a test before this one left loaded.
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
    ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(5, 0)));
    Input_Init();
    Input_SetDeviceReader([](int) { return 0u; });
    Menu_CreatePausePanel();
    ASSERT_TRUE(Game_InitMatch(false));
    // A message box that a message brings up is answered at once, as nobody is there to press a
    // button.
    Ui_SetMessageAnswerer([](std::string_view, MessageButtons) { return IDOK; });
    // The seed is fixed, so a failing run can be repeated with the same message count.
    std::minstd_rand draw(2002);
    for (const bool bMaster : {true, false}) {
        CNetSession& session = *g_pNetSession;
        session.Close();
        session.bHost = bMaster;
        session.idLocal = LOCAL;
        session.idHost = bMaster ? LOCAL : PEER;
        // The wire accepts each packet and drops it, and the clock stands still at 0.
        Net_StartTransport(session.transport, {.bHost = bMaster,
                                               .wire = [](std::uint32_t, ByteSpan, bool) { return NET_OK; },
                                               .clock = [] { return std::int64_t{0}; }});
        Net_SetLocalPeer(session.transport, LOCAL);
        session.AddPlayer(PEER, "Peer");
        session.bNetworkGameActive = true;
        Net_SetTransportActive(session.transport, true);
        g_pGame->bNetwork = true;
        g_pGame->bMaster = bMaster;
        g_pGame->bLockStepRunning = true;
        Net_ExpectChunks([](int, ByteSpan) {});
        for (int i = 0; i < MessageCount() / 2; ++i) {
            const Bytes message = Malformed(draw);
            // This first pass goes straight to the dispatcher, without the transport in front of
            // it. The sealed copy below takes the way through the transport, with a check word
            // that fits its damaged contents.
            Net_DispatchMessage(message, draw() % 2 ? PEER : LOCAL);
            Bytes sealed = message;
            NetMsg_Seal(sealed);
            Net_ReceiveMessage(session.transport, sealed, PEER);
            for (NetDelivered delivered; Net_TakeDelivered(session.transport, delivered);)
                Net_DispatchMessage(delivered.bytes, delivered.idFrom);
            if (i % 64 == 0) {
                bMaster ? (void)Net_MasterMayRun(i) : (void)Net_RunSlaveFrame(i);
                // As where a pause ends: the other machine's changes of the pause are taken.
                Net_TakeHeldChanges();
            }
        }
        // Getting this far is the main result, since a crash would have ended the run. Both teams
        // must still have a pitcher too.
        EXPECT_TRUE(g_pGame->aTeams[0].pPitcher && g_pGame->aTeams[1].pPitcher);
        EXPECT_EQ(session.GetPlayerName(0).empty(), false);
    }
    Ui_SetMessageAnswerer(nullptr);
    Input_SetDeviceReader(nullptr);
    Menu_FreePausePanel();
    g_pNetSession->Close();
}

} // namespace
