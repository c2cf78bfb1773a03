/*
 * Turns points in the flow of a game into raised moments, with a posted call or a notification
 * beside some of them. Two paths do more than announce. At the end of a play the record is
 * compared with what g_flow.play holds from before it, and the difference goes into the register
 * of plays. The replay path decides whether a replay frame takes the place of the game step.
 * Broadcast_PlayBegins has to come before the play and Broadcast_PlayOver after it, since the
 * first clears the marks that the second reads.
 */
#include "game/Broadcast.h"

#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/ball/FieldMarkers.h"
#include "field/runners/Runner.h"
#include "game/Controls.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameStates.h"
#include "game/GameTime.h"
#include "game/Highlights.h"
#include "game/NotablePlays.h"
#include "game/Notifications.h"
#include "game/PlayMoments.h"
#include "game/PostedCalls.h"
#include "game/ReplayShow.h"
#include "game/Scoring.h"
#include "game/Sides.h"

namespace {

// One event can set two flags: a triple is both a hit and an extra-base hit. Types not listed give
// 0.
int ExcitementOf(int iEventType)
{
    switch (iEventType) {
    case EVENT_SINGLE: return EXCITEMENT_HIT;
    case EVENT_DOUBLE:
    case EVENT_TRIPLE: return EXCITEMENT_HIT | EXCITEMENT_EXTRA_BASES;
    case EVENT_HOME_RUN:
    case EVENT_INSIDE_PARK_HOME_RUN: return EXCITEMENT_HIT | EXCITEMENT_HOME_RUN;
    case EVENT_DOUBLE_PLAY:
    case EVENT_TRIPLE_PLAY: return EXCITEMENT_DOUBLE_PLAY;
    case EVENT_FIELDING_ERROR:
    case EVENT_THROWING_ERROR:
    case EVENT_DROPPED_THROW: return EXCITEMENT_ERROR;
    case EVENT_STOLEN_BASE:
    case EVENT_CAUGHT_STEALING: return EXCITEMENT_STEAL;
    default: return 0;
    }
}

void EnterInRegister(const GameRecord* pGame)
{
    // The log runs on through the game, so the play's own events are those from iFirstEvent to the
    // end.
    for (int iEvent = g_flow.play.iFirstEvent; iEvent < g_eventLog.nEvents; ++iEvent) {
        Register_SetExcitementFlag(ExcitementOf(g_eventLog.aEvents[iEvent].iType));
    }
    if (pGame->iStrikes >= 3) {
        Register_SetExcitementFlag(EXCITEMENT_STRIKEOUT);
    }
    if (Notable_WasGreatPlay()) {
        Register_SetExcitementFlag(EXCITEMENT_HARD_CATCH);
    }

    // Runs are the batting side's gain over the play: 3 before and 5 now gives 2.
    const int iRuns = pGame->aiRuns[pGame->iSideAtBat] - g_flow.play.iRuns;
    // A pitch that brought no flag, run or out is not entered.
    if (g_register.iPendingFlags != 0 || iRuns > 0 || pGame->iOuts > g_flow.play.iOuts) {
        Register_AddPlay(Game_GetWinProbability(pGame) - g_flow.play.fWinProbability, iRuns);
    }
}

void SignOff(const GameRecord* pGame)
{
    // The comparison is strict, so level scores would count as the visitors'. The pitchers passed
    // on are those on the mound now, not necessarily the starters.
    const int iWinner = pGame->aiRuns[SIDE_HOME] > pGame->aiRuns[SIDE_VISITORS] ? SIDE_HOME : SIDE_VISITORS;
    Moments_Raise({.iKind = MOMENT_SIGN_OFF,
                   .pPlayer = pGame->aTeams[iWinner].pPitcher,
                   .pOtherPlayer = pGame->aTeams[1 - iWinner].pPitcher});
}

/// True while there is another play to show.
bool AdvanceHighlightReel()
{
    // Assigned both ways: finding another play clears bFinished again.
    g_flow.bFinished = !Game_Replay().nextReelPlay();
    return !g_flow.bFinished;
}

} // namespace

void Broadcast_BeginGame()
{
    Cursor_InitAll();
    Moments_Raise({.iKind = MOMENT_GAME_OPENS});
    Moments_Raise({.iKind = MOMENT_GAME_BEGINS, .iValue = g_pGame->iMode});
}

void Broadcast_SceneBegins(int iSubstate)
{
    Moments_Raise({.iKind = MOMENT_SCENE_BEGINS, .iValue = iSubstate});
    switch (iSubstate) {
    case SPECIAL_END_GAME: SignOff(g_pGame); break;
    case SPECIAL_PITCHING_CHANGE: Moments_Raise({.iKind = MOMENT_PITCHING_CHANGE_SCENE}); break;
    default: break;
    }
}

void Broadcast_PlayBall()
{
    Moments_Raise({.iKind = MOMENT_PLAY_BALL, .vPlace = Actor_Get(UMPIRE_HP).vPosition});
    Game_PostCall(BANNER_PLAY_BALL);
}

void Broadcast_HalfInningBegins()
{
    Moments_Raise({.iKind = MOMENT_HALF_INNING_STARTING});
    Moments_Raise({.iKind = MOMENT_SIDES_CHANGE});
    Moments_Raise({.iKind = MOMENT_HALF_INNING_BEGINS});
}

void Broadcast_NewBatter()
{
    // The test does not ask which side bats, so the pitcher sent is whichever one is fielding in
    // inning 1. Otherwise pPlayer is null.
    const bool bFirstHalfInning = Game_HalfInningStartPending && g_pGame->iInning == 1;
    Moments_Raise({.iKind = MOMENT_NEW_BATTER,
                   .bFlag = bFirstHalfInning,
                   .pPlayer = bFirstHalfInning ? g_pGame->pFielding->pPitcher : nullptr});
}

void Broadcast_BatterUp(bool bNewBatter)
{
    Moments_Raise({.iKind = MOMENT_BATTER_STEPS_IN, .bFlag = bNewBatter});
    if (bNewBatter && g_pGame->iMode == GAME_MODE_NORMAL) {
        Moments_Raise({.iKind = MOMENT_BATTER_UP});
    }
}

void Broadcast_LineupChanged()
{
    Moments_Raise({.iKind = MOMENT_LINEUP_CHANGES});
}

void Broadcast_GiveSigns()
{
    Moments_Raise({.iKind = MOMENT_SIGNS_GIVEN});
}

void Broadcast_PitcherSet()
{
    Moments_Raise({.iKind = MOMENT_PITCHER_SET});
}

void Broadcast_PlayBegins()
{
    Notable_ClearMarks();
    Moments_Raise({.iKind = MOMENT_PLAY_STARTS});
    Moments_Raise({.iKind = MOMENT_PLAY_OPENED});
}

void Broadcast_HomeRun()
{
    Moments_Raise({.iKind = MOMENT_HOME_RUN_AWARD});
}

void Broadcast_FollowAward()
{
    // Runners also take bases on other dead balls; those steps raise nothing here.
    if (!Ball_IsDead(DEAD_HOME_RUN)) {
        return;
    }
    Moments_Raise({.iKind = MOMENT_HOME_RUN_AWARD_STEP,
                   .iBase = Runner_Get(BATTER_RUNNER).iBase,
                   .iValue = g_pGame->iSideAtBat,
                   .fValue = Game_GetPhaseTime()});
}

void Broadcast_PlayOver()
{
    Moments_Raise({.iKind = MOMENT_PLAY_COMPLETE});
    Moments_Raise({.iKind = MOMENT_PLAY_OVER});
    if (g_pGame->iMode == GAME_MODE_NORMAL) {
        EnterInRegister(g_pGame);
    }
    // A replay takes the place of game steps, which two machines must run together, so a network
    // game never asks for one.
    if (!g_pGame->bNetwork && Game_Replay().isPlayWorthReplay()) {
        Game_Replay().requestReplay();
    }
}

void Broadcast_Injury(int iActor)
{
    Game_PostCall(BANNER_INJURY);
    Moments_Raise({.iKind = MOMENT_PLAYER_GOES_DOWN, .iActor = iActor});
    Moments_Raise({.iKind = MOMENT_PLAYER_INJURED, .iActor = iActor});
    // The actor must have a player behind him, as pPlayer is dereferenced. The name's text lasts
    // only until this call returns.
    Game_AddNotification("Injury", Game_GetFullName(*Actor_Get(iActor).pPlayer).c_str(), "was injured on the play");
}

void Broadcast_BenchesWarned()
{
    Moments_Raise({.iKind = MOMENT_BENCHES_WARNED});
    Game_AddNotification("Warning", "The umpire has warned", "both benches");
}

void Broadcast_Ejection(const PlayerRecord* pPlayer)
{
    Game_PostCall(BANNER_EJECTION);
    Moments_Raise({.iKind = MOMENT_PLAYER_EJECTED, .pPlayer = pPlayer});
    Game_AddNotification("Ejection", Game_GetFullName(*pPlayer).c_str(), "has been thrown out of the game");
}

void Broadcast_HideMatchup()
{
    Moments_Raise({.iKind = MOMENT_MATCHUP_ENDS});
}

// A running playback is served first, then the reel moves on, then a waiting request starts. With
// none of these the result is false and the game takes its step.
bool Broadcast_RunReplay()
{
    const ReplayShow& replay = Game_Replay();
    if (g_pGame->bReplayViewer) {
        // True means that the playback still has frames, so nothing below is reached until it
        // ends.
        if (!replay.playFrame()) {
            return true;
        }
        if (!replay.isShowingReel()) {
            // The pause is handed on to the game unless time is already stopped; the |= keeps one
            // that was pending before.
            g_controls.bPausePending |= replay.endedByPause() && !g_time.bStopped;
            Moments_Raise({.iKind = MOMENT_REPLAY_ENDS});
            return false;
        }
    }
    // A reel gets here when its current play has run out. With no play left, bFinished is set and
    // the game step is still held back.
    if (replay.isShowingReel() && !AdvanceHighlightReel()) {
        return true;
    }
    if (replay.isRequested()) {
        Moments_Raise({.iKind = MOMENT_REPLAY_BEGINS});
        replay.beginPlayback();
    }
    // Read afresh after beginPlayback, not carried over from the test at the top.
    return g_pGame->bReplayViewer;
}
