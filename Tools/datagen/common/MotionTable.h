// Every task's animation: its name, how long it lasts, what follows it and how far it carries the body.
//
// Play depends on these figures, so the task file and the animation library are both written from them. Poses may
// change freely; the timing and the root motion given here may not, without a look at how games turn out.
#pragma once

#include "base/Text.h"
#include "field/actors/Actor.h"

#include <algorithm>

/// The root's way along the actor's heading, in feet. It never moves sideways.
struct RootMotion {
    float fFrom = 0.0f;
    float fTo = 0.0f;
    float fRise = 0.0f;  ///< The top of a jump.
    float fStart = 0.0f; ///< The share of the animation that passes before it sets off.
};

/// Tasks that differ only in their poses: iFirst, iFirst + iStride ... iLast. Each has an animation of its own.
struct MotionRow {
    int iFirst;
    int iLast;
    const char* pszName; ///< At most 9 characters; variants are numbered from 01.
    ActorTaskKind iKind;
    int iMs;
    RootMotion root = {};
    int iStride = 1;
};

namespace motion_table {

constexpr ActorTaskKind ONCE = TASK_KIND_ONCE, STOP = TASK_KIND_STOP, CYCLE = TASK_KIND_CYCLE, HOLD = TASK_KIND_HOLD,
                        BACK = TASK_KIND_PREVIOUS;

constexpr MotionRow One(int iTask, const char* pszName, ActorTaskKind iKind, int iMs, RootMotion root = {})
{
    return {iTask, iTask, pszName, iKind, iMs, root};
}

constexpr MotionRow Pitchers(SignaturePitcherTask iWhich, const char* pszName, ActorTaskKind iKind, int iMs,
                             RootMotion root = {})
{
    const int iLast = Task_SignaturePitcher(SIGNATURE_PITCHER_COUNT, iWhich);
    return {Task_SignaturePitcher(1, iWhich), iLast, pszName, iKind, iMs, root, SIGNATURE_PITCHER_TASK_COUNT};
}

constexpr MotionRow Batters(SignatureBatterTask iWhich, const char* pszName, ActorTaskKind iKind, int iMs)
{
    const int iLast = Task_SignatureBatter(SIGNATURE_BATTER_COUNT, iWhich);
    return {Task_SignatureBatter(1, iWhich), iLast, pszName, iKind, iMs, {}, SIGNATURE_BATTER_TASK_COUNT};
}

// The position stays put during a dive, so getting up begins where the dive ended.
constexpr RootMotion DIVE = {.fTo = 10.0f};
constexpr RootMotion AFTER_DIVE = {.fFrom = DIVE.fTo, .fTo = DIVE.fTo};
constexpr RootMotion JUMP = {.fRise = 3.0f};
constexpr RootMotion THROW_STEP = {.fTo = 1.5f};
constexpr RootMotion CROW_HOP = {.fTo = 4.0f};
constexpr RootMotion WINDUP_STRIDE = {.fTo = 4.5f, .fStart = 0.4f};
constexpr RootMotion STRETCH_STRIDE = {.fTo = 4.5f, .fStart = 0.28f};

constexpr int FOLLOW_THROUGH_MS = 700;
constexpr int WINDUP_MS = static_cast<int>(WINDUP_RELEASE_SECONDS * 1000.0f + 0.5f) + FOLLOW_THROUGH_MS;
constexpr int STRETCH_PITCH_MS = static_cast<int>(STRETCH_PITCH_RELEASE_SECONDS * 1000.0f + 0.5f) + FOLLOW_THROUGH_MS;

// clang-format off
inline constexpr MotionRow ROWS[] = {
    One(TASK_NONE, "rest", CYCLE, 1000),

    // The bat sweeps through the zone from 100 to 233 ms of a swing.
    One(TASK_BATTER_IDLE, "batidle", CYCLE, 2400),
    {TASK_BATTER_FIDGET_FIRST, TASK_BATTER_FIDGET_LAST, "batfidget", ONCE, 1400},
    {TASK_STANCE_FIRST, TASK_STANCE_LAST, "stance", CYCLE, 1600},
    One(TASK_BATTER_WAGGLE, "waggle", BACK, 1000),
    One(TASK_BATTER_STEP_OUT, "stepout", HOLD, 800),
    One(TASK_BATTER_WAIT_OUTSIDE, "batwait", CYCLE, 2400),
    One(TASK_BATTER_LOAD, "load", HOLD, 400),
    One(TASK_BATTER_CALL_TIME, "calltime", HOLD, 700),
    {TASK_SWING_FIRST, TASK_SWING_LAST, "swing", ONCE, 1000},
    {TASK_SWING_RECOVER_FIRST, TASK_SWING_RECOVER_LAST, "recover", ONCE, 900},
    {TASK_DUCK_LOW, TASK_DUCK_HIGH, "duck", ONCE, 1200},
    {TASK_HIT_BY_PITCH_LOW, TASK_HIT_BY_PITCH_HIGH, "plunked", ONCE, 1400},
    {TASK_STRIKEOUT_DISGUST, TASK_STRIKEOUT_DISBELIEF, "struckout", ONCE, 1800},
    {TASK_SQUARE_TO_BUNT_FIRST, TASK_SQUARE_TO_BUNT_LAST, "square", ONCE, 280},
    {TASK_BUNT_FIRST, TASK_BUNT_LAST, "bunt", HOLD, 200},
    {TASK_ALT_STANCE_FIRST, TASK_ALT_STANCE_LAST, "altstance", CYCLE, 1600},
    {TASK_BOX_ROUTINE_FIRST, TASK_BOX_ROUTINE_LAST, "routine", ONCE, 1200},
    One(TASK_WALK_UP, "walkup", CYCLE, 1000),
    One(TASK_STEP_IN, "stepin", ONCE, 900),
    {TASK_DIG_IN_HARD, TASK_DIG_IN_LIGHT, "digin", ONCE, 1100},
    {TASK_WALK_UP_ROUTINE_FIRST, TASK_WALK_UP_ROUTINE_LAST, "loosen", ONCE, 1500},
    {TASK_CHECK_SWING_A, TASK_CHECK_SWING_B, "check", ONCE, 700},
    {TASK_WATCH_BALL_FIRST, TASK_WATCH_BALL_LAST, "admire", ONCE, 1500},
    {TASK_DROP_BAT_FIRST, TASK_DROP_BAT_LAST, "dropbat", ONCE, 800},
    {TASK_BAT_TWIRL_FIRST, TASK_BAT_TWIRL_LAST, "twirl", ONCE, 1200},
    One(TASK_BATTER_LOOK_FOR_SIGN, "looksign", ONCE, 1500),
    {TASK_TAKE_LOW_PITCH, TASK_TAKE_LOW_PITCH_STANCE_2, "takelow", ONCE, 900},
    {TASK_FALSE_WALK_LEFTY, TASK_FALSE_WALK_RIGHTY, "falsewalk", ONCE, 1500},

    One(TASK_COACH_IDLE, "coachidle", CYCLE, 3000),
    {TASK_COACH_SIGNS_FIRST, TASK_COACH_SIGNS_LAST, "signs", STOP, 2600},
    {TASK_COACH_GO_A, TASK_COACH_GO_B, "windmill", STOP, 2000},
    {TASK_COACH_STOP_A, TASK_COACH_STOP_B, "holdup", STOP, 1800},
    {TASK_COACH_SLIDE_A, TASK_COACH_SLIDE_B, "getdown", STOP, 1600},
    One(TASK_COACH_WAVE_TO_SECOND, "gotwo", STOP, 1800),
    One(TASK_COACH_POINT, "point", STOP, 1200),
    One(TASK_COACH_CLAP, "clap", STOP, 1500),
    One(TASK_COACH_CHEER, "cheer", STOP, 2400),

    One(TASK_FIELDER_IDLE, "idle", CYCLE, 3000),
    One(TASK_FIELDER_READY, "ready", CYCLE, 1400),
    One(TASK_FIELDER_HOLD_BALL, "holdball", CYCLE, 1600),
    One(TASK_FIELDER_RELAXED, "relaxed", CYCLE, 3200),
    One(TASK_FIELDER_HANDS_ON_HIPS, "onhips", CYCLE, 3000),
    One(TASK_FIELDER_HANDS_ON_KNEES, "onknees", CYCLE, 2400),
    One(TASK_FIELDER_GET_SET, "getset", HOLD, 700),
    One(TASK_FIELDER_SET, "set", CYCLE, 1400),
    One(TASK_FIELDER_RELAX, "relax", ONCE, 600),
    One(TASK_FIELDER_SIGNAL, "signal", ONCE, 900),
    {TASK_FIELDER_FIDGET_FIRST, TASK_FIELDER_FIDGET_LAST, "fidget", ONCE, 2000},
    One(TASK_FIELDER_RUN, "chase", CYCLE, 600),
    {TASK_AWAIT_LOW, TASK_AWAIT_HIGH, "await", HOLD, 280, {}, 2},
    {TASK_CATCH_LOW, TASK_CATCH_HIGH, "catch", ONCE, 240, {}, 2},
    {TASK_STRETCH_FIRST, TASK_STRETCH_LAST - 1, "stretch", HOLD, 280, {}, 2},
    {TASK_STRETCH_FIRST + 1, TASK_STRETCH_STRAIGHT_CATCH - 2, "snaghigh", ONCE, 240, {}, 2},
    One(TASK_STRETCH_STRAIGHT_CATCH, "snag", ONCE, 600), // Played three times as fast when a runner may score.
    {TASK_STRETCH_STRAIGHT_CATCH + 2, TASK_STRETCH_LAST, "snaglow", ONCE, 240, {}, 2},
    One(TASK_AWAIT_AT_BASE, "awaitbase", HOLD, 280),
    One(TASK_CATCH_AT_BASE, "catchbase", ONCE, 240),
    {TASK_SIDE_DIVE_A, TASK_SIDE_DIVE_B, "sidedive", HOLD, 640, DIVE, TASK_SIDE_DIVE_B - TASK_SIDE_DIVE_A},
    One(TASK_SIDE_DIVE_A_GET_UP, "sideupa", ONCE, 600, AFTER_DIVE),
    One(TASK_SIDE_DIVE_B_GET_UP, "sideupb", ONCE, 600, AFTER_DIVE),
    {TASK_RUNNING_CATCH_SHOESTRING, TASK_RUNNING_CATCH_HIGH, "runcatch", ONCE, 280, {.fTo = 3.0f}},
    One(TASK_CAMP_UNDER_FLY, "camp", HOLD, 400),
    One(TASK_CALL_FOR_FLY, "callfly", HOLD, 900),

    // Each throw outlasts its release time (Ball_GetThrowReleaseTime).
    One(TASK_THROW, "throw", ONCE, 700, THROW_STEP),
    One(TASK_THROW_LONG_A, "longa", ONCE, 1250, CROW_HOP),
    One(TASK_THROW_SHORT_A, "shorta", ONCE, 640),
    One(TASK_THROW_SHORT_SOFT, "soft", ONCE, 640),
    One(TASK_THROW_SHORT_B, "shortb", ONCE, 500),
    One(TASK_THROW_EASY_A, "easya", ONCE, 1400, THROW_STEP),
    One(TASK_THROW_SPIN, "spin", ONCE, 720),
    {TASK_THROW_FROM_KNEES_BACK, TASK_THROW_FROM_KNEES_GLOVE_SIDE, "knees", ONCE, 1500},
    {TASK_THROW_QUICK_AHEAD, TASK_THROW_QUICK_GLOVE_SIDE, "quick", ONCE, 680, THROW_STEP},
    One(TASK_THROW_PIVOT_JUMP, "pivotjump", ONCE, 760, THROW_STEP),
    {TASK_THROW_CATCHER_A, TASK_THROW_CATCHER_B, "peg", ONCE, 900, THROW_STEP},
    One(TASK_THROW_UNDERHAND, "flip", ONCE, 640),
    One(TASK_THROW_EASY_B, "easyb", ONCE, 1150, THROW_STEP),
    One(TASK_THROW_LONG_B, "longb", ONCE, 1250, CROW_HOP),
    One(TASK_THROW_PIVOT_STEP, "pivotstep", ONCE, 880, THROW_STEP),
    One(TASK_THROW_UNHURRIED, "lob", ONCE, 1150),
    One(TASK_THROW_CROW_HOP, "crowhop", ONCE, 1250, CROW_HOP),
    One(TASK_FAKE_THROW, "fake", ONCE, 600),

    One(TASK_DIVE, "dive", HOLD, 600, DIVE),
    One(TASK_DIVE_GET_UP, "diveup", ONCE, 600, AFTER_DIVE),
    {TASK_DIVE_SHOW_BALL_A, TASK_DIVE_SHOW_BALL_B, "showball", ONCE, 1400},
    One(TASK_LEAP, "leap", ONCE, 800, JUMP),
    One(TASK_LEAP_AT_WALL, "wallleap", ONCE, 880, JUMP),
    {TASK_SHUFFLE_LEFT, TASK_SHUFFLE_RIGHT, "shuffle", CYCLE, 500},
    One(TASK_TAG_RUNNER, "tag", ONCE, 400),
    One(TASK_TAG_AT_BASE, "tagbase", ONCE, 480),
    One(TASK_BOBBLE, "bobble", ONCE, 800),
    One(TASK_WALL_CATCH, "wallcatch", ONCE, 900, {.fTo = 6.0f}),
    One(TASK_WATCH_FLY, "watchfly", ONCE, 2400),
    {TASK_CUT_OFF_LOW, TASK_CUT_OFF_HIGH, "cutoff", ONCE, 1240}, // The ball arrives at 1,000 ms.
    {TASK_FIRST_BASEMAN_TOSS_A, TASK_FIRST_BASEMAN_TOSS_B, "toss", HOLD, 1300}, // The ball leaves at 1,000 ms.
    {TASK_ARGUE_A, TASK_ARGUE_B, "argue", CYCLE, 2400},
    {TASK_FUMBLE_FIRST, TASK_FUMBLE_LAST, "fumble", ONCE, 800},
    One(TASK_CATCH_AND_CROW_HOP, "catchhop", ONCE, 400),
    {TASK_MOUND_LISTEN_FIRST, TASK_MOUND_LISTEN_LAST, "listen", CYCLE, 3000},

    One(TASK_CATCHER_STAND, "catstand", CYCLE, 2400),
    One(TASK_CATCHER_CROUCH, "crouch", CYCLE, 2000),
    One(TASK_CATCHER_SIGNS, "catsigns", HOLD, 1200),
    One(TASK_CATCHER_WAIT, "catwait", HOLD, 1500),
    {TASK_CATCHER_SET_UP, TASK_CATCHER_SET_UP_INSIDE, "target", HOLD, 400},
    {TASK_CATCHER_RECEIVE_MIDDLE, TASK_CATCHER_RECEIVE_DIRT, "receive", HOLD, 240},
    {TASK_CATCHER_PITCH_OUT_A, TASK_CATCHER_PITCH_OUT_B, "pitchout", HOLD, 500},
    {TASK_CATCHER_CALL_WIDE_A, TASK_CATCHER_CALL_WIDE_B, "callwide", HOLD, 700},
    {TASK_CATCHER_RECEIVE_WIDE_A, TASK_CATCHER_RECEIVE_WIDE_B, "takewide", HOLD, 500},
    One(TASK_COLLISION_BOWLED_OVER, "bowled", ONCE, 1400),
    One(TASK_COLLISION_STAND_FIRM, "block", ONCE, 900),
    {TASK_CATCHER_FIDGET_FIRST, TASK_CATCHER_FIDGET_LAST, "catfidget", BACK, 1400},
    {TASK_CATCHER_TOSS_A, TASK_CATCHER_TOSS_B, "cattoss", HOLD, 1300},
    {TASK_CATCHER_APPEAL_FIRST_BASE, TASK_CATCHER_APPEAL_THIRD_BASE, "catappeal", HOLD, 700},

    One(TASK_MANAGER_IDLE, "manager", CYCLE, 3000),
    {TASK_MANAGER_TALK_FIRST, TASK_MANAGER_TALK_LAST, "talk", CYCLE, 3000},
    {TASK_ON_DECK_FIRST, TASK_ON_DECK_LAST, "ondeck", ONCE, 3000},

    One(TASK_PITCHER_IDLE, "pitidle", CYCLE, 2600),
    {TASK_WINDUP_FIRST, TASK_STRETCH_PITCH_FIRST - 1, "windup", ONCE, WINDUP_MS, WINDUP_STRIDE},
    {TASK_STRETCH_PITCH_FIRST, TASK_DELIVERY_LAST, "setpitch", ONCE, STRETCH_PITCH_MS, STRETCH_STRIDE},
    {TASK_TAKE_RUBBER_WINDUP, TASK_TAKE_RUBBER_STRETCH, "rubber", ONCE, 700},
    {TASK_LOOK_IN_WINDUP, TASK_LOOK_IN_STRETCH, "lookin", CYCLE, 2000},
    {TASK_SHAKE_OFF_WINDUP, TASK_SHAKE_OFF_STRETCH, "shakeoff", ONCE, 800},
    {TASK_SET_WINDUP, TASK_COME_SET, "comeset", HOLD, 600},
    {TASK_CHECK_RUNNER_FIRST_BASE, TASK_CHECK_RUNNER_THIRD_BASE, "glance", BACK, 900},
    {TASK_PICKOFF_FIRST_BASE, TASK_PICKOFF_THIRD_BASE, "pickoff", ONCE, 1050},
    {TASK_PITCHER_PLEASED_FIRST, TASK_PITCHER_PLEASED_LAST, "pleased", STOP, 1500},
    {TASK_PITCHER_DEJECTED_FIRST, TASK_PITCHER_DEJECTED_LAST, "dejected", STOP, 2600},
    {TASK_DODGE_LINER_A, TASK_DODGE_LINER_B, "dodge", ONCE, 700},
    One(TASK_PITCHER_TIRED, "tired", STOP, 2200),
    {TASK_PITCHER_FIDGET_FIRST, TASK_PITCHER_FIDGET_LAST, "pitfidget", ONCE, 1500},
    {TASK_PITCHER_MOUND_VISIT_FIRST, TASK_PITCHER_MOUND_VISIT_LAST, "confer", CYCLE, 3000},

    // The baserunning code moves the position itself during starts, stops, leads and slides, and times them.
    One(TASK_RUNNER_IDLE, "onbase", CYCLE, 2600),
    One(TASK_RUNNER_READY, "lead", CYCLE, 1200),
    {TASK_START_TURN_FIRST, TASK_START_TURN_LAST, "start", ONCE, 1000},
    One(TASK_RUNNER_RUN, "run", CYCLE, 560),
    One(TASK_RUNNER_STOP, "stop", HOLD, 1000),
    One(TASK_RUNNER_TURN_BACK, "turnback", ONCE, 1500),
    {TASK_LEAD_OFF, TASK_LEAD_BACK, "leadstep", ONCE, 300},
    One(TASK_DIVE_BACK, "diveback", HOLD, 480),
    One(TASK_DIVE_BACK_GET_UP, "divebackup", ONCE, 700),
    {TASK_SLIDE_HEAD_FIRST, TASK_SLIDE_HOOK, "slide", HOLD, 560},
    {TASK_SLIDE_HEAD_FIRST_GET_UP, TASK_SLIDE_HOOK_GET_UP, "slideup", ONCE, 700},
    One(TASK_RUNNER_FIDGET_A, "helmet", ONCE, 1500),
    One(TASK_RUNNER_DUST_OFF, "dustoff", ONCE, 1300),
    {TASK_LEAD_FIDGET_A, TASK_LEAD_FIDGET_C, "feint", ONCE, 900},
    One(TASK_RUNNER_FIDGET_B, "gloves", ONCE, 1500),
    One(TASK_RUNNER_BOWL_OVER, "bowlover", ONCE, 1100),
    One(TASK_RUNNER_BOUNCE_OFF, "bounceoff", ONCE, 1500),
    {TASK_RUNNER_GESTURE_FIRST, TASK_RUNNER_GESTURE_LAST, "gesture", ONCE, 1400},
    {TASK_RUNNER_CELEBRATE_FIRST, TASK_RUNNER_CELEBRATE_LAST, "celebrate", ONCE, 1400},
    One(TASK_RUNNER_PULL_UP, "pullup", ONCE, 700, {.fTo = 5.0f}),

    One(TASK_WALK, "walk", CYCLE, 1000),
    One(TASK_JOG, "jog", CYCLE, 720),
    One(TASK_WALK_DEJECTED, "trudge", CYCLE, 1200),
    {TASK_SPRINT_A, TASK_SPRINT_B, "sprint", CYCLE, 640},
    One(TASK_RUN_THROUGH_FIRST, "overrun", ONCE, 1300, {.fTo = 17.0f}),
    One(TASK_LEAVE_HOME, "leave", ONCE, 1600, {.fTo = 6.0f}),
    One(TASK_HIGH_FIVE, "highfive", STOP, 1200),
    One(TASK_RUNNER_ARGUE, "protest", CYCLE, 2400),
    {TASK_WAVE_STAND_UP, TASK_WAVE_GET_DOWN, "wavehome", ONCE, 1800},

    // An umpire holds his signal until his own timer releases him.
    One(TASK_UMPIRE_IDLE, "umpidle", CYCLE, 3000),
    {TASK_UMPIRE_SAFE, TASK_UMPIRE_SAFE_EMPHATIC, "safe", HOLD, 640},
    {TASK_UMPIRE_OUT, TASK_UMPIRE_OUT_EMPHATIC, "out", HOLD, 760},
    One(TASK_UMPIRE_FOUL, "foul", HOLD, 600),
    One(TASK_UMPIRE_FAIR, "fair", HOLD, 600),
    One(TASK_UMPIRE_ARGUE, "umpargue", CYCLE, 2400),
    One(TASK_UMPIRE_EJECT, "eject", STOP, 1500),
    One(TASK_UMPIRE_HOME_RUN, "homerun", STOP, 1800),
    One(TASK_PLATE_UMPIRE_STAND, "platestand", CYCLE, 3000),
    {TASK_PLATE_UMPIRE_CROUCH, TASK_PLATE_UMPIRE_LEAN, "plateset", HOLD, 700},
    One(TASK_PLATE_UMPIRE_FOUL, "platefoul", HOLD, 600),
    One(TASK_PLATE_UMPIRE_WATCH, "platewatch", HOLD, 500),
    {TASK_STRIKE_CALL_A, TASK_STRIKE_CALL_HE_WENT, "strike", HOLD, 900},
    {TASK_STRIKE_THREE_A, TASK_STRIKE_THREE_HE_WENT, "ringup", HOLD, 1300},
    One(TASK_PLATE_UMPIRE_STAND_ASIDE, "aside", HOLD, 900),
    One(TASK_PLATE_UMPIRE_WARN, "warn", HOLD, 1200),
    {TASK_PLATE_UMPIRE_APPEAL_FIRST_BASE, TASK_PLATE_UMPIRE_APPEAL_THIRD_BASE, "appeal", HOLD, 600},
    {TASK_PLATE_UMPIRE_ARGUE_A, TASK_PLATE_UMPIRE_ARGUE_B, "standoff", CYCLE, 2400},

    Pitchers(SIGNATURE_TAKE_RUBBER_WINDUP, "swrubber", ONCE, 700),
    Pitchers(SIGNATURE_LOOK_IN_WINDUP, "swlookin", CYCLE, 2000),
    Pitchers(SIGNATURE_SHAKE_OFF_WINDUP, "swshake", ONCE, 800),
    Pitchers(SIGNATURE_NOD_WINDUP, "swnod", ONCE, 600),
    Pitchers(SIGNATURE_FIDGET_WINDUP, "swfidget", ONCE, 1500),
    Pitchers(SIGNATURE_SET_WINDUP, "swset", HOLD, 600),
    Pitchers(SIGNATURE_WINDUP, "swpitch", STOP, WINDUP_MS, WINDUP_STRIDE),
    Pitchers(SIGNATURE_STRETCH_PITCH, "sspitch", STOP, STRETCH_PITCH_MS, STRETCH_STRIDE),
    Pitchers(SIGNATURE_CHECK_FIRST_BASE, "ssfirst", BACK, 900),
    Pitchers(SIGNATURE_CHECK_SECOND_BASE, "sssecond", BACK, 900),
    Pitchers(SIGNATURE_CHECK_THIRD_BASE, "ssthird", BACK, 900),
    Pitchers(SIGNATURE_TAKE_RUBBER_STRETCH, "ssrubber", ONCE, 700),
    Pitchers(SIGNATURE_LOOK_IN_STRETCH, "sslookin", CYCLE, 2000),
    Pitchers(SIGNATURE_SHAKE_OFF_STRETCH, "ssshake", ONCE, 800),
    Pitchers(SIGNATURE_NOD_STRETCH, "ssnod", ONCE, 600),
    Pitchers(SIGNATURE_FIDGET_STRETCH, "ssfidget", ONCE, 1500),
    Pitchers(SIGNATURE_COME_SET, "ssset", HOLD, 600),
    Pitchers(SIGNATURE_PLEASED, "spleased", STOP, 1500),
    Pitchers(SIGNATURE_DEJECTED, "sdejected", STOP, 2600),

    Batters(SIGNATURE_STEP_IN, "sbstepin", ONCE, 900),
    Batters(SIGNATURE_STANCE, "sbstance", CYCLE, 1600),
    Batters(SIGNATURE_BOX_ROUTINE, "sbroutine", ONCE, 1200),
    Batters(SIGNATURE_LOAD, "sbload", HOLD, 400),
};
// clang-format on

constexpr bool Covers(const MotionRow& row, int iTask)
{
    return Task_InRange(iTask, row.iFirst, row.iLast) && (iTask - row.iFirst) % row.iStride == 0;
}

constexpr bool EveryTaskHasOneRow()
{
    int anRows[TASK_COUNT] = {};
    for (const MotionRow& row : ROWS) {
        for (int iTask = row.iFirst; iTask <= row.iLast; iTask += row.iStride)
            ++anRows[iTask];
    }
    return std::ranges::count(anRows, 1) == TASK_COUNT;
}
static_assert(EveryTaskHasOneRow());

} // namespace motion_table

inline const MotionRow& Motion_GetRow(int iTask)
{
    return *std::ranges::find_if(motion_table::ROWS, [&](const auto& row) { return motion_table::Covers(row, iTask); });
}

/// Which of its row's tasks this is, from 0.
inline int Motion_GetVariant(int iTask)
{
    const MotionRow& row = Motion_GetRow(iTask);
    return (iTask - row.iFirst) / row.iStride;
}

inline std::string Motion_GetName(int iTask)
{
    const MotionRow& row = Motion_GetRow(iTask);
    return row.iFirst == row.iLast ? row.pszName : Text_Format("%s%02d", row.pszName, Motion_GetVariant(iTask) + 1);
}

/// False when the body stays over the actor's position; the game then ignores the root's x and z.
constexpr bool Motion_Travels(const MotionRow& row)
{
    return row.root.fFrom != 0.0f || row.root.fTo != 0.0f;
}

/// The root in feet when the share `fProgress` of the animation has played: fast at first, then coming to rest.
constexpr Vector3 Motion_GetRoot(const MotionRow& row, float fProgress)
{
    const RootMotion& root = row.root;
    const float fUnderWay = std::max(0.0f, (fProgress - root.fStart) / (1.0f - root.fStart));
    return {0.0f, STANDING_ROOT_HEIGHT_FT + root.fRise * 4.0f * fProgress * (1.0f - fProgress),
            MATH_Lerp(root.fFrom, root.fTo, fUnderWay * (2.0f - fUnderWay))};
}
