/*
 * Makes pictures, fonts and skeletons in memory, loads them through the engine and compares what
 * the engine then holds with what went in. Materials are looked up by asset name and read back as
 * 32-bit colours, so different file formats can be checked against the same list of pixels. The
 * tests share the engine's asset list, which is emptied after each of them, because a name that is
 * still loaded would be shared instead of read again. The last test feeds the loaders damaged
 * files.
 */
#include "engine/Material.h"

#include "base/File.h"
#include "datagen/common/Dice.h"
#include "datagen/formats/FontWriter.h"
#include "datagen/formats/HierarchyWriter.h"
#include "engine/AssetKinds.h"
#include "engine/Font.h"
#include "engine/devices/DeviceTexture.h"
#include "engine/models/Texture.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t RED = 0xFFFF0000, NAVY = 0xFF102060, CREAM = 0xFFF0E8D0, CLEAR = 0;

/// Three wide, so that a BMP's rows need padding.
Image Flag()
{
    // Rows run from the top: red, navy, cream above clear, cream, red. No two rows or columns are
    // alike, so a flipped or mirrored picture can't pass for the right one.
    Image image(3, 2);
    image.pixels = {RED, NAVY, CREAM, CLEAR, CREAM, RED};
    return image;
}

KelmoMaterial* Find(std::string_view name)
{
    KelmoMaterial* pMaterial = nullptr;
    Asset_FindMaterial(name, pMaterial);
    return pMaterial;
}

/// As the devices see them.
std::vector<std::uint32_t> ColorsOf(std::string_view name)
{
    // A material that isn't loaded gives an empty list, which the damage test relies on to tell a
    // whole picture from none.
    if (!Find(name))
        return {};
    const TextureImage& image = *Find(name)->pTexture;
    const UploadPalette palette = Upload_MakePalette(image);
    return Upload_ExpandPixels(image.iWidth, image.iHeight, image.iBits, image.pixels, &palette);
}

FontFiles TwoLetters()
{
    // The second letter has ink in rows 4 to 7 alone, so its empty rows above and below can be
    // trimmed: an offset of 4 and a height of 4.
    Image dropped(6, 10);
    dropped.At(0, 4) = dropped.At(5, 7) = CREAM;
    return Font_Write({'A', 12, 1, 3, {Image(4, 10, CREAM), dropped}});
}

Bytes Chain()
{
    std::array<HierNode, ANIM_NODE_COUNT> nodes;
    for (int i = 1; i < ANIM_NODE_COUNT; ++i)
        nodes[i] = {{1, 2, 3}, {}, i - 1};
    // Each node hangs from the one before it, the longest chain the node count allows.
    return Hierarchy_Write(nodes);
}

class Materials : public testing::Test {
    void TearDown() override { Asset_RemoveAllAssets(); }
};

TEST_F(Materials, EveryFormatGivesBackThePicture)
{
    // The wanted picture comes second, so a pack must be searched by name and not just give its
    // first texture.
    const NamedTexture packed[] = {{"other.bmp", Image(2, 2, NAVY)}, {"flag.bmp", Flag()}};
    for (const Bytes& file :
         {Image_WriteBmp(Flag()), Image_WriteTga(Flag()), Image_WriteTga24(Flag()), TexturePack_Write(packed)}) {
        // The extension says nothing about the format, so it has to be told from the bytes.
        EXPECT_EQ(KR_CreateMaterialFromMemory(file, "art\\flag.x"), 0);
        EXPECT_EQ(ColorsOf("FLAG"), Flag().pixels);
        // Without this the next format would find FLAG already loaded and its bytes would go
        // untested.
        Asset_RemoveAllAssets();
    }
    EXPECT_EQ(KR_CreateMaterialFromMemory(Image_WriteBmp24(Flag()), "flag"), 1);
    EXPECT_EQ(KR_CreateMaterialFromMemory(Image_WriteBmp(Flag()), "flag", MATERIAL_FLIP_IMAGE), 0);
    EXPECT_EQ(ColorsOf("FLAG"), (std::vector{CLEAR, CREAM, RED, RED, NAVY, CREAM}));
}

TEST_F(Materials, HandMadeTgasKeepTheirMapAndTheirKey)
{
    // A colour-mapped TGA, one pixel wide and two high. The 'x' is an image ID to be skipped, then
    // come two map entries in blue, green, red order and the indices 0 and 1. Rows are stored from
    // the bottom, so index 1, the bytes 4, 5, 6, becomes the top pixel 0xFF060504.
    const Bytes mapped = {1, 1, 1, 0, 0, 2, 0, 24, 0, 0, 0, 0, 1, 0, 2, 0, 8, 0, 'x', 1, 2, 3, 4, 5, 6, 0, 1};
    EXPECT_EQ(KR_CreateMaterialFromMemory(mapped, "mapped"), 0);
    EXPECT_EQ(ColorsOf("MAPPED"), (std::vector{0xFF060504, 0xFF030201}));

    // Two pixels close to magenta. Red 250, green 0, blue 255 is kept as a colour, while 252, 3,
    // 252 counts as the key and turns clear.
    const Bytes keyed = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 24, 0, 255, 0, 250, 252, 3, 252};
    EXPECT_EQ(KR_CreateMaterialFromMemory(keyed, "keyed"), 0);
    EXPECT_EQ(ColorsOf("KEYED"), (std::vector{0xFFFA00FF, CLEAR}));

    const Bytes bmp = Image_TgaToBmpFile(mapped).value();
    // The pixels follow 54 bytes of BMP headers. A row of one 24-bit pixel takes 3 bytes and is
    // padded to 4, hence the zeros.
    EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.end()), (Bytes{1, 2, 3, 0, 4, 5, 6, 0}));
}

TEST_F(Materials, QuantiserStaysCloseToASmoothPicture)
{
    Image image(128, 128);
    // Red rises along x and green along y while blue stays at 0x40, which makes 16384 different
    // colours. No channel may end up more than 8 away.
    for (int i = 0; i < 128 * 128; ++i)
        image.pixels[i] = 0xFF000040 | (i % 128) << 16 | (i / 128) << 8;
    const IndexedImage indexed = Image_Quantize(image);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        for (const int iShift : {0, 8, 16})
            ASSERT_NEAR(indexed.palette[indexed.indices[i]] >> iShift & 255, image.pixels[i] >> iShift & 255, 8);
    }
}

TEST_F(Materials, AreSharedByNameButAChunkAddsNoReference)
{
    ASSERT_TRUE(FILE_WriteAll("art\\flag.bmp", Image_WriteBmp(Flag())));
    EXPECT_EQ(KR_CreateMaterialFromFile("art\\flag"), 0);
    EXPECT_EQ(KR_CreateMaterialFromFile("art\\flag.bmp"), 0);

    // FLAG is loaded with two references by now, so the navy picture here must not replace it. Two
    // destroy calls then have to free it, which shows that the set took no reference of its own.
    const NamedTexture textures[] = {{"flag", Image(2, 2, NAVY), true}, {"next", Flag(), true}};
    EXPECT_EQ(Model_LoadTextureSet(2, TextureSet_Write(textures)), 0);
    EXPECT_EQ(ColorsOf("FLAG"), Flag().pixels);
    EXPECT_EQ(ColorsOf("NEXT"), Flag().pixels);

    KR_DestroyMaterialByName("FLAG");
    EXPECT_TRUE(Find("FLAG"));
    KR_DestroyMaterialByName("FLAG");
    EXPECT_FALSE(Find("FLAG"));
}

TEST_F(Materials, LettersAreStampedIntoACopyAndClipped)
{
    constexpr std::uint32_t M = IMAGE_MAGENTA, C = CREAM, N = NAVY, G = 0xFF808080;
    Image sheet(5, 4);
    // Magenta parts two letters, each two rows high: 'A' is two wide with cream and red on top,
    // 'B' is one column of navy. Asking for a third cell therefore fails.
    sheet.pixels = {M, M, M, M, M, C, RED, M, N, M, C, C, M, N, M, M, M, M, M, M};
    KR_CreateMaterialFromMemory(Image_WriteTga(sheet), "sheet");
    KR_CreateMaterialFromMemory(Image_WriteTga(Image(7, 1, G)), "jersey");
    KelmoMaterial* pCopy = nullptr;
    ASSERT_EQ(KR_CopyMaterial("jersey", "jersey07", pCopy), 0);

    KelmoRect cells[3];
    EXPECT_EQ(KR_FindGlyphRects("sheet", 0, 0, cells), 1);
    ASSERT_EQ(KR_FindGlyphRects("sheet", 0, 0, std::span(cells, 2)), 0);
    const GlyphSet glyphs = {std::span(cells, 2), 'A', 1, 0};
    // 'A' takes 2 + 1, 'B' 1 + 1, the space 1 and the last 'A' 2 + 1, which makes 9.
    EXPECT_EQ(KR_MeasureGlyphString("AB A", glyphs), 9);
    EXPECT_EQ(KR_StampGlyphString("AB A", "jersey07", glyphs, "sheet", 0, 0), 0);
    EXPECT_EQ(KR_StampGlyphString("A", "jersey07", glyphs, "sheet", -9, -1), 0);
    // The letters start at 0, 3 and 6. Red leaves the grey beneath it showing, and the last 'A'
    // loses its second column at the edge. The stamp at -9 lies wholly outside and still succeeds.
    EXPECT_EQ(ColorsOf("JERSEY07"), (std::vector{C, G, G, N, G, G, C}));
    EXPECT_EQ(ColorsOf("JERSEY"), std::vector(7, G));
}

TEST_F(Materials, FontMeasuresItsWidestLineAndHoldsItsPage)
{
    ASSERT_TRUE(FILE_WriteAll("two.fnt", TwoLetters().table) && FILE_WriteAll("two.bmp", TwoLetters().page));
    KelmoFont* pFont = nullptr;
    ASSERT_EQ(KR_CreateFontFromFile("Two.FNT", pFont), 0);
    int iWidth = 0;
    KR_GetTextWidth("AA\nA Bz", pFont, iWidth);
    // The second line is the widest: 'A' 4 + 1, the space 3, 'B' 6 + 1. The 'z' isn't in the font
    // and adds nothing.
    EXPECT_EQ(iWidth, 5 + 3 + 7);
    EXPECT_EQ(TwoLetters().table[116], 3);

    const FontGlyph& dropped = pFont->glyphs[1];
    EXPECT_EQ(std::pair(int{dropped.offsetY}, int{dropped.height}), std::pair(4, 4));
    // The page is 32 wide. Row 3 of the trimmed letter is row 7 of the drawn one, where its lower
    // right dot lies.
    EXPECT_EQ(ColorsOf("TWO")[(dropped.y + 3) * 32 + dropped.x + 5], CREAM);
    KR_DestroyFont(pFont);
    EXPECT_FALSE(Find("TWO"));
}

TEST_F(Materials, EvenlySpacedLettersLeaveTheSameGapAfterEachAndDigitsShareAWidth)
{
    // Painted one by one, letters carry uneven room: 'a' two blank columns after it, 'l' one on each side.
    const auto letter = [](int iWidth, int iFirstInk, int iInk) {
        Image image(iWidth, 6);
        for (int x = iFirstInk; x < iFirstInk + iInk; ++x)
            image.At(x, 2) = CREAM;
        return image;
    };
    FontArt art{.iFirstCode = '0', .iLineHeight = 6};
    art.glyphs = {letter(5, 0, 4), letter(4, 1, 1), Image(3, 6)}; // '0', '1' and a missing '2'
    // Codes without a picture still need a place, since a glyph is found by its code less '0'.
    art.glyphs.resize('a' - '0' + 1);
    art.glyphs['a' - '0'] = letter(7, 0, 5);
    art.glyphs.push_back(letter(3, 1, 1)); // 'b', as thin as an 'l'
    Font_SpaceEvenly(art, 1);

    const auto widthOf = [&](char ch) { return art.glyphs[ch - '0'].width; };
    EXPECT_EQ(widthOf('a'), 5 + 1);
    EXPECT_EQ(widthOf('b'), 1 + 1);
    // Digits take the widest digit's ink, the 4 of '0', plus the gap. The single column of '1'
    // then goes to (4 - 1) / 2 = 1.
    EXPECT_EQ(widthOf('0'), 4 + 1);
    EXPECT_EQ(widthOf('1'), 4 + 1) << "figures stay in columns";
    EXPECT_EQ(art.glyphs['1' - '0'].At(1, 2), CREAM) << "a narrow digit stands in the middle of its box";
    EXPECT_EQ(widthOf('2'), 3) << "a missing character is left alone";
    EXPECT_EQ(art.glyphs['b' - '0'].At(0, 2), CREAM) << "the ink starts at the left edge";
}

TEST_F(Materials, SkeletonIsTurnedIntoTheEnginesAxesAndMayNotLoop)
{
    Bytes file = Chain();
    // Node 1 follows 24 bytes of header and the 32 bytes of node 0. The file holds x negated and y
    // and z swapped, and loading turns (-1, 3, 2) back into (1, 2, 3).
    EXPECT_EQ(*reinterpret_cast<const Vector3*>(&file[24 + 32]), (Vector3{-1, 3, 2}));
    ASSERT_TRUE(FILE_WriteAll("good.hir", file));
    // The parent follows the three floats of a node, so node 5 becomes its own parent here.
    file[24 + 32 * 5 + 12] = 5;
    ASSERT_TRUE(FILE_WriteAll("loop.hir", file));

    KelmoHier* pHier = nullptr;
    ASSERT_EQ(KR_CreateHier("good.hir", pHier), 0);
    EXPECT_EQ(pHier->aNodes[19].vPointA, (Vector3{1, 2, 3}));
    EXPECT_EQ(pHier->aNodes[19].iParent, 18);
    EXPECT_EQ(KR_CreateHier("loop.hir", pHier), 1);
}

// Changes up to three of the first 60 bytes, then sometimes cuts the file, perhaps to nothing. The
// file must not be empty to begin with.
Bytes Damage(Bytes file, Dice& dice)
{
    for (int nChanges = dice.Between(0, 3); nChanges > 0; --nChanges) {
        const int iAt = dice.Between(0, std::min<int>(file.size(), 60) - 1);
        file[iAt] = static_cast<std::uint8_t>(dice.Word());
    }
    if (dice.Chance(0.3f))
        file.resize(dice.Word() % file.size());
    return file;
}

TEST_F(Materials, DamagedFilesLoadWholeOrNotAtAll)
{
    const NamedTexture textures[] = {{"flag", Flag()}};
    const Bytes images[] = {Image_WriteBmp(Flag()), Image_WriteTga(Flag()), Image_WriteTga24(Flag()),
                            TexturePack_Write(textures)};
    const FontFiles font = TwoLetters();
    ASSERT_TRUE(FILE_WriteAll("bad.bmp", font.page));
    Dice dice(4);
    for (int i = 0; i < 8000; ++i) {
        const Bytes image = Damage(dice.Pick(images), dice);
        KR_CreateMaterialFromMemory(image, "flag", MATERIAL_FLIP_IMAGE);
        // Checked before the texture set is loaded, because that set can bring in a FLAG of its
        // own.
        ASSERT_EQ(Find("FLAG") != nullptr, !ColorsOf("FLAG").empty());
        Image_TgaToBmpFile(image);
        Model_LoadTextureSet(1, Damage(TextureSet_Write(textures), dice));
        if (i % 4 == 0) {
            ASSERT_TRUE(FILE_WriteAll("bad.fnt", Damage(font.table, dice)));
            ASSERT_TRUE(FILE_WriteAll("bad.hir", Damage(Chain(), dice)));
            KelmoFont* pFont = nullptr;
            KelmoHier* pHier = nullptr;
            const int nFailed = KR_CreateFontFromFile("bad.fnt", pFont) + KR_CreateHier("bad.hir", pHier);
            // A loader that fails must leave its pointer null, and one that succeeds must set it,
            // so both sides count the same failures.
            EXPECT_EQ(nFailed, !pFont + !pHier);
        }
        Asset_RemoveAllAssets();
    }
}

} // namespace
