// Empty bodies of operations that are declared but not built yet.
#include "league/SeasonEvents.h"

// clang-format off
void Season_RunCpuTrades(SeasonRecord*) {}
// clang-format on
