// Stand-alone playoffs as a newcomer plays them: set up from the main menu, drawn, and simulated to a champion.
#include "app/App.h"
#include "app/Shell.h"
#include "app/menus/Menus.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Driver.h"
#include "shell/season/PlayoffBracketDialog.h"
#include "shell/setup/SeasonSetupDialogs.h"
#include "support/ScreenSteps.h"

TEST(NewPlayoffs, FromTheMainMenuThroughTheDrawToAChampion)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_PLAYOFFS); });
    Await("the playoff options", [] { return IsUp("CPlayoffOptions_Dialog"); });
    Driver_Then([] {
        // Two clubs and a single game keep the simulated series short.
        CDialog* pOptions = Driver_TopDialog();
        pOptions->Combo(CPlayoffOptions_Dialog::IDC_TEAMS).SetCurSel(0);
        pOptions->Combo(CPlayoffOptions_Dialog::IDC_HUMAN_TEAMS).SetCurSel(0);
        pOptions->Combo(CPlayoffOptions_Dialog::IDC_FINAL_ROUND).SetCurSel(0);
    });
    ClickOn("CPlayoffOptions_Dialog", IDOK);
    ClickOn("CTeamSelPlayoffs_Dialog", IDOK);
    Await("the playoffs menu",
          [] { return Shell_GetMenuState() == MENUSTATE_PLAYOFFS && Driver_ChooseMenu(ID_BRACKET); });
    ClickOn("CPlayoffBracket_Dialog", CPlayoffBracket_Dialog::IDC_SIM_ALL);
    ClickOn("CMessage_Dialog", IDYES);
    Await("the champion", [] { return g_season.aSeries[FINAL_SERIES].iWinner != NO_TEAM; });
    ClickOn("CPlayoffBracket_Dialog", IDOK);

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        EXPECT_EQ(g_season.aSeries[FINAL_SERIES].iPattern, 1);
        for (int iSeries = 0; iSeries < FINAL_SERIES; iSeries++)
            EXPECT_EQ(g_season.aSeries[iSeries].iStatus, SERIES_UNUSED) << iSeries;
        EXPECT_TRUE(g_season.aSeries[FINAL_SERIES].aDays[0].IsPlayed());
        EXPECT_EQ(Season_CountHumanTeams(), 1);
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}
