/*
 * Checks the scene graph against pixels, world points and draw orders worked out by hand. For each
 * test the fixture opens a scene on an 800 by 600 display with one group, one camera and a 3D
 * viewport joined to it, and closes it afterwards. Objects from its helper draw by appending their
 * name to a shared list, so drawing is judged by its order and needs no model. The tests at the
 * end use no fixture and cover the graphics options, the choice of device and the log file.
 */
#include "engine/Scene.h"

#include "base/File.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/devices/DisplaySetup.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float HALF_ROOT_2 = 0.70710678f;

// Global because a draw callback without captures can't reach the fixture; SetUp empties it.
std::vector<std::string> g_drawn;

void ExpectNear(const Vector3& v, const Vector3& vExpected, float fTolerance = 1e-4f)
{
    EXPECT_LE(MATH_Distance(v, vExpected), fTolerance) << v.x << ", " << v.y << ", " << v.z;
}

class Scene : public testing::Test {
protected:
    void SetUp() override
    {
        g_drawn.clear();
        DEVICE_Configure(800, 600, false);
        KR_InitScene("SCENE");
        KR_CreateGroup("world", pWorld, nullptr);
        KR_CreateCamera("camera", pCamera);
        KR_CreateViewport("3D", pViewport);
        KR_SetViewportType(pViewport, VIEWPORT_3D);
        KR_SetViewportCamera(pViewport, pCamera);
    }

    void TearDown() override { KR_ExitScene(); }

    /// An object that notes its name when it is drawn, and fails when that is "broken".
    static KelmoObject* Add(std::string_view name, KelmoGroup* pGroup, float fSortKey = 0.0f)
    {
        KelmoMeshObject* pObject = nullptr;
        KR_CreateMeshObject(name, pGroup, pObject);
        KR_SetObjectSortKey(pObject, fSortKey);
        // emplace_back returns the new entry, so the name is noted even when the draw goes on to
        // return 1 for "broken".
        pObject->pfnDraw = [](KelmoObject& object) -> int { return g_drawn.emplace_back(object.name) == "broken"; };
        return pObject;
    }

    static Vector3 ToWorld(KelmoObject* pObject, const Vector3& vModel)
    {
        pObject->pfnUpdate(*pObject);
        return MATH_TransformPoint(vModel, pObject->mWorld);
    }

    Vector3 Project(const Vector3& vWorld)
    {
        Vector3 vPixel;
        EXPECT_EQ(KR_ProjectPoint(pViewport, vWorld, vPixel), 0);
        return vPixel;
    }

    /// At home plate toward second base, with a right angle of view both ways.
    void LookAtSecondBase()
    {
        KR_SetCameraFov(pCamera, MATH_PI / 2, MATH_PI / 2);
        KR_PointCameraAt(pCamera, {90, 0, 90});
    }

    KelmoGroup* pWorld = nullptr;
    KelmoCamera* pCamera = nullptr;
    KelmoViewport* pViewport = nullptr;
};

TEST_F(Scene, FromHomePlateFirstBaseIsOnTheRight)
{
    LookAtSecondBase();
    ExpectNear(Project({90, 0, 90}), {400, 300, 1}, 0.01f);
    ExpectNear(Project({0, 0, 90}), {800, 300, 1}, 0.01f);
    ExpectNear(Project({90, 0, 0}), {0, 300, 1}, 0.01f);
    // Second base is 127.28 away and this point 63.64 above it, a slope of 0.5, so it lands half
    // of the 300 pixels above the centre.
    ExpectNear(Project({90, 90 * HALF_ROOT_2, 90}), {400, 150, 1}, 0.01f);
    EXPECT_LT(Project({-90, 0, -90}).x, 0) << "behind the camera";

    KR_SetCameraPosition(pCamera, {90, 0, 90});
    KR_PointCameraAt(pCamera, {0, 0, 0});
    ExpectNear(Project({0, 0, 90}), {0, 300, 1}, 0.01f);
}

TEST_F(Scene, ACameraCanLookStraightDown)
{
    KR_SetCameraFov(pCamera, MATH_PI / 2, MATH_PI / 2);
    KR_SetCameraPosition(pCamera, {0, 100, 0});
    KR_PointCameraAt(pCamera, {0, 0, 0});
    // The target is now the camera's own position and gives no direction, so the view straight
    // down must stay as it was.
    KR_PointCameraAt(pCamera, {0, 100, 0});
    ExpectNear(Project({0, 0, 0}), {400, 300, 1}, 0.01f);
    // 50 toward centre field at a depth of 100 rises 150 pixels, so the top of the picture points
    // to centre field.
    ExpectNear(Project({50 * HALF_ROOT_2, 0, 50 * HALF_ROOT_2}), {400, 150, 1}, 0.01f);
}

TEST_F(Scene, DepthRunsFromTheNearPlaneToTheFar)
{
    KR_PointCameraAt(pCamera, {0, 0, 1});
    KR_SetCameraClip(pCamera, 2, 500);
    KR_UpdateCamera(pCamera);
    for (const auto& [fDistance, fDepth] : {std::pair(2.0f, 0.0f), std::pair(500.0f, 1.0f)}) {
        Vector4 v;
        MATH_TransformVector4(v, {0, 0, fDistance, 1}, pCamera->mViewProjection);
        EXPECT_FLOAT_EQ(v.w, fDistance);
        EXPECT_NEAR(v.z / v.w, fDepth, 1e-5f);
    }
}

TEST_F(Scene, AViewportBeyondTheDisplayIsCutNotSqueezed)
{
    LookAtSecondBase();
    KR_SetViewportRect(pViewport, {-100, 200, 900, 600});
    ExpectNear(Project({90, 0, 90}), {350, 500, 1}, 0.01f);
    // This point is as far left and up as it is ahead, which is the corner of the whole rectangle,
    // outside the display.
    ExpectNear(Project({90, 90 * HALF_ROOT_2, 0}), {-100, 200, 1}, 0.01f);

    KelmoRect clipped;
    KR_GetViewportClipRect(pViewport, clipped);
    EXPECT_THAT((std::array{clipped.x, clipped.y, clipped.width, clipped.height}), ElementsAre(0, 200, 800, 400));
}

TEST_F(Scene, TurnsStartFromCentreField)
{
    // Degrees about z, x and y. At 315 about y the model's axes are the world's, and 0 is 45
    // further. The last case fixes the order: the turn about x lifts z to y, then the turn about z
    // carries y to -x. The other way round it would end at y.
    const struct {
        float fAboutZ, fAboutX, fAboutY;
        Vector3 vModel, vWorld;
    } cases[] = {
        {0, 0, 0, {0, 0, 1}, {HALF_ROOT_2, 0, HALF_ROOT_2}},
        {0, 0, 315, {1, 2, 3}, {1, 2, 3}},
        {0, 0, 225, {1, 2, 3}, {-3, 2, 1}},
        {0, 90, 315, {0, 0, 1}, {0, 1, 0}},
        {90, 0, 315, {0, 1, 0}, {-1, 0, 0}},
        {90, 90, 315, {0, 0, 1}, {-1, 0, 0}},
    };
    for (const auto& [fAboutZ, fAboutX, fAboutY, vModel, vWorld] : cases) {
        SCOPED_TRACE(testing::Message() << fAboutZ << " " << fAboutX << " " << fAboutY);
        KelmoObject* pObject = Add("turned", pWorld);
        KR_RenderScene();
        KR_RotateObject(pObject, fAboutZ * RADIANS_PER_DEGREE, fAboutX * RADIANS_PER_DEGREE,
                        fAboutY * RADIANS_PER_DEGREE);
        ExpectNear(ToWorld(pObject, vModel), vWorld);
    }
}

TEST_F(Scene, AModelIsScaledAlongItsOwnAxesThenTurnedAndMoved)
{
    KelmoObject* pObject = Add("figure", pWorld);
    KR_SetObjectOrientation(pObject, {5, 0, 0}, {1, 1, 0});
    KR_SetObjectScale(pObject, 2);
    KR_SetObjectScaleXYZ(pObject, 1, 10, 100);
    KR_SetObjectPosition(pObject, {7, 8, 9});
    // Both scales multiply, giving 2, 20 and 200. Forward is x, so the 200 goes along x, the 20 up
    // and the 2 along -z, since only the part of the up vector square to forward counts. The
    // position is added last.
    ExpectNear(ToWorld(pObject, {1, 1, 1}), {207, 28, 7});
}

TEST_F(Scene, EachViewportDrawsItsKindOfGroupChildrenFirst)
{
    KelmoGroup *pPanel = nullptr, *pChild = nullptr, *pHidden = nullptr;
    KelmoViewport* pOverlay = nullptr;
    KR_CreateViewport("2D", pOverlay);
    EXPECT_EQ(KR_SetViewportType(pOverlay, 1), 1);
    KR_CreateGroup("panel", pPanel, nullptr);
    KR_SetGroup2D(pPanel);
    KR_CreateGroup("child", pChild, pWorld);
    KR_CreateGroup("hidden", pHidden, pWorld);
    KR_SetGroupVisible(pHidden, false);
    Add("score", pPanel);
    Add("ball", pWorld);
    Add("sky", pChild);
    Add("rain", pHidden);
    KR_SetObjectVisible(Add("bat", pWorld), false);
    EXPECT_EQ(KR_RenderScene(), 0);
    // The child is drawn before its parent, and the overlay after the viewport made first. Hidden
    // things leave no name.
    EXPECT_THAT(g_drawn, ElementsAre("sky", "ball", "score"));

    g_drawn.clear();
    Add("broken", pChild);
    EXPECT_EQ(KR_RenderScene(), 1);
    // The failing draw ends the frame, so neither the ball nor the score is reached.
    EXPECT_THAT(g_drawn, ElementsAre("sky", "broken"));
}

TEST_F(Scene, SortingPutsLargerKeysFirstOrReportsThatItCannot)
{
    Add("text", pWorld, 0);
    Add("backdrop", pWorld, 4);
    Add("more text", pWorld, 0);
    KelmoObject* pBar = Add("bar", pWorld, 2);
    EXPECT_EQ(KR_SortGroup(pWorld), 0);
    KR_DrawGroup(pWorld);
    EXPECT_THAT(g_drawn, ElementsAre("backdrop", "bar", "text", "more text"));

    pWorld->sortMode = GROUP_SORT_ALWAYS;
    while (pWorld->objects.size() < 1000)
        Add("filler", pWorld);
    KR_SetObjectSortKey(pBar, 9);
    EXPECT_EQ(KR_AddObjectToGroup(pBar, pWorld), 1);
    EXPECT_EQ(KR_SortGroup(pWorld), 1);
    // Bar has the largest key and is still last: a sort that fails leaves the order alone.
    EXPECT_EQ(pWorld->objects.back(), pBar);
    // With one object fewer the sort works again, and in this mode the removal sets it off without
    // a call to KR_SortGroup.
    KR_DestroyObject(pWorld->objects.front());
    EXPECT_EQ(pWorld->objects.front(), pBar);
}

TEST_F(Scene, AGroupsFadeScalesTheColourOfEverythingBelowIt)
{
    KelmoGroup* pChild = nullptr;
    KR_CreateGroup("child", pChild, pWorld);
    KelmoObject* pObject = Add("tinted", pChild);
    KR_SetObjectColor(pObject, 1, 0.5f, 0, 1);
    KR_SetGroupColorScale(pWorld, 1, 1, 1, 0.5f);
    // Alpha, red, green, blue. Half of 255 is 127.5 and is cut to 7F. No frame is needed for the
    // colour to reach the object.
    EXPECT_EQ(pObject->uDrawColor, 0x7FFF7F00u);
    KR_SetGroupColorScale(pWorld, 0, 3, 1, -0.1f);
    // Results are clamped, not the factors: green is 0.5 * 3 and stops at FF, while the negative
    // alpha stops at 0.
    EXPECT_EQ(pObject->uDrawColor, 0x0000FF00u);
}

TEST_F(Scene, NothingIsLeftPointingAtWhatWasDestroyed)
{
    KelmoGroup* pChild = nullptr;
    KR_CreateGroup("child", pChild, pWorld);
    Add("orphan", pChild);
    Add("member", pWorld);
    KelmoObject* pLoose = Add("loose", pWorld);
    KR_RemoveObjectFromGroup(pLoose, pWorld);
    EXPECT_EQ(KR_RemoveObjectFromGroup(pLoose, pWorld), 1);

    KR_DestroyGroup(pWorld);
    KR_DestroyCamera(pCamera);
    // The member went with its group; the orphan in the child group and the loose object stay.
    EXPECT_EQ(g_scene.objects.size(), 2u);
    EXPECT_EQ(pLoose->pGroup, nullptr);
    EXPECT_EQ(pChild->pParent, nullptr);
    EXPECT_EQ(pViewport->pCamera, nullptr);
    EXPECT_EQ(KR_RenderScene(), 0);
    EXPECT_TRUE(g_drawn.empty());

    // TearDown calls this again, so leaving a scene twice has to work.
    KR_ExitScene();
    EXPECT_TRUE(g_scene.objects.empty() && g_scene.groups.empty() && g_scene.viewports.empty());
}

TEST(Engine, OptionsGetTheirDefaultsAtStartAndIgnoreBadIndices)
{
    KR_SetGraphicsOption(GRAPHICS_PLAYER_SHADOWS, 0);
    ASSERT_EQ(KR_InitApp(), 0);
    KR_SetGraphicsOption(GRAPHICS_MARKERS, 7);
    KR_SetGraphicsOption(15, 9);
    KR_SetGraphicsOption(-1, 9);
    std::vector<int> values(16, -5);
    for (int i = 0; i < 16; ++i)
        KR_GetGraphicsOption(i, values[i]);
    // Index 13 holds the 7 set above. Index 15 is no option, so the -5 put there beforehand is
    // left alone.
    EXPECT_THAT(values, ElementsAre(1, 1, 1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 7, 2, -5));
    KR_ExitApp();
}

TEST(Engine, WithoutGraphicsHardwareTheSoftwareDeviceIsConfigured)
{
    KR_ConfigurePC(DX_MODE_DIRECT3D, 640, 480, 800, 600);
    EXPECT_FALSE(DEVICE_IsDirect3DConfigured());
    EXPECT_EQ(DEVICE_GetDisplayHeight(), 480);
}

TEST(Engine, TheLogHoldsOneBoundedLineForEachWrite)
{
    // One call reads the log while it is still open, so a write must have reached the file when it
    // returns.
    const auto readLog = [] { return std::string(Bytes_AsText(FILE_ReadAll("log.txt", SIZE_MAX).value())); };
    KR_InitApp();
    Log_Write("\t%5.2f %s", 1.5, "ft");
    Log_Write("%s\n", std::string(5000, 'x').c_str());
    // The first write gets the newline it lacks, and its tab comes out as spaces. The second is
    // cut to 259 characters and a newline.
    EXPECT_THAT(readLog(), testing::EndsWith("\n       1.50 ft\n" + std::string(259, 'x') + "\n"));
    KR_ExitApp();
    EXPECT_THAT(readLog(), testing::StartsWith("Opening Kelmo log "));
    EXPECT_THAT(readLog(), HasSubstr("KR_ExitApp();\n\nClosing Kelmo log "));
}

} // namespace
