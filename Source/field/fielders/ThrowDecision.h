// What the fielder with the ball does with it: where he throws or runs, how the throw is aimed, and who cuts it off.
// The orders that this gives are declared in FielderAI.h.
//
// Bases count 0 home, 1, 2, 3 and 4 home again.
#pragma once

#include "field/fielders/FielderAI.h"

/// The play that could be made on one runner. Times are seconds from now.
struct RunnerOption {
    int iRunner = 0;
    int iPlayBase = 0; ///< The base he is heading for, or would head for next.
    int iBase = 0;
    int iTargetBase = 0;
    bool bForced = false;
    float fRunnerTime = 0.0f; ///< To his forced base, or else to his target.
    float fBallTime = 0.0f;   ///< Of a throw there, with someone to take it.
    float fHolderTime = 0.0f; ///< Of carrying the ball there.
    float fMargin = 0.0f;     ///< Positive when the defense gets there first.
};

/// Lead runner first.
struct RunnerOptions {
    RunnerOption aRows[4];
    int nRows = 0;
    int nForced = 0;

    /// The lead runner of those playing for a base, or null.
    const RunnerOption* FindPlayAt(int iBase) const;

    const RunnerOption* begin() const { return aRows; }
    const RunnerOption* end() const { return aRows + nRows; }
};

RunnerOptions Fielder_ListRunnerOptions();

/// The holder throws to a base; `iKind` is a ThrowKind. False, and no throw, when nobody would be there before him.
bool Fielder_BallToBase(int iBase, int iKind);

/// Throws when the ball would be there before the holder, and else sends him.
void Fielder_ThrowOrRunToBase(int iBase);

/// Throws ahead of a runner who isn't forced, runs at him, or lets him be.
void Fielder_PlayOnRunner(const RunnerOption& option);

/// The same, after asking whether a runner caught off base would do better by going on.
void Fielder_CheckRundown(RunnerOption option);

/// May move the target of a long throw off to one side; true when it did.
bool Fielder_AimErrantThrow(Vector3& vTarget);

/// Who would stand in the path of a long throw to third or home, or -1. Sends him there unless `bKeep`.
int Fielder_SetUpCutOff(int iHolder, int iBase, bool bKeep);

/// Each step of a throw that is to be cut off: hands the cut-off man the ball once it is within his reach.
void Fielder_CheckCutOffThrow();

/// Call once his throwing task has been requested: the ball leaves his hand at that task's release time.
void Fielder_ScheduleThrowRelease(int iFielder);

/// Each step of a held ball: lets go of a scheduled throw when its time has come.
void Fielder_UpdateThrowRelease();

/// Sends an infielder to base 1-3 for the pitcher's pickoff throw.
void Fielder_CoverPickoff(int iBase);
