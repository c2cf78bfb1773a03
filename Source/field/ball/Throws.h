// Throws: the motion a fielder chooses, how hard and how high he throws, how long the ball takes, and whether it goes
// wild. The fielders decide where to throw; Catches.h has the other end.
#pragma once

#include "base/Math.h"

/// The height at which a throw is aimed unless it keeps its target's.
constexpr float THROW_TARGET_HEIGHT_FT = 3.9f;

/// The height of a thrown ball's centre as it bounces, for working out flight times.
constexpr float THROW_GROUND_FT = 1.5f * 0.121f;

enum ThrowKind : int {
    THROW_DIRECT = 1,
    THROW_SOONEST = 2,      ///< Through the relay man if that is quicker.
    THROW_TO_RELAY_MAN = 3, ///< Direct, but announced as a throw back to the infield.
};

/// The thrower's motion.
enum ThrowType : int {
    THROW_TYPE_OVERHAND = 0,
    THROW_TYPE_LONG_A = 1,
    THROW_TYPE_LONG_B = 2,
    THROW_TYPE_SHORT_A = 3,
    THROW_TYPE_SHORT_SOFT = 4,
    THROW_TYPE_SHORT_B = 5,
    THROW_TYPE_UNDERHAND = 6,
    THROW_TYPE_PIVOT_JUMP = 7,
    THROW_TYPE_EASY_A = 8,
    THROW_TYPE_SPIN = 9,
    THROW_TYPE_KNEES_BACK = 10,
    THROW_TYPE_KNEES_AHEAD = 11,
    THROW_TYPE_KNEES_ARM_SIDE = 12,
    THROW_TYPE_KNEES_GLOVE_SIDE = 13,
    THROW_TYPE_QUICK_AHEAD = 14,
    THROW_TYPE_QUICK_GLOVE_SIDE = 15,
    THROW_TYPE_EASY_B = 16,
    THROW_TYPE_CATCHER_A = 17,
    THROW_TYPE_CATCHER_B = 18,
    THROW_TYPE_UNHURRIED = 19,
    THROW_TYPE_CROW_HOP = 20,
    THROW_TYPE_PIVOT_STEP = 21,
    THROW_TYPE_COUNT = 22,
};

struct ThrowRequest {
    Vector3 vTarget{};
    int iKind = THROW_DIRECT; ///< ThrowKind.
    bool bKeepHeight = false; ///< Aim at the target's own height.
    float fTimeLimit = 0.0f;  ///< Seconds; when positive, he takes his time if the ball will still be there by then.
};

/// The holder throws: starts his task, puts the ball at its release point with its velocity, schedules the release
/// and sets the catch time. True when the throw goes to the relay man instead of the target.
/// With g_ball.bReturnThrow it is the pitcher's pickoff throw, in the pickoff task that he has just been given.
bool Ball_ThrowTo(const ThrowRequest& request);

/// Seconds from now until the holder's throw would be caught at the target. Changes nothing and draws no numbers.
float Ball_EstimateThrowTime(const ThrowRequest& request);

/// The same for any fielder, were he standing at `vFrom`.
float Ball_EstimateThrowTimeFrom(const ThrowRequest& request, int iThrower, const Vector3& vFrom);

/// Feet a second.
float Ball_GetThrowSpeed(int iThrowType, int iThrower);

/// Seconds into a throwing task at which the ball leaves the hand; 0 for any other task.
float Ball_GetThrowReleaseTime(int iTask);

/// Where his hand will be, so many seconds into the task, when he faces the target.
Vector3 Ball_GetThrowReleasePoint(int iThrower, const Vector3& vTarget, int iTask, float fSeconds);

/// A thrown ball as it arrives.
struct ThrowFlight {
    float fTime = 0.0f;
    float fSpeed = 0.0f; ///< Along the ground.
    float fHeight = 0.0f;
};

/// Follows a throw, bounces and all, over a distance along the ground.
ThrowFlight Ball_GetThrowFlightTime(float fDistance, float fVerticalSpeed, float fHeight, float fGroundSpeed,
                                    float fGround = THROW_GROUND_FT);

/// Bounces a thrown ball that meets the ground; true when it rolls from here on.
bool Ball_BounceThrownBall(Vector3& vVelocity, float fHeight, float fGround);
