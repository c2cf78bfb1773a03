// The line of a park's walls, drawn from its measurements. The wall files and the park's art both follow it.
#pragma once

#include "base/Math.h"

#include <vector>

struct StadiumInfo;

constexpr float FOUL_POLE_HEIGHT_FT = 80.0f;

/// What the wall is from a point to the next one.
enum WallKind { WALL_FOUL_CORNER, WALL_STANDS, WALL_DUGOUT, WALL_BACKSTOP, WALL_FOUL_POLE, WALL_OUTFIELD };

struct OutlinePoint {
    Vector3 vTop; ///< World feet; y is the height of the wall.
    WallKind iKind;
};

/// From the right-field foul pole along the first-base stands, behind home plate, out to the left-field pole and
/// across the outfield: the angles from home plate fall from 360 to 0. Where the height jumps, two points coincide.
/// A foul pole is a foot of outfield wall that is FOUL_POLE_HEIGHT_FT high; the point before it has the wall's height.
std::vector<OutlinePoint> Park_BuildOutline(const StadiumInfo& park);
