// A newcomer's road through the real program, with real mouse and key events.
#include "Audio/Sound.h"
#include "Audio/announcer/Phrases.h"
#include "app/App.h"
#include "app/Attract.h"
#include "app/GameEngine.h"
#include "app/menus/Menus.h"
#include "base/File.h"
#include "game/Dugout.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/Manager.h"
#include "game/Practice.h"
#include "league/GameRecord.h"
#include "platform/ui/Driver.h"
#include "presentation/camera/Camera.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/MenuPage.h"
#include "presentation/replay/Replay.h"
#include "shell/controls/PlayerList.h"
#include "shell/lineups/LineUpDialog.h"
#include "shell/season/BoxScoreDialog.h"
#include "shell/season/PostGameHilitesDialog.h"
#include "shell/setup/AboutDialog.h"
#include "shell/setup/BattingPracticeDialog.h"
#include "shell/setup/GameOptionsDialog.h"
#include "shell/setup/HRDerbyResultsDialog.h"
#include "shell/setup/HRDerbySetupDialog.h"
#include "shell/setup/PitchingPracticeDialog.h"
#include "shell/setup/PlayerSelectDialog.h"
#include "shell/setup/TeamSelectionDialog.h"

#include "support/GameSteps.h"
#include "support/ScreenSteps.h"

#include <gtest/gtest.h>

#include <algorithm>

// The steps are queued first and play out while app.Run() runs. Locals that a step captures by
// reference must therefore live until Run() returns.
TEST(FirstGame, FromThePreferencesToAPauseAndAPitch)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    StartANewGameToTheFirstBatter();
    Driver_Then([] { Driver_PressKey(VK_ESCAPE); });
    Await("the pause", [] { return g_pGame->state.iState == ATBAT_WAIT_REMOTE; });
    // Space is tapped repeatedly, because the same key has to bring the game out of the pause and
    // on to the pitch.
    TapUntil(VK_SPACE, "a pitch", [] { return g_pGame->state.iState == ATBAT_POST_PITCH; });

    bool bArrived = false;
    Driver_Then([&] {
        // Stays false if the program was already quitting when this step came, so a road cut short
        // cannot pass as one that reached its end.
        bArrived = !Ui_IsQuitting();
        // The home team is in the field first, so the one pitch is counted for its pitcher.
        EXPECT_EQ(g_pGame->aTeams[SIDE_HOME].pPitcher->nPitchesThrown, 1);
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
    EXPECT_TRUE(FS_Exists("exPrefs.bin") && FS_Exists("gfxopts.bin"));
}

namespace {

/// From the preferences of a first start to the main menu, by way of the demo that shows when nobody touches it.
void WatchTheDemoAndEndItWithEscape()
{
    ClickOn("CPreferences_Dialog", IDOK);
    // The order matters. The timer is armed while the delay is 1, so the demo comes soon. Only
    // then is the delay raised to twice the patience of a step, so that a timer armed later from
    // this setting does not bring a second demo while the following steps wait at the menu.
    Driver_Then([] {
        g_pGame->settings.bAttract = 1;
        g_pGame->settings.iAttractDelay = 1;
        Shell_StartAttractTimer();
        Shell_RestartAttractTimer();
        g_pGame->settings.iAttractDelay = 2 * SCREEN_STEP_PATIENCE_MS;
    });
    // Both parts are needed: the game state alone would also fit an ordinary game.
    Await("the demo", [] { return g_app.iState == APPSTATE_GAME && g_pGame->bAttractGame; });
    TapUntil(VK_ESCAPE, "the menu", [] { return g_app.iState == APPSTATE_SHELL; });
    // The shell state does not yet mean that a dialog is up, and the keys and clicks that follow
    // need one.
    Await("its buttons", [] { return Driver_TopDialog() != nullptr; });
}

} // namespace

TEST(MainMenu, LeftAloneItShowsADemoThatAKeyEndsAndTheKeyboardQuits)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    WatchTheDemoAndEndItWithEscape();
    // Up moves the focus from button to button until it rests on Quit. The focus can be null, so
    // it is tested before its id is read.
    TapUntil(VK_UP, "Quit", [] { return CWnd::GetFocus() && CWnd::GetFocus()->GetDlgCtrlID() == ID_QUIT; });
    Driver_Then([] { Driver_PressKey(VK_RETURN); });
    // The program itself ends here, through its own question and the answer Yes. That is why this
    // test has no Ui_PostQuit and no arrival flag: Run() returns by way of the Quit button.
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
    // The condition also acts. It is tried again and again until the menu accepts the choice, and
    // that same successful try opens the next screen.
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_GAME); });
    ClickOn("CGameOptions_Dialog", CGameOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelection_Dialog", CTeamSelection_Dialog::IDC_OK);
    ClickOn("CLineUp_Dialog", CLineUp_Dialog::IDC_PLAY_BALL);
    Await("the game", [] { return g_app.iState == APPSTATE_GAME; });
    PlayOneComputerInningToTheEnd();
    ClickOn("CBoxScore_Dialog", CBoxScore_Dialog::IDC_HIGHLIGHTS);
    // The click puts the focus into the count field, so that the Return pressed in the next step
    // is taken there.
    ClickOn("CPostGameHilites_Dialog", CPostGameHilites_Dialog::IDC_BEST_COUNT);
    // Return must only accept the number and not close the dialog, since the next click looks for
    // a button on the same dialog.
    Driver_Then([] {
        Driver_TopDialog()->Edit(CPostGameHilites_Dialog::IDC_BEST_COUNT).SetWindowText("2");
        Driver_PressKey(VK_RETURN);
    });
    ClickOn("CPostGameHilites_Dialog", CPostGameHilites_Dialog::IDC_SHOW_HIGHLIGHTS);
    // The replay flag and the game's viewer flag must both be set. The later wait for the reel
    // from the menu uses the same pair.
    Await("the reel", [] { return g_replay.bViewingHighlights && g_pGame->bReplayViewer; });
    ClickOn("CPostGameHilites_Dialog", IDOK);
    ClickOn("CBoxScore_Dialog", IDOK);
    // The highlights can be shown again from the menu only after the engine has stopped, so the
    // test waits for that before it looks for the menu entry.
    Await("the game's end", [] { return !GameEngine_IsRunning(); });

    // The main menu shows them again, until the next game begins.
    Await("the main menu", [] { return GameEngine_HasLastHighlights() && Driver_ChooseMenu(ID_HIGHLIGHTS); });
    Await("the reel from the menu", [] { return g_replay.bViewingHighlights && g_pGame->bReplayViewer; });
    // Waiting for both the stopped engine and the shell state ensures that the second showing has
    // been wound up completely before the program quits.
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
    // A failing ASSERT returns from the function it stands in, which works only in a function
    // returning void, such as this helper.
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    StartANewGameToTheFirstBatter();
}

} // namespace

TEST(ForcedChanges, APersonWhosePitcherIsThrownOutChoosesTheRelieverHimself)
{
    CGameApp app;
    StartPersonsGame(app);
    PlayerRecord* pEjected = nullptr;
    Driver_Then([&] {
        ASSERT_TRUE(g_pGame->aTeams[SIDE_HOME].IsHuman());
        // Remembered before the ejection, to compare with the pitcher afterwards.
        pEjected = g_pGame->aTeams[SIDE_HOME].pPitcher;
        ASSERT_TRUE(Manager_EjectPlayer(g_pGame, SIDE_HOME, pEjected));
        // For a person's team the ejected pitcher keeps his place until a reliever is chosen. A
        // shortstop is treated differently, as the next test shows.
        EXPECT_EQ(g_pGame->aTeams[SIDE_HOME].pPitcher, pEjected) << "the computer chose for him";
        // True means that a screen was requested; the bullpen dialog awaited below is the result.
        EXPECT_TRUE(Dugout_AskPersonForReplacement(g_pGame));
    });
    Await("CBullpen_Dialog", [] { return IsUp("CBullpen_Dialog"); });
    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        // The request is still pending while the dialog is open, and it names the side that has to
        // choose.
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
        // Searches the lineup by fielding position, not by batting order. The result points into
        // the game's own array, so slot->pPlayer shows the change after the ejection without a
        // second search.
        const auto slot = std::ranges::find(home.aLineup, POSITION_SHORTSTOP, &LineupSlot::iPosition);
        ASSERT_NE(slot, std::end(home.aLineup));
        pEjected = slot->pPlayer;
        ASSERT_TRUE(Manager_EjectPlayer(g_pGame, SIDE_HOME, pEjected));
        EXPECT_NE(slot->pPlayer, pEjected) << "somebody stands in at once";
        EXPECT_TRUE(Dugout_AskPersonForReplacement(g_pGame));
        // The first call has used up the request, so a second one must not open the lineups again.
        EXPECT_FALSE(Dugout_AskPersonForReplacement(g_pGame)) << "asked once only";
    });
    ClickOn("CLineUp_Dialog", CLineUp_Dialog::IDC_PLAY_BALL);
    // Under load several steps can pass between two looks, so any state after the forced change will do.
    Await("the game again", [] {
        // All three must hold: the game is back, the dialog has gone, and the at-bat has left the
        // special state of the forced change.
        return g_app.iState == APPSTATE_GAME && !IsUp("CLineUp_Dialog") && g_pGame->state.iState != ATBAT_SPECIAL;
    });
    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        // Once the lineups have been accepted, no screen may remain requested, or the person would
        // be asked again.
        EXPECT_EQ(g_pGame->iPendingScreen, IN_GAME_SCREEN_NONE);
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

TEST(Credits, RollFromTheAboutBoxUntilAKeyEndsThemAndRollAgain)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_ABOUT); });
    ClickOn("CAbout_Dialog", IDC_ABOUT_CREDITS);
    Await("the credits", [] { return g_app.iState == APPSTATE_CREDITS; });
    // Checked right after the credits state is reached, while the sound of the opening moments is
    // still playing.
    Driver_Then([] { EXPECT_TRUE(Sound_IsPlaying(SOUND_BANK_CREDITS, CREDITS_THANKS)) << "the closing words"; });
    // They roll on by themselves until the camera has left home plate.
    Await("the camera leaving home plate", [] {
        EXPECT_EQ(g_app.iState, APPSTATE_CREDITS);
        // Also true when the credits have ended too early. The check above has then already
        // failed, and the test need not wait out its patience for a camera that no longer moves.
        return g_app.iState != APPSTATE_CREDITS || MATH_GroundLength(Camera_GetPosition()) > 60.0f;
    });
    TapUntil(VK_SPACE, "the menu", [] { return g_app.iState == APPSTATE_SHELL && Driver_TopDialog(); });
    // Leaving the credits has to unload their sounds. The second roll then starts from nothing, as
    // the first one did.
    Driver_Then([] { EXPECT_FALSE(Sound_IsBankLoaded(SOUND_BANK_CREDITS)); });

    // The world of the first roll has gone, and the second must not reach for its pictures.
    Await("the main menu again", [] { return Driver_ChooseMenu(ID_ABOUT); });
    ClickOn("CAbout_Dialog", IDC_ABOUT_CREDITS);
    Await("the credits again", [] { return g_app.iState == APPSTATE_CREDITS; });
    // Coming back from the second roll is part of the test: it must end by key and reach a menu
    // with a dialog, just like the first.
    TapUntil(VK_SPACE, "the menu again", [] { return g_app.iState == APPSTATE_SHELL && Driver_TopDialog(); });
    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

TEST(Credits, RollOnAfterTheEscapeThatEndedTheDemo)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    WatchTheDemoAndEndItWithEscape();
    Await("the main menu", [] { return Driver_ChooseMenu(ID_ABOUT); });
    ClickOn("CAbout_Dialog", IDC_ABOUT_CREDITS);
    Await("the credits", [] { return g_app.iState == APPSTATE_CREDITS; });
    // False from the start, so the test also fails if the credits are never looked at.
    bool bRolledOn = false;
    Await("the camera leaving home plate", [&] {
        // Written anew at each look, so the last look decides. If the credits have ended, it
        // becomes false and the wait stops at once; if they roll on, it stays true until the
        // camera is more than 60 units away.
        bRolledOn = g_app.iState == APPSTATE_CREDITS;
        return !bRolledOn || MATH_GroundLength(Camera_GetPosition()) > 60.0f;
    });
    TapUntil(VK_SPACE, "the menu", [] { return g_app.iState == APPSTATE_SHELL && Driver_TopDialog(); });
    Driver_Then(Ui_PostQuit);
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bRolledOn) << "the demo's last Escape ended the credits";
}

namespace {

/// On the first row of the player chooser, which the button opened.
void ChooseFirstPlayer(const char* pszScreen, int iButton)
{
    ClickOn(pszScreen, iButton);
    Await("the player chooser", [] { return IsUp("CPlayerSelect_Dialog"); });
    Driver_Then([] {
        // When the program is already quitting, the chooser may not be the top dialog, and the
        // cast to a reference below would throw on a control of another type.
        if (Ui_IsQuitting())
            return;
        const auto& list =
            dynamic_cast<CPlayerListCtrl&>(*Driver_TopDialog()->GetDlgItem(CPlayerSelect_Dialog::IDC_PLAYERS));
        // Row 0 is used next, so the list must not be empty.
        ASSERT_GT(list.GetItemCount(), 0);
        // A real click needs frame coordinates. The point lies 20 units from the list's left edge
        // and at half the height of the first row, and is converted from the list's own
        // coordinates.
        Driver_Click(list.ClientToFrame({20, list.GetItemRect(0).Center().y}));
    });
    ClickOn("CPlayerSelect_Dialog", IDOK);
}

bool IsOnItem(std::string_view text)
{
    // The page and its current item are read only if a menu is open, thanks to the order of the
    // tests.
    return Menu_IsOpen() && Menu_GetPage().items[Menu_GetCurrentItem()].text == text;
}

/// From the game, through the pause menu's quit item and its "Yes".
void QuitThroughThePause(const char* pszItem)
{
    TapUntil(VK_ESCAPE, "the pause", [] { return Menu_IsOpen(); });
    // The text pointer is captured by value because the condition is tried after this function has
    // returned. The text itself must last as long, which the string literals passed here do.
    TapUntil(VK_DOWN, pszItem, [=] { return IsOnItem(pszItem); });
    Driver_Then([] { Driver_PressKey(VK_SPACE); });
    Await("are you sure", [] { return Menu_IsOpen() && Menu_GetPage().title == "Are You Sure?"; });
    // Space accepts whichever item is current, so the test first makes sure that it is item 0, the
    // yes.
    TapUntil(VK_UP, "yes", [] { return Menu_GetCurrentItem() == 0; });
    Driver_Then([] { Driver_PressKey(VK_SPACE); });
}

// The step runs after this function has returned and writes to the caller's flag. The caller must
// therefore keep bArrived alive until app.Run() is over.
void AwaitMainMenuAndQuit(bool& bArrived)
{
    Await("the main menu",
          [] { return !GameEngine_IsRunning() && g_app.iState == APPSTATE_SHELL && IsUp("CMenu_Dialog"); });
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        // A derby or practice must leave the mode as an ordinary game expects it.
        EXPECT_EQ(g_pGame->iMode, GAME_MODE_NORMAL);
        Ui_PostQuit();
    });
}

} // namespace

TEST(Derby, FromTheMenuThroughAFewSwingsToTheResultsAndBack)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_HOME_RUN_DERBY); });
    ChooseFirstPlayer("CHRDerbySetup_Dialog", CHRDerbySetup_Dialog::IDC_FIRST_PLAYER);
    ClickOn("CHRDerbySetup_Dialog", CHRDerbySetup_Dialog::IDC_START);
    Await("the derby", [] { return g_app.iState == APPSTATE_GAME && g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY; });
    // The count is at least three, not exactly three, because another pitch may come between two
    // looks or before the pause opens. The check on the results screen allows for the same.
    TapUntil(VK_SPACE, "three swings", [] { return g_pGame->derbyProgress.nPitches >= 3; });
    QuitThroughThePause("Quit Derby");
    Await("the results", [] { return IsUp("CHRDerbyResults_Dialog"); });
    Driver_Then([] {
        const DerbyParticipant& batter = g_pGame->derby.aParticipants[0];
        // Only the first place was filled in the set-up, so there is one participant, and his
        // roster slot must no longer be -1.
        EXPECT_EQ(g_pGame->derby.nParticipants, 1);
        EXPECT_NE(batter.iRosterSlot, -1);
        EXPECT_GE(g_pGame->derbyProgress.nPitches, 3);
    });
    ClickOn("CHRDerbyResults_Dialog", IDOK);
    bool bArrived = false;
    AwaitMainMenuAndQuit(bArrived);
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

namespace {

// What differs between batting and pitching practice: the button that chooses it, its set-up
// screen, the button there that opens the player chooser, the mode the game runs in, and the text
// of the pause item that ends it.
struct PracticeRoad {
    int iChoice;
    const char* pszScreen;
    int iPlayerButton;
    GameMode iMode;
    const char* pszQuit;
};

/// Practice, its set-up with a chosen player, three pitches, the summary, and the main menu again.
void TakePracticeRoad(const PracticeRoad& road)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_PRACTICE); });
    ClickOn("CPracticeSelect_Dialog", road.iChoice);
    // The chooser opens over the set-up screen and gives it back, so the next click finds the same
    // screen again.
    ChooseFirstPlayer(road.pszScreen, road.iPlayerButton);
    ClickOn(road.pszScreen, IDOK);
    // Captures the road by reference. That holds although the callers pass a temporary, because it
    // lives until this function returns, and app.Run() ends before that.
    Await("the practice", [&] { return g_app.iState == APPSTATE_GAME && g_pGame->iMode == road.iMode; });
    TapUntil(VK_SPACE, "three pitches", [] { return g_practice.nPitches >= 3; });
    QuitThroughThePause(road.pszQuit);
    Await("the summary", [] { return IsUp("CBoxScore_Dialog"); });
    Driver_Then([] {
        EXPECT_GE(g_practice.nPitches, 3);
        // The summary uses the box score dialog, so its being up proves little; it must also
        // contain some text.
        EXPECT_NE(Driver_TopDialog()->Item(CBoxScore_Dialog::IDC_TEXT).GetWindowText(), "");
    });
    ClickOn("CBoxScore_Dialog", IDOK);
    bool bArrived = false;
    AwaitMainMenuAndQuit(bArrived);
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

} // namespace

TEST(Practice, BattingGoesFromTheMenuThroughAFewPitchesToTheSummaryAndBack)
{
    TakePracticeRoad({CPracticeSelect_Dialog::IDC_BATTING, "CBattingPractice_Dialog",
                      CBattingPractice_Dialog::IDC_BATTER, GAME_MODE_BATTING_PRACTICE, "Quit Batting Practice"});
}

TEST(Practice, PitchingGoesFromTheMenuThroughAFewPitchesToTheSummaryAndBack)
{
    // The same road as for batting, with the pitcher's button in place of the batter's and the
    // pitching mode awaited.
    TakePracticeRoad({CPracticeSelect_Dialog::IDC_PITCHING, "CPitchingPractice_Dialog",
                      CPitchingPractice_Dialog::IDC_PITCHER, GAME_MODE_PITCHING_PRACTICE, "Quit Pitching Practice"});
}
