// The free agents screen over a season under way, printed as a person prints it.
#include "shell/players/FreeAgents.h"

#include "base/Bytes.h"
#include "platform/Files.h"
#include "platform/ui/Desktop.h"
#include "shell/rosters/ScreenOverSeason.h"
#include "shell/season/DraftingDialog.h"

namespace {

using enum CFreeAgents_Dialog::ControlId;

// Drives the free agents screen through its controls and compares what it shows with the season
// behind it. The printing test sends the report to a PDF, reads the bytes back and counts the page
// objects in them. The other two tests walk the rows of a list and look up each player's batting
// totals for the previous year by the row's id, once on this screen and once in the drafting
// dialog.
class FreeAgentsScreen : public ScreenOverSeason<CFreeAgents_Dialog> {};

/// The pages of a printed document, counted from its page objects.
int CountPages(std::string_view pdf)
{
    int nPages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string_view::npos; at = pdf.find("/Type /Page", at + 1))
        nPages += pdf.substr(at, 12) != "/Type /Pages";
    return nPages;
}

} // namespace

TEST_F(FreeAgentsScreen, TheShownPitchersPrintAsAScoutingReport)
{
    Click(IDC_PITCHERS);
    ASSERT_GT(List(IDC_PITCHERS_LIST).GetItemCount(), 0);
    const std::string path = FILE_GetWritablePath("\\agents.pdf");
    Desktop_PrintToFile(path);
    Click(IDC_PRINT_SCOUTING_REPORT);
    Desktop_PrintToFile("");
    EXPECT_TRUE(messages.empty());
    const std::optional<Bytes> pdf = FILE_ReadAll("\\agents.pdf", SIZE_MAX);
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(Bytes_AsText(*pdf).starts_with("%PDF"));
    EXPECT_GE(CountPages(Bytes_AsText(*pdf)), 1);
}

TEST_F(FreeAgentsScreen, AFreeAgentWhoPlayedLastYearShowsThatYearsLine)
{
    // The league's free agents spent last year in the minors, and this year has not begun.
    const std::vector<CPlayerListRow>& rows = List(IDC_BATTERS_LIST).GetRows();
    ASSERT_FALSE(rows.empty());
    for (const CPlayerListRow& row : rows) {
        const float fAtBats =
            Stats_GetBatting(&g_season.playerStats, row.GetId(), g_season.iYear - 1, HAND_BOTH, LEVEL_ANY).fAtBats;
        EXPECT_EQ(row[STATCOL_AB], fAtBats) << row.GetText(STATCOL_PLAYER);
        // Two zeros would pass the comparison above, so a line with at-bats is demanded as well.
        EXPECT_GT(row[STATCOL_AB], 0) << row.GetText(STATCOL_PLAYER);
    }
}

TEST_F(FreeAgentsScreen, TheDraftPoolShowsLastYearsLinesAndWhereTheyWerePlayed)
{
    CDrafting_Dialog draft(false);
    draft.Create();
    Driver_Run();
    const auto& rows = dynamic_cast<CPlayerListCtrl*>(draft.GetDlgItem(CDrafting_Dialog::IDC_POOL_BATTERS))->GetRows();
    ASSERT_FALSE(rows.empty());
    for (const CPlayerListRow& row : rows) {
        const BattingTotals aaa =
            Stats_GetBatting(&g_season.playerStats, row.GetId(), g_season.iYear - 1, HAND_BOTH, LEVEL_AAA);
        ASSERT_GT(aaa.fAtBats, 0) << row.GetText(STATCOL_PLAYER);
        EXPECT_EQ(row[STATCOL_AB], aaa.fAtBats) << row.GetText(STATCOL_PLAYER);
        EXPECT_TRUE(row.GetText(STATCOL_PLAYER).ends_with(" [AAA]")) << row.GetText(STATCOL_PLAYER);
    }
    // The dialog is ended and its messages are run while draft still exists.
    draft.EndDialog(IDCANCEL);
    Driver_Run();
}
