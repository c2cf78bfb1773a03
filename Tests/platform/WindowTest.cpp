/*
 * Drives a sample dialog and its frame as a user would and checks what comes of it, from
 * notifications and modal boxes to layout, printing and text selection. A step given to
 * Driver_Then is queued and runs later, inside the loop of DoModal or Driver_Run, so steps have to
 * be queued before that loop is entered. The started interface belongs to the whole process and
 * outlasts a test. Fixtures that need a different start therefore stop it first and again when
 * they are done.
 */
#include "base/File.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using testing::ElementsAre;

namespace {

enum { IDC_NAME = 10, IDC_CLUB, IDC_WIND, IDC_ASK, IDC_NOTES };

// The tests count on this layout being free of faults and on its numbers. The notes fit between
// the two buttons, from x 110 to 190, and are only 34 high, so that a few lines of text overflow
// them. The choices of the combo box are separated by bars.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_PANEL, IDC_STATIC, Box(10, 40, 280, 120), "GAME"},
    {CONTROL_EDIT, IDC_NAME, Box(20, 68, 200, 22)},
    {CONTROL_COMBO, IDC_CLUB, Box(20, 96, 200, 22), "North|South|East"},
    {CONTROL_CHECK, IDC_WIND, Box(20, 124, 200, 20), "Wind"},
    {CONTROL_BUTTON, IDC_ASK, Box(20, 170, 80, 26), "Ask"},
    {CONTROL_BUTTON, IDCANCEL, Box(200, 170, 80, 26), "Cancel"},
    {CONTROL_TEXT_VIEW, IDC_NOTES, Box(110, 170, 80, 34)},
};

// Keeps a log of the notifications in the order they come. Each handler reads its control at that
// moment, so an entry also shows that the new value was already in place.
struct CSample_Dialog : CDialog {
    std::vector<std::string> heard;

    CSample_Dialog() : CDialog({{300, 210}, CONTROLS, "Sample"}) {}

    void OnInitDialog() override
    {
        MapCommand(IDC_NAME, EN_CHANGE, [this] { heard.push_back(Edit(IDC_NAME).GetWindowText()); });
        OnSelect(IDC_CLUB, [this] { heard.push_back(Combo(IDC_CLUB).GetWindowText()); });
        OnClick(IDC_WIND, [this] { heard.push_back(Button(IDC_WIND).GetCheck() ? "wind" : "calm"); });
        // The entry is added only after the box has been answered, since Ui_MessageBox returns the
        // answer.
        OnClick(IDC_ASK, [this] { heard.push_back(Ui_MessageBox("Sure?", MB_YESNO) == IDYES ? "yes" : "no"); });
    }
};

struct Window : testing::Test {
    CFrameWnd frame;
    CSample_Dialog dialog;

    void SetUp() override
    {
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
    }
};

} // namespace

TEST_F(Window, OnlyTheUserAndAnEditsTextRaiseNotifications)
{
    // Of these three changes made by code only the edit's is heard, as "A". Typing then gives
    // "Ab", Tab moves on to the combo box, where Down goes from South to East, and the choice of 0
    // gives "North". The click clears the check that was set here, hence "calm", and Return ends
    // the dialog with IDOK although it has no such button.
    Driver_Then([&] {
        dialog.Combo(IDC_CLUB).SetCurSel(1);
        dialog.Button(IDC_WIND).SetCheck(true);
        dialog.Edit(IDC_NAME).SetWindowText("A");
    });
    Driver_Then([&] { Driver_Click(dialog.Item(IDC_NAME)); });
    Driver_Then([] { Driver_Type("b"); });
    Driver_Then([] { Driver_PressKey(VK_TAB); });
    Driver_Then([] { Driver_PressKey(VK_DOWN); });
    Driver_Then([&] { Driver_Choose(dialog.Combo(IDC_CLUB), 0); });
    Driver_Then([&] { Driver_Click(dialog.Item(IDC_WIND)); });
    Driver_Then([] { Driver_PressKey(VK_RETURN); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_THAT(dialog.heard, ElementsAre("A", "Ab", "East", "North", "calm"));
}

TEST_F(Window, AModalBoxShutsOutTheScreenBehindIt)
{
    dialog.Create();
    Driver_Then([&] {
        Driver_Click(dialog.Item(IDC_ASK));
        Driver_Click(dialog.Item(IDC_ASK));
    });
    Driver_Then([&] { Driver_Click(dialog.Item(IDCANCEL)); });
    // The box is still open when this step runs, so it is the box's own layout that is checked.
    Driver_Then([] { EXPECT_THAT(Driver_FindLayoutFaults(*Driver_TopDialog()), ElementsAre()); });
    Driver_Then([] { Driver_PressKey(VK_ESCAPE); });
    Driver_Run();
    // A single "no" shows that the second click on Ask opened no second box. Escape answered the
    // first one.
    EXPECT_THAT(dialog.heard, ElementsAre("no"));
    EXPECT_EQ(Driver_TopDialog(), &dialog);
}

TEST_F(Window, EscapeDoesNothingWhileCancelIsDisabled)
{
    dialog.Create();
    // The disabled case has to come first: the dialog survives it and is there for the enabled
    // case, which closes it.
    for (const bool bEnabled : {false, true}) {
        dialog.Item(IDCANCEL).EnableWindow(bEnabled);
        Driver_Then([] { Driver_PressKey(VK_ESCAPE); });
        Driver_Run();
        EXPECT_EQ(dialog.IsWindow(), !bEnabled);
    }
}

TEST_F(Window, AnotherThreadsMessageArrivesWhole)
{
    // Both values start at zero, and the wait below ends when the first is no longer zero, so the
    // message must not carry a zero there. The values sent need the full width of their types and
    // would show any cut to 32 bits.
    std::pair<WPARAM, LPARAM> received;
    frame.MapMessage(WM_APP, [&](WPARAM wParam, LPARAM lParam) { received = {wParam, lParam}; });
    // The handle is fetched before the thread starts, so the thread never touches the frame. The
    // jthread joins at the end of the test, before the values it is waiting on go away.
    const std::jthread sender([hwnd = frame.GetSafeHwnd()] { Ui_PostMessage(hwnd, WM_APP, -1, INTPTR_MAX); });
    Driver_Until([&] { return received.first != 0; });
    Driver_Run();
    EXPECT_EQ(received, (std::pair<WPARAM, LPARAM>(-1, INTPTR_MAX)));
}

TEST_F(Window, TheLayoutCheckFindsEachKindOfFault)
{
    dialog.Create();
    EXPECT_THAT(Driver_FindLayoutFaults(dialog), ElementsAre());
    // One fault of each kind: a text wider than its 80 pixels, a combo box from y 80 that overlaps
    // the edit reaching down to 90, and a button that ends at 330 in a dialog 300 wide.
    dialog.Item(IDC_ASK).SetWindowText("Far too long for this button");
    dialog.Item(IDC_CLUB).MoveWindow(Box(20, 80, 200, 22));
    dialog.Item(IDCANCEL).MoveWindow(Box(250, 170, 80, 26));
    EXPECT_EQ(Driver_FindLayoutFaults(dialog).size(), 3u);
}

TEST_F(Window, PrintsToPdfAndReportsAPlaceItCannotWrite)
{
    CPrinter job;
    Desktop_PrintToFile(FILE_GetWritablePath("missing\\out.pdf"));
    EXPECT_EQ(job.Begin("Test"), CPrinter::FAILED);
    Desktop_PrintToFile(FILE_GetWritablePath("out.pdf"));
    // The same job begins again, so a failed start must leave it usable.
    ASSERT_EQ(job.Begin("Test"), CPrinter::STARTED);
    job.StartPage().TextOut(0, 0, "Play ball");
    ASSERT_TRUE(job.End());
    EXPECT_TRUE(Bytes_AsText(FILE_ReadAll("out.pdf", SIZE_MAX).value()).starts_with("%PDF"));
}

TEST_F(Window, ARightClickOnATextsScrollBarOpensNoMenuOfItsOwn)
{
    dialog.Create();
    CRichEditCtrl& notes = dialog.TextView(IDC_NOTES);
    for (int iLine = 0; iLine < 20; ++iLine)
        notes.AppendText("Play ball\n", CFont(), COLOR_BLACK);
    // Four pixels inside the right edge lies on the scroll bar, which is there because 20 lines do
    // not fit.
    Driver_Then([&] { Driver_Click(notes.ClientToFrame({notes.GetClientRect().Width() - 4, 12}), true); });
    bool bCameBack = false;
    Driver_Then([&] { bCameBack = true; });
    Driver_Run();
    EXPECT_TRUE(bCameBack);
}

/// On a real display, where Qt's own drags and menus run loops of their own. An offscreen start left by the tests
/// before would stand in for it, and this one would stand over the tests after.
struct ShownWindow : Window {
    void SetUp() override
    {
        Ui_Stop();
        if (!Ui_Start())
            GTEST_SKIP() << "no display";
        // This asks for an offscreen start as well, and relies on that leaving the running
        // interface as it is.
        Window::SetUp();
    }

    // GoogleTest calls this after a skipped SetUp too, so it also runs when no display could be
    // opened.
    void TearDown() override { Ui_Stop(); }
};

TEST_F(ShownWindow, DraggingATextsSelectionRunsNoLoopOfItsOwn)
{
    dialog.Create();
    CRichEditCtrl& notes = dialog.TextView(IDC_NOTES);
    notes.AppendText("Play ball\nPlay ball\n", CFont(), COLOR_BLACK);
    const auto at = [&](int x, int y) { return notes.ClientToFrame({x, y}); };
    Driver_Then([&] { Driver_Drag(at(2, 6), at(60, 20)); });
    // Starts inside the text that the first drag selected, where Qt would by default begin to drag
    // the text itself.
    Driver_Then([&] { Driver_Drag(at(20, 6), at(40, 30)); });
    bool bCameBack = false;
    Driver_Then([&] { bCameBack = true; });
    Driver_Run();
    EXPECT_TRUE(bCameBack);
}

namespace {

/// The variables the window system reads as it starts, put back as the test found them.
struct DisplaySettings : testing::Test {
    static constexpr const char* NAMES[] = {"QT_QPA_PLATFORM", "QT_LOGGING_RULES", "QT_SCALE_FACTOR"};
    std::vector<std::optional<std::string>> before;

    void SetUp() override
    {
        Ui_Stop();
        for (const char* pszName : NAMES)
            before.push_back(Get(pszName));
    }

    void TearDown() override
    {
        Ui_Stop();
        // The saved values stand in the order of NAMES. An empty optional means that the variable
        // was not set, so it is removed again and not set to an empty text.
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i])
                setenv(NAMES[i], before[i]->c_str(), 1);
            else
                unsetenv(NAMES[i]);
        }
    }

    static std::optional<std::string> Get(const char* pszName)
    {
        const char* pszValue = std::getenv(pszName);
        // The value is copied because a later setenv may change or free what getenv points to.
        return pszValue ? std::optional<std::string>(pszValue) : std::nullopt;
    }
};

} // namespace

TEST_F(DisplaySettings, AnOffscreenStartLeavesTheNextStartTheUsersOwn)
{
    // Two variables are set and one is not, so both ways of putting them back are covered.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_SCALE_FACTOR", "1.5", 1);
    unsetenv("QT_LOGGING_RULES");
    Ui_StartOffscreen();
    ASSERT_TRUE(Ui_IsStarted());
    EXPECT_EQ(Get("QT_QPA_PLATFORM"), "xcb");
    EXPECT_EQ(Get("QT_SCALE_FACTOR"), "1.5");
    EXPECT_EQ(Get("QT_LOGGING_RULES"), std::nullopt);
}
