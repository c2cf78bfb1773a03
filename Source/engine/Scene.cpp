/*
 * Owns the global scene, tears it down and draws its frames. Rendering goes from the device's
 * begin-frame through the enabled viewports to the top-level groups that match each one, and a
 * status of 1 travels back up at the first failure. Teardown runs from the users of a thing to the
 * thing itself: animations, groups and objects, then assets, viewports and cameras.
 */
#include "engine/Scene.h"

#include "base/Text.h"
#include "engine/Asset.h"
#include "engine/AssetKinds.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StadiumAnims.h"
#include "engine/devices/DisplaySetup.h"

KelmoScene g_scene;

namespace {

void DestroyGroupsAndObjects()
{
    // The animations refer to scenery objects, so they are dropped before those objects go.
    SA_ClearAnims();
    while (!g_scene.groups.empty())
        KR_DestroyGroup(g_scene.groups.front().get());

    // Those in no group hold references to assets too.
    while (!g_scene.objects.empty()) {
        KelmoObject* pObject = g_scene.objects.back().get();
        // The loop ends only when the list is empty, so an object that could not be destroyed in
        // the usual way is freed directly.
        if (KR_DestroyObject(pObject))
            Object_Free(pObject);
    }
}

int DrawViewport(KelmoViewport& viewport)
{
    if (KR_BindViewport(&viewport))
        return 1;
    for (KelmoGroup* pGroup : g_scene.topGroups) {
        if (pGroup->bEnabled && pGroup->b2D != viewport.b3D && KR_DrawGroup(pGroup))
            return 1;
    }
    // Reached only when all groups were drawn; after a failure the flag stays set for the next
    // frame.
    if (viewport.b3D && viewport.pCamera)
        viewport.pCamera->bChanged = false;
    return 0;
}

int DrawViewports()
{
    for (const auto& pViewport : g_scene.viewports) {
        if (pViewport->bEnabled && DrawViewport(*pViewport))
            return 1;
    }
    return 0;
}

const DriverInfo* FindDriver(int iDriver)
{
    const std::span<const DriverInfo> drivers = DX_GetDrivers();
    return iDriver >= 0 && iDriver < std::ssize(drivers) ? &drivers[iDriver] : nullptr;
}

} // namespace

int KR_InitScene(std::string_view name)
{
    DestroyGroupsAndObjects();
    // This also deletes the cameras and viewports, so pointers to them from before the call are
    // dead.
    g_scene = {};
    g_scene.name = name;
    return 0;
}

int KR_ExitScene()
{
    DestroyGroupsAndObjects();
    Asset_RemoveAllAssets();
    while (!g_scene.viewports.empty())
        KR_DestroyViewport(g_scene.viewports.front().get());
    while (!g_scene.cameras.empty())
        KR_DestroyCamera(g_scene.cameras.front().get());
    return 0;
}

int KR_RenderScene()
{
    bool bCanDraw = false;
    if (DEVICE_CanDraw(bCanDraw))
        return 1;
    if (!bCanDraw)
        return 0;
    if (DEVICE_BeginFrame())
        return 1;

    // A frame that was begun is ended whatever happens, or the next one could not begin.
    const int iDrawStatus = DrawViewports();
    Text_Copy(g_achEngineStatistics, "\n");
    // Ending the frame stands first, because || would skip it after a failed draw.
    return DEVICE_EndFrame() || iDrawStatus;
}

int KR_FixupScene()
{
    Log_Write("KelmoScene: Fixup");
    for (const KelmoGroup* pGroup : g_scene.topGroups) {
        for (KelmoObject* pObject : pGroup->objects) {
            if (pObject->pfnFixup && pObject->pfnFixup(*pObject))
                return 1;
        }
    }
    return 0;
}

int KR_GetDriver(int iDriver, const DriverInfo*& pDriver)
{
    if (DX_GetDrivers().empty())
        DX_BuildDriverList();
    pDriver = FindDriver(iDriver);
    return pDriver ? 0 : 1;
}

int KR_GetDriverMode(int iDriver, int iMode, const DisplayModeInfo*& pMode)
{
    // Does not build the driver list, so while that is empty each index fails.
    const DriverInfo* pDriver = FindDriver(iDriver);
    pMode = pDriver && iMode >= 0 && iMode < std::ssize(pDriver->modes) ? &pDriver->modes[iMode] : nullptr;
    return pMode ? 0 : 1;
}
