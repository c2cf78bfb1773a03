// Every kind of file that the user's folder holds, damaged as disks and people damage them, through its real loader.
#include "app/SaveGame.h"
#include "base/File.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/Prefs.h"
#include "league/RecordIO.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "platform/Registry.h"
#include "presentation/GfxOptions.h"
#include "presentation/camera/Camera.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/ReplayFile.h"
#include "presentation/world/Stadium.h"

#include <gtest/gtest.h>

#include <cstring>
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
     .load =
         [] {
             Camera_LoadCustomFile();
             return true;
         },
     .state = [] { return Image(g_camera.aCustom); },
     .change = [] { g_camera.aCustom[0].bEnabled = !g_camera.aCustom[0].bEnabled; },
     .refused = Refuses({TRUNCATED, EMPTIED}),
     .leaves = LEAVES_DEFAULTS},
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
     .otherVersion = [](const Bytes& good) { return WithOtherVersionText(good, 0); }},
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
