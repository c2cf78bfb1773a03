// A season run from its calendar as a newcomer runs it: to the end of the regular season with the window alive, and
// on into the playoffs.
#include "app/App.h"
#include "app/Shell.h"
#include "app/menus/Menus.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Driver.h"
#include "shell/lineups/Standings.h"
#include "shell/season/CalendarDialog.h"
#include "shell/season/SeasonDriver.h"
#include "shell/setup/SeasonSetupDialogs.h"
#include "shell/setup/TeamControlDialogs.h"
#include "support/ScreenSteps.h"

#include <algorithm>
#include <string>

TEST(SeasonCalendar, QuickSimToThePlayoffsEndsTheRegularSeason)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_SEASON); });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::BOXES[3]);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::IDC_OK);
    Await("the season menu", [] { return Shell_GetMenuState() == MENUSTATE_SEASON && Driver_ChooseMenu(ID_CALENDAR); });

    // Without interruptions the only questions are the run's own, and the computer mends the person's lineups.
    Driver_Then([] { std::ranges::fill(g_season.options.abInterrupt, 0); });
    std::string lastScreen;
    Await("the end of the regular season", [&lastScreen] {
        CDialog* pTop = Driver_TopDialog();
        lastScreen = pTop ? Driver_ClassName(*pTop) + " day " + std::to_string(g_season.cur_day) : "none";
        if (IsUp("CMessage_Dialog")) {
            const CWnd* pYes = pTop->GetDlgItem(IDYES);
            Driver_Click(pYes ? *pYes : *pTop->GetDlgItem(IDOK));
            return false;
        }
        if (!IsUp("CCalendar_Dialog") || calendar_busy) {
            return false;
        }
        const std::string caption = pTop->GetDlgItem(CCalendar_Dialog::IDC_QUICK_SIM_PLAYOFFS)->GetWindowText();
        if (caption == "QuickSIM to Playoffs") {
            Driver_Click(*pTop->GetDlgItem(CCalendar_Dialog::IDC_QUICK_SIM_PLAYOFFS));
        }
        return season_over && caption == "Playoffs";
    });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        EXPECT_TRUE(season_over) << "day " << g_season.cur_day << ", " << Driver_ClassName(*Driver_TopDialog());
        const TeamRecord& club = g_season.aTeams[3];
        EXPECT_GE(club.nWins + club.nLosses, 162);
        EXPECT_TRUE(Season_PlayoffsSeeded(&g_season));
        EXPECT_FALSE(Driver_TopDialog()->GetDlgItem(CCalendar_Dialog::IDC_QUICK_SIM_GAME)->IsWindowEnabled());
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived) << lastScreen;
}
