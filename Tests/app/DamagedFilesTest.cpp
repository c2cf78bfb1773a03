// Every kind of file that the user's folder holds: damaged as disks and people damage them and read through its real
// loader, and saved on a folder that refuses writes, on a full one, and by a process killed in the middle of the save.
#include "Audio/AudioPC/BankFile.h"
#include "Audio/announcer/AnnouncerNames.h"
#include "Audio/announcer/StarTables.h"
#include "app/Exports.h"
#include "app/SaveGame.h"
#include "app/ShellArt.h"
#include "app/ShellFiles.h"
#include "base/File.h"
#include "base/Tuning.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/Prefs.h"
#include "league/RecordIO.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "platform/Registry.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Dialog.h"
#include "presentation/GfxOptions.h"
#include "presentation/camera/Camera.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/ReplayFile.h"
#include "presentation/world/Stadium.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>
#include <type_traits>

#include <zlib.h>

namespace {

enum Damage { TRUNCATED, EMPTIED, GROWN, BIT_FLIPPED, OTHER_VERSION, DAMAGE_COUNT };

constexpr const char* DAMAGE_NAMES[] = {"truncated", "emptied", "grown", "bit-flipped", "of another version"};

constexpr unsigned Refuses(std::initializer_list<Damage> damages)
{
    unsigned mask = 0;
    for (const Damage damage : damages)
        mask |= 1u << damage;
    return mask;
}

constexpr unsigned SHAPE = Refuses({TRUNCATED, EMPTIED, GROWN, OTHER_VERSION});
constexpr unsigned EVERY_DAMAGE = SHAPE | Refuses({BIT_FLIPPED});

/// What a refused file leaves: what was loaded before, or the defaults that a missing file gives.
enum Leaves { LEAVES_EARLIER, LEAVES_DEFAULTS, LEAVES_ANYTHING };

constexpr const char* SLOT = "Stats\\Saves\\Damaged";
constexpr const char* SLOT_SEASON_FILE = "Stats\\Saves\\Damaged\\Season.vn";
constexpr const char* REPLAY_FILE = "Stats\\Saves\\Replays\\Play001";
constexpr const char* REGISTRY_KEY = "Software\\Kavo\\Vantor Baseball 2002";

template <class T>
Bytes Image(const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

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
    bytes.at(offset + std::strlen(RECORD_VERSION) - 1) ^= 1;
    return bytes;
}

Bytes SaveOfOtherVersion(const Bytes& good)
{
    Bytes older = WithOtherVersionText(good, sizeof(std::uint32_t));
    const auto uChecksum = static_cast<std::uint32_t>(crc32_z(0, older.data() + 4, older.size() - 4));
    std::memcpy(older.data(), &uChecksum, sizeof(uChecksum));
    return older;
}

void OpenMatch()
{
    Stadium_SetupForGame(true);
    ASSERT_TRUE(Game_InitMatch(true));
}

struct FileKind {
    const char* pszKind;
    const char* pszPath;
    bool (*save)();
    bool (*load)();
    Bytes (*state)(); ///< What a load changes.
    void (*change)(); ///< Changes that state after the save, so that a refused load shows.
    unsigned refused; ///< The damages that must be refused; the others must only do no harm.
    Leaves leaves;
    Bytes (*otherVersion)(const Bytes& good);
    std::string (*message)() = nullptr; ///< What the user is told of a refused file, where the loader says.
    const char* pszMessage = nullptr;   ///< How that begins.
};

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
             GfxOptions_Load();
             return true;
         },
     .state = [] { return Image(g_gfxOptions); },
     .change = [] { g_gfxOptions.bBlurs = !g_gfxOptions.bBlurs; },
     .refused = SHAPE,
     .leaves = LEAVES_DEFAULTS,
     .otherVersion =
         [](const Bytes& good) {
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
             const std::optional<Bytes> file = FILE_ReadAll("\\CustCamera.bin");
             Camera_LoadCustomFile();
             return FILE_ReadAll("\\CustCamera.bin") == file;
         },
     .state = [] { return Image(g_camera.aCustom); },
     .change = [] { g_camera.aCustom[0].bEnabled = !g_camera.aCustom[0].bEnabled; },
     .refused = Refuses({TRUNCATED, EMPTIED}),
     .leaves = LEAVES_EARLIER},
    {.pszKind = "replay",
     .pszPath = REPLAY_FILE,
     .save = [] { return Replay_WriteFile(REPLAY_FILE) == 0; },
     .load = [] { return Replay_ReadFile(REPLAY_FILE) == 0; },
     .state =
         [] {
             return Joined({Image(g_recording.header), Image(g_recording.FrameCount())});
         },
     .change = [] { g_recording.frames.resize(g_recording.frames.size() / 2); },
     .refused = Refuses({TRUNCATED, EMPTIED, GROWN}),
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
    {.pszKind = "season slot",
     .pszPath = SLOT_SEASON_FILE,
     .save = [] { return Season_SaveSlot(&g_season, SLOT); },
     .load = [] { return Season_LoadSlot(&g_season, SLOT); },
     .state =
         [] {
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
     .pszMessage = "Season.vn "},
    {.pszKind = "registry file",
     .pszPath = "\\registry.txt",
     .save = [] { return Registry_Write(REGISTRY_KEY, "Port", "28600"); },
     .load = [] { return Registry_Read(REGISTRY_KEY, "Port").has_value(); },
     .state = [] { return Bytes(); },
     .change = [] {},
     .refused = Refuses({EMPTIED}),
     .leaves = LEAVES_ANYTHING},
};

Bytes Damaged(const FileKind& kind, const Bytes& good, Damage damage, std::size_t iFlip)
{
    switch (damage) {
    case TRUNCATED: return {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)};
    case EMPTIED: return {};
    case GROWN: return Joined({good, Bytes(61, 0x5a)});
    case BIT_FLIPPED: {
        Bytes flipped = good;
        flipped.at(iFlip) ^= 0x10;
        return flipped;
    }
    case OTHER_VERSION: return kind.otherVersion(good);
    case DAMAGE_COUNT: break;
    }
    return good;
}

std::string PathOf(const FileKind& kind)
{
    return kind.pszPath ? kind.pszPath : SaveGame_GetPath(SAVE_EXHIBITION);
}

/// A game in its first inning, with a season loaded beside it.
void StartAGame()
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(5, 1)));
    while (g_pGame->nRunners == 0 || g_pGame->state.iState != ATBAT_MENUS || g_pGame->state.iNextState != ATBAT_MENUS)
        Game_Frame();
    Game_RequestState(ATBAT_WAIT_REMOTE);
    Game_Frame();
    g_pGame->aTeams[0].iSkill = SKILL_MVP;
}

} // namespace

TEST(DamagedFiles, AreRefusedWithoutHarmAndLeaveWhatWasLoaded)
{
    StartAGame();
    for (const FileKind& kind : FILE_KINDS) {
        SCOPED_TRACE(kind.pszKind);
        const std::string path = PathOf(kind);
        ASSERT_TRUE(kind.save());
        const Bytes good = *FILE_ReadAll(path);
        ASSERT_TRUE(kind.load());
        const Bytes loaded = kind.state();

        Bytes defaults;
        if (kind.leaves == LEAVES_DEFAULTS) {
            ASSERT_TRUE(FILE_Delete(path));
            kind.load();
            defaults = kind.state();
        }

        const std::size_t aFlips[] = {0, good.size() / 3, good.size() / 2, good.size() - 1};
        for (int iDamage = 0; iDamage < DAMAGE_COUNT; ++iDamage) {
            const auto damage = static_cast<Damage>(iDamage);
            if (damage == OTHER_VERSION && !kind.otherVersion)
                continue;
            for (const std::size_t iFlip : aFlips) {
                SCOPED_TRACE(std::string(DAMAGE_NAMES[damage]) + " at " + std::to_string(iFlip));
                ASSERT_TRUE(FILE_WriteAll(path, good));
                ASSERT_TRUE(kind.load());
                kind.change();
                const Bytes before = kind.state();
                ASSERT_TRUE(FILE_WriteAll(path, Damaged(kind, good, damage, iFlip)));

                const bool bAccepted = kind.load();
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
                if (damage != BIT_FLIPPED)
                    break;
            }
        }
        ASSERT_TRUE(FILE_WriteAll(path, good));
        EXPECT_TRUE(kind.load());
        EXPECT_EQ(kind.state(), loaded);
    }
}

namespace {

enum Disk { DISK_READ_ONLY, DISK_FULL, DISK_KILLED_MIDWAY };

constexpr const char* DISK_NAMES[] = {"read-only folder", "full folder", "killed midway"};

/// Where a season chosen in the "Save As" dialog goes.
constexpr const char* SEASON_MARKER = "Stats\\Saves\\Mine.sea";

constexpr uid_t NOBODY = 65534;

int iPort = 28600;

constexpr const char* EXPORT_FILE = "\\Stats\\Saves\\Standings.htm";

struct SaveCase {
    const char* pszKind;
    std::string (*path)();  ///< The file of the earlier save that must stay.
    bool (*save)();         ///< As the game saves; false when it reports a failure.
    bool (*load)();         ///< Loads the earlier save back.
    void (*change)();       ///< What this save would change.
    const char* pszMessage; ///< The start of what the user is told, or null where the game saves without a word.
};

std::string MineFolder()
{
    return Shell_SeasonFolderFromMarker(SEASON_MARKER, SLOT_SEASON);
}

std::string TempFolder()
{
    return SaveGame_GetSeasonFolder() + "\\Temp";
}

const SaveCase SAVE_CASES[] = {
    {"exhibition settings", [] { return std::string("\\exPrefs.bin"); }, Prefs_SaveExhibition,
     [] { return Prefs_LoadExhibition(false); }, [] { g_pGame->aTeams[0].iSkill = SKILL_ROOKIE; }, nullptr},
    {"derby records", [] { return std::string("\\hrbest.bin"); }, Prefs_SaveHomeRunBests, Prefs_LoadHomeRunBests,
     [] { g_pGame->derby.bestScores = {}; }, nullptr},
    {"graphics options", [] { return std::string(GFX_OPTIONS_FILE); }, GfxOptions_Save,
     [] {
         GfxOptions_Load();
         return true;
     },
     [] { g_gfxOptions.bBlurs = !g_gfxOptions.bBlurs; }, nullptr},
    {"custom cameras", [] { return std::string("\\CustCamera.bin"); },
     [] {
         Camera_SaveCustomFile();
         return FILE_ReadAll("\\CustCamera.bin") == Image(g_camera.aCustom);
     },
     [] {
         Camera_LoadCustomFile();
         return true;
     },
     [] { g_camera.aCustom[1].bEnabled = !g_camera.aCustom[1].bEnabled; }, nullptr},
    {"replay", [] { return std::string(REPLAY_FILE); }, [] { return Replay_WriteFile(REPLAY_FILE) == 0; },
     [] { return Replay_ReadFile(REPLAY_FILE) == 0; }, [] {}, nullptr},
    {"registry file", [] { return std::string("\\registry.txt"); },
     [] { return Registry_Write(REGISTRY_KEY, "Port", std::to_string(iPort)); },
     [] { return Registry_Read(REGISTRY_KEY, "Port").has_value(); }, [] { ++iPort; }, nullptr},
    {"season saved as", [] { return MineFolder() + "\\Season.vn"; }, [] { return Shell_SaveSeasonAs(false); },
     [] { return Season_LoadSlot(&g_season, MineFolder()); }, [] { g_season.cur_day += 3; },
     "Error trying to save this file."},
    {"season before a game in 3D", [] { return TempFolder() + "\\Season.vn"; }, SaveGame_SaveSeasonToTemp,
     [] { return Season_LoadSlot(&g_season, TempFolder()); }, [] { g_season.cur_day += 3; }, "Couldn't create"},
    {"exported page", [] { return std::string(EXPORT_FILE); },
     [] {
         return Shell_CloseHtmlFile({FILE_GetWritablePath(EXPORT_FILE), Html_FormatText(std::to_string(iPort))});
     },
     [] { return FILE_ReadAll(EXPORT_FILE).has_value(); }, [] { ++iPort; }, "Error trying to save this file."},
    {"saved game", [] { return SaveGame_GetPath(SAVE_EXHIBITION); }, [] { return SaveGame_Save() == 0; },
     [] { return LoadGameData(SAVE_EXHIBITION, OpenMatch); }, [] { g_pGame->iInning = 8; }, nullptr},
};

/// A root process reads and writes everything, so the read-only folder is read by nobody.
void MakeReadOnly()
{
    namespace fs = std::filesystem;
    const fs::path home = std::getenv("VN2002_HOME");
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto searchable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(home, readOnly | searchable);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home))
        fs::permissions(entry.path(), entry.is_directory() ? readOnly | searchable : readOnly);
    if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
        std::_Exit(EXIT_FAILURE);
}

/// Gives the folder back to the parent, which goes on saving in it.
void MakeWritable()
{
    namespace fs = std::filesystem;
    const fs::path home = std::getenv("VN2002_HOME");
    fs::permissions(home, fs::perms::owner_all, fs::perm_options::add);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home))
        fs::permissions(entry.path(),
                        fs::perms::owner_read | fs::perms::owner_write |
                            (entry.is_directory() ? fs::perms::owner_exec : fs::perms::none),
                        fs::perm_options::add);
}

void MakeSmall(rlim_t size, sighandler_t onFull)
{
    const rlimit small{size, size}, none{0, 0};
    setrlimit(RLIMIT_FSIZE, &small);
    setrlimit(RLIMIT_CORE, &none);
    std::signal(SIGXFSZ, onFull);
}

struct Outcome {
    int iStatus = 0;
    bool bReported = false; ///< The child lived to say how the save went.
    bool bSaved = false;
    std::string message;
};

/// Saves in a child process on the given disk; the child tells the parent how it went through a pipe.
Outcome SaveInChild(const SaveCase& save, Disk disk, rlim_t limit)
{
    int aiPipe[2];
    if (pipe(aiPipe) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(aiPipe[0]);
        if (disk == DISK_READ_ONLY)
            MakeReadOnly();
        else
            MakeSmall(limit, disk == DISK_FULL ? SIG_IGN : SIG_DFL);
        std::string message;
        Ui_SetMessageAnswerer([&](std::string_view text, MessageButtons) {
            message = text;
            return IDOK;
        });
        const std::string report = (save.save() ? "1" : "0") + message;
        std::ignore = write(aiPipe[1], report.data(), report.size());
        std::_Exit(EXIT_SUCCESS);
    }
    close(aiPipe[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(aiPipe[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(aiPipe[0]);
    Outcome outcome;
    waitpid(child, &outcome.iStatus, 0);
    outcome.bReported = !report.empty();
    outcome.bSaved = report.starts_with('1');
    outcome.message = report.empty() ? "" : report.substr(1);
    return outcome;
}

} // namespace

TEST(BadDisks, EverySaveSaysItFailedAndTheOneBeforeStillLoads)
{
    StartAGame();
    Desktop_SetFileAnswerer([](const FileQuestion&) { return FILE_GetWritablePath(SEASON_MARKER); });
    for (const SaveCase& save : SAVE_CASES) {
        SCOPED_TRACE(save.pszKind);
        ASSERT_TRUE(save.save());
        const std::string path = save.path();
        const Bytes earlier = *FILE_ReadAll(path);
        ASSERT_GT(earlier.size(), 3u);

        const struct {
            Disk disk;
            rlim_t limit;
        } disks[] = {{DISK_READ_ONLY, 0},
                     {DISK_FULL, earlier.size() / 2},
                     {DISK_KILLED_MIDWAY, earlier.size() / 4},
                     {DISK_KILLED_MIDWAY, earlier.size() / 2},
                     {DISK_KILLED_MIDWAY, earlier.size() * 3 / 4}};
        for (const auto& [disk, limit] : disks) {
            SCOPED_TRACE(std::string(DISK_NAMES[disk]) + " at " + std::to_string(limit) + " bytes");
            save.change();
            const Outcome outcome = SaveInChild(save, disk, limit);
            MakeWritable();
            if (disk == DISK_KILLED_MIDWAY) {
                EXPECT_TRUE(WIFSIGNALED(outcome.iStatus) && WTERMSIG(outcome.iStatus) == SIGXFSZ);
            } else {
                ASSERT_TRUE(outcome.bReported);
                EXPECT_FALSE(outcome.bSaved);
                if (save.pszMessage) {
                    EXPECT_TRUE(outcome.message.starts_with(save.pszMessage)) << outcome.message;
                }
            }
            EXPECT_EQ(FILE_ReadAll(path), earlier);
            EXPECT_TRUE(save.load());
        }
    }
}

namespace {

constexpr int KILLS_PER_SAVE = 8;
constexpr std::uint32_t KILL_SEED = 2002;

/// Saves over and over in a child process, which is killed at a moment drawn from `random` after it has begun.
int KillWhileSaving(const SaveCase& save, std::chrono::microseconds window, std::mt19937& random)
{
    const auto wait = std::chrono::microseconds(random() % static_cast<std::uint32_t>(window.count() + 1));
    int aiPipe[2];
    if (pipe(aiPipe) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        std::ignore = write(aiPipe[1], "", 1);
        for (;;) {
            save.change();
            std::ignore = save.save();
        }
    }
    char begun = 0;
    std::ignore = read(aiPipe[0], &begun, 1);
    close(aiPipe[0]);
    close(aiPipe[1]);
    std::this_thread::sleep_for(wait);
    kill(child, SIGKILL);
    int iStatus = 0;
    waitpid(child, &iStatus, 0);
    return iStatus;
}

} // namespace

TEST(BadDisks, ASaveKilledAtAnyMomentLeavesOneThatLoads)
{
    StartAGame();
    Desktop_SetFileAnswerer([](const FileQuestion&) { return FILE_GetWritablePath(SEASON_MARKER); });
    std::mt19937 random(KILL_SEED);
    for (const SaveCase& save : SAVE_CASES) {
        SCOPED_TRACE(save.pszKind);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(save.save());
        // A few saves' time, so that the kills fall before, in and between them.
        const auto window =
            3 * std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        for (int iKill = 0; iKill < KILLS_PER_SAVE; ++iKill) {
            SCOPED_TRACE("kill " + std::to_string(iKill) + " of seed " + std::to_string(KILL_SEED));
            const int iStatus = KillWhileSaving(save, window, random);
            EXPECT_TRUE(WIFSIGNALED(iStatus) && WTERMSIG(iStatus) == SIGKILL);
            EXPECT_TRUE(save.load());
        }
        // What a killed save left aside is no hindrance to the next one.
        save.change();
        EXPECT_TRUE(save.save());
        EXPECT_TRUE(save.load());
    }
}

namespace {

/// A file of the data set, and what the game does with it. Most loaders keep what they read for the whole run, so each
/// damaged copy is read by a process of its own.
struct DataFile {
    const char* pszKind;
    const char* pszPath;
    bool (*load)(); ///< True when the file was taken.
    unsigned refused;
};

const DataFile DATA_FILES[] = {
    {"default rosters", "\\Stats\\Rom\\Demo_QTB\\Players.vn",
     [] { return Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true); }, SHAPE},
    {"star hitters' phrases", "\\Sounds\\Full\\AnnouncerStarHitters.Table",
     [] { return !Announcer_ReadStarTable(STAR_HITTER_TABLE).empty(); }, Refuses({TRUNCATED, EMPTIED, GROWN})},
    {"players' names", "\\Sounds\\Full\\AnnouncerLastNames.Keys",
     [] {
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
     0},
    {"menu picture", "\\Zov2u2\\Shell\\Lineup.bmp", [] { return bool(Shell_LoadShellBitmap("Lineup.bmp")); },
     Refuses({EMPTIED})},
    {"sound bank", "\\sounds\\GameSfx.Table", [] { return PdAudio_ReadSoundCount("\\sounds\\GameSfx.Table") > 0; },
     Refuses({EMPTIED})},
};

enum ChildEnd { CHILD_REFUSED = 10, CHILD_TOOK = 11 };

/// Puts the damaged copy where it hides the data set's, and loads it in a child process.
int LoadInChild(const DataFile& file, const Bytes& damaged)
{
    const pid_t child = fork();
    if (child == 0) {
        if (!FILE_WriteAll(file.pszPath, damaged))
            std::_Exit(EXIT_FAILURE);
        std::_Exit(file.load() ? CHILD_TOOK : CHILD_REFUSED);
    }
    int iStatus = 0;
    waitpid(child, &iStatus, 0);
    return iStatus;
}

} // namespace

TEST(DamagedFiles, DataSetFilesThatAreDamagedAreRefusedOrHarmless)
{
    for (const DataFile& file : DATA_FILES) {
        SCOPED_TRACE(file.pszKind);
        const std::optional<Bytes> good = FILE_ReadAll(file.pszPath);
        ASSERT_TRUE(good && good->size() > 3);
        ASSERT_EQ(LoadInChild(file, *good), CHILD_TOOK << 8);
        const std::size_t aFlips[] = {0, good->size() / 3, good->size() / 2, good->size() - 1};
        for (int iDamage = 0; iDamage < OTHER_VERSION; ++iDamage) {
            const auto damage = static_cast<Damage>(iDamage);
            for (const std::size_t iFlip : aFlips) {
                SCOPED_TRACE(std::string(DAMAGE_NAMES[damage]) + " at " + std::to_string(iFlip));
                const int iStatus = LoadInChild(file, Damaged({}, *good, damage, iFlip));
                ASSERT_TRUE(WIFEXITED(iStatus)) << "ended by signal " << WTERMSIG(iStatus);
                EXPECT_EQ(WEXITSTATUS(iStatus), file.refused & (1u << damage) ? CHILD_REFUSED : WEXITSTATUS(iStatus));
                EXPECT_NE(WEXITSTATUS(iStatus), EXIT_FAILURE);
                if (damage != BIT_FLIPPED)
                    break;
            }
        }
    }
}
