// A park's ground plan: the wall cut into sections, each with the wedge of stands behind it.
#pragma once

#include "datagen/common/ParkOutline.h"
#include "datagen/parks/ParkStyle.h"
#include "datagen/parks/Sketch.h"

/// A line from the foot of the wall away from the field. No two spokes cross.
struct Spoke {
    Vector3 vFoot, vOut;
    float fWallHeight;

    Vector3 At(float fBack, float fHeight) const { return AtHeight(vFoot + vOut * fBack, fHeight); }
};

struct Section {
    Spoke left, right; ///< As seen from the field.
    WallKind iKind;
    ParkZone iZone;
    int iDecks;
    bool bBattersEye; ///< Kept dark and empty behind the pitcher.

    Vector3 Middle(float fBack, float fHeight) const
    {
        return MATH_Lerp(left.At(fBack, fHeight), right.At(fBack, fHeight), 0.5f);
    }
    float Width(float fBack) const { return MATH_Distance(left.At(fBack, 0), right.At(fBack, 0)); }
    Vector3 Out() const { return Unit(left.vOut + right.vOut); }
};

struct ParkPlan {
    explicit ParkPlan(int iStadium);

    /// The section whose wall lies nearest to a heading from home plate.
    const Section& SectionToward(float fDegrees) const;

    int iPark;
    const StadiumInfo& info;
    const ParkStyle& style;
    std::vector<Section> sections; ///< A closed ring, left to right.
};

/// About the middle of every park.
constexpr Vector3 PARK_CENTER = {115, 0, 115};

/// The five models of a park, in the order they are drawn.
struct ParkSketch {
    Sketch ground, lines, misc, scenery, stands;
    Sketch fans;    ///< Upright rows over the seats, which the software device could not sort.
    Sketch horizon; ///< Scenery that lies behind everything else, from far to near.
};

/// Grass, dirt, chalk, the mound and the bases.
void Park_SketchField(const ParkPlan& plan, ParkSketch& sketch);

/// Walls, dugouts, foul poles and seats.
void Park_SketchStands(const ParkPlan& plan, ParkSketch& sketch);

/// The scoreboard, and the lights and surroundings or the dome.
void Park_SketchScenery(const ParkPlan& plan, ParkSketch& sketch);

/// Where the stands of a section end: how far behind the wall, and how high.
struct Rim {
    float fBack, fHeight;
};
Rim Park_GetRim(const Section& section);
