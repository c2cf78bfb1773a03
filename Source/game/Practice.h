// The books of batting and pitching practice, and the plays that they and the home run derby have.
#pragma once

#include "league/PlayerRecord.h"

struct GameRecord;

struct PracticeState {
    bool bBannerShown = false; ///< The pitch has had its banner, so practice adds none.
    bool bKeepCount = true;    ///< Pitching practice counts balls and strikes.
    bool bFullDefense = false; ///< Pitching practice has all nine fielders.
    int iResult = 0;           ///< PitchResult of the last batted ball.

    int nPitches = 0;
    int nStrikes = 0;
    int nBalls = 0;
    int nWalks = 0;
    int nStrikeouts = 0;
    int nHitByPitch = 0;
    int nSingles = 0;
    int nDoubles = 0;
    int nTriples = 0;
    int nHomeRuns = 0;
    int nSacrificeBunts = 0;
    int nFouls = 0;
    int nFlyOuts = 0;
    int nGroundOuts = 0;
    int anPitchesOfType[PITCH_SCREWBALL + 1] = {}; ///< By PitchType.

    int Hits() const { return nSingles + nDoubles + nTriples + nHomeRuns; }
};

extern PracticeState g_practice;

/// Counts a batted ball of a practice (a PitchResult), once it has come down.
void Practice_TallyResult(int iResult);

/// The computer's pitch in these modes: a fastball down the middle in the derby, in batting practice any of the
/// chosen kinds at any of the chosen targets.
void Practice_TargetPitch(const GameRecord* pGame);

/// Takes the place of Play_Update: nobody fields and nobody stays on base, so a play ends where the ball comes down.
void Practice_UpdatePlay(GameRecord* pGame);
