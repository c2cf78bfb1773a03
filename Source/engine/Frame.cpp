/*
 * Keeps an object's right, up and forward axes at unit length and at right angles, and builds its
 * matrix from them. Frame_Create and Frame_Turn both go through Frame_SetOrientation, the one
 * place that writes the axes. Matrices hold the axes as rows, so vectors multiply from the left.
 */
#include "engine/Frame.h"

#include <initializer_list>

namespace {

/// The sine of the smallest angle between forward and up that still tells where right is.
constexpr float SMALLEST_SPREAD = 1e-6f;

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    Vector3 v;
    MATH_CrossProduct(v, a, b);
    return v;
}

Vector3 Unit(const Vector3& v)
{
    Vector3 vUnit;
    MATH_NormalizeOrYAxis(vUnit, v);
    return vUnit;
}

Matrix4 AxesAsRows(const KelmoFrame& frame)
{
    const Vector3 &r = frame.vRight, &u = frame.vUp, &f = frame.vForward;
    return {{{r.x, r.y, r.z, 0.0f}, {u.x, u.y, u.z, 0.0f}, {f.x, f.y, f.z, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}}};
}

/// The turn that has taken the frame from its base orientation to its present one.
Matrix4 Rotation(const KelmoFrame& frame)
{
    Matrix4 m;
    // The base has unit axes at right angles, so its transpose is its inverse. A new frame without
    // a parent therefore gets the identity.
    MATH_TransposeMatrix4(m, frame.mBase);
    MATH_MultiplyMatrix4(m, m, AxesAsRows(frame));
    return m;
}

} // namespace

KelmoFrame Frame_Create(const Vector3& vForward, const Vector3& vUp, Handedness handedness, const KelmoFrame* pParent)
{
    KelmoFrame frame;
    frame.handedness = handedness;
    frame.pParent = pParent;
    Frame_SetOrientation(frame, vForward, vUp);
    // Taken before the parent's turn is applied, so that turn counts as part of the rotation.
    frame.mBase = AxesAsRows(frame);
    if (pParent) {
        const auto toWorld = [&](const Vector3& v) {
            // The x axis is built from up and forward because the sign of vRight depends on
            // handedness.
            return Cross(pParent->vUp, pParent->vForward) * v.x + pParent->vUp * v.y + pParent->vForward * v.z;
        };
        Frame_SetOrientation(frame, toWorld(frame.vForward), toWorld(frame.vUp));
    }
    return frame;
}

void Frame_SetOrientation(KelmoFrame& frame, const Vector3& vForward, const Vector3& vUp)
{
    // Written as a negation so that NaN is refused along with zero; the frame then stays as it
    // was.
    if (!(MATH_Length(vForward) > 0.0f))
        return;
    const Vector3 vAhead = Unit(vForward);

    // If the given up says nothing, one of the frame's present axes will.
    Vector3 vAcross{};
    // The second hint keeps the present sideways axis. Facing +z with +y up, a turn to forward +y
    // with up +y makes the first cross product zero, and the second hint gives up as -z.
    for (const Vector3& vHint : {Unit(vUp), Cross(Cross(frame.vForward, frame.vUp), vAhead), frame.vUp}) {
        vAcross = Cross(vAhead, vHint);
        if (MATH_Length(vAcross) > SMALLEST_SPREAD)
            break;
    }
    vAcross = Unit(vAcross);

    frame.vForward = vAhead;
    frame.vUp = Unit(Cross(vAcross, vAhead));
    frame.vRight = frame.handedness == HANDEDNESS_OBJECT ? vAcross : -vAcross;
}

void Frame_Turn(KelmoFrame& frame, FrameAxis axis, float fRadians)
{
    const float s = MATH_Sin(fRadians), c = MATH_Cos(fRadians);
    const Vector3 r = frame.vRight, u = frame.vUp, f = frame.vForward;
    // At 90 degrees about X, forward becomes the old up and up the old backward.
    // Frame_SetOrientation squares the axes again, so rounding errors don't build up.
    switch (axis) {
    case FRAME_AXIS_X: Frame_SetOrientation(frame, f * c + u * s, u * c - f * s); break;
    case FRAME_AXIS_Y: Frame_SetOrientation(frame, f * c - r * s, u); break;
    case FRAME_AXIS_Z: Frame_SetOrientation(frame, f, u * c + r * s); break;
    }
}

Matrix4 Frame_GetMatrix(const KelmoFrame& frame)
{
    const Vector3 vScale = frame.vScale * frame.fScale;
    Matrix4 m;
    MATH_ScaleMatrix4(m, vScale.x, vScale.y, vScale.z);
    // Scale comes first, so it acts along the axes before the turn.
    MATH_MultiplyMatrix4(m, m, Rotation(frame));
    m.m[3][0] = frame.vPosition.x;
    m.m[3][1] = frame.vPosition.y;
    m.m[3][2] = frame.vPosition.z;
    return m;
}
