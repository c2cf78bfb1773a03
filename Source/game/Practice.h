// The books of batting practice, pitching practice and the home run derby.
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
    int nHits = 0;
    int nHomeRuns = 0;
    int nFouls = 0;
    int nOuts = 0;
    int nDoubles = 0; ///< This and the next are among the hits.
    int nTriples = 0;
    int nFlyOuts = 0; ///< The other outs are on the ground.
    int nSacrificeBunts = 0;
    int anPitchesOfType[PITCH_SCREWBALL + 1] = {};
    int iTallied = 0; ///< The PitchResult counted last.
};

extern PracticeState g_practice;

/// Counts a practice or derby result (a PitchResult).
void Practice_TallyResult(int iResult);

/// The computer's pitch in these modes: a fastball down the middle in the derby, in batting practice any of the
/// chosen kinds at any of the chosen targets.
void Practice_TargetPitch(const GameRecord* pGame);

/// Takes the place of Play_Update: nobody fields and nobody stays on base, so a play ends where the ball comes down.
void Practice_UpdatePlay(GameRecord* pGame);
