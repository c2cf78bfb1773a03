// The official scorer. The play engine tells him what happens as it happens; when the play is over he decides what it
// was, and keeps outs, runs, the line score and everybody's statistics. The count is not his to keep.
// This is his view of the field; the rules that he applies are in ScoreBook.h.
// Runners are runner indices (0 the batter, 1 to 3 by the base they started on), fielders are actors 0 to 8.
#pragma once

#include "game/ScoreBook.h"

// Called by the game flow.

/// Opens the book: games played and started for both lineups.
void Scoring_InitForGame();

/// Side, inning, outs and bases have been set for the new half.
void Scoring_BeginHalfInning();

/// Before every pitch or pickoff throw: notes the situation that the play starts from.
void Scoring_BeginPlay();

/// A pitch is on its way: logs it and counts it for the pitcher.
void Scoring_OnPitch();

/// The play is over and the game record holds the runners on their new bases: credits hits, errors, runs batted in,
/// sacrifices and the rest. Returns true, having closed the plate appearance in the log, when the batter is done; a
/// third out on the bases closes it too but returns false, since he leads off the next inning.
/// The flow then clears the count and moves the batting order on.
bool Scoring_EndPlay();

/// After the third out or the winning run, before the side changes: runners left on base.
void Scoring_EndHalfInning();

/// Win, loss, save, complete games and the last entry of the log.
void Scoring_EndGame();

/// A substitute has entered the game; a pinch runner takes over the book's entries of the man he replaces.
/// The kind is the GameEventType that the flow has just logged. The replaced player is null for a change of position.
void Scoring_OnSubstitution(int iSide, int iKind, PlayerRecord* pNewcomer, PlayerRecord* pReplaced);

/// Called once for each change, while the departing pitcher is still the side's current one: credits his hold and sets
/// the newcomer's save-situation flags.
void Scoring_OnPitchingChange(int iSide, PlayerRecord* pNewPitcher);

// Called by the play engine.

/// Called on every pitch; opens the plate appearance on its first.
void Scoring_BeginPlateAppearance();

/// The ball, or the strike, has just been added to the count.
void Scoring_OnBall();
void Scoring_OnStrike();

/// The batted ball is foul. The flow adds the strike when the play is over.
void Scoring_OnFoul();

/// Ball four, after the caller has logged the walk.
void Scoring_OnWalk(bool bIntentional);

void Scoring_OnHitByPitch();
void Scoring_OnBalk();

/// A fielder has got his glove on the ball, has caught or picked it up, or has thrown it.
void Scoring_OnTouch(int iFielder);
void Scoring_OnCatch(int iFielder);
void Scoring_OnThrow(int iFielder);

/// The hit is worth this many bases at most.
void Scoring_SetHitBases(int iBases);

/// Counts the out (an OutKind) and has the umpire call it.
void Scoring_RecordOut(int iRunner, int iKind);

/// Charges an error to the fielder; the thrower is the same man unless a throw was dropped.
void Scoring_RecordError(int iFielder, int iThrower);

/// Forgets how this play's outs were made: a new play on the ball begins.
void Scoring_ClearOutKinds();

/// Forgets who has handled the ball: on an infield fly the batter is out whoever catches it.
void Scoring_ClearPendingPlay();

/// A runner sets off for a base without a batted ball.
void Scoring_MarkAdvanceAttempt(int iRunner, int iBase);

void Scoring_RunnerReachedBase(int iRunner, int iBase);

/// He has crossed the plate. The run waits while a force may still be the third out. Runs after the third out
/// don't count, nor do those after the winning one unless the ball has left the park.
void Scoring_RunScores(int iRunner);
bool Scoring_HasDeferredRuns();
void Scoring_ReleaseDeferredRuns();

// Questions.

/// The bases the batter earned on the hit itself.
int Scoring_GetHitBases();

/// True when the play had an error on a foul fly, so that the plate appearance goes on.
bool Scoring_GetFoulErrorFlag();
