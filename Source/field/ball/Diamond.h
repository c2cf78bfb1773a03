// The fixed points of the diamond, in feet: x runs toward third base, z toward first, and y is up.
#pragma once

#include "base/Math.h"

constexpr int BASE_FIRST = 1;
constexpr int BASE_SECOND = 2;
constexpr int BASE_THIRD = 3;
constexpr int BASE_HOME = 4;

/// By base number; home plate is both the start (0) and the fourth base a runner reaches.
constexpr Vector3 BaseTable[5] = {{0, 0, 0}, {0, 0, 90}, {90, 0, 90}, {90, 0, 0}, {0, 0, 0}};

constexpr Vector3 HOME_PLATE = BaseTable[0];
constexpr Vector3 MOUND_CENTER = {42.78f, 0.0f, 42.78f};
constexpr float BASE_PATH_FT = 90.0f;
