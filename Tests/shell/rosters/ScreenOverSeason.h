// A front-office screen open over the season under way, to be worked with the mouse as a person works it.
#pragma once

#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PlayerList.h"
#include "shell/rosters/SeasonUnderWay.h"

template <class Screen>
class ScreenOverSeason : public SeasonUnderWay {
protected:
    void SetUp() override
    {
        SeasonUnderWay::SetUp();
        BeforeOpening();
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
        screen.Create();
        Driver_Run();
    }

    void TearDown() override
    {
        screen.EndDialog(IDOK);
        Driver_Run();
        SeasonUnderWay::TearDown();
    }

    /// Changes the season before the screen opens over it.
    virtual void BeforeOpening() {}

    CPlayerListCtrl& List(int iId) { return *dynamic_cast<CPlayerListCtrl*>(screen.GetDlgItem(iId)); }

    static CPoint RowPoint(const CPlayerListCtrl& list, int iItem)
    {
        return list.ClientToFrame({20, list.GetItemRect(iItem).Center().y});
    }

    void Choose(int iCombo, int iItem)
    {
        screen.Combo(iCombo).SetCurSel(iItem);
        screen.Combo(iCombo).NotifyParent(CBN_SELCHANGE);
        Driver_Run();
    }

    void Click(int iButton)
    {
        Driver_Click(screen.Item(iButton));
        Driver_Run();
    }

    CFrameWnd frame;
    Screen screen;
};
