/*
 * Turns a model's vertices into rasterizer calls by way of one shared state: a vertex buffer, the
 * texture table and a pending batch. A caller sets the table, fills the buffer, and tests a face
 * by its outcodes. A face in view is then projected into the batch, and one that crosses an edge
 * is clipped and drawn at once. The batch only points at the screen vertices of its faces, so
 * these must stay in place and unchanged until it is flushed.
 */
#include "engine/models/SoftwareMesh.h"

#include "engine/devices/SoftwareDevice.h"
#include "engine/models/SoftwareCamera.h"
#include "platform/gfx/Gfx.h"

#include <vector>

namespace {

constexpr float SAME_POINT_PIXELS = 0.001f;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

/// A triangle gains at most half its corners at each of the four edges, even when rounding has bent it.
constexpr int MAX_CLIPPED_CORNERS = 16;

struct SoftwareMeshState {
    // Only grows, so it may hold more vertices than the current model has; the rest are leftovers.
    std::vector<TransformedVertex> vertices;
    std::span<KelmoMaterial*const> materials, overrides;
    std::span<const RasterVertex> batch;
    int iBatchMaterial = -1;
    bool bNearToFar = false;
} mesh;

struct ClipPolygon {
    TransformedVertex aCorners[MAX_CLIPPED_CORNERS];
    int nCorners = 0;
    OutcodeUnion outcodes;

    // Doesn't check for room. From three corners, the four edges lead to at most 4, 6, 9 and 13,
    // which fits.
    void Add(const TransformedVertex& corner)
    {
        aCorners[nCorners++] = corner;
        outcodes.Add(corner.uOutcode);
    }
};

/// Negative beyond the edge.
float DistanceInside(Outcode edge, const Vector4& vClip)
{
    switch (edge) {
    case OUTSIDE_BOTTOM: return vClip.w - vClip.y;
    case OUTSIDE_RIGHT: return vClip.w - vClip.x;
    case OUTSIDE_LEFT: return vClip.x;
    default: return vClip.y;
    }
}

// A point exactly on an edge counts as inside. With a negative w no x or y lies in [0, w], so what
// is behind the camera gets a bit on either axis.
std::uint32_t OutcodeOf(const Vector4& v)
{
    return (v.y < 0.0f) * OUTSIDE_TOP | (v.x < 0.0f) * OUTSIDE_LEFT | (v.x > v.w) * OUTSIDE_RIGHT |
           (v.y > v.w) * OUTSIDE_BOTTOM;
}

std::uint32_t MixColors(std::uint32_t a, std::uint32_t b, float t)
{
    // Written as a negated range so that a NaN also returns `a`; converting a channel outside
    // 0..255 would not be well defined.
    if (a == b || !(t > 0.0f && t <= 1.0f))
        return a;
    std::uint32_t uMixed = 0;
    for (int iShift = 0; iShift < 32; iShift += 8) {
        const float fChannel =
            MATH_Lerp(static_cast<float>(a >> iShift & 0xFF), static_cast<float>(b >> iShift & 0xFF), t);
        uMixed |= static_cast<std::uint32_t>(fChannel + 0.5f) << iShift; // NOLINT(bugprone-incorrect-roundings): 0..255
    }
    return uMixed;
}

// Expects `a` inside the edge and `b` beyond it, which keeps the divisor above zero. With
// distances 3 and -1, t is 3 / 4, three quarters of the way to `b`.
TransformedVertex SW_ClipEdge(Outcode edge, const TransformedVertex& a, const TransformedVertex& b)
{
    const Vector4 &vA = a.vClip, &vB = b.vClip;
    const float t = DistanceInside(edge, vA) / (DistanceInside(edge, vA) - DistanceInside(edge, vB));
    const Vector4 vClip = {MATH_Lerp(vA.x, vB.x, t), MATH_Lerp(vA.y, vB.y, t), MATH_Lerp(vA.z, vB.z, t),
                           MATH_Lerp(vA.w, vB.w, t)};
    // Rounding may leave the new corner a hair beyond the edge, so that bit is cleared by force.
    // The other bits are computed afresh for the edges still to come.
    return {vClip, OutcodeOf(vClip) & ~edge, MATH_Lerp(a.u, b.u, t), MATH_Lerp(a.v, b.v, t),
            MixColors(a.uColor, b.uColor, t)};
}

// Walks the sides in order, keeps the corners inside and adds one where a side crosses the edge.
// The result is built anew because an OutcodeUnion can't forget the corners that were dropped.
void ClipAtEdge(ClipPolygon& polygon, Outcode edge)
{
    ClipPolygon kept;
    for (int i = 0; i < polygon.nCorners; ++i) {
        const TransformedVertex &from = polygon.aCorners[i], &to = polygon.aCorners[(i + 1) % polygon.nCorners];
        const bool bFromInside = !(from.uOutcode & edge), bToInside = !(to.uOutcode & edge);
        if (bFromInside)
            kept.Add(from);
        // Always from the inside out, so that neighbouring faces cut their common side at the same point.
        if (bFromInside != bToInside)
            kept.Add(bFromInside ? SW_ClipEdge(edge, from, to) : SW_ClipEdge(edge, to, from));
    }
    polygon = kept;
}

// Fills in position and rhw only, so colour and texture coordinates must be set apart from it.
// With a scale of 640 and an offset of 0, x = 1 and w = 2 land on pixel 320.
void Project(const Vector4& vClip, RasterVertex& screen)
{
    screen.rhw = 1.0f / vClip.w;
    screen.x = g_softwareCamera.fScaleX * vClip.x * screen.rhw + g_softwareCamera.fOffsetX;
    screen.y = g_softwareCamera.fScaleY * vClip.y * screen.rhw + g_softwareCamera.fOffsetY;
    screen.z = vClip.z * screen.rhw;
}

bool IsSamePoint(const RasterVertex& a, const RasterVertex& b)
{
    return MATH_Abs(a.x - b.x) < SAME_POINT_PIXELS && MATH_Abs(a.y - b.y) < SAME_POINT_PIXELS;
}

// An index outside a table and a null entry count alike as no entry. Without one in either table,
// the face is drawn flat.
void SelectMaterial(int iMaterial)
{
    const auto entryOf = [&](std::span<KelmoMaterial* const> table) {
        return iMaterial >= 0 && iMaterial < std::ssize(table) ? table[iMaterial] : nullptr;
    };
    const KelmoMaterial* pMaterial = entryOf(mesh.overrides) ? entryOf(mesh.overrides) : entryOf(mesh.materials);
    KelmoDevSW_SetMaterial(pMaterial, pMaterial ? SHADE_TEXTURED : SHADE_FLAT, false);
}

void DrawPolygon(const ClipPolygon& polygon, int iMaterial)
{
    RasterVertex aFan[MAX_CLIPPED_CORNERS];
    std::size_t nPoints = 0;
    for (const TransformedVertex& corner : std::span(polygon.aCorners, polygon.nCorners)) {
        RasterVertex& point = aFan[nPoints];
        point = {.color = corner.uColor, .u = corner.u, .v = corner.v};
        Project(corner.vClip, point);
        // A corner that repeats the one before isn't counted, so the next corner overwrites its
        // slot.
        if (nPoints == 0 || !IsSamePoint(point, aFan[nPoints - 1]))
            ++nPoints;
    }
    // The fan is closed, so the last point is also compared with the first.
    if (nPoints > 1 && IsSamePoint(aFan[0], aFan[nPoints - 1]))
        --nPoints;
    if (nPoints < 3)
        return;
    SelectMaterial(iMaterial);
    Raster_DrawFan({aFan, nPoints}, false);
}

} // namespace

void SW_SetTextureTable(std::span<KelmoMaterial* const> materials, std::span<KelmoMaterial* const> overrides)
{
    mesh.materials = materials;
    mesh.overrides = overrides;
}

Matrix4 SW_ClipMatrix(const Matrix4& mWorld)
{
    Matrix4 mClip;
    MATH_MultiplyMatrix4(mClip, mWorld, g_softwareCamera.mWorldToClip);
    return mClip;
}

TransformedVertex SW_TransformVertex(const Vector3& vPosition, const Matrix4& mClip)
{
    Vector4 vClip;
    MATH_TransformVector4(vClip, {vPosition.x, vPosition.y, vPosition.z, 1.0f}, mClip);
    return {vClip, OutcodeOf(vClip), 0.0f, 0.0f, WHITE};
}

// Growing may move the buffer, so a span from an earlier call must not be used after this one.
std::span<TransformedVertex> SW_ReserveVertices(std::size_t nVertices)
{
    if (mesh.vertices.size() < nVertices)
        mesh.vertices.resize(nVertices);
    return std::span(mesh.vertices).first(nVertices);
}

void SW_TransformVertices(std::span<const DeviceVertex> vertices, bool bCombined, const Matrix4& matrix)
{
    const Matrix4 mClip = bCombined ? matrix : SW_ClipMatrix(matrix);
    const std::span<TransformedVertex> out = SW_ReserveVertices(vertices.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const DeviceVertex& vertex = vertices[i];
        out[i] = SW_TransformVertex({vertex.x, vertex.y, vertex.z}, mClip);
        out[i].u = vertex.u;
        out[i].v = vertex.v;
        out[i].uColor = vertex.color;
    }
}

// Points carry no texture coordinates or colour; they get 0, 0 and white.
void SW_TransformPoints(std::span<const Vector3> points, const Matrix4& mClip)
{
    const std::span<TransformedVertex> out = SW_ReserveVertices(points.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = SW_TransformVertex(points[i], mClip);
}

// Only a face with all corners beyond the same edge is rejected. Outcodes 4, 1 and 1 share no bit,
// so that face is partly in view even if it misses the view, and clipping finds out.
ViewCoverage SW_TestFace(const SoftwareFace& face)
{
    OutcodeUnion outcodes;
    for (const int iVertex : face.aiVertices)
        outcodes.Add(mesh.vertices[iVertex].uOutcode);
    return outcodes.Coverage();
}

void SW_ProjectFace(const SoftwareFace& face)
{
    for (int iCorner = 0; iCorner < 3; ++iCorner)
        Project(mesh.vertices[face.aiVertices[iCorner]].vClip, face.pScreen[iCorner]);

    // An empty batch selects the material again even if the number is the same, since a clipped
    // face or a new texture table may have come in between.
    if (face.iMaterial == mesh.iBatchMaterial && !mesh.batch.empty()) {
        // Near to far, faces come last to first, and the rasterizer draws the batch in that order.
        if (!mesh.bNearToFar && face.pScreen == mesh.batch.data() + mesh.batch.size()) {
            // A batch is one unbroken run of vertices, so a face joins only if its three follow
            // directly in memory. Near to far, they must lie directly before it.
            mesh.batch = {mesh.batch.data(), mesh.batch.size() + 3};
            return;
        }
        if (mesh.bNearToFar && face.pScreen + 3 == mesh.batch.data()) {
            mesh.batch = {face.pScreen, mesh.batch.size() + 3};
            return;
        }
    }
    // The old batch has to be drawn before SelectMaterial below replaces its material.
    SW_FlushBatch();
    mesh.batch = {face.pScreen, 3};
    mesh.iBatchMaterial = face.iMaterial;
    SelectMaterial(face.iMaterial);
}

void SW_FlushBatch()
{
    if (!mesh.batch.empty())
        Raster_DrawTriangles(mesh.batch);
    mesh.batch = {};
}

// Faces still pending belong to the normal order and are drawn before the rasterizer changes its
// mode.
bool SW_BeginNearToFar()
{
    SW_FlushBatch();
    mesh.bNearToFar = Raster_BeginFirstWrites();
    return mesh.bNearToFar;
}

void SW_EndNearToFar()
{
    // Must come before the mode ends, because the batch was gathered for first writes.
    SW_FlushBatch();
    Raster_EndFirstWrites();
    mesh.bNearToFar = false;
}

void SW_ClipAndDrawPolygon(const SoftwareFace& face)
{
    // Draws the earlier faces first, and with their own material, which DrawPolygon is about to
    // replace.
    SW_FlushBatch();
    ClipPolygon polygon;
    for (int iCorner = 0; iCorner < 3; ++iCorner) {
        TransformedVertex corner = mesh.vertices[face.aiVertices[iCorner]];
        if (face.pScreen) {
            corner.u = face.pScreen[iCorner].u;
            corner.v = face.pScreen[iCorner].v;
            corner.uColor = face.pScreen[iCorner].color;
        }
        polygon.Add(corner);
    }
    // Coverage is asked again for each edge, since a cut can remove the corners that lay beyond
    // the next one.
    for (const Outcode edge : {OUTSIDE_TOP, OUTSIDE_LEFT, OUTSIDE_RIGHT, OUTSIDE_BOTTOM}) {
        if (polygon.outcodes.Coverage() == PARTLY_IN_VIEW && polygon.outcodes.uAny & edge)
            ClipAtEdge(polygon, edge);
    }
    // A polygon that lost all its corners also counts as out of view, because its `uAll` still has
    // every bit set.
    if (polygon.outcodes.Coverage() != OUT_OF_VIEW)
        DrawPolygon(polygon, face.iMaterial);
}
