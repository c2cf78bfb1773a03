// What stands above and around a park: scoreboard, lights, flags, dome and skyline.
#include "datagen/common/Dice.h"
#include "datagen/parks/ParkTextures.h"
#include "presentation/camera/Landmarks.h"

#include <algorithm>

namespace {

constexpr float BOARD_WIDTH_FT = 112, BOARD_HEIGHT_FT = 56;
// The roof's middle is at 150 + 120 = 270 ft.
constexpr float DOME_EAVES_FT = 150, DOME_RISE_FT = 120;
constexpr float TREE_LINE_FT = 640, HILLS_FT = 2900;

void SketchFlag(const Vector3& vFoot, const Vector3& vRight, Sketch& scenery)
{
    constexpr float POLE_FT = 22, HOIST_FT = 7, FLY_FT = 12;
    scenery.Beam(TEX_CHALK, vFoot, vFoot + UP * POLE_FT, 0.5f);
    // The flag hangs from the top of the pole: with its foot at 100 ft, it spans 115 to 122.
    const Vector3 vLeft = vFoot + UP * (POLE_FT - HOIST_FT), vEnd = vLeft + vRight * FLY_FT;
    scenery.Panel(TEX_FLAG, vLeft, vEnd, vLeft.y + HOIST_FT, {0.02f, 0.02f, 0.98f, 0.98f}, {1.15f, 1.15f});
}

/// The cameras look for the scoreboard at the park's landmark. It keeps to that line of sight, but stands behind the
/// wall and in fair territory.
void SketchScoreboard(const ParkPlan& plan, Sketch& scenery)
{
    const Vector3& vLandmark = STADIUM_LANDMARKS[plan.iPark];
    // Wrapped before it is clamped, so that a heading of 350 counts as -10 and ends up at 14, not
    // at 76 on the other side.
    const float fHeading = MATH_WrapAngle180(MATH_Heading(vLandmark));
    const Section& s = plan.SectionToward(std::clamp(fHeading, 14.0f, 76.0f));
    const Rim rim = Park_GetRim(s);
    const bool bBelowRim = s.iDecks > 1;
    // Where there are several decks the board hangs below the rim, from 52 ft up; elsewhere it
    // starts just under the rim. In both cases it clears the outfield wall.
    const float fLowest = std::max(bBelowRim ? 52 : rim.fHeight - 2, 1.2f * s.left.fWallHeight);
    // Centres the board on the landmark's height within 26 ft of play. With `fLowest` at 52, a
    // landmark at 100 ft puts the bottom at 72, and one at 150 ft puts it at 78 instead of 122.
    const float fBottom = std::clamp(vLandmark.y - BOARD_HEIGHT_FT / 2, fLowest, fLowest + 26);

    const Vector3 vFoot = s.Middle(bBelowRim ? 44 : rim.fBack - 2, fBottom);
    // The board faces the point (40, 0, 40). Heights are left out of the direction, so it stands
    // upright.
    const Vector3 vAway = Unit(AtHeight(vFoot, 0) - Vector3{40, 0, 40}), vRight = RightOf(vAway);
    // The box is 8 ft deep and centred 4.5 ft back, so its front is half a foot behind the panels
    // and they don't flicker against it.
    scenery.Box(TEX_STEEL, vFoot + vAway * 4.5f, vAway, {BOARD_WIDTH_FT + 3, BOARD_HEIGHT_FT + 1, 8}, 30);
    for (const float fSide : {-0.4f, 0.4f}) {
        const Vector3 vLeg = vFoot + vAway * 4.5f + vRight * (fSide * BOARD_WIDTH_FT);
        scenery.Beam(TEX_STEEL, AtHeight(vLeg, 0), vLeg, 3.5f);
    }
    if (!plan.info.bRoofClosed) {
        for (const float fSide : {-0.5f, -0.05f, 0.4f})
            SketchFlag(vFoot + UP * BOARD_HEIGHT_FT + vRight * (fSide * BOARD_WIDTH_FT), vRight, scenery);
    }

    // The name above, the signs below and on the right, and the light board in what is left.
    const auto show = [&](const char* pszTexture, const Window& place, const Window& window) {
        // `place` counts from the board's top left corner and heights count from its bottom, hence
        // 1 - v. A v1 of 0.85 is 8.4 ft up.
        const auto at = [&](float u) {
            return vFoot + vRight * ((u - 0.5f) * BOARD_WIDTH_FT) + UP * ((1 - place.v1) * BOARD_HEIGHT_FT);
        };
        scenery.Panel(pszTexture, at(place.u0), at(place.u1), vFoot.y + (1 - place.v0) * BOARD_HEIGHT_FT, window,
                      {1.2f, 1.2f});
    };
    // Place and window are the same, so both pieces show their own part of one picture. The part
    // behind the light board is never drawn.
    for (const Window& piece : {Window{0, 0, 1, 0.2f}, {0.625f, 0.2f, 1, 0.85f}})
        show(TEX_SCOREBOARD, piece, piece);
    show(TEX_LIGHT_BOARD, {0, 0.2f, 0.625f, 0.85f}, {});
    // Steps of 3 give each board three different rows: park 6 shows rows 6, 1 and 4 of the 8.
    for (int i = 0; i < 3; ++i)
        show(TEX_SIGNS, {i / 3.0f, 0.85f, (i + 1) / 3.0f, 1}, Texture_Row(plan.iPark + 3 * i, SIGN_ROWS));
}

void SketchLightTower(const Section& s, Sketch& scenery)
{
    constexpr float BANK_WIDTH_FT = 40, BANK_HEIGHT_FT = 20;
    const Rim rim = Park_GetRim(s);
    // The lamps stand 38 ft above the rim, and at least 122 ft up where the stands are low.
    const Vector3 vBank = s.Middle(rim.fBack + 3, std::max(rim.fHeight + 38, 122.0f));
    const Vector3 vAway = Unit(AtHeight(vBank, 0) - PARK_CENTER * 0.7f), vRight = RightOf(vAway);
    const auto leg = [&](float fSide, float fHeight) {
        return AtHeight(vBank + vAway * 2 + vRight * (6 * fSide), fHeight);
    };
    // The braces zigzag down: each ends 14 ft lower on the other leg, where the next begins. From
    // 122 ft to a rim at 80 they start at 122, 108 and 94.
    float fSide = 1;
    for (float fHeight = vBank.y; fHeight > rim.fHeight; fHeight -= 14, fSide = -fSide)
        scenery.Beam(TEX_STEEL, leg(fSide, fHeight), leg(-fSide, fHeight - 14), 0.8f);
    for (const float fLeg : {-1.0f, 1.0f})
        scenery.Beam(TEX_STEEL, leg(fLeg, 0), leg(fLeg, vBank.y), 1.7f);
    scenery.Box(TEX_STEEL, vBank + vAway * 1.8f, vAway, {BANK_WIDTH_FT, BANK_HEIGHT_FT, 2.5f}, 30);
    const Vector3 vHalf = vRight * (BANK_WIDTH_FT / 2);
    scenery.Panel(TEX_LAMPS, vBank - vHalf, vBank + vHalf, vBank.y + BANK_HEIGHT_FT, {}, {1.4f, 1.4f});
}

void SketchFountains(const ParkPlan& plan, Sketch& scenery)
{
    for (const Section& s : plan.sections) {
        if (s.iKind == WALL_OUTFIELD && !s.bBattersEye)
            scenery.Panel(TEX_FOUNTAIN, s.left.At(24, 6), s.right.At(24, 6), 56, {0, 0.02f, 1, 0.98f}, {1.2f, 1.2f});
    }
}

/// Seen from inside only, so a camera above the roof still sees the game.
void SketchDome(const ParkPlan& plan, ParkSketch& sketch)
{
    // Each section carries its own slice of the dome: the wall, a band of lamps or steel, four
    // roof rings and a piece of the crown.
    constexpr int RINGS = 4;
    constexpr float WALL_BACK_FT = 137;
    for (const Section& s : plan.sections) {
        const Vector3 vLeft = s.left.At(WALL_BACK_FT, 0), vRight = s.right.At(WALL_BACK_FT, 0);
        // Steep at the eaves and level at the top: rings 0 to 4 are at 150, 202.5, 240, 262.5 and
        // 270 ft. They go only 97% of the way to the centre, and the crown closes the hole.
        const auto roofAt = [](const Vector3& vEaves, int iRing) {
            const float t = static_cast<float>(iRing) / RINGS;
            return AtHeight(MATH_Lerp(vEaves, PARK_CENTER, 0.97f * t), DOME_EAVES_FT + DOME_RISE_FT * t * (2 - t));
        };
        for (int i = 0; i < RINGS; ++i)
            sketch.horizon.Quad(TEX_ROOF,
                                {roofAt(vLeft, i), roofAt(vRight, i), roofAt(vRight, i + 1), roofAt(vLeft, i + 1)},
                                {0, 0, 1, 2}, {1.1f + 0.1f * i, 1.2f + 0.1f * i});
        const Vector3 vLeftTop = roofAt(vLeft, RINGS), vRightTop = roofAt(vRight, RINGS);
        // The crown is a flat triangle. Quad wants four corners, so the last one lies halfway
        // along an edge, where it doesn't change the shape.
        const Vector3 vCrown = AtHeight(PARK_CENTER, vLeftTop.y);
        sketch.horizon.Quad(TEX_STEEL, {vLeftTop, vRightTop, vCrown, MATH_Lerp(vCrown, vLeftTop, 0.5f)});

        constexpr float LAMPS_FT = DOME_EAVES_FT - 12;
        // A narrow section shows a fifth of the texture, so that the banners aren't squeezed
        // together.
        const float fBanners = s.Width(WALL_BACK_FT) < 25 ? 0.2f : 1;
        sketch.horizon.Panel(TEX_DOME_WALL, vLeft, vRight, LAMPS_FT, {0, 0.01f, fBanners, 0.99f}, {0.5f, 1.1f});
        // Takes the section's index from its address, so `s` has to stay a reference into
        // `plan.sections`. Even sections have lamps.
        const bool bLamps = (&s - plan.sections.data()) % 2 == 0;
        sketch.horizon.Panel(bLamps ? TEX_LAMPS : TEX_STEEL, AtHeight(vLeft, LAMPS_FT), AtHeight(vRight, LAMPS_FT),
                             DOME_EAVES_FT, {0, 0, 2, 1}, {1.3f, 1.3f});
    }
}

/// A cut-out all round the park, or between two headings.
void SketchBackdrop(const char* pszTexture, float fRadius, float fHeight, int iRepeats, float fFrom, float fTo,
                    Sketch& horizon)
{
    constexpr float STEP_DEGREES = 10;
    for (float fHeading = fFrom; fHeading < fTo; fHeading += STEP_DEGREES) {
        // u falls as the heading grows, because the panels are seen from inside, with the higher
        // heading on the left. With 18 repeats the first panel shows 0.5 to 1 and the next 0 to
        // 0.5. `iRepeats` must be whole for a full ring to meet itself.
        const float u = -fHeading / 360 * iRepeats, fStep = STEP_DEGREES / 360 * iRepeats;
        const float u0 = u - fStep - std::floor(u - fStep);
        horizon.Panel(pszTexture, PARK_CENTER + MATH_HeadingVector(fHeading + STEP_DEGREES) * fRadius,
                      PARK_CENTER + MATH_HeadingVector(fHeading) * fRadius, fHeight, {u0, 0.02f, u0 + fStep, 0.98f},
                      {1.2f, 1.2f});
    }
}

/// A ring of buildings; the tallest gather round `fDowntown`, a heading.
void SketchBuildings(float fRadius, float fLow, float fTall, float fDowntown, bool bDry, Dice& dice, Sketch& horizon)
{
    // Dividing by the radius keeps the spacing at about 105 to 192 ft along the ring, however far
    // away it is.
    for (float fHeading = -50; fHeading < 140; fHeading += dice.Range(6000, 11000) / fRadius) {
        const float fNearness = 1 - Paint_Ramp(0, 60, MATH_Abs(fHeading - fDowntown));
        // Squaring makes tall buildings rare: 0.3 to 1 becomes 0.09 to 1.
        const float fAmbition = MATH_Square(dice.Range(0.3f, 1));
        const float fHeight = fLow * dice.Range(0.6f, 1.2f) + fTall * fNearness * fAmbition;
        const float fWidth = dice.Range(65, 105);
        const char* pszTall = dice.Chance(0.5f) ? TEX_OFFICES : TEX_GLASS;
        const float fLight = dice.Range(0.85f, 1.2f);
        const Vector3 vFoot = PARK_CENTER + MATH_HeadingVector(fHeading) * fRadius;
        // Beside water, a strip across z is left without buildings. The rolls above are made
        // before this test, so they are used up here too.
        if (!bDry && vFoot.z > 470 && vFoot.z < 2170)
            continue;
        const char* pszTexture = fHeight < 110 ? TEX_HOUSES : pszTall;
        horizon.Box(pszTexture, vFoot, {0, 0, 1}, {fWidth, fHeight, fWidth * 0.85f}, fHeight < 110 ? 90 : 130,
                    {0.8f * fLight, fLight});
        // The tallest get a narrower top storey and sometimes a mast. At 300 ft the storey reaches
        // 336 and the mast 390.
        if (fHeight > 200) {
            const Vector3 vRoof = AtHeight(vFoot, fHeight);
            horizon.Box(pszTexture, vRoof, {0, 0, 1}, {fWidth * 0.6f, fHeight * 0.12f, fWidth * 0.5f}, 130);
            if (dice.Chance(0.4f))
                horizon.Beam(TEX_STEEL, vRoof + UP * (fHeight * 0.12f), vRoof + UP * (fHeight * 0.3f), 3);
        }
    }
}

void SketchSurroundings(const ParkPlan& plan, Sketch& horizon)
{
    const Setting iSetting = plan.style.iSetting;
    const bool bDry = iSetting != WATERSIDE;
    // All the rings draw from this one sequence, seeded by the park, so an extra roll changes
    // every building after it.
    Dice dice(plan.iPark);
    const float fDowntown = dice.Range(25, 65);
    // Goes from far to near, hills first and trees last, because the software model draws the
    // horizon in the order it is sketched in.
    SketchBackdrop(TEX_HILLS, HILLS_FT, iSetting == MOUNTAINS ? 640 : 240, 4, 0, 360, horizon);
    if (iSetting == DOWNTOWN) {
        SketchBuildings(1750, 200, 420, fDowntown, bDry, dice, horizon);
        SketchBuildings(1300, 130, 260, fDowntown, bDry, dice, horizon);
    } else if (iSetting != MOUNTAINS) {
        SketchBuildings(2450, 130, iSetting == PARKLAND ? 220 : 480, fDowntown, bDry, dice, horizon);
    }
    if (iSetting == DOWNTOWN || iSetting == STREETS)
        SketchBuildings(820, 88, 30, fDowntown, bDry, dice, horizon);
    // Beside water the trees leave a gap from heading 300 through 0 to 60.
    SketchBackdrop(TEX_TREES, TREE_LINE_FT, iSetting == PARKLAND ? 76 : 54, 18, bDry ? 0 : 60, bDry ? 360 : 300,
                   horizon);
}

} // namespace

void Park_SketchScenery(const ParkPlan& plan, ParkSketch& sketch)
{
    SketchScoreboard(plan, sketch.scenery);
    if (plan.iPark == STADIUM_KAUFFMAN)
        SketchFountains(plan, sketch.scenery);
    // Under a closed roof neither the light towers nor the skyline are needed, as the dome has its
    // own lamps and walls.
    if (plan.info.bRoofClosed) {
        SketchDome(plan, sketch);
        return;
    }
    // None stands behind the pitcher or the catcher, where it would shine in the players' eyes.
    for (const float fHeading : {4.0f, 86.0f, 108.0f, 342.0f, 160.0f, 290.0f, 25.0f, 65.0f}) {
        // Leaves out a tower within 12 degrees of the landmark, where it would crowd the
        // scoreboard. The one at heading 4 is exempt and is built in each open park.
        if (MATH_Abs(MATH_WrapAngle180(fHeading - MATH_Heading(STADIUM_LANDMARKS[plan.iPark]))) > 12 || fHeading < 5)
            SketchLightTower(plan.SectionToward(fHeading), sketch.scenery);
    }
    SketchSurroundings(plan, sketch.horizon);
}
