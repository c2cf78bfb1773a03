/*
 * Decides for each actor whether he is drawn and how large, and raises dust puffs when a task
 * starts. Actor_UpdateVisibility works from the camera's place and lens and fills in both fields
 * of his entry in g_actorDisplays; Actor_CullNearCamera goes through the whole array but rewrites
 * only the hidden flag. Actor_UpdateModel later reads the entry, so a decision shows at the next
 * drawing. Dust is looked up by the actor's current task, which must therefore be set before
 * Actor_EmitTaskDust is called.
 */
#include "presentation/field/ActorDisplay.h"

#include "field/actors/Actor.h"
#include "league/PlayerRecord.h"
#include "presentation/camera/Camera.h"
#include "presentation/world/SceneEffects.h"

#include <algorithm>

ActorDisplays g_actorDisplays;

namespace {

/// Apparent distances: what they would be through a lens of this many degrees.
constexpr float REFERENCE_FOV = 70.0f;
constexpr float TOO_CLOSE_FT = 8.0f;
constexpr float LIFE_SIZE_RANGE_FT = 60.0f;
constexpr float MAX_DISPLAY_SCALE = 0.12f;

/// A camera this near a man, below the top of his head, would look out from inside him.
constexpr float AT_THE_LENS_FT = 2.0f;
constexpr float HEAD_TOP_FT = 6.5f;

constexpr float INFIELD_DIRT_FT = 140.0f;

struct DustBurst {
    int iTask;
    float fAngle; ///< From a right-hander's heading.
    float fDistance;
    float fStrength;
    float fDelay;
};

// Several rows may share a task, and each gives a burst of its own after its own delay: a
// TASK_DIVE raises dust at 0, 0.33 and 0.43. A task without a row raises none.
constexpr DustBurst DUST_BURSTS[] = {
    {TASK_HIT_BY_PITCH_LOW, 0.0f, 0.5f, 0.6f, 0.3f},
    {TASK_HIT_BY_PITCH_LOW, 45.0f, 0.5f, 0.6f, 0.5f},
    {TASK_HIT_BY_PITCH_MIDDLE, 0.0f, 0.5f, 0.5f, 0.3f},
    {TASK_HIT_BY_PITCH_HIGH, -15.0f, 1.0f, 0.8f, 0.5f},
    {TASK_HIT_BY_PITCH_HIGH, -30.0f, 1.5f, 0.8f, 0.55f},
    {TASK_HIT_BY_PITCH_HIGH, -45.0f, 2.0f, 0.8f, 0.6f},
    {TASK_HIT_BY_PITCH_HIGH, 135.0f, 1.0f, 0.6f, 0.6f},
    {TASK_DIG_IN_HARD, -90.0f, 0.8f, 1.0f, 0.35f},
    {TASK_DIG_IN_LIGHT, -90.0f, 0.8f, 0.4f, 0.35f},
    {TASK_SIDE_DIVE_A, 0.0f, 7.0f, 1.2f, 0.35f},
    {TASK_THROW_PIVOT_JUMP, -15.0f, 0.3f, 0.6f, 0.1f},
    {TASK_THROW_PIVOT_JUMP, 0.0f, 1.2f, 0.7f, 0.5f},
    {TASK_THROW_PIVOT_JUMP, -5.0f, 1.6f, 0.7f, 0.6f},
    {TASK_DIVE, 0.0f, 0.5f, 0.5f, 0.0f},
    {TASK_DIVE, -4.0f, 7.0f, 1.3f, 0.33f},
    {TASK_DIVE, 4.0f, 9.0f, 1.1f, 0.43f},
    {TASK_COLLISION_BOWLED_OVER, 180.0f, 1.5f, 1.4f, 0.35f},
    {TASK_RUNNER_STOP, 0.0f, 5.5f, 0.9f, 0.5f},
    {TASK_RUNNER_TURN_BACK, 0.0f, 0.3f, 0.8f, 0.1f},
    {TASK_RUNNER_TURN_BACK, 15.0f, 0.8f, 0.9f, 0.3f},
    {TASK_RUNNER_TURN_BACK, -15.0f, 1.2f, 0.9f, 0.45f},
    {TASK_RUNNER_TURN_BACK, 10.0f, 0.8f, 0.6f, 0.9f},
    {TASK_RUNNER_TURN_BACK, -10.0f, 0.3f, 0.5f, 1.2f},
    {TASK_DIVE_BACK, 0.0f, 4.0f, 1.2f, 0.2f},
    {TASK_SLIDE_HEAD_FIRST, 0.0f, 5.0f, 1.8f, 0.2f},
    {TASK_SLIDE_FEET_FIRST, 0.0f, 4.5f, 1.8f, 0.2f},
    {TASK_RUNNER_BOWL_OVER, 0.0f, 1.0f, 1.2f, 0.2f},
    {TASK_RUNNER_BOWL_OVER, 25.0f, 2.0f, 1.2f, 0.35f},
    {TASK_RUNNER_BOWL_OVER, -25.0f, 2.0f, 1.2f, 0.35f},
    {TASK_RUNNER_BOWL_OVER, 60.0f, 2.5f, 0.9f, 0.5f},
    {TASK_RUNNER_BOWL_OVER, -60.0f, 2.5f, 0.9f, 0.5f},
};

bool IsBehindPlate(int iActor)
{
    return iActor == CATCHER || iActor == UMPIRE_HP;
}

float ApparentDistance(const Vector3& vPoint)
{
    // A narrow lens brings things closer: a man 100 ft away through a 35 degree lens counts as 50
    // ft away.
    return MATH_Distance(vPoint, Camera_GetPosition()) * Camera_GetFov() / REFERENCE_FOV;
}

/// Somebody who walks into a fixed shot, or whom a moving one passes through, is left out of the picture.
bool StandsAtTheLens(const ActorRecord& actor)
{
    const Vector3& vCamera = Camera_GetPosition();
    // The ground distance ignores height, so without the head test a camera high above a man would
    // hide him too.
    return vCamera.y < actor.vBodyPosition.y + HEAD_TOP_FT &&
           MATH_GroundDistance(vCamera, actor.vBodyPosition) < AT_THE_LENS_FT;
}

/// Far players are drawn larger than life, so that they can still be made out.
float DisplayScale(float fDistance)
{
    // At 100 ft the growth is (40 * 0.25 + 60) / 60 = 1.167, which gives a scale of about 0.105.
    // The cap takes over at about 140 ft.
    if (fDistance <= LIFE_SIZE_RANGE_FT)
        return ACTOR_LIFE_SIZE_SCALE;
    const float fGrowth = ((fDistance - LIFE_SIZE_RANGE_FT) * 0.25f + LIFE_SIZE_RANGE_FT) / LIFE_SIZE_RANGE_FT;
    return std::min(fGrowth * 0.090009f, MAX_DISPLAY_SCALE);
}

} // namespace

void Actor_EmitTaskDust(int iActor)
{
    const ActorRecord& actor = Actor_Get(iActor);
    const Vector3& vBody = actor.vBodyPosition;
    // Only the actors up to BASERUNNER3 who have a player record raise dust, and only while both
    // ground coordinates are below the limit.
    if (iActor > BASERUNNER3 || !actor.pPlayer || vBody.x >= INFIELD_DIRT_FT || vBody.z >= INFIELD_DIRT_FT)
        return;
    // 0 up to a weight of 150, 0.5 at 225 and 1 from 300 up.
    const float fWeight = std::clamp((actor.pPlayer->iWeight - 150.0f) / 150.0f, 0.0f, 1.0f);
    // Whole steps of speed only: a speed of 10 gives 9 * 2 / 9 = 2, and 5.5 counts as 4 * 2 / 9.
    const float fPace = std::trunc(actor.pPlayer->fSpeed - 1.0f) * 2.0f / 9.0f;
    for (const DustBurst& burst : DUST_BURSTS) {
        if (burst.iTask != actor.iCurrentTask)
            continue;
        // The angle is mirrored for a left-hander: with a heading of 350, a burst at 45 goes to 35
        // for a right-hander and to 305 for a left-hander.
        const float fHeading =
            MATH_WrapAngle360(actor.fHeading + (actor.keys.bLeftHanded ? -burst.fAngle : burst.fAngle));
        // A slide spreads its dust by the runner's speed, other tasks by the strength of the
        // burst.
        const float fSpread = Task_IsSlide(burst.iTask) ? 0.7f + 0.2f * fPace : 0.35f * burst.fStrength;
        // At least one puff. A strength of 1.8 at half weight gives 1 + int(1.8 * 3) = 6.
        const int nPuffs = 1 + static_cast<int>(burst.fStrength * (2.0f + 2.0f * fWeight));
        Scene_EmitParticles(vBody, fHeading, burst.fDistance, fSpread, nPuffs, 2.0f * fWeight * burst.fStrength,
                            burst.fDelay);
    }
}

ActorDisplay& Actor_GetDisplay(int iActor)
{
    return g_actorDisplays[iActor];
}

void Actor_ResetDisplays()
{
    g_actorDisplays = {};
}

void Actor_UpdateVisibility(int iActor)
{
    const ActorRecord& actor = Actor_Get(iActor);
    ActorDisplay& display = Actor_GetDisplay(iActor);
    display.bHidden = !actor.bActive;
    if (display.bHidden)
        return;
    const float fDistance = ApparentDistance(actor.vPosition);
    // A hidden actor keeps the scale he last had, since only the other branch sets it.
    if ((IsBehindPlate(iActor) && fDistance < TOO_CLOSE_FT) || StandsAtTheLens(actor))
        display.bHidden = true;
    else
        display.fDisplayScale = DisplayScale(fDistance);
}

void Actor_CullNearCamera()
{
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor) {
        const ActorRecord& actor = Actor_Get(iActor);
        // Inactive actors may come out as not hidden here; Actor_UpdateModel tests bActive itself
        // before it shows a model.
        Actor_GetDisplay(iActor).bHidden =
            (IsBehindPlate(iActor) && ApparentDistance(actor.vBodyPosition) < TOO_CLOSE_FT) || StandsAtTheLens(actor);
    }
}
