// The position, orientation and scale of an object or a camera. Scene.h describes the axes.
#pragma once

#include "base/Math.h"

enum Handedness : int {
    HANDEDNESS_OBJECT = 0, ///< right = forward x up
    HANDEDNESS_CAMERA = 1, ///< right = up x forward
};

enum FrameAxis { FRAME_AXIS_X, FRAME_AXIS_Y, FRAME_AXIS_Z };

struct KelmoFrame {
    Matrix4 mBase = IDENTITY_MATRIX; ///< Rows right, up and forward as they were set up: the model's own axes.
    Handedness handedness = HANDEDNESS_OBJECT;
    float fScale = 1.0f;
    Vector3 vScale = {1.0f, 1.0f, 1.0f};
    const KelmoFrame* pParent = nullptr;
    Vector3 vPosition{};

    // Unit vectors, in world terms.
    Vector3 vForward = {0.0f, 0.0f, 1.0f};
    Vector3 vUp = {0.0f, 1.0f, 0.0f};
    Vector3 vRight = {-1.0f, 0.0f, 0.0f};
};

/// A frame at the origin. The vectors are in the parent's terms; it is consulted only now.
KelmoFrame Frame_Create(const Vector3& vForward, const Vector3& vUp, Handedness handedness, const KelmoFrame* pParent);

/// In world terms. Forward holds and up yields to it. A zero forward changes nothing, and an up along forward keeps
/// the right vector.
void Frame_SetOrientation(KelmoFrame& frame, const Vector3& vForward, const Vector3& vUp);

/// About the frame's own axis. A positive angle about X lifts forward, about Y adds to the heading, and about Z tips
/// up toward right.
void Frame_Turn(KelmoFrame& frame, FrameAxis axis, float fRadians);

/// From the model's space to the world: scales, rotation, then position.
Matrix4 Frame_GetMatrix(const KelmoFrame& frame);
