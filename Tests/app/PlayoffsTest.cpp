// Stand-alone playoffs as a newcomer plays them: set up from the main menu, drawn, and simulated to a champion.
#include "app/App.h"
#include "app/GameEngine.h"
#include "app/Shell.h"
#include "app/menus/Menus.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Driver.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/MenuPage.h"
#include "shell/lineups/LineUpDialog.h"
#include "shell/season/BoxScoreDialog.h"
#include "shell/season/PlayoffBracketDialog.h"
#include "shell/setup/GameOptionsDialog.h"
#include "shell/setup/SeasonSetupDialogs.h"
#include "shell/setup/TeamSelectionDialog.h"
#include "support/GameSteps.h"
#include "support/ScreenSteps.h"

namespace {

/// Two clubs, the newcomer's first, in a final of one game.
void SetUpOneGameFinal(CGameApp& app)
{
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_PLAYOFFS); });
    Await("the playoff options", [] { return IsUp("CPlayoffOptions_Dialog"); });
    Driver_Then([] {
        // Two clubs and a single game keep the simulated series short.
        CDialog* pOptions = Driver_TopDialog();
        // These are places in the lists, not numbers of clubs. Entry 0 of the first list means two
        // clubs; the last test takes entry 2 for eight.
        pOptions->Combo(CPlayoffOptions_Dialog::IDC_TEAMS).SetCurSel(0);
        pOptions->Combo(CPlayoffOptions_Dialog::IDC_HUMAN_TEAMS).SetCurSel(0);
        pOptions->Combo(CPlayoffOptions_Dialog::IDC_FINAL_ROUND).SetCurSel(0);
    });
    ClickOn("CPlayoffOptions_Dialog", IDOK);
    ClickOn("CTeamSelPlayoffs_Dialog", IDOK);
    // The menu state is tested first, so the bracket is chosen only from the playoffs menu. That
    // choice opens the bracket, and each caller therefore starts with the bracket dialog on its
    // way up.
    Await("the playoffs menu",
          [] { return Shell_GetMenuState() == MENUSTATE_PLAYOFFS && Driver_ChooseMenu(ID_BRACKET); });
}

} // namespace

TEST(NewPlayoffs, FromTheMainMenuThroughTheDrawToAChampion)
{
    CGameApp app;
    SetUpOneGameFinal(app);
    ClickOn("CPlayoffBracket_Dialog", CPlayoffBracket_Dialog::IDC_SIM_ALL);
    ClickOn("CMessage_Dialog", IDYES);
    // The winner is NO_TEAM until the series is decided, so this waits for the simulation and not
    // merely for the dialog.
    Await("the champion", [] { return g_season.aSeries[FINAL_SERIES].iWinner != NO_TEAM; });
    ClickOn("CPlayoffBracket_Dialog", IDOK);

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        EXPECT_EQ(g_season.aSeries[FINAL_SERIES].iPattern, 1);
        // With two clubs there is no earlier round: all series before the final must stay unused.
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

TEST(NewPlayoffs, BothClubsOfASimulatedSeriesLiveThroughItsDays)
{
    CGameApp app;
    SetUpOneGameFinal(app);
    // A minor-leaguer of each finalist is hurt for five days; the one game of the final is one day for both.
    PlayerRecord* apHurt[2] = {};
    // The clubs of the final are read from the bracket's series in the next step, so the bracket
    // has to be up before the injuries are set.
    Await("the bracket", [] { return IsUp("CPlayoffBracket_Dialog"); });
    Driver_Then([&] {
        const ScheduleGame& first = g_season.aSeries[FINAL_SERIES].aDays[0];
        const int aiTeams[2] = {first.iHomeTeam, first.iVisitingTeam};
        for (int i = 0; i < 2; i++) {
            ASSERT_GE(aiTeams[i], 0);
            // Takes the first player below the majors and keeps him, since later ones are skipped
            // once the place is filled. Empty roster places are passed over.
            for (PlayerRecord* pPlayer : g_season.aTeams[aiTeams[i]].apRoster)
                if (pPlayer && pPlayer->iLevel != LEVEL_MAJORS && !apHurt[i])
                    apHurt[i] = pPlayer;
            ASSERT_NE(apHurt[i], nullptr) << aiTeams[i];
            apHurt[i]->nInjuryDays = 5;
        }
        // One club is the person's and the other is not, so the test covers both kinds of
        // management and not the same one twice.
        EXPECT_NE(g_season.aTeams[aiTeams[0]].iManagedBy, g_season.aTeams[aiTeams[1]].iManagedBy);
    });
    ClickOn("CPlayoffBracket_Dialog", CPlayoffBracket_Dialog::IDC_SIM_ALL);
    ClickOn("CMessage_Dialog", IDYES);
    Await("the champion", [] { return g_season.aSeries[FINAL_SERIES].iWinner != NO_TEAM; });
    Driver_Then([&] {
        for (const PlayerRecord* pPlayer : apHurt) {
            // A place stays null if the step that fills it broke off early, and it is then skipped
            // here.
            if (pPlayer) {
                // One day has passed: 5 - 1 = 4. A 5 would mean that the day never reached this
                // club, and a 3 that it was counted twice.
                EXPECT_EQ(pPlayer->nInjuryDays, 4) << pPlayer->achLastName;
            }
        }
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
}

TEST(NewPlayoffs, AFinalPlayedIn3DGoesIntoTheBracket)
{
    CGameApp app;
    SetUpOneGameFinal(app);
    // Selects the first game of the final, which the play button then starts.
    ClickOn("CPlayoffBracket_Dialog", CPlayoffBracket_Dialog::SERIES_BUTTONS[FINAL_SERIES][0]);
    ClickOn("CPlayoffBracket_Dialog", CPlayoffBracket_Dialog::IDC_PLAY_GAME);
    ClickOn("CGameOptions_Dialog", CGameOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelection_Dialog", CTeamSelection_Dialog::IDC_OK);
    ClickOn("CLineUp_Dialog", CLineUp_Dialog::IDC_PLAY_BALL);
    Await("the game", [] { return g_app.iState == APPSTATE_GAME; });
    PlayOneComputerInningToTheEnd();
    ClickOn("CBoxScore_Dialog", IDOK);
    // The engine must have stopped as well, so that the result is already in the series when the
    // next step reads it.
    Await("the playoffs menu", [] { return !GameEngine_IsRunning() && Shell_GetMenuState() == MENUSTATE_PLAYOFFS; });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        const PlayoffSeries& final = g_season.aSeries[FINAL_SERIES];
        EXPECT_TRUE(final.aDays[0].IsPlayed());
        EXPECT_EQ(final.iStatus, SERIES_FINISHED);
        // In a series of one game, the winner of that game is the champion.
        EXPECT_EQ(final.iWinner, final.aDays[0].Winner());
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

TEST(NewPlayoffs, TheBracketPlaysTheClubsThePlayoffTeamsPageShowed)
{
    // Eight clubs, one a person's, the other seven drawn when OK is pressed; the page closes on the last draw.
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_PLAYOFFS); });
    Await("the playoff options", [] { return IsUp("CPlayoffOptions_Dialog"); });
    Driver_Then([] {
        CDialog* pOptions = Driver_TopDialog();
        // Entry 2 means eight clubs, and entry 0 of the next list one person among them.
        pOptions->Combo(CPlayoffOptions_Dialog::IDC_TEAMS).SetCurSel(2);
        pOptions->Combo(CPlayoffOptions_Dialog::IDC_HUMAN_TEAMS).SetCurSel(0);
    });
    ClickOn("CPlayoffOptions_Dialog", IDOK);
    ClickOn("CTeamSelPlayoffs_Dialog", IDOK);
    // What the page shows whenever it lets the screen catch up, the last time before it closes.
    std::vector<int> shown;
    Await("the playoffs menu", [&] {
        if (IsUp("CTeamSelPlayoffs_Dialog")) {
            // Built afresh at each look while the page is up. Once the page has closed, the list
            // is left alone and keeps what was last shown.
            shown.clear();
            for (const auto& slot : CTeamSelPlayoffs_Dialog::SLOT_COMBOS) {
                const CComboBox& team = Driver_TopDialog()->Combo(slot[0]);
                // A negative selection means that the place is still empty. Otherwise the club's
                // number comes from the item's data, because the place in the list need not be the
                // same number.
                shown.push_back(team.GetCurSel() < 0 ? NO_TEAM : static_cast<int>(team.GetItemData(team.GetCurSel())));
            }
        }
        return Shell_GetMenuState() == MENUSTATE_PLAYOFFS && Driver_ChooseMenu(ID_BRACKET);
    });
    Await("the bracket", [] { return IsUp("CPlayoffBracket_Dialog"); });
    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        // The places below reach up to index 7, so all eight must have been recorded before they
        // are used.
        ASSERT_EQ(shown.size(), 8u);
        // The first round: places 1 and 5, 3 and 7, 2 and 6, 4 and 8.
        const int aaiPlaces[4][2] = {{0, 4}, {2, 6}, {1, 5}, {3, 7}};
        // Each pair gives the home club and then the visitors. For series 1 the pair is {2, 6}:
        // the club shown in the third place is at home to the one in the seventh.
        for (int iSeries = 0; iSeries < 4; iSeries++) {
            const ScheduleGame& first = g_season.aSeries[iSeries].aDays[0];
            EXPECT_EQ(first.iHomeTeam, shown[aaiPlaces[iSeries][0]]) << "series " << iSeries;
            EXPECT_EQ(first.iVisitingTeam, shown[aaiPlaces[iSeries][1]]) << "series " << iSeries;
        }
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}
