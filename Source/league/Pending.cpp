// Empty bodies of operations that are declared but not built yet.
#include "league/Roster.h"

// clang-format off
void Roster_SignFreeAgents(SeasonRecord*, int) {}
// clang-format on
