// The actors' animation library: one sequence for each task id, in order, at one frame a millisecond.
#include "datagen/common/DataSet.h"
#include "datagen/common/MotionTable.h"
#include "datagen/formats/AnimLibraryWriter.h"

namespace {

constexpr int MS_PER_POSE = 40;

AnimClip BuildClip(int iTask)
{
    const MotionRow& row = Motion_GetRow(iTask);
    AnimClip clip = {.name = Motion_GetName(iTask), .nFrames = row.iMs, .poses = {}};
    const int nSteps = row.iMs / MS_PER_POSE;
    for (int i = 0; i <= nSteps; ++i) {
        AnimPose pose;
        pose.vRoot = Motion_GetRoot(row, static_cast<float>(i) / static_cast<float>(nSteps));
        clip.poses.push_back(pose);
    }
    return clip;
}

void WriteLibrary()
{
    std::vector<AnimClip> clips;
    for (int iTask = 0; iTask < TASK_COUNT; ++iTask)
        clips.push_back(BuildClip(iTask));
    Data_Write(ANIM_LIBRARY_PATH, AnimLibrary_Write(clips));
}

const DataSet motion("motion", WriteLibrary);

} // namespace
