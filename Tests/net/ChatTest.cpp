/*
 * Feeds crafted lines, messages and keys to the chat and checks what comes out, with no chat
 * window open. The second and third tests put lambdas into the session's hooks, mark the game as a
 * network game, call the dispatcher or the key router, and read what the lambdas recorded. Those
 * lambdas hold references to locals of the test, so the hooks are set back to nullptr before it
 * returns.
 */
#include "league/GameRecord.h"
#include "net/ChatDialog.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "platform/ui/Messages.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Chat, TheEleventhLineReplacesTheOldestAndTheListReadsOldestFirst)
{
    ChatLines lines;
    lines.Add("first", false);
    lines.Add("second", true);
    ASSERT_EQ(lines.InOrder().size(), 2u);
    EXPECT_EQ(lines.InOrder()[0].text, "first");
    EXPECT_TRUE(lines.InOrder()[1].bRemote);
    // Nine more lines on top of two make eleven, one more than the list holds, so "first" drops
    // out and "second" leads.
    for (int i = 3; i <= 11; ++i)
        lines.Add("line " + std::to_string(i), false);
    const auto ordered = lines.InOrder();
    ASSERT_EQ(ordered.size(), 10u);
    EXPECT_EQ(ordered.front().text, "second");
    EXPECT_EQ(ordered.back().text, "line 11");
    // The eleventh took the first entry again; the other entries hold the lines before it.
    EXPECT_EQ(ordered[0].color, RGB(255, 0, 0));
    EXPECT_EQ(ordered[1].color, RGB(0, 0, 255));
    EXPECT_EQ(ordered[9].color, RGB(0, 64, 255));
}

TEST(Chat, AReceivedLineStopsAtItsFieldWhateverItHolds)
{
    Game_ClearRecord(g_pGame);
    g_pGame->bNetwork = true;
    std::string shown;
    g_pNetSession->chatDialog = [&shown](std::string_view line, std::uint32_t) {
        shown = line;
        return true;
    };
    NetChatMsg chat = NetMsg_New<NetChatMsg>(NETMSG_CHAT);
    // With no byte left for a terminating zero, the length must come from the field's size, not
    // from the text.
    std::memset(chat.achText, '<', sizeof(chat.achText));
    Net_DispatchMessage(NetMsg_Bytes(chat), 2);
    EXPECT_EQ(shown, std::string(255, '<')) << "an unterminated text is cut, and markup stays text";
    g_pNetSession->chatDialog = nullptr;
    Game_ClearRecord(g_pGame);
}

TEST(Chat, TheKeyboardsF12TogglesTheChatAndItsBackspaceShowsIt)
{
    Game_ClearRecord(g_pGame);
    g_pGame->bNetwork = true;
    int nToggles = 0, nShown = 0;
    g_pNetSession->toggleChat = [&nToggles] { ++nToggles; };
    g_pNetSession->chatDialog = [&nShown](std::string_view line, std::uint32_t) {
        // Counts calls with an empty line, which is what Backspace passes to show the dialog
        // without adding text.
        nShown += line.empty();
        return true;
    };
    Net_RouteChatKey(VK_F12);
    Net_RouteChatKey(VK_BACK);
    Net_RouteChatKey('A');
    EXPECT_EQ(nToggles, 1);
    EXPECT_EQ(nShown, 1);
    g_pGame->bNetwork = false;
    Net_RouteChatKey(VK_F12);
    EXPECT_EQ(nToggles, 1) << "outside a network game the key does nothing";
    g_pNetSession->toggleChat = nullptr;
    g_pNetSession->chatDialog = nullptr;
    Game_ClearRecord(g_pGame);
}

} // namespace
