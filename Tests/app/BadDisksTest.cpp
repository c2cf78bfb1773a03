// Saves on a folder that refuses writes, on a full one, and in a process killed in the middle of the save: each says
// it failed, and the save before it still loads.
#include "app/Exports.h"
#include "app/SaveGame.h"
#include "app/ShellFiles.h"
#include "base/File.h"
#include "league/Prefs.h"
#include "platform/Registry.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Dialog.h"
#include "presentation/GfxOptions.h"
#include "presentation/camera/Camera.h"
#include "presentation/replay/ReplayFile.h"

#include "support/UserFiles.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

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
         return FILE_ReadAll("\\CustCamera.bin", SIZE_MAX) == Image(g_camera.aCustom);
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
     [] { return FILE_ReadAll(EXPORT_FILE, SIZE_MAX).has_value(); }, [] { ++iPort; },
     "Error trying to save this file."},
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

/// The file dialogs ask the user again afterwards, as they would in a new run.
class BadDisks : public testing::Test {
protected:
    void TearDown() override { Desktop_SetFileAnswerer(nullptr); }
};

} // namespace

TEST_F(BadDisks, EverySaveSaysItFailedAndTheOneBeforeStillLoads)
{
    StartAGame();
    Desktop_SetFileAnswerer([](const FileQuestion&) { return FILE_GetWritablePath(SEASON_MARKER); });
    for (const SaveCase& save : SAVE_CASES) {
        SCOPED_TRACE(save.pszKind);
        ASSERT_TRUE(save.save());
        const std::string path = save.path();
        const Bytes earlier = *FILE_ReadAll(path, SIZE_MAX);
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
            EXPECT_EQ(FILE_ReadAll(path, SIZE_MAX), earlier);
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

TEST_F(BadDisks, ASaveKilledAtAnyMomentLeavesOneThatLoads)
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
