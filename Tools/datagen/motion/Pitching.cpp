// The pitcher and the catcher, and every throw. The target is straight ahead.
#include "datagen/motion/Repertoire.h"
#include "game/Pitcher.h"

namespace {

// clang-format off
constexpr Pose ON_RUBBER = STAND.Left({0.12f, -0.35f, 0.8f}).Right({-0.1f, -0.4f, 0.75f});
constexpr Pose PEERING = STAND.Hips(2.7f, {0, 12}).Chest({0, 8}).Left({0.2f, -0.6f, 0.8f}).Right({-0.6f, -1.6f, -0.4f});
// The hips are turned 85 degrees to the right, which puts the left shoulder and the left foot
// toward the plate. The stretch delivery and the pickoffs start from this pose, and comeSet ends
// on it.
constexpr Pose SET = STAND.Hips(2.72f, {-85, 4}).Chest({8}).Feet({0, 0.65f, -75}, {0, -0.45f, -90}).Hands(HAND_AT_CHEST);
constexpr Pose SET_PEERING = SET.Hips(2.55f, {-65, 20, -10}).Chest({20, 10, -8}).LeftFoot({0, 1.2f, -45})
                                 .Left({0.7f, -1.6f, 0.2f}).Right({-0.5f, -1.5f, -0.7f});
constexpr Pose ROCKED = ON_RUBBER.Hips(2.72f, {-10, -4}).LeftFoot({0.55f, -0.8f, 0, 20});
constexpr Pose PIVOTED = ON_RUBBER.Hips(2.75f, {-55, 2}).Feet({0.4f, -0.2f, -40, 35, 0.2f}, {-0.05f, 0, -85});
constexpr Pose LEG_UP = SET.Hips(2.76f, {-105, -2}).Chest({5, 8}).Feet({-0.85f, 0.05f, -105, 35, 1.55f}, {0, 0, -90})
                            .Hands({0.12f, -0.45f, 0.8f});
constexpr Pose STRIDING = LEG_UP.Hips(2.35f, {-92, 12, 6}).Feet({-0.3f, 1.5f, -60, 0, 0.45f}, {0, -1.45f, -90})
                              .Left({1.5f, -0.4f, 0.6f, 30}).Right({-1.4f, -1.4f, 0.1f});
constexpr Pose PLANTED = STAND.Hips(1.98f, {-55, 4}).Chest({-30, -4}).Feet({0.1f, 1.9f, -15}, {-0.1f, -2.1f, -70, 35})
                             .Left({1.8f, 0, 0.5f, 30}).Right({-1.55f, 0.75f, -0.25f, 20});
constexpr Pose RELEASE = STAND.Hips(2.05f, {8, 24}).Chest({12, 12, -18}).Feet({0.1f, 1.4f, -5}, {-0.3f, -2.1f, -10, 75})
                             .Left({0.75f, -0.9f, 0.3f}).Right({-1.0f, 1.4f, 1.0f, 30});
constexpr Pose FOLLOWED = STAND.Hips(2.3f, {28, 52}).Chest({28, 18}).Look(0, 15).Feet({0.1f, 0.65f}, {-0.7f, -1.9f, 0, 110, 1.3f})
                              .Left({0.9f, -0.7f, -0.4f}).Right({0.4f, -1.6f, 0.4f});
constexpr Pose FIELDING = ALERT.Feet({0.45f, 0, 10}, {-1.0f, 0.2f, -10});

constexpr Pose GATHERED = HOLDING_BALL.Hips(2.6f, {-50, 10}).Chest({-15}).Feet({0.3f, 0.5f, -30, 10, 0.2f}, {-0.2f, -0.4f, -70});
// The fielders' throwing poses are shortened forms of the pitcher's. The feet are 2.5 apart here
// against 4.0 in PLANTED, but the arms are inherited, so a change to PLANTED or RELEASE also shows
// in ordinary throws.
constexpr Pose ARM_BACK = PLANTED.Hips(2.45f, {-60, 2}).Feet({0.2f, 1.3f, -15}, {-0.2f, -1.2f, -70, 10});
constexpr Pose LET_GO = RELEASE.Hips(2.45f, {5, 14}).Feet({0.2f, 0.9f, -5}, {-0.35f, -1.4f, -15, 55});
constexpr Pose THROWN = FOLLOWED.Hips(2.5f, {22, 28}).Feet({0.25f, 0.5f}, {-0.55f, -1.1f, 0, 70, 0.3f});

constexpr Pose SQUAT = STAND.Hips(1.05f, {0, 24}).Chest({0, 6}).Feet({0.8f, 0.1f, 32, 22}).Hands({0.7f, -1.1f, 0.6f});
constexpr Pose TARGET = SQUAT.Hips(1.2f, {0, 28}).Feet({0.95f, 0.15f, 30, 15}).Left({0.15f, -0.65f, 1.3f}).Glove(1).Right({-0.7f, -1.5f, -0.5f});
// clang-format on

/// What tells one pitcher's delivery from another's.
struct Delivery {
    HandPose release;
    float fTilt; ///< Of the shoulders as he lets go.
    float fKick; ///< How high the foot comes.
    bool bOverHead;
};

// Indexed by variant for the ordinary deliveries and by DeliveryStyle in PersonalDelivery, so the
// rows must stay in the order of that enum. As the hand drops from 1.55 to -1.4, the tilt goes
// from -26 to 42.
constexpr Delivery DELIVERIES[] = {
    {{-0.75f, 1.55f, 1.0f, 30}, -26, 1.7f, true},  // Overhand
    {{-1.35f, 1.15f, 1.0f, 30}, -14, 1.5f, false}, // Three-quarters
    {{-2.1f, 0.0f, 1.0f, 10}, 8, 1.2f, false},     // Sidearm
    {{-1.6f, -1.4f, 0.9f}, 42, 1.0f, false},       // Submarine
};

Script Pitch(bool bWindup, const Delivery& style)
{
    // The first task of the group supplies the length for all its variants and for the signature
    // pitchers too. The keys fall at the right moment only in clips that last as long as that one.
    const int iTask = bWindup ? TASK_WINDUP_FIRST : TASK_STRETCH_PITCH_FIRST;
    // The release moment comes from the game's own constants, and the other timed keys are placed
    // around it, so a change there shifts the delivery along with it.
    const float fReleaseMs = 1000.0f * (bWindup ? WINDUP_RELEASE_SECONDS : STRETCH_PITCH_RELEASE_SECONDS);
    // Turns milliseconds before or after the release into a share of the clip. The release has to
    // come later than 1100 ms in the windup and 900 ms in the stretch, or the first of these keys
    // would fall before the start.
    const auto at = [&](float fFromReleaseMs) { return ShareAt(iTask, fReleaseMs + fFromReleaseMs); };
    Pose legUp = LEG_UP, planted = PLANTED;
    // From the stretch the kick is cut to seven tenths: the overhand style's 1.7 becomes 1.19.
    legUp.leftFoot.fLift = style.fKick * (bWindup ? 1.0f : 0.7f);
    // Keeps the cocked hand from standing far above a low release. Overhand stays at 0.75, while
    // sidearm comes down to 0.5 and submarine to -0.9.
    planted.right.y = std::min(planted.right.y, style.release.y + 0.5f);
    const Pose release = RELEASE.Chest({12, 12, style.fTilt}).Right(style.release);

    Script script = {{0.0f, bWindup ? ON_RUBBER : SET}};
    if (bWindup) {
        script.push_back({at(-1100), style.bOverHead ? ROCKED.Hands({0.14f, 1.3f, 0.3f, 20}) : ROCKED});
        script.push_back({at(-860), PIVOTED});
    } else {
        // Repeats the starting pose, so that he stays still until 900 ms before the release and
        // only then lifts his leg.
        script.push_back({at(-900), SET});
    }
    script.insert(script.end(),
                  {{at(-550), legUp},
                   {at(-320), STRIDING},
                   {at(-125), planted},
                   {at(-55), Pose_Blend(planted, release, 0.6f).Right({-1.5f, planted.right.y + 0.2f, -0.3f, 20})},
                   {at(0), release},
                   {at(90), Pose_Blend(release, FOLLOWED, 0.55f).Right({-0.2f, -0.6f, 1.7f})},
                   {at(240), FOLLOWED},
                   {at(520), FIELDING.Hips(2.4f, {10, 30})},
                   {1.0f, FIELDING}});
    return script;
}

/// Each keeps the arm slot from which the game starts that style's pitches (game/Pitcher.cpp).
Delivery PersonalDelivery(int iVariant)
{
    constexpr struct {
        DeliveryStyle iSlot;
        float fKick;
        bool bOverHead;
    } STYLES[SIGNATURE_PITCHER_COUNT] = {
        {DELIVERY_OVERHAND, 2.6f, true},        // High Kick
        {DELIVERY_OVERHAND, 1.9f, false},       // Corkscrew
        {DELIVERY_THREE_QUARTERS, 1.3f, false}, // Drop and Drive
        {DELIVERY_SIDEARM, 1.6f, false},        // Slingshot
        {DELIVERY_THREE_QUARTERS, 1.9f, false}, // Hesitation
        {DELIVERY_OVERHAND, 1.4f, true},        // Windmill
        {DELIVERY_SIDEARM, 1.0f, true},         // Crossfire
        {DELIVERY_THREE_QUARTERS, 1.6f, true},  // Rocking Chair
        {DELIVERY_THREE_QUARTERS, 0.9f, false}, // Short Arm
        {DELIVERY_OVERHAND, 2.1f, true},        // Skyscraper
        {DELIVERY_SUBMARINER, 1.3f, false},     // Knuckle Scraper
    };
    // The hand's position and the tilt come from the shared slot; only the kick and the hands over
    // the head are his own. Variant 3 releases exactly as a sidearmer does, but kicks to 1.6
    // instead of 1.2.
    const auto& [iSlot, fKick, bOverHead] = STYLES[iVariant];
    return {DELIVERIES[iSlot].release, DELIVERIES[iSlot].fTilt, fKick, bOverHead};
}

enum ThrowKind { OVERHAND, SIDEARM, HOPPING, FROM_KNEES, UNDERHAND };

struct Throw {
    int iTask;
    float fReleaseMs;
    ThrowKind kind;
};

constexpr Throw THROWS[] = {
    {TASK_THROW, 333, OVERHAND},
    {TASK_THROW_LONG_A, 800, HOPPING},
    {TASK_THROW_SHORT_A, 333, OVERHAND},
    {TASK_THROW_SHORT_SOFT, 333, SIDEARM},
    {TASK_THROW_SHORT_B, 200, SIDEARM},
    {TASK_THROW_EASY_A, 1011, OVERHAND},
    {TASK_THROW_SPIN, 333, SIDEARM},
    {TASK_THROW_FROM_KNEES_BACK, 1000, FROM_KNEES},
    {TASK_THROW_QUICK_AHEAD, 333, SIDEARM},
    {TASK_THROW_PIVOT_JUMP, 267, SIDEARM},
    {TASK_THROW_CATCHER_A, 494, OVERHAND},
    {TASK_THROW_UNDERHAND, 333, UNDERHAND},
    {TASK_THROW_EASY_B, 778, OVERHAND},
    {TASK_THROW_LONG_B, 800, HOPPING},
    {TASK_THROW_PIVOT_STEP, 500, OVERHAND},
    {TASK_THROW_UNHURRIED, 778, OVERHAND},
    {TASK_THROW_CROW_HOP, 800, HOPPING},
};

Script ThrowScript(const Throw& toss)
{
    const float fRelease = ShareAt(toss.iTask, toss.fReleaseMs);
    // The arm is fully back 35 percent of the release time before the ball goes, but at most 190
    // ms before. A release at 333 ms puts it at about 216 ms, one at 800 ms at 610 instead of 520,
    // so slow throws still have a quick arm.
    const float fBack = fRelease - ShareAt(toss.iTask, std::min(toss.fReleaseMs * 0.35f, 190.0f));
    // The cases below change these keys by index: 0 holding, 1 gathering, 2 arm back, 3 release, 4
    // follow-through, 5 recovery. A key added here would shift all of them.
    Script script = {{0.0f, HOLDING_BALL},
                     {fBack * 0.5f, GATHERED},
                     {fBack, ARM_BACK},
                     {fRelease, LET_GO},
                     {MATH_Lerp(fRelease, 1.0f, 0.4f), THROWN},
                     {1.0f, ALERT}};
    switch (toss.kind) {
    case OVERHAND: break;
    case SIDEARM:
        script[2].pose.right.y = 0.3f;
        script[3].pose = LET_GO.Chest({12, 12, 8}).Right({-1.8f, 0.3f, 1.2f, 10});
        break;
    case HOPPING:
        // Key 1 is moved later before the hop is inserted ahead of it, which keeps the times in
        // order: 0.3, 0.62 and 1.0 of fBack. After the insertion each later index is one higher,
        // so the follow-through is script[5].
        script[1] = {fBack * 0.62f, GATHERED.Hips(2.75f, {-70, -4}).Left(STRIDING.left).Right(STRIDING.right)};
        script.insert(script.begin() + 1,
                      {fBack * 0.3f,
                       GATHERED.Hips(2.95f, {-30, 8}).Feet({0.3f, -0.7f, 0, 50, 0.2f}, {-0.2f, 0.6f, -50, 20, 0.8f})});
        script[5].pose = FOLLOWED;
        break;
    case FROM_KNEES:
        // All keys first get the kneeling legs and hip height and keep their own hip angles. Then
        // the first two and the last are replaced, so this loop must come before them; only arm
        // back, release and follow-through remain on the knees.
        for (Key& key : script)
            key.pose = key.pose.Hips(KNEELING.fHeight, key.pose.hips).Feet(KNEELING.leftFoot, KNEELING.rightFoot);
        script.front().pose = PRONE;
        script[1].pose = ON_ALL_FOURS;
        script.back().pose = ALERT;
        break;
    case UNDERHAND:
        // The timing stays as for the other throws, but the hand now swings low, from z 0.2 back
        // to -0.9 and then forward to 1.4 and 1.7.
        script[1].pose = ALERT.Right({-0.7f, -1.6f, 0.2f});
        script[2].pose = ALERT.Right({-0.8f, -1.6f, -0.9f});
        script[3].pose = ALERT.Right({-0.5f, -1.1f, 1.4f});
        script[4].pose = ALERT.Right({-0.5f, -0.3f, 1.7f});
        break;
    }
    return script;
}

/// The pitcher's heading stays on the plate, so the turn toward the base is all in the poses.
Script Pickoff(int iBase)
{
    constexpr float TURNS[] = {90.0f, 180.0f, -90.0f};
    const float fTurn = TURNS[iBase];
    // All three bases are timed by the length of the first-base task. The throw is of the plain
    // kind, so the script has the six basic keys that the lines below count on.
    Script script = ThrowScript({TASK_PICKOFF_FIRST_BASE, iBase == 0 ? 633.0f : 667.0f, OVERHAND});
    // Key 1 gets half the turn, which makes him pivot on the way. Toward second the keys run 90,
    // 180, 180, 180, and the end pose at 90 brings him partly back to the plate. The first and
    // last keys are replaced after the loop, or SET would be turned as well.
    for (Key& key : script)
        key.pose = Pose_Turn(key.pose, &key == &script[1] ? fTurn / 2.0f : fTurn);
    script.front().pose = SET;
    script.back().pose = Pose_Turn(STAND, fTurn / 2.0f);
    return script;
}

Script ShakeOff(const Pose& pose)
{
    return Repeat(pose, pose.Look(20), pose.Look(-20));
}

Script Nod(const Pose& pose)
{
    return Through({pose, pose.Look(0, 18), pose});
}

Script TakeRubber(const Pose& pose)
{
    return Through({STAND, Pose_Blend(STAND, pose, 0.5f).Look(0, 35), pose});
}

void AddPitcher(Repertoire& all)
{
    const auto personal = [&](SignaturePitcherTask iWhich, const auto& scripts) {
        all.Add(Task_SignaturePitcher(1, iWhich), scripts);
    };
    // In the order first, second, third base, which the signature tasks below rely on by index.
    // SET already has him turned toward third, so that glance needs no movement of the chest.
    const std::vector glances = {Visit(SET, SET.Chest({45}).Look(50)), Visit(SET, SET.Chest({-20}).Look(-175)),
                                 Visit(SET, SET.Look(-80))};
    // Ends on ON_RUBBER, the first pose of the windup, as comeSet ends on SET, the first of the
    // stretch. Either clip can therefore run straight into its delivery.
    const Script setWindup = Through({PEERING, ON_RUBBER});
    const Script comeSet = Through({SET_PEERING, SET.Hands({0.14f, -0.2f, 0.85f}), SET});

    all.Add(TASK_PITCHER_IDLE, Loiter(STAND.Left({0.45f, -1.15f, 0.7f})));
    all.AddEach(TASK_WINDUP_FIRST, [](int i) { return Pitch(true, DELIVERIES[i]); });
    all.AddEach(TASK_STRETCH_PITCH_FIRST, [](int i) { return Pitch(false, DELIVERIES[i]); });
    // In each of these pairs the windup comes first and the stretch second.
    all.Add(TASK_TAKE_RUBBER_WINDUP, std::vector{TakeRubber(PEERING), TakeRubber(SET_PEERING)});
    all.Add(TASK_LOOK_IN_WINDUP, std::vector{Breathe(PEERING), Breathe(SET_PEERING)});
    all.Add(TASK_SHAKE_OFF_WINDUP, std::vector{ShakeOff(PEERING), ShakeOff(SET_PEERING)});
    all.Add(TASK_SET_WINDUP, std::vector{setWindup, comeSet});
    all.Add(TASK_CHECK_RUNNER_FIRST_BASE, glances);
    all.AddEach(TASK_PICKOFF_FIRST_BASE, Pickoff);
    all.Add(TASK_PITCHER_PLEASED_FIRST, Cheers());
    all.Add(TASK_PITCHER_DEJECTED_FIRST, Sulks());
    all.Add(TASK_DODGE_LINER_A, Visit(ALERT, CROUCHED.Hips(1.7f, {40, 45}).Hands({0.3f, 0.5f, 0.6f}).Look(50, 50)));
    all.Add(TASK_PITCHER_TIRED, Visit(STAND, HANDS_ON_KNEES.Look(0, 65)));
    all.Add(TASK_PITCHER_FIDGET_FIRST, Fidgets(STAND));
    all.Add(TASK_PITCHER_MOUND_VISIT_FIRST, Conversations());

    all.AddEach(Task_SignaturePitcher(1, SIGNATURE_WINDUP), [](int i) { return Pitch(true, PersonalDelivery(i)); });
    all.AddEach(Task_SignaturePitcher(1, SIGNATURE_STRETCH_PITCH),
                [](int i) { return Pitch(false, PersonalDelivery(i)); });
    personal(SIGNATURE_TAKE_RUBBER_WINDUP, TakeRubber(PEERING));
    personal(SIGNATURE_LOOK_IN_WINDUP, Breathe(PEERING));
    personal(SIGNATURE_SHAKE_OFF_WINDUP, ShakeOff(PEERING));
    personal(SIGNATURE_NOD_WINDUP, Nod(PEERING));
    personal(SIGNATURE_FIDGET_WINDUP, Fidgets(PEERING));
    personal(SIGNATURE_SET_WINDUP, setWindup);
    personal(SIGNATURE_CHECK_FIRST_BASE, glances[0]);
    personal(SIGNATURE_CHECK_SECOND_BASE, glances[1]);
    personal(SIGNATURE_CHECK_THIRD_BASE, glances[2]);
    personal(SIGNATURE_TAKE_RUBBER_STRETCH, TakeRubber(SET_PEERING));
    personal(SIGNATURE_LOOK_IN_STRETCH, Breathe(SET_PEERING));
    personal(SIGNATURE_SHAKE_OFF_STRETCH, ShakeOff(SET_PEERING));
    personal(SIGNATURE_NOD_STRETCH, Nod(SET_PEERING));
    personal(SIGNATURE_FIDGET_STRETCH, Visit(SET_PEERING, SET_PEERING.Right(RIGHT_HAND_AT_CAP)));
    personal(SIGNATURE_COME_SET, comeSet);
    personal(SIGNATURE_PLEASED, Cheers());
    personal(SIGNATURE_DEJECTED, Sulks());
}

void AddCatcher(Repertoire& all)
{
    // Makes one script for each end pose, in the order given, all from the same start.
    const auto from = [](const Pose& start, const std::vector<Pose>& ends) {
        std::vector<Script> scripts;
        for (const Pose& end : ends)
            scripts.push_back(Through({start, end}));
        return scripts;
    };
    const Pose sign = SQUAT.Right({-0.1f, -1.75f, -0.15f}),
               block = TARGET.Hips(0.95f, {0, 25}).Feet({0.7f, -0.7f, 15, 80});
    // The second pose reaches across the body, so the chest turns 30 degrees to help the glove get
    // there. Pitchouts and wide throws share both poses and differ only in where he starts.
    const std::vector wide = {HOLDING_BALL.Left({2.2f, 0, 0.9f}).Glove(1),
                              HOLDING_BALL.Chest({-30}).Left({-0.6f, 0, 1.4f}).Glove(1)};

    all.Add(TASK_CATCHER_STAND, Loiter(STAND));
    all.Add(TASK_CATCHER_CROUCH, Breathe(SQUAT));
    all.Add(TASK_CATCHER_SIGNS, Repeat(SQUAT, sign, sign.Right({-0.1f, -1.6f, -0.05f})));
    all.Add(TASK_CATCHER_WAIT, Breathe(SQUAT));
    all.Add(TASK_CATCHER_SET_UP,
            from(SQUAT, {TARGET, TARGET.Left({0.7f, -0.75f, 1.3f}), TARGET.Left({-0.35f, -0.75f, 1.2f})}));
    all.Add(TASK_CATCHER_RECEIVE_MIDDLE,
            from(TARGET, {TARGET.Left({0.15f, -0.55f, 1.05f}), TARGET.Left({0.15f, -1.4f, 1.0f}).Look(0, 25),
                          TARGET.Hips(1.6f, {0, 18}).Left({0.2f, 0.4f, 1.2f}),
                          block.Hands({0.15f, -1.8f, 0.2f}).Glove(-1).Look(0, 50)}));
    all.Add(TASK_CATCHER_PITCH_OUT_A, from(TARGET, wide));
    all.Add(TASK_CATCHER_CALL_WIDE_A,
            from(SQUAT, {STAND.Left({2.5f, 0, 0.2f}).Glove(1), STAND.Right({-2.5f, 0, 0.2f})}));
    all.Add(TASK_CATCHER_RECEIVE_WIDE_A, from(HOLDING_BALL, wide));
    // Lying on his back is listed twice so that he stays down for a while before he sits up.
    all.Add(TASK_COLLISION_BOWLED_OVER, Through({CROUCHED, ON_HIS_BACK, ON_HIS_BACK, SITTING, KNEELING, ALERT}));
    all.Add(TASK_COLLISION_STAND_FIRM, Visit(ALERT, CROUCHED.Chest({-25, 10}).Hands(HAND_AT_CHEST)));
    // Takes the first, third and fourth of the general fidgets by position, so it depends on their
    // order and needs at least four of them.
    all.Add(TASK_CATCHER_FIDGET_FIRST, std::vector{Fidgets(SQUAT)[0], Fidgets(SQUAT)[2], Fidgets(SQUAT)[3]});
    all.Add(TASK_CATCHER_APPEAL_FIRST_BASE, from(SQUAT, {STAND.Right({-1.9f, 0.3f, 1.4f}).Look(-45),
                                                         STAND.Chest({30}).Right({-0.2f, 0.3f, 1.9f}).Look(45)}));
}

} // namespace

void AddPitching(Repertoire& all)
{
    AddPitcher(all);
    AddCatcher(all);
    for (const Throw& toss : THROWS)
        all.Add(toss.iTask, ThrowScript(toss));
    // The arm stops 0.7 of the way to the release and then returns to holding the ball.
    all.Add(TASK_FAKE_THROW, Through({HOLDING_BALL, ARM_BACK, Pose_Blend(ARM_BACK, LET_GO, 0.7f), HOLDING_BALL}));
    all.Add(TASK_CATCH_AND_CROW_HOP, Through({HOLDING_BALL.Left({0.3f, 0.6f, 1.0f}).Glove(1), GATHERED}));
}
