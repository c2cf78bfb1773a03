/*
 * Runs the dust, trails and rain of the scene on a real but otherwise empty scene, and reads the
 * results from the objects in the effects group and from g_effectLog. Time moves on when a test
 * calls Particle_UpdateAll, directly or through Pass. The game's bReplayViewer flag decides
 * whether a change is logged as live play or not. The scene, the group and the log are globals, so
 * the fixture builds the first two before a test and takes them down after it.
 */
#include "presentation/world/SceneEffects.h"

#include "engine/Billboard.h"
#include "engine/Rain.h"
#include "engine/Scene.h"
#include "league/GameRecord.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/Particles.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class SceneEffects : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(KR_InitScene("SCENE"), 0);
        ASSERT_EQ(KR_CreateGroup("effects", g_world.apGroups[GROUP_EFFECTS], nullptr), 0);
        ASSERT_TRUE(Scene_CreateParticles() && Scene_CreateRain());
        // The rain is created after the particles and is therefore the last object in the group;
        // changing that order would make this cast wrong.
        pRain = static_cast<KelmoRainObject*>(World_GetGroup(GROUP_EFFECTS)->objects.back());
    }

    // As the world is taken down: the pool and the group would otherwise point into a scene that has gone. A test that
    // plays as a replay leaves the game in live play again.
    void TearDown() override
    {
        g_pGame->bReplayViewer = false;
        Scene_DestroyParticles();
        Scene_DestroyRain();
        KR_DestroyGroup(std::exchange(g_world.apGroups[GROUP_EFFECTS], nullptr));
        KR_ExitScene();
    }

    static std::vector<Vector3> Puffs()
    {
        std::vector<Vector3> points;
        for (const KelmoObject* pObject : World_GetGroup(GROUP_EFFECTS)->objects) {
            // The rain shares the group, and puffs that are not showing stay in it too, so both
            // type and visibility are tested.
            if (pObject->type == KELMO_OBJECT_BILLBOARD && (pObject->uFlags & OBJECT_VISIBLE))
                points.push_back(pObject->frame.vPosition);
        }
        return points;
    }

    // Rounds up to whole steps: Pass(0.9f) makes 23 of them, 0.92 in all.
    static void Pass(float fSeconds)
    {
        for (float fTime = 0.0f; fTime < fSeconds; fTime += 0.04f)
            Particle_UpdateAll(0.04f);
    }

    KelmoRainObject* pRain = nullptr;
};

TEST_F(SceneEffects, ABurstLiesAlongItsHeadingAfterItsDelay)
{
    Scene_EmitDust({10, 0, 20}, 90.0f, 0.0f, 1.0f, 4, 0.0f, 1.0f);
    Pass(0.9f);
    EXPECT_TRUE(Puffs().empty());
    Particle_UpdateAll(0.2f);
    Particle_UpdateAll(0.0f);
    ASSERT_EQ(Puffs().size(), 4u);
    for (int iPuff = 0; iPuff < 4; ++iPuff) {
        EXPECT_NEAR(Puffs()[iPuff].x, 10 + iPuff, 0.151);
        EXPECT_NEAR(Puffs()[iPuff].z, 20, 0.151);
    }
}

TEST_F(SceneEffects, AFullPoolIsFreeAgainOnceTheDustHasFaded)
{
    // 40 bursts of 2 ask for 80 puffs and 64 show. The second round reaches 64 again only if the
    // faded ones were given back.
    for (int iRound = 0; iRound < 2; ++iRound) {
        for (int iBurst = 0; iBurst < 40; ++iBurst)
            Scene_EmitDust({}, 0.0f, 0.0f, 1.0f, 2, 0.0f, 0.0f);
        Pass(0.2f);
        EXPECT_EQ(Puffs().size(), 64u);
        Pass(2.0f);
        EXPECT_TRUE(Puffs().empty());
    }
}

TEST_F(SceneEffects, TheLogKeepsChangesOfLivePlayUpToItsLimit)
{
    EXPECT_EQ(Scene_StartEffectLog(), 3);
    // Of these three calls one is logged, taking the count from 3 to 4: the second repeats the
    // first, and the bat trail was already off.
    Scene_ShowBallTrail(true);
    Scene_ShowBallTrail(true);
    Scene_ShowBatTrail(false);
    EXPECT_EQ(g_effectLog.nEntries, 4);

    g_pGame->bReplayViewer = true;
    Scene_EmitParticles({}, 0.0f, 0.0f, 1.0f, 1, 0.0f, 0.0f);
    EXPECT_EQ(g_effectLog.nEntries, 4);

    g_pGame->bReplayViewer = false;
    for (int iBurst = 0; iBurst < 200; ++iBurst)
        Scene_EmitParticles({}, 0.0f, 0.0f, 1.0f, 1, 0.0f, 0.0f);
    EXPECT_EQ(g_effectLog.nEntries, 100);
}

TEST_F(SceneEffects, AReplayShowsTheRainAsItWas)
{
    Scene_SetRainDirection(90.0f);
    Scene_SetRainWind(40.0f);
    Scene_SetRainIntensity(0.5f);
    Scene_StartEffectLog();
    Scene_SetRainWind(0.0f);
    g_pGame->bReplayViewer = true;
    // Set during the replay, so it must not outlast Scene_ReplayEffects, which brings back the
    // 1024 drops of intensity 0.5.
    Scene_SetRainIntensity(0.0f);

    Scene_ReplayEffects();
    EXPECT_EQ(pRain->nDrops, 1024);
    EXPECT_NEAR(pRain->vVelocity.x, 106.07, 0.01);
    EXPECT_NEAR(pRain->vVelocity.y, -106.07, 0.01);
}

} // namespace
