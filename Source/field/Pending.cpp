// Empty bodies of operations that are declared but not built yet.
#include "field/ball/BallDisplay.h"
#include "field/ball/FieldMarkers.h"

// clang-format off
StrikeZoneDisplay g_strikeZone;
void Ball_PlaceModel() {}
void Ball_OrientForPitch(float) {}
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
// clang-format on
