/*
 * Shows one club's season month as a grid of day buttons and starts simulated, played or network
 * games from it. Days lead to games through schedule_list, and selected_game, an index into that
 * list, is what the run buttons, the box score and the game info act on. A run is a call to
 * Shell_RunSimulation, which is handed this dialog. The captions of the run buttons double as its
 * state: the running one reads as a stop button, and a click that restores its idle caption asks
 * the run to end.
 */
#include "shell/season/CalendarDialog.h"

#include "Audio/Sound.h"
#include "Audio/SoundIds.h"
#include "app/App.h"
#include "app/Shell.h"
#include "app/ShellArt.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PrintEngine.h"
#include "shell/lineups/Standings.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/season/BoxScoreDialog.h"
#include "shell/season/CalendarGameInfoDialog.h"
#include "shell/season/InterruptionsDialog.h"
#include "shell/season/PlayoffBracketDialog.h"
#include "shell/season/StandingsDialog.h"
#include "shell/setup/TeamSelectionDialog.h"

#include <algorithm>

namespace {

using enum CCalendar_Dialog::ControlId;

constexpr COLORREF OUTSIDE_MONTH = RGB(0x58, 0x75, 0x89);
constexpr COLORREF NO_GAME = RGB(0x96, 0xB9, 0xC7);
constexpr COLORREF HOME_GAME = RGB(0xE4, 0xDC, 0x97);
constexpr COLORREF AWAY_GAME = RGB(0x96, 0xDC, 0xA6);
constexpr COLORREF ALL_STAR_GAME = RGB(0x71, 0xD0, 0xFF);
constexpr COLORREF DAY_TEXT = RGB(0x01, 0x01, 0x01);

constexpr const char* STOP_CAPTION = "Stop simulating games";
constexpr const char* QUICK_SIM_GAME = "QuickSIM Game";
constexpr const char* PLAY_GAME = "Play Game";
constexpr const char* NET_PLAY = "Net Play";
constexpr const char* TO_PLAYOFFS = "QuickSIM to Playoffs";
constexpr const char* PLAYOFFS = "Playoffs";

constexpr int DAYS_IN_WEEK = 7;
constexpr int PRINT_CELL_WIDTH = 16;
constexpr int DAY_LEFT = 26, DAY_TOP = 122, DAY_WIDTH = 104, DAY_HEIGHT = 54, DAY_PITCH_X = 107, DAY_PITCH_Y = 57;
constexpr int RUN_ROW_TOP = 468;
constexpr int RUN_BUTTON_WIDTH = 140;
// Day 0 is April 1, so after April's 30 days May 1 is day 30, and after May's 31 days June 1 is
// day 61.
constexpr int FIRST_DAY_OF_MONTH[] = {0, 30, 61, 91, 122, 153, 183, 214}; ///< April to November.
constexpr const char* WEEKDAYS[DAYS_IN_WEEK] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};

constexpr CRect RunButton(int iLeft, int iWidth)
{
    return Box(iLeft, RUN_ROW_TOP + 32, iWidth, BUTTON_HEIGHT);
}

std::vector<ControlLayout> Layout()
{
    std::vector<ControlLayout> controls = {
        {CONTROL_COMBO, IDC_TEAM, Box(26, 64, 220, 24)},
        {CONTROL_BUTTON, IDC_PREV, Box(262, 62, 70, 26), "Prev"},
        {CONTROL_LABEL, IDC_MONTH, Box(340, 62, 190, 26), "--", STYLE_CENTER},
        {CONTROL_BUTTON, IDC_NEXT, Box(538, 62, 70, 26), "Next"},
        {CONTROL_LABEL, IDC_DATE, Box(620, 62, 154, 26), "--", STYLE_CENTER},
        {CONTROL_LABEL, IDC_STATUS, Box(26, RUN_ROW_TOP, 396, 24), "-"},
        {CONTROL_BUTTON, IDC_INTERRUPTIONS, Box(434, RUN_ROW_TOP - 1, 114, BUTTON_HEIGHT), "Interruptions"},
        {CONTROL_LABEL, IDC_DAYS_TO_TRADE, Box(560, RUN_ROW_TOP, 214, 24), "--", STYLE_CENTER},
        // Each run button is wide enough for the caption it shows while its run goes.
        {CONTROL_BUTTON, IDC_QUICK_SIM_GAME, RunButton(26, RUN_BUTTON_WIDTH), QUICK_SIM_GAME},
        {CONTROL_BUTTON, IDC_PLAY_GAME, RunButton(178, RUN_BUTTON_WIDTH), PLAY_GAME},
        {CONTROL_BUTTON, IDC_NET_PLAY, RunButton(330, RUN_BUTTON_WIDTH), NET_PLAY},
        {CONTROL_BUTTON, IDC_QUICK_SIM_PLAYOFFS, RunButton(482, RUN_BUTTON_WIDTH), TO_PLAYOFFS},
        {CONTROL_BUTTON, IDC_STANDINGS, RunButton(634, RUN_BUTTON_WIDTH), "League Standings"},
        {CONTROL_BUTTON, IDC_ROSTER, FooterButton(0), "Roster"},
        {CONTROL_BUTTON, IDC_LINEUP, FooterButton(1), "Team Lineup"},
        {CONTROL_BUTTON, IDC_ROTATION, FooterButton(2), "Team Rotation"},
        {CONTROL_BUTTON, IDC_BOX_SCORE, FooterButton(-3), "Box Score"},
        {CONTROL_BUTTON, IDC_PRINT, FooterButton(-2), "Print"},
        {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    };
    for (int i = 0; i < DAYS_IN_WEEK; ++i) {
        controls.push_back({CONTROL_LABEL, 0, Box(DAY_LEFT + i * DAY_PITCH_X, DAY_TOP - 22, DAY_WIDTH, 20), WEEKDAYS[i],
                            STYLE_CENTER});
    }
    // Buttons fill the grid row by row. Button 9 lands in column 2 of row 1, at x = 26 + 2 * 107 =
    // 240 and y = 122 + 57 = 179, and the pitch leaves a gap of 3 between neighbours.
    for (int i = 0; i < CALENDAR_DAY_BUTTONS; ++i) {
        const int x = DAY_LEFT + (i % DAYS_IN_WEEK) * DAY_PITCH_X;
        const int y = DAY_TOP + (i / DAYS_IN_WEEK) * DAY_PITCH_Y;
        controls.push_back({CONTROL_BUTTON, CCalendar_Dialog::DayButtonId(i), Box(x, y, DAY_WIDTH, DAY_HEIGHT), "-"});
    }
    return controls;
}

DialogLayout CalendarLayout()
{
    static const std::vector<ControlLayout> controls = Layout();
    return {FULL_SCREEN, controls};
}

/// The club shown when the calendar last closed; NO_TEAM before the first time.
int iRememberedTeam = NO_TEAM;

bool IsAllStarTeam(int iTeam)
{
    return iTeam == TEAM_NL_ALL_STARS || iTeam == TEAM_AL_ALL_STARS;
}

bool IsHuman(int iTeam)
{
    // A number outside 0 to MAX_TEAMS - 1 counts as not human and is never used as an index.
    return iTeam >= 0 && iTeam < MAX_TEAMS && g_season.aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN;
}

// The abbreviation wins. Without one, an All-Star team gets its league's letters and a club its
// name. iTeam isn't checked here, so it must be a valid index into the season's teams.
std::string ShortName(int iTeam)
{
    const TeamNames& names = g_season.aTeams[iTeam].names;
    if (names.achAbbreviation[0] != 0) {
        return std::string(Text_View(names.achAbbreviation));
    }
    return iTeam == TEAM_AL_ALL_STARS   ? "AL"
           : iTeam == TEAM_NL_ALL_STARS ? "NL"
                                        : std::string(Text_View(names.achName));
}

int DaysInSeasonMonth(int iMonth)
{
    return Season_DaysInMonth(g_season.iYear, iMonth);
}

} // namespace

int Calendar_FirstDayOfMonth(int iMonth)
{
    // The clamp keeps the index inside the table: a month before April gives April's first day,
    // one after November gives November's.
    return FIRST_DAY_OF_MONTH[std::clamp(iMonth, CALENDAR_FIRST_MONTH, 11) - CALENDAR_FIRST_MONTH];
}

int Calendar_MonthOfDay(int iDay)
{
    int iMonth = CALENDAR_FIRST_MONTH;
    // Walks forward while the next month has already begun. Day 95 passes 30, 61 and 91 but not
    // 122, so it lies in July. Days below 0 stay in April, and days from 214 on stay in November.
    while (iMonth < 11 && Calendar_FirstDayOfMonth(iMonth + 1) <= iDay) {
        ++iMonth;
    }
    return iMonth;
}

// The caption is the day number and up to two lines about the game, parted by newlines. OnPrint
// splits it at those newlines again, so a change of layout here changes the printout too.
std::string Calendar_GameCaption(const ScheduleGame& game, int iDayOfMonth, bool bSimulatingIt)
{
    std::string caption = Text_Format("%d \n", iDayOfMonth);
    if (game.IsPlayed()) {
        caption += Text_Format("%s  %d \n%s  %d ", ShortName(game.iVisitingTeam).c_str(), game.nVisitingRuns,
                               ShortName(game.iHomeTeam).c_str(), game.nHomeRuns);
    } else if (IsAllStarTeam(game.iHomeTeam) && IsAllStarTeam(game.iVisitingTeam)) {
        caption += "ALL STAR \nGAME ";
    } else {
        caption += Text_Format("%s at %s ", ShortName(game.iVisitingTeam).c_str(), ShortName(game.iHomeTeam).c_str());
    }
    // Once its result is in, the game's button has no room left for the note.
    return bSimulatingIt && !game.IsPlayed() ? caption + "\nSimming game... " : caption;
}

int Calendar_FindTeamGame(int iDay, int iTeam)
{
    // Relies on the games of a day standing next to each other in schedule_list. The first entry
    // of the day starts a scan of at most GAMES_PER_DAY entries, and if none fits, the search ends
    // without looking further down the list. The result is a place in schedule_list, not a slot of
    // the day, and an All-Star game matches whichever team is asked for.
    for (int i = 0; i < schedule_list_count; ++i) {
        if (schedule_list[i].iDay != iDay) {
            continue;
        }
        for (int j = i; j < schedule_list_count && j < i + GAMES_PER_DAY && schedule_list[j].iDay == iDay; ++j) {
            const ScheduleGame& game = g_season.aSchedule[iDay][schedule_list[j].iSlot];
            if (game.Involves(iTeam) || game.Involves(TEAM_NL_ALL_STARS) || game.Involves(TEAM_AL_ALL_STARS)) {
                return j;
            }
        }
        return -1;
    }
    return -1;
}

int Calendar_FindNextTeamGame(int iTeam)
{
    for (int i = 0; i < schedule_list_count; ++i) {
        const ScheduleListEntry entry = schedule_list[i];
        const ScheduleGame& game = g_season.aSchedule[entry.iDay][entry.iSlot];
        // A game counts as still to play while its two scores are equal, so 0 to 0 qualifies and 3
        // to 2 doesn't. Games before the current day are passed over even if they have no result.
        if (entry.iDay < g_season.cur_day || !game.IsScheduled() || game.nHomeRuns != game.nVisitingRuns) {
            continue;
        }
        if (game.Involves(iTeam) || game.Involves(TEAM_NL_ALL_STARS) || game.Involves(TEAM_AL_ALL_STARS)) {
            return i;
        }
    }
    return -1;
}

CCalendar_Dialog::CCalendar_Dialog() : CShellDialog(CalendarLayout(), "Calendar.bmp", ESCAPE_IGNORED) {}

void CCalendar_Dialog::OnInitDialog()
{
    const CWaitCursor waiting;
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_PRINT, BUTTON_PRINT);
    SetButtonKind(IDC_BOX_SCORE, BUTTON_BOX_SCORE);
    SetButtonKind(IDC_ROSTER, BUTTON_ROSTER);
    SetButtonKind(IDC_LINEUP, BUTTON_TEAM_LINEUP);
    SetButtonKind(IDC_ROTATION, BUTTON_TEAM_ROTATION);
    for (int i = 0; i < CALENDAR_DAY_BUTTONS; ++i) {
        aDays[i].Attach(DayButtonId(i), this, NO_GAME, DAY_TEXT, DAY_TEXT, 1);
        OnClick(DayButtonId(i), [this, i] { OnDayClicked(i); });
    }
    // The order fixes what the places in aLabels mean to the other methods: 0 month, 1 date, 2
    // trade days, 3 status.
    const int aiLabels[] = {IDC_MONTH, IDC_DATE, IDC_DAYS_TO_TRADE, IDC_STATUS};
    for (int i = 0; i < 4; ++i) {
        aLabels[i].SubclassDlgItem(aiLabels[i], this);
        aLabels[i].SetColors(COLOR_BLACK, COLOR_WHITE, i < 3);
    }

    Shell_FillTeamCombo(&Combo(IDC_TEAM));
    // The club shown last time is taken up again only if its number still fits the season's team
    // count. Otherwise the first human club is shown, or club 0 when there is none.
    iShownTeam =
        iRememberedTeam >= 0 && iRememberedTeam < g_season.num_teams ? iRememberedTeam : Season_GetFirstHumanTeam();
    if (iShownTeam == NO_TEAM) {
        iShownTeam = 0;
    }
    // The combo lists clubs in an order of its own, so league numbers are translated on the way in
    // here and on the way out in OnTeamChanged.
    Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(iShownTeam, TO_LIST_POSITION));

    Shell_SyncCurrentDay();
    Shell_ListRemainingGames();
    // Cleared first, so that a value left from earlier can't pass for the result of the check that
    // follows.
    season_over = false;
    Shell_CheckSeasonEnd();
    if (season_over) {
        g_pGame->bPlayoffGame = true;
        Button(IDC_QUICK_SIM_PLAYOFFS).SetWindowText(PLAYOFFS);
    }
    // Must come before SelectNextTeamGame, which leaves the selection alone while simulating is
    // set.
    simulating = sim_to_playoffs = false;
    EnableItems({IDC_PLAY_GAME, IDC_QUICK_SIM_GAME, IDC_NET_PLAY, IDC_BOX_SCORE}, false);
    SelectNextTeamGame();
    if (selected_game >= 0) {
        UpdateRunButtons();
    }

    OnSelect(IDC_TEAM, [this] { OnTeamChanged(); });
    OnClick(IDC_PREV, [this] { OnMonthStep(-1); });
    OnClick(IDC_NEXT, [this] { OnMonthStep(1); });
    OnClick(IDC_QUICK_SIM_GAME, [this] { OnRun(IDC_QUICK_SIM_GAME, PLAY_SIMULATE); });
    OnClick(IDC_PLAY_GAME, [this] { OnRun(IDC_PLAY_GAME, PLAY_IN_3D); });
    OnClick(IDC_NET_PLAY, [this] { OnRun(IDC_NET_PLAY, PLAY_OVER_NETWORK); });
    OnClick(IDC_QUICK_SIM_PLAYOFFS, [this] { OnToPlayoffs(); });
    OnClick(IDC_BOX_SCORE, [this] { OnBoxScore(); });
    OnClick(IDC_STANDINGS, [this] { OnStandings(); });
    OnClick(IDC_PRINT, [this] { OnPrint(); });
    OnClick(IDC_INTERRUPTIONS, [] { CInterruptions_Dialog().DoModal(); });
    OnClick(IDC_ROSTER, [this] { Jump(SCREEN_TEAM_ROSTERS); });
    OnClick(IDC_LINEUP, [this] { Jump(SCREEN_SEASON_LINEUPS); });
    OnClick(IDC_ROTATION, [this] { Jump(SCREEN_ROTATION); });
}

void CCalendar_Dialog::OnOK()
{
    // Leaving through OK or a jump to another screen resets both to -1. LaunchSeasonGame ends the
    // dialog itself and so leaves them as they are.
    game_day = game_slot = -1;
    EndDialog(IDOK);
}

// Sets iMonth as well as redrawing, so code that works out a day of the month from iMonth has to
// run after this call.
void CCalendar_Dialog::ShowMonthOfDay(int iDay)
{
    iMonth = Calendar_MonthOfDay(iDay);
    ShowMonthLabel();
    FillMonth();
    // A run shows each new day in the standings beside the calendar too.
    if (CStandings_Dialog* pStandings = CStandings_Dialog::GetBeside(); pStandings && simulating) {
        pStandings->Refresh();
        pStandings->BringToTop();
    }
}

void CCalendar_Dialog::ShowMonthLabel()
{
    aLabels[0].SetText(Text_Format("%s %d", Shell_GetMonthName(iMonth), g_season.iYear));
    aLabels[1].SetText(Shell_FormatSeasonDate(g_season.iYear, g_season.cur_day));
    // Past the deadline the difference turns negative, and the max shows 0 instead.
    aLabels[2].SetText(
        Text_Format("Days Left to Trade: %d", std::max(0, g_season.trade_deadline_day - g_season.cur_day)));
}

void CCalendar_Dialog::FillMonth()
{
    // iFirstWeekday counts from 1 for Sunday, the grid's first column. A season without a year
    // borrows the weekdays of 2001.
    iFirstWeekday = Shell_GetDayOfWeek(g_season.iYear > 0 ? g_season.iYear : 2001, iMonth, 1);
    for (int i = 0; i < CALENDAR_DAY_BUTTONS; ++i)
        ShowDayButton(i, LookOfDayButton(i));
    EnableItems({IDC_PREV}, iMonth > CALENDAR_FIRST_MONTH);
    EnableItems({IDC_NEXT}, iMonth < CALENDAR_LAST_MONTH);
}

CCalendar_Dialog::DayLook CCalendar_Dialog::LookOfDayButton(int iButton) const
{
    const int nDays = DaysInSeasonMonth(iMonth);
    // In a month that starts on a Wednesday, iFirstWeekday is 4, so button 3 gives 3 - 3 + 1 = 1,
    // the first. Button 0 gives -2, a day of the month before.
    const int iDayOfMonth = iButton - (iFirstWeekday - 1) + 1;
    if (iDayOfMonth < 1 || iDayOfMonth > nDays) {
        // Numbers run on into the neighbouring months. With 30 days in the month before, -2 shows
        // as 28 and 0 as 30; in a month of 31 days, 32 shows as 1.
        const int iShown = iDayOfMonth < 1 ? DaysInSeasonMonth(iMonth - 1) + iDayOfMonth : iDayOfMonth - nDays;
        return {.caption = Text_Format("%d ", iShown), .face = OUTSIDE_MONTH, .bEnabled = false};
    }
    const int iDay = Calendar_FirstDayOfMonth(iMonth) + iDayOfMonth - 1;
    const int iListed = Calendar_FindTeamGame(iDay, iShownTeam);
    if (iListed < 0)
        return {.caption = Text_Format("%d ", iDayOfMonth), .face = NO_GAME};
    const ScheduleListEntry entry = schedule_list[iListed];
    const ScheduleGame& game = g_season.aSchedule[entry.iDay][entry.iSlot];
    const bool bAllStar = IsAllStarTeam(game.iHomeTeam) && IsAllStarTeam(game.iVisitingTeam);
    // The day and slot were noted by ShowStatus, so the note on the button follows the game that
    // was selected when the status last changed.
    const bool bThisOne = simulating && entry.iDay == iSimulatingDay && entry.iSlot == iSimulatingSlot;
    return {.caption = Calendar_GameCaption(game, iDayOfMonth, bThisOne),
            .face = bAllStar                       ? ALL_STAR_GAME
                    : game.iHomeTeam == iShownTeam ? HOME_GAME
                                                   : AWAY_GAME,
            .badge = game.iDayNight == TIME_DAY ? BADGE_DAY_GAME : BADGE_NIGHT_GAME};
}

void CCalendar_Dialog::ShowDayButton(int iButton, const DayLook& look)
{
    // A run shows the month many times over, and a day that looks as it did is not painted again.
    if (look == aShownDays[iButton])
        return;
    // This copy must match what the button shows. Code that changes a day button without going
    // through here would make the test above skip a repaint that is needed.
    aShownDays[iButton] = look;
    CColorButton& button = aDays[iButton];
    button.SetWindowText(look.caption);
    button.SetColors(look.face, DAY_TEXT, DAY_TEXT);
    button.SetBadge(look.badge);
    button.SetImageName("");
    button.EnableWindow(look.bEnabled);
    button.Invalidate();
}

void CCalendar_Dialog::SelectNextTeamGame()
{
    const int iNext = Calendar_FindNextTeamGame(iShownTeam);
    // With no game left for the club, the calendar opens on the current day.
    const int iDay = iNext >= 0 ? schedule_list[iNext].iDay : g_season.cur_day;
    ShowMonthOfDay(iDay);
    // Day 95 lies in July, which starts at 91, so the clicked day becomes 95 - 91 + 1 = 5.
    iClickedDay = iDay - Calendar_FirstDayOfMonth(iMonth) + 1;
    SelectTeamGameOfDay();
    // On a day with two games for the club, the search by day returns the first, even if it has
    // been played. This puts the selection on the one that is still to come.
    if (iNext >= 0 && !simulating) {
        selected_game = iNext;
    }
}

// Turns the clicked day of the shown month into a place in schedule_list, or -1 if the club has no
// game then. During a run the selection is left as it is.
void CCalendar_Dialog::SelectTeamGameOfDay()
{
    if (simulating) {
        return;
    }
    selected_game = Calendar_FindTeamGame(Calendar_FirstDayOfMonth(iMonth) + iClickedDay - 1, iShownTeam);
}

// No run is going when no button reads as a stop button. The playoffs button has two idle
// captions, so it is tested for not being the stop caption, while the others are compared with
// their single idle one.
bool CCalendar_Dialog::AllIdle()
{
    return Button(IDC_QUICK_SIM_PLAYOFFS).GetWindowText() != STOP_CAPTION &&
           Button(IDC_QUICK_SIM_GAME).GetWindowText() == QUICK_SIM_GAME &&
           Button(IDC_PLAY_GAME).GetWindowText() == PLAY_GAME && Button(IDC_NET_PLAY).GetWindowText() == NET_PLAY;
}

// Enables what fits the selected game, after first disabling the lot. A played game offers its box
// score alone. An unplayed one can be simulated until the season is over, and played by hand if a
// human manages either club. It also hands the game to the simulation through sim_target_day and
// sim_target_slot, so it has to run after a change of selection.
void CCalendar_Dialog::UpdateRunButtons()
{
    if (simulating) {
        return;
    }
    stop_simulating = false;
    EnableItems({IDC_PLAY_GAME, IDC_NET_PLAY, IDC_QUICK_SIM_GAME, IDC_BOX_SCORE}, false);
    if (selected_game < 0 || selected_game >= schedule_list_count) {
        return;
    }
    const ScheduleListEntry entry = schedule_list[selected_game];
    sim_target_day = entry.iDay;
    sim_target_slot = entry.iSlot;
    const ScheduleGame& game = g_season.aSchedule[entry.iDay][entry.iSlot];
    if (game.IsPlayed()) {
        EnableItems({IDC_BOX_SCORE}, true);
        return;
    }
    if (season_over) {
        return;
    }
    if (AllIdle() && (IsHuman(game.iHomeTeam) || IsHuman(game.iVisitingTeam))) {
        EnableItems({IDC_PLAY_GAME}, true);
        // The game between the two All-Star teams can be played here but not over the network.
        EnableItems({IDC_NET_PLAY}, !(IsAllStarTeam(game.iHomeTeam) && IsAllStarTeam(game.iVisitingTeam)));
    }
    EnableItems({IDC_QUICK_SIM_GAME}, true);
}

void CCalendar_Dialog::OnDayClicked(int iButton)
{
    if (simulating) {
        return;
    }
    const int iDayOfMonth = iButton - (iFirstWeekday - 1) + 1;
    // Taken before the new selection, because the comparison below tells a repeated click from a
    // first one.
    const int iPrevious = selected_game;
    iClickedDay = iDayOfMonth;
    EnableItems({IDC_PLAY_GAME, IDC_NET_PLAY, IDC_QUICK_SIM_GAME}, false);
    sim_to_playoffs = false;
    SelectTeamGameOfDay();
    if (selected_game < 0) {
        ShowStatus("-");
        return;
    }
    UpdateRunButtons();
    // A second click on the selected day tells about its game.
    if (selected_game == iPrevious) {
        OnDayDoubleClicked(iButton);
    }
}

void CCalendar_Dialog::OnDayDoubleClicked(int /*iButton*/)
{
    // The bounds are tested before the entry is read, since selected_game can be -1. One All-Star
    // team is enough to recognise the game.
    const bool bAllStarGame =
        selected_game >= 0 && selected_game < schedule_list_count &&
        g_season.aSchedule[schedule_list[selected_game].iDay][schedule_list[selected_game].iSlot].Involves(
            TEAM_AL_ALL_STARS);
    // The All-Star teams have no season of their own to tell about.
    if (calendar_busy || selected_game < 0 || bAllStarGame) {
        Sound_Play(SOUND_BANK_MENU_SFX, MENU_SFX_SELECT, SOUND_PLAIN, nullptr, 0.0f);
        return;
    }
    const ScheduleListEntry entry = schedule_list[selected_game];
    CCalendarGameInfo_Dialog(&g_season.aSchedule[entry.iDay][entry.iSlot], entry.iDay).DoModal();
}

void CCalendar_Dialog::OnTeamChanged()
{
    const int iPosition = Combo(IDC_TEAM).GetCurSel();
    // A combo without a selection returns a negative position, which is treated as the first club
    // in the list.
    iShownTeam = Shell_TranslateTeamIndex(std::max(0, iPosition), TO_LEAGUE_ORDER);
    iRememberedTeam = iShownTeam;
    // The old selection belonged to the other club. The run buttons stay disabled until a day is
    // clicked.
    selected_game = -1;
    FillMonth();
    EnableItems({IDC_PLAY_GAME, IDC_NET_PLAY, IDC_QUICK_SIM_GAME, IDC_BOX_SCORE}, false);
}

void CCalendar_Dialog::OnMonthStep(int iStep)
{
    const int iNew = iMonth + iStep;
    // Forward steps stop at CALENDAR_LAST_MONTH, the same limit that FillMonth uses to disable
    // Next, while 11 is the last month in the table of first days.
    if (iNew < CALENDAR_FIRST_MONTH || iNew > 11 || (iStep > 0 && iMonth >= CALENDAR_LAST_MONTH)) {
        return;
    }
    iMonth = iNew;
    ShowMonthLabel();
    FillMonth();
    selected_game = -1;
    EnableItems({IDC_PLAY_GAME, IDC_NET_PLAY, IDC_QUICK_SIM_GAME, IDC_BOX_SCORE}, false);
}

// Switches the dialog between idle and running. The button of the run itself is left enabled,
// because a click on it is the way to stop. Going back to idle enables the other run buttons
// whatever is selected, so callers follow it with UpdateRunButtons to narrow them down.
void CCalendar_Dialog::SetRunning(int iRunningId, bool bRunning)
{
    const int aiRun[] = {IDC_QUICK_SIM_GAME, IDC_PLAY_GAME, IDC_NET_PLAY, IDC_QUICK_SIM_PLAYOFFS};
    for (const int iId : aiRun) {
        if (iId != iRunningId) {
            EnableItems({iId}, !bRunning);
        }
    }
    EnableItems({IDOK, IDC_PRINT, IDC_BOX_SCORE}, !bRunning);
    calendar_busy = bRunning;
    EnableHover(!bRunning);
    if (CStandings_Dialog* pStandings = CStandings_Dialog::GetBeside()) {
        pStandings->SetRunning(bRunning);
        pStandings->Refresh();
    }
}

void CCalendar_Dialog::OnRun(int iId, int iPlayMode)
{
    const char* pszIdle = iId == IDC_QUICK_SIM_GAME ? QUICK_SIM_GAME : iId == IDC_PLAY_GAME ? PLAY_GAME : NET_PLAY;
    if (Button(iId).GetWindowText() == STOP_CAPTION) {
        // A click during the run: the driver sees every button idle again and stops after its game.
        Button(iId).SetWindowText(pszIdle);
        return;
    }
    stop_simulating = false;
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        // A human club for which the check returns true keeps the run from starting, before a
        // caption or button has changed.
        if (IsHuman(iTeam) && Shell_CheckInterruptions(iTeam)) {
            return;
        }
    }
    Button(iId).SetWindowText(STOP_CAPTION);
    SetRunning(iId, true);
    // Uses up an Esc pressed earlier, which PumpMessages would otherwise report as a wish to stop
    // the new run.
    Ui_TakeKeyPress(VK_ESCAPE);
    Shell_RunSimulation(iPlayMode, this);
    // LaunchSeasonGame has already ended the dialog and cleared calendar_busy, so there are no
    // buttons to restore.
    if (bLaunched) {
        return;
    }
    SetRunning(iId, false);
    // The idle caption must be back before UpdateRunButtons, which asks AllIdle whether the game
    // may be played.
    Button(iId).SetWindowText(pszIdle);
    if (season_over) {
        OnSeasonOver();
    }
    SelectNextTeamGame();
    UpdateRunButtons();
}

void CCalendar_Dialog::OnToPlayoffs()
{
    CButton& button = Button(IDC_QUICK_SIM_PLAYOFFS);
    if (button.GetWindowText() == STOP_CAPTION) {
        button.SetWindowText(TO_PLAYOFFS);
        return;
    }
    // Once the season is over the same button leads to the playoff bracket, after closing the
    // calendar.
    if (button.GetWindowText() == PLAYOFFS || season_over) {
        EndDialog(IDOK);
        Shell_OpenPlayoffBracket();
        return;
    }
    stop_simulating = false;
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        if (IsHuman(iTeam) && Shell_CheckInterruptions(iTeam)) {
            return;
        }
    }
    button.SetWindowText(STOP_CAPTION);
    SetRunning(IDC_QUICK_SIM_PLAYOFFS, true);
    sim_to_playoffs = true;
    // The run starts from the top of the list, not from the game that was selected.
    selected_game = 0;
    Ui_TakeKeyPress(VK_ESCAPE);
    Shell_RunSimulation(PLAY_SIMULATE, this);
    SetRunning(IDC_QUICK_SIM_PLAYOFFS, false);
    Shell_SyncCurrentDay();
    // Must precede OnSeasonOver, which replaces this caption with the one for the playoffs.
    button.SetWindowText(TO_PLAYOFFS);
    ShowStatus("");
    if (season_over) {
        OnSeasonOver();
    }
    SelectNextTeamGame();
    UpdateRunButtons();
}

void CCalendar_Dialog::OnSeasonOver()
{
    sim_to_playoffs = false;
    g_pGame->bPlayoffGame = true;
    Button(IDC_QUICK_SIM_PLAYOFFS).SetWindowText(PLAYOFFS);
    EnableItems({IDC_PLAY_GAME, IDC_NET_PLAY, IDC_QUICK_SIM_GAME}, false);
}

void CCalendar_Dialog::OnBoxScore()
{
    // OnDayClicked doesn't disable the box score button for a day without a game, so an empty
    // selection can arrive here.
    if (selected_game < 0) {
        Ui_MessageBox("Select a game first.");
        return;
    }
    const ScheduleListEntry entry = schedule_list[selected_game];
    const ScheduleGame& game = g_season.aSchedule[entry.iDay][entry.iSlot];
    sim_target_day = entry.iDay;
    sim_target_slot = entry.iSlot;
    // BoxScore_LoadText builds the title it searches for from the teams in the game record, so the
    // clubs of the selected game are put there first.
    for (int iSide = 0; iSide < NUM_SIDES; ++iSide) {
        const int iTeam = iSide == SIDE_HOME ? game.iHomeTeam : game.iVisitingTeam;
        g_pGame->aTeams[iSide].iTeam = iTeam;
        Team_CopyNames(&g_pGame->aTeams[iSide], &g_season.aTeams[iTeam]);
    }
    // The flag is off while the box score is shown, because it would change the title and make
    // BoxScore_LoadText gather a whole series. Afterwards it follows season_over again, as it does
    // when the dialog opens.
    g_pGame->bPlayoffGame = false;
    CBoxScore_Dialog(true, true).DoModal();
    g_pGame->bPlayoffGame = season_over;
}

void CCalendar_Dialog::OnStandings()
{
    CStandings_Dialog::ShowBeside(this);
}

void CCalendar_Dialog::OnDestroy()
{
    // The standings window stands beside the calendar and must not outlast it.
    CStandings_Dialog::CloseBeside();
}

void CCalendar_Dialog::OnPrint()
{
    std::string text;
    for (const char* pszDay : WEEKDAYS) {
        // The length is rounded up to the next multiple of 16. After "Sunday" it is 6, so "Monday"
        // starts at 16; that makes 22, so "Tuesday" starts at 32.
        Shell_PadAppend(
            text, static_cast<int>(text.size() + PRINT_CELL_WIDTH - 1) / PRINT_CELL_WIDTH * PRINT_CELL_WIDTH, pszDay);
    }
    text += "\n";
    for (int iWeek = 0; iWeek < CALENDAR_DAY_BUTTONS / DAYS_IN_WEEK; ++iWeek) {
        std::string rows[3];
        for (int iDay = 0; iDay < DAYS_IN_WEEK; ++iDay) {
            const std::string caption = aDays[iWeek * DAYS_IN_WEEK + iDay].GetWindowText();
            std::string lines[3];
            std::size_t iStart = 0;
            for (int iLine = 0; iLine < 3; ++iLine) {
                // The third line takes whatever is left, and further newlines in it become spaces
                // below, so a longer caption can't upset the rows.
                const std::size_t iEnd = iLine < 2 ? caption.find('\n', iStart) : std::string::npos;
                if (iStart <= caption.size()) {
                    lines[iLine] =
                        caption.substr(iStart, iEnd == std::string::npos ? std::string::npos : iEnd - iStart);
                }
                // A start beyond the caption's end marks it as used up. The test above then leaves
                // the remaining lines empty, where substr would throw.
                iStart = iEnd == std::string::npos ? caption.size() + 1 : iEnd + 1;
            }
            for (int iLine = 0; iLine < 3; ++iLine) {
                std::replace(lines[iLine].begin(), lines[iLine].end(), '\n', ' ');
                Shell_PadAppend(rows[iLine], iDay * PRINT_CELL_WIDTH, lines[iLine]);
            }
        }
        text += "\n" + rows[0] + "\n" + rows[1] + "\n" + rows[2] + "\n\n";
    }
    CTextPrintJob job;
    job.title = Combo(IDC_TEAM).GetWindowText() + " Schedule For " + Shell_GetMonthName(iMonth);
    job.footer = std::string("Printed by ") + PRODUCT_TITLE;
    job.Print(&text);
}

void CCalendar_Dialog::Jump(int iScreen)
{
    OnOK();
    Shell_QueueScreenJump(static_cast<PendingScreen>(iScreen), -1);
}

// Besides showing the text, this notes the day and slot of the selected game, from which
// LookOfDayButton marks the game being simulated. A run has to select its game before it calls
// this.
void CCalendar_Dialog::ShowStatus(const char* pszText)
{
    status = pszText;
    aLabels[3].SetText(status);
    if (selected_game >= 0 && selected_game < schedule_list_count) {
        iSimulatingDay = schedule_list[selected_game].iDay;
        iSimulatingSlot = schedule_list[selected_game].iSlot;
    }
}

const char* CCalendar_Dialog::GetStatus()
{
    // The pointer is good until the next ShowStatus.
    return status.c_str();
}

void CCalendar_Dialog::Repaint()
{
    ShowMonthLabel();
    Invalidate();
}

// More than a question: once the stop button has its idle caption back, this also clears the run's
// flags, so a later call to SelectNextTeamGame may move the selection again.
bool CCalendar_Dialog::IsStopRequested()
{
    if (!AllIdle()) {
        return false;
    }
    sim_to_playoffs = false;
    simulating = false;
    return true;
}

bool CCalendar_Dialog::PumpMessages()
{
    const bool bQuit = App_PumpMessages();
    // Taken before the return, because || would skip the call after a quit and leave the key press
    // waiting. A key held down counts as well as a tap.
    const bool bEscapeTapped = Ui_TakeKeyPress(VK_ESCAPE);
    return bQuit || bEscapeTapped || Ui_IsKeyDown(VK_ESCAPE);
}

void CCalendar_Dialog::LaunchSeasonGame(int iDay, int iSlot, int iPlayMode)
{
    const CWaitCursor waiting;
    if (!Shell_PrepareSeasonGame(iDay, iSlot, iPlayMode)) {
        // The dialog stays open when the game can't be prepared, and bLaunched stays unset, so
        // OnRun restores its buttons.
        return;
    }
    Shell_SelectCurrentMatchup();
    bLaunched = true;
    // OnRun returns early after a launch and never reaches SetRunning(false), so the busy flag is
    // cleared here.
    calendar_busy = false;
    EndDialog(IDOK);
    Shell_QueueScreenJump(iPlayMode == PLAY_OVER_NETWORK ? SCREEN_NETWORK_SETUP : SCREEN_GAME_OPTIONS);
}

void CCalendar_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    // The current day can move on without a call to ShowMonthLabel, so the date is brought up to
    // date with each paint.
    aLabels[1].SetText(Shell_FormatSeasonDate(g_season.iYear, g_season.cur_day));
}
