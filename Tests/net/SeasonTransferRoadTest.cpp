// A season transfer from one end to the other: what the host sends, step by step, and what the guest makes of it,
// however quickly it comes and whether or not the host stays.
#include "league/SmallLeague.h"
#include "league/Stats.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "net/SeasonTransfer.h"
#include "net/TwoPlayerSession.h"

#include <cstring>

namespace {

// Runs both ends of a season transfer in one process, one after the other. As host, the fixture
// records outgoing messages instead of sending them; a test then turns the same process into the
// guest and dispatches them as if they came from the other machine. Both roles work on the globals
// g_season and g_pGame, so the guest's own season has to replace the host's in between. The
// transfer tests finish by checking that this own season is intact.
constexpr std::uint32_t LOCAL = 1, HOST = 2;

class SeasonTransferRoad : public SmallLeague {
protected:
    // Only team 1 and two batters, one from each team, get statistics, so the sender's texts can
    // be listed exactly.
    void SetUp() override
    {
        SmallLeague::SetUp();
        Build(1, 0);
        g_season.cur_day = 41;
        Stats_AddPitching(&g_season.teamStats, {.fWins = 3}, 1, HAND_BOTH, 2001);
        Stats_AddBatting(&g_season.playerStats, {.fAtBats = 4, .fHits = 2}, Id(0, 5), HAND_LEFT, 2001);
        Stats_AddBatting(&g_season.playerStats, {.fAtBats = 3, .fHits = 1}, Id(1, 0), HAND_RIGHT, 2001);
    }

    void TearDown() override
    {
        Net_EndSeasonReceive();
        Net_RestoreOwnSeason();
        g_pNetSession->Close();
    }

    static int Id(int iTeam, int iSlot) { return Player_GetId(g_season.aTeams[iTeam].apRoster[iSlot]); }

    // The other end has the id HOST in both roles, even while this one is the host. The wire
    // copies each message because a span does not own its bytes.
    void Become(bool bHost)
    {
        Test_OpenTwoPlayerSession(bHost, LOCAL, HOST, "Other", [this](std::uint32_t, ByteSpan bytes, bool) {
            sent.emplace_back(bytes.begin(), bytes.end());
            return NET_OK;
        });
        g_pGame->bNetwork = true;
    }

    /// What the host sends after its go-ahead: the season, the statistics a step at a time, the closing message.
    std::vector<std::string> SendTransfer()
    {
        Net_PrepareSeasonSend(g_season, *g_pGame);
        Net_StartSeasonSend();
        // The body is empty because the call in the condition does the sending; it returns true
        // once nothing is left.
        for (int nBytes = 0; !Net_SendNextChunk(nBytes);) {
        }
        Net_FreeSeasonSend();
        std::vector<std::string> texts;
        StatsSendCursor cursor;
        // A step with nothing to send returns an empty text but still counts in nSteps. Each image
        // is drained completely before the next step.
        for (nSteps = 0; cursor.iPhase != STATS_PHASE_DONE; ++nSteps) {
            if (std::string text = Net_SendNextStatsImage(&cursor, g_season, *g_pGame); !text.empty())
                texts.push_back(std::move(text));
            for (int nBytes = 0; !Net_SendNextChunk(nBytes);) {
            }
        }
        // The guest takes a set-up message as the end of the transfer, so this has to go last.
        Net_SendSetupMessage(nullptr, 0, {});
        return texts;
    }

    /// The guest before the transfer: a season of its own.
    static void HaveOwnSeason()
    {
        // Freed first, because the host's players and statistics would otherwise remain and pass
        // for received ones.
        Season_Free(&g_season);
        g_season.num_teams = 5;
        Season_AddPlayer(&g_season, MakePlayer(77, POSITION_CATCHER));
        g_season.aTeams[3].apRoster[0] = Season_FindPlayer(&g_season, 77);
    }

    static void ExpectOwnSeason()
    {
        EXPECT_FALSE(Net_HoldsStubSeason());
        EXPECT_EQ(g_season.num_teams, 5);
        ASSERT_EQ(g_season.players.byId.size(), 1u);
        // Comparing the pointer with the player found by id catches a season given back with a
        // roster that points elsewhere.
        EXPECT_EQ(g_season.aTeams[3].apRoster[0], Season_FindPlayer(&g_season, 77));
    }

    std::vector<Bytes> sent;
    int nSteps = 0;
};

TEST_F(SeasonTransferRoad, AQuickTransferIsTakenWholeThoughItEndsBeforeTheGuestsWindowOpens)
{
    const std::size_t nPlayers = g_season.players.byId.size();
    // Read now, because HaveOwnSeason replaces the season whose rosters supply these ids.
    const int idHomeBatter = Id(1, 0), idVisitingBatter = Id(0, 5);
    Become(true);
    const std::vector<std::string> texts = SendTransfer();
    // Each club takes one step for its team statistics and 120 for its players, 242 in all. The
    // number in the texts is the half, so "Team 0" is team 1 of the season.
    EXPECT_EQ(nSteps, 2 + 2 * 120);
    // The home club is the first half, and only the players with lines of their own send any.
    EXPECT_EQ(texts, (std::vector<std::string>{"Sending Team 0 Stats", "Sending Team 0 Player Stats",
                                               "Sending Team 1 Player Stats"}));

    const std::vector<Bytes> messages = std::move(sent);
    HaveOwnSeason();
    Game_ClearRecord(g_pGame);
    Become(false);
    // The guest starts taking the transfer on the go-ahead; all the rest arrives before its window has looked once.
    Net_BeginSeasonReceive();
    for (const Bytes& message : messages)
        Net_DispatchMessage(message, HOST);
    const SeasonReceiveView& view = Net_GetSeasonReceive();
    EXPECT_TRUE(view.bClosed);
    ASSERT_TRUE(view.bSeasonTaken);
    EXPECT_TRUE(Net_HoldsStubSeason());
    EXPECT_EQ(g_season.players.byId.size(), nPlayers);
    EXPECT_EQ(g_season.cur_day, 41);
    EXPECT_EQ(g_pGame->aTeams[SIDE_HOME].iTeam, 1);
    EXPECT_EQ(g_season.teamStats.nodes.count(1), 1u);
    for (const int id : {idHomeBatter, idVisitingBatter}) {
        ASSERT_EQ(g_season.playerStats.nodes.count(id), 1u) << id;
        EXPECT_EQ(g_season.playerStats.nodes.at(id).batting.size(), 1u) << id;
    }

    // The game over, the guest has its own season back.
    Net_EndSession();
    ExpectOwnSeason();
}

TEST_F(SeasonTransferRoad, AHostThatLeavesMidTransferLeavesTheGuestsSeasonAsItWas)
{
    Become(true);
    SendTransfer();
    const std::vector<Bytes> messages = std::move(sent);
    // The second cut leaves out only the closing message: the guest has all the data by then, yet
    // must still get its own season back.
    for (const std::size_t nTaken : {messages.size() / 2, messages.size() - 1}) {
        HaveOwnSeason();
        Become(false);
        Net_BeginSeasonReceive();
        for (std::size_t i = 0; i < nTaken; ++i)
            Net_DispatchMessage(messages[i], HOST);
        Net_OnPlayerLeft(HOST);
        EXPECT_TRUE(Net_GetSeasonReceive().bPeerLeft);
        EXPECT_FALSE(Net_GetSeasonReceive().bClosed);
        // What the guest's window does when the host has gone.
        Net_EndSeasonReceive();
        Net_EndSession();
        ExpectOwnSeason();
    }
}

TEST_F(SeasonTransferRoad, StatisticsWithoutTheSeasonImageLeaveTheGuestsOwnSeasonAlone)
{
    Become(true);
    SendTransfer();
    const std::vector<Bytes> messages = std::move(sent);
    HaveOwnSeason();
    Become(false);
    Net_BeginSeasonReceive();
    // The season image is lost on the way; the host's statistics follow it all the same.
    for (const Bytes& message : messages) {
        NetSeasonChunkMsg chunk;
        // The type byte is tested first and the read second, so uKind is looked at only once the
        // chunk has been filled.
        if (message[0] != NETMSG_SEASON_CHUNK || !NetMsg_Read(message, chunk) || chunk.uKind != NET_CHUNK_SEASON)
            Net_DispatchMessage(message, HOST);
    }
    EXPECT_TRUE(Net_GetSeasonReceive().bClosed);
    EXPECT_FALSE(Net_GetSeasonReceive().bSeasonTaken);
    ExpectOwnSeason();
    EXPECT_TRUE(g_season.teamStats.nodes.empty());
    EXPECT_TRUE(g_season.playerStats.nodes.empty());
}

TEST_F(SeasonTransferRoad, TheGuestsBarFollowsEachKindFromItsFirstChunk)
{
    const auto chunk = [](int iKind, std::uint32_t uLength, bool bLast) {
        NetSeasonChunkMsg message = NetMsg_New<NetSeasonChunkMsg>(NETMSG_SEASON_CHUNK);
        message.uKind = static_cast<std::uint8_t>(iKind);
        message.uLength = uLength;
        message.bLast = bLast ? 1 : 0;
        const auto* pBytes = reinterpret_cast<const std::uint8_t*>(&message);
        return Bytes(pBytes, pBytes + sizeof(message));
    };
    NetSetupMsg setup = NetMsg_New<NetSetupMsg>(NETMSG_SETUP);
    const auto* pSetup = reinterpret_cast<const std::uint8_t*>(&setup);
    const Bytes closing(pSetup, pSetup + sizeof(setup));

    SeasonReceiveView view;
    Net_TakeReceiveNotice(&view, NET_NOTIFY_MESSAGE, closing);
    EXPECT_TRUE(view.bClosed) << "a set-up message before any chunk";
    EXPECT_EQ(view.iKind, -1);

    // For the season the range is the announced length, and one chunk moves the position to 1024,
    // past the 500 here. For statistics the range is the sender's 242 steps, and the position
    // counts on from 1 to 3 across both kinds, including a chunk that is not the last of its
    // image.
    const struct {
        Bytes message;
        const char* pszText;
        int iRange, iPosition;
    } steps[] = {
        {chunk(NET_CHUNK_SEASON, 500, true), "Receiving Season Data", 500, 1024},
        {chunk(NET_CHUNK_TEAM_STATS, 40, true), "Receiving Team Stats", 242, 1},
        {chunk(NET_CHUNK_TEAM_STATS, 40, true), "Receiving Team Stats", 242, 2},
        {chunk(NET_CHUNK_PLAYER_STATS, 2000, false), "Receiving Player Stats", 242, 3},
    };
    view = {};
    for (const auto& step : steps) {
        Net_TakeReceiveNotice(&view, NET_NOTIFY_MESSAGE, step.message);
        EXPECT_EQ(view.text, step.pszText);
        EXPECT_EQ(view.iRange, step.iRange) << step.pszText;
        EXPECT_EQ(view.iPosition, step.iPosition) << step.pszText;
    }
    EXPECT_FALSE(view.bClosed);
}

} // namespace
