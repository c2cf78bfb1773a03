// A custom league put together with the mouse: clubs dragged from the source season into divisions and back.
#include "app/App.h"
#include "app/Shell.h"
#include "app/menus/Menus.h"
#include "base/Text.h"
#include "league/SeasonRecord.h"
#include "league/SeasonResults.h"
#include "platform/ui/Driver.h"
#include "shell/season/CustomLeagueDialog.h"
#include "shell/season/CustomScheduleDialog.h"
#include "shell/season/PlayoffBracketDialog.h"
#include "shell/setup/SeasonSetupDialogs.h"
#include "shell/setup/TeamControlDialogs.h"
#include "support/ScreenSteps.h"
#include "support/SeasonSteps.h"

#include <cstdio>
#include <string>

namespace {

// Looks up the top dialog afresh on each call, so it belongs inside a driver step, at a moment
// when the dialog holding that list is in front. The cast to a reference throws std::bad_cast if
// the control is of another type, instead of handing back a null.
CPlayerListCtrl& List(int iId)
{
    return dynamic_cast<CPlayerListCtrl&>(*Driver_TopDialog()->GetDlgItem(iId));
}

/// Drags the first row of one list into another, below its rows.
void DragFirstRow(int iFromId, int iToId)
{
    // The two ids are copied into the step, so it may run after this function has returned. The
    // lists are looked up inside it, because rows move with each drag and the positions must be
    // those of that moment.
    Driver_Then([=] {
        const CPlayerListCtrl& from = List(iFromId);
        const CPlayerListCtrl& to = List(iToId);
        const CPoint start = from.ClientToFrame(from.GetItemRect(0).Center());
        const CRect target = to.GetClientRect();
        // Both points are turned into frame coordinates by the list they belong to. The drop lands
        // 8 above the lower edge of the target, which is below the rows as long as they do not
        // fill the list.
        Driver_Drag(start, to.ClientToFrame({target.Center().x, target.bottom - 8}));
    });
}

/// One league of two divisions, two clubs each: three dragged into the second and one of them back.
void DragFourClubsIntoTwoDivisions()
{
    using enum CCustomLeague_Dialog::ControlId;
    // The numbers of leagues and divisions are chosen before the drags, which aim at the lists of
    // division 1 and division 2.
    ClickOn("CCustomLeague_Dialog", IDC_ONE_LEAGUE);
    ClickOn("CCustomLeague_Dialog", IDC_TWO_DIVISIONS);
    // Each pass takes whatever is then the first row of the source, so the five passes move five
    // different clubs: two into the first division, three into the second.
    for (const int iDivision :
         {IDC_FIRST_DIVISION_1, IDC_FIRST_DIVISION_1, IDC_FIRST_DIVISION_2, IDC_FIRST_DIVISION_2, IDC_FIRST_DIVISION_2})
        DragFirstRow(IDC_SOURCE, iDivision);
    // Returns the first row of the second division, which leaves 2 + 2 = 4 clubs in the league.
    DragFirstRow(IDC_FIRST_DIVISION_2, IDC_SOURCE);
}

void OpenCustomLeague(CGameApp& app)
{
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    // The condition is also the action: it asks for the menu command and holds once
    // Driver_ChooseMenu returns true, so no separate click follows.
    Await("the main menu", [] { return Driver_ChooseMenu(ID_CUSTOM_LEAGUE); });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
}

// Counts the games on the schedule in which the club takes part, at home or away, whether or not
// they have been played. IsScheduled is asked first, so an empty slot never reaches Involves, and
// each match adds 1 as a bool.
int GamesOf(int iTeam)
{
    int nGames = 0;
    for (const auto& day : g_season.aSchedule)
        for (const ScheduleGame& game : day)
            nGames += game.IsScheduled() && game.Involves(iTeam);
    return nGames;
}

} // namespace

TEST(CustomLeague, ClubsDraggedIntoDivisionsMakeALeagueWithASchedule)
{
    using enum CCustomLeague_Dialog::ControlId;
    CGameApp app;
    OpenCustomLeague(app);
    DragFourClubsIntoTwoDivisions();
    // Looks at the league while its dialog is still open: the drags alone must have updated
    // g_season, before OK is clicked.
    Driver_Then([] {
        EXPECT_EQ(g_season.num_teams, 4);
        // The source offers 30 clubs; with five taken and one returned, 30 - 5 + 1 = 26 remain.
        EXPECT_EQ(List(IDC_SOURCE).GetItemCount(), 26) << "the club dragged back can be chosen again";
        EXPECT_NE(Driver_TopDialog()->Label(IDC_TEAM_COUNT).GetWindowText().find("TEAMS ADDED: 4"), std::string::npos);
    });
    ClickOn("CCustomLeague_Dialog", IDOK);
    ClickOn("CCustomSchedule_Dialog", IDOK);
    ClickOn("CTeamSelCustom_Dialog", CTeamSelCustom_Dialog::IDC_OK);
    Await("the season menu", [] { return Shell_GetMenuState() == MENUSTATE_SEASON; });

    // Stays false if the last step never runs, or runs while the program is already quitting.
    // Without it, a run that ended early would skip the checks below and still pass.
    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        const int nGames = GamesOf(0);
        EXPECT_EQ(nGames, g_season.options.nGames) << "club 0 plays the whole schedule";
        EXPECT_GT(nGames, 0);
        EXPECT_EQ(g_season.num_leagues, 1);
        EXPECT_EQ(g_season.num_divisions, 2);
        const char* apszExpected[] = {"Baltimore Orioles", "Boston Red Sox", "Toronto Blue Jays",
                                      "Tampa Bay Devil Rays"};
        // Clubs lie in g_season by division and then in the order they were dropped: slots 0 and 1
        // are division 0, slots 2 and 3 division 1. The club that was dragged back leaves no gap.
        for (int iSlot = 0; iSlot < 4; iSlot++) {
            EXPECT_EQ(Text_View(g_season.aTeams[iSlot].names.achFullName), apszExpected[iSlot]) << iSlot;
            EXPECT_EQ(g_season.aTeams[iSlot].iDivision, iSlot < 2 ? 0 : 1);
        }
        // The slot after the last club must be empty, so nothing remains of the fifth club.
        EXPECT_EQ(g_season.aTeams[4].iKey, NO_TEAM);
        // Ends app.Run() below, so that the test can go on to check the exit code.
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

TEST(CustomLeague, AShortSeasonOfFourClubsPlaysThroughItsPlayoffsToAChampion)
{
    CGameApp app;
    OpenCustomLeague(app);
    DragFourClubsIntoTwoDivisions();
    ClickOn("CCustomLeague_Dialog", IDOK);

    // The shortest schedule the screen offers, and single games in both playoff rounds.
    int nShortest = 0;
    Await("the schedule", [] { return IsUp("CCustomSchedule_Dialog"); });
    // Captures nShortest by reference. It is a local of the test body, which outlives app.Run(),
    // so later steps can read what this one stores.
    Driver_Then([&] {
        CDialog& schedule = *Driver_TopDialog();
        const std::string range = schedule.Label(CCustomSchedule_Dialog::IDC_RANGE).GetWindowText();
        // sscanf returns 1 once the number after the bracket is read: a text such as "(12 - 80)"
        // stores 12.
        ASSERT_EQ(std::sscanf(range.c_str(), "(%d -", &nShortest), 1) << range;
        ASSERT_GT(nShortest, 0);
        Driver_Click(schedule.Item(CCustomSchedule_Dialog::IDC_LENGTH));
    });
    // A step of its own, because the number to type is known only once the step before has read
    // it. Selecting the old text first makes the typed digits replace it instead of joining it.
    Driver_Then([&] {
        Driver_TopDialog()->Edit(CCustomSchedule_Dialog::IDC_LENGTH).SelectAll();
        Driver_Type(std::to_string(nShortest));
    });
    // Leaves the length field before the round lists are touched.
    Driver_Then([] { Driver_PressKey(VK_TAB); });
    for (const int iRound : {CCustomSchedule_Dialog::IDC_SECOND_ROUND, CCustomSchedule_Dialog::IDC_FINAL_ROUND})
        Driver_Then([=] { Driver_Choose(Driver_TopDialog()->Combo(iRound), 0); });
    ClickOn("CCustomSchedule_Dialog", IDOK);
    ClickOn("CTeamSelCustom_Dialog", CTeamSelCustom_Dialog::IDC_OK);
    // The calendar is asked for only when the season menu is up, since && stops at the first
    // false.
    Await("the season menu", [] { return Shell_GetMenuState() == MENUSTATE_SEASON && Driver_ChooseMenu(ID_CALENDAR); });
    std::string lastScreen;
    QuickSimToThePlayoffs(lastScreen);

    ClickOn("CCalendar_Dialog", CCalendar_Dialog::IDC_QUICK_SIM_PLAYOFFS);
    ClickOn("CPlayoffBracket_Dialog", CPlayoffBracket_Dialog::IDC_SIM_ALL);
    ClickOn("CMessage_Dialog", IDYES);
    // The season's end is announced once the final has its winner.
    Await("the end of the season",
          [] { return g_season.aSeries[FINAL_SERIES].iWinner != NO_TEAM && IsUp("CMessage_Dialog"); });
    ClickOn("CMessage_Dialog", IDOK);
    ClickOn("CPlayoffBracket_Dialog", IDOK);
    Await("the season menu again", [] { return Shell_GetMenuState() == MENUSTATE_SEASON && IsUp("CMenu_Dialog"); });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        EXPECT_TRUE(Season_PlayoffsFinished());
        // A tie for a place in the playoffs is broken by one more game, so a club may have played more.
        int nWins = 0;
        int nLosses = 0;
        for (int iTeam = 0; iTeam < 4; iTeam++) {
            const TeamRecord& club = g_season.aTeams[iTeam];
            // At least, not exactly, the shortest length, for the reason given above.
            EXPECT_GE(GamesOf(iTeam), nShortest) << iTeam;
            EXPECT_EQ(club.nWins + club.nLosses, GamesOf(iTeam)) << "every game is played, club " << iTeam;
            nWins += club.nWins;
            nLosses += club.nLosses;
        }
        // A game gives one club a win and another a loss, and these four clubs play only each
        // other, so the totals must agree.
        EXPECT_EQ(nWins, nLosses);
        const PlayoffSeries& final = g_season.aSeries[FINAL_SERIES];
        EXPECT_EQ(final.iPattern, 1);
        EXPECT_TRUE(final.iWinner >= 0 && final.iWinner < 4) << final.iWinner;
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    // Prints the text that QuickSimToThePlayoffs was given to fill, as a hint to where a run
    // stopped.
    EXPECT_TRUE(bArrived) << lastScreen;
}
