// The generated ballparks, through the real loaders and both devices.
#include "base/File.h"
#include "base/Text.h"
#include "engine/AssetKinds.h"
#include "engine/Device.h"
#include "engine/Material.h"
#include "engine/Scene.h"
#include "engine/StadiumAnims.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/models/Texture.h"
#include "field/actors/Actor.h"
#include "field/park/Stadium.h"
#include "platform/ui/Ui.h"
#include "presentation/GfxOptions.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/Glue.h"
#include "presentation/world/Particles.h"
#include "presentation/world/PlayerModel.h"
#include "presentation/world/SceneEffects.h"
#include "presentation/world/StadiumLoad.h"
#include "presentation/world/StadiumSetup.h"
#include "support/PaperGame.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Builds parks, teams and park animations on the software or the hardware device and judges them
// mostly by the pixels of the last drawn frame. The fixture starts the chosen device with an empty
// world, Enter or EnterWithTeams replaces whatever was built before, and Look or PictureAfter
// draws a frame and reads it back. They share the global scene and the camera in g_world, so a
// park has to be entered before the camera is moved.
struct Color {
    int r, g, b;
};

class ParkArt : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (GetParam() && !(Ui_Start() && DX_HasHardware()))
            GTEST_SKIP() << "needs a display with OpenGL 3.3";
        g_gfxOptions.bDirect3D = GetParam();
        ASSERT_TRUE(GLUE_InitApp());
        // Without this check a run that ended up on the other device would pass under the wrong
        // name.
        ASSERT_EQ(DEVICE_IsDirect3DConfigured(), GetParam());
        ASSERT_EQ(KR_InitGameWorld(), 0);
    }

    void TearDown() override
    {
        if (!IsSkipped())
            GLUE_ExitApp();
    }

    static void Leave()
    {
        // On the first Enter of a test nothing is built yet, and SetUp has already initialised the
        // world.
        if (!g_world.bBuilt)
            return;
        GLUE_DestroyGameWorld();
        KR_ExitGameWorld();
        // Leaves the world initialised but empty, the state in which SetUp hands it over.
        KR_InitGameWorld();
    }

    bool Enter(int iPark, bool bNight)
    {
        Leave();
        // Consecutive parks get different skies: park 9 gets sky 9 % 8 = 1 by day and
        // SKY_NIGHT_CLEAR + 1 by night.
        setup = {.iStadium = iPark, .bNight = bNight, .iSky = bNight ? SKY_NIGHT_CLEAR + iPark % 2 : iPark % 8};
        return GLUE_CreateGameWorld(WORLD_VIEW_STADIUM, setup);
    }

    // Builds from whatever setup holds: the park of the last Enter, or the default StadiumSetup if
    // the test never called it.
    bool EnterWithTeams(int iHome, int iVisitors)
    {
        Leave();
        const UniformChoice home = {UNIFORM_HOME, iHome}, road = {UNIFORM_ROAD, iVisitors};
        const UniformChoice umpires = {UNIFORM_UMPIRE, UMPIRE_TEAM};
        return Actor_InitAll() && GLUE_CreateGameWorld(WORLD_GAME, setup, &home, &road, &umpires);
    }

    /// Kauffman's fountains and light board, paused, in sight of the camera.
    bool EnterAtTheLightBoard()
    {
        if (!Enter(STADIUM_KAUFFMAN, false))
            return false;
        KR_SetCameraPosition(g_world.pCamera, {90, 10, 90});
        KR_PointCameraAt(g_world.pCamera, {300, 50, 300});
        return SA_LoadStadiumAnims(Stadium_GetFolderName(STADIUM_KAUFFMAN), {Stadium_GetSceneryObject(SCENERY_SCENE)});
    }

    // Advances the animations nSteps times but draws only once, at the end; 0 steps gives the
    // picture as it stands.
    static std::vector<std::uint32_t> PictureAfter(int nSteps)
    {
        while (nSteps-- > 0)
            SA_UpdateAnims();
        GLUE_RenderFrame();
        return DX_GetLastFrame().pixels;
    }

    static void ExpectCleanLog()
    {
        const std::string log = Text_Lower(Bytes_AsText(FILE_ReadAll("\\log.txt", SIZE_MAX).value()));
        // The message is evaluated only when the check fails, so substr is never called with npos.
        for (const char* pszWord : {"warning", "error", "fail"})
            EXPECT_EQ(log.find(pszWord), log.npos) << log.substr(log.find(pszWord), 200);
    }

    /// Through a long lens.
    static Color Look(const Vector3& vEye, const Vector3& vSubject)
    {
        constexpr float FOV = 0.2f;
        KR_SetCameraPosition(g_world.pCamera, vEye);
        KR_PointCameraAt(g_world.pCamera, vSubject);
        KR_SetCameraFov(g_world.pCamera, FOV, Scene_VerticalFov(FOV));
        EXPECT_TRUE(GLUE_RenderFrame());
        const FramePicture frame = DX_GetLastFrame();
        const int iPixel = static_cast<int>(frame.At(frame.iWidth / 2, frame.iHeight / 2));
        // Red, green and blue sit at bits 16, 8 and 0: 0xC8A028 gives 200, 160, 40. The masks also
        // drop the top byte and any sign bits.
        return {iPixel >> 16 & 0xFF, iPixel >> 8 & 0xFF, iPixel & 0xFF};
    }

    StadiumSetup setup;
};

TEST_P(ParkArt, EveryParkStandsWhereTheGameIsPlayedByDayAndNight)
{
    constexpr Vector3 SECOND_BASE = {90, 0.25f, 90}, OVER_SECOND = {90, 40, 90}, HIGH_HOME = {-70, 80, -70};
    for (int iPark = 0; iPark < STADIUM_COUNT; ++iPark) {
        SCOPED_TRACE(STADIUM_TABLE[iPark].pszFolder);
        const auto& fence = STADIUM_TABLE[iPark].shape.fence;
        int aiGrassGreen[2] = {};
        for (const bool bNight : {false, true}) {
            ASSERT_TRUE(Enter(iPark, bNight));

            // The foul lines differ in length, so a mirrored or turned park has its poles elsewhere.
            const Color pole = Look(OVER_SECOND, bNight ? Vector3{0.3f, 75, fence.iRight + 0.3f}
                                                        : Vector3{fence.iLeft + 0.3f, 75, 0.3f});
            // Yellow is strong red and green with little blue; the limit on blue rules out white
            // and grey.
            EXPECT_TRUE(pole.r > 140 && pole.g > 120 && pole.b < 70) << "no yellow pole";

            const Color bag = Look(HIGH_HOME, SECOND_BASE);
            EXPECT_GT(bag.b, 170) << "second base can't be seen from the highest camera";

            const Color grass = Look(OVER_SECOND, {170, 0, 170});
            EXPECT_GT(grass.g, grass.r + 15);
            aiGrassGreen[bNight] = grass.g;
        }
        EXPECT_GT(aiGrassGreen[0], aiGrassGreen[1]) << "day and night are swapped";
    }
    ExpectCleanLog();
}

TEST_P(ParkArt, EveryClubTakesTheFieldAtHomeAndOnTheRoad)
{
    constexpr int CLUB_COUNT = 32;
    for (int iClub = 0; iClub < CLUB_COUNT; ++iClub) {
        // Club 31 hosts club 0, so each club plays once at home and once on the road and never
        // meets itself.
        ASSERT_TRUE(EnterWithTeams(iClub, (iClub + 1) % CLUB_COUNT)) << iClub;
        EXPECT_TRUE(GLUE_RenderFrame()) << iClub;
    }
    ExpectCleanLog();
}

TEST_P(ParkArt, DustShowsAgainstTheGrassAndSettles)
{
    if (!GetParam())
        GTEST_SKIP() << "only the hardware device draws billboards";
    constexpr Vector3 EYE = {150, 4, 130}, SPOT = {150, 0, 150};
    ASSERT_TRUE(EnterWithTeams(0, 1));
    const auto rednessAfter = [&](int nSteps) {
        while (nSteps-- > 0)
            Particle_UpdateAll(0.04f);
        return Look(EYE, SPOT + Vector3{0, 0.25f, 0}).r;
    };
    // Measured before the dust is emitted, with the same eye and lens, so that the last check can
    // ask for exactly this value again.
    const int iClear = rednessAfter(0);
    Scene_EmitDust(SPOT, 0, 0, 0.1f, 5, 1, 0);
    EXPECT_GT(rednessAfter(8), iClear + 20);
    EXPECT_EQ(rednessAfter(100), iClear);
}

TEST_P(ParkArt, TheLightBoardAndTheFountainsAnswerEveryTriggerAndSettleAgain)
{
    if (!GetParam())
        GTEST_SKIP() << "only the hardware device animates a park";
    ASSERT_TRUE(EnterAtTheLightBoard());
    // Resuming without a reset leaves the flags still.
    SA_ResumeAnims();
    const auto atRest = PictureAfter(0);
    for (const std::string_view trigger :
         {SA_TRIGGER_HOME_RUN, SA_TRIGGER_FOUNTAINS, SA_TRIGGER_STRIKEOUT, SA_TRIGGER_STOLEN_BASE,
          SA_TRIGGER_GREAT_PLAY, SA_TRIGGER_GREAT_PLAY_2, SA_TRIGGER_ERROR, SA_TRIGGER_NEW_PITCHER}) {
        // Each trigger has to start from the resting picture: 50 steps must change it, and 200
        // more must bring back every pixel. An animation still running after those 250 steps could
        // spoil the checks of the triggers that follow.
        SA_TriggerAnim(trigger);
        EXPECT_FALSE(PictureAfter(50) == atRest) << trigger;
        EXPECT_TRUE(PictureAfter(200) == atRest) << trigger;
    }

    // Frames are turned over as they load, so they must be stored upside down.
    KelmoMaterial* pFountain = nullptr;
    ASSERT_EQ(Asset_FindMaterialByPath("anim2_2.bmp", pFountain), 0);
    const Bytes& water = pFountain->pTexture->pixels;
    // Counts over a quarter of the stored pixels, from the front or, with a reverse iterator, from
    // the back; 4096 pixels would give 1024 each way. A pixel is an index into a palette of
    // four-byte entries, and it counts as water when the second byte of its entry isn't zero.
    const auto waterIn = [&](auto first) {
        return std::count_if(first, first + std::ssize(water) / 4,
                             [&](int i) { return pFountain->pTexture->palette[4 * i + 1] > 0; });
    };
    EXPECT_LT(waterIn(water.begin()), waterIn(water.rbegin())) << "the water falls from the sky";
}

TEST_P(ParkArt, AnErrorLightsTheBoardOnlyWhenTheHomeClubBats)
{
    if (!GetParam())
        GTEST_SKIP() << "only the hardware device animates a park";
    ASSERT_TRUE(EnterAtTheLightBoard());
    SA_ResumeAnims();
    const auto atRest = PictureAfter(0);

    PaperGame paper;
    // The visitors bat first: their error must leave the board at rest, so the home half still
    // starts from the picture in atRest.
    for (const int iSide : {SIDE_VISITORS, SIDE_HOME}) {
        paper.SkipTo(1, iSide);
        paper.Pitch();
        Scoring_RecordError(SHORTSTOP, SHORTSTOP);
        EXPECT_EQ(PictureAfter(50) != atRest, iSide == SIDE_HOME) << "side at bat " << iSide;
        paper.EndPlay();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ParkArt, testing::Bool(),
                         [](const auto& device) { return device.param ? "Hardware" : "Software"; });

} // namespace
