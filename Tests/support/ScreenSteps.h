// Steps of a road through the real program's screens, taken with real mouse and key events.
#pragma once

#include "platform/Clock.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

constexpr int SCREEN_STEP_PATIENCE_MS = 90000;

inline std::string TopScreenName()
{
    return Driver_TopDialog() ? Driver_ClassName(*Driver_TopDialog()) : std::string("nothing");
}

/// Fails and quits, so that the steps after a broken one do not act on whatever screen is up instead.
inline void GiveUp(const std::string& why)
{
    ADD_FAILURE() << why << " (on top: " << TopScreenName() << ")";
    Ui_PostQuit();
}

/// Gives up by quitting, so that a broken road fails instead of hanging.
inline void Await(const char* pszWhat, std::function<bool()> condition)
{
    Driver_Until([=, start = Clock_Milliseconds()] {
        if (Clock_Milliseconds() - start > SCREEN_STEP_PATIENCE_MS)
            GiveUp(std::string("never came: ") + pszWhat);
        return Ui_IsQuitting() || condition();
    });
}

inline bool IsUp(const char* pszScreen)
{
    return Driver_TopDialog() && Driver_ClassName(*Driver_TopDialog()) == pszScreen;
}

/// A control of the screen on top, or null, after giving up, when that screen is not up or lacks it.
inline CWnd* FindControl(const char* pszScreen, int iControl)
{
    CWnd* pControl = IsUp(pszScreen) ? Driver_TopDialog()->GetDlgItem(iControl) : nullptr;
    if (!pControl)
        GiveUp(std::string(pszScreen) + " has no control " + std::to_string(iControl));
    return pControl;
}

/// Waits for the screen, checks its layout, and clicks one of its controls.
inline void ClickOn(const char* pszScreen, int iControl)
{
    Await(pszScreen, [=] { return IsUp(pszScreen); });
    Driver_Then([=] {
        if (Ui_IsQuitting())
            return;
        const CWnd* pControl = FindControl(pszScreen, iControl);
        if (!pControl)
            return;
        EXPECT_EQ(Driver_FindLayoutFaults(*Driver_TopDialog()), std::vector<std::string>{}) << pszScreen;
        Driver_Click(*pControl);
    });
}

/// The text of the message on top, which comes before its answers; empty when no message is up.
inline std::string MessageText()
{
    if (!IsUp("CMessage_Dialog"))
        return {};
    const std::vector<CWnd*> controls = Driver_TopDialog()->GetChildren();
    return controls.empty() ? std::string() : controls.front()->GetWindowText();
}

/// Answers the message on top with its "Yes", or with "OK" where it only tells.
inline void AnswerYes()
{
    const int iAnswer = IsUp("CMessage_Dialog") && Driver_TopDialog()->GetDlgItem(IDYES) ? IDYES : IDOK;
    if (const CWnd* pAnswer = FindControl("CMessage_Dialog", iAnswer))
        Driver_Click(*pAnswer);
}

/// Taps a key four times a second until something has happened.
inline void TapUntil(int iKey, const char* pszWhat, std::function<bool()> condition)
{
    Await(pszWhat, [=, lastTap = std::int64_t{0}]() mutable {
        if (condition())
            return true;
        if (Clock_Milliseconds() - lastTap > 250) {
            lastTap = Clock_Milliseconds();
            Driver_PressKey(iKey);
        }
        return false;
    });
}
