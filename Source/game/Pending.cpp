// Empty bodies of operations that are declared but not built yet.
#include "game/Batter.h"
#include "game/Controls.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/Pitcher.h"
#include "game/Substitutions.h"

// clang-format off

// clang-format on
