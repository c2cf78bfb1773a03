// Empty bodies of operations that are declared but not built yet.
#include "app/App.h"
#include "app/GameEngine.h"

// clang-format off
void App_RenderGameFrame() {}
void App_RunStadiumView() {}
void GameEngineStart(bool) {}
void GameEngineStop(bool) {}
bool GameEngine_IsRunning() { return false; }
void GameEngineSuspend() {}
void GameEngineResume() {}
void viewStadium_fromDialog(int, void (*)()) {}
// clang-format on
