// Photographs one figure at even moments of a task, for looking over the bodies and their motion.

#include "app/GameEngine.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "engine/Group.h"
#include "engine/Scene.h"
#include "engine/devices/DisplaySetup.h"
#include "field/actors/Actor.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "platform/ui/Ui.h"
#include "presentation/GfxOptions.h"
#include "presentation/field/ActorDisplay.h"
#include "presentation/field/ActorModel.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/Glue.h"

#include <filesystem>

namespace {

// The figure stands here and the camera is aimed from here, so the two cannot drift apart.
constexpr Vector3 SPOT = {150, 0, 150};
constexpr float FIELD_OF_VIEW = 40.0f * RADIANS_PER_DEGREE;

// Writes the task and its time straight into the actor's record and draws. No game frame runs
// between pictures, so the game cannot move the figure on by itself.
bool Photograph(int iActor, int iTask, int iTimeMs, const BenchOptions& options)
{
    ActorRecord& actor = Actor_Get(iActor);
    actor.bActive = true;
    Actor_ChangeModelLooks(iActor);
    // Set either way: without --left the figure is right-handed, whoever the actor is.
    actor.keys.bLeftHanded = options.Has("--left");
    actor.iCurrentTask = iTask;
    actor.iAnimTime = iTimeMs;
    actor.vPosition = actor.vBodyPosition = SPOT;
    actor.fHeading = static_cast<float>(options.Number("--heading", 0));
    // The display state is cleared and blending switched off, so that the pose of the picture
    // before does not mix into this one.
    Actor_GetDisplay(iActor) = {};
    Actor_SetModelBlendActive(iActor, false);
    Actor_UpdateModel(iActor, true);

    // The aim is 3.6 above the ground and the camera 1.5 higher. With the default range of 16 the
    // eye is at (150, 5.1, 166).
    const Vector3 vSubject = SPOT + Vector3{0, 3.6f, 0};
    KR_SetCameraPosition(g_world.pCamera,
                         vSubject + Vector3{0, 1.5f, static_cast<float>(options.Number("--range", 16))});
    KR_PointCameraAt(g_world.pCamera, vSubject);
    KR_SetCameraFov(g_world.pCamera, FIELD_OF_VIEW, Scene_VerticalFov(FIELD_OF_VIEW));
    return GLUE_RenderFrame() &&
           DX_SaveLastFrame(options.Text("--shots", ".") + Text_Format("/task%03d-%04d.png", iTask, iTimeMs));
}

bool PhotographTask(const BenchOptions& options)
{
    const int iActor = options.Number("--actor", BATTER), iTask = options.Number("--task", TASK_NONE);
    if (iActor < 0 || iActor >= ACTOR_COUNT || iTask < 0 || iTask >= TASK_COUNT)
        return Bench_Fail("There is no such actor or task.");
    const ComputerGame game = Game_PickComputerGame(static_cast<std::uint32_t>(options.Number("--seed", 1)), 0);
    // The two calls report in opposite senses: Game_BuildComputerMatch returns true for success,
    // GameEngine_OpenMatch true for failure.
    if (!Game_BuildComputerMatch(game) || GameEngine_OpenMatch(false))
        return Bench_Fail("The game's data could not be loaded.");
    // Plays the match on to its first pitch before the actor is taken over.
    while (g_pGame->state.iState != ATBAT_PRE_PITCH)
        Game_Frame();
    KR_SetGroupVisible(World_GetGroup(GROUP_2D), false);

    std::error_code error;
    std::filesystem::create_directories(options.Text("--shots", "."), error);
    const int nShots = options.Number("--count", 8);
    const int iFrom = options.Number("--from", 0), iTo = options.Number("--to", Actor_GetTaskLength(iTask));
    bool bGood = true;
    // The end itself is not photographed: 0 to 1000 ms in 4 shots gives 0, 250, 500 and 750. A
    // count of 0 never enters the loop, so nothing is divided by it.
    for (int i = 0; bGood && i < nShots; ++i)
        bGood = Photograph(iActor, iTask, iFrom + (iTo - iFrom) * i / nShots, options);
    // Reached after a failed picture as well, since bGood only ends the loop.
    GameEngine_CloseMatch();
    return bGood || Bench_Fail("A picture could not be made.");
}

bool RunPoses(const BenchOptions& options, Json&)
{
    const bool bHardware = options.Text("--device", "gl") == "gl";
    if (bHardware && !Ui_Start())
        return Bench_Fail("No display could be opened.");
    g_gfxOptions.bDirect3D = bHardware;
    const bool bDone = GLUE_InitApp() && PhotographTask(options);
    GLUE_ExitApp();
    if (bHardware)
        Ui_Stop();
    return bDone;
}

const BenchCommand poses("poses",
                         "--shots DIR --task T [--actor A] [--left] [--heading DEGREES] [--range FEET] [--from MS] "
                         "[--to MS] [--count N] [--seed S] [--device gl|software]",
                         RunPoses);

} // namespace
