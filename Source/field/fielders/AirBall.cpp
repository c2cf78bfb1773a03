// The fielders' step while the ball is in the air and may yet be caught.
#include "base/Random.h"
#include "field/ball/BallFlight.h"
#include "field/fielders/FielderCommon.h"
#include "field/park/ParkWalls.h"
#include "game/PlayMoments.h"

#include <algorithm>

namespace {

// While the ball is higher than this, or still rising, the fielders run to the catch point set
// earlier, which may differ from the play point.
constexpr float WIND_READ_HEIGHT_FT = 75.0f;
constexpr float WATCH_DEPTH_FT = 110.0f;
constexpr float WATCH_HEIGHT_FT = 30.0f;
constexpr float WATCH_CHANCE = 0.7f;

// Seconds added to the ball's fall time before the chase is dropped: a fielder who would get there
// later than that no longer keeps the catch alive.
constexpr float COMPUTER_GIVE_UP_SECONDS = 0.5f;
constexpr float PERSON_GIVE_UP_SECONDS = 1.5f;

constexpr float CALL_RANGE_FT = 80.0f;
constexpr float CALL_OFF_RANGE_FT = 50.0f;
constexpr float CALL_MIN_HANG_SECONDS = 0.75f;

constexpr float STANDING_REACH_FT = 6.0f;
constexpr float LEAPING_REACH_FT = 10.0f;
constexpr float DIVE_RANGE_FT = 12.0f;
constexpr float SIDE_DIVE_CHANCE = 0.6f;

// He heads for his own interception point unless the back-up point is at least as far out in both
// x and z, or he is already running within 2 degrees of the ball's own heading. With an
// interception at (200, 150) and a back-up point at (210, 140), z falls short, so only the heading
// test could send him behind.
void AimBackUp(int iFielder)
{
    const Vector3 vBehind = Fielder_GetBackUpPoint();
    Vector3 vTarget = Fielder_FindInterception(iFielder).vPoint;
    const float fOffLine = Fielder_AngleBetween(MATH_Heading(Fielder_Body(iFielder)), MATH_Heading(g_ball.vVelocity));
    if ((vBehind.x >= vTarget.x && vBehind.z >= vTarget.z) || fOffLine < 2.0f) {
        vTarget = vBehind;
    }
    // Small shifts of the target are ignored, so he is not given a new order on every step.
    if (MATH_GroundDistance(vTarget, Fielder_Assignment(iFielder).vPoint) > RETARGET_FT) {
        Fielder_Order(iFielder, vTarget, ASSIGN_BACK_UP);
    }
}

void MaybeWatchPopUp(int iFielder)
{
    const bool bIdle = Task_IsAnyOf(Fielder_Task(iFielder), TASK_FIELDER_IDLE, TASK_FIELDER_READY);
    if (g_fielders.bWatcherChosen || Actor_IsOutfielder(iFielder) || !bIdle ||
        Fielder_Depth(g_ball.vPosition) > WATCH_DEPTH_FT || g_ball.vPosition.y <= WATCH_HEIGHT_FT) {
        return;
    }
    // Set before the draw, so the first fielder in index order who qualifies gets the only chance.
    // If the draw fails, nobody else tries while the flag stays set.
    g_fielders.bWatcherChosen = true;
    if (RANDOM_Chance(RANDOM_PLAY, WATCH_CHANCE)) {
        Fielder_Face(iFielder, g_ball.vPosition);
        Actor_SetTask(iFielder, TASK_WATCH_FLY);
    }
}

// Chasers and supporters are re-sent under the kind they already have, so moving the catch point
// never changes who is chasing.
void FollowCatchPoint()
{
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        const AssignmentKind iKind = Fielder_Kind(i);
        if (iKind == ASSIGN_CHASE || iKind == ASSIGN_SUPPORT) {
            if (Fielder_DistanceTo(i, g_fielders.vCatchPoint) > RETARGET_FT) {
                Fielder_Order(i, g_fielders.vCatchPoint, iKind);
            }
        } else if (iKind == ASSIGN_BACK_UP) {
            AimBackUp(i);
        } else if (iKind == ASSIGN_NONE) {
            MaybeWatchPopUp(i);
        }
    }
}

/// Sends a fielder who is much nearer than the chaser too, and returns the sooner of their times.
float SendSecondChaser(int iChaser)
{
    const Vector3& vCatch = g_fielders.vCatchPoint;
    FielderRanking ranking;
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        // The pitcher is ranked a second slower than he is, so he is sent only when clearly the
        // nearest.
        ranking.Offer(i, {vCatch, Fielder_TimeTo(i, vCatch) + (i == PITCHER ? 1.0f : 0.0f)});
    }
    const float fChaserTime = Fielder_TimeTo(iChaser, vCatch);
    // With the chaser 3.0 seconds away, a man at 2.4 is sent but one at 2.6 is not. The chaser is
    // in the ranking too, but can't beat his own time by half a second.
    if (ranking.best.fTime < fChaserTime - 0.5f && !g_fielders.bSwitched && Fielder_IsFree(iChaser)) {
        Fielder_Order(ranking.best.iFielder, vCatch, ASSIGN_SUPPORT);
    }
    return std::min(ranking.best.fTime, fChaserTime);
}

// The old chaser keeps running to his assigned point, now as support. When a person fields he also
// remains the chaser; otherwise the post is emptied before the loose ball is assigned.
void GiveUpCatch(int iChaser)
{
    g_fielders.iPlayState = FIELDER_PLAY_THROUGH;
    Fielder_Order(iChaser, Fielder_Assignment(iChaser).vPoint, ASSIGN_SUPPORT);
    if (!Fielder_PersonFields()) {
        g_fielders.iChaser = ACTOR_NONE;
    }
    Fielder_AssignLooseBall();
}

void ClearRoomForCatch(int iChaser)
{
    const float fRoom = 2.0f * Fielder_GetCatchRadius();
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        const auto [iKind, vPoint] = Fielder_Assignment(i);
        const bool bSpare =
            iKind == ASSIGN_NONE || iKind == ASSIGN_SUPPORT || iKind == ASSIGN_BACK_UP || iKind == ASSIGN_RETURN;
        // What counts is where the other man is headed, not where he stands. With a catch radius
        // of 3, a destination within 6 feet of the chaser is moved 6 feet along both x and z.
        if (i != iChaser && bSpare && Fielder_DistanceTo(iChaser, vPoint) <= fRoom) {
            Fielder_OrderToPoint(i, vPoint.x + fRoom, vPoint.z + fRoom, ASSIGN_BACK_UP);
        }
    }
}

bool HasCompany(int iChaser)
{
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        if (i != iChaser && Fielder_DistanceTo(i, Fielder_Body(iChaser)) <= CALL_OFF_RANGE_FT) {
            return true;
        }
    }
    return false;
}

int ChooseCampTask(int iChaser)
{
    if (iChaser == PITCHER || !HasCompany(iChaser)) {
        return TASK_AWAIT_HIGH;
    }
    // Drawn before the hang time is looked at, so a short hang uses up a number from the play
    // stream just as a long one does.
    const float fRoll = RANDOM_Uniform(RANDOM_PLAY);
    if (g_ball.fRemainingHangTime < CALL_MIN_HANG_SECONDS || fRoll < 0.33f) {
        return TASK_CAMP_UNDER_FLY;
    }
    return fRoll >= 0.67f ? TASK_AWAIT_HIGH : TASK_CALL_FOR_FLY;
}

void CampUnderBall(int iChaser)
{
    ClearRoomForCatch(iChaser);
    // Too far from the ball he only turns, and no task is set, so the choice of camping task is
    // left to a later step.
    if (Fielder_DistanceTo(iChaser, g_ball.vPosition) > CALL_RANGE_FT) {
        Actor_FaceHomePlate(iChaser);
        return;
    }
    Fielder_Face(iChaser, g_ball.vPosition);
    const int iTask = ChooseCampTask(iChaser);
    if (iTask == TASK_CALL_FOR_FLY) {
        Actor_Shout(iChaser, SHOUT_CALLING_FOR_BALL);
    }
    Actor_SetTask(iChaser, iTask);
}

/// The moment at which the ball goes by a fielder.
struct BallPass {
    float fTime;
    float fHeight;
    float fSideDistance;
};

// Projects the fielder's offset onto the ball's ground path, treating him as standing still. With
// the ball moving 100 feet a second along z and the fielder 30 feet ahead and 5 to the side, it
// passes in 0.3 seconds, 5 feet away. The ground speed must not be zero, and a negative time means
// the ball has already gone by.
BallPass PredictPass(int iFielder, float fGroundSpeed)
{
    const Vector3 vOffset = Fielder_Body(iFielder) - g_ball.vPosition;
    const Vector3& v = g_ball.vVelocity;
    const float fTime = (vOffset.x * v.x + vOffset.z * v.z) / MATH_Square(fGroundSpeed);
    return {fTime, g_ball.vPosition.y + v.y * fTime - 0.5f * GRAVITY * fTime * fTime,
            MATH_Abs(vOffset.x * v.z - vOffset.z * v.x) / fGroundSpeed};
}

bool ShouldLeap(int iChaser, const BallPass& pass)
{
    const float fRadius = Fielder_GetCatchRadius();
    // The time window lets him rise to meet the ball, and a man within two catch radii of the
    // catch point stays on his feet.
    return pass.fSideDistance <= fRadius + 1.0f && pass.fTime >= 0.2f && pass.fTime <= 0.6f &&
           pass.fHeight > STANDING_REACH_FT && pass.fHeight <= LEAPING_REACH_FT &&
           Fielder_DistanceTo(iChaser, g_fielders.vCatchPoint) > 2.0f * fRadius;
}

bool ShouldDive(int iChaser, const BallPass& pass, float fLandingTime)
{
    const float fLate = Fielder_TimeTo(iChaser, g_fielders.vCatchPoint) - fLandingTime;
    const float fDistance = Fielder_GetDistanceToAssignment(iChaser);
    // He dives only when late by less than a second: needing 2.3 seconds for a ball that lands in
    // 1.9 qualifies, needing 3.0 does not.
    return fLate > 0.0f && fLate < 1.0f && pass.fHeight <= STANDING_REACH_FT && iChaser != PITCHER &&
           fDistance > Fielder_GetCatchRadius() && fDistance <= DIVE_RANGE_FT;
}

/// An outfielder or the catcher who is running in may slide for the ball.
int ChooseDive(int iChaser)
{
    const Vector3& vCatch = g_fielders.vCatchPoint;
    const float fHeading = Actor_Get(iChaser).fHeading;
    const bool bRunningIn = Fielder_Task(iChaser) == TASK_FIELDER_RUN && fHeading >= 180.0f && fHeading <= 270.0f;
    // The draw comes after the cheaper tests, so a fielder who fails them takes no number from the
    // play stream.
    if ((Actor_IsOutfielder(iChaser) || iChaser == CATCHER) && bRunningIn &&
        RANDOM_Chance(RANDOM_PLAY, SIDE_DIVE_CHANCE) &&
        Stadium_IsInsideWallsAhead(vCatch.x, 0.0f, vCatch.z, fHeading)) {
        return Fielder_ChooseSideDive();
    }
    return TASK_DIVE;
}

void TryLeapOrDive(int iChaser, float fLandingTime)
{
    const float fGroundSpeed = MATH_GroundLength(g_ball.vVelocity);
    // The zero test protects the divisions in PredictPass, as a ball going straight up or down has
    // no ground path.
    if (Fielder_PersonFields() || !Fielder_IsFree(iChaser) || !Fielder_ReactionElapsed() || fGroundSpeed == 0.0f) {
        return;
    }
    const BallPass pass = PredictPass(iChaser, fGroundSpeed);
    if (ShouldLeap(iChaser, pass)) {
        Fielder_Face(iChaser, g_ball.vPosition);
        Fielder_Leap(iChaser);
    } else if (ShouldDive(iChaser, pass, fLandingTime)) {
        Fielder_DiveToward(iChaser, ChooseDive(iChaser), g_fielders.vCatchPoint);
    }
}

} // namespace

void Fielder_StepAirBall()
{
    // This has to come before FollowCatchPoint, so that orders given in this step already use the
    // new point.
    if (g_ball.vPosition.y < WIND_READ_HEIGHT_FT && g_ball.vVelocity.y < 0.0f) {
        g_fielders.vCatchPoint = g_fielders.vPlayPoint;
    }
    FollowCatchPoint();
    Fielder_SendCutoffMan(g_fielders.iCutoffMan);

    const int iChaser = g_fielders.iChaser;
    if (iChaser == ACTOR_NONE) {
        Fielder_AssignLooseBall();
        return;
    }

    // Being on the spot is no use once the ball has come down, or off the wall.
    const float fBestTime = SendSecondChaser(iChaser);
    const float fLandingTime = Ball_GetFallTime(g_ball.vVelocity.y, g_ball.vPosition.y);
    const float fPatience = Fielder_PersonFields() ? PERSON_GIVE_UP_SECONDS : COMPUTER_GIVE_UP_SECONDS;
    // If the ball lands in 2.0 seconds, computer fielders give up once the best time reaches 2.5,
    // a person's at 3.5.
    if (g_ball.iPhase != BALL_IN_AIR || fBestTime >= fLandingTime + fPatience) {
        GiveUpCatch(iChaser);
        return;
    }

    Fielder_WatchChaser();
    // Stopping a foot inside the catch radius leaves some margin before he settles under the ball.
    if (Fielder_IsStanding(iChaser) && Fielder_IsFree(iChaser) &&
        Fielder_GetDistanceToAssignment(iChaser) <= Fielder_GetCatchRadius() - 1.0f) {
        CampUnderBall(iChaser);
    }
    TryLeapOrDive(iChaser, fLandingTime);
}
