/*
 * Reads polygon models into a single group and draws groups of faces with the software rasteriser.
 * Loading follows the file's order and lets errors gather in the ByteReader, so MDL_Load judges
 * the bytes once, at its end. A group is built in a fixed order that grouped models share:
 * vertices first, then MDL_AddFace for each face, then MDL_FinishGroup. Drawing starts at
 * MDL_RenderSW, which sets up the clip matrix, textures and winding, and then each group takes the
 * tree walk, the unclipped path or the clipped one.
 */
#include "engine/models/PolygonModel.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "engine/AssetKinds.h"
#include "engine/Device.h"
#include "engine/models/GroupedModel.h"
#include "engine/models/Texture.h"

#include <algorithm>

namespace {

constexpr std::uint32_t CORNER_COLOR = 0xFFE0E0E0;
constexpr std::size_t MATERIAL_NAME_SIZE = 32;
constexpr std::size_t FACE_GROUP_UNUSED_BYTES = 8;
// What a part takes up in the file. Its vertex range is not stored there but worked out by
// ReadVertices.
constexpr std::size_t PART_SIZE = sizeof(MdlPart::aiValues) + sizeof(MdlPart::avTransform);

/// The box of every model that names its materials.
constexpr Vector3 FIXED_BOX_LOW = {-134.0f, -134.0f, -5.0f};
constexpr Vector3 FIXED_BOX_HIGH = {134.0f, 134.0f, 134.0f};

/// Smaller groups are not worth the test of their box.
constexpr std::size_t FEWEST_VERTICES_TO_TEST = 17;

// Counts that the file's tag doesn't provide for stay 0, so the later reads of parts and names
// come out empty without a special case.
struct MdlHeader {
    bool bTagged = false, bNamed = false;
    std::uint32_t nParts = 0, nVertices = 0, nFaces = 0, nMaterials = 0;
};

struct MdlVertexRecord {
    Vector3 vPosition;
    std::int32_t iPart;
};

MdlModel& ModelOf(KelmoMeshAsset& asset)
{
    return static_cast<MdlModel&>(*asset.pModel);
}

// ---- Loading

void SetBox(MdlGroup& group, const Vector3& vLow, const Vector3& vHigh)
{
    // The bits of the index pick the corner: 5 is binary 101, which takes the high x, the low y
    // and the high z.
    for (int i = 0; i < std::ssize(group.avBox); ++i)
        group.avBox[i] = {i & 1 ? vHigh.x : vLow.x, i & 2 ? vHigh.y : vLow.y, i & 4 ? vHigh.z : vLow.z};
}

MdlHeader ReadHeader(ByteReader& in)
{
    const std::string_view tag = Bytes_AsText(in.Take(4));
    MdlHeader header = {.bTagged = tag == "AMDL" || tag == "BMDL", .bNamed = tag == "BMDL"};
    if (header.bTagged)
        header.nParts = in.U32(); // Without a tag, the word just read was this count, which then means nothing.
    header.nVertices = in.U32();
    header.nFaces = in.U32();
    if (header.bNamed)
        header.nMaterials = in.U32();
    return header;
}

// A part's range is one run of consecutive vertices. When the part index changes, the range starts
// afresh at the current vertex: indices 0, 0, 1, 1 give part 0 the first vertex 0 and part 1 the
// first vertex 2, with two vertices each. Resetting the whole part here loses nothing, since its
// values and transform are read later. Without parts the stored index is ignored.
void ReadVertices(MdlGroup& group, const MdlHeader& header, ByteReader& in)
{
    if (in.RequireItems(header.nParts, PART_SIZE))
        group.parts.resize(header.nParts);
    int iLastPart = -1;
    for (const auto& [vPosition, iPart] : in.ReadVector<MdlVertexRecord>(header.nVertices)) {
        if (!group.parts.empty() && in.Require(iPart >= 0 && iPart < std::ssize(group.parts))) {
            if (iPart != iLastPart)
                group.parts[iPart] = {.iFirstVertex = static_cast<int>(group.vertices.size())};
            ++group.parts[iPart].nVertices;
            iLastPart = iPart;
        }
        group.vertices.push_back(vPosition);
    }
}

struct StoredFace {
    PlainFaceRecord record;
    std::optional<std::array<Vector3, 3>> normals;
};

// Brings both face layouts into one form, so that sorting and adding need not know the tag. The
// normals are still in the file's corner order here; AddFace turns them round.
StoredFace ReadFace(const MdlHeader& header, ByteReader& in)
{
    if (!header.bTagged)
        return {in.Read<PlainFaceRecord>(), std::nullopt};
    const auto tagged = in.Read<TaggedFaceRecord>();
    StoredFace face = {{.iMaterial = tagged.iMaterial, .uFlags = tagged.uFlags}, std::to_array(tagged.avNormals)};
    std::ranges::copy(tagged.aiVertices, face.record.aiVertices);
    std::ranges::copy(tagged.aTexels, face.record.aTexels);
    return face;
}

std::vector<StoredFace> ReadFaces(const MdlHeader& header, ByteReader& in)
{
    std::vector<StoredFace> faces;
    while (in.Ok() && faces.size() < header.nFaces) {
        const std::uint32_t nFaces = in.U32();
        in.Skip(FACE_GROUP_UNUSED_BYTES);
        // The subtraction can't wrap, because the loop runs only while fewer faces than the total
        // are held. With 10 faces in all and 7 read, a group may claim 3 at most; a claim of 4
        // fails the reader and ends both loops.
        in.Require(nFaces <= header.nFaces - faces.size());
        for (std::uint32_t i = 0; in.Ok() && i < nFaces; ++i)
            faces.push_back(ReadFace(header, in));
    }
    return faces;
}

/// Faces of one material are drawn as one batch. The untextured ones come last.
void SortByMaterial(std::vector<StoredFace>& faces, std::uint32_t nMaterials)
{
    // The cast turns a negative index into a huge one, which is then capped: with 3 materials the
    // indices 0, 2 and -1 get the keys 0, 2 and 3. When the file names no materials, textured and
    // untextured faces alike get the key 0, and the stable sort leaves them in the file's order.
    std::ranges::stable_sort(faces, {}, [&](const StoredFace& face) {
        const auto uMaterial = static_cast<std::uint32_t>(face.record.iMaterial);
        return face.record.uFlags & FACE_UNTEXTURED ? nMaterials : std::min(uMaterial, nMaterials);
    });
}

// A vertex that lies in no part's range counts as part 0, and so does every vertex of a model
// without parts.
int PartOf(const MdlGroup& group, int iVertex)
{
    const auto found = std::ranges::find_if(group.parts, [&](const MdlPart& part) {
        return iVertex >= part.iFirstVertex && iVertex < part.iFirstVertex + part.nVertices;
    });
    return found == group.parts.end() ? 0 : static_cast<int>(found - group.parts.begin());
}

void AddFace(MdlGroup& group, const StoredFace& stored, ByteReader& in)
{
    MDL_AddFace(group, stored.record, CORNER_COLOR, in);
    MdlFace& face = group.faces.back();
    // MDL_AddFace keeps a face with a bad vertex index but fails the reader, so testing the reader
    // here is what stops the index from being used.
    for (int iCorner = 0; in.Ok() && iCorner < 3; ++iCorner) {
        face.aiParts[iCorner] = PartOf(group, face.aiVertices[iCorner]);
        // The corners were reversed by MDL_AddFace, so the stored normals must be too. Without
        // stored normals, the direction from the model's origin to the vertex serves as one.
        if (stored.normals)
            face.avNormals[iCorner] = (*stored.normals)[2 - iCorner];
        else
            MATH_NormalizeOrYAxis(face.avNormals[iCorner], group.vertices[face.aiVertices[iCorner]]);
    }
}

// ---- Drawing

ViewCoverage MDL_TestBounds(const MdlGroup& group, const Matrix4& mClip)
{
    // The eight corners stand in for all the vertices, so the answer holds for the group only as
    // far as its vertices lie within the box.
    OutcodeUnion outcodes;
    for (const Vector3& vCorner : group.avBox)
        outcodes.Add(SW_TransformVertex(vCorner, mClip).uOutcode);
    return outcodes.Coverage();
}

/// Calls `draw` for each face in the order it is stored, or with `bNearToFar` in the reverse.
template <class Draw>
void ForEachFace(const MdlGroup& group, bool bNearToFar, Draw draw)
{
    if (bNearToFar)
        std::for_each(group.faces.rbegin(), group.faces.rend(), draw);
    else
        std::for_each(group.faces.begin(), group.faces.end(), draw);
}

// Does no test of single faces, so it is only for a group that is known to be fully in view.
void MDL_DrawUnclipped(const MdlGroup& group, const Matrix4& mClip, bool bNearToFar)
{
    SW_TransformPoints(group.vertices, mClip);
    ForEachFace(group, bNearToFar, SW_ProjectFace);
    SW_FlushBatch();
}

// Works for a group in any position, at the cost of a test for each face. Only the faces that
// cross the edge of the view go through the clipper.
void MDL_DrawClipped(const MdlGroup& group, const Matrix4& mClip, bool bNearToFar)
{
    SW_TransformPoints(group.vertices, mClip);
    ForEachFace(group, bNearToFar, [](const MdlFace& face) {
        switch (SW_TestFace(face)) {
        case OUT_OF_VIEW: SW_FlushBatch(); break;
        case PARTLY_IN_VIEW: SW_ClipAndDrawPolygon(face); break;
        case FULLY_IN_VIEW: SW_ProjectFace(face); break;
        }
    });
    SW_FlushBatch();
}

void DrawPlainGroup(const MdlGroup& group, const Matrix4& mClip, bool bNearToFar)
{
    // A group of 16 vertices or fewer is taken as partly in view without a look at its box. That
    // is right for any position, because the clipped path sorts out each face by itself.
    switch (group.vertices.size() < FEWEST_VERTICES_TO_TEST ? PARTLY_IN_VIEW : MDL_TestBounds(group, mClip)) {
    case OUT_OF_VIEW: break;
    case PARTLY_IN_VIEW: MDL_DrawClipped(group, mClip, bNearToFar); break;
    case FULLY_IN_VIEW: MDL_DrawUnclipped(group, mClip, bNearToFar); break;
    }
}

void DrawGroup(const MdlGroup& group, const Matrix4& mClip, bool bNearToFar)
{
    // Set for each group, since the previous one may have left the other mode on. MDL_RenderSW
    // turns it off after the last.
    Raster_SetPerspective(group.bGround);
    if (group.nodes.empty())
        DrawPlainGroup(group, mClip, bNearToFar);
    else
        STD_DrawBsp(group, mClip, bNearToFar);
}

} // namespace

MdlModel* MDL_CreateModel(KelmoMeshAsset& asset)
{
    if (asset.pModel)
        return nullptr;
    asset.pModel = std::make_unique<MdlModel>();
    asset.pfnRender = DEVICE_IsDirect3DConfigured() ? nullptr : MDL_RenderSW;
    asset.pfnFixup = MDL_Fixup;
    return &ModelOf(asset);
}

// Adds one face and exactly three screen vertices, a pairing that MDL_FinishGroup relies on.
// Vertices 4, 7, 9 in the file become corners 9, 7, 4, and the texels are reversed along with
// them. The group's vertices must be there already, since the indices are checked against them.
void MDL_AddFace(MdlGroup& group, const PlainFaceRecord& record, std::uint32_t uColor, ByteReader& in)
{
    MdlFace& face = group.faces.emplace_back();
    face.iMaterial = record.uFlags & FACE_UNTEXTURED ? NO_MATERIAL : record.iMaterial;
    for (int iCorner = 0; iCorner < 3; ++iCorner) {
        const int iVertex = face.aiVertices[iCorner] = record.aiVertices[2 - iCorner];
        const TexelRecord& texel = record.aTexels[2 - iCorner];
        in.Require(iVertex >= 0 && iVertex < std::ssize(group.vertices));
        group.screenVertices.push_back({.color = uColor, .u = texel.u, .v = texel.v});
    }
}

void MDL_FinishGroup(MdlGroup& group)
{
    // Face i owns the screen vertices 3i to 3i + 2. The pointers are set only now because the
    // vector may move its contents while faces are being added; a face added after this could
    // leave them dangling.
    for (std::size_t i = 0; i < group.faces.size(); ++i)
        group.faces[i].pScreen = &group.screenVertices[3 * i];

    // Starting from the first vertex, not from zero, keeps the origin from stretching the box. A
    // group without vertices starts from zero.
    Vector3 vLow = group.vertices.empty() ? Vector3{} : group.vertices[0], vHigh = vLow;
    const auto include = [&](const Vector3& v) {
        vLow = {std::min(vLow.x, v.x), std::min(vLow.y, v.y), std::min(vLow.z, v.z)};
        vHigh = {std::max(vHigh.x, v.x), std::max(vHigh.y, v.y), std::max(vHigh.z, v.z)};
    };
    std::ranges::for_each(group.vertices, include);
    // The last vector of a transform is the part's position. Those of the parts after the first
    // widen the box too.
    for (std::size_t i = 1; i < group.parts.size(); ++i)
        include(group.parts[i].avTransform.back());
    SetBox(group, vLow, vHigh);
}

int MDL_Load(KelmoMeshAsset& asset, ByteSpan file, int, std::string_view)
{
    MdlModel* pModel = MDL_CreateModel(asset);
    if (!pModel)
        return 1;
    MdlGroup& group = pModel->groups.emplace_back();
    ByteReader in(file);
    const MdlHeader header = ReadHeader(in);
    ReadVertices(group, header, in);
    std::vector<StoredFace> faces = ReadFaces(header, in);
    // The file holds the values of all the parts and then the transforms of all the parts, so one
    // loop can't read both.
    for (MdlPart& part : group.parts)
        in.Read(part.aiValues);
    for (MdlPart& part : group.parts)
        in.Read(part.avTransform);
    std::vector<std::string> names(in.RequireItems(header.nMaterials, MATERIAL_NAME_SIZE) ? header.nMaterials : 0);
    for (std::string& name : names)
        name = in.FixedText(MATERIAL_NAME_SIZE);

    // Must come before the faces are added: their screen vertices are laid down in the same order,
    // and sorting afterwards would part the two.
    SortByMaterial(faces, header.nMaterials);
    for (const StoredFace& face : faces)
        AddFace(group, face, in);
    MDL_FinishGroup(group);
    // Has to follow MDL_FinishGroup, which would otherwise overwrite the fixed box with the
    // computed one.
    if (header.bNamed)
        SetBox(group, FIXED_BOX_LOW, FIXED_BOX_HIGH);
    return in.Ok() ? MDL_SetMaterialNames(asset, names) : 1;
}

int MDL_SetMaterialNames(KelmoMeshAsset& asset, std::span<const std::string> names)
{
    MdlModel& model = ModelOf(asset);
    model.materialNames.clear();
    // Cuts at the first dot after the first character, so "Grass.old.tga" becomes "grass" while a
    // leading dot is kept.
    for (const std::string& name : names)
        model.materialNames.push_back(Text_Lower(name.substr(0, name.find('.', 1))));
    // Kept as long as the list of names, because MDL_Fixup walks both with one index. Textures
    // found for the old names are dropped.
    model.textures.assign(names.size(), nullptr);
    return 0;
}

int MDL_LoadTexturePack(KelmoMeshAsset& asset, std::string_view path)
{
    const std::optional<Bytes> file = Asset_ReadFile(path);
    std::vector<std::string> names;
    // Stops at the first failure, so the old names stay in place unless the file was read and its
    // pack loaded.
    return !file || Texture_LoadPack(*file, names) || MDL_SetMaterialNames(asset, names);
}

// A lookup that fails ends the fixup with 1. A lookup that succeeds without finding a material
// only leaves a trace, and the texture stays null.
int MDL_Fixup(KelmoMeshAsset& asset)
{
    MdlModel& model = ModelOf(asset);
    for (std::size_t i = 0; i < model.materialNames.size(); ++i) {
        if (Asset_FindMaterialByPath(model.materialNames[i], model.textures[i]))
            return 1;
        if (!model.textures[i])
            DEBUG_Trace("Warning - fixup failed for material '%s'\n", model.materialNames[i].c_str());
    }
    return 0;
}

int MDL_RenderSW(KelmoMeshObject& object)
{
    const MdlModel& model = ModelOf(*object.pCurrentSlot->pAsset);
    const Matrix4 mClip = SW_ClipMatrix(object.mWorld);
    SW_SetTextureTable(model.textures);
    Raster_SetWinding(true);
    // Later groups and faces cover earlier ones. A park covers much of itself (the land under the grass, the field
    // under the stands), so without the depth test everything is drawn in reverse, and each pixel only once.
    if (SW_BeginNearToFar()) {
        // Both levels are reversed, the groups here and the faces within ForEachFace, so the last
        // face of the last group comes first.
        for (auto group = model.groups.rbegin(); group != model.groups.rend(); ++group)
            DrawGroup(*group, mClip, true);
        SW_EndNearToFar();
    } else {
        for (const MdlGroup& group : model.groups)
            DrawGroup(group, mClip, false);
    }
    Raster_SetPerspective(false);
    return 0;
}
