// Keyframe animations of the 20-node skeleton: reading their four file formats, and sampling a pose.
//
// Single animations are decoded into the layout of a library's sequences (see Docs/Animations.md), so that one pair
// of samplers serves them all. Every offset is checked on loading; sampling checks nothing.
#pragma once

#include "base/Bytes.h"
#include "base/Math.h"

#include <optional>
#include <string>

constexpr int ANIM_NODE_COUNT = 20;

/// The files' names for the nodes, in the skeleton's order.
constexpr std::uint32_t ANIM_NODE_IDS[ANIM_NODE_COUNT] = {0x222F65C2, 0x8072B001, 0x1D3762D4, 0x843E336E, 0x25CC380C,
                                                          0xA22E18C3, 0x0C343CE8, 0xA7527D8F, 0x19AADA9A, 0x9CB141B9,
                                                          0x35538DB3, 0x9E35CCD4, 0x7DA84379, 0xA56D2252, 0x3C5C0384,
                                                          0x9788C516, 0x725C3AA5, 0x0BBDE417, 0xAE54A6FD, 0x4B80594E};

constexpr float ANIM_FEET_PER_UNIT = 0.09f;

/// A key's polynomial is in these units, counted from the end of the key before it.
constexpr float ANIM_KEY_TIME_PER_FRAME = 3.018868f;

/// A library's start or end frame that is not overridden.
constexpr int ANIM_NO_OVERRIDE = 0xFFFF;

constexpr Quaternion ANIM_NO_ROTATION = {0.0f, 0.0f, 0.0f, 1.0f};

/// The values are the asset subtypes.
enum AnimFormat { ANIM_FORMAT_KAB = 256, ANIM_FORMAT_B = 257, ANIM_FORMAT_B2 = 258, ANIM_FORMAT_LIB = 259 };

struct AnimSequence {
    std::string name;
    std::size_t offset = 0; ///< Into the image.
    int nFrames = 0;
    int iStartFrame = ANIM_NO_OVERRIDE;
    int iEndFrame = ANIM_NO_OVERRIDE;
};

struct AnimData {
    AnimFormat format = ANIM_FORMAT_LIB;
    int iLastFrame = 0; ///< 0 for a library.
    int nNodes = ANIM_NODE_COUNT;
    Bytes image;
    std::vector<AnimSequence> sequences; ///< One for ".b" and ".b2", none for ".kab".
};

/// By the path's ending, in any case.
std::optional<AnimFormat> Anim_FormatOfPath(std::string_view path);

/// Nothing for a damaged file.
std::optional<AnimData> Anim_Decode(AnimFormat format, Bytes file);

/// A library sequence's frames, less what its overrides cut off (0 if there is no such sequence); for the other
/// formats the last frame.
int Anim_GetLength(const AnimData& anim, int iSequence);

/// Samples the root position in feet, the ANIM_NODE_COUNT rotations and the held prop's rotation; each may be null.
/// Only a library's spline sequences turn the prop. False, writing nothing, for a sequence that can't be sampled.
bool Anim_Sample(const AnimData& anim, int iSequence, int iFrame, Vector3* pRoot, Quaternion* pRotations,
                 Quaternion* pExtra);
