/*
 * Copies the whole state of a play in progress out of the game's globals as raw bytes, and puts it
 * back later in this process or another. Take and Restore move the state between the globals and a
 * snapshot, while Write and Read move a snapshot to and from a byte stream. They match the modules
 * by position alone, through one shared list. Pointers to players cannot travel as addresses, so
 * they go separately as places in the teams of g_pGame, which must hold the same players in the
 * same order when the snapshot is restored.
 */
#include "game/PlaySnapshot.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Random.h"
#include "base/Tuning.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/fielders/Defense.h"
#include "field/fielders/FielderAI.h"
#include "field/fielders/HumanFielding.h"
#include "field/officials/Coach.h"
#include "field/officials/StagedScenes.h"
#include "field/officials/Umpire.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "game/Batter.h"
#include "game/BoxScoreKeeping.h"
#include "game/Controls.h"
#include "game/EventLog.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/Highlights.h"
#include "game/History.h"
#include "game/Manager.h"
#include "game/ManagerOrders.h"
#include "game/PitchBat.h"
#include "game/Pitcher.h"
#include "game/ScoreBook.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int32_t NOBODY = -1;

/// In the order of UseModules.
constexpr const char* MODULE_NAMES[] = {"random",
                                        "g_aTuning",
                                        "g_iStadium",
                                        "g_stadium",
                                        "g_time",
                                        "g_clock",
                                        "g_flow",
                                        "Game_PreAtBatPending",
                                        "Game_HalfInningStartPending",
                                        "g_controls",
                                        "g_manageOnly",
                                        "g_manager",
                                        "g_pitch",
                                        "g_pitcher",
                                        "g_batter",
                                        "g_history",
                                        "g_eventLog",
                                        "g_scoring",
                                        "g_boxScore",
                                        "g_ball",
                                        "g_actors",
                                        "g_runners",
                                        "g_fielders",
                                        "g_defense",
                                        "g_humanFielding",
                                        "g_umpires",
                                        "g_coaches",
                                        "g_argument"};

// The spans refer to the states themselves, so writing through one changes the live game. They are
// valid only as long as the objects passed in, which matters for a caller's local RandomSnapshot.
template <class... States>
std::vector<std::span<std::uint8_t>> MemoryOf(States&... states)
{
    // Copying bytes in and out is only defined for such types. The check lets raw pointers
    // through, which is why those to players need a list of their own.
    static_assert((std::is_trivially_copyable_v<States> && ...));
    return {std::span(reinterpret_cast<std::uint8_t*>(&states), sizeof(states))...};
}

/// A module whose state affects play belongs in this list, and any pointer in it in ListPlayerPointers.
template <class Use>
auto UseModules(RandomSnapshot& random, Use use)
{
    // This order is also the order of the stored bytes: moving an entry changes what a written
    // snapshot means.
    return use(random, g_aTuning, g_iStadium, g_stadium, g_time, g_clock, g_flow, Game_PreAtBatPending,
               Game_HalfInningStartPending, g_controls, g_manageOnly, g_manager, g_pitch, g_pitcher, g_batter,
               g_history, g_eventLog, g_scoring, g_boxScore, g_ball, g_actors, g_runners, g_fielders, g_defense,
               g_humanFielding, g_umpires, g_coaches, g_argument);
}

auto ListModules(RandomSnapshot& random)
{
    return UseModules(random, [](auto&... states) {
        // A module added without a name stops the build, but a name in the wrong position does
        // not.
        static_assert(sizeof...(states) == std::size(MODULE_NAMES));
        return MemoryOf(states...);
    });
}

/// The gaps between members hold whatever a copy brought along, which differs from one process to the next; zeroed,
/// the same play gives the same bytes on both machines and in every save.
void ClearPadding(RandomSnapshot& random)
{
#if __has_builtin(__builtin_clear_padding)
    UseModules(random, [](auto&... states) { (__builtin_clear_padding(&states), ...); });
#elif defined(__clang_analyzer__)
    (void)random; // the analyser's older front end lacks the builtin; the compiler we build with has it
#else
#error "Saves and network checks need a compiler that clears padding."
#endif
}

// Gives the address of each pointer, so that callers can both read and replace it. The order must
// be the same on each call, since the places are stored without names.
std::vector<const PlayerRecord**> ListPlayerPointers()
{
    std::vector<const PlayerRecord**> pointers;
    // The members may point to const or non-const players; the cast brings both to one type.
    const auto add = [&](auto*&... pPlayers) {
        (pointers.push_back(const_cast<const PlayerRecord**>(&pPlayers)), ...);
    };
    add(g_scoring.pPitcherOfRecord, g_scoring.pTrailingPitcher, g_scoring.pWinningPitcher, g_scoring.pLosingPitcher,
        g_scoring.pSavingPitcher);
    for (PlayRunner& runner : g_scoring.play.aRunners)
        add(runner.pPlayer, runner.pPitcher);
    for (ActorRecord& actor : g_actors.aRecords)
        add(actor.pPlayer, actor.keys.pPlayer);
    return pointers;
}

const PlayerRecord* PlayerAt(std::int32_t iPlace)
{
    return iPlace == NOBODY ? nullptr : &g_pGame->aTeams[iPlace / MAX_GAME_PLAYERS].aPlayers[iPlace % MAX_GAME_PLAYERS];
}

// The inverse of PlayerAt: the players of side 1 follow all those of side 0, so
// aTeams[1].aPlayers[3] is at MAX_GAME_PLAYERS + 3. Null matches no place and gives NOBODY, as
// does a player outside both teams.
std::int32_t PlaceOf(const PlayerRecord* pPlayer)
{
    for (std::int32_t iPlace = 0; iPlace < NUM_SIDES * MAX_GAME_PLAYERS; ++iPlace)
        if (PlayerAt(iPlace) == pPlayer)
            return iPlace;
    return NOBODY;
}

} // namespace

PlaySnapshot PlaySnapshot::Take()
{
    PlaySnapshot snapshot;
    const auto pointers = ListPlayerPointers();
    std::vector<const PlayerRecord*> pointed;
    // The pointers are null while the modules are copied, so that no address, which differs
    // between processes, gets into the bytes. Each place must be found before its pointer is
    // cleared.
    for (const PlayerRecord** ppPlayer : pointers) {
        snapshot.players.push_back(PlaceOf(*ppPlayer));
        pointed.push_back(std::exchange(*ppPlayer, nullptr));
    }
    RandomSnapshot random = RANDOM_Save(RANDOM_PLAY);
    ClearPadding(random);
    for (const auto memory : ListModules(random))
        snapshot.modules.emplace_back(memory.begin(), memory.end());
    // The game goes on after a snapshot, so it gets its pointers back.
    for (std::size_t i = 0; i < pointers.size(); ++i)
        *pointers[i] = pointed[i];
    return snapshot;
}

std::span<const char* const> PlaySnapshot::ModuleNames()
{
    return MODULE_NAMES;
}

// Needs a snapshot filled by Take or by a Read that succeeded, as the sizes are not checked here.
void PlaySnapshot::Restore() const
{
    RandomSnapshot random{};
    auto stored = modules.begin();
    for (const auto memory : ListModules(random))
        std::ranges::copy(*stored++, memory.begin());
    // This has to follow the copying, which leaves null in every one of these pointers.
    auto place = players.begin();
    for (const PlayerRecord** ppPlayer : ListPlayerPointers())
        *ppPlayer = PlayerAt(*place++);
    // The copying only filled the local; this hands the state to the play's random stream.
    RANDOM_Restore(RANDOM_PLAY, random);

    // The broadcast starts afresh, and the earlier plays' replays are gone.
    g_flow.iStartPhase = GAME_START_FIRST_FRAME;
    Register_Reset();
}

void PlaySnapshot::Write(ByteWriter& out) const
{
    for (const Bytes& state : modules) {
        out.U32(static_cast<std::uint32_t>(state.size()));
        out.Append(state);
    }
    for (const std::int32_t iPlace : players)
        out.I32(iPlace);
}

bool PlaySnapshot::Read(ByteReader& in)
{
    // Serves only to give the list its first entry's size; reading changes the snapshot and leaves
    // the game alone.
    RandomSnapshot random{};
    modules.clear();
    for (const auto memory : ListModules(random)) {
        // A state of another size comes from a different layout, and Restore would copy it past
        // the end of its module or leave part of it unset.
        in.Require(in.U32() == memory.size());
        const ByteSpan state = in.Take(memory.size());
        modules.emplace_back(state.begin(), state.end());
    }
    players = in.ReadVector<std::int32_t>(ListPlayerPointers().size());
    // PlayerAt indexes the teams without a check, so each place must be NOBODY or lie within the
    // two sides.
    return in.Require(std::ranges::all_of(
        players, [](std::int32_t iPlace) { return iPlace >= NOBODY && iPlace < NUM_SIDES * MAX_GAME_PLAYERS; }));
}
