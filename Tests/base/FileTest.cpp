/*
 * Tests file access by game paths, the byte reader and the tuning file with real reads and writes.
 * Contents and FileOf turn files into short strings that show at once whether a file exists and
 * how long it is, and SmallDisk makes large writes fail for the length of a block. Steps within a
 * test build on the files and the current directory left by the steps before.
 */
#include "base/File.h"

#include "base/ByteReader.h"
#include "base/Tuning.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>

namespace {

// A missing file gives a text of its own, so it cannot pass for an empty one and shows up in a
// failed comparison.
std::string Contents(std::string_view path)
{
    const std::optional<Bytes> file = FILE_ReadAll(path, SIZE_MAX);
    return file ? std::string(Bytes_AsText(*file)) : "(missing)";
}

NamedFile FileOf(const char* pszName, std::size_t size)
{
    return {pszName, Bytes(size, 'x')};
}

/// Writes fail beyond a size, as on a full disk.
struct SmallDisk {
    rlimit earlier{};

    explicit SmallDisk(rlim_t size)
    {
        // Going beyond the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &earlier);
        // Only the soft limit drops. The hard one stays, because without privileges a process
        // could not raise it again in the destructor.
        const rlimit small{size, earlier.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }

    ~SmallDisk() { setrlimit(RLIMIT_FSIZE, &earlier); }
};

} // namespace

TEST(File, FindsAFileHoweverItsPathIsSpelt)
{
    ASSERT_TRUE(FILE_WriteAll("Stats\\Saves\\One.sav", Bytes_FromText("one")));
    // The spellings vary in case, in the kind and number of slashes, in dot parts and in the
    // prefix before the colon.
    for (const char* pszPath : {"stats/saves/ONE.SAV", "STATS//Saves\\.\\one.sav", "win:Stats\\Rom\\..\\Saves\\One.sav",
                                "c:\\Stats\\Saves\\One.sav"})
        EXPECT_EQ(Contents(pszPath), "one") << pszPath;

    ASSERT_TRUE(FILE_SetCurrentDirectory("stats\\saves"));
    // The failed change must leave the directory alone, since the next write is expected in
    // stats\saves.
    EXPECT_FALSE(FILE_SetCurrentDirectory("nowhere"));
    ASSERT_TRUE(FILE_WriteAll("ONE.sav", Bytes_FromText("again")));
    EXPECT_EQ(Contents("\\Stats\\Saves\\One.sav"), "again");
    // A single entry shows that ONE.sav replaced One.sav, even on a disk that tells the two apart.
    EXPECT_EQ(FILE_List(".").size(), 1u);
}

TEST(File, NoPathLeavesTheGamesFoldersOrReachesACd)
{
    // The second path goes down one folder and up two, so it ends above the root although it
    // begins inside.
    for (const char* pszPath : {"..\\out", "Stats/../../out", "cd:\\_setup\\out", "@:\\_setup\\out", ""})
        EXPECT_FALSE(FILE_WriteAll(pszPath, Bytes_FromText("x"))) << pszPath;
    EXPECT_FALSE(FS_Exists("/etc/passwd"));
    EXPECT_FALSE(FS_Exists(SYSTEM_BuildCdSetupPath(SYSTEM_GetCdDrive()) + "tune.txt"));
}

TEST(File, TheUsersCopyHidesTheDataSetsWithoutChangingIt)
{
    const std::string shipped = Contents("tune.txt");
    ASSERT_TRUE(FILE_WriteAll("TUNE.TXT", Bytes_FromText("mine")));
    EXPECT_EQ(Contents("tune.txt"), "mine");
    // Deleting removes the user's copy only, and the shipped text shows through again.
    ASSERT_TRUE(FILE_Delete("tune.txt"));
    EXPECT_EQ(Contents("tune.txt"), shipped);
}

TEST(File, AFailedSaveLeavesEveryEarlierFile)
{
    ASSERT_TRUE(FILE_WriteTogether("Slot", std::vector{FileOf("a", 1), FileOf("b", 1), FileOf("other", 1)}));
    {
        // The limit holds for each file, not for their sum: a with 2 bytes would fit under 100, b
        // with 200 does not, and then neither may change. The block ends the limit before the
        // checks.
        const SmallDisk disk(100);
        EXPECT_FALSE(FILE_WriteTogether("Slot", std::vector{FileOf("a", 2), FileOf("b", 200)}));
        EXPECT_FALSE(FILE_WriteAll("Slot\\a", Bytes(200)));
        EXPECT_FALSE(FILE_Append("Slot\\b", Bytes(200)));
    }
    EXPECT_EQ(Contents("Slot\\a") + Contents("Slot\\b"), "xx");

    // Names in another case replace the same files, and a file not in the set stays.
    ASSERT_TRUE(FILE_WriteTogether("slot", std::vector{FileOf("A", 2), FileOf("b", 3)}));
    EXPECT_EQ(Contents("Slot\\a") + '|' + Contents("Slot\\b") + '|' + Contents("Slot\\other"), "xx|xxx|x");
}

TEST(File, OpenFilesAppendSeekAndRefuseShortReads)
{
    GameFile* pFile = nullptr;
    // The mode is also the text written, so the log ends up as "wtat".
    for (const char* pszMode : {"wt", "at"}) {
        ASSERT_EQ(FILE_Open("log.txt", pszMode, pFile), FILE_OK);
        EXPECT_EQ(FILE_Write(pFile, 2, pszMode), FILE_OK);
        ASSERT_EQ(FILE_Close(pFile), FILE_OK);
    }
    ASSERT_EQ(FILE_OpenRead("log.txt", pFile), FILE_OK);
    char achRead[4] = {};
    // Three from the end of four bytes is offset 1, so two bytes give "ta". One byte is then left,
    // and a read of two must fail.
    EXPECT_EQ(FILE_Seek(pFile, FILE_FROM_END, -3), FILE_OK);
    EXPECT_EQ(FILE_Read(pFile, 2, achRead), FILE_OK);
    EXPECT_STREQ(achRead, "ta");
    EXPECT_EQ(FILE_Read(pFile, 2, achRead), FILE_FAILED);
    EXPECT_EQ(FILE_Seek(pFile, FILE_FROM_START, -1), FILE_FAILED);
    FILE_Close(pFile);
}

TEST(ByteReader, StaysFailedAfterOneBadRead)
{
    const Bytes bytes{1, 2, 3};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.U16(), 0x0201);
    // The count times eight bytes overflows std::size_t, so the reader must refuse it before
    // allocating.
    EXPECT_TRUE(reader.ReadVector<std::uint64_t>(SIZE_MAX / 4).empty());
    // The byte 3 is still unread, but after a failure each read gives 0.
    EXPECT_EQ(reader.U8(), 0);
    EXPECT_FALSE(reader.Ok());
}

TEST(Tuning, TheShippedFileIsUnderstoodAtEveryLevel)
{
    for (int iSkill = 0; iSkill < NUM_SKILL_LEVELS; ++iSkill) {
        TuningRecord record;
        EXPECT_TRUE(Tuning_ReadFile(record, iSkill)) << iSkill;
        EXPECT_TRUE(Tuning_IsValid(record)) << iSkill;
    }
}

TEST(Tuning, WithoutTheFileTheGamePlaysAsAtTheMiddleLevel)
{
    const TuningRecord builtIn;
    TuningRecord shipped;
    ASSERT_TRUE(Tuning_ReadFile(shipped, NUM_SKILL_LEVELS / 2));
    // Comparing whole records catches a new field whose built-in value differs from the shipped
    // one.
    EXPECT_EQ(std::memcmp(&builtIn, &shipped, sizeof shipped), 0);
}

TEST(Tuning, ALevelsLinesOverrideTheCommonOnesAndBadLinesAreSkipped)
{
    // Lines before the skill level line hold for all levels, those after it for level 4. The 9 and
    // the nan are refused, while the 7 for a switch becomes 1.
    ASSERT_TRUE(FILE_WriteAll("tune.txt", Bytes_FromText("Catch Radius = 3 # feet\r\npark effects = 9\n"
                                                         "debug stadium walls = 7\nwild pitch percent = nan\n"
                                                         "skill level = 4\ncatch radius = 2.5\n"
                                                         "hitting camera low zoomed tilt = 80")));
    // Static, because the handler below captures nothing and could not reach an ordinary local.
    static float fCamera;
    Tuning_SetCameraHandler([](int iView, int iField, float f) { fCamera = iView == 3 && iField == 4 ? f : -1; });

    TuningRecord record;
    // False reports the skipped lines, yet the good ones have been applied.
    EXPECT_FALSE(Tuning_ReadFile(record, 0));
    EXPECT_EQ(record.fCatchRadius, 3.0f);
    EXPECT_EQ(record.iParkEffects, 0);
    EXPECT_EQ(record.bDebugStadiumWalls, 1);
    EXPECT_TRUE(Tuning_IsValid(record));
    Tuning_ReadFile(record, 4);
    EXPECT_EQ(record.fCatchRadius, 2.5f);
    EXPECT_EQ(fCamera, 80.0f);
}
