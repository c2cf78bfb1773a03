// The batter-runner and the three base runners: what each is doing, the forces on them, and the bases they reach.
//
// A runner's index (0-3) is the base he started the play on and stays the same until the play is over. Bases count
// 0 (the batter's box), 1, 2, 3 and 4 (home again, scored).
#pragma once

#include "base/Math.h"

constexpr int RUNNER_COUNT = 4;
constexpr int BATTER_RUNNER = 0;
constexpr int RUNNER_FROM_FIRST = 1;
constexpr int RUNNER_FROM_SECOND = 2;
constexpr int RUNNER_FROM_THIRD = 3;

/// The time, in seconds, to a base that a runner cannot reach.
constexpr float RUNNER_TIME_NEVER = 100000.0f;

/// The `extra` of RUNNER_LEAVE_FIELD that lets him walk all the way.
constexpr float RUNNER_WALK_ALL_THE_WAY = 1000.0f;

enum RunnerAction : int {
    RUNNER_ACTION_NONE = 0,
    RUNNER_ADVANCE = 1,     ///< Run to base `value`, forward or back, after `extra` seconds.
    RUNNER_LEAVE_FIELD = 2, ///< Walk to the dugout, after a pause if `value` is 1; gone after `extra` seconds.
    RUNNER_RETURN = 3,      ///< Stand on the base.
    RUNNER_HOLD = 4,        ///< Stand ready to run.
    RUNNER_STOP = 5,
    RUNNER_LEAD_OFF = 6,
    RUNNER_LEAD_BACK = 7,
    RUNNER_DIVE_BACK = 8, ///< Dive into base `value` after `extra` seconds.
    RUNNER_SLIDE = 9,     ///< Slide with task `value` after `extra` seconds.
};

enum RunnerOrder : int {
    ORDER_BALL_IN_PLAY = 0,
    ORDER_BACK_TO_BASES = 1,
    ORDER_BACK_AFTER_FOUL = 2,
    ORDER_TAKE_LEADS = 3,
    ORDER_RUN_ON_FULL_COUNT = 4,
    ORDER_RUN_TO_FORCED_BASES = 5,
    ORDER_INFIELD_FLY = 6,
    ORDER_STOP = 7,
    ORDER_BALL_LANDED = 8,
    ORDER_HOME_RUN = 9,
    ORDER_TWO_BASE_AWARD = 10,
    ORDER_BALL_FOUR = 11,
    ORDER_HIT_BY_PITCH = 12,
    ORDER_PICKOFF_THROW = 13,
};

/// How a start-turn covers its 8 ft: picking up speed from a standstill, or losing it.
enum StartTurnMode : int { START_TURN_SPEED_UP = 0, START_TURN_SLOW_DOWN = 1 };

struct RunnerStartTurn {
    float fProgress = 0.0f; ///< 0 to 1 over one second.
    Vector3 vOrigin{};
    Vector3 vAhead{};
    float fSin = 0.0f;
    float fCos = 0.0f;
};

struct RunnerRecord {
    bool bActive = false; ///< In play: not out, and not scored and gone.
    int iActor = 0;
    int iBase = 0;        ///< The last base he reached.
    int iTargetBase = 0;  ///< Where he is finally going.
    int iNextBase = 0;    ///< The end of the leg he is running now.
    int iForcedBase = 0;  ///< 0 when he isn't forced.
    int iBaseAtPitch = 0; ///< The base he held when the ball was put in play.
    int iAwardedBase = 0; ///< A base he may take without risk; 0 none.
    int iPreviousBase = 0;
    int iSafeBase = 0;   ///< He may not be sent back beyond this one.
    int iStoredBase = 0; ///< Under which base the game record keeps the pitcher who answers for him.
    RunnerAction iAction = RUNNER_ACTION_NONE;
    RunnerAction iPreviousAction = RUNNER_ACTION_NONE;
    bool bBlocked = false; ///< His advance had to wait, and is tried again every step.
    bool bMustTagUp = false;
    bool bStealing = false;
    bool bStealCreditPending = false; ///< His steal counts only if the other thieves are safe too.
    float fBaseTime = 0.0f;           ///< Game time at which he last reached a base.
    float fPutOutTime = 0.0f;
    int iFidgetMs = 0;
    float fTurnBackEnd = 0.0f; ///< Game time at which his reversal of direction is complete.
    RunnerStartTurn startTurn;
    int iReturnMs = 0; ///< Until he gives up his lead and goes back; 0 off.
    bool bOverranFirst = false;
    int iRundownFatigue = 0; ///< Reversals since he last reached a base.
};

/// What the computer has in mind for a runner.
struct RunnerPlan {
    int iChosenBase = 0;
    bool bTagUp = false;
    bool bRunningOnPitch = false; ///< He is committed, and makes no choice before contact or the next base.
    float fLeadLimit = 0.0f;      ///< Feet.
    float fReactionTime = 0.0f;   ///< Seconds by which he misjudges a play.
};

struct BaseTouch {
    int iRunner = 0;
    float fTime = 0.0f;
};

/// Everything about the runners that play depends on.
struct RunnerState {
    RunnerRecord aRecords[RUNNER_COUNT];
    RunnerPlan aPlans[RUNNER_COUNT];
    BaseTouch aBaseTouches[5];     ///< By base, 1-4.
    int aiPickoffCounts[4] = {};   ///< Pickoff throws to bases 1-3 in this at-bat; the pitcher counts them.
    bool bBatterIsRunner = false;  ///< The batter has left the box, or may.
    bool bPickoffAnswered = false; ///< The runners have reacted to this play's pickoff throw.
    bool bWavedAtHome = false;     ///< A scored runner has waved the next one in on this play.
    bool bAdvancedBeforePitch = false;
    bool bNoDecision = false;         ///< The last base choice has acted by itself, or wants the runner to wait.
    float fOutOfBoxCountdown = -1.0f; ///< Seconds until the batter starts for first; negative when off.
    float fPitchRandom = 0.0f;        ///< Drawn once a pitch, so that all runners trot a home run alike.
    float fPickoffReaction = 0.0f;    ///< Seconds the computer's runners take to notice a pickoff throw.
};

extern RunnerState g_runners;

inline RunnerRecord& Runner_Get(int iRunner)
{
    return g_runners.aRecords[iRunner];
}

// ---- Between plays

/// Clears the runners, unless a saved game is resumed.
void Runner_InitForGame(bool bResumed);

/// Puts the game record's runners on their bases and clears the batter-runner. Returns the number of base runners'
/// records.
int Runner_PlaceOnBases();

/// Writes who stands on which base, and which pitcher answers for him, to the game record. May be called again
/// before the next Runner_PlaceOnBases.
void Runner_StoreBasesToGame();

/// After a dead ball: puts every runner back on the base he held at the pitch.
void Runner_ReturnToBases();

/// Skips the rest of a play: every runner arrives at once where he was going, lead runner first.
void Runner_SnapToTargetBases();

// ---- During a play

/// One game step: decisions, fidgets and the actions under way.
void Runner_Update();

/// The one way to change what a runner does; RunnerAction says what `iValue` and `fExtra` mean.
void Runner_SetAction(int iRunner, RunnerAction iAction, int iValue = 0, float fExtra = 0.0f);

void Runner_OrderAll(RunnerOrder iOrder);

/// Makes the batter runner 0. He stays in the box until his countdown ends or he has dropped the bat.
void Runner_MakeBatterRunner();

/// A runner's actor has arrived on a base: credits steals, scores runs and sends him on.
void Runner_ReachBase(int iActor, int iBase);

/// Retires a runner and tells the scorer; `iKind` is the scorer's out kind. Does nothing after the third out or to
/// a runner who isn't in play.
void Runner_PutOut(int iRunner, int iKind);

/// Sets every runner's forced base and returns how many are forced.
int Runner_ComputeForces();

/// After a caught fly: marks the runners who must tag up and returns how many.
int Runner_CountOffBase();

/// Runners who are standing off their bases go back in a moment, unless someone is on his way to that base.
void Runner_ScheduleReturnToBase();

/// Whatever happens next is no steal: the ball was hit, got away, or a runner was thrown out.
void Runner_CancelSteals();

/// Runners still in motion, or off base, or who have yet to tag up.
int Runner_CountAdvancing();

/// True when someone is running, far off his base, or shares one: the ball must stay live after the pitch.
bool Runner_HasConflict();

/// Seconds he needs to reach a base from what he is doing now, or RUNNER_TIME_NEVER.
float Runner_GetTimeToBase(int iRunner, int iBase, bool bAddReaction, bool bCheckBlocking);

// ---- For the actors' movement

/// The task that a runner's actor idles in next.
int Runner_ChooseIdleTask(int iActor, bool bAfterArrival);

/// Notes where the 8 ft of a start or a stop begin.
void Runner_BeginStartTurn(int iRunner, bool bQuiet);

/// Moves him along the start or stop; true when it is complete.
bool Runner_StepStartTurn(int iRunner, StartTurnMode iMode);

/// Feet of base path to the nearest other runner (10,000 and -1 without one).
float Runner_GetClosestRunnerGap(int iRunner, int* piOther);

/// True when running to `iTarget` would take him past the other runner.
bool Runner_MustYieldTo(int iRunner, int iOther, int iTarget);

/// True when he must wait short of home until the fly ball has come down.
bool Runner_CheckTagUpAtHome(int iRunner);
