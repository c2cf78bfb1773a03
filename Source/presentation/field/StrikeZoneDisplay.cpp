// The two boxes over home plate: the rule book's strike zone, and the one this umpire calls.

#include "engine/Line.h"
#include "game/Batter.h"
#include "game/PitchBat.h"
#include "presentation/field/BallDisplay.h"
#include "presentation/world/GameWorld.h"

// The two options last from pitch to pitch; the forced-off flags are set and cleared by
// PlayField's handlers.
StrikeZoneDisplay g_strikeZone;

namespace {

using ZoneFaces = std::array<GuideLine<4>, ZONE_LINE_COUNT>;

// In order around the plate, so that neighbouring entries share an edge.
constexpr Vector3 PLATE_CORNERS[ZONE_LINE_COUNT] = {
    {0.5f, 0.0f, 1.5f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.5f}};

/// The plate lies diagonally, so half a distance across it is this much along each axis.
constexpr float HALF_DIAGONAL = 0.35355f;

void LayOut(ZoneFaces& faces, float fMargin, const Vector3& vShift)
{
    // The index wraps, so the last face joins corner 4 to corner 0.
    const auto corner = [&](int iCorner, bool bUpper) {
        const Vector3& vCorner = PLATE_CORNERS[iCorner % ZONE_LINE_COUNT];
        // A margin pushes each corner outward along both axes: with 0.1, the corner at (0.5, 1.5)
        // goes to (0.4, 1.6). The bottom drops and the top rises by the same amount.
        return vShift + Vector3{vCorner.x + (vCorner.x < 1.0f ? -fMargin : fMargin),
                                g_pitch.fZoneBottom + (bUpper ? ZONE_HEIGHT_FT + fMargin : -fMargin),
                                vCorner.z + (vCorner.z < 1.0f ? -fMargin : fMargin)};
    };
    for (int i = 0; i < ZONE_LINE_COUNT; ++i) {
        // The points run round the face, two along the top and back along the bottom; in another
        // order the lines would cross.
        faces[i].avPoints = {corner(i, true), corner(i + 1, true), corner(i + 1, false), corner(i, false)};
    }
}

void Show(ZoneFaces& faces, bool bShow)
{
    for (GuideLine<4>& face : faces) {
        KR_SetObjectVisible(face.pLine, bShow);
    }
}

} // namespace

void Ball_SetStrikeZoneBox()
{
    // The rule book's zone has no margin and no shift.
    LayOut(g_world.aZoneBox, 0.0f, {});
}

void Ball_SetZoneOutline()
{
    // Called before the offsets in g_pitch are read below.
    PB_UpdateStrikeZone();
    // Equal and opposite shifts in x and z move the box straight across the plate. An offset of 1
    // moves it half a foot, one way for a left-handed batter and the other way for a right-hander.
    const float fSide = HALF_DIAGONAL * g_pitch.fZoneSideOffset * (g_batter.bBatsLeft ? 1.0f : -1.0f);
    LayOut(g_world.aZoneOutline, HALF_DIAGONAL * PB_GetZoneExpansion(),
           {fSide, g_pitch.fZoneHeightOffset / 2.0f, -fSide});
}

void Ball_ShowStrikeZone()
{
    Show(g_world.aZoneBox, true);
}

void Ball_HideStrikeZone()
{
    // With the option on, the box stays up unless it has been forced off.
    if (g_strikeZone.bBoxForcedOff || !g_strikeZone.bBoxOption) {
        Show(g_world.aZoneBox, false);
    }
}

void Ball_ToggleStrikeZone()
{
    g_strikeZone.bBoxOption = !g_strikeZone.bBoxOption;
    // Turning the option off doesn't hide a box that a script is showing.
    Show(g_world.aZoneBox, g_strikeZone.bBoxOption || g_strikeZone.bShownByScript);
}

void Ball_ShowZoneOutline()
{
    Show(g_world.aZoneOutline, true);
}

void Ball_HideZoneOutline()
{
    // Hides the outline whatever its option says, unlike Ball_HideStrikeZone.
    Show(g_world.aZoneOutline, false);
}

void Ball_ToggleZoneOutline()
{
    g_strikeZone.bOutlineOption = !g_strikeZone.bOutlineOption;
    Show(g_world.aZoneOutline, g_strikeZone.bOutlineOption);
}
