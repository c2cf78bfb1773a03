/*
 * Turns the pad into runs, leaps, dives and throws for the chaser. Until the ball has been held,
 * Defense_SteerHumanFielder does this; afterwards Defense_ControlHumanHolder moves him, handles a
 * throw, then a run with the ball, and last keeps up a chase of a runner. Both share
 * Defense_MoveHumanFielder. What must outlast a step is kept in g_humanFielding: throws pressed
 * during a catch, the run in progress, and whether a direction was held in the step before. That
 * last flag is written at the end of the holder's step because the move at its start needs the old
 * value.
 */
#include "field/fielders/HumanFielding.h"

#include "base/Random.h"
#include "field/ball/FieldMarkers.h"
#include "field/ball/Throws.h"
#include "field/fielders/FielderCommon.h"
#include "field/fielders/ThrowDecision.h"
#include "field/park/ParkWalls.h"
#include "field/runners/Runner.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/Pads.h"
#include "game/PlayMoments.h"
#include "game/StepInputs.h"
#include "league/GameRecord.h"

#include <algorithm>

HumanFieldingState g_humanFielding;

namespace {

// Steering gives a new target this far ahead in each step, so he keeps running as long as a
// direction is held and stops soon after it is let go.
constexpr float STEER_AHEAD_FT = 5.0f;
constexpr float HEADLONG_DIVE_CHANCE = 0.2f;
constexpr int HOME = 0;

/// Degrees from the way the camera looks, by PadDirection.
constexpr float PAD_HEADINGS[PAD_DIR_COUNT] = {45, 0, 315, 90, 0, 270, 135, 180, 225};

// clang-format off
constexpr PadBases PAD_BASES[PAD_DIR_COUNT] = {
    {BASE_THIRD, true, BASE_SECOND}, {BASE_SECOND}, {BASE_SECOND, true, BASE_FIRST},
    {BASE_THIRD},                    {},            {BASE_FIRST},
    {HOME, true, BASE_THIRD},        {HOME},        {HOME, true, BASE_FIRST},
};
// clang-format on

constexpr struct {
    GameAction iAction;
    int iBase;
} BASE_BUTTONS[] = {{ACTION_THROW_FIRST, BASE_FIRST},
                    {ACTION_THROW_SECOND, BASE_SECOND},
                    {ACTION_THROW_THIRD, BASE_THIRD},
                    {ACTION_THROW_HOME, HOME}};

// The fielding side's setting picks between one button for each base and a single throw button
// combined with a direction.
bool UsesBaseButtons()
{
    return g_pGame->pFielding->bAltThrowingControls != 0;
}

void RunTo(int iFielder, const Vector3& vPoint)
{
    Actor_StartTaskToPoint(iFielder, TASK_FIELDER_RUN, vPoint.x, vPoint.z, MOVE_KEEP_FACING);
}

int ChooseDive(int iFielder)
{
    // A bounced ball settles the choice without a random draw; before the bounce, one dive in five
    // is headlong whatever his heading.
    if (g_ball.bBounced || RANDOM_Chance(RANDOM_PLAY, HEADLONG_DIVE_CHANCE)) {
        return TASK_DIVE;
    }
    const float fHeading = Actor_Get(iFielder).fHeading;
    // The window is centred on 225 degrees, the way back to the plate for a fielder who stands out
    // along heading 45.
    const bool bComingIn = fHeading >= 200.0f && fHeading <= 250.0f;
    return bComingIn || iFielder == CATCHER ? Fielder_ChooseSideDive() : TASK_DIVE;
}

// ---- Throwing

constexpr std::uint32_t ActionBit(GameAction iAction)
{
    // An action must be numbered below 32 to have a bit in this mask.
    return 1u << iAction;
}

/// The throw actions of his control style that are pressed now.
std::uint32_t ReadThrowActions()
{
    if (!UsesBaseButtons()) {
        return Input_IsActionPressed(ACTION_THROW) ? ActionBit(ACTION_THROW) : 0;
    }
    std::uint32_t iActions = 0;
    for (const auto& button : BASE_BUTTONS) {
        iActions |= Input_IsActionPressed(button.iAction) ? ActionBit(button.iAction) : 0;
    }
    return iActions;
}

// Lists the tasks in which a throw press is stored instead of acted on, because he can't throw
// until the move is over. A new catching task has to be added here for early presses to count
// during it.
bool IsFinishingCatch(int iTask)
{
    return Task_IsStretchCatch(iTask) || Task_IsLeap(iTask) ||
           Task_InRange(iTask, TASK_SIDE_DIVE_A_GET_UP, TASK_RUNNING_CATCH_HIGH) ||
           Task_IsAnyOf(iTask, TASK_CATCH_LOW, TASK_CATCH_MIDDLE, TASK_CATCH_HIGH, TASK_CATCH_AT_BASE,
                        TASK_SIDE_DIVE_B_GET_UP, TASK_TAG_RUNNER, TASK_TAG_AT_BASE, TASK_WALL_CATCH,
                        TASK_CATCH_AND_CROW_HOP);
}

void BufferThrow(PadDirection iDirection)
{
    // A later press replaces an earlier one together with its direction, while a step without a
    // press leaves the stored one as it is.
    if (const std::uint32_t iActions = ReadThrowActions()) {
        g_humanFielding.iBufferedActions = iActions;
        g_humanFielding.iBufferedDirection = iDirection;
    }
}

void RunToBase(int iHolder, int iBase)
{
    const Vector3& vBase = BaseTable[iBase];
    // No run starts while he is busy or already at the base, and the throw state is then left as
    // it was. `iBase` indexes BaseTable, so callers first sort out the -1 that an idle pad gives.
    if (!Fielder_IsFree(iHolder) || Fielder_IsAtPoint(iHolder, vBase)) {
        return;
    }
    RunTo(iHolder, vBase);
    g_humanFielding.iThrowState = HUMAN_THROW_RUN_TO_BASE;
    Moments_Raise({.iKind = MOMENT_FIELDER_RUNS_TO_BASE,
                   .iActor = iHolder,
                   .iBase = iBase,
                   .fValue = Fielder_TimeTo(iHolder, vBase)});
    Game_SetPostPlayDelay(POST_PLAY_SHORT);
}

void ThrowOrRun(int iHolder, const PadBases& bases)
{
    // Tries the preferred base, then the other base of a diagonal. If neither throw can be made he
    // carries the ball himself, to the preferred base only.
    if (Fielder_BallToBase(bases.iBase, THROW_DIRECT) ||
        (bases.bAmbiguous && Fielder_BallToBase(bases.iSecondBase, THROW_DIRECT))) {
        g_humanFielding.iThrowState = HUMAN_THROW_NONE;
    } else {
        RunToBase(iHolder, bases.iBase);
    }
}

void ThrowByButton(int iHolder, std::uint32_t iActions)
{
    // One throw is made even if several bits are set, and the table's order decides: first and
    // home pressed together go to first.
    for (const auto& button : BASE_BUTTONS) {
        if (iActions & ActionBit(button.iAction)) {
            ThrowOrRun(iHolder, {button.iBase});
            return;
        }
    }
    // Reached only without a base button. The relay press is read live and is not part of the
    // buffer, so one made during a catch is lost.
    if (Input_IsActionPressed(ACTION_THROW_RELAY)) {
        Fielder_ThrowToRelayMan();
    }
}

void ThrowByDirection(int iHolder, PadDirection iDirection)
{
    // A direction held now beats the one stored with the buffered press. The stored value may be
    // -1, for which Defense_PadToBase gives no base, and the throw then goes to the relay man or
    // to an automatic base.
    const PadBases bases =
        Defense_PadToBase(iDirection != PAD_DIR_NONE ? iDirection : g_humanFielding.iBufferedDirection);
    if (bases.iBase >= 0) {
        ThrowOrRun(iHolder, bases);
    } else if (!Fielder_ThrowToRelayMan()) {
        ThrowOrRun(iHolder, {Defense_ChooseAutoBase(iHolder)});
    }
}

void ControlThrow(int iHolder, PadDirection iDirection)
{
    if (IsFinishingCatch(Fielder_Task(iHolder))) {
        BufferThrow(iDirection);
        return;
    }
    // Leaving here keeps the buffer, so the press waits until he is able to act.
    if (!Fielder_CanHolderAct(iHolder)) {
        return;
    }
    const std::uint32_t iPressed = ReadThrowActions();
    const std::uint32_t iActions = iPressed ? iPressed : g_humanFielding.iBufferedActions;
    // With base buttons this is called even when no action is set, because the relay button is
    // looked at inside.
    if (UsesBaseButtons()) {
        ThrowByButton(iHolder, iActions);
    } else if (iActions) {
        ThrowByDirection(iHolder, iDirection);
    }
    // The buffer is spent whether or not a throw came of it; otherwise an old press could set off
    // a throw much later.
    Defense_ClearThrowButtons();
}

// ---- Running with the ball

/// His actor, or -1.
int FindRunnerNear(const Vector3& vPoint)
{
    int iNearest = ACTOR_NONE;
    for (const RunnerRecord& runner : g_runners.aRecords) {
        // The first active runner is taken without measuring, and an equal distance doesn't
        // replace him. ACTOR_NONE is left when no runner is active.
        if (runner.bActive && (iNearest == ACTOR_NONE ||
                               Fielder_DistanceTo(runner.iActor, vPoint) < Fielder_DistanceTo(iNearest, vPoint))) {
            iNearest = runner.iActor;
        }
    }
    return iNearest;
}

void ControlRun(int iHolder, PadDirection iDirection)
{
    // Is -1 when no direction is held. The run then goes to the base nearest the holder, and a
    // chase picks the runner nearest the holder instead of the one nearest a base.
    const int iPadBase = Defense_PadToBase(iDirection).iBase;
    if (Input_IsActionPressed(UsesBaseButtons() ? ACTION_RUN_TO_BASE_ALT : ACTION_RUN_TO_BASE)) {
        RunToBase(iHolder, iPadBase >= 0 ? iPadBase : Fielder_GetNearestBase(iHolder));
    }
    if (Input_IsActionPressed(UsesBaseButtons() ? ACTION_CHASE_RUNNER_ALT : ACTION_CHASE_RUNNER)) {
        g_humanFielding.iChasedActor = FindRunnerNear(iPadBase >= 0 ? BaseTable[iPadBase] : Fielder_Body(iHolder));
        g_humanFielding.iThrowState = HUMAN_THROW_CHASE_RUNNER;
        Game_SetPostPlayDelay(POST_PLAY_SHORT);
    }
}

void KeepChasingRunner(int iHolder)
{
    const int iActor = g_humanFielding.iChasedActor;
    // The chase ends when the runner is no longer active or the ball has left the hand. Runner
    // records are numbered from the batter's actor, hence the subtraction, which needs the runner
    // test before it.
    if (!Actor_IsRunner(iActor) || !Runner_Get(iActor - BATTER).bActive || !Fielder_HasBallInHand()) {
        g_humanFielding.iThrowState = HUMAN_THROW_NONE;
    } else if (Fielder_IsFree(iHolder)) {
        // Aims again at the runner's present position in each free step, as the target keeps
        // moving.
        RunTo(iHolder, Actor_Get(iActor).vBodyPosition);
    }
}

/// True when a runner is running from `iBehind` bases short of this one toward it.
bool IsRunnerMakingFor(int iBase, int iBehind)
{
    // Bases are 0 to 3 here, but a runner heading home has BASE_HOME as his next base. With
    // `iBehind` 1 he is coming from the base before; with 0 his last base is this one, so he is
    // going back to it.
    const int iNext = iBase == HOME ? BASE_HOME : iBase;
    return std::ranges::any_of(g_runners.aRecords, [=](const RunnerRecord& runner) {
        return runner.bActive && runner.iAction == RUNNER_ADVANCE && runner.iNextBase == iNext &&
               runner.iBase == iNext - iBehind;
    });
}

} // namespace

void Defense_MoveHumanFielder(int iFielder, int iPad)
{
    if (g_ball.bDetached || !Fielder_IsFree(iFielder)) {
        return;
    }
    const StepInputs& inputs = Game_GetStepInputs();
    const PadDirection iDirection = inputs.HeldDirection(iPad);
    if (g_ball.bHeldThisPlay && g_humanFielding.iThrowState != HUMAN_THROW_NONE) {
        // A run ordered by button goes on until a direction is newly pressed. One still held from
        // the step before doesn't count, or the direction that chose the base would cancel the run
        // at once.
        if (iDirection == PAD_DIR_NONE || g_humanFielding.bDirectionHeld) {
            return;
        }
        g_humanFielding.iThrowState = HUMAN_THROW_NONE;
    }

    const ActorRecord& actor = Actor_Get(iFielder);
    if (iDirection != PAD_DIR_NONE) {
        // Adds the camera's heading, so 315 on the pad with a view heading of 90 makes 405,
        // wrapped to 45.
        const float fHeading = MATH_WrapAngle360(PAD_HEADINGS[iDirection] + inputs.fViewHeading);
        const Vector3 vForward = MATH_HeadingVector(fHeading);
        const Vector3 vNext = actor.vPosition + vForward * (Actor_GetRunSpeed(iFielder) * g_time.fStep);
        // Tests the spot one step ahead. If the wall is in the way, no run is ordered and he drops
        // to the ready task below, as though the pad had been released.
        if (Stadium_IsInsideWallsAhead(vNext.x, 0.0f, vNext.z, fHeading)) {
            RunTo(iFielder, actor.vPosition + vForward * STEER_AHEAD_FT);
            return;
        }
    }
    if (actor.iCurrentTask == TASK_FIELDER_RUN) {
        Fielder_SetReadyTask(iFielder);
    }
}

void Defense_SteerHumanFielder(int iPad)
{
    const int iChaser = Fielder_GetChaser();
    if (iChaser == ACTOR_NONE || !Fielder_IsSwitchAllowed()) {
        return;
    }
    Defense_MoveHumanFielder(iChaser, iPad);

    // Read after the move, so a run that has just begun still allows a dive.
    const int iTask = Fielder_Task(iChaser);
    if (Task_IsStanding(iTask) || Task_IsAnyOf(iTask, TASK_FIELDER_RUN, TASK_FIELDER_GET_SET)) {
        // A leap needs the pad centred and a dive needs a direction, though the dive goes the way
        // he is facing, not the way the pad points.
        if (Input_GetPadDirection(iPad) == PAD_DIR_NONE) {
            if (Input_IsActionPressed(ACTION_LEAP)) {
                Fielder_Leap(iChaser);
            }
        } else if (Input_IsActionPressed(ACTION_DIVE)) {
            const Vector3 vAhead = MATH_HeadingVector(Actor_Get(iChaser).fHeading) * STEER_AHEAD_FT;
            Fielder_DiveToward(iChaser, ChooseDive(iChaser), Fielder_Body(iChaser) + vAhead);
        }
    }
    if (Input_IsActionPressed(ACTION_SWITCH_FIELDER)) {
        Fielder_SwitchToNearest();
    }
}

void Defense_ControlHumanHolder(int iPad)
{
    const int iHolder = Fielder_GetChaser();
    if (iHolder == ACTOR_NONE) {
        return;
    }
    const PadDirection iDirection = Input_GetPadDirection(iPad);
    Defense_MoveHumanFielder(iHolder, iPad);

    if (Fielder_HasBallInHand()) {
        // The computer's own orders don't move him, so this keeps the others from leaving his old place to him.
        const bool bToBase = g_humanFielding.iThrowState == HUMAN_THROW_RUN_TO_BASE;
        // For a run to a base, his assigned point is where he is going; in other cases it is where
        // he stands.
        Fielder_Assignment(iHolder).vPoint = bToBase ? Actor_Get(iHolder).vMoveTarget : Fielder_Body(iHolder);
        ControlThrow(iHolder, iDirection);
    }
    // Asked again because the throw just handled may have sent the ball away or left him busy.
    if (Fielder_HasBallInHand() && Fielder_IsFree(iHolder)) {
        ControlRun(iHolder, iDirection);
    }
    if (g_ball.iPhase == BALL_FIELDING && g_ball.bThrowActive && Fielder_GetCutOffTarget() != ACTOR_NONE &&
        ReadThrowActions()) {
        // While a throw is on its way and has a cut-off target, a throw press means cutting it
        // off.
        g_fielders.cutOff.bCutItOff = true;
    }
    // Comes after the run controls, so a chase ordered in this step starts without waiting for the
    // next.
    if (g_humanFielding.iThrowState == HUMAN_THROW_CHASE_RUNNER) {
        KeepChasingRunner(iHolder);
    }
    g_humanFielding.bDirectionHeld = iDirection != PAD_DIR_NONE;
}

PadBases Defense_PadToBase(int iDirection)
{
    // Takes a plain int so that the -1 of an empty buffer can be passed in and gives no base.
    if (iDirection < 0 || iDirection >= PAD_DIR_COUNT) {
        return {};
    }
    const PadBases& bases = PAD_BASES[iDirection];
    if (!bases.bAmbiguous) {
        return bases;
    }
    // A runner going on to a base matters more than one going back to it.
    for (const int iBehind : {1, 0}) {
        // Both bases are tried for an advancing runner before either is tried for a returning one.
        // On the second-and-first diagonal, a runner going on to first beats one going back to
        // second, and the pair comes back swapped.
        if (IsRunnerMakingFor(bases.iBase, iBehind)) {
            return bases;
        }
        if (IsRunnerMakingFor(bases.iSecondBase, iBehind)) {
            return {bases.iSecondBase, true, bases.iBase};
        }
    }
    return bases;
}

int Defense_ChooseAutoBase(int iHolder)
{
    if (g_ball.bBallHit) {
        return BASE_FIRST;
    }
    int iGoingBackTo = -1;
    int iStrandedBefore = -1;
    for (int i = RUNNER_COUNT - 1; i >= 0; --i) {
        const RunnerRecord& runner = Runner_Get(i);
        // A runner standing on a base is no reason to throw, so only those between bases are
        // looked at.
        if (!runner.bActive || Actor_GetBaseAt(runner.iActor) != 0) {
            continue;
        }
        // The remainder turns the base after third into 0, which is home in this numbering.
        const int iNext = (runner.iBase + 1) % BASE_HOME;
        // A runner really going forward ends the search. As records are read from the last down,
        // the highest-numbered one wins.
        if (runner.iAction == RUNNER_ADVANCE && runner.iTargetBase > runner.iBase) {
            return iNext;
        }
        if (runner.iAction == RUNNER_ADVANCE && iGoingBackTo < 0) {
            iGoingBackTo = runner.iBase % BASE_HOME;
        }
        // Keeps the first runner found off base as a fallback, used only if nobody is advancing or
        // going back.
        if (iStrandedBefore < 0) {
            iStrandedBefore = iNext;
        }
    }
    if (iGoingBackTo >= 0) {
        return iGoingBackTo;
    }
    return iStrandedBefore >= 0 ? iStrandedBefore : Fielder_GetNearestBase(iHolder);
}

bool Fielder_SwitchToNearest()
{
    if (!Fielder_PersonFields() || g_ball.bHeldThisPlay) {
        return false;
    }
    const int iOld = Fielder_GetChaser();
    // A ball in the air is judged by its landing marker, since the nearest man to the ball itself
    // may be far from where it comes down.
    const Vector3 vBall = g_ball.iPhase == BALL_IN_AIR ? Cursor_GetPoint(MARKER_LANDING) : g_ball.vPosition;
    FielderRanking ranking;
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        if (i != iOld) {
            // Distance takes the place of time; nothing else differs between the offers, so the
            // nearest man ranks best.
            ranking.Offer(i, {.fTime = Fielder_DistanceTo(i, vBall)});
        }
    }
    Fielder_SendChaser(ranking.best.iFielder, vBall);
    if (iOld != ACTOR_NONE) {
        // The former chaser keeps his point but becomes a supporter, so that he is aimed as a
        // helper from now on.
        Fielder_Order(iOld, Fielder_Assignment(iOld).vPoint, ASSIGN_SUPPORT);
    }
    g_fielders.bSwitched = true;
    return true;
}

void Defense_ClearThrowButtons()
{
    g_humanFielding.iBufferedActions = 0;
    g_humanFielding.iBufferedDirection = -1;
}

void Fielder_EndChase()
{
    g_humanFielding.iThrowState = HUMAN_THROW_NONE;
}
