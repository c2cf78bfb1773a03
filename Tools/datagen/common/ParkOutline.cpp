/*
 * Turns a stadium's field measurements into one ordered list of wall points around the park. Home
 * plate is the origin, the right foul line runs along z and the left one along x, so swapping x
 * and z mirrors a foul side. Park_BuildOutline appends the first-base side, its mirror image and
 * the outfield to one list, in that order, because a point's kind describes the stretch up to the
 * next point.
 */
#include "datagen/common/ParkOutline.h"

#include "field/park/StadiumTable.h"

#include <algorithm>

namespace {

constexpr float STANDS_WALL_FT = 4.5f;
constexpr float BACKSTOP_SCREEN_FT = 22.0f;
constexpr float FOUL_POLE_WIDTH_FT = 1.0f;
constexpr float DUGOUT_MARGIN_FT = 5.0f;

/// The outfield wall has a corner every 7.5 degrees.
constexpr int OUTFIELD_PANELS = 12;

using Outline = std::vector<OutlinePoint>;

Vector3 WallAt(float fAngle, float fDistance, float fHeight)
{
    return MATH_HeadingVector(fAngle) * fDistance + Vector3{0.0f, fHeight, 0.0f};
}

/// The first-base side from the foul pole to the middle of the backstop.
Outline FoulSide(const StadiumShape& shape, float fPoleDistance, float fFenceHeight)
{
    const float fFoul = static_cast<float>(shape.iFoulGround);
    const float fBackstop = static_cast<float>(shape.iBackstop);
    const float fCorner = 0.2f * fFoul;
    // At 256 degrees the sideways part is about 0.97 of the distance, so the factor 1.04 keeps
    // this point just outside the foul-ground width when the backstop is close. For 60 and 50
    // feet, 62.4 wins over 55.
    const float fBesidePlate = std::max(1.04f * fFoul, 0.5f * (fFoul + fBackstop));
    // Dividing by the cosine makes the backstop flat: its middle, at 225 degrees, is iBackstop
    // feet from home plate, and this end, 15 degrees away, is a little farther.
    const Vector3 vScreenEnd = WallAt(240.0f, fBackstop / MATH_Cos(15.0f * RADIANS_PER_DEGREE), STANDS_WALL_FT);
    return {
        {{0.0f, fFenceHeight, fPoleDistance}, WALL_FOUL_CORNER},
        {{-fCorner, fFenceHeight, fPoleDistance}, WALL_STANDS},
        {{-1.5f * fCorner, 2.0f * STANDS_WALL_FT, 0.86f * fPoleDistance}, WALL_STANDS},
        {{-0.85f * fFoul, STANDS_WALL_FT, 0.55f * fPoleDistance}, WALL_STANDS},
        {{-fFoul, STANDS_WALL_FT, DUGOUT_FAR_END_FT + DUGOUT_MARGIN_FT}, WALL_DUGOUT},
        {{-fFoul, STANDS_WALL_FT, DUGOUT_NEAR_END_FT - DUGOUT_MARGIN_FT}, WALL_STANDS},
        {WallAt(256.0f, fBesidePlate, STANDS_WALL_FT), WALL_STANDS},
        {vScreenEnd, WALL_BACKSTOP},
        {{vScreenEnd.x, BACKSTOP_SCREEN_FT, vScreenEnd.z}, WALL_BACKSTOP},
    };
}

/// Adds a side as its mirror image, walked the other way: each point takes the kind of the wall that led to it.
void AddMirrored(Outline& outline, const Outline& side)
{
    for (std::size_t i = side.size(); i-- > 0;) {
        const Vector3& vTop = side[i].vTop;
        // The dugout runs from side[4] to side[5], so on the way back side[5] must carry side[4]'s
        // kind. What follows side[0] already belongs to the outfield.
        outline.push_back({{vTop.z, vTop.y, vTop.x}, i > 0 ? side[i - 1].iKind : WALL_OUTFIELD});
    }
}

/// Between the five measured points the wall runs straight, but for a bulge that rounds off center field.
Vector3 FenceCorner(const StadiumShape& shape, int iPanel)
{
    constexpr int PANELS_PER_SPAN = OUTFIELD_PANELS / 4;
    constexpr float SPAN_DEGREES = 22.5f;
    const auto& fence = shape.fence;
    const int aiFeet[] = {fence.iLeft, fence.iLeftCenter, fence.iCenter, fence.iRightCenter, fence.iRight};
    const int iSpan = std::min(iPanel / PANELS_PER_SPAN, 3);
    const float fShare = static_cast<float>(iPanel - iSpan * PANELS_PER_SPAN) / PANELS_PER_SPAN;
    const float fFrom = static_cast<float>(aiFeet[iSpan]);
    const float fTo = static_cast<float>(aiFeet[iSpan + 1]);
    const float fAngle = 90.0f - SPAN_DEGREES * static_cast<float>(iSpan);
    // Interpolating the distance itself bows the wall outward. With 370 feet in left-center and
    // 400 in center, corner 4 has a share of 1/3 and stands 380 feet out at 60 degrees.
    if (iSpan == 1 || iSpan == 2)
        return WallAt(fAngle - SPAN_DEGREES * fShare, MATH_Lerp(fFrom, fTo, fShare), 0.0f);
    return MATH_Lerp(WallAt(fAngle, fFrom, 0.0f), WallAt(fAngle - SPAN_DEGREES, fTo, 0.0f), fShare);
}

float PanelHeight(const StadiumShape& shape, int iPanel)
{
    const int aiFeet[] = {shape.wallHeight.iLeft, shape.wallHeight.iCenter, shape.wallHeight.iRight};
    // Integer division gives panels 0 to 3 the left height, 4 to 7 the center one and 8 to 11 the
    // right one, so steps can occur only at corners 4 and 8.
    return static_cast<float>(aiFeet[iPanel * 3 / OUTFIELD_PANELS]);
}

void AddOutfield(Outline& outline, const StadiumShape& shape)
{
    const float fLeft = static_cast<float>(shape.fence.iLeft);
    const float fRight = static_cast<float>(shape.fence.iRight);
    const auto Add = [&](float fX, float fHeight, float fZ, WallKind iKind = WALL_OUTFIELD) {
        outline.push_back({{fX, fHeight, fZ}, iKind});
    };

    Add(fLeft, FOUL_POLE_HEIGHT_FT, 0.0f, WALL_FOUL_POLE);
    Add(fLeft, FOUL_POLE_HEIGHT_FT, FOUL_POLE_WIDTH_FT);
    Add(fLeft, PanelHeight(shape, 0), FOUL_POLE_WIDTH_FT);
    for (int iPanel = 1; iPanel < OUTFIELD_PANELS; ++iPanel) {
        const Vector3 vCorner = FenceCorner(shape, iPanel);
        if (PanelHeight(shape, iPanel - 1) != PanelHeight(shape, iPanel))
            Add(vCorner.x, PanelHeight(shape, iPanel - 1), vCorner.z);
        Add(vCorner.x, PanelHeight(shape, iPanel), vCorner.z);
    }
    Add(FOUL_POLE_WIDTH_FT, PanelHeight(shape, OUTFIELD_PANELS - 1), fRight);
    Add(FOUL_POLE_WIDTH_FT, FOUL_POLE_HEIGHT_FT, fRight, WALL_FOUL_POLE);
    Add(0.0f, FOUL_POLE_HEIGHT_FT, fRight);
}

} // namespace

std::vector<OutlinePoint> Park_BuildOutline(const StadiumInfo& park)
{
    const StadiumShape& shape = park.shape;
    Outline outline = FoulSide(shape, static_cast<float>(shape.fence.iRight), PanelHeight(shape, OUTFIELD_PANELS - 1));
    AddMirrored(outline, FoulSide(shape, static_cast<float>(shape.fence.iLeft), PanelHeight(shape, 0)));
    AddOutfield(outline, shape);
    return outline;
}
