/*
 * Draws single sprites, triangles, lines and texts with the hardware and software devices and
 * checks chosen pixels of the finished picture. The fixture opens a device and begins a frame, the
 * test draws, and Finish ends the frame, takes its picture and closes the display, so nothing more
 * can be drawn until Open runs again. Both devices share the display state, and the fixture
 * remembers which of them it opened. Tests on both devices run once for each, while buffers,
 * culling, depth modes and line batches are tried on hardware alone. The plain tests at the end
 * open what they need themselves and clear it up.
 */
#include "engine/Device.h"
#include "engine/DeviceFixture.h"
#include "engine/Font.h"
#include "engine/Material.h"
#include "engine/Scene.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/devices/HardwareDevice.h"
#include "engine/devices/SoftwareDevice.h"
#include "engine/models/Glyphs.h"
#include "engine/models/Primitives.h"
#include "engine/models/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int WIDTH = 640, HEIGHT = 480;
// Vertex and line colours carry alpha in the top byte. The pixels of a FramePicture are compared
// without it, so the plain colours below serve as expected values and need this added before they
// are drawn as solid.
constexpr std::uint32_t OPAQUE = 0xff000000;
constexpr std::uint32_t RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff, WHITE = 0xffffff, HARDWARE_CLEAR = 0x000080;

/// A material of four quarters: red and green above, blue and the given colour below.
struct Quarters : KelmoMaterial {
    // The default last colour is magenta, which the devices treat as clear. Tests that need four
    // visible quarters pass another colour.
    explicit Quarters(int iWidth = 16, int iHeight = 16, std::array<std::uint8_t, 3> last = {255, 0, 255})
    {
        image = {.iBits = 8, .iWidth = iWidth, .iHeight = iHeight};
        // An entry takes four bytes, the fourth being filler: index 0 is red, 1 green, 2 blue, and
        // 3 takes the given colour.
        image.palette = {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, last[0], last[1], last[2]};
        // The right half adds 1 and the lower half adds 2. In a 16 x 16 image pixel 8 gets index 1
        // (green), pixel 128 starts row 8 and gets 2 (blue), and pixel 136 gets 3.
        for (int i = 0; i < iWidth * iHeight; ++i)
            image.pixels.push_back((i % iWidth >= iWidth / 2) + 2 * (i / iWidth >= iHeight / 2));
        // The pointer leads into this same object, so a copied Quarters would still refer to the
        // image of the first one.
        pTexture = &image;
    }

    // Must live until the display is closed, which is why Finish closes it inside the test body.
    TextureImage image;
};

/// 'A' is the page's red quarter, and 'B' its green one, dropped by four pixels.
struct TwoLetterFont : KelmoFont {
    TwoLetterFont()
    {
        // Glyph 0 belongs to this code, so 'A' is glyph 0 and 'B' glyph 1, and other characters
        // have no glyph.
        iFirstCode = 'A';
        iLineHeight = 20;
        iExtraAdvance = 2;
        iSpaceWidth = 5;
        // Position and size on the page come first and the drop last. On the 16 x 16 page the
        // green quarter starts at column 8.
        glyphs = {{0, 0, 8, 8, 0}, {8, 0, 8, 8, 4}};
        pPage = &page;
    }

    Quarters page;
};

/// The devices alone, without the engine's scene.
class Devices : public DeviceFixture {
protected:
    // Leaves a frame already begun, so a test can draw at once. A failed assertion only returns
    // from here, before Begin.
    void Open(bool bUseHardware) override
    {
        bHardware = bUseHardware;
        ASSERT_EQ((bHardware ? KelmoDevD3D_Init3D : KelmoDevSW_Init3D)(0, WIDTH, HEIGHT), 0);
        Begin();
    }

    // Shuts down both devices whichever was opened, because a test may have switched from one to
    // the other.
    void Close() override
    {
        KelmoDevD3D_ExitGameWorld();
        KelmoDevSW_ExitGameWorld();
        DX_Exit3D();
    }

    // Sets the whole screen as viewport and turns depth off, so that what is drawn later covers
    // what was drawn earlier. Tests that need depth turn it on themselves.
    void Begin()
    {
        const KelmoViewport whole = {.clipped = {0, 0, WIDTH, HEIGHT}};
        bHardware ? KelmoDevD3D_BeginFrame() : KelmoDevSW_BeginFrame();
        bHardware ? KelmoDevD3D_SetViewport(whole, false) : KelmoDevSW_SetViewport(whole, false);
        KelmoDevD3D_SetDepthMode(DEPTH_MODE_OFF);
    }

    /// Also closes the display, while the test's images still exist.
    FramePicture Finish()
    {
        // The order matters: the frame has to end before its picture is complete, and the picture
        // is fetched before the display that shows it is closed.
        EXPECT_EQ(bHardware ? KelmoDevD3D_EndFrame() : KelmoDevSW_EndFrame(), 0);
        FramePicture frame = DX_GetLastFrame();
        bHardware ? KelmoDevD3D_Exit3D() : KelmoDevSW_Exit3D();
        return frame;
    }

    // The default colour is opaque white, which leaves the image's own colours unchanged. A
    // positive angle turns the sprite anticlockwise.
    void DrawRect(const KelmoRect& rect, const KelmoMaterial& material, std::uint32_t color = ~0u, float fDegrees = 0)
    {
        (bHardware ? Prim_DrawRect2D : Prim_DrawRect2DSW)(rect, &material, color, fDegrees);
    }

    // The hardware clears to dark blue and the software device to black, so a pixel left open has
    // a different value on each.
    std::uint32_t Background() const { return bHardware ? HARDWARE_CLEAR : 0; }

    // Finish and DrawRect go by this and not by the test's parameter, since the hardware-only
    // tests have no parameter and one test reopens the other device.
    bool bHardware = false;
};

using BothDevices = RunsOnBoth<Devices>;
using Hardware = RunsOnHardware<Devices>;

// Bool() gives false and true, so each of these tests runs once on software and once on hardware.
INSTANTIATE_TEST_SUITE_P(Devices, BothDevices, testing::Bool(), DeviceName);

// The rectangle covers columns 10 to 109 and rows 20 to 79, and the quarters meet at (60, 50). So
// (109, 47) is green, (57, 79) blue and (63, 53) lies in the clear quarter, while (9, 20), (110,
// 20) and (10, 80) are one pixel outside.
TEST_P(BothDevices, SpriteOfAnySizeFillsItsRectangleAndMagentaIsClear)
{
    // Neither side is a power of two, so a texture padded to a larger size must still be drawn
    // without its padding.
    const Quarters material(100, 60);
    DrawRect({10, 20, 100, 60}, material);
    // With an alpha of 3 the sprite must leave no trace, which (210, 30) checks inside its red
    // quarter.
    DrawRect({200, 20, 100, 60}, material, 0x03ffffff);
    const FramePicture frame = Finish();
    EXPECT_EQ(frame.At(10, 20), RED);
    EXPECT_EQ(frame.At(109, 47), GREEN);
    EXPECT_EQ(frame.At(57, 79), BLUE);
    for (const auto& [x, y] : {std::pair{63, 53}, {9, 20}, {110, 20}, {10, 80}, {210, 30}})
        EXPECT_EQ(frame.At(x, y), Background()) << x << "," << y;
}

// The centre is (20, 120), so the 80 x 40 sprite turns into a 40 x 80 one over columns 0 to 39 and
// rows 80 to 159. Its right end moves to the top, which brings green to the upper left. The pixel
// (50, 120) was covered before the turn and is open after it.
TEST_P(BothDevices, SpriteTurnsAnticlockwiseAboutItsCentre)
{
    const Quarters material;
    DrawRect({-20, 100, 80, 40}, material, ~0u, 90);
    const FramePicture frame = Finish();
    EXPECT_EQ(frame.At(10, 85), GREEN);
    EXPECT_EQ(frame.At(10, 155), RED);
    EXPECT_EQ(frame.At(30, 155), BLUE);
    EXPECT_EQ(frame.At(50, 120), Background());
}

TEST_P(BothDevices, TranslucentSpriteMixesAndBlackStaysVisible)
{
    // The lower sprite's white quarter starts at (64, 64), so the small one at (100, 100) lies
    // wholly on white.
    const Quarters below(16, 16, {255, 255, 255}), above(16, 16, {0, 0, 0});
    DrawRect({0, 0, 128, 128}, below);
    DrawRect({100, 100, 20, 20}, above, 0x80ffffff);
    const FramePicture frame = Finish();
    // Red at half strength over white keeps red near 255 and halves blue to about 128. The last
    // check is in the black quarter, which gives 128 over white and would stay 255 if black were
    // taken for clear. The margins leave room for pixels with only five bits of red or blue.
    EXPECT_NEAR(frame.At(102, 102) & 0xff, 128, 8);
    EXPECT_NEAR(frame.At(102, 102) >> 16, 255, 9);
    EXPECT_NEAR(frame.At(118, 118) >> 16, 128, 8);
}

// Scaled by 2 across and 1 down, 'A' covers columns 100 to 115 and moves the pen (8 + 2) * 2 = 20
// on to 120. The space adds 5 * 2 and '?' nothing, so 'B' starts at 130, four rows lower at 54.
// The second line starts at 50 + 20 = 70. The background checks lie one pixel outside the letters.
TEST_P(BothDevices, TextIsLaidOutInScaledLines)
{
    const TwoLetterFont font;
    (bHardware ? Font_DrawTextD3D : Font_DrawTextSW)("A ?B\nA", {100, 50, 2, 1}, &font, ~0u);
    const FramePicture frame = Finish();
    EXPECT_EQ(frame.At(115, 57), RED);
    EXPECT_EQ(frame.At(130, 54), GREEN);
    EXPECT_EQ(frame.At(100, 70), RED);
    for (const auto& [x, y] : {std::pair{116, 50}, {129, 54}, {130, 53}, {100, 69}})
        EXPECT_EQ(frame.At(x, y), Background()) << x << "," << y;
}

// The same image object is drawn under three openings, so anything a device keeps for it must be
// made anew after a closing.
TEST_P(BothDevices, ImagesComeBackAfterTheDisplayWasClosed)
{
    const Quarters material;
    DrawRect({0, 0, 16, 16}, material);
    Finish();
    // Reopens the same device first and then the software one, so the hardware run also covers a
    // change of device.
    for (const bool bNext : {GetParam(), false}) {
        Open(bNext);
        DrawRect({0, 0, 16, 16}, material);
        EXPECT_EQ(Finish().At(12, 2), GREEN);
    }
}

TEST(Glyphs, WidthIsThatOfTheWidestLine)
{
    TwoLetterFont font;
    // Gives the code 0xc4 an entry to hit, since 196 - 65 = 131 is below 200. The last case
    // expects 10, the width of 'A' alone, so neither that code nor '@', which lies just before
    // 'A', may add anything.
    font.glyphs.resize(200, {0, 0, 1, 1, 0});
    // A letter takes 8 + 2, so "AB" is 20 wide and "A B" 10 + 5 + 10 = 25. The last text is split
    // into two literals because 'A' is also a hex digit and would otherwise be read as part of the
    // \xc4 escape.
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"A\nAB", 20},
                                                 {"A B\nA", 25},
                                                 {"@\xc4"
                                                  "A",
                                                  10}};
    for (const auto& [pszText, iExpected] : cases) {
        // Starts at a value no case expects, so a call that leaves the width unset fails even for
        // the empty text.
        int iWidth = -1;
        Font_GetTextWidth(pszText, &font, iWidth);
        EXPECT_EQ(iWidth, iExpected) << pszText;
    }
}

/// Clockwise on the screen, under a 2D viewport's projection.
std::array<DeviceVertex, 3> Triangle(float x, float fDistance, std::uint32_t color)
{
    // Forces full alpha, so a translucent colour has to be written into the vertices afterwards.
    color |= OPAQUE;
    // The distance becomes a negative z, and the right angle lies at (x, 0), so the pixel (x + 5,
    // 5) is well inside.
    return {{{x, 0, -fDistance, color}, {x + 40, 0, -fDistance, color}, {x, 40, -fDistance, color}}};
}

TEST_F(Hardware, BuffersMadeWhileClosedAreDrawnAndCanBeRewrittenInAFrame)
{
    // Closes the display that the fixture opened, so that the buffers are made and the indices
    // filled without one.
    Finish();
    int iVertices = -1, iIndices = -1;
    ASSERT_EQ(KelmoDevD3D_CreateVertexBuffer(3, iVertices), 0);
    ASSERT_EQ(KelmoDevD3D_CreateIndexBuffer(6, iIndices), 0);
    // The second face names vertex 3, although the vertex buffer holds only 0 to 2.
    ASSERT_EQ(KelmoDevD3D_FillIndexBuffer(iIndices, std::array<std::uint16_t, 6>{0, 1, 2, 0, 1, 3}), 0);
    // The second round shows that the index buffer keeps its contents through another closing and
    // opening.
    for (int iOpening = 0; iOpening < 2; ++iOpening) {
        Open(true);
        KelmoDevD3D_SetMaterial(nullptr, SHADE_FLAT, false);
        KelmoDevD3D_SetIndexBuffer(iIndices);
        // Both triangles go through the same three vertices within one frame. The red one must
        // survive although its vertices are overwritten before the frame ends.
        for (const auto& triangle : {Triangle(0, 5, RED), Triangle(100, 5, GREEN)}) {
            std::ranges::copy(triangle, KelmoDevD3D_LockVertexBuffer(iVertices).begin());
            KelmoDevD3D_UnlockVertexBuffer(iVertices);
            KelmoDevD3D_SetVertexBuffer(iVertices);
            EXPECT_EQ(KelmoDevD3D_DrawIndexed(0, 1), 0);
        }
        // The arguments are the first face and the number of faces. Face 1 uses the missing vertex
        // 3, and face 2 would need indices 6 to 8 of a buffer with six, so both calls must fail.
        EXPECT_EQ(KelmoDevD3D_DrawIndexed(1, 1), 1) << "a vertex past the end";
        EXPECT_EQ(KelmoDevD3D_DrawIndexed(2, 1), 1) << "a face past the end";
        const FramePicture frame = Finish();
        EXPECT_EQ(frame.At(5, 5), RED);
        EXPECT_EQ(frame.At(105, 5), GREEN);
    }
}

// The near triangle stands at distance 5 and the far one at 50. Green shows wherever red was
// culled or wrote no depth: testing alone leaves no depth behind, while writing without a test
// still hides green.
TEST_F(Hardware, CullingAndDepthModesDecideWhatShows)
{
    // A near red triangle in the given state, then a far green one that is tested and written.
    const struct {
        CullMode cull;
        DepthMode depth;
        std::uint32_t shown;
    } cases[] = {{CULL_COUNTERCLOCKWISE, DEPTH_MODE_TEST_AND_WRITE, RED},
                 {CULL_CLOCKWISE, DEPTH_MODE_TEST_AND_WRITE, GREEN},
                 {CULL_NONE, DEPTH_MODE_WRITE, RED},
                 {CULL_NONE, DEPTH_MODE_TEST, GREEN},
                 {CULL_NONE, DEPTH_MODE_OFF, GREEN}};
    // Each case has a strip 50 pixels wide for triangles of 40, so all five fit into one frame
    // without touching one another's depth.
    for (int i = 0; i < std::ssize(cases); ++i) {
        KelmoDevD3D_SetCullMode(cases[i].cull);
        KelmoDevD3D_SetDepthMode(cases[i].depth);
        KelmoDevD3D_DrawTriangleList(Triangle(i * 50.0f, 5, RED));
        KelmoDevD3D_SetCullMode(CULL_NONE);
        KelmoDevD3D_SetDepthMode(DEPTH_MODE_TEST_AND_WRITE);
        KelmoDevD3D_DrawTriangleList(Triangle(i * 50.0f, 50, GREEN));
    }
    const FramePicture frame = Finish();
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_EQ(frame.At(i * 50 + 5, 5), cases[i].shown) << i;
}

// The park comes first and the sky after it, only where the park left the picture open; the park's translucent parts
// wait for the sky, so that they mix with it and not with the empty picture.
TEST_F(Hardware, BackdropFillsWhatTheParkLeftOpenAndTranslucentPartsMixWithIt)
{
    constexpr std::uint32_t HALF_GREEN = 0x8000ff00;
    int iVertices = -1, iIndices = -1;
    ASSERT_EQ(KelmoDevD3D_CreateVertexBuffer(6, iVertices), 0);
    ASSERT_EQ(KelmoDevD3D_CreateIndexBuffer(6, iIndices), 0);
    std::array<DeviceVertex, 6> vertices;
    std::ranges::copy(Triangle(0, 5, RED), vertices.begin());
    std::ranges::copy(Triangle(100, 5, GREEN), vertices.begin() + 3);
    // Triangle made these vertices opaque, so their colour is replaced by the half transparent
    // one.
    for (DeviceVertex& vertex : std::span(vertices).last(3))
        vertex.color = HALF_GREEN;
    ASSERT_EQ(KelmoDevD3D_FillVertexBuffer(iVertices, vertices), 0);
    ASSERT_EQ(KelmoDevD3D_FillIndexBuffer(iIndices, std::array<std::uint16_t, 6>{0, 1, 2, 3, 4, 5}), 0);

    KelmoDevD3D_SetCullMode(CULL_NONE);
    // The extra bit marks the following draws as the park's. The backdrop bit below does the same
    // for the sky.
    KelmoDevD3D_SetDepthMode(DEPTH_MODE_TEST_AND_WRITE | DEPTH_WORD_PARK_BIT);
    KelmoDevD3D_SetMaterial(nullptr, SHADE_FLAT, false);
    KelmoDevD3D_SetIndexBuffer(iIndices);
    KelmoDevD3D_SetVertexBuffer(iVertices);
    EXPECT_EQ(KelmoDevD3D_DrawIndexed(0, 1), 0);
    // Drawn before the sky is even submitted, yet the result must look as if the sky had been
    // there first.
    KelmoDevD3D_SetAlphaBlend(true);
    EXPECT_EQ(KelmoDevD3D_DrawIndexed(1, 1), 0);

    KelmoDevD3D_SetDepthMode(DEPTH_MODE_OFF | DEPTH_WORD_BACKDROP_BIT);
    KelmoDevD3D_SetMaterial(nullptr, SHADE_FLAT, false);
    const std::uint32_t sky = BLUE | OPAQUE;
    // One triangle with legs of twice the screen's sides covers it all, as the corner (640, 480)
    // falls exactly on the long edge.
    const DeviceVertex backdrop[] = {{0, 0, -50, sky}, {2 * WIDTH, 0, -50, sky}, {0, 2 * HEIGHT, -50, sky}};
    KelmoDevD3D_DrawTriangleList(backdrop);
    KelmoDevD3D_EndGroup();

    const FramePicture frame = Finish();
    EXPECT_EQ(frame.At(5, 5), RED) << "the park hides the sky";
    EXPECT_EQ(frame.At(300, 300), BLUE) << "the sky fills the rest";
    const std::uint32_t mixed = frame.At(105, 5);
    // An alpha of 0x80 gives green 128 and leaves 127 / 255 of the sky's blue, which is 0x7f.
    // Mixed with the empty picture, blue would be only about half of 0x80.
    EXPECT_NEAR(static_cast<int>(mixed >> 8 & 0xff), 0x80, 2) << std::hex << mixed;
    EXPECT_NEAR(static_cast<int>(mixed & 0xff), 0x7f, 2) << "half of the sky shows through: " << std::hex << mixed;
    KelmoDevD3D_DestroyVertexBuffer(iVertices);
    KelmoDevD3D_DestroyIndexBuffer(iIndices);
}

// The last quarter is almost but not quite magenta. Drawn from the fresh image it shows as it is,
// and after the update it counts as clear. Both draws share a frame, so the update must not change
// the sprite drawn before it.
TEST_F(Hardware, UpdatedImageIsKeyedMoreLoosely)
{
    Quarters material(16, 16, {250, 5, 250});
    DrawRect({0, 0, 16, 16}, material);
    EXPECT_EQ(KelmoDevD3D_UpdateTexture(&material.image), 0);
    DrawRect({100, 0, 16, 16}, material);
    const FramePicture frame = Finish();
    EXPECT_EQ(frame.At(12, 12), 0xfa05fau);
    EXPECT_EQ(frame.At(112, 12), HARDWARE_CLEAR);
}

TEST_F(Hardware, LineBatchSurvivesOverflowAndChangesOfColour)
{
    // Half coordinates put a line through the middle of a row of pixels, so 1.5 fills row 1.
    const auto add = [](float y, std::uint32_t color) { Line_Add({0, y, -5}, {20, y, -5}, color); };
    KelmoDevD3D_SetMaterial(nullptr, SHADE_TEXTURED, false);
    add(1.5f, OPAQUE | WHITE);
    // Repeats one row to fill the batch. The line added before these must still appear, and so
    // must those added after them in other colours.
    for (int i = 0; i < 7000; ++i)
        add(3.5f, OPAQUE | WHITE);
    // Half alpha leaves red near 128, an alpha of 0xfc must give pure green, and an alpha of 3
    // must leave the background as it was.
    add(5.5f, 0x80000000 | RED);
    add(7.5f, 0xfc000000 | GREEN);
    add(9.5f, 0x03000000 | WHITE);
    EXPECT_EQ(Line_Flush(), 0);
    const FramePicture frame = Finish();
    EXPECT_EQ(frame.At(10, 1), WHITE);
    EXPECT_NEAR(frame.At(10, 5) >> 16, 128, 1);
    EXPECT_EQ(frame.At(10, 7), GREEN);
    EXPECT_EQ(frame.At(10, 9), HARDWARE_CLEAR);
}

TEST_F(Hardware, FirstBaseIsDrawnOnTheRightWhereItIsProjected)
{
    KelmoCamera* pCamera = nullptr;
    KelmoViewport* pViewport = nullptr;
    DEVICE_Configure(WIDTH, HEIGHT, true);
    KR_InitScene("SCENE");
    KR_CreateCamera("CAMERA", pCamera);
    KR_SetCameraPosition(pCamera, {-80, 60, -80});
    KR_PointCameraAt(pCamera, {30, 0, 30});
    KR_CreateViewport("FIELD", pViewport);
    KR_SetViewportType(pViewport, VIEWPORT_3D);
    KR_SetViewportCamera(pViewport, pCamera);
    // Starts 100 pixels left of the screen, so the projected pixel is right only if the viewport's
    // offset counts in both projecting and drawing.
    KR_SetViewportRect(pViewport, {-100, 60, 700, 500});
    Vector3 vPixel;
    KR_ProjectPoint(pViewport, {0, 0, 90}, vPixel);
    ASSERT_EQ(KelmoDevD3D_SetViewport(*pViewport, true), 0);
    // A white square of four units around the projected point, so the pixel falls inside it and
    // not on an edge.
    Prim_DrawQuad3D({-2, 0, 88}, ~0u, {2, 0, 88}, ~0u, {2, 0, 92}, ~0u, {-2, 0, 92}, ~0u, nullptr);

    // A mirrored view would put the point on the left instead.
    EXPECT_GT(vPixel.x, 400);
    EXPECT_EQ(Finish().At(static_cast<int>(vPixel.x), static_cast<int>(vPixel.y)), WHITE);
    KR_ExitScene();
}

TEST(HardwareSlots, RunOutAndAreReusedLowestFirst)
{
    int iSlot = -1;
    for (int i = 0; i < VERTEX_BUFFER_SLOT_COUNT; ++i)
        ASSERT_EQ(KelmoDevD3D_CreateVertexBuffer(2, iSlot), 0);
    // With all slots taken a creation must fail. Slots 9 and 3 are then freed in that order, and
    // the next buffer must get 3.
    EXPECT_EQ(KelmoDevD3D_CreateVertexBuffer(2, iSlot), 1);
    KelmoDevD3D_DestroyVertexBuffer(9);
    KelmoDevD3D_DestroyVertexBuffer(3);
    EXPECT_EQ(KelmoDevD3D_CreateVertexBuffer(2, iSlot), 0);
    EXPECT_EQ(iSlot, 3);
    // The buffer was made for two vertices and a triangle has three.
    EXPECT_EQ(KelmoDevD3D_FillVertexBuffer(iSlot, Triangle(0, 1, RED)), 1) << "too long";
    // No fixture cleans up here, so the test gives the slots back itself.
    KelmoDevD3D_ExitGameWorld();
}

TEST(DisplaySetup, OpenDisplayExcludesTheOtherAndTheDriverList)
{
    // A size of 720 x 480 is refused and 800 x 600 accepted. While that display is open, neither a
    // 2D one nor a new driver list may be made.
    EXPECT_EQ(KelmoDevSW_Init3D(0, 720, 480), 1);
    ASSERT_EQ(KelmoDevSW_Init3D(0, 800, 600), 0);
    EXPECT_FALSE(DX_Init2D(800, 600));
    EXPECT_FALSE(DX_BuildDriverList());
    // Shutting down the hardware device must leave an open software display alone; the fixture's
    // Close calls both shutdowns in this order.
    KelmoDevD3D_ExitGameWorld();
    EXPECT_TRUE(DX_IsSoftwareOpen());

    KelmoDevSW_Exit3D();
    ASSERT_TRUE(DX_BuildDriverList());
    const DriverInfo& driver = DX_GetDrivers().back();
    EXPECT_FALSE(driver.bHardwareDraw);
    EXPECT_EQ(driver.modes.at(driver.iDefaultMode).iWidth, 800);
}

} // namespace
