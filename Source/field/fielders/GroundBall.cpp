// The fielders' step while the ball is on the ground, or sure to come down.
#include "field/fielders/FielderCommon.h"
#include "field/park/ParkWalls.h"

namespace {

// For a wild throw the chaser aims this far ahead of the ball along its velocity: at 40 ft/s, that
// is 10 ft in front of it.
constexpr float WILD_THROW_LEAD_SECONDS = 0.25f;
constexpr float SHORT_OF_FENCE_FT = 3.0f;
constexpr float UNDER_THE_BALL_FT = 5.0f;
constexpr float YIELD_RANGE_FT = 25.0f;
constexpr float BALL_GONE_BY_FT = 20.0f;

constexpr float INFIELDER_MAX_DEPTH_FT = 160.0f;
constexpr float PITCHER_MAX_DEPTH_FT = 100.0f;

constexpr float AWAIT_RANGE_FT = 10.0f;
constexpr float WAIST_HEIGHT_FT = 2.5f;

constexpr float DIVE_MIN_BALL_SPEED = 35.0f;
constexpr float DIVE_SECONDS = 0.477f;
constexpr float DIVE_RANGE_FT = 16.5f;

/// The base that a fielder goes back to when he leaves the ball to an outfielder; 0 none.
constexpr int OWN_BASE[FIELDER_COUNT] = {0, BASE_HOME, BASE_FIRST, BASE_SECOND, BASE_THIRD};

/// True when his run has ended short of the ball, as after a bobble.
bool HasStoppedShort(int iFielder, const Vector3& vPoint)
{
    // Being beyond his catch radius is not enough: he must also have no run requested and nothing
    // queued, so a fielder still on his way, or about to start, is not ordered again.
    const ActorRecord& actor = Actor_Get(iFielder);
    return actor.iRequestedTask != TASK_FIELDER_RUN && !actor.bQueued &&
           Fielder_DistanceTo(iFielder, vPoint) > Fielder_GetCatchRadius();
}

// Picks where the chaser really runs, which may differ from his interception point. An outfielder
// who can't cut the ball off goes to the fence on the landing heading instead, 3 ft short of it:
// with the fence at 330 ft he is sent to 327 ft. The shared catch point moves only once the ball
// has bounced.
Vector3 ChooseChasePoint(int iChaser, const Interception& way)
{
    if (Actor_IsOutfielder(iChaser) && !way.bCan) {
        const float fLine = MATH_Heading(g_ball.vLanding);
        return MATH_HeadingVector(fLine) * (Stadium_GetFenceDistance(fLine) - SHORT_OF_FENCE_FT);
    }
    if (g_ball.bBounced) {
        g_fielders.vCatchPoint = way.vPoint;
        return way.vPoint;
    }
    // Measures, along the ball's heading, how far the interception falls short of the catch point.
    // With the catch point at 200 ft and the interception at 190 ft on the same line, the result
    // is 10, more than 5, so while the ball is in the air he goes to the catch point rather than
    // stand beneath its path.
    const float fShort =
        MATH_Dot(g_fielders.vCatchPoint - way.vPoint, MATH_HeadingVector(MATH_Heading(g_ball.vVelocity)));
    return g_ball.iPhase == BALL_IN_AIR && fShort > UNDER_THE_BALL_FT ? g_fielders.vCatchPoint : way.vPoint;
}

void AimChaser(int iChaser, const Interception& way)
{
    // This case leaves before the cutoff man is sent, and gives a new order in each step, because
    // the aim moves with the ball.
    if (g_ball.bWildThrow) {
        Fielder_Order(iChaser, g_ball.vPosition + g_ball.vVelocity * WILD_THROW_LEAD_SECONDS, ASSIGN_CHASE);
        return;
    }
    // A new order is given only when the interception has left the square around his assigned
    // point, or when he has stopped short. Otherwise small changes in the estimate would keep
    // restarting his run.
    if (!Fielder_InSquare(way.vPoint, Fielder_Assignment(iChaser).vPoint, RETARGET_FT) ||
        HasStoppedShort(iChaser, way.vPoint)) {
        Fielder_Order(iChaser, ChooseChasePoint(iChaser, way), ASSIGN_CHASE);
    }
    Fielder_SendCutoffMan(g_fielders.iCutoffMan);
}

/// The ball has gone by him: a middle infielder goes out for the relay, anybody else stops.
void DropOutOfChase(int iFielder)
{
    // Each middle infielder gives way if the other is already the cutoff man, so the two don't
    // both go out for the same relay.
    const bool bRelays = (iFielder == SHORTSTOP && g_fielders.iCutoffMan != SECOND_BASEMAN) ||
                         (iFielder == SECOND_BASEMAN && g_fielders.iCutoffMan != SHORTSTOP);
    if (bRelays) {
        Fielder_SendCutoffMan(iFielder);
    } else {
        Fielder_Hold(iFielder);
    }
    // Runs last, when his new role is settled, because his leaving the chase changes who is left
    // for the bases.
    Fielder_CoverBases();
}

void AimHelper(int iFielder, bool bChaserCan)
{
    // These are copies, so the tests below still see the assignment he had on entry.
    const auto [iKind, vOldPoint] = Fielder_Assignment(iFielder);
    const Interception way = Fielder_FindInterception(iFielder);
    if (g_ball.bWildThrow) {
        Fielder_Order(iFielder, way.vPoint, ASSIGN_SUPPORT);
        return;
    }

    // Compares distances from home plate, not the gap between the two: with the ball 130 ft out
    // and the fielder 105 ft out this is 25, past the 20 ft limit.
    const float fBehindBall = MATH_GroundLength(g_ball.vPosition) - MATH_GroundLength(Fielder_Body(iFielder));
    if (iKind == ASSIGN_SUPPORT && !way.bCan && bChaserCan && fBehindBall > BALL_GONE_BY_FT) {
        DropOutOfChase(iFielder);
    } else if (!Fielder_InSquare(way.vPoint, vOldPoint, RETARGET_FT)) {
        const Vector3& vCatch = g_fielders.vCatchPoint;
        // Before the bounce, a point nearer the plate than the catch point on either axis, by more
        // than the retarget margin, is replaced by the catch point. His kind of assignment is
        // passed on, so a back-up stays a back-up.
        const bool bPastLanding = way.vPoint.x >= vCatch.x - RETARGET_FT && way.vPoint.z >= vCatch.z - RETARGET_FT;
        Fielder_Order(iFielder, g_ball.bBounced || bPastLanding ? way.vPoint : vCatch, iKind);
    }
}

void AimOthers(int iChaser, bool bChaserCan)
{
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        const auto [iKind, vPoint] = Fielder_Assignment(i);
        if (i == iChaser) {
            continue;
        }
        // Applies to any kind of assignment: a fielder within 25 ft of his point stops when the
        // chaser can already reach that point. Only supporters and back-ups are aimed anew; the
        // others keep the orders they have.
        if (Fielder_GetDistanceToAssignment(i) <= YIELD_RANGE_FT &&
            Fielder_DistanceTo(iChaser, vPoint) <= Fielder_GetCatchRadius()) {
            Fielder_Hold(i);
        } else if (iKind == ASSIGN_SUPPORT || iKind == ASSIGN_BACK_UP) {
            AimHelper(i, bChaserCan);
        }
    }
}

/// True when an outfielder has taken over a ball that got through the infield.
bool HandOverToOutfielder(int iChaser, const Interception& way)
{
    // The pitcher gives the ball up sooner than the other infielders, at 100 ft of ball depth
    // instead of 160.
    const float fMaxDepth = iChaser == PITCHER ? PITCHER_MAX_DEPTH_FT : INFIELDER_MAX_DEPTH_FT;
    if (Actor_IsOutfielder(iChaser) || way.bCan || Fielder_Depth(g_ball.vPosition) <= fMaxDepth) {
        return false;
    }
    const FielderChoice best = Fielder_RankInterceptions(LEFT_FIELDER, RIGHT_FIELDER).best;
    // The infielder can't reach the ball here, so an outfielder who can wins outright; if none
    // can, the one who would be less late than the infielder takes it.
    if (!Fielder_IsBetterWay(best, way)) {
        return false;
    }

    Fielder_TakeOverChase(best.iFielder);
    Fielder_Order(best.iFielder, best.vPoint, ASSIGN_CHASE);
    if (g_fielders.iCutoffMan == ACTOR_NONE) {
        g_fielders.vCatchPoint = best.vPoint;
        Fielder_HelpOutfieldChaser();
        // The cutoff man is read again because the call above may have named this same infielder,
        // who must then keep that job. Fielders with a zero in OWN_BASE, such as those past its
        // five listed values, get no base to return to.
        if (iChaser != g_fielders.iCutoffMan && OWN_BASE[iChaser] != 0) {
            Fielder_Order(iChaser, Fielder_GetBaseCoverSpot(OWN_BASE[iChaser]), ASSIGN_COVER_BASE);
        }
    }
    return true;
}

void LeaveBaseToChaser(int iChaser)
{
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        // The designated cover fielder is left alone even if the chaser is standing on his spot.
        if (Fielder_Kind(i) == ASSIGN_COVER_BASE && i != g_fielders.iCoverFielder &&
            Fielder_IsAtPoint(iChaser, Fielder_Assignment(i).vPoint)) {
            Fielder_Hold(i);
        }
    }
}

void AwaitGrounder(int iChaser)
{
    // He takes his stance only after his run has brought him within catch radius of his point, so
    // a chaser still moving is not stopped early.
    if (!Fielder_IsStanding(iChaser) || Fielder_GetDistanceToAssignment(iChaser) > Fielder_GetCatchRadius()) {
        return;
    }
    Actor_FaceHomePlate(iChaser);
    if (Fielder_DistanceTo(iChaser, g_ball.vPosition) <= AWAIT_RANGE_FT && Fielder_IsFree(iChaser)) {
        Fielder_Face(iChaser, g_ball.vPosition);
        // A ball exactly 2.5 ft high counts as waist high; one at 1 ft gets the low stance.
        Actor_SetTask(iChaser, g_ball.vPosition.y >= WAIST_HEIGHT_FT ? TASK_AWAIT_MIDDLE : TASK_AWAIT_LOW);
    }
}

/// An infielder dives for a hard-hit ball that he can't get in front of.
void Fielder_TryLeapForLiner(int iChaser)
{
    if (!Fielder_IsFree(iChaser) || !Fielder_ReactionElapsed() ||
        MATH_GroundLength(g_ball.vVelocity) <= DIVE_MIN_BALL_SPEED) {
        return;
    }
    const bool bRunning = Fielder_Task(iChaser) == TASK_FIELDER_RUN;
    // Both positions are carried forward by the length of the dive at constant speed: a 40 ft/s
    // ball moves about 19 ft. The fielder's own velocity counts only if he is running.
    const Vector3 vBall = g_ball.vPosition + g_ball.vVelocity * DIVE_SECONDS;
    const Vector3 vChaser = Fielder_Body(iChaser) + Actor_Get(iChaser).vVelocity * (bRunning ? DIVE_SECONDS : 0.0f);
    const float fGap = MATH_GroundDistance(vBall, vChaser);
    // He dives only if the ball would miss his normal reach yet pass within 16.5 ft, and only if
    // it will then be at least as far from the plate as he is, so he doesn't throw himself at a
    // ball still short of him.
    if (fGap > Fielder_GetCatchRadius() && fGap < DIVE_RANGE_FT &&
        MATH_GroundLength(vBall) >= MATH_GroundLength(vChaser)) {
        Fielder_DiveToward(iChaser, TASK_DIVE, vBall);
    }
}

} // namespace

// Runs one step in a fixed order: make sure there is a chaser, aim him, aim the others around him,
// then see whether an outfielder should take over. Stances and dives come last because they depend
// on who the chaser is by then.
void Fielder_StepGroundBall()
{
    if (g_fielders.iChaser == ACTOR_NONE) {
        Fielder_AssignLooseBall();
    }
    int iChaser = g_fielders.iChaser;
    const Interception way = Fielder_FindInterception(iChaser);
    AimChaser(iChaser, way);
    AimOthers(iChaser, way.bCan);
    if (HandOverToOutfielder(iChaser, way)) {
        // The local index must follow the handover, or the rest of the step would act on the old
        // chaser. `way` still belongs to the infielder, but the dive test below excludes
        // outfielders.
        iChaser = g_fielders.iChaser;
    }
    Fielder_WatchChaser();
    LeaveBaseToChaser(iChaser);
    if (g_ball.bWildThrow) {
        return;
    }

    AwaitGrounder(iChaser);
    // The dive is left to the person when he is fielding, since he has a button for it.
    if (!way.bCan && iChaser != PITCHER && !Actor_IsOutfielder(iChaser) && !Fielder_PersonFields()) {
        Fielder_TryLeapForLiner(iChaser);
    }
}
