/*
 * Makes mesh objects from a single model and sets how they are drawn by changing the depth bits of
 * their render word, leaving its other bits as they were.
 */
#include "presentation/world/RigidObject.h"

#include "engine/Mesh.h"

#include <utility>

bool RigidObject_Create(std::string_view name, std::string_view modelPath, KelmoGroup* pGroup,
                        KelmoMeshObject*& pObject)
{
    KelmoMeshAsset* pAsset = nullptr;
    if (KR_CreateMeshAsset(modelPath, 0, pAsset))
        return false;
    // These calls return zero on success, so the level of detail is set only on an object that was
    // made.
    const bool bMade =
        !KR_CreateMeshObject(name, pGroup, pObject) && !KR_SetMeshObjectLod(pObject, 0, 0.0f, pAsset, nullptr);
    // Runs on success and failure alike, so no reference stays behind here.
    KR_DestroyMeshAsset(pAsset);
    return bMade;
}

void RigidObject_Destroy(KelmoMeshObject*& pObject)
{
    KR_DestroyMeshObject(std::exchange(pObject, nullptr));
}

void RigidObject_IgnoreDepth(KelmoMeshObject* pObject)
{
    KR_SetObjectRenderMode(pObject, KR_GetObjectRenderMode(pObject) & ~std::uint32_t{DEPTH_MODE_TEST_AND_WRITE});
}

void RigidObject_DrawBehindPark(KelmoMeshObject* pObject)
{
    KR_SetObjectRenderMode(pObject, KR_GetObjectRenderMode(pObject) | DEPTH_WORD_BACKDROP_BIT);
}

void RigidObject_DrawAsParkPiece(KelmoMeshObject* pObject, bool bSolid)
{
    const std::uint32_t depthMode = bSolid ? DEPTH_MODE_TEST_AND_WRITE : DEPTH_MODE_TEST;
    // The old depth mode is cleared whole, so none of its bits mix with the new one.
    const std::uint32_t renderWord = KR_GetObjectRenderMode(pObject) & ~DEPTH_MODE_MASK;
    KR_SetObjectRenderMode(pObject, renderWord | depthMode | DEPTH_WORD_PARK_BIT);
}

void RigidObject_DrawAsBackdrop(KelmoMeshObject* pObject)
{
    RigidObject_IgnoreDepth(pObject);
    KR_SetObjectRenderMode(pObject, KR_GetObjectRenderMode(pObject) | DEPTH_WORD_BACKDROP_BIT);
}
