// The scripts of all tasks, and the poses and ways of joining them that everybody on the field shares.
#pragma once

#include "datagen/motion/Pose.h"
#include "field/actors/ActorTasks.h"

#include <functional>

class Repertoire {
public:
    /// Deals the scripts in turn to the tasks of the motion table's row that holds `iTask`.
    void Add(int iTask, const std::vector<Script>& scripts);
    void Add(int iTask, const Script& script) { Add(iTask, std::vector<Script>(1, script)); }

    /// The same, with a script made for each task of the row from its variant.
    void AddEach(int iTask, const std::function<Script(int iVariant)>& make);

    std::array<Script, TASK_COUNT> aScripts;
};

void AddBatting(Repertoire& all);
void AddPitching(Repertoire& all);
void AddFielding(Repertoire& all);
void AddRunning(Repertoire& all);
void AddOfficials(Repertoire& all);

/// The poses at even intervals.
Script Through(const std::vector<Pose>& poses);

/// A cycle that only breathes.
Script Breathe(const Pose& pose);

/// A cycle that breathes and glances about.
Script Loiter(const Pose& pose);

/// Into a pose, a moment there, and back.
Script Visit(const Pose& base, const Pose& pose);

/// From the base, back and forth between two poses, and home again.
Script Repeat(const Pose& base, const Pose& a, const Pose& b, int nTimes = 2);

/// The share of a task's animation that has played after this many milliseconds.
float ShareAt(int iTask, float fMs);

/// One of the eight phases of a stride, from the left foot's landing; any number is wrapped.
Pose WalkPose(int iPhase);
Pose RunPose(int iPhase);

/// Small things that anybody does while he stands, what pleases him, what doesn't, and having it out with somebody.
std::vector<Script> Fidgets(const Pose& base);
std::vector<Script> Cheers();
std::vector<Script> Sulks();
std::vector<Script> Arguments();
std::vector<Script> Conversations();

// clang-format off
constexpr HandPose HAND_ON_HIP = {0.68f, -1.3f, 0.05f, 45};
constexpr HandPose HAND_AT_CHEST = {0.14f, -0.7f, 0.8f, 15};
constexpr HandPose HAND_OVERHEAD = {0.9f, 1.75f, 0.3f};
constexpr HandPose RIGHT_HAND_AT_CAP = {-0.2f, 0.7f, 0.65f, 20};

constexpr Pose STAND;
constexpr Pose HANDS_ON_HIPS = STAND.Hips(2.74f).Feet({0.6f, 0, 15}).Hands(HAND_ON_HIP);
constexpr Pose ARMS_FOLDED = HANDS_ON_HIPS.Left({-0.25f, -0.7f, 0.6f, 35}).Right({0.25f, -0.85f, 0.6f, 35});
constexpr Pose HANDS_BEHIND = HANDS_ON_HIPS.Hands({0.25f, -1.5f, -0.5f, 40});
constexpr Pose HANDS_ON_KNEES = STAND.Hips(2.35f, {0, 42}).Chest({0, 14}).Feet({0.85f, 0.35f, 15}).Hands({0.7f, -1.65f, -0.45f, 30});
constexpr Pose HOLDING_BALL = STAND.Hips(2.72f, {0, 4}).Feet({0.6f, 0, 12}).Hands(HAND_AT_CHEST);
constexpr Pose ALERT = STAND.Hips(2.55f, {0, 18}).Chest({0, 6}).Feet({0.8f, 0.1f, 14}).Hands({0.6f, -1.25f, 0.7f});
constexpr Pose CROUCHED = STAND.Hips(2.15f, {0, 38}).Chest({0, 10}).Feet({1.05f, 0.35f, 18}).Hands({0.55f, -1.45f, 0.55f}).Glove(-0.7f);
constexpr Pose PRONE = STAND.Hips(0.45f, {0, 86}).Chest({0, -12}).Feet({0.45f, -2.3f, 0, 125}).Hands({0.5f, -0.45f, 1.8f});
constexpr Pose ON_ALL_FOURS = STAND.Hips(1.5f, {0, 76}).Feet({0.45f, -1.65f, 0, 80}).Hands({0.75f, -1.8f, 0.2f}).Look(0, 30);
constexpr Pose KNEELING = STAND.Hips(1.42f, {0, 14}).Feet({0.5f, 1.1f, 5}, {-0.4f, -1.2f, 0, 75}).Hands({0.6f, -1.3f, 0.7f});
constexpr Pose ON_HIS_BACK = STAND.Hips(0.42f, {0, -72}).Chest({0, 14}).Feet({0.5f, 1.7f, 10, -30}).Hands({1.3f, -0.7f, 0.4f}).Look(0, -30);
constexpr Pose SITTING = ON_HIS_BACK.Hips(0.35f, {0, -15}).Hands({0.9f, -1.8f, -0.3f}).Look(0);
// clang-format on
