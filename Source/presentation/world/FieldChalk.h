// The chalk on the field. The park's art paints these lines as strips on the ground, and the world draws a line a
// pixel wide along each, so that seen from far off and from low down they stay whole instead of breaking into dashes.
#pragma once

#include "base/Math.h"

#include <array>

/// Seen from home plate: toward the third-base side, and toward the pitcher.
constexpr Vector3 CHALK_TO_THIRD_SIDE = {0.70711f, 0, -0.70711f}, CHALK_TO_CENTER = {0.70711f, 0, 0.70711f};

constexpr Vector3 Chalk_FromPlate(float fAside, float fAhead)
{
    return CHALK_TO_THIRD_SIDE * fAside + CHALK_TO_CENTER * fAhead;
}

/// Widths of the strips: the foul lines start as wide as the rest and widen on their way out.
constexpr float CHALK_FT = 0.33f, BOX_CHALK_FT = 0.17f, FOUL_LINE_FAR_WIDTH_FT = 1.6f;

/// The foul lines start at the front corner of the batter's box.
constexpr float FOUL_LINE_START_FT = 5.2f;

/// A right-handed batter's box, and the line from its back corner to the back of the catcher's box; a left-handed
/// batter's are these with x and z swapped.
constexpr std::array<Vector3, 5> BATTERS_BOX = {Chalk_FromPlate(1.3f, -2.3f), Chalk_FromPlate(1.3f, 3.7f),
                                                Chalk_FromPlate(5.2f, 3.7f), Chalk_FromPlate(5.2f, -2.3f),
                                                Chalk_FromPlate(1.3f, -2.3f)};
constexpr std::array<Vector3, 3> CATCHERS_BOX_SIDE = {Chalk_FromPlate(1.8f, -2.3f), Chalk_FromPlate(1.8f, -8),
                                                      Chalk_FromPlate(0, -8)};
