// The leaders screen worked as a person works it, down to the files it saves.
#include "base/File.h"
#include "platform/ui/Desktop.h"
#include "shell/rosters/LeagueLeadersDialog.h"
#include "shell/rosters/ScreenOverSeason.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::HasSubstr;
using testing::Not;

namespace {

using enum CLeagueLeaders_Dialog::ControlId;

class LeagueLeadersScreen : public ScreenOverSeason<CLeagueLeaders_Dialog> {
protected:
    // The screen remembers its filters for the rest of the run, which for the tests after this one is a new run.
    void BeforeOpening() override { leadersLastFilters = {}; }

    void TearDown() override
    {
        // The answerer is global and would go on answering file questions in later tests.
        Desktop_SetFileAnswerer(nullptr);
        ScreenOverSeason::TearDown();
        leadersLastFilters = {};
    }

    // Presses a save button with the file question already answered and returns what was written,
    // or an empty string if no file can be read back.
    std::string SaveAs(int iButton, std::string_view name)
    {
        const std::string path = FILE_GetWritablePath(std::string("\\") + std::string(name));
        // The lambda holds its own copy of the path, because it stays installed after this method
        // has returned.
        Desktop_SetFileAnswerer([path](const FileQuestion&) { return std::optional(path); });
        Click(iButton);
        const std::optional<Bytes> file = FILE_ReadAll(std::string("\\") + std::string(name), SIZE_MAX);
        return file ? std::string(Bytes_AsText(*file)) : "";
    }
};

} // namespace

TEST_F(LeagueLeadersScreen, WholeLeagueSavesAsTheListShowsIt)
{
    Choose(IDC_TEAM, LEADERS_ALL_PLAYERS);
    const int nRows = screen.Refresh();
    EXPECT_GT(nRows, 700);
    EXPECT_EQ(screen.Label(IDC_FOUND).GetWindowText(), "Players found: " + std::to_string(nRows));

    const std::string csv = SaveAs(IDC_SAVE_TO_FILE, "leaders.csv");
    EXPECT_TRUE(csv.starts_with("Player,Team,POS,Age,G,AVG,"));
    // One line for each player and one for the headings.
    EXPECT_EQ(std::ranges::count(csv, '\n'), nRows + 1);
    EXPECT_THAT(csv, Not(HasSubstr(",ID")));

    const std::string page = SaveAs(IDC_SAVE_AS_HTML, "leaders.htm");
    EXPECT_THAT(page, HasSubstr("<h1>League Leaders for all active players</h1>"));
    std::size_t nTableRows = 0;
    for (std::size_t at = page.find("<tr>"); at != std::string::npos; at = page.find("<tr>", at + 1))
        ++nTableRows;
    EXPECT_EQ(nTableRows, static_cast<std::size_t>(nRows) + 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(LeagueLeadersScreen, TeamTotalsCountClubsAndRetiredLeavesNoFielding)
{
    Choose(IDC_TEAM, LEADERS_TEAM_TOTALS);
    EXPECT_EQ(screen.Label(IDC_FOUND).GetWindowText(), "Teams found: 30");

    Choose(IDC_CATEGORY, LEADERS_FIELDING);
    Choose(IDC_LEVEL, LEADERS_RETIRED);
    // Fielding was the chosen category, so the screen has to drop both the entry and the choice
    // when it turns to retired players, who have only batting and pitching.
    EXPECT_EQ(screen.Combo(IDC_CATEGORY).GetCount(), 2);
    EXPECT_EQ(screen.Combo(IDC_PERIOD).GetWindowText(), "Career");
    EXPECT_FALSE(screen.Item(IDC_TEAM).IsWindowEnabled());
    Choose(IDC_LEVEL, 0);
    EXPECT_EQ(screen.Combo(IDC_CATEGORY).GetCount(), 3);
    EXPECT_TRUE(screen.Item(IDC_TEAM).IsWindowEnabled());
}

TEST_F(LeagueLeadersScreen, FiltersAndSortComeBackOnTheNextVisit)
{
    Choose(IDC_POSITION, POSITION_SHORTSTOP);
    Choose(IDC_CATEGORY, LEADERS_PITCHING);
    // Closing the screen is what stores its filters. The driver has to run so that the closing is
    // finished before the second screen opens and reads them.
    screen.OnOK();
    Driver_Run();

    CLeagueLeaders_Dialog again;
    again.Create();
    Driver_Run();
    EXPECT_EQ(again.Combo(IDC_POSITION).GetCurSel(), POSITION_SHORTSTOP);
    EXPECT_EQ(again.Combo(IDC_CATEGORY).GetCurSel(), LEADERS_PITCHING);
    // The filter must agree with the boxes: a remembered choice that was only displayed wouldn't
    // narrow the list.
    EXPECT_EQ(again.ReadFilter().iPosition, POSITION_SHORTSTOP);
    again.EndDialog(IDOK);
    Driver_Run();
}
