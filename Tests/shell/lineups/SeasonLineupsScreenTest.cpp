/*
 * Drives the season lineups dialog with simulated clicks and drags, then checks both the rows it
 * shows and the lineup records of club PERSON in g_season. A drag is written to g_season while the
 * dialog is still open, which is why Cancel has to put the old lineup back.
 */
#include "shell/lineups/ManagementScreen.h"

#include "shell/lineups/SeasonLineupsDialog.h"
#include <algorithm>

namespace {

using SeasonLineupsScreen = ManagementScreen<CSeasonLineups_Dialog>;
using enum CSeasonLineups_Dialog::ControlId;

} // namespace

TEST_F(SeasonLineupsScreen, TheBenchCannotTakeThePitchersSpot)
{
    Click(IDC_VS_RIGHT);
    CPlayerListCtrl& lineup = List(IDC_LINEUP);
    const std::vector<std::string> before = Names(lineup);
    const auto slot = std::ranges::find(before, PITCHER_SLOT_ROW);
    ASSERT_NE(slot, before.end()) << "the lineup without the DH keeps a spot for the day's pitcher";
    // Rows and stored spots share one index, so the row found by its text also picks the spot in
    // aLineups.
    const int iSlot = static_cast<int>(slot - before.begin());
    ASSERT_GT(List(IDC_BENCH).GetItemCount(), 0);

    Drag(IDC_BENCH, 0, IDC_LINEUP, iSlot);
    EXPECT_EQ(Names(lineup), before);
    const SeasonLineupSpot& spot = g_season.aTeams[PERSON].aLineups[LINEUP_VS_RIGHT][iSlot];
    EXPECT_EQ(spot.id, NO_PLAYER);
    EXPECT_EQ(spot.iPosition, POSITION_PITCHER);

    // Within the order the spot moves, as the pitcher's place in it.
    const int iOther = iSlot == 0 ? 1 : 0;
    Drag(IDC_LINEUP, iSlot, IDC_LINEUP, iOther);
    EXPECT_EQ(g_season.aTeams[PERSON].aLineups[LINEUP_VS_RIGHT][iOther].iPosition, POSITION_PITCHER);
}

TEST_F(SeasonLineupsScreen, ABenchPlayerDroppedOnAStarterTakesHisSpotUntilCancelUndoesIt)
{
    TeamRecord& club = g_season.aTeams[PERSON];
    // A copy of the whole record, as the drag overwrites the ids that are compared later.
    const TeamRecord before = club;
    CPlayerListCtrl& bench = List(IDC_BENCH);
    // Read before the drag, since the drop changes which players the bench rows hold.
    PlayerRecord* pSub = bench.GetRows()[0].pSource;
    const int iSpotPosition = club.aLineups[LINEUP_VS_LEFT][0].iPosition;

    Drag(IDC_BENCH, 0, IDC_LINEUP, 0);
    EXPECT_EQ(club.aLineups[LINEUP_VS_LEFT][0].id, pSub->id);
    EXPECT_EQ(club.aLineups[LINEUP_VS_LEFT][0].iPosition, iSpotPosition);
    EXPECT_EQ(std::ranges::count(bench.GetRows(), before.aLineups[LINEUP_VS_LEFT][0].id, &CPlayerListRow::GetId), 1);

    Click(IDC_CANCEL);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(club.aLineups[LINEUP_VS_LEFT][0].id, before.aLineups[LINEUP_VS_LEFT][0].id);
}
