// Controller input: keyboard and joysticks are merged into the four virtual pads that play reads.
#pragma once

#include "game/Pads.h"

#include <cstdint>
#include <vector>

/// Builds the action tables and finds the devices.
void Input_Init();
void Input_Shutdown();

/// Device 0 is the keyboard, and the others are gamepads.
constexpr int KEYBOARD_DEVICE = 0;

/// The devices that are present. A side's controller id is a position in this list.
std::vector<int> Input_GetPresentDevices();

/// The controller id that a side has when nobody chose one.
int Input_GetDefaultController(int iSide);

/// The controller id of the first (turn 0) or second person to be given one among those attached: a gamepad before
/// the keyboard whenever one is attached, and round to the keyboard once each gamepad has been given.
int Input_GetControllerForTurn(int iTurn, int nAttached);

/// The main window reports every key, so that a tap between two polls is not lost.
void Input_OnKeyDown(int iKey);

/// Replaces the devices, for tests and measurements: gives the PadBits held on one. Null gives the real ones back.
void Input_SetDeviceReader(std::uint32_t (*reader)(int iDevice));

/// Reads every attached device into the pads.
void Input_Poll();

bool Input_IsFreeCamAction(GameAction iAction);

/// Forgets keys tapped but not yet read, so that none pressed before a game acts in it.
void Input_ForgetTappedKeys();
void Input_ClearPad(int iPad);
void Input_SetPadLevelMask(int iPad, std::uint32_t iMask);
void Input_SetPadRepeatMask(int iPad, std::uint32_t iMask);
void Input_SetKeyboardMap(KeyboardMap iMap);

/// Device -1 is ignored.
void Input_AttachDevice(int iPad, int iDevice);
void Input_DetachDevice(int iPad, int iDevice);
void Input_AttachAllDevices(int iPad);

/// Resets the pads, and gives each side played by a person its device.
void Input_AttachDevicesToPads();
void Input_BindTeamPads();
void Input_SelectSideMaps();

/// For the derby and practice: a person on pad 0 against the computer.
void Input_ResetSideControl();

void Input_ShowCursor();
void Input_HideCursor();
void Input_UpdateCursor();
