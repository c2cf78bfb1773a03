// Empty bodies of operations that are declared but not built yet.
#include "shell/lineups/TeamOrder.h"

// clang-format off
int Shell_TeamOrderFromName(int iTeam, bool) { return iTeam; }
// clang-format on
