/*
 * Manages mesh objects, each with several slots for models of differing detail. A draw picks a
 * slot by distance from the bound camera and passes the object to that model's render callback.
 * Slots hold references to their model and hierarchy plus the model's per-object instance data, so
 * they are filled and emptied through the same few steps. The rest covers body proportions,
 * material swaps and the two-way link between a holder and what it holds.
 */
#include "engine/Mesh.h"

#include "engine/AnimState.h"
#include "engine/AssetKinds.h"
#include "engine/Device.h"
#include "engine/Hierarchy.h"
#include "engine/Scene.h"
#include "engine/models/RigidModel.h"
#include "engine/models/SkinnedModel.h"

#include <algorithm>

namespace {

// Indices into BodyProportions::avPartScales. Left and right limbs share a part, and entry 0
// belongs to none.
enum BodyPart {
    PART_HIPS = 1,
    PART_WAIST = 2,
    PART_CHEST = 3,
    PART_NECK = 4,
    PART_HEAD = 5,
    PART_SHOULDER = 6,
    PART_UPPER_ARM = 7,
    PART_FOREARM = 8,
    PART_HAND = 9,
    PART_THIGH = 10,
    PART_SHIN = 11,
    PART_FOOT = 12,
};

// clang-format off
constexpr BodyPart PART_OF_NODE[ANIM_NODE_COUNT] = {
    PART_HIPS, PART_HIPS, PART_WAIST, PART_CHEST, PART_NECK, PART_HEAD,
    PART_SHOULDER, PART_UPPER_ARM, PART_FOREARM, PART_HAND,
    PART_SHOULDER, PART_UPPER_ARM, PART_FOREARM, PART_HAND,
    PART_THIGH, PART_SHIN, PART_FOOT,
    PART_THIGH, PART_SHIN, PART_FOOT,
};
// clang-format on

/// The bound camera, as far as the choice of slot cares.
struct DetailView {
    // From world to view space. Render_SetProjectionMatrix sets it, and no projection is involved.
    Matrix4 mView = IDENTITY_MATRIX;
    // Multiplies distances before a slot is chosen; below 1, objects count as nearer and keep
    // their detail for longer.
    float fLodScale = 1.0f;
};

DetailView g_detailView;

int ChooseSlot(const KelmoMeshObject& object)
{
    if (object.nSlots < 2)
        return 0;
    Vector3 vView;
    Render_ProjectPoint(object.frame.vPosition, vView);
    // The camera looks along negative z, so a point at z = -80 is 80 away, and counts as 40 with a
    // scale of 0.5.
    const float fDistance = -vView.z * g_detailView.fLodScale;

    int iSlot = 0;
    // With three slots switching at 50 and 100, a distance of 49 gives slot 0, 50 gives slot 1 and
    // 120 gives slot 2. The last slot's own switch distance is not read, and the distances must
    // rise from slot to slot.
    while (iSlot < object.nSlots - 1 && fDistance >= object.aSlots[iSlot].fSwitchDistance)
        ++iSlot;
    return iSlot;
}

int DrawMesh(KelmoObject& common)
{
    auto& object = static_cast<KelmoMeshObject&>(common);
    DEVICE_SetRenderMode(object.uRenderMode);
    // Stored before rendering, because the callback is given only the object and has to find its
    // slot there.
    object.iCurrentSlot = ChooseSlot(object);
    object.pCurrentSlot = &object.aSlots[object.iCurrentSlot];
    const KelmoMeshAsset* pAsset = object.pCurrentSlot->pAsset;
    // An empty slot draws nothing and is no failure.
    return pAsset && pAsset->pfnRender && pAsset->pfnRender(object) ? 1 : 0;
}

int FixUpMesh(KelmoObject& common)
{
    for (const MeshSlot& slot : static_cast<KelmoMeshObject&>(common).aSlots) {
        if (slot.pAsset && slot.pAsset->pfnFixup && slot.pAsset->pfnFixup(*slot.pAsset))
            return 1;
    }
    return 0;
}

void EmptySlot(MeshSlot& slot)
{
    // The instance goes first, while the model that knows how to free it is still referenced.
    if (slot.pInstance && slot.pAsset->pfnFreeInstance)
        slot.pAsset->pfnFreeInstance(*slot.pAsset, slot.pInstance);
    slot.pInstance.reset();
    Asset_Destroy(slot.pHier);
    Asset_Destroy(slot.pAsset);
    slot = {};
}

/// Runs `apply` on one slot, or on every filled one.
template <class Operation>
int ApplyToSlots(KelmoMeshObject* pObject, int iSlot, Operation apply)
{
    if (!pObject)
        return 1;
    // Stops at the first slot that fails; slots before it stay changed. An object without any
    // filled slot succeeds here, whereas naming one empty slot below is a failure.
    if (iSlot == MESH_ALL_SLOTS)
        return std::ranges::any_of(pObject->aSlots, [&](MeshSlot& slot) { return slot.pAsset && apply(slot); });
    if (iSlot < 0 || iSlot >= pObject->nSlots || !pObject->aSlots[iSlot].pAsset)
        return 1;
    return apply(pObject->aSlots[iSlot]) ? 1 : 0;
}

// Looks at slot 0 alone. Checking the format keeps the MOD and AMD functions from being handed a
// model of another kind.
KelmoMeshAsset* FirstModel(const KelmoMeshObject* pObject, MeshFormat format)
{
    KelmoMeshAsset* pAsset = pObject ? pObject->aSlots[0].pAsset : nullptr;
    return pAsset && pAsset->iSubtype == format ? pAsset : nullptr;
}

void WorkOutPartScales(BodyProportions& body)
{
    // Only girth changes: the x factor stays 1.
    const auto setGirth = [&](BodyPart part, BodyGirth girth) { body.avPartScales[part] = {1.0f, girth.fY, girth.fZ}; };
    // The neck and shoulders get no girth below, so they keep this scale of 1.
    std::ranges::fill(body.avPartScales, Vector3{1.0f, 1.0f, 1.0f});
    setGirth(PART_HIPS, body.aTrunk[0]);
    setGirth(PART_WAIST, body.aTrunk[1]);
    setGirth(PART_CHEST, body.aTrunk[2]);
    setGirth(PART_HEAD, {body.fHead, body.fHead});
    setGirth(PART_UPPER_ARM, body.upperArm);
    setGirth(PART_FOREARM, body.forearmAndHand);
    setGirth(PART_HAND, body.forearmAndHand);
    setGirth(PART_THIGH, body.thigh);
    setGirth(PART_SHIN, body.shinAndFoot);
    setGirth(PART_FOOT, body.shinAndFoot);
}

// Clears both ends of the link and the held flag together, so that neither object points at a
// partner that doesn't point back. iAttachNode keeps its old value.
void LetGo(KelmoMeshObject* pHolder)
{
    if (!pHolder || !pHolder->pHeld)
        return;
    pHolder->pHeld->pHolder = nullptr;
    Flags_Set(pHolder->pHeld->uFlags, OBJECT_HELD, false);
    pHolder->pHeld = nullptr;
}

} // namespace

KelmoMeshObject::KelmoMeshObject() = default;
KelmoMeshObject::~KelmoMeshObject() = default;

int KR_CreateMeshObject(std::string_view name, KelmoGroup* pGroup, KelmoMeshObject*& pObject)
{
    pObject = nullptr;
    if (!pGroup)
        return 1;
    pObject = Object_Create<KelmoMeshObject>(name, pGroup);
    pObject->pfnDraw = DrawMesh;
    pObject->pfnFixup = FixUpMesh;
    return 0;
}

int KR_DestroyMeshObject(KelmoMeshObject* pObject)
{
    if (!pObject)
        return 1;
    // The object may be holding something and be held itself; either link left standing would
    // point at freed memory.
    LetGo(pObject);
    LetGo(pObject->pHolder);
    for (MeshSlot& slot : pObject->aSlots)
        EmptySlot(slot);
    return Object_Free(pObject);
}

int KR_SetMeshObjectLod(KelmoMeshObject* pObject, int iSlot, float fSwitchDistance, KelmoMeshAsset* pAsset,
                        KelmoHier* pHier)
{
    if (!pObject || !pAsset || iSlot < 0 || iSlot >= MESH_SLOT_COUNT)
        return 1;
    // Prepared apart from the object, so a failed instance leaves the slot's present contents
    // alone.
    MeshSlot filled = {.fSwitchDistance = fSwitchDistance, .pAsset = pAsset, .pHier = pHier};
    if (pAsset->pfnInitInstance && pAsset->pfnInitInstance(*pAsset, filled.pInstance))
        return 1;

    // The slot may hold the last references to the very assets it is being refilled with.
    Asset_AddRef(pAsset);
    Asset_AddRef(pHier);
    EmptySlot(pObject->aSlots[iSlot]);
    pObject->aSlots[iSlot] = std::move(filled);
    // One past the highest slot ever filled. Filling only slot 2 makes it 3, with slots 0 and 1
    // still empty, and it doesn't shrink.
    pObject->nSlots = std::max(pObject->nSlots, iSlot + 1);
    return 0;
}

int KR_CreateMeshObjectAnimState(KelmoMeshObject* pObject)
{
    if (!pObject)
        return 1;
    // Replaces any earlier state, so pointers to that one become invalid.
    pObject->pAnimState = std::make_unique<AnimState>();
    return FirstModel(pObject, MESH_FORMAT_AMD) ? AMD_InitPose(*pObject) : 0;
}

int KR_SetMeshObjectProportions(KelmoMeshObject* pObject, BodyProportions* pProportions)
{
    if (!pObject)
        return 1;
    // The part scales are worked out only now, so a later change to the girths needs another call.
    // The object keeps the pointer, and the proportions must therefore outlive that use; null
    // removes them.
    if (pProportions)
        WorkOutPartScales(*pProportions);
    pObject->pProportions = pProportions;
    return 0;
}

int KR_ApplyBodyProportions(const BodyProportions& proportions, AnimState& state)
{
    for (int iNode = 0; iNode < ANIM_NODE_COUNT; ++iNode) {
        const Vector3& vScale = proportions.avPartScales[PART_OF_NODE[iNode]];
        // Rows 0 to 2 take the x, y and z factors. Row 3 takes x, which WorkOutPartScales leaves
        // at 1, so it comes through unchanged.
        const float afRowScales[] = {vScale.x, vScale.y, vScale.z, vScale.x};
        // Multiplies in place, so it must run once on each fresh pose: a girth of 1.1 applied
        // twice would give 1.21.
        for (int iRow = 0; iRow < 4; ++iRow) {
            for (int iColumn = 0; iColumn < 3; ++iColumn)
                state.aNodeMatrices[iNode].m[iRow][iColumn] *= afRowScales[iRow];
        }
    }
    return 0;
}

int KR_ReplaceMeshMaterial(KelmoMeshObject* pObject, int iSlot, std::string_view oldName, std::string_view newName)
{
    return ApplyToSlots(pObject, iSlot, [&](MeshSlot& slot) {
        const auto replace = slot.pAsset->pfnReplaceMaterial;
        // A model without this callback counts as a failure, which also ends a run over all slots.
        return replace ? replace(*slot.pAsset, slot.pInstance.get(), oldName, newName) : 1;
    });
}

int KR_ShowMeshPart(KelmoMeshObject* pObject, int iSlot, std::string_view materialName, bool bVisible)
{
    return ApplyToSlots(pObject, iSlot, [&](MeshSlot& slot) {
        const auto show = slot.pAsset->pfnShowPart;
        return show ? show(*slot.pAsset, slot.pInstance.get(), materialName, bVisible) : 1;
    });
}

int KR_FindMeshMaterial(KelmoMeshObject* pObject, std::string_view materialPath, int& iIndex)
{
    // Set first, so the caller doesn't read a stale index when there is no MOD model.
    iIndex = -1;
    KelmoMeshAsset* pAsset = FirstModel(pObject, MESH_FORMAT_MOD);
    return pAsset ? MOD_FindMaterial(*pAsset, Asset_NameFromPath(materialPath), iIndex) : 1;
}

int KR_SetMeshMaterial(KelmoMeshObject* pObject, int iIndex, KelmoMaterial* pMaterial)
{
    KelmoMeshAsset* pAsset = FirstModel(pObject, MESH_FORMAT_MOD);
    return pAsset ? MOD_SetReplacementMaterial(*pAsset, iIndex, pMaterial) : 1;
}

int KR_ComputeMeshNormals(KelmoMeshObject* pObject)
{
    KelmoMeshAsset* pAsset = FirstModel(pObject, MESH_FORMAT_MOD);
    return pAsset ? MOD_EnableLighting(*pAsset) : 1;
}

int KR_AttachObject(KelmoMeshObject* pHolder, KelmoMeshObject* pHeld, int iNode)
{
    // A null pHeld means letting go, and then the node doesn't matter.
    if (!pHolder || (pHeld && (iNode < 0 || iNode >= ANIM_NODE_COUNT)))
        return 1;
    LetGo(pHolder);
    if (!pHeld)
        return 0;
    // Takes the object away from whoever else has it. If that was this same holder, the call above
    // has already cleared the link.
    LetGo(pHeld->pHolder);
    pHeld->pHolder = pHolder;
    Flags_Set(pHeld->uFlags, OBJECT_HELD, true);
    pHolder->pHeld = pHeld;
    pHolder->iAttachNode = iNode;
    return 0;
}

int KR_SetLodScale(float fHorizontalFov)
{
    // Half the default field of view gives 0.5: a zoomed-in camera sees an object at 100 with the
    // detail meant for 50.
    g_detailView.fLodScale = fHorizontalFov / CAMERA_DEFAULT_FOV;
    return 0;
}

void Render_SetProjectionMatrix(const Matrix4& mView)
{
    g_detailView.mView = mView;
}

int Render_ProjectPoint(const Vector3& vWorld, Vector3& vView)
{
    // The result stays in view space, with no perspective divide, which is why ChooseSlot can read
    // a distance from its z.
    vView = MATH_TransformPoint(vWorld, g_detailView.mView);
    return 0;
}
