// Play tells the broadcast what happens through these moments, and through nothing else: the sound, the announcer and
// the crowd listen for them. A moment is heard by every listener before Moments_Raise returns, so each sees the game
// exactly as play left it. Play never depends on what a listener does, and plays the same with none.
#pragma once

#include "base/Math.h"

struct PitchingTotals;
struct PlayerRecord;

/// Runners count 0 (the batter) to 3 by the base on which they began the play; bases count 1 to 4.
enum MomentKind : int {
    MOMENT_GAME_BEGINS = 0,        ///< Value: the game mode.
    MOMENT_STEP_PLAYED = 1,        ///< The broadcast catches up with the game.
    MOMENT_PLAY_BALL = 2,          ///< Place: the plate umpire.
    MOMENT_PITCH_DELIVERED = 3,    ///< The pitcher starts his motion. Place: the pitcher. Value: the plan's rating.
    MOMENT_PITCH_RELEASED = 4,     ///< Actor, place: the pitcher.
    MOMENT_PITCH_IN_MITT = 5,      ///< Actor, place: the catcher. Value: the pitch's speed, mph.
    MOMENT_PITCH_ENDS = 6,         ///< The pitch is ruled on; its flight is over.
    MOMENT_PITCH_HITS_BATTER = 7,  ///< Place: the batter. Flag: hit high. Value: the side at bat.
    MOMENT_BAT_MEETS_BALL = 8,     ///< Place: the ball. Value: exit speed, ft/s. Flag: the crowd may rise with it.
    MOMENT_BALL_BOUNCES = 9,       ///< A batted ball's first ground contact. Place: the ball.
    MOMENT_BALL_HITS_WALL = 10,    ///< Place: the ball.
    MOMENT_BALL_GLOVED = 11,       ///< Actor, place: the fielder. Value: the ball's speed, mph. Flag: a catcher's take.
    MOMENT_PLAYER_SHOUTS = 12,     ///< Actor, place: the player. Value: a PlayerShout. Delay.
    MOMENT_UMPIRE_CALLS = 13,      ///< Actor, place: the umpire. Value: an UmpireCall. Delay.
    MOMENT_RUNNER_BREAKS = 14,     ///< Place: the runner.
    MOMENT_RUNNER_TURNS_BACK = 15, ///< Place: the runner. Delay: until his feet skid.
    MOMENT_RUNNER_DIVES_BACK = 16, ///< Place: the runner.
    MOMENT_RUNNER_SLIDES = 17,     ///< Place: the runner. Value: his slide's task.
    MOMENT_PLAY_BEGINS = 18,       ///< The scorer opens a play.
    MOMENT_BALL_CALLED = 19,
    MOMENT_STRIKE_CALLED = 20,
    MOMENT_HIT_BY_PITCH_SCORED = 21,
    MOMENT_RUN_SCORES = 22,             ///< Actor: the runner.
    MOMENT_ERROR_CHARGED = 23,          ///< Actor: the fielder.
    MOMENT_PICKOFF_THROWN = 24,         ///< By the pitcher. Base: where to. Flag: the move was a balk.
    MOMENT_PITCH_GETS_AWAY = 25,        ///< A wild pitch or a passed ball that a runner may take.
    MOMENT_THROW_DROPPED = 26,          ///< Actor: the receiver.
    MOMENT_THROW_GETS_PAST = 27,        ///< Actor: the receiver.
    MOMENT_BALL_BOBBLED = 28,           ///< Actor: the fielder.
    MOMENT_RUNNER_PUT_OUT_AT_BASE = 29, ///< By force or tag. Actor: the runner.
    MOMENT_OUT_CALLED = 30,             ///< Actor: the runner. Value: the scorer's kind of out.
    MOMENT_SAFE_CALLED = 31,            ///< Actor: the runner. Base: where.
};

/// What a player calls out; the sound picks one of its takes.
enum PlayerShout : int {
    SHOUT_DIVE = 0,
    SHOUT_CALLING_FOR_BALL = 1,
    SHOUT_TAG = 2,
    SHOUT_GLOVE = 3,
    SHOUT_HIT_BY_PITCH = 4, ///< The hit batter cries out.
};

/// What an umpire says.
enum UmpireCall : int {
    CALL_BALL = 0,
    CALL_STRIKE = 1,
    CALL_STRIKE_EMPHATIC = 2,
    CALL_STRIKE_THREE = 3,
    CALL_STRIKEOUT = 4, ///< Strike three, or an emphatic out.
    CALL_SAFE = 5,
    CALL_SAFE_EMPHATIC = 6,
    CALL_OUT = 7, ///< Either of two ways of saying it.
    CALL_OUT_ON_FLY = 8,
    CALL_OUT_EMPHATIC = 9,
    CALL_FOUL_ON_LINE = 10, ///< From the umpire on the line.
    CALL_FOUL_BALL = 11,    ///< From the plate umpire.
    CALL_INFIELD_FLY = 12,
};

struct Moment {
    MomentKind iKind;
    int iActor = -1; ///< An actor, a runner or a fielder, as the kind says.
    int iBase = 0;
    Vector3 vPlace{};
    int iValue = 0;
    float fValue = 0.0f;
    float fDelay = 0.0f; ///< Seconds.
    bool bFlag = false;
    const PlayerRecord* pPlayer = nullptr;
    const PlayerRecord* pOtherPlayer = nullptr;
    const PitchingTotals* pPitching = nullptr;
};

using MomentListener = void (*)(const Moment& moment);

constexpr int MAX_MOMENT_LISTENERS = 8;

/// Adds a listener after those already listening; one that already listens is not added twice.
void Moments_Listen(MomentListener listener);

void Moments_ClearListeners();

/// Every listener hears the moment, in the order they were added, before this returns.
void Moments_Raise(const Moment& moment);
