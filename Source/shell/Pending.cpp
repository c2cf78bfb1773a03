// Empty bodies of operations that are declared but not built yet.
#include "shell/lineups/TeamOrder.h"
#include "shell/season/BoxScore.h"

// clang-format off
int Shell_TeamOrderFromName(int iTeam, bool) { return iTeam; }

void BoxScore_AddLeftOnBase(GameRecord*, int, int, int) {}
void BoxScore_AddPosition(int, const PlayerRecord*, std::string_view) {}
void BoxScore_BeginGame(GameRecord*) {}
void BoxScore_UpdateSubstitutePositions(GameRecord*) {}
int BoxScore_Write(int, GameRecord*, bool) { return 7; }
// clang-format on
