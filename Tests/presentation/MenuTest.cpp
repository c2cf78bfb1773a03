#include "presentation/menus/Menu.h"

#include "app/input/Input.h"
#include "app/input/Mouse.h"
#include "game/Controls.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "net/Net.h"
#include "presentation/GfxOptions.h"
#include "presentation/camera/Camera.h"
#include "presentation/menus/ManageOnly.h"
#include "presentation/menus/MenuPage.h"

#include <gtest/gtest.h>

namespace {

std::uint32_t iKeys = 0;

void Step(int nSteps = 1)
{
    for (int i = 0; i < nSteps; ++i)
        Game_Frame();
}

void Press(std::uint32_t iBits)
{
    iKeys = iBits;
    Step();
    iKeys = 0;
    Step();
}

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
        Input_SetDeviceReader([](int iDevice) { return iDevice == KEYBOARD_DEVICE ? iKeys : 0u; });
        ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(1, 0)));
        TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
        home.iManagedBy = MANAGED_BY_HUMAN;
        home.iPad = 0;
        home.bAssistAlignment = 0;
        Input_AttachDevicesToPads();
        for (int i = 0; i < 2000 && g_pGame->state.iState != ATBAT_MENUS; ++i)
            Step();
    }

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
    EXPECT_EQ(Menu_GetCurrentItem(), 14);
    EXPECT_EQ(g_time.fNow, fPausedAt);

    Press(PAD_PAUSE);
    Step(5);
    EXPECT_FALSE(Menu_IsOpen());
    EXPECT_EQ(g_pGame->state.iState, ATBAT_MENUS);
    EXPECT_NEAR(g_time.fNow, fPausedAt + 0.24f, 0.05f);
}

TEST_F(InGameMenus, QuittingNeedsAConfirmation)
{
    Pause();
    Choose("Quit Game");
    Press(PAD_BUTTON_1);
    EXPECT_EQ(Menu_GetPage().title, "Pause Menu");
    EXPECT_FALSE(g_flow.bFinished);
    Choose("Quit Game");
    Choose("Yes");
    EXPECT_TRUE(g_flow.bFinished);
}

TEST_F(InGameMenus, VolumesStopAtTheirEndsAndChoicesWrap)
{
    Pause();
    Choose("Audio Options");
    MoveTo("Umpire Volume");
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
    Choose("OF Depth: Normal");
    Choose("OF Depth: Deep");
    Choose("IF Hold Runner");
    EXPECT_EQ(Menu_GetAlignmentFlags(), (ALIGN_DEFAULT & ~ALIGN_OF_DEPTH_MASK) | ALIGN_OF_DEPTH_CLOSE_IN);
}

TEST_F(InGameMenus, AClickStepsTheRowUnderThePointer)
{
    Pause();
    g_pGame->settings.iGameSpeed = PACE_SLOWEST;
    MSG click{};
    click.message = WM_LBUTTONUP;
    click.point = {400, 300 - 139 + 9 * 21 + 10};
    Input_OnMouse(click);
    Step();
    EXPECT_EQ(g_pGame->settings.iGameSpeed, PACE_FASTEST);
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
    Step(400);
    EXPECT_EQ(g_pGame->state.iState, ATBAT_MENUS);
}

TEST_F(InGameMenus, TheGameOverPageStaysUntilDone)
{
    Game_RequestState(ATBAT_SPECIAL, SPECIAL_END_GAME);
    Step();
    Press(PAD_PAUSE);
    EXPECT_EQ(Menu_GetPage().title, "Tie game") << "a tie has no winner";
    for (const int iSide : {SIDE_VISITORS, SIDE_HOME}) {
        g_pGame->aiRuns[iSide] = 2;
        g_pGame->aiRuns[1 - iSide] = 1;
        EXPECT_EQ(Menu_GetPage().title, std::string("The ") + g_pGame->aTeams[iSide].names.achNickname + " win!");
    }
    Choose("Done");
    EXPECT_TRUE(g_flow.bFinished);
}

TEST_F(InGameMenus, OrdersCombineAndExcludeEachOther)
{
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
    for (const auto& [iMove, iOrders] : choices) {
        Menu_RunManageOnly(MANAGE_REQUEST_OFFENSE, 0, iMove);
        EXPECT_FALSE(Menu_RunManageOnly(MANAGE_REQUEST_OFFENSE, 0, MENU_ACTION_SELECT));
        EXPECT_EQ(Menu_GetManageOnlyFlags(), iOrders);
    }
    EXPECT_TRUE(Menu_RunManageOnly(MANAGE_REQUEST_OFFENSE, 0, MENU_ACTION_BACK));
}

TEST_F(InGameMenus, APeersWordsAreStoredOnlyWhenTheyMakeSense)
{
    const std::uint32_t iAlignment = (ALIGN_DEFAULT & ~ALIGN_OF_DEPTH_MASK) | ALIGN_OF_DEPTH_DEEP;
    Menu_ApplyPlayCommand(PLAY_COMMAND_ALIGNMENT, iAlignment);
    EXPECT_EQ(Menu_GetAlignmentFlags(), iAlignment);
    for (const std::uint32_t iBad : {0u, iAlignment | ALIGN_OF_DEPTH_SHALLOW, iAlignment | 1u << 30})
        Menu_ApplyPlayCommand(PLAY_COMMAND_ALIGNMENT, iBad);
    EXPECT_EQ(Menu_GetAlignmentFlags(), iAlignment);

    Menu_ApplyPlayCommand(PLAY_COMMAND_ORDERS, 0xFFFFFFFFu);
    EXPECT_EQ(Menu_GetManageOnlyFlags(), ORDERS_OFFENSIVE | ORDERS_DEFENSIVE);
}

} // namespace
