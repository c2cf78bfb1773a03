// A management screen over the season under way, whose rows are dragged as a person drags them.
#pragma once

#include "shell/rosters/ScreenOverSeason.h"

#include <string>
#include <vector>

template <class Screen>
class ManagementScreen : public ScreenOverSeason<Screen> {
protected:
    void Drag(int iFrom, int iItem, int iTo, int iTargetItem)
    {
        Driver_Drag(this->RowPoint(this->List(iFrom), iItem), this->RowPoint(this->List(iTo), iTargetItem));
        Driver_Run();
    }

    static std::vector<std::string> Names(const CPlayerListCtrl& list)
    {
        std::vector<std::string> names;
        for (const CPlayerListRow& row : list.GetRows())
            names.push_back(row.GetText(STATCOL_PLAYER));
        return names;
    }
};
