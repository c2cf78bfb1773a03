// The stored layout of an animation sequence, shared by the loader, the samplers and the library writer.
// Offsets count from the start of the sequence, and 0 means none.
#pragma once

#include "engine/AnimData.h"

constexpr int ANIM_EXTRA_TRACK_COUNT = 2;
constexpr int ANIM_PROP_TRACK = ANIM_NODE_COUNT + 1;

/// Only the last character of a sequence's tag is tested.
constexpr char ANIM_TAG_KEYFRAMES = 'K';
constexpr char ANIM_TAG_SPLINES = 'C';

struct AnimLibraryEntry {
    char achName[12];
    std::uint32_t uOffset; ///< From the library's data base.
    std::uint32_t uUnused;
    std::uint16_t uStartFrame;
    std::uint16_t uEndFrame;
};
static_assert(sizeof(AnimLibraryEntry) == 24);

struct AnimTrackOffsets {
    std::uint32_t uRoot;
    std::uint32_t auRotations[ANIM_NODE_COUNT + ANIM_EXTRA_TRACK_COUNT];
};

struct AnimKeyframeHeader {
    char achTag[4];
    std::int32_t nFrames;
    AnimTrackOffsets tracks; ///< Each track is a 32-bit count and that many keys.
};

/// Three components for the root, four for a rotation; each is a cubic, constant term first.
template <int COMPONENTS>
struct AnimKey {
    std::int32_t iEndFrame;
    float aafCubics[COMPONENTS][4];
};

struct AnimSplineHeader {
    char achTag[4];
    std::int32_t nFrames;
    Vector3 vDefaultRoot;
    AnimTrackOffsets tracks;
};

enum AnimTrackKind : std::uint8_t { ANIM_TRACK_ROOT = 0, ANIM_TRACK_ROTATION = 1 };

constexpr std::uint8_t ANIM_TRACK_CONSTANT = 1;

/// A root track goes on with an AnimRootRange. Then come nKnots + 1 16-bit knots, the first of them taken as 0.
struct AnimSplineTrack {
    AnimTrackKind iKind;
    std::uint8_t uFlags;
    std::uint16_t nKnots;
    std::uint32_t uNodeId;
    std::uint32_t uControls;

    int ControlCount() const { return (uFlags & ANIM_TRACK_CONSTANT) ? 1 : nKnots + 4; }
};
static_assert(sizeof(AnimSplineTrack) == 12);

struct AnimRootRange {
    float fScale;
    float fOffset;
};

struct AnimRootControl {
    std::uint16_t au[3];
};

struct AnimRotationControl {
    std::int16_t ai[4];
};

/// A ".kab" file has a key every this many frames.
constexpr int KAB_FRAMES_PER_KEY = 53;
constexpr std::size_t KAB_HEADER_SIZE = 8;
constexpr std::size_t KAB_KEY_ROOT_OFFSET = 8;

constexpr std::size_t Anim_KabKeySize(int nNodes)
{
    return KAB_KEY_ROOT_OFFSET + sizeof(Vector3) + sizeof(Quaternion) * static_cast<std::size_t>(nNodes);
}
