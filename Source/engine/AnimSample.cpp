/*
 * Works out the root position and node rotations of a decoded animation at a given frame.
 * Anim_Sample chooses the way by format and by the fourth byte of the sequence: a key table hands
 * out one stored key, keyframes evaluate a cubic per component, and splines blend up to four
 * controls. Records are copied out of the image through Load, which tests no bounds, so the
 * AnimData must have come through Anim_Decode. Frames before the start or beyond the end are
 * limited here, not by the caller.
 */
#include "engine/AnimLayout.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Knots are 16-bit, so a spline sequence of any length runs from 0 to this.
constexpr float LAST_KNOT = 65535.0f;

/// The outputs of a sampling; each may be null.
struct PoseRequest {
    Vector3* pRoot;
    Quaternion* pRotations;
    Quaternion* pExtra;
};

/// The image's records need not be aligned.
template <class T>
T Load(const std::uint8_t* pBytes, std::size_t index = 0)
{
    T value;
    // `index` counts whole records of T, not bytes.
    std::memcpy(&value, pBytes + index * sizeof(T), sizeof(T));
    return value;
}

// ---- Keyframes

/// Leaves `afValue` alone when the track is absent or has ended.
template <int COMPONENTS>
void SampleKeys(const std::uint8_t* pSequence, std::uint32_t uTrack, int iFrame, float (&afValue)[COMPONENTS])
{
    if (uTrack == 0)
        return;
    const std::uint8_t* pKey = pSequence + uTrack + sizeof(std::uint32_t);
    int iStartFrame = 0;
    // Keys store only where they end, so each starts where the one before it ended. With ends at
    // 10 and 25, frame 10 already belongs to the second key with t = 0, and frame 25 is past the
    // track.
    for (auto nLeft = Load<std::uint32_t>(pSequence + uTrack); nLeft > 0; --nLeft) {
        const int iEndFrame = Load<std::int32_t>(pKey);
        if (iFrame < iEndFrame) {
            const auto key = Load<AnimKey<COMPONENTS>>(pKey);
            const float t = (static_cast<float>(iFrame) - static_cast<float>(iStartFrame)) * ANIM_KEY_TIME_PER_FRAME;
            for (int i = 0; i < COMPONENTS; ++i) {
                const float* c = key.aafCubics[i];
                // The cubic in nested form, with t counted from the key's own start.
                afValue[i] = c[0] + t * (c[1] + t * (c[2] + t * c[3]));
            }
            return;
        }
        iStartFrame = iEndFrame;
        pKey += sizeof(AnimKey<COMPONENTS>);
    }
}

void SampleKeyframes(const std::uint8_t* pSequence, int iFrame, const PoseRequest& out)
{
    const AnimTrackOffsets tracks = Load<AnimKeyframeHeader>(pSequence).tracks;
    if (out.pRoot) {
        // SampleKeys may leave these as they are, so they start as the result for a missing track:
        // no offset here, the identity rotation below.
        float af[3] = {};
        SampleKeys(pSequence, tracks.uRoot, iFrame, af);
        *out.pRoot = Vector3{af[0], af[1], af[2]} * ANIM_FEET_PER_UNIT;
    }
    for (int iNode = 0; out.pRotations && iNode < ANIM_NODE_COUNT; ++iNode) {
        float af[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        SampleKeys(pSequence, tracks.auRotations[iNode], iFrame, af);
        out.pRotations[iNode] = {af[0], af[1], af[2], af[3]};
    }
}

// ---- Splines

/// Up to four controls in a row, and how much each counts.
struct SplineSpan {
    int iFirst = 0;
    int nControls = 1;
    // As they stand, the defaults give one control its full weight, which is what a constant track
    // needs.
    std::array<float, 4> afWeights = {1.0f};
};

float KnotAt(const std::uint8_t* pKnots, int nKnots, int iIndex)
{
    // Knots before the first count as 0 and those from nKnots on as LAST_KNOT, so the curve is
    // pinned at both ends. With nKnots = 4, only knots 1 to 3 are loaded. With no knots, index 0
    // has to be the upper end, or the single span would have no width.
    if (iIndex <= 0)
        return iIndex == 0 && nKnots == 0 ? LAST_KNOT : 0.0f;
    return iIndex < nKnots ? Load<std::uint16_t>(pKnots, iIndex) : LAST_KNOT;
}

/// The four cubic B-spline basis functions that are not zero at `u`.
SplineSpan FindSpan(const AnimSplineTrack& track, const std::uint8_t* pKnots, float u)
{
    if (track.uFlags & ANIM_TRACK_CONSTANT)
        return {};
    const auto Knot = [&](int iIndex) { return KnotAt(pKnots, track.nKnots, iIndex); };
    // Knots are whole numbers, so comparing them with u rounded up is enough. The sum is made in
    // double: in float, 40000 + 0.99999 would round to 40001 and could pick the next span.
    const auto fCeiling = static_cast<float>(std::trunc(static_cast<double>(u) + 0.99999));
    int i = 0;
    // Finds the lowest knot not below u, which puts u between Knot(i - 1) and Knot(i). With knots
    // 0, 20000, 40000 and u = 30000, i becomes 2 and controls 2 to 5 are blended.
    for (int iHigh = track.nKnots; i < iHigh;) {
        const int iMiddle = (i + iHigh) / 2;
        if (Knot(iMiddle) >= fCeiling)
            iHigh = iMiddle;
        else
            i = iMiddle + 1;
    }

    const float r0 = Knot(i), r1 = Knot(i + 1), r2 = Knot(i + 2);
    const float l0 = Knot(i - 1), l1 = Knot(i - 2), l2 = Knot(i - 3);
    const float fLeft = (r0 - l0) * (r0 - l1) * (r0 - l2);
    const float fRight = (r0 - l0) * (r1 - l0) * (r2 - l0);
    // These three are divisors below. If one is zero, control i is used alone at full weight.
    if (fLeft == 0.0f || fRight == 0.0f || r1 == l1) // Knots out of order.
        return {.iFirst = i};
    const float fMiddle =
        ((r0 - u) * (u - l1) / ((r0 - l0) * (r0 - l1)) + (u - l0) * (r1 - u) / ((r0 - l0) * (r1 - l0))) / (r1 - l1);
    const float fFalling = MATH_Square(r0 - u) / fLeft;
    const float fRising = MATH_Square(u - l0) / fRight;
    // The weights add up to 1. With no inner knots and u = 32767.5, halfway, they are 1/8, 3/8,
    // 3/8 and 1/8.
    return {i,
            4,
            {(r0 - u) * fFalling, (r1 - u) * fMiddle + (u - l2) * fFalling, (r2 - u) * fRising + (u - l1) * fMiddle,
             (u - l0) * fRising}};
}

Vector3 SampleSplineRoot(const std::uint8_t* pSequence, const AnimSplineHeader& header, float u)
{
    const std::uint8_t* pTrack = pSequence + header.tracks.uRoot;
    // A missing track is stood in for by an empty one, so it takes the same way out as a stored
    // track without knots: the header's default root.
    const AnimSplineTrack track = header.tracks.uRoot != 0 ? Load<AnimSplineTrack>(pTrack) : AnimSplineTrack{};
    if (track.nKnots == 0)
        return header.vDefaultRoot * ANIM_FEET_PER_UNIT;

    const auto range = Load<AnimRootRange>(pTrack + sizeof(track));
    const SplineSpan span = FindSpan(track, pTrack + sizeof(track) + sizeof(range), u);
    float af[3] = {};
    for (int k = 0; k < span.nControls; ++k) {
        // uControls counts from the start of the sequence, not of the track.
        const auto control = Load<AnimRootControl>(pSequence + track.uControls, span.iFirst + k);
        for (int i = 0; i < 3; ++i)
            af[i] += span.afWeights[k] * control.au[i];
    }
    // Scale and offset can wait until after the blend because the weights add up to 1.
    for (float& f : af)
        f = (f * range.fScale + range.fOffset) * ANIM_FEET_PER_UNIT;
    // CopySplineTrack leaves this sign to the sampler, as the root's controls are unsigned.
    return {-af[0], af[1], af[2]};
}

Quaternion SampleSplineRotation(const std::uint8_t* pSequence, std::uint32_t uTrack, float u)
{
    if (uTrack == 0)
        return ANIM_NO_ROTATION;
    const auto track = Load<AnimSplineTrack>(pSequence + uTrack);
    const SplineSpan span = FindSpan(track, pSequence + uTrack + sizeof(track), u);
    float af[4] = {};
    for (int k = 0; k < span.nControls; ++k) {
        const auto control = Load<AnimRotationControl>(pSequence + track.uControls, span.iFirst + k);
        for (int i = 0; i < 4; ++i)
            af[i] += span.afWeights[k] * control.ai[i] * (1.0f / INT16_MAX);
    }
    return {af[0], af[1], af[2], af[3]};
}

void SampleSplines(const std::uint8_t* pSequence, int iFrame, const PoseRequest& out)
{
    const auto header = Load<AnimSplineHeader>(pSequence);
    // Frame 30 of 60 gives u = 32767.5. The lower limit of 0.1 makes FindSpan round up to 1, past
    // the first knot at 0, so that u falls inside a span that has width.
    const float u =
        std::clamp(static_cast<float>(iFrame) * LAST_KNOT / static_cast<float>(header.nFrames), 0.1f, LAST_KNOT);
    if (out.pRoot)
        *out.pRoot = SampleSplineRoot(pSequence, header, u);
    for (int iNode = 0; out.pRotations && iNode < ANIM_NODE_COUNT; ++iNode)
        out.pRotations[iNode] = SampleSplineRotation(pSequence, header.tracks.auRotations[iNode], u);
    if (out.pExtra)
        *out.pExtra = SampleSplineRotation(pSequence, header.tracks.auRotations[ANIM_PROP_TRACK], u);
}

// ---- Key tables

void SampleKeyTable(const AnimData& anim, int iFrame, const PoseRequest& out)
{
    // iLastFrame is 53 times the key count, so stopping one short of it keeps the index on a
    // stored key. With two keys, frame 200 becomes 105 and gives key 1. Nothing is blended between
    // keys.
    const int iKey = std::clamp(iFrame, 0, anim.iLastFrame - 1) / KAB_FRAMES_PER_KEY;
    const std::uint8_t* pRoot =
        anim.image.data() + KAB_HEADER_SIZE + iKey * Anim_KabKeySize(anim.nNodes) + KAB_KEY_ROOT_OFFSET;
    if (out.pRoot)
        *out.pRoot = Load<Vector3>(pRoot);
    // The table may hold fewer nodes than the pose; the rest get no rotation.
    for (int iNode = 0; out.pRotations && iNode < ANIM_NODE_COUNT; ++iNode)
        out.pRotations[iNode] =
            iNode < anim.nNodes ? Load<Quaternion>(pRoot + sizeof(Vector3), iNode) : ANIM_NO_ROTATION;
}

// ---- Sequences

const AnimSequence* FindSequence(const AnimData& anim, int iSequence)
{
    // Formats other than the library ignore the index. A negative one turns into a huge unsigned
    // number and fails the test below.
    const auto index = static_cast<std::size_t>(anim.format == ANIM_FORMAT_LIB ? iSequence : 0);
    return index < anim.sequences.size() ? &anim.sequences[index] : nullptr;
}

int StartFrame(const AnimSequence& sequence)
{
    return sequence.iStartFrame == ANIM_NO_OVERRIDE ? 0 : sequence.iStartFrame;
}

int EndFrame(const AnimSequence& sequence)
{
    // An override may shorten a sequence but not run past its stored frames.
    return sequence.iEndFrame == ANIM_NO_OVERRIDE ? sequence.nFrames : std::min(sequence.iEndFrame, sequence.nFrames);
}

} // namespace

int Anim_GetLength(const AnimData& anim, int iSequence)
{
    if (anim.format != ANIM_FORMAT_LIB)
        return anim.iLastFrame;
    const AnimSequence* pSequence = FindSequence(anim, iSequence);
    // Start 10, end 50 and 40 stored frames give 40 - 10 = 30. A start beyond the end gives 0.
    return pSequence ? std::max(0, EndFrame(*pSequence) - StartFrame(*pSequence)) : 0;
}

bool Anim_Sample(const AnimData& anim, int iSequence, int iFrame, Vector3* pRoot, Quaternion* pRotations,
                 Quaternion* pExtra)
{
    // Handled first, as a key table has no entry in `sequences` to find.
    if (anim.format == ANIM_FORMAT_KAB) {
        SampleKeyTable(anim, iFrame, {pRoot, pRotations, nullptr});
        return true;
    }
    const AnimSequence* pSequence = FindSequence(anim, iSequence);
    if (!pSequence)
        return false;

    const std::uint8_t* pBytes = anim.image.data() + pSequence->offset;
    // The frame is limited before the start is added, so a very large one cannot overflow the sum.
    const int iStoredFrame = std::min(iFrame, pSequence->nFrames) + StartFrame(*pSequence);
    switch (pBytes[3]) {
    case ANIM_TAG_KEYFRAMES:
        // A key's end is exclusive, so the last frame sampled is one before the end. With start
        // 10, end 50 and 60 stored frames, frame 100 becomes 70 and then 49.
        SampleKeyframes(pBytes, std::max(0, std::min(iStoredFrame, EndFrame(*pSequence) - 1)),
                        {pRoot, pRotations, nullptr});
        return true;
    case ANIM_TAG_SPLINES:
        // Only a spline sequence in a library writes pExtra; otherwise the caller's value stays as
        // it was.
        SampleSplines(pBytes, iStoredFrame, {pRoot, pRotations, anim.format == ANIM_FORMAT_LIB ? pExtra : nullptr});
        return true;
    default: return false;
    }
}
