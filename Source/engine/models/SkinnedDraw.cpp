// Skins, lights and draws figures, on either device.
#include "engine/AnimState.h"
#include "engine/Device.h"
#include "engine/MeshAnim.h"
#include "engine/devices/HardwareDevice.h"
#include "engine/devices/SoftwareDevice.h"
#include "engine/models/ModelLighting.h"
#include "engine/models/Shadow.h"
#include "engine/models/SkinnedModel.h"

namespace {

constexpr std::uint32_t UNLIT_COLOR = 0xFFFFFFFF;
// Turns a stored weight into a share from 0 to 1.
constexpr float SHARE_PER_WEIGHT = 1.0f / AMD_FULL_WEIGHT;

using NodeLights = std::array<Vector3, ANIM_NODE_COUNT>;

const AmdModel& ModelOf(const KelmoMeshObject& object)
{
    return static_cast<const AmdModel&>(*object.pCurrentSlot->pAsset->pModel);
}

const AmdInstance& InstanceOf(const KelmoMeshObject& object)
{
    return static_cast<const AmdInstance&>(*object.pCurrentSlot->pInstance);
}

// The sign is tested first because a strip without a material has no entry in the hidden list.
bool IsShown(const ModelStrip& strip, const AmdInstance& instance)
{
    return strip.iMaterial >= 0 && !instance.hidden[strip.iMaterial];
}

/// Leaves the answer in the object's flags, for what it holds.
bool Cull(KelmoMeshObject& object)
{
    const bool bCulled = Model_IsVisible(object) == OUT_OF_VIEW;
    Flags_Set(object.uFlags, OBJECT_CULLED, bCulled);
    return bCulled;
}

// Sampling the animation has to come before building the matrices, which read the sampled pose. A
// nonzero iAppearance asks for the mirrored figure.
int Pose(KelmoMeshObject& object)
{
    if (!object.pCurrentSlot->pHier || KR_EvaluateAnim(&object))
        return 1;
    AMD_BuildPose(object, ModelOf(object), object.mWorld, object.iAppearance != 0);
    return 0;
}

Vector3 Skin(const AmdVertex& vertex, const NodeMatrices& aNodes)
{
    const Vector3 vFirst = MATH_TransformPoint(vertex.avPositions[0], aNodes[vertex.aiNodes[0]]);
    // More than a shortcut: the loader accepts any second node index on a vertex whose first
    // weight is full, so that index must not be used here.
    if (vertex.aiWeights[0] == AMD_FULL_WEIGHT)
        return vFirst;
    const Vector3 vSecond = MATH_TransformPoint(vertex.avPositions[1], aNodes[vertex.aiNodes[1]]);
    // Runs from the second position to the first. If the first weight is a quarter of the full
    // weight, the result lies a quarter of the way from vSecond to vFirst.
    return MATH_Lerp(vSecond, vFirst, vertex.aiWeights[0] * SHARE_PER_WEIGHT);
}

// Works like Skin, but blends the two brightnesses instead of turning and blending normals. Each
// light is already in its node's space, where the stored normals are.
std::uint32_t Light(const AmdVertex& vertex, const NodeLights& avLights)
{
    const float fFirst = MATH_Dot(vertex.avNormals[0], avLights[vertex.aiNodes[0]]);
    if (vertex.aiWeights[0] == AMD_FULL_WEIGHT)
        return Render_Shade(fFirst);
    const float fSecond = MATH_Dot(vertex.avNormals[1], avLights[vertex.aiNodes[1]]);
    return Render_Shade((vertex.aiWeights[0] * fFirst + vertex.aiWeights[1] * fSecond) * SHARE_PER_WEIGHT);
}

void FillVertexBuffer(const KelmoMeshObject& object, bool bLit)
{
    const AmdModel& model = ModelOf(object);
    const std::span<DeviceVertex> out = KelmoDevD3D_LockVertexBuffer(model.iVertexBuffer);
    // The loop below indexes both arrays together, so a buffer of another size is left unfilled.
    if (out.size() != model.vertices.size())
        return;

    // Twenty lights are cheaper to turn than every normal.
    const NodeMatrices& aNodes = object.pAnimState->aNodeMatrices;
    const Vector3 vLight = Render_GetFigureLight(object.uFlags & OBJECT_SECOND_LIGHT);
    NodeLights avLights{};
    for (int iNode = 0; bLit && iNode < ANIM_NODE_COUNT; ++iNode)
        avLights[iNode] = Render_LightInSpace(vLight, aNodes[iNode]);

    for (std::size_t i = 0; i < out.size(); ++i) {
        const AmdVertex& vertex = model.vertices[i];
        const Vector3 vAt = Skin(vertex, aNodes);
        // The node matrices already contain the object's world matrix, so these are world
        // positions and the caller draws them under an identity matrix.
        out[i] = {vAt.x, vAt.y, vAt.z, bLit ? Light(vertex, avLights) : UNLIT_COLOR, vertex.u, vertex.v};
    }
    KelmoDevD3D_UnlockVertexBuffer(model.iVertexBuffer);
}

/// Each vertex follows its first node only.
void TransformRigidly(const AmdModel& model, AnimState& state)
{
    // Joining each node's matrix with the camera's once leaves a single matrix product per vertex
    // in the loop below.
    for (int iNode = 0; iNode < ANIM_NODE_COUNT; ++iNode)
        state.aClipMatrices[iNode] = SW_ClipMatrix(state.aNodeMatrices[iNode]);
    const std::span<TransformedVertex> out = SW_ReserveVertices(model.vertices.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const AmdVertex& vertex = model.vertices[i];
        out[i] = SW_TransformVertex(vertex.avPositions[0], state.aClipMatrices[vertex.aiNodes[0]]);
        out[i].u = vertex.u;
        out[i].v = vertex.v;
    }
}

} // namespace

ViewCoverage Model_IsVisible(const KelmoObject& object)
{
    const float r = object.fBoundingRadius;
    if (r == 0.0f)
        return FULLY_IN_VIEW;
    const bool bHardware = DEVICE_IsDirect3DConfigured();
    const Vector3& vAt = object.frame.vPosition;
    Vector4 vView;
    (bHardware ? KelmoDevD3D_TransformByView : KelmoDevSW_TransformByView)(vView, {vAt.x, vAt.y, vAt.z, 1.0f});

    // All four points lie outside a close-up too, so it takes one edge that has them all beyond it.
    OutcodeUnion outcodes;
    // The offsets are added in view space, so the four points stay level with the screen at the
    // centre's depth, whichever way the camera looks.
    for (const Vector3& vOffset : {Vector3{0, -r, 0}, Vector3{0, r, 0}, Vector3{-r, 0, 0}, Vector3{r, 0, 0}}) {
        Vector4 v = {vView.x + vOffset.x, vView.y + vOffset.y, vView.z, 1.0f};
        (bHardware ? KelmoDevD3D_TransformByProjection : KelmoDevSW_TransformByProjection)(v, v);
        // Comparing with w avoids a division and copes with points behind the camera: x = y = 0
        // with w = -5 meets all four conditions. A point exactly on an edge counts as outside.
        outcodes.Add((v.y >= v.w) * OUTSIDE_TOP | (v.x <= -v.w) * OUTSIDE_LEFT | (v.x >= v.w) * OUTSIDE_RIGHT |
                     (v.y <= -v.w) * OUTSIDE_BOTTOM);
    }
    return outcodes.Coverage();
}

// Culling comes first to save the cost of posing, so a culled figure keeps its node matrices from
// an earlier frame. The shadow follows the pose because it reads those matrices.
int KRPCRenderAMD_RenderD3D(KelmoMeshObject& object)
{
    if (Cull(object))
        return 0;
    if (Pose(object) || Shadow_DrawFigureD3D(object))
        return 1;

    const AmdModel& model = ModelOf(object);
    const AmdInstance& instance = InstanceOf(object);
    const bool bLit = Render_IsLightingOn();
    // Drawing the shadow may have changed the cull mode, the world matrix and the bound buffers,
    // so all three are set again for the figure.
    KelmoDevD3D_SetCullMode(CULL_CLOCKWISE);
    KelmoDevD3D_SetWorldMatrix(IDENTITY_MATRIX);
    FillVertexBuffer(object, bLit);
    Model_BindBuffers(model);

    for (const ModelStrip& strip : model.strips) {
        if (!IsShown(strip, instance))
            continue;
        // A null override means the model's own texture. Both lists are indexed by the strip's
        // material, which IsShown has checked is not negative.
        const KelmoMaterial* pOverride = instance.overrides[strip.iMaterial];
        KelmoDevD3D_SetMaterial(pOverride ? pOverride : model.textures[strip.iMaterial],
                                bLit ? SHADE_TEXTURED_GOURAUD : SHADE_TEXTURED,
                                model.materials[strip.iMaterial].bTransparent);
        if (KelmoDevD3D_DrawIndexed(strip.iFirstFace, strip.nFaces))
            return 1;
    }
    return 0;
}

int KRPCRenderAMD_RenderSW(KelmoMeshObject& object)
{
    if (Cull(object))
        return 0;
    if (Pose(object))
        return 1;
    // The blob is drawn without a depth test, so it must come before the figure that covers it.
    // The depth test, vertices and texture table are then set up afresh.
    Shadow_DrawFigureSW(object);

    const AmdModel& model = ModelOf(object);
    const AmdInstance& instance = InstanceOf(object);
    Raster_SetPerspective(false);
    Raster_SetDepthTest(true);
    TransformRigidly(model, *object.pAnimState);
    SW_SetTextureTable(model.textures, instance.overrides);

    for (const ModelStrip& strip : model.strips) {
        if (!IsShown(strip, instance))
            continue;
        // The corners are passed in reverse, which flips the winding that the rasteriser sees.
        for (const auto& [a, b, c] : model.FacesOf(strip))
            SW_ClipAndDrawPolygon({.aiVertices = {c, b, a}, .iMaterial = strip.iMaterial});
    }
    return 0;
}
