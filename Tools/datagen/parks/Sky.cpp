// The sky domes, the moons and the blimps. The game only ever turns them, so each is built where it is seen.
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "datagen/parks/Paint.h"
#include "datagen/parks/Parks.h"
#include "datagen/parks/Sketch.h"

#include <algorithm>

namespace {

constexpr float SKY_RADIUS_FT = 9000;
// Each copy of the picture covers 90 degrees of heading. The count must stay whole, so that u = 4
// at the last column meets u = 0 at the first.
constexpr int SKY_REPEATS = 4;

/// The texture spans these elevations in degrees; its edge rows cover the rest.
constexpr float SKY_TOP = 46, SKY_BOTTOM = -2;

struct SkyLook {
    const char* pszName;
    Rgb zenith, horizon, cloudLight, cloudShade;
    float fCover; ///< 0 to 1.
    bool bStars = false;
};

// An entry's place also seeds its cloud noise, so inserting or moving one changes the clouds of
// those that shift.
constexpr SkyLook SKIES[] = {
    {"day1", 0x3470CC, 0xB8D4EC, 0xFFFFFF, 0xBCC8DC, 0.42f},
    {"day2", 0x2C64C4, 0xACCCEC, 0xFFFFFF, 0xD0DCEC, 0.30f},
    {"day3", 0x606872, 0x9CA2A8, 0x989EA6, 0x545A64, 0.75f},
    {"day4", 0x4C80C8, 0xCCDCE8, 0xFCFCF8, 0xA4B0C4, 0.52f},
    {"day5", 0x3C7CD4, 0xC4E0F0, 0xFFFFFF, 0xC4D0E0, 0.37f},
    {"sunset1", 0x3C5498, 0xF8BC7C, 0xFFD8A8, 0x8C7490, 0.44f},
    {"sunset2", 0x485C9C, 0xF0A890, 0xFCC0B0, 0x7C6C98, 0.50f},
    {"sunset3", 0x4470B0, 0xF8DC9C, 0xFFECC0, 0xA8909C, 0.38f},
    {"night1", 0x040818, 0x1C2C54, 0x2C3858, 0x101830, 0.30f, true},
    {"night2", 0x0A0C16, 0x2C2E40, 0x343848, 0x12141E, 0.62f},
};

Rgb SkyColor(const SkyLook& look, int iSeed, float u, float v)
{
    // Clouds flatten toward the horizon, and thin out overhead where the dome's texture is pinched.
    const auto densityAt = [&](float fDown) {
        // The slope of the cubic grows from 0.5 at the top to 3.8 at the bottom, which squashes
        // the noise toward the horizon. Adding the cover less 1 leaves cloud where the noise tops
        // 1 - fCover: above 0.58 for day1.
        return Paint_Noise(u, 0.5f * fDown + 1.1f * fDown * fDown * fDown, 6, 5, 100 * iSeed) + look.fCover - 1;
    };
    const float fDensity = densityAt(v);
    const float fCloud =
        Paint_Ramp(-0.02f, 0.12f, fDensity) * Paint_Ramp(0.02f, 0.25f, v) * (1 - Paint_Ramp(0.8f, 0.98f, v));
    // The zenith colour holds for most of the height: halfway down, the horizon's share is just
    // 0.0875 + 0.15 = 0.24.
    Rgb clear = Paint_Mix(look.zenith, look.horizon, v * v * v * 0.7f + 0.3f * v);
    // A speck of 0.999 adds 0.0015 * 280 = 0.42 of white near the top and less further down. The
    // first rows get no stars, since the dome stretches its edge row over what lies above SKY_TOP.
    if (const float fStar = Paint_Speck(static_cast<int>(u * 512), static_cast<int>(v * 256)); look.bStars && v > 0.05f)
        clear = Paint_Mix(clear, PAINT_WHITE, (fStar - 0.9975f) * 280 * (1 - v * v));
    // Denser cloud just above casts shade on this point. With 0.10 here and 0.15 above, the shade
    // is 0.3 + 0.35 + 0.10 = 0.75.
    const float fShadow = 0.3f + 7 * (densityAt(v - 0.015f) - fDensity) + fDensity;
    return Paint_Mix(clear, Paint_Mix(look.cloudLight, look.cloudShade, fShadow), fCloud);
}

void WriteModel(const std::string& path, std::span<const ModelPart> parts, const NamedTexture& texture,
                ModelPlacement placement, float fScale = 1)
{
    Data_Write(path, RigidModel_Write(parts, {placement, fScale, {&texture, 1}}));
}

void WriteSky(int iSky)
{
    // SKY_TOP and SKY_BOTTOM must be rows themselves, so that v starts and stops changing exactly
    // on an edge of the mesh.
    constexpr float ELEVATIONS[] = {90, 66, SKY_TOP, 38, 30, 22, 14, 6, SKY_BOTTOM, -25};
    constexpr int ROWS = std::size(ELEVATIONS) - 1;
    const SkyLook& look = SKIES[iSky];
    const NamedTexture texture = {std::string("sky_") + look.pszName,
                                  Paint_Image(512, 256, [&](float u, float v) { return SkyColor(look, iSky, u, v); }),
                                  true};
    const ModelPart dome = Sketch_Sheet(texture.name, 32, ROWS, [&](float fAcross, float fDown) {
        // The share is a row number over ROWS; rounding recovers the number even when the division
        // came out a hair low.
        const float fElevation = ELEVATIONS[std::lround(fDown * ROWS)], fRadians = fElevation * RADIANS_PER_DEGREE;
        // 22 degrees gives v = 24 / 48 = 0.5, while 90 and -25 fall outside 0 to 1 and are held
        // just inside the picture's edges.
        return ModelVertex{.vPosition =
                               (MATH_HeadingVector(-360 * fAcross) * MATH_Cos(fRadians) + UP * MATH_Sin(fRadians)) *
                               SKY_RADIUS_FT,
                           .u = fAcross * SKY_REPEATS,
                           .v = std::clamp((SKY_TOP - fElevation) / (SKY_TOP - SKY_BOTTOM), 0.01f, 0.99f)};
    });
    WriteModel(Text_Format("zov2u2\\sky\\%s.mod", look.pszName), {&dome, 1}, texture, PLACED_AS_SKY);
}

/// From a crescent, 1, to the full moon, 5.
void WriteMoon(int iPhase)
{
    constexpr float DRAWN_SCALE = 15, SIZE_FT = 330;
    constexpr Vector3 PLACE = {0, 1750, 7000};
    // Phase 1 gives 0.45, phase 3 gives -0.275 and phase 5 gives -1, which cuts nothing off the
    // disc.
    const float fTerminator = MATH_Lerp(0.45f, -1.0f, (iPhase - 1) / 4.0f);
    const NamedTexture texture = {Text_Format("moonface%d", iPhase), Paint_Image(128, 128, [&](float u, float v) {
                                      // With 2.1 rather than 2 the disc ends about 3 pixels short
                                      // of the picture's edge, which leaves a clear border.
                                      const float x = 2.1f * (u - 0.5f), y = 2.1f * (v - 0.5f);
                                      // The circle is tested first, so the root never sees a
                                      // negative number. Scaling the terminator by it bends the
                                      // shadow's edge into half an ellipse.
                                      if (x * x + y * y > 1 || x < fTerminator * std::sqrt(1 - y * y))
                                          return PAINT_CLEAR;
                                      return Paint_Mix(0xFCF8E4, 0xB0B4B4,
                                                       Paint_Ramp(0.45f, 0.65f, Paint_Noise(u, v, 5, 4)));
                                  })};
    ModelPart disc = Sketch_Sheet(texture.name, 1, 1, [&](float u, float v) {
        return ModelVertex{.vPosition = PLACE + Vector3{0.5f - u, 0.5f - v, 0} * SIZE_FT, .u = u, .v = v};
    });
    disc.bTransparent = true;
    WriteModel(Text_Format("zov2u2\\misc\\moon\\moon%d.mod", iPhase), {&disc, 1}, texture, PLACED_FREELY, DRAWN_SCALE);
}

/// It circles with its nose toward +x and its lettered flank to the park.
void WriteBlimp(bool bNight)
{
    constexpr Vector3 PLACE = {0, 400, 1500};
    constexpr float LENGTH_FT = 200, RADIUS_FT = 27;
    NamedTexture skin = {bNight ? "blimpskinn" : "blimpskind", Paint_Plain(256, 128, bNight ? 0x8088A0 : 0xE4E8EC)};
    Paint_Fill(skin.image, {0, 28, 256, 18}, 0x1C3470);
    Paint_Text(skin.image, {48, 30, 140, 14}, "Vantor", 0xF6BE40);

    std::vector<ModelPart> parts = {Sketch_Sheet(skin.name, 16, 12, [&](float u, float v) {
        // The cosine crowds the rings toward nose and tail, where the hull curves most.
        const float fAlong = 0.5f - 0.5f * MATH_Cos(MATH_PI * u), fRound = 2 * MATH_PI * v;
        const float fRadius = RADIUS_FT * MATH_Sin(MATH_PI * u) * (1.12f - 0.3f * fAlong);
        // v = 0 is the top and v = 0.25 the flank toward -z, facing the origin, which is why the
        // lettering is painted about a quarter of the way down. The grey falls from 1 on top to
        // 0.7 underneath.
        return ModelVertex{.vPosition = PLACE + Vector3{(0.5f - fAlong) * LENGTH_FT, fRadius * MATH_Cos(fRound),
                                                        -fRadius * MATH_Sin(fRound)},
                           .u = fAlong,
                           .v = v,
                           .uColor = Sketch_Grey(0.85f + 0.15f * MATH_Cos(fRound))};
    })};
    Sketch fittings;
    // The cabin's top is 21 ft below the axis, inside the hull, so no gap shows between them.
    fittings.Box(skin.name, PLACE + Vector3{14, -RADIUS_FT - 3, 0}, {0, 0, 1}, {28, 9, 8}, 1);
    // The inner corners, 5 and 16 ft out, are sunk into the tapering tail for the same reason.
    for (const Vector3& vOut : {UP, -UP, Vector3{0, 0, 1}, Vector3{0, 0, -1}}) {
        const auto at = [&](float x, float fOut) { return PLACE + Vector3{x, 0, 0} + vOut * fOut; };
        fittings.Quad(skin.name, {at(-92, 5), at(-58, 16), at(-76, 29), at(-94, 29)});
    }
    // The fittings share one material, so they come back as a single part. A fin is one face
    // without thickness and has to show from both sides.
    ModelPart& fins = parts.emplace_back(fittings.Parts(false)[0]);
    fins.bTwoSided = true;
    // This point lies in the painted band, left of where the letters start at pixel 48, so the
    // fittings take its plain colour.
    for (ModelVertex& vertex : fins.vertices) {
        vertex.u = 0.05f;
        vertex.v = 0.29f;
    }
    WriteModel(bNight ? "zov2u2\\misc\\blimp\\blimpn.mod" : "zov2u2\\misc\\blimp\\blimpd.mod", parts, skin,
               PLACED_FREELY);
}

} // namespace

void Sky_WriteAll()
{
    Data_ForEach(std::size(SKIES), WriteSky);
    for (int iPhase = 1; iPhase <= 5; ++iPhase)
        WriteMoon(iPhase);
    WriteBlimp(false);
    WriteBlimp(true);
}
