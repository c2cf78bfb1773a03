// Empty bodies of operations that are declared but not built yet.
#include "field/actors/ActorMovement.h"
#include "field/ball/Ball.h"
#include "field/ball/BallDisplay.h"
#include "field/ball/FieldMarkers.h"
#include "field/ball/PitchFlight.h"
#include "field/ball/Throws.h"
#include "field/fielders/Defense.h"
#include "field/fielders/FielderAI.h"
#include "field/fielders/ThrowDecision.h"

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

void Defense_PlaceCatcher(float, float) {}

FielderAIState g_fielders;
Vector3 Fielder_GetCutOffPoint() { return {}; }
float Fielder_GetReactionDelay(int, float) { return 0.0f; }


void Ball_ApplyPitchMovement() {}
void Ball_InitForGame() {}
void Ball_InitPitchPath() {}
void Ball_PlacePitchControlPoint(int, const Vector3&) {}
void Ball_ResetForPitch() {}
void Ball_Update() {}

void Defense_ComputeInfieldSpots() {}
void Defense_ComputeOutfieldSpots() {}
void Defense_ComputeSpots() {}
void Defense_PlaceFielders() {}
void Defense_RatePositionFit(const PlayerRecord*, int, float*, float*, float*) {}
void Defense_ResetForPitch() {}
void Defense_ReturnToSpots(bool) {}
void Defense_Update() {}
void Defense_UpdateBattery() {}
bool Fielder_BallToBase(int, int) { return false; }
void Fielder_CoverPickoff(int) {}
void Fielder_ResetForPitch() {}
Vector3 Fielder_GetBaseCoverSpot(int) { return {}; }
int Fielder_ChooseReadyTask(int) { return TASK_FIELDER_READY; }
// clang-format on
