#include "presentation/world/StadiumLoad.h"

#include "base/Text.h"
#include "engine/AssetLibrary.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Group.h"
#include "engine/Mesh.h"
#include "field/park/Stadium.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/RigidObject.h"
#include "presentation/world/StadiumSetup.h"

namespace {

constexpr const char* SKY_NAMES[] = {"day1",    "day2",    "day3",    "day4",   "day5",
                                     "sunset1", "sunset2", "sunset3", "night1", "night2"};

/// Brings the hardware models' axes onto the foul lines.
constexpr float PARK_TURN = 3.926991f;

enum ParkPiece { PIECE_GROUND, PIECE_LINES, PIECE_MISC, PIECE_SCENE, PIECE_STANDS, PIECE_COUNT };

constexpr struct {
    const char* pszObject;
    const char* pszModel;
    bool bFlat;
} PIECES[PIECE_COUNT] = {{"GROUND", "Ground.Mod", true},
                         {"LINES", "Lines.Mod", true},
                         {"MISC", "Misc.Mod", false},
                         {"SCENE", "Scenery.Mod", false},
                         {"STANDS", "Stands.Mod", false}};

// The hardware device draws what writes depth first, so that the depth test spares it the ground and the scenery
// behind the stands; then the flat pieces, painted in their order over one another but under whatever is nearer.
constexpr ParkPiece HARDWARE_ORDER[] = {PIECE_STANDS, PIECE_MISC, PIECE_SCENE, PIECE_GROUND, PIECE_LINES};

struct {
    KelmoMeshObject* pSky = nullptr;
    KelmoMeshObject* apPieces[PIECE_COUNT] = {};
    KelmoMeshObject* pSoftwareModel = nullptr;
} park;

bool IsOptionOn(GraphicsOption iOption)
{
    int iValue = 0;
    KR_GetGraphicsOption(iOption, iValue);
    return iValue != 0;
}

bool CreateSky(int iSky)
{
    if (iSky == SKY_NONE)
        return true;
    if (iSky < 0 || iSky >= std::ssize(SKY_NAMES) ||
        !RigidObject_Create("SKY", Text_Format("zov2u2\\sky\\%s.mod", SKY_NAMES[iSky]), World_GetGroup(GROUP_SKY),
                            park.pSky))
        return false;
    KR_SetObjectPosition(park.pSky, {});
    RigidObject_IgnoreDepth(park.pSky);
    return true;
}

bool CreateHardwareModels(const char* pszFolder, bool bNight)
{
    if (Asset_LoadLibrary(Text_Format("zov2u2\\stadium\\%s\\hw%c%s.alb", pszFolder, bNight ? 'n' : 'd', pszFolder)))
        return false;
    for (const ParkPiece iPiece : HARDWARE_ORDER) {
        KelmoMeshObject*& pPiece = park.apPieces[iPiece];
        if (!RigidObject_Create(PIECES[iPiece].pszObject, PIECES[iPiece].pszModel, World_GetGroup(GROUP_STADIUM),
                                pPiece))
            return false;
        RigidObject_DrawAsParkPiece(pPiece, !PIECES[iPiece].bFlat);
        KR_RotateObject(pPiece, 0.0f, 0.0f, PARK_TURN);
    }
    // Most of the sky is hidden, so it comes after the park and fills only what the park leaves open.
    if (park.pSky) {
        KR_AddObjectToGroup(park.pSky, World_GetGroup(GROUP_STADIUM));
        RigidObject_DrawBehindPark(park.pSky);
    }
    return true;
}

/// The pack with the "n" is the daylight one.
bool CreateSoftwareModels(const char* pszFolder, bool bNight)
{
    const std::string stem = Text_Format("zov2u2\\stadium\\%s\\%s", pszFolder, pszFolder);
    return Stadium_CreateSoftwareModel(stem + ".std", stem + (bNight ? ".tex" : "n.tex"));
}

} // namespace

bool Stadium_CreateModels(const StadiumSetup& setup)
{
    const auto createModels = DEVICE_IsDirect3DConfigured() ? CreateHardwareModels : CreateSoftwareModels;
    if (!CreateSky(setup.iSky) || !createModels(Stadium_GetFolderName(setup.iStadium), setup.bNight))
        return false;
    Stadium_ApplyStandsOption();
    Stadium_ApplySkyOption();
    Stadium_ApplyLightingOption();
    return true;
}

bool Stadium_CreateSoftwareModel(std::string_view modelPath, std::string_view packPath)
{
    if (!RigidObject_Create("SWSTADIUM", modelPath, World_GetGroup(GROUP_STADIUM), park.pSoftwareModel) ||
        KR_LoadMeshTexturePack(park.pSoftwareModel->aSlots[0].pAsset, packPath))
        return false;
    RigidObject_IgnoreDepth(park.pSoftwareModel);
    // The park hides most of the sky, so the sky comes after it and fills only what the park leaves open.
    if (park.pSky) {
        KR_AddObjectToGroup(park.pSky, World_GetGroup(GROUP_STADIUM));
        RigidObject_DrawAsBackdrop(park.pSky);
    }
    return true;
}

void Stadium_DestroyModels()
{
    RigidObject_Destroy(park.pSky);
    RigidObject_Destroy(park.pSoftwareModel);
    for (KelmoMeshObject*& pPiece : park.apPieces)
        RigidObject_Destroy(pPiece);
}

KelmoMeshObject* Stadium_GetSceneryObject(int iKind)
{
    switch (iKind) {
    case SCENERY_SCENE: return park.apPieces[PIECE_SCENE];
    case SCENERY_STANDS: return park.apPieces[PIECE_STANDS];
    case SCENERY_MISC: return park.apPieces[PIECE_MISC];
    default: return nullptr;
    }
}

void Stadium_ApplyStandsOption()
{
    for (const ParkPiece iPiece : {PIECE_STANDS, PIECE_SCENE})
        KR_SetObjectVisible(park.apPieces[iPiece], IsOptionOn(GRAPHICS_STADIUM_STANDS));
}

void Stadium_ApplySkyOption()
{
    KR_SetObjectVisible(park.pSky, IsOptionOn(GRAPHICS_STADIUM_SKY));
}

void Stadium_ApplyLightingOption()
{
    for (KelmoMeshObject* pPiece : park.apPieces)
        KR_SetObjectLightFlags(pPiece, IsOptionOn(GRAPHICS_STADIUM_LIGHTING), false);
}
