// A custom league put together with the mouse: clubs dragged from the source season into divisions and back.
#include "app/App.h"
#include "app/Shell.h"
#include "app/menus/Menus.h"
#include "base/Text.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Driver.h"
#include "shell/season/CustomLeagueDialog.h"
#include "shell/season/CustomScheduleDialog.h"
#include "shell/setup/SeasonSetupDialogs.h"
#include "shell/setup/TeamControlDialogs.h"
#include "support/ScreenSteps.h"

namespace {

CPlayerListCtrl& List(int iId)
{
    return dynamic_cast<CPlayerListCtrl&>(*Driver_TopDialog()->GetDlgItem(iId));
}

/// Drags the first row of one list into another, below its rows.
void DragFirstRow(int iFromId, int iToId)
{
    Driver_Then([=] {
        const CPlayerListCtrl& from = List(iFromId);
        const CPlayerListCtrl& to = List(iToId);
        const CPoint start = from.ClientToFrame(from.GetItemRect(0).Center());
        const CRect target = to.GetClientRect();
        Driver_Drag(start, to.ClientToFrame({target.Center().x, target.bottom - 8}));
    });
}

} // namespace

TEST(CustomLeague, ClubsDraggedIntoDivisionsMakeALeagueWithASchedule)
{
    using enum CCustomLeague_Dialog::ControlId;
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_CUSTOM_LEAGUE); });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    ClickOn("CCustomLeague_Dialog", IDC_ONE_LEAGUE);
    ClickOn("CCustomLeague_Dialog", IDC_TWO_DIVISIONS);
    for (const int iDivision :
         {IDC_FIRST_DIVISION_1, IDC_FIRST_DIVISION_1, IDC_FIRST_DIVISION_2, IDC_FIRST_DIVISION_2, IDC_FIRST_DIVISION_2})
        DragFirstRow(IDC_SOURCE, iDivision);
    DragFirstRow(IDC_FIRST_DIVISION_2, IDC_SOURCE);
    Driver_Then([] {
        EXPECT_EQ(g_season.num_teams, 4);
        EXPECT_EQ(List(IDC_SOURCE).GetItemCount(), 26) << "the club dragged back can be chosen again";
        EXPECT_NE(Driver_TopDialog()->Label(IDC_TEAM_COUNT).GetWindowText().find("TEAMS ADDED: 4"), std::string::npos);
    });
    ClickOn("CCustomLeague_Dialog", IDOK);
    ClickOn("CCustomSchedule_Dialog", IDOK);
    ClickOn("CTeamSelCustom_Dialog", CTeamSelCustom_Dialog::IDC_OK);
    Await("the season menu", [] { return Shell_GetMenuState() == MENUSTATE_SEASON; });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        int nGames = 0;
        for (const auto& day : g_season.aSchedule)
            for (const ScheduleGame& game : day)
                nGames += game.IsScheduled() && game.Involves(0);
        EXPECT_EQ(nGames, g_season.options.nGames) << "club 0 plays the whole schedule";
        EXPECT_GT(nGames, 0);
        EXPECT_EQ(g_season.num_leagues, 1);
        EXPECT_EQ(g_season.num_divisions, 2);
        const char* apszExpected[] = {"Baltimore Orioles", "Boston Red Sox", "Toronto Blue Jays",
                                      "Tampa Bay Devil Rays"};
        for (int iSlot = 0; iSlot < 4; iSlot++) {
            EXPECT_EQ(Text_View(g_season.aTeams[iSlot].names.achFullName), apszExpected[iSlot]) << iSlot;
            EXPECT_EQ(g_season.aTeams[iSlot].iDivision, iSlot < 2 ? 0 : 1);
        }
        EXPECT_EQ(g_season.aTeams[4].iKey, NO_TEAM);
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}
