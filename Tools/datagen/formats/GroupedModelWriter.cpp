// Writes ".std" parks, and builds the trees that sort their faces.
#include "base/ByteWriter.h"
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "datagen/formats/ModelAxes.h"
#include "engine/models/ModelLayout.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

// Corners nearer to a plane than this count as lying in it. Without the slack, rounding would cut
// faces that merely touch the plane into slivers.
constexpr float PLANE_THICKNESS_FT = 0.02f;
// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float SMALLEST_AREA = 1e-4f;

/// How many faces are tried as a node's plane, and how much imbalance one cut face is worth.
constexpr std::size_t PLANES_TRIED = 24;
constexpr int CUT_COST = 12;

struct Corner {
    Vector3 vPosition; ///< In the file's axes.
    float u, v;
};

/// Convex. It keeps the plane of the triangle it was cut from.
struct Polygon {
    std::vector<Corner> corners;
    int iMaterial = 0;
    Vector3 vNormal{};
    float fDistance = 0.0f;
};

// What one group stores. Vertices are shared by exact position alone, because texture coordinates
// are kept with the faces; two positions that differ in the last bit stay two vertices.
struct GroupRecords {
    std::vector<Vector3> vertices;
    std::map<std::array<float, 3>, int> vertexIndices;
    std::vector<BspFaceRecord> faces;
    std::vector<BspNodeRecord> nodes;
};

// The position in the pack is what a face stores as its material, so reordering the pack after
// this call would give faces the wrong textures. Case is ignored, and the first of two equal names
// wins.
int PackIndex(const std::string& material, std::span<const NamedTexture> pack)
{
    const auto found = std::ranges::find_if(
        pack, [&](const NamedTexture& texture) { return Text_EqualNoCase(texture.name, material); });
    if (found == pack.end())
        Data_Fail("the texture pack has no '" + material + "'");
    return static_cast<int>(found - pack.begin());
}

std::vector<Polygon> Polygons(const ModelGroup& group, std::span<const NamedTexture> pack)
{
    std::vector<Polygon> polygons;
    for (const ModelPart& part : group.parts) {
        const int iMaterial = PackIndex(part.material, pack);
        for (const auto& face : ModelPart_Faces(part)) {
            Polygon polygon = {.iMaterial = iMaterial};
            for (const int iVertex : face) {
                const ModelVertex& vertex = part.vertices[iVertex];
                // Two steps: world axes to the model's own, then to the file's. Normals and planes
                // are worked out after both, so they are in the file's axes as well.
                const Vector3 vModel = Model_FromWorld(vertex.vPosition, PLACED_AS_SKY);
                polygon.corners.push_back({Model_SwapAxes(vModel), vertex.u, vertex.v});
            }
            const Vector3& vFirst = polygon.corners[0].vPosition;
            Vector3 vAcross;
            MATH_CrossProduct(vAcross, polygon.corners[1].vPosition - vFirst, polygon.corners[2].vPosition - vFirst);
            // A triangle this thin has no reliable normal, and one of no area would divide by zero
            // below. It is left out of the park.
            if (MATH_Length(vAcross) < SMALLEST_AREA)
                continue;
            polygon.vNormal = vAcross / MATH_Length(vAcross);
            // Negative, so that the dot product with the normal plus fDistance is 0 on the plane.
            // A plane 3 feet along its normal from the origin has -3.
            polygon.fDistance = -MATH_Dot(polygon.vNormal, vFirst);
            polygons.push_back(std::move(polygon));
        }
    }
    return polygons;
}

/// As a fan, each face linked to the one that will follow it.
void AddFaces(GroupRecords& records, const Polygon& polygon)
{
    // Corners 0 1 2 3 become the triangles 0 1 2 and 0 2 3. This needs a convex polygon, which
    // triangles are and which Cut keeps.
    for (std::size_t i = 2; i < polygon.corners.size(); ++i) {
        BspFaceRecord record = {.face = {.iMaterial = polygon.iMaterial}};
        const Corner aCorners[] = {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]};
        for (int iCorner = 0; iCorner < 3; ++iCorner) {
            const auto& [vAt, u, v] = aCorners[iCorner];
            const auto [entry, bNew] =
                records.vertexIndices.try_emplace({vAt.x, vAt.y, vAt.z}, static_cast<int>(records.vertices.size()));
            if (bNew)
                records.vertices.push_back(vAt);
            record.face.aiVertices[iCorner] = entry->second;
            record.face.aTexels[iCorner] = {u, v};
        }
        // The record isn't in the array yet, so size() + 1 is the index of the one after it. The
        // link of a node's last face points too far until BuildTree ends the chain.
        record.iNextOffset = static_cast<int>((records.faces.size() + 1) * sizeof(BspFaceRecord));
        records.faces.push_back(record);
    }
}

/// Above the plane; 0 within its thickness.
float Height(const Corner& corner, const Polygon& plane)
{
    const float fHeight = MATH_Dot(plane.vNormal, corner.vPosition) + plane.fDistance;
    return MATH_Abs(fHeight) < PLANE_THICKNESS_FT ? 0.0f : fHeight;
}

// Bits, so that SideOf can combine the corners: a front corner and a back one give 1 | 2 =
// SIDE_BOTH. Corners in the plane add nothing.
enum Side { SIDE_IN_PLANE = 0, SIDE_FRONT = 1, SIDE_BACK = 2, SIDE_BOTH = 3 };

Side SideOf(const Polygon& polygon, const Polygon& plane)
{
    int iSides = SIDE_IN_PLANE;
    for (const Corner& corner : polygon.corners) {
        const float fHeight = Height(corner, plane);
        iSides |= fHeight > 0.0f ? SIDE_FRONT : fHeight < 0.0f ? SIDE_BACK : SIDE_IN_PLANE;
    }
    return static_cast<Side>(iSides);
}

/// The piece in front of the plane (`fSign` 1) or behind it (-1).
Polygon Cut(const Polygon& polygon, const Polygon& plane, float fSign)
{
    // The copy brings along the material and the plane. Working the plane out again from a narrow
    // piece would let it drift from the original.
    Polygon piece = polygon;
    piece.corners.clear();
    for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
        const Corner &a = polygon.corners[i], &b = polygon.corners[(i + 1) % polygon.corners.size()];
        const float fA = fSign * Height(a, plane), fB = fSign * Height(b, plane);
        // A corner in the plane has height 0 for either sign, so both pieces get it.
        if (fA >= 0.0f)
            piece.corners.push_back(a);
        // Strictly opposite signs: an edge that ends in the plane adds no crossing, as that end is
        // already a corner of the piece.
        if (fA * fB < 0.0f) {
            // The share of the way from a to b: heights of 3 and -1 give 3 / 4, so the new corner
            // lies three quarters along. The texture coordinates are blended by the same share.
            const float t = fA / (fA - fB);
            piece.corners.push_back(
                {MATH_Lerp(a.vPosition, b.vPosition, t), MATH_Lerp(a.u, b.u, t), MATH_Lerp(a.v, b.v, t)});
        }
    }
    return piece;
}

// Needs at least one polygon. The result refers into the given vector, which must stay unchanged
// while the plane is in use.
const Polygon& ChoosePlane(const std::vector<Polygon>& polygons)
{
    const Polygon* pBest = nullptr;
    int iBestCost = INT_MAX;
    // The step spreads the tries over the list: 100 polygons give a step of 5 and 20 tries, while
    // fewer than 24 are all tried.
    for (std::size_t i = 0; i < polygons.size(); i += polygons.size() / PLANES_TRIED + 1) {
        int anSides[4] = {};
        for (const Polygon& polygon : polygons)
            ++anSides[SideOf(polygon, polygons[i])];
        // With 2 faces cut, 10 in front and 4 behind, the cost is 24 + 6 = 30. On a tie the
        // earlier polygon stays.
        const int iCost = CUT_COST * anSides[SIDE_BOTH] + std::abs(anSides[SIDE_FRONT] - anSides[SIDE_BACK]);
        if (iCost < iBestCost) {
            iBestCost = iCost;
            pBest = &polygons[i];
        }
    }
    return *pBest;
}

/// Returns the offset of the tree's root.
int BuildTree(GroupRecords& records, const std::vector<Polygon>& polygons)
{
    if (polygons.empty())
        return BSP_NONE;
    const Polygon& plane = ChoosePlane(polygons);
    // An index and not a reference, since the recursive calls add to the same vector and may move
    // its contents.
    const std::size_t node = records.nodes.size();
    // The next face added will be this node's first. The loop below adds all of the node's faces
    // before the recursion adds others, so they lie in one run, in the order given.
    records.nodes.push_back({.iFaceOffset = static_cast<int>(records.faces.size() * sizeof(BspFaceRecord)),
                             .vNormal = plane.vNormal,
                             .fDistance = plane.fDistance});

    std::vector<Polygon> front, back;
    for (const Polygon& polygon : polygons) {
        // The chosen polygon is matched by address, because rounding could put its own corners off
        // its plane. This way each node takes at least one polygon, and the recursion ends.
        switch (&polygon == &plane ? SIDE_IN_PLANE : SideOf(polygon, plane)) {
        case SIDE_IN_PLANE: AddFaces(records, polygon); break;
        case SIDE_FRONT: front.push_back(polygon); break;
        case SIDE_BACK: back.push_back(polygon); break;
        case SIDE_BOTH:
            front.push_back(Cut(polygon, plane, 1.0f));
            back.push_back(Cut(polygon, plane, -1.0f));
            break;
        }
    }
    // Ends this node's chain. It must come before the recursion, after which back() would be
    // another node's face.
    records.faces.back().iNextOffset = BSP_NONE;

    const int iFrontOffset = BuildTree(records, front);
    const int iBackOffset = BuildTree(records, back);
    records.nodes[node].iFrontOffset = iFrontOffset;
    records.nodes[node].iBackOffset = iBackOffset;
    return static_cast<int>(node * sizeof(BspNodeRecord));
}

// Writes the count and then the records, or the part of each that the projection picks.
template <class Record, class Projection = std::identity>
void WriteCounted(ByteWriter& out, const std::vector<Record>& records, Projection project = {})
{
    out.U32(static_cast<std::uint32_t>(records.size()));
    for (const Record& record : records)
        out.Write(std::invoke(project, record));
}

void WriteGroup(ByteWriter& out, ModelGroupKind kind, const std::vector<Polygon>& polygons)
{
    GroupRecords records;
    if (kind == GROUP_SORTED) {
        BuildTree(records, polygons);
    } else {
        for (const Polygon& polygon : polygons)
            AddFaces(records, polygon);
    }

    out.Append(Bytes_FromText(kind == GROUP_GROUND ? "grnd" : "park"));
    out.U32(0);
    out.U32(kind == GROUP_SORTED ? STD_GROUP_BSP : STD_GROUP_PLAIN);
    WriteCounted(out, records.vertices);
    // A sorted group needs the links in its faces and the nodes that point to them. Other groups
    // are stored in the order given, so their faces go out without links.
    if (kind == GROUP_SORTED) {
        WriteCounted(out, records.faces);
        WriteCounted(out, records.nodes);
    } else {
        WriteCounted(out, records.faces, &BspFaceRecord::face);
    }
}

} // namespace

Bytes GroupedModel_Write(std::span<const ModelGroup> groups, std::span<const NamedTexture> pack)
{
    ByteWriter out;
    out.Append(Bytes_FromText("STD "));
    out.U32(STD_REVISION);
    out.U32(static_cast<std::uint32_t>(groups.size()));
    // Each group starts with empty records, so its vertex indices and byte offsets count from its
    // own arrays.
    for (const ModelGroup& group : groups)
        WriteGroup(out, group.kind, Polygons(group, pack));
    return std::move(out.bytes);
}
