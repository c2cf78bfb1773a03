/*
 * Turns lists of parts into the chunks of a figure or a rigid model. Merge joins the parts' faces
 * under one vertex numbering and gives each part a strip; the two writers then convert the
 * vertices in the same order, so that the numbers agree. StartFile leaves room for the file's
 * size, and FinishFile adds the textures and fills it in. ModelPart_Faces and Model_FromWorld also
 * serve the writer of grouped models.
 */
#include "datagen/formats/ModelWriter.h"

#include "base/ByteWriter.h"
#include "datagen/common/DataSet.h"
#include "datagen/formats/ModelAxes.h"
#include "datagen/formats/Skeleton.h"
#include "engine/devices/DeviceTypes.h"
#include "engine/models/ModelLayout.h"

#include <algorithm>

namespace {

// Faces hold 16-bit indices, which reach from 0 to 65,535.
constexpr std::size_t MAX_VERTICES = 65536;

/// The parts of a model as one vertex and one face array.
struct MergedParts {
    std::vector<ModelFace> faces;
    std::vector<ModelStrip> strips;
    std::vector<const ModelPart*> materials; ///< The first part to use each.
};

// Parts share a material when both name and transparency agree; one name used with and without
// holes gives two entries.
int MaterialIndex(MergedParts& merged, const ModelPart& part)
{
    const auto found = std::ranges::find_if(merged.materials, [&](const ModelPart* pOther) {
        return pOther->material == part.material && pOther->bTransparent == part.bTransparent;
    });
    const auto iIndex = static_cast<int>(found - merged.materials.begin());
    if (found == merged.materials.end())
        merged.materials.push_back(&part);
    return iIndex;
}

MergedParts Merge(std::span<const ModelPart> parts)
{
    MergedParts merged;
    std::size_t firstVertex = 0;
    for (const ModelPart& part : parts) {
        const std::size_t firstFace = merged.faces.size();
        for (const auto& corners : ModelPart_Faces(part)) {
            // Past 65,535 the cast wraps round. The check after the loop rejects such a model
            // before its faces are used.
            const auto index = [&](int iCorner) { return static_cast<std::uint16_t>(firstVertex + corners[iCorner]); };
            merged.faces.push_back({index(0), index(1), index(2)});
        }
        // If the first part has 4 vertices, the second part's strip starts at vertex 4 and its
        // corner 2 is stored as 6.
        merged.strips.push_back({.iFirstFace = static_cast<int>(firstFace),
                                 .nFaces = static_cast<int>(merged.faces.size() - firstFace),
                                 .iMaterial = MaterialIndex(merged, part),
                                 .iFirstVertex = static_cast<int>(firstVertex),
                                 .nVertices = static_cast<int>(part.vertices.size())});
        firstVertex += part.vertices.size();
    }
    if (firstVertex > MAX_VERTICES)
        Data_Fail("a model has more than 65,536 vertices");
    return merged;
}

// Doesn't write the last byte, so the field must be zeroed beforehand, as the callers' initialised
// records are.
template <std::size_t SIZE>
void CopyName(char (&field)[SIZE], const std::string& name)
{
    if (name.size() >= SIZE)
        Data_Fail("the material name " + name + " is too long");
    name.copy(field, SIZE - 1);
}

void WriteChunk(ByteWriter& out, std::string_view tag, std::size_t count, ByteSpan records)
{
    out.Append(Bytes_FromText(tag));
    // The size counts the chunk's own header as well as its records.
    out.U32(static_cast<std::uint32_t>(MODEL_CHUNK_HEADER_SIZE + records.size()));
    out.U32(static_cast<std::uint32_t>(count));
    out.Append(records);
}

template <class Record>
void WriteChunk(ByteWriter& out, std::string_view tag, const std::vector<Record>& records)
{
    WriteChunk(out, tag, records.size(),
               {reinterpret_cast<const std::uint8_t*>(records.data()), records.size() * sizeof(Record)});
}

ByteWriter StartFile(std::string_view tag)
{
    ByteWriter out;
    out.Append(Bytes_FromText(tag));
    out.U32(0);
    return out;
}

Bytes FinishFile(ByteWriter& out, std::span<const NamedTexture> textures)
{
    if (!textures.empty())
        WriteChunk(out, "TSET", textures.size(), TextureSet_Write(textures));
    // Offset 4 is the zero that StartFile put behind the tag. It becomes the length of the whole
    // file, so nothing may be appended after this.
    out.Patch(4, static_cast<std::uint32_t>(out.Position()));
    return std::move(out.bytes);
}

// ---- Figures

std::vector<Vector3> Normals(const ModelPart& part)
{
    std::vector<Vector3> normals(part.vertices.size());
    // Goes over the part's own triangles and not ModelPart_Faces, whose reversed copies would
    // cancel the sums of a two-sided part. The indices have been checked by then, as
    // SkinnedModel_Write calls Merge first.
    for (const auto& corners : part.triangles) {
        const auto position = [&](int iCorner) { return part.vertices[corners[iCorner]].vPosition; };
        Vector3 vFace;
        MATH_CrossProduct(vFace, position(1) - position(0), position(2) - position(0));
        // The cross product keeps its length, so larger triangles pull harder on the normal.
        for (const int iVertex : corners)
            normals[iVertex] += vFace;
    }
    for (std::size_t i = 0; i < normals.size(); ++i) {
        const Vector3& vGiven = part.vertices[i].vNormal;
        MATH_NormalizeOrYAxis(normals[i], vGiven == Vector3{} ? normals[i] : vGiven);
    }
    return normals;
}

AmdVertexRecord SkinnedVertex(const ModelVertex& vertex, const Vector3& vNormal)
{
    const auto iSecondWeight = static_cast<int>(std::lround(vertex.fSecondWeight * AMD_FULL_WEIGHT));
    const int aiNodes[] = {vertex.iNode, vertex.iSecondNode};
    // The first weight is what the rounded second one leaves, so the two add up to exactly
    // AMD_FULL_WEIGHT. A share above 1 makes the first negative and is refused below.
    const int aiWeights[] = {AMD_FULL_WEIGHT - iSecondWeight, iSecondWeight};

    AmdVertexRecord record = {.vRest = Model_SwapAxes(vertex.vPosition), .u = vertex.u, .v = vertex.v};
    for (int i = 0; i < 2; ++i) {
        // Both nodes are checked, even when the second has no weight, because the vertex is
        // converted into the axes of both.
        if (aiNodes[i] < 0 || aiNodes[i] >= ANIM_NODE_COUNT || aiWeights[i] < 0)
            Data_Fail("a figure's vertex has a bad node or weight");
        record.aiNodes[i] = static_cast<std::uint8_t>(aiNodes[i]);
        record.aiWeights[i] = static_cast<std::uint8_t>(aiWeights[i]);
        record.avPositions[i] = Model_SwapAxes(Skeleton_PointInNode(vertex.vPosition, aiNodes[i]));
        record.avNormals[i] = Model_SwapAxes(Skeleton_DirectionInNode(vNormal, aiNodes[i]));
    }
    return record;
}

std::vector<AmdNode> SkeletonNodes()
{
    const AnimPose rest = Skeleton_ToNodeAxes({});
    std::vector<AmdNode> nodes(ANIM_NODE_COUNT);
    for (int iNode = 0; iNode < ANIM_NODE_COUNT; ++iNode) {
        // A joint is stored as seen from its parent node.
        nodes[iNode].vPivot = Model_SwapAxes(Skeleton_PointInNode(SKELETON_JOINTS[iNode], SKELETON_PARENTS[iNode]));
        nodes[iNode].rest = rest.aRotations[iNode];
    }
    return nodes;
}

// ---- Rigid models

ModVertexRecord RigidVertex(const ModelVertex& vertex, const RigidModelOptions& options)
{
    // Divided by the scale that the game multiplies by again: at 0.09, a length of 0.9 feet is
    // stored as 10.
    const Vector3 v = Model_FromWorld(vertex.vPosition, options.placement) / options.fDrawnScale;
    return {.vPosition = {v.x, -v.z, v.y}, .uColor = vertex.uColor, .u = vertex.u, .v = vertex.v};
}

} // namespace

std::vector<std::array<int, 3>> ModelPart_Faces(const ModelPart& part)
{
    std::vector<std::array<int, 3>> faces;
    for (const auto& [a, b, c] : part.triangles) {
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= std::ssize(part.vertices))
            Data_Fail("a triangle of " + part.material + " names no vertex");
        faces.push_back({a, b, c});
        // The reversed order turns the triangle's front the other way, so the copy is seen from
        // behind.
        if (part.bTwoSided)
            faces.push_back({c, b, a});
    }
    return faces;
}

Vector3 Model_FromWorld(const Vector3& v, ModelPlacement placement)
{
    constexpr float SIN_45 = 0.70710678f;
    switch (placement) {
    // A quarter turn about the vertical axis: world (1, 0, 0) becomes (0, 0, -1). The sky's is an
    // eighth of a turn. Heights stay as they are.
    case PLACED_AS_PARK: return {v.z, v.y, -v.x};
    case PLACED_AS_SKY: return {(v.x - v.z) * SIN_45, v.y, (v.x + v.z) * SIN_45};
    default: return v;
    }
}

Bytes SkinnedModel_Write(std::span<const ModelPart> parts, std::span<const NamedTexture> textures)
{
    const MergedParts merged = Merge(parts);
    std::vector<AmdVertexRecord> vertices;
    std::vector<AmdStripRecord> strips;
    for (const ModelPart& part : parts) {
        const std::vector<Vector3> normals = Normals(part);
        for (std::size_t i = 0; i < normals.size(); ++i)
            vertices.push_back(SkinnedVertex(part.vertices[i], normals[i]));
        // The number of strips written so far is this part's index, as Merge made one strip for
        // each part in the same order.
        strips.push_back({merged.strips[strips.size()]});
        // The unnamed material stays in the list all the same, so the other strips' indices still
        // hold.
        if (part.material.empty())
            strips.back().strip.iMaterial = NO_MATERIAL;
    }
    std::vector<AmdMaterialRecord> materials;
    for (const ModelPart* pPart : merged.materials) {
        AmdMaterialRecord record = {.iShade = SHADE_TEXTURED_GOURAUD, .iTransparent = pPart->bTransparent};
        CopyName(record.szName, pPart->material);
        // When parts share a material, the first one's texture counts.
        CopyName(record.szTexture, pPart->texture.empty() ? pPart->material : pPart->texture);
        materials.push_back(record);
    }

    ByteWriter out = StartFile("AMOD");
    WriteChunk(out, "VERT", vertices);
    WriteChunk(out, "FACE", merged.faces);
    WriteChunk(out, "STRP", strips);
    WriteChunk(out, "NODE", SkeletonNodes());
    WriteChunk(out, "MATE", materials);
    return FinishFile(out, textures);
}

Bytes RigidModel_Write(std::span<const ModelPart> parts, const RigidModelOptions& options)
{
    const MergedParts merged = Merge(parts);
    std::vector<ModVertexRecord> vertices;
    // Vertices must follow in the order in which Merge counted them, part by part, or faces would
    // point at the wrong ones.
    for (const ModelPart& part : parts) {
        for (const ModelVertex& vertex : part.vertices)
            vertices.push_back(RigidVertex(vertex, options));
    }
    std::vector<ModMaterialRecord> materials;
    for (const ModelPart* pPart : merged.materials) {
        // Without a name there is no texture, and the vertex colours alone are shaded.
        const ShadeMode shade = pPart->material.empty() ? SHADE_GOURAUD : SHADE_TEXTURED_GOURAUD;
        ModMaterialRecord record = {.iShade = static_cast<std::uint8_t>(shade), .iTransparent = pPart->bTransparent};
        CopyName(record.szName, pPart->material);
        materials.push_back(record);
    }

    ByteWriter out = StartFile("MODL");
    WriteChunk(out, "VERT", vertices);
    WriteChunk(out, "FACE", merged.faces);
    WriteChunk(out, "STRP", merged.strips);
    WriteChunk(out, "MATE", materials);
    return FinishFile(out, options.textures);
}
