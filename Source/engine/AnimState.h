// Where a mesh object is in its animation, and the pose that gives.
#pragma once

#include "engine/AnimData.h"

#include <array>

struct KelmoAnim;

using NodeRotations = std::array<Quaternion, ANIM_NODE_COUNT>;
using NodeMatrices = std::array<Matrix4, ANIM_NODE_COUNT>;

struct AnimState {
    Vector3 vRoot{}; ///< Evaluation updates x and z only.
    NodeRotations aPose{};
    Quaternion extraRotation = ANIM_NO_ROTATION; ///< Of a held prop.

    KelmoAnim* pAnim = nullptr;
    int iSequence = 0;
    int iFrame = 0;
    int iEvaluatedFrame = 0; ///< -1 forces sampling.
    int iValueA = 0;         ///< Other than 0 keeps the root over the object's own position.
    int iValueB = 0;

    Vector3 vSampledRoot{};
    NodeRotations aSampledPose{};
    Quaternion sampledExtraRotation = ANIM_NO_ROTATION;

    bool bBlending = false;
    int iBlendElapsed = 0;
    int iBlendParamB = 0;

    // Rebuilt by every draw.
    NodeMatrices aNodeMatrices{}; ///< To the world.
    NodeMatrices aClipMatrices{}; ///< For the software device.
};
