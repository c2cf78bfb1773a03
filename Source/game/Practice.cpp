/*
 * Plays the two practices and the home run derby pitch by pitch. Each pitch has two phases: the
 * ball is live until a hit comes down, the state reaches ATBAT_TAKE_BASE or time runs out, and
 * then the result stays up until it is skipped or its time is over. Practice counts a pitch in
 * g_practice as its result appears, while the derby scores it only as the next pitch is called.
 * The phase, its length and the flags that end the session are shared through g_flow.
 */
#include "game/Practice.h"

#include "base/Random.h"
#include "field/ball/Ball.h"
#include "field/runners/Runner.h"
#include "game/Derby.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/PitchBat.h"
#include "game/PlayMoments.h"
#include "game/PostedCalls.h"

#include <algorithm>
#include <vector>

PracticeState g_practice;

namespace {

enum PracticePhase { PRACTICE_BALL_LIVE = 0, PRACTICE_RESULT_SHOWN = 1 };

// How long a result stays up, by pace. A hit ball gets longer: 3.5 seconds against 2.0 in the
// first entry, 1.5 against 0.6 in the last.
constexpr PacedSeconds AFTER_PITCH_SECONDS = {2.0f, 1.6f, 1.2f, 0.9f, 0.6f};
constexpr PacedSeconds AFTER_HIT_SECONDS = {3.5f, 3.0f, 2.5f, 2.0f, 1.5f};
// A ball still live after this long is judged as it stands, so that practice cannot hang on it.
constexpr float WATCHDOG_SECONDS = 20.0f;

struct PracticeCall {
    PitchResult iResult;
    BannerId iBanner;
    int PracticeState::*count;
};

constexpr PracticeCall PRACTICE_CALLS[] = {
    {RESULT_FOUL, BANNER_FOUL_BALL, &PracticeState::nFouls},
    {RESULT_SINGLE, BANNER_SINGLE, &PracticeState::nSingles},
    {RESULT_HARD_SINGLE, BANNER_SINGLE, &PracticeState::nSingles},
    {RESULT_DOUBLE, BANNER_DOUBLE, &PracticeState::nDoubles},
    {RESULT_HARD_DOUBLE, BANNER_DOUBLE, &PracticeState::nDoubles},
    {RESULT_TRIPLE, BANNER_TRIPLE, &PracticeState::nTriples},
    {RESULT_HARD_TRIPLE, BANNER_TRIPLE, &PracticeState::nTriples},
    {RESULT_HOME_RUN, BANNER_HOME_RUN, &PracticeState::nHomeRuns},
    {RESULT_FLY_OUT, BANNER_FLY_OUT, &PracticeState::nFlyOuts},
    {RESULT_SACRIFICE_BUNT, BANNER_SACRIFICE_BUNT, &PracticeState::nSacrificeBunts},
};

// A result with no row in the table is called and counted as a ground out, so the lookup cannot
// fail.
const PracticeCall& FindCall(int iResult)
{
    static constexpr PracticeCall GROUND_OUT = {RESULT_GROUND_OUT, BANNER_GROUND_OUT, &PracticeState::nGroundOuts};
    const PracticeCall* pCall = std::ranges::find(PRACTICE_CALLS, iResult, &PracticeCall::iResult);
    return pCall != std::end(PRACTICE_CALLS) ? *pCall : GROUND_OUT;
}

/// With nobody in the field, a fair ball inside the park counts as what it was hit for.
int JudgeBattedBall()
{
    if (g_pitch.iLandingCall == LANDING_HOME_RUN) {
        return RESULT_HOME_RUN;
    }
    if (g_pitch.iLandingCall == LANDING_FOUL) {
        return RESULT_FOUL;
    }
    // A ball hit for a home run that was not ruled one where it landed counts as a double.
    return g_pitch.hit.iResult == RESULT_HOME_RUN ? RESULT_DOUBLE : g_pitch.hit.iResult;
}

// Every pitch is counted, by type too, but one that was not hit adds nothing more here. The tally
// is kept even when the banner is already up.
void ShowPracticeResult(GameRecord* pGame)
{
    ++g_practice.nPitches;
    ++g_practice.anPitchesOfType[g_pitch.plan.iType];
    if (!g_ball.bBallHit) {
        return;
    }
    const int iResult = JudgeBattedBall();
    Practice_TallyResult(iResult);
    if (!g_practice.bBannerShown) {
        Game_PostCall(FindCall(iResult).iBanner);
    }
    // A foul adds a strike only up to the second: from 1 the count goes to 2, and there it stays.
    if (pGame->iMode == GAME_MODE_PITCHING_PRACTICE && iResult == RESULT_FOUL && pGame->iStrikes < 2) {
        ++pGame->iStrikes;
    }
}

/// A pitch that he lets go by outside the zone is thrown again.
void ScoreDerbyPitch(GameRecord* pGame)
{
    const int iCall = g_pitch.iLandingCall;
    if (!g_ball.bBallHit && iCall == LANDING_NONE && g_ball.iUmpireCall == RESULT_BALL) {
        return;
    }
    // A taken strike goes down as DERBY_OTHER with distance 0.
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
        Moments_Raise({.iKind = MOMENT_DERBY_SWING_ENDS, .iValue = g_pitch.iLandingCall});
    }
    Game_EnterPhase(PRACTICE_RESULT_SHOWN);
    g_flow.fPhaseLength = Game_AtPace(g_ball.bBallHit ? AFTER_HIT_SECONDS : AFTER_PITCH_SECONDS);
}

void CallNextPitch(GameRecord* pGame)
{
    Moments_Raise({.iKind = MOMENT_PLAY_COMPLETE});
    if (pGame->iMode == GAME_MODE_HOME_RUN_DERBY) {
        ScoreDerbyPitch(pGame);
        g_flow.bGameOver = Derby_IsOver(pGame);
        // Compared before the next line makes the two equal; the participant is read after the
        // pitch has been scored, which may have changed him.
        g_flow.bNewBatter = pGame->pBatting->iBatter != pGame->derbyProgress.iParticipant;
        pGame->pBatting->iBatter = pGame->derbyProgress.iParticipant;
    }
    pGame->iOuts = 0;
    Runner_InitForGame(false);
    const bool bFieldDisturbed = g_ball.bBallHit || g_ball.iPhase == BALL_DEAD;
    // A new batter, a hit or a dead ball starts again from the pre-at-bat state; otherwise play
    // goes straight back to the menus.
    Game_RequestState(g_flow.bNewBatter || bFieldDisturbed ? ATBAT_PRE_AT_BAT : ATBAT_MENUS);
}

/// True when the derby or practice is over.
bool RunStep(GameMode iMode)
{
    Game_RunLocalStep();
    g_flow.bFinished = g_flow.bGameOver || g_flow.abQuitRequested[iMode];
    return g_flow.bFinished;
}

} // namespace

void Practice_TallyResult(int iResult)
{
    ++(g_practice.*FindCall(iResult).count);
}

void Practice_TargetPitch(const GameRecord* pGame)
{
    g_pitch.plan.iType = PITCH_FASTBALL;
    std::vector<int> intents;
    if (pGame->iMode == GAME_MODE_BATTING_PRACTICE) {
        const BattingPracticeBlock& practice = pGame->battingPractice;
        if (const PlayerRecord& pitcher = practice.PracticePitcher; pitcher.nPitchTypes > 0) {
            // The check for at least one pitch type keeps the draw from an empty range; without
            // one the fastball stands.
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
    // While a change of state is pending, the play is left alone.
    if (state.iNextState != state.iState) {
        return;
    }
    if (state.iState == ATBAT_POST_PITCH && state.bEntered) {
        g_practice.bBannerShown = false;
        pGame->derbyProgress.nLastDistance = 0;
    }
    if (g_flow.iPhase == PRACTICE_BALL_LIVE) {
        // A hit ball in either of these phases has not come down yet, so its result must wait.
        const bool bFlying = g_ball.iPhase == BALL_PITCH || g_ball.iPhase == BALL_IN_AIR;
        if (state.iState == ATBAT_TAKE_BASE || (g_ball.bBallHit && !bFlying) ||
            Game_GetPhaseTime() > WATCHDOG_SECONDS) {
            // A skip asked for while the ball was live would otherwise dismiss the result at the
            // next update.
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
        Moments_Raise({.iKind = MOMENT_DERBY_AWAITS_START});
    }
    // The books are closed on a quit as well as at the derby's own end.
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
