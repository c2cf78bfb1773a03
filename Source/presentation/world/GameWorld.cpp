/*
 * Builds and tears down what the 3D and 2D views draw, keeping the handles in g_world.
 * GLUE_CreateGameWorld runs the helpers in order: groups first, as the objects are made inside
 * them, then fonts, the park, people and props, lines, and last the camera and viewports. The
 * engine's calls return zero for success, so the helpers negate them and chain them with &&,
 * stopping at the first failure. The line helpers are the exception and report nothing.
 * GLUE_DestroyGameWorld takes the viewports down first and the fonts last, then resets g_world.
 */
#include "presentation/world/GameWorld.h"

#include "base/Random.h"
#include "base/Text.h"
#include "base/Tuning.h"
#include "engine/AssetKinds.h"
#include "engine/Billboard.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Line.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/StadiumAnims.h"
#include "engine/TextObject.h"
#include "field/actors/Actor.h"
#include "field/park/ParkWalls.h"
#include "field/park/Stadium.h"
#include "presentation/world/FieldChalk.h"
#include "presentation/world/PlayerModel.h"
#include "presentation/world/RigidObject.h"
#include "presentation/world/SceneEffects.h"
#include "presentation/world/StadiumLoad.h"
#include "presentation/world/StadiumSetup.h"

#include <vector>

GameWorld g_world;

namespace {

// Indexed by WorldGroup, so the order must follow the enum; one name too few would leave a null at
// the end without an error from the compiler.
constexpr const char* GROUP_NAMES[WORLD_GROUP_COUNT] = {
    "sky",  "stadium", "marker", "3DObjs", "effects", "2DObjs", "2Dbri", "2Dbsm",  "2Dbst", "2Dcb",
    "2Dds", "2Ddub",   "2Dmom",  "2Dov",   "2Dpl",    "2Dps",   "2Dpk",  "2Dpn",   "2Dpau", "2Drr",
    "2Dsb", "2Dsd",    "2Dtb",   "2Dts",   "2Dvcr",   "2Dwt",   "2Dwr",  "shutter"};

// In the order of GameWorld::apMarkers. The ball's shadow must stay first, because
// World_ApplyMarkerOption skips index 0.
constexpr struct {
    const char* pszName;
    const char* pszModel;
} MARKERS[WORLD_MARKER_COUNT] = {{"BALL", "Zov2u2\\Misc\\ballshad.mod"},
                                 {"LANDMRKR", "Zov2u2\\Misc\\landmkr.mod"},
                                 {"FIELDMRKR", "Zov2u2\\Misc\\fieldmkr.mod"},
                                 {"POSSMRKR", "Zov2u2\\Misc\\possmkr.mod"}};

constexpr const char* BALL_MODEL = "Zov2u2\\Misc\\ball.mod";
constexpr const char* BAT_MODEL = "Zov2u2\\Misc\\bat4.mod";
constexpr int LARGE_FONT_SPACE = 20;
constexpr int MOON_COUNT = 5;
constexpr float MOON_SCALE = 15.0f;
constexpr float NEAR_PLANE_FT = 1.0f, FAR_PLANE_FT = 50000.0f;

constexpr KelmoColor WHITE = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr KelmoColor ZONE_BOX_COLOR = {0.7f, 0.7f, 1.0f, 0.8f};
constexpr KelmoColor ZONE_OUTLINE_COLOR = {1.0f, 0.7f, 0.7f, 0.8f};
constexpr KelmoColor DUGOUT_COLORS[] = {WHITE, {1.0f, 0.0f, 0.0f, 1.0f}};

/// The points of the lines that only the tuning file's debug switches show.
struct {
    std::array<Vector3, 2> aavDugouts[2];
    std::vector<Vector3> wallFoot;
} debugLines;

/// Just above the ground, so that the ground under them never hides them.
constexpr float CHALK_LINE_HEIGHT_FT = 0.05f;
constexpr KelmoColor CHALK_COLOR = {0.95f, 0.95f, 0.9f, 0.85f};

/// Down the middle of the chalk strips that the camera sees from far off: the foul lines, and at each side of the
/// plate the batter's box and the side of the catcher's box.
struct {
    std::array<Vector3, 2> aavFoulLines[2];
    std::array<Vector3, BATTERS_BOX.size()> aavBoxes[2];
    std::array<Vector3, CATCHERS_BOX_SIDE.size()> aavCatchersBox[2];
} chalkLines;

bool CreateGroups()
{
    for (int iGroup = 0; iGroup < WORLD_GROUP_COUNT; ++iGroup) {
        // The panels are children of GROUP_2D, whose number is lower, so their parent exists by
        // the time they ask for it. GROUP_SHUTTER is a 2D group as well, but has no parent.
        const bool bPanel = iGroup > GROUP_2D && iGroup < GROUP_SHUTTER;
        if (KR_CreateGroup(GROUP_NAMES[iGroup], g_world.apGroups[iGroup], bPanel ? World_GetGroup(GROUP_2D) : nullptr))
            return false;
        if (iGroup >= GROUP_2D)
            KR_SetGroup2D(g_world.apGroups[iGroup]);
    }
    return true;
}

bool CreateFonts()
{
    return !KR_CreateFontFromFile("zov2u2\\2D\\fonts\\sfont2k2.fnt", g_world.pSmallFont) &&
           !KR_CreateFontFromFile("zov2u2\\2D\\fonts\\ufont2k2.fnt", g_world.pLargeFont) &&
           !KR_SetFontSpaceWidth(g_world.pLargeFont, LARGE_FONT_SPACE);
}

bool CreateMoon()
{
    const std::string model = Text_Format("zov2u2\\misc\\moon\\moon%d.mod", 1 + RANDOM_Index(RANDOM_SHOW, MOON_COUNT));
    if (!RigidObject_Create("MOON", model, World_GetGroup(GROUP_STADIUM), g_world.pMoon))
        return false;
    KR_SetObjectScale(g_world.pMoon, MOON_SCALE);
    RigidObject_IgnoreDepth(g_world.pMoon);
    RigidObject_DrawBehindPark(g_world.pMoon);
    return true;
}

/// The hardware device's park comes before its sky, so these follow both, in the same group.
bool CreateSkyObjects()
{
    // Going without a moon and a blimp counts as success; their pointers stay null.
    if (!DEVICE_IsDirect3DConfigured() || Stadium_RoofClosed())
        return true;
    if (Stadium_IsNight() && !Stadium_RainSkyChosen() && !CreateMoon())
        return false;
    const char* pszBlimp = Stadium_IsNight() ? "zov2u2\\misc\\blimp\\blimpn.mod" : "zov2u2\\misc\\blimp\\blimpd.mod";
    if (!RigidObject_Create("BLIMP", pszBlimp, World_GetGroup(GROUP_STADIUM), g_world.pBlimp))
        return false;
    RigidObject_DrawBehindPark(g_world.pBlimp);
    return true;
}

bool CreateMarkers()
{
    for (int iMarker = 0; iMarker < WORLD_MARKER_COUNT; ++iMarker) {
        KelmoMeshObject*& pMarker = g_world.apMarkers[iMarker];
        if (!RigidObject_Create(MARKERS[iMarker].pszName, MARKERS[iMarker].pszModel, World_GetGroup(GROUP_MARKER),
                                pMarker))
            return false;
        KR_SetObjectColor(pMarker, 1.0f, 1.0f, 1.0f, 0.8f);
        if (!DEVICE_IsDirect3DConfigured())
            RigidObject_IgnoreDepth(pMarker);
    }
    return true;
}

bool CreateProp(const char* pszName, const char* pszModel, bool bVisible, KelmoMeshObject*& pProp)
{
    if (!RigidObject_Create(pszName, pszModel, World_GetGroup(GROUP_3D), pProp))
        return false;
    KR_ComputeMeshNormals(pProp);
    KR_SetObjectVisible(pProp, bVisible);
    return true;
}

bool CreateBalls()
{
    // bMade carries the first failure along: once it is false, && keeps the later calls from
    // running, though the loop still goes to its end.
    bool bMade = CreateProp("BALL", BALL_MODEL, true, g_world.pBall);
    for (KelmoMeshObject*& pBall : g_world.apReplayBalls)
        bMade = bMade && CreateProp("REPBALL", BALL_MODEL, false, pBall);
    return bMade && CreateProp("SPOTBALL", BALL_MODEL, false, g_world.pContactSpot);
}

bool CreateBats()
{
    for (int iStyle = 0; iStyle < BAT_STYLE_COUNT; ++iStyle) {
        const std::string path = Text_Format("Zov2u2\\Misc\\bat%05d.tga", iStyle + 1);
        if (KR_CreateMaterialFromFile(path))
            return false;
        // The create call returns only a status, so the material is looked up by the same path.
        // GLUE_DestroyGameWorld releases what is stored here.
        Asset_FindMaterialByPath(path, g_world.apBatMaterials[iStyle]);
    }
    for (KelmoMeshObject*& pBat : g_world.apBats) {
        if (!CreateProp("BAT", BAT_MODEL, false, pBat))
            return false;
        KR_SetObjectShadow(pBat, true);
        KR_SetObjectScale(pBat, ACTOR_LIFE_SIZE_SCALE);
    }
    return true;
}

bool CreatePlayObjects()
{
    return CreateMarkers() && CreateBalls() && CreateBats() && Scene_CreateParticles() && Scene_CreateRain() &&
           Scene_CreateLightTrails();
}

// Returns null if the engine makes no line. Guide lines have their points written after this call,
// so an array passed here must stay alive and in place as long as its line.
KelmoLineObject* CreateLine(std::span<const Vector3> points, const KelmoColor& color, bool bVisible)
{
    KelmoLineObject* pLine = nullptr;
    KR_CreateLine(points, nullptr, true, World_GetGroup(GROUP_3D), bVisible, pLine);
    KR_SetObjectColor(pLine, color.r, color.g, color.b, color.a);
    return pLine;
}

// Takes the guide line by reference because the line is laid over the points inside it; those of a
// local copy would be gone on return.
template <int POINT_COUNT>
void CreateGuideLine(GuideLine<POINT_COUNT>& line, const KelmoColor& color = WHITE)
{
    line.pLine = CreateLine(line.avPoints, color, false);
}

void CreateWallLines()
{
    const std::span<const Vector3> outline = Stadium_GetWallOutline();
    // The outline is read-only and is drawn at its own height too, so the line along the ground
    // needs a copy with y set to zero.
    debugLines.wallFoot.assign(outline.begin(), outline.end());
    for (Vector3& vPoint : debugLines.wallFoot)
        vPoint.y = 0.0f;
    CreateLine(outline, WHITE, true);
    CreateLine(debugLines.wallFoot, WHITE, true);
}

void CreateGuideLines()
{
    for (int iLine = 0; iLine < ZONE_LINE_COUNT; ++iLine) {
        CreateGuideLine(g_world.aZoneBox[iLine], ZONE_BOX_COLOR);
        CreateGuideLine(g_world.aZoneOutline[iLine], ZONE_OUTLINE_COLOR);
    }
    for (auto& grid : g_world.aPitchGrids) {
        for (auto& cell : grid)
            CreateGuideLine(cell);
    }
    for (int iSide = 0; iSide < 2; ++iSide) {
        const auto& avSpots = g_stadium.avDugoutSpots[iSide];
        // Only the first and last spots are used, so each dugout's boundary is one straight
        // segment. The line is made whatever the switch says and merely hidden without it, whereas
        // the wall lines below are not made at all unless theirs is on.
        debugLines.aavDugouts[iSide] = {avSpots[0], avSpots[DUGOUT_SPOT_COUNT - 1]};
        CreateLine(debugLines.aavDugouts[iSide], DUGOUT_COLORS[iSide], g_aTuning[0].bDebugDugoutBoundaries == 1);
    }
    CreateGuideLine(g_world.pitchTarget);
    if (g_aTuning[0].bDebugStadiumWalls == 1)
        CreateWallLines();
}

template <std::size_t N>
/// Mirrored across the line from home plate to centre field: from the first-base side to the third.
void LayChalk(std::array<Vector3, N>& avLine, const std::array<Vector3, N>& avPath, bool bMirrored)
{
    for (std::size_t i = 0; i < N; ++i) {
        const Vector3& v = avPath[i];
        // Swapping x and z mirrors a point across the line x = z: the foul line's start at x
        // 0.165, z 5.2 moves to x 5.2, z 0.165. The path's own height is ignored, so paths can
        // leave y at zero.
        avLine[i] = bMirrored ? Vector3{v.z, CHALK_LINE_HEIGHT_FT, v.x} : Vector3{v.x, CHALK_LINE_HEIGHT_FT, v.z};
    }
    CreateLine(avLine, CHALK_COLOR, true);
}

void CreateChalkLines()
{
    // The foul lines lie in fair ground, along their strips' middles; the fence stands a little past the corner.
    constexpr float FAIR_SIDE_DEGREES = 0.5f;
    for (const bool bThirdBaseSide : {false, true}) {
        // The angle picks the side, and only the length depends on it, since the path below is
        // written for the first-base side and LayChalk mirrors it. With the fence at 330 feet it
        // runs from x 0.165, z 5.2 to x 0.8, z 330.
        const float fLength = Stadium_GetFenceDistance(bThirdBaseSide ? 90 - FAIR_SIDE_DEGREES : FAIR_SIDE_DEGREES);
        const std::array<Vector3, 2> avFoulLine = {Vector3{CHALK_FT / 2, 0, FOUL_LINE_START_FT},
                                                   Vector3{FOUL_LINE_FAR_WIDTH_FT / 2, 0, fLength}};
        LayChalk(chalkLines.aavFoulLines[bThirdBaseSide], avFoulLine, bThirdBaseSide);
        // The box paths are a right-handed batter's, so the first pass lays his and the mirrored
        // pass the left-handed one.
        LayChalk(chalkLines.aavBoxes[bThirdBaseSide], BATTERS_BOX, bThirdBaseSide);
        LayChalk(chalkLines.aavCatchersBox[bThirdBaseSide], CATCHERS_BOX_SIDE, bThirdBaseSide);
    }
}

bool CreateTestText()
{
    return !KR_CreateText("Testing...", 20.0f, 100.0f, g_world.pSmallFont, World_GetGroup(GROUP_2D), false,
                          g_world.pTestText) &&
           !KR_SetObjectName(g_world.pTestText, "TESTTEXT") &&
           !KR_SetObjectColor(g_world.pTestText, 1.0f, 1.0f, 1.0f, 0.8f);
}

// The caption goes into GROUP_2D_TS and its background into GROUP_2D, which comes earlier in the
// drawing order, so the words lie on top.
bool CreateCamera()
{
    return !KR_CreateCamera("CAMERA1", g_world.pCamera) &&
           !KR_SetCameraFov(g_world.pCamera, CAMERA_DEFAULT_FOV, Scene_VerticalFov(CAMERA_DEFAULT_FOV)) &&
           !KR_SetCameraClip(g_world.pCamera, NEAR_PLANE_FT, FAR_PLANE_FT) &&
           !KR_CreateText("", 15.0f, 17.0f, g_world.pSmallFont, World_GetGroup(GROUP_2D_TS), false,
                          g_world.pCustomCameraCaption) &&
           !KR_CreateSprite("Zov2u2//overlays//CustomCameraBG.bmp", World_GetGroup(GROUP_2D), false,
                            g_world.pCustomCameraBackground);
}

/// A new viewport covers the whole display.
bool CreateViewports()
{
    // The 3D viewport is tied to g_world.pCamera, so CreateCamera has to run first. The 2D
    // viewport is given no camera.
    return !KR_CreateViewport("3D VP L", g_world.pViewport3D) &&
           !KR_SetViewportType(g_world.pViewport3D, VIEWPORT_3D) &&
           !KR_SetViewportCamera(g_world.pViewport3D, g_world.pCamera) &&
           !KR_CreateViewport("2D VP", g_world.pViewport2D) && !KR_SetBillboardCamera(g_world.pViewport3D);
}

} // namespace

// A failure leaves bBuilt false, and GLUE_ExitApp destroys only a built world, so a caller that
// gets false has to call GLUE_DestroyGameWorld itself.
bool GLUE_CreateGameWorld(WorldKind iKind, const StadiumSetup& stadium, const UniformChoice* pHome,
                          const UniformChoice* pAway, const UniformChoice* pUmpires, std::span<const int> headIds)
{
    g_world.iKind = iKind;
    // Keeps the address, not a copy, so the setup must outlive the world.
    g_world.pStadium = &stadium;
    if (!CreateGroups() || !CreateFonts() || !Stadium_CreateModels(stadium) || !CreateSkyObjects())
        return false;
    // A game without all three uniforms fails here, before any player is built. The stadium view
    // skips the whole condition.
    if (iKind == WORLD_GAME && !(pHome && pAway && pUmpires &&
                                 PlayerModel_BuildAll(*pHome, *pAway, *pUmpires, headIds) && CreatePlayObjects()))
        return false;
    // Both read the park's walls, fence or dugouts, so they come after Stadium_CreateModels.
    CreateGuideLines();
    CreateChalkLines();
    if (!CreateTestText() || !CreateCamera() || !CreateViewports())
        return false;
    // Makes the first GLUE_RenderFrame call KR_Fixup before it draws.
    g_world.bFixupPending = true;
    g_world.bBuilt = true;
    return true;
}

// Handles that a halted build never filled are null, which the engine ignores, so this can follow
// a failed GLUE_CreateGameWorld too. The groups go from the highest number down, so that the
// panels are gone before GROUP_2D, their parent.
void GLUE_DestroyGameWorld()
{
    SA_ClearAnims();
    // The viewports go before the camera, as the 3D one refers to it.
    KR_DestroyViewport(g_world.pViewport2D);
    KR_DestroyViewport(g_world.pViewport3D);
    KR_DestroyCamera(g_world.pCamera);
    Scene_DestroyParticles();
    Scene_DestroyRain();
    Scene_DestroyLightTrails();
    PlayerModel_DestroyAll();
    Stadium_DestroyModels();

    // The remaining objects go with their groups, and their models with them.
    for (int iGroup = WORLD_GROUP_COUNT - 1; iGroup >= 0; --iGroup)
        KR_DestroyGroup(g_world.apGroups[iGroup]);
    // Released after the groups, when the bats that could wear these materials are gone.
    for (KelmoMaterial* pMaterial : g_world.apBatMaterials)
        KR_ReleaseMaterial(pMaterial);
    KR_DestroyFont(g_world.pSmallFont);
    KR_DestroyFont(g_world.pLargeFont);
    // Clears every handle and bBuilt but carries the screen size over: GLUE_InitGameWorld measures
    // it, not the build, and a plain reset would fall back to 800 by 600.
    g_world = {.iScreenWidth = g_world.iScreenWidth, .iScreenHeight = g_world.iScreenHeight};
}

void World_ApplyMarkerOption()
{
    int bShown = 0;
    KR_GetGraphicsOption(GRAPHICS_MARKERS, bShown);
    for (KelmoMeshObject* pMarker : std::span(g_world.apMarkers).subspan(1))
        KR_SetObjectVisible(pMarker, bShown != 0);
}
