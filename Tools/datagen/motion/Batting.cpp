// The batter and the man on deck. He bats left-handed: the plate is ahead of him, and the pitcher off to his right.
#include "datagen/motion/Repertoire.h"

namespace {

// Yaw of the batter's gaze, where negative turns go to his right. Poses built from SQUARE keep it
// unless they call Look again, which is how LOADED and all five stances watch the pitcher without
// saying so.
constexpr float TO_PITCHER = -85.0f;

// clang-format off
constexpr Pose SQUARE = STAND.Hips(2.56f, {0, 16}).Chest({8, 6}).Look(TO_PITCHER, 4).Feet({0.9f, 0.1f, 5}, {-0.95f, 0.1f, -15})
                            .Right({0.35f, -0.3f, 0.8f}).Left({0.5f, 0, 0.8f, 35}).Bat({125, 62, 1});
// StanceOf picks from this table by variant, so the order ties a stance to its number. Each entry
// overrides only what differs from SQUARE, and a change to SQUARE therefore moves the stances,
// LOADED and the swing together.
constexpr Pose STANCES[STANCE_TYPE_COUNT] = {
    SQUARE,
    SQUARE.Hips(2.68f, {0, 8}).Feet({0.65f, 0, 5}, {-0.7f, 0, -15}).Right({0.4f, 0.05f, 0.75f}).Bat({130, 80, 1}),
    SQUARE.Hips(2.3f, {0, 28}).Feet({1.15f, 0.25f, 10}, {-1.2f, 0.25f, -15}).Bat({135, 35, 1}),
    SQUARE.Hips(2.52f, {-18, 16}).Chest({20, 6}).Feet({0.85f, 0.3f, 0}, {-0.9f, -0.55f, -40}).Bat({150, 55, 1}),
    SQUARE.Hips(2.5f, {8, 20}).Feet({0.9f, -0.1f, 10}, {-0.9f, 0.5f, 0}).Right({0.25f, -0.55f, 0.9f}).Bat({100, 72, 1}),
};
// The right foot is the front one and strides toward the pitcher, from x -0.95 to -1.35, while
// hips and chest wind the other way. Load ends on this pose, and Swing and the checked swing begin
// on it, so the clips join only while all of them share it.
constexpr Pose LOADED = SQUARE.Hips(2.46f, {8, 18}).Chest({16, 6}).Feet({1.0f, 0.1f, 5}, {-1.35f, 0.1f, -25})
                            .Right({0.45f, -0.2f, 0.7f}).Bat({150, 48, 1});
constexpr Pose TURNED = LOADED.Feet({1.05f, 0.1f, -65, 45}, {-1.35f, 0.1f, -45});
// A bat yaw of -270 points the same way as 90, but it is written unwrapped: through the swing the
// yaw falls from 150 in LOADED past 90, 0, -90 and -190, and an equivalent angle within half a
// turn would break that steady run.
constexpr Pose FINISH = TURNED.Hips(2.5f, {-88, 0, -6}).Chest({-40, 0, -6}).Look(-80, -8)
                            .Right({-0.65f, 0.1f, 0.65f}).Left({0, 0, 1}).Bat({-270, 25, 1});
constexpr Pose AT_EASE = STAND.Right({-0.85f, -1.55f, 0.5f}).Bat({-10, -48});
constexpr Pose SHOULDERED = STAND.Right({-0.45f, -0.6f, 0.8f}).Bat({-172, 42});
constexpr Pose MEASURING = SQUARE.Chest({-12, 8}).Right({0, -1.1f, 1.2f}).Bat({-15, -12, 1});
constexpr Pose BAT_UPRIGHT = STAND.Right({0, -0.9f, 0.9f}).Bat({0, 75, 1}).Look(0, -15);
// Squaring to bunt ends here and each bunt starts here. Hips and feet turn some 60 degrees toward
// the pitcher, while the bat stays at yaw 0, across the plate.
constexpr Pose BUNTING = STAND.Hips(2.25f, {-62, 22}).Chest({-8, 8}).Look(TO_PITCHER, 8).Feet({0.8f, 0.3f, -60, 30}, {-0.9f, -0.2f, -65})
                             .Right({-0.1f, -0.7f, 1.15f}).Bat({0, 14, 1, 1.05f});
// clang-format on

/// The bat points at the catcher at 100 ms, across the plate at 167 and at the pitcher at 233.
Script Swing(int iVariant)
{
    // The variant packs three choices: effort by nines, height by threes, distance by ones.
    // Variant 13 gives effort 1, height 4 % 3 - 1 = 0 and distance 1 - 1 = 0, the middle swing
    // whose poses other functions borrow.
    const int iEffort = iVariant / 9;
    const float fHigh = static_cast<float>(iVariant / 3 % 3 - 1), fAway = static_cast<float>(iVariant % 3 - 1);
    // From low to high the bat's pitch at contact is -39, -24 and -9, the hands' height -1.45,
    // -1.2 and -0.95, and the hips' 2.28, 2.38 and 2.48, so he meets a low ball by sinking as well
    // as by dropping the barrel.
    const float fDip = -24.0f + 15.0f * fHigh, fHands = -1.2f + 0.25f * fHigh, fRoot = 2.38f + 0.1f * fHigh;
    const float fLean = -16.0f + 5.0f * fHigh - 4.0f * fAway;
    const Pose low = TURNED.Look(-50, 22).Left({0, 0, 1});
    const Pose finish = iEffort == 2   ? FINISH.Right({-1.4f, 0.5f, 0.2f}).Left({-0.1f, -0.7f, 0.7f}).Bat({-285, 35})
                        : iEffort == 1 ? FINISH
                                       : FINISH.Chest({-25}).Bat({-225, 40, 1});
    // Times are shares of the sequence, so they match the milliseconds above only while the motion
    // table gives a swing 1000 ms. Keys 1 and 2 are also fetched by index, for the checked swing
    // and the practice swing on deck, so a key added before them changes those too. The last key
    // goes four fifths of the way to one common pose, which brings the three efforts to nearly the
    // same end.
    return {
        {0.0f, LOADED},
        {0.1f, Pose_Blend(LOADED, low, 0.6f)
                   .Hips(fRoot, {-28, 16, -4})
                   .Chest({22, 6, -8})
                   .Right({0.5f, -0.7f, 0.7f})
                   .Bat({90, 8, 1})},
        {0.167f, low.Hips(fRoot, {-62, 10, -8})
                     .Chest({10, 6, fLean})
                     .Right({0.25f + 0.15f * fAway, fHands, 0.85f + 0.2f * fAway})
                     .Bat({0, fDip, 1})},
        {0.233f,
         low.Hips(fRoot, {-80, 4, -8}).Chest({-8, 4, fLean}).Right({0, -0.7f, 1.55f}).Bat({-90, fDip / 3.0f, 1})},
        {0.33f, Pose_Blend(low, FINISH, 0.8f).Right({-0.7f, -0.1f, 1.1f}).Bat({-190, 25, 1})},
        {0.5f, finish},
        {0.7f, finish},
        {1.0f, Pose_Blend(finish, FINISH.Chest({-15}).Right({-0.4f, -0.6f, 0.9f}).Bat({-200, 50, 1}), 0.8f)},
    };
}

// Callers rely on the order and the count: AddStances picks one with i % 4 and takes the last as
// the waggle.
std::vector<Script> BoxRoutines(const Pose& stance)
{
    const Pose tap = stance.Hips(2.5f, {0, 26}).Look(0, 40).Right({-0.2f, -1.5f, 0.7f}).Left({0.8f, -1.5f, 0});
    return {Through({stance, MEASURING, stance.Bat({100, 50, 1}), MEASURING, stance}),
            Through({stance, tap.Bat({0, -25}), tap.Bat({0, -42}), tap.Bat({0, -25}), stance}),
            Visit(stance, stance.Chest({-30}).Right({-1.2f, -0.3f, 1.3f}).Left({0.6f, -1.2f, 0.5f}).Bat({-40, 60})),
            Repeat(stance, stance.Bat({70, 70, 1}), stance.Bat({160, 45, 1}))};
}

const Pose& StanceOf(int iVariant)
{
    return STANCES[iVariant % STANCE_TYPE_COUNT];
}

/// A stance that is somebody's own: between two of the usual ones.
Pose PersonalStance(int iVariant)
{
    // The partner lies one stance further on for each full round of the table. With five stances,
    // variant 7 mixes stance 2 with number 7 + 1 + 1 = 9, which wraps to stance 4. Variants 0 to
    // 19 give distinct pairs; at 20 the offset reaches five and a stance would be blended with
    // itself.
    return Pose_Blend(StanceOf(iVariant), StanceOf(iVariant + 1 + iVariant / STANCE_TYPE_COUNT), 0.4f);
}

Script Load(const Pose& stance)
{
    // The middle pose lifts the front foot, so that it steps to its place in LOADED instead of
    // sliding there.
    return Through({stance, Pose_Blend(stance, LOADED, 0.6f).RightFoot({-0.75f, 0.15f, 0, 20, 0.3f}), LOADED});
}

Script StepIn(const Pose& stance)
{
    return Through({AT_EASE, AT_EASE.LeftFoot({0.7f, 0.1f, 5, 10, 0.2f}).Look(20, 35), MEASURING, stance});
}

std::vector<Script> WarmUps()
{
    const Pose spikes = AT_EASE.Hips(2.7f, {0, 12}).Look(0, 45).LeftFoot({0.1f, 0.2f, 40, 30, 0.7f});
    const Pose overhead = STAND.Right({-0.8f, 1.5f, 0.2f}).Bat({90, 0, 1, 1.6f});
    return {Visit(AT_EASE, BAT_UPRIGHT), Repeat(AT_EASE, spikes.Bat({20, -45}), spikes.Bat({55, -62})),
            Visit(AT_EASE, AT_EASE.Left(RIGHT_HAND_AT_CAP.Opposite())),
            Through({AT_EASE, overhead, overhead.Chest({0, 0, 14}), overhead.Chest({0, 0, -14}), AT_EASE})};
}

void AddWaiting(Repertoire& all)
{
    all.Add(TASK_BATTER_IDLE, Loiter(AT_EASE.Look(-40)));
    all.Add(TASK_BATTER_FIDGET_FIRST, WarmUps());
    all.Add(TASK_WALK_UP_ROUTINE_FIRST, WarmUps());
    all.Add(TASK_BATTER_STEP_OUT, Through({SQUARE, MEASURING.RightFoot({-0.7f, -0.3f, -10, 20, 0.2f}), AT_EASE}));
    all.Add(TASK_BATTER_WAIT_OUTSIDE, Loiter(AT_EASE));
    all.Add(TASK_BATTER_CALL_TIME, Through({SQUARE, AT_EASE.Left({1.5f, 0.7f, 0.3f}).Look(50)}));
    all.Add(TASK_BATTER_LOOK_FOR_SIGN, Visit(AT_EASE, AT_EASE.Left(HAND_ON_HIP).Look(-45)));
    all.Add(TASK_STEP_IN, StepIn(SQUARE));
    const Pose digging = MEASURING.Look(40, 45);
    all.Add(TASK_DIG_IN_HARD,
            Repeat(SQUARE, digging.LeftFoot({0.9f, 0.5f, 5, 25}), digging.LeftFoot({0.9f, -0.3f, 5, 35})));
    all.Add(TASK_BAT_TWIRL_FIRST, Through({BAT_UPRIGHT, BAT_UPRIGHT.Bat({70, 40, 1}), BAT_UPRIGHT.Bat({0, 5, 1}),
                                           BAT_UPRIGHT.Bat({-70, 40, 1}), BAT_UPRIGHT}));
    std::vector<Pose> walk;
    for (int i = 0; i <= 8; ++i)
        walk.push_back(WalkPose(i).Right(SHOULDERED.right).Bat(SHOULDERED.bat));
    all.Add(TASK_WALK_UP, Through(walk));

    std::vector<Script> onDeck = {Loiter(SHOULDERED)};
    const Pose rested = SHOULDERED.Right({-0.2f, -0.8f, 0.9f}).Bat({-60, 70});
    onDeck.push_back(Through({SHOULDERED, rested, SQUARE, LOADED, Swing(13)[2].pose, FINISH, SHOULDERED}));
    for (Script script : WarmUps()) {
        // WarmUps starts and ends its scripts at AT_EASE. On deck the bat rests on the shoulder
        // between routines, so both ends are replaced in this copy and the clips join the
        // loitering pose.
        script.front().pose = script.back().pose = SHOULDERED;
        onDeck.push_back(script);
    }
    all.Add(TASK_ON_DECK_FIRST, onDeck);
}

void AddStances(Repertoire& all)
{
    all.AddEach(TASK_STANCE_FIRST, [](int i) { return Breathe(StanceOf(i)); });
    all.AddEach(TASK_ALT_STANCE_FIRST,
                [](int i) { return Breathe(Pose_Blend(StanceOf(i), StanceOf(i + 1 + i / 5), 0.2f)); });
    // Tens choose the stance and the remainder by four the routine: variant 23 is stance 2 with
    // routine 3, the waggle.
    all.AddEach(TASK_BOX_ROUTINE_FIRST, [](int i) { return BoxRoutines(StanceOf(i / 10))[i % 4]; });
    all.Add(TASK_BATTER_WAGGLE, BoxRoutines(SQUARE).back());
    all.Add(TASK_BATTER_LOAD, Load(SQUARE));
    all.AddEach(Task_SignatureBatter(1, SIGNATURE_STEP_IN), [](int i) { return StepIn(PersonalStance(i)); });
    all.AddEach(Task_SignatureBatter(1, SIGNATURE_STANCE), [](int i) { return Breathe(PersonalStance(i)); });
    all.AddEach(Task_SignatureBatter(1, SIGNATURE_BOX_ROUTINE),
                [](int i) { return BoxRoutines(PersonalStance(i))[i % 4]; });
    all.AddEach(Task_SignatureBatter(1, SIGNATURE_LOAD), [](int i) { return Load(PersonalStance(i)); });
}

void AddSwings(Repertoire& all)
{
    // The last key of a swing depends on effort alone, not on where the pitch was, so the middle
    // swing's end can stand for all of them when he recovers or watches the ball.
    const Pose swung = Swing(13).back().pose,
               tossed = STAND.Hips(2.65f, {-60, 10}).Look(-70).Right({-1.4f, -1.2f, 0.2f}).Bat({-170, -25});
    all.AddEach(TASK_SWING_FIRST, Swing);
    all.AddEach(TASK_SWING_RECOVER_FIRST, [&](int i) { return Through({swung, MEASURING, StanceOf(i / 3)}); });
    // Takes the swing's first moving key but holds the bat back at yaw 55, short of the plate at
    // 0. Two equal keys keep it there from 0.22 to 0.45 before he returns to his stance.
    const Pose checked = Swing(13)[1].pose.Bat({55, 5, 1});
    all.Add(TASK_CHECK_SWING_A, Script{{0.0f, LOADED}, {0.22f, checked}, {0.45f, checked}, {1.0f, SQUARE}});
    all.Add(TASK_WATCH_BALL_FIRST,
            Through({swung, swung.Look(-90, -30), tossed.Look(-90, -25), tossed.Look(-90, -15)}));
    all.Add(TASK_DROP_BAT_FIRST, Through({SQUARE, MEASURING, tossed, STAND}));
    all.Add(TASK_FALSE_WALK_LEFTY, Through({SQUARE, tossed, AT_EASE.Look(70), AT_EASE.Look(70), SQUARE}));
    all.AddEach(TASK_SQUARE_TO_BUNT_FIRST, [](int i) { return Through({StanceOf(i), BUNTING}); });
    // Nine bunts, height by threes and distance by ones. Variant 8 is high and away: hips at 2.3
    // and the right hand at x 0.2, y -0.65.
    all.AddEach(TASK_BUNT_FIRST, [](int i) {
        const float fHigh = static_cast<float>(i / 3 - 1), fAway = static_cast<float>(i % 3 - 1);
        return Through(
            {BUNTING,
             BUNTING.Hips(2.1f + 0.2f * fHigh, BUNTING.hips).Right({0.2f * fAway, -0.9f + 0.25f * fHigh, 1.25f})});
    });
}

void AddReactions(Repertoire& all)
{
    const Pose hop = SQUARE.Hips(2.7f, {0, 35}).Feet({0.7f, -0.7f, 0, 30}).Look(-30, 40);
    const Pose arch = SQUARE.Hips(2.6f, {10, -12}).Chest({15, -14}).Right({0.2f, 0.3f, 0.7f});
    const Pose duck = SQUARE.Hips(1.5f, {25, 45}).Chest({20, 20}).Look(40, 50);
    all.Add(TASK_TAKE_LOW_PITCH, Visit(SQUARE, LOADED.Look(25, 45)));
    all.Add(TASK_DUCK_LOW, std::vector{Visit(SQUARE, hop), Visit(SQUARE, arch), Visit(SQUARE, duck)});
    const Pose stung = AT_EASE.Hips(2.5f, {25, 30}).Chest({15, 15}).Left({-0.4f, -0.8f, 0.5f}).Look(20, 45);
    // Variant 0 hops and 1 arches before both double up in pain; 2 arches, then ducks, and is
    // stung only at 0.7.
    all.AddEach(TASK_HIT_BY_PITCH_LOW, [&](int i) {
        return Script{{0.0f, SQUARE},
                      {0.12f, i == 0 ? hop : arch},
                      {0.4f, i == 2 ? duck : stung},
                      {0.7f, stung},
                      {1.0f, AT_EASE}};
    });
    const Pose slam = AT_EASE.Hips(2.5f, {0, 25}).Look(0, 50).Bat({0, -40});
    all.Add(TASK_STRIKEOUT_DISGUST,
            std::vector{
                Through({SQUARE, BAT_UPRIGHT, slam, AT_EASE.Look(15, 40), AT_EASE.Look(-15, 40)}),
                Through({SQUARE, AT_EASE.Look(70), AT_EASE.Left({1.6f, -0.6f, 0.6f}).Look(70), AT_EASE.Look(0, -30)})});
}

} // namespace

void AddBatting(Repertoire& all)
{
    AddWaiting(all);
    AddStances(all);
    AddSwings(all);
    AddReactions(all);
}
