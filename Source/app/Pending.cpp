// Empty bodies of operations that are declared but not built yet.
#include "app/SaveGame.h"

// clang-format off

int SaveGame_Save() { return 1; }

// clang-format on
