// Empty bodies of operations that are declared but not built yet.
#include "engine/StadiumAnims.h"

// clang-format off
void SA_TriggerAnim(std::string_view) {}
void SA_StopTriggeredAnims() {}
void SA_ResetAnims() {}
void SA_UpdateAnims() {}
// clang-format on
