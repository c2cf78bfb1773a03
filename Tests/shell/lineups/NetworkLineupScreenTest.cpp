// The lineup screen of a network game's host, with the other machine played by the test through its lineup edits.
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/LineUpDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enum CLineUp_Dialog::ControlId;

constexpr std::uint32_t LOCAL = 1, PEER = 2;

class NetworkLineupScreen : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(3, 0)));
        g_pGame->bNetwork = true;
        g_pGame->bInProgress = false;
        for (TeamBlock& team : g_pGame->aTeams)
            team.iManagedBy = MANAGED_BY_HUMAN;
        g_pGame->aTeams[SIDE_VISITORS].bRemoteSide = true;
        CNetSession& session = *g_pNetSession;
        session.Close();
        session.bHost = true;
        session.idLocal = session.idHost = LOCAL;
        Net_StartTransport(session.transport, {.bHost = true,
                                               .wire = [](std::uint32_t, ByteSpan, bool) { return NET_OK; },
                                               .clock = [] { return std::int64_t{0}; }});
        Net_SetLocalPeer(session.transport, LOCAL);
        session.AddPlayer(PEER, "Guest");
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
        screen.Create();
        Driver_Run();
    }

    void TearDown() override
    {
        g_pNetSession->notify = nullptr;
        screen.EndDialog(IDCANCEL);
        Driver_Run();
        g_pNetSession->Close();
        Game_ClearRecord(g_pGame);
    }

    void Receive(std::initializer_list<int> values)
    {
        NetLineupEditMsg edit = NetMsg_New<NetLineupEditMsg>(NETMSG_LINEUP_EDIT);
        std::copy(values.begin(), values.end(), edit.aiValues);
        ASSERT_TRUE(g_pNetSession->notify);
        g_pNetSession->notify(NET_NOTIFY_MESSAGE, PEER, NetMsg_Bytes(edit));
        Driver_Run();
    }

    std::vector<int> Ids(int iList)
    {
        std::vector<int> ids;
        for (const CPlayerListRow& row : dynamic_cast<CPlayerListCtrl*>(screen.GetDlgItem(iList))->GetRows())
            ids.push_back(row.GetId());
        return ids;
    }

    CFrameWnd frame;
    CLineUp_Dialog screen{SIDE_HOME};
};

TEST_F(NetworkLineupScreen, ADropOnTheOtherMachineAppearsOnTheSecondSideAndOtherListsAreIgnored)
{
    const std::vector<int> before = Ids(IDC_SECOND_ORDER);
    ASSERT_GE(before.size(), 2u);
    // His own lists, whatever he names, are this screen's second side; the second side's own ids name nothing.
    Receive({LINEUP_EDIT_DROP, IDC_SECOND_ORDER, 0, IDC_SECOND_ORDER, 1});
    EXPECT_EQ(Ids(IDC_SECOND_ORDER), before);

    Receive({LINEUP_EDIT_DROP, IDC_FIRST_ORDER, 0, IDC_FIRST_ORDER, 1});
    const std::vector<int> after = Ids(IDC_SECOND_ORDER);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[0]);
    EXPECT_EQ(g_pGame->aTeams[SIDE_VISITORS].aLineup[0].pPlayer->id, before[1]);
}

TEST_F(NetworkLineupScreen, TheHostStartsOnlyOnceTheOtherPlayerIsThereAndReady)
{
    EXPECT_FALSE(screen.Item(IDC_PLAY_BALL).IsWindowEnabled());
    EXPECT_FALSE(screen.Item(IDC_TEAM_SETTINGS).IsWindowEnabled());
    EXPECT_FALSE(screen.Item(IDC_READY).IsWindowVisible());

    Receive({LINEUP_EDIT_SHOWN});
    EXPECT_TRUE(screen.Item(IDC_TEAM_SETTINGS).IsWindowEnabled());
    EXPECT_FALSE(screen.Item(IDC_PLAY_BALL).IsWindowEnabled());

    Receive({IDC_READY, 0, 1, 1, 0});
    EXPECT_TRUE(screen.Item(IDC_PLAY_BALL).IsWindowEnabled());
    Receive({IDC_READY, 0, 0, 0, 0});
    EXPECT_FALSE(screen.Item(IDC_PLAY_BALL).IsWindowEnabled());
}

} // namespace
