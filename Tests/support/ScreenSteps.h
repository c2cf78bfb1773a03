// Steps of a road through the real program's screens, taken with real mouse and key events.
#pragma once

#include "platform/Clock.h"
#include "platform/ui/Driver.h"

#include <gtest/gtest.h>

#include <functional>

constexpr int SCREEN_STEP_PATIENCE_MS = 90000;

/// Gives up by quitting, so that a broken road fails instead of hanging.
inline void Await(const char* pszWhat, std::function<bool()> condition)
{
    Driver_Until([=, start = Clock_Milliseconds()] {
        if (Clock_Milliseconds() - start > SCREEN_STEP_PATIENCE_MS) {
            ADD_FAILURE() << "never came: " << pszWhat;
            Ui_PostQuit();
        }
        return Ui_IsQuitting() || condition();
    });
}

inline bool IsUp(const char* pszScreen)
{
    return Driver_TopDialog() && Driver_ClassName(*Driver_TopDialog()) == pszScreen;
}

/// Waits for the screen, checks its layout, and clicks one of its controls.
inline void ClickOn(const char* pszScreen, int iControl)
{
    Await(pszScreen, [=] { return IsUp(pszScreen); });
    Driver_Then([=] {
        if (Ui_IsQuitting())
            return;
        EXPECT_EQ(Driver_FindLayoutFaults(*Driver_TopDialog()), std::vector<std::string>{}) << pszScreen;
        Driver_Click(*Driver_TopDialog()->GetDlgItem(iControl));
    });
}
