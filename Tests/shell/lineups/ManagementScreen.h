// A management screen of a season a few weeks old, to be worked with the mouse as a person works it.
#pragma once

#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PlayerList.h"
#include "shell/rosters/SeasonUnderWay.h"

#include <algorithm>

template <class Screen>
class ManagementScreen : public SeasonUnderWay {
protected:
    void SetUp() override
    {
        SeasonUnderWay::SetUp();
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
        screen.Create();
        Driver_Run();
    }

    void TearDown() override
    {
        if (screen.IsWindow())
            screen.EndDialog(IDOK);
        Driver_Run();
        SeasonUnderWay::TearDown();
    }

    CPlayerListCtrl& List(int iId) { return *dynamic_cast<CPlayerListCtrl*>(screen.GetDlgItem(iId)); }

    static CPoint RowPoint(const CPlayerListCtrl& list, int iItem)
    {
        return list.ClientToFrame({20, list.GetItemRect(iItem).Center().y});
    }

    void Drag(int iFrom, int iItem, int iTo, int iTargetItem)
    {
        Driver_Drag(RowPoint(List(iFrom), iItem), RowPoint(List(iTo), iTargetItem));
        Driver_Run();
    }

    void Click(int iId)
    {
        Driver_Click(*screen.GetDlgItem(iId));
        Driver_Run();
    }

    static std::vector<std::string> Names(const CPlayerListCtrl& list)
    {
        std::vector<std::string> names;
        for (const CPlayerListRow& row : list.GetRows())
            names.push_back(row.GetText(STATCOL_PLAYER));
        return names;
    }

    CFrameWnd frame;
    Screen screen;
};
