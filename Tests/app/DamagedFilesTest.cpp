// Every kind of file that the game reads, damaged as disks and people damage them, through its real loader.
#include "Audio/AudioPC/BankFile.h"
#include "Audio/announcer/AnnouncerNames.h"
#include "Audio/announcer/StarTables.h"
#include "app/SaveGame.h"
#include "app/ShellArt.h"
#include "base/File.h"
#include "base/Tuning.h"
#include "engine/Asset.h"
#include "engine/Device.h"
#include "field/park/ParkWalls.h"
#include "field/park/Stadium.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/Prefs.h"
#include "league/RecordIO.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "platform/Registry.h"
#include "presentation/GfxOptions.h"
#include "presentation/camera/Camera.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/ReplayFile.h"

#include "support/UserFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <zlib.h>

namespace {

// The values serve three ways: as index into DAMAGE_NAMES, as bit number in the refused masks, and
// as loop range up to DAMAGE_COUNT. DAMAGE_COUNT itself also stands for "no damage" when passed to
// Damaged.
enum Damage { TRUNCATED, EMPTIED, GROWN, BIT_FLIPPED, OTHER_VERSION, OVERSIZED, DAMAGE_COUNT };

// Kept in the order of Damage and without an entry for DAMAGE_COUNT.
constexpr const char* DAMAGE_NAMES[] = {"truncated",          "emptied",        "grown", "bit-flipped",
                                        "of another version", "a terabyte long"};

/// Sparse, so that the disk holds no more than the good file.
constexpr off_t OVERSIZED_BYTES = off_t{1} << 40;

// Sets bit n for the damage of value n: Refuses({TRUNCATED, GROWN}) is 1 + 4 = 5. Tests read it
// back with `refused & (1u << damage)`.
constexpr unsigned Refuses(std::initializer_list<Damage> damages)
{
    unsigned mask = 0;
    for (const Damage damage : damages)
        mask |= 1u << damage;
    return mask;
}

// Damages that show in the length or the version of a file: bits 0, 1, 2, 4 and 5, which make 55.
// A flipped bit is left out, because a format without a checksum cannot be expected to notice one.
constexpr unsigned SHAPE = Refuses({TRUNCATED, EMPTIED, GROWN, OTHER_VERSION, OVERSIZED});
constexpr unsigned EVERY_DAMAGE = SHAPE | Refuses({BIT_FLIPPED});

/// Enough to see whether the custom cameras' file was written again.
constexpr std::size_t CAMERA_FILE_BYTES = 4096;

/// What a refused file leaves: what was loaded before, or the defaults that a missing file gives.
enum Leaves { LEAVES_EARLIER, LEAVES_DEFAULTS, LEAVES_ANYTHING };

constexpr const char* SLOT = "Stats\\Saves\\Damaged";
constexpr const char* SLOT_SEASON_FILE = "Stats\\Saves\\Damaged\\Season.vn";
constexpr const char* SLOT_RETIRED_FILE = "Stats\\Saves\\Damaged\\Retired.vn";

Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// The same file as written by a release whose version text differs in its last digit.
Bytes WithOtherVersionText(Bytes bytes, std::size_t offset)
{
    // Flipping the lowest bit turns a digit into its neighbour, '2' into '3' or '3' into '2', so
    // the length and the rest of the file stay as they were. The version text must start at
    // `offset`; at() throws if the file is too short for it.
    bytes.at(offset + std::strlen(RECORD_VERSION) - 1) ^= 1;
    return bytes;
}

// A saved game starts with a 32-bit checksum of what follows it, and the version text comes next.
// Changing the text alone would break the checksum and be refused for that, so the checksum is
// computed again over the bytes from 4 on. Only the version is then left to object to.
Bytes SaveOfOtherVersion(const Bytes& good)
{
    Bytes older = WithOtherVersionText(good, sizeof(std::uint32_t));
    const auto uChecksum = static_cast<std::uint32_t>(crc32_z(0, older.data() + 4, older.size() - 4));
    std::memcpy(older.data(), &uChecksum, sizeof(uChecksum));
    return older;
}

// One row of the table that the first test walks. The functions are plain pointers, so the lambdas
// in the table capture nothing and work on the game's globals. Fields that a row leaves out are
// null, and the test asks before it uses them.
struct FileKind {
    const char* pszKind;
    // Null for the saved game, whose path PathOf asks for at run time.
    const char* pszPath;
    bool (*save)();
    // True when the file was accepted. Loaders that return nothing are wrapped, and the wrapper
    // says how far its result can be relied on.
    bool (*load)();
    Bytes (*state)(); ///< What a load changes.
    void (*change)(); ///< Changes that state after the save, so that a refused load shows.
    unsigned refused; ///< The damages that must be refused; the others must only do no harm.
    Leaves leaves;
    Bytes (*otherVersion)(const Bytes& good);
    std::string (*message)() = nullptr; ///< What the user is told of a refused file, where the loader says.
    const char* pszMessage = nullptr;   ///< How that begins.
};

/// One file of a season slot, damaged while the others stay good.
FileKind SlotFileKind(const char* pszKind, const char* pszPath, const char* pszMessage)
{
    // Saving and loading always take the whole slot; only the path decides which of its files is
    // damaged. The start of the error message must name that file, which proves that the refusal
    // came from the damaged one.
    return {.pszKind = pszKind,
            .pszPath = pszPath,
            .save = [] { return Season_SaveSlot(&g_season, SLOT); },
            .load = [] { return Season_LoadSlot(&g_season, SLOT); },
            .state =
                [] {
                    // The two values that the change below alters. If a refused load had replaced
                    // either, the comparison with the earlier state would show it.
                    return Joined({Image(g_season.cur_day), Image(g_season.aTeams[0].nWins)});
                },
            .change =
                [] {
                    g_season.cur_day += 3;
                    g_season.aTeams[0].nWins += 2;
                },
            .refused = SHAPE,
            .leaves = LEAVES_EARLIER,
            .otherVersion = [](const Bytes& good) { return WithOtherVersionText(good, 0); },
            .message = [] { return Season_GetSlotError(); },
            .pszMessage = pszMessage};
}

// The refused mask of a row is a promise about its loader. A damage left out of the mask is still
// tried, but then only a throw, a crash or a failure to load the good file afterwards fails the
// test.
const FileKind FILE_KINDS[] = {
    {.pszKind = "exhibition settings",
     .pszPath = "\\exPrefs.bin",
     .save = Prefs_SaveExhibition,
     .load = [] { return Prefs_LoadExhibition(false); },
     .state =
         [] {
             return Joined({Image(g_pGame->settings), Image(g_pGame->aTeams[0].iSkill)});
         },
     .change = [] { g_pGame->aTeams[0].iSkill = SKILL_ROOKIE; },
     .refused = SHAPE,
     .leaves = LEAVES_EARLIER,
     .otherVersion = [](const Bytes& good) { return WithOtherVersionText(good, 0); }},
    {.pszKind = "derby settings",
     .pszPath = "\\hrdPrefs.bin",
     .save = Prefs_SaveHomeRunDerby,
     .load = Prefs_LoadHomeRunDerby,
     .state =
         [] {
             return Joined({Image(g_pGame->derby), Image(g_pGame->aTeams[0].iSkill)});
         },
     .change = [] { g_pGame->aTeams[0].iSkill = SKILL_ROOKIE; },
     .refused = SHAPE,
     .leaves = LEAVES_EARLIER},
    {.pszKind = "batting practice settings",
     .pszPath = "\\bpPrefs.bin",
     .save = Prefs_SaveBattingPractice,
     .load = Prefs_LoadBattingPractice,
     .state =
         [] {
             return Joined({Image(g_pGame->battingPractice), Image(g_pGame->aTeams[0].iSkill)});
         },
     .change = [] { g_pGame->aTeams[0].iSkill = SKILL_ROOKIE; },
     .refused = SHAPE,
     .leaves = LEAVES_EARLIER},
    {.pszKind = "pitching practice settings",
     .pszPath = "\\ppPrefs.bin",
     .save = Prefs_SavePitchingPractice,
     .load = Prefs_LoadPitchingPractice,
     .state = [] { return Image(g_pGame->aTeams[0].iSkill); },
     .change = [] { g_pGame->aTeams[0].iSkill = SKILL_ROOKIE; },
     .refused = SHAPE,
     .leaves = LEAVES_EARLIER},
    {.pszKind = "derby records",
     .pszPath = "\\hrbest.bin",
     .save = Prefs_SaveHomeRunBests,
     .load = Prefs_LoadHomeRunBests,
     .state =
         [] {
             return Joined({Image(g_pGame->derby.bestDistances), Image(g_pGame->derby.bestScores)});
         },
     .change = [] { g_pGame->derby.bestScores = {}; },
     .refused = SHAPE,
     .leaves = LEAVES_EARLIER},
    {.pszKind = "graphics options",
     .pszPath = GFX_OPTIONS_FILE,
     .save = GfxOptions_Save,
     .load =
         [] {
             // The loader returns nothing, so this always reports success. A refusal shows only in
             // the options falling back to their defaults, and the test therefore skips its check
             // of the result for this row.
             GfxOptions_Load();
             return true;
         },
     .state = [] { return Image(g_gfxOptions); },
     .change = [] { g_gfxOptions.bBlurs = !g_gfxOptions.bBlurs; },
     .refused = SHAPE,
     .leaves = LEAVES_DEFAULTS,
     .otherVersion =
         [](const Bytes& good) {
             // The file begins with a 4-byte tag. It is replaced by the next number, and the bytes
             // from 4 on are kept.
             return Joined({Image(GFX_OPTIONS_TAG + 1), {good.begin() + 4, good.end()}});
         }},
    {.pszKind = "custom cameras",
     .pszPath = "\\CustCamera.bin",
     .save =
         [] {
             Camera_SaveCustomFile();
             return true;
         },
     // A refused file is written again with the views the game kept.
     .load =
         [] {
             // The loader returns nothing, so the file itself gives the answer: it is read before
             // and after. An accepted file is unchanged and compares equal; an emptied one has
             // been written again, differs, and counts as refused. The first read must come before
             // the load.
             const std::optional<Bytes> file = FILE_ReadAll("\\CustCamera.bin", CAMERA_FILE_BYTES);
             Camera_LoadCustomFile();
             return FILE_ReadAll("\\CustCamera.bin", CAMERA_FILE_BYTES) == file;
         },
     .state = [] { return Image(g_camera.aCustom); },
     .change = [] { g_camera.aCustom[0].bEnabled = !g_camera.aCustom[0].bEnabled; },
     .refused = Refuses({TRUNCATED, EMPTIED, OVERSIZED}),
     .leaves = LEAVES_EARLIER},
    {.pszKind = "replay",
     .pszPath = REPLAY_FILE,
     .save = [] { return Replay_WriteFile(REPLAY_FILE) == 0; },
     .load = [] { return Replay_ReadFile(REPLAY_FILE) == 0; },
     .state =
         [] {
             // The header and the frame count stand in for the whole recording. The change halves
             // the frames, so a load that wrongly took effect would be seen in the count.
             return Joined({Image(g_recording.header), Image(g_recording.FrameCount())});
         },
     .change = [] { g_recording.frames.resize(g_recording.frames.size() / 2); },
     .refused = Refuses({TRUNCATED, EMPTIED, GROWN, OVERSIZED}),
     .leaves = LEAVES_EARLIER},
    {.pszKind = "saved game",
     .pszPath = nullptr,
     .save = [] { return SaveGame_Save() == 0; },
     .load = [] { return LoadGameData(SAVE_EXHIBITION, OpenMatch); },
     .state = [] { return Image(g_pGame->iInning); },
     .change = [] { g_pGame->iInning = 8; },
     .refused = EVERY_DAMAGE,
     .leaves = LEAVES_EARLIER,
     .otherVersion = SaveOfOtherVersion},
    SlotFileKind("season slot", SLOT_SEASON_FILE, "Season.vn "),
    // A slot may lack this one, but not have it damaged.
    SlotFileKind("season slot's retired players", SLOT_RETIRED_FILE, "Retired.vn "),
    {.pszKind = "registry file",
     .pszPath = "\\registry.txt",
     .save = [] { return Registry_Write(REGISTRY_KEY, "Port", "28600"); },
     .load = [] { return Registry_Read(REGISTRY_KEY, "Port").has_value(); },
     .state = [] { return Bytes(); },
     .change = [] {},
     .refused = Refuses({EMPTIED, OVERSIZED}),
     .leaves = LEAVES_ANYTHING},
};

// Returns a damaged copy and leaves `good` alone. Only BIT_FLIPPED uses iFlip, and only
// OTHER_VERSION uses `kind`.
Bytes Damaged(const FileKind& kind, const Bytes& good, Damage damage, std::size_t iFlip)
{
    switch (damage) {
    // Keeps the first half, rounded down: 101 bytes become 50.
    case TRUNCATED: return {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)};
    case EMPTIED: return {};
    case GROWN: return Joined({good, Bytes(61, 0x5a)});
    case BIT_FLIPPED: {
        Bytes flipped = good;
        // Flips a single bit, so 0x41 becomes 0x51. The index must lie inside the file, or at()
        // throws.
        flipped.at(iFlip) ^= 0x10;
        return flipped;
    }
    // Calls through a pointer that may be null, so callers skip this damage for kinds without it.
    case OTHER_VERSION: return kind.otherVersion(good);
    // Both give the good bytes back. The great length is added on disk by WriteDamaged, since a
    // terabyte cannot be built in memory, and DAMAGE_COUNT asks for an undamaged copy.
    case OVERSIZED:
    case DAMAGE_COUNT: break;
    }
    return good;
}

/// Writes the damaged file where the game looks for it first.
bool WriteDamaged(const std::string& path, const Bytes& damaged, Damage damage)
{
    // The good bytes are written first and truncate then stretches the file to 2^40 bytes. Its
    // start is thus still valid, and the added part reads as zeros. Any other damage ends with the
    // write.
    return FILE_WriteAll(path, damaged) &&
           (damage != OVERSIZED || truncate(FILE_GetWritablePath(path).c_str(), OVERSIZED_BYTES) == 0);
}

/// A load that throws fails its kind, and the other kinds are still tried.
bool LoadReportingThrows(const FileKind& kind)
{
    try {
        return kind.load();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the load threw " << error.what();
        return false;
    }
}

std::string PathOf(const FileKind& kind)
{
    return kind.pszPath ? kind.pszPath : SaveGame_GetPath(SAVE_EXHIBITION);
}

} // namespace

// For each kind and damage, the good file is loaded, the state in memory changed, and the damaged
// file loaded over it. The state must then be the changed one or the defaults, as the row says.
TEST(DamagedFiles, AreRefusedWithoutHarmAndLeaveWhatWasLoaded)
{
    StartAGame();
    for (const FileKind& kind : FILE_KINDS) {
        SCOPED_TRACE(kind.pszKind);
        const std::string path = PathOf(kind);
        ASSERT_TRUE(kind.save());
        // These bytes are the source of each damaged copy and of each repair, so they are read
        // once, straight after the save.
        const Bytes good = *FILE_ReadAll(path, SIZE_MAX);
        ASSERT_TRUE(kind.load());
        const Bytes loaded = kind.state();

        Bytes defaults;
        // Deleting the file and loading shows what a missing file gives, and that is what a
        // refused one must give too. The good file is written back at the start of the first
        // round.
        if (kind.leaves == LEAVES_DEFAULTS) {
            ASSERT_TRUE(FILE_Delete(path));
            kind.load();
            defaults = kind.state();
        }

        // The first byte, a third, the middle and the last byte: 0, 100, 150 and 299 in a file of
        // 300 bytes.
        const std::size_t aFlips[] = {0, good.size() / 3, good.size() / 2, good.size() - 1};
        for (int iDamage = 0; iDamage < DAMAGE_COUNT; ++iDamage) {
            const auto damage = static_cast<Damage>(iDamage);
            if (damage == OTHER_VERSION && !kind.otherVersion)
                continue;
            for (const std::size_t iFlip : aFlips) {
                SCOPED_TRACE(std::string(DAMAGE_NAMES[damage]) + " at " + std::to_string(iFlip));
                // Each round starts from the good file and a good load, so nothing left by the
                // round before can hide or cause a failure.
                ASSERT_TRUE(FILE_WriteAll(path, good));
                ASSERT_TRUE(kind.load());
                // Makes memory differ from the file. Without this, a load that was wrongly
                // accepted could restore the same values and look like a refusal.
                kind.change();
                const Bytes before = kind.state();
                ASSERT_TRUE(WriteDamaged(path, Damaged(kind, good, damage, iFlip), damage));

                const bool bAccepted = LoadReportingThrows(kind);
                if (kind.refused & (1u << damage)) {
                    // Those that fall back to their defaults say nothing of it.
                    if (kind.leaves != LEAVES_DEFAULTS) {
                        EXPECT_FALSE(bAccepted);
                    }
                    if (kind.leaves == LEAVES_EARLIER) {
                        EXPECT_EQ(kind.state(), before);
                    }
                    if (kind.leaves == LEAVES_DEFAULTS) {
                        EXPECT_EQ(kind.state(), defaults);
                    }
                    if (kind.message) {
                        EXPECT_TRUE(kind.message().starts_with(kind.pszMessage)) << kind.message();
                    }
                }
                // The other damages do not depend on iFlip, so one round is enough for them.
                if (damage != BIT_FLIPPED)
                    break;
            }
        }
        // After the damages, the good file must load again and give the state of the first load,
        // which shows that no refusal left the loader or the game unable to go on.
        ASSERT_TRUE(FILE_WriteAll(path, good));
        EXPECT_TRUE(kind.load());
        EXPECT_EQ(kind.state(), loaded);
    }
}

namespace {

/// A file of the data set, and what the game does with it. Most loaders keep what they read for the whole run, so each
/// damaged copy is read by a process of its own.
struct DataFile {
    const char* pszKind;
    const char* pszPath;
    bool (*load)(); ///< True when the file was taken.
    // A mask as in FileKind. Zero means that the load may end either way, as long as it neither
    // crashes nor throws.
    unsigned refused;
};

const DataFile DATA_FILES[] = {
    {"default rosters", "\\Stats\\Rom\\Demo_QTB\\Players.vn",
     [] { return Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true); }, SHAPE},
    {"star hitters' phrases", "\\Sounds\\Full\\AnnouncerStarHitters.Table",
     [] { return !Announcer_ReadStarTable(STAR_HITTER_TABLE).empty(); },
     Refuses({TRUNCATED, EMPTIED, GROWN, OVERSIZED})},
    {"players' names", "\\Sounds\\Full\\AnnouncerLastNames.Keys",
     [] {
         // Asks for the name of each player in the rosters, so that the damaged key file is
         // searched with many different names. The result is fixed at true, because the lookups
         // only have to finish.
         int iBank = -1, iSound = -1;
         Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true);
         for (const PlayerRecord* pPlayer = Season_GetFirstPlayer(&g_season); pPlayer;
              pPlayer = Season_GetNextPlayer(&g_season))
             Announcer_GetName(pPlayer, &iBank, &iSound, 1);
         return true;
     },
     0},
    {"tuning", "\\tune.txt",
     [] {
         TuningRecord record{};
         return Tuning_ReadFile(record, 2);
     },
     Refuses({OVERSIZED})},
    {"menu picture", "\\Zov2u2\\Shell\\Lineup.bmp", [] { return bool(Shell_LoadShellBitmap("Lineup.bmp")); },
     Refuses({EMPTIED, OVERSIZED})},
    {"sound bank", "\\sounds\\GameSfx.Table", [] { return PdAudio_ReadSoundCount("\\sounds\\GameSfx.Table") > 0; },
     Refuses({EMPTIED})},
    {"sound bank kept in memory", "\\sounds\\GameSfx.Table",
     [] {
         // Opening and reading into memory can fail separately, and either one counts as a
         // refusal.
         const auto pBank = BankFile::Open("\\sounds\\GameSfx.Table");
         return pBank && pBank->KeepInMemory();
     },
     Refuses({EMPTIED, OVERSIZED})},
    {"wall outline", "\\Zov2u2\\Stadium\\ORIOLE\\SWORIOLE.wal",
     [] {
         // The software device's outline is the one damaged, whichever device a program before left configured.
         DEVICE_Configure(800, 600, false);
         // The buffer has the size that the game expects of this outline. Reading it is not
         // enough: the walls must also be built from it for the file to count as taken.
         Bytes file(Stadium_GetWallFileSize(0));
         return Stadium_ReadWallFile(0, file) && Stadium_BuildWalls(file);
     },
     Refuses({TRUNCATED, EMPTIED, OVERSIZED})},
    {"model", "\\Zov2u2\\Sky\\day1.mod", [] { return Asset_ReadFile("\\Zov2u2\\Sky\\day1.mod").has_value(); },
     Refuses({OVERSIZED})},
};

// Exit codes of the child, kept apart from EXIT_SUCCESS and EXIT_FAILURE so that a failed write
// cannot pass for a verdict of the loader.
enum ChildEnd { CHILD_REFUSED = 10, CHILD_TOOK = 11, CHILD_THREW = 12 };

/// Puts the damaged copy where it hides the data set's, and loads it in a child process.
int LoadInChild(const DataFile& file, const Bytes& damaged, Damage damage)
{
    // The child works on a copy of the parent's memory, so whatever its loader keeps disappears
    // with it and the next child starts unloaded.
    const pid_t child = fork();
    if (child == 0) {
        if (!WriteDamaged(file.pszPath, damaged, damage))
            std::_Exit(EXIT_FAILURE);
        try {
            // _Exit ends the child on the spot. Returning instead would let it carry on as a
            // second test program, and a normal exit would run the cleanup meant for the parent.
            std::_Exit(file.load() ? CHILD_TOOK : CHILD_REFUSED);
        } catch (const std::exception&) {
            std::_Exit(CHILD_THREW);
        }
    }
    int iStatus = 0;
    // Waits before deleting, since the child may still be reading the file. Once the copy is gone,
    // the data set's own file is found again.
    waitpid(child, &iStatus, 0);
    FILE_Delete(file.pszPath);
    return iStatus;
}

} // namespace

TEST(DamagedFiles, DataSetFilesThatAreDamagedAreRefusedOrHarmless)
{
    for (const DataFile& file : DATA_FILES) {
        SCOPED_TRACE(file.pszKind);
        const std::optional<Bytes> good = FILE_ReadAll(file.pszPath, SIZE_MAX);
        // More than 3 bytes keeps the four flip positions apart: a file of 4 bytes gives 0, 1, 2
        // and 3.
        ASSERT_TRUE(good && good->size() > 3);
        // The undamaged copy must be taken first; otherwise a later refusal would prove nothing
        // about the damage. A normal exit with code 11 is reported by waitpid as 11 << 8, so
        // comparing the raw status also rules out a signal.
        ASSERT_EQ(LoadInChild(file, *good, DAMAGE_COUNT), CHILD_TOOK << 8);
        const std::size_t aFlips[] = {0, good->size() / 3, good->size() / 2, good->size() - 1};
        for (int iDamage = 0; iDamage < DAMAGE_COUNT; ++iDamage) {
            const auto damage = static_cast<Damage>(iDamage);
            // A DataFile has no function to make another version, and the empty FileKind passed
            // below has a null one. The bit for it in SHAPE therefore goes untested here.
            if (damage == OTHER_VERSION)
                continue;
            for (const std::size_t iFlip : aFlips) {
                SCOPED_TRACE(std::string(DAMAGE_NAMES[damage]) + " at " + std::to_string(iFlip));
                const int iStatus = LoadInChild(file, Damaged({}, *good, damage, iFlip), damage);
                // Must come before the checks below, because the exit code means something only if
                // the child exited by itself.
                ASSERT_TRUE(WIFEXITED(iStatus)) << "ended by signal " << WTERMSIG(iStatus);
                // Where a refusal is required the code must be CHILD_REFUSED. Otherwise the status
                // is compared with itself and this line holds, which leaves the two checks below
                // to rule out a failed write and a throw.
                EXPECT_EQ(WEXITSTATUS(iStatus), file.refused & (1u << damage) ? CHILD_REFUSED : WEXITSTATUS(iStatus));
                EXPECT_NE(WEXITSTATUS(iStatus), EXIT_FAILURE);
                EXPECT_NE(WEXITSTATUS(iStatus), CHILD_THREW);
                if (damage != BIT_FLIPPED)
                    break;
            }
        }
    }
}
