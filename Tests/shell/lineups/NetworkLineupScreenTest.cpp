// The lineup screen of a network game's host, with the other machine played by the test through its lineup edits.
#include "game/GameSetup.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "league/SeasonSlot.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "net/TwoPlayerSession.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/BullpenDialog.h"
#include "shell/lineups/LineUpDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using enum CLineUp_Dialog::ControlId;

constexpr std::uint32_t LOCAL = 1, PEER = 2;

// Holds the host's screen open for the home side, while the visitors belong to the other machine.
// Traffic runs both ways through the fixture: Receive hands in the other player's edits, and sent
// collects what this machine puts out.
class NetworkLineupScreen : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
        ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(3, 0)));
        g_pGame->bNetwork = true;
        g_pGame->bInProgress = false;
        for (TeamBlock& team : g_pGame->aTeams)
            team.iManagedBy = MANAGED_BY_HUMAN;
        g_pGame->aTeams[SIDE_VISITORS].bRemoteSide = true;
        // Each outgoing message is copied into sent and reported as delivered, so that a test can
        // read its bytes later.
        Test_OpenTwoPlayerSession(true, LOCAL, PEER, "Guest", [this](std::uint32_t, ByteSpan bytes, bool) {
            sent.emplace_back(bytes.begin(), bytes.end());
            return NET_OK;
        });
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
        screen.Create();
        Driver_Run();
    }

    void TearDown() override
    {
        // Cleared first, so that nothing is notified while the screen and then the session are
        // closed.
        g_pNetSession->notify = nullptr;
        screen.EndDialog(IDCANCEL);
        Driver_Run();
        g_pNetSession->Close();
        Game_ClearRecord(g_pGame);
    }

    void Receive(std::initializer_list<int> values)
    {
        // Values that a test leaves out stay as NetMsg_New made them. The copy has no check of its
        // own, so the list must fit in aiValues.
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

    /// The first values of the lineup edits that went out, bundled or alone.
    std::vector<int> SentLineupEdits() const
    {
        std::vector<int> edits;
        const auto take = [&edits](const std::uint8_t* pBytes) {
            NetLineupEditMsg edit;
            std::memcpy(&edit, pBytes, sizeof(edit));
            edits.push_back(edit.aiValues[0]);
        };
        // An edit can travel alone or inside a bundle, so both forms are searched and the order of
        // sending is kept.
        for (const Bytes& bytes : sent) {
            NetMsgHeader header;
            std::memcpy(&header, bytes.data(), sizeof(header));
            if (header.dwType == NETMSG_LINEUP_EDIT && bytes.size() >= sizeof(NetLineupEditMsg))
                take(bytes.data());
            // A bundle is a header followed by whole messages. The offset starts behind the outer
            // header and moves on by dwSize, which therefore has to count the inner header as
            // well.
            for (std::size_t offset = sizeof(header); header.dwType == NETMSG_BUNDLE && offset < bytes.size();) {
                NetMsgHeader inner;
                std::memcpy(&inner, bytes.data() + offset, sizeof(inner));
                // A size of zero would keep the loop at the same place for ever, and one that runs
                // past the end would be read outside the buffer.
                if (inner.dwSize == 0 || offset + inner.dwSize > bytes.size())
                    break;
                if (inner.dwType == NETMSG_LINEUP_EDIT && inner.dwSize >= sizeof(NetLineupEditMsg))
                    take(bytes.data() + offset);
                offset += inner.dwSize;
            }
        }
        return edits;
    }

    // A point 20 in from the left edge and halfway down the row, turned into the frame's
    // coordinates, which the drag uses.
    static CPoint RowPoint(const CPlayerListCtrl& list, int iItem)
    {
        return list.ClientToFrame({20, list.GetItemRect(iItem).Center().y});
    }

    // Members are destroyed in reverse order, so the screen goes before the frame.
    CFrameWnd frame;
    CLineUp_Dialog screen{SIDE_HOME};
    std::vector<Bytes> sent;
};

TEST_F(NetworkLineupScreen, ADropOnTheOtherMachineAppearsOnTheSecondSideAndOtherListsAreIgnored)
{
    const std::vector<int> before = Ids(IDC_SECOND_ORDER);
    ASSERT_GE(before.size(), 2u);
    // His own lists, whatever he names, are this screen's second side; the second side's own ids name nothing.
    Receive({LINEUP_EDIT_DROP, IDC_SECOND_ORDER, 0, IDC_SECOND_ORDER, 1});
    EXPECT_EQ(Ids(IDC_SECOND_ORDER), before);

    // The other player sees his own team as the first side, so his IDC_FIRST_ORDER is shown here
    // as IDC_SECOND_ORDER. The drop makes places 0 and 1 trade men.
    Receive({LINEUP_EDIT_DROP, IDC_FIRST_ORDER, 0, IDC_FIRST_ORDER, 1});
    const std::vector<int> after = Ids(IDC_SECOND_ORDER);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[0]);
    // The game record has to follow too, not just the rows on the screen.
    EXPECT_EQ(g_pGame->aTeams[SIDE_VISITORS].aLineup[0].pPlayer->id, before[1]);
}

TEST_F(NetworkLineupScreen, TheHostStartsOnlyOnceTheOtherPlayerIsThereAndReady)
{
    EXPECT_FALSE(screen.Item(IDC_PLAY_BALL).IsWindowEnabled());
    EXPECT_FALSE(screen.Item(IDC_TEAM_SETTINGS).IsWindowEnabled());
    EXPECT_FALSE(screen.Item(IDC_READY).IsWindowVisible());

    // Word that the other screen is up opens the team settings, but play still waits for him to be
    // ready.
    Receive({LINEUP_EDIT_SHOWN});
    EXPECT_TRUE(screen.Item(IDC_TEAM_SETTINGS).IsWindowEnabled());
    EXPECT_FALSE(screen.Item(IDC_PLAY_BALL).IsWindowEnabled());

    Receive({IDC_READY, 0, 1, 1, 0});
    EXPECT_TRUE(screen.Item(IDC_PLAY_BALL).IsWindowEnabled());
    // Being ready can be taken back, and the start button has to go dark again.
    Receive({IDC_READY, 0, 0, 0, 0});
    EXPECT_FALSE(screen.Item(IDC_PLAY_BALL).IsWindowEnabled());
}

TEST_F(NetworkLineupScreen, ANewStarterReachesTheOtherMachineWhateverAnEarlierGameLeftBehind)
{
    TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
    const auto players = home.Players();
    // The player is taken by reference, so his address can be compared with home.pPitcher and kept
    // as a pointer to the record in the game.
    const auto reliever = std::ranges::find_if(players, [&home](const PlayerRecord& player) {
        return Player_IsPitcher(&player) && &player != home.pPitcher && player.iRole == ROLE_RELIEVER;
    });
    ASSERT_NE(reliever, players.end());
    PlayerRecord* pNewStarter = &*reliever;
    // The lineups that an earlier game left behind happen to name this very man on the mound.
    g_lineupSnapshot.aTeams[SIDE_HOME].pPitcher = pNewStarter;

    // The steps are queued and run by Driver_Run below. The click on the bullpen button is a step
    // of its own, because the next one must find the dialog it opens on top.
    Driver_Then([] { Driver_Click(Driver_TopDialog()->Item(IDC_FIRST_BULLPEN)); });
    Driver_Then([pNewStarter] {
        auto* pBullpen = dynamic_cast<CBullpen_Dialog*>(Driver_TopDialog());
        ASSERT_TRUE(pBullpen);
        const auto& relief = *dynamic_cast<CPlayerListCtrl*>(pBullpen->GetDlgItem(CBullpen_Dialog::IDC_RELIEF));
        const auto& mound = *dynamic_cast<CPlayerListCtrl*>(pBullpen->GetDlgItem(CBullpen_Dialog::IDC_MOUND));
        ASSERT_GT(relief.GetItemCount(), 0);
        // The drag starts from row 0, so that row has to hold the man chosen above.
        ASSERT_EQ(relief.GetRows()[0].pSource, pNewStarter);
        Driver_Drag(RowPoint(relief, 0), RowPoint(mound, 0));
    });
    Driver_Then([] { Driver_Click(Driver_TopDialog()->Item(IDOK)); });
    // Forgets what went out while the screen was set up, so that only an edit caused by the queued
    // steps can pass the last check.
    sent.clear();
    Driver_Run();

    EXPECT_EQ(home.pPitcher, pNewStarter);
    const std::vector<int> edits = SentLineupEdits();
    EXPECT_NE(std::ranges::find(edits, LINEUP_EDIT_REFRESH), edits.end()) << "the other lineup screen is not told";
}

} // namespace
