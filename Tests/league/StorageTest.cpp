/*
 * Writes the season, a game record and the preferences, reads them back and checks that they
 * return unchanged, also when files are damaged or a save breaks off. Most tests take an image of
 * the bytes that would be stored, disturb the files or the memory, and compare a second image with
 * the first, so a difference anywhere in the stored data shows. They share the global season and
 * game that the fixture refills, and one slot folder on disk, so a test saves its own good slot
 * before it relies on one.
 */
#include "league/SeasonSlot.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "league/GameDay.h"
#include "league/Prefs.h"
#include "league/RecordIO.h"
#include "league/SmallLeague.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace {

constexpr const char* SLOT = "Stats\\Saves\\TestSeason";

// Joins the contents of the slot's files in order, so two equal images mean that both seasons
// would be stored alike.
Bytes SeasonImage()
{
    ByteWriter out;
    for (const NamedFile& file : Season_BuildSlotFiles(g_season))
        out.Append(file.contents);
    return out.bytes;
}

Bytes GameImage()
{
    ByteWriter out;
    Game_WriteRecord(out, *g_pGame);
    return out.bytes;
}

// The bytes are taken by value, so the caller's good copy stays whole. The offset need not be
// aligned, hence the memcpy.
Bytes WithWord(Bytes bytes, std::size_t offset, std::int32_t iValue)
{
    std::memcpy(&bytes.at(offset), &iValue, sizeof iValue);
    return bytes;
}

/// Saves where no file can grow beyond a size, and exits with 0 if that is reported as a failure. `onFull` says
/// whether the write fails or the process is killed in the middle of it.
[[noreturn]] void SaveOnSmallDisk(rlim_t size, sighandler_t onFull)
{
    const rlimit small{size, size}, none{0, 0};
    // This lowers the hard limit too, which an ordinary process cannot raise again, so it may run
    // only in the child process of a death test.
    setrlimit(RLIMIT_FSIZE, &small);
    setrlimit(RLIMIT_CORE, &none);
    // Exceeding the limit raises SIGXFSZ. Ignored, it lets the write fail with an error; by
    // default it ends the process.
    std::signal(SIGXFSZ, onFull);
    // False becomes exit code 0. _Exit skips the clean-up of the parent's state that the child has
    // inherited.
    std::_Exit(Season_SaveSlot(&g_season, SLOT));
}

} // namespace

using Storage = SmallLeague;

TEST_F(Storage, ASlotLoadsBackEqualWithItsTexts)
{
    g_season.aSchedule[3][1] = {0, 1, 4, 2};
    g_season.awards.push_back({});
    g_season.retired.push_back({});
    club.trades.push_back({.aiTeams = {0, 1}});
    g_season.declinedOffers.push_back({.aiTeams = {1, 0}});
    Season_AddNewsItem(&g_season, {.iType = NEWS_CYCLE, .iTeam = 1});
    Stats_AddPitching(&g_season.teamStats, {.fWins = 90}, 1, HAND_BOTH, 2000);
    ASSERT_TRUE(FILE_WriteAll("Stats\\Saves\\BoxScores.txt", Bytes_FromText("4-2")));
    const Bytes image = SeasonImage();

    ASSERT_TRUE(Season_SaveSlot(&g_season, SLOT, "Stats\\Saves\\Test.sea")) << Season_GetSlotError();
    EXPECT_FALSE(season_changed);
    EXPECT_TRUE(FS_Exists("Stats\\Saves\\Test.sea"));
    // Both the season and the text are emptied, so what is found after the load can have come only
    // from the slot.
    Season_Free(&g_season);
    Season_ClearBoxScoreFile();

    ASSERT_TRUE(Season_LoadSlot(&g_season, SLOT));
    EXPECT_TRUE(SeasonImage() == image);
    // Rosters hold pointers, which must lead to the newly loaded records.
    EXPECT_EQ(club.apRoster[0], Player(club.apRoster[0]->id));
    EXPECT_EQ(Stats_GetPitching(&g_season.teamStats, 1, 2000).fWins, 90);
    EXPECT_EQ(Bytes_AsText(*FILE_ReadAll("Stats\\Saves\\BoxScores.txt", SIZE_MAX)), "4-2");
}

TEST_F(Storage, ADamagedSlotIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(Season_SaveSlot(&g_season, SLOT));
    const auto files = Season_BuildSlotFiles(g_season);
    // Memory now differs from the slot, so a refused load that had already taken over some of it
    // would change the image.
    club.nWins = 12;
    const Bytes image = SeasonImage();

    for (const auto& [name, good] : files) {
        const std::string path = std::string(SLOT) + '\\' + name;
        // Season.vn ends with a count, that of the declined offers; in the other files a count
        // follows the version.
        const std::size_t countOffset = name == "Season.vn" ? good.size() - 4 : RECORD_VERSION_SIZE;
        // Empty, one byte short, a changed first word, and a count far beyond what the file holds.
        const Bytes damaged[] = {
            {}, {good.begin(), good.end() - 1}, WithWord(good, 0, 0x392e39), WithWord(good, countOffset, INT32_MAX)};
        for (const Bytes& bad : damaged) {
            ASSERT_TRUE(FILE_WriteAll(path, bad));
            EXPECT_FALSE(Season_LoadSlot(&g_season, SLOT)) << name << ' ' << &bad - damaged;
            EXPECT_TRUE(Season_GetSlotError().starts_with(name));
        }
        // Mended before the next round, so that the next error can name only its own file.
        ASSERT_TRUE(FILE_WriteAll(path, good));
    }
    EXPECT_TRUE(SeasonImage() == image);
}

TEST_F(Storage, ASeasonSavedBeforeDeclinedOffersWereKeptLoads)
{
    ASSERT_TRUE(Season_SaveSlot(&g_season, SLOT));
    const std::string path = std::string(SLOT) + "\\Season.vn";
    const Bytes saved = *FILE_ReadAll(path, SIZE_MAX);
    // Such a file ends before the count of the declined offers, which is 0 here.
    ASSERT_TRUE(FILE_WriteAll(path, {saved.begin(), saved.end() - 4}));
    // Leaving out exactly this count is accepted, while a file one byte short is refused.
    EXPECT_TRUE(Season_LoadSlot(&g_season, SLOT)) << Season_GetSlotError();
    EXPECT_TRUE(g_season.declinedOffers.empty());
}

TEST_F(Storage, ASeasonThatWouldNotLoadDoesNotReplaceTheLastSave)
{
    ASSERT_TRUE(Season_SaveSlot(&g_season, SLOT));
    // The name fills its whole array and has no terminating zero. The save must find this out
    // before it touches the slot.
    std::ranges::fill(Player(1)->achLastName, 'x');
    season_changed = true;
    EXPECT_FALSE(Season_SaveSlot(&g_season, SLOT));
    EXPECT_TRUE(season_changed);
    EXPECT_TRUE(Season_LoadSlot(&g_season, SLOT));
}

TEST_F(Storage, ASaveThatStopsHalfWayLeavesTheLastOne)
{
    ASSERT_TRUE(Season_SaveSlot(&g_season, SLOT));
    const Bytes image = SeasonImage();
    // Makes the new save differ from the old, so the image shows which of the two is loaded
    // afterwards.
    Player(1)->iAge++;

    // The changed players fit, and a file after them does not.
    const rlim_t size = Season_BuildSlotFiles(g_season).front().contents.size();
    ASSERT_TRUE(FILE_WriteAll("Stats\\Saves\\BoxScores.txt", Bytes(size + 1)));
    // Each save runs in a child process: the first sees its write fail, the second is killed while
    // writing. The limit and the signal handling do not reach this process.
    EXPECT_EXIT(SaveOnSmallDisk(size, SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(SaveOnSmallDisk(size, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");

    ASSERT_TRUE(Season_LoadSlot(&g_season, SLOT));
    EXPECT_TRUE(SeasonImage() == image);
    // Whatever the broken saves left behind must not block the next one.
    EXPECT_TRUE(Season_SaveSlot(&g_season, SLOT));
}

// A season text that is there but cannot be read is not saved as empty over the slot's good copy.
TEST_F(Storage, ASeasonTextThatCannotBeReadFailsTheSaveAndLeavesTheLastOne)
{
    for (const char* pszName : {"DraftingResults.txt", "HallOfFamers.txt", "BoxScores.txt"}) {
        SCOPED_TRACE(pszName);
        const std::string saved = std::string("Stats\\Saves\\") + pszName, inSlot = std::string(SLOT) + '\\' + pszName;
        ASSERT_TRUE(FILE_WriteAll(saved, Bytes_FromText("kept")));
        ASSERT_TRUE(Season_SaveSlot(&g_season, SLOT)) << Season_GetSlotError();
        const Bytes image = SeasonImage();
        // This lengthens the file to one byte more than a season text may have.
        ASSERT_EQ(truncate(FILE_GetWritablePath(saved).c_str(), SEASON_TEXT_MAX_BYTES + 1), 0);
        Player(1)->iAge++;
        season_changed = true;

        EXPECT_FALSE(Season_SaveSlot(&g_season, SLOT));
        EXPECT_THAT(Season_GetSlotError(), testing::HasSubstr(pszName));
        EXPECT_TRUE(season_changed);
        EXPECT_EQ(Bytes_AsText(FILE_ReadAll(inSlot, SIZE_MAX).value_or(Bytes())), "kept");
        ASSERT_TRUE(Season_LoadSlot(&g_season, SLOT));
        EXPECT_TRUE(SeasonImage() == image);
        // Otherwise the next round would fail on this text and not on its own.
        ASSERT_TRUE(FILE_Delete(saved));
    }
}

TEST_F(Storage, AGameRecordComesBackWithItsPointersAtHome)
{
    Build(0, 1);
    Game_SetSideAtBat(g_pGame, SIDE_HOME);
    // These pointers lead into the record's own arrays, so after reading they must lead to the
    // same places again.
    g_pGame->apRunners[1] = &home.aPlayers[12];
    g_pGame->apResponsiblePitchers[1] = &visitors.aPlayers[0];
    home.apWarmingUp[1] = &home.aPlayers[6];
    g_pGame->iPendingScreen = IN_GAME_SCREEN_LINEUP;
    g_pGame->settings.bUseDH = 1;
    g_pGame->bAllStarGame = true;
    const Bytes image = GameImage();
    EXPECT_EQ(image.size(), STORED_GAME_RECORD_SIZE);
    // Replacing a word with the value it already has changes nothing, so this pins what is stored
    // at each offset.
    for (const auto& [offset, iValue] : {std::pair{96, 3}, {63136, 1}, {65792, 0}, {65796, 1}})
        EXPECT_TRUE(WithWord(image, offset, iValue) == image) << offset;

    Game_ClearRecord(g_pGame);
    ByteReader in(image);
    ASSERT_TRUE(Game_ReadRecord(in, g_pGame, &g_season));
    EXPECT_TRUE(GameImage() == image);
    EXPECT_EQ(g_pGame->pBatting, &home);
    EXPECT_EQ(g_pGame->apRunners[1], &home.aPlayers[12]);
    EXPECT_EQ(g_pGame->apResponsiblePitchers[1], &visitors.aPlayers[0]);
    EXPECT_EQ(home.apWarmingUp[1], &home.aPlayers[6]);

    ByteWriter team;
    Team_WriteRecord(team, club);
    EXPECT_EQ(team.bytes.size(), STORED_TEAM_RECORD_SIZE);
}

TEST_F(Storage, PreferencesComeBackWholeOrNotAtAll)
{
    Build(0, 1);
    const struct {
        const char* pszFile;
        bool (*pSave)();
        bool (*pLoad)();
        // firstBlock is where the first team block starts; the offsets below count from there.
        std::size_t size, firstBlock;
    } cases[] = {
        {"exPrefs.bin", Prefs_SaveExhibition, [] { return Prefs_LoadExhibition(true); }, 63612, 8},
        {"hrdPrefs.bin", Prefs_SaveHomeRunDerby, Prefs_LoadHomeRunDerby, 34140, 0},
        {"bpPrefs.bin", Prefs_SaveBattingPractice, Prefs_LoadBattingPractice, 63972, 0},
        {"ppPrefs.bin", Prefs_SavePitchingPractice, Prefs_LoadPitchingPractice, 63140, 0},
    };
    constexpr std::size_t BATTER_INDEX_OFFSET = 31124, PITCHER_OFFSET = 31128;
    for (const auto& [pszFile, pSave, pLoad, size, firstBlock] : cases) {
        SCOPED_TRACE(pszFile);
        home.iSkill = SKILL_MVP;
        ASSERT_TRUE(pSave());
        const Bytes good = *FILE_ReadAll(pszFile, SIZE_MAX);
        EXPECT_EQ(good.size(), size);

        // Memory now differs from the file, so a refused load that had set anything here would
        // show.
        home.iSkill = SKILL_ROOKIE;
        // One byte short, a batter index of 9 where the order ends at 8, and a pitcher index one
        // past the last player.
        for (const Bytes& bad :
             {Bytes(good.begin(), good.end() - 1), WithWord(good, firstBlock + BATTER_INDEX_OFFSET, 9),
              WithWord(good, firstBlock + PITCHER_OFFSET, MAX_GAME_PLAYERS)}) {
            ASSERT_TRUE(FILE_WriteAll(pszFile, bad));
            EXPECT_FALSE(pLoad());
            EXPECT_EQ(home.iSkill, SKILL_ROOKIE);
        }
        ASSERT_TRUE(FILE_WriteAll(pszFile, good));
        EXPECT_TRUE(pLoad());
        EXPECT_EQ(home.iSkill, SKILL_MVP);
        // The pitcher is stored as an index and must come back as a pointer into the team's own
        // players.
        EXPECT_EQ(home.pPitcher, &home.aPlayers[0]);
    }
}
