#include "game/Scoring.h"

#include "field/ball/Ball.h"
#include "field/fielders/FielderAI.h"
#include "field/officials/Umpire.h"
#include "field/runners/Runner.h"
#include "field/runners/RunnerAI.h"
#include "game/Batter.h"
#include "game/EventLog.h"
#include "game/PlayMoments.h"
#include "game/PostedCalls.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

constexpr int STRIKE_THREE = 3;
constexpr int FIRST_BASE = 1;
constexpr float THROW_AT_BASE_FT = 15.0f; ///< A throw aimed farther from every base goes to a relay man.

PlayFacts& play = g_scoring.play;

/// The derby and the practices keep tallies of their own.
bool IsBookKept()
{
    return g_pGame->iMode == GAME_MODE_NORMAL;
}

int PositionOf(int iFielder)
{
    return iFielder + POSITION_PITCHER;
}

bool IsInfielder(int iPosition)
{
    return iPosition != POSITION_NONE && iPosition <= POSITION_SHORTSTOP;
}

/// The base the throw in flight is aimed at; 0 when it goes to a relay man.
int ThrowBase()
{
    for (int iBase = FIRST_BASE; iBase <= PLAY_HOME_PLATE; ++iBase) {
        if (MATH_GroundDistance(g_fielders.vThrowTarget, BaseTable[iBase]) <= THROW_AT_BASE_FT) {
            return iBase;
        }
    }
    return 0;
}

void CreditGamePlayed(const PlayerRecord* pPlayer)
{
    if (pPlayer && Stats_GetBatting(g_pGame->pStats, pPlayer->id, YEAR_GAME).fGames == 0) {
        Stats_AddBatting(g_pGame->pStats, {.fGames = 1}, pPlayer->id, HAND_BOTH);
    }
}

/// The men of each side known to have their game at their place in the field, by position. Within one game a
/// credited game is never taken back, so a quick game, which asks at every plate appearance, need not look again for
/// a man who stays where he was. A game in the field keeps no such memory, since it can be saved and loaded.
const PlayerRecord* apCreditedInField[NUM_SIDES][POSITION_RIGHT_FIELD + 1] = {};

void ForgetCreditedInField()
{
    for (auto& apSide : apCreditedInField) {
        std::ranges::fill(apSide, nullptr);
    }
}

/// A game at each place a man has fielded, however often he comes back to it. Every plate appearance after a change
/// asks, so each fielder is looked up once for the question and the answer.
void CreditGamesInField(const TeamBlock& team)
{
    const bool bRemember = g_pGame->bSimulated;
    const PlayerRecord** apCredited = apCreditedInField[&team - g_pGame->aTeams];
    for (int iPosition = POSITION_PITCHER; iPosition <= POSITION_RIGHT_FIELD; ++iPosition) {
        const PlayerRecord* pFielder = Side_GetFielder(team, iPosition);
        if (bRemember && pFielder && apCredited[iPosition] == pFielder) {
            continue;
        }
        StatsNode* pNode = pFielder ? Stats_GetNode(g_pGame->pStats, pFielder->id) : nullptr;
        if (!pNode) {
            continue;
        }
        const bool bCredited = Stats_GetFielding(*pNode, YEAR_GAME, iPosition).fGames != 0 ||
                               Stats_AddFielding(*pNode, {.fGames = 1}, iPosition, YEAR_GAME, LEVEL_MAJORS) == STATS_OK;
        if (bCredited) {
            apCredited[iPosition] = pFielder;
        }
    }
}

/// A ball that nobody has reached, hit by a man who isn't yet at first, may still go foul.
bool MayYetBeFoul()
{
    return g_ball.bBallHit && play.iFirstFielder == POSITION_NONE && play.aRunners[BATTER_RUNNER].iBase == 0;
}

bool MustRunWait()
{
    if (g_ball.iPhase == BALL_DEAD) {
        return false;
    }
    const auto nForced = std::ranges::count_if(
        g_runners.aRecords, [](const RunnerRecord& runner) { return runner.bActive && runner.iForcedBase > 0; });
    return MayYetBeFoul() || g_pGame->iOuts + nForced >= OUTS_PER_HALF_INNING;
}

void CountRun(int iRunner)
{
    if (ScoreBook_EnterRun(iRunner)) {
        Moments_Raise({.iKind = MOMENT_RUN_SCORES, .iActor = iRunner});
    }
}

int FindPutoutMan(int iKind)
{
    if (iKind == OUT_STRIKEOUT) {
        return POSITION_CATCHER;
    }
    return g_ball.bInfieldFly && iKind == OUT_FLY ? POSITION_NONE : PositionOf(g_ball.iHolder);
}

BannerId ChooseOutBanner(int iRunner, int iKind)
{
    if (iKind == OUT_FLY) {
        return g_ball.vPosition.x < 0.0f || g_ball.vPosition.z < 0.0f ? BANNER_FOUL_OUT : BANNER_FLY_OUT;
    }
    const bool bGroundOut = iRunner == BATTER_RUNNER && iKind == OUT_FORCE && g_ball.bBallHit;
    return bGroundOut && g_pGame->iOuts == play.iOutsBefore + 1 ? BANNER_GROUND_OUT : BANNER_OUT;
}

void PostRuling(PlayRuling iRuling)
{
    const bool bError = play.error.iEvent != 0;
    if (iRuling >= RULING_SINGLE && iRuling <= RULING_TRIPLE && g_ball.iPhase != BALL_DEAD) {
        const int iSingle = bError ? BANNER_SINGLE_AND_ERROR : BANNER_SINGLE;
        Game_PostCall(static_cast<BannerId>(iSingle + (iRuling - RULING_SINGLE)));
    } else if (bError) {
        Game_PostCall(BANNER_ERROR);
    } else if (iRuling == RULING_SACRIFICE_BUNT) {
        Game_PostCall(BANNER_SACRIFICE_BUNT);
    }
}

void NoteBattedBall()
{
    if (!g_ball.bBallHit || play.bFoul) {
        return;
    }
    const bool bDroppedFly = play.error.iEvent == EVENT_FIELDING_ERROR && play.error.iValue == ERROR_ON_FLY_BALL;
    play.iAct = ACT_BATTED_BALL;
    play.bBunt = g_batter.swing.bBunted;
    play.bGroundBall = play.aRunners[BATTER_RUNNER].iOutKind != OUT_FLY && !bDroppedFly;
}

/// Strike three that got away, with no right to run for it.
bool IsBatterOutWithoutPlay()
{
    const PlayRunner& batter = play.aRunners[BATTER_RUNNER];
    return g_pGame->iStrikes >= STRIKE_THREE && batter.iOutKind == OUT_NONE && batter.iBase == 0;
}

} // namespace

void Scoring_InitForGame()
{
    g_scoring = {};
    ForgetCreditedInField();
    for (TeamBlock& team : g_pGame->aTeams) {
        for (PlayerRecord& player : team.Players()) {
            Stats_ClearPlayerYear(g_pGame->pStats, player.id, YEAR_GAME);
            player.bSaveByLead = player.bSaveByTyingRun = 0;
        }
        team.batting = {.fGames = 1};
        team.pitching = {};
        for (const LineupSlot& slot : team.aLineup) {
            CreditGamePlayed(slot.pPlayer);
        }
        ScoreBook_CreditPitching(team.pPitcher, {.fGamesStarted = 1, .fGames = 1});
    }
}

void Scoring_BeginHalfInning()
{
    g_scoring.halfInning = {};
    g_scoring.bPlateAppearanceOpen = false;
    g_scoring.nMissedOuts = g_scoring.nMissedOutsBeforeRelief = g_scoring.nLeftOnBase = 0;
    std::ranges::fill(g_scoring.abUnearned, false);
}

void Scoring_BeginPlay()
{
    ScoreBook_OpenPlay();
    Moments_Raise({.iKind = MOMENT_PLAY_BEGINS});
}

void Scoring_OnPitch()
{
    Scoring_BeginPlateAppearance();
    EventLog_Add(EVENT_PITCH);
    ++g_pGame->pFielding->pPitcher->nPitchesThrown;
    ScoreBook_CreditPitching(g_pGame->pFielding->pPitcher, {.fPitches = 1});
}

bool Scoring_EndPlay()
{
    if (!IsBookKept()) {
        return false;
    }
    Scoring_ReleaseDeferredRuns();
    NoteBattedBall();
    if (IsBatterOutWithoutPlay()) {
        ScoreBook_EnterOut(BATTER_RUNNER, OUT_STRIKEOUT, 0, POSITION_CATCHER);
    }

    // Closing the play closes the plate appearance it ended; the hit calls need to know it was still open.
    const bool bPlateAppearanceWasOpen = g_scoring.bPlateAppearanceOpen;
    const PlayRuling iRuling = ScoreBook_ClosePlay();
    if (Ruling_IsHit(iRuling) || iRuling == RULING_WALK || iRuling == RULING_HIT_BY_PITCH) {
        Moments_Raise({.iKind = MOMENT_BATTER_REACHES_BASE, .iValue = g_pGame->iSideAtBat});
    }
    PostRuling(iRuling);
    if (iRuling == RULING_HOME_RUN && !play.bLeftPark) {
        Moments_Raise({.iKind = MOMENT_INSIDE_PARK_HOME_RUN});
    }
    Moments_Raise({.iKind = MOMENT_PLAY_RULED,
                   .iValue = play.error.iEvent != 0 ? play.error.iPosition : -1,
                   .bFlag = bPlateAppearanceWasOpen});
    return iRuling != RULING_STILL_AT_BAT;
}

void Scoring_EndHalfInning()
{
    g_pGame->pBatting->anLineScore[LINE_SCORE_LEFT_ON_BASE] += g_scoring.nLeftOnBase;
    g_scoring.nLeftOnBase = 0;
    Moments_Raise({.iKind = MOMENT_HALF_INNING_ENDS});
}

void Scoring_EndGame()
{
    ForgetCreditedInField();
    ScoreBook_CloseGame();
    EventLog_Add(EVENT_PLATE_APPEARANCE_END);
    Moments_Raise({.iKind = MOMENT_GAME_ENDS});
}

void Scoring_OnSubstitution(int iSide, int iKind, PlayerRecord* pNewcomer, PlayerRecord*)
{
    if (!IsBookKept()) {
        return;
    }
    if (iKind == EVENT_RELIEF_PITCHER) {
        ScoreBook_CreditPitching(pNewcomer, {.fGames = 1});
    } else if (iKind == EVENT_PINCH_HITTER) {
        g_scoring.idPinchHitter = pNewcomer->id;
    }
    if (std::ranges::count(g_pGame->aTeams[iSide].aLineup, pNewcomer, &LineupSlot::pPlayer) > 0) {
        CreditGamePlayed(pNewcomer);
    }
    if (g_scoring.bPlateAppearanceOpen) {
        CreditGamesInField(*g_pGame->pFielding);
    }
}

void Scoring_BeginPlateAppearance()
{
    if (g_scoring.bPlateAppearanceOpen || !IsBookKept()) {
        return;
    }
    g_scoring.bPlateAppearanceOpen = true;
    EventLog_Add(EVENT_PLATE_APPEARANCE);
    Moments_Raise({.iKind = MOMENT_PLATE_APPEARANCE_OPENS});
    CreditGamesInField(*g_pGame->pFielding);
}

void Scoring_OnBall()
{
    ++g_pGame->pFielding->pPitcher->nBallsThrown;
    Moments_Raise({.iKind = MOMENT_BALL_CALLED});
}

void Scoring_OnStrike()
{
    Moments_Raise({.iKind = MOMENT_STRIKE_CALLED});
}

void Scoring_OnFoul()
{
    play.bFoul = true;
}

void Scoring_OnWalk(bool bIntentional)
{
    play.iAct = bIntentional ? ACT_WALKED_INTENTIONALLY : ACT_WALKED;
}

void Scoring_OnHitByPitch()
{
    play.iAct = ACT_HIT_BY_PITCH;
    ++g_pGame->pFielding->pPitcher->nBallsThrown;
    EventLog_Add(EVENT_HIT_BY_PITCH);
    Moments_Raise({.iKind = MOMENT_HIT_BY_PITCH_SCORED});
}

void Scoring_OnBalk()
{
    EventLog_Add(EVENT_BALK);
}

void Scoring_OnTouch(int iFielder)
{
    if (play.iFirstFielder == POSITION_NONE) {
        play.iFirstFielder = PositionOf(iFielder);
    }
}

void Scoring_OnCatch(int iFielder)
{
    Scoring_OnTouch(iFielder);
}

void Scoring_OnThrow(int iFielder)
{
    play.uThrowers |= 1u << PositionOf(iFielder);
    const RunnerRecord& batter = Runner_Get(BATTER_RUNNER);
    const int iThrowBase = ThrowBase();
    if (++play.nThrows == 1 && g_ball.bBallHit && batter.iBase == 0 && IsInfielder(play.iFirstFielder)) {
        play.bPlayOnRunner |= play.nRunnersBefore > 0 && iThrowBase != FIRST_BASE;
    }
    // The hit is worth the bases he was bound for when the throw went after a man ahead of him, or when he had pulled
    // up or was not yet at first; any further base he takes on the throw.
    const bool bPlayOnAnother = iThrowBase != 0 && iThrowBase != batter.iTargetBase;
    const bool bShortOfFirstOrPulledUp = batter.iBase == 0 || batter.iBase == batter.iTargetBase;
    if (batter.bActive && play.nRunnersBefore > 0 && (bShortOfFirstOrPulledUp || bPlayOnAnother)) {
        Scoring_SetHitBases(std::max(FIRST_BASE, batter.iTargetBase));
    }
}

void Scoring_SetHitBases(int iBases)
{
    play.iHitBases = std::min(play.iHitBases, iBases);
    if (Ball_IsDead(DEAD_HOME_RUN)) {
        // Off a glove and over the fence is a home run all the same.
        play.bLeftPark = true;
        play.error = {};
        play.aRunners[BATTER_RUNNER].iBaseWithoutError = PLAY_HOME_PLATE;
    }
}

void Scoring_RecordOut(int iRunner, int iKind)
{
    if (IsBookKept()) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        const bool bForced = iKind == OUT_FORCE || (iKind == OUT_TAG && runner.iForcedBase > 0);
        // Doubling a man off his base looks like a force, but is a time play.
        const int iRuled = !bForced ? iKind : runner.bMustTagUp ? OUT_TAG : OUT_FORCE;
        ScoreBook_EnterOut(iRunner, iRuled, bForced ? runner.iForcedBase : runner.iNextBase, FindPutoutMan(iKind));
        Moments_Raise({.iKind = MOMENT_OUT_ENTERED});
        if (iKind != OUT_STRIKEOUT) {
            Game_PostCall(ChooseOutBanner(iRunner, iKind));
        }
    }
    Umpire_CallPlay(iRunner, iKind);
    Moments_Raise({.iKind = MOMENT_OUT_RECORDED, .iActor = iRunner, .iValue = iKind});
}

void Scoring_RecordError(int iFielder, int iThrower)
{
    if (play.error.iEvent != 0) {
        return;
    }
    const BallErrorReport& report = g_ball.errorReport;
    const bool bOnThrow = iFielder != iThrower || report.iEvent != EVENT_FIELDING_ERROR;
    const int iEvent = iFielder != iThrower || report.iEvent == 0 ? EVENT_DROPPED_THROW : report.iEvent;
    const bool bOnBatter = g_ball.bBallHit && play.aRunners[BATTER_RUNNER].iBase == 0;
    const bool bChanceForOut = bOnThrow ? IsInfielder(play.iFirstFielder) : report.iType != ERROR_ON_BOBBLE;
    play.error = {.iEvent = iEvent,
                  .iValue = bOnThrow ? report.bReturnThrow : report.iType,
                  .iPosition = PositionOf(iFielder),
                  .bCostAnOut = bOnBatter && bChanceForOut};
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        const int iDue = std::max({runner.iBase, runner.iTargetBase, runner.iForcedBase, FIRST_BASE});
        play.aRunners[iRunner].iBaseWithoutError = iDue;
    }
    // The man on third who would have scored after the catch owes his run to no misplay.
    const bool bDroppedFly = !bOnThrow && report.iType == ERROR_ON_FLY_BALL && g_ball.bBallHit;
    if (bDroppedFly && Runner_WouldHaveScoredAfterCatch(iFielder)) {
        play.aRunners[RUNNER_FROM_THIRD].iBaseWithoutError = PLAY_HOME_PLATE;
    }
    // The park's light board cheers for the home club, as it does for its home runs and steals.
    if (g_pGame->iSideAtBat == SIDE_HOME) {
        Moments_Raise({.iKind = MOMENT_PARK_SHOW_STARTS, .iValue = PARK_SHOW_ERROR});
    }
    Moments_Raise({.iKind = MOMENT_ERROR_CHARGED, .iActor = iFielder});
}

void Scoring_ClearOutKinds()
{
    play.uThrowers = 0;
}

void Scoring_ClearPendingPlay()
{
    play.uThrowers = 0;
    play.iFirstFielder = POSITION_NONE;
}

void Scoring_MarkAdvanceAttempt(int iRunner, int iBase)
{
    play.aRunners[iRunner].iAttemptedBase = iBase;
    Moments_Raise({.iKind = MOMENT_RUNNER_TRIES_FOR_BASE, .iActor = iRunner});
}

void Scoring_RunnerReachedBase(int iRunner, int iBase)
{
    if (g_pGame->iOuts < OUTS_PER_HALF_INNING) {
        PlayRunner& runner = play.aRunners[iRunner];
        runner.iBase = iBase;
        if (iBase == runner.iAttemptedBase && !g_ball.bBallHit && g_ball.iPhase != BALL_DEAD) {
            runner.iAttemptedBase = 0;
            Moments_Raise({.iKind = MOMENT_BASE_STOLEN, .iActor = iRunner, .iBase = iBase});
        }
    }
    Scoring_ReleaseDeferredRuns();
}

void Scoring_RunScores(int iRunner)
{
    if (!IsBookKept() || play.bFoul) {
        return;
    }
    play.aRunners[iRunner].bRunWaiting = true;
    Scoring_ReleaseDeferredRuns();
}

bool Scoring_HasDeferredRuns()
{
    return std::ranges::any_of(play.aRunners, &PlayRunner::bRunWaiting);
}

void Scoring_ReleaseDeferredRuns()
{
    if (!Scoring_HasDeferredRuns() || play.bFoul || MustRunWait()) {
        return;
    }
    for (int iRunner = RUNNER_FROM_THIRD; iRunner >= BATTER_RUNNER; --iRunner) {
        if (play.aRunners[iRunner].bRunWaiting) {
            CountRun(iRunner);
        }
    }
}

int Scoring_GetHitBases()
{
    const PlayRunner& batter = play.aRunners[BATTER_RUNNER];
    return std::min({play.iHitBases, batter.iBaseWithoutError, batter.iBase});
}

bool Scoring_GetFoulErrorFlag()
{
    return play.error.iEvent == EVENT_FIELDING_ERROR && play.error.iValue == ERROR_ON_FOUL_FLY;
}
