/*
 * Brings an actor's mesh object into line with his record once per drawn frame: visibility first,
 * then pose, place, scale and, when flagged, appearance. The pose starts from the animation time
 * that play has reached and, in live play, is run ahead by the time since the last drawing. Two
 * arrays indexed by actor carry state between frames: when he was last drawn, and whether his
 * looks have changed. The remaining functions pass the state of a model's animation blend to and
 * from the engine.
 */
#include "presentation/field/ActorModel.h"

#include "base/Timer.h"
#include "base/Tuning.h"
#include "engine/Mesh.h"
#include "engine/MeshAnim.h"
#include "field/actors/Actor.h"
#include "game/GameTime.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "presentation/field/ActorDisplay.h"
#include "presentation/world/PlayerModel.h"

#include <algorithm>
#include <optional>

namespace {

/// After a longer gap between frames the pose isn't run ahead of the game step.
constexpr int MAX_FRAME_GAP_MS = 25;

// Empty until he is first drawn, which makes his first gap zero.
std::optional<int> aiLastDrawnMs[ACTOR_COUNT];
bool abLooksChanged[ACTOR_COUNT] = {};

// The two batters' models are mirrored for a right-hander, those of fielders and umpires for a
// left-hander. Other actors are never mirrored.
bool IsMirrored(int iActor)
{
    const bool bLeftHanded = Actor_Get(iActor).keys.bLeftHanded;
    if (iActor == BATTER || iActor == ON_DECK_BATTER)
        return !bLeftHanded;
    return bLeftHanded && (Actor_IsFielder(iActor) || Actor_IsUmpire(iActor));
}

/// Milliseconds since he was last drawn.
int TakeFrameGap(int iActor)
{
    int iNowMs = 0;
    TIMER_GetMs("SYSTIME", iNowMs);
    const int iGapMs = iNowMs - aiLastDrawnMs[iActor].value_or(iNowMs);
    aiLastDrawnMs[iActor] = iNowMs;
    // A gap of 16 ms is returned as it is; one of 40 ms, or a negative one, counts as 0. The clock
    // has been stored by then, so the next gap is measured from this drawing in either case.
    return iGapMs >= 0 && iGapMs <= MAX_FRAME_GAP_MS ? iGapMs : 0;
}

void PoseModel(int iActor, KelmoMeshObject* pModel, bool bReplaying)
{
    ActorRecord& actor = Actor_Get(iActor);
    const ActorTask& task = Actor_GetTask(actor.iCurrentTask);
    // Taken even when the pose won't be run ahead, so that the stored time stays current through
    // stops and replays.
    const int iGapMs = TakeFrameGap(iActor);
    const bool bRunAhead = !bReplaying && !g_pGame->bNetwork && !g_time.bStopped;
    // Only the drawn pose moves ahead; iAnimTime stays as play left it. A gap of 16 ms at speed 2
    // adds 32.
    const int iAheadMs = bRunAhead ? static_cast<int>(iGapMs * Actor_GetTaskSpeed(actor.iCurrentTask)) : 0;

    const bool bBlending = KR_IsAnimBlending(pModel);
    // A replay leaves a model in the middle of a blend with the animation it has.
    if (!bReplaying || !bBlending) {
        // A replay records where the body was, so its animations must not move it again.
        KR_SetMeshObjectAnim(pModel, Actor_GetAnimLibrary(), task.iAnimation, bReplaying || task.bLoop, task.bGrounded);
        if (bReplaying)
            actor.iAnimLength = Actor_GetTaskLength(actor.iCurrentTask) - 1;
    }
    const int iTimeMs = actor.iAnimTime + (actor.bReversed ? -iAheadMs : iAheadMs);
    // Outside a blend the time is held within the animation: with a length of 500, a time of 510
    // draws 500, and a reversed one that reaches -6 draws 0.
    KR_SetAnimFrame(pModel, bBlending ? iTimeMs : std::max(0, std::min(iTimeMs, actor.iAnimLength)));
}

void PlaceModel(const ActorRecord& actor, KelmoMeshObject* pModel, bool bReplaying)
{
    Vector3 vPlace = bReplaying ? actor.vBodyPosition : actor.vPosition;
    // A leap takes its height from vPosition in a replay as well.
    if (actor.iCurrentTask == TASK_LEAP)
        vPlace.y = actor.vPosition.y;
    Vector3 vGround = {actor.vBodyPosition.x, 0.0f, actor.vBodyPosition.z};
    // This comes after the leap's height and overrides it, so that a man on the mound stands at
    // the mound's height.
    if (GameDay_GetMoundHeight(vGround))
        vPlace.y = vGround.y;
    KR_SetObjectGroundHeight(pModel, vGround.y);
    KR_SetObjectPosition(pModel, vPlace);
    KR_SetObjectOrientation(pModel, MATH_HeadingVector(actor.fHeading), {0.0f, 1.0f, 0.0f});
}

} // namespace

void Actor_UpdateModel(int iActor, bool bReplaying)
{
    ActorRecord& actor = Actor_Get(iActor);
    KelmoMeshObject* pModel = PlayerModel_GetModel(iActor);
    if (!pModel)
        return;
    const ActorDisplay& display = Actor_GetDisplay(iActor);
    // Set before the early return, or the model of an actor who has just become inactive would
    // stay in view.
    KR_SetObjectVisible(pModel, actor.bActive && !display.bHidden && PlayerModel_IsWanted(iActor));
    if (!actor.bActive)
        return;

    PoseModel(iActor, pModel, bReplaying);
    PlaceModel(actor, pModel, bReplaying);
    // Dividing by the life-size scale gives the model a scale of 1 at life size.
    if (g_aTuning[0].bPlayerDistanceScaling == 1 && (iActor <= BASERUNNER3 || iActor == ON_DECK_BATTER))
        KR_SetObjectScale(pModel, display.fDisplayScale / ACTOR_LIFE_SIZE_SCALE);
    if (abLooksChanged[iActor])
        PlayerModel_UpdateAppearance(actor.keys, iActor, IsMirrored(iActor));
    // Cleared only once he has been drawn, so a change made while he is inactive or has no model
    // waits until then.
    abLooksChanged[iActor] = false;
}

void Actor_ChangeModelLooks(int iActor)
{
    abLooksChanged[iActor] = true;
}

// PlayField_Listen hands this to the actors' code as their blend step. With no blend running,
// `iMs` is left untouched.
bool Actor_AdvanceModelBlend(int iActor, int& iMs)
{
    KelmoMeshObject* pModel = PlayerModel_GetModel(iActor);
    if (!KR_IsAnimBlending(pModel))
        return false;
    KR_AdvanceAnimBlend(pModel, iMs);
    return true;
}

int Actor_GetModelBlendSource(int iActor)
{
    return KR_GetAnimBlendSource(PlayerModel_GetModel(iActor));
}

int Actor_GetModelBlendElapsed(int iActor)
{
    return KR_GetAnimBlendElapsed(PlayerModel_GetModel(iActor));
}

int Actor_GetModelBlendParamA(int iActor)
{
    return KR_GetAnimBlendParamA(PlayerModel_GetModel(iActor));
}

int Actor_GetModelBlendParamB(int iActor)
{
    return KR_GetAnimBlendParamB(PlayerModel_GetModel(iActor));
}

void Actor_SetModelBlendActive(int iActor, bool bActive)
{
    KR_SetAnimBlending(PlayerModel_GetModel(iActor), bActive);
}

void Actor_SetModelBlendTimes(int iActor, int iElapsed, int iParamB)
{
    KR_SetAnimBlendTimes(PlayerModel_GetModel(iActor), iElapsed, iParamB);
}
