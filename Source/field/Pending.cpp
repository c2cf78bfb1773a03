// Empty bodies of operations that are declared but not built yet.
#include "field/ball/BallDisplay.h"

// clang-format off
void Ball_InitTrail() {}
void Ball_UpdateTrail() {}
void Ball_HideTrail() {}
void Ball_ShowReplayEventSpot() {}
// clang-format on
