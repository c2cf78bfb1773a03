// The two states that follow a pitch: the ball in play, and the pause after a pitch that settled itself. Both end by
// having the play scored, leaving a step for its replay, and moving on.

#include "base/Random.h"
#include "base/Trace.h"
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/officials/StagedScenes.h"
#include "field/runners/Runner.h"
#include "game/Batter.h"
#include "game/BoxScoreKeeping.h"
#include "game/Broadcast.h"
#include "game/EventLog.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/GameTime.h"
#include "game/Manager.h"
#include "game/PitchBat.h"
#include "game/PlayMoments.h"
#include "game/Scoring.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

enum PlayPhase {
    PLAY_LIVE = 0,
    PLAY_HIT_BATTER = 1, ///< He has yet to pick himself up.
    PLAY_AWARD = 2,      ///< Runners are taking bases on a dead ball.
    PLAY_PAUSE = 3,      ///< Nothing more can happen; the call is left to sink in.
    PLAY_SCORED = 4,
    PLAY_INJURY = 5,
};

constexpr PacedSeconds QUIET_SECONDS = {2.0f, 1.6f, 1.2f, 1.0f, 0.8f};
constexpr PacedSeconds DEAD_BALL_SECONDS = {31.0f, 14.0f, 8.0f, 5.0f, 3.5f};
constexpr PacedSeconds FREE_BASE_SECONDS = {9.0f, 5.0f, 3.2f, 2.4f, 1.8f};
constexpr PacedSeconds AFTER_PITCH_SECONDS = {2.2f, 1.7f, 1.2f, 0.9f, 0.6f};
constexpr PacedSeconds AFTER_OUT_SECONDS = {3.0f, 2.5f, 2.0f, 1.6f, 1.3f};
constexpr float APPEAL_SECONDS = 2.8f;
constexpr float HIT_BATTER_SECONDS = 1.6f;
constexpr float INJURY_SECONDS = 4.0f;
constexpr float WATCHDOG_SECONDS = 60.0f;
constexpr float STRIKEOUT_REACTION_CHANCE = 0.35f;

constexpr int BALL_FOUR = 4;
constexpr int STRIKE_THREE = 3;

bool IsFoulBall()
{
    return g_ball.iPhase == BALL_DEAD && g_ball.iDeadKind == DEAD_FOUL_BALL;
}

bool BatterIsOnHisWayToFirst()
{
    const RunnerRecord& batter = Runner_Get(BATTER_RUNNER);
    return batter.bActive && batter.iBase == 0;
}

bool RunnersHaveSettled()
{
    return Runner_CountAdvancing() == 0 && !BatterIsOnHisWayToFirst();
}

/// A foul is a strike, but only a bunted one is the third.
void CountFoul(GameRecord* pGame)
{
    const bool bBunted = g_batter.swing.bBunted;
    if (bBunted && pGame->iStrikes == STRIKE_THREE - 1) {
        pGame->iStrikes = STRIKE_THREE;
        EventLog_Add(EVENT_BUNT_STRIKEOUT);
        Scoring_RecordOut(BATTER_RUNNER, OUT_STRIKEOUT);
        return;
    }
    if (pGame->iStrikes < STRIKE_THREE - 1) {
        ++pGame->iStrikes;
    }
    EventLog_Add(bBunted ? EVENT_BUNT_FOUL : EVENT_FOUL);
}

/// Two runners cannot keep one base: it belongs to the one who had it, and the other is tagged. When the one who had
/// it was forced on, it belongs to the one behind him, and he is out at the base he was forced to.
void RetireRunnersSharingBases()
{
    for (int iTrailing = BATTER_RUNNER; iTrailing < RUNNER_FROM_THIRD; ++iTrailing) {
        for (int iLead = iTrailing + 1; iLead < RUNNER_COUNT; ++iLead) {
            const RunnerRecord& trailing = Runner_Get(iTrailing);
            const RunnerRecord& lead = Runner_Get(iLead);
            if (!trailing.bActive || !lead.bActive || trailing.iBase != lead.iBase ||
                g_pGame->iOuts >= OUTS_PER_HALF_INNING) {
                continue;
            }
            const bool bLeadForced = lead.iForcedBase > lead.iBase && !lead.bMustTagUp;
            const int iOut = bLeadForced ? iLead : iTrailing;
            EventLog_Add(bLeadForced ? EVENT_FORCE_OUT : EVENT_TAG_OUT, bLeadForced ? lead.iForcedBase : lead.iBase,
                         Actor_Get(std::max<int>(g_ball.iHolder, PITCHER)).pPlayer,
                         Actor_Get(Runner_Get(iOut).iActor).pPlayer);
            Runner_PutOut(iOut, OUT_TAG);
        }
    }
}

void ScorePlay(GameRecord* pGame)
{
    if (IsFoulBall()) {
        Runner_ReturnToBases();
        CountFoul(pGame);
    } else {
        RetireRunnersSharingBases();
        Runner_StoreBasesToGame();
    }
    g_flow.bBatterDone = Scoring_EndPlay();
    BoxScore_AddLeftOnBase(pGame, g_flow.play.nRunners, g_flow.play.iOuts, g_flow.play.iRuns);
    Actor_ResetIdleDelays();
    Broadcast_PlayOver();
    Game_EnterPhase(PLAY_SCORED);
}

void LeavePlay()
{
    if (g_flow.bGameOver) {
        g_argument = {};
    } else if (g_flow.bBrawlPending) {
        Game_MoveOn(SYNCH_BRAWL, ATBAT_SPECIAL, SPECIAL_BRAWL);
        return;
    } else if (g_argument.bArmed) {
        g_flow.iArguedUmpire = g_argument.iArmedUmpire;
        Umpire_StartArgument(g_argument.iArmedUmpire, g_argument.iArmedArguer);
        return;
    }
    Special_Resume();
}

void MoveOnFromPlay(GameRecord* pGame)
{
    const bool bInjury = g_flow.bBatterDone && !Game_IsOver() && Incidents_CheckInjury(pGame);
    Innings_ChooseNextState(pGame);
    // Both machines of a network game already wait for a person to replace the man who had to leave, and the quarrel
    // of the play is forgotten.
    if (pGame->state.iNextState == ATBAT_SYNCH) {
        g_argument = {};
        g_flow.bBrawlPending = false;
        return;
    }
    if (bInjury) {
        // Whoever meant to argue may be the one who was carried off.
        g_argument = {};
        Game_EnterPhase(PLAY_INJURY);
        Game_MeetInPlace(SYNCH_NOTIFICATION);
    } else {
        LeavePlay();
    }
}

void PauseFor(float fSeconds)
{
    Game_EnterPhase(PLAY_PAUSE);
    g_flow.fPhaseLength = fSeconds;
}

void StartAward(float fSeconds)
{
    Game_EnterPhase(PLAY_AWARD);
    g_flow.fPhaseLength = fSeconds;
}

void OnDeadBall()
{
    switch (g_ball.iDeadKind) {
    case DEAD_HOME_RUN:
        StartAward(Game_AtPace(DEAD_BALL_SECONDS));
        Broadcast_HomeRun();
        break;
    case DEAD_GROUND_RULE_DOUBLE:
    case DEAD_BALK:
    case DEAD_WALK: StartAward(Game_AtPace(FREE_BASE_SECONDS)); break;
    case DEAD_FOUL_BALL: PauseFor(Game_AtPace(AFTER_PITCH_SECONDS)); break;
    default: break;
    }
}

/// Ends a play that has hung: every runner takes the base he was going to.
void EndStalledPlay(GameRecord* pGame)
{
    ++g_flow.nStalls;
    DEBUG_Trace("Play did not settle: ball phase %d, holder %d\n", g_ball.iPhase, g_ball.iHolder);
    Runner_SnapToTargetBases();
    ScorePlay(pGame);
}

void WatchLiveBall(GameRecord* pGame)
{
    if (g_ball.iPhase == BALL_DEAD) {
        OnDeadBall();
    } else if (pGame->iOuts >= OUTS_PER_HALF_INNING) {
        PauseFor(Game_AtPace(AFTER_PITCH_SECONDS));
    } else if (Game_IsOver() && !BatterIsOnHisWayToFirst()) { // NOLINT(bugprone-branch-clone): order is precedence
        ScorePlay(pGame);
    } else if (Game_GetPhaseTime() > WATCHDOG_SECONDS) {
        EndStalledPlay(pGame);
    } else if (g_ball.iPhase != BALL_HELD || g_ball.bReturnThrow || !RunnersHaveSettled()) {
        Game_SetPostPlayDelay(POST_PLAY_SHORT);
    } else if ((g_flow.fPostPlayLeft -= g_time.fStep) <= 0.0f) {
        ScorePlay(pGame);
    }
}

/// The runners get a while to jog; whatever is left of their way is skipped.
void WatchAward(GameRecord* pGame)
{
    Broadcast_FollowAward();
    const bool bArrived = Game_GetPhaseTime() > Game_AtPace(QUIET_SECONDS) && RunnersHaveSettled();
    if (bArrived || g_flow.bSkipRequested || Game_GetPhaseTime() >= g_flow.fPhaseLength) {
        Runner_SnapToTargetBases();
        ScorePlay(pGame);
    }
}

void AwardWalk()
{
    const bool bIntentional = PB_IsIntentionalWalk();
    g_ball.iPhase = BALL_DEAD;
    g_ball.iDeadKind = DEAD_WALK;
    g_ball.bBallInAir = false;
    EventLog_Add(bIntentional ? EVENT_INTENTIONAL_WALK : EVENT_WALK);
    Scoring_OnWalk(bIntentional);
    Runner_OrderAll(ORDER_BALL_FOUR);
    StartAward(Game_AtPace(FREE_BASE_SECONDS));
    Moments_Raise({.iKind = MOMENT_FREE_BASE_AWARDED});
}

void ReactToStrikeout()
{
    const bool bCalledOut = g_batter.swing.bTook;
    if (bCalledOut && Umpire_CheckArgueOnPitch(true)) {
        Umpire_ArmArgument(UMPIRE_HP, BATTER);
    }
    if (RANDOM_Chance(RANDOM_PLAY, STRIKEOUT_REACTION_CHANCE)) {
        Actor_SetTask(BATTER, bCalledOut ? TASK_STRIKEOUT_DISBELIEF : TASK_STRIKEOUT_DISGUST, 0.5f);
        Moments_Raise({.iKind = MOMENT_BATTER_REACTS});
    }
}

} // namespace

void Game_BeginPlay(GameRecord* pGame)
{
    g_flow.play = {.iOuts = pGame->iOuts,
                   .iRuns = pGame->aiRuns[pGame->iSideAtBat],
                   .nRunners = pGame->nRunners,
                   .iFirstEvent = g_eventLog.nEvents,
                   .fWinProbability = Game_GetWinProbability(pGame)};
    if (g_flow.bNewBatter) {
        Clock_Advance(CLOCK_NEW_BATTER);
        g_flow.bNewBatter = false;
    }
    g_argument = {};
    Scoring_BeginPlateAppearance();
    Scoring_BeginPlay();
    Broadcast_PlayBegins();
    Game_SetPostPlayDelay(POST_PLAY_SHORT);
}

void Game_SetPostPlayDelay(int iKind)
{
    g_flow.fPostPlayLeft = Game_AtPace(iKind == POST_PLAY_DEAD_BALL ? DEAD_BALL_SECONDS : QUIET_SECONDS);
}

void Game_OnBalk()
{
    Scoring_OnBalk();
}

void Game_OnThrow(int iThrower)
{
    Scoring_OnThrow(iThrower);
}

void TakeBase_Enter(GameRecord* pGame)
{
    if (g_pitch.iPlayResult == RESULT_HIT_BY_PITCH) {
        Game_EnterPhase(PLAY_HIT_BATTER);
        return;
    }
    if (pGame->iBalls >= BALL_FOUR) {
        AwardWalk();
        return;
    }

    const bool bStrikeout = pGame->iStrikes >= STRIKE_THREE;
    if (bStrikeout) {
        ReactToStrikeout();
    }
    if (pGame->iOuts < OUTS_PER_HALF_INNING) {
        Runner_OrderAll(ORDER_BACK_TO_BASES);
    }
    PauseFor(Batter_GetCheckSwingAppeal() ? APPEAL_SECONDS
                                          : Game_AtPace(bStrikeout ? AFTER_OUT_SECONDS : AFTER_PITCH_SECONDS));
}

void Play_Update(GameRecord* pGame)
{
    if (pGame->state.iNextState != pGame->state.iState) {
        return;
    }
    switch (g_flow.iPhase) {
    case PLAY_LIVE: WatchLiveBall(pGame); break;
    case PLAY_HIT_BATTER:
        if (Game_GetPhaseTime() >= HIT_BATTER_SECONDS) {
            Actor_SetModelKind(BATTER, MODEL_BATTER_RUNNER);
            Runner_OrderAll(ORDER_HIT_BY_PITCH);
            StartAward(Game_AtPace(FREE_BASE_SECONDS));
            Moments_Raise({.iKind = MOMENT_FREE_BASE_AWARDED});
        }
        break;
    case PLAY_AWARD: WatchAward(pGame); break;
    case PLAY_PAUSE:
        if (Game_GetPhaseTime() >= g_flow.fPhaseLength) {
            ScorePlay(pGame);
        }
        break;
    case PLAY_SCORED: MoveOnFromPlay(pGame); break;
    default:
        if (Game_GetPhaseTime() >= INJURY_SECONDS) {
            LeavePlay();
        }
        break;
    }
}
