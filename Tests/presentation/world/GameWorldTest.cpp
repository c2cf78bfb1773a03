#include "presentation/world/GameWorld.h"

#include "app/GameEngine.h"
#include "engine/Device.h"
#include "engine/Material.h"
#include "engine/Scene.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/models/Texture.h"
#include "field/park/Stadium.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "platform/ui/Ui.h"
#include "presentation/GfxOptions.h"
#include "presentation/world/Glue.h"
#include "presentation/world/JerseyLettering.h"
#include "presentation/world/PlayerModel.h"
#include "presentation/world/StadiumSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

long CountObjects(std::string_view name)
{
    return std::ranges::count_if(g_scene.objects, [&](const auto& pObject) { return pObject->name == name; });
}

void StartSoftware()
{
    g_gfxOptions.bDirect3D = 0;
    ASSERT_TRUE(GLUE_InitApp());
}

/// The park as a game would set it up; under the given sky, or under the one it draws.
bool CreateView(int iStadium, bool bNight, bool bRain, std::optional<int> sky = std::nullopt)
{
    g_iStadium = iStadium;
    g_pGame->settings.iDayNight = bNight ? TIME_NIGHT : TIME_DAY;
    g_pGame->settings.bRain = bRain;
    Stadium_SetupForGame(false);
    if (sky) {
        g_stadium.iSky = *sky;
        Stadium_FillSetup();
    }
    return GLUE_InitGameWorld() && GLUE_CreateGameWorld(WORLD_VIEW_STADIUM, g_stadiumSetup);
}

TEST(GameWorld, EveryParkCanBeViewedAndLeavesNothingBehind)
{
    StartSoftware();
    for (int iStadium = 0; iStadium < STADIUM_COUNT; ++iStadium) {
        ASSERT_TRUE(CreateView(iStadium, iStadium % 2, false)) << Stadium_GetFolderName(iStadium);
        EXPECT_EQ(g_scene.groups.size(), 28u);
        EXPECT_EQ(CountObjects("PLAYER") + CountObjects("BALL") + CountObjects("MOON") + CountObjects("BLIMP"), 0);
        EXPECT_EQ(CountObjects("SKY"), Stadium_RoofClosed() ? 0 : 1);
        EXPECT_TRUE(GLUE_RenderFrame());
        GLUE_DestroyGameWorld();
        EXPECT_EQ(g_scene.groups.size() + g_scene.objects.size() + g_scene.viewports.size(), 0u);
        GLUE_ExitGameWorld();
    }
}

TEST(GameWorld, TheSkyDecidesOnMoonAndBlimp)
{
    if (!Ui_Start() || !DX_HasHardware())
        GTEST_SKIP() << "needs a display with OpenGL 3.3";
    // The hardware device, whichever one the test before chose.
    g_gfxOptions.bDirect3D = 1;
    ASSERT_TRUE(GLUE_InitApp());
    ASSERT_TRUE(DEVICE_IsDirect3DConfigured());
    const int iDome = std::ranges::find(STADIUM_TABLE, true, &StadiumInfo::bRoofClosed) - std::begin(STADIUM_TABLE);
    // A clear night draws either night sky, and the second is the rain sky; each case names the sky it was given.
    const struct {
        int iStadium;
        bool bNight, bRain;
        int iSky, nMoons, nBlimps;
    } cases[] = {{STADIUM_SHEA, true, false, SKY_NIGHT_CLEAR, 1, 1},
                 {STADIUM_SHEA, true, false, SKY_NIGHT_RAIN, 0, 1},
                 {STADIUM_SHEA, true, true, SKY_NIGHT_RAIN, 0, 1},
                 {STADIUM_SHEA, false, false, SKY_DAY_FIRST, 0, 1},
                 {iDome, true, false, SKY_NONE, 0, 0}};
    for (const auto& [iStadium, bNight, bRain, iSky, nMoons, nBlimps] : cases) {
        ASSERT_TRUE(CreateView(iStadium, bNight, bRain, iSky));
        EXPECT_EQ(CountObjects("MOON"), nMoons);
        EXPECT_EQ(CountObjects("BLIMP"), nBlimps);
        GLUE_DestroyGameWorld();
        GLUE_ExitGameWorld();
    }
    GLUE_ExitApp();
    Ui_Stop();
}

TEST(GameWorld, AGameGoesTheSameWayWhetherItIsShownOrNot)
{
    constexpr int STEPS = 15000;
    const ComputerGame game = Game_PickComputerGame(3, 0);
    ASSERT_TRUE(Game_StartComputerGame(game));
    for (int iStep = 0; iStep < STEPS; ++iStep)
        Game_Frame();
    const std::uint64_t uUnseen = Game_HashEvents();

    g_gfxOptions.bUmpires = g_gfxOptions.bBaseCoaches = g_gfxOptions.bOnDeckBatter = 0;
    StartSoftware();
    ASSERT_TRUE(Game_BuildComputerMatch(game));
    ASSERT_STREQ(GameEngine_OpenMatch(false), nullptr);
    for (int iStep = 0; iStep < STEPS; iStep += !g_pGame->bReplayViewer) {
        Game_Frame();
        ASSERT_TRUE(iStep % 100 != 0 || GameEngine_DrawFrame());
    }
    EXPECT_EQ(Game_HashEvents(), uUnseen);
    GameEngine_CloseMatch();
}

TEST(Jersey, ALongNameIsShortenedUntilItFitsOrIsLeftOff)
{
    StartSoftware();
    ASSERT_TRUE(GLUE_InitGameWorld() && PlayerModel_LoadJerseyFont(0, 0) && PlayerModel_LoadTexture("jers20", 4, 0));
    const auto stamped = [](const char* pszName) {
        KelmoMaterial* pCopy = nullptr;
        EXPECT_EQ(KR_CopyMaterial("JERS20040", "COPY", pCopy), 0);
        PlayerModel_StampJerseyText(0, GLYPHS_LARGE_LETTERS, pszName, "COPY", {68, 25, 88});
        return pCopy->pTexture->pixels;
    };
    EXPECT_NE(stamped("ORTEGA"), stamped(""));
    EXPECT_NE(stamped("BAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAD"), stamped(""));
    EXPECT_EQ(stamped("BWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWD"), stamped(""));
}

TEST(Uniforms, OnlyAllStarsWearTheirHomeUniformOnTheRoad)
{
    for (const auto& [iVisitors, iKind] : {std::pair{29, UNIFORM_ROAD}, {30, UNIFORM_HOME}, {32, UNIFORM_HOME}}) {
        PlayerModel_SetUniformChoices(31, iVisitors);
        EXPECT_EQ(*PlayerModel_GetUniformChoice(0), (UniformChoice{UNIFORM_HOME, 31}));
        EXPECT_EQ(*PlayerModel_GetUniformChoice(1), (UniformChoice{iKind, iVisitors}));
    }
}

} // namespace
