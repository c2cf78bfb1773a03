// A season started as a newcomer starts it: the rules, a full schedule, and the club he controls.
#include "app/App.h"
#include "app/Shell.h"
#include "app/menus/Menus.h"
#include "field/park/StadiumTable.h"
#include "league/GameDay.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/season/DraftingDialog.h"
#include "shell/setup/SeasonSetupDialogs.h"
#include "shell/setup/TeamControlDialogs.h"
#include "support/ScreenSteps.h"

#include <string_view>

TEST(NewSeason, AFullSeasonIsScheduledAndThePersonsClubChosen)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_SEASON); });
    // Suspensions are a rule like the others, on at first; the newcomer turns them off.
    Await("the season options", [] { return IsUp("CSeasonOptions_Dialog"); });
    Driver_Then([] {
        // The loop has no upper bound. It ends at the box with the wanted caption, or at the first
        // id without a control, where the ASSERT leaves the step. Going by caption keeps the test
        // free of the switches' order.
        for (int iId = CSeasonOptions_Dialog::IDC_FIRST_SWITCH;; iId++) {
            CWnd* pBox = Driver_TopDialog()->GetDlgItem(iId);
            ASSERT_NE(pBox, nullptr) << "no SUSPENSIONS box";
            if (pBox->GetWindowText() == "SUSPENSIONS") {
                EXPECT_TRUE(Driver_TopDialog()->Button(iId).GetCheck());
                Driver_Click(*pBox);
                break;
            }
        }
    });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    // The box's place in the table is the club's number: box 17 gives team 17, which is checked
    // below.
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::BOXES[17]);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::IDC_OK);
    Await("the season menu", [] { return Shell_GetMenuState() == MENUSTATE_SEASON; });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        EXPECT_EQ(g_season.options.nGames, 162);
        // The box says that suspensions are on, while the record stores the opposite. Clearing the
        // box therefore gives 1.
        EXPECT_EQ(g_season.options.bNoSuspensions, 1);
        EXPECT_EQ(g_season.options.settings.bInjuries, 1);
        EXPECT_EQ(Season_GetFirstHumanTeam(), 17);
        EXPECT_EQ(Season_CountHumanTeams(), 1);
        // Every club is counted separately, so a surplus for one cannot hide a lack for another. A
        // scheduled game of clubs 3 and 17 adds one in the pass for 3 and one in the pass for 17,
        // and nothing in the others.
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

TEST(NewSeason, TheFantasyDraftWaitsForThePersonWithoutAWaitCursor)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_SEASON); });
    // Switches the draft on, which brings the drafting dialog after the choice of clubs.
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_DRAFT);
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::BOXES[17]);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::IDC_OK);
    // Clicked before the start, so that the pace is already set when the first picks are made.
    ClickOn("CDrafting_Dialog", CDrafting_Dialog::IDC_PACE);
    ClickOn("CDrafting_Dialog", CDrafting_Dialog::IDC_START);
    // The draft button is enabled only when it is the person's turn. The dialog is tested first,
    // since the button can be looked up only there.
    Await("the person's pick", [] {
        return IsUp("CDrafting_Dialog") &&
               Driver_TopDialog()->GetDlgItem(CDrafting_Dialog::IDC_DRAFT_PLAYER)->IsWindowEnabled();
    });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        // While the draft waits for the person, he has to be able to use the mouse, so the wait
        // cursor of the other clubs' picks must have gone.
        EXPECT_FALSE(Ui_IsWaitCursorShown());
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

TEST(NewSeason, ThePersonsSeasonOpensInHisClubsHomePark)
{
    // Used both as the index of the box and as the expected team number.
    constexpr int DETROIT = 7;
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_SEASON); });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::BOXES[DETROIT]);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::IDC_OK);
    Await("the season menu", [] { return Shell_GetMenuState() == MENUSTATE_SEASON; });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        // The park is worth comparing only if the person controls this club, so the club is
        // checked first.
        ASSERT_EQ(Season_GetFirstHumanTeam(), DETROIT);
        // Not the old park of the table row that bears the club's number.
        EXPECT_EQ(std::string_view(Stadium_GetInfo(g_iStadium).pszName), "Comerica Park");
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}
