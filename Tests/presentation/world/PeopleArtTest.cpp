// The generated people: their motion as the engine samples it, and their uniforms as the game loads them.
#include "datagen/common/MotionTable.h"
#include "datagen/formats/Skeleton.h"
#include "engine/Animation.h"
#include "presentation/GfxOptions.h"
#include "presentation/world/Glue.h"
#include "presentation/world/JerseyLettering.h"
#include "presentation/world/PlayerModel.h"

#include <gtest/gtest.h>

namespace {

// Checks the generated motions by their numbers and the uniforms by loading them. FigureAt samples
// a task at one moment and chains the node turns from the root outward, with Turned doing each
// rotation; the tests hold the resulting joints and bat against limits. The motion tests call
// Actor_InitAll before they sample, while the uniform test needs the app and a world instead.
Vector3 Turned(const Quaternion& q, const Vector3& v)
{
    Quaternion result;
    MATH_MultiplyQuaternions(result, q, {v.x, v.y, v.z, 0.0f});
    MATH_MultiplyQuaternions(result, result, {-q.x, -q.y, -q.z, q.w});
    return {result.x, result.y, result.z};
}

/// In model space, over the root.
struct Figure {
    std::array<Vector3, ANIM_NODE_COUNT> avJoints;
    Vector3 vBat;
};

Figure FigureAt(int iTask, int iMs)
{
    Figure figure{};
    Quaternion aTurns[ANIM_NODE_COUNT], prop;
    EXPECT_TRUE(Anim_Sample(Actor_GetAnimLibrary()->data, Actor_GetTask(iTask).iAnimation, iMs, &figure.avJoints[0],
                            aTurns, &prop));
    // Drops the root's travel along z, so a runner's progress in that direction does not count as
    // joint movement.
    figure.avJoints[0].z = 0.0f;
    // A parent must have a lower index than its children: when a node is reached, its parent's
    // joint and turn have to be in model space already.
    for (int iNode = 1; iNode < ANIM_NODE_COUNT; ++iNode) {
        const int iParent = SKELETON_PARENTS[iNode];
        figure.avJoints[iNode] =
            figure.avJoints[iParent] + Turned(aTurns[iParent], Skeleton_PointInNode(SKELETON_JOINTS[iNode], iParent));
        MATH_MultiplyQuaternions(aTurns[iNode], aTurns[iParent], aTurns[iNode]);
    }
    // A direction of length one, not a place. The hand's turn is in model space only once the loop
    // is done.
    figure.vBat = Turned(aTurns[NODE_RIGHT_HAND], Turned(prop, {0, 1, 0}));
    return figure;
}

TEST(PeopleArt, NobodySinksIntoTheGroundOrJerks)
{
    constexpr int STEP_MS = 10;
    constexpr float FASTEST_FT_PER_STEP = 1.1f; // 75 mph: the hand in a snap throw.
    ASSERT_TRUE(Actor_InitAll());
    for (int iTask = 0; iTask < TASK_COUNT; ++iTask) {
        const MotionRow& row = Motion_GetRow(iTask);
        // A cycle starts from its last millisecond, so the seam is checked too: a row of 800 ms
        // compares 799 with 0. Other tasks start from their own first moment, which makes their
        // first step zero.
        Figure last = FigureAt(iTask, row.iKind == TASK_KIND_CYCLE ? row.iMs - 1 : 0);
        float fLowest = 1.0f, fLongestStep = 0.0f;
        for (int iMs = 0; iMs < row.iMs; iMs += STEP_MS) {
            const Figure figure = FigureAt(iTask, iMs);
            for (int iNode = 0; iNode < ANIM_NODE_COUNT; ++iNode) {
                fLowest = std::min(fLowest, figure.avJoints[iNode].y);
                fLongestStep = std::max(fLongestStep, MATH_Distance(figure.avJoints[iNode], last.avJoints[iNode]));
            }
            last = figure;
        }
        EXPECT_GT(fLowest, -0.1f) << Motion_GetName(iTask);
        EXPECT_LT(fLongestStep, FASTEST_FT_PER_STEP) << Motion_GetName(iTask);
    }
}

TEST(PeopleArt, TheHandIsOutInFrontAtReleaseAndTheBatCrossesThePlateInTime)
{
    ASSERT_TRUE(Actor_InitAll());
    for (const auto& [iTask, iMs] : {std::pair{TASK_WINDUP_FIRST, 1400},
                                     {TASK_STRETCH_PITCH_FIRST, 1000},
                                     {TASK_THROW, 333},
                                     {TASK_THROW_CROW_HOP, 800}}) {
        const Figure figure = FigureAt(iTask, iMs);
        const Vector3 vFromHead = figure.avJoints[NODE_RIGHT_HAND] - figure.avJoints[NODE_HEAD];
        EXPECT_TRUE(vFromHead.y > 0.0f && vFromHead.z > 0.0f) << Motion_GetName(iTask);
    }
    for (int iTask = TASK_SWING_FIRST; iTask <= TASK_SWING_LAST; ++iTask) {
        // With a unit direction, 0.8 keeps the bat within about 37 degrees of the axis and 0.7
        // within about 46. It has 133 ms to sweep from +x through +z to -x.
        EXPECT_GT(FigureAt(iTask, 100).vBat.x, 0.8f) << "toward the catcher";
        EXPECT_GT(FigureAt(iTask, 167).vBat.z, 0.7f) << "across the plate";
        EXPECT_LT(FigureAt(iTask, 233).vBat.x, -0.8f) << "toward the pitcher";
    }
}

TEST(PeopleArt, EveryClubHasBothUniformsAndTheirLettering)
{
    g_gfxOptions.bDirect3D = 0;
    ASSERT_TRUE(GLUE_InitApp());
    for (int iTeam = 0; iTeam < 32; ++iTeam) {
        ASSERT_TRUE(GLUE_InitGameWorld());
        for (const int iKind : {UNIFORM_HOME, UNIFORM_ROAD}) {
            // A failed load is reported and the loop goes on, so one run lists every missing font
            // and part.
            EXPECT_TRUE(PlayerModel_LoadJerseyFont(iKind, iTeam)) << iTeam;
            for (const char* pszPart : {"shoe01", "pant10", "cpant12", "jers20", "cjers22", "sleev30", "csleev32",
                                        "collar40", "arm50", "helm71", "cap72", "hand80"})
                EXPECT_TRUE(PlayerModel_LoadTexture(pszPart, PlayerModel_GetTeamArtNumber(iTeam), iKind))
                    << iTeam << pszPart;
        }
        GLUE_ExitGameWorld();
    }
}

} // namespace
