// Leaving the field after a half inning, and the winners' gathering after the game.
#include "base/Random.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/park/Stadium.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"

namespace {

constexpr float SLOW_TO_JOG_FT = 50.0f;
constexpr float SLOW_TO_WALK_FT = 20.0f;
constexpr float GATHER_SPOT_RANGE_FT = 30.0f;
constexpr float HUDDLE_RADIUS_FT = 6.0f;
constexpr float TOSS_RELEASE_SECONDS = 1.0f;

/// A draw below the first runs, one below the second jogs, and the rest walk.
struct Eagerness {
    float fRun;
    float fJog;
};

Eagerness EagernessOf(int iActor)
{
    // The special posts are tested before Actor_IsFielder because the first match decides; placed
    // after it, they could get its values instead of their own.
    if (iActor == PITCHER)
        return {0.07f, 0.4f};
    if (iActor == CATCHER)
        return {0.1f, 0.8f};
    if (Actor_IsOutfielder(iActor))
        return {0.3f, 0.95f};
    if (Actor_IsFielder(iActor))
        return {0.12f, 0.88f};
    if (Actor_IsRunner(iActor))
        return {0.2f, 0.67f};
    return {0.0f, Actor_IsCoach(iActor) ? 0.5f : 0.0f};
}

int ChooseGait(int iActor, float fRoll)
{
    const Eagerness eagerness = EagernessOf(iActor);
    // The limits are cumulative: for a catcher a roll of 0.05 runs, 0.5 jogs and 0.8 already
    // walks, since both comparisons are strict.
    return fRoll < eagerness.fRun ? TASK_FIELDER_RUN : fRoll < eagerness.fJog ? TASK_JOG : TASK_WALK;
}

void LeaveField(int iActor, int iTask, const Vector3& vSpot)
{
    Actor_StartTaskToPoint(iActor, iTask, vSpot.x, vSpot.z, MOVE_LEAVE_FIELD);
}

/// True, and his wait is cleared, when it has run out or when he has none and is just standing about.
bool TakeTurnToMove(ActorRecord& actor, bool bStandingAbout)
{
    // A change time of exactly 0 means that no wait is set, and then only a man standing about may
    // go. With a wait set for 12.5 he is refused at 12.4 and let go at 12.5, whatever he is doing.
    // Clearing it afterwards keeps a man already on his way from being started again each step.
    if (actor.fIdleChangeTime == 0.0f ? !bStandingAbout : g_time.fNow < actor.fIdleChangeTime)
        return false;
    actor.fIdleChangeTime = 0.0f;
    return true;
}

void SlowDownNearDugout(int iActor, const Vector3& vSpot)
{
    const ActorRecord& actor = Actor_Get(iActor);
    const float fDistance = MATH_GroundDistance(actor.vBodyPosition, vSpot);
    // One step slows him by one gait at most. A runner already 15 feet away is first put to a jog,
    // and only once he jogs does the 20-foot test make him walk.
    if (actor.iCurrentTask == TASK_JOG && fDistance < SLOW_TO_WALK_FT)
        LeaveField(iActor, TASK_WALK, vSpot);
    else if (actor.iCurrentTask == TASK_FIELDER_RUN && fDistance < SLOW_TO_JOG_FT)
        LeaveField(iActor, TASK_JOG, vSpot);
}

void JoinGathering(int iActor, float fRoll)
{
    const float fX = g_actors.fGatherX + RANDOM_Range(RANDOM_PLAY, -HUDDLE_RADIUS_FT, HUDDLE_RADIUS_FT);
    const float fZ = g_actors.fGatherZ + RANDOM_Range(RANDOM_PLAY, -HUDDLE_RADIUS_FT, HUDDLE_RADIUS_FT);
    Actor_StartTaskToPoint(iActor, fRoll < 0.5f ? TASK_FIELDER_RUN : TASK_JOG, fX, fZ, MOVE_KEEP_FACING);
    // The new wait brings him back here when it runs out, so while the gathering lasts he keeps
    // choosing fresh points in the square around the spot.
    Actor_Get(iActor).fIdleChangeTime = g_time.fNow + RANDOM_Range(RANDOM_PLAY, 0.6f, 1.2f);
}

bool HasBallToToss(int iActor)
{
    const bool bTosses = iActor == FIRST_BASEMAN || (iActor == CATCHER && g_pGame->iStrikes >= 3);
    return bTosses && g_ball.iHolder == iActor && g_ball.iPhase == BALL_HELD;
}

/// He leaves the ball at the mound for the other side's pitcher.
void TossBallToMound(int iActor, const Vector3& vSpot)
{
    ActorRecord& actor = Actor_Get(iActor);
    const float fWayOut = MATH_Heading(vSpot - actor.vBodyPosition);
    // Headings strictly between 45 and 225 count as one side, and a left-hander mirrors the
    // choice. Heading 90 gives a right-hander the A task and a left-hander the one after it, so
    // the two must stay adjacent in the enum.
    const bool bFirstWay = (fWayOut > 45.0f && fWayOut < 225.0f) != actor.keys.bLeftHanded;
    const int iTask = (iActor == CATCHER ? TASK_CATCHER_TOSS_A : TASK_FIRST_BASEMAN_TOSS_A) + (bFirstWay ? 0 : 1);
    g_ball.iTossTask = iTask;
    // UpdateTossToMound in Ball.cpp runs this down and then lets the ball go, using iTossTask to
    // find the release point.
    g_ball.fTossCountdown = TOSS_RELEASE_SECONDS;
    Actor_SetTask(iActor, iTask);

    // A toss is stepped like a move, and would otherwise jump to the target of his last one.
    actor.vMoveTarget = actor.vPosition;
    actor.fArrivalTime = g_time.fNow;
    actor.iMoveParameter = MOVE_KEEP_FACING;
}

void SendFielder(int iActor, const Vector3& vSpot)
{
    ActorRecord& actor = Actor_Get(iActor);
    if (!g_actors.bGathering)
        SlowDownNearDugout(iActor, vSpot);

    const bool bTossing = Task_IsToss(actor.iCurrentTask);
    const bool bStandingAbout = Task_IsAnyOf(actor.iCurrentTask, TASK_FIELDER_IDLE, TASK_FIELDER_RELAXED);
    // Without a wait, a tosser may leave only once bHold is set. His task is read after the
    // slowdown above, which may have changed it.
    if (!TakeTurnToMove(actor, bStandingAbout || (bTossing && actor.bHold)))
        return;
    const float fRoll = RANDOM_Uniform(RANDOM_PLAY);
    // bTossing is tested before HasBallToToss because starting a toss does not take the ball from
    // him; the other order could start it twice.
    if (g_actors.bGathering)
        JoinGathering(iActor, fRoll);
    else if (bTossing)
        LeaveField(iActor, TASK_JOG, vSpot);
    else if (HasBallToToss(iActor))
        TossBallToMound(iActor, vSpot);
    else
        LeaveField(iActor, ChooseGait(iActor, fRoll), vSpot);
}

void SendBattingSideActor(int iActor, const Vector3& vSpot)
{
    ActorRecord& actor = Actor_Get(iActor);
    if (!TakeTurnToMove(actor, actor.iCurrentTask == TASK_RUNNER_IDLE))
        return;
    // Someone already on his way keeps his gait and is only pointed at the dugout.
    if (Task_IsAnyOf(actor.iCurrentTask, TASK_RUNNER_RUN, TASK_JOG, TASK_WALK))
        LeaveField(iActor, actor.iCurrentTask, vSpot);
    else
        LeaveField(iActor, ChooseGait(iActor, RANDOM_Uniform(RANDOM_PLAY)), vSpot);
}

} // namespace

void Actor_ResetTurnsAndGatherSpot()
{
    for (ActorRecord& actor : g_actors.aRecords)
        actor.turn = {};
    g_actors.fGatherX = MOUND_CENTER.x + RANDOM_Range(RANDOM_PLAY, -GATHER_SPOT_RANGE_FT, GATHER_SPOT_RANGE_FT);
    g_actors.fGatherZ = MOUND_CENTER.z + RANDOM_Range(RANDOM_PLAY, -GATHER_SPOT_RANGE_FT, GATHER_SPOT_RANGE_FT);
}

void Actor_ResetIdleDelays()
{
    for (int iActor = PITCHER; iActor <= ON_DECK_BATTER; ++iActor) {
        if (Actor_IsUmpire(iActor))
            continue;
        const float fWait =
            Actor_IsFielder(iActor) ? RANDOM_Range(RANDOM_PLAY, 0.75f, 1.5f) : RANDOM_Range(RANDOM_PLAY, 1.5f, 2.5f);
        Actor_Get(iActor).fIdleChangeTime = g_time.fNow + fWait;
    }
    // SendFielder reads this flag, so it must be settled here before the fielders are sent off.
    g_actors.bGathering =
        g_pGame->iOuts >= 3 && g_pGame->iMode == GAME_MODE_NORMAL && !g_flow.bRainShortened && Game_IsOver();
}

void Actor_SendFieldersToSpots()
{
    // The side in the field is 1 - iSideAtBat, and the actor's number picks his spot directly.
    for (int iActor = PITCHER; iActor <= RIGHT_FIELDER; ++iActor) {
        if (Actor_Get(iActor).bActive)
            SendFielder(iActor, g_stadium.avDugoutSpots[1 - g_pGame->iSideAtBat][iActor]);
    }
    int iSpot = 0;
    for (int iActor = BATTER; iActor <= ON_DECK_BATTER; ++iActor) {
        // iSpot rises only for those who are sent, so they fill the first spots without gaps.
        if (Actor_Get(iActor).bActive && !Actor_IsUmpire(iActor))
            SendBattingSideActor(iActor, g_stadium.avDugoutSpots[g_pGame->iSideAtBat][iSpot++]);
    }
}

void Actor_SendUmpiresToSpots()
{
    int iSpot = 0;
    for (int iActor = UMPIRE_HP; iActor <= UMPIRE_3B; ++iActor) {
        if (Actor_Get(iActor).bActive)
            LeaveField(iActor, TASK_WALK, g_stadium.avDugoutSpots[g_pGame->iSideAtBat][iSpot++]);
    }
}
