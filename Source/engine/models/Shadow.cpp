/*
 * Puts ground shadows under figures and props, either as a textured quad below the root node or as
 * a separate body mesh flattened in the figure's pose. The drawing code works from one shared set
 * of resources, which Shadow_Init fills and Shadow_Exit clears, and from one mode that outlives
 * both. Projected points are computed on the CPU in world space and drawn under an identity world
 * matrix, while the blob stays in its own space and is moved there by a matrix. Software drawing
 * uses the blob for both modes. A result of zero means success, so calls chained with || stop at
 * the first failure.
 */
#include "engine/models/Shadow.h"

#include "engine/AnimState.h"
#include "engine/AssetKinds.h"
#include "engine/Device.h"
#include "engine/Material.h"
#include "engine/devices/HardwareDevice.h"
#include "engine/models/ModelLighting.h"
#include "engine/models/SkinnedModel.h"
#include "engine/models/SoftwareMesh.h"

namespace {

constexpr std::string_view BLOB_TEXTURE_PATH = "zov2u2\\misc\\shadow.bmp";
constexpr std::string_view BODY_PATH = "zov2u2\\misc\\shadow2.amd";

constexpr Vector4 GROUND_PLANE = {0.0f, 1.0f, 0.0f, 0.0f};
// With w at 0 this is a direction, rising at 45 degrees towards -x, so shadows fall towards +x by
// as much as the point is high.
constexpr Vector4 SHADOW_LIGHT = {-0.70710678f, 0.70710678f, 0.0f, 0.0f};
constexpr std::uint32_t SHADOW_COLOR = 0xC0303030;

constexpr float BLOB_RADIUS_FT = 1.5f;
constexpr std::uint32_t BLOB_COLOR = 0x80FFFFFF;
constexpr DeviceVertex BLOB_CORNERS[] = {
    {-BLOB_RADIUS_FT, 0.0f, -BLOB_RADIUS_FT, BLOB_COLOR, 0.0f, 0.0f},
    {BLOB_RADIUS_FT, 0.0f, -BLOB_RADIUS_FT, BLOB_COLOR, 1.0f, 0.0f},
    {BLOB_RADIUS_FT, 0.0f, BLOB_RADIUS_FT, BLOB_COLOR, 1.0f, 1.0f},
    {-BLOB_RADIUS_FT, 0.0f, BLOB_RADIUS_FT, BLOB_COLOR, 0.0f, 1.0f},
};

/// A quad's corners as two triangles.
constexpr int QUAD_CORNERS[] = {0, 1, 2, 2, 3, 0};

// The bat, in its model's units and in feet.
constexpr Vector3 PROP_KNOB = {0.0f, -1.0f, 0.0f};
constexpr Vector3 PROP_TIP = {0.0f, 36.0f, 0.0f};
constexpr float PROP_RADIUS_FT = 0.13f;
// Two strips of two triangles. The 12 vertices this makes must match what PropShadow returns,
// since the buffer is created from this count.
constexpr int PROP_TRIANGLE_COUNT = 4;

struct ShadowResources {
    Matrix4 mFlatten = IDENTITY_MATRIX;
    KelmoMaterial* pBlobMaterial = nullptr;
    // Doubles as the sign that shadows are up: while it is null, ModeOf answers SHADOW_NONE for
    // every object.
    KelmoMeshAsset* pBody = nullptr;
    int iBlobBuffer = NO_DEVICE_SLOT;
    int iPropBuffer = NO_DEVICE_SLOT;
} shadows;

// Kept out of ShadowResources so that the chosen mode survives the resets in Shadow_Init and
// Shadow_Exit.
int g_iShadowMode = SHADOW_PROJECTED;

int ModeOf(const KelmoMeshObject& object)
{
    return object.uFlags & OBJECT_CASTS_SHADOW && shadows.pBody ? g_iShadowMode : SHADOW_NONE;
}

int CreateBlobBuffer()
{
    std::vector<DeviceVertex> vertices;
    for (const int iCorner : QUAD_CORNERS)
        vertices.push_back(BLOB_CORNERS[iCorner]);
    return KelmoDevD3D_CreateVertexBuffer(static_cast<int>(vertices.size()), shadows.iBlobBuffer) ||
           KelmoDevD3D_FillVertexBuffer(shadows.iBlobBuffer, vertices);
}

// The projection gives x and z, and the height is written in directly. With the constants above,
// (1, 2, 3) becomes (2.12, 0, 2.12) with w = 0.707, which divides out to x = 3 and z = 3.
DeviceVertex Flatten(const Vector3& vPoint, float fGroundHeight)
{
    Vector4 q;
    MATH_TransformVector4(q, {vPoint.x, vPoint.y, vPoint.z, 1.0f}, shadows.mFlatten);
    return {q.x / q.w, fGroundHeight, q.z / q.w, SHADOW_COLOR, 0.0f, 0.0f};
}

// Takes the root node's x and z but none of its rotation or scale, so the blob stays level and the
// same size however the figure moves.
Matrix4 BlobMatrix(const KelmoMeshObject& figure)
{
    const Matrix4& mRoot = figure.pAnimState->aNodeMatrices[0];
    Matrix4 m = IDENTITY_MATRIX;
    m.m[3][0] = mRoot.m[3][0];
    m.m[3][1] = figure.fGroundHeight;
    m.m[3][2] = mRoot.m[3][2];
    return m;
}

int DrawBlob(const KelmoMeshObject& figure)
{
    KelmoDevD3D_SetWorldMatrix(BlobMatrix(figure));
    KelmoDevD3D_SetMaterial(shadows.pBlobMaterial, SHADE_TEXTURED, true);
    KelmoDevD3D_SetAlphaBlend(true);
    KelmoDevD3D_SetCullMode(CULL_NONE);
    return KelmoDevD3D_SetVertexBuffer(shadows.iBlobBuffer) || KelmoDevD3D_DrawTriangles(2);
}

int DrawProjected(const KelmoMeshObject& figure)
{
    const auto& body = static_cast<const AmdModel&>(*shadows.pBody->pModel);
    if (body.strips.empty())
        return 0;
    // All figures share the body's one vertex buffer, so it has to be refilled with this figure's
    // pose before each draw.
    if (Shadow_FillProjected(figure, body) || Model_BindBuffers(body))
        return 1;
    KelmoDevD3D_SetWorldMatrix(IDENTITY_MATRIX);
    KelmoDevD3D_SetMaterial(nullptr, SHADE_FLAT, false);
    KelmoDevD3D_SetCullMode(CULL_NONE);
    // The flattened triangles all lie at one height and overlap. A strict comparison rejects a
    // second pixel at the same depth. The status is held back so that the usual comparison returns
    // even when the draw fails.
    KelmoDevD3D_SetDepthCompare(DEPTH_LESS);
    const int iStatus = KelmoDevD3D_DrawIndexed(body.strips[0].iFirstFace, body.strips[0].nFaces);
    KelmoDevD3D_SetDepthCompare(DEPTH_LESS_EQUAL);
    return iStatus;
}

/// Two crossed strips along the prop, so that it casts something at any angle.
std::vector<DeviceVertex> PropShadow(const Matrix4& mWorld)
{
    const Vector3 vKnob = MATH_TransformPoint(PROP_KNOB, mWorld), vTip = MATH_TransformPoint(PROP_TIP, mWorld);
    Vector3 vAlong = vTip - vKnob, vLevel, vAcross;
    // A matrix that shrinks the prop to almost nothing would leave no direction to normalise, so a
    // tiny one is supplied.
    if (MATH_Length(vAlong) < 0.01f)
        vAlong.x -= 0.001f;
    MATH_NormalizeOrYAxis(vAlong, vAlong);
    // Level and at right angles to the prop. An upright prop has no x or z part and gives a zero
    // vector here, hence the fallback axis.
    MATH_NormalizeOrZAxis(vLevel, {-vAlong.z, 0.0f, vAlong.x});
    MATH_CrossProduct(vAcross, vAlong, vLevel);

    std::vector<DeviceVertex> vertices;
    for (const Vector3& vSide : {vLevel * PROP_RADIUS_FT, vAcross * PROP_RADIUS_FT}) {
        const Vector3 avCorners[] = {vKnob - vSide, vKnob + vSide, vTip + vSide, vTip - vSide};
        for (const int iCorner : QUAD_CORNERS)
            vertices.push_back(Flatten(avCorners[iCorner], 0.0f));
    }
    return vertices;
}

} // namespace

int Shadow_Init()
{
    if (!DEVICE_IsDirect3DConfigured())
        Render_SetLighting(false);
    // Forgets the old handles without releasing them, so Shadow_Exit has to run before a second
    // start.
    shadows = {};
    Shadow_BuildPlanarMatrix(shadows.mFlatten, GROUND_PLANE, SHADOW_LIGHT);
    // The material must be created before it can be found by its path. The body comes last, so an
    // earlier failure leaves it null and nothing casts a shadow. The blob's vertex buffer is made
    // for Direct3D alone.
    return (DEVICE_IsDirect3DConfigured() && CreateBlobBuffer()) || KR_CreateMaterialFromFile(BLOB_TEXTURE_PATH) ||
           Asset_FindMaterialByPath(BLOB_TEXTURE_PATH, shadows.pBlobMaterial) ||
           KR_CreateMeshAsset(BODY_PATH, 0, shadows.pBody);
}

// Call it after Shadow_Init, whose reset would lose the slot. Without Direct3D it succeeds and
// creates nothing.
int Shadow_InitPropVertexBuffer()
{
    return DEVICE_IsDirect3DConfigured() &&
           KelmoDevD3D_CreateVertexBuffer(3 * PROP_TRIANGLE_COUNT, shadows.iPropBuffer);
}

int Shadow_Exit()
{
    Asset_Destroy(shadows.pBody);
    Asset_Destroy(shadows.pBlobMaterial);
    KelmoDevD3D_DestroyVertexBuffer(shadows.iBlobBuffer);
    KelmoDevD3D_DestroyVertexBuffer(shadows.iPropBuffer);
    shadows = {};
    return 0;
}

void Shadow_SetMode(int iMode)
{
    g_iShadowMode = iMode;
}

// Maps a row vector p to (plane · light) p - (plane · p) light. A point already on the plane is
// merely scaled, and dividing by w undoes that.
int Shadow_BuildPlanarMatrix(Matrix4& out, const Vector4& plane, const Vector4& light)
{
    const float afPlane[] = {plane.x, plane.y, plane.z, plane.w};
    const float afLight[] = {light.x, light.y, light.z, light.w};
    const float fDot = plane.x * light.x + plane.y * light.y + plane.z * light.z + plane.w * light.w;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            out.m[i][j] = (i == j ? fDot : 0.0f) - afPlane[i] * afLight[j];
    }
    return 0;
}

int Shadow_FillProjected(const KelmoMeshObject& figure, const AmdModel& body)
{
    const std::span<DeviceVertex> out = KelmoDevD3D_LockVertexBuffer(body.iVertexBuffer);
    if (out.size() != body.vertices.size())
        return 1;
    const NodeMatrices& aNodes = figure.pAnimState->aNodeMatrices;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const AmdVertex& vertex = body.vertices[i];
        // Each vertex follows its first node alone, which is looked up in the figure's matrices,
        // so the body must number its nodes as the figure does.
        out[i] = Flatten(MATH_TransformPoint(vertex.avPositions[0], aNodes[vertex.aiNodes[0]]), figure.fGroundHeight);
    }
    return KelmoDevD3D_UnlockVertexBuffer(body.iVertexBuffer);
}

int Shadow_DrawFigureD3D(const KelmoMeshObject& figure)
{
    switch (ModeOf(figure)) {
    case SHADOW_BLOB: return DrawBlob(figure);
    case SHADOW_PROJECTED: return DrawProjected(figure);
    default: return 0;
    }
}

void Shadow_DrawFigureSW(const KelmoMeshObject& figure)
{
    if (ModeOf(figure) != SHADOW_BLOB && ModeOf(figure) != SHADOW_PROJECTED)
        return;
    Raster_SetPerspective(false);
    Raster_SetDepthTest(false);
    // The table holds this one material, which is why both polygons below use index 0.
    SW_SetTextureTable({&shadows.pBlobMaterial, 1});
    SW_TransformVertices(BLOB_CORNERS, false, BlobMatrix(figure));
    SW_ClipAndDrawPolygon({.aiVertices = {0, 1, 2}, .iMaterial = 0});
    SW_ClipAndDrawPolygon({.aiVertices = {2, 3, 0}, .iMaterial = 0});
}

int Shadow_DrawPropD3D(const KelmoMeshObject& prop, const Matrix4& mWorld)
{
    // In blob mode a prop casts nothing.
    if (ModeOf(prop) != SHADOW_PROJECTED)
        return 0;
    KelmoDevD3D_SetWorldMatrix(IDENTITY_MATRIX);
    KelmoDevD3D_SetMaterial(nullptr, SHADE_GOURAUD, false);
    KelmoDevD3D_SetCullMode(CULL_NONE);
    return KelmoDevD3D_FillVertexBuffer(shadows.iPropBuffer, PropShadow(mWorld)) ||
           KelmoDevD3D_SetVertexBuffer(shadows.iPropBuffer) || KelmoDevD3D_DrawTriangles(PROP_TRIANGLE_COUNT);
}
