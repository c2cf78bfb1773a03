// The language of the camera scripts. Times are hundredths of a second and angles degrees.
#pragma once

struct Vector3;

enum CameraScriptOp : int {
    OP_RESET = 0,
    OP_LOOK_AT_POINT = 1,
    OP_LOOK_AT = 2, ///< a: an actor or a CameraSubject.
    OP_LOOK_OFF = 3,
    OP_PLACE = 4, ///< a, b, c: tenths of a foot, as for the next three.
    OP_SET_X = 5,
    OP_SET_Y = 6,
    OP_SET_Z = 7,
    OP_RANDOM_X = 8, ///< From a to below b feet.
    OP_RANDOM_Y = 9,
    OP_RANDOM_Z = 10,
    OP_RANDOM_SPOT = 11, ///< a: a box over the outfield, 1 to 3; 0 is the first or the second.
    OP_MOVE_X = 12,      ///< To a feet in time b.
    OP_MOVE_Y = 13,
    OP_MOVE_Z = 14,
    OP_CUT_TO_RANDOM_SPOT = 15,
    OP_SET_HEADING = 16,
    OP_SET_PITCH = 17,
    OP_SET_FOV = 18,
    OP_TURN_HEADING = 19, ///< To a in time b, the shortest way when c is 1.
    OP_TURN_PITCH = 20,
    OP_ZOOM = 21,
    OP_FOLLOW = 22, ///< a: on or off; subject b from c feet.
    OP_FLY_SPEED = 23,
    OP_FLY = 24,
    OP_SEEK_FRAME = 25,
    OP_SEEK_EVENT = 26, ///< b frames after the event a.
    OP_SEEK_NEXT_EVENT = 27,
    OP_PAUSE = 28,
    OP_AWAIT_EVENT = 29,
    OP_AWAIT_FRAME = 30,
    OP_SUSPEND = 31,
    OP_HOLD_REPLAY = 32, ///< The script goes on meanwhile.
    OP_START_TRAIL = 33,
    OP_STRIKE_ZONE = 34,
    OP_EVENT_SPOT = 35,
    OP_PITCH_REVIEW = 36,   ///< Repeats itself and the command before it until every pitch has been shown.
    OP_TRACK_SUBJECTS = 37, ///< Actor a as seen past actor b from c feet; -1 is the ball.
    OP_TRACK_OFFSETS = 38,  ///< Feet to the side, up and forward.
    OP_TRACK = 39,
    OP_END = 40,
    OP_END_REPLAY_CAMERA = 41,
};

/// A script is an array of these that closes with one of the two ends.
struct CameraScriptCommand {
    CameraScriptOp iOp;
    int a = 0, b = 0, c = 0;
    const Vector3* pPoint = nullptr; ///< For OP_LOOK_AT_POINT.
};
