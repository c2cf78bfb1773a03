/*
 * Drags pitchers between the lists of the rotation screen and reads the outcome from the season as
 * well as from the rows. Cancel is tried after a drag, when it asks before undoing, and after a
 * change of the next starter alone, when it closes without asking.
 */
#include "shell/lineups/ManagementScreen.h"

#include "shell/lineups/RotationDialog.h"
#include <algorithm>

namespace {

using RotationScreen = ManagementScreen<CRotation_Dialog>;
using enum CRotation_Dialog::ControlId;

} // namespace

TEST_F(RotationScreen, AStarterSentToTheBullpenLeavesHisTurnOpenAndAReliefManCanTakeIt)
{
    TeamRecord& club = g_season.aTeams[PERSON];
    const int idThird = club.aRotations[LEVEL_MAJORS][2];
    CPlayerListCtrl& starters = List(IDC_STARTERS);
    CPlayerListCtrl& relievers = List(IDC_RELIEVERS);
    ASSERT_EQ(starters.GetRows()[2].GetId(), idThird);
    ASSERT_TRUE(starters.bDragEnabled);

    Drag(IDC_STARTERS, 2, IDC_RELIEVERS, relievers.GetItemCount() - 1);
    // The turn stays open as NO_PLAYER and isn't closed up, so the men at 3 and 4 don't move
    // forward.
    EXPECT_EQ(club.aRotations[LEVEL_MAJORS][2], NO_PLAYER);
    EXPECT_EQ(Player(idThird)->iRole, ROLE_RELIEVER);
    ASSERT_EQ(starters.GetItemCount(), ROTATION_SIZE);
    EXPECT_EQ(starters.GetRows()[2].GetText(STATCOL_PLAYER), EMPTY_ROW) << "the others keep their turns";
    EXPECT_EQ(relievers.GetRows().back().GetText(STATCOL_PLAYER), EMPTY_ROW);

    const int idReliever = relievers.GetRows()[0].GetId();
    Drag(IDC_RELIEVERS, 0, IDC_STARTERS, 2);
    EXPECT_EQ(club.aRotations[LEVEL_MAJORS][2], idReliever);
    EXPECT_EQ(Player(idReliever)->iRole, ROLE_STARTER);
    EXPECT_TRUE(season_changed);
}

TEST_F(RotationScreen, CancelAsksAndThenUndoesTheMinorRotationsToo)
{
    TeamRecord& club = g_season.aTeams[PERSON];
    // A copy, because club refers to the record that the drag changes.
    const TeamRecord before = club;
    Driver_Choose(screen.Combo(IDC_LEVEL), LEVEL_AAA);
    Driver_Run();
    Drag(IDC_STARTERS, 0, IDC_RELIEVERS, List(IDC_RELIEVERS).GetItemCount() - 1);
    // Another level is on show when Cancel is clicked, so the undo has to reach beyond the visible
    // lists.
    Driver_Choose(screen.Combo(IDC_LEVEL), LEVEL_MAJORS);
    Driver_Run();
    ASSERT_EQ(club.aRotations[LEVEL_AAA][0], NO_PLAYER);

    // Answering no keeps the screen and the changes, so the same button can be clicked again
    // below.
    answer = IDNO;
    Click(IDC_CANCEL);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "This will undo all changes you might have made.  Do you wish to continue?");
    ASSERT_TRUE(screen.IsWindow());

    answer = IDYES;
    Click(IDC_CANCEL);
    EXPECT_TRUE(std::ranges::equal(club.aRotations[LEVEL_AAA], before.aRotations[LEVEL_AAA]));
    EXPECT_EQ(Player(before.aRotations[LEVEL_AAA][0])->iRole, ROLE_STARTER);
}

TEST_F(RotationScreen, ANumberChoosesTheNextStarterWithoutMakingCancelAsk)
{
    TeamRecord& club = g_season.aTeams[PERSON];
    Click(IDC_SLOT_4);
    // The buttons count from 1 and the turns from 0.
    EXPECT_EQ(club.iRotationTurn, 3);
    EXPECT_TRUE(season_changed);
    const PlayerRecord* pFourth = Player(club.aRotations[LEVEL_MAJORS][3]);
    EXPECT_NE(screen.Item(IDC_NEXT_GAME).GetWindowText().find(pFourth->achLastName), std::string::npos);

    Click(IDC_CANCEL);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(club.iRotationTurn, 3);
}
