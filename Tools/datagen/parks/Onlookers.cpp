/*
 * Paints repeating pictures of people from rods measured in feet, for the dugouts and the stands.
 * Both entry points place figures through Brush, which turns feet into pixels and lets PaintOver
 * decide each pixel near a limb. There is no depth, so the order of the Draw calls decides what
 * hides what: shirts go over sleeves and faces over hair. Each picture passes a single Dice from
 * figure to figure, so an added, removed or reordered roll changes the people painted after it.
 */
#include "datagen/parks/Onlookers.h"

#include "base/Math.h"
#include "datagen/common/Dice.h"

#include <algorithm>

namespace {

constexpr int WIDTH = 256, HEIGHT = 128;
// About 0.0586 ft. The 128 rows then cover 7.5 ft, which equals DUGOUT_ROOF_FT, so one scale
// serves both directions. Changing the width, height or roof alone would stretch the dugout's
// figures against its wall.
constexpr float PIXEL_FT = ONLOOKERS_WIDTH_FT / WIDTH;
constexpr float BENCH_FT = 1.6f;
constexpr Rgb WOOD = 0x8C6A42, LEATHER = 0x96582C, BLACK = 0x1C1C20;
constexpr Rgb SKINS[] = {0xE6B494, 0xDCA880, 0xE4B090, 0xBE8660, 0x7C523A};

/// Feet to the right of a figure's middle, and above the floor.
struct Spot {
    float x, y;
};

/// A rod with round ends, lit from above so that it looks solid.
struct Limb {
    Spot from, to;
    float fRadius;
    Rgb color;
};

/// The joints of his left side, as seen from the front.
struct Posture {
    float fHips, fShoulders;
    Spot knee, elbow, hand;
};

constexpr Posture SITTING = {1.95f, 3.55f, {0.55f, 1.75f}, {0.8f, 2.65f}, {0.55f, 2.1f}};
constexpr Posture LEANING = {1.95f, 3.2f, {0.7f, 1.75f}, {0.75f, 2.25f}, {0.12f, 2.0f}};
// The hand's negative x takes it past the middle, so the two mirrored forearms cross on the chest.
constexpr Posture ARMS_FOLDED = {3.2f, 4.8f, {0.4f, 1.7f}, {0.72f, 3.95f}, {-0.25f, 4.05f}};
constexpr Posture HANDS_ON_HIPS = {3.2f, 4.8f, {0.45f, 1.7f}, {1.1f, 4.0f}, {0.6f, 3.45f}};

// Middles in feet from the picture's left edge. The gaps around 7.6 and 11.5 leave room for the
// rack and the cooler in PaintGear.
constexpr struct {
    float x;
    Posture posture;
} PLAYERS[] = {{1.2f, SITTING}, {3.3f, LEANING}, {5.6f, ARMS_FOLDED}, {9.6f, SITTING}, {13.5f, HANDS_ON_HIPS}};

std::uint32_t PaintOver(std::uint32_t uPixel, const Limb& limb, Spot spot)
{
    const Vector3 vAlong = {limb.to.x - limb.from.x, limb.to.y - limb.from.y, 0};
    const Vector3 vTo = {spot.x - limb.from.x, spot.y - limb.from.y, 0};
    // Finds the nearest point on the rod, from 0 at one end to 1 at the other. The small term
    // avoids dividing by zero when both ends coincide, as they do for hands and crowns, and the
    // limb is then a disc.
    const float t = std::clamp(MATH_Dot(vTo, vAlong) / (MATH_Dot(vAlong, vAlong) + 1e-6f), 0.0f, 1.0f);
    const Vector3 vOut = (vTo - vAlong * t) / limb.fRadius;
    const float fOut = std::sqrt(MATH_Dot(vOut, vOut));
    // Coverage counts pixels inward from the edge: 1 at half a pixel inside, 0.5 on the edge and 0
    // at half a pixel outside.
    const float fCover = (1 - fOut) * limb.fRadius / PIXEL_FT + 0.5f;
    // A hole has no colour to blend with. It is therefore left alone up to half coverage and
    // filled completely above that, which gives cut-out pictures a hard edge, while painted pixels
    // get a soft one.
    const bool bHole = uPixel >> 24 == 0;
    if (fCover <= (bHole ? 0.5f : 0))
        return uPixel;
    const float fFacing = std::sqrt(std::max(0.0f, 1 - fOut * fOut));
    // The level is 0.98 along the middle of the rod, about 0.82 at an upper left edge and about
    // 0.42 at a lower right one.
    const Rgb lit = Paint_Shade(limb.color, 0.62f + 0.36f * fFacing + 0.14f * (vOut.y - vOut.x));
    // Paint_Mix returns colour without alpha, so the opaque byte is put back here.
    return 0xFF000000 | Paint_Mix(uPixel, lit, bHole ? 1 : fCover);
}

/// Draws about an upright line.
struct Brush {
    Image& image;
    float fMiddle;

    void Draw(const Limb& limb) const
    {
        // Clamping cuts limbs off at the picture's sides instead of wrapping them round. It uses
        // WIDTH, so the image must be that wide.
        const auto column = [&](float x) { return std::clamp(static_cast<int>((fMiddle + x) / PIXEL_FT), 0, WIDTH); };
        // The two spare pixels take in the soft edge and the rounding down in column.
        const float fReach = limb.fRadius + 2 * PIXEL_FT;
        const auto [fLeft, fRight] = std::minmax(limb.from.x, limb.to.x);
        for (int x = column(fLeft - fReach); x < column(fRight + fReach); ++x) {
            for (int y = 0; y < image.height; ++y) {
                // Samples the middle of the pixel. Rows count down from the top while feet count
                // up from the floor, hence the turn.
                const Spot spot = {(x + 0.5f) * PIXEL_FT - fMiddle, (image.height - y - 0.5f) * PIXEL_FT};
                image.At(x, y) = PaintOver(image.At(x, y), limb, spot);
            }
        }
    }

    // Draws the limb, then its mirror image about the figure's middle, which ends up on top where
    // the two overlap.
    void DrawPair(const Limb& limb) const
    {
        Draw(limb);
        Draw({{-limb.from.x, limb.from.y}, {-limb.to.x, limb.to.y}, limb.fRadius, limb.color});
    }
};

// Here y is about the middle of the head. The face goes over the crown's disc and leaves hair or
// cap showing only above and round it.
void PaintHead(const Brush& brush, float y, Rgb skin, Rgb crown)
{
    brush.Draw({{0, y - 0.5f}, {0, y}, 0.17f, Paint_Shade(skin, 0.8f)});
    brush.Draw({{0, y + 0.2f}, {0, y + 0.2f}, 0.31f, crown});
    brush.Draw({{0, y - 0.14f}, {0, y - 0.04f}, 0.26f, skin});
    brush.DrawPair({{0.08f, y + 0.02f}, {0.13f, y + 0.02f}, 0.028f, BLACK});
    brush.Draw({{-0.06f, y - 0.21f}, {0.06f, y - 0.21f}, 0.02f, Paint_Shade(skin, 0.55f)});
}

void PaintCappedHead(const Brush& brush, float y, Rgb skin, Rgb cap, Rgb badge)
{
    PaintHead(brush, y, skin, cap);
    brush.Draw({{-0.27f, y + 0.18f}, {0.27f, y + 0.18f}, 0.06f, cap});
    brush.Draw({{0, y + 0.32f}, {0, y + 0.37f}, 0.05f, badge});
}

/// From the lap up.
void PaintFan(const Brush& brush, Rgb primary, Rgb accent, Dice& dice)
{
    constexpr Rgb HAIR[] = {0x2A1E16, 0x4A3020, 0x18140F, 0x9A7840, 0xB0ACA4};
    // Repeats weigh the pick: three of the twelve entries are the primary colour and two the
    // accent.
    const Rgb shirts[] = {primary,  primary,  primary,  accent,   accent,   0xE8E8E4,
                          0xE8E8E4, 0xD8D4C8, 0x9098A4, 0x4868A0, 0xA84038, 0x88A8C8};
    const Rgb skin = dice.Pick(SKINS);
    const Rgb shirt = dice.Pick(shirts);
    // Height of the shoulders. At the most, 1.95 ft, the top of the head reaches about 3.08 ft and
    // still fits the row's 3.75 ft.
    const float y = dice.Range(1.5f, 1.95f);
    const bool bCheering = dice.Chance(0.12f);
    const Spot shoulder = {0.48f, y - 0.05f}, elbow = {0.68f, bCheering ? y + 0.3f : y - 0.8f};
    // A raised hand needs no roll, so cheering fans use one fewer from the dice.
    const Spot hand = bCheering ? Spot{0.6f, y + 1.05f} : Spot{0.15f, y - dice.Range(0.5f, 1.3f)};

    brush.Draw({{0, 0.4f}, {0, y - 0.4f}, 0.52f, shirt});
    brush.DrawPair({{0.25f, 0.3f}, {0.35f, 0}, 0.3f, dice.Chance(0.6f) ? Rgb{0x34405C} : Rgb{0x8C8068}});
    brush.DrawPair({shoulder, elbow, 0.18f, shirt});
    brush.DrawPair({elbow, hand, 0.13f, skin});
    if (dice.Chance(0.4f))
        PaintCappedHead(brush, y + 0.62f, skin, primary, accent);
    else
        PaintHead(brush, y + 0.62f, skin, dice.Pick(HAIR));
}

void PaintPlayer(const Brush& brush, const Posture& p, const OnlookerColors& colors, Dice& dice)
{
    const Rgb skin = dice.Pick(SKINS);
    const bool bJacket = dice.Chance(0.35f);
    const Rgb shirt = bJacket ? colors.cap : colors.flannel;
    const Spot shoulder = {0.55f, p.fShoulders - 0.05f}, calf = {p.knee.x, 0.9f};
    const float fChest = p.fShoulders - 0.45f;

    brush.DrawPair({calf, {p.knee.x - 0.03f, 0.3f}, 0.15f, colors.cap});
    brush.DrawPair({{p.knee.x, 0.15f}, {p.knee.x + 0.15f, 0.13f}, 0.16f, BLACK});
    brush.DrawPair({p.knee, calf, 0.21f, colors.flannel});
    brush.Draw({{0, p.fHips + 0.3f}, {0, fChest}, 0.55f, shirt});
    brush.DrawPair({{0.26f, p.fHips - 0.1f}, p.knee, 0.28f, colors.flannel});
    brush.Draw({{-0.45f, p.fHips + 0.17f}, {0.45f, p.fHips + 0.17f}, 0.07f, BLACK});
    // Marks down each side of the chest, lower the further out they are. A jacket has the cap's
    // colour, so the marks switch to the trim to stay visible.
    for (const float x : {0.08f, 0.22f, 0.36f})
        brush.DrawPair(
            {{x, fChest - 0.3f * x}, {x, fChest + 0.14f - 0.3f * x}, 0.04f, bJacket ? colors.trim : colors.cap});
    // The undersleeve runs all the way to the elbow. The wider shirt sleeve drawn below covers its
    // upper half, so the cap's colour shows only from there down.
    brush.DrawPair({shoulder, p.elbow, 0.16f, colors.cap});
    brush.DrawPair({{0.25f, p.fShoulders}, shoulder, 0.17f, shirt});
    brush.DrawPair({shoulder, {(shoulder.x + p.elbow.x) / 2, (shoulder.y + p.elbow.y) / 2}, 0.21f, shirt});
    brush.DrawPair({p.elbow, p.hand, 0.14f, bJacket ? shirt : skin});
    brush.DrawPair({p.hand, p.hand, 0.15f, skin});
    PaintCappedHead(brush, p.fShoulders + 0.68f, skin, colors.cap, colors.trim);
}

/// Block wall in the roof's shadow, with a slatted bench.
Rgb BackWall(float x, float y, Rgb wall)
{
    // The shadow under the bench deepens with height, from 0.45 at the floor to about 0.15 just
    // below the seat.
    if (y < BENCH_FT - 0.25f)
        return Paint_Shade(wall, 0.45f - 0.22f * y);
    // Wood is the seat, from 1.35 to 1.6 ft, and the slats of the back. These repeat every 0.42 ft
    // with 0.34 ft of wood, and the wall shows through the rest.
    if (y < BENCH_FT || (y > 2.1f && y < 3.3f && std::fmod(y, 0.42f) < 0.34f))
        return Paint_Shade(WOOD, 0.55f + 0.3f * Paint_Noise(x / ONLOOKERS_WIDTH_FT, y, 4, 3));
    // Blocks are 1.5 by 0.75 ft, and each course shifts by half a block. Ten blocks fit the 15 ft
    // width exactly, so the joints still match where the picture repeats.
    const bool bJoint = std::fmod(y, 0.75f) < 0.06f || std::fmod(x + 0.75f * std::floor(y / 0.75f), 1.5f) < 0.06f;
    return Paint_Shade(wall, (bJoint ? 0.8f : 1) * (0.75f - 0.55f * Paint_Ramp(4, DUGOUT_ROOF_FT, y)));
}

void PaintGear(Image& image, const OnlookerColors& colors)
{
    const Brush rack = {image, 7.6f}, cooler = {image, 11.5f};
    for (const float x : {-0.5f, -0.17f, 0.17f, 0.5f}) {
        const Rgb finish = x < 0 ? 0xD8B880 : 0x60301C;
        rack.Draw({{x, 0.2f}, {x, 1.3f}, 0.11f, finish});
        rack.Draw({{x, 1.3f}, {0.8f * x, 2.9f}, 0.06f, finish});
    }
    rack.DrawPair({{0.4f, 4.35f}, {0.4f, 4.35f}, 0.33f, colors.cap});
    rack.Draw({{-0.9f, 4.1f}, {0.9f, 4.1f}, 0.1f, WOOD});
    cooler.Draw({{-0.2f, 2.0f}, {-0.2f, 2.6f}, 0.42f, 0xD86820});
    cooler.Draw({{-0.52f, 2.9f}, {0.12f, 2.9f}, 0.13f, 0xE8E8E0});
    cooler.Draw({{0.55f, 1.8f}, {0.75f, 1.85f}, 0.22f, LEATHER});
}

} // namespace

Image Onlookers_PaintDugout(const OnlookerColors& colors, int iSeed)
{
    const Rgb wall = Paint_Mix(colors.wall, 0x909090, 0.55f);
    Image image = Paint_Image(WIDTH, HEIGHT, [&](float u, float v) {
        return BackWall(u * ONLOOKERS_WIDTH_FT, (1 - v) * DUGOUT_ROOF_FT, wall);
    });
    // The gear goes on before the players, so anyone who overlaps it stands in front.
    PaintGear(image, colors);
    Dice dice(iSeed);
    for (const auto& [x, posture] : PLAYERS)
        PaintPlayer({image, x}, posture, colors, dice);
    return image;
}

Image Onlookers_PaintFans(Rgb seats, Rgb primary, Rgb accent)
{
    constexpr int SEATS = 8, ROW = WIDTH / FAN_ROWS;
    Image image(WIDTH, WIDTH);
    // The colour serves as the seed, so teams with different primary colours get different crowds.
    Dice dice(primary);
    for (int iRow = 0; iRow < FAN_ROWS; ++iRow) {
        // Each row has its own image, so limbs can't spill into the row above and feet are
        // measured from that row's floor.
        Image row(WIDTH, ROW);
        // Starts at pixel row 42 of 64. The patch reaches below the image, and Paint_Fill clips
        // it.
        Paint_Fill(row, {0, ROW * 2 / 3, WIDTH, ROW}, Paint_Shade(seats, 0.4f));
        for (int iSeat = 0; iSeat < SEATS; ++iSeat) {
            const Brush brush = {row, (iSeat + 0.5f) * ONLOOKERS_WIDTH_FT / SEATS};
            brush.Draw({{-0.25f, 1.0f}, {0.25f, 1.0f}, 0.6f, seats});
            // About 7 seats in 100 stay empty.
            if (dice.Chance(0.93f))
                PaintFan(brush, primary, accent, dice);
        }
        // Both images are equally wide, so the row's pixels fit as one unbroken run.
        std::ranges::copy(row.pixels, &image.At(0, iRow * ROW));
    }
    return image;
}
