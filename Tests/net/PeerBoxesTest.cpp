// What the other machine's messages may do to this machine's screens: the boxes they open, the chat window that
// opens by itself, and the text they bring. Every modal loop takes in the network, so a message may arrive while a
// box that an earlier one opened is still up.
#include "app/App.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonSlot.h"
#include "net/ChatDialog.h"
#include "net/NetDispatch.h"
#include "net/NetErrors.h"
#include "net/NetLobby.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "net/NetText.h"
#include "net/TwoPlayerSession.h"
#include "platform/Clock.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/LineUpDialog.h"
#include "shell/setup/GameOptionsDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t LOCAL = 1, PEER = 2;
constexpr std::int64_t PATIENCE_MS = 10000;

TEST(NetText, APeersTextStandsInAnIsolateOfItsOwnThatNoMarkOfItsOwnCanLeave)
{
    const struct {
        const char* pszText;
        const char* pszShown;
    } cases[] = {
        {"hello", "\u2068hello\u2069"},
        {"\u202Eevil", "\u2068\u202Eevil\u2069"},
        {"a\u2069\u202Eb", "\u2068a\u202Eb\u2069"}, // Its own end of isolate would let the override out.
        {"\u2066\u2067\u2068x", "\u2068x\u2069"},
        {"<b>x</b>", "\u2068<b>x</b>\u2069"},
        {"cut \xE2\x81", "\u2068cut \xE2\x81\u2069"},
    };
    for (const auto& [pszText, pszShown] : cases)
        EXPECT_EQ(Net_IsolatePeerText(pszText), pszShown) << pszText;
}

/// Names another machine may choose, and what of each is shown between the isolate marks that hold it.
constexpr struct {
    const char* pszName;
    const char* pszInside;
} HOSTILE_NAMES[] = {
    {"\u202Eevil", "\u202Eevil"},   // Right-to-left override.
    {"\u200FAnn", "\u200FAnn"},     // Right-to-left mark.
    {"a\u2069\u202Eb", "a\u202Eb"}, // Its own end of isolate would let the override out.
    {"\u2067\u2066x", "x"},         // Isolates of its own that it never closes.
};

// The join list names the game and its host as the host's machine sent them; neither can turn the address after it.
TEST(NetJoinList, TheHostsSessionAndNameStandInIsolatesOfTheirOwn)
{
    for (const auto& [pszName, pszInside] : HOSTILE_NAMES) {
        NetSessionTree tree;
        const LinkGame game = {.address = "10.0.0.1",
                               .session = std::string(pszName) + "'s Vantor Baseball Game",
                               .hostName = pszName,
                               .nPlayers = 2};
        Net_AddSessionItem(tree, game);
        Net_RefreshSessionPlayers(tree);
        const std::string inside = pszInside;
        EXPECT_EQ(Net_SessionTreeLines(tree),
                  (std::vector<std::string>{"\u2068" + inside + "'s Vantor Baseball Game\u2069  (10.0.0.1)",
                                            "      \u2068" + inside + "\u2069", "      (a second player)"}))
            << pszName;
    }
}

/// A front end with a network session of two open, this machine the host or the guest.
class PeerBoxes : public testing::Test {
protected:
    void Open(bool bHost, const char* pszPeer = "Peer")
    {
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
        Game_ClearRecord(g_pGame);
        g_app.iState = APPSTATE_SHELL;
        g_pGame->bNetwork = true;
        Test_OpenTwoPlayerSession(bHost, LOCAL, PEER, pszPeer, [](std::uint32_t, ByteSpan, bool) { return NET_OK; });
    }

    void TearDown() override
    {
        Ui_SetMessageAnswerer(nullptr);
        if (pOptions && pOptions->IsWindow())
            pOptions->EndDialog(IDCANCEL);
        g_pNetSession->CloseChatDialog();
        Driver_Run();
        g_pNetSession->notify = nullptr;
        g_pNetSession->Close();
        Game_ClearRecord(g_pGame);
    }

    static void ReceiveChat(std::string_view text)
    {
        NetChatMsg chat = NetMsg_New<NetChatMsg>(NETMSG_CHAT);
        NetMsg_PutText(chat.achText, text);
        Net_DispatchMessage(NetMsg_Bytes(chat), PEER);
    }

    /// The windows of the frame that are dialogs, the chat among them, in the order they were made.
    std::vector<CDialog*> Dialogs()
    {
        std::vector<CDialog*> dialogs;
        for (CWnd* pChild : frame.GetChildren())
            if (auto* pDialog = dynamic_cast<CDialog*>(pChild); pDialog && pDialog->IsWindowVisible())
                dialogs.push_back(pDialog);
        return dialogs;
    }

    CChat_Dialog* Chat()
    {
        for (CDialog* pDialog : Dialogs())
            if (auto* pChat = dynamic_cast<CChat_Dialog*>(pDialog))
                return pChat;
        return nullptr;
    }

    CWnd* MessageBoxOk()
    {
        for (CDialog* pDialog : Dialogs())
            if (!dynamic_cast<CChat_Dialog*>(pDialog) && pDialog != pOptions.get() && pDialog->GetDlgItem(IDOK))
                return pDialog->GetDlgItem(IDOK);
        return nullptr;
    }

    static NetSetupMsg Setup(int iCode, unsigned uMajorAhead)
    {
        unsigned uMajor = 0, uMinor = 0;
        std::string version;
        App_GetFileVersion(uMajor, uMinor, version);
        NetSetupMsg message = NetMsg_New<NetSetupMsg>(NETMSG_SETUP);
        message.iCode = iCode;
        message.uVersionMajor = uMajor + uMajorAhead;
        message.uVersionMinor = uMinor;
        message.uProtocol = NET_PROTOCOL;
        return message;
    }

    /// Opens a box on a guest, lets a chat line come while it is up, and answers the box by `answer`; true when the
    /// answer reached it. The chat is open before the box, or opens by itself for the line.
    bool AnswerABoxThatAChatLineComesBehind(bool bChatFirst, const std::function<void(CWnd& ok)>& answer)
    {
        Open(false);
        if (bChatFirst)
            Shell_OpenChatDialog();
        else
            g_pNetSession->openChat = Shell_OpenChatDialog;
        Driver_Run();
        bool bAnswered = false;
        Driver_Then([&bAnswered] {
            DxError_ShowMessage("Remote player disconnected.");
            bAnswered = true;
        });
        Driver_Then([] { ReceiveChat("are you there?"); });
        Driver_Then([this, &answer] {
            ASSERT_TRUE(Chat());
            ASSERT_TRUE(MessageBoxOk());
            answer(*MessageBoxOk());
        });
        Driver_Until([this, &bAnswered, start = Clock_Milliseconds()] {
            if (!bAnswered && Clock_Milliseconds() - start > PATIENCE_MS)
                if (CWnd* pOk = MessageBoxOk())
                    dynamic_cast<CDialog*>(pOk->GetParent())->EndDialog(IDOK);
            return bAnswered || Clock_Milliseconds() - start > PATIENCE_MS;
        });
        const std::int64_t start = Clock_Milliseconds();
        Driver_Run();
        TearDown();
        return bAnswered && Clock_Milliseconds() - start < PATIENCE_MS;
    }

    /// The guest's lineup screen before a game of two people, its own visitors on the left, the host's team at home.
    std::unique_ptr<CLineUp_Dialog> OpenGuestLineups(const char* pszPeer)
    {
        EXPECT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(3, 0)));
        Open(false, pszPeer);
        g_pNetSession->SetPlayerName(0, "Me");
        g_pGame->bInProgress = false;
        for (TeamBlock& team : g_pGame->aTeams)
            team.iManagedBy = MANAGED_BY_HUMAN;
        g_pGame->aTeams[SIDE_HOME].bRemoteSide = true;
        auto pLineups = std::make_unique<CLineUp_Dialog>(SIDE_VISITORS);
        pLineups->Create();
        Driver_Run();
        return pLineups;
    }

    CFrameWnd frame;
    std::unique_ptr<CGameOptions_Dialog> pOptions;
};

TEST_F(PeerBoxes, AChatLineOfThePeerIsShownIsolatedFromTheLinesAroundIt)
{
    Open(true);
    Shell_OpenChatDialog();
    Driver_Run();
    ReceiveChat("\u202Eevil");
    g_pNetSession->PostToChat("mine", 0);
    Driver_Run();
    ASSERT_TRUE(Chat());
    EXPECT_EQ(Chat()->GetDlgItem(CChat_Dialog::IDC_LINES)->GetWindowText(), "\u2068\u202Eevil\u2069\nmine\n");
}

// The chat stays above the set-up screens; a box stays above the chat, whether the chat was open before the box or
// opened by itself for a line that came while the box was up.
TEST_F(PeerBoxes, TheChatNeverCoversTheOkButtonOfABox)
{
    for (const bool bChatFirst : {true, false})
        EXPECT_TRUE(AnswerABoxThatAChatLineComesBehind(bChatFirst, [](CWnd& ok) { Driver_Click(ok); }))
            << (bChatFirst ? "chat open first" : "chat opened itself") << ": the click did not reach the box";
}

// The box keeps the keyboard too: its Enter and Escape never go to a chat that opened behind it.
TEST_F(PeerBoxes, ABoxKeepsTheKeyboardFromAChatThatOpensBehindIt)
{
    for (const bool bChatFirst : {true, false}) {
        for (const int iKey : {VK_RETURN, VK_ESCAPE}) {
            const bool bAnswered = AnswerABoxThatAChatLineComesBehind(bChatFirst, [iKey](CWnd& ok) {
                const CWnd* pFocus = CWnd::GetFocus();
                EXPECT_TRUE(pFocus && pFocus->GetParent() == ok.GetParent()) << "the focus is not in the box";
                Driver_PressKey(iKey);
            });
            EXPECT_TRUE(bAnswered) << (bChatFirst ? "chat open first" : "chat opened itself") << ": "
                                   << (iKey == VK_RETURN ? "Enter" : "Escape") << " did not reach the box";
        }
    }
}

// A hostile peer sends the same complaint again and again, and every box takes in the next one. A connection that
// the complaint ends is over before its box opens: nothing the peer does while it is up, not even leaving, opens
// another.
TEST_F(PeerBoxes, MessagesThatArriveWhileTheirBoxIsUpOpenNoOtherAndAWrongVersionEndsTheConnection)
{
    const struct {
        const char* pszWhat;
        bool bHost;
        NetSetupMsg message;
        bool bConnectionEnds;
    } cases[] = {
        {"another version", false, Setup(NET_SETUP_LEAVING, 1), true},
        {"other rosters", true, Setup(NET_SETUP_ROSTER_CHECK, 0), false},
    };
    for (const auto& [pszWhat, bHost, message, bConnectionEnds] : cases) {
        Open(bHost);
        pOptions = std::make_unique<CGameOptions_Dialog>();
        pOptions->Create();
        Driver_Run();
        int nBoxes = 0, iDepth = 0, iDeepest = 0;
        std::vector<std::string> texts;
        bool bConnectedWhileUp = false;
        Ui_SetMessageAnswerer([&, message, bConnectionEnds](std::string_view text, MessageButtons) {
            ++nBoxes;
            texts.emplace_back(text);
            iDeepest = std::max(iDeepest, ++iDepth);
            if (nBoxes == 1)
                bConnectedWhileUp = g_pNetSession->nPlayers == 2;
            for (int i = 0; i < 3 && iDepth < 5; ++i)
                Net_DispatchMessage(NetMsg_Bytes(message), PEER);
            if (bConnectionEnds && iDepth == 1) {
                ReceiveChat("still there?");
                // Only a connection still open hears of his leaving.
                if (Net_IsTransportStarted(g_pNetSession->transport))
                    Net_OnPlayerLeft(PEER);
            }
            --iDepth;
            return IDOK;
        });
        Net_DispatchMessage(NetMsg_Bytes(message), PEER);
        Driver_Run();
        EXPECT_EQ(nBoxes, 1) << pszWhat;
        EXPECT_EQ(iDeepest, 1) << pszWhat;
        ASSERT_FALSE(texts.empty()) << pszWhat;
        EXPECT_NE(texts.front(), "Remote player disconnected.") << pszWhat;
        EXPECT_EQ(bConnectedWhileUp, !bConnectionEnds) << pszWhat;
        EXPECT_EQ(g_pNetSession->nPlayers == 2, !bConnectionEnds) << pszWhat;
        EXPECT_EQ(pOptions->IsWindow(), !bConnectionEnds) << pszWhat;
        TearDown();
    }
}

// The host's go-ahead for a lineup that cannot play is told once however often it comes, and only the host gives it.
TEST_F(PeerBoxes, TheHostsRepeatedGoAheadForALineupThatCannotPlayOpensOneBoxAndOnlyTheHostGivesIt)
{
    const struct {
        const char* pszWhat;
        std::uint32_t idFrom;
        int nBoxes;
    } cases[] = {
        {"from the host", PEER, 1},
        {"from somebody else", PEER + 1, 0},
    };
    for (const auto& [pszWhat, idFrom, nExpected] : cases) {
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
        auto pLineups = OpenGuestLineups("Peer");
        g_pGame->aTeams[SIDE_VISITORS].aLineup[0].pPlayer = nullptr;
        NetLineupEditMsg goAhead = NetMsg_New<NetLineupEditMsg>(NETMSG_LINEUP_EDIT);
        goAhead.aiValues[0] = CLineUp_Dialog::IDC_PLAY_BALL;
        int nBoxes = 0, iDepth = 0, iDeepest = 0;
        Ui_SetMessageAnswerer([&](std::string_view, MessageButtons) {
            ++nBoxes;
            iDeepest = std::max(iDeepest, ++iDepth);
            for (int i = 0; i < 3 && iDepth < 5; ++i)
                Net_DispatchMessage(NetMsg_Bytes(goAhead), idFrom);
            --iDepth;
            return IDOK;
        });
        Net_DispatchMessage(NetMsg_Bytes(goAhead), idFrom);
        Driver_Run();
        EXPECT_EQ(nBoxes, nExpected) << pszWhat;
        EXPECT_EQ(iDeepest, nExpected) << pszWhat;
        EXPECT_TRUE(pLineups->IsWindow()) << pszWhat;
        g_pNetSession->notify = nullptr;
        pLineups->EndDialog(IDCANCEL);
        TearDown();
    }
}

// The lineup screen heads the other machine's column with its player's name, which cannot turn the side and team
// written after it; this machine's own column keeps its name as it is.
TEST_F(PeerBoxes, ThePeersNameHeadsItsLineupColumnInAnIsolateOfItsOwn)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
    for (const auto& [pszName, pszInside] : HOSTILE_NAMES) {
        auto pLineups = OpenGuestLineups(pszName);
        EXPECT_TRUE(pLineups->Item(CLineUp_Dialog::IDC_FIRST_HEADER).GetWindowText().starts_with("Me: VISITOR - "));
        EXPECT_TRUE(pLineups->Item(CLineUp_Dialog::IDC_SECOND_HEADER)
                        .GetWindowText()
                        .starts_with("\u2068" + std::string(pszInside) + "\u2069: HOME - "))
            << pLineups->Item(CLineUp_Dialog::IDC_SECOND_HEADER).GetWindowText();
        g_pNetSession->notify = nullptr;
        pLineups->EndDialog(IDCANCEL);
        TearDown();
    }
}

// The box is for the other player; a message from anybody else changes nothing.
TEST_F(PeerBoxes, ASetupMessageFromSomebodyOutsideTheSessionIsNotRead)
{
    Open(false);
    pOptions = std::make_unique<CGameOptions_Dialog>();
    pOptions->Create();
    Driver_Run();
    int nBoxes = 0;
    Ui_SetMessageAnswerer([&nBoxes](std::string_view, MessageButtons) {
        ++nBoxes;
        return IDOK;
    });
    Net_DispatchMessage(NetMsg_Bytes(Setup(NET_SETUP_LEAVING, 1)), PEER + 1);
    Driver_Run();
    EXPECT_EQ(nBoxes, 0);
    EXPECT_EQ(g_pNetSession->nPlayers, 2);
}

} // namespace
