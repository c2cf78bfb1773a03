// Empty bodies of operations that are declared but not built yet.
#include "app/Shell.h"
#include "shell/controls/PlayerList.h"
#include "shell/season/BoxScore.h"

// clang-format off
void Shell_OpenPreferences() {}
void Shell_OpenBattingPractice() {}
void Shell_OpenPitchingPractice() {}
void Shell_ShowStadiumInfo(int) {}
void Shell_ShowGameBoxScore() {}
void Shell_OpenSeasonScreen(PendingScreen, int) {}
void Shell_ShowPlayerCard(PlayerRecord*) {}

void BoxScore_AddLeftOnBase(GameRecord*, int, int, int) {}
void BoxScore_AddPosition(int, const PlayerRecord*, std::string_view) {}
void BoxScore_BeginGame(GameRecord*) {}
void BoxScore_UpdateSubstitutePositions(GameRecord*) {}
int BoxScore_Write(int, GameRecord*, bool) { return 7; }

// clang-format off
void Shell_OpenPreferences() {}
void Shell_OpenPendingScreen(PendingScreen, int) {}
void Shell_OpenInGameScreen() {}
// clang-format on
