// Empty bodies of operations that are declared but not built yet.
#include "league/GameDay.h"
#include "league/MatchSetup.h"
#include "league/SeasonSlot.h"
#include "league/Stats.h"

// clang-format off

int g_iStadium = 0;
SeasonRecord g_season;
bool Player_IsOutOfGame(const PlayerRecord*) { return false; }
void Season_BuildGame(GameRecord*, SeasonRecord*, const ScheduleGame*, int, bool) {}
bool Season_LoadSlot(SeasonRecord*, std::string_view, bool) { return false; }
BattingTotals Stats_GetBatting(const StatsTree*, int, int, int, int) { return {}; }
FieldingTotals Stats_GetFielding(const StatsTree*, int, int, int, int) { return {}; }
PitchingTotals Stats_GetPitching(const StatsTree*, int, int, int, int) { return {}; }
BattingTotals& operator+=(BattingTotals& sum, const BattingTotals&) { return sum; }
FieldingTotals& operator+=(FieldingTotals& sum, const FieldingTotals&) { return sum; }
PitchingTotals& operator+=(PitchingTotals& sum, const PitchingTotals&) { return sum; }
// Declared, but not built yet.
#include "league/GameDay.h"

// clang-format off
bool GameDay_GetMoundHeight(Vector3&) { return false; }
// clang-format on
