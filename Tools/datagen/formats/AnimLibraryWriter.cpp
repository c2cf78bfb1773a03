/*
 * Packs animation clips into one library: a short header, a table with one entry per clip, then
 * the clips' sequences. Each clip's poses are split into a root track and rotation tracks, which
 * are written either as cubic keys or as quantized spline controls. A sequence is built in its own
 * buffer, so its track offsets count from its own start. Its header is reserved as zeros and
 * patched last, once the offsets are known.
 */
#include "datagen/formats/AnimLibraryWriter.h"

#include "base/ByteWriter.h"
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "engine/AnimLayout.h"

#include <algorithm>

namespace {

constexpr int LAST_KNOT = 65535;

/// One value a pose: x, y, z and, for a rotation, w. A track that never changes has a single value.
using Sample = std::array<float, 4>;
using Track = std::vector<Sample>;

// Needs at least one sample, which AnimLibrary_Write ensures by refusing clips without poses. The
// comparison is exact, so even a tiny wobble keeps the whole track.
void CollapseIfConstant(Track& track)
{
    if (std::ranges::count(track, track.front()) == std::ssize(track))
        track.resize(1);
}

Track RootTrack(const AnimClip& clip)
{
    Track track;
    for (const AnimPose& pose : clip.poses) {
        const Vector3 v = pose.vRoot / ANIM_FEET_PER_UNIT;
        track.push_back({v.x, v.y, v.z, 0.0f});
    }
    CollapseIfConstant(track);
    return track;
}

/// Empty for a node that is never turned. q and -q are one rotation: each takes the sign nearer to the one before.
Track RotationTrack(const AnimClip& clip, int iNode)
{
    constexpr Sample UNTURNED = {0.0f, 0.0f, 0.0f, 1.0f};
    Track track;
    Sample last = UNTURNED;
    for (const AnimPose& pose : clip.poses) {
        const Quaternion& q = iNode == ANIM_PROP_TRACK ? pose.prop : pose.aRotations[iNode];
        // A negative dot product means the quaternion points away from the one before, and
        // interpolating between them would take the long way round. The first pose is compared
        // with no rotation, so (0, 0, 0, -1) also counts as unturned.
        const float fSign = q.x * last[0] + q.y * last[1] + q.z * last[2] + q.w * last[3] < 0.0f ? -1.0f : 1.0f;
        last = {fSign * q.x, fSign * q.y, fSign * q.z, fSign * q.w};
        track.push_back(last);
    }
    CollapseIfConstant(track);
    return track == Track{UNTURNED} ? Track{} : track;
}

std::uint32_t OffsetOf(const ByteWriter& out)
{
    return static_cast<std::uint32_t>(out.Position());
}

// ---- Keyframes

/// One cubic from each pose to the next, with the slopes that the neighbouring poses suggest.
template <int COMPONENTS>
std::uint32_t WriteKeys(ByteWriter& out, const Track& track, int nFrames)
{
    // Offset 0 marks an absent track; a real one can't start there because the sequence header
    // does.
    if (track.empty())
        return 0;
    const std::uint32_t uOffset = OffsetOf(out);
    const int iLast = static_cast<int>(track.size()) - 1;
    const int nKeys = std::max(iLast, 1);
    out.I32(nKeys);
    for (int iKey = 0; iKey < nKeys; ++iKey) {
        // Multiplying before dividing spreads the rounding: three poses over 5 frames give two
        // keys that end at frames 2 and 5. There are never more keys than frames when poses vary,
        // so no key that needs its span for a division has a span of zero.
        AnimKey<COMPONENTS> key = {.iEndFrame = nFrames * (iKey + 1) / nKeys, .aafCubics = {}};
        const float fSpan = static_cast<float>(key.iEndFrame - nFrames * iKey / nKeys) * ANIM_KEY_TIME_PER_FRAME;
        for (int i = 0; i < COMPONENTS; ++i) {
            // Slopes are per pose step, and the divisions by powers of fSpan below convert them to
            // key time. For the values 0, 1 and 4 the slopes are 1, 2 and 3; the ends use their
            // only neighbour. With a span of 1 the first cubic is then 0 + t - t² + t³, which
            // reaches 1 at t = 1.
            const auto Slope = [&](int iPose) {
                const int iBefore = std::max(iPose - 1, 0), iAfter = std::min(iPose + 1, iLast);
                return (track[iAfter][i] - track[iBefore][i]) / static_cast<float>(iAfter - iBefore);
            };
            float* c = key.aafCubics[i];
            c[0] = track[iKey][i];
            if (iLast == 0)
                continue;
            const float fRise = track[iKey + 1][i] - c[0], fSlopeIn = Slope(iKey), fSlopeOut = Slope(iKey + 1);
            c[1] = fSlopeIn / fSpan;
            c[2] = (3.0f * fRise - 2.0f * fSlopeIn - fSlopeOut) / (fSpan * fSpan);
            c[3] = (fSlopeIn + fSlopeOut - 2.0f * fRise) / (fSpan * fSpan * fSpan);
        }
        out.Write(key);
    }
    return uOffset;
}

Bytes WriteKeyframeSequence(const AnimClip& clip)
{
    AnimKeyframeHeader header = {{'S', 'E', 'Q', ANIM_TAG_KEYFRAMES}, clip.nFrames, {}};
    ByteWriter out;
    out.Zeros(sizeof(header));
    header.tracks.uRoot = WriteKeys<3>(out, RootTrack(clip), clip.nFrames);
    for (int iNode = 0; iNode < ANIM_NODE_COUNT; ++iNode)
        header.tracks.auRotations[iNode] = WriteKeys<4>(out, RotationTrack(clip, iNode), clip.nFrames);
    out.Patch(0, header);
    return out.bytes;
}

// ---- Splines

/// With a knot at every pose, control k + 2 belongs to pose k; the ends need one more each, a third of a step in.
/// Control 0 is never used.
Track SplineControls(const Track& track)
{
    if (track.size() == 1)
        return track;
    const auto AThirdToward = [](Sample from, const Sample& to) {
        for (std::size_t i = 0; i < from.size(); ++i)
            from[i] = MATH_Lerp(from[i], to[i], 1.0f / 3.0f);
        return from;
    };
    // Poses A, B and C become A, A, a third from A to B, B, a third from C to B, C: always three
    // more controls than poses. This needs two poses or more, hence the early return above.
    Track controls = {track.front(), track.front(), AThirdToward(track[0], track[1])};
    controls.insert(controls.end(), track.begin() + 1, track.end() - 1);
    controls.push_back(AThirdToward(track.back(), track[track.size() - 2]));
    controls.push_back(track.back());
    return controls;
}

/// Everything up to the controls.
void WriteSplineHead(ByteWriter& out, const Track& track, std::uint32_t uNodeId, const AnimRootRange* pRange)
{
    const std::size_t start = out.Position();
    const int nKnots = std::max(static_cast<int>(track.size()) - 1, 1);
    out.Zeros(sizeof(AnimSplineTrack));
    if (pRange)
        out.Write(*pRange);
    // Despite its name, nKnots counts the steps, so one more value is written. Three poses give 0,
    // 32767 and 65535; a constant track gets just the two ends.
    for (int i = 0; i <= nKnots; ++i)
        out.U16(static_cast<std::uint16_t>(LAST_KNOT * i / nKnots));
    out.Patch(start, AnimSplineTrack{.iKind = pRange ? ANIM_TRACK_ROOT : ANIM_TRACK_ROTATION,
                                     .uFlags = track.size() == 1 ? ANIM_TRACK_CONSTANT : std::uint8_t{0},
                                     .nKnots = static_cast<std::uint16_t>(nKnots),
                                     .uNodeId = uNodeId,
                                     .uControls = OffsetOf(out)});
}

std::uint32_t WriteSplineRoot(ByteWriter& out, Track track)
{
    // Starting from 0 and 1 keeps the range at least 1 wide, so the scale is never zero, even for
    // a root that stands still. The controls are samples or blends of two samples, so the samples'
    // range covers them too. With extremes of -1 and 3, -1 is stored as 0 and 3 as 65535.
    float fLow = 0.0f, fHigh = 1.0f;
    for (Sample& sample : track) {
        sample[0] = -sample[0]; // The sampler negates it again.
        fLow = std::min(fLow, std::ranges::min(sample));
        fHigh = std::max(fHigh, std::ranges::max(sample));
    }
    const AnimRootRange range = {(fHigh - fLow) / UINT16_MAX, fLow};
    const std::uint32_t uOffset = OffsetOf(out);
    WriteSplineHead(out, track, ANIM_NODE_IDS[0], &range);
    for (const Sample& control : SplineControls(track)) {
        for (int i = 0; i < 3; ++i)
            out.U16(static_cast<std::uint16_t>(std::lround((control[i] - range.fOffset) / range.fScale)));
    }
    return uOffset;
}

std::uint32_t WriteSplineRotation(ByteWriter& out, const Track& track, std::uint32_t uNodeId)
{
    if (track.empty())
        return 0;
    const std::uint32_t uOffset = OffsetOf(out);
    WriteSplineHead(out, track, uNodeId, nullptr);
    for (const Sample& control : SplineControls(track)) {
        // A component slightly above 1 through rounding would overflow 16 bits without the clamp.
        for (const float f : control)
            out.I16(static_cast<std::int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * INT16_MAX)));
    }
    return uOffset;
}

Bytes WriteSplineSequence(const AnimClip& clip)
{
    AnimSplineHeader header = {{'S', 'E', 'Q', ANIM_TAG_SPLINES}, clip.nFrames, {}, {}};
    ByteWriter out;
    out.Zeros(sizeof(header));
    header.tracks.uRoot = WriteSplineRoot(out, RootTrack(clip));
    for (int iNode = 0; iNode < ANIM_NODE_COUNT; ++iNode)
        header.tracks.auRotations[iNode] = WriteSplineRotation(out, RotationTrack(clip, iNode), ANIM_NODE_IDS[iNode]);
    header.tracks.auRotations[ANIM_PROP_TRACK] = WriteSplineRotation(out, RotationTrack(clip, ANIM_PROP_TRACK), 0);
    out.Patch(0, header);
    return out.bytes;
}

} // namespace

Bytes AnimLibrary_Write(std::span<const AnimClip> clips)
{
    constexpr std::size_t HEADER_SIZE = 16;
    ByteWriter file, data;
    file.Append(Bytes_FromText("LIB1"));
    file.U32(static_cast<std::uint32_t>(clips.size()));
    file.U32(static_cast<std::uint32_t>(HEADER_SIZE + clips.size() * sizeof(AnimLibraryEntry)));
    file.PadTo(HEADER_SIZE);
    for (const AnimClip& clip : clips) {
        // The offset is taken before the sequence is appended and counts from the start of the
        // data area, whose own position is in the file header.
        AnimLibraryEntry entry = {{}, OffsetOf(data), 0, ANIM_NO_OVERRIDE, ANIM_NO_OVERRIDE};
        if (clip.name.size() >= sizeof(entry.achName))
            Data_Fail("the animation name " + clip.name + " is too long");
        // With 10 frames, 1 to 11 poses are accepted. More would leave some keys without a frame
        // of their own.
        if (clip.poses.empty() || std::ssize(clip.poses) > clip.nFrames + 1)
            Data_Fail("the animation " + clip.name + " needs from one pose to one a frame");
        Text_Copy(entry.achName, clip.name);
        file.Write(entry);
        data.Append(clip.form == ANIM_FORM_SPLINES ? WriteSplineSequence(clip) : WriteKeyframeSequence(clip));
    }
    file.Append(data.bytes);
    return file.bytes;
}
