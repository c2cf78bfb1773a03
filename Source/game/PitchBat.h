// The duel of pitcher and batter in the game being played: the current pitch, its call and what the bat does to it.
// The chances behind it are in PitchModel.h.
#pragma once

#include "game/PitchTypes.h"

struct GameRecord;

/// Which way the batter tried to hit the ball.
enum SwingAim {
    AIM_OPPOSITE_FIELD = 0,
    AIM_PULL = 1,
    AIM_STRAIGHT_AWAY = 2,
};

struct PitchState {
    PitchPlan plan;
    BattedBall hit;                  ///< What PB_GetPitchResult answers.
    int iPlayResult = RESULT_STRIKE; ///< The play-result state (PitchResult), written by the play engine too.
    int iLandingCall = LANDING_NONE; ///< LandingCall.
    int iAim = AIM_STRAIGHT_AWAY;    ///< SwingAim.
    float fTimeToPlate = 0.0f;       ///< Seconds; set at the release and counted down by the play engine.

    float fZoneBottom = 1.6f;       ///< Of this batter's strike zone, feet; its top is ZONE_HEIGHT_FT higher.
    float fZoneExpansion = 0.0f;    ///< Feet by which the umpire's zone is larger than the rule book's.
    float fZoneHeightOffset = 0.0f; ///< Twice the distance by which he calls it higher, feet.
    float fZoneSideOffset = 0.0f;   ///< Twice the distance by which he calls it toward the outside, feet.
    float fUmpireExpansion = 0.0f;  ///< The part of the expansion that is this game's umpire's habit.
};

extern PitchState g_pitch;

/// Forgets the last pitch and draws the plate umpire's habits.
void PB_InitForGame(const GameRecord* pGame);

/// Clears the last pitch's result, before every pitch.
void PB_ResetForPitch();

/// Fits the strike zone to the batter, the umpire and the count.
void PB_UpdateStrikeZone();

/// The computer chooses pitch type and target, as the defensive call allows, into the pitch plan.
void PB_TargetPitch(const GameRecord* pGame);

/// Aims the planned pitch at a PitchIntent.
void PB_AimAt(int iIntent);

/// The lower skill levels forgive part of a person's error in timing: gives the game time at which a swing that he
/// starts now counts as started.
float PB_EaseSwingTiming(const GameRecord* pGame);

/// Starts the delivery of the planned pitch, which leaves the hand at the given game time.
void PB_StartPitch(GameRecord* pGame, float fReleaseTime);

/// The current pitch's hit angle (degrees), PitchResult and result flag; any pointer may be null.
void PB_GetPitchResult(float* pfAngle, int* piResult, float* pfFlag);

/// The umpire's call by location alone: RESULT_BALL or RESULT_STRIKE, also kept as the pitch result.
int PB_CallTakenPitch();

/// Feet.
float PB_GetZoneExpansion();

/// 0 (none) to 1.
float PB_GetHangFactor();

/// True when the pitch is thrown wide on purpose to a catcher standing aside.
bool PB_IsIntentionalBall();

/// True when ball four was such a pitch meant to put the batter on; a pitch-out that misses gives him a plain walk.
bool PB_IsIntentionalWalk();

/// A person's swing, from the bat angle at contact (degrees) and the distance along the bat (feet; 1000 is a miss).
/// Returns the play-result state, 0 for no contact.
int PB_ResolveSwing(GameRecord* pGame, float fHitAngle, float fAlong);
int PB_ResolveDerbySwing(GameRecord* pGame, float fHitAngle, float fAlong);

/// A person's bunt. Returns the play-result state, 0 for no contact.
int PB_ResolveBunt(GameRecord* pGame);

/// At the release: times the computer batter's swing from the seconds left to the plate.
void PB_TimeComputerSwing(float fTimeToPlate, bool bDucking);

/// With no strike on him, a batter given no sign of his own now and then lets the pitch go by for the man stealing.
bool PB_TakesForTheRunner(const GameRecord* pGame);
