// Empty bodies of operations that are declared but not built yet.
#include "game/Batter.h"
#include "game/Controls.h"
#include "game/EventLog.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/Manager.h"
#include "game/Pitcher.h"
#include "game/Practice.h"
#include "game/Scoring.h"
#include "game/Substitutions.h"
#include "presentation/menus/ManageOnly.h"

// clang-format off

void Batter_ReadControls(GameRecord*) {}
void Pitcher_ReadControls(GameRecord*) {}
void Pitcher_ShowLocationGrid(bool) {}

GameControls g_controls;
void Controls_ReadGameControls(GameRecord*) {}
void Controls_ToggleBuntDefense() {}
void Controls_ToggleHoldRunner() {}

PracticeState g_practice;
void Game_FrameBattingPractice() {}
void Game_FrameHomeRunDerby() {}
void Game_FramePitchingPractice() {}
void Practice_TallyResult(int) {}

void Game_FrameNetwork() {}
void Game_OnSynchComplete(int) {}
int Game_RemotePitchingChange(bool, int) { return 0; }
void Game_SendPitcherChanges() {}

EventLog g_eventLog;
void EventLog_Add(int, int, const PlayerRecord*, const PlayerRecord*) {}
void EventLog_FindLast(int, int* piIndex, int, int, int) { *piIndex = -1; }
void EventLog_FindNext(int, int* piIndex, int, int, int) { *piIndex = -1; }
void EventLog_GetCount(int* pnCount) { *pnCount = 0; }
bool EventLog_GetEvent(int, GameEvent*) { return false; }
void EventLog_GetEventPtr(int, const GameEvent** ppEvent) { *ppEvent = nullptr; }
void EventLog_Reset() {}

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

ScoringState g_scoring;
void Scoring_BeginHalfInning() {}
void Scoring_BeginPlateAppearance() {}
void Scoring_BeginPlay() {}
void Scoring_ClearOutKinds() {}
void Scoring_ClearPendingPlay() {}
void Scoring_EndGame() {}
void Scoring_EndHalfInning() {}
bool Scoring_EndPlay() { return false; }
bool Scoring_GetFoulErrorFlag() { return false; }
int Scoring_GetHitBases() { return 0; }
bool Scoring_HasDeferredRuns() { return false; }
void Scoring_InitForGame() {}
void Scoring_MarkAdvanceAttempt(int, int) {}
void Scoring_OnBalk() {}
void Scoring_OnBall() {}
void Scoring_OnCatch(int) {}
void Scoring_OnFoul() {}
void Scoring_OnHitByPitch() {}
void Scoring_OnPitch() {}
void Scoring_OnPitchingChange(int, PlayerRecord*) {}
void Scoring_OnStrike() {}
void Scoring_OnSubstitution(int, int, PlayerRecord*, PlayerRecord*) {}
void Scoring_OnThrow(int) {}
void Scoring_OnTouch(int) {}
void Scoring_OnWalk(bool) {}
void Scoring_RecordError(int, int) {}
void Scoring_RecordOut(int, int) {}
void Scoring_ReleaseDeferredRuns() {}
void Scoring_RunScores(int) {}
void Scoring_RunnerReachedBase(int, int) {}
void Scoring_SetHitBases(int) {}
// clang-format on
