#include "engine/models/GroupedModel.h"

#include "base/Trace.h"
#include "engine/models/PolygonModel.h"

namespace {

constexpr std::uint32_t CORNER_COLOR = 0xFFF0F0F0;
constexpr char GROUND_KIND = 'g';

/// A camera this close to a plane sees its faces edge on.
constexpr float IN_PLANE_FT = 0.0001f;

/// Turns stored offsets into indices. No record may be linked to twice, which rules out cycles.
class LinkChecker {
public:
    LinkChecker(std::size_t nRecords, int iRecordSize, ByteReader& reader)
        : linked(nRecords), iSize(iRecordSize), in(reader)
    {
    }

    int Follow(int iOffset)
    {
        const int iIndex = iOffset / iSize;
        if (iOffset == BSP_NONE ||
            !in.Require(iOffset >= 0 && iOffset % iSize == 0 && iIndex < std::ssize(linked) && !linked[iIndex]))
            return BSP_NONE;
        linked[iIndex] = true;
        return iIndex;
    }

private:
    std::vector<bool> linked;
    int iSize;
    ByteReader& in;
};

void ReadTree(MdlGroup& group, ByteReader& in)
{
    const auto faces = in.ReadVector<BspFaceRecord>(in.U32());
    const auto nodes = in.ReadVector<BspNodeRecord>(in.U32());
    if (nodes.empty())
        return;
    LinkChecker faceLinks(faces.size(), sizeof(BspFaceRecord), in), nodeLinks(nodes.size(), sizeof(BspNodeRecord), in);
    for (const BspFaceRecord& record : faces) {
        MDL_AddFace(group, record.face, CORNER_COLOR, in);
        group.faces.back().iNext = faceLinks.Follow(record.iNextOffset);
    }
    nodeLinks.Follow(0); // The root.
    for (const BspNodeRecord& record : nodes) {
        group.nodes.push_back({nodeLinks.Follow(record.iFrontOffset), nodeLinks.Follow(record.iBackOffset),
                               faceLinks.Follow(record.iFaceOffset), Model_SwapAxes(record.vNormal), record.fDistance});
    }
}

void ReadGroup(MdlGroup& group, ByteReader& in)
{
    group.bGround = in.FixedText(4).starts_with(GROUND_KIND);
    in.Skip(4);
    const std::uint32_t uType = in.U32();
    if (!in.Require(uType == STD_GROUP_PLAIN || uType == STD_GROUP_BSP)) {
        DEBUG_Trace("Unknown Group Type in STD.\n");
        return;
    }
    for (const Vector3& vStored : in.ReadVector<Vector3>(in.U32()))
        group.vertices.push_back(Model_SwapAxes(vStored));
    if (uType == STD_GROUP_BSP) {
        ReadTree(group, in);
    } else {
        for (const PlainFaceRecord& record : in.ReadVector<PlainFaceRecord>(in.U32()))
            MDL_AddFace(group, record, CORNER_COLOR, in);
    }
    MDL_FinishGroup(group);
}

/// In the model's space. The eye is the one point whose clip x, y and w are all 0.
Vector3 EyeOf(const Matrix4& mClip)
{
    Matrix4 mInverse;
    MATH_InvertMatrix4(mInverse, mClip);
    const auto& [x, y, z, w] = mInverse.m[2];
    return w != 0.0f ? Vector3{x, y, z} / w : Vector3{};
}

/// At once: the tree's order leaves nothing to batch.
void STD_DrawFace(const MdlFace& face)
{
    SW_ProjectFace(face);
    SW_FlushBatch();
}

void STD_DrawNodeFace(const MdlFace& face)
{
    switch (SW_TestFace(face)) {
    case OUT_OF_VIEW: break;
    case PARTLY_IN_VIEW: SW_ClipAndDrawPolygon(face); break;
    case FULLY_IN_VIEW: STD_DrawFace(face); break;
    }
}

/// `faces` is room to reverse a node's list in.
void STD_DrawNodeFaces(const MdlGroup& group, const BspNode& node, bool bNearToFar, std::vector<const MdlFace*>& faces)
{
    if (!bNearToFar) {
        for (int iFace = node.iFirstFace; iFace != BSP_NONE; iFace = group.faces[iFace].iNext)
            STD_DrawNodeFace(group.faces[iFace]);
        return;
    }
    // The faces of a node share its plane and may overlap, so the last in its list is drawn first.
    faces.clear();
    for (int iFace = node.iFirstFace; iFace != BSP_NONE; iFace = group.faces[iFace].iNext)
        faces.push_back(&group.faces[iFace]);
    for (auto face = faces.rbegin(); face != faces.rend(); ++face)
        STD_DrawNodeFace(**face);
}

/// With a stack of its own, since a tree may be as deep as it has nodes.
void STD_WalkBsp(const MdlGroup& group, const Vector3& vEye, bool bNearToFar)
{
    const auto heightOver = [&](const BspNode& node) { return MATH_Dot(node.vNormal, vEye) + node.fDistance; };
    // The side the eye is on comes last back to front, first front to back.
    const auto isFarSideFirst = [&](const BspNode& node) { return (heightOver(node) > IN_PLANE_FT) != bNearToFar; };
    std::vector<const BspNode*> waiting;
    std::vector<const MdlFace*> faces;
    for (int iNode = 0; iNode != BSP_NONE || !waiting.empty();) {
        if (iNode != BSP_NONE) {
            const BspNode& node = *waiting.emplace_back(&group.nodes[iNode]);
            iNode = isFarSideFirst(node) ? node.iBack : node.iFront;
            continue;
        }
        const BspNode& node = *waiting.back();
        waiting.pop_back();
        if (MATH_Abs(heightOver(node)) > IN_PLANE_FT)
            STD_DrawNodeFaces(group, node, bNearToFar, faces);
        iNode = isFarSideFirst(node) ? node.iFront : node.iBack;
    }
}

} // namespace

int STD_Load(KelmoMeshAsset& asset, ByteSpan file, int, std::string_view)
{
    MdlModel* pModel = MDL_CreateModel(asset);
    if (!pModel)
        return 1;
    ByteReader in(file);
    if (Bytes_AsText(in.Take(4)) != "STD ") {
        DEBUG_Trace("Invalid STD file.\n");
        return 1;
    }
    if (in.U32() != STD_REVISION) {
        DEBUG_Trace("STD file is wrong revision.\n");
        return 1;
    }
    const std::uint32_t nGroups = in.U32();
    while (in.Ok() && pModel->groups.size() < nGroups)
        ReadGroup(pModel->groups.emplace_back(), in);
    return in.Ok() ? 0 : 1;
}

void STD_DrawBsp(const MdlGroup& group, const Matrix4& mClip, bool bNearToFar)
{
    SW_TransformPoints(group.vertices, mClip);
    STD_WalkBsp(group, EyeOf(mClip), bNearToFar);
}
