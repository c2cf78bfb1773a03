/*
 * Shows the playoff bracket and lets a person pick a series, then simulate it or play its next
 * game. The buttons lead to PlaySeriesGame, which selects, launches or simulates depending on the
 * mode; SimNextGame wraps it with the rest days, and SimSeriesStep repeats that until a series is
 * decided. Bracket rules and series state live behind the Bracket_ functions and g_season.
 * Simulation pumps messages while it runs, so bracket_busy keeps clicks on a series or OK from
 * acting meanwhile, and stop_simulating carries a request to stop back out.
 */
#include "shell/season/PlayoffBracketDialog.h"

#include "app/App.h"
#include "app/SaveGame.h"
#include "app/Shell.h"
#include "app/ShellArt.h"
#include "app/ShellFiles.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/MatchSetup.h"
#include "league/Prefs.h"
#include "league/SeasonEvents.h"
#include "league/SeasonResults.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/season/BoxScoreDialog.h"
#include "shell/season/PlayoffBracket.h"
#include "shell/season/SeasonDriver.h"
#include "shell/setup/GameOptionsDialog.h"
#include "shell/setup/PlayoffTeams.h"
#include "shell/setup/TeamSelectionDialog.h"

namespace {

using enum CPlayoffBracket_Dialog::ControlId;
using enum CPlayoffProgress_Dialog::ControlId;

// Selecting only sets the buttons and the matchup. Simulating plays on the spot, while the other
// two close the bracket and queue another screen.
enum BracketMode { BRACKET_SELECT = 0, BRACKET_SIMULATE = 1, BRACKET_PLAY_3D = 2, BRACKET_PLAY_NET = 3 };

constexpr CPoint PROGRESS_PLACE = {313, 431};
constexpr COLORREF PROGRESS_NAME_BACKGROUND = RGB(0x38, 0x46, 0x68);
// The middle time is divided among the 14 steps of the progress bar, 50 ms each, so a game takes
// about 1.6 seconds of waiting in all.
constexpr int BEFORE_GAME_MS = 200, PROGRESS_MS = 700, AFTER_GAME_MS = 700;
constexpr int SERIES_BUTTON_WIDTH = 116, SERIES_BUTTON_HEIGHT = 30;
constexpr int SERIES_BUTTON_GAP = 4;
constexpr int SERIES_WIDTH = SMALL_LOGO.cx + SERIES_BUTTON_GAP + SERIES_BUTTON_WIDTH; ///< A logo and its button.
constexpr int FIRST_ROUND_LEFT = 23, SECOND_ROUND_LEFT = 139, FINAL_GAP = 16;

/// The second league's half of the bracket keeps the same margins as the first's.
constexpr int Mirrored(int x)
{
    // Taking off the block's own width as well makes the result a left edge again: the mirrored
    // block ends x pixels before the frame's right edge. Applied twice it gives x back.
    return FRAME_WIDTH - x - SERIES_WIDTH;
}

// Places the left block so that it, the gap and its mirrored twin are centred; the twin starts 16
// pixels after the left block ends.
constexpr int FINAL_LEFT = (FRAME_WIDTH - FINAL_GAP) / 2 - SERIES_WIDTH;

/// Where each series' two logos lie; its buttons are beside them.
constexpr CPoint LOGO_PLACES[NUM_PLAYOFF_SERIES][2] = {
    {{FIRST_ROUND_LEFT, 78}, {FIRST_ROUND_LEFT, 242}},
    {{FIRST_ROUND_LEFT, 327}, {FIRST_ROUND_LEFT, 491}},
    {{Mirrored(FIRST_ROUND_LEFT), 78}, {Mirrored(FIRST_ROUND_LEFT), 242}},
    {{Mirrored(FIRST_ROUND_LEFT), 327}, {Mirrored(FIRST_ROUND_LEFT), 491}},
    {{SECOND_ROUND_LEFT, 160}, {SECOND_ROUND_LEFT, 409}},
    {{Mirrored(SECOND_ROUND_LEFT), 160}, {Mirrored(SECOND_ROUND_LEFT), 409}},
    {{FINAL_LEFT, 284}, {Mirrored(FINAL_LEFT), 284}},
};
constexpr CPoint CHAMPION_PLATE = {320, BACKDROP_HEADER_BOTTOM + 4};
// The ring's position is relative to the plate, and half the logo's size is taken off so that the
// logo is centred on it.
constexpr CPoint CHAMPION_LOGO = {CHAMPION_PLATE.x + BRACKET_CHAMPION_RING.x - LARGE_LOGO.cx / 2,
                                  CHAMPION_PLATE.y + BRACKET_CHAMPION_RING.y - LARGE_LOGO.cy / 2};

// The button stands to the right of its logo and is centred on the logo's height.
constexpr CRect SeriesButton(int iSeries, int iButton)
{
    const CPoint logo = LOGO_PLACES[iSeries][iButton];
    return Box(logo.x + SMALL_LOGO.cx + SERIES_BUTTON_GAP, logo.y + (SMALL_LOGO.cy - SERIES_BUTTON_HEIGHT) / 2,
               SERIES_BUTTON_WIDTH, SERIES_BUTTON_HEIGHT);
}

/// Seven buttons share the bottom row evenly.
constexpr CRect CommandButton(int iPlace)
{
    constexpr CRect first = FooterButton(0);
    // Seven buttons leave six steps, so place 6 ends as far from the right edge as place 0 starts
    // from the left. Multiplying before dividing keeps rounding from adding up along the row.
    return first.Moved(iPlace * (FRAME_WIDTH - 2 * first.left - BUTTON_WIDTH) / 6, 0);
}

// The control list is built on the first call and kept, so later brackets reuse it.
DialogLayout BracketLayout()
{
    static const std::vector<ControlLayout> controls = [] {
        std::vector<ControlLayout> built = {
            {CONTROL_BUTTON, IDC_PLAY_GAME, CommandButton(0), "Play Game"},
            {CONTROL_BUTTON, IDC_NET_PLAY, CommandButton(1), "Net Play"},
            {CONTROL_BUTTON, IDC_SIM_GAME, CommandButton(2), "SIM Game"},
            {CONTROL_BUTTON, IDC_SIM_SERIES, CommandButton(3), "SIM Series"},
            {CONTROL_BUTTON, IDC_SIM_ALL, CommandButton(4), "SIM All"},
            {CONTROL_BUTTON, IDC_BOX_SCORES, CommandButton(5), "Box Scores"},
            {CONTROL_BUTTON, IDOK, CommandButton(6), "OK"},
            {CONTROL_HEADING, IDC_STATIC, Box(300, 236, 200, 24), "CHAMPION", STYLE_CENTER},
        };
        // The series buttons are added in a loop over the same table that OnInitDialog and
        // DrawBracket use. Their "-" caption lasts until DrawBracket sets the real one.
        for (int iSeries = 0; iSeries < NUM_PLAYOFF_SERIES; iSeries++)
            for (int iButton = 0; iButton < 2; iButton++)
                built.push_back({CONTROL_BUTTON, CPlayoffBracket_Dialog::SERIES_BUTTONS[iSeries][iButton],
                                 SeriesButton(iSeries, iButton), "-"});
        return built;
    }();
    return {FULL_SCREEN, controls};
}

constexpr ControlLayout PROGRESS_CONTROLS[] = {
    {CONTROL_LABEL, IDC_HOME_NAME, Box(10, 40, 120, 22)},
    {CONTROL_LABEL, IDC_HOME_RUNS, Box(134, 40, 36, 22), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_AWAY_NAME, Box(10, 66, 120, 22)},
    {CONTROL_LABEL, IDC_AWAY_RUNS, Box(134, 66, 36, 22), "", STYLE_CENTER},
    {CONTROL_PROGRESS, IDC_PROGRESS, Box(10, 98, 160, 16)},
};

std::string TeamName(int iTeam)
{
    return Season_ClubName(g_season, iTeam);
}

// NO_TEAM and other numbers out of range count as not human, so callers may pass a side that is
// not yet known.
bool IsHuman(int iTeam)
{
    return iTeam >= 0 && iTeam < MAX_TEAMS && g_season.aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN;
}

// Set when the dialog initialises and cleared by its destructor; Shell_OpenPlayoffBracket tests it
// to keep a second bracket from opening over the first.
bool bBracketOpen = false;

/// Held down now, or tapped since the run last looked: a tap between two games must not be missed.
bool EscapePressed()
{
    // Taken first and unconditionally: in a single short-circuited test a held key could leave the
    // tap waiting, to stop a later run.
    const bool bTapped = Ui_TakeKeyPress(VK_ESCAPE);
    return bTapped || Ui_IsKeyDown(VK_ESCAPE);
}

/// False when the user would not save, or the save failed.
bool SaveBeforeNetworkGame()
{
    const MenuState state = Shell_GetMenuState();
    // Decides both the wording and which kind of save is made.
    const bool bPlayoffsAlone = state == MENUSTATE_PLAYOFFS || state == MENUSTATE_PLAYOFFS_SCREEN;
    if (Ui_MessageBox(bPlayoffsAlone ? "OK to save your playoffs?" : "OK to save your season?", MB_OKCANCEL) != IDOK)
        return false;
    return bPlayoffsAlone ? Shell_SavePlayoffsAs() : Shell_SaveSeasonAs(false);
}

/// A team's small logo beside one of its series' buttons; with no button, the champion's plate and large logo.
void Shell_DrawBracketLogo(CWnd* pDialog, int iTeam, const CPoint* pButtonLogo)
{
    if (pButtonLogo) {
        Shell_DrawTeamLogo(iTeam, true, pButtonLogo->x, pButtonLogo->y, pDialog);
        return;
    }
    Shell_DrawBitmapFile(pDialog, Text_Format("%s%s", SHELL_ART_FOLDER, BRACKET_CHAMPION_FILE), CHAMPION_PLATE.x,
                         CHAMPION_PLATE.y);
    Shell_DrawTeamLogo(iTeam, false, CHAMPION_LOGO.x, CHAMPION_LOGO.y, pDialog);
}

/// Closes the bracket on a series game that a person plays in 3D or over the network; false when the clubs may not
/// play it yet, or the season was not saved for the other machine.
bool Shell_LaunchPlayoffGame(CDialog& bracket, int iSeries, int iDay, int iMode)
{
    const ScheduleGame& entry = g_season.aSeries[iSeries].aDays[iDay];
    if (Shell_CheckGameRosters(entry.iHomeTeam, entry.iVisitingTeam))
        return false;
    for (const int iTeam : {entry.iHomeTeam, entry.iVisitingTeam}) {
        // A club the computer manages is exempt from the size check in a 3D game, but over the
        // network both clubs must pass it.
        if (!IsHuman(iTeam) && iMode != BRACKET_PLAY_NET)
            continue;
        if (const std::string problem = Shell_CheckOrganizationSize(iTeam); !problem.empty()) {
            Ui_MessageBox(problem);
            return false;
        }
    }
    // The temporary save comes after the roster checks, and a failure leaves the bracket open.
    if (iMode == BRACKET_PLAY_3D && !SaveGame_SaveSeasonToTemp())
        return false;
    // The other machine plays from the season or playoffs as they stand saved.
    if (iMode == BRACKET_PLAY_NET && season_changed && !SaveBeforeNetworkGame())
        return false;
    // From here on the shared game state changes, so the checks that can refuse the game stand
    // above.
    Bracket_PrepareGame(iSeries, iDay);
    g_pGame->settings.bSimulated = 0;
    Season_BuildGame(g_pGame, &g_season, &entry, Shell_GetMenuState());
    Shell_AssignControllers();
    Shell_SelectCurrentMatchup();
    bracket.EndDialog(IDOK);
    Shell_QueueScreenJump(iMode == BRACKET_PLAY_NET ? SCREEN_NETWORK_SETUP : SCREEN_GAME_OPTIONS);
    return true;
}

} // namespace

CPlayoffProgress_Dialog::CPlayoffProgress_Dialog()
    : CShellDialog({PLAYOFF_PROGRESS_SIZE, PROGRESS_CONTROLS}, "PlayoffProgress.bmp", ESCAPE_IGNORED)
{
}

// The label array is ordered home name, away name, home runs, away runs. ShowTeams and ShowRuns
// rely on those positions, and the first two get the name background.
void CPlayoffProgress_Dialog::OnInitDialog()
{
    const int ids[] = {IDC_HOME_NAME, IDC_AWAY_NAME, IDC_HOME_RUNS, IDC_AWAY_RUNS};
    for (int i = 0; i < 4; i++) {
        labels[i].SubclassDlgItem(ids[i], this);
        labels[i].SetColors(i < 2 ? PROGRESS_NAME_BACKGROUND : COLOR_BLACK, COLOR_WHITE, true);
    }
    Slider(IDC_PROGRESS).SetRange(0, PROGRESS_STEPS);
    MoveWindow(Box(PROGRESS_PLACE.x, PROGRESS_PLACE.y, PLAYOFF_PROGRESS_SIZE.cx, PLAYOFF_PROGRESS_SIZE.cy));
}

// Also blanks the runs and returns the bar to zero, so nothing of an earlier game shows while the
// next one runs.
void CPlayoffProgress_Dialog::ShowTeams(std::string_view home, std::string_view away)
{
    labels[0].SetText(" " + std::string(home));
    labels[1].SetText(" " + std::string(away));
    labels[2].SetText("");
    labels[3].SetText("");
    Slider(IDC_PROGRESS).SetPos(0);
}

void CPlayoffProgress_Dialog::ShowRuns(int nHome, int nAway)
{
    labels[2].SetText(std::to_string(nHome));
    labels[3].SetText(std::to_string(nAway));
}

// Adds to the bar's present position, so ShowTeams must have reset it before a new game.
void CPlayoffProgress_Dialog::Advance(int nSteps)
{
    Slider(IDC_PROGRESS).SetPos(Slider(IDC_PROGRESS).GetPos() + nSteps);
}

CPlayoffBracket_Dialog::CPlayoffBracket_Dialog() : CShellDialog(BracketLayout(), "PlayoffBracket.bmp", ESCAPE_IGNORED)
{
}

// Takes down a progress window that is still up when the bracket goes away.
CPlayoffBracket_Dialog::~CPlayoffBracket_Dialog()
{
    bBracketOpen = false;
    CloseProgress();
}

// Opening the bracket is enough to mark the season changed. The rest before the playoffs comes
// ahead of Bracket_Start, and DrawBracket comes last because it needs the starting state and the
// button kinds in place.
void CPlayoffBracket_Dialog::OnInitDialog()
{
    season_changed = true;
    bBracketOpen = true;
    Bracket_ResetForPlayoffs();
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_PLAY_GAME, BUTTON_PLAY_GAME);
    SetButtonKind(IDC_NET_PLAY, BUTTON_NET_PLAY);
    SetButtonKind(IDC_SIM_GAME, BUTTON_SIM_GAME);
    SetButtonKind(IDC_SIM_SERIES, BUTTON_SIM_SERIES);
    SetButtonKind(IDC_SIM_ALL, BUTTON_SIM_ALL);
    SetButtonKind(IDC_BOX_SCORES, BUTTON_BOX_SCORES);
    // Stand-alone playoffs use the number of teams chosen for them; otherwise the start is sought
    // from the full bracket, and Bracket_Start moves on if its first round is unused.
    Bracket_Start(Shell_GetMenuState() == MENUSTATE_PLAYOFFS ? g_playoffOptions.nTeams : MAX_PLAYOFF_TEAMS);
    EnableItems({IDC_SIM_ALL}, g_pGame->bPlayoffGame || g_season.iSeasonTransition == SEASON_PLAYOFFS);
    bracket_busy = stop_simulating = false;
    // Both buttons of a series do the same: they select the series, not a club.
    for (int iSeries = 0; iSeries < NUM_PLAYOFF_SERIES; iSeries++)
        for (const int iButton : SERIES_BUTTONS[iSeries])
            OnClick(iButton, [this, iSeries] { SelectSeries(iSeries); });
    OnClick(IDC_SIM_GAME, [this] { OnSimGame(); });
    OnClick(IDC_SIM_SERIES, [this] { OnSimSeries(); });
    OnClick(IDC_SIM_ALL, [this] { OnSimAll(); });
    OnClick(IDC_PLAY_GAME, [this] { OnPlayGame(BRACKET_PLAY_3D); });
    OnClick(IDC_NET_PLAY, [this] { OnPlayGame(BRACKET_PLAY_NET); });
    OnClick(IDC_BOX_SCORES, [this] { OnBoxScores(); });
    DrawBracket();
}

void CPlayoffBracket_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    for (int iSeries = 0; iSeries < NUM_PLAYOFF_SERIES; iSeries++) {
        const PlayoffSeries& series = g_season.aSeries[iSeries];
        if (series.iStatus == SERIES_UNUSED)
            continue;
        const int iFirstSide = Bracket_SideOnFirstButton(iSeries);
        for (int iButton = 0; iButton < 2; iButton++) {
            // The second button shows whichever side the first does not, so the two never show the
            // same side.
            const int iSide = iButton == 0 ? iFirstSide : 1 - iFirstSide;
            int iTeam = Bracket_SideTeam(iSeries, iSide);
            // While a series waits, its clubs come from the feeders, so one logo can appear before
            // the other opponent is known. This matches the choice made by Bracket_ButtonCaption.
            if (series.iStatus == SERIES_WAITING) {
                const int iFeeder = iButton == 0 ? series.iHomeFeeder : series.iAwayFeeder;
                iTeam = iFeeder >= 0 && g_season.aSeries[iFeeder].iStatus == SERIES_FINISHED
                            ? g_season.aSeries[iFeeder].iWinner
                            : NO_TEAM;
            }
            if (iTeam != NO_TEAM)
                Shell_DrawBracketLogo(this, iTeam, &LOGO_PLACES[iSeries][iButton]);
        }
    }
    // The champion's plate appears as soon as the final has a winner.
    if (const int iChampion = g_season.aSeries[FINAL_SERIES].iWinner; iChampion != NO_TEAM)
        Shell_DrawBracketLogo(this, iChampion, nullptr);
}

// Playing and simulating are switched separately because a series between two computer clubs can
// be simulated but not played.
void CPlayoffBracket_Dialog::EnableGameButtons(bool bPlay, bool bSimulate)
{
    EnableItems({IDC_PLAY_GAME, IDC_NET_PLAY}, bPlay);
    EnableItems({IDC_SIM_GAME, IDC_SIM_SERIES}, bSimulate);
}

// Brings captions, buttons and statuses up to date with the season. It also drops the current
// selection, so the play, simulate and box score buttons stay off until a series is clicked again.
void CPlayoffBracket_Dialog::DrawBracket()
{
    EnableGameButtons(false, false);
    EnableItems({IDC_BOX_SCORES}, false);
    for (int iSeries = 0; iSeries < NUM_PLAYOFF_SERIES; iSeries++) {
        const int iFirstSide = Bracket_SideOnFirstButton(iSeries);
        const bool bActive = g_season.aSeries[iSeries].iStatus == SERIES_IN_PROGRESS ||
                             g_season.aSeries[iSeries].iStatus == SERIES_FINISHED;
        for (int iButton = 0; iButton < 2; iButton++) {
            CButton& button = Button(SERIES_BUTTONS[iSeries][iButton]);
            const int iSide = iButton == 0 ? iFirstSide : 1 - iFirstSide;
            // Trimming removes the line break that Bracket_ButtonCaption puts after a feeder's
            // winner.
            button.SetWindowText(Text_Trim(Bracket_ButtonCaption(iSeries, iSide)));
            button.EnableWindow(bActive);
        }
    }
    // Refreshed before the finished test below, and cur_series is left on the final.
    g_season.cur_series = FINAL_SERIES;
    Season_UpdateSeriesStatus(&g_season);
    // An empty home side is how OnBoxScores knows that no series has been picked.
    g_pGame->aTeams[SIDE_HOME].iTeam = g_pGame->aTeams[SIDE_VISITORS].iTeam = NO_TEAM;
    const int aiStatus[] = {g_season.aSeries[4].iStatus, g_season.aSeries[5].iStatus};
    // The final counts as the World Series when both league champions are known, or when neither
    // championship is in use, as with two playoff teams.
    g_pGame->bWorldSeries = (g_season.aSeries[4].iWinner != NO_TEAM && g_season.aSeries[5].iWinner != NO_TEAM) ||
                            (aiStatus[0] == SERIES_UNUSED && aiStatus[1] == SERIES_UNUSED);
    if (Season_PlayoffsFinished()) {
        EnableItems({IDC_SIM_ALL}, false);
        // Shell_FinishPlayoffs changes the season, so it stands last and runs only when the other
        // conditions hold. The flag keeps a later redraw from announcing the end again.
        if (!bSeasonEndShown && g_season.options.bCloseAfterPlayoffs && !g_season.bFinished && Shell_FinishPlayoffs()) {
            bSeasonEndShown = true;
            CloseProgress();
            SetMenuState(MENUSTATE_SEASON);
            Ui_MessageBox(Text_Format("Season %d has ended.\n\nYou'll have limited access to your teams until you "
                                      "move onto the next year.",
                                      g_season.iYear));
            // OnSimAll switches OK off for its run, and the end of the season can be reached
            // inside it.
            EnableItems({IDOK}, true);
        }
    }
    Invalidate();
}

void CPlayoffBracket_Dialog::SelectSeries(int iSeries)
{
    if (bracket_busy)
        return;
    // Goes back to the first league's group, whichever series was clicked.
    series_group = 0;
    current_series = iSeries;
    const int iDay = Bracket_FindNextGame(iSeries);
    // A decided series has no next game, so day 0 stands in; the series can then still be selected
    // for its box scores.
    PlaySeriesGame(iSeries, iDay < 0 ? 0 : iDay, BRACKET_SELECT);
}

// Sets the current series, day and matchup in every mode before acting on it. It returns false
// when a launch was refused or the simulated game could not be played.
bool CPlayoffBracket_Dialog::PlaySeriesGame(int iSeries, int iDay, int iMode)
{
    if (iMode == BRACKET_SELECT)
        EnableGameButtons(false, false);
    current_series = iSeries;
    current_series_day = iDay;
    const PlayoffSeries& series = g_season.aSeries[iSeries];
    // A reference into the season, so the runs shown after Bracket_SimulateGame are the ones just
    // recorded.
    const ScheduleGame& entry = series.aDays[iDay];
    g_pGame->aTeams[SIDE_HOME].iTeam = entry.iHomeTeam;
    g_pGame->aTeams[SIDE_VISITORS].iTeam = entry.iVisitingTeam;
    const bool bOpen = series.iStatus == SERIES_IN_PROGRESS;
    const bool bPersonPlays = IsHuman(entry.iHomeTeam) || IsHuman(entry.iVisitingTeam);
    if (iMode == BRACKET_SELECT) {
        // Playing needs an open series with at least one human club; simulating needs only the
        // open series.
        EnableGameButtons(bOpen && bPersonPlays && !series_mode, bOpen);
        EnableItems({IDC_BOX_SCORES}, true);
        return true;
    }
    if (iMode == BRACKET_PLAY_3D || iMode == BRACKET_PLAY_NET)
        return Shell_LaunchPlayoffGame(*this, iSeries, iDay, iMode);

    if (pProgress)
        pProgress->ShowTeams(TeamName(entry.iHomeTeam), TeamName(entry.iVisitingTeam));
    App_BusyWait(BEFORE_GAME_MS);
    constexpr int ANIMATION_FRAMES = 14;
    for (int iFrame = 0; iFrame < ANIMATION_FRAMES; iFrame++) {
        if (pProgress)
            pProgress->Advance(CPlayoffProgress_Dialog::PROGRESS_STEPS / ANIMATION_FRAMES);
        // Pumping inside the loop keeps the windows painted and lets key presses arrive while the
        // game appears to run.
        App_PumpMessages();
        App_BusyWait(PROGRESS_MS / ANIMATION_FRAMES);
    }
    // The game itself is computed here, after the bar has run; the steps above only fill the time.
    if (!Bracket_SimulateGame(iSeries, iDay))
        return false;
    if (pProgress)
        pProgress->ShowRuns(entry.nHomeRuns, entry.nVisitingRuns);
    App_PumpMessages();
    App_BusyWait(AFTER_GAME_MS);
    return true;
}

void CPlayoffBracket_Dialog::PassSeriesDay(int iTeamA, int iTeamB)
{
    // Both clubs rest and heal, whoever manages them; a person also hears what the day brought.
    for (const int iTeam : {iTeamA, iTeamB}) {
        if (iTeam < 0 || iTeam >= g_season.num_teams)
            continue;
        Season_RunDailyRosterWork(&g_season, iTeam, series_mode || !IsHuman(iTeam));
        // Collected with |= so that a quiet second club does not erase the first one's reason to
        // stop.
        if (IsHuman(iTeam))
            stop_simulating |= Shell_CheckInterruptions(iTeam);
    }
}

void CPlayoffBracket_Dialog::Repaint()
{
    DrawBracket();
    // A true answer from the message pump also ends the run, through the same flag.
    if (App_PumpMessages())
        stop_simulating = true;
}

// Plays one game of the current series with the days around it. True means the run may go on,
// including when there was nothing to play; false means the game was refused or something asked to
// stop.
bool CPlayoffBracket_Dialog::SimNextGame()
{
    // Cleared for each game, so a stop raised earlier does not end this one.
    stop_simulating = false;
    const int iSeries = current_series;
    const PlayoffSeries& series = g_season.aSeries[iSeries];
    if (series.iStatus != SERIES_IN_PROGRESS) {
        Repaint();
        return true;
    }
    int nGapDays = 0;
    const int iDay = Bracket_FindNextGame(iSeries, &nGapDays);
    if (iDay < 0) {
        Repaint();
        return true;
    }
    const ScheduleGame& entry = series.aDays[iDay];
    // Empty days since the last decided game pass before this one: with games on days 1 and 3, day
    // 2 passes here for both clubs.
    for (int i = 0; i < nGapDays; i++)
        PassSeriesDay(entry.iHomeTeam, entry.iVisitingTeam);
    if (nGapDays > 0)
        Shell_ShowTradeOffers();
    bool bPlayed = false;
    {
        // The inner block ends the wait cursor as soon as the game is over, before later messages
        // can appear.
        const CWaitCursor waiting;
        bPlayed = PlaySeriesGame(iSeries, iDay, BRACKET_SIMULATE);
    }
    if (!bPlayed)
        return false;
    // The series is a reference, so its status already reflects the game just recorded.
    if (series.iStatus == SERIES_FINISHED)
        AfterSeriesDecided(iSeries, iDay);
    else
        PassSeriesDay(entry.iHomeTeam, entry.iVisitingTeam);
    Repaint();
    return !stop_simulating;
}

// The deciding day counts too. If the series ends on day 4 and its last scheduled game was on day
// 6, days 4, 5 and 6 pass: three days in all.
void CPlayoffBracket_Dialog::AfterSeriesDecided(int iSeries, int iDay)
{
    const PlayoffSeries& series = g_season.aSeries[iSeries];
    int iLastDay = iDay;
    for (int i = iDay; i < SERIES_DAYS; i++)
        if (series.aDays[i].IsScheduled())
            iLastDay = i;
    // The days that the series would still have taken pass for both clubs.
    for (int i = iDay; i <= iLastDay; i++) {
        PassSeriesDay(series.aDays[0].iHomeTeam, series.aDays[0].iVisitingTeam);
        Shell_ShowTradeOffers();
    }
}

// Closes a previous window first, so at most one is up; SimSeriesStep calls this before each game.
void CPlayoffBracket_Dialog::ShowProgress()
{
    CloseProgress();
    pProgress = std::make_unique<CPlayoffProgress_Dialog>();
    pProgress->Create();
    Repaint();
}

// Does nothing when no window is up, so callers need not check.
void CPlayoffBracket_Dialog::CloseProgress()
{
    if (pProgress && pProgress->IsWindow())
        pProgress->DestroyWindow();
    pProgress.reset();
}

void CPlayoffBracket_Dialog::OnSimGame()
{
    bracket_busy = true;
    ShowProgress();
    // The result is not needed for a single game: the window closes and the bracket is redrawn
    // either way.
    SimNextGame();
    CloseProgress();
    bracket_busy = false;
    DrawBracket();
}

// With series_mode off it only picks the next open series and turns the mode on. With it on, it
// plays the current series to its end. On false the progress window and the mode are left as they
// are, for the caller to clear.
bool CPlayoffBracket_Dialog::SimSeriesStep()
{
    if (!series_mode) {
        const int iSeries = Bracket_FindSeriesInProgress();
        current_series = iSeries < 0 ? 0 : iSeries;
        series_mode = iSeries >= 0;
        return true;
    }
    while (g_season.aSeries[current_series].iStatus == SERIES_IN_PROGRESS) {
        ShowProgress();
        // Escape is tested after the game, so a game under way is finished and recorded before the
        // run stops.
        if (!SimNextGame() || EscapePressed())
            return false;
    }
    CloseProgress();
    series_mode = false;
    return true;
}

void CPlayoffBracket_Dialog::OnSimSeries()
{
    bracket_busy = true;
    series_mode = true;
    // Discards an Escape pressed earlier, which would otherwise end the run after its first game.
    Ui_TakeKeyPress(VK_ESCAPE);
    if (!SimSeriesStep())
        CloseProgress();
    series_mode = false;
    bracket_busy = false;
    DrawBracket();
}

void CPlayoffBracket_Dialog::OnSimAll()
{
    if (Ui_MessageBox("Are you sure you want to simulate to the Championship?", MB_YESNO) != IDYES)
        return;
    EnableItems({IDC_SIM_ALL, IDOK}, false);
    bracket_busy = true;
    Ui_TakeKeyPress(VK_ESCAPE);
    // Takes the leagues in turn and each round before the one it feeds, with the final last.
    // Statuses are read when a series' turn comes, so a series opened by earlier results is picked
    // up, while decided and unused ones are skipped.
    constexpr struct {
        int iSeries, iGroup;
    } ORDER[] = {{0, 0}, {2, 1}, {1, 0}, {3, 1}, {4, 0}, {5, 1}, {FINAL_SERIES, 1}};
    bool bStopped = false;
    for (const auto& [iSeries, iGroup] : ORDER) {
        if (g_season.aSeries[iSeries].iStatus != SERIES_IN_PROGRESS)
            continue;
        current_series = iSeries;
        series_group = iGroup;
        series_mode = true;
        if (!SimSeriesStep()) {
            bStopped = true;
            break;
        }
    }
    // Reached after a stop as well as a full run, so the flags and the progress window are cleared
    // on both paths.
    series_mode = false;
    bracket_busy = false;
    CloseProgress();
    EnableItems({IDOK}, true);
    // Offered again only after a stop; DrawBracket may still switch it off if the playoffs are
    // over.
    EnableItems({IDC_SIM_ALL}, bStopped);
    DrawBracket();
}

void CPlayoffBracket_Dialog::OnPlayGame(int iMode)
{
    // Looked up again at the click, which also sets the box score title for the game about to be
    // played. A decided series makes the button do nothing.
    const int iDay = Bracket_FindNextGame(current_series);
    if (iDay >= 0)
        PlaySeriesGame(current_series, iDay, iMode);
}

void CPlayoffBracket_Dialog::OnBoxScores()
{
    // DrawBracket clears the matchup, so this is also the answer after a simulation until a series
    // is clicked again.
    if (g_pGame->aTeams[SIDE_HOME].iTeam == NO_TEAM) {
        Ui_MessageBox("Click on a series first.");
        return;
    }
    g_pGame->bPlayoffGame = true;
    CBoxScore_Dialog(true, true).DoModal();
}

void CPlayoffBracket_Dialog::OnOK()
{
    // Closing in the middle of a simulation would destroy the dialog while its own loop is still
    // running.
    if (bracket_busy)
        return;
    EndDialog(IDOK);
}

void Shell_OpenPlayoffBracket()
{
    if (!bBracketOpen)
        CPlayoffBracket_Dialog().DoModal();
}
