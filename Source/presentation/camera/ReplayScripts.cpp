// The built-in camera scripts, and the choice among them.
#include "base/Random.h"
#include "field/ball/Ball.h"
#include "league/GameRecord.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/camera/ScriptCommands.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/Replay.h"

#include <algorithm>

namespace {

// clang-format off
constexpr CameraScriptCommand STRIKEOUT_RISING[] = {
    {OP_RESET}, {OP_START_TRAIL}, {OP_PLACE, -70, 50, -70}, {OP_LOOK_AT, CAMERA_SUBJECT_STRIKE_ZONE}, {OP_PAUSE, 50},
    {OP_MOVE_Y, 8, 150}, {OP_PAUSE, 300}, {OP_PLACE, -30, 30, -30}, {OP_LOOK_AT, PITCHER}, {OP_PAUSE, 475},
    {OP_END_REPLAY_CAMERA},
};

// Units differ between commands. OP_PLACE puts x and z at -7 feet, written as -70 tenths, while
// OP_MOVE_X and OP_MOVE_Z take their goals in whole feet. Here x drifts from -7 to -3 and z from
// -7 to -10 over 1.5 seconds.
constexpr CameraScriptCommand LEFTY_STRIKEOUT_BEHIND[] = {
    {OP_RESET}, {OP_START_TRAIL}, {OP_PLACE, -70, 50, -70}, {OP_LOOK_AT, CAMERA_SUBJECT_STRIKE_ZONE}, {OP_PAUSE, 50},
    {OP_MOVE_X, -3, 150}, {OP_MOVE_Z, -10, 150}, {OP_PAUSE, 300}, {OP_PLACE, -30, 30, -30}, {OP_PAUSE, 475},
    {OP_END_REPLAY_CAMERA},
};

// The left-handed script with the x and z goals exchanged, so a change to one belongs in the other
// too.
constexpr CameraScriptCommand RIGHTY_STRIKEOUT_BEHIND[] = {
    {OP_RESET}, {OP_START_TRAIL}, {OP_PLACE, -70, 50, -70}, {OP_LOOK_AT, CAMERA_SUBJECT_STRIKE_ZONE}, {OP_PAUSE, 50},
    {OP_MOVE_X, -10, 150}, {OP_MOVE_Z, -3, 150}, {OP_PAUSE, 300}, {OP_PLACE, -30, 30, -30}, {OP_PAUSE, 475},
    {OP_END_REPLAY_CAMERA},
};

// OP_STRIKE_ZONE and OP_EVENT_SPOT are switched on after the second placement and off again before
// the end, so the script undoes what it turned on.
constexpr CameraScriptCommand LEFTY_STRIKEOUT_SIDE[] = {
    {OP_RESET}, {OP_PLACE, 0, 50, 0}, {OP_MOVE_X, 20, 120}, {OP_MOVE_Z, -10, 120}, {OP_LOOK_AT, CAMERA_SUBJECT_BALL},
    {OP_AWAIT_EVENT, PLAY_EVENT_PITCH_AT_PLATE}, {OP_TURN_HEADING, 285, 75, 1}, {OP_LOOK_OFF}, {OP_PAUSE, 150},
    {OP_PLACE, -30, 30, -30}, {OP_LOOK_AT, PITCHER}, {OP_STRIKE_ZONE, true}, {OP_EVENT_SPOT, true},
    {OP_AWAIT_EVENT, PLAY_EVENT_RECORDING_END}, {OP_STRIKE_ZONE, false}, {OP_EVENT_SPOT, false}, {OP_END_REPLAY_CAMERA},
};

// Mirrors the left-handed side view across the line where x equals z. The goal of 20, -10 becomes
// -10, 20, and a heading h becomes 90 - h: 90 - 285 is -195, which is the same direction as 165.
constexpr CameraScriptCommand RIGHTY_STRIKEOUT_SIDE[] = {
    {OP_RESET}, {OP_PLACE, 0, 50, 0}, {OP_MOVE_X, -10, 100}, {OP_MOVE_Z, 20, 100}, {OP_LOOK_AT, CAMERA_SUBJECT_BALL},
    {OP_AWAIT_EVENT, PLAY_EVENT_PITCH_AT_PLATE}, {OP_TURN_HEADING, 165, 75, 1}, {OP_LOOK_OFF}, {OP_PAUSE, 150},
    {OP_PLACE, -30, 30, -30}, {OP_LOOK_AT, PITCHER}, {OP_STRIKE_ZONE, true}, {OP_EVENT_SPOT, true},
    {OP_AWAIT_EVENT, PLAY_EVENT_RECORDING_END}, {OP_STRIKE_ZONE, false}, {OP_EVENT_SPOT, false}, {OP_END_REPLAY_CAMERA},
};

// The camera starts at 35, 12, 15 feet. Only x and y have moves, because z already stands at its
// final 15, so it ends at 15, 7, 15.
constexpr CameraScriptCommand LEFTY_STRIKEOUT_INFIELD[] = {
    {OP_RESET}, {OP_PLACE, 350, 120, 150}, {OP_LOOK_AT, CAMERA_SUBJECT_BALL},
    {OP_AWAIT_EVENT, PLAY_EVENT_PITCH_RELEASED}, {OP_PAUSE, 150}, {OP_MOVE_X, 15, 40}, {OP_MOVE_Y, 7, 40},
    {OP_AWAIT_EVENT, PLAY_EVENT_PITCH_AT_PLATE}, {OP_LOOK_OFF}, {OP_PAUSE, 200}, {OP_PLACE, -30, 30, -30},
    {OP_LOOK_AT, PITCHER}, {OP_STRIKE_ZONE, true}, {OP_EVENT_SPOT, true}, {OP_AWAIT_EVENT, PLAY_EVENT_RECORDING_END},
    {OP_STRIKE_ZONE, false}, {OP_EVENT_SPOT, false}, {OP_END_REPLAY_CAMERA},
};

// Starts from the mirrored spot, 15, 12, 35 feet, and moves z instead of x, ending at the same 15,
// 7, 15. The 40 after the moves matches their length, where the left-handed script awaits the
// pitch at the plate.
constexpr CameraScriptCommand RIGHTY_STRIKEOUT_INFIELD[] = {
    {OP_RESET}, {OP_PLACE, 150, 120, 350}, {OP_LOOK_AT, CAMERA_SUBJECT_BALL},
    {OP_AWAIT_EVENT, PLAY_EVENT_PITCH_RELEASED}, {OP_PAUSE, 150}, {OP_MOVE_Y, 7, 40}, {OP_MOVE_Z, 15, 40},
    {OP_PAUSE, 40}, {OP_LOOK_OFF}, {OP_PAUSE, 200}, {OP_PLACE, -30, 30, -30}, {OP_LOOK_AT, PITCHER},
    {OP_STRIKE_ZONE, true}, {OP_EVENT_SPOT, true}, {OP_AWAIT_EVENT, PLAY_EVENT_RECORDING_END}, {OP_STRIKE_ZONE, false},
    {OP_EVENT_SPOT, false}, {OP_END_REPLAY_CAMERA},
};

// The replay is held for 400 while the script goes on. The pauses of 100 and 200 after it add up
// to 300, so the seek is reached before the hold has run its full time. The second pair of moves
// brings x and z back to -7, where OP_PLACE had put them.
constexpr CameraScriptCommand LEFTY_PITCH[] = {
    {OP_RESET}, {OP_START_TRAIL}, {OP_PLACE, -70, 50, -70}, {OP_LOOK_AT, CAMERA_SUBJECT_STRIKE_ZONE}, {OP_PAUSE, 50},
    {OP_MOVE_X, -3, 150}, {OP_MOVE_Z, -10, 150}, {OP_AWAIT_EVENT, PLAY_EVENT_PITCH_AT_PLATE}, {OP_HOLD_REPLAY, 400},
    {OP_PAUSE, 100}, {OP_MOVE_X, -7, 150}, {OP_MOVE_Z, -7, 150}, {OP_PAUSE, 200}, {OP_SEEK_FRAME, MAX_REPLAY_FRAMES},
    {OP_PAUSE, 100}, {OP_END_REPLAY_CAMERA},
};

constexpr CameraScriptCommand RIGHTY_PITCH[] = {
    {OP_RESET}, {OP_START_TRAIL}, {OP_PLACE, -70, 50, -70}, {OP_LOOK_AT, CAMERA_SUBJECT_STRIKE_ZONE}, {OP_PAUSE, 50},
    {OP_MOVE_X, -10, 150}, {OP_MOVE_Z, -3, 150}, {OP_AWAIT_EVENT, PLAY_EVENT_PITCH_AT_PLATE}, {OP_HOLD_REPLAY, 400},
    {OP_PAUSE, 100}, {OP_MOVE_X, -7, 150}, {OP_MOVE_Z, -7, 150}, {OP_PAUSE, 200}, {OP_SEEK_FRAME, MAX_REPLAY_FRAMES},
    {OP_PAUSE, 100}, {OP_END_REPLAY_CAMERA},
};

// OP_AWAIT_EVENT needs a throw in the recording, which Camera_ChooseReplayScript checks before it
// picks this script. The pause of 300 matches the hold of 300, so the camera keeps following the
// ball while the replay stands still.
constexpr CameraScriptCommand DOUBLE_PLAY[] = {
    {OP_RESET}, {OP_PLACE, 1200, 60, 600}, {OP_LOOK_AT, CAMERA_SUBJECT_BALL}, {OP_AWAIT_EVENT, PLAY_EVENT_THROW},
    {OP_LOOK_OFF}, {OP_TURN_HEADING, 125, 330, 1}, {OP_TURN_PITCH, 100, 250},
    {OP_FOLLOW, true, CAMERA_SUBJECT_BALL, 35}, {OP_PAUSE, 30}, {OP_HOLD_REPLAY, 300}, {OP_PAUSE, 300},
    {OP_FOLLOW, false}, {OP_LOOK_AT, CAMERA_SUBJECT_BALL}, {OP_PAUSE, 50}, {OP_TURN_PITCH, 90, 100}, {OP_MOVE_X, 0, 60},
    {OP_MOVE_Z, 60, 60}, {OP_PAUSE, 500}, {OP_END_REPLAY_CAMERA},
};

// OP_PAUSE 1 must stay directly before OP_PITCH_REVIEW, since the review repeats the command in
// front of it for each pitch. A command put between them would be repeated in its place.
constexpr CameraScriptCommand WALK[] = {
    {OP_RESET}, {OP_STRIKE_ZONE, true}, {OP_PLACE, -50, 25, -50}, {OP_LOOK_AT, CAMERA_SUBJECT_STRIKE_ZONE},
    {OP_PAUSE, 1}, {OP_PITCH_REVIEW}, {OP_PAUSE, 300}, {OP_STRIKE_ZONE, false}, {OP_END_REPLAY_CAMERA},
};

constexpr CameraScriptCommand CREDITS_OPENING[] = {
    {OP_RESET}, {OP_PLACE, 120, 40, 120}, {OP_SET_HEADING, 225}, {OP_SET_PITCH, 90}, {OP_PAUSE, 1}, {OP_SUSPEND},
    {OP_ZOOM, 35, 100}, {OP_PAUSE, 200}, {OP_ZOOM, 50, 100}, {OP_PAUSE, 150}, {OP_END_REPLAY_CAMERA},
};

constexpr CameraScriptCommand CREDITS_REVERSE[] = {
    {OP_PLACE, 120, 40, 120}, {OP_SET_HEADING, 45}, {OP_SET_PITCH, 90}, {OP_END_REPLAY_CAMERA},
};

// From heading 45 to -675 is 720 degrees, two full turns in 50 seconds. The third operand must
// stay 0: -675 and 45 are the same direction, so the shortest way would be no turn at all.
constexpr CameraScriptCommand CREDITS_PANORAMA[] = {
    {OP_TURN_PITCH, 100, 500}, {OP_SET_HEADING, 45}, {OP_TURN_HEADING, -675, 5000}, {OP_PAUSE, 5000},
    {OP_LOOK_AT, CAMERA_SUBJECT_OUTFIELD_SKY}, {OP_PAUSE, 5000}, {OP_END_REPLAY_CAMERA},
};

// clang-format on

constexpr int STRIKEOUT_SCRIPT_COUNT = 4;
// The index is drawn below STRIKEOUT_SCRIPT_COUNT, so the count and both tables must change
// together. A table with fewer entries would still compile and hold null pointers at its end.
constexpr const CameraScriptCommand* LEFTY_STRIKEOUTS[STRIKEOUT_SCRIPT_COUNT] = {
    LEFTY_STRIKEOUT_SIDE, LEFTY_STRIKEOUT_INFIELD, LEFTY_STRIKEOUT_BEHIND, STRIKEOUT_RISING};
constexpr const CameraScriptCommand* RIGHTY_STRIKEOUTS[STRIKEOUT_SCRIPT_COUNT] = {
    RIGHTY_STRIKEOUT_SIDE, RIGHTY_STRIKEOUT_INFIELD, RIGHTY_STRIKEOUT_BEHIND, STRIKEOUT_RISING};

// Kept at file scope because Camera_BuildEventScript returns a pointer into it, which must outlive
// the call.
std::vector<CameraScriptCommand> eventScript;

// A switch hitter counts as left-handed against any pitcher who is not left-handed. Without a
// batter record the answer is false, which selects the right-handed scripts.
bool BattedLeft()
{
    const PlayerRecord *pBatter = g_recording.apPlayers[BATTER], *pPitcher = g_recording.apPlayers[PITCHER];
    // A missing pitcher record counts as a right-hander, so a switch hitter then bats left.
    const bool bFacedRighty = !pPitcher || pPitcher->iThrows != HAND_LEFT;
    return pBatter && (pBatter->iBats == HAND_LEFT || (pBatter->iBats == HAND_SWITCH && bFacedRighty));
}

bool IsOut(const PlayEvent& event)
{
    return event.iCode == PLAY_EVENT_FLY_CAUGHT || event.iCode == PLAY_EVENT_TAG_OUT ||
           event.iCode == PLAY_EVENT_FORCE_OUT || event.iCode == PLAY_EVENT_RUNNER_OUT;
}

/// Where the camera watches an out from, in whole feet.
struct Vantage {
    int x, z;
};

Vantage VantageOf(const PlayEvent& event)
{
    // The cast drops the fraction before 20 is taken off. An out at x = 90 is watched from 70; one
    // at x = 10 would give -10 and is watched from 30 instead. Only x is corrected this way, z
    // just gains 20.
    const int x = static_cast<int>(event.vPoint.x) - 20;
    return {x < 0 ? 30 : x, static_cast<int>(event.vPoint.z) + 20};
}

/// Watches the first out, and travels on to the second.
const CameraScriptCommand* Camera_BuildEventScript()
{
    std::vector<PlayEvent> outs;
    std::ranges::copy_if(Camera_GetPlayEvents(), std::back_inserter(outs), IsOut);
    // Both outs are read below, so fewer than two means no script. An earlier eventScript is left
    // as it was.
    if (outs.size() < 2)
        return nullptr;
    const Vantage from = VantageOf(outs[0]), to = VantageOf(outs[1]);
    // Three hundredths of a second per recorded frame: outs 40 frames apart give a travel time of
    // 120, or 1.2 seconds, and a pause of 320 that includes two seconds at the second spot.
    const int iTravelTime = 3 * (outs[1].iFrame - outs[0].iFrame);
    // Assigning here can move the storage, so a pointer from an earlier call must no longer be
    // used. OP_PLACE takes tenths of a foot, hence the factor of 10 and a height of 200 for 20
    // feet; the moves take feet unchanged.
    eventScript = {{OP_RESET},
                   {OP_PLACE, 10 * from.x, 200, 10 * from.z},
                   {OP_LOOK_AT, CAMERA_SUBJECT_BALL},
                   {OP_AWAIT_EVENT, outs[0].iCode},
                   {OP_PAUSE, 50},
                   {OP_MOVE_X, to.x, iTravelTime},
                   {OP_MOVE_Z, to.z, iTravelTime},
                   {OP_PAUSE, iTravelTime + 200},
                   {OP_LOOK_AT, outs[1].iActorB},
                   {OP_PAUSE, 300},
                   {OP_END_REPLAY_CAMERA}};
    return eventScript.data();
}

} // namespace

// The order of the tests matters: three strikes with one out come first, and a strikeout with a
// second out on the same play falls through to the double-play choice. Null means that no script
// suits the play.
const CameraScriptCommand* Camera_ChooseReplayScript()
{
    const int nOuts = Replay_GetOutsMade();
    const bool bGotAway = g_ball.iErrorKind == BALL_ERROR_WILD_PITCH || g_ball.iErrorKind == BALL_ERROR_PASSED_BALL;
    if (g_pGame->iStrikes >= 3 && nOuts == 1 && !bGotAway)
        return (BattedLeft() ? LEFTY_STRIKEOUTS : RIGHTY_STRIKEOUTS)[RANDOM_Index(RANDOM_SHOW, STRIKEOUT_SCRIPT_COUNT)];
    // DOUBLE_PLAY waits for a throw, so it is used only when one was recorded. Otherwise the
    // script is built from the outs, and may still be null.
    if (nOuts == 2)
        return Camera_HasPlayEvent(PLAY_EVENT_THROW) ? DOUBLE_PLAY : Camera_BuildEventScript();
    return nOuts < 3 && Replay_IsUnintentionalWalk() && g_recording.header.nRunners < 3 ? WALK : nullptr;
}

// Compares addresses, not commands: a copy of WALK would not match, and null gives false.
bool Camera_IsPitchReviewScript(const CameraScriptCommand* pScript)
{
    return pScript == WALK;
}

const CameraScriptCommand* Camera_GetPitchReplayScript()
{
    return BattedLeft() ? LEFTY_PITCH : RIGHTY_PITCH;
}

// Any number besides 0 and 1 gives the panorama, so the result is never null.
const CameraScriptCommand* Camera_GetCreditsScript(int iScript)
{
    return iScript == 0 ? CREDITS_OPENING : iScript == 1 ? CREDITS_REVERSE : CREDITS_PANORAMA;
}
