// The loose things on the field: ball, bats, markers and particles.
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "datagen/parks/Paint.h"
#include "datagen/parks/Parks.h"
#include "datagen/parks/Sketch.h"

namespace {

constexpr float BALL_RADIUS_FT = 0.121f;
constexpr float BAT_DRAWN_SCALE = 0.09f;

std::string PathOf(std::string_view file)
{
    return "Zov2u2\\Misc\\" + std::string(file);
}

// The texture travels inside the model file. Its name has to equal the part's material, so callers
// take both from one NamedTexture.
void WriteProp(std::string_view file, const ModelPart& part, const NamedTexture& texture, float fScale = 1)
{
    Data_Write(PathOf(file), RigidModel_Write({&part, 1}, {PLACED_FREELY, fScale, {&texture, 1}}));
}

void WriteBall()
{
    const NamedTexture hide = {"ballhide", Paint_Image(64, 32, [](float u, float v) {
                                   // The distance, in v, from a curve that waves twice round the
                                   // ball: it is at v = 0.5 where u = 0, at 0.77 where u = 0.125
                                   // and at 0.23 where u = 0.375.
                                   const float fFromSeam = MATH_Abs(v - 0.5f - 0.27f * MATH_Sin(4 * MATH_PI * u));
                                   return Paint_Mix(0xC84840, PAINT_WHITE, Paint_Ramp(0.01f, 0.05f, fFromSeam));
                               })};
    WriteProp("ball.mod",
              Sketch_Sheet(hide.name, 12, 8,
                           [](float u, float v) {
                               // v runs from the top pole at 0 to the bottom one at 1. Both pole
                               // rows shrink to a point, and Sketch_Sheet leaves out the triangles
                               // that have no area there.
                               const Vector3 vOut =
                                   MATH_HeadingVector(360 * u) * MATH_Sin(MATH_PI * v) + UP * MATH_Cos(MATH_PI * v);
                               return ModelVertex{.vPosition = vOut * BALL_RADIUS_FT, .u = u, .v = v};
                           }),
              hide);
}

/// The tip is at the top of the image.
Image BatFinish(Rgb barrel, Rgb handle, bool bTaped)
{
    // With the v that WriteBats gives its model, the taped band would reach from about 0.59 ft
    // above the grip's zero to 0.09 ft below it. The `2 * MATH_PI * u` turns its stripes into a
    // spiral that meets itself at the image's sides.
    Image image = Paint_Image(32, 128, [&](float u, float v) {
        if (bTaped && v > 0.74f && v < 0.96f)
            return Paint_Shade(0xE0DCD0, 0.85f + 0.15f * MATH_Sin(200 * v + 2 * MATH_PI * u));
        // Dividing v by 12 stretches the noise along the bat, which makes it look like grain.
        return Paint_Shade(Paint_Mix(barrel, handle, Paint_Ramp(0.5f, 0.54f, v)),
                           0.85f + 0.3f * Paint_Noise(u, v / 12, 16, 2));
    });
    Paint_Oval(image, {4, 40, 9, 14}, Paint_Mix(barrel, 0x70502C, 0.7f));
    return image;
}

void WriteBats()
{
    constexpr Rgb ASH = 0xE4C490, MAPLE = 0xF0DCB0, HONEY = 0xD09C54, BLACK = 0x28241F, CHERRY = 0x7C3020;
    constexpr Rgb FINISHES[][2] = {{ASH, ASH},     {BLACK, BLACK},   {BLACK, ASH}, {HONEY, HONEY},  {CHERRY, MAPLE},
                                   {MAPLE, MAPLE}, {CHERRY, CHERRY}, {ASH, BLACK}, {BLACK, CHERRY}, {HONEY, MAPLE}};
    // Files count from 1, so they run from bat00001.tga to bat00010.tga. The taped ones are i = 1,
    // 4 and 7, which are files 2, 5 and 8.
    for (int i = 0; i < std::ssize(FINISHES); ++i)
        Data_Write(PathOf(Text_Format("bat%05d.tga", i + 1)),
                   Image_WriteTga(BatFinish(FINISHES[i][0], FINISHES[i][1], i % 3 == 1)));

    // Height above the grip and radius, in feet.
    constexpr float PROFILE[][2] = {{2.85f, 0},     {2.82f, 0.085f},  {2.72f, 0.115f}, {2.0f, 0.11f},   {1.4f, 0.075f},
                                    {0.8f, 0.048f}, {-0.08f, 0.044f}, {-0.12f, 0.08f}, {-0.17f, 0.07f}, {-0.18f, 0}};
    constexpr int ROWS = std::size(PROFILE) - 1;
    const NamedTexture wood = {"batwood", BatFinish(ASH, ASH, false)};
    WriteProp("bat4.mod",
              Sketch_Sheet(wood.name, 8, ROWS,
                           [&](float u, float fDown) {
                               // `fDown` is a row divided by ROWS, so rounding gives the row back
                               // even if the float falls just short of it; truncating could pick
                               // the row before. The first and last radii are 0, which closes both
                               // ends.
                               const auto [fHeight, fRadius] = PROFILE[std::lround(fDown * ROWS)];
                               // v follows the height and not the row, so the uneven rows don't
                               // distort the wood. It goes from 0.01 at the tip to 0.99 at the
                               // knob.
                               return ModelVertex{.vPosition = AtHeight(MATH_HeadingVector(360 * u) * fRadius, fHeight),
                                                  .u = u,
                                                  .v = (2.88f - fHeight) / 3.09f};
                           }),
              wood, BAT_DRAWN_SCALE);
}

/// A flat ring; with `iPoints` its outer edge is a star. Markers that may overlap need different lifts.
void WriteMarker(const std::string& name, Rgb color, float fLift, float fInner, float fOuter, int iPoints = 0)
{
    // A marker looks the same after a quarter turn only if its shape repeats every 90 degrees: 20
    // sides make 5 a quarter, and 4 or 8 points make one or two. So keep the points a multiple of
    // 4. The paint varies only with v, so it doesn't give the turn away.
    const int iSides = iPoints ? 6 * iPoints : 20;
    const NamedTexture paint = {name + "_paint", Paint_Image(16, 16, [&](float, float v) {
                                    return Paint_Shade(color, 0.75f + 0.25f * MATH_Sin(MATH_PI * v));
                                })};
    WriteProp(name + ".mod",
              Sketch_Sheet(paint.name, iSides, 1,
                           [&](float u, float v) {
                               // Every sixth column is a tip. The landing marker's outer edge is 3
                               // ft, and 4.2 ft at columns 0, 6, 12, 18 and 24, the last of which
                               // closes on the first. At v = 0 the radius is `fInner` either way.
                               const bool bPoint = iPoints && std::lround(u * iSides) % 6 == 0;
                               const float fRadius = MATH_Lerp(fInner, bPoint ? 1.4f * fOuter : fOuter, v);
                               return ModelVertex{.vPosition = AtHeight(MATH_HeadingVector(360 * u) * fRadius, fLift),
                                                  .u = u,
                                                  .v = 0.05f + 0.9f * v};
                           }),
              paint);
}

/// Textures have no partial alpha, so a puff thins out into specks.
void WritePuff(const char* pszFile, Rgb core, Rgb edge)
{
    Data_Write(PathOf(pszFile), Image_WriteBmp(Paint_Image(128, 128, [&](float u, float v) {
                   const float fOut = 2.1f * std::hypot(u - 0.5f, v - 0.5f) + 0.5f * Paint_Noise(u, v, 4, 2) - 0.2f;
                   // Turns u and v back into a pixel, so 128 must match the size of the image. The
                   // further out a pixel is, the more specks fall below the ramp and become clear.
                   const float fSpeck = Paint_Speck(static_cast<int>(u * 128), static_cast<int>(v * 128));
                   return fSpeck < Paint_Ramp(0.2f, 0.95f, fOut) ? PAINT_CLEAR : Paint_Mix(core, edge, fOut);
               })));
}

} // namespace

void Props_WriteAll()
{
    WriteBall();
    WriteBats();
    WriteMarker("ballshad", 0x182014, 0.004f, 0, 0.085f);

    // The rings spin through a quarter turn and start again.
    WriteMarker("landmkr", 0xFFE040, 0.04f, 2.2f, 3, 4);
    WriteMarker("fieldmkr", 0x50B4FF, 0.07f, 2.1f, 2.7f);
    WriteMarker("possmkr", 0xFF5840, 0.1f, 1.9f, 2.4f, 8);
    WritePuff("dust.bmp", 0xD8B488, 0xBC9064);
    WritePuff("fire.bmp", 0xFFF0A0, 0xE04810);
    WritePuff("smoke.bmp", 0xC8C8C8, 0x808084);
}
