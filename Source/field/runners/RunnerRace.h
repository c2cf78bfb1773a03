// The defense's side of a race to a base, as the runners and the third-base coach judge it. Times are seconds.
#pragma once

#include "base/Math.h"

#include <optional>

/// Where and when a fielder is expected to come up with the ball.
struct BallPickup {
    int iFielder = 0;
    Vector3 vPoint{};
    float fDistance = 0.0f;  ///< Feet he has still to run, beyond what `fCatchTime` covers.
    float fCatchTime = 0.0f; ///< 0 when only the distance is known.
};

/// From glove to throwing hand.
constexpr float RACE_RELEASE_SECONDS = 0.27245f;

/// A sliding runner is tagged some feet short of the base, so he must beat the throw there by this much.
constexpr float RACE_TAG_SECONDS = 0.15f;

/// With two outs a run should not wait for another hit: a man going home on a batted ball, and the coach who sends
/// him, dare a throw that would beat him by this.
constexpr float RACE_TWO_OUT_DARING_HOME_SECONDS = 0.3f;

float Race_GetThrowTime(int iFielder, const Vector3& vFrom, int iBase);
float Race_GetCarryTime(int iFielder, const Vector3& vFrom, int iBase);

/// The sooner of carrying the ball to the base and throwing it there after `fWindUp`.
float Race_GetDeliveryTime(int iFielder, const Vector3& vFrom, int iBase, float fWindUp = 0.0f);

/// Until the fielder has the ball in his throwing hand.
float Race_GetPickupTime(const BallPickup& pickup);

/// Of the ball from a fielder to first, then home from there: a run given up for the out at first can still be cut
/// off by the first baseman's throw.
float Race_GetDeliveryHomeByFirst(int iFielder, const Vector3& vFrom);

/// The pickup by the fielder nearest a ground point.
BallPickup Race_GetPickupAt(const Vector3& vPoint);

/// The pickup of a batted ball in the air that will stay up for a while yet; none for a ball low or on the ground.
std::optional<BallPickup> Race_FindLandingPickup();

/// The pickup by the shallowest fielder who can cut off a hard-hit ball; none when it goes through.
std::optional<BallPickup> Race_FindHardHitPickup(float fBallSpeed);

/// The same, but for any fielder in the ball's line, before it has passed anyone.
std::optional<BallPickup> Race_FindPickupInLine(float fBallSpeed);

/// A batted ball on a line, too low to read, that comes down among the infielders or beyond them and has not yet got
/// past them: one of them may take it on the fly.
bool Race_IsLinerInInfield();

float Race_GetBallGroundSpeed();
bool Race_IsHardHit();

/// The ground point of the ball `fSeconds` from now.
Vector3 Race_GetBallPointAhead(float fSeconds);

/// True when the batted ball will come down more than `fFeet` outside a foul line.
bool Race_LandsFoulBy(float fFeet);

/// For a ball that leaves the park: true when it is near enough to fair that runners should be going.
bool Race_MayLeaveParkFair();
