/*
 * Turns the shared joint tables into a hierarchy file and carries poses, directions and points
 * from model space into node axes. AxesOf gives a node one of two fixed quarter turns, and the
 * conversions multiply through Product, with the inverse of such a turn on the left. Nothing here
 * keeps state.
 */
#include "datagen/formats/Skeleton.h"

#include "datagen/formats/HierarchyWriter.h"

namespace {

constexpr float HALF_ROOT_2 = 0.70710678f;

/// From a node's axes to model space. Quarter turns about z: the trunk's -x points up and a limb's down.
constexpr Quaternion TRUNK_AXES = {0.0f, 0.0f, -HALF_ROOT_2, HALF_ROOT_2};
constexpr Quaternion LIMB_AXES = {0.0f, 0.0f, HALF_ROOT_2, HALF_ROOT_2};

Quaternion AxesOf(int iNode)
{
    return iNode <= NODE_HEAD ? TRUNK_AXES : LIMB_AXES;
}

Quaternion Inverse(const Quaternion& q)
{
    // Negating the vector part inverts only a quaternion of unit length, which both axes constants
    // are.
    return {-q.x, -q.y, -q.z, q.w};
}

Quaternion Product(const Quaternion& a, const Quaternion& b, const Quaternion& c)
{
    Quaternion q;
    MATH_MultiplyQuaternions(q, a, b);
    MATH_MultiplyQuaternions(q, q, c);
    return q;
}

} // namespace

Bytes Skeleton_WriteHierarchy()
{
    std::array<HierNode, ANIM_NODE_COUNT> aNodes;
    for (int iNode = 0; iNode < ANIM_NODE_COUNT; ++iNode)
        aNodes[iNode] = {SKELETON_JOINTS[SKELETON_PARENTS[iNode]], SKELETON_JOINTS[iNode], SKELETON_PARENTS[iNode]};
    return Hierarchy_Write(aNodes);
}

AnimPose Skeleton_ToNodeAxes(const AnimPose& pose)
{
    AnimPose converted = pose;
    for (int iNode = 0; iNode < ANIM_NODE_COUNT; ++iNode) {
        const Quaternion parentAxes = iNode == NODE_ROOT ? ANIM_NO_ROTATION : AxesOf(SKELETON_PARENTS[iNode]);
        // A node with its parent's axes keeps a rest rotation of none; a thigh under the root gets
        // a half turn about z, as the two quarter turns add up.
        converted.aRotations[iNode] = Product(Inverse(parentAxes), pose.aRotations[iNode], AxesOf(iNode));
    }
    converted.prop = Product(Inverse(AxesOf(NODE_RIGHT_HAND)), pose.prop, ANIM_NO_ROTATION);
    return converted;
}

Vector3 Skeleton_DirectionInNode(const Vector3& vDirection, int iNode)
{
    const auto& [x, y, z] = vDirection;
    const Quaternion q = Product(Inverse(AxesOf(iNode)), {x, y, z, 0.0f}, AxesOf(iNode));
    return {q.x, q.y, q.z};
}

Vector3 Skeleton_PointInNode(const Vector3& vPoint, int iNode)
{
    return Skeleton_DirectionInNode(vPoint - SKELETON_JOINTS[iNode], iNode);
}
