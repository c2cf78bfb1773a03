// Empty bodies of operations that are declared but not built yet.
#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerUpdate.h"
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/Calls.h"

// clang-format off


void Announcer_RecordContact() {}
// clang-format on
