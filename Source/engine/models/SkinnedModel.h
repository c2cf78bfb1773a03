// Skinned figures (".amd"): the people on the field. See Docs/Models.md.
#pragma once

#include "engine/Mesh.h"
#include "engine/models/ModelFile.h"
#include "engine/models/SoftwareMesh.h"

/// As it is stored, but in the engine's axes.
using AmdVertex = AmdVertexRecord;

struct AmdMaterialRef {
    std::string name, textureName; ///< Asset names.
    bool bTransparent = false;
};

struct AmdModel : MeshModel, StripGeometry {
    std::vector<AmdVertex> vertices;
    std::vector<AmdNode> nodes;
    std::vector<AmdMaterialRef> materials;
    std::vector<KelmoMaterial*> textures; ///< Of each material, since the last fixup; references are held.
};

/// What one object makes of each of the model's materials.
struct AmdInstance : MeshInstance {
    std::vector<KelmoMaterial*> overrides; ///< References are held.
    std::vector<bool> hidden;
};

int KRPCRenderAMD_Load(KelmoMeshAsset& asset, ByteSpan file, int iFlags, std::string_view path);

// Both fail for an object without a hierarchy or an animation state.
int KRPCRenderAMD_RenderD3D(KelmoMeshObject& object);
int KRPCRenderAMD_RenderSW(KelmoMeshObject& object);

/// By the object's bounding radius and the bound camera. Without a radius it is always in view.
ViewCoverage Model_IsVisible(const KelmoObject& object);

/// Puts the animation state into the rest pose of the first slot, which holds a skinned model.
int AMD_InitPose(KelmoMeshObject& object);

/// Works out the node matrices from the animation state's pose and the current slot's hierarchy.
void AMD_BuildPose(KelmoMeshObject& object, const AmdModel& model, const Matrix4& mWorld, bool bMirrored);

/// From a prop's space to the world, at the holder's attach node; the prop's own scale is not in it.
Matrix4 AMD_GetAttachment(const KelmoMeshObject& holder);

// The nodes that hold props.
constexpr int AMD_NODE_HEAD = 5;
constexpr int AMD_NODE_LEFT_HAND = 9;
constexpr int AMD_NODE_RIGHT_HAND = 13;
