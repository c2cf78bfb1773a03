/*
 * Turns a wall file into an outline around home plate and decides whether a point is inside by
 * counting the walls that a line to it crosses. The segments are sorted into four quadrants, so a
 * test looks only at those listed for the point's side. A test that meets a wall stores the place
 * in g_wallHit, from which the heading, height and rebound functions work. Those must follow the
 * ball's own test directly, since a fence or look-ahead query in between can replace the stored
 * hit.
 */
#include "field/park/ParkWalls.h"

#include "base/ByteReader.h"
#include "base/Trace.h"
#include "field/ball/Ball.h"
#include "field/park/WallFile.h"
#include "game/GameTime.h"

#include <algorithm>
#include <optional>

WallHit g_wallHit;

namespace {

enum Quadrant { QUADRANT_FAIR, QUADRANT_FIRST_BASE_SIDE, QUADRANT_BEHIND, QUADRANT_THIRD_BASE_SIDE, QUADRANT_COUNT };

constexpr float FAR_AWAY_FT = 1000.0f;
constexpr float MAX_COORDINATE_FT = 10000.0f;
constexpr float LOOK_AHEAD_FT = 3.0f;
constexpr int MAX_POINT_HITS = 5;

// Neighbouring segments overlap by a hair and their common hit counts once, so that rounding neither lets a line
// slip through a corner nor has it cross there twice.
constexpr float OVERLAP_FT = 0.005f;
constexpr float OVERLAP_DEGREES = 0.001f;
constexpr float SAME_HIT_FT = 0.05f;

constexpr float PUSH_OUT_FT = 0.25f;
constexpr int MAX_PUSHES = 100;

// The outline is taken to run through falling headings: from the first-base line past the
// first-base stands, behind home, up the third-base side and across the outfield. In that
// direction the normal, like the wall's heading minus 90 degrees, points into the park.
struct WallSegment {
    Vector3 vStart, vEnd; ///< y is the height of the wall.
    Vector3 vOverlap;     ///< A hair's length in its direction.
    float fNormalX, fNormalZ;
    float fLowAngle, fHighAngle;
    // Set only when the segment starts at a point with the step flag, and then the height of the
    // point before it. With a height of 8 followed by a flagged 30, it is 8.
    std::optional<float> fStepHeight;
};

struct QuadrantWalls {
    std::vector<int> aiSegments;
    // Stays negative while the quadrant has no walls, and becomes so when a corner is closer than
    // 2 ft to home. No point then passes the square test, and the walls themselves are tried.
    float fClearHalfSize = -1.0f; ///< No wall comes into this square around home plate.
};

struct WallOutline {
    std::vector<Vector3> avPoints;
    std::vector<WallSegment> aSegments;
    QuadrantWalls aQuadrants[QUADRANT_COUNT];
};

WallOutline outline;

// ---- Building the outline

/// A corner on a foul line belongs to the foul side, where a ball there is fair.
Quadrant QuadrantOfCorner(const Vector3& v)
{
    // x runs along the third-base line and z along the first-base line, so a positive x with z at
    // or below 0 is the third-base side.
    if (v.x > 0.0f)
        return v.z > 0.0f ? QUADRANT_FAIR : QUADRANT_THIRD_BASE_SIDE;
    return v.z > 0.0f ? QUADRANT_FIRST_BASE_SIDE : QUADRANT_BEHIND;
}

Quadrant QuadrantOfPoint(const Vector3& v)
{
    // A point on a foul line is fair although a corner there is not: x 0, z 300 is in the fair
    // quadrant here, but on the first-base side for QuadrantOfCorner.
    return Stadium_IsFair(v.x, v.y, v.z) ? QUADRANT_FAIR : QuadrantOfCorner(v);
}

void AddToQuadrant(Quadrant iQuadrant, int iSegment)
{
    QuadrantWalls& walls = outline.aQuadrants[iQuadrant];
    const WallSegment& segment = outline.aSegments[iSegment];
    const float fNearest = std::min(MATH_GroundLength(segment.vStart), MATH_GroundLength(segment.vEnd));
    // Half the side of the square that fits into a circle 2 ft short of the nearer corner. For a
    // corner 62 ft away that is 60 * 0.7071, about 42 ft.
    const float fHalfSize = (fNearest - 2.0f) * 0.7071f;
    // The first wall has to replace the initial -1, which would otherwise win every minimum.
    walls.fClearHalfSize = walls.aiSegments.empty() ? fHalfSize : std::min(walls.fClearHalfSize, fHalfSize);
    walls.aiSegments.push_back(iSegment);
}

void SortIntoQuadrants()
{
    const int iLast = static_cast<int>(outline.aSegments.size()) - 1;
    if (iLast < 0)
        return;
    // The outline begins and ends on the first-base line, and each side of it also gets the wall just across.
    AddToQuadrant(QUADRANT_FIRST_BASE_SIDE, iLast);
    // The last segment is left out because its quadrants are named by hand. The order of adding
    // matters: each list follows the outline, and Stadium_TestWalls picks the first or the last
    // hit by that order.
    for (int i = 0; i < iLast; ++i) {
        const Quadrant iFrom = QuadrantOfCorner(outline.aSegments[i].vStart);
        const Quadrant iTo = QuadrantOfCorner(outline.aSegments[i].vEnd);
        AddToQuadrant(iFrom, i);
        if (iTo != iFrom)
            AddToQuadrant(iTo, i);
    }
    AddToQuadrant(QUADRANT_FAIR, iLast);
    AddToQuadrant(QUADRANT_FAIR, 0);
}

void AddSegment(std::size_t start, std::optional<float> fStepHeight)
{
    const Vector3 &vStart = outline.avPoints[start], &vEnd = outline.avPoints[start + 1];
    const float fLength = MATH_GroundDistance(vStart, vEnd);
    // A repeated point would mean a division by zero below. Since it is skipped, a segment's index
    // can be lower than that of its starting point.
    if (fLength == 0.0f)
        return;
    const Vector3 vAlong = Vector3{vEnd.x - vStart.x, 0.0f, vEnd.z - vStart.z} / fLength;
    // The outline starts at heading 0 and falls from there, so its first corner has to count as
    // 360. With the next corner at 330 the segment then spans 330 to 360; starting from 0 it would
    // span 0 to 330, nearly the whole circle.
    const float fStartAngle = outline.aSegments.empty() ? 360.0f : MATH_Heading(vStart);
    const float fEndAngle = MATH_Heading(vEnd);
    outline.aSegments.push_back({.vStart = vStart,
                                 .vEnd = vEnd,
                                 .vOverlap = vAlong * OVERLAP_FT,
                                 .fNormalX = -vAlong.z,
                                 .fNormalZ = vAlong.x,
                                 .fLowAngle = std::min(fStartAngle, fEndAngle) - OVERLAP_DEGREES,
                                 .fHighAngle = std::max(fStartAngle, fEndAngle) + OVERLAP_DEGREES,
                                 .fStepHeight = fStepHeight});
}

void BuildOutline(std::span<const WallFilePoint> points)
{
    outline = {};
    // The remembered hit has to go with the old outline, because its segment number would
    // otherwise pick a wall of the new one.
    g_wallHit = {};
    if (points.empty())
        return;
    // The file's axes are turned against those of the world: a point with equal fX and fZ comes
    // out at x = 0, on the first-base line.
    for (const WallFilePoint& point : points)
        outline.avPoints.push_back(
            {WALL_FILE_TURN * (point.fZ - point.fX), point.fHeight, WALL_FILE_TURN * (point.fX + point.fZ)});
    // Rounding could leave the two ends slightly off the line. Exact zeros keep both corners on
    // the first-base side of QuadrantOfCorner.
    outline.avPoints.front().x = outline.avPoints.back().x = 0.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float fHeightBefore = i > 0 ? points[i - 1].fHeight : 0.0f;
        AddSegment(i, points[i].fFlag == WALL_FILE_STEP_FLAG ? std::optional(fHeightBefore) : std::nullopt);
    }
    SortIntoQuadrants();
}

std::optional<std::vector<WallFilePoint>> ReadPoints(ByteSpan file)
{
    ByteReader reader(file);
    reader.Skip(WALL_FILE_HEADER_SIZE);
    std::vector<WallFilePoint> points;
    for (auto point = reader.Read<WallFilePoint>(); point.fHeight != WALL_FILE_END_HEIGHT; reader.Read(point)) {
        for (const float f : {point.fX, point.fHeight, point.fZ})
            reader.Require(MATH_Abs(f) < MAX_COORDINATE_FT);
        // A 61st point before the end marker rejects the whole file.
        if (!reader.Require(points.size() < WALL_MAX_POINTS))
            return std::nullopt;
        points.push_back(point);
    }
    if (std::ranges::count(points, WALL_FILE_STEP_FLAG, &WallFilePoint::fFlag) > WALL_MAX_STEP_POINTS)
        return std::nullopt;
    return points;
}

// ---- Meeting the walls

bool IsClearOfWalls(const QuadrantWalls& walls, const Vector3& vPoint)
{
    // Home plate itself counts as clear, since a line from home to home has no heading to search
    // by.
    return (MATH_Abs(vPoint.x) < walls.fClearHalfSize && MATH_Abs(vPoint.z) < walls.fClearHalfSize) ||
           (vPoint.x == 0.0f && vPoint.z == 0.0f);
}

bool Spans(const WallSegment& segment, float fAngle)
{
    return fAngle >= segment.fLowAngle && fAngle <= segment.fHighAngle;
}

std::optional<WallHit> Cross(const Vector3& vFrom, const Vector3& vTo, int iSegment)
{
    const WallSegment& segment = outline.aSegments[iSegment];
    Vector3 vHit{};
    if (MATH_IntersectSegments2D(vFrom, vTo, segment.vStart - segment.vOverlap, segment.vEnd + segment.vOverlap, vHit.x,
                                 vHit.z) != SEGMENTS_CROSS)
        return std::nullopt;
    // A hit in the overlap beyond vEnd gives a share just above 1, such as 100.004 / 100. It is
    // cut back to 1 so that the height stays between those of the two corners.
    const float fShare = MATH_GroundDistance(segment.vStart, vHit) / MATH_GroundDistance(segment.vStart, segment.vEnd);
    vHit.y = MATH_Lerp(segment.vStart.y, segment.vEnd.y, std::min(fShare, 1.0f));
    return WallHit{vHit, iSegment};
}

bool IsSameHit(const WallHit& a, const WallHit& b)
{
    return MATH_GroundDistance(a.vPoint, b.vPoint) < SAME_HIT_FT;
}

/// The walls between home plate and a point; the last of them is remembered.
int CountWallsFromHome(const Vector3& vPoint)
{
    const QuadrantWalls& walls = outline.aQuadrants[QuadrantOfPoint(vPoint)];
    if (IsClearOfWalls(walls, vPoint))
        return 0;
    const float fAngle = MATH_Heading(vPoint);
    int nHits = 0;
    for (const int iSegment : walls.aiSegments) {
        if (!Spans(outline.aSegments[iSegment], fAngle))
            continue;
        const std::optional<WallHit> hit = Cross({}, vPoint, iSegment);
        if (hit && (nHits == 0 || !IsSameHit(*hit, g_wallHit))) {
            g_wallHit = *hit;
            ++nHits;
        } else if (nHits == 0) {
            // With nothing crossed yet, the segment in this direction is still noted, so
            // Stadium_GetWallHeading can answer for it. The stored point is left from an earlier
            // hit.
            g_wallHit.iSegment = iSegment;
        }
    }
    return nHits;
}

struct WallHits {
    WallHit aHits[MAX_POINT_HITS];
    int nHits = 0;
};

/// Along the stands a line from home plate would only graze the wall, so there it comes across from fair ground.
WallHits FindWallsBefore(const Vector3& vPoint, Quadrant iQuadrant, bool bFoulPoleMode)
{
    const bool bFirstBaseSide = iQuadrant == QUADRANT_FIRST_BASE_SIDE;
    const bool bAlongStands = bFirstBaseSide || iQuadrant == QUADRANT_THIRD_BASE_SIDE;
    // A point on the first-base side at x -40, z 200 is approached from x 60, z 100. On the
    // third-base side the offset is reversed, so that line also starts toward fair ground.
    const Vector3 vAcross = vPoint + Vector3{100.0f, 0.0f, -100.0f} * (bFirstBaseSide ? 1.0f : -1.0f);
    const float fAngle = MATH_Heading(vPoint);

    WallHits found;
    bool bHitFromAcross = false;
    for (const int iSegment : outline.aQuadrants[iQuadrant].aiSegments) {
        const WallSegment& segment = outline.aSegments[iSegment];
        // True for a wall whose normal points back down the foul line to within about 41 degrees,
        // as the cosine of 41.4 is 0.75. A line from home does not merely graze such a wall.
        const bool bFacesHome = (bFirstBaseSide ? segment.fNormalZ : segment.fNormalX) < -0.75f;
        const bool bFromHome = Spans(segment, fAngle) && (!bAlongStands || (bFoulPoleMode && bFacesHome));
        // Away from the stands, only walls in the point's direction count. Along the stands,
        // foul-pole mode takes a hit from across only while it has no other, whereas the plain
        // mode goes on collecting them.
        if (!bFromHome && (!bAlongStands || (bFoulPoleMode && found.nHits > 0)))
            continue;
        const std::optional<WallHit> hit = Cross(bFromHome ? Vector3{} : vAcross, vPoint, iSegment);
        if (!hit || (found.nHits > 0 && IsSameHit(*hit, found.aHits[found.nHits - 1])))
            continue;
        // Both lines may leave the park near a foul pole; that is one way out, not out and in again.
        if (bFromHome && bHitFromAcross)
            found.nHits = 0;
        bHitFromAcross = !bFromHome;
        found.aHits[found.nHits++] = *hit;
        if (found.nHits == MAX_POINT_HITS) {
            DEBUG_Trace("TOO MANY HITS IN WALL INTERSECT CHECK.");
            break;
        }
    }
    return found;
}

const WallSegment* LastSegment()
{
    return g_wallHit.iSegment >= 0 && g_wallHit.iSegment < std::ssize(outline.aSegments)
               ? &outline.aSegments[g_wallHit.iSegment]
               : nullptr;
}

// ---- The ball

float BallHeightAtWall()
{
    const float fStep = MATH_GroundDistance(g_ball.vLastPosition, g_ball.vPosition);
    const float fToWall = MATH_GroundDistance(g_ball.vLastPosition, g_wallHit.vPoint);
    // A ball that drops from 12 to 8 ft over a 4 ft step, with the wall 1 ft along, meets it at 11
    // ft. A wall at or beyond the step's end gives the final height, which also covers a ball that
    // did not move over the ground.
    return MATH_Lerp(g_ball.vLastPosition.y, g_ball.vPosition.y, fToWall < fStep ? fToWall / fStep : 1.0f);
}

bool IsBallInside()
{
    return Stadium_IsInsideWalls(g_ball.vPosition.x, g_ball.vPosition.y, g_ball.vPosition.z);
}

/// Off the wall that it hit; where that leads into another wall, as in a corner, toward home plate.
void PushBallInside(const WallHit& hit, float fWallHeading)
{
    const auto PushAlong = [&](const Vector3& vDirection, int nPushes) {
        const Vector3 vPoint = hit.vPoint + vDirection * (PUSH_OUT_FT * static_cast<float>(nPushes));
        g_ball.vPosition = {vPoint.x, g_ball.vPosition.y, vPoint.z};
    };
    // IsBallInside has to come before the comparison, because it is what updates g_wallHit. The
    // ball is moved in quarter feet, at most 25 ft, until it is inside or a different segment is
    // in the way.
    for (int n = 1; n <= MAX_PUSHES && !IsBallInside() && g_wallHit.iSegment == hit.iSegment; ++n)
        PushAlong(MATH_HeadingVector(fWallHeading - 90.0f), n);
    for (int n = 1; n <= MAX_PUSHES && !IsBallInside(); ++n)
        PushAlong(MATH_HeadingVector(MATH_Heading(-hit.vPoint)), n);
    // The tests above have overwritten the hit, and later queries should still answer for the wall
    // that the ball struck.
    g_wallHit = hit;
}

} // namespace

bool Stadium_BuildWalls(std::span<const uint8_t> file)
{
    const auto points = ReadPoints(file);
    BuildOutline(points.value_or(std::vector<WallFilePoint>{}));
    return points.has_value();
}

void Stadium_BuildSimulationWalls()
{
    constexpr WallFilePoint DIAMOND[] = {
        {0, 0, 90, WALL_FILE_STEP_FLAG}, {0, 0, 0, 0}, {90, 0, 0, WALL_FILE_STEP_FLAG}, {90, 0, 90, 0}, {0, 0, 90, 0}};
    BuildOutline(DIAMOND);
}

std::span<const Vector3> Stadium_GetWallOutline()
{
    return outline.avPoints;
}

bool Stadium_IntersectWalls(float fX, float fY, float fZ)
{
    const int nHits = CountWallsFromHome({fX, fY, fZ});
    // One crossing, or three, leaves the point outside. Two mean that the line went out through a
    // wall and came back in.
    return nHits != 1 && nHits != 3;
}

bool Stadium_TestWalls(float fX, float fY, float fZ, bool bFoulPoleMode)
{
    const Vector3 vPoint = {fX, fY, fZ};
    const Quadrant iQuadrant = QuadrantOfPoint(vPoint);
    if (IsClearOfWalls(outline.aQuadrants[iQuadrant], vPoint))
        return true;

    const auto [aHits, nHits] = FindWallsBefore(vPoint, iQuadrant, bFoulPoleMode);
    if (nHits == 0) {
        // A line from across the foul line misses every wall for points behind a foul corner or deep in the stands.
        const bool bAlongStands = iQuadrant == QUADRANT_FIRST_BASE_SIDE || iQuadrant == QUADRANT_THIRD_BASE_SIDE;
        return !bAlongStands || Stadium_IntersectWalls(fX, fY, fZ);
    }
    // An even count means out and in again, so the point is inside and the stored hit is left
    // alone.
    if (bFoulPoleMode && nHits != 1 && nHits != 3)
        return true;
    // Both choices along the stands take the hit nearest the foul corner: the first-base list
    // begins there and the third-base list ends there.
    g_wallHit = aHits[iQuadrant == QUADRANT_FIRST_BASE_SIDE ? 0 : nHits - 1];
    return false;
}

bool Stadium_IsInsideWalls(float fX, float fY, float fZ)
{
    return Stadium_TestWalls(fX, fY, fZ, true);
}

bool Stadium_IsInsideWallsAhead(float fX, float fY, float fZ, float fHeading)
{
    const Vector3 vAhead = Vector3{fX, fY, fZ} + MATH_HeadingVector(fHeading) * LOOK_AHEAD_FT;
    // Foul-pole mode is off, so along the way a single hit is enough to count as outside.
    return Stadium_TestWalls(vAhead.x, vAhead.y, vAhead.z, false);
}

float Stadium_GetFenceDistance(float fAngle)
{
    return MATH_GroundLength(Stadium_GetFencePoint(fAngle));
}

Vector3 Stadium_GetFencePoint(float fAngle)
{
    const Vector3 vFar = MATH_HeadingVector(fAngle) * FAR_AWAY_FT;
    // Without a wall in this direction the answer is a point 1000 ft out. Otherwise the count has
    // set g_wallHit to a real segment, so LastSegment is not null below.
    if (CountWallsFromHome(vFar) == 0)
        return vFar;
    const Vector3& vHit = g_wallHit.vPoint;
    // On a stepped segment the lower height before the step is given, not the top of the pole.
    return {vHit.x, LastSegment()->fStepHeight.value_or(vHit.y), vHit.z};
}

float Stadium_GetWallHeading()
{
    const WallSegment* pSegment = LastSegment();
    return pSegment ? MATH_Heading(pSegment->vEnd - pSegment->vStart) : 0.0f;
}

bool Stadium_BallHitsWall(float* pfWallHeight)
{
    // A ball that has got away on an error always stays in the park.
    const bool bAfterError = g_ball.iPhase == BALL_ON_GROUND && g_ball.iErrorKind != BALL_ERROR_NONE;
    const float fWallHeight = bAfterError ? FAR_AWAY_FT : g_wallHit.vPoint.y;
    // Callers that need only the answer may pass null.
    if (pfWallHeight)
        *pfWallHeight = fWallHeight;
    return BallHeightAtWall() <= fWallHeight;
}

bool Stadium_BallAboveStep()
{
    const WallSegment* pSegment = LastSegment();
    return g_ball.iPhase == BALL_IN_AIR && pSegment && pSegment->fStepHeight &&
           BallHeightAtWall() > *pSegment->fStepHeight;
}

void Stadium_ReflectBallOffWall(bool bPole)
{
    const bool bLeftField = g_ball.vPosition.x > 100.0f;
    // A pole is treated as a wall square to its foul line: heading 0 at the third-base line, 270
    // at the first-base line. Minus 90 degrees, both lead back toward home.
    const float fWall = !bPole ? Stadium_GetWallHeading() : bLeftField ? 0.0f : 270.0f;
    const float fRebound = MATH_WrapAngle360(2.0f * fWall - MATH_Heading(g_ball.vPosition - g_ball.vLastPosition));
    const float fSquareness = MATH_Abs(MATH_Sin((fWall - fRebound) * RADIANS_PER_DEGREE));
    // A square hit keeps 1 - 0.839 of the ground speed, so 100 ft/s becomes 16.1; a grazing one
    // keeps up to 0.691. The floor of 0.1 keeps the ball moving.
    const float fSpeed = std::max(0.1f, MATH_GroundLength(g_ball.vVelocity) * (1.0f - (0.53f * fSquareness + 0.309f)));

    // Copied because the inside tests in PushBallInside write to g_wallHit.
    const WallHit hit = g_wallHit;
    const Vector3 vRebound = MATH_HeadingVector(fRebound) * fSpeed;
    // The ball starts again from the wall with one time step of its new motion. The rebound
    // heading had to be worked out first, since it needs the old position.
    const Vector3 vPoint = hit.vPoint + vRebound * g_time.fStep;
    g_ball.vVelocity = {vRebound.x, g_ball.vVelocity.y, vRebound.z};
    g_ball.vPosition = {vPoint.x, g_ball.vPosition.y, vPoint.z};
    PushBallInside(hit, fWall);
}
