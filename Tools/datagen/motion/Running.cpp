// Everybody's gaits, and what runners do on the bases.
#include "datagen/motion/Repertoire.h"

namespace {

// Has to be even, because the right leg reads the table half a stride away.
constexpr int STRIDE_PHASES = 8;

/// The left leg through one stride; the right is half a stride behind.
struct StridePhase {
    float z, fLift, fPitch;
    float fRootHeight;
    float fArm; ///< How far forward the arm on that side is, from -1 to 1.
};

// clang-format off
constexpr StridePhase WALK[STRIDE_PHASES] = {
    {1.05f, 0, -15, 2.63f, -1}, {0.55f, 0, 0, 2.72f, -0.7f}, {0, 0, 0, 2.78f, 0}, {-0.55f, 0, 4, 2.73f, 0.7f},
    {-1.0f, 0, 28, 2.63f, 1}, {-0.65f, 0.08f, 42, 2.72f, 0.7f}, {0.1f, 0.14f, 15, 2.78f, 0}, {0.85f, 0.1f, -8, 2.73f, -0.7f},
};
// Rows 4 to 7 repeat the root heights of rows 0 to 3 and negate their arm values. StridePose takes
// the height from the left leg's row alone, so the two halves of a stride match only while this
// holds.
constexpr StridePhase RUN[STRIDE_PHASES] = {
    {0.95f, 0, 0, 2.58f, -0.7f}, {-0.5f, 0, 12, 2.5f, 0}, {-1.75f, 0.2f, 65, 2.66f, 0.75f}, {-1.8f, 1.1f, 110, 2.74f, 1},
    {-0.9f, 1.3f, 100, 2.58f, 0.7f}, {0.2f, 1.0f, 55, 2.5f, 0}, {1.15f, 0.95f, 15, 2.66f, -0.75f}, {1.5f, 0.4f, -8, 2.74f, -1},
};

constexpr Pose LEADING = STAND.Hips(2.25f, {0, 30}).Chest({0, 8}).Feet({1.2f, 0.25f, 18}).Hands({0.8f, -1.55f, 0.3f});
constexpr Pose BRAKING = STAND.Hips(2.25f, {0, -6}).Chest({0, 14}).Feet({0.35f, 1.5f, 0, -10}, {-0.4f, -0.3f, -15, 15}).Hands({1.2f, -1.0f, 0.7f});
constexpr Pose SLIDING = STAND.Hips(0.42f, {0, -48}).Chest({0, 16}).Feet({0.1f, 0.75f, 80, 20}, {-0.35f, 2.6f, 0, -55, 0.15f})
                             .Hands({1.15f, 0.7f, 0.6f});
// Keeps the chest and eyes of PRONE, so going from one to the other moves just the hips, feet and
// hands.
constexpr Pose HEADLONG = PRONE.Hips(1.4f, {0, 70}).Feet({0.35f, -1.6f, 0, 90, 0.3f}, {-0.35f, -2.2f, 0, 80}).Hands({0.55f, -0.5f, 1.7f});
// clang-format on

Pose StridePose(const StridePhase (&stride)[STRIDE_PHASES], int iPhase)
{
    // Phase 9 wraps to row 1, and its right leg reads row 5.
    const StridePhase &left = stride[iPhase % STRIDE_PHASES],
                      &right = stride[(iPhase + STRIDE_PHASES / 2) % STRIDE_PHASES];
    // The gait is told by the table's address, so a table other than RUN itself gets the walking
    // arms and lean.
    const bool bRun = &stride == &RUN;
    const auto hand = [&](float fArm) {
        // The squared term adds height at both ends of the swing: a running hand is at -0.5 in
        // front, -1.15 in the middle and -1.3 behind.
        return bRun ? HandPose{0.68f - 0.2f * fArm, -1.15f + 0.4f * fArm + 0.25f * fArm * fArm, 0.25f + 0.8f * fArm}
                    : HandPose{0.82f, -1.78f + 0.06f * fArm + 0.08f * fArm * fArm, 0.15f + 0.55f * fArm};
    };
    // The chest's yaw is counted from the hips, so with the hips at 9 degrees it gets -19.8 and
    // ends up 10.8 the other way.
    const float fTwist = left.fArm * (bRun ? 9.0f : 5.0f);
    return STAND.Hips(left.fRootHeight, {fTwist, bRun ? 15.0f : 2.0f})
        .Chest({-2.2f * fTwist, bRun ? 5.0f : 1.0f})
        .Feet({0.26f, left.z, 4, left.fPitch, left.fLift}, {-0.26f, right.z, -4, right.fPitch, right.fLift})
        .Left(hand(left.fArm))
        .Right(hand(right.fArm).Opposite());
}

Pose JogPose(int iPhase)
{
    // The walk's hanging hands are swapped for bent arms before 42 percent of it is mixed into the
    // run.
    return Pose_Blend(RunPose(iPhase), WalkPose(iPhase).Hands({0.65f, -1.1f, 0.6f}), 0.42f);
}

/// `pose` is also told the share of the way.
Script Strides(int nPhases, const std::function<Pose(int iPhase, float fShare)>& pose)
{
    std::vector<Pose> poses;
    // Makes one key more than there are phases. With 8 phases the last key is phase 0 again, which
    // closes a cycle.
    for (int i = 0; i <= nPhases; ++i)
        poses.push_back(pose(i, static_cast<float>(i) / static_cast<float>(nPhases)));
    return Through(poses);
}

Script Cycle(Pose (*pose)(int))
{
    return Strides(STRIDE_PHASES, [&](int i, float) { return pose(i); });
}

/// He digs out low and straightens as he gathers speed.
Pose SettingOff(int iPhase, float fShare)
{
    Pose pose = RunPose(iPhase);
    pose.hips.fPitch += 22.0f * (1.0f - fShare);
    pose.fHeight -= 0.2f * (1.0f - fShare);
    // Share 0 is LEADING exactly. Over 16 phases, the next three keys take 0.375, 0.75 and then
    // all of the run.
    return Pose_Blend(LEADING, pose, std::min(1.0f, fShare * 6.0f));
}

Pose SlowingDown(int iPhase, float fShare)
{
    // The square keeps him running at first: he is a quarter of the way to STAND at half time and
    // reaches it at the end.
    return Pose_Blend(RunPose(iPhase), STAND, fShare * fShare);
}

/// He rolls the ball to the mound as he jogs off; it leaves his hand at the twelfth phase.
Pose TossingBall(int iPhase, float)
{
    constexpr int FIRST_PHASE = 9;
    constexpr HandPose SWING[] = {{-0.8f, -1.6f, -0.4f}, {-0.8f, -1.6f, -0.8f}, {-0.8f, -1.8f, 0},
                                  {-0.6f, -1.3f, 1.2f},  {-0.6f, -0.7f, 1.6f},  {-0.6f, -0.8f, 1.2f}};
    // The swing covers phases 9 to 14, with phase 12 on entry 3; before and after it the arm jogs
    // along as usual.
    const int iSwing = iPhase - FIRST_PHASE;
    return iSwing >= 0 && iSwing < std::ssize(SWING) ? JogPose(iPhase).Right(SWING[iSwing]) : JogPose(iPhase);
}

void AddGaits(Repertoire& all)
{
    for (const int iTask : {TASK_FIRST_BASEMAN_TOSS_A, TASK_CATCHER_TOSS_A})
        all.Add(iTask, Strides(2 * STRIDE_PHASES, TossingBall));
    for (const int iTask : {TASK_FIELDER_RUN, TASK_RUNNER_RUN, TASK_SPRINT_A})
        all.Add(iTask, Cycle(RunPose));
    all.Add(TASK_WALK, Cycle(WalkPose));
    all.Add(TASK_JOG, Cycle(JogPose));
    // The lambda captures nothing, as Cycle takes a plain function pointer. Chest replaces the
    // stride's own twist.
    all.Add(TASK_WALK_DEJECTED, Cycle([](int i) { return WalkPose(i).Chest({0, 12}).Look(0, 42); }));
    all.Add(TASK_START_TURN_FIRST, Strides(2 * STRIDE_PHASES, SettingOff));
    all.Add(TASK_RUN_THROUGH_FIRST, Strides(2 * STRIDE_PHASES, SlowingDown));
    all.Add(TASK_RUNNER_PULL_UP, Strides(STRIDE_PHASES, SlowingDown));
    all.Add(TASK_LEAVE_HOME,
            Strides(12, [](int i, float fShare) { return Pose_Blend(WalkPose(i), STAND, fShare * fShare); }));
    // Listing BRAKING and ALERT twice holds each of them for one of the seven even spans.
    all.Add(TASK_RUNNER_STOP,
            Through({RunPose(0), RunPose(2), RunPose(4), JogPose(6), BRAKING, BRAKING, ALERT, ALERT}));
    Script turnBack = {{0.0f, RunPose(0)}, {0.14f, BRAKING}};
    // The setting-off script is squeezed into 0.3 to 1, so its middle lands at 0.65 and the keys
    // stay in order after 0.14.
    for (const Key& key : Strides(2 * STRIDE_PHASES, SettingOff))
        turnBack.push_back({MATH_Lerp(0.3f, 1.0f, key.fAt), key.pose});
    all.Add(TASK_RUNNER_TURN_BACK, turnBack);
}

void AddSlides(Repertoire& all)
{
    // The last key comes before 1, so he stays in PRONE for the rest of the animation.
    const Script headFirst = {{0.0f, RunPose(1)}, {0.25f, HEADLONG}, {0.55f, PRONE}};
    const auto feetFirst = [](const Pose& down) {
        return Script{{0.0f, RunPose(4)}, {0.2f, Pose_Blend(RunPose(4), down, 0.5f)}, {0.45f, down}};
    };
    const Pose hook = SLIDING.Hips(0.42f, {20, -58}).Left({1.5f, -0.9f, 0});
    const Script fromProne = Through({PRONE, ON_ALL_FOURS, KNEELING, STAND});
    all.Add(TASK_DIVE_BACK, Script{{0.0f, LEADING}, {0.35f, HEADLONG}, {0.7f, PRONE}});
    all.Add(TASK_DIVE_BACK_GET_UP, fromProne);
    all.Add(TASK_SLIDE_HEAD_FIRST, std::vector{headFirst, feetFirst(SLIDING), feetFirst(hook)});
    // Keeps the order of the slides above, so that a variant gets up from the pose its slide ended
    // in: PRONE, SLIDING or `hook`.
    all.Add(TASK_SLIDE_HEAD_FIRST_GET_UP,
            std::vector{fromProne, Through({SLIDING, CROUCHED, STAND}), Through({hook, SITTING, CROUCHED, STAND})});
    const Pose shoulder = RunPose(0).Hips(2.25f, {-35, 35}).Hands(HAND_AT_CHEST);
    all.Add(TASK_RUNNER_BOWL_OVER, Through({RunPose(4), shoulder, HEADLONG, ON_ALL_FOURS, KNEELING, STAND}));
    all.Add(TASK_RUNNER_BOUNCE_OFF, Through({shoulder, BRAKING, ON_HIS_BACK, SITTING, CROUCHED, STAND}));
}

void AddOnBase(Repertoire& all)
{
    const std::vector<Script> fidgets = Fidgets(STAND), sulks = Sulks();
    const Pose dusting = STAND.Hips(2.68f, {0, 20}).Look(0, 50);
    all.Add(TASK_RUNNER_IDLE, Loiter(HANDS_ON_HIPS));
    all.Add(TASK_RUNNER_READY, Breathe(LEADING));
    // LEADING's own hip turn is passed on to keep his lean, which Hips would otherwise reset to 0.
    all.Add(TASK_LEAD_OFF,
            Through({LEADING, LEADING.Hips(2.5f, LEADING.hips).Feet({0.5f, 0.2f, 12, 15, 0.08f}), LEADING}));
    all.Add(TASK_LEAD_FIDGET_A,
            Repeat(LEADING, LEADING.Hips(2.15f, {-12, 30, 8}), LEADING.Hips(2.25f, {8, 30, -5}), 1));
    all.Add(TASK_RUNNER_FIDGET_A, fidgets[0]);
    all.Add(TASK_RUNNER_FIDGET_B, fidgets[2]);
    all.Add(TASK_RUNNER_DUST_OFF,
            Repeat(STAND, dusting.Hands({0.45f, -1.3f, 0}), dusting.Hands({0.55f, -1.8f, -0.1f}), 3));
    all.Add(TASK_RUNNER_GESTURE_FIRST, fidgets);
    // Writes this one slot, where Add would fill the task's whole row. An Add for a row that holds
    // it must come earlier, or it would replace this script.
    all.aScripts[TASK_RUNNER_CATCH_BREATH] = sulks[2];
    all.aScripts[TASK_RUNNER_KICK_DIRT] = sulks[3];
    all.Add(TASK_RUNNER_CELEBRATE_FIRST, Cheers());
    all.Add(TASK_HIGH_FIVE, Repeat(STAND, STAND.Right({-0.9f, 1.3f, 0}), STAND.Right({-0.5f, 1.4f, 1.0f}), 1));
    all.Add(TASK_RUNNER_ARGUE, Arguments());
}

} // namespace

Pose WalkPose(int iPhase)
{
    return StridePose(WALK, iPhase);
}

Pose RunPose(int iPhase)
{
    return StridePose(RUN, iPhase);
}

void AddRunning(Repertoire& all)
{
    AddGaits(all);
    AddSlides(all);
    AddOnBase(all);
}
