// The bullpen screen over a match about to begin, as the person who manages the home side reads it.
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/BullpenDialog.h"

#include <gtest/gtest.h>

TEST(BullpenScreen, TheOpponentsDueUpStandAtThePlacesTheyPlayInTheGame)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
    ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(3, 0)));
    g_pGame->bInProgress = false;
    TeamBlock& visitors = g_pGame->aTeams[SIDE_VISITORS];
    visitors.iBatter = LINEUP_SIZE - 1;
    // None of the next three plays today at his main position, and one of them is the designated hitter.
    std::vector<LineupSlot> dueUp;
    for (int i = 0; i < 3; ++i) {
        LineupSlot& slot = visitors.aLineup[(visitors.iBatter + i) % LINEUP_SIZE];
        if (i == 1)
            slot.iPosition = POSITION_DH;
        slot.pPlayer->iMainPosition = slot.iPosition == POSITION_CATCHER ? POSITION_SHORTSTOP : POSITION_CATCHER;
        dueUp.push_back(slot);
    }

    Ui_StartOffscreen();
    CFrameWnd frame;
    frame.Create("Test");
    frame.Show();
    CBullpen_Dialog screen(SIDE_HOME);
    screen.Create();
    Driver_Run();
    const auto& list = *dynamic_cast<CPlayerListCtrl*>(screen.GetDlgItem(CBullpen_Dialog::IDC_DUE_UP));
    ASSERT_EQ(list.GetItemCount(), std::ssize(dueUp));
    for (std::size_t i = 0; i < dueUp.size(); ++i) {
        EXPECT_EQ(list.GetRows()[i].pSource, dueUp[i].pPlayer) << i;
        EXPECT_EQ(list.GetRows()[i].GetPosition(), dueUp[i].iPosition) << i;
    }
    screen.EndDialog(IDOK);
    Driver_Run();
    Game_ClearRecord(g_pGame);
}
