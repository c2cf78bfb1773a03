/*
 * Readies the game record and the state of play for a match, and can run a whole game with no
 * display. A computer game is picked or described by a ComputerGame, built into g_pGame with its
 * stadium and a fixed time step, then initialised, which requests the first at-bat state, and
 * finally stepped through Game_Frame until g_flow.bGameOver is set. Initialising reads the record
 * and the stadium, so both must be in place before it. Fresh and resumed games share that path,
 * and bResumed decides which resets are left out.
 */
#include "game/GameSetup.h"

#include "base/Random.h"
#include "base/Tuning.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/fielders/Defense.h"
#include "field/fielders/FielderAI.h"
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
#include "game/NotablePlays.h"
#include "game/Notifications.h"
#include "game/PitchBat.h"
#include "game/Pitcher.h"
#include "game/PlayMoments.h"
#include "game/Practice.h"
#include "game/Scoring.h"
#include "game/Substitutions.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/MatchSetup.h"
#include "league/SeasonSlot.h"

#include <span>

namespace {

constexpr int MAJOR_LEAGUE_CLUBS = 30;
// Ten hours are 36,000,000 ms, which at 40 ms a step makes 900,000 steps.
constexpr int MOST_STEPS = 10 * 3600 * 1000 / GAME_STEP_MS;
constexpr std::uint64_t HASH_PRIME = 1099511628211ull;

// Runs for fresh games only, because it empties the event log, the pitch history and the highlight
// register, which a resumed game must keep.
void OpenBooks(GameRecord* pGame)
{
    g_manageOnly = {};
    // The roof is asked here, so the stadium has to be set up before the match is initialised.
    pGame->bRaining = pGame->settings.bRain && !Stadium_RoofClosed();
    Clock_InitForGame(pGame->settings.iDayNight == TIME_DAY);
    EventLog_Reset();
    History_Reset();
    Register_Reset();
    PB_InitForGame(pGame);
    Game_NoteStarters(pGame);
    if (pGame->iMode == GAME_MODE_NORMAL) {
        BoxScore_BeginGame(pGame);
        Scoring_InitForGame();
    }
    Manager_InitForGame(pGame);
    g_practice = {};
}

// The ball, the actors' turns and the officials are placed anew only in a fresh game; the other
// resets run in both cases.
void ResetField(bool bResumed)
{
    g_argument = {};
    Pitcher_InitForGame();
    Batter_InitForGame();
    Runner_InitForGame(bResumed);
    Fielder_ResetForPitch();
    Defense_ComputeSpots();
    if (!bResumed) {
        Ball_InitForGame();
        Actor_ResetTurnsAndGatherSpot();
        Umpire_PlaceForGame(false);
        Coach_PlaceForGame(false);
    }
}

} // namespace

bool Game_InitMatch(bool bResumed)
{
    GameRecord* pGame = g_pGame;
    // A game on the field keeps its lines in the season's tree, where they stay should it end unrecorded.
    if (pGame->pStats == &g_season.playerStats) {
        g_season.bStrayGameLines = true;
    }
    // Checked before the clock, flow and books are touched, so a false return leaves those as they
    // were. The actors are initialised only when both sides have a pitcher.
    if (!pGame->aTeams[SIDE_HOME].pPitcher || !pGame->aTeams[SIDE_VISITORS].pPitcher || !Actor_InitAll()) {
        return false;
    }
    // A resumed game goes on from the present game time. It is passed by value, so it outlives the
    // clearing of g_time inside the call.
    Game_ResetTime(bResumed ? g_time.fNow : 0.0f);
    Game_ResetFlowState(bResumed);
    Game_SetStadiumSideFlag();
    g_flow.bPreGameSide = g_flow.bStadiumSide;
    g_lineupSnapshot = {};
    g_controls.iManageOnlyRequests = 0;
    g_controls.bPausePending = false;
    Game_ResetNotifications();
    if (!bResumed) {
        OpenBooks(pGame);
    }
    ResetField(bResumed);

    Notable_ClearMarks();
    Moments_Raise({.iKind = MOMENT_GAME_READIED});
    Moments_Raise({.iKind = MOMENT_GAME_SET_UP, .bFlag = bResumed});

    // The game starts out waiting, so that its first state is entered like any other.
    pGame->bInProgress = true;
    pGame->state = {.iState = ATBAT_WAIT_REMOTE};
    // Modes other than the normal one skip the pre-game scene, resumed or not. A resumed normal
    // game with three outs stopped between half-innings, before Innings_BeginHalf had zeroed the
    // outs, so it goes back to the scene that follows a half.
    if (pGame->iMode != GAME_MODE_NORMAL) {
        Game_RequestState(ATBAT_PRE_AT_BAT);
    } else if (!bResumed) {
        Game_RequestState(ATBAT_SPECIAL, SPECIAL_PRE_GAME);
    } else if (pGame->iOuts >= 3) {
        Game_RequestState(ATBAT_SPECIAL, SPECIAL_POST_HALF_INNING);
    }
    return true;
}

// The same seed and index give the same game. Seed 1 and index 0 make turn 7: club 7 is at home to
// club 7 + 1 + 7 = 15, by day since 7 % 7 is below 2.
ComputerGame Game_PickComputerGame(std::uint32_t uSeed, int iIndex)
{
    const int iTurn = static_cast<int>(uSeed % 100000u) * 7 + iIndex;
    // The seed product may wrap, which is well defined for unsigned numbers. Adding the quotient
    // to the rotation turn shifts the starters after each round of 30 clubs; without it a club
    // would meet the same starter at every home turn, as 30 is a multiple of five.
    ComputerGame game = {.uSeed = uSeed * 1000003u + static_cast<std::uint32_t>(iIndex),
                         .iHomeTeam = iTurn % MAJOR_LEAGUE_CLUBS,
                         .iRotationTurn = (iTurn + iTurn / MAJOR_LEAGUE_CLUBS) % ROTATION_SIZE};
    // The offset from the home club runs from 1 to 29, so a club is never drawn against itself.
    game.iVisitingTeam = (game.iHomeTeam + 1 + iTurn % (MAJOR_LEAGUE_CLUBS - 1)) % MAJOR_LEAGUE_CLUBS;
    game.settings.iDayNight = iTurn % 7 < 2 ? TIME_DAY : TIME_NIGHT;
    game.settings.bPitcherWarmup = 1;
    return game;
}

bool Game_BuildComputerMatch(const ComputerGame& game)
{
    if (g_season.num_teams == 0 && !Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true)) {
        return false;
    }
    if (game.iHomeTeam >= g_season.num_teams || game.iVisitingTeam >= g_season.num_teams) {
        return false;
    }
    for (TuningRecord& tuning : g_aTuning) {
        Tuning_ReadFile(tuning, SKILL_PRO);
    }
    // Written into the season, not the record, so it must come before the game is built from the
    // season. It replaces the turns the two clubs had there.
    for (const int iTeam : {game.iHomeTeam, game.iVisitingTeam}) {
        g_season.aTeams[iTeam].iRotationTurn = game.iRotationTurn;
    }
    // Seeding and fixing the step before the match is built lets a game repeat from its seed,
    // whatever the speed of the machine.
    RANDOM_Seed(game.uSeed);
    Game_SetFixedStep(GAME_STEP_MS);

    GameRecord* pGame = g_pGame;
    Game_ClearRecord(pGame);
    pGame->settings = game.settings;
    const ScheduleGame entry = {
        .iHomeTeam = game.iHomeTeam, .iVisitingTeam = game.iVisitingTeam, .iDayNight = game.settings.iDayNight};
    pGame->aTeams[SIDE_HOME].iTeam = game.iHomeTeam;
    GameDay_SetDesignatedHitter(pGame, &g_season);
    Season_BuildGame(pGame, &g_season, &entry);
    pGame->nHumanSides = 0;
    for (TeamBlock& team : pGame->aTeams) {
        team.iManagedBy = MANAGED_BY_COMPUTER;
    }
    // Stadium_SetupForGame takes no park as argument, so the global has to be set first.
    g_iStadium = game.iStadium == HOME_CLUBS_PARK ? g_season.aTeams[game.iHomeTeam].iHomeStadium : game.iStadium;
    Stadium_SetupForGame(false);
    return true;
}

bool Game_StartComputerGame(const ComputerGame& game)
{
    return Game_BuildComputerMatch(game) && Game_InitMatch(false);
}

// The cap can end the loop as well, so the caller learns from g_flow.bGameOver whether the game
// was finished.
int Game_PlayToEnd(const std::function<void()>& afterStep)
{
    int nSteps = 0;
    for (; !g_flow.bGameOver && nSteps < MOST_STEPS; ++nSteps) {
        Game_Frame();
        if (afterStep) {
            afterStep();
        }
    }
    return nSteps;
}

// Works in the FNV-1a manner: each byte is XORed in before the multiplication, so the order of
// events matters. An empty log returns the hash unchanged, and passing the result back in chains
// several games.
std::uint64_t Game_HashEvents(std::uint64_t uHash)
{
    for (const std::byte byte :
         std::as_bytes(std::span(g_eventLog.aEvents, static_cast<std::size_t>(g_eventLog.nEvents)))) {
        uHash = (uHash ^ static_cast<std::uint64_t>(byte)) * HASH_PRIME;
    }
    return uHash;
}
