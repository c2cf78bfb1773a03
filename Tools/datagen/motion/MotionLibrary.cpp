// The actors' animation library: one sequence for each task id, in order, at one frame a millisecond.
#include "datagen/common/DataSet.h"
#include "datagen/common/MotionTable.h"
#include "datagen/formats/Skeleton.h"
#include "datagen/motion/Repertoire.h"

namespace {

constexpr int MS_PER_POSE = 40;
constexpr int MS_PER_QUICK_POSE = 20;

/// Splines are small and can turn a bat, but only keyframes keep exactly to the root's way, which play depends on.
AnimForm FormOf(const MotionRow& row)
{
    return Motion_Travels(row) || row.root.fRise > 0.0f ? ANIM_FORM_KEYFRAMES : ANIM_FORM_SPLINES;
}

AnimClip BuildClip(int iTask, const Script& script)
{
    const MotionRow& row = Motion_GetRow(iTask);
    AnimClip clip = {.name = Motion_GetName(iTask), .nFrames = row.iMs, .poses = {}, .form = FormOf(row)};
    if (script.empty())
        Data_Fail("the animation " + clip.name + " has no poses");
    const bool bQuick = clip.form == ANIM_FORM_SPLINES && row.iMs <= 1000;
    const int nSteps = row.iMs / (bQuick ? MS_PER_QUICK_POSE : MS_PER_POSE);
    for (int i = 0; i <= nSteps; ++i) {
        const float fAt = static_cast<float>(i) / static_cast<float>(nSteps);
        AnimPose pose = Pose_Solve(Script_Sample(script, fAt, row.iKind == TASK_KIND_CYCLE));
        pose.vRoot += Motion_GetRoot(row, fAt) - Vector3{0.0f, STANDING_ROOT_HEIGHT_FT, 0.0f};
        clip.poses.push_back(Skeleton_ToNodeAxes(pose));
    }
    return clip;
}

void WriteLibrary()
{
    Repertoire all;
    for (const auto add : {AddBatting, AddPitching, AddFielding, AddRunning, AddOfficials})
        add(all);
    std::vector<AnimClip> clips;
    for (int iTask = 0; iTask < TASK_COUNT; ++iTask)
        clips.push_back(BuildClip(iTask, all.aScripts[iTask]));
    Data_Write(ANIM_LIBRARY_PATH, AnimLibrary_Write(clips));
}

const DataSet motion("motion", WriteLibrary);

} // namespace
