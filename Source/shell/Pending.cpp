// Empty bodies of operations that are declared but not built yet.
#include "app/Shell.h"
#include "shell/controls/PlayerList.h"
#include "shell/season/Organization.h"

// clang-format off
void Shell_OpenSeasonScreen(PendingScreen, int) {}
std::string Shell_CheckOrganizationSize(int) { return {}; }

// clang-format on
