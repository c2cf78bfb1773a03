/*
 * Checks how a club passes between a person and the computer, and how the pickers for it number
 * and place their boxes. The TeamControl tests call Shell_SetTeamControl directly, then read the
 * club's iManagedBy and the messages that the fixture caught and answered with OK. The picker
 * tests need no window, as they only compare control ids, while the last test opens the custom
 * picker offscreen and counts its boxes by position.
 */
#include "league/SeasonSlot.h"
#include "league/SmallLeague.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/setup/TeamControlDialogs.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class TeamControl : public SmallLeague {
protected:
    void SetUp() override
    {
        SmallLeague::SetUp();
        Ui_SetMessageAnswerer([this](std::string_view text, MessageButtons) {
            messages.emplace_back(text);
            return IDOK;
        });
    }

    // The answerer holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override { Ui_SetMessageAnswerer(nullptr); }

    /// Leaves the club `nKept` of its players that are not Rookie-A, all of them position players but five.
    void ShrinkOrganisation(int iTeam, int nKept)
    {
        TeamRecord& team = g_season.aTeams[iTeam];
        int nPitchers = 0, nOthers = 0;
        // The loop variable is a reference to the roster's own pointer, so setting it to null
        // below empties that place in the roster.
        for (PlayerRecord*& pPlayer : team.apRoster) {
            if (!pPlayer)
                continue;
            const bool bPitcher = Player_IsPitcher(pPlayer);
            // Pitchers and the others have separate quotas: for 24 kept players these are 5 and
            // 19, for 25 they are 5 and 20. Whoever comes first in the roster is kept.
            const bool bKept = pPlayer->iLevel != LEVEL_ROOKIE && (bPitcher ? nPitchers < 5 : nOthers < nKept - 5);
            if (bKept)
                ++(bPitcher ? nPitchers : nOthers);
            else
                pPlayer = nullptr;
        }
    }

    std::vector<std::string> messages;
};

} // namespace

TEST_F(TeamControl, OutsideTheSeasonTheBoxDecidesAlone)
{
    club.iManagedBy = MANAGED_BY_HUMAN;
    ShrinkOrganisation(0, 3);
    Shell_SetTeamControl(TEAMCONTROL_SEASON_START, 0, false);
    EXPECT_EQ(club.iManagedBy, MANAGED_BY_COMPUTER);
    Shell_SetTeamControl(TEAMCONTROL_FANTASY_DRAFT, 1, true);
    EXPECT_EQ(g_season.aTeams[1].iManagedBy, MANAGED_BY_HUMAN);
    EXPECT_TRUE(messages.empty());
}

TEST_F(TeamControl, DuringTheSeasonAClubIsGivenUpOnlyWithTwentyFivePlayers)
{
    // One club on each side of the limit: club 0 with 24 players is refused, club 1 with 25 is let
    // go, so exactly one message is expected.
    for (const auto& [iTeam, nKept] : {std::pair{0, 24}, {1, 25}}) {
        g_season.aTeams[iTeam].iManagedBy = MANAGED_BY_HUMAN;
        ShrinkOrganisation(iTeam, nKept);
        Shell_SetTeamControl(TEAMCONTROL_GENERAL_MANAGER, iTeam, false);
    }
    EXPECT_EQ(g_season.aTeams[0].iManagedBy, MANAGED_BY_HUMAN);
    EXPECT_EQ(g_season.aTeams[1].iManagedBy, MANAGED_BY_COMPUTER);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("Cannot give up control for this team:\n\n")) << messages[0];
    EXPECT_EQ(Team_GetPlayers(&g_season.aTeams[1], LEVEL_MAJORS).size(), 25u) << "the computer reorganises it";
}

TEST(TeamControlPickers, EveryBoxHasItsOwnIdApartFromTheOtherControls)
{
    using Custom = CTeamSelCustom_Dialog;
    // The set starts with the other controls' ids, so an insert fails when a box repeats one of
    // them or an earlier box.
    std::set<int> ids = {Custom::IDC_INFO,         Custom::IDC_MAIN_MENU, Custom::IDC_OK,
                         Custom::IDC_SELECT_ALL,   Custom::IDC_CLEAR_ALL, Custom::IDC_FIRST_LEAGUE,
                         Custom::IDC_SECOND_LEAGUE};
    for (int iColumn = 0; iColumn < 2; iColumn++)
        for (int iRow = 0; iRow < Custom::BOXES_PER_LEAGUE; iRow++)
            EXPECT_TRUE(ids.insert(Custom::BoxId(iColumn, iRow)).second) << iColumn << " " << iRow;
    EXPECT_EQ(Custom::BoxId(0, 0), 1538);
    // The id rises by 31 over 29 rows, so the numbering has gaps and an id can't be had by adding
    // the row to the first one.
    EXPECT_EQ(Custom::BoxId(0, 29), 1569);
    EXPECT_EQ(Custom::BoxId(1, 9), 1579);
    EXPECT_EQ(Custom::BoxId(1, 10), 1581) << "1580 is not a box";

    using Standard = CTeamSelSeason_Dialog;
    std::set<int> standard = {Standard::IDC_SELECT_ALL, Standard::IDC_CLEAR_ALL, Standard::IDC_OK,
                              Standard::IDC_MAIN_MENU, Standard::IDC_INFO};
    for (const int iBox : Standard::BOXES)
        EXPECT_TRUE(standard.insert(iBox).second) << iBox;
}

TEST(TeamControlScreen, EachLeagueSharesItsTwoColumnsEvenly)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
    Ui_StartOffscreen();
    CFrameWnd frame;
    frame.Create("Test");
    frame.Show();
    CTeamSelCustom_Dialog screen(TEAMCONTROL_SEASON_START);
    screen.Create();
    Driver_Run();
    const TeamControlColumns columns = Shell_GetTeamControlColumns();
    // The standard league: fourteen clubs in the first, sixteen in the second.
    const std::size_t anExpected[2][2] = {{7, 7}, {8, 8}};
    for (int iLeague = 0; iLeague < 2; ++iLeague) {
        ASSERT_EQ(columns.aTeams[iLeague].size(), anExpected[iLeague][0] + anExpected[iLeague][1]);
        // Counts boxes by their left edge. The map sorts its keys, so its first entry is the left
        // column and its last the right one: 14 clubs give 7 and 7.
        std::map<int, std::size_t> boxesAt;
        for (std::size_t iRow = 0; iRow < columns.aTeams[iLeague].size(); ++iRow) {
            const CWnd& box = screen.Item(CTeamSelCustom_Dialog::BoxId(iLeague, static_cast<int>(iRow)));
            EXPECT_TRUE(box.IsWindowVisible());
            ++boxesAt[box.GetWindowRect().left];
        }
        ASSERT_EQ(boxesAt.size(), 2u) << "league " << iLeague;
        EXPECT_EQ(boxesAt.begin()->second, anExpected[iLeague][0]) << "league " << iLeague;
        EXPECT_EQ(boxesAt.rbegin()->second, anExpected[iLeague][1]) << "league " << iLeague;
    }
    EXPECT_EQ(Driver_FindLayoutFaults(screen), std::vector<std::string>{});
    // Closes the screen and lets the messages run while both it and the frame, which are locals,
    // still exist.
    screen.EndDialog(IDOK);
    Driver_Run();
}
