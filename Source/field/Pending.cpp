// Empty bodies of operations that are declared but not built yet.
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/ball/BallDisplay.h"
#include "field/ball/BallFlight.h"
#include "field/ball/Catches.h"
#include "field/ball/FieldMarkers.h"
#include "field/ball/PitchFlight.h"
#include "field/ball/Throws.h"

// clang-format off
StrikeZoneDisplay g_strikeZone;
void Ball_SetDisplayScale(int) {}
void Ball_UpdateDisplayScale() {}
void Ball_UpdateSpin() {}
void Ball_PlaceModel() {}
void Ball_OrientToVelocity() {}
void Ball_OrientForThrow(int) {}
void Ball_ShowStrikeZone() {}
void Ball_HideStrikeZone() {}
void Ball_ToggleStrikeZone() {}
void Ball_ShowZoneOutline() {}
void Ball_HideZoneOutline() {}
void Ball_ToggleZoneOutline() {}
void Ball_SetStrikeZoneBox() {}
void Ball_SetZoneOutline() {}
void Ball_InitTrail() {}
void Ball_UpdateTrail() {}
void Ball_HideTrail() {}
void Ball_ShowReplayEventSpot() {}

void Cursor_UpdateAll() {}

BallState g_ball;

PitchLocation Ball_ClassifyPitchLocation() { return {}; }

float Ball_EstimateThrowTime(const ThrowRequest&) { return 0.0f; }
float Ball_EstimateThrowTimeFrom(const ThrowRequest&, int, const Vector3&) { return 0.0f; }

void Ball_ApplyPitchMovement() {}
void Ball_InitForGame() {}
void Ball_InitPitchPath() {}
void Ball_PlacePitchControlPoint(int, const Vector3&) {}
void Ball_ResetForPitch() {}
void Ball_Update() {}

bool Ball_CheckTagDrop(float, int, int) { return false; }
void Ball_ComeLoose(const Vector3&) {}
Vector3 Ball_EvalPitchPath(float) { return {}; }
float Ball_GetFallTime(float, float) { return 0.0f; }
ThrowFlight Ball_GetThrowFlightTime(float, float, float, float, float) { return {}; }
float Ball_GetThrowReleaseTime(int) { return 0.0f; }
float Ball_GroundTravelDistance(float, float, float, float) { return 0.0f; }
float Ball_GroundTravelTime(float, float, float, float) { return 0.0f; }
bool Ball_IsWithinReach(int) { return false; }
bool Ball_ThrowTo(const ThrowRequest&) { return false; }
// clang-format on
