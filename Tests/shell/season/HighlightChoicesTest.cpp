/*
 * Checks that the ticks on a list of recorded plays end up on the right entries of g_register. One
 * test calls the Highlights functions directly, the other works through the dialog on an offscreen
 * Ui. Both start from RecordPlays and compare what Selection reads back from the register.
 */
#include "shell/season/HighlightChoices.h"

#include "base/File.h"
#include "game/Highlights.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/ReplayFile.h"
#include "shell/season/PostGameHilitesDialog.h"

#include <gtest/gtest.h>

namespace {

/// Three plays, each more exciting than the last; the second has lost its replay.
void RecordPlays()
{
    g_register = {.nPlays = 3, .aPlays = {{0, 1.0f, 0}, {1, 2.0f, 0}, {0, 3.0f, 0}}};
    for (const int iPlay : {0, 2}) {
        g_recording.header = {.iInning = 1 + iPlay, .nHomeRuns = 4, .nVisitorRuns = iPlay};
        ASSERT_EQ(Replay_WriteFile(Replay_GetPlayPath(iPlay)), FILE_OK);
    }
}

std::vector<int> Selection()
{
    return {g_register.aPlays[0].bSelected, g_register.aPlays[1].bSelected, g_register.aPlays[2].bSelected};
}

} // namespace

TEST(HighlightChoices, AnUnreadableReplayDoesNotShiftTheLaterPlays)
{
    RecordPlays();
    std::vector<HighlightChoice> choices = Highlights_ListChoices();
    ASSERT_EQ(choices.size(), 2u);
    // The second choice is play 2, with 2 visitors' runs and 4 home runs: a choice's index is not
    // the play's index once a play is skipped.
    EXPECT_TRUE(choices[1].text.ends_with("(2-4)")) << choices[1].text;
    EXPECT_EQ(Highlights_StoreChoices(choices), 0);

    // With two choices listed, 0 and 4 are both refused; 1 then ticks the play rated 3.0, the
    // register's last entry.
    EXPECT_FALSE(Highlights_ChooseBest(choices, 0));
    EXPECT_FALSE(Highlights_ChooseBest(choices, 4));
    EXPECT_TRUE(Highlights_ChooseBest(choices, 1));
    EXPECT_EQ(Highlights_StoreChoices(choices), 1);
    EXPECT_EQ(Selection(), (std::vector{0, 0, 1}));
}

TEST(HighlightChoices, TicksSurviveARepaint)
{
    RecordPlays();
    Ui_StartOffscreen();
    CFrameWnd frame;
    frame.Create("Highlights");
    CPostGameHilites_Dialog dialog;
    dialog.Create();
    dialog.SendMessage(WM_COMMAND, CPostGameHilites_Dialog::IDC_SELECT_ALL, BN_CLICKED);
    dialog.RedrawWindow();
    dialog.Item(CPostGameHilites_Dialog::IDC_PLAYS).RedrawWindow();
    dialog.OnOK();
    // Play 1 has no replay file, so even "select all" leaves it at 0.
    EXPECT_EQ(Selection(), (std::vector{1, 0, 1}));
    EXPECT_FALSE(CPostGameHilites_Dialog::IsSelecting());
}
