// How the computer runs the bases: leads, starts on the pitch, and races against the defense's best throw.
//
// Times are seconds and distances feet. A margin is the defense's time to a base less the runner's.
#pragma once

#include "base/Math.h"

/// With a full count and fewer than two outs, the share of times a man forced from first is sent with the pitch; on the
/// field the manager weighs the lead man's legs against the catcher's arm, and this is the share for ordinary legs.
/// Should the batter strike out, he is left to the catcher's throw and counts as a base stealer.
constexpr float RUNNER_SENT_ON_FULL_COUNT = 0.3f;

/// True when the computer runs the bases, for its own team or for a person who left them to it.
bool Runner_IsComputerControlled();

/// One game step of decisions.
void Runner_UpdateComputer();

/// At contact, the one choice made for a person's runners: go, or back to the base.
void Runner_PlanAutoAdvance();

/// With two outs and a full count, the forced runners start with the pitch.
void Runner_RunOnFullCountTwoOuts();

/// A throw has started: on a first-and-third play the runner on third breaks for home if it goes through to second.
void Runner_TryDelayedStealOfHome();

/// At contact, frees the runners who started with the pitch to choose again; only a squeeze stays on.
void Runner_ClearStealPlans();

/// A runner who reaches the base he was bound for at full speed while a batted ball is live judges the next one as he
/// rounds the bag, and goes on without pulling up; true when he does.
bool Runner_RoundBase(int iRunner);

/// Resets a runner's plan and draws his reaction time.
void Runner_DrawFuzzyTime(int iRunner);
void Runner_RedrawFuzzyTime(int iRunner);

/// The base he should head for now. Sets `g_runners.bNoDecision` when the answer isn't to be acted on.
int Runner_ChooseTargetBase(int iRunner);

/// True when he gets to the base no later than the held or thrown ball. `pfMargin` may be null.
bool Runner_GetSafetyMargin(int iRunner, int iBase, float* pfMargin, bool bAddReaction);

/// For a fly that the fielder has just dropped: true when the man on third, tagging up with fewer than two out, would
/// have gone home after the catch and beaten the throw.
bool Runner_WouldHaveScoredAfterCatch(int iFielder);

/// True when the fielder nearest the landing point gets there in time.
bool Runner_IsFlyCatchable(int* piFielder, float* pfSpareTime);

/// False when a runner behind him holds his base or is forced to it. `bBallInAir` supposes that the ball will drop.
bool Runner_CanStayOnBase(int iRunner, bool bBallInAir);

/// True when a point is beyond both infielders on the side that `fHeading` points to.
bool Runner_IsBallPastInfield(const Vector3& vPoint, float fHeading);

/// The fielder nearest a ground point. `pfDistance` may be null.
int Runner_FindNearestFielder(float fX, float fZ, float* pfDistance);

/// When and where a fielder meets the rolling ball; false when it gets by him.
bool Fielder_InterceptBall(int iFielder, float fBallSpeed, float* pfTime, float* pfX, float* pfZ);
