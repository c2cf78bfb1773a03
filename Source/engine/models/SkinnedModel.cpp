// Loads figures, and keeps their materials.
#include "engine/models/SkinnedModel.h"

#include "base/Text.h"
#include "engine/AnimData.h"
#include "engine/AssetKinds.h"
#include "engine/Device.h"
#include "engine/Material.h"

#include <algorithm>
#include <utility>

namespace {

AmdModel& ModelOf(KelmoMeshAsset& asset)
{
    return static_cast<AmdModel&>(*asset.pModel);
}

void ReadVertices(AmdModel& model, std::uint32_t nRecords, ByteReader& in)
{
    model.vertices = in.ReadVector<AmdVertex>(nRecords);
    for (AmdVertex& vertex : model.vertices) {
        vertex.vRest = Model_SwapAxes(vertex.vRest);
        for (int i = 0; i < 2; ++i) {
            vertex.avPositions[i] = Model_SwapAxes(vertex.avPositions[i]);
            vertex.avNormals[i] = Model_SwapAxes(vertex.avNormals[i]);
        }
        // The first node must exist for every vertex, because all the drawing code uses it. The
        // second matters only if it has a share, so a fully weighted vertex may hold any value
        // there.
        in.Require(vertex.aiNodes[0] < ANIM_NODE_COUNT && vertex.aiWeights[0] <= AMD_FULL_WEIGHT);
        in.Require(vertex.aiNodes[1] < ANIM_NODE_COUNT || vertex.aiWeights[0] == AMD_FULL_WEIGHT);
    }
    Model_LogMemory("KRPCRenderAMD: Alloc verts", model.vertices.data());
}

void ReadMaterials(AmdModel& model, std::uint32_t nRecords, ByteReader& in)
{
    for (const AmdMaterialRecord& record : in.ReadVector<AmdMaterialRecord>(nRecords)) {
        // Names are reduced in the same way as the argument of FindMaterial, so callers may pass a
        // full path and still match.
        model.materials.push_back({Asset_NameFromPath(Text_View(record.szName)),
                                   Asset_NameFromPath(Text_View(record.szTexture)), record.iTransparent != 0});
    }
    // Null entries until the first fixup, in step with the materials so that one index serves
    // both.
    model.textures.resize(model.materials.size());
    Model_LogMemory("KRPCRenderAMD: Alloc mats", model.materials.data());
    Model_LogMemory("KRPCRenderAMD: Alloc materialIDs", model.textures.data());
}

// Tags that are not listed are passed over. A repeated VERT, FACE or NODE chunk replaces the
// earlier one, while STRP and MATE add to it. Chunks may refer to each other, so those references
// are checked after the whole file is read.
void ReadChunk(AmdModel& model, std::string_view tag, std::uint32_t nRecords, ByteReader& in)
{
    if (tag == "VERT") {
        ReadVertices(model, nRecords, in);
    } else if (tag == "FACE") {
        model.faces = in.ReadVector<ModelFace>(nRecords);
        Model_LogMemory("KRPCRenderAMD: Alloc faces", model.faces.data());
    } else if (tag == "STRP") {
        for (const AmdStripRecord& record : in.ReadVector<AmdStripRecord>(nRecords))
            model.strips.push_back(record.strip);
        Model_LogMemory("KRPCRenderAMD: Alloc strips", model.strips.data());
    } else if (tag == "NODE") {
        model.nodes = in.ReadVector<AmdNode>(nRecords);
        for (AmdNode& node : model.nodes)
            node.vPivot = Model_SwapAxes(node.vPivot);
        Model_LogMemory("KRPCRenderAMD: Alloc nodes", model.nodes.data());
    } else if (tag == "MATE") {
        ReadMaterials(model, nRecords, in);
    }
}

/// The first of that name, or NO_MATERIAL.
int FindMaterial(const AmdModel& model, std::string_view name)
{
    const auto found = std::ranges::find(model.materials, Asset_NameFromPath(name), &AmdMaterialRef::name);
    return found == model.materials.end() ? NO_MATERIAL : static_cast<int>(found - model.materials.begin());
}

// Each entry is nulled as it is released, so calling this again cannot drop the same reference
// twice.
void ReleaseAll(std::span<KelmoMaterial*> materials)
{
    for (KelmoMaterial*& pMaterial : materials)
        Asset_Destroy(std::exchange(pMaterial, nullptr));
}

// Can run repeatedly: the references from the last run are given up first. If a texture is not
// found, those already taken stay in the list, where the next fixup or the free releases them.
int KRPCRenderAMD_Fixup(KelmoMeshAsset& asset)
{
    AmdModel& model = ModelOf(asset);
    ReleaseAll(model.textures);
    for (std::size_t i = 0; i < model.materials.size(); ++i) {
        if (Asset_FindMaterial(model.materials[i].textureName, model.textures[i]))
            return 1;
        Asset_AddRef(model.textures[i]);
    }
    return 0;
}

// Gives up what the vectors cannot release by themselves, the device buffers and the material
// references. The logging frees nothing; the memory goes with the model that the asset owns.
int KRPCRenderAMD_Free(KelmoMeshAsset& asset)
{
    AmdModel& model = ModelOf(asset);
    Model_DestroyBuffers(model);
    ReleaseAll(model.textures);
    Model_LogMemory("KRPCRenderAMD: Free verts", model.vertices.data());
    Model_LogMemory("KRPCRenderAMD: Free faces", model.faces.data());
    Model_LogMemory("KRPCRenderAMD: Free strips", model.strips.data());
    Model_LogMemory("KRPCRenderAMD: Free nodes", model.nodes.data());
    Model_LogMemory("KRPCRenderAMD: Free mats", model.materials.data());
    Model_LogMemory("ZIVOReroduDUZ: Free matIDs", model.textures.data());
    Model_LogMemory("KRPCRenderAMD: Free AMD", &model);
    return 0;
}

int KRPCRenderAMD_InitInstance(KelmoMeshAsset& asset, std::unique_ptr<MeshInstance>& pInstance)
{
    auto pNew = std::make_unique<AmdInstance>();
    // Starts with null overrides and nothing hidden, so a new object looks as the model does. Both
    // lists match the material count, which lets drawing index them unchecked.
    pNew->overrides.resize(ModelOf(asset).materials.size());
    pNew->hidden.resize(pNew->overrides.size());
    pInstance = std::move(pNew);
    return 0;
}

// The overrides are plain pointers, so destroying the instance would not give back their
// references.
int KRPCRenderAMD_FreeInstance(KelmoMeshAsset&, std::unique_ptr<MeshInstance>& pInstance)
{
    ReleaseAll(static_cast<AmdInstance&>(*pInstance).overrides);
    pInstance.reset();
    return 0;
}

int KRPCRenderAMD_ReplaceMaterial(KelmoMeshAsset& asset, MeshInstance* pInstance, std::string_view oldName,
                                  std::string_view newName)
{
    const int iMaterial = FindMaterial(ModelOf(asset), oldName);
    // A model without this material is no error, so one request can go to figures that differ.
    // ShowPart treats unknown names alike.
    if (iMaterial == NO_MATERIAL)
        return 0;
    KelmoMaterial* pNew = nullptr;
    // The new reference is taken before the old one is dropped, so replacing a material with
    // itself cannot free it in between.
    if (Asset_FindMaterialByPath(newName, pNew) || Asset_AddRef(pNew))
        return 1;
    Asset_Destroy(std::exchange(static_cast<AmdInstance*>(pInstance)->overrides[iMaterial], pNew));
    return 0;
}

int KRPCRenderAMD_ShowPart(KelmoMeshAsset& asset, MeshInstance* pInstance, std::string_view name, bool bVisible)
{
    if (const int iMaterial = FindMaterial(ModelOf(asset), name); iMaterial != NO_MATERIAL)
        static_cast<AmdInstance*>(pInstance)->hidden[iMaterial] = !bVisible;
    return 0;
}

} // namespace

int KRPCRenderAMD_Load(KelmoMeshAsset& asset, ByteSpan file, int, std::string_view)
{
    asset.pModel = std::make_unique<AmdModel>();
    // The renderer is chosen here, at loading, so the device has to be configured by then.
    asset.pfnRender = DEVICE_IsDirect3DConfigured() ? KRPCRenderAMD_RenderD3D : KRPCRenderAMD_RenderSW;
    asset.pfnFixup = KRPCRenderAMD_Fixup;
    asset.pfnFree = KRPCRenderAMD_Free;
    asset.pfnInitInstance = KRPCRenderAMD_InitInstance;
    asset.pfnFreeInstance = KRPCRenderAMD_FreeInstance;
    asset.pfnReplaceMaterial = KRPCRenderAMD_ReplaceMaterial;
    asset.pfnShowPart = KRPCRenderAMD_ShowPart;

    AmdModel& model = ModelOf(asset);
    // std::ref makes the chunks fill this model and not a copy. The posing code indexes nodes up
    // to ANIM_NODE_COUNT without checking, so a file with fewer is refused.
    if (!Model_ReadChunks(file, std::bind_front(ReadChunk, std::ref(model))) || model.nodes.size() < ANIM_NODE_COUNT ||
        !Model_IsSound(model, model.vertices.size(), model.materials.size()))
        return 1;
    return Model_CreateBuffers(model, model.vertices.size());
}
