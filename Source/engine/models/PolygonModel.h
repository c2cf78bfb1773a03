// Polygon models (".mdl"), and the record they share with grouped models. Only the software device draws them.
// See Docs/Models.md.
#pragma once

#include "base/ByteReader.h"
#include "engine/Mesh.h"
#include "engine/models/ModelLayout.h"
#include "engine/models/SoftwareMesh.h"

/// Its corners are in the reverse of the file's order.
struct MdlFace : SoftwareFace {
    std::array<Vector3, 3> avNormals{};
    std::array<int, 3> aiParts{};
    int iNext = BSP_NONE; ///< In the same node of a tree.
};

struct MdlPart {
    int iFirstVertex = 0, nVertices = 0;
    std::array<std::int8_t, 4> aiValues{};
    std::array<Vector3, 4> avTransform{}; ///< Three axes, then the position.
};

/// Links are indices, or BSP_NONE.
struct BspNode {
    int iFront = BSP_NONE, iBack = BSP_NONE;
    int iFirstFace = BSP_NONE;
    Vector3 vNormal{};
    float fDistance = 0.0f;
};

/// The whole of a ".mdl" model, or one group of a ".std" model.
struct MdlGroup {
    std::vector<Vector3> vertices;
    std::vector<MdlFace> faces;
    std::vector<RasterVertex> screenVertices; ///< Three a face, in the faces' order.
    std::vector<MdlPart> parts;
    std::vector<BspNode> nodes; ///< The root first; none in a plain group.
    std::array<Vector3, 8> avBox{};
    bool bGround = false;
};

struct MdlModel : MeshModel {
    std::vector<MdlGroup> groups;
    std::vector<std::string> materialNames;
    std::vector<KelmoMaterial*> textures; ///< Of each name, since the last fixup. No references are held.
};

/// Fails too when the asset has a model already.
int MDL_Load(KelmoMeshAsset& asset, ByteSpan file, int iFlags, std::string_view path);

/// Replaces the names, in lower case and without their extensions. The materials are found at the next fixup.
int MDL_SetMaterialNames(KelmoMeshAsset& asset, std::span<const std::string> names);

int MDL_Fixup(KelmoMeshAsset& asset);
int MDL_RenderSW(KelmoMeshObject& object);

// For the two readers.

/// Gives the asset an empty model and its callbacks; null when it has a model.
MdlModel* MDL_CreateModel(KelmoMeshAsset& asset);

/// Fails the reader for a face that names no vertex of the group.
void MDL_AddFace(MdlGroup& group, const PlainFaceRecord& record, std::uint32_t uColor, ByteReader& in);

/// Once all its faces are there: ties them to their screen vertices, and works out the box.
void MDL_FinishGroup(MdlGroup& group);
