// A season started as a newcomer starts it: the rules, a full schedule, and the club he controls.
#include "app/App.h"
#include "app/Shell.h"
#include "app/menus/Menus.h"
#include "league/SeasonRecord.h"
#include "platform/Clock.h"
#include "platform/ui/Driver.h"
#include "shell/setup/SeasonSetupDialogs.h"
#include "shell/setup/TeamControlDialogs.h"

#include <gtest/gtest.h>

namespace {

constexpr int PATIENCE_MS = 60000;

void Await(const char* pszWhat, std::function<bool()> condition)
{
    Driver_Until([=, start = Clock_Milliseconds()] {
        if (Clock_Milliseconds() - start > PATIENCE_MS) {
            ADD_FAILURE() << "never came: " << pszWhat;
            Ui_PostQuit();
        }
        return Ui_IsQuitting() || condition();
    });
}

bool IsUp(const char* pszScreen)
{
    return Driver_TopDialog() && Driver_ClassName(*Driver_TopDialog()) == pszScreen;
}

void ClickOn(const char* pszScreen, int iButton)
{
    Await(pszScreen, [=] { return IsUp(pszScreen); });
    Driver_Then([=] {
        if (Ui_IsQuitting())
            return;
        EXPECT_EQ(Driver_FindLayoutFaults(*Driver_TopDialog()), std::vector<std::string>{}) << pszScreen;
        Driver_Click(*Driver_TopDialog()->GetDlgItem(iButton));
    });
}

} // namespace

TEST(NewSeason, AFullSeasonIsScheduledAndThePersonsClubChosen)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_SEASON); });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::BOXES[17]);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::IDC_OK);
    Await("the season menu", [] { return Shell_GetMenuState() == MENUSTATE_SEASON; });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        EXPECT_EQ(g_season.options.nGames, 162);
        EXPECT_EQ(Season_GetFirstHumanTeam(), 17);
        EXPECT_EQ(Season_CountHumanTeams(), 1);
        for (int iTeam = 0; iTeam < NUM_CLUBS; iTeam++) {
            int nGames = 0;
            for (const auto& day : g_season.aSchedule)
                for (const ScheduleGame& game : day)
                    nGames += game.IsScheduled() && game.Involves(iTeam);
            EXPECT_EQ(nGames, 162) << "team " << iTeam;
        }
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}
