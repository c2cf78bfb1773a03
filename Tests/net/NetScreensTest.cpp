// The rules behind the network screens, the chat and the strip of the 3D game.
#include "app/App.h"
#include "app/Shell.h"
#include "base/Random.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetLobby.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "net/NetText.h"
#include "platform/Files.h"
#include "shell/lineups/LineupModel.h"
#include "shell/setup/NetSetupDialogs.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Checks the rules under the network screens one function at a time: text and GUID conversion, the
// connection and join lists, the resume file, lobby paths and window placement, then chat. The
// chat tests share the globals g_pNetSession and g_pGame, so their fixture opens a hosted session
// on a wire that delivers nothing and clears both afterwards. Text goes in as posted lines or
// single keys and is read back from the strip, while outgoing chat shows as bytes in the bundle.
TEST(NetText, AGuidIsWrittenWithItsFirstThreeWordsLittleEndianAndReadBack)
{
    EXPECT_EQ(Net_WideToAnsi(Net_GuidToText(PROVIDER_SERIAL_CABLE)), "{0F1D6860-88D9-11CF-9C4E-00A0C905425E}");
    EXPECT_EQ(Net_TextToGuid(u"{0f1d6860-88d9-11cf-9c4e-00a0c905425e}"), PROVIDER_SERIAL_CABLE) << "either case";
    EXPECT_EQ(Net_TextToGuid(Net_GuidToText(LOBBY_OTHER)), LOBBY_OTHER);
    // Two lack a brace, one is cut short, one is empty and the last is a connection's name; none
    // may yield a partly filled GUID.
    const std::u16string broken[] = {u"0F1D6860-88D9-11CF-9C4E-00A0C905425E}", u"{0F1D6860-88D9-11CF-9C4E-00A0C905425E",
                                     u"{0F1D", u"", u"Internet TCP/IP Connection"};
    for (const std::u16string& text : broken)
        EXPECT_EQ(Net_TextToGuid(text), std::nullopt) << Net_WideToAnsi(text);
}

TEST(NetText, NarrowingMarksWhatASingleByteCannotHold)
{
    EXPECT_EQ(Net_WideToAnsi(u"Zo\u00EB \u2713"), "Zo\xEB -");
    EXPECT_EQ(Net_AnsiToWide("Zo\xEB"), u"Zo\u00EB");
    // A character that is no hex digit gives 0, just like '0', so the value alone cannot tell a
    // caller that the text was bad.
    const struct {
        char c;
        int iValue;
    } digits[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'g', 0}, {'-', 0}};
    for (const auto& [c, iValue] : digits)
        EXPECT_EQ(Net_HexDigitValue(c), iValue) << c;
}

TEST(NetProviders, OnlyConnectionsThatCanReachAnotherPlayerAreListedAfterTheLobbies)
{
    std::vector<NetProviderEntry> list;
    // The modem and Mplayer entries are dropped although they carry the TCP/IP identifier, so the
    // name counts too; a lobby's identifier does not keep the IPX entry out.
    Net_AddProviderEntry(list, "Modem Connection for DirectPlay", PROVIDER_TCP_IP, {});
    Net_AddProviderEntry(list, "Mplayer service", PROVIDER_TCP_IP, {});
    Net_AddProviderEntry(list, "Serial Connection", PROVIDER_SERIAL_CABLE, {});
    Net_AddProviderEntry(list, "IPX Connection", LOBBY_ZONE, {});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "IPX Connection");

    EXPECT_EQ(NetSetup_ListProviders(false).size(), 1u) << "the lobbies only when asked";
    const std::vector<NetProviderEntry> offered = NetSetup_ListProviders(true);
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0].name, "Internet TCP/IP Connection") << "in the order of their names";
    EXPECT_TRUE(offered[1].bLobby && offered[2].bLobby);
    EXPECT_EQ(NetSetup_FindProvider(offered, std::nullopt), 0);
    EXPECT_EQ(NetSetup_FindProvider(offered, Net_WideToAnsi(Net_GuidToText(LOBBY_OTHER))), 2);
    EXPECT_EQ(NetSetup_FindProvider(offered, "Internet TCP/IP Connection"), 0) << "a value of an older form";
}

LinkGame Game(std::string address, int nPlayers = 1)
{
    return {.address = std::move(address),
            .session = "Ann's Vantor Baseball Game",
            .hostName = "Ann",
            .nPlayers = nPlayers};
}

// One search round as mark and sweep: clear the flags, add or mark each game that answered, remove
// the unmarked. Clearing comes first, or a game seen last round would still count as seen; player
// lines are refreshed last, for the games that remain.
void Search(NetSessionTree& tree, std::initializer_list<LinkGame> found)
{
    Net_ClearSessionSeenFlags(tree);
    for (const LinkGame& game : found)
        Net_AddSessionItem(tree, game);
    Net_RemoveUnseenSessions(tree);
    Net_RefreshSessionPlayers(tree);
}

TEST(NetJoinList, AGameThatStopsAnsweringGoesAndOneSeenAgainKeepsItsLineAndSelection)
{
    NetSessionTree tree;
    Search(tree, {Game("10.0.0.1"), Game("10.0.0.2", 2)});
    ASSERT_EQ(tree.sessions.size(), 2u);
    EXPECT_EQ(tree.iSelected, 1) << "a new game is selected";
    EXPECT_EQ(Net_SessionTreeLines(tree),
              (std::vector<std::string>{"\u2068Ann's Vantor Baseball Game\u2069  (10.0.0.1)", "      \u2068Ann\u2069",
                                        "\u2068Ann's Vantor Baseball Game\u2069  (10.0.0.2)", "      \u2068Ann\u2069",
                                        "      (a second player)"}));
    EXPECT_EQ(Net_SessionOfLine(tree, 4), 1);
    EXPECT_EQ(Net_FirstLineOfSession(tree, 1), 2);

    // When the first game goes, the selected one slides from index 1 to 0 and the selection must
    // follow. Its player count drops to 1, so the second player's entry goes too.
    tree.iSelected = 1;
    Search(tree, {Game("10.0.0.2", 1)});
    ASSERT_EQ(tree.sessions.size(), 1u);
    EXPECT_EQ(tree.sessions[0].game.address, "10.0.0.2");
    EXPECT_EQ(tree.iSelected, 0) << "the selected game is still selected";
    EXPECT_EQ(tree.sessions[0].players.size(), 1u);

    Search(tree, {});
    EXPECT_TRUE(tree.sessions.empty());
    EXPECT_EQ(tree.iSelected, -1);
    EXPECT_EQ(Net_SessionOfLine(tree, 0), -1);
}

TEST(NetResumeFile, APlayoffGameAddsItsSeriesAndGame)
{
    Game_ClearRecord(g_pGame);
    // Day 170 less the series' start on day 168 gives 2, the zero-based number of the third game,
    // expected at offset 532.
    g_season.cur_day = 170;
    g_season.cur_series = 3;
    g_season.aSeries[3].iStartDay = 168;
    const std::string path = Files_UserFolder() + "/" + RESUME_FILE;
    const struct {
        bool bPlayoff;
        std::size_t size;
    } cases[] = {{false, RESUME_BYTES}, {true, RESUME_PLAYOFF_BYTES}};
    for (const auto& [bPlayoff, size] : cases) {
        g_pGame->bPlayoffGame = bPlayoff;
        ASSERT_TRUE(Net_WriteResumeFile());
        const auto bytes = Files_Read(path, SIZE_MAX);
        ASSERT_TRUE(bytes);
        // Asserted before the fixed offsets below are read, since indexing past the end of the
        // vector is undefined behaviour.
        ASSERT_EQ(bytes->size(), size);
        EXPECT_EQ((*bytes)[520], 170) << "the day";
        if (bPlayoff) {
            EXPECT_EQ((*bytes)[528], 3) << "the series";
            EXPECT_EQ((*bytes)[532], 2) << "its third game";
        }
    }
    EXPECT_TRUE(Net_DeleteResumeFile());
    EXPECT_FALSE(Net_DeleteResumeFile());
    g_season = {};
    Game_ClearRecord(g_pGame);
}

TEST(NetLobby, AProgramWithItsWholePathRunsFromThereAnyOtherFromTheProgramsFolder)
{
    EXPECT_EQ(Net_ProgramPath("/opt/lobby/start", "/games/vn"), "/opt/lobby/start");
    EXPECT_EQ(Net_ProgramPath("lobby", "/games/vn"), "/games/vn/lobby");
    EXPECT_EQ(Net_ProgramPath("lobby", "/games/vn/"), "/games/vn/lobby");
}

TEST(NetLobby, AWindowIsPlacedOverItsParentByTheFlags)
{
    const CRect parent = {0, 0, 800, 600};
    // The room left over is 800 - 240 = 560 across and 600 - 377 = 223 down. ALIGN_ACROSS or
    // ALIGN_DOWN alone uses all of it; the centring flag added to it halves it, giving 280 and
    // 111, with the odd pixel dropped.
    const struct {
        int iFlags;
        CRect expected;
    } cases[] = {
        {0, Box(0, 0, 240, 377)},
        {ALIGN_ACROSS, Box(560, 0, 240, 377)},
        {ALIGN_ACROSS | ALIGN_CENTRE_ACROSS | ALIGN_DOWN, Box(280, 223, 240, 377)},
        {ALIGN_DOWN | ALIGN_CENTRE_DOWN, Box(0, 111, 240, 377)},
    };
    for (const auto& [iFlags, expected] : cases) {
        const CRect rect = Net_AlignedRect({240, 377}, iFlags, parent);
        EXPECT_EQ(rect.left, expected.left) << iFlags;
        EXPECT_EQ(rect.top, expected.top) << iFlags;
        EXPECT_EQ(rect.Width(), 240);
    }
}

class NetChat : public testing::Test {
protected:
    static constexpr std::uint32_t LOCAL = 1, OTHER = 2;

    // Closing comes first so that nothing of an earlier session outlives the fields set after it.
    // The local peer must be set before Net_LocalPeer is dereferenced, and the overlays come last,
    // once game and session are in place.
    void SetUp() override
    {
        Game_ClearRecord(g_pGame);
        g_pGame->bNetwork = true;
        g_pGame->bInProgress = true;
        CNetSession& session = *g_pNetSession;
        session.Close();
        session.bHost = true;
        session.idLocal = LOCAL;
        // The wire reports success without sending, and the clock stands at zero, so the transport
        // sees no time pass.
        Net_StartTransport(session.transport, {.bHost = true,
                                               .wire = [](std::uint32_t, ByteSpan, bool) { return NET_OK; },
                                               .clock = [] { return std::int64_t{0}; }});
        Net_SetLocalPeer(session.transport, LOCAL);
        Net_LocalPeer(session.transport)->bSequenceBaseSet = true;
        session.SetPlayerName(0, "Ann");
        session.bNetworkGameActive = true;
        Net_ResetMessages();
        ASSERT_TRUE(Net_CreateOverlays());
    }

    void TearDown() override
    {
        Net_DestroyOverlays();
        g_pNetSession->Close();
        Net_ResetMessages();
        Game_ClearRecord(g_pGame);
    }

    static std::vector<std::string> Strip()
    {
        std::vector<std::string> texts;
        for (const ChatStripLine& line : Net_GetChatOverlayLines())
            texts.push_back(line.text);
        return texts;
    }

    static void Type(std::string_view text)
    {
        for (const char c : text)
            Net_ChatInputKey(c);
    }
};

TEST_F(NetChat, ALineIsSentOnlyOnceTheOtherPlayerHasJoined)
{
    Net_SendChat("anyone there?", NET_SEND_QUEUE);
    EXPECT_EQ(Net_BundleContents(), 0u);
    g_pNetSession->AddPlayer(OTHER, "Bob");
    Net_SendChat("hello", NET_SEND_QUEUE);
    EXPECT_GT(Net_BundleContents(), 0u);
}

TEST_F(NetChat, TheStripShowsTheNewestLineFirstAndKeepsTen)
{
    EXPECT_TRUE(g_pNetSession->PostToChat("one", OTHER));
    // Sender 0 stands for this machine, so this line is not marked remote, unlike the one from
    // OTHER.
    EXPECT_TRUE(g_pNetSession->PostToChat("two", 0));
    EXPECT_EQ(Strip(), (std::vector<std::string>{"two ... ", "one"}));
    EXPECT_FALSE(Net_GetChatOverlayLines()[0].bRemote);
    EXPECT_TRUE(Net_GetChatOverlayLines()[1].bRemote);
    // Nine more lines make eleven, one over the limit, so "one" drops out. "two" keeps the
    // separator it got when posted above another line, although it is now the last.
    for (int i = 3; i <= 11; ++i)
        g_pNetSession->PostToChat(std::to_string(i), OTHER);
    const std::vector<std::string> strip = Strip();
    ASSERT_EQ(strip.size(), NET_CHAT_STRIP_LINES);
    EXPECT_EQ(strip.front(), "11 ... ");
    EXPECT_EQ(strip.back(), "two ... ") << "the first line has gone";

    Net_DestroyOverlays();
    EXPECT_FALSE(g_pNetSession->PostToChat("late", OTHER)) << "nobody shows it once the game's picture has gone";
}

TEST_F(NetChat, TheTypedLineStopsAtItsLengthAndEscapeDropsIt)
{
    Net_BeginChatInput();
    // Open input takes the top two entries: a prompt with the player's name, then the typed text,
    // with an underscore while that is empty.
    EXPECT_EQ(Strip(), (std::vector<std::string>{"Ann: ", "_"}));
    Type(std::string(90, 'x'));
    EXPECT_EQ(Strip()[1], std::string(NET_CHAT_TYPED_CHARS, 'x'));
    Net_ChatInputKey('\b');
    EXPECT_EQ(Strip()[1].size(), NET_CHAT_TYPED_CHARS - 1);
    Net_ChatInputKey(27);
    EXPECT_TRUE(Strip().empty()) << "nothing was sent or shown";

    Net_BeginChatInput();
    Net_ChatInputKey(13);
    EXPECT_TRUE(Strip().empty()) << "Enter with nothing typed sends nothing";

    // The sent line appears on the sender's own strip although nobody else has joined, without
    // prompt or separator because the strip was empty.
    Net_BeginChatInput();
    Type("nice pitch");
    Net_ChatInputKey(13);
    EXPECT_EQ(Strip(), (std::vector<std::string>{"nice pitch"}));
}

TEST_F(NetChat, ReturnOpensTheLineAtOnceSoThatWhatFollowsItIsTypedIntoIt)
{
    g_pNetSession->AddPlayer(OTHER, "Bob");
    // The first return must open the input within its own call, so that the "g" right behind it is
    // already text; the last return sends the line.
    for (const char c : std::string_view("\rgo mets\r"))
        Shell_OnGameCharacter(c);
    EXPECT_EQ(Strip(), (std::vector<std::string>{"go mets"}));
    EXPECT_GT(Net_BundleContents(), 0u) << "the line leaves with the next bundle";
    EXPECT_FALSE(g_app.bTextEntry) << "and the keys steer the game again";
}

TEST_F(NetChat, TheOtherSidesLineupKeepsWhenItComesBeforeThisMachineStartsTheGame)
{
    // Both messages are dispatched with no game in progress and before Net_AgreeOnMatch runs, so
    // they have to be kept for it.
    g_pGame->bInProgress = false;
    g_pNetSession->AddPlayer(OTHER, "Bob");
    NetAlignmentMsg alignment = NetMsg_New<NetAlignmentMsg>(NETMSG_ALIGNMENT);
    for (NetOrderEntry& entry : alignment.aOrder)
        entry.idPlayer = -1;
    alignment.idPitcher = -1;
    Net_DispatchMessage(NetMsg_Bytes(alignment), OTHER);
    NetGameControlMsg stream = NetMsg_New<NetGameControlMsg>(NETMSG_GAME_CONTROL);
    stream.iSubtype = NET_CONTROL_STREAM_CHECK;
    // The check carries this machine's own play random state, so the two ends agree.
    stream.uArgument = RANDOM_GetState(RANDOM_PLAY);
    Net_DispatchMessage(NetMsg_Bytes(stream), OTHER);
    // A true result alone could also come after a long wait for a second lineup; the time limit
    // rules that out.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Net_AgreeOnMatch()) << "the lineup sent while this machine was still on its screens counts";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "and nothing waits for another";
}

// The host id moves from 9 to this machine's own 5 together with the flag, so that the two agree.
TEST(NetNotifications, TheMachineThatTakesOverTheSessionBecomesItsHost)
{
    CNetSession& session = *g_pNetSession;
    session.bHost = false;
    session.idLocal = 5;
    session.idHost = 9;
    EXPECT_EQ(Net_OnBecameHost(), 1);
    EXPECT_TRUE(session.bHost);
    EXPECT_EQ(session.idHost, 5u);
    session.Close();
}

} // namespace
