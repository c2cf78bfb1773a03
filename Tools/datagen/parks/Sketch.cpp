/*
 * Builds geometry from flat faces with their light baked into the vertex colours, and turns them
 * into indexed triangles. Panel, Box and Beam come down to Quad and Tiled, which light a face
 * through LitFace and append it to `faces`; Floor adds an evenly lit one. Corners run lower left,
 * lower right, upper right, upper left as seen from the front, and the normal, light and texture
 * all rely on that. CutByGrid may then split the faces before Parts gathers them by material.
 * Sketch_Sheet works apart from this and makes curved surfaces directly.
 */
#include "datagen/parks/Sketch.h"

#include "datagen/parks/Paint.h"

#include <algorithm>

namespace {

/// The sun stands where the players' shadows say it does.
constexpr Vector3 TO_SUN = {-0.62f, 0.74f, -0.26f};

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    Vector3 v;
    MATH_CrossProduct(v, a, b);
    return v;
}

// Crosses the diagonals and not two edges, so it still works when two neighbouring corners
// coincide.
Vector3 NormalOf(const Corners& c)
{
    return Unit(Cross(c[2] - c[0], c[3] - c[1]));
}

Face LitFace(std::string_view material, const Corners& corners, Light light)
{
    // Goes from 0.62 for a face turned away from the sun up to a limit of 1. `light` is applied
    // after the limit and may take it higher.
    const float fSun = std::min(1.0f, 0.84f + 0.22f * MATH_Dot(NormalOf(corners), TO_SUN));
    Face face = {std::string(material), {}};
    for (int i = 0; i < 4; ++i)
        face.corners.push_back(
            {.vPosition = corners[i], .uColor = Sketch_Grey(fSun * (i < 2 ? light.fFoot : light.fHead))});
    return face;
}

ModelVertex Between(const ModelVertex& a, const ModelVertex& b, float t)
{
    return {.vPosition = MATH_Lerp(a.vPosition, b.vPosition, t),
            .u = MATH_Lerp(a.u, b.u, t),
            .v = MATH_Lerp(a.v, b.v, t),
            .uColor = Paint_Mix(a.uColor, b.uColor, t)};
}

/// The share of a face that lies on one side (1 or -1) of a line across an axis.
Face Clip(const Face& face, float Vector3::*pAxis, float fLine, float fSide)
{
    // Walks round the edges, keeping corners on the wanted side and adding one where an edge
    // crosses the line. From 10 to 20 with the line at 16, the new corner is at t = -6 / -10 =
    // 0.6. A corner exactly on the line is kept once, in both halves.
    Face kept = {face.material, {}};
    for (std::size_t i = 0; i < face.corners.size(); ++i) {
        const ModelVertex &a = face.corners[i], &b = face.corners[(i + 1) % face.corners.size()];
        const float fA = (a.vPosition.*pAxis - fLine) * fSide, fB = (b.vPosition.*pAxis - fLine) * fSide;
        if (fA >= 0)
            kept.corners.push_back(a);
        if (fA * fB < 0)
            kept.corners.push_back(Between(a, b, fA / (fA - fB)));
    }
    return kept;
}

/// Keeps texture coordinates small, which a repeating texture doesn't notice.
void DropWholeTiles(Face& face)
{
    // All corners move by the same whole number, so u from 7.3 to 9.1 becomes 0.3 to 2.1 and the
    // picture stays where it was.
    const float u = std::floor(std::ranges::min(face.corners, {}, &ModelVertex::u).u);
    const float v = std::floor(std::ranges::min(face.corners, {}, &ModelVertex::v).v);
    for (ModelVertex& corner : face.corners) {
        corner.u -= u;
        corner.v -= v;
    }
}

} // namespace

Vector3 Unit(const Vector3& v)
{
    Vector3 vUnit;
    MATH_NormalizeOrYAxis(vUnit, v);
    return vUnit;
}

Vector3 RightOf(const Vector3& vAhead)
{
    // Needs a direction that isn't vertical, since the cross product with UP is then zero. Beam
    // handles that case itself.
    return Unit(Cross(vAhead, UP));
}

std::uint32_t Sketch_Grey(float fLight)
{
    return Paint_Shade(PAINT_WHITE, fLight);
}

void Sketch::Quad(std::string_view material, const Corners& corners, const Window& window, Light light)
{
    Face& face = faces.emplace_back(LitFace(material, corners, light));
    for (int i = 0; i < 4; ++i) {
        // v grows downwards in the image, so the two lower corners take v1.
        face.corners[i].u = i == 0 || i == 3 ? window.u0 : window.u1;
        face.corners[i].v = i < 2 ? window.v1 : window.v0;
    }
}

void Sketch::Tiled(std::string_view material, const Corners& corners, float fTileWidth, float fTileHeight, Light light)
{
    const Vector3 vAlong = Unit(corners[1] - corners[0]);
    const Vector3 vUpward = Cross(NormalOf(corners), vAlong);
    Face& face = faces.emplace_back(LitFace(material, corners, light));
    for (ModelVertex& corner : face.corners) {
        // u is measured from the world's origin, so faces in one line continue each other's
        // pattern. v starts at the first corner: with 10 ft tiles, a 20 ft wall goes from 0 at its
        // foot to -2, which DropWholeTiles shifts to 2 and 0.
        corner.u = MATH_Dot(corner.vPosition, vAlong) / fTileWidth;
        corner.v = -MATH_Dot(corner.vPosition - corners[0], vUpward) / fTileHeight;
    }
    DropWholeTiles(face);
}

void Sketch::Panel(std::string_view material, const Vector3& vLeft, const Vector3& vRight, float fTop,
                   const Window& window, Light light)
{
    // `fTop` is a height in the world, not above the foot, so the top is level even if the foot
    // slopes.
    Quad(material, {vLeft, vRight, AtHeight(vRight, fTop), AtHeight(vLeft, fTop)}, window, light);
}

void Sketch::Floor(std::string_view material, std::vector<Vector3> points, float fTile, float fLight)
{
    // Sums twice the signed area seen from above. A negative sum means the points go round the
    // other way, so callers may list them in either direction.
    float fArea = 0;
    for (std::size_t i = 2; i < points.size(); ++i)
        fArea += Cross(points[i - 1] - points[0], points[i] - points[0]).y;
    if (fArea < 0)
        std::ranges::reverse(points);
    Face& face = faces.emplace_back(Face{std::string(material), {}});
    for (const Vector3& v : points)
        face.corners.push_back({.vPosition = v, .u = v.x / fTile, .v = v.z / fTile, .uColor = Sketch_Grey(fLight)});
    DropWholeTiles(face);
}

void Sketch::Box(std::string_view material, const Vector3& vFoot, const Vector3& vAhead, const Vector3& vSize,
                 float fTile, Light light)
{
    // `vAhead` must be level and of unit length. The first wall is on the side that `vAhead`
    // points away from, and the box has no underside.
    const Vector3 vRight = RightOf(vAhead) * (vSize.x / 2), vBack = vAhead * (vSize.z / 2), vRise = UP * vSize.y;
    const Corners base = {vFoot - vRight - vBack, vFoot + vRight - vBack, vFoot + vRight + vBack,
                          vFoot - vRight + vBack};
    for (int i = 0; i < 4; ++i) {
        const Vector3 &a = base[i], &b = base[(i + 1) % 4];
        Tiled(material, {a, b, b + vRise, a + vRise}, fTile, fTile, light);
    }
    // The top uses a tiny corner of the texture, which gives it a nearly plain colour.
    Quad(material, {base[0] + vRise, base[1] + vRise, base[2] + vRise, base[3] + vRise}, {0.01f, 0.01f, 0.02f, 0.02f},
         {light.fHead, light.fHead});
}

void Sketch::Beam(std::string_view material, const Vector3& vFrom, const Vector3& vTo, float fThickness)
{
    const Vector3 vAlong = Unit(vTo - vFrom);
    // The corners are 0.707 of the thickness from the axis, which makes each side as wide as the
    // thickness.
    Vector3 vSide = (MATH_Abs(vAlong.y) > 0.99f ? Vector3{1, 0, 0} : RightOf(vAlong)) * (fThickness * 0.707f);
    for (int i = 0; i < 4; ++i) {
        const Vector3 vNext = Cross(vAlong, vSide);
        Quad(material, {vFrom + vSide, vFrom + vNext, vTo + vNext, vTo + vSide});
        vSide = vNext;
    }
}

void Sketch::CutByGrid(float fCell)
{
    constexpr float SLIVER_FT = 0.01f;
    for (const auto pAxis : {&Vector3::x, &Vector3::z}) {
        std::vector<Face> pieces;
        // Takes a copy, because `rest` shrinks with each cut. `low` and `high` are copies too, so
        // the loop still ends where the whole face did.
        for (Face rest : faces) {
            const auto along = [&](const ModelVertex& corner) { return corner.vPosition.*pAxis; };
            const auto [low, high] = std::ranges::minmax(rest.corners, {}, along);
            // Lines within a sliver of either end are skipped, or they would cut off empty pieces.
            // A face from 0 to 32 with 16 ft cells is cut only at 16.
            for (float fLine = std::ceil((along(low) + SLIVER_FT) / fCell) * fCell; fLine < along(high) - SLIVER_FT;
                 fLine += fCell) {
                pieces.push_back(Clip(rest, pAxis, fLine, -1));
                rest = Clip(rest, pAxis, fLine, 1);
            }
            pieces.push_back(rest);
        }
        faces = std::move(pieces);
    }
    // Has to follow the cutting: a piece far along a wall still carries the large coordinates of
    // its place there.
    std::ranges::for_each(faces, DropWholeTiles);
}

std::vector<ModelPart> Sketch::Parts(bool bKeepOrder) const
{
    std::vector<ModelPart> parts;
    for (const Face& face : faces) {
        // When the order counts, only the last part may be extended: grass, dirt, grass makes
        // three parts, and otherwise two.
        auto it = std::ranges::find(bKeepOrder && !parts.empty() ? parts.end() - 1 : parts.begin(), parts.end(),
                                    face.material, &ModelPart::material);
        if (it == parts.end()) {
            it = parts.emplace(it);
            it->material = face.material;
        }
        const int iFirst = static_cast<int>(it->vertices.size());
        it->vertices.insert(it->vertices.end(), face.corners.begin(), face.corners.end());
        // A fan from the first corner, so faces must be convex. Four corners from index 4 give (4,
        // 5, 6) and (4, 6, 7).
        for (int i = iFirst + 2; i < std::ssize(it->vertices); ++i)
            it->triangles.push_back({iFirst, i - 1, i});
    }
    return parts;
}

ModelPart Sketch_Sheet(std::string_view material, int iColumns, int iRows,
                       const std::function<ModelVertex(float, float)>& vertexAt)
{
    ModelPart part;
    part.material = material;
    for (int iRow = 0; iRow <= iRows; ++iRow) {
        for (int iColumn = 0; iColumn <= iColumns; ++iColumn) {
            // Rows hold iColumns + 1 vertices, as the last column has its own even where the sheet
            // closes on itself. With 12 columns, vertex 14 lies below vertex 1 and adds (13, 14,
            // 1) and (13, 1, 0).
            const int i = static_cast<int>(part.vertices.size()), iAbove = i - iColumns - 1;
            part.vertices.push_back(vertexAt(static_cast<float>(iColumn) / iColumns, static_cast<float>(iRow) / iRows));
            if (iRow == 0 || iColumn == 0)
                continue;
            for (const std::array<int, 3> corners : {std::array{i - 1, i, iAbove}, {i - 1, iAbove, iAbove - 1}}) {
                // A sheet that closes to a point has triangles without area there.
                const auto at = [&](int iCorner) { return part.vertices[corners[iCorner]].vPosition; };
                if (MATH_Length(Cross(at(1) - at(0), at(2) - at(0))) > 1e-7f)
                    part.triangles.push_back(corners);
            }
        }
    }
    return part;
}
