/*
 * Clicks a link to a file that does not exist and checks the message that the user is shown.
 */
#include "shell/controls/HyperLink.h"

#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

TEST(HyperLink, AClickOnAMissingFileSaysWhy)
{
    Ui_StartOffscreen();
    CFrameWnd frame;
    frame.Create("Test");
    frame.Show();
    CHyperLink link("/no such page; true.htm");
    link.CreateChild(&frame, Box(10, 10, 100, 20));
    std::string message;
    Ui_SetMessageAnswerer([&](std::string_view text, MessageButtons) {
        message = text;
        return IDOK;
    });
    Driver_Click(link);
    Driver_Run();
    // The answerer refers to the local message, so it must go before the test returns.
    Ui_SetMessageAnswerer(nullptr);
    EXPECT_EQ(message, "Unable to open hyperlink:\n\nThe specified file was not found.");
}
