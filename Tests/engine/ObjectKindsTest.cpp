/*
 * Opens a game world on a real drawing device, puts one or more kinds of object in it, renders a
 * frame and looks at single pixels of the result. World points are projected through the same
 * viewport that draws them, so the tests can name places in feet. Suites for stadium boards build
 * on this by stepping an animation script and noting the colour of the board after each update.
 * Some tests look at the objects' own state instead, and the script tests run on the software
 * device, so they need no display.
 */
#include "base/File.h"
#include "base/Text.h"
#include "datagen/formats/AssetLibraryWriter.h"
#include "datagen/formats/FontWriter.h"
#include "datagen/formats/ModelWriter.h"
#include "engine/AnimState.h"
#include "engine/AssetKinds.h"
#include "engine/Billboard.h"
#include "engine/Device.h"
#include "engine/DeviceFixture.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/LightTrail.h"
#include "engine/Line.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Rain.h"
#include "engine/Scene.h"
#include "engine/StadiumAnims.h"
#include "engine/TextObject.h"
#include "engine/devices/DisplaySetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

// Frames are compared without alpha, so OPAQUE is added just where a source image is made.
constexpr std::uint32_t OPAQUE = 0xFF000000, RED = 0xFF0000, GREEN = 0x00FF00;

/// A camera 30 feet behind home plate looks at it, under a 2D layer.
class ObjectKinds : public DeviceFixture {
protected:
    void Open(bool bHardware) override
    {
        // A failed ASSERT leaves just the function it stands in. This wrapper makes Open stop as
        // well, before it uses a world that isn't there.
        ASSERT_NO_FATAL_FAILURE(OpenGameWorld(bHardware));
        KelmoCamera* pCamera = nullptr;
        KelmoViewport* pOverlay = nullptr;
        KR_CreateCamera("CAMERA", pCamera);
        // 21 feet back along both x and z is 21 times the root of 2, about 29.7 feet.
        KR_SetCameraPosition(pCamera, {-21, 0, -21});
        KR_PointCameraAt(pCamera, {});
        KR_CreateViewport("VIEW", pView);
        KR_SetViewportType(pView, VIEWPORT_3D);
        KR_SetViewportCamera(pView, pCamera);
        KR_CreateViewport("OVERLAY", pOverlay);
        KR_CreateGroup("WORLD", pWorld, nullptr);
        KR_CreateGroup("PANELS", pPanels, nullptr);
        KR_SetGroup2D(pPanels);
        ASSERT_TRUE(FILE_WriteAll("red.bmp", Image_WriteBmp(Image(16, 8, OPAQUE | RED))));
    }

    void Render()
    {
        EXPECT_EQ(KR_RenderFrame(), 0);
        // Shows and the pixel checks read this copy, so a change to the scene isn't seen before
        // the next Render.
        picture = DX_GetLastFrame();
    }

    /// Whether a colour channel is lit within a pixel of a world point.
    bool Shows(const Vector3& vWorld, std::uint32_t uChannel)
    {
        Vector3 vPixel;
        KR_ProjectPoint(pView, vWorld, vPixel);
        std::uint32_t uLit = 0;
        // Walks the 3 x 3 block around the pixel and merges the colours, so a thin line still
        // counts when rounding puts it one pixel off. One lit bit in the channel is enough, which
        // lets a half transparent sprite count too.
        for (int i = 0; i < 9; ++i)
            uLit |= picture.At(static_cast<int>(vPixel.x) + i % 3 - 1, static_cast<int>(vPixel.y) + i / 3 - 1);
        return uLit & uChannel;
    }

    KelmoViewport* pView = nullptr;
    KelmoGroup *pWorld = nullptr, *pPanels = nullptr;
    FramePicture picture;
};

using OnBothDevices = RunsOnBoth<ObjectKinds>;
using OnHardware = RunsOnHardware<ObjectKinds>;
using OnSoftware = RunsOnSoftware<ObjectKinds>;

INSTANTIATE_TEST_SUITE_P(ObjectKinds, OnBothDevices, testing::Bool(), DeviceName);

TEST_P(OnBothDevices, SpriteScalesByXAndTextFollowsItsString)
{
    const LibraryFile files[] = {{"panel.tga", Image_WriteTga(Image(16, 8, OPAQUE | RED))}};
    const FontFiles font = Font_Write({'A', 10, 2, 4, {Image(8, 8, OPAQUE | GREEN)}});
    ASSERT_TRUE(FILE_WriteAll("art.alb", AssetLibrary_Write(files)) && FILE_WriteAll("a.fnt", font.table) &&
                FILE_WriteAll("a.bmp", font.page));

    KelmoSpriteObject* pSprite = nullptr;
    ASSERT_EQ(KR_CreateSprite("panel.tga", pPanels, true, pSprite, "art.alb"), 0);
    KR_SetSpritePosition(pSprite, 100, 100);
    // The x scale serves both directions: 16 x 8 becomes 32 x 16, ending before x 132 and y 116.
    // Had the 3 been used, row 118 would be red as well.
    KR_SetObjectScaleXYZ(pSprite, 2, 3, 1);
    KelmoFont* pFont = nullptr;
    KelmoTextObject* pText = nullptr;
    char achText[] = "A ";
    KR_CreateFontFromFile("a.fnt", pFont);
    KR_CreateText(achText, 200, 200, pFont, pPanels, true, pText);
    // The text keeps the font alive from here on, so destroying the text at the end must free it.
    KR_DestroyFont(pFont);

    Render();
    EXPECT_EQ(picture.At(129, 114), RED);
    EXPECT_NE(picture.At(129, 118), RED);
    EXPECT_EQ(picture.At(204, 204), GREEN);
    EXPECT_NE(picture.At(214, 204), GREEN);
    // The text object reads this array at each frame, with no call to tell it of the change, so
    // the array has to outlive it. The second 'A' starts at 200 + 8 + 2 = 210, which puts column
    // 214 inside it.
    achText[1] = 'A';
    Render();
    EXPECT_EQ(picture.At(214, 204), GREEN);

    KR_DestroyTextObject(pText);
    Asset_FindFont("a.fnt", pFont);
    EXPECT_FALSE(pFont);
}

TEST_P(OnBothDevices, OnlyHardwareDrawsLinesBillboardsRainAndTrails)
{
    const Vector3 avPoints[] = {{0, 0, 0}, {0, 0, 8}}, vRaised = {0, 6, 0};
    KelmoLineObject* pLine = nullptr;
    KR_CreateLine(avPoints, &vRaised, false, pWorld, true, pLine);

    KelmoBillboardObject* pBillboard = nullptr;
    KR_CreateBillboardObject("SPARK", pWorld, pBillboard);
    KR_SetBillboardImage(pBillboard, "red.bmp");
    KR_SetSpriteSize(pBillboard, 4, 1);
    // A quarter turn stands the 4 x 1 sprite upright. Around its last place, y -5, it then reaches
    // from -7 to -3, so -3.5 is lit.
    KR_SetSpriteRotation(pBillboard, MATH_PI / 2);
    KR_SetBillboardAlpha(pBillboard, 0.5f);
    KR_SetBillboardCamera(pView);

    KelmoLightTrailObject* pTrail = nullptr;
    KR_CreateLightTrailObject("TRAIL", pWorld, TRAIL_BALL, pTrail);
    KR_SetLightTrailTarget(pBillboard, pTrail);
    // The trail joins these samples, so x 6, between 9 and 4, is lit though the sprite never
    // stopped there.
    for (const float x : {9.0f, 4.0f, 0.0f}) {
        KR_SetObjectPosition(pBillboard, {x, -5, 0});
        KR_SampleLightTrail(pTrail);
    }

    KelmoRainObject* pRain = nullptr;
    KR_CreateRainObject("RAIN", pWorld, pRain);
    KR_SetRainDropCount(pRain, 1);
    KR_SetRainVelocity(pRain, {0, -150, 0});
    // Moves the single drop 7 along z, away from the other objects. Its streak reaches past a
    // height of 2.5 but not 3.5.
    KR_ShiftRainDrops(pRain, 0, 0, 7);

    Render();
    for (const Vector3& vDrawn : {Vector3{0, 6, 7}, {0, -3.5f, 0}, {6, -5, 0}, {0, 2.5f, 7}})
        EXPECT_EQ(Shows(vDrawn, RED), GetParam()) << vDrawn.x << " " << vDrawn.y << " " << vDrawn.z;
    // Points just beyond each object: past the end of the line, beside the upright sprite, above
    // the trail and above the streak. They stay dark on both devices.
    for (const Vector3& vBare : {Vector3{0, 6, 9}, {-1, -5, 1}, {6, -4, 0}, {0, 3.5f, 7}})
        EXPECT_FALSE(Shows(vBare, RED)) << vBare.x << " " << vBare.y << " " << vBare.z;
}

TEST_F(OnHardware, RainFallsByTheClockAndStartsAgainInItsBox)
{
    KelmoRainObject* pRain = nullptr;
    KR_CreateRainObject("RAIN", pWorld, pRain);
    KR_SetRainOrigin(pRain, 50, 40, 70);
    KR_SetSpriteSize(pRain, 10, 20);
    KR_SetRainVelocity(pRain, {0, -100, 0});
    KR_SetRainDropCount(pRain, 9999);
    // The times are readings of a clock, not steps. At 100 feet a second 0.125 gives -12.5, the
    // same reading again moves nothing, and at 0.25 the drop stands at -20 and not at -25.
    for (const auto& [fTime, fHeight] : {std::pair{0.125f, -12.5f}, {0.125f, -12.5f}, {0.25f, -20.0f}}) {
        KR_SetRainTime(pRain, fTime);
        Render();
        EXPECT_EQ(pRain->avDrops.back().y, fHeight);
    }
    KR_SetRainTime(pRain, 0.5f);
    Render();
    const auto nFresh = std::ranges::count_if(pRain->avDrops, [](const Vector3& v) {
        // A drop that has just started again is at the height of the origin exactly, and within
        // half the box's size of 10 x 20 to the sides.
        return v.y == 40 && std::fabs(v.x - 50) <= 5 && std::fabs(v.z - 70) <= 10;
    });
    // About one drop in twenty starts again in this frame. Their number is left to chance, hence
    // the margin.
    EXPECT_NEAR(nFresh, RAIN_MAX_DROPS / 20, 40);
}

/// A board that fills the middle of the picture, and images 0 to 2 for it.
class StadiumBoard : public OnHardware {
protected:
    static constexpr std::uint32_t COLORS[] = {RED, GREEN, 0xFFFFFF};

    void Load(std::string_view folder, std::string script)
    {
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(FILE_WriteAll(Text_Format("f%d.bmp", i), Image_WriteBmp(Image(4, 4, OPAQUE | COLORS[i]))));
        // Mixes line endings, capitals, a missing space and a missing extension, which the reader
        // must all take. The second animation has frames but no source.
        script += "source: F0.bmp\r\nframe2: f1.bmp\nframe3:f2\n------anim#17\nframe2: f0\n";
        const std::string path = Text_Format("Zov2u2/Stadium/%1$s/%1$s.sa", std::string(folder).c_str());
        ASSERT_TRUE(FILE_WriteAll(path, Bytes_FromText(script)));

        // One triangle around the origin, where the camera looks, so it covers the middle pixel.
        // It is drawn from both sides, so its winding doesn't matter.
        const ModelPart board[] = {{.material = "f0",
                                    .vertices = {{{-5, -5, 0}}, {{5, -5, 0}}, {{0, 5, 0}}},
                                    .triangles = {{0, 1, 2}},
                                    .bTwoSided = true}};
        KelmoMeshAsset* pAsset = nullptr;
        KelmoMeshObject* pBoard = nullptr;
        KR_CreateMaterialFromFile("f0.bmp");
        ASSERT_EQ(KR_CreateMeshAssetFromMemory(RigidModel_Write(board), "board.mod", 0, pAsset), 0);
        KR_CreateMeshObject("MISC", pWorld, pBoard);
        KR_SetMeshObjectLod(pBoard, 0, 0, pAsset, nullptr);
        KR_Fixup();
        // Asks for "Test" even when the script was written to another folder. Loading a stadium
        // has to pick up the LBAnim script too.
        ASSERT_TRUE(SA_LoadStadiumAnims("Test", {nullptr, nullptr, pBoard}));
    }

    /// The image after each update.
    std::string Run(int nUpdates)
    {
        std::string shown;
        for (int i = 0; i < nUpdates; ++i) {
            SA_UpdateAnims();
            Render();
            // Turns the middle pixel into the digit of its image. A colour that is none of the
            // three gives '3', which no expected string contains.
            shown += static_cast<char>('0' + (std::ranges::find(COLORS, picture.At(320, 240)) - COLORS));
        }
        return shown;
    }
};

TEST_F(StadiumBoard, AmbientAnimationWaitsForResetAndRunsBackAndForth)
{
    Load("Test", "speed: 0\n------anim#10\nname: Flags\nloop: 1\n");
    EXPECT_EQ(Run(5), "00000");
    SA_ResetAnims();
    // After a first stay of three updates, the images at either end last five and the middle one
    // two, in both directions: 0, 1, 2, 1, 0 and on to 1.
    EXPECT_EQ(Run(18), "000112222211000001");
    SA_PauseAnims();
    EXPECT_EQ(Run(4), "1111");
}

TEST_F(StadiumBoard, TriggeredShowHoldsItsLastImageForFortyUpdates)
{
    Load("LBAnim", "------anim#11\nname: LBoard_HomeRun\ntype: 1\n");
    SA_ResetAnims();
    SA_TriggerAnim("LBOARD_HOMERUN");
    // The script's own name in capitals doesn't start the show; the trigger below does.
    EXPECT_EQ(Run(7), "0000000");
    SA_TriggerAnim(SA_TRIGGER_HOME_RUN);
    // Image 2 shows once on arrival and is held for 40 more updates, then the board returns to
    // image 0: 9 + 40 + 8 = 57.
    EXPECT_EQ(Run(57), "000001112" + std::string(40, '2') + "00000000");
}

/// Scripts are read whenever the hardware device is configured, even without a display.
class StadiumScript : public OnSoftware {
protected:
    static void Play(const std::string& script)
    {
        // This just sets what the script reader looks at. The world was opened on the software
        // device, and nothing is rendered afterwards.
        DEVICE_Configure(640, 480, true);
        ASSERT_TRUE(FILE_WriteAll("Zov2u2/Stadium/Test/Test.sa", Bytes_FromText(script)));
        // A script with damaged lines must still load, so this holds for the random ones as well.
        ASSERT_TRUE(SA_LoadStadiumAnims("Test", {}));
        SA_ResetAnims();
        for (int i = 0; i < 20; ++i)
            SA_UpdateAnims();
    }
};

TEST_F(StadiumScript, SurvivesTruncationAndChangedBytes)
{
    // Already holds a name and a frame of 150 characters and a type too large for a 32-bit
    // integer, so the random changes start from lines that strain the reader.
    const std::string whole =
        "speed: 0\n------anim#1\nname: flags\nloop: 1\nsource: red\nframe2: red.bmp\nname: " + std::string(150, 'x') +
        "\nframe10: " + std::string(150, 'y') + "\ntype: 99999999999\n";
    // A fixed seed gives the same scripts on each run, so a failure can be repeated.
    std::mt19937 dice(3);
    for (int iTry = 0; iTry < 2000; ++iTry) {
        std::string script = whole;
        for (int i = 0; i < 6; ++i) {
            const std::size_t at = dice() % script.size();
            script[at] = static_cast<char>(dice());
        }
        // Each fourth script is cut as well as changed, possibly down to nothing.
        Play(iTry % 4 ? script : script.substr(0, dice() % script.size()));
    }
}

TEST_F(StadiumScript, FramesCannotComeFromOutsideTheGamesFolders)
{
    // The variable must be set, as a path can't be built from a null pointer. The file lies beside
    // the home folder, not in it, yet its path begins with the same characters, so comparing the
    // start of the text alone would let it in.
    const std::filesystem::path home = std::getenv("VN2002_HOME"), outside = home.string() + "-x.bmp";
    std::ofstream(outside, std::ios::binary) << Bytes_AsText(Image_WriteBmp(Image(4, 4, OPAQUE | RED)));
    // Tries the full path and a step up through "..". The last frame is an allowed one, which
    // shows that the script was read to its end.
    Play("frame2: " + outside.string() + "\nframe3: ..\\" + outside.filename().string() + "\nframe4: red\n");
    std::filesystem::remove(outside);

    KelmoMaterial *pOutside = nullptr, *pInside = nullptr;
    Asset_FindMaterialByPath(outside.string(), pOutside);
    Asset_FindMaterialByPath("red", pInside);
    EXPECT_FALSE(pOutside);
    EXPECT_TRUE(pInside);
}

TEST_F(OnSoftware, CloneSharesItsImageAndAMissingImageChangesNothing)
{
    KelmoSpriteObject *pSprite = nullptr, *pClone = nullptr;
    EXPECT_EQ(KR_CreateSprite("none.bmp", pPanels, true, pSprite), 1);
    KR_CreateSprite("red", pPanels, true, pSprite);
    KR_CloneSprite(pSprite, pClone);
    EXPECT_EQ(pClone->name, "_red");
    // A failed change must keep the old image. The clone's reference is then the one left after
    // the first sprite is destroyed.
    EXPECT_EQ(KR_SetSpriteImage(pClone, "none.bmp"), 1);
    KR_DestroySpriteObject(pSprite);
    EXPECT_EQ(pClone->pMaterial->nReferences, 1);
    // Neither the sprite that failed nor the destroyed one may stay in the group, and the clone
    // was never put there.
    EXPECT_TRUE(pPanels->objects.empty());
}

TEST_F(OnSoftware, TrailsFollowTheBatInAHandAndShrinkBehindAHiddenBall)
{
    KelmoMeshObject *pBatter = nullptr, *pBat = nullptr;
    KR_CreateMeshObject("BATTER", pWorld, pBatter);
    KR_CreateMeshObject("BAT", pWorld, pBat);
    pBatter->pAnimState = std::make_unique<AnimState>();
    // With identity matrices the bat's place comes from the grip alone, so the expected points are
    // the grip's own numbers.
    pBatter->pAnimState->aNodeMatrices.fill(IDENTITY_MATRIX);
    KelmoLightTrailObject *pSweep = nullptr, *pFlight = nullptr;
    KR_CreateLightTrailObject("SWEEP", pWorld, TRAIL_BAT, pSweep);
    KR_CreateLightTrailObject("FLIGHT", pWorld, TRAIL_BALL, pFlight);
    KR_SetLightTrailTarget(pBat, pSweep);
    KR_SetLightTrailTarget(pBat, pFlight);

    // One sample in either hand. The two points share x and are mirrored in y and z.
    for (const int iNode : {9, 13}) {
        KR_AttachObject(pBatter, pBat, iNode);
        KR_SampleLightTrail(pSweep);
    }
    EXPECT_EQ(pSweep->aavLanes[1][0], (Vector3{-0.20376f, 3.167f, -0.08739f}));
    EXPECT_EQ(pSweep->aavLanes[1][1], (Vector3{-0.20376f, -3.167f, 0.08739f}));
    // Node 0 is no hand, so the sweep has nothing to follow and drops its samples at once.
    KR_AttachObject(pBatter, pBat, 0);
    KR_SampleLightTrail(pSweep);
    EXPECT_EQ(pSweep->nSamples, 0);

    // Ten samples in sight and three hidden ones. The hidden ones shorten the trail to 5 instead
    // of clearing it, so it fades out behind the ball.
    for (int i = 0; i < 13; ++i) {
        KR_SetObjectVisible(pBat, i < 10);
        KR_SampleLightTrail(pFlight);
    }
    EXPECT_EQ(pFlight->nSamples, 5);
}

} // namespace
