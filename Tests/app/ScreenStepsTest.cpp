// The steps that drive the real program: one start's leftovers and a missing control fail a road, never the next one.
#include "support/ScreenSteps.h"
#include "app/App.h"
#include "platform/ui/Driver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(ScreenSteps, StepsLeftWhenTheProgramQuitsDoNotRunInItsNextStart)
{
    bool bLeftoverRan = false;
    {
        CGameApp app;
        ASSERT_TRUE(app.InitInstance({}));
        // Queued ahead of the other step, so that one is still waiting when the program quits.
        Driver_Then(Ui_PostQuit);
        Driver_Then([&] { bLeftoverRan = true; });
        app.Run();
        EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    }
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    bool bOwnRan = false;
    Await("the preferences", [] { return IsUp("CPreferences_Dialog"); });
    Driver_Then([&] {
        bOwnRan = true;
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    // Without a step of its own that ran, the second start would prove nothing about the leftover.
    EXPECT_TRUE(bOwnRan);
    EXPECT_FALSE(bLeftoverRan);
}

TEST(ScreenSteps, AClickOnAControlTheScreenLacksFailsAndQuits)
{
    constexpr int NO_SUCH_CONTROL = 31999;
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", NO_SUCH_CONTROL);
    bool bWentOn = false;
    Driver_Then([&] { bWentOn = true; });
    // ClickOn only queues the click, so the failure arises inside Run. The macro catches it and
    // passes only if it is the single failure and holds this text.
    EXPECT_NONFATAL_FAILURE(app.Run(), "CPreferences_Dialog has no control 31999");
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_FALSE(bWentOn) << "the steps after a failed one do not run";
}
