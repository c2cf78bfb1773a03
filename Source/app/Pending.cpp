// Empty bodies of operations that are declared but not built yet.
#include "app/App.h"
#include "app/input/Input.h"

// clang-format off
AppStatus g_app;
void App_RenderGameFrame() {}

VirtualPad g_aPads[PAD_COUNT];
ActionMap g_aActionMaps[2];
void Input_Poll() {}
PadDirection Input_GetPadDirection(int) { return PAD_DIR_NONE; }
bool Input_IsActionPressed(GameAction) { return false; }
bool Input_IsActionHeld(GameAction) { return false; }
bool Input_PadHasAction(int, GameAction) { return false; }
bool Input_IsFreeCamAction(GameAction) { return false; }
void Input_ClearPad(int) {}
void Input_SetPadLevelMask(int, std::uint32_t) {}
void Input_SetPadRepeatMask(int, std::uint32_t) {}
void Input_SetKeyboardMap(KeyboardMap) {}
void Input_AttachDevice(int, int) {}
void Input_DetachDevice(int, int) {}
void Input_AttachAllDevices(int) {}
void Input_AttachDevicesToPads() {}
void Input_BindTeamPads() {}
void Input_SelectSideMaps() {}
void Input_ResetSideControl() {}
void Input_ShowCursor() {}
void Input_HideCursor() {}
void Input_UpdateCursor() {}
// clang-format on
