/*
 * Runs the draft screen on top of a draft object that decides the picks and reports back through
 * hooks. Start, a person's pick, accepted advice and Auto Draft each hand control to the draft,
 * which returns when a person must pick, the draft is over or the screen is being left. Messages
 * are pumped during that call, so button handlers can run inside it; the pick buttons are
 * therefore disabled first and ShowStage sets them again afterwards. The cancel flag ties it
 * together: once set it ends the pause and the draft, and keeps the closed screen from being
 * refreshed.
 */
#include "shell/season/DraftingDialog.h"

#include "app/App.h"
#include "app/Shell.h"
#include "app/ShellFiles.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "platform/Clock.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PrintEngine.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/players/FreeAgents.h"
#include "shell/players/PlayerRows.h"
#include "shell/season/DraftResultsDialog.h"
#include "shell/season/NextSeason.h"

namespace {

using enum CDrafting_Dialog::ControlId;

constexpr int BLINK_TIMER = 1;
constexpr int BLINK_MS = 500;
constexpr int LABEL_TOP = 64, POOL_TOP = 94, TEAM_TOP = 332, PICKED_TOP = 362, BUTTONS_TOP = 524;
constexpr int LEFT = 124, LIST_WIDTH = 656;
/// The bottom row holds two long captions besides its six buttons, so its gaps are narrower than usual.
constexpr int WIDE_BUTTON_WIDTH = 160, TIGHT_GAP = 6;

// The batters' and pitchers' lists share the same boxes, in the pool and in the picked players
// alike. The pitchers' lists start hidden, and ShowPitchers swaps each pair so that they don't
// cover each other.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT, LABEL_TOP, 64, 22), "ROUND"},
    {CONTROL_LABEL, IDC_ROUND, Box(LEFT + 66, LABEL_TOP, 34, 22), "0"},
    {CONTROL_HEADING, IDC_STATIC, Box(LEFT + 110, LABEL_TOP, 48, 22), "PICK"},
    {CONTROL_LABEL, IDC_PICK, Box(LEFT + 160, LABEL_TOP, 34, 22), "0"},
    {CONTROL_LABEL, IDC_PICKS, Box(LEFT + 200, LABEL_TOP, 300, 22), "( player picks )", STYLE_CENTER},
    {CONTROL_CHECK, IDC_PACE, Box(LEFT + 516, LABEL_TOP, 140, 22), "Pause after picks"},
    {CONTROL_CANVAS, IDC_POOL_BATTERS, Box(LEFT, POOL_TOP, LIST_WIDTH, ListHeight(13))},
    {CONTROL_CANVAS, IDC_POOL_PITCHERS, Box(LEFT, POOL_TOP, LIST_WIDTH, ListHeight(13)), "", STYLE_HIDDEN},
    {CONTROL_HEADING, IDC_TEAM_LABEL, Box(LEFT, TEAM_TOP, 400, 24), "PICKED PLAYERS"},
    {CONTROL_COMBO, IDC_TEAM, Box(LEFT + LIST_WIDTH - 240, TEAM_TOP, 240, 24), "", STYLE_DISABLED},
    {CONTROL_CANVAS, IDC_PICKED_BATTERS, Box(LEFT, PICKED_TOP, LIST_WIDTH, ListHeight(8))},
    {CONTROL_CANVAS, IDC_PICKED_PITCHERS, Box(LEFT, PICKED_TOP, LIST_WIDTH, ListHeight(8)), "", STYLE_HIDDEN},
    {CONTROL_BUTTON, IDC_BATTERS, Box(LEFT, BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Batters"},
    {CONTROL_BUTTON, IDC_PITCHERS, Box(LEFT + 112, BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Pitchers"},
    {CONTROL_BUTTON, IDC_DRAFT_PLAYER, Box(LEFT + 320, BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Draft Player",
     STYLE_DISABLED},
    {CONTROL_BUTTON, IDC_AUTO_DRAFT, Box(LEFT + 432, BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Auto Draft",
     STYLE_DISABLED},
    {CONTROL_BUTTON, IDC_ADVICE, Box(LEFT + 544, BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Advice", STYLE_DISABLED},
    {CONTROL_BUTTON, IDC_START, FooterButton(0), "START"},
    {CONTROL_BUTTON, IDC_PRINT_SCOUTING_REPORT, FooterButton(0, WIDE_BUTTON_WIDTH).Moved(BUTTON_WIDTH + TIGHT_GAP, 0),
     "Print Scouting Report"},
    {CONTROL_BUTTON, IDC_DRAFT_RESULTS,
     FooterButton(0, WIDE_BUTTON_WIDTH).Moved(BUTTON_WIDTH + WIDE_BUTTON_WIDTH + 2 * TIGHT_GAP, 0),
     "Show Draft Pick Results"},
    {CONTROL_BUTTON, IDC_SAVE, FooterButton(-3).Moved(2, 0), "Save"},
    {CONTROL_BUTTON, IDCANCEL, FooterButton(-2), "Cancel"},
    {CONTROL_BUTTON, IDC_CONTINUE, FooterButton(-1), "Continue", STYLE_DISABLED},
};

constexpr int PICK_BUTTONS[] = {IDC_DRAFT_PLAYER, IDC_AUTO_DRAFT, IDC_ADVICE};

/// The lists show the statistics of the year before the season being drafted for.
int ListYear()
{
    // For a season of 1998, for example, the statistics of 1997 are looked up.
    return g_season.iYear - 1;
}

CPlayerListRow BattingRow(PlayerRecord* pPlayer, int iLevel)
{
    return PlayerRow_FillBatting(pPlayer,
                                 Stats_GetBatting(&g_season.playerStats, pPlayer->id, ListYear(), HAND_BOTH, iLevel),
                                 "", PlayerRow_GetBatsThrows(*pPlayer));
}

CPlayerListRow PitchingRow(PlayerRecord* pPlayer, int iLevel)
{
    return PlayerRow_FillPitching(pPlayer,
                                  Stats_GetPitching(&g_season.playerStats, pPlayer->id, ListYear(), HAND_BOTH, iLevel),
                                  "", PlayerRow_GetBatsThrows(*pPlayer));
}

// Finds a row by player id, since positions shift as rows are deleted; -1 when the list doesn't
// hold the player.
int RowOf(const CPlayerListCtrl& list, int id)
{
    const auto& rows = list.GetRows();
    for (int i = 0; i < std::ssize(rows); i++)
        if (rows[i].GetId() == id)
            return i;
    return -1;
}

} // namespace

// The draft is bound to the global season here, so its pool is already gathered when OnInitDialog
// fills the lists.
CDrafting_Dialog::CDrafting_Dialog(bool bRookieDraft)
    : CShellDialog({FULL_SCREEN, CONTROLS}, "Drafting.bmp"), draft(&g_season, bRookieDraft)
{
}

void CDrafting_Dialog::OnInitDialog()
{
    App_StopMenuAnimTimer();
    SetButtonKind(IDC_CONTINUE, BUTTON_CONTINUE);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    SetButtonKind(IDC_DRAFT_PLAYER, BUTTON_DRAFT_PLAYER);
    SetButtonKind(IDC_AUTO_DRAFT, BUTTON_AUTO_DRAFT);
    SetButtonKind(IDC_START, BUTTON_START);
    SetButtonKind(IDC_BATTERS, BUTTON_BATTERS);
    SetButtonKind(IDC_PITCHERS, BUTTON_PITCHERS);
    SetButtonKind(IDC_PRINT_SCOUTING_REPORT, BUTTON_PRINT_SCOUTING_REPORT);
    SetButtonKind(IDC_DRAFT_RESULTS, BUTTON_DRAFT_RESULTS);
    SetButtonKind(IDC_SAVE, BUTTON_SAVE);
    SetButtonKind(IDC_ADVICE, BUTTON_ADVICE);
    // A rookie draft can't be abandoned: besides the disabled button, OnCancel refuses the command
    // itself.
    if (draft.IsRookieDraft())
        Button(IDCANCEL).EnableWindow(false);
    Shell_FillTeamCombo(&Combo(IDC_TEAM));
    Combo(IDC_TEAM).SetCurSel(0);

    const ColumnView batting = draft.IsRookieDraft() ? VIEW_BATTER_RATING : VIEW_BATTING;
    const ColumnView pitching = draft.IsRookieDraft() ? VIEW_PITCHER_RATING : VIEW_PITCHING;
    poolBatters.SubclassDlgItem(IDC_POOL_BATTERS, this);
    poolPitchers.SubclassDlgItem(IDC_POOL_PITCHERS, this);
    pickedBatters.SubclassDlgItem(IDC_PICKED_BATTERS, this);
    pickedPitchers.SubclassDlgItem(IDC_PICKED_PITCHERS, this);
    poolBatters.ShowColumns(batting);
    pickedBatters.ShowColumns(batting);
    poolPitchers.ShowColumns(pitching);
    pickedPitchers.ShowColumns(pitching);
    for (CPlayerListCtrl* pList : {&poolBatters, &poolPitchers, &pickedBatters, &pickedPitchers})
        pList->bDragEnabled = pList->bPopupsEnabled = false;
    FillPool();
    Button(IDC_PACE).SetCheck(draft.bPacePicks);

    OnClick(IDC_START, [this] { OnStart(); });
    OnClick(IDC_CONTINUE, [this] { OnOK(); });
    OnClick(IDC_BATTERS, [this] { ShowPitchers(false); });
    OnClick(IDC_PITCHERS, [this] { ShowPitchers(true); });
    OnClick(IDC_DRAFT_PLAYER, [this] { OnDraftPlayer(); });
    OnClick(IDC_ADVICE, [this] { OnAdvice(); });
    OnClick(IDC_AUTO_DRAFT, [this] { OnAutoDraft(); });
    OnClick(IDC_SAVE, [this] { OnSave(); });
    OnClick(IDC_DRAFT_RESULTS, [this] { OnShowResults(); });
    OnClick(IDC_PRINT_SCOUTING_REPORT, [this] { OnPrintScoutingReport(); });
    // The pause loop reads this flag on every pass, so clearing the box also cuts short a pause
    // already under way.
    OnClick(IDC_PACE, [this] { draft.bPacePicks = Button(IDC_PACE).GetCheck(); });
    // The picked players and the picture both depend on the chosen team, hence the refill together
    // with the repaint.
    OnSelect(IDC_TEAM, [this] {
        FillTeamPicks(ShownTeam());
        Invalidate();
    });
    // Set on opening, before a single pick is made.
    season_changed = true;

    if (draft.Resume()) {
        Button(IDC_PACE).SetCheck(draft.bPacePicks);
        // The saved value is a list position, as OnSave passes it, so it goes to the combo without
        // translation.
        Combo(IDC_TEAM).SetCurSel(g_season.draft.iShownTeam);
        // Rounds count from 0 and are shown from 1. The pick shown is that of the slot before the
        // position reached: a Pick() of 5 asks for slot 4, while 0 is held at slot 0 instead of
        // becoming -1.
        Label(IDC_ROUND).SetWindowText(std::to_string(draft.Round() + 1));
        Label(IDC_PICK).SetWindowText(std::to_string(draft.PickLabelAt(std::max(draft.Pick() - 1, 0))));
        // With a person on the clock, his club replaces the team that was shown at the time of
        // saving.
        if (draft.Stage() == DRAFT_WAITING)
            ShowTeam(draft.TeamOnClock());
    }
    ShowStage();
}

// Splits the pool into two lists, so a player has a row in just one of them. The level whose
// statistics are shown is chosen per player, and its note is appended to the name so that lines
// from different levels can be told apart.
void CDrafting_Dialog::FillPool()
{
    const CWaitCursor waiting;
    std::vector<CPlayerListRow> batterRows, pitcherRows;
    for (PlayerRecord* pPlayer : draft.Pool()) {
        const int iLevel = PlayerRow_LineLevel(*pPlayer, ListYear(), LEVEL_MAJORS);
        CPlayerListRow row = Player_IsPitcher(pPlayer) ? PitchingRow(pPlayer, iLevel) : BattingRow(pPlayer, iLevel);
        row.SetText(STATCOL_PLAYER, row.GetText(STATCOL_PLAYER) + PlayerRow_LevelNote(iLevel));
        (Player_IsPitcher(pPlayer) ? pitcherRows : batterRows).push_back(std::move(row));
    }
    poolBatters.SetRows(std::move(batterRows));
    poolPitchers.SetRows(std::move(pitcherRows));
}

// Unlike the pool, each player gets a row in both lists, taken at the level being drafted for. An
// index outside 0 to MAX_TEAMS - 1 leaves the lists and the heading as they are.
void CDrafting_Dialog::FillTeamPicks(int iTeam)
{
    if (iTeam < 0 || iTeam >= MAX_TEAMS)
        return;
    const TeamRecord& team = g_season.aTeams[iTeam];
    Label(IDC_TEAM_LABEL).SetWindowText(Season_ClubName(g_season, iTeam) + " Players");
    std::vector<CPlayerListRow> batterRows, pitcherRows;
    for (PlayerRecord* pPlayer : Team_GetPlayers(&team, draft.Kind())) {
        batterRows.push_back(BattingRow(pPlayer, draft.Kind()));
        pitcherRows.push_back(PitchingRow(pPlayer, draft.Kind()));
    }
    pickedBatters.SetRows(std::move(batterRows));
    pickedPitchers.SetRows(std::move(pitcherRows));
}

// Both lists are searched, whichever is visible, and the search ends at the first match. A player
// in neither list is ignored.
void CDrafting_Dialog::RemovePoolRow(const PlayerRecord* pPlayer)
{
    for (CPlayerListCtrl* pList : {&poolBatters, &poolPitchers}) {
        const int iRow = RowOf(*pList, pPlayer->id);
        if (iRow >= 0) {
            pList->DeleteRow(iRow);
            return;
        }
    }
}

void CDrafting_Dialog::ShowPitchers(bool bPitchers)
{
    bShowPitchers = bPitchers;
    poolBatters.ShowWindow(!bPitchers);
    pickedBatters.ShowWindow(!bPitchers);
    poolPitchers.ShowWindow(bPitchers);
    pickedPitchers.ShowWindow(bPitchers);
}

// The combo has its own order of teams, so its position must be translated before it can index
// aTeams. ShowTeam makes the opposite translation.
int CDrafting_Dialog::ShownTeam() const
{
    return Shell_TranslateTeamIndex(Combo(IDC_TEAM).GetCurSel(), TO_LEAGUE_ORDER);
}

// Takes a league index, not a list position; a negative one, meaning no team, changes nothing.
void CDrafting_Dialog::ShowTeam(int iTeam)
{
    if (iTeam < 0)
        return;
    Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(iTeam, TO_LIST_POSITION));
    FillTeamPicks(iTeam);
    Invalidate();
}

// Any new text stops the previous blinking first, so a pick's text isn't overwritten by a late
// tick. Ask for blinking only with PICK_A_PLAYER, because OnTimer writes that text back whatever
// was passed here.
void CDrafting_Dialog::SetPicksText(std::string_view text, bool bBlink)
{
    Label(IDC_PICKS).SetWindowText(text);
    KillTimer(BLINK_TIMER);
    bBlinkOn = true;
    if (bBlink)
        SetTimer(BLINK_TIMER, BLINK_MS);
}

// Each tick flips the text between shown and blank, so with 500 ms ticks a full blink lasts one
// second.
void CDrafting_Dialog::OnTimer(int iId)
{
    if (iId != BLINK_TIMER)
        return;
    bBlinkOn = !bBlinkOn;
    Label(IDC_PICKS).SetWindowText(bBlinkOn ? PICK_A_PLAYER : "");
}

// Sets the controls from the draft's stage alone, so it can be called after any step. While a
// person is on the clock the three pick buttons and Save are open; once the draft is complete,
// Continue and the team combo are.
void CDrafting_Dialog::ShowStage()
{
    const DraftStage stage = draft.Stage();
    const bool bWaiting = stage == DRAFT_WAITING, bComplete = stage == DRAFT_COMPLETE;
    Button(IDC_START).EnableWindow(stage == DRAFT_NOT_STARTED);
    for (const int iId : PICK_BUTTONS)
        Button(iId).EnableWindow(bWaiting);
    // Saving is possible before the start, at a person's pick and at the end, but not while the
    // computer is picking. A completed rookie draft can't be saved; Continue is its way on.
    Button(IDC_SAVE).EnableWindow((stage == DRAFT_NOT_STARTED || bWaiting || bComplete) &&
                                  !(bComplete && draft.IsRookieDraft()));
    Button(IDC_CONTINUE).EnableWindow(bComplete);
    Combo(IDC_TEAM).EnableWindow(bComplete);
    if (bWaiting)
        SetPicksText(PICK_A_PLAYER, true);
    if (bComplete) {
        // The players left undrafted are cleared from the screen, and the team in the combo is
        // read afresh with its final picks.
        poolBatters.SetRows({});
        poolPitchers.SetRows({});
        SetPicksText(DRAFTING_COMPLETE, false);
        FillTeamPicks(ShownTeam());
    }
}

// App_PumpMessages returning true counts as a request to stop, the reverse of Ui_PumpMessages in
// the pause loop. The flag is kept, so every later call answers false as well.
bool CDrafting_Dialog::KeepGoing()
{
    if (!bCancelDraft && App_PumpMessages())
        bCancelDraft = true;
    return !bCancelDraft;
}

// The hooks capture this dialog, so they may be used only while it exists; they are built anew for
// each call into the draft.
DraftHooks CDrafting_Dialog::Hooks()
{
    return {
        .keepGoing = [this] { return KeepGoing(); },
        .onClock =
            [this](const DraftPickNote& note) {
                ShowTeam(note.iTeam);
                Label(IDC_PICK).SetWindowText(std::to_string(note.iPickLabel));
                Label(IDC_ROUND).SetWindowText(std::to_string(note.iRoundLabel));
            },
        .onPicked =
            [this](const DraftPickNote& note) {
                SetPicksText(Draft_FormatPick(g_season.aTeams[note.iTeam], *note.pPlayer), false);
                RemovePoolRow(note.pPlayer);
                // Only a club managed by a person has its list refilled right after the pick; the
                // others are refilled when they next come on the clock.
                if (g_season.aTeams[note.iTeam].iManagedBy == MANAGED_BY_HUMAN)
                    FillTeamPicks(note.iTeam);
                // Paints the pick before the pause, so that it can be seen during the wait.
                UpdateWindow();
                const std::int64_t start = Clock_Milliseconds();
                // Waits until 700 ms have passed since the pick was shown, handling messages
                // meanwhile so the screen still answers. A pick shown at 5000 holds until 5700
                // unless the box is cleared or the draft is cancelled.
                while (draft.bPacePicks && !bCancelDraft && Clock_Milliseconds() - start < DRAFT_PACE_MS)
                    if (!Ui_PumpMessages(10))
                        bCancelDraft = true;
            },
        .onRound = [this](int iRoundLabel) { Label(IDC_ROUND).SetWindowText(std::to_string(iRoundLabel)); },
    };
}

void CDrafting_Dialog::OnStart()
{
    const CWaitCursor waiting;
    KillTimer(BLINK_TIMER);
    EnableItems({IDC_START, IDC_DRAFT_PLAYER, IDC_ADVICE, IDC_AUTO_DRAFT, IDC_SAVE}, false);
    draft.Start(Hooks());
    // If the draft was cancelled during the call, EndDialog may already have run, so the controls
    // are left alone.
    if (!bCancelDraft)
        ShowStage();
}

void CDrafting_Dialog::OnDraftPlayer()
{
    CPlayerListCtrl& list = ShownPool();
    const int iRow = list.GetSelection();
    // With no row selected, null is passed on, and the draft decides how to answer it.
    PlayerRecord* pPlayer = iRow < 0 ? nullptr : Season_FindPlayer(&g_season, list.GetRows()[iRow].GetId());
    EnableItems({IDC_DRAFT_PLAYER, IDC_ADVICE, IDC_AUTO_DRAFT, IDC_SAVE}, false);
    // A refusal comes back as text. The buttons are opened again before the message, since the
    // same person is still on the clock; without a refusal the draft has already run on to its
    // next stop.
    if (const auto problem = draft.PickForPerson(pPlayer, Hooks())) {
        ShowStage();
        Ui_MessageBox(*problem);
        return;
    }
    if (!bCancelDraft)
        ShowStage();
}

void CDrafting_Dialog::OnAdvice()
{
    PlayerRecord* pPlayer = draft.Recommend(draft.TeamOnClock());
    if (!pPlayer) {
        Ui_MessageBox("Can't recommend a player to draft at this time.");
        return;
    }
    const std::string question =
        Text_Format("Recommended Player to Draft:\n\n  %s %s\n\nWould you like to draft this player?",
                    pPlayer->achFirstName, pPlayer->achLastName);
    // Declining leaves everything as it was, because the buttons are disabled only after a yes.
    if (Ui_MessageBox(question, MB_YESNO) != IDYES)
        return;
    EnableItems({IDC_DRAFT_PLAYER, IDC_ADVICE, IDC_AUTO_DRAFT, IDC_SAVE}, false);
    if (const auto problem = draft.AcceptRecommendation(pPlayer, Hooks())) {
        ShowStage();
        Ui_MessageBox(*problem);
        return;
    }
    if (!bCancelDraft)
        ShowStage();
}

void CDrafting_Dialog::OnAutoDraft()
{
    EnableItems({IDC_DRAFT_PLAYER, IDC_ADVICE, IDC_AUTO_DRAFT, IDC_SAVE}, false);
    // The team on the clock goes over to the computer, beginning with the present pick, so control
    // returns only at the next stop.
    draft.AutoDraft(draft.TeamOnClock(), Hooks());
    if (!bCancelDraft)
        ShowStage();
}

void CDrafting_Dialog::OnSave()
{
    // The draft's position must be in the season before the season is written, or the saved file
    // would lack it.
    draft.Save(Combo(IDC_TEAM).GetCurSel());
    const bool bSaved = Shell_SaveSeasonAs(false);
    // The slot holds the draft's place now; the season in memory goes on from here.
    g_season.draft.iDraftSaved = 0;
    if (!bSaved || Ui_MessageBox("Do you wish to return to the Main Menu now?", MB_YESNO) != IDYES)
        return;
    bCancelDraft = true;
    KillTimer(BLINK_TIMER);
    EndDialog(IDOK);
    SetMenuState(MENUSTATE_MAIN);
}

void CDrafting_Dialog::OnShowResults()
{
    // This button stays enabled while the computer picks, so the log can grow behind the open
    // window, which holds a copy.
    CDraftResults_Dialog(draft.Log()).DoModal();
}

void CDrafting_Dialog::OnPrintScoutingReport()
{
    const CWaitCursor waiting;
    std::vector<const PlayerRecord*> shown;
    // Prints only the kind of player on view, in the order of the list's rows. A row whose id is
    // no longer found in the season is skipped.
    for (const CPlayerListRow& row : ShownPool().GetRows())
        if (const PlayerRecord* pPlayer = Season_FindPlayer(&g_season, row.GetId());
            pPlayer && Player_IsPitcher(pPlayer) == bShowPitchers)
            shown.push_back(pPlayer);
    CTextPrintJob job;
    job.title = "Draft Scouting Report";
    job.footer = std::string("Printed by ") + PRODUCT_TITLE;
    const std::string text = FreeAgents_BuildScoutingText(shown);
    job.Print(&text);
}

void CDrafting_Dialog::OnOK()
{
    // Guards against the OK command arriving by a route other than the Continue button, which is
    // disabled until the draft is complete.
    if (draft.Stage() != DRAFT_COMPLETE)
        return;
    KillTimer(BLINK_TIMER);
    EndDialog(IDOK);
    // Completing a rookie draft is what starts the next season; a fantasy draft just closes the
    // screen.
    if (draft.IsRookieDraft())
        Season_StartNextSeason();
    App_StartMenuAnimTimer();
}

void CDrafting_Dialog::OnCancel()
{
    // The flag also turns away a second cancel once the screen is already being left.
    if (draft.IsRookieDraft() || bCancelDraft)
        return;
    if (Ui_MessageBox("Are you sure you want to return to the Main Menu?", MB_YESNO) != IDYES)
        return;
    // When this runs inside a pumped message of a running draft, the flag is what makes the pause
    // and keepGoing give up, so the draft call beneath can return.
    bCancelDraft = true;
    KillTimer(BLINK_TIMER);
    EndDialog(IDCANCEL);
    SetMenuState(MENUSTATE_MAIN);
    CGameApp::RepaintShell();
}

void CDrafting_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    // The picture belongs to the team shown in the combo, which is why a change of team
    // invalidates the window.
    const int iTeam = ShownTeam();
    Shell_DrawBullpenPicture(Shell_TeamOrderFromName(iTeam, g_pGame->bCustomLeague), this);
}

void Shell_OpenDraftScreen()
{
    // Any transition state other than the regular season opens the rookie draft; in the regular
    // state it is the fantasy draft.
    CDrafting_Dialog(g_season.iSeasonTransition != SEASON_REGULAR).DoModal();
}
