/*
 * Turns a described pose into joint rotations and interpolates poses between timed keys.
 * Script_Sample treats a pose as a flat array of floats and shapes the curve with slopes from the
 * neighbouring keys. Pose_Solve runs a Solver, whose constructor poses trunk, legs and arms in
 * that order, because a joint's place is computed from its parent's. The solver works in model
 * space until Result makes the rotations relative to their parents.
 */
#include "datagen/motion/Pose.h"

#include "datagen/formats/Skeleton.h"

#include <algorithm>
#include <bit>

namespace {

using Channels = std::array<float, sizeof(Pose) / sizeof(float)>;

constexpr Vector3 X_AXIS = {1, 0, 0}, Y_AXIS = {0, 1, 0}, Z_AXIS = {0, 0, 1};
constexpr float TOE_LENGTH_FT = 0.5f, HEEL_LENGTH_FT = 0.15f;

Quaternion operator*(const Quaternion& a, const Quaternion& b)
{
    Quaternion q;
    MATH_MultiplyQuaternions(q, a, b);
    return q;
}

Quaternion Inverse(const Quaternion& q)
{
    return {-q.x, -q.y, -q.z, q.w};
}

Vector3 operator*(const Quaternion& q, const Vector3& v)
{
    const Quaternion turned = q * Quaternion{v.x, v.y, v.z, 0.0f} * Inverse(q);
    return {turned.x, turned.y, turned.z};
}

Vector3 Cross(Vector3 a, const Vector3& b)
{
    MATH_CrossProduct(a, a, b);
    return a;
}

Vector3 Unit(Vector3 v)
{
    MATH_NormalizeOrZAxis(v, v);
    return v;
}

Quaternion About(const Vector3& vAxis, float fDegrees)
{
    const float fHalf = fDegrees * RADIANS_PER_DEGREE / 2.0f;
    const Vector3 v = vAxis * MATH_Sin(fHalf);
    return {v.x, v.y, v.z, MATH_Cos(fHalf)};
}

// Roll is applied first, then pitch, then yaw. `fShare` scales the three angles, not the finished
// rotation.
Quaternion Rotation(const Turn& turn, float fShare = 1.0f)
{
    return About(Y_AXIS, turn.fYaw * fShare) * About(X_AXIS, turn.fPitch * fShare) * About(Z_AXIS, turn.fRoll * fShare);
}

/// The shortest turn from one unit vector to another.
Quaternion Arc(const Vector3& vFrom, const Vector3& vTo)
{
    const Vector3 vAxis = Cross(vFrom, vTo);
    // For equal vectors the angle is 0, so the axis no longer matters.
    return About(Unit(vAxis), std::atan2(MATH_Length(vAxis), MATH_Dot(vFrom, vTo)) * DEGREES_PER_RADIAN);
}

/// Turns a bone that hangs straight down to point along `vBone`, with its x axis on the hinge.
Quaternion BoneRotation(const Vector3& vBone, const Vector3& vHinge)
{
    const Quaternion swing = Arc(-Y_AXIS, vBone);
    const Vector3 vSwung = swing * X_AXIS;
    // The signed angle about the bone from the swung x axis to the hinge. `vSwung` is square to
    // the bone, so only the hinge's part square to it counts.
    const float fTwist = std::atan2(MATH_Dot(Cross(vSwung, vHinge), vBone), MATH_Dot(vSwung, vHinge));
    return About(vBone, fTwist * DEGREES_PER_RADIAN) * swing;
}

/// Builds a pose from the root outward, keeping every joint's place and rotation in model space.
class Solver {
public:
    explicit Solver(const Pose& source) : pose(source)
    {
        PoseTrunk();
        PoseLeg(NODE_LEFT_THIGH, pose.leftFoot);
        PoseLeg(NODE_RIGHT_THIGH, pose.rightFoot);
        PoseArms();
    }

    AnimPose Result() const
    {
        AnimPose result;
        result.vRoot = avJoints[NODE_ROOT];
        result.aRotations[NODE_ROOT] = aTurns[NODE_ROOT];
        for (int iNode = NODE_HIPS; iNode < ANIM_NODE_COUNT; ++iNode)
            result.aRotations[iNode] = Inverse(aTurns[SKELETON_PARENTS[iNode]]) * aTurns[iNode];
        result.prop = Inverse(aTurns[NODE_RIGHT_HAND]) * BatRotation();
        return result;
    }

private:
    Vector3 Joint(int iNode) const
    {
        const int iParent = SKELETON_PARENTS[iNode];
        return avJoints[iParent] + aTurns[iParent] * (SKELETON_JOINTS[iNode] - SKELETON_JOINTS[iParent]);
    }

    // The place depends on the parent alone, so setting a joint again changes its rotation without
    // moving it.
    void Set(int iNode, const Quaternion& turn)
    {
        avJoints[iNode] = Joint(iNode);
        aTurns[iNode] = turn;
    }

    float ChestYaw() const { return pose.hips.fYaw + pose.chest.fYaw; }
    // The bat lies along its own y axis: elevation 90 leaves it upright, 0 lays it level, and the
    // default -50 pitches it 140 degrees, forward and down.
    Quaternion BatRotation() const { return Rotation({pose.bat.fYaw, 90.0f - pose.bat.fElevation}); }

    void PoseTrunk()
    {
        const Quaternion hips = Rotation(pose.hips);
        avJoints[NODE_ROOT] = {0.0f, pose.fHeight, 0.0f};
        aTurns[NODE_ROOT] = hips;
        // A chest pitch of 10 degrees gives these three joints 2, 6 and 10 on top of the hips.
        Set(NODE_HIPS, hips * Rotation(pose.chest, 0.2f));
        Set(NODE_WAIST, hips * Rotation(pose.chest, 0.6f));
        Set(NODE_CHEST, hips * Rotation(pose.chest));

        // The neck turns only so far from the chest.
        const float fLean = pose.hips.fPitch + pose.chest.fPitch;
        // For PRONE the lean is 86 - 12 = 74, so a level look of 0 is clamped to 14, and the neck
        // gets (74 + 14) / 2 = 44.
        const Turn eyes = {std::clamp(pose.eyes.fYaw, ChestYaw() - 85.0f, ChestYaw() + 85.0f),
                           std::clamp(pose.eyes.fPitch, fLean - 60.0f, fLean + 50.0f)};
        Set(NODE_NECK, Rotation({(ChestYaw() + eyes.fYaw) / 2.0f, (fLean + eyes.fPitch) / 2.0f}));
        Set(NODE_HEAD, Rotation(eyes));
    }

    /// Two bones reach for a point. The middle joint sticks out toward `vBend`, which is square to the reach.
    void Reach(int iUpper, const Vector3& vTarget, const Vector3& vBend, bool bKnee)
    {
        const float fUpper = SKELETON_JOINTS[iUpper].y - SKELETON_JOINTS[iUpper + 1].y;
        const float fLower = SKELETON_JOINTS[iUpper + 1].y - SKELETON_JOINTS[iUpper + 2].y;
        const Vector3 vReach = vTarget - Joint(iUpper), vAlong = Unit(vReach);
        // The upper limit keeps the limb slightly bent, so a target out of reach can't make the
        // square root negative; the lower one keeps the divisor away from 0.
        const float fReach = std::clamp(MATH_Length(vReach), 0.5f, (fUpper + fLower) * 0.998f);
        // Law of cosines: two bones of 1 and a reach of 1.6 put the middle joint 0.8 along the
        // reach and 0.6 out to the side.
        const float fAlong = (fReach * fReach + fUpper * fUpper - fLower * fLower) / (2.0f * fReach);
        const Vector3 vMiddle = vAlong * fAlong + vBend * std::sqrt(fUpper * fUpper - fAlong * fAlong);
        // Knees and elbows bend opposite ways, so the factors are swapped to keep the hinge on one
        // side: a hanging limb gets +x for a knee bent to +z and for an elbow bent to -z.
        const Vector3 vHinge = bKnee ? Cross(vBend, vAlong) : Cross(vAlong, vBend);
        Set(iUpper, BoneRotation(Unit(vMiddle), vHinge));
        Set(iUpper + 1, BoneRotation(Unit(vAlong * fReach - vMiddle), vHinge));
    }

    void PoseLeg(int iThigh, const FootPose& foot)
    {
        const float fTip = MATH_Sin(foot.fPitch * RADIANS_PER_DEGREE);
        // Tipping the foot lifts the ankle: pitch 30 raises it by 0.5 * 0.5 = 0.25, and pitch -30
        // by 0.15 * 0.5 = 0.075.
        const float fRaised = foot.fLift + (fTip > 0.0f ? TOE_LENGTH_FT : -HEEL_LENGTH_FT) * fTip;
        const Vector3 vAnkle = {foot.x, SKELETON_JOINTS[NODE_LEFT_FOOT].y + fRaised, foot.z};
        // The heading is carried along by the arc from straight down to the leg, which keeps the
        // bend square to the reach.
        Reach(iThigh, vAnkle, Arc(-Y_AXIS, Unit(vAnkle - Joint(iThigh))) * MATH_HeadingVector(foot.fYaw), true);
        Set(iThigh + 2, Rotation({foot.fYaw, foot.fPitch}));
    }

    Vector3 WristTarget(const HandPose& hand) const
    {
        const float fAboveChest = SKELETON_JOINTS[NODE_LEFT_UPPER_ARM].y - SKELETON_JOINTS[NODE_CHEST].y;
        // The starting point tilts with the chest, but the hand's offset is turned by yaw alone,
        // so its y stays vertical when he leans.
        return avJoints[NODE_CHEST] + aTurns[NODE_CHEST] * (Y_AXIS * fAboveChest) +
               About(Y_AXIS, ChestYaw()) * Vector3{hand.x, hand.y, hand.z};
    }

    /// `fSide` is 1 for the left arm and -1 for the right.
    void PoseArm(int iShoulder, float fSide, const Vector3& vWrist, float fElbow, const Quaternion& wrist)
    {
        const Quaternion& chest = aTurns[NODE_CHEST];
        const int iArm = iShoulder + 1;
        // Needed before the next line, where Joint(iArm) reads the shoulder's rotation.
        Set(iShoulder, chest);
        // 0 for a wrist level with the arm joint or below it, 1 straight above; 0.5 raises the
        // shoulder by 10 degrees.
        const float fOverhead = std::max(0.0f, (Inverse(chest) * Unit(vWrist - Joint(iArm))).y);
        Set(iShoulder, chest * About(Z_AXIS, fSide * 20.0f * fOverhead));

        // The elbow's direction is carried along from an arm held out in front, so that it never flips.
        const Vector3 vOut = Unit({0.4f * fSide, -0.3f, 1.0f}), vAlong = Unit(vWrist - Joint(iArm));
        const Vector3 vDown = Unit(Cross(vOut, Cross(-Y_AXIS, vOut)));
        const Vector3 vBend = Arc(chest * vOut, vAlong) * (chest * (About(vOut, fSide * (20.0f + fElbow)) * vDown));
        Reach(iArm, vWrist, vBend, false);
        Set(iArm + 2, aTurns[iArm + 1] * wrist);
    }

    void PoseArms()
    {
        // The right arm goes first, as the left hand's place on the bat is measured from the right
        // hand.
        PoseArm(NODE_RIGHT_SHOULDER, -1.0f, WristTarget(pose.right), pose.right.fElbow, ANIM_NO_ROTATION);
        const Vector3 vOnBat = avJoints[NODE_RIGHT_HAND] + BatRotation() * (Y_AXIS * pose.bat.fSpread);
        const Quaternion glove =
            About(X_AXIS, -50.0f * std::max(pose.fGlove, 0.0f)) * About(Y_AXIS, -75.0f * pose.fGlove);
        PoseArm(NODE_LEFT_SHOULDER, 1.0f, MATH_Lerp(WristTarget(pose.left), vOnBat, pose.bat.fGrip), pose.left.fElbow,
                glove);
    }

    const Pose& pose;
    std::array<Vector3, ANIM_NODE_COUNT> avJoints{};
    std::array<Quaternion, ANIM_NODE_COUNT> aTurns{};
};

/// Change per unit of time from key `iKey` to the next; 0 outside a script that is no cycle.
float Rate(const Script& script, int iKey, std::size_t channel, bool bCycle)
{
    const int nSpans = static_cast<int>(script.size()) - 1;
    if (!bCycle && (iKey < 0 || iKey >= nSpans))
        return 0.0f;
    // Spans wrap, not keys, since a cycle's last key stands for its first: with 8 spans, key -1
    // reads span 7 and key 8 reads span 0.
    const Key &from = script[(iKey + nSpans) % nSpans], &to = (&from)[1];
    return (std::bit_cast<Channels>(to.pose)[channel] - std::bit_cast<Channels>(from.pose)[channel]) /
           (to.fAt - from.fAt);
}

float Slope(const Script& script, int iKey, std::size_t channel, bool bCycle)
{
    const float fIn = Rate(script, iKey - 1, channel, bCycle), fOut = Rate(script, iKey, channel, bCycle);
    // The harmonic mean, so rates of 1 and 3 give 1.5. Where the change stops or reverses the
    // slope is 0, which prevents overshooting.
    return fIn * fOut > 0.0f ? 2.0f * fIn * fOut / (fIn + fOut) : 0.0f;
}

} // namespace

Pose Script_Sample(const Script& script, float fAt, bool bCycle)
{
    // A time exactly on a key starts the span after it. `fAt` must not lie before the first key,
    // or there is no key to start from.
    const auto next = std::ranges::upper_bound(script, fAt, {}, &Key::fAt);
    if (next == script.end())
        return script.back().pose;
    const int iKey = static_cast<int>(next - script.begin()) - 1;
    const float fSpan = next->fAt - script[iKey].fAt, t = (fAt - script[iKey].fAt) / fSpan;
    auto channels = std::bit_cast<Channels>(Pose_Blend(script[iKey].pose, next->pose, t * t * (3.0f - 2.0f * t)));
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // Completes the cubic Hermite curve. The term is 0 at both ends of the span, so the keys
        // are met exactly.
        channels[i] += fSpan * t * (1.0f - t) *
                       ((1.0f - t) * Slope(script, iKey, i, bCycle) - t * Slope(script, iKey + 1, i, bCycle));
    }
    return std::bit_cast<Pose>(channels);
}

Pose Pose_Blend(const Pose& from, const Pose& to, float fShare)
{
    // Angles are blended as plain numbers: halfway from 170 to -170 is 0, not 180.
    auto channels = std::bit_cast<Channels>(from);
    std::ranges::transform(channels, std::bit_cast<Channels>(to), channels.begin(),
                           [&](float a, float b) { return MATH_Lerp(a, b, fShare); });
    return std::bit_cast<Pose>(channels);
}

Pose Pose_Turn(Pose pose, float fYaw)
{
    for (FootPose* pFoot : {&pose.leftFoot, &pose.rightFoot}) {
        const Vector3 v = About(Y_AXIS, fYaw) * Vector3{pFoot->x, 0.0f, pFoot->z};
        *pFoot = {v.x, v.z, pFoot->fYaw + fYaw, pFoot->fPitch, pFoot->fLift};
    }
    // These three are in model space and need the turn; the chest and the hands follow the hips.
    pose.hips.fYaw += fYaw;
    pose.eyes.fYaw += fYaw;
    pose.bat.fYaw += fYaw;
    return pose;
}

AnimPose Pose_Solve(const Pose& pose)
{
    return Solver(pose).Result();
}
