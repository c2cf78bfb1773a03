/*
 * Tests how several hooks share one window, and how the menu manager, itself such a hook, changes
 * a popup menu before it is shown. A Listener passes a message inward first and reports it
 * afterwards, so the order of its reports shows the nesting, and it sees a menu as the hooks
 * inside it have left it.
 */
#include "shell/controls/MenuManager.h"

#include <gtest/gtest.h>

namespace {

enum { ID_OPEN = 10, ID_SAVE };

struct Hooks : testing::Test {
    CFrameWnd frame;

    void SetUp() override
    {
        Ui_StartOffscreen();
        frame.Create("Test");
    }
};

struct Listener : CSubclassWnd {
    std::function<void(const MSG&)> hear;

    Listener(CWnd& window, std::function<void(const MSG&)> onMessage) : hear(onMessage) { HookWindow(&window); }

    LRESULT WindowProc(const MSG& msg) override
    {
        const LRESULT result = CSubclassWnd::WindowProc(msg);
        hear(msg);
        return result;
    }
};

} // namespace

TEST_F(Hooks, WrapTheWindowNewestOutermostUntilTheyOrItGo)
{
    std::string heard;
    frame.MapMessage(WM_USER, [&](WPARAM, LPARAM) { heard += "window "; });
    Listener older(frame, [&](const MSG&) { heard += "older "; });
    Listener newer(frame, [&](const MSG&) { heard += "newer "; });
    EXPECT_EQ(frame.SendMessage(WM_USER), 1);
    EXPECT_EQ(frame.SendMessage(WM_KEYDOWN, 'A'), 0) << "a hook must not make every key count as handled";
    EXPECT_EQ(heard, "window older newer older newer ");

    heard.clear();
    // Takes a hook out of the middle of the chain; the newer one must still reach the window.
    older.HookWindow(nullptr);
    frame.SendMessage(WM_USER);
    EXPECT_EQ(heard, "window newer ");

    frame.DestroyWindow();
    EXPECT_FALSE(newer.IsHooked());
}

TEST_F(Hooks, TheMenuManagerAddsPicturesAndShortcutsOnlyWhenAsked)
{
    CContextMenuManager manager;
    manager.Install(&frame);
    std::vector<MenuEntry> shown;
    // Hooked after the manager, the spy copies the entries once the manager has finished with
    // them.
    Listener spy(frame, [&](const MSG& msg) {
        if (msg.message == WM_INITMENUPOPUP)
            shown = *reinterpret_cast<std::vector<MenuEntry>*>(msg.wParam);
    });
    const std::vector<MenuEntry> bar = {{.text = "&File", .items = {{"&Open\tOld", ID_OPEN}, {"&Save", ID_SAVE}}}};

    constexpr std::uint32_t PIXELS[] = {0xffff0000, 0xff0000ff};
    // The 0 is a gap that uses up no picture, so ID_SAVE gets the second one, PIXELS[1].
    constexpr int COMMANDS[] = {ID_OPEN, 0, ID_SAVE};
    ASSERT_TRUE(manager.LoadToolbar({CBitmap::FromPixels(PIXELS, 2, 1), {1, 1}, COMMANDS}));
    EXPECT_FALSE(manager.LoadToolbar({CBitmap(4, 2), {2, 2}, COMMANDS}));
    // Both keys lead to ID_OPEN. They replace the "Old" after the tab, while Save has no key and
    // keeps its plain text.
    manager.accelerators = {{FCONTROL, 'O', ID_OPEN}, {0, VK_F12, ID_OPEN}};

    frame.SetMenuBar(bar);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "&Open\tOld");
    EXPECT_FALSE(shown[0].picture);

    manager.bShowPictures = manager.bAutoAccelerators = true;
    frame.SetMenuBar(bar);
    EXPECT_EQ(shown[0].text, "&Open\tF12, Ctrl+O");
    EXPECT_EQ(shown[1].text, "&Save");
    EXPECT_EQ(shown[1].picture.GetPixels(), std::vector{PIXELS[1]});
}
