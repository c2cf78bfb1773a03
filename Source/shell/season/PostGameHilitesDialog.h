// After a game: picks the plays for the highlight reel, and starts it.
#pragma once

#include "shell/controls/ShellDialog.h"
#include "shell/controls/StatList.h"
#include "shell/season/HighlightChoices.h"

/// A list of plays with a check box each; a click or the space bar turns it.
class CHighlightList : public CSortListCtrl {
public:
    int GetItemCount() const override { return static_cast<int>(choices.size()); }
    std::string GetItemText(int iItem, int iColumn) const override;
    void CheckAll(bool bChecked);

    std::vector<HighlightChoice> choices;

private:
    void SortItems() override {}
    bool ListsPlayers() const override { return false; }
    void OnPaint(CDC& dc) override;
    bool OnKeyDown(int iKey) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonDblClk(CPoint point) override { OnLButtonDown(point); }
    void Toggle(int iItem);
};

/// DoModal answers IDC_SHOW_HIGHLIGHTS when the reel is to be played.
class CPostGameHilites_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_SELECT_ALL = 4,
        IDC_SELECT_NONE = 5,
        IDC_PLAYS = 1633,
        IDC_SHOW_HIGHLIGHTS = 1634,
        IDC_SAVE = 1635,
        IDC_BEST_COUNT = 1636,
    };

    CPostGameHilites_Dialog();

    /// From the screen's opening until its OK, so also while the reel plays.
    static bool IsSelecting();

    bool PreTranslateMessage(const MSG& msg) override;
    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void FillPlayTree();
    bool StoreSomeSelection();
    void OnSave();
    void OnPickBest();

    CHighlightList plays;
};
