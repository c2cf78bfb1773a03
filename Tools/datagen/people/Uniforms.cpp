/*
 * Designs each team's clothes and paints them as textures. Design turns a team number and home or
 * road into one Uniform, and both public functions start from it, so garments and font share their
 * colours. The garment painters hand Paint_Part a shading function, most often built on Cloth, and
 * the jersey and hat then get their lettering drawn over the finished image. Uniform_PaintFont
 * lays out a sheet of glyphs instead, reusing shapes that ShapeOf renders once.
 */
#include "datagen/people/Uniforms.h"

#include "base/Text.h"
#include "datagen/people/Paint.h"
#include "league/Clubs.h"

namespace {

constexpr Color HOME_WHITE = {244, 243, 238}, ROAD_GREY = {178, 181, 188}, LEATHER_BLACK = {30, 30, 34};
constexpr int FIRST_ALL_STAR_CLUB = 30;

struct Uniform {
    Color shirt, pants;
    Color club, accent;
    Ink ink; ///< On the shirt.
    bool bPinstripes = false;
    bool bScript = false;
    float fCuffHeight = 0.0f; ///< Where the pants end and the socks begin, in feet.
    std::string wordmark = {}, monogram = {};
};

Uniform Design(int iTeam, bool bRoad)
{
    // Anyone past the club table is an umpire, with no wordmark, monogram, pinstripes or visible
    // socks. This must come before CLUBS is indexed.
    if (iTeam >= std::ssize(CLUBS)) {
        constexpr Color NAVY = {28, 34, 56};
        return {.shirt = {44, 56, 92},
                .pants = {112, 114, 122},
                .club = NAVY,
                .accent = HOME_WHITE,
                .ink = {HOME_WHITE, NAVY}};
    }
    const ClubInfo& club = CLUBS[iTeam];
    const Color dark = Paint_Rgb(club.uPrimary), accent = Paint_Rgb(club.uAccent),
                cloth = bRoad ? ROAD_GREY : HOME_WHITE;
    // Both All-Star teams dress as the home side, so their shirts must tell them apart.
    const bool bColored = iTeam >= FIRST_ALL_STAR_CLUB || (bRoad && iTeam % 3 != 2);
    // Team numbers vary the cut. Clubs 2, 5, 8 and so on wear grey on the road and the others a
    // coloured shirt; clubs 3, 8, 13 and so on have pinstripes at home. Coloured shirts take pale
    // ink with a dark outline, and the added 8 lifts a near-black club colour.
    return {.shirt = bColored ? dark * 1.1f + Color{8, 8, 8} : cloth,
            .pants = cloth,
            .club = dark,
            .accent = accent,
            .ink = bColored ? Ink{MATH_Lerp(accent, HOME_WHITE, 0.2f), dark * 0.5f} : Ink{dark, accent},
            .bPinstripes = !bRoad && !bColored && iTeam % 5 == 3,
            .bScript = !bRoad && iTeam % 2 == 0,
            .fCuffHeight = iTeam % 2 ? 1.25f : 0.85f,
            .wordmark = Text_Upper(bRoad ? club.pszCity : club.pszNickname),
            .monogram = club.pszMonogram};
}

bool IsNear(float f, float fMiddle, float fHalfWidth)
{
    return MATH_Abs(f - fMiddle) < fHalfWidth;
}

/// `fAcross` counts pinstripes.
Color Cloth(const Uniform& uniform, const Color& dye, float fAcross, float y)
{
    // Floor keeps the stripes even where fAcross is negative, left of the centre: -0.9 counts as
    // 0.1, while fmod would leave it negative.
    const bool bStripe = uniform.bPinstripes && fAcross - std::floor(fAcross) < 0.16f;
    const float fFolds = 0.045f * Paint_Noise(fAcross * 0.5f + y * 2.0f, y * 5.0f);
    return (bStripe ? MATH_Lerp(dye, uniform.club, 0.45f) : dye) * (0.96f + fFolds);
}

/// `x` is in feet from the buttons or the spine.
Color Shirt(const Uniform& uniform, bool bFront, float x, float y)
{
    // Ten stripes to the foot; the 0.58 puts the buttons and the spine between two stripes.
    Color color = Cloth(uniform, uniform.shirt, x * 10.0f + 0.58f, y);
    color *= 1.0f - 0.16f * Paint_Spot((MATH_Abs(x) - 0.68f) / 0.25f);
    color *= 1.0f - Paint_Spot((y - 3.5f) / 0.35f) * (0.12f + 0.1f * Paint_Noise(x * 14.0f, y));
    // The neck opening is an ellipse around the top of the jersey: 0.2 / 1.1, or 0.18 ft, deep in
    // front but only 0.07 at the back.
    const float fNeck = std::hypot(x, (y - JERSEY_TOP_FT) * (bFront ? 1.1f : 3.0f));
    if (fNeck < 0.2f)
        return uniform.club * 0.8f;
    if (fNeck < 0.24f || (bFront && IsNear(MATH_Abs(x), 0.045f, 0.007f)))
        return MATH_Lerp(color, uniform.ink.fill, 0.8f);
    return bFront && IsNear(x, 0.0f, 0.014f) && std::fmod(y, 0.25f) < 0.03f ? color * 0.6f : color;
}

Color ChestProtector(const Uniform& uniform, float x, float y)
{
    // Beyond the protector's edge the shirt shows, crossed by the strap that PaintJersey continues
    // on the back at the same height.
    if (MATH_Abs(x) > 0.47f && y < 4.65f)
        return IsNear(y, 3.95f, 0.04f) ? LEATHER_BLACK : Shirt(uniform, true, x, y);
    const bool bSeam = std::fmod(y + 0.25f * MATH_Abs(x), 0.24f) < 0.03f || IsNear(MATH_Abs(x), 0.18f, 0.012f);
    return IsNear(y + 0.25f * MATH_Abs(x), 4.86f, 0.03f) ? uniform.accent : uniform.club * (bSeam ? 0.6f : 1.2f);
}

Image PaintJersey(const Uniform& uniform, bool bCatcher)
{
    // 128 rows at 80 pixels a foot cover 1.6 ft, from 5.1 down to 3.5. Sharing the scale of x
    // keeps shapes in proportion.
    const TextureSpan span = {JERSEY_TOP_FT, JERSEY_TOP_FT - JERSEY_HEIGHT / JERSEY_PIXELS_PER_FOOT};
    Image image = Paint_Part(JERSEY_WIDTH, JERSEY_HEIGHT, span, [&](float u, float y) {
        const bool bFront = u > 0.5f;
        // Pixel 227 is 40 right of the front's centre, so its x is 0.5 ft.
        const float x = (u * JERSEY_WIDTH - (bFront ? JERSEY_FRONT_X : JERSEY_BACK_X)) / JERSEY_PIXELS_PER_FOOT;
        if (bCatcher && bFront)
            return ChestProtector(uniform, x, y);
        // One strap runs around the back; two more meet at the spine at 4.5 ft and spread upward,
        // to 0.3 ft either side at 5.0.
        const bool bHarness =
            IsNear(y, 3.95f, 0.04f) || (y > 3.95f && IsNear(MATH_Abs(x), std::max(0.0f, y - 4.5f) * 0.6f, 0.04f));
        return bCatcher && bHarness ? LEATHER_BLACK : Shirt(uniform, bFront, x, y);
    });
    if (!bCatcher && !uniform.wordmark.empty()) {
        // Long names are squeezed to 86 pixels, which around column 187 run from 144 to 230 and so
        // stay on the front half.
        constexpr int TOP = 32, HEIGHT = 20, MAX_WIDTH = 86;
        const Lettering wordmark(uniform.wordmark, uniform.bScript);
        const int iWidth = std::min(MAX_WIDTH, static_cast<int>(wordmark.Aspect() * HEIGHT));
        wordmark.Draw(image, JERSEY_FRONT_X - iWidth / 2, TOP, iWidth, HEIGHT, uniform.ink, 1);
    }
    return image;
}

Color ShinGuard(const Uniform& uniform, float u, float y)
{
    const bool bHinge = IsNear(y, 1.48f, 0.03f) || IsNear(y, 1.92f, 0.03f);
    return uniform.club * (bHinge ? 0.5f : 1.05f) + Color{50, 50, 50} * Paint_Spot((u - 0.5f) / 0.08f);
}

Image PaintPants(const Uniform& uniform, bool bCatcher)
{
    return Paint_Part(64, 128, PANTS_SPAN, [&](float u, float y) {
        // The first match wins, so the order matters: belt, then shin guards over their straps,
        // and both over socks and cloth.
        if (y > 3.43f) {
            const Color belt = std::fmod(u * 7.0f + 0.55f, 1.0f) < 0.1f ? uniform.pants : uniform.club * 0.8f;
            return IsNear(u, 0.5f, 0.02f) ? Color{200, 196, 180} : belt;
        }
        if (bCatcher && y < 2.15f && IsNear(u, 0.5f, 0.24f))
            return ShinGuard(uniform, u, y);
        if (bCatcher && y < 1.6f && std::fmod(y, 0.45f) < 0.07f)
            return LEATHER_BLACK;
        if (y < uniform.fCuffHeight)
            return IsNear(y, uniform.fCuffHeight - 0.2f, 0.035f) ? uniform.accent : uniform.club * 1.1f;
        // Piping runs down the outer seam, and above 3 ft on the inner side too. Pinstriped pants
        // go without.
        if (!uniform.bPinstripes && (IsNear(u, 0.75f, 0.014f) || (y > 3.0f && IsNear(u, 0.25f, 0.014f))))
            return uniform.club;
        const float fCreases = Paint_Spot((y - 1.7f) / 0.35f) * (0.06f + 0.07f * Paint_Noise(u * 5.0f, y * 16.0f));
        const float fInseam = std::clamp(2.7f - y, 0.0f, 1.0f) * 0.14f * Paint_Spot((u - 0.25f) / 0.22f);
        return Cloth(uniform, uniform.pants, u * 16.0f, y) * (1.0f - fCreases - fInseam);
    });
}

Image PaintSleeve(const Uniform& uniform)
{
    return Paint_Part(64, 32, SLEEVE_SPAN, [&](float u, float y) {
        if (y < 4.2f)
            return y < 4.15f ? uniform.ink.fill : uniform.ink.outline;
        return Cloth(uniform, uniform.shirt, u * 12.0f, y) * (1.0f - 0.18f * Paint_Spot((u - 0.25f) / 0.25f));
    });
}

Image PaintUndershirt(const Uniform& uniform)
{
    return Paint_Part(16, 32, ARM_SPAN, [&](float u, float y) {
        return uniform.club * (1.1f + 0.12f * Paint_Noise(u * 4.0f, y * 9.0f));
    });
}

Image PaintShoe(const Uniform& uniform)
{
    return Paint_Part(64, 32, SHOE_SPAN, [&](float u, float y) {
        const bool bLace = IsNear(u, 0.5f, 0.05f) && y > 0.16f && std::fmod(y, 0.06f) < 0.025f;
        if (bLace || y < 0.035f)
            return Color{120, 120, 124};
        return IsNear(MATH_Abs(u - 0.5f), 0.27f, 0.09f) && IsNear(y, 0.13f, 0.02f) ? uniform.accent : LEATHER_BLACK;
    });
}

Image PaintBattingGlove(const Uniform& uniform)
{
    return Paint_Part(32, 32, HAND_SPAN, [&](float u, float y) {
        if (y > 2.86f)
            return uniform.club;
        return HOME_WHITE * (y < 2.68f && std::fmod(u * 10.0f, 1.0f) < 0.25f ? 0.65f : 0.92f);
    });
}

Image PaintHat(const Uniform& uniform, bool bHelmet)
{
    constexpr int WIDTH = 128, BADGE_TOP = 12, BADGE_HEIGHT = 18;
    Image image = Paint_Part(WIDTH, 64, HAT_SPAN, [&](float u, float y) {
        const float fAngle = MATH_Abs(Body_HeadAngle(u));
        const Color color = uniform.club * (1.0f + 0.5f * (y - 5.7f));
        if (bHelmet)
            return color + Color{90, 90, 96} * Paint_Spot((fAngle - 1.3f) / 0.9f, (y - 5.99f) / 0.06f);
        // Seams fall at 0.98 and 2.03 radians on each side; the limit of 2.5 drops a third at
        // 3.07, almost at the back.
        return IsNear(std::fmod(fAngle, MATH_PI / 3.0f), 0.98f, 0.025f) && fAngle < 2.5f ? color * 0.7f : color;
    });
    if (!uniform.monogram.empty()) {
        const int iWidth = uniform.monogram.size() > 1 ? 28 : 19;
        Lettering(uniform.monogram)
            .Draw(image, (WIDTH - iWidth) / 2, BADGE_TOP, iWidth, BADGE_HEIGHT, {uniform.accent, {}}, 0);
    }
    return image;
}

/// Where the game looks for each run of glyphs, and how large they are in pixels.
struct GlyphRun {
    char chFirst, chLast;
    int iRow, iHeight;
    float fCondensed;
    int iOutline;
};

// A new line starts one pixel below the last. Widths are capped at 27, so 26 letters need at most
// three lines: the first run ends by row 38, clear of the second at 51.
constexpr GlyphRun GLYPH_RUNS[] = {{'A', 'Z', 0, 12, 0.78f, 0},
                                   {'A', 'Z', 51, 11, 0.6f, 0},
                                   {'0', '9', 102, 17, 0.9f, 1},
                                   {'0', '9', 121, 44, 0.86f, 2}};

// Renders the shapes on first use, which must come after the offscreen UI has started, and shares
// them among the fonts. The marks between '9' and 'A' are included so that ch - '0' is the index,
// 17 for 'A'. Only '0' to 'Z' are valid.
const Lettering& ShapeOf(char ch)
{
    static const std::vector<Lettering> shapes = [] {
        std::vector<Lettering> all;
        for (char c = '0'; c <= 'Z'; ++c)
            all.emplace_back(std::string(1, c));
        return all;
    }();
    return shapes[ch - '0'];
}

} // namespace

std::vector<NamedTexture> Uniform_Paint(int iTeam, bool bRoad)
{
    const Uniform uniform = Design(iTeam, bRoad);
    return {{"shoe01", PaintShoe(uniform)},          {"pant10", PaintPants(uniform, false)},
            {"cpant12", PaintPants(uniform, true)},  {"jers20", PaintJersey(uniform, false)},
            {"cjers22", PaintJersey(uniform, true)}, {"sleev30", PaintSleeve(uniform)},
            {"csleev32", PaintSleeve(uniform)},      {"collar40", PaintUndershirt(uniform)},
            {"arm50", PaintUndershirt(uniform)},     {"helm71", PaintHat(uniform, true)},
            {"cap72", PaintHat(uniform, false)},     {"hand80", PaintBattingGlove(uniform)}};
}

Image Uniform_PaintFont(int iTeam, bool bRoad)
{
    constexpr int SIZE = 256, MAX_GLYPH_WIDTH = 27;
    const Uniform uniform = Design(iTeam, bRoad);
    Image sheet(SIZE, SIZE, IMAGE_MAGENTA);
    for (const GlyphRun& run : GLYPH_RUNS) {
        int x = 0, y = run.iRow;
        for (char ch = run.chFirst; ch <= run.chLast; ++ch) {
            const Lettering& shape = ShapeOf(ch);
            // An aspect of 0.5 in the 44-pixel digits gives 0.5 * 0.86 * 44 + 0.5, cut to 19.
            const int iWidth =
                std::clamp(static_cast<int>(shape.Aspect() * run.fCondensed * run.iHeight + 0.5f), 2, MAX_GLYPH_WIDTH);
            if (x + iWidth >= SIZE) {
                x = 0;
                y += run.iHeight + 1;
            }
            // The box is cleared so that Draw finds transparent pixels and blends soft edges into
            // the shirt's colour, not into magenta. The 0.96 below matches the mean brightness of
            // Cloth.
            for (int iRow = y; iRow < y + run.iHeight; ++iRow)
                std::fill_n(&sheet.At(x, iRow), iWidth, 0u);
            shape.Draw(sheet, x, y, iWidth, run.iHeight, uniform.ink, run.iOutline, uniform.shirt * 0.96f);
            x += iWidth + 1;
        }
    }
    return sheet;
}
