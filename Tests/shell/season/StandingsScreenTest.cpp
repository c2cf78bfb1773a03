// The standings screen over a custom league of one league.
#include "shell/season/StandingsDialog.h"

#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/Standings.h"

#include <gtest/gtest.h>

namespace {

/// Four clubs of one division, all in the one league a custom league of one league has.
class LoneLeagueStandings : public testing::Test {
protected:
    // Builds the season and then an offscreen window. The custom league flag is set in both the
    // game record and the season. Both leagues get names although all four clubs are in the first,
    // so that a test can tell when the league without clubs is printed by mistake.
    void SetUp() override
    {
        Season_Free(&g_season);
        Game_ClearRecord(g_pGame);
        g_pGame->bCustomLeague = true;
        g_season.bCustomLeague = 1;
        g_season.iYear = 2001;
        g_season.num_teams = 4;
        g_season.num_leagues = 1;
        g_season.num_divisions = 1;
        g_season.aSchedule[0][0] = {.iHomeTeam = 0, .iVisitingTeam = 1};
        Text_Copy(g_season.aachLeagueNames[LEAGUE_AMERICAN], "Lone League");
        Text_Copy(g_season.aachLeagueNames[LEAGUE_NATIONAL], "Empty League");
        for (int iTeam = 0; iTeam < 4; iTeam++) {
            TeamRecord& team = g_season.aTeams[iTeam];
            team.iKey = iTeam;
            team.iLeague = LEAGUE_AMERICAN;
            team.iDivision = 0;
            Text_Copy(team.names.achName, Text_Format("Club%d", iTeam));
        }
        // The offscreen interface has to be running before a window can be created in it.
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
    }

    void TearDown() override
    {
        Season_Free(&g_season);
        // This flag lives in the game record, which Season_Free is not given, so it is reset
        // separately for the tests that follow.
        g_pGame->bCustomLeague = false;
    }

    CFrameWnd frame;
};

} // namespace

// Driver_Run lets the pending window work finish before the controls are read. The league button
// must be disabled, since there is no second league with clubs to switch to.
TEST_F(LoneLeagueStandings, TheScreenShowsTheLoneLeaguesClubs)
{
    CStandings_Dialog screen;
    screen.Create();
    Driver_Run();
    EXPECT_EQ(screen.Label(CStandings_Dialog::IDC_LEAGUE_NAME).GetWindowText(), "Lone League");
    EXPECT_FALSE(screen.Item(CStandings_Dialog::IDC_LEAGUE).IsWindowEnabled());
    const std::string shown = screen.GetDlgItem(CStandings_Dialog::IDC_TEXT)->GetWindowText();
    for (int iTeam = 0; iTeam < 4; iTeam++)
        EXPECT_NE(shown.find(Text_Format("Club%d", iTeam)), std::string::npos) << shown;
    // The dialog is a local object, so it is ended and the remaining messages are handled before
    // it goes out of scope.
    screen.EndDialog(IDOK);
    Driver_Run();
}

TEST_F(LoneLeagueStandings, ThePrintoutHoldsOnlyTheLeagueThatHasClubs)
{
    const std::string text = Standings_FormatBothLeagues(false, false, 2001);
    EXPECT_NE(text.find("Lone League"), std::string::npos);
    EXPECT_NE(text.find("Club3"), std::string::npos);
    EXPECT_EQ(text.find("Empty League"), std::string::npos) << text;
}

// The standings are sorted from bound 6 first and from bound 0 afterwards. Club 2, at 5-1 against
// clubs at 0-0, must still be marked as leader once both calls are done.
TEST_F(LoneLeagueStandings, TheLoneLeagueKeepsItsDivisionLeader)
{
    g_season.aTeams[2].nWins = 5;
    g_season.aTeams[2].nLosses = 1;
    Shell_SortStandings(League_GetDivisionBound(6), false, 2001);
    Shell_SortStandings(League_GetDivisionBound(0), false, 2001);
    EXPECT_TRUE(Shell_IsDivisionLeader(2));
    EXPECT_FALSE(Shell_IsDivisionLeader(0));
}

// Two clubs share the name "New York", so their rows switch to the full name while Club2 keeps its
// short one. The first number stays in the same column: 13 letters and 7 blanks, 16 and 4, or 5
// and 15 all make 20 characters. The line break at the start of each pattern ties the name to the
// beginning of its row.
TEST_F(LoneLeagueStandings, TwoClubsOfOneCityInTheLeagueStandByTheirFullNamesInTheirColumns)
{
    const char* apszNicknames[] = {"Mets", "Yankees"};
    for (int iTeam = 0; iTeam < 2; iTeam++) {
        TeamNames& names = g_season.aTeams[iTeam].names;
        Text_Copy(names.achName, "New York");
        Text_Copy(names.achNickname, apszNicknames[iTeam]);
        Text_Copy(names.achFullName, Text_Format("New York %s", apszNicknames[iTeam]));
    }
    const std::string text = Shell_FormatStandings(0, false, 2001);
    for (const char* pszRow :
         {"\nNew York Mets       0   0", "\nNew York Yankees    0   0", "\nClub2               0   0"})
        EXPECT_NE(text.find(pszRow), std::string::npos) << pszRow << " in\n" << text;
}
