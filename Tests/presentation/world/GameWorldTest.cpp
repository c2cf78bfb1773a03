#include "presentation/world/GameWorld.h"

#include "Audio/Sound.h"
#include "Audio/SoundBanks.h"
#include "app/GameEngine.h"
#include "engine/Device.h"
#include "engine/Material.h"
#include "engine/Scene.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/models/Texture.h"
#include "field/actors/Actor.h"
#include "field/officials/Umpire.h"
#include "field/park/Stadium.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "game/PlayMoments.h"
#include "game/PlaySnapshot.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "platform/sound/Speaker.h"
#include "platform/ui/Ui.h"
#include "presentation/GfxOptions.h"
#include "presentation/PlayListeners.h"
#include "presentation/world/Glue.h"
#include "presentation/world/JerseyLettering.h"
#include "presentation/world/PlayerModel.h"
#include "presentation/world/StadiumSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// Nobody hears play while it lives; then everybody listens again, as in the game.
struct Unheard {
    Unheard() { Moments_ClearListeners(); }
    ~Unheard() { PlayListeners_Listen(); }
};

/// The shown game picks the umpires by the show's dice as the match opens; the test sends out the crew of the game
/// that nobody saw, dressed as they are, before the first step.
using UmpireCrew = std::array<std::array<int, 3>, UMPIRE_COUNT>;

UmpireCrew CrewOnTheField()
{
    UmpireCrew crew;
    for (int iUmpire = 0; iUmpire < UMPIRE_COUNT; ++iUmpire)
        crew[iUmpire] = {Umpire_GetLooks(iUmpire), Umpire_GetWeight(iUmpire), Umpire_GetHeight(iUmpire)};
    return crew;
}

void SendOut(const UmpireCrew& crew)
{
    for (int iUmpire = 0; iUmpire < UMPIRE_COUNT; ++iUmpire) {
        const auto [iLooks, iWeight, iHeight] = crew[iUmpire];
        Umpire_SetLooks(iUmpire, iLooks);
        Umpire_SetWeight(iUmpire, iWeight);
        Umpire_SetHeight(iUmpire, iHeight);
        Actor_UpdateLooks(UMPIRE_HP + iUmpire);
    }
}

/// All that play keeps, module by module, but for the clock's time that went by while play stood, as it does through
/// a replay.
std::vector<std::size_t> PlayState()
{
    const float fSkipped = std::exchange(g_time.fSkipped, 0.0f);
    const PlaySnapshot snapshot = PlaySnapshot::Take();
    std::vector<std::size_t> modules;
    for (const Bytes& module : snapshot.Modules())
        modules.push_back(std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(module.data()), module.size())));
    g_time.fSkipped = fSkipped;
    return modules;
}

/// The first module of play's state in which two differ; empty when none does.
std::string FirstDifference(const std::vector<std::size_t>& shown, const std::vector<std::size_t>& unseen)
{
    const auto itShown = std::ranges::mismatch(shown, unseen).in1;
    return itShown == shown.end() ? "" : PlaySnapshot::ModuleNames()[itShown - shown.begin()];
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
    constexpr int STEPS_BETWEEN_LOOKS = 10;
    constexpr int STEPS_BETWEEN_DRAWINGS = 100;
    constexpr int SAMPLES_PER_SECOND = 22050;
    const ComputerGame game = Game_PickComputerGame(3, 0);
    std::vector<std::vector<std::size_t>> unseen;
    UmpireCrew crew;
    {
        const Unheard unheard;
        ASSERT_TRUE(Game_StartComputerGame(game));
        crew = CrewOnTheField();
        for (int iStep = 0; iStep < STEPS; ++iStep) {
            Game_Frame();
            if (iStep % STEPS_BETWEEN_LOOKS == 0)
                unseen.push_back(PlayState());
        }
    }
    const std::uint64_t uUnseen = Game_HashEvents();

    g_gfxOptions.bUmpires = g_gfxOptions.bBaseCoaches = g_gfxOptions.bOnDeckBatter = 0;
    StartSoftware();
    // Heard as well, so that the announcer and the crowd have their say.
    Speaker_UseLoopback(SAMPLES_PER_SECOND);
    Sound_Init();
    ASSERT_TRUE(Sound_IsReady());
    ASSERT_TRUE(Game_BuildComputerMatch(game));
    Sound_LoadGameBanks();
    Sound_LoadStadiumBanks();
    ASSERT_STREQ(GameEngine_OpenMatch(false), nullptr);
    SendOut(crew);
    for (int iStep = 0; iStep < STEPS; iStep += !g_pGame->bReplayViewer) {
        Game_Frame();
        ASSERT_TRUE(iStep % STEPS_BETWEEN_DRAWINGS != 0 || GameEngine_DrawFrame());
        // Play's state is its own again once a replay has given the field back.
        if (iStep % STEPS_BETWEEN_LOOKS == 0 && !g_pGame->bReplayViewer) {
            ASSERT_EQ(FirstDifference(PlayState(), unseen[iStep / STEPS_BETWEEN_LOOKS]), "") << "after step " << iStep;
        }
    }
    EXPECT_EQ(Game_HashEvents(), uUnseen);
    GameEngine_CloseMatch();
    Sound_Shutdown();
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
