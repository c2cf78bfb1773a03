// Empty bodies of operations that are declared but not built yet.
#include "game/Batter.h"
#include "game/Controls.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/Manager.h"
#include "game/Pitcher.h"
#include "game/Practice.h"
#include "game/Substitutions.h"
#include "presentation/menus/ManageOnly.h"

// clang-format off



PracticeState g_practice;
void Game_FrameBattingPractice() {}
void Game_FrameHomeRunDerby() {}
void Game_FramePitchingPractice() {}
void Practice_TallyResult(int) {}

void Game_FrameNetwork() {}
void Game_OnSynchComplete(int) {}
int Game_RemotePitchingChange(bool, int) { return 0; }
void Game_SendPitcherChanges() {}

void Bullpen_StepWarmUp(GameRecord*) {}
void Manager_AddPitcherFatigue(PlayerRecord*) {}
bool Manager_CheckInjury(GameRecord*, int, PlayerRecord*, float) { return false; }
uint32_t Manager_ChooseAlignment(const GameRecord*) { return ALIGN_DEFAULT; }
bool Manager_EjectPlayer(GameRecord*, int, PlayerRecord*) { return false; }
int Manager_GetBatterCall() { return BATTER_CALL_NONE; }
int Manager_GetDefensiveCall() { return DEFENSE_NONE; }
float Manager_GetMatchupWinProbability(const GameRecord*, const PlayerRecord*, const PlayerRecord*) { return 0.5f; }
int Manager_GetOffenseCall() { return OFFENSE_NONE; }
float Manager_GetPitcherChangeRating(const GameRecord*, int) { return 0.0f; }
float Manager_GetWinProbability(const WinSituation*) { return 0.5f; }
void Manager_InitForGame(GameRecord*) {}
void Manager_MakePitchCalls(GameRecord*) {}
void Manager_MakeSubstitutions(GameRecord*) {}
void Manager_OnPitchThrown(GameRecord*) {}

// clang-format on
