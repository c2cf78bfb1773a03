/*
 * Writes small asset libraries with the data generator, stores them in the game's writable folder
 * and loads them back through the engine. The fixture registers three meshes under the names the
 * library holds, so a load that reaches an entry shows up as one more reference on its mesh. That
 * makes the counts a record of how far a load came. The remaining tests cover asset names, error
 * messages and pictures.
 */
#include "engine/AssetLibrary.h"

#include "base/ByteWriter.h"
#include "base/File.h"
#include "datagen/common/Dice.h"
#include "datagen/formats/AssetLibraryWriter.h"
#include "engine/AssetKinds.h"
#include "engine/Mesh.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

constexpr std::string_view LIBRARY = "art.alb";

/// Where the second entry of a library with short names begins.
constexpr std::size_t SECOND_ENTRY = 56;

void Store(const Bytes& library)
{
    // The stream is a temporary, closed at the end of this statement, so a load may follow at
    // once. An earlier library of this name is replaced.
    std::ofstream(FILE_GetWritablePath(LIBRARY), std::ios::binary) << Bytes_AsText(library);
}

/// Loading a library's mesh that is loaded already adds a reference, whatever the entry holds.
const KelmoAsset& LoadedMesh(std::string_view name)
{
    auto pAsset = std::make_unique<KelmoMeshAsset>();
    Asset_Init(*pAsset, name);
    pAsset->type = KELMO_ASSET_MESH;
    // The reference is taken before the move. Moving the pointer hands over ownership but leaves
    // the asset where it is, so the reference holds until the asset is removed.
    const KelmoAsset& added = *pAsset;
    Asset_Add(std::move(pAsset));
    return added;
}

Bytes ThreeMeshes(bool bPacked)
{
    const LibraryFile files[] = {
        {"ball.mod", Bytes(40, 1), bPacked}, {"BAT.mod", Bytes(300, 2), bPacked}, {"base.mod", Bytes(9, 3), bPacked}};
    return AssetLibrary_Write(files);
}

class AssetLibraries : public testing::Test {
protected:
    void TearDown() override { Asset_RemoveAllAssets(); }

    const KelmoAsset &ball = LoadedMesh("BALL"), &bat = LoadedMesh("BAT"), &base = LoadedMesh("BASE");
};

TEST(Assets, NamesAreTheFileNameInCapitalsCutToSize)
{
    // The name runs from the last slash of either kind to the first dot after it, so "c.d.e" gives
    // "C". Paths are cut to 31 characters, while Asset_Init takes names of up to 63.
    const std::pair<std::string, std::string> cases[] = {{"Zov2u2\\Misc\\bat00001.tga", "BAT00001"},
                                                         {"a.b//c.d.e", "C"},
                                                         {"folder\\", ""},
                                                         {std::string(40, 'x') + ".bmp", std::string(31, 'X')}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(Asset_NameFromPath(path), name);
    KelmoAsset asset;
    EXPECT_EQ(Asset_Init(asset, std::string(63, 'x')), 0);
    EXPECT_EQ(Asset_Init(asset, std::string(64, 'x')), 1);
}

TEST_F(AssetLibraries, OneEntryIsFoundByItsAssetName)
{
    Store(ThreeMeshes(true));
    EXPECT_EQ(Asset_LoadFromLibrary(LIBRARY, "misc\\bat"), 0);
    EXPECT_EQ(Asset_LoadFromLibrary(LIBRARY, "glove"), 1);
    EXPECT_EQ(bat.nReferences, 2);
    EXPECT_EQ(ball.nReferences, 1);
}

TEST_F(AssetLibraries, OnlyAMissingLibraryIsShownToTheUser)
{
    std::vector<std::string> messages;
    // The answerer writes to a local vector, so it must be taken away again before the test
    // returns.
    Ui_SetMessageAnswerer([&](std::string_view text, MessageButtons) { return messages.emplace_back(text), IDOK; });
    Store({});
    EXPECT_EQ(Asset_LoadFromLibrary(LIBRARY, "bat"), 1);
    EXPECT_EQ(Asset_LoadFromLibrary("none.alb", "bat"), 1);
    EXPECT_EQ(messages, std::vector<std::string>{"Error trying to load:\n\nLibName: none.alb, AssetName: bat\n"});
    Ui_SetMessageAnswerer(nullptr);
}

TEST_F(AssetLibraries, LoadingStopsAtADamagedEntryAndKeepsThoseBefore)
{
    // Each case overwrites one field of the second entry, the 300 bytes of BAT.mod, which is why
    // 301 and 299 are a byte too many and a byte too few.
    const struct {
        const char* pszDamage;
        bool bPacked;
        std::size_t field;
        std::uint32_t uValue;
    } cases[] = {{"unknown kind", false, 20, 3},
                 {"not a zlib stream", false, 20, 0x101},
                 {"offset beyond the file", true, 24, 0xFFFFFFF0},
                 {"stored size beyond the file", true, 28, 0x7FFFFFFF},
                 {"sizes differ", false, 32, 301},
                 {"unpacks to less", true, 32, 301},
                 {"unpacks to more", true, 32, 299},
                 {"impossible size", true, 32, 0xFFFFFFFF}};
    // Starts at the reference from the fixture. BALL stands before the damage and gains one per
    // case, while BAT and BASE stay at one each, together 2.
    int nLoads = 1;
    for (const auto& [pszDamage, bPacked, field, uValue] : cases) {
        ByteWriter library{ThreeMeshes(bPacked)};
        library.Patch(SECOND_ENTRY + field, uValue);
        Store(library.bytes);
        EXPECT_EQ(Asset_LoadLibrary(LIBRARY), 1) << pszDamage;
        EXPECT_EQ(ball.nReferences, ++nLoads) << pszDamage;
        EXPECT_EQ(bat.nReferences + base.nReferences, 2) << pszDamage;
    }
    Store(ThreeMeshes(false));
    EXPECT_EQ(Asset_LoadLibrary(LIBRARY), 0);
    EXPECT_EQ(base.nReferences, 2);
}

TEST_F(AssetLibraries, PicturesComeBackAsTheyWentIn)
{
    Ui_StartOffscreen();
    const std::vector<std::uint32_t> pixels = {0xFF102030, 0xFF405060, 0xFF708090};
    const Bytes image = CBitmap::FromPixels(pixels, 3, 1).Encode("BMP");
    const LibraryFile files[] = {{"plain.bmp", image, false}, {"a name too long for the short field.bmp", image}};
    Store(AssetLibrary_Write(files));
    for (const LibraryFile& file : files)
        EXPECT_EQ(Asset_LoadBitmapFromLibrary(LIBRARY, file.name).GetPixels(), pixels) << file.name;
    EXPECT_FALSE(Asset_LoadBitmapFromLibrary(LIBRARY, "absent"));
    Ui_Stop();
}

TEST_F(AssetLibraries, SurviveTruncationAndChangedBytes)
{
    Dice dice(7);
    for (int i = 0; i < 3000; ++i) {
        Bytes library = ThreeMeshes(i % 2);
        const int iPlace = dice.Between(0, static_cast<int>(library.size()) - 1);
        // A cut keeps iPlace bytes, at least one fewer than the whole, and must be reported. A
        // changed byte may do no harm or even equal the old one, so there the load just has to
        // return.
        const bool bCut = i % 3 == 0;
        if (bCut)
            library.resize(iPlace);
        else
            library[iPlace] = static_cast<std::uint8_t>(dice.Word());
        Store(library);
        const int iStatus = Asset_LoadLibrary(LIBRARY);
        ASSERT_TRUE(iStatus == 1 || !bCut) << "cut at " << iPlace;
    }
}

} // namespace
