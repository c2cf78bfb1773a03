// The pause page of the real program under the mouse, with the 3D picture at resolutions other than the frame's.
#include "app/App.h"
#include "league/GameRecord.h"
#include "platform/Clock.h"
#include "platform/ui/Driver.h"
#include "presentation/GfxOptions.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/MenuPage.h"
#include "presentation/overlays/HudPanel.h"

#include "support/GameSteps.h"
#include "support/ScreenSteps.h"

#include <gtest/gtest.h>

namespace {

constexpr int GAME_SPEED_ROW = 9;
constexpr std::int64_t CLICK_PATIENCE_MS = 5000;

/// The frame's point over the middle of a row of the pause page, which stands in the middle of the picture.
CPoint MiddleOfRow(CSize picture, int iRow)
{
    const int x = picture.cx / 2 - 98 + 185 / 2, y = picture.cy / 2 - 139 + iRow * 21 + 10;
    return {x * FRAME_WIDTH / picture.cx, y * FRAME_HEIGHT / picture.cy};
}

/// A first start of the program, each with a picture of its own size.
class PauseMenuMouse : public testing::TestWithParam<CSize> {};

TEST_P(PauseMenuMouse, AClickInTheRealWindowStepsTheRowUnderThePointer)
{
    const CSize picture = GetParam();
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Driver_Then([picture] {
        g_gfxOptions.iWidth = picture.cx;
        g_gfxOptions.iHeight = picture.cy;
        ASSERT_TRUE(GfxOptions_Apply());
    });
    StartANewGameToTheFirstBatter();
    Driver_Then([] { Driver_PressKey(VK_ESCAPE); });
    Await("the pause page", [] { return Menu_IsOpen() && Menu_GetPage().title == "Pause Menu"; });
    Driver_Then([picture] {
        EXPECT_EQ(Hud_ScreenSize().x, picture.cx);
        EXPECT_EQ(Hud_ScreenSize().y, picture.cy);
        g_pGame->settings.iGameSpeed = PACE_SLOWEST;
        Driver_Click(MiddleOfRow(picture, GAME_SPEED_ROW));
    });
    bool bStepped = false;
    Driver_Until([&bStepped, start = Clock_Milliseconds()] {
        bStepped = g_pGame->settings.iGameSpeed == PACE_FASTEST;
        return bStepped || Clock_Milliseconds() - start > CLICK_PATIENCE_MS;
    });
    Driver_Then([&bStepped] {
        EXPECT_TRUE(bStepped) << "the click missed the game speed";
        EXPECT_EQ(Menu_GetCurrentItem(), GAME_SPEED_ROW);
        EXPECT_EQ(Menu_GetPage().title, "Pause Menu");
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PauseMenuMouse,
                         testing::Values(CSize{640, 480}, CSize{1024, 768}, CSize{1600, 1200}),
                         [](const testing::TestParamInfo<CSize>& size) {
                             return std::to_string(size.param.cx) + "x" + std::to_string(size.param.cy);
                         });

} // namespace
