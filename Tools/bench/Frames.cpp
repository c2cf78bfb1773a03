// Draws a game of computer against computer step by step, times the frames and keeps some of the pictures.

#include "app/GameEngine.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "engine/Device.h"
#include "engine/devices/DisplaySetup.h"
#include "field/park/StadiumTable.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "platform/ui/Ui.h"
#include "presentation/GfxOptions.h"
#include "presentation/world/Glue.h"

#include <algorithm>
#include <filesystem>

namespace {

/// Ten hours of game time.
constexpr int MOST_STEPS = 900000;

// Choosing a park without --night makes it a day game, whatever the seed picked; --night wins when
// both are given. With neither, the picked time of day stays.
ComputerGame ChooseGame(const BenchOptions& options)
{
    ComputerGame game = Game_PickComputerGame(static_cast<std::uint32_t>(options.Number("--seed", 1)), 0);
    game.iStadium = options.Number("--park", game.iStadium);
    if (options.Has("--night"))
        game.settings.iDayNight = TIME_NIGHT;
    else if (options.Has("--park"))
        game.settings.iDayNight = TIME_DAY;
    return game;
}

void SkipToFirstPitch()
{
    // The limit keeps a game that never reaches its first pitch from looping forever.
    for (int iStep = 0; iStep < MOST_STEPS && g_pGame->state.iState != ATBAT_PRE_PITCH; ++iStep)
        Game_Frame();
}

/// The milliseconds of each step with its picture.
bool DrawSteps(const BenchOptions& options, std::vector<double>& times)
{
    const int nSteps = options.Number("--count", 500);
    // At least 1, since the step number is divided by it below.
    const int iEvery = std::max(options.Number("--every", 50), 1);
    const std::filesystem::path shots = options.Text("--shots");
    if (std::error_code error; !shots.empty())
        std::filesystem::create_directories(shots, error);
    // With a count of 0 or less, the whole game is drawn from its very start, so nothing is
    // skipped here.
    if (nSteps > 0)
        SkipToFirstPitch();
    // These steps are played but neither drawn nor timed.
    for (int iStep = options.Number("--skip", 0); iStep > 0; --iStep)
        Game_Frame();

    for (int iStep = 0; iStep < (nSteps > 0 ? nSteps : MOST_STEPS) && !g_flow.bGameOver; ++iStep) {
        // The time covers playing the step and drawing it. Saving the picture comes after the
        // clock is read and does not count.
        const double start = Bench_Seconds();
        Game_Frame();
        if (!GameEngine_DrawFrame())
            return Bench_Fail("A frame could not be drawn.");
        times.push_back((Bench_Seconds() - start) * 1000.0);
        // With --every 50, the pictures are of steps 0, 50, 100 and so on.
        if (!shots.empty() && iStep % iEvery == 0 && !DX_SaveLastFrame(shots / Text_Format("frame%06d.png", iStep)))
            return Bench_Fail("A picture could not be saved.");
    }
    // DrawGame picks its figures out of this list by index, so a run that drew nothing has to
    // fail.
    return !times.empty();
}

bool DrawGame(const BenchOptions& options, Json& result)
{
    const ComputerGame game = ChooseGame(options);
    // The home club's own park is a special value and is let through without the range check.
    if (game.iStadium != HOME_CLUBS_PARK && (game.iStadium < 0 || game.iStadium >= STADIUM_COUNT))
        return Bench_Fail("There is no such park.");
    if (!Game_BuildComputerMatch(game))
        return Bench_Fail("The game's data could not be loaded.");

    const double start = Bench_Seconds();
    if (const char* pszProblem = GameEngine_OpenMatch(false))
        return Bench_Fail(pszProblem);
    // Whatever work is left until the first drawing falls into the load time, not into the first
    // timed step.
    GameEngine_DrawFrame();
    result.Number("load_seconds", Bench_Seconds() - start);

    std::vector<double> times;
    const bool bDrawn = DrawSteps(options, times);
    // Comes before the result is checked, so the match is closed after a failure too.
    GameEngine_CloseMatch();
    if (!bDrawn)
        return false;
    // The figures are read by place in the sorted list: of 500 frames, the median is at index 250
    // and the 99th percentile at 495.
    std::ranges::sort(times);
    result.Number("frames", static_cast<double>(times.size()))
        .Number("median_ms", times[times.size() / 2])
        .Number("p99_ms", times[times.size() * 99 / 100])
        .Number("peak_mb", Bench_PeakMegabytes())
        .Text("hash", Text_Format("%016llx", static_cast<unsigned long long>(Game_HashEvents())));
    return true;
}

bool RunFrames(const BenchOptions& options, Json& result)
{
    const std::string device = options.Text("--device", "gl");
    if (device != "gl" && device != "software")
        return Bench_Fail("The device is either gl or software.");
    const bool bHardware = device == "gl";
    // Only the gl device needs a display; the software one runs without starting the user
    // interface.
    if (bHardware && !Ui_Start())
        return Bench_Fail("No display could be opened.");

    // Set before GLUE_InitApp, so that the start-up finds the choice already made.
    g_gfxOptions.bDirect3D = bHardware;
    // A start that ends up with the other kind of device counts as failed, so its times are not
    // reported under the wrong name.
    const bool bStarted = GLUE_InitApp() && DEVICE_IsDirect3DConfigured() == bHardware;
    const bool bDrawn = bStarted ? DrawGame(options, result) : Bench_Fail("The device could not be started.");
    GLUE_ExitApp();
    if (bHardware)
        Ui_Stop();
    return bDrawn;
}

const BenchCommand
    frames("frames",
           "--device gl|software --seed S --count N [--park P] [--night] [--skip N] [--shots DIR] [--every N]",
           RunFrames);

} // namespace
