/*
 * Runs one step of a game: it settles which at-bat state holds, lets that state act, then has the
 * players decide and the ball and actors move. Game_RequestState only notes a wish in the game
 * record; Game_StepState takes it up at the next step and sets bEntered, which makes Game_RunFrame
 * call the state's enter handler before its update. Game_Frame chooses the kind of step by game
 * mode, and hands a network game to Game_Network().
 */
#include "game/GameFlow.h"

#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/ball/BallSize.h"
#include "field/fielders/Defense.h"
#include "field/officials/Coach.h"
#include "field/officials/Umpire.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "game/Batter.h"
#include "game/BoxScoreKeeping.h"
#include "game/Broadcast.h"
#include "game/Controls.h"
#include "game/Dugout.h"
#include "game/GameStates.h"
#include "game/GameTime.h"
#include "game/InGameMenus.h"
#include "game/InGameScreens.h"
#include "game/NetworkPlay.h"
#include "game/Notifications.h"
#include "game/Pads.h"
#include "game/Pitcher.h"
#include "game/PlayMoments.h"
#include "game/PostedCalls.h"
#include "game/Practice.h"
#include "game/StepInputs.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <utility>

GameFlowState g_flow;
bool Game_PreAtBatPending = true;
bool Game_HalfInningStartPending = false;
bool bNetGameEnded = false;
bool bRemotePlayerLeft = false;

namespace {

float (*pViewHeadingSource)() = nullptr;

/// The person asked chooses on a screen of his own machine; the other machine says what it waits for.
void AwaitReplacement(const GameRecord* pGame)
{
    if (pGame->state.iState == ATBAT_WAIT_REMOTE)
        Game_Screens().requestInGameScreen();
    else
        Game_PostCall(BANNER_REMOTE_LINEUP_CHANGE);
}

void EnterState(GameRecord* pGame)
{
    switch (pGame->state.iState) {
    case ATBAT_PRE_AT_BAT: PreAtBat_Enter(pGame); break;
    case ATBAT_MENUS: Menus_Enter(pGame); break;
    case ATBAT_PRE_PITCH: PrePitch_Enter(pGame); break;
    // Practice modes have no enter work here, though UpdateState still runs their play in this
    // state.
    case ATBAT_TAKE_BASE:
        if (pGame->iMode == GAME_MODE_NORMAL) {
            TakeBase_Enter(pGame);
        }
        break;
    case ATBAT_SPECIAL: Special_Enter(pGame); break;
    case ATBAT_WAIT_REMOTE:
    case ATBAT_WAIT_LOCAL:
        // UpdateState has no case for the two waiting states, so they last until some other code
        // requests the next state.
        TimingStop();
        if (pGame->bNetwork && Dugout_IsReplacementAsked(pGame))
            AwaitReplacement(pGame);
        else if (pGame->bNetwork && pGame->state.iState == ATBAT_WAIT_LOCAL)
            Game_PostCall(BANNER_REMOTE_PAUSE); // "PLAY BALL!" takes its place when both go on.
        break;
    default: break;
    }
}

void UpdateState(GameRecord* pGame)
{
    switch (pGame->state.iState) {
    case ATBAT_PRE_AT_BAT: PreAtBat_Update(pGame); break;
    case ATBAT_MENUS: Menus_Update(pGame); break;
    case ATBAT_PRE_PITCH: PrePitch_Update(pGame); break;
    case ATBAT_POST_PITCH:
    case ATBAT_TAKE_BASE: pGame->iMode == GAME_MODE_NORMAL ? Play_Update(pGame) : Practice_UpdatePlay(pGame); break;
    case ATBAT_SPECIAL: Special_Update(pGame); break;
    default: break;
    }
}

/// Everybody decides on the ball as it stood after the last step.
void DecidePlay(GameRecord* pGame)
{
    Pitcher_Update(pGame);
    Defense_UpdateBattery();
    Batter_Update(pGame);
    // The home run derby and batting practice go without base runners' decisions.
    if (pGame->iMode == GAME_MODE_NORMAL || pGame->iMode == GAME_MODE_PITCHING_PRACTICE) {
        Runner_Update();
    }
    Defense_Update();
    Umpire_Update();
    Coach_Update();
    Actor_PlaceOnDeckBatter();
}

void AdvancePlay()
{
    // The ball moves before the actors, and listeners to MOMENT_BALL_MOVED see it in its new place
    // while the actors still stand in their old ones.
    Ball_Update();
    Ball_UpdateDisplayScale();
    Moments_Raise({.iKind = MOMENT_BALL_MOVED});
    Actor_MoveAll();
    Actor_AnimateAll();
}

void UpdateScenery(const GameRecord* pGame)
{
    Moments_Raise({.iKind = MOMENT_FIELD_MOVED});
    NotificationUpdate();
    Moments_Raise({.iKind = MOMENT_SCENERY_MOVES, .iValue = pGame->iMode});
    Moments_Raise({.iKind = MOMENT_RAIN_AND_DUST_DRIFT});
    Moments_Raise({.iKind = MOMENT_PARK_SCENERY_STEPS});
    Moments_Raise({.iKind = MOMENT_STEP_PLAYED});
}

} // namespace

float Game_AtPace(const PacedSeconds& afSeconds)
{
    // A speed setting outside the table takes its nearest end instead of reading past it.
    return afSeconds[std::clamp<int>(g_pGame->settings.iGameSpeed, 0, std::size(afSeconds) - 1)];
}

float Game_GetPhaseTime()
{
    return g_time.fNow - g_flow.fPhaseStart;
}

void Game_EnterPhase(int iPhase)
{
    g_flow.iPhase = iPhase;
    g_flow.fPhaseStart = g_time.fNow;
}

// Nothing changes until Game_StepState runs, so the last request within a step wins. Leaving out
// the substate asks for 0, not for the present one.
void Game_RequestState(int iState, int iSubstate)
{
    g_pGame->state.iNextState = iState;
    g_pGame->state.iNextSubstate = iSubstate;
}

void Game_MoveOn(NetSynchPoint iPoint, int iState, int iSubstate)
{
    Game_RequestState(iState, iSubstate);
    if (g_pGame->bNetwork) {
        Game_Network().reachSynchPoint(iPoint);
    }
}

void Game_MeetInPlace(NetSynchPoint iPoint)
{
    GameStateBlock& state = g_pGame->state;
    // Declines when a change of state is already requested, because the present state would not go
    // on after the barrier.
    if (!g_pGame->bNetwork || state.iNextState != state.iState || state.iNextSubstate != state.iSubstate)
        return;
    g_flow.bMeetingInPlace = true;
    Game_Network().reachSynchPoint(iPoint);
}

void Game_StepState()
{
    GameStateBlock& state = g_pGame->state;
    // The flag is cleared only on the step that leaves the barrier; the tests before it keep it
    // set while the wait lasts.
    if (state.iState == ATBAT_SYNCH && state.iNextState != ATBAT_SYNCH &&
        std::exchange(g_flow.bMeetingInPlace, false)) {
        state.iState = state.iNextState;
        state.iSubstate = state.iNextSubstate;
        // Going back without the entry flags spares the state its enter handler and a restart at
        // phase 0, so it continues where it stopped.
        state.bEntered = state.bSubstateChanged = false;
        return;
    }
    // A new substate counts as an entry even when the state stays the same, while requesting
    // exactly what already holds does nothing. As the next state is left equal to the current one,
    // bEntered falls again at the following step.
    state.bSubstateChanged = state.iNextSubstate != state.iSubstate;
    state.bEntered = state.iNextState != state.iState || state.bSubstateChanged;
    if (state.bEntered) {
        state.iPreviousState = state.iState;
        state.iPreviousSubstate = state.iSubstate;
        state.iState = state.iNextState;
        state.iSubstate = state.iNextSubstate;
    }
}

StepInputs Game_PollLocalInputs()
{
    Pads_Poll();
    return {.pads = g_aPads, .fViewHeading = pViewHeadingSource ? pViewHeadingSource() : 0.0f};
}

void Game_SetViewHeadingSource(float (*pSource)())
{
    pViewHeadingSource = pSource;
}

void Game_RunFrame(const StepInputs& inputs)
{
    Game_SetStepInputs(inputs);
    GameRecord* pGame = g_pGame;
    if (pGame->state.bEntered) {
        // Phase and skip request are reset before the enter handler, which may thus set its own
        // phase, and a skip meant for the last scene cannot cut this one short.
        Game_EnterPhase(0);
        g_flow.bSkipRequested = false;
        EnterState(pGame);
    }
    UpdateState(pGame);
    Moments_Raise({.iKind = MOMENT_AT_BAT_STEPPED});
    Moments_Raise({.iKind = MOMENT_STEP_READY});

    Game_Menus().runPausePages();
    Controls_ReadGameControls(pGame);
    // A paused game stays put even in the frame whose menu restarts the clock: between two machines that frame runs
    // on one of them only, and play would move there alone.
    const bool bPaused = pGame->state.iState == ATBAT_WAIT_REMOTE || pGame->state.iState == ATBAT_WAIT_LOCAL;
    const bool bPlaying = !g_time.bStopped && !bPaused;
    if (bPlaying) {
        DecidePlay(pGame);
    }
    // Raised in a stopped or paused step too, like the moments in UpdateScenery, so it does not
    // prove that anybody decided anything.
    Moments_Raise({.iKind = MOMENT_PLAYERS_DECIDED});
    if (bPlaying) {
        AdvancePlay();
    }
    UpdateScenery(pGame);
}

void Game_RunLocalStep()
{
    if (g_flow.iStartPhase != GAME_START_RUNNING) {
        Broadcast_BeginGame();
        g_flow.iStartPhase = GAME_START_RUNNING;
    }
    const StepInputs inputs = Game_PollLocalInputs();
    Game_StepState();
    Game_UpdateFrameTime();
    Game_RunFrame(inputs);
}

void Game_FrameNormal()
{
    Game_RunLocalStep();
    // Looked at after the step has run. Only a game that is over gets its box score written; one
    // left early does not.
    if (g_flow.abQuitRequested[GAME_MODE_NORMAL]) {
        if (g_flow.bGameOver) {
            Game_WriteBoxScore(g_pGame);
        }
        g_flow.bFinished = true;
    }
}

void Game_Frame()
{
    // While Broadcast_RunReplay returns true, no step runs and the game's state stands still.
    if (g_flow.bFinished || Broadcast_RunReplay()) {
        return;
    }
    switch (g_pGame->iMode) {
    case GAME_MODE_HOME_RUN_DERBY: Game_FrameHomeRunDerby(); break;
    case GAME_MODE_BATTING_PRACTICE: Game_FrameBattingPractice(); break;
    case GAME_MODE_PITCHING_PRACTICE: Game_FramePitchingPractice(); break;
    default: g_pGame->bNetwork ? Game_Network().runFrame() : Game_FrameNormal(); break;
    }
}

void Game_ResetFlowState(bool bKeep)
{
    // The copy must be taken before the reset, since the kept fields are restored from it.
    // Everything else returns to its default, and with bKeep the two pending flags stay as the
    // caller left them.
    const GameFlowState before = g_flow;
    g_flow = {};
    bNetGameEnded = false;
    bRemotePlayerLeft = false;
    if (bKeep) {
        g_flow.bNewBatter = before.bNewBatter;
        g_flow.bBenchesConsulted = before.bBenchesConsulted;
        g_flow.nMoundVisits = before.nMoundVisits;
        g_flow.bBenchesWarned = before.bBenchesWarned;
        std::ranges::copy(before.anHitBatters, g_flow.anHitBatters);
    } else {
        Game_PreAtBatPending = true;
        Game_HalfInningStartPending = false;
    }
}

void Game_SetStadiumSideFlag()
{
    // The middle spot stands for the whole dugout, and the line where z equals x divides the
    // sides; a spot right on it gives false.
    const Vector3& vHomeDugout = g_stadium.avDugoutSpots[SIDE_HOME][DUGOUT_SPOT_COUNT / 2];
    g_flow.bStadiumSide = vHomeDugout.z > vHomeDugout.x;
}
