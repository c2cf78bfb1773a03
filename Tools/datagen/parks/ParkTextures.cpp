/*
 * Paints the textures of one park by formula, from its plan, its style and the colours of its
 * club. Most painters ask Paint_Image for a colour at each pixel, then add grain, then lay flat
 * shapes and lettering on top, so the order of steps decides what covers what. Park_PaintTextures
 * gathers the results under their names, with a brightness after dark and for some a second
 * picture for the night. The light board, the flag and the fountain can also be painted frame by
 * frame. Several pictures carry text, so Paint_PrepareLetters must have run before they are
 * painted on another thread.
 */
#include "datagen/parks/ParkTextures.h"

#include "datagen/common/Dice.h"
#include "datagen/parks/Onlookers.h"
#include "league/Clubs.h"

#include <algorithm>

namespace {

constexpr Rgb DIRT = 0xBE8456, TRACK = 0xA06444, CONCRETE_GREY = 0xB4B0A6, BRICK_RED = 0x96503C;
constexpr Rgb LAMP_AMBER = 0xFFC83C, BOARD_BLACK = 0x0C0E14, WINDOW_LIGHT = 0xFFE4A0, HAZE = 0xA8BCD4;

/// Brightness after dark: under the lamps, at the edge of their light, and beyond it.
constexpr float SELF_LIT = 1, FLOODLIT = 0.92f, HALF_LIT = 0.72f, DIM = 0.45f, UNLIT = 0.17f;

float Fraction(float f)
{
    return f - std::floor(f);
}

/// Near 1 for half a period and near -1 for the rest.
float Stripe(float f)
{
    // A sine made 14 times too tall and cut off at 1. What is left of the slope takes about a
    // hundredth of a period on either side of a crossing, which softens the edge.
    return std::clamp(14 * MATH_Sin(2 * MATH_PI * f), -1.0f, 1.0f);
}

// Noise of 0.7 with `fBlots` of 0.2 gives a level of 1.04. The noise repeats with period 1, so the
// blots run on across the edges of neighbouring tiles.
Image Mottled(int iSize, Rgb color, float fBlots, float fGrain)
{
    Image image = Paint_Image(iSize, iSize, [&](float u, float v) {
        return Paint_Shade(color, 1 + fBlots * (Paint_Noise(u, v, 8, 4) - 0.5f));
    });
    Paint_Grain(image, fGrain);
    return image;
}

Image Grass(const ParkPlan& plan)
{
    const bool bTurf = !plan.info.bOutfieldGrass;
    // The speck depends only on the number of the park, so a park keeps its own shade of green
    // from run to run.
    const Rgb green = bTurf ? 0x3E9450 : Paint_Mix(0x468C36, 0x5C9438, Paint_Speck(plan.iPark, 0));
    Image image = Paint_Image(256, 256, [&](float u, float v) {
        // In the order of Mowing, which indexes this array. The sum for PLAID reaches 2 where two
        // light stripes cross, so it is scaled down to 1.3 to stay near the others.
        const float afMown[] = {Stripe(u) * Stripe(v), Stripe(u + v), 0.65f * (Stripe(u) + Stripe(v))};
        const float fWear = Paint_Noise(u, v, 16, 3) - 0.5f;
        // Turf has no wear. It gets a thin dark diagonal seam twice per tile and a much fainter
        // stripe than mown grass.
        if (bTurf)
            return Paint_Shade(green, (Fraction(2 * (u + v)) < 0.02f ? 0.9f : 1) + 0.03f * Stripe(u + v));
        return Paint_Shade(Paint_Mix(green, 0x86A044, 0.7f * fWear),
                           1 + 0.075f * afMown[plan.style.iMowing] + 0.12f * fWear);
    });
    Paint_Grain(image, bTurf ? 0.04f : 0.07f);
    return image;
}

Image Leaves()
{
    Image image = Paint_Image(128, 128, [](float u, float v) {
        // Stretches the contrast about the middle: noise of 0.5 stays 0.5, while 0.6 becomes 0.68.
        return Paint_Mix(0x102C14, 0x3C7030, 1.8f * Paint_Noise(u, v, 16, 3) - 0.4f);
    });
    Paint_Grain(image, 0.2f);
    return image;
}

Image Padding(Rgb color)
{
    Image image = Paint_Image(128, 128, [&](float u, float v) {
        // Zero at each quarter of the width, which makes four pads with a seam on the edge of the
        // tile. The ramp is full about two pixels from a seam, so the dark crease stays narrow.
        const float fFromSeam = MATH_Abs(MATH_Sin(4 * MATH_PI * u));
        return Paint_Shade(color,
                           (0.68f + 0.4f * Paint_Ramp(0, 0.2f, fFromSeam)) * (0.9f + 0.3f * Paint_Noise(u, v, 4, 2)));
    });
    Paint_Grain(image, 0.025f);
    return image;
}

Image LowWall(const ParkStyle& style)
{
    // Concrete parks reuse the outfield padding with a lighter band along the top, painted last so
    // that it hides the seams.
    if (style.iMasonry == CONCRETE) {
        Image image = Padding(style.wall);
        Paint_Fill(image, {0, 0, 128, 12}, Paint_Shade(style.wall, 1.5f));
        return image;
    }
    Image image = Paint_Image(128, 128, [&](float u, float v) {
        const int iCourse = static_cast<int>(v * 16);
        // Odd courses shift by half a brick.
        const float fAlong = u * 8 + 0.5f * (iCourse % 2);
        // The top three of the sixteen courses are a coping in the wall colour, fading from 1.4 to
        // about 0.84 on the way down.
        if (iCourse < 3)
            return Paint_Shade(style.wall, 1.4f - 3 * v);
        if (Fraction(v * 16) < 0.15f || Fraction(fAlong) < 0.07f)
            return Rgb{0xA89884};
        // On odd courses the last brick is cut by the edge of the tile. There `fAlong` passes 8,
        // and the remainder gives that half the shade of brick 0, whose other half starts the next
        // tile.
        return Paint_Shade(BRICK_RED, 0.8f + 0.4f * Paint_Speck(static_cast<int>(fAlong) % 8, iCourse));
    });
    Paint_Grain(image, 0.05f);
    return image;
}

// Paints from the legs up to the hair, as later shapes cover earlier ones. All fans of a sheet
// share one `dice`, so an extra draw here changes everyone painted after it.
void PaintFan(Image& image, int x, int y, const ClubInfo& club, Dice& dice)
{
    constexpr Rgb SKINS[] = {0xE8B894, 0xDCA880, 0xE4B090, 0xC08C64, 0x94643F, 0x6C462C};
    constexpr Rgb HAIR[] = {0x2A1E16, 0x4A3020, 0x18140F, 0x9A7840, 0xB0ACA4};
    // Repeats weight the choice: three of the fourteen entries are the club's main colour and two
    // its accent.
    const Rgb shirts[] = {club.uPrimary, club.uPrimary, club.uPrimary, club.uAccent, club.uAccent, 0xE8E8E4, 0xE8E8E4,
                          0xD8D4C8,      0x9098A4,      0x4868A0,      0xA84038,     0x303440,     0xD0B860, 0x88A8C8};
    const Rgb skin = dice.Pick(SKINS), shirt = dice.Pick(shirts);
    const Rgb hair = dice.Pick(HAIR);
    const Rgb crown = dice.Chance(0.35f) ? club.uPrimary : hair;
    // Breaks up the grid of seats. The last seat starts at 243, and a fan there moved one pixel
    // right still ends at 256, the edge of the sheet.
    x += dice.Between(-1, 1);
    y += dice.Between(-2, 1);
    Paint_Fill(image, {x + 3, y + 13, 7, 4}, dice.Chance(0.6f) ? 0x34405C : 0x8C8068);
    Paint_Oval(image, {x + 1, y + 5, 11, 10}, shirt);
    // About one fan in ten has both arms up, with the hands beside the head instead of the lap.
    const int iHands = dice.Chance(0.1f) ? 1 : 10;
    for (const int iSide : {1, 10})
        Paint_Fill(image, {x + iSide, y + iHands, 2, 4}, Paint_Shade(skin, 0.85f));
    Paint_Oval(image, {x + 4, y, 5, 7}, skin);
    Paint_Oval(image, {x + 4, y - 1, 5, 3}, crown);
}

/// Sixteen rows of twenty seats.
Image Crowd(const ParkStyle& style, float fTaken, int iSeed)
{
    constexpr int SIZE = 256, ROW = 16, SEATS = 20;
    Image image = Paint_Plain(SIZE, SIZE, 0x3C3C3E);
    Dice dice(iSeed);
    // Rows go from top to bottom, so that seats and fans cover the feet reaching down from the row
    // above.
    for (int y = 0; y < SIZE; y += ROW) {
        for (int i = 0; i < SEATS; ++i) {
            // Multiplying first spreads the 12.8 pixels per seat evenly, as 0, 12, 25, 38, where a
            // step of 12 would leave a gap at the right.
            const int x = i * SIZE / SEATS;
            Paint_Fill(image, {x + 1, y + 5, 11, 7}, style.seats);
            Paint_Fill(image, {x + 1, y + 12, 11, 2}, Paint_Shade(style.seats, 0.6f));
            if (dice.Chance(fTaken))
                PaintFan(image, x, y + 1, CLUBS[style.iClub], dice);
        }
    }
    // At full contrast a distant crowd sparkles, and the ball is lost against it.
    for (std::uint32_t& uPixel : image.pixels)
        uPixel = 0xFF000000 | Paint_Mix(uPixel, Paint_Mix(style.seats, 0x887C78, 0.7f), 0.16f);
    return image;
}

/// A wall of `iBays` by `iFloors` windows, of which a share is lit.
Image Windows(Rgb wall, Rgb glass, int iBays, int iFloors, float fFrame, float fLit)
{
    Image image = Paint_Image(128, 128, [&](float u, float v) {
        const float fAcross = Fraction(u * iBays), fDown = Fraction(v * iFloors);
        // Taken from the number of the window, not the pixel, so a whole pane shares one value.
        const float fLuck = Paint_Speck(static_cast<int>(u * iBays), static_cast<int>(v * iFloors), iBays);
        if (fAcross < fFrame || fDown < fFrame)
            return Paint_Shade(wall, fDown < 0.08f ? 1.12f : 1);
        // The same value picks the lit windows and their strength: with `fLit` at 0.36, a window
        // at 0.18 shines at 0.775. When `fLit` is 0 the test never passes, so nothing is divided
        // by zero.
        if (fLuck < fLit)
            return Paint_Shade(WINDOW_LIGHT, 1 - 0.45f * fLuck / fLit);
        return Paint_Shade(glass, 0.85f + 0.25f * fLuck + 0.15f * fDown);
    });
    Paint_Grain(image, 0.03f);
    return image;
}

// The night picture has the same bays and floors, so its windows fall exactly on those of the day.
// Its wall and glass are darkened here and the level stays at SELF_LIT, which leaves the lit
// windows at full strength.
ParkTexture Building(const char* pszName, Rgb wall, Rgb glass, int iBays, int iFloors, float fFrame)
{
    return {pszName, Windows(wall, glass, iBays, iFloors, fFrame, 0), SELF_LIT,
            Windows(Paint_Shade(wall, UNLIT), Paint_Shade(glass, UNLIT), iBays, iFloors, fFrame, 0.36f)};
}

Image Facade(const ParkStyle& style)
{
    const Rgb wall = style.iMasonry == CONCRETE ? CONCRETE_GREY : BRICK_RED;
    Image image = Paint_Image(128, 128, [&](float u, float v) {
        // Two arched windows per tile. Above v = 0.3 the height counts double, which closes the
        // arch at about v = 0.16; below that `fAbove` is 0 and the sides run straight down.
        const float fAcross = Fraction(2 * u) - 0.5f, fAbove = std::max(0.0f, 0.3f - v) * 2;
        if (v > 0.76f && v < 0.8f)
            return Rgb{0xD0C8B4};
        if (v < 0.68f && std::hypot(fAcross, fAbove) < 0.28f)
            return Paint_Shade(0x38444C, MATH_Abs(fAcross) < 0.02f || Fraction(v * 6) < 0.1f ? 0.6f : 0.7f + v);
        return Paint_Shade(wall, 0.85f + 0.3f * Paint_Noise(u, v, 8, 3));
    });
    Paint_Grain(image, 0.05f);
    return image;
}

Image Fascia(const ClubInfo& club)
{
    Image image = Paint_Plain(256, 32, club.uPrimary);
    Paint_Fill(image, {0, 0, 256, 4}, 0xD8D4C8);
    Paint_Fill(image, {0, 28, 256, 2}, club.uAccent);
    Paint_Text(image, {24, 9, 208, 15}, club.pszNickname, club.uAccent);
    return image;
}

Image Signs()
{
    constexpr struct {
        const char* pszText;
        Rgb ground, ink;
    } SIGNS[SIGN_ROWS] = {
        {"Vantor", 0x14244B, 0xF6BE40},       {"Fizzwell Cola", 0xB8222A, 0xFFFFFF},
        {"Larkwing Air", 0xEEEEE8, 0x1A4FA0}, {"Dunmoor Tires", 0xF0C030, 0x201C18},
        {"Oxbury Bank", 0x14603C, 0xFFFFFF},  {"Big Sal's Franks", 0xF0E4C4, 0xA82820},
        {"Zentrel", 0x2060B8, 0xFFFFFF},      {"Radio 1290", 0x202024, 0xF07830},
    };
    Image image(256, 256);
    int y = 0;
    for (const auto& sign : SIGNS) {
        // The whole row is filled with ink first, and the smaller ground leaves it showing as a
        // border. Eight rows of 32 pixels fill the picture, so a sign's place in the list is its
        // place in the texture.
        Paint_Fill(image, {0, y, 256, 32}, sign.ink);
        Paint_Fill(image, {4, y + 2, 248, 28}, sign.ground);
        Paint_Text(image, {14, y + 6, 228, 20}, sign.pszText, sign.ink);
        y += 32;
    }
    return image;
}

Image Distances(const ParkPlan& plan)
{
    const auto& fence = plan.info.shape.fence;
    Image image(128, 256);
    int y = 3;
    // One number to a row, from the left field line to the right, so the order here fixes which
    // row holds which distance.
    for (const int iFeet : {fence.iLeft, fence.iLeftCenter, fence.iCenter, fence.iRightCenter, fence.iRight}) {
        Paint_Text(image, {0, y, 128, 26}, std::to_string(iFeet), 0xF4F0D8);
        y += 256 / DISTANCE_ROWS;
    }
    return image;
}

Image Emblem(const ClubInfo& club)
{
    Image image(128, 128);
    Paint_Oval(image, {4, 4, 120, 120}, 0xE8E8E0);
    // Five pixels smaller all round than the pale oval, which is left showing as a ring.
    Paint_Oval(image, {9, 9, 110, 110}, club.uPrimary);
    Paint_Text(image, {24, 36, 80, 56}, club.pszMonogram, club.uAccent);
    Paint_Grain(image, 0.08f);
    return image;
}

Image Scoreboard(const ParkPlan& plan)
{
    const ClubInfo& club = CLUBS[plan.style.iClub];
    Image image = Paint_Plain(256, 128, BOARD_BLACK);
    Paint_Fill(image, {0, 0, 256, 25}, club.uPrimary);
    Paint_Text(image, {8, 5, 240, 16}, plan.info.pszName, PAINT_WHITE);
    Paint_Fill(image, {160, 25, 2, 103}, 0x50545C);

    // The park's distances: scores from elsewhere, painted once for every game here, would show the very clubs on
    // the field playing somewhere else.
    const auto& fence = plan.info.shape.fence;
    const std::pair<const char*, int> distances[] = {{"LF", fence.iLeft},
                                                     {"LC", fence.iLeftCenter},
                                                     {"CF", fence.iCenter},
                                                     {"RC", fence.iRightCenter},
                                                     {"RF", fence.iRight}};
    for (int i = 0; i < std::ssize(distances); ++i) {
        // Five lines from y = 30 to 90, clear of the name bar, which ends at 25.
        const int y = 30 + 15 * i;
        Paint_Text(image, {174, y, 18, 10}, distances[i].first, 0xE0E0D8);
        Paint_Text(image, {206, y, 36, 10}, std::to_string(distances[i].second), LAMP_AMBER);
    }
    return image;
}

Image Lamps(Rgb core, Rgb glow)
{
    return Paint_Image(128, 64, [&](float u, float v) {
        // Eight lamps by four, each in a square of 16 pixels. The core holds to 0.26 of a square
        // from its middle, and the glow is complete at 0.5, where the neighbour begins.
        const float fFromMiddle = std::hypot(Fraction(u * 8) - 0.5f, Fraction(v * 4) - 0.5f);
        return Paint_Mix(core, glow, Paint_Ramp(0.26f, 0.5f, fFromMiddle));
    });
}

Image Trees()
{
    Image image(256, 128);
    Dice dice(1);
    Paint_Fill(image, {0, 96, 256, 32}, 0x1C361C);
    for (int iTree = 0; iTree < 18; ++iTree) {
        // Steps of 100 round a width of 256 put the trunks at 0, 100, 200, 44 and so on, so trees
        // painted in turn stand apart. Later ones tend to start lower and cover those behind.
        const int iTrunk = iTree * 100 % 256, iTop = dice.Between(8, 34) + 2 * iTree;
        const Rgb leaf = Paint_Mix(0x2E5A2C, 0x5C8438, dice.Unit());
        for (int i = 0; i < 110; ++i) {
            const float fDown = dice.Unit();
            // The root makes the crown narrow at the top: leaves reach 12 pixels to a side a
            // quarter of the way down, and 24 at the foot.
            const int x = iTrunk + static_cast<int>(dice.Range(-24, 24) * std::sqrt(fDown));
            const Rgb color = Paint_Shade(leaf, dice.Range(0.85f, 1.25f) - 0.45f * fDown);
            // Painted a full width to either side as well, so a crown cut off at one edge goes on
            // at the other and the row of trees can repeat.
            for (const int iWrap : {-256, 0, 256})
                Paint_Oval(image, {x + iWrap, iTop + static_cast<int>(fDown * 52), 8, 8}, color);
        }
    }
    return image;
}

Image Hills()
{
    return Paint_Image(256, 128, [](float u, float v) {
        // The near ridge is tested first, so it hides the far one. Both outlines read the noise at
        // a fixed v, which gives one height for each u: at noise of 0.5 the near ridge starts at v
        // = 0.65 and the far one at 0.35.
        if (v > 1.05f - 0.8f * Paint_Noise(u, 0, 6, 4, 2))
            return Paint_Mix(0x4C6C5C, HAZE, 0.1f + 0.5f * Paint_Noise(u, v / 4, 24, 3));
        if (v > 0.85f - 1.0f * Paint_Noise(u, 0, 8, 5, 1))
            return Paint_Mix(0x607494, HAZE, 0.7f * Paint_Noise(u + v / 16, v / 4, 32, 3) + 0.3f * v);
        return PAINT_CLEAR;
    });
}

/// Streets, and between them lawns and car parks.
Image Land()
{
    Image image = Paint_Image(256, 256, [](float u, float v) {
        const float fAcross = Fraction(2 * u), fDown = Fraction(2 * v);
        if (fAcross < 0.12f || fDown < 0.12f)
            return Rgb{0x5C5C60};
        // One block in four is lawn; the other three are car parks.
        if (u < 0.5f && v < 0.5f)
            return Paint_Mix(0x38602C, 0x648444, Paint_Noise(u, v, 16, 3));
        const float fLuck = Paint_Speck(static_cast<int>(u * 64), static_cast<int>(v * 32));
        // Two rows of bays, then a lane as wide. About three bays in four are taken, and the same
        // value picks the paint: 0.375 gives 37 % 5, the third colour.
        const bool bCar =
            Fraction(v * 8) > 0.5f && Fraction(u * 64) < 0.7f && Fraction(v * 32) < 0.85f && fLuck < 0.75f;
        constexpr Rgb CARS[] = {0xC8C8C8, 0x883030, 0x304870, 0x303034, 0xA09878};
        return bCar ? CARS[static_cast<int>(fLuck * 100) % 5] : Rgb{0x707074};
    });
    Paint_Grain(image, 0.04f);
    return image;
}

Image Roof(bool bDome)
{
    return Paint_Image(64, 64, [&](float u, float v) {
        // Ribs along the left and top edges, and two braces from the middle of the top to the
        // bottom corners.
        const bool bRib = u < 0.05f || v < 0.04f || MATH_Abs(MATH_Abs(u - 0.5f) - v / 2) < 0.015f;
        const float fSag = MATH_Sin(MATH_PI * u) * MATH_Sin(MATH_PI * v);
        return bRib ? Rgb{0x70767C} : Paint_Shade(bDome ? 0xD8D4C4 : 0xB0B4B4, 0.88f + 0.12f * fSag);
    });
}

/// One bay from the floor to the eaves: dark cladding, and a banner.
Image DomeWall(const ParkStyle& style)
{
    const ClubInfo& club = CLUBS[style.iClub];
    Image image = Paint_Image(128, 256, [&](float u, float v) {
        // The first match wins: a light post at the left of the bay, then dark joints, then fine
        // ribbing.
        const float fLevel = u < 0.06f ? 1.35f : Fraction(v * 12) < 0.06f ? 0.8f : 1 + 0.05f * Stripe(16 * u);
        return Paint_Shade(Paint_Mix(style.wall, 0x60666C, 0.7f), fLevel);
    });
    Paint_Fill(image, {42, 8, 50, 56}, club.uAccent);
    // Narrower and shorter than the accent beneath, which shows as a rim at the sides and the
    // bottom.
    Paint_Fill(image, {45, 8, 44, 52}, club.uPrimary);
    Paint_Text(image, {50, 22, 34, 22}, club.pszMonogram, club.uAccent);
    return image;
}

Image Steps()
{
    // Four steps to a tile, each darkening from 1 to 0.7 towards its lower edge.
    return Paint_Image(32, 32, [](float, float v) { return Paint_Shade(CONCRETE_GREY, 1 - 0.3f * Fraction(4 * v)); });
}

Image Net()
{
    return Paint_Image(64, 64, [](float u, float v) {
        // At this size a strand is one pixel wide, with a mesh of 16.
        return Fraction(4 * u) < 0.06f || Fraction(4 * v) < 0.06f ? Rgb{0x303234} : PAINT_CLEAR;
    });
}

} // namespace

Image Park_PaintLightBoard(std::string_view top, std::string_view bottom, Rgb ink, Rgb ground, int iFrame)
{
    Image image = Paint_Image(128, 64, [&](float u, float v) {
        // Ten whole waves round the middle, so the rays meet without a break where the angle jumps
        // from one end of its range to the other. Each frame turns them by a quarter wave, or 9
        // degrees, and the picture repeats after four frames.
        const float fRay = MATH_Sin(10 * std::atan2(v - 0.5f, 2 * u - 1) + iFrame * MATH_PI / 2);
        return Paint_Mix(BOARD_BLACK, ground, fRay > 0 ? 1 : 0.55f);
    });
    const Rgb lit = iFrame % 2 ? PAINT_WHITE : ink;
    Paint_Text(image, {6, 10, 116, 19}, top, lit);
    Paint_Text(image, {6, 35, 116, 19}, bottom, lit);
    // Runs after the lettering, so that the dark lines cross the text as well.
    for (int y = 1; y < image.height; y += 2) {
        for (int x = 0; x < image.width; ++x)
            Paint_Fill(image, {x, y, 1, 1}, Paint_Shade(image.At(x, y), 0.85f));
    }
    return image;
}

Image Park_PaintFlag(const ParkPlan& plan, int iFrame)
{
    const ClubInfo& club = CLUBS[plan.style.iClub];
    return Paint_Image(64, 32, [&](float u, float v) {
        // Goes through one full wave in FLAG_FRAMES frames, so the last frame leads back into the
        // first.
        const float fPhase = 9 * u - iFrame * 2 * MATH_PI / FLAG_FRAMES;
        // The sway grows with u, which keeps the flag still at the pole.
        const float fFromMiddle = MATH_Abs(v - 0.5f + 0.16f * u * MATH_Sin(fPhase));
        // Half the height is 0.46 at the pole and shrinks to nothing at the tip, which makes a
        // pennant.
        if (fFromMiddle > 0.46f * (1 - u))
            return PAINT_CLEAR;
        return Paint_Shade(u < 0.25f ? club.uPrimary : club.uAccent, 0.9f + 0.15f * MATH_Cos(fPhase));
    });
}

// Four jets, each reaching between 0.6 and 1 of `fHeight`, chosen anew for each frame. `fHeight`
// must be above 0, because the rise is divided by it.
Image Park_PaintFountain(float fHeight, int iFrame)
{
    return Paint_Image(128, 128, [&](float u, float v) {
        const float fJet = fHeight * (0.6f + 0.4f * Paint_Speck(static_cast<int>(u * 4), iFrame));
        const float fRise = (1 - v) / fJet, fFromJet = MATH_Abs(Fraction(u * 4) - 0.5f);
        const float fSpray = Paint_Speck(static_cast<int>(u * 128), static_cast<int>(v * 64), iFrame);
        // The first test rounds off the top of a jet; the second lets the spray spread wider the
        // higher it gets.
        return fRise + 0.1f * fSpray + 3 * fFromJet * fFromJet < 1 && fFromJet < 0.03f + 0.3f * fRise * fSpray * fSpray
                   ? Paint_Mix(0x88B4D8, 0xF0F8FF, fSpray)
                   : PAINT_CLEAR;
    });
}

std::vector<ParkTexture> Park_PaintTextures(const ParkPlan& plan)
{
    const ParkStyle& style = plan.style;
    const ClubInfo& club = CLUBS[style.iClub];
    const Rgb trim = Paint_Mix(style.wall, CONCRETE_GREY, 0.45f);
    // Each entry is a name, a picture, its brightness after dark and, where windows or lamps light
    // up, a picture for the night. Moving pictures are listed at frame 0. The two crowds use
    // different seeds, so the upper deck does not repeat the faces of the lower.
    return {
        {TEX_GRASS, Grass(plan), FLOODLIT},
        {TEX_DIRT, Mottled(256, Paint_Mix(DIRT, 0xB87048, Paint_Speck(plan.iPark, 1)), 0.2f, 0.045f), FLOODLIT},
        {TEX_TRACK, Mottled(128, TRACK, 0.2f, 0.07f), FLOODLIT},
        {TEX_CHALK, Mottled(32, 0xF8F8F0, 0.03f, 0.02f), SELF_LIT},
        {TEX_LAND, Land(), UNLIT},
        {TEX_WATER, Mottled(128, 0x3C6C94, 0.35f, 0.06f), UNLIT},
        {TEX_EMBLEM, Emblem(club), FLOODLIT},
        {TEX_WALL, style.iMasonry == IVY ? Leaves() : Padding(style.wall), FLOODLIT},
        {TEX_LOW_WALL, LowWall(style), FLOODLIT},
        {TEX_YELLOW, Mottled(32, 0xF8D428, 0.05f, 0.02f), SELF_LIT},
        {TEX_DISTANCES, Distances(plan), SELF_LIT},
        {TEX_SIGNS, Signs(), FLOODLIT},
        {TEX_DUGOUT, Onlookers_PaintDugout({style.wall, 0xF0EEE8, club.uPrimary, club.uAccent}, plan.iPark), SELF_LIT},
        {TEX_ROAD_DUGOUT, Onlookers_PaintDugout({style.wall, 0xB4B8C0, 0x283048, 0xE0E0E0}, plan.iPark + 100),
         SELF_LIT},
        {TEX_NET, Net(), SELF_LIT},
        {TEX_CROWD, Crowd(style, 0.95f, 1), 0.82f},
        {TEX_FANS, Onlookers_PaintFans(style.seats, club.uPrimary, club.uAccent), 0.82f},
        {TEX_UPPER_CROWD, Crowd(style, 0.84f, 2), HALF_LIT},
        {TEX_STEPS, Steps(), HALF_LIT},
        {TEX_CONCRETE, Mottled(64, CONCRETE_GREY, 0.2f, 0.04f), DIM},
        {TEX_SUITES, Windows(trim, 0x24343F, 4, 1, 0.16f, 0), SELF_LIT,
         Windows(Paint_Shade(trim, DIM), 0x18222C, 4, 1, 0.16f, 0.8f)},
        {TEX_FASCIA, Fascia(club), FLOODLIT},
        {TEX_FACADE, Facade(style), DIM},
        {TEX_STEEL, Mottled(32, Paint_Mix(style.wall, 0x80868C, 0.6f), 0.1f, 0.02f), DIM},
        {TEX_ROOF, Roof(plan.info.bRoofClosed), DIM},
        {TEX_DOME_WALL, DomeWall(style), HALF_LIT},
        {TEX_LAMPS, plan.info.bRoofClosed ? Lamps(PAINT_WHITE, 0x98A0AC) : Lamps(0xE0E8EC, 0x3C4248), SELF_LIT,
         Lamps(PAINT_WHITE, 0xB0BCD4)},
        {TEX_HEDGE, Leaves(), HALF_LIT},
        {TEX_SCOREBOARD, Scoreboard(plan), SELF_LIT},
        {TEX_LIGHT_BOARD, Park_PaintLightBoard("Let's go", club.pszNickname, LAMP_AMBER, club.uPrimary, 0), SELF_LIT},
        {TEX_FLAG, Park_PaintFlag(plan, 0), SELF_LIT},
        {TEX_FOUNTAIN, Park_PaintFountain(FOUNTAIN_AT_REST, 0), SELF_LIT},
        {TEX_TREES, Trees(), 0.25f},
        {TEX_HILLS, Hills(), 0.12f},
        Building(TEX_OFFICES, 0xCCC4B8, 0x64788C, 8, 8, 0.38f),
        Building(TEX_GLASS, 0x687C94, 0x80A4C8, 16, 8, 0.2f),
        Building(TEX_HOUSES, 0xA47460, 0x485460, 8, 8, 0.5f),
    };
}
