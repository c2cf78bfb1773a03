// The fielders, but for their throws.
#include "datagen/motion/Repertoire.h"

#include <algorithm>

namespace {

// clang-format off
constexpr Pose GLOVE_DOWN = STAND.Hips(1.6f, {0, 55}).Chest({0, 16}).Feet({1.15f, 0.45f, 22}, {-1.15f, 0.2f, -22}).Look(0, 30)
                                .Left({0.2f, -1.7f, 0.5f}).Right({-0.2f, -1.35f, 0.55f}).Glove(-1);
// The glove value goes with the hand's height: negative at the waist and below, positive from the
// chest up. Code that borrows a catch's hand position has to take its glove value along, as
// RunningCatch does.
constexpr Pose GLOVE_AT_WAIST = ALERT.Left({0.25f, -1.0f, 1.2f}).Right({-0.25f, -0.9f, 1.0f}).Glove(-0.8f);
constexpr Pose GLOVE_AT_CHEST = ALERT.Left({0.3f, -0.1f, 1.35f}).Right({-0.3f, -0.3f, 1.0f}).Glove(1);
constexpr Pose GLOVE_UP = HOLDING_BALL.Chest({0, -8}).Left({0.3f, 1.35f, 0.9f}).Right({-0.2f, 1.0f, 0.8f}).Glove(0.7f).Look(0, -40);
constexpr Pose STRETCHED = STAND.Hips(1.95f, {-25, 28}).Chest({-15, 8}).Feet({0.3f, 1.6f}, {-0.3f, -1.95f, -40, 50})
                               .Right({-1.3f, -1.1f, -0.3f}).Glove(0.6f);
constexpr Pose LAUNCHED = STAND.Hips(2.1f, {0, 58}).Feet({0.3f, -0.3f, 0, 40, 0.4f}, {-0.3f, -1.8f, 0, 60}).Hands({0.5f, 0, 1.7f});
constexpr Pose FLYING = PRONE.Hips(1.5f, {0, 84}).Feet({0.4f, -2.4f, 0, 130, 0.9f}).Left({0.3f, 0.1f, 1.9f});
constexpr Pose REACHING = STAND.Hips(2.8f).Chest({0, -5, 8}).Left({0.5f, 2.2f, 0.25f}).Right({-1.1f, -0.9f, 0.3f}).Glove(0.4f).Look(0, -45)
                              .Feet({0.35f, 0.1f, 0, 45, 0.7f}, {-0.35f, -0.3f, 0, 50});
// clang-format on

constexpr Pose CATCHES[] = {GLOVE_DOWN, GLOVE_AT_WAIST, GLOVE_AT_CHEST, GLOVE_UP};

// Stops three quarters of the way to HOLDING_BALL, so some of the catch is still visible in the
// last pose.
Script Gather(const Pose& caught)
{
    return Through({caught, Pose_Blend(caught, HOLDING_BALL, 0.75f)});
}

/// Three heights from the top, each to the left, straight and to the right.
Pose Stretch(int iVariant)
{
    // Variant 0 is high and to the left, 4 straight at the middle height, 8 low and to the right.
    // The turn comes from the hips, whose yaw is 0, -25 or -50, while the hand's x stays at 1.5.
    // From high to low the hips sink from 2.15 to 1.75 and bend from 10 to 46 degrees.
    const float fAside = static_cast<float>(1 - iVariant % 3), fHigh = static_cast<float>(1 - iVariant / 3);
    return STRETCHED.Hips(1.95f + 0.2f * fHigh, {-25 + 25 * fAside, 28 - 18 * fHigh})
        .Left({1.5f, 1.2f * fHigh - 0.2f, 1.5f});
}

Script RunningCatch(int iHeight)
{
    const auto reach = [&](int iPhase) {
        const Pose run = RunPose(iPhase), &caught = CATCHES[iHeight];
        // Only the glove arm and the gaze come from the standing catch; the legs keep running. The
        // shoestring catch, height 0, must also lower and bend the hips, or the glove would have
        // to reach the ground from an upright run.
        return (iHeight == 0 ? run.Hips(2.0f, {0, 55}) : run)
            .Left(caught.left)
            .Glove(caught.fGlove)
            .Look(0, caught.eyes.fPitch);
    };
    return Through({reach(0), reach(1), reach(3), RunPose(4).Hands(HAND_AT_CHEST)});
}

/// Laid out on one side with the glove leading: 1 on his left side, -1 on his right, reaching across his body.
Pose OnHisSide(float fSide, float fHeight, float fLean)
{
    // In flight at height 1.5 the feet gain a lift of 0.8, and on landing at 0.65 the max keeps it
    // at 0 instead of pushing them down. The 0.25 terms put the leg on the diving side lower: for
    // a left dive in flight the left foot is at 0.95 and the right at 1.45.
    const float fYaw = -70 * fSide, fLift = std::max(fHeight - 0.7f, 0.0f);
    return STAND.Hips(fHeight, {fYaw, 8, -fLean * fSide})
        .Look(fYaw / 2)
        .Left({1.9f * fSide, 0.1f, 0.9f})
        .Right({0.3f * fSide, -0.4f, 1.3f})
        .Glove(0.6f)
        .Feet({0.1f, -2.2f, fYaw, 40, fLift + 0.4f - 0.25f * fSide},
              {-0.1f, -2.2f, fYaw, 40, fLift + 0.4f + 0.25f * fSide});
}

void AddSideDive(Repertoire& all, int iDive, int iGetUp, float fSide)
{
    // The same pose ends the dive and begins the getting up, so the two clips meet without a jump.
    const Pose landed = OnHisSide(fSide, 0.65f, 76);
    all.aScripts[iDive] = {{0.0f, RunPose(0)}, {0.2f, LAUNCHED}, {0.45f, OnHisSide(fSide, 1.5f, 72)}, {0.72f, landed}};
    all.Add(iGetUp, Through({landed, ON_ALL_FOURS, KNEELING, HOLDING_BALL}));
}

void AddWaiting(Repertoire& all)
{
    // TASK_NONE needs poses like the rest, because BuildClip stops on an empty script.
    all.Add(TASK_NONE, Breathe(STAND));
    all.Add(TASK_FIELDER_IDLE, Loiter(STAND));
    all.Add(TASK_FIELDER_READY, Breathe(ALERT));
    all.Add(TASK_FIELDER_HOLD_BALL, Breathe(HOLDING_BALL));
    all.Add(TASK_FIELDER_RELAXED, Loiter(STAND.Left(HAND_ON_HIP).LeftFoot({0.6f, 0.35f, 25})));
    all.Add(TASK_FIELDER_HANDS_ON_HIPS, Loiter(HANDS_ON_HIPS));
    all.Add(TASK_FIELDER_HANDS_ON_KNEES, Breathe(HANDS_ON_KNEES));
    all.Add(TASK_FIELDER_GET_SET, Through({STAND, ALERT.LeftFoot({0.8f, 0.4f, 14, 10, 0.25f}), CROUCHED}));
    all.Add(TASK_FIELDER_SET, Breathe(CROUCHED));
    all.Add(TASK_FIELDER_RELAX, Through({CROUCHED, STAND}));
    all.Add(TASK_FIELDER_SIGNAL, Visit(STAND, STAND.Right({-1.1f, 1.3f, 0.4f})));
    all.Add(TASK_FIELDER_FIDGET_FIRST, Fidgets(STAND));
    all.Add(TASK_WATCH_FLY, Through({STAND, STAND.Chest({0, -10}).Look(0, -50), HANDS_ON_HIPS.Look(0, -25),
                                     HANDS_ON_HIPS.Look(0, 25)}));
    all.Add(TASK_ARGUE_A, Arguments());
    all.Add(TASK_MOUND_LISTEN_FIRST, Conversations());
    const Pose together = ALERT.Hips(2.68f, ALERT.hips).Feet({0.35f, 0.1f, 10, 20, 0.1f});
    all.Add(TASK_SHUFFLE_LEFT, Through({ALERT.Feet({1.1f, 0.1f, 14}), together, ALERT.Feet({1.1f, 0.1f, 14})}));
}

void AddCatches(Repertoire& all)
{
    // Both lambdas index this one table, so each catch begins on the very pose where its waiting
    // clip ended. It is static so that lambdas without captures may index it at run time.
    static constexpr Pose AWAITED[] = {GLOVE_DOWN, GLOVE_AT_CHEST, GLOVE_UP};
    all.AddEach(TASK_AWAIT_LOW, [](int i) { return Through({ALERT, AWAITED[i]}); });
    all.AddEach(TASK_CATCH_LOW, [](int i) { return Gather(AWAITED[i]); });
    // The ids alternate between reaching for the ball and gathering it, so the loop steps by two
    // and halves the offset: offsets 6 and 7 both use Stretch(3).
    for (int iTask = TASK_STRETCH_FIRST; iTask < TASK_STRETCH_LAST; iTask += 2) {
        const Pose stretch = Stretch((iTask - TASK_STRETCH_FIRST) / 2);
        all.aScripts[iTask] = Through({ALERT, stretch});
        all.aScripts[iTask + 1] = Gather(stretch);
    }
    all.Add(TASK_AWAIT_AT_BASE, Through({ALERT, GLOVE_AT_CHEST}));
    all.Add(TASK_CATCH_AT_BASE, Gather(GLOVE_AT_CHEST));
    all.AddEach(TASK_RUNNING_CATCH_SHOESTRING, RunningCatch);
    all.Add(TASK_CAMP_UNDER_FLY, Through({STAND.Look(0, -40), GLOVE_UP}));
    const Pose waving = STAND.Look(0, -45).Hands({1.9f, 0.8f, 0.2f});
    all.Add(TASK_CALL_FOR_FLY, Through({STAND, waving, waving.Hands(HAND_OVERHEAD), waving, GLOVE_UP}));
    // He first shows both hands overhead as a target for the throw. The catch is repeated at 0.7
    // and 0.82 so that it is held for a moment before the ball comes in.
    all.AddEach(TASK_CUT_OFF_LOW, [](int i) {
        return Script{{0.0f, ALERT},
                      {0.3f, STAND.Hands(HAND_OVERHEAD)},
                      {0.7f, CATCHES[i]},
                      {0.82f, CATCHES[i]},
                      {1.0f, HOLDING_BALL}};
    });
    all.Add(TASK_TAG_RUNNER, Visit(HOLDING_BALL, ALERT.Chest({-20, 15}).Left({0.7f, -0.8f, 1.7f})));
    all.Add(TASK_TAG_AT_BASE, Visit(HOLDING_BALL, GLOVE_DOWN.Right({-1.1f, -0.8f, -0.3f})));
    const Pose juggling = ALERT.Look(0, 25).Glove(-1);
    all.Add(TASK_BOBBLE,
            Repeat(GLOVE_AT_WAIST, juggling.Hands({0.5f, -0.4f, 1.2f}), juggling.Hands({0.15f, -1.2f, 1.0f})));
    // Odd variants send the eyes after the ball to the right, even ones to the left. The first two
    // muff a grounder, later ones a throw at the middle stretch: variant 3 starts from Stretch(4)
    // and looks to the right.
    all.AddEach(TASK_FUMBLE_FIRST, [](int i) {
        const float fYaw = i % 2 ? -50.0f : 50.0f;
        return Through({i < 2 ? GLOVE_DOWN : Stretch(4), GLOVE_DOWN.Chest({fYaw / 2, 16}).Look(fYaw, 50),
                        CROUCHED.Look(fYaw, 40), ALERT});
    });
}

void AddDivesAndLeaps(Repertoire& all)
{
    all.Add(TASK_DIVE, Script{{0.0f, RunPose(0)}, {0.2f, LAUNCHED}, {0.42f, FLYING}, {0.68f, PRONE}});
    all.Add(TASK_DIVE_GET_UP, Through({PRONE, ON_ALL_FOURS, KNEELING, HOLDING_BALL}));
    AddSideDive(all, TASK_SIDE_DIVE_A, TASK_SIDE_DIVE_A_GET_UP, 1);
    AddSideDive(all, TASK_SIDE_DIVE_B, TASK_SIDE_DIVE_B_GET_UP, -1);
    all.Add(TASK_DIVE_SHOW_BALL_A, Visit(HOLDING_BALL, STAND.Left(HAND_OVERHEAD)));

    // The jump itself is the root's, so the hips keep their height.
    const Pose grounded = HOLDING_BALL.Hips(REACHING.fHeight);
    // BuildClip adds the motion table's root movement to the solved pose, so a change of hip
    // height between these two poses would come on top of the jump.
    for (const int iTask : {TASK_LEAP, TASK_LEAP_AT_WALL})
        all.Add(iTask, Visit(grounded, REACHING));
    all.Add(TASK_WALL_CATCH, Through({RunPose(0), RunPose(3).Left(HAND_OVERHEAD), REACHING,
                                      ALERT.Hands({0.7f, 0.2f, 1.0f}), HOLDING_BALL}));
}

} // namespace

void AddFielding(Repertoire& all)
{
    AddWaiting(all);
    AddCatches(all);
    AddDivesAndLeaps(all);
}
