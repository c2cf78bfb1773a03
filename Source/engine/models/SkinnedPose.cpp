// From an animation's rotations to the node matrices of a figure, plain or mirrored.
#include "engine/AnimState.h"
#include "engine/Hierarchy.h"
#include "engine/models/ModelLighting.h"
#include "engine/models/SkinnedModel.h"

namespace {

constexpr int NODE_LEFT_UPPER_ARM = 7;
constexpr int NODE_RIGHT_UPPER_ARM = 11;

/// The same bone on the other side of the body.
constexpr int MIRROR_NODES[ANIM_NODE_COUNT] = {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 6, 7, 8, 9, 17, 18, 19, 14, 15, 16};

/// A pose that is its own mirror image.
constexpr Quaternion REFERENCE_POSE[ANIM_NODE_COUNT] = {
    {-0.499999f, 0.5f, 0.5f, -0.500001f},
    {-0.000002f, -0.000398f, 0.000001f, -1.0f},
    {0.0f, 0.030539f, 0.0f, -0.999534f},
    {0.0f, 0.0f, 0.0f, -1.0f},
    {0.0f, -0.130526f, 0.0f, -0.991445f},
    {0.0f, 0.100585f, 0.0f, -0.994928f},
    {0.589415f, -0.796369f, 0.106035f, -0.0841f},
    {0.043285f, 0.016574f, -0.196496f, -0.979409f},
    {0.0f, 0.004007f, 0.0f, -0.999992f},
    {-0.703269f, -0.070815f, -0.070872f, -0.703829f},
    {-0.589412f, -0.796364f, -0.106033f, -0.084102f},
    {-0.043442f, 0.016485f, 0.196666f, -0.979369f},
    {0.0f, 0.004367f, 0.0f, -0.99999f},
    {0.703269f, -0.070815f, 0.070872f, -0.703829f},
    {0.049621f, 0.015264f, 0.994164f, -0.094714f},
    {0.0f, 0.030182f, 0.0f, -0.999544f},
    {0.009971f, -0.081407f, -0.00566f, -0.996615f},
    {-0.04962f, 0.015261f, -0.994159f, -0.094714f},
    {0.0f, 0.030182f, 0.0f, -0.999544f},
    {-0.009971f, -0.081407f, 0.00566f, -0.996615f},
};

// Offsets in the space of the node that holds the prop. The two grips differ in the sign of z.
constexpr Vector3 LEFT_GRIP = {-0.20376f, 0.0f, 0.08739f};
constexpr Vector3 RIGHT_GRIP = {-0.20376f, 0.0f, -0.08739f};
constexpr Vector3 HEAD_CENTER = {-0.1f, 0.0f, 0.0f};

// Takes the rotation of the partner bone, finds its difference from the reference pose, mirrors
// that and applies it to the partner's reference. Negating w inverts a unit quaternion up to sign,
// and q and -q are the same rotation. A root that equals its reference gives the difference (0, 0,
// 0, -1), which becomes (0, 0, 0, 1) and returns the reference itself.
Quaternion Reflect(const Quaternion& rotation, int iNode)
{
    const Quaternion& reference = REFERENCE_POSE[iNode];
    Quaternion q;
    MATH_MultiplyQuaternions(q, {reference.x, reference.y, reference.z, -reference.w}, rotation);
    MATH_MultiplyQuaternions(q, REFERENCE_POSE[MIRROR_NODES[iNode]], {q.x, -q.y, q.z, -q.w});
    return q;
}

/// Interpolated rotations are not quite of unit length, which must not stretch the bones.
Matrix4 RotationMatrix(const Quaternion& q)
{
    const auto& [x, y, z, w] = q;
    const float fLengthSquared = x * x + y * y + z * z + w * w;
    // Dividing by the squared length normalises without a square root. For (0, 0, 2, 0) it is 2 /
    // 4 = 0.5, which gives -1, -1, 1 on the diagonal, a half turn about z. A zero quaternion gives
    // the identity.
    const float s = fLengthSquared > 0.0f ? 2.0f / fLengthSquared : 0.0f;
    return {{{1.0f - s * (y * y + z * z), s * (x * y + w * z), s * (x * z - w * y), 0.0f},
             {s * (x * y - w * z), 1.0f - s * (x * x + z * z), s * (y * z + w * x), 0.0f},
             {s * (x * z + w * y), s * (y * z - w * x), 1.0f - s * (x * x + y * y), 0.0f},
             {0.0f, 0.0f, 0.0f, 1.0f}}};
}

void SetTranslation(Matrix4& m, const Vector3& v)
{
    m.m[3][0] = v.x;
    m.m[3][1] = v.y;
    m.m[3][2] = v.z;
}

// Scales the node's own axes and leaves the translation row alone, so the node stays in place
// while whatever hangs from it moves.
void ScaleRows(Matrix4& m, const Vector3& vScale)
{
    for (int iColumn = 0; iColumn < 3; ++iColumn) {
        m.m[0][iColumn] *= vScale.x;
        m.m[1][iColumn] *= vScale.y;
        m.m[2][iColumn] *= vScale.z;
    }
}

/// What a node hands on to all that hangs from it.
float NodeScale(const BodyProportions* pBody, int iNode)
{
    // Without proportions the detail counts as none, which keeps the null pointer from being read
    // below.
    const int iDetail = pBody ? Render_GetBodyShapeDetail() : BODY_SHAPE_NONE;
    if (iNode == 0 && iDetail != BODY_SHAPE_NONE)
        return pBody->fOverallScale;
    if ((iNode == NODE_LEFT_UPPER_ARM || iNode == NODE_RIGHT_UPPER_ARM) && iDetail == BODY_SHAPE_FULL)
        return pBody->fArmLength;
    return 1.0f;
}

Matrix4 RootParent(const AnimState& state, Matrix4 mWorld, float fOverallScale, bool bMirrored)
{
    Vector3 vRoot = {state.vRoot.x, state.vSampledRoot.y, bMirrored ? -state.vRoot.z : state.vRoot.z};
    // Drops the movement along the ground but keeps the height.
    if (state.iValueA != 0)
        vRoot.x = vRoot.z = 0.0f;
    // A half turn about the vertical, which together with the negated z mirrors the path in x:
    // under an identity world, a root at (1, 3, 2) ends at (-1, 3, 2).
    if (bMirrored)
        ScaleRows(mWorld, {-1.0f, 1.0f, -1.0f});
    const Vector3 vAt = MATH_TransformPoint(vRoot, mWorld);
    // The height grows with the body, so that longer legs still reach the ground: 3 at a scale of
    // 1.1 becomes 3.3.
    SetTranslation(mWorld, {vAt.x, vAt.y * fOverallScale, vAt.z});
    return mWorld;
}

Vector3 AttachOffset(int iNode)
{
    switch (iNode) {
    case AMD_NODE_LEFT_HAND: return LEFT_GRIP;
    case AMD_NODE_RIGHT_HAND: return RIGHT_GRIP;
    case AMD_NODE_HEAD: return HEAD_CENTER;
    default: return {};
    }
}

} // namespace

int AMD_InitPose(KelmoMeshObject& object)
{
    const auto& model = static_cast<const AmdModel&>(*object.aSlots[0].pAsset->pModel);
    AnimState& state = *object.pAnimState;
    // Both poses are set, so the sampled one holds no leftovers either.
    for (int iNode = 0; iNode < ANIM_NODE_COUNT; ++iNode)
        state.aPose[iNode] = state.aSampledPose[iNode] = model.nodes[iNode].rest;
    return 0;
}

void AMD_BuildPose(KelmoMeshObject& object, const AmdModel& model, const Matrix4& mWorld, bool bMirrored)
{
    AnimState& state = *object.pAnimState;
    const KelmoHier& hier = *object.pCurrentSlot->pHier;
    const Matrix4 mRootParent = RootParent(state, mWorld, NodeScale(object.pProportions, 0), bMirrored);

    // Goes through the nodes in index order and reads the parent's finished matrix, so a parent
    // must have a lower index than its children.
    for (int iNode = 0; iNode < ANIM_NODE_COUNT; ++iNode) {
        Matrix4& m = state.aNodeMatrices[iNode];
        m = RotationMatrix(bMirrored ? Reflect(state.aPose[MIRROR_NODES[iNode]], iNode) : state.aPose[iNode]);
        const Vector3& vPivot = model.nodes[iNode].vPivot;
        SetTranslation(m, {vPivot.x, vPivot.y, bMirrored ? vPivot.z : -vPivot.z});
        MATH_MultiplyMatrix4(m, m, iNode == 0 ? mRootParent : state.aNodeMatrices[hier.aNodes[iNode].iParent]);
        // Applied after the parent's matrix, so children inherit the scale through this matrix
        // while the node's own position is unaffected.
        ScaleRows(m, Vector3{1.0f, 1.0f, 1.0f} * NodeScale(object.pProportions, iNode));
    }
    if (object.pProportions && Render_GetBodyShapeDetail() == BODY_SHAPE_FULL)
        KR_ApplyBodyProportions(*object.pProportions, state);
}

Matrix4 AMD_GetAttachment(const KelmoMeshObject& holder)
{
    const AnimState& state = *holder.pAnimState;
    const int iNode = holder.iAttachNode;
    Matrix4 m = IDENTITY_MATRIX;
    // The extra rotation turns props in the hands only, and is mirrored along with a mirrored
    // figure. Elsewhere the prop takes the node's orientation.
    if (iNode == AMD_NODE_LEFT_HAND || iNode == AMD_NODE_RIGHT_HAND)
        m = RotationMatrix(holder.iAppearance != 0 ? Reflect(state.extraRotation, iNode) : state.extraRotation);
    SetTranslation(m, AttachOffset(iNode));
    // Uses the holder's matrices as they stand, so the holder must be posed before its prop is
    // placed.
    MATH_MultiplyMatrix4(m, m, state.aNodeMatrices[iNode]);
    return m;
}
