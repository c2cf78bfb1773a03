/*
 * Places officials at their posts, stands them in the pre-game line or sends them walking, drawing
 * the small variations from the play random stream.
 */
#include "field/officials/Posts.h"

#include "base/Random.h"
#include "field/actors/ActorMovement.h"
#include "game/GameFlow.h"

void Official_PlaceAtPost(const OfficialPost& post)
{
    Actor_Place(post.iActor, nullptr, post.vSpot, post.fHeading, post.iIdleTask);
}

void Official_PlaceInLine(const OfficialPost& post, float fFeet)
{
    const float fAlong = fFeet + RANDOM_Range(RANDOM_PLAY, 0.0f, 2.0f);
    const float fAside = -RANDOM_Range(RANDOM_PLAY, 28.0f, 30.0f);
    // The side flag swaps the axes: the line runs along x facing heading 0, or along z facing
    // heading 90.
    if (g_flow.bPreGameSide) {
        Actor_Place(post.iActor, nullptr, {fAlong, 0.0f, fAside}, 0.0f, post.iIdleTask);
    } else {
        Actor_Place(post.iActor, nullptr, {fAside, 0.0f, fAlong}, 90.0f, post.iIdleTask);
    }
}

void Official_SendToPost(const OfficialPost& post, float fJogChance, float fLongestDelay)
{
    const int iTask = RANDOM_Chance(RANDOM_PLAY, fJogChance) ? TASK_JOG : TASK_WALK;
    const float fDelay = RANDOM_Range(RANDOM_PLAY, 0.0f, fLongestDelay);
    Actor_StartTaskToPoint(post.iActor, iTask, post.vSpot.x, post.vSpot.z, MOVE_FACE_HOME, fDelay);
}
