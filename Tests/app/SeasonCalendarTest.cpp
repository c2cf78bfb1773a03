// A season run from its calendar as a newcomer runs it: to the end of the regular season with the window alive, and
// on into the playoffs.
#include "app/App.h"
#include "app/Shell.h"
#include "app/menus/Menus.h"
#include "base/Random.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Driver.h"
#include "shell/lineups/Standings.h"
#include "shell/season/CalendarDialog.h"
#include "shell/season/PlayoffBracket.h"
#include "shell/season/PlayoffBracketDialog.h"
#include "shell/season/SeasonDriver.h"
#include "shell/season/StandingsDialog.h"
#include "shell/setup/SeasonSetupDialogs.h"
#include "shell/setup/TeamControlDialogs.h"
#include "support/ScreenSteps.h"
#include "support/SeasonSteps.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

/// The season of the Escape test, its schedule and games.
constexpr std::uint32_t ESCAPE_SEASON_SEED = 1;

/// A new season with club 3 the newcomer's, run from its calendar to the end of the regular season.
void RunToThePlayoffs(CGameApp& app, std::string& lastScreen)
{
    // The calls below only queue steps; they are carried out in the caller's app.Run(). The
    // caller's lastScreen must therefore outlive that run.
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    // The condition does the work as well: Await asks again until the menu choice has been taken.
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_SEASON); });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::BOXES[3]);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::IDC_OK);
    // The state is tested first, so the calendar is not asked for while another menu is up.
    Await("the season menu", [] { return Shell_GetMenuState() == MENUSTATE_SEASON && Driver_ChooseMenu(ID_CALENDAR); });

    QuickSimToThePlayoffs(lastScreen);
}

} // namespace

TEST(SeasonCalendar, QuickSimToThePlayoffsEndsTheRegularSeason)
{
    CGameApp app;
    std::string lastScreen;
    RunToThePlayoffs(app, lastScreen);

    bool bArrived = false;
    // bArrived stays false if this step is never reached or the program is already quitting, so a
    // road that broke off cannot pass for lack of checks.
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        EXPECT_TRUE(season_over) << "day " << g_season.cur_day << ", " << Driver_ClassName(*Driver_TopDialog());
        const TeamRecord& club = g_season.aTeams[3];
        // A lower bound: 90 wins and 72 losses just reach it, and a club with 163 decisions passes
        // too.
        EXPECT_GE(club.nWins + club.nLosses, 162);
        EXPECT_TRUE(Season_PlayoffsSeeded(&g_season));
        EXPECT_FALSE(Driver_TopDialog()->GetDlgItem(CCalendar_Dialog::IDC_QUICK_SIM_GAME)->IsWindowEnabled());
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived) << lastScreen;
}

TEST(SeasonPlayoffs, ATapOfEscapeStopsASimulatedSeriesAfterTheGameInProgress)
{
    CGameApp app;
    std::string lastScreen;
    RunToThePlayoffs(app, lastScreen);
    ClickOn("CCalendar_Dialog", CCalendar_Dialog::IDC_QUICK_SIM_PLAYOFFS);
    Await("the bracket", [] { return IsUp("CPlayoffBracket_Dialog"); });
    // A man of the first series' first club, now the newcomer's, heals after its first game: a question to stop at.
    Driver_Then([] {
        TeamRecord& club = g_season.aTeams[g_season.aSeries[0].aDays[0].iHomeTeam];
        club.iManagedBy = MANAGED_BY_HUMAN;
        Team_GetPlayers(&club, LEVEL_AAA).front()->nInjuryDays = 1;
        g_season.options.abInterrupt[INTERRUPT_PLAYER_HEALED] = 1;
    });
    ClickOn("CPlayoffBracket_Dialog", CPlayoffBracket_Dialog::SERIES_BUTTONS[0][0]);
    ClickOn("CPlayoffBracket_Dialog", CPlayoffBracket_Dialog::IDC_SIM_SERIES);
    // Without a message during the run the answer is false and Await asks again. If the series
    // finishes with no question asked, the answer is true, so the wait ends and the status check
    // below reports it.
    Await("the healed man", [] {
        if (!IsUp("CMessage_Dialog") || !bracket_busy)
            return g_season.aSeries[0].iStatus == SERIES_FINISHED;
        if (const CWnd* pNo = FindControl("CMessage_Dialog", IDNO))
            Driver_Click(*pNo);
        // Pressed and let go before the run looks at the keys again.
        Driver_PressKey(VK_ESCAPE);
        return true;
    });
    // The bracket can be on top while the run still goes, so the busy flag has to be clear as
    // well.
    Await("the end of the run", [] { return IsUp("CPlayoffBracket_Dialog") && !bracket_busy; });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        const PlayoffSeries& series = g_season.aSeries[0];
        // A series in progress with one game played shows both that the run began and that it did
        // not carry on to the end of the series.
        EXPECT_EQ(series.iStatus, SERIES_IN_PROGRESS);
        EXPECT_EQ(std::ranges::count_if(series.aDays, &ScheduleGame::IsPlayed), 1)
            << "the run stops after the game in progress";
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived) << lastScreen;
}

TEST(SeasonStandings, ReturnShowsTheYearTypedAndKeepsTheScreenOpen)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_SEASON); });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::IDC_OK);
    Await("the standings", [] { return Shell_GetMenuState() == MENUSTATE_SEASON && Driver_ChooseMenu(ID_STANDINGS); });
    Await("the standings screen", [] { return IsUp("CStandings_Dialog"); });
    Driver_Then([] {
        CDialog* pTop = Driver_TopDialog();
        // The key press in the next step names no control, so the year box is clicked after its
        // text is set.
        pTop->Combo(CStandings_Dialog::IDC_YEAR).SetWindowText("1999");
        Driver_Click(*pTop->GetDlgItem(CStandings_Dialog::IDC_YEAR));
    });
    Driver_Then([] { Driver_PressKey(VK_RETURN); });
    bool bArrived = false;
    Driver_Then([&] {
        // Return must not have closed the screen. The test also guards the lookup below, since
        // another dialog on top would have no such year box.
        bArrived = IsUp("CStandings_Dialog");
        if (bArrived) {
            // A year before any season falls back to the current one.
            EXPECT_EQ(Driver_TopDialog()->Combo(CStandings_Dialog::IDC_YEAR).GetWindowText(), "Current");
        }
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

// Opens the standings from the calendar, runs the season with both windows up, then compares the
// text shown with freshly formatted standings. Choosing the lineups at the end has to take both
// windows away.
TEST(SeasonStandings, BesideTheCalendarTheyFollowItsRunAndLeaveWithIt)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_SEASON); });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::BOXES[3]);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::IDC_OK);
    Await("the season menu", [] { return Shell_GetMenuState() == MENUSTATE_SEASON && Driver_ChooseMenu(ID_CALENDAR); });
    // With the interrupts off, the run does not halt for the questions they govern.
    Driver_Then([] { std::ranges::fill(g_season.options.abInterrupt, 0); });

    // The standings come up beside the calendar, which is then told to run to the playoffs; its button is hidden.
    CDialog* pCalendar = nullptr;
    // Keeps the calendar's address while it is the top dialog, because the standings take that
    // place afterwards. The later steps capture the variable by reference: it is still null when
    // they are queued and is filled in during Run.
    Await("the calendar", [&] { return IsUp("CCalendar_Dialog") && (pCalendar = Driver_TopDialog()); });
    Driver_Then([&] { Driver_Click(*pCalendar->GetDlgItem(CCalendar_Dialog::IDC_STANDINGS)); });
    // GetBeside is asked too, since IsUp alone does not tell these standings from a screen opened
    // by itself.
    Await("the standings beside it", [] { return IsUp("CStandings_Dialog") && CStandings_Dialog::GetBeside(); });
    // A run may stop on the way (at the trade deadline); it is started again.
    std::int64_t lastStart = 0;
    // Each poll does one of three things: answers a message, starts the run if it stands still
    // before the season is over, or reports whether the end is reached. Only an idle calendar with
    // the season over ends the wait.
    Await("the end of the run", [&] {
        if (IsUp("CMessage_Dialog")) {
            AnswerYes();
            return false;
        }
        // The busy flag is not yet set while a posted command waits to be handled, so the pause
        // keeps the polls in between from posting more. After a start at 5000, a poll at 6500 does
        // nothing and one at 7001 may start it again.
        if (!calendar_busy && !season_over && Clock_Milliseconds() - lastStart > 2000) {
            lastStart = Clock_Milliseconds();
            // Posted rather than sent, so this condition returns before the run begins and Await
            // can go on polling during it.
            pCalendar->PostMessage(WM_COMMAND, CCalendar_Dialog::IDC_QUICK_SIM_PLAYOFFS, BN_CLICKED);
        }
        return !calendar_busy && season_over;
    });

    Driver_Then([&] {
        CStandings_Dialog* pStandings = CStandings_Dialog::GetBeside();
        if (!pStandings) {
            return;
        }
        EXPECT_EQ(Driver_TopDialog(), pStandings);
        std::string shown = pStandings->TextView(CStandings_Dialog::IDC_TEXT).GetWindowText();
        // The control's line ends may carry carriage returns that the formatted text is compared
        // without: "a\r\nb" becomes "a\nb".
        std::erase(shown, '\r');
        EXPECT_EQ(shown, Shell_FormatStandings(0, false, g_season.iYear)) << "the last day of the run is shown";
        EXPECT_TRUE(pStandings->GetDlgItem(CStandings_Dialog::IDC_PRINT)->IsWindowEnabled());
        // Asking again brings the same window forward.
        CStandings_Dialog::ShowBeside(pCalendar);
        // The same address proves that no second window took the place of the first.
        EXPECT_EQ(CStandings_Dialog::GetBeside(), pStandings);
        Driver_Click(*pStandings->GetDlgItem(CStandings_Dialog::IDC_LINEUP));
    });
    bool bArrived = false;
    Await("the season lineups in place of both", [] { return IsUp("CSeasonLineups_Dialog"); });
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        // The calendar's companion must be gone as well as covered, so the pointer is checked and
        // not just the top dialog.
        EXPECT_EQ(CStandings_Dialog::GetBeside(), nullptr);
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

// Lets a run begin, pushes a rival past club 3 so that the question about first place comes up,
// and taps Escape while answering it. The figures taken at that moment bound how far the run may
// still go, and the calendar must then offer an unplayed game of the club.
TEST(SeasonCalendar, ATapOfEscapeStopsARunAndTheNextGameIsReadyToPlay)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_SEASON); });
    // The same schedule and the same games on every run.
    Driver_Then([] { RANDOM_Seed(ESCAPE_SEASON_SEED); });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::BOXES[3]);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::IDC_OK);
    Await("the season menu", [] { return Shell_GetMenuState() == MENUSTATE_SEASON && Driver_ChooseMenu(ID_CALENDAR); });
    Driver_Then([] {
        // Everything is switched off first, then one interrupt is switched on, so that the loss of
        // first place is the one that can stop the run.
        std::ranges::fill(g_season.options.abInterrupt, 0);
        g_season.options.abInterrupt[INTERRUPT_NOT_FIRST] = 1;
        // Seeded a second time, so that the games do not depend on how many random numbers the
        // screens drew since the first seeding.
        RANDOM_Seed(ESCAPE_SEASON_SEED);
    });
    CDialog* pCalendar = nullptr;
    Await("the calendar", [&] { return IsUp("CCalendar_Dialog") && (pCalendar = Driver_TopDialog()); });
    // The roster jump stays usable during a run, but no button lights up under the wandering mouse.
    const auto hoverOn = [&] {
        // The cast to a reference throws if the control is not a hover button. The lambda may be
        // called only after the step above has set pCalendar.
        return dynamic_cast<CHoverButton&>(*pCalendar->GetDlgItem(CCalendar_Dialog::IDC_ROSTER)).IsHoverEnabled();
    };
    // Adds up the played games of every day in the schedule: 3 on one day and 2 on the next give
    // 5.
    const auto playedGames = [] {
        std::ptrdiff_t nPlayed = 0;
        for (const auto& day : g_season.aSchedule)
            nPlayed += std::ranges::count_if(day, &ScheduleGame::IsPlayed);
        return nPlayed;
    };
    ClickOn("CCalendar_Dialog", CCalendar_Dialog::IDC_QUICK_SIM_PLAYOFFS);
    int iStopDay = -1;
    std::ptrdiff_t nPlayedAtStop = -1;
    // Starts at the value that fails the later check, so the test passes only if the state was
    // really read during the run.
    bool bHoverInRun = true;
    bool bRunning = false;
    bool bRivalAhead = false;
    // Polled throughout the run. The run's own questions are answered with yes, the rival is moved
    // ahead once, and the question about first place is where Escape is pressed. Returning false
    // keeps the wait going; returning true ends it, either with the figures taken or after GiveUp.
    Await("the club behind", [&] {
        if (const std::string text = MessageText(); !text.empty()) {
            if (text.find("is no longer in first position") == std::string::npos) {
                // The run's own questions, which come before or after the club's first check as the schedule has it.
                if (text.find("Quick Sim to the Playoffs?") == std::string::npos &&
                    text.find("Sim these games for you?") == std::string::npos) {
                    GiveUp("asked: " + text);
                    return true;
                }
                // Marks that the run has been asked for. Until then an idle calendar is normal and
                // must not be taken for a run that ended.
                bRunning = true;
                AnswerYes();
                return false;
            }
            // The question has to come from the run itself, so an idle calendar at this point is a
            // failure.
            if (!calendar_busy) {
                GiveUp("asked outside the run: " + text);
                return true;
            }
            // Taken before Escape, as the game in progress may still be finished. Stopped on day
            // 12 with 150 games played, the run may end with at most 151 games and on day 13 at
            // the latest.
            iStopDay = g_season.cur_day;
            nPlayedAtStop = playedGames();
            bHoverInRun = hoverOn();
            if (const CWnd* pNo = FindControl("CMessage_Dialog", IDNO))
                Driver_Click(*pNo);
            // Pressed and let go before the run looks at the keys again.
            Driver_PressKey(VK_ESCAPE);
            return true;
        }
        // A run that finishes without the question would leave nothing to wait for, so it is
        // reported at once with the day reached.
        if (bRunning && !calendar_busy) {
            GiveUp("the run ended on day " + std::to_string(g_season.cur_day) + " without the question");
            return true;
        }
        if (calendar_busy && !bRivalAhead) {
            // The club was level at the top when last checked, or the question would have come. A rival of its
            // division now lies far ahead, so the club's next check finds it out of first place.
            const TeamRecord& club = g_season.aTeams[3];
            // Takes the first other club of the same league and division. The flag ends the loop
            // and keeps later polls out, so the 20 wins are added once: a rival with 5 wins goes
            // to 25 and no further.
            for (int iTeam = 0; iTeam < g_season.num_teams && !bRivalAhead; ++iTeam) {
                TeamRecord& rival = g_season.aTeams[iTeam];
                if (iTeam != 3 && rival.iLeague == club.iLeague && rival.iDivision == club.iDivision) {
                    rival.nWins += 20;
                    bRivalAhead = true;
                }
            }
        }
        return false;
    });
    // The answer and the key only ask the run to stop; the checks have to wait until it has.
    Await("the end of the run", [] { return IsUp("CCalendar_Dialog") && !calendar_busy; });

    bool bArrived = false;
    Driver_Then([&] {
        bArrived = !Ui_IsQuitting();
        EXPECT_FALSE(season_over);
        EXPECT_LE(playedGames(), nPlayedAtStop + 1) << "the run stops after the game in progress";
        EXPECT_LE(g_season.cur_day, iStopDay + 1);
        EXPECT_FALSE(bHoverInRun);
        EXPECT_TRUE(hoverOn()) << "after the run";
        EXPECT_TRUE(pCalendar->GetDlgItem(CCalendar_Dialog::IDC_PLAY_GAME)->IsWindowEnabled());
        EXPECT_TRUE(pCalendar->GetDlgItem(CCalendar_Dialog::IDC_QUICK_SIM_GAME)->IsWindowEnabled());
        // A negative index must not reach the list lookup below.
        ASSERT_GE(selected_game, 0);
        // The list entry holds only a day and a slot; the game itself lies in the season's
        // schedule under those two.
        const ScheduleListEntry next = schedule_list[selected_game];
        const ScheduleGame& game = g_season.aSchedule[next.iDay][next.iSlot];
        EXPECT_TRUE(game.Involves(3) && !game.IsPlayed());
        EXPECT_GE(next.iDay, g_season.cur_day);
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}

TEST(SeasonCalendar, RunningCaptionsFitAndTheMenuShowsTheDayTheRunReached)
{
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ClickOn("CPreferences_Dialog", IDOK);
    Await("the main menu", [] { return Driver_ChooseMenu(ID_NEW_SEASON); });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::IDC_OK);
    // The date sits in the header of the season menu, above the choices.
    const auto header = [] {
        const CBitmap shot = Driver_Screenshot();
        std::vector<std::uint32_t> pixels = shot.GetPixels();
        // Keeps the top three tenths of the rows: 800 by 600 gives 480000 pixels, of which 144000
        // remain, or 180 full rows. The cast makes the product a size_t before it is multiplied
        // further.
        pixels.resize(static_cast<std::size_t>(shot.Width()) * shot.Height() * 3 / 10);
        return pixels;
    };
    std::vector<std::uint32_t> opening;
    Await("the season menu", [] { return Shell_GetMenuState() == MENUSTATE_SEASON; });
    // Taken before the calendar is opened, as the picture to compare with after the day has
    // changed.
    Driver_Then([&] { opening = header(); });
    Await("the calendar", [] { return Driver_ChooseMenu(ID_CALENDAR); });
    Await("the calendar screen", [] { return IsUp("CCalendar_Dialog"); });
    Driver_Then([] {
        CDialog* pTop = Driver_TopDialog();
        const int aiRun[] = {CCalendar_Dialog::IDC_QUICK_SIM_GAME, CCalendar_Dialog::IDC_PLAY_GAME,
                             CCalendar_Dialog::IDC_NET_PLAY, CCalendar_Dialog::IDC_QUICK_SIM_PLAYOFFS};
        // Holds the captions in the order of aiRun, so that the same index puts each one back on
        // its button.
        std::vector<std::string> idle;
        for (const int iId : aiRun) {
            idle.push_back(pTop->GetDlgItem(iId)->GetWindowText());
            pTop->GetDlgItem(iId)->SetWindowText("Stop simulating games");
        }
        // All four buttons carry the long caption at once, so one look at the layout covers them
        // together.
        EXPECT_EQ(Driver_FindLayoutFaults(*pTop), std::vector<std::string>{}) << "while a run goes";
        for (std::size_t i = 0; i < idle.size(); ++i) {
            pTop->GetDlgItem(aiRun[i])->SetWindowText(idle[i]);
        }
        // A few weeks on, by way of the day the computer plays for nobody.
        g_season.cur_day = 20;
        Driver_Click(*pTop->GetDlgItem(IDOK));
    });
    bool bArrived = false;
    // The menu state by itself may already hold while the calendar is on top, so the calendar must
    // be gone before the picture is taken.
    Await("the season menu again",
          [] { return Shell_GetMenuState() == MENUSTATE_SEASON && !IsUp("CCalendar_Dialog"); });
    Driver_Then([&] {
        bArrived = true;
        // The pixels are compared, not a text: a header not drawn afresh would equal the first
        // picture exactly.
        EXPECT_NE(header(), opening) << "the menu still shows the day it showed before the calendar";
        Ui_PostQuit();
    });
    app.Run();
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
    EXPECT_TRUE(bArrived);
}
