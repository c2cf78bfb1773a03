// Umpires' calls, coaches' signs and the manager.
#include "datagen/motion/Repertoire.h"

namespace {

// clang-format off
constexpr Pose ARMS_UP = STAND.Hands({1.4f, 1.6f, 0.3f});
constexpr Pose FIST_UP = STAND.Right({-1.25f, 1.0f, 0.1f});
constexpr Pose HAMMER = STAND.Hips(2.68f, {0, 8}).Right({-0.8f, 0.1f, 1.15f});
constexpr Pose PUNCH = ALERT.Hips(2.3f, {25, 22}).Chest({20, 8}).Right({-0.8f, -0.5f, 1.9f}).Left({0.8f, -0.8f, -0.2f});
constexpr Pose DRAWN_BACK = ALERT.Hips(2.45f, {-35, 8}).Chest({-25}).Left({1.4f, -0.2f, 1.4f}).Right({-0.9f, -0.3f, 0.1f, 50});
// The plate umpire's strike and foul calls start from this crouch, where TASK_PLATE_UMPIRE_CROUCH
// leaves him. The base umpires start theirs from STAND.
constexpr Pose IN_THE_SLOT = HANDS_ON_KNEES.Hips(2.05f, {0, 32}).Feet({1.15f, 0.45f, 15}, {-1.15f, 0.1f, -20}).Hands({0.7f, -1.6f, -0.2f, 30});
constexpr Pose POINTING_LEFT = STAND.Left({2.0f, 0.2f, 1.3f}).Look(45);
constexpr Pose POINTING_RIGHT = STAND.Right({-2.0f, 0.2f, 1.3f}).Look(-45);
constexpr Pose POINTING_AHEAD = STAND.Right({-0.5f, 0.1f, 2.0f});
// clang-format on

/// Winds up, snaps into the signal and holds it.
Script Call(const Pose& from, const Pose& windUp, const Pose& signal)
{
    // The wind-up takes 0.42 of the time and the snap only 0.28, which gives the signal its force.
    // With no key after 0.7, the last three tenths are left to the hold.
    return {{0.0f, from}, {0.42f, windUp}, {0.7f, signal}};
}

/// The right arm goes round a point while the rest of him keeps the pose.
Script Circles(const Pose& pose, const HandPose& center, const Vector3& vFirst, const Vector3& vSecond, int nTurns)
{
    // Six keys a turn are 60 degrees apart. Three turns make 18 steps and 19 keys, since the loop
    // includes the last step to close the circle, spread from 0.15 to 0.85 with STAND on either
    // side. nTurns must be at least 1, because it divides the time.
    constexpr int STEPS = 6;
    Script script = {{0.0f, STAND}};
    for (int i = 0; i <= nTurns * STEPS; ++i) {
        const float fAngle = 2.0f * MATH_PI * static_cast<float>(i) / STEPS;
        // The two vectors are the hand's offsets at 0 and 90 degrees, so unequal lengths give an
        // ellipse. The coach's windmill starts 1.4 below its center and swings forward, 1.0 ahead,
        // a quarter turn later.
        const Vector3 v = vFirst * MATH_Cos(fAngle) + vSecond * MATH_Sin(fAngle);
        script.push_back({0.15f + 0.7f * static_cast<float>(i) / static_cast<float>(nTurns * STEPS),
                          pose.Right({center.x + v.x, center.y + v.y, center.z + v.z})});
    }
    script.push_back({1.0f, STAND});
    return script;
}

void AddCoaches(Repertoire& all)
{
    constexpr HandPose TOUCHES[] = {RIGHT_HAND_AT_CAP,
                                    {0.1f, -0.4f, 0.6f, 30},
                                    {0.45f, -0.9f, 0.45f, 30},
                                    {-0.45f, 0.55f, 0.25f, 30},
                                    {-0.1f, -1.3f, 0.55f, 30}};
    const Script windmill = Circles(ALERT.Left({2.0f, 0, 1.0f}), {-1.3f, 0, 0.5f}, {0, -1.4f, 0}, {0, 0, 1.0f}, 3);
    const Script getDown = Repeat(STAND, ALERT.Hands({1.2f, -0.2f, 1.2f}), CROUCHED.Hands({1.3f, -1.5f, 0.7f}));
    const Script standUp = Visit(STAND, ARMS_UP);

    all.Add(TASK_COACH_IDLE, Loiter(HANDS_ON_HIPS));
    all.AddEach(TASK_COACH_SIGNS_FIRST, [&](int iVariant) {
        std::vector<Pose> poses = {STAND};
        // Each variant walks the five touches with its own step. Variant 0 goes 0, 1, 2, 3, 4, 0
        // and variant 1 goes 0, 2, 4, 1, 3, 0. As five is prime, a step that is not a multiple of
        // five reaches every touch before it repeats one.
        for (int i = 0; i < 6; ++i)
            poses.push_back(STAND.Right(TOUCHES[i * (iVariant + 1) % std::size(TOUCHES)]));
        poses.push_back(STAND);
        return Through(poses);
    });
    all.Add(TASK_COACH_GO_A, windmill);
    all.Add(TASK_COACH_STOP_A, standUp);
    all.Add(TASK_COACH_SLIDE_A, getDown);
    all.Add(TASK_COACH_WAVE_TO_SECOND, windmill);
    all.Add(TASK_COACH_POINT, Visit(STAND, POINTING_AHEAD));
    // The clap and the cheer are picked by position, so they depend on the order in which Cheers
    // returns its scripts.
    all.Add(TASK_COACH_CLAP, Cheers()[1]);
    all.Add(TASK_COACH_CHEER, Cheers()[3]);
    all.Add(TASK_WAVE_STAND_UP, std::vector{standUp, getDown});
    all.Add(TASK_MANAGER_IDLE, Loiter(ARMS_FOLDED));
    all.Add(TASK_MANAGER_TALK_FIRST, Conversations());
}

void AddBaseUmpires(Repertoire& all)
{
    all.Add(TASK_UMPIRE_IDLE, Loiter(HANDS_BEHIND));
    all.AddEach(TASK_UMPIRE_SAFE, [](int iEmphasis) {
        // Emphasis 0, 1 and 2 sink him 0.2, 0.6 and 1.0 of the way into the crouch. The hands meet
        // in front at x 0.05, then fly out to 2.6.
        const Pose body = Pose_Blend(STAND, CROUCHED, 0.2f + 0.4f * static_cast<float>(iEmphasis));
        return Call(STAND, body.Hands({0.05f, -0.4f, 1.1f, 50}), body.Hands({2.6f, 0, 0.2f}));
    });
    all.Add(TASK_UMPIRE_OUT,
            std::vector{Call(STAND, FIST_UP, HAMMER), Call(STAND, FIST_UP, PUNCH), Call(STAND, DRAWN_BACK, PUNCH)});
    all.Add(TASK_UMPIRE_FOUL, Through({STAND, ARMS_UP}));
    all.Add(TASK_UMPIRE_FAIR, Through({STAND, POINTING_LEFT}));
    all.Add(TASK_UMPIRE_ARGUE, Arguments());
    all.Add(TASK_UMPIRE_EJECT, Through({STAND, DRAWN_BACK.Right({-1.4f, 0.8f, -0.3f}), PUNCH.Right({-0.8f, 1.2f, 1.6f}),
                                        POINTING_AHEAD, STAND}));
    // Both offsets are level and equally long, so the raised hand draws a flat circle of radius
    // 0.35 above his head.
    all.Add(TASK_UMPIRE_HOME_RUN, Circles(STAND, {-0.8f, 1.65f, 0.2f}, {0.35f, 0, 0}, {0, 0, 0.35f}, 3));
}

void AddPlateUmpire(Repertoire& all)
{
    // One call's signal can be another's wind-up: the pointing call passes through HAMMER, and bow
    // is punch with its last two poses exchanged.
    const Script hammer = Call(IN_THE_SLOT, FIST_UP, HAMMER), point = Call(IN_THE_SLOT, HAMMER, POINTING_RIGHT);
    const Script heWent = Call(IN_THE_SLOT, POINTING_AHEAD, FIST_UP);
    const Script punch = Call(IN_THE_SLOT, DRAWN_BACK, PUNCH), bow = Call(IN_THE_SLOT, PUNCH, DRAWN_BACK);
    all.Add(TASK_PLATE_UMPIRE_STAND, Loiter(STAND));
    all.Add(TASK_PLATE_UMPIRE_CROUCH,
            std::vector{Through({STAND, IN_THE_SLOT}), Through({STAND, IN_THE_SLOT.Chest({0, 20})})});
    all.Add(TASK_PLATE_UMPIRE_FOUL, Through({IN_THE_SLOT, ARMS_UP}));
    all.Add(TASK_PLATE_UMPIRE_WATCH, Through({IN_THE_SLOT, STAND.Look(0, -10)}));
    all.Add(TASK_STRIKE_CALL_A, std::vector{hammer, point, heWent});
    all.Add(TASK_STRIKE_THREE_A, std::vector{bow, Call(IN_THE_SLOT, FIST_UP, PUNCH), point, bow, punch, heWent});
    all.Add(TASK_PLATE_UMPIRE_STAND_ASIDE, Through({STAND, HANDS_BEHIND}));
    all.Add(TASK_PLATE_UMPIRE_WARN, Through({STAND, POINTING_AHEAD, HAMMER, POINTING_AHEAD}));
    // He faces the field from behind the plate, so first base is on his right and third on his
    // left.
    all.Add(TASK_PLATE_UMPIRE_APPEAL_FIRST_BASE,
            std::vector{Through({STAND, POINTING_RIGHT}), Through({STAND, POINTING_LEFT})});
    all.Add(TASK_PLATE_UMPIRE_ARGUE_A, std::vector{Loiter(ARMS_FOLDED), Arguments()[0]});
}

} // namespace

void AddOfficials(Repertoire& all)
{
    AddCoaches(all);
    AddBaseUmpires(all);
    AddPlateUmpire(all);
}
