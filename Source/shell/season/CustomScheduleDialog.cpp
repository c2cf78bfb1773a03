/*
 * Collects the settings for a new schedule, generates it on OK and then completes whichever set-up
 * opened the dialog. The length and the options limit each other: UpdateRange works out the
 * allowed lengths from the options, while OnKillfocusLength switches off options that the typed
 * length does not allow. When pCustomLeagueScreen is set, OK also closes that screen and finishes
 * its clubs, and Cancel returns to it. Otherwise Cancel leads to the main menu, after a question.
 */
#include "shell/season/CustomScheduleDialog.h"

#include "app/App.h"
#include "app/Shell.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/Prefs.h"
#include "league/Roster.h"
#include "league/Schedule.h"
#include "league/SeasonRecord.h"
#include "league/SeasonResults.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/LeagueChecks.h"
#include "shell/lineups/Standings.h"
#include "shell/season/CustomLeagueDialog.h"
#include "shell/setup/TeamControlDialogs.h"

#include <charconv>
#include <utility>

CCustomLeague_Dialog* pCustomLeagueScreen = nullptr;

namespace {

using enum CCustomSchedule_Dialog::ControlId;

constexpr COLORREF RANGE_BACKGROUND = RGB(57, 74, 107);

constexpr CRect Caption(int iRow)
{
    return Box(200, 112 + 44 * iRow, 170, 26);
}

// Starts 10 to the right of where the caption of the same row ends (200 + 170 = 370). The playoff
// rows are moved up by 20, so row 6 lies at 112 + 264 - 20 = 356, inside the lower panel.
constexpr CRect Choice(int iRow, int iWidth = 200)
{
    return Box(380, 112 + 44 * iRow, iWidth, 26);
}

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDCANCEL, FooterButton(0), "Cancel"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_PANEL, IDC_STATIC, Box(176, 76, 448, 220), "REGULAR SEASON"},
    {CONTROL_LABEL, IDC_STATIC, Caption(0), "Games per team"},
    {CONTROL_EDIT, IDC_LENGTH, Choice(0, 70)},
    {CONTROL_LABEL, IDC_RANGE, Box(460, 112, 120, 26), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(1), "Interleague play"},
    {CONTROL_COMBO, IDC_INTERLEAGUE, Choice(1), "None|Favor Interdivision|Even"},
    {CONTROL_CHECK, IDC_INTERLEAGUE_GAMES, Choice(2), "Interleague Games"},
    {CONTROL_CHECK, IDC_ALL_STAR_GAME, Choice(3), "All-Star Game"},
    {CONTROL_PANEL, IDC_STATIC, Box(176, 312, 448, 176), "PLAYOFF SERIES (BEST OF)"},
    {CONTROL_LABEL, IDC_STATIC, Caption(6).Moved(0, -20), "First round"},
    {CONTROL_COMBO, IDC_FIRST_ROUND, Choice(6, 70).Moved(0, -20), "1|3|5|7"},
    {CONTROL_LABEL, IDC_STATIC, Caption(7).Moved(0, -20), "Second round"},
    {CONTROL_COMBO, IDC_SECOND_ROUND, Choice(7, 70).Moved(0, -20), "1|3|5|7"},
    {CONTROL_LABEL, IDC_STATIC, Caption(8).Moved(0, -20), "Final"},
    {CONTROL_COMBO, IDC_FINAL_ROUND, Choice(8, 70).Moved(0, -20), "1|3|5|7"},
};

bool IsCarryingIntoNextYear()
{
    return g_season.iSeasonTransition == SEASON_PREPARING_NEXT;
}

bool DraftIsSetUp()
{
    return g_season.draft.iDraftOrder != NO_DRAFT_ORDER;
}

} // namespace

// The whole text must be a number once it is trimmed: " 162 " gives 162, while "162a", an empty
// text or a value too large for an int gives 0. A minus sign is accepted, so "-5" gives -5 and is
// left for the schedule checks to judge.
int Shell_ParseSeasonLength(std::string_view text)
{
    text = Text_Trim(text);
    int nLength = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), nLength);
    return error == std::errc() && end == text.data() + text.size() ? nLength : 0;
}

void Shell_AfterScheduleMade(int nLength, const int (&aiPlayoffLengths)[3])
{
    std::ranges::copy(aiPlayoffLengths, g_season.playoffLengths);
    // The clubs that clinched and the wild cards of a season played before would be marked and counted again.
    Shell_ResetClinchList();
    Season_ClearBoxScoreFile();
    if (!g_pGame->bCustomLeague)
        g_playoffOptions.options.nGames = nLength;
    season_changed = true;
}

CCustomSchedule_Dialog::CCustomSchedule_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "CustomSchedule.bmp") {}

void CCustomSchedule_Dialog::OnInitDialog()
{
    rangeLabel.SubclassDlgItem(IDC_RANGE, this);
    rangeLabel.SetColors(RANGE_BACKGROUND, COLOR_WHITE, true);

    const bool bOneDivision = g_season.num_divisions <= 1;
    Combo(IDC_INTERLEAGUE).SetCurSel(bOneDivision ? INTERLEAGUE_NONE : INTERLEAGUE_FAVOR_INTERDIVISION);
    EnableItems({IDC_INTERLEAGUE}, !bOneDivision);
    const bool bOneLeague = g_season.num_leagues <= 1;
    EnableItems({IDC_INTERLEAGUE_GAMES, IDC_ALL_STAR_GAME}, !bOneLeague);
    Button(IDC_ALL_STAR_GAME).SetCheck(!bOneLeague);
    Button(IDC_INTERLEAGUE_GAMES).SetCheck(false);
    // Must follow the settings above, which it reads, and precede the length box, which starts out
    // with the nLongest found here.
    UpdateRange();

    const int nRounds = Season_CountPlayoffRounds(g_season.num_leagues, g_season.num_divisions);
    // With two rounds only the first box is disabled, and with one round the first two are; the
    // final can be chosen in every case.
    EnableItems({IDC_FIRST_ROUND}, nRounds >= 3);
    EnableItems({IDC_SECOND_ROUND}, nRounds >= 2);
    Shell_ShowPlayoffLengths(&Combo(IDC_FIRST_ROUND), &Combo(IDC_SECOND_ROUND), &Combo(IDC_FINAL_ROUND),
                             g_season.playoffLengths);

    // For the next year of a running season the length is fixed to the one already chosen, and
    // Cancel is disabled, which OnCancel relies on.
    const bool bNextYear = IsCarryingIntoNextYear();
    Edit(IDC_LENGTH).SetWindowText(std::to_string(bNextYear ? g_season.options.nGames : nLongest));
    EnableItems({IDC_LENGTH, IDCANCEL}, !bNextYear);
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);

    MapCommand(IDC_LENGTH, EN_KILLFOCUS, [this] { OnKillfocusLength(); });
    // Only the two controls that UpdateRange reads have a handler; the interleague check box does
    // not affect the range.
    OnClick(IDC_ALL_STAR_GAME, [this] { UpdateRange(); });
    OnSelect(IDC_INTERLEAGUE, [this] { UpdateRange(); });
}

int CCustomSchedule_Dialog::GetLength() const
{
    return Shell_ParseSeasonLength(Edit(IDC_LENGTH).GetWindowText());
}

// The All-Star game counts only towards the longest length, while the interleague choice goes into
// both limits. OnOK quotes the same two numbers when it refuses a length.
void CCustomSchedule_Dialog::UpdateRange()
{
    const std::string interleague = Combo(IDC_INTERLEAGUE).GetText(Combo(IDC_INTERLEAGUE).GetCurSel());
    nLongest = Shell_GetScheduleLengthLimit(interleague.c_str(), Button(IDC_ALL_STAR_GAME).GetCheck());
    nShortest = Shell_CheckScheduleSetup(interleague.c_str());
    rangeLabel.SetText(Text_Format("(%d - %d)", nShortest, nLongest));
}

// An option that the length rules out is unticked as well as disabled, because OnOK passes on the
// tick without asking whether the box is enabled.
void CCustomSchedule_Dialog::OnKillfocusLength()
{
    const int nLength = GetLength();
    if (Shell_CheckInterleagueAllowed(nLength) == SCHEDULE_NO_INTERLEAGUE) {
        Button(IDC_INTERLEAGUE_GAMES).SetCheck(false);
        EnableItems({IDC_INTERLEAGUE_GAMES}, false);
    } else {
        EnableItems({IDC_INTERLEAGUE_GAMES}, true);
    }
    if (Shell_CheckAllStarAllowed(nLength) == SCHEDULE_NO_ALL_STAR) {
        Button(IDC_ALL_STAR_GAME).SetCheck(false);
        EnableItems({IDC_ALL_STAR_GAME}, false);
    } else {
        EnableItems({IDC_ALL_STAR_GAME}, true);
    }
}

void CCustomSchedule_Dialog::OnOK()
{
    const int nLength = GetLength();
    int iResult = SCHEDULE_FAILED;
    {
        // The block ends the wait cursor before a message box can appear.
        const CWaitCursor waiting;
        // The order matters: this call may untick the All-Star game, which UpdateRange then reads,
        // so that the limits in a refusal match the settings used for the schedule.
        OnKillfocusLength();
        UpdateRange();
        const std::string interleague = Combo(IDC_INTERLEAGUE).GetText(Combo(IDC_INTERLEAGUE).GetCurSel());
        iResult = Shell_GenerateSchedule(nLength, interleague.c_str(), Button(IDC_INTERLEAGUE_GAMES).GetCheck(),
                                         Button(IDC_ALL_STAR_GAME).GetCheck());
    }
    // Each failure returns with the dialog still open and pCustomLeagueScreen untouched, so the
    // player can change the settings and press OK again.
    switch (iResult) {
    case SCHEDULE_GENERATED: break;
    case SCHEDULE_LENGTH_OUT_OF_RANGE:
        Ui_MessageBox(Text_Format("Season length must be between %d and %d.", nShortest, nLongest));
        return;
    case SCHEDULE_ODD_LENGTH:
        Ui_MessageBox("Your schedule length can't be an odd number given these settings and your league setup.");
        return;
    default: Ui_MessageBox("An error occured trying to generate the schedule."); return;
    }

    // The pointer is taken and cleared in one step, so nothing after this sees the league screen,
    // which is told to end here. What remains is to sort each club's minor league levels and to
    // make the club keys equal their indices.
    if (CCustomLeague_Dialog* pLeagueScreen = std::exchange(pCustomLeagueScreen, nullptr)) {
        const CWaitCursor waiting;
        pLeagueScreen->OnScheduleMade();
        for (int iTeam = 0; iTeam < g_season.num_teams; iTeam++)
            Roster_ManageLevels(&g_season, iTeam, 0, LEVEL_AAA, LEVEL_ROOKIE);
        Shell_RenumberCustomLeagueTeams();
    }
    CGameApp::RepaintShell();
    EndDialog(IDOK);

    int aiLengths[NUM_PLAYOFF_ROUNDS] = {};
    // The combo boxes are read after EndDialog, so the controls have to last until this method
    // returns.
    Shell_StorePlayoffLengths(&Combo(IDC_FIRST_ROUND), &Combo(IDC_SECOND_ROUND), &Combo(IDC_FINAL_ROUND), aiLengths);
    Shell_AfterScheduleMade(nLength, aiLengths);
    // Next year's season keeps its clubs, so the choice of teams is skipped.
    if (!IsCarryingIntoNextYear())
        Shell_OpenTeamControl(DraftIsSetUp() ? TEAMCONTROL_FANTASY_DRAFT : TEAMCONTROL_SEASON_START);
}

void CCustomSchedule_Dialog::OnCancel()
{
    // Stops any other way of cancelling when the button is disabled.
    if (!Item(IDCANCEL).IsWindowEnabled())
        return;
    // Goes back to the league screen without asking, with the default roster set loaded as its
    // source. The pointer stays set here and is cleared by that screen's OnOK once the options
    // have closed.
    if (pCustomLeagueScreen) {
        pCustomLeagueScreen->OnStartOf2001();
        EndDialog(IDCANCEL);
        return;
    }
    if (Ui_MessageBox("Are you sure you want to return to the Main Menu?", MB_YESNO) != IDYES)
        return;
    SetMenuState(MENUSTATE_MAIN);
    EndDialog(IDCANCEL);
}

// Returns only when the dialog has closed, which CCustomLeague_Dialog::OnOK depends on for
// clearing its pointer.
void Shell_OpenScheduleOptions()
{
    CCustomSchedule_Dialog().DoModal();
}
