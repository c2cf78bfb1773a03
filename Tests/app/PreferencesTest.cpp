// The preferences of the real program, on this machine's display.
#include "app/App.h"
#include "platform/ui/Driver.h"
#include "shell/setup/PreferencesDialog.h"
#include "support/ScreenSteps.h"

#include <gtest/gtest.h>

TEST(Preferences, EveryDeviceIsNamedWhole)
{
    // The drop-down arrow at the right, and the margins of the text.
    constexpr int COMBO_BORDERS = 32;
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    Await("the preferences", [] { return IsUp("CPreferences_Dialog"); });
    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        CComboBox& devices = Driver_TopDialog()->Combo(CPreferences_Dialog::IDC_DEVICE);
        ASSERT_GT(devices.GetCount(), 0);
        for (int i = 0; i < devices.GetCount(); ++i)
            EXPECT_LE(CDC(&devices).GetTextExtent(devices.GetText(i)).cx + COMBO_BORDERS,
                      devices.GetClientRect().Width())
                << devices.GetText(i);
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}
