/*
 * Cuts the wall around a park into sections and works out which way the stands run back from it.
 * The constructor takes the outline from SolidWall, splits each stretch into pieces of equal
 * length, and gives each piece two spokes, a zone and a number of decks. SectionToward then
 * searches that finished ring. Because spokes start from one convex triangle, neighbouring wedges
 * share an edge and never overlap.
 */
#include "datagen/parks/ParkPlan.h"

#include <algorithm>

namespace {

constexpr float SECTION_FT = 44;

/// Sections fan out, so their width is judged this far back in the stands.
constexpr float MEASURED_BACK_FT = 60;
constexpr float INFIELD_STANDS_FT = 190;
constexpr float LEVEL_WITH_SEATS_FT = 4.5f;

/// Spokes point away from this triangle; rays from a convex figure never meet.
constexpr Vector3 CORE[] = {{5, 0, 5}, {190, 0, 30}, {30, 0, 190}};

// Runs from the nearest point of the CORE triangle through the foot of the wall. The foot must lie
// outside the triangle, since on its edge no direction is left.
Spoke SpokeAt(const Vector3& vTop)
{
    const Vector3 vFoot = AtHeight(vTop, 0);
    Vector3 vNearest = CORE[0];
    for (int i = 0; i < 3; ++i) {
        const Vector3 vEdge = CORE[(i + 1) % 3] - CORE[i];
        const float t = std::clamp(MATH_Dot(vFoot - CORE[i], vEdge) / MATH_Dot(vEdge, vEdge), 0.0f, 1.0f);
        if (MATH_Distance(CORE[i] + vEdge * t, vFoot) < MATH_Distance(vNearest, vFoot))
            vNearest = CORE[i] + vEdge * t;
    }
    return {vFoot, Unit(vFoot - vNearest), vTop.y};
}

ParkZone ZoneOf(const Vector3& vFoot, WallKind iKind)
{
    // Off the outfield only the distance from home plate counts. In the outfield a heading of 60
    // is still centre and 30 is already right.
    if (iKind != WALL_OUTFIELD)
        return MATH_GroundLength(vFoot) < INFIELD_STANDS_FT ? ZONE_INFIELD : ZONE_LINES;
    const float fHeading = MATH_Heading(vFoot);
    return fHeading > 60 ? ZONE_LEFT : fHeading > 30 ? ZONE_CENTER : ZONE_RIGHT;
}

/// The outline as masonry: without the poles, and without the screen that stands on the backstop.
std::vector<OutlinePoint> SolidWall(const StadiumInfo& info)
{
    std::vector<OutlinePoint> points = Park_BuildOutline(info);
    const auto isBesidePole = [](const OutlinePoint& point) {
        const float fInside = std::min(point.vTop.x, point.vTop.z);
        return point.vTop.y == FOUL_POLE_HEIGHT_FT || (fInside > 0 && fInside < 2);
    };
    // Poles are found by their exact height, so this has to come before any height is changed.
    std::erase_if(points, isBesidePole);
    for (OutlinePoint& point : points) {
        if (point.vTop.x < 0 && point.vTop.z < 0)
            point.vTop.y = LEVEL_WITH_SEATS_FT;
    }
    return points;
}

} // namespace

ParkPlan::ParkPlan(int iStadium) : iPark(iStadium), info(STADIUM_TABLE[iStadium]), style(PARK_STYLES[iStadium])
{
    const std::vector<OutlinePoint> wall = SolidWall(info);
    for (std::size_t i = 0; i < wall.size(); ++i) {
        const Vector3 &vFrom = wall[i].vTop, &vTo = wall[(i + 1) % wall.size()].vTop;
        // Two points above the same spot have no ground between them to hold a section.
        if (MATH_GroundDistance(vFrom, vTo) < 0.1f)
            continue;
        const float fWidth =
            MATH_Distance(SpokeAt(vFrom).At(MEASURED_BACK_FT, 0), SpokeAt(vTo).At(MEASURED_BACK_FT, 0));
        // A stretch 100 ft wide gives ceil(2.27) = 3 sections, so none is wider than SECTION_FT
        // where it is measured.
        const float fCount = std::ceil(fWidth / SECTION_FT);
        for (float f = 0; f < fCount; ++f) {
            Section section = {};
            section.left = SpokeAt(MATH_Lerp(vFrom, vTo, f / fCount));
            section.right = SpokeAt(MATH_Lerp(vFrom, vTo, (f + 1) / fCount));
            section.iKind = wall[i].iKind;
            section.iZone = ZoneOf(section.Middle(0, 0), section.iKind);
            section.iDecks = style.aiDecks[section.iZone];
            section.bBattersEye = MATH_Abs(MATH_Heading(section.Middle(0, 0)) - 45) < 7.5f;
            sections.push_back(section);
        }
    }
}

const Section& ParkPlan::SectionToward(float fDegrees) const
{
    // Differences wrap, so 359 and 1 are 2 degrees apart. The ring must not be empty.
    return *std::ranges::min_element(sections, {}, [&](const Section& section) {
        return MATH_Abs(MATH_WrapAngle180(MATH_Heading(section.Middle(0, 0)) - fDegrees));
    });
}
