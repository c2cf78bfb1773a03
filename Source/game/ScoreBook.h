// The rules of scoring, free of the field. Outs and runs are entered as they happen; whoever plays the ball writes the
// other facts into g_scoring.play, and ScoreBook_ClosePlay turns them into statistics and events.
// Runners count 0 (the batter) to 3 by the base they started on; fielders go by their PlayerPosition.
#pragma once

#include "league/Stats.h"

enum OutKind {
    OUT_NONE = 0,
    OUT_FLY = 7,
    OUT_TAG = 15,
    OUT_FORCE = 16,
    OUT_STRIKEOUT = 17,
    OUT_CAUGHT_STEALING = 20,
};

/// What the batter did with the pitch. A strikeout is told by the count.
enum BatterAct {
    ACT_NONE = 0,
    ACT_WALKED = 1,
    ACT_WALKED_INTENTIONALLY = 2,
    ACT_HIT_BY_PITCH = 3,
    ACT_BATTED_BALL = 4, ///< Fair, or caught.
};

/// What a play came to for the batter.
enum PlayRuling {
    RULING_STILL_AT_BAT = 0,
    RULING_SINGLE = 1, ///< A hit's ruling is its number of bases.
    RULING_DOUBLE = 2,
    RULING_TRIPLE = 3,
    RULING_HOME_RUN = 4,
    RULING_WALK = 5,
    RULING_HIT_BY_PITCH = 6,
    RULING_STRIKEOUT = 7,
    RULING_OUT = 8,
    RULING_FIELDERS_CHOICE = 9,
    RULING_REACHED_ON_ERROR = 10,
    RULING_SACRIFICE_FLY = 11,
    RULING_SACRIFICE_BUNT = 12,
};

constexpr int PLAY_RUNNERS = 4;
constexpr int PLAY_HOME_PLATE = 4;
/// The largest lead that a reliever who finishes a win can save by the lead alone.
constexpr int LARGEST_SAVE_LEAD = 3;

struct PlayRunner {
    PlayerRecord* pPlayer = nullptr;
    PlayerRecord* pPitcher = nullptr; ///< Who is charged if he scores.
    bool bUnearned = false;           ///< He would not be on base but for a misplay.
    int iBase = 0;                    ///< The last he reached safely.
    int iAttemptedBase = 0;           ///< The one he set off for without a batted ball.
    int iBaseWithoutError = PLAY_HOME_PLATE;
    bool bRunWaiting = false; ///< He has crossed the plate, but a force may yet be the third out.
    bool bScored = false;

    int iOutKind = OUT_NONE;
    int iOutBase = 0;
    int iPutoutBy = POSITION_NONE;
    unsigned uAssists = 0; ///< A bit for each position.
};

struct PlayError {
    int iEvent = 0; ///< Its GameEventType; 0 none.
    int iValue = 0;
    int iPosition = POSITION_NONE;
    bool bCostAnOut = false; ///< Made on the first try for an out, rather than in getting the ball back in.
};

struct PlayFacts {
    int iOutsBefore = 0;
    int nRunnersBefore = 0;
    int iFirstEvent = 0;
    float fWinProbability = 0.5f;

    PlayRunner aRunners[PLAY_RUNNERS];
    int iAct = ACT_NONE; ///< BatterAct.
    bool bFoul = false;
    bool bBunt = false;
    bool bGroundBall = false;
    bool bLeftPark = false;
    bool bPlayOnRunner = false;      ///< An infielder passed up the batter to try for a man ahead of him.
    int iHitBases = PLAY_HOME_PLATE; ///< The most that a hit can be worth.
    int iFirstFielder = POSITION_NONE;
    int nThrows = 0;
    unsigned uThrowers = 0; ///< Since the last out; a bit for each position.
    PlayError error;

    int iRuling = RULING_STILL_AT_BAT; ///< PlayRuling, once the play is closed.
};

struct HalfInningLine {
    int iRuns = 0;
    int iHits = 0;
    int iOuts = 0;
};

struct ScoringState {
    bool bPlateAppearanceOpen = false;
    HalfInningLine halfInning;
    PlayerRecord* pPitcherOfRecord = nullptr; ///< In line for the win,
    PlayerRecord* pTrailingPitcher = nullptr; ///< and for the loss.
    PlayerRecord* pWinningPitcher = nullptr;  ///< These three are null until the game is over.
    PlayerRecord* pLosingPitcher = nullptr;
    PlayerRecord* pSavingPitcher = nullptr;

    PlayFacts play;
    bool abUnearned[PLAY_RUNNERS] = {}; ///< By base; at 0 the batter, kept alive by a dropped foul.
    int nMissedOuts = 0;                ///< That errors have cost in this half-inning,
    int nMissedOutsBeforeRelief = 0;    ///< and those of them that the present pitcher cannot plead.
    int nLeftOnBase = 0;                ///< If the half-inning ended with the last play.
    int idPinchHitter = NO_PLAYER;
};

extern ScoringState g_scoring;

/// Starts g_scoring.play from the situation in the game record.
void ScoreBook_OpenPlay();

/// The assists go to those in the play's `uThrowers`. The third out cancels or counts the runs that wait.
void ScoreBook_EnterOut(int iRunner, int iKind, int iBase, int iPutoutBy);

/// A quick game counts the outs that the fielders play and credits them in bulk, as the nine in the field change and
/// when ScoreBook_CreditOutsPlayed is called; the field's game credits each as it comes. Either switch credits what
/// was counted.
void ScoreBook_CountOutsPlayedInBulk(bool bInBulk);
void ScoreBook_CreditOutsPlayed();

/// False when the run doesn't count: the side is out, or the game already won.
bool ScoreBook_EnterRun(int iRunner);

/// Rules on the play and credits everybody; the game record must hold the runners on their new bases.
PlayRuling ScoreBook_ClosePlay();

/// The decisions, complete games and quality starts.
void ScoreBook_CloseGame();

/// Add to a player's line for this game and to his team's.
void ScoreBook_CreditBatting(const PlayerRecord* pPlayer, const BattingTotals& line);
void ScoreBook_CreditPitching(const PlayerRecord* pPitcher, const PitchingTotals& line);
void ScoreBook_CreditFielding(int iPosition, const FieldingTotals& line);

constexpr bool Ruling_IsHit(int iRuling)
{
    return iRuling >= RULING_SINGLE && iRuling <= RULING_HOME_RUN;
}
