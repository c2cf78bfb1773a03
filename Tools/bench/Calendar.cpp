// Runs a new season's calendar to the playoffs as a person does, with the QuickSIM button of the real program on a
// real screen, and times the run. It times the regular season only, the work that `season --box-scores` times as its
// `regular_season_seconds` (its `seconds` also hold the schedule, the playoffs and the year's close), but with the
// window alive throughout; the games are not the same ones, since the program makes its schedule before the seed.
#include "app/App.h"
#include "app/Shell.h"
#include "app/menus/Menus.h"
#include "base/Random.h"
#include "bench/Bench.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/Standings.h"
#include "shell/season/CalendarDialog.h"
#include "shell/season/SeasonDriver.h"
#include "shell/setup/SeasonSetupDialogs.h"
#include "shell/setup/TeamControlDialogs.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace {

constexpr double PATIENCE_SECONDS = 300;
constexpr int HALFWAY_DAY = 90;

bool IsUp(const char* pszScreen)
{
    return Driver_TopDialog() && Driver_ClassName(*Driver_TopDialog()) == pszScreen;
}

/// Clicks a control of the screen once it is up.
void ClickOn(const char* pszScreen, int iControl)
{
    Driver_Until([=] {
        const CWnd* pControl = IsUp(pszScreen) ? Driver_TopDialog()->GetDlgItem(iControl) : nullptr;
        if (pControl)
            Driver_Click(*pControl);
        return pControl != nullptr;
    });
}

int CountPlayedGames()
{
    int nPlayed = 0;
    for (const auto& day : g_season.aSchedule)
        nPlayed += static_cast<int>(std::ranges::count_if(day, &ScheduleGame::IsPlayed));
    return nPlayed;
}

struct CalendarRun {
    double fStart = 0, fEnd = 0;
    int nClicks = 0;
    int nGames = 0;
    bool bBoxScores = false;
    bool bArrived = false;
};

/// From the first start's preferences, or the main menu of a later one, to the calendar of a new season that
/// nobody manages and that nothing interrupts.
void OpenANewSeasonsCalendar()
{
    Driver_Until([] {
        if (IsUp("CPreferences_Dialog"))
            Driver_Click(*Driver_TopDialog()->GetDlgItem(IDOK));
        return Driver_ChooseMenu(ID_NEW_SEASON);
    });
    ClickOn("CSeasonOptions_Dialog", CSeasonOptions_Dialog::IDC_OK);
    ClickOn("CTeamSelSeason_Dialog", CTeamSelSeason_Dialog::IDC_OK);
    Driver_Until([] { return Shell_GetMenuState() == MENUSTATE_SEASON && Driver_ChooseMenu(ID_CALENDAR); });
    Driver_Until([] { return IsUp("CCalendar_Dialog"); });
    Driver_Then([] { std::ranges::fill(g_season.options.abInterrupt, 0); });
}

/// The screen while the run goes on.
void SavePicture(const std::string& path)
{
    const std::vector<std::uint8_t> png = Driver_Screenshot().Encode("PNG");
    std::ofstream file(path, std::ios::binary);
    if (!file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)))
        Bench_Fail("the picture could not be saved");
}

/// Clicks QuickSIM to Playoffs, again wherever a run stops short of the end, until the regular season is over.
void QuickSimToThePlayoffs(CalendarRun& run, std::uint32_t uSeed, const std::string& shot)
{
    Driver_Then([&run, uSeed] {
        run.bBoxScores = g_season.options.bSaveBoxScores != 0;
        RANDOM_Seed(uSeed);
        run.fStart = Bench_Seconds();
    });
    Driver_Until([&run, shot, bShot = shot.empty()]() mutable {
        if (calendar_busy && g_season.cur_day >= HALFWAY_DAY && !std::exchange(bShot, true))
            SavePicture(shot);
        if (Bench_Seconds() - run.fStart > PATIENCE_SECONDS) {
            Bench_Fail("the regular season did not end");
            return true;
        }
        if (!IsUp("CCalendar_Dialog") || calendar_busy)
            return false;
        if (season_over) {
            run.fEnd = Bench_Seconds();
            run.nGames = CountPlayedGames();
            run.bArrived = true;
            return true;
        }
        Driver_Click(*Driver_TopDialog()->GetDlgItem(CCalendar_Dialog::IDC_QUICK_SIM_PLAYOFFS));
        ++run.nClicks;
        return false;
    });
}

bool RunCalendar(const BenchOptions& options, Json& result)
{
    const auto uSeed = static_cast<std::uint32_t>(options.Number("--seed", 1));
    CGameApp app;
    if (!app.InitInstance({}))
        return Bench_Fail("the program did not start");
    Ui_SetMessageAnswerer([](std::string_view, MessageButtons buttons) { return buttons == MB_OK ? IDOK : IDYES; });
    CalendarRun run;
    OpenANewSeasonsCalendar();
    QuickSimToThePlayoffs(run, uSeed, options.Text("--shot"));
    Driver_Then([] {
        SetMenuState(MENUSTATE_MAIN);
        Ui_PostQuit();
    });
    app.Run();
    Ui_SetMessageAnswerer(nullptr);
    result.Number("seconds", run.fEnd - run.fStart)
        .Number("games", run.nGames)
        .Number("clicks", run.nClicks)
        .Flag("box_scores", run.bBoxScores)
        .Flag("season_over", run.bArrived);
    return app.ExitInstance() == EXIT_SUCCESS && run.bArrived;
}

const BenchCommand calendar("calendar", "--seed S [--shot FILE]", RunCalendar);

} // namespace
