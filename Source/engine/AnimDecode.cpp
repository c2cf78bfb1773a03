/*
 * Turns the bytes of an animation file into an AnimData. A library keeps its file as the image and
 * gets a list of sequences that point into it; the other formats are rewritten into a new image,
 * with their axes changed on the way. Library, keyframe and spline results pass through
 * CheckSequence before they are returned, because the samplers follow the image's counts and
 * offsets without testing them. Failures gather in the reader, so most steps ignore the result of
 * a read and the decoder tests Ok() near the end.
 */
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Text.h"
#include "engine/AnimLayout.h"

#include <algorithm>

namespace {

constexpr std::size_t LIBRARY_HEADER_SIZE = 16;

/// Keeps frame arithmetic far from overflow: over four hours of milliseconds.
constexpr int MAX_FRAMES = 1 << 24;

bool ReadMagic(ByteReader& reader, std::string_view magic)
{
    return reader.Require(Bytes_AsText(reader.Take(magic.size())) == magic);
}

int KeyTimeToFrame(ByteReader& reader, float fTime)
{
    // A time of 100 gives 0.625 * 53 = 33.125, so frame 33. The range is tested before the cast,
    // since converting a float that does not fit an int is undefined; a NaN fails the comparison
    // too.
    const float fFrame = fTime * 0.00625f * 53.0f;
    return reader.Require(MATH_Abs(fFrame) < MAX_FRAMES) ? static_cast<int>(fFrame) : 0;
}

int ReadFrameCount(ByteReader& reader)
{
    // A time of 100 becomes 32 frames. Zero or less can come out here; CheckSequence turns those
    // down later.
    return KeyTimeToFrame(reader, reader.F32()) - 1;
}

// ---- Checking a sequence

void CheckKeyTrack(ByteReader& reader, std::uint32_t uOffset, std::size_t keySize)
{
    if (uOffset == 0)
        return;
    reader.Seek(uOffset);
    // The count comes from the file, so that many keys must fit in what is left of the image:
    // SampleKeys walks them by the count alone.
    reader.RequireItems(reader.U32(), keySize);
}

void CheckSplineTrack(ByteReader& reader, std::uint32_t uOffset, AnimTrackKind iKind)
{
    if (uOffset == 0)
        return;
    const bool bRoot = iKind == ANIM_TRACK_ROOT;
    reader.Seek(uOffset);
    const auto track = reader.Read<AnimSplineTrack>();
    // Moving past the range and the nKnots + 1 knots makes the reader test that they lie inside
    // the image.
    reader.Skip((bRoot ? sizeof(AnimRootRange) : 0) + (track.nKnots + 1u) * sizeof(std::uint16_t));
    reader.Seek(track.uControls);
    // FindSpan picks a first control of at most nKnots and uses the three after it, hence nKnots +
    // 4 of them.
    reader.RequireItems(track.ControlCount(), bRoot ? sizeof(AnimRootControl) : sizeof(AnimRotationControl));
}

/// Notes its frame count. One of an unknown form passes; only sampling it fails.
bool CheckSequence(ByteSpan image, AnimSequence& sequence)
{
    // subspan is undefined for a start beyond the end. A start exactly at the end gives an empty
    // span, which has no header to read.
    if (sequence.offset > image.size())
        return false;
    ByteReader reader(image.subspan(sequence.offset));
    // Both headers open with a four-character tag and the frame count, so these can be read before
    // the form is known. Seek(0) then starts over for the full header.
    reader.Skip(3);
    const char chForm = reader.Read<char>();
    sequence.nFrames = reader.I32();
    // SampleSplines divides by this count, so zero must not pass.
    reader.Require(sequence.nFrames > 0 && sequence.nFrames <= MAX_FRAMES);
    reader.Seek(0);
    if (chForm == ANIM_TAG_KEYFRAMES) {
        const AnimTrackOffsets tracks = reader.Read<AnimKeyframeHeader>().tracks;
        CheckKeyTrack(reader, tracks.uRoot, sizeof(AnimKey<3>));
        for (const std::uint32_t uOffset : tracks.auRotations)
            CheckKeyTrack(reader, uOffset, sizeof(AnimKey<4>));
    } else if (chForm == ANIM_TAG_SPLINES) {
        const AnimTrackOffsets tracks = reader.Read<AnimSplineHeader>().tracks;
        CheckSplineTrack(reader, tracks.uRoot, ANIM_TRACK_ROOT);
        for (const std::uint32_t uOffset : tracks.auRotations)
            CheckSplineTrack(reader, uOffset, ANIM_TRACK_ROTATION);
    }
    return reader.Ok();
}

std::optional<AnimData> DecodeLibrary(Bytes file)
{
    ByteReader reader(file);
    ReadMagic(reader, "LIB1");
    const std::size_t count = reader.U32();
    const std::size_t dataBase = reader.U32();
    reader.Seek(LIBRARY_HEADER_SIZE);

    AnimData anim;
    for (const AnimLibraryEntry& entry : reader.ReadVector<AnimLibraryEntry>(count)) {
        // The offset is made to count from the start of the file, since the whole file becomes the
        // image. CheckSequence fills in nFrames just below.
        anim.sequences.push_back({.name = std::string(Text_View(entry.achName)),
                                  .offset = dataBase + entry.uOffset,
                                  .iStartFrame = entry.uStartFrame,
                                  .iEndFrame = entry.uEndFrame});
        reader.Require(CheckSequence(file, anim.sequences.back()));
    }
    if (!reader.Ok())
        return std::nullopt;
    // The file moves only now, because the reader and the checks look into it until here.
    anim.image = std::move(file);
    return anim;
}

// ---- Single animations, which come in the art tools' axes

/// Reads the table of tracks and copies the first of each node to `out`, behind the sequence's header.
template <class CopyTrack>
AnimTrackOffsets CopyTracks(ByteReader& reader, std::size_t nodeIdOffset, ByteWriter& out, CopyTrack copyTrack)
{
    AnimTrackOffsets tracks = {};
    for (const std::size_t offset : reader.ReadVector<std::uint32_t>(reader.U32())) {
        reader.Seek(offset);
        const std::uint8_t uKind = reader.U8();
        reader.Seek(offset + nodeIdOffset);
        const auto iNode = std::ranges::find(ANIM_NODE_IDS, reader.U32()) - ANIM_NODE_IDS;
        // A root track counts only on the first node id. An id that is not in the table gives
        // ANIM_NODE_COUNT, and its track is passed over.
        const bool bRoot = uKind == ANIM_TRACK_ROOT && iNode == 0;
        if (!bRoot && (uKind != ANIM_TRACK_ROTATION || iNode == ANIM_NODE_COUNT))
            continue;
        std::uint32_t& uTrack = bRoot ? tracks.uRoot : tracks.auRotations[iNode];
        // 0 means not copied yet. That works because the callers have already put a header into
        // `out`, so no track can start at 0.
        if (uTrack == 0) {
            uTrack = static_cast<std::uint32_t>(out.Position());
            reader.Seek(offset);
            copyTrack(reader, bRoot, out);
        }
    }
    return tracks;
}

// The file keeps a track's end times and its cubics in two separate arrays; the image wants each
// end time right before its cubics, so the two are woven together here.
template <int COMPONENTS>
void CopyKeys(ByteReader& reader, ByteWriter& out)
{
    reader.Skip(2);
    const int nKeys = reader.U16();
    const std::size_t valuesOffset = reader.U32();
    reader.Skip(4);
    const std::vector<float> afEndTimes = reader.ReadVector<float>(nKeys);
    reader.Seek(valuesOffset);
    out.I32(nKeys);
    for (const float fEndTime : afEndTimes) {
        AnimKey<COMPONENTS> key;
        key.iEndFrame = KeyTimeToFrame(reader, fEndTime);
        reader.Read(key.aafCubics);
        // (x, y, z) becomes (-x, z, y), so (1, 2, 3) turns into (-1, 3, 2). Changing the sign of
        // all four coefficients negates the value at every time. This change of axes is itself a
        // rotation, so a quaternion's x, y and z follow it like a vector and its w stays.
        for (float& fCoefficient : key.aafCubics[0])
            fCoefficient = -fCoefficient;
        std::swap(key.aafCubics[1], key.aafCubics[2]);
        out.Write(key);
    }
}

void CopyKeyTrack(ByteReader& reader, bool bRoot, ByteWriter& out)
{
    bRoot ? CopyKeys<3>(reader, out) : CopyKeys<4>(reader, out);
}

void CopySplineTrack(ByteReader& reader, bool bRoot, ByteWriter& out)
{
    auto track = reader.Read<AnimSplineTrack>();
    const ByteSpan rangeAndKnots =
        reader.Take((bRoot ? sizeof(AnimRootRange) : 0) + (track.nKnots + 1u) * sizeof(std::uint16_t));
    reader.Seek(track.uControls);
    // Computed before anything is written, while Position() is still the track's start. A rotation
    // with 4 knots at 100 gets 100 + 12 + 10 = 122.
    track.uControls = static_cast<std::uint32_t>(out.Position() + sizeof(track) + rangeAndKnots.size());
    out.Write(track);
    out.Append(rangeAndKnots);
    for (int i = 0; i < track.ControlCount() && reader.Ok(); ++i) {
        if (bRoot) {
            // Unsigned, so the sampler negates x.
            const auto [au] = reader.Read<AnimRootControl>();
            out.Write(AnimRootControl{{au[0], au[2], au[1]}});
        } else {
            const auto [ai] = reader.Read<AnimRotationControl>();
            // -32768 negates to 32768, which does not fit 16 bits, so it is held at 32767.
            const auto iNegatedX = static_cast<std::int16_t>(std::min(-ai[0], INT16_MAX));
            out.Write(AnimRotationControl{{iNegatedX, ai[2], ai[1], ai[3]}});
        }
    }
}

std::optional<AnimData> SingleSequence(AnimFormat format, const ByteReader& reader, Bytes image)
{
    AnimSequence sequence;
    // The rewritten image has to pass the same check as a library's sequence, which also supplies
    // nFrames.
    if (!reader.Ok() || !CheckSequence(image, sequence))
        return std::nullopt;
    return AnimData{
        .format = format, .iLastFrame = sequence.nFrames - 1, .image = std::move(image), .sequences = {sequence}};
}

std::optional<AnimData> DecodeKeyframes(ByteSpan file)
{
    constexpr std::size_t NODE_ID_OFFSET = 8;
    ByteReader reader(file);
    ReadMagic(reader, "SEQ1");
    AnimKeyframeHeader header = {{'S', 'E', 'Q', ANIM_TAG_KEYFRAMES}, ReadFrameCount(reader), {}};
    ByteWriter out;
    // Holds the header's place until CopyTracks has returned the offsets that go in it.
    out.Zeros(sizeof(header));
    header.tracks = CopyTracks(reader, NODE_ID_OFFSET, out, CopyKeyTrack);
    out.Patch(0, header);
    return SingleSequence(ANIM_FORMAT_B, reader, std::move(out.bytes));
}

std::optional<AnimData> DecodeSplines(ByteSpan file)
{
    ByteReader reader(file);
    ReadMagic(reader, "SEQ2");
    reader.Skip(4);
    // A braced list is evaluated from left to right, so the frame count is read before the default
    // root, as they lie in the file.
    AnimSplineHeader header = {{'S', 'E', 'Q', ANIM_TAG_SPLINES}, ReadFrameCount(reader), reader.Read<Vector3>(), {}};
    reader.Skip(4);
    ByteWriter out;
    out.Zeros(sizeof(header));
    header.tracks = CopyTracks(reader, offsetof(AnimSplineTrack, uNodeId), out, CopySplineTrack);
    out.Patch(0, header);
    return SingleSequence(ANIM_FORMAT_B2, reader, std::move(out.bytes));
}

std::optional<AnimData> DecodeKeyTable(ByteSpan file)
{
    ByteReader reader(file);
    reader.Skip(2);
    const int nKeys = reader.U8();
    const int nNodes = reader.U8();
    reader.Seek(KAB_HEADER_SIZE);
    // The size of all keys is tested at once, ahead of the loop. At least one key is needed, as
    // SampleKeyTable always falls back on one.
    if (!reader.Require(nKeys > 0) || !reader.RequireItems(nKeys, Anim_KabKeySize(nNodes)))
        return std::nullopt;

    ByteWriter out;
    // The header stays zero: the sampler works from nNodes and iLastFrame instead.
    out.Zeros(KAB_HEADER_SIZE);
    for (int iKey = 0; iKey < nKeys; ++iKey) {
        out.Append(reader.Take(KAB_KEY_ROOT_OFFSET));
        const auto vRoot = reader.Read<Vector3>();
        // A different change of axes from CopyKeys: (1, 2, 3) becomes (1, 3, -2).
        out.Write(Vector3{vRoot.x, vRoot.z, -vRoot.y});
        for (const Quaternion& q : reader.ReadVector<Quaternion>(nNodes))
            out.Write(Quaternion{q.x, q.z, -q.y, q.w});
    }
    return AnimData{.format = ANIM_FORMAT_KAB,
                    .iLastFrame = KAB_FRAMES_PER_KEY * nKeys,
                    .nNodes = nNodes,
                    .image = std::move(out.bytes),
                    .sequences = {}};
}

} // namespace

std::optional<AnimFormat> Anim_FormatOfPath(std::string_view path)
{
    constexpr std::pair<std::string_view, AnimFormat> ENDINGS[] = {
        {".lib", ANIM_FORMAT_LIB}, {".b2", ANIM_FORMAT_B2}, {".b", ANIM_FORMAT_B}, {".kab", ANIM_FORMAT_KAB}};
    const std::string lower = Text_Lower(path);
    // The order does not matter, because the dot belongs to the ending: "walk.b2" does not end in
    // ".b".
    for (const auto& [ending, format] : ENDINGS) {
        if (lower.ends_with(ending))
            return format;
    }
    return std::nullopt;
}

std::optional<AnimData> Anim_Decode(AnimFormat format, Bytes file)
{
    // Only the library keeps the file's buffer, so only it takes the bytes by move. The others
    // read them as a span and build their own image.
    switch (format) {
    case ANIM_FORMAT_KAB: return DecodeKeyTable(file);
    case ANIM_FORMAT_B: return DecodeKeyframes(file);
    case ANIM_FORMAT_B2: return DecodeSplines(file);
    case ANIM_FORMAT_LIB: return DecodeLibrary(std::move(file));
    }
    return std::nullopt;
}
