/*
 * Builds small animation files in four formats, decodes them and compares sampled poses with known
 * values. The keyframe and spline builders write their byte offsets as plain numbers, so a field
 * added or resized there shifts the offsets after it. Most tests decode straight from memory and
 * sample through one helper. The sharing test instead writes the library to disk, loads it by path
 * and poses a mesh object with it, and the last test cuts and corrupts all four files.
 */
#include "base/ByteWriter.h"
#include "base/File.h"
#include "datagen/formats/AnimLibraryWriter.h"
#include "engine/AnimLayout.h"
#include "engine/AnimState.h"
#include "engine/Animation.h"
#include "engine/Mesh.h"
#include "engine/MeshAnim.h"

#include <gtest/gtest.h>
#include <random>

namespace {

/// 10 units of key time are 3.3125 frames, so a file of length 310 has 101 frames.
constexpr float LENGTH_OF_101_FRAMES = 310.0f;

// A failed sampling is reported without ending the test, and the pose is still returned, so the
// comparisons after it may fail as well.
AnimPose Sample(const AnimData& anim, int iSequence, int iFrame)
{
    AnimPose pose;
    EXPECT_TRUE(Anim_Sample(anim, iSequence, iFrame, &pose.vRoot, pose.aRotations.data(), &pose.prop));
    return pose;
}

void ExpectNear(const Vector3& v, const Vector3& vExpected, float fTolerance = 0.001f)
{
    EXPECT_LT(MATH_Distance(v, vExpected), fTolerance) << v.x << ", " << v.y << ", " << v.z;
}

// Compares component by component, so q and -q count as different although they turn a node alike:
// the sign a decoder gives back matters here.
void ExpectNear(const Quaternion& q, const Quaternion& expected)
{
    ExpectNear(Vector3{q.x, q.y, q.z}, {expected.x, expected.y, expected.z});
    EXPECT_NEAR(q.w, expected.w, 0.001f);
}

/// A root that runs along the tools' y until frame 53, and a fixed turn of node 3.
Bytes KeyframeFile()
{
    ByteWriter out;
    out.Append(Bytes_FromText("SEQ1"));
    out.F32(LENGTH_OF_101_FRAMES);
    // The head takes 20 bytes and each track 16, which puts the two tracks at 20 and 36 and their
    // keys at 52 and 100 (52 plus 12 floats of 4 bytes).
    for (const std::uint32_t u : {2u, 20u, 36u, 0x00010000u, 52u, ANIM_NODE_IDS[0]})
        out.U32(u);
    // The root's key ends at 160 units, and 160 / 10 * 3.3125 is frame 53. The turn's 400 lies
    // past the file's length, so it holds throughout.
    out.F32(160.0f);
    for (const std::uint32_t u : {0x00010001u, 100u, ANIM_NODE_IDS[3]})
        out.U32(u);
    out.F32(400.0f);
    // Four coefficients an axis, the constant first, in key time: x stays 10, y equals the time
    // and z stays 30.
    out.Write(std::array<float, 12>{10, 0, 0, 0, /**/ 0, 1, 0, 0, /**/ 30, 0, 0, 0});
    out.Write(std::array<float, 16>{0.1f, 0, 0, 0, /**/ 0.2f, 0, 0, 0, /**/ 0.3f, 0, 0, 0, /**/ 0.9f, 0, 0, 0});
    return out.bytes;
}

/// One knot makes the root a Bezier curve over controls 1 to 4; node 5 is constant.
Bytes SplineFile()
{
    ByteWriter out;
    out.Append(Bytes_FromText("SEQ2"));
    out.U32(0);
    out.F32(LENGTH_OF_101_FRAMES);
    out.PadTo(28);
    // Two tracks, at bytes 40 and 64. Their controls follow at 80 and, after 15 values of 2 bytes,
    // at 110.
    for (const std::uint32_t u : {2u, 40u, 64u})
        out.U32(u);
    out.Write(AnimSplineTrack{ANIM_TRACK_ROOT, 0, 1, ANIM_NODE_IDS[0], 80});
    out.Write(AnimRootRange{0.5f, 10.0f});
    out.U32(0xFFFF1234);
    out.Write(AnimSplineTrack{ANIM_TRACK_ROTATION, ANIM_TRACK_CONSTANT, 1, ANIM_NODE_IDS[5], 110});
    out.U32(0);
    // A stored value v stands for 10 + 0.5 * v by the range above: 40 gives 30, and 1600 gives
    // 810. Control 0 must not weigh in at these frames; its nines would pull x off 10.
    out.Write(std::array<std::uint16_t, 15>{9, 9, 9, /**/ 0, 0, 40, /**/ 0, 0, 40, /**/ 0, 0, 40, /**/ 0, 1600, 40});
    // Shares of 32768: -1, 0, 0.5 and 0.25 before the axes change.
    out.Write(AnimRotationControl{{-32768, 0, 16384, 8192}});
    return out.bytes;
}

Bytes KeyTableFile()
{
    ByteWriter out;
    out.Write(std::array<std::uint8_t, 8>{0, 0, 2, 1});
    for (const float f : {1.0f, 2.0f})
        out.Write(std::array<float, 9>{0, 0, /**/ f, 2 * f, 3 * f, /**/ 0.1f, 0.2f, 0.3f, f});
    return out.bytes;
}

/// In one second the root moves 10 ft ahead and 2 ft aside while node 7 and the prop turn; both forms.
Bytes LibraryFile()
{
    std::vector<AnimPose> poses(11);
    for (int i = 0; i <= 10; ++i) {
        const float f = static_cast<float>(i);
        poses[i].vRoot = {0.2f * f, 3.0f, f};
        poses[i].prop = poses[i].aRotations[7] = {0.0f, 0.05f * f, 0.0f, 0.8f};
    }
    // Frame 370 falls between poses 3 and 4, where blending without turning the sign back would
    // give w = 0.8 - 0.7 * 1.6 = -0.32 instead of 0.8.
    poses[4].aRotations[7] = {0.0f, -0.2f, 0.0f, -0.8f}; // The same turn from the other hemisphere.
    const AnimClip clips[] = {{"keys", 1000, poses, ANIM_FORM_KEYFRAMES}, {"splines", 1000, poses, ANIM_FORM_SPLINES}};
    return AnimLibrary_Write(clips);
}

TEST(AnimData, KeyframeFileChangesAxesAndFallsToZeroAfterItsLastKey)
{
    const AnimData anim = Anim_Decode(ANIM_FORMAT_B, KeyframeFile()).value();
    EXPECT_EQ(Anim_GetLength(anim, 0), 100);

    // Axes go from (x, y, z) to (-x, z, y), and the root is scaled by 0.09. Frame 10 is 30.19
    // units, so y = 30.19 becomes z = 2.717.
    const AnimPose pose = Sample(anim, 0, 10);
    ExpectNear(pose.vRoot, {-0.9f, 2.7f, 2.717f});
    ExpectNear(pose.aRotations[3], {-0.1f, 0.3f, 0.2f, 0.9f});
    ExpectNear(pose.aRotations[4], ANIM_NO_ROTATION);
    ExpectNear(Sample(anim, 0, -5).vRoot, {-0.9f, 2.7f, 0.0f});
    ExpectNear(Sample(anim, 0, 53).vRoot, {});
}

TEST(AnimData, SplineFileFollowsItsControls)
{
    const AnimData anim = Anim_Decode(ANIM_FORMAT_B2, SplineFile()).value();
    ExpectNear(Sample(anim, 0, 0).vRoot, {-0.9f, 2.7f, 0.9f});
    ExpectNear(Sample(anim, 0, 50).vRoot, {-0.9f, 2.7f, 0.9f + 72.0f * 0.121324f}); // (50 / 101) cubed.
    // A frame past the end holds the last control: 810 * 0.09 = 72.9.
    ExpectNear(Sample(anim, 0, 500).vRoot, {-0.9f, 2.7f, 72.9f});
    ExpectNear(Sample(anim, 0, 7).aRotations[5], {1.0f, 0.5f, 0.0f, 0.25f});
}

TEST(AnimData, KeyTableStepsFromKeyToKeyAndLeavesMissingNodesUnturned)
{
    const AnimData anim = Anim_Decode(ANIM_FORMAT_KAB, KeyTableFile()).value();
    EXPECT_EQ(Anim_GetLength(anim, 0), 106);
    // Just short of half the length the first key still stands unblended. This format maps (x, y,
    // z) to (x, z, -y) and does not scale the root.
    ExpectNear(Sample(anim, 0, 52).vRoot, {1.0f, 3.0f, -2.0f});

    const AnimPose last = Sample(anim, 0, 106);
    ExpectNear(last.vRoot, {2.0f, 6.0f, -4.0f});
    ExpectNear(last.aRotations[0], {0.1f, 0.3f, -0.2f, 2.0f});
    ExpectNear(last.aRotations[19], ANIM_NO_ROTATION);
}

TEST(AnimData, LibraryGivesBackSteadyMotionInBothForms)
{
    const AnimData anim = Anim_Decode(ANIM_FORMAT_LIB, LibraryFile()).value();
    for (const int iSequence : {0, 1}) {
        EXPECT_EQ(Anim_GetLength(anim, iSequence), 1000);
        for (const int iFrame : {0, 30, 370, 500, 999}) {
            const AnimPose pose = Sample(anim, iSequence, iFrame);
            const float f = static_cast<float>(iFrame) / 100.0f;
            ExpectNear(pose.vRoot, {0.2f * f, 3.0f, f});
            ExpectNear(pose.aRotations[7], {0.0f, 0.05f * f, 0.0f, 0.8f});
        }
    }
    ExpectNear(Sample(anim, 1, 500).prop, {0.0f, 0.25f, 0.0f, 0.8f});
    EXPECT_FALSE(Anim_Sample(anim, 2, 0, nullptr, nullptr, nullptr));
}

TEST(AnimData, LibraryOverridesCutASequence)
{
    ByteWriter file{LibraryFile()};
    // The first entry starts at byte 16, so only sequence 0 is cut. The end is exclusive: 601 -
    // 100 leaves 501 frames, and sampling at 900 holds frame 600, where z is 6.
    file.Patch<std::uint16_t>(16 + offsetof(AnimLibraryEntry, uStartFrame), 100);
    file.Patch<std::uint16_t>(16 + offsetof(AnimLibraryEntry, uEndFrame), 601);
    const AnimData anim = Anim_Decode(ANIM_FORMAT_LIB, file.bytes).value();
    EXPECT_EQ(Anim_GetLength(anim, 0), 501);
    EXPECT_NEAR(Sample(anim, 0, 0).vRoot.z, 1.0f, 0.001f);
    EXPECT_NEAR(Sample(anim, 0, 900).vRoot.z, 6.0f, 0.001f);
}

TEST(Animation, IsSharedByPathAndPosesAMeshObject)
{
    ASSERT_TRUE(FILE_WriteAll("Moves.LIB", LibraryFile()));
    KelmoAnim *pAnim = nullptr, *pAgain = nullptr;
    EXPECT_NE(KR_CreateAnim("Missing.lib", pAnim), 0);
    ASSERT_EQ(KR_CreateAnim("Moves.LIB", pAnim), 0);
    ASSERT_EQ(KR_CreateAnim("Moves.LIB", pAgain), 0);
    EXPECT_EQ(pAgain, pAnim);
    // Gives up one of two holds on the shared animation; pAnim must stay usable for everything
    // below.
    KR_DestroyAnim(pAgain);

    int iSequence = 0;
    // Sequence names are matched by case.
    EXPECT_NE(KR_FindAnimSequence(pAnim, "Splines", iSequence), 0);
    ASSERT_EQ(KR_FindAnimSequence(pAnim, "splines", iSequence), 0);
    Vector3 vOffset{};
    KR_GetAnimRootOffset(pAnim, iSequence, 500, false, false, vOffset);
    // The offset comes with x mirrored: the library's root at frame 500 is (1, 3, 5).
    ExpectNear(vOffset, {-1.0f, 3.0f, 5.0f});

    KelmoMeshObject object;
    // Refused while the object has no animation state to pose.
    EXPECT_NE(KR_SetMeshObjectAnim(&object, pAnim, iSequence, 0, 0), 0);
    object.pAnimState = std::make_unique<AnimState>();
    KR_SetMeshObjectAnim(&object, pAnim, iSequence, 0, 0);
    KR_SetAnimFrame(&object, 500);
    KR_EvaluateAnim(&object);
    // The evaluated root keeps x and z but has its height of 3 taken out.
    ExpectNear(object.pAnimState->vRoot, {1.0f, 0.0f, 5.0f});
    ExpectNear(object.pAnimState->aPose[7], {0.0f, 0.25f, 0.0f, 0.8f});

    KR_DestroyAnim(pAnim);
    // pAgain still holds the old address, so a null afterwards shows that the lookup itself
    // cleared it.
    Asset_FindAnim("Moves.LIB", pAgain);
    EXPECT_EQ(pAgain, nullptr);
}

TEST(AnimData, DamagedFilesAreRefusedOrSafeToSample)
{
    const std::pair<AnimFormat, Bytes> files[] = {{ANIM_FORMAT_B, KeyframeFile()},
                                                  {ANIM_FORMAT_B2, SplineFile()},
                                                  {ANIM_FORMAT_KAB, KeyTableFile()},
                                                  {ANIM_FORMAT_LIB, LibraryFile()}};
    // A fixed seed repeats the same damage on every run, so a failing trial can be reproduced.
    std::mt19937 random(1);
    for (const auto& [format, file] : files) {
        for (std::size_t size = 0; size < file.size(); ++size)
            EXPECT_FALSE(Anim_Decode(format, Bytes(file.begin(), file.begin() + size))) << format << " cut to " << size;
        for (int iTrial = 0; iTrial < 3000; ++iTrial) {
            Bytes damaged = file;
            for (int i = 0; i < 3; ++i)
                damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
            // Three changed bytes may still decode, so either outcome passes. A decoded file is
            // sampled from frame -100 to 1090, before the start and past the library's 1000
            // frames, and its poses are not judged.
            const std::optional<AnimData> anim = Anim_Decode(format, damaged);
            AnimPose pose;
            for (int i = 0; anim && i < 8; ++i)
                Anim_Sample(*anim, i % 2, 170 * i - 100, &pose.vRoot, pose.aRotations.data(), &pose.prop);
        }
    }
}

} // namespace
