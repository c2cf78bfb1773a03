// Plays a whole game between two processes over the network on this machine, each with a person's side played by
// scripted pads, and compares a hash of the state of play after every frame that both ran.
//
// The host starts the guest as a second copy of this program, in a home of its own; the guest writes its hashes and
// box score into that home and the host compares them with its own. With --season the host makes a season first and
// sends it, and the game is one of its schedule: the guest plays from the copy it received and hands back what it
// made of it, and the host records the result.

#include "net/Net.h"
#include "app/input/Input.h"
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/File.h"
#include "base/Random.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "game/Manager.h"
#include "game/PlaySnapshot.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "league/Schedule.h"
#include "league/SeasonRecord.h"
#include "league/SeasonResults.h"
#include "league/SeasonSlot.h"
#include "league/Stats.h"
#include "net/GameNetwork.h"
#include "net/NetDispatch.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "net/SeasonTransfer.h"
#include "presentation/camera/Director.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/MenuPage.h"
#include "presentation/menus/PausePages.h"
#include "shell/controls/PlayerListRow.h"
#include "shell/lineups/LineupModel.h"
#include "shell/lineups/Substitutions.h"
#include "shell/season/BoxScore.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

namespace {

constexpr int JOIN_TIMEOUT_MS = 10000;
constexpr double LONGEST_GAME_SECONDS = 900;
/// With --loss each machine's sends are lost now and then, held back 90 to 210 ms so that they overtake each
/// other, and some arrive twice.
constexpr NetTestSettings LOSSY_LINK = {
    .bBurstLoss = true, .iLossPercent = 10, .iLatencyMs = 90, .iJitterMs = 120, .iDuplicatePercent = 10};
constexpr std::uint64_t HASH_PRIME = 1099511628211ull;

/// The whole state's hash, and one of each part of it, so that a mismatch can tell where the two machines parted.
struct FrameHash {
    int iEpoch, iFrame;
    std::uint64_t uHash;
    std::vector<std::uint64_t> parts; ///< The snapshot's modules, then the situation, then stream 0.
};

std::minstd_rand padScript;
std::uint32_t uScriptedKeys = 0;

/// With --pause the host's player pauses now and then, manages his side from the pause menu in turn, and goes back
/// to the game after a while.
constexpr int PAUSE_EVERY_FRAMES = 2500;
constexpr int PAUSE_MENU_STEPS = 60;

enum PauseErrand {
    ERRAND_NONE,
    ERRAND_SUBSTITUTION, ///< A bench player bats in the place of one in the order.
    ERRAND_PITCHING_CHANGE,
    ERRAND_MOUND_VISIT,
    ERRAND_COUNT,
};

struct Managed {
    int nSubstitutions = 0, nPitchingChanges = 0, nMoundVisits = 0;
    int nForcedChanges = 0; ///< Replacements for men who had to leave, made on the screens the game opened.
};

std::uint32_t ScriptedPad(int iDevice)
{
    return iDevice == KEYBOARD_DEVICE ? uScriptedKeys : 0u;
}

/// Now and then a button or a direction, held for a few frames: enough to swing, throw and pause.
void StepScript()
{
    static int nHeld = 0;
    if (nHeld > 0) {
        --nHeld;
        return;
    }
    uScriptedKeys = 0;
    if (padScript() % 40 == 0) {
        constexpr std::uint32_t BUTTONS[] = {PAD_BUTTON_1, PAD_BUTTON_2, PAD_BUTTON_3, PAD_BUTTON_4,
                                             PAD_UP,       PAD_DOWN,     PAD_LEFT,     PAD_RIGHT};
        uScriptedKeys = BUTTONS[padScript() % std::size(BUTTONS)];
        nHeld = static_cast<int>(padScript() % 6);
    }
}

// The bytes are this thread's own copy, and the race checker's look at each of them would make a frame many times
// slower to hash than to play.
__attribute__((no_sanitize("thread"))) std::uint64_t Fold(std::uint64_t uHash, ByteSpan bytes)
{
    for (const std::uint8_t byte : bytes)
        uHash = (uHash ^ byte) * HASH_PRIME;
    return uHash;
}

template <class T>
std::uint64_t FoldValue(std::uint64_t uHash, const T& value)
{
    return Fold(uHash, {reinterpret_cast<const std::uint8_t*>(&value), sizeof(T)});
}

/// The time module counts only for what play reads of it: how much of the system's clock went elsewhere is each
/// machine's own.
bool IsTimeModule(std::size_t iModule)
{
    return iModule < PlaySnapshot::ModuleNames().size() &&
           std::string_view(PlaySnapshot::ModuleNames()[iModule]) == "g_time";
}

/// What play stands on: the play modules, the score and the situation, and stream 0.
FrameHash HashPlay()
{
    FrameHash frame{.iEpoch = g_netStep.iEpoch, .iFrame = g_netStep.iFrame, .uHash = EVENT_HASH_START};
    const PlaySnapshot snapshot = PlaySnapshot::Take();
    const std::vector<Bytes>& modules = snapshot.Modules();
    for (std::size_t iModule = 0; iModule < modules.size(); ++iModule)
        frame.parts.push_back(IsTimeModule(iModule) ? 0 : Fold(EVENT_HASH_START, modules[iModule]));

    const GameRecord& game = *g_pGame;
    std::uint64_t uSituation = EVENT_HASH_START;
    for (const int iValue : {game.state.iState, game.state.iSubstate, game.iSideAtBat, game.iInning, game.iOuts,
                             game.iBalls, game.iStrikes, game.aiRuns[0], game.aiRuns[1], game.nRunners, g_time.iStepMs,
                             static_cast<int>(g_time.bStopped)})
        uSituation = FoldValue(uSituation, iValue);
    uSituation = FoldValue(uSituation, g_time.fNow);
    for (const TeamBlock& team : game.aTeams) {
        uSituation = FoldValue(uSituation, team.pPitcher ? team.pPitcher->id : -1);
        for (const LineupSlot& slot : team.aLineup)
            uSituation = FoldValue(FoldValue(uSituation, slot.pPlayer ? slot.pPlayer->id : -1), slot.iPosition);
    }
    frame.parts.push_back(uSituation);
    frame.parts.push_back(FoldValue(EVENT_HASH_START, RANDOM_GetState(RANDOM_PLAY)));
    for (const std::uint64_t uPart : frame.parts)
        frame.uHash = FoldValue(frame.uHash, uPart);
    return frame;
}

/// Names the parts of the state in which two frames differ.
std::string DifferingParts(const FrameHash& a, const FrameHash& b)
{
    const auto names = PlaySnapshot::ModuleNames();
    std::string differing;
    for (std::size_t i = 0; i < std::min(a.parts.size(), b.parts.size()); ++i) {
        if (a.parts[i] == b.parts[i])
            continue;
        differing += differing.empty() ? "" : ", ";
        differing += i < names.size() ? names[i] : i == names.size() ? "situation" : "stream 0";
    }
    return differing.empty() ? "none" : differing;
}

/// The local side is played here from pad 0, the other from the other machine on pad 1.
void SetUpSides(bool bHost)
{
    const int iLocal = bHost ? SIDE_HOME : SIDE_VISITORS;
    for (int iSide = 0; iSide < NUM_SIDES; ++iSide) {
        TeamBlock& team = g_pGame->aTeams[iSide];
        team.iManagedBy = MANAGED_BY_HUMAN;
        team.bRemoteSide = iSide != iLocal;
        team.iPad = iSide == iLocal ? 0 : 1;
        team.iController = iSide == iLocal ? KEYBOARD_DEVICE : NO_CONTROLLER;
        team.bAssistBatting = team.bAssistPitching = team.bAssistBaseRunning = 1;
        team.bAssistFielding = team.bAssistThrowing = 1;
        // The host's player makes his own changes; the guest's side is managed by the computer.
        team.bAssistSubstitution = iSide == SIDE_HOME ? 0 : 1;
    }
    g_pGame->nHumanSides = NUM_SIDES;
    g_pGame->bNetwork = true;
    g_pGame->bMaster = bHost;
    g_pGame->settings.bMoundVisits = 1;
}

std::vector<CPlayerListRow> OrderRows(const TeamBlock& team)
{
    std::vector<CPlayerListRow> rows;
    for (const LineupSlot& slot : team.aLineup) {
        CPlayerListRow row = slot.pPlayer ? CPlayerListRow(slot.pPlayer) : CPlayerListRow::Empty();
        row.SetPosition(slot.iPosition);
        rows.push_back(row);
    }
    return rows;
}

/// As on the lineup screen: a bench player dropped on a batter away from the plate takes his place, and the man he
/// replaces is done for the day.
bool Substitute(int iSide)
{
    TeamBlock& team = g_pGame->aTeams[iSide];
    const std::vector<PlayerRecord*> bench = Shell_CollectBenchPlayers(iSide, PLAYER_KIND_BATTER);
    std::vector<CPlayerListRow> rows = OrderRows(team);
    const int iSlot = (team.iBatter + LINEUP_SIZE / 2) % LINEUP_SIZE;
    if (bench.empty() || rows[iSlot].GetId() == NO_PLAYER || rows[iSlot].GetPosition() == POSITION_PITCHER)
        return false;
    CPlayerListRow newcomer(bench.front());
    newcomer.SetPosition(rows[iSlot].GetPosition());
    Shell_MarkPlayerDone(rows[iSlot].GetId());
    rows[iSlot] = newcomer;
    Shell_ReadPitcherSlot(rows, iSide);
    Shell_MatchOrderList(rows, iSide);
    return true;
}

/// As on the bullpen screen opened from the lineups, while the side is in the field: a fresh arm goes to the mound,
/// the rotation stays.
bool ChangePitcher(int iSide)
{
    TeamBlock& team = g_pGame->aTeams[iSide];
    if (g_pGame->iSideAtBat == iSide)
        return false;
    const std::vector<PlayerRecord*> arms = Shell_CollectBenchPlayers(iSide, PLAYER_KIND_PITCHER);
    if (arms.empty())
        return false;
    const std::vector<CPlayerListRow> mound = {CPlayerListRow(arms.back())};
    std::vector<CPlayerListRow> rotation;
    for (int i = ROTATION_SIZE - 1; i >= 1; --i)
        if (PlayerRecord* pStarter = Team_FindPlayer(&team, team.aRotation[i]))
            rotation.emplace_back(pStarter);
    return Shell_CommitBullpen(iSide, {.mound = mound, .rotation = rotation}, Shell_FindPitcherSlotBatter(iSide));
}

bool ChooseFromPausePage(std::string_view text)
{
    const MenuPage page = Menu_GetPage();
    for (const MenuItem& item : page.items) {
        if (item.text == text && item.bAvailable) {
            item.select();
            return true;
        }
    }
    return false;
}

/// The host's player, in the pause menu, does one of his errands and goes back to the game. The screens' changes
/// reach the other machine as when the game resumes after a front-end screen.
void RunErrand(int iErrand, Managed& managed)
{
    const int iSide = SIDE_HOME;
    switch (iErrand) {
    case ERRAND_SUBSTITUTION:
        if (Substitute(iSide)) {
            ++managed.nSubstitutions;
            Net_SendDefensiveAlignment();
        }
        break;
    case ERRAND_PITCHING_CHANGE:
        if (ChangePitcher(iSide)) {
            ++managed.nPitchingChanges;
            Net_SendDefensiveAlignment();
        }
        break;
    case ERRAND_MOUND_VISIT:
        if (ChooseFromPausePage("Mound Visit")) {
            ++managed.nMoundVisits;
            return;
        }
        break;
    default: break;
    }
    Menu_ReturnToGame();
}

/// With --forced both machines throw out the home side's pitcher and shortstop in the same frame, as it comes to bat
/// in the first inning: the host's player names the shortstop's successor after the next play, and a pitcher when
/// his side takes the field.
void ThrowOutTwoOfTheHomeSide(bool& bDone)
{
    const GameRecord& game = *g_pGame;
    if (bDone || !g_netStep.bRan || game.state.iState != ATBAT_SPECIAL ||
        game.state.iSubstate != SPECIAL_POST_HALF_INNING || game.iSideAtBat != SIDE_HOME)
        return;
    bDone = true;
    // As after an argument: the computer's stand-in goes into the books at once.
    Game_SaveLineupSnapshot(g_pGame);
    TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
    Manager_EjectPlayer(g_pGame, SIDE_HOME, home.pPitcher);
    for (const LineupSlot& slot : home.aLineup)
        if (slot.iPosition == POSITION_SHORTSTOP)
            Manager_EjectPlayer(g_pGame, SIDE_HOME, slot.pPlayer);
    Game_ApplySubstitutions(g_pGame);
}

/// The screen that the game opened for the host's player, as he would use it: a fresh arm for the mound, or the
/// computer's stand-in kept. Its changes reach the other machine as when the game comes back from a screen.
void MakeForcedChange(Managed& managed)
{
    const int iScreen = g_pGame->iPendingScreen;
    if (!Menu_IsGamePaused() || (iScreen != IN_GAME_SCREEN_BULLPEN && iScreen != IN_GAME_SCREEN_FORCED_LINEUP))
        return;
    ++managed.nForcedChanges;
    if (iScreen == IN_GAME_SCREEN_BULLPEN)
        ChangePitcher(g_pGame->iBullpenSide);
    Net_SendDefensiveAlignment();
    if (iScreen == IN_GAME_SCREEN_BULLPEN)
        Menu_ReturnFromBullpen();
    else
        Menu_ReturnFromLineups();
    Camera_ResetBattingView();
}

bool Connect(bool bHost, const NetTestSettings& test, int iPort)
{
    CNetSession& session = *g_pNetSession;
    Net_SetApplicationGuid(NET_APPLICATION_GUID);
    Net_LoadSettings(test);
    session.settings.port = static_cast<std::uint16_t>(iPort);
    if (bHost)
        return session.HostSession("bench", "Host");
    return session.JoinSession("127.0.0.1", "Guest", JOIN_TIMEOUT_MS);
}

/// Until the other machine is there and the host's stream 0 has come.
bool AwaitPartner(bool bHost)
{
    CNetSession& session = *g_pNetSession;
    session.bNetworkGameActive = true;
    const double until = Bench_Seconds() + JOIN_TIMEOUT_MS / 1000.0;
    while (Bench_Seconds() < until) {
        Net_Pump();
        if (session.nPlayers == 2 && (bHost || RANDOM_GetMode() == RANDOM_MODE_CONGRUENTIAL))
            return true;
        Net_WaitForDelivered(session.transport, 5);
    }
    return false;
}

struct Played {
    std::vector<FrameHash> hashes;
    bool bFinished = false;
    int nFrames = 0;
    double lostSeconds = -1;   ///< From the guest's death to the end of the host's game.
    int nMostPacketsInUse = 0; ///< Of the transport's pool, at the worst moment.
    int nPauses = 0;
    Managed managed;
    double heldSeconds = -1; ///< From the first frame in a pause the guest never ends to the end of the host's game.
};

/// Kills the guest after so many frames of play, to see the host notice.
struct Killing {
    pid_t guest = -1;
    int nAfterFrames = 0;
    double killedAt = 0;
};

Played PlayGame(const BenchOptions& options, bool bHost, Killing& killing)
{
    Played played;
    ComputerGame chosen = Game_PickComputerGame(static_cast<std::uint32_t>(options.Number("--seed", 1)), 0);
    chosen.settings.iInnings = options.Number("--innings", chosen.settings.iInnings);
    if (options.Has("--season")) {
        // The season's game, as the transfer left it on both machines.
        chosen.iHomeTeam = g_pGame->aTeams[SIDE_HOME].iTeam;
        chosen.iVisitingTeam = g_pGame->aTeams[SIDE_VISITORS].iTeam;
        chosen.iRotationTurn = g_season.aTeams[chosen.iHomeTeam].iRotationTurn;
    }
    // Both copies build the match from the same stream 0, which the host has handed over.
    const std::uint32_t uStream = RANDOM_GetState(RANDOM_PLAY);
    if (!Game_BuildComputerMatch(chosen))
        return played;
    RANDOM_SetMode(RANDOM_MODE_CONGRUENTIAL);
    RANDOM_SetState(RANDOM_PLAY, uStream);
    if (!Net_CheckStreamsAgree())
        return played;
    SetUpSides(bHost);
    Input_SetDeviceReader(ScriptedPad);
    Input_AttachDevicesToPads();
    Menu_CreatePausePanel();
    g_pNetSession->bGuaranteed = false;
    if (!Game_InitMatch(false))
        return played;
    Net_SendReadySignal();

    const double until = Bench_Seconds() + LONGEST_GAME_SECONDS;
    const bool bPauses = bHost && options.Has("--pause");
    // A slow machine: each pass of its loop takes this much longer, and each frame that reaches a barrier, where a
    // real one would change its scene, this much more.
    const auto slowness = std::chrono::milliseconds(options.Number("--slow", 0));
    const auto barrierLag = std::chrono::milliseconds(options.Number("--lag-at-barriers", 0));
    bool bThrownOut = !options.Has("--forced");
    // With --hold-pause the guest's player leaves the window after so many frames, for good: its program stops both
    // machines the first time it may and never lets them go on.
    const int nHoldPauseAfter = options.Has("--hold-pause") ? options.Number("--hold-pause", 0) : -1;
    double heldSince = 0;
    int nPauseMenuSteps = 0;
    while (!g_flow.bFinished && Bench_Seconds() < until) {
        Net_Pump();
        StepScript();
        if (bPauses && played.nFrames % PAUSE_EVERY_FRAMES == PAUSE_EVERY_FRAMES - 1)
            uScriptedKeys = PAD_PAUSE;
        if (bPauses && Menu_IsGamePaused() && Menu_IsOpen() && ++nPauseMenuSteps >= PAUSE_MENU_STEPS) {
            nPauseMenuSteps = 0;
            RunErrand(played.nPauses++ % ERRAND_COUNT, played.managed);
        }
        if (bHost)
            MakeForcedChange(played.managed);
        Game_Frame();
        Net_FlushBundle(0);
        if (slowness.count() > 0)
            std::this_thread::sleep_for(slowness);
        if (barrierLag.count() > 0 && g_netStep.bRan && g_pGame->state.iNextState == ATBAT_SYNCH &&
            g_pGame->state.iState != ATBAT_SYNCH)
            std::this_thread::sleep_for(barrierLag);
        played.nMostPacketsInUse =
            std::max(played.nMostPacketsInUse, NET_POOL_PACKETS - Net_FreePackets(g_pNetSession->transport));
        ThrowOutTwoOfTheHomeSide(bThrownOut);
        if (nHoldPauseAfter >= 0 && played.nFrames >= nHoldPauseAfter)
            Net_OnFocusChanged(false);
        if (heldSince == 0 && g_pGame->state.iState == ATBAT_NETWORK_PAUSE)
            heldSince = Bench_Seconds();
        if (killing.guest > 0 && killing.killedAt == 0 && played.nFrames >= killing.nAfterFrames) {
            kill(killing.guest, SIGKILL);
            killing.killedAt = Bench_Seconds();
        }
        if (g_netStep.bRan && g_pGame->bLockStepRunning && g_pGame->state.iState != ATBAT_SYNCH) {
            played.hashes.push_back(HashPlay());
            ++played.nFrames;
        } else {
            Net_WaitForDelivered(g_pNetSession->transport, 1);
        }
    }
    played.bFinished = g_flow.bFinished && g_flow.bGameOver;
    if (killing.killedAt > 0 && g_flow.bFinished)
        played.lostSeconds = Bench_Seconds() - killing.killedAt;
    if (heldSince > 0 && g_flow.bFinished)
        played.heldSeconds = Bench_Seconds() - heldSince;
    Input_SetDeviceReader(nullptr);
    return played;
}

/// What the season road does before and after the game: which game, and what the transfer carried.
struct SeasonRoad {
    int iDay = -1, iSlot = -1;
    int nChunks = 0;
    int nStatsImages = 0;
    double transferSeconds = 0;
};

/// The host's season: the default clubs with a fresh schedule; its game is the first of the seed's home club.
bool MakeSeason(const BenchOptions& options, SeasonRoad& road)
{
    if (!Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER))
        return Bench_Fail("The default rosters could not be loaded: " + Season_GetSlotError());
    g_pGame->bSeasonGame = true;
    g_pGame->bPlayoffGame = false;
    if (!Schedule_Generate(&g_season, INTERLEAGUE_EVEN, true, true))
        return Bench_Fail("No schedule could be made.");
    const int iClub = static_cast<int>(options.Number("--seed", 1)) % g_season.num_teams;
    for (int iDay = 0; iDay < SCHEDULE_DAYS && road.iDay < 0; ++iDay) {
        for (int iSlot = 0; iSlot < GAMES_PER_DAY; ++iSlot) {
            const ScheduleGame& game = g_season.aSchedule[iDay][iSlot];
            if (game.IsScheduled() && (game.iHomeTeam == iClub || game.iVisitingTeam == iClub)) {
                road = {.iDay = iDay, .iSlot = iSlot};
                break;
            }
        }
    }
    if (road.iDay < 0)
        return Bench_Fail("The schedule has no game of that club.");
    const ScheduleGame& game = g_season.aSchedule[road.iDay][road.iSlot];
    g_season.cur_day = road.iDay;
    g_season.cur_game = road.iSlot;
    g_pGame->aTeams[SIDE_HOME].iTeam = game.iHomeTeam;
    g_pGame->aTeams[SIDE_VISITORS].iTeam = game.iVisitingTeam;
    return true;
}

/// The season's books of the match: both clubs' records, and the statistics of the clubs and of their players.
std::uint64_t HashMatchBooks(const int (&aiTeams)[NUM_SIDES])
{
    std::uint64_t uHash = EVENT_HASH_START;
    for (const int iTeam : aiTeams)
        uHash = FoldValue(FoldValue(uHash, g_season.aTeams[iTeam].nWins), g_season.aTeams[iTeam].nLosses);
    // The lines of the game under way are the game's own, kept apart under their own year.
    const auto foldLines = [&uHash](int iKey, const StatsTree& tree) {
        const auto node = tree.nodes.find(iKey);
        if (node == tree.nodes.end())
            return;
        uHash = FoldValue(uHash, iKey);
        const auto foldKept = [&uHash](const auto& lines) {
            for (const auto& line : lines)
                if (line.key.iYear != YEAR_GAME)
                    uHash = FoldValue(uHash, line);
        };
        foldKept(node->second.batting);
        foldKept(node->second.pitching);
        foldKept(node->second.fielding);
    };
    for (const int iTeam : aiTeams) {
        foldLines(iTeam, g_season.teamStats);
        for (const PlayerRecord* pPlayer : g_season.aTeams[iTeam].apRoster)
            if (pPlayer)
                foldLines(Player_GetId(pPlayer), g_season.playerStats);
    }
    return uHash;
}

/// Of what a season image carries, all but this machine's own settings, and the books. Equal on both machines when
/// the transfer carried everything.
std::uint64_t HashMatchSeason()
{
    constexpr std::size_t OPTIONS_START = 20, OPTIONS_END = 260;
    const Bytes image = Net_MakeSeasonImage(g_season, *g_pGame);
    const int aiTeams[NUM_SIDES] = {g_pGame->aTeams[SIDE_HOME].iTeam, g_pGame->aTeams[SIDE_VISITORS].iTeam};
    const std::uint64_t uHash = Fold(HashMatchBooks(aiTeams), ByteSpan(image).first(OPTIONS_START));
    return Fold(uHash, ByteSpan(image).subspan(OPTIONS_END));
}

/// Sends the image under way chunk by chunk, letting the link carry each and bring the acknowledgements back.
int SendChunks()
{
    int nChunks = 0;
    for (bool bDone = false; !bDone; ++nChunks) {
        int nBytes = 0;
        bDone = Net_SendNextChunk(nBytes);
        Net_Pump();
        g_pNetSession->link.WaitForEvent(1);
    }
    return nChunks;
}

/// The host's go-ahead, the season image, the statistics images and the closing set-up message, as the transfer
/// windows send them but without waiting for their ticks.
bool SendSeason(SeasonRoad& road)
{
    const double start = Bench_Seconds();
    Net_SendSetupMessage(nullptr, 0, {});
    Net_PrepareSeasonSend(g_season, *g_pGame);
    Net_StartSeasonSend();
    road.nChunks = SendChunks();
    Net_FreeSeasonSend();
    for (StatsSendCursor cursor; cursor.iPhase != STATS_PHASE_DONE;) {
        if (Net_SendNextStatsImage(&cursor, g_season, *g_pGame).empty())
            continue;
        ++road.nStatsImages;
        road.nChunks += SendChunks();
    }
    Net_SendSetupMessage(nullptr, 0, {});
    Net_FlushBundle(-1);
    road.transferSeconds = Bench_Seconds() - start;
    return g_pNetSession->nPlayers == 2;
}

/// The guest starts to take the season on the host's go-ahead, as its game options screen does.
void ListenForSeason()
{
    g_pNetSession->notify = [](NetNotify kind, std::uint32_t, ByteSpan message) {
        if (kind == NET_NOTIFY_MESSAGE && NetMsg_CheckShape(message) && message[0] == NETMSG_SETUP)
            Net_BeginSeasonReceive();
    };
}

bool ReceiveSeason()
{
    const double until = Bench_Seconds() + JOIN_TIMEOUT_MS / 1000.0;
    while (Bench_Seconds() < until && !Net_GetSeasonReceive().bClosed && !Net_GetSeasonReceive().bPeerLeft) {
        Net_Pump();
        g_pNetSession->link.WaitForEvent(5);
    }
    Net_EndSeasonReceive();
    g_pGame->bSeasonGame = true;
    return Net_GetSeasonReceive().bClosed && Net_GetSeasonReceive().bSeasonTaken;
}

void WriteHashes(const std::filesystem::path& file, const std::vector<FrameHash>& hashes)
{
    std::ofstream out(file);
    for (const FrameHash& h : hashes) {
        out << h.iEpoch << ' ' << h.iFrame << ' ' << h.uHash;
        for (const std::uint64_t uPart : h.parts)
            out << ' ' << uPart;
        out << '\n';
    }
}

std::vector<FrameHash> ReadHashes(const std::filesystem::path& file)
{
    std::vector<FrameHash> hashes;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        FrameHash h{};
        if (!(words >> h.iEpoch >> h.iFrame >> h.uHash))
            break;
        for (std::uint64_t uPart = 0; words >> uPart;)
            h.parts.push_back(uPart);
        hashes.push_back(std::move(h));
    }
    return hashes;
}

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

pid_t StartGuest(const BenchOptions& options, const std::filesystem::path& home, int iPort)
{
    std::error_code error;
    std::filesystem::create_directories(home, error);
    std::vector<std::string> words = {
        "/proc/self/exe",     "net", "--role", "guest", "--seed", std::to_string(options.Number("--seed", 1)), "--port",
        std::to_string(iPort)};
    for (const char* pszSwitch : {"--loss", "--season", "--forced"})
        if (options.Has(pszSwitch))
            words.push_back(pszSwitch);
    if (options.Has("--guest-holds-pause"))
        words.insert(words.end(), {"--hold-pause", std::to_string(options.Number("--guest-holds-pause", 0))});
    if (options.Has("--innings"))
        words.insert(words.end(), {"--innings", std::to_string(options.Number("--innings", 9))});
    // The host's switches that make the guest a slow machine, and the guest's own.
    constexpr std::pair<const char*, const char*> GUEST_SLOWNESS[] = {
        {"--slow-guest", "--slow"}, {"--guest-lags-at-barriers", "--lag-at-barriers"}};
    for (const auto& [pszHost, pszGuest] : GUEST_SLOWNESS)
        if (options.Has(pszHost))
            words.insert(words.end(), {pszGuest, std::to_string(options.Number(pszHost, 0))});
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    setenv("VN2002_HOME", home.c_str(), 1);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

void ReportFirstDifference(const std::string& mine, const std::string& theirs)
{
    std::istringstream a(mine), b(theirs);
    for (std::string lineA, lineB;
         static_cast<bool>(std::getline(a, lineA)) | static_cast<bool>(std::getline(b, lineB));) {
        if (lineA != lineB) {
            Bench_Fail("the box scores differ:\n  host:  " + lineA + "\n  guest: " + lineB);
            return;
        }
    }
}

int CountMismatches(const std::vector<FrameHash>& mine, const std::vector<FrameHash>& theirs)
{
    int nMismatches = static_cast<int>(std::max(mine.size(), theirs.size()) - std::min(mine.size(), theirs.size()));
    for (std::size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i)
        nMismatches += mine[i].iEpoch != theirs[i].iEpoch || mine[i].iFrame != theirs[i].iFrame ||
                       mine[i].uHash != theirs[i].uHash;
    return nMismatches;
}

/// Where the two machines first parted: the frame, and the barrier epoch it belongs to.
void ReportFirstMismatch(const std::vector<FrameHash>& mine, const std::vector<FrameHash>& theirs)
{
    std::size_t i = 0;
    while (i < std::min(mine.size(), theirs.size()) && mine[i].iEpoch == theirs[i].iEpoch &&
           mine[i].iFrame == theirs[i].iFrame && mine[i].uHash == theirs[i].uHash)
        ++i;
    const auto at = [i](const std::vector<FrameHash>& hashes) {
        return i < hashes.size() ? std::to_string(hashes[i].iEpoch) + ":" + std::to_string(hashes[i].iFrame)
                                 : std::string("none");
    };
    const std::string parts =
        i < std::min(mine.size(), theirs.size()) ? ", in " + DifferingParts(mine[i], theirs[i]) : std::string();
    Bench_Fail("the hashes first differ at record " + std::to_string(i) + ", host " + at(mine) + ", guest " +
               at(theirs) + parts);
}

bool RunNet(const BenchOptions& options, Json& result)
{
    const bool bHost = options.Text("--role", "host") == "host";
    NetTestSettings test;
    if (options.Has("--loss"))
        test = LOSSY_LINK;
    // Two runs side by side, of this machine's other users too, each take ports of their own.
    const int iPort = options.Number("--port", 30000 + getpid() % 4000 * 2);
    const std::filesystem::path guestHome = FILE_GetWritablePath("guest");

    const bool bSeason = options.Has("--season");
    SeasonRoad road;
    if (bSeason && bHost && !MakeSeason(options, road))
        return false;
    if (bSeason && !bHost)
        ListenForSeason();
    // The host opens its session first, so that the guest finds it at once.
    const bool bConnected = bHost ? Connect(true, test, iPort) : Connect(false, test, iPort);
    const pid_t guest = bHost && bConnected ? StartGuest(options, guestHome, iPort) : -1;
    if (!bConnected || !AwaitPartner(bHost)) {
        if (guest > 0)
            kill(guest, SIGKILL), waitpid(guest, nullptr, 0);
        return Bench_Fail(bHost ? "The guest did not join." : "The host could not be joined.");
    }
    const std::uint64_t uSeasonHash = bSeason && bHost ? HashMatchSeason() : 0;
    const int aiTeams[NUM_SIDES] = {g_pGame->aTeams[SIDE_HOME].iTeam, g_pGame->aTeams[SIDE_VISITORS].iTeam};
    const std::uint64_t uBooksHash = bSeason && bHost ? HashMatchBooks(aiTeams) : 0;
    if (bSeason && bHost && !SendSeason(road)) {
        waitpid(guest, nullptr, 0);
        return Bench_Fail("The guest left during the season transfer.");
    }
    if (bSeason && !bHost && !ReceiveSeason())
        return Bench_Fail("The season did not arrive whole.");
    const std::uint64_t uGuestSeasonHash = bSeason && !bHost ? HashMatchSeason() : 0;
    const double start = Bench_Seconds();
    Killing killing{.guest = options.Has("--kill-guest") ? guest : -1,
                    .nAfterFrames = options.Number("--kill-guest", 0)};
    const Played played = PlayGame(options, bHost, killing);
    const std::string boxScore = ReadText(FILE_GetWritablePath("BoxScore.txt"));
    if (!bHost) {
        WriteHashes(FILE_GetWritablePath("hashes.txt"), played.hashes);
        if (bSeason) {
            // The guest's copy is never recorded into; its own season, here an empty one, comes back.
            Net_EndSession();
            std::ofstream(FILE_GetWritablePath("season.txt"))
                << uGuestSeasonHash << ' ' << (!Net_HoldsStubSeason() && g_season.num_teams == 0) << '\n';
        }
        g_pNetSession->Close();
        result.Number("frames", played.nFrames).Flag("finished", played.bFinished);
        return played.bFinished;
    }
    // A guest that holds the game in a pause waits for the host to leave.
    if (options.Has("--guest-holds-pause"))
        g_pNetSession->Close();
    int iStatus = 0;
    waitpid(guest, &iStatus, 0);
    g_pNetSession->Close();
    ScheduleGame* pEntry = bSeason ? &g_season.aSchedule[road.iDay][road.iSlot] : nullptr;
    if (pEntry && played.bFinished)
        Season_RecordGameResult(g_pGame, &g_season, pEntry, false);
    bool bSeasonRoadWorked = !bSeason;
    if (bSeason && killing.guest < 0) {
        std::uint64_t uGuestHash = 0;
        bool bGuestRestored = false;
        std::ifstream(guestHome / "season.txt") >> uGuestHash >> bGuestRestored;
        result.Number("season_chunks", road.nChunks)
            .Number("stats_images", road.nStatsImages)
            .Number("transfer_seconds", road.transferSeconds)
            .Flag("seasons_equal", uGuestHash == uSeasonHash)
            .Flag("guest_season_restored", bGuestRestored)
            .Flag("result_recorded", pEntry->IsPlayed() && pEntry->nHomeRuns == g_pGame->aiRuns[SIDE_HOME] &&
                                         pEntry->nVisitingRuns == g_pGame->aiRuns[SIDE_VISITORS]);
        bSeasonRoadWorked = uGuestHash == uSeasonHash && bGuestRestored && pEntry->IsPlayed();
    }
    if (options.Has("--guest-holds-pause")) {
        // The host's game must end by itself, some while after the guest stopped it for good.
        result.Number("frames", played.nFrames)
            .Number("held_pause_seconds", played.heldSeconds)
            .Number("seconds", Bench_Seconds() - start);
        return played.heldSeconds >= 0;
    }
    if (killing.guest > 0) {
        // The season and the menu are the shell's; here it is enough that the game ended and said why, and that a
        // season game cut short left the season as it was.
        result.Number("frames", played.nFrames).Number("peer_lost_seconds", played.lostSeconds);
        const bool bIntact = !pEntry || (!pEntry->IsPlayed() && HashMatchBooks(aiTeams) == uBooksHash);
        if (pEntry)
            result.Number("season_chunks", road.nChunks).Flag("season_intact", bIntact);
        return played.lostSeconds >= 0 && bIntact;
    }
    const std::vector<FrameHash> theirs = ReadHashes(guestHome / "hashes.txt");
    const std::string guestBoxScore = ReadText(guestHome / "BoxScore.txt");
    const bool bBoxesEqual = !boxScore.empty() && boxScore == guestBoxScore;
    if (!bBoxesEqual)
        ReportFirstDifference(boxScore, guestBoxScore);
    const int nMismatches = CountMismatches(played.hashes, theirs);
    if (nMismatches > 0) {
        WriteHashes(FILE_GetWritablePath("hashes.txt"), played.hashes);
        ReportFirstMismatch(played.hashes, theirs);
    }
    result.Number("frames", played.nFrames)
        .Number("guest_frames", static_cast<double>(theirs.size()))
        .Number("mismatches", nMismatches)
        .Flag("finished", played.bFinished && WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0)
        .Flag("box_scores_equal", bBoxesEqual)
        .Number("pauses", played.nPauses)
        .Number("substitutions", played.managed.nSubstitutions)
        .Number("pitching_changes", played.managed.nPitchingChanges)
        .Number("mound_visits", played.managed.nMoundVisits)
        .Number("forced_changes", played.managed.nForcedChanges)
        .Number("most_packets_in_use", played.nMostPacketsInUse)
        .Number("seconds", Bench_Seconds() - start);
    return nMismatches == 0 && played.bFinished && bBoxesEqual && bSeasonRoadWorked;
}

const BenchCommand net(
    "net",
    "--seed S [--loss] [--season] [--innings N] [--port P] [--kill-guest FRAMES] [--pause] [--forced] "
    "[--slow MS] [--slow-guest MS] [--lag-at-barriers MS] [--guest-lags-at-barriers MS] [--guest-holds-pause FRAMES]",
    RunNet);

} // namespace
