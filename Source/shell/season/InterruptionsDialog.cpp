/*
 * Lets the person choose which events interrupt a run of simulated games, working on a copy of the
 * season's switches. The constructor fills abSwitches from the options, ShowSwitches puts that
 * copy into the check boxes, and ALL and NONE overwrite it. OnOK reads the boxes themselves and
 * writes the options.
 */
#include "shell/season/InterruptionsDialog.h"

#include "league/SeasonRecord.h"

#include <algorithm>

namespace {

using enum CInterruptions_Dialog::ControlId;

// Rows are 34 apart and 26 high, which leaves a gap of 8: row 0 starts at 64 and row 7 at 302.
constexpr CRect Switch(int iRow)
{
    return Box(40, 64 + 34 * iRow, INTERRUPTIONS_SIZE.cx - 80, 26);
}

constexpr int FOOTER_TOP = INTERRUPTIONS_SIZE.cy - 44;

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_CHECK, IDC_NOT_FIRST, Switch(0), "NOT FIRST"},
    {CONTROL_CHECK, IDC_5_GAMES_BACK, Switch(1), "5 GAMES BACK"},
    {CONTROL_CHECK, IDC_10_GAMES_BACK, Switch(2), "10 GAMES BACK"},
    {CONTROL_CHECK, IDC_TRADE_OFFERED, Switch(3), "TRADE OFFERED TO TEAM"},
    {CONTROL_CHECK, IDC_PLAYER_INJURED, Switch(4), "PLAYER INJURED"},
    {CONTROL_CHECK, IDC_PLAYER_HEALED, Switch(5), "PLAYER FULLY HEALED FROM INJURY"},
    {CONTROL_CHECK, IDC_CPU_ROSTER_MOVES, Switch(6), "BEFORE CPU MAKES ANY ROSTER ADJUSTMENTS"},
    {CONTROL_CHECK, IDC_ROSTERS_EXPAND, Switch(7), "WHEN ROSTERS EXPAND"},
    {CONTROL_BUTTON, IDC_ALL, Box(24, FOOTER_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "ALL"},
    {CONTROL_BUTTON, IDC_NONE, Box(136, FOOTER_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "NONE"},
    {CONTROL_BUTTON, IDCANCEL, Box(INTERRUPTIONS_SIZE.cx - 248, FOOTER_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Cancel"},
    {CONTROL_BUTTON, IDOK, Box(INTERRUPTIONS_SIZE.cx - 24 - BUTTON_WIDTH, FOOTER_TOP, BUTTON_WIDTH, BUTTON_HEIGHT),
     "OK"},
};

} // namespace

CInterruptions_Dialog::CInterruptions_Dialog() : CShellDialog({INTERRUPTIONS_SIZE, CONTROLS}, "Interruptions.bmp")
{
    std::ranges::copy(g_season.options.abInterrupt, abSwitches);
}

void CInterruptions_Dialog::OnInitDialog()
{
    SetButtonKind(IDC_ALL, BUTTON_SELECT_ALL);
    SetButtonKind(IDC_NONE, BUTTON_CLEAR_ALL);
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    ShowSwitches();
    OnClick(IDC_ALL, [this] { SetAll(true); });
    OnClick(IDC_NONE, [this] { SetAll(false); });
    // Opening it is enough for leaving the season to offer a save.
    season_changed = true;
}

void CInterruptions_Dialog::ShowSwitches()
{
    for (int i = 0; i < NUM_INTERRUPTIONS; i++)
        Button(CHECK_BOXES[i]).SetCheck(abSwitches[i] != 0);
}

// Fills the copy and redraws from it. The season's options stay as they were until OnOK.
void CInterruptions_Dialog::SetAll(bool bOn)
{
    std::ranges::fill(abSwitches, bOn ? 1 : 0);
    ShowSwitches();
}

void CInterruptions_Dialog::OnOK()
{
    // Read from the boxes, not from abSwitches, because a click on a single box is not copied back
    // there. CHECK_BOXES[i] must therefore name the box for interruption i.
    for (int i = 0; i < NUM_INTERRUPTIONS; i++)
        g_season.options.abInterrupt[i] = Button(CHECK_BOXES[i]).GetCheck() ? 1 : 0;
    EndDialog(IDOK);
}
