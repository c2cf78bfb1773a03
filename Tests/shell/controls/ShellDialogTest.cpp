/*
 * Drives a shell dialog with real key and mouse events and checks where they end up: the focus,
 * the frame's messages, or a second window. Events are queued and take effect in Driver_Run or in
 * a modal dialog's own loop, so results are read after one of these. The last test calls the chat
 * key rule directly.
 */
#include "shell/controls/ShellDialog.h"

#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

namespace {

constexpr int IDC_NAME = 10;

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_EDIT, IDC_NAME, Box(20, 40, 200, 22)},
    {CONTROL_BUTTON, IDOK, Box(20, 80, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
};

struct CSample_Dialog : CShellDialog {
    CSample_Dialog() : CShellDialog({{300, 140}, CONTROLS}, nullptr, ESCAPE_IGNORED) {}
    void OnInitDialog() override { SetButtonKind(IDOK, BUTTON_OK); }
};

struct ShellDialog : testing::Test {
    CFrameWnd frame;
    CSample_Dialog screen;

    void SetUp() override
    {
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
        screen.Create();
        Driver_Run();
    }
};

} // namespace

TEST_F(ShellDialog, EscapeAndSystemKeysLeaveTheScreenOpen)
{
    std::string heard;
    frame.MapMessage(WM_CLOSE, [&](WPARAM, LPARAM) { heard += "close "; });
    frame.MapMessage(WM_ACTIVATEAPP, [&](WPARAM bActive, LPARAM) { heard += bActive ? "" : "away "; });
    screen.Item(IDC_NAME).SetFocus();
    Driver_PressKey(VK_ESCAPE);
    // Alt stays down for both keys: Alt+Tab is heard as "away" and Alt+F4 as "close". Escape comes
    // before them and adds nothing.
    Driver_SetKey(VK_ALT, true);
    Driver_PressKey(VK_TAB);
    Driver_PressKey(VK_F4);
    Driver_SetKey(VK_ALT, false);
    Driver_Run();
    EXPECT_EQ(heard, "away close ");
    EXPECT_TRUE(screen.IsWindow());
}

TEST_F(ShellDialog, AHoverButtonOnlyBorrowsTheFocus)
{
    screen.Item(IDC_NAME).SetFocus();
    Driver_MoveMouse(screen.Item(IDOK).ClientToFrame({5, 5}));
    Driver_Run();
    EXPECT_TRUE(screen.Item(IDOK).HasFocus());
    // A point on the dialog with no control under it, so the button has to hand the focus back to
    // the edit field.
    Driver_MoveMouse(screen.ClientToFrame({280, 130}));
    Driver_Run();
    EXPECT_TRUE(screen.Item(IDC_NAME).HasFocus());
}

TEST_F(ShellDialog, AWindowKeptAboveTheScreensWorksBesideOneOpenedAfterIt)
{
    constexpr int IDC_SEND = 11;
    constexpr ControlLayout FLOATING_CONTROLS[] = {
        {CONTROL_BUTTON, IDC_SEND, Box(20, 40, BUTTON_WIDTH, BUTTON_HEIGHT), "Send"}};
    CDialog floating({{200, 100}, FLOATING_CONTROLS});
    floating.Create();
    floating.KeepAboveScreens();
    int nSent = 0;
    floating.OnClick(IDC_SEND, [&nSent] { ++nSent; });
    CSample_Dialog later;
    // Queued before DoModal, which returns when the dialog ends. The click must come first, since
    // the second step closes the dialog.
    Driver_Then([&] { Driver_Click(floating.Item(IDC_SEND)); });
    Driver_Then([&] { later.EndDialog(IDCANCEL); });
    later.DoModal();
    EXPECT_EQ(nSent, 1);
}

TEST(ChatKeys, BackspaceEditsATypedTextAndF12ReachesTheChatFromAnywhere)
{
    // F12 is routed from everywhere, Backspace just outside an edit, where it has no text to
    // change, and an ordinary letter not at all.
    const struct {
        int iKey;
        bool bInEdit, bRouted;
    } cases[] = {{VK_F12, false, true},
                 {VK_F12, true, true},
                 {VK_BACK, false, true},
                 {VK_BACK, true, false},
                 {'A', false, false}};
    for (const auto& [iKey, bInEdit, bRouted] : cases)
        EXPECT_EQ(Shell_IsChatKey(iKey, bInEdit), bRouted) << iKey << " in an edit: " << bInEdit;
}
