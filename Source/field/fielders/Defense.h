// The defense between and around plays: where everybody stands for the pitch, the catcher's work, idle fidgets, and
// the driver that runs the fielders each step.
#pragma once

#include "base/Math.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"

struct GameRecord;
struct PitchPlan;
struct PlayerRecord;
struct TuningRecord;

constexpr Vector3 CATCHER_SPOT = {-5.0f, 0.0f, -5.0f};

/// How fast a third strike that gets past the catcher rolls away, in feet a second. One slower than a dribbler stays
/// in front of him, and he has time to throw the batter out.
constexpr float LOOSE_THIRD_STRIKE_SLOWEST_FPS = 2.0f;
constexpr float LOOSE_THIRD_STRIKE_FASTEST_FPS = 42.0f;
constexpr float LOOSE_PITCH_DRIBBLER_FPS = 15.0f;

enum CatcherStance : int {
    CATCHER_STANCE_NONE = 0,
    CATCHER_STANCE_OUTSIDE = 1,
    CATCHER_STANCE_INSIDE = 2,
    CATCHER_STANCE_WIDE_A = 3, ///< Stepping out for a ball thrown wide on purpose, to one side or the other.
    CATCHER_STANCE_WIDE_B = 4,
};

/// Everything about the defense's set-up that play depends on.
struct DefenseState {
    Vector3 avSpots[FIELDER_COUNT] = {}; ///< Where each fielder stands for the pitch.
    float fRubberOffset = 0.0f;          ///< The pitcher stands at the mound centre plus (offset, 0, -offset).

    CatcherStance iCatcherStance = CATCHER_STANCE_NONE;
    float fCatcherSignalTime = 0.0f; ///< Game time of his last change of pose before the pitch.
    bool bCatcherReacted = false;    ///< He has gone for this pitch.

    float afFidgetTimes[FIELDER_COUNT] = {}; ///< Game time of the next fidget of fielders 2-8.
    float fInfieldFidgetTime = 0.0f;         ///< And of the middle infielders' next signal.
};

extern DefenseState g_defense;

// ---- Each game step

/// Resets the fielders for a new pitch, runs their play or a person's controls, and shows the ring under the chaser.
void Defense_Update();

/// The catcher's signs, set-up and catch, and his choice of a throw behind a runner.
void Defense_UpdateBattery();

void Defense_UpdateFidgets();

// ---- Spots

/// At game start: forgets the last game's defense and works out every spot.
void Defense_ComputeSpots();

/// From the defensive alignment word; call again whenever it changes.
void Defense_ComputeInfieldSpots();
void Defense_ComputeOutfieldSpots();

/// The infield is drawn in to cut a run off at the plate; otherwise it plays back and gives up the run for an out.
bool Defense_IsInfieldIn();

/// With the infield back and fewer than two out, a first or second baseman or shortstop who fields a batted ball lets
/// a man on third score for the out at first. The pitcher and third baseman play the ball in front of him and can hold
/// or get him.
bool Defense_GivesUpRunOnGrounder(int iFielder);

/// Gives the fielders' actors the fielding team's players, wherever they stand.
void Defense_PlaceFielders();

void Defense_PlaceCatcher(float fX, float fZ);

/// Puts every fielder on his spot at once.
void Defense_ResetForPitch();

/// Has them walk back to their spots after a play, or run there now.
void Defense_ReturnToSpots(bool bImmediate);

// ---- The battery

/// As a pitch reaches the catcher: true when it gets past him, and then the ball's error kind says whose fault it is.
bool Fielder_CheckWildPitch();

/// Whether a pitch crossing where the plan says gets past this catcher, and whose fault it is: one far from the zone
/// is often wild, one just outside it now and then passed, and strike three now and then dropped wherever it is.
/// Draws from stream 0; the quick game rolls here too.
BallErrorKind Fielder_RollForLoosePitch(const TuningRecord& tuning, const PitchPlan& plan, const PlayerRecord* pCatcher,
                                        bool bStrikeThree);

/// Ball four moves up only the men it forces, those from first on with nobody missing behind them: true when a man on
/// base is not among them, so that a pitch getting away can still matter. Both engines ask.
bool Fielder_WalkLeavesAManUnforced(const GameRecord& game);

/// Forgets how the catcher has set up for the pitch.
void Defense_ClearCatcherSignal();

// ---- For others

/// Finds a standing fielder who is about to fidget.
bool Defense_FindFidgeter(int* piFielder);

/// His range and fielding rating at position 1-9, and his fit for it, 0 to 1; zeros for any other position.
/// Any of the outputs may be null.
void Defense_RatePositionFit(const PlayerRecord* pPlayer, int iPosition, float* pfRange, float* pfFielding,
                             float* pfFit);
