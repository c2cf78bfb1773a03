// The codes that describe a pitch and what came of it.
#pragma once

/// What came of a pitch. A batted-ball result only aims the ball; what is scored is what then happens on the field.
enum PitchResult {
    RESULT_STRIKE = 0, ///< Also "no contact" as the answer to a swing.
    RESULT_BALL = 1,
    RESULT_FOUL = 2,   ///< With the flag a foul fly, without it a foul liner or tip.
    RESULT_SINGLE = 3, ///< Through an infield hole; with the flag over the infield.
    RESULT_DOUBLE = 4, ///< Into a gap or off the wall; near a foul line and without the flag a liner.
    RESULT_TRIPLE = 5,
    RESULT_HOME_RUN = 6,
    RESULT_FLY_OUT = 7,
    RESULT_GROUND_OUT = 8,
    RESULT_FOUL_POP = 9,
    RESULT_HARD_SINGLE = 10,
    RESULT_HARD_DOUBLE = 11,
    RESULT_HARD_TRIPLE = 12,
    RESULT_SACRIFICE_BUNT = 13, ///< With the flag a bunt is popped up.
    RESULT_BUNT = 14,
    RESULT_LIVE_AFTER_PITCH = 18, ///< The catcher has the pitch and a runner is on the move.
    RESULT_HIT_BY_PITCH = 19,
    RESULT_NO_FLIGHT = 21,     ///< The ball keeps its velocity.
    RESULT_PRACTICE_KEPT = 25, ///< A practice result that a foul landing does not change.
};

/// How a batted ball came down, for the announcer and the director. A derby swing without contact stores 0 or 1.
enum LandingCall {
    LANDING_NONE = 0,
    LANDING_SWING_AND_MISS = 1,
    LANDING_FOUL = 2,
    LANDING_FAIR = 3,
    LANDING_HOME_RUN = 4,
};

/// The pitcher's target code: where he means the pitch to go.
enum PitchIntent {
    INTENT_WIDE_OF_RIGHTY = 0,       ///< An intentional ball to a catcher standing aside, right-handed batter.
    INTENT_WIDE_OF_LEFTY = 1,        ///< The same for a left-handed batter.
    INTENT_FIRST_BALL_TARGET = 2,    ///< Eight targets round the outside of the zone, clockwise from the top left.
    INTENT_FIRST_STRIKE_TARGET = 10, ///< Eight targets round the inside of its edge, likewise.
    INTENT_DOWN_THE_MIDDLE = 18,
    INTENT_AT_THE_BATTER = 19,
};

constexpr int PITCH_TARGETS_PER_RING = 8;

/// Half the width of the 17-inch plate and the height of the strike zone, feet.
constexpr float ZONE_HALF_WIDTH_FT = 0.7083333f;
constexpr float ZONE_HEIGHT_FT = 2.0f;

/// A pitch farther inside than this hits the batter, feet from the middle of the plate.
constexpr float HIT_BATTER_OFFSET_FT = 2.02f;

/// The coming pitch.
struct PitchPlan {
    int iType = 0;                        ///< PitchType.
    int iIntent = INTENT_DOWN_THE_MIDDLE; ///< PitchIntent.
    float fTargetX = 0.0f;                ///< Where it crosses the plate, feet toward the third-base side.
    float fTargetY = 0.0f;                ///< Its height there, feet.
    float fSpeed = 0.0f;                  ///< Feet per second, before the pitch type's speed ratio.
    float fMovement = 0.0f;               ///< The pitcher's movement rating for this pitch, 1 to 10.
    float fHang = 0.0f;                   ///< 0 breaks as it should, 1 hangs.
    float fRating = 1.0f;                 ///< 0 a mistake, 1 ordinary, 2 unhittable.
    int iBackPickBase = -1;               ///< 1 or 3 when the catcher means to throw behind a runner.
};

/// A ball off the bat.
struct BattedBall {
    int iResult = RESULT_STRIKE; ///< PitchResult.
    float fAngle = 0.0f;         ///< Degrees: 0 along the first-base line, 90 along the third-base line.
    float fFlag = 0.0f; ///< Non-zero picks the result's other form; for a home run how well it was hit, -1 to 1.
};
