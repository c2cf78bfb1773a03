// Play tells the shown game what happens by these moments: the sound, announcer and crowd, the replay, the camera, the
// overlays and the drawing of the world and the field listen. Each hears a moment before Moments_Raise returns, so it
// sees the game exactly as play left it; play never depends on what they do, and plays the same with none.
#pragma once

#include "base/Math.h"

struct PitchingTotals;
struct PlayerRecord;

/// What happened, and which of a moment's fields it fills. Runners count 0 (the batter) to 3 by the base on which they
/// began the play; bases count 1 to 4. Some kinds are raised one after another at one place (MOMENT_PLAY_STARTS then
/// MOMENT_PLAY_OPENED, MOMENT_AT_BAT_STEPPED then MOMENT_STEP_READY): each is for other listeners, and raising them in
/// that order keeps the order in which those listeners were called, and drew from the show's stream, before.
enum MomentKind : int {
    // For the sound, the announcer and the crowd: the pitch, the ball, the calls, the runners, the score book.
    MOMENT_GAME_BEGINS = 0,       ///< iValue: the game mode.
    MOMENT_STEP_PLAYED = 1,       ///< The broadcast catches up with the game.
    MOMENT_PLAY_BALL = 2,         ///< vPlace: the plate umpire.
    MOMENT_PITCH_DELIVERED = 3,   ///< The pitcher starts his motion. vPlace: the pitcher. fValue: the plan's rating.
    MOMENT_PITCH_RELEASED = 4,    ///< iActor, vPlace: the pitcher.
    MOMENT_PITCH_IN_MITT = 5,     ///< iActor, vPlace: the catcher. fValue: the pitch's speed, mph.
    MOMENT_PITCH_ENDS = 6,        ///< The pitch is ruled on; its flight is over.
    MOMENT_PITCH_HITS_BATTER = 7, ///< iActor, vPlace: the batter. bFlag: hit high. iValue: the side at bat.
    MOMENT_BAT_MEETS_BALL = 8,  ///< vPlace: the ball. fValue: its exit speed, ft/s. bFlag: the crowd may rise with it.
    MOMENT_BALL_BOUNCES = 9,    ///< A batted ball's first ground contact. vPlace: the ball.
    MOMENT_BALL_HITS_WALL = 10, ///< vPlace: the ball.
    MOMENT_BALL_GLOVED = 11,   ///< iActor, vPlace: the fielder. fValue: the ball's speed, mph. bFlag: a catcher's take.
    MOMENT_PLAYER_SHOUTS = 12, ///< iActor, vPlace: the player. iValue: a PlayerShout. fDelay.
    MOMENT_UMPIRE_CALLS = 13,  ///< iActor, vPlace: the umpire. iValue: an UmpireCall. fDelay.
    MOMENT_RUNNER_BREAKS = 14, ///< vPlace: the runner.
    MOMENT_RUNNER_TURNS_BACK = 15, ///< vPlace: the runner. fDelay: until his feet skid.
    MOMENT_RUNNER_DIVES_BACK = 16, ///< vPlace: the runner.
    MOMENT_RUNNER_SLIDES = 17,     ///< vPlace: the runner. iValue: his slide's task.
    MOMENT_PLAY_BEGINS = 18,       ///< The scorer opens a play.
    MOMENT_BALL_CALLED = 19,
    MOMENT_STRIKE_CALLED = 20,
    MOMENT_HIT_BY_PITCH_SCORED = 21,    ///< The scorer enters a hit batter.
    MOMENT_RUN_SCORES = 22,             ///< iActor: the runner.
    MOMENT_ERROR_CHARGED = 23,          ///< iActor: the fielder.
    MOMENT_PICKOFF_THROWN = 24,         ///< By the pitcher. iBase: where to. bFlag: the move was a balk.
    MOMENT_PITCH_GETS_AWAY = 25,        ///< A wild pitch or a passed ball that a runner may take. iValue: which.
    MOMENT_THROW_DROPPED = 26,          ///< iActor: the receiver.
    MOMENT_THROW_GETS_PAST = 27,        ///< iActor: the receiver.
    MOMENT_BALL_BOBBLED = 28,           ///< iActor: the fielder.
    MOMENT_RUNNER_PUT_OUT_AT_BASE = 29, ///< By force or tag. iActor: the runner.
    MOMENT_OUT_CALLED = 30,             ///< By the umpire. iActor: the runner. iValue: the scorer's kind of out.
    MOMENT_SAFE_CALLED = 31,            ///< iActor: the runner. iBase: where.
    MOMENT_GAME_SET_UP = 32,            ///< bFlag: a saved game resumes.
    MOMENT_AT_BAT_STEPPED = 33,         ///< The at-bat has taken its step.
    MOMENT_HALF_INNING_BEGINS = 34,
    MOMENT_HALF_INNING_ENDS = 35,
    MOMENT_GAME_ENDS = 36,  ///< The scorer closes the game.
    MOMENT_SIGN_OFF = 37,   ///< pPlayer: the winner's pitcher. pOtherPlayer: the loser's.
    MOMENT_NEW_BATTER = 38, ///< bFlag: the game's first half inning is about to begin. pPlayer: then its pitcher.
    MOMENT_BATTER_UP = 39,  ///< A new batter steps in, in a normal game.
    MOMENT_PLATE_APPEARANCE_OPENS = 40,
    MOMENT_LINEUP_CHANGES = 41,
    MOMENT_PITCHER_CHANGED = 42, ///< iValue: the side that bats against the new pitcher.
    MOMENT_PITCHER_TIRES = 43,
    MOMENT_PLAYER_INJURED = 44, ///< iActor: the player.
    MOMENT_BENCHES_WARNED = 45,
    MOMENT_PLAYER_EJECTED = 46, ///< pPlayer.
    MOMENT_WIND_CHANGES = 47,
    MOMENT_PITCH_COUNTED = 48,          ///< Added to the pitcher's count as he starts his motion.
    MOMENT_PITCH_CALLED = 49,           ///< iValue: the pitch's result. iSecondValue: its kind. fValue: its speed, mph.
    MOMENT_PRACTICE_PITCH_NAMED = 50,   ///< iValue: the pitch's kind.
    MOMENT_CATCHER_PICKOFF_THROWN = 51, ///< iBase: where to.
    MOMENT_PITCH_GOT_PAST_CATCHER = 52,
    MOMENT_FREE_BASE_AWARDED = 53, ///< On a walk or a hit batter.
    MOMENT_BATTER_REACTS = 54,     ///< To his strikeout.
    MOMENT_BALL_PUT_IN_PLAY = 55,
    MOMENT_BALL_LAUNCHED = 56, ///< The batted ball has its flight.
    MOMENT_FOUL_BALL = 57,
    MOMENT_BALL_COMES_DOWN = 58,
    MOMENT_BALL_OFF_WALL = 59,
    MOMENT_HOME_RUN = 60, ///< bFlag: off the wall and out.
    MOMENT_INSIDE_PARK_HOME_RUN = 61,
    MOMENT_GROUND_RULE_DOUBLE = 62,
    MOMENT_BALL_THROWN_BACK = 63, ///< A fan throws the home-run ball back onto the field.
    MOMENT_BALL_THROWN = 64,      ///< vPlace: the target. iValue: 1 to a relay man, else 0.
    MOMENT_QUICK_RECOVERY = 65,   ///< A fielder picks up the ball he fumbled. iActor: the fielder.
    MOMENT_TAG_APPLIED = 66,      ///< bFlag: the runner knocked the ball loose. iValue: 1 when the fielder stood firm.
    MOMENT_RUNNER_ADVANCES = 67,  ///< iActor: the runner. bFlag: he tagged up, or set off from a later base.
    MOMENT_RUNNER_TRIES_FOR_BASE = 68, ///< iActor: the runner.
    MOMENT_BASE_STOLEN = 69,           ///< iActor: the runner. iBase: the one stolen.
    MOMENT_BATTER_REACHES_BASE = 70,   ///< By a hit, a walk or a pitch. iValue: the side at bat.
    MOMENT_PLAY_RULED = 71,            ///< bFlag: the plate appearance was open. iValue: the error's position, or -1.
    MOMENT_OUT_ENTERED = 72,           ///< In the score book.
    MOMENT_OUT_RECORDED = 73,          ///< iActor: the runner. iValue: the scorer's kind of out.
    MOMENT_PITCHING_CREDITED = 74,     ///< pPitching: a pitching line of the half inning.
    MOMENT_DERBY_SWING_ENDS = 75,      ///< iValue: the landing call.

    // For the overlays: the calls and the news posted, the panels, the scenes and the replays between plays.
    MOMENT_CALL_POSTED = 100,        ///< iValue: a BannerId. fValue: the seconds it stays up, or 0 for its own time.
    MOMENT_NEWS_POSTED = 101,        ///< The first notification waiting goes up.
    MOMENT_NEWS_TAKEN_DOWN = 102,    ///< The notification that was up comes down.
    MOMENT_SCENERY_MOVES = 103,      ///< Once a step, after the news. iValue: the game mode.
    MOMENT_BALL_LEAVES_PARK = 104,   ///< For a home run in a normal game, before the runners set off.
    MOMENT_DERBY_AWAITS_START = 105, ///< Each step of the derby until it is under way.
    MOMENT_PLAY_OVER = 106,          ///< Before the play goes into the register and its replay is chosen.
    MOMENT_SCENE_BEGINS = 107,       ///< A scene between plays. iValue: its SPECIAL_ substate.
    MOMENT_REPLAY_BEGINS = 108,
    MOMENT_REPLAY_ENDS = 109,          ///< The game goes on after a replay that was asked for.
    MOMENT_MATCHUP_ENDS = 110,         ///< The batter and the pitcher are no longer introduced.
    MOMENT_HALF_INNING_STARTING = 111, ///< Before the half inning begins.
    MOMENT_BATTER_STEPS_IN = 112,      ///< bFlag: a new batter.
    MOMENT_SIGNS_GIVEN = 113,
    MOMENT_PITCHER_SET = 114,
    MOMENT_PITCH_TIMED = 115,         ///< The pitch's speed is known, once it is called.
    MOMENT_FIELD_TAKES_OVER = 116,    ///< The pitch is past; the play on the field is what counts now.
    MOMENT_STAGED_SCENE_BEGINS = 117, ///< An argument or a visit to the mound.
    MOMENT_PANEL_KEY_CHANGES = 118,   ///< iValue: the GameAction of a panel's key. bFlag: it is held.
    MOMENT_STATS_VIEW_CHANGES = 119,  ///< The source or the split of the players' figures.

    // For the camera: the events its scripts and its record of the play use, the shots play calls for, each frame.
    MOMENT_PLAY_EVENT_BY_ACTORS = 200,  ///< iValue: a PlayEventCode. iActor, iSecondValue: its actors, or ACTOR_NONE.
    MOMENT_PLAY_EVENT_AT_PLACE = 201,   ///< iValue: a PlayEventCode. vPlace: where the ball is.
    MOMENT_PITCH_PATH_SET = 213,        ///< The released pitch has its path to the plate.
    MOMENT_PITCH_RESULT_KNOWN = 214,    ///< iValue: the pitch's result: 0 a strike, 1 a ball, anything else a foul.
    MOMENT_FIELDER_GOES_FOR_BALL = 215, ///< iActor: a fielder who dives, leaps or runs under a high ball.
    MOMENT_THROW_RUNS_LOOSE = 216,      ///< The fielders have turned to chase a throw that got past its receiver.
    MOMENT_PITCH_STAYS_LIVE = 217,      ///< The catcher holds a pitch on which the runners may go.
    MOMENT_PITCH_RUNS_TO_BACKSTOP = 218,
    MOMENT_COACH_GIVES_SIGNS = 219,
    MOMENT_FIELDER_RUNS_TO_BASE =
        220,                         ///< iActor: the fielder with the ball. iBase: where to. fValue: his seconds to it.
    MOMENT_UMPIRE_PUNCHES_OUT = 221, ///< The plate umpire rings up strike three with his fist.
    MOMENT_ARGUMENT_BEGINS =
        222, ///< iActor: the umpire. iSecondValue: who argues. fValue: the umpire's heading, degrees.
    MOMENT_BATTER_SENT_TO_FIRST = 223, ///< By ball four or a pitch, before he drops his bat.
    MOMENT_HOME_BATTER_RUNG_UP = 224,  ///< Strike three on a batter of the home side.
    MOMENT_MOUND_VISIT_BEGINS = 225,
    MOMENT_GAME_READIED = 226,    ///< The field is set for a new or resumed game, before MOMENT_GAME_SET_UP.
    MOMENT_PLAYERS_DECIDED = 227, ///< Once a game frame, when the players have chosen what to do and before they move.

    // For the replay: its record of each frame and play, and the camera's shots of the game's course between plays.
    MOMENT_GAME_OPENS = 240,            ///< Before the game's first step is shown.
    MOMENT_PITCHING_CHANGE_SCENE = 241, ///< After the scene of a pitching change begins.
    MOMENT_SIDES_CHANGE = 242,          ///< Between the half inning's starting and its beginning.
    MOMENT_PLAY_STARTS = 243,           ///< Before the play is opened, with the outs and runs it starts from.
    MOMENT_HOME_RUN_AWARD = 244,        ///< The runners are given their way home.
    MOMENT_HOME_RUN_AWARD_STEP = 245,   ///< Each step of it. iBase: the batter's base. iValue: the side at bat.
                                        ///< fValue: seconds since the award.
    MOMENT_PLAY_COMPLETE = 246,         ///< Nothing more of the play is worth seeing again.
    MOMENT_PLAYER_GOES_DOWN = 247,      ///< iActor: the player, before he is reported injured.
    MOMENT_STEP_READY = 248,            ///< The at-bat's step is done, before the pads are read.

    // For the drawing of the ball, the players and the park, step by step; and the viewer's pitch review key.
    MOMENT_BALL_MOVED = 300,          ///< The ball has moved for the step.
    MOMENT_FIELD_MOVED = 301,         ///< The ball and everybody on the field have moved for the step.
    MOMENT_RAIN_AND_DUST_DRIFT = 302, ///< The weather, the dust and the trails follow the step.
    MOMENT_BALL_STRUCK = 303,         ///< The batted ball leaves the bat.
    MOMENT_DEAD_BALL_THROWN = 304,
    MOMENT_BALL_READY_FOR_PITCH = 305,
    MOMENT_BALL_TOUCHES_GROUND = 306, ///< A batted ball meets the ground and takes its new direction.
    MOMENT_BALL_REBOUNDS = 307,       ///< Off the wall, with its new direction.
    MOMENT_PITCH_SPINS = 308,         ///< At its release. iValue: the pitch's kind. bFlag: a left-hander throws it.
    MOMENT_THROW_RELEASED = 309,      ///< iValue: the throw's type.
    MOMENT_BALL_GIVEN_TO_FIELDER = 310,
    MOMENT_PLAY_OPENED = 313,     ///< Just after the play begins.
    MOMENT_PITCH_PAST_ZONE = 314, ///< The pitch is hit or ruled on, and the zone is no longer of interest.
    MOMENT_TASK_STARTS = 316,     ///< iActor: who starts his current task.
    MOMENT_BATTER_SWINGS = 317,   ///< Each step of the batter's tasks. bFlag: his task is a swing.
    MOMENT_ACTOR_ANIMATES = 318,  ///< Each step, for each actor, before his animation advances. iActor.
    MOMENT_ACTOR_BUILD_SET = 319, ///< iActor. iSecondValue: his height, inches. iValue: the body he leans to from
                                  ///< the normal one. fValue: how far, 0 to 1.
    MOMENT_PITCHER_AIMS = 320,    ///< A person on the mound, each step. bFlag: he has not yet chosen. iValue: his aim.
    MOMENT_PITCHER_STOPS_AIMING = 321,
    MOMENT_PARK_READY = 322,         ///< The game's park, crowd and weather are set up.
    MOMENT_PARK_SHOW_STARTS = 323,   ///< The park's light board or scenery celebrates. iValue: a ParkShow.
    MOMENT_PARK_SCENERY_STEPS = 324, ///< Once a step, after the weather: the park's own animations go on.
    /// On one machine, before the set: the viewer's key to see the at-bat's pitches again.
    MOMENT_PITCH_REVIEW_ASKED = 340,

    // For what only the shown game keeps: how a player's model looks, the figures it shows, what the announcer noted.
    MOMENT_ACTOR_LOOKS_CHANGE = 370, ///< iActor: his model is to take on his looks afresh.
    MOMENT_STATS_SOURCE_STEPS = 371, ///< The viewer's key moves the players' figures on to their next source.
    MOMENT_THROW_MADE = 372,         ///< The ball leaves the thrower's hand. bFlag: the relay man has thrown it on.
};

/// What the park puts on for the home crowd.
enum ParkShow : int {
    PARK_SHOW_HOME_RUN = 0,
    PARK_SHOW_FOUNTAINS = 1, ///< After a home run in the park that has them.
    PARK_SHOW_STRIKEOUT = 2,
    PARK_SHOW_STOLEN_BASE = 3,
    PARK_SHOW_GREAT_PLAY = 4,
    PARK_SHOW_ERROR = 5,
    PARK_SHOW_NEW_PITCHER = 6,
};

/// What a player calls out; the sound picks one of its takes.
enum PlayerShout : int {
    SHOUT_DIVE = 0,
    SHOUT_CALLING_FOR_BALL = 1,
    SHOUT_TAG = 2,
    SHOUT_GLOVE = 3,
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

/// The fields that a kind does not name keep their defaults.
struct Moment {
    MomentKind iKind;
    int iActor = -1; ///< An actor, a runner or a fielder, as the kind says.
    int iBase = 0;
    Vector3 vPlace{};
    int iValue = 0;
    int iSecondValue = 0;
    float fValue = 0.0f;
    float fDelay = 0.0f; ///< Seconds.
    bool bFlag = false;
    const PlayerRecord* pPlayer = nullptr;
    const PlayerRecord* pOtherPlayer = nullptr;
    const PitchingTotals* pPitching = nullptr;
};

using MomentListener = void (*)(const Moment& moment);

constexpr int MAX_MOMENT_LISTENERS = 8;

/// Adds a listener after those already listening; one that listens is not added twice. A listener beyond
/// MAX_MOMENT_LISTENERS is a fault of the program, which stops with a message.
void Moments_Listen(MomentListener listener);

void Moments_ClearListeners();

/// Every listener hears the moment, in the order they were added, before this returns.
void Moments_Raise(const Moment& moment);
