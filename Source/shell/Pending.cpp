// Empty bodies of operations that are declared but not built yet.
#include "app/Shell.h"
#include "shell/controls/PlayerList.h"

// clang-format off
void Shell_OpenSeasonScreen(PendingScreen, int) {}

// clang-format on
