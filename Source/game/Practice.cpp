#include "game/Practice.h"

#include "Audio/announcer/Announcer.h"
#include "app/input/Input.h"
#include "base/Random.h"
#include "field/ball/Ball.h"
#include "field/runners/Runner.h"
#include "game/Broadcast.h"
#include "game/Derby.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"
#include "presentation/overlays/Banners.h"
#include "presentation/overlays/HomeRunBoxes.h"
#include "presentation/replay/Replay.h"

#include <vector>

PracticeState g_practice;

namespace {

enum PracticePhase { PRACTICE_BALL_LIVE = 0, PRACTICE_RESULT_SHOWN = 1 };

constexpr PacedSeconds AFTER_PITCH_SECONDS = {2.0f, 1.6f, 1.2f, 0.9f, 0.6f};
constexpr PacedSeconds AFTER_HIT_SECONDS = {3.5f, 3.0f, 2.5f, 2.0f, 1.5f};
constexpr float WATCHDOG_SECONDS = 20.0f;

/// With nobody in the field, a batted ball counts as what it would have been.
BannerId CallBattedBall(int iResult)
{
    switch (iResult) {
    case RESULT_SINGLE:
    case RESULT_HARD_SINGLE: return BANNER_SINGLE;
    case RESULT_DOUBLE:
    case RESULT_HARD_DOUBLE:
    case RESULT_HOME_RUN: return BANNER_DOUBLE; // One that does leave the park has a banner of its own.
    case RESULT_TRIPLE:
    case RESULT_HARD_TRIPLE: return BANNER_TRIPLE;
    case RESULT_FLY_OUT: return BANNER_FLY_OUT;
    case RESULT_GROUND_OUT:
    case RESULT_BUNT: return BANNER_GROUND_OUT;
    case RESULT_SACRIFICE_BUNT: return BANNER_SACRIFICE_BUNT;
    case RESULT_FOUL_POP: return BANNER_FOUL_OUT;
    case RESULT_FOUL: return BANNER_FOUL_BALL;
    default: return BANNER_NONE;
    }
}

void CountBattedBall(int iResult, int nTimes)
{
    const BannerId iCall = CallBattedBall(iResult);
    const auto count = [&](auto... calls) { return ((iCall == calls) || ...) ? nTimes : 0; };
    g_practice.nHits += count(BANNER_SINGLE, BANNER_DOUBLE, BANNER_TRIPLE);
    g_practice.nDoubles += count(BANNER_DOUBLE);
    g_practice.nTriples += count(BANNER_TRIPLE);
    g_practice.nFouls += count(BANNER_FOUL_BALL);
    g_practice.nOuts += count(BANNER_GROUND_OUT, BANNER_FLY_OUT, BANNER_FOUL_OUT);
    g_practice.nFlyOuts += count(BANNER_FLY_OUT, BANNER_FOUL_OUT);
    g_practice.nSacrificeBunts += count(BANNER_SACRIFICE_BUNT);
}

void ShowPracticeResult(GameRecord* pGame)
{
    ++g_practice.nPitches;
    ++g_practice.anPitchesOfType[g_pitch.plan.iType];
    if (!g_ball.bBallHit) {
        return;
    }
    if (!g_practice.bBannerShown) {
        Hud_ShowBanner(CallBattedBall(g_pitch.hit.iResult));
    }
    if (pGame->iMode == GAME_MODE_PITCHING_PRACTICE) {
        const bool bFoul = g_pitch.iLandingCall == LANDING_FOUL;
        Practice_TallyResult(bFoul ? RESULT_FOUL : g_practice.iResult);
        g_practice.nHomeRuns += g_pitch.iLandingCall == LANDING_HOME_RUN;
        pGame->iStrikes += bFoul && pGame->iStrikes < 2;
    }
    // Whatever it was counted as off the bat, a ball that leaves the park is a hit of no other kind.
    if (g_pitch.iLandingCall == LANDING_HOME_RUN) {
        CountBattedBall(g_practice.iTallied, -1);
        ++g_practice.nHits;
    }
}

/// A pitch that he lets go by outside the zone is thrown again.
void ScoreDerbyPitch(GameRecord* pGame)
{
    const int iCall = g_pitch.iLandingCall;
    if (!g_ball.bBallHit && iCall == LANDING_NONE && g_ball.iUmpireCall == RESULT_BALL) {
        return;
    }
    Derby_RecordSwing(pGame,
                      iCall == LANDING_HOME_RUN ? DERBY_HOME_RUN
                      : iCall == LANDING_FOUL   ? DERBY_FOUL
                                                : DERBY_OTHER,
                      g_ball.bBallHit ? pGame->derbyProgress.nLastDistance : 0);
}

void ShowResult(GameRecord* pGame)
{
    if (pGame->iMode != GAME_MODE_HOME_RUN_DERBY) {
        ShowPracticeResult(pGame);
    } else if (g_ball.bBallHit) {
        Announcer_DerbySwingResult(g_pitch.iLandingCall);
    }
    Game_EnterPhase(PRACTICE_RESULT_SHOWN);
    g_flow.fPhaseLength = Game_AtPace(g_ball.bBallHit ? AFTER_HIT_SECONDS : AFTER_PITCH_SECONDS);
}

void CallNextPitch(GameRecord* pGame)
{
    Replay_StopRecording();
    if (pGame->iMode == GAME_MODE_HOME_RUN_DERBY) {
        ScoreDerbyPitch(pGame);
        g_flow.bGameOver = Derby_IsOver(pGame);
        g_flow.bNewBatter = pGame->pBatting->iBatter != pGame->derbyProgress.iParticipant;
        pGame->pBatting->iBatter = pGame->derbyProgress.iParticipant;
    }
    pGame->iOuts = 0;
    Runner_InitForGame(false);
    const bool bFieldDisturbed = g_ball.bBallHit || g_ball.iPhase == BALL_DEAD;
    Game_RequestState(g_flow.bNewBatter || bFieldDisturbed ? ATBAT_PRE_AT_BAT : ATBAT_MENUS);
}

/// True when the derby or practice is over.
bool RunStep(GameMode iMode)
{
    if (g_flow.iStartPhase != GAME_START_RUNNING) {
        Broadcast_BeginGame();
        g_flow.iStartPhase = GAME_START_RUNNING;
    }
    Input_Poll();
    Game_StepState();
    Game_UpdateFrameTime();
    Game_RunFrame();
    g_flow.bFinished = g_flow.bGameOver || g_flow.abQuitRequested[iMode];
    return g_flow.bFinished;
}

} // namespace

void Practice_TallyResult(int iResult)
{
    g_practice.iTallied = iResult;
    CountBattedBall(iResult, 1);
}

void Practice_TargetPitch(const GameRecord* pGame)
{
    g_pitch.plan.iType = PITCH_FASTBALL;
    std::vector<int> intents;
    if (pGame->iMode == GAME_MODE_BATTING_PRACTICE) {
        const BattingPracticeBlock& practice = pGame->battingPractice;
        if (const PlayerRecord& pitcher = practice.PracticePitcher; pitcher.nPitchTypes > 0) {
            g_pitch.plan.iType = pitcher.aPitches[RANDOM_Index(RANDOM_PLAY, pitcher.nPitchTypes)].iType;
        }
        for (int iTarget = 0; iTarget < NUM_PRACTICE_TARGETS; ++iTarget) {
            if (practice.abTargets[iTarget]) {
                intents.push_back(INTENT_FIRST_BALL_TARGET + iTarget);
            }
        }
    }
    PB_AimAt(intents.empty() ? INTENT_DOWN_THE_MIDDLE : intents[RANDOM_Index(RANDOM_PLAY, std::ssize(intents))]);
}

void Practice_UpdatePlay(GameRecord* pGame)
{
    const GameStateBlock& state = pGame->state;
    if (state.iNextState != state.iState) {
        return;
    }
    if (state.iState == ATBAT_POST_PITCH && state.bEntered) {
        g_practice.bBannerShown = false;
        pGame->derbyProgress.nLastDistance = 0;
    }
    if (g_flow.iPhase == PRACTICE_BALL_LIVE) {
        const bool bFlying = g_ball.iPhase == BALL_PITCH || g_ball.iPhase == BALL_IN_AIR;
        if (state.iState == ATBAT_TAKE_BASE || (g_ball.bBallHit && !bFlying) ||
            Game_GetPhaseTime() > WATCHDOG_SECONDS) {
            g_flow.bSkipRequested = false;
            ShowResult(pGame);
        }
    } else if (g_flow.bSkipRequested || Game_GetPhaseTime() >= g_flow.fPhaseLength) {
        CallNextPitch(pGame);
    }
}

void Game_FrameHomeRunDerby()
{
    if (g_flow.iStartPhase != GAME_START_RUNNING) {
        Hud_ShowDerbyInfo();
    }
    if (RunStep(GAME_MODE_HOME_RUN_DERBY)) {
        Derby_CloseBooks(g_pGame);
    }
}

void Game_FrameBattingPractice()
{
    RunStep(GAME_MODE_BATTING_PRACTICE);
}

void Game_FramePitchingPractice()
{
    RunStep(GAME_MODE_PITCHING_PRACTICE);
}
