// Empty bodies of operations that are declared but not built yet.
#include "league/Roster.h"
#include "league/SeasonEvents.h"

// clang-format off
void Roster_SignFreeAgents(SeasonRecord*, int) {}
void Season_RunCpuTrades(SeasonRecord*) {}
// clang-format on
