// Where a fielder can cut off a ball on the ground.
#include "field/ball/BallFlight.h"
#include "field/fielders/FielderCommon.h"
#include "field/park/ParkWalls.h"
#include "game/GameTime.h"

#include <algorithm>
#include <array>

namespace {

constexpr float SLOW_BALL_SPEED = 20.0f;
constexpr float BEYOND_WALL_FT = 10.0f;
constexpr float HEAD_START_SECONDS = 0.1f;
constexpr float INFIELDER_MAX_RUN_SECONDS = 5.0f;
constexpr float OUTFIELDER_MAX_RUN_SECONDS = 10.0f;

/// The straight line that the ball will roll along.
struct BallLine {
    Vector3 vOrigin;
    Vector3 vDirection;
};

bool IsSimpleChase()
{
    const Vector3& v = g_ball.vVelocity;
    // Adds up the parts instead of taking the true length, so it reads high: (12, 0, 9) moves at
    // 15 ft/s but gives 21, and is not treated as slow.
    return g_ball.bWildThrow || g_fielders.bSimpleChase ||
           MATH_Abs(v.x) + MATH_Abs(v.y) + MATH_Abs(v.z) < SLOW_BALL_SPEED;
}

Vector3 OnGround(const Vector3& v)
{
    return {v.x, 0.0f, v.z};
}

BallLine GetBallLine()
{
    // After a bounce the line starts at the ball and follows its velocity; before it, the line
    // starts at the landing point and uses the curve-limit heading.
    Vector3 vDirection =
        MATH_HeadingVector(g_ball.bBounced ? MATH_Heading(g_ball.vVelocity) : g_ball.fCurveLimitHeading);
    for (float* pfPart : {&vDirection.x, &vDirection.z}) {
        // Tiny parts become exactly zero because the crossings test their divisor against zero; a
        // leftover of 0.0001 would get through and give an enormous distance.
        if (MATH_Abs(*pfPart) < 0.001f) {
            *pfPart = 0.0f;
        }
    }
    return {OnGround(g_ball.bBounced ? g_ball.vPosition : g_ball.vLanding), vDirection};
}

/// Where he meets the line by running parallel to either foul line, or along either diagonal. A run that is parallel
/// to the ball's own line meets it far outside the park.
std::array<Vector3, 4> GetCrossings(const BallLine& line, const Vector3& vFielder)
{
    const float s = line.vDirection.x;
    const float c = line.vDirection.z;
    const Vector3 d = vFielder - line.vOrigin;
    // Divides the fielder's offset by how fast the line covers it. From origin (0, 0, 0) with
    // direction (0.6, 0, 0.8) and the fielder at (30, 0, 80), matching z gives 80 / 0.8 = 100 ft
    // along, the point (60, 0, 80); matching x gives 50 ft, the point (30, 0, 40).
    const auto along = [&line](float fOffset, float fRate) {
        return fRate == 0.0f ? Vector3{10000.0f, 0.0f, 10000.0f} : line.vOrigin + line.vDirection * (fOffset / fRate);
    };
    return {along(d.z, c), along(d.x, s), along(d.x + d.z, s + c), along(d.z - d.x, c - s)};
}

bool IsBeyondWall(const Vector3& vPoint)
{
    const float fAngle = MATH_Heading(vPoint);
    const Vector3 vWall = MATH_HeadingVector(fAngle) * Stadium_GetFenceDistance(fAngle);
    // Compares each axis with the fence point on the same heading, so passing it by 10 ft on one
    // axis is enough. This also rejects the far-off point used for parallel runs.
    return vPoint.x > vWall.x + BEYOND_WALL_FT || vPoint.z > vWall.z + BEYOND_WALL_FT;
}

/// Before the bounce he goes neither under the ball nor farther from its landing point than he is now.
bool IsSensibleBeforeBounce(const BallLine& line, const Vector3& vPoint, const Vector3& vFielder)
{
    const Vector3 vOffset = vPoint - line.vOrigin;
    return vOffset.x * line.vDirection.x >= 0.0f && vOffset.z * line.vDirection.z >= 0.0f &&
           MATH_GroundLength(vOffset) <= MATH_GroundDistance(vFielder, line.vOrigin);
}

float GetTimeToGetThere(int iFielder, const Vector3& vPoint)
{
    float fTime = std::max(0.0f, Fielder_TimeTo(iFielder, vPoint) - HEAD_START_SECONDS);
    // Only the reaction time still left is added: a 2.0 s run, less the 0.1 s head start, with 0.4
    // s of reaction and 0.1 s elapsed takes 2.2 s.
    fTime += std::max(0.0f, Fielder_GetReactionTime(iFielder) - g_fielders.fElapsed);
    if (Fielder_Task(iFielder) == TASK_BOBBLE || Task_IsFumble(Fielder_Task(iFielder))) {
        fTime += std::max(0.0f, g_fielders.afBusyUntil[iFielder] - g_time.fNow);
    }
    return fTime;
}

/// Having beaten the ball to a point, he turns and charges it.
float GetMeetingTime(int iFielder, const Vector3& vPoint, float fRunTime)
{
    const float fSpeed = MATH_GroundLength(g_ball.vVelocity);
    const float fRolled = Ball_GroundTravelDistance(fRunTime, fSpeed, g_ball.vVelocity.y, g_ball.vPosition.y);
    const float fGap = MATH_GroundDistance(g_ball.vPosition, vPoint) - fRolled;
    return fRunTime + fGap / (Actor_GetRunSpeed(iFielder) + 0.5f * fSpeed);
}

/// False when no crossing is worth running to.
bool FindBestCrossing(int iFielder, Interception& best)
{
    const BallLine line = GetBallLine();
    const Vector3& vBody = Fielder_Body(iFielder);
    const float fMaxRun = Actor_IsOutfielder(iFielder) ? OUTFIELDER_MAX_RUN_SECONDS : INFIELDER_MAX_RUN_SECONDS;

    bool bFound = false;
    best = {.fTime = 1000.0f};
    for (const Vector3& vPoint : GetCrossings(line, vBody)) {
        const float fRunTime = GetTimeToGetThere(iFielder, vPoint);
        if (fRunTime >= fMaxRun || (!g_ball.bBounced && !IsSensibleBeforeBounce(line, vPoint, vBody)) ||
            IsBeyondWall(vPoint)) {
            continue;
        }
        const float fBallTime = Fielder_GetBallTimeToPoint(vPoint.x, vPoint.z);
        const bool bCan = fBallTime > fRunTime;
        // The time has two meanings: when he meets the ball if he can, or how late he is if he
        // can't. A 3.0 s run against a 2.4 s ball is 0.6 s late. Smaller is better in both, and
        // Fielder_IsBetterWay doesn't compare one kind with the other.
        const Interception way = {vPoint, bCan ? GetMeetingTime(iFielder, vPoint, fRunTime) : fRunTime - fBallTime,
                                  bCan};
        if (Fielder_IsBetterWay(way, best)) {
            best = way;
            bFound = true;
        }
    }
    return bFound;
}

} // namespace

float Fielder_GetBallTimeToPoint(float fX, float fZ)
{
    const Vector3 vOffset = Vector3{fX, 0.0f, fZ} - OnGround(g_ball.vPosition);
    const float fDistance = MATH_GroundLength(vOffset);
    if (fDistance == 0.0f) {
        return 0.0f;
    }
    // The ball is moving away from the point. The hugely negative time makes any run there count
    // as too late, by a margin that loses to ordinary lateness.
    if (MATH_Dot(vOffset, g_ball.vVelocity) < 0.0f) {
        return -INTERCEPTION_NEVER;
    }
    return Ball_GroundTravelTime(fDistance, MATH_GroundLength(g_ball.vVelocity), g_ball.vVelocity.y,
                                 g_ball.vPosition.y);
}

Interception Fielder_FindInterception(int iFielder)
{
    const Vector3 vBall = OnGround(g_ball.vPosition);
    if (IsSimpleChase()) {
        // Leads the ball by two steps of its ground velocity, enough for a slow or loose ball
        // without working out crossings.
        const Vector3 vAhead = vBall + OnGround(g_ball.vVelocity) * (2.0f * g_time.fStep);
        return {vAhead, Fielder_TimeTo(iFielder, vAhead), true};
    }

    Interception best;
    if (!FindBestCrossing(iFielder, best)) {
        // With no usable crossing he is pointed at the ball itself, marked as out of reach so that
        // other fielders can outrank him.
        return {vBall, INTERCEPTION_NEVER, false};
    }
    if (!Fielder_InSquare(best.vPoint, Fielder_Body(iFielder), RETARGET_FT)) {
        return best;
    }

    // He is in its path already, and comes in for it.
    if (g_ball.bBounced) {
        // Half his running time, because the ball is coming toward him as he goes to it.
        return {vBall, 0.5f * Fielder_TimeTo(iFielder, vBall), true};
    }
    return {g_fielders.vCatchPoint, best.fTime, true};
}

bool Fielder_IsBetterWay(const Interception& a, const Interception& b)
{
    // Being able to reach the ball outweighs any time; times decide only between two ways of the
    // same kind. Equal ways are not better, so the one offered first stays ahead.
    return a.bCan != b.bCan ? a.bCan : a.fTime < b.fTime;
}

void FielderRanking::Offer(int iFielder, const Interception& way)
{
    if (Fielder_IsBetterWay(way, best)) {
        // The old best has to be moved down before it is overwritten, or the runner-up would be
        // lost.
        second = best;
        best = {way, iFielder};
    } else if (Fielder_IsBetterWay(way, second)) {
        second = {way, iFielder};
    }
}

FielderRanking Fielder_RankInterceptions(int iFirst, int iLast)
{
    FielderRanking ranking;
    for (int i = iFirst; i <= iLast; ++i) {
        ranking.Offer(i, Fielder_FindInterception(i));
    }
    return ranking;
}
