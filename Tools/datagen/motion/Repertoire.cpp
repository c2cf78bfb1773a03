/*
 * Fills the table of scripts by task and builds scripts out of poses. Add and AddEach walk the
 * motion table's row around a task and store a script in its slots, while Through, Breathe,
 * Loiter, Visit and Repeat turn poses into timed keys. The lists further down combine these into
 * short performances, which begin and end in the same pose and so can be entered and left without
 * a jump from it.
 */
#include "datagen/motion/Repertoire.h"

#include "datagen/common/MotionTable.h"

void Repertoire::Add(int iTask, const std::vector<Script>& scripts)
{
    // Variants beyond the list start over: with three scripts, variant 4 gets script 1. The list
    // must not be empty, as its size is the divisor.
    AddEach(iTask, [&](int iVariant) { return scripts[iVariant % scripts.size()]; });
}

void Repertoire::AddEach(int iTask, const std::function<Script(int iVariant)>& make)
{
    const MotionRow& row = Motion_GetRow(iTask);
    // `iLast` is included. A later call for the same row replaces what is stored here.
    for (int i = row.iFirst; i <= row.iLast; i += row.iStride)
        aScripts[i] = make(Motion_GetVariant(i));
}

Script Through(const std::vector<Pose>& poses)
{
    Script script;
    // Takes at least two poses, as the divisor is one less than their number. Four poses land at
    // 0, 1/3, 2/3 and 1.
    for (const Pose& pose : poses)
        script.push_back({static_cast<float>(script.size()) / static_cast<float>(poses.size() - 1), pose});
    return script;
}

Script Breathe(const Pose& pose)
{
    Pose exhaled = pose;
    exhaled.fHeight -= 0.03f;
    exhaled.chest.fPitch += 2.0f;
    exhaled.bat.fElevation -= 7.0f;
    exhaled.bat.fYaw += 8.0f;
    return Through({pose, exhaled, pose});
}

Script Loiter(const Pose& pose)
{
    const auto glance = [&](float fYaw) {
        // Look replaces the whole eye turn, so the pose's own yaw and pitch are passed on.
        Pose turned = pose.Look(pose.eyes.fYaw + fYaw, pose.eyes.fPitch);
        turned.fHeight -= 0.02f;
        turned.hips.fRoll += fYaw / 8.0f;
        turned.chest.fRoll -= fYaw / 6.0f;
        return turned;
    };
    return Through({pose, glance(14.0f), pose, glance(-10.0f), pose});
}

Script Visit(const Pose& base, const Pose& pose)
{
    // Nothing changes between two equal keys, so the pose is held still from 0.3 to 0.65.
    return {{0.0f, base}, {0.3f, pose}, {0.65f, pose}, {1.0f, base}};
}

Script Repeat(const Pose& base, const Pose& a, const Pose& b, int nTimes)
{
    Script script = {{0.0f, base}};
    // With two times, a, b, a and b fall at about 0.22, 0.41, 0.59 and 0.78, which leaves 0.22 at
    // either end for leaving the base and returning to it.
    for (int i = 0; i < 2 * nTimes; ++i)
        script.push_back({0.22f + 0.56f * static_cast<float>(i) / static_cast<float>(2 * nTimes - 1), i % 2 ? b : a});
    script.push_back({1.0f, base});
    return script;
}

float ShareAt(int iTask, float fMs)
{
    // 300 ms of a 1200 ms task is 0.25. The result isn't limited to 1.
    return fMs / static_cast<float>(Motion_GetRow(iTask).iMs);
}

std::vector<Script> Fidgets(const Pose& base)
{
    const Pose glove = base.Left({0.2f, -0.95f, 0.85f}).Look(0, 20), down = base.Look(0, 35);
    // AddOnBase picks entries 0 and 2 by position, so the order matters.
    return {
        Repeat(base, base.Right(RIGHT_HAND_AT_CAP), base.Right({-0.2f, 0.6f, 0.7f, 20}).Look(0, 10), 1),
        Repeat(base, down.RightFoot({-0.45f, 0.6f, -10, 15, 0.05f}), down.RightFoot({-0.45f, -0.4f, -10, 30})),
        Repeat(base, glove.Right({-0.4f, -0.4f, 0.8f}), glove.Right({0.0f, -0.85f, 0.95f})),
        Repeat(base, base.Look(55), base.Look(-50), 1),
        Repeat(base, base.Hands(HAND_ON_HIP).Chest({30}), base.Hands(HAND_ON_HIP).Chest({-30}), 1),
        Repeat(base, down.Hands({0.5f, -1.35f, 0.35f, 40}), down.Hands({0.5f, -1.15f, 0.35f, 40})),
    };
}

std::vector<Script> Cheers()
{
    const Pose coiled = STAND.Hips(2.55f, {0, 15}).Chest({-20, 10}).Right({-0.7f, -1.0f, 0.3f});
    return {
        Repeat(STAND, STAND.Right({-0.7f, 0.3f, 1.0f}), coiled),
        Repeat(STAND, STAND.Hands({0.5f, -0.6f, 1.0f}), STAND.Hands({0.08f, -0.55f, 1.05f}), 3),
        Visit(STAND, STAND.Chest({0, -8}).Right(HAND_OVERHEAD.Opposite()).Look(0, -25)),
        Repeat(STAND, STAND.Hands(HAND_OVERHEAD).Look(0, -20), STAND.Hips(2.6f).Hands({1.1f, 0.9f, 0.4f})),
    };
}

std::vector<Script> Sulks()
{
    const Pose hanging = HANDS_ON_HIPS.Chest({0, 12}).Look(0, 45);
    // Entries 2 and 3 are picked by position in AddOnBase.
    return {
        Repeat(STAND, hanging.Look(18, 45), hanging.Look(-18, 45)),
        Visit(STAND, STAND.Chest({0, -8}).Hands({0.4f, 1.0f, 0.1f, 50}).Look(0, -30)),
        Visit(STAND, HANDS_ON_KNEES.Look(0, 70)),
        Repeat(STAND, hanging.RightFoot({-0.5f, -0.7f, 0, 40}), hanging.RightFoot({-0.5f, 0.9f, 0, -10, 0.25f}), 1),
    };
}

std::vector<Script> Arguments()
{
    const Pose nose = HANDS_ON_HIPS.Hips(2.7f, {0, 10}).Chest({0, 6});
    const Pose jab = nose.Right({-0.3f, -0.1f, 1.6f}), cocked = nose.Right({-0.5f, 0.1f, 0.8f}).Look(0, -8);
    // Starts from HANDS_ON_HIPS rather than `nose`, so he straightens out of the lean to shrug.
    const Pose shrug = HANDS_ON_HIPS.Hands({1.6f, -0.5f, 0.7f}).Look(12, -10);
    return {Through({nose, cocked, jab, cocked, jab, shrug, shrug.Look(-12), nose}),
            Through({nose, shrug, nose.Hands({0.7f, -0.9f, 1.1f}), shrug, nose.Right({-2.0f, -0.4f, 0.6f}).Look(-35),
                     nose})};
}

std::vector<Script> Conversations()
{
    const Pose base = HANDS_ON_HIPS;
    return {Through({base, base.Right({-0.6f, -0.8f, 1.1f}), base.Right({-0.4f, -0.5f, 1.0f}).Look(0, 10),
                     base.Right({-0.9f, -0.9f, 1.0f}), base}),
            Through({base, base.Look(0, 18), base, base.Look(0, 18), base.Look(15, 5), base}), Loiter(ARMS_FOLDED)};
}
