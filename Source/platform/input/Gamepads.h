// Up to four gamepads or joysticks, which may come and go at any time. Each keeps its place while it is plugged in.
#pragma once

#include <cstdint>
#include <string>

constexpr int MAX_GAMEPADS = 4;

/// Bit numbers. A plain joystick's buttons count up from GAMEPAD_SOUTH.
enum GamepadButton {
    GAMEPAD_LEFT,
    GAMEPAD_DOWN,
    GAMEPAD_RIGHT,
    GAMEPAD_UP,
    GAMEPAD_SOUTH,
    GAMEPAD_EAST,
    GAMEPAD_WEST,
    GAMEPAD_NORTH,
    GAMEPAD_LEFT_SHOULDER,
    GAMEPAD_RIGHT_SHOULDER,
    GAMEPAD_LEFT_TRIGGER,
    GAMEPAD_RIGHT_TRIGGER,
    GAMEPAD_BACK,
    GAMEPAD_START,
    GAMEPAD_LEFT_STICK,
    GAMEPAD_RIGHT_STICK,
    NUM_GAMEPAD_BUTTONS,
};

void Gamepads_Start();
void Gamepads_Stop();

/// Notices pads that have come or gone, and reads them all.
void Gamepads_Update();

bool Gamepads_IsPresent(int iPad);

/// The stick counts as the four directions; an absent pad holds nothing.
std::uint32_t Gamepads_GetButtons(int iPad);
