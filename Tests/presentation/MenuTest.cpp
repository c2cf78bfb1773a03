#include "presentation/menus/Menu.h"

#include "app/SaveGame.h"
#include "app/input/Input.h"
#include "app/input/Mouse.h"
#include "base/File.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "game/Controls.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "game/ManagerOrders.h"
#include "league/GameRecord.h"
#include "net/Net.h"
#include "presentation/GfxOptions.h"
#include "presentation/camera/Camera.h"
#include "presentation/menus/ManageOnlyMenu.h"
#include "presentation/menus/MenuPage.h"
#include "presentation/menus/PausePages.h"
#include "presentation/overlays/HudPanel.h"
#include "presentation/world/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Kept outside the fixture because the device reader is a lambda without captures.
std::uint32_t iKeys = 0;
int iKeyDevice = KEYBOARD_DEVICE; ///< The device that iKeys is held on.

void Step(int nSteps = 1)
{
    for (int i = 0; i < nSteps; ++i)
        Game_Frame();
}

// One frame with the keys down and one with them up. Without the second, two equal presses in a
// row would look like one key held down.
void Press(std::uint32_t iBits)
{
    iKeys = iBits;
    Step();
    iKeys = 0;
    Step();
}

// Goes down from the current item, so an item above it is reached only by wrapping round at the
// bottom, and gives up after one round. The text need only be the start of an item: "Player:
// Quality" finds the row whatever its value.
void MoveTo(std::string_view text)
{
    const MenuPage page = Menu_GetPage();
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        if (page.items[Menu_GetCurrentItem()].text.starts_with(text))
            return;
        Press(PAD_DOWN);
    }
    FAIL() << "no item " << text << " on page " << page.title;
}

void Choose(std::string_view text)
{
    MoveTo(text);
    Press(PAD_BUTTON_1);
}

/// A person has the home team, in the field for the first batter.
struct InGameMenus : testing::Test {
    void SetUp() override
    {
        gfxBefore = g_gfxOptions;
        iKeyDevice = Device();
        // Every other device reports no keys, so a test passes only if the game listens to the
        // device it has given the player.
        Input_SetDeviceReader([](int iDevice) { return iDevice == iKeyDevice ? iKeys : 0u; });
        // As a match opens and closes them: a page left open would otherwise stand over the next test's game.
        Menu_CreatePausePanel();
        Menu_CreateManageOnlyPanel();
        ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(1, 0)));
        TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
        home.iManagedBy = MANAGED_BY_HUMAN;
        home.iPad = 0;
        home.iController = iKeyDevice; // the keyboard comes first among the devices, then the gamepads
        home.bAssistAlignment = 0;
        Input_AttachDevicesToPads();
        // The limit on frames keeps a game that never gets to the menus from running for ever.
        for (int i = 0; i < 2000 && g_pGame->state.iState != ATBAT_MENUS; ++i)
            Step();
    }

    // Graphics chosen in a game last for the run, which for the tests after this one is a new run.
    void TearDown() override
    {
        Menu_FreeManageOnlyPanel();
        Menu_FreePausePanel();
        g_gfxOptions = gfxBefore;
        g_world.iScreenWidth = pictureBefore.x;
        g_world.iScreenHeight = pictureBefore.y;
    }

    // Called from SetUp and not from a constructor, so the override of a derived fixture counts.
    virtual int Device() const { return KEYBOARD_DEVICE; }

    GfxOptions gfxBefore;
    // Read while the fixture is constructed, before a test can change the size.
    HudPoint pictureBefore = Hud_ScreenSize();

    static void Pause()
    {
        Press(PAD_PAUSE);
        ASSERT_EQ(Menu_GetPage().title, "Pause Menu");
    }
};

TEST_F(InGameMenus, TheGameStandsUntilThePauseButtonIsPressedAgain)
{
    Pause();
    const float fPausedAt = g_time.fNow;
    Step(50);
    Press(PAD_UP);
    // One step up from the first item wraps to the last, so the page has 15 items.
    EXPECT_EQ(Menu_GetCurrentItem(), 14);
    EXPECT_EQ(g_time.fNow, fPausedAt);

    Press(PAD_PAUSE);
    Step(5);
    EXPECT_FALSE(Menu_IsOpen());
    EXPECT_EQ(g_pGame->state.iState, ATBAT_MENUS);
    // The clock goes on from where it stood: only the few frames since the second press count, not
    // the 50 spent in the pause.
    EXPECT_NEAR(g_time.fNow, fPausedAt + 0.24f, 0.05f);
}

TEST_F(InGameMenus, TheFrameThatLeavesThePauseMovesNothingOfPlay)
{
    Pause();
    MoveTo("Return To Game");
    const ActorState actors = g_actors;
    const BallState ball = g_ball;
    // The button is held by hand for a single frame. Press would run a second one, in which play
    // may already move.
    iKeys = PAD_BUTTON_1;
    Step();
    iKeys = 0;
    ASSERT_EQ(g_pGame->state.iState, ATBAT_WAIT_REMOTE);
    // The next state has been asked for but not entered, so this is the very frame in which the
    // menu closes.
    ASSERT_NE(g_pGame->state.iNextState, ATBAT_WAIT_REMOTE) << "the menu has let the game go on";
    EXPECT_FALSE(g_time.bStopped);
    // Between two machines this frame runs on the pausing one only.
    EXPECT_EQ(std::memcmp(&actors, &g_actors, sizeof(actors)), 0);
    EXPECT_EQ(std::memcmp(&ball, &g_ball, sizeof(ball)), 0);
}

TEST_F(InGameMenus, BetweenTwoMachinesTheDugoutIsOfferedToTheFieldingSidesPlayerWhicheverPadHePressed)
{
    Pause();
    // The keyboard pauses through the pause pad when its player plays with a gamepad.
    const struct {
        bool bHomeHere;
        int iPausingPad;
        bool bOffered;
    } cases[] = {{true, 0, true}, {true, PAUSE_PAD, true}, {false, 0, false}, {false, PAUSE_PAD, false}};
    for (const auto& [bHomeHere, iPausingPad, bOffered] : cases) {
        TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
        TeamBlock& visitors = g_pGame->aTeams[SIDE_VISITORS];
        g_pGame->bNetwork = true;
        home.bRemoteSide = !bHomeHere;
        visitors.bRemoteSide = bHomeHere;
        visitors.iManagedBy = MANAGED_BY_HUMAN;
        // The player at this machine has pad 0 whichever side he manages, so the pad alone does
        // not tell which team he has.
        home.iPad = bHomeHere ? 0 : 1;
        visitors.iPad = bHomeHere ? 1 : 0;
        g_pGame->iPausingPad = iPausingPad;
        // The page is opened again and read anew for each case, after the fields that decide what
        // it offers have changed.
        Menu_ReturnToPausePage();
        const MenuPage page = Menu_GetPage();
        const auto alignment = std::ranges::find(page.items, "Defensive Alignment", &MenuItem::text);
        ASSERT_NE(alignment, page.items.end());
        EXPECT_EQ(alignment->bAvailable, bOffered) << "home here: " << bHomeHere << ", pad " << iPausingPad;
    }
}

TEST_F(InGameMenus, QuittingNeedsAConfirmation)
{
    Pause();
    Choose("Quit Game");
    // Pressed without moving, this takes the item that the confirmation opens on, which leads back
    // to the pause page. Quitting needs a move to "Yes".
    Press(PAD_BUTTON_1);
    EXPECT_EQ(Menu_GetPage().title, "Pause Menu");
    EXPECT_FALSE(g_flow.bFinished);
    Choose("Quit Game");
    Choose("Yes");
    EXPECT_TRUE(g_flow.bFinished);
}

TEST_F(InGameMenus, ASaveThatCannotBeWrittenSaysSoAndTheGameGoesOn)
{
    // A folder where the save would go: no file can be renamed over it.
    ASSERT_TRUE(FILE_WriteAll(SaveGame_GetPath(SAVE_EXHIBITION) + "\\in-the-way", Bytes{1}));
    Pause();
    Choose("Save & Quit");
    Choose("Yes");
    EXPECT_EQ(Menu_GetPage().title, "The game could not be saved.");
    EXPECT_FALSE(g_flow.bFinished);
    Press(PAD_BUTTON_1);
    EXPECT_EQ(Menu_GetPage().title, "Pause Menu");
}

TEST_F(InGameMenus, VolumesStopAtTheirEndsAndChoicesWrap)
{
    Pause();
    Choose("Audio Options");
    MoveTo("Umpire Volume");
    // From the value a game starts with, six presses are enough to reach the upper end, 9.
    for (int i = 0; i < 6; ++i)
        Press(PAD_RIGHT);
    EXPECT_EQ(g_pGame->settings.aiVolume[4], 9);
    Choose("Done");

    Choose("Graphics Options");
    MoveTo("Player: Quality: Low");
    Press(PAD_LEFT);
    EXPECT_EQ(g_gfxOptions.iPlayerQuality, 2);
    Choose("Done");

    Choose("Defensive Alignment");
    // Each choice moves the depth one on, from Normal to Deep and from there to Close In. The
    // depths exclude one another, so the mask removes the default depth from the expected flags
    // before the new one is put in.
    Choose("OF Depth: Normal");
    Choose("OF Depth: Deep");
    Choose("IF Hold Runner");
    EXPECT_EQ(Menu_GetAlignmentFlags(), (ALIGN_DEFAULT & ~ALIGN_OF_DEPTH_MASK) | ALIGN_OF_DEPTH_CLOSE_IN);
}

TEST_F(InGameMenus, GraphicsChosenDuringAGameLastOnlyForThisRun)
{
    // Saved first, so that there is a file to compare with and it holds the options as they are
    // now.
    ASSERT_TRUE(GfxOptions_Save());
    const Bytes stored = FILE_ReadAll(GFX_OPTIONS_FILE, SIZE_MAX).value();
    const int iQuality = g_gfxOptions.iPlayerQuality;
    Pause();
    Choose("Graphics Options");
    MoveTo("Player: Quality");
    Press(PAD_RIGHT);
    ASSERT_NE(g_gfxOptions.iPlayerQuality, iQuality);
    Choose("Done");
    EXPECT_EQ(FILE_ReadAll(GFX_OPTIONS_FILE, SIZE_MAX).value(), stored) << "only the preferences screen keeps them";
}

TEST_F(InGameMenus, AClickStepsTheRowUnderThePointer)
{
    Pause();
    g_pGame->settings.iGameSpeed = PACE_SLOWEST;
    MSG click{};
    click.message = WM_LBUTTONUP;
    // The middle of row 9: the first row starts at 300 - 139 = 161, and 161 + 9 * 21 + 10 = 360.
    click.point = {400, 300 - 139 + 9 * 21 + 10};
    Input_OnMouse(click);
    Step();
    EXPECT_EQ(g_pGame->settings.iGameSpeed, PACE_FASTEST);
}

// Clicks the middle of a row of a pause page, for a picture of 800 x 600: row 4 is at y 161 + 84 +
// 10 = 255. Rows are counted from 0, so a row added to a page moves the numbers used by the tests.
void Click(int iRow, bool bRightButton = false)
{
    MSG click{};
    click.message = bRightButton ? WM_RBUTTONUP : WM_LBUTTONUP;
    click.point = {400, 300 - 139 + iRow * 21 + 10};
    Input_OnMouse(click);
    Step();
}

TEST_F(InGameMenus, TheOptionPagesAnswerTheMouse)
{
    Pause();
    Choose("Audio Options");
    const int iUmpire = g_pGame->settings.aiVolume[4];
    Click(4, true);
    Click(4, true);
    Click(4);
    // The cap applies before the step down: from 8, two steps up stop at 9 and one down gives 8,
    // while from 5 the result is 6.
    EXPECT_EQ(g_pGame->settings.aiVolume[4], std::min(iUmpire + 2, 9) - 1) << "right steps up, left down";
    Click(8);
    ASSERT_EQ(Menu_GetPage().title, "Pause Menu");

    Choose("Graphics Options");
    Click(10);
    EXPECT_EQ(Menu_GetPage().title, "Graphics Options #2") << "a click on More turns the page";
    Click(11);
    EXPECT_EQ(Menu_GetPage().title, "Pause Menu");
}

void SendMouse(int iMessage, CPoint point)
{
    MSG msg{};
    msg.message = iMessage;
    msg.point = point;
    Input_OnMouse(msg);
}

// The 3D picture fills the frame at every resolution, and the mouse reports where it is in the frame's 800 x 600.
TEST_F(InGameMenus, ThePointerChoosesTheRowUnderItAtEveryResolution)
{
    const struct {
        int iWidth, iHeight;
    } pictures[] = {{640, 480},   {800, 600},   {1024, 768}, {1152, 864}, {1280, 960},
                    {1280, 1024}, {1600, 1200}, {1280, 720}, {1366, 768}, {1920, 1080}};
    for (const auto& [iWidth, iHeight] : pictures) {
        g_world.iScreenWidth = iWidth;
        g_world.iScreenHeight = iHeight;
        Pause();
        // The pointer over the middle of a pixel of the picture is in this pixel of the frame.
        const auto pointer = [&](int x, int y) {
            // The middle of pixel x is x + 1/2, and doubling both sides keeps this in whole
            // numbers. In a picture 1920 wide, pixel 960 gives 1921 * 800 / 3840 = 400.
            return CPoint{(2 * x + 1) * 800 / (2 * iWidth), (2 * y + 1) * 600 / (2 * iHeight)};
        };
        // The rows stand below one another from this corner, 185 by 21 pixels of the picture each.
        const int iLeft = iWidth / 2 - 98, iTop = iHeight / 2 - 139;
        const int nRows = static_cast<int>(Menu_GetPage().items.size());
        const std::string size = std::to_string(iWidth) + " x " + std::to_string(iHeight);
        // Runs from the bottom up, so that each message has to change the current row and the last
        // leaves row 0 chosen, which the points outside are checked against.
        for (int iRow = nRows - 1; iRow >= 0; --iRow) {
            // Pressing the button only chooses the row. It is the release, sent further down, that
            // steps its value.
            SendMouse(WM_LBUTTONDOWN, pointer(iLeft + 92, iTop + iRow * 21 + 10));
            EXPECT_EQ(Menu_GetCurrentItem(), iRow) << size;
        }
        // One point beyond each edge: left, right, above the first row and below the last.
        const CPoint outside[] = {pointer(iLeft - 4, iTop + 10), pointer(iLeft + 185 + 4, iTop + 3 * 21 + 10),
                                  pointer(iLeft + 92, iTop - 40), pointer(iLeft + 92, iTop + nRows * 21 + 4)};
        for (const CPoint point : outside) {
            SendMouse(WM_MOUSEMOVE, point);
            SendMouse(WM_LBUTTONUP, point);
            Step();
            EXPECT_EQ(Menu_GetCurrentItem(), 0) << size << ": " << point.x << ", " << point.y;
            EXPECT_EQ(Menu_GetPage().title, "Pause Menu") << size;
        }
        g_pGame->settings.iGameSpeed = PACE_SLOWEST;
        SendMouse(WM_LBUTTONUP, pointer(iLeft + 92, iTop + 9 * 21 + 10));
        Step();
        EXPECT_EQ(g_pGame->settings.iGameSpeed, PACE_FASTEST) << size << ": a click steps the row under the pointer";
        Press(PAD_PAUSE);
        // Lets the game get back to where it can be paused again for the next size.
        Step(5);
    }
}

/// A gamepad drives the same pages: its third button returns to the pause page, its second to the game.
struct InGameMenusByPad : InGameMenus {
    int Device() const override { return 1; }
};

TEST_F(InGameMenusByPad, PauseOptionsAndTheFreeCameraWorkOnAGamepad)
{
    Pause();
    const float fPausedAt = g_time.fNow;
    Choose("Audio Options");
    MoveTo("Umpire Volume");
    // Ten presses reach 9 from any volume, so one step back must give 8.
    for (int i = 0; i < 10; ++i)
        Press(PAD_RIGHT);
    Press(PAD_LEFT);
    EXPECT_EQ(g_pGame->settings.aiVolume[4], 8);
    Press(PAD_BUTTON_3);
    ASSERT_EQ(Menu_GetPage().title, "Pause Menu");

    Choose("Graphics Options");
    Choose("More");
    EXPECT_EQ(Menu_GetPage().title, "Graphics Options #2");
    Press(PAD_BUTTON_3);
    EXPECT_EQ(Menu_GetPage().title, "Graphics Options #1") << "on More the third button is More too";
    Choose("Done");
    ASSERT_EQ(Menu_GetPage().title, "Pause Menu");

    Choose("View Stadium");
    // Held down for all the frames that follow, long enough for the camera to reach its upper
    // limit. The next Press replaces these bits and then clears them, which lets go of the key.
    iKeys = PAD_UP;
    Step(250);
    EXPECT_FLOAT_EQ(Camera_GetPitch(), 179.9f);
    Press(PAD_PAUSE);
    ASSERT_EQ(Menu_GetPage().title, "Pause Menu");
    EXPECT_EQ(g_time.fNow, fPausedAt);

    Press(PAD_BUTTON_2);
    Step(5);
    EXPECT_FALSE(Menu_IsOpen()) << "the second button goes back to the game";
}

TEST_F(InGameMenusByPad, TheManageOnlyMenuAnswersAGamepadAndTheMouse)
{
    g_pGame->aTeams[SIDE_HOME].bManageOnly = 1;
    Menu_SetManageOnlyFlags(0);
    // The menu is not opened by the test but by the game, which needs a few frames to do it.
    Step(3);
    ASSERT_TRUE(Menu_IsManageOnlyOpen());
    Press(PAD_BUTTON_1);
    EXPECT_EQ(Menu_GetManageOnlyFlags(), ORDER_INTENTIONAL_WALK);

    MSG click{};
    click.message = WM_LBUTTONUP;
    // This panel stands elsewhere than the pause page: its row 1 has its middle at y 300 - 47 + 21
    // + 10 = 284.
    click.point = {400 - 90, 300 - 47 + 1 * 21 + 10};
    Input_OnMouse(click);
    Step();
    EXPECT_EQ(Menu_GetManageOnlyFlags(), ORDER_PITCH_AROUND) << "the clicked row, in place of the other";

    Press(PAD_BUTTON_2);
    EXPECT_FALSE(Menu_IsManageOnlyOpen());
    // Closing the menu also reports the fielding side as ready, so the pitch need not wait for it.
    EXPECT_TRUE(g_pGame->state.bDefenseMenusDone);
}

TEST_F(InGameMenus, TheFreeCameraReturnsToThePageAndAMoundVisitToPlay)
{
    Pause();
    Choose("View Stadium");
    iKeys = PAD_UP;
    Step(250);
    EXPECT_FLOAT_EQ(Camera_GetPitch(), 179.9f);
    Press(PAD_PAUSE);

    Choose("Mound Visit");
    EXPECT_EQ(g_pGame->state.iState, ATBAT_SPECIAL);
    // The visit has no page to return to, so these frames must be enough for it to end by itself.
    Step(400);
    EXPECT_EQ(g_pGame->state.iState, ATBAT_MENUS);
}

TEST_F(InGameMenus, TheGameOverPageStaysUntilDone)
{
    Game_RequestState(ATBAT_SPECIAL, SPECIAL_END_GAME);
    // The requested state is entered in a frame, so one has to run before the pause button is
    // pressed.
    Step();
    Press(PAD_PAUSE);
    EXPECT_EQ(Menu_GetPage().title, "Tie game") << "a tie has no winner";
    for (const int iSide : {SIDE_VISITORS, SIDE_HOME}) {
        g_pGame->aiRuns[iSide] = 2;
        g_pGame->aiRuns[1 - iSide] = 1;
        // The title is made from the score at each call, so the runs can change while the page is
        // open.
        EXPECT_EQ(Menu_GetPage().title, std::string("The ") + g_pGame->aTeams[iSide].names.achNickname + " win!");
    }
    Choose("Done");
    EXPECT_TRUE(g_flow.bFinished);
}

TEST_F(InGameMenus, OrdersCombineAndExcludeEachOther)
{
    // Puts a man on first and on second, which the two steals need. That it is the same player
    // twice does not matter here.
    g_pGame->apRunners[0] = g_pGame->apRunners[1] = g_pGame->pBatting->Batter();
    const struct {
        MenuAction iMove;
        std::uint32_t iOrders;
    } choices[] = {
        {MENU_ACTION_RIGHT, ORDER_STEAL_SECOND | ORDER_STEAL_THIRD},
        {MENU_ACTION_LEFT, ORDER_STEAL_SECOND | ORDER_STEAL_THIRD | ORDER_TAKE_PITCH},
        {MENU_ACTION_UP, ORDER_HIT_AND_RUN},
        {MENU_ACTION_UP, ORDER_HIT_AND_RUN}, // No squeeze without a man on third.
        {MENU_ACTION_UP, ORDER_SACRIFICE_BUNT},
        {MENU_ACTION_NONE, 0},
    };
    // Each row moves the cursor and then selects. Taking a pitch joins the steals, hit and run
    // replaces all three, the squeeze is passed over without effect, the bunt replaces hit and
    // run, and selecting the bunt again takes it back.
    for (const auto& [iMove, iOrders] : choices) {
        Menu_RunManageOnly(MANAGE_REQUEST_OFFENSE, 0, iMove);
        EXPECT_FALSE(Menu_RunManageOnly(MANAGE_REQUEST_OFFENSE, 0, MENU_ACTION_SELECT));
        EXPECT_EQ(Menu_GetManageOnlyFlags(), iOrders);
    }
    // Only going back reports that the menu is done; each selection above returned false and left
    // it open.
    EXPECT_TRUE(Menu_RunManageOnly(MANAGE_REQUEST_OFFENSE, 0, MENU_ACTION_BACK));
}

TEST_F(InGameMenus, APeersWordsAreStoredOnlyWhenTheyMakeSense)
{
    const std::uint32_t iAlignment = (ALIGN_DEFAULT & ~ALIGN_OF_DEPTH_MASK) | ALIGN_OF_DEPTH_DEEP;
    Menu_ApplyPlayCommand(PLAY_COMMAND_ALIGNMENT, iAlignment);
    EXPECT_EQ(Menu_GetAlignmentFlags(), iAlignment);
    // No flags at all, two outfield depths at once, and a bit that is no alignment flag. Each is
    // refused as a whole, so the alignment set before stays.
    for (const std::uint32_t iBad : {0u, iAlignment | ALIGN_OF_DEPTH_SHALLOW, iAlignment | 1u << 30})
        Menu_ApplyPlayCommand(PLAY_COMMAND_ALIGNMENT, iBad);
    EXPECT_EQ(Menu_GetAlignmentFlags(), iAlignment);

    // Orders are filtered instead of refused: of the 32 bits set, just the known ones are kept.
    Menu_ApplyPlayCommand(PLAY_COMMAND_ORDERS, 0xFFFFFFFFu);
    EXPECT_EQ(Menu_GetManageOnlyFlags(), ORDERS_OFFENSIVE | ORDERS_DEFENSIVE);
}

} // namespace
