// What happened in a play, as the recording of the play lists it: the replay stages its camera around these.
#pragma once

enum PlayEventCode : int {
    PLAY_EVENT_PITCH_RELEASED = 0,
    PLAY_EVENT_BAT_CONTACT = 1,
    PLAY_EVENT_WALL_HIT = 3,
    PLAY_EVENT_GROUND_CONTACT = 4,
    PLAY_EVENT_PITCH_AT_PLATE = 5,
    PLAY_EVENT_BALL_FIELDED = 6, ///< Also a pitch in the catcher's mitt.
    PLAY_EVENT_FLY_CAUGHT = 7,
    PLAY_EVENT_GREAT_CATCH = 9,
    PLAY_EVENT_GREAT_STOP = 10,
    PLAY_EVENT_THROW = 12,
    PLAY_EVENT_RELAY_THROW = 13,
    PLAY_EVENT_STRIKEOUT = 14,
    PLAY_EVENT_TAG_OUT = 15,
    PLAY_EVENT_FORCE_OUT = 16,
    PLAY_EVENT_RUNNER_OUT = 17,
    PLAY_EVENT_RUNNER_SAFE = 18,
    PLAY_EVENT_HOME_RUN = 21,
    PLAY_EVENT_RECORDING_END = 22,
};
