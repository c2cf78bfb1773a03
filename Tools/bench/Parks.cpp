// Photographs the empty ballparks from fixed places, for looking over their art.

#include "base/Text.h"
#include "bench/Bench.h"
#include "engine/Device.h"
#include "engine/Scene.h"
#include "engine/devices/DisplaySetup.h"
#include "field/park/Stadium.h"
#include "platform/ui/Ui.h"
#include "presentation/GfxOptions.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/Glue.h"
#include "presentation/world/StadiumSetup.h"

#include <filesystem>

namespace {

// Eye and subject are points in the park's own space and fFovDegrees is the horizontal angle.
// pszName is both what --view is matched against and the tail of the picture's file name.
constexpr struct {
    const char* pszName;
    Vector3 vEye, vSubject;
    float fFovDegrees;
} VIEWS[] = {
    {"batter", {-10.25f, 4, -10.25f}, {100, 9, 100}, 50}, {"press", {-70, 80, -70}, {130, 10, 130}, 70},
    {"pitcher", {64.6f, 9, 54.6f}, {0, 12, 0}, 60},       {"bleachers", {230, 45, 200}, {0, 40, 20}, 70},
    {"corner", {60, 12, 110}, {20, 50, 330}, 70},         {"air", {620, 520, 380}, {90, 0, 100}, 60},
    {"dugout", {-12, 5, 45}, {-55, 4, 75}, 50},
};

// A failure sets bGood to false, which skips the remaining views but still reaches the teardown.
// drawSeconds is only ever raised, so one variable passed for park after park ends up with the
// slowest frame of the run.
bool Photograph(const StadiumSetup& setup, const BenchOptions& options, double& drawSeconds)
{
    bool bGood = KR_InitGameWorld() == 0 && GLUE_CreateGameWorld(WORLD_VIEW_STADIUM, setup);
    for (const auto& view : VIEWS) {
        // The view's own name is the default, so without --view each view matches itself.
        if (!bGood || options.Text("--view", view.pszName) != view.pszName)
            continue;
        const float fFov = view.fFovDegrees * RADIANS_PER_DEGREE;
        KR_SetCameraPosition(g_world.pCamera, view.vEye);
        KR_PointCameraAt(g_world.pCamera, view.vSubject);
        KR_SetCameraFov(g_world.pCamera, fFov, Scene_VerticalFov(fFov));

        // The first frame hands the textures to the device.
        bGood = GLUE_RenderFrame();
        // Only the second frame is timed, so that handing over the textures does not count as
        // drawing.
        const double start = Bench_Seconds();
        bGood = bGood && GLUE_RenderFrame();
        drawSeconds = std::max(drawSeconds, Bench_Seconds() - start);
        // Park 3 from the press view is saved as park03-press.png.
        bGood = bGood && DX_SaveLastFrame(options.Text("--shots", ".") +
                                          Text_Format("/park%02d-%s.png", setup.iStadium, view.pszName));
    }
    GLUE_DestroyGameWorld();
    KR_ExitGameWorld();
    return bGood || Bench_Fail(Text_Format("Park %d could not be photographed.", setup.iStadium));
}

bool PhotographParks(const BenchOptions& options, Json& result)
{
    std::error_code error;
    std::filesystem::create_directories(options.Text("--shots", "."), error);
    double slowest = 0;
    for (int iPark = 0; iPark < STADIUM_COUNT; ++iPark) {
        // The same trick as with --view: without --park the default is the loop's own number.
        if (options.Number("--park", iPark) != iPark)
            continue;
        StadiumSetup setup = {.iStadium = iPark, .bNight = options.Has("--night")};
        setup.bRoofClosed = g_stadium.bRoofClosed = STADIUM_TABLE[iPark].bRoofClosed;
        // A closed roof wins over --night. By day the sky follows from the park's number, so a
        // park has the same sky in every run.
        setup.iSky = setup.bRoofClosed ? SKY_NONE : setup.bNight ? SKY_NIGHT_CLEAR : iPark % (SKY_DAY_LAST + 1);
        if (!Photograph(setup, options, slowest))
            return false;
    }
    result.Number("slowest_ms", slowest * 1000);
    return true;
}

bool RunParks(const BenchOptions& options, Json& result)
{
    const bool bHardware = options.Text("--device", "gl") == "gl";
    if (bHardware && !Ui_Start())
        return Bench_Fail("No display could be opened.");
    g_gfxOptions.bDirect3D = bHardware;
    const bool bDone = GLUE_InitApp() && PhotographParks(options, result);
    // Runs after a failed start or picture too, and before the display it may have used is
    // stopped.
    GLUE_ExitApp();
    if (bHardware)
        Ui_Stop();
    return bDone;
}

const BenchCommand parks("parks", "--shots DIR [--device gl|software] [--park P] [--night] [--view NAME]", RunParks);

} // namespace
