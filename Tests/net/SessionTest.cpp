// The session's players and the season data that the host hands to the guest.
#include "app/App.h"
#include "base/Random.h"
#include "game/GameFlow.h"
#include "league/GameRecord.h"
#include "net/NetDispatch.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "net/TwoPlayerSession.h"
#include "platform/Registry.h"
#include "platform/ui/Dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Checks how the session keeps its players and role, and how a season sent in chunks is put
// together again on the other side. The fixture opens a session of two with a wire that records
// packets; tests then feed it leave notices, system messages or the recorded chunks. Further tests
// use the global session without the fixture, for a failed join and for a start from a lobby.
// Flags, callbacks, port and environment outlive a test, so they are set at its start or put back
// at its end.
constexpr std::uint32_t LOCAL = 1, HOST = 2;

class Session : public testing::Test {
protected:
    void Become(bool bHost)
    {
        Game_ClearRecord(g_pGame);
        // HOST is simply the other machine's id: it is also passed when this machine is the host,
        // and the other one is then the guest.
        Test_OpenTwoPlayerSession(bHost, LOCAL, HOST, "Other", [this](std::uint32_t, ByteSpan bytes, bool) {
            sent.emplace_back(bytes.begin(), bytes.end());
            return NET_OK;
        });
        CNetSession& session = *g_pNetSession;
        // Slot 0 is the local player.
        session.SetPlayerName(0, "Me");
    }

    void TearDown() override { g_pNetSession->Close(); }

    std::vector<Bytes> sent;
};

// At namespace scope because the chunk callback captures nothing and can reach its results no
// other way.
Bytes received;
int iReceivedKind = 0;

TEST_F(Session, ASeasonTravelsInChunksAndIsTakenOnlyWholeAndFromTheHost)
{
    Bytes season(186476);
    // i * 7 repeats every 256 bytes, so without the second term the 1,024-byte chunks would look
    // alike. Adding the chunk's number makes each differ, and a misplaced chunk shows.
    for (std::size_t i = 0; i < season.size(); ++i)
        season[i] = static_cast<std::uint8_t>(i * 7 + i / 1024);
    Become(true);
    Net_BeginChunkSend(season, NET_CHUNK_SEASON);
    int nLast = 0;
    // The call returns true once the last chunk has gone and gives that chunk's length in nLast.
    while (!Net_SendNextChunk(nLast)) {
    }
    // 182 full chunks of 1,024 bytes are 186,368, which leaves 108 for the 183rd.
    ASSERT_EQ(sent.size(), 183u);
    EXPECT_EQ(nLast, 108);
    NetSeasonChunkMsg last;
    ASSERT_TRUE(NetMsg_Read(sent.back(), last));
    EXPECT_TRUE(last.bLast);
    EXPECT_EQ(last.uLength, 108u);

    // Taken over before the role changes, so the packets sent as host can be replayed to this same
    // machine as guest.
    const std::vector<Bytes> chunks = std::move(sent);
    Become(false);
    Net_ExpectChunks([](int iKind, ByteSpan data) {
        received.assign(data.begin(), data.end());
        iReceivedKind = iKind;
    });
    for (const Bytes& chunk : chunks)
        Net_DispatchMessage(chunk, LOCAL + 40);
    EXPECT_TRUE(received.empty()) << "from somebody who is not the host";

    // The chunk marked last does arrive, but its mark alone must not complete a transfer with a
    // gap.
    for (std::size_t i = 0; i < chunks.size(); ++i)
        if (i != 5)
            Net_DispatchMessage(chunks[i], HOST);
    EXPECT_TRUE(received.empty()) << "with a chunk missing";

    // A full set after the broken one must be accepted: what the failed attempt left must not get
    // into the new data.
    for (const Bytes& chunk : chunks)
        Net_DispatchMessage(chunk, HOST);
    EXPECT_EQ(received, season);
    EXPECT_EQ(iReceivedKind, NET_CHUNK_SEASON);
}

TEST_F(Session, AnUnknownPlayerLeavingChangesNobody)
{
    Become(false);
    // FindSlot answers 0 for an id it does not know, and 0 is the local player. Without a check of
    // its own, the handler would remove the wrong one.
    Net_OnPlayerLeft(77);
    EXPECT_EQ(g_pNetSession->GetPlayerName(0), "Me");
    EXPECT_EQ(g_pNetSession->nPlayers, 2);
    Net_OnPlayerLeft(HOST);
    EXPECT_EQ(g_pNetSession->nPlayers, 1);
    EXPECT_EQ(g_pNetSession->FindSlot(HOST), 0) << "an unknown id is the local slot";
}

TEST_F(Session, AGuestThatTakesOverTheSessionSpeaksFirstToTheNextPlayer)
{
    // A guest sends nothing before it has heard from the host, so a machine that runs the session must not wait to
    // hear from its new guest, whichever of the two notices it was given first.
    constexpr std::uint32_t NEWCOMER = 3;
    for (const bool bTakenOverFirst : {true, false}) {
        Become(false);
        if (bTakenOverFirst)
            Net_OnBecameHost();
        Net_OnPlayerLeft(HOST);
        if (!bTakenOverFirst)
            Net_OnBecameHost();
        // Drops what the change of roles sent, so that the first packet left is the first one
        // meant for the newcomer.
        sent.clear();

        // Kept and put back, so that a mode set while the newcomer is greeted does not reach later
        // tests.
        const RandomMode mode = RANDOM_GetMode();
        Net_HandleSystemMessage({.notice = LINK_PLAYER_JOINED, .idPlayer = NEWCOMER, .name = "Newcomer"});
        RANDOM_SetMode(mode);
        ASSERT_FALSE(sent.empty()) << "taken over first " << bTakenOverFirst
                                   << ": the newcomer hears the player list and the play stream at once";
        NetMsgHeader header;
        std::memcpy(&header, sent.front().data(), sizeof(header));
        // Numbering that carried on from the player who left would start higher than 1 here.
        EXPECT_EQ(header.dwSequence, 1u) << "taken over first " << bTakenOverFirst << ": his count starts afresh";
        EXPECT_EQ(g_pNetSession->idHost, LOCAL);
    }
}

TEST(Joining, AJoinThatFindsNobodyLeavesNothingThatPassesForConnected)
{
    CNetSession& session = *g_pNetSession;
    session.Close();
    EXPECT_FALSE(session.CreateLocalPlayer("Bob")) << "without a session to be created in";
    // A port where nobody answers on this same machine, so the join must give up when its wait of
    // 300 runs out.
    session.settings.port = 28760;
    EXPECT_FALSE(session.JoinSession("127.0.0.1", "Bob", 300));
    // The failed join must be undone completely: a player flag or a local id left behind could
    // pass for a running session.
    EXPECT_FALSE(session.IsConnected());
    EXPECT_FALSE(session.bPlayerCreated);
    EXPECT_EQ(session.idLocal, 0u);
    // The settings belong to the global session and would keep the test's port.
    session.settings.port = LINK_DEFAULT_PORT;
}

TEST_F(Session, APeerLeavingARunningGameStopsItAndIsReportedOnlyUntilTheGameHasEnded)
{
    // The same departure during the game and after its end: the flag and the notice come both
    // times, the message box only while the game is still on.
    for (const bool bEnded : {false, true}) {
        Become(false);
        g_pGame->bNetwork = g_pGame->bInProgress = true;
        g_flow.bGameOver = false;
        bNetGameEnded = bEnded;
        bRemotePlayerLeft = false;
        std::vector<std::string> shown;
        // Stands in for the message box: it notes the text and answers at once, so the test does
        // not wait for a click.
        Ui_SetMessageAnswerer([&shown](std::string_view text, MessageButtons) {
            shown.emplace_back(text);
            return IDOK;
        });
        std::vector<NetNotify> notices;
        g_pNetSession->notify = [&notices](NetNotify kind, std::uint32_t, ByteSpan) { notices.push_back(kind); };

        Net_OnPlayerLeft(HOST);
        EXPECT_TRUE(bRemotePlayerLeft) << "ended " << bEnded;
        EXPECT_EQ(shown, bEnded ? std::vector<std::string>{} : std::vector<std::string>{"Remote player disconnected."});
        EXPECT_EQ(notices, std::vector<NetNotify>{NET_NOTIFY_PLAYER_LEFT});
        EXPECT_EQ(g_pNetSession->nPlayers, 1);

        // Both callbacks refer to vectors that end with this pass of the loop, so they are removed
        // before it does.
        g_pNetSession->notify = nullptr;
        Ui_SetMessageAnswerer(nullptr);
        bNetGameEnded = bRemotePlayerLeft = false;
        Game_ClearRecord(g_pGame);
    }
}

TEST(Lobby, ALineNamesAHostOrAGuestAndAnythingElseIsRefused)
{
    // Spaces in front and between the words and a line end are tolerated, while a missing name or
    // an unknown first word is refused. The last name has 26 letters and is cut to 17.
    const struct {
        const char* pszLine;
        bool bTaken, bHost;
        const char* pszAddress;
        const char* pszName;
    } cases[] = {
        {"host Ann", true, true, "", "Ann"},
        {"  join 10.0.0.2   Bob\n", true, false, "10.0.0.2", "Bob"},
        {"join 10.0.0.2", false},
        {"host", false},
        {"serve Ann", false},
        {"", false},
        {"host Abcdefghijklmnopqrstuvwxyz", true, true, "", "Abcdefghijklmnopq"},
    };
    for (const auto& c : cases) {
        const auto connection = Net_ParseLobbyLine(c.pszLine);
        ASSERT_EQ(connection.has_value(), c.bTaken) << c.pszLine;
        // Refused lines give no address or name to compare, so their pointers in the table are
        // null.
        if (!connection)
            continue;
        EXPECT_EQ(connection->bHost, c.bHost) << c.pszLine;
        EXPECT_EQ(connection->address, c.pszAddress) << c.pszLine;
        EXPECT_EQ(connection->playerName, c.pszName) << c.pszLine;
    }
}

TEST(Lobby, TheGameAsksOnceAndRemembersWhetherALobbyStartedIt)
{
    CNetSession& session = *g_pNetSession;
    session.Close();
    // The session remembers that it has asked, so an earlier test's question would otherwise count
    // as this one's.
    session.bLobbyStartTried = session.bLobbyLaunched = false;
    Net_SetApplicationGuid(NET_APPLICATION_GUID);
    unsetenv("VN2002_LOBBY");
    // Finding no lobby still uses up the one question, which the second call below depends on.
    EXPECT_FALSE(session.StartFromLobby());
    EXPECT_FALSE(Net_IsLobbyLaunched());
    EXPECT_FALSE(session.IsConnected());

    std::string key;
    // Although no lobby was found, the game must by now be registered as a lobby application, with
    // its id and version.
    ASSERT_EQ(App_OpenRegistryKey(key, std::string("Lobby\\Applications\\") + PRODUCT_TITLE), 0);
    EXPECT_EQ(Registry_Read(key, "Guid"), "{A63AB18F-5BF4-47EA-BC65-363A1E26B374}");
    EXPECT_EQ(Registry_Read(key, "Version"), App_GetVersionText());

    // A lobby that names a session only later is not heard: the question is asked at start-up.
    setenv("VN2002_LOBBY", "host Ann", 1);
    EXPECT_FALSE(session.StartFromLobby());
    // Clearing the mark by hand stands for a new start of the program; now the line in the
    // environment is read and opens a session as host.
    session.bLobbyStartTried = false;
    session.settings.port = 28740;
    ASSERT_TRUE(session.StartFromLobby());
    EXPECT_TRUE(Net_IsLobbyLaunched());
    EXPECT_TRUE(session.bHost);
    EXPECT_EQ(session.GetPlayerName(0), "Ann");
    // Leaving the session does not change how the program was started.
    session.Close();
    EXPECT_TRUE(Net_IsLobbyLaunched());
    // The variable belongs to the whole process, so it goes before another test can read it.
    unsetenv("VN2002_LOBBY");
    session.bLobbyStartTried = session.bLobbyLaunched = false;
}

} // namespace
