#include "field/ball/Launch.h"

#include "base/Trace.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/ball/BallFlight.h"
#include "field/ball/PlayContext.h"
#include "field/fielders/Defense.h"
#include "field/fielders/FielderAI.h"
#include "field/park/ParkWalls.h"
#include "field/park/Stadium.h"
#include "game/PitchTypes.h"
#include "game/PlayMoments.h"

#include <algorithm>

namespace {

/// Bounds of a draw.
struct Range {
    float fLow, fHigh;
};

// Where the infielders are taken to stand, whatever the alignment.
constexpr Vector3 FIRST_SPOT = {8.0f, 0.0f, 95.0f};
constexpr Vector3 SECOND_SPOT = {70.0f, 0.0f, 110.0f};
constexpr Vector3 SHORT_SPOT = {110.0f, 0.0f, 70.0f};
constexpr Vector3 THIRD_SPOT = {95.0f, 0.0f, 15.0f};

/// A heading inside each hole of the infield: down the right-field line, and between each two infielders.
constexpr float INFIELD_HOLE_ANGLES[] = {2.0f, 19.0f, 45.0f, 69.0f};

/// Headings run from the right-field line (0) to the left-field line (90); centre field is halfway.
constexpr float CENTRE_FIELD_DEGREES = 45.0f, LEFT_FIELD_LINE_DEGREES = 90.0f;

constexpr float REACTION_SECONDS = 0.6f;
constexpr float DIVE_REACH_FT = 8.0f;
constexpr float FEET_PER_SECOND_PER_MPH = 5280.0f / 3600.0f;
/// A ground out comes within this share of the infielder's running reach from where he stands: he gets in front of it
/// with time to set his feet and throw, where at the edge of his reach he would have to dive for it and get up too
/// late. Its pace is the batter's, whoever fields it: it is drawn as the time it would take to reach a man standing so
/// far from the plate, from a hard one to a high bouncer on which a middle infielder has the batter but seldom two, and
/// so it reaches each man in proportion to his distance, the third baseman at the hot corner sooner than a middle
/// infielder playing back, and the pitcher soonest.
constexpr float GROUND_OUT_SHARE_OF_REACH = 0.6f;
constexpr float GROUND_OUT_PACE_FT = 120.0f;
constexpr Range GROUND_OUT_PACE_SECONDS = {1.0f, 2.4f};
/// The league's singles hold its infield hits, about one in seven for a man of middling speed: a ball topped or
/// half-swung at that dies on the grass down the third-base line, where the third baseman who charges it throws across
/// the diamond too late. The fast beat out more of them, the slow hardly any.
constexpr float INFIELD_HIT_SHARE_OF_SINGLES = 0.14f;
constexpr float MIDDLING_SPEED_RATING = 5.5f;
constexpr Range SLOW_ROLLER_HEADINGS = {74.0f, 88.0f};
constexpr Range SLOW_ROLLER_SPEED = {16.0f, 25.0f};
constexpr float SLOW_ROLLER_LONGEST_HOP_FT = 20.0f;
constexpr int MAX_AIM_TRIES = 10;
/// A ball turned into another hole keeps this share of its width off each side: it goes through the middle half.
constexpr float HOLE_EDGE_SHARE = 0.25f;
constexpr float HOP_INSIDE_LINE_STEP_DEGREES = 1.0f;
/// A foul fly that the pitch model calls a foul comes down in the seats past a fielder's leap at the wall: a foul that
/// is caught is one of the matchup's outs in play, a foul pop.
constexpr float FOUL_FLY_NEAREST_SEAT_FT = 12.0f;
constexpr float FOUL_FLY_FARTHEST_SEAT_FT = 81.0f;
/// A foul pop is one of the matchup's outs in play: it comes down in foul ground short of the seats, where some fielder
/// gets under it with time to reach it, settle and squeeze it; drawn beyond them all, it is hit shorter along its
/// heading, toward the catcher.
constexpr Range FOUL_POP_HANG_SECONDS = {3.0f, 6.0f};
constexpr float FOUL_POP_SHORTEST_FT = 30.0f;
constexpr float FOUL_POP_INSIDE_WALL_FT = 8.0f;
constexpr float FOUL_POP_SETTLE_SECONDS = 1.0f;
constexpr float FOUL_POP_SHORTER_STEP_FT = 5.0f;
constexpr int MAX_FENCE_TRIES = 20;
constexpr float SHORTEST_HANG_SECONDS = 0.01f;

constexpr float WALL_HIT_SHARE = 0.15f;
/// A ball off the wall gets there before the nearest outfielder can, or he catches it against the wall; one that a
/// batter of little power cannot drive that far comes down before he gets there, and rolls on to it. It gets there
/// not much before him: a liner that beats him to the wall by more caroms back off it into his hands as he comes,
/// and he holds the batter at first.
constexpr Range WALL_HIT_HANG_SECONDS = {2.5f, 5.0f};
constexpr Range WALL_HIT_AHEAD_OF_OUTFIELDER_SECONDS = {0.5f, 1.0f};
constexpr float WALL_STEP_DEGREES = 2.0f;
/// A double off the wall comes off it where the outfielder who picks it up cannot hold the batter at first: a throw
/// straight from the wall would reach second no sooner than he does with time to spare, as the ball often comes off
/// the wall to meet the outfielder. The batter loses a little on a straight run in getting up to speed and turning.
constexpr float GETTING_UP_TO_SPEED_SECONDS = 0.2f;
constexpr float DOUBLE_TO_SPARE_SECONDS = 0.55f;
/// Nor does he take three on it: the outfielder gathers the ball in at the wall and turns to throw, the relay man
/// turns with it, and the relay still beats the batter to third by more than he dares.
constexpr float GATHER_AT_WALL_SECONDS = 0.75f;
constexpr float RELAY_TURN_SECONDS = 0.5f;
constexpr float HELD_AT_SECOND_SPARE_SECONDS = 0.3f;
constexpr float WALL_SEARCH_STEP_DEGREES = 1.0f;
/// A triple is a liner that splits the outfielders where the relay to third is longest, comes down well in front of
/// them before they can cut across, and skips on past them to the wall. Dropped any deeper, it is still in the air as
/// they arrive or reaches the wall with them, and the relay beats a man of middling speed to third; a few degrees
/// nearer one of them, and he cuts it off; in front of an outfielder who plays shallow, he takes it on a hop.
constexpr Range TRIPLE_HANG_SECONDS = {1.5f, 1.8f};
constexpr Range TRIPLE_SHORT_OF_CENTER_FIELDER_FT = {95.0f, 115.0f};
constexpr float TRIPLE_NEAREST_LANDING_FT = 205.0f;
constexpr float TRIPLE_INSIDE_LINE_DEGREES = 3.0f;
/// A double past the corner outfielder comes down this far inside the line: one that hugs it rolls on into the corner,
/// and in right field the corner is as far from third base as a ball in the park gets, where a fast man takes three.
constexpr float DOUBLE_INSIDE_LINE_DEGREES = 6.0f;
/// A single over the infield comes down this far beyond the outfielder's dive, short of him.
constexpr Range BLOOP_BEYOND_REACH_FT = {5.0f, 30.0f};
/// Wider of him than this share of his dive, and it skips past him on his side.
constexpr float BLOOP_WIDEST_OF_OUTFIELDER = 0.3f;
/// Where none falls free there, the next try turns this share of the way toward the outfielder's own line.
constexpr float BLOOP_TURN_TOWARD_OUTFIELDER = 0.25f;
constexpr float GAP_SEARCH_STEP_DEGREES = 1.0f;
/// A fly that hangs long was hit high, and a ball hit that high carries to the outfielder or past him: only one that
/// hangs no longer than a liner comes down well in front of him, who gains on it what he can run in so long.
constexpr float OUTFIELD_LINER_HANG_SECONDS = 3.0f;
/// Of the fly outs to an infielder, the share that are liners rather than pop-ups.
constexpr float LINER_SHARE_OF_INFIELD_OUTS = 0.7f;
constexpr Range LINER_HANG_SECONDS = {0.7f, 1.1f};

// ---- Headings

/// The headings between two fielders' reaches.
struct Opening {
    float fLow = 0.0f;
    float fHigh = 0.0f;

    bool IsClosed() const { return fHigh <= fLow; }
    float Clamp(float fAngle) const { return std::min(std::max(fAngle, fLow), fHigh); }
};

/// Not wrapped, so negative beyond the first-base line.
float AngleOf(const Vector3& vPoint)
{
    return std::atan2(vPoint.x, vPoint.z) * DEGREES_PER_RADIAN;
}

/// The angle that a fielder gets to by running so far from his spot along a heading.
float AngleReached(const Vector3& vSpot, float fFeet, float fHeading)
{
    return AngleOf(vSpot + MATH_HeadingVector(fHeading) * fFeet);
}

Vector3 PointAt(float fHeading, float fDistance)
{
    return MATH_HeadingVector(fHeading) * fDistance;
}

float ClampToFair(float fAngle)
{
    return fAngle < 0.0f || fAngle > 225.0f ? 0.0f : std::min(fAngle, 90.0f);
}

/// Up to ten degrees either way, but never across a foul line.
float SpreadFair(float fAngle)
{
    const float fFair = ClampToFair(fAngle);
    return fFair + std::min({10.0f, fFair, 90.0f - fFair}) * Ball_Draw(-1.0f, 1.0f);
}

float SpreadFoul(float fAngle)
{
    return fAngle + std::min({10.0f, fAngle - 90.0f, 360.0f - fAngle}) * Ball_Draw(-1.0f, 1.0f);
}

/// A fair heading near a line slips over it, and any other goes straight back.
float TurnFoul(float fAngle)
{
    if (fAngle < 0.0f || fAngle > 90.0f) {
        return MATH_WrapAngle360(fAngle);
    }
    return fAngle + (fAngle <= 10.0f ? 350.0f : fAngle >= 80.0f ? 10.0f : 180.0f);
}

/// Five degrees either way, but a foul ball stays foul.
float DrawFoulHeading(float fAngle)
{
    return std::clamp(TurnFoul(fAngle) + Ball_Draw(-5.0f, 5.0f), 91.0f, 359.0f);
}

// ---- The fielders and the batter

float GetCatchRadius()
{
    return Ball_GetFieldingTuning().fCatchRadius;
}

/// Feet a second that a fairly quick fielder runs.
float GetFielderSpeed()
{
    const TuningRecord& tuning = Ball_GetFieldingTuning();
    return MATH_Lerp(tuning.fComputerSlowestFielderSpeed, tuning.fComputerFastestFielderSpeed, 2.0f / 3);
}

/// Feet that a fairly quick fielder covers by so many seconds after contact: none before he has reacted.
float GetRunningReach(float fSeconds)
{
    return GetFielderSpeed() * std::max(0.0f, fSeconds - REACTION_SECONDS);
}

float GetDivingReach(float fSeconds)
{
    return GetRunningReach(fSeconds) + GetCatchRadius() + DIVE_REACH_FT;
}

/// How far an outfielder can run before a ball that covers `fDistance` in `fSeconds` gets out to him.
float GetOutfielderRun(const Vector3& vSpot, float fSeconds, float fDistance)
{
    return GetRunningReach(fSeconds * MATH_GroundLength(vSpot) / fDistance);
}

const Vector3& GetSpot(int iFielder)
{
    return g_defense.avSpots[iFielder];
}

int GetInfielderAt(float fAngle)
{
    return fAngle < 10.0f                  ? FIRST_BASEMAN
           : fAngle < CENTRE_FIELD_DEGREES ? SECOND_BASEMAN
           : fAngle <= 75.0f               ? SHORTSTOP
                                           : THIRD_BASEMAN;
}

const Vector3& GetInfieldSpot(float fAngle)
{
    switch (GetInfielderAt(fAngle)) {
    case FIRST_BASEMAN: return FIRST_SPOT;
    case SECOND_BASEMAN: return SECOND_SPOT;
    case SHORTSTOP: return SHORT_SPOT;
    default: return THIRD_SPOT;
    }
}

/// Where the infielder at a heading stands for this pitch, or would stand when nobody is on the field.
Vector3 GetInfielderPlace(float fAngle)
{
    const ActorRecord& infielder = Actor_Get(GetInfielderAt(fAngle));
    return infielder.bActive ? infielder.vBodyPosition : GetInfieldSpot(fAngle);
}

float GetLongestBall()
{
    return Target_GetLongestBall(&Ball_GetPlayer(BATTER));
}

bool IsPlayable(const Vector3& vPoint)
{
    return Stadium_IsFair(vPoint.x, vPoint.y, vPoint.z) && Stadium_IntersectWalls(vPoint.x, vPoint.y, vPoint.z);
}

/// A fair point that the fielder can get to, as near the batter's heading as chance allows, and no more than
/// `fReachIn` nearer the plate than he stands.
Vector3 DrawPointInReach(const Vector3& vFielder, float fReach, float fHeading, float fReachIn)
{
    const float fDepth = MATH_GroundLength(vFielder);
    for (int iTry = 0; iTry < MAX_AIM_TRIES; ++iTry) {
        const float fDistance = fDepth + Ball_Draw(-fReachIn, fReach);
        const Vector3 vPoint = PointAt(fHeading, fDistance);
        if (MATH_GroundDistance(vPoint, vFielder) <= fReach && fDistance <= GetLongestBall() && IsPlayable(vPoint)) {
            return vPoint;
        }
        fHeading = MATH_Lerp(fHeading, AngleOf(vFielder), 0.1f);
    }
    return {vFielder.x, 0.0f, vFielder.z};
}

Vector3 DrawPointInReach(const Vector3& vFielder, float fReach, float fHeading)
{
    return DrawPointInReach(vFielder, fReach, fHeading, fReach);
}

// ---- Launching

/// Gives the ball its velocity and notes all of the launch but its landing point.
BallLaunch& NoteLaunch(const Vector3& vVelocity)
{
    g_ball.vVelocity = vVelocity;
    g_ball.launch = {.vPosition = g_ball.vPosition,
                     .vVelocity = vVelocity,
                     .fGroundSpeed = MATH_GroundLength(vVelocity),
                     .fHeading = MATH_Heading(vVelocity),
                     .fLandingTime = Ball_GetFallTime(vVelocity.y, g_ball.vPosition.y)};
    return g_ball.launch;
}

/// The velocity that carries the ball from where it was met to the target in so long, before the wind moves it.
Vector3 LaunchBeforeTheWind(const Vector3& vTarget, float fHangTime)
{
    fHangTime = std::max(fHangTime, SHORTEST_HANG_SECONDS);
    const Vector3 vWay = vTarget - g_ball.vPosition;
    const float fRise = vWay.y / fHangTime + 0.5f * GRAVITY * fHangTime;
    BallLaunch& launch = NoteLaunch({vWay.x / fHangTime, fRise, vWay.z / fHangTime});
    launch.vLanding = g_ball.vPosition + (launch.vVelocity + g_stadium.wind.vBallDrift) * launch.fLandingTime;
    launch.vLanding.y = 0.0f;
    return launch.vVelocity;
}

bool IsLandingFair()
{
    const Vector3& vLanding = g_ball.launch.vLanding;
    return Stadium_IsFair(vLanding.x, vLanding.y, vLanding.z);
}

/// Hit into the ground somewhere short of the infielders, to run on at that speed along the heading from where it was
/// met: the wind moves only its hop. A fair ball down a line is hit a little further inside it when the wind would
/// carry its hop over the line.
void LaunchOnTheGround(float fHeading, float fSpeed, float fLongestHop)
{
    const float fHop = Ball_Draw(10.0f, fLongestHop);
    const Vector3 vMet = {g_ball.vPosition.x, 0.0f, g_ball.vPosition.z};
    const bool bFair = fHeading >= 0.0f && fHeading <= 90.0f;
    const float fInside =
        fHeading < CENTRE_FIELD_DEGREES ? HOP_INSIDE_LINE_STEP_DEGREES : -HOP_INSIDE_LINE_STEP_DEGREES;
    for (int iTry = 0; iTry < MAX_AIM_TRIES; ++iTry) {
        LaunchBeforeTheWind(vMet + PointAt(fHeading, fHop), fHop / std::max(fSpeed, 1.0f));
        if (!bFair || IsLandingFair()) {
            return;
        }
        fHeading += fInside;
    }
}

void LaunchFoulLiner(float fAngle)
{
    // From where the pitch was a step ago, out in front of the plate, a ball hit down would land fair.
    g_ball.vPosition.x = HOME_PLATE.x;
    g_ball.vPosition.z = HOME_PLATE.z;
    const float fSpeed = Ball_Draw(70.0f, 80.0f);
    const float fHeading = DrawFoulHeading(fAngle);
    Target_SetVelocityByAngle(fSpeed, fHeading, Ball_Draw(-20.0f, 10.0f));
}

bool IsInfieldHit()
{
    const float fShare = INFIELD_HIT_SHARE_OF_SINGLES * Ball_GetPlayer(BATTER).fSpeed / MIDDLING_SPEED_RATING;
    return Ball_Chance(fShare);
}

void LaunchSlowRoller()
{
    const float fHeading = Ball_Draw(SLOW_ROLLER_HEADINGS.fLow, SLOW_ROLLER_HEADINGS.fHigh);
    LaunchOnTheGround(fHeading, Ball_Draw(SLOW_ROLLER_SPEED.fLow, SLOW_ROLLER_SPEED.fHigh), SLOW_ROLLER_LONGEST_HOP_FT);
}

/// A single on the ground, not a hard one, may be an infield hit.
void LaunchGroundSingle(float fAngle, int iResult)
{
    if (iResult == RESULT_SINGLE && IsInfieldHit()) {
        LaunchSlowRoller();
    } else {
        Target_LaunchGroundBall(fAngle);
    }
}

void LaunchExtraBaseHit(float fAngle, bool bFlagged)
{
    if (!bFlagged && (fAngle < 10.0f || fAngle > 80.0f)) {
        Target_LaunchLineDrive(fAngle);
    } else if (Ball_Chance(WALL_HIT_SHARE)) {
        Target_LaunchWallHit(fAngle);
    } else {
        Target_LaunchGapHit(fAngle);
    }
}

void LaunchByResult(float fAngle, int iResult, float fFlag)
{
    const bool bFlagged = fFlag != 0.0f;
    switch (iResult) {
    case RESULT_FOUL: bFlagged ? Target_LaunchFoulFly(fAngle) : LaunchFoulLiner(fAngle); break;
    case RESULT_SINGLE:
    case RESULT_HARD_SINGLE:
        bFlagged ? Target_LaunchGroundBallFlagged(fAngle) : LaunchGroundSingle(fAngle, iResult);
        break;
    case RESULT_DOUBLE:
    case RESULT_HARD_DOUBLE: LaunchExtraBaseHit(fAngle, bFlagged); break;
    case RESULT_TRIPLE:
    case RESULT_HARD_TRIPLE: Target_LaunchTriple(); break;
    case RESULT_HOME_RUN: Target_LaunchOverFence(fAngle, fFlag); break;
    case RESULT_FLY_OUT: Target_LaunchOutfieldFly(fAngle); break;
    case RESULT_GROUND_OUT: Target_LaunchGrounderToFielder(fAngle); break;
    case RESULT_FOUL_POP: Target_LaunchFoulPop(fAngle); break;
    case RESULT_SACRIFICE_BUNT:
    case RESULT_BUNT: Target_LaunchBunt(fAngle, bFlagged); break;
    case RESULT_NO_FLIGHT: break;
    default: DEBUG_Trace("\n\nUNKNOWN PITCH RESULT (%d) IN Target_LaunchBall\n\n", iResult); break;
    }
}

void NoteBatMeetsBall(int iResult)
{
    const bool bPromising = iResult != RESULT_FOUL && iResult != RESULT_FOUL_POP && iResult != RESULT_NO_FLIGHT;
    Moments_Raise({.iKind = MOMENT_BAT_MEETS_BALL,
                   .vPlace = g_ball.vPosition,
                   .fValue = MATH_Length(g_ball.vVelocity),
                   .bFlag = Ball_IsMode(GAME_MODE_NORMAL) && bPromising});
}

/// A liner is caught where the infielder stands, or a step from it: there is no time to run.
void LaunchLinerAtInfielder(float fAngle)
{
    Target_SetVelocityToPoint(DrawPointInReach(GetInfielderPlace(fAngle), GetCatchRadius(), fAngle),
                              Ball_Draw(LINER_HANG_SECONDS.fLow, LINER_HANG_SECONDS.fHigh));
}

// ---- Home runs

/// The height at which a home run crosses the wall: sluggers clear it by more.
float DrawClearingHeight(float fWallTop, float fQuality)
{
    const ProfileLine& line = Ball_GetPlayer(BATTER).battingLine;
    const float fRate = line.fAtBats > 0.0f ? line.fHomeRuns / line.fAtBats : 0.0f;
    const float fCeiling = std::min(30.0f + 1200.0f * fRate, 100.0f);
    if (fWallTop + 1.0f >= fCeiling) {
        return fWallTop + Ball_Draw(0.0f, 10.0f);
    }
    return MATH_Lerp(fWallTop + 2.0f, MATH_Lerp(fWallTop, fCeiling, 0.5f + 0.5f * fQuality), Ball_Draw());
}

float DrawHomeRunHangTime(float fQuality)
{
    constexpr float SHORTEST = 3.75f;
    const float fHangTime = SHORTEST + Ball_Draw(0.0f, 2.2f);
    return fQuality > 0.0f ? std::max(fHangTime - Ball_Draw(0.0f, 2.0f * fQuality), SHORTEST) : fHangTime;
}

// ---- Holes and gaps

struct Hole {
    Opening opening;
    float fDepth = 0.0f; ///< Feet from home plate at which the ball has to get through.
};

Hole FindInfieldHole(float fAngle, float fSeconds)
{
    const float fReach = GetRunningReach(fSeconds) + 2.0f * GetCatchRadius();
    const float fMiddleDepth = MATH_GroundLength(SHORT_SPOT);
    if (fAngle < AngleOf(FIRST_SPOT)) {
        const float fDepth = MATH_GroundLength(FIRST_SPOT);
        const Vector3& vRight = GetSpot(RIGHT_FIELDER);
        const float fRightReach = GetOutfielderRun(vRight, fSeconds, fDepth) + GetCatchRadius();
        return {{std::max(0.0f, AngleReached(vRight, fRightReach, 270.0f)), AngleReached(FIRST_SPOT, fReach, 270.0f)},
                fDepth};
    }
    if (fAngle < AngleOf(SECOND_SPOT)) {
        return {{AngleReached(FIRST_SPOT, fReach, 90.0f), AngleReached(SECOND_SPOT, fReach, 315.0f)}, fMiddleDepth};
    }
    if (fAngle < AngleOf(SHORT_SPOT)) {
        return {{AngleReached(SECOND_SPOT, fReach, 135.0f), AngleReached(SHORT_SPOT, fReach, 315.0f)}, fMiddleDepth};
    }
    if (fAngle <= AngleOf(THIRD_SPOT)) {
        return {{AngleReached(SHORT_SPOT, fReach, 135.0f), AngleReached(THIRD_SPOT, fReach, 0.0f)}, fMiddleDepth};
    }
    return {}; // Nothing gets between the third baseman and the line.
}

/// A ball turned into another hole goes through its middle half, not past a fielder's glove at its edge.
Hole NarrowToMiddle(Hole hole)
{
    const float fEdge = HOLE_EDGE_SHARE * (hole.opening.fHigh - hole.opening.fLow);
    hole.opening = {hole.opening.fLow + fEdge, hole.opening.fHigh - fEdge};
    return hole;
}

/// The hole at the heading, or the nearest one that is open: a single on the ground gets through somewhere.
Hole FindOpenInfieldHole(float fAngle, float fSeconds)
{
    Hole nearest = FindInfieldHole(fAngle, fSeconds);
    float fNearest = nearest.opening.IsClosed() ? 360.0f : 0.0f;
    for (const float fHoleAngle : INFIELD_HOLE_ANGLES) {
        const Hole hole = FindInfieldHole(fHoleAngle, fSeconds);
        const float fTurn = std::abs(hole.opening.Clamp(fAngle) - fAngle);
        if (!hole.opening.IsClosed() && fTurn < fNearest) {
            nearest = NarrowToMiddle(hole);
            fNearest = fTurn;
        }
    }
    return nearest;
}

Hole FindFoulLineHole(float fAngle, float fSeconds)
{
    const bool bLeft = fAngle >= CENTRE_FIELD_DEGREES;
    const Vector3& vInfielder = bLeft ? THIRD_SPOT : FIRST_SPOT;
    const Vector3& vOutfielder = GetSpot(bLeft ? LEFT_FIELDER : RIGHT_FIELDER);
    const float fTowardLine = bLeft ? 180.0f : 270.0f;
    const float fDepth = MATH_GroundLength(vInfielder);

    const float fOutfielderReach = GetOutfielderRun(vOutfielder, fSeconds, fDepth) + GetCatchRadius();
    const float fInfielder = AngleReached(vInfielder, GetDivingReach(fSeconds), fTowardLine);
    const float fOutfielder = AngleReached(vOutfielder, fOutfielderReach, fTowardLine);
    return {bLeft ? Opening{std::max(fInfielder, fOutfielder), 90.0f}
                  : Opening{0.0f, std::min(fInfielder, fOutfielder)},
            fDepth};
}

Hole FindOutfieldGap(float fAngle, float fSeconds)
{
    const float fReach = GetDivingReach(fSeconds);
    const Vector3& vLeft = GetSpot(LEFT_FIELDER);
    const Vector3& vCenter = GetSpot(CENTER_FIELDER);
    const Vector3& vRight = GetSpot(RIGHT_FIELDER);
    if (fAngle > AngleOf(vLeft)) {
        return {{AngleReached(vLeft, fReach, 180.0f) + 1.0f, LEFT_FIELD_LINE_DEGREES - DOUBLE_INSIDE_LINE_DEGREES},
                MATH_GroundLength(vLeft)};
    }
    if (fAngle < AngleOf(vRight)) {
        return {{DOUBLE_INSIDE_LINE_DEGREES, AngleReached(vRight, fReach, 270.0f) - 1.0f}, MATH_GroundLength(vRight)};
    }
    const bool bLeftCenter = fAngle > AngleOf(vCenter);
    return {{AngleReached(bLeftCenter ? vCenter : vRight, fReach, 135.0f) + 1.0f,
             AngleReached(bLeftCenter ? vLeft : vCenter, fReach, 315.0f) - 1.0f},
            MATH_GroundLength(vCenter)};
}

/// The lowest top of the wall within a few degrees of a heading: where a high wall steps down, a drive that comes off
/// it a little wide goes over the lower part.
float GetLowestWallTopNear(float fHeading)
{
    float fLowest = Stadium_GetFencePoint(fHeading).y;
    for (const float fSide : {-WALL_STEP_DEGREES, WALL_STEP_DEGREES}) {
        fLowest = std::min(fLowest, Stadium_GetFencePoint(std::clamp(fHeading + fSide, 0.0f, 90.0f)).y);
    }
    return fLowest;
}

/// The feet from a point to the nearest outfielder.
float GetRunForOutfielders(const Vector3& vPoint)
{
    return std::min({MATH_GroundDistance(vPoint, GetSpot(LEFT_FIELDER)),
                     MATH_GroundDistance(vPoint, GetSpot(CENTER_FIELDER)),
                     MATH_GroundDistance(vPoint, GetSpot(RIGHT_FIELDER))});
}

/// The feet from the wall at a heading to the nearest outfielder.
float GetWallRunForOutfielders(float fHeading)
{
    return GetRunForOutfielders(Stadium_GetFencePoint(fHeading));
}

/// Between two headings, the one at which the wall gives the most of a measure.
float FindWallWithMost(float fFrom, float fTo, float (*measure)(float))
{
    float fBest = fFrom;
    float fMost = 0.0f;
    for (float fHeading = fFrom; fHeading <= fTo; fHeading += GAP_SEARCH_STEP_DEGREES) {
        if (const float fValue = measure(fHeading); fValue > fMost) {
            fMost = fValue;
            fBest = fHeading;
        }
    }
    return fBest;
}

/// On one side of centre, the heading at which the wall is farthest from every outfielder: an alley, or a corner when
/// they are shaded away from the line.
float FindDeepestGap(bool bLeftSide)
{
    return bLeftSide ? FindWallWithMost(CENTRE_FIELD_DEGREES, LEFT_FIELD_LINE_DEGREES - TRIPLE_INSIDE_LINE_DEGREES,
                                        GetWallRunForOutfielders)
                     : FindWallWithMost(TRIPLE_INSIDE_LINE_DEGREES, CENTRE_FIELD_DEGREES, GetWallRunForOutfielders);
}

/// Seconds that the batter takes from the plate to second or third base.
float GetBatterTo(int iBase)
{
    return g_aTuning[g_pGame->iSideAtBat].fDelayOutOfBox +
           static_cast<float>(iBase) * BASE_PATH_FT / Actor_GetRunSpeed(BATTER) + GETTING_UP_TO_SPEED_SECONDS;
}

/// Seconds from contact until the nearest outfielder, reaching the wall at a heading, could have the ball at a base.
float GetThrowFromWallTo(int iBase, float fHeading)
{
    const TuningRecord& tuning = Ball_GetFieldingTuning();
    const float fThrowSpeed =
        MATH_Lerp(tuning.fComputerMinThrowMph, tuning.fComputerMaxThrowMph, 0.5f) * FEET_PER_SECOND_PER_MPH;
    const Vector3 vWall = Stadium_GetFencePoint(fHeading);
    return REACTION_SECONDS + GetRunForOutfielders(vWall) / GetFielderSpeed() +
           MATH_GroundDistance(vWall, BaseTable[iBase]) / fThrowSpeed;
}

float GetThrowFromWallToThird(float fHeading)
{
    return GetThrowFromWallTo(BASE_THIRD, fHeading);
}

/// The heading at which the wall is farthest from third base by way of the outfielder who gets there first: an alley or
/// a corner in right field, where the relay to third is longest, as a rule.
float FindLongestRelayToThird()
{
    return FindWallWithMost(TRIPLE_INSIDE_LINE_DEGREES, 90.0f - TRIPLE_INSIDE_LINE_DEGREES, GetThrowFromWallToThird);
}

bool IsWallOutOfOutfieldersReach(float fHeading)
{
    return GetThrowFromWallTo(BASE_SECOND, fHeading) >= GetBatterTo(BASE_SECOND) + DOUBLE_TO_SPARE_SECONDS;
}

/// Off the wall there, the outfielder cannot hold the batter at first, and the relay holds him at second.
bool IsWallForADouble(float fHeading)
{
    const float fRelay = GetThrowFromWallTo(BASE_THIRD, fHeading) + GATHER_AT_WALL_SECONDS + RELAY_TURN_SECONDS;
    return IsWallOutOfOutfieldersReach(fHeading) && fRelay + HELD_AT_SECOND_SPARE_SECONDS <= GetBatterTo(BASE_THIRD);
}

/// The nearest heading on the same side of centre at which the wall passes a test, or a negative one when none does.
float FindNearestWall(float fHeading, bool (*passes)(float))
{
    const bool bLeftSide = fHeading >= CENTRE_FIELD_DEGREES;
    const float fLow = bLeftSide ? CENTRE_FIELD_DEGREES : 0.0f;
    const float fHigh = bLeftSide ? LEFT_FIELD_LINE_DEGREES : CENTRE_FIELD_DEGREES;
    for (float fTurn = 0.0f; fTurn <= CENTRE_FIELD_DEGREES; fTurn += WALL_SEARCH_STEP_DEGREES) {
        for (const float fTry : {fHeading - fTurn, fHeading + fTurn}) {
            if (fTry >= fLow && fTry <= fHigh && passes(fTry)) {
                return fTry;
            }
        }
    }
    return -1.0f;
}

/// The nearest heading on the same side of centre at which a ball off the wall is a double, or else at which the wall
/// is out of the outfielders' reach, or the deepest gap on that side when none is.
float FindWallOutOfReach(float fHeading)
{
    if (const float fDouble = FindNearestWall(fHeading, IsWallForADouble); fDouble >= 0.0f) {
        return fDouble;
    }
    if (const float fOut = FindNearestWall(fHeading, IsWallOutOfOutfieldersReach); fOut >= 0.0f) {
        return fOut;
    }
    return FindDeepestGap(fHeading >= CENTRE_FIELD_DEGREES);
}

/// A third of the outfield, with those who might take a ball that drops into it.
struct OutfieldSector {
    int iOutfielder;
    Vector3 avInfielders[2];
    Opening bounds;
};

constexpr OutfieldSector OUTFIELD_SECTORS[] = {
    {RIGHT_FIELDER, {SECOND_SPOT, FIRST_SPOT}, {0.0f, 30.0f}},
    {CENTER_FIELDER, {SECOND_SPOT, SHORT_SPOT}, {30.0f, 60.0f}},
    {LEFT_FIELDER, {THIRD_SPOT, SHORT_SPOT}, {60.0f, 90.0f}},
};

/// Somewhere in front of the outfielder that nobody can catch, but near enough that he picks it up on a hop and holds
/// the batter at first; the line toward him turns it in front of him if it would drop off to his side.
Vector3 DrawBloopPoint(const OutfieldSector& sector, float fAngle, float fSeconds)
{
    const Vector3& vOutfielder = GetSpot(sector.iOutfielder);
    const float fReach = GetDivingReach(fSeconds);
    float fHeading = sector.bounds.Clamp(fAngle);
    for (int iTry = 0; iTry < MAX_AIM_TRIES; ++iTry) {
        const float fShort = fReach + Ball_Draw(BLOOP_BEYOND_REACH_FT.fLow, BLOOP_BEYOND_REACH_FT.fHigh);
        const Vector3 vPoint = PointAt(fHeading, MATH_GroundLength(vOutfielder) - fShort);
        const float fFromOutfielder = MATH_GroundDistance(vPoint, vOutfielder);
        const float fFromInfielders = std::min(MATH_GroundDistance(vPoint, sector.avInfielders[0]),
                                               MATH_GroundDistance(vPoint, sector.avInfielders[1]));
        const float fWide = MATH_GroundDistance(vPoint, PointAt(AngleOf(vOutfielder), MATH_GroundLength(vPoint)));
        if (fFromOutfielder > fReach && fWide <= BLOOP_WIDEST_OF_OUTFIELDER * fReach && fFromInfielders > fReach &&
            IsPlayable(vPoint)) {
            return vPoint;
        }
        fHeading = MATH_Lerp(fHeading, AngleOf(vOutfielder), BLOOP_TURN_TOWARD_OUTFIELDER);
    }
    return PointAt(AngleOf(vOutfielder), MATH_GroundLength(vOutfielder) - fReach - BLOOP_BEYOND_REACH_FT.fHigh);
}

// ---- Foul pops

/// Seconds from contact until a fielder, from where he stands for the pitch, has read the ball, run under it and set
/// himself for the catch.
float GetTimeUnder(int iFielder, const Vector3& vPoint)
{
    const ActorRecord& fielder = Actor_Get(iFielder);
    if (!fielder.bActive) {
        return REACTION_SECONDS + MATH_GroundDistance(GetSpot(iFielder), vPoint) / GetFielderSpeed();
    }
    return Fielder_GetReactionDelay(iFielder, 0.0f) + Actor_GetTimeToPoint(iFielder, vPoint.x, vPoint.z) +
           FOUL_POP_SETTLE_SECONDS;
}

bool IsUnderFoulPopInTime(const Vector3& vPoint, float fHangTime)
{
    for (int iFielder = 0; iFielder < FIELDER_COUNT; ++iFielder) {
        if (GetTimeUnder(iFielder, vPoint) <= fHangTime) {
            return true;
        }
    }
    return false;
}

/// The feet along a foul heading, no farther than drawn, at which some fielder gets under the pop in time.
float PullInToFielder(float fHeading, float fDistance, float fHangTime)
{
    while (fDistance > FOUL_POP_SHORTEST_FT && !IsUnderFoulPopInTime(PointAt(fHeading, fDistance), fHangTime)) {
        fDistance -= FOUL_POP_SHORTER_STEP_FT;
    }
    return fDistance;
}

} // namespace

void Target_LaunchBall(float fHitAngle, int iResult, float fFlag)
{
    LaunchByResult(fHitAngle, iResult, fFlag);
    NoteBatMeetsBall(iResult);
}

float Target_GetLongestBall(const PlayerRecord* pBatter)
{
    const RateSplits& rates = pBatter->batting;
    const float fPower = rates.afSlugging[0] + rates.afSlugging[1] - rates.afAverage[0] - rates.afAverage[1];
    return 400.0f + 140.0f * (std::clamp(fPower, 0.1f, 0.36f) - 0.1f) / 0.26f;
}

void Target_LaunchOverFence(float fAngle, float fQuality)
{
    fQuality = std::max(fQuality, -0.5f);
    const float fLongest = GetLongestBall();
    const float fTowardLine = ClampToFair(fAngle) >= 45.0f ? 1.5f : -1.5f;
    float fHeading = SpreadFair(fAngle);
    for (int iTry = 0; iTry < MAX_FENCE_TRIES && Stadium_GetFenceDistance(fHeading) >= fLongest; ++iTry) {
        fHeading = std::clamp(fHeading + fTowardLine, 0.0f, 90.0f);
    }

    Vector3 vTarget = Stadium_GetFencePoint(fHeading);
    vTarget.y = DrawClearingHeight(vTarget.y, fQuality);
    const float fHangTime = DrawHomeRunHangTime(fQuality);
    Target_SetVelocityToPoint(vTarget, fHangTime);
    if (MATH_GroundLength(vTarget) >= fLongest || MATH_GroundLength(g_ball.launch.vLanding) > fLongest) {
        Target_SetVelocityToPoint(PointAt(fHeading, fLongest + Ball_Draw(-5.0f, 5.0f)), fHangTime);
    }
}

void Target_LaunchWallHit(float fAngle)
{
    const float fHeading = FindWallOutOfReach(SpreadFair(fAngle));
    const float fLongest = GetLongestBall();
    Vector3 vTarget = Stadium_GetFencePoint(fHeading);
    if (MATH_GroundLength(vTarget) > fLongest) {
        vTarget = PointAt(fHeading, fLongest - Ball_Draw(0.0f, 30.0f));
    } else {
        const float fWallTop = GetLowestWallTopNear(fHeading);
        vTarget.y = Ball_Draw(fWallTop >= 20.0f ? 15.0f : 0.0f, fWallTop);
    }
    const float fAhead =
        Ball_Draw(WALL_HIT_AHEAD_OF_OUTFIELDER_SECONDS.fLow, WALL_HIT_AHEAD_OF_OUTFIELDER_SECONDS.fHigh);
    const float fOutfielderThere = REACTION_SECONDS + GetRunForOutfielders(vTarget) / GetFielderSpeed();
    Target_SetVelocityToPoint(
        vTarget, std::clamp(fOutfielderThere - fAhead, WALL_HIT_HANG_SECONDS.fLow, WALL_HIT_HANG_SECONDS.fHigh));
}

void Target_LaunchGapHit(float fAngle)
{
    fAngle = ClampToFair(fAngle);
    const float fSeconds = Ball_Draw(2.5f, 3.5f);
    const Hole gap = FindOutfieldGap(fAngle, fSeconds);
    fAngle = gap.opening.Clamp(fAngle);
    if (gap.opening.IsClosed()) {
        Target_LaunchWallHit(fAngle);
        return;
    }
    float fDistance = gap.fDepth - Ball_Draw(0.0f, 75.0f);
    float fHangTime = fSeconds * fDistance / gap.fDepth;
    if (const float fLongest = GetLongestBall(); fLongest < fDistance) {
        const float fShorter = fLongest - Ball_Draw(0.0f, 30.0f);
        fHangTime *= fDistance / fShorter;
        fDistance = fShorter;
    }
    Target_SetVelocityToPoint(PointAt(fAngle, fDistance), fHangTime);
}

void Target_LaunchTriple()
{
    const float fHeading = FindLongestRelayToThird();
    const float fShort = Ball_Draw(TRIPLE_SHORT_OF_CENTER_FIELDER_FT.fLow, TRIPLE_SHORT_OF_CENTER_FIELDER_FT.fHigh);
    const float fDistance = std::max(MATH_GroundLength(GetSpot(CENTER_FIELDER)) - fShort, TRIPLE_NEAREST_LANDING_FT);
    Target_SetVelocityToPoint(PointAt(fHeading, fDistance),
                              Ball_Draw(TRIPLE_HANG_SECONDS.fLow, TRIPLE_HANG_SECONDS.fHigh));
}

void Target_LaunchLineDrive(float fAngle)
{
    fAngle = ClampToFair(fAngle);
    const float fSeconds = Ball_Draw(0.6f, 1.0f);
    const Hole hole = FindFoulLineHole(fAngle, fSeconds);
    if (hole.opening.IsClosed()) {
        Target_LaunchGapHit(fAngle);
        return;
    }
    LaunchOnTheGround(hole.opening.Clamp(fAngle), hole.fDepth / fSeconds * Ball_Draw(1.0f, 1.15f), 80.0f);
}

void Target_LaunchGroundBall(float fAngle)
{
    fAngle = ClampToFair(fAngle);
    const float fSeconds = Ball_Draw(1.0f, 1.25f);
    const Hole hole = FindOpenInfieldHole(fAngle, fSeconds);
    if (hole.opening.IsClosed()) {
        Target_LaunchGroundBallFlagged(fAngle);
        return;
    }
    LaunchOnTheGround(hole.opening.Clamp(fAngle), 1.18f * hole.fDepth / fSeconds, 80.0f);
}

void Target_LaunchGroundBallFlagged(float fAngle)
{
    fAngle = ClampToFair(fAngle);
    const OutfieldSector& sector = OUTFIELD_SECTORS[fAngle < 30.0f ? 0 : fAngle <= 60.0f ? 1 : 2];
    const float fHangTime = Ball_Draw(1.7f, 2.6f);
    Target_SetVelocityToPoint(DrawBloopPoint(sector, fAngle, fHangTime), fHangTime);
}

void Target_LaunchOutfieldFly(float fAngle)
{
    fAngle = ClampToFair(fAngle);
    float fHangTime = Ball_Draw(2.5f, 6.5f);
    const int iOutfielder = fAngle > 68.0f ? LEFT_FIELDER : fAngle >= 22.0f ? CENTER_FIELDER : RIGHT_FIELDER;

    // The derby and the practices play to where the outfielders would be.
    const ActorRecord& outfielder = Actor_Get(iOutfielder);
    Vector3 vFielder = outfielder.bActive ? outfielder.vBodyPosition : GetSpot(iOutfielder);
    bool bToOutfielder = true;
    if (!Ball_Chance(0.95f)) {
        vFielder = HOME_PLATE;
        bToOutfielder = false;
    } else if (Ball_Chance(0.15f)) {
        if (Ball_Chance(LINER_SHARE_OF_INFIELD_OUTS)) {
            LaunchLinerAtInfielder(fAngle);
            return;
        }
        vFielder = GetInfieldSpot(fAngle);
        bToOutfielder = false;
    }
    const auto reach = [](float fSeconds) { return 0.75f * GetRunningReach(fSeconds) + GetCatchRadius(); };
    const float fReach = reach(fHangTime);
    const float fReachIn = bToOutfielder ? reach(std::min(fHangTime, OUTFIELD_LINER_HANG_SECONDS)) : fReach;
    Target_SetVelocityToPoint(DrawPointInReach(vFielder, fReach, fAngle, fReachIn), fHangTime);
}

void Target_LaunchGrounderToFielder(float fAngle)
{
    fAngle = ClampToFair(fAngle);
    const float fPaceSeconds = Ball_Draw(GROUND_OUT_PACE_SECONDS.fLow, GROUND_OUT_PACE_SECONDS.fHigh);
    const bool bComebacker = fAngle > 40.0f && fAngle < 50.0f && Ball_Chance(0.1f);
    const Vector3 vPlace = bComebacker ? MOUND_CENTER : GetInfielderPlace(fAngle);
    const float fSeconds = fPaceSeconds * MATH_GroundLength(vPlace) / GROUND_OUT_PACE_FT;
    const float fReach = GROUND_OUT_SHARE_OF_REACH * GetRunningReach(fSeconds) + GetCatchRadius();
    const Vector3 vPoint = DrawPointInReach(vPlace, fReach, fAngle);
    LaunchOnTheGround(AngleOf(vPoint), MATH_GroundLength(vPoint) / fSeconds, 40.0f);
}

void Target_LaunchBunt(float fAngle, bool bPoppedUp)
{
    if (bPoppedUp) {
        const float fHeading = fAngle + Ball_Draw(-10.0f, 10.0f);
        const float fDistance = Ball_Draw(10.0f, 20.0f);
        Target_SetVelocityToPoint(PointAt(fHeading, fDistance), Ball_Draw(1.5f, 2.5f));
        return;
    }
    const bool bPushed = g_pGame->apRunners[1] && fAngle <= 45.0f;
    const float fSpeed = bPushed ? Ball_Draw(21.0f, 26.0f) : Ball_Draw(13.0f, 17.0f);
    const float fHeading = fAngle + Ball_Draw(-5.0f, 5.0f);
    Target_SetVelocityByAngle(fSpeed, fHeading, Ball_Draw(-5.0f, 5.0f));
}

void Target_LaunchFoulPop(float fAngle)
{
    const float fHeading = SpreadFoul(TurnFoul(MATH_WrapAngle360(fAngle + Ball_Draw(-70.0f, 70.0f))));
    const float fFence = Stadium_GetFenceDistance(fHeading) - FOUL_POP_INSIDE_WALL_FT;
    const float fDistance = Ball_Draw(std::min(FOUL_POP_SHORTEST_FT, fFence), fFence);
    const float fLongest = GetLongestBall() - Ball_Draw(0.0f, 10.0f);
    const float fHangTime = Ball_Draw(FOUL_POP_HANG_SECONDS.fLow, FOUL_POP_HANG_SECONDS.fHigh);
    Target_SetVelocityToPoint(PointAt(fHeading, PullInToFielder(fHeading, std::min(fDistance, fLongest), fHangTime)),
                              fHangTime);
}

void Target_LaunchFoulFly(float fAngle)
{
    const float fLongest = GetLongestBall();
    const float fFirstHeading = DrawFoulHeading(fAngle);
    const float fTurn = fFirstHeading > 225.0f ? -3.0f : 3.0f; // Away from the line, toward nearer seats.
    const float fHangTime = Ball_Draw(2.5f, 5.5f);
    for (int iTry = 0; iTry < MAX_AIM_TRIES; ++iTry) {
        const float fHeading = fFirstHeading + fTurn * static_cast<float>(iTry);
        const float fIntoSeats =
            Stadium_GetFenceDistance(fHeading) + Ball_Draw(FOUL_FLY_NEAREST_SEAT_FT, FOUL_FLY_FARTHEST_SEAT_FT);
        if (fIntoSeats < fLongest) {
            Target_SetVelocityToPoint(PointAt(fHeading, fIntoSeats), fHangTime);
            return;
        }
    }
    Target_SetVelocityToPoint(PointAt(fFirstHeading, fLongest - Ball_Draw(0.0f, 30.0f)), fHangTime);
}

Vector3 Target_SetVelocityToPoint(const Vector3& vTarget, float fHangTime)
{
    // Hit into the wind by as much as the wind will carry it back.
    fHangTime = std::max(fHangTime, SHORTEST_HANG_SECONDS);
    const Vector3 vDrift = g_stadium.wind.vBallDrift * fHangTime;
    return LaunchBeforeTheWind({vTarget.x - vDrift.x, vTarget.y, vTarget.z - vDrift.z}, fHangTime);
}

Vector3 Target_SetVelocityByAngle(float fSpeed, float fHeading, float fElevation)
{
    const float fRise = fSpeed * MATH_Sin(fElevation * RADIANS_PER_DEGREE);
    BallLaunch& launch =
        NoteLaunch(Ball_MakeVelocity(fHeading, fSpeed * MATH_Cos(fElevation * RADIANS_PER_DEGREE), fRise));
    launch.vLanding = launch.vPosition + launch.vVelocity * launch.fLandingTime +
                      g_stadium.wind.vBallDrift * (2.0f * fRise / GRAVITY);
    launch.vLanding.y = 0.0f;
    return launch.vVelocity;
}

void Target_GetLanding(float* pfTime, float* pfX, float* pfZ)
{
    const BallLaunch& launch = g_ball.launch;
    if (pfTime) {
        *pfTime = launch.fLandingTime;
    }
    if (pfX) {
        *pfX = launch.vLanding.x;
    }
    if (pfZ) {
        *pfZ = launch.vLanding.z;
    }
}
