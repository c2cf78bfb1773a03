// The play engine: the game's one baseball, and the step that carries it from the pitch to the end of the play.
//
// Feet, seconds of game time, and headings in degrees: 0 along the first-base line, 90 along the third-base line.
#pragma once

#include "base/Math.h"
#include "field/ball/Diamond.h"

constexpr float GRAVITY = 32.2f;
constexpr float MPH_PER_FOOT_PER_SECOND = 0.6818182f;

/// The ball is drawn larger than life, and rests on the ground as it is drawn.
constexpr float BALL_RADIUS_PER_SCALE = 0.121f;

enum BallPhase : int {
    BALL_PITCH = 0,     ///< A pitch is being delivered or is on its way.
    BALL_IN_AIR = 1,    ///< A batted ball before it first touches the ground or a wall.
    BALL_ON_GROUND = 2, ///< Bouncing, rolling or loose.
    BALL_HELD = 3,
    BALL_FIELDING = 4, ///< Thrown to a fielder, who gloves it at the catch time.
    BALL_DEAD = 5,
};

enum BallDeadKind : int {
    DEAD_FOUL_BALL = 0,
    DEAD_HOME_RUN = 1,
    DEAD_GROUND_RULE_DOUBLE = 2,
    DEAD_HIT_BY_PITCH = 3,
    DEAD_WALK = 4,
    DEAD_BALK = 5,
    DEAD_INNING_OVER = 6, ///< Tossed toward the mound after the third out.
};

/// What has gone wrong on this play. A play has at most one error.
enum BallErrorKind : int {
    BALL_ERROR_NONE = 0,
    BALL_ERROR_FIELDING = 1,
    BALL_ERROR_THROWING = 2,
    BALL_ERROR_WILD_PITCH = 3,
    BALL_ERROR_PASSED_BALL = 4,
    BALL_ERROR_BALK = 5,
    BALL_ERROR_CATCHING = 6,
};

/// The size class of the ball's model.
enum BallDisplayKind : int {
    BALL_DISPLAY_PITCH = 0,
    BALL_DISPLAY_HELD = 1,
    BALL_DISPLAY_IN_PLAY = 2,
};

/// One of the two points that bend a pitch away from the straight line to its target.
struct PitchControlPoint {
    float fFraction = 0.0f; ///< Of the way to the target.
    float fSide = 0.0f;
    float fVertical = 0.0f;
    Vector3 vPoint{};
};

/// A cubic Bezier curve from the hand to the target, which runs on for some way beyond it.
struct PitchPath {
    PitchControlPoint aControls[2];
    Vector3 vStart{};
    Vector3 vTarget{}; ///< The game flow stores it when the delivery begins.
    float fFlightTime = 0.0f;
    float fElapsed = 0.0f;
    float fParameter = 0.0f;    ///< 1 at the target.
    float fEndParameter = 0.0f; ///< Where the pitch is over.
};

/// How the ball left the bat, before any hook or slice.
struct BallLaunch {
    Vector3 vPosition{};
    Vector3 vVelocity{};
    float fGroundSpeed = 0.0f;
    float fHeading = 0.0f;
    float fLandingTime = 0.0f; ///< Seconds after contact.
    Vector3 vLanding{};        ///< With wind.
};

/// How a surface takes the ball.
struct GroundSurface {
    float fBounce = 0.0f;   ///< The part of its downward speed that a grazing ball keeps.
    float fFriction = 0.0f; ///< The part of its speed that a rolling ball loses in a second.
};

/// The last error, for the announcer.
struct BallErrorReport {
    int iEvent = 0; ///< The error's GameEventType; 0 none.
    int iFielder = -1;
    int iType = 0; ///< FieldingErrorKind, for a fielding error.
    bool bReturnThrow = false;
};

/// The model's size and spin. Of these only the radius matters to play.
struct BallDisplayState {
    float fScale = 1.5f;
    float fShadowScale = 2.5f;
};

struct BallState {
    Vector3 vPosition{};
    Vector3 vLastPosition{}; ///< At the start of this step.
    Vector3 vVelocity{};

    BallPhase iPhase = BALL_HELD;
    BallDeadKind iDeadKind = DEAD_FOUL_BALL; ///< Meaningful in BALL_DEAD.
    int iHolder = 0;                         ///< ActorId, -1 none. A thrower stays the holder while his throw flies.
    bool bPhaseChanged = false;              ///< In the last game step,
    BallPhase iPreviousPhase = BALL_HELD;    ///< and the phase before the latest change.
    BallPhase iNotedPhase = BALL_HELD;       ///< The phase at the end of the last game step.

    int iDisplayKind = BALL_DISPLAY_PITCH;
    bool bVisible = false;
    float fRadius = 1.5f * BALL_RADIUS_PER_SCALE;
    BallDisplayState display;

    // ---- The pitch
    float fScheduledReleaseTime = 0.0f; ///< The game flow sets it when the delivery begins.
    float fReleaseTime = 0.0f;
    float fPlateTime = 0.0f;
    bool bPitchReleased = false; ///< A pitch, or a throw, has left the hand and has not been caught.
    PitchPath path;
    float fDuckTime = -1.0f; ///< When the batter gets out of the way, or fails to; negative when he needn't.
    int iDuckTask = 0;
    bool bPitchOver = false;    ///< It ended without contact.
    bool bCallDeferred = false; ///< The umpire waits to see whether a swing is held back.
    int iUmpireCall = 0;        ///< RESULT_BALL or RESULT_STRIKE, by location alone.
    bool bContactChecked = false;
    bool bContactComputed = false;
    float fSwingContactTime = -1.0f; ///< When a person's swing will meet the ball; negative for a miss.
    bool bHitByPitchChecked = false;
    bool bFoulTip = false;
    int iPickoffBase = -1;        ///< Where the catcher will throw after the pitch; -1 nowhere.
    bool bReturnThrow = false;    ///< The throw is the pitcher's, from the rubber to a base.
    float afPitchRandoms[3] = {}; ///< Drawn once a pitch, so that a throw and its estimates choose alike.

    // ---- The batted ball
    bool bBallHit = false;
    float fContactTime = 0.0f;
    BallLaunch launch;
    float fHangTime = 0.0f;
    float fRemainingHangTime = 0.0f;
    Vector3 vLanding{};
    Vector3 vLandingNoWind{};
    float fLandingHeading = 0.0f;      ///< From home plate.
    float fDistanceBeyondFence = 0.0f; ///< Negative inside the park.
    bool bLandingInsidePark = false;
    float fCurveSpeed = 0.0f;
    float fCurveHeading = 0.0f;
    float fCurveRate = 0.0f;         ///< Degrees a second.
    float fCurveLimitHeading = 0.0f; ///< The heading it will have when it lands.
    bool bCurveOff = false;

    // ---- The ground and the walls
    bool bBounced = false;
    bool bRolling = false;
    bool bOnMound = false;
    GroundSurface infield;
    GroundSurface outfield;
    Vector3 vWallPoint{}; ///< Where it crossed the wall line; y is the height of the wall.
    bool bHitWall = false;
    bool bBeyondWalls = false;

    // ---- The play
    bool bHeldThisPlay = false; ///< Since it was last loose.
    bool bFoulDead = false;     ///< Foul, but it may still be picked up.
    bool bUncatchableFoul = false;
    bool bDetached = false; ///< A throw is built and waits at its release point, so the ball doesn't follow its holder.
    bool bInfieldFly = false;
    int iInfieldFlyMs = 0;   ///< Until the umpires judge it.
    bool bBallInAir = false; ///< The runners may have to tag up.
    bool bThrowActive = false;
    bool bWildThrow = false; ///< Also a pitch that got past the catcher.
    bool bDroppedThrow = false;
    bool bOneHopThrow = false;
    bool bUnused = false; ///< A spare byte: saved games hold one here.
    float fCatchTime = 0.0f;
    float fThrowFlightTime = 0.0f;
    float afBaseArrivalTimes[5] = {}; ///< By base 1-4: when a throw was last caught there.
    BallErrorKind iErrorKind = BALL_ERROR_NONE;
    int iLoosePitchEvent = 0; ///< EVENT_WILD_PITCH or EVENT_PASSED_BALL, until a runner moves up on it; 0 none.
    BallErrorReport errorReport;
    bool bBalk = false;      ///< The pickoff move under way is a balk; the game flow sets it.
    bool bBallLoose = false; ///< It got away from a receiver, on a throw or a tag.

    // ---- After the play
    bool bHomeRunOffWall = false;
    Vector3 vHomeRunPosition{};
    int iThrowBackMs = 0; ///< Until a fan throws the visitors' home run back.
    bool bThrownBack = false;
    float fTossCountdown = 0.0f; ///< Seconds until the toss after the third out; the actors arm it,
    int iTossTask = 0;           ///< with the thrower's task.
};

extern BallState g_ball;

/// Call once the stadium is set up.
void Ball_InitForGame();

/// Forgets the last play and gives the ball to the pitcher. The game flow calls it before every pitch or pickoff.
void Ball_ResetForPitch();

/// One game step.
void Ball_Update();

/// A throw or a tag is dropped: the ball falls free at this velocity.
void Ball_ComeLoose(const Vector3& vVelocity);

void Ball_HomeRun(bool bOffWall);
void Ball_GroundRuleDouble();
void Ball_FoulBall();
void Ball_HitByPitch();

/// Each step of a fly ball: the umpires judge it once, 0.8 s after contact.
void Ball_CheckInfieldFly();
bool Ball_IsInfieldFlyCatchable();

inline bool Ball_IsDead(BallDeadKind iKind)
{
    return g_ball.iPhase == BALL_DEAD && g_ball.iDeadKind == iKind;
}
