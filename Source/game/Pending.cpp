// Empty bodies of operations that are declared but not built yet.
#include "game/Batter.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/Manager.h"
#include "game/PitchBat.h"
#include "game/Pitcher.h"
#include "game/Scoring.h"

// clang-format off

BatterControl g_batter;
bool Batter_GetCheckSwingRuling() { return false; }

void EventLog_Add(int, int, const PlayerRecord*, const PlayerRecord*) {}

GameFlowState g_flow;
bool Game_IsOver() { return false; }
void Game_RequestState(int, int) {}
void Game_SetPostPlayDelay(int) {}

GameTime g_time;

void Bullpen_StepWarmUp(GameRecord*) {}
int Manager_GetOffenseCall() { return OFFENSE_NONE; }

PitchState g_pitch;
int PB_CallTakenPitch() { return RESULT_STRIKE; }
void PB_GetPitchResult(float*, int*, float*) {}

PitcherControl g_pitcher;

bool Scoring_HasDeferredRuns() { return false; }
void Scoring_MarkAdvanceAttempt(int, int) {}
void Scoring_RecordOut(int, int) {}
void Scoring_ReleaseDeferredRuns() {}
void Scoring_RunScores(int) {}
void Scoring_RunnerReachedBase(int, int) {}
// clang-format on
