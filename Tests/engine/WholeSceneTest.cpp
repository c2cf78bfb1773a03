// One scene with every kind of object goes from the generator's writers, through files, to both devices.
// Set VN2002_SHOTS to a folder to keep its pictures.
#include "base/File.h"
#include "datagen/formats/AssetLibraryWriter.h"
#include "datagen/formats/FontWriter.h"
#include "datagen/formats/ModelWriter.h"
#include "datagen/formats/Skeleton.h"
#include "engine/Animation.h"
#include "engine/AssetLibrary.h"
#include "engine/Billboard.h"
#include "engine/DeviceFixture.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Hierarchy.h"
#include "engine/LightTrail.h"
#include "engine/Line.h"
#include "engine/Mesh.h"
#include "engine/MeshAnim.h"
#include "engine/Rain.h"
#include "engine/Scene.h"
#include "engine/TextObject.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/models/Shadow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <malloc.h>

namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;
constexpr std::uint32_t RED = 0xFF0000, BLUE = 0x0000FF, YELLOW = 0xFFFF00, WHITE = 0xFFFFFF, CYAN = 0x00FFFF;
constexpr std::uint32_t LIGHT_GRASS = 0x00F000, DARK_GRASS = 0x00A000;
// What each device shows where nothing is drawn. Neither value has red in it, which HasRedNear
// relies on.
constexpr std::uint32_t HARDWARE_SKY = 0x000080, SOFTWARE_SKY = 0;

// Given both to the writer of the bat's file and to the object that shows it, and the two must
// agree. The bat then stands 3 feet high as modelled; scaled by the object alone it would be 0.27,
// and the check at height 7 would miss it.
constexpr float BAT_SCALE = 0.09f;
// A multiple of the 40 ms step in Play, so that its last step falls exactly on the end of the
// motion.
constexpr int SWING_MS = 200;
constexpr Vector3 FIRST_BASE = {0, 0, 90};
constexpr Vector3 SPARK = {12, 9, -6};
constexpr Vector3 LINE_POINTS[] = {{-8, 1, 2}, {-8, 1, 12}, {-8, 5, 12}};

/// Counter-clockwise from its front, and covered once by the texture.
void AddQuad(ModelPart& part, const Vector3& vCorner, const Vector3& vRight, const Vector3& vUp)
{
    // Indices start after the vertices already there, so one part can collect many quads.
    const int i = static_cast<int>(part.vertices.size());
    part.vertices.insert(
        part.vertices.end(),
        {{vCorner, 0, 0}, {vCorner + vRight, 1, 0}, {vCorner + vRight + vUp, 1, 1}, {vCorner + vUp, 0, 1}});
    part.triangles.insert(part.triangles.end(), {{i, i + 1, i + 2}, {i, i + 2, i + 3}});
}

ModelPart Pillar(const char* pszMaterial, const Vector3& vFoot, float fHalfWidth, float fHeight, int iNode = 0)
{
    const Vector3 x = {2 * fHalfWidth, 0, 0}, y = {0, fHeight, 0}, z = {0, 0, 2 * fHalfWidth};
    const Vector3 vLow = vFoot - (x + z) / 2.0f;
    ModelPart part = {.material = pszMaterial};
    // Each turn of the three axes keeps a x b pointing along c. The face at vLow + c therefore
    // looks outward, and swapping a and b turns the opposite face outward too. This makes 6 quads
    // with 24 vertices.
    for (const auto& [a, b, c] : {std::array{x, y, z}, {y, z, x}, {z, x, y}}) {
        AddQuad(part, vLow + c, a, b);
        AddQuad(part, vLow, b, a);
    }
    for (ModelVertex& vertex : part.vertices)
        vertex.iNode = iNode;
    return part;
}

/// Mown in squares of two feet; the one at the origin is light.
Bytes GroundFile()
{
    NamedTexture grass = {"grass", Image(32, 32)};
    // A tile of 32 pixels covers 4 feet, so 16 pixels are one square. A pixel is light when its
    // column and row lie in the same half of the tile.
    for (int i = 0; i < 32 * 32; ++i)
        grass.image.pixels[i] = OPAQUE | ((i % 32 < 16) == (i / 32 < 16) ? LIGHT_GRASS : DARK_GRASS);
    ModelPart ground = {.material = "grass"};
    for (float x = -20; x < 100; x += 4) {
        for (float z = -20; z < 100; z += 4)
            AddQuad(ground, {x, 0, z}, {0, 0, 4}, {4, 0, 0});
    }
    // Written as a park because AddModels turns the ground to 225 degrees, a quarter turn from the
    // 315 at which a model keeps the world's axes. The two belong together: a change to one alone
    // swaps the light and dark squares that the tests look up.
    return RigidModel_Write({&ground, 1}, {PLACED_AS_PARK, 1, {&grass, 1}});
}

Bytes FigureFile()
{
    // The box is placed where the bone is at rest, at its joint's x, and every vertex follows that
    // one node, so limbs move as stiff pieces.
    const auto bone = [](const char* pszMaterial, int iNode, float fBottom, float fHalfWidth, float fLength) {
        return Pillar(pszMaterial, {SKELETON_JOINTS[iNode].x, fBottom, 0}, fHalfWidth, fLength, iNode);
    };
    const ModelPart parts[] = {bone("red", NODE_CHEST, 3, 0.45f, 2),
                               bone("white", NODE_HEAD, 5.2f, 0.35f, 0.8f),
                               bone("blue", NODE_LEFT_UPPER_ARM, 3, 0.2f, 1.8f),
                               bone("blue", NODE_RIGHT_UPPER_ARM, 3, 0.2f, 1.8f),
                               bone("white", NODE_LEFT_THIGH, 0, 0.2f, 3),
                               bone("white", NODE_RIGHT_THIGH, 0, 0.2f, 3)};
    return SkinnedModel_Write(parts);
}

/// He raises his right arm straight out, and keeps the bat upright.
Bytes MotionFile()
{
    AnimClip clip = {"raise", SWING_MS, {}, ANIM_FORM_SPLINES};
    for (int i = 0; i <= 8; ++i) {
        // A quaternion holds half the angle. The last pose has i = 8, a half angle of 45 degrees
        // and thus an arm turned by 90, from hanging down to pointing along -x.
        const float fHalfAngle = static_cast<float>(i) * MATH_PI / 32;
        AnimPose pose;
        pose.vRoot = SKELETON_JOINTS[NODE_ROOT];
        pose.aRotations[NODE_RIGHT_UPPER_ARM] = {0, 0, -std::sin(fHalfAngle), std::cos(fHalfAngle)};
        // The opposite turn of the arm's, which cancels it for the bat in the hand.
        pose.prop = {0, 0, std::sin(fHalfAngle), std::cos(fHalfAngle)};
        clip.poses.push_back(Skeleton_ToNodeAxes(pose));
    }
    return AnimLibrary_Write({&clip, 1});
}

void WriteArt()
{
    const auto plain = [](std::uint32_t uColor) { return Image(16, 16, OPAQUE | uColor); };
    const ModelPart bag = Pillar("white", {}, 2, 2), bat = Pillar("yellow", {}, 0.15f, 3);
    // The models name their materials without an extension, and the plain images are spread over
    // three ways of writing them.
    const LibraryFile files[] = {{"red.bmp", Image_WriteBmp(plain(RED))},
                                 {"blue.tga", Image_WriteTga(plain(BLUE))},
                                 {"yellow.tga", Image_WriteTga24(plain(YELLOW))},
                                 {"white.bmp", Image_WriteBmp(plain(WHITE))},
                                 {"ground.mod", GroundFile()},
                                 {"bag.mod", RigidModel_Write({&bag, 1})},
                                 {"bat.mod", RigidModel_Write({&bat, 1}, {.fDrawnScale = BAT_SCALE})},
                                 {"man.amd", FigureFile()}};
    Image letter = plain(CYAN);
    // Clears 12 by 12 pixels from column 4 and row 0, which leaves an L: a stem 4 wide and a foot
    // 4 high. Zero also clears the alpha, so the panel behind can show.
    for (int i = 0; i < 12 * 12; ++i)
        letter.At(4 + i % 12, i / 12) = 0;
    const FontFiles font = Font_Write({'L', 18, 4, 8, {letter}});
    ASSERT_TRUE(FILE_WriteAll("scene.alb", AssetLibrary_Write(files)) && FILE_WriteAll("man.lib", MotionFile()) &&
                FILE_WriteAll("man.hir", Skeleton_WriteHierarchy()) && FILE_WriteAll("sign.fnt", font.table) &&
                FILE_WriteAll("sign.bmp", font.page));
}

bool AreAlike(std::uint32_t uFirst, std::uint32_t uSecond)
{
    const auto differ = [&](int iShift) {
        // Up to 24 steps of difference in a channel pass. The top byte is never compared, so alpha
        // doesn't matter.
        return std::abs(static_cast<int>(uFirst >> iShift & 0xFF) - static_cast<int>(uSecond >> iShift & 0xFF)) > 24;
    };
    return !differ(0) && !differ(8) && !differ(16);
}

/// Its own tests build their worlds; those on both devices find theirs built.
class WholeScene : public DeviceFixture {
protected:
    void SetUp() override { Start(); }

    void Open(bool bHardware) override
    {
        // A failed ASSERT leaves only the function it stands in, so without this wrapper Build
        // would run on an engine that didn't start.
        ASSERT_NO_FATAL_FAILURE(Start());
        Build(bHardware);
    }

    void Start()
    {
        WriteArt();
        ASSERT_EQ(KR_InitApp(), 0);
    }

    /// As the game does it: the world is loaded while the menus' display is open.
    void Build(bool bHardware)
    {
        // The chain stops at the first call that returns something other than 0, so the order of
        // the calls is also the order they depend on.
        ASSERT_EQ(KR_ConfigurePC(bHardware ? DX_MODE_DIRECT3D : 0, 800, 600, 800, 600) ||
                      KR_SetDisplayMode(DISPLAY_2D) || KR_InitGameWorld() || Asset_LoadLibrary("scene.alb"),
                  0);
        // The order matters: the effects need the viewport from AddViews and the bat from
        // AddModels.
        AddViews();
        AddModels();
        AddEffects();
        AddPanels();
        ASSERT_EQ(KR_SetDisplayMode(DISPLAY_3D) || KR_Fixup(), 0);
    }

    /// Plays the motion in steps of the game, and keeps the last picture.
    void Play()
    {
        // Six steps, from 0 to 200 ms. The spark starts 10 feet out along z, comes 2 feet nearer
        // each step and ends exactly at SPARK, where the tests look for it.
        for (int iMs = 0; iMs <= SWING_MS; iMs += 40) {
            KR_SetAnimFrame(pFigure, iMs);
            KR_SetObjectPosition(pSpark, SPARK + Vector3{0, 0, static_cast<float>(SWING_MS - iMs) / 20});
            Render();
            KR_SampleLightTrail(pSweep);
            KR_SampleLightTrail(pFlight);
        }
        // The trails are sampled after each picture, so their last samples show only in this extra
        // one.
        Render();
    }

    void Render()
    {
        EXPECT_EQ(KR_RenderFrame(), 0);
        picture = DX_GetLastFrame();
    }

    static void Keep(const std::string& name)
    {
        if (const char* pszFolder = std::getenv("VN2002_SHOTS"))
            DX_SaveLastFrame(pszFolder + ("/scene-" + name + ".png"));
    }

    std::uint32_t PixelAt(const Vector3& vWorld, int dx = 0, int dy = 0)
    {
        Vector3 vPixel;
        // The point must project inside the picture, as the pixel is used without a check of its
        // range.
        KR_ProjectPoint(pView, vWorld, vPixel);
        return picture.At(static_cast<int>(vPixel.x) + dx, static_cast<int>(vPixel.y) + dy);
    }

    /// The colour without its shading.
    std::uint32_t HueAt(const Vector3& vWorld)
    {
        // Each channel becomes full if it is above 0x80 and zero if not: 0xB01010 counts as RED. A
        // surface shaded to half or less loses its hue and reads as black.
        std::uint32_t uHue = 0;
        for (const std::uint32_t uChannel : {0xFF0000u, 0x00FF00u, 0x0000FFu})
            uHue |= (PixelAt(vWorld) & uChannel) > (0x808080 & uChannel) ? uChannel : 0;
        return uHue;
    }

    /// Neither grass nor sky has any red, and thin things may miss a point by a pixel.
    bool HasRedNear(const Vector3& vWorld)
    {
        std::uint32_t uSeen = 0;
        // Gathers the 3 by 3 pixels around the point, with offsets from -1 to 1 both ways.
        for (int i = 0; i < 9; ++i)
            uSeen |= PixelAt(vWorld, i % 3 - 1, i / 3 - 1);
        return uSeen & RED;
    }

    KelmoViewport* pView = nullptr;
    KelmoGroup *pWorld = nullptr, *pEffects = nullptr;
    KelmoMeshObject *pFigure = nullptr, *pBat = nullptr;
    KelmoBillboardObject* pSpark = nullptr;
    KelmoLightTrailObject *pSweep = nullptr, *pFlight = nullptr;
    FramePicture picture;

private:
    void AddViews()
    {
        constexpr float WIDE_VIEW = 82 * RADIANS_PER_DEGREE;
        KelmoCamera* pCamera = nullptr;
        KelmoViewport* pOverlay = nullptr;
        KR_CreateCamera("CAMERA", pCamera);
        KR_SetCameraFov(pCamera, WIDE_VIEW, Scene_VerticalFov(WIDE_VIEW));
        KR_SetCameraPosition(pCamera, {-14, 10, -14});
        KR_PointCameraAt(pCamera, {8, 4, 8});
        KR_CreateViewport("VIEW", pView);
        KR_SetViewportType(pView, VIEWPORT_3D);
        KR_SetViewportCamera(pView, pCamera);
        KR_CreateViewport("OVERLAY", pOverlay);
    }

    KelmoMeshObject* AddModel(const char* pszPath, KelmoHier* pHier = nullptr)
    {
        KelmoMeshAsset* pAsset = nullptr;
        KelmoMeshObject* pObject = nullptr;
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns one.
        EXPECT_EQ(KR_CreateMeshAsset(pszPath, 0, pAsset) || KR_CreateMeshObject(pszPath, pWorld, pObject) ||
                      KR_SetMeshObjectLod(pObject, 0, 0, pAsset, pHier),
                  0);
        return pObject;
    }

    void AddModels()
    {
        KR_CreateGroup("WORLD", pWorld, nullptr);
        KelmoMeshObject* pGround = AddModel("ground.mod");
        KR_RotateObject(pGround, 0, 0, 225 * RADIANS_PER_DEGREE);
        // The ground is added before the other models, and objects with equal sort keys are drawn
        // in the order they were added, so what stands on it is painted over it.
        KR_SetObjectRenderMode(pGround, DEPTH_MODE_OFF);
        KR_SetObjectPosition(AddModel("bag.mod"), FIRST_BASE);

        KelmoHier* pHier = nullptr;
        KelmoAnim* pAnim = nullptr;
        ASSERT_EQ(KR_CreateHier("man.hir", pHier) || KR_CreateAnim("man.lib", pAnim), 0);
        pFigure = AddModel("man.amd", pHier);
        KR_CreateMeshObjectAnimState(pFigure);
        KR_SetMeshObjectAnim(pFigure, pAnim, 0, 0, 0);
        // Facing z with y up leaves the model's axes as the world's, so the tests can use the
        // figure's own coordinates as world points.
        KR_SetObjectOrientation(pFigure, {0, 0, 1}, {0, 1, 0});
        KR_SetObjectRendererParam(pFigure, 6);
        KR_SetObjectShadow(pFigure, true);

        pBat = AddModel("bat.mod");
        KR_SetObjectScale(pBat, BAT_SCALE);
        KR_SetObjectShadow(pBat, true);
        KR_AttachObject(pFigure, pBat, NODE_RIGHT_HAND);
    }

    void AddEffects()
    {
        KR_CreateGroup("EFFECTS", pEffects, nullptr);
        KelmoLineObject* pLine = nullptr;
        KR_CreateLine(LINE_POINTS, nullptr, true, pEffects, true, pLine);

        KR_CreateBillboardObject("SPARK", pEffects, pSpark);
        KR_SetBillboardImage(pSpark, "red.bmp");
        KR_SetSpriteSize(pSpark, 1, 1);
        KR_SetBillboardAlpha(pSpark, 1);
        KR_SetBillboardCamera(pView);

        KR_CreateLightTrailObject("FLIGHT", pEffects, TRAIL_BALL, pFlight);
        KR_SetLightTrailTarget(pSpark, pFlight);
        KR_CreateLightTrailObject("SWEEP", pEffects, TRAIL_BAT, pSweep);
        KR_SetLightTrailTarget(pBat, pSweep);

        KelmoRainObject* pRain = nullptr;
        KR_CreateRainObject("RAIN", pEffects, pRain);
        KR_SetRainVelocity(pRain, {0, -150, 0});
        // Each drop added is followed by a shift of 2 along z, so earlier drops are shifted more
        // often: the first 8 times, the last once. This strings them out, and the test looks at z
        // 4, two shifts, where the seventh should be.
        for (int nDrops = 1; nDrops <= 8; ++nDrops) {
            KR_SetRainDropCount(pRain, nDrops);
            KR_ShiftRainDrops(pRain, 0, 0, 2);
        }
        KR_ShiftRainDrops(pRain, 0, 12, 0);
    }

    void AddPanels()
    {
        KelmoGroup* pPanels = nullptr;
        KR_CreateGroup("PANELS", pPanels, nullptr);
        KR_SetGroup2D(pPanels);
        KelmoSpriteObject* pSprite = nullptr;
        KelmoFont* pFont = nullptr;
        KelmoTextObject* pText = nullptr;
        ASSERT_EQ(KR_CreateSprite("blue.tga", pPanels, true, pSprite) || KR_CreateFontFromFile("sign.fnt", pFont), 0);
        KR_SetSpriteRect(pSprite, {20, 20, 100, 40});
        // Added after the sprite it lies on, so that it is drawn on top.
        KR_CreateText("LL L", 30, 30, pFont, pPanels, true, pText);
    }
};

using WholeSceneOnBothDevices = RunsOnBoth<WholeScene>;

INSTANTIATE_TEST_SUITE_P(WholeScene, WholeSceneOnBothDevices, testing::Bool(), DeviceName);

TEST_P(WholeSceneOnBothDevices, EverythingIsDrawnWhereItIsProjected)
{
    const bool bHardware = GetParam();
    constexpr Vector3 RAISED_ARM = {-2, 4.8f, 0}, RAISED_BAT = {-2.76f, 7, 0};
    Render();
    // Neither arm nor bat may be there yet, so finding them after Play proves that the motion put
    // them there.
    EXPECT_NE(HueAt(RAISED_ARM), BLUE);
    EXPECT_NE(HueAt(RAISED_BAT), YELLOW);

    Play();
    Keep(bHardware ? "hardware" : "software");
    EXPECT_EQ(HueAt({0, 4, 0}), RED);
    EXPECT_EQ(HueAt(RAISED_ARM), BLUE);
    EXPECT_EQ(HueAt(RAISED_BAT), YELLOW);
    EXPECT_PRED2(AreAlike, PixelAt({-3, 0, -3}), LIGHT_GRASS);
    EXPECT_PRED2(AreAlike, PixelAt({-1, 0, -3}), DARK_GRASS);
    // The devices cast the shadow in different places. Light grass has F0 of green and dark grass
    // A0, so a value below 80 can only be grass in shadow.
    EXPECT_LT(PixelAt(bHardware ? Vector3{4, 0, 0} : Vector3{-0.5f, 0, -0.5f}) & 0xFF00, 0x8000u) << "his shadow";

    Vector3 vBag;
    KR_ProjectPoint(pView, FIRST_BASE, vBag);
    EXPECT_GT(vBag.x, 400);
    EXPECT_EQ(HueAt(FIRST_BASE + Vector3{0, 1, 0}), WHITE);

    EXPECT_EQ(picture.At(31, 31), CYAN);
    // The text starts at 30, 30, so this is column 10 and row 4 of the first letter, inside the
    // part that was cleared.
    EXPECT_EQ(picture.At(40, 34), BLUE) << "the panel shows through the letter";

    const std::pair<const char*, Vector3> effects[] = {{"line", {-8, 1, 7}},
                                                       {"billboard", SPARK},
                                                       {"flight", SPARK + Vector3{0, 0, 3}},
                                                       {"sweep", {-2, 4, 0}},
                                                       {"rain", {0, 13, 4}}};
    // Red must be absent in software as well as present in hardware: the software device is
    // expected to leave these effects out.
    for (const auto& [pszName, vAt] : effects)
        EXPECT_EQ(HasRedNear(vAt), bHardware) << pszName;
}

TEST_P(WholeSceneOnBothDevices, ComesBackTheSameAfterAVisitToTheMenus)
{
    Play();
    const FramePicture before = picture;
    ASSERT_EQ(KR_SetDisplayMode(DISPLAY_2D) || KR_SetDisplayMode(DISPLAY_3D), 0);
    Render();
    // Nothing moved in between, so the pictures must match to the last bit.
    EXPECT_TRUE(picture.pixels == before.pixels);
}

TEST_F(WholeScene, DevicesAgreeInLayout)
{
    if (!HasHardware())
        GTEST_SKIP() << "needs a display with OpenGL 3.3";
    // Shadows fall in different places on the two devices and would count as differences in
    // layout, so they are turned off along with the lighting.
    KR_SetGraphicsOption(GRAPHICS_PLAYER_SHADOWS, SHADOW_NONE);
    KR_SetGraphicsOption(GRAPHICS_PLAYER_LIGHTING, 0);
    std::vector<std::uint32_t> aPixels[2];
    for (const bool bHardware : {false, true}) {
        Build(bHardware);
        KR_SetGroupVisible(pEffects, false);
        Play();
        aPixels[bHardware] = picture.pixels;
        KR_ExitGameWorld();
    }

    // Software maps the grass without perspective and hardware filters it, so its squares are told apart from the rest.
    const auto plain = [](std::uint32_t uPixel) {
        // Both skies become one value, and pure green of any strength becomes LIGHT_GRASS. Black
        // has to be left out of that, as it is the software sky and has no red or blue either.
        return uPixel == HARDWARE_SKY ? SOFTWARE_SKY : uPixel && !(uPixel & 0xFF00FF) ? LIGHT_GRASS : uPixel;
    };
    int nOtherThing = 0, nOtherColor = 0;
    // The first count compares what is seen at a pixel, the second its real colour, leaving out
    // pixels where hardware shows sky. The second is allowed a tenth of the picture, since the
    // grass squares differ at their edges.
    for (std::size_t i = 0; i < aPixels[0].size(); ++i) {
        nOtherThing += !AreAlike(plain(aPixels[0][i]), plain(aPixels[1][i]));
        nOtherColor += aPixels[1][i] != HARDWARE_SKY && !AreAlike(aPixels[0][i], aPixels[1][i]);
    }
    RecordProperty("otherThing", nOtherThing);
    RecordProperty("otherColor", nOtherColor);
    EXPECT_LT(nOtherThing, 200) << "of 480,000 pixels";
    EXPECT_LT(nOtherColor, 48000) << "of 480,000 pixels";
}

// A leak checker doesn't see what stays in the engine's own lists, so the heap is weighed.
TEST_F(WholeScene, WorldsLeaveNothingBehind)
{
    const auto heapAfter = [&](int nWorlds) {
        for (int i = 0; i < nWorlds; ++i) {
            Build(false);
            Render();
            KR_ExitGameWorld();
        }
        const auto heap = mallinfo2();
        // Adds blocks that malloc maps on their own to those in its arenas, so large buffers are
        // weighed too.
        return static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd);
    };
    // The first ten worlds let things that grow only once reach their size. The initialisers run
    // from left to right, so warm is taken before the next 40 worlds, which may add 100 bytes
    // each.
    const std::ptrdiff_t warm = heapAfter(10), growth = heapAfter(40) - warm;
    RecordProperty("growth", static_cast<int>(growth));
    EXPECT_LT(growth, 40 * 100) << "bytes in 40 worlds";
}

} // namespace
