// Models go from the generator's writers through the real readers to the pixels of both devices.
#include "base/ByteWriter.h"
#include "base/File.h"
#include "datagen/formats/ModelWriter.h"
#include "datagen/formats/Skeleton.h"
#include "engine/AnimState.h"
#include "engine/Animation.h"
#include "engine/AssetKinds.h"
#include "engine/DeviceFixture.h"
#include "engine/Engine.h"
#include "engine/Hierarchy.h"
#include "engine/Material.h"
#include "engine/MeshAnim.h"
#include "engine/Scene.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/devices/HardwareDevice.h"
#include "engine/models/PolygonModel.h"
#include "engine/models/RigidModel.h"
#include "engine/models/Shadow.h"
#include "engine/models/SkinnedModel.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Given both to the bat's file and to the object that shows it. The two must agree for the bat to
// come out at its full length.
constexpr float BAT_SCALE = 0.09f;
// The sine and cosine of 45 degrees, which make a quarter turn when used as two parts of a
// rotation.
constexpr float HALF_ROOT_2 = 0.70710678f;

const NamedTexture TEXTURES[] = {{"red", Image(4, 4, 0xFFFF0000)},
                                 {"green", Image(4, 4, 0xFF00FF00)},
                                 {"blue", Image(4, 4, 0xFF0000FF)},
                                 {"yellow", Image(4, 4, 0xFFFFFF00)}};

/// Counter-clockwise from its front.
ModelPart Quad(const char* pszMaterial, const Vector3& vCorner, const Vector3& vRight, const Vector3& vUp)
{
    // The front is the side that vRight x vUp points to. A right of +z and an up of +x therefore
    // give a quad that faces up, and swapping the two gives one that faces down.
    return {.material = pszMaterial,
            .vertices = {{vCorner}, {vCorner + vRight}, {vCorner + vRight + vUp}, {vCorner + vUp}},
            .triangles = {{0, 1, 2}, {0, 2, 3}}};
}

/// Its front is +z.
ModelPart Limb(const char* pszMaterial, int iNode, float fBottom, float fHalfWidth, float fLength)
{
    // Centred on the joint's x, so the limb's place across the body follows the skeleton and not a
    // number in the test.
    const Vector3 vCorner = {SKELETON_JOINTS[iNode].x - fHalfWidth, fBottom, 0};
    ModelPart part = Quad(pszMaterial, vCorner, {2 * fHalfWidth, 0, 0}, {0, fLength, 0});
    // Ties the whole limb to one node, so it moves stiffly with it. A test that wants a blend
    // changes single vertices afterwards.
    for (ModelVertex& vertex : part.vertices)
        vertex.iNode = iNode;
    return part;
}

/// A red chest, a blue left arm and a green right one.
Bytes FigureFile()
{
    const ModelPart parts[] = {Limb("red", NODE_CHEST, 3, 0.4f, 2), Limb("blue", NODE_LEFT_UPPER_ARM, 3, 0.2f, 1.8f),
                               Limb("green", NODE_RIGHT_UPPER_ARM, 3, 0.2f, 1.8f)};
    return SkinnedModel_Write(parts, TEXTURES);
}

/// Flat, yellow and three feet long.
Bytes BatFile()
{
    ModelPart part = Quad("yellow", {-0.15f, 0, 0}, {0.3f, 0, 0}, {0, 3, 0});
    part.bTwoSided = true;
    // The writer is told the scale at which the bat will be drawn, so the three feet above are its
    // length in the scene.
    return RigidModel_Write({&part, 1}, {.fDrawnScale = BAT_SCALE, .textures = TEXTURES});
}

/// Two walls that cross at (10, 10), on green ground.
Bytes ParkFile()
{
    // Each wall lies partly in front of the other from any side, so no order of two whole walls is
    // right and they have to be split where they cross.
    ModelGroup groups[] = {
        {GROUP_GROUND, {Quad("green", {-200, 0, -200}, {0, 0, 400}, {400, 0, 0})}},
        {GROUP_SORTED,
         {Quad("red", {10, 0, 0}, {0, 0, 20}, {0, 8, 0}), Quad("blue", {0, 0, 10}, {20, 0, 0}, {0, 8, 0})}}};
    for (ModelPart& wall : groups[1].parts)
        wall.bTwoSided = true;
    return GroupedModel_Write(groups, TEXTURES);
}

/// Three faces on one triangle, stored as untextured, blue (1) and red (0); its last vertex is a part of its own.
Bytes PolygonFile()
{
    ByteWriter out;
    out.Append(Bytes_FromText("BMDL"));
    // Two parts, three vertices, three faces and two materials, matching what is written below. A
    // changed count needs its records changed as well.
    out.Write(std::array{2, 3, 3, 2});
    for (const auto& [vAt, iPart] : {std::pair{Vector3{4, 0, 0}, 0}, {{-4, 0, 0}, 0}, {{0, 6, 0}, 1}}) {
        out.Write(vAt);
        out.I32(iPart);
    }
    // All three faces belong to the first group, and the other two groups are empty.
    out.Write(std::array{3, 0, 0});
    // Stored in the opposite order to the one expected after reading, so that the sorting has
    // something to do.
    for (const int iMaterial : {-1, 1, 0})
        out.Write(TaggedFaceRecord{.aiVertices = {0, 1, 2}, .iMaterial = iMaterial});
    // One blank record of 52 bytes for each of the two parts.
    out.Zeros(2 * 52);
    // The names fill 32 bytes each and follow the numbering of the faces' materials. One has an
    // extension and a capital, the other neither.
    out.FixedText("Red.bmp", 32);
    out.FixedText("blue", 32);
    return out.bytes;
}

class Models : public DeviceFixture {
protected:
    // Builds the scene that all tests here share: a 3D view with a camera in front of the figure,
    // an empty group for the objects, and the skeleton that Add gives to each object.
    void Open(bool bHardware) override
    {
        // Returns at once if the world could not be opened, as the calls below need it.
        ASSERT_NO_FATAL_FAILURE(OpenGameWorld(bHardware));
        KR_SetGraphicsOption(GRAPHICS_PLAYER_SHADOWS, SHADOW_PROJECTED);
        KR_SetGraphicsOption(GRAPHICS_PLAYER_LIGHTING, 1);
        KR_CreateCamera("CAMERA", pCamera);
        KR_CreateViewport("VIEW", pView);
        KR_SetViewportType(pView, VIEWPORT_3D);
        KR_SetViewportCamera(pView, pCamera);
        KR_CreateGroup("WORLD", pWorld, nullptr);
        Look({0, 8, 20}, {0, 3, 0});
        // The hierarchy passes through a real file, so the reader is tested along with the writer.
        ASSERT_TRUE(FILE_WriteAll("man.hir", Skeleton_WriteHierarchy()));
        ASSERT_EQ(KR_CreateHier("man.hir", pHier), 0);
    }

    void Look(const Vector3& vFrom, const Vector3& vAt)
    {
        KR_SetCameraPosition(pCamera, vFrom);
        KR_PointCameraAt(pCamera, vAt);
    }

    /// Null when the file is refused.
    KelmoMeshObject* Add(const char* pszName, ByteSpan file)
    {
        KelmoMeshAsset* pAsset = nullptr;
        KelmoMeshObject* pObject = nullptr;
        // A result other than 0 means that the file was refused, and then no object is made.
        if (KR_CreateMeshAssetFromMemory(file, pszName, 0, pAsset))
            return nullptr;
        KR_CreateMeshObject(pszName, pWorld, pObject);
        KR_SetMeshObjectLod(pObject, 0, 0, pAsset, pHier);
        KR_CreateMeshObjectAnimState(pObject);
        // Gives back only the reference from the creation above. The object keeps the asset, whose
        // model the tests go on reading through aSlots.
        KR_DestroyMeshAsset(pAsset);
        return pObject;
    }

    void AddGround()
    {
        // Reaches from -9 to 19 along x, far enough to catch a shadow thrown to his left.
        const ModelPart ground = Quad("green", {-9, 0, -9}, {0, 0, 18}, {28, 0, 0});
        KelmoMeshObject* pGround = Add("ground.mod", RigidModel_Write({&ground, 1}, {PLACED_AS_PARK, 1, TEXTURES}));
        // Files placed as a park are stored turned, and this angle brings them back into the
        // world's axes.
        KR_RotateObject(pGround, 0, 0, 225 * RADIANS_PER_DEGREE);
        // Without depth, the ground cannot hide a shadow that lies in the same plane.
        KR_SetObjectRenderMode(pGround, DEPTH_MODE_OFF);
    }

    /// He faces +z and stands at the origin.
    KelmoMeshObject* AddFigure(AnimPose pose = {}, float fStepLeft = 0)
    {
        // Replaces any root in the given pose, so callers move him with fStepLeft. His left is +x,
        // because he faces +z.
        pose.vRoot = SKELETON_JOINTS[NODE_ROOT] + Vector3{fStepLeft, 0, 0};
        const AnimClip clip = {"pose", 100, {Skeleton_ToNodeAxes(pose)}, ANIM_FORM_SPLINES};
        KelmoAnim* pAnim = nullptr;
        // The writing stands first in the condition, so the animation is read only from a file
        // that was written in full.
        EXPECT_TRUE(FILE_WriteAll("man.lib", AnimLibrary_Write({&clip, 1})) && KR_CreateAnim("man.lib", pAnim) == 0);
        KelmoMeshObject* pFigure = Add("man.amd", FigureFile());
        KR_SetObjectOrientation(pFigure, {0, 0, 1}, {0, 1, 0});
        KR_SetMeshObjectAnim(pFigure, pAnim, 0, 0, 0);
        KR_SetObjectRendererParam(pFigure, 6);
        return pFigure;
    }

    // A failing KR_Fixup skips the drawing, and either failure fails the test.
    void Render() { EXPECT_EQ(KR_Fixup() || KR_RenderFrame(), 0); }

    // Projects with the camera as it stands now, so the picture is read at the right place only if
    // the camera has not moved since Render.
    std::uint32_t PixelAt(const Vector3& vWorld)
    {
        Vector3 vPixel;
        KR_ProjectPoint(pView, vWorld, vPixel);
        return DX_GetLastFrame().At(static_cast<int>(vPixel.x), static_cast<int>(vPixel.y));
    }

    /// The channels that are brighter than either device's background: "rg" is yellow.
    std::string HueAt(const Vector3& vWorld)
    {
        std::string hue;
        // Goes through red, green and blue at shifts 16, 8 and 0. The hardware's background has
        // blue at exactly 0x80, which is not above the limit, so an empty spot gives an empty text
        // on both devices.
        for (int i = 0; i < 3; ++i)
            hue += (PixelAt(vWorld) >> (16 - 8 * i) & 0xFF) > 0x80 ? std::string(1, "rgb"[i]) : "";
        return hue;
    }

    KelmoCamera* pCamera = nullptr;
    KelmoViewport* pView = nullptr;
    KelmoGroup* pWorld = nullptr;
    KelmoHier* pHier = nullptr;
};

using ModelsOnBothDevices = RunsOnBoth<Models>;
using ModelsOnHardware = RunsOnHardware<Models>;
using ModelsOnSoftware = RunsOnSoftware<Models>;

INSTANTIATE_TEST_SUITE_P(Models, ModelsOnBothDevices, testing::Bool(), DeviceName);

TEST_P(ModelsOnBothDevices, ParkLiesInWorldAxesAndIsClippedBehindTheCamera)
{
    // The green ground reaches far behind the camera at (-70, 60, -70) and has to be cut there.
    // The blue quad has its right along x and its up along z, so it faces down.
    const ModelPart parts[] = {Quad("green", {-300, 0, -300}, {0, 0, 600}, {600, 0, 0}),
                               Quad("red", {-6, 0, 84}, {0, 0, 12}, {12, 0, 0}),
                               Quad("blue", {84, 0, -6}, {12, 0, 0}, {0, 0, 12})};
    KelmoMeshObject* pPark = Add("park.mod", RigidModel_Write(parts, {PLACED_AS_PARK, 1, TEXTURES}));
    KR_RotateObject(pPark, 0, 0, 225 * RADIANS_PER_DEGREE);
    // With depth off, the parts cover one another in the order of the file, which puts red on top
    // of the green ground in the same plane.
    KR_SetObjectRenderMode(pPark, DEPTH_MODE_OFF);
    Look({-70, 60, -70}, {45, 0, 45});
    Render();
    EXPECT_EQ(HueAt({0, 0, 90}), "r");
    EXPECT_EQ(HueAt({90, 0, 0}), "g") << "this bag faces down";
    EXPECT_EQ(HueAt({0, 0, 0}), "g");

    int iRed = 0;
    KelmoMaterial* pYellow = nullptr;
    Asset_FindMaterialByPath("yellow", pYellow);
    // The name differs from the stored one in folder, case and extension, and must still find the
    // red material. Its index is needed for the second call, which runs only if the first returned
    // 0.
    ASSERT_EQ(KR_FindMeshMaterial(pPark, "art\\RED.bmp", iRed) || KR_SetMeshMaterial(pPark, iRed, pYellow), 0);
    Render();
    EXPECT_EQ(HueAt({0, 0, 90}), "rg");
}

TEST_P(ModelsOnBothDevices, MirroredFigureIsTheMirrorImageWithHisBat)
{
    // A step to his right, that arm straight out, and the bat upright in its hand.
    AnimPose pose;
    pose.aRotations[NODE_RIGHT_UPPER_ARM] = {0, 0, -HALF_ROOT_2, HALF_ROOT_2};
    pose.prop = {0, 0, HALF_ROOT_2, HALF_ROOT_2};
    KelmoMeshObject* pFigure = AddFigure(pose, -1);
    KelmoMeshObject* pBat = Add("bat.mod", BatFile());
    KR_SetObjectScale(pBat, BAT_SCALE);
    KR_ComputeMeshNormals(pBat);

    // The first round mirrors him: he stands at +1 instead of -1, and his blue left arm is raised
    // in place of the green one. The bat goes to the matching hand, so both rounds check the same
    // spots with the sign of x reversed.
    for (const auto& [fSide, iHand, pszRaised, pszHanging] :
         {std::tuple{1.0f, NODE_LEFT_HAND, "b", "g"}, {-1.0f, NODE_RIGHT_HAND, "g", "b"}}) {
        KR_SetObjectAppearance(pFigure, fSide > 0);
        KR_AttachObject(pFigure, pBat, iHand);
        Render();
        EXPECT_EQ(HueAt({fSide, 4, 0}), "r");
        EXPECT_EQ(HueAt({fSide * 3.0f, 4.8f, 0}), pszRaised);
        // The shoulders are 0.68 from his middle, so the hanging arm is at 1 - 0.68 = 0.32. The
        // spot at 1.68 is where the other arm would hang and must be empty now that it is raised.
        EXPECT_EQ(HueAt({fSide * 0.32f, 3.5f, 0}), pszHanging);
        EXPECT_EQ(HueAt({fSide * 1.68f, 3.5f, 0}), "");
        // The bat stands three feet up from the hand at about 4.8, so 7.6 is still on it and 8.1
        // is past its end.
        EXPECT_EQ(HueAt({fSide * 3.76f, 7.6f, 0}), "rg");
        EXPECT_EQ(HueAt({fSide * 3.76f, 8.1f, 0}), "");
    }
    // Hiding the figure must also hide what he holds. The last round left the bat at the negative
    // side.
    KR_SetObjectVisible(pFigure, false);
    Render();
    EXPECT_EQ(HueAt({-3.76f, 7.6f, 0}), "");
}

TEST_P(ModelsOnBothDevices, PartsAreReplacedAndHiddenForOneFigureOnly)
{
    KelmoMeshObject* pChanged = AddFigure();
    // A second figure from the same file, four feet to the side, which must keep the original
    // parts.
    KR_SetObjectPosition(AddFigure(), {4, 0, 0});
    // A new material that cannot be found is an error, but an old one that the mesh does not use
    // is simply nothing to replace.
    EXPECT_EQ(KR_ReplaceMeshMaterial(pChanged, 0, "red", "unknown"), 1);
    EXPECT_EQ(KR_ReplaceMeshMaterial(pChanged, 0, "unknown", "yellow"), 0);
    KR_ReplaceMeshMaterial(pChanged, 0, "red", "art/yellow.tga");
    KR_ShowMeshPart(pChanged, 0, "blue", false);
    Render();
    // The chest has turned yellow and the left arm at 0.68 is gone, while the other figure still
    // shows red and blue.
    EXPECT_EQ(HueAt({0, 4, 0}) + "," + HueAt({0.68f, 4, 0}), "rg,");
    EXPECT_EQ(HueAt({4, 4, 0}) + "," + HueAt({4.68f, 4, 0}), "r,b");

    KelmoMaterial* pYellow = nullptr;
    Asset_FindMaterialByPath("yellow", pYellow);
    // The replaced part holds a reference of its own, which must go back when the object is
    // destroyed.
    EXPECT_EQ(pYellow->nReferences, 2);
    KR_DestroyMeshObject(pChanged);
    EXPECT_EQ(pYellow->nReferences, 1);
}

TEST_P(ModelsOnBothDevices, FigureIsCulledOutOfViewButNotInACloseUp)
{
    KelmoMeshObject* pFigure = AddFigure();
    // The first camera stands four feet in front of him, so parts of him may pass out of the
    // picture without hiding the rest. The second looks past him from 30 feet to the side, and the
    // third has him behind it.
    const struct {
        Vector3 vFrom, vAt;
        bool bCulled;
    } cases[] = {{{0, 4, 4}, {0, 4, 0}, false}, {{30, 4, 20}, {30, 4, 0}, true}, {{0, 4, 20}, {0, 4, 40}, true}};
    for (const auto& [vFrom, vAt, bCulled] : cases) {
        Look(vFrom, vAt);
        Render();
        EXPECT_EQ((pFigure->uFlags & OBJECT_CULLED) != 0, bCulled) << vFrom.x << " " << vFrom.z;
    }
}

TEST_P(ModelsOnBothDevices, ShadowFollowsItsMode)
{
    AddGround();
    KR_SetObjectShadow(AddFigure(), true);
    // The ground is pure green, so its green channel tells light from shadow whatever the
    // background.
    const auto isShaded = [&](const Vector3& vGround) { return (PixelAt(vGround) >> 8 & 0xFF) < 0xC0; };
    for (const ShadowMode mode : {SHADOW_NONE, SHADOW_BLOB, SHADOW_PROJECTED}) {
        KR_SetGraphicsOption(GRAPHICS_PLAYER_SHADOWS, mode);
        Render();
        // Only the hardware draws projected shadows, and the software device shows the blob in
        // that mode too. The first spot lies well to his left, where only a projected shadow
        // reaches, and the second is beside his feet under the blob.
        const bool bProjected = mode == SHADOW_PROJECTED && GetParam();
        EXPECT_EQ(isShaded({4.3f, 0, 0}), bProjected) << mode;
        EXPECT_EQ(isShaded({-0.7f, 0, 0.3f}), mode != SHADOW_NONE && !bProjected) << mode;
    }
}

TEST_F(ModelsOnHardware, LightShadesFiguresAndLitProps)
{
    // Facing -x he takes 2.5 / 3.208 of the light, and the prop 3.1 / 3.604 of its own.
    KR_SetObjectOrientation(AddFigure(), {-1, 0, 0}, {0, 1, 0});
    // Its right runs along z and its up along y, so it faces -x, towards the camera and the same
    // way as the figure.
    const ModelPart sign = Quad("red", {0, 0, 3}, {0, 0, 2}, {0, 2, 0});
    KelmoMeshObject* pSign = Add("sign.mod", RigidModel_Write({&sign, 1}, {PLACED_AS_SKY}));
    // The sign needs normals before light can shade it.
    KR_ComputeMeshNormals(pSign);
    Look({-20, 4, 0}, {0, 4, 0});
    Render();
    // The base is 130, and the light adds its share of the remaining 125: 2.5 / 3.208 of that is
    // 97, and 3.1 / 3.604 is 107.
    EXPECT_EQ(PixelAt({0, 4, 0}), (130u + 97) << 16);
    EXPECT_EQ(PixelAt({0, 1, 4}), (130u + 107) << 16);

    // Each is switched off in its own way, the figure by the option for all players and the sign
    // by its own flags. Both then show the texture's full red.
    KR_SetGraphicsOption(GRAPHICS_PLAYER_LIGHTING, 0);
    KR_SetObjectLightFlags(pSign, false, false);
    Render();
    EXPECT_EQ(PixelAt({0, 4, 0}), 0xFF0000u);
    EXPECT_EQ(PixelAt({0, 1, 4}), 0xFF0000u);
}

TEST_F(ModelsOnHardware, VertexLiesBetweenItsTwoNodesByWeight)
{
    // Without width, the limb's lower corner lies exactly at (0.68, 3.8), one foot below the
    // shoulder.
    ModelPart part = Limb("red", NODE_LEFT_UPPER_ARM, 3.8f, 0, 1);
    part.vertices[0].iSecondNode = NODE_CHEST;
    part.vertices[0].fSecondWeight = 0.25f;
    KelmoMeshAsset* pAsset = nullptr;
    // Made first under the name that AddFigure uses, so the figure takes this mesh and the test
    // can look into its buffer.
    KR_CreateMeshAssetFromMemory(SkinnedModel_Write({&part, 1}), "man.amd", 0, pAsset);
    AnimPose pose;
    pose.aRotations[NODE_LEFT_UPPER_ARM] = {0, 0, HALF_ROOT_2, HALF_ROOT_2};
    AddFigure(pose);
    Render();
    // Reads the vertex as Render left it in the buffer. The arm's turn carries it to (1.68, 4.8)
    // and the chest keeps it at (0.68, 3.8). Three quarters of the way between them is (1.43,
    // 4.55).
    const DeviceVertex elbow = KelmoDevD3D_LockVertexBuffer(static_cast<AmdModel&>(*pAsset->pModel).iVertexBuffer)[0];
    EXPECT_LT(MATH_Distance({elbow.x, elbow.y, elbow.z}, {0.68f + 0.75f, 3.8f + 0.75f, 0}), 0.01f);
}

TEST_F(ModelsOnSoftware, BuildScalesAFigureByTheDetailOption)
{
    KelmoMeshObject* pFigure = AddFigure({}, 2);
    pFigure->pAnimState->iValueA = 1;
    BodyProportions body = {.fOverallScale = 1.1f, .fArmLength = 2.0f};
    KR_SetMeshObjectProportions(pFigure, &body);
    // Detail 0 ignores the proportions. Detail 1 multiplies all by 1.1, so 0.68 becomes 0.748 and
    // 2.92 becomes 3.212. Detail 2 also doubles the arm: from the shoulder at 4.8 it reaches down
    // 2 * 1.88 to 1.04, and times 1.1 that is 1.144.
    for (const auto& [iDetail, fX, fY] : {std::tuple{0, 0.68f, 2.92f}, {1, 0.748f, 3.212f}, {2, 0.748f, 1.144f}}) {
        KR_SetGraphicsOption(GRAPHICS_BODY_SHAPE, iDetail);
        Render();
        // The origin of the hand's node, carried through its matrix, is the wrist.
        const Vector3 vWrist = MATH_TransformPoint({}, pFigure->pAnimState->aNodeMatrices[NODE_LEFT_HAND]);
        EXPECT_LT(MATH_Distance(vWrist, {fX, fY, 0}), 0.01f) << iDetail;
    }
}

TEST_F(ModelsOnSoftware, CrossingWallsHideEachOtherRightlyFromEverySide)
{
    KelmoMeshObject* pPark = Add("park.std", ParkFile());
    ASSERT_TRUE(FILE_WriteAll("park.tex", TexturePack_Write(TEXTURES)));
    // The textures come from a pack in a file of its own, loaded into the asset after the model
    // was read.
    ASSERT_EQ(KR_LoadMeshTexturePack(pPark->aSlots[0].pAsset, "park.tex"), 0);
    // Depth is off, so only the order in which the pieces are drawn decides what hides what.
    KR_SetObjectRenderMode(pPark, DEPTH_MODE_OFF);
    // Looks at the crossing from all four corners. The checked spots are on the near half of each
    // wall, three feet before the crossing, and on the ground between them; a piece drawn in the
    // wrong order would cover one of these.
    for (const auto& [x, z] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}}) {
        Look({10 + 30 * x, 5, 10 + 30 * z}, {10, 4, 10});
        Render();
        EXPECT_EQ(HueAt({10, 4, 10 + 3 * z}), "r") << x << " " << z;
        EXPECT_EQ(HueAt({10 + 3 * x, 4, 10}), "b") << x << " " << z;
        EXPECT_EQ(HueAt({10 + 8 * x, 0, 10 + 8 * z}), "g") << x << " " << z;
    }
}

TEST_P(ModelsOnBothDevices, PolygonModelIsSortedByMaterialAndDrawnBySoftwareOnly)
{
    // The model names its texture "Red.bmp", so a material from a file of that name has to exist
    // before the model is read.
    ASSERT_TRUE(FILE_WriteAll("red.bmp", Image_WriteBmp(TEXTURES[0].image)));
    KR_CreateMaterialFromFile("red.bmp");
    KelmoMeshObject* pObject = Add("sign.mdl", PolygonFile());
    // The faces were stored with the materials -1, 1 and 0. After reading, the untextured one
    // comes last.
    const MdlGroup& group = static_cast<MdlModel&>(*pObject->aSlots[0].pAsset->pModel).groups[0];
    EXPECT_EQ((std::array{group.faces[0].iMaterial, group.faces[1].iMaterial, group.faces[2].iMaterial}),
              (std::array{0, 1, -1}));
    // The stored corners belong to the parts 0, 0 and 1, and reading has moved the last corner to
    // the front. Each corner's part must move with it.
    EXPECT_EQ(group.faces[0].aiParts, (std::array{1, 0, 0}));
    Look({-20, 3, -20}, {0, 3, 0});
    Render();
    EXPECT_EQ(HueAt({0, 2, 0}), GetParam() ? "" : "r");
}

TEST_F(ModelsOnSoftware, PolygonModelsWithoutNamesAreReadAndDrawn)
{
    Look({-20, 3, -20}, {0, 3, 0});
    // The tag decides the layout: with it come tagged face records and 52 bytes for the part, and
    // without any tag the counts stand first and the plain face records end the file.
    for (const std::string_view tag : {"AMDL", ""}) {
        ByteWriter out;
        out.Append(Bytes_FromText(tag));
        out.Write(std::array{1, 3, 1});
        // Three vertices of four words. The last word is the vertex's part, and a zero float has
        // the same bytes as the integer 0.
        out.Write(std::array<float, 12>{4, 0, 0, 0, -4, 0, 0, 0, 0, 6, 0, 0});
        out.Write(std::array{1, 0, 0});
        if (tag.empty()) {
            out.Write(PlainFaceRecord{.aiVertices = {0, 1, 2}, .uFlags = FACE_UNTEXTURED});
        } else {
            out.Write(TaggedFaceRecord{.aiVertices = {0, 1, 2}, .uFlags = FACE_UNTEXTURED});
            out.Zeros(52);
        }
        KelmoMeshObject* pObject = Add("sign.mdl", out.bytes);
        Render();
        EXPECT_EQ(HueAt({0, 2, 0}), "gb") << tag;
        // Frees the name, as the next file is added under the same one and must be read anew.
        KR_DestroyMeshObject(pObject);
    }
}

TEST_F(ModelsOnSoftware, StoredAxesAndWindingAreConverted)
{
    ByteWriter out;
    out.Append(Bytes_FromText("MODL"));
    // The size of the whole file: its own 8 bytes, a vertex chunk of 12 + 84 and a face chunk of
    // 12 + 6, which makes 122. Each chunk's size below counts its own 12-byte header.
    out.U32(8 + 12 + 3 * 28 + 12 + 6);
    out.Append(Bytes_FromText("VERT"));
    out.Write(std::array{12 + 3 * 28, 3});
    for (int i = 0; i < 3; ++i)
        out.Write(std::array<float, 7>{1, 2, 3});
    out.Append(Bytes_FromText("FACE"));
    out.Write(std::array{12 + 6, 1});
    out.Write(ModelFace{0, 1, 2});
    const auto& model = static_cast<ModModel&>(*Add("a.mod", out.bytes)->aSlots[0].pAsset->pModel);
    // The stored (1, 2, 3) becomes (1, 3, -2): the old z is the new height, and the old y is
    // turned round to become the depth. The face's last two corners change places.
    EXPECT_EQ((Vector3{model.vertices[0].x, model.vertices[0].y, model.vertices[0].z}), (Vector3{1, 3, -2}));
    EXPECT_EQ(model.faces[0], (ModelFace{0, 2, 1}));

    // Byte 12 follows the file's 8 bytes and the tag "VERT", so this clears the size of the first
    // chunk. A reader that went on by this size would stay where it is.
    out.Patch(12, 0);
    EXPECT_FALSE(Add("b.mod", out.bytes)) << "a chunk of no size";
}

TEST_F(ModelsOnSoftware, TreeThatLinksBackIsRefused)
{
    Bytes file = ParkFile();
    // The start of the last node record is set to zero, which links it back to the first node. A
    // walk through such a tree would not end.
    std::fill_n(file.end() - sizeof(BspNodeRecord), 4, 0);
    EXPECT_FALSE(Add("park.std", file));
}

TEST_F(ModelsOnSoftware, DamagedFilesAreRefusedOrDrawnSafely)
{
    const std::pair<const char*, Bytes> files[] = {
        {"a.amd", FigureFile()}, {"a.mod", BatFile()}, {"a.std", ParkFile()}, {"a.mdl", PolygonFile()}};
    // A fixed seed, so the damage is the same on every run.
    std::mt19937 dice(7);
    for (const auto& [pszName, whole] : files) {
        for (int iTry = 0; iTry < 2000; ++iTry) {
            Bytes file = whole;
            // Every fourth file is cut to less than its full length and must be refused. The
            // others keep their length but have up to eight bytes changed, and these may be
            // accepted.
            const bool bCut = iTry % 4 == 0;
            if (bCut)
                file.resize(dice() % file.size());
            for (int i = 0; !bCut && i < 8; ++i) {
                const std::size_t at = dice() % file.size();
                file[at] = static_cast<std::uint8_t>(dice());
            }
            KelmoMeshObject* pObject = Add(pszName, file);
            EXPECT_FALSE(bCut && pObject) << pszName << " " << file.size();
            // Only some of the accepted files are drawn, which keeps the thousands of tries short.
            if (pObject && iTry % 10 == 1)
                Render();
            KR_DestroyMeshObject(pObject);
        }
        // After all the tries the whole file must still load. If refused files kept their buffers,
        // there would be none left for it.
        KelmoMeshObject* pSound = Add(pszName, whole);
        EXPECT_TRUE(pSound) << "buffers were not given back by " << pszName;
        KR_DestroyMeshObject(pSound);
    }
}

} // namespace
