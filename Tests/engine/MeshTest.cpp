/*
 * Builds a small scene and checks how mesh objects choose, share and let go of their models and of
 * the props they hold. The models are empty and carry a callback that counts how often one is
 * freed, so lifetimes can be followed without model files. The scene is set up before each test
 * and ended after it, which frees the models still loaded. Body proportions are checked by
 * applying them to plain matrices.
 */
#include "engine/Mesh.h"

#include "engine/AnimState.h"
#include "engine/Device.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace {

// Global because the free callback captures nothing and has nowhere else to count.
int g_nModelsFreed = 0;

class Mesh : public testing::Test {
protected:
    void SetUp() override
    {
        // Ending the previous test's scene frees its models and counts them too, so the count has
        // to start over.
        g_nModelsFreed = 0;
        DEVICE_Configure(800, 600, false);
        KR_InitScene("SCENE");
        KR_CreateGroup("world", pWorld, nullptr);
    }

    void TearDown() override { KR_ExitScene(); }

    static KelmoMeshAsset* AddAsset(std::string_view name)
    {
        auto pAsset = std::make_unique<KelmoMeshAsset>();
        Asset_Init(*pAsset, name);
        pAsset->type = KELMO_ASSET_MESH;
        pAsset->pModel = std::make_unique<MeshModel>();
        pAsset->pfnFree = [](KelmoMeshAsset&) { return ++g_nModelsFreed, 0; };
        // Taken before the move, since the asset list owns the model afterwards and pAsset is
        // null.
        KelmoMeshAsset* pAdded = pAsset.get();
        Asset_Add(std::move(pAsset));
        return pAdded;
    }

    KelmoMeshObject* AddObject()
    {
        KelmoMeshObject* pObject = nullptr;
        KR_CreateMeshObject("object", pWorld, pObject);
        return pObject;
    }

    KelmoGroup* pWorld = nullptr;
};

TEST_F(Mesh, DetailFallsWithDistanceAndRisesWithZoom)
{
    KelmoCamera* pCamera = nullptr;
    KelmoViewport* pViewport = nullptr;
    KR_CreateCamera("camera", pCamera);
    KR_SetCameraPosition(pCamera, {10, 0, 0});
    KR_PointCameraAt(pCamera, {20, 0, 0});
    KR_CreateViewport("3D", pViewport);
    KR_SetViewportType(pViewport, VIEWPORT_3D);
    KR_SetViewportCamera(pViewport, pCamera);
    KelmoMeshObject* pObject = AddObject();
    // The limits are 40 and 120, and the 0 of the last slot stands for no limit, as 150 feet shows
    // FAR.
    KR_SetMeshObjectLod(pObject, 0, 40, AddAsset("NEAR"), nullptr);
    KR_SetMeshObjectLod(pObject, 1, 120, AddAsset("MIDDLE"), nullptr);
    KR_SetMeshObjectLod(pObject, 2, 0, AddAsset("FAR"), nullptr);

    const struct {
        // Half the angle brings 150 feet below the 120 limit, so MIDDLE is shown. An object behind
        // the camera, at -150, gets NEAR.
        float fDistance, fFovDegrees;
        const char* pszModel;
    } cases[] = {{39, 50, "NEAR"}, {41, 50, "MIDDLE"}, {150, 50, "FAR"}, {150, 25, "MIDDLE"}, {-150, 50, "NEAR"}};
    for (const auto& [fDistance, fFovDegrees, pszModel] : cases) {
        KR_SetCameraFov(pCamera, fFovDegrees * RADIANS_PER_DEGREE, 0.5f);
        KR_SetObjectPosition(pObject, {10 + fDistance, 0, 0});
        ASSERT_EQ(KR_RenderScene(), 0);
        EXPECT_EQ(pObject->pCurrentSlot->pAsset->name, pszModel) << fDistance << " ft at " << fFovDegrees;
    }
}

TEST_F(Mesh, AModelIsSharedByNameAndFreedWithItsLastUser)
{
    KelmoMeshAsset *pBall = AddAsset("BALL"), *pShared = nullptr;
    ASSERT_EQ(KR_CreateMeshAsset("Zov2u2\\Elsewhere/ball.v2.MOD", 0, pShared), 0);
    EXPECT_EQ(pShared, pBall);
    KelmoMeshObject* pObject = AddObject();
    // The slot adds a third reference to those of AddAsset and KR_CreateMeshAsset, and the two
    // destroy calls leave the slot's alone.
    KR_SetMeshObjectLod(pObject, 0, 0, pBall, nullptr);
    KR_DestroyMeshAsset(pBall);
    KR_DestroyMeshAsset(pShared);
    // Sets the model the slot already has. Letting go of the old one before taking the new would
    // free it here.
    KR_SetMeshObjectLod(pObject, 0, 0, pBall, nullptr);
    EXPECT_EQ(g_nModelsFreed, 0);

    KR_DestroyObject(pObject);
    EXPECT_EQ(g_nModelsFreed, 1);
    // With BALL gone the name no longer helps, no such file exists, and the old pointer must be
    // cleared.
    EXPECT_EQ(KR_CreateMeshAsset("nowhere\\ball.mod", 0, pShared), 1);
    EXPECT_EQ(pShared, nullptr);
}

TEST_F(Mesh, TheEndOfTheSceneFreesModelsWhateverTheirCount)
{
    // One model has a reference to spare, one has given up its own and one is also held by a slot.
    // Each must be freed exactly once, hence 3.
    Asset_AddRef(AddAsset("KEPT"));
    Asset_Release(AddAsset("DROPPED"));
    KR_SetMeshObjectLod(AddObject(), 3, 0, AddAsset("SHOWN"), nullptr);
    // TearDown ends the scene a second time, which must do no harm.
    KR_ExitScene();
    EXPECT_EQ(g_nModelsFreed, 3);
}

TEST_F(Mesh, FixupReachesEverySlotAndReportsAFailure)
{
    KelmoMeshObject* pObject = AddObject();
    KelmoMeshAsset* pFar = AddAsset("FAR");
    KR_SetMeshObjectLod(pObject, 0, 40, AddAsset("NEAR"), nullptr);
    // Slot 1 stays empty, so the fixup has to go past a gap to reach the failing model in slot 2.
    KR_SetMeshObjectLod(pObject, 2, 0, pFar, nullptr);
    EXPECT_EQ(KR_FixupScene(), 0);
    pFar->pfnFixup = [](KelmoMeshAsset&) { return 1; };
    EXPECT_EQ(KR_FixupScene(), 1);
}

TEST_F(Mesh, BadSlotsNodesAndFormatsAreRefused)
{
    KelmoMeshObject* pObject = AddObject();
    KelmoMeshAsset* pAsset = AddAsset("FIGURE");
    pAsset->pfnShowPart = [](KelmoMeshAsset&, MeshInstance*, std::string_view, bool) { return 0; };
    for (const int iSlot : {-1, MESH_SLOT_COUNT})
        EXPECT_EQ(KR_SetMeshObjectLod(pObject, iSlot, 0, pAsset, nullptr), 1);
    KR_SetMeshObjectLod(pObject, 1, 0, pAsset, nullptr);
    // Slot 1 is the filled one. Naming an empty slot fails, but MESH_ALL_SLOTS passes over the
    // empty ones and succeeds.
    for (const auto& [iSlot, iStatus] : {std::pair(-2, 1), {MESH_ALL_SLOTS, 0}, {0, 1}, {1, 0}, {2, 1}})
        EXPECT_EQ(KR_ShowMeshPart(pObject, iSlot, "cap", false), iStatus) << iSlot;
    EXPECT_EQ(KR_ReplaceMeshMaterial(pObject, MESH_ALL_SLOTS, "cap", "helmet"), 1);
    EXPECT_EQ(KR_ComputeMeshNormals(pObject), 1);
    EXPECT_EQ(KR_LoadMeshTexturePack(pAsset, "park.tex"), 1);
    // Nodes count from 0, so ANIM_NODE_COUNT is the first number past the end.
    EXPECT_EQ(KR_AttachObject(pObject, AddObject(), ANIM_NODE_COUNT), 1);
    EXPECT_EQ(KR_CreateMeshAssetFromMemory(Bytes_FromText("MODL"), "bat.obj", 0, pAsset), 1);
}

TEST_F(Mesh, APropHasOneHolderAndIsLetGoWhenEitherGoes)
{
    KelmoMeshObject *pBatter = AddObject(), *pOnDeck = AddObject(), *pBat = AddObject(), *pSpare = AddObject();
    KR_AttachObject(pBatter, pSpare, 9);
    // A holder has room for one prop, so taking the bat lets go of the spare.
    KR_AttachObject(pBatter, pBat, 9);
    EXPECT_FALSE(pSpare->pHolder || (pSpare->uFlags & OBJECT_HELD));

    KR_AttachObject(pOnDeck, pBat, 13);
    // The bat has moved to the other holder. Emptying the batter's hand must not take it from
    // there.
    KR_AttachObject(pBatter, nullptr, 0);
    EXPECT_TRUE(pBat->pHolder == pOnDeck && (pBat->uFlags & OBJECT_HELD));

    KR_DestroyMeshObject(pOnDeck);
    EXPECT_FALSE(pBat->pHolder || (pBat->uFlags & OBJECT_HELD));
    KR_AttachObject(pBatter, pBat, 9);
    // The prop goes first this time, and its holder must not keep a pointer to it.
    KR_DestroyMeshObject(pBat);
    EXPECT_EQ(pBatter->pHeld, nullptr);
}

TEST_F(Mesh, ProportionsThickenEachPartAndLeaveItsLengthAndPlace)
{
    BodyProportions body = {.fHead = 2,
                            .upperArm = {3, 30},
                            .forearmAndHand = {4, 40},
                            .thigh = {5, 50},
                            .shinAndFoot = {6, 60},
                            .aTrunk = {{7, 70}, {8, 80}, {9, 90}}};
    KR_SetMeshObjectProportions(AddObject(), &body);
    AnimState state;
    // No rotation, and a move of 100 along y in the last row. The move must come through unscaled.
    state.aNodeMatrices.fill({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 100, 0, 1}}});
    KR_ApplyBodyProportions(body, state);

    // The expected y factor of each node; 1 marks those left alone. Node 8 belongs to the forearm
    // and hand, {4, 40}, so (1, 1, 1) goes to (1, 104, 40), with x, the length, unchanged. The
    // head has a single factor, so its z is 2 and not 20.
    const float afY[ANIM_NODE_COUNT] = {7, 7, 8, 9, 1, 2, 1, 3, 4, 4, 1, 3, 4, 4, 5, 6, 6, 5, 6, 6};
    for (int i = 0; i < ANIM_NODE_COUNT; ++i) {
        const Vector3 vExpected = {1, 100 + afY[i], afY[i] > 2 ? afY[i] * 10 : afY[i]};
        EXPECT_EQ(MATH_TransformPoint({1, 1, 1}, state.aNodeMatrices[i]), vExpected) << "node " << i;
    }
}

} // namespace
