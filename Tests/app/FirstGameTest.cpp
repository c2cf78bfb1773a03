// A newcomer's road through the real program, with real mouse and key events.
#include "app/App.h"
#include "app/Attract.h"
#include "app/GameEngine.h"
#include "app/menus/Menus.h"
#include "base/File.h"
#include "game/Dugout.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/Manager.h"
#include "league/GameRecord.h"
#include "platform/Clock.h"
#include "platform/ui/Driver.h"
#include "presentation/camera/Camera.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/MenuPage.h"
#include "presentation/replay/Replay.h"
#include "shell/lineups/LineUpDialog.h"
#include "shell/season/BoxScoreDialog.h"
#include "shell/season/PostGameHilitesDialog.h"
#include "shell/setup/AboutDialog.h"
#include "shell/setup/GameOptionsDialog.h"
#include "shell/setup/TeamSelectionDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int PATIENCE_MS = 90000;

/// Gives up by quitting, so that a broken road fails instead of hanging.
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

void ClickOn(const char* pszScreen, int iButton)
{
    Await(pszScreen, [=] { return Driver_TopDialog() && Driver_ClassName(*Driver_TopDialog()) == pszScreen; });
    Driver_Then([=] {
        if (Ui_IsQuitting())
            return;
        EXPECT_EQ(Driver_FindLayoutFaults(*Driver_TopDialog()), std::vector<std::string>{}) << pszScreen;
        Driver_Click(*Driver_TopDialog()->GetDlgItem(iButton));
    });
}

/// Taps a key four times a second until something has happened.
void TapUntil(int iKey, const char* pszWhat, std::function<bool()> condition)
{
    Await(pszWhat, [=, lastTap = std::int64_t{0}]() mutable {
        if (condition())
            return true;
        if (Clock_Milliseconds() - lastTap > 250) {
            lastTap = Clock_Milliseconds();
            Driver_PressKey(iKey);
        }
        return false;
    });
}

} // namespace

TEST(FirstGame, FromThePreferencesToAPauseAndAPitch)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_GAME); });
    ClickOn("CGameOptions_Dialog", CGameOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelection_Dialog", CTeamSelection_Dialog::IDC_OK);
    ClickOn("CLineUp_Dialog", CLineUp_Dialog::IDC_PLAY_BALL);
    Await("the game", [] { return g_app.iState == APPSTATE_GAME && g_flow.iStartPhase == GAME_START_RUNNING; });
    TapUntil(VK_SPACE, "the first batter", [] { return g_pGame->state.iState != ATBAT_SPECIAL; });
    Driver_Then([] { Driver_PressKey(VK_ESCAPE); });
    Await("the pause", [] { return g_pGame->state.iState == ATBAT_WAIT_REMOTE; });
    TapUntil(VK_SPACE, "a pitch", [] { return g_pGame->state.iState == ATBAT_POST_PITCH; });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        EXPECT_EQ(g_pGame->aTeams[SIDE_HOME].pPitcher->nPitchesThrown, 1);
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
    EXPECT_TRUE(FS_Exists("exPrefs.bin") && FS_Exists("gfxopts.bin"));
}

TEST(MainMenu, LeftAloneItShowsADemoThatAKeyEndsAndTheKeyboardQuits)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Driver_Then([] {
        g_pGame->settings.bAttract = 1;
        g_pGame->settings.iAttractDelay = 1;
        Shell_StartAttractTimer();
        Shell_RestartAttractTimer();
        g_pGame->settings.iAttractDelay = 2 * PATIENCE_MS;
    });
    Await("the demo", [] { return g_app.iState == APPSTATE_GAME && g_pGame->bAttractGame; });
    TapUntil(VK_ESCAPE, "the menu", [] { return g_app.iState == APPSTATE_SHELL; });
    Await("its buttons", [] { return Driver_TopDialog() != nullptr; });
    TapUntil(VK_UP, "Quit", [] { return CWnd::GetFocus() && CWnd::GetFocus()->GetDlgCtrlID() == ID_QUIT; });
    Driver_Then([] { Driver_PressKey(VK_RETURN); });
    ClickOn("CMessage_Dialog", IDYES);
    app.Run();
    EXPECT_FALSE(g_pGame->bAttractGame);
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
}

TEST(FirstGame, FromTheLastOutThroughTheHighlightsToTheMenu)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_GAME); });
    ClickOn("CGameOptions_Dialog", CGameOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelection_Dialog", CTeamSelection_Dialog::IDC_OK);
    ClickOn("CLineUp_Dialog", CLineUp_Dialog::IDC_PLAY_BALL);
    Await("the game", [] { return g_app.iState == APPSTATE_GAME; });
    Driver_Then([] {
        g_pGame->settings.iInnings = 1;
        g_pGame->settings.iHighlights = REPLAYS_NONE;
        g_pGame->nHumanSides = 0;
        for (TeamBlock& team : g_pGame->aTeams)
            team.iManagedBy = MANAGED_BY_COMPUTER;
        Game_SetFixedStep(GAME_STEP_MS);
        for (int iStep = 0; !Menu_IsOpen() && iStep < 500000; ++iStep)
            Game_Frame();
    });
    TapUntil(VK_DOWN, "Done", [] { return Menu_GetCurrentItem() + 1 == std::ssize(Menu_GetPage().items); });
    TapUntil(VK_SPACE, "the end", [] { return g_flow.bFinished; });
    ClickOn("CBoxScore_Dialog", CBoxScore_Dialog::IDC_HIGHLIGHTS);
    ClickOn("CPostGameHilites_Dialog", CPostGameHilites_Dialog::IDC_BEST_COUNT);
    Driver_Then([] {
        Driver_TopDialog()->Edit(CPostGameHilites_Dialog::IDC_BEST_COUNT).SetWindowText("2");
        Driver_PressKey(VK_RETURN);
    });
    ClickOn("CPostGameHilites_Dialog", CPostGameHilites_Dialog::IDC_SHOW_HIGHLIGHTS);
    Await("the reel", [] { return g_replay.bViewingHighlights && g_pGame->bReplayViewer; });
    ClickOn("CPostGameHilites_Dialog", IDOK);
    ClickOn("CBoxScore_Dialog", IDOK);
    Await("the game's end", [] { return !GameEngine_IsRunning(); });

    // The main menu shows them again, until the next game begins.
    Await("the main menu", [] { return GameEngine_HasLastHighlights() && Driver_ChooseMenu(ID_HIGHLIGHTS); });
    Await("the reel from the menu", [] { return g_replay.bViewingHighlights && g_pGame->bReplayViewer; });
    TapUntil(VK_ESCAPE, "the menu again", [] { return !GameEngine_IsRunning() && g_app.iState == APPSTATE_SHELL; });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

namespace {

/// Into a game whose home team, in the field first, is the newcomer's.
void StartPersonsGame(CGameApp& app)
{
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_GAME); });
    ClickOn("CGameOptions_Dialog", CGameOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelection_Dialog", CTeamSelection_Dialog::IDC_OK);
    ClickOn("CLineUp_Dialog", CLineUp_Dialog::IDC_PLAY_BALL);
    Await("the game", [] { return g_app.iState == APPSTATE_GAME && g_flow.iStartPhase == GAME_START_RUNNING; });
    TapUntil(VK_SPACE, "the first batter", [] { return g_pGame->state.iState != ATBAT_SPECIAL; });
}

void AwaitScreen(const char* pszScreen)
{
    Await(pszScreen, [=] { return Driver_TopDialog() && Driver_ClassName(*Driver_TopDialog()) == pszScreen; });
}

} // namespace

TEST(ForcedChanges, APersonWhosePitcherIsThrownOutChoosesTheRelieverHimself)
{
    CGameApp app;
    StartPersonsGame(app);
    PlayerRecord* pEjected = nullptr;
    Driver_Then([&] {
        ASSERT_TRUE(g_pGame->aTeams[SIDE_HOME].IsHuman());
        pEjected = g_pGame->aTeams[SIDE_HOME].pPitcher;
        ASSERT_TRUE(Manager_EjectPlayer(g_pGame, SIDE_HOME, pEjected));
        EXPECT_EQ(g_pGame->aTeams[SIDE_HOME].pPitcher, pEjected) << "the computer chose for him";
        EXPECT_TRUE(Dugout_AskPersonForReplacement(g_pGame));
    });
    AwaitScreen("CBullpen_Dialog");
    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        EXPECT_EQ(g_pGame->iPendingScreen, IN_GAME_SCREEN_BULLPEN);
        EXPECT_EQ(g_pGame->iBullpenSide, SIDE_HOME);
        Ui_PostQuit();
    });
    app.Run();
    app.ExitInstance();
    EXPECT_TRUE(bArrived);
}

TEST(ForcedChanges, AfterAnEjectionThePersonSeesTheLineupsAndPlayGoesOn)
{
    CGameApp app;
    StartPersonsGame(app);
    PlayerRecord* pEjected = nullptr;
    Driver_Then([&] {
        TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
        const auto slot = std::ranges::find(home.aLineup, POSITION_SHORTSTOP, &LineupSlot::iPosition);
        ASSERT_NE(slot, std::end(home.aLineup));
        pEjected = slot->pPlayer;
        ASSERT_TRUE(Manager_EjectPlayer(g_pGame, SIDE_HOME, pEjected));
        EXPECT_NE(slot->pPlayer, pEjected) << "somebody stands in at once";
        EXPECT_TRUE(Dugout_AskPersonForReplacement(g_pGame));
        EXPECT_FALSE(Dugout_AskPersonForReplacement(g_pGame)) << "asked once only";
    });
    ClickOn("CLineUp_Dialog", CLineUp_Dialog::IDC_PLAY_BALL);
    Await("the game again", [] { return g_app.iState == APPSTATE_GAME && g_pGame->state.iState == ATBAT_PRE_AT_BAT; });
    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        EXPECT_EQ(g_pGame->iPendingScreen, IN_GAME_SCREEN_NONE);
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

namespace {

/// Counted from when the step before it is done.
void WaitFor(int iMilliseconds)
{
    Await("a while", [=, start = std::int64_t{-1}]() mutable {
        if (start < 0)
            start = Clock_Milliseconds();
        return Clock_Milliseconds() - start > iMilliseconds;
    });
}

} // namespace

TEST(Credits, RollFromTheAboutBoxUntilAKeyEndsThem)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_ABOUT); });
    ClickOn("CAbout_Dialog", IDC_ABOUT_CREDITS);
    Await("the credits", [] { return g_app.iState == APPSTATE_CREDITS; });
    WaitFor(9000);
    Driver_Then([] {
        EXPECT_EQ(g_app.iState, APPSTATE_CREDITS);
        EXPECT_GT(MATH_GroundLength(Camera_GetPosition()), 60.0f) << "the camera has left home plate";
    });
    TapUntil(VK_SPACE, "the menu", [] { return g_app.iState == APPSTATE_SHELL && Driver_TopDialog(); });
    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}
