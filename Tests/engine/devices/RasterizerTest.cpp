/*
 * Runs the software rasterizer on a 32 x 32 target in plain memory and compares 16-bit pixels with
 * values worked out by hand. The target lies inside a wider buffer, so that writes past its edges
 * can be found. The rasterizer keeps its texture, colour, winding, depth and perspective settings
 * between calls; SetUp starts it and sets most of these, and TearDown ends it. Tests then draw
 * fans, triangle lists or rectangles and read the memory directly. Several also draw the same
 * shapes in two ways, as in passes where the first write to a pixel wins, and demand the same
 * picture.
 */
#include "engine/devices/Rasterizer.h"
#include "engine/devices/SoftwareRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace {

constexpr int SIZE = 32;
constexpr int MARGIN = 4;
// Counted in pixels, 40 to a row. Raster_BeginFrame takes bytes and therefore gets twice this.
constexpr int PITCH = SIZE + 2 * MARGIN;
// Packed in five, six and five bits, unlike the 24-bit colours handed to Raster_SetTexture.
constexpr std::uint16_t RED = 0xf800, GREEN = 0x07e0, BLUE = 0x001f;

// The vertex colour is white. Triangles without a texture take their colour from Raster_SetTexture
// instead, so white shows only in untextured rectangles.
RasterVertex At(float x, float y, float u = 0, float v = 0, float z = 0.75f, float rhw = 1)
{
    return {x, y, z, rhw, 0xffffffff, 0, u, v};
}

// For the first corner of a rectangle, whose colour and alpha apply to the whole rectangle.
RasterVertex Colored(float x, float y, std::uint32_t color)
{
    return {.x = x, .y = y, .color = color};
}

/// A black target inside a margin, and a 4 x 4 texture whose texels count from 100.
class Rasterizer : public testing::Test {
protected:
    void SetUp() override
    {
        // The texel in column c and row r is 100 + 4 * r + c. None is 0, so every drawn texel
        // differs from the black target.
        std::iota(texels, texels + 16, 100);
        Raster_SetPixelLayout(PIXELS_565);
        Raster_Init(SIZE, SIZE);
        // The frame starts at the inner corner, with four pixels of margin on each side that no
        // draw may touch.
        Raster_BeginFrame(&Pixel(0, 0), PITCH * 2);
        Raster_SetPerspective(false);
        Raster_SetDepthTest(false);
        Raster_SetWinding(true);
    }

    void TearDown() override { Raster_Exit(); }

    // Also takes coordinates from -4 up to SIZE + 3, which lie in the margin.
    std::uint16_t& Pixel(int x, int y) { return memory[(y + MARGIN) * PITCH + x + MARGIN]; }
    // Counts the margin too, so spilled pixels raise the number. A pixel drawn in black is not
    // noticed.
    int CountDrawn() const { return static_cast<int>(std::ssize(memory) - std::ranges::count(memory, 0)); }
    // Clears only the colours; the depth values and the rasterizer's other state stay.
    void Erase() { std::ranges::fill(memory, 0); }
    static void Draw(std::initializer_list<RasterVertex> fan) { Raster_DrawFan(fan, false); }

    // An 8 x 8 square at the corner, with the texture repeated fUv times each way. At 2 the 4 x 4
    // texture gets one texel per pixel.
    static void DrawSquare(float fUv, float z)
    {
        Draw({At(0, 0, 0, 0, z), At(8, 0, fUv, 0, z), At(8, 8, fUv, fUv, z), At(0, 8, 0, fUv, z)});
    }

    std::vector<std::uint16_t> memory = std::vector<std::uint16_t>(PITCH * PITCH);
    std::uint16_t texels[16];
    // The side comes first and then its base-2 logarithm, which must agree: 4 is 1 << 2. The
    // texels are read from the array above.
    RasterTexture texture = {4, 2, NO_COLOR_KEY, texels};
};

// The first triangle runs clockwise on the screen and the second anticlockwise, and exactly one of
// them shows for either setting. No colour is set here, so red is what the rasterizer starts with.
TEST_F(Rasterizer, WindingChoosesTheVisibleSide)
{
    for (const bool bNormal : {true, false}) {
        Raster_SetWinding(bNormal);
        Erase();
        Draw({At(0, 0), At(10, 0), At(0, 10)});
        EXPECT_EQ(Pixel(2, 2), bNormal ? RED : 0);
        Erase();
        Draw({At(0, 0), At(0, 10), At(10, 0)});
        EXPECT_EQ(Pixel(2, 2), bNormal ? 0 : RED);
    }
}

TEST_F(Rasterizer, NeighboursShareAnEdgeWithoutGapOrOverlap)
{
    // The hub lies off the pixel grid inside a rectangle of 20 x 10, and the four triangles around
    // it fill that rectangle.
    const RasterVertex hub = At(9.3f, 6.7f), corners[] = {At(2, 3), At(22, 3), At(22, 13), At(2, 13)};
    int iCovered = 0;
    for (int i = 0; i < 4; ++i) {
        // Erasing before each triangle counts a pixel twice if two triangles draw it. An overlap
        // gives more than 200 and a gap fewer.
        Erase();
        Draw({hub, corners[i], corners[(i + 1) % 4]});
        iCovered += CountDrawn();
    }
    EXPECT_EQ(iCovered, 20 * 10);
}

TEST_F(Rasterizer, TexturesRepeatAndTheKeyCountsOnlyWithoutDepth)
{
    texture.key = 101;
    Raster_SetTexture(&texture, 0);
    DrawSquare(2, 0.75f);
    // Column 2 and row 3 hold 100 + 12 + 2 = 114, and the pixel (6, 7) finds the same texel in the
    // second repeat. The pixel (1, 0) would be 101, the key, and stays black.
    EXPECT_EQ(Pixel(2, 3), 114);
    EXPECT_EQ(Pixel(6, 7), 114);
    EXPECT_EQ(Pixel(1, 0), 0);

    // With the depth test on, the key is ignored and texel 101 is drawn like any other.
    Raster_SetDepthTest(true);
    DrawSquare(2, 0.75f);
    EXPECT_EQ(Pixel(1, 0), 101);
}

// Each side has loops of its own, and a side larger than any the device makes is read as it draws.
TEST_F(Rasterizer, EveryTextureSideFindsItsTexels)
{
    for (const int iLog2Size : {0, 1, 3, 5, 7, 8, 9}) {
        const int iSide = 1 << iLog2Size;
        std::vector<std::uint16_t> squareTexels(static_cast<std::size_t>(iSide) * iSide);
        // The numbers wrap at 65536. For a side of 512 they repeat every 128 rows, which still
        // tells neighbouring texels apart.
        std::iota(squareTexels.begin(), squareTexels.end(), std::uint16_t{0});
        const RasterTexture square = {iSide, iLog2Size, NO_COLOR_KEY, squareTexels.data()};
        // Works out the expected texel from the position on the target: with a side of 8, the
        // position 10.5 gives 10.5 * 8 / 32 = 2.6 and so column 2.
        const auto texelAt = [&](double fColumn, double fRow) {
            const auto cell = [&](double f) { return static_cast<int>(f * iSide / SIZE); };
            return squareTexels[static_cast<std::size_t>(cell(fRow)) * iSide + cell(fColumn)];
        };
        Raster_SetTexture(&square, 0);
        for (const bool bPerspective : {false, true}) {
            Raster_SetPerspective(bPerspective);
            // The texture spans the target once, so small sides are stretched over many pixels and
            // a side of 512 skips 15 of 16 texels.
            Draw({At(0, 0, 0, 0), At(SIZE, 0, 1, 0), At(SIZE, SIZE, 1, 1), At(0, SIZE, 0, 1)});
            // The affine path samples at pixel centres, the perspective one where each row's pixels begin.
            const double fOffset = bPerspective ? 0 : 0.5;
            for (int y = 0; y < SIZE; ++y) {
                for (int x = 0; x < SIZE; ++x) {
                    ASSERT_EQ(Pixel(x, y), texelAt(x + fOffset, y + fOffset))
                        << "side " << iSide << (bPerspective ? " in perspective" : "") << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(Rasterizer, NearerPixelsWinFromHalfDepthOn)
{
    Raster_SetDepthTest(true);
    // Lower z is nearer. At 0.25 nothing is drawn even on cleared depth, 0.95 lies behind the red
    // square, a second 0.9 is equal and loses too, and 0.6 wins.
    const struct {
        float z;
        std::uint32_t color;
        std::uint16_t shown;
    } draws[] = {{0.25f, 0xff0000, 0},
                 {0.9f, 0xff0000, RED},
                 {0.95f, 0x00ff00, RED},
                 {0.9f, 0x00ff00, RED},
                 {0.6f, 0x0000ff, BLUE}};
    for (const auto& [z, color, shown] : draws) {
        Raster_SetTexture(nullptr, color);
        DrawSquare(0, z);
        EXPECT_EQ(Pixel(3, 3), shown) << z;
    }
    // Forgets the 0.6 left by the blue square, so even 0.99 is drawn again.
    Raster_ClearDepth();
    Raster_SetTexture(nullptr, 0x00ff00);
    DrawSquare(0, 0.99f);
    EXPECT_EQ(Pixel(3, 3), GREEN);
}

// Shapes of every kind overlap at random: drawn last to first as first writes, they must leave the picture that
// drawing them first to last leaves, pixel for pixel.
TEST_F(Rasterizer, FirstWritesNearToFarLeaveTheOverdrawnPicture)
{
    enum Paint { PAINT_FLAT, PAINT_TEXTURE, PAINT_KEYED, PAINT_PERSPECTIVE };
    struct Shape {
        std::vector<RasterVertex> vertices;
        bool bFan;
        Paint paint;
        std::uint32_t color;
    };
    // The fixed seed gives the same shapes on every run, so a failure can be repeated.
    std::mt19937 random(2002);
    // Reaches six pixels past each edge, so many shapes have to be cut.
    const auto anywhere = [&] { return std::uniform_real_distribution<float>(-6, SIZE + 6)(random); };
    const auto texel = [&] { return std::uniform_real_distribution<float>(0, 2)(random); };
    std::vector<Shape> shapes(60);
    for (Shape& shape : shapes) {
        shape.bFan = random() % 2;
        shape.paint = static_cast<Paint>(random() % 4);
        shape.color = random() & 0xffffff;
        // A fan has three to five vertices, and a list has six, which make two triangles.
        const int nVertices = shape.bFan ? 3 + static_cast<int>(random() % 3) : 6;
        for (int i = 0; i < nVertices; ++i) {
            // Declared one after another so that the numbers are drawn in a fixed order; as
            // arguments of one call their order would be up to the compiler.
            const float x = anywhere(), y = anywhere(), u = texel(), v = texel();
            const float rhw = std::uniform_real_distribution<float>(0.5f, 2)(random);
            shape.vertices.push_back(At(x, y, u, v, 0.75f, rhw));
        }
    }
    // Nearest of all, a cut-out over the whole target, whose holes only the shapes behind it fill.
    const auto wholeTarget = [](float fUv) {
        return std::vector{At(-1, -1, 0, 0), At(SIZE + 1, -1, fUv, 0), At(SIZE + 1, SIZE + 1, fUv, fUv),
                           At(-1, SIZE + 1, 0, fUv)};
    };
    shapes.push_back({wholeTarget(5), true, PAINT_KEYED, 0});
    // The key 105 is the texel in column 1 and row 1, so one texel in sixteen is a hole.
    const RasterTexture keyed = {4, 2, 105, texels};
    // Sets perspective and texture anew for each shape, so the result does not depend on which
    // shape came before and the list can be walked backwards.
    const auto draw = [&](const Shape& shape) {
        Raster_SetPerspective(shape.paint == PAINT_PERSPECTIVE);
        Raster_SetTexture(shape.paint == PAINT_FLAT    ? nullptr
                          : shape.paint == PAINT_KEYED ? &keyed
                                                       : &texture,
                          shape.color);
        if (shape.bFan)
            Raster_DrawFan(shape.vertices, false);
        else
            Raster_DrawTriangles(shape.vertices);
    };

    std::ranges::for_each(shapes, draw);
    const std::vector<std::uint16_t> overdrawn = memory;
    // Requires more than 921 of the 1024 pixels, as two nearly empty pictures would match too
    // easily.
    ASSERT_GT(CountDrawn(), SIZE * SIZE * 9 / 10);

    Erase();
    ASSERT_TRUE(Raster_BeginFirstWrites());
    // Backwards, the cut-out comes first and claims its pixels. The shapes behind it may fill only
    // its holes.
    std::for_each(shapes.rbegin(), shapes.rend(), draw);
    Raster_EndFirstWrites();
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x)
            ASSERT_EQ(Pixel(x, y), overdrawn[(y + MARGIN) * PITCH + x + MARGIN]) << "at " << x << ", " << y;
    }
}

TEST_F(Rasterizer, EachPassOfFirstWritesFindsThePictureFree)
{
    // Every column is drawn in the first pass and once more some 255 passes later, when its old marks might come round
    // again; the passes between draw further down.
    constexpr int COLUMNS = 8, COLUMN_WIDTH = SIZE / COLUMNS, FIRST_RETURN = 252;
    for (int iPass = 1; iPass <= FIRST_RETURN + COLUMNS + 1; ++iPass) {
        // The shift moves blue by one five-bit step per pass, from 8 to 16 and so on, so a pixel
        // left over from the pass before has the wrong colour.
        const std::uint32_t color = static_cast<std::uint32_t>(iPass) << 3;
        const auto drawBox = [&](float fLeft, float fTop, float fWidth) {
            // Each box is drawn twice, in the pass's colour and then in white. White showing means
            // that the first write did not hold, and an old colour means that the pass found the
            // pixel taken.
            for (const std::uint32_t boxColor : {color, 0xffffffu}) {
                Raster_SetTexture(nullptr, boxColor);
                Draw({At(fLeft, fTop), At(fLeft + fWidth, fTop), At(fLeft + fWidth, fTop + 4), At(fLeft, fTop + 4)});
            }
        };
        ASSERT_TRUE(Raster_BeginFirstWrites());
        // Becomes 0 in pass 253 and 7 in pass 260, so the eight columns return 252 to 259 passes
        // after the first one.
        const int iReturning = iPass - 1 - FIRST_RETURN;
        if (iPass == 1)
            drawBox(0, 0, SIZE);
        else if (iReturning >= 0 && iReturning < COLUMNS)
            drawBox(static_cast<float>(iReturning * COLUMN_WIDTH), 0, COLUMN_WIDTH);
        else
            drawBox(0, 16, SIZE);
        Raster_EndFirstWrites();
        // Outside the returning passes this picks a column in the lower band, where the box was
        // drawn at rows 16 to 19.
        const int iColumn = std::clamp(iReturning, 0, COLUMNS - 1);
        const bool bTop = iPass == 1 || iReturning == iColumn;
        ASSERT_EQ(Pixel(iColumn * COLUMN_WIDTH + 1, bTop ? 1 : 17), Raster_PackColor(color, PIXELS_565))
            << "pass " << iPass;
    }
    Raster_SetTexture(nullptr, 0x0000ff);
    DrawSquare(0, 0.75f);
    EXPECT_EQ(Pixel(3, 3), BLUE) << "after the passes, what comes later covers";

    // The depth test keeps its own rule, so no pass begins under it.
    Raster_SetDepthTest(true);
    EXPECT_FALSE(Raster_BeginFirstWrites());
    Raster_SetTexture(nullptr, 0xff0000);
    // Drawn twice at equal depth: the first covers the blue square, which was drawn without the
    // depth test, and the second changes nothing.
    DrawSquare(0, 0.75f);
    DrawSquare(0, 0.75f);
    EXPECT_EQ(Pixel(3, 3), RED);
}

// A sky after a park fills only the gaps the park left; anything drawn between, or a new frame, frees the picture.
TEST_F(Rasterizer, ResumedPassFillsOnlyWhatTheLastPassLeft)
{
    // Leaves red on the first 8 x 8 pixels and the rest of the picture open.
    const auto drawPark = [&] {
        Erase();
        ASSERT_TRUE(Raster_BeginFirstWrites());
        Raster_SetTexture(nullptr, 0xff0000);
        DrawSquare(0, 0.75f);
        Raster_EndFirstWrites();
    };
    // Covers the whole target, but may write only where the last pass did not, as long as nothing
    // came between.
    const auto drawSky = [&] {
        ASSERT_TRUE(Raster_ResumeFirstWrites());
        Raster_SetTexture(nullptr, 0x0000ff);
        Draw({At(0, 0), At(SIZE, 0), At(SIZE, SIZE), At(0, SIZE)});
        Raster_EndFirstWrites();
    };
    // The triangle touches neither checked pixel, yet it must free the whole picture, so blue then
    // covers the park at (3, 3). The pixel (12, 12) lies outside the park and turns blue in each
    // case.
    const struct {
        const char* pszBetween;
        std::function<void()> between;
        std::uint16_t underSky;
    } cases[] = {
        {"nothing", [] {}, RED},
        {"a triangle", [&] { Raster_DrawAffine(At(20, 20), At(24, 20), At(20, 24)); }, BLUE},
        {"a new frame", [&] { Raster_BeginFrame(&Pixel(0, 0), PITCH * 2); }, BLUE},
    };
    for (const auto& [pszBetween, between, underSky] : cases) {
        drawPark();
        between();
        drawSky();
        EXPECT_EQ(Pixel(3, 3), underSky) << "with " << pszBetween << " between";
        EXPECT_EQ(Pixel(12, 12), BLUE) << "with " << pszBetween << " between";
    }
}

TEST_F(Rasterizer, PerspectiveForeshortensTheFarEnd)
{
    // The top edge is three times as far away, so half-way down the screen v is 0.75, not 0.5.
    Raster_SetPerspective(true);
    Raster_SetTexture(&texture, 0);
    // Here rhw grows from 1 to 3 down the square. Half-way, v * rhw is 1.5 and rhw is 2, which
    // gives 0.75. Row 7 reaches 1.3125 / 1.875 = 0.7 and texture row 2, and row 9 reaches 0.79 and
    // row 3, where an even spread would still give row 2.
    Draw({At(0, 0, 0, 0, 0, 1), At(16, 0, 1, 0, 0, 1), At(16, 16, 1, 1, 0, 3), At(0, 16, 0, 1, 0, 3)});
    EXPECT_EQ(Pixel(1, 7), 108);
    EXPECT_EQ(Pixel(1, 9), 112);
    EXPECT_EQ(Pixel(1, 16), 0);
}

TEST_F(Rasterizer, CheckedFanNeedsEveryVertexOnTheTarget)
{
    // An x of 32 is one past the last column. A checked fan is then refused as a whole, with
    // nothing drawn.
    const RasterVertex fan[] = {At(0, 0), At(SIZE, 0), At(0, 10)};
    EXPECT_FALSE(Raster_DrawFan(fan, true));
    EXPECT_EQ(CountDrawn(), 0);
}

TEST_F(Rasterizer, WildVerticesNeverLeaveTheTarget)
{
    std::mt19937 random(1);
    const auto number = [&] {
        // About one number in sixteen is not finite or is very large. The others lie between -40
        // and 79.9, so most shapes still cross or miss the target in ordinary ways.
        const float afOdd[] = {NAN, INFINITY, -1e30f, 0, 9e6f, -9e6f};
        return random() % 16 ? static_cast<float>(random() % 1200) / 10 - 40 : afOdd[random() % 6];
    };
    const auto vertex = [&] {
        return RasterVertex{number(), number(), number(), number(), ~0u, 0, number(), number()};
    };
    for (int i = 0; i < 20000; ++i) {
        // The three low bits of the counter go through all eight mixes of perspective, depth test
        // and texture.
        Raster_SetPerspective(i & 1);
        Raster_SetDepthTest(i & 2);
        Raster_SetTexture(i & 4 ? &texture : nullptr, 0xff0000);
        const RasterVertex aVertices[] = {vertex(), vertex(), vertex()};
        Raster_DrawTriangles(aVertices);
        Raster_DrawRect(aVertices[0], aVertices[1]);
    }
    // Blackens the target itself, so that whatever is still counted must lie in the margin.
    for (int y = 0; y < SIZE; ++y)
        std::fill_n(&Pixel(0, y), SIZE, 0);
    EXPECT_EQ(CountDrawn(), 0);
}

TEST_F(Rasterizer, RectanglesCoverExactlyTheirPixels)
{
    // A rectangle one pixel wide draws nothing, even when it was cut to that width, as from -9 to
    // 1. One row high is enough. Swapped corners are put in order and fractions dropped: 8.9 and
    // 3.2 give columns 3 to 7, which over two rows makes 10.
    const struct {
        float x0, y0, x1, y1;
        int iPixels;
    } cases[] = {{3, 3, 4, 9, 0},  {3, 3, 5, 4, 2},   {8.9f, 6, 3.2f, 4, 10},
                 {-9, 0, 1, 4, 0}, {-9, -9, 2, 1, 2}, {29, 30, 99, 99, 6}};
    for (const bool bTextured : {false, true}) {
        Raster_SetTexture(bTextured ? &texture : nullptr, 0);
        for (const auto& [x0, y0, x1, y1, iPixels] : cases) {
            Erase();
            Raster_DrawRect(At(x0, y0), At(x1, y1, 1, 1));
            EXPECT_EQ(CountDrawn(), iPixels) << x0 << " " << x1;
        }
    }
}

TEST_F(Rasterizer, RectanglesMixEvenlyBelowAlpha240)
{
    // From 240 on, a rectangle covers. Below that it mixes half and half whatever its alpha: red
    // 31 and blue 31 both halve to 15, which packs to 0x780f with six green bits and 0x3c0f with
    // five. In the second layout a covering pixel has its top bit set as well.
    const struct {
        PixelLayout layout;
        std::uint32_t color;
        std::uint16_t shown;
    } cases[] = {{PIXELS_565, 0xf0ff0000, RED},
                 {PIXELS_565, 0xefff0000, 0x780f},
                 {PIXELS_555, 0xf0ff0000, 0xfc00},
                 {PIXELS_555, 0xefff0000, 0x3c0f}};
    for (const auto& [layout, color, shown] : cases) {
        Raster_SetPixelLayout(layout);
        Raster_BeginFrame(&Pixel(0, 0), PITCH * 2);
        Pixel(0, 0) = BLUE;
        // Two pixels wide, because a single column would not be drawn.
        Raster_DrawRect(Colored(0, 0, color), At(2, 1));
        EXPECT_EQ(Pixel(0, 0), shown);
    }
}

TEST_F(Rasterizer, SpriteOffTheEdgeIsCutAndItsKeyShowsTheBackground)
{
    texture.key = 103;
    Raster_SetTexture(&texture, 0);
    for (const bool bOpaque : {true, false}) {
        // Both pixels are reset for each round, as the translucent sprite mixes with what lies
        // beneath it.
        Pixel(0, 0) = 0;
        Pixel(2, 0) = BLUE;
        // Eight pixels show four texels, two pixels each. Column 0 is four pixels into the sprite
        // and gets texel 102, and column 2 gets 103, the key. Half of 102 over black has green 3
        // and blue 6 cut to 1 and 3, which makes 32 + 3 = 35.
        Raster_DrawRect(Colored(-4, 0, bOpaque ? 0xff000000 : 0x80000000), At(4, 8, 1, 1));
        EXPECT_EQ(Pixel(0, 0), bOpaque ? 102 : 35);
        EXPECT_EQ(Pixel(2, 0), BLUE);
    }
}

} // namespace
