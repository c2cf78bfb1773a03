// Two lists on a screen, worked with real mouse and key events.
#include "shell/controls/PlayerList.h"

#include "base/Text.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

enum { IDC_LEFT = 10, IDC_RIGHT };

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_CANVAS, IDC_LEFT, Box(10, 40, 340, ListHeight(8))},
    {CONTROL_CANVAS, IDC_RIGHT, Box(360, 40, 340, ListHeight(8))},
};

constexpr StatColumn LEFT_VIEW[] = {STATCOL_PLAYER, STATCOL_POS, STATCOL_K9, STATCOL_OPS_BATTING, STATCOL_ID};
constexpr StatColumn RIGHT_VIEW[] = {STATCOL_PLAYER, STATCOL_K9, STATCOL_POS, STATCOL_ID};

// The id is kept as a float like the other figures, which is exact for whole numbers up to
// 16,777,216. Without an id the row stands for no player.
CPlayerListRow Row(const char* pszName, int iPosition, float fRate = 0, int id = NO_PLAYER)
{
    CPlayerListRow row = CPlayerListRow::Empty(iPosition, pszName);
    row[STATCOL_K9] = fRate;
    row[STATCOL_ID] = static_cast<float>(id);
    return row;
}

/// "Abe/1B Bo/2B"
std::string Show(const CPlayerListCtrl& list)
{
    std::string text;
    for (const CPlayerListRow& row : list.GetRows())
        text += row.GetText(STATCOL_PLAYER) + '/' + std::string(Text_Trim(row.GetText(STATCOL_POS))) + ' ';
    return std::string(Text_Trim(text));
}

// The driver works in frame coordinates. An index past the last row gives a point in the blank
// space below, which some drop cases rely on.
CPoint RowPoint(const CPlayerListCtrl& list, int iItem)
{
    return list.ClientToFrame({20, list.GetItemRect(iItem).Center().y});
}

// Two lists side by side on one screen. They show different columns in a different order, so a
// test can tell whether a dropped row carries its figures or merely its visible texts.
struct PlayerList : testing::Test {
    CFrameWnd frame;
    CDialog screen{{{710, 240}, CONTROLS}};
    CPlayerListCtrl left, right;
    int nDrops = 0;
    std::string message;

    void SetUp() override
    {
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
        screen.Create();
        // The controls exist once the screen has been created, so the lists can attach to them no
        // earlier.
        left.SubclassDlgItem(IDC_LEFT, &screen);
        right.SubclassDlgItem(IDC_RIGHT, &screen);
        left.ShowColumns(LEFT_VIEW);
        right.ShowColumns(RIGHT_VIEW);
        Shell_MapListSignal(&screen, WM_LBUTTONUP, [this] { ++nDrops; });
        Ui_SetMessageAnswerer([this](std::string_view text, MessageButtons) {
            message = text;
            return IDOK;
        });
        Deal();
    }

    void TearDown() override { Ui_SetMessageAnswerer(nullptr); }

    // Puts the same six rows back and clears what was recorded, so that one test can run many
    // cases. The "(3d)" in Bo's name marks him as injured; EMPTY rows are spots with a position
    // but no player.
    void Deal()
    {
        left.SetRows({Row("Abe", POSITION_FIRST_BASE, 10.5f, 1), Row("Bo (3d)", POSITION_SECOND_BASE, 9.5f, 2),
                      Row("EMPTY", POSITION_THIRD_BASE)});
        right.SetRows({Row("Cy", POSITION_PITCHER, 4, 3), Row("Dan", POSITION_SHORTSTOP, 2, 4),
                       Row("EMPTY", POSITION_LEFT_FIELD)});
        nDrops = 0;
        message.clear();
        Driver_Run();
    }

    void ClickTitle(const CPlayerListCtrl& list, int iColumn, bool bRight = false)
    {
        // Starts a little inside the first title and adds the widths of the columns before the
        // wanted one, which holds while the list is not scrolled sideways.
        int x = 4;
        for (int i = 0; i < iColumn; ++i)
            x += list.GetColumnWidth(i);
        Driver_Click(list.ClientToFrame({x, LIST_HEADER_HEIGHT / 2}), bRight);
        Driver_Run();
    }

    void Drag(const CPlayerListCtrl& from, int iItem, const CPlayerListCtrl& to, int iTargetItem)
    {
        Driver_Drag(RowPoint(from, iItem), RowPoint(to, iTargetItem));
        Driver_Run();
    }
};

} // namespace

TEST_F(PlayerList, TitlesSortStablyByValueDescendingFirstAndExplainThemselves)
{
    // Sorted descending, the missing figures (NAN) come last, and b stays ahead of C since both
    // have 9.5. The second click turns the order round but not the ties, so b is still before C.
    // Names compare without regard to case: "a" and "A" are equal and keep the order left by the
    // sort before.
    left.SetRows({Row("b", 0, 9.5f), Row("none", 0, NAN), Row("A", 0, 10.5f), Row("C", 0, 9.5f), Row("a", 0, NAN)});
    Driver_Click(RowPoint(left, 0));
    ClickTitle(left, 2);
    EXPECT_EQ(Show(left), "A/ b/ C/ none/ a/");
    EXPECT_EQ(left.GetSelection(), 1) << "the selection follows its player";
    ClickTitle(left, 2);
    EXPECT_EQ(Show(left), "none/ a/ b/ C/ A/");
    ClickTitle(left, 0);
    EXPECT_EQ(Show(left), "none/ C/ b/ a/ A/");

    ClickTitle(left, 0, true);
    EXPECT_EQ(message, "");
    ClickTitle(left, 3, true);
    EXPECT_EQ(message, "OPS\n\nProduction = OBP + SLG.");
}

TEST_F(PlayerList, EachModeDropsOrRefusesByItsRules)
{
    constexpr const char* LEFT = "Abe/1B Bo (3d)/2B EMPTY/3B";
    constexpr const char* RIGHT = "Cy/P Dan/SS EMPTY/LF";
    // Row 5 lies below the three rows: a move appends there, a swap does nothing. In a swap the
    // positions stay with their rows, so Dan becomes the first baseman. A move takes the position
    // along, except onto an EMPTY row, whose position the player takes over. A new pitcher leaves
    // the left list as it is and hands his row's old position to the former pitcher, unless he
    // fills an EMPTY row. Dragging an EMPTY row has no effect and gives no message.
    const struct {
        DropMode mode;
        int iFrom, iTo;
        const char *pszLeft, *pszRight, *pszMessage = "";
    } cases[] = {
        {DROP_SWAP, 0, 1, "Dan/1B Bo (3d)/2B EMPTY/3B", "Cy/P Abe/SS EMPTY/LF"},
        {DROP_SWAP, 0, 5, LEFT, RIGHT},
        {DROP_SWAP, 2, 1, LEFT, RIGHT},
        {DROP_MOVE, 0, 1, "Bo (3d)/2B EMPTY/3B", "Cy/P Abe/1B Dan/SS EMPTY/LF"},
        {DROP_MOVE, 0, 5, "Bo (3d)/2B EMPTY/3B", "Cy/P Dan/SS EMPTY/LF Abe/1B"},
        {DROP_MOVE, 0, 2, "Bo (3d)/2B EMPTY/3B", "Cy/P Dan/SS Abe/LF"},
        {DROP_REPLACE, 0, 1, "Bo (3d)/2B EMPTY/3B", "Cy/P Abe/SS EMPTY/LF"},
        {DROP_NEW_PITCHER, 0, 1, LEFT, "Cy/SS Abe/P EMPTY/LF"},
        {DROP_NEW_PITCHER, 0, 2, LEFT, "Cy/P Dan/SS Abe/P"},
        {DROP_EMPTY_ONLY, 0, 1, LEFT, RIGHT, "You can only move this player to an EMPTY spot."},
        {DROP_EMPTY_ONLY, 2, 1, LEFT, RIGHT},
        {DROP_INJURED_TO_EMPTY, 0, 2, LEFT, RIGHT, "You can only move an injured player to an EMPTY spot."},
        {DROP_INJURED_TO_EMPTY, 1, 2, "Abe/1B EMPTY/3B", "Cy/P Dan/SS Bo (3d)/LF"},
        {DROP_SWAP_HEALTHY, 1, 1, LEFT, RIGHT, "An injured player cannot be moved here."},
    };
    for (const auto& [mode, iFrom, iTo, pszLeft, pszRight, pszMessage] : cases) {
        SCOPED_TRACE(Text_Format("mode %d, row %d onto %d", mode, iFrom, iTo));
        Deal();
        season_changed = false;
        left.SetDropTarget(&right, mode);
        Drag(left, iFrom, right, iTo);
        EXPECT_EQ(Show(left), pszLeft);
        EXPECT_EQ(Show(right), pszRight);
        EXPECT_EQ(message, pszMessage);
        // A drop that succeeds changes the right list in every mode, so that list alone tells
        // whether one signal and a changed season are due.
        const bool bDone = std::string_view(pszRight) != RIGHT;
        EXPECT_EQ(nDrops, bDone);
        EXPECT_EQ(season_changed, bDone);
    }
}

TEST_F(PlayerList, ADroppedPlayerBringsHisIdAndSortsByHisOwnFigures)
{
    left.SetDropTarget(&right, DROP_SWAP);
    Drag(left, 0, right, 1);
    // The left list shows this figure in column 2, the right one in column 1.
    EXPECT_EQ(right.GetItemText(1, 1), "10.5") << "in the target's own column";
    ClickTitle(right, 1);
    EXPECT_EQ(right.GetRows()[0].GetId(), 1);
    EXPECT_EQ(left.GetRows()[0].GetId(), 4);
}

TEST_F(PlayerList, NothingMovesWithoutLeaveOrWithRowsThatDoNotExist)
{
    const std::string before = Show(left) + Show(right);
    // No drop target has been set yet, so this drag has nowhere to go. The next one has a target
    // but finds dragging switched off.
    Drag(left, 0, right, 1);
    left.SetDropTarget(&right, DROP_MOVE);
    left.bDragEnabled = false;
    Drag(left, 0, right, 1);
    // Both lists have three rows, so index 3 is already one past the end.
    for (const auto& [iFrom, iTo] : {std::pair{-1, 0}, {3, 0}, {0, -2}, {0, 3}})
        EXPECT_FALSE(left.MoveRow(iFrom, &right, iTo));
    EXPECT_EQ(Show(left) + Show(right), before);
    EXPECT_EQ(nDrops, 0);
}

TEST_F(PlayerList, ALineupKeepsPositionsWithItsMenAndOffersOthersOnARightClick)
{
    // In a lineup a swap changes the batting order alone: Abe stays at first base in his new row,
    // unlike in the plain swaps above.
    left.iListKind = LISTKIND_LINEUP;
    left.SetDropTarget(&left, DROP_SWAP);
    Drag(left, 0, left, 1);
    EXPECT_EQ(Show(left), "Bo (3d)/2B Abe/1B EMPTY/3B");

    // The handler works on g_pPopupList, the list whose menu is open. Bo is selected by the right
    // click and trades positions with Abe, who holds first base.
    screen.OnClick(POSITION_COMMANDS[1], [] { Shell_SwapSelectedRows(*g_pPopupList, POSITION_FIRST_BASE); });
    Driver_Click(RowPoint(left, 0), true);
    // The keys are queued because the menu must be open before they arrive.
    for (const int iKey : {VK_DOWN, VK_DOWN, VK_RETURN})
        Driver_Then([=] { Driver_PressKey(iKey); });
    Driver_Run();
    Driver_Run();
    EXPECT_EQ(Show(left), "Bo (3d)/1B Abe/2B EMPTY/3B");
}

TEST(PlayerListRow, ALongNameIsCutButKeepsItsSuffix)
{
    CPlayerListRow row;
    // The suffix has 11 characters, so 28 are left of the name, 39 together. Cutting at the end
    // would lose the suspension.
    row.SetText(STATCOL_PLAYER, std::string(50, 'x') + " (SUS: 10d)");
    EXPECT_EQ(row.GetText(STATCOL_PLAYER), std::string(28, 'x') + " (SUS: 10d)");
}

TEST(PlayerListRow, DerivedFiguresFollowTheTwoSwitches)
{
    // 30 on base times 33.12 bases, over 100 at bats and 6 sacrifice flies.
    const BattingTotals batter = {.fAtBats = 100, .fHits = 30, .fSacrificeFlies = 6};
    const PitchingTotals pitcher = {.fOuts = 20, .fStrikeouts = 10};
    const struct {
        StatFormulas formulas;
        const char *pszRunsCreated, *pszStrikeoutRate;
    } cases[] = {{{}, "9.4", "13.5"}, {{true, true}, "10.6", "14.5"}};
    // Without the switches runs created are 993.6 / 106 = 9.4 and the strikeout rate is 10 * 27 /
    // 20 = 13.5. With them the results match 993.6 / 94 = 10.6 and 90 / 6.2 = 14.5, where 6.2 is
    // the innings text read as a decimal number. Average, innings and ERA must not change.
    for (const auto& [formulas, pszRunsCreated, pszStrikeoutRate] : cases) {
        CPlayerListRow row;
        Row_SetBatting(row, batter, formulas);
        EXPECT_EQ(row.GetText(STATCOL_AVG), " .300");
        EXPECT_EQ(row.GetText(STATCOL_RC), pszRunsCreated);
        Row_SetPitching(row, pitcher, formulas);
        EXPECT_EQ(row.GetText(STATCOL_K9), pszStrikeoutRate);
        EXPECT_EQ(row.GetText(STATCOL_IP), "6.2");
        EXPECT_EQ(row.GetText(STATCOL_ERA), "0.00");
    }
}

TEST(PlayerListRow, InningsPitchedKeepTheirWholeInningsEvenWhenNone)
{
    const struct {
        float fOuts;
        const char* pszShown;
    } cases[] = {{0, "0.0"}, {2, "0.2"}, {3, "1.0"}, {20, "6.2"}};
    for (const auto& [fOuts, pszShown] : cases) {
        CPlayerListRow row;
        Row_SetPitching(row, {.fOuts = fOuts});
        EXPECT_EQ(row.GetText(STATCOL_IP), pszShown) << fOuts << " outs";
    }
}

TEST_F(PlayerList, ALeagueOfRowsSortsAndScrollsToItsEnd)
{
    constexpr int COUNT = 4000;
    std::vector<CPlayerListRow> rows;
    // As 7 and 4000 share no factor, every number from 0 to 3999 comes up once, but out of order.
    // The first click sorts descending, which puts Player 0000 at the very end.
    for (int id = 0; id < COUNT; ++id)
        rows.push_back(Row(Text_Format("Player %04d", id * 7 % COUNT).c_str(), POSITION_CATCHER, 0, id));
    left.ShowColumns(VIEW_LEADER_BATTING);
    left.SetRows(std::move(rows));
    ClickTitle(left, 0);
    Driver_Click(RowPoint(left, 0));
    Driver_PressKey(VK_END);
    Driver_Run();
    EXPECT_EQ(left.GetItemText(left.GetSelection(), 0), "Player 0000");
    EXPECT_EQ(left.HitTest(left.GetItemRect(COUNT - 1).Center()), COUNT - 1);
}

TEST_F(PlayerList, TextColumnsFitTheirWidestTextHoweverOftenALongerOneRepeats)
{
    constexpr StatColumn VIEW[] = {STATCOL_PLAYER, STATCOL_TEAM, STATCOL_ID};
    left.ShowColumns(VIEW);
    // In this font "WWWWWWWW" is wider than "iiiiiiiiiiii", though shorter.
    std::vector<CPlayerListRow> rows;
    // Thirty repeats of the longer text tempt a measurement by length or frequency to miss the
    // single wide one. The team column is filled the same way, so both text columns are checked.
    for (int i = 0; i < 30; ++i) {
        CPlayerListRow row = Row("iiiiiiiiiiii", POSITION_CATCHER);
        row.SetText(STATCOL_TEAM, "iiiiiiiiiiii");
        rows.push_back(row);
    }
    CPlayerListRow wide = Row("WWWWWWWW", POSITION_CATCHER);
    wide.SetText(STATCOL_TEAM, "WWWWWWWW");
    rows.push_back(wide);
    left.SetRows(rows);

    const int iWidest = CDC(&left).GetTextExtent("WWWWWWWW").cx;
    ASSERT_GT(iWidest, CDC(&left).GetTextExtent("iiiiiiiiiiii").cx);
    EXPECT_GT(left.GetColumnWidth(0), iWidest);
    EXPECT_GT(left.GetColumnWidth(1), iWidest);
}

TEST_F(PlayerList, AListTooWideForItsWindowEndsWhereAColumnDoesAndNoHeadingIsCut)
{
    // The list is made for 8 rows: 3 fit, while 40 have to scroll, and the edge must be right in
    // both cases.
    for (const int nRows : {3, 40}) {
        SCOPED_TRACE(nRows);
        std::vector<CPlayerListRow> rows;
        for (int i = 0; i < nRows; ++i)
            rows.push_back(Row(Text_Format("Player %02d", i).c_str(), POSITION_CATCHER, 0, i));
        left.ShowColumns(VIEW_BATTING);
        left.SetRows(rows);

        const int iShown = left.GetClientRect().right;
        int iEdge = 0, iColumn = 0;
        // Stops at the first column that reaches the edge. If that column were cut, the sum would
        // overshoot and differ from iShown.
        for (; iColumn < left.GetColumnCount() && iEdge < iShown; ++iColumn)
            iEdge += left.GetColumnWidth(iColumn);
        ASSERT_LT(iColumn, left.GetColumnCount()) << "the columns fit the window; the case shows nothing";
        EXPECT_EQ(iEdge, iShown) << "a column ends at the edge";
    }
}
