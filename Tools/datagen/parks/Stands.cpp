// The walls and the tiers of seats behind them.
#include "datagen/parks/Onlookers.h"
#include "datagen/parks/ParkTextures.h"

#include <algorithm>

namespace {

/// A tier of seats in profile: distances behind the wall and heights.
struct Deck {
    float fFront, fFrontHeight, fBack, fBackHeight;
};

// Each upper tier starts 12 ft ahead of the back of the one below: 54 against 66, and 86 against
// 98. The first tier's front height of 0 is a blank that DeckAt fills in, so read it through
// there.
constexpr Deck DECKS[] = {{1.5f, 0, 66, 31}, {54, 46, 98, 70}, {86, 85, 136, 119}};
constexpr float FASCIA_FT = 5, PARAPET_FT = 7, AISLE_FT = 2.6f;
constexpr float HIGHEST_FRONT_ROW_FT = 21;
constexpr float CROWD_TILE_WIDTH_FT = 36, CROWD_TILE_HEIGHT_FT = 56;
constexpr float DUGOUT_DEPTH_FT = 9, DUGOUT_BENCH_FT = 3, DUGOUT_RAIL_FT = 3;
constexpr float SCREEN_FT = 22;
constexpr float CANOPY_DEPTH_FT = 34;

/// The face between two points of the profile, seen from the field when it rises from the first to the second.
Corners Span(const Section& s, float fBack, float fHeight, float fOtherBack, float fOtherHeight)
{
    return {s.left.At(fBack, fHeight), s.right.At(fBack, fHeight), s.right.At(fOtherBack, fOtherHeight),
            s.left.At(fOtherBack, fOtherHeight)};
}

// Swaps left and right but keeps the bottom edge first, so the face shows from behind while Light
// still finds its foot and head.
Corners Reversed(const Corners& c)
{
    return {c[1], c[0], c[3], c[2]};
}

/// As many whole repeats as fit.
Window Repeats(float fLength, float fTile)
{
    // Rounds to the nearest count and never below one: 100 ft with a 36 ft tile is 2.78, so 3
    // repeats. The v range stops short of the picture's edge rows.
    return {0, 0.01f, std::max(1.0f, std::round(fLength / fTile)), 0.99f};
}

// The front row of the first tier follows the wall: behind 8 ft of wall it sits at 7.5, behind 37
// ft at the limit of 21. The two ends of a section can therefore differ.
Deck DeckAt(const Spoke& spoke, int iDeck)
{
    Deck deck = DECKS[iDeck];
    if (iDeck == 0)
        deck.fFrontHeight = std::min(spoke.fWallHeight - 0.5f, HIGHEST_FRONT_ROW_FT);
    return deck;
}

void SketchWall(const ParkPlan& plan, const Section& s, Sketch& misc)
{
    const bool bFence = s.iKind == WALL_OUTFIELD || s.iKind == WALL_FOUL_CORNER;
    const Vector3 vLeft = s.left.At(0, s.left.fWallHeight), vRight = s.right.At(0, s.right.fWallHeight);
    const Corners face = {s.left.vFoot, s.right.vFoot, vRight, vLeft};
    // Bridges the 1.5 ft between the wall's top and the front of the first tier.
    const Corners cap = {vLeft, vRight, vRight + s.right.vOut * DECKS[0].fFront, vLeft + s.left.vOut * DECKS[0].fFront};
    // Quad stretches its picture over the full height of the face, so it is kept for walls with a
    // level top; Tiled keeps its scale on a sloping one.
    if (bFence || vLeft.y != vRight.y)
        misc.Tiled(TEX_WALL, face, 16, 16, {0.8f, 1});
    else
        misc.Quad(TEX_LOW_WALL, face, Repeats(s.Width(0), 9), {0.9f, 1.15f});
    misc.Tiled(TEX_WALL, cap, 16, 16);
    // The back of the wall, from the rear edge of the cap down to the ground.
    misc.Tiled(TEX_WALL, Reversed({AtHeight(cap[3], 0), AtHeight(cap[2], 0), cap[2], cap[3]}), 16, 16);

    if (s.iKind == WALL_OUTFIELD && plan.style.iMasonry != IVY) {
        // The line is half a foot high and stands 0.15 ft toward the field, so that it doesn't
        // flicker against the wall.
        const Vector3 vDrop = UP * 0.5f, vProud = s.Out() * -0.15f;
        misc.Quad(TEX_YELLOW, {vLeft - vDrop + vProud, vRight - vDrop + vProud, vRight + vProud, vLeft + vProud});
    }
}

/// A picture in the middle of a section's wall, as large as fits; `fShape` is its width over its height.
void HangOnWall(const Section& s, const char* pszTexture, const Window& window, float fShape, Sketch& misc)
{
    // The lower end of a sloping wall sets the size, so the picture can't stick out over the top.
    const float fWall = std::min(s.left.fWallHeight, s.right.fWallHeight);
    // With 10 ft of wall, 30 ft of width and a shape of 4, the width limits it: min(7, 27 / 4) =
    // 6.75 ft high and 27 ft wide.
    const float fHeight = std::min(0.7f * fWall, 0.9f * s.Width(0) / fShape);
    // The picture's centre sits at 0.55 of the wall's height; in that example it runs from 2.1 to
    // 8.9 ft.
    const Vector3 vMiddle = s.Middle(-0.2f, 0.55f * fWall - fHeight / 2);
    const Vector3 vHalf = Unit(s.right.vFoot - s.left.vFoot) * (fShape * fHeight / 2);
    misc.Panel(pszTexture, vMiddle - vHalf, vMiddle + vHalf, vMiddle.y + fHeight, window, {1.1f, 1.1f});
}

void SketchWallSigns(const ParkPlan& plan, Sketch& misc)
{
    // The order is that of the rows in TEX_DISTANCES: the first heading gets row 0. Change one
    // only along with the other.
    constexpr float MARKED_HEADINGS[] = {87, 67.5f, 45, 22.5f, 3};
    std::vector<const Section*> marked;
    for (const float fHeading : MARKED_HEADINGS) {
        // Has to come before the push_back, while the size is still this heading's index.
        const Window row = Texture_Row(static_cast<int>(marked.size()), DISTANCE_ROWS);
        marked.push_back(&plan.SectionToward(fHeading));
        HangOnWall(*marked.back(), TEX_DISTANCES, row, 4, misc);
    }
    // Starting at the park's number gives neighbouring parks a different first sign.
    int iSign = plan.iPark;
    for (const Section& s : plan.sections) {
        // Compares addresses, so a section that carries a distance doesn't get a sign on top of
        // it.
        const bool bFree = std::ranges::count(marked, &s) == 0 && !s.bBattersEye && plan.style.iMasonry != IVY;
        // The sections lie in one vector, so the difference of the pointers is the section's
        // index.
        const bool bEveryOther = (&s - plan.sections.data()) % 2 == 0;
        if (bFree && ((s.iKind == WALL_OUTFIELD && bEveryOther) || s.iKind == WALL_BACKSTOP))
            HangOnWall(s, TEX_SIGNS, Texture_Row(iSign++, SIGN_ROWS), 6, misc);
    }
}

/// The roof's edge, its post and the padded rail stand on the line that the ball bounces off.
void SketchDugoutFront(const Section& s, Sketch& misc)
{
    misc.Tiled(TEX_WALL, Span(s, 0, DUGOUT_ROOF_FT - 0.8f, 0, DUGOUT_ROOF_FT), 16, 16);
    misc.Tiled(TEX_WALL, Span(s, 0, DUGOUT_RAIL_FT - 0.3f, 0, DUGOUT_RAIL_FT), 16, 16);
    misc.Tiled(TEX_WALL, Span(s, 0, 0, 0, 0.5f), 16, 16);
    // One post at the left edge of each section; the next section brings the one on the right.
    misc.Beam(TEX_STEEL, s.left.At(0.15f, 0), s.left.At(0.15f, DUGOUT_ROOF_FT - 0.8f), 0.25f);
}

void SketchDugout(const Section& s, bool bLeftEnd, bool bRightEnd, Sketch& misc)
{
    // x grows along the left foul line and z along the right, so a foot with more z than x is on
    // the first base side.
    const bool bFirstBaseSide = s.left.vFoot.x < s.left.vFoot.z;
    // Lifted 0.02 ft so that it doesn't flicker against the ground.
    const Corners floor = Span(s, 0, 0.02f, DUGOUT_BENCH_FT, 0.02f);
    misc.Floor(TEX_CONCRETE, {floor.begin(), floor.end()}, 8, 0.4f);
    // The painted onlookers stand at bench depth, 3 ft in, though the roof above runs back 9 ft.
    misc.Quad(bFirstBaseSide ? TEX_DUGOUT : TEX_ROAD_DUGOUT,
              Span(s, DUGOUT_BENCH_FT, 0, DUGOUT_BENCH_FT, DUGOUT_ROOF_FT), Repeats(s.Width(0), ONLOOKERS_WIDTH_FT));
    // Runs from back to front, unlike the roof in the next step, so that it faces down as a
    // ceiling.
    misc.Tiled(TEX_CONCRETE, Span(s, DUGOUT_BENCH_FT, DUGOUT_ROOF_FT, 0, DUGOUT_ROOF_FT), 8, 8, {0.2f, 0.3f});
    misc.Quad(TEX_FASCIA, Span(s, 0, DUGOUT_ROOF_FT, DUGOUT_DEPTH_FT, DUGOUT_ROOF_FT + 0.3f), Repeats(s.Width(0), 60));
    SketchDugoutFront(s, misc);

    const auto side = [](const Spoke& spoke, float fDepth) {
        return Corners{spoke.At(0, 0), spoke.At(fDepth, 0), spoke.At(fDepth, DUGOUT_ROOF_FT),
                       spoke.At(0, DUGOUT_ROOF_FT)};
    };
    // Each open end takes two faces: the outer one as deep as the roof, and an inner one that
    // stops at the painted back wall and darkens upward.
    if (bLeftEnd) {
        misc.Tiled(TEX_WALL, Reversed(side(s.left, DUGOUT_DEPTH_FT)), 16, 16);
        misc.Tiled(TEX_WALL, side(s.left, DUGOUT_BENCH_FT), 16, 16, {0.7f, 0.4f});
    }
    if (bRightEnd) {
        misc.Tiled(TEX_WALL, side(s.right, DUGOUT_DEPTH_FT), 16, 16);
        misc.Tiled(TEX_WALL, Reversed(side(s.right, DUGOUT_BENCH_FT)), 16, 16, {0.7f, 0.4f});
    }
}

/// Seen from the field only, so that it never veils a camera behind it.
void SketchScreen(const Section& s, Sketch& stands)
{
    stands.Tiled(TEX_NET, Span(s, 0.2f, s.left.fWallHeight, 0.2f, SCREEN_FT), 4, 4);
    stands.Quad(TEX_STEEL, Span(s, 0.2f, SCREEN_FT, 0.2f, SCREEN_FT + 0.15f));
}

void SketchFoulPole(const Vector3& vFoot, const Vector3& vFair, Sketch& misc)
{
    constexpr float WING_FT = 2.5f;
    misc.Beam(TEX_YELLOW, vFoot, AtHeight(vFoot, FOUL_POLE_HEIGHT_FT), 0.9f);
    const Vector3 vWing = vFoot + vFair * WING_FT;
    misc.Beam(TEX_YELLOW, AtHeight(vWing, 30), AtHeight(vWing, FOUL_POLE_HEIGHT_FT), 0.3f);
    // The rungs tie the pole to the thinner bar beside it, every 10 ft from where that bar begins.
    for (float fHeight = 30; fHeight <= FOUL_POLE_HEIGHT_FT; fHeight += 10)
        misc.Beam(TEX_YELLOW, AtHeight(vFoot, fHeight), AtHeight(vWing, fHeight), 0.3f);
}

/// The rows of one tier in two bands, with an aisle up their left side. The back rows lie in the shade of what is
/// above.
void SketchSeats(const Section& s, int iDeck, bool bCovered, Sketch& stands)
{
    // Taken for each end separately, so that the front edge slopes along with the wall.
    const Deck left = DeckAt(s.left, iDeck), right = DeckAt(s.right, iDeck);
    const auto rowOf = [](const Spoke& spoke, const Deck& deck, float t) {
        return spoke.At(MATH_Lerp(deck.fFront, deck.fBack, t), MATH_Lerp(deck.fFrontHeight, deck.fBackHeight, t));
    };
    // Above a dugout the seats begin behind its roof. The share is 7.5 / 66 = 0.114, which lands
    // about 8.8 ft back, just under the rear edge of the 9 ft roof.
    const float fFirst = iDeck == 0 && s.iKind == WALL_DUGOUT ? (DUGOUT_DEPTH_FT - left.fFront) / left.fBack : 0;
    // Four rows bound three bands, and each light belongs to the row at the same index, so
    // neighbouring bands meet without a jump in brightness.
    const float afRows[] = {fFirst, 0.3f, 0.62f, 1}, afLight[] = {1.08f, 1.05f, 1, bCovered ? 0.5f : 0.95f};
    for (int i = 0; i < 3; ++i) {
        const Corners band = {rowOf(s.left, left, afRows[i]), rowOf(s.right, right, afRows[i]),
                              rowOf(s.right, right, afRows[i + 1]), rowOf(s.left, left, afRows[i + 1])};
        const Light light = {afLight[i], afLight[i + 1]};
        // Plain green instead of people behind the pitcher; the continue skips both aisle and
        // crowd. Upper tiers keep their seats.
        if (iDeck == 0 && s.bBattersEye) {
            stands.Tiled(TEX_HEDGE, band, 24, 24, light);
            continue;
        }
        const auto aisleEdge = [](const Vector3& a, const Vector3& b) {
            // On 20 ft of row the aisle takes a share of 0.13. The limit of one half matters where
            // a band narrows: at 4 ft the share would be 0.65, and at no width at all the division
            // gives infinity.
            return MATH_Lerp(a, b, std::min(AISLE_FT / MATH_Distance(a, b), 0.5f));
        };
        const Vector3 vFoot = aisleEdge(band[0], band[1]), vHead = aisleEdge(band[3], band[2]);
        stands.Tiled(TEX_STEPS, {band[0], vFoot, vHead, band[3]}, 8, 8, light);
        // Has to be the last face added, because the loop below shifts the corners of
        // faces.back(). Its steps of 1/16 are 3.5 ft of the 56 ft tile.
        stands.Tiled(iDeck == 2 || i == 2 ? TEX_UPPER_CROWD : TEX_CROWD, {vFoot, band[1], band[2], vHead},
                     CROWD_TILE_WIDTH_FT, CROWD_TILE_HEIGHT_FT, light);

        // Each band starts on another row of the texture, so no two neighbours hold the same people.
        for (ModelVertex& corner : stands.faces.back().corners)
            corner.v += std::floor(16 * Paint_Speck(static_cast<int>(s.left.vFoot.x), i, iDeck)) / 16;
    }
}

/// A crowd painted on the slope looks flat from close by, so round the infield the first tier sits upright.
void SketchFans(const Section& s, Sketch& fans)
{
    constexpr float ROW_DEPTH_FT = 3.6f, UPRIGHT_DEPTH_FT = 56, SHOWN_SHARE = 0.88f;
    const auto seatAt = [](const Spoke& spoke, float fBack) {
        const Deck deck = DeckAt(spoke, 0);
        // The same slope as in SketchSeats, so the upright rows stand on the painted tier.
        const float t = (fBack - deck.fFront) / (deck.fBack - deck.fFront);
        return spoke.At(fBack, MATH_Lerp(deck.fFrontHeight, deck.fBackHeight, t));
    };
    const float fFirst = s.iKind == WALL_DUGOUT ? DUGOUT_DEPTH_FT + 0.5f : DECKS[0].fFront + 0.5f;
    int iRow = 0;
    for (float fBack = fFirst; fBack < UPRIGHT_DEPTH_FT; fBack += ROW_DEPTH_FT, ++iRow) {
        const Vector3 vAisle = seatAt(s.left, fBack), vRight = seatAt(s.right, fBack);
        // The row starts past the aisle, which keeps the steps clear.
        const Vector3 vLeft = vAisle + Unit(vRight - vAisle) * AISLE_FT, vUp = UP * (SHOWN_SHARE * FAN_ROW_FT);
        Window window = Texture_Row(iRow, FAN_ROWS);
        // The window loses the same share as the face's height, so the people aren't squeezed.
        window.v0 = MATH_Lerp(window.v1, window.v0, SHOWN_SHARE);
        // Each row starts elsewhere in the picture. u1 then follows from the length, which keeps
        // people equally wide in short and long rows.
        window.u0 = Paint_Speck(static_cast<int>(vAisle.x), iRow);
        window.u1 = window.u0 + MATH_Distance(vLeft, vRight) / ONLOOKERS_WIDTH_FT;
        // Under a second tier the light sinks from 1.3 toward 0.8 between 35 and 56 ft back, since
        // that tier's front edge is at 54.
        const float fLight = s.iDecks > 1 ? 1.3f - 0.5f * Paint_Ramp(35, UPRIGHT_DEPTH_FT, fBack) : 1.3f;
        fans.Quad(TEX_FANS, {vLeft, vRight, vRight + vUp, vLeft + vUp}, window, {0.9f * fLight, fLight});
    }
}

void SketchCanopy(const Section& s, const Rim& rim, Sketch& stands)
{
    // The roof rises toward the field. Over a single tier the rim is 66 ft back and 38 high, so
    // the roof's edge is 32 ft back and 44 high.
    const float fEdge = rim.fBack - CANOPY_DEPTH_FT, fHeight = rim.fHeight + 6;
    const Corners sheet = Span(s, fEdge, fHeight, rim.fBack, rim.fHeight);
    stands.Quad(TEX_ROOF, sheet);
    // The underside is a face of its own and darkens toward the back.
    stands.Quad(TEX_ROOF, Reversed(sheet), {}, {0.85f, 0.5f});
    stands.Quad(TEX_STEEL, Span(s, fEdge, fHeight - 1, fEdge, fHeight + 2));
}

void SketchDecks(const ParkPlan& plan, const Section& s, Sketch& stands)
{
    const bool bCanopy = plan.style.bCanopy && (s.iZone <= ZONE_LINES || s.iDecks > 1);
    const Rim rim = Park_GetRim(s);
    for (int i = 0; i < s.iDecks; ++i) {
        const Deck& deck = DECKS[i];
        const bool bTop = i + 1 == s.iDecks;
        SketchSeats(s, i, !bTop || bCanopy, stands);
        // What follows fills the space up to the next tier, so the top one leaves here.
        if (bTop)
            break;
        const Deck& next = DECKS[i + 1];
        // For the first tier this is 46 - 5 = 41 ft: the suites fill 31 to 41 at its back, the
        // ceiling runs forward from there, and the fascia closes 41 to 46 at the next tier's
        // front.
        const float fSoffit = next.fFrontHeight - FASCIA_FT;
        stands.Quad(TEX_SUITES, Span(s, deck.fBack, deck.fBackHeight, deck.fBack, fSoffit),
                    Repeats(s.Width(deck.fBack), 36));
        stands.Tiled(TEX_CONCRETE, Span(s, deck.fBack, fSoffit, next.fFront, fSoffit), 24, 24, {0.4f, 0.7f});
        stands.Quad(TEX_FASCIA, Span(s, next.fFront, fSoffit, next.fFront, next.fFrontHeight),
                    Repeats(s.Width(next.fFront), 40), {1.1f, 1.1f});
    }
    // Starts at the height of the last row, because Park_GetRim added the same PARAPET_FT on top
    // of it.
    const Corners parapet = Span(s, rim.fBack, rim.fHeight - PARAPET_FT, rim.fBack, rim.fHeight);
    if (s.bBattersEye && s.iDecks == 1)
        stands.Tiled(TEX_HEDGE, parapet, 24, 24);
    else
        stands.Tiled(TEX_FACADE, parapet, 30, 30, bCanopy ? Light{0.6f, 0.5f} : Light{});
    // The outside of the stand, from the ground to the rim, facing away from the field.
    stands.Tiled(TEX_FACADE, Reversed(Span(s, rim.fBack, 0, rim.fBack, rim.fHeight)), 30, 30);
    if (bCanopy)
        SketchCanopy(s, rim, stands);
}

/// Closes the side of the tiers that stand higher than the next section's.
void SketchEndWall(const Section& s, const Section& neighbour, bool bLeft, Sketch& stands)
{
    const Spoke& spoke = bLeft ? s.left : s.right;
    // A side wall with a level bottom and a top that may slope; on the left end it is turned round
    // to face outward.
    const auto add = [&](float fFront, float fFrontTop, float fBack, float fBackTop, float fBottom) {
        const Corners side = {spoke.At(fFront, fBottom), spoke.At(fBack, fBottom), spoke.At(fBack, fBackTop),
                              spoke.At(fFront, fFrontTop)};
        stands.Tiled(TEX_FACADE, bLeft ? Reversed(side) : side, 30, 30, {0.8f, 1});
    };
    // The left spoke of this section meets the neighbour's right one, and the reverse. A
    // difference up to 0.1 ft counts as level.
    const bool bStep = spoke.fWallHeight > (bLeft ? neighbour.right : neighbour.left).fWallHeight + 0.1f;
    if (bStep)
        add(0, spoke.fWallHeight, DECKS[0].fFront, spoke.fWallHeight, 0);
    for (int i = 0; i < s.iDecks; ++i) {
        const Deck deck = DeckAt(spoke, i);
        // The first tier's side shows if the neighbour has no seats or a lower wall.
        if (i == 0 && (bStep || neighbour.iDecks == 0))
            add(deck.fFront, deck.fFrontHeight, deck.fBack, deck.fBackHeight, 0);
        // Tiers the neighbour has too hide each other's sides. The first must stop here in any
        // case, since the code below looks up the tier before it.
        if (i == 0 || i < neighbour.iDecks)
            continue;
        // The side is split where the tier below ends. For the second tier that is 66 ft back, at
        // 46 + 24 * 12 / 44 = 52.5 ft: ahead of it the side ends at the fascia's foot, behind it
        // goes down to the ground.
        const float fSupport = DECKS[i - 1].fBack;
        const float fOverSupport =
            MATH_Lerp(deck.fFrontHeight, deck.fBackHeight, (fSupport - deck.fFront) / (deck.fBack - deck.fFront));
        add(deck.fFront, deck.fFrontHeight, fSupport, fOverSupport, deck.fFrontHeight - FASCIA_FT);
        add(fSupport, fOverSupport, deck.fBack, deck.fBackHeight, 0);
    }
}

/// Where there are no seats: a lawn, and a hedge or the batter's eye behind it.
void SketchGarden(const Section& s, Sketch& stands)
{
    const Rim rim = Park_GetRim(s);
    const Corners lawn = Span(s, DECKS[0].fFront, 0.1f, rim.fBack, 0.1f);
    stands.Floor(TEX_GRASS, {lawn.begin(), lawn.end()}, 30, 0.85f);
    const Corners hedge = Span(s, rim.fBack, 0, rim.fBack, rim.fHeight);
    stands.Tiled(TEX_HEDGE, hedge, 24, 24, {0.7f, 1});
    stands.Tiled(TEX_HEDGE, Reversed(hedge), 24, 24);
}

} // namespace

// Decks, canopy and garden take the back edge from here, so they agree on it. With seats it is the
// top tier's back plus the parapet: one tier gives 66 and 38, three give 136 and 126.
Rim Park_GetRim(const Section& section)
{
    if (section.iDecks == 0)
        return {40, section.bBattersEye ? 34.0f : 14.0f};
    const Deck& top = DECKS[section.iDecks - 1];
    return {top.fBack, top.fBackHeight + PARAPET_FT};
}

void Park_SketchStands(const ParkPlan& plan, ParkSketch& sketch)
{
    const std::size_t uCount = plan.sections.size();
    for (std::size_t i = 0; i < uCount; ++i) {
        const Section& s = plan.sections[i];
        // The sections form a ring, so the first and last are neighbours. Adding uCount before
        // taking 1 keeps the unsigned index from wrapping at i = 0.
        const Section &before = plan.sections[(i + uCount - 1) % uCount], &after = plan.sections[(i + 1) % uCount];
        // A dugout may run over several sections; just the ones at its ends get side walls.
        if (s.iKind == WALL_DUGOUT)
            SketchDugout(s, before.iKind != WALL_DUGOUT, after.iKind != WALL_DUGOUT, sketch.misc);
        else
            SketchWall(plan, s, sketch.misc);
        if (s.iKind == WALL_BACKSTOP)
            SketchScreen(s, sketch.stands);

        if (s.iDecks > 0)
            SketchDecks(plan, s, sketch.stands);
        else
            SketchGarden(s, sketch.stands);
        if (s.iDecks > 0 && s.iZone <= ZONE_LINES)
            SketchFans(s, sketch.fans);
        SketchEndWall(s, before, true, sketch.stands);
        SketchEndWall(s, after, false, sketch.stands);
    }
    SketchWallSigns(plan, sketch.misc);
    // Each pole stands 0.3 ft beyond the fence and off the axis, with its wing pointing along the
    // other foul line, into fair ground.
    SketchFoulPole({plan.info.shape.fence.iLeft + 0.3f, 0, 0.3f}, {0, 0, 1}, sketch.misc);
    SketchFoulPole({0.3f, 0, plan.info.shape.fence.iRight + 0.3f}, {1, 0, 0}, sketch.misc);
}
