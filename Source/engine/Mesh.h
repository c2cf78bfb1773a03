// Models. A mesh asset is a loaded model of any format; a mesh object draws one of up to six, by its distance.
#pragma once

#include "engine/Asset.h"
#include "engine/Object.h"

#include <array>

struct AnimState;
struct KelmoHier;
struct KelmoMeshObject;

/// The values are the asset subtypes.
enum MeshFormat : int { MESH_FORMAT_MDL = 257, MESH_FORMAT_STD = 258, MESH_FORMAT_MOD = 259, MESH_FORMAT_AMD = 260 };

/// What a format keeps for an asset, and for each slot that shows it.
struct MeshModel {
    virtual ~MeshModel() = default;
};

struct MeshInstance {
    virtual ~MeshInstance() = default;
};

/// The format's reader fills the model and those callbacks it needs.
struct KelmoMeshAsset : KelmoAsset {
    std::unique_ptr<MeshModel> pModel;

    /// Draws the object's current slot. Its mWorld is up to date and its render mode is set.
    int (*pfnRender)(KelmoMeshObject& object) = nullptr;
    int (*pfnFixup)(KelmoMeshAsset& asset) = nullptr;

    /// Gives back device buffers and references before the model is freed; also called when the reader has failed.
    int (*pfnFree)(KelmoMeshAsset& asset) = nullptr;

    int (*pfnInitInstance)(KelmoMeshAsset& asset, std::unique_ptr<MeshInstance>& pInstance) = nullptr;
    int (*pfnFreeInstance)(KelmoMeshAsset& asset, std::unique_ptr<MeshInstance>& pInstance) = nullptr;
    int (*pfnReplaceMaterial)(KelmoMeshAsset& asset, MeshInstance* pInstance, std::string_view oldName,
                              std::string_view newName) = nullptr;
    int (*pfnShowPart)(KelmoMeshAsset& asset, MeshInstance* pInstance, std::string_view materialName,
                       bool bVisible) = nullptr;
};

constexpr int MESH_SLOT_COUNT = 6;
constexpr int MESH_ALL_SLOTS = -1;

/// Holds a reference to its asset and its hierarchy.
struct MeshSlot {
    float fSwitchDistance = 0.0f; ///< Feet, at a 50 degree view: from here on the next slot is drawn.
    KelmoMeshAsset* pAsset = nullptr;
    KelmoHier* pHier = nullptr;
    std::unique_ptr<MeshInstance> pInstance;
};

/// Scales a body part across its length, which lies along its x.
struct BodyGirth {
    float fY = 1.0f, fZ = 1.0f;
};

constexpr int BODY_PART_COUNT = 13;

struct BodyProportions {
    float fOverallScale = 1.0f;
    float fArmLength = 1.0f;
    float fHead = 1.0f;
    BodyGirth upperArm, forearmAndHand, thigh, shinAndFoot;
    BodyGirth aTrunk[3];                     ///< From the hips up.
    Vector3 avPartScales[BODY_PART_COUNT]{}; ///< Worked out by KR_SetMeshObjectProportions.
};

struct KelmoMeshObject : KelmoObject {
    static constexpr KelmoObjectType TYPE = KELMO_OBJECT_MESH;

    KelmoMeshObject();
    ~KelmoMeshObject() override;

    int nSlots = 0;
    int iCurrentSlot = 0;
    std::array<MeshSlot, MESH_SLOT_COUNT> aSlots; ///< The most detailed first.
    MeshSlot* pCurrentSlot = aSlots.data();       ///< As chosen at the last draw.
    std::unique_ptr<AnimState> pAnimState;
    const BodyProportions* pProportions = nullptr;
    KelmoMeshObject* pHeld = nullptr;
    KelmoMeshObject* pHolder = nullptr;
    int iAttachNode = 0; ///< Where this object holds pHeld.
};

/// The path's ending chooses the format. An asset of the same name is shared, even when there is no such file.
int KR_CreateMeshAsset(std::string_view path, int iFlags, KelmoMeshAsset*& pAsset);
int KR_CreateMeshAssetFromMemory(ByteSpan file, std::string_view name, int iFlags, KelmoMeshAsset*& pAsset);

/// Drops one reference.
int KR_DestroyMeshAsset(KelmoMeshAsset* pAsset);

/// For ".mdl" and ".std" models only.
int KR_LoadMeshTexturePack(KelmoMeshAsset* pAsset, std::string_view path);

/// The group is required.
int KR_CreateMeshObject(std::string_view name, KelmoGroup* pGroup, KelmoMeshObject*& pObject);
int KR_DestroyMeshObject(KelmoMeshObject* pObject);

/// Fills a slot, taking references of its own. The hierarchy may be null.
int KR_SetMeshObjectLod(KelmoMeshObject* pObject, int iSlot, float fSwitchDistance, KelmoMeshAsset* pAsset,
                        KelmoHier* pHier);

/// A fresh state, in the rest pose of the first slot's model.
int KR_CreateMeshObjectAnimState(KelmoMeshObject* pObject);

/// Works out the part scales. The record stays the caller's, and must outlive its use; null removes it.
int KR_SetMeshObjectProportions(KelmoMeshObject* pObject, BodyProportions* pProportions);

/// Scales the finished node matrices.
int KR_ApplyBodyProportions(const BodyProportions& proportions, AnimState& state);

/// For this object only, in one slot or MESH_ALL_SLOTS.
int KR_ReplaceMeshMaterial(KelmoMeshObject* pObject, int iSlot, std::string_view oldName, std::string_view newName);
int KR_ShowMeshPart(KelmoMeshObject* pObject, int iSlot, std::string_view materialName, bool bVisible);

// These three work on the first slot's model, which must be a ".mod", and so on every object that shares it.

/// The index is -1 when the model has no such material.
int KR_FindMeshMaterial(KelmoMeshObject* pObject, std::string_view materialPath, int& iIndex);
int KR_SetMeshMaterial(KelmoMeshObject* pObject, int iIndex, KelmoMaterial* pMaterial);
int KR_ComputeMeshNormals(KelmoMeshObject* pObject);

/// Lets go of what the holder held, and puts `pHeld`, if any, at a node of its skeleton.
int KR_AttachObject(KelmoMeshObject* pHolder, KelmoMeshObject* pHeld, int iNode);

// What the choice of slot goes by. KR_BindViewport sets both, for either device.

/// Radians.
int KR_SetLodScale(float fHorizontalFov);
void Render_SetProjectionMatrix(const Matrix4& mView);

/// From the world into the bound camera's view space.
int Render_ProjectPoint(const Vector3& vWorld, Vector3& vView);
