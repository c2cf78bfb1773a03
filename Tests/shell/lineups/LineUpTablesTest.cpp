// The tables stacked on the lineup and bullpen screens, as they are drawn for a match about to begin.
#include "base/Text.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/BullpenDialog.h"
#include "shell/lineups/LineUpDialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const CPlayerListCtrl& ListOf(CDialog& screen, int iId)
{
    return *dynamic_cast<CPlayerListCtrl*>(screen.GetDlgItem(iId));
}

/// Every column as wide in each table, and none cut at the right edge where its heading would be cut too.
void ExpectLinedUpAndWhole(CDialog& screen, std::initializer_list<int> ids)
{
    const CPlayerListCtrl& first = ListOf(screen, *ids.begin());
    for (const int iId : ids) {
        const CPlayerListCtrl& list = ListOf(screen, iId);
        ASSERT_EQ(list.GetColumnCount(), first.GetColumnCount());
        for (int iColumn = 0; iColumn < list.GetColumnCount(); ++iColumn)
            EXPECT_EQ(list.GetColumnWidth(iColumn), first.GetColumnWidth(iColumn))
                << "list " << iId << ", column " << list.GetColumnTitle(iColumn);
        const int iShown = list.GetClientRect().right;
        int iEdge = 0;
        for (int iColumn = 0; iColumn < list.GetColumnCount() && iEdge < iShown; ++iColumn)
            iEdge += list.GetColumnWidth(iColumn);
        EXPECT_EQ(iEdge, iShown) << "list " << iId << ": a column ends at the edge";
    }
}

class LineUpTables : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
        ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(3, 0)));
        g_pGame->bInProgress = false;
        for (TeamBlock& team : g_pGame->aTeams)
            team.iManagedBy = MANAGED_BY_HUMAN;
        // One long name in the batting order and one among the pitchers make their tables want a wider first column
        // than the others on their screen.
        TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
        Text_Copy(home.aLineup[2].pPlayer->achFirstName, "Christopher");
        Text_Copy(home.aLineup[2].pPlayer->achLastName, "Featherstonehau");
        Text_Copy(home.pPitcher->achFirstName, "Christopher");
        Text_Copy(home.pPitcher->achLastName, "Featherstonehau");
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
    }

    void TearDown() override { Game_ClearRecord(g_pGame); }

    CFrameWnd frame;
};

} // namespace

TEST_F(LineUpTables, TheLineupScreensBattingTablesLineUpAndCutNoHeadingBeforeAndAfterADrop)
{
    using enum CLineUp_Dialog::ControlId;
    CLineUp_Dialog screen{SIDE_HOME};
    screen.Create();
    Driver_Run();
    const auto expect = [&] {
        ExpectLinedUpAndWhole(screen, {IDC_FIRST_ORDER, IDC_FIRST_BENCH, IDC_SECOND_ORDER, IDC_SECOND_BENCH});
        ExpectLinedUpAndWhole(screen, {IDC_FIRST_PITCHER, IDC_SECOND_PITCHER});
    };
    expect();

    // The long name goes to the bench: every table refits around it.
    const CPlayerListCtrl& order = ListOf(screen, IDC_FIRST_ORDER);
    const CPlayerListCtrl& bench = ListOf(screen, IDC_FIRST_BENCH);
    ASSERT_GT(bench.GetItemCount(), 0);
    const std::string moved = order.GetRows()[2].GetText(STATCOL_PLAYER);
    Driver_Drag(order.ClientToFrame({20, order.GetItemRect(2).Center().y}),
                bench.ClientToFrame({20, bench.GetItemRect(0).Center().y}));
    Driver_Run();
    ASSERT_EQ(ListOf(screen, IDC_FIRST_BENCH).GetRows()[0].GetText(STATCOL_PLAYER), moved);
    expect();
    screen.EndDialog(IDCANCEL);
    Driver_Run();
}

TEST_F(LineUpTables, TheBullpensPitchingTablesLineUp)
{
    CBullpen_Dialog screen(SIDE_HOME);
    screen.Create();
    Driver_Run();
    ExpectLinedUpAndWhole(screen, {CBullpen_Dialog::IDC_MOUND, CBullpen_Dialog::IDC_ROTATION,
                                   CBullpen_Dialog::IDC_RELIEF, CBullpen_Dialog::IDC_CLOSER});
    screen.EndDialog(IDCANCEL);
    Driver_Run();
}
