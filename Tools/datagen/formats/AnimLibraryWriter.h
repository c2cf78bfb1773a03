// Writes an animation library (".lib") from poses. See Docs/Animations.md for the layout.
#pragma once

#include "engine/AnimData.h"

#include <array>

/// In the engine's axes: y up, z the way the figure faces.
struct AnimPose {
    AnimPose() { aRotations.fill(ANIM_NO_ROTATION); }

    Vector3 vRoot{};                                    ///< Feet.
    std::array<Quaternion, ANIM_NODE_COUNT> aRotations; ///< Each relative to its parent.
    Quaternion prop = ANIM_NO_ROTATION;                 ///< Of what he holds; stored by ANIM_FORM_SPLINES only.
};

enum AnimForm {
    ANIM_FORM_KEYFRAMES, ///< Passes through every pose.
    ANIM_FORM_SPLINES,   ///< An eighth of the size; meets the first and last pose, and rounds off those between.
};

struct AnimClip {
    std::string name; ///< At most 11 characters.
    int nFrames = 1;
    std::vector<AnimPose> poses; ///< Evenly spaced from frame 0 to frame nFrames; a single pose stands still.
    AnimForm form = ANIM_FORM_KEYFRAMES;
};

/// Nothing normalises the interpolated rotations, so neighbouring poses should differ by little.
Bytes AnimLibrary_Write(std::span<const AnimClip> clips);
