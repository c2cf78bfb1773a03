// The calls that the scoreboard posts over the field: a pitch, a ruling on a play, or news of the game.
#pragma once

#include "game/PlayMoments.h"

enum BannerId : int {
    BANNER_NONE = -1,
    BANNER_BALL = 0,
    BANNER_STRIKE = 1,
    BANNER_FOUL_BALL = 2,
    BANNER_SAFE = 3,
    BANNER_OUT = 4,
    BANNER_STRIKEOUT = 5,
    BANNER_HIT_BY_PITCH = 6,
    BANNER_HOME_RUN = 7,
    BANNER_INFIELD_FLY = 8,
    BANNER_PLAY_BALL = 9,
    BANNER_BATTER_UP = 10,
    BANNER_EJECTION = 11,
    BANNER_GRAND_SLAM = 12,
    BANNER_GROUND_RULE_DOUBLE = 13,
    BANNER_INJURY = 14,
    BANNER_WILD_PITCH = 15,
    BANNER_PASSED_BALL = 16,
    BANNER_BALK = 17,
    BANNER_REMOTE_PAUSE = 18,
    BANNER_REMOTE_LINEUP_CHANGE = 19,
    BANNER_FOUL_TIP = 20,
    BANNER_ERROR = 21,
    BANNER_SINGLE = 22,
    BANNER_DOUBLE = 23,
    BANNER_TRIPLE = 24,
    BANNER_FLY_OUT = 25,
    BANNER_GROUND_OUT = 26,
    BANNER_FOUL_OUT = 27,
    BANNER_SACRIFICE_BUNT = 28,
    BANNER_SINGLE_AND_ERROR = 29,
    BANNER_DOUBLE_AND_ERROR = 30,
    BANNER_TRIPLE_AND_ERROR = 31,
    BANNER_DROPPED_THIRD_STRIKE = 32,
    BANNER_COUNT = 33,
};

/// Raises the moment that posts the call; with no seconds given, the call stays up for its own time.
inline void Game_PostCall(BannerId iCall, float fSeconds = 0.0f)
{
    Moments_Raise({.iKind = MOMENT_CALL_POSTED, .iValue = iCall, .fValue = fSeconds});
}
