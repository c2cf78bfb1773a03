// The playing field. Ground and lines are drawn without depth, so each layer is sketched over the one before.
#include "datagen/parks/ParkTextures.h"
#include "league/GameDay.h"
#include "presentation/world/FieldChalk.h"

#include <algorithm>

namespace {

constexpr float BASE_PATH_FT = 90;
constexpr float INFIELD_ARC_FT = 95;
constexpr float HOME_CIRCLE_FT = 13;
constexpr float PATH_HALF_WIDTH_FT = 3;
constexpr float TRACK_FT = 15, FOUL_TRACK_FT = 9;
constexpr float GRASS_TILE_FT = 30, DIRT_TILE_FT = 20, LAND_TILE_FT = 400;
constexpr float GRID_FT = 30;
constexpr float LAND_REACH_FT = 3200;

constexpr Vector3 HOME = {0, 0, 0}, FIRST = {0, 0, BASE_PATH_FT}, SECOND = {BASE_PATH_FT, 0, BASE_PATH_FT},
                  THIRD = {BASE_PATH_FT, 0, 0}, MOUND = {MOUND_CENTRE_FT, 0, MOUND_CENTRE_FT};
constexpr Vector3 TO_CENTER = CHALK_TO_CENTER;

// Swapping x and z reflects points across the line from home through second, so a shape on the
// first-base side lands on the third-base side. The corners then run the other way round.
std::vector<Vector3> Mirrored(std::vector<Vector3> points)
{
    for (Vector3& v : points)
        std::swap(v.x, v.z);
    return points;
}

// Headings are in degrees. Both ends are included, so the result has iSteps + 1 points.
std::vector<Vector3> Arc(const Vector3& vCenter, float fRadius, float fFrom, float fTo, int iSteps)
{
    std::vector<Vector3> points;
    for (int i = 0; i <= iSteps; ++i)
        points.push_back(vCenter + MATH_HeadingVector(fFrom + (fTo - fFrom) * i / iSteps) * fRadius);
    return points;
}

std::vector<Vector3> Circle(const Vector3& vCenter, float fRadius, int iSides = 28)
{
    // Stops one side short of a full turn so that the first point isn't repeated. With 28 sides it
    // makes 27 steps of about 12.86 degrees, and the last side closes the ring.
    return Arc(vCenter, fRadius, 0, 360 - 360.0f / iSides, iSides - 1);
}

std::vector<Vector3> Square(float x, float z, float fSide)
{
    return {{x, 0, z}, {x + fSide, 0, z}, {x + fSide, 0, z + fSide}, {x, 0, z + fSide}};
}

std::vector<Vector3> Strip(const Vector3& vFrom, const Vector3& vTo, float fWidth)
{
    const Vector3 vSide = RightOf(vTo - vFrom) * (fWidth / 2);
    return {vFrom - vSide, vFrom + vSide, vTo + vSide, vTo - vSide};
}

void SketchLand(const ParkPlan& plan, Sketch& ground)
{
    // Each cell spans exactly two tiles, 800 ft, so the ground takes 8 by 8 faces.
    constexpr float CELL_FT = 2 * LAND_TILE_FT;
    // Two passes put all the land faces before the water faces. Each cell is drawn in just one of
    // them, so the two never overlap.
    for (const bool bWater : {false, true}) {
        for (float x = -LAND_REACH_FT; x < LAND_REACH_FT; x += CELL_FT) {
            for (float z = -LAND_REACH_FT; z < LAND_REACH_FT; z += CELL_FT) {
                // Only the cells that start at z = 0 and z = 800 pass, which the shift below turns
                // into a band of water from 520 to 2120 ft.
                const bool bBay = plan.style.iSetting == WATERSIDE && z >= 0 && z < 2 * CELL_FT;
                if (bBay == bWater)
                    ground.Floor(bBay ? TEX_WATER : TEX_LAND, Square(x + 100, z + 520, CELL_FT), LAND_TILE_FT);
            }
        }
    }
}

void SketchGrass(const ParkPlan& plan, Sketch& ground)
{
    for (float x = -4 * GRID_FT; x < 16 * GRID_FT; x += GRID_FT) {
        for (float z = -4 * GRID_FT; z < 16 * GRID_FT; z += GRID_FT) {
            const Vector3 vMiddle = {x + GRID_FT / 2, 0, z + GRID_FT / 2};
            // Measures how far the tile's middle lies beyond the line of the wall. A tile's corner
            // is about 21 ft from its middle, so one dropped at 30 ft or more has no corner inside
            // that line, and no gap opens in front of the wall.
            const auto isNear = [&](const Section& section) {
                const Vector3 vOut = RightOf(section.left.vFoot - section.right.vFoot);
                return MATH_Dot(vMiddle - section.left.vFoot, vOut) < GRID_FT;
            };
            // Only the section nearest to the tile decides. The plan must have at least one
            // section, because the result is dereferenced without a check.
            if (isNear(*std::ranges::min_element(plan.sections, {}, [&](const Section& section) {
                    return MATH_Distance(section.Middle(0, 0), vMiddle);
                })))
                ground.Floor(TEX_GRASS, Square(x, z, GRID_FT), GRASS_TILE_FT);
        }
    }
}

void SketchTrack(const ParkPlan& plan, Sketch& ground)
{
    // A spoke whose foot is more than 1 ft into foul ground gets the narrow track. A foot at x =
    // -20, z = 100 gives 9 ft, and one at x = 0, z = 330 gives 15 ft. The choice is made per
    // spoke, so a section between the two kinds tapers.
    const auto innerEdge = [](const Spoke& spoke) {
        return spoke.At(std::min(spoke.vFoot.x, spoke.vFoot.z) < -1 ? -FOUL_TRACK_FT : -TRACK_FT, 0);
    };
    // The outer edge runs 1 ft past the foot of the wall, which leaves no strip of grass showing
    // there.
    for (const Section& s : plan.sections)
        ground.Floor(TEX_TRACK, {innerEdge(s.left), innerEdge(s.right), s.right.At(1, 0), s.left.At(1, 0)},
                     DIRT_TILE_FT);
}

void SketchSkinnedInfield(Sketch& ground)
{
    constexpr float EDGE = -PATH_HALF_WIDTH_FT;
    const float fReach = std::asin((MOUND.x - EDGE) / INFIELD_ARC_FT) * DEGREES_PER_RADIAN;
    std::vector<Vector3> skin = Arc(MOUND, INFIELD_ARC_FT, -fReach, 90 + fReach, 30);
    // This corner behind home joins the two ends of the arc along straight edges, which closes the
    // outline.
    skin.insert(skin.begin(), {EDGE, 0, EDGE});
    ground.Floor(TEX_DIRT, skin, DIRT_TILE_FT);
    // The grass square runs from 3 to 87 ft on both axes, 84 ft a side, and so leaves dirt paths
    // whose inner edges are 3 ft from the base lines. It must follow the dirt to lie on top.
    ground.Floor(TEX_GRASS, Square(-EDGE, -EDGE, BASE_PATH_FT + 2 * EDGE), GRASS_TILE_FT);

    // The grass is cut back round each base.
    for (const auto& [vBase, fFrom] : {std::pair{FIRST, 90.0f}, {SECOND, 180.0f}, {THIRD, 270.0f}}) {
        std::vector<Vector3> cutout = Arc(vBase, HOME_CIRCLE_FT, fFrom, fFrom + 90, 8);
        cutout.insert(cutout.begin(), vBase);
        ground.Floor(TEX_DIRT, cutout, DIRT_TILE_FT);
    }
}

void SketchInfield(const ParkPlan& plan, Sketch& ground)
{
    if (plan.info.bInfieldGrass) {
        SketchSkinnedInfield(ground);
    } else {
        // Here the grass from SketchGrass stays visible between the bases, and only these patches
        // are dirt.
        for (const Vector3& vBase : {FIRST, SECOND, THIRD})
            ground.Floor(TEX_DIRT, Circle(vBase, HOME_CIRCLE_FT, vBase == SECOND ? 8 : 6), DIRT_TILE_FT);
    }
    ground.Floor(TEX_DIRT, Circle(Chalk_FromPlate(0, 0.7f), HOME_CIRCLE_FT, 40), DIRT_TILE_FT);
    // Slightly smaller than the foot of the modelled mound, so SketchMound's outer ring covers its
    // rim.
    ground.Floor(TEX_DIRT, Circle(MOUND, MOUND_RADIUS_FT - 0.2f), DIRT_TILE_FT);
    for (const float fSide : {-1.0f, 1.0f})
        ground.Floor(TEX_DIRT, Circle(Chalk_FromPlate(34 * fSide, -8), 2.5f, 14), DIRT_TILE_FT);
}

/// Patches of lusher and drier ground hide the textures' repeats.
void Weather(Sketch& ground, int iSeed)
{
    for (Face& face : ground.faces) {
        for (ModelVertex& corner : face.corners) {
            // The noise repeats every whole unit, here 600 ft, and its six cells make patches of
            // about 100 ft.
            const Vector3 v = corner.vPosition / 600;
            // Noise of 0.5 gives a share of 0.7. Paint_Mix clamps, so noise below 0.15 is fully
            // the first colour and noise above 0.65 fully the second.
            corner.uColor = Paint_Mix(0xD2DCD6, 0xFFFFF4, 2 * Paint_Noise(v.x, v.z, 6, 2, iSeed) - 0.3f);
        }
    }
}

void Chalk(Sketch& lines, const std::vector<Vector3>& path, float fWidth = CHALK_FT)
{
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Each stroke runs half a width past both of its points, so that strokes meeting at a
        // right angle fill the corner. A path of fewer than two points draws nothing.
        const Vector3 vOverlap = Unit(path[i] - path[i - 1]) * (fWidth / 2);
        lines.Floor(TEX_CHALK, Strip(path[i - 1] - vOverlap, path[i] + vOverlap, fWidth), DIRT_TILE_FT);
    }
}

/// The first-base line, in fair ground. It widens on its way out, or it would break up in the picture.
std::vector<Vector3> FoulLine(float fLength)
{
    // The outer edge stays on x = 0 all the way, and only the fair side spreads. The near end is
    // cut at 45 degrees because its second corner is as much nearer home as it is further in.
    return {{0, 0, FOUL_LINE_START_FT},
            {CHALK_FT, 0, FOUL_LINE_START_FT - CHALK_FT},
            {FOUL_LINE_FAR_WIDTH_FT, 0, fLength},
            {0, 0, fLength}};
}

void SketchChalk(const ParkPlan& plan, Sketch& lines)
{
    // Lines that the cameras see from far off and from the side are wider than life, or they would break up.
    constexpr float COACH_CHALK_FT = 0.65f, ARC_CHALK_FT = 1.2f;
    const auto chalkBothSides = [&](const std::vector<Vector3>& path, float fWidth) {
        Chalk(lines, path, fWidth);
        Chalk(lines, Mirrored(path), fWidth);
    };
    lines.Floor(TEX_CHALK, FoulLine(static_cast<float>(plan.info.shape.fence.iRight)), DIRT_TILE_FT);
    lines.Floor(TEX_CHALK, Mirrored(FoulLine(static_cast<float>(plan.info.shape.fence.iLeft))), DIRT_TILE_FT);
    // Covers the second half of the way to first, 3 ft into foul ground. It belongs to that side
    // alone, so it isn't mirrored.
    Chalk(lines, {{0, 0, 45}, {-3, 0, 45}, {-3, 0, BASE_PATH_FT}});
    chalkBothSides({BATTERS_BOX.begin(), BATTERS_BOX.end()}, BOX_CHALK_FT);
    chalkBothSides({CATCHERS_BOX_SIDE.begin(), CATCHERS_BOX_SIDE.end()}, BOX_CHALK_FT);
    chalkBothSides({{-23, 0, 70}, {-15, 0, 70}, {-15, 0, 90}, {-23, 0, 90}}, COACH_CHALK_FT);
    // Without a grass infield there is no edge of dirt to show this arc, so chalk marks it. The
    // headings lie evenly about 45 degrees, the direction of second base.
    if (!plan.info.bInfieldGrass)
        Chalk(lines, Arc(MOUND, INFIELD_ARC_FT, -26.5f, 116.5f, 24), ARC_CHALK_FT);

    // Half of 17 inches, in feet. The plate comes out 17 inches wide and 17 inches deep, with its
    // point on HOME.
    constexpr float HALF_PLATE_FT = 17.0f / 24;
    lines.Floor(TEX_CHALK,
                {HOME, Chalk_FromPlate(HALF_PLATE_FT, HALF_PLATE_FT), Chalk_FromPlate(HALF_PLATE_FT, 2 * HALF_PLATE_FT),
                 Chalk_FromPlate(-HALF_PLATE_FT, 2 * HALF_PLATE_FT), Chalk_FromPlate(-HALF_PLATE_FT, HALF_PLATE_FT)},
                DIRT_TILE_FT);
    // Cutting comes before the emblem is added, so the emblem stays one whole quad.
    lines.CutByGrid(GRID_FT);
    lines.Quad(TEX_EMBLEM,
               {Chalk_FromPlate(-8, -18), Chalk_FromPlate(8, -18), Chalk_FromPlate(8, -34), Chalk_FromPlate(-8, -34)});
}

void SketchMound(Sketch& misc)
{
    constexpr int SIDES = 20;
    const auto ringAt = [](float fRadius) {
        std::vector<Vector3> ring = Circle(MOUND, fRadius, SIDES);
        for (Vector3& v : ring)
            v.y = GameDay_GetMoundSurface(v.x, v.z);
        // Takes the height of each point from the game's own mound surface, so the model follows
        // that shape.
        return ring;
    };
    const std::vector<Vector3> foot = ringAt(MOUND_RADIUS_FT), top = ringAt(MOUND_TOP_RADIUS_FT);
    for (int i = 0; i < SIDES; ++i) {
        // Wraps round, so the last side joins the first.
        const int j = (i + 1) % SIDES;
        misc.Floor(TEX_DIRT, {foot[i], foot[j], top[j], top[i]}, DIRT_TILE_FT);
        // Recolours the face just added, so it must directly follow the Floor call. Higher corners
        // get lighter, and corners towards +x get darker by 0.04 for every 5 ft.
        for (ModelVertex& corner : misc.faces.back().corners) {
            const Vector3 vAway = corner.vPosition - MOUND;
            corner.uColor = Sketch_Grey(0.86f + 0.14f * vAway.y - 0.008f * vAway.x);
        }
    }
    misc.Floor(TEX_DIRT, top, DIRT_TILE_FT, 0.98f);
    misc.Box(TEX_CHALK, AtHeight(MOUND, MOUND_HEIGHT_FT), TO_CENTER, {2, 0.04f, 0.5f}, 2);
}

void SketchBases(Sketch& misc)
{
    constexpr float BAG_FT = 1.35f, HALF = BAG_FT / 2;
    // The bags at first and third move half a bag, 0.675 ft, on both axes to lie inside the 90 ft
    // square. Second stays centred on its point.
    for (const Vector3& vBag : {FIRST + Vector3{HALF, 0, -HALF}, SECOND, THIRD + Vector3{-HALF, 0, HALF}})
        misc.Box(TEX_CHALK, vBag, {0, 0, 1}, {BAG_FT, 0.25f, BAG_FT}, 2, {0.8f, 1});
}

} // namespace

void Park_SketchField(const ParkPlan& plan, ParkSketch& sketch)
{
    // Kept apart from the land so that Weather tints the field alone.
    Sketch field;
    SketchGrass(plan, field);
    SketchInfield(plan, field);
    // Weather colours corners only, so large faces need cutting first to give the patches
    // somewhere to vary. The track comes afterwards and keeps its faces whole.
    field.CutByGrid(GRID_FT);
    SketchTrack(plan, field);
    Weather(field, plan.iPark);

    // The land must go in before the field, which would otherwise be painted over.
    SketchLand(plan, sketch.ground);
    sketch.ground.faces.insert(sketch.ground.faces.end(), field.faces.begin(), field.faces.end());
    SketchChalk(plan, sketch.lines);
    SketchMound(sketch.misc);
    SketchBases(sketch.misc);
}
