/*
 * Stages the two scenes that interrupt play, the argument and the mound visit, by moving actors at
 * once and giving them tasks. An argument goes through g_argument: a roll decides whether one is
 * due, arming records the pair, starting places them and marks the scene as under way, and
 * clearing ends that mark. The at-bat state to resume is kept in the same struct, with -1 for
 * none. A mound visit needs no such state; it requests its own substate and gathers the people.
 */
#include "field/officials/StagedScenes.h"

#include "field/ball/PitchFlight.h"
#include "field/fielders/Defense.h"
#include "field/officials/Umpire.h"
#include "field/runners/RunnerShared.h"
#include "game/GameFlow.h"
#include "game/Manager.h"
#include "game/PlayMoments.h"

ArgumentState g_argument;

namespace {

constexpr float ARGUMENT_STANDOFF_FT = 3.0f;
constexpr int WARM_UP_STEPS_PER_VISIT = 3;

struct MoundSpot {
    int iActor;
    float fX;
    float fZ;
};

constexpr MoundSpot CATCHER_MOUND_SPOT = {CATCHER, 40.0f, 40.0f};
constexpr MoundSpot INFIELD_MOUND_SPOTS[] = {{FIRST_BASEMAN, 40.0f, 52.0f},
                                             {SECOND_BASEMAN, 45.0f, 49.0f},
                                             {THIRD_BASEMAN, 49.0f, 45.0f},
                                             {SHORTSTOP, 52.0f, 40.0f}};
constexpr Vector3 MANAGER_MOUND_SPOT = {40.0f, 0.0f, 35.0f};

void KeepReturnState()
{
    g_argument.iReturnState = g_pGame->state.iState;
    g_argument.iReturnSubstate = g_pGame->state.iSubstate;
}

void NoteSceneBegins()
{
    Moments_Raise({.iKind = MOMENT_STAGED_SCENE_BEGINS});
}

/// Puts an actor somewhere at once, and drops the move that he may be waiting to start.
void Stand(int iActor, const Vector3& vPoint, float fHeading)
{
    ActorRecord& actor = Actor_Get(iActor);
    actor.vPosition = actor.vBodyPosition = vPoint;
    actor.fHeading = MATH_WrapAngle360(fHeading);
    actor.bQueued = false;
    actor.turn.bActive = false;
}

void ClearPlayersAway()
{
    // The range takes in fielders, batter and runners. Each backs away along his own heading by 10
    // feet plus a small random number of whole feet, which leaves the base free for the two who
    // argue.
    for (int iActor = PITCHER; iActor <= BASERUNNER3; ++iActor) {
        const ActorRecord& actor = Actor_Get(iActor);
        const float fFeet = 10.0f + static_cast<float>(RANDOM_Index(RANDOM_PLAY, 5));
        Actor_SetTask(iActor, Actor_IsFielder(iActor) ? TASK_FIELDER_IDLE : TASK_RUNNER_IDLE);
        Stand(iActor, actor.vPosition - MATH_HeadingVector(actor.fHeading) * fFeet, actor.fHeading);
    }
}

void StartQuarrel(int iUmpire, int iArguer)
{
    // The batter counts as a runner elsewhere but argues here with the same tasks as the
    // infielders. An outfielder matches neither branch and keeps the idle task that
    // ClearPlayersAway gave him.
    if (iArguer != BATTER && Actor_IsRunner(iArguer)) {
        Actor_SetTask(iArguer, TASK_RUNNER_ARGUE);
    } else if (!Actor_IsOutfielder(iArguer)) {
        Actor_SetTask(iArguer, Runner_PickTask(TASK_ARGUE_A, TASK_ARGUE_B));
    }
    Actor_SetTask(iUmpire, iUmpire == UMPIRE_HP ? Runner_PickTask(TASK_PLATE_UMPIRE_ARGUE_A, TASK_PLATE_UMPIRE_ARGUE_B)
                                                : TASK_UMPIRE_ARGUE);
    // A recovery left over from his last call would otherwise come due during the scene and put
    // him back to idling.
    g_umpires.aRecords[iUmpire - UMPIRE_HP].bRecoveryPending = false;
}

void JoinMoundVisit(const MoundSpot& spot)
{
    const Vector3 vSpot{spot.fX, Actor_Get(spot.iActor).vPosition.y, spot.fZ};
    Stand(spot.iActor, vSpot, MATH_Heading(MOUND_CENTER - vSpot));
    Actor_SetTask(spot.iActor, Runner_PickTask(TASK_MOUND_LISTEN_FIRST, TASK_MOUND_LISTEN_LAST));
}

} // namespace

bool Umpire_RollForArgument(bool bCloseCall)
{
    // The random number is drawn only for a close call, so routine plays leave the random stream
    // untouched.
    if (bCloseCall && RANDOM_Chance(RANDOM_PLAY, Runner_GetTuning().fArgueOnClosePlayPct)) {
        KeepReturnState();
        return true;
    }
    // Forgetting the state makes Umpire_GetArgumentReturnState answer false until another is kept.
    g_argument.iReturnState = g_argument.iReturnSubstate = -1;
    return false;
}

void Umpire_ArmArgument(int iUmpire, int iArguer)
{
    g_argument.bArmed = true;
    g_argument.iArmedUmpire = iUmpire;
    g_argument.iArmedArguer = iArguer;
}

bool Umpire_CheckArgueOnPitch(bool bClassify)
{
    if (bClassify) {
        Ball_ClassifyPitchLocation();
    }
    return Umpire_RollForArgument(true);
}

void Umpire_StartArgument(int iUmpire, int iArguer)
{
    // Kept ahead of the request, so that the state to resume can't be the special state itself.
    // This replaces whatever the earlier roll had kept.
    KeepReturnState();
    Game_RequestState(ATBAT_SPECIAL, SPECIAL_ARGUMENT);
    Umpire_PlaceAtPlate();
    Defense_PlaceCatcher(-3.5f, -7.0f);
    // Has to come before the pair are stood at the base, because it would push the arguer away
    // again.
    ClearPlayersAway();
    Actor_Get(iUmpire).bActive = true;
    Actor_Get(iArguer).bActive = true;

    const Vector3& vBase = BaseTable[iUmpire - UMPIRE_HP];
    const float fHeading = MATH_Heading(vBase - Actor_Get(iUmpire).vPosition);
    const Vector3 vStandoff = MATH_HeadingVector(fHeading) * ARGUMENT_STANDOFF_FT;
    // The umpire stops 3 feet short of the base and the arguer stands 3 feet beyond it, 6 feet
    // apart. With a heading of 200 the arguer gets 380, which Stand wraps to 20, so they face each
    // other.
    Stand(iUmpire, vBase - vStandoff, fHeading);
    Stand(iArguer, vBase + vStandoff, fHeading + 180.0f);
    Moments_Raise({.iKind = MOMENT_ARGUMENT_BEGINS, .iActor = iUmpire, .iSecondValue = iArguer, .fValue = fHeading});
    StartQuarrel(iUmpire, iArguer);

    NoteSceneBegins();
    g_argument.bArmed = false;
    g_argument.bUnderWay = true;
    g_argument.iArguer = iArguer;
}

bool Umpire_GetArgumentReturnState(int* piState, int* piSubstate)
{
    // The two outputs are left unwritten when nothing is kept.
    if (g_argument.iReturnState < 0) {
        return false;
    }
    *piState = g_argument.iReturnState;
    *piSubstate = g_argument.iReturnSubstate;
    return true;
}

int Umpire_GetArguerSide()
{
    if (!g_argument.bUnderWay) {
        return -1;
    }
    // Fielders belong to the side that isn't batting, hence 1 minus the side at bat.
    return Actor_IsFielder(g_argument.iArguer) ? 1 - g_pGame->iSideAtBat : g_pGame->iSideAtBat;
}

void Umpire_ClearArgument()
{
    g_argument.bUnderWay = false;
    g_argument.iArguer = ACTOR_NONE;
}

void Scene_StartMoundVisit()
{
    Game_RequestState(ATBAT_SPECIAL, SPECIAL_PITCHING_CHANGE);
    ++g_flow.nMoundVisits;
    Moments_Raise({.iKind = MOMENT_MOUND_VISIT_BEGINS});
    NoteSceneBegins();
    Scene_StageMoundVisit();
    // A visit also buys the bullpen time: its warm-up advances by three steps at once.
    for (int iStep = 0; iStep < WARM_UP_STEPS_PER_VISIT; ++iStep) {
        Bullpen_StepWarmUp(g_pGame);
    }
}

void Scene_StageMoundVisit()
{
    Actor_SetTask(PITCHER, Runner_PickTask(TASK_PITCHER_MOUND_VISIT_FIRST, TASK_PITCHER_MOUND_VISIT_LAST));
    JoinMoundVisit(CATCHER_MOUND_SPOT);
    // One roll decides whether infielders come at all, then each rolls for himself, so a given
    // infielder joins in 0.5 x 0.75, or 37.5%, of visits.
    if (RANDOM_Chance(RANDOM_PLAY, 0.5f)) {
        for (const MoundSpot& spot : INFIELD_MOUND_SPOTS) {
            if (RANDOM_Chance(RANDOM_PLAY, 0.75f)) {
                JoinMoundVisit(spot);
            }
        }
    }
    Actor_Place(MANAGER, nullptr, MANAGER_MOUND_SPOT, 30.0f,
                Runner_PickTask(TASK_MANAGER_TALK_FIRST, TASK_MANAGER_TALK_LAST));
}
